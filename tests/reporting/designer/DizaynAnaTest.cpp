// The report designer opened as the user opens it, "Tasarla" of the report
// list: objects laid from the palette and moved with the mouse, the inspector,
// the alignment tools and keys, saves that fail and files that do not read,
// then the saved design printed to a stand-in PDF printer and read back.
#include "platform/report/ReportPage.h"
#include "tests/reporting/designer/DizaynTest.h"
#include "tests/support/DosyaSiniri.h"

#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QTreeWidget>
#include <gtest/gtest.h>

namespace {

using namespace dizayntest;
using DizaynAnaTest = DizaynTest;

TEST_F(DizaynAnaTest, ADesignDrawnWithTheMouseIsSavedAndPrintsWhereItWasDrawn) {
    const QString file = dir.filePath("yol.zrp"); // not there yet: "Kaydet" writes it without asking
    tasarla(file, [&](TDizaynAnaF& d) {
        EXPECT_EQ(d.TabControl1->tabText(0), "Report1");
        // a taller detail band first, through its height row
        d.DsnStage1->SetTargets({band(d)});
        row(d, "Yükseklik", "60");
        EXPECT_EQ(band(d)->height(), qRound(60 * PikselMm));
        TDsnOge* label = lay(d, "Dpst_TQRLabel", QPoint(40, 10));
        ASSERT_NE(label, nullptr);
        row(d, "Metin", "Merhaba");
        EXPECT_EQ(label->Nesne->Get("Caption"), "Merhaba");
        // a drag of 21 by 3 pixels moves in 8-pixel steps: 16 and 0
        const QPoint was = label->pos();
        drag(label, QPoint(5, 5), QPoint(21, 3));
        EXPECT_EQ(label->pos() - was, QPoint(16, 0));
        row(d, "Alt Çizgi", "Var");
        EXPECT_EQ(label->Nesne->Get("Frame.DrawBottom"), "True");
        TDsnOge* vertical = lay(d, "Dpst_TQRLabelDikey", QPoint(300, 20));
        row(d, "Metin", "Dik");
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
        EXPECT_NEAR(label->Nesne->GetDouble("Left"), labelAt.x() / PikselMm, 0.01);
    });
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
    const double pt = 25.4 / 72;
    const double left = 10 + label->GetDouble("Left"), top = 10 + label->GetDouble("Top");
    EXPECT_NEAR(m.captured(1).toDouble() * pt, left, 1.0);
    const double mid = (m.captured(2).toDouble() + m.captured(4).toDouble()) / 2 * pt;
    EXPECT_NEAR(mid, top + label->GetDouble("Height") / 2, 1.0);
    EXPECT_TRUE(xml.contains(">Dik<")) << "the rotated label";
    // the prepared page's recording: the label's bottom frame line and the shape's rectangle
    const QString qrp = dir.filePath("yol.qrp");
    r.ExportReport(file, qrp, "QRP");
    report::PageStore store;
    QFile q(qrp);
    ASSERT_TRUE(q.open(QIODevice::ReadOnly));
    ASSERT_TRUE(store.load(q)) << store.loadError().toStdString();
    const report::PageRecord page = store.page(0);
    const QRectF box(left, top, label->GetDouble("Width"), label->GetDouble("Height"));
    bool frame = false, rect = false;
    const TRaporNesnesi* shape = saved[0]->Find("QRShape1");
    ASSERT_NE(shape, nullptr);
    for (const report::DrawOp& o : page.ops) {
        if (o.kind == report::DrawOp::Line && std::abs(o.rect.top() - box.bottom()) < 0.01 &&
            std::abs(o.rect.left() - box.left()) < 0.01 && std::abs(o.rect.right() - box.right()) < 0.01)
            frame = true;
        if (o.kind == report::DrawOp::Rect && std::abs(o.rect.left() - 10 - shape->GetDouble("Left")) < 0.01 &&
            std::abs(o.rect.width() - shape->GetDouble("Width")) < 0.01)
            rect = true;
    }
    EXPECT_TRUE(frame);
    EXPECT_TRUE(rect);
    // both codes read back from the printed page
    run("pdftoppm", {"-r", "300", "-png", "-singlefile", jobs[0], dir.filePath("sayfa")});
    const QString codes = run("zbarimg", {"-q", dir.filePath("sayfa.png")});
    EXPECT_TRUE(codes.contains("EAN-13:1234567890128")) << codes.toStdString();
    EXPECT_TRUE(codes.contains("QR-Code:LUMORA")) << codes.toStdString();
}

TEST_F(DizaynAnaTest, AFileThatDoesNotReadChangesNothingAndAFailedWriteKeepsTheWork) {
    const QString bad = dir.filePath("bozuk.zrp");
    {
        QFile f(bad);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("<zrp version=\"1\"><TQuickRep Name=\"Report1\"><Bozuk/></TQuickRep></zrp>");
    }
    // named when the form is shown: the message, the start page, no file name
    tasarla(bad, [&](TDizaynAnaF& d) {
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
        kaydetAdi = bad;
        QTest::keyClick(&d, Qt::Key_O, Qt::ControlModifier); // the prompt answers No
        EXPECT_EQ(d.Filename, good);
        EXPECT_TRUE(d.Degisti);
        EXPECT_NE(d.Oge(label->objectName()), nullptr);
        // a write that fails midway (a full disk): the message, the flag and the name stay, the file is whole
        const QString full = dir.filePath("dolu.zrp");
        {
            QFile f(full);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write("eski");
        }
        d.Filename = full;
        {
            DosyaSiniri sinir(64);
            QTest::keyClick(&d, Qt::Key_S, Qt::ControlModifier);
            EXPECT_TRUE(d.Degisti);
            EXPECT_EQ(d.Filename, full);
            // the prompt's Yes whose write fails keeps the form open
            cevaplar = {QMessageBox::Yes};
            d.close();
            EXPECT_TRUE(d.isVisible());
        }
        QFile f(full);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        EXPECT_EQ(f.readAll(), "eski");
        cevaplar = {QMessageBox::No};
    });
    EXPECT_EQ(mesajlar.value(0), "bozuk.zrp okunamadı");
    const QString yazilamadi = QString("\"%1\" dosyası yazılamadı.").arg(dir.filePath("dolu.zrp"));
    EXPECT_EQ(mesajlar.mid(1), QStringList({yazilamadi, yazilamadi}));
}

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
                GeriYaz(*l[i]);
            }
            d.DsnStage1->SetTargets({l[1], l[2], l[0]});
            QTest::mouseClick(d.HizaDugmeleri[c.tool], Qt::LeftButton);
            for (int i = 0; i < 3; ++i) {
                EXPECT_EQ(l[i]->x(), c.lefts[i]) << i;
                EXPECT_EQ(l[i]->width(), c.widths[i]) << i;
            }
            // two selected: equal spacing does nothing
            d.DsnStage1->SetTargets({l[0], l[1]});
            const int x1 = l[1]->x();
            QTest::mouseClick(d.HizaDugmeleri[3], Qt::LeftButton);
            EXPECT_EQ(l[1]->x(), x1);
            // keys: Ctrl+Shift+Right moves 5, Shift+Right widens 1, Right alone is the stage's
            d.DsnStage1->SetTargets({l[0]});
            d.DsnStage1->setFocus();
            const QRect g = l[0]->geometry();
            QTest::keyClick(d.DsnStage1, Qt::Key_Right, Qt::ControlModifier | Qt::ShiftModifier);
            EXPECT_EQ(l[0]->x(), g.x() + 5);
            QTest::keyClick(d.DsnStage1, Qt::Key_Right, Qt::ShiftModifier);
            EXPECT_EQ(l[0]->width(), g.width() + 1);
            QTest::keyClick(d.DsnStage1, Qt::Key_Right);
            EXPECT_EQ(l[0]->geometry(), QRect(g.x() + 5, g.y(), g.width() + 1, g.height()));
            // Esc selects the band it lies on
            QTest::keyClick(d.DsnStage1, Qt::Key_Escape);
            EXPECT_EQ(d.DsnStage1->Targets(0), band(d));
            cevaplar = {QMessageBox::No};
        });
    }
}

} // namespace
