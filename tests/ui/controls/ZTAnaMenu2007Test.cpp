// The main menu panel: lines, columns, numbering, type-ahead, keys, click.
#include "core/general/ZtGenel.h"
#include "ui/controls/ZTAnaMenu2007.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// A window with a menu bar and the panel under test. The tests fill menus with ekle, build the
// panel with MenuOlustur, send keys with tus, and read the result back through satirlar (lines and
// positions), odak (focused line) and calisan (captions of the actions that ran).
class AnaMenu2007Test : public ::testing::Test {
protected:
    void SetUp() override {
        pencere.resize(600, 500);
        bar = new QMenuBar(&pencere);
        ana = bar->addMenu(QStringLiteral("&Stok"));
        ana->menuAction()->setProperty("Tag", 2);
        auto* gizliUst = bar->addMenu(QStringLiteral("Gizli"));
        // Tag -1 keeps this top menu out of the panel's top level, though it is visible in the
        // bar.
        gizliUst->menuAction()->setProperty("Tag", -1);
        panel = new TZTAnaMenu2007(&pencere);
        panel->setGeometry(0, 30, 600, 460);
        panel->FLabelTop = 10;
        panel->FMenuLeft = 10;
        panel->FRaporLeft = 300;
        panel->FRaporTag = 65;
        panel->ZtGenel = &genel;
        // The type-ahead reads its time from saat, so a test moves the clock by adding
        // milliseconds instead of waiting.
        panel->TypeAhead.Saat = [this] { return saat; };
        pencere.show();
        pencere.activateWindow();
        // The key tests go by QApplication::focusWidget(), which is null while no window of the
        // application is active.
        EXPECT_TRUE(QTest::qWaitForWindowActive(&pencere));
    }
    // With tiklanir false the triggered signal stays unconnected, which is how a test makes an
    // entry without a handler.
    QAction* ekle(QMenu* m, const QString& baslik, int tag = 0, bool tiklanir = true) {
        QAction* a = m->addAction(baslik);
        a->setProperty("Tag", tag);
        if (tiklanir) QObject::connect(a, &QAction::triggered, a, [this, baslik] { calisan << baslik; });
        return a;
    }
    QStringList satirlar() const {
        QStringList r;
        for (const TZTAnaMenu2007Item* i : panel->Ogeler())
            r << QStringLiteral("%1@%2,%3").arg(i->Text).arg(i->x()).arg(i->y());
        return r;
    }
    // sendEvent delivers the key at once to the focused widget, or to the panel when nothing has
    // the focus; whatever the panel defers needs processEvents() afterwards.
    void tus(int key, const QString& text = {}) {
        QWidget* w = QApplication::focusWidget();
        QKeyEvent e(QEvent::KeyPress, key, Qt::NoModifier, text);
        QCoreApplication::sendEvent(w ? w : panel, &e);
    }
    // Empty when the focus is on something other than a panel line.
    QString odak() const {
        auto* i = qobject_cast<TZTAnaMenu2007Item*>(QApplication::focusWidget());
        return i ? i->Text : QString();
    }

    QWidget pencere;
    QMenuBar* bar = nullptr;
    QMenu* ana = nullptr;
    TZTAnaMenu2007* panel = nullptr;
    TZtGenelCmp genel;
    QStringList calisan;
    qint64 saat = 50000;
};

// Rows are 20 high and start at 10. "Yeni Kart" takes 10 on the left and the Tag 66 entry shares
// that row at x 300; the Tag 65 entry and "Hareket" then each take 30 in their own column. The Tag
// 2 separator uses up row 50, so "Sayım" lands at 70. Entries without a line use up no number
// either.
TEST_F(AnaMenu2007Test, LinesColumnsAndNumbers) {
    ekle(ana, QStringLiteral("Yeni &Kart"));
    ekle(ana, QStringLiteral("Hareket Raporu"), 66);        // beside the menu entry before it
    ekle(ana, QStringLiteral("Stok Listesi"), 65);          // the report column's next row
    ekle(ana, QStringLiteral("Gizli"))->setVisible(false);  // no line
    ekle(ana, QStringLiteral("Yasak"), -1);                 // no line
    ekle(ana, QStringLiteral("Başlık"), 0, false);          // no handler: no line
    ana->addSeparator()->setProperty("Tag", 0);             // no line
    ekle(ana, QStringLiteral("Hareket"));
    ana->addSeparator()->setProperty("Tag", 2);             // an empty line across both columns
    QMenu* alt = ana->addMenu(QStringLiteral("Alt"));       // its children follow
    ekle(alt, QStringLiteral("Sayım"));
    panel->MenuOlustur(bar, ana, nullptr);
    const int h = panel->GetItemHeight();
    // The positions expected below hold only for this height, so the test stops here if it
    // differs.
    ASSERT_EQ(h, 20);
    EXPECT_EQ(satirlar(), (QStringList{QStringLiteral("01- Yeni Kart@10,10"), QStringLiteral("02- Hareket Raporu@300,10"),
                                       QStringLiteral("03- Stok Listesi@300,30"), QStringLiteral("04- Hareket@10,30"),
                                       QStringLiteral("05- Sayım@10,70")}));
    // after a report entry, Tag 66 opens a row of its own in both columns
    QMenu m;
    // "Liste" fills only the report column's row 10. "Döküm" then moves both columns to 30, so
    // "Kart" comes at 50 and not in the free left row 10.
    ekle(&m, QStringLiteral("Liste"), 65);
    ekle(&m, QStringLiteral("Döküm"), 66);
    ekle(&m, QStringLiteral("Kart"));
    panel->MenuOlustur(bar, &m, nullptr);
    EXPECT_EQ(satirlar(), (QStringList{QStringLiteral("01- Liste@300,10"), QStringLiteral("02- Döküm@300,30"),
                                       QStringLiteral("03- Kart@10,50")}));
    // Each build replaces the lines of the one before: the first menu had three entries in the
    // menu column, this one has one.
    EXPECT_EQ(panel->FMenuList.size(), 1);
    EXPECT_EQ(panel->FRaporList.size(), 2);
    // the top level: one entry per visible top item without Tag -1, unnumbered
    panel->MenuOlustur(bar, nullptr, nullptr);
    ASSERT_EQ(panel->Ogeler().size(), 1);
    EXPECT_EQ(panel->Ogeler()[0]->Text, QStringLiteral("Stok"));
    EXPECT_TRUE(panel->Ogeler()[0]->Root);
}

TEST_F(AnaMenu2007Test, TypeAheadByNumberWithinASecondThenByTurkishText) {
    // Thirteen entries make two-digit numbers possible, so a typed "1" can still grow into "12".
    // Entries 3 and 5 differ in their first letter only by the dot on the I.
    for (int i = 1; i <= 13; ++i) ekle(ana, i == 3 ? QStringLiteral("IRMAK") : i == 5 ? QStringLiteral("İPEK") : QStringLiteral("Kalem %1").arg(i));
    panel->MenuOlustur(bar, ana, nullptr);
    panel->FMenuList.first()->setFocus();
    tus(Qt::Key_1, QStringLiteral("1"));
    saat += 400;
    tus(Qt::Key_2, QStringLiteral("2"));
    // The second digit came 400 ms after the first, so the two are read together as 12.
    EXPECT_EQ(odak(), QStringLiteral("12- Kalem 12"));
    saat += 1000;  // more than 999 ms: "2" alone
    tus(Qt::Key_2, QStringLiteral("2"));
    EXPECT_EQ(odak(), QStringLiteral("02- Kalem 2"));
    // a dotless ı matches I; a dotted i matches İ and not I
    saat += 2000;
    // The key code is 0 because the letters are matched by the event's text.
    tus(0, QStringLiteral("ı"));
    tus(0, QStringLiteral("r"));
    EXPECT_EQ(odak(), QStringLiteral("03- IRMAK"));
    saat += 2000;
    // "IRMAK" stands before "İPEK", so a match that ignored the dot would stop at entry 3.
    tus(0, QStringLiteral("i"));
    EXPECT_EQ(odak(), QStringLiteral("05- İPEK"));
    saat += 2000;
    tus(0, QStringLiteral("i"));
    tus(0, QStringLiteral("r"));
    EXPECT_EQ(odak(), QStringLiteral("05- İPEK")) << "İR is in no caption: the focus stays";
}

TEST_F(AnaMenu2007Test, KeysMoveBetweenColumnsAndEnterRunsTheItemAfterTheEvent) {
    ekle(ana, QStringLiteral("Liste"), 65);
    ekle(ana, QStringLiteral("Döküm"), 65);
    panel->MenuOlustur(bar, ana, nullptr);
    // Both entries have Tag 65, so the menu column is empty and Home has to fall back to the
    // report column.
    ASSERT_TRUE(panel->FMenuList.isEmpty());
    panel->FRaporList.last()->setFocus();
    tus(Qt::Key_Home);
    EXPECT_EQ(odak(), QStringLiteral("01- Liste")) << "no menu column: the first report entry";
    tus(Qt::Key_End);
    EXPECT_EQ(odak(), QStringLiteral("02- Döküm"));
    // Left and Right by the same row
    ekle(ana, QStringLiteral("Kart"));
    ana->actions().last()->setProperty("Tag", 0);
    // Tag 66 puts the report on the card's own row, which gives Right and Left a partner to move
    // to.
    QMenu m;
    ekle(&m, QStringLiteral("Kart"));
    ekle(&m, QStringLiteral("Kart Raporu"), 66);
    panel->MenuOlustur(bar, &m, nullptr);
    panel->FMenuList.first()->setFocus();
    tus(Qt::Key_Right);
    EXPECT_EQ(odak(), QStringLiteral("02- Kart Raporu"));
    tus(Qt::Key_Left);
    EXPECT_EQ(odak(), QStringLiteral("01- Kart"));
    tus(Qt::Key_Return);
    EXPECT_TRUE(calisan.isEmpty()) << "deferred past the key event";
    // Return only queues the action; it runs when the event loop is next served.
    QCoreApplication::processEvents();
    EXPECT_EQ(calisan, QStringList{QStringLiteral("Kart")});
    // Tab: the companion panel's last top-level entry
    TZTAnaMenu2007 ust(&pencere);
    // The two panels are linked both ways: ust gets the panel in its build, and the panel gets ust
    // through FTreeVieW. The focus visits the top-level entry before it moves down, so Tab has an
    // entry to go back to.
    ust.MenuOlustur(bar, nullptr, panel);
    panel->FTreeVieW = &ust;
    ust.Ogeler().first()->setFocus();
    panel->FMenuList.first()->setFocus();
    tus(Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), ust.Ogeler().first());
}

} // namespace
