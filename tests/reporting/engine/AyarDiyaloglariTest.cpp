// The label and invoice layout dialogs on a loaded design through a stand-in
// designer: what they show, what "&Tamam" writes into the page and bands (read
// back from the saved file and, for labels, from the printed PDF), and what
// they leave alone without a report or on heights that do not fit.
#include "platform/db/MemDataSet.h"
#include "reporting/engine/DizaynAnaU.h"
#include "reporting/engine/FaturaAyarU.h"
#include "reporting/engine/K_EtiketU.h"
#include "reporting/engine/ZrpDosya.h"
#include "tests/platform/report/PdfText.h"
#include "tests/support/Modal.h"
#include "ui/controls/JvCalcEdit.h"

#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

using namespace rapor;

namespace {

// A designer with one loaded design on its stage.
struct StageDesigner : IRaporDizayner {
    // Owns the loaded objects. AktifRapor hands the dialog a bare pointer to the first one, so the
    // list must stay as it is while a dialog works on it.
    Nesneler Design;
    // Counts the calls to TasarimYenile; the tests expect one after an accepted OK and none when
    // the design was left alone.
    int Redraws = 0;
    void Dizayn(TZtRapor&, const QString&) override {}
    QString AktifDosya() const override { return {}; }
    TRaporNesnesi* AktifRapor() override { return Design.empty() ? nullptr : Design.front().get(); }
    void TasarimYenile() override { ++Redraws; }
};

// Enters text the way a user does: selecting everything first makes the keys replace the old value
// instead of adding to it, and the Tab leaves the field before the next step reads it or clicks a
// button.
void type(TJvCalcEdit* e, const QString& text) {
    e->setFocus();
    e->selectAll();
    QTest::keyClicks(e, text);
    QTest::keyClick(e, Qt::Key_Tab);
}

// Runs the dialog modally, act driving it while open; the dialog's result.
template <class F>
int run(F& f, const std::function<void(F&)>& act) {
    // Shows that act really ran; without this check a dialog that never opened would skip every
    // expectation inside act and still pass.
    bool ran = false;
    // Has to be set up before exec, which blocks until the dialog closes.
    testmodal::whenOpen<F>([&](F* d) {
        ran = true;
        act(*d);
        // A dialog that act left open is rejected here, otherwise exec would never return. A test
        // in which OK is refused therefore ends with Rejected.
        if (d->isVisible()) d->reject();
    });
    const int r = f.exec();
    EXPECT_TRUE(ran);
    return r;
}

const QString kEtiket = QStringLiteral(LUMORA_DEFDIZAYN "/etiket.zrp");

} // namespace

TEST(EtiketAyar, ShowsTheLabelPageAndWritesItBackSoThatThreeColumnsPrint) {
    StageDesigner d;
    d.Design = ZrpYukle(kEtiket);
    TK_EtiketF f(&d);
    run<TK_EtiketF>(f, [&](TK_EtiketF& e) {
        // These starting values come from the label design in the LUMORA_DEFDIZAYN folder, so
        // editing that design means editing them too.
        EXPECT_EQ(e.ceSolBosluk->Value(), 5);
        EXPECT_EQ(e.ceUstBosluk->Value(), 5);
        EXPECT_EQ(e.ceSagBosluk->Value(), 10);
        EXPECT_EQ(e.ceGenislik->Value(), 210);
        EXPECT_EQ(e.ceYukseklik->Value(), 297);
        EXPECT_EQ(e.ceSutun->Value(), 1);
        EXPECT_EQ(e.ceEtiketYukseklik->Value(), 37) << "the detail band's height";
        EXPECT_EQ(e.ceUstBosluk->text(), QStringLiteral("5,0000")) << "four decimals away from the focus";
        EXPECT_EQ(e.ceSutun->text(), QStringLiteral("1"));
        type(e.ceYukseklik, "100");
        type(e.ceYatay, "3");
        type(e.ceSutun, "3");
        type(e.ceEtiketYukseklik, "30");
        QTest::mouseClick(e.Button2, Qt::LeftButton);
    });
    EXPECT_EQ(f.result(), QDialog::Accepted);
    EXPECT_EQ(d.Redraws, 1);

    QTemporaryDir dir;
    const QString zrp = dir.filePath("etiket.zrp");
    // Saved and loaded again, so the checks below see what reaches the file and not just the
    // objects in memory.
    ZrpKaydet(d.Design, zrp);
    const Nesneler back = ZrpYukle(zrp);
    TRaporNesnesi& qr = *back.front();
    EXPECT_EQ(qr.Get("Page.PaperSize"), "Custom");
    EXPECT_EQ(qr.Get("Page.Length"), "100");
    EXPECT_EQ(qr.Get("Page.Columns"), "3");
    EXPECT_EQ(qr.Get("Page.ColumnSpace"), "3");
    EXPECT_EQ(qr.Find("Etiket")->Get("Height"), "30");

    // seven labels, three to a row, two rows to a 100 mm page: 3 + 3, then 1
    db::MemDataSet labels;
    // The order of the fields is the order of the values in appendRecord below.
    for (const char* n : {"CINSI", "STOKKODU", "FIYAT_SATIS1", "BARKODU"})
        labels.addField(QString::fromLatin1(n), db::FieldType::String, 40);
    labels.open();
    // One-digit numbers keep the text searches exact: "Ürün1" could also match an "Ürün10".
    for (int i = 1; i <= 7; ++i)
        labels.appendRecord({QStringLiteral("Ürün%1").arg(i), QStringLiteral("K%1").arg(i), "1,00", "86900000000" + QString::number(i)});
    TZtRapor r;
    // Only the name STOKETIKET gets data; every other request is answered with null.
    r.OnGetDataSet = [&](TZtRapor&, const QString& n, db::DataSet*& ds) {
        ds = n == QLatin1String("STOKETIKET") ? &labels : nullptr;
    };
    const QString pdf = dir.filePath("etiket.pdf");
    r.ExportReport(zrp, pdf, QStringLiteral("PDF"));
    const QStringList pages = pdftest::pages(pdf);
    // An assertion, because pages[1] is read below and must exist.
    ASSERT_EQ(pages.size(), 2);
    const QStringList lines = pages[0].split('\n');
    // Index of the first line of page one that holds the text, or -1. The check for Ürün1 being at
    // least 0 comes first because two missing labels would otherwise compare as equal at -1.
    auto lineOf = [&](const QString& t) {
        for (int i = 0; i < lines.size(); ++i)
            if (lines[i].contains(t)) return i;
        return -1;
    };
    EXPECT_GE(lineOf("Ürün1"), 0);
    EXPECT_EQ(lineOf("Ürün1"), lineOf("Ürün3")) << "three labels side by side";
    EXPECT_LT(lineOf("Ürün3"), lineOf("Ürün4"));
    EXPECT_TRUE(pages[1].contains("Ürün7") && !pages[1].contains("Ürün6"));
}

TEST(EtiketAyar, WithoutAPageReportOkChangesNothingAndStaysOpen) {
    StageDesigner d; // nothing on the stage
    TK_EtiketF f(&d);
    const int r = run<TK_EtiketF>(f, [&](TK_EtiketF& e) {
        EXPECT_EQ(e.ceGenislik->Value(), 0) << "the values it was made with";
        // Gives OK a changed value to write, so that staying open and not redrawing is a real
        // result and not just the lack of a change.
        type(e.ceGenislik, "90");
        QTest::mouseClick(e.Button2, Qt::LeftButton);
        EXPECT_TRUE(e.isVisible());
        // Button1 closes the dialog by itself, so the Rejected checked below comes from the button
        // and not from the reject in run.
        QTest::mouseClick(e.Button1, Qt::LeftButton);
        EXPECT_FALSE(e.isVisible());
    });
    EXPECT_EQ(r, QDialog::Rejected);
    EXPECT_EQ(d.Redraws, 0);
}

TEST(EtiketAyar, AReportWithoutADetailBandGetsOne) {
    StageDesigner d;
    // The only band is a title band that already has the name DetailBand1. The dialog must look at
    // BandType to see that no detail band exists, and must pass over the taken name for the new
    // one.
    d.Design = ZrpOku(R"(<zrp version="1"><TQuickRep Name="R"><TQRBand Name="DetailBand1" BandType="rbTitle"/></TQuickRep></zrp>)",
                      "x.zrp");
    TK_EtiketF f(&d);
    run<TK_EtiketF>(f, [&](TK_EtiketF& e) {
        EXPECT_EQ(e.ceEtiketYukseklik->Value(), 0);
        type(e.ceEtiketYukseklik, "25");
        QTest::mouseClick(e.Button2, Qt::LeftButton);
    });
    TRaporNesnesi& qr = *d.Design.front();
    // Checked first because the new band is expected at the end of the children, after the title
    // band.
    ASSERT_EQ(qr.Children().size(), 2u);
    const TRaporNesnesi& band = *qr.Children().back();
    EXPECT_EQ(band.Get("BandType"), "rbDetail");
    EXPECT_EQ(band.Name, "DetailBand2") << "a name the report does not hold yet";
    EXPECT_EQ(band.Get("Height"), "25");
}

TEST(FaturaAyar, PageReportShowsTheDefaultsAndWritesPageBandsAndKeys) {
    StageDesigner d;
    // No heights are given, so the dialog shows its defaults of 297, 50, 150 and 20. DT has no
    // BandType and is still the band that takes the height of the item area.
    d.Design = ZrpOku(R"(<zrp version="1"><TQuickRep Name="R" Hint="DATASET=FATURA" Page.TopMargin="12">)"
                      R"(<TQRBand Name="PH" BandType="rbPageHeader"/><TQRBand Name="DT"/></TQuickRep></zrp>)",
                      "f.zrp");
    TFaturaAyarF f(&d);
    EXPECT_TRUE(f.FSonuc.isEmpty());
    run<TFaturaAyarF>(f, [&](TFaturaAyarF& e) {
        EXPECT_EQ(e.ceYukseklik->Value(), 297);
        EXPECT_EQ(e.ceBaslangic->Value(), 50);
        EXPECT_EQ(e.ceHareketAlani->Value(), 150);
        EXPECT_EQ(e.CeHareketSayisi->Value(), 20);
        EXPECT_EQ(e.ceBaslangic->text(), QStringLiteral("50,0000"));
        EXPECT_EQ(e.LabelBr1->text(), "mm.");
        EXPECT_TRUE(e.CeHareketSayisi->isVisible());
        type(e.ceYukseklik, "280");
        // Typed with a decimal comma, yet stored with a point, as 62.5, in FSonuc and in the band
        // heights.
        type(e.ceBaslangic, "62,5");
        type(e.ceHareketAlani, "120");
        type(e.CeHareketSayisi, "12");
        QTest::mouseClick(e.Button2, Qt::LeftButton);
    });
    EXPECT_EQ(f.result(), QDialog::Accepted);
    // One KEY=value per line with no line break at the end. Keys of the same names steer the
    // invoice paging when they stand in a report's Hint.
    EXPECT_EQ(f.FSonuc, "HAREKETBASLANGIC=62.5\nHAREKETALANIYUKSEKLIK=120\nHAREKETSAYISI=12");
    TRaporNesnesi& qr = *d.Design.front();
    EXPECT_EQ(qr.Get("Page.Length"), "280");
    // The start is measured from the top edge of the paper while the band begins below the margin:
    // 62.5 - 12 = 50.5.
    EXPECT_EQ(qr.Find("PH")->Get("Height"), "50.5") << "start less the top margin";
    EXPECT_EQ(qr.Find("DT")->Get("Height"), "120");
    EXPECT_EQ(d.Redraws, 1);
}

TEST(FaturaAyar, TextModeCountsLinesAndTheFooterTakesTheRestOfThePage) {
    // The header gets the start less the top margin, 16 - 1 = 15. The footer gets what is left
    // after both margins, header and area: 66 - 1 - 1 - 15 - 35 = 14, and 20 on a page of 72.
    const struct {
        const char *height, *start, *area;
        int header, footer;
    } cases[] = {
        {"66", "16", "35", 15, 14},
        {"72", "16", "35", 15, 20}, // the footer fills the new page height
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.height);
        // A new design for each case, as OK writes into the one on the stage.
        StageDesigner d;
        d.Design = ZrpOku(R"(<zrp version="1"><TZReport Name="Z" Height="66" Margins.Top="1" Margins.Bottom="1">)"
                          R"(<TZRBand Name="CH" BandType="zbtColumnHeader"/><TZRBand Name="DT"/>)"
                          R"(<TZRBand Name="PF" BandType="zbtPageFooter"/></TZReport></zrp>)",
                          "z.zrp");
        TFaturaAyarF f(&d);
        run<TFaturaAyarF>(f, [&](TFaturaAyarF& e) {
            EXPECT_EQ(e.ceYukseklik->Value(), 66);
            EXPECT_EQ(e.ceYukseklik->text(), "66");
            EXPECT_EQ(e.LabelBr2->text(), "st.");
            // In text mode an item row is one line, so there is no row count to enter; the area of
            // 35 lines is itself written as HAREKETSAYISI below.
            EXPECT_FALSE(e.CeHareketSayisi->isVisible());
            EXPECT_FALSE(e.Label4->isVisible());
            type(e.ceYukseklik, c.height);
            type(e.ceBaslangic, c.start);
            type(e.ceHareketAlani, c.area);
            QTest::mouseClick(e.Button2, Qt::LeftButton);
        });
        TRaporNesnesi& z = *d.Design.front();
        EXPECT_EQ(z.Find("CH")->GetInt("Height"), c.header);
        EXPECT_EQ(z.Find("DT")->GetInt("Height"), 35);
        EXPECT_EQ(z.Find("PF")->GetInt("Height"), c.footer);
        EXPECT_EQ(z.Get("Height"), c.height);
        EXPECT_TRUE(f.FSonuc.endsWith("HAREKETSAYISI=35"));
    }
}

TEST(FaturaAyar, HeightsThatDoNotFitChangeNothingAndSaySo) {
    StageDesigner d;
    // The bands start with heights of 3, 4 and 5, so that even a partial write would show in the
    // comparison with the text taken before.
    d.Design = ZrpOku(R"(<zrp version="1"><TZReport Name="Z" Height="66" Margins.Top="1" Margins.Bottom="1">)"
                      R"(<TZRBand Name="CH" BandType="zbtColumnHeader" Height="3"/><TZRBand Name="DT" Height="4"/>)"
                      R"(<TZRBand Name="PF" BandType="zbtPageFooter" Height="5"/></TZReport></zrp>)",
                      "z.zrp");
    const QByteArray before = ZrpMetni(d.Design);
    QStringList messages;
    // The handler is static and holds a reference to the local list, so it must be cleared again
    // before the test ends.
    TZtRapor::MesajGoster = [&](const QString& m, const QString&) { messages << m; };
    TFaturaAyarF f(&d);
    run<TFaturaAyarF>(f, [&](TFaturaAyarF& e) {
        type(e.ceBaslangic, "16");
        type(e.ceHareketAlani, "60"); // 15 + 60 + 2 lines on a page of 66
        // The sum is 77 lines, 11 more than the page has, which would leave the footer a negative
        // height.
        QTest::mouseClick(e.Button2, Qt::LeftButton);
        EXPECT_TRUE(e.isVisible());
    });
    TZtRapor::MesajGoster = nullptr;
    EXPECT_EQ(messages, QStringList{"Girilen yükseklikler sayfaya sığmıyor; rapor değiştirilmedi."});
    EXPECT_EQ(ZrpMetni(d.Design), before);
    EXPECT_TRUE(f.FSonuc.isEmpty());
    EXPECT_EQ(d.Redraws, 0);
}
