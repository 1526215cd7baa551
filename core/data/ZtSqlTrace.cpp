#include "core/data/ZtSqlTrace.h"
#include "platform/ProgramFolder.h"
#include "platform/db/Statement.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QRegularExpression>
#include <QStringEncoder>

namespace ztsql {

namespace {

const QString kMask = QStringLiteral("'***'");

QString markerPath() { return platform::programFolder() + QStringLiteral("sqldebug.txt"); }

void writeAnsi(QFile& f, const QString& text) {
    QStringEncoder enc(QStringConverter::System);
    QByteArray bytes = enc.encode(text);
    f.write(bytes);
}

} // namespace

bool isSecretParam(const QString& name) {
    const QString n = name.toUpper();
    return n.contains(QLatin1String("PWD")) || n.contains(QLatin1String("SIFRE")) ||
           n.contains(QString::fromUtf8("ŞİFRE")) || n.contains(QLatin1String("PASS"));
}

QString maskSecrets(const QString& text) {
    QString t = text;
    static const QRegularExpression re(QStringLiteral("ENDECRYPT1?\\s*\\("), QRegularExpression::CaseInsensitiveOption);
    qsizetype from = 0;
    for (;;) {
        auto m = re.match(t, from);
        if (!m.hasMatch()) break;
        qsizetype start = m.capturedEnd();
        // The first argument ends at a comma or ")" outside literals and
        // nested parentheses.
        int depth = 0;
        bool inLit = false;
        qsizetype i = start;
        for (; i < t.size(); ++i) {
            QChar c = t[i];
            if (c == '\'') { inLit = !inLit; continue; }
            if (inLit) continue;
            if (c == '(') ++depth;
            else if ((c == ')' && depth-- == 0) || (c == ',' && depth == 0)) break;
        }
        t.replace(start, i - start, kMask);
        from = start + kMask.size();
    }
    return t;
}

QString traceStatementText(const QStringList& sqlLines, const QList<TraceParam>& params) {
    QString s = sqlLines.join(QStringLiteral("\r\n"));
    for (qsizetype i = params.size() - 1; i >= 0; --i) {
        const TraceParam& p = params[i];
        QString value = isSecretParam(p.name) ? kMask : (p.isString ? db::quoteLiteral(p.text) : p.text);
        // The whole name only: P1 never eats the start of P10.
        QRegularExpression re(QLatin1Char(':') + QRegularExpression::escape(p.name) +
                                  QStringLiteral("(?![A-Za-z0-9_$])"),
                              QRegularExpression::CaseInsensitiveOption);
        s.replace(re, value.replace(QLatin1String("\\"), QLatin1String("\\\\")));
    }
    return maskSecrets(s);
}

bool traceEnabled() { return QFileInfo::exists(markerPath()); }

void writeSqlTrace(const QStringList& sqlLines, const QList<TraceParam>& params) {
    try {
        const QString marker = markerPath();
        if (!QFileInfo::exists(marker)) return;
        bool all = false;
        QFile mf(marker);
        if (mf.open(QIODevice::ReadOnly)) {
            for (const QString& line : QString::fromLocal8Bit(mf.readAll()).split(QRegularExpression(QStringLiteral("\r?\n")))) {
                qsizetype eq = line.indexOf(QLatin1Char('='));
                if (eq > 0 && line.left(eq).trimmed().compare(QLatin1String("ALLSQL"), Qt::CaseInsensitive) == 0)
                    all = line.mid(eq + 1).trimmed() == QLatin1String("1");
            }
        }
        QFile log(platform::programFolder() + QStringLiteral("sqlquery.txt"));
        QIODevice::OpenMode mode = QIODevice::WriteOnly;
        if (all && log.exists() && log.size() <= kTraceLimit) mode |= QIODevice::Append;
        else mode |= QIODevice::Truncate;
        if (!log.open(mode)) return;
        QString text = QLocale::system().toString(QDateTime::currentDateTime(), QLocale::ShortFormat) +
                       QStringLiteral(" : ") + QString(107, QLatin1Char('-')) + QStringLiteral("\r\n");
        text += traceStatementText(sqlLines, params) + QStringLiteral("\r\n\r\n");
        writeAnsi(log, text);
    } catch (...) {
    }
}

void writeScriptTrace(const QString& script) {
    try {
        if (!traceEnabled()) return;
        QFile f(platform::programFolder() + QStringLiteral("sqlquery2.txt"));
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) return;
        QString t = maskSecrets(script);
        t.replace(QRegularExpression(QStringLiteral("\r?\n")), QStringLiteral("\r\n"));
        writeAnsi(f, t);
    } catch (...) {
    }
}

} // namespace ztsql
