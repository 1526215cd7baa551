/*
 * Turns a rectangle of a sheet into an HTML table or into comma- or tab-separated lines and writes
 * it to a device. The HTML side goes over the cells twice: the first pass gathers the distinct
 * style texts, since the style block stands before the table, and the second writes the cells with
 * the style numbers noted in the first. The TSheet methods choose the rectangle and hand it to a
 * writer built for the one call; the file variants open the file and go on through the stream
 * variants. A failed open or write ends the run with an exception.
 */
#include "spreadsheet/XLSWriterHTML.h"

#include "spreadsheet/XLSWorkbook.h"

#include <QFile>
#include <QIODevice>
#include <vector>

namespace xls {

namespace {
const QByteArray kCrLf("\r\n");

QByteArray num(qint64 v) { return QByteArray::number(v); }

// The lowest byte is red and the third one blue, so 0x0080FF becomes #FF8000; the padding keeps
// two digits for bytes below 16.
QByteArray colorText(TColor c) {
    return "#" + QByteArray::number(c & 0xFF, 16).rightJustified(2, '0').toUpper() +
           QByteArray::number((c >> 8) & 0xFF, 16).rightJustified(2, '0').toUpper() +
           QByteArray::number((c >> 16) & 0xFF, 16).rightJustified(2, '0').toUpper();
}

// CSS has fewer line kinds than the sheet, so several fold together: dash-dot becomes dashed,
// dash-dot-dot dotted. Thickness is left to the width line in styleText. bsNone must be sorted out
// before the call, as it would come out solid here.
QByteArray borderWord(TXLBorderStyle s) {
    switch (s) {
    case bsDashed: case bsMediumDashed: case bsDashDot: case bsMediumDashDot: case bsSlantedDashDot: return "dashed";
    case bsDotted: case bsDashDotDot: case bsMediumDashDotDot: return "dotted";
    case bsDouble: return "double";
    default: return "solid";
    }
}

void put(QIODevice& out, const QByteArray& b) {
    if (out.write(b) != b.size()) throw XLSPlainError(QString("Cannot write the file. %1").arg(out.errorString()));
}

// Runs a writer on a file created (or overwritten) for it.
template <class Write>
void toFile(const QString& fileName, Write write) {
    QFile f(fileName);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        throw XLSPlainError(QString("Cannot create file \"%1\". %2").arg(fileName, f.errorString()));
    write(f);
}

int columnWidth(TSheet& s, int col) { return s.columns().column(col)->visibleWidthPx(); }
int rowHeight(TSheet& s, int row) { return s.rows().row(row)->visibleHeightPx(); }
} // namespace

// The text -5 becomes ="-5". Quotes inside are doubled because the text now stands in a formula's
// string: =a"b becomes ="=a""b".
QString separatedTextCell(const QString& text) {
    if (text.isEmpty() || !QStringLiteral("=+-@").contains(text[0])) return text;
    QString quoted = text;
    quoted.replace('"', "\"\"");
    return "=\"" + quoted + '"';
}

// ---------------------------------------------------------------- HTML
QByteArray TXLSWriterHTML::styleText(int row, int col) {
    // The result is also the key by which saveToStream finds equal styles, so it may depend only
    // on the cell's look: anything peculiar to one cell, such as its position, would give each
    // cell a class of its own.
    TCell* c = sheet_.cell(row, col);
    QByteArray s = "font-family: " + wideToAnsi(c->fontName()) + ";" + kCrLf;
    s += "font-size: " + num(c->fontHeight()) + "pt;" + kCrLf;
    s += "color: " + colorText(c->fontColorRGB()) + ";" + kCrLf;
    if (c->fontBold()) s += "font-weight: bold;" + kCrLf;
    if (c->fontItalic()) s += "font-style: italic;" + kCrLf;
    if (c->fontUnderline()) s += "text-decoration: underline;" + kCrLf;
    if (c->fontStrikeOut()) s += "text-decoration: line-through;" + kCrLf;
    switch (c->hAlign()) {
    case xlHAlignLeft: s += "text-align: left;"; break;
    case xlHAlignCenter: s += "text-align: center;"; break;
    case xlHAlignRight: s += "text-align: right;"; break;
    case xlHAlignJustify: s += "text-align: justify;"; break;
    default: break;
    }
    s += kCrLf;
    switch (c->vAlign()) {
    case xlVAlignTop: s += "vertical-align:top;"; break;
    case xlVAlignCenter: s += "vertical-align:center;"; break;
    case xlVAlignBottom: s += "vertical-align:bottom;"; break;
    case xlVAlignJustify: s += "vertical-align:justify;"; break;
    }
    s += kCrLf;
    // Cells with either of these two background indexes get no background line, so the page shows
    // through.
    if (c->fillPatternBGColorIndex() != 57 && c->fillPatternBGColorIndex() != 58)
        s += "background-color: " + colorText(c->fillPatternBGColorRGB()) + ";" + kCrLf;
    static const struct {
        TCellBorderIndex edge;
        const char* name;
    } edges[] = {{xlBorderTop, "top"}, {xlBorderLeft, "left"}, {xlBorderBottom, "bottom"}, {xlBorderRight, "right"}};
    const TXLPalette& palette = *sheet_.common()->Palette;
    for (const auto& e : edges) {
        const TXLBorderStyle st = c->borderStyle(e.edge);
        if (st == bsNone) continue;
        const QByteArray n(e.name);
        s += "border-" + n + "-style: " + borderWord(st) + ";" + kCrLf;
        s += "border-" + n + "-color: " + colorText(palette.xlsColorIndexToColorRGB(c->borderColorIndex(e.edge))) + ";" +
             kCrLf;
        s += "border-" + n + "-width: " + num(borderWidthForWeb(st)) + ";" + kCrLf;
    }
    return s;
}

void TXLSWriterHTML::save(const QString& fileName, const TRangeRect& rect) {
    toFile(fileName, [&](QIODevice& f) { saveToStream(f, rect); });
}

void TXLSWriterHTML::saveToStream(QIODevice& out, const TRangeRect& rect) {
    put(out, "<html>" + kCrLf);
    // Equal style texts share one class: indexByKey gives a negative number for a text not yet
    // seen, and add then returns its new index. cssMap gets one entry per cell, row by row, so ten
    // equal cells give ten entries with the same number but one rule in the style block.
    HashedStringList css(8191);
    std::vector<int> cssMap;
    for (int r = rect.RowFrom; r <= rect.RowTo; ++r)
        for (int c = rect.ColumnFrom; c <= rect.ColumnTo; ++c) {
            const QByteArray st = styleText(r, c);
            int i = css.indexByKey(st);
            if (i < 0) i = css.add(st);
            cssMap.push_back(i);
        }
    QByteArray b = "<style>" + kCrLf;
    for (int i = 0; i < css.count(); ++i) b += ".xl" + num(i) + kCrLf + " {" + css.at(i) + "}" + kCrLf;
    b += "</style>" + kCrLf;
    put(out, b);
    qint64 tableWidth = 0;
    // One pixel is added per column, here and in the cell widths: columns of 64 and 80 pixels give
    // 65 + 81 = 146.
    for (int c = rect.ColumnFrom; c <= rect.ColumnTo; ++c) tableWidth += columnWidth(sheet_, c) + 1;
    put(out, "<table cellpadding=0 cellspacing=0 border=0 width=" + num(tableWidth) +
                 " style=\"border-collapse:collapse;\">" + kCrLf);
    size_t styleAt = 0;
    for (int r = rect.RowFrom; r <= rect.RowTo; ++r) {
        put(out, "<tr>" + kCrLf);
        for (int c = rect.ColumnFrom; c <= rect.ColumnTo; ++c) {
            // The index moves on for every cell, before the skip of merged ones below, because the
            // first pass made an entry for those as well. Taking it after the skip would shift the
            // styles of all later cells.
            const int style = cssMap[styleAt++];
            TCell* cell = sheet_.cell(r, c);
            TRangeRect m;
            const bool merged = cell->merged() && sheet_.findMergedRectContainingCell(*cell, m);
            // A merged area is written once, from its top left cell; colspan and rowspan cover the
            // others, which would otherwise push the row to the right.
            if (merged && (m.RowFrom != r || m.ColumnFrom != c)) continue;
            QByteArray text = trimControl(wideToAnsi(cell->valueAsString()));
            // Angle brackets in a value would be read as tags, so each becomes an underscore: a<b
            // shows as a_b.
            text.replace('>', '_').replace('<', '_');
            if (text.isEmpty()) text = "&nbsp;";
            const QString link = cell->hyperlink();
            QByteArray line = "<td class=\"xl" + num(style) + "\"";
            qint64 width = 0, height = 0;
            if (merged) {
                line += " colspan=" + num(m.ColumnTo - m.ColumnFrom + 1) + " rowspan=" + num(m.RowTo - m.RowFrom + 1) +
                        " ";
                for (int k = m.ColumnFrom; k <= m.ColumnTo; ++k) width += columnWidth(sheet_, k) + 1;
                for (int k = m.RowFrom; k <= m.RowTo; ++k) height += rowHeight(sheet_, k) + 1;
            } else {
                width = columnWidth(sheet_, c) + 1;
                height = rowHeight(sheet_, r) + 1;
            }
            line += " width=" + num(width) + " height=" + num(height) + ">";
            // A double quote would end the attribute and let the link add attributes of its own.
            if (!link.isEmpty()) line += "<a href=\"" + wideToAnsi(link).replace("\"", "%22") + "\">";
            line += text;
            if (!link.isEmpty()) line += "</a>";
            line += "</td>" + kCrLf;
            put(out, line);
        }
        put(out, "</tr>" + kCrLf);
    }
    put(out, "</table>" + kCrLf + "</html>");
}

// ---------------------------------------------------------------- separated text
void TXLSWriterTXT::save(const QString& fileName, TTXTFileType type, const TRangeRect& rect) {
    toFile(fileName, [&](QIODevice& f) { saveToStream(f, type, rect); });
}

// CSV fields are quoted with their quotes doubled; tab text turns a tab or line
// break inside a value into a blank, so every row stays one line.
void TXLSWriterTXT::saveToStream(QIODevice& out, TTXTFileType type, const TRangeRect& rect) {
    for (int r = rect.RowFrom; r <= rect.RowTo; ++r) {
        QByteArray line;
        for (int c = rect.ColumnFrom; c <= rect.ColumnTo; ++c) {
            if (c > rect.ColumnFrom) line += type == TTXTFileType::txtCSV ? ',' : '\t';
            TCell* cell = sheet_.cell(r, c);
            QString text = cell->valueAsString();
            // Only string values are guarded, so a number -5 stays -5 while the text -5 becomes
            // ="-5". In CSV its quotes are then doubled once more and the field reads "=""-5""".
            if (cell->value().isString()) text = separatedTextCell(text);
            if (type == TTXTFileType::txtCSV) {
                text.replace('"', "\"\"");
                line += '"' + wideToAnsi(text) + '"';
            } else {
                for (QChar& ch : text)
                    if (ch == '\t' || ch == '\r' || ch == '\n') ch = ' ';
                line += wideToAnsi(text);
            }
        }
        put(out, line + kCrLf);
    }
}

// ---------------------------------------------------------------- sheet
void TSheet::saveAsHTML(const QString& fileName) {
    TRangeRect r;
    // When getUsedRect gives no rectangle, no file is created and an existing one is not
    // truncated.
    if (getUsedRect(r)) saveRectAsHTML(fileName, r);
}
void TSheet::saveToStreamAsHTML(QIODevice& stream) {
    TRangeRect r;
    // Without a used rectangle the stream gets nothing, not even the html tags.
    if (getUsedRect(r)) saveRectToStreamAsHTML(stream, r);
}
void TSheet::saveRectAsHTML(const QString& fileName, const TRangeRect& rect) { TXLSWriterHTML(*this).save(fileName, rect); }
void TSheet::saveRectToStreamAsHTML(QIODevice& stream, const TRangeRect& rect) {
    TXLSWriterHTML(*this).saveToStream(stream, rect);
}
void TSheet::saveAsTXT(const QString& fileName, TTXTFileType type) {
    TRangeRect r;
    if (getUsedRect(r)) saveRectAsTXT(fileName, type, r);
}
void TSheet::saveToStreamAsTXT(QIODevice& stream, TTXTFileType type) {
    TRangeRect r;
    if (getUsedRect(r)) saveRectToStreamAsTXT(stream, type, r);
}
void TSheet::saveRectAsTXT(const QString& fileName, TTXTFileType type, const TRangeRect& rect) {
    TXLSWriterTXT(*this).save(fileName, type, rect);
}
void TSheet::saveRectToStreamAsTXT(QIODevice& stream, TTXTFileType type, const TRangeRect& rect) {
    TXLSWriterTXT(*this).saveToStream(stream, type, rect);
}

} // namespace xls
