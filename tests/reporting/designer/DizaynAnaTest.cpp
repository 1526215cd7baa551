// The report designer opened as the user opens it, "Tasarla" of the report
// list: objects laid from the palette and moved with the mouse, the inspector,
// the alignment tools and keys, saves that fail and files that do not read,
// then the saved design printed to a stand-in PDF printer and read back.
#include "platform/report/ReportPage.h"
#include "tests/reporting/designer/DizaynTest.h"
#include "tests/support/DosyaSiniri.h"

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QTreeWidget>
#include <gtest/gtest.h>

namespace {

using namespace dizayntest;
using DizaynAnaTest = DizaynTest;

// The same design is checked at three stages: widgets and their Nesne while the form is open, the
// saved file afterwards, and the printed or exported page measured against positions read from
// that file. An ASSERT inside the lambda given to tasarla leaves just the lambda, so the part
// after it needs its own guards before it uses pointers or indexes.
TEST_F(DizaynAnaTest, ADesignDrawnWithTheMouseIsSavedAndPrintsWhereItWasDrawn) {
    const QString file = dir.filePath("yol.zrp"); // not there yet: "Kaydet" writes it without asking
    tasarla(file, [&](TDizaynAnaF& d) {
        EXPECT_EQ(d.TabControl1->tabText(0), "Report1");
        // a taller detail band first, through its height row
        d.DsnStage1->SetTargets({band(d)});
        // The row takes millimetres, while the widget is sized in whole pixels, so the expected
        // height is rounded: 60 mm comes to 227 pixels.
        row(d, "Yükseklik", "60");
        EXPECT_EQ(band(d)->height(), qRound(60 * PikselMm));
        TDsnOge* label = lay(d, "Dpst_TQRLabel", QPoint(40, 10));
        ASSERT_NE(label, nullptr);
        // A freshly laid object is the selection, so row edits it without a SetTargets call before
        // it. The same holds for the vertical label and the matrix code further down.
        row(d, "Metin", "Merhaba");
        EXPECT_EQ(label->Nesne->Get("Caption"), "Merhaba");
        // a drag of 21 by 3 pixels moves in 8-pixel steps: 16 and 0
        const QPoint was = label->pos();
        // Whole steps count, measured from where the label was: 21 holds two steps of 8 and 3
        // holds none. Rounding to the nearest step would give 24 instead of 16.
        drag(label, QPoint(5, 5), QPoint(21, 3));
        EXPECT_EQ(label->pos() - was, QPoint(16, 0));
        // This frame side is what later produces the line operation looked for in the exported
        // page; without it the frame check at the end has nothing to find.
        row(d, "Alt Çizgi", "Var");
        EXPECT_EQ(label->Nesne->Get("Frame.DrawBottom"), "True");
        TDsnOge* vertical = lay(d, "Dpst_TQRLabelDikey", QPoint(300, 20));
        row(d, "Metin", "Dik");
        // Degree is kept in tenths of a degree, so 900 is the quarter turn that makes this label
        // vertical.
        EXPECT_EQ(vertical->Nesne->Get("Degree"), "900");
        TDsnOge* shape = lay(d, "Dpst_TQRShape", QPoint(40, 80));
        EXPECT_EQ(shape->Nesne->ClassName(), "TQRShape");
        TDsnOge* bar = lay(d, "DpsT_StBarCode", QPoint(400, 20));
        EXPECT_EQ(bar->Nesne->Get("Code"), "123456789012");
        lay(d, "Dpst_TQrDataMatrixBarcode", QPoint(600, 20));
        row(d, "Barkod", "LUMORA");
        QTest::keyClick(&d, Qt::Key_S, Qt::ControlModifier);
        EXPECT_FALSE(d.Degisti);
        EXPECT_TRUE(QFile::exists(file));
        const QPoint labelAt = label->pos();
        // Nesne keeps millimetres and the widget keeps pixels. The two are compared after the drag
        // and the save, so a move that reached just the screen would show up here.
        EXPECT_NEAR(label->Nesne->GetDouble("Left"), labelAt.x() / PikselMm, 0.01);
    });
    // No message may have appeared while opening, editing or saving; a failed save would make the
    // checks on the file below pointless, hence the ASSERT.
    ASSERT_TRUE(mesajlar.isEmpty()) << mesajlar.join('\n').toStdString();
    const Nesneler saved = ZrpYukle(file);
    TRaporNesnesi* label = saved[0]->Find("QRLabel1");
    ASSERT_NE(label, nullptr);
    r.Print(file, pp::Index("Lazer"));
    const QStringList jobs = pp::StandInJobs();
    ASSERT_EQ(jobs.size(), 1);
    // pdftotext -bbox: the word's box in points from the page's top left
    const QString xml = run("pdftotext", {"-bbox", jobs[0], "-"});
    const QRegularExpression word(QStringLiteral(
        "<word xMin=\"([\\d.]+)\" yMin=\"([\\d.]+)\" xMax=\"([\\d.]+)\" yMax=\"([\\d.]+)\">Merhaba</word>"));
    const auto m = word.match(xml);
    ASSERT_TRUE(m.hasMatch()) << xml.toStdString();
    // A point is 1/72 inch, so this factor turns the points of the PDF into millimetres, the unit
    // of the saved design.
    const double pt = 25.4 / 72;
    // Left and Top count from the band, the PDF from the page corner, and 10 mm lie between them
    // on both axes. The top value holds because the detail band is the first thing on the page; a
    // band printed above it would push the label down.
    const double left = 10 + label->GetDouble("Left"), top = 10 + label->GetDouble("Top");
    EXPECT_NEAR(m.captured(1).toDouble() * pt, left, 1.0);
    // The word's box follows the font and not the label's height, so its top edge cannot be
    // compared directly. Its middle can, and it has to fall on the middle of the label.
    const double mid = (m.captured(2).toDouble() + m.captured(4).toDouble()) / 2 * pt;
    EXPECT_NEAR(mid, top + label->GetDouble("Height") / 2, 1.0);
    EXPECT_TRUE(xml.contains(">Dik<")) << "the rotated label";
    // the prepared page's recording: the label's bottom frame line and the shape's rectangle
    const QString qrp = dir.filePath("yol.qrp");
    // The exported recording keeps separate drawing operations in millimetres, so lines and
    // rectangles can be matched to 0.01 mm here, against the 1 mm allowed for text in the PDF.
    r.ExportReport(file, qrp, "QRP");
    report::PageStore store;
    QFile q(qrp);
    ASSERT_TRUE(q.open(QIODevice::ReadOnly));
    ASSERT_TRUE(store.load(q)) << store.loadError().toStdString();
    const report::PageRecord page = store.page(0);
    // The label's rectangle in page coordinates, with the 10 mm offset already inside left and
    // top. The frame line has to run along its bottom edge from corner to corner.
    const QRectF box(left, top, label->GetDouble("Width"), label->GetDouble("Height"));
    bool frame = false, rect = false;
    const TRaporNesnesi* shape = saved[0]->Find("QRShape1");
    ASSERT_NE(shape, nullptr);
    for (const report::DrawOp& o : page.ops) {
        // A bottom frame line is recognised by its height on the page and both its ends, so a line
        // of another object or another side of the frame does not count.
        if (o.kind == report::DrawOp::Line && std::abs(o.rect.top() - box.bottom()) < 0.01 &&
            std::abs(o.rect.left() - box.left()) < 0.01 && std::abs(o.rect.right() - box.right()) < 0.01)
            frame = true;
        // The rectangle's left edge is taken back to band coordinates by subtracting the same 10
        // mm, then compared with the shape's own Left; the width needs no shift.
        if (o.kind == report::DrawOp::Rect && std::abs(o.rect.left() - 10 - shape->GetDouble("Left")) < 0.01 &&
            std::abs(o.rect.width() - shape->GetDouble("Width")) < 0.01)
            rect = true;
    }
    EXPECT_TRUE(frame);
    EXPECT_TRUE(rect);
    // both codes read back from the printed page
    run("pdftoppm", {"-r", "300", "-png", "-singlefile", jobs[0], dir.filePath("sayfa")});
    // pdftoppm with -singlefile adds the extension itself and no page number, so the output name
    // "sayfa" given above is found here as sayfa.png.
    const QString codes = run("zbarimg", {"-q", dir.filePath("sayfa.png")});
    // The object holds 12 digits and the reader returns 13, the last being the EAN check digit.
    // For 123456789012 the odd places sum to 26 and the even ones to 22, so 26 + 3 * 22 = 92, and
    // 8 brings it to the next ten.
    EXPECT_TRUE(codes.contains("EAN-13:1234567890128")) << codes.toStdString();
    EXPECT_TRUE(codes.contains("QR-Code:LUMORA")) << codes.toStdString();
}

// Both directions of a failure are covered: a read that fails must leave the open design as it
// was, and a write that fails must leave the design, its flag and the old file as they were. The
// messages are gathered in order in mesajlar and compared after the form is gone.
TEST_F(DizaynAnaTest, AFileThatDoesNotReadChangesNothingAndAFailedWriteKeepsTheWork) {
    const QString bad = dir.filePath("bozuk.zrp");
    {
        // The inner block closes the file, which flushes it to disk before the designer tries to
        // read it.
        QFile f(bad);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // The text is well-formed XML, so an XML parser alone would accept it; the refusal has to
        // come from the element the report reader does not know.
        f.write("<zrp version=\"1\"><TQuickRep Name=\"Report1\"><Bozuk/></TQuickRep></zrp>");
    }
    // named when the form is shown: the message, the start page, no file name
    tasarla(bad, [&](TDizaynAnaF& d) {
        // With the name left empty, a later save asks for a file and cannot write the start page
        // over the damaged one.
        EXPECT_EQ(d.Filename, QString());
        EXPECT_EQ(d.TabControl1->tabText(0), "Report1");
        EXPECT_NE(d.Oge("DetailBand1"), nullptr);
    });
    EXPECT_EQ(mesajlar, QStringList{"bozuk.zrp okunamadı"});

    // "Dosya Aç" on it: the design, its name and its flag stay
    const QString good = dir.filePath("iyi.zrp");
    mesajlar.clear();
    tasarla(good, [&](TDizaynAnaF& d) {
        TDsnOge* label = lay(d, "Dpst_TQRLabel", QPoint(40, 10));
        ASSERT_NE(label, nullptr);
        // kaydetAdi is the name the file dialog hands back, for opening as well as for saving, so
        // Ctrl+O below gets the damaged file.
        kaydetAdi = bad;
        QTest::keyClick(&d, Qt::Key_O, Qt::ControlModifier); // the prompt answers No
        EXPECT_EQ(d.Filename, good);
        // Answering No gives up the changes only if the other file can be loaded. As it cannot,
        // the design is still the unsaved one and the flag must say so.
        EXPECT_TRUE(d.Degisti);
        EXPECT_NE(d.Oge(label->objectName()), nullptr);
        // a write that fails midway (a full disk): the message, the flag and the name stay, the file is whole
        const QString full = dir.filePath("dolu.zrp");
        {
            QFile f(full);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write("eski");
        }
        // Setting the name directly points the next Ctrl+S at the existing file without going
        // through a dialog.
        d.Filename = full;
        {
            // The limit holds while sinir lives, which covers the save by key and the one made on
            // closing. The block ends before the file is read back, so the limit cannot disturb
            // the check.
            DosyaSiniri sinir(64);
            QTest::keyClick(&d, Qt::Key_S, Qt::ControlModifier);
            EXPECT_TRUE(d.Degisti);
            EXPECT_EQ(d.Filename, full);
            // the prompt's Yes whose write fails keeps the form open
            cevaplar = {QMessageBox::Yes};
            // Closing a changed form asks first. Yes starts a save, and since that fails the close
            // has to be refused, or the work would be lost together with the window.
            d.close();
            EXPECT_TRUE(d.isVisible());
        }
        QFile f(full);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        // A save that truncated its target before writing would have lost the old text, so this
        // shows that the target is left alone until the new content is complete.
        EXPECT_EQ(f.readAll(), "eski");
        // The form is still changed, so its final close asks again, and No lets it go without
        // another failing save.
        cevaplar = {QMessageBox::No};
    });
    EXPECT_EQ(mesajlar.value(0), "bozuk.zrp okunamadı");
    const QString yazilamadi = QString("\"%1\" dosyası yazılamadı.").arg(dir.filePath("dolu.zrp"));
    // The same text is expected twice: once from Ctrl+S and once from the save that Yes started on
    // closing. The message of the failed open comes before both.
    EXPECT_EQ(mesajlar.mid(1), QStringList({yazilamadi, yazilamadi}));
}

// The selection order differs from the order on the band, so a tool that took the leftmost object
// as its reference would give other numbers. With the label at 20, 10 wide, as the first, its
// right edge is 30, and right alignment puts the 30 wide label at 0 and the 20 wide one at 10.
TEST_F(DizaynAnaTest, TheAlignmentToolsActOnTheFirstSelected) {
    // three labels at lefts 10, 20 and 50 pixels, widths 30, 10, 20, selected 20, 50, 10
    const struct {
        int tool;
        QList<int> lefts, widths; // after, in the order 10, 20, 50
    } cases[] = {
        {0, {20, 20, 20}, {30, 10, 20}},   // left of the first selected, not the leftmost
        {3, {10, 30, 50}, {30, 10, 20}},   // equal spacing: 20 moves to 30
        {4, {0, 20, 10}, {30, 10, 20}},    // right edges on the first's
        {5, {10, 20, 50}, {10, 10, 10}},   // the first's width
    };
    const QString file = dir.filePath("hiza.zrp");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.tool);
        // No file under this name means tasarla begins on the start page, so a case cannot inherit
        // labels from the one before it.
        QFile::remove(file);
        tasarla(file, [&](TDizaynAnaF& d) {
            QList<TDsnOge*> l;
            const int lefts[] = {10, 20, 50}, widths[] = {30, 10, 20};
            for (int i = 0; i < 3; ++i) {
                TDsnOge* o = lay(d, "Dpst_TQRLabel", QPoint(100 + i * 100, 5));
                ASSERT_NE(o, nullptr);
                l << o;
            }
            for (int i = 0; i < 3; ++i) {
                l[i]->setGeometry(lefts[i], 5, widths[i], 13);
                // setGeometry moves just the widget. GeriYaz carries the new place into the Nesne
                // in millimetres, so that stage and design agree before a tool is used.
                GeriYaz(*l[i]);
            }
            // l[1], the label at 20, comes first and is therefore the reference for the tools in
            // the table.
            d.DsnStage1->SetTargets({l[1], l[2], l[0]});
            QTest::mouseClick(d.HizaDugmeleri[c.tool], Qt::LeftButton);
            for (int i = 0; i < 3; ++i) {
                EXPECT_EQ(l[i]->x(), c.lefts[i]) << i;
                EXPECT_EQ(l[i]->width(), c.widths[i]) << i;
            }
            // two selected: equal spacing does nothing
            d.DsnStage1->SetTargets({l[0], l[1]});
            // The value is taken after the tool under test has run, because by now the label may
            // no longer be at its starting place.
            const int x1 = l[1]->x();
            QTest::mouseClick(d.HizaDugmeleri[3], Qt::LeftButton);
            EXPECT_EQ(l[1]->x(), x1);
            // keys: Ctrl+Shift+Right moves 5, Shift+Right widens 1, Right alone is the stage's
            d.DsnStage1->SetTargets({l[0]});
            d.DsnStage1->setFocus();
            // The key steps are measured from here for the same reason: the tool may already have
            // moved or resized this label. The two key presses add up, giving 5 to the right and 1
            // in width, and the plain arrow adds nothing.
            const QRect g = l[0]->geometry();
            QTest::keyClick(d.DsnStage1, Qt::Key_Right, Qt::ControlModifier | Qt::ShiftModifier);
            EXPECT_EQ(l[0]->x(), g.x() + 5);
            QTest::keyClick(d.DsnStage1, Qt::Key_Right, Qt::ShiftModifier);
            EXPECT_EQ(l[0]->width(), g.width() + 1);
            QTest::keyClick(d.DsnStage1, Qt::Key_Right);
            EXPECT_EQ(l[0]->geometry(), QRect(g.x() + 5, g.y(), g.width() + 1, g.height()));
            // Esc selects the band it lies on
            QTest::keyClick(d.DsnStage1, Qt::Key_Escape);
            // Targets(0) is the first selected widget, so after Esc the band has taken the label's
            // place in the selection.
            EXPECT_EQ(d.DsnStage1->Targets(0), band(d));
            cevaplar = {QMessageBox::No};
        });
    }
}

TEST_F(DizaynAnaTest, TheTwelveAlignmentToolsOnTheirSelections) {
    // three labels at (10, 10, 30, 30), (20, 20, 10, 10) and (50, 50, 20, 20) on a
    // band of 718 by 227 pixels; "first" is the first selected, the one at 20
    const QRect start[] = {{10, 10, 30, 30}, {20, 20, 10, 10}, {50, 50, 20, 20}};
    // The group spans 10 to 70, 60 pixels, both ways. Across the band (718 - 60) / 2 = 329, so the
    // lefts shift by 319 to 329, 339 and 369. Down it (227 - 60) / 2 = 83.5 is cut to 83, a shift
    // of 73. Equal spacing divides the distance between left or top edges, not the gaps: the outer
    // ones stay at 10 and 50, so the middle one goes to 30.
    const struct {
        const char* name;
        int tool;
        // Indexes into start, in the order of selection; the first one is the reference. Equal
        // spacing is listed with two orders because it must sort by position and give the same
        // result for both.
        QList<int> selected;
        QList<QRect> after; // empty: nothing moves
    } cases[] = {
        {"left on the first, not the leftmost", 0, {1, 2, 0}, {{20, 10, 30, 30}, {20, 20, 10, 10}, {20, 50, 20, 20}}},
        {"centres on the first's centre", 1, {1, 2, 0}, {{10, 10, 30, 30}, {20, 20, 10, 10}, {15, 50, 20, 20}}},
        {"the group centred in the band", 2, {1, 2, 0}, {{329, 10, 30, 30}, {339, 20, 10, 10}, {369, 50, 20, 20}}},
        {"equal spacing: 20 moves to 30", 3, {1, 2, 0}, {{10, 10, 30, 30}, {30, 20, 10, 10}, {50, 50, 20, 20}}},
        {"equal spacing in another order", 3, {2, 0, 1}, {{10, 10, 30, 30}, {30, 20, 10, 10}, {50, 50, 20, 20}}},
        {"right edges on the first's", 4, {1, 2, 0}, {{0, 10, 30, 30}, {20, 20, 10, 10}, {10, 50, 20, 20}}},
        {"the first's width", 5, {1, 2, 0}, {{10, 10, 10, 30}, {20, 20, 10, 10}, {50, 50, 10, 20}}},
        {"top on the first", 6, {1, 2, 0}, {{10, 20, 30, 30}, {20, 20, 10, 10}, {50, 20, 20, 20}}},
        {"middles on the first's middle", 7, {1, 2, 0}, {{10, 10, 30, 30}, {20, 20, 10, 10}, {50, 15, 20, 20}}},
        {"the group centred in the band's height", 8, {1, 2, 0}, {{10, 83, 30, 30}, {20, 93, 10, 10}, {50, 123, 20, 20}}},
        {"equal vertical spacing", 9, {1, 2, 0}, {{10, 10, 30, 30}, {20, 30, 10, 10}, {50, 50, 20, 20}}},
        {"bottoms on the first's", 10, {1, 2, 0}, {{10, 0, 30, 30}, {20, 20, 10, 10}, {50, 10, 20, 20}}},
        {"the first's height", 11, {1, 2, 0}, {{10, 10, 30, 10}, {20, 20, 10, 10}, {50, 50, 20, 10}}},
        {"one object centred across its band", 2, {0}, {{344, 10, 30, 30}, {20, 20, 10, 10}, {50, 50, 20, 20}}},
        {"one object centred down its band", 8, {0}, {{10, 98, 30, 30}, {20, 20, 10, 10}, {50, 50, 20, 20}}},
        {"equal spacing needs three", 3, {0, 2}, {}},
        {"left needs two", 0, {2}, {}},
        {"the same height needs two", 11, {2}, {}},
    };
    tasarla(dir.filePath("hiza12.zrp"), [&](TDizaynAnaF& d) {
        d.DsnStage1->SetTargets({band(d)});
        row(d, "Yükseklik", "60");
        // The centring numbers in the table are worked out for exactly this band, so another size
        // stops the test here instead of failing case after case.
        ASSERT_EQ(band(d)->size(), QSize(718, 227));
        QList<TDsnOge*> l;
        for (int i = 0; i < 3; ++i) {
            TDsnOge* o = lay(d, "Dpst_TQRLabel", QPoint(100 + i * 100, 5));
            ASSERT_NE(o, nullptr);
            l << o;
        }
        for (const auto& c : cases) {
            SCOPED_TRACE(c.name);
            // The cases share one form and the same three labels, so each case first puts them
            // back to the starting rectangles, in the widgets and in the design.
            for (int i = 0; i < 3; ++i) {
                l[i]->setGeometry(start[i]);
                GeriYaz(*l[i]);
            }
            QList<QWidget*> sel;
            for (int i : c.selected) sel << l[i];
            d.DsnStage1->SetTargets(sel);
            // Placing the labels is not the action under test; clearing the flag here makes it
            // report on the tool alone.
            d.Degisti = false;
            QTest::mouseClick(d.HizaDugmeleri[c.tool], Qt::LeftButton);
            for (int i = 0; i < 3; ++i) {
                const QRect want = c.after.isEmpty() ? start[i] : c.after[i];
                EXPECT_EQ(l[i]->geometry(), want) << i;
                // the design follows the stage, in millimetres
                EXPECT_NEAR(l[i]->Nesne->GetDouble("Left"), want.x() / PikselMm, 0.001) << i;
                EXPECT_NEAR(l[i]->Nesne->GetDouble("Top"), want.y() / PikselMm, 0.001) << i;
                EXPECT_NEAR(l[i]->Nesne->GetDouble("Width"), want.width() / PikselMm, 0.001) << i;
                EXPECT_NEAR(l[i]->Nesne->GetDouble("Height"), want.height() / PikselMm, 0.001) << i;
            }
            // A tool that refuses its selection must not mark the design as changed, or closing
            // would ask about saving nothing. Centring in the band works with one object, while
            // aligning and sizing need two and equal spacing needs three.
            EXPECT_EQ(d.Degisti, !c.after.isEmpty());
        }
        cevaplar = {QMessageBox::No};
    });
}

// Ctrl moves by 1 pixel, Ctrl with Shift by 5, and Shift alone changes the size by 1, where Right
// and Down enlarge and Left and Up shrink. Two objects of different place and size are selected,
// so a step applied to the first alone or copied from it would be noticed.
TEST_F(DizaynAnaTest, TheArrowKeysMoveAndSizeEverySelectedObject) {
    const struct {
        const char* name;
        Qt::Key key;
        Qt::KeyboardModifiers mods;
        QPoint move;
        QSize size;
    } cases[] = {
        {"Ctrl+Right", Qt::Key_Right, Qt::ControlModifier, {1, 0}, {0, 0}},
        {"Ctrl+Left", Qt::Key_Left, Qt::ControlModifier, {-1, 0}, {0, 0}},
        {"Ctrl+Up", Qt::Key_Up, Qt::ControlModifier, {0, -1}, {0, 0}},
        {"Ctrl+Down", Qt::Key_Down, Qt::ControlModifier, {0, 1}, {0, 0}},
        {"Ctrl+Shift+Left", Qt::Key_Left, Qt::ControlModifier | Qt::ShiftModifier, {-5, 0}, {0, 0}},
        {"Ctrl+Shift+Down", Qt::Key_Down, Qt::ControlModifier | Qt::ShiftModifier, {0, 5}, {0, 0}},
        {"Shift+Up", Qt::Key_Up, Qt::ShiftModifier, {0, 0}, {0, -1}},
        {"Shift+Down", Qt::Key_Down, Qt::ShiftModifier, {0, 0}, {0, 1}},
        {"Shift+Left", Qt::Key_Left, Qt::ShiftModifier, {0, 0}, {-1, 0}},
        {"Shift+Right", Qt::Key_Right, Qt::ShiftModifier, {0, 0}, {1, 0}},
        {"Up alone is the stage's", Qt::Key_Up, Qt::NoModifier, {0, 0}, {0, 0}},
    };
    tasarla(dir.filePath("ok.zrp"), [&](TDizaynAnaF& d) {
        TDsnOge* a = lay(d, "Dpst_TQRLabel", QPoint(40, 8));
        TDsnOge* b = lay(d, "Dpst_TQRLabel", QPoint(200, 8));
        ASSERT_TRUE(a && b);
        for (const auto& c : cases) {
            SCOPED_TRACE(c.name);
            a->setGeometry(40, 10, 50, 13);
            b->setGeometry(200, 12, 60, 15);
            GeriYaz(*a);
            GeriYaz(*b);
            d.DsnStage1->SetTargets({a, b});
            d.DsnStage1->setFocus();
            d.Degisti = false;
            QTest::keyClick(d.DsnStage1, c.key, c.mods);
            // QPoint() is (0, 0), but a default QSize is (-1, -1), so "no change in size" has to
            // be written out as QSize(0, 0) for this comparison.
            const bool acted = c.move != QPoint() || c.size != QSize(0, 0);
            EXPECT_EQ(a->geometry(), QRect(QPoint(40, 10) + c.move, QSize(50, 13) + c.size));
            EXPECT_EQ(b->geometry(), QRect(QPoint(200, 12) + c.move, QSize(60, 15) + c.size));
            // The second object stands for the whole selection here: its design values must follow
            // the key as well, not just its widget.
            EXPECT_NEAR(b->Nesne->GetDouble("Left"), b->x() / PikselMm, 0.001);
            EXPECT_NEAR(b->Nesne->GetDouble("Height"), b->height() / PikselMm, 0.001);
            EXPECT_EQ(d.Degisti, acted);
        }
        cevaplar = {QMessageBox::No};
    });
}

// With no name there is nothing to write to, so saving goes through the dialog first. The two
// halves show both answers: an empty one leaves the design unsaved, a name becomes the form's own.
TEST_F(DizaynAnaTest, AnEmptyNameStartsOnTheStartPageAndKaydetAsksForOne) {
    tasarla(QString(), [&](TDizaynAnaF& d) {
        EXPECT_EQ(d.Filename, QString());
        ASSERT_EQ(d.TabControl1->count(), 1);
        EXPECT_EQ(d.TabControl1->tabText(0), "Report1");
        EXPECT_NE(d.Oge("DetailBand1"), nullptr);
        // ActiveReport is the very Nesne behind the page widget and not a copy, so edits made
        // through either reach the same object.
        EXPECT_EQ(d.ActiveReport, d.Oge("Report1")->Nesne);
        EXPECT_FALSE(d.Degisti);
        lay(d, "Dpst_TQRLabel", QPoint(40, 10));
        // the dialog cancelled: nothing written, the work stays
        kaydetAdi.clear();
        QTest::keyClick(&d, Qt::Key_S, Qt::ControlModifier);
        EXPECT_EQ(d.Filename, QString());
        EXPECT_TRUE(d.Degisti);
        // a name without extension takes ".zrp"
        kaydetAdi = dir.filePath("adsiz");
        QTest::keyClick(&d, Qt::Key_S, Qt::ControlModifier);
        // The form keeps the completed name, so the next plain save goes to adsiz.zrp without
        // asking.
        EXPECT_EQ(d.Filename, dir.filePath("adsiz.zrp"));
        EXPECT_FALSE(d.Degisti);
    });
    EXPECT_TRUE(mesajlar.isEmpty()) << mesajlar.join('\n').toStdString();
    // The label was laid before the cancelled dialog, so finding it in the file shows that the
    // cancelled attempt cost nothing.
    EXPECT_NE(ZrpYukle(dir.filePath("adsiz.zrp"))[0]->Find("QRLabel1"), nullptr);
}

// The saved file is made first, then the folder is closed to writing and saving is tried in three
// ways. Whatever the target was, the form must keep its old name and its changed flag, and the
// message must name the file that could not be written.
TEST_F(DizaynAnaTest, AFailedSaveAsOrAReadOnlyFolderKeepsTheDesignAndTheFlag) {
    const QString klasor = dir.filePath("salt");
    ASSERT_TRUE(QDir().mkpath(klasor));
    const QString file = klasor + "/eski.zrp";
    // This has to happen while the folder can still be written; it creates the file that the cases
    // later open and that must survive them.
    tasarla(file, [&](TDizaynAnaF& d) { QTest::keyClick(&d, Qt::Key_S, Qt::ControlModifier); });
    // Without write permission on the folder no entry can be created, renamed or removed in it,
    // which also blocks saving through a temporary file.
    QFile::setPermissions(klasor, QFile::ReadOwner | QFile::ExeOwner);
    QProcess::execute("chattr", {"+i", klasor}); // read-only even for root
    // The destructor runs on each way out, including a failed ASSERT and the skip below, so the
    // temporary directory can be removed afterwards. The immutable flag goes first, since
    // permissions cannot be changed while it is set.
    struct Geri {
        QString k;
        ~Geri() {
            QProcess::execute("chattr", {"-i", k});
            QFile::setPermissions(k, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        }
    } geri{klasor};
    // Permissions do not bind root, and chattr may be missing or unsupported by the file system. A
    // trial file tells whether the folder really refuses writes; if it does not, the cases would
    // prove nothing.
    QFile probe(klasor + "/deneme");
    if (probe.open(QIODevice::WriteOnly)) {
        probe.remove();
        GTEST_SKIP() << "no folder can be made read-only here";
    }
    QByteArray before;
    {
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        before = f.readAll();
    }
    const struct {
        const char* name;
        const char* command;
        // Left empty for Kaydet, which already has a name and writes to it without the dialog.
        QString target; // the name the dialog gives
    } cases[] = {
        {"Kaydet into the read-only folder", "Kaydet", QString()},
        {"Farklı Kaydet into the read-only folder", "FarkliKaydet", klasor + "/yeni.zrp"},
        {"Farklı Kaydet into a folder that is not there", "FarkliKaydet", dir.filePath("yok/yeni.zrp")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        mesajlar.clear();
        tasarla(file, [&](TDizaynAnaF& d) {
            TDsnOge* label = lay(d, "Dpst_TQRLabel", QPoint(40, 10));
            ASSERT_NE(label, nullptr);
            kaydetAdi = c.target;
            d.findChild<QAction*>(QString::fromLatin1(c.command))->trigger();
            EXPECT_TRUE(d.Degisti);
            // A failed Farklı Kaydet must not take over the new name, or the next plain save would
            // go to the place that has just failed.
            EXPECT_EQ(d.Filename, file);
            EXPECT_EQ(d.StatusBar1->currentMessage(), file);
            EXPECT_NE(d.Oge(label->objectName()), nullptr) << "the design stays on the stage";
            cevaplar = {QMessageBox::No};
        });
        // The expected message names the file that was tried: the dialog's name for Farklı Kaydet,
        // the form's own for Kaydet.
        const QString target = c.target.isEmpty() ? file : c.target;
        EXPECT_EQ(mesajlar, QStringList{QString("\"%1\" dosyası yazılamadı.").arg(target)});
        if (!c.target.isEmpty()) {
            EXPECT_FALSE(QFile::exists(c.target));
        }
    }
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), before) << "the old file is whole";
    // Listing works because read and execute permission were left on the folder. An entry beside
    // eski.zrp would be the remains of an aborted save.
    EXPECT_EQ(QDir(klasor).entryList(QDir::Files), QStringList{"eski.zrp"}) << "no temporary file left";
}

} // namespace
