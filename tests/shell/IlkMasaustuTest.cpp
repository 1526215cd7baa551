// The first desktop menu: item sizes and placement, moving by drag and drop,
// the keyboard, the add-shortcut window and the layout file.
#include "tests/shell/ProgramFixture.h"
#include "core/general/ZtGenel.h"
#include "core/util/ZtImageList.h"
#include "platform/db/Field.h"
#include "shell/desktop/K_PKFKisayolCubuguDesktopU.h"
#include "shell/mainwindow/AksesuarArayuz.h"
#include "tests/support/DosyaSiniri.h"
#include "tests/support/Modal.h"
#include "ui/grid/ZTRXDBGrid.h"

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QDialog>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>
#include <optional>

using ilkmasaustu::TZTAnaMenuDesktop;
using Oge = ilkmasaustu::TZTAnaMenuDesktopItem;

namespace {

// Drives a desktop panel with real key, mouse and drag events, over a private menu bar whose items
// are known to the tests. masaustu() builds a host and returns its panel, and the layout is loaded
// in SetComponent. Deleting the host writes the layout file, so a second masaustu() call behaves
// like a restart of the program. The pointer d belongs to the latest call and is not used once
// that host is gone.
class IlkMasaustuTest : public ProgramFixture {
protected:
    void SetUp() override {
        ProgramFixture::SetUp();
        // a main menu of the main window holding only the test items
        cubuk = new QMenuBar(p->Ana.get());
        // The desktop needs only the actions of the bar, found by object name, so the bar itself
        // stays hidden.
        cubuk->hide();
        menu = cubuk->addMenu(QStringLiteral("Deneme"));
        menu->menuAction()->setObjectName(QStringLiteral("Deneme1"));
        oge(menu, "Birinci1", "&Birinci İş");
        oge(menu, "Ikinci1", "İkinci İş");
        oge(menu, "Ucuncu1", "Üçüncü İş");
        oge(menu, "Rapor12", "12 Aylık Rapor");
        // The object name gets a letter outside ASCII, because it becomes a section name in the
        // layout file and so tests the file's encoding.
        oge(menu, "Sube1", "Şube Listesi")->setObjectName(QStringLiteral("Şube1"));
        oge(menu, "Gizli1", "Gizli İş")->setVisible(false);
        // Added without oge(), so nothing handles its click and the desktop must refuse it.
        menu->addAction(QStringLiteral("Tıklanmaz"))->setObjectName(QStringLiteral("Tiklanmaz1"));
    }
    void TearDown() override {
        // The host goes before the base class takes down the main window it hangs on. If a test
        // has closed or deleted it already, the QPointer is null and the delete does nothing.
        delete host.data();
        ProgramFixture::TearDown();
    }
    // A host whose desktop stands alone at a fixed size, set up like the grouped one's.
    TZTAnaMenuDesktop* masaustu(const QString& Ek = {}, QSize Boyut = QSize(600, 400)) {
        // The old host must write its layout before the new one reads the file.
        delete host.data();
        host = new TK_PKFKisayolCubuguDesktopF(p->Ana.get());
        d = host->ZTAnaMenuDesktop1;
        // Without a parent the panel is a window of its own, so its size is exactly Boyut and not
        // what a layout of the host would give it.
        d->setParent(nullptr);
        d->resize(Boyut);
        d->show();
        d->activateWindow();
        // Focus is only reported in the active window, so the hasFocus() checks would fail without
        // this wait.
        EXPECT_TRUE(QTest::qWaitForWindowActive(d));
        // Comes after resize() because loading places the items, and places are clamped to the
        // size the panel has then.
        host->SetComponent(p->Ana->ImageList4, QImage(), cubuk, Ek, true);
        // Type-ahead reads this field as its clock, so a test ends a search by adding to saat
        // instead of sleeping.
        d->TypeAhead.Saat = [this] { return saat; };
        return d;
    }
    // The search also goes down into the menus of the bar. An unknown name gives null.
    QAction* item(const char* ad) { return cubuk->findChild<QAction*>(QString::fromUtf8(ad)); }
    QString dosya(const QString& Ek = {}) const {
        return ZtGenel1->IniDizini() + QStringLiteral("MainMenuDesktop") + Ek + QStringLiteral(".Ini");
    }
    // Types Metin into w key by key, Turkish letters too.
    static void yaz(QWidget* w, const QString& Metin) {
        // QTest::keyClicks takes characters through Latin-1 to key codes, which fails for letters
        // such as ş. Here the character travels as the event's text, and all events go to w even
        // if the focus moves meanwhile.
        for (QChar c : Metin) QTest::sendKeyEvent(QTest::Click, w, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
    static QByteArray oku(const QString& Dosya) {
        QFile f(Dosya);
        // A missing file gives a marker and not an empty array, so it cannot pass for an empty
        // layout.
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<yok>");
    }
    // Sends a drag's enter, move and drop to target (null: the panel) at pos; true when the drop was accepted.
    bool surukle(QMimeData* veri, Oge* hedef, QPoint pos) {
        QWidget* w = hedef ? static_cast<QWidget*>(hedef) : d;
        QDragEnterEvent enter(pos, Qt::MoveAction, veri, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(w, &enter);
        QDragMoveEvent move(pos, Qt::MoveAction, veri, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(w, &move);
        bool kabul = move.isAccepted();
        // As in a real drag, a drop is delivered only where the last move was accepted.
        if (kabul) {
            QDropEvent drop(QPointF(pos), Qt::MoveAction, veri, Qt::LeftButton, Qt::NoModifier);
            QCoreApplication::sendEvent(w, &drop);
            kabul = drop.isAccepted();
        }
        // The function takes over the mime data, so each drag needs a newly made one.
        delete veri;
        return kabul;
    }

    QMenuBar* cubuk = nullptr;
    QMenu* menu = nullptr;
    QPointer<TK_PKFKisayolCubuguDesktopF> host;
    TZTAnaMenuDesktop* d = nullptr;
    qint64 saat = 100000;
};

TEST_F(IlkMasaustuTest, ItemsFitTheirCaptionsAndStayInsideThePanel) {
    masaustu();
    ASSERT_TRUE(pkf->K_KisayolCubuguDeskF);
    EXPECT_EQ(pkf->K_KisayolCubuguDeskF, host.data());
    const QFontMetrics fm(d->GetSkinFont());
    // Expected heights are computed from the font and the icons in use, since font metrics differ
    // between machines.
    const int ikon = p->Ana->ImageList4->Height, satir = fm.height();
    // the caption, the width wished, whether wider and how many lines at least
    const struct {
        const char* ad;
        const char* baslik;
        bool genis;
        int satirlar;
    } basliklar[] = {
        {"Birinci1", "Kasa", false, 1},
        {"Ikinci1", "Çokuzunbirkelimedenoluşanbaşlık", true, 1},
        {"Ucuncu1", "Cari hesap hareketleri ve dönem sonu dökümleri", false, 3},
    };
    for (const auto& b : basliklar) {
        SCOPED_TRACE(b.baslik);
        item(b.ad)->setText(QString::fromUtf8(b.baslik));
        // The caption is changed before the item is added, so the size checked is the one it is
        // created with. With a line of 16 and an icon of 32, one line gives 16 + 32 + 5 = 53 and
        // three lines at least 85.
        Oge* i = d->AddShortCut(item(b.ad), 20, 20);
        ASSERT_TRUE(i);
        // One long word cannot be wrapped, so it widens the item past 75. Captions with spaces
        // wrap and keep the width of 75.
        if (b.genis) {
            EXPECT_GE(i->width(), fm.horizontalAdvance(QString::fromUtf8(b.baslik)));
            EXPECT_GT(i->width(), 75);
        } else {
            EXPECT_EQ(i->width(), 75);
        }
        if (b.satirlar == 1) EXPECT_EQ(i->height(), satir + ikon + 5);
        else EXPECT_GE(i->height(), b.satirlar * satir + ikon + 5);
        d->MenuTemizle();
    }
    // clamped inside the panel on all four sides
    // (a top of -1: against the bottom edge)
    const struct {
        QPoint istenen, beklenen;
    } yerler[] = {{{100, 50}, {100, 50}}, {{-30, -40}, {0, 0}}, {{10000, 20}, {600 - 75, 20}}, {{40, 10000}, {40, -1}}};
    // A short caption again, so the width is 75 and a wished left of 10000 ends at 600 - 75 = 525.
    item("Birinci1")->setText(QStringLiteral("Kasa"));
    for (const auto& y : yerler) {
        Oge* i = d->AddShortCut(item("Birinci1"), y.istenen.x(), y.istenen.y());
        ASSERT_TRUE(i);
        EXPECT_EQ(i->x(), y.beklenen.x()) << y.istenen.x();
        EXPECT_EQ(i->y(), y.beklenen.y() < 0 ? 400 - i->height() : y.beklenen.y()) << y.istenen.y();
        d->MenuTemizle();
    }
    // only visible items with a click handler
    for (const char* ad : {"Gizli1", "Tiklanmaz1", "Deneme1"}) EXPECT_FALSE(d->AddShortCut(item(ad), 20, 20)) << ad;
    host->close();
    // Closing only schedules the deletion, and an ordinary processEvents() would not carry it out
    // here, so deferred deletes are sent explicitly.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(host);
    EXPECT_FALSE(pkf->K_KisayolCubuguDeskF) << "closing frees the host and clears its reference";
}

TEST_F(IlkMasaustuTest, ADragMovesAnItemOnlyToAFreePlaceInsideThePanel) {
    masaustu();
    Oge* a = d->AddShortCut(item("Birinci1"), 20, 20);
    Oge* b = d->AddShortCut(item("Ikinci1"), 200, 20);
    ASSERT_TRUE(a && b);
    // The point inside a where it is gripped. The new place is the drop point less this, so a drop
    // at (310, 210) puts a at (300, 200).
    const QPoint tut(10, 10);
    // where it is dropped, on what, in that one's coordinates; where a then stands (none: refused)
    const struct {
        const char* ne;
        Oge* hedef;
        QPoint at;
        std::optional<QPoint> sonra;
    } durumlar[] = {
        {"a free place", nullptr, {310, 210}, QPoint(300, 200)},
        {"over the other item", nullptr, b->pos() + QPoint(20, 20), {}},
        {"partly outside on the right", nullptr, {600 - a->width() + 15, 100}, {}},
        {"partly outside at the top", nullptr, {100, 5}, {}},
        {"onto itself, free there", a, tut + QPoint(-40, 0), QPoint(260, 200)},
        {"onto the other item", b, tut, {}},
    };
    // The rows run in order and build on each other. The first leaves a at (300, 200), and the
    // refusals keep it there: over b it would stand at (210, 30), on the right 5 pixels outside,
    // at the top at y = -5. The drop onto itself is at (-30, 10) in its own coordinates, so (270,
    // 210) in the panel, and gives (260, 200); overlapping its own old place is no obstacle.
    for (const auto& c : durumlar) {
        SCOPED_TRACE(c.ne);
        const QPoint once = a->pos();
        EXPECT_EQ(surukle(d->SurukleVerisi(a, tut), c.hedef, c.at), c.sonra.has_value());
        EXPECT_EQ(a->pos(), c.sonra.value_or(once));
    }
    EXPECT_EQ(b->pos(), QPoint(200, 20));
}

TEST_F(IlkMasaustuTest, KeysOpenDeleteAndMoveTheFocus) {
    masaustu();
    auto* tools = new TAraclarMenuItem(QStringLiteral("Hesap Makinesi"), menu);
    tools->setObjectName(QStringLiteral("AraclarSabit0"));
    menu->addAction(tools);
    // Records into the same list as the menu items, so the two kinds can be compared for when they
    // run.
    QObject::connect(tools, &QAction::triggered, tools, [this] { calisan << QStringLiteral("AraclarSabit0"); });
    // The four items form a square, rapor and birinci above, ucuncu and arac below. The arrow key
    // checks rely on these places.
    Oge* rapor = d->AddShortCut(item("Rapor12"), 20, 20);
    Oge* birinci = d->AddShortCut(item("Birinci1"), 200, 20);
    Oge* ucuncu = d->AddShortCut(item("Ucuncu1"), 20, 200);
    Oge* arac = d->AddShortCut(tools, 200, 200);
    ASSERT_TRUE(rapor && birinci && ucuncu && arac);
    // Enter: a menu item after the key event, a tools entry at once
    birinci->setFocus();
    QTest::keyClick(birinci, Qt::Key_Return);
    // Still empty here: the menu item is run only when the event loop gets its turn.
    EXPECT_TRUE(calisan.isEmpty());
    QCoreApplication::processEvents();
    EXPECT_EQ(calisan, QStringList{"Birinci1"});
    calisan.clear();
    arac->setFocus();
    QTest::keyClick(arac, Qt::Key_Return);
    EXPECT_EQ(calisan, QStringList{"AraclarSabit0"});
    QTest::mouseDClick(rapor, Qt::LeftButton);
    QCoreApplication::processEvents();
    EXPECT_EQ(calisan, (QStringList{"AraclarSabit0", "Rapor12"}));
    // type-ahead: a number begins the caption, letters are found folded anywhere in it
    d->setFocus();
    QTest::keyClicks(d, QStringLiteral("12"));
    EXPECT_TRUE(rapor->hasFocus());
    // Lets the earlier search lapse. Otherwise "çü" would be added to "12" and match nothing.
    saat += 2000;
    yaz(rapor, QStringLiteral("çü"));
    EXPECT_TRUE(ucuncu->hasFocus());
    // arrows: the nearest item that way; none keeps the focus
    QTest::keyClick(ucuncu, Qt::Key_Up);
    EXPECT_TRUE(rapor->hasFocus());
    QTest::keyClick(rapor, Qt::Key_Right);
    EXPECT_TRUE(birinci->hasFocus());
    QTest::keyClick(birinci, Qt::Key_Up);
    EXPECT_TRUE(birinci->hasFocus());
    // Delete always asks; No keeps the item
    cevap = mrNo;
    QTest::keyClick(birinci, Qt::Key_Delete);
    // value() gives an empty string when there was no message, so a missing question fails the
    // check instead of reading outside the list.
    EXPECT_EQ(mesajlar.value(mesajlar.size() - 1), QStringLiteral("Kısayol silinsin mi?"));
    EXPECT_EQ(d->FindItem(QStringLiteral("Birinci1")), birinci);
    cevap = mrYes;
    QTest::keyClick(birinci, Qt::Key_Delete);
    EXPECT_FALSE(d->FindItem(QStringLiteral("Birinci1")));
    EXPECT_EQ(d->ItemCount(), 3);
}

TEST_F(IlkMasaustuTest, TheAddShortcutWindowOffersSearchesAndAddsWhereTheMenuOpened) {
    masaustu();
    ASSERT_TRUE(d->AddShortCut(item("Birinci1"), 20, 20));
    ilkmasaustu::TK_ZtAnaMenuDeskGenelF& g = *d->K_ZtAnaMenuDeskGenelF;
    // Collects the names row by row, then returns to the first row, because Enter in the grid acts
    // on the current one.
    const auto satirlar = [&g] {
        QStringList r;
        for (g.MainMenuT.first(); !g.MainMenuT.eof(); g.MainMenuT.next())
            r << g.MainMenuT.fieldByName(QStringLiteral("MenuName")).asString();
        g.MainMenuT.first();
        return r;
    };
    const auto sagTik = [this](QPoint at) {
        QContextMenuEvent e(QContextMenuEvent::Mouse, at, d->mapToGlobal(at));
        QApplication::sendEvent(d, &e);
    };
    QStringList sunulan, aranan;
    bool bosEklemedi = false;
    // Set up before the menu is used, because the window is worked from inside this callback while
    // it is open. Results are stored in the outer variables and checked afterwards.
    testmodal::whenOpen<QDialog>([&](QDialog* w) {
        // Read before any typing, so this is the full list. Its order is that of the Turkish
        // captions: 12, İ, Ş, Ü.
        sunulan = satirlar();
        auto* ara = w->findChild<QLineEdit*>(QStringLiteral("EditAra"));
        auto* grid = w->findChild<TZTRXDBGrid*>(QStringLiteral("DBGrid1"));
        // A failed ASSERT in here leaves only the callback, not the test.
        ASSERT_TRUE(ara && grid);
        // nothing found: "Ekle" keeps the window open
        yaz(ara, QStringLiteral("yok böyle"));
        // The list follows the typed text with a delay, so each search is waited for.
        EXPECT_TRUE(QTest::qWaitFor([&] { return g.MainMenuT.isEmpty(); }, 2000));
        QTest::mouseClick(w->findChild<QPushButton*>(QStringLiteral("BtnEkle")), Qt::LeftButton);
        bosEklemedi = w->isVisible();
        ara->clear();
        yaz(ara, QStringLiteral("iş"));  // Turkish upper case: "İŞ"
        // Two of the four items with "İş" remain, as Birinci1 is on the desktop already and Gizli1
        // is hidden.
        EXPECT_TRUE(QTest::qWaitFor([&] { return g.MainMenuT.recordCount() == 2; }, 2000));
        aranan = satirlar();
        ara->clear();
        QTest::keyClicks(ara, QStringLiteral("ikinci"));
        EXPECT_TRUE(QTest::qWaitFor([&] { return g.MainMenuT.recordCount() == 1; }, 2000));
        QTest::keyClick(grid, Qt::Key_Return);
    });
    sagTik(QPoint(150, 100));
    ASSERT_TRUE(g.PopupMenu1->isVisible());
    QTest::keyClick(g.PopupMenu1, Qt::Key_Down);
    QTest::keyClick(g.PopupMenu1, Qt::Key_Return);
    QCoreApplication::processEvents();
    // sorted by caption, without what is on the desktop, hidden or without handler
    EXPECT_EQ(sunulan, (QStringList{"Rapor12", "Ikinci1", "Şube1", "Ucuncu1"}));
    EXPECT_TRUE(bosEklemedi);
    EXPECT_EQ(aranan, (QStringList{"Ikinci1", "Ucuncu1"}));
    Oge* yeni = d->FindItem(QStringLiteral("Ikinci1"));
    ASSERT_TRUE(yeni);
    // The new item's top left corner is the point of the right click.
    EXPECT_EQ(yeni->pos(), QPoint(150, 100));
    // "İptal" adds nothing
    testmodal::whenOpen<QDialog>(
        [](QDialog* w) { QTest::mouseClick(w->findChild<QPushButton*>(QStringLiteral("BtnIptal")), Qt::LeftButton); });
    sagTik(QPoint(300, 100));
    g.YeniKisayolEkle1->trigger();
    EXPECT_EQ(d->ItemCount(), 2);
}

TEST_F(IlkMasaustuTest, TheLayoutFileKeepsPositionsAndAFailedSaveKeepsTheOldFile) {
    masaustu();
    d->AddShortCut(item("Birinci1"), 30, 40);
    d->AddShortCut(item("Şube1"), 200, 100);
    d->AddShortCut(item("Ucuncu1"), 300, 200);
    delete host.data();  // the desktop writes its layout as it goes
    const QByteArray yazilan = oku(dosya());
    // Sections stand in the order in which the items were added, with Windows line ends.
    EXPECT_TRUE(yazilan.startsWith("[Birinci1]\r\nLEFT=30\r\nTOP=40\r\n")) << yazilan.constData();
    EXPECT_TRUE(yazilan.contains("[\xDE" "ube1]\r\nLEFT=200\r\nTOP=100\r\n")) << "Windows-1254";
    // a desktop left on its host has the host's size, so loading keeps the places
    {
        // Its end of scope writes the layout file once more, with the same three items.
        TK_PKFKisayolCubuguDesktopF kendi(p->Ana.get());
        kendi.SetComponent(p->Ana->ImageList4, QImage(), cubuk, QString(), true);
        ASSERT_EQ(kendi.ZTAnaMenuDesktop1->ItemCount(), 3);
        EXPECT_EQ(kendi.ZTAnaMenuDesktop1->Item(1)->pos(), QPoint(200, 100))
            << kendi.ZTAnaMenuDesktop1->width() << "x" << kendi.ZTAnaMenuDesktop1->height();
    }
    // a section for no component, an unreadable value, an item the rights hide now
    QFile f(dosya());
    // Appending keeps the three saved sections, so the next load meets five.
    ASSERT_TRUE(f.open(QIODevice::Append));
    f.write("[YokBoyle1]\r\nLEFT=5\r\nTOP=5\r\n[Ikinci1]\r\nLEFT=abc\r\nTOP=50\r\n");
    f.close();
    item("Ucuncu1")->setVisible(false);
    masaustu();
    // Of five sections, YokBoyle1 has no component and Ucuncu1 is hidden, which leaves three.
    EXPECT_EQ(d->ItemCount(), 3);
    EXPECT_EQ(d->FindItem(QStringLiteral("Birinci1"))->pos(), QPoint(30, 40));
    EXPECT_EQ(d->FindItem(QStringLiteral("Şube1"))->pos(), QPoint(200, 100));
    // Only the unreadable LEFT falls back to 0; the TOP beside it is still used.
    EXPECT_EQ(d->FindItem(QStringLiteral("Ikinci1"))->pos(), QPoint(0, 50));
    EXPECT_FALSE(d->FindItem(QStringLiteral("Ucuncu1")));
    EXPECT_TRUE(d->Item(0)->hasFocus()) << "the first item takes the focus";
    // Saved while Ucuncu1 is still hidden, which is why its section disappears from the file.
    delete host.data();
    item("Ucuncu1")->setVisible(true);
    EXPECT_FALSE(oku(dosya()).contains("Ucuncu1")) << "its position is lost at the next save";
    EXPECT_FALSE(oku(dosya()).contains("YokBoyle1"));

    // a write that fails midway (past the process's file-size limit) keeps
    // the old file whole and says so
    masaustu();
    d->AddShortCut(item("Rapor12"), 100, 300);
    // The added item is not in the file yet, so the save that follows has something new to write.
    const QByteArray eski = oku(dosya());
    mesajlar.clear();
    {
        // The limit holds only for this block: the host saves under it, and the file is read back
        // without it.
        const DosyaSiniri sinir(8);
        delete host.data();
    }
    EXPECT_EQ(oku(dosya()), eski);
    EXPECT_TRUE(mesajlar.join(QLatin1Char('\n')).contains(QStringLiteral("dosyası yazılamadı")))
        << mesajlar.join('\n').toStdString();
}

} // namespace
