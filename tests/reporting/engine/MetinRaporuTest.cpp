// Text-mode reports: character pages from a text-mode design, the printer's
// control sequences in the raw job, the text export's header, the monospaced
// preview, the outputs a dot-matrix report has not, and the inspections.
#include "core/general/ZtGenel.h"
#include "platform/db/MemDataSet.h"
#include "platform/print/Printers.h"
#include "platform/report/ReportOutput.h"
#include "platform/report/ReportPage.h"
#include "tests/reporting/engine/NesneYap.h"
#include "reporting/engine/DizaynAnaU.h"
#include "reporting/engine/MetinRaporu.h"
#include "reporting/engine/ZrpDosya.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace rapor;
namespace pp = platform::printers;

namespace {
using raportest::obj;

// Runs text-mode designs over three records and catches the raw printer job in memory. The amounts
// are 10.5, 21 and 31.5, so the total is 63, printed as "63,00". The hooks are global and capture
// this object, so the destructor has to clear them.
struct TextRun {
    QTemporaryDir dir;
    TZtGenelCmp genel;
    TZtRapor r;
    db::MemDataSet rows;
    QStringList messages;
    QByteArray raw;
    QString rawFile;
    TextRun() {
        r.ZtGenel = &genel;
        rows.addField(QStringLiteral("AD"), db::FieldType::String, 30);
        rows.addField(QStringLiteral("TUTAR"), db::FieldType::Float);
        rows.open();
        for (int i = 1; i <= 3; ++i) rows.appendRecord({QStringLiteral("Şule %1").arg(i), i * 10.5});
        // A name other than SATIR gets a null dataset, not a stale pointer.
        r.OnGetDataSet = [this](TZtRapor&, const QString& n, db::DataSet*& d) {
            d = n == QLatin1String("SATIR") ? &rows : nullptr;
        };
        pp::InstallStandIns({{QStringLiteral("Nokta"), dir.filePath("n"), true}});
        // The bytes are copied inside the call, so the checks do not depend on the job file
        // outliving the run.
        pp::RawJob = [this](const QString& f, const QString&, const QString&) {
            QFile in(f);
            in.open(QIODevice::ReadOnly);
            raw = in.readAll();
            rawFile = f;
            return 0;
        };
        TZtRapor::MesajGoster = [this](const QString& m, const QString&) { messages << m; };
    }
    // Left in place, these hooks would call into a destroyed object from the next test.
    ~TextRun() {
        pp::RawJob = nullptr;
        pp::RemoveStandIns();
        TZtRapor::MesajGoster = nullptr;
    }
    // Each call writes the same metin.zrp, so a second design replaces the first on disk. Finish
    // with one returned path before asking for another, as Inspections does.
    QString design(int width, int height, bool columnHeader = true) {
        Nesneler d;
        auto zr = obj("TZReport", QStringLiteral("ZReport1"),
                      {{"Hint", "DATASET=SATIR"}, {"Width", QString::number(width)}, {"Height", QString::number(height)}});
        auto head = obj("TZRBand", QStringLiteral("Baslik"), {{"BandType", "zbtPageHeader"}, {"Height", "2"}});
        head->Add(obj("TZRLabel", QStringLiteral("BaslikYazi"), {{"Caption", "İŞ ÇİZELGESİ"}, {"Width", "20"}}));
        zr->Add(std::move(head));
        // Left out on request, so that the inspections can tell a design with column headings from
        // one without.
        if (columnHeader) {
            auto col = obj("TZRBand", QStringLiteral("Sutun"), {{"BandType", "zbtColumnHeader"}, {"Height", "1"}});
            col->Add(obj("TZRLabel", QStringLiteral("SAd"), {{"Caption", "AD"}, {"Width", "10"}}));
            zr->Add(std::move(col));
        }
        auto det = obj("TZRBand", QStringLiteral("Detay"), {{"BandType", "zbtDetail"}, {"Height", "1"}});
        det->Add(obj("TZRLabel", QStringLiteral("Ad"), {{"Hint", "DATASET=SATIR\nDATAFIELD=AD"}, {"Width", "20"}}));
        zr->Add(std::move(det));
        auto sum = obj("TZRBand", QStringLiteral("Toplam"), {{"BandType", "zbtSummary"}, {"Height", "1"}});
        sum->Add(obj("TZRTotalLabel", QStringLiteral("Top"),
                     {{"Hint", "DATASET=SATIR\nDATAFIELD=TUTAR"}, {"Left", "30"}, {"Width", "12"},
                      {"Alignment", "taRightJustify"}}));
        zr->Add(std::move(sum));
        d.push_back(std::move(zr));
        const QString f = dir.filePath(QStringLiteral("metin.zrp"));
        ZrpKaydet(d, f);
        return f;
    }
};
} // namespace

// Each width and height pair must give its own opening and closing bytes around the same page
// content.
TEST(MetinRaporu, ControlSequencesOfTheRawJob) {
    struct Case {
        int width, height;
        QByteArray start, end;
    };
    // The literals are split before the C because a hex escape takes every hex digit that follows,
    // and C is one. The byte after it is the page height in lines: \x42 is 66 and \x0c is 12. Only
    // the 160-wide page adds \x0f at the start and \x12 at the end.
    for (const Case& c : {Case{160, 66, QByteArray("\x1b@\x1b" "C\x42\x0f\r\n"), QByteArray("\x12\f")},
                          Case{136, 66, QByteArray("\x1b@\x1b" "C\x42\r\n"), QByteArray("\f")},
                          Case{80, 12, QByteArray("\x1b@\x1b" "C\x0c\r\n"), QByteArray("\f")}}) {
        SCOPED_TRACE(c.width);
        // A new run for each case, so raw bytes and messages of the case before can not satisfy
        // the checks.
        TextRun t;
        t.r.Print(t.design(c.width, c.height));
        // Checked first: a refused print would leave raw empty, and the message says why.
        ASSERT_TRUE(t.messages.isEmpty()) << t.messages.join("; ").toStdString();
        EXPECT_TRUE(t.raw.startsWith(c.start)) << t.raw.left(12).toHex().toStdString();
        EXPECT_TRUE(t.raw.endsWith(c.end));
        // Counted over the whole job, so the switch may appear neither twice on the wide page nor
        // at all on the two narrower ones.
        EXPECT_EQ(t.raw.count('\x12'), c.width > 150 ? 1 : 0);
        EXPECT_EQ(t.raw.count('\x0f'), c.width > 150 ? 1 : 0);
        EXPECT_TRUE(t.raw.contains("IS CIZELGESI")) << "text-mode labels print plain letters";
        EXPECT_TRUE(t.raw.contains("Sule 3"));
        EXPECT_TRUE(t.raw.contains("63,00")) << "the total of the column";
        EXPECT_EQ(t.r.PrinterPageCount(), 1);
        EXPECT_TRUE(t.rawFile.startsWith(t.genel.TempDizini())) << "the user's own temporary folder: " << t.rawFile.toStdString();
    }
}

TEST(MetinRaporu, TextExportHeaderPreviewAndRefusedOutputs) {
    TextRun t;
    const QString file = t.design(80, 66);
    const QString txt = t.dir.filePath("m.txt");
    t.r.ExportReport(file, txt, QStringLiteral("TXT"));
    QFile f(txt);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray text = f.readAll();
    // The page text follows the third header line directly, with no blank line between.
    EXPECT_TRUE(text.startsWith("***WIDTH=80\r\n***HEIGHT=66\r\n***PAGECOUNT=1\r\nIS CIZELGESI")) << text.left(60).toStdString();
    // The raw job ends its page with a form feed; the export must not carry it.
    EXPECT_FALSE(text.contains('\f'));
    // Expectations inside a hook that is never called would pass silently, so the call itself is
    // recorded.
    bool seen = false;
    report::PreviewHook = [&](const report::PageStore& p, const QString&, const QList<report::PreviewAction>&) {
        seen = true;
        // In the lambda a failed assertion leaves only the lambda; seen is already set by then.
        ASSERT_EQ(p.count(), 1);
        for (const report::DrawOp& o : p.page(0).ops) EXPECT_EQ(o.font, QStringLiteral("Courier"));
    };
    t.r.Preview(file);
    // Cleared before the test ends, because the hook refers to its locals.
    report::PreviewHook = nullptr;
    EXPECT_TRUE(seen);
    t.r.EMail(file, {});
    t.r.Pdf(file);
    // The exact list also shows that the export and the preview before gave no message.
    EXPECT_EQ(t.messages, (QStringList{"Dot Matrix raporlar için email gönderilemez",
                                       "Dot Matrix raporlar için pdf dosyası oluşturulamaz."}));
}

TEST(MetinRaporu, Inspections) {
    TextRun t;
    const QString with = t.design(80, 66, true);
    EXPECT_TRUE(t.r.IsFileZReport(with)) << "a text-mode page of any name";
    // 65 is the page height of 66 less the one-line column header. The two lines of the page
    // header are not taken off.
    EXPECT_EQ(t.r.GetDetailCount(with), 65);
    EXPECT_TRUE(t.r.GetHasDetailHeader(with));
    const QString without = t.design(80, 40, false);
    // Without a column header the count is the full height of 40, although the page header and the
    // summary are still in the design.
    EXPECT_EQ(t.r.GetDetailCount(without), 40);
    EXPECT_FALSE(t.r.GetHasDetailHeader(without));
    // A graphic design for contrast: the text-mode questions must answer no or zero, while the
    // image size is read from its only image control.
    Nesneler page;
    auto qr = obj("TQuickRep", QStringLiteral("Report1"));
    auto b = obj("TQRBand", QStringLiteral("B"));
    b->Add(obj("TQRDBImage", QStringLiteral("Resim"), {{"Width", "40"}, {"Height", "30"}}));
    qr->Add(std::move(b));
    page.push_back(std::move(qr));
    const QString pf = t.dir.filePath("sayfa.zrp");
    ZrpKaydet(page, pf);
    EXPECT_FALSE(t.r.IsFileZReport(pf));
    EXPECT_EQ(t.r.GetDetailCount(pf), 0);
    EXPECT_EQ(t.r.GetQrDBImageSize(pf), QSize(40, 30));
    // A file that does not exist is answered with false; an exception here would fail the test.
    EXPECT_FALSE(t.r.IsFileZReport(t.dir.filePath("yok.zrp")));
}

// The masks of text-mode labels: the field's own, a time text in a field named
// for a time, the hint's over both; a total takes its field's mask.
TEST(MetinRaporu, LabelMasks) {
    db::MemDataSet rows;
    rows.addField(QStringLiteral("GIRIS_SAAT"), db::FieldType::String, 10);
    rows.addField(QStringLiteral("ACIKLAMA"), db::FieldType::String, 10);
    rows.addField(QStringLiteral("TUTAR"), db::FieldType::Float);
    rows.addField(QStringLiteral("TARIHI"), db::FieldType::Date);
    rows.open();
    // The comma asks for grouping and the three zeros for fixed decimals, so 1234.5 prints as
    // "1.234,500". The hint "0.0" in the cases has no comma and gives "1234,5".
    rows.findField(QStringLiteral("TUTAR"))->displayFormat = QStringLiteral(",0.000");
    rows.appendRecord({"9:05", "10:30", 1234.5, QDate(2026, 12, 17)});
    rows.appendRecord({"", "", 1000.0, QDate(2026, 12, 18)});
    const struct {
        const char* field;
        const char* hint; // DISPLAYFORMAT
        const char* want;
    } cases[] = {
        {"GIRIS_SAAT", "", "09:05:00"},
        {"ACIKLAMA", "", "10:30"},       // no time by its name
        {"GIRIS_SAAT", "hh:nn", "09:05"}, // the hint over the time rule
        {"TUTAR", "", "1.234,500"},
        {"TUTAR", "0.0", "1234,5"},
        {"TARIHI", "yyyy-mm-dd", "2026-12-17"},
    };
    auto zr = obj("TZReport", QStringLiteral("Z"), {{"Hint", "DATASET=SATIR"}, {"Width", "40"}, {"Height", "20"}});
    auto det = obj("TZRBand", QStringLiteral("D"), {{"BandType", "zbtPageHeader"}, {"Height", "8"}});
    // Serves as the label's line on the page and as the index of its case, which lets the check
    // below compare the two directly.
    int top = 0;
    for (const auto& c : cases) {
        QString hint = QStringLiteral("DATASET=SATIR\nDATAFIELD=") + QLatin1String(c.field);
        // An empty hint leaves the DISPLAYFORMAT line out altogether, so the field's own rules
        // apply.
        if (*c.hint) hint += QStringLiteral("\nDISPLAYFORMAT=") + QLatin1String(c.hint);
        det->Add(obj("TZRLabel", QStringLiteral("L%1").arg(top), {{"Hint", hint}, {"Top", QString::number(top)}, {"Width", "20"}}));
        ++top;
    }
    zr->Add(std::move(det));
    auto sum = obj("TZRBand", QStringLiteral("S"), {{"BandType", "zbtSummary"}, {"Height", "1"}});
    sum->Add(obj("TZRTotalLabel", QStringLiteral("T"), {{"Hint", "DATASET=SATIR\nDATAFIELD=TUTAR"}, {"Width", "20"}}));
    zr->Add(std::move(sum));
    // Added after the summary and without labels: the bands print by their type, not in the order
    // added, and an empty detail still takes one line for each record.
    auto d = obj("TZRBand", QStringLiteral("DT"), {{"BandType", "zbtDetail"}, {"Height", "1"}});
    zr->Add(std::move(d));
    // The expected values are those of the first record, so the cursor is put there before the
    // pages are prepared.
    rows.first();
    // Called on the object tree itself, without a design file or a report component between.
    const MetinSayfalari p = MetinRaporuHazirla(*zr, [&](const QString& n) -> db::DataSet* {
        return n == QLatin1String("SATIR") ? &rows : nullptr;
    });
    ASSERT_EQ(p.Pages.size(), 1);
    for (int i = 0; i < top; ++i) EXPECT_EQ(p.Pages[0][i], QLatin1String(cases[i].want)) << i;
    EXPECT_EQ(p.Pages[0][10], QStringLiteral("2.234,500")) << "the total under its field's mask";
}

namespace {
// The lines of a text export after its three header lines.
QStringList txtLines(TextRun& t, const QString& design) {
    const QString txt = t.dir.filePath("out.txt");
    // An export that writes nothing must not be mistaken for a good one by reading the last run's
    // file.
    QFile::remove(txt);
    t.r.ExportReport(design, txt, QStringLiteral("TXT"));
    QFile f(txt);
    // The empty list stands for a missing export, so callers check the size before they index.
    if (!f.open(QIODevice::ReadOnly)) return {};
    QStringList lines = QString::fromLatin1(f.readAll()).split(QStringLiteral("\r\n"));
    // Drops the WIDTH, HEIGHT and PAGECOUNT lines; index 0 is then the first line of the first
    // page.
    return lines.mid(3);
}

// A text-mode design over SATIR: a detail band and a summary band, each with
// one label per print option 0 to 3 (captions <prefix><option>, four columns apart).
QString optionsDesign(TextRun& t, int height, const QString& hint = QStringLiteral("DATASET=SATIR"), int detailHeight = 1) {
    Nesneler d;
    auto zr = obj("TZReport", QStringLiteral("ZReport1"), {{"Hint", hint}, {"Width", "40"}, {"Height", QString::number(height)}});
    auto det = obj("TZRBand", QStringLiteral("Detay"), {{"BandType", "zbtDetail"}, {"Height", QString::number(detailHeight)}});
    auto sum = obj("TZRBand", QStringLiteral("Toplam"), {{"BandType", "zbtSummary"}, {"Height", "1"}});
    for (int o = 0; o <= 3; ++o) {
        // Four columns apart, so the position names the option: 0 starts at column 0, 1 at 4, 2 at
        // 8 and 3 at 12.
        const QString po = QStringLiteral("PRINTOPTION=%1").arg(o), left = QString::number(o * 4);
        det->Add(obj("TZRLabel", QStringLiteral("D%1").arg(o), {{"Caption", QStringLiteral("A%1").arg(o)}, {"Hint", po}, {"Left", left}, {"Width", "3"}}));
        sum->Add(obj("TZRLabel", QStringLiteral("S%1").arg(o), {{"Caption", QStringLiteral("S%1").arg(o)}, {"Hint", po}, {"Left", left}, {"Width", "3"}}));
    }
    zr->Add(std::move(det));
    zr->Add(std::move(sum));
    d.push_back(std::move(zr));
    // The file name is fixed, so a later design in the same run overwrites this one.
    const QString f = t.dir.filePath(QStringLiteral("secenek.zrp"));
    ZrpKaydet(d, f);
    return f;
}
} // namespace

// Options 0 and 2 go by the page, 1 and 3 by the record number: 0 at the
// first row and again once the rows have ended (the summary).
TEST(MetinRaporu, PrintOptionsByPageAndRecord) {
    TextRun t;
    const QStringList lines = txtLines(t, optionsDesign(t, 3)); // three rows on page 1, the summary on page 2
    const struct {
        int line;
        const char* where;
        const char* want;
    } cases[] = {
        {0, "first record, page 1", "A0  A1"},
        {1, "second record, page 1", "A0          A3"},
        {2, "third record, page 1", "A0          A3"},
        {3, "after the rows, page 2", "    S1  S2"},
    };
    ASSERT_GE(lines.size(), 4) << lines.join('|').toStdString();
    for (const auto& c : cases) EXPECT_EQ(lines[c.line], QLatin1String(c.want)) << c.where;
}

// A total carried over would show 126,00 on the second run. Both ways of running are tried:
// through the component, and with one set of variables handed in twice.
TEST(MetinRaporu, TotalsStartAgainOnEveryRun) {
    TextRun t;
    const QString file = t.design(80, 66);
    for (int run = 0; run < 2; ++run)
        EXPECT_TRUE(txtLines(t, file).join('\n').contains("63,00")) << "run " << run;
    // the same variables twice
    Nesneler d = ZrpYukle(file);
    auto data = [&](const QString& n) -> db::DataSet* { return n == QLatin1String("SATIR") ? &t.rows : nullptr; };
    // Built once outside the loop, so both preparations share it and each has to start the sums
    // anew.
    const MetinDegiskenleri vars = MetinDegiskenleriKur(*d.front(), data);
    for (int run = 0; run < 2; ++run)
        EXPECT_TRUE(MetinRaporuHazirla(*d.front(), data, {}, &vars).Pages[0].join('\n').contains("63,00")) << "run " << run;
}

TEST(MetinRaporu, AnInvoiceDesignPrintsItsRowsOneLineEach) {
    TextRun t;
    // The page of 20 lines has room for rows and summary together, unlike the page of three lines
    // in the option test.
    const QStringList lines = txtLines(t, optionsDesign(t, 20, QStringLiteral("DATASET=SATIR\nHAREKETSAYISI=10"), 3));
    ASSERT_GE(lines.size(), 4);
    EXPECT_EQ(lines[0], QStringLiteral("A0  A1"));
    EXPECT_EQ(lines[1], QStringLiteral("A0          A3")) << "the detail band of three lines is one line high";
    EXPECT_EQ(lines[2], QStringLiteral("A0          A3"));
    // The summary follows the third row at once, without filling up to the ten of the hint. It is
    // still on page 1, so S0 prints here and S2 does not.
    EXPECT_EQ(lines[3], QStringLiteral("S0  S1"));
}
