// Shortcut files, navigator hints, tab accelerators, entry-form keys, menu and control helpers.
#include "core/general/ZtFormClass.h"
#include "core/general/ZtGenel.h"
#include "tests/core/general/WriteFile.h"

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>
#include <gtest/gtest.h>

namespace {

class Kisayol : public ::testing::Test {
protected:
    void SetUp() override {
        qputenv("LUMORA_HOME", dir.path().toUtf8());
        g.LoginUserName = QStringLiteral("AHMET");
        form.setObjectName(QStringLiteral("K_CariF"));
        ks = new TActionList(&form);
        ks->setObjectName(QStringLiteral("ActionKS"));
    }
    void TearDown() override { qunsetenv("LUMORA_HOME"); }
    void shortcutFile(const char* name, const QByteArray& text) {
        QDir().mkpath(g.KisayolDizini());
        QFile f(g.KisayolDizini() + QLatin1String(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(text);
    }
    QAction* action(QObject* list, const char* name, const char* key = "") {
        auto* a = new QAction(list);
        a->setObjectName(QLatin1String(name));
        a->setShortcut(TZtGenelCmp::TextToShortCut(QLatin1String(key)));
        return a;
    }
    QString key(const QAction* a) { return TZtGenelCmp::ShortCutToText(a->shortcut()); }

    QTemporaryDir dir;
    TZtGenelCmp g;
    QDialog form;
    TActionList* ks;
};

TEST_F(Kisayol, ShortcutNotationReadsAndWritesTheStoredNames) {
    for (const char* text : {"Ctrl+F2", "Alt+F2", "PgUp", "PgDn", "F3", "Shift+Ctrl+Del", "BkSp", "Enter"})
        EXPECT_EQ(TZtGenelCmp::ShortCutToText(TZtGenelCmp::TextToShortCut(QLatin1String(text))), QLatin1String(text));
    EXPECT_EQ(TZtGenelCmp::TextToShortCut(QStringLiteral("PgDn")), QKeySequence(Qt::Key_PageDown));
    EXPECT_TRUE(TZtGenelCmp::TextToShortCut(QString()).isEmpty());
}

TEST_F(Kisayol, FormShortcutsComeFromTheFormsSection) {
    QAction* kaydet = action(ks, "Kaydet", "F2");
    QAction* sil = action(ks, "Sil", "F8");
    QAction* yeni = action(ks, "Yeni", "Ins");
    g.KisayolAktarForm(ks); // no file: designed shortcuts stay
    EXPECT_EQ(key(kaydet), QStringLiteral("F2"));
    shortcutFile("ShortCuts.ini", "[K_StokF]\r\nKaydet=F9\r\n[K_CariF]\r\nKaydet=Ctrl+S\r\nSil=\r\n");
    g.KisayolAktarForm(ks);
    EXPECT_EQ(key(kaydet), QStringLiteral("Ctrl+S"));
    EXPECT_EQ(key(sil), QString()) << "an empty value removes the shortcut";
    EXPECT_EQ(key(yeni), QStringLiteral("Ins")) << "no key keeps the designed shortcut";
    form.setObjectName(QStringLiteral("K_BankaF"));
    kaydet->setShortcut(QKeySequence(Qt::Key_F2));
    g.KisayolAktarForm(ks); // no section for this form
    EXPECT_EQ(key(kaydet), QStringLiteral("F2"));
}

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
        for (const char* n : {"DsPrior", "DsNext", "DsInsert", "DsDelete", "DsCancel", "DsPost", "DsRefresh"})
            acts << action(ds, n, "F12");
    }
    QString hint(int i) { return nav32.findChildren<QToolButton*>()[i]->toolTip(); }
    QWidget nav16, nav32;
    TActionList* ds;
    QList<QAction*> acts;
};

TEST_F(Navigator, WithoutDatabaseIniTheDefaultsApplyAndRefreshHasNone) {
    g.KisayolAktarNavigator(ds);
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
    g.KisayolAktarNavigator(ds);
    EXPECT_EQ(hint(8), QStringLiteral("Vazgeç ()"));
}

TEST_F(Navigator, NavigatorImagesFollowTheHeight) {
    QWidget dest;
    for (int i = 0; i < 10; ++i) new QToolButton(&dest);
    nav16.findChildren<QToolButton*>()[0]->setText(QStringLiteral("16"));
    nav32.findChildren<QToolButton*>()[0]->setText(QStringLiteral("32"));
    dest.resize(200, 24);
    g.NavigatorResimAktar(&dest);
    EXPECT_EQ(dest.findChildren<QToolButton*>()[0]->text(), QStringLiteral("16"));
    EXPECT_EQ(dest.findChildren<QToolButton*>()[3]->toolTip(), QStringLiteral("Son"));
    dest.resize(200, 40);
    g.NavigatorResimAktar(&dest);
    EXPECT_EQ(dest.findChildren<QToolButton*>()[0]->text(), QStringLiteral("32"));
}

TEST_F(Kisayol, MainMenuShortcutsOnlyForVisibleItemsWithHandlers) {
    QMenuBar bar;
    QMenu* cari = bar.addMenu(QStringLiteral("&Cari"));
    QAction* kart = cari->addAction(QStringLiteral("Kart"));
    kart->setObjectName(QStringLiteral("CariKart1"));
    QObject::connect(kart, &QAction::triggered, [] {});
    QAction* bare = cari->addAction(QStringLiteral("Handler yok"));
    bare->setObjectName(QStringLiteral("CariListe1"));
    bare->setShortcut(QKeySequence(Qt::Key_F6));
    QMenu* hidden = bar.addMenu(QStringLiteral("Gizli"));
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
    EXPECT_EQ(TZtGenelCmp::MenuItemChildVisibleCount(&m, item), 0);
    EXPECT_EQ(TZtGenelCmp::MenuItemChildVisibleCount(&m, after), 1);
    EXPECT_EQ(TZtGenelCmp::MenuItemChildVisibleCount(&m, sep), 0);
    EXPECT_EQ(TZtGenelCmp::AccellTemizle(QStringLiteral("&Cari && Kart")), QStringLiteral("Cari  Kart"));
}

struct AccelCase {
    QStringList captions;
    QStringList expected;
    QStringList used;
};

TEST(TabSheetAccel, ChoosesTheFirstFreeCharacterThatIsNotSkipped) {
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
        QStringList used;
        for (int i = 0; i < c.captions.size(); ++i)
            EXPECT_EQ(TZtGenelCmp::TabSheetAccel(c.captions[i], used), c.expected[i]) << c.captions[i].toStdString();
        EXPECT_EQ(used, c.used) << c.captions.join(',').toStdString();
    }
}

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
    g.KeyPressKontrol(&form, key);
    EXPECT_EQ(key, QChar()) << "a closed combo: Enter became Tab";
    QCoreApplication::processEvents();
    EXPECT_TRUE(last->hasFocus());
    combo->setFocus();
    combo->showPopup();
    QCoreApplication::processEvents();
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
    bar->adjustSize();
    TZtGenelCmp::SetToolBarWidth(bar);
    EXPECT_EQ(a->text(), QStringLiteral("Kaydet ve Kapat"));
    const QFontMetrics fm(bar->font());
    parent.resize(fm.horizontalAdvance(QStringLiteral("Yazdır")) * 2 + 40, 100);
    for (int i = 0; i < 6; ++i) bar->addAction(QStringLiteral("Uzun bir düğme yazısı %1").arg(i));
    bar->adjustSize();
    TZtGenelCmp::SetToolBarWidth(bar);
    EXPECT_TRUE(a->text().endsWith(QStringLiteral(".."))) << a->text().toStdString();
    EXPECT_TRUE(QStringLiteral("Kaydet ve Kapat").startsWith(a->text().chopped(2)));
    const int fit = (parent.width() - 10) / 8 - 10;
    EXPECT_LE(fm.horizontalAdvance(a->text()), std::max(fit, fm.horizontalAdvance(QStringLiteral(".."))));
    (void)b;
}

TEST(ControlHelpers, ParentSearchStopsAtTheForm) {
    QDialog form;
    auto* tabs = new QTabWidget(&form);
    auto* page = new QWidget;
    tabs->addTab(page, QStringLiteral("Genel"));
    auto* edit = new QLineEdit(page);
    EXPECT_EQ(TZtGenelCmp::ComponentParentBulClass(edit, &QTabWidget::staticMetaObject), tabs);
    EXPECT_EQ(TZtGenelCmp::ComponentParentBulClass(edit, &QToolBar::staticMetaObject), nullptr);
    EXPECT_TRUE(TZtGenelCmp::ComponentParentBulComp(edit, page));
    EXPECT_FALSE(TZtGenelCmp::ComponentParentBulComp(edit, &form)) << "the form ends the walk";
    auto* other = new QLineEdit(&form);
    TZtGenelCmp::ControlsEnabled(page, false);
    EXPECT_FALSE(edit->isEnabled());
    EXPECT_TRUE(other->isEnabled());
}

TEST(ControlHelpers, FilterGroupMembershipByProperty) {
    QLineEdit plain;
    EXPECT_FALSE(TZtGenelCmp::FiltreGrubuUyeligi(&plain, QString()));
    plain.setProperty("F_FiltreGrubu", QStringLiteral("A"));
    // a dynamic property is not published
    EXPECT_FALSE(TZtGenelCmp::FiltreGrubuUyeligi(&plain, QStringLiteral("A")));
}

} // namespace
