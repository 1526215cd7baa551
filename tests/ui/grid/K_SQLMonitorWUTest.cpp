/*
 * Drives the SQL monitor window against a test database, with the clock and the message boxes
 * replaced by the fixture. A test puts text into SynEdit1, calls a window method, then looks at
 * the messages collected in shown, at the result query and grid, or at the rows that a separate
 * count finds in KAYIT. The answer field decides what a confirmation returns, so it has to be set
 * before the call that asks. The tests cover running queries, the typed word that reveals the
 * execute action, and saving on close.
 */
#include "tests/support/TestHome.h"
#include "core/data/ZtAdQuery.h"
#include "core/general/ZtGenel.h"
#include "core/util/TDownload.h"
#include "platform/db/Error.h"
#include "tests/support/AdDbTest.h"
#include "tests/support/MesajKaydi.h"
#include "ui/grid/K_SQLMonitorWU.h"
#include "ui/grid/ZTRXDBGrid.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Time stands still until a test moves t forward, so the gaps between key presses are exact
// whatever the speed of the machine.
class Saat : public TZtSaat {
public:
    QDateTime Now() const override { return t; }
    QDateTime t{QDate(2024, 5, 1), QTime(9, 0)};
};

class Monitor : public testdb::AdDbTest {
protected:
    void SetUp() override {
        AdDbTest::SetUp();
        qputenv("LUMORA_HOME", home.path().toUtf8());
        // The clock is shared through a static setter and points into this fixture, so TearDown
        // has to set it back to null before the fixture goes.
        TThreadRec::SetSaat(&saat);
        DB_VERIFY(c.execute("CREATE TABLE KAYIT (A INTEGER, UPDATE_DATE TIMESTAMP)"));
        // The table is committed before the inserts, as the server does not accept rows for a
        // table created in the same open transaction.
        c.Transaction().commitRetaining();
        DB_VERIFY(c.execute("INSERT INTO KAYIT (A) VALUES (1)"));
        DB_VERIFY(c.execute("INSERT INTO KAYIT (A) VALUES (2)"));
        c.Transaction().commitRetaining();
        // The hook gets the address of answer, so a test can change the reply at any time without
        // installing the hook again.
        g.FOnMessageHook = testdb::mesajKaydi(shown, &answer);
        f = std::make_unique<TK_SQLMonitorWF>();
        f->SetComponent(&g, &c, "#,##0.00", false, true, nullptr, 295, 0);
        f->show();
    }
    void TearDown() override {
        // The window goes first because it was given pointers to g and c and may still need the
        // clock.
        f.reset();
        TThreadRec::SetSaat(nullptr);
        testdb::restoreHome();
        AdDbTest::TearDown();
    }
    // The condition is appended as it stands, so it must bring its own WHERE; an empty one counts
    // the whole table.
    int count(const QString& where = {}) {
        auto q = g.QueryCreate(c, "SELECT COUNT(*) FROM KAYIT " + where, false);
        const int n = q->field(0).asInteger();
        q->close();
        c.Transaction().commitRetaining();
        return n;
    }
    QAction* execute() const { return f->findChild<QAction*>("ActionCalistir"); }
    // The clock moves before each key, so the first letter also comes msBetween after whatever
    // happened earlier, and the closing Return follows the last letter by the same gap.
    void type(const QString& text, int msBetween) {
        for (QChar ch : text) {
            saat.t = saat.t.addMSecs(msBetween);
            QTest::keyClick(f->SynEdit1, ch.toLatin1());
        }
        saat.t = saat.t.addMSecs(msBetween);
        QTest::keyClick(f->SynEdit1, Qt::Key_Return);
    }
    QTemporaryDir home;
    Saat saat;
    TZtGenelCmp g;
    QStringList shown;
    int answer = mrYes;
    std::unique_ptr<TK_SQLMonitorWF> f;
};

} // namespace

TEST_F(Monitor, OnlyQueriesOpenAndAFailedOpenLeavesNothingBehind) {
    // A plain SELECT, but the column name UPDATE_DATE contains UPDATE, and that is enough for the
    // text to be refused before the query opens.
    f->SynEdit1->setPlainText("SELECT A, UPDATE_DATE FROM KAYIT");
    f->Ac();
    EXPECT_EQ(shown, QStringList{"SQL Monitör bölümünden sadece sorgulama yapabilirsiniz."}) << "the word alone refuses";
    EXPECT_FALSE(f->ResultQuery()->active());
    shown.clear();
    f->SynEdit1->setPlainText("  ");
    f->Ac();
    EXPECT_EQ(shown, QStringList{"Eksik/Geçersiz bilgi girişi : SQL Cümlesi"});
    // statements that change data fail inside the read-only transaction; nothing changes
    DB_VERIFY(c.execute("CREATE PROCEDURE YAZAN RETURNS (N INTEGER) AS BEGIN "
                        "EXECUTE STATEMENT 'INSERT INTO KAYIT (A) VALUES (9)'; N = 1; SUSPEND; END"));
    c.Transaction().commitRetaining();
    // The second text reads like a query, yet selecting from YAZAN runs its INSERT of 9, and the
    // last is no SQL at all. The same window is used for all four, so each failure has to leave it
    // ready for the next.
    for (const char* sql : {"DROP TABLE KAYIT", "SELECT N FROM YAZAN", "ALTER TABLE KAYIT ADD B INTEGER", "BOZUK SQL"}) {
        f->SynEdit1->setPlainText(sql);
        EXPECT_THROW(f->Ac(), db::Error) << sql;
        // Checked after the throw: disabled controls, a detached grid or a busy cursor would
        // remain if they were undone only on success.
        EXPECT_FALSE(f->ResultQuery()->controlsDisabled()) << sql;
        EXPECT_EQ(f->Grid->DataSource()->dataSet(), f->ResultQuery()) << "the grid is attached again";
        EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    }
    EXPECT_EQ(count(), 2);
    EXPECT_EQ(count("WHERE A = 9"), 0);
    // This system table has one row per column, so 2 stands for A and UPDATE_DATE; a surviving ADD
    // B would give 3.
    auto q = g.QueryCreate(c, "SELECT COUNT(*) FROM RDB$RELATION_FIELDS WHERE RDB$RELATION_NAME = 'KAYIT'", false);
    EXPECT_EQ(q->field(0).asInteger(), 2) << "no column added";
    q.reset();
    // a good open after the failed ones shows its rows
    f->SynEdit1->setPlainText("SELECT A FROM KAYIT ORDER BY A");
    f->Ac();
    ASSERT_TRUE(f->ResultQuery()->active());
    EXPECT_EQ(f->Grid->model()->rowCount(), 2);
    EXPECT_EQ(f->Grid->model()->index(1, 0).data().toString(), "2");
    f->KayitSayisiGoster();
    EXPECT_EQ(f->LabelKayitSayisi->text(), "2");
    // Closing the query empties the count label by itself; asking for the count afterwards gives a
    // message instead of a zero.
    f->ResultQuery()->close();
    EXPECT_EQ(f->LabelKayitSayisi->text(), "");
    shown.clear();
    f->KayitSayisiGoster();
    EXPECT_EQ(shown, QStringList{"Listelenmiş kayıt bulunamadı."});
    EXPECT_TRUE(f->ListBoxTable->findItems("KAYIT", Qt::MatchExactly).size() == 1);
}

TEST_F(Monitor, TheAccessWordRevealsExecuteWhichCommits) {
    EXPECT_FALSE(execute()->isVisible());
    type("pelvi", 200);
    saat.t = saat.t.addMSecs(1000); // a pause of one second starts the word anew
    // The gap before this word's first letter is 1200 ms, since type adds its own 200 to the 1000
    // above. Without the restart the two halves would join into the full word.
    type("mora", 200);
    EXPECT_FALSE(execute()->isVisible());
    // 999 ms is the longest whole-millisecond gap that still stays under the one-second limit.
    type("pelvimora", 999);
    EXPECT_TRUE(execute()->isVisible());
    f->SynEdit1->setPlainText("INSERT INTO KAYIT (A) VALUES (7)");
    // With No, Calistir returns without running the statement, so the count stays 0 and the same
    // text can be run again below.
    answer = mrNo;
    f->Calistir();
    EXPECT_EQ(count("WHERE A = 7"), 0);
    answer = mrYes;
    f->Calistir();
    EXPECT_EQ(shown.last(), "Devam etmek istiyor musunuz?");
    // committed: another attachment sees it
    TZtAdConnection other;
    other.setParam("Database", path);
    other.SetConnected(true);
    auto q = g.QueryCreate(other, "SELECT COUNT(*) FROM KAYIT WHERE A = 7", false);
    EXPECT_EQ(q->field(0).asInteger(), 1);
    // The query is freed before its connection is closed.
    q.reset();
    other.SetConnected(false);
}

TEST_F(Monitor, TheCloseCheckAnswers) {
    f->SynEdit1->setPlainText("SELECT * FROM KAYIT");
    // Setting the text from code marks it as changed just as typing would; the close question
    // below depends on this flag.
    ASSERT_TRUE(f->SQLChange);
    answer = mrCancel;
    f->close();
    EXPECT_TRUE(f->isVisible()) << "Cancel keeps the window open";
    EXPECT_EQ(shown.last(), "Değişikliği kaydetmek istiyor musunuz?");
    int dialogs = 0;
    // Stands in for the file dialog: false means the user cancelled it, and save tells a save
    // dialog from an open one.
    f->OnDosyaSec = [&](bool save, QString&) {
        EXPECT_TRUE(save);
        ++dialogs;
        return false;
    };
    answer = mrYes;
    f->close();
    EXPECT_EQ(dialogs, 1) << "a never-saved text goes to save-as";
    EXPECT_TRUE(f->isVisible()) << "cancelling it stops the close";
    const QString file = home.filePath("s.sql");
    // Returning true with a path in p accepts the dialog. The answer is still Yes, so this close
    // saves and goes through.
    f->OnDosyaSec = [&](bool, QString& p) {
        p = file;
        return true;
    };
    f->close();
    EXPECT_FALSE(f->isVisible());
    EXPECT_EQ(f->LabelDosya->text(), "s.sql");
    QFile saved(file);
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    EXPECT_EQ(saved.readAll(), "SELECT * FROM KAYIT");
    f->show();
    f->SynEdit1->setPlainText("SELECT 1 FROM RDB$DATABASE");
    // No drops the changed text without writing it, so Yeni empties the editor and the file label
    // returns to its dots.
    answer = mrNo;
    shown.clear();
    f->Yeni();
    EXPECT_EQ(f->SynEdit1->toPlainText(), "");
    EXPECT_EQ(f->LabelDosya->text(), "...");
    // The file dialog handler from above is still installed and names s.sql again. Getting the
    // first text back shows that the discarded one never reached the file, and loading must leave
    // the change flag down.
    f->Yukle();
    EXPECT_EQ(f->SynEdit1->toPlainText(), "SELECT * FROM KAYIT");
    EXPECT_FALSE(f->SQLChange);
}
