#pragma once
// Filter conditions: the shared builders that turn typed values into SQL
// fragments beginning with " AND ", the substitution and bracket lists, and
// the structured criteria of IZtFilterService.
#include "ui/controls/ZtFieldType.h"

#include <QString>
#include <QStringList>
#include <memory>

enum TFilterType {
    ftEsit, ftKucuk, ftBuyuk, ftEsitDegil, ftKucukEsit, ftBuyukEsit,
    ftLike1, ftNotLike1, ftLike2, ftNotLike2, ftIsNull, ftIsNotNull, ftEmpty, ftSQLCode
};
enum TDateFilterType {
    dftEsit, dftKucuk, dftBuyuk, dftEsitDegil, dftKucukEsit, dftBuyukEsit, dftIsNull, dftIsNotNull, dftEmpty
};
enum TZTFSQLUpperType { sutYok, sutVT, sutSART, sutVTSART };
enum TZtFiltreLangEditSQLOperator { soprIN, soprLIKE, soprEqual };
enum TZtFiltreLangEditSQLCompare { lngEdCmpOR, lngEdCmpAND };
enum TZtFilterServiceCompOperator {
    afcoEqual, afcoGreater, afcoLess, afcoGreaterAndEqual, afcoLessAndEqual, afcoNotEqual,
    afcoLike1, afcoNotLike1, afcoLike2, afcoNotLike2, afcoIsNull, afcoIsNotNull, afcoEmpty, afcoSQLCode
};

// A condition in structured form; FieldName is empty for custom SQL.
struct TZtFilterServiceCriteria {
    QString FieldName;
    TZtFilterServiceCompOperator CompOperator = afcoEqual;
    QStringList Values;
};
using TZtFilterCriteriaPtr = std::unique_ptr<TZtFilterServiceCriteria>;

// Implemented by every visible filter control: the condition as criteria.
class IZtFilterService {
public:
    static constexpr const char* IID = "{3841D802-C5BD-4B4E-8B74-DAA0D20D11DE}";
    virtual ~IZtFilterService() = default;
    // Null when the group differs or there is no condition.
    virtual TZtFilterCriteriaPtr GetFilterCodeEx(const QString& FieldName, const QString& FilterGroup) = 0;
};

namespace ztfiltre {

// Process-wide lists, empty at start-up. Substitution: each entry is replaced
// by "_" in typed values. Brackets: each line holds texts separated by ",".
QStringList& SubstitutionList();
QStringList& BracketList();
// "SQLWildCard.Ini" and "SQLWildCard2.Ini" in Folder, one entry per line.
// Save throws std::runtime_error when a file cannot be written.
void SaveWildCardLists(const QString& Folder);
void LoadWildCardLists(const QString& Folder);

// The parameters a text comparison is built from.
struct FilterCondition {
    QString FieldName;
    QString Collate;
    TZtFFieldType FieldType = FtString;
    TFilterType FilterType = ftEsit;
    TZTFSQLUpperType UpperType = sutVTSART;
    int DatabaseType = 0; // 0 Firebird, 1 SQL Server
};

QString FilterJoiner(TFilterType Type);
QString ApplyFilterTemplate(const FilterCondition& Cond, const QString& Piece);
QString FormatFilterComparison(const FilterCondition& Cond, const QString& Piece);
QString BuildFilterCode(const FilterCondition& Cond, const QString& Value, const QString& Separator);
TZtFilterCriteriaPtr BuildFilterCriteria(const QString& FieldName, const QString& Values,
                                         const QString& Separator, TFilterType Type);
// A ftSQLCode criterion of Code with its first four characters (" AND") removed; null when blank.
TZtFilterCriteriaPtr SQLCodeCriteria(const QString& Code, bool StripAnd = true);
bool IsNumericText(const QString& Text);

// The typed pieces a value text stands for: cut at each Separator (an empty
// one, the separator "none", cuts nothing), trimmed, blank ones dropped.
QStringList FilterPieces(const QString& Value, const QString& Separator);
// The longest string literal the engine takes (characters).
constexpr int kMaxFilterLiteral = 16383;
// Refuses, before any statement runs, a typed text the engine would refuse:
// a NUL, a literal longer than kMaxFilterLiteral (with the wildcards of a
// LIKE filter; a template counts as one that adds two), a character the database's
// character set (WIN1254) cannot hold, and in a LIKE filter of an integer
// column any piece that is not a whole number. Throws std::invalid_argument
// with a message that begins with the control's name.
void CheckFilterText(const QString& ControlName, const QString& Text, const FilterCondition& Cond,
                     const QString& Separator);

// The message of CheckFilterText for a text searched as contained in a
// column (a query parameter), or empty when the engine takes it.
QString SearchTextProblem(const QString& ControlName, const QString& Text);
// Text for a LIKE pattern with ESCAPE '\': its "%", "_" and "\" stand for
// themselves, as in a contains search.
QString LikeLiteral(QString Text);

// What a multi-column search edit holds: the typed text, the checked columns
// joined by FieldSeparator, and per-column templates ("column=template", the
// template beginning with " AND " and holding "%V" for the column's condition).
struct CokluAlanArama {
    QString Text;
    QString Fields;
    QString FieldSeparator = QStringLiteral(",");
    QString ZT_FilterGroup;
    TFilterType FilterType = ftLike2;
    QString LineSeparator = QStringLiteral("\r\n");
    bool MultiLine = false;
    QStringList Templates;
    QString Name = QStringLiteral("Çok alanlı arama kutusu");  // names the box in a refusal
};
// The search condition: one line matches when some checked column matches
// it; with MultiLine every line of the text must match. Empty when the group
// differs, the text or the columns are blank, or nothing can be compared.
// A text the engine would refuse throws as CheckFilterText does.
QString CokluAlanFiltreKodu(const CokluAlanArama& Edit, const QString& Group);
// Text as an SQL string literal: between apostrophes, inner ones doubled.
QString QuotedStr(const QString& Text);
// The comparison operator of a date-filter type ("=" ... ">="); empty for the null types.
QString DateOperator(TDateFilterType Type);
// Replaces every occurrence of Marker (any case) in Text by Value.
QString ReplaceMarker(QString Text, const QString& Marker, const QString& Value);

} // namespace ztfiltre
