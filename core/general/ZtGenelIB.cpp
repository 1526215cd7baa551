// SQL services for plain Firebird connections, statements and TZtIBQuery:
// no dialect rewriting, plain generator calls.
#include "core/data/ZtIBQuery.h"
#include "core/general/ZtGenel.h"
#include "core/general/ZtGenelCount.h"
#include "platform/db/Connection.h"
#include "platform/db/Error.h"
#include "platform/db/Field.h"
#include "platform/db/Statement.h"
#include "platform/db/Transaction.h"

namespace {

// Runs SQL on plain Firebird connections: opens queries, fetches single values, runs scripts,
// counts rows and draws keys from generators. Several paths connect and start the transaction on
// demand, while scripts require a connection that is already open. Failures are reported in two
// ways: the single-value, counting and generator calls on statements turn database errors into a
// default or -1, while opening a query or running a script lets them reach the caller. Commits and
// rollbacks on a caller's transaction are of the retaining kind, so it stays active afterwards.
void ensureStarted(db::Transaction& tr) {
    if (!tr.connection().connected()) tr.connection().connect();
    if (!tr.active()) tr.start();
}

void openQuery(TZtIBQuery& q, const QString& sql) {
    if (!q.connection().connected()) q.connection().connect();
    if (!q.transaction().active()) q.transaction().start();
    // The query is closed before its text changes, so the new SQL doesn't meet a result set that
    // is still open.
    q.close();
    q.setSql(sql);
    q.open();
    // A bidirectional dataset steps to its second row and back.
    if (!q.isEmpty()) {
        q.next();
        q.first();
    }
}

} // namespace

std::unique_ptr<TZtIBQuery> TZtGenelCmp::QueryCreateIB(db::Connection& Connection, const QString& Sql,
                                                       bool UniDirectional) {
    auto q = std::make_unique<TZtIBQuery>(Connection);
    q->setSql(Sql);
    q->fetchAllOnOpen = UniDirectional;
    // Blank SQL leaves the query closed, for a caller that sets the text later. The caller owns
    // the returned object.
    if (!Sql.trimmed().isEmpty()) q->open();
    return q;
}

// Gives the first column of the first row. DefaultValue comes back if there is no row, the value
// is null or the statement fails with db::Error.
QVariant TZtGenelCmp::SQLCalistirIB1(db::Statement& IBSQL, const QString& SQLStr, const QVariant& DefaultValue,
                                     bool SonucuKapat, bool Commit) {
    QVariant result = DefaultValue;
    try {
        ensureStarted(IBSQL.transaction());
        IBSQL.close();
        IBSQL.prepare(SQLStr, false);
        IBSQL.execute();
        QVariant v;
        bool have = false;
        // A select needs a fetch before it has values; a statement of another kind that returns
        // columns has them right after execute.
        if (IBSQL.isSelect()) {
            if (IBSQL.fetch()) {
                have = IBSQL.columnCount() > 0;
                if (have) v = IBSQL.value(0);
            }
        } else if (IBSQL.columnCount() > 0) {
            have = true;
            v = IBSQL.value(0);
        }
        if (have && !v.isNull()) result = v;
        if (Commit) IBSQL.transaction().commitRetaining();
    } catch (const db::Error&) {
    }
    if (SonucuKapat) {
        // An error while closing is dropped, so the value already obtained still reaches the
        // caller.
        try {
            IBSQL.close();
        } catch (...) {
        }
    }
    return result;
}

bool TZtGenelCmp::SQLCalistirIB2(TZtIBQuery& Query, const QString& SQLStr) {
    openQuery(Query, SQLStr);
    return !Query.isEmpty();
}

bool TZtGenelCmp::SQLCalistirIB4(TZtIBQuery& DataSet, const QString& SQLStr) { return SQLCalistirIB2(DataSet, SQLStr); }

QVariant TZtGenelCmp::SQLCalistirIB3(db::Transaction& Trs, const QString& SQLStr, const QVariant& DefaultValue,
                                     bool Commit) {
    // The statement lives just for this call, which is why SQLCalistirIB1 is told to close it.
    db::Statement s(Trs.connection(), &Trs);
    return SQLCalistirIB1(s, SQLStr, DefaultValue, true, Commit);
}

bool TZtGenelCmp::SQLCalistirScrIB(db::Transaction& Trs, const QList<QStringList*>& List, bool Commit,
                                   const QString& CommandEndChar, bool CursorChange) {
    (void)CursorChange;
    // Returns false without running anything if the connection is closed or there is no script; an
    // error in the script is thrown instead.
    if (!Trs.connection().connected() || List.isEmpty()) return false;
    if (!Trs.active()) Trs.start();
    const QString script = CollectScript(List, CommandEndChar);
    FUpdateError.clear();
    try {
        RunScript(Trs, script, CommandEndChar);
    } catch (const db::Error&) {
        if (Commit) {
            // A failing rollback is caught on its own, so the throw below still passes on the
            // script's error.
            try {
                Trs.rollbackRetaining();
            } catch (const db::Error&) {
            }
        }
        throw;
    }
    if (Commit) Trs.commitRetaining();
    return true;
}

bool TZtGenelCmp::DataSetAcIntIB(TZtIBQuery& DataSet, const QVariantList& Values) {
    DataSet.close();
    db::Params& ps = DataSet.params();
    // Values are assigned by position up to the shorter of the two lists: with 3 values and 2
    // parameters the third is ignored, and parameters without a value aren't touched.
    for (int i = 0; i < Values.size() && i < ps.count(); ++i) ps[i].setValue(Values[i]);
    DataSet.open();
    return !DataSet.isEmpty();
}

void TZtGenelCmp::QueryMathAyarlaIB(TZtIBQuery& Query) { MathAyarla(Query); }

int TZtGenelCmp::KayitSayisiAlIB1(TZtIBQuery& Ds, const QString& TableName, const QString& Kod) {
    return CountListQuery(Ds, TZtIBQuery(Ds.connection(), &Ds.transaction()), TableName, Kod, true);
}

int TZtGenelCmp::KayitSayisiAlIB2(db::Statement& IBSQL, const QString& TableName, const QString& BlKoduName,
                                  const QString& Sart, int ResultDefault) {
    bool ok = false;
    int n = SQLCalistirIB1(IBSQL, CountStatement(TableName, BlKoduName, Sart), ResultDefault, true, false).toInt(&ok);
    // A result that can't be read as an integer also yields ResultDefault.
    return ok ? n : ResultDefault;
}

qint64 TZtGenelCmp::KayitSayisiAlIB3(TZtIBQuery& Ds, const QString& BlKodu) {
    const QString sql = KayitSayisiAlBase(Ds.sqlText(), BlKodu);
    if (sql.isEmpty()) return -1;
    try {
        // Shares the dataset's transaction, so the count sees the same uncommitted rows. The
        // parameter values are copied because the count is built from the dataset's own SQL.
        TZtIBQuery q(Ds.connection(), &Ds.transaction());
        q.setSql(sql);
        q.params().assignValues(Ds.params());
        q.open();
        return q.isEmpty() ? -1 : q.field(0).asLargeInt();
    } catch (...) {
        return -1;
    }
}

void TZtGenelCmp::TrsCommitIB(db::Transaction& Trs) {
    if (Trs.active()) Trs.commitRetaining();
}

void TZtGenelCmp::TrsRollbackIB(db::Transaction& Trs) {
    if (Trs.active()) Trs.rollbackRetaining();
}

qint64 TZtGenelCmp::NewKoduFBIB(db::Connection& DataBase, db::Transaction& Transaction, int Step,
                                const QString& GenName) {
    // Must be read before the start below: it decides whether this call ends the transaction or
    // leaves it to the caller.
    const bool started = !Transaction.active();
    qint64 result = -1;
    try {
        if (!DataBase.connected()) DataBase.connect();
        if (started) Transaction.start();
        db::Statement s(DataBase, &Transaction);
        s.prepare(QStringLiteral("SELECT GEN_ID(%1, %2) FROM RDB$DATABASE").arg(GenName).arg(Step), false);
        s.execute();
        if (s.fetch()) {
            bool ok = false;
            qint64 v = s.value(0).toLongLong(&ok);
            if (ok) result = v;
        }
        s.close();
    } catch (...) {
        result = -1;
    }
    // Reached after a failure too, so a transaction started here doesn't stay open.
    if (started) {
        try {
            if (Transaction.active()) Transaction.commit();
        } catch (...) {
        }
    }
    return result;
}

void TZtGenelCmp::NewKoduFieldIB(db::Transaction& Transaction, db::Field& Field, const QString& GeneratorName) {
    // A key that is already set is kept and no generator value is used up.
    if (!Field.isNull()) return;
    const qint64 k = NewKoduFBIB(Transaction.connection(), Transaction, 1, GeneratorName);
    // NewKoduFBIB reports failure as -1, so a negative number is not accepted as a key.
    if (k < 0) throw db::Error(QString::fromUtf8("%1 için yeni anahtar değeri alınamadı (%2).").arg(Field.name(), GeneratorName));
    Field.setAsLargeInt(k);
}
