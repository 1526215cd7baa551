/*
 * Loads an .xlsx or .ods file into the TWorkbook model and saves the model as either kind. Reading
 * goes through office::Sheet one sheet at a time and shifts one-based rows and columns to the
 * model's zero-based ones. Both writers reduce a cell's appearance to a Look, number the distinct
 * looks while the cells are written, and produce the style definitions from that list afterwards,
 * so the sheets must be walked before the styles. The position in the list links a cell to its
 * style, and position 0 is the default look.
 */
#include "spreadsheet/OfficeWorkbook.h"

#include "platform/office/OfficeSheet.h"
#include "platform/office/OfficeZip.h"
#include "spreadsheet/XLSWorkbook.h"

#include <QDateTime>
#include <QFile>
#include <QHash>
#include <QXmlStreamWriter>
#include <map>
#include <stdexcept>
#include <vector>

namespace xls {

namespace {

// Ends in an exception, so callers need no return after it. The message travels as UTF-8.
[[noreturn]] void fail(const QString& msg) { throw std::runtime_error(msg.toStdString()); }

// 0xRRGGBB of the file and the model's 0x00BBGGRR.
TColor toModel(qint64 rgb) { return TColor(((rgb & 0xFF) << 16) | (rgb & 0xFF00) | ((rgb >> 16) & 0xFF)); }
// Swaps the red and blue bytes and drops what lies above 24 bits: the model's 0x000080FF becomes
// 0xFF8000. toModel makes the same swap in the other direction.
quint32 toFile(TColor c) { return ((c & 0xFF) << 16) | (c & 0xFF00) | ((c >> 16) & 0xFF); }

// These are counts, not last indexes. The reader compares one-based positions with them, so row
// 65536 still fits.
constexpr int kModelRows = 65536, kModelCols = 256;

// The variant's type decides the model's type. A time has no date, so it is stored as a fraction
// of a day: 06:00 is 21600000 / 86400000 = 0.25. Types without a case of their own end as text.
XLSValue modelValue(const QVariant& v) {
    switch (v.typeId()) {
    case QMetaType::Double: return XLSValue::fromDouble(v.toDouble());
    case QMetaType::Bool: return XLSValue::fromBool(v.toBool());
    case QMetaType::QDate: return XLSValue::fromDate(v.toDate());
    case QMetaType::QDateTime: return XLSValue::fromDateTime(v.toDateTime());
    case QMetaType::QTime: return XLSValue::fromDateSerial(v.toTime().msecsSinceStartOfDay() / 86400000.0);
    default: return XLSValue::fromString(v.toString());
    }
}

// Sets just what the file's style states and leaves the rest of the cell's format alone. An empty
// string, a size of 0, a negative colour and alignment 0 stand for "not stated".
void applyStyle(TCell& c, const office::Sheet::Style& st, TFormatStrings& formats) {
    if (!st.numberFormat.isEmpty()) c.setFormatStringIndex(formats.addOrFindFormat(st.numberFormat));
    if (!st.fontName.isEmpty()) c.setFontName(st.fontName);
    // Rounded to whole points, so 10.5 becomes 11.
    if (st.fontSize > 0) c.setFontHeight(quint16(qRound(st.fontSize)));
    if (st.bold) c.setFontBold(true);
    if (st.italic) c.setFontItalic(true);
    if (st.underline) c.setFontUnderline(true);
    if (st.fontColor >= 0) c.setFontColorRGB(toModel(st.fontColor));
    if (st.fillColor >= 0) {
        // lookOf takes a fill colour from a solid pattern alone, so the pattern has to be set
        // together with the colour.
        c.setFillPattern(xlPatternSolid);
        c.setFillPatternFGColorRGB(toModel(st.fillColor));
    }
    static const TCellHAlignment aligns[] = {xlHAlignGeneral, xlHAlignLeft, xlHAlignCenter, xlHAlignRight};
    if (st.hAlign > 0 && st.hAlign < 4) c.setHAlign(aligns[st.hAlign]);
}

// ------------------------------------------------------------------ writing
// What the writers take of one cell's look.
struct Look {
    QString format; // empty: general
    QString font;
    int size = 10;
    bool bold = false, italic = false, underline = false;
    // Colours are 0xRRGGBB, and -1 means that none was set.
    qint64 color = -1, fill = -1;
    // 0 is general, 1 left, 2 center, 3 right. The writers use it as an index into tables of four
    // names.
    int align = 0;
    // Joins the fields into one text that serves as the hash key, so cells with equal keys share a
    // style. Bold 12-point Arial with nothing else set gives "|Arial|12|100|-1|-1|0". A new field
    // must be added here too, or looks that differ in it alone would be merged.
    QByteArray key() const {
        return QStringLiteral("%1|%2|%3|%4%5%6|%7|%8|%9")
            .arg(format, font)
            .arg(size)
            .arg(int(bold))
            .arg(int(italic))
            .arg(int(underline))
            .arg(color)
            .arg(fill)
            .arg(align)
            .toUtf8();
    }
};

// Reduces a cell's format to what the writers make use of. The font colour stays -1 when the font
// has the default colour index, and patterns other than solid count as no fill.
Look lookOf(const TCell& c, TWorkbook& wb, bool isDate) {
    Look l;
    const TFontData f = c.font();
    l.font = f.name();
    l.size = f.Height;
    l.bold = f.Bold;
    l.italic = f.Italic;
    l.underline = f.Underline;
    if (f.ColorIndex != TFontData::defaults().ColorIndex) l.color = toFile(c.fontColorRGB());
    if (c.fillPattern() == xlPatternSolid) l.fill = toFile(c.fillPatternFGColorRGB());
    switch (c.hAlign()) {
    case xlHAlignLeft: l.align = 1; break;
    case xlHAlignCenter: l.align = 2; break;
    case xlHAlignRight: l.align = 3; break;
    default: break;
    }
    // Index 0 is taken as the general format, and an index outside the list is ignored. The name
    // General is emptied as well, so both ways of saying it lead to the same key.
    const int fi = c.formatStringIndex();
    if (fi > 0 && fi < wb.formatStrings().formatsCount()) l.format = wb.formatStrings().format(fi).FormatString;
    if (l.format == QLatin1String("General")) l.format.clear();
    // In .xlsx a date is written as a plain number, so without a date format it would show up as
    // one.
    if (isDate && l.format.isEmpty()) l.format = QStringLiteral("dd.mm.yyyy");
    return l;
}

// XML forbids most control characters; a cell text keeps tabs and line ends.
QString xmlText(const QString& s) {
    // Characters that are not allowed are dropped, with nothing put in their place.
    QString out;
    out.reserve(s.size());
    for (QChar c : s)
        if (c.unicode() >= 0x20 || c == QLatin1Char('\t') || c == QLatin1Char('\n') || c == QLatin1Char('\r')) out += c;
    return out;
}

// The stored cells of a sheet by row, each row's in column order.
std::map<int, std::map<int, TCell*>> cellsOf(TSheet& sh) {
    // The ordered maps matter: both writers put out rows and columns in rising order, and the .ods
    // writer works out gaps from that. The cells themselves still belong to the sheet.
    std::map<int, std::map<int, TCell*>> rows;
    for (int i = 0; i < sh.cells().count(); ++i) {
        TCell* c = sh.cells().item(i);
        rows[c->row()][c->col()] = c;
    }
    return rows;
}

// A range can hold several rectangles, and each becomes an entry of its own. Ranges that are not
// merged are passed over.
std::vector<TRangeRect> mergesOf(TSheet& sh) {
    std::vector<TRangeRect> out;
    for (int i = 0; i < sh.ranges().rangesCount(); ++i) {
        TRange* r = sh.ranges().item(i);
        if (!r->merged()) continue;
        for (int k = 0; k < r->rectsCount(); ++k) out.push_back(r->rect(k));
    }
    return out;
}

// Takes zero-based positions, so row 2 is written as 3.
QString a1(int row, int col) { return columnToLetters(col) + QString::number(row + 1); }

bool isBlankValue(const XLSValue& v) { return v.isEmpty() || v.isNull(); }

using office::ZipOut;

constexpr const char* kMain = "http://schemas.openxmlformats.org/spreadsheetml/2006/main";
// Serves both as a namespace and as the stem of the relationship types written by writeXlsx.
constexpr const char* kRel = "http://schemas.openxmlformats.org/officeDocument/2006/relationships";

// A look's position i ties the blocks together: it has font i, fill i + 2 and cell format i, and
// the s attribute of a cell holds the same i. The blocks stand in the order that the spreadsheet
// schema sets, so a new one has to go in its proper place.
QByteArray xlsxStyles(const std::vector<Look>& looks) {
    QByteArray out;
    QXmlStreamWriter w(&out);
    w.writeStartDocument();
    w.writeStartElement(QStringLiteral("styleSheet"));
    w.writeDefaultNamespace(QString::fromLatin1(kMain));
    // Looks with the same format text share one number. Custom numbers start at 164, since lower
    // ones are reserved for built-in formats: the formats A, B, A get 164, 165 and 164.
    QHash<QString, int> fmtIds;
    for (const Look& l : looks)
        if (!l.format.isEmpty() && !fmtIds.contains(l.format)) fmtIds.insert(l.format, 164 + int(fmtIds.size()));
    w.writeStartElement(QStringLiteral("numFmts"));
    w.writeAttribute(QStringLiteral("count"), QString::number(fmtIds.size()));
    for (auto it = fmtIds.cbegin(); it != fmtIds.cend(); ++it) {
        w.writeEmptyElement(QStringLiteral("numFmt"));
        w.writeAttribute(QStringLiteral("numFmtId"), QString::number(it.value()));
        w.writeAttribute(QStringLiteral("formatCode"), it.key());
    }
    w.writeEndElement();
    // One font and one fill per look (fill 0 and 1 are the reserved "none" and "gray125").
    w.writeStartElement(QStringLiteral("fonts"));
    w.writeAttribute(QStringLiteral("count"), QString::number(looks.size()));
    for (const Look& l : looks) {
        w.writeStartElement(QStringLiteral("font"));
        if (l.bold) w.writeEmptyElement(QStringLiteral("b"));
        if (l.italic) w.writeEmptyElement(QStringLiteral("i"));
        if (l.underline) w.writeEmptyElement(QStringLiteral("u"));
        w.writeEmptyElement(QStringLiteral("sz"));
        w.writeAttribute(QStringLiteral("val"), QString::number(l.size));
        if (l.color >= 0) {
            w.writeEmptyElement(QStringLiteral("color"));
            // FF stands for full opacity and is followed by six hex digits padded with zeros, so
            // 0x80 gives FF000080.
            w.writeAttribute(QStringLiteral("rgb"), QStringLiteral("FF%1").arg(l.color, 6, 16, QLatin1Char('0')).toUpper());
        }
        w.writeEmptyElement(QStringLiteral("name"));
        w.writeAttribute(QStringLiteral("val"), l.font);
        w.writeEndElement();
    }
    w.writeEndElement();
    w.writeStartElement(QStringLiteral("fills"));
    // Two more than there are looks, because of the reserved fills written first. The fillId
    // further down is shifted by the same 2.
    w.writeAttribute(QStringLiteral("count"), QString::number(looks.size() + 2));
    for (const char* p : {"none", "gray125"}) {
        w.writeStartElement(QStringLiteral("fill"));
        w.writeEmptyElement(QStringLiteral("patternFill"));
        w.writeAttribute(QStringLiteral("patternType"), QString::fromLatin1(p));
        w.writeEndElement();
    }
    for (const Look& l : looks) {
        w.writeStartElement(QStringLiteral("fill"));
        w.writeStartElement(QStringLiteral("patternFill"));
        w.writeAttribute(QStringLiteral("patternType"), l.fill >= 0 ? QStringLiteral("solid") : QStringLiteral("none"));
        if (l.fill >= 0) {
            w.writeEmptyElement(QStringLiteral("fgColor"));
            w.writeAttribute(QStringLiteral("rgb"), QStringLiteral("FF%1").arg(l.fill, 6, 16, QLatin1Char('0')).toUpper());
        }
        w.writeEndElement();
        w.writeEndElement();
    }
    w.writeEndElement();
    // One empty border and one base format are enough, as the cell formats below refer to border
    // 0.
    w.writeStartElement(QStringLiteral("borders"));
    w.writeAttribute(QStringLiteral("count"), QStringLiteral("1"));
    w.writeEmptyElement(QStringLiteral("border"));
    w.writeEndElement();
    w.writeStartElement(QStringLiteral("cellStyleXfs"));
    w.writeAttribute(QStringLiteral("count"), QStringLiteral("1"));
    w.writeEmptyElement(QStringLiteral("xf"));
    w.writeEndElement();
    w.writeStartElement(QStringLiteral("cellXfs"));
    w.writeAttribute(QStringLiteral("count"), QString::number(looks.size()));
    for (size_t i = 0; i < looks.size(); ++i) {
        const Look& l = looks[i];
        w.writeStartElement(QStringLiteral("xf"));
        w.writeAttribute(QStringLiteral("numFmtId"), QString::number(l.format.isEmpty() ? 0 : fmtIds.value(l.format)));
        w.writeAttribute(QStringLiteral("fontId"), QString::number(i));
        w.writeAttribute(QStringLiteral("fillId"), QString::number(i + 2));
        w.writeAttribute(QStringLiteral("borderId"), QStringLiteral("0"));
        w.writeAttribute(QStringLiteral("applyNumberFormat"), QStringLiteral("1"));
        w.writeAttribute(QStringLiteral("applyFont"), QStringLiteral("1"));
        w.writeAttribute(QStringLiteral("applyFill"), QStringLiteral("1"));
        if (l.align > 0) {
            static const char* names[] = {"general", "left", "center", "right"};
            w.writeAttribute(QStringLiteral("applyAlignment"), QStringLiteral("1"));
            w.writeEmptyElement(QStringLiteral("alignment"));
            w.writeAttribute(QStringLiteral("horizontal"), QString::fromLatin1(names[l.align]));
        }
        w.writeEndElement();
    }
    w.writeEndElement();
    w.writeEndElement();
    w.writeEndDocument();
    return out;
}

// Writes one part per sheet and then the parts that describe the package. The number si + 1
// appears in the part name, the content type, the relationship and the sheet id, and these have to
// agree or the sheet is not found.
void writeXlsx(TWorkbook& wb, const QString& fileName) {
    ZipOut z(fileName);
    // The default look takes position 0 before any cell is seen, so a cell that looks like this
    // needs no s attribute.
    std::vector<Look> looks{Look{QString(), TFontData::defaults().name()}};
    QHash<QByteArray, int> lookIds{{looks[0].key(), 0}};
    // Returns the number of a look and adds the look if its key is new. The number stays valid
    // while the vector grows, because it is a position and not a pointer.
    auto lookId = [&](const Look& l) {
        const QByteArray k = l.key();
        auto it = lookIds.find(k);
        if (it != lookIds.end()) return it.value();
        looks.push_back(l);
        return *lookIds.insert(k, int(looks.size()) - 1);
    };
    const int n = wb.sheets().count();
    for (int si = 0; si < n; ++si) {
        TSheet& sh = *wb.sheets()[si];
        QByteArray out;
        QXmlStreamWriter w(&out);
        w.writeStartDocument();
        w.writeStartElement(QStringLiteral("worksheet"));
        w.writeDefaultNamespace(QString::fromLatin1(kMain));
        // The cols element is opened at the first column that needs it, because the schema does
        // not allow it to be empty.
        bool cols = false;
        for (int i = 0; i < sh.columns().count(); ++i) {
            TCustomRowCol* c = sh.columns().item(i);
            if (!c->sizeChanged() && !c->hidden()) continue;
            if (!cols) w.writeStartElement(QStringLiteral("cols"));
            cols = true;
            w.writeEmptyElement(QStringLiteral("col"));
            // min and max are one-based and equal: neighbours of the same width are not joined
            // into one entry.
            w.writeAttribute(QStringLiteral("min"), QString::number(c->index() + 1));
            w.writeAttribute(QStringLiteral("max"), QString::number(c->index() + 1));
            w.writeAttribute(QStringLiteral("width"), QString::number(c->size(), 'g', 10));
            w.writeAttribute(QStringLiteral("customWidth"), QStringLiteral("1"));
            if (c->hidden()) w.writeAttribute(QStringLiteral("hidden"), QStringLiteral("1"));
        }
        if (cols) w.writeEndElement();
        w.writeStartElement(QStringLiteral("sheetData"));
        auto rows = cellsOf(sh);
        // The bare rows[...] creates an empty entry for a row that has a height, an outline level
        // or a hidden mark but no cells, so that it still gets a row element.
        for (int i = 0; i < sh.rows().count(); ++i) {
            TCustomRowCol* r = sh.rows().item(i);
            if (r->sizeChanged() || r->outlineLevel() || r->hidden()) rows[r->index()];
        }
        for (auto& [row, cells] : rows) {
            w.writeStartElement(QStringLiteral("row"));
            w.writeAttribute(QStringLiteral("r"), QString::number(row + 1));
            // A row can have cells but no row object; it is then written without size, outline or
            // hidden attributes.
            if (TRow* r = sh.rows().find(row)) {
                if (r->sizeChanged()) {
                    w.writeAttribute(QStringLiteral("ht"), QString::number(r->height(), 'g', 10));
                    w.writeAttribute(QStringLiteral("customHeight"), QStringLiteral("1"));
                }
                if (r->outlineLevel()) w.writeAttribute(QStringLiteral("outlineLevel"), QString::number(r->outlineLevel()));
                if (r->hidden()) w.writeAttribute(QStringLiteral("hidden"), QStringLiteral("1"));
            }
            for (auto& [col, c] : cells) {
                const XLSValue v = c->value();
                const int s = lookId(lookOf(*c, wb, v.isDate()));
                // A blank cell in the default look adds nothing to the file. A blank cell with
                // another look is kept, or its fill would be lost.
                if (isBlankValue(v) && s == 0) continue;
                w.writeStartElement(QStringLiteral("c"));
                w.writeAttribute(QStringLiteral("r"), a1(row, col));
                if (s) w.writeAttribute(QStringLiteral("s"), QString::number(s));
                // Strings stand in the cell itself (inlineStr), so no shared string part is
                // needed, and xml:space keeps their leading and trailing blanks. Booleans are 1 or
                // 0 with type b. Numbers and dates carry no type: a date is its serial number,
                // shown as a date through its look, and 17 digits bring a double back unchanged.
                if (v.isString()) {
                    w.writeAttribute(QStringLiteral("t"), QStringLiteral("inlineStr"));
                    w.writeStartElement(QStringLiteral("is"));
                    w.writeStartElement(QStringLiteral("t"));
                    w.writeAttribute(QStringLiteral("xml:space"), QStringLiteral("preserve"));
                    w.writeCharacters(xmlText(v.toText()));
                    w.writeEndElement();
                    w.writeEndElement();
                } else if (v.isBool()) {
                    w.writeAttribute(QStringLiteral("t"), QStringLiteral("b"));
                    w.writeTextElement(QStringLiteral("v"), v.toBool() ? QStringLiteral("1") : QStringLiteral("0"));
                } else if (v.isNumeric() || v.isDate())
                    w.writeTextElement(QStringLiteral("v"), QString::number(v.toDouble(), 'g', 17));
                w.writeEndElement();
            }
            w.writeEndElement();
        }
        w.writeEndElement();
        // The schema places merges after sheetData and does not allow an empty mergeCells element,
        // hence the test.
        const auto merges = mergesOf(sh);
        if (!merges.empty()) {
            w.writeStartElement(QStringLiteral("mergeCells"));
            w.writeAttribute(QStringLiteral("count"), QString::number(merges.size()));
            for (const TRangeRect& m : merges) {
                w.writeEmptyElement(QStringLiteral("mergeCell"));
                w.writeAttribute(QStringLiteral("ref"), a1(m.RowFrom, m.ColumnFrom) + QLatin1Char(':') + a1(m.RowTo, m.ColumnTo));
            }
            w.writeEndElement();
        }
        w.writeEndElement();
        w.writeEndDocument();
        z.add(QStringLiteral("xl/worksheets/sheet%1.xml").arg(si + 1).toUtf8().constData(), out);
    }
    // The workbook and styles parts have fixed names. The loop below adds one entry per sheet to
    // both texts, and the closing tags come after it.
    QByteArray types =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Types xmlns=\"http://schemas.openxmlformats.org/package/2006/content-types\">"
        "<Default Extension=\"rels\" ContentType=\"application/vnd.openxmlformats-package.relationships+xml\"/>"
        "<Default Extension=\"xml\" ContentType=\"application/xml\"/>"
        "<Override PartName=\"/xl/workbook.xml\" ContentType=\"application/vnd.openxmlformats-officedocument.spreadsheetml.sheet.main+xml\"/>"
        "<Override PartName=\"/xl/styles.xml\" ContentType=\"application/vnd.openxmlformats-officedocument.spreadsheetml.styles+xml\"/>";
    QByteArray rels = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">";
    QByteArray book;
    QXmlStreamWriter w(&book);
    w.writeStartDocument();
    w.writeStartElement(QStringLiteral("workbook"));
    w.writeDefaultNamespace(QString::fromLatin1(kMain));
    w.writeNamespace(QString::fromLatin1(kRel), QStringLiteral("r"));
    w.writeStartElement(QStringLiteral("sheets"));
    for (int si = 0; si < n; ++si) {
        w.writeEmptyElement(QStringLiteral("sheet"));
        w.writeAttribute(QStringLiteral("name"), wb.sheets()[si]->name());
        w.writeAttribute(QStringLiteral("sheetId"), QString::number(si + 1));
        // This id must equal the Id put into rels below, since it leads from the workbook to the
        // sheet's part.
        w.writeAttribute(QString::fromLatin1(kRel), QStringLiteral("id"), QStringLiteral("rId%1").arg(si + 1));
        types += QStringLiteral("<Override PartName=\"/xl/worksheets/sheet%1.xml\" ContentType=\"application/"
                                "vnd.openxmlformats-officedocument.spreadsheetml.worksheet+xml\"/>")
                     .arg(si + 1)
                     .toUtf8();
        rels += QStringLiteral("<Relationship Id=\"rId%1\" Type=\"%2/worksheet\" Target=\"worksheets/sheet%1.xml\"/>")
                    .arg(si + 1)
                    .arg(QString::fromLatin1(kRel))
                    .toUtf8();
    }
    w.writeEndElement();
    w.writeEndElement();
    w.writeEndDocument();
    // The styles take the number after the sheets, so with three sheets they get rId4. This piece
    // also closes the relationships.
    rels += QStringLiteral("<Relationship Id=\"rId%1\" Type=\"%2/styles\" Target=\"styles.xml\"/></Relationships>")
                .arg(n + 1)
                .arg(QString::fromLatin1(kRel))
                .toUtf8();
    types += "</Types>";
    z.add("[Content_Types].xml", types);
    z.add("_rels/.rels",
          "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
          "<Relationship Id=\"rId1\" Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/officeDocument\" "
          "Target=\"xl/workbook.xml\"/></Relationships>");
    z.add("xl/workbook.xml", book);
    z.add("xl/_rels/workbook.xml.rels", rels);
    // The list of looks is complete at this point, after the last sheet has been written.
    z.add("xl/styles.xml", xlsxStyles(looks));
    z.close();
}

// ------------------------------------------------------------------ .ods
constexpr const char* kOffice = "urn:oasis:names:tc:opendocument:xmlns:office:1.0";
constexpr const char* kStyle = "urn:oasis:names:tc:opendocument:xmlns:style:1.0";
constexpr const char* kTable = "urn:oasis:names:tc:opendocument:xmlns:table:1.0";
constexpr const char* kText = "urn:oasis:names:tc:opendocument:xmlns:text:1.0";
constexpr const char* kFo = "urn:oasis:names:tc:opendocument:xmlns:xsl-fo-compatible:1.0";
constexpr const char* kNumber = "urn:oasis:names:tc:opendocument:xmlns:datastyle:1.0";

// Turns a format code into one of three kinds of ODF data style: text for "@", a date for a code
// with d or y, and a number otherwise. Lower case is used for the tests, so "DD.MM.YYYY" counts as
// a date too. A date style is written as day, month and year joined by dots.
void odsDataStyle(QXmlStreamWriter& w, const QString& name, const QString& code) {
    const QString f = code.toLower();
    if (f == QLatin1String("@")) {
        w.writeStartElement(QStringLiteral("number:text-style"));
        w.writeAttribute(QStringLiteral("style:name"), name);
        w.writeEmptyElement(QStringLiteral("number:text-content"));
        w.writeEndElement();
        return;
    }
    if (f.contains(QLatin1Char('d')) || f.contains(QLatin1Char('y'))) {
        w.writeStartElement(QStringLiteral("number:date-style"));
        w.writeAttribute(QStringLiteral("style:name"), name);
        w.writeEmptyElement(QStringLiteral("number:day"));
        w.writeAttribute(QStringLiteral("number:style"), QStringLiteral("long"));
        w.writeTextElement(QStringLiteral("number:text"), QStringLiteral("."));
        w.writeEmptyElement(QStringLiteral("number:month"));
        w.writeAttribute(QStringLiteral("number:style"), QStringLiteral("long"));
        w.writeTextElement(QStringLiteral("number:text"), QStringLiteral("."));
        w.writeEmptyElement(QStringLiteral("number:year"));
        w.writeAttribute(QStringLiteral("number:style"), QStringLiteral("long"));
        w.writeEndElement();
        return;
    }
    // The decimal places are the zeros directly after the first dot, and a comma turns on
    // grouping: "#,##0.00" gives 2 places with grouping, "0" gives 0 places without.
    const int dot = f.indexOf(QLatin1Char('.'));
    int places = 0;
    if (dot >= 0)
        while (dot + 1 + places < f.size() && f[dot + 1 + places] == QLatin1Char('0')) ++places;
    w.writeStartElement(QStringLiteral("number:number-style"));
    w.writeAttribute(QStringLiteral("style:name"), name);
    w.writeEmptyElement(QStringLiteral("number:number"));
    w.writeAttribute(QStringLiteral("number:decimal-places"), QString::number(places));
    w.writeAttribute(QStringLiteral("number:min-integer-digits"), QStringLiteral("1"));
    if (f.contains(QLatin1Char(','))) w.writeAttribute(QStringLiteral("number:grouping"), QStringLiteral("true"));
    w.writeEndElement();
}

QString pt(double v) { return QString::number(v, 'f', 4) + QStringLiteral("pt"); }
// Pads to six digits, so 0x80 becomes #000080. Callers must rule out -1 first.
QString hex(qint64 c) { return QStringLiteral("#%1").arg(c, 6, 16, QLatin1Char('0')); }

// Cells, columns and rows name their styles by a prefix and a position in looks, colSizes or
// rowSizes, as in ce3, co0 or ro1. The loops that write the definitions count the same lists, so
// these must not be reordered in between.
void writeOds(TWorkbook& wb, const QString& fileName) {
    ZipOut z(fileName);
    // ODF wants the mimetype entry first in the package and uncompressed, so no other entry may be
    // added before it.
    z.add("mimetype", "application/vnd.oasis.opendocument.spreadsheet", true);
    // The body first: it names the styles that the automatic styles then define.
    std::vector<Look> looks{Look{QString(), TFontData::defaults().name()}};
    QHash<QByteArray, int> lookIds{{looks[0].key(), 0}};
    std::vector<double> colSizes, rowSizes;
    // Returns the position of a size and adds it at its first use. Sizes are compared exactly, so
    // widths that differ even slightly get styles of their own.
    auto sizeId = [](std::vector<double>& v, double s) {
        for (size_t i = 0; i < v.size(); ++i)
            if (v[i] == s) return int(i);
        v.push_back(s);
        return int(v.size()) - 1;
    };
    QByteArray body;
    // This writer starts in the middle of a document. It declares no namespaces, because its
    // output is placed inside a root element that does.
    QXmlStreamWriter w(&body);
    w.writeStartElement(QStringLiteral("office:spreadsheet"));
    for (int si = 0; si < wb.sheets().count(); ++si) {
        TSheet& sh = *wb.sheets()[si];
        w.writeStartElement(QStringLiteral("table:table"));
        w.writeAttribute(QStringLiteral("table:name"), sh.name());
        auto rows = cellsOf(sh);
        // ODF columns have no numbers and are declared in order from the first, so definitions are
        // needed up to the last column with a cell or a column object. rbegin() finds a row's last
        // cell because the map is sorted.
        int lastCol = -1;
        for (auto& [r, cells] : rows)
            if (!cells.empty()) lastCol = std::max(lastCol, cells.rbegin()->first);
        for (int i = 0; i < sh.columns().count(); ++i) lastCol = std::max(lastCol, sh.columns().item(i)->index());
        for (int c = 0; c <= lastCol; ++c) {
            w.writeEmptyElement(QStringLiteral("table:table-column"));
            TColumn* col = sh.columns().find(c);
            // 8.43 characters stands in for a column whose width was not changed. The product
            // below turns characters into points.
            const double width = col && col->sizeChanged() ? col->width() : 8.43;
            w.writeAttribute(QStringLiteral("table:style-name"),
                             QStringLiteral("co%1").arg(sizeId(colSizes, width * office::Sheet::PointsPerChar)));
        }
        // A table needs at least one column, even for an empty sheet.
        if (lastCol < 0) w.writeEmptyElement(QStringLiteral("table:table-column"));
        for (int i = 0; i < sh.rows().count(); ++i) {
            TCustomRowCol* r = sh.rows().item(i);
            if (r->sizeChanged() || r->outlineLevel()) rows[r->index()];
        }
        const auto merges = mergesOf(sh);
        // spanAt finds the merge whose top left cell this is, and covered finds the other cells
        // inside a merge. For A1:B2 the first answers for A1, the second for B1, A2 and B2.
        auto spanAt = [&](int row, int col) -> const TRangeRect* {
            for (const TRangeRect& m : merges)
                if (m.RowFrom == row && m.ColumnFrom == col) return &m;
            return nullptr;
        };
        auto covered = [&](int row, int col) {
            for (const TRangeRect& m : merges)
                if (row >= m.RowFrom && row <= m.RowTo && col >= m.ColumnFrom && col <= m.ColumnTo &&
                    !(row == m.RowFrom && col == m.ColumnFrom))
                    return true;
            return false;
        };
        // ODF rows carry no number; their place follows from the order. next is the first row not
        // yet written: with cells in rows 0 and 5, row 5 finds next at 1, and one empty row
        // repeated 4 times fills the gap.
        int next = 0;
        bool grouped = false;
        for (auto& [row, cells] : rows) {
            if (row > next) {
                // Rows with an outline level are in the map, so the filler rows have none and an
                // open group must end before them.
                if (grouped) w.writeEndElement();
                grouped = false;
                w.writeStartElement(QStringLiteral("table:table-row"));
                w.writeAttribute(QStringLiteral("table:number-rows-repeated"), QString::number(row - next));
                w.writeEmptyElement(QStringLiteral("table:table-cell"));
                w.writeEndElement();
            }
            TRow* r = sh.rows().find(row);
            // Levels are not nested: adjacent rows with a level above 0 share one group, which is
            // opened and closed where that state changes.
            const bool inGroup = r && r->outlineLevel() > 0;
            if (inGroup != grouped) {
                if (grouped) w.writeEndElement();
                else w.writeStartElement(QStringLiteral("table:table-row-group"));
                grouped = inGroup;
            }
            w.writeStartElement(QStringLiteral("table:table-row"));
            if (r && r->sizeChanged())
                w.writeAttribute(QStringLiteral("table:style-name"), QStringLiteral("ro%1").arg(sizeId(rowSizes, r->height())));
            // Counts columns as next counts rows. With cells in columns 0 and 3, col is 1 at the
            // second cell, so an empty cell repeated twice fills columns 1 and 2.
            int col = 0;
            for (auto& [c, cell] : cells) {
                if (c > col) {
                    w.writeEmptyElement(QStringLiteral("table:table-cell"));
                    if (c - col > 1) w.writeAttribute(QStringLiteral("table:number-columns-repeated"), QString::number(c - col));
                }
                col = c + 1;
                // A cell under a merge is written without value or style. col has already moved
                // on, so the cells after it keep their place.
                if (covered(row, c)) {
                    w.writeEmptyElement(QStringLiteral("table:covered-table-cell"));
                    continue;
                }
                const XLSValue v = cell->value();
                const Look l = lookOf(*cell, wb, v.isDate());
                const QByteArray k = l.key();
                int s = lookIds.value(k, -1);
                if (s < 0) {
                    looks.push_back(l);
                    s = int(looks.size()) - 1;
                    lookIds.insert(k, s);
                }
                w.writeStartElement(QStringLiteral("table:table-cell"));
                if (s) w.writeAttribute(QStringLiteral("table:style-name"), QStringLiteral("ce%1").arg(s));
                if (const TRangeRect* m = spanAt(row, c)) {
                    // Both ends belong to the merge, hence the + 1: rows 2 to 4 span 3.
                    w.writeAttribute(QStringLiteral("table:number-columns-spanned"), QString::number(m->ColumnTo - m->ColumnFrom + 1));
                    w.writeAttribute(QStringLiteral("table:number-rows-spanned"), QString::number(m->RowTo - m->RowFrom + 1));
                }
                QString text;
                if (v.isString()) {
                    w.writeAttribute(QStringLiteral("office:value-type"), QStringLiteral("string"));
                    text = xmlText(v.toText());
                } else if (v.isBool()) {
                    w.writeAttribute(QStringLiteral("office:value-type"), QStringLiteral("boolean"));
                    w.writeAttribute(QStringLiteral("office:boolean-value"), v.toBool() ? QStringLiteral("true") : QStringLiteral("false"));
                    text = v.toBool() ? QStringLiteral("TRUE") : QStringLiteral("FALSE");
                } else if (v.isDate()) {
                    // Day 0 of the serial count is 30 December 1899. The serial is turned into
                    // milliseconds, and the 0.5 rounds to the nearest one: 1.5 gives
                    // 1899-12-31T12:00:00. The value keeps the time, while the text shown holds
                    // the date alone.
                    const QDateTime dt = QDateTime(QDate(1899, 12, 30), QTime(0, 0)).addMSecs(qint64(v.toDouble() * 86400000.0 + 0.5));
                    w.writeAttribute(QStringLiteral("office:value-type"), QStringLiteral("date"));
                    w.writeAttribute(QStringLiteral("office:date-value"), dt.toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss")));
                    text = dt.date().toString(QStringLiteral("dd.MM.yyyy"));
                } else if (v.isNumeric()) {
                    w.writeAttribute(QStringLiteral("office:value-type"), QStringLiteral("float"));
                    // 17 digits keep the value exact. The text shown stops at 15, so that 0.1 does
                    // not appear as 0.10000000000000001.
                    w.writeAttribute(QStringLiteral("office:value"), QString::number(v.toDouble(), 'g', 17));
                    text = QString::number(v.toDouble(), 'g', 15);
                }
                // A cell without a value leaves text null and gets no paragraph.
                if (!text.isNull()) {
                    // Lines become paragraphs.
                    for (const QString& line : text.split(QLatin1Char('\n'))) {
                        w.writeStartElement(QStringLiteral("text:p"));
                        w.writeCharacters(line);
                        w.writeEndElement();
                    }
                }
                w.writeEndElement();
            }
            // A row that is here for its height or outline level alone still needs one cell.
            if (cells.empty()) w.writeEmptyElement(QStringLiteral("table:table-cell"));
            w.writeEndElement();
            next = row + 1;
        }
        // A group that reaches the last row is still open at this point.
        if (grouped) w.writeEndElement();
        if (rows.empty()) {
            w.writeStartElement(QStringLiteral("table:table-row"));
            w.writeEmptyElement(QStringLiteral("table:table-cell"));
            w.writeEndElement();
        }
        w.writeEndElement();
    }
    w.writeEndElement();

    QByteArray content;
    QXmlStreamWriter c(&content);
    c.writeStartDocument();
    c.writeStartElement(QStringLiteral("office:document-content"));
    c.writeNamespace(QString::fromLatin1(kOffice), QStringLiteral("office"));
    c.writeNamespace(QString::fromLatin1(kStyle), QStringLiteral("style"));
    c.writeNamespace(QString::fromLatin1(kTable), QStringLiteral("table"));
    c.writeNamespace(QString::fromLatin1(kText), QStringLiteral("text"));
    c.writeNamespace(QString::fromLatin1(kFo), QStringLiteral("fo"));
    c.writeNamespace(QString::fromLatin1(kNumber), QStringLiteral("number"));
    c.writeAttribute(QStringLiteral("office:version"), QStringLiteral("1.2"));
    c.writeStartElement(QStringLiteral("office:automatic-styles"));
    for (size_t i = 0; i < colSizes.size(); ++i) {
        c.writeStartElement(QStringLiteral("style:style"));
        c.writeAttribute(QStringLiteral("style:name"), QStringLiteral("co%1").arg(i));
        c.writeAttribute(QStringLiteral("style:family"), QStringLiteral("table-column"));
        c.writeEmptyElement(QStringLiteral("style:table-column-properties"));
        c.writeAttribute(QStringLiteral("style:column-width"), pt(colSizes[i]));
        c.writeEndElement();
    }
    for (size_t i = 0; i < rowSizes.size(); ++i) {
        c.writeStartElement(QStringLiteral("style:style"));
        c.writeAttribute(QStringLiteral("style:name"), QStringLiteral("ro%1").arg(i));
        c.writeAttribute(QStringLiteral("style:family"), QStringLiteral("table-row"));
        c.writeEmptyElement(QStringLiteral("style:table-row-properties"));
        c.writeAttribute(QStringLiteral("style:row-height"), pt(rowSizes[i]));
        c.writeAttribute(QStringLiteral("style:use-optimal-row-height"), QStringLiteral("false"));
        c.writeEndElement();
    }
    // Starts at 1 because cells with look 0 name no style. The data style has the same number as
    // the cell style that refers to it, and is left out when the look has no format.
    for (size_t i = 1; i < looks.size(); ++i) {
        const Look& l = looks[i];
        if (!l.format.isEmpty()) odsDataStyle(c, QStringLiteral("N%1").arg(i), l.format);
        c.writeStartElement(QStringLiteral("style:style"));
        c.writeAttribute(QStringLiteral("style:name"), QStringLiteral("ce%1").arg(i));
        c.writeAttribute(QStringLiteral("style:family"), QStringLiteral("table-cell"));
        if (!l.format.isEmpty()) c.writeAttribute(QStringLiteral("style:data-style-name"), QStringLiteral("N%1").arg(i));
        if (l.fill >= 0) {
            c.writeEmptyElement(QStringLiteral("style:table-cell-properties"));
            c.writeAttribute(QStringLiteral("fo:background-color"), hex(l.fill));
        }
        if (l.align > 0) {
            // align is 1 to 3 here, so the first entry just fills the place of 0.
            static const char* names[] = {"start", "start", "center", "end"};
            c.writeEmptyElement(QStringLiteral("style:paragraph-properties"));
            c.writeAttribute(QStringLiteral("fo:text-align"), QString::fromLatin1(names[l.align]));
        }
        c.writeEmptyElement(QStringLiteral("style:text-properties"));
        c.writeAttribute(QStringLiteral("style:font-name"), l.font);
        c.writeAttribute(QStringLiteral("fo:font-family"), l.font);
        c.writeAttribute(QStringLiteral("fo:font-size"), QStringLiteral("%1pt").arg(l.size));
        c.writeAttribute(QStringLiteral("fo:font-weight"), l.bold ? QStringLiteral("bold") : QStringLiteral("normal"));
        c.writeAttribute(QStringLiteral("fo:font-style"), l.italic ? QStringLiteral("italic") : QStringLiteral("normal"));
        c.writeAttribute(QStringLiteral("style:text-underline-style"), l.underline ? QStringLiteral("solid") : QStringLiteral("none"));
        if (l.color >= 0) c.writeAttribute(QStringLiteral("fo:color"), hex(l.color));
        c.writeEndElement();
    }
    c.writeEndElement();
    c.writeStartElement(QStringLiteral("office:body"));
    c.writeCharacters(QString()); // closes the start tag before the body's bytes
    // The body is joined as raw bytes, because the writer would escape it as text. The writer
    // knows nothing of this, so the end tags are added by hand and it must not be used afterwards.
    content += body;
    content += "</office:body></office:document-content>";
    z.add("content.xml", content);
    z.add("META-INF/manifest.xml",
          "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<manifest:manifest xmlns:manifest=\"urn:oasis:names:tc:opendocument:xmlns:manifest:1.0\" manifest:version=\"1.2\">"
          "<manifest:file-entry manifest:full-path=\"/\" manifest:version=\"1.2\" manifest:media-type=\"application/vnd.oasis.opendocument.spreadsheet\"/>"
          "<manifest:file-entry manifest:full-path=\"content.xml\" manifest:media-type=\"text/xml\"/>"
          "</manifest:manifest>");
    z.close();
}

} // namespace

// Looks at the name alone, in either letter case; the file is not opened.
bool isOfficeWorkbookName(const QString& fileName) {
    return fileName.endsWith(QLatin1String(".xlsx"), Qt::CaseInsensitive) ||
           fileName.endsWith(QLatin1String(".ods"), Qt::CaseInsensitive);
}

// Replaces what the workbook held. If something throws on the way, the partly filled workbook is
// cleared and the exception goes on to the caller, who is not left with half a file.
void readOfficeWorkbook(TWorkbook& wb, const QString& fileName) {
    wb.clear();
    try {
        const QStringList names = office::Sheet::sheetNames(fileName);
        if (names.isEmpty()) fail(QStringLiteral("\"%1\" içinde sayfa yok.").arg(fileName));
        for (int i = 0; i < names.size(); ++i) {
            office::Sheet in;
            in.open(fileName, i);
            TSheet* sh = wb.sheets().add(names[i].isEmpty() ? QStringLiteral("Sheet%1").arg(i + 1) : names[i]);
            // Positions from the file are one-based, so row 65536 and column 256 are still
            // allowed. A cell beyond them ends the whole load with an error.
            auto fits = [&](int row, int col) {
                if (row > kModelRows || col > kModelCols)
                    fail(QStringLiteral("\"%1\" içindeki \"%2\" sayfası %3 satır ve %4 sütundan büyük.")
                             .arg(fileName, sh->name())
                             .arg(kModelRows)
                             .arg(kModelCols));
            };
            for (const auto& [row, cells] : in.filledRows())
                for (const auto& [col, v] : cells) {
                    fits(row, col);
                    sh->cell(row - 1, col - 1)->setValue(modelValue(v));
                }
            // A styled cell without a value is reached here as well, not just the filled ones
            // above. st is a position in the sheet's style list.
            for (const auto& [at, st] : in.styledCells()) {
                fits(at.first, at.second);
                applyStyle(*sh->cell(at.first - 1, at.second - 1), in.styles()[size_t(st)], wb.formatStrings());
            }
            for (const auto& m : in.merges()) {
                // Unlike a cell, a merge that reaches past the limits is left out without an
                // error. Widths and heights below are treated the same way.
                if (m.bottom > kModelRows || m.right > kModelCols) continue;
                TRange* r = sh->ranges().add();
                r->addRect(m.top - 1, m.bottom - 1, m.left - 1, m.right - 1);
                r->mergeCells();
            }
            for (const auto& [c, wdt] : in.columnWidths())
                if (c <= kModelCols) sh->columns().column(c - 1)->setWidth(wdt);
            for (const auto& [r, h] : in.rowHeights())
                if (r <= kModelRows) sh->rows().row(r - 1)->setHeight(h);
        }
    } catch (...) {
        wb.clear();
        throw;
    }
}

void writeOfficeWorkbook(TWorkbook& wb, const QString& fileName) {
    // Names that do not end in .ods go to the .xlsx writer, whatever their ending is.
    if (fileName.endsWith(QLatin1String(".ods"), Qt::CaseInsensitive)) writeOds(wb, fileName);
    else writeXlsx(wb, fileName);
}

} // namespace xls
