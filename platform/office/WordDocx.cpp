// The word-processing model as a .docx package.
#include "platform/office/OfficeZip.h"
#include "platform/office/WordDocument.h"

#include <QFileInfo>
#include <QHash>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>
#include <stdexcept>

namespace office {

namespace {

// Every failure raised here is a std::runtime_error holding the message as UTF-8, which is what
// the header promises callers of read().
[[noreturn]] void fail(const QString& msg) { throw std::runtime_error(msg.toStdString()); }

// The writer binds these names to the prefixes w, r, wp, a and pic. Reading does not compare them:
// it goes by local element names and by attribute names with their usual prefix.
constexpr const char* kW = "http://schemas.openxmlformats.org/wordprocessingml/2006/main";
constexpr const char* kR = "http://schemas.openxmlformats.org/officeDocument/2006/relationships";
constexpr const char* kWp = "http://schemas.openxmlformats.org/drawingml/2006/wordprocessingDrawing";
constexpr const char* kA = "http://schemas.openxmlformats.org/drawingml/2006/main";
constexpr const char* kPic = "http://schemas.openxmlformats.org/drawingml/2006/picture";
// English Metric Units per point: 914400 to the inch, divided by 72. A picture one inch wide is 72
// points here and 914400 in the file.
constexpr double kEmuPerPt = 12700;


// Pads to six digits, so blue, 0x0000FF, comes out as 0000FF and not FF. Callers test for -1
// first, as a negative value means no colour.
QString hex6(qint64 c) { return QStringLiteral("%1").arg(c, 6, 16, QLatin1Char('0')).toUpper(); }

// Names are matched case-sensitively; an unknown one, "none" included, gives -1, the model's value
// for no highlight.
qint64 highlightColor(QStringView name) {
    static const QHash<QString, qint64> colors{
        {"yellow", 0xFFFF00}, {"green", 0x00FF00}, {"cyan", 0x00FFFF}, {"magenta", 0xFF00FF}, {"blue", 0x0000FF},
        {"red", 0xFF0000}, {"darkBlue", 0x000080}, {"darkCyan", 0x008080}, {"darkGreen", 0x008000},
        {"darkMagenta", 0x800080}, {"darkRed", 0x800000}, {"darkYellow", 0x808000}, {"darkGray", 0x808080},
        {"lightGray", 0xC0C0C0}, {"black", 0x000000}, {"white", 0xFFFFFF}};
    return colors.value(name.toString(), -1);
}

// A switch element without a value is on: a bare w:b means bold. Underline goes through here too,
// which is why "none" counts as off and a style such as "double" simply as on.
bool onOff(const QXmlStreamAttributes& a) {
    const auto v = a.value(QLatin1String("w:val"));
    return v.isEmpty() || (v != QLatin1String("0") && v != QLatin1String("false") && v != QLatin1String("none"));
}

// ------------------------------------------------------------------ reading
class DocxReader {
public:
    // The archive is opened here with the entry and part size limits; the nesting limit is applied
    // later, in read().
    DocxReader(const QString& file, const Limits& l) : file_(file), zip_(file, l.maxEntries, l.maxPart), limits_(l) {}

    // Serves one call, since the document is moved out at the end. Each helper below is entered
    // with x on an element's start and must leave it on that element's end; the loops depend on
    // this to find the next sibling.
    Document read() {
        const QByteArray xml = zip_.read(QStringLiteral("word/document.xml"));
        // The helpers call each other as deep as the elements nest, so the depth is checked on the
        // raw XML before any of them runs.
        checkNesting(xml, limits_.maxDepth, file_);
        // Has to come before the body, because picture() looks up its target while the paragraphs
        // are being read. Without this part, pictures are dropped and the text still loads.
        if (zip_.has(QStringLiteral("word/_rels/document.xml.rels"))) readRels(zip_.read(QStringLiteral("word/_rels/document.xml.rels")));
        QXmlStreamReader x(xml);
        // A new Document starts with one empty paragraph, which would otherwise stand in front of
        // the text read.
        doc_.body.clear();
        while (!x.atEnd()) {
            x.readNext();
            if (x.isStartElement() && x.name() == QLatin1String("body")) body(x);
        }
        // After a parse error readNextStartElement() returns false, so all the nested loops unwind
        // without a check of their own and the error is reported once, here.
        if (x.hasError()) fail(QStringLiteral("\"%1\" okunamadı: %2").arg(file_, x.errorString()));
        // The body must end with a paragraph, so that there is a place to type after a closing
        // table. An empty body gets one as well.
        if (doc_.body.empty() || !std::holds_alternative<Paragraph>(doc_.body.back())) doc_.body.push_back(Paragraph());
        // doc_ is a member, so a plain return would copy it, picture data included.
        return std::move(doc_);
    }

private:
    // Maps relationship ids to targets, for example rId5 to media/image1.png. If an id occurs
    // twice, the later target stays.
    void readRels(const QByteArray& xml) {
        QXmlStreamReader x(xml);
        while (!x.atEnd()) {
            x.readNext();
            if (x.isStartElement() && x.name() == QLatin1String("Relationship"))
                rels_[x.attributes().value(QLatin1String("Id")).toString()] = x.attributes().value(QLatin1String("Target")).toString();
        }
    }

    // Content controls (sdt) are passed through by recursion, so their paragraphs and tables land
    // in the body in reading order. A sectPr found at this level describes the last section; those
    // of earlier sections sit inside paragraphs.
    void body(QXmlStreamReader& x) {
        while (x.readNextStartElement()) {
            if (x.name() == QLatin1String("p")) doc_.body.push_back(paragraph(x));
            else if (x.name() == QLatin1String("tbl")) doc_.body.push_back(table(x));
            else if (x.name() == QLatin1String("sectPr")) doc_.page = section(x);
            else if (x.name() == QLatin1String("sdt") || x.name() == QLatin1String("sdtContent")) body(x);
            else x.skipCurrentElement();
        }
    }

    // Lengths are in twentieths of a point: 11906 becomes 595.3. If pgSz or pgMar is absent, the
    // defaults of PageSetup stay.
    PageSetup section(QXmlStreamReader& x) {
        PageSetup p;
        while (x.readNextStartElement()) {
            const auto a = x.attributes();
            if (x.name() == QLatin1String("pgSz")) {
                // Width and height are tested one by one, so a missing one keeps its A4 value
                // instead of turning into 0.
                if (a.hasAttribute(QLatin1String("w:w"))) p.width = a.value(QLatin1String("w:w")).toDouble() / 20;
                if (a.hasAttribute(QLatin1String("w:h"))) p.height = a.value(QLatin1String("w:h")).toDouble() / 20;
                // Only the flag is taken from the orientation; width and height stay as written
                // and are not swapped.
                p.landscape = a.value(QLatin1String("w:orient")) == QLatin1String("landscape");
            } else if (x.name() == QLatin1String("pgMar")) {
                // Unlike the page size, a side missing from a pgMar that is present becomes 0, not
                // the default 72.
                p.top = a.value(QLatin1String("w:top")).toDouble() / 20;
                p.bottom = a.value(QLatin1String("w:bottom")).toDouble() / 20;
                p.left = a.value(QLatin1String("w:left")).toDouble() / 20;
                p.right = a.value(QLatin1String("w:right")).toDouble() / 20;
            }
            // Needed for empty elements too: without it the next readNextStartElement() would meet
            // this child's end tag and end the loop after the first property.
            x.skipCurrentElement();
        }
        return p;
    }

    // Collects only the formatting written on the run itself; whatever a style would add is not
    // looked up, and properties not named keep the defaults.
    CharFormat runFormat(QXmlStreamReader& x) {
        CharFormat f;
        while (x.readNextStartElement()) {
            const auto n = x.name();
            const auto a = x.attributes();
            // The size is in half points, so 21 gives 10.5. A highlight can come from a named
            // colour or from shading, and the later usable one wins.
            if (n == QLatin1String("b")) f.bold = onOff(a);
            else if (n == QLatin1String("i")) f.italic = onOff(a);
            else if (n == QLatin1String("u")) f.underline = onOff(a);
            else if (n == QLatin1String("sz")) f.size = a.value(QLatin1String("w:val")).toDouble() / 2;
            else if (n == QLatin1String("color")) f.color = parseHexColor(a.value(QLatin1String("w:val")));
            else if (n == QLatin1String("highlight")) f.highlight = highlightColor(a.value(QLatin1String("w:val")));
            else if (n == QLatin1String("shd")) {
                const qint64 c = parseHexColor(a.value(QLatin1String("w:fill")));
                // A fill that is no colour must not wipe out a named highlight read just before
                // it. Shading counts as highlight because the writer stores highlights that way.
                if (c >= 0) f.highlight = c;
            } else if (n == QLatin1String("rFonts")) f.font = a.value(QLatin1String("w:ascii")).toString();
            x.skipCurrentElement();
        }
        return f;
    }

    // The size and the image reference lie at different depths of the drawing, so the whole
    // subtree is walked with a depth counter instead of nested loops. A picture that cannot be
    // resolved is left out without an error.
    void picture(QXmlStreamReader& x, Paragraph& p) {
        Picture pic;
        QString rid;
        // Starts at 1 for the drawing element already open; it reaches 0 on that element's end
        // tag, where the caller expects x to be.
        int depth = 1;
        while (depth > 0 && !x.atEnd()) {
            x.readNext();
            if (x.isEndElement()) --depth;
            else if (x.isStartElement()) {
                ++depth;
                if (x.name() == QLatin1String("extent")) {
                    pic.width = x.attributes().value(QLatin1String("cx")).toDouble() / kEmuPerPt;
                    pic.height = x.attributes().value(QLatin1String("cy")).toDouble() / kEmuPerPt;
                } else if (x.name() == QLatin1String("blip")) rid = x.attributes().value(QLatin1String("r:embed")).toString();
            }
        }
        // Empty when the drawing has no embedded image, as with a chart, or when the id is not
        // among the relationships.
        const QString target = rels_.value(rid);
        // Targets that climb out of their folder are not resolved; the picture is left out.
        if (target.isEmpty() || target.contains(QLatin1String(".."))) return;
        // A leading slash counts from the package root, anything else from the folder of the
        // document part: media/image1.png becomes word/media/image1.png.
        const QString entry = target.startsWith(QLatin1Char('/')) ? target.mid(1) : QStringLiteral("word/") + target;
        if (!zip_.has(entry)) return;
        pic.data = zip_.read(entry);
        pic.ext = QFileInfo(entry).suffix().toLower();
        doc_.pictures.push_back(pic);
        // The index is the size after the push minus one, so the picture has to be stored first.
        // An image used twice in the file is stored twice.
        p.runs.push_back(Run{Run::Picture, QString(), CharFormat(), int(doc_.pictures.size()) - 1});
    }

    // The children of a paragraph or of a container inside one.
    void runs(QXmlStreamReader& x, Paragraph& p) {
        while (x.readNextStartElement()) oneRunElement(x, p);
    }

    // Fills the paragraph in place; properties the model has no field for are skipped.
    void paragraphProps(QXmlStreamReader& x, Paragraph& p) {
        while (x.readNextStartElement()) {
            const auto a = x.attributes();
            if (x.name() == QLatin1String("pStyle")) p.style = a.value(QLatin1String("w:val")).toString();
            else if (x.name() == QLatin1String("jc")) {
                const auto v = a.value(QLatin1String("w:val"));
                // The reverse of the jc table in the writer's paragraph(). Any other value, "left"
                // and "start" among them, falls to 0.
                p.align = v == QLatin1String("center")                              ? 1
                          : v == QLatin1String("right") || v == QLatin1String("end") ? 2
                          : v == QLatin1String("both")                               ? 3
                                                                                     : 0;
            } else if (x.name() == QLatin1String("sectPr")) {
                p.sectionEnd = section(x);
                // section() has already read to the end of sectPr. Skipping again would swallow
                // the rest of pPr, and the loop would then go on among the paragraph's own
                // children.
                continue;
            }
            x.skipCurrentElement();
        }
    }

    Paragraph paragraph(QXmlStreamReader& x) {
        Paragraph p;
        while (x.readNextStartElement()) {
            // Everything but the properties goes to oneRunElement(), which also serves the
            // containers that runs() opens up.
            if (x.name() == QLatin1String("pPr")) paragraphProps(x, p);
            else oneRunElement(x, p);
        }
        return p;
    }

    // One child of a paragraph (x on its start).
    void oneRunElement(QXmlStreamReader& x, Paragraph& p) {
        const auto n = x.name();
        if (n == QLatin1String("r")) {
            // The format is fresh for each run element and applies to the pieces after its rPr.
            // One element may give several runs: "a", a tab and "b" become three with the same
            // format.
            CharFormat f;
            while (x.readNextStartElement()) {
                const auto m = x.name();
                if (m == QLatin1String("rPr")) f = runFormat(x);
                else if (m == QLatin1String("t")) p.runs.push_back(Run{Run::Text, x.readElementText(), f, -1});
                else if (m == QLatin1String("tab")) {
                    // A tab is an element in the file but a plain character in the model; the
                    // writer turns it back.
                    p.runs.push_back(Run{Run::Text, QStringLiteral("\t"), f, -1});
                    x.skipCurrentElement();
                } else if (m == QLatin1String("br") || m == QLatin1String("cr")) {
                    // A page break becomes a run of its own with default format. Every other break
                    // becomes character 11, the line break of the Word text form, which takes one
                    // position.
                    if (x.attributes().value(QLatin1String("w:type")) == QLatin1String("page")) p.runs.push_back(Run{Run::PageBreak, {}, {}, -1});
                    else p.runs.push_back(Run{Run::Text, QString(QChar(11)), f, -1});
                    x.skipCurrentElement();
                } else if (m == QLatin1String("drawing")) picture(x, p);
                else x.skipCurrentElement();
            }
        } else if (n == QLatin1String("bookmarkStart")) {
            const QString name = x.attributes().value(QLatin1String("w:name")).toString();
            // The end element carries only the id, so the name is kept until then. The map belongs
            // to the reader, not to the paragraph, so a bookmark may end in a later paragraph than
            // it starts in.
            marks_[x.attributes().value(QLatin1String("w:id")).toString()] = name;
            p.runs.push_back(Run{Run::BookmarkStart, name, {}, -1});
            x.skipCurrentElement();
        } else if (n == QLatin1String("bookmarkEnd")) {
            const QString id = x.attributes().value(QLatin1String("w:id")).toString();
            // Taking the entry out closes each start once; an end without an open start is
            // dropped.
            if (marks_.contains(id)) p.runs.push_back(Run{Run::BookmarkEnd, marks_.take(id), {}, -1});
            x.skipCurrentElement();
        } else if (n == QLatin1String("hyperlink") || n == QLatin1String("ins") || n == QLatin1String("smartTag") ||
                   n == QLatin1String("fldSimple") || n == QLatin1String("sdt") || n == QLatin1String("sdtContent"))
            runs(x, p);
        else x.skipCurrentElement();
    }

    // Cell content: paragraphs; a nested table gives its cells' paragraphs.
    void cellContent(QXmlStreamReader& x, Cell& c) {
        // Paragraphs are appended, so the caller empties the cell first. Recursion handles content
        // controls and, through table(), tables inside the cell.
        while (x.readNextStartElement()) {
            if (x.name() == QLatin1String("p")) c.paras.push_back(paragraph(x));
            else if (x.name() == QLatin1String("tcPr")) {
                while (x.readNextStartElement()) {
                    const auto a = x.attributes();
                    // A missing, zero or unreadable span counts as one column. A vMerge without
                    // "restart" continues the cell above, and only widths given as dxa are kept;
                    // other kinds leave 0, which means the grid decides.
                    if (x.name() == QLatin1String("gridSpan")) c.span = std::max(1, a.value(QLatin1String("w:val")).toInt());
                    else if (x.name() == QLatin1String("vMerge")) c.vmerge = a.value(QLatin1String("w:val")) == QLatin1String("restart") ? 1 : 2;
                    else if (x.name() == QLatin1String("shd")) c.fill = parseHexColor(a.value(QLatin1String("w:fill")));
                    else if (x.name() == QLatin1String("tcW") && a.value(QLatin1String("w:type")) == QLatin1String("dxa"))
                        c.width = a.value(QLatin1String("w:w")).toDouble() / 20;
                    x.skipCurrentElement();
                }
            } else if (x.name() == QLatin1String("tbl")) {
                // The model has no tables inside cells. The inner one is read in full, then its
                // paragraphs are moved over row by row, cell by cell; its widths, name and borders
                // are lost.
                Table inner = table(x);
                for (auto& r : inner.rows)
                    for (Cell& ic : r)
                        for (Paragraph& ip : ic.paras) c.paras.push_back(std::move(ip));
            } else if (x.name() == QLatin1String("sdt") || x.name() == QLatin1String("sdtContent")) cellContent(x, c);
            else x.skipCurrentElement();
        }
    }

    Table table(QXmlStreamReader& x) {
        Table t;
        // The struct's default is true; while reading, borders need evidence in the file, either a
        // visible border or a table style.
        t.borders = false;
        while (x.readNextStartElement()) {
            const auto n = x.name();
            if (n == QLatin1String("tblPr")) {
                while (x.readNextStartElement()) {
                    const auto a = x.attributes();
                    // The caption element carries the table's name, in both directions.
                    if (x.name() == QLatin1String("tblCaption")) t.name = a.value(QLatin1String("w:val")).toString();
                    else if (x.name() == QLatin1String("tblInd")) t.leftMargin = a.value(QLatin1String("w:w")).toDouble() / 20;
                    else if (x.name() == QLatin1String("tblBorders")) {
                        while (x.readNextStartElement()) {
                            const auto v = x.attributes().value(QLatin1String("w:val"));
                            // The model has one flag for the whole table, so a single visible side
                            // is enough to set it.
                            if (!v.isEmpty() && v != QLatin1String("none") && v != QLatin1String("nil")) t.borders = true;
                            x.skipCurrentElement();
                        }
                        // The inner loop has already reached the end of tblBorders, so the skip
                        // below must not run.
                        continue;
                    } else if (x.name() == QLatin1String("tblStyle")) t.borders = true;
                    x.skipCurrentElement();
                }
            } else if (n == QLatin1String("tblGrid")) {
                while (x.readNextStartElement()) {
                    // Twentieths of a point again: a column of 2400 is 120 points wide.
                    if (x.name() == QLatin1String("gridCol")) t.colWidths.push_back(x.attributes().value(QLatin1String("w:w")).toDouble() / 20);
                    x.skipCurrentElement();
                }
            } else if (n == QLatin1String("tr")) {
                std::vector<Cell> row;
                while (x.readNextStartElement()) {
                    if (x.name() == QLatin1String("tc")) {
                        Cell c;
                        // Drops the paragraph a new Cell starts with, which would otherwise
                        // precede the real text.
                        c.paras.clear();
                        cellContent(x, c);
                        // A cell keeps at least one paragraph, even if the file gives it none.
                        if (c.paras.empty()) c.paras.push_back(Paragraph());
                        row.push_back(std::move(c));
                    } else x.skipCurrentElement();
                }
                t.rows.push_back(std::move(row));
            } else x.skipCurrentElement();
        }
        return t;
    }

    QString file_;
    // Stays open for the whole reading, since picture data is fetched when its drawing is met.
    ZipIn zip_;
    Limits limits_;
    Document doc_;
    // rels_ leads from relationship id to target and is complete before the body is read; marks_
    // holds the bookmarks still open, id to name.
    QHash<QString, QString> rels_, marks_;
};

// ------------------------------------------------------------------ writing
class DocxWriter {
public:
    // Keeps a reference to the document, which must outlive the writer.
    explicit DocxWriter(const Document& d) : d_(d), w_(&xml_) {}

    // Builds the whole main part in memory, then packs it with the fixed parts and the pictures.
    // xml_ and the bookmark numbers are never reset, so a writer serves one call.
    void write(const QString& fileName) {
        w_.writeStartDocument();
        w_.writeStartElement(QStringLiteral("w:document"));
        // Declared once on the root; the names below are written as plain strings with these
        // prefixes and depend on the bindings.
        w_.writeNamespace(QString::fromLatin1(kW), QStringLiteral("w"));
        w_.writeNamespace(QString::fromLatin1(kR), QStringLiteral("r"));
        w_.writeNamespace(QString::fromLatin1(kWp), QStringLiteral("wp"));
        w_.writeNamespace(QString::fromLatin1(kA), QStringLiteral("a"));
        w_.writeNamespace(QString::fromLatin1(kPic), QStringLiteral("pic"));
        w_.writeStartElement(QStringLiteral("w:body"));
        for (const Block& b : d_.body) {
            if (const auto* p = std::get_if<Paragraph>(&b)) paragraph(*p);
            else table(std::get<Table>(b));
        }
        // The last section's setup closes the body; earlier ones are written inside the paragraph
        // that ends their section.
        section(d_.page);
        w_.writeEndElement();
        w_.writeEndElement();
        w_.writeEndDocument();

        ZipOut z(fileName);
        // Gives each part its content type by extension. A further picture format would need its
        // own Default entry here.
        QByteArray types =
            "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Types xmlns=\"http://schemas.openxmlformats.org/package/2006/content-types\">"
            "<Default Extension=\"rels\" ContentType=\"application/vnd.openxmlformats-package.relationships+xml\"/>"
            "<Default Extension=\"xml\" ContentType=\"application/xml\"/>"
            "<Default Extension=\"png\" ContentType=\"image/png\"/>"
            "<Default Extension=\"jpeg\" ContentType=\"image/jpeg\"/>"
            "<Default Extension=\"jpg\" ContentType=\"image/jpeg\"/>"
            "<Default Extension=\"gif\" ContentType=\"image/gif\"/>"
            "<Default Extension=\"bmp\" ContentType=\"image/bmp\"/>"
            "<Override PartName=\"/word/document.xml\" ContentType=\"application/vnd.openxmlformats-officedocument.wordprocessingml.document.main+xml\"/>"
            "</Types>";
        z.add(QStringLiteral("[Content_Types].xml"), types);
        z.add(QStringLiteral("_rels/.rels"),
              "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
              "<Relationship Id=\"rId1\" Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/officeDocument\" "
              "Target=\"word/document.xml\"/></Relationships>");
        QByteArray rels = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">";
        for (size_t i = 0; i < d_.pictures.size(); ++i) {
            // Names are numbered from 1: the picture at index 0 becomes media/image1.png with the
            // id rIdImg1. picture() forms the same id from the run's index, so both must change
            // together. Pictures that no run shows are stored too.
            const QString name = QStringLiteral("media/image%1.%2").arg(i + 1).arg(ext(d_.pictures[i]));
            rels += QStringLiteral("<Relationship Id=\"rIdImg%1\" Type=\"%2/image\" Target=\"%3\"/>")
                        .arg(i + 1)
                        .arg(QString::fromLatin1(kR), name)
                        .toUtf8();
            z.add(QStringLiteral("word/") + name, d_.pictures[i].data);
        }
        rels += "</Relationships>";
        z.add(QStringLiteral("word/_rels/document.xml.rels"), rels);
        z.add(QStringLiteral("word/document.xml"), xml_);
        z.close();
    }

private:
    // Used for the file name in the package and for the name inside the drawing, so an empty
    // extension gives png in both.
    static QString ext(const Picture& p) { return p.ext.isEmpty() ? QStringLiteral("png") : p.ext; }

    void attr(const char* name, const QString& v) { w_.writeAttribute(QString::fromLatin1(name), v); }
    // Measures are stored as whole numbers, so the scaled value is rounded: 595.3 points times 20
    // is written as 11906.
    void attr(const char* name, double v) { w_.writeAttribute(QString::fromLatin1(name), QString::number(qRound64(v))); }
    // The tag stays open for attributes until the next element or text is written, so attr() calls
    // must follow it directly.
    void empty(const char* name) { w_.writeEmptyElement(QString::fromLatin1(name)); }

    void section(const PageSetup& p) {
        w_.writeStartElement(QStringLiteral("w:sectPr"));
        empty("w:pgSz");
        attr("w:w", p.width * 20);
        attr("w:h", p.height * 20);
        if (p.landscape) attr("w:orient", QStringLiteral("landscape"));
        empty("w:pgMar");
        attr("w:top", p.top * 20);
        attr("w:right", p.right * 20);
        attr("w:bottom", p.bottom * 20);
        attr("w:left", p.left * 20);
        // The model holds no header, footer or gutter distance, so fixed values are written: 708
        // is 35.4 points.
        attr("w:header", 708.0);
        attr("w:footer", 708.0);
        attr("w:gutter", 0.0);
        w_.writeEndElement();
    }

    void runFormat(const CharFormat& f) {
        // A run in the default format gets no rPr at all, which reads back as the same defaults.
        if (f == CharFormat()) return;
        w_.writeStartElement(QStringLiteral("w:rPr"));
        if (!f.font.isEmpty()) {
            empty("w:rFonts");
            // The same font is named for several character ranges; reading takes only the ascii
            // one.
            attr("w:ascii", f.font);
            attr("w:hAnsi", f.font);
            attr("w:cs", f.font);
        }
        if (f.bold) empty("w:b");
        if (f.italic) empty("w:i");
        if (f.underline) {
            empty("w:u");
            attr("w:val", QStringLiteral("single"));
        }
        // Tested against 0 and not for truth, because black is 0 and a real colour.
        if (f.color >= 0) {
            empty("w:color");
            attr("w:val", hex6(f.color));
        }
        if (f.size > 0) {
            empty("w:sz");
            // Half points: 10.5 is written as 21.
            attr("w:val", f.size * 2);
        }
        if (f.highlight >= 0) {
            // Written as shading because w:highlight knows only a fixed list of names, while a
            // fill takes any RGB value.
            empty("w:shd");
            attr("w:val", QStringLiteral("clear"));
            attr("w:color", QStringLiteral("auto"));
            attr("w:fill", hex6(f.highlight));
        }
        w_.writeEndElement();
    }

    void picture(const Picture& p, int index) {
        // The size appears twice, in the inline extent and in the shape's transform, and both must
        // agree. 100 points are 1270000 units.
        const QString cx = QString::number(qRound64(p.width * kEmuPerPt)), cy = QString::number(qRound64(p.height * kEmuPerPt));
        w_.writeStartElement(QStringLiteral("w:drawing"));
        w_.writeStartElement(QStringLiteral("wp:inline"));
        for (const char* a : {"distT", "distB", "distL", "distR"}) attr(a, QStringLiteral("0"));
        empty("wp:extent");
        attr("cx", cx);
        attr("cy", cy);
        empty("wp:docPr");
        attr("id", QString::number(index + 1));
        attr("name", QStringLiteral("Resim %1").arg(index + 1));
        w_.writeStartElement(QStringLiteral("a:graphic"));
        w_.writeStartElement(QStringLiteral("a:graphicData"));
        attr("uri", QString::fromLatin1(kPic));
        w_.writeStartElement(QStringLiteral("pic:pic"));
        w_.writeStartElement(QStringLiteral("pic:nvPicPr"));
        empty("pic:cNvPr");
        attr("id", QString::number(index + 1));
        attr("name", QStringLiteral("image%1.%2").arg(index + 1).arg(ext(p)));
        empty("pic:cNvPicPr");
        w_.writeEndElement();
        w_.writeStartElement(QStringLiteral("pic:blipFill"));
        empty("a:blip");
        // Must match the relationship id that write() gives the picture at this index.
        attr("r:embed", QStringLiteral("rIdImg%1").arg(index + 1));
        w_.writeStartElement(QStringLiteral("a:stretch"));
        empty("a:fillRect");
        w_.writeEndElement();
        w_.writeEndElement();
        w_.writeStartElement(QStringLiteral("pic:spPr"));
        w_.writeStartElement(QStringLiteral("a:xfrm"));
        empty("a:off");
        attr("x", QStringLiteral("0"));
        attr("y", QStringLiteral("0"));
        empty("a:ext");
        attr("cx", cx);
        attr("cy", cy);
        w_.writeEndElement();
        w_.writeStartElement(QStringLiteral("a:prstGeom"));
        attr("prst", QStringLiteral("rect"));
        empty("a:avLst");
        w_.writeEndElement();
        // From here the open elements close from the inside out: spPr, pic, graphicData, graphic,
        // inline and drawing.
        w_.writeEndElement();
        w_.writeEndElement();
        w_.writeEndElement();
        w_.writeEndElement();
        w_.writeEndElement();
        w_.writeEndElement();
    }

    // Serves body and cell paragraphs alike. Each run opens and closes its own elements, so the
    // order in the file is that of p.runs.
    void paragraph(const Paragraph& p) {
        w_.writeStartElement(QStringLiteral("w:p"));
        if (!p.style.isEmpty() || p.align || p.sectionEnd) {
            w_.writeStartElement(QStringLiteral("w:pPr"));
            if (!p.style.isEmpty()) {
                empty("w:pStyle");
                attr("w:val", p.style);
            }
            if (p.align) {
                static const char* jc[] = {"left", "center", "right", "both"};
                empty("w:jc");
                // The clamp keeps the index inside the table: an alignment of 5 would be written
                // as "both".
                attr("w:val", QString::fromLatin1(jc[std::clamp(p.align, 0, 3)]));
            }
            if (p.sectionEnd) section(*p.sectionEnd);
            w_.writeEndElement();
        }
        for (const Run& r : p.runs) {
            switch (r.kind) {
            case Run::BookmarkStart:
                empty("w:bookmarkStart");
                // Start and end carry the same number because both look it up by the bookmark's
                // name.
                attr("w:id", QString::number(markId(r.text)));
                attr("w:name", r.text);
                break;
            case Run::BookmarkEnd:
                empty("w:bookmarkEnd");
                attr("w:id", QString::number(markId(r.text)));
                break;
            case Run::PageBreak:
                w_.writeStartElement(QStringLiteral("w:r"));
                empty("w:br");
                attr("w:type", QStringLiteral("page"));
                w_.writeEndElement();
                break;
            case Run::Picture:
                // An index outside the picture list is skipped before the run element is opened,
                // so no empty run is left behind.
                if (r.picture < 0 || r.picture >= int(d_.pictures.size())) break;
                w_.writeStartElement(QStringLiteral("w:r"));
                picture(d_.pictures[size_t(r.picture)], r.picture);
                w_.writeEndElement();
                break;
            case Run::Text: {
                w_.writeStartElement(QStringLiteral("w:r"));
                runFormat(r.fmt);
                // Gathers plain characters until a tab, a break or the end. "a", tab, "b" thus
                // becomes text, tab and text inside one run element, sharing one format.
                QString chunk;
                auto flush = [&] {
                    if (chunk.isEmpty()) return;
                    w_.writeStartElement(QStringLiteral("w:t"));
                    // Without this, spaces at the edges of the text may be dropped when the file
                    // is opened.
                    attr("xml:space", QStringLiteral("preserve"));
                    w_.writeCharacters(chunk);
                    w_.writeEndElement();
                    chunk.clear();
                };
                for (QChar c : r.text) {
                    // Tabs and line breaks become elements. Other characters below 0x20 are left
                    // out, since XML 1.0 does not allow them and one would make the part
                    // unreadable.
                    if (c == QLatin1Char('\t')) {
                        flush();
                        empty("w:tab");
                    } else if (c == QChar(11) || c == QLatin1Char('\n')) {
                        flush();
                        empty("w:br");
                    } else if (c.unicode() >= 0x20) chunk += c;
                }
                // Writes what follows the last tab or break; for text with neither, that is all of
                // it.
                flush();
                w_.writeEndElement();
                break;
            }
            }
        }
        w_.writeEndElement();
    }

    void table(const Table& t) {
        w_.writeStartElement(QStringLiteral("w:tbl"));
        w_.writeStartElement(QStringLiteral("w:tblPr"));
        empty("w:tblW");
        // The total width is left automatic; the grid and the cell widths carry the real measures.
        attr("w:w", QStringLiteral("0"));
        attr("w:type", QStringLiteral("auto"));
        if (t.leftMargin > 0) {
            empty("w:tblInd");
            attr("w:w", t.leftMargin * 20);
            attr("w:type", QStringLiteral("dxa"));
        }
        w_.writeStartElement(QStringLiteral("w:tblBorders"));
        for (const char* e : {"w:top", "w:left", "w:bottom", "w:right", "w:insideH", "w:insideV"}) {
            empty(e);
            // Written even without borders: "none" on each side reads back as no borders.
            attr("w:val", t.borders ? QStringLiteral("single") : QStringLiteral("none"));
            attr("w:sz", QStringLiteral("4"));
            attr("w:space", QStringLiteral("0"));
            attr("w:color", QStringLiteral("000000"));
        }
        w_.writeEndElement();
        if (!t.name.isEmpty()) {
            empty("w:tblCaption");
            attr("w:val", t.name);
        }
        w_.writeEndElement();
        w_.writeStartElement(QStringLiteral("w:tblGrid"));
        for (double cw : t.colWidths) {
            empty("w:gridCol");
            attr("w:w", cw * 20);
        }
        w_.writeEndElement();
        for (const auto& row : t.rows) {
            w_.writeStartElement(QStringLiteral("w:tr"));
            // Counts grid columns, not cells, so a cell after one that spans two columns starts
            // two further on.
            int col = 0;
            for (const Cell& c : row) {
                w_.writeStartElement(QStringLiteral("w:tc"));
                w_.writeStartElement(QStringLiteral("w:tcPr"));
                double width = c.width;
                // Without a width of its own a cell gets the sum of the columns it covers. With
                // columns of 100, 50 and 80, a cell at column 1 spanning two gets 130 points,
                // written as 2600. The size check stops a row that reaches past the grid.
                if (width <= 0)
                    for (int k = col; k < col + std::max(1, c.span) && k < int(t.colWidths.size()); ++k) width += t.colWidths[size_t(k)];
                empty("w:tcW");
                attr("w:w", width * 20);
                attr("w:type", QStringLiteral("dxa"));
                if (c.span > 1) {
                    empty("w:gridSpan");
                    attr("w:val", QString::number(c.span));
                }
                if (c.vmerge) {
                    empty("w:vMerge");
                    // The first cell of a vertical merge says "restart"; a continuing one has no
                    // value, and reading takes that absence as 2.
                    if (c.vmerge == 1) attr("w:val", QStringLiteral("restart"));
                }
                if (c.fill >= 0) {
                    empty("w:shd");
                    attr("w:val", QStringLiteral("clear"));
                    attr("w:color", QStringLiteral("auto"));
                    attr("w:fill", hex6(c.fill));
                }
                w_.writeEndElement();
                for (const Paragraph& p : c.paras) paragraph(p);
                // The format requires a paragraph in every cell, so a cell without one gets an
                // empty one.
                if (c.paras.empty()) paragraph(Paragraph());
                w_.writeEndElement();
                col += std::max(1, c.span);
            }
            w_.writeEndElement();
        }
        w_.writeEndElement();
    }

    // Numbers names from 0 in order of first use. The size is taken before the insertion, so the
    // first name gets 0 and the second 1.
    int markId(const QString& name) {
        auto it = ids_.find(name);
        if (it == ids_.end()) it = ids_.insert(name, int(ids_.size()));
        return it.value();
    }

    const Document& d_;
    // The writer w_ appends to this buffer through its address, so the buffer is declared first
    // and destroyed last.
    QByteArray xml_;
    QXmlStreamWriter w_;
    QHash<QString, int> ids_;
};

} // namespace

Document Document::readDocx(const QString& fileName, const Limits& limits) {
    // Tested first so that a missing file gets its own message and not an error about the archive.
    if (!QFileInfo::exists(fileName)) fail(QStringLiteral("\"%1\" dosyası bulunamadı.").arg(fileName));
    return DocxReader(fileName, limits).read();
}

// A temporary writer for each call, so no text or bookmark numbers carry over between two saves.
void Document::writeDocx(const QString& fileName) const { DocxWriter(*this).write(fileName); }

} // namespace office
