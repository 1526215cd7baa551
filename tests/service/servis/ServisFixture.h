/*
 * Sets up a service slip environment for tests and offers short calls that play the user's part:
 * start a slip, add lines, serials and rates, save, and load it again. A slip is begun with yeni,
 * filled through satir, seriler and kur, and written by kaydet, all working on the datasets of the
 * one service module. Results are then read over a second connection, which shows only committed
 * rows. Much of the module's state is in globals, so TearDown puts them back for the next test.
 */
#pragma once
// The service data module on the general fixture with the real
// current-account and stock modules, the default settings row, the test's
// clock and the second connection that sees only what was committed.
#include "company/BelgeAktarimi.h"
#include "company/D_Sirket.h"
#include "core/general/ZtGenel.h"
#include "platform/Clock.h"
#include "platform/db/Abort.h"
#include "platform/db/Field.h"
#include "platform/db/Statement.h"
#include "platform/db/Transaction.h"
#include "documents/invoice/D_FaturaU.h"
#include "documents/trade/D_IrsaliyeU.h"
#include "service/servis/D_ServisU.h"
#include "shell/generaldata/D_Genel.h"
#include "stock/D_StokU.h"
#include "tests/support/FinansModulleri.h"
#include "tests/support/GenelDbTest.h"

#include <memory>

namespace srvfx {

inline QString U(const char* s) { return QString::fromUtf8(s); }

// FinansModulleri supplies the account modules that the slips depend on; they are built before the
// stock and service modules and released after them.
class ServisTest : public testdb::GenelDbTest, protected testdb::FinansModulleri {
protected:
    void SetUp() override {
        GenelDbTest::SetUp();
        varsayilanAyar();
        ayar("DVZKUL", QStringLiteral("0"));
        ayar("SROTONO", QStringLiteral("0"));
        // The clock reads bugun at each call, so a test can change the day midway. It holds a
        // pointer to this fixture, which is why TearDown must remove it.
        platform::setClock([this] { return QDateTime(bugun, QTime(10, 0)); });
        modulleriKur();
        stok = std::make_unique<TD_Stok>();
        srv = std::make_unique<TD_Servis>();
        gorenBagla();
        // One account and two stock cards are ready for each test; their keys are kept in c, s1
        // and s2.
        c = hesap("C1", U("Alıcı"));
        s1 = stokKarti("S1", "Vida");
        s2 = stokKarti("S2", "Somun");
    }
    void TearDown() override {
        srv.reset();
        stok.reset();
        modulleriBirak();
        // These flags are globals that a failed test can leave set, and a later test would then
        // start as if a form or dialog were open.
        for (bool* b : {&ServisFormAcik, &LocateAktif, &ServSeriAcik, &ServisToplamaAktif, &KopyaFisVar}) *b = false;
        // Goes back to true, unlike the flags above.
        SilmeOnayiSor = true;
        AcilacakServisKodu = 0;
        ServisDurum = 0;
        ServisSatirNo = 0;
        KopyaCariKodu.clear();
        KopyaKaynak.clear();
        KopyaPazarlamaciKodu = 0;
        platform::setClock({});
        GenelDbTest::TearDown();
    }

    db::DataSet& h() { return srv->Servis_Ds; }
    db::DataSet& l() { return srv->ServisHr_T; }

    double hesap(const QString& kod, const QString& unvan) {
        // Static, so the keys go on rising through all tests of a run: 501 first, then 502. Use
        // the returned key and never a fixed number.
        static int n = 500;
        calistir(QStringLiteral("INSERT INTO CARI (BLCRKODU, CARIKODU, UNVANI, ADI, SOYADI, GRUBU, DVZKUL, SR_BILGIS1) "
                                "VALUES (?, ?, ?, 'Ali', 'Veli', 'G1', '0', 'Buzdolabı')"),
                 {++n, kod, unvan});
        return n;
    }
    double stokKarti(const QString& kod, const QString& ad) {
        static int n = 700;
        calistir(QStringLiteral("INSERT INTO STOK (BLSTKODU, STOKKODU, CINSI, BIRIMI, DVZKUL, DEPOKUL) "
                                "VALUES (?, ?, ?, 'Adet', '0', '0')"),
                 {++n, kod, ad});
        return n;
    }
    // A new slip on the account; its number typed when given.
    void yeni(double cariKodu, const QString& no = {}) {
        // Key -1 matches no slip, so this opens an empty dataset. When one is already open, the
        // new slip is inserted into it.
        if (!h().active()) {
            srv->Servis_Ds.setSql(QStringLiteral("SELECT * FROM SERVIS WHERE BLSVKODU=-1"));
            h().open();
        }
        h().insert();
        f(h(), "BLCRKODU").setValue(cariKodu);
        f(h(), "CARIKODU").setValue(sql(QStringLiteral("SELECT CARIKODU FROM CARI WHERE BLCRKODU=?"), {cariKodu}));
        f(h(), "UNVANI").setValue(sql(QStringLiteral("SELECT UNVANI FROM CARI WHERE BLCRKODU=?"), {cariKodu}));
        for (const char* n : {"CRDVZKUL", "DVZKUL"}) f(h(), n).setValue(QStringLiteral("0"));
        f(h(), "KPBDVZ").setValue(QStringLiteral("1"));
        // Tests for null, not for empty: an omitted number leaves the field alone, while an empty
        // text that is not null is written into it.
        if (!no.isNull()) f(h(), "FIS_NO").setValue(no);
    }
    // A line of a stock card (0: labour or free text with the name).
    void satir(double stokKodu, double miktar, double fiyat, const QString& cinsi = {}) {
        l().append();
        if (stokKodu > 0) {
            f(l(), "BLSTKODU").setValue(stokKodu);
            f(l(), "STOKKODU").setValue(sql(QStringLiteral("SELECT STOKKODU FROM STOK WHERE BLSTKODU=?"), {stokKodu}));
            f(l(), "CINSI").setValue(sql(QStringLiteral("SELECT CINSI FROM STOK WHERE BLSTKODU=?"), {stokKodu}));
        }
        // Comes after the card's own name, so a given text replaces it on a stock line as well.
        if (!cinsi.isNull()) f(l(), "CINSI").setValue(cinsi);
        f(l(), "MIKTARI").setValue(miktar);
        f(l(), "KPB_FIYAT").setValue(fiyat);
        l().post();
    }
    // Serial numbers typed in the serial dialog of the current line.
    void seriler(const QStringList& numaralar) {
        // Works on the current line, so the caller must place the cursor first. The flag is up
        // only while the serials are typed, and is lowered before they are saved to the line.
        srv->SeriHrDoldur();
        ServSeriAcik = true;
        for (const QString& n : numaralar) {
            srv->SeriHr_T.append();
            f(srv->SeriHr_T, "SERINO").setValue(n);
            srv->SeriHr_T.post();
        }
        ServSeriAcik = false;
        srv->SeriHrKaydet();
    }
    void kur(const char* dvz, double alis, double satis) {
        if (!srv->SerKur_T.active()) srv->SerKur_T.open();
        srv->SerKur_T.append();
        f(srv->SerKur_T, "DVZBRM").setValue(QString::fromLatin1(dvz));
        f(srv->SerKur_T, "DVZ_ALIS").setValue(alis);
        f(srv->SerKur_T, "DVZ_SATIS").setValue(satis);
        srv->SerKur_T.post();
    }
    // Recalculates and posts; false when the save was refused silently.
    bool kaydet() {
        // The totals are worked out before the post, so the header is saved with the sums of the
        // lines as they now stand.
        srv->ServisHareketTopla();
        // Only a silent refusal becomes false; other exceptions pass through and fail the test.
        try {
            h().post();
            return true;
        } catch (const db::SilentAbort&) {
            return false;
        }
    }
    void yukle(double kod) {
        h().close();
        // The key is a double and is written without decimals or exponent, so that a large one
        // still reads as a whole number in the query.
        srv->Servis_Ds.setSql(QStringLiteral("SELECT * FROM SERVIS WHERE BLSVKODU=%1").arg(kod, 0, 'f', 0));
        h().open();
    }
    // The slip of three lines (two parts, one labour), one rate and two
    // serials on its first line, saved under the number.
    double ucSatirliFis(const QString& no) {
        yeni(c, no);
        satir(s1, 2, 100);
        // Puts the cursor on the first line, which takes the two serials, before the other lines
        // are added. Its quantity of 2 matches them.
        l().first();
        seriler({QStringLiteral("A1"), QStringLiteral("A2")});
        satir(s2, 1, 30);
        satir(0, 1, 50, U("İşçilik"));
        kur("USD", 30, 32);
        EXPECT_TRUE(kaydet()) << mesajlar.join('|').toStdString();
        // Read after the save, so the key is that of the stored slip.
        return f(h(), "BLSVKODU").asFloat();
    }
    // Every row a save or delete writes, as committed.
    QString yazilanlar() {
        // Gives one text such as "SERVIS=... SERVISHR=...", so a single comparison covers all five
        // tables.
        QStringList r;
        for (const char* t : {"SERVIS", "SERVISHR", "SERVISKUR", "SERINO_SERVIS", "DELETE_LOG"})
            r << QStringLiteral("%1=%2").arg(QString::fromLatin1(t)).arg(kalici(QString::fromLatin1(t)));
        return r.join(' ');
    }
    // The committed rows of a query, one text a row.
    QStringList satirlar(const QString& s) {
        QStringList r;
        // Starts a new transaction for each call, so rows committed since the last call are seen.
        db::Transaction tr(gorenBaglanti);
        tr.start();
        db::Statement st(gorenBaglanti, &tr);
        st.prepare(s);
        st.execute();
        while (st.fetch()) {
            QStringList v;
            // A null column comes out as empty text between the commas.
            for (int i = 0; i < st.columnCount(); ++i) v << st.value(i).toString();
            r << v.join(',');
        }
        tr.commit();
        return r;
    }

    std::unique_ptr<TD_Stok> stok;
    std::unique_ptr<TD_Servis> srv;
    // The day the test's clock shows, at ten o'clock.
    QDate bugun{2026, 12, 16};
    double c = 0, s1 = 0, s2 = 0;
};

} // namespace srvfx
