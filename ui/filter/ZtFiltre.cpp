/*
 * Turns the filter values a user types into SQL conditions that start with " AND ", ready to be
 * added to a query's WHERE part, or into criteria objects for the filter service. BuildFilterCode
 * splits a value into pieces, has each formatted as a comparison and joins the results;
 * CokluAlanFiltreKodu builds on it to search several columns. The two wildcard lists are shared by
 * the whole program and change how text values are written into the templates. BuildFilterCode
 * does not check its input: CheckFilterText does that and has to be called first, as
 * CokluAlanFiltreKodu does itself.
 */
#include "ui/filter/ZtFiltre.h"

#include "platform/db/Statement.h"

#include <QDir>
#include <QFile>
#include <QHash>
#include <QRegularExpression>
#include <QStringEncoder>
#include <QTextStream>
#include <algorithm>
#include <functional>
#include <stdexcept>
#include <vector>

namespace ztfiltre {

// Callers get the list itself, not a copy, so a change to it takes effect with the next filter
// built.
QStringList& SubstitutionList() {
    static QStringList l;
    return l;
}

// Each line holds alternatives parted by commas; wildcardRules makes every one of them a rule that
// yields the whole line in brackets.
QStringList& BracketList() {
    static QStringList l;
    return l;
}

namespace {

void saveLines(const QStringList& lines, const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        throw std::runtime_error(("cannot write " + path + ": " + f.errorString()).toStdString());
    QByteArray data;
    for (const QString& l : lines) data += l.toUtf8() + "\r\n";
    if (f.write(data) != data.size())
        throw std::runtime_error(("cannot write " + path + ": " + f.errorString()).toStdString());
}

QStringList loadLines(const QString& path) {
    QFile f(path);
    // A file that cannot be opened counts as an empty list, not as an error.
    if (!f.open(QIODevice::ReadOnly)) return {};
    QStringList out;
    for (QByteArray l : f.readAll().split('\n')) {
        if (l.endsWith('\r')) l.chop(1);
        out << QString::fromUtf8(l);
    }
    // The line end after the last entry leaves one empty string behind: "a\r\nb\r\n" splits into
    // a, b and an empty one. Just that one is dropped; blank lines further up are kept.
    if (!out.isEmpty() && out.last().isEmpty()) out.removeLast();
    return out;
}

// Templates by filter type; [|v1|] column, [|v2|] value, [|v3|] nothing,
// [|v4|] the upper-type blank. "#004 #004" after a literal is the query's
// dialect marker (a percent sign at the literal's end on SQL Server); it
// stands outside the literal, where the typed value cannot reach it.
const char* templateOf(TFilterType t) {
    switch (t) {
    case ftEsit: return "[|v1|]=[|v3|]'[|v2|]'[|v4|]";
    case ftKucuk: return "[|v1|]<[|v3|]'[|v2|]'[|v4|]";
    case ftBuyuk: return "[|v1|]>[|v3|]'[|v2|]'[|v4|]";
    case ftEsitDegil: return "[|v1|]<>[|v3|]'[|v2|]'[|v4|]";
    case ftKucukEsit: return "[|v1|]<=[|v3|]'[|v2|]'[|v4|]";
    case ftBuyukEsit: return "[|v1|]>=[|v3|]'[|v2|]'[|v4|]";
    case ftLike1: return "[|v1|] LIKE [|v3|]'[|v2|]%'#004 #004[|v4|]";
    // NOT STARTING WITH gives no true result for NULL, so the IS NULL part is needed to keep rows
    // without a value. The same holds for NOT LIKE below.
    case ftNotLike1: return "([|v1|] NOT STARTING WITH [|v3|]'[|v2|]'#004 #004[|v4|] OR [|v1|] IS NULL)";
    case ftLike2: return "[|v1|] LIKE [|v3|]'%[|v2|]%'[|v4|]";
    case ftNotLike2: return "([|v1|] NOT LIKE [|v3|]'%[|v2|]%'[|v4|] OR [|v1|] IS NULL)";
    case ftIsNull: return "[|v1|] IS NULL";
    case ftIsNotNull: return "[|v1|] IS NOT NULL";
    // COALESCE makes NULL and the empty string match alike.
    case ftEmpty: return "COALESCE([|v1|],'') = ''";
    // Raw SQL has no template; it falls through to the empty string.
    case ftSQLCode: break;
    }
    return "";
}

bool isLikeType(TFilterType t) { return t == ftLike1 || t == ftNotLike1 || t == ftLike2 || t == ftNotLike2; }

// The wildcard lists turned into one pass over a value: at each place the
// longest entry found there is replaced (of equal entries, the earlier one's
// replacement). Built again when a list changes: a changed list no longer
// shares its data with the copy kept here.
struct Rules {
    QHash<QChar, std::vector<qsizetype>> lengths; // by first character: the entries' lengths, longest first
    QHash<QString, QString> with;                 // entry -> what replaces it
};

struct WildcardRules {
    QStringList substitutions, brackets;
    Rules substitute, bracket;
};

void addRule(Rules& r, const QString& text, const QString& with) {
    // An empty entry has no first character to file it under and could never move the scan
    // forward. For a repeated entry the first replacement stays.
    if (text.isEmpty() || r.with.contains(text)) return;
    r.with.insert(text, with);
    std::vector<qsizetype>& l = r.lengths[text[0]];
    if (std::find(l.begin(), l.end(), text.size()) == l.end()) l.push_back(text.size());
}

void sortRules(Rules& r) {
    for (auto& l : r.lengths) std::sort(l.begin(), l.end(), std::greater<>());
}

const WildcardRules& wildcardRules() {
    static WildcardRules w;
    static bool built = false;
    const QStringList& s = SubstitutionList();
    const QStringList& b = BracketList();
    // Comparing data pointer and size finds a change without comparing texts. It works because w
    // holds copies: a list that shares its data must move to a new block before it is written to.
    if (built && s.constData() == w.substitutions.constData() && s.size() == w.substitutions.size() &&
        b.constData() == w.brackets.constData() && b.size() == w.brackets.size())
        return w;
    w = WildcardRules{s, b, {}, {}};
    // "_" is the LIKE wildcard for exactly one character, so an entry of several characters also
    // shrinks to one.
    for (const QString& e : s) addRule(w.substitute, e, QStringLiteral("_"));
    // The line "c,ç" makes two rules, and both c and ç turn into "[c,ç]".
    for (const QString& line : b)
        for (const QString& e : line.split(QLatin1Char(','))) addRule(w.bracket, e, QLatin1Char('[') + line + QLatin1Char(']'));
    sortRules(w.substitute);
    sortRules(w.bracket);
    built = true;
    return w;
}

// Replaced text goes to the output and is not scanned again, so the "c" inside an inserted "[c,ç]"
// is left alone. With the entries "ab" and "a", the value "aba" takes "ab" first, then "a" for the
// rest.
QString applyRules(const Rules& r, const QString& v) {
    if (r.with.isEmpty()) return v;
    QString out;
    out.reserve(v.size());
    for (qsizetype i = 0; i < v.size();) {
        const auto it = r.lengths.constFind(v[i]);
        qsizetype taken = 0;
        if (it != r.lengths.cend())
            for (const qsizetype n : *it) {
                // Near the end mid would return fewer than n characters, which could match a
                // shorter entry while n characters are counted as taken.
                if (i + n > v.size()) continue;
                const auto hit = r.with.constFind(v.mid(i, n));
                if (hit == r.with.cend()) continue;
                out += *hit;
                taken = n;
                break;
            }
        if (taken) i += taken;
        else out += v[i++];
    }
    return out;
}

// Optional minus sign, digits, at most one decimal point.
bool readsAsNumber(const QString& s) {
    // Takes "12", "-3.5", "5." and ".5"; refuses "+3", "1,5" and "1e5".
    static const QRegularExpression re(QStringLiteral("^-?(\\d+\\.?\\d*|\\.\\d+)$"));
    return re.match(s).hasMatch();
}

} // namespace

void SaveWildCardLists(const QString& Folder) {
    QDir().mkpath(Folder);
    saveLines(SubstitutionList(), QDir(Folder).filePath(QStringLiteral("SQLWildCard.Ini")));
    saveLines(BracketList(), QDir(Folder).filePath(QStringLiteral("SQLWildCard2.Ini")));
}

// Both lists are replaced, not added to, so a missing file empties its list. The rules need no
// reset, since wildcardRules notices the new data.
void LoadWildCardLists(const QString& Folder) {
    SubstitutionList() = loadLines(QDir(Folder).filePath(QStringLiteral("SQLWildCard.Ini")));
    BracketList() = loadLines(QDir(Folder).filePath(QStringLiteral("SQLWildCard2.Ini")));
}

QString QuotedStr(const QString& Text) { return db::quoteLiteral(Text); }

QString ReplaceMarker(QString Text, const QString& Marker, const QString& Value) {
    qsizetype p = 0;
    while ((p = Text.indexOf(Marker, p, Qt::CaseInsensitive)) >= 0) {
        Text.replace(p, Marker.size(), Value);
        // Continues after the inserted value, so a value that contains the marker is not replaced
        // again and the loop ends.
        p += Value.size();
    }
    return Text;
}

// Negated types need AND: for the pieces 1 and 2, "x<>1 OR x<>2" would be true for every x that is
// not NULL.
QString FilterJoiner(TFilterType Type) {
    return (Type == ftEsitDegil || Type == ftNotLike1 || Type == ftNotLike2) ? QStringLiteral(" AND ")
                                                                             : QStringLiteral(" OR ");
}

QString ApplyFilterTemplate(const FilterCondition& Cond, const QString& Piece) {
    const WildcardRules& w = wildcardRules();
    QString v = applyRules(w.substitute, Piece);
    if (Cond.DatabaseType == 1 && isLikeType(Cond.FilterType)) v = applyRules(w.bracket, v);
    // Quotes are doubled after both rule passes, so a quote brought in by a replacement is doubled
    // as well. With no rules, field AD, type ftEsit and the value 5'6 give AD='5''6'.
    v.replace(QLatin1Char('\''), QStringLiteral("''"));
    QString t = QString::fromLatin1(templateOf(Cond.FilterType));
    t.replace(QStringLiteral("[|v1|]"), Cond.FieldName);
    t.replace(QStringLiteral("[|v3|]"), QString());
    t.replace(QStringLiteral("[|v4|]"),
              (Cond.UpperType == sutSART || Cond.UpperType == sutVTSART) ? QStringLiteral(" ") : QString());
    t.replace(QStringLiteral("[|v2|]"), v); // last: the value may hold marker text
    return t;
}

QString FormatFilterComparison(const FilterCondition& Cond, const QString& Piece) {
    if (Cond.FieldType == ftInteger) {
        // Indexed by the filter type, so the order here must match the first six values of
        // TFilterType.
        static const char* ops[] = {"=", "<", ">", "<>", "<=", ">="};
        const TFilterType t = Cond.FilterType;
        if (t <= ftBuyukEsit) {
            // A number is written without quotes, so nothing else may pass. A piece that fails
            // gives an empty result, which BuildFilterCode leaves out.
            if (!readsAsNumber(Piece)) return {};
            return Cond.FieldName + QLatin1String(ops[t]) + Piece;
        }
        if (t == ftLike1) return Cond.FieldName + " LIKE " + QuotedStr(Piece + "%");
        if (t == ftNotLike1) return Cond.FieldName + " NOT LIKE " + QuotedStr(Piece + "%");
        if (t == ftLike2) return Cond.FieldName + " LIKE " + QuotedStr("%" + Piece + "%");
        if (t == ftNotLike2) return Cond.FieldName + " NOT LIKE " + QuotedStr("%" + Piece + "%");
        return {};
    }
    // Relies on the enum placing the LIKE types before the null, empty and SQL code types; the
    // latter take no piece and give an empty result here.
    if (Cond.FilterType <= ftNotLike2) return ApplyFilterTemplate(Cond, Piece);
    return {};
}

// Integer field KOD, type ftEsit, value "1;x;3" and separator ";" give " AND (KOD=1 OR KOD=3)":
// the x is not a number and drops out. A blank value, or one with no usable piece, gives an empty
// string and so no filter.
QString BuildFilterCode(const FilterCondition& Cond, const QString& Value, const QString& Separator) {
    if (Cond.FieldName.trimmed().isEmpty()) return {};
    // These types need no value, so they are handled before the pieces are looked at; a blank
    // value would otherwise end in no condition.
    if (Cond.FilterType == ftIsNull || Cond.FilterType == ftIsNotNull || Cond.FilterType == ftEmpty) {
        QString t = QString::fromLatin1(templateOf(Cond.FilterType));
        return " AND " + t.replace(QStringLiteral("[|v1|]"), Cond.FieldName);
    }
    const QStringList pieces = FilterPieces(Value, Separator);
    // A piece that gives no comparison is left out.
    QStringList parts;
    for (const QString& p : pieces) {
        const QString c = FormatFilterComparison(Cond, p);
        if (!c.isEmpty()) parts << c;
    }
    if (parts.isEmpty()) return {};
    // One piece needs no brackets. Several do, or an OR between them would split the conditions
    // already in the query.
    if (pieces.size() == 1) return " AND " + parts.first();
    return " AND (" + parts.join(FilterJoiner(Cond.FilterType)) + ")";
}

TZtFilterCriteriaPtr BuildFilterCriteria(const QString& FieldName, const QString& Values,
                                         const QString& Separator, TFilterType Type) {
    if (FieldName.trimmed().isEmpty() && Type != ftSQLCode) return nullptr;
    // With no separator the values are split at line ends, where FilterPieces would keep the text
    // whole. "\r\n" comes first in the pattern so that it counts as one break.
    const QStringList raw = Separator.isEmpty() ? Values.split(QRegularExpression(QStringLiteral("\r\n|\n|\r")))
                                                : Values.split(Separator);
    QStringList pieces;
    for (const QString& p : raw)
        if (!p.trimmed().isEmpty()) pieces << p;
    if (pieces.isEmpty() && Type != ftIsNull && Type != ftIsNotNull) return nullptr;
    // Indexed by TFilterType as well: a new filter type needs its entry at the same position here.
    static const TZtFilterServiceCompOperator map[] = {
        afcoEqual, afcoLess, afcoGreater, afcoNotEqual, afcoLessAndEqual, afcoGreaterAndEqual, afcoLike1,
        afcoNotLike1, afcoLike2, afcoNotLike2, afcoIsNull, afcoIsNotNull, afcoEmpty, afcoSQLCode};
    auto c = std::make_unique<TZtFilterServiceCriteria>();
    c->FieldName = FieldName;
    c->CompOperator = map[Type];
    if (Type != ftIsNull && Type != ftIsNotNull) c->Values = pieces;
    return c;
}

TZtFilterCriteriaPtr SQLCodeCriteria(const QString& Code, bool StripAnd) {
    // Cuts the first four characters without looking at them, so StripAnd is for code that starts
    // with " AND": " AND X=1" becomes " X=1".
    const QString c = StripAnd ? Code.mid(4) : Code;
    if (c.trimmed().isEmpty()) return nullptr;
    auto r = std::make_unique<TZtFilterServiceCriteria>();
    r->CompOperator = afcoSQLCode;
    r->Values << c;
    return r;
}

// Blank pieces are dropped and the others trimmed: "a; ;b" gives a and b. An empty separator keeps
// the whole value as one piece.
QStringList FilterPieces(const QString& Value, const QString& Separator) {
    QStringList pieces;
    const QStringList raw = Separator.isEmpty() ? QStringList{Value} : Value.split(Separator);
    for (const QString& p : raw)
        if (!p.trimmed().isEmpty()) pieces << p.trimmed();
    return pieces;
}

// Reports the first problem found by throwing std::invalid_argument with the control's name in
// front; returning normally means the text passed. The length limit applies to the whole text, not
// to each piece.
void CheckFilterText(const QString& ControlName, const QString& Text, const FilterCondition& Cond,
                     const QString& Separator) {
    auto refuse = [&](const QString& why) { throw std::invalid_argument((ControlName + ": " + why).toStdString()); };
    if (Text.contains(QChar(0))) refuse(QStringLiteral("Metinde aranamayan bir NUL karakteri var."));
    // The literal holds the wildcards a LIKE template adds as well.
    const int wildcards = (Cond.FilterType == ftLike2 || Cond.FilterType == ftNotLike2) ? 2
                          : Cond.FilterType == ftLike1                                  ? 1
                                                                                         : 0;
    if (Text.size() > kMaxFilterLiteral - wildcards)
        refuse(QStringLiteral("Metin çok uzun (%1 karakter); en çok %2 karakter aranabilir.")
                   .arg(Text.size())
                   .arg(kMaxFilterLiteral - wildcards));
    auto holds = [](const QString& t) {
        QStringEncoder enc("windows-1254");
        // The conversion runs when the result becomes a QByteArray, so hasError has to be asked
        // after this line. An encoder that Qt cannot provide lets the text pass.
        const QByteArray bytes = enc.encode(t);
        return !enc.isValid() || (!enc.hasError() && !bytes.isNull());
    };
    // The whole text is tested first; the walk by character serves just to name the one that
    // fails.
    if (!holds(Text))
        for (qsizetype i = 0; i < Text.size();) {
            // A surrogate pair is one character in two units; testing the halves separately would
            // report a broken character.
            const qsizetype n = Text[i].isHighSurrogate() && i + 1 < Text.size() ? 2 : 1;
            const QString ch = Text.mid(i, n);
            if (!holds(ch)) refuse(QStringLiteral("\"%1\" karakteri veritabanının karakter setinde (WIN1254) yok.").arg(ch));
            i += n;
        }
    if (Cond.FieldType == ftInteger && isLikeType(Cond.FilterType)) {
        // A LIKE on an integer field takes whole numbers: "-12" passes and "1.5" is refused,
        // though the plain comparisons accept it.
        static const QRegularExpression whole(QStringLiteral("^-?\\d+$"));
        for (const QString& p : FilterPieces(Text, Separator))
            if (!whole.match(p).hasMatch()) refuse(QStringLiteral("Bu alanda yalnız tam sayı aranabilir: \"%1\".").arg(p));
    }
}

// Wraps CheckFilterText for callers that want a message instead of an exception; an empty result
// means no problem. ftLike2 is used because its two wildcards leave the least room for the text.
QString SearchTextProblem(const QString& ControlName, const QString& Text) {
    FilterCondition c;
    c.FilterType = ftLike2;
    try {
        CheckFilterText(ControlName, Text, c, QString());
    } catch (const std::invalid_argument& e) {
        return QString::fromUtf8(e.what());
    }
    return {};
}

QString LikeLiteral(QString Text) {
    // The backslash goes first, or those added for % and _ would be doubled: "5%" must become
    // "5\%", not "5\\%". The query has to use the backslash as its LIKE escape character, and
    // quotes are left for the caller to double.
    Text.replace(QLatin1Char('\\'), QStringLiteral("\\\\"));
    Text.replace(QLatin1Char('%'), QStringLiteral("\\%"));
    Text.replace(QLatin1Char('_'), QStringLiteral("\\_"));
    return Text;
}

bool IsNumericText(const QString& Text) {
    bool ok = false;
    Text.toDouble(&ok);
    return ok;
}

QString DateOperator(TDateFilterType Type) {
    // Indexed by the date filter type, so its first six values must keep this order; later ones
    // give an empty string.
    static const char* ops[] = {"=", "<", ">", "<>", "<=", ">="};
    return Type <= dftBuyukEsit ? QString::fromLatin1(ops[Type]) : QString();
}

namespace {

QString asciiUpper(QString t) {
    // Changes a to z alone. toUpper would also change letters such as ı, which becomes I.
    for (QChar& c : t)
        if (c >= u'a' && c <= u'z') c = QChar(c.unicode() - 32);
    return t;
}

// The template a "column=template" list holds for Column (names compared
// without regard to case); null when there is none.
QString templateFor(const QStringList& Templates, const QString& Column) {
    for (const QString& line : Templates) {
        // A line without "=" or with nothing before it is passed over; of several lines for one
        // column the first counts.
        const int eq = line.indexOf(QLatin1Char('='));
        if (eq > 0 && line.left(eq).compare(Column, Qt::CaseInsensitive) == 0) return line.mid(eq + 1);
    }
    return QString();
}

// One value's condition per column, each without its leading " AND ", joined
// as alternatives; empty when no column gives one.
QString anyColumn(const CokluAlanArama& Edit, const QStringList& Columns, const QString& Value) {
    QStringList parts;
    for (const QString& col : Columns) {
        FilterCondition cond;
        cond.FieldName = col;
        cond.FilterType = Edit.FilterType;
        cond.UpperType = sutYok;  // no collation, text comparison, Firebird
        QString code = BuildFilterCode(cond, Value, Edit.LineSeparator);
        if (code.isEmpty()) continue;
        const QString tpl = templateFor(Edit.Templates, col);
        // The template is raised first, so "%v" is found as "%V" and the typed value keeps its
        // case. For column AD, "EXISTS (SELECT 1 FROM T WHERE 1=1%V)" receives " AND AD LIKE ..."
        // in place of the marker.
        if (!tpl.isNull()) code = asciiUpper(tpl).replace(QStringLiteral("%V"), code);
        static const QString kAnd = QStringLiteral(" AND ");
        // The leading " AND " must go, because the parts are joined with OR. Code wrapped in a
        // template may not start with it and is then just trimmed.
        parts << (code.startsWith(kAnd) ? code.mid(kAnd.size()) : code.trimmed());
    }
    return parts.join(QStringLiteral(" OR "));
}

} // namespace

// Gives nothing when the edit belongs to another group or when its text or column list is blank.
// Otherwise the text is checked first, so an unsuitable one throws before any SQL is built.
QString CokluAlanFiltreKodu(const CokluAlanArama& Edit, const QString& Group) {
    if (Edit.ZT_FilterGroup != Group || Edit.Text.trimmed().isEmpty() || Edit.Fields.trimmed().isEmpty()) return {};
    FilterCondition checked;
    checked.FilterType = Edit.FilterType;
    CheckFilterText(Edit.Name, Edit.Text, checked, QString());
    QStringList columns;
    for (const QString& c : Edit.Fields.split(Edit.FieldSeparator))
        if (!c.trimmed().isEmpty()) columns << c.trimmed();
    if (!Edit.MultiLine) {
        // The line separator still applies inside anyColumn: with ftLike2, a value of two pieces
        // matches when either is found in a column.
        const QString any = anyColumn(Edit, columns, Edit.Text);
        return any.isEmpty() ? QString() : " AND (" + any + ")";
    }
    QString result;
    const QStringList lines = Edit.LineSeparator.isEmpty() ? QStringList{Edit.Text} : Edit.Text.split(Edit.LineSeparator);
    for (const QString& line : lines) {
        if (line.trimmed().isEmpty()) continue;
        const QString any = anyColumn(Edit, columns, line);
        // Lines are joined by AND, columns by OR: lines x and y over columns A and B give " AND
        // (A… OR B…) AND (A… OR B…)", so with ftLike2 every line must be found in some column.
        if (!any.isEmpty()) result += " AND (" + any + ")";
    }
    return result;
}

} // namespace ztfiltre
