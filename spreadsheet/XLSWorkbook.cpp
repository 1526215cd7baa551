/*
 * Holds the workbook model: sheets with their cells, rows, columns, ranges and page setup, whose
 * formats lie in tables shared through common(). A formatted item keeps an index into the XF
 * table; a setter builds a FormatOp, applyFormat() runs it, and the table returns the index of the
 * changed format. Asking for a missing cell, row or column gives a temporary item, which joins its
 * collection when a change calls store(). The next request for a missing item destroys an unstored
 * one, so its pointer must not be kept across such calls.
 */
#include "spreadsheet/XLSWorkbook.h"

#include "spreadsheet/BIFFStream.h"
#include "spreadsheet/XLSDisplay.h"
#include "spreadsheet/XLSUnits.h"

#include <algorithm>

namespace xls {

// ================================================================== formatted items
TCustomXLSItem::TCustomXLSItem(TCustomXLSItems* owner)
    : owner_(owner), xfIndex_(owner->common()->XFTable->defaultIndex()) {}

void TCustomXLSItem::store() {
    if (owner_) owner_->storeItem(this);
}

// Any new index stores the item, even the default one, while most format setters do not store for
// a default value.
void TCustomXLSItem::setXFTableIndex(int i) {
    if (i < 0 || i >= common()->XFTable->count()) listIndexError(i);
    if (i != xfIndex_) {
        xfIndex_ = i;
        store();
    }
}

TXFData TCustomXLSItem::xf() const { return common()->XFTable->xf(xfIndex_); }
int TCustomXLSItem::fontTableIndex() const { return xf().FontIndex; }
TFontData TCustomXLSItem::font() const { return common()->FontTable->font(xf().FontIndex); }

void TCustomXLSItem::applyFormat(const FormatOp& op) { applyToSelf(op); }

// Formats are shared between items, so a change is made in the table's buffer and saved, and the
// item then takes the index that saving returns. Other items with the old index are not affected.
void TCustomXLSItem::applyToSelf(const FormatOp& op) {
    TVirtualXFTable& xfs = *common()->XFTable;
    switch (op.kind) {
    case FormatOp::Xf: {
        // A named change (memo other than 0) is looked up by font generation, present index and
        // name. If it was made before from the same format, the known result is taken and the
        // buffer is not touched.
        const int fontGeneration = common()->FontTable->generation();
        const bool named = op.memo != 0;
        if (named)
            if (const TVirtualXFTable::FontChange* c = xfs.fontChange(fontGeneration, xfIndex_, op.memo)) {
                xfIndex_ = c->xf;
                if (c->store) store();
                return;
            }
        const int from = xfIndex_;
        TXFData& b = xfs.loadXFToBuffer(xfIndex_);
        if (!op.xf(b)) {
            // That a change alters nothing is remembered as well: same index, no storing.
            if (named) xfs.rememberFontChange(fontGeneration, from, op.memo, {from, false});
            return;
        }
        xfIndex_ = xfs.saveChangedBuffer();
        if (named) xfs.rememberFontChange(fontGeneration, from, op.memo, {xfIndex_, op.store});
        // Without op.store the index changes but a new item stays unstored; setters pass false
        // when the value is the one they count as default.
        if (op.store) store();
        return;
    }
    case FormatOp::Border: {
        TXFData& b = xfs.loadXFToBuffer(xfIndex_);
        // The result is not looked at: setting a border saves the format and stores the item even
        // if it had this border before.
        op.xf(b);
        xfIndex_ = xfs.saveChangedBuffer();
        store();
        return;
    }
    case FormatOp::Font:
    case FormatOp::FontColorRGB: {
        TVirtualFontTable& fonts = *common()->FontTable;
        const bool named = op.memo != 0;
        if (named)
            if (const TVirtualXFTable::FontChange* c = xfs.fontChange(fonts.generation(), xfIndex_, op.memo)) {
                xfIndex_ = c->xf;
                if (c->store) store();
                return;
            }
        // The result is remembered under the index from before the change, so it has to be kept
        // before xfIndex_ moves on.
        const int from = xfIndex_;
        bool stores = false;
        // A font change takes two steps: the font is changed and saved in the font table, then the
        // XF is pointed at the font index that came back.
        TFontData& f = fonts.loadFontToBuffer(xfs.xf(xfIndex_).FontIndex);
        if (op.font(f)) {
            int fi = fonts.saveChangedBuffer();
            TXFData& b = xfs.loadXFToBuffer(xfIndex_);
            if (b.FontIndex != fi) {
                b.FontIndex = quint16(fi);
                xfIndex_ = xfs.saveChangedBuffer();
            }
            stores = true;
        } else if (op.kind == FormatOp::FontColorRGB) {
            // A colour given as RGB stores the item even if the font has it already; the other
            // font setters store on a real change.
            stores = true;
        }
        if (named) xfs.rememberFontChange(fonts.generation(), from, op.memo, {xfIndex_, stores});
        if (stores) store();
        return;
    }
    }
}

namespace {
// Builds the change of one XF field. It returns false if the value is there already, and
// applyToSelf() then leaves index and storage alone. `store` says whether the change stores the
// item, `selfOnly` keeps a row or column from passing it on to its cells.
template <class T>
FormatOp xfOp(T TXFData::*field, T value, bool store, bool selfOnly = false) {
    FormatOp op;
    op.xf = [field, value](TXFData& x) {
        if (x.*field == value) return false;
        x.*field = value;
        return true;
    };
    op.store = store;
    op.selfOnly = selfOnly;
    return op;
}

// Leaves `store` alone, because applyToSelf() does not read it for fonts: a font change that
// alters something stores the item.
template <class T>
FormatOp fontOp(T TFontData::*field, T value) {
    FormatOp op;
    op.kind = FormatOp::Font;
    op.font = [field, value](TFontData& f) {
        if (f.*field == value) return false;
        f.*field = value;
        return true;
    };
    return op;
}

// The names of memorised changes.
enum MemoKind : quint64 { MemoFormat = 1, MemoBold, MemoFontName, MemoFontColor };
// The kind fills the upper 32 bits and starts at 1, so a name can't be 0, which means no name.
// Bold on is 2 << 32 | 1.
quint64 memoOf(MemoKind kind, quint32 value) { return quint64(kind) << 32 | value; }

// Edges 0 to 3 are left, right, top and bottom. borderStyleField() and the sides in
// TRange::bordersEdge() rely on the same order, and the edge is not checked here.
quint8 TXFData::*borderColorField(int edge) {
    static quint8 TXFData::*const f[] = {&TXFData::LeftBorderColor, &TXFData::RightBorderColor,
                                         &TXFData::TopBorderColor, &TXFData::BottomBorderColor};
    return f[edge];
}
TXLBorderStyle TXFData::*borderStyleField(int edge) {
    static TXLBorderStyle TXFData::*const f[] = {&TXFData::LeftBorderStyle, &TXFData::RightBorderStyle,
                                                 &TXFData::TopBorderStyle, &TXFData::BottomBorderStyle};
    return f[edge];
}
} // namespace

// Background 58 and foreground 57 count as unset, here and where TCells::cell() joins formats;
// setting them does not store a new cell.
void TCustomXLSItem::setFillPatternBGColorIndex(TXLColorIndex c) { applyFormat(xfOp(&TXFData::BgColor, quint8(c), c != 58)); }
void TCustomXLSItem::setFillPatternFGColorIndex(TXLColorIndex c) { applyFormat(xfOp(&TXFData::FgColor, quint8(c), c != 57)); }
void TCustomXLSItem::setFillPatternBGColorRGB(TColor c) {
    setFillPatternBGColorIndex(common()->Palette->colorToXLSColorIndex(c));
}
void TCustomXLSItem::setFillPatternFGColorRGB(TColor c) {
    setFillPatternFGColorIndex(common()->Palette->colorToXLSColorIndex(c));
}
void TCustomXLSItem::setFillPattern(TXLPattern p) { applyFormat(xfOp(&TXFData::FillPattern, p, p != xlPatternNone)); }
void TCustomXLSItem::setHAlign(TCellHAlignment a) { applyFormat(xfOp(&TXFData::HAlign, a, a != xlHAlignGeneral)); }
// Top alignment differs from the default (bottom), so it stores the cell.
void TCustomXLSItem::setVAlign(TCellVAlignment a) { applyFormat(xfOp(&TXFData::VAlign, a, a != xlVAlignBottom)); }
// Passed as selfOnly: a merged row or column does not mark its cells as merged.
void TCustomXLSItem::setMerged(bool m) { applyFormat(xfOp(&TXFData::Merge, m, m, true)); }
void TCustomXLSItem::setWrap(bool w) { applyFormat(xfOp(&TXFData::Wrap, w, w)); }
void TCustomXLSItem::setRotation(quint8 r) { applyFormat(xfOp(&TXFData::Rotation, r, r != 0)); }
void TCustomXLSItem::setIndent(quint8 i) {
    FormatOp op;
    op.xf = [i](TXFData& x) {
        if (x.Indent == i) return false;
        // An indent above 15 is kept as 15.
        x.Indent = std::min<quint8>(i, 15);
        return true;
    };
    op.store = i != 0;
    applyFormat(op);
}
// Goes to applyToSelf() directly, so locking or unlocking a row or column leaves its cells as they
// are. Unlocking stores the item, locking does not.
void TCustomXLSItem::setLocked(bool l) { applyToSelf(xfOp(&TXFData::Locked, l, !l)); }

void TCustomXLSItem::setBorderColorIndex(TCellBorderIndex edge, TXLColorIndex c) {
    FormatOp op;
    op.kind = FormatOp::Border;
    op.xf = [edge, c](TXFData& x) {
        for (int e = 0; e < 4; ++e)
            if (edge == xlBorderAll || edge == e) x.*borderColorField(e) = quint8(c);
        return true;
    };
    applyFormat(op);
}
void TCustomXLSItem::setBorderColorRGB(TCellBorderIndex edge, TColor c) {
    setBorderColorIndex(edge, common()->Palette->colorToXLSColorIndex(c));
}
void TCustomXLSItem::setBorderStyle(TCellBorderIndex edge, TXLBorderStyle s) {
    FormatOp op;
    op.kind = FormatOp::Border;
    op.xf = [edge, s](TXFData& x) {
        for (int e = 0; e < 4; ++e)
            if (edge == xlBorderAll || edge == e) x.*borderStyleField(e) = s;
        return true;
    };
    applyFormat(op);
}

void TCustomXLSItem::setFormatStringIndex(int pos) {
    if (pos < 0 || pos >= common()->FormatStringsTable->formatsCount()) listIndexError(pos);
    // Any change of the number format stores the item, even one back to format 0.
    FormatOp op = xfOp(&TXFData::FormatIndex, quint16(pos), true);
    op.memo = memoOf(MemoFormat, quint32(pos));
    applyFormat(op);
}

void TCustomXLSItem::setFontBold(bool b) {
    FormatOp op = fontOp(&TFontData::Bold, b);
    op.memo = memoOf(MemoBold, b);
    applyFormat(op);
}
void TCustomXLSItem::setFontItalic(bool b) { applyFormat(fontOp(&TFontData::Italic, b)); }
void TCustomXLSItem::setFontUnderline(bool b) { applyFormat(fontOp(&TFontData::Underline, b)); }
void TCustomXLSItem::setFontStrikeOut(bool b) { applyFormat(fontOp(&TFontData::StrikeOut, b)); }
void TCustomXLSItem::setFontUnderlineStyle(TXLFontUnderlineStyle s) { applyFormat(fontOp(&TFontData::UnderlineStyle, s)); }
void TCustomXLSItem::setFontSSStyle(TXLFontSSStyle s) { applyFormat(fontOp(&TFontData::SSStyle, s)); }
void TCustomXLSItem::setFontColorIndex(TXLColorIndex c) { applyFormat(fontOp(&TFontData::ColorIndex, quint8(c))); }
void TCustomXLSItem::setFontHeight(quint16 h) { applyFormat(fontOp(&TFontData::Height, h)); }
void TCustomXLSItem::setFontName(const QString& n) {
    FormatOp op;
    op.kind = FormatOp::Font;
    op.font = [n](TFontData& f) {
        // The first 99 characters are compared, so a longer name whose beginning is set already
        // counts as no change.
        if (f.name() == n.left(99)) return false;
        f.setName(n);
        return true;
    };
    // The memo has 32 bits for its value, so the name goes in as the number the XF table gives it.
    op.memo = memoOf(MemoFontName, common()->XFTable->fontNameNumber(n));
    applyFormat(op);
}
void TCustomXLSItem::setFontColorRGB(TColor c) {
    const quint8 i = quint8(common()->Palette->colorToXLSColorIndex(c));
    FormatOp op = fontOp(&TFontData::ColorIndex, i);
    op.kind = FormatOp::FontColorRGB;
    // Named by palette index, not by RGB value: colours that the palette maps to one index share a
    // memorised result.
    op.memo = memoOf(MemoFontColor, i);
    applyFormat(op);
}

TColor TCustomXLSItem::fillPatternBGColorRGB() const { return common()->Palette->xlsColorIndexToColorRGB(xf().BgColor); }
TColor TCustomXLSItem::fillPatternFGColorRGB() const { return common()->Palette->xlsColorIndexToColorRGB(xf().FgColor); }
TColor TCustomXLSItem::fontColorRGB() const { return common()->Palette->xlsColorIndexToColorRGB(font().ColorIndex); }
// An edge outside 0 to 3 reads as no border, 58 here and bsNone in borderStyle(), so
// borderColorField() is not asked beyond its array.
TXLColorIndex TCustomXLSItem::borderColorIndex(int edge) const {
    if (edge < 0 || edge > 3) return 58;
    return xf().*borderColorField(edge);
}
TXLBorderStyle TCustomXLSItem::borderStyle(int edge) const {
    if (edge < 0 || edge > 3) return bsNone;
    return xf().*borderStyleField(edge);
}

// ================================================================== collections
TCustomXLSItems::TCustomXLSItems(TSheet* sheet, int tableSize)
    : items_(tableSize, [](const TCustomXLSItem& i) { return i.key(); }), sheet_(sheet), common_(sheet->common()) {}

// Takes over ownership. The item is normally tmp_, which is moved into the list so that the next
// get() does not destroy it. Any other pointer is adopted as it is and must have no other owner.
// Stored items, and calls while preventStore is set, are ignored.
void TCustomXLSItems::storeItem(TCustomXLSItem* item) {
    if (preventStore || item->stored_) return;
    std::unique_ptr<TCustomXLSItem> owned;
    if (tmp_.get() == item) owned = std::move(tmp_);
    else owned.reset(item);
    item->stored_ = true;
    items_.add(std::move(owned), item->keyHash());
}

// ================================================================== cells
TCell::TCell(TCells* owner, int row, int col)
    : TCustomXLSItem(owner), row_(quint16(row)), col_(quint16(col)) {}

TCell::~TCell() { release(); }

TCells& TCell::cells() const { return *static_cast<TCells*>(owner_); }

const QByteArray& TCell::tags() const {
    static const QByteArray none;
    // tags_ is the place in the owner's store plus one, so that 0 can mean no tags: place 6 is
    // kept as 7.
    return tags_ ? cells().tags_.at(tags_ - 1) : none;
}

// Tags that are there are overwritten in their place. Empty tags give the place back, so a cell
// without tags uses none.
void TCell::setTags(const QByteArray& t) {
    if (tags_) {
        if (!t.isEmpty()) {
            cells().tags_.at(tags_ - 1) = t;
            return;
        }
        cells().tags_.release(tags_ - 1);
        tags_ = 0;
    } else if (!t.isEmpty()) {
        tags_ = cells().tags_.put(t) + 1;
    }
}

// Puts the value together from the kind and the content: numbers lie in the cell itself, texts and
// byte strings in the stores of the owning TCells.
XLSValue TCell::value() const {
    switch (holds_) {
    case Holds::Number: return XLSValue::assemble(kind_, v_.number);
    case Holds::Integer: return XLSValue::assemble(kind_, v_.integer);
    case Holds::Text: return XLSValue::assemble(kind_, cells().texts_.at(v_.place));
    case Holds::Bytes: return XLSValue::assemble(kind_, cells().bytes_.at(v_.place));
    case Holds::Nothing: break;
    }
    return XLSValue::assemble(kind_, std::monostate());
}

// Gives a wide text without copying it, null for any other value. The pointer leads into the
// store, where the next assign() overwrites or releases the text.
const QString* TCell::text() const {
    const bool wide = kind_ == VarKind::UnicodeString || kind_ == VarKind::OleStr;
    return holds_ == Holds::Text && wide ? &cells().texts_.at(v_.place) : nullptr;
}

// Keeps v: a number in place, a text or byte string in the store (its old place reused).
void TCell::assign(const XLSValue& v) {
    const XLSValue::Content& c = v.content();
    if (const QString* t = std::get_if<QString>(&c)) {
        if (holds_ == Holds::Text) cells().texts_.at(v_.place) = *t;
        else {
            release();
            v_.place = cells().texts_.put(*t);
        }
        holds_ = Holds::Text;
    } else if (const QByteArray* b = std::get_if<QByteArray>(&c)) {
        if (holds_ == Holds::Bytes) cells().bytes_.at(v_.place) = *b;
        else {
            release();
            v_.place = cells().bytes_.put(*b);
        }
        holds_ = Holds::Bytes;
    } else {
        // release() goes by the holds_ and v_ of the old value, so it must run before either is
        // set to the new one.
        release();
        if (const double* d = std::get_if<double>(&c)) {
            v_.number = *d;
            holds_ = Holds::Number;
        } else if (const qint64* i = std::get_if<qint64>(&c)) {
            v_.integer = *i;
            holds_ = Holds::Integer;
        } else {
            holds_ = Holds::Nothing;
        }
    }
    kind_ = v.kind();
}

// Gives the value's string place back; tags stay.
void TCell::release() {
    if (holds_ == Holds::Text) cells().texts_.release(v_.place);
    else if (holds_ == Holds::Bytes) cells().bytes_.release(v_.place);
    holds_ = Holds::Nothing;
}

QByteArray TCells::cellKey(int row, int col) { return cellPlaceKey(row, col); }

QByteArray TCell::key() const { return TCells::cellKey(row_, col_); }

// Refuses kinds a cell does not take and strings longer than 65535 before anything changes. A null
// value is kept but does not store a new cell.
void TCell::setValue(const XLSValue& v) {
    if (!v.accepted() || v.textLength() > 65535) throw EXLSError(EXLS_BADCELLVALUE);
    // A date entering a cell that held none gets format 13 if the cell still has format 0; a
    // format chosen before is kept. This must precede assign(), which overwrites the kind tested
    // here.
    if (v.isDate() && kind_ != VarKind::Date && formatStringIndex() == 0) setFormatStringIndex(13);
    assign(v);
    if (!v.isNull()) store();
}

// The formula is kept as the tag "F"; rich format, hyperlink and hyperlink type use "R", "H" and
// "L" in the same tag string. Setting the text that is there already returns early and stores
// nothing.
void TCell::setFormula(const QString& text) {
    const QByteArray f = wideToAnsi(text);
    if (taggedGet(tags(), "F") == f) return;
    setTags(taggedSet(tags(), "F", f));
    store();
}

void TCell::setRichFormat(const QByteArray& r) {
    if (taggedGet(tags(), "R") == r) return;
    setTags(taggedSet(tags(), "R", r));
    store();
}

// Besides keeping the link, this gives the cell font colour 5 and underlining. An empty cell also
// gets the link as its text; a cell with a value keeps it.
void TCell::setHyperlink(const QString& h) {
    QByteArray b = wideToBytes(h);
    if (taggedGet(tags(), "H") == b) return;
    setTags(taggedSet(tags(), "H", b));
    setFontColorIndex(5);
    setFontUnderline(true);
    if (kind_ == VarKind::Empty) setValue(XLSValue::fromString(h));
    store();
}

// A cell without the "L" tag has the automatic type.
TCellHyperlinkType TCell::hyperlinkType() const {
    QByteArray t = taggedGet(tags(), "L");
    return t.isEmpty() ? hltAuto : TCellHyperlinkType(quint8(t[0]));
}

// The type alone does not store a new cell; the link set by setHyperlink() does.
void TCell::setHyperlinkType(TCellHyperlinkType t) { setTags(taggedSet(tags(), "L", QByteArray(1, char(t)))); }

QString TCell::valueAsString() const { return textMaker(common()->FormatStringsTable->format(formatStringIndex()))(value()); }

display::CellText TCell::textMaker(const TNumberFormat& f) const {
    QString text;
    // Formats up to 163 are built in and go by their number alone. Their text is passed on when
    // the workbook data came from a file; formats above 163 always need it.
    if (f.ifmt > 163 || common()->ProcessingState == TXLSProcessingState::psDataFromFile) text = f.FormatString;
    return display::CellText(f.ifmt, text);
}

// An unstored cell has nothing to remove. A stored one leaves its slot to be reused, so the
// pointer should be dropped afterwards.
void TCell::clear() {
    if (stored_) cells().removeCell(this);
}

// The format index is copied as a plain number, so both cells must belong to the same workbook
// tables. The target is stored if the source was.
void TCell::copyContentFrom(const TCell& source) {
    if (&source == this) return;
    assign(source.value());
    setTags(source.tags());
    xfIndex_ = source.xfIndex_;
    if (source.stored_) store();
}

// ------------------------------------------------------------------ the cell store
struct TCells::Block {
    // Raw room for 1 << kBlockBits cells, constructed one at a time. Blocks are allocated singly
    // and do not move, so pointers to cells stay valid as the store grows.
    alignas(TCell) std::byte bytes[sizeof(TCell) << kBlockBits];
};

TCells::TCells(TSheet* sheet) : TCustomXLSItems(sheet, 1) {}

// A cell owns nothing outside the store: its texts, byte strings and tags go
// with the store's lists, so the cells' blocks are freed without giving each
// place back one by one.
TCells::~TCells() = default;

// The upper bits of a slot number choose the block and the lower kBlockBits the cell in it. With 4
// such bits, slot 37 would be cell 5 of block 2.
TCell* TCells::at(quint32 slot) const {
    std::byte* b = blocks_[slot >> kBlockBits]->bytes + sizeof(TCell) * (slot & ((1u << kBlockBits) - 1));
    return std::launder(reinterpret_cast<TCell*>(b));
}

// Until a cell is first removed or moved, slots are numbered in the order of storing and no list
// is needed. After that order_ holds the slots in their order.
TCell* TCells::item(int i) const {
    if (i < 0 || i >= count()) listIndexError(i);
    return at(ordered_ ? order_[size_t(i)] : quint32(i));
}

// A slot for a new cell: a freed one once the order is kept apart, else the next.
quint32 TCells::newSlot() {
    if (ordered_ && !free_.empty()) {
        const quint32 s = free_.back();
        free_.pop_back();
        // removeCells() leaves a newly made cell in a freed slot; it is destroyed here because
        // cell() constructs another one in its place.
        std::destroy_at(at(s));
        return s;
    }
    if ((slots_ >> kBlockBits) == blocks_.size()) blocks_.push_back(std::make_unique<Block>());
    return slots_++;
}

void TCells::ensureOrdered() {
    if (ordered_) return;
    order_.reserve(slots_);
    // The pending cell is not stored yet and must not be listed; storeItem() appends it when its
    // time comes.
    for (quint32 s = 0; s < slots_; ++s)
        if (s != pending_) order_.push_back(s);
    ordered_ = true;
}

void TCells::storeItem(TCustomXLSItem* item) {
    // preventStore is set while cell() joins a row's and a column's format, so that the setters
    // used there do not store the cell.
    if (preventStore || item->stored_) return;
    auto* c = static_cast<TCell*>(item);
    if (pending_ == kNone || at(pending_) != c) return; // only the new cell is unstored
    c->stored_ = true;
    index(pending_);
    if (ordered_) order_.push_back(pending_);
    pending_ = kNone;
}

// Removes the cells that `take` accepts, in one pass over the order. A first look ends early if
// there are none, which keeps the store in its simple slot order. `take` sees some cells twice and
// must answer the same both times.
template <class Take>
void TCells::removeCells(Take take) {
    bool any = false;
    for (int i = 0; i < count() && !any; ++i) any = take(*item(i));
    if (!any) return;
    ensureOrdered();
    std::vector<quint32> kept;
    kept.reserve(order_.size());
    for (quint32 s : order_) {
        TCell* c = at(s);
        if (!take(*c)) {
            kept.push_back(s);
            continue;
        }
        // The table entry is found through the cell's row and column, so it has to go before the
        // cell is destroyed.
        unindex(s);
        // Row and column are read before the destruction, and a fresh empty cell is built in the
        // slot, so a freed slot still holds a live object until newSlot() reuses it.
        const int r = c->row_, k = c->col_;
        std::destroy_at(c);
        std::construct_at(c, this, r, k);
        free_.push_back(s);
    }
    order_ = std::move(kept);
}

// ------------------------------------------------------------------ the place table
namespace {
// Keys are row << 8 | column.
// The key's bits mixed into the low ones: row and column both spread the cells.
size_t homeOf(quint32 key, size_t mask) {
    quint64 h = (quint64(key) + 1) * 0x9E3779B97F4A7C15ull;
    // The mask is the table size less one. Sizes are 64 and its doublings, so the result is a
    // valid place in the table.
    return size_t(h ^ (h >> 32)) & mask;
}
} // namespace

// Looks in two places: a run of slots whose keys rise, searched by halving, and a hash table for
// the rest. Row 2, column 3 has key 515.
quint32 TCells::lookup(quint32 key) const {
    // An upper bound, not lowered when cells are removed. New cells at the end of a sheet are
    // answered here without a search.
    if (qint64(key) > highestKey_) return kNone;
    // A cell joins the run with a key above all earlier ones, and any other key empties the run
    // into the table. So a key from the run's first one on can't be in the table.
    if (runBegin_ != runEnd_ && key >= keyOf(*at(runBegin_))) {
        quint32 lo = runBegin_, hi = runEnd_;
        while (lo < hi) {
            const quint32 mid = lo + (hi - lo) / 2;
            if (keyOf(*at(mid)) < key) lo = mid + 1;
            else hi = mid;
        }
        return lo < runEnd_ && keyOf(*at(lo)) == key ? lo : kNone;
    }
    if (table_.empty()) return kNone;
    const size_t mask = table_.size() - 1;
    // Entries hold slot + 1, and 0 marks a gap that ends the probe. put() keeps a quarter of the
    // table free, so there is a gap to meet.
    for (size_t i = homeOf(key, mask); table_[i]; i = (i + 1) & mask)
        if (keyOf(*at(table_[i] - 1)) == key) return table_[i] - 1;
    return kNone;
}

void TCells::put(quint32 slot) {
    // Grows before the table is more than three quarters full: with 64 places the 49th entry
    // doubles it to 128. Each entry is placed anew, as its home depends on the size.
    if ((indexed_ + 1) * 4 > table_.size() * 3) {
        std::vector<quint32> old(std::max<size_t>(64, table_.size() * 2));
        old.swap(table_);
        const size_t mask = table_.size() - 1;
        for (quint32 e : old)
            if (e) {
                size_t i = homeOf(keyOf(*at(e - 1)), mask);
                while (table_[i]) i = (i + 1) & mask;
                table_[i] = e;
            }
    }
    const size_t mask = table_.size() - 1;
    size_t i = homeOf(keyOf(*at(slot)), mask);
    while (table_[i]) i = (i + 1) & mask;
    table_[i] = slot + 1;
    ++indexed_;
}

// Hands the run's cells over to the hash table. Later cells can start a new run if their keys are
// above highestKey_.
void TCells::flushRun() {
    for (quint32 s = runBegin_; s < runEnd_; ++s) put(s);
    runBegin_ = runEnd_ = 0;
}

void TCells::index(quint32 slot) {
    const quint32 key = keyOf(*at(slot));
    // The run takes a cell if its key is above all earlier ones and its slot follows the run
    // without a gap; the search by halving needs both. Cells stored row by row, left to right,
    // thus stay out of the hash table.
    if (qint64(key) > highestKey_ && (runBegin_ == runEnd_ || slot == runEnd_)) {
        if (runBegin_ == runEnd_) runBegin_ = slot;
        runEnd_ = slot + 1;
        highestKey_ = key;
        return;
    }
    flushRun();
    put(slot);
    highestKey_ = std::max<qint64>(highestKey_, key);
}

// Takes a cell's slot out of the table; the cell still has the place it was indexed by.
void TCells::unindex(quint32 slot) {
    // The run has no way to hold a gap, so it goes into the table before a cell is taken out.
    flushRun();
    if (table_.empty()) return;
    const size_t mask = table_.size() - 1;
    size_t i = homeOf(keyOf(*at(slot)), mask);
    while (table_[i] != slot + 1) {
        if (table_[i] == 0) return;
        i = (i + 1) & mask;
    }
    // Shift the entries after it back, so no probe runs past a gap.
    for (size_t j = (i + 1) & mask; table_[j]; j = (j + 1) & mask) {
        const size_t home = homeOf(keyOf(*at(table_[j] - 1)), mask);
        // An entry at j may fill the gap at i unless its home lies after i and up to j, counted
        // round the table's end. With the gap at 5 and an entry at 7, home 5 lets it move, while
        // home 6 keeps it, since a probe from 6 would miss it at 5.
        const bool movable = i <= j ? (home <= i || home > j) : (home <= i && home > j);
        if (movable) {
            table_[i] = table_[j];
            i = j;
        }
    }
    table_[i] = 0;
    --indexed_;
}

// Finds a stored cell without creating one. Row and column are cut to 16 bits, so the row must be
// checked before; columns -1 and 256 give null.
TCell* TCells::findCell(int row, int col) const {
    if ((col & 0xFFFF) > 255) return nullptr;
    const quint32 s = lookup(quint32(row & 0xFFFF) << 8 | quint32(col & 0xFF));
    return s == kNone ? nullptr : at(s);
}

// Returns the stored cell or builds a new one in the pending slot. There is one such slot, so a
// second request for a missing cell destroys the first cell if it was not stored meanwhile.
TCell* TCells::cell(int row, int col) {
    if (col < 0 || col > 255 || row < 0) throw EXLSError(EXLS_BADROWCOL);
    if (row > 65535) throw EXLSError::fmt(EXLS_ROWLIMIT, QString::number(row + 1));
    if (TCell* c = findCell(row, col)) return c;
    if (pending_ != kNone) std::destroy_at(at(pending_));
    else pending_ = newSlot();
    TCell* raw = std::construct_at(at(pending_), this, row, col);
    // A new cell takes over the format of its row and column, except during reading, when it
    // starts with the default format.
    if (common_->ProcessingState != TXLSProcessingState::psReading) {
        const int def = common_->XFTable->defaultIndex();
        TRow* r = sheet_->rows().find(row);
        TColumn* k = sheet_->columns().find(col);
        int R = r ? r->xfTableIndex() : def, C = k ? k->xfTableIndex() : def;
        // If at most one of the two has a format of its own, its index is taken whole and nothing
        // needs joining.
        if (R == def || C == def) {
            raw->xfIndex_ = R == def ? C : R;
        } else {
            // Both have a format, so they are joined field by field: the row's value wins unless
            // it is the one that counts as unset, then the column's is used. Storing is held back
            // because the cell has merely been asked for.
            preventStore = true;
            TXFData rx = r->xf(), cx = k->xf();
            TFontData rf = r->font(), cf = k->font();
            for (int e = 0; e < 4; ++e) {
                int rc = rx.*borderColorField(e), cc = cx.*borderColorField(e);
                raw->setBorderColorIndex(TCellBorderIndex(e), rc != 58 ? rc : cc);
                TXLBorderStyle rs = rx.*borderStyleField(e), cs = cx.*borderStyleField(e);
                raw->setBorderStyle(TCellBorderIndex(e), rs != bsNone ? rs : cs);
            }
            raw->setFillPatternBGColorIndex(rx.BgColor != 58 ? rx.BgColor : cx.BgColor);
            raw->setFillPatternFGColorIndex(rx.FgColor != 57 ? rx.FgColor : cx.FgColor);
            raw->setFillPattern(rx.FillPattern != xlPatternNone ? rx.FillPattern : cx.FillPattern);
            raw->setFormatStringIndex(rx.FormatIndex ? rx.FormatIndex : cx.FormatIndex);
            raw->setHAlign(rx.HAlign ? rx.HAlign : cx.HAlign);
            raw->setVAlign(rx.VAlign ? rx.VAlign : cx.VAlign);
            raw->setRotation(rx.Rotation ? rx.Rotation : cx.Rotation);
            raw->setIndent(rx.Indent ? rx.Indent : cx.Indent);
            raw->setFontUnderlineStyle(rf.UnderlineStyle ? rf.UnderlineStyle : cf.UnderlineStyle);
            raw->setFontSSStyle(rf.SSStyle ? rf.SSStyle : cf.SSStyle);
            // Settings that are on or off are on if either the row or the column has them on.
            raw->setWrap(rx.Wrap || cx.Wrap);
            raw->setFontBold(rf.Bold || cf.Bold);
            raw->setFontItalic(rf.Italic || cf.Italic);
            raw->setFontUnderline(rf.Underline || cf.Underline);
            raw->setFontStrikeOut(rf.StrikeOut || cf.StrikeOut);
            // Arial, colour 57 and height 10 count as unset: a row in Arial and a column in
            // Courier give a cell in Courier.
            raw->setFontName(rf.name() != "Arial" ? rf.name() : cf.name());
            raw->setFontColorIndex(rf.ColorIndex != 57 ? rf.ColorIndex : cf.ColorIndex);
            raw->setFontHeight(rf.Height != 10 ? rf.Height : cf.Height);
            preventStore = false;
        }
    }
    return raw;
}

// Goes through the whole store even for one cell; clearCellsRange() removes a block of them in a
// single pass.
void TCells::removeCell(TCell* c) {
    removeCells([c](const TCell& x) { return &x == c; });
}

void TCells::clearCellsRange(int top, int bottom, int left, int right) {
    removeCells([&](const TCell& c) { return c.row() >= top && c.row() <= bottom && c.col() >= left && c.col() <= right; });
}

void TCells::moveCellsRange(int top, int bottom, int left, int right, int destTop, int destLeft) {
    shiftCells(top, bottom, left, right, destTop, destLeft, true, true);
}

void TCells::copyCellsRange(int top, int bottom, int left, int right, int destTop, int destLeft) {
    shiftCells(top, bottom, left, right, destTop, destLeft, false, true);
}

// Moves or copies a block so that its upper left corner lands on destTop, destLeft. An empty block
// or an unchanged place does nothing. `ranges` makes merged ranges follow; TCustomRowCols::shift()
// passes false on a move, as it then moves the ranges itself.
void TCells::shiftCells(int top, int bottom, int left, int right, int destTop, int destLeft, bool move,
                        bool ranges) {
    if (bottom < top || right < left || (destTop == top && destLeft == left)) return;
    const int dr = destTop - top, dc = destLeft - left;
    auto inSource = [&](int r, int c) { return r >= top && r <= bottom && c >= left && c <= right; };
    auto inTarget = [&](int r, int c) {
        return r >= top + dr && r <= bottom + dr && c >= left + dc && c <= right + dc;
    };
    if (move) {
        // Cells the source covers go; source cells moved off the sheet go too.
        removeCells([&](const TCell& c) {
            // Where source and target overlap, the cell belongs to the source and stays, to be
            // moved below.
            if (!inSource(c.row(), c.col())) return inTarget(c.row(), c.col());
            return !validRow(c.row() + dr) || !validCol(c.col() + dc);
        });
        // The moved cells get their new places and go to the end of the order, last
        // stored first, the others keeping theirs.
        std::vector<quint32> moved;
        for (int i = count() - 1; i >= 0; --i)
            if (inSource(item(i)->row(), item(i)->col())) moved.push_back(ordered_ ? order_[size_t(i)] : quint32(i));
        if (!moved.empty()) {
            ensureOrdered();
            // unindex() finds a slot by the cell's present row and column, so the cells leave the
            // table before their places change.
            for (quint32 s : moved) unindex(s);
            // This test also reads the old places and has to come before the loop that sets the
            // new ones.
            std::erase_if(order_, [&](quint32 s) { return inSource(at(s)->row(), at(s)->col()); });
            for (quint32 s : moved) {
                TCell* c = at(s);
                c->row_ = quint16(c->row_ + dr);
                c->col_ = quint16(c->col_ + dc);
                index(s);
                order_.push_back(s);
            }
        }
    } else {
        // Copy from a snapshot of the source, so overlapping targets read the old content.
        struct Copy {
            int row, col, xf;
            XLSValue value;
            QByteArray tags;
        };
        std::vector<Copy> snapshot;
        for (int i = 0; i < count(); ++i) {
            TCell* c = item(i);
            if (inSource(c->row(), c->col())) snapshot.push_back({c->row(), c->col(), c->xfIndex_, c->value(), c->tags()});
        }
        for (const Copy& s : snapshot) {
            int nr = s.row + dr, nc = s.col + dc;
            // Copies that would land off the sheet are left out.
            if (!validRow(nr) || !validCol(nc)) continue;
            TCell* c = cell(nr, nc);
            c->assign(s.value);
            c->setTags(s.tags);
            // Replaces whatever format cell() took from the target's row and column by the one of
            // the source cell.
            c->xfIndex_ = s.xf;
            c->store();
        }
    }
    if (ranges) {
        TRanges& rs = sheet_->ranges();
        for (int i = 0; i < rs.rangesCount(); ++i) {
            TRange* r = rs.item(i);
            if (!r->merged()) continue;
            r->internalShift(top, bottom, left, right, destTop, destLeft, move);
            // Marks the cells at the new place as merged, creating those that were missing.
            r->mergeCells();
        }
    }
}

// ================================================================== rows and columns
TCustomRowCol::TCustomRowCol(TCustomXLSItems* owner, int index, bool isRow)
    : TCustomXLSItem(owner), index_(quint16(index)), isRow_(isRow) {
    resetDefaults();
}

// Sets the size in both units: 17 pixels are 12.75 points for a row, 64 pixels are (64 - 5) / 7,
// about 8.43 characters, for a column. The outline level is left alone.
void TCustomRowCol::resetDefaults() {
    if (isRow_) {
        sizePx_ = units::kDefaultRowHeightPx;
        size_ = units::pointsFromPixels(sizePx_);
    } else {
        sizePx_ = units::kDefaultColumnWidthPx;
        size_ = units::charsFromPixels(sizePx_);
    }
    hidden_ = false;
    xfIndex_ = common()->XFTable->defaultIndex();
}

// Low byte first: index 300 gives the bytes 44 and 1. findItem() hashes the same two bytes itself,
// so the two must be changed together.
QByteArray TCustomRowCol::key() const {
    QByteArray k(2, '\0');
    k[0] = char(index_ & 0xFF);
    k[1] = char(index_ >> 8);
    return k;
}

// Takes points for a row and characters for a column and keeps the pixels in step: 15 points are
// 20 pixels. A size that is set already changes nothing, so a new row given its default height
// stays unstored.
void TCustomRowCol::setSize(double s) {
    if (s == size_) return;
    size_ = s;
    sizePx_ = int(roundEven(isRow_ ? units::pixelsFromPoints(s) : units::pixelsFromChars(s)));
    changed_ = sizeChanged_ = true;
    store();
}

void TCustomRowCol::setSizePx(int px) {
    if (px == sizePx_) return;
    sizePx_ = px;
    size_ = isRow_ ? units::pointsFromPixels(px) : units::charsFromPixels(px);
    changed_ = sizeChanged_ = true;
    store();
}

// Only showing is asked for explicitly; un-hiding keeps the row hidden as before.
void TCustomRowCol::setHidden(bool h) {
    if (!h) return;
    hidden_ = true;
    changed_ = true;
    store();
}

// Levels go from 0 to 7; a step beyond either end is ignored.
void TCustomRowCol::incOutlineLevel() {
    if (outlineLevel_ >= 7) return;
    ++outlineLevel_;
    changed_ = true;
    store();
}

void TCustomRowCol::decOutlineLevel() {
    if (outlineLevel_ == 0) return;
    --outlineLevel_;
    changed_ = true;
    store();
}

// Formats the row or column itself and then its stored cells. Cells made later take the format in
// TCells::cell(). The loop goes by index, which holds because these cells are stored already and
// none is added.
void TCustomRowCol::applyFormat(const FormatOp& op) {
    applyToSelf(op);
    if (op.selfOnly) return;
    TCells& cells = owner_->sheet()->cells();
    for (int i = 0; i < cells.count(); ++i) {
        TCell* c = cells.item(i);
        if ((isRow_ ? c->row() : c->col()) == index_) c->applyToSelf(op);
    }
}

void TRow::clear() { static_cast<TRows*>(owner_)->clearRows(index_, index_); }
void TColumn::clear() { static_cast<TColumns*>(owner_)->clearColumns(index_, index_); }

TCustomRowCol* TCustomRowCols::findItem(int index) const {
    if (items_.count() == 0) return nullptr;
    // The bytes of key(), hashed in place.
    const char k[2] = {char(index & 0xFF), char((index >> 8) & 0xFF)};
    // The hash has to be that of key(); comparing the index then tells apart items that share a
    // hash.
    return static_cast<TCustomRowCol*>(items_.itemByHash(
        hashKey(k, 2), [i16 = index & 0xFFFF](const TCustomXLSItem& i) {
            return static_cast<const TCustomRowCol&>(i).index() == i16;
        }));
}

TCustomRowCol* TCustomRowCols::get(int index) {
    if (index < 0 || index > maxIndex()) throw EXLSError(EXLS_BADROWCOL);
    if (TCustomRowCol* r = findItem(index)) return r;
    tmp_.reset();
    std::unique_ptr<TCustomRowCol> n;
    if (rows_) n = std::make_unique<TRow>(this, index);
    else n = std::make_unique<TColumn>(this, index);
    auto* raw = n.get();
    tmp_ = std::move(n);
    return raw;
}

// Rows or columns in the span stay in the list and go back to their defaults, while their cells
// are removed.
void TCustomRowCols::clearSpan(int from, int to) {
    if (to < from) return;
    for (int i = 0; i < count(); ++i) {
        TCustomRowCol* r = item(i);
        if (r->index() >= from && r->index() <= to) r->resetDefaults();
    }
    if (rows_) sheet_->cells().clearCellsRange(from, to, 0, 255);
    else sheet_->cells().clearCellsRange(0, 65535, from, to);
}

void TCustomRowCols::shift(int from, int to, int dest, bool move) {
    if (to < from || dest == from) return;
    const int d = dest - from;
    struct Props {
        double size;
        bool hidden;
        int xf;
        bool sizeChanged;
    };
    // Snapshot the source items, then write the targets.
    std::vector<std::pair<int, Props>> source;
    for (int i = 0; i < count(); ++i) {
        TCustomRowCol* r = item(i);
        if (r->index() >= from && r->index() <= to)
            source.push_back({r->index(), {r->size(), r->hidden(), r->xfTableIndex(), r->sizeChanged()}});
    }
    // Items at the source and the target both go first, so a target whose source row had no item
    // ends up without one. Going from the end keeps the remaining positions valid during removal.
    if (move) {
        for (int i = count() - 1; i >= 0; --i) {
            int idx = item(i)->index();
            bool inSource = idx >= from && idx <= to;
            bool inTarget = idx >= dest && idx <= dest + (to - from);
            if (inSource || inTarget) removeAt(i);
        }
    }
    for (const auto& [idx, p] : source) {
        int t = idx + d;
        if (t < 0 || t > maxIndex()) continue;
        TCustomRowCol* r = get(t);
        r->setSize(p.size);
        // setSize() marks the size as changed, so the source's own flag is put back after it.
        r->sizeChanged_ = p.sizeChanged;
        if (p.hidden) r->setHidden(true);
        r->xfIndex_ = p.xf;
        // xfIndex_ was set past the setters, and they may have found nothing to change, so the
        // item is stored explicitly.
        storeItem(r);
    }
    // The cells of whole rows (columns 0 to 255) or whole columns (rows 0 to 65535) follow.
    TCells& cells = sheet_->cells();
    if (rows_) cells.shiftCells(from, to, 0, 255, dest, 0, move, !move);
    else cells.shiftCells(0, 65535, from, to, 0, dest, move, !move);
    if (move) {
        TRanges& rs = sheet_->ranges();
        for (int i = 0; i < rs.rangesCount(); ++i) {
            TRange* r = rs.item(i);
            bool wasMerged = r->merged();
            // The merged marks are taken off at the range's old place and set again at the new
            // one, since moving can change its rectangles.
            if (wasMerged) r->unMergeCells();
            if (rows_) r->moveRows(from, to, dest);
            else r->moveColumns(from, to, dest);
            if (wasMerged) r->mergeCells();
        }
    }
}

// Empties the rows, then moves all rows below up: deleting 3 to 5 brings row 6 to 3. If bottom is
// 65535, the span to move is empty.
void TRows::deleteRows(int top, int bottom) {
    clearRows(top, bottom);
    moveRows(bottom + 1, 65535, top);
}

// rowAfter is the row above the gap: with rowAfter 4 and n 2, row 5 goes to row 7.
void TRows::insertRows(int rowAfter, int n) { moveRows(rowAfter + 1, 65535, rowAfter + 1 + n); }

// Like deleteRows(), with 255 as the last column: deleting 2 to 3 brings column 4 to 2.
void TColumns::deleteColumns(int left, int right) {
    clearColumns(left, right);
    moveColumns(right + 1, 255, left);
}

void TColumns::insertColumns(int columnAfter, int n) { moveColumns(columnAfter + 1, 255, columnAfter + 1 + n); }

// ================================================================== ranges
std::unique_ptr<TRange> TRange::createFromA1Ref(TSheet* sheet, const QString& a1) {
    // A reference may name several rectangles. A malformed one raises an error here, before the
    // range is made.
    auto rects = parseRangeListOrRaise(a1);
    auto r = std::make_unique<TRange>(sheet);
    r->addRangeRects(*rects);
    return r;
}

void TRange::setName(const QString& n) {
    if (n.contains(' ')) throw EXLSError::fmt(EXLS_INVALIDNAME, n);
    name_ = n;
}

// Calls fn for the cells of each rectangle, row by row; a false from fn ends the whole walk, not
// just the rectangle. Missing cells are created and remain if fn stores them. fn must be done with
// its cell before it asks for another missing one. Rectangles with swapped ends are skipped.
void TRange::walk(const std::function<bool(TCell&)>& fn) {
    for (const TRangeRect& r : rects_) {
        if (r.RowTo < r.RowFrom || r.ColumnTo < r.ColumnFrom) continue;
        for (int row = r.RowFrom; row <= r.RowTo; ++row)
            for (int col = r.ColumnFrom; col <= r.ColumnTo; ++col)
                if (!fn(*sheet_->cell(row, col))) return;
    }
}

void TRange::clear() {
    walk([](TCell& c) {
        c.clear();
        return true;
    });
}

// The merge is kept twice, as a flag on the range and as a mark in the format of each cell, which
// stores cells that were missing.
void TRange::mergeCells() {
    merged_ = true;
    walk([](TCell& c) {
        c.setMerged(true);
        return true;
    });
}

// Removing the mark does not store a cell, so empty places in the range stay empty.
void TRange::unMergeCells() {
    merged_ = false;
    walk([](TCell& c) {
        c.setMerged(false);
        return true;
    });
}

// Draws the outer edges of each rectangle on its own; cells inside are not touched. xlBorderAll
// draws all four sides, another value just its side.
void TRange::bordersEdge(TXLColorIndex color, TXLBorderStyle style, TCellBorderIndex edge) {
    for (const TRangeRect& r : rects_) {
        if (r.RowTo < r.RowFrom || r.ColumnTo < r.ColumnFrom) continue;
        for (int row = r.RowFrom; row <= r.RowTo; ++row)
            for (int col = r.ColumnFrom; col <= r.ColumnTo; ++col) {
                // In the order of the edge numbers: left, right, top, bottom. A corner cell has
                // two of them, a rectangle of one cell all four.
                bool sides[4] = {col == r.ColumnFrom, col == r.ColumnTo, row == r.RowFrom, row == r.RowTo};
                for (int e = 0; e < 4; ++e) {
                    if (!sides[e] || (edge != xlBorderAll && edge != e)) continue;
                    // The first border setting stores the cell, so asking again for its next side
                    // finds the same one.
                    TCell* c = sheet_->cell(row, col);
                    c->setBorderStyle(TCellBorderIndex(e), style);
                    c->setBorderColorIndex(TCellBorderIndex(e), color);
                }
            }
    }
}

void TRange::bordersOutline(TXLColorIndex color, TXLBorderStyle style) { bordersEdge(color, style, xlBorderAll); }
void TRange::bordersOutlineRGB(TColor color, TXLBorderStyle style) {
    bordersOutline(sheet_->common()->Palette->colorToXLSColorIndex(color), style);
}
void TRange::bordersEdgeRGB(TColor color, TXLBorderStyle style, TCellBorderIndex edge) {
    bordersEdge(sheet_->common()->Palette->colorToXLSColorIndex(color), style, edge);
}

// In a merged range the first cell alone gets the value, because returning false ends the walk;
// otherwise every cell does. Formula, hyperlink and hyperlink type work the same way, while
// format() reaches all cells.
void TRange::setValue(const XLSValue& v) {
    walk([&](TCell& c) {
        c.setValue(v);
        return !merged_;
    });
}
void TRange::setFormula(const QString& f) {
    walk([&](TCell& c) {
        c.setFormula(f);
        return !merged_;
    });
}
void TRange::setHyperlink(const QString& h) {
    walk([&](TCell& c) {
        c.setHyperlink(h);
        return !merged_;
    });
}
void TRange::setHyperlinkType(TCellHyperlinkType t) {
    walk([&](TCell& c) {
        c.setHyperlinkType(t);
        return !merged_;
    });
}
void TRange::format(const std::function<void(TCell&)>& writer) {
    walk([&](TCell& c) {
        writer(c);
        return true;
    });
}

// The list owns the range. Each one is allocated singly, so the returned pointer stays valid when
// further ranges are added.
TRange* TRanges::add() {
    items_.push_back(std::make_unique<TRange>(sheet_));
    return items_.back().get();
}

TRange* TRanges::addFromA1Ref(const QString& a1) {
    items_.push_back(TRange::createFromA1Ref(sheet_, a1));
    return items_.back().get();
}

TRange* TRanges::item(int i) const {
    if (i < 0 || i >= rangesCount()) listIndexError(i);
    return items_[size_t(i)].get();
}

// ================================================================== page setup
TPageSetup::TPageSetup(TSheet* sheet) : printArea_(std::make_unique<TRange>(sheet)) {}

// Copies field by field, so a setting added to the page setup has to be added here too, or copied
// sheets lose it. An empty print area name leaves the present one.
void TPageSetup::copyFrom(const TPageSetup& o) {
    if (!o.printArea_->name().isEmpty()) printArea_->setName(o.printArea_->name());
    printArea_->setMergedFlag(o.printArea_->merged());
    printArea_->addRangeRects(*o.printArea_);
    PrintRowsOnEachPageFrom = o.PrintRowsOnEachPageFrom;
    PrintRowsOnEachPageTo = o.PrintRowsOnEachPageTo;
    PrintColumnsOnEachPageFrom = o.PrintColumnsOnEachPageFrom;
    PrintColumnsOnEachPageTo = o.PrintColumnsOnEachPageTo;
    PaperSize = o.PaperSize;
    Zoom = o.Zoom;
    Scale = o.Scale;
    StartPageNum = o.StartPageNum;
    FitPagesWidth = o.FitPagesWidth;
    FitPagesHeight = o.FitPagesHeight;
    PrintPagesOrder = o.PrintPagesOrder;
    Orientation = o.Orientation;
    HeaderMargin = o.HeaderMargin;
    FooterMargin = o.FooterMargin;
    TopMargin = o.TopMargin;
    BottomMargin = o.BottomMargin;
    LeftMargin = o.LeftMargin;
    RightMargin = o.RightMargin;
    BlackAndWhite = o.BlackAndWhite;
    Draft = o.Draft;
    PrintGrid = o.PrintGrid;
    PrintRowColLabels = o.PrintRowColLabels;
    CenterHorizontally = o.CenterHorizontally;
    CenterVertically = o.CenterVertically;
    HeaderText = o.HeaderText;
    HeaderTextRight = o.HeaderTextRight;
    HeaderTextLeft = o.HeaderTextLeft;
    FooterText = o.FooterText;
    FooterTextRight = o.FooterTextRight;
    FooterTextLeft = o.FooterTextLeft;
    RowGroupAtTop = o.RowGroupAtTop;
    ColumnGroupAtLeft = o.ColumnGroupAtLeft;
}

// ================================================================== sheets
TSheet::TSheet(TWorkbook* wbk) : wbk_(wbk) {
    // The collections take the shared tables from the sheet while they are built, so wbk_ must be
    // set and the workbook's tables must exist by now.
    cells_ = std::make_unique<TCells>(this);
    columns_ = std::make_unique<TColumns>(this);
    rows_ = std::make_unique<TRows>(this);
    ranges_ = std::make_unique<TRanges>(this);
    pageSetup_ = std::make_unique<TPageSetup>(this);
}

TSheet::~TSheet() = default;

TCommonWorkbookCellData* TSheet::common() const { return wbk_->common(); }

// checkName() throws on a name that is not allowed or is taken, before name_ changes.
void TSheet::setName(const QString& n) {
    wbk_->sheets().checkName(n);
    name_ = n;
}

// Finds the smallest rectangle around the stored cells; rows and columns that merely have a size
// or format do not count. Without cells it returns false and leaves rect as it was.
bool TSheet::getUsedRect(TRangeRect& rect) const {
    if (cells_->count() == 0) return false;
    // Each bound starts at the opposite end of the sheet, so the first cell sets all four.
    int r0 = 65535, r1 = 0, c0 = 255, c1 = 0;
    for (int i = 0; i < cells_->count(); ++i) {
        TCell* c = cells_->item(i);
        r0 = std::min(r0, c->row());
        r1 = std::max(r1, c->row());
        c0 = std::min(c0, c->col());
        c1 = std::max(c1, c->col());
    }
    rect = {quint16(r0), quint16(r1), quint8(c0), quint8(c1), 0};
    return true;
}

// The first merged range that contains the cell decides, in the order the ranges were added.
bool TSheet::findMergedRectContainingCellCoord(int row, int column, TRangeRect& rect) const {
    for (int i = 0; i < ranges_->rangesCount(); ++i) {
        TRange* r = ranges_->item(i);
        if (r->merged() && r->findRectContainingCellCoord(row, column, rect)) return true;
    }
    return false;
}

// Raises each row by one level per call. Raising stores a new row at once, so asking for the next
// one does not destroy it.
void TSheet::groupRows(int from, int to) {
    for (int i = from; i <= to; ++i) rows_->row(i)->incOutlineLevel();
}
void TSheet::unGroupRows(int from, int to) {
    for (int i = from; i <= to; ++i) rows_->row(i)->decOutlineLevel();
}
void TSheet::groupColumns(int from, int to) {
    for (int i = from; i <= to; ++i) columns_->column(i)->incOutlineLevel();
}
void TSheet::unGroupColumns(int from, int to) {
    for (int i = from; i <= to; ++i) columns_->column(i)->decOutlineLevel();
}

void TSheet::protectWithMode(const QByteArray& password, quint16 mode) {
    protectHash_ = protectionPasswordHash(password);
    protectMode_ = mode;
}

// Compares password hashes; if they differ, the protection stays as it was.
bool TSheet::unProtect(const QByteArray& password) {
    if (protectionPasswordHash(password) != protectHash_) return false;
    unProtectWithoutPassword();
    return true;
}

void TSheet::unProtectWithoutPassword() {
    protectHash_ = 0;
    protectMode_ = 17408;
}

void TSheet::freeze(int row, int column) {
    WindowOptions.FreezePoint.Row = quint16(row);
    WindowOptions.FreezePoint.Column = quint8(column);
}

// Adds the source's content to what is here and is meant for a new sheet. Both sheets must share
// one workbook, because format indices are copied as numbers.
void TSheet::copyContentFrom(TSheet& src) {
    for (int i = 0; i < src.cells().count(); ++i) {
        TCell* s = src.cells().item(i);
        cells_->cell(s->row(), s->col())->copyContentFrom(*s);
    }
    auto copyRowCols = [](TCustomRowCols& from, TCustomRowCols& to) {
        for (int i = 0; i < from.count(); ++i) {
            TCustomRowCol* s = from.item(i);
            TCustomRowCol* d = to.get(s->index());
            d->setSize(s->size());
            if (s->hidden()) d->setHidden(true);
            // Sets the index on the row or column alone. A format setter would also change the
            // cells, which have their formats already.
            d->setXFTableIndex(s->xfTableIndex());
            // Stores the item even if its values are all defaults, so the copy has the same rows
            // and columns in its list as the source.
            to.storeItem(d);
        }
    };
    copyRowCols(src.rows(), *rows_);
    copyRowCols(src.columns(), *columns_);
    for (int i = 0; i < src.ranges().rangesCount(); ++i) {
        TRange* s = src.ranges().item(i);
        TRange* d = ranges_->add();
        if (!s->name().isEmpty()) d->setName(s->name());
        d->addRangeRects(*s);
        if (s->merged()) d->mergeCells();
    }
    pageSetup_->copyFrom(src.pageSetup());
    pageBreaks_.addCellCoords(src.pageBreaks());
    for (int i = 0; i < src.images().count(); ++i) {
        TXLSImage* im = src.images().item(i);
        images_.addStretch(im->fileName(), im->leftColumn(), im->topRow(), im->rightColumn(), im->bottomRow());
    }
    WindowOptions = src.WindowOptions;
}

// ------------------------------------------------------------------ sheet list
TSheet* TSheets::sheet(int i) const {
    if (i < 0 || i >= count()) listIndexError(i, true);
    return sheets_[size_t(i)].get();
}

// The file format takes sheet names of at most 31 characters, without : \ / ? * [ ]
// and not starting or ending with an apostrophe; readers refuse a file that breaks this.
void TSheets::checkName(const QString& name) const {
    if (name.isEmpty()) throw EXLSError(EXLS_BADSHEETNAMELENGTH);
    if (name.size() > 31 || name.trimmed().isEmpty() || name.startsWith('\'') || name.endsWith('\''))
        throw EXLSError(EXLS_BADSHEETNAME);
    for (QChar c : name)
        if (QStringView(u":\\/?*[]").contains(c)) throw EXLSError(EXLS_BADSHEETNAME);
    for (const auto& s : sheets_)
        if (s->name() == name) throw EXLSError(EXLS_BADSHEETNAME);
}

TSheet* TSheets::add(const QString& name) {
    checkName(name);
    auto s = std::make_unique<TSheet>(wbk_);
    // Set directly, as the name has been checked and the sheet is not in the list yet.
    s->name_ = name;
    s->index_ = count();
    sheets_.push_back(std::move(s));
    return sheets_.back().get();
}

TSheet* TSheets::addTo(int destInd, const QString& name) {
    TSheet* s = add(name);
    move(count() - 1, destInd);
    return s;
}

// A sheet's index_ must equal its place in the list, so each insertion in the middle, move or
// removal ends with this call.
void TSheets::renumber() {
    for (int i = 0; i < count(); ++i) sheets_[size_t(i)]->index_ = i;
}

void TSheets::move(int sourceInd, int destInd) {
    // Called for its range check, which raises an error before anything is moved; copy() and
    // remove() use it likewise.
    sheet(sourceInd);
    // destInd is the place after the move: of sheets A, B, C, moving 0 to 2 takes A out and puts
    // it behind C. Values out of range go to the nearest end.
    destInd = std::clamp(destInd, 0, count() - 1);
    auto s = std::move(sheets_[size_t(sourceInd)]);
    sheets_.erase(sheets_.begin() + sourceInd);
    sheets_.insert(sheets_.begin() + destInd, std::move(s));
    renumber();
}

TSheet* TSheets::copy(int sourceInd, int destInd, const QString& newName) {
    TSheet* src = sheet(sourceInd);
    checkName(newName);
    auto s = std::make_unique<TSheet>(wbk_);
    s->name_ = newName;
    // The copy is filled before it enters the list, so an error on the way leaves the list
    // unchanged.
    s->copyContentFrom(*src);
    TSheet* raw = s.get();
    // Here count() itself is allowed, unlike in move(), as the list grows by one and the copy may
    // go behind the last sheet.
    destInd = std::clamp(destInd, 0, count());
    sheets_.insert(sheets_.begin() + destInd, std::move(s));
    renumber();
    return raw;
}

void TSheets::remove(int ind) {
    sheet(ind);
    sheets_.erase(sheets_.begin() + ind);
    renumber();
}

// Names are unique, so it stops at the first match; an unknown name does nothing.
void TSheets::removeByName(const QString& name) {
    for (int i = 0; i < count(); ++i)
        if (sheets_[size_t(i)]->name() == name) {
            remove(i);
            return;
        }
}

// ================================================================== workbook
TWorkbook::TWorkbook(int sheetCount) {
    formats_ = std::make_unique<TFormatStrings>();
    fonts_ = std::make_unique<TVirtualFontTable>();
    xfs_ = std::make_unique<TVirtualXFTable>();
    linkTable_ = std::make_unique<TXLSLinkTable>();
    palette_ = std::make_unique<TXLPalette>();
    // common_ holds plain pointers to the tables. They must be set before the first sheet is made,
    // since sheets, cells and rows read them from the start.
    common_ = {fonts_.get(), xfs_.get(), formats_.get(), palette_.get(), TXLSProcessingState::psNothing};
    sheets_ = std::make_unique<TSheets>(this);
    for (int i = 0; i < sheetCount; ++i) sheets_->add(QString("Sheet%1").arg(i + 1));
    if (sheetCount > 0) sheets_->sheet(0)->setSelected(true);
}

// The sheets go before the tables that their items reach through common().
TWorkbook::~TWorkbook() { sheets_.reset(); }

// Empties the sheets first, because their items refer to the tables replaced below. The palette
// object is kept.
void TWorkbook::clear() {
    sheets_->clear();
    formats_ = std::make_unique<TFormatStrings>();
    fonts_ = std::make_unique<TVirtualFontTable>();
    xfs_ = std::make_unique<TVirtualXFTable>();
    linkTable_->clear();
    // The new tables lie at new addresses, and without these lines common_ would still point to
    // the destroyed ones.
    common_.FontTable = fonts_.get();
    common_.XFTable = xfs_.get();
    common_.FormatStringsTable = formats_.get();
    protectHash_ = 0;
}

// The name must match exactly, including case; otherwise the result is null.
TSheet* TWorkbook::sheetByName(const QString& name) const {
    for (int i = 0; i < sheets_->count(); ++i)
        if (sheets_->sheet(i)->name() == name) return sheets_->sheet(i);
    return nullptr;
}

void TWorkbook::protect(const QByteArray& password) { protectHash_ = protectionPasswordHash(password); }

// A hash of 0 stands for an unprotected workbook, as after clear(). A wrong password returns false
// and changes nothing.
bool TWorkbook::unProtect(const QByteArray& password) {
    if (protectionPasswordHash(password) != protectHash_) return false;
    protectHash_ = 0;
    return true;
}

} // namespace xls
