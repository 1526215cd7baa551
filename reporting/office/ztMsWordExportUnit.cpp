/*
 * Holds one office::Document in memory and edits it through character offsets into its text, with
 * no word processor behind it. Open or AddPage must supply the document first; most editing calls
 * then fetch it through need(), which throws when there is none. The selection (selStart_,
 * selEnd_), the working range FRange and the table handle WordTable are shared state: a search
 * sets the first two, typing and deleting act on the selection, and AddTable prefers FRange. The
 * data set and grid exports make a table, keep it in WordTable and fill it cell by cell through
 * SetCellValue. Saving, printing, the clipboard and failure messages go through the ofis helpers.
 */
#include "reporting/office/ztMsWordExportUnit.h"

#include "platform/db/DataSet.h"
#include "platform/db/Field.h"
#include "reporting/office/OfisBelge.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QTableWidget>
#include <stdexcept>

namespace {
// The message travels as UTF-8 inside the exception, so a handler that shows it must convert it
// back with fromUtf8, as Open does.
[[noreturn]] void fail(const QString& msg) { throw std::runtime_error(msg.toStdString()); }
const QString kGuard = QStringLiteral("Ofis Word Bağlantısı Kurulmamış");
} // namespace

TZtMSWordExport::TZtMSWordExport() = default;
TZtMSWordExport::~TZtMSWordExport() = default;

// CloseDocument leaves FNewDoc set, so a closed document gets the second message, while the first
// means that neither Open nor AddPage has succeeded yet.
office::Document& TZtMSWordExport::need() {
    if (!FNewDoc) fail(kGuard);
    if (!doc_) fail(QStringLiteral("Açık bir Word belgesi yok."));
    return *doc_;
}

void TZtMSWordExport::SayfaAyarUygula() {
    if (!doc_) return;
    office::PageSetup& p = doc_->page;
    // Sorting the two sides first makes the orientation repeatable: 595 × 842 becomes 842 × 595
    // for landscape, and applying it again changes nothing.
    const double shortSide = std::min(p.width, p.height), longSide = std::max(p.width, p.height);
    p.landscape = FSayfaYonu == syYatay;
    p.width = p.landscape ? longSide : shortSide;
    p.height = p.landscape ? shortSide : longSide;
    p.top = FTopMargin;
    p.bottom = FBottomMargin;
    p.left = FLeftMargin;
    p.right = FRightMargin;
}

// Without a document the value is only stored, and AddPage applies it later. With one, the call
// also writes all four stored margins to the page, not just the orientation.
void TZtMSWordExport::setSayfaYonu(TSayfaYonu v) {
    FSayfaYonu = v;
    SayfaAyarUygula();
}
// Each margin setter touches its own edge alone, so the other settings of an opened file stay as
// they were read.
void TZtMSWordExport::setTopMargin(double v) {
    FTopMargin = v;
    if (doc_) doc_->page.top = v;
}
void TZtMSWordExport::setBottomMargin(double v) {
    FBottomMargin = v;
    if (doc_) doc_->page.bottom = v;
}
void TZtMSWordExport::setLeftMargin(double v) {
    FLeftMargin = v;
    if (doc_) doc_->page.left = v;
}
void TZtMSWordExport::setRightMargin(double v) {
    FRightMargin = v;
    if (doc_) doc_->page.right = v;
}

// ------------------------------------------------------------------ documents
bool TZtMSWordExport::Open(const QString& aFileName) {
    try {
        // The file is read into a local first: if reading throws, the current document, selection
        // and range are still intact.
        auto d = std::make_unique<office::Document>(office::Document::read(aFileName));
        doc_ = std::move(d);
        FNewDoc = true;
        selStart_ = selEnd_ = 0;
        FRange = {};
        return true;
    } catch (const std::exception& e) {
        ofis::showFailure(QString::fromUtf8(e.what()));
        return false;
    }
}

// Replaces any current document without saving it. The returned pointer stays owned by this object
// and dies with the next Open, AddPage or CloseDocument.
office::Document* TZtMSWordExport::AddPage() {
    doc_ = std::make_unique<office::Document>();
    FNewDoc = true;
    selStart_ = selEnd_ = 0;
    FRange = {};
    SayfaAyarUygula();
    return doc_.get();
}

bool TZtMSWordExport::SaveAs(const QString& aFileName) {
    if (!doc_) return false;
    try {
        ofis::saveDocument(*doc_, aFileName);
        return true;
    } catch (const std::exception& e) {
        ofis::showFailure(QString::fromUtf8(e.what()));
        return false;
    }
}

void TZtMSWordExport::Print() {
    if (!FNewDoc || !doc_) fail(QStringLiteral("Ofis Word Bağlantısı Kurulmamış veya Geçerli Bir Sayfa Yok"));
    ofis::printDocument(*doc_, QStringLiteral("Word"));
}

void TZtMSWordExport::CloseDocument() {
    doc_.reset();
    selStart_ = selEnd_ = 0;
    FRange = {};
}

QString TZtMSWordExport::GetContent() const { return doc_ ? doc_->text() : QString(); }

// ------------------------------------------------------------------ search and replace
bool TZtMSWordExport::find(const QString& what, int& s, int& e) const {
    // The search starts at offset 0 whatever the selection is, so the first match in the document
    // wins. doc_ is used unchecked; callers must test it beforehand.
    s = doc_->find(what, 0, false, false, &e);
    return s >= 0;
}

// A hit narrows FRange to the match, which is where a following AddTable puts its table. A miss
// widens FRange to the whole text and leaves the selection alone, even with Select on.
bool TZtMSWordExport::Search(const QString& Aranan, bool Select) {
    office::Document& d = need();
    int s = 0, e = 0;
    if (!find(Aranan, s, e)) {
        FRange = {0, int(d.text().size())};
        return false;
    }
    FRange = {s, e};
    if (Select) {
        selStart_ = s;
        selEnd_ = e;
    }
    return true;
}

// Unlike Search, this leaves FRange untouched and answers a missing document with an unassigned
// position instead of throwing.
TMSWordPozisyon TZtMSWordExport::GetPozisyon(const QString& Aranan, bool Select) {
    if (!FNewDoc || !doc_) return {};
    int s = 0, e = 0;
    if (!find(Aranan, s, e)) return {};
    if (Select) {
        selStart_ = s;
        selEnd_ = e;
    }
    return {s, e};
}

// Changes the first match only. A word that does not occur counts as success; false means there is
// no document or the document refused the change. The new text stays selected: a match at 10
// replaced by 7 characters gives 10 to 17.
bool TZtMSWordExport::Replace(const QString& Kelime, const QString& ileDegistir) {
    try {
        if (!Search(Kelime, true)) return true;
        office::Document& d = need();
        if (!d.replace(selStart_, selEnd_, ileDegistir)) return false;
        selEnd_ = selStart_ + int(ileDegistir.size());
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

bool TZtMSWordExport::Replace(const QStringList& Arananlar, const QStringList& Degistirilenler) {
    try {
        office::Document& d = need();
        // Checked before the first replacement, so lists that do not pair up change nothing.
        if (Degistirilenler.size() < Arananlar.size())
            fail(QStringLiteral("Değiştirilecek metinlerin listesi aranan metinlerinkinden kısa."));
        for (int i = 0; i < Arananlar.size(); ++i) {
            if (Arananlar[i].isEmpty()) continue;
            int from = 0, e = 0;
            for (int s = d.find(Arananlar[i], from, true, false, &e); s >= 0; s = d.find(Arananlar[i], from, true, false, &e)) {
                // A match across paragraphs or cells is no text of one place: it stays.
                if (!d.replace(s, e, Degistirilenler[i])) {
                    // Moving one character past the refused match keeps the loop from finding the
                    // same one for ever.
                    from = s + 1;
                    continue;
                }
                // The search resumes behind the inserted text, so a replacement that contains the
                // searched word is not replaced again: "a" to "aa" at offset 5 continues from 7.
                from = s + int(Degistirilenler[i].size());
            }
        }
        // Replacements of a different length shift the offsets behind them, so the old selection
        // is dropped.
        selStart_ = selEnd_ = 0;
        return true;
    } catch (const std::exception& e) {
        ofis::showFailure(QString::fromUtf8(e.what()));
        return false;
    }
}

bool TZtMSWordExport::DeleteWord(const QString& Aranan) {
    if (!Search(Aranan, true)) return false;
    office::deleteRange(*doc_, selStart_, selEnd_);
    selEnd_ = selStart_;
    return true;
}

// ------------------------------------------------------------------ tables
office::Table& TZtMSWordExport::tableOf(const TWordTable& t) {
    // A handle carries the table's id, not its number, and is looked up afresh each time, so it
    // still finds its table when the numbering changes. Number 0 stands for not found.
    office::Document& d = need();
    const int n = t.assigned() ? d.tableNumber(t.id) : 0;
    if (n == 0) fail(QStringLiteral("Belgede böyle bir tablo yok."));
    return *d.table(n);
}

TWordTable TZtMSWordExport::AddTable(int RowCount, int ColCount) {
    office::Document& d = need();
    if (RowCount < 1 || ColCount < 1) fail(QStringLiteral("Tablonun en az bir satırı ve bir sütunu olmalı."));
    // An assigned FRange takes precedence over the selection as the place for the table.
    int s = FRange.assigned() ? FRange.Start : selStart_, e = FRange.assigned() ? FRange.End : selEnd_;
    office::ParaSpan span;
    if (!d.locate(s, e, span)) e = s; // a range of several paragraphs: the table goes to its start
    office::Table t = office::Table::make(RowCount, ColCount, ofis::textWidth(d.page));
    int number = 0;
    if (!d.insertTable(s, e, t, &number)) fail(QStringLiteral("Bir tablonun içine tablo eklenemez."));
    const int end = d.tableEnd(number);
    // The range moves behind the new table, so the next AddTable does not land at the old place.
    if (FRange.assigned()) FRange = {end, end};
    int cs = 0, ce = 0;
    // The cursor goes into the first cell, so text typed next fills the table.
    d.cellRange(number, 0, 0, cs, ce);
    selStart_ = selEnd_ = cs;
    return {d.table(number)->id};
}

// Writes to the table in WordTable, which the caller must have assigned: AddTable only returns its
// handle. Row and column count from 1 here and from 0 in the document, so (1, 1) becomes (0, 0).
bool TZtMSWordExport::SetCellValue(int iRow, int iCol, const QString& Value) {
    try {
        office::Document& d = need();
        const int n = WordTable.assigned() ? d.tableNumber(WordTable.id) : 0;
        if (n == 0) return false;
        d.setCellText(n, iRow - 1, iCol - 1, Value);
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

TWordTable TZtMSWordExport::GetTable(int aTableNo) {
    office::Document& d = need();
    const office::Table* t = d.table(aTableNo);
    if (!t) fail(QStringLiteral("Belgede %1. tablo yok.").arg(aTableNo));
    return {t->id};
}

int TZtMSWordExport::GetTableCount() { return need().tableCount(); }
int TZtMSWordExport::GetRowCount(int aTableNo) { return tableOf(GetTable(aTableNo)).rowCount(); }
int TZtMSWordExport::GetColCount(int aTableNo) { return tableOf(GetTable(aTableNo)).colCount(); }
int TZtMSWordExport::GetColCount(const TWordTable& Table) { return tableOf(Table).colCount(); }

// Outside a table this returns an unassigned handle, whereas GetCurrentTableIndex throws for the
// same case.
TWordTable TZtMSWordExport::GetCurrentTable() {
    office::Document& d = need();
    const int n = d.tableAt(selStart_);
    return n ? TWordTable{d.table(n)->id} : TWordTable{};
}

// The start of the bookmark decides, not the selection. An unknown bookmark and one outside a
// table both give -1.
int TZtMSWordExport::GetCurrentTableNo(const QString& BookMarkName) {
    office::Document& d = need();
    int s = 0, e = 0;
    if (!d.bookmark(BookMarkName, s, e)) return -1;
    const int n = d.tableAt(s);
    return n ? n : -1;
}

int TZtMSWordExport::GetCurrentTableIndex() {
    office::Document& d = need();
    const int n = d.tableAt(selStart_);
    if (!n) fail(QStringLiteral("Seçim bir tablonun içinde değil."));
    return n;
}

// Counts from 1. The end offset still belongs to its paragraph: with start 0 and length 5,
// positions 0 to 5 give 1 and position 6 moves on. A position past the end gives the last
// paragraph.
int TZtMSWordExport::paragraphIndexAt(int pos) const {
    const auto spans = doc_->spans();
    for (int i = 0; i < int(spans.size()); ++i)
        if (pos <= spans[size_t(i)].start + spans[size_t(i)].length) return i + 1;
    return int(spans.size());
}

int TZtMSWordExport::GetCurrentParagraphsIndex() {
    need();
    return paragraphIndexAt(selStart_);
}

int TZtMSWordExport::GetCurrentSectionsIndex() {
    office::Document& d = need();
    // Starts at the last block, which stands when the selection lies past every paragraph.
    int block = int(d.body.size()) - 1;
    for (const office::ParaSpan& sp : d.spans())
        if (selStart_ <= sp.start + sp.length) {
            block = sp.ref.block;
            break;
        }
    int n = 1;
    // Only blocks before the selected one are counted, so a paragraph that ends a section still
    // belongs to that section. Tables are passed over.
    for (int i = 0; i < block; ++i)
        if (const auto* p = std::get_if<office::Paragraph>(&d.body[size_t(i)]); p && p->sectionEnd) ++n;
    return n;
}

int TZtMSWordExport::GetCurrentRowIndex() {
    office::Document& d = need();
    const int n = d.tableAt(selStart_);
    if (!n) return -1;
    const office::Table* t = d.table(n);
    for (int r = 0; r < t->rowCount(); ++r) {
        int s = 0, e = 0, s2 = 0, e2 = 0;
        d.cellRange(n, r, 0, s, e);
        d.cellRange(n, r, int(t->rows[size_t(r)].size()) - 1, s2, e2);
        // Reaches the last offset of the range SelectRow would select: if the last cell ends at
        // 20, offsets up to 23 count as this row, and SelectRow ends before 24.
        if (selStart_ >= s && selStart_ <= e2 + 3) return r + 1;
    }
    return -1;
}

void TZtMSWordExport::SelectRow(const TWordTable& aTable, int RowFrom, int RowTO) {
    office::Table& t = tableOf(aTable);
    office::Document& d = *doc_;
    const int n = d.tableNumber(aTable.id);
    // Rows count from 1 and both ends are included. The check must come before the cellRange
    // calls, whose results are not tested.
    if (RowFrom < 1 || RowTO < RowFrom || RowTO > t.rowCount()) fail(QStringLiteral("Tabloda bu satırlar yok."));
    int s = 0, e = 0, s2 = 0, e2 = 0;
    d.cellRange(n, RowFrom - 1, 0, s, e);
    // The last cell is taken from that row's own cell count, since rows need not have equal
    // lengths.
    d.cellRange(n, RowTO - 1, int(t.rows[size_t(RowTO - 1)].size()) - 1, s2, e2);
    selStart_ = s;
    selEnd_ = e2 + 4; // the cell's mark and the row's
}

// SelectRow runs first: it checks the rows and leaves them selected, and both the plain text below
// and the deletion in CutRow use that selection.
void TZtMSWordExport::CopyRow(const TWordTable& aTable, int RowFrom, int RowTO) {
    SelectRow(aTable, RowFrom, RowTO);
    office::Document& d = *doc_;
    const int n = d.tableNumber(aTable.id);
    office::Fragment f;
    office::Table part = *d.table(n);
    part.rows.assign(part.rows.begin() + (RowFrom - 1), part.rows.begin() + RowTO);
    f.blocks.push_back(part);
    f.plain = d.text().mid(selStart_, selEnd_ - selStart_).remove(QChar(7));
    ofis::setClipboard(f);
}

void TZtMSWordExport::CutRow(const TWordTable& aTable, int RowFrom, int RowTO) {
    // The copy must precede the deletion, which removes exactly the range CopyRow selected.
    CopyRow(aTable, RowFrom, RowTO);
    office::deleteRange(*doc_, selStart_, selEnd_);
    selEnd_ = selStart_;
}

void TZtMSWordExport::SelectColumn(const TWordTable& aTable, int RowFrom, int RowTO, int ColumnFrom, int ColumnTO) {
    tableOf(aTable);
    const int n = doc_->tableNumber(aTable.id);
    for (int r = RowFrom; r <= RowTO; ++r)
        for (int c = ColumnFrom; c <= ColumnTO; ++c) {
            int s = 0, e = 0;
            if (!doc_->cellRange(n, r - 1, c - 1, s, e)) fail(QStringLiteral("Tabloda %1. satır, %2. sütun yok.").arg(r).arg(c));
            selStart_ = s;
            selEnd_ = e;
        }
}

void TZtMSWordExport::LoadTableToStringGrid(int aTableNo, QTableWidget& StringGrid) {
    office::Document& d = need();
    const office::Table* t = d.table(aTableNo);
    if (!t) fail(QStringLiteral("Belgede %1. tablo yok.").arg(aTableNo));
    // Cells go in from row 1 and column 1 of the grid; its row 0 and column 0 are not written
    // here.
    StringGrid.setRowCount(t->rowCount() + 1);
    StringGrid.setColumnCount(t->colCount() + 1);
    for (int r = 0; r < t->rowCount(); ++r)
        for (int c = 0; c < int(t->rows[size_t(r)].size()); ++c) {
            QString s = d.cellText(aTableNo, r, c);
            s.remove(QChar(13)).remove(QChar(7));
            // The grid takes ownership of the item and deletes the one it held there.
            StringGrid.setItem(r + 1, c + 1, new QTableWidgetItem(s));
        }
}

// ------------------------------------------------------------------ selection and text
void TZtMSWordExport::Cut() {
    office::Document& d = need();
    ofis::setClipboard(office::copyRange(d, selStart_, selEnd_));
    office::deleteRange(d, selStart_, selEnd_);
    selEnd_ = selStart_;
}

void TZtMSWordExport::Paste() {
    office::Document& d = need();
    // Deleting leaves selStart_ where it was, so the clipboard content goes in where the selection
    // began.
    if (selEnd_ > selStart_) office::deleteRange(d, selStart_, selEnd_);
    selStart_ = selEnd_ = office::pasteFragment(d, selStart_, ofis::clipboard());
}

void TZtMSWordExport::MoveDown(int aCount) {
    office::Document& d = need();
    const auto spans = d.spans();
    // Moves by paragraphs, counted from the selection's end, and stops at either end of the
    // document. In paragraph 3 of 5, aCount 1 gives index 3, the fourth paragraph; aCount 10 gives
    // 12, cut to 4. A negative count moves up.
    const int i = std::clamp(paragraphIndexAt(selEnd_) - 1 + aCount, 0, int(spans.size()) - 1);
    selStart_ = selEnd_ = spans[size_t(i)].start;
}

void TZtMSWordExport::SelectParagraf(int aCount) {
    office::Document& d = need();
    const auto spans = d.spans();
    const int i = std::clamp(paragraphIndexAt(selEnd_) - 1 + aCount, 0, int(spans.size()) - 1);
    // Only the end moves; selStart_ stays as the anchor, which is the difference from MoveDown.
    selEnd_ = spans[size_t(i)].start;
}

// Satir is a paragraph number from 1, not a printed line; values out of range go to the first or
// last paragraph.
void TZtMSWordExport::GotoLine(int Satir) {
    office::Document& d = need();
    const auto spans = d.spans();
    const int i = std::clamp(Satir - 1, 0, int(spans.size()) - 1);
    selStart_ = selEnd_ = spans[size_t(i)].start;
}

// Typing replaces a selection, and the offset insertText returns becomes the cursor, so
// consecutive calls write one after the other.
void TZtMSWordExport::typeText(const QString& t) {
    office::Document& d = need();
    if (selEnd_ > selStart_) office::deleteRange(d, selStart_, selEnd_);
    selStart_ = selEnd_ = d.insertText(selStart_, t);
}

void TZtMSWordExport::typeParagraph() { typeText(QString(QChar(13))); }

void TZtMSWordExport::AddParagraf() { typeParagraph(); }

// The first paragraph break replaces any selected text; the second leaves the cursor in a new
// paragraph after the text.
void TZtMSWordExport::Write(const QString& aText) {
    typeParagraph();
    typeText(aText);
    typeParagraph();
}

void TZtMSWordExport::InsertParagraphAfter() {
    office::Document& d = need();
    // Appending at the end shifts no earlier offset, so the selection needs no correction here.
    d.body.push_back(office::Paragraph());
    FRange = {0, int(d.text().size())};
}

void TZtMSWordExport::InsertParagraphBefore() {
    office::Document& d = need();
    d.body.insert(d.body.begin(), office::Paragraph());
    FRange = {0, int(d.text().size())};
    // The empty paragraph in front takes one position, so both ends move by one to stay on the
    // same text.
    selStart_ += 1;
    selEnd_ += 1;
}

void TZtMSWordExport::InsertDateTime(const QString& aFormat) {
    // aFormat follows Qt's date and time pattern letters.
    typeText(QDateTime::currentDateTime().toString(aFormat));
}

bool TZtMSWordExport::InsertPicture(const QString& aPictureFileName) {
    try {
        office::Document& d = need();
        QFile f(aPictureFileName);
        if (!f.open(QIODevice::ReadOnly)) return false;
        office::Picture p;
        p.data = f.readAll();
        // The image is decoded only to check and measure it; the file's own bytes are what gets
        // stored. This happens before the selection is deleted, so an unreadable file costs no
        // text.
        const QImage img = QImage::fromData(p.data);
        if (img.isNull()) return false;
        p.ext = QFileInfo(aPictureFileName).suffix().toLower();
        if (p.ext == QLatin1String("jpg")) p.ext = QStringLiteral("jpeg");
        // Dots per metre become dots per inch (one inch is 0.0254 m), with 96 when the image
        // states none. The size is then in points: 960 pixels at 96 dpi give 720.
        const double dpiX = img.dotsPerMeterX() > 0 ? img.dotsPerMeterX() * 0.0254 : 96;
        const double dpiY = img.dotsPerMeterY() > 0 ? img.dotsPerMeterY() * 0.0254 : 96;
        p.width = img.width() * 72.0 / dpiX;
        p.height = img.height() * 72.0 / dpiY;
        if (selEnd_ > selStart_) office::deleteRange(d, selStart_, selEnd_);
        if (!d.insertPicture(selStart_, p)) return false;
        // The picture counts as one character, so the cursor steps over it.
        selStart_ = selEnd_ = selStart_ + 1;
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

void TZtMSWordExport::AddBookMark(const QString& BMarkName) {
    if (!doc_) return;
    // The bookmark spans the text from its start to one short of its size, whatever is selected.
    doc_->addBookmark(BMarkName, 0, int(doc_->text().size()) - 1);
}

int TZtMSWordExport::GetParagrafCount() const { return doc_ ? doc_->paragraphCount() : 0; }

TWordRange TZtMSWordExport::GetRange() const {
    if (!doc_) return {};
    return {0, int(doc_->text().size())};
}

// Unlike the const overload, this one also stores the range in FRange, so it affects where
// AddTable inserts. Only index 1 is accepted while a document is open.
TWordRange TZtMSWordExport::GetRange(int SayfaIndex) {
    if (doc_ && SayfaIndex == 1) FRange = {0, int(doc_->text().size())};
    else if (doc_) fail(QStringLiteral("%1. belge açık değil.").arg(SayfaIndex));
    return FRange;
}

// ------------------------------------------------------------------ exports
bool TZtMSWordExport::DataSetExport(db::DataSet& DataSet, bool AddFieldTitle, bool AllFields, const QStringList& AlanList) {
    if (!doc_) AddPage();
    bool result = true;
    const bool wasOpen = DataSet.active();
    if (!wasOpen) DataSet.open();
    DataSet.disableControls();
    // The destructor turns the controls back on and closes a data set that was closed before, on
    // exceptions too.
    struct Restore {
        db::DataSet& ds;
        bool wasOpen;
        ~Restore() {
            ds.enableControls();
            if (!wasOpen) ds.close();
        }
    } restore{DataSet, wasOpen};
    const std::vector<db::Field*> fields = ofis::exportFields(DataSet, AllFields, AlanList);
    // One row more than the records leaves room for the titles: 10 records give 11 rows. This
    // stands outside the try block, so an empty field list makes AddTable throw to the caller.
    WordTable = AddTable(DataSet.recordCount() + 1, int(fields.size()));
    DataSet.first();
    try {
        int row = 1;
        if (AddFieldTitle) {
            for (int c = 0; c < int(fields.size()); ++c) SetCellValue(1, c + 1, fields[size_t(c)]->displayLabel());
            row = 2;
        }
        for (; !DataSet.eof(); DataSet.next(), ++row)
            for (int c = 0; c < int(fields.size()); ++c) {
                db::Field& f = *fields[size_t(c)];
                // A null field leaves its cell empty and does not reach OnGetData.
                if (f.isNull()) continue;
                QString text = ofis::fieldText(f, true);
                if (OnGetData) OnGetData(DataSet, f, text);
                // A cell that cannot be written only turns the result false; the export goes on
                // with the next one.
                if (!SetCellValue(row, c + 1, text)) result = false;
            }
    } catch (const std::exception&) {
        // Rows written before the exception stay in the table.
        result = false;
    }
    return result;
}

bool TZtMSWordExport::StringGridExport(QTableWidget& aStringGrid) {
    if (!doc_) AddPage();
    // A grid without rows or columns makes AddTable throw.
    WordTable = AddTable(aStringGrid.rowCount(), aStringGrid.columnCount());
    for (int r = 0; r < aStringGrid.rowCount(); ++r)
        for (int c = 0; c < aStringGrid.columnCount(); ++c) {
            // A grid cell that was never set has no item and is written as empty text.
            const QTableWidgetItem* it = aStringGrid.item(r, c);
            SetCellValue(r + 1, c + 1, it ? it->text() : QString());
        }
    return true;
}
