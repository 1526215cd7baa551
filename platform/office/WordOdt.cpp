// The word-processing model as an OpenDocument text (.odt).
#include "platform/office/OfficeZip.h"
#include "platform/office/WordDocument.h"

#include <QFileInfo>
#include <QHash>
#include <QMap>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>
#include <map>
#include <stdexcept>

namespace office {

namespace {

// Shared error exit: it throws std::runtime_error with the message as UTF-8. Because it never
// returns, callers such as read() can go on after the call as if the check had passed.
[[noreturn]] void fail(const QString& msg) { throw std::runtime_error(msg.toStdString()); }

// Each pair is prefix, then URI. The prefixes must match the ones spelled out in the element and
// attribute names below, because both the reader and the writer work with qualified names such as
// "text:p" as plain strings.
constexpr const char* kNs[][2] = {
    {"office", "urn:oasis:names:tc:opendocument:xmlns:office:1.0"},
    {"style", "urn:oasis:names:tc:opendocument:xmlns:style:1.0"},
    {"text", "urn:oasis:names:tc:opendocument:xmlns:text:1.0"},
    {"table", "urn:oasis:names:tc:opendocument:xmlns:table:1.0"},
    {"draw", "urn:oasis:names:tc:opendocument:xmlns:drawing:1.0"},
    {"fo", "urn:oasis:names:tc:opendocument:xmlns:xsl-fo-compatible:1.0"},
    {"xlink", "http://www.w3.org/1999/xlink"},
    {"svg", "urn:oasis:names:tc:opendocument:xmlns:svg-compatible:1.0"},
};

// Call this right after the root element is started, so that the declarations land on that element
// and cover everything nested in it. writeNamespace takes the URI first, hence n[1] before n[0].
void namespaces(QXmlStreamWriter& w) {
    for (const auto& n : kNs) w.writeNamespace(QString::fromLatin1(n[1]), QString::fromLatin1(n[0]));
}

// Fixed notation with three decimals and a dot whatever the locale, so 72 becomes "72.000pt".
QString pt(double v) { return QString::number(v, 'f', 3) + QStringLiteral("pt"); }
// Pads to six hex digits, so 255 becomes "#0000ff". A negative colour means none, and callers test
// for that before they come here.
QString hex(qint64 c) { return QStringLiteral("#%1").arg(c, 6, 16, QLatin1Char('0')); }




// ------------------------------------------------------------------ reading
struct ParaStyle {
    // One record serves both paragraph and text styles. A span uses only fmt, while a paragraph
    // uses all the fields. An empty parent or master means that the style names none.
    QString parent;
    // 0 is start, 1 centre, 2 end and 3 justify, the same numbering that writeStyle uses to index
    // its alignment names.
    int align = 0;
    bool breakBefore = false;
    QString master;
    CharFormat fmt;
};

// Turns the package into a Document by pulling through the XML once. Styles, layouts and master
// pages are gathered into hashes first, then blocks() walks the body and hands over to
// paragraph(), table(), row() and inlines(), which look those hashes up. Each helper must consume
// its element up to the matching end tag, or the loop that called it loses its place. Sections are
// worked out last, from the master page names noted along the way.
class OdtReader {
public:
    OdtReader(const QString& file, const Limits& l) : file_(file), zip_(file, l.maxEntries, l.maxPart), limits_(l) {}

    // Good for one call per reader, since the result is moved out of doc_ at the end.
    Document read() {
        const QByteArray content = zip_.read(QStringLiteral("content.xml"));
        // Nesting is checked before any parsing because blocks(), table(), row() and inlines()
        // recurse with the depth of the XML.
        checkNesting(content, limits_.maxDepth, file_);
        // styles.xml is optional. It is read before the content, so a style in content.xml with
        // the same name replaces the one from here, and the master pages are known when sections
        // are resolved.
        if (zip_.has(QStringLiteral("styles.xml"))) {
            const QByteArray styles = zip_.read(QStringLiteral("styles.xml"));
            checkNesting(styles, limits_.maxDepth, file_);
            readStyles(styles);
        }
        // Drops whatever a new Document starts with, so that the body holds only blocks read from
        // the file.
        doc_.body.clear();
        QXmlStreamReader x(content);
        while (!x.atEnd()) {
            x.readNext();
            if (!x.isStartElement()) continue;
            // Automatic styles come ahead of the body in content.xml, so a single forward pass has
            // them in the hashes before the first paragraph asks for one.
            if (x.qualifiedName() == QLatin1String("office:automatic-styles")) styleList(x);
            else if (x.qualifiedName() == QLatin1String("office:text")) blocks(x, nullptr);
        }
        // One check is enough for this stream: on a parse error the nested loops stop, atEnd()
        // turns true and control comes back here.
        if (x.hasError()) fail(QStringLiteral("\"%1\" okunamadı: %2").arg(file_, x.errorString()));
        // The body must end with a paragraph. An empty file gets one blank paragraph, and a body
        // that ends in a table gets one after it.
        if (doc_.body.empty() || !std::holds_alternative<Paragraph>(doc_.body.back())) doc_.body.push_back(Paragraph());
        // Sections: a paragraph that names another master page starts a new one.
        QString current = firstMaster_;
        Paragraph* last = nullptr;
        // Brings the list level with the body. Trailing tables and the paragraph added above get
        // an empty name, so index i is valid for every block below.
        blockMaster_.resize(doc_.body.size());
        for (size_t i = 0; i < doc_.body.size(); ++i) {
            auto* p = std::get_if<Paragraph>(&doc_.body[i]);
            if (!p) continue;
            const QString m = blockMaster_[i];
            // An empty name continues the current section. With "Standard" current and paragraphs
            // naming "", "" and "Bolum1", the second paragraph gets sectionEnd with the page of
            // Standard, and Bolum1 becomes current. Tables are passed over, so a section end sits
            // on a paragraph.
            if (!m.isEmpty() && m != current && last) {
                last->sectionEnd = pageOfMaster(current);
                current = m;
            }
            last = p;
        }
        // The last section has no paragraph that closes it; its page setup belongs to the document
        // itself.
        doc_.page = pageOfMaster(current);
        return std::move(doc_);
    }

private:
    // Two lookups: master page name to layout name, then layout name to page setup. A miss in
    // either one yields a default PageSetup instead of an error.
    PageSetup pageOfMaster(const QString& master) const {
        return layouts_.value(masters_.value(master.isEmpty() ? QStringLiteral("Standard") : master), PageSetup());
    }

    // Walks every start element whatever its parent, so styles are found under common, automatic
    // and master styles alike without handling those containers.
    void readStyles(const QByteArray& xml) {
        QXmlStreamReader x(xml);
        while (!x.atEnd()) {
            x.readNext();
            if (!x.isStartElement()) continue;
            const auto q = x.qualifiedName();
            if (q == QLatin1String("style:page-layout")) {
                const QString name = x.attributes().value(QLatin1String("style:name")).toString();
                PageSetup p;
                while (x.readNextStartElement()) {
                    if (x.qualifiedName() == QLatin1String("style:page-layout-properties")) {
                        const auto a = x.attributes();
                        // Writes only when the attribute is present, so a missing width or margin
                        // keeps the PageSetup default.
                        auto len = [&](const char* n, double& out) {
                            const auto v = a.value(QLatin1String(n));
                            if (!v.isEmpty()) out = lengthInPoints(v);
                        };
                        len("fo:page-width", p.width);
                        len("fo:page-height", p.height);
                        len("fo:margin-top", p.top);
                        len("fo:margin-bottom", p.bottom);
                        len("fo:margin-left", p.left);
                        len("fo:margin-right", p.right);
                        p.landscape = a.value(QLatin1String("style:print-orientation")) == QLatin1String("landscape");
                    }
                    // Consumes the child whether it was used or not. Without this,
                    // readNextStartElement would descend into it instead of moving on to its
                    // sibling.
                    x.skipCurrentElement();
                }
                layouts_[name] = p;
            } else if (q == QLatin1String("style:master-page")) {
                const QString name = x.attributes().value(QLatin1String("style:name")).toString();
                masters_[name] = x.attributes().value(QLatin1String("style:page-layout-name")).toString();
                // The first master page listed is taken as the one in force at the start of the
                // text, before any paragraph names another.
                if (firstMaster_.isEmpty()) firstMaster_ = name;
                x.skipCurrentElement();
            } else if (q == QLatin1String("style:style")) style(x);
        }
    }

    void styleList(QXmlStreamReader& x) {
        while (x.readNextStartElement()) {
            if (x.qualifiedName() == QLatin1String("style:style")) style(x);
            else x.skipCurrentElement();
        }
    }

    // Collects the properties of all families in one pass and picks the hash by family at the end.
    // The element is fully consumed on return, which styleList and readStyles depend on.
    void style(QXmlStreamReader& x) {
        const auto a = x.attributes();
        const QString name = a.value(QLatin1String("style:name")).toString();
        const QString family = a.value(QLatin1String("style:family")).toString();
        ParaStyle s;
        s.parent = a.value(QLatin1String("style:parent-style-name")).toString();
        s.master = a.value(QLatin1String("style:master-page-name")).toString();
        double size = 0;
        // -1 stands for no fill, the same value row() falls back to for an unknown cell style.
        qint64 fill = -1;
        while (x.readNextStartElement()) {
            const auto q = x.qualifiedName();
            const auto p = x.attributes();
            if (q == QLatin1String("style:paragraph-properties")) {
                const auto t = p.value(QLatin1String("fo:text-align"));
                // "end" and "right" both give 2. Anything else, including "start", "left" or a
                // missing attribute, gives 0.
                s.align = t == QLatin1String("center") ? 1 : t == QLatin1String("end") || t == QLatin1String("right") ? 2
                          : t == QLatin1String("justify") ? 3 : 0;
                s.breakBefore = p.value(QLatin1String("fo:break-before")) == QLatin1String("page");
            } else if (q == QLatin1String("style:text-properties")) {
                s.fmt.bold = p.value(QLatin1String("fo:font-weight")) == QLatin1String("bold");
                s.fmt.italic = p.value(QLatin1String("fo:font-style")) == QLatin1String("italic");
                const auto u = p.value(QLatin1String("style:text-underline-style"));
                // Any line style other than "none" counts as underlined, so dotted or wavy lines
                // become a plain underline.
                s.fmt.underline = !u.isEmpty() && u != QLatin1String("none");
                s.fmt.font = p.value(QLatin1String("style:font-name")).toString();
                s.fmt.size = lengthInPoints(p.value(QLatin1String("fo:font-size")));
                s.fmt.color = parseHexColor(p.value(QLatin1String("fo:color")));
                s.fmt.highlight = parseHexColor(p.value(QLatin1String("fo:background-color")));
            } else if (q == QLatin1String("style:table-column-properties")) size = lengthInPoints(p.value(QLatin1String("style:column-width")));
            else if (q == QLatin1String("style:table-properties")) size = lengthInPoints(p.value(QLatin1String("fo:margin-left")));
            else if (q == QLatin1String("style:table-cell-properties")) fill = parseHexColor(p.value(QLatin1String("fo:background-color")));
            x.skipCurrentElement();
        }
        // Text styles share the map with paragraph styles, which is why textStyle() can look a
        // span up there. Column widths and table margins likewise share sizes_. Other families are
        // dropped.
        if (family == QLatin1String("paragraph") || family == QLatin1String("text")) paraStyles_[name] = s;
        else if (family == QLatin1String("table-column") || family == QLatin1String("table")) sizes_[name] = size;
        else if (family == QLatin1String("table-cell")) fills_[name] = fill;
    }

    // Blocks of the body, or of a cell when cell is given.
    void blocks(QXmlStreamReader& x, Cell* cell) {
        // Handles the direct children of the current element and returns at its end tag, so every
        // branch has to consume its child completely.
        while (x.readNextStartElement()) {
            const auto q = x.qualifiedName();
            if (q == QLatin1String("text:p") || q == QLatin1String("text:h")) {
                Paragraph p = paragraph(x);
                if (cell) cell->paras.push_back(std::move(p));
                else {
                    doc_.body.push_back(std::move(p));
                    // Pads the list for tables pushed since the last paragraph. With a table and
                    // then a paragraph, the size becomes 2, slot 0 stays empty and slot 1 takes
                    // the paragraph's master page.
                    blockMaster_.resize(doc_.body.size());
                    // paragraph() leaves the master page name of its style in pendingMaster_. It
                    // is stored here, beside the body block it belongs to, and cleared; paragraphs
                    // in cells get no slot because they cannot start a section.
                    blockMaster_.back() = pendingMaster_;
                    pendingMaster_.clear();
                }
            } else if (q == QLatin1String("table:table")) {
                Table t = table(x);
                // A cell holds only paragraphs, so a table nested in one is flattened: its
                // paragraphs are appended row by row, cell by cell, and its grid is lost.
                if (cell)
                    for (auto& r : t.rows)
                        for (Cell& c : r)
                            for (Paragraph& p : c.paras) cell->paras.push_back(std::move(p));
                else doc_.body.push_back(std::move(t));
            } else if (q == QLatin1String("text:list") || q == QLatin1String("text:list-item") || q == QLatin1String("text:section") ||
                       q == QLatin1String("text:list-header"))
                blocks(x, cell);
            else x.skipCurrentElement();
        }
    }

    // An empty or unknown name finds a default ParaStyle and so gives the default format.
    CharFormat textStyle(const QString& name) const { return paraStyles_.value(name).fmt; }

    // Appends the content of the current element to p and returns at its end tag. Each nested
    // inline element is either recursed into or skipped to its own end, so the first end tag seen
    // here is always that of the element being read.
    void inlines(QXmlStreamReader& x, Paragraph& p, const CharFormat& f) {
        while (!x.atEnd()) {
            x.readNext();
            if (x.isEndElement()) return;
            if (x.isCharacters()) {
                QString t = x.text().toString();
                // Line feeds in the XML source are only white space. Real line breaks arrive as
                // text:line-break and become character 11, so the two cannot be confused.
                t.replace(QLatin1Char('\n'), QLatin1Char(' '));
                if (!t.isEmpty()) p.runs.push_back(Run{Run::Text, t, f, -1});
                continue;
            }
            if (!x.isStartElement()) continue;
            const auto q = x.qualifiedName();
            const auto a = x.attributes();
            // The span's format takes the place of f for its content. Once the recursion returns,
            // the following text uses f again.
            if (q == QLatin1String("text:span")) inlines(x, p, textStyle(a.value(QLatin1String("text:style-name")).toString()));
            else if (q == QLatin1String("text:a") || q == QLatin1String("text:meta")) inlines(x, p, f);
            else if (q == QLatin1String("text:s")) {
                // A missing count parses as 0 and is raised to 1, the meaning of a bare text:s.
                // The upper bound keeps a huge count from building a huge string.
                const int c = std::clamp(a.value(QLatin1String("text:c")).toInt(), 1, 1000);
                p.runs.push_back(Run{Run::Text, QString(c, QLatin1Char(' ')), f, -1});
                x.skipCurrentElement();
            } else if (q == QLatin1String("text:tab")) {
                p.runs.push_back(Run{Run::Text, QStringLiteral("\t"), f, -1});
                x.skipCurrentElement();
            } else if (q == QLatin1String("text:line-break")) {
                p.runs.push_back(Run{Run::Text, QString(QChar(11)), f, -1});
                x.skipCurrentElement();
            } else if (q == QLatin1String("text:bookmark")) {
                const QString n = a.value(QLatin1String("text:name")).toString();
                // A point bookmark has no content, so it becomes a start and an end with nothing
                // between them, and the model needs only those two kinds.
                p.runs.push_back(Run{Run::BookmarkStart, n, {}, -1});
                p.runs.push_back(Run{Run::BookmarkEnd, n, {}, -1});
                x.skipCurrentElement();
            } else if (q == QLatin1String("text:bookmark-start")) {
                p.runs.push_back(Run{Run::BookmarkStart, a.value(QLatin1String("text:name")).toString(), {}, -1});
                x.skipCurrentElement();
            } else if (q == QLatin1String("text:bookmark-end")) {
                p.runs.push_back(Run{Run::BookmarkEnd, a.value(QLatin1String("text:name")).toString(), {}, -1});
                x.skipCurrentElement();
            } else if (q == QLatin1String("draw:frame")) frame(x, p);
            else x.skipCurrentElement();
        }
    }

    // Takes the first image with a link out of the frame. All children are consumed before the
    // checks, so the early return leaves the stream at the end of the frame.
    void frame(QXmlStreamReader& x, Paragraph& p) {
        Picture pic;
        pic.width = lengthInPoints(x.attributes().value(QLatin1String("svg:width")));
        pic.height = lengthInPoints(x.attributes().value(QLatin1String("svg:height")));
        QString href;
        while (x.readNextStartElement()) {
            if (x.qualifiedName() == QLatin1String("draw:image") && href.isEmpty())
                href = x.attributes().value(QLatin1String("xlink:href")).toString();
            x.skipCurrentElement();
        }
        // Only a link that names an entry of this package is followed. For an empty, external or
        // missing target the picture is dropped without an error and the rest of the paragraph is
        // still read.
        if (href.isEmpty() || href.contains(QLatin1String("..")) || href.contains(QLatin1Char(':')) || !zip_.has(href)) return;
        pic.data = zip_.read(href);
        pic.ext = QFileInfo(href).suffix().toLower();
        doc_.pictures.push_back(pic);
        // The run refers to its picture by index, which is the position of the one just pushed.
        // The order of doc_.pictures must therefore not change afterwards.
        p.runs.push_back(Run{Run::Picture, QString(), CharFormat(), int(doc_.pictures.size()) - 1});
    }

    Paragraph paragraph(QXmlStreamReader& x) {
        Paragraph p;
        const QString sn = x.attributes().value(QLatin1String("text:style-name")).toString();
        const ParaStyle st = paraStyles_.value(sn);
        // Automatic styles only carry direct formatting, so the name kept is that of the parent: a
        // "P3" based on "Heading" gives "Heading". A style without a parent keeps its own name.
        p.style = st.parent.isEmpty() ? sn : st.parent;
        // A parentless style whose name starts with P is taken for an automatic one and its name
        // dropped. So the "P1" that the writer makes for a paragraph with no style reads back as
        // no style.
        if (p.style.startsWith(QLatin1Char('P')) && paraStyles_.contains(p.style) && st.parent.isEmpty()) p.style.clear();
        p.align = st.align;
        // A break before the paragraph is modelled as its first run, so it has to be pushed before
        // inlines() adds the text.
        if (st.breakBefore) p.runs.push_back(Run{Run::PageBreak, {}, {}, -1});
        pendingMaster_ = st.master;
        // The character format of the paragraph style is the base for text outside any span.
        inlines(x, p, st.fmt);
        return p;
    }

    Table table(QXmlStreamReader& x) {
        Table t;
        t.name = x.attributes().value(QLatin1String("table:name")).toString();
        // An unknown or missing style gives 0, as it does for the column widths below.
        t.leftMargin = sizes_.value(x.attributes().value(QLatin1String("table:style-name")).toString());
        std::map<int, int> rowSpans; // column -> rows still covered below
        while (x.readNextStartElement()) {
            const auto q = x.qualifiedName();
            if (q == QLatin1String("table:table-column")) {
                // One element may stand for several columns: a repeat of 3 adds three equal
                // widths. A missing attribute parses as 0 and counts as 1, and the cap bounds what
                // a single element can add.
                const int rep = std::clamp(x.attributes().value(QLatin1String("table:number-columns-repeated")).toInt(), 1, 1024);
                const double w = sizes_.value(x.attributes().value(QLatin1String("table:style-name")).toString());
                for (int i = 0; i < rep; ++i) t.colWidths.push_back(w);
                x.skipCurrentElement();
            } else if (q == QLatin1String("table:table-row") || q == QLatin1String("table:table-header-rows") ||
                       q == QLatin1String("table:table-rows")) {
                // Header rows join the ordinary rows in file order. They share rowSpans with them,
                // because the map has to see the rows in sequence.
                if (q != QLatin1String("table:table-row")) {
                    // A group of rows: read its rows as the table's.
                    while (x.readNextStartElement()) {
                        if (x.qualifiedName() == QLatin1String("table:table-row")) t.rows.push_back(row(x, rowSpans));
                        else x.skipCurrentElement();
                    }
                } else t.rows.push_back(row(x, rowSpans));
            } else if (q == QLatin1String("table:table-columns") || q == QLatin1String("table:table-header-columns")) {
                while (x.readNextStartElement()) {
                    if (x.qualifiedName() == QLatin1String("table:table-column")) {
                        const int rep = std::clamp(x.attributes().value(QLatin1String("table:number-columns-repeated")).toInt(), 1, 1024);
                        const double w = sizes_.value(x.attributes().value(QLatin1String("table:style-name")).toString());
                        for (int i = 0; i < rep; ++i) t.colWidths.push_back(w);
                    }
                    x.skipCurrentElement();
                }
            } else x.skipCurrentElement();
        }
        return t;
    }

    // Builds the cells of one row. A cell over several rows is vmerge 1, and its continuation in a
    // lower row is vmerge 2. Cells covered only by a column span get no entry, since the span of
    // the first cell accounts for them.
    std::vector<Cell> row(QXmlStreamReader& x, std::map<int, int>& rowSpans) {
        std::vector<Cell> cells;
        int col = 0, skip = 0;
        while (x.readNextStartElement()) {
            const auto q = x.qualifiedName();
            const auto a = x.attributes();
            if (q == QLatin1String("table:covered-table-cell")) {
                auto it = rowSpans.find(col);
                // A cell over three rows at column 0 stores 2. The next row finds 2, adds a
                // continuation and leaves 1; the row after that adds another and removes the
                // entry, so later rows start clean.
                if (it != rowSpans.end() && it->second > 0) {
                    Cell c;
                    c.vmerge = 2;
                    if (--it->second == 0) rowSpans.erase(it);
                    cells.push_back(c);
                } else if (skip > 0) --skip;
                ++col;
                x.skipCurrentElement();
                continue;
            }
            if (q != QLatin1String("table:table-cell")) {
                x.skipCurrentElement();
                continue;
            }
            Cell c;
            // Empties the new cell first, so that blocks() fills it with paragraphs from the file
            // alone.
            c.paras.clear();
            c.span = std::clamp(a.value(QLatin1String("table:number-columns-spanned")).toInt(), 1, 1024);
            const int rows = a.value(QLatin1String("table:number-rows-spanned")).toInt();
            if (rows > 1) {
                c.vmerge = 1;
                // Keyed by the column of the cell's left edge, which is where the covered cell of
                // the next row is looked up.
                rowSpans[col] = rows - 1;
            }
            c.fill = fills_.value(a.value(QLatin1String("table:style-name")).toString(), -1);
            blocks(x, &c);
            // Keeps the rule that a cell read from the file has at least one paragraph.
            if (c.paras.empty()) c.paras.push_back(Paragraph());
            skip = c.span - 1;
            // Steps by one even for a wide cell, because the covered cells that follow are
            // elements of their own and advance col themselves. A span of 3 at column 0 thus ends
            // at column 3.
            col += 1;
            cells.push_back(std::move(c));
        }
        return cells;
    }

    QString file_;
    ZipIn zip_;
    Limits limits_;
    Document doc_;
    QHash<QString, ParaStyle> paraStyles_;
    // Column widths and table left margins in points, keyed by style name.
    QHash<QString, double> sizes_;
    QHash<QString, qint64> fills_;
    QHash<QString, PageSetup> layouts_;
    QHash<QString, QString> masters_;
    QString firstMaster_, pendingMaster_;
    std::vector<QString> blockMaster_; // the master page a body block names
};

// ------------------------------------------------------------------ writing
class OdtWriter {
public:
    explicit OdtWriter(const Document& d) : d_(d) {}

    // The body is written first into its own buffer, because that pass is what fills styles_, and
    // content.xml needs the styles ahead of the text. The page layouts then go to styles.xml, and
    // at the end the package is put together with manifest and pictures.
    void write(const QString& fileName) {
        // Page layouts: one per section.
        std::vector<PageSetup> sections;
        // A section end on the very last block is left out, since d_.page already describes the
        // final section. The loop over the body below uses the same test; the two must agree, or
        // the section numbers no longer match the layouts.
        for (const Block& b : d_.body)
            if (const auto* p = std::get_if<Paragraph>(&b); p && p->sectionEnd && &b != &d_.body.back()) sections.push_back(*p->sectionEnd);
        sections.push_back(d_.page);

        QByteArray body;
        QXmlStreamWriter w(&body);
        w.writeStartElement(QStringLiteral("office:text"));
        size_t section = 0;
        bool newSection = false;
        // A new section is announced by the first paragraph after the one that ended the old. If a
        // table comes in between, newSection stays set until the next paragraph is written.
        for (const Block& b : d_.body) {
            if (const auto* p = std::get_if<Paragraph>(&b)) {
                paragraph(w, *p, newSection ? int(section) : -1);
                newSection = false;
                if (p->sectionEnd && &b != &d_.body.back()) {
                    ++section;
                    newSection = true;
                }
            } else table(w, std::get<Table>(b));
        }
        w.writeEndElement();

        QByteArray content;
        QXmlStreamWriter c(&content);
        c.writeStartDocument();
        c.writeStartElement(QStringLiteral("office:document-content"));
        namespaces(c);
        c.writeAttribute(QStringLiteral("office:version"), QStringLiteral("1.2"));
        c.writeStartElement(QStringLiteral("office:automatic-styles"));
        for (auto it = styles_.cbegin(); it != styles_.cend(); ++it) writeStyle(c, it.value(), it.key());
        c.writeEndElement();
        c.writeStartElement(QStringLiteral("office:body"));
        // Writing an empty string makes the stream writer close the pending start tag with ">".
        // Without it the raw body bytes appended next would land inside the office:body tag.
        c.writeCharacters(QString());
        content += body;
        // The end tags are typed by hand because the body bypassed the writer. c must not be used
        // after this point, or it would add to the finished text.
        content += "</office:body></office:document-content>";

        QByteArray styles;
        QXmlStreamWriter s(&styles);
        s.writeStartDocument();
        s.writeStartElement(QStringLiteral("office:document-styles"));
        namespaces(s);
        s.writeAttribute(QStringLiteral("office:version"), QStringLiteral("1.2"));
        s.writeStartElement(QStringLiteral("office:automatic-styles"));
        for (size_t i = 0; i < sections.size(); ++i) {
            const PageSetup& p = sections[i];
            s.writeStartElement(QStringLiteral("style:page-layout"));
            // Layout i, master page i and section i belong together. Two section ends give pm0 to
            // pm2, used by Standard, Bolum1 and Bolum2.
            s.writeAttribute(QStringLiteral("style:name"), QStringLiteral("pm%1").arg(i));
            s.writeEmptyElement(QStringLiteral("style:page-layout-properties"));
            s.writeAttribute(QStringLiteral("fo:page-width"), pt(p.width));
            s.writeAttribute(QStringLiteral("fo:page-height"), pt(p.height));
            s.writeAttribute(QStringLiteral("style:print-orientation"), p.landscape ? QStringLiteral("landscape") : QStringLiteral("portrait"));
            s.writeAttribute(QStringLiteral("fo:margin-top"), pt(p.top));
            s.writeAttribute(QStringLiteral("fo:margin-bottom"), pt(p.bottom));
            s.writeAttribute(QStringLiteral("fo:margin-left"), pt(p.left));
            s.writeAttribute(QStringLiteral("fo:margin-right"), pt(p.right));
            s.writeEndElement();
        }
        s.writeEndElement();
        s.writeStartElement(QStringLiteral("office:master-styles"));
        for (size_t i = 0; i < sections.size(); ++i) {
            s.writeEmptyElement(QStringLiteral("style:master-page"));
            // The first section uses "Standard", so its paragraphs need not name a master page.
            // The other names must match those built in startParagraph().
            s.writeAttribute(QStringLiteral("style:name"), i == 0 ? QStringLiteral("Standard") : QStringLiteral("Bolum%1").arg(i));
            s.writeAttribute(QStringLiteral("style:page-layout-name"), QStringLiteral("pm%1").arg(i));
        }
        s.writeEndElement();
        s.writeEndElement();
        s.writeEndDocument();

        ZipOut z(fileName);
        // The OpenDocument package format wants mimetype as the first entry and uncompressed, so
        // that the file type can be recognised from the leading bytes. Keep this ahead of every
        // other add.
        z.add(QStringLiteral("mimetype"), "application/vnd.oasis.opendocument.text", true);
        QByteArray manifest =
            "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<manifest:manifest xmlns:manifest=\"urn:oasis:names:tc:opendocument:xmlns:manifest:1.0\" manifest:version=\"1.2\">"
            "<manifest:file-entry manifest:full-path=\"/\" manifest:version=\"1.2\" manifest:media-type=\"application/vnd.oasis.opendocument.text\"/>"
            "<manifest:file-entry manifest:full-path=\"content.xml\" manifest:media-type=\"text/xml\"/>"
            "<manifest:file-entry manifest:full-path=\"styles.xml\" manifest:media-type=\"text/xml\"/>";
        // Every picture is listed, whether or not a run shows it, and the same loop bounds store
        // the data below, so manifest and package agree.
        for (size_t i = 0; i < d_.pictures.size(); ++i) {
            const QString name = picName(int(i));
            manifest += QStringLiteral("<manifest:file-entry manifest:full-path=\"%1\" manifest:media-type=\"image/%2\"/>")
                            .arg(name, ext(d_.pictures[i]))
                            .toUtf8();
        }
        manifest += "</manifest:manifest>";
        z.add(QStringLiteral("META-INF/manifest.xml"), manifest);
        z.add(QStringLiteral("content.xml"), content);
        z.add(QStringLiteral("styles.xml"), styles);
        for (size_t i = 0; i < d_.pictures.size(); ++i) z.add(picName(int(i)), d_.pictures[i].data);
        z.close();
    }

private:
    // An automatic style before it has a name. One struct covers all families, and writeStyle()
    // looks only at the fields that its family uses.
    struct Style {
        QString family;
        QString parent, master;
        int align = 0;
        bool breakBefore = false;
        CharFormat fmt;
        double size = -1; // column width or table margin
        qint64 fill = -1;
        // Two styles with the same key share one name, so any field added to the struct must be
        // added here too, or different styles would be merged.
        QByteArray key() const {
            return QStringLiteral("%1|%2|%3|%4|%5|%6|%7|%8|%9|%10|%11|%12|%13|%14")
                .arg(family, parent, master)
                .arg(align)
                .arg(int(breakBefore))
                .arg(fmt.font)
                .arg(fmt.size)
                .arg(int(fmt.bold))
                .arg(int(fmt.italic))
                .arg(int(fmt.underline))
                .arg(fmt.color)
                .arg(fmt.highlight)
                .arg(size)
                .arg(fill)
                .toUtf8();
        }
    };

    static QString ext(const Picture& p) { return p.ext.isEmpty() ? QStringLiteral("png") : p.ext; }
    // The one source of picture paths. Index 0 with no extension gives "Pictures/resim1.png", and
    // the manifest, the entry and the link in the text have to be identical.
    QString picName(int i) const { return QStringLiteral("Pictures/resim%1.%2").arg(i + 1).arg(ext(d_.pictures[size_t(i)])); }

    // Returns the existing name for an equal style, or registers a new one. The number counts all
    // styles together, so the first paragraph style may be P1 and the next new style T2; numbers
    // do not repeat between prefixes.
    QString styleName(const Style& s, const char* prefix) {
        const QByteArray k = s.key();
        auto it = names_.find(k);
        if (it != names_.end()) return it.value();
        const QString name = QString::fromLatin1(prefix) + QString::number(names_.size() + 1);
        names_.insert(k, name);
        styles_.insert(name, s);
        return name;
    }

    void writeStyle(QXmlStreamWriter& c, const Style& s, const QString& name) {
        c.writeStartElement(QStringLiteral("style:style"));
        c.writeAttribute(QStringLiteral("style:name"), name);
        c.writeAttribute(QStringLiteral("style:family"), s.family);
        if (!s.parent.isEmpty()) c.writeAttribute(QStringLiteral("style:parent-style-name"), s.parent);
        if (!s.master.isEmpty()) c.writeAttribute(QStringLiteral("style:master-page-name"), s.master);
        if (s.family == QLatin1String("paragraph")) {
            static const char* aligns[] = {"start", "center", "end", "justify"};
            c.writeEmptyElement(QStringLiteral("style:paragraph-properties"));
            // The clamp keeps an odd align value inside the array: 7 would come out as "justify".
            c.writeAttribute(QStringLiteral("fo:text-align"), QString::fromLatin1(aligns[std::clamp(s.align, 0, 3)]));
            if (s.breakBefore) c.writeAttribute(QStringLiteral("fo:break-before"), QStringLiteral("page"));
        }
        if (s.family == QLatin1String("paragraph") || s.family == QLatin1String("text")) {
            c.writeEmptyElement(QStringLiteral("style:text-properties"));
            if (!s.fmt.font.isEmpty()) {
                c.writeAttribute(QStringLiteral("style:font-name"), s.fmt.font);
                // The font is named twice: style:font-name is what the reader takes back, while
                // fo:font-family gives the family itself, as no font declarations are written.
                c.writeAttribute(QStringLiteral("fo:font-family"), s.fmt.font);
            }
            if (s.fmt.size > 0) c.writeAttribute(QStringLiteral("fo:font-size"), pt(s.fmt.size));
            if (s.fmt.bold) c.writeAttribute(QStringLiteral("fo:font-weight"), QStringLiteral("bold"));
            if (s.fmt.italic) c.writeAttribute(QStringLiteral("fo:font-style"), QStringLiteral("italic"));
            if (s.fmt.underline) {
                c.writeAttribute(QStringLiteral("style:text-underline-style"), QStringLiteral("solid"));
                c.writeAttribute(QStringLiteral("style:text-underline-width"), QStringLiteral("auto"));
                c.writeAttribute(QStringLiteral("style:text-underline-color"), QStringLiteral("font-color"));
            }
            // Zero is black, a real colour, so the test is for 0 and above and only negative
            // values are left out.
            if (s.fmt.color >= 0) c.writeAttribute(QStringLiteral("fo:color"), hex(s.fmt.color));
            if (s.fmt.highlight >= 0) c.writeAttribute(QStringLiteral("fo:background-color"), hex(s.fmt.highlight));
        } else if (s.family == QLatin1String("table-column")) {
            c.writeEmptyElement(QStringLiteral("style:table-column-properties"));
            c.writeAttribute(QStringLiteral("style:column-width"), pt(s.size));
        } else if (s.family == QLatin1String("table")) {
            c.writeEmptyElement(QStringLiteral("style:table-properties"));
            c.writeAttribute(QStringLiteral("fo:margin-left"), pt(s.size));
            c.writeAttribute(QStringLiteral("table:align"), QStringLiteral("left"));
        } else if (s.family == QLatin1String("table-cell")) {
            c.writeEmptyElement(QStringLiteral("style:table-cell-properties"));
            if (s.fill >= 0) c.writeAttribute(QStringLiteral("fo:background-color"), hex(s.fill));
            // For cells, size is no measure but a flag set by table(): above 0 draws the thin
            // border, otherwise there is none.
            c.writeAttribute(QStringLiteral("fo:border"), s.size > 0 ? QStringLiteral("0.5pt solid #000000") : QStringLiteral("none"));
            c.writeAttribute(QStringLiteral("fo:padding"), QStringLiteral("2pt"));
        }
        c.writeEndElement();
    }

    // Opens a text:p and leaves it open for the caller to close. A section of 0 or below names no
    // master page, so only the first paragraph of a later section starts one.
    void startParagraph(QXmlStreamWriter& w, const Paragraph& p, bool breakBefore, int section) {
        Style s;
        s.family = QStringLiteral("paragraph");
        s.parent = p.style;
        s.align = p.align;
        s.breakBefore = breakBefore;
        if (section > 0) s.master = QStringLiteral("Bolum%1").arg(section);
        w.writeStartElement(QStringLiteral("text:p"));
        w.writeAttribute(QStringLiteral("text:style-name"), styleName(s, "P"));
    }

    // Plain characters gather in chunk and are flushed before each element, which keeps text and
    // elements in their original order.
    void text(QXmlStreamWriter& w, const QString& t) {
        QString chunk;
        auto flush = [&] {
            if (!chunk.isEmpty()) w.writeCharacters(chunk);
            chunk.clear();
        };
        for (int i = 0; i < t.size(); ++i) {
            const QChar ch = t[i];
            if (ch == QLatin1Char('\t')) {
                flush();
                w.writeEmptyElement(QStringLiteral("text:tab"));
            } else if (ch == QChar(11) || ch == QLatin1Char('\n')) {
                flush();
                w.writeEmptyElement(QStringLiteral("text:line-break"));
            } else if (ch == QLatin1Char(' ') && (i == 0 || t[i - 1] == QLatin1Char(' ') || i + 1 == t.size())) {
                flush();
                w.writeEmptyElement(QStringLiteral("text:s"));
            } else if (ch.unicode() >= 0x20) chunk += ch;
        }
        flush();
    }

    void paragraph(QXmlStreamWriter& w, const Paragraph& p, int section) {
        startParagraph(w, p, false, section);
        for (const Run& r : p.runs) {
            switch (r.kind) {
            case Run::Text:
                // Text in the default format goes straight into the paragraph; only a differing
                // format costs a span and a style.
                if (r.fmt == CharFormat()) text(w, r.text);
                else {
                    Style s;
                    s.family = QStringLiteral("text");
                    s.fmt = r.fmt;
                    w.writeStartElement(QStringLiteral("text:span"));
                    w.writeAttribute(QStringLiteral("text:style-name"), styleName(s, "T"));
                    text(w, r.text);
                    w.writeEndElement();
                }
                break;
            case Run::BookmarkStart:
            case Run::BookmarkEnd:
                w.writeEmptyElement(r.kind == Run::BookmarkStart ? QStringLiteral("text:bookmark-start") : QStringLiteral("text:bookmark-end"));
                w.writeAttribute(QStringLiteral("text:name"), r.text);
                break;
            case Run::PageBreak:
                // A new paragraph on a new page.
                w.writeEndElement();
                // The break splits one model paragraph into two text:p elements with the same
                // style and alignment. Passing -1 keeps the second part from naming the master
                // page again, which would start the section twice.
                startParagraph(w, p, true, -1);
                break;
            case Run::Picture: {
                // A run whose index points at no picture is skipped, since a frame for it would
                // link to nothing.
                if (r.picture < 0 || r.picture >= int(d_.pictures.size())) break;
                const Picture& pic = d_.pictures[size_t(r.picture)];
                w.writeStartElement(QStringLiteral("draw:frame"));
                w.writeAttribute(QStringLiteral("draw:name"), QStringLiteral("Resim%1").arg(r.picture + 1));
                w.writeAttribute(QStringLiteral("text:anchor-type"), QStringLiteral("as-char"));
                w.writeAttribute(QStringLiteral("svg:width"), pt(pic.width));
                w.writeAttribute(QStringLiteral("svg:height"), pt(pic.height));
                w.writeEmptyElement(QStringLiteral("draw:image"));
                w.writeAttribute(QStringLiteral("xlink:href"), picName(r.picture));
                w.writeAttribute(QStringLiteral("xlink:type"), QStringLiteral("simple"));
                w.writeAttribute(QStringLiteral("xlink:show"), QStringLiteral("embed"));
                w.writeAttribute(QStringLiteral("xlink:actuate"), QStringLiteral("onLoad"));
                w.writeEndElement();
                break;
            }
            }
        }
        // Closes whichever text:p is open now: the first one, or the one started by the last page
        // break.
        w.writeEndElement();
    }

    void table(QXmlStreamWriter& w, const Table& t) {
        const int cols = t.colCount();
        w.writeStartElement(QStringLiteral("table:table"));
        // tables_ is raised only when a name is needed, so unnamed tables are numbered Tablo1,
        // Tablo2 without gaps for the named ones.
        w.writeAttribute(QStringLiteral("table:name"), t.name.isEmpty() ? QStringLiteral("Tablo%1").arg(++tables_) : t.name);
        Style ts;
        ts.family = QStringLiteral("table");
        ts.size = t.leftMargin;
        w.writeAttribute(QStringLiteral("table:style-name"), styleName(ts, "Tb"));
        for (int c = 0; c < cols; ++c) {
            Style s;
            s.family = QStringLiteral("table-column");
            // A missing or zero width falls back to 72 points, one inch. That also covers columns
            // whose style the reader could not find.
            s.size = c < int(t.colWidths.size()) && t.colWidths[size_t(c)] > 0 ? t.colWidths[size_t(c)] : 72;
            w.writeEmptyElement(QStringLiteral("table:table-column"));
            w.writeAttribute(QStringLiteral("table:style-name"), styleName(s, "Co"));
        }
        for (size_t r = 0; r < t.rows.size(); ++r) {
            w.writeStartElement(QStringLiteral("table:table-row"));
            int col = 0;
            for (size_t k = 0; k < t.rows[r].size(); ++k) {
                const Cell& c = t.rows[r][k];
                if (c.vmerge == 2) {
                    w.writeEmptyElement(QStringLiteral("table:covered-table-cell"));
                    col += 1;
                    continue;
                }
                Style cs;
                cs.family = QStringLiteral("table-cell");
                cs.fill = c.fill;
                // Borders are a property of the table here but of each cell in the file. Putting
                // the flag in size also makes it part of the key, so cells with and without
                // borders get different styles.
                cs.size = t.borders ? 1 : 0;
                w.writeStartElement(QStringLiteral("table:table-cell"));
                w.writeAttribute(QStringLiteral("table:style-name"), styleName(cs, "Ce"));
                w.writeAttribute(QStringLiteral("office:value-type"), QStringLiteral("string"));
                if (c.span > 1) w.writeAttribute(QStringLiteral("table:number-columns-spanned"), QString::number(c.span));
                if (c.vmerge == 1) {
                    // The model marks only where a merge begins and continues, so its height is
                    // counted by looking down at the same index. A 1 followed by 2, 2 and 0 gives
                    // 3. A merge that nothing continues stays at 1 and gets no attribute.
                    int rows = 1;
                    while (r + size_t(rows) < t.rows.size() && k < t.rows[r + size_t(rows)].size() && t.rows[r + size_t(rows)][k].vmerge == 2) ++rows;
                    if (rows > 1) w.writeAttribute(QStringLiteral("table:number-rows-spanned"), QString::number(rows));
                }
                for (const Paragraph& p : c.paras) paragraph(w, p, -1);
                w.writeEndElement();
                // The format wants a placeholder for each grid position hidden by a span, so a
                // span of 3 is followed by two covered cells.
                for (int i = 1; i < c.span; ++i) w.writeEmptyElement(QStringLiteral("table:covered-table-cell"));
                // Moves past the covered cells too, as they were written just above. The maximum
                // guards against a span of 0, which would leave col standing still.
                col += std::max(1, c.span);
            }
            // Fills a short row up to the table's column count. With four columns and a single
            // cell spanning three, one blank cell is added.
            for (; col < cols; ++col) {
                w.writeStartElement(QStringLiteral("table:table-cell"));
                w.writeEmptyElement(QStringLiteral("text:p"));
                w.writeEndElement();
            }
            w.writeEndElement();
        }
        w.writeEndElement();
    }

    // Held by reference, so the document must outlive the writer.
    const Document& d_;
    // From style key to name, for finding duplicates; styles_ holds the same styles by name, for
    // writing them out.
    QHash<QByteArray, QString> names_;
    QMap<QString, Style> styles_;
    int tables_ = 0;
};

} // namespace

Document Document::readOdt(const QString& fileName, const Limits& limits) {
    // Checked up front so that a missing file gives its own message before the package is opened.
    if (!QFileInfo::exists(fileName)) fail(QStringLiteral("\"%1\" dosyası bulunamadı.").arg(fileName));
    return OdtReader(fileName, limits).read();
}

void Document::writeOdt(const QString& fileName) const { OdtWriter(*this).write(fileName); }

} // namespace office
