// The grid's exports read back by independent readers (Python's csv, html.parser,
// xml.etree and xlrd), the formatted workbook export and the walk's guard.
#include "tests/ui/grid/GridFixture.h"
#include "spreadsheet/XLSBase.h"
#include "ui/grid/GridExportFile.h"
#include "ui/grid/K_ZtRxDBGridGenelU.h"
#include "spreadsheet/XLSFile.h"
#include "ui/forms/ZTProgress.h"
#include "core/util/TUtils.h"

#include <QApplication>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLocale>
#include <QProcess>
#include <QStatusBar>
#include <QTemporaryDir>

namespace {

// Runs the Python reader script on an exported file and parses the JSON it prints. The checks here
// don't stop the calling test. Output that is not JSON gives a null document, whose array() is
// empty, so the size checks in the tests then fail too.
QJsonDocument readBack(const QString& mode, const QString& path) {
    QProcess p;
    p.start(QStringLiteral(LUMORA_PYTHON3), {QStringLiteral(LUMORA_EXPORT_READER), mode, path});
    EXPECT_TRUE(p.waitForFinished(60000));
    const QByteArray out = p.readAllStandardOutput();
    EXPECT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
    return QJsonDocument::fromJson(out);
}

// One text column with the awkward values, beside the other kinds.
const QStringList kTexts = {QStringLiteral("0123"), QString::fromUtf8("5 ₺"), QStringLiteral("=1+2"),
                            QStringLiteral("@SUM(A1)"), QStringLiteral("<b>x</b>"), QStringLiteral("a \"q\" b"),
                            QStringLiteral("x]]>y"), QStringLiteral("-5")};

// Eight records, one for each text in kTexts, with an export target and static hooks that record
// what the grid wants to open or run instead of doing it.
struct ExportForm {
    ExportForm() {
        ds.addField("ADI", db::FieldType::String, 40).setDisplayLabel(QStringLiteral("Adı Soyadı"));
        ds.addField("SAYI", db::FieldType::Integer);
        // The format has a part for negative amounts too. The workbook tests check which cell
        // format it turns into.
        ds.addField("TUTAR", db::FieldType::Float).displayFormat = QStringLiteral(",0.00;-,0.00");
        ds.addField("ISLEM", db::FieldType::Timestamp).setDisplayLabel(QStringLiteral("İşlem Tarihi"));
        ds.addField("NOTLAR", db::FieldType::Memo);
        ds.addField("ALAN$", db::FieldType::String, 10);
        ds.open();
        // The three kinds of line break, CR LF, LF and CR, in the memos of the first three
        // records. The others have a null memo.
        const QStringList memos = {QStringLiteral("a\r\nb"), QStringLiteral("c\nd"), QStringLiteral("e\rf")};
        // The first record carries the zero amount and the only date. After it odd records have
        // -4.5 and even ones 10.25. Record 1, for example, is "5 ₺", 1, -4.5, no date, "c\nd" and
        // "v".
        for (int i = 0; i < kTexts.size(); ++i)
            ds.appendRecord({kTexts[i], i, i == 0 ? 0.0 : (i % 2 ? -4.5 : 10.25),
                             i == 0 ? QVariant(QDateTime(QDate(2026, 3, 4), QTime(10, 20))) : QVariant(),
                             i < 3 ? QVariant(memos[i]) : QVariant(), QStringLiteral("v")});
        ds.first();
        form.grid->SetDataSource(&src);
        // OpenFile and RunProgram belong to the class, not to one grid. The lambdas hold this, so
        // the destructor has to clear them before another test exports.
        TZTRXDBGrid::OpenFile = [this](const QString& f) { opened << f; };
        TZTRXDBGrid::RunProgram = [this](const QString& p, const QStringList& a) {
            ran << (QStringList{p} + a);
            return true;
        };
    }
    ~ExportForm() {
        TZTRXDBGrid::OpenFile = nullptr;
        TZTRXDBGrid::RunProgram = nullptr;
    }
    TZTRXDBGrid& grid() { return *form.grid; }
    // The folder "sub" is not made by the fixture, so an export to this path has to create it.
    QString base() const { return dir.path() + QStringLiteral("/sub/Temp"); }
    QTemporaryDir dir;
    db::MemDataSet ds;
    db::DataSource src{&ds};
    TF_GridDenemeF form;
    QStringList opened;
    QList<QStringList> ran;
};

// Takes one row of the reader's output as strings. A cell that is not a JSON string would come out
// empty.
QStringList row(const QJsonArray& rows, int i) {
    QStringList out;
    for (const auto& v : rows[i].toArray()) out << v.toString();
    return out;
}

} // namespace

TEST(GridExport, TextFileCellsAsTheSpreadsheetReadsThem) {
    ExportForm f;
    // Mode 1 writes the text file and hands it to OpenFile. The name is the base path followed by
    // a number and .txt.
    f.grid().ExcelAktar(f.base(), 0, 1, QString());
    ASSERT_EQ(f.grid().LastExportFile(), f.base() + QStringLiteral("1.txt"));
    EXPECT_EQ(f.opened, QStringList{f.grid().LastExportFile()});
    const QJsonArray rows = readBack(QStringLiteral("txt"), f.grid().LastExportFile()).array();
    ASSERT_EQ(rows.size(), kTexts.size() + 1);
    // Six fields give seven columns, because the timestamp is split into a date and a time. The
    // added column has a title of its own, after the field's label.
    EXPECT_EQ(row(rows, 0), (QStringList{QString::fromUtf8("Adı Soyadı"), "SAYI", "TUTAR", QString::fromUtf8("İşlem Tarihi"),
                                         QString::fromUtf8("İşlem Saati"), "NOTLAR", "ALAN$"}));
    // Texts that a spreadsheet would turn into a number or a formula are wrapped as ="...", so
    // 0123 keeps its zero and =1+2 is not worked out. The lira sign becomes TL and double quotes
    // are dropped. Markup is left alone, as it means nothing in this format.
    const QStringList adi = {"=\"0123\"", "5 TL", "=\"=1+2\"", "=\"@SUM(A1)\"", "<b>x</b>", "a q b", "x]]>y", "=\"-5\""};
    for (int i = 0; i < kTexts.size(); ++i) {
        const QStringList r = row(rows, i + 1);
        ASSERT_EQ(r.size(), 7) << i;
        EXPECT_EQ(r[0], adi[i]) << i;
        EXPECT_EQ(r[1], QString::number(i)) << "numbers keep no formula";
    }
    // The date and time are expected in the short format of the machine's locale, so they are
    // formatted here instead of being written out as text.
    const QLocale loc = QLocale::system();
    EXPECT_EQ(row(rows, 1)[3], loc.toString(QDate(2026, 3, 4), QLocale::ShortFormat));
    EXPECT_EQ(row(rows, 1)[4], loc.toString(QTime(10, 20), QLocale::ShortFormat));
    // Record 2 has no timestamp. Both of its columns stay empty but are still there, which keeps
    // the later columns in place.
    EXPECT_EQ(row(rows, 2)[3], QString());
    EXPECT_EQ(row(rows, 2)[4], QString());
    // A line break would start a new row in the file, so each kind becomes one space. CR LF counts
    // as one break, not two.
    EXPECT_EQ(row(rows, 1)[5], "a b");
    EXPECT_EQ(row(rows, 2)[5], "c d");
    EXPECT_EQ(row(rows, 3)[5], "e f");

    // Mode 3 runs the office suite with an argument list; Temp1 held open gives Temp2.
    QFile::remove(f.base() + QStringLiteral("1.txt"));
    // Temp1.txt has just been removed, so the lock file alone can make the export move on to
    // Temp2. It is enough that the file exists, so it is closed straight away.
    QFile lock(f.dir.path() + QStringLiteral("/sub/.~lock.Temp1.txt#"));
    ASSERT_TRUE(lock.open(QIODevice::WriteOnly));
    lock.close();
    f.grid().ExcelAktar(f.base(), 0, 3, QString());
    EXPECT_EQ(f.grid().LastExportFile(), f.base() + QStringLiteral("2.txt"));
    // The earlier mode 1 export went through OpenFile, so this is the first program run.
    ASSERT_EQ(f.ran.size(), 1);
    EXPECT_EQ(f.ran[0], (QStringList{"libreoffice", "--calc", "-o", f.base() + QStringLiteral("2.txt")}));
}

// Exports with a pass phrase and deciphers single cells with the same phrase to compare them with
// the plain export.
TEST(GridExport, PassPhraseHeaderAndEncipheredCells) {
    ExportForm f;
    f.grid().ExcelAktar(f.base(), 0, 1, QStringLiteral("gizli"));
    const QJsonArray rows = readBack(QStringLiteral("txt"), f.grid().LastExportFile()).array();
    const QStringList head = row(rows, 0);
    // The seven usual columns and two more title cells. The first of these deciphers to a fixed
    // word, and of the second just the length is checked.
    ASSERT_EQ(head.size(), 9);
    EXPECT_EQ(head[8].size(), 10);
    EXPECT_EQ(TUtils::MadSifreCoz(head[7].toLatin1(), "gizli"), "LUMORAXLS");
    EXPECT_EQ(TUtils::MadSifreCoz(row(rows, 2)[1].toLatin1(), "gizli"), "1");
    // The ="..." wrapper is inside the enciphered text, so a cell is prepared for the spreadsheet
    // first and enciphered after that.
    EXPECT_EQ(TUtils::MadSifreCoz(row(rows, 1)[0].toLatin1(), "gizli"), "=\"0123\"");
    EXPECT_NE(row(rows, 2)[1], "1");
}

TEST(GridExport, HtmlAndMailHtmlEscapeMarkup) {
    ExportForm f;
    f.grid().HTMLAktar(f.base());
    ASSERT_EQ(f.grid().LastExportFile(), f.base() + QStringLiteral(".html"));
    const QJsonArray rows = readBack(QStringLiteral("html"), f.grid().LastExportFile()).array();
    ASSERT_EQ(rows.size(), kTexts.size() + 1);
    // The space in the title comes back as a no-break space.
    EXPECT_EQ(row(rows, 0)[0], QString::fromUtf8("Adı\u00a0Soyadı"));
    // Unlike the text file, HTML needs no ="..." wrapper and keeps the lira sign. Quotes are still
    // dropped. The reader returns unescaped text, so <b>x</b> arriving whole shows that it was
    // escaped in the file.
    const QStringList adi = {"0123", QString::fromUtf8("5 ₺"), "=1+2", "@SUM(A1)", "<b>x</b>", "a q b", "x]]>y", "-5"};
    for (int i = 0; i < kTexts.size(); ++i) EXPECT_EQ(row(rows, i + 1)[0], adi[i]) << i;
    EXPECT_EQ(row(rows, 2)[3], QString::fromUtf8("\u00a0")) << "an empty cell is a blank";

    // The mail version is returned as a string and not read back, so its escapes are checked in
    // the raw markup.
    const QString mail = f.grid().MailHTMLAktar();
    EXPECT_TRUE(mail.contains(QStringLiteral("&lt;b&gt;x&lt;/b&gt;")));
    EXPECT_TRUE(mail.contains(QStringLiteral("a \"q\" b"))) << "mail keeps quotes";
    EXPECT_FALSE(mail.contains(QStringLiteral("<b>x")));
}

TEST(GridExport, XmlReadsBackWithItsOwnCharacters) {
    ExportForm f;
    f.grid().ExportToXML(f.base());
    const QJsonArray rows = readBack(QStringLiteral("xml"), f.grid().LastExportFile()).array();
    // The records have no title row here, so record i is rows[i], not i + 1 as in the other
    // formats.
    ASSERT_EQ(rows.size(), kTexts.size());
    for (int i = 0; i < kTexts.size(); ++i) {
        const QJsonObject r = rows[i].toObject();
        // The texts must come back unchanged. "x]]>y" is the hard one, since ]]> closes a CDATA
        // section and may not stand as such in XML text.
        EXPECT_EQ(r["ADI"].toString(), kTexts[i]) << i;
        // $ is not allowed in an XML name, so the field ALAN$ is found under ALAN_.
        EXPECT_EQ(r["ALAN_"].toString(), "v");
    }
    // An XML parser reads a CR LF in the file as a single LF, so the memo's break is expected in
    // that form.
    EXPECT_EQ(rows[0].toObject()["NOTLAR"].toString(), "a\nb");
}

TEST(GridExport, WorkbookModeKeepsNegativesAndDropsZero) {
    ExportForm f;
    f.grid().ExcelAktar(f.base(), 0, 2, QString());
    ASSERT_EQ(f.grid().LastExportFile(), f.base() + QStringLiteral("0.XLS"));
    const QJsonArray cells = readBack(QStringLiteral("xls"), f.grid().LastExportFile()).object()["cells"].toArray();
    // Finds a cell by row and column counted from 0. The empty object for a missing cell is what
    // the zero check below relies on.
    auto at = [&](int r, int c) {
        for (const auto& v : cells)
            if (v.toObject()["r"].toInt() == r && v.toObject()["c"].toInt() == c) return v.toObject();
        return QJsonObject();
    };
    EXPECT_TRUE(at(0, 0)["bold"].toBool());
    EXPECT_EQ(at(0, 0)["halign"].toInt(), 2);
    EXPECT_TRUE(at(1, 2).isEmpty()) << "zero leaves the cell empty";
    // Row 2 is record 1, whose amount is negative. It must arrive as a number with its sign.
    EXPECT_DOUBLE_EQ(at(2, 2)["value"].toDouble(), -4.5);
    EXPECT_EQ(at(2, 2)["format"].toString(), "0.00");
    // Cells in a workbook have a type, so the text keeps its leading zero without the ="..."
    // wrapper.
    EXPECT_EQ(at(1, 0)["value"].toString(), "0123");
}

// Runs three exports on one form: without a status bar, with one and a failure on the way, and
// with one to the end. The second must leave nothing behind that changes the third.
TEST(GridExport, StatusBarProgressAndGuardOnFailure) {
    ExportForm f;
    // Without a status bar: no progress bar at all.
    int bars = 0;
    f.ds.afterScroll = [&](db::DataSet&) { bars += f.form.findChildren<TZTProgress*>().size(); };
    f.grid().HTMLAktar(f.base());
    EXPECT_EQ(bars, 0);

    auto* sb = new QStatusBar(&f.form);
    auto* p0 = new QLabel(QStringLiteral("hazır"), sb);
    sb->addWidget(p0);
    sb->addWidget(new QLabel(QStringLiteral("8"), sb));
    f.grid().StatusBar = sb;
    int calls = 0;
    // This pointer dangles once the export has removed the bar. After the failure it may be
    // compared with null but not followed, which is why the maximum is copied during the walk.
    TZTProgress* seen = nullptr;
    double seenMax = -1;  // read while the bar stands: it is freed after the failure
    f.ds.afterScroll = [&](db::DataSet&) { ++calls; };
    f.ds.onCalcFields = nullptr;
    // A failure mid-walk: the field's text handler throws on the fifth record.
    int n = 0;
    // The handler runs while the records are being read, which is the time when the bar exists. It
    // throws on its fifth call, before setting a text, so the walk breaks off in the middle of the
    // eight records.
    f.ds.fieldByName("ADI").onGetText = [&](db::Field& fl, QString& t, bool) {
        seen = sb->findChild<TZTProgress*>();
        if (seen) seenMax = seen->Max();
        if (++n == 5) throw std::runtime_error("bozuk");
        t = fl.asString();
    };
    // The exception has to reach the caller, so all the state checked below must be put back while
    // it passes through the export.
    EXPECT_THROW(f.grid().ExportToXML(f.base()), std::runtime_error);
    ASSERT_NE(seen, nullptr);
    // Eight is the number of records in ExportForm and also what the second label shows.
    EXPECT_DOUBLE_EQ(seenMax, 8);
    EXPECT_EQ(sb->findChild<TZTProgress*>(), nullptr) << "the bar goes";
    EXPECT_FALSE(f.ds.controlsDisabled());
    ASSERT_TRUE(f.ds.afterScroll);
    EXPECT_EQ(calls, 0) << "the handler is restored, not run, after a failure";
    // Takes the failing handler away so that the next export can finish.
    f.ds.fieldByName("ADI").onGetText = nullptr;
    f.grid().ExportToXML(f.base());
    // The walk passes eight records, but the handler is held back meanwhile and called a single
    // time at the end.
    EXPECT_EQ(calls, 1) << "run once after a walk";
    EXPECT_EQ(p0->text(), QStringLiteral("hazır"));
}

// ---- formatted workbook export

namespace {
// Looks a cell up by row and column counted from 0. A cell that is not in the file gives an empty
// object, from which toInt() reads 0 and toString() an empty text.
QJsonObject cellAt(const QJsonArray& cells, int r, int c) {
    for (const auto& v : cells)
        if (v.toObject()["r"].toInt() == r && v.toObject()["c"].toInt() == c) return v.toObject();
    return {};
}
QJsonArray rgb(int r, int g, int b) { return QJsonArray{r, g, b}; }
} // namespace

TEST(GridFormattedExport, NumberFormatsOfDisplayFormats) {
    struct Case {
        const char* fmt;
        int index;
    } cases[] = {{",0.00;-,0.00", 37}, {",0.;-,0.", 1}, {"0.00", -1}, {",0.000;-,0.000", 38},
                 {",0.0000000000000;-", 44}, {";.0", -1}, {"", -1}};
    // The index is 35 plus the number of decimals: two give 37, three give 38. It stops at 44, so
    // the format with more than nine decimals gets the same index as one with nine. No decimals
    // give 1. A format without the leading comma, like "0.00", has no index and gives -1.
    for (const Case& c : cases) EXPECT_EQ(GridXLSFormatIndex(QString::fromLatin1(c.fmt)), c.index) << c.fmt;
    xls::TXLSFile file;
    GridXLSFormatlariEkle(file.workbook());
    // The numbering starts at 36. With nine formats added, the next new one must get 45, which
    // proves that none is missing or counted twice.
    EXPECT_EQ(file.workbook().formatStrings().addFormat(QStringLiteral("0.0")), kGridXLSFirstDecimalFormat + 9)
        << "the nine take 36 to 44";
}

// Exports a master grid with a detail grid and a subtotal grid, then the master alone with a cell
// handler. The row numbers checked below follow from the number of lines under each order.
TEST(GridFormattedExport, ValuesLookAndDetailBlocks) {
    GridHome home;
    // Master: three orders; detail: lines of the current order (the second has none).
    db::MemDataSet m, d, s;
    m.addField("NO", db::FieldType::Integer);
    m.addField("ADI", db::FieldType::String, 20);
    m.addField("TUTAR", db::FieldType::Float).displayFormat = QStringLiteral(",0.00;-,0.00");
    m.addField("ADET", db::FieldType::Float).displayFormat = QStringLiteral(",0.;-,0.");
    m.open();
    m.appendRecord({1, "Bir", 1.5, 3.0});
    m.appendRecord({2, "İki", -2.25, 4.0});
    m.appendRecord({3, "Üç", 3.0, 5.0});
    d.addField("SATIR", db::FieldType::String, 20);
    d.open();
    QMap<int, QStringList> lines{{1, {"1a", "1b"}}, {3, {"3a"}}};
    // Links detail to master: when the master moves, the lines are replaced by those of the new
    // order. Order 2 has no entry, so value() returns an empty list and the detail grid is left
    // without records.
    m.afterScroll = [&](db::DataSet&) {
        d.emptyDataSet();
        for (const QString& l : lines.value(m.fieldByName("NO").asInteger())) d.appendRecord({l});
        d.first();
    };
    s.addField("TOPLAM", db::FieldType::Float);
    s.open();
    s.appendRecord({2.25});
    db::DataSource ms(&m), dsrc(&d), ss(&s);
    TF_GridDenemeF form;
    TZTRXDBGrid& g = *form.grid;
    g.SetDataSource(&ms);
    // Both grids have the form as parent but live on the stack. They are declared after it, so
    // they are destroyed first and take themselves off its list of children. Declared before it,
    // they would be deleted by the form.
    TZTRXDBGrid dg(&form), sg(&form);
    dg.SetDataSource(&dsrc);
    sg.SetDataSource(&ss);
    // The detail grid is written under each record that has lines, the subtotal grid once after
    // the last record.
    g.ZT_DetailGrid = {{&dg, dgtDetail}, {&sg, dgtSubTotal}};
    TZtColumnStyle& adi = g.ColumnStyle(1);
    // A TColor keeps red in its lowest byte. 0x00FFFF is therefore red 255, green 255 and blue 0,
    // as the read-back below expects.
    adi.TitleColor = static_cast<ztcolor::TColor>(0x00FFFF);  // yellow
    adi.TitleFont.setBold(true);
    adi.TitleFont.setFamily(QStringLiteral("Arial"));
    adi.TitleFontColor = ztcolor::clRed;
    // Without a handler on the grid the export uses its own alternating row colour. The second
    // export sets one and must lose that colour.
    g.OnGetCellParams = nullptr;
    QStringList opened;
    TZTRXDBGrid::OpenFile = [&](const QString& f) { opened << f; };
    m.first();

    const QString name = GridExcelFormatliAktar(g, true);
    EXPECT_EQ(name, TZtGenelCmp::ProgramDizini() + QStringLiteral("TEMP/Temp1.XLS"));
    EXPECT_EQ(opened, QStringList{name});
    const QJsonArray cells = readBack(QStringLiteral("xls"), name).object()["cells"].toArray();
    // Titles: fill only where the title colour is not clBtnFace.
    EXPECT_EQ(cellAt(cells, 0, 1)["fill"].toInt(), 1);
    EXPECT_EQ(cellAt(cells, 0, 1)["fill_colour"].toArray(), rgb(255, 255, 0));
    EXPECT_EQ(cellAt(cells, 0, 1)["colour"].toArray(), rgb(255, 0, 0));
    EXPECT_TRUE(cellAt(cells, 0, 1)["bold"].toBool());
    EXPECT_EQ(cellAt(cells, 0, 1)["font"].toString(), "Arial");
    // Column 0 was given no title style, so its title stays without fill.
    EXPECT_EQ(cellAt(cells, 0, 0)["fill"].toInt(), 0);
    // Record 1 at row 1, its two lines under a title at rows 2..4 (one column right),
    // then the empty row the detail grid leaves.
    EXPECT_EQ(cellAt(cells, 1, 0)["value"].toDouble(), 1);
    EXPECT_EQ(cellAt(cells, 1, 0)["format"].toString(), "0");
    // The cell formats carry no thousands separator, though both display formats ask for one:
    // ",0.00;-,0.00" gives 0.00 and ",0.;-,0." gives 0.
    EXPECT_EQ(cellAt(cells, 1, 2)["format"].toString(), "0.00");
    EXPECT_EQ(cellAt(cells, 1, 3)["format"].toString(), "0");
    EXPECT_EQ(cellAt(cells, 1, 3)["type"].toInt(), 2) << "a number, not text";
    EXPECT_EQ(cellAt(cells, 1, 1)["fill"].toInt(), 1) << "odd records carry the alternating colour";
    // $FFE9D2 in the nearest colour of the file's palette.
    EXPECT_EQ(cellAt(cells, 1, 1)["fill_colour"].toArray(), rgb(204, 255, 255));
    // The detail block has its own title row and starts in column 1, so that it stands out from
    // the master's rows.
    EXPECT_EQ(cellAt(cells, 2, 1)["value"].toString(), "SATIR");
    EXPECT_EQ(cellAt(cells, 3, 1)["value"].toString(), "1a");
    EXPECT_EQ(cellAt(cells, 4, 1)["value"].toString(), "1b");
    // Record 2 (no lines: nothing added), then record 3 with its line.
    EXPECT_EQ(cellAt(cells, 6, 0)["value"].toDouble(), 2);
    EXPECT_DOUBLE_EQ(cellAt(cells, 6, 2)["value"].toDouble(), -2.25);
    EXPECT_EQ(cellAt(cells, 6, 1)["fill"].toInt(), 0) << "even records have no fill";
    // Record 3 follows record 2 directly, in row 7. An empty detail grid adds neither a title nor
    // an empty row.
    EXPECT_EQ(cellAt(cells, 7, 0)["value"].toDouble(), 3);
    EXPECT_EQ(cellAt(cells, 9, 1)["value"].toString(), "3a");
    // After the records an empty row, then the subtotal grid at column 0.
    EXPECT_EQ(cellAt(cells, 12, 0)["value"].toString(), "TOPLAM");
    // Row 9 holds the last detail line, row 10 is the empty row after that block and row 11 the
    // one after the records. That puts the subtotal's title in row 12 and its value in row 13.
    EXPECT_DOUBLE_EQ(cellAt(cells, 13, 0)["value"].toDouble(), 2.25);
    EXPECT_EQ(m.recNo(), 3) << "left on the last record";
    EXPECT_FALSE(m.controlsDisabled());

    // The form's own colouring and bold.
    g.OnGetCellParams = [](TZTRXDBGrid&, db::Field* f, TZtCellParams& p, bool) {
        // The field can be null, so it is tested before its name is read. The handler changes one
        // cell and leaves the others as they were passed in.
        if (f && f->name() == QLatin1String("ADI") && f->asString() == QString::fromUtf8("İki")) {
            p.Background = ztcolor::clRed;
            p.Font.setBold(true);
        }
    };
    const QString second = GridExcelFormatliAktar(g, false);
    // The hook holds a reference to a local list, so it is cleared as soon as the last export is
    // done.
    TZTRXDBGrid::OpenFile = nullptr;
    EXPECT_EQ(second, TZtGenelCmp::ProgramDizini() + QStringLiteral("TEMP/Temp1.XLS"));
    const QJsonArray c2 = readBack(QStringLiteral("xls"), second).object()["cells"].toArray();
    // With no detail blocks record n stands in row n, so order 2 is in row 2.
    EXPECT_EQ(cellAt(c2, 2, 1)["fill_colour"].toArray(), rgb(255, 0, 0));
    EXPECT_TRUE(cellAt(c2, 2, 1)["bold"].toBool());
    EXPECT_EQ(cellAt(c2, 1, 1)["fill"].toInt(), 0) << "no alternation under the form's own handler";
    EXPECT_TRUE(cellAt(c2, 4, 1).isEmpty()) << "no detail grids without the detailed item";
}

TEST(GridFormattedExport, EmptyGridAndRowLimit) {
    GridHome home;
    db::MemDataSet m;
    m.addField("NO", db::FieldType::Integer);
    m.open();
    db::DataSource src(&m);
    TF_GridDenemeF form;
    form.grid->SetDataSource(&src);
    xls::TXLSFile file;
    int row = 0;
    // The row counter is passed by reference and moves on with what is written, which lets several
    // grids follow each other on one sheet. With no records it must stay where it was.
    GridXLSYaz(*file.workbook().sheets()[0], *form.grid, 0, row, true);
    EXPECT_EQ(row, 0) << "a grid without records adds not even its titles";
    // The records alone would fill the 65536 rows of an .xls sheet. The title row makes it 65537,
    // the number the error message must name.
    for (int i = 0; i < 65536; ++i) m.appendRecord({i});
    TZTRXDBGrid::OpenFile = [](const QString&) {};
    // ADD_FAILURE is reached if the export does not throw. Catching the error here also lets the
    // test go on to the state after it.
    try {
        GridExcelFormatliAktar(*form.grid, false);
        ADD_FAILURE() << "past the row limit";
    } catch (const xls::EXLSError& e) {
        EXPECT_TRUE(QString::fromUtf8(e.what()).contains(QStringLiteral("65537")));
    }
    TZTRXDBGrid::OpenFile = nullptr;
    // The export switches off the data set's controls and the form while it works. Both must be
    // back although it ended with an exception.
    EXPECT_FALSE(m.controlsDisabled());
    EXPECT_TRUE(form.isEnabled()) << "the please-wait state ends";
}
