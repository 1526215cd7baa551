// SQL execution, record counts and transactions.
#include "core/data/ZtAdConnection.h"
#include "core/data/ZtAdQuery.h"
#include "core/data/ZtDebugViewerLib.h"
#include "core/general/ZtGenel.h"
#include "core/general/ZtGenelCount.h"
#include "core/general/SQLHelper.h"
#include "platform/db/Error.h"
#include "platform/db/Script.h"
#include "platform/db/Statement.h"
#include "platform/db/Transaction.h"

#include <QApplication>
#include <QCursor>
#include <QRegularExpression>

namespace {

// The busy cursor of multi-statement saves, for the scope of one call.
class BusyCursor {
public:
    // The cursor changes only when the application object is a QApplication, so a console program,
    // or code running before the application exists, passes through without touching it. on_ then
    // records that an override was really set.
    explicit BusyCursor(bool on) : on_(on && qobject_cast<QApplication*>(QCoreApplication::instance())) {
        if (on_) QApplication::setOverrideCursor(QCursor(Qt::BusyCursor));
    }
    ~BusyCursor() { restore(); }
    // Clearing on_ makes a second call do nothing. A catch block can therefore take the busy
    // cursor away early, and the destructor will not pop an override cursor that belongs to
    // someone else.
    void restore() {
        if (on_) QApplication::restoreOverrideCursor();
        on_ = false;
    }

private:
    bool on_;
};

// Splits at LF as well as CRLF. Empty text gives one empty line, not an empty list, so the first
// element exists.
QStringList sqlLines(const QString& s) { return s.split(QRegularExpression(QStringLiteral("\r?\n"))); }

} // namespace

// Runs one statement and returns the first column of its first row. DefaultValue comes back when
// there is no row, when the column is NULL, or when a db::Error is swallowed because ShowException
// is false. The call ends with TrsCommit even after a db::Error, so work already pending in the
// connection's default transaction is committed with it. Don't call it in the middle of a save
// that must stay undoable.
QVariant TZtGenelCmp::SQLCalistir1(TZtAdConnection& Connection, const QString& SQLStr, const QVariant& DefaultValue,
                                   bool ShowException, bool AExecSQL) {
    QVariant result = DefaultValue;
    QVariant first;
    bool haveField = false;
    try {
        if (!Connection.Connected()) Connection.SetConnected(true);
        db::Transaction& tr = Connection.Transaction();
        if (!tr.active()) tr.start();
        const QString sql = PrepareQuerySql(&Connection, SQLStr);
        ztdebug::DebugTrace(sql);
        ztsql::writeSqlTrace(sqlLines(sql), {});
        // The kind of statement is judged on the caller's text in lower case, not on the prepared
        // SQL. "SELECT AD FROM T" contains "select" and leaves exec false, so its row is read;
        // "execute procedure P" does not, so exec is true.
        const QString low = SQLStr.toLower();
        const bool exec = low.startsWith(QLatin1String("insert into")) || low.startsWith(QLatin1String("delete from")) ||
                          low.startsWith(QLatin1String("update ")) || AExecSQL || !low.contains(QLatin1String("select"));
        db::Statement q(Connection, &tr);
        q.prepare(sql, false);
        q.execute();
        if (q.isSelect() && !exec) {
            if (q.fetch()) {
                haveField = q.columnCount() > 0;
                if (haveField) first = q.value(0);
            }
            q.close();
        } else if (q.isSelect()) {
            // The statement has a result set, but the caller wants it executed only. The cursor is
            // closed unread and DefaultValue is returned.
            q.close();
        } else if (q.columnCount() > 0) {
            // Not a select, yet it returns columns, as an INSERT with RETURNING may. The value is
            // read directly, without a fetch.
            haveField = true;
            first = q.value(0);
        }
    } catch (const db::Error& e) {
        if (ShowException) {
            // The commit comes before the throw because the one at the end of the method is not
            // reached on this path.
            TrsCommit(Connection);
            throw db::Error(e.message(), e.engineCode(), e.sqlState(), e.sql());
        }
    }
    TrsCommit(Connection);
    if (haveField) result = first.isNull() ? DefaultValue : first;
    return result;
}

// Does nothing on a closed connection or without an active transaction, so callers need not check
// first.
void TZtGenelCmp::TrsCommit(db::Connection& Connection) {
    if (!Connection.connected()) return;
    db::Transaction& tr = Connection.defaultTransaction();
    if (!tr.active()) return;
    // On Firebird the retaining commit keeps the transaction context, so open cursors survive it.
    // On other engines the transaction ends here, which is why the methods that run SQL test
    // active() and start a new one.
    if (DatabaseType == dbtFirebird) tr.commitRetaining();
    else tr.commit();
}

// Uses the retaining form whatever DatabaseType is, unlike TrsCommit. It undoes everything since
// the last commit, including work done before the current call.
void TZtGenelCmp::TrsRollBack(db::Connection& Connection) {
    if (!Connection.connected()) return;
    db::Transaction& tr = Connection.defaultTransaction();
    if (tr.active()) tr.rollbackRetaining();
}

// Puts CommandEndChar after each line, so one list element must hold one whole statement. With ";"
// the lists {"A", "B"} and {"C"} give "A;", "B;" and "C;" on three lines. Null lists are skipped.
QString TZtGenelCmp::CollectScript(const QList<QStringList*>& List, const QString& CommandEndChar) {
    QString script;
    for (QStringList* l : List) {
        if (!l) continue;
        for (const QString& line : *l) script += line + CommandEndChar + QLatin1Char('\n');
        // The caller's lists are emptied before the script has run. After a failure they can't be
        // used for a second try.
        l->clear();
    }
    return script;
}

// A failed statement undoes this script's own statements (a savepoint taken
// before it), and only those, and raises with the failing statement.
void TZtGenelCmp::RunScript(db::Transaction& tr, const QString& script, const QString& CommandEndChar) {
    ztsql::writeScriptTrace(script);
    static const QString kSavepoint = QStringLiteral("ZT_SCRIPT");
    // A savepoint needs an active transaction; SQLCalistirScr starts one before it calls here.
    tr.savepoint(kSavepoint);
    try {
        db::ScriptOptions o;
        o.stopOnError = true;
        o.terminator = CommandEndChar.isEmpty() ? QStringLiteral(";") : CommandEndChar;
        db::runScript(tr.connection(), script, o, &tr);
    } catch (const db::Error& e) {
        // FUpdateError keeps the engine's message and, on the next line, the failing statement.
        // The same text becomes the message of the error thrown below.
        FUpdateError = e.message() + QLatin1Char('\n') + e.sql();
        try {
            // A failure of this rollback, for instance after a lost connection, is dropped so that
            // the caller sees the error that started it.
            tr.rollbackToSavepoint(kSavepoint);
        } catch (const db::Error&) {
        }
        throw db::Error(FUpdateError, e.engineCode(), e.sqlState(), e.sql());
    }
    tr.releaseSavepoint(kSavepoint);
}

// Returns false, running nothing, when the connection is closed or List is empty; unlike
// SQLCalistir1 it does not connect by itself. A failing statement is reported by exception, not by
// false. With Commit false the work stays pending in the transaction, which TrsCommitA relies on.
bool TZtGenelCmp::SQLCalistirScr(TZtAdConnection& Connection, const QList<QStringList*>& List, bool Commit,
                                 const QString& CommandEndChar, bool CursorChange) {
    if (!Connection.Connected() || List.isEmpty()) return false;
    BusyCursor cursor(CursorChange);
    db::Transaction& tr = Connection.Transaction();
    if (!tr.active()) tr.start();
    QString script = CollectScript(List, CommandEndChar);
    FUpdateError.clear();
    script = TranslateSQL(&Connection, script);
    // Added after TranslateSQL, so the translation does not see it. It stops SQL Server from
    // sending a row count for each statement of the script.
    if (DatabaseType == dbtSQLServer) script.prepend(QStringLiteral("SET NOCOUNT ON;"));
    RunScript(tr, script, CommandEndChar);
    if (Commit) TrsCommit(Connection);
    return true;
}

// The test is case-sensitive and needs the blanks: "SELECT FIRST 10 AD" matches, "select first 10
// ad" does not. ROWS needs no blank before it, so it may open a line.
bool TZtGenelCmp::IsSQLFirst(const QString& SQLStr) {
    return SQLStr.contains(QLatin1String(" FIRST ")) || SQLStr.contains(QLatin1String(" TOP ")) ||
           SQLStr.contains(QLatin1String("ROWS "));
}

// Works on whole lines and changes L in place besides returning the joined text. A clause must
// therefore start its own line to be recognised.
QString TZtGenelCmp::QueryMathAyarlaBase(QStringList& L) const {
    const QString text = L.join(QLatin1Char('\n'));
    const bool limited = DatabaseType == dbtFirebird
                             ? (text.contains(QLatin1String("FIRST ")) || text.contains(QLatin1String("ROWS ")))
                             : text.contains(QLatin1String("TOP "));
    // Removes at most one line per call and leaves the loop at once, since removeAt shifts the
    // indexes behind it.
    auto removeFirst = [&L](const std::function<bool(const QString&)>& pred) {
        for (qsizetype i = 0; i < L.size(); ++i)
            if (pred(L[i])) {
                L.removeAt(i);
                return;
            }
    };
    if (!limited) {
        removeFirst([](const QString& s) { return s.startsWith(QLatin1String("ORDER BY")); });
        removeFirst([](const QString& s) { return s.startsWith(QLatin1String("GROUP BY")); });
        removeFirst([](const QString& s) { return s.contains(QLatin1String("DESC")); });
    } else {
        // A row limit has to take effect before anything outside is computed, so the statement
        // becomes a derived table: "SELECT * FROM", "(", the old lines, ") MTH".
        L.insert(0, QStringLiteral("SELECT * FROM "));
        L.insert(1, QStringLiteral("( "));
        if (DatabaseType == dbtSQLServer && !L.isEmpty() && L.last().startsWith(QLatin1String("ORDER BY")))
            L.removeLast();
        L.append(QStringLiteral(") MTH"));
    }
    return L.join(QLatin1Char('\n'));
}

// Wraps the statement so that its rows are counted by BlKoduField. For "SELECT S.KOD, S.AD FROM T
// S" and "S.KOD" the result is SELECT COUNT(CNT.KOD) FROM ( SELECT S.KOD FROM T S ) CNT. Empty
// text is returned unchanged.
QString TZtGenelCmp::KayitSayisiAlBase(const QString& SQLText, const QString& BlKoduField) const {
    if (SQLText.isEmpty()) return SQLText;
    QStringList L = sqlLines(SQLText);
    const bool fb = DatabaseType == dbtFirebird;
    const bool limited = fb ? (SQLText.contains(QLatin1String(" FIRST ")) || SQLText.contains(QLatin1String(" ROWS ")))
                            : SQLText.contains(QLatin1String(" TOP "));
    const bool ordered = SQLText.contains(fb ? QLatin1String("ORDER BY") : QLatin1String(" ORDER BY"));
    if (!limited && ordered)
        L.erase(std::remove_if(L.begin(), L.end(),
                               [](const QString& s) { return s.left(8).trimmed() == QLatin1String("ORDER BY"); }),
                L.end());
    // Text made up of nothing but ORDER BY lines has been erased completely by now, and L[0] below
    // would be out of range.
    if (L.isEmpty()) return QString();
    // In the example f is 18, and mid(19) keeps "FROM T S". Without " FROM " in the first line
    // that line shrinks to the key field, so FROM must then follow on a later line.
    qsizetype f = L[0].indexOf(QLatin1String(" FROM "));
    L[0] = QStringLiteral("SELECT ") + BlKoduField + QLatin1Char(' ') + (f < 0 ? QString() : L[0].mid(f + 1));
    // The alias before the dot exists only inside the parentheses. Outside, the column is reached
    // as CNT.KOD.
    qsizetype dot = BlKoduField.indexOf(QLatin1Char('.'));
    L.insert(0, QStringLiteral("SELECT COUNT(CNT.%1) FROM (").arg(dot < 0 ? BlKoduField : BlKoduField.mid(dot + 1)));
    L.append(QStringLiteral(") CNT"));
    return L.join(QLatin1Char('\n'));
}

// Sart may come with or without its WHERE: "A=1" gets the word put in front, "where A=1" is used
// as it stands, and a blank Sart counts the whole table. COUNT on a column leaves out rows where
// BlKoduName is NULL.
QString TZtGenelCmp::CountStatement(const QString& TableName, const QString& BlKoduName, const QString& Sart) {
    const QString t = Sart.trimmed();
    const QString word = (t.isEmpty() || t.left(5).compare(QLatin1String("where"), Qt::CaseInsensitive) == 0)
                             ? QString()
                             : QStringLiteral("WHERE ");
    // The four-argument arg() replaces in one pass, so a "%1" inside Sart, as in LIKE '%1', stays
    // untouched.
    return QStringLiteral("SELECT COUNT(%1) FROM %2 %3%4").arg(BlKoduName, TableName, word, Sart);
}

int TZtGenelCmp::KayitSayisiAl2(TZtAdConnection& Connection, const QString& TableName, const QString& BlKoduName,
                                const QString& Sart, int ResultDefault) {
    bool ok = false;
    // Errors are suppressed here, so a failed count looks the same as a count equal to
    // ResultDefault.
    int n = SQLCalistir1(Connection, CountStatement(TableName, BlKoduName, Sart), ResultDefault, false).toInt(&ok);
    return ok ? n : ResultDefault;
}

std::unique_ptr<TZtAdQuery> TZtGenelCmp::QueryCreate(TZtAdConnection& Connection, const QString& Sql,
                                                     bool UniDirectional) {
    auto q = std::make_unique<TZtAdQuery>(Connection);
    q->setSql(Sql);
    // Must be set before open(), which is when it takes effect. Blank Sql leaves the query closed,
    // for the caller to fill in and open.
    q->fetchAllOnOpen = UniDirectional;
    if (!Sql.trimmed().isEmpty()) q->open();
    return q;
}

std::unique_ptr<TZtAdQuery> TZtGenelCmp::QueryCreateT(TZtAdConnection& Connection, const QString& Sql,
                                                      bool UniDirectional) {
    // The lock covers creating and opening only; later use of the returned query is outside it.
    // Being recursive, the mutex lets a thread that already holds it enter again.
    std::lock_guard<std::recursive_mutex> g(ThreadCriticalSec);
    return QueryCreate(Connection, Sql, UniDirectional);
}

bool TZtGenelCmp::SQLCalistir2(TZtAdQuery& Query, const QString& SQLStr) {
    if (!Query.transaction().active()) Query.transaction().start();
    Query.close();
    Query.setSql(SQLStr);
    Query.open();
    return !Query.isEmpty();
}

void TZtGenelCmp::ExecProc(TZtAdQuery& Query) {
    db::Transaction& tr = Query.AdConnection().Transaction();
    if (!tr.active()) tr.start();
    Query.execSql();
    // On SQL Server the procedure's work is committed at once. On other engines it stays pending
    // until the caller commits.
    if (DatabaseType == dbtSQLServer) TrsCommit(Query.AdConnection());
}

// Binds by position. Surplus values are ignored, and parameters beyond the last value keep what
// they held: two values for three parameters leave the third as it was.
bool TZtGenelCmp::DataSetAcInt(TZtAdQuery& DataSet, const QVariantList& Values) {
    DataSet.close();
    db::Params& ps = DataSet.params();
    for (int i = 0; i < Values.size() && i < ps.count(); ++i) {
        ps[i].clearType();
        ps[i].setValue(Values[i]);
        if (DBIsUnicode() && ps[i].dataType() == db::FieldType::String) ps[i].setDataType(db::FieldType::WideString);
    }
    DataSet.open();
    return !DataSet.isEmpty();
}

// Avoids a reopen when the current row is already the wanted one: with key 15 current, Values {15}
// keeps the dataset and {16} reopens it. Only the first value is compared, so a change in a later
// value, or in the stored row, needs Force.
bool TZtGenelCmp::DataSetAcIntA(TZtAdQuery& Query, const QVariantList& Values, bool Force) {
    bool reopen = Force || !Query.active();
    if (!reopen) {
        try {
            const QString key = Query.GetPrimaryKey();
            reopen = Values.isEmpty() || key.isEmpty() || Query.fieldByName(key).value() != Values.first();
        } catch (...) {
            // A key that can't be read counts as a different row, which leads to the reopen.
            reopen = true;
        }
    }
    if (reopen) return DataSetAcInt(Query, Values);
    return !Query.isEmpty();
}

void TZtGenelCmp::MathAyarla(db::SqlQuery& Query) const {
    QStringList l = Query.sql();
    Query.setSql(QueryMathAyarlaBase(l));
}

void TZtGenelCmp::QueryMathAyarla(TZtAdQuery& Query) { MathAyarla(Query); }

int TZtGenelCmp::KayitSayisiAl1(TZtAdQuery& Ds, const QString& TableName, const QString& Kod) {
    // The temporary query shares the dataset's transaction, so the count sees changes that are not
    // committed yet.
    return CountListQuery(Ds, TZtAdQuery(Ds.AdConnection(), &Ds.transaction()), TableName, Kod, false);
}

// Saves datasets and scripts as one unit: cached updates first, then the statements, then the
// commit. A failure in one of them rolls the whole transaction back. With Commit false the work is
// left pending, as TrsCommitB needs it.
void TZtGenelCmp::TrsCommitA(TZtAdConnection& Connection, const QList<TZtAdQuery*>& Query,
                             const QList<QStringList*>& SQLList, bool CursorChange, bool Commit) {
    BusyCursor cursor(CursorChange);
    try {
        db::Transaction& tr = Connection.Transaction();
        if (!tr.active()) tr.start();
        for (TZtAdQuery* q : Query) {
            if (!q || !q->active() || !q->updatesPending()) continue;
            if (q->ApplyUpdates(-1) > 0) throw db::Error(q->GetLastError());
        }
        if (!SQLList.isEmpty()) SQLCalistirScr(Connection, SQLList, false, QStringLiteral(";"), false);
        // Waits until the datasets and the script have gone through. Earlier, a failing script
        // would find the cached changes already accepted although the database rolls them back.
        for (TZtAdQuery* q : Query)
            if (q && q->active()) q->commitUpdates();
        if (Commit) TrsCommit(Connection);
    } catch (const std::exception& e) {
        cursor.restore();
        TrsRollBack(Connection);
        TZtAdQuery* first = Query.isEmpty() ? nullptr : Query.first();
        // Puts the first dataset back into edit state so the entry can be corrected. A failure
        // here is ignored in favour of the original error.
        if (first && first->active() && first->updatesPending()) {
            try {
                first->edit();
            } catch (...) {
            }
        }
        // Only the message is carried over; the engine code and SQL state of the first error are
        // not in the new one.
        const auto* de = dynamic_cast<const db::Error*>(&e);
        throw db::Error(de ? de->message() : QString::fromLocal8Bit(e.what()));
    }
}

void TZtGenelCmp::TrsCommitA1(TZtAdConnection& Connection, const QList<TZtAdQuery*>& Query,
                              const QList<QStringList*>& SQLList, bool CursorChange, bool Commit) {
    struct Free {
        const QList<QStringList*>& l;
        // Takes ownership of the lists: they are deleted on success and on exception alike. They
        // must come from new, and the caller may not use the pointers afterwards.
        ~Free() { qDeleteAll(l); }
    } free{SQLList};
    TrsCommitA(Connection, Query, SQLList, CursorChange, Commit);
}

// Applies the work of two connections without committing, and commits both only when both have
// succeeded. MhList is emptied but not deleted. A null or closed MhConnection is left out.
void TZtGenelCmp::TrsCommitB(TZtAdConnection& Connection, const QList<TZtAdQuery*>& Query,
                             const QList<QStringList*>& SQLList, TZtAdConnection* MhConnection, QStringList* MhList) {
    BusyCursor cursor(true);
    try {
        TrsCommitA(Connection, Query, SQLList, false, false);
        if (MhConnection && MhConnection->Connected()) {
            QList<QStringList*> mh;
            if (MhList) mh << MhList;
            TrsCommitA(*MhConnection, {}, mh, false, false);
        }
        TrsCommit(Connection);
        if (MhConnection) TrsCommit(*MhConnection);
    } catch (const std::exception& e) {
        cursor.restore();
        // A full rollback that ends the transaction. It matters most when the first TrsCommitA
        // succeeded and the second failed, since the first connection's work is then still
        // pending.
        if (Connection.Connected() && Connection.Transaction().active()) Connection.Transaction().rollback();
        TZtAdQuery* first = Query.isEmpty() ? nullptr : Query.first();
        if (first && first->active()) {
            try {
                first->edit();
            } catch (...) {
            }
        }
        if (MhConnection && MhConnection->Connected() && MhConnection->Transaction().active()) TrsRollBack(*MhConnection);
        const auto* de = dynamic_cast<const db::Error*>(&e);
        throw db::Error(de ? de->message() : QString::fromLocal8Bit(e.what()));
    }
}

// Discards the datasets' cached changes and leaves the database transaction alone.
void TZtGenelCmp::TrsRollbackA(const QList<TZtAdQuery*>& Query) {
    for (TZtAdQuery* q : Query)
        if (q && q->active()) q->cancelUpdates();
}

// The leading :: picks the free function; without it the member would call itself.
std::optional<TFieldClass> TZtGenelCmp::StrToFieldClass(const QString& FieldClass) { return ::StrToFieldClass(FieldClass); }
