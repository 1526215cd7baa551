/*
 * Exercises SqlQuery against real tables, together with its fields, parameters, master-detail
 * links, cached updates and transactions. A test typically opens a SELECT, changes records through
 * the fields, posts, and then asks the connection in plain SQL what reached the table, so the
 * dataset's view and the stored rows are checked apart. Queries and direct statements share the
 * connection's default transaction unless a test makes its own; the commits and rollbacks between
 * steps therefore decide what the next step sees. Later tests turn to Statement itself and to
 * statements kept across texts and reconnects.
 */
#include "platform/db/Abort.h"
#include "platform/db/DataSetModel.h"
#include "platform/db/DataSource.h"
#include "platform/db/FieldLook.h"
#include "platform/db/SqlQuery.h"
#include "platform/db/Statement.h"
#include "platform/db/Transaction.h"
#include "tests/support/TestDb.h"

#include <algorithm>
#include <ctime>
#include <functional>

using namespace db;

namespace {

// Gives each test two customers and three movements. Customer 1 has movements 1 and 2 with amounts
// 5 and 7, customer 2 has movement 3 with 9; the counts and sums expected in the tests (3 rows,
// 12, 9) come from these.
class QueryTest : public testdb::DbTest {
protected:
    void SetUp() override {
        DbTest::SetUp();
        DB_VERIFY(conn->execute("CREATE TABLE T_CARI (BLKODU BIGINT NOT NULL PRIMARY KEY, ADI VARCHAR(60), "
                                "BAKIYE NUMERIC(15,2), TARIH TIMESTAMP, NOTLAR BLOB SUB_TYPE 1, "
                                "RESIM BLOB SUB_TYPE 0, AKTIF BOOLEAN, SIRA INTEGER DEFAULT 7)"));
        DB_VERIFY(conn->execute("CREATE TABLE T_HAREKET (BLKODU INTEGER NOT NULL PRIMARY KEY, "
                                "BLCRKODU BIGINT, TUTAR DOUBLE PRECISION)"));
        conn->defaultTransaction().commit();
        DB_VERIFY(conn->execute("INSERT INTO T_CARI (BLKODU, ADI, BAKIYE) VALUES (1, 'Ahmet', 10.50)"));
        DB_VERIFY(conn->execute("INSERT INTO T_CARI (BLKODU, ADI, BAKIYE) VALUES (2, 'Mehmet', NULL)"));
        for (QVariantList r : {QVariantList{1, 1, 5}, QVariantList{2, 1, 7}, QVariantList{3, 2, 9}})
            DB_VERIFY(conn->execute("INSERT INTO T_HAREKET VALUES (?, ?, ?)", r));
        // Commits the rows but keeps the transaction going, so a rollback inside a test returns to
        // exactly this state.
        conn->defaultTransaction().commitRetaining();
    }
    QVariant scalar(const QString& sql) {
        QVariant v;
        // The lambda returns void, which googletest's fatal assertions need and a method returning
        // a QVariant cannot offer.
        [&] { DB_VERIFY(v = conn->scalar(sql)); }();
        return v;
    }
};

TEST_F(QueryTest, OpensSelectWithFieldsOriginsAndKey) {
    SqlQuery q(*conn);
    q.setSql("SELECT C.*, C.BAKIYE * 2 AS IKI_KAT\nFROM T_CARI C\nORDER BY BLKODU");
    DB_VERIFY(q.open());
    EXPECT_EQ(q.state(), DataSetState::Browse);
    // Eight columns of T_CARI and the computed one.
    EXPECT_EQ(q.fieldCount(), 9);
    // Asked for in lower case: field names are found whatever their case.
    EXPECT_EQ(q.fieldByName("blkodu").dataType(), FieldType::LargeInt);
    EXPECT_EQ(q.fieldByName("ADI").dataType(), FieldType::String);
    EXPECT_EQ(q.fieldByName("ADI").size(), 60);
    EXPECT_EQ(q.fieldByName("BAKIYE").dataType(), FieldType::BCD);
    EXPECT_EQ(q.fieldByName("NOTLAR").dataType(), FieldType::Memo);
    EXPECT_EQ(q.fieldByName("RESIM").dataType(), FieldType::Blob);
    EXPECT_EQ(q.fieldByName("AKTIF").dataType(), FieldType::Boolean);
    EXPECT_EQ(q.fieldByName("ADI").origin, "T_CARI.ADI");
    // An expression has no table column behind it, so its origin stays empty.
    EXPECT_TRUE(q.fieldByName("IKI_KAT").origin.isEmpty());
    EXPECT_TRUE(q.fieldByName("BLKODU").inKey);
    EXPECT_FALSE(q.fieldByName("ADI").inKey);
    EXPECT_EQ(q.recordCount(), 2);
    EXPECT_DOUBLE_EQ(q.fieldByName("BAKIYE").asFloat(), 10.5);
    EXPECT_DOUBLE_EQ(q.fieldByName("IKI_KAT").asFloat(), 21.0);
    q.next();
    // The second customer was stored with a NULL balance, which has to read as null and not as 0.
    EXPECT_TRUE(q.fieldByName("BAKIYE").isNull());
    q.close();
    EXPECT_EQ(q.fieldCount(), 0) << "default fields go with the close";
}

TEST_F(QueryTest, PostWritesKeyAndChangedFieldsOnly) {
    SqlQuery q(*conn);
    q.setSql("SELECT * FROM T_CARI WHERE BLKODU = :KOD");
    q.paramByName("kod").setValue(1);
    DB_VERIFY(q.open());
    q.edit();
    q.fieldByName("ADI").setValue(QString::fromUtf8("Ahmet Çağlar"));
    DB_VERIFY(q.post());
    // The statement names the one changed column and the key. The text has placeholders, so the
    // values do not appear in it.
    EXPECT_EQ(q.lastWriteSql(), "UPDATE \"T_CARI\" SET \"ADI\" = ? WHERE \"BLKODU\" = ?");
    conn->defaultTransaction().commitRetaining();
    EXPECT_TRUE(q.active()) << "a retaining commit keeps the dataset open";
    // Another user's change of a column we did not touch survives our post.
    Transaction other(*conn);
    // Possible only because our own update of this row was committed above; otherwise the two
    // transactions would conflict over it.
    DB_VERIFY(conn->execute("UPDATE T_CARI SET BAKIYE = 99 WHERE BLKODU = 1", {}, &other));
    other.commit();
    // The dataset still holds the old balance of 10.50. An update naming every column would write
    // it back over the 99.
    q.edit();
    q.fieldByName("SIRA").setValue(3);
    DB_VERIFY(q.post());
    conn->defaultTransaction().commit();
    EXPECT_EQ(scalar("SELECT ADI || '/' || BAKIYE || '/' || SIRA FROM T_CARI WHERE BLKODU = 1").toString(),
              QString::fromUtf8("Ahmet Çağlar/99.00/3"));
    // Nothing changed: no statement.
    q.edit();
    q.fieldByName("ADI").setValue(QString::fromUtf8("Ahmet Çağlar"));
    q.post();
    // The text is still that of the previous post, which shows that writing an equal value sent
    // nothing.
    EXPECT_TRUE(q.lastWriteSql().contains("SIRA"));
}

TEST_F(QueryTest, InsertAndDeleteWithNullsBlobsTurkishTextAndBigKeys) {
    SqlQuery q(*conn);
    q.setSql("SELECT * FROM T_CARI ORDER BY BLKODU");
    DB_VERIFY(q.open());
    // 2147483648 + 12345 = 2147495993, just beyond a signed 32-bit integer; the literal in the
    // queries below is this number.
    const qint64 big = (qint64(1) << 31) + 12345;
    const QString text = QString::fromUtf8("ĞÜŞİÖÇ ğüşıöç — satır\nikinci satır");
    // More than 65535 bytes, so a length held in 16 bits would cut it. The pattern runs through
    // all byte values, zeros among them, so a stop at a zero byte would show as well.
    QByteArray bytes(70000, '\0');
    for (int i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<char>(i * 7);
    q.append();
    q.fieldByName("BLKODU").setValue(big);
    q.fieldByName("ADI").setValue(QString::fromUtf8("Şükrü Işık"));
    q.fieldByName("NOTLAR").setValue(text);
    q.fieldByName("RESIM").setValue(bytes);
    q.fieldByName("TARIH").setValue(QDateTime(QDate(2024, 2, 29), QTime(23, 59, 58)));
    q.fieldByName("AKTIF").setValue(true);
    DB_VERIFY(q.post());
    EXPECT_FALSE(q.lastWriteSql().contains("BAKIYE")) << "nulls are left to the column default";
    // Reads the rows again, so the checks below see what the database stored and not what was
    // typed into the fields.
    DB_VERIFY(q.refresh());
    EXPECT_EQ(q.fieldByName("BLKODU").asLargeInt(), big) << "refresh stays on the record";
    // The column default, which applies only because the insert left the untouched field out; an
    // explicit NULL would have suppressed it.
    EXPECT_EQ(q.fieldByName("SIRA").asInteger(), 7);
    EXPECT_EQ(q.fieldByName("ADI").asString(), QString::fromUtf8("Şükrü Işık"));
    EXPECT_EQ(q.fieldByName("NOTLAR").asString(), text);
    EXPECT_EQ(q.fieldByName("RESIM").asBytes(), bytes);
    EXPECT_EQ(q.fieldByName("TARIH").asDateTime(), QDateTime(QDate(2024, 2, 29), QTime(23, 59, 58)));
    EXPECT_TRUE(q.fieldByName("AKTIF").asBoolean());
    EXPECT_TRUE(q.fieldByName("BAKIYE").isNull());
    EXPECT_EQ(scalar("SELECT UPPER(ADI) FROM T_CARI WHERE BLKODU = 2147495993").toString(),
              QString::fromUtf8("ŞÜKRÜ IŞIK"));
    // Setting a value to null writes NULL.
    q.edit();
    // Unlike on insert, a field cleared during an edit is a change and has to appear in the
    // statement.
    q.fieldByName("ADI").clear();
    DB_VERIFY(q.post());
    EXPECT_TRUE(scalar("SELECT ADI FROM T_CARI WHERE BLKODU = 2147495993").isNull());
    DB_VERIFY(q.remove());
    EXPECT_EQ(q.lastWriteSql(), "DELETE FROM \"T_CARI\" WHERE \"BLKODU\" = ?");
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM T_CARI").toInt(), 2);
}

// Dates and times are read without a time-zone lookup per value: they show and
// compare as date-times made from the same date and time, on both sides of the
// clock changes of a zone with daylight saving, and sort and locate by them.
TEST_F(QueryTest, DatesAndTimesReadAsLocalTimesAcrossDaylightSaving) {
    // The zone belongs to the whole process, so its former state is kept and put back at the end.
    const bool hadTz = qEnvironmentVariableIsSet("TZ");
    const QByteArray keepTz = qgetenv("TZ");
    qputenv("TZ", "Europe/Berlin");
    tzset();
    struct Case {
        const char* literal;
        QDate d;
        QTime t;
    };
    // The engine keeps tenths of a millisecond while QTime keeps whole ones. 23:59:59.9999 has to
    // be cut to .999; rounding would carry it into the next year. The years 1 and 9999 are the
    // ends of the engine's date range, and 1858-11-17 is the day its day count starts from.
    const Case cases[] = {
        {"2024-03-31 01:59:59.9990", {2024, 3, 31}, {1, 59, 59, 999}},
        {"2024-03-31 02:30:00", {2024, 3, 31}, {2, 30}},  // in the hour the clock skips
        {"2024-03-31 03:00:00", {2024, 3, 31}, {3, 0}},
        {"2024-10-27 02:30:00", {2024, 10, 27}, {2, 30}},  // in the hour that comes twice
        {"2024-10-27 03:00:00", {2024, 10, 27}, {3, 0}},
        {"2023-12-31 23:59:59.9999", {2023, 12, 31}, {23, 59, 59, 999}},
        {"1858-11-17 00:00:00", {1858, 11, 17}, {0, 0}},
        {"0001-01-01 12:00:00", {1, 1, 1}, {12, 0}},
        {"9999-12-31 00:00:01", {9999, 12, 31}, {0, 0, 1}},
    };
    DB_VERIFY(conn->execute("CREATE TABLE T_ZAMAN (ID INTEGER NOT NULL PRIMARY KEY, ANI TIMESTAMP, GUN DATE, "
                            "SAAT TIME)"));
    conn->defaultTransaction().commit();
    int id = 0;
    for (const Case& c : cases) {
        const QString lit = QString::fromLatin1(c.literal);
        // The values go in as SQL literals, so the engine parses them and no client-side date
        // conversion can hide an error. The first 10 characters are the date, and the time starts
        // at position 11, after the blank.
        DB_VERIFY(conn->execute(QStringLiteral("INSERT INTO T_ZAMAN VALUES (%1, TIMESTAMP '%2', DATE '%3', TIME '%4')")
                                    .arg(++id)
                                    .arg(lit, lit.left(10), lit.mid(11))));
    }
    SqlQuery q(*conn);
    q.setSql("SELECT * FROM T_ZAMAN ORDER BY ID");
    DB_VERIFY(q.open());
    Field& ani = q.fieldByName("ANI");
    std::vector<QDateTime> wants;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.literal);
        // Made by Qt in the same zone, so for the skipped 02:30 the expectation is whatever Qt
        // makes of it, not a rule written down here.
        const QDateTime want(c.d, c.t);
        wants.push_back(want);
        const QDateTime got = ani.asDateTime();
        EXPECT_EQ(got, want);
        EXPECT_EQ(got.timeSpec(), Qt::LocalTime);
        EXPECT_EQ(got.isValid(), want.isValid());
        EXPECT_EQ(got.toMSecsSinceEpoch(), want.toMSecsSinceEpoch());
        EXPECT_EQ(got.toString(Qt::ISODateWithMs), want.toString(Qt::ISODateWithMs));
        // The text shown has to match that of an ordinary date-time put through the same
        // formatting.
        EXPECT_EQ(ani.displayText(), ani.formatValue(want, true));
        EXPECT_EQ(q.fieldByName("GUN").value(), QVariant(c.d));
        EXPECT_EQ(q.fieldByName("SAAT").value(), QVariant(c.t));
        q.next();
    }
    // Sorted by the field: the order of the date-times themselves.
    std::vector<int> order(wants.size());
    // The IDs start at 1 and the vector at 0, hence the a - 1 below. The order is computed and not
    // written out because Qt may resolve the skipped 02:30 to an instant after 03:00.
    for (size_t i = 0; i < order.size(); ++i) order[i] = int(i) + 1;
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) { return wants[size_t(a - 1)] < wants[size_t(b - 1)]; });
    q.setIndexFieldNames("ANI");
    q.first();
    for (int want : order) {
        EXPECT_EQ(q.fieldByName("ID").asInteger(), want);
        q.next();
    }
    // wants[3] is the fourth case, 02:30 in the hour that comes twice, so the record found has ID
    // 4.
    EXPECT_TRUE(q.locate("ANI", QVariant(wants[3])));
    EXPECT_EQ(q.fieldByName("ID").asInteger(), 4);
    q.close();
    if (hadTz) qputenv("TZ", keepTz);
    else qunsetenv("TZ");
    tzset();
}

TEST_F(QueryTest, FailedPostKeepsInsertAndTransactionUsable) {
    SqlQuery q(*conn);
    q.setSql("SELECT * FROM T_CARI");
    DB_VERIFY(q.open());
    q.append();
    q.fieldByName("BLKODU").setValue(1);  // duplicate key
    q.fieldByName("ADI").setValue("Kopya");
    try {
        q.post();
        FAIL() << "duplicate key posted";
    } catch (const Error& e) {
        EXPECT_TRUE(e.sql().startsWith("INSERT INTO \"T_CARI\"")) << e.describe().toStdString();
        EXPECT_NE(e.engineCode(), 0);
        // The SQLSTATE class for integrity constraint violations, which a duplicate key belongs
        // to.
        EXPECT_EQ(e.sqlState(), "23000");
    }
    // The refused record stays in insert state with its values, so changing the key alone is
    // enough to post it again.
    EXPECT_EQ(q.state(), DataSetState::Insert);
    EXPECT_EQ(q.fieldByName("ADI").asString(), "Kopya");
    q.fieldByName("BLKODU").setValue(5);
    DB_VERIFY(q.post());
    try {
        // A second failure, this time of a direct statement. The commit below must still carry row
        // 5, so neither error may have ended the transaction.
        conn->execute("SELECT * FROM YOK_TABLO");
        FAIL();
    } catch (const Error& e) {
        EXPECT_EQ(e.sql(), "SELECT * FROM YOK_TABLO");
    }
    conn->defaultTransaction().commit();
    EXPECT_EQ(scalar("SELECT ADI FROM T_CARI WHERE BLKODU = 5").toString(), "Kopya");
}

TEST_F(QueryTest, PostErrorHandlerDecides) {
    SqlQuery q(*conn);
    q.setSql("SELECT * FROM T_CARI");
    DB_VERIFY(q.open());
    int calls = 0;
    // The handler repairs the record and asks for another try through its last argument. The
    // second attempt goes in with key 50, so the handler is called once.
    q.onPostError = [&](DataSet& d, const Error&, ErrorAction& a) {
        ++calls;
        d.fieldByName("BLKODU").setValue(50);
        a = ErrorAction::Retry;
    };
    q.append();
    q.fieldByName("BLKODU").setValue(1);
    DB_VERIFY(q.post());
    EXPECT_EQ(calls, 1);
    q.onPostError = [](DataSet&, const Error&, ErrorAction& a) { a = ErrorAction::Abort; };
    q.append();
    q.fieldByName("BLKODU").setValue(1);
    // Abort ends the post with SilentAbort in place of the database error, and the record being
    // inserted is kept.
    EXPECT_THROW(q.post(), SilentAbort);
    EXPECT_EQ(q.state(), DataSetState::Insert);
}

TEST_F(QueryTest, TwoTransactionsOnOneConnection) {
    Transaction keys(*conn);
    SqlQuery a(*conn);
    // This query works in its own transaction, while the other uses the connection's default one.
    SqlQuery b(*conn, &keys);
    a.setSql("SELECT * FROM T_HAREKET");
    b.setSql("SELECT * FROM T_HAREKET");
    DB_VERIFY(a.open());
    DB_VERIFY(b.open());
    a.appendRecord({10, 1, 1.5});
    b.appendRecord({20, 2, 2.5});
    keys.commit();
    // Undoes row 10 only: row 20 was committed with the other transaction, and the first three
    // rows were committed in SetUp.
    conn->defaultTransaction().rollback();
    EXPECT_EQ(scalar("SELECT LIST(BLKODU) FROM (SELECT BLKODU FROM T_HAREKET ORDER BY 1)").toString(), "1,2,3,20");
    EXPECT_EQ(a.recordCount(), 4) << "rows read before the rollback stay readable";
}

TEST_F(QueryTest, CommitWithOpenCursorKeepsTheRows) {
    for (int i = 100; i < 400; ++i) conn->execute("INSERT INTO T_HAREKET VALUES (?, 1, ?)", {i, i * 1.0});
    SqlQuery q(*conn);
    q.setSql("SELECT * FROM T_HAREKET ORDER BY BLKODU");
    DB_VERIFY(q.open());
    EXPECT_LT(q.fetchedCount(), 303) << "rows are read on demand";
    // A full commit closes open cursors in Firebird, so the rows not yet fetched have to be read
    // before it. All 303, the 3 from SetUp and the 300 added here, must still be there.
    conn->defaultTransaction().commit();
    EXPECT_EQ(q.recordCount(), 303);
    q.last();
    EXPECT_EQ(q.fieldByName("BLKODU").asInteger(), 399);
}

TEST_F(QueryTest, MasterDetailFollowsTheMaster) {
    SqlQuery master(*conn);
    // The alias gives the master a field with the name of the detail's parameter; the detail takes
    // its value from there.
    master.setSql("SELECT BLKODU AS BLCRKODU, ADI FROM T_CARI ORDER BY BLKODU");
    DataSource ms(&master);
    SqlQuery detail(*conn);
    detail.setSql("SELECT * FROM T_HAREKET WHERE BLCRKODU = :BLCRKODU ORDER BY BLKODU");
    detail.setMasterSource(&ms);
    int opens = 0;
    detail.afterOpen = [&](DataSet&) { ++opens; };
    DB_VERIFY(master.open());
    // Nothing opened the detail directly; it follows from the opening of the master.
    EXPECT_TRUE(detail.active());
    EXPECT_EQ(detail.recordCount(), 2);
    master.next();
    EXPECT_EQ(detail.recordCount(), 1);
    EXPECT_EQ(detail.fieldByName("BLKODU").asInteger(), 3);
    master.first();
    EXPECT_EQ(detail.recordCount(), 2);
    // Opening the master, moving to the second customer and going back to the first each open the
    // detail anew. More openings are tolerated, fewer would mean a stale detail.
    EXPECT_GE(opens, 3);
    master.close();
    EXPECT_FALSE(detail.active());
}

TEST_F(QueryTest, ListenersOfACloseStillReachTheFieldsMadeOnOpen) {
    // a grid saves its column layout from the model's fields when it hears of the close
    SqlQuery q(*conn);
    q.setSql("SELECT BLKODU, ADI, BAKIYE FROM T_CARI");
    DataSetModel model(&q);
    QStringList heard;
    // Runs just before the model resets, when its columns still stand for the old fields. On a
    // close those fields must still be alive, and this listener reads names and labels from them.
    QObject::connect(&model, &QAbstractItemModel::modelAboutToBeReset, [&] {
        // take back any freed field's memory, so a stale field pointer would read garbage
        std::vector<std::unique_ptr<char[]>> scrub;
        for (int i = 0; i < 16; ++i) {
            scrub.emplace_back(new char[sizeof(Field)]);
            std::fill_n(scrub.back().get(), sizeof(Field), char(0x7f));
        }
        // Cleared at each reset, so after the close the list holds what that last reset could see,
        // not a sum of all of them.
        heard.clear();
        for (int c = 0; c < model.columnCount(); ++c) heard << model.fieldAt(c)->name() + "/" + model.fieldAt(c)->displayLabel();
    });
    DB_VERIFY(q.open());
    q.close();
    EXPECT_EQ(heard, QStringList({"BLKODU/BLKODU", "ADI/ADI", "BAKIYE/BAKIYE"}));
    EXPECT_EQ(q.fieldCount(), 0);
    EXPECT_EQ(model.columnCount(), 0);
    q.setSql("SELECT ADI FROM T_CARI");
    DB_VERIFY(q.open());
    EXPECT_EQ(model.columnCount(), 1);
    EXPECT_EQ(model.fieldAt(0)->name(), "ADI");
}

// A reopen tells the listeners once, with the open; the fields the close
// dropped are still there while they hear. When the new statement fails
// they hear of the close, and the error goes on.
TEST_F(QueryTest, AReopenIsHeardOnceAndItsFailureAsTheClose) {
    // Counts the notices a link receives, so a reopen that reported its close and its open
    // separately would count 2.
    struct Probe : DataLink {
        int active = 0;
        void activeChanged() override { ++active; }
    } probe;
    SqlQuery q(*conn);
    q.setSql("SELECT BLKODU, ADI, BAKIYE FROM T_CARI ORDER BY BLKODU");
    DataSource src(&q);
    src.addLink(&probe);
    DataSetModel model(&q);
    QStringList heard;
    QObject::connect(&model, &QAbstractItemModel::modelAboutToBeReset, [&] {
        std::vector<std::unique_ptr<char[]>> scrub;  // a freed field's memory taken back and scribbled over
        for (int i = 0; i < 16; ++i) {
            scrub.emplace_back(new char[sizeof(Field)]);
            std::fill_n(scrub.back().get(), sizeof(Field), char(0x7f));
        }
        heard.clear();
        for (int c = 0; c < model.columnCount(); ++c) heard << model.fieldAt(c)->name();
    });
    // a closed query: the reopen is its open
    DB_VERIFY(q.reopen());
    // The first notice comes from the reopen of a query that was closed.
    EXPECT_EQ(probe.active, 1);
    EXPECT_EQ(model.columnCount(), 3);
    bool between = false;
    // The callback runs after the close and before the new open, which makes it the place to
    // change the text.
    DB_VERIFY(q.reopen([&] {
        EXPECT_FALSE(q.active());
        between = true;
        q.setSql("SELECT ADI FROM T_CARI WHERE BLKODU = 2");
    }));
    EXPECT_TRUE(between);
    // One more than before, although the query was closed and opened again in between.
    EXPECT_EQ(probe.active, 2);
    // The three columns of the old text, read while the new one was about to take over.
    EXPECT_EQ(heard, QStringList({"BLKODU", "ADI", "BAKIYE"}));
    ASSERT_EQ(model.columnCount(), 1);
    EXPECT_EQ(model.fieldAt(0)->name(), "ADI");
    EXPECT_EQ(q.fieldByName("ADI").asString(), "Mehmet");

    struct Case {
        const char* name;
        std::function<void()> between;
    };
    // Two ways to fail between the close and the open: a new text the engine refuses, and a
    // callback that throws itself. Both have to leave the query closed and the listeners told.
    for (const Case& c : {Case{"statement", [&] { q.setSql("SELECT YOK FROM T_CARI"); }},
                          Case{"between", [] { throw Error(QStringLiteral("Olmadı")); }}}) {
        SCOPED_TRACE(c.name);
        // Each round starts from a working query with two columns, and the count is taken after
        // that, so the difference of 1 belongs to the failing reopen alone.
        DB_VERIFY(q.reopen([&] { q.setSql("SELECT BLKODU, ADI FROM T_CARI"); }));
        const int before = probe.active;
        EXPECT_THROW(q.reopen(c.between), Error);
        EXPECT_FALSE(q.active());
        EXPECT_EQ(probe.active, before + 1);
        EXPECT_EQ(heard, QStringList({"BLKODU", "ADI"}));
        EXPECT_EQ(model.columnCount(), 0);
    }
}

TEST_F(QueryTest, DefaultFieldsKeepTheirLooksAcrossAReopen) {
    SqlQuery q(*conn);
    q.setSql("SELECT BLKODU, ADI, BAKIYE FROM T_CARI ORDER BY BLKODU");
    // set while closed: the first open's fields take it
    setFieldLook(q, "BAKIYE", [](FieldLook& l) { l.displayFormat = ",0.000;-,0.000"; });
    DB_VERIFY(q.open());
    // 10.5 with three decimals and a decimal comma.
    EXPECT_EQ(q.fieldByName("BAKIYE").displayText(), "10,500");
    // set on the open fields directly: the next open's fields take it too
    q.fieldByName("ADI").setDisplayLabel("Adı");
    q.fieldByName("BLKODU").visible = false;
    q.close();
    q.setSql("SELECT BLKODU, ADI, BAKIYE FROM T_CARI WHERE BLKODU = 1");
    DB_VERIFY(q.open());
    EXPECT_EQ(q.fieldByName("BAKIYE").displayText(), "10,500");
    // The look changed one property of the field; the others keep their defaults.
    EXPECT_EQ(q.fieldByName("BAKIYE").editFormat, "");
    EXPECT_EQ(q.fieldByName("ADI").displayLabel(), "Adı");
    EXPECT_FALSE(q.fieldByName("BLKODU").visible);
    DataSetModel model(&q);
    // The hidden key column is left out of the model, so ADI becomes column 0.
    EXPECT_EQ(model.columnCount(), 2);
    EXPECT_EQ(model.headerData(0, Qt::Horizontal).toString(), "Adı");
    // a failed open keeps the looks for the next one
    q.close();
    q.setSql("SELECT BLKODU, ADI, BAKIYE FROM T_YOK");
    EXPECT_ANY_THROW(q.open());
    q.setSql("SELECT BAKIYE FROM T_CARI WHERE BLKODU = 1");
    DB_VERIFY(q.open());
    // The look was carried through an open that failed, matched by field name and not by position,
    // as BAKIYE is now the first column.
    EXPECT_EQ(q.fieldByName("BAKIYE").displayText(), "10,500");
    // looks put back to the plain ones stay plain at the next open
    q.close();
    q.setSql("SELECT BLKODU, ADI FROM T_CARI WHERE BLKODU = 1");
    DB_VERIFY(q.open());
    // The previous text did not select BLKODU at all, yet its hidden state was remembered. This
    // has to hold first, or making it visible below would prove nothing.
    ASSERT_FALSE(q.fieldByName("BLKODU").visible);
    q.fieldByName("BLKODU").visible = true;
    // A null label means none of its own, so the field shows its name again.
    q.fieldByName("ADI").setDisplayLabel(QString());
    q.close();
    DB_VERIFY(q.open());
    EXPECT_TRUE(q.fieldByName("BLKODU").visible);
    EXPECT_EQ(q.fieldByName("ADI").displayLabel(), "ADI");
}

TEST_F(QueryTest, CachedUpdatesApplyAndRollBack) {
    SqlQuery q(*conn);
    q.setSql("SELECT * FROM T_HAREKET ORDER BY BLKODU");
    // From here on, post and remove only add to a log in the dataset; applyUpdates sends it to the
    // database.
    q.setCachedUpdates(true);
    DB_VERIFY(q.open());
    q.edit();
    q.fieldByName("TUTAR").setValue(55.0);
    q.post();
    q.appendRecord({4, 2, 1.0});
    // Record numbers start at 1, so this is the movement with key 2.
    q.setRecNo(2);
    q.remove();
    EXPECT_TRUE(q.updatesPending());
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM T_HAREKET").toInt(), 3) << "nothing written before apply";
    // Starts at -1 so that 0 can only come from the call.
    int errors = -1;
    DB_VERIFY(errors = q.applyUpdates());
    EXPECT_EQ(errors, 0);
    // Row 1 changed, row 2 gone, row 4 added. The long decimals are the engine's own text for
    // doubles.
    EXPECT_EQ(scalar("SELECT LIST(BLKODU || ':' || TUTAR) FROM (SELECT * FROM T_HAREKET ORDER BY 1)").toString(),
              "1:55.00000000000000,3:9.000000000000000,4:1.000000000000000");
    // The transaction rolls back: the log is still there and can be applied again.
    conn->defaultTransaction().rollback();
    EXPECT_TRUE(q.updatesPending());
    EXPECT_EQ(q.applyUpdates(), 0);
    // Applying leaves the log in place, as the rollback above needed; this is the step that
    // empties it. It is separate from the database commit that follows.
    q.commitUpdates();
    EXPECT_FALSE(q.updatesPending());
    conn->defaultTransaction().commit();
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM T_HAREKET").toInt(), 3);
    EXPECT_EQ(scalar("SELECT TUTAR FROM T_HAREKET WHERE BLKODU = 1").toDouble(), 55.0);

    // Errors are collected; the reconcile handler sees each.
    q.appendRecord({1, 1, 0.0});  // duplicate
    q.appendRecord({8, 1, 0.0});
    q.appendRecord({3, 1, 0.0});  // duplicate
    int reconciled = 0;
    q.onReconcileError = [&](SqlQuery&, const Error& e, UpdateKind k, ReconcileAction& a) {
        EXPECT_EQ(k, UpdateKind::Insert);
        EXPECT_FALSE(e.sql().isEmpty());
        ++reconciled;
        a = ReconcileAction::Skip;
    };
    // The return value is the number of rows that failed.
    EXPECT_EQ(q.applyUpdates(), 2);
    EXPECT_EQ(reconciled, 2);
    EXPECT_THROW(q.refresh(), Error) << "a refresh would lose the pending changes";
    // Drops the pending rows from the dataset; the rollback then removes row 8, which had already
    // reached the table.
    q.cancelUpdates();
    conn->defaultTransaction().rollback();
    // A key deleted and inserted again in one batch.
    q.first();
    const int key = q.fieldByName("BLKODU").asInteger();
    q.remove();
    q.appendRecord({key, 2, 3.0});
    // The delete has to be sent before the insert, or the key would still be taken.
    EXPECT_EQ(q.applyUpdates(0), 0);
    q.commitUpdates();
    EXPECT_EQ(scalar("SELECT BLCRKODU FROM T_HAREKET WHERE BLKODU = 1").toInt(), 2);
    conn->defaultTransaction().rollback();
    EXPECT_EQ(q.recordCount(), 3);
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM T_HAREKET").toInt(), 3);
}

TEST_F(QueryTest, ExecuteHooksAndParameters) {
    // Changes text and parameters at the last moment, as a program's own query class may do. Each
    // override calls the base first and then replaces the placeholder table name; the execute hook
    // also trims text parameters. Every call is noted, to show which path ran.
    struct Rewriting : SqlQuery {
        using SqlQuery::SqlQuery;
        QStringList seen;
        void doBeforeOpen() override {
            SqlQuery::doBeforeOpen();
            seen << "open";
            for (QString& l : sql()) l.replace("#TABLO#", "T_HAREKET");
        }
        void doBeforeExecute() override {
            SqlQuery::doBeforeExecute();
            seen << "exec";
            for (QString& l : sql()) l.replace("#TABLO#", "T_HAREKET");
            for (Param& p : params())
                if (p.dataType() == FieldType::String) p.setValue(p.asString().trimmed());
        }
    } q(*conn);
    q.setSql("UPDATE #TABLO# SET TUTAR = :TUTAR\nWHERE BLKODU = :KOD OR BLKODU = :KOD2 OR :KOD = -1");
    // KOD is used twice but is one parameter, and the names stand in the order they first appear.
    EXPECT_EQ(q.params().names(), (QStringList{"TUTAR", "KOD", "KOD2"}));
    q.paramByName("TUTAR").setValue(" 12.5 ");
    q.paramByName("KOD").setValue(1);
    // A comparison with NULL matches no row, and KOD is not -1, so the condition picks row 1
    // alone.
    q.paramByName("KOD2").clear();
    // The hook trims " 12.5 " to "12.5" before the statement runs, and it is stored as the number
    // 12.5.
    DB_VERIFY(q.execSql());
    EXPECT_EQ(q.rowsAffected(), 1);
    EXPECT_EQ(scalar("SELECT TUTAR FROM T_HAREKET WHERE BLKODU = 1").toDouble(), 12.5);
    q.setSql("SELECT * FROM #TABLO# WHERE BLKODU > :KOD");
    EXPECT_EQ(q.paramByName("KOD").value().toInt(), 1) << "values of kept names survive a new text";
    DB_VERIFY(q.open());
    EXPECT_EQ(q.recordCount(), 2);
    // Opening does not pass through the execute hook, and executing does not pass through the open
    // hook.
    EXPECT_EQ(q.seen.join(','), "exec,open");
    Params copy;
    copy.add("KOD").setValue(2);
    q.close();
    // The value is carried over by name: with KOD at 2, only movement 3 remains.
    q.params().assignValues(copy);
    q.open();
    EXPECT_EQ(q.recordCount(), 1);
    QString failed;
    q.onExecuteError = [&](SqlQuery&, const Error& e) { failed = e.sql(); };
    q.setSql("UPDATE YOK SET A = 1");
    EXPECT_THROW(q.execSql(), Error) << "the handler sees the error, which still propagates";
    EXPECT_EQ(failed, "UPDATE YOK SET A = 1");
    q.setSql("SELECT * FROM #TABLO# WHERE BLKODU > :KOD");
    q.paramByName("KOD").clearType();
    EXPECT_EQ(q.paramByName("KOD").dataType(), FieldType::Unknown);
    EXPECT_THROW(q.paramByName("YOK"), Error);
}

TEST_F(QueryTest, PersistentFieldsBindByName) {
    SqlQuery q(*conn);
    q.setSql("SELECT BLKODU, ADI, BAKIYE FROM T_CARI ORDER BY BLKODU");
    // Declared before the open and in an order unlike the SELECT's, so binding by position would
    // mix up the columns.
    q.addField("ADI", FieldType::String, 60);
    Field& k = q.addField("BLKODU", FieldType::LargeInt);
    Field& b = q.addField("BAKIYE", FieldType::Currency);
    b.displayFormat = ",0.00;-,0.00";
    q.addField("ETIKET", FieldType::String, 80, FieldKind::Calculated);
    // Fills the calculated field from the others of the same record; the SELECT has no column for
    // it.
    q.onCalcFields = [](DataSet& d) {
        d.fieldByName("ETIKET").setValue(d.fieldByName("BLKODU").asString() + " " + d.fieldByName("ADI").asString());
    };
    DB_VERIFY(q.open());
    EXPECT_EQ(q.field(0).name(), "ADI");
    // The open completes the declared fields themselves, so the references taken before it stay
    // usable and now carry the key flag.
    EXPECT_TRUE(k.inKey);
    EXPECT_EQ(b.displayText(), "10,50");
    EXPECT_EQ(q.fieldByName("ETIKET").asString(), "1 Ahmet");
    q.close();
    EXPECT_EQ(q.fieldCount(), 4) << "persistent fields stay";
    // A declared field that no column answers to makes the open fail, and the query stays closed.
    q.addField("YOK", FieldType::Integer);
    EXPECT_THROW(q.open(), Error);
    EXPECT_FALSE(q.active());
}

// Two tables' columns of one name: the later one is "NAME_1" and reads its
// own column, with default fields or behind a calculated field, at every open.
TEST_F(QueryTest, ColumnsOfASharedNameAreNumberedAndReadTheirOwnColumn) {
    for (const bool hesap : {false, true}) {
        SCOPED_TRACE(hesap ? "behind a calculated field" : "default fields");
        SqlQuery q(*conn);
        if (hesap) {
            // One declared field stands in front of the columns here, so a column's position and
            // its field's position differ by one.
            q.addField("ETIKET", FieldType::String, 20, FieldKind::Calculated);
            q.onCalcFields = [](DataSet& d) {
                d.fieldByName("ETIKET").setValue(d.fieldByName("BLKODU").asString() + "/" +
                                                 d.fieldByName("BLKODU_1").asString());
            };
        }
        q.setSql("SELECT C.BLKODU, C.ADI, H.* FROM T_CARI C JOIN T_HAREKET H ON H.BLCRKODU = C.BLKODU ORDER BY H.BLKODU");
        // Opened twice to show that the numbering does not go on to another name the second time.
        for (int acilis = 0; acilis < 2; ++acilis) {
            DB_VERIFY(q.open());
            QStringList r;
            for (; !q.eof(); q.next())
                r << q.fieldByName("BLKODU").asString() + ":" + q.fieldByName("BLKODU_1").asString() + ":" +
                         q.fieldByName("TUTAR").asString();
            // Customer, movement, amount: "1:2:7" is customer 1 with movement 2 over 7. Had both
            // names read the first column, it would be "1:1:7".
            EXPECT_EQ(r, (QStringList{"1:1:5", "1:2:7", "2:3:9"}));
            if (hesap) {
                q.first();
                q.next();
                EXPECT_EQ(q.fieldByName("ETIKET").asString(), "1/2");
            }
            q.close();
        }
    }
}

} // namespace

namespace {

TEST_F(QueryTest, StatementReusesInputShapesAndRebuildsWhenTheyChange) {
    DB_VERIFY(conn->execute("CREATE TABLE T_S (N INTEGER, S VARCHAR(300), D DOUBLE PRECISION)"));
    conn->defaultTransaction().commit();
    // An integer sent before a text: the integer's slot must not overrun the text's.
    DB_VERIFY(conn->execute("INSERT INTO T_S VALUES (?, ?, ?)", {0, "x", 1.5}));
    Statement s(*conn);
    DB_VERIFY(s.prepare("INSERT INTO T_S VALUES (?, ?, ?)"));
    const QString longText = QString(250, QChar(0x15F));  // "ş" x 250: 500 bytes
    // All rows go through one prepared statement. Text length, value types and nulls change from
    // row to row, so buffers laid out for one row do not suit the next.
    const QVariantList rows[] = {
        {1, "a", 1.5},
        {2, longText, 2},          // longer text, an integer into a double column
        {3, QVariant(), QVariant()},
        {4, "b", 4.25},
        {5, 55, "6,5"},            // a number into the text column
    };
    for (const QVariantList& r : rows) {
        s.setParams(r);
        try {
            s.execute();
        } catch (const Error& e) {
            // Only row 5 may be refused, because of its last value; an error in another row ends
            // the test.
            if (r[0].toInt() != 5) FAIL() << r[0].toInt() << " " << e.describe().toStdString();
        }
    }
    EXPECT_EQ(scalar("SELECT CHAR_LENGTH(S) FROM T_S WHERE N = 2").toInt(), 250);
    EXPECT_EQ(scalar("SELECT S FROM T_S WHERE N = 2").toString(), longText);
    EXPECT_TRUE(scalar("SELECT S FROM T_S WHERE N = 3").isNull());
    EXPECT_EQ(scalar("SELECT S || D FROM T_S WHERE N = 4").toString(), "b4.250000000000000");
    // The row inserted directly with N = 0, and rows 1 to 4.
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM T_S").toInt(), 5) << "\"6,5\" is no double; the row is refused";
}

// A value beyond its column is refused with the same error whether values that
// fit the parameters' own types went before it on the statement or not.
TEST_F(QueryTest, ValuesBeyondTheColumnsAreRefusedAsWhenSentFirst) {
    DB_VERIFY(conn->execute("CREATE TABLE T_K (S VARCHAR(5), K SMALLINT)"));
    conn->defaultTransaction().commit();
    // Gives the error's message, or an empty string when the row was taken. Each call prepares a
    // new statement, so before decides alone whether a fitting row was sent ahead of the one under
    // test.
    auto refusal = [&](const QVariantList& before, const QVariantList& row) {
        Statement s(*conn);
        s.prepare("INSERT INTO T_K VALUES (?, ?)");
        if (!before.isEmpty()) {
            s.setParams(before);
            s.execute();
        }
        s.setParams(row);
        try {
            s.execute();
        } catch (const Error& e) {
            return e.message();
        }
        return QString();
    };
    struct Case {
        const char* name;
        QVariantList row;
    };
    // S holds 5 characters, and the texts have 8 and 7; a SMALLINT ends at 32767, below 40000.
    for (const Case& c : {Case{"long text", {"abcdefgh", 1}}, Case{"long Turkish text", {"çöğüş ı", 1}},
                          Case{"big small int", {"a", 40000}}}) {
        SCOPED_TRACE(c.name);
        // With nothing sent before it, this message is the measure for the second call.
        const QString first = refusal({}, c.row);
        EXPECT_FALSE(first.isEmpty());
        EXPECT_EQ(refusal({"abc", 2}, c.row).toStdString(), first.toStdString());
    }
    // blanks past the column's end are dropped, after fitting values too
    EXPECT_EQ(refusal({"abc", 2}, {"abc    ", 3}), QString());
}

} // namespace

namespace {

TEST_F(QueryTest, TransactionEndingBeforeTheQueryLeavesItReadable) {
    // Held by pointer so that it can be destroyed while the query made on it lives on.
    auto tr = std::make_unique<Transaction>(*conn);
    SqlQuery q(*conn, tr.get());
    q.setSql("SELECT * FROM T_HAREKET ORDER BY BLKODU");
    DB_VERIFY(q.open());
    tr.reset();  // rolled back and gone; the rows were read first
    EXPECT_EQ(q.recordCount(), 3);
    q.last();
    EXPECT_EQ(q.fieldByName("BLKODU").asInteger(), 3);
}

} // namespace

namespace {

TEST_F(QueryTest, UnidirectionalReadingLetsRowsGo) {
    for (int i = 100; i < 400; ++i) conn->execute("INSERT INTO T_HAREKET VALUES (?, 1, ?)", {i, i * 1.0});
    SqlQuery q(*conn);
    q.unidirectional = true;
    q.setSql("SELECT * FROM T_HAREKET ORDER BY BLKODU");
    DB_VERIFY(q.open());
    qint64 sum = 0;
    int n = 0, most = 0;
    for (; !q.eof(); q.next()) {
        sum += q.fieldByName("BLKODU").asInteger();
        ++n;
        // Tracks the highest number of rows held at once, since a single look at the end would
        // miss a peak.
        most = std::max(most, q.fetchedCount());
        EXPECT_EQ(q.recNo(), n);
    }
    EXPECT_EQ(n, 303);
    // 6 for the first three keys and 74850 for the keys 100 to 399, so no row was skipped or read
    // twice.
    EXPECT_EQ(sum, 1 + 2 + 3 + (100 + 399) * 300 / 2);
    EXPECT_LE(most, 70) << "only the rows ahead are held";
    // Both moves need rows that were already let go, so they are refused.
    EXPECT_THROW(q.prior(), Error);
    EXPECT_THROW(q.first(), Error);
    EXPECT_EQ(q.fieldByName("BLKODU").asInteger(), 399) << "a refused move stays";
    // The current record is still held after the end was reached and can be edited like one of an
    // ordinary query.
    q.edit();
    q.fieldByName("TUTAR").setValue(1.0);
    DB_VERIFY(q.post());
    EXPECT_EQ(scalar("SELECT TUTAR FROM T_HAREKET WHERE BLKODU = 399").toDouble(), 1.0);
    q.close();
    DB_VERIFY(q.open());
    EXPECT_EQ(q.recNo(), 1) << "reopening starts over";
}

} // namespace

TEST_F(QueryTest, StatementsOfAnEarlierAttachmentArePreparedAgain) {
    SqlQuery q(*conn);
    q.setSql("SELECT ADI FROM T_CARI WHERE BLKODU = 1");
    DB_VERIFY(q.open());
    q.close();
    Statement s(*conn);
    DB_VERIFY(s.prepare("SELECT COUNT(*) FROM T_CARI"));
    conn->disconnect();
    // Ending the attachment takes the server side of the statement with it, and the object has to
    // know this without being asked to execute.
    EXPECT_FALSE(s.prepared());
    DB_VERIFY(conn->connect());
    // The text is unchanged, so only the new attachment can tell the query to prepare again.
    DB_VERIFY(q.open());
    EXPECT_EQ(q.fieldByName("ADI").asString(), "Ahmet");
}

// A query taking turns between texts gets each one's statement back with
// the parameters of this opening, and prepares anew what a definition
// statement may have changed, or a reconnect made stale.
TEST_F(QueryTest, TextsTakenInTurnKeepTheirStatements) {
    DB_VERIFY(conn->execute("CREATE PROCEDURE T_SAYI RETURNS (N INTEGER) AS BEGIN N = 1; SUSPEND; END"));
    conn->defaultTransaction().commitRetaining();
    SqlQuery q(*conn);
    // Opens the query on the given text, filling its parameters by position, and returns the first
    // column of the first row. It closes first, so the statement of the text before is out of use
    // each time.
    auto ac = [&q](const char* sql, const QVariantList& p = {}) -> QVariant {
        q.close();
        q.setSql(QString::fromLatin1(sql));
        for (int i = 0; i < p.size(); ++i) q.params().at(i).setValue(p[i]);
        [&] { DB_VERIFY(q.open()); }();
        return q.active() ? q.field(0).value() : QVariant();
    };
    const char* adi = "SELECT ADI FROM T_CARI WHERE BLKODU = :K";
    const char* tutar = "SELECT SUM(TUTAR) FROM T_HAREKET WHERE BLCRKODU = :C";
    const char* sayi = "SELECT N FROM T_SAYI";
    // The first round prepares the three texts, the second meets them again with other parameters.
    // Customer 1's amounts add up to 5 + 7 = 12, and customer 2 has 9; a value left from an
    // earlier turn would give the wrong one.
    for (int tur = 0; tur < 2; ++tur) {
        EXPECT_EQ(ac(adi, {1}).toString(), "Ahmet");
        EXPECT_DOUBLE_EQ(ac(tutar, {1}).toDouble(), 12);
        EXPECT_EQ(ac(adi, {2}).toString(), "Mehmet");
        EXPECT_DOUBLE_EQ(ac(tutar, {2}).toDouble(), 9);
        EXPECT_EQ(ac(sayi).toInt(), 1);
    }
    EXPECT_EQ(q.fieldByName("N").asInteger(), 1);
    // Moves the query off the procedure, so none of its cursors is open on it while it is altered.
    ac(adi, {1});
    DB_VERIFY(conn->execute("ALTER PROCEDURE T_SAYI RETURNS (N INTEGER) AS BEGIN N = 2; SUSPEND; END"));
    conn->defaultTransaction().commitRetaining();
    EXPECT_EQ(ac(sayi).toInt(), 2) << "prepared again after the change";
    ac(adi, {1});
    conn->disconnect();
    DB_VERIFY(conn->connect());
    // 2 is the altered procedure's answer, now read through a new attachment.
    EXPECT_EQ(ac(sayi).toInt(), 2);
    EXPECT_DOUBLE_EQ(ac(tutar, {1}).toDouble(), 12);
}

namespace {

// A row another transaction deleted after we read it: the write finds
// nothing, says so, and the dataset keeps what the user did.
TEST_F(QueryTest, WriteThatFindsNoRowSaysSoAndKeepsTheEdit) {
    SqlQuery q(*conn);
    q.setSql("SELECT * FROM T_CARI ORDER BY BLKODU");
    DB_VERIFY(q.open());
    Transaction other(*conn);
    DB_VERIFY(conn->execute("DELETE FROM T_CARI WHERE BLKODU = 1", {}, &other));
    // Committed, so the update below finds no row to change and is not merely held up by a lock.
    other.commit();
    q.edit();
    q.fieldByName("ADI").setValue("Yeni");
    try {
        q.post();
        ADD_FAILURE() << "an update of a deleted row passed";
    } catch (const Error& e) {
        EXPECT_TRUE(e.message().startsWith(QString::fromUtf8("Kayıt bulunamadı"))) << e.message().toStdString();
    }
    // The typed value is not lost with the failed write; it stays until the cancel below.
    EXPECT_EQ(q.state(), DataSetState::Edit);
    EXPECT_EQ(q.fieldByName("ADI").asString(), "Yeni");
    q.cancel();
    // An unmatched delete raises the same kind of error, and the record is not taken out of the
    // dataset.
    try {
        q.remove();
        ADD_FAILURE() << "a delete of a deleted row passed";
    } catch (const Error& e) {
        EXPECT_TRUE(e.message().startsWith(QString::fromUtf8("Kayıt bulunamadı"))) << e.message().toStdString();
    }
    EXPECT_EQ(q.recordCount(), 2) << "the row stays in the dataset";
}

TEST_F(QueryTest, ChangedKeyFindsTheRowByItsOldKey) {
    SqlQuery q(*conn);
    q.setSql("SELECT * FROM T_CARI WHERE BLKODU = 2");
    DB_VERIFY(q.open());
    q.edit();
    // The key itself changes from 2 to 5, so the update has to look for the value read from the
    // table, not the one now in the field.
    q.fieldByName("BLKODU").setValue(5);
    DB_VERIFY(q.post());
    conn->defaultTransaction().commitRetaining();
    EXPECT_EQ(scalar("SELECT LIST(BLKODU || ':' || ADI) FROM (SELECT BLKODU, ADI FROM T_CARI ORDER BY 1)").toString(),
              "1:Ahmet,5:Mehmet");
    // After the post the record is known by 5; a delete still looking for 2 would find nothing.
    q.remove();
    conn->defaultTransaction().commitRetaining();
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM T_CARI").toInt(), 1) << "the delete goes by the key now held";
}

} // namespace
