// The inspector rows of graphical bands, labels and barcodes and of text
// designs: each object picked on the stage with the mouse, the row given a
// value as the user gives it, then the object, the stage and the saved
// design file read back.
#include "reporting/engine/DizaynPreviewU.h"
#include "reporting/engine/MetinRaporu.h"
#include "reporting/engine/PrintOptU.h"
#include "reporting/engine/ZrpDosya.h"
#include "tests/reporting/designer/DizaynTest.h"

namespace {

using namespace dizayntest;

class DizaynSatirlariTest : public DizaynTest {
protected:
    void TearDown() override {
        TDizaynAnaF::FontSor = nullptr;
        TDizaynAnaF::ResimSor = nullptr;
        Kayit().SozlukEditoru = nullptr;
        DizaynTest::TearDown();
    }
    static QStringList captions(TDizaynAnaF& d) {
        QStringList l;
        for (const auto& r : d.Satirlar()) l << r.Baslik;
        return l;
    }
    static QString value(TDizaynAnaF& d, const QString& caption) {
        for (const auto& r : d.Satirlar())
            if (r.Baslik == caption) return r.Deger;
        return "(yok)";
    }
    // A click on the object where the user picks it: a control anywhere on
    // it, a band or page on a free point.
    static void pick(TDizaynAnaF& d, QWidget* w, QPoint at) {
        QTest::mouseClick(w, Qt::LeftButton, {}, at);
        ASSERT_EQ(d.Secili().size(), 1);
        ASSERT_EQ(d.Secili()[0], w);
    }
    static void button(TDizaynAnaF& d, const QString& caption) {
        const int i = int(captions(d).indexOf(caption));
        ASSERT_GE(i, 0) << caption.toStdString();
        QTest::mouseClick(d.PaintBox1, Qt::LeftButton, {}, QPoint(30, i * 20 + 10));
        ASSERT_EQ(d.AktifEditor(), d.BtnEdit);
        QTest::mouseClick(d.BtnEdit, Qt::LeftButton);
    }
    static void komut(TDizaynAnaF& d, const char* name) {
        QAction* a = d.findChild<QAction*>(QString::fromLatin1(name));
        ASSERT_NE(a, nullptr) << name;
        a->trigger();
    }
    static const TRaporNesnesi* bul(const Nesneler& l, const QString& name) {
        for (const auto& n : l)
            if (TRaporNesnesi* hit = n->Find(name)) return hit;
        return nullptr;
    }
    static const TRaporNesnesi* bandOf(const TRaporNesnesi& page, const QString& type) {
        for (const auto& c : page.Children())
            if (c->Get("BandType") == type) return c.get();
        return nullptr;
    }
    // One row given a value: on the object, shown, and after the save in the file.
    struct Satir {
        QWidget* on;
        QPoint at; // (-1, -1): the middle of the object
        const char* caption;
        const char* input;
        const char* prop;
        const char* stored;
        const char* shown;
    };
    void satirlar(TDizaynAnaF& d, const std::vector<Satir>& cases) {
        for (const Satir& c : cases) {
            SCOPED_TRACE(std::string(c.caption) + " := " + c.input);
            pick(d, c.on, c.at.x() < 0 ? c.on->rect().center() : c.at);
            row(d, QString::fromUtf8(c.caption), QString::fromUtf8(c.input));
            auto* o = qobject_cast<TDsnOge*>(c.on);
            EXPECT_EQ(o->Nesne->Get(c.prop), c.stored);
            EXPECT_EQ(value(d, QString::fromUtf8(c.caption)), QString::fromUtf8(c.shown));
            adlar_ << o->Nesne->Name;
        }
    }
    // The rows' values as the saved file holds them.
    void dosyada(const std::vector<Satir>& cases, const QString& file) {
        ASSERT_EQ(adlar_.size(), qsizetype(cases.size()));
        const Nesneler saved = ZrpYukle(file);
        for (size_t i = 0; i < cases.size(); ++i) {
            const TRaporNesnesi* n = bul(saved, adlar_[qsizetype(i)]);
            ASSERT_NE(n, nullptr) << cases[i].caption;
            EXPECT_EQ(n->Get(cases[i].prop), cases[i].stored) << cases[i].caption << " in the file";
        }
    }
    QStringList adlar_; // the objects the rows were given on
};

TEST_F(DizaynSatirlariTest, BandLabelAndBarcodeRowsWriteTheObjectAndTheFile) {
    const QString file = dir.filePath("g.zrp");
    std::vector<Satir> cases;
    QFont chosen("Courier New", 12);
    TDizaynAnaF::FontSor = [&](QWidget*, QFont& f) {
        f = chosen;
        return true;
    };
    QImage red(8, 8, QImage::Format_RGB32);
    red.fill(Qt::red);
    ASSERT_TRUE(red.save(dir.filePath("arka.png")));
    TDizaynAnaF::ResimSor = [&](QWidget*) { return dir.filePath("arka.png"); };
    tasarla(file, [&](TDizaynAnaF& d) {
        TDsnOge* pic = lay(d, "Dpst_TQRResim", QPoint(420, 70));
        TDsnOge* label = lay(d, "Dpst_TQRLabel", QPoint(10, 5));
        TDsnOge* code = lay(d, "DpsT_StBarCode", QPoint(200, 5));
        ASSERT_TRUE(pic && label && code);
        pick(d, pic, pic->rect().center());
        button(d, "Resim");
        QWidget* b = band(d);
        // the rows a band and a barcode show, in their order
        pick(d, b, QPoint(300, 120));
        EXPECT_EQ(captions(d), (QStringList{"Arka Plan Resim", "Renk", "Genişlik", "Yükseklik", "Alt Çizgi", "Üst Çizgi",
                                            "Sol Çizgi", "Sağ Çizgi", "Çizgi Rengi", "Çizgi Genişliği", "Transparan",
                                            "Link Band", "Nesne Adı", "Yeni Sayfa Aç"}));
        EXPECT_EQ(value(d, "Genişlik"), "190,0000 mm") << "the page's printable width";
        EXPECT_EQ(value(d, "Transparan"), "Var");
        pick(d, code, code->rect().center());
        EXPECT_EQ(captions(d), (QStringList{"Font", "Nesne Adı", "Barkod Tipi", "Barkod", "Bar Genişliği",
                                            "Çizgi Boşluk Oranı", "Kod Göster", "Genişlik", "Yükseklik", "Sol Boşluk",
                                            "Üst Boşluk", "Y.Çizgi Yüksekliği"}))
            << "a barcode has its geometry rows, not the printables' size rows";
        pick(d, label, label->rect().center());
        EXPECT_EQ(value(d, "Parent Font"), "Yok");
        // the A4 page is 1123 pixels high: millimetres = pixels × 297 / 1123
        // and back to whole pixels
        cases = {{b, {300, 120}, "Transparan", "Yok", "TransparentBand", "False", "Yok"},
                 {b, {300, 120}, "Arka Plan Resim", "QRImage1", "BackImageControl", "QRImage1", "QRImage1"},
                 {b, {300, 120}, "Yükseklik", "50", "Height", "50", "50,0000 mm"},
                 {b, {300, 120}, "Genişlik", "150", "Width", "150", "150,0000 mm"},
                 {label, {-1, -1}, "Parent Font", "Var", "ParentFont", "True", "Var"},
                 {code, {-1, -1}, "Bar Genişliği", "0,5", "BarWidth", "0.5", "0,5000"},
                 {code, {-1, -1}, "Çizgi Boşluk Oranı", "2,5", "BarToSpaceRatio", "2.5", "2,5000"},
                 {code, {-1, -1}, "Genişlik", "30", "Width", "29.8979", "29,8851"},
                 {code, {-1, -1}, "Yükseklik", "20", "Height", "20.1083", "20,0997"},
                 {code, {-1, -1}, "Sol Boşluk", "10", "Left", "10.0542", "10,0499"},
                 {code, {-1, -1}, "Üst Boşluk", "5", "Top", "5.0271", "5,0249"},
                 {code, {-1, -1}, "Y.Çizgi Yüksekliği", "3", "GuardHeight", "2.9104", "2,9092"}};
        ASSERT_EQ(pic->objectName(), "QRImage1");
        satirlar(d, cases);
        EXPECT_EQ(d.Oge("Report1")->height(), 1123);
        EXPECT_EQ(code->geometry(), QRect(38, 19, 113, 76)) << "the barcode in whole pixels";
        EXPECT_EQ(b->width(), 567);
        EXPECT_EQ(b->height(), 189);
        // a font of its own takes the label off its parent's
        pick(d, label, label->rect().center());
        button(d, "Font");
        EXPECT_EQ(label->Nesne->Get("ParentFont"), "False");
        EXPECT_EQ(label->Nesne->Get("Font.Name"), "Courier New");
        row(d, "Parent Font", "Var");
        QTest::keyClick(&d, Qt::Key_S, Qt::ControlModifier);
        EXPECT_FALSE(d.Degisti);
    });
    dosyada(cases, file);
    // what prints: the band's picture behind it across its width, opaque;
    // the label in the page's font
    const Nesneler saved = ZrpYukle(file);
    report::ReportItem back;
    ASSERT_TRUE(TDizaynPreviewF::BantArkaPlani(*bul(saved, "DetailBand1"), back));
    EXPECT_FALSE(back.Image.isNull());
    EXPECT_EQ(back.Rect, QRectF(0, 0, 150, 50));
    EXPECT_EQ(back.Fill, 0xffffffffu);
    report::ReportItem label;
    ASSERT_TRUE(TDizaynPreviewF::TasarimOgesi(*bul(saved, "QRLabel1"), label));
    EXPECT_EQ(label.Font, "Arial");
    EXPECT_EQ(label.PointSize, 10);
}

TEST_F(DizaynSatirlariTest, TextDesignRowsWriteTheObjectAndTheFile) {
    const QString file = dir.filePath("t.zrp");
    std::vector<Satir> cases;
    QFont gelen;
    TDizaynAnaF::FontSor = [&](QWidget*, QFont& f) {
        gelen = f;
        f.setItalic(false);
        f.setBold(true);
        f.setUnderline(true);
        return true;
    };
    auto secici = std::make_shared<QStringList>(QStringList{"FATURA", "TUTAR"});
    struct Secici : ISozlukEditoru {
        std::shared_ptr<QStringList> l;
        void Duzenle(TZtRapor&, QWidget*) override {}
        bool DizaynVerisiSec(TZtRapor&, IRaporDizayner&, bool SadeceAlan, QString& Grup, QString& Tablo, QString& Alan) override {
            Grup = "FAT";
            if (SadeceAlan) Alan = l->at(1);
            else Tablo = l->at(0);
            return true;
        }
    };
    Kayit().SozlukEditoru = [secici] {
        auto e = std::make_unique<Secici>();
        e->l = secici;
        return e;
    };
    tasarla(file, [&](TDizaynAnaF& d) {
        komut(d, "YeniTextRapor");
        ASSERT_NE(d.ActiveZReport, nullptr);
        const QSize cell = KarakterHucresi();
        TDsnOge* label = lay(d, "Dpst_TZrLabel", QPoint(cell.width() * 2 + 2, 2));
        TDsnOge* sys = lay(d, "Dpst_TZrSystemLabel", QPoint(cell.width() * 30 + 2, cell.height() * 3 + 2));
        ASSERT_TRUE(label && sys);
        QWidget* b = band(d);
        TDsnOge* page = d.Oge("Report1");
        const QPoint onBand(cell.width() * 60, cell.height() * 8), onPage(cell.width() * 70, cell.height() * 40);
        pick(d, label, label->rect().center());
        EXPECT_EQ(captions(d), (QStringList{"Tablo", "Alan", "Metin", "Sol", "Üst", "Font", "Genişlik", "Hizalama",
                                            "Alt Çizgi", "Üst Çizgi", "Sol Çizgi", "Sağ Çizgi", "Parametre",
                                            "Gösterim Formatı", "Nesne Adı", "Yazdırma"}));
        pick(d, page, onPage);
        EXPECT_EQ(captions(d), (QStringList{"Sayfa Başlığı", "Başlık", "Detay Başlığı", "Detay", "Detay Özeti",
                                            "Sayfa Altı", "Sol Boşluk", "Üst Boşluk", "Alt Boşluk", "Sağ Boşluk",
                                            "Genişlik", "Yükseklik", "Nesne Adı"}));
        EXPECT_EQ(value(d, "Detay"), "Var");
        EXPECT_EQ(value(d, "Başlık"), "Yok");
        pick(d, b, onBand);
        EXPECT_EQ(captions(d), (QStringList{"Yükseklik", "Otomatik Yükseklik", "Nesne Adı"}));
        cases = {{label, {-1, -1}, "Sol", "5", "Left", "5", "5"},
                 {label, {-1, -1}, "Üst", "2", "Top", "2", "2"},
                 {label, {-1, -1}, "Genişlik", "20", "Width", "20", "20"},
                 {label, {-1, -1}, "Hizalama", "Sağa", "Alignment", "taRightJustify", "Sağa"},
                 {label, {-1, -1}, "Alt Çizgi", "1", "Frame.Bottom", "1", "1"},
                 {label, {-1, -1}, "Sol Çizgi", "2", "Frame.Left", "2", "2"},
                 {sys, {-1, -1}, "Sistem Bilgisi", "Rapor Tarihi", "DataKind", "zsdDate", "Rapor Tarihi"},
                 {b, onBand, "Yükseklik", "12", "Height", "12", "12"},
                 {b, onBand, "Otomatik Yükseklik", "Var", "Stretch", "True", "Var"},
                 {page, onPage, "Genişlik", "100", "Width", "100", "100"},
                 {page, onPage, "Yükseklik", "50", "Height", "50", "50"},
                 {page, onPage, "Başlık", "Var", "Bands.HasHeader", "True", "Var"},
                 {page, onPage, "Detay Özeti", "Var", "Bands.HasFooter", "True", "Var"}};
        satirlar(d, cases);
        EXPECT_EQ(label->geometry(), QRect(5 * cell.width(), 2 * cell.height(), 20 * cell.width(), cell.height()));
        EXPECT_EQ(b->height(), 12 * cell.height());
        EXPECT_EQ(page->size(), QSize(100 * cell.width(), 50 * cell.height()));
        EXPECT_EQ(d.DsnStage1->size(), page->size() + QSize(20, 20));
        // the title and the summary bands the flags made, in their places
        const TRaporNesnesi* title = bandOf(*page->Nesne, "zbtHeader");
        const TRaporNesnesi* summary = bandOf(*page->Nesne, "zbtSummary");
        ASSERT_TRUE(title && summary);
        EXPECT_TRUE(d.Oge(title->Name)->isVisible());
        EXPECT_LT(d.Oge(title->Name)->y(), b->y());
        EXPECT_GT(d.Oge(summary->Name)->y(), b->y());
        // a label laid into the title band
        QTest::mouseClick(d.findChild<QToolButton*>("BtnDpst_TZrLabel"), Qt::LeftButton);
        QTest::mouseClick(d.Oge(title->Name), Qt::LeftButton, {}, QPoint(2, 2));
        ASSERT_EQ(d.Secili().value(0)->parentWidget(), d.Oge(title->Name));
        row(d, "Metin", "RAPOR");
        // the styles only: the dialog starts from them, takes bold, italic and
        // underline as chosen, superscript goes
        label->Nesne->Set("FontStyles", "zfsItalic,zfsSuperScript");
        pick(d, label, label->rect().center());
        button(d, "Font");
        EXPECT_TRUE(gelen.italic());
        EXPECT_FALSE(gelen.bold());
        EXPECT_EQ(label->Nesne->Get("FontStyles"), "zfsBold,zfsUnderline");
        // the variable's table and field: the hint and the caption
        button(d, "Tablo");
        EXPECT_EQ(label->Nesne->HintDeger("DATASET"), "FATURA");
        EXPECT_EQ(label->Nesne->Get("Caption"), "FATURA.");
        button(d, "Alan");
        EXPECT_EQ(label->Nesne->HintDeger("DATAFIELD"), "TUTAR");
        EXPECT_EQ(label->Nesne->Get("Caption"), "FATURA.TUTAR");
        // the print option of a text label
        int opened = -1;
        testmodal::whenOpen<TPrintOptF>([&](TPrintOptF* p) {
            opened = p->ItemIndex();
            p->SetItemIndex(2);
            QTest::mouseClick(p->Button1, Qt::LeftButton);
        });
        button(d, "Yazdırma");
        EXPECT_EQ(opened, 4);
        EXPECT_EQ(label->Nesne->HintDeger("PRINTOPTION"), "2");
        // the detail switched off: the band stays, hidden with its labels; on again it is back
        pick(d, page, onPage);
        row(d, "Detay", "Yok");
        EXPECT_EQ(page->Nesne->Get("Bands.HasDetail"), "False");
        EXPECT_FALSE(b->isVisible());
        row(d, "Detay", "Var");
        EXPECT_TRUE(b->isVisible());
        EXPECT_TRUE(label->isVisible());
        kaydetAdi = file; // a new design asks for its name
        QApplication::setActiveWindow(&d); // back from the dialogs
        QTest::keyClick(&d, Qt::Key_S, Qt::ControlModifier);
        EXPECT_FALSE(d.Degisti);
    });
    dosyada(cases, file);
    const Nesneler saved = ZrpYukle(file);
    const TRaporNesnesi* l = bul(saved, "ZRLabel1");
    ASSERT_NE(l, nullptr);
    EXPECT_EQ(l->Get("FontStyles"), "zfsBold,zfsUnderline");
    EXPECT_EQ(l->Get("Caption"), "FATURA.TUTAR");
    EXPECT_EQ(l->HintDeger("PRINTOPTION"), "2");
    EXPECT_EQ(bul(saved, "Report1")->Get("Bands.HasDetail"), "True");
    // the text run time prints the title once at the top; a band switched off not at all
    auto* page = const_cast<TRaporNesnesi*>(bul(saved, "Report1"));
    auto none = [](const QString&) -> db::DataSet* { return nullptr; };
    const QString before = QDate::currentDate().toString("dd.MM.yyyy");
    MetinSayfalari out = MetinRaporuHazirla(*page, none);
    const QString after = QDate::currentDate().toString("dd.MM.yyyy");
    ASSERT_FALSE(out.Pages.isEmpty());
    EXPECT_EQ(out.Pages[0].value(0), "RAPOR");
    const QString line = out.Pages[0].value(4).mid(30); // the system label: the detail's line 3, column 30
    EXPECT_TRUE(line.startsWith(before) || line.startsWith(after)) << line.toStdString();
    const_cast<TRaporNesnesi*>(bandOf(*page, "zbtHeader"))->Set("Enabled", "False");
    out = MetinRaporuHazirla(*page, none);
    EXPECT_FALSE(out.Pages[0].join("\n").contains("RAPOR"));
}

// The barcode rows convert by the page as drawn, its height in millimetres
// over its height in pixels, also on a landscape page; halves go to even.
TEST_F(DizaynSatirlariTest, BarcodeRowsRoundToPixelsOfThePageAsDrawn) {
    tasarla(dir.filePath("y.zrp"), [&](TDizaynAnaF& d) {
        TDsnOge* code = lay(d, "DpsT_StBarCode", QPoint(20, 5));
        ASSERT_NE(code, nullptr);
        TDsnOge* page = d.Oge("Report1");
        pick(d, page, QPoint(5, 5));
        row(d, "Sayfa", "Yatay");
        ASSERT_EQ(page->height(), 794);
        pick(d, code, QPoint(10, 10));
        row(d, "Genişlik", "30");
        EXPECT_EQ(code->width(), 113) << "30 mm × 794 / 210";
        EXPECT_EQ(value(d, "Genişlik"), "29,8866");
        row(d, "Genişlik", "52,5");
        EXPECT_EQ(code->width(), 198) << "52.5 mm × 794 / 210 = 198.5, to the even 198";
        cevaplar = {QMessageBox::No};
    });
}

} // namespace
