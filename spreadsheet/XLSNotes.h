/*
 * Declares the stores for data validations and cell comments, and the functions that turn
 * validations and hyperlinks into record bodies and back. A validation is a plain struct:
 * parseDvBody makes one from a DV body and a TCellValidations list then owns it, while buildDvBody
 * goes the other way. Comments are reached by cell through TCellComments, and the two comment
 * classes are friends so that each can use the other's private members. Hyperlinks have no list
 * here and travel as text, a type and a cell range.
 */
#pragma once
// Data validations, cell comments and the hyperlink object of a cell.
#include "spreadsheet/XLSBase.h"
#include "spreadsheet/XLSCoords.h"

#include <QByteArray>
#include <QString>
#include <memory>
#include <vector>

namespace xls {

// These values are not the type numbers of the DV record. cvtInExplicitList sits at 4, so
// cvtIsDate is 5 here while the record numbers a date as 4; converting needs a mapping, not a
// cast.
enum TCellValidationType : quint8 {
    cvtNone, cvtIsInteger, cvtIsNumber, cvtInList, cvtInExplicitList, cvtIsDate, cvtIsTime, cvtTextLength,
    cvtCustomFormula
};
enum TCellValidationErrorStyle : quint8 { cveStop, cveWarning, cveInfo };
// cvoNone takes 0, so each operation is one above its number in the DV record, where "between" is
// 0.
enum TCellValidationOperation : quint8 {
    cvoNone, cvoBetween, cvoNotBetween, cvoEqual, cvoNotEqual, cvoGT, cvoLT, cvoGTE, cvoLTE
};
enum TCellHyperlinkType : quint8 { hltAuto, hltURL, hltFile, hltUNC, hltCurrentWorkbook };

struct TCellValidation {
    TCellValidationType ValidationType = cvtNone;
    TCellValidationOperation ValidationOperation = cvoNone;
    TCellValidationErrorStyle ErrorStyle = cveStop;
    bool ShowInputMessage = true, ShowErrorMessage = true, AllowBlank = true, InCellDropdown = true;
    QString InputTitle, InputMessage, ErrorTitle, ErrorMessage;
    QByteArray Expression1, Expression2;
    // The cells the validation applies to; one validation can cover several rectangles.
    TRangeRects Rects;
};

class TCellValidations {
public:
    struct Texts {
        QString InputTitle, InputMessage, ErrorTitle, ErrorMessage;
    };
    // The area is given as one rectangle with inclusive-looking from and to bounds, rows before
    // columns.
    TCellValidation* addValidation(TCellValidationType type, TCellValidationOperation op, const QByteArray& expr1,
                                   const QByteArray& expr2, bool allowBlank, bool showInput, bool showError,
                                   TCellValidationErrorStyle style, const Texts& texts, int rowFrom, int rowTo,
                                   int colFrom, int colTo);
    TCellValidation* addListValidation(const QByteArray& listAreaFormula, bool allowBlank, bool inCellDropdown,
                                       bool showInput, bool showError, TCellValidationErrorStyle style,
                                       const Texts& texts, int rowFrom, int rowTo, int colFrom, int colTo);
    TCellValidation* addExplicitListValidation(const QByteArray& values, char separator, bool allowBlank,
                                               bool inCellDropdown, bool showInput, bool showError,
                                               TCellValidationErrorStyle style, const Texts& texts, int rowFrom,
                                               int rowTo, int colFrom, int colTo);
    // Takes ownership. The pointer is stored as it comes, so a null one would still be counted and
    // would be met later by whoever walks the list.
    void addItem(std::unique_ptr<TCellValidation> v) { items_.push_back(std::move(v)); }
    int count() const { return int(items_.size()); }
    TCellValidation* item(int i) const;

private:
    // Held by pointer, so a TCellValidation keeps its address when the vector grows.
    std::vector<std::unique_ptr<TCellValidation>> items_;
};

class TCellComments;

class TCellComment {
public:
    TCellComment(TCellComments* owner, int row, int column);
    int row() const { return row_; }
    int column() const { return column_; }
    bool stored() const { return stored_; }
    const QString& text() const { return text_; }
    const QString& author() const { return author_; }
    const QByteArray& richFormat() const { return richFormat_; }
    int widthPx() const { return widthPx_; }
    int heightPx() const { return heightPx_; }
    void setText(const QString& t);
    void setAuthor(const QString& a);
    void setRichFormat(const QByteArray& r);
    void setWidthPx(int w);
    void setHeightPx(int h);
    void clear();
    void assign(const QString& text, const QString& author, const QByteArray& richFormat, bool addAuthorToText);
    void assignWithSize(const QString& text, const QString& author, const QByteArray& richFormat, int widthPx,
                        int heightPx, bool addAuthorToText);

private:
    friend class TCellComments;
    void store();
    // Plain back pointer without ownership; a comment must not be used after its TCellComments is
    // gone.
    TCellComments* owner_;
    int row_, column_;
    bool stored_ = false;
    QString text_, author_;
    QByteArray richFormat_;
    // No default values here, unlike stored_, so the constructor has to set both sizes.
    int widthPx_, heightPx_;
};

class TCellComments {
public:
    TCellComments();
    // The reader calls a method on the result without a null check, also for cells that had no
    // comment before, so this has to return an object.
    TCellComment* at(int row, int column);
    TCellComment* item(int i) const { return items_.at(i); }
    int count() const { return items_.count(); }
    void copy(const TCellComment& source, TCellComment& dest);

private:
    friend class TCellComment;
    void store(TCellComment* c);
    void remove(TCellComment* c);
    HashedList<TCellComment> items_;
    // One comment kept apart from items_, which means count() and item() do not show it.
    std::unique_ptr<TCellComment> tmp_;
};

// Hyperlink object of the HLINK record (after its cell range).
QByteArray buildHyperlinkObject(const QString& text, TCellHyperlinkType type);
TCellHyperlinkType resolveHyperlinkType(const QString& text, TCellHyperlinkType type);

} // namespace xls

namespace xls {
class TXLSFormulaParser;
// Body of the DV record of one validation.
QByteArray buildDvBody(const TCellValidation& v, TXLSFormulaParser& parser);
} // namespace xls

namespace xls {
class TPtgParser;
// A validation from the body of a DV record; formulas it cannot read stay empty, or
// raise EXLS_UNKNOWNFORMULA when asked to.
std::unique_ptr<TCellValidation> parseDvBody(const QByteArray& body, TPtgParser& parser, quint16 sheetIndex,
                                             bool raiseOnUnknownFormula);

// Rows and columns are zero-based and both ends belong to the range. The reader skips a record
// whose Text is empty.
struct THlinkData {
    int RowFrom = 0, RowTo = 0, ColumnFrom = 0, ColumnTo = 0;
    TCellHyperlinkType Type = hltAuto;
    QString Text;
};
THlinkData parseHlinkBody(const QByteArray& body);
} // namespace xls
