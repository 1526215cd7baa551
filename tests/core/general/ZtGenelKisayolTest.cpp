// Shortcut files, navigator hints, tab accelerators, entry-form keys, menu and control helpers.
#include "tests/support/TestHome.h"
#include "core/general/ZtFormClass.h"
#include "core/general/ZtGenel.h"
#include "core/util/ZtImageList.h"
#include "core/util/ZtStorage.h"
#include "tests/core/general/WriteFile.h"

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QStatusBar>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>
#include <gtest/gtest.h>

namespace {

// Gives each test its own home folder and a form named K_CariF that owns the action list. The
// names matter: the form's object name selects the section of the shortcut file, and an action's
// object name is its key there.
class Kisayol : public ::testing::Test {
protected:
    void SetUp() override {
        // The variable belongs to the whole process, so TearDown has to restore it for the tests
        // that follow.
        qputenv("LUMORA_HOME", dir.path().toUtf8());
        g.LoginUserName = QStringLiteral("AHMET");
        form.setObjectName(QStringLiteral("K_CariF"));
        // The form owns the list and deletes it.
        ks = new TActionList(&form);
        ks->setObjectName(QStringLiteral("ActionKS"));
    }
    void TearDown() override { testdb::restoreHome(); }
    // Writes a shortcut file where g looks for it. The name is appended directly, so KisayolDizini
    // has to end with a separator. A failed ASSERT leaves this helper only, not the calling test.
    void shortcutFile(const char* name, const QByteArray& text) {
        // QFile does not create missing folders.
        QDir().mkpath(g.KisayolDizini());
        QFile f(g.KisayolDizini() + QLatin1String(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(text);
    }
    // Adds a named action to a list; the default empty key leaves it without a shortcut.
    QAction* action(QObject* list, const char* name, const char* key = "") {
        auto* a = new QAction(list);
        a->setObjectName(QLatin1String(name));
        a->setShortcut(TZtGenelCmp::TextToShortCut(QLatin1String(key)));
        return a;
    }
    // Reads the shortcut back in the notation of the files, so that tests can compare plain text.
    QString key(const QAction* a) { return TZtGenelCmp::ShortCutToText(a->shortcut()); }

    QTemporaryDir dir;
    TZtGenelCmp g;
    QDialog form;
    TActionList* ks;
};

TEST_F(Kisayol, ShortcutNotationReadsAndWritesTheStoredNames) {
    for (const char* text : {"Ctrl+F2", "Alt+F2", "PgUp", "PgDn", "F3", "Shift+Ctrl+Del", "BkSp", "Enter"})
        EXPECT_EQ(TZtGenelCmp::ShortCutToText(TZtGenelCmp::TextToShortCut(QLatin1String(text))), QLatin1String(text));
    // The round trip above would also pass if both directions were wrong in the same way, so one
    // name is tied to its Qt key.
    EXPECT_EQ(TZtGenelCmp::TextToShortCut(QStringLiteral("PgDn")), QKeySequence(Qt::Key_PageDown));
    EXPECT_TRUE(TZtGenelCmp::TextToShortCut(QString()).isEmpty());
}

TEST_F(Kisayol, FormShortcutsComeFromTheFormsSection) {
    QAction* kaydet = action(ks, "Kaydet", "F2");
    QAction* sil = action(ks, "Sil", "F8");
    QAction* yeni = action(ks, "Yeni", "Ins");
    g.KisayolAktarForm(ks); // no file: designed shortcuts stay
    EXPECT_EQ(key(kaydet), QStringLiteral("F2"));
    // Kaydet stands in two sections. Ctrl+S must win over F9, because the form is K_CariF.
    shortcutFile("ShortCuts.ini", "[K_StokF]\r\nKaydet=F9\r\n[K_CariF]\r\nKaydet=Ctrl+S\r\nSil=\r\n");
    g.KisayolAktarForm(ks);
    EXPECT_EQ(key(kaydet), QStringLiteral("Ctrl+S"));
    EXPECT_EQ(key(sil), QString()) << "an empty value removes the shortcut";
    EXPECT_EQ(key(yeni), QStringLiteral("Ins")) << "no key keeps the designed shortcut";
    // Renaming the form is enough to switch sections, and the file has none for K_BankaF.
    form.setObjectName(QStringLiteral("K_BankaF"));
    // Kaydet still holds Ctrl+S from the previous call, so it is set back before checking that
    // nothing changes it.
    kaydet->setShortcut(QKeySequence(Qt::Key_F2));
    g.KisayolAktarForm(ks); // no section for this form
    EXPECT_EQ(key(kaydet), QStringLiteral("F2"));
}

// Adds two navigators of ten buttons, one for each icon size, and the seven actions whose
// shortcuts appear in the button hints. Buttons are addressed by creation order and actions by
// their place in acts, and the two orders differ: DsCancel is action 4 but button 8, DsPost is
// action 5 but button 7.
class Navigator : public Kisayol {
protected:
    void SetUp() override {
        Kisayol::SetUp();
        static const char* const hints[] = {"İlk", "Önceki", "Sonraki", "Son", "Ekle",
                                            "Sil", "Düzenle", "Kaydet", "Vazgeç", "Yenile"};
        for (QWidget* nav : {&nav16, &nav32})
            for (const char* h : hints) (new QToolButton(nav))->setToolTip(QString::fromUtf8(h));
        g.DBNavigator16 = &nav16;
        g.DBNavigator32 = &nav32;
        ds = new TActionList(&form);
        ds->setObjectName(QStringLiteral("ActionDS"));
        // Actions start with F12, which no test expects, so a shortcut left untouched shows up as
        // an error.
        for (const char* n : {"DsPrior", "DsNext", "DsInsert", "DsDelete", "DsCancel", "DsPost", "DsRefresh"})
            acts << action(ds, n, "F12");
    }
    // Hint of the i-th button of the 32-pixel navigator, counted from 0 in the order of the hints
    // above.
    QString hint(int i) { return nav32.findChildren<QToolButton*>()[i]->toolTip(); }
    QWidget nav16, nav32;
    TActionList* ds;
    QList<QAction*> acts;
};

TEST_F(Navigator, WithoutDatabaseIniTheDefaultsApplyAndRefreshHasNone) {
    g.KisayolAktarNavigator(ds);
    // In the order of acts, so F3 belongs to DsCancel and shows on button 8, while Alt+F2 belongs
    // to DsPost and shows on button 7. The last entry is empty: refresh even loses its F12.
    const QStringList keys{"PgUp", "PgDn", "Ctrl+F2", "Ctrl+F3", "F3", "Alt+F2", ""};
    for (int i = 0; i < 7; ++i) EXPECT_EQ(key(acts[i]), keys[i]) << i;
    EXPECT_EQ(hint(1), QStringLiteral("Önceki (PgUp)"));
    EXPECT_EQ(hint(2), QStringLiteral("Sonraki (PgDn)"));
    EXPECT_EQ(hint(4), QStringLiteral("Ekle (Ctrl+F2)"));
    EXPECT_EQ(hint(5), QStringLiteral("Sil (Ctrl+F3)"));
    EXPECT_EQ(hint(7), QStringLiteral("Kaydet (Alt+F2)"));
    EXPECT_EQ(hint(8), QStringLiteral("Vazgeç (F3)"));
    EXPECT_EQ(hint(9), QStringLiteral("Yenile ()"));
    EXPECT_EQ(hint(0), QStringLiteral("İlk")) << "first, last and edit keep their hints";
    // rebuilt from the 16-pixel navigator, not appended again
    g.KisayolAktarNavigator(ds);
    EXPECT_EQ(hint(9), QStringLiteral("Yenile ()"));
}

TEST_F(Navigator, DatabaseIniGivesTheKeysAndAMissingKeyGivesNone) {
    // The defaults replace a missing file, not a missing key: with POST left out, DsPost gets no
    // shortcut instead of Alt+F2.
    shortcutFile("Database.ini", "PRIOR=Ctrl+Up\r\nnext=Ctrl+Down\r\nINSERT=Ins\r\nDELETE=Ctrl+Del\r\nCANCEL=Esc\r\n"
                                 "REFRESH=F5\r\n");
    g.KisayolAktarNavigator(ds);
    EXPECT_EQ(key(acts[0]), QStringLiteral("Ctrl+Up"));
    EXPECT_EQ(key(acts[1]), QStringLiteral("Ctrl+Down")) << "keys compared without case";
    EXPECT_EQ(key(acts[5]), QString()) << "POST is missing";
    EXPECT_EQ(hint(9), QStringLiteral("Yenile (F5)"));
    EXPECT_EQ(hint(7), QStringLiteral("Kaydet ()"));
    // an action that does not exist contributes an empty text
    delete acts[4];
    // Deleting the action also removed it from its parent list, so the search by name finds
    // nothing. acts[4] now dangles and must not be read.
    g.KisayolAktarNavigator(ds);
    EXPECT_EQ(hint(8), QStringLiteral("Vazgeç ()"));
}

TEST_F(Navigator, NavigatorImagesFollowTheHeight) {
    QWidget dest;
    for (int i = 0; i < 10; ++i) new QToolButton(&dest);
    // The texts mark the source, so the copy shows which navigator it came from.
    nav16.findChildren<QToolButton*>()[0]->setText(QStringLiteral("16"));
    nav32.findChildren<QToolButton*>()[0]->setText(QStringLiteral("32"));
    // A height of 24 takes the 16-pixel set, and 40 further down takes the 32-pixel one.
    dest.resize(200, 24);
    g.NavigatorResimAktar(&dest);
    EXPECT_EQ(dest.findChildren<QToolButton*>()[0]->text(), QStringLiteral("16"));
    EXPECT_EQ(dest.findChildren<QToolButton*>()[3]->toolTip(), QStringLiteral("Son"));
    dest.resize(200, 40);
    g.NavigatorResimAktar(&dest);
    EXPECT_EQ(dest.findChildren<QToolButton*>()[0]->text(), QStringLiteral("32"));
}

// Four actions, each in a different situation: kart meets the conditions, bare has no handler,
// under sits in a hidden menu, unlisted has no line in the file. The last three start with a
// shortcut so that its removal can be seen.
TEST_F(Kisayol, MainMenuShortcutsOnlyForVisibleItemsWithHandlers) {
    QMenuBar bar;
    QMenu* cari = bar.addMenu(QStringLiteral("&Cari"));
    QAction* kart = cari->addAction(QStringLiteral("Kart"));
    kart->setObjectName(QStringLiteral("CariKart1"));
    // An empty handler is enough; what counts is that triggered is connected.
    QObject::connect(kart, &QAction::triggered, [] {});
    QAction* bare = cari->addAction(QStringLiteral("Handler yok"));
    bare->setObjectName(QStringLiteral("CariListe1"));
    bare->setShortcut(QKeySequence(Qt::Key_F6));
    QMenu* hidden = bar.addMenu(QStringLiteral("Gizli"));
    // A menu in a bar is hidden through its menuAction; the action inside it stays visible by its
    // own flag.
    hidden->menuAction()->setVisible(false);
    QAction* under = hidden->addAction(QStringLiteral("Alt"));
    under->setObjectName(QStringLiteral("Alt1"));
    QObject::connect(under, &QAction::triggered, [] {});
    under->setShortcut(QKeySequence(Qt::Key_F7));
    QAction* unlisted = cari->addAction(QStringLiteral("Yok"));
    unlisted->setObjectName(QStringLiteral("Yok1"));
    QObject::connect(unlisted, &QAction::triggered, [] {});
    unlisted->setShortcut(QKeySequence(Qt::Key_F9));

    g.KisayolAktarAnamenu(&bar); // no file: nothing changes
    EXPECT_EQ(key(bare), QStringLiteral("F6"));
    // bare and under get lines too, so their shortcuts vanish because of the handler and
    // visibility rules and not because a line is missing.
    shortcutFile("MainMenu.ini", "CariKart1=Ctrl+K\r\nCariListe1=Ctrl+L\r\nAlt1=Ctrl+A\r\n");
    g.KisayolAktarAnamenu(&bar);
    EXPECT_EQ(key(kart), QStringLiteral("Ctrl+K"));
    EXPECT_EQ(key(bare), QString()) << "no click handler";
    EXPECT_EQ(key(under), QString()) << "under an invisible parent";
    EXPECT_EQ(key(unlisted), QString()) << "no line";
    EXPECT_FALSE(TZtGenelCmp::MenuItemParentKontrol(under));
    EXPECT_TRUE(TZtGenelCmp::MenuItemParentKontrol(kart));
}

TEST(MenuHelpers, ChildVisibleCountLooksOnlyBeforeTheItem) {
    QMenu m;
    QAction* sep = m.addSeparator();
    QAction* hidden = m.addAction(QStringLiteral("Gizli"));
    hidden->setVisible(false);
    QAction* item = m.addAction(QStringLiteral("Öğe"));
    QAction* after = m.addAction(QStringLiteral("Sonra"));
    // Before item stand only a separator and a hidden action, and neither counts. Before after
    // there is also item, which makes 1.
    EXPECT_EQ(TZtGenelCmp::MenuItemChildVisibleCount(&m, item), 0);
    EXPECT_EQ(TZtGenelCmp::MenuItemChildVisibleCount(&m, after), 1);
    EXPECT_EQ(TZtGenelCmp::MenuItemChildVisibleCount(&m, sep), 0);
    // Each & is dropped, the doubled one included, so two spaces remain between the words.
    EXPECT_EQ(TZtGenelCmp::AccellTemizle(QStringLiteral("&Cari && Kart")), QStringLiteral("Cari  Kart"));
}

// One run of the accelerator choice: captions handled in order, the texts expected back, and the
// characters recorded as used at the end.
struct AccelCase {
    QStringList captions;
    QStringList expected;
    QStringList used;
};

TEST(TabSheetAccel, ChoosesTheFirstFreeCharacterThatIsNotSkipped) {
    // In the first case "Ayar" skips A and takes y. "Yaz" then passes over Y and a and takes z, so
    // used ends as y, z.
    const AccelCase cases[] = {
        {{"Ayar", "Yaz"}, {"A&yar", "Ya&z"}, {"y", "z"}},
        {{"A"}, {"A&"}, {}},                         // skipped entirely, nothing added
        {{"B"}, {"&B"}, {}},                         // one character: not added
        {{"Çek", "Ödeme"}, {"Ç&ek", "Ö&deme"}, {"e", "d"}},
        {{"Şube"}, {"&Şube"}, {"Ş"}},                // above U+00FF: never skipped
        {{"Kdv", "Kod", "Kk"}, {"&Kdv", "K&od", "K&k"}, {"K", "o", "k"}}, // a taken last character is still chosen
        {{"  "}, {"  &"}, {}},
    };
    for (const AccelCase& c : cases) {
        // The list starts empty for each case and is carried from caption to caption, which is
        // what makes later ones avoid earlier choices.
        QStringList used;
        for (int i = 0; i < c.captions.size(); ++i)
            EXPECT_EQ(TZtGenelCmp::TabSheetAccel(c.captions[i], used), c.expected[i]) << c.captions[i].toStdString();
        EXPECT_EQ(used, c.used) << c.captions.join(',').toStdString();
    }
}

// A small entry form with its key handling installed. The controls are created in the order first,
// combo, last, and the tests expect Enter to move along that order.
class EntryForm : public ::testing::Test {
protected:
    void SetUp() override {
        auto* box = new QVBoxLayout(&form);
        box->addWidget(first = new QLineEdit);
        box->addWidget(combo = new QComboBox);
        box->addWidget(last = new QLineEdit);
        combo->addItems({QStringLiteral("Bir"), QStringLiteral("İki")});
        g.KeyPressKontrolKur(&form);
        form.show();
        // Focus needs an active window, and the events must be processed before hasFocus can be
        // relied on.
        QApplication::setActiveWindow(&form);
        first->setFocus();
        QCoreApplication::processEvents();
    }
    TZtGenelCmp g;
    QDialog form;
    QLineEdit *first, *last;
    QComboBox* combo;
};

TEST_F(EntryForm, ApostropheIsSwallowedAndEnterMovesToTheNextControl) {
    ASSERT_TRUE(first->hasFocus());
    // The apostrophe is typed like the other characters, so the test goes through the installed
    // key handling and not through a direct call.
    QTest::keyClicks(first, QStringLiteral("O'Neil"));
    EXPECT_EQ(first->text(), QStringLiteral("ONeil"));
    QTest::keyClick(first, Qt::Key_Return);
    QCoreApplication::processEvents();
    EXPECT_TRUE(combo->hasFocus());
    EXPECT_TRUE(form.isVisible()) << "Enter did not close the form";
}

TEST_F(EntryForm, EnterIsLeftAloneInADroppedDownCombo) {
    combo->setFocus();
    QChar key(u'\r');
    // The key is passed by reference: a null character afterwards means it was consumed, an
    // unchanged one that the control should handle it.
    g.KeyPressKontrol(&form, key);
    EXPECT_EQ(key, QChar()) << "a closed combo: Enter became Tab";
    QCoreApplication::processEvents();
    EXPECT_TRUE(last->hasFocus());
    // The first call moved the focus to last, so it has to return to the combo.
    combo->setFocus();
    combo->showPopup();
    QCoreApplication::processEvents();
    // If the list were not open, the next call would only repeat the closed case, so the test
    // stops here.
    ASSERT_TRUE(combo->view()->isVisible());
    key = QChar(u'\r');
    g.KeyPressKontrol(&form, key);
    EXPECT_EQ(key, QChar(u'\r'));
    combo->hidePopup();
}

TEST_F(EntryForm, PickListOpensThroughAltDown) {
    combo->setFocus();
    QCoreApplication::processEvents();
    TZtGenelCmp::GridPickListAutoPopup(&form);
    // The list need not be open as soon as the call returns, so events are processed before
    // looking.
    QCoreApplication::processEvents();
    EXPECT_TRUE(combo->view()->isVisible());
    combo->hidePopup();
}

TEST(ToolBarWidth, NarrowToolBarIsLeftAloneAndAWideOneShortened) {
    QWidget parent;
    parent.resize(2000, 100);
    auto* bar = new QToolBar(&parent);
    bar->setToolButtonStyle(Qt::ToolButtonTextOnly);
    QAction* a = bar->addAction(QStringLiteral("Kaydet ve Kapat"));
    QAction* b = bar->addAction(QStringLiteral("Yazdır"));
    // Gives the bar its full natural width before it is compared with the parent.
    bar->adjustSize();
    TZtGenelCmp::SetToolBarWidth(bar);
    EXPECT_EQ(a->text(), QStringLiteral("Kaydet ve Kapat"));
    const QFontMetrics fm(bar->font());
    // Leaves room for about two short captions, while the bar is about to hold eight buttons.
    parent.resize(fm.horizontalAdvance(QStringLiteral("Yazdır")) * 2 + 40, 100);
    for (int i = 0; i < 6; ++i) bar->addAction(QStringLiteral("Uzun bir düğme yazısı %1").arg(i));
    bar->adjustSize();
    TZtGenelCmp::SetToolBarWidth(bar);
    EXPECT_TRUE(a->text().endsWith(QStringLiteral(".."))) << a->text().toStdString();
    // The last two characters are the dots; what stands before them must be the untouched start of
    // the caption.
    EXPECT_TRUE(QStringLiteral("Kaydet ve Kapat").startsWith(a->text().chopped(2)));
    // The share of one of the eight buttons, less 10 pixels. With a parent 120 wide this is 110 /
    // 8 = 13, less 10 = 3.
    const int fit = (parent.width() - 10) / 8 - 10;
    // Such a share can be narrower than the dots themselves, so their width is the lower limit.
    EXPECT_LE(fm.horizontalAdvance(a->text()), std::max(fit, fm.horizontalAdvance(QStringLiteral(".."))));
    (void)b;
}

TEST(ControlHelpers, ParentSearchStopsAtTheForm) {
    QDialog form;
    auto* tabs = new QTabWidget(&form);
    auto* page = new QWidget;
    // addTab puts the page under the tab widget, so the walk up from edit goes through page and
    // tabs before it reaches the form.
    tabs->addTab(page, QStringLiteral("Genel"));
    auto* edit = new QLineEdit(page);
    EXPECT_EQ(TZtGenelCmp::ComponentParentBulClass(edit, &QTabWidget::staticMetaObject), tabs);
    EXPECT_EQ(TZtGenelCmp::ComponentParentBulClass(edit, &QToolBar::staticMetaObject), nullptr);
    EXPECT_TRUE(TZtGenelCmp::ComponentParentBulComp(edit, page));
    EXPECT_FALSE(TZtGenelCmp::ComponentParentBulComp(edit, &form)) << "the form ends the walk";
    auto* other = new QLineEdit(&form);
    // Covers the controls inside page; other lies directly on the form and must stay enabled.
    TZtGenelCmp::ControlsEnabled(page, false);
    EXPECT_FALSE(edit->isEnabled());
    EXPECT_TRUE(other->isEnabled());
}

TEST(ControlHelpers, FilterGroupMembershipByProperty) {
    QLineEdit plain;
    // The control has no such property and the group name is empty. Two empty values do not count
    // as a match.
    EXPECT_FALSE(TZtGenelCmp::FiltreGrubuUyeligi(&plain, QString()));
    plain.setProperty("F_FiltreGrubu", QStringLiteral("A"));
    // a dynamic property is not published
    EXPECT_FALSE(TZtGenelCmp::FiltreGrubuUyeligi(&plain, QStringLiteral("A")));
}

TEST(MenuHelpers, PopupComponentOfAToolBarIsTheButtonUnderThePopupPoint) {
    QWidget w;
    auto* bar = new QToolBar(&w);
    QAction* a1 = bar->addAction(QStringLiteral("Bir"));
    QAction* a2 = bar->addAction(QStringLiteral("İki"));
    QAction* a3 = bar->addAction(QStringLiteral("Üç"));
    w.resize(400, 60);
    bar->resize(400, 30);
    w.show();
    // Button positions are real only after the layout has run, and the popup points below are
    // computed from them.
    QApplication::processEvents();
    auto* b1 = bar->widgetForAction(a1);
    auto* b2 = bar->widgetForAction(a2);
    auto* b3 = bar->widgetForAction(a3);
    QMenu menu;
    // Without a recorded component there is nothing to return.
    EXPECT_EQ(TZtGenelCmp::PopupMenuToPopupComponent(&menu), nullptr);
    menu.setProperty("PopupComponent", QVariant::fromValue<QObject*>(bar));
    // The left edge of the second button already belongs to it.
    menu.setProperty("PopupPoint", bar->mapToGlobal(QPoint(b2->x(), 5)));
    EXPECT_EQ(TZtGenelCmp::PopupMenuToPopupComponent(&menu), b2);
    b3->setVisible(false);
    menu.setProperty("PopupPoint", bar->mapToGlobal(QPoint(b2->x() + 3, 5)));
    EXPECT_EQ(TZtGenelCmp::PopupMenuToPopupComponent(&menu), b2) << "no button there: the last visible one";
    (void)b1;
    // ShowPopupMenu records the control it pops the menu up for.
    auto* edit = new QLineEdit(&w);
    TZtGenelCmp::ShowPopupMenu(&menu, edit);
    // The new control replaces the tool bar recorded before, and it is returned itself, without a
    // search for a button.
    EXPECT_EQ(TZtGenelCmp::PopupMenuToPopupComponent(&menu), edit);
    menu.close();
}

TEST(MenuHelpers, ImageListCopyTakesOneImageOrAll) {
    TZtImageList from(nullptr, 32, 32), to(nullptr, 16, 16);
    // Solid colours make an image recognizable by a single pixel after scaling.
    for (QColor c : {QColor(Qt::red), QColor(Qt::green), QColor(Qt::blue)}) {
        QPixmap p(32, 32);
        p.fill(c);
        from.Add(p);
    }
    // An image already in the target makes the returned index 1, so it cannot be confused with the
    // source index 2 or with zero.
    to.Add(QPixmap(16, 16));
    EXPECT_EQ(TZtGenelCmp::ImageListCopy(&from, &to, 2), 1);
    EXPECT_EQ(to.Image(1).size(), QSize(16, 16));
    EXPECT_EQ(to.Image(1).toImage().pixelColor(8, 8), QColor(Qt::blue));
    // -1 copies the whole list and is also the result. The target had 2 images and gains 3, so the
    // copies start at index 2.
    EXPECT_EQ(TZtGenelCmp::ImageListCopy(&from, &to, -1), -1);
    ASSERT_EQ(to.Count(), 5);
    EXPECT_EQ(to.Image(2).toImage().pixelColor(8, 8), QColor(Qt::red));
    // The valid source indexes are 0 to 2; a wrong one must throw before anything is added.
    EXPECT_THROW(TZtGenelCmp::ImageListCopy(&from, &to, 3), std::out_of_range);
    EXPECT_EQ(to.Count(), 5);
}

TEST(ControlHelpers, TopStartCountsTheVisibleTopAlignedControls) {
    QMainWindow main;
    main.menuBar()->addMenu(QStringLiteral("Sistem"));
    auto* top = new QToolBar(&main);
    main.addToolBar(Qt::TopToolBarArea, top);
    top->addAction(QStringLiteral("Yeni"));
    auto* left = new QToolBar(&main);
    main.addToolBar(Qt::LeftToolBarArea, left);
    left->addAction(QStringLiteral("Sol"));
    main.resize(500, 400);
    main.show();
    QApplication::processEvents();
    // The left tool bar is visible but does not take height from the top, so it is not counted.
    EXPECT_EQ(TZtGenelCmp::ControlGetTopStart(&main), main.menuBar()->height() + top->height());
    top->hide();
    EXPECT_EQ(TZtGenelCmp::ControlGetTopStart(&main), main.menuBar()->height());

    QWidget panel;
    auto* l = new QVBoxLayout(&panel);
    auto* header = new QLabel(QStringLiteral("Başlık"));
    auto* body = new QLineEdit;
    // Top alignment in the layout makes header count; body has none and is left out.
    l->addWidget(header, 0, Qt::AlignTop);
    l->addWidget(body);
    auto* band = new QWidget(&panel);
    // In a plain widget the Align property is the second way to be counted, which adds this band's
    // 7 pixels to the header's height.
    band->setProperty("Align", QStringLiteral("alTop"));
    band->setGeometry(0, 0, 100, 7);
    panel.resize(200, 200);
    panel.show();
    QApplication::processEvents();
    EXPECT_EQ(TZtGenelCmp::ControlGetTopStart(&panel), header->height() + 7);
}

TEST(ControlHelpers, StatusBarPanelsByIndexAndTheRefreshOfTheFirst) {
    QMainWindow main;
    QStatusBar* bar = main.statusBar();
    // A bar without panels or message must be accepted as well.
    TZtGenelCmp::StatusBarRefresh(bar);
    // Reads the bar at each call: made while the bar is empty, it still reports the three labels
    // added later.
    TZtStatusPanels panels(bar);
    EXPECT_EQ(panels.Count(), 0);
    EXPECT_THROW(panels.Text(0), std::out_of_range);
    auto* sirket = new QLabel(QStringLiteral("ACME"), &main);
    auto* kullanici = new QLabel(&main);
    bar->addWidget(sirket, 1);
    bar->addWidget(kullanici, 1);
    // Permanent widgets count too and follow the normal ones, so this one is panel 2.
    bar->addPermanentWidget(new QLabel(QStringLiteral("16.12.2026"), &main));
    ASSERT_EQ(panels.Count(), 3);
    panels.SetText(1, QStringLiteral("Yetkili"));
    EXPECT_EQ(kullanici->text(), QStringLiteral("Yetkili"));
    EXPECT_EQ(panels.Text(2), QStringLiteral("16.12.2026"));
    EXPECT_THROW(panels.SetText(3, QStringLiteral("x")), std::out_of_range);
    // isVisible is true only inside a shown window, so the checks below need it.
    main.show();
    bar->showMessage(QStringLiteral("Kaydediliyor..."));
    EXPECT_FALSE(sirket->isVisible()) << "a message hides the panels";
    TZtGenelCmp::StatusBarRefresh(bar);
    EXPECT_TRUE(bar->currentMessage().isEmpty());
    EXPECT_TRUE(sirket->isVisible());
    EXPECT_EQ(panels.Text(0), QStringLiteral("ACME"));
}

TEST_F(Kisayol, ShortcutBarSwitchNeedsTheShortcutFormObject) {
    TZtStorage ayar;
    ayar.SetFileName(dir.filePath(QStringLiteral("Ayar.Ini")));
    ayar.SetStoredValue(QStringLiteral("MENU_TIPI"), 1);
    QAction tikla, degistir;
    int tiklandi = 0;
    QObject::connect(&tikla, &QAction::triggered, [&] { ++tiklandi; });
    QObject pkf;
    // The hook is static and shared by the whole process, so the test sets its starting state and
    // clears it at the end.
    TZtGenelCmp::KisayolFormlari = nullptr;
    try {
        g.KisayolCubuguDegistir(ayar, &pkf, &tikla, &degistir, QStringLiteral("MENU_TIPI"));
        ADD_FAILURE() << "switched without the shortcut form object";
    } catch (const std::logic_error& e) {
        EXPECT_TRUE(QString::fromUtf8(e.what()).contains(QStringLiteral("kısayol çubuğu değiştirilemez")));
    }
    // The refusal comes before any change: the stored value is still 1 and the action has not been
    // triggered.
    EXPECT_EQ(ayar.StoredValue1(QStringLiteral("MENU_TIPI")).toInt(), 1) << "nothing changed";
    EXPECT_EQ(tiklandi, 0);

    QWidget cubuk, masaustu, kapali;
    cubuk.show();
    masaustu.show();
    QObject* sorulan = nullptr;
    // Stands in for the shortcut form object. It notes which object is asked about, and returns a
    // widget that was never shown and a null pointer, which the switch has to tolerate. It
    // captures locals by reference, so it must not outlive this test.
    TZtGenelCmp::KisayolFormlari = [&](QObject* o) {
        sorulan = o;
        return QList<QWidget*>{&cubuk, &masaustu, &kapali, nullptr};
    };
    // Goes from 1 to 2: the open windows are hidden, tikla fires once, and the caption of degistir
    // offers the way back.
    g.KisayolCubuguDegistir(ayar, &pkf, &tikla, &degistir, QStringLiteral("MENU_TIPI"));
    EXPECT_EQ(sorulan, &pkf);
    EXPECT_FALSE(cubuk.isVisible());
    EXPECT_FALSE(masaustu.isVisible());
    EXPECT_EQ(tiklandi, 1);
    EXPECT_EQ(degistir.text(), QStringLiteral("Klasik Menüye Geç"));
    // A second storage object reads the file itself, so the 2 comes from disk and not from the
    // memory of ayar.
    TZtStorage okunan;
    okunan.StoredValues.Add().Name = QStringLiteral("MENU_TIPI");
    okunan.SetFileName(dir.filePath(QStringLiteral("Ayar.Ini")));
    EXPECT_EQ(okunan.StoredValue1(QStringLiteral("MENU_TIPI")).toInt(), 2) << "saved";
    // The switch works both ways: a second call returns from 2 to 1 and the caption changes with
    // it.
    g.KisayolCubuguDegistir(ayar, &pkf, &tikla, &degistir, QStringLiteral("MENU_TIPI"));
    EXPECT_EQ(ayar.StoredValue1(QStringLiteral("MENU_TIPI")).toInt(), 1);
    EXPECT_EQ(degistir.text(), QStringLiteral("Masaüstü Menüye Geç"));
    TZtGenelCmp::KisayolFormlari = nullptr;
}

} // namespace
