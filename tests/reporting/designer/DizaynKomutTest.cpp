// The designer's commands: the four kinds of new design, pages, the save
// prompt's answers, preview, the report script; and editing on the stage:
// rubber band, grips, steps, the refused delete of the active page,
// clipboard, order and character numbers.
#include "platform/report/ReportOutput.h"
#include "reporting/designer/K_ScriptEditorU.h"
#include "reporting/engine/FaturaAyarU.h"
#include "tests/reporting/designer/DizaynTest.h"

#include <QAction>
#include <QFile>
#include <QScrollBar>
#include <QTabBar>
#include <QToolBar>

namespace {

using namespace dizayntest;

class DizaynKomutTest : public DizaynTest {
protected:
    static void komut(TDizaynAnaF& d, const char* name) {
        QAction* a = d.findChild<QAction*>(QString::fromLatin1(name));
        ASSERT_NE(a, nullptr) << name;
        a->trigger();
    }
    static QStringList tabs(TDizaynAnaF& d) {
        QStringList l;
        for (int i = 0; i < d.TabControl1->count(); ++i) l << d.TabControl1->tabText(i);
        return l;
    }
    static TRaporNesnesi* bandOf(TRaporNesnesi* page, const QString& type) {
        for (const auto& c : page->Children())
            if (c->Get("BandType") == type) return c.get();
        return nullptr;
    }
};

TEST_F(DizaynKomutTest, TheTwoInvoiceKindsStartWithTheirKeysSizesAndSettings) {
    tasarla(dir.filePath("f.zrp"), [&](TDizaynAnaF& d) {
        bool settings = false;
        testmodal::whenOpen<TFaturaAyarF>([&](TFaturaAyarF* f) {
            settings = true;
            f->reject();
        });
        komut(d, "YeniFatura");
        EXPECT_TRUE(settings) << "the invoice settings open at once";
        ASSERT_NE(d.ActiveReport, nullptr);
        EXPECT_EQ(tabs(d), QStringList{"Report1"});
        EXPECT_EQ(d.ActiveReport->Get("Page.PaperSize"), "Custom");
        for (const char* m : {"Page.TopMargin", "Page.LeftMargin", "Page.RightMargin", "Page.BottomMargin"})
            EXPECT_EQ(d.ActiveReport->Get(m), "5") << m;
        ASSERT_NE(bandOf(d.ActiveReport, "rbPageHeader"), nullptr);
        EXPECT_EQ(bandOf(d.ActiveReport, "rbPageHeader")->Get("Height"), "70");
        EXPECT_EQ(bandOf(d.ActiveReport, "rbDetail")->Get("Height"), "200");
        EXPECT_EQ(d.ActiveReport->Get("Hint"), "HAREKETBASLANGIC=75\nHAREKETALANIYUKSEKLIK=200\nHAREKETSAYISI=40");
        EXPECT_TRUE(d.IsFatura());
        EXPECT_EQ(d.Satirlar().value(0).Baslik, "Fatura Ayarları");
        EXPECT_FALSE(d.YeniSayfa->isVisible());
        EXPECT_FALSE(d.SayfayiSil->isVisible());
        EXPECT_FALSE(d.EtiketAyarla->isVisible());

        settings = false;
        testmodal::whenOpen<TFaturaAyarF>([&](TFaturaAyarF* f) {
            settings = true;
            f->reject();
        });
        cevaplar = {QMessageBox::No};
        komut(d, "YeniTextFatura");
        EXPECT_TRUE(settings);
        ASSERT_NE(d.ActiveZReport, nullptr);
        EXPECT_EQ(d.ActiveReport, nullptr);
        EXPECT_TRUE(d.IsZReport());
        for (const char* m : {"Margins.Top", "Margins.Left", "Margins.Bottom", "Margins.Right"})
            EXPECT_EQ(d.ActiveZReport->Get(m), "1") << m;
        EXPECT_EQ(bandOf(d.ActiveZReport, "zbtColumnHeader")->Get("Height"), "15");
        EXPECT_EQ(bandOf(d.ActiveZReport, "zbtDetail")->Get("Height"), "35");
        EXPECT_EQ(bandOf(d.ActiveZReport, "zbtPageFooter")->Get("Height"), "10");
        EXPECT_EQ(d.ActiveZReport->Get("Hint"), "HAREKETBASLANGIC=16\nHAREKETALANIYUKSEKLIK=35\nHAREKETSAYISI=35");
        QStringList enabled;
        for (QToolButton* b : d.PaletDugmeleri)
            if (b->isEnabled()) enabled << b->toolTip();
        EXPECT_EQ(enabled, (QStringList{"Data alanı veya metin ekle", "Sistem bilgisi ekle", "Toplam Değer Alanı Ekle"}));
        EXPECT_FALSE(d.ToolBarAlignment->isVisible());
        cevaplar = {QMessageBox::No};
    });
}

TEST_F(DizaynKomutTest, NewPagesTakeTheFirstFreeNumberAndTheKindOfTheDesign) {
    tasarla(dir.filePath("s.zrp"), [&](TDizaynAnaF& d) {
        komut(d, "YeniSayfa");
        komut(d, "YeniSayfa");
        EXPECT_EQ(tabs(d), (QStringList{"Report1", "Report2", "Report3"}));
        d.TabControl1->setCurrentIndex(1);
        cevaplar = {QMessageBox::Yes};
        komut(d, "SayfayiSil");
        EXPECT_EQ(tabs(d), (QStringList{"Report1", "Report3"}));
        komut(d, "YeniSayfa");
        EXPECT_EQ(tabs(d), (QStringList{"Report1", "Report3", "Report2"})) << "pages 1 and 3 give 2";
        // the first page is not deleted
        d.TabControl1->setCurrentIndex(0);
        komut(d, "SayfayiSil");
        EXPECT_EQ(tabs(d).size(), 3);
        // a text design's new page is a text page
        cevaplar = {QMessageBox::No};
        komut(d, "YeniTextRapor");
        komut(d, "YeniSayfa");
        EXPECT_EQ(tabs(d), (QStringList{"Report1", "Report2"}));
        EXPECT_EQ(d.ActiveZReport->ClassName(), "TZReport");
        EXPECT_EQ(d.ActiveZReport->Name, "Report2");
        cevaplar = {QMessageBox::No};
    });
}

TEST_F(DizaynKomutTest, TheSavePromptsAnswersAndTheOpenCancelled) {
    const QString file = dir.filePath("p.zrp");
    tasarla(file, [&](TDizaynAnaF& d) {
        TDsnOge* label = lay(d, "Dpst_TQRLabel", QPoint(40, 10));
        ASSERT_NE(label, nullptr);
        // Cancel: nothing happens
        cevaplar = {QMessageBox::Cancel};
        komut(d, "YeniRapor");
        EXPECT_NE(d.Oge(label->objectName()), nullptr);
        EXPECT_TRUE(d.Degisti);
        // Open, its dialog cancelled: the design stays
        kaydetAdi.clear();
        cevaplar = {QMessageBox::No};
        komut(d, "DosyaAc");
        EXPECT_NE(d.Oge(label->objectName()), nullptr);
        EXPECT_EQ(d.Filename, file);
        // Yes: written to the design's file, then the new report
        cevaplar = {QMessageBox::Yes};
        komut(d, "YeniRapor");
        EXPECT_FALSE(d.Degisti);
        EXPECT_EQ(d.Filename, QString());
        EXPECT_EQ(d.Oge("QRLabel1"), nullptr);
        ASSERT_TRUE(QFile::exists(file));
        EXPECT_NE(ZrpYukle(file)[0]->Find("QRLabel1"), nullptr);
        // No: nothing written, the flag stays for the next design
        lay(d, "Dpst_TQRLabel", QPoint(40, 10));
        cevaplar = {QMessageBox::No};
        komut(d, "YeniRapor");
        EXPECT_TRUE(d.Degisti);
        // an empty name: "Kaydet" asks for one
        kaydetAdi = dir.filePath("yeni");
        QTest::keyClick(&d, Qt::Key_S, Qt::ControlModifier);
        EXPECT_EQ(d.Filename, dir.filePath("yeni.zrp"));
        EXPECT_FALSE(d.Degisti);
    });
}

TEST_F(DizaynKomutTest, PreviewRunsOnlyOnASavedDesignAndTheScriptMemoStaysHidden) {
    const QString file = dir.filePath("o.zrp");
    int previews = 0;
    report::PreviewHook = [&](const report::PageStore&, const QString&, const QList<report::PreviewAction>&) { ++previews; };
    tasarla(file, [&](TDizaynAnaF& d) {
        TDsnOge* label = lay(d, "Dpst_TQRLabel", QPoint(40, 10));
        ASSERT_NE(label, nullptr);
        QTest::keyClick(&d, Qt::Key_P, Qt::ControlModifier);
        EXPECT_EQ(previews, 0);
        EXPECT_EQ(mesajlar, QStringList{"Öncelikle raporu kaydetmelisiniz."});
        QTest::keyClick(&d, Qt::Key_S, Qt::ControlModifier);
        QTest::keyClick(&d, Qt::Key_P, Qt::ControlModifier);
        EXPECT_EQ(previews, 1) << "preview right after the save";
        // the script: typed, handed over with Ctrl+S
        testmodal::whenOpen<TK_ScriptEditor>([&](TK_ScriptEditor* e) {
            e->ed->moveCursor(QTextCursor::End);
            QTest::keyClick(e->ed, Qt::Key_Return);
            QTest::keyClicks(e->ed, "// deneme");
            QApplication::setActiveWindow(e);
            QTest::keyClick(e->ed, Qt::Key_S, Qt::ControlModifier);
            EXPECT_FALSE(e->isVisible());
            if (e->isVisible()) e->reject();
        });
        komut(d, "ScriptDuzenle");
        QApplication::setActiveWindow(&d); // back from the editor
        EXPECT_TRUE(d.Degisti);
        QTest::keyClick(&d, Qt::Key_P, Qt::ControlModifier);
        EXPECT_EQ(previews, 1) << "a change asks for a save first";
        QTest::keyClick(&d, Qt::Key_S, Qt::ControlModifier);
        TDsnOge* memo = d.Oge("ReportScript");
        ASSERT_NE(memo, nullptr);
        EXPECT_FALSE(memo->isVisible());
        EXPECT_EQ(memo->pos(), QPoint(0, 0));
    });
    report::PreviewHook = nullptr;
    const Nesneler saved = ZrpYukle(file);
    TRaporNesnesi* memo = nullptr;
    for (const auto& n : saved)
        if (n->Name == "ReportScript") memo = n.get();
    ASSERT_NE(memo, nullptr);
    EXPECT_EQ(memo->Get("Visible"), "False");
    EXPECT_TRUE(memo->Get("Lines").startsWith("program Report;")) << memo->Get("Lines").toStdString();
    EXPECT_TRUE(memo->Get("Lines").contains("// deneme"));
    // opened again: the memo is hidden at (0, 0)
    tasarla(file, [&](TDizaynAnaF& d) {
        TDsnOge* m = d.Oge("ReportScript");
        ASSERT_NE(m, nullptr);
        EXPECT_FALSE(m->isVisible());
        EXPECT_EQ(m->pos(), QPoint(0, 0));
        EXPECT_NE(d.Oge("QRLabel1"), nullptr);
    });
}

TEST_F(DizaynKomutTest, StageEditingWithTheMouseTheKeysAndTheClipboard) {
    tasarla(dir.filePath("e.zrp"), [&](TDizaynAnaF& d) {
        QWidget* b = band(d);
        TDsnOge* a = lay(d, "Dpst_TQRLabel", QPoint(16, 8));
        TDsnOge* c = lay(d, "Dpst_TQRLabel", QPoint(200, 8));
        ASSERT_TRUE(a && c);
        // the rubber band over both selects both
        drag(b, QPoint(5, 2), QPoint(350, 20));
        EXPECT_EQ(d.DsnStage1->TargetsCount(), 2);
        EXPECT_FALSE(d.ComboBox1->isVisible());
        EXPECT_EQ(d.Panel4Text->text(), "2 adet nesne secili");
        // the bottom-right grip widens by 8-pixel steps
        d.DsnStage1->SetTargets({a});
        const QRect g = a->geometry();
        const QPoint grip = a->mapTo(d.DsnStage1, QPoint(a->width() - 1, a->height() - 1));
        drag(d.DsnStage1, grip, QPoint(19, 0));
        EXPECT_EQ(a->width(), g.width() + 16);
        // snapping off: 1-pixel steps
        d.KilavuzaHizala->trigger();
        const QPoint was = c->pos();
        drag(c, QPoint(3, 3), QPoint(7, 2));
        EXPECT_EQ(c->pos() - was, QPoint(7, 2));
        EXPECT_NEAR(c->Nesne->GetDouble("Left"), c->x() / PikselMm, 0.001);
        // the active page refuses to go, the refresh still follows
        d.Degisti = false;
        d.DsnStage1->SetTargets({d.Oge("Report1")});
        d.DsnStage1->setFocus();
        QTest::keyClick(d.DsnStage1, Qt::Key_Delete);
        EXPECT_NE(d.Oge("Report1"), nullptr);
        EXPECT_FALSE(d.Degisti) << "the refresh is queued";
        QApplication::processEvents();
        EXPECT_TRUE(d.Degisti);
        EXPECT_EQ(d.ComboBox1->currentText(), "Report1");
        // copy and paste: fresh names; cut takes it away
        d.DsnStage1->SetTargets({a});
        komut(d, "Kopyala");
        komut(d, "Yapistir");
        ASSERT_NE(d.Oge("QRLabel3"), nullptr);
        EXPECT_EQ(d.Oge("QRLabel3")->Nesne->Parent, a->Nesne->Parent) << "pasted beside the copied one";
        d.DsnStage1->SetTargets({c});
        komut(d, "Kes");
        QApplication::processEvents();
        EXPECT_EQ(d.Oge("QRLabel2"), nullptr);
        d.DsnStage1->SetTargets({d.Oge("QRLabel3")});
        komut(d, "Yapistir");
        EXPECT_NE(d.Oge("QRLabel2"), nullptr) << "the cut one comes back under its own free name";
        // character numbers in selection order, and order on the band
        d.DsnStage1->SetTargets({d.Oge("QRLabel2"), a});
        komut(d, "OtomatikKarakterNo");
        EXPECT_EQ(d.Oge("QRLabel2")->Nesne->Tag(), 1);
        EXPECT_EQ(a->Nesne->Tag(), 2);
        d.DsnStage1->SetTargets({a});
        komut(d, "OneGetir");
        EXPECT_EQ(a->Nesne->Parent->Children().back().get(), a->Nesne);
        komut(d, "ArkayaGonder");
        EXPECT_EQ(a->Nesne->Parent->Children().front().get(), a->Nesne);
        // the wheel scrolls the stage
        d.resize(800, 500);
        QApplication::processEvents();
        d.ScrollBarDuzenle();
        const int top = d.ScrollBar2->value();
        QWheelEvent w(QPointF(10, 10), d.DsnStage1->mapToGlobal(QPointF(10, 10)), {}, QPoint(0, -120), Qt::NoButton, {},
                      Qt::NoScrollPhase, false);
        QApplication::sendEvent(d.DsnStage1, &w);
        EXPECT_EQ(d.ScrollBar2->value(), top + 120);
        cevaplar = {QMessageBox::No};
    });
}

} // namespace
