/*
 * Edits a word-processor document held as a list of paragraphs and tables, addressed by character
 * positions in one flat text. text() defines that numbering, and spans() and the length helpers
 * repeat it without building the string, so these have to change together. An edit turns a
 * position into a paragraph with locate(), then cuts or refills its runs with splitAt() or
 * replace(). Positions and paragraph references taken before an edit are stale after it. For
 * pages, layout() builds a QTextDocument that pageCount() and print() use; read() and write()
 * choose the format by file extension.
 */
#include "platform/office/WordDocument.h"

#include <QAbstractTextDocumentLayout>
#include <QImage>
#include <QPagedPaintDevice>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextTable>
#include <QUrl>
#include <algorithm>
#include <stdexcept>

namespace office {

// ------------------------------------------------------------------ paragraphs
int Paragraph::length() const {
    int n = 0;
    for (const Run& r : runs) n += r.length();
    return n;
}

// A page break and a picture each stand as one character, so positions fit this text only while
// Run::length() counts one for them. Bookmark marks add nothing, although their text field holds
// the name.
QString Paragraph::plain() const {
    QString s;
    for (const Run& r : runs) {
        if (r.kind == Run::Text) s += r.text;
        else if (r.kind == Run::PageBreak) s += QChar(12);
        else if (r.kind == Run::Picture) s += QChar(1);
    }
    return s;
}

namespace {
// Drops empty text runs and joins neighbours of equal format, so repeated edits do not splinter a
// paragraph. A bookmark mark between two text runs keeps them apart, which preserves its place.
void mergeRuns(std::vector<Run>& runs) {
    std::vector<Run> out;
    for (Run& r : runs) {
        if (r.kind == Run::Text && r.text.isEmpty()) continue;
        if (!out.empty() && r.kind == Run::Text && out.back().kind == Run::Text && out.back().fmt == r.fmt)
            out.back().text += r.text;
        else out.push_back(std::move(r));
    }
    runs = std::move(out);
}

// The format new text takes at a place: that of the text run covering it, else of the last text
// run beginning before it, else of the first one. Where two runs meet the following run wins: with
// "ab" bold and "cd" plain, place 2 gives plain, while place 4 at the end falls back to "cd".
CharFormat formatAt(const std::vector<Run>& runs, int at) {
    int pos = 0;
    const Run* last = nullptr;
    for (const Run& r : runs) {
        if (r.kind == Run::Text) {
            if (at >= pos && at < pos + r.length()) return r.fmt;
            if (pos < at || !last) last = &r;
        }
        pos += r.length();
    }
    return last ? last->fmt : CharFormat();
}
} // namespace

// Rebuilds the run list with the characters from..to swapped for t; from equal to to is a pure
// insertion. t must hold no paragraph end, because a paragraph's own CR is not part of its runs;
// Document::insertText() does the splitting.
void Paragraph::replace(int from, int to, const QString& t) {
    const CharFormat f = formatAt(runs, from);
    std::vector<Run> out;
    bool inserted = false;
    // Several branches below can be the first to reach the insertion place; the flag lets the text
    // in once only.
    auto insert = [&] {
        if (inserted) return;
        inserted = true;
        if (!t.isEmpty()) out.push_back(Run{Run::Text, t, f, -1});
    };
    int pos = 0;
    for (const Run& r : runs) {
        const int len = r.length(), rs = pos, re = pos + len;
        pos = re;
        if (len == 0) {
            // Marks have no length and survive the edit. One at from stays ahead of the new text
            // and one at to comes after it, so a bookmark around a replaced range still encloses
            // the result.
            if (rs > from && rs >= to) insert();
            out.push_back(r);
            continue;
        }
        if (re <= from) out.push_back(r);
        else if (rs >= to) {
            insert();
            out.push_back(r);
        } else if (r.kind == Run::Text) {
            // A run may reach over both ends of the range: "abcd" with 1..3 replaced by "X" gives
            // "a", "X" and "d", which mergeRuns() joins to "aXd" again.
            if (rs < from) out.push_back(Run{Run::Text, r.text.left(from - rs), r.fmt, -1});
            insert();
            if (re > to) out.push_back(Run{Run::Text, r.text.mid(to - rs), r.fmt, -1});
        } else insert(); // a page break or picture inside the range goes
    }
    // Reached with the text still pending when the range lies at the paragraph's end or there are
    // no runs.
    insert();
    mergeRuns(out);
    runs = std::move(out);
}

// Keeps the characters before at and returns the rest as a new paragraph of the same style and
// alignment. The section end moves to the tail, since it belongs behind the paragraph's last
// character; callers that glue the tail back on must hand it back too.
Paragraph Paragraph::splitAt(int at) {
    Paragraph tail;
    tail.style = style;
    tail.align = align;
    tail.sectionEnd = sectionEnd;
    sectionEnd.reset();
    std::vector<Run> head;
    int pos = 0;
    for (Run& r : runs) {
        const int len = r.length(), rs = pos, re = pos + len;
        pos = re;
        if (len == 0) {
            // A mark at the cut: an end stays with the head, a start goes with the tail.
            if (rs < at || (rs == at && r.kind == Run::BookmarkEnd)) head.push_back(r);
            else tail.runs.push_back(r);
        } else if (re <= at) head.push_back(r);
        else if (rs >= at) tail.runs.push_back(r);
        else {
            head.push_back(Run{Run::Text, r.text.left(at - rs), r.fmt, -1});
            tail.runs.push_back(Run{Run::Text, r.text.mid(at - rs), r.fmt, -1});
        }
    }
    runs = std::move(head);
    return tail;
}

// ------------------------------------------------------------------ tables
Table::Table() {
    // Numbering starts at 1, so no table gets id 0 from here.
    static quint64 next = 0;
    id = ++next;
}

// The widest row decides, unless more column widths are listed. A cell counts by its span, at
// least one: spans 2 and 1 make three columns.
int Table::colCount() const {
    int n = int(colWidths.size());
    for (const auto& r : rows) {
        int c = 0;
        for (const Cell& cell : r) c += std::max(1, cell.span);
        n = std::max(n, c);
    }
    return n;
}

// Negative counts become 0, and the width is shared evenly: 450 over 3 columns gives 150 each.
Table Table::make(int rows, int cols, double width) {
    Table t;
    t.rows.assign(size_t(std::max(rows, 0)), std::vector<Cell>(size_t(std::max(cols, 0))));
    t.colWidths.assign(size_t(std::max(cols, 0)), cols > 0 ? width / cols : 0);
    return t;
}

// ------------------------------------------------------------------ text form
namespace {
// Has to match what text() writes for a cell. Paragraphs "a" and "b" count 2 + 2 + 1 = 5, the
// length of a, CR, b, CR, BEL. The sum holds only for a cell with at least one paragraph.
int cellLength(const Cell& c) {
    int n = 0;
    for (const Paragraph& p : c.paras) n += p.length() + 1;
    return n + 1; // the last paragraph's CR and the cell mark
}
int tableLength(const Table& t) {
    int n = 0;
    for (const auto& r : t.rows) {
        for (const Cell& c : r) n += cellLength(c);
        // The row's own end mark, CR and BEL, after its last cell.
        n += 2;
    }
    return n;
}
int blockLength(const Block& b) {
    if (const auto* p = std::get_if<Paragraph>(&b)) return p->length() + 1;
    return tableLength(std::get<Table>(b));
}
} // namespace

// A body paragraph ends in CR; a cell's paragraphs are parted by CR and the cell closes with CR
// BEL, as does each row once more.
QString Document::text() const {
    QString s;
    for (const Block& b : body) {
        if (const auto* p = std::get_if<Paragraph>(&b)) {
            s += p->plain() + QChar(13);
            continue;
        }
        for (const auto& r : std::get<Table>(b).rows) {
            for (const Cell& c : r) {
                for (size_t i = 0; i < c.paras.size(); ++i) {
                    if (i) s += QChar(13);
                    s += c.paras[i].plain();
                }
                s += QStringLiteral("\r\a");
            }
            s += QStringLiteral("\r\a");
        }
    }
    return s;
}

// Lists the paragraphs in text order with their starting places, walking exactly as text() does.
// For a paragraph "ab" followed by a one-cell table holding "c", the spans start at 0 and 3, and
// whatever follows the table starts at 8.
std::vector<ParaSpan> Document::spans() const {
    std::vector<ParaSpan> out;
    int pos = 0;
    for (int b = 0; b < int(body.size()); ++b) {
        if (const auto* p = std::get_if<Paragraph>(&body[size_t(b)])) {
            // Row and column -1 mark a paragraph that stands directly in the body.
            out.push_back({{b, -1, -1, 0}, pos, p->length()});
            pos += p->length() + 1;
            continue;
        }
        const Table& t = std::get<Table>(body[size_t(b)]);
        for (int r = 0; r < t.rowCount(); ++r) {
            for (int c = 0; c < int(t.rows[size_t(r)].size()); ++c) {
                const Cell& cell = t.rows[size_t(r)][size_t(c)];
                for (int i = 0; i < int(cell.paras.size()); ++i) {
                    out.push_back({{b, r, c, i}, pos, cell.paras[size_t(i)].length()});
                    pos += cell.paras[size_t(i)].length() + 1;
                }
                pos += 1;
            }
            pos += 2;
        }
    }
    return out;
}

// The reference is not range-checked, and it goes stale as soon as blocks, rows or paragraphs are
// inserted or removed before it.
Paragraph& Document::para(const ParaRef& r) {
    Block& b = body[size_t(r.block)];
    if (!r.inTable()) return std::get<Paragraph>(b);
    return std::get<Table>(b).rows[size_t(r.row)][size_t(r.col)].paras[size_t(r.para)];
}
const Paragraph& Document::para(const ParaRef& r) const { return const_cast<Document*>(this)->para(r); }

// Succeeds only when both ends lie in the same paragraph. The place just before its CR still
// counts, so text can be appended there. Spans never touch, having at least the CR between them,
// so one paragraph at most matches.
bool Document::locate(int start, int end, ParaSpan& out) const {
    for (const ParaSpan& s : spans())
        if (start >= s.start && end <= s.start + s.length && start <= end) {
            out = s;
            return true;
        }
    return false;
}

namespace {
bool wordChar(QChar c) { return c.isLetterOrNumber() || c == QLatin1Char('_'); }
} // namespace

// Hits are places in text(), so they can go straight to replace() or locate(). Searching resumes
// one character after a rejected hit: whole-word "an" in "ban an" passes over 1, because of the b
// before it, and returns 4 with end 6. end is left alone when nothing is found.
int Document::find(const QString& what, int from, bool caseSensitive, bool wholeWords, int* end) const {
    if (what.isEmpty()) return -1;
    const QString t = text();
    for (int i = t.indexOf(what, std::max(from, 0), caseSensitive ? Qt::CaseSensitive : Qt::CaseInsensitive); i >= 0;
         i = t.indexOf(what, i + 1, caseSensitive ? Qt::CaseSensitive : Qt::CaseInsensitive)) {
        const int e = i + int(what.size());
        if (wholeWords && ((i > 0 && wordChar(t[i - 1])) || (e < t.size() && wordChar(t[e])))) continue;
        if (end) *end = e;
        return i;
    }
    return -1;
}

bool Document::replace(int start, int end, const QString& t) {
    ParaSpan s;
    if (!locate(start, end, s)) return false;
    // Emptying the range first lets insertText() deal with the paragraph ends at a plain insertion
    // point.
    if (t.contains(QChar(13))) {
        para(s.ref).replace(start - s.start, end - s.start, QString());
        insertText(start, t);
        return true;
    }
    para(s.ref).replace(start - s.start, end - s.start, t);
    return true;
}

// Each line end splits the paragraph, and the next part goes to the start of the tail. "X\rY" put
// at 1 into "ab" makes "aX" and "Yb" and returns 4, the place after the Y.
int Document::insertText(int pos, const QString& t) {
    const QStringList parts = QString(t).replace(QLatin1Char('\n'), QChar(13)).split(QChar(13));
    for (int i = 0; i < parts.size(); ++i) {
        ParaSpan s;
        // Looked up afresh for each part, because the insertion below shifts the blocks and pos
        // has moved into the new paragraph.
        if (!locate(pos, s)) throw std::runtime_error("Metin belgenin dışına eklenemez.");
        para(s.ref).replace(pos - s.start, pos - s.start, parts[i]);
        pos += int(parts[i].size());
        if (i + 1 == parts.size()) break;
        Paragraph tail = para(s.ref).splitAt(pos - s.start);
        if (s.ref.inTable()) {
            auto& paras = std::get<Table>(body[size_t(s.ref.block)]).rows[size_t(s.ref.row)][size_t(s.ref.col)].paras;
            paras.insert(paras.begin() + s.ref.para + 1, std::move(tail));
        } else body.insert(body.begin() + s.ref.block + 1, Block(std::move(tail)));
        // Steps over the CR that the split has added.
        pos += 1;
    }
    return pos;
}

// Splits the paragraph at the place and puts the table between the halves, so a paragraph always
// follows it. A range that leaves one paragraph or lies in a table is refused before anything
// changes. number receives the table's 1-based rank in the body.
bool Document::insertTable(int start, int end, const Table& t, int* number) {
    ParaSpan s;
    if (!locate(start, end, s) || s.ref.inTable()) return false;
    Paragraph& p = para(s.ref);
    p.replace(start - s.start, end - s.start, QString());
    Paragraph tail = p.splitAt(start - s.start);
    int b = s.ref.block;
    // A table at the very start of an empty paragraph takes its place.
    if (p.runs.empty() && !p.sectionEnd) body.erase(body.begin() + b--);
    // If the empty head was erased, b now names the block before it, so b + 1 is the freed place:
    // with b = 0 it became -1, the table goes to 0 and the tail to 1. p must not be used from here
    // on, as the block list has changed.
    body.insert(body.begin() + b + 1, Block(t));
    body.insert(body.begin() + b + 2, Block(std::move(tail)));
    if (number) {
        int n = 0;
        for (int i = 0; i <= b + 1; ++i) n += std::holds_alternative<Table>(body[size_t(i)]);
        *number = n;
    }
    return true;
}

bool Document::insertPicture(int pos, const Picture& pic) {
    ParaSpan s;
    if (!locate(pos, s)) return false;
    Paragraph& p = para(s.ref);
    Paragraph tail = p.splitAt(pos - s.start);
    pictures.push_back(pic);
    // The run refers to its picture by index, so the list may grow but must not be reordered or
    // thinned out while runs point into it.
    p.runs.push_back(Run{Run::Picture, QString(), CharFormat(), int(pictures.size()) - 1});
    for (Run& r : tail.runs) p.runs.push_back(std::move(r));
    // splitAt() moved the section end to the tail; without this the section would vanish when the
    // halves are joined.
    p.sectionEnd = tail.sectionEnd;
    return true;
}

void Document::insertPageBreak(int pos) {
    ParaSpan s;
    if (!locate(pos, s)) return;
    Paragraph& p = para(s.ref);
    // Cutting and rejoining places the break between two characters even inside a text run.
    Paragraph tail = p.splitAt(pos - s.start);
    p.runs.push_back(Run{Run::PageBreak, {}, {}, -1});
    for (Run& r : tail.runs) p.runs.push_back(std::move(r));
    p.sectionEnd = tail.sectionEnd;
}

// ------------------------------------------------------------------ tables
int Document::tableCount() const {
    int n = 0;
    for (const Block& b : body) n += std::holds_alternative<Table>(b);
    return n;
}

// Table numbers count from 1 in body order; 0, negative and too large numbers give -1.
int Document::tableBlock(int number) const {
    int n = 0;
    for (int i = 0; i < int(body.size()); ++i)
        if (std::holds_alternative<Table>(body[size_t(i)]) && ++n == number) return i;
    return -1;
}

Table* Document::table(int number) {
    const int b = tableBlock(number);
    return b < 0 ? nullptr : &std::get<Table>(body[size_t(b)]);
}
const Table* Document::table(int number) const { return const_cast<Document*>(this)->table(number); }

int Document::tableNumber(quint64 id) const {
    int n = 0;
    for (const Block& b : body)
        if (const auto* t = std::get_if<Table>(&b)) {
            ++n;
            if (t->id == id) return n;
        }
    return 0;
}

int Document::tableStart(int number) const {
    const int b = tableBlock(number);
    if (b < 0) return -1;
    int pos = 0;
    for (int i = 0; i < b; ++i) pos += blockLength(body[size_t(i)]);
    return pos;
}

// One past the last row's end mark, so start and end form a half-open range.
int Document::tableEnd(int number) const {
    const int s = tableStart(number);
    return s < 0 ? -1 : s + tableLength(*table(number));
}

int Document::tableAt(int pos) const {
    int start = 0, n = 0;
    for (const Block& b : body) {
        const int len = blockLength(b);
        if (std::holds_alternative<Table>(b)) {
            ++n;
            if (pos >= start && pos < start + len) return n;
        }
        start += len;
    }
    return 0;
}

// number is 1-based while row and col are 0-based, col being the index in the row's cell list and
// not a grid column after spans. start and end are set only on success.
bool Document::cellRange(int number, int row, int col, int& start, int& end) const {
    const Table* t = table(number);
    if (!t || row < 0 || row >= t->rowCount() || col < 0 || col >= int(t->rows[size_t(row)].size())) return false;
    int pos = tableStart(number);
    for (int r = 0; r < row; ++r) {
        for (const Cell& c : t->rows[size_t(r)]) pos += cellLength(c);
        pos += 2;
    }
    for (int c = 0; c < col; ++c) pos += cellLength(t->rows[size_t(row)][size_t(c)]);
    start = pos;
    // Leaves out the last paragraph's CR and the cell mark: a cell "ab" starting at 3 has length
    // 4, so its range is 3..5.
    end = pos + cellLength(t->rows[size_t(row)][size_t(col)]) - 2;
    return true;
}

void Document::setCellText(int number, int row, int col, const QString& t) {
    Table* tb = table(number);
    if (!tb || row < 0 || row >= tb->rowCount() || col < 0 || col >= int(tb->rows[size_t(row)].size()))
        throw std::runtime_error(QStringLiteral("Tabloda %1. satır, %2. sütun yok.").arg(row + 1).arg(col + 1).toStdString());
    Cell& c = tb->rows[size_t(row)][size_t(col)];
    // Format, style and alignment come from the first paragraph and are saved before clear()
    // destroys it; each new line takes them over.
    CharFormat f;
    if (!c.paras.empty()) f = formatAt(c.paras[0].runs, 0);
    QString style = c.paras.empty() ? QString() : c.paras[0].style;
    const int align = c.paras.empty() ? 0 : c.paras[0].align;
    c.paras.clear();
    // Splitting an empty string still yields one part, so the cell keeps one empty paragraph,
    // which the position counting needs.
    for (const QString& line : QString(t).replace(QLatin1Char('\n'), QChar(13)).split(QChar(13))) {
        Paragraph p;
        p.style = style;
        p.align = align;
        if (!line.isEmpty()) p.runs.push_back(Run{Run::Text, line, f, -1});
        c.paras.push_back(std::move(p));
    }
}

QString Document::cellText(int number, int row, int col) const {
    const Table* tb = table(number);
    if (!tb || row < 0 || row >= tb->rowCount() || col < 0 || col >= int(tb->rows[size_t(row)].size())) return {};
    QStringList l;
    for (const Paragraph& p : tb->rows[size_t(row)][size_t(col)].paras) l << p.plain();
    return l.join(QChar(13));
}

// ------------------------------------------------------------------ bookmarks
namespace {
// The run index where a character place begins, a text run cut there if need be.
size_t cutRuns(Paragraph& p, int at, bool afterMarks) {
    // With afterMarks set, marks already at the place are passed over. A bookmark's end thus lands
    // behind its own start when both share a place.
    int pos = 0;
    for (size_t i = 0; i < p.runs.size(); ++i) {
        Run& r = p.runs[i];
        const int len = r.length();
        if (pos == at && !(afterMarks && len == 0)) return i;
        if (r.kind == Run::Text && at > pos && at < pos + len) {
            // The tail is copied out before the insert, which may reallocate the runs and leave r
            // dangling.
            Run tail{Run::Text, r.text.mid(at - pos), r.fmt};
            r.text.truncate(at - pos);
            p.runs.insert(p.runs.begin() + long(i) + 1, std::move(tail));
            return i + 1;
        }
        pos += len;
    }
    return p.runs.size();
}
} // namespace

void Document::addBookmark(const QString& name, int start, int end) {
    ParaSpan a, b;
    if (!locate(start, a)) return;
    // An end that falls in no paragraph, such as a cell mark, is pulled back to the end of the
    // starting paragraph.
    if (!locate(end, b)) b = a, end = a.start + a.length;
    {
        Paragraph& p = para(a.ref);
        const size_t i = cutRuns(p, start - a.start, false);
        p.runs.insert(p.runs.begin() + long(i), Run{Run::BookmarkStart, name, {}, -1});
    }
    // b is still valid after the first insertion: marks have no length, and cutting a run changes
    // no position.
    Paragraph& q = para(b.ref);
    const size_t j = cutRuns(q, end - b.start, true);
    q.runs.insert(q.runs.begin() + long(j), Run{Run::BookmarkEnd, name, {}, -1});
}

// An end mark counts only after a start of that name. If none follows, the bookmark is reported as
// empty, at its start.
bool Document::bookmark(const QString& name, int& start, int& end) const {
    bool found = false;
    for (const ParaSpan& s : spans()) {
        int pos = s.start;
        for (const Run& r : para(s.ref).runs) {
            if (r.kind == Run::BookmarkStart && r.text == name) {
                start = end = pos;
                found = true;
            } else if (r.kind == Run::BookmarkEnd && r.text == name && found) {
                end = pos;
                return true;
            }
            pos += r.length();
        }
    }
    return found;
}

QStringList Document::bookmarks() const {
    QStringList l;
    for (const ParaSpan& s : spans())
        for (const Run& r : para(s.ref).runs)
            if (r.kind == Run::BookmarkStart) l << r.text;
    return l;
}

void Document::setBookmarkText(const QString& name, const QString& t) {
    int s = 0, e = 0;
    if (!bookmark(name, s, e)) return;
    ParaSpan ps;
    // The marks survive because Paragraph::replace() keeps them around the new text: a bookmark
    // over 2..4 set to "xyz" then covers 2..5.
    if (locate(s, e, ps)) para(ps.ref).replace(s - ps.start, e - ps.start, t);
    else replace(s, s, t);
}

int Document::paragraphCount() const { return int(spans().size()); }

// Counts one section plus each body paragraph that ends one, less a mark on the last block: marks
// on the second and the last paragraph give 1 + 2 - 1 = 2. The body must hold at least one block.
int Document::sectionCount() const {
    int n = 1;
    for (const Block& b : body)
        if (const auto* p = std::get_if<Paragraph>(&b); p && p->sectionEnd) ++n;
    // The last section's own end mark is the document's page setup.
    if (const auto* p = std::get_if<Paragraph>(&body.back()); p && p->sectionEnd) --n;
    return n;
}

// ------------------------------------------------------------------ pages
namespace {
// The layout device: 72 dots per inch, so one unit is one point.
QPaintDevice* pointDevice() {
    // Static because the layouts keep a pointer to it. 72 / 0.0254 rounds to 2835 dots per metre.
    static QImage img = [] {
        QImage i(1, 1, QImage::Format_RGB32);
        i.setDotsPerMeterX(qRound(72 / 0.0254));
        i.setDotsPerMeterY(qRound(72 / 0.0254));
        return i;
    }();
    return &img;
}

QTextCharFormat charFormat(const CharFormat& f, const CharFormat& d) {
    QTextCharFormat c;
    const QString font = f.font.isEmpty() ? d.font : f.font;
    if (!font.isEmpty()) c.setFontFamilies({font});
    // Font and size fall back to the document's defaults, the size finally to 11 points; bold,
    // italic and underline come from the run alone.
    const double size = f.size > 0 ? f.size : d.size > 0 ? d.size : 11;
    c.setFontPointSize(size);
    c.setFontWeight(f.bold ? QFont::Bold : QFont::Normal);
    c.setFontItalic(f.italic);
    c.setFontUnderline(f.underline);
    if (f.color >= 0) c.setForeground(QColor(QRgb(f.color)));
    if (f.highlight >= 0) c.setBackground(QColor(QRgb(f.highlight)));
    return c;
}

void putParagraph(QTextCursor& cur, const Paragraph& p, const Document& d, bool first, bool breakBefore) {
    QTextBlockFormat bf;
    static const Qt::Alignment aligns[] = {Qt::AlignLeft, Qt::AlignHCenter, Qt::AlignRight, Qt::AlignJustify};
    bf.setAlignment(aligns[std::clamp(p.align, 0, 3)]);
    if (breakBefore) bf.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
    // A new document and a new table cell already own one empty block, which the first paragraph
    // takes over; inserting another would leave a blank line above it.
    if (first) cur.setBlockFormat(bf);
    else cur.insertBlock(bf);
    for (const Run& r : p.runs) {
        if (r.kind == Run::Text) cur.insertText(r.text, charFormat(r.fmt, d.defaults));
        else if (r.kind == Run::PageBreak) {
            // Qt ties page breaks to blocks, so the rest of the paragraph continues in a new block
            // with the same alignment.
            QTextBlockFormat nb = bf;
            nb.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
            cur.insertBlock(nb);
        } else if (r.kind == Run::Picture && r.picture >= 0 && r.picture < int(d.pictures.size())) {
            const Picture& pic = d.pictures[size_t(r.picture)];
            const QUrl url(QStringLiteral("resim%1").arg(r.picture));
            QImage img = QImage::fromData(pic.data);
            // The image is found again by its name, which carries the index and so differs for
            // each picture.
            cur.document()->addResource(QTextDocument::ImageResource, url, img);
            QTextImageFormat f;
            f.setName(url.toString());
            f.setWidth(pic.width > 0 ? pic.width : img.width());
            f.setHeight(pic.height > 0 ? pic.height : img.height());
            cur.insertImage(f);
        }
    }
}
} // namespace

// The caller owns the result. The point device is set before any content, so margins, widths and
// font sizes share one unit.
QTextDocument* Document::layout() const {
    auto* doc = new QTextDocument;
    doc->documentLayout()->setPaintDevice(pointDevice());
    doc->setDocumentMargin(0);
    QTextFrameFormat root = doc->rootFrame()->frameFormat();
    root.setTopMargin(page.top);
    root.setBottomMargin(page.bottom);
    root.setLeftMargin(page.left);
    root.setRightMargin(page.right);
    doc->rootFrame()->setFrameFormat(root);
    doc->setPageSize(QSizeF(page.width, page.height));
    QTextCursor cur(doc);
    bool first = true, breakNext = false;
    for (const Block& b : body) {
        if (const auto* p = std::get_if<Paragraph>(&b)) {
            putParagraph(cur, *p, *this, first, breakNext);
            breakNext = bool(p->sectionEnd); // a section starts on a new page
            first = false;
            continue;
        }
        const Table& t = std::get<Table>(b);
        const int rows = t.rowCount(), cols = t.colCount();
        // Skipped without clearing breakNext, so a pending section break still reaches the next
        // block.
        if (rows == 0 || cols == 0) continue;
        QTextTableFormat tf;
        tf.setBorder(t.borders ? 0.5 : 0);
        tf.setCellPadding(2);
        tf.setCellSpacing(0);
        tf.setLeftMargin(t.leftMargin);
        if (breakNext) tf.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
        QList<QTextLength> widths;
        for (double w : t.colWidths) widths << QTextLength(QTextLength::FixedLength, w);
        // Widths are used only when there is one for each column; otherwise Qt sizes the columns.
        if (int(widths.size()) == cols) tf.setColumnWidthConstraints(widths);
        QTextTable* qt = cur.insertTable(rows, cols, tf);
        for (int r = 0; r < rows; ++r) {
            int c = 0;
            for (const Cell& cell : t.rows[size_t(r)]) {
                if (c >= cols) break;
                QTextTableCell qc = qt->cellAt(r, c);
                if (cell.fill >= 0) {
                    QTextCharFormat cf = qc.format();
                    cf.setBackground(QColor(QRgb(cell.fill)));
                    qc.setFormat(cf);
                }
                QTextCursor cc = qc.firstCursorPosition();
                for (size_t i = 0; i < cell.paras.size(); ++i) putParagraph(cc, cell.paras[i], *this, i == 0, false);
                // Merged after filling, while the cells to the right are still empty. c then
                // advances by the span, so the next cell lands in the right grid column.
                if (cell.span > 1) qt->mergeCells(r, c, 1, std::min(cell.span, cols - c));
                c += std::max(1, cell.span);
            }
        }
        // Leaves the table, so that the next block is not inserted inside it.
        cur.movePosition(QTextCursor::End);
        breakNext = false;
        first = false;
    }
    return doc;
}

// Lays out the whole document on each call, so keep the result rather than asking in a loop.
int Document::pageCount() const {
    std::unique_ptr<QTextDocument> doc(layout());
    return doc->pageCount();
}

void Document::print(QPagedPaintDevice& device) const {
    std::unique_ptr<QTextDocument> doc(layout());
    doc->print(&device);
}

// ------------------------------------------------------------------ files
Document Document::read(const QString& fileName, const Limits& limits) {
    // Any name not ending in .odt is taken as docx; write() follows the same rule.
    if (fileName.endsWith(QLatin1String(".odt"), Qt::CaseInsensitive)) return readOdt(fileName, limits);
    return readDocx(fileName, limits);
}

void Document::write(const QString& fileName) const {
    if (fileName.endsWith(QLatin1String(".odt"), Qt::CaseInsensitive)) writeOdt(fileName);
    else writeDocx(fileName);
}

// ------------------------------------------------------------------ fragments
Fragment copyRange(const Document& d, int start, int end) {
    Fragment f;
    const QString t = d.text();
    f.plain = t.mid(start, end - start).remove(QChar(7));
    ParaSpan s;
    if (d.locate(start, end, s)) {
        Paragraph p = d.para(s.ref);
        // Works on a copy and cuts the end first, so the start offset stays valid: 2..4 of
        // "abcdef" leaves "abcd", then "cd".
        Paragraph tail = p.splitAt(end - s.start);
        Paragraph mid = p.splitAt(start - s.start);
        mid.sectionEnd.reset();
        f.blocks.push_back(Block(mid));
        return f;
    }
    // Whole tables and paragraphs between the two places.
    int pos = 0;
    for (const Block& b : d.body) {
        const int len = blockLength(b);
        // A block that shares at least one character with the range is taken whole, while plain
        // holds just the characters of the range.
        if (pos + len > start && pos < end) f.blocks.push_back(b);
        pos += len;
    }
    return f;
}

void deleteRange(Document& d, int start, int end) {
    ParaSpan s;
    if (d.locate(start, end, s)) {
        d.para(s.ref).replace(start - s.start, end - s.start, QString());
        return;
    }
    // Rows of one table covered by the range.
    const int n = d.tableAt(start);
    // end is exclusive, so end - 1 is the last character covered; a range up to tableEnd() still
    // counts as inside the table.
    if (n > 0 && d.tableAt(std::max(start, end - 1)) == n) {
        Table* t = d.table(n);
        // Kept rows are gathered aside because cellRange() measures the table as it stands;
        // removing rows during the loop would shift the later ones.
        std::vector<std::vector<Cell>> keep;
        for (int r = 0; r < t->rowCount(); ++r) {
            int a = 0, b = 0, x = 0, y = 0;
            d.cellRange(n, r, 0, a, x);
            d.cellRange(n, r, int(t->rows[size_t(r)].size()) - 1, y, b);
            // A row goes entirely once the range touches it, from its first cell's start to its
            // last cell's end.
            if (!(a < end && b >= start)) keep.push_back(t->rows[size_t(r)]);
        }
        t->rows = std::move(keep);
        // A table without rows still counts as a block, so its number remains valid for this
        // lookup.
        if (t->rows.empty()) d.body.erase(d.body.begin() + d.tableBlock(n));
    }
}

// Returns the place after the pasted content, or pos unchanged when it cannot go there. A single
// paragraph flows into the one at pos, which keeps its own style and alignment; otherwise whole
// blocks are inserted, and only outside tables.
int pasteFragment(Document& d, int pos, const Fragment& f) {
    if (f.blocks.size() == 1 && std::holds_alternative<Paragraph>(f.blocks[0])) {
        const Paragraph& src = std::get<Paragraph>(f.blocks[0]);
        ParaSpan s;
        if (!d.locate(pos, s)) return pos;
        Paragraph& p = d.para(s.ref);
        Paragraph tail = p.splitAt(pos - s.start);
        for (const Run& r : src.runs) p.runs.push_back(r);
        // Measured before the tail is joined on again, so it points just behind the pasted runs.
        const int after = s.start + p.length();
        for (Run& r : tail.runs) p.runs.push_back(std::move(r));
        p.sectionEnd = tail.sectionEnd;
        mergeRuns(p.runs);
        return after;
    }
    ParaSpan s;
    if (!d.locate(pos, s) || s.ref.inTable()) return pos;
    Paragraph& p = d.para(s.ref);
    Paragraph tail = p.splitAt(pos - s.start);
    int b = s.ref.block;
    // Pasted at a paragraph's start, the blocks come before it.
    if (p.runs.empty() && !p.sectionEnd) d.body.erase(d.body.begin() + b--);
    d.body.insert(d.body.begin() + b + 1, f.blocks.begin(), f.blocks.end());
    d.body.insert(d.body.begin() + b + 1 + long(f.blocks.size()), Block(std::move(tail)));
    int at = 0;
    // Adds up everything before the tail: with b = 1 and two blocks they sit at 2 and 3, and the
    // sum over 0..3 is the tail's start.
    for (int i = 0; i <= b + int(f.blocks.size()); ++i) at += blockLength(d.body[size_t(i)]);
    return at;
}

} // namespace office
