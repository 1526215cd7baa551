// The header and its current account, driven through the form: the search
// closed or picked, the account copied into the header column by column, the
// due date, the currency and discount defaults, the risk and credit-limit
// windows, a second account on an invoice with lines, and the header fields
// whose change recomputes something.
#include "tests/documents/invoice/forms/FaturaFormFixture.h"

#include "documents/forms/BelgeCariPaneli.h"
#include "shell/generaldata/K_GrupU.h"
#include "ui/grid/ZTRXDBGrid.h"

#include <QAbstractButton>
#include <QTabWidget>

namespace {

using namespace faturaformfx;

class FaturaCari : public FaturaFormTest {
protected:
    // Gives an account a balance without an invoice. The amounts go into KPB_BTUT and KPB_ATUT, so
    // 1500 and 0 produce the balance of 1.500,00 that the limit window is expected to show.
    void hareket(double cari, double borc, double alacak) {
        calistir(QStringLiteral("INSERT INTO CARIHR (BLCHKODU, BLCRKODU, IS_TURU, TARIHI, KPB_BTUT, KPB_ATUT, DVZKUL) "
                                "VALUES (GEN_ID(CARIHR_GEN, 1), ?, 'Nakit', '2026-01-02', ?, ?, '0')"),
                 {cari, borc, alacak});
    }
};

TEST_F(FaturaCari, ClosingTheSearchChangesNothing) {
    formda("YurtiSat1", [&](TK_FaturaF& f) {
        // The closing step is queued before the key is sent, because the search opens as a modal
        // window and the key press does not return until it is closed.
        sonra([] {
            if (auto* a = testmodal::active<TA_CariAraF>()) QTest::keyClick(a, Qt::Key_Escape);
        });
        QTest::keyClick(&f, Qt::Key_F5);
        EXPECT_NE(h().state(), db::DataSetState::Insert);
        EXPECT_EQ(FaturaYuklu, 0);
        EXPECT_FALSE(f.PanelUst->isEnabled());
    });
}

TEST_F(FaturaCari, ThePickedAccountIsCopiedIntoTheHeader) {
    // Some values are chosen to be overruled: the tax number is only blanks, so the identity
    // number has to take its place, and the account is set to USD although the company works
    // without currencies.
    cari("TAM", "TAM TICARET",
         {{"OZEL_KOD", QStringLiteral("OK1")}, {"GRUBU", QStringLiteral("TOPTAN")}, {"ALTGRUP", QStringLiteral("A1")},
          {"ULKESI_1", U("TÜRKİYE")}, {"ADRES1", QStringLiteral("Cad. 1")}, {"IL1", QStringLiteral("ANKARA")},
          {"ILCE1", QStringLiteral("CANKAYA")}, {"TEL1", QStringLiteral("312")}, {"FAX", QStringLiteral("313")},
          {"VERGI_DR", QStringLiteral("MALTEPE")}, {"VERGI_NO", QStringLiteral("  ")},
          {"TC_KIMLIK_NO", QStringLiteral("11111111110")}, {"STOK_FIYATI", 3}, {"ADRES2", QStringLiteral("Depo")},
          {"IL2", QStringLiteral("IZMIR")}, {"ILCE2", QStringLiteral("BORNOVA")}, {"ISKONTO", QStringLiteral("1")},
          {"ISK_ORAN", 7.0}, {"VADE_KUL", QStringLiteral("1")}, {"VADE_AY", 1}, {"VADE_GUN", 5},
          {"DVZKUL", QStringLiteral("1")}, {"DVZBRM", QStringLiteral("USD")}});
    // The side's footer discount is switched on with a rate of 0. That leaves no rate of its own
    // to apply, so ISK_ORANI has to take the account's 7.
    ayar("SF_FATALT_ISK_K", QStringLiteral("1"));
    ayar("SF_FATALT_ISK_O", QStringLiteral("0"));
    formda("YurtiSat1", [&](TK_FaturaF& f) {
        cariSec(f, QStringLiteral("TAM"));
        ASSERT_EQ(h().state(), db::DataSetState::Insert);
        // Header fields and the text each must hold after the pick. Numbers are compared as text
        // too, so STOK_FIYAT is "3"; the two discount rates are checked separately as doubles.
        const std::pair<const char*, QString> beklenen[] = {
            {"CARIKODU", QStringLiteral("TAM")},       {"CROZELKODU", QStringLiteral("OK1")},
            {"CRGRUBU", QStringLiteral("TOPTAN")},     {"CRALTGRUP", QStringLiteral("A1")},
            {"ADISOYADI", QStringLiteral("Ali Veli")}, {"UNVANI", QStringLiteral("TAM TICARET")},
            {"ULKESI", U("TÜRKİYE")},                  {"ADRES1", QStringLiteral("Cad. 1")},
            {"IL1", QStringLiteral("ANKARA")},         {"ILCE1", QStringLiteral("CANKAYA")},
            {"TEL1", QStringLiteral("312")},           {"FAX", QStringLiteral("313")},
            {"VERGI_NO", QStringLiteral("11111111110")},  // a blank tax number gives the identity number
            {"VERGI_DAIRE", QStringLiteral("MALTEPE")}, {"STOK_FIYAT", QStringLiteral("3")},
            {"SEVK_ADRESI", QStringLiteral("Depo")},   {"SEVK_ILI", QStringLiteral("IZMIR")},
            {"SEVK_ILCESI", QStringLiteral("BORNOVA")}, {"CARI_ISK_KUL", QStringLiteral("1")},
            {"ISK_KUL", QStringLiteral("1")},
            // a company without currencies: whatever the account says
            {"DVZKUL", QStringLiteral("0")},           {"CRDVZKUL", QStringLiteral("0")},
            {"DVZBRM", QString()},                     {"KPBDVZ_CR", QStringLiteral("1")},
            {"KPBDVZ_ST", QStringLiteral("1")},        {"DVZ_HSISLE_CR", QStringLiteral("0")},
        };
        for (const auto& [alan, deger] : beklenen) EXPECT_EQ(m(h(), alan), deger) << alan;
        EXPECT_DOUBLE_EQ(h().fieldByName(QStringLiteral("CARI_ISK_ORAN")).asFloat(), 7.0);
        EXPECT_DOUBLE_EQ(h().fieldByName(QStringLiteral("ISK_ORANI")).asFloat(), 7.0) << "no side rate: the account's";
        // 31 January, one month (28 February) and five days
        EXPECT_EQ(h().fieldByName(QStringLiteral("VADE")).asDate(), QDate(2026, 3, 5));
        // The panel's edit box must show the new title as well, not just the dataset behind it.
        EXPECT_EQ(f.CariPaneli->DBEditTIC_UNVANI->text(), QStringLiteral("TAM TICARET"));
    });
}

TEST_F(FaturaCari, AnEInvoicingCompanyRefusesAnAccountWithBothNumbers) {
    cari("IKI", "IKI NUMARA", {{"VERGI_NO", QStringLiteral("1234567890")}, {"TC_KIMLIK_NO", QStringLiteral("11111111110")}});
    // Only a company that uses e-invoicing refuses such an account, so the switch is set before
    // the form is opened.
    EFaturaKullan = true;
    formda("YurtiSat1", [&](TK_FaturaF& f) {
        cariSec(f, QStringLiteral("IKI"));
        EXPECT_TRUE(mesajlar.contains(U("e-Fatura kullanılırken \"Vergi No\" ve \"T.C. Kimlik No\" aynı anda girilmiş cari "
                                        "kart kullanamazsınız.")));
        // The refusal does not close the new invoice: it stays in Insert with a null account key,
        // ready for another pick.
        EXPECT_EQ(h().state(), db::DataSetState::Insert);
        EXPECT_TRUE(h().fieldByName(QStringLiteral("BLCRKODU")).isNull());
    });
}

TEST_F(FaturaCari, TheRiskNoteComesBeforeTheLimitWindowAndOnlyAWarnedExceededLimitShows) {
    // One case: the risk mark, whether an exceeded limit is to be warned about, the limit, the
    // debit balance and the windows expected in their order.
    struct Durum {
        const char* riskli;
        const char* uyar;
        double limit, borc;
        QStringList beklenen;
    };
    const QString riskNotu = U("Dikkat : Bu Cari \"Riskli Müşteri (Kara Liste)\" ler listesine alınmış.\nRisk Notu : \r\ngeç öder");
    const QString limit = U("Bu Cariye ait Kredi Limitleri aşmıştır.\nBirimi\tBakiyesi\t\tKredisi\nTL\t1.500,00\t\t1.000,00");
    // A balance of 1500 exceeds the limit of 1000 but not that of 2000. The second row exceeds it
    // with the warning off and stays silent; the last adds the risk mark, and its note must come
    // first.
    const Durum durumlar[] = {
        {"0", "1", 1000, 1500, {limit}},
        {"0", "0", 1000, 1500, {}},
        {"0", "1", 2000, 1500, {}},
        {"1", "1", 1000, 1500, {riskNotu, limit}},
    };
    int n = 0;
    for (const Durum& d : durumlar) {
        SCOPED_TRACE(n);
        // Each round gets an account of its own, LIM0 to LIM3, so a movement from an earlier round
        // cannot add to the balance.
        const QString kod = QStringLiteral("LIM%1").arg(n++);
        const double c = cari(kod, kod, {{"RISKLI_MUSTERI", QString::fromLatin1(d.riskli)}, {"RISK_NOTU", U("geç öder")},
                                         {"KPB_KLIMUYAR", QString::fromLatin1(d.uyar)}, {"KPB_KLIM", d.limit}});
        hareket(c, d.borc, 0);
        formda("YurtiSat1", [&](TK_FaturaF& f) {
            // Drops what opening the form may have reported, since the whole list is compared and
            // one extra message would fail the case.
            mesajlar.clear();
            cariSec(f, kod);
            QStringList gelen;
            // Line ends are evened out before comparing. Carriage returns go first, so that
            // "\r\n\r\n" has become "\n\n" and can then shrink to one "\n". The strings are taken
            // by value because remove() changes them in place.
            for (QString s : mesajlar) gelen << s.remove(QLatin1Char('\r')).replace(QStringLiteral("\n\n"), QStringLiteral("\n"));
            QStringList bek;
            for (QString s : d.beklenen) bek << s.remove(QLatin1Char('\r'));
            EXPECT_EQ(gelen, bek);
        });
    }
}

TEST_F(FaturaCari, ASecondAccountKeepsTheLinesAndTakesItsOwnDefaults) {
    cari("IKINCI", "IKINCI ALAN", {{"ISKONTO", QStringLiteral("1")}, {"ISK_ORAN", 4.0}, {"STOK_FIYATI", 2}});
    formda("YurtiSat1", [&](TK_FaturaF& f) {
        cariSec(f, QStringLiteral("ALICI"));
        // Handles the stock search that F6 opens: types the code and presses Return. If the search
        // is still the modal window after that, it is rejected, so the key press can return and
        // the line count fails instead of the test hanging.
        sonra([] {
            if (auto* a = testmodal::active<TA_StokAraF>()) {
                QApplication::setActiveWindow(a);
                QTest::keyClicks(a->Edit2, QStringLiteral("KALEM"));
                QTest::keyClick(a->Edit2, Qt::Key_Return);
                if (QApplication::activeModalWidget() == a) a->reject();
            }
        });
        tus(f, Qt::Key_F6);
        QApplication::setActiveWindow(&f);
        ASSERT_EQ(D_Fatura->FaturaHr_T.recordCount(), 1);
        // The account is changed while the invoice already has a line. The price group and
        // discount rate must follow the new account, while the line count stays at 1.
        cariSec(f, QStringLiteral("IKINCI"));
        EXPECT_EQ(m(h(), "CARIKODU"), QStringLiteral("IKINCI"));
        EXPECT_EQ(m(h(), "STOK_FIYAT"), QStringLiteral("2"));
        EXPECT_DOUBLE_EQ(h().fieldByName(QStringLiteral("CARI_ISK_ORAN")).asFloat(), 4.0);
        EXPECT_EQ(D_Fatura->FaturaHr_T.recordCount(), 1);
    });
}

TEST_F(FaturaCari, DateVatRateAndVatModeChangesRecompute) {
    // The account and the settings disagree on purpose. From 10 February the account's 10 days
    // give 20 February; the settings' two months would give 10 April.
    cari("VADELI", "VADELI ALAN", {{"VADE_KUL", QStringLiteral("1")}, {"VADE_AY", 0}, {"VADE_GUN", 10}});
    ayar("SF_OTOVADE", QStringLiteral("1"));
    ayar("SF_OTOVADEAY", QStringLiteral("2"));
    ayar("SF_OTOVADEGUN", QStringLiteral("0"));
    formda("YurtiSat1", [&](TK_FaturaF& f) {
        cariSec(f, QStringLiteral("VADELI"));
        // the account's due date wins over the settings' automatic one
        f.DBDateEditFTTR->setFocus();
        // Selecting everything first makes the typed date replace the old one instead of being
        // inserted into it.
        f.DBDateEditFTTR->selectAll();
        QTest::keyClicks(f.DBDateEditFTTR, QStringLiteral("10.02.2026"));
        enter(f.DBDateEditFTTR);
        EXPECT_EQ(h().fieldByName(QStringLiteral("TARIHI")).asDate(), QDate(2026, 2, 10));
        EXPECT_EQ(h().fieldByName(QStringLiteral("VADE")).asDate(), QDate(2026, 2, 20));
        // a rate that is no number is stored as 0
        struct Oran {
            const char* yazilan;
            int oran;
        };
        for (const Oran& o : {Oran{"18", 18}, Oran{"x", 0}}) {
            // The page that holds the rate has to be shown before its edit box can take the focus
            // and the keys.
            f.PageControl1->setCurrentWidget(f.TabSheet2);
            f.DBEditKDV->setFocus();
            f.DBEditKDV->selectAll();
            QTest::keyClicks(f.DBEditKDV, QString::fromLatin1(o.yazilan));
            enter(f.DBEditKDV);
            EXPECT_EQ(h().fieldByName(QStringLiteral("KDV_ORAN")).asInteger(), o.oran) << o.yazilan;
        }
        // "Dahil" switches the special consumption tax off and shows the VAT-exclusive price
        h().fieldByName(QStringLiteral("OTV_KULLAN")).setValue(QStringLiteral("1"));
        f.DBRadioGroup1->findChildren<QAbstractButton*>().at(0)->click();
        EXPECT_EQ(m(h(), "KDVDH"), QStringLiteral("1"));
        EXPECT_EQ(m(h(), "OTV_KULLAN"), QStringLiteral("0"));
        EXPECT_FALSE(f.DBCheckOTV->isEnabled());
        const int c = f.ZTRXDBGrid1->ColumnByFieldName(QStringLiteral("KDVHR_FIYAT"));
        // A missing column gives a negative index, so this stops the test before the hidden state
        // is asked for with it.
        ASSERT_GE(c, 0);
        EXPECT_FALSE(f.ZTRXDBGrid1->isColumnHidden(c));
        // The second button undoes the mode: the check box is enabled again and the price column
        // hidden. Whether the tax itself returns to "1" is not checked.
        f.DBRadioGroup1->findChildren<QAbstractButton*>().at(1)->click();
        EXPECT_EQ(m(h(), "KDVDH"), QStringLiteral("0"));
        EXPECT_TRUE(f.DBCheckOTV->isEnabled());
        EXPECT_TRUE(f.ZTRXDBGrid1->isColumnHidden(c));
    });
}

TEST_F(FaturaCari, AnUnknownGroupIsAddedOnYesAndClearedOnNo) {
    // The answer to the question, the group left in the header afterwards and the number of rows
    // with that name in FATURAGRUP.
    struct Durum {
        int cevap;
        QString grup;
        int kayit;
    };
    // No comes first: it must leave the table without the name, and the Yes round after it would
    // otherwise already have stored it.
    for (const Durum& d : {Durum{mrNo, QString(), 0}, Durum{mrYes, QStringLiteral("YENI GRUP"), 1}}) {
        SCOPED_TRACE(d.cevap);
        formda("YurtiSat1", [&](TK_FaturaF& f) {
            cariSec(f, QStringLiteral("ALICI"));
            f.DBComboGRUBU->setFocus();
            QTest::keyClicks(f.DBComboGRUBU, QStringLiteral("YENI GRUP"));
            // The question is raised when Tab leaves the combo box, so both the answer and the
            // step that closes the group editor have to be queued before that key.
            cevaplar = {d.cevap};
            if (d.cevap == mrYes) sonra([] {
                // the group editor opened with the name to add
                QWidget* w = QApplication::activeModalWidget();
                EXPECT_TRUE(w && EklenecekGrupAdi == QStringLiteral("YENI GRUP"));
                testmodal::closeActive();
            });
            QTest::keyClick(f.DBComboGRUBU, Qt::Key_Tab);
            EXPECT_EQ(m(h(), "GRUBU"), d.grup);
            // The global that hands the name to the group editor must be empty again after either
            // answer, or a later opening would find the old name in it.
            EXPECT_TRUE(EklenecekGrupAdi.isEmpty());
        });
        EXPECT_EQ(sql(QStringLiteral("SELECT COUNT(*) FROM FATURAGRUP WHERE GRUP_ADI='YENI GRUP'")).toInt(), d.kayit);
    }
}

} // namespace
