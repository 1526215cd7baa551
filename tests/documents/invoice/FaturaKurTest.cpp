// The invoice's rate fill, the conversion of the payment at once, the
// refusal of a save at a rate of 0 and the discount switches of a copied line.
#include "tests/documents/invoice/FaturaFixture.h"

using namespace faturafx;

namespace {

// Drives the rate table FatKur_T together with the invoice header and checks the amounts and
// messages that follow. The tests build an invoice on a USD account, fill or overwrite its rates,
// then write header fields, add lines or save. kurYaz and usd write and read the USD row, so the
// tests meet in that dataset. Settings go in before the invoice is opened, and rates before the
// amounts that convert at them. Cancelling the header drops a trial invoice and clears the way for
// the next one.
class FaturaKur : public FaturaTest {
protected:
    void SetUp() override {
        FaturaTest::SetUp();
        ayar("DVZKUL", QStringLiteral("1"));
        calistir(QStringLiteral("INSERT INTO DOVIZ (BLDVKODU, SIMGE, DOVIZ, ALIS, SATIS) VALUES (1, 'USD', 'Dolar', 30, 30.5)"));
        // Keys drawn from this sequence start far above the 1 and 2 that a test below writes by
        // hand into DOVIZHR, so the two cannot collide.
        calistir(QStringLiteral("ALTER SEQUENCE DOVIZHR_GEN RESTART WITH 1000"));
        c = hesap("C1", "Dövizli", {{QStringLiteral("DVZKUL"), QStringLiteral("1")}, {QStringLiteral("DVZBRM"), QStringLiteral("USD")}});
        s = stokKarti("S1", "Vida");
        D_Cari->Cari_Ds.close();
        D_Cari->Cari_Ds.setSql(QStringLiteral("SELECT * FROM CARI WHERE BLCRKODU=%1").arg(c));
        D_Cari->Cari_Ds.open();
    }
    // A new currency invoice in USD on the currency account.
    void dovizliFatura(const QString& kpbdvzCr = QStringLiteral("1"), const QString& hsisle = QStringLiteral("0")) {
        yeni(0, c);
        f(h(), "FATURA_NO").setValue(QStringLiteral("F1"));
        f(h(), "CRDVZKUL").setValue(QStringLiteral("1"));
        f(h(), "DVZKUL").setValue(QStringLiteral("1"));
        f(h(), "DVZBRM").setValue(QStringLiteral("USD"));
        // KPBDVZ_CR names the side that is typed: with 1 the local amount KAPFAT_TUT_K leads and
        // KAPFAT_TUT_D is worked out from it, with 0 the other way round.
        f(h(), "KPBDVZ_CR").setValue(kpbdvzCr);
        f(h(), "DVZ_HSISLE_CR").setValue(hsisle);
    }
    // Inserts or updates by currency: a USD row that is already there is edited, so repeated calls
    // keep one row. A call can also touch the header, as a stored invoice goes into edit unless an
    // invoice is being loaded.
    void kurYaz(double alis, double satis) {
        db::DataSet& k = fatura->FatKur_T;
        if (!k.active()) k.open();
        if (!k.locate(QStringLiteral("DVZBRM"), QStringLiteral("USD"))) {
            k.append();
            f(k, "DVZBRM").setValue(QStringLiteral("USD"));
        } else {
            k.edit();
        }
        f(k, "DVZ_ALIS").setValue(alis);
        f(k, "DVZ_SATIS").setValue(satis);
        k.post();
    }
    std::pair<double, double> usd() {
        db::DataSet& k = fatura->FatKur_T;
        // A missing row reads as -1 for both rates, which no case expects, so it fails the
        // comparison instead of passing as a rate of 0.
        if (!k.locate(QStringLiteral("DVZBRM"), QStringLiteral("USD"))) return {-1, -1};
        return {f(k, "DVZ_ALIS").asFloat(), f(k, "DVZ_SATIS").asFloat()};
    }
    double c = 0, s = 0;
    KayitliForm form;
};

} // namespace

TEST_F(FaturaKur, RatesComeFromTodayYesterdayOrTheOfferedEntryAndATypedRateStays) {
    const QDate dun = bugun.addDays(-1), once = bugun.addDays(-5);
    calistir(QStringLiteral("INSERT INTO DOVIZHR (BLDHKODU, BLDVKODU, SIMGE, ALIS, SATIS, TARIH) VALUES (1, 1, 'USD', 28, 28.5, ?)"),
             {dun});
    // today's stored row is not what an invoice of today takes
    calistir(QStringLiteral("INSERT INTO DOVIZHR (BLDHKODU, BLDVKODU, SIMGE, ALIS, SATIS, TARIH) VALUES (2, 1, 'USD', 29, 29.5, ?)"),
             {bugun});
    struct Durum {
        const char* ad;
        QDate tarih;
        double onceAlis;  // typed before the fill (0: none)
        double alis, satis;
        bool soruldu;  // the rate entry was offered
    } durumlar[] = {
        {"today: the currency's current rates", bugun, 0, 30, 30.5, false},
        {"yesterday: that day's stored rates", dun, 0, 28, 28.5, false},
        {"a day without rates: entry offered, then the current rates", once, 0, 30, 30.5, true},
        {"a typed buying rate survives", dun, 25, 25, 28.5, false},
    };
    for (const Durum& d : durumlar) {
        SCOPED_TRACE(d.ad);
        dovizliFatura();
        f(h(), "TARIHI").setValue(d.tarih);
        fatura->FatKur_T.open();
        // Rates taken when the invoice was opened would otherwise stand in the table like typed
        // ones, and the fill would have nothing to look up.
        fatura->FatKur_T.emptyDataSet();
        // The typed rate goes in with selling at 0, and the fill replaces just the zero: 25 and 0
        // on yesterday's date end as 25 and 28.5.
        if (d.onceAlis > 0) kurYaz(d.onceAlis, 0);
        mesajlar.clear();
        cevaplar = {mrNo};  // no rate entry
        ASSERT_TRUE(fatura->KurAktar());
        EXPECT_EQ(fatura->FatKur_T.recordCount(), 1);
        // Exact comparison works because the whole and half numbers used as rates have exact
        // binary forms.
        EXPECT_EQ(usd(), std::make_pair(d.alis, d.satis));
        EXPECT_EQ(mesajlar.join('|').contains(U("tarihi kuru bulunamadı")), d.soruldu) << mesajlar.join('|').toStdString();
        // the day in the question is written the Turkish way
        if (d.soruldu) {
            EXPECT_TRUE(mesajlar.join('|').contains(U("USD Dövizine ait ") + d.tarih.toString(QStringLiteral("dd.MM.yyyy")) +
                                                    U(" tarihi")))
                << mesajlar.join('|').toStdString();
        }
        cevaplar.clear();
        h().cancel();
    }
}

TEST_F(FaturaKur, NoDateStopsWithTheMessageAndAnUnknownCurrencyGetsZeroRatesAndTheWarning) {
    // The focus request reaches the form through K_FaturaF, so the recording form has to be in
    // place and marked active before KurAktar runs; the request then shows in cagrilar.
    FaturaFormuAktif = true;
    K_FaturaF = &form;
    dovizliFatura();
    f(h(), "TARIHI").clear();
    fatura->FatKur_T.open();
    fatura->FatKur_T.emptyDataSet();  // the rates the new invoice took on opening
    EXPECT_FALSE(fatura->KurAktar());
    EXPECT_EQ(mesajlar.value(0), U("Öncelikle İşlem Tarihini Girmelisiniz"));
    EXPECT_TRUE(form.cagrilar.contains(QStringLiteral("Odakla:DBDateEditFTTR")));
    // A closed rate table counts as empty here, and its record count is not read.
    EXPECT_EQ(fatura->FatKur_T.active() ? fatura->FatKur_T.recordCount() : 0, 0);

    f(h(), "TARIHI").setValue(bugun);
    db::DataSet& k = fatura->FatKur_T;
    k.open();
    k.append();
    // XAU has no row in DOVIZ, so there is no rate to take. The fill leaves the row at 0, warns
    // and still returns true, and it adds the missing USD row beside it, which makes two.
    f(k, "DVZBRM").setValue(QStringLiteral("XAU"));
    k.post();
    mesajlar.clear();
    cevap = mrNo;  // no rate entry for USD today
    ASSERT_TRUE(fatura->KurAktar());
    EXPECT_EQ(k.recordCount(), 2);
    ASSERT_TRUE(k.locate(QStringLiteral("DVZBRM"), QStringLiteral("XAU")));
    EXPECT_EQ(f(k, "DVZ_ALIS").asFloat(), 0.0);
    EXPECT_TRUE(mesajlar.contains(U("Bu hareket için gerekli olan para birimi bulunamadı.\rİşlem problemlerine yolaçabilir.'")))
        << mesajlar.join('|').toStdString();
}

TEST_F(FaturaKur, ARateTypedIntoTheTablePutsAStoredInvoiceIntoEditButNotWhileItLoads) {
    yeni(0, c);
    f(h(), "FATURA_NO").setValue(QStringLiteral("F1"));
    satir(s, 1, 10);
    ASSERT_TRUE(kaydet()) << mesajlar.join('\n').toStdString();
    // A value other than 0 marks a load in progress. This case comes first, since the second write
    // leaves the header in edit and the browse state could no longer be checked.
    AcilacakFaturaKodu = 1;
    kurYaz(3, 4);
    AcilacakFaturaKodu = 0;
    EXPECT_EQ(h().state(), db::DataSetState::Browse);
    kurYaz(5, 6);
    EXPECT_EQ(h().state(), db::DataSetState::Edit);
    h().cancel();
}

// The rates are 4 buying and 5 selling. A local amount is divided, 100 / 4 = 25 or 100 / 5 = 20; a
// currency amount is multiplied, 10 * 4 = 40 or 10 * 5 = 50. KPBDVZ_CR and DVZ_HSISLE_CR together
// select one of the four DVZ_ISLEM settings, whose 1 takes the buying rate and whose 0 takes the
// selling rate.
TEST_F(FaturaKur, ThePaymentConvertsAtTheMovementEntriesRate) {
    struct Durum {
        const char* islem;  // DVZ_ISLEM1..4
        const char* hsisle;
        const char* kpbdvzCr;
        double yazilan;   // typed into the side KPBDVZ_CR names
        double beklenen;  // the other side
    } durumlar[] = {
        {"1000", "1", "1", 100, 25},  // local, posted to the currency balance: case 1 buying
        {"0000", "1", "1", 100, 20},  // case 1 selling
        {"0100", "0", "1", 100, 25},  // not posted: case 2 buying
        {"1000", "0", "1", 100, 20},  // not posted: case 1 has no say
        {"0010", "0", "0", 10, 40},   // currency, not posted: case 3 buying
        {"0001", "1", "0", 10, 40},   // posted: case 4 buying
        {"0010", "1", "0", 10, 50},   // posted: case 3 has no say
        {"0000", "0", "1", 0, 0},     // nothing paid
    };
    for (const Durum& d : durumlar) {
        SCOPED_TRACE(std::string(d.islem) + " hsisle " + d.hsisle + " kpb " + d.kpbdvzCr);
        // Each character of islem becomes one setting, so 0100 turns on DVZ_ISLEM2 alone. The
        // temporary QByteArray lives until the call ends, which keeps the constData pointer valid.
        for (int i = 0; i < 4; ++i)
            ayar(QByteArray("DVZ_ISLEM" + QByteArray::number(i + 1)).constData(), QString(QChar(d.islem[i])));
        dovizliFatura(QString::fromLatin1(d.kpbdvzCr), QString::fromLatin1(d.hsisle));
        kurYaz(4, 5);
        const bool yerel = QLatin1String(d.kpbdvzCr) == QLatin1String("1");
        // The side to be computed gets a 7 first, so a conversion that does not run shows up, even
        // in the row that expects 0. Written after the typed side, the 7 would overwrite the
        // result.
        f(h(), yerel ? "KAPFAT_TUT_D" : "KAPFAT_TUT_K").setValue(7.0);
        f(h(), yerel ? "KAPFAT_TUT_K" : "KAPFAT_TUT_D").setValue(d.yazilan);
        EXPECT_DOUBLE_EQ(f(h(), yerel ? "KAPFAT_TUT_D" : "KAPFAT_TUT_K").asFloat(), d.beklenen);
        h().cancel();
    }
}

TEST_F(FaturaKur, ARateOfZeroKeepsTheOtherSideAndALocalAccountTurnsTheCurrencyOff) {
    dovizliFatura();
    kurYaz(4, 5);
    // 35 / 5 = 7 at the selling rate. Once both rates are 0 there is nothing to divide by, so the
    // 7 stays although 100 is typed.
    f(h(), "KAPFAT_TUT_K").setValue(35.0);
    EXPECT_DOUBLE_EQ(f(h(), "KAPFAT_TUT_D").asFloat(), 7.0);
    kurYaz(0, 0);
    f(h(), "KAPFAT_TUT_K").setValue(100.0);
    EXPECT_DOUBLE_EQ(f(h(), "KAPFAT_TUT_D").asFloat(), 7.0);
    h().cancel();

    dovizliFatura();
    // With CRDVZKUL at 0 the account is in local money: after the amount is written, DVZKUL is 0,
    // KPBDVZ_ST is back at 1 and the currency amount is 0 instead of 7.
    f(h(), "CRDVZKUL").setValue(QStringLiteral("0"));
    f(h(), "KPBDVZ_ST").setValue(QStringLiteral("0"));
    f(h(), "KAPFAT_TUT_D").setValue(7.0);
    EXPECT_EQ(f(h(), "DVZKUL").asString(), QStringLiteral("0"));
    EXPECT_EQ(f(h(), "KPBDVZ_ST").asString(), QStringLiteral("1"));
    EXPECT_DOUBLE_EQ(f(h(), "KAPFAT_TUT_D").asFloat(), 0.0);
    h().cancel();
}

TEST_F(FaturaKur, APaidInvoiceLeavesNoCurrencyBalanceWhenTheSettingsDiffer) {
    // the local-to-currency cases disagree; the movement and the payment take the same one
    ayar("DVZ_ISLEM1", QStringLiteral("1"));
    ayar("DVZ_ISLEM2", QStringLiteral("0"));
    kasaEkle(QStringLiteral("MERKEZ"));
    dovizliFatura(QStringLiteral("1"), QStringLiteral("1"));
    f(h(), "DVZ_HSISLE_ST").setValue(QStringLiteral("1"));
    f(h(), "KAP_FATURA").setValue(QStringLiteral("1"));
    f(h(), "KAP_FATTUR").setValue(QStringLiteral("Nakit"));
    f(h(), "KASA_ADI").setValue(QStringLiteral("MERKEZ"));
    kurYaz(4, 5);
    satir(s, 2, 50);
    // satir is given no currency in this call, so the line gets its unit in a second edit before
    // the save.
    db::DataSet& l = fatura->FaturaHr_T;
    l.edit();
    f(l, "DVZBRM").setValue(QStringLiteral("USD"));
    l.post();
    ASSERT_TRUE(kaydet()) << mesajlar.join('\n').toStdString();
    EXPECT_DOUBLE_EQ(f(h(), "TOPLAM_DOVIZ").asFloat(), 30.0);
    EXPECT_DOUBLE_EQ(f(h(), "KAPFAT_TUT_K").asFloat(), 120.0);
    EXPECT_DOUBLE_EQ(f(h(), "KAPFAT_TUT_D").asFloat(), 30.0);
    EXPECT_EQ(kalici("CARIHR"), 2);
    // Invoice movements count as plus and the rest as minus, so a payment equal to the invoice
    // brings the sum to 0.
    EXPECT_DOUBLE_EQ(kaliciDeger("SELECT SUM(IIF(IS_TURU='Fatura', DOVIZ, -DOVIZ)) FROM CARIHR").toDouble(), 0.0);
    EXPECT_DOUBLE_EQ(kaliciDeger("SELECT SUM(IIF(IS_TURU='Fatura', TUTAR, -TUTAR)) FROM CARIHR").toDouble(), 0.0);
}

TEST_F(FaturaKur, ASaveAtARateOfZeroIsRefusedNamingCurrencyAndDate) {
    dovizliFatura();
    kurYaz(0, 0);
    satir(s, 1, 10);
    mesajlar.clear();
    EXPECT_FALSE(kaydet());
    // The refusal leaves the header in insert with nothing stored, so the same invoice can be
    // changed below and saved again with its rates still at 0.
    EXPECT_EQ(h().state(), db::DataSetState::Insert);
    ASSERT_FALSE(mesajlar.isEmpty());
    EXPECT_TRUE(mesajlar.last().startsWith(QStringLiteral("USD"))) << mesajlar.last().toStdString();
    EXPECT_TRUE(mesajlar.last().contains(QStringLiteral("16.12.2026")));
    EXPECT_EQ(kalici("FATURA"), 0);
    // without an account movement or payment nothing converts
    f(h(), "CARIHR_ISLE").setValue(QStringLiteral("0"));
    f(h(), "KAP_FATURA").setValue(QStringLiteral("0"));
    EXPECT_TRUE(kaydet()) << mesajlar.join('\n').toStdString();
}

TEST_F(FaturaKur, ACopiedLineTurnsOnTheSwitchesOfTheDiscountsItUses) {
    yeni(0, c);
    for (const char* n : {"CARI_ISK_KUL", "ISK_KUL1", "ISK_KUL2", "ISK_KUL3", "STOK_ISK_KUL", "ISKONTO_OZELKUL"})
        f(h(), n).setValue(QStringLiteral("0"));
    f(h(), "ISK_KUL3").setValue(QStringLiteral("1"));
    db::DataSet& l = fatura->FaturaHr_T;
    if (!l.active()) l.open();
    l.append();
    // The amount decides, not the rate: 5 in ISK_TUTAR1 turns on ISK_KUL1, while ISK_TUTAR2 at 0
    // leaves ISK_KUL2 off and has its rate of 10 set to 0.
    f(l, "ISK_TUTAR1").setValue(5.0);
    f(l, "ISK_ORAN_1").setValue(5.0);
    f(l, "ISK_TUTAR2").setValue(0.0);
    f(l, "ISK_ORAN_2").setValue(10.0);
    f(l, "ISKONTO_OZEL").setValue(3.0);
    fatura->KopyaIskontoAktar();
    EXPECT_EQ(f(h(), "ISK_KUL1").asString(), QStringLiteral("1"));
    EXPECT_EQ(f(h(), "ISK_KUL2").asString(), QStringLiteral("0"));
    EXPECT_EQ(f(h(), "ISK_KUL3").asString(), QStringLiteral("1")) << "never turned off";
    EXPECT_EQ(f(h(), "ISKONTO_OZELKUL").asString(), QStringLiteral("1"));
    EXPECT_EQ(f(l, "ISK_ORAN_1").asFloat(), 5.0);
    EXPECT_EQ(f(l, "ISK_ORAN_2").asFloat(), 0.0);
    EXPECT_EQ(f(l, "ISKONTO_OZEL").asFloat(), 3.0);
    l.cancel();
    h().cancel();
}
