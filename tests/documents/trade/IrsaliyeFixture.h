/*
 * Prepares the state a dispatch-note test starts from and offers short steps to make, total, post
 * and reload a note. SetUp writes the settings, fixes the clock and builds the modules before it
 * inserts one account and two stock cards; TearDown drops the modules and puts shared globals
 * back, because those outlive the test object. A test calls yeni for the header, satir for its
 * lines and then kaydet, and compares what was stored through yazilanlar or its own queries. The
 * header and line sets belong to a single TD_Irsaliye and are reached through h and l.
 */
#pragma once
// The dispatch-note data module on the general fixture with the real
// current-account, stock, cash, bank and cheque modules, the default settings
// row, the engine's "today" from the test's clock and the second connection.
#include "company/BelgeAktarimi.h"
#include "company/D_Sirket.h"
#include "core/general/ZtGenel.h"
#include "documents/common/BelgeRutin.h"
#include "documents/invoice/D_FaturaU.h"
#include "documents/trade/D_IrsaliyeU.h"
#include "platform/Clock.h"
#include "platform/db/Abort.h"
#include "platform/db/Field.h"
#include "shell/generaldata/D_Genel.h"
#include "shell/mainwindow/ModGlobal.h"
#include "stock/D_StokU.h"
#include "tests/support/FinansModulleri.h"
#include "tests/support/GenelDbTest.h"

#include <memory>

namespace irsfx {

inline QString U(const char* s) { return QString::fromUtf8(s); }

class IrsaliyeTest : public testdb::GenelDbTest, protected testdb::FinansModulleri {
protected:
    void SetUp() override {
        GenelDbTest::SetUp();
        varsayilanAyar();
        ayar("DVZKUL", QStringLiteral("0"));
        ayar("IRS_CRHRK_ISLE", QStringLiteral("1"));
        ayar("IRS_STHRK_ISLE", QStringLiteral("1"));
        // The lambda reads bugun each time it is called, so a test that assigns bugun moves
        // "today" without setting the clock again.
        platform::setClock([this] { return QDateTime(bugun, QTime(10, 0)); });
        modulleriKur();
        stok = std::make_unique<TD_Stok>();
        irs = std::make_unique<TD_Irsaliye>();
        gorenBagla();
        c = hesap("C1", U("Alıcı"));
        s1 = stokKarti("S1", "Vida");
        s2 = stokKarti("S2", "Somun");
    }
    void TearDown() override {
        // Taken down in the reverse order of SetUp: the note module first, then stock, then the
        // shared modules.
        irs.reset();
        stok.reset();
        modulleriBirak();
        // These flags are globals of the process. A test that stops between raising and lowering
        // one would otherwise hand it to the next test.
        for (bool* b : {&IrsaliyeFormAcik, &LocateAktif, &KopyaFisVar, &IrsGelenGiden, &IrsaliyeYaziliyor,
                        &IrsEskiDegerlerAlindi, &IrsSeriGirisAktif})
            *b = false;
        SilmeOnayiSor = true;
        K_IrsaliyeF = nullptr;
        AcilacakIrsaliyeKodu = 0;
        IrsaliyeDurum = 0;
        IrsSatirSayaci = 0;
        IrsEskiCariKodu = IrsEskiCariHrKodu = 0;
        // The clock lambda holds this fixture's pointer, so it must be gone before the object is
        // destroyed.
        platform::setClock({});
        GenelDbTest::TearDown();
    }

    db::DataSet& h() { return irs->Irsaliye_Ds; }
    db::DataSet& l() { return irs->IrsaliyeHr_T; }

    // Returns the key of the new account. The counter is static and runs on through the tests of
    // one process: the first account gets 501, the next 502, so no two calls share a key.
    double hesap(const QString& kod, const QString& unvan) {
        static int n = 500;
        calistir(QStringLiteral("INSERT INTO CARI (BLCRKODU, CARIKODU, UNVANI, ADI, SOYADI, GRUBU, DVZKUL) "
                                "VALUES (?, ?, ?, 'Ali', 'Veli', 'G1', '0')"),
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
    // A new note of the direction on the account.
    void yeni(bool gelen, double cariKodu) {
        // Must be set before the insert: the new record takes its direction and that direction's
        // defaults from this global.
        IrsGelenGiden = gelen;
        // The first note of a test opens the set on key -1, which is meant to match nothing, so it
        // has its columns but no row. Later calls insert into the set as it stands.
        if (!h().active()) {
            irs->Irsaliye_Ds.setSql(QStringLiteral("SELECT * FROM IRSALIYE WHERE BLIRKODU=-1"));
            h().open();
        }
        h().insert();
        f(h(), "BLCRKODU").setValue(cariKodu);
        f(h(), "CARIKODU").setValue(sql(QStringLiteral("SELECT CARIKODU FROM CARI WHERE BLCRKODU=?"), {cariKodu}));
        f(h(), "UNVANI").setValue(sql(QStringLiteral("SELECT UNVANI FROM CARI WHERE BLCRKODU=?"), {cariKodu}));
        // The currency switches are written as 0 so that a note is a plain home-currency one; a
        // test that wants currency sets them to 1 after this call.
        for (const char* n : {"CRDVZKUL", "DVZKUL", "DVZ_HSISLE_CR", "DVZ_HSISLE_ST"}) f(h(), n).setValue(QStringLiteral("0"));
        for (const char* n : {"KPBDVZ_CR", "KPBDVZ_ST"}) f(h(), n).setValue(QStringLiteral("1"));
    }
    void satir(double stokKodu, double miktar, double fiyat, double kdv = 20, const QString& cinsi = {}) {
        l().append();
        // A stock key of 0 gives a line without a card, as text lines need. For a card, its code
        // and name are read from STOK, and a cinsi that is not null then replaces the name.
        if (stokKodu > 0) {
            f(l(), "BLSTKODU").setValue(stokKodu);
            f(l(), "STOKKODU").setValue(sql(QStringLiteral("SELECT STOKKODU FROM STOK WHERE BLSTKODU=?"), {stokKodu}));
            f(l(), "CINSI").setValue(sql(QStringLiteral("SELECT CINSI FROM STOK WHERE BLSTKODU=?"), {stokKodu}));
        }
        if (!cinsi.isNull()) f(l(), "CINSI").setValue(cinsi);
        f(l(), "MIKTARI").setValue(miktar);
        f(l(), "KPB_FIYAT").setValue(fiyat);
        f(l(), "KDV_ORANI").setValue(kdv);
        f(l(), "BIRIMI").setValue(QStringLiteral("Adet"));
        l().post();
    }
    // Recalculates and posts; false when the save was refused silently.
    bool kaydet() {
        irs->IrsaliyeHareketTopla();
        // Only SilentAbort is turned into false. Any other exception goes on to the caller, which
        // is how the failure tests tell a database error from a refusal.
        try {
            h().post();
            return true;
        } catch (const db::SilentAbort&) {
            return false;
        }
    }
    void yukle(double kod) {
        h().close();
        // Format 'f' with 0 decimals writes the double key as plain digits, without exponent or
        // fraction.
        irs->Irsaliye_Ds.setSql(QStringLiteral("SELECT * FROM IRSALIYE WHERE BLIRKODU=%1").arg(kod, 0, 'f', 0));
        h().open();
    }
    // Every row a save writes, as committed.
    QString yazilanlar() {
        // Gives text such as "IRSALIYE=1 IRSALIYEHR=3 ...". Equal texts before and after a step
        // prove equal row counts, not equal values: a row changed in place does not show.
        QStringList r;
        for (const char* t : {"IRSALIYE", "IRSALIYEHR", "IRSALIYE_KDV", "IRSALIYEKUR", "HRK_ACIKLAMA", "SERINO_IRSALIYE",
                              "SERINO", "STOKHR", "CARIHR"})
            r << QStringLiteral("%1=%2").arg(QString::fromLatin1(t)).arg(kalici(QString::fromLatin1(t)));
        return r.join(' ');
    }

    std::unique_ptr<TD_Stok> stok;
    std::unique_ptr<TD_Irsaliye> irs;
    QDate bugun{2026, 12, 16};
    double c = 0, s1 = 0, s2 = 0;
};

} // namespace irsfx
