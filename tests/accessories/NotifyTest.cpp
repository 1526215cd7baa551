// Notification popups: the slot grid, the queue and the animation steps.
#include "accessories/NotifyU.h"
#include "accessories/ZtNotify.h"

#include <QGuiApplication>
#include <QLabel>
#include <QMenu>
#include <QScreen>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

namespace {

// Each test drives its own notifier by calling the tick methods directly instead of waiting for
// its timers, which lets the phase checks count exact ticks.
class NotifyTest : public ::testing::Test {
protected:
    void SetUp() override {
        n.NotifyWidth = 250;
        n.NotifyHeight = 150;
        alan = QGuiApplication::primaryScreen()->availableGeometry();
        // Integer division gives the whole 150-pixel rows of one column: 1040 available pixels
        // give 6, so the seventh popup would start column 2.
        satir = alan.height() / 150;
    }
    void bildir(const QString& ID, int Delay = 100) { n.Notify("Başlık", "Mesaj", ID, Delay, 0, 0, false, {}); }
    // Deferred deletes are delivered by hand after the ticks because no event loop runs in
    // between, so forms released that way are really gone before the next check.
    void adim(int Kac) {
        for (int i = 0; i < Kac; ++i) n.AnimasyonTick();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    TZtNotify n;
    QRect alan;
    int satir = 0;
};

TEST_F(NotifyTest, PopupsFillTheRightmostColumnBottomUpFirst) {
    for (int i = 0; i < satir + 1; ++i) bildir(QString::number(i), -1);
    const QList<TNotifyForm*> p = n.Popups();
    ASSERT_EQ(p.size(), satir + 1);
    EXPECT_EQ(p[0]->Slot.Sutun, 1);
    EXPECT_EQ(p[0]->Slot.Satir, 1);
    EXPECT_EQ(p[1]->Slot.Satir, 2);
    EXPECT_EQ(p[satir]->Slot.Sutun, 2) << "the second column once the first is full";
    EXPECT_EQ(p[satir]->Slot.Satir, 1);
    EXPECT_EQ(p[0]->x(), alan.x() + alan.width() - 250);
    EXPECT_EQ(p[satir]->x(), alan.x() + alan.width() - 500);
    EXPECT_EQ(p[0]->height(), 0);
    EXPECT_TRUE(p[0]->testAttribute(Qt::WA_ShowWithoutActivating));
    EXPECT_EQ(n.NotifyCount(), satir + 1);
    // sliding in: 4 pixels a tick up to the full height
    const int alt = p[0]->y();
    // 37 ticks of 4 pixels reach 148, and the 38th covers the last 2 pixels up to 150.
    adim(150 / 4 + 1);
    EXPECT_EQ(p[0]->height(), 150);
    EXPECT_EQ(p[0]->y(), alt - 150);
    EXPECT_EQ(p[0]->Phase, TNotifyForm::Gosteriyor);
    adim(100);
    EXPECT_EQ(p[0]->Phase, TNotifyForm::Gosteriyor) << "a delay of -1 stays";
    EXPECT_TRUE(n.FindPopup("1"));
    n.ClosePopup("1");
    // Closing by identifier starts the slide-out, so the popup is still in the list here. It
    // leaves the list and frees its slot once the ticks have run.
    EXPECT_EQ(n.Popups()[1]->Phase, TNotifyForm::Cikiyor);
    adim(40);
    EXPECT_FALSE(n.FindPopup("1"));
    EXPECT_FALSE(bildirim::SlotDolu(2, 1)) << "its slot freed";
    // No popup was given the identifier "-1". The lookup succeeds while others are open and fails
    // once the list is cleared, so "-1" stands for any open popup.
    EXPECT_TRUE(n.FindPopup("-1"));
    n.NotifyListClear();
    adim(40);
    EXPECT_FALSE(n.FindPopup("-1"));
    EXPECT_EQ(n.NotifyCount(), 0);
    EXPECT_FALSE(n.AnimasyonTimer.isActive());
}

TEST_F(NotifyTest, BeyondMaxNotifyTheFourthWaitsForTheQueueTick) {
    n.MaxNotify = 3;
    QStringList olay;
    n.OnNotify = [&](const QString&, const QString&, const QString& ID, int, int, int, bool, const QString&) { olay << ID; };
    for (const char* id : {"a", "b", "c", "d"}) bildir(id);
    EXPECT_EQ(n.NotifyCount(), 3);
    EXPECT_EQ(n.KuyrukBoyu(), 1);
    EXPECT_EQ(olay, (QStringList{"a", "b", "c", "d"})) << "at queueing too";
    EXPECT_EQ(n.KuyrukTimer.interval(), 10000);
    n.KuyrukTick();
    EXPECT_EQ(n.KuyrukBoyu(), 1) << "still three open";
    // 100 ms shown: 38 ticks in, 5 showing, 38 out
    adim(38);
    EXPECT_EQ(n.Popups()[0]->Phase, TNotifyForm::Gosteriyor);
    // This makes 42 ticks, the fourth of showing, and the phase still holds. Tick 43 is the fifth
    // and starts the slide-out.
    adim(4);
    EXPECT_EQ(n.Popups()[0]->Phase, TNotifyForm::Gosteriyor);
    adim(1);
    EXPECT_EQ(n.Popups()[0]->Phase, TNotifyForm::Cikiyor);
    adim(40);
    // The waiting "d" is not part of the count, and animation ticks alone do not bring it out of
    // the queue.
    EXPECT_EQ(n.NotifyCount(), 0);
    EXPECT_FALSE(n.FindPopup("d"));
    n.KuyrukTick();
    EXPECT_TRUE(n.FindPopup("d"));
    EXPECT_EQ(olay.last(), "d") << "again when shown";
    EXPECT_EQ(olay.size(), 5);
}

TEST_F(NotifyTest, AClickFiresTheEventWithTheIdentifierAndCloses) {
    QString tiklanan;
    n.OnZtNotifyClick = [&](QObject*, const QString& ID) { tiklanan = ID; };
    bildir("42", -1);
    adim(40);
    TNotifyForm* p = n.Popups().first();
    EXPECT_FALSE(p->BtnSecenekler->isVisibleTo(p)) << "no menu";
    EXPECT_EQ(p->Baslangic, QColor(235, 239, 242));
    EXPECT_EQ(p->Bitis, QColor(80, 137, 184));
    QTest::mouseClick(p->LblMesaj, Qt::LeftButton);
    EXPECT_EQ(tiklanan, "42");
    // No tick runs between the click and this check, so a click closes at once, without the
    // slide-out that ClosePopup goes through.
    EXPECT_EQ(n.NotifyCount(), 0);
    bildir("7", -1);
    QTest::mouseClick(n.Popups().first()->LblKapat, Qt::LeftButton);
    EXPECT_EQ(n.NotifyCount(), 0);
    EXPECT_EQ(tiklanan, "42") << "the close sign fires nothing";
    // the options button with a menu, the sound and the colours given
    QMenu m;
    n.PopupMenu = &m;
    QStringList sesler;
    n.SesCal = [&](const QString& s) { sesler << s; };
    n.Notify("B", "M", "8", -1, 0x0000FF, 0, true, "NOTWAV");
    TNotifyForm* q = n.Popups().first();
    EXPECT_TRUE(q->BtnSecenekler->isVisibleTo(q));
    EXPECT_EQ(q->BtnSecenekler->menu(), &m);
    // The colour number keeps red in its low byte, so 0x0000FF is red and not blue. The 0 passed
    // by bildir gives the default colour instead of black.
    EXPECT_EQ(q->Baslangic, QColor(255, 0, 0));
    EXPECT_EQ(sesler, QStringList{"NOTWAV"});
}

} // namespace
