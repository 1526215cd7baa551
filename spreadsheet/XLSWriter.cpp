/*
 * Writes a workbook in the binary BIFF8 format: one stream of records, each with a number, a
 * length and a body, held in a compound file on disk or in memory. The constructor fills the
 * workbook's link table, compiling formulas once for what they register. Both save paths run
 * writeAll(), which first collects the shared strings and drawings, then writes the workbook-wide
 * records and after them the sheets. Padding and, when a password is set, an encrypting second
 * pass follow. The passes depend on each other: bytesWrote_ doubles as the stream position, sheet
 * positions are patched in later, and sstIndex_ is read back in the cell order in which it was
 * built.
 */
#include "spreadsheet/XLSWriter.h"

#include "spreadsheet/CFile.h"
#include "spreadsheet/MSOData.h"
#include "spreadsheet/XLSFile.h"
#include "spreadsheet/XLSFormula.h"
#include "spreadsheet/XLSRichText.h"
#include "spreadsheet/XLSUnits.h"
#include "spreadsheet/XLSWorkbook.h"

#include <QHash>
#include <QIODevice>
#include <algorithm>
#include <cstring>
#include <cmath>

namespace xls {

namespace {
// One value for the whole process; saveAs() reads it at each call, so a change affects later saves
// of every protected workbook.
QString g_defaultPassword = QStringLiteral("VelvetSweatshop");
// Largest body of a single record. writeSST() and the drawing group in writeGlobals() cut longer
// data at this size and go on in records numbered 0x003C.
constexpr int kMaxRecordBody = 8224;

// Builds a counted string: the length in one or two bytes, a flag byte of 1 for 16-bit characters,
// then the text. With countBytes 2, "AB" gives 02 00 01 41 00 42 00. A one-byte count holds no
// more than 255, so that form is for short texts such as sheet names.
QByteArray u16Text(const QString& s, int countBytes) {
    QByteArray b;
    if (countBytes == 1) b.append(char(s.size()));
    else putWord(b, quint16(s.size()));
    b.append('\1');
    b.append(wideToBytes(s));
    return b;
}

// A string cell's entry of the shared string table.
bool isStringValue(const XLSValue& v) { return v.isString(); }
} // namespace

QString defaultWorkbookPassword() { return g_defaultPassword; }
void setDefaultWorkbookPassword(const QString& p) { g_defaultPassword = p; }

TXLSWriter::TXLSWriter(TXLSFile& file) : file_(file), wbk_(file.workbook()), linkTable_(file.workbook().linkTable()) {
    // Number of built-in cell formats that writeGlobals() puts ahead of the workbook's own. A
    // workbook whose data came from a file gets none of them.
    defaultXFCount_ = file.dataFromFile() ? 0 : 21;
    // The parser must exist before fillLinkTable(), which compiles formulas with it. It works on
    // the workbook's link table, so what it registers there is what writeGlobals() later writes.
    parser_ = std::make_unique<TXLSFormulaParser>(&linkTable_);
    try {
        fillLinkTable();
    } catch (...) {
        // The destructor does not run when a constructor throws, so the clearing it would do is
        // repeated here.
        linkTable_.clear(); // a later save starts from an empty table again
        throw;
    }
}

void TXLSWriter::fillLinkTable() {
    // Link table: the sheets, then the names of every sheet (in order of the sheet names).
    TXLSLinkDocument* local = linkTable_.localDocument();
    // Sheet names go in first and in workbook order; the sorting further down affects only the
    // order in which the defined names are added.
    TSheets& sheets = wbk_.sheets();
    for (int i = 0; i < sheets.count(); ++i) local->addSheetName(sheets[i]->name());
    linkTable_.addLocalSheetIndexes();
    std::vector<TSheet*> byName;
    for (int i = 0; i < sheets.count(); ++i) byName.push_back(sheets[i]);
    // Names are compared after a round trip through the ANSI code page, so characters it lacks
    // take part in the form the conversion gives them. The stable sort keeps workbook order for
    // sheets that compare equal.
    std::stable_sort(byName.begin(), byName.end(), [](TSheet* a, TSheet* b) {
        return QString::localeAwareCompare(ansiToWide(wideToAnsi(a->name())), ansiToWide(wideToAnsi(b->name()))) < 0;
    });
    for (TSheet* s : byName) {
        // The sheet's own index in the workbook, not its place in the sorted list, ties the name
        // to its sheet.
        const quint16 si = quint16(s->index());
        for (int r = 0; r < s->ranges().rangesCount(); ++r) {
            TRange* rg = s->ranges().item(r);
            // Ranges without a name are skipped here. The print area and the print titles below
            // are added with an empty text and are told apart by their built-in code instead.
            if (!rg->name().isEmpty()) local->addName(rg->name(), *rg, si, binNoName);
        }
        TPageSetup& ps = s->pageSetup();
        if (!ps.printArea().empty()) local->addName({}, ps.printArea(), si, binPrintArea);
        TRangeRects titles;
        // -1 marks an unset bound, and both bounds must be set. Repeated rows become a rectangle
        // over columns 0 to 255, repeated columns one over rows 0 to 65535; both can end up in the
        // same print titles name.
        if (ps.PrintRowsOnEachPageFrom != -1 && ps.PrintRowsOnEachPageTo != -1)
            titles.addRect(ps.PrintRowsOnEachPageFrom, ps.PrintRowsOnEachPageTo, 0, 255);
        if (ps.PrintColumnsOnEachPageFrom != -1 && ps.PrintColumnsOnEachPageTo != -1)
            titles.addRect(0, 65535, ps.PrintColumnsOnEachPageFrom, ps.PrintColumnsOnEachPageTo);
        if (titles.rectsCount() > 0) local->addName({}, titles, si, binPrintTitles);
    }
    // Compile once so every name, sheet and document that formulas use is registered.
    for (int i = 0; i < sheets.count(); ++i) {
        TSheet* s = sheets[i];
        for (int c = 0; c < s->cells().count(); ++c) {
            const TCell* cell = s->cells().item(c);
            if (cell->hasFormula()) parser_->parse(cell->formula());
        }
        // The returned body is dropped; the call is made for what compiling the validation's
        // formulas adds to the link table. writeSheet() builds the body again when it writes it.
        for (int v = 0; v < s->cellValidations().count(); ++v) buildDvBody(*s->cellValidations().item(v), *parser_);
    }
}

// The link table belongs to the workbook and outlives the writer, so it is emptied for the next
// writer to fill.
TXLSWriter::~TXLSWriter() { linkTable_.clear(); }

// The unclamped value is kept, because writeSheet() adds a small step to it for each cell and
// rounding may carry the sum slightly past its goal. Only the value handed to the callback is held
// within 0 to 1.
void TXLSWriter::progress(double v) {
    progressRate_ = v;
    if (OnProgress) OnProgress(std::clamp(v, 0.0, 1.0));
}

// ---------------------------------------------------------------- record output
void TXLSWriter::putBytes(const QByteArray& b) { putBytes(b.constData(), int(b.size())); }
// Record output ends up here, which keeps bytesWrote_ in step with the stream. writeGlobals() and
// writeSheet() use that counter as a stream position, so bytes appended to the stream by another
// way would make the stored sheet positions wrong.
void TXLSWriter::putBytes(const char* p, int n) {
    stream_->write(p, n);
    bytesWrote_ += quint32(n);
}
void TXLSWriter::putByte(quint8 v) { putBytes(QByteArray(1, char(v))); }
void TXLSWriter::putWord(quint16 v) {
    QByteArray b;
    xls::putWord(b, v);
    putBytes(b);
}
void TXLSWriter::putDWord(quint32 v) {
    QByteArray b;
    xls::putDWord(b, v);
    putBytes(b);
}
void TXLSWriter::putRecord(quint16 num, const QByteArray& body) { putRecord(num, body.constData(), int(body.size())); }
// Writes the four-byte header, number then length, low byte first, and the body after it. The
// length field has 16 bits, so callers must split long data beforehand. Both branches produce the
// same bytes; the limit of 32 must match the size of the stack buffer below.
void TXLSWriter::putRecord(quint16 num, const char* body, int size) {
    if (size > 32) {
        QByteArray r;
        r.reserve(4 + size);
        xls::putWord(r, num);
        xls::putWord(r, quint16(size));
        r.append(body, size);
        putBytes(r);
        return;
    }
    // A small record: header and body in one piece on the stack.
    char b[4 + 32];
    b[0] = char(num & 0xFF);
    b[1] = char(num >> 8);
    b[2] = char(size & 0xFF);
    b[3] = char(size >> 8);
    std::memcpy(b + 4, body, size_t(size));
    // Header and body go out in a single write: a number cell with its 14-byte body makes one
    // write of 18 bytes.
    putBytes(b, 4 + size);
}

// ---------------------------------------------------------------- saving
void TXLSWriter::saveAs(const QString& fileName) {
    // A protected workbook saved without a password of its own is encrypted with the default one;
    // otherwise the empty password leaves the file unencrypted.
    saveAsProtected(fileName, wbk_.isProtected() ? defaultWorkbookPassword() : QString());
}

void TXLSWriter::saveAsProtected(const QString& fileName, const QString& password) {
    password_ = password;
    if (!password_.isEmpty()) passwordToBlock(password_); // refuse a long password before any file exists
    cfile_ = std::make_unique<TCFile>(cfCreateNew, fileName);
    try {
        // stream_ points into the compound file held by cfile_, which is why both are dropped
        // together on success and on failure.
        stream_ = cfile_->root()->addNewStream("Workbook");
        writeAll();
        // The order matters: encrypt() rewrites the finished stream, so writing and padding come
        // first, and close() comes last so that the file receives the final bytes.
        pad();
        if (!password_.isEmpty()) encrypt();
        cfile_->close();
    } catch (...) {
        cfile_.reset(); // discards the unfinished file
        stream_ = nullptr;
        throw;
    }
    cfile_.reset();
    stream_ = nullptr;
}

void TXLSWriter::saveToStream(QIODevice& stream) { saveToStreamProtected(stream, {}); }

void TXLSWriter::saveToStreamProtected(QIODevice& target, const QString& password) {
    password_ = password;
    if (!password_.isEmpty()) passwordToBlock(password_);
    // The compound file is built in memory and copied to the target as the last step, so an error
    // while writing or encrypting leaves the target untouched.
    cfile_ = std::make_unique<TCFile>(cfCreateNewInMemory, QString());
    try {
        stream_ = cfile_->root()->addNewStream("Workbook");
        writeAll();
        pad();
        if (!password_.isEmpty()) encrypt();
        cfile_->saveLockBytesToStream(target);
    } catch (...) {
        cfile_.reset();
        stream_ = nullptr;
        throw;
    }
    cfile_.reset();
    stream_ = nullptr;
}

// Runs the passes in the order they need each other: writeGlobals() writes the shared strings and
// the drawing group, so both must be collected before it, and it notes the sheet positions that
// writeSheet() patches.
void TXLSWriter::writeAll() {
    progress(0);
    TSheets& sheets = wbk_.sheets();
    if (sheets.count() == 0) throw EXLSError(EXLS_NOSHEETS);
    bool anySelected = false;
    for (int i = 0; i < sheets.count(); ++i) anySelected |= sheets[i]->selected();
    // At least one sheet has to be selected. This changes the workbook itself, and the selection
    // remains after the save.
    if (!anySelected) sheets[0]->setSelected(true);
    // Frees the string table and the drawings on every way out, including an exception from one of
    // the passes.
    struct Release {
        TXLSWriter* w;
        ~Release() {
            w->sst_.clear();
            w->sstIndex_.clear();
            w->mso_.reset();
        }
    } release{this};
    buildSST();
    progress(0.05);
    collectDrawings();
    progress(0.06);
    writeGlobals();
    progress(0.1);
    qint64 cells = 0;
    for (int i = 0; i < sheets.count(); ++i) cells += sheets[i]->cells().count();
    // Spreads the stretch from the current 0.1 up to 0.9 over the cells of all sheets: with 4
    // cells each adds 0.2. With no cells the step is not used, and the guard avoids dividing by
    // zero.
    if (cells > 0) progressForOneCell_ = (0.9 - progressRate_) / double(cells);
    // Room for the cells' records at once: growing by doubling copies the stream
    // and holds both copies for a moment. Pages not written take no memory.
    stream_->reserve(stream_->size() + cells * 24 + 65536);
    for (int i = 0; i < sheets.count(); ++i) writeSheet(i);
    progress(1);
}

namespace {
// The shared-string entry of a text without rich format, into e.
void plainSstEntry(const QString& t, QByteArray& e) {
    // Entry layout: character count in two bytes, low byte first, a flag byte of 1 for 16-bit
    // characters, then the characters. "Hi" takes 3 + 2 * 2 = 7 bytes: 02 00 01 48 00 69 00. The
    // caller's buffer is resized, so it can serve one entry after another.
    e.resize(3 + 2 * t.size());
    char* p = e.data();
    p[0] = char(t.size() & 0xFF);
    p[1] = char((t.size() >> 8) & 0xFF);
    p[2] = char(1);
    const ushort* u = t.utf16();
    for (qsizetype i = 0; i < t.size(); ++i) {
        p[3 + 2 * i] = char(u[i] & 0xFF);
        p[4 + 2 * i] = char(u[i] >> 8);
    }
}

// The places of the plain texts in the shared strings, by an open-addressed
// table of (hash, place); the texts themselves stay in the entries.
class PlainPlaces {
public:
    // The table size must stay a power of two, since place() and grow() use size - 1 as a bit
    // mask. grow() keeps this by doubling.
    explicit PlainPlaces(std::vector<std::variant<QString, QByteArray>>& sst) : sst_(sst), table_(1024) {}
    // Returns the text's place in the shared strings, adding it when it is new. Probing starts at
    // the masked hash and steps on until it meets the text or an empty slot; the stored hash is
    // compared first, so texts are read only on a likely match. Slots refer only to entries added
    // here, which are QString; the byte entries buildSST() adds to the same vector have no slot,
    // so std::get cannot meet one.
    quint32 place(const QString& t) {
        const quint32 h = quint32(qHash(QStringView(t)));
        size_t mask = table_.size() - 1;
        size_t i = h & mask;
        for (; table_[i].place != kNone; i = (i + 1) & mask)
            if (table_[i].hash == h && std::get<QString>(sst_[table_[i].place]) == t) return table_[i].place;
        // The next place is the current size of the shared vector, so numbers handed out here and
        // by the other lookup in buildSST() do not collide.
        const quint32 p = quint32(sst_.size());
        sst_.emplace_back(t);
        table_[i] = {h, p};
        // The table stays at most half full, which guarantees an empty slot to end each probe.
        // With 1024 slots the 513th distinct text makes it double. The slot index i is stale after
        // that, so the place p is what gets returned.
        if (++used_ * 2 > table_.size()) grow();
        return p;
    }

private:
    static constexpr quint32 kNone = 0xFFFFFFFF;
    struct Slot {
        quint32 hash = 0, place = kNone;
    };
    // After the swap table_ is the empty table of double size and old holds the entries. They are
    // placed again by their stored hashes without reading the texts, and no equality test is
    // needed because the entries are already distinct.
    void grow() {
        std::vector<Slot> old(table_.size() * 2);
        old.swap(table_);
        const size_t mask = table_.size() - 1;
        for (const Slot& e : old)
            if (e.place != kNone) {
                size_t i = e.hash & mask;
                while (table_[i].place != kNone) i = (i + 1) & mask;
                table_[i] = e;
            }
    }
    std::vector<std::variant<QString, QByteArray>>& sst_;
    std::vector<Slot> table_;
    size_t used_ = 0;
};
} // namespace

// Gives each distinct string a place in sst_ and records, per sheet, the places of its string
// cells in cell order. writeCell() takes these places one by one, so both must agree on which
// cells count as strings. Three cells "a", "b", "a" give sstTotal_ 3, two entries and the places
// 0, 1, 0.
void TXLSWriter::buildSST() {
    sst_.clear();
    sstIndex_.clear();
    sstTotal_ = 0;
    // Equal entries share one place. A text without rich format is found by the text
    // itself (shared with its cell, not copied); other entries by their bytes.
    PlainPlaces plain(sst_);
    QHash<QByteArray, quint32> other;
    // Find-or-add for entries held as finished bytes, that is rich text and 8-bit ANSI strings. It
    // numbers them in the same sst_ as the plain texts.
    auto place = [&](auto& found, const auto& key) {
        auto it = found.constFind(key);
        if (it != found.constEnd()) return *it;
        const quint32 i = quint32(sst_.size());
        found.insert(key, i);
        sst_.emplace_back(key);
        return i;
    };
    TSheets& sheets = wbk_.sheets();
    for (int s = 0; s < sheets.count(); ++s) {
        TCells& cells = sheets[s]->cells();
        std::vector<quint32> idx; // of the sheet's string cells, in cell order
        for (int c = 0; c < cells.count(); ++c) {
            TCell* cell = cells.item(c);
            // The quick path for plain text, which avoids fetching the cell's value. Such a cell
            // must also have a string value, because writeCell() decides by the value whether to
            // take a place from sstIndex_.
            const QString* text = cell->text();
            if (text && cell->richFormat().isEmpty()) {
                ++sstTotal_;
                idx.push_back(plain.place(*text));
                continue;
            }
            const XLSValue v = cell->value();
            if (!isStringValue(v)) continue;
            const QByteArray rf = cell->richFormat();
            ++sstTotal_;
            // Plain text that text() did not deliver shares the table of plain texts, so equal
            // texts still get one entry.
            if (rf.isEmpty() && v.kind() != VarKind::AnsiString) {
                idx.push_back(plain.place(std::get<QString>(v.content())));
                continue;
            }
            QByteArray chars;
            quint8 flags = 0;
            qsizetype count;
            // The body starts with a flag byte: 0 means one byte per character, otherwise two. The
            // count is in characters, so a six-byte text counts as 6 or 3.
            if (v.kind() == VarKind::AnsiString) {
                QByteArray body = biffStringBody(v.ansi());
                flags = quint8(body[0]);
                chars = body.mid(1);
                count = flags ? chars.size() / 2 : chars.size();
            } else {
                QString t = v.toText();
                chars = wideToBytes(t);
                flags = 1;
                count = t.size();
            }
            if (rf.isEmpty() && flags == 1) {
                // The same entry as the text's own.
                idx.push_back(plain.place(QString(reinterpret_cast<const QChar*>(chars.constData()), count)));
                continue;
            }
            QByteArray runs;
            if (!rf.isEmpty())
                runs = rich::descriptionToSstRuns(rf, cell->fontTableIndex(), wbk_.fontTable(), wbk_.palette());
            // Layout with rich format: character count, flags with 0x08 set, number of runs,
            // characters, runs. A run takes 4 bytes, so 12 bytes of runs are counted as 3. Without
            // rich format the run count is missing and the bit is clear; writeSST() derives the
            // header length, 5 or 3, from that bit.
            QByteArray e;
            xls::putWord(e, quint16(count));
            e.append(char(flags | (rf.isEmpty() ? 0 : 0x08)));
            if (!rf.isEmpty()) xls::putWord(e, quint16(runs.size() / 4));
            e.append(chars);
            e.append(runs);
            idx.push_back(place(other, e));
        }
        sstIndex_.push_back(std::move(idx));
    }
}

namespace {
// The item reached by an offset in pixels from the start of `first`, and the
// offset inside it scaled to 0..scale.
template <class SizeOf>
void anchorAt(SizeOf sizeOf, int first, int offsetPx, int last, double scale, quint32& index, quint32& fraction) {
    // Walks on item by item, taking each size off the offset until the rest fits. With sizes of
    // 20, first 2, offset 50 and scale 256, the rest is 30 at item 3 and 10 at item 4, giving
    // index 4 and fraction 10 * 256 / 20 = 128. An offset equal to the size stays in that item
    // with the full fraction.
    int i = first, off = offsetPx;
    for (;;) {
        const int size = sizeOf(i);
        if (off <= size || i >= last) {
            // At the last item there is nowhere further to go, so the offset is cut to its far
            // edge.
            if (i >= last && off > size) off = size;
            index = quint32(i);
            // An item of size 0 gets fraction 0, which avoids a division by zero.
            fraction = size == 0 ? 0 : quint32(roundEven(off * scale / size));
            return;
        }
        off -= size;
        ++i;
    }
}
} // namespace

// Turns a pixel offset from the top of a row into a row and a fraction in 1/256 of its height.
// Rows without an entry of their own count with the default height; 65535 is the last row.
void TXLSWriter::rowAt(TSheet& sheet, int firstRow, int offsetPx, quint32& row, quint32& fraction) {
    auto height = [&](int r) {
        TRow* rr = sheet.rows().find(r);
        return rr ? rr->visibleHeightPx() : units::kDefaultRowHeightPx;
    };
    anchorAt(height, firstRow, offsetPx, 65535, 256.0, row, fraction);
}

// The same for columns, with the fraction in 1/1024 of the width and 255 as the last column.
void TXLSWriter::columnAt(TSheet& sheet, int firstColumn, int offsetPx, quint32& col, quint32& fraction) {
    auto width = [&](int c) {
        TColumn* cc = sheet.columns().find(c);
        return cc ? cc->visibleWidthPx() : units::kDefaultColumnWidthPx;
    };
    anchorAt(width, firstColumn, offsetPx, 255, 1024.0, col, fraction);
}

// Converts the pictures and cell comments of all sheets to shapes with anchors in rows, columns
// and fractions. The pictures of every sheet are added before the first comment, and the drawing
// data is prepared only when all shapes are known.
void TXLSWriter::collectDrawings() {
    mso_ = std::make_unique<TMSOData>();
    TSheets& sheets = wbk_.sheets();
    for (int s = 0; s < sheets.count(); ++s) {
        TSheet& sh = *sheets[s];
        for (int i = 0; i < sh.images().count(); ++i) {
            TXLSImage* im = sh.images().item(i);
            int w = 0, h = 0;
            int blip = mso_->addBLIPData(ansiToWide(im->fileName()), im->imageData(), w, h);
            TMSOClientAnchor a;
            rowAt(sh, im->topRow(), im->topRowOffsetPx(), a.RowFrom, a.RowFromAddition);
            columnAt(sh, im->leftColumn(), im->leftColumnOffsetPx(), a.ColumnFrom, a.ColumnFromAddition);
            // With neither end cell set, the picture's size in pixels decides where it ends: the
            // stretch size where positive, otherwise the size that addBLIPData() reported.
            if (im->bottomRow() == -1 && im->rightColumn() == -1) {
                int hh = im->stretchToHeightPx() > 0 ? im->stretchToHeightPx() : h;
                int ww = im->stretchToWidthPx() > 0 ? im->stretchToWidthPx() : w;
                rowAt(sh, im->topRow(), im->topRowOffsetPx() + hh, a.RowTo, a.RowToAddition);
                columnAt(sh, im->leftColumn(), im->leftColumnOffsetPx() + ww, a.ColumnTo, a.ColumnToAddition);
            } else {
                // The end cell is included in the picture, so the anchor ends at the following row
                // and column: bottom row 9 gives RowTo 10.
                a.RowTo = quint32(im->bottomRow() + 1);
                a.ColumnTo = quint32(im->rightColumn() + 1);
            }
            mso_->addShapeImage(s, blip, a);
        }
    }
    for (int s = 0; s < sheets.count(); ++s) {
        TSheet& sh = *sheets[s];
        for (int i = 0; i < sh.cellComments().count(); ++i) {
            TCellComment* c = sh.cellComments().item(i);
            const int r = c->row(), col = c->column();
            // The comment box starts one row above its cell and one column to the right. Row 0 has
            // nothing above it and stays; near the end of the sheet the box moves back instead, so
            // row 65535 gives 65525 and column 255 gives 249.
            const int r0 = r == 0 ? 0 : r < 0xFFF7 ? r - 1 : r - 10;
            const int c0 = col <= 250 ? col + 1 : col - 6;
            TMSOClientAnchor a;
            rowAt(sh, r0, 10, a.RowFrom, a.RowFromAddition);
            columnAt(sh, c0, 15, a.ColumnFrom, a.ColumnFromAddition);
            // The end is measured from the same row as the start, with the same 10 pixels added,
            // so the box keeps the comment's height. The width works likewise with 15.
            rowAt(sh, r0, c->heightPx() + 10, a.RowTo, a.RowToAddition);
            columnAt(sh, c0, c->widthPx() + 15, a.ColumnTo, a.ColumnToAddition);
            QByteArray runs;
            if (!c->text().isEmpty() && !c->richFormat().isEmpty()) {
                runs = rich::descriptionToTxoRuns(c->richFormat(), 0, wbk_.fontTable(), wbk_.palette());
                // The run list has to end with an 8-byte run placed at the text's length. It is
                // added only when the list is not empty and does not already end with it.
                QByteArray closing;
                xls::putWord(closing, quint16(c->text().size()));
                xls::putWord(closing, 0);
                xls::putDWord(closing, 0);
                if (!runs.isEmpty() && runs.right(8) != closing) runs += closing;
            }
            mso_->addShapeComment(s, r, col, c->text(), c->author(), runs, a);
        }
    }
    // Must follow the last added shape and precede writeMSODataGlobal() and writeMSODataSheet().
    mso_->prepareWriteMSOData();
}

// ---------------------------------------------------------------- globals
void TXLSWriter::writeGlobals() {
    TSheets& sheets = wbk_.sheets();
    QByteArray b;
    auto bof = [](quint16 type) {
        QByteArray r;
        xls::putWord(r, 0x0600);
        xls::putWord(r, type);
        xls::putWord(r, 0x1846);
        xls::putWord(r, 0x07CD);
        xls::putDWord(r, 0x000040C1);
        xls::putDWord(r, 0x00000106);
        return r;
    };
    auto word = [](quint16 v) {
        QByteArray r;
        xls::putWord(r, v);
        return r;
    };
    putRecord(0x0809, bof(0x0005));
    if (!password_.isEmpty()) {
        // The digest is kept for encrypt(), which runs after all records are written; salt and
        // verifiers go into the file so that a reader can check the password.
        TRc4Verifier v = makeRc4Verifier(password_);
        digest_ = v.Digest;
        QByteArray fp;
        xls::putWord(fp, 1);
        xls::putWord(fp, 1);
        xls::putWord(fp, 1);
        fp.append(v.Salt).append(v.EncryptedVerifier).append(v.EncryptedVerifierHash);
        // encrypt() looks for this record to find where encryption begins, and it counts on one
        // more record, the 0x00E1 below, before switching it on.
        putRecord(0x002F, fp);
    }
    putRecord(0x00E1, word(0x04B0));
    putRecord(0x00C1, word(0));
    putRecord(0x00E2, {});
    putRecord(0x01C0, {});
    putRecord(0x0161, word(0));
    b.clear();
    for (int i = 0; i < sheets.count(); ++i) xls::putWord(b, quint16(i));
    putRecord(0x013D, b);
    if (wbk_.protectPasswordHash() != 0) {
        putRecord(0x0012, word(1));
        putRecord(0x0019, word(0));
        putRecord(0x0013, word(wbk_.protectPasswordHash()));
    } else {
        putRecord(0x0019, word(0));
        putRecord(0x0012, word(0));
    }
    // Going from the last sheet to the first leaves the lowest selected index in active: with
    // sheets 2 and 5 selected, active is 2 and the count 2.
    int active = 0, selectedCount = 0;
    for (int i = sheets.count() - 1; i >= 0; --i)
        if (sheets[i]->selected()) {
            active = i;
            ++selectedCount;
        }
    b.clear();
    // The active index appears twice, the second time as 0 for the first ten sheets: sheet 3 gives
    // 3 and 0, sheet 12 gives 12 and 12.
    for (quint16 v : {quint16(0x0168), quint16(0x000F), quint16(0x2C4C), quint16(0x1A8B), quint16(0x0038),
                      quint16(active), quint16(active < 10 ? 0 : active), quint16(std::max(1, selectedCount)),
                      quint16(0x0258)})
        xls::putWord(b, v);
    putRecord(0x003D, b);
    putRecord(0x008D, word(0));
    putRecord(0x0022, word(0));
    // Fonts; the built-in styles name fonts 0 to 3, so at least four are written.
    TVirtualFontTable& fonts = wbk_.fontTable();
    // Missing fonts are filled up with font 0, so a table of two fonts is written as 0, 1, 0, 0.
    for (int i = 0; i < std::max(fonts.count(), 4); ++i)
        putRecord(0x0031, fontRecordBody(i < fonts.count() ? fonts.font(i) : fonts.font(0)));
    TFormatStrings& formats = wbk_.formatStrings();
    // The first 36 entries of the list are left out. Cell formats name a number format by its
    // ifmt, not by its position in this list, as the conversion further down shows.
    for (int i = 36; i < formats.formatsCount(); ++i) {
        TNumberFormat f = formats.format(i);
        b.clear();
        xls::putWord(b, f.ifmt);
        b.append(u16Text(f.FormatString, 2));
        putRecord(0x041E, b);
    }
    if (defaultXFCount_ == 21) {
        static const char* const builtIn[] = {
            "00 00 00 00 F5 FF 20 00 00 00 00 00 00 00 00 00 00 00 C0 20",
            "00 00 00 00 01 00 20 00 00 00 00 00 00 00 00 00 00 00 C0 20",
            "01 00 2C 00 F5 FF 20 00 00 F8 00 00 00 00 00 00 00 00 C0 20",
            "01 00 2A 00 F5 FF 20 00 00 F8 00 00 00 00 00 00 00 00 C0 20",
            "01 00 09 00 F5 FF 20 00 00 F8 00 00 00 00 00 00 00 00 C0 20",
            "01 00 2B 00 F5 FF 20 00 00 F8 00 00 00 00 00 00 00 00 C0 20",
            "01 00 29 00 F5 FF 20 00 00 F8 00 00 00 00 00 00 00 00 C0 20"};
        for (int i = 0; i < 21; ++i) {
            // The first 15 records are all alike; records 15 to 20 take entries 1 to 6 of the
            // array.
            const char* hex = i < 15 ? builtIn[0] : builtIn[i - 14];
            putRecord(0x00E0, QByteArray::fromHex(QByteArray(hex).replace(' ', "")));
        }
    }
    TVirtualXFTable& xfs = wbk_.xfTable();
    for (int i = 0; i < xfs.count(); ++i) {
        TXFData x = xfs.xf(i);
        // BIFF has no font with index 4, so table index 4 is stored as 5, and all later ones move
        // up by one too.
        if (x.FontIndex > 3) x.FontIndex++;
        // Replaces the position in the format list by the number under which the format is known
        // in the file. x is a copy, so the workbook's own table keeps its positions.
        x.FormatIndex = formats.format(x.FormatIndex).ifmt;
        putRecord(0x00E0, xfRecordBody(x));
    }
    const struct {
        quint16 xf;
        quint8 style;
    } styles[] = {{0x10, 4}, {0x11, 7}, {0x00, 0}, {0x12, 5}, {0x13, 3}, {0x14, 6}};
    // The top bit marks a built-in style, so format 0x10 is written as 0x8010. The values 0x10 to
    // 0x14 are the last five of the 21 built-in cell formats.
    for (const auto& s : styles) {
        b.clear();
        xls::putWord(b, quint16(s.xf | 0x8000));
        b.append(char(s.style)).append(char(0xFF));
        putRecord(0x0293, b);
    }
    // The format's palette holds 56 colours; the model's 57th entry is not written.
    b.clear();
    xls::putWord(b, 56);
    for (int i = 0; i < 56; ++i) {
        // The colour's low byte goes first and a zero byte fills the fourth place: 0x332211
        // becomes 11 22 33 00.
        TColor c = wbk_.palette().color(i);
        b.append(char(c & 0xFF)).append(char((c >> 8) & 0xFF)).append(char((c >> 16) & 0xFF)).append('\0');
    }
    putRecord(0x0092, b);
    sheetOffsets_.clear();
    for (int i = 0; i < sheets.count(); ++i) {
        // Position of the four zero bytes that open the next record's body, just past its 4-byte
        // header: a record starting at 1000 gives 1004. writeSheet() overwrites them with the
        // sheet's real position.
        sheetOffsets_.push_back(bytesWrote_ + 4);
        b.clear();
        xls::putDWord(b, 0);
        xls::putWord(b, sheets[i]->visible() ? 0 : 1);
        b.append(u16Text(sheets[i]->name(), 1));
        putRecord(0x0085, b);
    }
    b.clear();
    xls::putWord(b, 1);
    xls::putWord(b, 1);
    putRecord(0x008C, b);
    for (int d = 0; d < linkTable_.documentsCount(); ++d) {
        putRecord(0x01AE, linkTable_.supbookData(d));
        TXLSLinkDocument* doc = linkTable_.document(d);
        // External names belong to the document record directly before them, so they are written
        // inside this loop; the local document's names follow separately below.
        if (!doc->IsLocal)
            for (int n = 0; n < doc->namesCount(); ++n) putRecord(0x0023, linkTable_.externalNameData(d, n));
    }
    // The NAME bodies may add XTI entries, so they are built before EXTERNSHEET is written.
    std::vector<QByteArray> names;
    for (int n = 0; n < linkTable_.localDocument()->namesCount(); ++n) names.push_back(linkTable_.nameData(n));
    putRecord(0x0017, linkTable_.externsheetData());
    for (const QByteArray& n : names) putRecord(0x0018, n);
    QByteArray group = mso_->writeMSODataGlobal();
    // Cuts the drawing group into pieces, the first numbered 0x00EB and the rest as continuations:
    // 20000 bytes make 8224, 8224 and 3552. An empty group writes nothing.
    for (qsizetype at = 0; at < group.size(); at += kMaxRecordBody)
        putRecord(at == 0 ? 0x00EB : 0x003C, group.mid(at, kMaxRecordBody));
    b.clear();
    xls::putWord(b, 0x01C1);
    xls::putWord(b, 0);
    xls::putDWord(b, 0x00016960);
    putRecord(0x01C1, b);
    writeSST();
    putRecord(0x00FF, word(0));
    putRecord(0x000A, {});
}

// Packs all shared strings into one record and its continuations. Entries may be cut between two
// bodies, but not inside their header and not in the middle of a 16-bit character.
void TXLSWriter::writeSST() {
    // One record body and one plain entry, each reused.
    QByteArray cur, plainEntry;
    cur.reserve(kMaxRecordBody);
    // First the number of string cells, repeats included, then the number of distinct entries.
    xls::putDWord(cur, quint32(sstTotal_));
    xls::putDWord(cur, quint32(sst_.size()));
    quint16 curNum = 0x00FC;
    for (const auto& entry : sst_) {
        const QByteArray* bytes = std::get_if<QByteArray>(&entry);
        if (!bytes) {
            plainSstEntry(std::get<QString>(entry), plainEntry);
            bytes = &plainEntry;
        }
        const QByteArray& e = *bytes;
        // Byte 2 of an entry is its flag byte, as laid out in plainSstEntry() and buildSST().
        const bool utf16 = e[2] & 1;
        const int header = (e[2] & 0x08) ? 5 : 3;
        qsizetype written = 0;
        while (written < e.size()) {
            qsizetype room = kMaxRecordBody - cur.size();
            // A new body is started when fewer than 4 bytes are left, or when a fresh entry could
            // not get its header and one character in. The minimum of 4 also ensures that each
            // pass moves forward even after the cut below takes a byte back.
            if (room < 4 || (written == 0 && room < header + (utf16 ? 2 : 1))) {
                putRecord(curNum, cur);
                curNum = 0x003C;
                cur.resize(0);
                // A text that goes on in a continuation record must state its character width
                // again, so the new body opens with a flag byte.
                if (written > 0) cur.append(char(utf16 ? 1 : 0));
                room = kMaxRecordBody - cur.size();
            }
            qsizetype piece = std::min(e.size() - written, room);
            // The header has 3 or 5 bytes, so 16-bit characters begin at odd offsets and a cut at
            // an even offset would split one. With a 3-byte header a cut at 100 moves back to 99,
            // after 48 whole characters.
            if (utf16 && written + piece < e.size() && (written + piece) % 2 == 0) --piece;
            cur.append(e.constData() + written, piece);
            written += piece;
        }
    }
    putRecord(curNum, cur);
}

// ---------------------------------------------------------------- sheet substream
void TXLSWriter::writeSheet(int si) {
    TSheet& sh = *wbk_.sheets()[si];
    // Patch the sheet's position into its BOUNDSHEET record.
    const quint32 here = bytesWrote_;
    stream_->setPosition(sheetOffsets_[size_t(si)]);
    stream_->writeDWord(here);
    stream_->setPosition(here);

    QByteArray b;
    auto word = [](quint16 v) {
        QByteArray r;
        xls::putWord(r, v);
        return r;
    };
    auto dbl = [](double v) {
        QByteArray r;
        xls::putDouble(r, v);
        return r;
    };
    b.clear();
    for (quint16 v : {quint16(0x0600), quint16(0x0010), quint16(0x1846), quint16(0x07CD)}) xls::putWord(b, v);
    xls::putDWord(b, 0x000040C1);
    xls::putDWord(b, 0x00000106);
    putRecord(0x0809, b);
    b.clear();
    for (quint32 v : {0u, 0u, 0x0000FFFFu, 0u}) xls::putDWord(b, v);
    putRecord(0x020B, b);
    TCellCoords& pb = sh.pageBreaks();
    b.clear();
    xls::putWord(b, quint16(pb.itemsCount()));
    // Each break item goes into both lists: its row here with the column span 0 to 255, its column
    // below with the row span 0 to 0xFFFF.
    for (int i = 0; i < pb.itemsCount(); ++i) {
        xls::putWord(b, pb.item(i).Row);
        xls::putWord(b, 0);
        xls::putWord(b, 255);
    }
    putRecord(0x001B, b);
    b.clear();
    xls::putWord(b, quint16(pb.itemsCount()));
    for (int i = 0; i < pb.itemsCount(); ++i) {
        xls::putWord(b, pb.item(i).Column);
        xls::putWord(b, 0);
        xls::putWord(b, 0xFFFF);
    }
    putRecord(0x001A, b);
    TPageSetup& ps = sh.pageSetup();
    b.clear();
    xls::putWord(b, ps.PaperSize);
    xls::putWord(b, ps.Scale);
    xls::putWord(b, ps.StartPageNum);
    // The page counts for fitting apply only when Zoom is off; the bit 0x0100 in record 0x0081
    // below is set in just that case.
    xls::putWord(b, ps.Zoom ? 1 : ps.FitPagesWidth);
    xls::putWord(b, ps.Zoom ? 1 : ps.FitPagesHeight);
    // A start page of 0xFFFF means that none was chosen, and then the 0x80 bit stays clear.
    xls::putWord(b, quint16((ps.PrintPagesOrder == xlOverDown ? 1 : 0) | (ps.Orientation == xlPortrait ? 2 : 0) |
                            (ps.BlackAndWhite ? 8 : 0) | (ps.Draft ? 16 : 0) | (ps.StartPageNum != 0xFFFF ? 0x80 : 0)));
    xls::putWord(b, 0);
    xls::putWord(b, 0);
    xls::putDouble(b, ps.HeaderMargin);
    xls::putDouble(b, ps.FooterMargin);
    xls::putWord(b, 0);
    putRecord(0x00A1, b);
    putRecord(0x0081, word(quint16(0x0400 | (ps.Zoom ? 0 : 0x0100) | (ps.RowGroupAtTop ? 0 : 0x0040) |
                                   (ps.ColumnGroupAtLeft ? 0 : 0x0080))));
    putRecord(0x002A, word(ps.PrintRowColLabels ? 1 : 0));
    putRecord(0x002B, word(ps.PrintGrid ? 1 : 0));
    int R = 0, C = 0;
    // The deepest outline level of rows and columns sets the size of the outline margin. Depth 2
    // gives a margin of 58 and a level count of 3; no outline gives 0 for both.
    for (int i = 0; i < sh.rows().count(); ++i) R = std::max<int>(R, sh.rows().item(i)->outlineLevel());
    for (int i = 0; i < sh.columns().count(); ++i) C = std::max<int>(C, sh.columns().item(i)->outlineLevel());
    b.clear();
    xls::putWord(b, quint16(29 * R));
    xls::putWord(b, quint16(29 * C));
    xls::putWord(b, quint16(R ? R + 1 : 0));
    xls::putWord(b, quint16(C ? C + 1 : 0));
    putRecord(0x0080, b);
    putRecord(0x0028, dbl(ps.TopMargin));
    putRecord(0x0029, dbl(ps.BottomMargin));
    putRecord(0x0026, dbl(ps.LeftMargin));
    putRecord(0x0027, dbl(ps.RightMargin));
    putRecord(0x0083, word(ps.CenterHorizontally ? 1 : 0));
    putRecord(0x0084, word(ps.CenterVertically ? 1 : 0));
    // Joins the three sections, each behind its own code, and leaves out empty ones: left "A" and
    // right "B" give "&LA&RB". If all are empty, no header or footer record is written.
    auto headerText = [](const QString& l, const QString& c, const QString& r) {
        QString t;
        if (!l.isEmpty()) t += "&L" + l;
        if (!c.isEmpty()) t += "&C" + c;
        if (!r.isEmpty()) t += "&R" + r;
        return t;
    };
    QString ht = headerText(ps.HeaderTextLeft, ps.HeaderText, ps.HeaderTextRight);
    if (!ht.isEmpty()) putRecord(0x0014, u16Text(ht, 2));
    QString ft = headerText(ps.FooterTextLeft, ps.FooterText, ps.FooterTextRight);
    if (!ft.isEmpty()) putRecord(0x0015, u16Text(ft, 2));
    if (sh.protectPasswordHash() != 0) {
        putRecord(0x0012, word(1));
        putRecord(0x00DD, word(1));
        putRecord(0x0063, word(1));
        putRecord(0x0013, word(sh.protectPasswordHash()));
        b.clear();
        xls::putWord(b, 0x0867);
        xls::putWord(b, 0);
        b.append(QByteArray(8, '\0'));
        xls::putWord(b, 2);
        b.append('\1');
        xls::putDWord(b, 0xFFFFFFFF);
        xls::putDWord(b, sh.protectMode());
        putRecord(0x0867, b);
    }
    // Column widths: the record is 12 bytes (the last two reserved).
    for (int i = 0; i < sh.columns().count(); ++i) {
        TCustomRowCol* c = sh.columns().item(i);
        b.clear();
        // First and last column are the same, so each record covers a single column.
        xls::putWord(b, quint16(c->index()));
        xls::putWord(b, quint16(c->index()));
        xls::putWord(b, quint16(std::clamp(units::fileUnitsFromChars(c->size()), 0, 65535)));
        xls::putWord(b, quint16(xfIndex(c->xfTableIndex())));
        // The outline level sits in bits 8 to 10 and the hidden flag in bit 0: a hidden column at
        // level 2 gives 0x0201.
        xls::putWord(b, quint16(((c->outlineLevel() & 7) << 8) | (c->hidden() ? 1 : 0)));
        xls::putWord(b, 0);
        putRecord(0x007D, b);
    }
    TRangeRect used;
    if (sh.getUsedRect(used)) {
        b.clear();
        // The ends are stored one past the last used row and column, so rows 0 to 9 are written as
        // 0 and 10. Row 65535 gives 65536, which needs the four-byte field.
        xls::putDWord(b, used.RowFrom);
        xls::putDWord(b, quint32(used.RowTo) + 1);
        xls::putWord(b, used.ColumnFrom);
        xls::putWord(b, quint16(used.ColumnTo + 1));
        xls::putWord(b, 0);
        putRecord(0x0200, b);
    }
    b.clear();
    xls::putWord(b, 0);
    xls::putWord(b, 0x00FF);
    putRecord(0x0225, b);
    for (int i = 0; i < sh.rows().count(); ++i) {
        TCustomRowCol* r = sh.rows().item(i);
        b.clear();
        xls::putWord(b, quint16(r->index()));
        xls::putWord(b, 0);
        xls::putWord(b, 0);
        // Heights are stored in twentieths: a size of 12.75 becomes 255.
        xls::putWord(b, quint16(roundEven(r->size() * 20)));
        xls::putWord(b, 0);
        xls::putWord(b, 0);
        xls::putWord(b, quint16(0x0180 | (r->sizeChanged() ? 0x40 : 0) | (r->hidden() ? 0x20 : 0) |
                                (r->outlineLevel() & 7)));
        xls::putWord(b, quint16(xfIndex(r->xfTableIndex())));
        putRecord(0x0208, b);
    }
    // Places in sstIndex_ are counted per sheet, so the counter must start again before the first
    // cell.
    sstNext_ = 0;
    for (int i = 0; i < sh.cells().count(); ++i) {
        writeCell(sh, i, si);
        progress(progressRate_ + progressForOneCell_);
    }
    // Goes out without a record header from putRecord(), so the drawing data has to bring its own
    // headers.
    putBytes(mso_->writeMSODataSheet(si));
    const TSheetWindowOptions& wo = sh.WindowOptions;
    const bool frozen = wo.FreezePoint.Row != 0 || wo.FreezePoint.Column != 0;
    b.clear();
    xls::putWord(b, quint16(0x04A0 | (wo.DisplayGrids ? 2 : 0) | (wo.DisplayRowColHeaders ? 4 : 0) |
                            (wo.DisplayZero ? 0x10 : 0) | (wo.DisplayRightToLeft ? 0x40 : 0) |
                            (frozen ? 0x0108 : 0) | (sh.selected() ? 0x0200 : 0) |
                            (wo.PageBreakPreview ? 0x0800 : 0)));
    xls::putWord(b, 0);
    xls::putWord(b, 0);
    xls::putDWord(b, 0);
    xls::putWord(b, 0);
    xls::putWord(b, 0);
    xls::putDWord(b, 0);
    putRecord(0x023E, b);
    if (wo.ZoomPercent != 100) {
        b.clear();
        // The zoom is a fraction, numerator then denominator: 80 percent is written as 80 and 100.
        xls::putWord(b, wo.ZoomPercent);
        xls::putWord(b, 100);
        putRecord(0x00A0, b);
    }
    if (frozen) {
        b.clear();
        // The freeze point is used twice: first as the number of frozen columns and rows, then as
        // the first row and column shown in the scrolling part.
        xls::putWord(b, wo.FreezePoint.Column);
        xls::putWord(b, wo.FreezePoint.Row);
        xls::putWord(b, wo.FreezePoint.Row);
        xls::putWord(b, wo.FreezePoint.Column);
        // Chooses the active pane: 2, lower left, when only rows are frozen, 1, upper right, when
        // only columns are, and 0, lower right, when both are.
        xls::putWord(b, wo.FreezePoint.Column == 0 ? 2 : wo.FreezePoint.Row == 0 ? 1 : 0);
        putRecord(0x0041, b);
    }
    std::vector<TRangeRect> merged;
    for (int i = 0; i < sh.ranges().rangesCount(); ++i) {
        TRange* r = sh.ranges().item(i);
        if (r->merged())
            for (int k = 0; k < r->rectsCount(); ++k) merged.push_back(r->rect(k));
    }
    // A body of 1024 rectangles takes 2 + 1024 * 8 = 8194 bytes and so stays within the limit of
    // 8224. 2500 merged rectangles make records of 1024, 1024 and 452.
    for (size_t at = 0; at < merged.size(); at += 1024) {
        size_t n = std::min<size_t>(1024, merged.size() - at);
        b.clear();
        xls::putWord(b, quint16(n));
        for (size_t k = at; k < at + n; ++k) {
            xls::putWord(b, merged[k].RowFrom);
            xls::putWord(b, merged[k].RowTo);
            xls::putWord(b, merged[k].ColumnFrom);
            xls::putWord(b, merged[k].ColumnTo);
        }
        putRecord(0x00E5, b);
    }
    for (int i = 0; i < sh.cells().count(); ++i) {
        TCell* c = sh.cells().item(i);
        QString link = c->hyperlink();
        if (link.isEmpty()) continue;
        b.clear();
        xls::putWord(b, quint16(c->row()));
        xls::putWord(b, quint16(c->row()));
        xls::putWord(b, quint16(c->col()));
        xls::putWord(b, quint16(c->col()));
        b.append(buildHyperlinkObject(link, c->hyperlinkType()));
        putRecord(0x01B8, b);
    }
    TCellValidations& vals = sh.cellValidations();
    // The list header carries the number of validations, so exactly that many records must follow
    // it.
    if (vals.count() > 0) {
        b.clear();
        xls::putWord(b, 0x0004);
        xls::putDWord(b, 0);
        xls::putDWord(b, 0);
        xls::putDWord(b, 0xFFFFFFFF);
        xls::putDWord(b, quint32(vals.count()));
        putRecord(0x01B2, b);
        for (int i = 0; i < vals.count(); ++i) putRecord(0x01BE, buildDvBody(*vals.item(i), *parser_));
    }
    putRecord(0x000A, {});
}

// Writes one cell as the record that suits its value, or as a formula with its last result. It
// must be called for every cell of a sheet in order, since each string cell moves sstNext_ forward
// by one.
void TXLSWriter::writeCell(TSheet& sh, int ci, int si) {
    TCell* c = sh.cells().item(ci);
    const XLSValue v = c->value();
    // The shared-string place of a string cell: the cells come in the order buildSST() met them.
    const quint32 sst = isStringValue(v) ? sstIndex_[size_t(si)][sstNext_++] : 0;
    // Row, column and XF, then what the kind of value adds.
    char body[16];
    auto put16 = [&](int at, quint16 x) {
        body[at] = char(x & 0xFF);
        body[at + 1] = char(x >> 8);
    };
    // These six bytes open each kind of cell record below. The longest, a number, adds eight more,
    // so 14 of the 16 bytes are used.
    put16(0, quint16(c->row()));
    put16(2, quint16(c->col()));
    put16(4, quint16(xfIndex(c->xfTableIndex())));
    // A formula with a text result has already used its place from sstIndex_ although the text is
    // written separately here. buildSST() counts such cells as well, so skipping that step would
    // shift the strings of all later cells.
    if (c->hasFormula()) {
        QByteArray b(body, 6);
        QByteArray tokens = parser_->parse(c->formula());
        // The result field has 8 bytes. A number or date fills it with its double; other results
        // have FF FF in the last two bytes and their kind in the first: 0 text, 1 boolean with the
        // value in byte 2, 3 empty. A value of any further kind leaves it all zero.
        QByteArray res(8, '\0');
        bool stringResult = false;
        if (v.isEmpty() || v.isNull() || (v.isString() && v.textLength() == 0)) {
            res[0] = 3;
            res[6] = res[7] = char(0xFF);
        } else if (v.isNumeric()) {
            // putDouble() appends, so the eight prepared bytes have to go first.
            res.clear();
            xls::putDouble(res, v.toDouble());
        } else if (v.isDate()) {
            res.clear();
            xls::putDouble(res, fileDateSerial(v.toDouble()));
        } else if (v.isString()) {
            res[0] = 0;
            res[6] = res[7] = char(0xFF);
            stringResult = true;
        } else if (v.isBool()) {
            res[0] = 1;
            res[2] = char(v.toBool() ? 1 : 0);
            res[6] = res[7] = char(0xFF);
        }
        b.append(res);
        xls::putWord(b, 0x0002);
        xls::putDWord(b, 0);
        xls::putWord(b, quint16(tokens.size()));
        b.append(tokens);
        putRecord(0x0006, b);
        // The formula record says only that the result is a text; the text itself must follow
        // directly in this record.
        if (stringResult) putRecord(0x0207, u16Text(v.toText(), 2));
        return;
    }
    if (v.isEmpty() || v.isNull()) {
        putRecord(0x0201, body, 6);
    } else if (v.isNumeric() || v.isDate()) {
        const double d = v.isDate() ? fileDateSerial(v.toDouble()) : v.toDouble();
        quint64 u;
        std::memcpy(&u, &d, 8);
        // Shifting the bits out low byte first gives the file's byte order whatever that of the
        // machine.
        for (int i = 0; i < 8; ++i) body[6 + i] = char((u >> (8 * i)) & 0xFF);
        putRecord(0x0203, body, 14);
    } else if (v.isString()) {
        for (int i = 0; i < 4; ++i) body[6 + i] = char((sst >> (8 * i)) & 0xFF);
        putRecord(0x00FD, body, 10);
    } else if (v.isBool()) {
        body[6] = char(v.toBool() ? 1 : 0);
        body[7] = '\0';
        putRecord(0x0205, body, 8);
    }
}

// ---------------------------------------------------------------- padding and encryption
void TXLSWriter::pad() {
    // Fills the stream with zeros to a multiple of 512 bytes: 1000 bytes get 24 more, and a size
    // that already fits gets none.
    const quint32 size = stream_->size();
    if (size % 512) {
        stream_->setPosition(size);
        QByteArray zeros(512 - size % 512, '\0');
        putBytes(zeros);
    }
}

void TXLSWriter::encrypt() {
    // The records are read from this copy while the stream itself is overwritten from its start.
    const QByteArray plain = stream_->data();
    stream_->setPosition(0);
    TBIFFStream out(stream_);
    qsizetype at = 0;
    bool sawFilePass = false, on = false;
    // Goes record by record, since encryption needs the record limits. Zero padding reads as
    // records with number 0 and length 0. The loop ends when fewer than 4 bytes are left or a
    // length points past the end.
    while (at + 4 <= plain.size()) {
        quint16 num = getWord(plain, int(at)), len = getWord(plain, int(at + 2));
        if (at + 4 + len > plain.size()) break;
        out.record().RecNum = num;
        out.record().data() = EasyStream(plain.mid(at + 4, len));
        out.writeBIFFRecord();
        at += 4 + len;
        if (on) continue;
        // Tested before the flag is set below, so the switch comes one record later: 0x002F and
        // the record after it are handed over without encryption, and all further ones with it.
        if (sawFilePass) {
            out.setBIFF8EncryptionForWrite(digest_);
            on = true;
        }
        if (num == 0x002F) sawFilePass = true;
    }
    // Must come after the last record, to finish what the record writer has begun.
    out.writeBIFFRecordFinal();
}

} // namespace xls
