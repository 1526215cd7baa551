// A sheet as a web page and as separated text, read back by Python's html.parser and csv.
#include "spreadsheet/XLSFile.h"
#include "spreadsheet/XLSWorkbook.h"
#include "spreadsheet/XLSWriterHTML.h"
#include "tests/spreadsheet/XlsTestUtil.h"

#include <QBuffer>
#include <QFile>
#include <QJsonArray>
#include <QJsonObject>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace xls;

namespace {

QStringList rowOf(const QJsonValue& v) {
    QStringList out;
    for (const auto& f : v.toArray()) out << f.toString();
    return out;
}

TEST(XlsSheetExport, WebPageGivesTheCellsBack) {
    QTemporaryDir dir;
    TXLSFile f;
    TSheet* s = f.workbook().sheets()[0];
    s->cell(0, 0)->setValue(XLSValue::fromString(QString::fromUtf8("  Çağrı <b>Şirket</b> ")));
    s->cell(0, 0)->setFontBold(true);
    s->cell(0, 1)->setValue(XLSValue::fromDouble(12.5));
    s->cell(0, 2)->setValue(XLSValue::fromString("   "));
    s->cell(1, 1)->setValue(XLSValue::fromString("birleşik"));
    s->ranges().addFromA1Ref("B2:C3")->mergeCells();
    s->cell(3, 0)->setHyperlink("http://example.com/a\"onmouseover=\"alert(1)");
    s->cell(3, 1)->setValue(XLSValue::fromString("kalın değil"));
    s->columns().column(2)->setHidden(true);
    const QString file = dir.filePath("sheet.html");
    s->saveAsHTML(file);
    const QJsonObject page = xlstest::readBack("html", file).object();
    const QJsonArray rows = page["rows"].toArray();
    ASSERT_EQ(rows.size(), 4);
    auto cell = [&](int r, int i) { return rows[r].toArray()[i].toObject(); };
    EXPECT_EQ(cell(0, 0)["text"].toString(), QString::fromUtf8("Çağrı _b_Şirket_/b_"));
    EXPECT_EQ(cell(0, 1)["text"].toString(), QString::number(12.5).replace('.', QLocale().decimalPoint()));
    EXPECT_EQ(cell(0, 2)["text"].toString(), QString(QChar(0xA0))); // "&nbsp;"
    // B2:C3 is one cell spanning two columns and rows; C2, B3 and C3 give none.
    ASSERT_EQ(rows[1].toArray().size(), 2);
    EXPECT_EQ(cell(1, 1)["text"].toString(), QString::fromUtf8("birleşik"));
    EXPECT_EQ(cell(1, 1)["colspan"].toString(), "2");
    EXPECT_EQ(cell(1, 1)["rowspan"].toString(), "2");
    EXPECT_EQ(cell(1, 1)["width"].toString(), QString::number(64 + 1 + 0 + 1));
    EXPECT_EQ(cell(1, 1)["height"].toString(), QString::number(2 * (17 + 1)));
    EXPECT_EQ(rows[2].toArray().size(), 1);
    // The link keeps its quote as %22 and adds no attribute to the anchor.
    const QJsonObject link = cell(3, 0);
    EXPECT_EQ(link["href"].toString(), "http://example.com/a%22onmouseover=%22alert(1)");
    EXPECT_EQ(link["anchor_attrs"].toInt(), 1);
    EXPECT_EQ(link["text"].toString(), "http://example.com/a\"onmouseover=\"alert(1)");
    // One class per distinct look: bold, the link's and the plain cells'.
    const QJsonObject styles = page["styles"].toObject();
    EXPECT_TRUE(styles[cell(0, 0)["class"].toString()].toString().contains("font-weight: bold;"));
    EXPECT_EQ(cell(0, 1)["class"].toString(), cell(3, 1)["class"].toString());
    EXPECT_NE(cell(0, 0)["class"].toString(), cell(0, 1)["class"].toString());
    EXPECT_EQ(page["table_width"].toString(), QString::number(64 + 1 + 64 + 1 + 0 + 1));
    // An empty sheet makes no file.
    f.workbook().sheets().add("Bos")->saveAsHTML(dir.filePath("empty.html"));
    EXPECT_FALSE(QFile::exists(dir.filePath("empty.html")));
}

TEST(XlsSheetExport, SeparatedTextGivesTheCellsBack) {
    QTemporaryDir dir;
    TXLSFile f;
    TSheet* s = f.workbook().sheets()[0];
    const QStringList texts{"a\"b", "x,y", "satır\nsonu", "=1+2", "-5", "@ev", "+90 212", QString::fromUtf8("Ağaç\tgölge")};
    for (int i = 0; i < texts.size(); ++i) s->cell(i, 0)->setValue(XLSValue::fromString(texts[i]));
    s->cell(0, 1)->setValue(XLSValue::fromDouble(-5));
    s->cell(2, 2)->setValue(XLSValue::fromString("son"));
    const QString csv = dir.filePath("sheet.csv"), tab = dir.filePath("sheet.txt");
    s->saveAsTXT(csv, TTXTFileType::txtCSV);
    s->saveAsTXT(tab, TTXTFileType::txtTab);
    // A text another program would take for a formula comes as the formula that shows it.
    const QStringList shown{"a\"b", "x,y", "satır\nsonu", "=\"=1+2\"", "=\"-5\"", "=\"@ev\"", "=\"+90 212\"",
                            QString::fromUtf8("Ağaç\tgölge")};
    const QJsonArray rows = xlstest::readBack("csv", csv).array();
    ASSERT_EQ(rows.size(), texts.size());
    for (int i = 0; i < texts.size(); ++i) {
        QStringList want{shown[i], i == 0 ? "-5" : "", i == 2 ? "son" : ""};
        EXPECT_EQ(rowOf(rows[i]), want) << i;
    }
    const QJsonArray lines = xlstest::readBack("tab", tab).array();
    ASSERT_EQ(lines.size(), texts.size());
    EXPECT_EQ(rowOf(lines[2]), QStringList({"satır sonu", "", "son"}));
    EXPECT_EQ(rowOf(lines[7]), QStringList({QString::fromUtf8("Ağaç gölge"), "", ""}));
    EXPECT_EQ(rowOf(lines[0]), QStringList({"a\"b", "-5", ""}));
    EXPECT_EQ(separatedTextCell("=A1\"x\""), "=\"=A1\"\"x\"\"\"");
    EXPECT_EQ(separatedTextCell("metin"), "metin");
}

TEST(XlsSheetExport, RectanglesAndTheirEdges) {
    TXLSFile f;
    TSheet* s = f.workbook().sheets()[0];
    s->cell(1, 1)->setValue(XLSValue::fromDouble(1));
    s->cell(2, 2)->setValue(XLSValue::fromString("x"));
    auto text = [&](TTXTFileType t, const TRangeRect* r) {
        QBuffer b;
        b.open(QIODevice::WriteOnly);
        if (r) s->saveRectToStreamAsTXT(b, t, *r);
        else s->saveToStreamAsTXT(b, t);
        return b.data();
    };
    EXPECT_EQ(text(TTXTFileType::txtCSV, nullptr), QByteArray("\"1\",\"\"\r\n\"\",\"x\"\r\n"));
    EXPECT_EQ(text(TTXTFileType::txtTab, nullptr), QByteArray("1\t\r\n\tx\r\n"));
    const TRangeRect upsideDown{3, 1, 0, 1, 0}, leftOfFirst{1, 2, 2, 1, 0};
    EXPECT_EQ(text(TTXTFileType::txtCSV, &upsideDown), QByteArray());
    EXPECT_EQ(text(TTXTFileType::txtCSV, &leftOfFirst), QByteArray("\r\n\r\n"));
}

} // namespace
