/*
 * Runs a word processor's cursor, selection and table commands on an office::Document held in
 * memory. Positions are offsets in the document's text form, and tables are kept as ids that are
 * turned into numbers at use. Thin methods such as CutSelection or SplitCell pack a command name
 * and its arguments for Dispatch, which works on the shared cursor, selection and block of table
 * cells. A document has to come from Open or AddPage first, though Write and DataSetExport make
 * one themselves. SaveDocument and SaveToCsv also ask for Connect and Open.
 */
#include "reporting/office/ztOOWordExportUnit.h"

#include "platform/db/Abort.h"
#include "platform/db/DataSet.h"
#include "platform/db/Field.h"
#include "reporting/office/OfisBelge.h"

#include <QAbstractTextDocumentLayout>
#include <QDir>
#include <QFile>
#include <QPainter>
#include <QPdfWriter>
#include <QUrl>
#include <QStandardPaths>
#include <QTextBlock>
#include <QTextDocument>
#include <cstdio>
#include <stdexcept>

namespace {
[[noreturn]] void fail(const QString& msg) { throw std::runtime_error(msg.toStdString()); }
const QString kGuard = QStringLiteral("Open Office Writer Oluşturulmamış");

// Builds a name from zero-based indexes. The letters have no zero digit, so c counts from 1 and is
// reduced by 1 before each division: column 27, row 4 starts with c = 28, giving B, then c = 1,
// giving A, and the name is AB5. CellNameToCR turns it back.
QString cellName(int col, int row) {
    QString letters;
    for (int c = col + 1; c > 0; c = (c - 1) / 26) letters.prepend(QChar(u'A' + (c - 1) % 26));
    return letters + QString::number(row + 1);
}
} // namespace

TZtOOWordExport::TZtOOWordExport() = default;
TZtOOWordExport::~TZtOOWordExport() = default;

// An empty guard selects the general message. The exception is a std::runtime_error, so callers
// that have this call inside their try block report a missing document as an ordinary failure, and
// the others let it through.
office::Document& TZtOOWordExport::need(const QString& guard) {
    if (!doc_) fail(guard.isEmpty() ? QStringLiteral("Açık bir Writer belgesi yok.") : guard);
    return *doc_;
}

// Sets the flag that SaveDocument and SaveToCsv test; no connection is made.
bool TZtOOWordExport::Connect() {
    FConnected = true;
    return true;
}

TPropertyValue TZtOOWordExport::MakePropertyValue(const QString& PropName, const QVariant& PropValue) {
    return {PropName, PropValue};
}

// With a file opened earlier, the file is read again, so the document, cursor, selection and table
// handles are afterwards those of a fresh Open.
void TZtOOWordExport::setVisible(bool v) {
    FVisible = v;
    if (doc_ && !FLastFile.isEmpty()) Open(FLastFile);
}

// Despite the name the result is a path. Absolute and empty names come back unchanged; a bare
// "rapor.odt" is placed in the user's documents folder. InsertFile, SaveDocument and SaveToCsv
// resolve names here, while Open and SaveAs take theirs as given.
QString TZtOOWordExport::DosyaURL(const QString& aFileName) {
    if (aFileName.isEmpty() || QDir::isAbsolutePath(aFileName)) return aFileName;
    return QDir(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation)).filePath(aFileName);
}

// ------------------------------------------------------------------ documents
bool TZtOOWordExport::Open(const QString& aFileName) {
    try {
        // The read finishes before doc_ is assigned, so a file that can't be read leaves the
        // earlier document and its cursor as they were.
        doc_ = std::make_unique<office::Document>(office::Document::read(aFileName));
    } catch (const std::exception& e) {
        ofis::showFailure(QString::fromUtf8(e.what()));
        return false;
    }
    FLastFile = aFileName;
    FDocumentOpened = true;
    // Offsets and table ids belong to the document just replaced and mean nothing in the new one.
    cur_ = selStart_ = selEnd_ = 0;
    FOTable = cellTable_ = {};
    return true;
}

// Replaces whatever document was held. The returned pointer stays owned by doc_ and is valid until
// the next Open, AddPage or effective CloseDocument.
office::Document* TZtOOWordExport::AddPage() {
    doc_ = std::make_unique<office::Document>();
    cur_ = selStart_ = selEnd_ = 0;
    FOTable = cellTable_ = {};
    return doc_.get();
}

bool TZtOOWordExport::SaveAs(const QString& aFileName) {
    // Checked outside the try block: a missing document throws, while a failed write is shown to
    // the user and returns false.
    need(kGuard);
    try {
        ofis::saveDocument(*doc_, aFileName);
        return true;
    } catch (const std::exception& e) {
        ofis::showFailure(QString::fromUtf8(e.what()));
        return false;
    }
}

void TZtOOWordExport::Print() {
    if (!doc_) fail(QStringLiteral("Open Office Writer Oluşturulmamış veya Geçerli Bir Sayfa Yok"));
    ofis::printDocument(*doc_, QStringLiteral("Writer"));
}

// Does nothing unless FDocumentOpened is set, which Open does and AddPage does not.
void TZtOOWordExport::CloseDocument() {
    if (!FDocumentOpened) return;
    FDocumentOpened = false;
    doc_.reset();
    FLastFile.clear();
    FOTable = cellTable_ = {};
}

// Paragraphs are joined with LF, with none after the last one. Without a document the result is
// empty, not an exception.
QString TZtOOWordExport::GetContent() const {
    if (!doc_) return {};
    QStringList paras;
    for (const office::ParaSpan& s : doc_->spans()) paras << doc_->para(s.ref).plain();
    return paras.join(QLatin1Char('\n'));
}

// ------------------------------------------------------------------ search and replace
bool TZtOOWordExport::Search(const QString& Kelime) {
    office::Document& d = need(kGuard);
    int e = 0;
    // The search starts at offset 0 on each call, wherever the cursor stands. Without a match the
    // cursor and selection stay as they were.
    const int s = d.find(Kelime, 0, false, true, &e);
    if (s < 0) return false;
    selStart_ = s;
    selEnd_ = cur_ = e;
    // Zero means that no page is known, so GetPageNo works it out from the cursor.
    page_ = 0;
    return true;
}

// Returns true when at least one occurrence was replaced.
bool TZtOOWordExport::Replace(const QString& Kelime, const QString& Degistir) {
    office::Document& d = need(QStringLiteral("Open Ofis Writer Tanımlanmamış"));
    if (Kelime.isEmpty()) return false;
    bool any = false;
    int from = 0, e = 0;
    for (int s = d.find(Kelime, from, false, false, &e); s >= 0; s = d.find(Kelime, from, false, false, &e)) {
        // After a successful replacement the search goes on behind the new text, so a replacement
        // that contains the word isn't replaced again: a match at 10 replaced by "xabx" continues
        // at 14. Where the document refuses the change, one step forward keeps the loop from
        // finding the same match for ever.
        if (d.replace(s, e, Degistir)) {
            any = true;
            from = s + int(Degistir.size());
        } else from = s + 1;
    }
    return any;
}

// Pairs are applied one after another over the whole document, so a later pair also sees the
// results of earlier ones: "a" to "b" followed by "b" to "c" turns "a" into "c". The lengths are
// compared before the first change, so a list that is too short replaces nothing; surplus
// replacements are ignored.
void TZtOOWordExport::Replace(const QStringList& Arananlar, const QStringList& Degistirilenler) {
    need(kGuard);
    if (Degistirilenler.size() < Arananlar.size())
        fail(QStringLiteral("Değiştirilecek metinlerin listesi aranan metinlerinkinden kısa."));
    for (int i = 0; i < Arananlar.size(); ++i) Replace(Arananlar[i], Degistirilenler[i]);
}

// Puts text at pos and, when asked, ends it with a paragraph mark, which is the character with
// code 13 in the text form.
void TZtOOWordExport::insertAt(int pos, const QString& text, bool paragraphBreak) {
    office::Document& d = need();
    int after = d.insertText(pos, text);
    if (paragraphBreak) after = d.insertText(after, QString(QChar(13)));
    // Keeps the cursor on the same text when the insertion lies at or before it: if after - pos is
    // 4, a cursor at 5 moves to 9.
    if (cur_ >= pos) cur_ += after - pos;
    page_ = 0;
}

// Text goes in front of everything already there, as a paragraph of its own, so a second call ends
// up above the first. InsertTextWriter is the one that appends.
void TZtOOWordExport::Write(const QString& aText) {
    if (!doc_) AddPage();
    // A new text cursor stands at the start of the text.
    insertAt(0, aText, true);
}

bool TZtOOWordExport::DeleteWord() {
    try {
        office::Document& d = need(kGuard);
        // Without a selection the one character after selStart_ is deleted.
        const int e = selEnd_ > selStart_ ? selEnd_ : selStart_ + 1;
        office::deleteRange(d, selStart_, e);
        selEnd_ = cur_ = selStart_;
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

void TZtOOWordExport::Paste() { Dispatch(QStringLiteral(".uno:Paste")); }

// ------------------------------------------------------------------ tables
int TZtOOWordExport::numberOf(const TWriterTable& t) const { return doc_ && t.assigned() ? doc_->tableNumber(t.id) : 0; }

// The id is looked up again on each call, because a table's number shifts when tables are added or
// removed before it. Zero from numberOf stands for an empty handle or a table that is gone.
office::Table& TZtOOWordExport::tableOf(const TWriterTable& t) {
    need(kGuard);
    const int n = numberOf(t);
    if (!n) fail(QStringLiteral("Belgede böyle bir tablo yok."));
    return *doc_->table(n);
}

// A cell block set by GotoCell or the cell commands wins over the cursor for as long as its table
// exists; otherwise the table around the cursor is taken. The handle is empty when there is
// neither.
TWriterTable TZtOOWordExport::currentTable() const {
    if (cellTable_.assigned() && numberOf(cellTable_)) return cellTable_;
    const int n = doc_ ? doc_->tableAt(cur_) : 0;
    return n ? TWriterTable{doc_->table(n)->id} : TWriterTable{};
}

// Inserts at the cursor and leaves the cursor behind the new table, so tables added in a row
// follow one another. Sizes below 1 and a cursor inside a table throw.
TWriterTable TZtOOWordExport::AddTable(int iRow, int iCol, double iLeftMargin, const QString& tblName) {
    office::Document& d = need(kGuard);
    if (iRow < 1 || iCol < 1) fail(QStringLiteral("Tablonun en az bir satırı ve bir sütunu olmalı."));
    office::Table t = office::Table::make(iRow, iCol, ofis::textWidth(d.page));
    t.name = tblName;
    t.leftMargin = iLeftMargin;
    int number = 0;
    if (!d.insertTable(cur_, cur_, t, &number)) fail(QStringLiteral("Bir tablonun içine tablo eklenemez."));
    cur_ = selStart_ = selEnd_ = d.tableEnd(number);
    // The handle is read from the table now in the document, found by the number insertTable
    // reported. It also becomes the target of the SetCellValue form that takes no table.
    FOTable = {d.table(number)->id};
    return FOTable;
}

bool TZtOOWordExport::SetCellValue(int iRow, int iCol, const QString& aValue) { return SetCellValue(FOTable, iRow, iCol, aValue); }

// Row and column count from 0. The value is put in front of what the cell holds, not in its place:
// writing "y" to a cell with "x" gives "yx". A missing table or cell returns false, as does an
// exception.
bool TZtOOWordExport::SetCellValue(const TWriterTable& objTable, int iRow, int iCol, const QString& aValue) {
    try {
        const int n = numberOf(objTable);
        if (!n) return false;
        int s = 0, e = 0;
        if (!doc_->cellRange(n, iRow, iCol, s, e)) return false;
        doc_->insertText(s, aValue); // at a new cursor: the start of the cell's text
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

// TableNo counts from 0 while the document numbers tables from 1, so GetTable(0) asks for table 1.
TWriterTable TZtOOWordExport::GetTable(int TableNo) {
    office::Document& d = need(kGuard);
    const office::Table* t = d.table(TableNo + 1);
    if (!t) fail(QStringLiteral("Belgede %1 numaralı tablo yok.").arg(TableNo));
    return {t->id};
}

int TZtOOWordExport::GetTableCount() { return need(kGuard).tableCount(); }

// Fills a new table at the cursor from the data set. The result is false when a cell couldn't be
// written or the filling was broken off by an exception; failures before that, such as an empty
// field list refused by AddTable, are thrown to the caller.
bool TZtOOWordExport::DataSetExport(db::DataSet& DataSet, bool AddFieldTitle, bool AllFields, const QStringList& AlanList) {
    if (!doc_) AddPage();
    bool result = true;
    const bool wasOpen = DataSet.active();
    if (!wasOpen) DataSet.open();
    DataSet.disableControls();
    // The destructor runs on every way out, exceptions included, so the controls are enabled again
    // and a data set opened here is closed again.
    struct Restore {
        db::DataSet& ds;
        bool wasOpen;
        ~Restore() {
            ds.enableControls();
            if (!wasOpen) ds.close();
        }
    } restore{DataSet, wasOpen};
    const std::vector<db::Field*> fields = ofis::exportFields(DataSet, AllFields, AlanList);
    // One row more than there are records, with or without titles: 10 records give 11 rows.
    // Titles, when asked for, take row 0 and the records start at row 1.
    const TWriterTable t = AddTable(DataSet.recordCount() + 1, int(fields.size()), 0, DataSet.name);
    DataSet.first();
    try {
        int row = 0;
        if (AddFieldTitle) {
            for (int c = 0; c < int(fields.size()); ++c) SetCellValue(t, 0, c, fields[size_t(c)]->displayLabel());
            row = 1;
        }
        for (; !DataSet.eof(); DataSet.next(), ++row)
            for (int c = 0; c < int(fields.size()); ++c) {
                db::Field& f = *fields[size_t(c)];
                // A null field leaves its cell empty and isn't offered to OnGetData.
                if (f.isNull()) continue;
                QString text = ofis::fieldText(f, false);
                // The handler gets the text by reference and may change it before it is written.
                if (OnGetData) OnGetData(DataSet, f, text);
                if (!SetCellValue(t, row, c, text)) result = false;
            }
    } catch (const std::exception&) {
        result = false;
    }
    return result;
}

// ------------------------------------------------------------------ commands
QVariant TZtOOWordExport::Dispatch(const QString& Command, const std::vector<TPropertyValue>& Args) {
    office::Document& d = need(kGuard);
    // Gives the value of the first argument with that name. A missing one is an invalid QVariant,
    // which reads as 0, false or an empty string in the conversions below.
    auto arg = [&](const char* name) {
        for (const TPropertyValue& p : Args)
            if (p.Name == QLatin1String(name)) return p.Value;
        return QVariant();
    };
    // The prefix is optional: ".uno:Copy" and "Copy" run the same command. An unknown name throws,
    // and a table command that lacks its table or cell block returns false.
    const QString c = Command.startsWith(QLatin1String(".uno:")) ? Command.mid(5) : Command;
    const TWriterTable ct = currentTable();
    if (c == QLatin1String("Delete")) {
        DeleteWord();
    } else if (c == QLatin1String("SelectAll")) {
        selStart_ = 0;
        // Stops before the final paragraph's closing mark, so that mark is never part of the
        // selection.
        selEnd_ = cur_ = int(d.text().size()) - 1;
        // Drops the cell block, so that a following table command goes by the cursor.
        cellTable_ = {};
    } else if (c == QLatin1String("Copy") || c == QLatin1String("Cut")) {
        // The clipboard is filled before Cut deletes, since the range no longer exists afterwards.
        ofis::setClipboard(office::copyRange(d, selStart_, selEnd_));
        if (c == QLatin1String("Cut")) {
            office::deleteRange(d, selStart_, selEnd_);
            selEnd_ = cur_ = selStart_;
        }
    } else if (c == QLatin1String("Paste")) {
        // Pasting replaces a selection. The content goes in at selStart_, and the cursor ends at
        // the position pasteFragment returns.
        if (selEnd_ > selStart_) office::deleteRange(d, selStart_, selEnd_);
        cur_ = selStart_ = selEnd_ = office::pasteFragment(d, selStart_, ofis::clipboard());
    } else if (c == QLatin1String("InsertText")) {
        // The text may come as "Text" or as "Value"; the InsertText method sends it as "Value".
        insertAt(cur_, arg("Text").isValid() ? arg("Text").toString() : arg("Value").toString(), false);
    } else if (c == QLatin1String("InsertDoc")) {
        QString name = arg("Name").toString();
        // Both a file URL and a plain path are accepted.
        if (name.startsWith(QLatin1String("file://"))) name = QUrl(name).toLocalFile();
        office::Document part = office::Document::read(name);
        office::Fragment f;
        f.blocks = part.body;
        // A run refers to a picture by its index in its own document's list. Each picture is
        // therefore copied to the end of this document's list and the run renumbered: with three
        // pictures already here, the first one copied gets index 3.
        for (office::Block& b : f.blocks)
            if (auto* p = std::get_if<office::Paragraph>(&b))
                for (office::Run& r : p->runs)
                    if (r.kind == office::Run::Picture && r.picture >= 0) {
                        d.pictures.push_back(part.pictures[size_t(r.picture)]);
                        r.picture = int(d.pictures.size()) - 1;
                    }
        cur_ = selStart_ = selEnd_ = office::pasteFragment(d, cur_, f);
    } else if (c == QLatin1String("InsertTable")) {
        const TWriterTable t = AddTable(arg("Rows").toInt(), arg("Columns").toInt(), 0, arg("TableName").toString());
        // The id lets the caller build a handle to the new table.
        return QVariant::fromValue(t.id);
    } else if (c == QLatin1String("GoToCell")) {
        if (!ct.assigned()) fail(QStringLiteral("İmleç bir tablonun içinde değil."));
        const QString to = arg("ToPoint").toString();
        // A single name has no colon, so first and last are the same part and the block is one
        // cell.
        const QStringList parts = to.split(QLatin1Char(':'));
        const TCellAdresRec a = CellNameToCR(parts.first()), b = CellNameToCR(parts.last());
        cellTable_ = ct;
        // The corners may come in either order: "B2:A1" and "A1:B2" both give rows 0 to 1 and
        // columns 0 to 1.
        r1_ = std::min(a.Row, b.Row);
        r2_ = std::max(a.Row, b.Row);
        c1_ = std::min(a.Col, b.Col);
        c2_ = std::max(a.Col, b.Col);
        int s = 0, e = 0;
        // The cursor goes to the block's upper left cell and the text selection collapses there;
        // the block itself lives in cellTable_ and the row and column bounds.
        if (d.cellRange(numberOf(ct), r1_, c1_, s, e)) cur_ = selStart_ = selEnd_ = s;
    } else if (c == QLatin1String("JumpToNextCell")) {
        if (!ct.assigned()) return false;
        office::Table& t = tableOf(ct);
        // Moves one cell to the right, and from the end of a row to the start of the next. In a
        // table of 2 rows and 3 columns, row 0 column 2 leads to row 1 column 0, and the last cell
        // stays where it is. Without a cell block the first call goes to row 0, column 0.
        if (cellTable_.assigned()) {
            int r = r1_, col = c1_ + 1;
            if (col >= int(t.rows[size_t(r)].size())) {
                col = 0;
                ++r;
            }
            if (r < t.rowCount()) r1_ = r2_ = r, c1_ = c2_ = col;
        } else {
            cellTable_ = ct;
            r1_ = r2_ = 0;
            c1_ = c2_ = 0;
        }
        int s = 0, e = 0;
        if (d.cellRange(numberOf(ct), r1_, c1_, s, e)) cur_ = selStart_ = selEnd_ = s;
    } else if (c == QLatin1String("BackgroundColor")) {
        if (!ct.assigned() || !cellTable_.assigned()) return false;
        office::Table& t = tableOf(ct);
        // The block is clipped to the cells that exist, as merged rows may be shorter than others.
        // The mask keeps the low 24 bits of the colour, so 0xFF112233 is stored as 0x112233.
        for (int r = r1_; r <= r2_ && r < t.rowCount(); ++r)
            for (int k = c1_; k <= c2_ && k < int(t.rows[size_t(r)].size()); ++k) t.rows[size_t(r)][size_t(k)].fill = arg("BackgroundColor").toLongLong() & 0xFFFFFF;
    } else if (c == QLatin1String("DeleteRows")) {
        if (!ct.assigned()) return false;
        office::Table& t = tableOf(ct);
        // Without a cell block the table's first row is the one deleted.
        const int from = cellTable_.assigned() ? r1_ : 0, to = cellTable_.assigned() ? r2_ : 0;
        t.rows.erase(t.rows.begin() + from, t.rows.begin() + std::min(to + 1, t.rowCount()));
        // A table left without rows is taken out of the body as well. The lookup by id works here
        // because the empty table is still in place.
        if (t.rows.empty()) d.body.erase(d.body.begin() + d.tableBlock(numberOf(ct)));
        // The bounds pointed to rows that are now gone or have moved up.
        cellTable_ = {};
    } else if (c == QLatin1String("SplitCell")) {
        if (!ct.assigned() || !cellTable_.assigned()) return false;
        splitCell(tableOf(ct), r1_, c1_, arg("Horizontal").toBool(), std::max(1, arg("Amount").toInt()));
    } else if (c == QLatin1String("ToggleMergeCells")) {
        if (!ct.assigned() || !cellTable_.assigned()) return false;
        office::Table& t = tableOf(ct);
        // The selected block becomes its first cell: a span across, a merge down.
        for (int r = r1_; r <= r2_ && r < t.rowCount(); ++r) {
            auto& row = t.rows[size_t(r)];
            if (c1_ >= int(row.size())) continue;
            // Adds up the grid columns the merged cells covered, so the row keeps its width: spans
            // 1, 2 and 1 become 4. A span of 0 counts as 1.
            int span = 0;
            for (int k = c1_; k <= c2_ && k < int(row.size()); ++k) span += std::max(1, row[size_t(k)].span);
            // Runs from right to left, since erasing a cell shifts the indexes of those after it.
            // Paragraphs with text move to the remaining cell before theirs is erased.
            for (int k = std::min(c2_, int(row.size()) - 1); k > c1_; --k) {
                for (office::Paragraph& p : row[size_t(k)].paras)
                    if (p.length() > 0) row[size_t(c1_)].paras.push_back(p);
                row.erase(row.begin() + k);
            }
            row[size_t(c1_)].span = span;
            // The value 1 starts a merge downwards and 2 continues it: a block of three rows gets
            // 1, 2, 2. A block within one row leaves the field alone.
            if (r2_ > r1_) row[size_t(c1_)].vmerge = r == r1_ ? 1 : 2;
        }
        // Each merged row now has a single cell where the block was, so the block narrows to that
        // column.
        c2_ = c1_;
    } else if (c == QLatin1String("Group")) {
        return false; // rows of a text table have no outline
    } else fail(QStringLiteral("\"%1\" komutu tanınmıyor.").arg(Command));
    return true;
}

// The amount includes the cell itself, so 3 adds two rows or two cells. An amount below 2 or a
// cell outside the table changes nothing.
void TZtOOWordExport::splitCell(office::Table& t, int row, int col, bool rows, int amount) {
    if (row < 0 || row >= t.rowCount() || col < 0 || col >= int(t.rows[size_t(row)].size()) || amount < 2) return;
    if (rows) {
        // New rows under the cell; the row's other cells reach down over them.
        for (office::Cell& c : t.rows[size_t(row)])
            if (&c != &t.rows[size_t(row)][size_t(col)] && c.vmerge == 0) c.vmerge = 1;
        // The copy supplies the number of cells and their spans. Each copied cell is then emptied,
        // and those outside the split column continue the merge from above, so the row looks
        // divided in that one column.
        std::vector<office::Cell> added = t.rows[size_t(row)];
        for (size_t k = 0; k < added.size(); ++k) {
            added[k] = office::Cell();
            added[k].span = t.rows[size_t(row)][k].span;
            if (int(k) != col) added[k].vmerge = 2;
        }
        t.rows.insert(t.rows.begin() + row + 1, size_t(amount - 1), added);
        return;
    }
    // The cell becomes amount cells side by side; the other rows' cell of that place spans them.
    int grid = 0;
    // Index and grid column differ as soon as an earlier cell spans several columns: behind cells
    // with spans 2 and 1 the cell of index 2 starts at grid column 3.
    for (int k = 0; k < col; ++k) grid += std::max(1, t.rows[size_t(row)][size_t(k)].span);
    auto& cells = t.rows[size_t(row)];
    office::Cell first = cells[size_t(col)];
    cells.insert(cells.begin() + col + 1, size_t(amount - 1), office::Cell());
    for (int r = 0; r < t.rowCount(); ++r) {
        if (r == row) continue;
        int g = 0;
        for (office::Cell& c : t.rows[size_t(r)]) {
            // Looks for the cell that covers the split grid column and widens it by the added
            // columns, which keeps the rows aligned. For grid column 1, a first cell of span 2
            // covers columns 0 and 1, and a split into 3 makes its span 4.
            if (grid >= g && grid < g + std::max(1, c.span)) {
                c.span = std::max(1, c.span) + amount - 1;
                break;
            }
            g += std::max(1, c.span);
        }
    }
    if (size_t(grid) < t.colWidths.size()) {
        // The new columns share the old one's width, so the table doesn't grow: 90 split in 3
        // gives 30 each.
        const double w = t.colWidths[size_t(grid)] / amount;
        t.colWidths[size_t(grid)] = w;
        t.colWidths.insert(t.colWidths.begin() + grid + 1, size_t(amount - 1), w);
    }
}

void TZtOOWordExport::JumpNextCell() { Dispatch(QStringLiteral(".uno:JumpToNextCell")); }
void TZtOOWordExport::SelectAll() { Dispatch(QStringLiteral(".uno:SelectAll")); }
void TZtOOWordExport::CellColor(qint64 color) {
    Dispatch(QStringLiteral(".uno:BackgroundColor"), {MakePropertyValue(QStringLiteral("BackgroundColor"), color)});
}
void TZtOOWordExport::SelectRange(const QString& Cell) {
    Dispatch(QStringLiteral(".uno:GoToCell"), {MakePropertyValue(QStringLiteral("ToPoint"), Cell)});
}
void TZtOOWordExport::DeleteRows() { Dispatch(QStringLiteral(".uno:DeleteRows")); }
void TZtOOWordExport::CutSelection() { Dispatch(QStringLiteral(".uno:Cut")); }
void TZtOOWordExport::CopySelection() { Dispatch(QStringLiteral(".uno:Copy")); }
void TZtOOWordExport::InsertFile(const QString& aFileName) {
    Dispatch(QStringLiteral(".uno:InsertDoc"), {MakePropertyValue(QStringLiteral("Name"), DosyaURL(aFileName)),
                                                MakePropertyValue(QStringLiteral("Filter"), QStringLiteral("writer8"))});
}
// IsDikey travels as "Horizontal": true adds rows below the cell, false puts cells side by side.
// The upper left cell of the current block is the one split.
void TZtOOWordExport::SplitCell(bool IsDikey, int aAmount) {
    need(kGuard);
    Dispatch(QStringLiteral(".uno:SplitCell"), {MakePropertyValue(QStringLiteral("Amount"), aAmount),
                                                MakePropertyValue(QStringLiteral("Horizontal"), IsDikey),
                                                MakePropertyValue(QStringLiteral("Proportional"), false)});
}

// Columns come before rows here, the reverse of AddTable. A missing document throws; other
// failures are shown and return false.
bool TZtOOWordExport::InsertTable(int icol, int iRow, const QString& TabloAdi) {
    need(kGuard);
    try {
        const QVariant id = Dispatch(QStringLiteral(".uno:InsertTable"),
                                     {MakePropertyValue(QStringLiteral("TableName"), TabloAdi), MakePropertyValue(QStringLiteral("Columns"), icol),
                                      MakePropertyValue(QStringLiteral("Rows"), iRow), MakePropertyValue(QStringLiteral("Flags"), 9)});
        FOTable = {id.toULongLong()};
        return true;
    } catch (const std::exception& e) {
        ofis::showFailure(QString::fromUtf8(e.what()));
        return false;
    }
}

void TZtOOWordExport::InsertText(const QString& text) {
    Dispatch(QStringLiteral(".uno:InsertText"),
             {MakePropertyValue(QStringLiteral("Name"), QStringLiteral("Text")), MakePropertyValue(QStringLiteral("Value"), text)});
}

// ------------------------------------------------------------------ text, bookmarks, tables
void TZtOOWordExport::InsertTextWriter(const QString& text) {
    office::Document& d = need();
    // The position lies just before the final paragraph mark. With "abc" as the whole text, the
    // size is 4 and the text goes in at 3, joined to "abc"; the break that follows leaves an empty
    // last paragraph, where the next call writes.
    insertAt(int(d.text().size()) - 1, text, true);
}

void TZtOOWordExport::InsertBookmarkWriter(const QString& BookmarkName, const QString& Text) {
    need().setBookmarkText(BookmarkName, Text);
}

// The first call is there for its check: it throws when the table is gone. Besides moving the
// cursor, this makes the cell the current block, on which SplitCell, CellColor and DeleteRows then
// work.
void TZtOOWordExport::GotoCell(const TWriterTable& aTable, const QString& CellName) {
    tableOf(aTable);
    const TCellAdresRec a = CellNameToCR(CellName);
    int s = 0, e = 0;
    if (!doc_->cellRange(numberOf(aTable), a.Row, a.Col, s, e)) fail(QStringLiteral("Tabloda \"%1\" hücresi yok.").arg(CellName));
    cur_ = selStart_ = selEnd_ = s;
    page_ = 0;
    cellTable_ = aTable;
    r1_ = r2_ = a.Row;
    c1_ = c2_ = a.Col;
}

// Returns a cursor at the start of the inserted text, or an empty one when the table or cell
// doesn't exist or something throws. The text goes in front of the cell's content, and the
// document's own cursor isn't moved.
TWriterCursor TZtOOWordExport::InsertIntoCell(const QString& strCellName, const QString& strText, const TWriterTable& objTable) {
    try {
        const TCellAdresRec a = CellNameToCR(strCellName);
        const int n = numberOf(objTable);
        int s = 0, e = 0;
        if (!n || !doc_->cellRange(n, a.Row, a.Col, s, e)) return {};
        doc_->insertText(s, strText);
        return {s};
    } catch (const std::exception&) {
        return {};
    }
}

TWriterCursor TZtOOWordExport::AddTextToCell(const QString& aCellName, const QString& aValue, const TWriterTable& oTable) {
    return InsertIntoCell(aCellName, aValue, oTable);
}

void TZtOOWordExport::InsertColumnsInTable(const TWriterTable& aTable, int iColCount, int iInsertColumn) {
    office::Table& t = tableOf(aTable);
    if (iColCount < 1) return;
    for (auto& row : t.rows) {
        // The place is an index into the row's cells and is limited per row, so a row shortened by
        // merged cells gets its new ones at its end at the latest.
        const int at = std::clamp(iInsertColumn, 0, int(row.size()));
        row.insert(row.begin() + at, size_t(iColCount), office::Cell());
    }
    const int at = std::clamp(iInsertColumn, 0, int(t.colWidths.size()));
    // New columns copy the width found at the insertion place, or the last width when appended, so
    // the table grows: widths 50 and 80 with one column inserted at 1 become 50, 80, 80.
    const double w = t.colWidths.empty() ? 72 : t.colWidths[size_t(std::min(at, int(t.colWidths.size()) - 1))];
    t.colWidths.insert(t.colWidths.begin() + at, size_t(iColCount), w);
}

void TZtOOWordExport::InsertRowsInTable(const TWriterTable& aTable, int iRowCount, int iInsertRow) {
    office::Table& t = tableOf(aTable);
    if (iRowCount < 1 || t.rows.empty()) return;
    const int at = std::clamp(iInsertRow, 0, t.rowCount());
    // The row at the insertion place, or the last row when appending, is the pattern. Its cell
    // count and spans are kept so the grid still fits; text, fill and vertical merges are not.
    std::vector<office::Cell> like = t.rows[size_t(std::min(at, t.rowCount() - 1))];
    for (office::Cell& c : like) {
        const int span = c.span;
        c = office::Cell();
        c.span = span;
    }
    t.rows.insert(t.rows.begin() + at, size_t(iRowCount), like);
}

int TZtOOWordExport::GetTableRowCount(const TWriterTable& aTable) { return tableOf(aTable).rowCount(); }
int TZtOOWordExport::GetTableColCount(const TWriterTable& aTable) { return tableOf(aTable).colCount(); }
// The result is just the table's handle; rows are looked up when GoTableRow uses it. The call to
// tableOf makes a missing table throw here.
TWriterRows TZtOOWordExport::GetTableRows(const TWriterTable& oTable) {
    tableOf(oTable);
    return {oTable};
}
TWriterRow TZtOOWordExport::GoTableRow(const TWriterRows& oObjRows, int iRow) {
    if (iRow < 0 || iRow >= tableOf(oObjRows.table).rowCount()) fail(QStringLiteral("Tabloda %1 numaralı satır yok.").arg(iRow));
    return {oObjRows.table, iRow};
}

// Names go row by row and follow the index in the row, not the grid column: a row merged down to
// two cells yields A and B.
QStringList TZtOOWordExport::GetCellsNames(const TWriterTable& aTable) {
    const office::Table& t = tableOf(aTable);
    QStringList names;
    for (int r = 0; r < t.rowCount(); ++r)
        for (int c = 0; c < int(t.rows[size_t(r)].size()); ++c) names << cellName(c, r);
    return names;
}

int TZtOOWordExport::CellCount(const TWriterTable& oTable) {
    const office::Table& t = tableOf(oTable);
    if (t.rows.empty()) fail(QStringLiteral("Tablonun satırı yok."));
    // The highest index of the last row's column separators.
    return int(t.rows.back().size()) - 2;
}

// Turns a name into zero-based indexes, in either letter case: "B3" is column 1, row 2. Names with
// one or two letters are understood, other letter counts give column 0, and a name without a
// number gives row -1.
TCellAdresRec TZtOOWordExport::CellNameToCR(const QString& CellName) {
    const QString n = CellName.toLower();
    int i = 0;
    while (i < n.size() - 1 && n[i].unicode() > 64) ++i;
    TCellAdresRec r;
    // In lower case "a" has code 97. With two letters 2593 is subtracted so that "aa" follows "z"
    // at 26: "ab" gives 97 * 26 + 98 - 2593 = 27.
    if (i == 1) r.Col = n[0].unicode() - 97;
    else if (i == 2) r.Col = n[0].unicode() * 26 + n[1].unicode() - 2593;
    else r.Col = 0;
    r.Row = n.mid(i).toInt() - 1;
    return r;
}

// Looks row by row through columns A to D, skipping cells not listed in CellNames, whose names
// must be in capitals. The first cell whose whole text equals aText sets aCol and aRow, counted
// from 1; both stay 0 when nothing is found.
bool TZtOOWordExport::GetTextInTablePosition(const TWriterTable& aTable, const QString& aText, const QStringList& CellNames,
                                             int& aCol, int& aRow) {
    aCol = 0;
    aRow = 0;
    try {
        const office::Table& t = tableOf(aTable);
        const int number = numberOf(aTable);
        for (int r = 1; r <= t.rowCount(); ++r)
            for (int c = 1; c <= 4; ++c) {
                const QString name = QString(QChar(u'A' + c - 1)) + QString::number(r);
                if (!CellNames.contains(name)) continue;
                QString text = doc_->cellText(number, r - 1, c - 1);
                // Paragraphs inside a cell are separated by CR in the text form, whereas aText is
                // compared with LF.
                text.replace(QChar(13), QLatin1Char('\n'));
                if (text == aText) {
                    aCol = c;
                    aRow = r;
                    return true;
                }
            }
        return false;
    } catch (const std::exception& e) {
        ofis::showFailure(QString::fromUtf8(e.what()));
        return false;
    }
}

// Splits the start cell downwards once per row and divides each upper part into iColCount cells.
// From A2 with 2 rows and 3 columns, rows 2 and 3 end up with three cells each in that place, and
// row 4 holds the undivided rest, where the cursor stays. The unnamed parameter has no effect.
void TZtOOWordExport::AddRowAndColumn(const TWriterTable& aTable, const QString& startHarf, int iStartRow, int, int iColCount,
                                      int iRowCount) {
    GotoCell(aTable, startHarf + QString::number(iStartRow));
    int r = iStartRow;
    const int end = iStartRow + iRowCount;
    // The body runs at least once, even for a row count of 0.
    do {
        SplitCell(true, 2);
        GotoCell(aTable, startHarf + QString::number(r));
        SplitCell(false, iColCount);
        ++r;
        // Moves the block to the row the split has just made, which the next round divides.
        GotoCell(aTable, startHarf + QString::number(r));
    } while (r < end);
}

// ------------------------------------------------------------------ pages
int TZtOOWordExport::pageOf(int pos) const {
    // The whole document is laid out on each call, so asking for a page is costly in long texts.
    std::unique_ptr<QTextDocument> doc(doc_->layout());
    const int pages = doc->pageCount();
    const double total = doc_->text().size();
    if (pages <= 1 || total <= 0) return 1;
    // The block of the paragraph holding pos: body paragraphs come in order.
    int index = 0;
    for (const office::ParaSpan& s : doc_->spans()) {
        if (pos <= s.start + s.length) break;
        ++index;
    }
    // The index is limited to the last block of the layout, as pos may lie behind the last
    // paragraph.
    const QTextBlock b = doc->findBlockByNumber(std::min(index, doc->blockCount() - 1));
    const double y = doc->documentLayout()->blockBoundingRect(b).top();
    // The page follows from the top of the paragraph, not from the exact character: at a page
    // height of 800, a top of 1700 gives 2 + 1 = 3.
    return std::clamp(int(y / doc->pageSize().height()) + 1, 1, pages);
}

// A page set by GotoFirstPage or GotoLastPage is returned as it is; after other moves have reset
// page_ to 0, it is worked out from the cursor.
int TZtOOWordExport::GetPageNo() {
    need();
    return page_ > 0 ? page_ : pageOf(cur_);
}

void TZtOOWordExport::GotoFirstPage() {
    need();
    cur_ = selStart_ = selEnd_ = 0;
    page_ = 1;
}

void TZtOOWordExport::GotoLastPage() {
    office::Document& d = need();
    // Set directly, because the cursor goes to the start of the last paragraph, which may begin on
    // an earlier page.
    page_ = d.pageCount();
    const auto spans = d.spans();
    cur_ = selStart_ = selEnd_ = spans.empty() ? 0 : spans.back().start;
}

// Counts by moving: the cursor ends in the last paragraph and the selection is lost. With 5 pages
// the result is 5 - 1 + 1.
int TZtOOWordExport::GetPageCount() {
    GotoFirstPage();
    const int a = GetPageNo();
    GotoLastPage();
    return GetPageNo() - a + 1;
}

void TZtOOWordExport::SaveDocument(const QString& FileName, const QString& Format) {
    if (!FConnected || !FDocumentOpened) db::Abort();
    const QString name = DosyaURL(FileName);
    // A copy, so that cutting it down to the selection leaves the open document alone; page setup
    // and pictures come along with it.
    office::Document part = *doc_;
    // "SelectionOnly": a selection is stored alone.
    if (selEnd_ > selStart_) {
        const office::Fragment f = office::copyRange(*doc_, selStart_, selEnd_);
        part.body = f.blocks;
        part.body.push_back(office::Paragraph());
    }
    // The format is recognised by words inside its name, in any letter case. "pdf" is tested first
    // and is written straight to the target, without the temporary file used below.
    const QString f = Format.toLower();
    if (f.contains(QLatin1String("pdf"))) {
        // "PageRange" 1-2.
        QPdfWriter pdf(name);
        pdf.setPageSize(QPageSize(QSizeF(part.page.width, part.page.height), QPageSize::Point));
        pdf.setPageMargins(QMarginsF(0, 0, 0, 0));
        std::unique_ptr<QTextDocument> doc(part.layout());
        QPainter painter(&pdf);
        // The layout is measured in points, 72 to the inch, the PDF in device dots: at 1200 dots
        // per inch one point is about 16.67 dots.
        const double scale = pdf.resolution() / 72.0;
        const int last = std::min(2, doc->pageCount());
        for (int p = 0; p < last; ++p) {
            if (p) pdf.newPage();
            painter.save();
            painter.scale(scale, scale);
            // Moves page p up to the origin. It follows the scaling so that the distance is in
            // points, and save and restore keep the shifts from adding up over the pages.
            painter.translate(0, -p * doc->pageSize().height());
            doc->drawContents(&painter, QRectF(0, p * doc->pageSize().height(), doc->pageSize().width(), doc->pageSize().height()));
            painter.restore();
        }
        return;
    }
    const bool odt = f == QLatin1String("writer8") || f.contains(QLatin1String("opendocument")) || f.contains(QLatin1String("staroffice"));
    const bool docx = f.contains(QLatin1String("word")) || f.contains(QLatin1String("office open xml"));
    if (!odt && !docx) fail(QStringLiteral("\"%1\" biçimi tanınmıyor.").arg(Format));
    // Written under a temporary name and renamed at the end, so a write that fails halfway doesn't
    // damage an existing file.
    const QString tmp = name + QStringLiteral(".~yaz");
    try {
        if (odt) part.writeOdt(tmp);
        else part.writeDocx(tmp);
    } catch (...) {
        QFile::remove(tmp);
        throw;
    }
    if (std::rename(QFile::encodeName(tmp).constData(), QFile::encodeName(name).constData()) != 0) {
        QFile::remove(tmp);
        fail(QStringLiteral("\"%1\" yazılamadı.").arg(name));
    }
}

void TZtOOWordExport::SaveToCsv(const QString& FileName) {
    if (!FConnected || !FDocumentOpened) db::Abort();
    // Comma separated, double quotes, UTF-8: paragraphs as lines, table rows as cells.
    auto quote = [](QString s) {
        // The change to LF comes before the test, so a cell with several paragraphs is quoted and
        // stays one field. Inner quotes are doubled: a"b is stored as "a""b".
        s.replace(QChar(13), QLatin1Char('\n'));
        if (s.contains(QLatin1Char(',')) || s.contains(QLatin1Char('"')) || s.contains(QLatin1Char('\n')))
            s = QLatin1Char('"') + s.replace(QLatin1Char('"'), QStringLiteral("\"\"")) + QLatin1Char('"');
        return s;
    };
    QByteArray out;
    // Counts tables alone, since cellText takes the table's number, which starts at 1, and not its
    // place among the blocks.
    int n = 0;
    for (const office::Block& b : doc_->body) {
        if (const auto* p = std::get_if<office::Paragraph>(&b)) {
            out += quote(p->plain()).toUtf8() + '\n';
            continue;
        }
        ++n;
        const office::Table& t = std::get<office::Table>(b);
        for (int r = 0; r < t.rowCount(); ++r) {
            QStringList cells;
            for (int c = 0; c < int(t.rows[size_t(r)].size()); ++c) cells << quote(doc_->cellText(n, r, c));
            out += cells.join(QLatin1Char(',')).toUtf8() + '\n';
        }
    }
    const QString name = DosyaURL(FileName);
    QFile f(name + QStringLiteral(".~yaz"));
    // A short write or a failed flush counts as failure, and the target is still untouched then.
    if (!f.open(QIODevice::WriteOnly) || f.write(out) != out.size() || !f.flush())
        fail(QStringLiteral("\"%1\" yazılamadı.").arg(name));
    f.close();
    if (std::rename(QFile::encodeName(f.fileName()).constData(), QFile::encodeName(name).constData()) != 0)
        fail(QStringLiteral("\"%1\" yazılamadı.").arg(name));
}
