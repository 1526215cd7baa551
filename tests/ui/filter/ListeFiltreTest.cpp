// The list-form walks of the general component over real filter controls.
#include "tests/support/TestHome.h"
#include "core/general/ZtFormClass.h"
#include "core/general/ZtGenel.h"
#include "platform/db/Abort.h"
#include "tests/ui/filter/FiltreFixture.h"
#include "ui/controls/ZtLangComboBox.h"
#include "ui/filter/FR_FiltreSiralama.h"
#include "ui/filter/ZtFiltreKontrol.h"

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QTabWidget>

namespace {

// Tests how a general component walks the child widgets of a list form: it gathers SQL conditions
// from filter controls, clears them by group, builds an ORDER BY line from five sort combos, saves
// and reloads that choice, and shows a wait panel. ListeDb supplies the component and a query
// connection, while SortControls builds the combos and boxes that the walks look up by object
// name. The combos' items and their FieldList run in parallel, and the order line and the saved
// records both take column names from FieldList. The form classes carry Q_OBJECT because their
// class names become part of the record key.
class TK_StokListeF : public QWidget {
    Q_OBJECT
public:
    using QWidget::QWidget;
};

// With the prefix "PREFIX_" this class name gives a key longer than 30 characters, which exercises
// the cut in the record key.
class TK_CokUzunAdliCariHareketListeF : public QWidget {
    Q_OBJECT
public:
    using QWidget::QWidget;
};

// The column type is fixed to FtString. An empty group puts the edit among the controls that a
// walk with an empty group collects.
TZtFiltreEdit* addEdit(QWidget* parent, const QString& col, TFilterType t, const QString& text,
                       const QString& group = {}) {
    return filterEdit(parent, col, t, text, FtString, group);
}

// Five sort combos and their "Ters" boxes on parent.
struct SortControls {
    // Kept as QObject pointers because the component's fill, save and load methods take such
    // lists. The widgets belong to parent, so this struct must not be used after parent is gone.
    QList<QObject*> combos, checks;
    SortControls(QWidget* parent, const QStringList& fields, const QString& prefix = {}) {
        for (int i = 1; i <= 5; ++i) {
            auto* c = new TZtLangComboBox(parent);
            // Object names count from 1 while combo() and check() count from 0, so combo(0) is
            // ComboSIRA1. The order walk finds the controls by these names, prefix included.
            c->setObjectName(prefix + QStringLiteral("ComboSIRA%1").arg(i));
            c->addItem(QStringLiteral("Yok"));
            // Item texts are lower case and differ from the field names, so a test that expects
            // "STOKADI" shows that the column comes from FieldList and not from the visible text.
            for (const QString& f : fields) c->addItem(f.toLower());
            // The leading empty entry stands for "Yok" and keeps both lists in step: item 2
            // matches fields[1].
            c->FieldList = QStringList{QString()} + fields;
            c->setCurrentIndex(0);
            auto* t = new QCheckBox(QStringLiteral("Ters"), parent);
            t->setObjectName(prefix + QStringLiteral("CheckTERS%1").arg(i));
            combos << c;
            checks << t;
        }
    }
    // The static casts hold only because the constructor fills combos and checks with exactly
    // these widget types.
    QComboBox* combo(int i) const { return static_cast<QComboBox*>(combos[i]); }
    QCheckBox* check(int i) const { return static_cast<QCheckBox*>(checks[i]); }
};

class ListeDb : public FiltreDb {
protected:
    void SetUp() override {
        FiltreDb::SetUp();
        // Sort records are written to disk in these tests, so the home is pointed at the test's
        // own directory. qputenv affects the whole process, hence the restoreHome call in
        // TearDown.
        qputenv("LUMORA_HOME", dir.path().toUtf8());
        genel.LoginUserName = QStringLiteral("ali");
    }
    void TearDown() override {
        testdb::restoreHome();
        FiltreDb::TearDown();
    }
    TZtGenelCmp genel;
};

} // namespace

TEST_F(ListeDb, ConditionsOfOneGroupAreAppendedLineByLineAndRun) {
    TK_StokListeF form;
    // Group-less, like the check box below; the IS NULL edit belongs to group "A". The two calls
    // to FFormSQLKodAktar therefore return different conditions from one form.
    addEdit(&form, "CARIADI", ftLike2, "ab");
    auto* box = new QFrame(&form); // a container is walked in turn
    auto* cb = new TZtFiltreCheckBox(box);
    cb->F_CheckedSQL = "DURUM=1";
    cb->setChecked(true);
    addEdit(box, "CARIADI", ftIsNull, "", "A");
    // The custom control has no group of its own set. Its event receives the group being collected
    // and decides itself: it adds a condition for "A" and leaves the result empty otherwise.
    auto* custom = new TZtFiltreCustom(&form);
    custom->FilterEvent = [](const QString& g, QString& r) { r = g == "A" ? " AND BLKODU<3" : ""; };

    EXPECT_EQ(genel.FFormSQLKodAktar(nullptr, &form, {}), " AND CARIADI LIKE '%ab%' \n AND DURUM=1\n");
    EXPECT_EQ(genel.FFormSQLKodAktar(nullptr, &form, "A"), " AND CARIADI IS NULL\n AND BLKODU<3\n");

    TZtAdQuery q(c);
    // Each collected condition starts with AND, so the query must already have a WHERE line for
    // them to follow.
    q.setSql(QStringList{"SELECT BLKODU FROM F", "WHERE BLKODU > 0"});
    genel.FFormSQLKodAktar(&q, &form, {});
    // The returned text is split at its line breaks, one query line per condition. The final break
    // adds no empty line, and the blank after the LIKE condition is kept.
    EXPECT_EQ(q.sql(), (QStringList{"SELECT BLKODU FROM F", "WHERE BLKODU > 0", " AND CARIADI LIKE '%ab%' ",
                                    " AND DURUM=1"}));
    DB_VERIFY(q.open());
    QList<int> got;
    for (q.first(); !q.eof(); q.next()) got << q.fieldByName("BLKODU").asInteger();
    EXPECT_EQ(got, QList<int>{1});
}

TEST_F(ListeDb, ClearingTouchesOnlyEnabledMembersOfTheGroup) {
    QWidget form;
    auto* a = addEdit(&form, "CARIADI", ftEsit, "x", "A");
    auto* b = addEdit(&form, "CARIADI", ftEsit, "y", "B");
    auto* off = addEdit(&form, "CARIADI", ftEsit, "z", "B");
    off->setEnabled(false);
    auto* combo = new TZtFiltreLangCombo(&form);
    combo->F_FiltreGrubu = "B";
    combo->addItems({"Hepsi", "Bir", "İki"});
    // F_ItemIndex is the index that clearing returns to, so the combo moves from 1 to 2 rather
    // than to the first item.
    combo->F_ItemIndex = 2;
    combo->setCurrentIndex(1);
    auto* radio = new TZtFiltreRadioGroup(&form);
    radio->F_FiltreGrubu = "B";
    radio->SetItems({"a", "b"});
    radio->SetItemIndex(1);
    auto* date = new TZtFiltreDateEdit(&form);
    date->F_FiltreGrubu = "B";
    date->SetDate(QDate(2024, 3, 5));
    auto* time = new TZtFiltreTimeEdit(&form);
    time->F_FiltreGrubu = "B";
    time->SetTimeOfDay(QTime(10, 0));
    auto* chk = new TZtFiltreCheckBox(&form);
    chk->F_FiltreGrubu = "B";
    // The box starts unchecked, so finding it checked afterwards shows that clearing applies the
    // default state instead of simply unchecking.
    chk->F_DefaultState = true;
    TZtGenelCmp::FFormTemizle(&form, "B");
    EXPECT_EQ(a->text(), "x") << "another group";
    EXPECT_EQ(b->text(), "");
    EXPECT_EQ(off->text(), "z") << "disabled";
    EXPECT_EQ(combo->currentIndex(), 2);
    EXPECT_EQ(radio->ItemIndex(), -1);
    EXPECT_FALSE(date->Date().isValid());
    EXPECT_TRUE(time->IsEmpty());
    EXPECT_TRUE(chk->isChecked());
}

namespace {
// One row of the order test. An index of 0 in chosen means "Yok"; any other index n picks
// kFields[n - 1], so {1, 2} gives STOKADI, STOKKODU. desc lines up with chosen by position.
struct SortCase {
    const char* name;
    QList<int> chosen; // item index per combo
    QList<bool> desc;
    QString line;
};
// KODU is deliberately the ending of STOKKODU. The last case picks STOKKODU and then KODU, and the
// second is dropped although it is a different column.
const QStringList kFields{"STOKADI", "STOKKODU", "KODU", "S.BIRIM"};
// Direction goes with the first use of a column: in the repeated case STOKKODU stays DESC though
// its second combo is ascending. A ticked box beside a "Yok" combo has no effect, as the fourth
// case shows.
const SortCase sortCases[] = {
    {"nothing chosen", {0, 0, 0, 0, 0}, {false, false, false, false, false}, ""},
    {"two columns, second descending", {1, 2, 0, 0, 0}, {false, true, false, false, false},
     "ORDER BY  STOKADI, STOKKODU DESC"},
    {"a repeated column once", {2, 2, 1, 0, 0}, {true, false, false, false, false},
     "ORDER BY  STOKKODU DESC, STOKADI"},
    {"empty combos between are skipped", {0, 4, 0, 0, 1}, {true, false, false, false, true},
     "ORDER BY  S.BIRIM, STOKADI DESC"},
    {"a column ending an earlier one is skipped", {2, 3, 0, 0, 0}, {false, false, false, false, false},
     "ORDER BY  STOKKODU"},
};
} // namespace

TEST_F(ListeDb, OrderByLineOfTheFiveSortCombos) {
    for (const SortCase& k : sortCases) {
        SCOPED_TRACE(k.name);
        QWidget form;
        SortControls s(&form, kFields);
        for (int i = 0; i < 5; ++i) {
            s.combo(i)->setCurrentIndex(k.chosen[i]);
            s.check(i)->setChecked(k.desc[i]);
        }
        TZtAdQuery q(c);
        q.setSql(QStringList{"SELECT * FROM F"});
        EXPECT_EQ(genel.FFormSiralamaSQLAktar(&form, &q, {}), k.line);
        // The order goes in as one extra line after the SELECT; when nothing is chosen the query
        // keeps its single line.
        EXPECT_EQ(q.sql().size(), k.line.isEmpty() ? 1 : 2);
        if (!k.line.isEmpty()) {
            EXPECT_EQ(q.sql().last(), k.line);
        }
    }
    // The controls of a sort frame, with a prefix; no first combo: no sort.
    QWidget form;
    auto* frame = new QFrame(&form);
    frame->setObjectName("FR_FilterSort1");
    SortControls s(frame, kFields, "X");
    s.combo(0)->setCurrentIndex(4);
    // The walk finds the prefixed combos inside the nested frame, and with a null query the line
    // is only returned. The same form with an empty prefix has no matching first combo and gives
    // an empty string.
    EXPECT_EQ(genel.FFormSiralamaSQLAktar(&form, nullptr, "X"), "ORDER BY  S.BIRIM");
    EXPECT_EQ(genel.FFormSiralamaSQLAktar(&form, nullptr, {}), "");
}

TEST(ListeFiltre, SortingAComboKeepsItsValuesParallel) {
    TZtLangComboBox c;
    c.addItems({"şube", "Adı", "çek", "birim", "Zaman"});
    // Each value is the initial of its item, so a value that failed to move with its text would
    // show up at once.
    c.FieldList = {"S", "A", "C", "B", "Z"};
    TZtGenelCmp::FFormSiraComboSirala(&c);
    QStringList items;
    for (int i = 0; i < c.count(); ++i) items << c.itemText(i);
    EXPECT_EQ(items, (QStringList{"Adı", "birim", "çek", "şube", "Zaman"})) << "locale order, case-blind";
    EXPECT_EQ(c.FieldList, (QStringList{"A", "B", "C", "S", "Z"}));
    // The same method also handles this other combo type, whose parallel list is Values instead of
    // FieldList.
    TZtFiltreComboBox f;
    f.addItems({"b", "a"});
    f.Values = {"2", "1"};
    TZtGenelCmp::FFormSiraComboSirala(&f);
    EXPECT_EQ(f.itemText(0), "a");
    EXPECT_EQ(f.Values, (QStringList{"1", "2"}));
}

TEST_F(ListeDb, SortCombosAreFilledFromTheListColumns) {
    DB_VERIFY(c.execute("CREATE TABLE G (GKODU INTEGER, ACIKLAMA BLOB SUB_TYPE TEXT, ADI VARCHAR(20))"));
    // The new table has to be committed before the join below can be prepared against it.
    c.Transaction().commitRetaining();
    QWidget form;
    SortControls s(&form, {});
    TZtAdQuery one(c);
    // CARIADI is selected before BLKODU, so the expected order shows sorting rather than the order
    // of the SELECT.
    one.setSql("SELECT F.CARIADI, F.BLKODU, F.ADET + 1 AS HESAP FROM F");
    DB_VERIFY(one.open());
    genel.FFormSiralamaComboAktar(one, s.combos);
    EXPECT_EQ(s.combo(0)->count(), 3);
    EXPECT_EQ(s.combo(0)->itemText(0), "Yok");
    EXPECT_EQ(s.combo(0)->itemText(1), "F.BLKODU") << "sorted; a computed column is not offered";
    EXPECT_EQ(s.combo(0)->property("FieldList").toStringList(), (QStringList{"", "F.BLKODU", "F.CARIADI"}));
    EXPECT_EQ(s.combo(4)->count(), 3);
    EXPECT_EQ(s.combo(4)->property("FieldList").toStringList(), (QStringList{"", "F.BLKODU", "F.CARIADI"}));
    TZtAdQuery two(c);
    two.setSql("SELECT F.BLKODU, G.ADI, G.ACIKLAMA FROM F JOIN G ON G.GKODU = F.BLKODU");
    DB_VERIFY(two.open());
    // Filling again replaces the earlier choices: F.CARIADI is gone and the list is back to three
    // entries, "Yok" included.
    genel.FFormSiralamaComboAktar(two, s.combos);
    EXPECT_EQ(s.combo(1)->property("FieldList").toStringList(), (QStringList{"", "F.BLKODU", "G.ADI"}))
        << "no blob column";
    // The table suffix is only in the visible text; FieldList keeps the plain G.ADI that goes into
    // the SQL.
    EXPECT_EQ(s.combo(1)->itemText(2), "G.ADI (G)") << "two tables: the table in parentheses";
}

TEST_F(ListeDb, SortPageCarriesTheFrameTheOrderIsReadFrom) {
    QWidget form;
    auto* pages = new QTabWidget(&form);
    pages->addTab(new QWidget, "Genel");
    pages->addTab(new QWidget, "Diğer");
    // An index of 1 inserts the page between the two existing tabs, while -1 further down appends
    // it.
    QWidget* tab = CreateFilterSortPage(pages, 1, {}, &genel);
    EXPECT_EQ(pages->indexOf(tab), 1);
    EXPECT_EQ(pages->tabText(1), "Sıralama");
    auto* frame = form.findChild<TFR_FiltreSiralama*>("FR_FilterSort1");
    ASSERT_TRUE(frame);
    frame->ComboSIRA[0]->addItems({"Yok", "Adı"});
    frame->ComboSIRA[0]->FieldList = {"", "F.CARIADI"};
    frame->ComboSIRA[0]->setCurrentIndex(1);
    frame->CheckTERS[0]->setChecked(true);
    EXPECT_EQ(genel.FFormSiralamaSQLAktar(&form, nullptr, {}), "ORDER BY  F.CARIADI DESC");
    EXPECT_EQ(CreateFilterSortPage(pages, -1)->objectName(), "TabSIRA");
    EXPECT_EQ(pages->count(), 4);
}

TEST_F(ListeDb, SortPageCombosSizeTheirListAndPassTheirKeys) {
    QWidget form;
    auto* pages = new QTabWidget(&form);
    // Holds the key as it arrived, because the handler records it before changing it.
    QList<std::pair<QObject*, QChar>> seen;
    CreateFilterSortPage(
        pages, -1,
        [&](QObject* Sender, QChar& Key) {
            seen.append({Sender, Key});
            // Key is passed by reference, so the handler's change decides what the control
            // receives: a null character drops the key, another character replaces it.
            if (Key == u' ') Key = QChar();
            else if (Key == u'a') Key = u'b';
        },
        &genel);
    auto* frame = form.findChild<TFR_FiltreSiralama*>("FR_FilterSort1");
    ASSERT_TRUE(frame);
    TZtLangComboBox* c = frame->ComboSIRA[2];
    const QString wide = "Çok uzun bir sıralama alanının adı";
    c->addItems({"Yok", "Adı", wide, "Borç"});
    form.show();
    c->showPopup();
    // The list is widened to the longest item's text plus 40 pixels, measured for the window that
    // holds the combo.
    EXPECT_EQ(c->view()->minimumWidth(), TZtGenelCmp::GetTextWidth(c->window(), wide) + 40);
    c->hidePopup();
    EXPECT_TRUE(c->property("ztOnDropDown").toBool()) << "form opening leaves the combo alone";
    // A changed key is typed in its place.
    c->setCurrentIndex(0);
    QKeyEvent a(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, "a");
    QApplication::sendEvent(c, &a);
    EXPECT_EQ(c->currentText(), "Borç");
    ASSERT_EQ(seen.size(), 1);
    EXPECT_EQ(seen[0].first, c);
    EXPECT_EQ(seen[0].second, u'a');
    // A cleared key is swallowed: the space does not tick the box.
    QCheckBox* ters = frame->CheckTERS[4];
    QKeyEvent space(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, " ");
    // A check box toggles on release of the space key, so both events are needed for the test to
    // mean anything.
    QKeyEvent spaceUp(QEvent::KeyRelease, Qt::Key_Space, Qt::NoModifier, " ");
    QApplication::sendEvent(ters, &space);
    QApplication::sendEvent(ters, &spaceUp);
    EXPECT_FALSE(ters->isChecked());
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, "\r");
    QApplication::sendEvent(ters, &enter);
    // The three entries are the "a", the space and Enter; the key release does not reach the
    // handler.
    ASSERT_EQ(seen.size(), 3);
    EXPECT_EQ(seen[1].first, ters);
    EXPECT_EQ(seen[2].second, u'\r') << "Enter reaches the handler as a carriage return";
    // Without a handler the box takes the space as usual.
    QTabWidget other;
    CreateFilterSortPage(&other, -1);
    auto* plain = other.findChild<TFR_FiltreSiralama*>("FR_FilterSort1")->CheckTERS[0];
    QApplication::sendEvent(plain, &space);
    QApplication::sendEvent(plain, &spaceUp);
    EXPECT_TRUE(plain->isChecked());
}

TEST_F(ListeDb, FilterSortRecordsAreWrittenAndReadBackByteForByte) {
    TK_StokListeF form;
    SortControls s(&form, kFields);
    s.combo(0)->setCurrentIndex(1);
    s.combo(1)->setCurrentIndex(2);
    s.check(1)->setChecked(true);
    genel.FFormSiralamaKaydet(&form, s.combos, s.checks, "P");
    const QString path = genel.IniDizini() + "FilterSort.Ini";
    auto bytes = [&] {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    };
    // One record is 541 bytes: a 31-byte key, five 101-byte column fields and five one-byte flags,
    // so 31 + 5 * 101 = 536 is where the flags begin.
    QByteArray want(541, '\0');
    auto put = [&](int off, const QByteArray& v) { // the rest of the field is zeros
        want.replace(off, off == 0 ? 31 : 101, QByteArray(off == 0 ? 31 : 101, '\0'));
        // Each text field starts with a length byte followed by the characters. Clearing the whole
        // field first matters when the shorter KODU later replaces STOKADI.
        want[off] = char(v.size());
        want.replace(off + 1, v.size(), v);
    };
    // The key is the prefix directly followed by the form's class name.
    put(0, "PTK_StokListeF");
    put(31, "STOKADI");
    put(132, "STOKKODU");
    // Flag of the second box, 536 + 1; the four others stay zero.
    want[537] = 1;
    EXPECT_EQ(bytes(), want);

    // Another form's record is appended; rewriting the first keeps it in place.
    TK_CokUzunAdliCariHareketListeF longForm;
    SortControls l(&longForm, kFields);
    l.combo(4)->setCurrentIndex(4);
    l.check(4)->setChecked(true);
    genel.FFormSiralamaKaydet(&longForm, l.combos, l.checks, "PREFIX_");
    s.combo(0)->setCurrentIndex(3);
    genel.FFormSiralamaKaydet(&form, s.combos, s.checks, "P");
    const QByteArray two = bytes();
    ASSERT_EQ(two.size(), 1082);
    put(31, "KODU");
    EXPECT_EQ(two.left(541), want);
    EXPECT_EQ(two.mid(541, 31), QByteArray("\x1ePREFIX_TK_CokUzunAdliCariHarek"))
        << "the key keeps its first 30 characters";
    // The fifth column field starts at 31 + 4 * 101 = 435 within the second record, and S.BIRIM
    // has seven characters.
    EXPECT_EQ(two.mid(541 + 435, 8), QByteArray("\x07S.BIRIM"));
    EXPECT_EQ(two.at(1081), 1);
    // The lookup must cut the key just as the write does; otherwise the long key would never match
    // and a third record would be added.
    genel.FFormSiralamaKaydet(&longForm, l.combos, l.checks, "PREFIX_");
    EXPECT_EQ(bytes(), two) << "a long key is found again";

    // Read back; a column no longer offered leaves its combo without selection.
    TK_StokListeF again;
    SortControls r(&again, {"STOKADI", "KODU"});
    genel.FFormSiralamaYukle(&again, r.combos, r.checks, "P");
    // The saved column is matched by name, not position: KODU was item 3 when saved and is item 2
    // here.
    EXPECT_EQ(r.combo(0)->currentIndex(), 2);
    EXPECT_EQ(r.combo(1)->currentIndex(), -1);
    EXPECT_EQ(r.combo(2)->currentIndex(), 0);
    EXPECT_TRUE(r.check(1)->isChecked());
    EXPECT_FALSE(r.check(0)->isChecked());
    // No record: every combo on "Yok", every box unchecked.
    r.check(1)->setChecked(true);
    genel.FFormSiralamaYukle(&again, r.combos, r.checks, "Q");
    EXPECT_EQ(r.combo(0)->currentIndex(), 0);
    EXPECT_FALSE(r.check(1)->isChecked());
}

TEST_F(ListeDb, WaitPanelDisablesTheFormUntilTheEndOrAnAbort) {
    QWidget form;
    form.resize(600, 400);
    TActionList acts(&form);
    auto* act = new QAction(&acts);
    genel.FFormFiltreBasla(&form, &acts, {});
    auto* panel = form.findChild<QWidget*>("PanelFILTRE");
    ASSERT_TRUE(panel);
    // The 300 by 74 panel is centred in the 600 by 400 form: (600 - 300) / 2 = 150 and (400 - 74)
    // / 2 = 163.
    EXPECT_EQ(panel->geometry(), QRect(150, 163, 300, 74));
    EXPECT_EQ(panel->findChild<QLabel*>("Label1")->text(), "Lütfen Bekleyiniz...");
    EXPECT_FALSE(form.isEnabled());
    EXPECT_FALSE(act->isEnabled());
    genel.FFormFiltreBasla(&form, &acts, "Süzülüyor");
    EXPECT_EQ(form.findChildren<QWidget*>("PanelFILTRE").size(), 1) << "a second begin updates the message";
    EXPECT_EQ(panel->findChild<QLabel*>("Label1")->text(), "Süzülüyor");
    // One end closes the wait after two begins, so begins are not counted. The panel is gone as
    // soon as the call returns, and the panel pointer must not be used from here on.
    genel.FFormFiltreBitir(&form, &acts);
    EXPECT_FALSE(form.findChild<QWidget*>("PanelFILTRE"));
    EXPECT_TRUE(form.isEnabled());
    EXPECT_TRUE(act->isEnabled());
    // The silent abort ends the wait as well.
    genel.FFormFiltreBasla(&form, &acts, {});
    // No end call follows: the abort itself restores the form, even though the action list is not
    // passed to it, and the exception still reaches the caller.
    EXPECT_THROW(genel.ZtAbort(&form, nullptr, nullptr), db::SilentAbort);
    EXPECT_TRUE(form.isEnabled());
    EXPECT_TRUE(act->isEnabled());
    EXPECT_FALSE(form.findChild<QWidget*>("PanelFILTRE"));
}

#include "ListeFiltreTest.moc"
