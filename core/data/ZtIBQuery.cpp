/*
 * Prepares and times statements on a plain Firebird connection. Before an open the query may move
 * to a transaction of its own, strips the marked pieces, writes text and parameters to a trace
 * file and starts the timer; after the open it appends the elapsed time to a second file.
 * Exceptions in either file step are swallowed, so tracing does not stop a query. The two unit
 * switches are shared by all queries.
 */
#include "core/data/ZtIBQuery.h"
#include "core/data/ZtAdQuery.h"
#include "core/data/ZtSqlCevir.h"
#include "core/data/ZtSqlTrace.h"
#include "platform/ProgramFolder.h"
#include "platform/db/Connection.h"

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

namespace ztib {

Switches& switches() {
    static Switches s;
    return s;
}

QString removeMarkedPieces(const QString& text) {
    QString t = text;
    for (const char* m : {"#001", "#002", "#003", "#004"}) {
        const QString mark = QString::fromLatin1(m);
        for (;;) {
            qsizetype a = ztsql::indexOutsideLiterals(t, mark);
            if (a < 0) break;
            qsizetype b = ztsql::indexOutsideLiterals(t, mark, a + mark.size());
            // "a#001b#001c" becomes "ac"; a lone marker in "x#002y" leaves "xy". The search
            // restarts at the front because the removal moved the text.
            t.remove(a, b < 0 ? mark.size() : b + mark.size() - a);
        }
    }
    return t;
}

} // namespace ztib


TZtIBQuery::TZtIBQuery(db::Connection& DataBase, db::Transaction* tr)
    : db::SqlQuery(DataBase, tr ? tr : &DataBase.defaultTransaction()) {}

TZtIBQuery::~TZtIBQuery() { FreeTransaction(); }

void TZtIBQuery::FreeTransaction() {
    if (!own_) return;
    try {
        if (own_->active()) own_->rollbackRetaining();
    } catch (...) {
    }
    // The query must point to the default transaction before its own is destroyed, or it would
    // keep a dangling pointer. Rollback errors are swallowed because the destructor also comes
    // through here.
    setTransaction(&connection().defaultTransaction());
    own_.reset();
}

void TZtIBQuery::doBeforeOpen() {
    if (ztib::switches().ownTransaction && !own_) {
        db::TransactionOptions o;
        o.isolation = db::TransactionOptions::ReadCommitted;
        o.recordVersion = true;
        o.wait = false;
        own_ = std::make_unique<db::Transaction>(connection(), o);
        setTransaction(own_.get());
    }
    // Only the statement's text loses its marked pieces; parameter values are data.
    setSql(ztib::removeMarkedPieces(sqlText()).split(QLatin1Char('\n')));
    try {
        if (ztsql::traceEnabled()) {
            QFile f(platform::programFolder() + QStringLiteral("sqlquery.txt"));
            // Truncate keeps just the latest statement in the file.
            if (f.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
                QString text = ztsql::maskSecrets(sqlText()) + QStringLiteral("\r\n");
                if (!params().isEmpty()) {
                    text += QStringLiteral("//Parameters\r\n");
                    for (const db::Param& p : params())
                        text += (ztsql::isSecretParam(p.name()) ? QStringLiteral("***") : p.asString()) +
                                QStringLiteral("\r\n");
                }
                f.write("\xEF\xBB\xBF");
                f.write(text.toUtf8());
            }
        }
    } catch (...) {
    }
    // Started after the trace is written, so that file work is not counted in the time.
    if (ztib::switches().executionTime) started_.start();
    db::SqlQuery::doBeforeOpen();
}

void TZtIBQuery::doAfterOpen() {
    if (ztib::switches().executionTime && started_.isValid()) {
        try {
            QFile f(platform::programFolder() + QStringLiteral("SQLExecTime.txt"));
            if (f.open(QIODevice::WriteOnly | QIODevice::Append)) {
                QString line = sqlText();
                // Line breaks become spaces so that each open takes one line of the appended file.
                line.replace(QRegularExpression(QStringLiteral("\r?\n")), QStringLiteral(" "));
                f.write((ztsql::maskSecrets(line) + QStringLiteral(" --Executing Time=%1 ms\r\n").arg(started_.elapsed())).toUtf8());
            }
        } catch (...) {
        }
    }
    db::SqlQuery::doAfterOpen();
}
