#include "platform/office/OfficeSheet.h"
#include "platform/office/OfficeZip.h"
#include "platform/NumberRange.h"

#include <QDate>
#include <algorithm>
#include <QDateTime>
#include <QFileInfo>
#include <QHash>
#include <QRegularExpression>
#include <QXmlStreamReader>
#include <stdexcept>
#include <zip.h>

namespace office {

namespace {

[[noreturn]] void fail(const QString& msg) { throw std::runtime_error(msg.toStdString()); }

// A workbook package: bounded parts, no document type declarations.
class Zip : public ZipIn {
public:
    explicit Zip(const QString& name) : ZipIn(name, 100000, Sheet::MaxPartSize) {}
    bool has(const char* entry) const { return ZipIn::has(QString::fromUtf8(entry)); }
};

// "BC12" -> column 55 (1-based), row 12.
// Columns past XFD or rows past 1048576 are no cell of a sheet.
bool cellRef(QStringView r, int& row, int& col) {
    col = 0;
    int i = 0;
    for (; i < r.size() && r[i].isLetter(); ++i) {
        const char16_t c = r[i].toUpper().unicode();
        if (c < 'A' || c > 'Z' || i >= 3) return false;
        col = col * 26 + (c - 'A' + 1);
    }
    bool ok = false;
    row = r.mid(i).toInt(&ok);
    return ok && col > 0 && col <= 16384 && row > 0 && row <= 1048576;
}

constexpr int kLastRow = 1048576, kLastCol = 16384;

// A cell holds at most this many characters.
constexpr qsizetype kMaxCellText = 32767;

QString readText(QXmlStreamReader& x) {
    // The text of an element and of its runs.
    QString out;
    auto tooLong = [&] {
        if (out.size() > kMaxCellText)
            fail(QStringLiteral("Bir hücrenin metni %1 karakterden uzun.").arg(kMaxCellText));
    };
    const auto end = x.qualifiedName().toString();
    int depth = 1;
    while (depth > 0 && !x.atEnd()) {
        x.readNext();
        if (x.isStartElement()) {
            ++depth;
            if (x.name() == QLatin1String("s")) {  // ods: repeated blanks
                const int c = x.attributes().value(QLatin1String("text:c")).toInt();
                if (c > kMaxCellText) fail(QStringLiteral("Bir hücrenin metni %1 karakterden uzun.").arg(kMaxCellText));
                out += QString(std::max(c, 1), QLatin1Char(' '));
                tooLong();
            } else if (x.name() == QLatin1String("tab")) out += QLatin1Char('\t');
            else if (x.name() == QLatin1String("line-break")) out += QLatin1Char('\n');
            else if (x.name() == QLatin1String("rPh")) {  // xlsx: phonetic runs are no text
                x.skipCurrentElement();
                --depth;
            }
        } else if (x.isEndElement()) --depth;
        else if (x.isCharacters()) {
            out += x.text();
            tooLong();
        }
    }
    (void)end;
    return out;
}

} // namespace

void Sheet::clearAll() {
    rows_.clear();
    rowCount_ = 0;
    cells_ = 0;
    styles_.clear();
    cellStyles_.clear();
    merges_.clear();
    colWidths_.clear();
    rowHeights_.clear();
}

void Sheet::setStyle(int row, int col, int style) {
    if (row < 1 || col < 1 || row > kLastRow || col > kLastCol || style < 0 || style >= int(styles_.size())) return;
    if (styles_[size_t(style)] == Style()) cellStyles_.erase({row, col});
    else cellStyles_[{row, col}] = style;
}

const Sheet::Style* Sheet::style(int row, int col) const {
    const auto it = cellStyles_.find({row, col});
    return it == cellStyles_.end() ? nullptr : &styles_[size_t(it->second)];
}

void Sheet::open(const QString& fileName, int sheet) {
    clearAll();
    fileName_ = fileName;
    if (!QFileInfo::exists(fileName)) fail(QStringLiteral("\"%1\" dosyası bulunamadı.").arg(fileName));
    try {
        if (fileName.endsWith(QLatin1String(".ods"), Qt::CaseInsensitive)) readOds(fileName, sheet);
        else readXlsx(fileName, sheet);
    } catch (const std::runtime_error& e) {
        clearAll();
        const QString why = QString::fromUtf8(e.what());
        if (!why.contains(fileName)) fail(QStringLiteral("\"%1\" okunamadı: %2").arg(fileName, why));
        throw;
    }
    finish();
}

void Sheet::put(int row, int col, const QVariant& v) {
    if (row < 1 || col < 1 || row > kLastRow || col > kLastCol) return;
    if (++cells_ > MaxCells)
        fail(QStringLiteral("\"%1\" çok fazla dolu hücre içeriyor (en çok %2).").arg(fileName_).arg(MaxCells));
    rows_[row].emplace_back(col, v);
    rowCount_ = std::max(rowCount_, row);
}

// Each row's cells in column order; a cell written twice keeps its last value.
void Sheet::finish() {
    for (auto& [r, cells] : rows_) {
        std::stable_sort(cells.begin(), cells.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
        auto out = cells.begin();
        for (auto it = cells.begin(); it != cells.end(); ++it) {
            if (out != cells.begin() && std::prev(out)->first == it->first) *std::prev(out) = std::move(*it);
            else *out++ = std::move(*it);
        }
        cells.erase(out, cells.end());
    }
}

namespace {
bool isDateCode(const QString& code) {
    QString bare;
    bool quoted = false;
    for (QChar c : code.toLower()) {
        if (c == QLatin1Char('"')) quoted = !quoted;
        else if (!quoted) bare += c;
    }
    return bare.contains(QLatin1Char('y')) || bare.contains(QLatin1Char('d')) || bare.contains(QLatin1String("h:"));
}

QString builtinFormat(int id) {
    switch (id) {
    case 1: return QStringLiteral("0");
    case 2: return QStringLiteral("0.00");
    case 3: return QStringLiteral("#,##0");
    case 4: return QStringLiteral("#,##0.00");
    case 9: return QStringLiteral("0%");
    case 10: return QStringLiteral("0.00%");
    case 49: return QStringLiteral("@");
    default: return id >= 14 && id <= 17 ? QStringLiteral("dd.mm.yyyy") : QString();
    }
}


bool flagOn(const QXmlStreamAttributes& a) {
    const auto v = a.value(QLatin1String("val"));
    return v.isEmpty() || (v != QLatin1String("0") && v != QLatin1String("false") && v != QLatin1String("none"));
}
} // namespace

void Sheet::readXlsxStyles(const QByteArray& xml, std::vector<bool>& dateStyle, std::vector<int>& xfStyle) {
    QXmlStreamReader x(xml);
    QHash<int, QString> codes;
    std::vector<Style> fonts, fills;
    enum { None, Fonts, Fills, Xfs } part = None;
    bool inXf = false;
    while (!x.atEnd()) {
        x.readNext();
        if (x.isEndElement()) {
            const auto n = x.name();
            if (n == QLatin1String("fonts") || n == QLatin1String("fills") || n == QLatin1String("cellXfs")) part = None;
            else if (n == QLatin1String("xf")) inXf = false;
            continue;
        }
        if (!x.isStartElement()) continue;
        const auto n = x.name();
        const auto a = x.attributes();
        if (n == QLatin1String("numFmt")) codes[a.value(QLatin1String("numFmtId")).toInt()] = a.value(QLatin1String("formatCode")).toString();
        else if (n == QLatin1String("fonts")) part = Fonts;
        else if (n == QLatin1String("fills")) part = Fills;
        else if (n == QLatin1String("cellXfs")) part = Xfs;
        else if (part == Fonts) {
            if (n == QLatin1String("font")) fonts.emplace_back();
            else if (fonts.empty()) continue;
            else if (n == QLatin1String("b")) fonts.back().bold = flagOn(a);
            else if (n == QLatin1String("i")) fonts.back().italic = flagOn(a);
            else if (n == QLatin1String("u")) fonts.back().underline = flagOn(a);
            else if (n == QLatin1String("sz")) fonts.back().fontSize = a.value(QLatin1String("val")).toDouble();
            else if (n == QLatin1String("name")) fonts.back().fontName = a.value(QLatin1String("val")).toString();
            else if (n == QLatin1String("color")) fonts.back().fontColor = parseHexColor(a.value(QLatin1String("rgb")));
        } else if (part == Fills) {
            if (n == QLatin1String("fill")) fills.emplace_back();
            else if (fills.empty()) continue;
            else if (n == QLatin1String("patternFill") && a.value(QLatin1String("patternType")) == QLatin1String("solid"))
                fills.back().hAlign = 1; // marks the fill solid until its colour comes
            else if (n == QLatin1String("fgColor") && fills.back().hAlign == 1)
                fills.back().fillColor = parseHexColor(a.value(QLatin1String("rgb")));
        } else if (part == Xfs && n == QLatin1String("xf")) {
            inXf = true;
            const int id = a.value(QLatin1String("numFmtId")).toInt();
            const QString code = codes.contains(id) ? codes.value(id) : builtinFormat(id);
            dateStyle.push_back((id >= 14 && id <= 22) || (id >= 45 && id <= 47) || (codes.contains(id) && isDateCode(code)));
            Style st;
            if (!code.isEmpty() && code != QLatin1String("General")) st.numberFormat = code;
            const int f = a.value(QLatin1String("fontId")).toInt();
            if (f > 0 && f < int(fonts.size()) && !(fonts[size_t(f)] == fonts[0])) {
                const Style& fs = fonts[size_t(f)];
                st.fontName = fs.fontName;
                st.fontSize = fs.fontSize;
                st.bold = fs.bold;
                st.italic = fs.italic;
                st.underline = fs.underline;
                st.fontColor = fs.fontColor;
            }
            const int fi = a.value(QLatin1String("fillId")).toInt();
            if (fi >= 0 && fi < int(fills.size())) st.fillColor = fills[size_t(fi)].fillColor;
            styles_.push_back(st);
            xfStyle.push_back(int(styles_.size()) - 1);
        } else if (part == Xfs && inXf && n == QLatin1String("alignment") && !styles_.empty()) {
            const auto h = a.value(QLatin1String("horizontal"));
            styles_.back().hAlign = h == QLatin1String("left") ? 1 : h == QLatin1String("center") ? 2 : h == QLatin1String("right") ? 3 : 0;
        }
    }
    if (x.hasError()) fail(QStringLiteral("\"%1\" okunamadı: %2").arg(fileName_, x.errorString()));
}

void Sheet::readXlsx(const QString& fileName, int sheet) {
    Zip z(fileName);
    // The sheet's part: the workbook's n-th sheet through its relationship.
    QString rid;
    {
        QXmlStreamReader x(z.read(QStringLiteral("xl/workbook.xml")));
        int n = 0;
        while (!x.atEnd() && rid.isEmpty()) {
            x.readNext();
            if (x.isStartElement() && x.name() == QLatin1String("sheet") && n++ == sheet)
                for (const auto& at : x.attributes())
                    if (at.name() == QLatin1String("id")) rid = at.value().toString();
        }
    }
    if (rid.isEmpty()) fail(QStringLiteral("\"%1\" içinde %2. sayfa yok.").arg(fileName).arg(sheet + 1));
    QString target;
    {
        QXmlStreamReader x(z.read(QStringLiteral("xl/_rels/workbook.xml.rels")));
        while (!x.atEnd()) {
            x.readNext();
            if (x.isStartElement() && x.name() == QLatin1String("Relationship") &&
                x.attributes().value(QLatin1String("Id")) == rid)
                target = x.attributes().value(QLatin1String("Target")).toString();
        }
    }
    if (target.isEmpty()) fail(QStringLiteral("\"%1\" içinde %2. sayfa yok.").arg(fileName).arg(sheet + 1));
    target = target.startsWith(QLatin1Char('/')) ? target.mid(1) : QStringLiteral("xl/") + target;

    QStringList shared;
    if (z.has("xl/sharedStrings.xml")) {
        QXmlStreamReader x(z.read(QStringLiteral("xl/sharedStrings.xml")));
        while (!x.atEnd()) {
            x.readNext();
            if (x.isStartElement() && x.name() == QLatin1String("si")) shared << readText(x);
        }
    }
    // Dates: cells whose style uses a date number format; the look of each style.
    std::vector<bool> dateStyle;
    std::vector<int> xfStyle;
    if (z.has("xl/styles.xml")) readXlsxStyles(z.read(QStringLiteral("xl/styles.xml")), dateStyle, xfStyle);
    QXmlStreamReader x(z.read(target));
    int row = 0, nextCol = 1;
    while (!x.atEnd()) {
        x.readNext();
        if (!x.isStartElement()) continue;
        if (x.name() == QLatin1String("row")) {
            const int r = x.attributes().value(QLatin1String("r")).toInt();
            row = r > 0 ? r : row + 1;
            nextCol = 1;
            const auto ht = x.attributes().value(QLatin1String("ht"));
            if (!ht.isEmpty() && x.attributes().value(QLatin1String("customHeight")) != QLatin1String("0") && row <= kLastRow)
                rowHeights_[row] = ht.toDouble();
        } else if (x.name() == QLatin1String("col")) {
            const auto a = x.attributes();
            const int from = std::max(1, a.value(QLatin1String("min")).toInt());
            const int to = std::min(kLastCol, a.value(QLatin1String("max")).toInt());
            const auto w = a.value(QLatin1String("width"));
            if (!w.isEmpty() && to - from < 1024)
                for (int c = from; c <= to; ++c) colWidths_[c] = w.toDouble();
        } else if (x.name() == QLatin1String("mergeCell")) {
            const QString ref = x.attributes().value(QLatin1String("ref")).toString();
            const int colon = ref.indexOf(QLatin1Char(':'));
            Merge m{};
            if (colon > 0 && cellRef(QStringView(ref).left(colon), m.top, m.left) &&
                cellRef(QStringView(ref).mid(colon + 1), m.bottom, m.right) && merges_.size() < 65536)
                merges_.push_back(m);
        } else if (x.name() == QLatin1String("c")) {
            int r = row, c = nextCol;
            const QString ref = x.attributes().value(QLatin1String("r")).toString();  // a copy: the attributes are a temporary
            if (!ref.isEmpty() && !cellRef(ref, r, c)) continue;
            nextCol = c + 1;
            const QString t = x.attributes().value(QLatin1String("t")).toString();
            const int s = x.attributes().value(QLatin1String("s")).toInt();
            QString v;
            bool haveV = false;
            QString inl;
            while (x.readNextStartElement()) {
                if (x.name() == QLatin1String("v")) {
                    v = x.readElementText();
                    haveV = true;
                } else if (x.name() == QLatin1String("is")) inl = readText(x);
                else x.skipCurrentElement();
            }
            QVariant val;
            if (t == QLatin1String("s")) {
                const int i = v.toInt();
                if (i >= 0 && i < shared.size()) val = shared[i];
            } else if (t == QLatin1String("inlineStr")) val = inl;
            else if (t == QLatin1String("str") || t == QLatin1String("e")) val = v;
            else if (t == QLatin1String("b")) val = v == QLatin1String("1");
            else if (haveV) {
                bool ok = false;
                const double d = v.toDouble(&ok);
                if (!ok) val = v;
                else if (s >= 0 && s < int(dateStyle.size()) && dateStyle[size_t(s)]) {
                    if (!num::dayCountFits(d))
                        fail(QStringLiteral("\"%1\" okunamadı: %2 hücresindeki tarih geçerli değil.")
                                 .arg(fileName, ref));
                    const QDateTime base(QDate(1899, 12, 30), QTime(0, 0));
                    const QDateTime dt = base.addMSecs(qint64(d * 86400000.0 + (d >= 0 ? 0.5 : -0.5)));
                    val = d < 1 ? QVariant(dt.time()) : dt.time() == QTime(0, 0) ? QVariant(dt.date()) : QVariant(dt);
                } else val = d;
            }
            if (val.isValid()) put(r, c, val);
            if (s > 0 && s < int(xfStyle.size())) setStyle(r, c, xfStyle[size_t(s)]);
        }
    }
    if (x.hasError()) fail(QStringLiteral("\"%1\" okunamadı: %2").arg(fileName, x.errorString()));
}

namespace {
// One table:table-cell: its value (null when empty) and how often it repeats.
QVariant odsCell(QXmlStreamReader& x, int& rep) {
    const auto a = x.attributes();
    rep = std::max(1, a.value(QLatin1String("table:number-columns-repeated")).toInt());
    const QString type = a.value(QLatin1String("office:value-type")).toString();
    QVariant val;
    if (type == QLatin1String("float") || type == QLatin1String("percentage") || type == QLatin1String("currency"))
        val = a.value(QLatin1String("office:value")).toDouble();
    else if (type == QLatin1String("date")) {
        const QString d = a.value(QLatin1String("office:date-value")).toString();
        val = d.contains(QLatin1Char('T')) ? QVariant(QDateTime::fromString(d, Qt::ISODate))
                                           : QVariant(QDate::fromString(d, Qt::ISODate));
    } else if (type == QLatin1String("time")) {
        static const QRegularExpression re(QStringLiteral("PT(\\d+)H(\\d+)M(\\d+)"));
        const auto m = re.match(a.value(QLatin1String("office:time-value")).toString());
        if (m.hasMatch()) val = QTime(m.captured(1).toInt() % 24, m.captured(2).toInt(), m.captured(3).toInt());
    } else if (type == QLatin1String("boolean"))
        val = a.value(QLatin1String("office:boolean-value")) == QLatin1String("true");
    QString text;
    bool firstP = true;
    while (x.readNextStartElement()) {
        if (x.qualifiedName() == QLatin1String("text:p")) {
            if (!firstP) text += QLatin1Char('\n');
            text += readText(x);
            firstP = false;
        } else x.skipCurrentElement();
    }
    if (type == QLatin1String("string")) val = text;
    return val;
}
} // namespace

namespace {
// The format code of an ods data style.
QString odsDataStyle(QXmlStreamReader& x) {
    const auto kind = x.qualifiedName().toString();
    if (kind == QLatin1String("number:text-style")) {
        x.skipCurrentElement();
        return QStringLiteral("@");
    }
    if (kind == QLatin1String("number:date-style")) {
        x.skipCurrentElement();
        return QStringLiteral("dd.mm.yyyy");
    }
    QString code;
    while (x.readNextStartElement()) {
        if (x.qualifiedName() == QLatin1String("number:number") && code.isEmpty()) {
            const auto a = x.attributes();
            const int places = a.value(QLatin1String("number:decimal-places")).toInt();
            code = a.value(QLatin1String("number:grouping")) == QLatin1String("true") ? QStringLiteral("#,##0") : QStringLiteral("0");
            if (places > 0) code += QLatin1Char('.') + QString(std::min(places, 30), QLatin1Char('0'));
        }
        x.skipCurrentElement();
    }
    return code;
}
} // namespace

void Sheet::readOds(const QString& fileName, int sheet) {
    Zip z(fileName);
    QXmlStreamReader x(z.read(QStringLiteral("content.xml")));
    int table = -1, row = 0;
    QHash<QString, QString> dataStyles;
    QHash<QString, int> cellStyles;
    QHash<QString, QString> cellData; // cell style -> its data style
    QHash<QString, double> sizes;     // column widths and row heights, points
    while (!x.atEnd()) {
        x.readNext();
        if (!x.isStartElement()) continue;
        const auto q0 = x.qualifiedName();
        if (q0.startsWith(QLatin1String("number:")) && q0.endsWith(QLatin1String("-style"))) {
            const QString name = x.attributes().value(QLatin1String("style:name")).toString();
            dataStyles[name] = odsDataStyle(x);
            continue;
        }
        if (q0 == QLatin1String("style:style")) {
            const auto a = x.attributes();
            const QString name = a.value(QLatin1String("style:name")).toString();
            const QString family = a.value(QLatin1String("style:family")).toString();
            Style st;
            const QString data = a.value(QLatin1String("style:data-style-name")).toString();
            while (x.readNextStartElement()) {
                const auto p = x.qualifiedName();
                const auto pa = x.attributes();
                if (p == QLatin1String("style:table-column-properties"))
                    sizes[name] = lengthInPoints(pa.value(QLatin1String("style:column-width")));
                else if (p == QLatin1String("style:table-row-properties"))
                    sizes[name] = lengthInPoints(pa.value(QLatin1String("style:row-height")));
                else if (p == QLatin1String("style:text-properties")) {
                    st.bold = pa.value(QLatin1String("fo:font-weight")) == QLatin1String("bold");
                    st.italic = pa.value(QLatin1String("fo:font-style")) == QLatin1String("italic");
                    const auto u = pa.value(QLatin1String("style:text-underline-style"));
                    st.underline = !u.isEmpty() && u != QLatin1String("none");
                    st.fontName = pa.value(QLatin1String("style:font-name")).toString();
                    st.fontSize = lengthInPoints(pa.value(QLatin1String("fo:font-size")));
                    st.fontColor = parseHexColor(pa.value(QLatin1String("fo:color")));
                } else if (p == QLatin1String("style:table-cell-properties"))
                    st.fillColor = parseHexColor(pa.value(QLatin1String("fo:background-color")));
                else if (p == QLatin1String("style:paragraph-properties")) {
                    const auto t = pa.value(QLatin1String("fo:text-align"));
                    st.hAlign = t == QLatin1String("start") || t == QLatin1String("left") ? 1
                                : t == QLatin1String("center")                           ? 2
                                : t == QLatin1String("end") || t == QLatin1String("right") ? 3
                                                                                           : 0;
                }
                x.skipCurrentElement();
            }
            if (family == QLatin1String("table-cell")) {
                cellData[name] = data;
                styles_.push_back(st);
                cellStyles[name] = int(styles_.size()) - 1;
            }
            continue;
        }
        if (x.qualifiedName() != QLatin1String("table:table")) continue;
        if (++table != sheet) {
            x.skipCurrentElement();
            continue;
        }
        // The data styles are known now: each cell style takes its format code.
        for (auto it = cellStyles.cbegin(); it != cellStyles.cend(); ++it)
            styles_[size_t(it.value())].numberFormat = dataStyles.value(cellData.value(it.key()));
        // The rows of the sheet; header-row groups hold rows as well.
        int depth = 1, column = 0;
        while (depth > 0 && !x.atEnd()) {
            x.readNext();
            if (x.isEndElement()) {
                --depth;
                continue;
            }
            if (!x.isStartElement()) continue;
            if (x.qualifiedName() != QLatin1String("table:table-row")) {
                const auto q = x.qualifiedName();
                if (q == QLatin1String("table:table-header-rows") || q == QLatin1String("table:table-rows") ||
                    q == QLatin1String("table:table-row-group") || q == QLatin1String("table:table-columns") ||
                    q == QLatin1String("table:table-header-columns") || q == QLatin1String("table:table-column-group"))
                    ++depth;
                else if (q == QLatin1String("table:table-column")) {
                    const auto a = x.attributes();
                    const int crep = std::max(1, a.value(QLatin1String("table:number-columns-repeated")).toInt());
                    const QString sn = a.value(QLatin1String("table:style-name")).toString();
                    if (sizes.contains(sn) && crep <= 1024)
                        for (int i = 1; i <= crep && column + i <= kLastCol; ++i) colWidths_[column + i] = sizes.value(sn) / PointsPerChar;
                    column = int(std::min<qint64>(qint64(column) + crep, kLastCol));
                    x.skipCurrentElement();
                } else x.skipCurrentElement();
                continue;
            }
            const int rep = std::max(1, x.attributes().value(QLatin1String("table:number-rows-repeated")).toInt());
            {
                const QString sn = x.attributes().value(QLatin1String("table:style-name")).toString();
                if (sizes.contains(sn) && rep <= 1024)
                    for (int i = 1; i <= rep && row + i <= kLastRow; ++i) rowHeights_[row + i] = sizes.value(sn);
            }
            std::vector<std::pair<int, int>> styled;
            std::vector<std::pair<int, QVariant>> cells;
            int col = 0;
            while (x.readNextStartElement()) {
                const auto q = x.qualifiedName();
                if (q != QLatin1String("table:table-cell") && q != QLatin1String("table:covered-table-cell")) {
                    x.skipCurrentElement();
                    continue;
                }
                int crep = 1;
                const auto ca = x.attributes();
                const int style = cellStyles.value(ca.value(QLatin1String("table:style-name")).toString(), -1);
                const int spanC = ca.value(QLatin1String("table:number-columns-spanned")).toInt();
                const int spanR = ca.value(QLatin1String("table:number-rows-spanned")).toInt();
                if ((spanC > 1 || spanR > 1) && merges_.size() < 65536)
                    merges_.push_back({row + 1, col + 1, row + std::max(spanR, 1), col + std::max(spanC, 1)});
                const QVariant v = odsCell(x, crep);
                if (style >= 0 && (v.isValid() || crep == 1) && col + 1 <= kLastCol) styled.emplace_back(col + 1, style);
                // A repeated filled cell counts each time; past the sheet's edge it is no cell.
                if (v.isValid())
                    for (int i = 0; i < crep && col + i < kLastCol; ++i) cells.emplace_back(col + i + 1, v);
                col = int(std::min<qint64>(qint64(col) + crep, kLastCol + 1));
            }
            if (rep == 1)
                for (const auto& [c, st] : styled) setStyle(row + 1, c, st);
            if (cells.empty()) {
                row = int(std::min<qint64>(qint64(row) + rep, kLastRow));
                continue;
            }
            // Refused before anything is copied when the repeats would pass the limit.
            const qint64 rows = std::min<qint64>(rep, kLastRow - row);
            if (cells_ + rows * qint64(cells.size()) > MaxCells)
                fail(QStringLiteral("\"%1\" çok fazla dolu hücre içeriyor (en çok %2).").arg(fileName).arg(MaxCells));
            for (qint64 i = 0; i < rows; ++i) {
                ++row;
                for (const auto& [c, v] : cells) put(row, c, v);
            }
        }
        break;
    }
    if (x.hasError()) fail(QStringLiteral("\"%1\" okunamadı: %2").arg(fileName, x.errorString()));
    if (table < sheet) fail(QStringLiteral("\"%1\" içinde %2. sayfa yok.").arg(fileName).arg(sheet + 1));
}

QStringList Sheet::sheetNames(const QString& fileName) {
    if (!QFileInfo::exists(fileName)) fail(QStringLiteral("\"%1\" dosyası bulunamadı.").arg(fileName));
    Zip z(fileName);
    const bool ods = fileName.endsWith(QLatin1String(".ods"), Qt::CaseInsensitive);
    QXmlStreamReader x(z.read(ods ? QStringLiteral("content.xml") : QStringLiteral("xl/workbook.xml")));
    QStringList names;
    while (!x.atEnd()) {
        x.readNext();
        if (!x.isStartElement()) continue;
        if (ods && x.qualifiedName() == QLatin1String("table:table")) {
            names << x.attributes().value(QLatin1String("table:name")).toString();
            x.skipCurrentElement();
        } else if (!ods && x.name() == QLatin1String("sheet"))
            names << x.attributes().value(QLatin1String("name")).toString();
    }
    if (x.hasError()) fail(QStringLiteral("\"%1\" okunamadı: %2").arg(fileName, x.errorString()));
    return names;
}

QVariant Sheet::value(int row, int col) const {
    const auto r = rows_.find(row);
    if (r == rows_.end()) return {};
    const auto& cells = r->second;
    const auto c = std::lower_bound(cells.begin(), cells.end(), col, [](const auto& a, int k) { return a.first < k; });
    return c != cells.end() && c->first == col ? c->second : QVariant();
}

QString Sheet::text(int row, int col) const {
    const QVariant v = value(row, col);
    switch (v.typeId()) {
    case QMetaType::Double: return QString::number(v.toDouble(), 'g', 15);
    case QMetaType::QDate: return v.toDate().toString(Qt::ISODate);
    case QMetaType::QDateTime: return v.toDateTime().toString(Qt::ISODate);
    case QMetaType::QTime: return v.toTime().toString(QStringLiteral("HH:mm:ss"));
    default: return v.toString();
    }
}

} // namespace office
