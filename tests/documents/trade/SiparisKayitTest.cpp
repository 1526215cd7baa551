// The order data module without a window: what a save writes, the re-save of
// an edited order, numbers, lines from stocks, the stock-to-order list, the
// serial rules, cancel and delete, and one transaction under failures.
#include "company/BelgeAktarimi.h"
#include "company/D_Sirket.h"
#include "core/general/ZtGenel.h"
#include "documents/trade/D_SiparisU.h"
#include "documents/trade/SiparisTerminal.h"
#include "core/util/TextLines.h"
#include "platform/Clock.h"
#include "platform/db/Abort.h"
#include "platform/db/Field.h"
#include "shell/generaldata/D_Genel.h"
#include "stock/D_StokU.h"
#include "tests/support/FinansModulleri.h"
#include "tests/support/GenelDbTest.h"

#include <QDir>
#include <QFile>
#include <memory>

namespace {

// Drives the order module through its datasets and compares what reaches the database with
// expected text and row counts. A test usually starts an order with yeni, adds lines, serials and
// rates through the helpers, saves with kaydet and then reads the committed rows. The working set
// and several global flags are shared by these steps, so the current line and the direction must
// be right before a helper is called. A second group turns handheld terminal files into orders,
// and a last one makes a single table fail during a save or delete and then repeats the action.
QString U(const char* s) { return QString::fromUtf8(s); }

// The helpers act on the current record of sip's datasets. Keys come from static counters that
// start at 500, 700 and 900 and run on through the tests of one process, so a test must use the
// returned key and not a fixed one.
class Siparis : public testdb::GenelDbTest, protected testdb::FinansModulleri {
protected:
    void SetUp() override {
        GenelDbTest::SetUp();
        varsayilanAyar();
        ayar("DVZKUL", QStringLiteral("0"));
        for (const char* n : {"ASP_SIPOTONO", "VSP_SIPOTONO", "ASP_OTOACKLM", "VSP_OTOACKLM"}) ayar(n, QStringLiteral("0"));
        ayar("ASP_KDV_ORAN", 18.0);
        // The lambda reads bugun at each call and holds this, so the clock must be replaced before
        // the fixture dies; TearDown does that. Expected dates such as 2026-12-16 rest on this
        // fixed day.
        platform::setClock([this] { return QDateTime(bugun, QTime(10, 0)); });
        modulleriKur();
        stok = std::make_unique<TD_Stok>();
        sip = std::make_unique<TD_Siparis>();
        gorenBagla();
        c = hesap("C1", U("Alıcı"));
        s1 = stokKarti("S1", "Vida", "8690001");
        // The barcode is stored in lower case with Turkish letters, which lets later tests look it
        // up in either case.
        s2 = stokKarti("S2", "Somun", "ab-iç");
    }
    void TearDown() override {
        // The modules go in the reverse order of their creation: orders, then stock, then the
        // shared ones.
        sip.reset();
        stok.reset();
        modulleriBirak();
        // These flags are globals and outlive the fixture, so a value left by one test, above all
        // by one that stopped at a failed ASSERT, would carry over into the next.
        for (bool* b : {&SiparisFormAcik, &LocateAktif, &SipGelenGiden, &SipSeriGirisAktif, &SipToplamHesaplaniyor})
            *b = false;
        SilmeOnayiSor = true;
        K_SiparisF = nullptr;
        AcilacakSiparisKodu = 0;
        SiparisDurum = 0;
        SipSatirSayaci = 0;
        platform::setClock({});
        GenelDbTest::TearDown();
    }

    db::DataSet& h() { return sip->Siparis_Ds; }
    db::DataSet& l() { return sip->SiparisHr_T; }

    double hesap(const QString& kod, const QString& unvan) {
        static int n = 500;
        // The fixed first name and surname are what the terminal test later expects as the
        // salesperson, Ali Veli.
        calistir(QStringLiteral("INSERT INTO CARI (BLCRKODU, CARIKODU, UNVANI, ADI, SOYADI, GRUBU, DVZKUL) "
                                "VALUES (?, ?, ?, 'Ali', 'Veli', 'G1', '0')"),
                 {++n, kod, unvan});
        return n;
    }
    // The four sale prices 11 to 14 and the purchase price 7 all differ, so a line's price shows
    // which column it was taken from. VAT is 20, unlike the order default of 18 set in SetUp.
    double stokKarti(const QString& kod, const QString& ad, const QString& barkod) {
        static int n = 700;
        calistir(QStringLiteral("INSERT INTO STOK (BLSTKODU, STOKKODU, CINSI, BARKODU, BIRIMI, DVZKUL, DEPOKUL, KDV, "
                                "FIYAT_SATIS1, FIYAT_SATIS2, FIYAT_SATIS3, FIYAT_SATIS4, FIYAT_ALIS) "
                                "VALUES (?, ?, ?, ?, 'Adet', '0', '0', 20, 11, 12, 13, 14, 7)"),
                 {++n, kod, ad, barkod});
        return n;
    }
    // A new order of the direction on the account.
    void yeni(bool alinan, double cariKodu = 0) {
        // The direction is a global and not an argument of the insert, so it is set before the
        // record is created.
        SipGelenGiden = alinan;
        // The query for key -1 is there to open an empty set that can take an insert. A set that
        // is already open is used as it is, so a second order in one test follows the first in the
        // same set.
        if (!h().active()) {
            sip->Siparis_Ds.setSql(QStringLiteral("SELECT * FROM SIPARIS WHERE BLSPKODU=-1"));
            h().open();
        }
        h().insert();
        // Zero stands for the default account C1.
        const double cr = cariKodu ? cariKodu : c;
        f(h(), "BLCRKODU").setValue(cr);
        f(h(), "CARIKODU").setValue(sql(QStringLiteral("SELECT CARIKODU FROM CARI WHERE BLCRKODU=?"), {cr}));
        f(h(), "UNVANI").setValue(sql(QStringLiteral("SELECT UNVANI FROM CARI WHERE BLCRKODU=?"), {cr}));
        for (const char* n : {"CRDVZKUL", "DVZKUL"}) f(h(), n).setValue(QStringLiteral("0"));
        f(h(), "KPBDVZ").setValue(QStringLiteral("1"));
    }
    // A line from a stock as the grid's code exit fills it, or a free text.
    void satir(const QString& kod, double miktar, const QString& cinsi = {}) {
        l().append();
        // The check is for a null string, not an empty one: the default argument leaves the name
        // to the stock.
        if (!cinsi.isNull()) f(l(), "CINSI").setValue(cinsi);
        if (!kod.isEmpty()) {
            EXPECT_TRUE(sip->StokBul("STOKKODU", kod)) << kod.toStdString();
            sip->StokBilgiSipAktar();
            // Taking over the stock's data can post the line, so it must be put back into edit
            // before the quantity is written.
            if (!l().editing()) l().edit();
        }
        f(l(), "MIKTARI").setValue(miktar);
        // The argument names the column that was just changed, and the other amounts of the line
        // are worked out from it. It has to run after the quantity is set and before the post.
        sip->SiparisHareketTopla(QStringLiteral("MIKTARI"));
        if (l().editing()) l().post();
    }
    void seri(const QString& no) {
        // Serial rows are entered with this flag up, from the append to the post. SeriHrKaydet
        // then hands the rows over to the order, so without it the typed serial would not be part
        // of the save.
        SipSeriGirisAktif = true;
        sip->SeriHr_T.append();
        f(sip->SeriHr_T, "SERINO").setValue(no);
        sip->SeriHr_T.post();
        SipSeriGirisAktif = false;
        sip->SeriHrKaydet();
    }
    void kur(const char* dvz, double satis) {
        sip->SipKur_T.append();
        f(sip->SipKur_T, "DVZBRM").setValue(QString::fromLatin1(dvz));
        // The buying rate is one below the selling rate, so the two columns cannot be mistaken for
        // each other.
        f(sip->SipKur_T, "DVZ_ALIS").setValue(satis - 1);
        f(sip->SipKur_T, "DVZ_SATIS").setValue(satis);
        sip->SipKur_T.post();
    }
    bool kaydet() {
        // Totals are brought up to date before the post. A SilentAbort is a refusal and comes back
        // as false; other exceptions pass through, which the failure tests need for their
        // EXPECT_ANY_THROW.
        sip->SiparisHareketTopla();
        try {
            h().post();
            return true;
        } catch (const db::SilentAbort&) {
            return false;
        }
    }
    void yukle(double kod) {
        h().close();
        // The key is a double, so it is written with no decimals and no exponent.
        sip->Siparis_Ds.setSql(QStringLiteral("SELECT * FROM SIPARIS WHERE BLSPKODU=%1").arg(kod, 0, 'f', 0));
        h().open();
    }
    double listeSatiri(double stokKodu, double miktar) {
        static int n = 900;
        // The row is copied from STOK by a select, so the stock card must exist at this moment.
        // Otherwise nothing is inserted and the returned key belongs to no row.
        calistir(QStringLiteral("INSERT INTO STOKSIP (BLSSKODU, BLSTKODU, STOKKODU, CINSI, MIKTARI, EKLENDI) "
                                "SELECT ?, BLSTKODU, STOKKODU, CINSI, ?, '0' FROM STOK WHERE BLSTKODU=?"),
                 {++n, miktar, stokKodu});
        return n;
    }
    // Every row a save writes, as committed.
    QString yazilanlar() {
        QStringList r;
        for (const char* t : {"SIPARIS", "SIPARISHR", "SIPARISKUR", "SIPARIS_KDV", "SERINO_SIPARIS"})
            r << QStringLiteral("%1=%2").arg(QString::fromLatin1(t)).arg(kalici(QString::fromLatin1(t)));
        // COALESCE keeps waiting rows in the text: joining a NULL date would make the whole entry
        // NULL, and LIST skips NULLs. The order tables enter this text by row count alone, so a
        // changed value there needs its own check.
        r << kaliciDeger("SELECT LIST(CAST(BLSSKODU AS INTEGER) || ':' || EKLENDI || ':' || COALESCE(SIP_TARIHI, '-'), ' ') FROM STOKSIP").toString();
        return r.join(' ');
    }
    // A received order: a stock line, a free-text line, an empty line, a rate, a serial.
    void alinanSiparis(const QString& no = QStringLiteral("A-1")) {
        yeni(true);
        if (!no.isNull()) f(h(), "SIPARIS_NO").setValue(no);
        satir(QStringLiteral("S1"), 2);
        satir({}, 1, QStringLiteral("Montaj"));
        // This line stays empty on purpose: it counts in the working set, but a save must drop it.
        l().append();
        l().post();
        // Back to the S1 line first, because a serial is attached to the current line.
        l().first();
        seri(QStringLiteral("SN-1"));
        kur("USD", 32);
    }

    std::unique_ptr<TD_Stok> stok;
    std::unique_ptr<TD_Siparis> sip;
    QDate bugun{2026, 12, 16};
    double c = 0, s1 = 0, s2 = 0;
};

TEST_F(Siparis, AReceivedOrderWritesItsTablesInOneCommitAndPostsNothingElse) {
    alinanSiparis();
    ASSERT_TRUE(kaydet()) << mesajlar.join('\n').toStdString();
    EXPECT_FALSE(BelgeAktariliyor);
    const double k = sip->KaydedilenSiparisBlKodu;
    ASSERT_GT(k, 0);
    // The parts are number, direction 1 for received, invoiced 0 and the user who saved.
    EXPECT_EQ(kaliciDeger("SELECT SIPARIS_NO || '/' || GELEN_GIDEN || '/' || FATURALANDI || '/' || KAYDEDEN FROM SIPARIS").toString(),
              QStringLiteral("A-1/1/0/ali"));
    EXPECT_EQ(kalici("SIPARISHR"), 2) << "the empty line is dropped, the free text stays";
    EXPECT_EQ(kaliciDeger("SELECT LIST(STOKKODU || ':' || CAST(MIKTARI AS INTEGER) || ':' || CAST(KPB_FIYAT AS INTEGER) || ':' || "
                          "CAST(BLSNKODU AS INTEGER), ' ') FROM (SELECT * FROM SIPARISHR WHERE BLSTKODU > 0)")
                  .toString(),
              QStringLiteral("S1:2:11:1"));
    EXPECT_EQ(kalici("SIPARISHR", "CINSI = 'Montaj' AND (BLSTKODU IS NULL OR BLSTKODU < 1)"), 1);
    // The base is 2 x 11 = 22 and its 20 percent is 4.40. The free-text line has no price and adds
    // nothing.
    EXPECT_EQ(kaliciDeger("SELECT CAST(KDV_MATRAHI AS INTEGER) || '/' || CAST(KDV_TUTARI AS NUMERIC(9,2)) FROM SIPARIS_KDV "
                          "WHERE KDV_ORANI = 20")
                  .toString(),
              QStringLiteral("22/4.40"));
    EXPECT_EQ(kaliciDeger("SELECT DVZBRM || '/' || CAST(DVZ_SATIS AS INTEGER) FROM SIPARISKUR").toString(), QStringLiteral("USD/32"));
    // The join shows the link that is kept: BLSHKODU of a serial row holds the line's number
    // within the order, BLSNKODU, and not the line's own key. Both the order key and this number
    // are needed to find the line.
    EXPECT_EQ(kaliciDeger("SELECT S.SERINO || '/' || S.STOKKODU || '/' || S.CARIKODU || '/' || S.IS_TURU FROM SERINO_SIPARIS S "
                          "JOIN SIPARISHR H ON H.BLSPKODU = S.BLSPKODU AND H.BLSNKODU = S.BLSHKODU")
                  .toString(),
              QStringLiteral("SN-1/S1/C1/0"));
    EXPECT_EQ(kalici("SIPARISHR", QStringLiteral("BLSPKODU = %1").arg(k, 0, 'f', 0)), 2);
    // An order is not a movement: stock, account and cash must stay empty after the save.
    for (const char* t : {"STOKHR", "CARIHR", "KASAHR"}) EXPECT_EQ(kalici(QString::fromLatin1(t)), 0) << t;
    // the working set follows the stored order
    EXPECT_EQ(h().state(), db::DataSetState::Browse);
    EXPECT_EQ(l().recordCount(), 2);
    EXPECT_EQ(sip->Seri_T.recordCount(), 1);
    EXPECT_EQ(sip->SipKur_T.recordCount(), 1);
    EXPECT_EQ(SipSatirSayaci, 2);
    // the lists see it with their state texts
    SiparisListesiAcik = true;
    sip->Siparis_Ara_Ds.open();
    EXPECT_EQ(f(sip->Siparis_Ara_Ds, "FATURALANDI_C").asString(), U("Siparişte"));
    EXPECT_TRUE(f(sip->Siparis_Ara_Ds, "GELEN_GIDEN2").asBoolean());
    sip->Siparis_Ara_Ds.close();
    SiparisListesiAcik = false;
    sip->SiparisAra2_Ds.open();
    EXPECT_EQ(f(sip->SiparisAra2_Ds, "FATURALANDI2").asString(), U("Siparişte"));
    sip->SiparisAra2_Ds.close();
}

TEST_F(Siparis, ADrawnNumberIsPaddedATypedOneStaysAndAMissingOneIsRefused) {
    struct Durum {
        const char* alinan;
        const char* basamak;
        const char* yazilan;
        const char* beklenen;
    };
    ayar("ASP_SIPOTONO", QStringLiteral("1"));
    ayar("ASP_SIPBASEK", QStringLiteral("S"));
    ayar("ASP_SIPSONEK", QString());
    // With the sequence restarted at 41 the next draw is 42. A width of 6 pads it to S000042, a
    // width of 0 leaves S42, and a typed EL-5 is kept as it is.
    for (const Durum& d : {Durum{"1", "6", "", "S000042"}, Durum{"1", "0", "", "S42"}, Durum{"1", "6", "EL-5", "EL-5"}}) {
        SCOPED_TRACE(d.beklenen);
        calistir(QStringLiteral("ALTER SEQUENCE SIPARISGLNO_GEN RESTART WITH 41"));
        ayar("ASP_SIPBASSAYI", QString::fromLatin1(d.basamak));
        yeni(true);
        f(h(), "SIPARIS_NO").setValue(QString::fromLatin1(d.yazilan));
        satir(QStringLiteral("S1"), 1);
        ASSERT_TRUE(kaydet()) << mesajlar.join('\n').toStdString();
        EXPECT_EQ(f(h(), "SIPARIS_NO").asString(), QString::fromLatin1(d.beklenen));
        // an edit draws no new number
        h().edit();
        f(h(), "NOT1").setValue(QStringLiteral("x"));
        ASSERT_TRUE(kaydet());
        EXPECT_EQ(f(h(), "SIPARIS_NO").asString(), QString::fromLatin1(d.beklenen));
    }
    EXPECT_EQ(kalici("SIPARIS"), 3);
    // a given order without numbering must have one typed; nothing is written
    const QString once = yazilanlar();
    // Numbering is switched on for received orders alone; the setting for given orders is still 0
    // from SetUp.
    yeni(false);
    satir(QStringLiteral("S1"), 1);
    EXPECT_FALSE(kaydet());
    EXPECT_TRUE(mesajlar.contains(U("Sipariş Numarasını girmelisiniz...")));
    // The refused record stays in Insert, so the number can be typed into it and the same record
    // saved again below.
    EXPECT_EQ(h().state(), db::DataSetState::Insert);
    EXPECT_EQ(yazilanlar(), once);
    // duplicate numbers are accepted
    f(h(), "SIPARIS_NO").setValue(QStringLiteral("S42"));
    ASSERT_TRUE(kaydet());
    EXPECT_EQ(kalici("SIPARIS", "SIPARIS_NO = 'S42'"), 2);
}

TEST_F(Siparis, AnEditedOrderKeepsItsLineKeysAndReplacesVatAndSerials) {
    alinanSiparis();
    f(h(), "ONAY_KODU").setValue(QStringLiteral("OK1"));
    ASSERT_TRUE(kaydet());
    const double k = sip->KaydedilenSiparisBlKodu;
    // The key is read before the edit. Finding the same one afterwards proves that the line was
    // updated in place and not deleted and written anew.
    const double s1Satiri = kaliciDeger("SELECT BLSHKODU FROM SIPARISHR WHERE STOKKODU = 'S1'").toDouble();
    yukle(k);
    ASSERT_EQ(l().recordCount(), 2);
    // the free text goes, S2 comes with a serial, S1's serial is replaced
    h().edit();
    // Entering the edit is enough to overwrite the approval code; nothing has been changed yet.
    EXPECT_EQ(f(h(), "ONAY_KODU").asString(), U("Değişti"));
    ASSERT_TRUE(l().locate(QStringLiteral("CINSI"), QStringLiteral("Montaj")));
    l().remove();
    satir(QStringLiteral("S2"), 3);
    // Removing the free-text line first does not give its number back. A reused number could tie a
    // new line to serials of an old one, since serials refer to lines by number.
    EXPECT_EQ(f(l(), "BLSNKODU").asInteger(), 3) << "numbering goes on above the stored lines";
    seri(QStringLiteral("SN-2"));
    // Moving to S1 brings up its own serial row, which is then changed from SN-1 to SN-1B.
    l().first();
    sip->SeriHr_T.first();
    sip->SeriHr_T.edit();
    f(sip->SeriHr_T, "SERINO").setValue(QStringLiteral("SN-1B"));
    sip->SeriHr_T.post();
    sip->SeriHrKaydet();
    ASSERT_TRUE(kaydet()) << mesajlar.join('\n').toStdString();
    EXPECT_EQ(kalici("SIPARIS"), 1);
    EXPECT_EQ(kaliciDeger("SELECT LIST(STOKKODU, ',') FROM (SELECT STOKKODU FROM SIPARISHR ORDER BY STOKKODU)").toString(),
              QStringLiteral("S1,S2"));
    EXPECT_EQ(kaliciDeger("SELECT BLSHKODU FROM SIPARISHR WHERE STOKKODU = 'S1'").toDouble(), s1Satiri);
    EXPECT_EQ(kaliciDeger("SELECT LIST(SERINO, ',') FROM (SELECT SERINO FROM SERINO_SIPARIS ORDER BY SERINO)").toString(),
              QStringLiteral("SN-1B,SN-2"));
    // One VAT row must remain, with the new base 2 x 11 + 3 x 11 = 55. If the old row were kept,
    // the list would also show 22.
    EXPECT_EQ(kaliciDeger("SELECT LIST(CAST(KDV_MATRAHI AS INTEGER), ',') FROM SIPARIS_KDV").toString(), QStringLiteral("55"));
    EXPECT_EQ(kaliciDeger("SELECT ONAY_KODU || '/' || DUZENLEYEN FROM SIPARIS").toString(), U("Değişti/ali"));
    // a rate removed from the working set stays stored
    h().edit();
    sip->SipKur_T.first();
    sip->SipKur_T.remove();
    ASSERT_TRUE(kaydet());
    EXPECT_EQ(kalici("SIPARISKUR"), 1);
}

TEST_F(Siparis, ACancelledEditLeavesRatesLinesAndTheStockListAsStored) {
    alinanSiparis();
    ASSERT_TRUE(kaydet());
    const double liste = listeSatiri(s2, 4);
    const QString once = yazilanlar();
    h().edit();
    sip->SipKur_T.first();
    sip->SipKur_T.edit();
    f(sip->SipKur_T, "DVZ_SATIS").setValue(99.0);
    sip->SipKur_T.post();
    // The second argument chooses what the save does with the list row: true deletes it, false
    // marks it as added.
    ASSERT_EQ(sip->SipListesindenEkle({liste}, true), 1);
    // The wish is held in memory as 2 for a row to be deleted and drops to 0 with the cancel.
    // STOKSIP itself is untouched until the order is saved.
    EXPECT_EQ(sip->StokSipBekleyen(liste), 2);
    EXPECT_EQ(kalici("STOKSIP"), 1) << "the list is written with the order only";
    h().cancel();
    EXPECT_EQ(sip->StokSipBekleyen(liste), 0);
    EXPECT_EQ(sip->SipKur_T.recordCount(), 1);
    EXPECT_EQ(f(sip->SipKur_T, "DVZ_SATIS").asFloat(), 32) << "the cancelled rate is gone from the working set";
    EXPECT_EQ(l().recordCount(), 2);
    // the next edit saves none of the cancelled changes
    h().edit();
    // An unrelated change forces a real save. If the cancel had left anything pending, this save
    // would write the rate 99 or delete the list row.
    f(h(), "NOT1").setValue(QStringLiteral("sonra"));
    ASSERT_TRUE(kaydet());
    EXPECT_EQ(kaliciDeger("SELECT DVZ_SATIS FROM SIPARISKUR").toDouble(), 32);
    EXPECT_EQ(yazilanlar(), once);
    // a cancelled new order leaves the list as stored too
    yeni(true);
    f(h(), "SIPARIS_NO").setValue(QStringLiteral("A-2"));
    ASSERT_EQ(sip->SipListesindenEkle({liste}, false), 1);
    h().cancel();
    EXPECT_EQ(yazilanlar(), once);
}

TEST_F(Siparis, StockListRowsBecomeLinesAndAreMarkedOrDeletedWithTheSave) {
    const double a = listeSatiri(s1, 5), b = listeSatiri(s2, 6);
    // The list row is made while S9 exists and the card is deleted afterwards, which leaves a row
    // that points to no stock.
    const double gone = stokKarti("S9", "Silinen", "9");
    const double c3 = listeSatiri(gone, 2);
    calistir(QStringLiteral("DELETE FROM STOK WHERE BLSTKODU=?"), {gone});
    for (bool sil : {false, true}) {
        SCOPED_TRACE(sil ? "deleted" : "marked");
        // The second round needs the same start as the first, so the marks and dates set by the
        // first save are taken back.
        calistir(QStringLiteral("UPDATE STOKSIP SET EKLENDI='0', SIP_TARIHI=NULL"));
        mesajlar.clear();
        yeni(true);
        f(h(), "SIPARIS_NO").setValue(sil ? QStringLiteral("L-2") : QStringLiteral("L-1"));
        // Two of the three rows become lines; the one without a stock card is reported and
        // skipped, and it does not stop the rest.
        EXPECT_EQ(sip->SipListesindenEkle({a, c3, b}, sil), 2);
        EXPECT_TRUE(mesajlar.contains(U("S9 Nolu Stok Kartı bulunamıyor. Silinmiş olabilir!..")));
        ASSERT_EQ(l().recordCount(), 2);
        l().first();
        EXPECT_EQ(f(l(), "STOKKODU").asString(), QStringLiteral("S1"));
        EXPECT_EQ(f(l(), "MIKTARI").asFloat(), 5);
        EXPECT_EQ(f(l(), "KPB_FIYAT").asFloat(), 11) << "priced as a stock typed by hand";
        ASSERT_TRUE(kaydet()) << mesajlar.join('\n').toStdString();
        if (sil) {
            // Of the three rows a and b are deleted, and the skipped S9 row is the one that stays.
            EXPECT_EQ(kalici("STOKSIP"), 1);
        } else {
            EXPECT_EQ(kalici("STOKSIP", "EKLENDI = '1' AND SIP_TARIHI = '2026-12-16'"), 2);
            EXPECT_EQ(kalici("STOKSIP", "EKLENDI = '0'"), 1);
        }
    }
}

TEST_F(Siparis, ALineTakesItsStockByCodeOrBarcodeInAnyCaseWithPriceListAndUnits) {
    calistir(QStringLiteral("UPDATE STOK SET BIRIM_CARPAN = 12, BIRIM_2 = 'Koli' WHERE BLSTKODU = ?"), {s1});
    calistir(QStringLiteral("UPDATE STOK SET KDV = 0 WHERE BLSTKODU = ?"), {s2});
    struct Durum {
        bool alinan;
        int liste;
        const char* kolon;
        const char* deger;
        const char* stok;
        double fiyat;
    };
    // A received order takes the sale price of the chosen list, so list 3 gives 13. Lists 0 and 7
    // are outside 1 to 4 and fall back to the first price, 11. A given order takes the purchase
    // price 7 whatever the list says.
    for (const Durum& d : {Durum{true, 3, "STOKKODU", "s1", "S1", 13}, Durum{true, 0, "STOKKODU", "S1", "S1", 11},
                           Durum{true, 7, "BARKODU", "8690001", "S1", 11}, Durum{false, 3, "STOKKODU", "S1", "S1", 7},
                           Durum{true, 2, "BARKODU", "AB-İÇ", "S2", 12}, Durum{true, 4, "BARKODU", "ab-iç", "S2", 14}}) {
        SCOPED_TRACE(std::string(d.kolon) + " " + d.deger);
        yeni(d.alinan);
        f(h(), "STOK_FIYAT").setValue(d.liste);
        l().append();
        ASSERT_TRUE(sip->StokBul(d.kolon, QString::fromUtf8(d.deger)));
        sip->StokBilgiSipAktar();
        // The transfer posts the line by itself, with a quantity of 1, which is why satir has to
        // reopen it.
        EXPECT_EQ(l().state(), db::DataSetState::Browse);
        EXPECT_EQ(l().recordCount(), 1);
        EXPECT_EQ(f(l(), "STOKKODU").asString(), QString::fromLatin1(d.stok));
        EXPECT_EQ(f(l(), "KPB_FIYAT").asFloat(), d.fiyat);
        EXPECT_EQ(f(l(), "MIKTARI").asFloat(), 1);
        if (QLatin1String(d.stok) == QLatin1String("S2")) {
            EXPECT_EQ(f(l(), "KDV_ORANI").asFloat(), 18) << "a stock without VAT takes the order's";
        }
        h().cancel();
    }
    EXPECT_FALSE(sip->StokBul("BARKODU", QStringLiteral("yok")));
    // factor 12: 30 in the first unit is 2.5 in the second; 3 in the second is 36
    yeni(true);
    satir(QStringLiteral("S1"), 30);
    EXPECT_EQ(f(l(), "MIKTARI2").asFloat(), 2.5);
    l().edit();
    f(l(), "MIKTARI2").setValue(3.0);
    // Naming MIKTARI2 reverses the calculation: the first quantity is worked out from the second,
    // 3 x 12 = 36. With MIKTARI it would start from the old 30 and undo the typed value.
    sip->SiparisHareketTopla(QStringLiteral("MIKTARI2"));
    l().post();
    EXPECT_EQ(f(l(), "MIKTARI").asFloat(), 36);
    EXPECT_EQ(f(l(), "MIKTARI2").asFloat(), 3);
}

TEST_F(Siparis, TheStockToOrderListFiltersByBoundValuesAndTogglesTheAddedState) {
    const double igne = stokKarti("IG-1", U("İğne ucu"), "1"), ucu = stokKarti("IG-2", U("Ucu iğneli"), "2");
    const double a = listeSatiri(igne, 5), b = listeSatiri(ucu, 8), v = listeSatiri(s1, 2);
    calistir(QStringLiteral("UPDATE STOKSIP SET EK_TARIHI = '2026-12-01'"));
    calistir(QStringLiteral("UPDATE STOKSIP SET EKLENDI = '1', SIP_TARIHI = '2026-12-10' WHERE BLSSKODU = ?"), {v});
    using S = TD_Siparis::StokSipSuzgeci;
    auto kodlar = [this](const S& s) {
        sip->StokSipListele(s);
        QStringList r;
        for (sip->StokSip_Ds.first(); !sip->StokSip_Ds.eof(); sip->StokSip_Ds.next()) r << f(sip->StokSip_Ds, "STOKKODU").asString();
        // The codes are sorted here, so the order in which the list shows them is not checked.
        r.sort();
        return r.join(',');
    };
    S ad;
    // The name filter matches from the start and ignores case by Turkish rules: it finds the name
    // beginning with İğne but not the one that has the word in second place.
    ad.StokAdi = U("iğne");
    S kod;
    kod.StokKodu = QStringLiteral("Ig-2");
    S eklenen;
    eklenen.Eklenme = 1;
    S eklenmeyen;
    eklenmeyen.Eklenme = 2;
    S miktar;
    // The range 3 to 6 keeps the row with 5 and leaves out those with 8 and 2.
    miktar.MiktarEnAz = 3;
    miktar.MiktarEnCok = 6;
    S sipTarihi;
    // Rows that have no order date do not pass a date filter, so the added row alone is left.
    sipTarihi.SipTarihi1 = QDate(2026, 12, 10);
    S ekTarihi;
    ekTarihi.EkTarihi2 = QDate(2026, 11, 30);
    S kotu;
    // The quote and the condition after it are compared as plain text, and no stock has such a
    // name. Were the text joined into the SQL, the condition would let all rows through.
    kotu.StokAdi = QStringLiteral("' OR 1=1 --");
    const std::pair<S, const char*> durumlar[] = {{S{}, "IG-1,IG-2,S1"}, {ad, "IG-1"},        {kod, "IG-2"},
                                                  {eklenen, "S1"},      {eklenmeyen, "IG-1,IG-2"}, {miktar, "IG-1"},
                                                  {sipTarihi, "S1"},    {ekTarihi, ""},          {kotu, ""}};
    for (const auto& [s, beklenen] : durumlar) EXPECT_EQ(kodlar(s), QString::fromLatin1(beklenen)) << beklenen;
    // toggling: an added row loses its order date, a waiting one gets today's
    sip->StokSipListele(S{});
    for (double k : {v, a}) {
        ASSERT_TRUE(sip->StokSip_Ds.locate(QStringLiteral("BLSSKODU"), k));
        sip->StokSipDurumDegistir();
    }
    EXPECT_EQ(kaliciDeger(QStringLiteral("SELECT EKLENDI || COALESCE(SIP_TARIHI, '-') FROM STOKSIP WHERE BLSSKODU = %1").arg(v)).toString(),
              QStringLiteral("0-"));
    // The expected text is the flag 1 followed directly by the date of the fixed clock.
    EXPECT_EQ(kaliciDeger(QStringLiteral("SELECT EKLENDI || SIP_TARIHI FROM STOKSIP WHERE BLSSKODU = %1").arg(a)).toString(),
              QStringLiteral("12026-12-16"));
    // a row taken into an order to be deleted leaves the list at once, and comes back with the cancel
    sip->StokSipListele(S{});
    yeni(true);
    ASSERT_EQ(sip->SipListesindenEkle({b}, true), 1);
    EXPECT_EQ(sip->StokSip_Ds.recordCount(), 2);
    EXPECT_FALSE(sip->StokSip_Ds.locate(QStringLiteral("BLSSKODU"), b));
    h().cancel();
    sip->StokSipListele(S{});
    EXPECT_EQ(sip->StokSip_Ds.recordCount(), 3);
}

TEST_F(Siparis, SerialRowsAreLimitedByTheQuantityAndAGivenOrderDatesTheWarranty) {
    // One year and one month from 2024-01-31 leads to February 2025, which has no 31st, so the
    // date ends on 2025-02-28.
    ayar("SERI_YIL", 1);
    ayar("SERI_AY", 1);
    ayar("SERI_GUN", 0);
    yeni(false);
    f(h(), "TARIHI").setValue(QDate(2024, 1, 31));
    f(h(), "SIPARIS_NO").setValue(QStringLiteral("V-1"));
    satir(QStringLiteral("S1"), 2);
    seri(QStringLiteral("A"));
    seri(QStringLiteral("B"));
    mesajlar.clear();
    SipSeriGirisAktif = true;
    // The line's quantity is 2, so the third row is refused at the append, before a serial can be
    // typed.
    EXPECT_THROW(sip->SeriHr_T.append(), db::SilentAbort);
    SipSeriGirisAktif = false;
    EXPECT_TRUE(mesajlar.contains(U("Stok hareket miktarından daha fazla Seri No hareketi girilemez...")));
    ASSERT_TRUE(kaydet()) << mesajlar.join('\n').toStdString();
    // A given order writes its serials with type 1, where a received one writes 0, and both rows
    // carry the warranty date.
    EXPECT_EQ(kalici("SERINO_SIPARIS", "IS_TURU = '1' AND GRN_TRH = '2025-02-28'"), 2);
}

TEST_F(Siparis, TheDescriptionIsBuiltFromTheLineNames) {
    ayar("ASP_OTOACKLM", QStringLiteral("1"));
    calistir(QStringLiteral("UPDATE STOK SET CINSI = 'AAAAAAAAAABBBBBBBBBBCCCCC' WHERE BLSTKODU IN (?, ?)"), {s1, s2});
    // A setting of 0 means 16 characters of each name, other values are used as they are. Three
    // pieces of 16 and two commas are exactly 50; three of 20 make 62 and are cut to 50.
    for (auto [adet, beklenen] : {std::pair{0, 16}, std::pair{20, 20}}) {
        SCOPED_TRACE(adet);
        ayar("ASP_OTOACADET", adet);
        yeni(true);
        f(h(), "SIPARIS_NO").setValue(QStringLiteral("D"));
        for (const char* s : {"S1", "S2", "S1"}) satir(QString::fromLatin1(s), 1);
        ASSERT_TRUE(kaydet());
        const QString piece = QStringLiteral("AAAAAAAAAABBBBBBBBBBCCCCC").left(beklenen);
        EXPECT_EQ(f(h(), "ACIKLAMA").asString(), (piece + ',' + piece + ',' + piece).left(50));
    }
}

TEST_F(Siparis, DeletingRemovesEveryRowOfTheOrderAndWritesOneLogRow) {
    alinanSiparis();
    ASSERT_TRUE(kaydet());
    alinanSiparis(QStringLiteral("A-2"));
    ASSERT_TRUE(kaydet());
    // This is the key of the second order; the first must survive the delete with its two lines.
    const double k = sip->KaydedilenSiparisBlKodu;
    yukle(k);
    h().remove();
    EXPECT_EQ(kalici("SIPARIS"), 1);
    for (const char* t : {"SIPARISHR", "SERINO_SIPARIS", "SIPARISKUR", "SIPARIS_KDV"})
        EXPECT_EQ(kalici(QString::fromLatin1(t), QStringLiteral("BLSPKODU = %1").arg(k, 0, 'f', 0)), 0) << t;
    EXPECT_EQ(kalici("SIPARISHR"), 2) << "the other order keeps its lines";
    EXPECT_EQ(kalici("DELETE_LOG"), 1);
    EXPECT_EQ(SiparisDurum, 0);
}

// ---- orders of handheld terminals

class Terminal : public Siparis {
protected:
    void SetUp() override {
        Siparis::SetUp();
        // Terminal files bring no order number, so the orders need automatic numbering to be
        // saved.
        ayar("ASP_SIPOTONO", QStringLiteral("1"));
        klasor = dir.path() + QStringLiteral("/El_Terminali/Siparis");
        QDir().mkpath(klasor);
        // The flag makes the account usable as a salesperson, which the files name by the code PZ.
        calistir(QStringLiteral("UPDATE CARI SET PAZ_KULLAN = 1 WHERE BLCRKODU = ?"), {hesap("PZ", "Satıcı")});
    }
    void dosya(const QString& ad, const QStringList& satirlar) { textlines::writeAnsi(klasor + '/' + ad, satirlar); }
    QString klasor;
};

TEST_F(Terminal, FormDatBecomesOneOrderPerLineAndIsReadAgainAtEachListing) {
    // The fields are account, salesperson, barcode, quantity and price. The first three lines each
    // become a Terminal file numbered from 0; the last one has too few fields and gives none. A
    // missing salesperson is reported but does not stop the order.
    dosya("form.dat", {QStringLiteral("C1,PZ,8690001,3,10"), QStringLiteral("c1,,ab-iç,2,4"), QStringLiteral("C1,PZ,yok,1,1"),
                       QStringLiteral("eksik,alan")});
    QList<terminal::SiparisDosyasi> l = terminal::ListeAl(klasor);
    ASSERT_EQ(l.size(), 3) << mesajlar.join('|').toStdString();
    EXPECT_TRUE(QFile::exists(klasor + QStringLiteral("/Terminal_2.txt")));
    EXPECT_FALSE(QFile::exists(klasor + QStringLiteral("/Terminal_3.txt")));
    EXPECT_TRUE(mesajlar.join('|').contains(QStringLiteral("pazarlamacı olmadan")));
    QStringList atlanan;
    for (const auto& d : l) atlanan << terminal::SiparisAktar(d);
    // The third order is saved too, although its one barcode was not found; it simply has no
    // lines.
    EXPECT_EQ(kalici("SIPARIS", "GELEN_GIDEN = '1' AND CARIKODU = 'C1'"), 3);
    EXPECT_EQ(kaliciDeger("SELECT LIST(STOKKODU || ':' || CAST(MIKTARI AS INTEGER) || ':' || CAST(KPB_FIYAT AS INTEGER), ' ') "
                          "FROM (SELECT * FROM SIPARISHR ORDER BY BLSHKODU)")
                  .toString(),
              QStringLiteral("S1:3:10 S2:2:4"));
    // the line whose barcode has no stock is skipped and named
    EXPECT_EQ(atlanan, QStringList{U("Terminal_2.txt, satır 2, ...")});
    EXPECT_EQ(kalici("SIPARIS", "PAZ_PERSONELK IS NOT NULL"), 2);
    // A transferred Terminal file is removed while form.dat stays, so the next listing builds the
    // same three orders again.
    EXPECT_FALSE(QFile::exists(klasor + QStringLiteral("/Terminal_0.txt")));
    EXPECT_TRUE(QFile::exists(klasor + QStringLiteral("/form.dat")));
    EXPECT_EQ(terminal::ListeAl(klasor).size(), 3);
}

TEST_F(Terminal, LineOneSetsDiscountVatAndSalespersonAndPricesAreReadLeniently) {
    struct Durum {
        const char* ad;
        const char* baslik;
        const char* satir;
        const char* beklenen;  // CARI_ISK_KUL/ORAN/KDVDH/lines
    };
    // The VAT flag counts only with a tab behind it: the first case has one and gives 1, the
    // second lacks it and gives 0. Comma and point both work as decimal mark, but 1.012,5 with
    // both is read as 0. The last file has a header alone and still makes an order.
    const Durum durumlar[] = {
        {"a.TXT", "C1\tPZ\t5\t1\tTrue\t", "S1\t12,5\t\t\t\t2\t", "1/5/1/S1:12.5"},
        {"b.txt", "C1\tPZ\t5\t1\tTrue", "S1\t12.5\t10\t\t\t2\t", "1/5/0/S1:12.5"},
        {"c.txt", "C1\tPZ\t\t0\tFalse\t", "S1\t1.012,5\t\t\t\t1\t", "0/0/0/S1:0"},
        {"d.txt", "C1\tPZ\t\t\t\t", "", "0/0/0/"},
    };
    for (const Durum& d : durumlar) {
        SCOPED_TRACE(d.ad);
        dosya(QString::fromLatin1(d.ad), QStringList{QString::fromLatin1(d.baslik)} +
                                             (*d.satir ? QStringList{QString::fromLatin1(d.satir)} : QStringList{}));
        const QList<terminal::SiparisDosyasi> l = terminal::ListeAl(klasor);
        // One file per round is also a check that the file of the round before was removed by its
        // transfer.
        ASSERT_EQ(l.size(), 1) << mesajlar.join('|').toStdString();
        terminal::SiparisAktar(l[0]);
        const QString k = f(h(), "BLSPKODU").asString();
        // LIST over no lines is NULL and would turn the whole joined text into NULL, hence the
        // COALESCE. Removing .0 afterwards turns a price of 0.0 into 0 and leaves 12.5 alone.
        EXPECT_EQ(kaliciDeger(QStringLiteral("SELECT S.CARI_ISK_KUL || '/' || CAST(S.CARI_ISK_ORAN AS INTEGER) || '/' || S.KDVDH || '/' || "
                                             "COALESCE((SELECT LIST(H.STOKKODU || ':' || CAST(H.KPB_FIYAT AS NUMERIC(9,1)), ' ') "
                                             "FROM SIPARISHR H WHERE H.BLSPKODU = S.BLSPKODU), '') FROM SIPARIS S WHERE S.BLSPKODU = %1")
                              .arg(k))
                      .toString()
                      .replace(QStringLiteral(".0"), QString()),
                  QString::fromLatin1(d.beklenen));
        EXPECT_EQ(kaliciDeger(QStringLiteral("SELECT PAZ_PERSONEL FROM SIPARIS WHERE BLSPKODU = %1").arg(k)).toString(), U("Ali Veli"));
    }
    EXPECT_EQ(kalici("SIPARIS", "ISK_KUL1 = '1'"), 1) << "a discount on a line switches its column on";
}

TEST_F(Terminal, AWrongPercentStopsTheListingAndAVanishedFileFailsOnlyItsOrder) {
    dosya("a.txt", {QStringLiteral("C1\tPZ\tbeş\t1\tTrue\t")});
    // A percent that is not a number empties the whole listing, and the message names both the
    // value and the file.
    EXPECT_TRUE(terminal::ListeAl(klasor).isEmpty());
    EXPECT_TRUE(mesajlar.join('|').contains(U("'beş'"))) << mesajlar.join('|').toStdString();
    EXPECT_TRUE(mesajlar.join('|').contains(klasor + QStringLiteral("/a.txt")));
    // The refused file is still in the folder, so it is overwritten here; otherwise it would stop
    // the next listing as well.
    dosya("a.txt", {QStringLiteral("X9\tPZ\t\t\t\t")});
    mesajlar.clear();
    EXPECT_TRUE(terminal::ListeAl(klasor).isEmpty());
    EXPECT_TRUE(mesajlar.join('|').contains(U("X9 müşteri kodlu cari kaydı bulunamadı..")));
    dosya("a.txt", {QStringLiteral("C1\tPZ\t\t\t\t"), QStringLiteral("S1\t1\t\t\t\t1\t")});
    dosya("b.txt", {QStringLiteral("C1\tPZ\t\t\t\t"), QStringLiteral("S2\t1\t\t\t\t1\t")});
    const QList<terminal::SiparisDosyasi> l = terminal::ListeAl(klasor);
    ASSERT_EQ(l.size(), 2);
    // The file disappears between listing and transfer. The transfer must throw and leave no
    // half-made order in Insert, or the next file could not start its own.
    QFile::remove(l[0].Yol);
    EXPECT_ANY_THROW(terminal::SiparisAktar(l[0]));
    EXPECT_NE(h().state(), db::DataSetState::Insert);
    terminal::SiparisAktar(l[1]);
    EXPECT_EQ(kalici("SIPARIS"), 1);
    EXPECT_EQ(kaliciDeger("SELECT STOKKODU FROM SIPARISHR").toString(), QStringLiteral("S2"));
}

// ---- one transaction under failures

class SiparisHata : public Siparis, public ::testing::WithParamInterface<const char*> {};

TEST_P(SiparisHata, AFailureAtAnyTableLeavesNothingAndOneRetrySavesOnce) {
    const QString tablo = QString::fromLatin1(GetParam());
    const double liste = listeSatiri(s2, 4), liste2 = listeSatiri(s1, 3);
    enjekteHazirla({tablo});
    // The second round edits the order that the first one saved, so the counts build up: three
    // lines after the first round, four after the second.
    for (int duzenleme = 0; duzenleme < 2; ++duzenleme) {
        SCOPED_TRACE(duzenleme ? "edited" : "new");
        if (duzenleme) {
            h().edit();
            // The edit changes the list, the lines and a rate, so the chosen table is written in
            // this round too and the injected failure has something to hit.
            ASSERT_EQ(sip->SipListesindenEkle({liste2}, false), 1);
            sip->SipKur_T.first();
            sip->SipKur_T.edit();
            f(sip->SipKur_T, "DVZ_SATIS").setValue(33.0);
            sip->SipKur_T.post();
        } else {
            alinanSiparis();
            ASSERT_EQ(sip->SipListesindenEkle({liste}, false), 1);
        }
        // Taken after the pending changes, the snapshot still shows the stored state, because
        // nothing is written before the save.
        const QString once = yazilanlar();
        enjekte(tablo, true);
        EXPECT_ANY_THROW(kaydet());
        EXPECT_EQ(yazilanlar(), once);
        // The record keeps its state after the failure, so the retry saves the same order and does
        // not start a second one.
        EXPECT_EQ(h().state(), duzenleme ? db::DataSetState::Edit : db::DataSetState::Insert);
        EXPECT_FALSE(BelgeAktariliyor);
        enjekte(tablo, false);
        ASSERT_TRUE(kaydet()) << mesajlar.join('\n').toStdString();
        EXPECT_EQ(kalici("SIPARIS"), 1);
        // The first round stores S1, the free text and S2 from the list. If the failed attempt had
        // left lines behind, the count would be higher.
        EXPECT_EQ(kalici("SIPARISHR"), duzenleme ? 4 : 3);
        EXPECT_EQ(kalici("SIPARISKUR"), 1);
        EXPECT_EQ(kaliciDeger("SELECT DVZ_SATIS FROM SIPARISKUR").toDouble(), duzenleme ? 33 : 32);
        EXPECT_EQ(kalici("SERINO_SIPARIS"), 1);
        EXPECT_EQ(kalici("SIPARIS_KDV"), 1);
        EXPECT_EQ(kalici("STOKSIP", "EKLENDI = '1'"), duzenleme ? 2 : 1);
    }
    // a delete failing half-way removes nothing (it leaves the list alone)
    if (tablo == QLatin1String("STOKSIP")) return;
    const QString once = yazilanlar();
    enjekte(tablo, true);
    // A delete touches several tables, so a failure in one must bring back the rows already
    // removed from the others. The same call then succeeds once the failure is switched off.
    EXPECT_ANY_THROW(h().remove());
    EXPECT_EQ(yazilanlar(), once);
    EXPECT_FALSE(BelgeAktariliyor);
    enjekte(tablo, false);
    h().remove();
    EXPECT_EQ(kalici("SIPARIS") + kalici("SIPARISHR"), 0);
}

// Each table name also becomes the test's name suffix. GoogleTest accepts only letters, digits and
// underscores there, which a new entry must respect.
INSTANTIATE_TEST_SUITE_P(Tablolar, SiparisHata,
                         ::testing::Values("SIPARIS", "SIPARISHR", "SIPARISKUR", "SIPARIS_KDV", "SERINO_SIPARIS",
                                           "STOKSIP"),
                         [](const auto& i) { return std::string(i.param); });

} // namespace
