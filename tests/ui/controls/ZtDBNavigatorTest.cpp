// The navigator on a real database: enabling, delete confirmation, table mode,
// button widths and the walk of form opening.
#include "ui/controls/ZtDBNavigator.h"

#include "core/data/ZtAdQuery.h"
#include "core/general/ZtFormClass.h"
#include "core/general/ZtGenel.h"
#include "platform/db/DataSet.h"
#include "tests/support/AdDbTest.h"
#include "tests/support/MesajKaydi.h"

#include <QAction>
#include <QDialog>
#include <QTabWidget>
#include <QTest>
#include <QVBoxLayout>
#include <gtest/gtest.h>

namespace {

// Gives each test a table with the keys 10, 20 and 30, an open query on it, a data source and an
// unbound navigator. Tests bind the navigator themselves, because some first put a handler on the
// source.
class Navigator : public testdb::AdDbTest {
protected:
    void SetUp() override {
        AdDbTest::SetUp();
        DB_VERIFY(c.execute("CREATE TABLE KART (BLKODU BIGINT NOT NULL PRIMARY KEY, ADI VARCHAR(40))"));
        c.Transaction().commitRetaining();
        for (int k : {10, 20, 30})
            DB_VERIFY(c.execute(QString("INSERT INTO KART VALUES (%1, 'K%1')").arg(k)));
        c.Transaction().commitRetaining();
        // Messages go into a list instead of a dialog. The hook gets the address of the answer, so
        // a test can change the reply after this point.
        g.FOnMessageHook = testdb::mesajKaydi(shown, &answer);
        q = g.QueryCreate(c, "SELECT BLKODU, ADI FROM KART ORDER BY BLKODU", false);
        q->updateTable = "KART";
        src.setDataSet(q.get());
        nav.SetComponent(&g);
    }
    // Takes the chain apart from the outer end: navigator from source, source from query, then the
    // query itself, and the database last. Nothing then points to an object that has already gone.
    void TearDown() override {
        nav.SetDataSource(nullptr);
        src.setDataSet(nullptr);
        q.reset();
        AdDbTest::TearDown();
    }
    qint64 key() { return q->fieldByName("BLKODU").asLargeInt(); }
    TZtGenelCmp g;
    QStringList shown;
    int answer = mrYes;
    std::unique_ptr<TZtAdQuery> q;
    db::DataSource src;
    TZtDBNavigator nav;
};

TEST_F(Navigator, EnablingFollowsTheDatasetAndTheKeptHandlerStillRuns) {
    int kept = 0;
    // Set before the binding, because the navigator puts its own handler in this place and keeps
    // this one to call and to give back.
    src.onDataChange = [&kept](db::DataSource&, db::Field*) { ++kept; };
    nav.SetDataSource(&src);
    EXPECT_TRUE(nav.Button(nbFirst)->isEnabled() == false) << "at the first record";
    EXPECT_TRUE(nav.Button(nbNext)->isEnabled());
    EXPECT_FALSE(nav.Button(nbPost)->isEnabled());
    nav.BtnClick(nbLast);
    // Three records lie in key order, so the last is 30; from there the way forward is off and the
    // way back is on.
    EXPECT_EQ(key(), 30);
    EXPECT_FALSE(nav.Button(nbNext)->isEnabled());
    EXPECT_TRUE(nav.Button(nbPrior)->isEnabled());
    nav.BtnClick(nbEdit);
    EXPECT_TRUE(nav.Button(nbPost)->isEnabled());
    EXPECT_FALSE(nav.Button(nbEdit)->isEnabled());
    q->fieldByName("ADI").setValue("Yeni");
    EXPECT_GT(kept, 0) << "the data source's own handler runs first";
    nav.BtnClick(nbPost);
    EXPECT_EQ(c.scalar("SELECT ADI FROM KART WHERE BLKODU = 30").toString(), QStringLiteral("Yeni"));
    nav.SetDataSource(nullptr);
    EXPECT_TRUE(bool(src.onDataChange)) << "the handler is given back";
    q->fieldByName("ADI");
    const int before = kept;
    // Calls the returned handler directly. The count goes up by exactly one, so it is the plain
    // handler again, without the navigator around it.
    src.onDataChange(src, nullptr);
    EXPECT_EQ(kept, before + 1);
}

TEST_F(Navigator, DeleteAsksOnlyWhenConfirmDeleteIsSet) {
    nav.SetDataSource(&src);
    nav.BtnClick(nbDelete);
    EXPECT_TRUE(shown.isEmpty()) << "no question by default";
    EXPECT_EQ(c.scalar("SELECT COUNT(*) FROM KART").toInt(), 2);
    nav.ConfirmDelete = true;
    // The refused delete leaves two records, and the accepted one below leaves one.
    answer = mrNo;
    nav.BtnClick(nbDelete);
    EXPECT_EQ(shown.value(0), QStringLiteral("Bu kaydı silmek istediğinizden emin misiniz?"));
    EXPECT_EQ(c.scalar("SELECT COUNT(*) FROM KART").toInt(), 2);
    answer = mrYes;
    nav.BtnClick(nbDelete);
    EXPECT_EQ(c.scalar("SELECT COUNT(*) FROM KART").toInt(), 1);
}

TEST_F(Navigator, TableModeStepsByKeyAndNeedsATable) {
    // The card's query yields one record by key, so there is no next row inside it. In table mode
    // the navigator finds the neighbouring key in the table and loads that record.
    auto card = g.QueryCreate(c, "SELECT BLKODU, ADI FROM KART WHERE BLKODU = :BLKODU", false);
    db::DataSource cardSrc(card.get());
    TZtDBNavigator tnav;
    tnav.SetComponent(&g);
    tnav.SetDataSource(&cardSrc);
    tnav.Zt_DsPriorNext = true;
    tnav.Zt_BlKodu = QStringLiteral("BLKODU");
    // The switch and the key column are not enough; the mode begins once the table name is set as
    // well.
    EXPECT_FALSE(tnav.TableMode()) << "no table: the standard navigator";
    tnav.Zt_Table = QStringLiteral("KART");
    EXPECT_TRUE(tnav.TableMode());
    tnav.UpdateButtons();
    EXPECT_TRUE(tnav.Button(nbFirst)->isEnabled()) << "table mode: the steps are always on";
    QList<QObject*> changes;
    tnav.Zt_PriorNextChange = [&changes](QObject* s) { changes << s; };
    // Gives 0 while the card is empty, a key that the table does not contain.
    auto at = [&] { return card->isEmpty() ? 0 : card->fieldByName("BLKODU").asLargeInt(); };
    tnav.BtnClick(nbFirst);
    EXPECT_EQ(at(), 10);
    tnav.BtnClick(nbNext);
    EXPECT_EQ(at(), 20);
    QAction prior;
    // Ties an outside action to the step back; triggering it does the work of the navigator's own
    // button.
    tnav.SetZt_PriorControl(&prior);
    prior.trigger();
    EXPECT_EQ(at(), 10);
    prior.trigger();
    EXPECT_EQ(shown.value(0), QString::fromUtf8("Şu an ilk kayıttasınız."));
    tnav.BtnClick(nbLast);
    EXPECT_EQ(at(), 30);
    // First, Next, Prior twice and Last make five. The second Prior is counted too, although it
    // stayed on the first record and gave a message.
    EXPECT_EQ(changes.size(), 5);
    // The third step came from the action, and the handler is told so: its sender is the action
    // and not the navigator.
    EXPECT_EQ(changes.value(2), &prior);
    tnav.SetDataSource(nullptr);
}

TEST_F(Navigator, ButtonWidthsShareTheRowAndTheUserButtonTakesItsPart) {
    // Widths that do not divide evenly spread the spare pixels over the row. At 103 a share is
    // 20.6, so the edges fall at 21, 41, 62, 82 and 103, which gives 21, 20, 21, 20, 21. At 154
    // the user button takes 50, and the remaining 104 is shared as in the last case.
    struct Case {
        int width;
        bool user;
        QList<int> widths;
    } cases[] = {{100, false, {20, 20, 20, 20, 20}},
                 {103, false, {21, 20, 21, 20, 21}},
                 {154, true, {21, 21, 20, 21, 21}},
                 {104, false, {21, 21, 20, 21, 21}}};
    for (const Case& c : cases) {
        TZtDBNavigator n;
        n.SetVisibleButtons({nbDelete, nbEdit, nbPost, nbCancel, nbRefresh});
        n.SetUserButtonVisible(c.user);
        n.resize(c.width, 25);
        n.show();
        QList<int> widths;
        int total = 0;
        for (TNavigateBtn b : {nbDelete, nbEdit, nbPost, nbCancel, nbRefresh}) {
            widths << n.Button(b)->width();
            total += n.Button(b)->width();
        }
        // The sum must fill the row exactly; rounding each button on its own could leave a gap or
        // run over the end.
        EXPECT_EQ(total, c.width - (c.user ? 50 : 0)) << c.width;
        EXPECT_EQ(widths.size(), 5);
        EXPECT_TRUE(n.Button(nbFirst)->isHidden());
        EXPECT_EQ(widths, c.widths) << c.width;
    }
    TZtDBNavigator n;
    n.setObjectName(QStringLiteral("Nav1"));
    EXPECT_EQ(n.Zt_UserButton()->objectName(), QStringLiteral("Nav1ZtUserButton"));
    EXPECT_EQ(n.Zt_UserButton()->text(), QStringLiteral("User Button"));
    n.resize(250, 25);
    n.show();
    n.SetUserButtonVisible(true);
    const int narrowed = n.Button(nbFirst)->width();
    n.SetUserButtonVisible(false);
    // Without the user button 250 / 10 = 25 for each button; with it, (250 - 50) / 10 = 20. Hiding
    // it gives the space back at once.
    EXPECT_EQ(n.Button(nbFirst)->width(), 25);
    EXPECT_EQ(narrowed, 20);
}

TEST_F(Navigator, InACardLayoutItKeepsARowOfButtonsAClickWorks) {
    // a card's layout: the pages take every spare pixel, the navigator below them
    QWidget form;
    auto* l = new QVBoxLayout(&form);
    // The stretch of 1 gives the spare height to the pages, so the navigator has to ask for its
    // own height or it would be squeezed flat.
    l->addWidget(new QTabWidget(&form), 1);
    auto* n = new TZtDBNavigator(&form);
    n->SetVisibleButtons({nbInsert, nbDelete, nbPost, nbCancel});
    n->SetDataSource(&src);
    l->addWidget(n);
    form.resize(400, 120);
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    EXPECT_GE(n->height(), 20);
    EXPECT_GE(n->width(), 4 * 16);
    for (TNavigateBtn b : {nbInsert, nbDelete, nbPost, nbCancel}) {
        EXPECT_TRUE(n->Button(b)->isVisible()) << b;
        EXPECT_GE(n->Button(b)->height(), 20) << b;
    }
    EXPECT_FALSE(n->Button(nbPost)->isEnabled());
    // A real mouse click at the button's centre, which needs a visible button of some size, unlike
    // a call to BtnClick.
    QTest::mouseClick(n->Button(nbInsert), Qt::LeftButton);
    EXPECT_EQ(q->state(), db::DataSetState::Insert);
    EXPECT_TRUE(n->Button(nbPost)->isEnabled());
    EXPECT_TRUE(n->Button(nbCancel)->isEnabled());
    // A record that is being inserted can be posted or cancelled but not deleted.
    EXPECT_FALSE(n->Button(nbDelete)->isEnabled());
    QTest::mouseClick(n->Button(nbCancel), Qt::LeftButton);
    EXPECT_EQ(q->state(), db::DataSetState::Browse);
    EXPECT_FALSE(n->Button(nbPost)->isEnabled());
    n->SetDataSource(nullptr);
}

// A card form with a navigator; form opening gives it the shared navigator's images and hints.
class NavForm : public QDialog {
    Q_OBJECT
public:
    // The navigator is a child of the form and is deleted with it.
    explicit NavForm(QWidget* owner = nullptr) : QDialog(owner) {
        nav = new TZtDBNavigator(this);
        nav->setObjectName(QStringLiteral("ZtDBNavigator1"));
        nav->resize(240, 25);
    }
    TZtDBNavigator* nav;
};

TEST_F(Navigator, TheWalkGivesTheSourceNavigatorsImagesAndHints) {
    // Registered before the form is opened, since the rule does its work during the opening.
    RegisterNavigatorFormRule();
    TZtDBNavigator source16;
    QPixmap red(16, 16);
    red.fill(Qt::red);
    // Gives every button its own numbered hint, so a hint that lands on the wrong button shows;
    // the post button is expected to carry number 7.
    for (int i = 0; i < 10; ++i) {
        source16.Button(TNavigateBtn(i))->setIcon(QIcon(red));
        source16.Button(TNavigateBtn(i))->setToolTip(QStringLiteral("İpucu %1").arg(i));
    }
    g.DBNavigator16 = &source16;
    QWidget* f = nullptr;
    // Creates the form and hands it back through f, which the test deletes at the end.
    g.FormGoster(ZtFormClassOf<NavForm>(), f, false, false);
    auto* form = static_cast<NavForm*>(f);
    EXPECT_EQ(form->nav->Button(nbPost)->toolTip(), QStringLiteral("İpucu 7"));
    EXPECT_FALSE(form->nav->Button(nbFirst)->icon().isNull());
    delete f;
}

} // namespace

#include "ZtDBNavigatorTest.moc"

// A form's own data source may go before the navigator on it (a member of
// the form dies before the form's child widgets): the navigator is unbound,
// its buttons keep working and its end leaves the source's memory alone.
TEST_F(Navigator, ASourceThatGoesFirstUnbindsTheNavigator) {
    // A second source on the same query, held by pointer so that the test can end it while the
    // navigator is still alive.
    auto kendi = std::make_unique<db::DataSource>(q.get());
    auto ikinci = std::make_unique<TZtDBNavigator>();
    ikinci->SetDataSource(kendi.get());
    ASSERT_EQ(ikinci->DataSource(), kendi.get());
    kendi.reset();
    EXPECT_EQ(ikinci->DataSource(), nullptr);
    ikinci->UpdateButtons();
    // The query is still open and has a next record, so staying at 10 shows that the navigator no
    // longer reaches it.
    ikinci->BtnClick(nbNext);
    EXPECT_EQ(key(), 10) << "no dataset to move";
    ikinci->SetDataSource(&src);
    EXPECT_EQ(ikinci->DataSource(), &src);
    // Now the navigator goes first and the source lives on. No handler was set on it before the
    // binding, so what comes back is an empty one.
    ikinci.reset();
    EXPECT_FALSE(static_cast<bool>(src.onDataChange)) << "the kept handler is given back";
}
