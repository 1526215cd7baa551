/*
 * Gives the spreadsheet tests ways to look into a workbook and ways to make one. A saved file goes
 * through an external Python reader, whose JSON answer becomes a list of records that can be
 * narrowed by record number or by substream. A workbook in memory is flattened by describe() into
 * text lines, with fonts and number formats written out instead of their table indexes, so two
 * workbooks can match even when their tables are numbered differently. For input, fillExportLike()
 * goes through the object model, while rec(), workbookStream() and writeCompound() build raw bytes
 * from the inside out: a record, the stream, the compound file around it.
 */
#include "tests/spreadsheet/XlsTestUtil.h"

#include <QProcess>
#include <gtest/gtest.h>

namespace xlstest {

// Failures are recorded with EXPECT, so the function runs on and returns whatever was parsed.
// Output that is not JSON gives a null document, which a caller sees as an empty array while the
// test is already marked as failed.
QJsonDocument readBack(const QString& mode, const QString& path, const QString& password) {
    QProcess p;
    QStringList args{LUMORA_XLS_READER, mode, path};
    // A null password leaves the argument out; an empty one that is not null is still passed, as
    // an empty argument. The default in the header is null.
    if (!password.isNull()) args << password;
    p.start(LUMORA_PYTHON3, args);
    // Waits up to two minutes, and is false as well when the process could not start. Both pipes
    // are read only afterwards, when the output is complete.
    EXPECT_TRUE(p.waitForFinished(120000));
    const QByteArray out = p.readAllStandardOutput();
    const QByteArray err = p.readAllStandardError();
    EXPECT_EQ(p.exitCode(), 0) << err.toStdString() << out.toStdString();
    QJsonParseError pe;
    QJsonDocument doc = QJsonDocument::fromJson(out, &pe);
    EXPECT_EQ(pe.error, QJsonParseError::NoError) << out.left(400).toStdString() << err.toStdString();
    return doc;
}

std::vector<Record> records(const QString& path, const QString& password) {
    std::vector<Record> out;
    // array() returns its own QJsonArray, which the loop keeps alive after the temporary document
    // is gone.
    for (const auto& v : readBack("records", path, password).array()) {
        QJsonArray a = v.toArray();
        // Element 0 is the record number and element 2 the body in hex; element 1 is not used.
        // fromHex() skips characters that are not hex digits, so a damaged body comes out shorter
        // instead of raising an error.
        out.push_back({a[0].toInt(), QByteArray::fromHex(a[2].toString().toLatin1())});
    }
    return out;
}

std::vector<Record> recordsOf(const std::vector<Record>& all, int num) {
    std::vector<Record> out;
    for (const auto& r : all)
        if (r.num == num) out.push_back(r);
    return out;
}

// Each 0x0809 record starts the next substream and belongs to it. For the numbers 0x0809, 0x000A,
// 0x0809, 0x000A and index 1, `at` goes from -1 to 0 and then 1, and the last two records are
// returned. An index beyond the last substream gives an empty list.
std::vector<Record> substream(const std::vector<Record>& all, int index) {
    std::vector<Record> out;
    int at = -1;
    for (const auto& r : all) {
        if (r.num == 0x0809) ++at;
        if (at == index) out.push_back(r);
        if (at > index) break;
    }
    return out;
}

} // namespace xlstest

#include "spreadsheet/CFile.h"
#include "spreadsheet/XLSFile.h"
#include "spreadsheet/XLSRichText.h"
#include "spreadsheet/XLSWorkbook.h"

#include <QRegularExpression>

#include <QCryptographicHash>
#include <QFile>

namespace xlstest {

using namespace xls;

namespace {
// Fifteen significant digits hide noise in the last bits: 0.1 + 0.2 prints as 0.3, so such a
// difference does not separate two descriptions.
QString num(double v) { return QString::number(v, 'g', 15); }

// Rows come before columns: rows 7 to 8 and columns 0 to 2 read "7:8,0:2". The rectangles keep
// their stored order, so the same area split in another way gives another text.
QString rects(const TRangeRects& r) {
    QStringList out;
    for (int i = 0; i < r.rectsCount(); ++i) {
        const TRangeRect x = r.rect(i);
        out << QString("%1:%2,%3:%4").arg(x.RowFrom).arg(x.RowTo).arg(x.ColumnFrom).arg(x.ColumnTo);
    }
    return out.join(' ');
}

// The colour is written as six hex digits of RGB and not as its index, so equal colours in
// different palette slots read the same.
QString fontText(const TFontData& f, const TXLPalette& palette) {
    return QString("%1/%2/%3%4%5%6%7/%8")
        .arg(f.name())
        .arg(f.Height)
        .arg(f.Bold)
        .arg(f.Italic)
        .arg(f.Underline)
        .arg(f.StrikeOut)
        .arg(int(f.SSStyle))
        .arg(palette.xlsColorIndexToColorRGB(f.ColorIndex), 6, 16, QChar('0'));
}

// The look of an item, resolved through the workbook's tables.
QString look(const TCustomXLSItem& i, TWorkbook& wb) {
    const TXFData x = i.xf();
    const TFontData f = i.font();
    QStringList b;
    // The sides go left, right, top, bottom. A side without a border reports colour 0, so a
    // leftover colour that cannot be seen makes no difference. Border colours stay palette indexes
    // here, unlike the font and fill colours.
    for (int e = 0; e < 4; ++e)
        b << QString("%1/%2").arg(int(x.*(std::array{&TXFData::LeftBorderStyle, &TXFData::RightBorderStyle,
                                                     &TXFData::TopBorderStyle, &TXFData::BottomBorderStyle}[size_t(e)])))
                 .arg(i.borderStyle(e) == bsNone ? 0 : i.borderColorIndex(e));
    // Without a fill pattern both fill colours read 0, for the same reason as the borders. The
    // format string is put in last because a percent sign followed by a digit inside it would be
    // taken for a place marker by a later arg().
    return QString("font=%1 fill=%2/%3/%4 align=%5/%6 wrap=%7 rot=%8 ind=%9 lock=%10 borders=%11 fmt=%12")
        .arg(fontText(f, wb.palette()))
        .arg(int(x.FillPattern))
        .arg(x.FillPattern == xlPatternNone ? 0 : i.fillPatternBGColorRGB(), 6, 16, QChar('0'))
        .arg(x.FillPattern == xlPatternNone ? 0 : i.fillPatternFGColorRGB(), 6, 16, QChar('0'))
        .arg(int(x.HAlign))
        .arg(int(x.VAlign))
        .arg(x.Wrap)
        .arg(x.Rotation)
        .arg(x.Indent)
        .arg(x.Locked)
        .arg(b.join(','))
        .arg(wb.formatStrings().format(x.FormatIndex).FormatString);
}


// The fonts a rich-format description gives the characters of a text, as runs
// of characters whose font differs from the base font.
QString richText(const QByteArray& description, int length, int baseFont, TWorkbook& wb) {
    if (description.isEmpty()) return {};
    TVirtualFontTable& fonts = wb.fontTable();
    const QString base = fontText(fonts.font(baseFont), wb.palette());
    // One slot per character, each starting with the base font, so text that no segment covers
    // needs no further care. A negative length counts as 0.
    std::vector<QString> perChar(size_t(std::max(length, 0)), base);
    for (const rich::Segment& seg : rich::parseDescription(description)) {
        const QString f = fontText(fonts.font(rich::descriptionToFont(seg.settings, baseFont, fonts, wb.palette())),
                                   wb.palette());
        // Segments count from 1 and include their last character, and are clipped to the text:
        // with length 5, a segment 4 to 9 fills slots 3 and 4. Where segments overlap, the later
        // one wins.
        for (int i = std::max(seg.first, 1); i <= std::min(seg.last, length); ++i) perChar[size_t(i - 1)] = f;
    }
    QStringList runs;
    // Joins neighbours with the same font text, so a description cut into more segments than
    // needed gives the same runs. j ends at least one past i, so the loop moves on each time.
    for (int i = 0; i < length;) {
        int j = i;
        while (j < length && perChar[size_t(j)] == perChar[size_t(i)]) ++j;
        // i counts from 0 and j is one past the run, so i + 1 and j are its first and last
        // character counted from 1: slots 3 and 4 print as "4-5".
        if (perChar[size_t(i)] != base) runs << QString("%1-%2:%3").arg(i + 1).arg(j).arg(perChar[size_t(i)]);
        i = j;
    }
    return runs.join(' ');
}

// The first kind that matches wins. The prefix keeps apart values that print alike: the text 1,
// the bool true and the number 1 give "text:1", "bool:1" and "number:1".
QString valueText(const XLSValue& v) {
    if (v.isString()) return "text:" + v.toText();
    if (v.isDate()) return "date:" + num(v.toDouble());
    if (v.isBool()) return QString("bool:%1").arg(v.toBool());
    if (v.isNumeric()) return "number:" + num(v.toDouble());
    return "empty";
}
} // namespace

// Letters such as Ş, İ, Ğ and ı lie outside Latin-1, so a path that stores one Latin-1 byte per
// character would lose them; ç, ö and ü lie inside it.
const QString kTurkish = QString::fromUtf8("Şirket adı: İĞDIR çağrı öğüş ÇĞİÖŞÜ ıi");

// A workbook shaped like the data grid's formatted export.
void fillExportLike(TXLSFile& f) {
    TWorkbook& wb = f.workbook();
    // Adds "0.0" up to nine decimals. The format index given to the amounts below depends on these
    // being added in this order, so a format put in before or between them would shift it.
    for (int i = 1; i <= 9; ++i) wb.formatStrings().addFormat("0." + QString(i, '0'));
    // Relies on the file already having its first sheet; none is added here.
    TSheet* s = wb.sheets()[0];
    const QStringList titles{QString::fromUtf8("Ünvan"), "Tutar", "Adet"};
    for (int c = 0; c < 3; ++c) {
        TCell* cell = s->cell(0, c);
        cell->setValue(XLSValue::fromString(titles[c]));
        cell->setFontBold(true);
        cell->setFontName("Arial");
    }
    // The row number at the end makes the five texts distinct. The amounts run from 1234.5 to
    // 6172.5 and the counts from 10 to 50, with a text colour, a solid fill and a number format
    // each on a column of their own.
    for (int r = 1; r <= 5; ++r) {
        TCell* a = s->cell(r, 0);
        a->setValue(XLSValue::fromString(kTurkish + QString::number(r)));
        a->setFontColorRGB(rgbColor(255, 0, 0));
        TCell* b = s->cell(r, 1);
        b->setValue(XLSValue::fromDouble(1234.5 * r));
        b->setFillPattern(xlPatternSolid);
        b->setFillPatternBGColorRGB(rgbColor(255, 255, 0));
        b->setFormatStringIndex(2 + 1 + 34); // "0.00": two decimals, as the grid export picks it
        TCell* c = s->cell(r, 2);
        c->setValue(XLSValue::fromInt64(r * 10));
        c->setFormatStringIndex(1);
    }
    // Rows 8 and 9 of the reference are rows 7 and 8 in cell(), which counts from 0. The text
    // therefore goes into the top left cell of the merged area, the one a merge shows.
    TRange* m = s->ranges().addFromA1Ref("A8:C9");
    m->mergeCells();
    s->cell(7, 0)->setValue(XLSValue::fromString("merged"));
    // Comes after the last value, since the fitted widths depend on what the cells hold.
    s->columns().autoFit();
}

// Each sheet gives one block: its own settings first, then sorted lines for columns, rows, cells
// and comments, then pictures and validations. Two workbooks are equal for the tests when the
// lists are equal, so a property without a place here can differ unnoticed.
QStringList describe(TWorkbook& wb) {
    QStringList out;
    out << QString("protected=%1").arg(wb.protectPasswordHash());
    for (int si = 0; si < wb.sheets().count(); ++si) {
        TSheet& s = *wb.sheets()[si];
        const TSheetWindowOptions& w = s.WindowOptions;
        out << QString("sheet %1 visible=%2 selected=%3 protect=%4/%5 view=%6%7%8%9 freeze=%10,%11 zoom=%12 %13")
                   .arg(s.name())
                   .arg(s.visible())
                   .arg(s.selected())
                   .arg(s.protectPasswordHash())
                   .arg(s.protectMode())
                   .arg(w.DisplayGrids)
                   .arg(w.DisplayRowColHeaders)
                   .arg(w.DisplayZero)
                   .arg(w.DisplayRightToLeft)
                   .arg(w.FreezePoint.Row)
                   .arg(w.FreezePoint.Column)
                   .arg(w.ZoomPercent)
                   .arg(w.PageBreakPreview);
        const TPageSetup& p = s.pageSetup();
        // The fit-to-pages numbers are written as 1x1 when Zoom is set, whatever the fields hold,
        // so workbooks that differ only there read the same.
        out << QString("page area=%1 titles=%2-%3,%4-%5 paper=%6 zoom=%7 scale=%8 start=%9 fit=%10x%11 order=%12 "
                       "orient=%13 margins=%14/%15/%16/%17/%18/%19 flags=%20%21%22%23%24%25 groups=%26%27")
                   .arg(rects(p.printArea()))
                   .arg(p.PrintRowsOnEachPageFrom)
                   .arg(p.PrintRowsOnEachPageTo)
                   .arg(p.PrintColumnsOnEachPageFrom)
                   .arg(p.PrintColumnsOnEachPageTo)
                   .arg(p.PaperSize)
                   .arg(p.Zoom)
                   .arg(p.Scale)
                   .arg(p.StartPageNum)
                   .arg(p.Zoom ? 1 : p.FitPagesWidth)
                   .arg(p.Zoom ? 1 : p.FitPagesHeight)
                   .arg(p.PrintPagesOrder)
                   .arg(p.Orientation)
                   .arg(num(p.HeaderMargin), num(p.FooterMargin), num(p.TopMargin), num(p.BottomMargin),
                        num(p.LeftMargin), num(p.RightMargin))
                   .arg(p.BlackAndWhite)
                   .arg(p.Draft)
                   .arg(p.PrintGrid)
                   .arg(p.PrintRowColLabels)
                   .arg(p.CenterHorizontally)
                   .arg(p.CenterVertically)
                   .arg(p.RowGroupAtTop)
                   .arg(p.ColumnGroupAtLeft);
        out << "header " + p.HeaderTextLeft + "|" + p.HeaderText + "|" + p.HeaderTextRight + " footer " +
                   p.FooterTextLeft + "|" + p.FooterText + "|" + p.FooterTextRight;
        for (int i = 0; i < s.ranges().rangesCount(); ++i) {
            TRange* r = s.ranges().item(i);
            // A range with neither a merge nor a name gets no line, so a working range present in
            // one workbook alone makes no difference.
            if (r->merged() || !r->name().isEmpty())
                out << QString("range %1 merged=%2 %3").arg(r->name()).arg(r->merged()).arg(rects(*r));
        }
        QStringList items;
        // The index is padded with spaces to the given width so that sorting as text is also
        // sorting by number: "  2" comes before " 10". Three places hold the 256 columns of the
        // format and five its 65536 rows.
        auto rowCols = [&](TCustomRowCols& list, const char* kind, int width) {
            for (int i = 0; i < list.count(); ++i) {
                TCustomRowCol* c = list.item(i);
                items << QString("%1 %2 px=%3 hidden=%4 outline=%5 %6")
                             .arg(kind)
                             .arg(c->index(), width)
                             .arg(c->sizePx())
                             .arg(c->hidden())
                             .arg(c->outlineLevel())
                             .arg(look(*c, wb));
            }
        };
        rowCols(s.columns(), "column", 3);
        rowCols(s.rows(), "row", 5);
        for (int i = 0; i < s.cells().count(); ++i) {
            TCell* c = s.cells().item(i);
            QString f = c->formula();
            // A formula reads the same with or without its leading equals sign. In the next step
            // 'Sheet1'!A1 becomes Sheet1!A1, while 'My Sheet'!A1 keeps the quotes it needs for the
            // space.
            if (f.startsWith('=')) f = f.mid(1);
            f.replace(QRegularExpression("'([^' ]+)'!"), "\\1!"); // a sheet name quoted or not
            // The link type is resolved only when there is a link, and is 0 otherwise. Rich text
            // is measured against the cell's own font, so only characters that depart from it are
            // listed.
            items << QString("cell %1,%2 %3 formula=%4 link=%5/%6 rich=%7 merged=%8 %9")
                         .arg(c->row(), 5)
                         .arg(c->col(), 3)
                         .arg(valueText(c->value()), f, c->hyperlink())
                         .arg(c->hyperlink().isEmpty() ? 0 : int(resolveHyperlinkType(c->hyperlink(), c->hyperlinkType())))
                         .arg(richText(c->richFormat(), int(c->value().textLength()), c->fontTableIndex(), wb))
                         .arg(c->merged())
                         .arg(look(*c, wb));
        }
        for (int i = 0; i < s.cellComments().count(); ++i) {
            TCellComment* c = s.cellComments().item(i);
            // Comments take font 0 as their base. Row and column are not padded here, so row 10
            // sorts before row 2; the comparison still holds because both sides sort alike.
            items << QString("comment %1,%2 %3/%4 rich=%5 size=%6x%7")
                         .arg(c->row())
                         .arg(c->column())
                         .arg(c->text(), c->author(), richText(c->richFormat(), int(c->text().size()), 0, wb))
                         .arg(c->widthPx())
                         .arg(c->heightPx());
        }
        // Makes the result independent of the order in which cells, rows and columns were created.
        // Sorting before the append keeps the lines of one sheet together.
        items.sort();
        out += items;
        // Pictures, and the validations after them, keep the order of their collections, so a
        // changed order counts as a difference.
        for (int i = 0; i < s.images().count(); ++i) {
            TXLSImage* im = s.images().item(i);
            QFile file(ansiToWide(im->fileName()));
            // Data in memory goes first and the named file is read only without it, so a picture
            // added from a file and the same bytes loaded from a workbook give the same hash. A
            // file that cannot be opened is described by the hash of no bytes.
            QByteArray data = im->hasImageData() ? im->imageData() : (file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray());
            out << QString("picture %1,%2 md5=%3")
                       .arg(im->leftColumn())
                       .arg(im->topRow())
                       .arg(QString::fromLatin1(QCryptographicHash::hash(data, QCryptographicHash::Md5).toHex()));
        }
        for (int i = 0; i < s.cellValidations().count(); ++i) {
            const TCellValidation& v = *s.cellValidations().item(i);
            out << QString("validation %1/%2/%3 %4%5%6%7 %8|%9|%10|%11 %12 %13 %14")
                       .arg(v.ValidationType)
                       // the operator of a list or formula validation is not kept
                       .arg(v.ValidationType == cvtInList || v.ValidationType == cvtInExplicitList ||
                                    v.ValidationType == cvtCustomFormula
                                ? 0
                                : int(v.ValidationOperation))
                       .arg(v.ErrorStyle)
                       .arg(v.ShowInputMessage)
                       .arg(v.ShowErrorMessage)
                       .arg(v.AllowBlank)
                       .arg(v.InCellDropdown)
                       .arg(v.InputTitle, v.InputMessage, v.ErrorTitle, v.ErrorMessage, QString::fromLatin1(v.Expression1),
                            QString::fromLatin1(v.Expression2), rects(v.Rects));
        }
    }
    return out;
}

// The length field has 16 bits, so the body must stay below 65536 bytes; nothing is split into
// continuation records. An empty body gives just the four header bytes.
QByteArray rec(int num, const QByteArray& body) {
    QByteArray b;
    putWord(b, quint16(num));
    putWord(b, quint16(body.size()));
    return b + body;
}

// Adds the opening and closing record of the globals and of each sheet itself, so callers pass
// only what lies between them.
QByteArray workbookStream(const std::vector<QByteArray>& globals, const std::vector<std::vector<QByteArray>>& sheets) {
    // The body is four words and two double words, 16 bytes. The type is 0x0005 for the globals
    // and 0x0010 for a sheet.
    auto bof = [](quint16 type) {
        QByteArray b;
        for (quint16 v : {quint16(0x0600), type, quint16(0x1846), quint16(0x07CD)}) putWord(b, v);
        putDWord(b, 0x40C1);
        putDWord(b, 0x0106);
        return rec(0x0809, b);
    };
    QByteArray s = bof(0x0005);
    for (const QByteArray& r : globals) s += r;
    // For "Sheet1" the body is 4 + 2 + 1 + 1 + 6 = 14 bytes: two zero fields, the length of the
    // name, a zero byte, and the name with one byte per character. The first field does not tell
    // where the sheet starts, so a reader has to take the sheets in stream order.
    for (size_t i = 0; i < sheets.size(); ++i) {
        QByteArray b;
        putDWord(b, 0);
        putWord(b, 0);
        const QString name = QString("Sheet%1").arg(i + 1);
        b.append(char(name.size())).append('\0').append(name.toLatin1());
        s += rec(0x0085, b);
    }
    s += rec(0x000A, {});
    // Same order as the names above. As the globals are substream 0, sheets[i] is read back as
    // substream i + 1.
    for (const auto& sheet : sheets) {
        s += bof(0x0010);
        for (const QByteArray& r : sheet) s += r;
        s += rec(0x000A, {});
    }
    return s;
}

// The stream is written whole in one call, and the file is closed before returning so that the
// caller can open the path at once.
void writeCompound(const QString& path, const QByteArray& stream) {
    TCFile cf(cfCreateNew, path);
    cf.root()->addNewStream("Workbook")->write(stream.constData(), stream.size());
    cf.close();
}

} // namespace xlstest
