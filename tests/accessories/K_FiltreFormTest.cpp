// The please-wait window, alone and as the main window's filter form.
#include "tests/support/TestHome.h"
#include "accessories/K_FiltreFormU.h"
#include "core/general/ZtGenel.h"
#include "company/D_Sirket.h"
#include "shell/mainwindow/AnaF.h"
#include "shell/generaldata/D_Genel.h"
#include "shell/mainwindow/Program.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QMouseEvent>
#include <QProgressBar>
#include <QScreen>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

void pumpUntil(const std::function<bool()>& done) {
    QElapsedTimer t;
    t.start();
    while (!done() && t.elapsed() < 5000) QApplication::processEvents(QEventLoop::AllEvents, 20);
}

void mouse(QWidget* w, QEvent::Type type, const QPoint& global, Qt::MouseButtons buttons) {
    QMouseEvent e(type, w->mapFromGlobal(global), global, Qt::LeftButton, buttons, Qt::NoModifier);
    QApplication::sendEvent(w, &e);
}

} // namespace

TEST(K_FiltreForm, BorderlessOnTopCentredWithAMovingStrip) {
    TK_FiltreFormF f;
    EXPECT_TRUE(f.windowFlags() & Qt::FramelessWindowHint);
    EXPECT_TRUE(f.windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_EQ(f.size(), QSize(296, 178));
    EXPECT_EQ(f.RxLabel1->text(), "...");
    EXPECT_TRUE(f.RxLabel1->wordWrap());
    EXPECT_EQ(f.RxLabel1->alignment(), Qt::AlignCenter);
    EXPECT_EQ(f.JvGIFAnimator1->size(), QSize(280, 13));
    EXPECT_EQ(f.sGauge1->size(), QSize(280, 18));
    EXPECT_EQ(f.sGauge1->maximum(), 100);
    f.GaugeVisibility(true, 10, {});
    f.show();
    EXPECT_FALSE(f.sGauge1->isVisible()) << "showing brings the strip back";
    EXPECT_TRUE(f.JvGIFAnimator1->isVisible());
    EXPECT_TRUE(f.JvGIFAnimator1->Animate());
    const QRect s = f.screen()->geometry();
    EXPECT_EQ(f.pos(), QPoint(s.x() + (s.width() - 296) / 2, s.y() + (s.height() - 178) / 2));
    const int frame = f.JvGIFAnimator1->Frame();
    pumpUntil([&] { return f.JvGIFAnimator1->Frame() > frame; });
    EXPECT_GT(f.JvGIFAnimator1->Frame(), frame) << "the strip moves";
    f.close();
    EXPECT_FALSE(f.isVisible());
}

TEST(K_FiltreForm, GaugeTakesThePlaceOfTheStrip) {
    TK_FiltreFormF f;
    f.show();
    f.sGauge1->setValue(40);
    f.GaugeVisibility(true, -5, "Aktarılıyor ");
    EXPECT_TRUE(f.sGauge1->isVisible());
    EXPECT_EQ(f.sGauge1->maximum(), 0) << "a negative maximum becomes 0";
    EXPECT_EQ(f.sGauge1->value(), 0);
    EXPECT_EQ(f.sGauge1->y(), f.JvGIFAnimator1->y());
    EXPECT_EQ(f.sGauge1->format(), "Aktarılıyor %p%");
    EXPECT_FALSE(f.JvGIFAnimator1->isVisible());
    EXPECT_FALSE(f.JvGIFAnimator1->Animate());
    f.GaugeVisibility(false, 100, {});
    EXPECT_FALSE(f.sGauge1->isVisible());
    EXPECT_EQ(f.sGauge1->maximum(), 100);
    EXPECT_TRUE(f.JvGIFAnimator1->isVisible());
    EXPECT_TRUE(f.JvGIFAnimator1->Animate());
}

TEST(K_FiltreForm, PressingTheLabelDragsTheWindow) {
    TK_FiltreFormF f;
    f.show();
    const QPoint start = f.pos();
    const QPoint at = f.RxLabel1->mapToGlobal(QPoint(20, 20));
    mouse(f.RxLabel1, QEvent::MouseButtonPress, at, Qt::LeftButton);
    mouse(f.RxLabel1, QEvent::MouseMove, at + QPoint(30, 15), Qt::LeftButton);
    mouse(f.RxLabel1, QEvent::MouseButtonRelease, at + QPoint(30, 15), Qt::NoButton);
    EXPECT_EQ(f.pos(), start + QPoint(30, 15));
    mouse(f.RxLabel1, QEvent::MouseMove, at + QPoint(90, 90), Qt::NoButton);
    EXPECT_EQ(f.pos(), start + QPoint(30, 15)) << "no drag after the release";
}

TEST(K_FiltreForm, TheMainWindowHandsItToTheGeneralComponent) {
    QTemporaryDir dir;
    qputenv("LUMORA_HOME", dir.path().toUtf8());
    anaf::KapatmaOnayi = [] { return true; };
    anaf::FiltreFormuOlustur = [](QWidget* Owner) -> QWidget* { return new TK_FiltreFormF(Owner); };
    {
        TProgram p;
        ProgramOlustur(p, {QStringLiteral("-sp")});
        auto* wait = qobject_cast<TK_FiltreFormF*>(K_FiltreFormF);
        ASSERT_TRUE(wait);
        EXPECT_EQ(wait->parent(), p.Ana.get());
        EXPECT_EQ(ZtGenel1->K_FiltreForm, wait);
        QWidget list;
        ZtGenel1->FFormFiltreBasla(&list, nullptr, "Süzülüyor");
        EXPECT_TRUE(wait->isVisible());
        EXPECT_EQ(wait->RxLabel1->text(), "Süzülüyor");
        EXPECT_FALSE(list.isEnabled());
        ZtGenel1->FFormFiltreBasla(&list, nullptr, {});
        EXPECT_EQ(wait->RxLabel1->text(), "Lütfen Bekleyiniz...");
        ZtGenel1->FFormFiltreBitir(&list, nullptr);
        EXPECT_FALSE(wait->isVisible());
        EXPECT_TRUE(list.isEnabled());
        p.Ana->close();
    }
    EXPECT_EQ(K_FiltreFormF, nullptr);
    anaf::FiltreFormuOlustur = nullptr;
    // without a maker the component falls back to its own panel
    {
        TProgram p;
        ProgramOlustur(p, {QStringLiteral("-sp")});
        EXPECT_EQ(K_FiltreFormF, nullptr);
        EXPECT_EQ(ZtGenel1->K_FiltreForm, nullptr);
        p.Ana->close();
    }
    testdb::restoreHome();
}
