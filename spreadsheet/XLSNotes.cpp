/*
 * Holds data validations, cell comments and hyperlinks, and converts validations and links between
 * objects and record bodies. Validations keep their conditions as text; buildDvBody compiles it
 * relative to the first range and parseDvBody turns the tokens back into text. A comment is handed
 * out before it exists in the collection: at() gives a temporary one, and the first setter with
 * something to keep stores it. Hyperlinks are classified by their text, written in the layout of
 * their type and recognised again by flags and class bytes. Both readers throw when a length runs
 * past the end of the body.
 */
#include "spreadsheet/XLSNotes.h"

#include "spreadsheet/XLSRichText.h"
#include "spreadsheet/XLSUnits.h"

namespace xls {

// ---------------------------------------------------------------- validations
namespace {
std::unique_ptr<TCellValidation> makeValidation(TCellValidationType type, TCellValidationOperation op,
                                                const QByteArray& e1, const QByteArray& e2, bool allowBlank,
                                                bool showInput, bool showError, TCellValidationErrorStyle style,
                                                const TCellValidations::Texts& t, int r0, int r1, int c0, int c1) {
    auto v = std::make_unique<TCellValidation>();
    v->ValidationType = type;
    v->ValidationOperation = op;
    v->Expression1 = e1;
    v->Expression2 = e2;
    v->AllowBlank = allowBlank;
    v->ShowInputMessage = showInput;
    v->ShowErrorMessage = showError;
    v->ErrorStyle = style;
    v->InputTitle = t.InputTitle;
    v->InputMessage = t.InputMessage;
    v->ErrorTitle = t.ErrorTitle;
    v->ErrorMessage = t.ErrorMessage;
    v->Rects.addRect(r0, r1, c0, c1);
    return v;
}
} // namespace

TCellValidation* TCellValidations::addValidation(TCellValidationType type, TCellValidationOperation op,
                                                 const QByteArray& e1, const QByteArray& e2, bool allowBlank,
                                                 bool showInput, bool showError, TCellValidationErrorStyle style,
                                                 const Texts& t, int r0, int r1, int c0, int c1) {
    // The two list types are turned away because they also need a dropdown setting, which this
    // signature cannot pass.
    if (type == cvtInList) throw XLSPlainError("Use AddListValidation method for list validations.");
    if (type == cvtInExplicitList) throw XLSPlainError("Use AddExplicitListValidation method for list validations.");
    items_.push_back(makeValidation(type, op, e1, e2, allowBlank, showInput, showError, style, t, r0, r1, c0, c1));
    return items_.back().get();
}

TCellValidation* TCellValidations::addListValidation(const QByteArray& formula, bool allowBlank, bool inCellDropdown,
                                                     bool showInput, bool showError, TCellValidationErrorStyle style,
                                                     const Texts& t, int r0, int r1, int c0, int c1) {
    // A list has neither an operation nor a second expression, so both are fixed here.
    auto v = makeValidation(cvtInList, cvoNone, formula, {}, allowBlank, showInput, showError, style, t, r0, r1, c0, c1);
    v->InCellDropdown = inCellDropdown;
    items_.push_back(std::move(v));
    return items_.back().get();
}

TCellValidation* TCellValidations::addExplicitListValidation(const QByteArray& values, char separator,
                                                             bool allowBlank, bool inCellDropdown, bool showInput,
                                                             bool showError, TCellValidationErrorStyle style,
                                                             const Texts& t, int r0, int r1, int c0, int c1) {
    QByteArray e = values;
    // Each occurrence is replaced, so a separator inside a value splits that value. If
    // listSeparator() gives a comma, a;b with ';' becomes a,b. Quotes are left to buildDvBody.
    e.replace(separator, listSeparator());
    auto v = makeValidation(cvtInExplicitList, cvoNone, e, {}, allowBlank, showInput, showError, style, t, r0, r1, c0,
                            c1);
    v->InCellDropdown = inCellDropdown;
    items_.push_back(std::move(v));
    return items_.back().get();
}

TCellValidation* TCellValidations::item(int i) const {
    if (i < 0 || i >= count()) listIndexError(i);
    return items_[size_t(i)].get();
}

// ---------------------------------------------------------------- comments
TCellComment::TCellComment(TCellComments* owner, int row, int column)
    : owner_(owner), row_(row), column_(column), widthPx_(units::kDefaultColumnWidthPx * 2),
      heightPx_(units::kDefaultRowHeightPx * 5 - 10) {}

// Only the first call hands the comment over; once stored_ is set, later setters just change the
// fields.
void TCellComment::store() {
    if (!stored_ && owner_) owner_->store(this);
}

// Empty text does not store a temporary comment, so assigning nothing leaves the cell without one.
// Author and format follow the same rule.
void TCellComment::setText(const QString& t) {
    text_ = t;
    if (!t.isEmpty()) store();
}
void TCellComment::setAuthor(const QString& a) {
    author_ = a;
    if (!a.isEmpty()) store();
}
void TCellComment::setRichFormat(const QByteArray& r) {
    richFormat_ = r;
    if (!r.isEmpty()) store();
}
// Unlike the text setters, setting a width or height stores the comment whatever the value.
void TCellComment::setWidthPx(int w) {
    widthPx_ = w;
    store();
}
void TCellComment::setHeightPx(int h) {
    heightPx_ = h;
    store();
}

// A temporary comment is not in the collection, so there is nothing to remove. A stored one is
// given up by its owner, and the caller should not use its pointer afterwards.
void TCellComment::clear() {
    if (stored_) owner_->remove(this);
}

void TCellComment::assign(const QString& text, const QString& author, const QByteArray& richFormat,
                          bool addAuthorToText) {
    QByteArray d = richFormat;
    // Text without a description gets a default one over its full length: Hi gives the range 1-2.
    if (d.isEmpty() && !text.isEmpty()) d = "1-" + QByteArray::number(text.size()) + "(font:Tahoma;size:8);";
    setAuthor(author);
    if (addAuthorToText && !author.isEmpty()) {
        // Counts the author, the colon and the line feed. For Ann that is 3 + 2 = 5, so Ann with
        // the text Hi gets bold for characters 1-5, and the description of Hi is shifted by the
        // same 5 to stay with its text.
        const int n = int(author.size()) + 2;
        setText(author + ":" + QChar(10) + text);
        d = "1-" + QByteArray::number(n) + "(style:b;font:Tahoma;size:8);" + rich::shiftDescription(d, n);
    } else {
        setText(text);
    }
    setRichFormat(d);
}

void TCellComment::assignWithSize(const QString& text, const QString& author, const QByteArray& richFormat,
                                  int widthPx, int heightPx, bool addAuthorToText) {
    assign(text, author, richFormat, addAuthorToText);
    // Setting the size stores the comment even when text, author and format are empty.
    setWidthPx(widthPx);
    setHeightPx(heightPx);
}

// Comments are found by a key made from row and column, the same one that at() and remove()
// compute.
TCellComments::TCellComments()
    : items_(16383, [](const TCellComment& c) { return cellPlaceKey(c.row(), c.column()); }) {}

// Returns the stored comment of the cell or a temporary one. There is a single temporary slot:
// asking for another cell without a comment destroys the previous temporary, so a pointer from
// here must be filled before the next call. Rows run from 0 to 65535 and columns from 0 to 255;
// others throw.
TCellComment* TCellComments::at(int row, int column) {
    if (column >= 256 || column < 0 || row < 0 || row > 65535) throw EXLSError(EXLS_BADROWCOL);
    if (TCellComment* c = items_.itemByKey(cellPlaceKey(row, column))) return c;
    tmp_ = std::make_unique<TCellComment>(this, row, column);
    return tmp_.get();
}

// Ownership passes from the temporary slot to the collection. A pointer from elsewhere is adopted
// as it is, so it must come from new and have no other owner.
void TCellComments::store(TCellComment* c) {
    std::unique_ptr<TCellComment> owned;
    if (tmp_.get() == c) owned = std::move(tmp_);
    else owned.reset(c);
    c->stored_ = true;
    items_.add(std::move(owned));
}

void TCellComments::remove(TCellComment* c) {
    int pos = items_.indexByKey(cellPlaceKey(c->row(), c->column()));
    if (pos >= 0) items_.takeAt(pos);
}

// The target keeps its own cell, and the size setters store it even when the source has no text.
void TCellComments::copy(const TCellComment& s, TCellComment& d) {
    d.setText(s.text());
    d.setAuthor(s.author());
    d.setRichFormat(s.richFormat());
    d.setWidthPx(s.widthPx());
    d.setHeightPx(s.heightPx());
}

// ---------------------------------------------------------------- hyperlinks
TCellHyperlinkType resolveHyperlinkType(const QString& text, TCellHyperlinkType type) {
    if (type != hltAuto) return type;
    QByteArray raw = wideToBytes(text);
    for (char& c : raw)
        if (c) c = char(QChar::toLower(uchar(c)));
    QString t = bytesToWide(raw);
    // The order of the tests decides. Sheet1!A1 is a place in this workbook, \\srv\dir is a
    // network path, docs/a.htm is a URL because it has neither colon nor backslash, and C:\a.xls
    // is left as a file.
    if (t.contains('!')) return hltCurrentWorkbook;
    if (t.startsWith("\\\\")) return hltUNC;
    if (t.startsWith("http") || t.contains('@') || (!t.contains(':') && !t.contains('\\'))) return hltURL;
    return hltFile;
}

namespace {
// The first three fields are written as little-endian numbers and the last eight bytes as given.
// So 79EAC9E0 is stored as E0 C9 EA 79, the form parseHlinkBody compares with.
void putGuid(QByteArray& b, quint32 d1, quint16 d2, quint16 d3, const char (&d4)[8]) {
    putDWord(b, d1);
    putWord(b, d2);
    putWord(b, d3);
    b.append(d4, 8);
}
} // namespace

// Yields what follows the cell range in the record. The range takes 8 bytes, then come 16 of class
// and 4 of version, which is why parseHlinkBody looks for the flags at 28.
QByteArray buildHyperlinkObject(const QString& text, TCellHyperlinkType type) {
    type = resolveHyperlinkType(text, type);
    QByteArray b;
    putGuid(b, 0x79EAC9D0, 0xBAF9, 0x11CE, {char(0x8C), char(0x82), 0x00, char(0xAA), 0x00, 0x4B, char(0xA9), 0x0B});
    putDWord(b, 2);
    quint32 flags = 0;
    // Bit 1 announces a target, 2 an absolute one, 0x0100 a target stored as a plain string, and 8
    // a place in the workbook. A file path without a colon therefore counts as relative.
    switch (type) {
    case hltURL: flags = 3; break;
    case hltFile: flags = 1 | (text.contains(':') ? 2 : 0); break;
    case hltUNC: flags = 0x0103; break;
    default: flags = 8; break;
    }
    putDWord(b, flags);
    const QByteArray utf16 = wideToBytes(text);
    switch (type) {
    case hltURL:
        putGuid(b, 0x79EAC9E0, 0xBAF9, 0x11CE, {char(0x8C), char(0x82), 0x00, char(0xAA), 0x00, 0x4B, char(0xA9), 0x0B});
        // The length is in bytes and includes the two-byte terminator: abc gives 6 + 2 = 8.
        putDWord(b, quint32(utf16.size() + 2));
        b.append(utf16);
        putWord(b, 0);
        break;
    case hltFile:
        putGuid(b, 0x00000303, 0x0000, 0x0000, {char(0xC0), 0, 0, 0, 0, 0, 0, 0x46});
        putWord(b, 0);
        // The 8-bit path is left empty, so its count of 1 covers just the terminator. The reader
        // then takes the UTF-16 path written below.
        putDWord(b, 1);
        b.append('\0');
        // These 2 + 2 + 20 bytes are the 24 that parseHlinkBody steps over.
        putWord(b, 0xFFFF);
        putWord(b, 0xDEAD);
        b.append(QByteArray(20, '\0'));
        // The outer size adds the inner length field and the following word to the path, 4 + 2 =
        // 6. For a.xls the path has 10 bytes, so 16 and then 10 are written; no terminator
        // follows.
        putDWord(b, quint32(utf16.size() + 6));
        putDWord(b, quint32(utf16.size()));
        putWord(b, 3);
        b.append(utf16);
        break;
    default:
        // Here the count is in characters, terminator included: S!A1 gives 5.
        putDWord(b, quint32(text.size() + 1));
        b.append(utf16);
        putWord(b, 0);
        break;
    }
    return b;
}

} // namespace xls

#include "spreadsheet/XLSFormula.h"

namespace xls {

QByteArray buildDvBody(const TCellValidation& v, TXLSFormulaParser& parser) {
    // Indexed by ValidationType. An explicit list is a list, 3, with bit 0x80 added, and by that
    // bit parseDvBody tells the two apart.
    static const quint32 typeCodes[] = {0, 1, 2, 3, 0x83, 4, 5, 6, 7};
    quint32 flags = typeCodes[v.ValidationType];
    flags |= v.ErrorStyle == cveWarning ? 0x10 : v.ErrorStyle == cveInfo ? 0x20 : 0;
    if (v.AllowBlank) flags |= 0x0100;
    // The bit is inverted: set, it hides the dropdown.
    if (!v.InCellDropdown) flags |= 0x0200;
    if (v.ShowInputMessage) flags |= 0x00040000;
    if (v.ShowErrorMessage) flags |= 0x00080000;
    // The stored code is the enum value less one; operations below cvoNotBetween leave the bits at
    // 0.
    if (v.ValidationOperation >= cvoNotBetween) flags |= quint32(v.ValidationOperation - 1) << 20;
    QByteArray b;
    putDWord(b, flags);
    // The record wants both titles before both messages.
    for (const QString* t : {&v.InputTitle, &v.ErrorTitle, &v.InputMessage, &v.ErrorMessage}) {
        if (t->isEmpty()) {
            // Empty text is written as a single 8-bit NUL: count 1, flag 0, character 0. The
            // reader turns that back into empty text.
            b.append(QByteArray("\x01\x00\x00\x00", 4));
        } else {
            putWord(b, quint16(t->size()));
            b.append('\1');
            b.append(wideToBytes(*t));
        }
    }
    int baseRow = 0, baseCol = 0;
    // Relative references in the expressions are counted from the top-left cell of the first
    // range; without ranges the base is row 0, column 0.
    if (v.Rects.rectsCount() > 0) {
        baseRow = v.Rects.rect(0).RowFrom;
        baseCol = v.Rects.rect(0).ColumnFrom;
    }
    for (const QByteArray* e : {&v.Expression1, &v.Expression2}) {
        QByteArray tokens;
        if (!e->isEmpty()) {
            QByteArray x = e->trimmed();
            if (v.ValidationType == cvtInExplicitList) {
                // A literal list must compile as one string, so a,b becomes "a,b". A lone quote
                // passes both the start and the end test, and the length check gives it its
                // partner.
                if (!x.startsWith('"')) x.prepend('"');
                if (!x.endsWith('"') || x.size() == 1) x.append('"');
            }
            tokens = parser.parseForSharedFormula(ansiToWide(x), baseRow, baseCol);
        }
        // An absent expression still takes its 4 bytes, with a length of 0.
        putWord(b, quint16(tokens.size()));
        putWord(b, 0);
        b.append(tokens);
    }
    putWord(b, quint16(v.Rects.rectsCount()));
    for (int i = 0; i < v.Rects.rectsCount(); ++i) {
        TRangeRect r = v.Rects.rect(i);
        putWord(b, r.RowFrom);
        putWord(b, r.RowTo);
        putWord(b, r.ColumnFrom);
        putWord(b, r.ColumnTo);
    }
    return b;
}

} // namespace xls

#include "spreadsheet/XLSPtg.h"

namespace xls {

// Reverses buildDvBody. With raiseOnUnknownFormula unset, a formula that cannot be turned into
// text leaves its expression empty and the rest of the validation is kept.
std::unique_ptr<TCellValidation> parseDvBody(const QByteArray& body, TPtgParser& parser, quint16 sheetIndex,
                                             bool raiseOnUnknownFormula) {
    auto bad = [] { return EXLSError(EXLS_UNKNOWNFORMULA); };
    auto v = std::make_unique<TCellValidation>();
    if (body.size() < 4) throw bad();
    const quint32 flags = getDWord(body, 0);
    const int type = flags & 7;
    static const TCellValidationType types[] = {cvtNone, cvtIsInteger, cvtIsNumber, cvtInList,
                                                cvtIsDate, cvtIsTime, cvtTextLength, cvtCustomFormula};
    v->ValidationType = types[type];
    if (type == 3 && (flags & 0x80)) v->ValidationType = cvtInExplicitList;
    const int style = (flags >> 4) & 3;
    v->ErrorStyle = style == 1 ? cveWarning : style == 2 ? cveInfo : cveStop;
    // Adds back the one that buildDvBody takes off.
    v->ValidationOperation = TCellValidationOperation(((flags >> 20) & 7) + 1);
    v->AllowBlank = flags & 0x0100;
    v->InCellDropdown = !(flags & 0x0200);
    v->ShowInputMessage = flags & 0x00040000;
    v->ShowErrorMessage = flags & 0x00080000;
    int at = 4;
    // Called before a read at the current position, so a short body throws and is not read past
    // its end.
    auto need = [&](int n) {
        if (at + n > body.size()) throw bad();
    };
    for (QString* t : {&v->InputTitle, &v->ErrorTitle, &v->InputMessage, &v->ErrorMessage}) {
        need(2);
        const int n = getWord(body, at);
        at += 2;
        // A count of 0 is taken to have no flag byte after it.
        if (n == 0) continue;
        need(1);
        const bool wide = quint8(body[at]) & 1;
        ++at;
        need(wide ? 2 * n : n);
        *t = wide ? bytesToWide(body.mid(at, 2 * n)) : QString::fromLatin1(body.mid(at, n));
        at += wide ? 2 * n : n;
        if (*t == QString(QChar(0))) t->clear();
    }
    // The tokens are only set aside here: turning them into text needs the base cell, and the
    // ranges come after them in the record.
    QByteArray formulas[2];
    for (QByteArray& f : formulas) {
        need(4);
        const int n = getWord(body, at);
        at += 4;
        need(n);
        f = body.mid(at, n);
        at += n;
    }
    need(2);
    const int rects = getWord(body, at);
    at += 2;
    for (int i = 0; i < rects; ++i) {
        need(8);
        v->Rects.addRect(getWord(body, at), getWord(body, at + 2), getWord(body, at + 4), getWord(body, at + 6));
        at += 8;
    }
    const int baseRow = rects ? v->Rects.rect(0).RowFrom : 0, baseCol = rects ? v->Rects.rect(0).ColumnFrom : 0;
    QByteArray* exprs[2] = {&v->Expression1, &v->Expression2};
    for (int k = 0; k < 2; ++k) {
        if (formulas[k].isEmpty()) continue;
        // The parser can fail by a non-zero result or by an exception; both end as -1 and are
        // handled in one place.
        int rc = -1;
        try {
            rc = parser.parse(sheetIndex, baseRow, formulas[k], 0, baseCol);
        } catch (const EXLSError&) {
            rc = -1;
        }
        if (rc != 0) {
            if (raiseOnUnknownFormula) throw bad();
            continue;
        }
        QString text = parser.expression();
        if (v->ValidationType == cvtInExplicitList) {
            // Takes off the quotes that buildDvBody adds, each end on its own.
            if (text.startsWith('"')) text = text.mid(1);
            if (text.endsWith('"')) text.chop(1);
        }
        *exprs[k] = wideToAnsi(text);
    }
    return v;
}

// Takes the whole record, cell range first. The fixed part ends at byte 32, and what follows
// depends on the flags, so the optional blocks must be consumed in exactly this order.
THlinkData parseHlinkBody(const QByteArray& body) {
    auto bad = [] { return EXLSError(EXLS_INVALIDHLINK); };
    if (body.size() < 32) throw bad();
    THlinkData h;
    h.RowFrom = getWord(body, 0);
    h.RowTo = getWord(body, 2);
    h.ColumnFrom = getWord(body, 4);
    h.ColumnTo = getWord(body, 6);
    const quint32 flags = getDWord(body, 28);
    int at = 32;
    // Counts come from 32-bit fields, so they are handled in 64 bits to keep doubling from
    // overflowing. Once a count has passed this check it is no larger than the body, and the casts
    // to int below lose nothing.
    auto need = [&](qint64 n) {
        if (n < 0 || at + n > body.size()) throw bad();
    };
    auto cutNul = [](QString s) {
        qsizetype z = s.indexOf(QChar(0));
        return z < 0 ? s : s.left(z);
    };
    // Reads a count of characters and then the text, moving past both. It is also called with its
    // result ignored, just to step over a block.
    auto charCounted = [&] {
        need(4);
        const qint64 n = getDWord(body, at);
        at += 4;
        need(2 * n);
        QString s = bytesToWide(body.mid(at, int(2 * n)));
        at += int(2 * n);
        return cutNul(s);
    };
    // The network form is tested first because its flags, 0x0103, also contain bit 1.
    h.Type = (flags & 0x0100) ? hltUNC : (flags & 1) ? hltURL : hltCurrentWorkbook;
    if ((flags & 0x10) && (flags & 0x04)) charCounted(); // display name
    if (flags & 0x80) charCounted();                     // frame name
    if (h.Type == hltURL) {
        need(16);
        const QByteArray cls = body.mid(at, 16);
        at += 16;
        static const QByteArray fileMoniker = QByteArray::fromHex("0303000000000000C000000000000046");
        static const QByteArray urlMoniker = QByteArray::fromHex("E0C9EA79F9BACE118C8200AA004BA90B");
        // A file link carries the same flag bit as a URL, so only the class bytes separate them;
        // any other class throws.
        if (cls == fileMoniker) {
            h.Type = hltFile;
            need(2 + 4);
            at += 2;
            const qint64 n = getDWord(body, at);
            at += 4;
            need(n);
            QString path8 = cutNul(ansiToWide(body.mid(at, int(n))));
            at += int(n);
            need(24 + 4);
            at += 24;
            const qint64 size = getDWord(body, at);
            at += 4;
            // The 8-bit path stands unless a UTF-16 path at least as long follows. Links from
            // buildHyperlinkObject have an empty 8-bit path, so they get the UTF-16 one.
            h.Text = path8;
            if (size != 0) {
                need(4 + 2);
                const qint64 bytes = getDWord(body, at);
                at += 4 + 2;
                need(bytes);
                QString path16 = bytesToWide(body.mid(at, int(bytes)));
                at += int(bytes);
                if (path16.size() >= path8.size()) h.Text = path16;
            }
        } else if (cls == urlMoniker) {
            need(4);
            const qint64 bytes = getDWord(body, at);
            at += 4;
            need(bytes);
            h.Text = cutNul(bytesToWide(body.mid(at, int(bytes))));
            at += int(bytes);
        } else {
            throw bad();
        }
    } else if (h.Type == hltUNC) {
        h.Text = charCounted();
    }
    // With the bit clear there is no location text, and Text stays empty.
    if (h.Type == hltCurrentWorkbook && (flags & 0x08)) h.Text = charCounted();
    return h;
}

} // namespace xls
