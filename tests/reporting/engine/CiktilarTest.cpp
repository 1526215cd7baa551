// The outputs of a page report beside PDF: HTML with every text escaped (read
// by Python's html.parser), RTF read back page by page, text, CSV and XML, and
// the preview's save buttons.
#include "platform/report/BandReport.h"
#include "platform/report/ReportExport.h"
#include "platform/report/ReportOutput.h"
#include "reporting/engine/DizaynAnaU.h"
#include "reporting/engine/RaporXls.h"
#include "reporting/engine/ZrpDosya.h"
#include "tests/platform/report/PdfText.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace rapor;

namespace {
// The sample text holds what each format treats specially: angle brackets and an ampersand for
// HTML and XML, double quotes for CSV, and Turkish letters for the encodings. Several tests
// compare it whole, so changing it changes what they prove.
const QString kTricky = QStringLiteral("<b>Ali & Veli</b> \"tırnak\" 'x'");

// Fills the store with two pages of two cells each, so that the writers have both a cell break and
// a page break to express. The row data and the report are locals; after the return the pages
// alone carry the text.
void twoPages(report::PageStore& pages) {
    report::PageReport r;
    report::RowsData rows;
    rows.Fields = {QStringLiteral("A"), QStringLiteral("B")};
    rows.Rows = {{kTricky, "1,5"}, {QStringLiteral("Şık {süslü} \\ ters"), "2"}};
    r.Data = &rows;
    report::Band& d = r.addBand(report::BandKind::Detail, 10);
    // One detail band is printed per row, and the forced break puts the second row on page two.
    // Without it both rows would share a page and the page counts expected below would fail.
    d.ForceNewPage = true;
    for (int i = 0; i < 2; ++i) {
        report::ReportItem it;
        it.Kind = report::ItemKind::DataText;
        it.DataField = rows.Fields[i];
        it.Rect = QRectF(i * 100, 0, 90, 6);
        d.add(it);
    }
    // The report holds just a pointer to the rows, so the pages have to be prepared while that
    // local is still alive.
    r.Prepare(pages);
}

// With "-c" the argument after the code becomes sys.argv[1], which is how each snippet below finds
// the file it has to read.
QString python(const QString& code, const QString& file) {
    return pdftest::run(QStringLiteral(LUMORA_PYTHON3), {QStringLiteral("-c"), code, file});
}
} // namespace

TEST(Ciktilar, HtmlEscapesEveryText) {
    QTemporaryDir dir;
    report::PageStore pages;
    twoPages(pages);
    ASSERT_EQ(pages.count(), 2);
    const QString html = dir.filePath("r.html");
    report::SaveHtml(pages, html, QStringLiteral("Başlık <1>"));
    // HTMLParser resolves character references before it hands over text, so a correctly escaped
    // cell arrives as one piece equal to the source string. Start tags go into a set and blank
    // text is dropped, which keeps layout whitespace out of the comparison.
    const QString out = python(QStringLiteral(
        "import html.parser,json,sys\n"
        "class P(html.parser.HTMLParser):\n"
        "  def __init__(s):\n    super().__init__(); s.tags=set(); s.data=[]\n"
        "  def handle_starttag(s,t,a): s.tags.add(t)\n"
        "  def handle_data(s,d):\n    d=d.strip()\n    d and s.data.append(d)\n"
        "p=P(); p.feed(open(sys.argv[1],encoding='utf-8').read())\n"
        "print(json.dumps({'tags':sorted(p.tags),'data':p.data}))\n"), html);
    // If the script fails, its output is no JSON object, both lists stay empty and the
    // expectations below fail instead of passing by accident.
    const QJsonObject o = QJsonDocument::fromJson(out.toUtf8()).object();
    QStringList tags, data;
    for (const auto& v : o.value("tags").toArray()) tags << v.toString();
    for (const auto& v : o.value("data").toArray()) data << v.toString();
    // The tags come back sorted and without duplicates. A cell written unescaped would add "b" to
    // this list.
    EXPECT_EQ(tags, (QStringList{"body", "div", "head", "html", "meta", "p", "style", "title"})) << "no tag of the data";
    EXPECT_TRUE(data.contains(kTricky)) << data.join("|").toStdString();
    EXPECT_TRUE(data.contains(QStringLiteral("Başlık <1>")));
}

TEST(Ciktilar, RtfTextCsvAndXmlReadBack) {
    QTemporaryDir dir;
    report::PageStore pages;
    twoPages(pages);
    const QString rtf = dir.filePath("r.rtf"), txt = dir.filePath("r.txt"), csv = dir.filePath("r.csv"),
                  xml = dir.filePath("r.xml");
    report::SaveRtf(pages, rtf);
    report::SaveTextLines(pages, txt);
    report::SaveCsvLines(pages, csv);
    report::SaveXml(pages, xml, QStringLiteral("Rapor"));
    // RTF: the control words of our writer undone by a reader of its own
    const QString pagesJson = python(QStringLiteral(
        "import re,json,sys\n"
        "t=open(sys.argv[1],encoding='latin-1').read()\n"
        "assert t.startswith('{\\\\rtf1')\n"
        "body=t[t.index('\\\\fs18')+5:t.rindex('}')]\n"
        "body=re.sub(r'\\\\u(-?\\d+)\\?',lambda m:chr(int(m.group(1))%65536),body)\n"
        "body=body.replace('\\\\tab ','\\t').replace('\\\\par','').replace('\\\\line ','\\n')\n"
        "body=re.sub(r'\\\\([\\\\{}])',r'\\1',body)\n"
        "print(json.dumps([p.strip() for p in body.split('\\\\page')]))\n"), rtf);
    const QJsonArray rp = QJsonDocument::fromJson(pagesJson.toUtf8()).array();
    // This has to stop the test, since the lines below index both pages.
    ASSERT_EQ(rp.size(), 2) << pagesJson.toStdString();
    EXPECT_EQ(rp[0].toString(), kTricky + QStringLiteral("\t1,5"));
    EXPECT_EQ(rp[1].toString(), QStringLiteral("Şık {süslü} \\ ters\t2"));
    // Opening with newline='' leaves the line endings to the csv module. Its default separator is
    // the comma, so "1,5" returns as one cell only if the writer quoted it, and the double quotes
    // in the first cell only if they were doubled.
    const QString rows = python(QStringLiteral("import csv,json,sys; print(json.dumps(list(csv.reader(open(sys.argv[1], "
                                               "encoding='utf-8', newline='')))))"),
                                csv);
    const QJsonArray cr = QJsonDocument::fromJson(rows.toUtf8()).array();
    ASSERT_EQ(cr.size(), 2);
    EXPECT_EQ(cr[0].toArray()[0].toString(), kTricky);
    EXPECT_EQ(cr[0].toArray()[1].toString(), QStringLiteral("1,5"));
    QFile t(txt);
    ASSERT_TRUE(t.open(QIODevice::ReadOnly));
    // The file is opened without text mode, so the exact bytes count: a tab between cells, CRLF
    // after a row, and a form feed on a line of its own between the pages.
    EXPECT_EQ(QString::fromUtf8(t.readAll()), kTricky + QStringLiteral("\t1,5\r\n\f\r\nŞık {süslü} \\ ters\t2\r\n"));
    // The root has one child per page, so the title must not be a child element. The index path
    // then goes to the second page, its first line and that line's first cell.
    const QString x = python(QStringLiteral("import xml.etree.ElementTree as E,sys; r=E.parse(sys.argv[1]).getroot(); "
                                            "print(len(r), r[1][0][0].text)"),
                             xml);
    EXPECT_EQ(x.trimmed(), QStringLiteral("2 Şık {süslü} \\ ters"));
}

// The spreadsheet read by xlrd: a row a line, a cell a text, pages in order.
TEST(Ciktilar, XlsReadBackByAnIndependentReader) {
    QTemporaryDir dir;
    report::PageStore pages;
    twoPages(pages);
    const QString file = dir.filePath("r.xls");
    XlsKaydet(pages, file);
    const QString out = python(QStringLiteral("import xlrd,json,sys; s=xlrd.open_workbook(sys.argv[1]).sheet_by_index(0); "
                                              "print(json.dumps([s.row_values(i) for i in range(s.nrows)]))"),
                               file);
    const QJsonArray rows = QJsonDocument::fromJson(out.toUtf8()).array();
    ASSERT_EQ(rows.size(), 2) << out.toStdString();
    EXPECT_EQ(rows[0].toArray().toVariantList(), (QVariantList{kTricky, "1,5"}));
    // xlrd returns numeric cells as floats, so the expected "2" also shows that text which looks
    // like a number stays a text cell.
    EXPECT_EQ(rows[1].toArray().toVariantList(), (QVariantList{QStringLiteral("Şık {süslü} \\ ters"), "2"}));
}

TEST(Ciktilar, ThePreviewOffersEverySaveForm) {
    QTemporaryDir dir;
    Nesneler d;
    // Registration comes first because the objects below are made by class name.
    RaporSiniflariniKaydet();
    auto qr = SinifKaydi::Genel().Yap(QStringLiteral("TQuickRep"));
    qr->Name = QStringLiteral("Report1");
    auto b = SinifKaydi::Genel().Yap(QStringLiteral("TQRBand"));
    b->Name = QStringLiteral("B");
    b->Set(QStringLiteral("BandType"), QStringLiteral("rbTitle"));
    auto l = SinifKaydi::Genel().Yap(QStringLiteral("TQRLabel"));
    l->Name = QStringLiteral("L");
    l->Set(QStringLiteral("Caption"), kTricky);
    l->Set(QStringLiteral("Width"), QStringLiteral("120"));
    l->Set(QStringLiteral("Height"), QStringLiteral("6"));
    // The design is built from the inside out. Each move hands ownership to the parent and leaves
    // the local pointer empty, so properties have to be set before it.
    b->Add(std::move(l));
    qr->Add(std::move(b));
    d.push_back(std::move(qr));
    const QString file = dir.filePath("o.zrp");
    ZrpKaydet(d, file);
    TZtRapor r;
    QStringList offered;
    // The hook takes the place of the preview window and notes the button texts in the order they
    // are offered. It captures a local by reference.
    report::PreviewHook = [&](const report::PageStore&, const QString&, const QList<report::PreviewAction>& a) {
        for (const report::PreviewAction& x : a) offered << x.Text;
    };
    r.Preview(file);
    // The hook is global state and would otherwise keep a reference to this test's list after the
    // test has ended.
    report::PreviewHook = nullptr;
    EXPECT_EQ(offered, (QStringList{"PDF", "Hazır Rapor", "HTML", "Metin", "CSV", "XML", "RTF", "XLS"}));
    const QString html = dir.filePath("o.html");
    r.ExportReport(file, html, QStringLiteral("HTML"));
    QFile h(html);
    ASSERT_TRUE(h.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(h.readAll());
    // toHtmlEscaped turns double quotes into &quot; but leaves single quotes alone, so the
    // exporter has to escape in the same way for this to match.
    EXPECT_TRUE(text.contains(kTricky.toHtmlEscaped()));
    EXPECT_FALSE(text.contains(QStringLiteral("<b>Ali")));
}
