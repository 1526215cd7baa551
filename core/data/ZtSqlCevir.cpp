/*
 * Turns SQL written in Firebird style, with "#00n" markers, into the text for the connection's
 * driver. translate first runs the driver's own rules, a table of replacements plus rewrites for
 * generator and voucher calls, and then lets applyMarkers resolve the markers. Each rule works on
 * the output of the one before, so their order matters. Rules find their keywords through
 * indexOutsideLiterals, which keeps words inside quoted literals from being taken for SQL. The
 * process-wide switches decide whether translation, Unicode literals and sequences are used.
 */
#include "core/data/ZtSqlCevir.h"

#include <QList>
#include <algorithm>
#include <QRegularExpression>
#include <QStringList>
#include <vector>

namespace ztsql {

Switches& switches() {
    static Switches s;
    return s;
}

// The scan starts at 0 even when from is larger, because only the quotes before a position tell
// whether it lies in a literal; from merely holds back earlier matches. A doubled quote stays
// inside its literal, so 'it''s' is one literal, and an unclosed literal hides the rest of the
// text. Matching is case-sensitive.
qsizetype indexOutsideLiterals(const QString& t, const QString& what, qsizetype from) {
    if (what.isEmpty()) return -1;
    const qsizetype n = t.size();
    const QChar first = what[0];
    bool lit = false;
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = t[i];
        if (lit) {
            if (c == u'\'') {
                if (i + 1 < n && t[i + 1] == u'\'') ++i;
                else lit = false;
            }
            continue;
        }
        if (c == u'\'') lit = true;
        else if (i >= from && c == first && QStringView(t).sliced(i).startsWith(what)) return i;
    }
    return -1;
}

QString replaceOutsideLiterals(QString t, const QString& what, const QString& with) {
    qsizetype p = indexOutsideLiterals(t, what);
    while (p >= 0) {
        t.replace(p, what.size(), with);
        // The search goes on behind the inserted text, so a replacement that contains the searched
        // text is not replaced again.
        p = indexOutsideLiterals(t, what, p + with.size());
    }
    return t;
}

namespace {

// Index of the parenthesis that closes the one open at depth 1 from `from`
// (the first character after the opening one); -1 when none. Literals are
// skipped.
qsizetype closingParen(const QString& t, qsizetype from) {
    int depth = 1;
    bool inLit = false;
    for (qsizetype i = from; i < t.size(); ++i) {
        QChar c = t[i];
        // Plain toggling also copes with a doubled quote, which closes the literal and reopens it
        // at once. The start position must lie outside a literal.
        if (c == '\'') { inLit = !inLit; continue; }
        if (inLit) continue;
        if (c == '(') ++depth;
        else if (c == ')' && --depth == 0) return i;
    }
    return -1;
}

// The ib and mssql forms take the enclosed text at "%s"; a form without "%s" drops that text. The
// digits serve to build the "!00n" delimiters of a fragment definition.
struct Marker {
    const char* mark;
    const char* digits;
    const char* ib;
    const char* mssql;
};
// Kinds are resolved in table order, one completely before the next. On Firebird "#001T.D#001"
// becomes "CAST(CAST(T.D AS DATE) AS TIMESTAMP)".
const Marker kMarkers[] = {
    {"#001", "001", "CAST(CAST(%s AS DATE) AS TIMESTAMP)", "DATEADD(DAY,DATEDIFF(DAY,0,%s),0)"},
    {"#002", "002", "%s", "%s"},
    {"#003", "003", "", ""},
    {"#004", "004", "", "%"},
    {"#005", "005", "CAST(%s AS TIME)", "CAST(%s AS TIME)"},
};

QString dialectForm(const QString& driver, const Marker& m, const QString& inner) {
    QString f;
    if (driver == QLatin1String("IB")) f = QString::fromLatin1(m.ib);
    else if (driver == QLatin1String("MSSQL")) f = QString::fromLatin1(m.mssql);
    else return QString();
    return f.replace(QLatin1String("%s"), inner);
}

// A pair "#00n#NAME#00n" at [a, a+len) takes a copy of the fragment defined
// as "!00n!NAME<fragment>!00n" in the statement; both delimiters go. Without
// a definition the pair becomes the name.
void fragmentReference(QString& t, const Marker& m, qsizetype a, qsizetype len, const QString& name) {
    const QString open = QLatin1Char('!') + QLatin1String(m.digits) + QLatin1Char('!') + name;
    const QString close = QLatin1Char('!') + QLatin1String(m.digits);
    qsizetype o = indexOutsideLiterals(t, open);
    qsizetype c = o < 0 ? -1 : indexOutsideLiterals(t, close, o + open.size());
    // A definition that touches the pair itself would make the edits below cut into one another,
    // so it counts as no definition.
    const bool overlaps = o >= 0 && c >= 0 && !(c + close.size() <= a || o >= a + len);
    if (o < 0 || c < 0 || overlaps) {
        t.replace(a, len, name);
        return;
    }
    const QString fragment = t.mid(o + open.size(), c - o - open.size());
    struct Edit { qsizetype pos, len; QString with; };
    QList<Edit> edits{{a, len, fragment}, {c, close.size(), QString()}, {o, open.size(), QString()}};
    // Edits run from the back to the front, so that each one leaves the positions of those still
    // to come valid. The fragment was copied beforehand for the same reason.
    std::sort(edits.begin(), edits.end(), [](const Edit& x, const Edit& y) { return x.pos > y.pos; });
    for (const Edit& e : edits) t.replace(e.pos, e.len, e.with);
}

QString replaceFirst(QString t, const QString& from, const QString& to) {
    qsizetype p = indexOutsideLiterals(t, from);
    if (p >= 0) t.replace(p, from.size(), to);
    return t;
}

// ---- SQL Server rules ----

QString insertGeneratorRule(const QString& text, const std::function<int()>& engineMajor) {
    int major = engineMajor ? engineMajor() : 0;
    // NEXT VALUE FOR needs SQL Server 2012, engine major 11, or later. Without a callback the
    // major is 0 and the procedure form is used.
    const bool sequences = major > 10 && switches().siblingVersion;
    QStringList lines = text.split(QRegularExpression(QStringLiteral("\r?\n")));
    // A text that starts with DECLARE gets no second declaration, so it has to declare the
    // variables used below itself.
    if (!text.startsWith(QLatin1String("DECLARE")))
        lines.prepend(QStringLiteral("DECLARE @GEN_VALUE2 BIGINT,@GEN_VALUE3 BIGINT"));
    // Bottom up, because each call found inserts a line above its INSERT and would shift lines not
    // yet visited. Only lines that begin with INSERT INTO are changed.
    for (qsizetype li = lines.size() - 1; li >= 0; --li) {
        if (!lines[li].trimmed().startsWith(QLatin1String("INSERT INTO"))) continue;
        qsizetype insertAt = li;
        qsizetype from = 0;
        for (;;) {
            // Taken anew in each round: the insert at the end of the round can invalidate the
            // reference and moves the statement down by one.
            QString& line = lines[insertAt];
            qsizetype p = indexOutsideLiterals(line, QStringLiteral("GEN_ID("), from);
            if (p < 0) break;
            qsizetype close = line.indexOf(QLatin1Char(')'), p);
            if (close < 0) break;
            const QString args = line.mid(p + 7, close - p - 7);
            qsizetype comma = args.indexOf(QLatin1Char(','));
            const QString name = (comma < 0 ? args : args.left(comma)).trimmed();
            const QString step = comma < 0 ? QStringLiteral("1") : args.mid(comma + 1);
            QString call = line.mid(p, close - p + 1);
            QString pre;
            if (sequences) {
                // The blanks are as long as the "!" or "#3" prefix, so moving the start back by
                // their length overwrites the prefix too. The step is not used here, since a
                // sequence advances by its own increment.
                if (p >= 1 && line[p - 1] == '!') pre = QStringLiteral(" ");
                else if (p >= 2 && line.mid(p - 2, 2) == QLatin1String("#3")) pre = QStringLiteral("  ");
                qsizetype start = p - pre.size();
                line.replace(start, close - start + 1, pre + QStringLiteral("NEXT VALUE FOR ") + name);
                lines.insert(insertAt,
                             QStringLiteral("EXECUTE SP_GEN_ID @GEN_NAME=%1, @INCREMENT=0, @GEN_VALUE = @GEN_VALUE2 OUTPUT")
                                 .arg(name));
            } else {
                // "GEN_ID(G,1)" becomes @GEN_VALUE2, with "EXECUTE SP_GEN_ID
                // @GEN_NAME=G,@INCREMENT=1,@GEN_VALUE=@GEN_VALUE2 OUTPUT" on the line above. A
                // "#3" prefix selects @GEN_VALUE3, so one INSERT can draw from two generators.
                int n = 2;
                bool bang = p >= 1 && line[p - 1] == '!';
                if (p >= 2 && line[p - 2] == '#' && line[p - 1].isDigit()) n = line[p - 1].digitValue();
                QString whole = call;
                if (bang) whole = QLatin1Char('!') + call;
                else if (n >= 3) whole = QLatin1Char('#') + QString::number(n) + call;
                QString var = QStringLiteral("@GEN_VALUE") + QString::number(n);
                // One variable serves the whole INSERT, so the "!" form adds the row number to
                // give the rows of an INSERT from a SELECT different values: with 100 in the
                // variable they get 101, 102 and so on.
                if (bang)
                    var = QStringLiteral("ROW_NUMBER() OVER (ORDER BY (SELECT TOP 1 DATABASE_ID FROM SYS.DATABASES)) + ") + var;
                // Replaces every identical call on the line, so equal calls share one variable and
                // one EXECUTE.
                line.replace(whole, var);
                lines.insert(insertAt, QStringLiteral("EXECUTE SP_GEN_ID @GEN_NAME=%1,@INCREMENT=%2,@GEN_VALUE=@GEN_VALUE%3 OUTPUT")
                                           .arg(name, step, QString::number(n)));
            }
            ++insertAt; // the INSERT line moved down by one
            from = 0;
        }
    }
    return lines.join(QLatin1Char('\n'));
}

QString extractRule(QString t) {
    qsizetype from = 0;
    for (;;) {
        qsizetype p = indexOutsideLiterals(t, QStringLiteral("EXTRACT("), from);
        if (p < 0) break;
        qsizetype f = t.indexOf(QLatin1String("FROM"), p + 8, Qt::CaseInsensitive);
        qsizetype close = f < 0 ? -1 : t.indexOf(QLatin1Char(')'), f);
        if (close < 0) break;
        // "EXTRACT(MONTH FROM T.D)" becomes "MONTH(T.D)". T-SQL has no HOUR, WEEKDAY or MINUTE
        // function, so those parts go through DATEPART.
        const QString part = t.mid(p + 8, f - p - 8).trimmed().toUpper();
        const QString expr = t.mid(f + 4, close - f - 4).trimmed();
        QString r;
        if (part == QLatin1String("DAY")) r = QStringLiteral("DAY(%1)").arg(expr);
        else if (part == QLatin1String("MONTH")) r = QStringLiteral("MONTH(%1)").arg(expr);
        else if (part == QLatin1String("YEAR")) r = QStringLiteral("YEAR(%1)").arg(expr);
        else if (part == QLatin1String("HOUR")) r = QStringLiteral("DATEPART(HOUR, %1)").arg(expr);
        else if (part == QLatin1String("WEEKDAY")) r = QStringLiteral("DATEPART(WEEKDAY, %1)").arg(expr);
        else if (part == QLatin1String("MINUTE")) r = QStringLiteral("DATEPART(MINUTE, %1)").arg(expr);
        t.replace(p, close - p + 1, r);
        from = p + r.size();
    }
    return t;
}

QString substringRule(QString t) {
    qsizetype from = 0;
    for (;;) {
        qsizetype p = indexOutsideLiterals(t, QStringLiteral("SUBSTRING("), from);
        if (p < 0) break;
        qsizetype close = closingParen(t, p + 10);
        // Going on just inside the parenthesis lets a nested SUBSTRING be found next, and it steps
        // past a call that has no end instead of finding it again.
        from = p + 10;
        if (close < 0) continue;
        qsizetype fromPos = -1;
        // Searched backwards and stopped at any parenthesis, so the FROM of an inner call or
        // sub-select is not taken for this one.
        for (qsizetype i = close - 1; i >= p + 10; --i) {
            if (t[i] == '(' || t[i] == ')') break;
            if (t.mid(i, 4) == QLatin1String("FROM")) { fromPos = i; break; }
        }
        if (fromPos < 0) continue;
        QString seg = t.mid(fromPos, close - fromPos);
        // "SUBSTRING(AD FROM 1 FOR 3)" ends as "SUBSTRING(AD ,1 ,3)". A call already written with
        // commas has no FROM and was skipped above.
        seg = replaceFirst(seg, QStringLiteral("FROM "), QStringLiteral(","));
        seg = replaceFirst(seg, QStringLiteral("FOR "), QStringLiteral(","));
        t.replace(fromPos, close - fromPos, seg);
    }
    return t;
}

QString nPrefixRule(const QString& t) {
    QString r;
    r.reserve(t.size() + 16);
    bool inLit = false;
    for (qsizetype i = 0; i < t.size(); ++i) {
        QChar c = t[i];
        // The length test keeps the look at the next character in range; a quote that ends the
        // text is copied as it is.
        if (c == '\'' && i < t.size() - 1) {
            if (!inLit) {
                // A literal that already has its N does not get a second one.
                if (i == 0 || t[i - 1] != 'N') r += QLatin1Char('N');
                inLit = true;
            } else if (t[i + 1] == '\'') {
                // Both quotes of a doubled pair are copied together, so the second is not taken
                // for the end of the literal: 'it''s' becomes N'it''s'.
                r += c;
                r += t[++i];
                continue;
            } else {
                inLit = false;
            }
        }
        r += c;
    }
    return r;
}

// The SQL Server form of a voucher number call: one variable filled by the
// procedure before the statement. The call written for Firebird carries one
// extra ")" (its sub-select); that one goes with it.
QString voucherRule(const QString& text) {
    if (!text.contains(QLatin1String("GM_FISNOURET"))) return text;
    QStringList lines = text.split(QRegularExpression(QStringLiteral("\r?\n")));
    // SQL Server rejects a variable declared twice in one batch, so a text that was already
    // converted or declares it itself is left alone.
    if (!text.contains(QLatin1String("DECLARE @GM_FISNO"))) {
        lines.prepend(QString());
        lines.prepend(QStringLiteral("DECLARE @GM_FISNO BIGINT;"));
    }
    // Bottom up again, so the inserted EXECUTE lines do not shift the lines still to be visited.
    for (qsizetype li = lines.size() - 1; li >= 0; --li) {
        QString& line = lines[li];
        qsizetype p = indexOutsideLiterals(line, QStringLiteral("GM_FISNOURET("));
        if (p < 0) continue;
        qsizetype close = closingParen(line, p + 13);
        if (close < 0) continue;
        const QString arg = line.mid(p + 13, close - p - 13);
        qsizetype end = close + 1;
        qsizetype k = end;
        while (k < line.size() && line[k] == ' ') ++k;
        // "VALUES (GM_FISNOURET(3)))" becomes "VALUES (@GM_FISNO)", with "EXECUTE FISNO_URET
        // @FISTIPI=3,@FIS_NO=@GM_FISNO OUTPUT" above it.
        if (k < line.size() && line[k] == ')') end = k + 1;
        line.replace(p, end - p, QStringLiteral("@GM_FISNO"));
        lines.insert(li, QStringLiteral("EXECUTE FISNO_URET @FISTIPI=%1,@FIS_NO=@GM_FISNO OUTPUT").arg(arg));
    }
    return lines.join(QLatin1Char('\n'));
}

QString mssqlRules(QString t, const std::function<int()>& engineMajor) {
    // Applied from first to last. T-SQL calls scalar user functions only with their schema, hence
    // "dbo."; the open parenthesis in each function name keeps "ANALIZGUNBUL(" from matching
    // inside "ANALIZGUNBULSIRA(".
    static const char* const kFirst[][2] = {
        {" FROM RDB$DATABASE", ""}, {"SAYIYUVARLA(", "dbo.SAYIYUVARLA1("},
        {"TELEFONDUZENLE(", "dbo.TELEFONDUZENLE1("}, {" FIRST", " TOP"}, {"LEFT JOIN1", "OUTER APPLY"},
        {"||", "+"}, {"STARTING WITH", "LIKE"}, {"ANALIZGUNBUL(", "dbo.ANALIZGUNBUL1("},
        {"ANALIZGUNBULSIRA(", "dbo.ANALIZGUNBULSIRA1("}, {"MAXMINVAL(", "dbo.MAXMINVAL1("},
        {"ENDECRYPT(", "dbo.ENDECRYPT1("}, {"NUMARAURET(", "dbo.NUMARAURET1("}};
    for (const auto& r : kFirst) t = replaceOutsideLiterals(t, QString::fromLatin1(r[0]), QString::fromLatin1(r[1]));
    t = replaceFirst(t, QStringLiteral("WITH RECURSIVE "), QStringLiteral("WITH "));
    t = replaceOutsideLiterals(t, QStringLiteral("POSITION("), QStringLiteral("CHARINDEX("));
    if (t.contains(QLatin1String("INSERT INTO"))) t = insertGeneratorRule(t, engineMajor);
    if (t.contains(QLatin1String("EXTRACT("))) t = extractRule(t);
    t = substringRule(t);
    // "##" makes the table a global temporary one on SQL Server.
    static const char* const kThen[][2] = {{"PTMP_", "##"}, {"EXECUTE PROCEDURE", "EXEC"}, {"STRLEN(", "LEN("},
                                          {"CHAR_LENGTH(", "LEN("}, {"AS TIMESTAMP)", "AS DATETIME)"}};
    for (const auto& r : kThen) t = replaceOutsideLiterals(t, QString::fromLatin1(r[0]), QString::fromLatin1(r[1]));
    if (switches().unicode) {
        t = nPrefixRule(t);
        t = replaceOutsideLiterals(t, QStringLiteral(" VARCHAR("), QStringLiteral(" NVARCHAR("));
    }
    return voucherRule(t);
}

} // namespace

QString rewriteGeneratorCalls(const QString& text) {
    static const QString kGen = QStringLiteral("GEN_ID(");
    QString t = text;
    qsizetype p = indexOutsideLiterals(t, kGen);
    while (p >= 0) {
        // A call that already reads SP_GEN_ID( ends the loop, so a text rewritten before is not
        // wrapped a second time.
        if (p >= 3 && t.mid(p - 3, 3) == QLatin1String("SP_")) break;
        static const QString kSel = QStringLiteral("(SELECT GEN_VALUE FROM SP_");
        qsizetype close = closingParen(t, p + kGen.size());
        if (close < 0) break; // no end of the call: leave the rest alone
        qsizetype comma = t.indexOf(QLatin1Char(','), p + kGen.size());
        // The quotes go around the generator name alone: up to the first comma, or up to the
        // closing parenthesis if the call has no step.
        qsizetype endArg = (comma >= 0 && comma < close) ? comma : close;
        t.insert(p, kSel);
        const qsizetype shift = kSel.size();
        qsizetype arg = p + shift + kGen.size();
        close += shift;
        endArg += shift;
        t.insert(arg, QLatin1Char('\''));
        ++endArg;
        t.insert(endArg, QLatin1Char('\''));
        // The two quotes moved the end by two. For "GEN_ID(G,1)" at 0 the end goes from 10 to 36
        // and then 38, the added parenthesis lands at 39, and the result is "(SELECT GEN_VALUE
        // FROM SP_GEN_ID('G',1))".
        close += 2;
        t.insert(close + 1, QLatin1Char(')'));
        // Must start behind the rewritten call, since that contains SP_GEN_ID( itself and would
        // end the loop too early.
        p = indexOutsideLiterals(t, kGen, close + 2);
    }
    return t;
}

QString removeAll003(const QString& text) {
    return replaceOutsideLiterals(text, QStringLiteral("#003"), QString());
}

QString applyMarkers(const QString& driver, const QString& text) {
    QString t = text;
    for (const Marker& m : kMarkers) {
        const QString mark = QString::fromLatin1(m.mark);
        for (;;) {
            qsizetype a = indexOutsideLiterals(t, mark);
            if (a < 0) break;
            qsizetype b = indexOutsideLiterals(t, mark, a + mark.size());
            if (b < 0) { // unpaired: the form of an empty text takes its place
                t.replace(a, mark.size(), dialectForm(driver, m, QString()));
                continue;
            }
            // The percent sign of "#004" on SQL Server joins the literal the
            // pair follows ('ab'#004 #004 gives 'ab%').
            if (driver == QLatin1String("MSSQL") && QLatin1String(m.digits) == QLatin1String("004") && a > 0 &&
                t[a - 1] == u'\'') { // a quote just before a marker outside literals closes one
                // Starts at the closing quote and runs to the end of the second marker, so the
                // text between the markers is dropped. In the example above the markers stand at 4
                // and 9, and the ten characters from 3 on are replaced.
                t.replace(a - 1, b + mark.size() - a + 1, QStringLiteral("%'"));
                continue;
            }
            const QString inner = t.mid(a + mark.size(), b - a - mark.size());
            // A "#" right after the opening marker makes the pair a reference by name instead of
            // text to wrap.
            if (inner.startsWith(QLatin1Char('#'))) {
                fragmentReference(t, m, a, b + mark.size() - a, inner.mid(1));
            } else {
                t.replace(a, b + mark.size() - a, dialectForm(driver, m, inner));
            }
        }
    }
    return t;
}

QString translate(const QString& driver, const QString& text, const std::function<int()>& engineMajor) {
    // With the translator off even the markers stay in the text.
    if (!switches().translator) return text;
    QString t = text;
    if (driver != QLatin1String("MSSQL")) {
        // The "!" and "#3" prefixes mean something only to SQL Server and must go before the
        // generator rewrite, or they would be left in front of the sub-select. The voucher form
        // opens one parenthesis more than it replaces; the statement has to bring the closing one.
        static const char* const kRules[][2] = {{"LEFT JOIN1", "LEFT JOIN"}, {"!GEN_ID(", "GEN_ID("},
                                                {"#3GEN_ID(", "GEN_ID("},
                                                {"GM_FISNOURET(", "(SELECT FIS_NO FROM FISNO_URET("}};
        for (const auto& r : kRules) t = replaceOutsideLiterals(t, QString::fromLatin1(r[0]), QString::fromLatin1(r[1]));
        t = rewriteGeneratorCalls(t);
    } else {
        t = mssqlRules(t, engineMajor);
    }
    // Markers come last for both branches, so the text they enclose has already been through the
    // driver's rules.
    return applyMarkers(driver, t);
}

} // namespace ztsql
