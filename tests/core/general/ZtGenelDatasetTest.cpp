/*
 * Runs the dataset routines of TZtGenelCmp against a real database: state checks, moving between
 * records, copying, deleting, and reading or rewriting a query's SQL. The fixture makes a card
 * table with the keys 10, 20, 30 and 40, and nearly all expected numbers follow from these four
 * rows. Questions and notices go through a message hook that records the text and replies with the
 * fixture's answer, so a test picks the user's choice by setting that member before the call.
 * Queries opened through the component share the connection with the direct statements, so the
 * tests use that connection to change rows behind a dataset and to see what was really stored,
 * committed or rolled back.
 */
#include "core/data/ZtAdConnection.h"
#include "core/data/ZtAdQuery.h"
#include "core/general/ZtGenel.h"
#include "platform/db/Abort.h"
#include "platform/db/MemDataSet.h"
#include "platform/db/Transaction.h"
#include "tests/core/general/GenelDb.h"
#include "tests/support/MesajKaydi.h"
#include "tests/support/TestDb.h"

#include <QAction>
#include <QLineEdit>
#include <QClipboard>
#include <QApplication>
#include <QPushButton>

namespace {

// A general component on a fresh year database with a small card table, and a
// message hook that records what would be shown and answers with `answer`.
class DsRoutines : public GenelDbTest {
protected:
    // The base fixture comes first because it provides the connection and the component. The table
    // is committed before the inserts because Firebird needs the definition committed before it is
    // used.
    void SetUp() override {
        GenelDbTest::SetUp();
        DB_VERIFY(c.execute("CREATE TABLE T_CARI (BLKODU BIGINT NOT NULL PRIMARY KEY, ADI VARCHAR(40), TARIH TIMESTAMP)"));
        c.Transaction().commitRetaining();
        // The key also forms the name, so record 30 is called C30 and all rows carry 1 January
        // 2024.
        for (int k : {10, 20, 30, 40})
            DB_VERIFY(c.execute(QString("INSERT INTO T_CARI VALUES (%1, 'C%1', '1.Jan.2024')").arg(k)));
        c.Transaction().commitRetaining();
        // The hook is given the address of answer, so a test can change the reply later without
        // installing the hook again.
        g.FOnMessageHook = testdb::mesajKaydi(shown, &answer);
    }
    QStringList shown;
    int answer = mrYes;
};

} // namespace

TEST_F(DsRoutines, StateTestsAndLocateWithoutScrollEvents) {
    auto q = g.QueryCreate(c, "SELECT BLKODU, ADI, TARIH FROM T_CARI ORDER BY BLKODU", false);
    struct { TDsKontrolStateA kind; bool browse, edit, insert; } cases[] = {
        {dksEditInsert, false, true, true}, {dksEdit, false, true, false}, {dksInsert, false, false, true}};
    // Each kind is tested in browse, edit and insert state. The cancel after each step returns the
    // dataset to browse, where the next step has to start.
    for (const auto& k : cases) {
        EXPECT_EQ(TZtGenelCmp::DsKontrol(*q, k.kind), k.browse);
        q->edit();
        EXPECT_EQ(TZtGenelCmp::DsKontrol(*q, k.kind), k.edit);
        q->cancel();
        q->insert();
        EXPECT_EQ(TZtGenelCmp::DsKontrol(*q, k.kind), k.insert);
        q->cancel();
    }
    int scrolls = 0;
    q->afterScroll = [&](db::DataSet&) { ++scrolls; };
    EXPECT_TRUE(TZtGenelCmp::DsLocate(*q, "BLKODU", false, {30}));
    // The event is held back during the search and fired once at the end, so code that follows the
    // current record runs a single time.
    EXPECT_EQ(scrolls, 1);
    EXPECT_FALSE(TZtGenelCmp::DsLocate(*q, "BLKODU", true, {99}));
    EXPECT_EQ(scrolls, 2) << "called once even when the key is missing";
    ASSERT_TRUE(TZtGenelCmp::DsLocate(*q, "BLKODU", false, {20}));
    // The row is changed directly on the connection, so the open dataset still holds the old text
    // until it is refreshed. Had the refresh gone back to the first row, the name would read C10.
    DB_VERIFY(c.execute("UPDATE T_CARI SET ADI = 'Yeni' WHERE BLKODU = 20"));
    TZtGenelCmp::DataSetYenile(*q);
    EXPECT_EQ(q->fieldByName("ADI").asString(), "Yeni") << "refreshed and still on its record";
}

// Yes posts the edit, No cancels it, and Cancel raises a silent abort that keeps the form from
// closing.
TEST_F(DsRoutines, CloseQuestionPostsCancelsOrStaysOpen) {
    auto q = g.QueryCreate(c, "SELECT BLKODU, ADI FROM T_CARI WHERE BLKODU = 10", false);
    // Names the table that the post writes to.
    q->updateTable = "T_CARI";
    q->edit();
    q->fieldByName("ADI").setValue("Kayıtlı");
    answer = mrYes;
    EXPECT_TRUE(g.FormClose_DsKontrol(*q));
    EXPECT_EQ(q->state(), db::DataSetState::Browse);
    EXPECT_EQ(c.scalar("SELECT ADI FROM T_CARI WHERE BLKODU = 10").toString(), QString::fromUtf8("Kayıtlı"));
    q->edit();
    q->fieldByName("ADI").setValue("Vazgeç");
    answer = mrCancel;
    // The abort leaves the dataset in edit state, and the No case below goes on with this same
    // unfinished edit.
    EXPECT_THROW(g.FormClose_DsKontrol(*q), db::SilentAbort);
    EXPECT_EQ(q->state(), db::DataSetState::Edit) << "the form stays open with the typed values";
    EXPECT_EQ(q->fieldByName("ADI").asString(), QString::fromUtf8("Vazgeç"));
    answer = mrNo;
    // The array form skips null entries, so callers may pass datasets that were not created.
    EXPECT_TRUE(g.FormClose_DsKontrolArray({nullptr, q.get()}));
    // The typed text is discarded and the value posted in the first step is back.
    EXPECT_EQ(q->fieldByName("ADI").asString(), QString::fromUtf8("Kayıtlı"));
    EXPECT_EQ(g.Cevap, mrNo);
}

TEST_F(DsRoutines, CardNavigationWithAndWithoutList) {
    QAction first, last, prior, next;
    QPushButton btnPrior, btnNext;
    auto card = g.QueryCreate(c, "SELECT BLKODU, ADI FROM T_CARI WHERE BLKODU = :BLKODU", false);
    // Calls the routine with one action as the sender and returns the key the card then shows, or
    // 0 for an empty card.
    auto nav = [&](db::DataSet* list, QAction& a) {
        g.DsPriorNext(list, *card, &a, &first, &last, &prior, &next, &btnPrior, &btnNext, "T_CARI", "BLKODU", "");
        return card->isEmpty() ? 0 : card->fieldByName("BLKODU").asLargeInt();
    };
    // Without a list: one query per step.
    EXPECT_EQ(nav(nullptr, first), 10);
    EXPECT_EQ(nav(nullptr, next), 20);
    EXPECT_EQ(nav(nullptr, last), 40);
    // A step past the end keeps the card on 40 and shows a notice instead of failing.
    EXPECT_EQ(nav(nullptr, next), 40);
    EXPECT_EQ(shown.takeLast(), QString::fromUtf8("Şu an son kayıttasınız."));
    EXPECT_EQ(nav(nullptr, prior), 30);

    // With a list: the list's order, skipping rows the card cannot open.
    auto list = g.QueryCreate(c, "SELECT BLKODU FROM T_CARI WHERE BLKODU <> 20 ORDER BY BLKODU DESC", false);
    EXPECT_EQ(nav(list.get(), first), 40);
    // The limits come from the list and not from the key: 40 is the highest key, yet here it is
    // the first record.
    EXPECT_EQ(nav(list.get(), prior), 40);
    EXPECT_EQ(shown.takeLast(), QString::fromUtf8("Şu an ilk kayıttasınız.")) << "list at its beginning";
    EXPECT_EQ(nav(list.get(), next), 30);
    EXPECT_EQ(nav(list.get(), next), 10);
    EXPECT_EQ(nav(list.get(), next), 10);
    EXPECT_EQ(shown.takeLast(), QString::fromUtf8("Şu an son kayıttasınız."));

    // An unfinished edit blocks the move, so the typed values are not lost by reopening the card
    // on another key.
    card->edit();
    EXPECT_EQ(nav(list.get(), prior), 10);
    EXPECT_EQ(shown.takeLast(), QString::fromUtf8("Öncelikle kaydı tamamlayınız."));
    card->cancel();
    DB_VERIFY(c.execute("DELETE FROM T_CARI"));
    // Nothing is found in the emptied table, so the card keeps the old record 10 in memory. The
    // notice is the one for the last record, even though first was asked for.
    EXPECT_EQ(nav(nullptr, first), 10) << "the card is left as it was";
    EXPECT_EQ(shown.takeLast(), QString::fromUtf8("Şu an son kayıttasınız.")) << "empty table, first";
}

TEST_F(DsRoutines, RecordCopiesAndClones) {
    auto q = g.QueryCreate(c, "SELECT BLKODU, ADI, TARIH FROM T_CARI ORDER BY BLKODU", false);
    db::MemDataSet m;
    m.copyStructure(*q);
    m.open();
    // The copy writes into the target's current record, so the target must already be in edit or
    // insert state.
    TZtGenelCmp::AssignDsRecord(*q, m, {});
    EXPECT_TRUE(m.isEmpty()) << "a browsing target takes nothing";

    // The clone is handed to the caller to free, hence the unique_ptr. The filter refuses all
    // rows, and what remains is an open dataset with fields but no records.
    std::unique_ptr<db::DataSet> none(TZtGenelCmp::DataSetClone(
        *q, nullptr, [](bool& accept, db::DataSet&) { accept = false; }, nullptr, {}, true, true));
    EXPECT_TRUE(none->active());
    EXPECT_TRUE(none->isEmpty());

    q->locate("BLKODU", QVariant(20));
    int appended = 0;
    // The filter drops 30, leaving 10, 20 and 40, and the second callback runs once for each row
    // that was added.
    std::unique_ptr<db::DataSet> some(TZtGenelCmp::DataSetClone(
        *q, nullptr, [](bool& accept, db::DataSet& s) { accept = s.fieldByName("BLKODU").asLargeInt() != 30; },
        [&](db::DataSet&) { ++appended; }, {"TARIH"}, true, true));
    EXPECT_EQ(some->recordCount(), 3);
    EXPECT_EQ(appended, 3);
    EXPECT_EQ(some->findField("TARIH"), nullptr) << "excluded fields are not made";
    // Cloning walks through the whole source, so the position set by the locate above has to be
    // restored afterwards.
    EXPECT_EQ(q->fieldByName("BLKODU").asLargeInt(), 20) << "source back on its record";

    db::MemDataSet one;
    one.copyStructure(*q);
    one.open();
    // The field has to accept values, because the clone below copies the date into it.
    one.fieldByName("TARIH").readOnly = false;
    // With the last argument false just the current source record, 20, is copied. The target has
    // its own structure here, so the excluded ADI exists but stays null.
    TZtGenelCmp::DataSetClone(*q, &one, nullptr, nullptr, {"ADI"}, true, false);
    EXPECT_EQ(one.recordCount(), 1);
    EXPECT_EQ(one.fieldByName("BLKODU").asLargeInt(), 20);
    EXPECT_TRUE(one.fieldByName("ADI").isNull());

    // Appends a copy of the current record to the same dataset. The key is left out so that the
    // caller can supply a new one before posting.
    TZtGenelCmp::DuplicateDsRecord(one, {"BLKODU"});
    EXPECT_EQ(one.state(), db::DataSetState::Insert) << "left unposted";
    EXPECT_TRUE(one.fieldByName("BLKODU").isNull());
    EXPECT_EQ(one.fieldByName("TARIH").asDateTime(), QDateTime(QDate(2024, 1, 1), QTime(0, 0)));
    one.cancel();
}

// The scripts run as one unit. The second one fails on a missing table, so the deletion of 10 is
// undone as well and all 4 rows remain.
TEST_F(DsRoutines, DeletingThroughScriptsRollsBackWhole) {
    auto q = g.QueryCreate(c, "SELECT BLKODU FROM T_CARI", false);
    QStringList bad{"DELETE FROM T_CARI WHERE BLKODU = 10", "DELETE FROM YOK_TABLO"};
    EXPECT_THROW(g.DsKayitSil(*q, c, nullptr, bad, nullptr), db::Error);
    EXPECT_TRUE(q->active()) << "the dataset stays open";
    EXPECT_EQ(c.scalar("SELECT COUNT(*) FROM T_CARI").toInt(), 4);
    QStringList good{"DELETE FROM T_CARI WHERE BLKODU = 10", "DELETE FROM T_CARI WHERE BLKODU = 20"};
    g.DsKayitSil(*q, c, nullptr, good, nullptr);
    // After a successful deletion the dataset is closed, so a caller must open it again before
    // reading it.
    EXPECT_FALSE(q->active());
    EXPECT_EQ(c.scalar("SELECT COUNT(*) FROM T_CARI").toInt(), 2);
}

TEST_F(DsRoutines, FooterSumsSelectListsAndAliases) {
    // The line break before WHERE is intended: the routines below have to find the parts of the
    // statement across lines.
    auto list = g.QueryCreate(c, "SELECT T_CARI.BLKODU, T_CARI.ADI AS UNVAN FROM T_CARI\nWHERE T_CARI.BLKODU > :K", false);
    list->close();
    // A parameter value takes effect only when the query is opened again.
    list->paramByName("K").setValue(15);
    list->open();
    // The text between SELECT and FROM is returned, here without the space after the comma.
    EXPECT_EQ(TZtGenelCmp::GetQuerySelectSQL(*list), "T_CARI.BLKODU,T_CARI.ADI AS UNVAN");
    TZtAdQuery sum(c);
    // The sum query has no condition of its own. It takes over the list's WHERE and the value 15,
    // so it counts 20, 30 and 40 and adds them up to 90.
    g.SQLSUM(sum, *list, "SELECT COUNT(*) AS ADET, SUM(T_CARI.BLKODU) AS TOPLAM FROM T_CARI", "");
    EXPECT_EQ(sum.fieldByName("ADET").asInteger(), 3) << "the list's condition and parameter value";
    EXPECT_EQ(sum.fieldByName("TOPLAM").asLargeInt(), 90);
    // Prefixes in front of column names become the alias, while the table name after FROM stays.
    // The pair is also recorded in AliasList as table=alias.
    g.AliasReplace(*list, {"T_CARI"}, {"C"});
    EXPECT_TRUE(list->sqlText().startsWith("SELECT C.BLKODU, C.ADI AS UNVAN FROM T_CARI")) << list->sqlText().toStdString();
    EXPECT_EQ(list->AliasList, QStringList{"T_CARI=C"});
}

TEST_F(DsRoutines, DatabaseScramblingGoesThroughTheServerFunction) {
    // The apostrophe would end an SQL text literal, so the round trip also shows that the value
    // reaches the server function whole.
    const QByteArray plain = "servis'Parola";
    const QString protectedText = g.EnDeCryptDB(c, plain, 7);
    EXPECT_FALSE(protectedText.isEmpty());
    EXPECT_NE(protectedText, QString::fromLatin1(plain));
    // The same number with the opposite sign turns the text back.
    EXPECT_EQ(g.EnDeCryptDB(c, protectedText.toLatin1(), -7), QString::fromLatin1(plain));
}

namespace {

TEST_F(DsRoutines, DeleteEditCheckStopsOnlyAnEditAndSaysSo) {
    auto q = g.QueryCreate(c, "SELECT BLKODU, ADI, TARIH FROM T_CARI ORDER BY BLKODU", false);
    QPushButton at;
    EXPECT_TRUE(g.DataSetDeleteEditKontrol(*q, &at));
    q->insert();
    EXPECT_TRUE(g.DataSetDeleteEditKontrol(*q, &at)) << "insert state passes";
    q->cancel();
    EXPECT_TRUE(shown.isEmpty());
    q->edit();
    // Of the three states just edit is refused, and this is also the one that shows a notice.
    EXPECT_FALSE(g.DataSetDeleteEditKontrol(*q, &at));
    EXPECT_EQ(shown, QStringList{"Öncelikle kaydı tamamlayınız."});
    q->cancel();
}

TEST_F(DsRoutines, DetailClearingDeletesEveryRecordAndPutsTheQuestionBack) {
    auto q = g.QueryCreate(c, "SELECT BLKODU, ADI, TARIH FROM T_CARI ORDER BY BLKODU", false);
    // Starting from the last record shows that clearing goes back to the first one. Deleting from
    // the current position onward would leave 10, 20 and 30.
    q->last();
    bool soruSilerken = true;
    // Records the question flag at the moment of a delete. It starts as true, so a false
    // afterwards can come only from the clearing.
    q->beforeDelete = [&](db::DataSet&) { soruSilerken = g.SoruSor; };
    g.DetayDsTemizle(*q, true);
    EXPECT_TRUE(q->isEmpty());
    EXPECT_FALSE(soruSilerken) << "no question while clearing";
    EXPECT_TRUE(g.SoruSor);
    EXPECT_EQ(c.scalar("SELECT COUNT(*) FROM T_CARI").toInt(), 0) << "from the first record, not the current one";
    // Brings the four rows back for the second half of the test, which would otherwise start on an
    // empty table.
    c.Transaction().rollbackRetaining();

    // a refused delete stops the clearing and still puts the question back
    auto r = g.QueryCreate(c, "SELECT BLKODU, ADI, TARIH FROM T_CARI ORDER BY BLKODU", false);
    int silinen = 0;
    // The records go in key order, so 10 and 20 are counted before the abort at 30, which gives 2.
    r->beforeDelete = [&](db::DataSet& d) {
        if (d.fieldByName("BLKODU").asLargeInt() == 30) db::Abort();
        ++silinen;
    };
    EXPECT_THROW(g.DetayDsTemizle(*r, true), db::SilentAbort);
    EXPECT_EQ(silinen, 2);
    // The flag is restored on the way out of an exception too. Otherwise later deletes would run
    // without asking.
    EXPECT_TRUE(g.SoruSor);
    // without SoruSorChange the question is left as it is
    g.SoruSor = false;
    // The handler has to go, because it would abort again at record 30.
    r->beforeDelete = nullptr;
    g.DetayDsTemizle(*r, false);
    EXPECT_TRUE(r->isEmpty());
    EXPECT_FALSE(g.SoruSor);
    g.SoruSor = true;
}

// User 3 has two rows and user 4 has one, so emptying for user 3 must leave exactly one.
TEST_F(DsRoutines, TempTableEmptiesOnlyTheUsersRowsAndCommits) {
    DB_VERIFY(c.execute("CREATE TABLE TMP_LISTE (USERID BIGINT, DEGER INTEGER)"));
    c.Transaction().commitRetaining();
    for (int u : {3, 3, 4}) DB_VERIFY(c.execute(QString("INSERT INTO TMP_LISTE VALUES (%1, 1)").arg(u)));
    g.EmptyTempTable(c, "TMP_LISTE", 0);
    // Zero and negative numbers are not valid users, and the call then deletes nothing.
    g.EmptyTempTable(c, "TMP_LISTE", -3);
    EXPECT_EQ(c.scalar("SELECT COUNT(*) FROM TMP_LISTE").toInt(), 3) << "no user, nothing deleted";
    g.EmptyTempTable(c, "TMP_LISTE", 3);
    // Undoes whatever is still uncommitted. The deletion has to survive this, which shows that the
    // routine committed it.
    c.Transaction().rollbackRetaining();
    EXPECT_EQ(c.scalar("SELECT COUNT(*) FROM TMP_LISTE").toInt(), 1) << "deleted and committed";
    EXPECT_EQ(c.scalar("SELECT USERID FROM TMP_LISTE").toInt(), 4);
}

TEST_F(DsRoutines, ActiveAssignAppendsTheQueryRecordLeavingOutTheExcluded) {
    db::MemDataSet m;
    auto q = g.QueryCreate(c, "SELECT BLKODU, ADI, TARIH FROM T_CARI", false);
    m.copyStructure(*q);
    m.fieldByName("TARIH").readOnly = false;
    m.open();
    // Runs the given SQL, appends a record to m and copies the fields of the same name. The caller
    // has to post or cancel it.
    g.ActiveAssignDsRecord(c, m, {"blkodu"}, "SELECT BLKODU, ADI, TARIH FROM T_CARI WHERE BLKODU = 30");
    EXPECT_EQ(m.state(), db::DataSetState::Insert) << "appended, not posted";
    EXPECT_TRUE(m.fieldByName("BLKODU").isNull()) << "excluded regardless of case";
    EXPECT_EQ(m.fieldByName("ADI").asString(), "C30");
    EXPECT_EQ(m.fieldByName("TARIH").asDateTime(), QDateTime(QDate(2024, 1, 1), QTime(0, 0)));
    m.cancel();
    EXPECT_THROW(g.ActiveAssignDsRecord(c, m, {}, "SELECT NOPE FROM T_CARI"), db::Error);
    // The query is opened before the append, so an error in it leaves the target in browse state
    // with no half-filled record.
    EXPECT_EQ(m.state(), db::DataSetState::Browse) << "a failing query appends nothing";
}

TEST_F(DsRoutines, OldValueIntFallsBackToTheCurrentValueOnlyForMinusOne) {
    auto q = g.QueryCreate(c, "SELECT BLKODU, ADI, TARIH FROM T_CARI ORDER BY BLKODU", false);
    q->edit();
    q->fieldByName("BLKODU").setValue(99);
    // The edit changed the key from 10 to 99, and the old value wins over both the new one and the
    // default 5.
    EXPECT_EQ(TZtGenelCmp::FieldOldValueInt(q->fieldByName("BLKODU"), 5), 10) << "the value before the edit";
    q->cancel();
    q->insert();
    q->fieldByName("BLKODU").setValue(77);
    // An inserted record has no old value. The default -1 then asks for the current value, 77,
    // while another default gives 0 and is not itself returned: 5 yields 0 as well.
    struct { int def, expected; } cases[] = {{-1, 77}, {0, 0}, {5, 0}};
    for (const auto& k : cases) EXPECT_EQ(TZtGenelCmp::FieldOldValueInt(q->fieldByName("BLKODU"), k.def), k.expected) << k.def;
    q->cancel();
}

TEST_F(DsRoutines, PrecisionFormatsGoToNumericFieldsOnly) {
    db::MemDataSet m;
    db::Field& tutar = m.addField("TUTAR", db::FieldType::Float);
    db::Field& adi = m.addField("ADI", db::FieldType::String, 20);
    db::Field& tarih = m.addField("TARIH", db::FieldType::Date);
    tarih.displayFormat = "dd.mm.yyyy";
    // The null entry is skipped, and the text and date fields keep their formats, so a mixed list
    // of fields may be passed.
    g.FieldHassAyarla({&tutar, nullptr, &adi, &tarih}, ",0.00", "0.00");
    EXPECT_EQ(tutar.displayFormat, ",0.00");
    EXPECT_EQ(tutar.editFormat, "0.00");
    EXPECT_TRUE(adi.displayFormat.isEmpty());
    EXPECT_EQ(tarih.displayFormat, "dd.mm.yyyy");
    m.open();
    m.append();
    tutar.setValue(1234.5);
    // In the pattern the comma asks for grouping and the dot marks the decimals. The displayed
    // text uses a dot for thousands and a comma for decimals.
    EXPECT_EQ(tutar.displayText(), "1.234,50");
    m.cancel();
}

TEST_F(DsRoutines, ActiveDataFieldGoesToTheClipboardOnlyFromADataControl) {
    QWidget form;
    QLineEdit bagli(&form), duz(&form);
    // This dynamic property is what makes the edit count as a data control, and its value is the
    // name to be copied. The other edit has none.
    bagli.setProperty("DataField", "UNVANI");
    form.show();
    QApplication::setActiveWindow(&form);
    // A known text on the clipboard makes it visible that the first call leaves it alone.
    QGuiApplication::clipboard()->setText("önce");
    duz.setFocus();
    // Focus changes are delivered as events, so they must be processed before the routine asks for
    // the active control.
    QApplication::processEvents();
    g.GetActiveDBField(nullptr);
    EXPECT_TRUE(shown.isEmpty());
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "önce");
    bagli.setFocus();
    QApplication::processEvents();
    // Stops here if the platform did not grant the focus, since the results below would then say
    // nothing about the routine.
    ASSERT_EQ(QApplication::focusWidget(), &bagli);
    g.GetActiveDBField(nullptr);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "UNVANI");
    EXPECT_EQ(shown, QStringList{"Alan Adı : UNVANI\r\nAktif alan adı hafızaya kopyalanmıştır."});
}

} // namespace
