/*
 * Cuts an SQL script into statements in one pass over its characters and runs them in order on a
 * connection. The splitter drops comments, copies quoted text whole and follows changes of
 * terminator. The runner lets a callback accept an error, and otherwise records the failure and
 * either throws or goes on.
 */
#include "platform/db/Script.h"
#include "platform/db/Connection.h"
#include "platform/db/Error.h"
#include "platform/db/Transaction.h"

#include <QRegularExpression>

namespace db {

QStringList splitScript(const QString& script, const QString& terminator) {
    QStringList out;
    QString term = terminator;
    QString cur;
    const int n = script.size();
    auto flush = [&] {
        QString s = cur.trimmed();
        cur.clear();
        // Blank pieces are dropped, so doubled terminators give no empty statement.
        if (!s.isEmpty()) out << s;
    };
    for (int i = 0; i < n;) {
        QChar c = script[i];
        // Tested only where a statement would begin. The new terminator is matched as briefly as
        // possible, so both "SET TERM ^ ;" and "SET TERM ^;" give "^".
        if (cur.trimmed().isEmpty() && (c == 'S' || c == 's')) {
            // "SET TERM <new> <old>" changes the terminator and is not sent.
            QRegularExpression re(QStringLiteral("SET\\s+TERM\\s+(\\S+?)\\s*") +
                                      QRegularExpression::escape(term),
                                  QRegularExpression::CaseInsensitiveOption);
            auto m = re.match(script, i, QRegularExpression::NormalMatch,
                              QRegularExpression::AnchorAtOffsetMatchOption);
            if (m.hasMatch()) {
                term = m.captured(1);
                cur.clear();
                i = static_cast<int>(m.capturedEnd());
                continue;
            }
        }
        if (c == '\'' || c == '"') {
            int j = i + 1;
            while (j < n) {
                if (script[j] == c) {
                    // A doubled quote belongs to the literal: 'it''s' is copied as one piece.
                    if (j + 1 < n && script[j + 1] == c) { j += 2; continue; }
                    break;
                }
                ++j;
            }
            // An unclosed quote takes the rest of the script.
            cur += script.mid(i, j - i + 1);
            i = j + 1;
        } else if (c == '-' && i + 1 < n && script[i + 1] == '-') {
            int j = script.indexOf('\n', i);
            // The line break stays, so the words on either side of the comment do not run
            // together.
            i = j < 0 ? n : j;
        } else if (c == '/' && i + 1 < n && script[i + 1] == '*') {
            int j = script.indexOf(QStringLiteral("*/"), i + 2);
            i = j < 0 ? n : j + 2;
        } else if (QStringView(script).mid(i, term.size()) == term) {
            flush();
            i += static_cast<int>(term.size());
        } else {
            cur += c;
            ++i;
        }
    }
    // The last statement needs no terminator.
    flush();
    return out;
}

ScriptResult runScript(Connection& c, const QString& script, const ScriptOptions& o, Transaction* tr) {
    ScriptResult r;
    const QStringList stmts = splitScript(script, o.terminator);
    for (int i = 0; i < stmts.size(); ++i) {
        try {
            c.execute(stmts[i], {}, tr);
            ++r.executed;
        } catch (Error& e) {
            if (o.acceptError && o.acceptError(e)) {
                ++r.executed;
                continue;
            }
            // Set on the caught object itself, so the rethrow below carries the statement too.
            e.setSql(stmts[i]);
            if (r.firstFailed < 0) r.firstFailed = i;
            r.failures << stmts[i].left(200) + QStringLiteral(": ") + e.message();
            if (o.stopOnError) throw;
        }
    }
    return r;
}

} // namespace db
