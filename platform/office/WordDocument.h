#pragma once
// A word-processing document in memory: paragraphs of formatted runs,
// tables (merged cells, widths, borders, cell colours), pictures, bookmarks,
// page breaks and sections with their page setup; read and written as .docx
// and .odt. Positions are those of the Word text form (text()): a paragraph
// ends with CR, a table cell's text with CR and code 7, and so does each row.
// What the model does not hold is dropped when a file is read (README.md).
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <optional>
#include <variant>
#include <vector>

class QTextDocument;
class QPagedPaintDevice;

namespace office {

struct CharFormat {
    QString font;           // empty: the document's default
    double size = 0;        // points; 0: the default
    bool bold = false, italic = false, underline = false;
    qint64 color = -1;      // 0xRRGGBB; -1: automatic
    qint64 highlight = -1;  // 0xRRGGBB; -1: none
    bool operator==(const CharFormat&) const = default;
};

struct Run {
    enum Kind { Text, PageBreak, Picture, BookmarkStart, BookmarkEnd } kind = Text;
    QString text; // the characters of a text run; the name of a bookmark
    CharFormat fmt;
    int picture = -1; // place in Document::pictures
    // Characters it takes in the text form: its text, one for a page break or picture.
    int length() const { return kind == Text ? int(text.size()) : kind == PageBreak || kind == Picture ? 1 : 0; }
};

struct PageSetup {
    double width = 595.3, height = 841.9; // points (A4)
    bool landscape = false;
    double top = 72, bottom = 72, left = 72, right = 72;
    bool operator==(const PageSetup&) const = default;
};

struct Paragraph {
    QString style;        // paragraph style name; empty: normal
    int align = 0;        // 0 left, 1 centre, 2 right, 3 justified
    std::vector<Run> runs;
    // The section that ends with this paragraph, with its page setup.
    std::optional<PageSetup> sectionEnd;
    int length() const;
    QString plain() const; // the text form without the paragraph mark
    // Replaces characters [from, to) by text in the format of the run at from.
    void replace(int from, int to, const QString& text);
    // Cuts the paragraph at a character place; the tail is returned.
    Paragraph splitAt(int at);
};

struct Cell {
    std::vector<Paragraph> paras{Paragraph()};
    int span = 1;         // columns it covers
    int vmerge = 0;       // 0 none, 1 starts a vertical merge, 2 continues one
    qint64 fill = -1;     // 0xRRGGBB
    double width = 0;     // points; 0: from the grid
};

struct Table {
    Table();
    quint64 id;  // stable in the process: a handle that outlives edits before it
    QString name;
    std::vector<std::vector<Cell>> rows;
    std::vector<double> colWidths; // points
    bool borders = true;
    double leftMargin = 0;
    int rowCount() const { return int(rows.size()); }
    int colCount() const;
    static Table make(int rows, int cols, double width);
};

struct Picture {
    QByteArray data;
    QString ext;          // "png", "jpeg"
    double width = 0, height = 0; // points
};

using Block = std::variant<Paragraph, Table>;

// Where a paragraph lives: a body block, or a paragraph of a table cell.
struct ParaRef {
    int block = 0;
    int row = -1, col = -1;
    int para = 0;
    bool inTable() const { return row >= 0; }
};

struct ParaSpan {
    ParaRef ref;
    int start = 0, length = 0; // in the text form, without the mark
};

struct Limits {
    qint64 maxPart = 64LL << 20;   // bytes of one unpacked part
    qint64 maxEntries = 10000;     // entries of the archive
    int maxDepth = 64;             // element nesting
};

class Document {
public:
    std::vector<Block> body{Paragraph()};
    std::vector<Picture> pictures;
    PageSetup page;          // the last section's page setup
    CharFormat defaults;     // the document's default font

    // ---- text form and positions
    QString text() const;
    std::vector<ParaSpan> spans() const;
    Paragraph& para(const ParaRef& r);
    const Paragraph& para(const ParaRef& r) const;
    // The paragraph holding [start, end); false when it spans more.
    bool locate(int start, int end, ParaSpan& out) const;
    // The paragraph at a place (an end of a paragraph counts to it).
    bool locate(int pos, ParaSpan& out) const { return locate(pos, pos, out); }

    // ---- search and edit
    // The first match at or after from; -1 when none.
    int find(const QString& what, int from, bool caseSensitive, bool wholeWords, int* end = nullptr) const;
    // Replaces [start, end) (within one paragraph) by text; false otherwise.
    bool replace(int start, int end, const QString& text);
    // Inserts text at pos; CR in it ends paragraphs. Returns the place after it.
    int insertText(int pos, const QString& text);
    // Puts a table in place of [start, end) in a body paragraph, which is cut
    // around it; false inside a table. The new table's number (1-based) in out.
    bool insertTable(int start, int end, const Table& t, int* number = nullptr);
    bool insertPicture(int pos, const Picture& p);
    void insertPageBreak(int pos);

    // ---- tables
    int tableCount() const;
    Table* table(int number); // 1-based; null when none
    const Table* table(int number) const;
    // The number of the table with that id; 0 when it is gone.
    int tableNumber(quint64 id) const;
    int tableBlock(int number) const; // its place in body; -1 when none
    // The table holding a place, 1-based; 0 when the place is in none.
    int tableAt(int pos) const;
    // Start and end of a table cell's text (end before its mark).
    bool cellRange(int number, int row, int col, int& start, int& end) const;
    int tableStart(int number) const;
    int tableEnd(int number) const; // after its last row mark
    void setCellText(int number, int row, int col, const QString& text);
    QString cellText(int number, int row, int col) const;

    // ---- bookmarks
    // Marks [start, end) (one paragraph; else the whole paragraph at start).
    void addBookmark(const QString& name, int start, int end);
    bool bookmark(const QString& name, int& start, int& end) const;
    QStringList bookmarks() const;
    void setBookmarkText(const QString& name, const QString& text);

    int paragraphCount() const;
    int sectionCount() const;

    // ---- pages
    // The document laid out for the page setup; the caller owns it.
    QTextDocument* layout() const;
    int pageCount() const;
    // Draws every page onto the device (a printer), the first page first.
    void print(QPagedPaintDevice& device) const;

    // ---- files (by extension: .docx or .odt). Reading is bounded by
    // limits, parses no document type declaration or external entity and
    // throws std::runtime_error with a message; writing replaces the file.
    static Document read(const QString& fileName, const Limits& limits = {});
    void write(const QString& fileName) const;
    static Document readDocx(const QString& fileName, const Limits& limits);
    static Document readOdt(const QString& fileName, const Limits& limits);
    void writeDocx(const QString& fileName) const;
    void writeOdt(const QString& fileName) const;
};

// A fragment of a document (copied or cut), for the in-process clipboard.
struct Fragment {
    std::vector<Block> blocks;
    QString plain;
};
Fragment copyRange(const Document& d, int start, int end);
// Deletes [start, end) of one paragraph, or whole table rows it covers.
void deleteRange(Document& d, int start, int end);
// Pastes at pos; returns the place after the pasted text.
int pasteFragment(Document& d, int pos, const Fragment& f);

} // namespace office
