// The lines of the working set without the form: the defaults of a new line
// and the fill of a line from a stock card (price list by the account's
// choice and the kind, VAT, the stock warnings).
#include "tests/documents/invoice/FaturaFixture.h"

#include "shell/mainwindow/MesajF.h"

namespace {

using namespace faturafx;

class FaturaSatir : public FaturaTest {
protected:
    double kart(const std::map<QString, QVariant>& diger) {
        static int n = 900;
        QStringList kolon{"BLSTKODU", "STOKKODU", "CINSI", "BIRIMI", "DVZKUL", "DEPOKUL", "UYARI", "KDV", "FIYAT_ALIS",
                          "FIYAT_ALIS2", "FIYAT_SATIS1", "FIYAT_SATIS2", "FIYAT_SATIS4"};
        QVariantList deger{++n, QStringLiteral("K%1").arg(n), QStringLiteral("Kart"), QStringLiteral("Adet"),
                           QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("0"), 20.0, 5.0, 6.0, 10.0, 11.0, 14.0};
        std::map<QString, QVariant> ek;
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
        EXPECT_EQ(l().state(), db::DataSetState::Browse);
        EXPECT_DOUBLE_EQ(f(l(), "KPB_FIYAT").asFloat(), d.fiyat);
        EXPECT_DOUBLE_EQ(f(l(), "MIKTARI").asFloat(), 1.0);
        EXPECT_EQ(f(l(), "KDV_ORANI").asFloat(), 20.0);
        h().cancel();
    }
}

TEST_F(FaturaSatir, ACardWithoutVatClearsTheLinesRate) {
    const double c = hesap("C1", "Alıcı");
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
            QString m = mesajlar[0];
            EXPECT_TRUE(m.remove(QLatin1Char('\r')).contains(U(d.beklenen))) << m.toStdString();
        }
        h().cancel();
    }
}

} // namespace
