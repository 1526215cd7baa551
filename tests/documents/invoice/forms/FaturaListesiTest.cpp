// The invoice list from the main menu over a fixture of invoices: each
// filter's condition, "Hepsi", the totals per money and side, the VAT and
// withholding totals, approval codes, and an invoice opened from the list and
// from the invoice form's "Eski Fatrl.".
#include "tests/documents/invoice/forms/FaturaFormFixture.h"

#include "documents/invoice/forms/F_FaturalarU.h"
#include "ui/controls/JvCalcEdit.h"
#include "ui/forms/ZTFormHeader.h"
#include "ui/grid/ZTRXDBGrid.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>
#include <set>

namespace {

using namespace faturaformfx;

// Fixture for the invoice list. fatura and kdv write invoices and their VAT rows directly to the
// database, listede opens the list from a menu item, and kodlar and alt read back what the list
// shows. The results are compared by invoice key, so the keys given in a test are also its
// expected values.
class FaturaListesi : public FaturaFormTest {
protected:
    // An invoice with these header values (the named extras replace the defaults).
    void fatura(int kod, std::map<QString, QVariant> diger = {}) {
        // By default an invoice is an open sale of 100 that is not cancelled and not marked as
        // issued. Its date follows from its key: key 2 falls on 12 January and key 3 on the 13th,
        // which the date range case relies on.
        satirYaz(QStringLiteral("FATURA"),
                 {"BLFTKODU", "BLCRKODU", "CARIKODU", "UNVANI", "FATURA_NO", "TARIHI", "ALIS_SATIS", "FATDURUM", "KDVDH",
                  "DVZKUL", "CRDVZKUL", "KPBDVZ_CR", "KPBDVZ_ST", "TOPLAM_GENEL", "IPTAL", "KAP_FATURA", "FATURA_KESILDI"},
                 {kod, ilkCari, QStringLiteral("ALICI"), U("Alıcı Ticaret"), QStringLiteral("F-%1").arg(kod),
                  QDate(2026, 1, 10 + kod % 10), "0", 0, "0", "0", "0", "1", "1", 100.0, "0", "0", "0"},
                 diger);
    }
    // One row stands for one VAT rate of an invoice; an invoice with two rates needs two calls
    // with different kod values.
    void kdv(int kod, int fatura, double oran, double matrah, double tutar) {
        calistir(QStringLiteral("INSERT INTO FATURA_KDV (BLKDVKODU, BLFTKODU, KDV_ORANI, KDV_MATRAHI, KDV_TUTARI) "
                                "VALUES (?, ?, ?, ?, ?)"),
                 {kod, fatura, oran, matrah, tutar});
    }
    void listede(const char* Oge, std::function<void(TF_FaturalarF&)> Adim) { listedeAc<TF_FaturalarF>(Oge, std::move(Adim)); }
    static std::set<int> kodlar(TF_FaturalarF&) {
        // A set, because the order of the list is of no interest here. A query that isn't open
        // yields an empty set, and reading leaves the cursor past the last record, so a test that
        // needs a current record must locate it again.
        std::set<int> s;
        db::DataSet& q = D_Fatura->Fatura_Ara_Ds;
        if (!q.active()) return s;
        for (q.first(); !q.eof(); q.next()) s.insert(q.fieldByName(QStringLiteral("BLFTKODU")).asInteger());
        return s;
    }
    static QString alt(TF_FaturalarF& f, const QString& Hesap, const char* Alan) {
        // The marker keeps a missing row apart from a row whose cell is blank, which some of the
        // checks expect.
        if (!f.Alt_T.locate(QStringLiteral("HESAP"), Hesap)) return QStringLiteral("<yok>");
        return f.Alt_T.fieldByName(QLatin1String(Alan)).asString();
    }
};

// Each case sets one filter and names the invoice keys that must remain. Invoice 4 is cancelled,
// so it is absent from all results except that of the filter for cancelled ones, even where its
// key or amount would fit.
TEST_F(FaturaListesi, EachFilterAddsItsConditionAndHepsiClearsThemAll) {
    fatura(1);
    // Invoice 2 is the one purchase and the one above 200, so the side, account and amount filters
    // can each single it out.
    fatura(2, {{"ALIS_SATIS", "1"}, {"FATDURUM", 4}, {"CARIKODU", "SATAN"}, {"TOPLAM_GENEL", 250.0}});
    fatura(3, {{"UNVANI", U("O'Neil Ltd")}, {"KAP_FATURA", "1"}, {"KAP_FATTUR", "Nakit"}, {"KASA_ADI", "MERKEZ"}});
    fatura(4, {{"IPTAL", "1"}});
    // Invoice 5 gathers several features, among them withholding, an 18 % rate, the issued mark
    // and the return flag. It keeps ALIS_SATIS 0 and therefore still counts among the sales.
    fatura(5, {{"TEVKIFAT_ORANI_1", 5}, {"TEVKIFAT_ORANI_2", 10}, {"KDV_ORAN", 18.0}, {"FATURA_KESILDI", "1"},
               {"IADE_FATURASI", "1"}, {"FATDURUM", 1}});
    struct Durum {
        const char* ad;
        std::function<void(TF_FaturalarF&)> ayarla;
        std::set<int> beklenen;
    };
    // Some results need working out. "a3b" is read as 3, so keys from 3 up remain, and without the
    // cancelled 4 that leaves 3 and 5. "1x8" is read as 18, the rate of invoice 5. An amount of 0
    // means no limit, so all four valid invoices stay.
    const std::vector<Durum> durumlar{
        {"key from, letters ignored", [](TF_FaturalarF& f) { QTest::keyClicks(f.Baslik.EditBLFTKODU1, QStringLiteral("a3b")); },
         {3, 5}},
        {"key to", [](TF_FaturalarF& f) { QTest::keyClicks(f.Baslik.EditBLFTKODU2, QStringLiteral("2")); }, {1, 2}},
        {"account code copied into the upper bound",
         [](TF_FaturalarF& f) {
             QTest::keyClicks(f.Baslik.EditCARIKODU, QStringLiteral("satan"));
             // Typing the lower bound fills the upper one too, so a single code means just that
             // account. The code is typed in small letters and must still find SATAN.
             EXPECT_EQ(f.Baslik.EditCARIKODU2->text(), QStringLiteral("satan"));
         },
         {2}},
        {"an apostrophe in the title", [](TF_FaturalarF& f) { QTest::keyClicks(f.Baslik.EditUNVAN, QStringLiteral("o'n")); },
         {3}},
        {"VAT rate, letters ignored", [](TF_FaturalarF& f) { QTest::keyClicks(f.Baslik.EditKDV, QStringLiteral("1x8")); },
         {5}},
        {"purchases", [](TF_FaturalarF& f) { f.RadioFATTUR->SetItemIndex(2); }, {2}},
        {"sales", [](TF_FaturalarF& f) { f.RadioFATTUR->SetItemIndex(1); }, {1, 3, 5}},
        {"issued", [](TF_FaturalarF& f) { f.RadioFATLANDI->SetItemIndex(0); }, {5}},
        {"cash payment kind sets closed and offers the cash desk",
         [](TF_FaturalarF& f) {
             // isHidden is asked instead of isVisible, as it tells whether the box itself was
             // hidden, whatever its page or window is doing.
             EXPECT_TRUE(f.ComboKASA->isHidden());
             f.ComboKAPFATTUR->setEditText(U("Nakit"));
             // A payment kind makes sense only for a closed invoice, so choosing one moves the
             // radio group along. The desk is then matched from the beginning of its name, "MER"
             // for MERKEZ.
             EXPECT_EQ(f.RadioKAPFAT->ItemIndex(), 1);
             EXPECT_FALSE(f.ComboKASA->isHidden());
             f.ComboKASA->setEditText(QStringLiteral("MER"));
         },
         {3}},
        {"open ones", [](TF_FaturalarF& f) { f.RadioKAPFAT->SetItemIndex(0); }, {1, 2, 5}},
        {"withholding", [](TF_FaturalarF& f) { f.RadioTEVKIFATLI->SetItemIndex(0); }, {5}},
        {"no withholding", [](TF_FaturalarF& f) { f.RadioTEVKIFATLI->SetItemIndex(1); }, {1, 2, 3}},
        {"returns", [](TF_FaturalarF& f) { f.CheckIADE->setChecked(true); }, {5}},
        {"cancelled ones only", [](TF_FaturalarF& f) { f.CheckIPTAL->setChecked(true); }, {4}},
        {"an amount of 0 adds nothing", [](TF_FaturalarF& f) { f.Aralik.RxCalcKPB1->SetValue(0); }, {1, 2, 3, 5}},
        {"amount from", [](TF_FaturalarF& f) { f.Aralik.RxCalcKPB1->SetValue(200); }, {2}},
        {"date range",
         [](TF_FaturalarF& f) {
             // Invoices 2 and 3 lie exactly on the two bounds, so this also shows that both days
             // are included.
             f.Aralik.DateTARIHI1->SetDate(QDate(2026, 1, 12));
             f.Aralik.DateTARIHI2->SetDate(QDate(2026, 1, 13));
         },
         {2, 3}},
    };
    listede("FaturaDkm1", [&](TF_FaturalarF& f) {
        for (const Durum& d : durumlar) {
            // All cases share one open list. Without clearing it first, the filters would pile up
            // and each result would depend on the cases before it.
            QTest::mouseClick(f.IQGrap3, Qt::LeftButton);  // "Temizle"
            d.ayarla(f);
            QTest::keyClick(&f, Qt::Key_F2);
            EXPECT_EQ(kodlar(f), d.beklenen) << d.ad << " " << mesajlar.join('|').toStdString();
        }
        // "Hepsi" after a filter: every box back, every invoice not cancelled
        f.CheckIPTAL->setChecked(true);
        f.RadioFATTUR->SetItemIndex(2);
        QTest::keyClicks(f.Baslik.EditUNVAN, QStringLiteral("x"));
        f.Aralik.RxCalcKPB2->SetValue(5);
        QTest::keyClick(&f, Qt::Key_F3);
        // "Hepsi" still leaves out the cancelled invoice 4; it clears the filters, not that rule.
        EXPECT_EQ(kodlar(f), (std::set<int>{1, 2, 3, 5}));
        EXPECT_FALSE(f.CheckIPTAL->isChecked());
        EXPECT_EQ(f.RadioFATTUR->ItemIndex(), 0);
        // The neutral choice differs by group: here it is index 2, since index 0 already means
        // issued.
        EXPECT_EQ(f.RadioFATLANDI->ItemIndex(), 2);
        EXPECT_EQ(f.RadioKPBDVZ->ItemIndex(), 0);
        EXPECT_TRUE(f.Baslik.EditUNVAN->text().isEmpty());
        EXPECT_EQ(f.Aralik.RxCalcKPB2->Value(), 0);
        // the record count is the database's
        f.ZtWinButtonKayitSayisi->click();
        // Five invoices were written and one is cancelled, which leaves 4.
        EXPECT_EQ(f.StatusPanel[1]->text(), QStringLiteral("4"));
        // Enter in a filter box filters
        QTest::keyClicks(f.Baslik.EditBLFTKODU1, QStringLiteral("5"));
        QTest::keyClick(f.Baslik.EditBLFTKODU1, Qt::Key_Return);
        EXPECT_EQ(kodlar(f), (std::set<int>{5}));
    });
}

// F5 fills the account code (and so the upper bound) and filters; the
// search button beside the upper bound fills that bound alone.
TEST_F(FaturaListesi, TheTwoAccountSearchesFillTheBoundsOfTheRange) {
    // The codes sort as ALICI, SATAN, ZEYTIN. With one invoice on each, the range from the first
    // to the second must take in two and leave out the third.
    cari("SATAN", "Satan Ltd");
    cari("ZEYTIN", "Zeytin AŞ");
    fatura(1);
    fatura(2, {{"CARIKODU", "SATAN"}});
    fatura(3, {{"CARIKODU", "ZEYTIN"}});
    // the account search as the program registers it
    liste::secimler().CariAra = [](const QString&) {
        // The search leaves its choice in two globals, and the hook hands them to the list as one
        // value.
        carif::CariAra();
        return liste::Secim{SecilenCariBlKodu, SecilenCariKodu};
    };
    // The hook is shared by the whole program. A destructor clears it, so that it is also gone
    // when an ASSERT leaves the test early.
    struct Birak {
        ~Birak() { liste::secimler().CariAra = nullptr; }
    } birak;
    listede("FaturaDkm1", [&](TF_FaturalarF& f) {
        ASSERT_TRUE(f.Baslik.SpeedButtonCARI2->isEnabled());
        cariSec(f, QStringLiteral("ALICI"));
        EXPECT_EQ(f.Baslik.EditCARIKODU->text(), QStringLiteral("ALICI"));
        // One search sets both bounds and filters, so only the invoice of ALICI is left.
        EXPECT_EQ(f.Baslik.EditCARIKODU2->text(), QStringLiteral("ALICI"));
        EXPECT_EQ(kodlar(f), (std::set<int>{1}));
        // The answer of the search is prepared before the button is clicked, because the search
        // runs within the click.
        cariSecilince(QStringLiteral("SATAN"));
        QTest::mouseClick(f.Baslik.SpeedButtonCARI2, Qt::LeftButton);
        QApplication::setActiveWindow(&f);
        // The lower bound must not move: this button widens the range, and overwriting both would
        // reduce it to SATAN alone.
        EXPECT_EQ(f.Baslik.EditCARIKODU->text(), QStringLiteral("ALICI"));
        EXPECT_EQ(f.Baslik.EditCARIKODU2->text(), QStringLiteral("SATAN"));
        // This button doesn't filter by itself here; F2 applies the new range.
        QTest::keyClick(&f, Qt::Key_F2);
        EXPECT_EQ(kodlar(f), (std::set<int>{1, 2})) << mesajlar.join('|').toStdString();
    });
}

// Checks the totals table under the list. An invoice posted in currency counts in the row of its
// currency with TOPLAM_DOVIZ, and its local amount must stay out of the TL row.
TEST_F(FaturaListesi, TotalsPerMoneyAndSideWithCurrencyPostedInvoicesInTheirOwnRow) {
    ayar("DVZKUL", "1");
    // Two amounts of 10.005 show the order of the steps: rounded first they give 20.02, summed
    // first they would give 20.01.
    fatura(1, {{"TOPLAM_GENEL", 10.005}, {"TPL_CR_ISK", 1.0}});
    fatura(2, {{"TOPLAM_GENEL", 10.005}, {"TPL_CR_ISK", 2.0}});
    fatura(3, {{"ALIS_SATIS", "1"}, {"FATDURUM", 4}, {"TOPLAM_GENEL", 50.0}});
    // posted in currency: only in the USD row
    fatura(4, {{"DVZKUL", "1"}, {"DVZ_HSISLE_CR", "1"}, {"DVZBRM", "USD"}, {"TOPLAM_GENEL", 3000.0},
               {"TOPLAM_DOVIZ", 100.0}});
    // Were the local amounts of invoices 4 and 5 added, the TL row would grow by 3000 and 900, so
    // a mix-up can't go unseen.
    fatura(5, {{"DVZKUL", "1"}, {"DVZ_HSISLE_CR", "1"}, {"DVZBRM", "USD"}, {"ALIS_SATIS", "1"}, {"FATDURUM", 4},
               {"TOPLAM_GENEL", 900.0}, {"TOPLAM_DOVIZ", 30.0}});
    listede("FaturaDkm1", [&](TF_FaturalarF& f) {
        EXPECT_FALSE(f.PageControl2->isVisible()) << "no totals before a filter";
        QTest::keyClick(&f, Qt::Key_F3);
        EXPECT_TRUE(f.PageControl2->isVisible());
        // One row for TL and one for USD.
        EXPECT_EQ(f.Alt_T.recordCount(), 2);
        // each row rounded before it is summed: 10.01 + 10.01
        EXPECT_EQ(alt(f, QStringLiteral("TL"), "TPL_SATIS_STR"), QStringLiteral("20,02"));
        EXPECT_EQ(alt(f, QStringLiteral("TL"), "TPL_ALIS_STR"), QStringLiteral("50,00"));
        // Sales less purchases, 20.02 − 50.00, so more purchases give a negative difference.
        EXPECT_EQ(alt(f, QStringLiteral("TL"), "FARK_STR"), QStringLiteral("-29,98"));
        EXPECT_EQ(alt(f, QStringLiteral("TL"), "CR_ISK_STR"), QString()) << "discounts only for one side";
        EXPECT_EQ(alt(f, QStringLiteral("USD"), "TPL_SATIS_STR"), QStringLiteral("100,00"));
        EXPECT_EQ(alt(f, QStringLiteral("USD"), "TPL_ALIS_STR"), QStringLiteral("30,00"));
        f.RadioFATTUR->SetItemIndex(1);
        QTest::keyClick(&f, Qt::Key_F2);
        // The side that was filtered out shows zero, not a blank cell.
        EXPECT_EQ(alt(f, QStringLiteral("TL"), "TPL_ALIS_STR"), QStringLiteral("0,00"));
        // With one side chosen the discounts have a clear meaning and appear: 1.00 + 2.00.
        EXPECT_EQ(alt(f, QStringLiteral("TL"), "CR_ISK_STR"), QStringLiteral("3,00"));
        // KPB movements only: the currency-posted ones go
        f.RadioFATTUR->SetItemIndex(0);
        f.RadioKPBDVZ->SetItemIndex(1);
        QTest::keyClick(&f, Qt::Key_F2);
        EXPECT_EQ(kodlar(f), (std::set<int>{}));
        EXPECT_EQ(f.Alt_T.recordCount(), 0) << "DVZ_HSISLE_CR is empty on the local ones: no '0' either";
    });
}

// Two summaries under one filter. VAT is set off by rate between sales and purchases; withholding
// is summed from the invoice header. The data holds the cases where this goes wrong easily: a rate
// on one side only, an invoice with several lines and a cancelled invoice.
TEST_F(FaturaListesi, VatTotalsPerRateAndWithholdingOncePerInvoice) {
    fatura(1);
    kdv(1, 1, 18, 200, 36);
    fatura(2, {{"ALIS_SATIS", "1"}, {"FATDURUM", 4}});
    kdv(2, 2, 18, 100, 18);
    // Rate 8 has no sales row, so the summary has to start from both sides or this rate would be
    // lost.
    kdv(3, 2, 8, 50, 4);  // a rate only on purchases
    // three lines, one withholding of 50 on the invoice
    fatura(3, {{"TEVKIFAT_ORANI_1", 5}, {"TEVKIFAT_ORANI_2", 10}, {"TEVKIFAT_TUTARI_KPB", 50.0}});
    // If the withholding were summed over joined lines, these three would turn 50 into 150.
    for (int i = 0; i < 3; ++i)
        calistir(QStringLiteral("INSERT INTO FATURAHR (BLFHKODU, BLFTKODU, MIKTARI) VALUES (?, 3, 1)"), {10 + i});
    fatura(4, {{"TEVKIFAT_ORANI_1", 7}, {"TEVKIFAT_ORANI_2", 10}, {"TEVKIFAT_TUTARI_KPB", 20.0}});
    // Same rate as invoice 3 but cancelled; if it were counted, the 5/10 row would read 55.
    fatura(5, {{"TEVKIFAT_ORANI_1", 5}, {"TEVKIFAT_ORANI_2", 10}, {"TEVKIFAT_TUTARI_KPB", 5.0}, {"IPTAL", "1"}});
    listede("FaturaDkm1", [&](TF_FaturalarF& f) {
        QTest::keyClick(&f, Qt::Key_F3);
        ASSERT_EQ(f.KDV_T.recordCount(), 2);
        f.KDV_T.first();
        // Reads the current record, so its values change with the next() further down.
        const auto d = [&](const char* a) { return f.KDV_T.fieldByName(QLatin1String(a)).asFloat(); };
        EXPECT_EQ(d("ORAN"), 8);
        EXPECT_EQ(d("HESKDV"), 0);
        EXPECT_EQ(d("INDKDV"), 4);
        // The difference is shown without a sign, 0 − 4 as 4, and FARKSTR says which way it goes:
        // "Devreden" when purchases have more VAT.
        EXPECT_EQ(d("FARK"), 4);
        EXPECT_EQ(f.KDV_T.fieldByName(QStringLiteral("FARKSTR")).asString(), QStringLiteral("Devreden"));
        f.KDV_T.next();
        EXPECT_EQ(d("ORAN"), 18);
        // 36 on sales less 18 on purchases leaves 18 to pay, hence the other text.
        EXPECT_EQ(d("HESKDV"), 36);
        EXPECT_EQ(d("INDKDV"), 18);
        // The purchase base of 100 is not added in; a sum of both would be 300.
        EXPECT_EQ(d("KDV_MATRAHI"), 200) << "the sales base";
        EXPECT_EQ(f.KDV_T.fieldByName(QStringLiteral("FARKSTR")).asString(), U("Ödenecek"));

        db::DataSet& t = D_Fatura->Tevkifat_Q;
        ASSERT_TRUE(t.active());
        // Keyed by the rate text, so the comparison doesn't depend on the order of the rows.
        std::map<QString, double> satirlar;
        for (t.first(); !t.eof(); t.next())
            satirlar[t.fieldByName(QStringLiteral("TEVKIFAT_ORANI")).asString()] =
                t.fieldByName(QStringLiteral("TEVKIFAT_TUTARI")).asFloat();
        EXPECT_EQ(satirlar, (std::map<QString, double>{{QStringLiteral("5/10"), 50}, {QStringLiteral("7/10"), 20}}));
        // Unticking the box rebuilds the summary without a new filter. The rates are then merged:
        // 50 + 20 = 70 in a single row for sales.
        f.CheckTEVKIFAT->setChecked(false);
        ASSERT_TRUE(t.active());
        EXPECT_EQ(t.recordCount(), 1);
        EXPECT_EQ(t.fieldByName(QStringLiteral("TEVKIFAT_TUTARI")).asFloat(), 70);
        // text() gives what the grid displays, here the name of the kind, while the field itself
        // stores a number.
        EXPECT_EQ(t.fieldByName(QStringLiteral("FATDURUM")).text(), U("Satış Faturası"));
    });
}

// The side is chosen but no filter key is pressed before Ctrl+O, and still invoice 1 must not
// receive a code.
TEST_F(FaturaListesi, ApprovalCodesGoToTheListedInvoicesOnly) {
    fatura(1);
    fatura(2, {{"ALIS_SATIS", "1"}, {"FATDURUM", 4}});
    listede("FaturaDkm1", [&](TF_FaturalarF& f) {
        f.RadioFATTUR->SetItemIndex(2);
        // Set beforehand, since the question comes up while the key is being handled.
        cevap = mrYes;
        QTest::keyClick(&f, Qt::Key_O, Qt::ControlModifier);
        EXPECT_TRUE(mesajlar.contains(U("Onay Kodu verme işlemi tamamlandı...")));
    });
    // Checked in the database: the sale was not listed and keeps a null code, the listed purchase
    // has one.
    EXPECT_TRUE(sql(QStringLiteral("SELECT ONAY_KODU FROM FATURA WHERE BLFTKODU = 1")).isNull());
    EXPECT_FALSE(sql(QStringLiteral("SELECT ONAY_KODU FROM FATURA WHERE BLFTKODU = 2")).toString().isEmpty());
}

// The same list opened from another menu item serves for choosing an old invoice. It hides the
// totals and the print actions, and F8 opens the current record in the invoice form on top of the
// list.
TEST_F(FaturaListesi, TheOldInvoicesModeHidesTotalsAndPrintsAndOpensTheChosenInvoice) {
    fatura(1);
    fatura(2, {{"ALIS_SATIS", "1"}, {"FATDURUM", 4}});
    bool acildi = false;
    listede("EskiFaturalar1", [&](TF_FaturalarF& f) {
        EXPECT_EQ(f.ZTFormHeader1->Title(), QStringLiteral("Eski Faturalar"));
        EXPECT_FALSE(f.Yaz->isVisible());
        EXPECT_FALSE(f.OzelRapor->isVisible());
        mesajlar.clear();
        QTest::keyClick(&f, Qt::Key_F8);
        EXPECT_TRUE(mesajlar.contains(U("Listelenmiş kayıt bulunamadı..."))) << "nothing listed yet";
        QTest::keyClick(&f, Qt::Key_F3);
        // Elsewhere a filter brings the totals up; in this mode they stay hidden even then.
        EXPECT_FALSE(f.PageControl2->isVisible());
        // F8 works on the current record, so the cursor is placed on the purchase first.
        ASSERT_TRUE(D_Fatura->Fatura_Ara_Ds.locate(QStringLiteral("BLFTKODU"), 2));
        EXPECT_EQ(D_Fatura->Fatura_Ara_Ds.fieldByName(QStringLiteral("ALIS_SATIS2")).asString(), U("Alış"));
        // Queued before F8, because the key press doesn't return until the invoice form above the
        // list has closed.
        sonra([&] {
            TK_FaturaF* k = form();
            ASSERT_TRUE(k);
            QApplication::setActiveWindow(k);
            acildi = true;
            EXPECT_EQ(k->DBEditFATURA_NO->text(), QStringLiteral("F-2"));
            // The globals for side and kind must follow the loaded invoice, whatever they held
            // before.
            EXPECT_TRUE(AlisTarafi);
            EXPECT_EQ(FatDurum, 4);
            // the list is the window below: "Eski Fatrl." goes back to it
            QTest::keyClick(k, Qt::Key_F, Qt::ControlModifier);
            EXPECT_FALSE(k->isVisible());
        });
        // Back in the list the form asks whether to filter again. No keeps the list as it is, and
        // it must still be open.
        cevaplar = {mrNo};
        mesajlar.clear();
        QTest::keyClick(&f, Qt::Key_F8);
        EXPECT_TRUE(mesajlar.contains(U("Yeniden filtreleme yapılsın mı?")));
        EXPECT_TRUE(f.isVisible());
    });
    EXPECT_TRUE(acildi);
}

// The opposite direction: the invoice form is the window below and the list opens above it. The
// steps are nested to match, the outer one running in the form and the inner one in the list, each
// queued before the call or key that opens its window.
TEST_F(FaturaListesi, EskiFatrlPicksAnotherInvoiceInTheListAndLoadsIt) {
    fatura(1);
    fatura(2, {{"FATURA_NO", "Y-2"}});
    bool secildi = false;
    sonra([&] {
        TK_FaturaF* k = form();
        ASSERT_TRUE(k);
        QApplication::setActiveWindow(k);
        EXPECT_EQ(k->DBEditFATURA_NO->text(), QStringLiteral("F-1"));
        sonra([&] {
            auto* l = testmodal::active<TF_FaturalarF>();
            ASSERT_TRUE(l);
            QApplication::setActiveWindow(l);
            EXPECT_EQ(l->ZTFormHeader1->Title(), QStringLiteral("Eski Faturalar"));
            // A small "y" must find Y-2, and with one record left F8 has no doubt about which to
            // take.
            QTest::keyClicks(l->Baslik.EditFATNO1, QStringLiteral("y"));
            QTest::keyClick(l->Baslik.EditFATNO1, Qt::Key_Return);
            ASSERT_EQ(D_Fatura->Fatura_Ara_Ds.recordCount(), 1);
            secildi = true;
            QTest::keyClick(l, Qt::Key_F8);
            EXPECT_FALSE(l->isVisible()) << "the list closes, the form loads";
        });
        QTest::keyClick(k, Qt::Key_F, Qt::ControlModifier);
        // Ctrl+F has returned, so the list is closed, and the same form now shows the other
        // invoice instead of a second form being opened.
        EXPECT_EQ(k->DBEditFATURA_NO->text(), QStringLiteral("Y-2"));
        EXPECT_TRUE(FaturaFormuAktif);
        // Closing the form lets the opening call at the end of the test return.
        k->close();
    });
    ASSERT_TRUE(CariBelgeAcicilari.Fatura(1));
    // Checked outside the steps, since they would leave no trace if they had never run.
    EXPECT_TRUE(secildi);
}

} // namespace
