// The invoice form's print menu: the report values of a stored invoice (VAT
// lines, amounts in words, the closed-invoice sentence), the refusal of an
// unsaved invoice, the first print saving "Faturası Kesildi" and the second
// asking first, both output roads (layouts, the report component's print,
// preview and mail), a text-mode design on the dot-matrix printer and F10.
#include "tests/documents/invoice/forms/FaturaFormFixture.h"

#include "documents/forms/BelgeYazdir.h"
#include "platform/print/Printers.h"
#include "platform/report/ReportOutput.h"
#include "reporting/engine/DizaynAnaU.h"
#include "reporting/engine/MailSorU.h"
#include "reporting/engine/ZrpDosya.h"
#include "shell/mainwindow/RaporSecim.h"
#include "tests/platform/report/PdfText.h"
#include "tests/reporting/engine/NesneYap.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMenu>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QToolButton>
#include <algorithm>

namespace {

using namespace faturaformfx;

// The tests store an invoice by SQL, load it into the form with yukle, trigger the print menu and
// then look at D_Genel->RxOzelDeger, where the report values land, or at the printed output.
class FaturaYazdir : public FaturaFormTest {
protected:
    void SetUp() override {
        FaturaFormTest::SetUp();
        if (HasFatalFailure()) return;
        // This gives the words and symbols for amounts in USD: "USD" for the whole part, "Cent"
        // for the sub-unit, with two digits.
        calistir(QStringLiteral("INSERT INTO DOVIZ (BLDVKODU, SIMGE, DOVIZ, ALIS, SATIS, ORAN, KCSIMGE) "
                                "VALUES (1, 'USD', 'Dolar', 30, 30.5, '2', 'Cent')"));
    }
    void TearDown() override {
        // Tests put lambdas here that refer to their own local variables, so the hooks must not
        // outlive the test.
        report::PreviewHook = nullptr;
        // TearDown also runs after a SetUp that failed, when the main window may not be there.
        if (AnaF && AnaF->ZtRapor1) {
            AnaF->ZtRapor1->OnGetDataSet = nullptr;
            AnaF->ZtRapor1->OnBeforeReportPrint = nullptr;
        }
        FaturaFormTest::TearDown();
    }
    // A stored sales invoice of the first account with VAT rows of 18 and 8 per cent.
    void fatura(int kod, const std::map<QString, QVariant>& diger) {
        // FATURA_KESILDI is stored as "1", so printing such an invoice asks first and the test
        // must have an mrYes waiting in cevaplar. The total agrees with the VAT rows below: 100 +
        // 18 + 1048.61 + 83.89 = 1250.50.
        satirYaz(QStringLiteral("FATURA"),
                 {"BLFTKODU", "BLCRKODU", "CARIKODU", "UNVANI", "FATURA_NO", "TARIHI", "ALIS_SATIS", "FATDURUM", "KDVDH",
                  "DVZKUL", "CRDVZKUL", "KPBDVZ_CR", "KPBDVZ_ST", "TOPLAM_GENEL", "TOPLAM_DOVIZ", "FATURA_KESILDI"},
                 {kod, ilkCari, QStringLiteral("ALICI"), U("Alıcı Ticaret"), QStringLiteral("Y-%1").arg(kod),
                  QDate(2026, 1, 20), "0", 0, "0", "0", "0", "1", "1", 1250.50, 0.0, "1"},
                 diger);
        // The row keys follow from the invoice's key, 7011 and 7012 for invoice 701, so several
        // invoices can be stored in one test. The rate 18 goes in before 8, which lets a test see
        // that the report orders by rate.
        int k = kod * 10;
        for (auto [oran, matrah, tutar] : {std::tuple{18.0, 100.0, 18.0}, std::tuple{8.0, 1048.61, 83.89}})
            calistir(QStringLiteral("INSERT INTO FATURA_KDV (BLKDVKODU, BLFTKODU, KDV_ORANI, KDV_MATRAHI, KDV_TUTARI) "
                                    "VALUES (?, ?, ?, ?, ?)"),
                     {++k, kod, oran, matrah, tutar});
    }
    static void yukle(TK_FaturaF& f, int kod) {
        // the money and currency masks, as the login puts them
        hassasiyet::Uygula(&hassasiyet::Kayitli);
        // FatDuzenle takes no argument: it finds the invoice through this global, which must be
        // set first, and FaturaYuklu tells whether it was loaded. The ASSERT leaves only this
        // function, so the calling test goes on after a failure.
        AcilacakFaturaKodu = kod;
        f.FatDuzenle();
        ASSERT_EQ(FaturaYuklu, 1);
    }
    static QString rx(const char* n) {
        db::DataSet& r = D_Genel->RxOzelDeger;
        // The "<boş>" text sets a closed or empty dataset apart from a field that is there but
        // holds an empty text.
        return r.active() && !r.isEmpty() ? r.fieldByName(QLatin1String(n)).asString() : QStringLiteral("<boş>");
    }
    static QAction* oge(TK_FaturaF& f, belgef::TBelgeYazdirma::Oge o) { return f.Yazdirma->Ogeler[o]; }
    // The shipped invoice design (or Tasarim) as the default one under the
    // program folder, and the invoice's tables as its data (the main window's
    // report datasets stand in).
    void dizaynHazirla(const QString& Tasarim = QStringLiteral(LUMORA_DEFDIZAYN "/fatura.zrp")) {
        // QFile::copy neither creates folders nor overwrites a file, so the folder is made first
        // and this helper can succeed only once per program folder.
        QDir().mkpath(TZtGenelCmp::ProgramDizini() + QStringLiteral("DefDizayn"));
        ASSERT_TRUE(QFile::copy(Tasarim, TZtGenelCmp::ProgramDizini() + QStringLiteral("DefDizayn/fatura.zrp")));
        // A dataset name outside these three leaves d as the component passed it. The names are
        // those used in the designs, so the invoice lines are FATURAHAREKET here although their
        // table is FATURAHR.
        AnaF->ZtRapor1->OnGetDataSet = [](rapor::TZtRapor&, const QString& n, db::DataSet*& d) {
            if (n == QLatin1String("FATURA")) d = &D_Fatura->Fatura_Ds;
            if (n == QLatin1String("FATURAHAREKET")) d = &D_Fatura->FaturaHr_T;
            if (n == QLatin1String("FATURAOZEL")) d = &D_Genel->RxOzelDeger;
        };
    }
};

// The report values of one stored invoice by the settings and its header.
TEST_F(FaturaYazdir, TheReportValuesOfAStoredInvoice) {
    // An empty yaziIle marks the case without a sub-unit, where the expected words are worked out
    // in the loop. In kapali, "<41>" stands for the currency amount as the form displays it,
    // filled in once the invoice is loaded.
    struct Durum {
        const char* ad;
        std::map<QString, QVariant> baslik;
        const char* prbrHassas;
        QString yaziIle, tevkifatsiz, kapali;
    };
    // The words for 1250.50: 1250 TL and 50 Kr. The withholding case adds its 100 back, giving
    // 1350.50 and so "BinÜçyüzelli".
    const QString bin = U("Binİkiyüzelli . TL Elli . Kr ");
    // The closed cases turn on KPBDVZ_CR: "1" takes KAPFAT_TUT_K in TL, "0" takes KAPFAT_TUT_D
    // with the DVZBRM unit, and NULL leaves the sentence empty even though KAP_FATURA is set.
    const Durum durumlar[] = {
        {"two sub-unit digits", {}, "2", bin, bin, {}},
        {"money precision 0: no sub-unit", {}, "0", {}, {}, {}},
        {"withholding: the total without it in words", {{"TEVKIFAT_TUTARI_KPB", 100.0}}, "2", bin,
         U("BinÜçyüzelli . TL Elli . Kr "), {}},
        {"closed in local money",
         {{"KAP_FATURA", "1"}, {"KPBDVZ_CR", "1"}, {"KAPFAT_TUT_K", 1250.5}, {"KAP_FATTUR", "Nakit"}}, "2", bin, bin,
         QStringLiteral("1.250,50 TL Nakit")},
        {"closed in the account's currency",
         {{"KAP_FATURA", "1"}, {"KPBDVZ_CR", "0"}, {"KAPFAT_TUT_D", 41.0}, {"DVZBRM", "USD"}, {"KAP_FATTUR", "Nakit"}},
         "2", bin, bin, QStringLiteral("<41> USD Nakit")},
        {"closed without the account's money kind", {{"KAP_FATURA", "1"}, {"KPBDVZ_CR", QVariant()}}, "2", bin, bin, {}},
    };
    int kod = 700;
    for (const Durum& d : durumlar) {
        SCOPED_TRACE(d.ad);
        ayar("PRBRHASSAS", QString::fromLatin1(d.prbrHassas));
        ayar("PR_ORAN", QStringLiteral("1/100"));
        // Earlier invoices stay in the table while the loop runs, so each case gets a key of its
        // own, from 701 to 706.
        fatura(++kod, d.baslik);
        formda("YurtiSat1", [&](TK_FaturaF& f) {
            yukle(f, kod);
            cevaplar = {mrYes};  // printed before: go on
            QTest::keyClick(&f, Qt::Key_F4, Qt::ControlModifier);
            EXPECT_EQ(rx("KDV_ORAN"), QStringLiteral("KDV %8\r\nKDV %18"));
            // One line break for two rates: the rows are separated by it and none follows the
            // last.
            EXPECT_EQ(rx("KDV_MATRAHI").count(QStringLiteral("\r\n")), 1);
            EXPECT_DOUBLE_EQ(D_Genel->RxOzelDeger.fieldByName(QStringLiteral("KDV_MATRAHI_8")).asFloat(), 1048.61);
            EXPECT_DOUBLE_EQ(D_Genel->RxOzelDeger.fieldByName(QStringLiteral("KDV_TUTARI_18")).asFloat(), 18.0);
            // The field for 20 per cent exists in the dataset but stays NULL, since the invoice
            // has no VAT row of that rate.
            EXPECT_TRUE(D_Genel->RxOzelDeger.fieldByName(QStringLiteral("KDV_TUTARI_20")).isNull());
            if (d.yaziIle.isEmpty()) {
                // Without a sub-unit 1250.50 is rounded up to 1251 before it is put into words;
                // the next check makes sure that "Kr" is gone as well.
                EXPECT_EQ(rx("YAZIILE"), ZtGenel1->SayiyiYaziyaCevir(1251, 0, QStringLiteral("TL"), QStringLiteral("Kr")));
                EXPECT_FALSE(rx("YAZIILE").contains(QStringLiteral("Kr")));
            } else {
                EXPECT_EQ(rx("YAZIILE"), d.yaziIle);
                EXPECT_EQ(rx("YAZIILE_TEVFIKATSIZ"), d.tevkifatsiz);
            }
            // the amount as the form shows it
            QString kapali = d.kapali;
            // The display text depends on the masks that yukle applied. Were they missing, it
            // would be a bare 41 on both sides and the comparison would still pass, which is why
            // the check after it looks for "41 ".
            kapali.replace(QStringLiteral("<41>"), h().fieldByName(QStringLiteral("KAPFAT_TUT_D")).displayText());
            EXPECT_EQ(rx("KAPALI_FATURA"), kapali);
            EXPECT_FALSE(rx("KAPALI_FATURA").startsWith(QStringLiteral("41 "))) << "not the bare number";
            // Once the invoice is loaded and printed, the account dataset must stand on the
            // invoice's own account.
            EXPECT_EQ(D_Cari->Cari_Ds.fieldByName(QStringLiteral("BLCRKODU")).asFloat(), ilkCari);
        });
    }
}

// With currencies in use the currency total is written in words with that
// currency's symbols and sub-unit digits.
TEST_F(FaturaYazdir, TheCurrencyTotalInWordsTakesTheCurrencysSymbols) {
    // Currencies have to be on in the settings as well as in the invoice's own DVZKUL column.
    ayar("DVZKUL", QStringLiteral("1"));
    fatura(800, {{"DVZKUL", "1"}, {"DVZBRM", "USD"}, {"TOPLAM_DOVIZ", 41.5}, {"TEVKIFAT_TUTARI_DVZ", 2.0}});
    formda("YurtiSat1", [&](TK_FaturaF& f) {
        yukle(f, 800);
        cevaplar = {mrYes};
        QTest::keyClick(&f, Qt::Key_F4, Qt::ControlModifier);
        // 41.5 gives 41 USD and 50 Cent; with the withheld 2 added back it is 43.5, hence "Kırküç"
        // in the next check.
        EXPECT_EQ(rx("YAZIILE_DVZ"), U("Kırkbir . USD Elli . Cent "));
        EXPECT_EQ(rx("YAZIILE_TEVFIKATSIZDVZ"), U("Kırküç . USD Elli . Cent "));
    });
}

// An unsaved invoice is refused; the first print saves "Faturası Kesildi";
// the second asks first and No prints nothing. The layout road uses the
// user's choice file; the mail item is the advanced road's only.
TEST_F(FaturaYazdir, TheFirstPrintMarksTheInvoicePrintedAndTheSecondAsksFirst) {
    // With "0" the print items take the layout road, and the mail item is hidden.
    ayar("GELISMISRAPOR", QStringLiteral("0"));
    formda("YurtiSat1", [&](TK_FaturaF& f) {
        EXPECT_FALSE(f.YazdirDugmesi->isEnabled()) << "no invoice shown";
        EXPECT_FALSE(oge(f, belgef::TBelgeYazdirma::EPosta)->isVisible());
        cariSec(f, QStringLiteral("ALICI"));
        ASSERT_EQ(h().state(), db::DataSetState::Insert);
        EXPECT_TRUE(f.YazdirDugmesi->isEnabled());
        mesajlar.clear();
        // The refusal must come before anything is prepared: just the one message is shown and the
        // report values stay empty.
        QTest::keyClick(&f, Qt::Key_F4);
        EXPECT_EQ(mesajlar, QStringList{U("Öncelikle fatura kaydını tamamlayınız..")});
        EXPECT_EQ(rx("KDV_ORAN"), QStringLiteral("<boş>"));
        QTest::keyClicks(f.DBEditFATURA_NO, QStringLiteral("B-1"));
        // Alt+F2 saves the invoice. The state is asserted because everything that follows needs a
        // stored invoice.
        QTest::keyClick(&f, Qt::Key_F2, Qt::AltModifier);
        ASSERT_EQ(h().state(), db::DataSetState::Browse) << mesajlar.join('|').toStdString();
        // Saving alone must not mark the invoice as printed; the mark comes with the first print
        // below.
        EXPECT_FALSE(f.DBCheckFATURA_KESILDI->isChecked());
        mesajlar.clear();
        QTest::keyClick(&f, Qt::Key_F4);
        // Browse here means the mark was posted and not left as an open edit on the form.
        EXPECT_EQ(h().state(), db::DataSetState::Browse) << mesajlar.join('|').toStdString();
        EXPECT_EQ(m(h(), "FATURA_KESILDI"), QStringLiteral("1"));
        EXPECT_TRUE(f.DBCheckFATURA_KESILDI->isChecked());
        EXPECT_TRUE(QFileInfo::exists(ozelrapor::OzrDosyasi(QStringLiteral("K_FaturaF"))));
        // again: asked first with No as the default, No prints nothing
        D_Genel->RxOzelDeger.emptyDataSet();
        mesajlar.clear();
        cevaplar = {mrNo};
        QTest::keyClick(&f, Qt::Key_F4, Qt::ControlModifier);
        // An ASSERT, because the next line reads the first message and would go out of range on an
        // empty list.
        ASSERT_EQ(mesajlar.size(), 1);
        EXPECT_EQ(mesajlar[0], U("Bu fatura daha önce yazdırılmış...\r\nDevam etmek istiyor musunuz?"));
        // The dataset was emptied before the key press, so finding it still empty shows that No
        // stopped the run before the values were built.
        EXPECT_EQ(rx("KDV_ORAN"), QStringLiteral("<boş>"));
    });
    EXPECT_EQ(sql(QStringLiteral("SELECT FATURA_KESILDI FROM FATURA WHERE FATURA_NO='B-1'")).toString(),
              QStringLiteral("1"));
}

// The advanced road: preview, print and mail run the default design of the
// report list, the design named in RpDosya only while they run.
TEST_F(FaturaYazdir, TheReportComponentPrintsPreviewsAndMailsTheDefaultDesign) {
    ayar("GELISMISRAPOR", QStringLiteral("1"));
    fatura(900, {});
    const double silgi = stok(QStringLiteral("SILGI"), QStringLiteral("Silgi"));
    // The eraser is the last line on purpose: the card left open after the report has run must be
    // that of the last line printed.
    for (auto [k, st, kod, ad] : {std::tuple{9001, ilkStok, "KALEM", "Kalem"}, std::tuple{9002, silgi, "SILGI", "Silgi"}})
        satirYaz(QStringLiteral("FATURAHR"), {"BLFHKODU", "BLFTKODU", "BLSTKODU", "STOKKODU", "CINSI", "MIKTARI", "KPB_FIYAT"},
                 {k, 900, st, QString::fromLatin1(kod), QString::fromLatin1(ad), 1.0, 10.0}, {});
    // the user asked for the stock card of each printed line
    AnaF->FSAyar.SetStoredValue(QStringLiteral("FT_STOK"), true);
    dizaynHazirla();
    const QString tasarim = QDir(TZtGenelCmp::ProgramDizini()).filePath(QStringLiteral("DefDizayn/fatura.zrp"));
    QTemporaryDir cikti;
    platform::printers::InstallStandIns({{QStringLiteral("Lazer"), cikti.path()}});
    platform::printers::SetCurrentIndex(0);
    QStringList calisirken;  // RpDosya seen by each run
    QString onizlenen;
    formda("YurtiSat1", [&](TK_FaturaF& f) {
        yukle(f, 900);
        EXPECT_TRUE(oge(f, belgef::TBelgeYazdirma::EPosta)->isVisible());
        EXPECT_TRUE(f.RpDosya.isEmpty());
        double stokKarti = -1;
        // The hook runs in place of the preview window. It notes RpDosya while the run is still
        // going, then saves the pages as a PDF and reads the text back, so the checks see what was
        // really drawn.
        report::PreviewHook = [&](const report::PageStore& s, const QString&, const QList<report::PreviewAction>&) {
            calisirken << f.RpDosya;
            db::DataSet& q = D_Stok->StokAktif_Q;
            if (q.active() && !q.isEmpty()) stokKarti = q.fieldByName(QStringLiteral("BLSTKODU")).asFloat();
            const QString pdf = cikti.filePath(QStringLiteral("onizleme.pdf"));
            report::SavePdf(s, pdf);
            onizlenen = pdftest::pages(pdf).join(QLatin1Char('\n'));
        };
        AnaF->ZtRapor1->OnBeforeReportPrint = [&](rapor::TZtRapor&, report::PageReport*, report::CompositeReport*) {
            calisirken << f.RpDosya;
        };
        // Closed beforehand, so a card found open in the hook was opened by this run and not left
        // over from loading.
        D_Stok->StokAktif_Q.close();
        // The invoice is stored as printed, so each of the three runs asks again and needs its own
        // answer.
        cevaplar = {mrYes};
        QTest::keyClick(&f, Qt::Key_F4);
        EXPECT_TRUE(onizlenen.contains(QStringLiteral("Y-900"))) << onizlenen.toStdString() << mesajlar.join('|').toStdString();
        EXPECT_TRUE(onizlenen.contains(QStringLiteral("Silgi")));
        EXPECT_EQ(stokKarti, silgi) << "each line's stock card open as the report passes it";
        EXPECT_TRUE(f.RpDosya.isEmpty());
        cevaplar = {mrYes};
        QTest::keyClick(&f, Qt::Key_F4, Qt::ControlModifier);
        // Exactly one job after both runs: the preview before it sent nothing to the printer.
        EXPECT_EQ(platform::printers::StandInJobs().size(), 1) << mesajlar.join('|').toStdString();
        // the mail asks for the address, none given before
        QString adres = QStringLiteral("<açılmadı>");
        // This is set up before the menu item is triggered, because the mail dialog is modal and
        // trigger() comes back only after it closes. If the dialog never opens, adres keeps its
        // marker text and the check below fails; reject() gives up the mail.
        testmodal::whenOpen<rapor::TMailSorF>([&](rapor::TMailSorF* m) {
            if (!m) return;
            adres = m->EditEmail->text();
            calisirken << f.RpDosya;
            m->reject();
        });
        cevaplar = {mrYes};
        oge(f, belgef::TBelgeYazdirma::EPosta)->trigger();
        EXPECT_EQ(adres, QString());
        EXPECT_TRUE(f.RpDosya.isEmpty());
    });
    platform::printers::RemoveStandIns();
    // The preview hook, the before-print handler and the mail dialog each add to the list, and the
    // handler may run more than once, so only a lower bound is checked.
    ASSERT_GE(calisirken.size(), 3);
    for (const QString& c : calisirken) EXPECT_EQ(c, tasarim);
}

// The shipped design adds up on paper: each line's quantity times its price
// is its amount, the discount stands between the total and the subtotal, and
// VAT is printed per rate.
TEST_F(FaturaYazdir, ThePrintedInvoiceShowsTheDiscountAndTheVatOfEachRate) {
    ayar("GELISMISRAPOR", QStringLiteral("1"));
    // The totals follow from each other: 255 less the discount of 15.5 is 239.5, and with 37.9 VAT
    // 277.4. FATURA_KESILDI is "0", so this print asks nothing and needs no answer.
    satirYaz(QStringLiteral("FATURA"),
             {"BLFTKODU", "BLCRKODU", "CARIKODU", "UNVANI", "FATURA_NO", "TARIHI", "ALIS_SATIS", "FATDURUM", "KDVDH",
              "DVZKUL", "KPBDVZ_CR", "KPBDVZ_ST", "STOK_ISK_KUL", "TOPLAM", "TOPLAM_ISK_ST", "TOPLAM_ISKONTO",
              "TOPLAM_ARA", "TOPLAM_KDV", "TOPLAM_GENEL", "FATURA_KESILDI"},
             {950, ilkCari, QStringLiteral("ALICI"), U("Alıcı Ticaret"), QStringLiteral("Y-950"), QDate(2026, 1, 20), "0",
              0, "0", "0", "1", "1", "1", 255.0, 15.5, 15.5, 239.5, 37.9, 277.4, "0"},
             {});
    const double silgi = stok(QStringLiteral("SILGI"), QStringLiteral("Silgi"), {{"KDV", 10.0}});
    struct Satir {
        int kod;
        double stok;
        const char *stokKodu, *ad;
        double miktar, fiyat, ara, isk, net, kdvOran, kdv;
    };
    // First line: 10 x 15.5 = 155, less 10 per cent (15.5) is 139.5, and 20 per cent VAT on that
    // is 27.9. Second line: 2 x 50 = 100 without discount, with 10 per cent VAT of 10. Added up
    // they give the header's totals, so a change here must be carried over to it.
    for (const Satir& r : {Satir{9501, ilkStok, "KALEM", "Kalem", 10, 15.5, 155, 15.5, 139.5, 20, 27.9},
                           Satir{9502, silgi, "SILGI", "Silgi", 2, 50, 100, 0, 100, 10, 10}})
        satirYaz(QStringLiteral("FATURAHR"),
                 {"BLFHKODU", "BLFTKODU", "BLSTKODU", "STOKKODU", "CINSI", "BIRIMI", "MIKTARI", "KPB_FIYAT",
                  "KPB_ARATUTAR", "STOK_ISK_ORAN", "STOK_ISK_TUTAR", "KPB_TOPTUTAR", "KDV_ORANI", "KDV_TUTAR"},
                 {r.kod, 950, r.stok, QString::fromLatin1(r.stokKodu), QString::fromLatin1(r.ad), QStringLiteral("Adet"),
                  r.miktar, r.fiyat, r.ara, r.isk > 0 ? 10.0 : 0.0, r.isk, r.net, r.kdvOran, r.kdv},
                 {});
    int k = 9510;
    for (auto [oran, matrah, tutar] : {std::tuple{10.0, 100.0, 10.0}, std::tuple{20.0, 139.5, 27.9}})
        calistir(QStringLiteral("INSERT INTO FATURA_KDV (BLKDVKODU, BLFTKODU, KDV_ORANI, KDV_MATRAHI, KDV_TUTARI) "
                                "VALUES (?, ?, ?, ?, ?)"),
                 {++k, 950, oran, matrah, tutar});
    dizaynHazirla();
    QString onizlenen;
    formda("YurtiSat1", [&](TK_FaturaF& f) {
        yukle(f, 950);
        report::PreviewHook = [&](const report::PageStore& s, const QString&, const QList<report::PreviewAction>&) {
            const QString pdf = dir.filePath(QStringLiteral("fatura-950.pdf"));
            report::SavePdf(s, pdf);
            onizlenen = pdftest::pages(pdf).join(QLatin1Char('\n'));
        };
        QTest::keyClick(&f, Qt::Key_F4);
    });
    // An ASSERT, since the check that "139,50" is missing would pass on an empty text if the
    // preview had never run.
    ASSERT_FALSE(onizlenen.isEmpty()) << mesajlar.join('|').toStdString();
    const QStringList satirlar = onizlenen.split(QLatin1Char('\n'));
    // True if one printed line holds all the given parts, in whatever order. Looking through the
    // whole page would also accept a price and an amount from different lines.
    const auto satirda = [&](const QStringList& parcalar) {
        for (const QString& s : satirlar)
            if (std::all_of(parcalar.begin(), parcalar.end(), [&](const QString& p) { return s.contains(p); })) return true;
        return false;
    };
    EXPECT_TRUE(satirda({QStringLiteral("Kalem"), QStringLiteral("15,50"), QStringLiteral("155,00")})) << onizlenen.toStdString();
    EXPECT_TRUE(satirda({QStringLiteral("Silgi"), QStringLiteral("50,00"), QStringLiteral("100,00")}));
    // 139,50 is the first line's amount after discount and also the VAT base at 20 per cent, so a
    // design that prints either of them fails here.
    EXPECT_FALSE(onizlenen.contains(QStringLiteral("139,50"))) << "no amount after discount beside the price";
    EXPECT_TRUE(satirda({QStringLiteral("Toplam"), QStringLiteral("255,00")}));
    EXPECT_TRUE(satirda({U("İskonto"), QStringLiteral("15,50")}));
    EXPECT_TRUE(satirda({QStringLiteral("Ara Toplam"), QStringLiteral("239,50")}));
    EXPECT_TRUE(satirda({QStringLiteral("KDV %10"), QStringLiteral("10,00")}));
    EXPECT_TRUE(satirda({QStringLiteral("KDV %20"), QStringLiteral("27,90")}));
    EXPECT_TRUE(satirda({QStringLiteral("Genel Toplam"), QStringLiteral("277,40")}));
}

// A text-mode design as the invoice's default: the print item sends the
// character page raw to the dot-matrix printer with the invoice's header,
// its lines and their total in plain letters; the preview shows it in a
// fixed font; the mail item refuses it.
TEST_F(FaturaYazdir, ATextModeDesignPrintsRawOnTheDotMatrixPrinterFromThePrintMenu) {
    ayar("GELISMISRAPOR", QStringLiteral("1"));
    fatura(960, {});
    const double silgi = stok(QStringLiteral("SILGI"), QStringLiteral("Silgi"));
    // The amounts 30 and 12.5 are there for the summary band, whose total must come out as 42,50.
    for (auto [k, st, kod, ad, tutar] : {std::tuple{9601, ilkStok, "KALEM", "Kalem", 30.0},
                                         std::tuple{9602, silgi, "SILGI", "Silgi", 12.5}})
        satirYaz(QStringLiteral("FATURAHR"), {"BLFHKODU", "BLFTKODU", "BLSTKODU", "STOKKODU", "CINSI", "MIKTARI", "KPB_TOPTUTAR"},
                 {k, 960, st, QString::fromLatin1(kod), QString::fromLatin1(ad), 1.0, tutar}, {});
    using raportest::obj;
    rapor::Nesneler d;
    // The DATASET names in the hints must be among those the handler in dizaynHazirla answers to.
    // The report itself is tied to the invoice lines, while the header labels read from FATURA.
    auto zr = obj("TZReport", QStringLiteral("ZReport1"),
                  {{"Hint", "DATASET=FATURAHAREKET"}, {"Width", "80"}, {"Height", "20"}});
    auto ust = obj("TZRBand", QStringLiteral("Baslik"), {{"BandType", "zbtPageHeader"}, {"Height", "2"}});
    ust->Add(obj("TZRLabel", QStringLiteral("No"), {{"Hint", "DATASET=FATURA\nDATAFIELD=FATURA_NO"}, {"Width", "20"}}));
    ust->Add(obj("TZRLabel", QStringLiteral("Unvan"),
                 {{"Hint", "DATASET=FATURA\nDATAFIELD=UNVANI"}, {"Left", "30"}, {"Width", "30"}}));
    // The band is handed over to the report here, so its labels have to be added before this and
    // ust must not be used after it.
    zr->Add(std::move(ust));
    auto satir = obj("TZRBand", QStringLiteral("Detay"), {{"BandType", "zbtDetail"}, {"Height", "1"}});
    satir->Add(obj("TZRLabel", QStringLiteral("Cins"), {{"Hint", "DATASET=FATURAHAREKET\nDATAFIELD=CINSI"}, {"Width", "20"}}));
    zr->Add(std::move(satir));
    auto alt = obj("TZRBand", QStringLiteral("Toplam"), {{"BandType", "zbtSummary"}, {"Height", "1"}});
    // A total label, not a plain one: it adds up its field over the lines and does not show the
    // value of one row.
    alt->Add(obj("TZRTotalLabel", QStringLiteral("Top"),
                 {{"Hint", "DATASET=FATURAHAREKET\nDATAFIELD=KPB_TOPTUTAR"}, {"Left", "30"}, {"Width", "12"},
                  {"Alignment", "taRightJustify"}}));
    zr->Add(std::move(alt));
    d.push_back(std::move(zr));
    const QString metin = dir.filePath(QStringLiteral("metin.zrp"));
    rapor::ZrpKaydet(d, metin);
    // The design must be saved before this call, which copies it into place as the default invoice
    // design.
    dizaynHazirla(metin);
    QTemporaryDir cikti;
    platform::printers::InstallStandIns({{QStringLiteral("Nokta"), cikti.path(), true}});
    platform::printers::SetCurrentIndex(0);
    QByteArray basilan;
    // The hook is given only the path of the job file, so it reads the bytes during the call and
    // keeps them for the checks at the end.
    platform::printers::RawJob = [&](const QString& Dosya, const QString&, const QString&) {
        QFile in(Dosya);
        if (in.open(QIODevice::ReadOnly)) basilan = in.readAll();
        return 0;
    };
    QStringList raporMesajlari;
    // The report component's own messages are collected apart from mesajlar, so the print
    // questions do not mix with them.
    rapor::TZtRapor::MesajGoster = [&](const QString& m, const QString&) { raporMesajlari << m; };
    // Declared after basilan and raporMesajlari, so it is destroyed before them and clears the
    // hooks while what they refer to still exists, also when an ASSERT ends the test early.
    const auto geri = qScopeGuard([] {
        platform::printers::RawJob = nullptr;
        platform::printers::RemoveStandIns();
        rapor::TZtRapor::MesajGoster = nullptr;
    });
    QStringList onizlenen;
    QStringList yazitipleri;
    formda("YurtiSat1", [&](TK_FaturaF& f) {
        yukle(f, 960);
        cevaplar = {mrYes};  // printed before: go on
        oge(f, belgef::TBelgeYazdirma::Yazdir)->trigger();
        EXPECT_TRUE(raporMesajlari.isEmpty()) << raporMesajlari.join('|').toStdString();
        report::PreviewHook = [&](const report::PageStore& p, const QString&, const QList<report::PreviewAction>&) {
            for (int i = 0; i < p.count(); ++i)
                for (const report::DrawOp& o : p.page(i).ops)
                    if (o.kind == report::DrawOp::Text) onizlenen << o.text, yazitipleri << o.font;
        };
        cevaplar = {mrYes};
        oge(f, belgef::TBelgeYazdirma::Onizle)->trigger();
        cevaplar = {mrYes};
        oge(f, belgef::TBelgeYazdirma::EPosta)->trigger();
        EXPECT_TRUE(f.RpDosya.isEmpty());
    });
    // ESC @ is the ESC/P command that resets the printer, so the job starts from a known state;
    // the form feed at the end throws the page out.
    EXPECT_TRUE(basilan.startsWith("\x1b@")) << basilan.left(12).toHex().toStdString() << mesajlar.join('|').toStdString();
    EXPECT_TRUE(basilan.endsWith("\f"));
    // "Alıcı" is expected as "Alici", without Turkish letters, and 42,50 is the summary of 30 and
    // 12.5.
    for (const char* p : {"Y-960", "Alici Ticaret", "Kalem", "Silgi", "42,50"})
        EXPECT_TRUE(basilan.contains(p)) << p << "\n" << basilan.toStdString();
    // 0xC4 is the first byte of ı, İ and ğ in UTF-8, so one of them left unconverted would show up
    // here.
    EXPECT_FALSE(basilan.contains("\xc4")) << "no UTF-8 letters on the raw page";
    EXPECT_TRUE(onizlenen.join('|').contains(QStringLiteral("Silgi"))) << onizlenen.join('|').toStdString();
    // Checked first because the loop below would pass without testing anything if no text had been
    // drawn.
    EXPECT_FALSE(yazitipleri.isEmpty());
    for (const QString& y : yazitipleri) EXPECT_EQ(y, QStringLiteral("Courier"));
    // The list covers all three runs: the preview, like the print, added no message, and only the
    // mail item was refused.
    EXPECT_EQ(raporMesajlari, QStringList{U("Dot Matrix raporlar için email gönderilemez")});
    EXPECT_EQ(platform::printers::StandInJobs().size(), 0) << "no page drawing for a text-mode design";
}

// F10 saves the invoice in edit, prints it and starts a new one.
TEST_F(FaturaYazdir, F10SavesPrintsAndStartsANewInvoice) {
    ayar("GELISMISRAPOR", QStringLiteral("0"));
    formda("YurtiSat1", [&](TK_FaturaF& f) {
        mesajlar.clear();
        // Without an invoice F10 must do nothing at all, not even show the message that asks for
        // the invoice to be saved.
        QTest::keyClick(&f, Qt::Key_F10);
        EXPECT_TRUE(mesajlar.isEmpty()) << "nothing shown: nothing happens";
        cariSec(f, QStringLiteral("ALICI"));
        QTest::keyClicks(f.DBEditFATURA_NO, QStringLiteral("C-1"));
        // the new invoice's account search is given up
        sonra([] {
            if (auto* a = testmodal::active<TA_CariAraF>()) a->reject();
        });
        QTest::keyClick(&f, Qt::Key_F10);
        QApplication::setActiveWindow(&f);
    });
    // One query covers both steps: an unsaved invoice gives no row and so an empty text, and one
    // saved but not printed would not be marked "1".
    EXPECT_EQ(sql(QStringLiteral("SELECT FATURA_KESILDI FROM FATURA WHERE FATURA_NO='C-1'")).toString(),
              QStringLiteral("1"));
}

} // namespace
