// The lines of the working set without the form: the defaults of a new line,
// the checks and rounding before a line is posted, the delete with its
// explanations, the totals after a change and the fill of a line from a stock
// card (price list by the account's choice and the kind, VAT, the stock
// warnings).
#include "tests/documents/invoice/FaturaFixture.h"

#include "shell/generaldata/Hassasiyet.h"
#include "shell/mainwindow/MesajF.h"

namespace {

using namespace faturafx;

// Posts, fills, deletes and loads the lines in FaturaHr_T and watches the line, the header totals
// and the messages. kart writes a stock card and stokAc opens it, which has to happen before
// StokBilgiFatAktar copies it into a line. Posting a line runs its checks, rounding and formatting
// and then the totals; while AcilacakFaturaKodu marks a load, just the formatting remains.
// Settings and the recording form have to stand before the post that depends on them.
class FaturaSatir : public FaturaTest {
protected:
    double kart(const std::map<QString, QVariant>& diger) {
        // Static, so the numbers go on from card to card across tests and no key repeats within a
        // run; the first card is 901 with the code K901. A braced list is evaluated from left to
        // right, so ++n comes before the later n and key and code agree.
        static int n = 900;
        QStringList kolon{"BLSTKODU", "STOKKODU", "CINSI", "BIRIMI", "DVZKUL", "DEPOKUL", "UYARI", "KDV", "FIYAT_ALIS",
                          "FIYAT_ALIS2", "FIYAT_SATIS1", "FIYAT_SATIS2", "FIYAT_SATIS4"};
        QVariantList deger{++n, QStringLiteral("K%1").arg(n), QStringLiteral("Kart"), QStringLiteral("Adet"),
                           QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("0"), 20.0, 5.0, 6.0, 10.0, 11.0, 14.0};
        std::map<QString, QVariant> ek;
        // A column that is already in kolon is overridden in place and one that is not is passed
        // on as an extra, so no column is named twice in the insert.
        for (const auto& [k, v] : diger) {
            const int i = kolon.indexOf(k);
            if (i >= 0) deger[i] = v;
            else ek[k] = v;
        }
        satirYaz(QStringLiteral("STOK"), kolon, deger, ek);
        return n;
    }
    void stokAc(double kod) {
        TZtAdQuery& s = stok->Stok_Ds;
        s.close();
        s.setSql(QStringLiteral("SELECT * FROM STOK WHERE BLSTKODU=%1").arg(kod));
        s.open();
        // The card's STOKDVZ rows are opened along with it, so those of the card used before do
        // not stay behind.
        TZtAdQuery& d = stok->StokDvz_Ds;
        d.close();
        d.setSql(QStringLiteral("SELECT * FROM STOKDVZ WHERE BLSTKODU=%1").arg(kod));
        d.open();
    }
    db::DataSet& l() { return fatura->FaturaHr_T; }
};

TEST_F(FaturaSatir, ANewLineTakesTheNextSequenceKeyNoCardAndTheHeadersVatRate) {
    yeni(0, hesap("C1", "Alıcı"));
    f(h(), "KDV_ORAN").setValue(8);
    // The next key is the counter plus one, 4 + 1 = 5, so the counter has to be set before the
    // append.
    SatirSayaci = 4;
    l().append();
    EXPECT_EQ(f(l(), "BLSRKODU").asInteger(), 5);
    EXPECT_EQ(f(l(), "BLSTKODU").asFloat(), -1.0);
    EXPECT_EQ(f(l(), "KDV_ORANI").asFloat(), 8.0);
    l().cancel();
}

TEST_F(FaturaSatir, TheStockFillReadsThePriceListOfTheAccountAndTheKind) {
    struct Durum {
        int fatDurum;
        QVariant stokFiyat;
        double fiyat;
    };
    // Kinds 0 and 1 read the selling prices, 4 and 5 the buying prices. STOK_FIYAT picks the list,
    // so 2 gives 11 for kind 0 and 6 for kind 4. A choice of 0, 5 or null falls back to the first
    // list, 10, for kind 0, and 0 does the same for kind 5, giving 5.
    const Durum durumlar[] = {
        {0, 1, 10.0}, {0, 2, 11.0}, {0, 4, 14.0}, {0, 0, 10.0}, {0, 5, 10.0}, {0, QVariant(), 10.0},
        {4, 2, 6.0},  {5, 1, 5.0},  {5, 0, 5.0},  {1, 2, 11.0},
    };
    const double c = hesap("C1", "Alıcı");
    const double s = kart({});
    for (const Durum& d : durumlar) {
        SCOPED_TRACE(testing::Message() << d.fatDurum << "/" << d.stokFiyat.toString().toStdString());
        yeni(d.fatDurum, c);
        f(h(), "STOK_FIYAT").setValue(d.stokFiyat);
        stokAc(s);
        fatura->StokBilgiFatAktar();
        // The browse state shows that the fill posts the line itself, with a quantity of 1.
        EXPECT_EQ(l().state(), db::DataSetState::Browse);
        EXPECT_DOUBLE_EQ(f(l(), "KPB_FIYAT").asFloat(), d.fiyat);
        EXPECT_DOUBLE_EQ(f(l(), "MIKTARI").asFloat(), 1.0);
        EXPECT_EQ(f(l(), "KDV_ORANI").asFloat(), 20.0);
        h().cancel();
    }
}

TEST_F(FaturaSatir, ACardWithoutVatClearsTheLinesRate) {
    const double c = hesap("C1", "Alıcı");
    // A new line starts with the header's VAT rate, so the card's null has to be written over it;
    // otherwise the line would keep a rate the card does not have.
    const double vergisiz = kart({{"KDV", QVariant()}});
    yeni(0, c);
    stokAc(vergisiz);
    fatura->StokBilgiFatAktar();
    EXPECT_TRUE(f(l(), "KDV_ORANI").isNull());
    h().cancel();
}

TEST_F(FaturaSatir, TheStockWarningsFollowTheCardsKindAndTheBalance) {
    struct Durum {
        const char* uyari;
        double minStok, maxStok, giren;
        const char* beklenen;  // a part of the one message, or none
    };
    // Kind 0 stays silent even at -2, kind 1 warns below zero and kind 2 compares with the limits.
    // A limit of 0 means none: with 3 in stock and both limits at 0 nothing is said, although 3 is
    // above 0.
    const Durum durumlar[] = {
        {"0", 0, 0, -2, nullptr},
        {"1", 0, 0, -2, "Stoğunuz (-) eksiye düştü. Stoktaki Miktar : -2"},
        {"1", 0, 0, 3, nullptr},
        {"2", 5, 0, 3, "Minimum limitin altına indi.\nStoktaki Miktar    : 3\nMin Olması Gereken : 5"},
        {"2", 0, 2.5, 3, "Maximum limitin üzerine çıktı.\nStoktaki Miktar    : 3\nMax Olması Gereken : 2.5"},
        {"2", 0, 0, 3, nullptr},
    };
    const double c = hesap("C1", "Alıcı");
    int n = 0;
    for (const Durum& d : durumlar) {
        SCOPED_TRACE(n++);
        const double s = kart({{"UYARI", QString::fromLatin1(d.uyari)}, {"MIN_STOK", d.minStok}, {"MAX_STOK", d.maxStok}});
        // One movement makes up the whole balance and its sign picks the direction: -2 is stored
        // as an outgoing movement of 2, with KPB_CMIK at 2 and KPB_GMIK at 0.
        const bool giris = d.giren > 0;
        calistir(QStringLiteral("INSERT INTO STOKHR (BLSHKODU, BLSTKODU, IS_TURU, TARIHI, MIKTARI, KPB_FIYAT, KPB_TUTAR, "
                                "KPB_GMIK, KPB_CMIK, DVZ_GMIK, DVZ_CMIK) "
                                "VALUES (GEN_ID(STOKHR_GEN, 1), ?, ?, '2026-01-01', ?, 1, ?, ?, ?, 0, 0)"),
                 {s, giris ? QStringLiteral("G") : QStringLiteral("C"), qAbs(d.giren), qAbs(d.giren),
                  giris ? d.giren : 0.0, giris ? 0.0 : -d.giren});
        yeni(0, c);
        stokAc(s);
        mesajlar.clear();
        fatura->StokBilgiFatAktar();
        if (!d.beklenen) {
            EXPECT_TRUE(mesajlar.isEmpty()) << mesajlar.join('|').toStdString();
        } else {
            ASSERT_EQ(mesajlar.size(), 1);
            EXPECT_TRUE(mesajlar[0].startsWith(QStringLiteral("Kart "))) << mesajlar[0].toStdString();
            // remove changes the string in place, so it works on a copy. The carriage returns go
            // because the expected texts contain bare line feeds.
            QString m = mesajlar[0];
            EXPECT_TRUE(m.remove(QLatin1Char('\r')).contains(U(d.beklenen))) << m.toStdString();
        }
        h().cancel();
    }
}

TEST_F(FaturaSatir, ALineWithoutItsCurrencyOrWarehouseIsNotPosted) {
    struct Durum {
        const char *ayarDvz, *ayarDepo, *dvzKul, *dvzBrm, *baslikDvz, *depoKul, *depoAdi;
        const char* mesaj;  // none: posted
    };
    // The currency check needs the setting, the header and the line all switched on, the warehouse
    // check the setting and the line. As soon as one of them is 0, the empty name goes through.
    const Durum durumlar[] = {
        {"1", "0", "1", "", "1", "0", "", "Döviz birimini belirtmelisiniz!..."},
        {"1", "0", "1", "USD", "1", "0", "", nullptr},
        {"1", "0", "1", "", "0", "0", "", nullptr},
        {"0", "0", "1", "", "1", "0", "", nullptr},
        {"1", "0", "0", "", "1", "0", "", nullptr},
        {"0", "1", "0", "", "0", "1", "", "Depo adını belirtmelisiniz!..."},
        {"0", "1", "0", "", "0", "1", "Merkez", nullptr},
        {"0", "1", "0", "", "0", "0", "", nullptr},
        {"0", "0", "0", "", "0", "1", "", nullptr},
    };
    const double c = hesap("C1", "Alıcı");
    int n = 0;
    for (const Durum& d : durumlar) {
        SCOPED_TRACE(n++);
        ayar("DVZKUL", QString::fromLatin1(d.ayarDvz));
        ayar("DEPOKUL", QString::fromLatin1(d.ayarDepo));
        yeni(0, c);
        f(h(), "CRDVZKUL").setValue(QString::fromLatin1(d.baslikDvz));
        f(h(), "DVZKUL").setValue(QString::fromLatin1(d.baslikDvz));
        l().append();
        f(l(), "CINSI").setValue(QStringLiteral("Satır"));
        f(l(), "MIKTARI").setValue(1.0);
        f(l(), "DVZKUL").setValue(QString::fromLatin1(d.dvzKul));
        f(l(), "DVZBRM").setValue(QString::fromLatin1(d.dvzBrm));
        f(l(), "DEPOKUL").setValue(QString::fromLatin1(d.depoKul));
        f(l(), "DEPOADI").setValue(QString::fromLatin1(d.depoAdi));
        mesajlar.clear();
        if (d.mesaj) {
            // The abort leaves the line in insert with its values, so it is cancelled by itself
            // before the header is.
            EXPECT_THROW(l().post(), db::SilentAbort);
            EXPECT_EQ(mesajlar, QStringList{U(d.mesaj)});
            EXPECT_EQ(l().state(), db::DataSetState::Insert);
            l().cancel();
        } else {
            l().post();
            EXPECT_TRUE(mesajlar.isEmpty()) << mesajlar.join('|').toStdString();
            EXPECT_EQ(l().recordCount(), 1);
        }
        h().cancel();
    }
}

TEST_F(FaturaSatir, TheSelectedColumnIsRoundedAndTheQuantityFormattedByItsUnit) {
    struct Durum {
        const char* kolon;  // the grid's selected column
        const char* birimi;
        double miktar, miktar2;
        double beklenenMiktar, beklenenMiktar2;
        const char* miktarBrm;
    };
    // Rounding and formatting use different decimals. The selected column is rounded to the
    // program's setting, then MIKTAR_BRM follows the unit: 1234.5678 becomes 1234.57 and shows as
    // 1.234,570 because Kilo has 3. Koli is not in the unit table, so 2.5678 shows with the
    // setting's 2 as 2,57, while the stored value stays unrounded because CINSI is selected.
    const Durum durumlar[] = {
        {"MIKTARI", "kilo", 1234.5678, 0.123456, 1234.57, 0.123456, "1.234,570"},
        {"MIKTARI2", "Adet", 2.7, 0.123456, 2.7, 0.1, "3"},
        {"", "Adet", 2.5678, 0.123456, 2.5678, 0.123456, "3"},
        {"CINSI", "Koli", 2.5678, 0.5, 2.5678, 0.5, "2,57"},
        {"MIKTARI", "", 1.004, 0, 1.0, 0, "1,00"},
    };
    ayar("MIKTAR_HAS", QStringLiteral("2"));
    ayar("BIRIM2_HAS", QStringLiteral("1"));
    // The table says Kilo and ADET while the lines say kilo and Adet, so the match has to ignore
    // case.
    calistir(QStringLiteral("INSERT INTO STOK_BIRIM_TANIM (BLKODU, BIRIMI, HASSASIYET) VALUES (1, ?, 3)"), {U("Kilo")});
    calistir(QStringLiteral("INSERT INTO STOK_BIRIM_TANIM (BLKODU, BIRIMI, HASSASIYET) VALUES (2, 'ADET', 0)"));
    KayitliForm form;
    K_FaturaF = &form;
    FaturaFormuAktif = true;
    const double c = hesap("C1", "Alıcı");
    for (const Durum& d : durumlar) {
        SCOPED_TRACE(d.kolon + std::string("/") + d.birimi);
        yeni(0, c);
        form.kolon = QString::fromLatin1(d.kolon);
        l().append();
        f(l(), "CINSI").setValue(QStringLiteral("Satır"));
        f(l(), "BIRIMI").setValue(QString::fromLatin1(d.birimi));
        f(l(), "MIKTARI").setValue(d.miktar);
        f(l(), "MIKTARI2").setValue(d.miktar2);
        l().post();
        EXPECT_DOUBLE_EQ(f(l(), "MIKTARI").asFloat(), d.beklenenMiktar);
        EXPECT_DOUBLE_EQ(f(l(), "MIKTARI2").asFloat(), d.beklenenMiktar2);
        EXPECT_EQ(f(l(), "MIKTAR_BRM").asString(), U(d.miktarBrm));
        h().cancel();
    }
}

// A stored invoice's lines show their quantities by the unit table and the
// program's decimals as they read when the invoice is loaded.
TEST_F(FaturaSatir, ALoadedInvoiceFormatsEachQuantityByItsUnitAsLoaded) {
    struct Durum {
        const char* birimi;
        double miktar;
        const char* miktarBrm;
    };
    // Adet and Kilo return after other units, so a format carried over from the line before would
    // show. The expected texts use the decimals set after the save; with the earlier 3, Kilo would
    // read 1,500 and the unknown unit 1,240.
    const Durum durumlar[] = {
        {"kilo", 1.5, "1,50"}, {"Adet", 2.6, "3"}, {"Kilo", 1.5, "1,50"}, {"Yok", 1.24, "1,2"}, {"", 1.26, "1,3"},
        {"Adet", 2.6, "3"},
    };
    calistir(QStringLiteral("INSERT INTO STOK_BIRIM_TANIM (BLKODU, BIRIMI, HASSASIYET) VALUES (1, ?, 3)"), {U("Kilo")});
    calistir(QStringLiteral("INSERT INTO STOK_BIRIM_TANIM (BLKODU, BIRIMI, HASSASIYET) VALUES (2, 'ADET', 0)"));
    ayar("MIKTAR_HAS", QStringLiteral("3"));
    yeni(0, hesap("C1", "Alıcı"));
    f(h(), "FATURA_NO").setValue(QStringLiteral("B1"));
    db::DataSet& t = l();
    for (const Durum& d : durumlar) {
        t.append();
        f(t, "CINSI").setValue(QStringLiteral("Satır"));
        f(t, "BIRIMI").setValue(QString::fromLatin1(d.birimi));
        f(t, "MIKTARI").setValue(d.miktar);
        t.post();
    }
    ASSERT_TRUE(kaydet());
    // the definitions change before the load: the load reads them anew
    calistir(QStringLiteral("UPDATE STOK_BIRIM_TANIM SET HASSASIYET=2 WHERE BLKODU=1"));
    ayar("MIKTAR_HAS", QStringLiteral("1"));
    // Rows fetched earlier still hold 3 decimals for Kilo, and closing the query drops them.
    fatura->Birim_Q.close();
    yukle(fatura->KaydedilenFaturaBlKodu);
    // Asserted first because the walk below pairs lines with cases by position.
    ASSERT_EQ(t.recordCount(), int(std::size(durumlar)));
    t.first();
    for (const Durum& d : durumlar) {
        SCOPED_TRACE(d.birimi);
        EXPECT_EQ(f(t, "MIKTAR_BRM").asString(), QString::fromLatin1(d.miktarBrm));
        t.next();
    }
    // a line typed after the load reads the table as it stands
    t.append();
    f(t, "CINSI").setValue(QStringLiteral("Yeni"));
    f(t, "BIRIMI").setValue(QStringLiteral("kilo"));
    f(t, "MIKTARI").setValue(2.0);
    t.post();
    EXPECT_EQ(f(t, "MIKTAR_BRM").asString(), QStringLiteral("2,00"));
    h().cancel();
}

TEST_F(FaturaSatir, APostedLineRunsTheTotalsAndRoundsTheLineTotalWithVat) {
    const int onceki = KpbHassasiyeti;
    KpbHassasiyeti = 2;
    yeni(0, hesap("C1", "Alıcı"));
    // 3 * 3.333 = 9.999, and with 20 percent VAT 11.9988. KDVDH_TOPLAM keeps that value, while
    // KPB_KDVLI_TUTAR is rounded to 12.00 by KpbHassasiyeti, which therefore has to be 2 at the
    // post. It is a global, so the old value returns right afterwards.
    satir(0, 3, 3.333, 20, QStringLiteral("Serbest"));
    KpbHassasiyeti = onceki;
    EXPECT_NEAR(f(l(), "KDVDH_TOPLAM").asFloat(), 11.9988, 1e-9);
    EXPECT_DOUBLE_EQ(f(l(), "KPB_KDVLI_TUTAR").asFloat(), 12.0);
    EXPECT_GT(f(h(), "TOPLAM_GENEL").asFloat(), 11.99);
    h().cancel();
}

TEST_F(FaturaSatir, AnExemptionCodeStaysOnlyOnALineWithoutVat) {
    struct Durum {
        double kdv, fiyat;
        bool kalir;
    };
    // The VAT amount decides, not the rate. 20 percent of a price of 0 is no VAT, so the code
    // stays; 8 percent of 0.01 is 0.0008, which is 0.00 at two decimals and still clears the code.
    const Durum durumlar[] = {{0, 10, true}, {20, 10, false}, {20, 0, true}, {8, 0.01, false}};
    const double c = hesap("C1", "Alıcı");
    for (const Durum& d : durumlar) {
        SCOPED_TRACE(testing::Message() << d.kdv << "/" << d.fiyat);
        yeni(0, c);
        // The line starts without VAT, so the code survives its first post and its loss can come
        // from the second post alone.
        satir(0, 1, 10, 0, QStringLiteral("Serbest"));
        l().edit();
        f(l(), "ISTISNA_KODU").setValue(QStringLiteral("301"));
        l().post();
        EXPECT_EQ(f(l(), "ISTISNA_KODU").asString(), QStringLiteral("301"));
        l().edit();
        f(l(), "KDV_ORANI").setValue(d.kdv);
        f(l(), "KPB_FIYAT").setValue(d.fiyat);
        l().post();
        EXPECT_EQ(f(l(), "ISTISNA_KODU").asString(), d.kalir ? QStringLiteral("301") : QString());
        h().cancel();
    }
}

TEST_F(FaturaSatir, DeletingALineAsksAndTakesItsExplanationsAlong) {
    struct Durum {
        bool sor;
        int cevap;
        int satirKalan, aciklamaKalan;
        int soru;
    };
    // Two explanations belong to the first line and one to the second. A confirmed delete leaves
    // one line and one explanation, a refused one changes nothing. With the question switched off
    // the line goes but all three explanations stay, so they are removed just on the path that
    // asks.
    const Durum durumlar[] = {{true, mrYes, 1, 1, 1}, {true, mrNo, 2, 3, 1}, {false, mrNo, 1, 3, 0}};
    const double c = hesap("C1", "Alıcı");
    for (const Durum& d : durumlar) {
        SCOPED_TRACE(testing::Message() << d.sor << "/" << d.cevap);
        yeni(0, c);
        satir(0, 2, 10, 20, QStringLiteral("Birinci"));
        const double birinci = f(l(), "BLSRKODU").asFloat();
        satir(0, 1, 5, 20, QStringLiteral("İkinci"));
        const double ikinci = f(l(), "BLSRKODU").asFloat();
        const double toplam = f(h(), "TOPLAM_GENEL").asFloat();
        // With 20 percent VAT the lines come to 24 and 6, so a total above the second line's own 6
        // shows that the first is included.
        EXPECT_GT(toplam, f(l(), "KDVDH_TOPLAM").asFloat());
        db::DataSet& a = fatura->Aciklama_T;
        if (!a.active()) a.open();
        // A filter would hide explanations of other lines. It is switched off for writing here and
        // again before the count, which has to cover both lines.
        a.setFiltered(false);
        for (double k : {birinci, birinci, ikinci}) {
            a.append();
            f(a, "BLHRKODU").setValue(k);
            f(a, "ACIKLAMA").setValue(QStringLiteral("Not"));
            a.post();
        }
        ASSERT_TRUE(l().locate(QStringLiteral("BLSRKODU"), birinci));
        SilmeOnayiSor = d.sor;
        cevap = d.cevap;
        mesajlar.clear();
        try {
            // A refused delete ends in SilentAbort, swallowed here so that the counts below are
            // checked for that case too.
            l().remove();
        } catch (const db::SilentAbort&) {
        }
        SilmeOnayiSor = true;
        cevap = mrYes;
        EXPECT_EQ(mesajlar.count(U("Fatura Hareketi Silinsin mi?")), d.soru);
        // The size is compared as well as the count, so a message with another text would also
        // fail.
        EXPECT_EQ(mesajlar.size(), d.soru);
        EXPECT_EQ(l().recordCount(), d.satirKalan);
        a.setFiltered(false);
        EXPECT_EQ(a.recordCount(), d.aciklamaKalan);
        if (d.satirKalan == 1) {
            l().first();
            EXPECT_EQ(f(l(), "CINSI").asString(), U("İkinci"));
            // The header now has to hold the second line alone, 6 instead of 30.
            EXPECT_NEAR(f(h(), "TOPLAM_GENEL").asFloat(), f(l(), "KDVDH_TOPLAM").asFloat(), 1e-9);
        } else {
            EXPECT_DOUBLE_EQ(f(h(), "TOPLAM_GENEL").asFloat(), toplam);
        }
        a.close();
        h().cancel();
    }
}

TEST_F(FaturaSatir, ALineCopiedInWhileAnInvoiceLoadsIsTakenAsStored) {
    // On an ordinary post both settings would act: the empty warehouse name would stop the line,
    // and the selected MIKTARI would be rounded from 2.4 to 2.
    ayar("DEPOKUL", QStringLiteral("1"));
    ayar("MIKTAR_HAS", QStringLiteral("0"));
    KayitliForm form;
    form.kolon = QStringLiteral("MIKTARI");
    K_FaturaF = &form;
    FaturaFormuAktif = true;
    yeni(0, hesap("C1", "Alıcı"));
    // Set after yeni, so the invoice is created in the normal way and the line alone is posted as
    // part of a load.
    AcilacakFaturaKodu = 77;
    l().append();
    f(l(), "CINSI").setValue(QStringLiteral("Kayıtlı"));
    f(l(), "DEPOKUL").setValue(QStringLiteral("1"));
    f(l(), "MIKTARI").setValue(2.4);
    f(l(), "KPB_FIYAT").setValue(10.0);
    f(l(), "KDVDH_TOPLAM").setValue(28.8);
    mesajlar.clear();
    l().post();
    AcilacakFaturaKodu = 0;
    EXPECT_TRUE(mesajlar.isEmpty()) << mesajlar.join('|').toStdString();
    EXPECT_DOUBLE_EQ(f(l(), "MIKTARI").asFloat(), 2.4);
    // Formatting still runs during a load, so the text shows 2 while the quantity stays 2.4. The
    // totals do not, so the header total remains null or 0 although the line carries 28.8.
    EXPECT_EQ(f(l(), "MIKTAR_BRM").asString(), QStringLiteral("2"));
    EXPECT_TRUE(f(h(), "TOPLAM_GENEL").isNull() || f(h(), "TOPLAM_GENEL").asFloat() == 0);
    h().cancel();
}

} // namespace
