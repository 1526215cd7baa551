// The run of a design through the report component's host events over a real
// embedded database: orders and their lines, printed on stand-in printers that
// write PDFs, exported, composites, missing data names, parameters,
// expressions, and the report-script interface (a stand-in engine, and none).
#include "platform/db/DataSource.h"
#include "platform/db/SqlQuery.h"
#include "platform/print/Printers.h"
#include "platform/report/BandReport.h"
#include "platform/report/ReportOutput.h"
#include "core/util/SayiYazi.h"
#include "tests/reporting/engine/NesneYap.h"
#include "reporting/engine/DizaynAnaU.h"
#include "reporting/engine/ZrpDosya.h"
#include "tests/platform/report/PdfText.h"
#include "tests/support/TestDb.h"

#include <QFile>
#include <QPrinter>
#include <QRegularExpression>
#include <gtest/gtest.h>

using namespace rapor;
namespace pp = platform::printers;

namespace {

using raportest::band;
using raportest::obj;
using raportest::put;

// An order list: a page header with a parameter, the order, its lines, a summary.
std::unique_ptr<TRaporNesnesi> orderReport(const QString& name, const QString& masterData = "SIPARIS") {
    // Each object's name starts with the report's own, so tests can find one by name, as
    // Report1Kalem, and two reports in one design share none.
    auto qr = obj("TQuickRep", name, {{"Hint", "DATASET=" + masterData}});
    TRaporNesnesi& head = band(*qr, "TQRBand", name + "Head", "rbPageHeader");
    put(head, "TQRLabel", name + "Baslik", 0, {{"Hint", "PARAMETRE=MUSTERI"}});
    // The host's OnGetParam does not answer this parameter, so the label has to print ERROR.
    put(head, "TQRLabel", name + "Bilinmeyen", 80, {{"Hint", "PARAMETRE=YOK"}});
    TRaporNesnesi& det = band(*qr, "TQRBand", name + "Detay", "rbDetail");
    put(det, "TQRDBText", name + "Musteri", 0, {{"Hint", "DATASET=" + masterData + "\nDATAFIELD=MUSTERI"}});
    // The sub-detail belongs to the report by its Master property, so the band type is left empty.
    TRaporNesnesi& sub = band(*qr, "TQRSubDetail", name + "Kalem", {}, 7,
                              {{"Hint", "DATASET=SIPARISHR"}, {"Master", name}});
    put(sub, "TQRDBText", name + "Mal", 20, {{"Hint", "DATASET=SIPARISHR\nDATAFIELD=MAL"}});
    TRaporNesnesi& sum = band(*qr, "TQRBand", name + "Toplam", "rbSummary");
    // The summary prints after the rows, when the current order is the last one; that gives "Son:
    // Çağrı Öztürk".
    put(sum, "TQRExpr", name + "Ifade", 0, {{"Expression", "'Son: '+GETDATASET(SIPARIS).MUSTERI"}});
    // CARI is a name the host does not resolve; the field prints XYZ() and the rest of the report
    // goes on.
    put(sum, "TQRExpr", name + "Bozuk", 80, {{"Expression", "GETDATASET(CARI).ADI"}});
    TRaporNesnesi& foot = band(*qr, "TQRBand", name + "Alt", "rbPageFooter");
    put(foot, "TQRSysData", name + "Sayfa", 0, {{"Data", "qrsPageNumber"}, {"Text", "Sayfa "}});
    return qr;
}

// Runs no script. It records each call in order, so a test can compare the whole conversation with
// the report component, and it answers with datasets the test supplies.
struct StandInScript : IRaporBetik {
    QStringList calls;
    // The procedures the script claims to have, as HasProc reports them.
    QStringList procs{"StartScript", "ReportBeforePrint", "EndScript"};
    bool stop = false;
    db::DataSet* dynamic = nullptr;
    std::function<db::DataSet*()> reopen; // the dynamic dataset for the current master row
    bool CompileScript(TZtRapor&, const QString& s) override {
        calls << "compile:" + s.trimmed();
        return true;
    }
    bool HasProc(const QString& n) const override { return procs.contains(n); }
    void StartScript() override { calls << "StartScript"; }
    void EndScript() override { calls << "EndScript"; }
    void ReportBeforePrint(report::PageReport* r, bool& go) override {
        // The report may be null here; its name is then logged as empty.
        calls << "ReportBeforePrint:" + (r ? r->Name : QString());
        // Clearing go is how a script refuses the run; otherwise the flag is left as it came.
        if (stop) go = false;
    }
    db::DataSet* DynamicDatasetAdd(TZtRapor&, const QString& db, const QString& n, const QString& sql,
                                   const QString& master) override {
        calls << QStringLiteral("dynamic:%1|%2|%3|%4").arg(db, n, sql, master);
        return dynamic;
    }
    db::DataSet* DynamicDatasetOpen(TZtRapor&, const QString& db, const QString& n, const QString& sql,
                                    const QString& master) override {
        calls << QStringLiteral("open:%1|%2|%3|%4").arg(db, n, sql, master);
        // Without a reopen function the same dataset is returned again, whatever the master row.
        return reopen ? reopen() : dynamic;
    }
    db::DataSet* DynamicDatasetFind(const QString& n) override { return n == QLatin1String("Kalemler") ? dynamic : nullptr; }
    void DynamicDatasetListClear() override {}
};

class RunTest : public testdb::DbTest {
protected:
    std::unique_ptr<db::SqlQuery> orders, lines;
    std::unique_ptr<db::DataSource> ms;
    TZtRapor r;
    QStringList messages;
    int afterPrints = 0;
    // Not owned: it points into the component that holds the script engine and is valid only while
    // that component lives.
    StandInScript* script = nullptr;

    void SetUp() override {
        DbTest::SetUp();
        DB_VERIFY(conn->execute("CREATE TABLE T_SIPARIS (SNO INTEGER, MUSTERI VARCHAR(40))"));
        DB_VERIFY(conn->execute("CREATE TABLE T_KALEM (SNO INTEGER, SIRA INTEGER, MAL VARCHAR(40))"));
        // The tables are committed on their own before the first row goes in.
        conn->defaultTransaction().commit();
        const QStringList names{"Ahmet Yılmaz", "Ayşe Şahin", "Çağrı Öztürk"};
        // Order 1 gets four lines, order 3 one, and order 2 none, so the runs also pass a master
        // row with an empty sub-detail.
        for (int i = 0; i < 3; ++i) conn->execute("INSERT INTO T_SIPARIS VALUES (?, ?)", {i + 1, names[i]});
        for (int k = 1; k <= 4; ++k) conn->execute("INSERT INTO T_KALEM VALUES (1, ?, ?)", {k, QStringLiteral("Elma %1").arg(k)});
        conn->execute("INSERT INTO T_KALEM VALUES (3, 1, 'Üzüm')");
        conn->defaultTransaction().commit();
        orders = std::make_unique<db::SqlQuery>(*conn);
        orders->name = QStringLiteral("Siparis_Ds");
        orders->setSql("SELECT * FROM T_SIPARIS ORDER BY SNO");
        ms = std::make_unique<db::DataSource>(orders.get());
        lines = std::make_unique<db::SqlQuery>(*conn);
        lines->setSql("SELECT * FROM T_KALEM WHERE SNO = :SNO ORDER BY SIRA");
        // The :SNO of the query is filled from the current order through this source, so moving in
        // the orders changes the lines.
        lines->setMasterSource(ms.get());
        // Only the orders are opened here; the lines are left to the run.
        DB_VERIFY(orders->open());
        // The printers' indexes follow this order: Lazer 0, Nokta 1, Etiket 2. Each has a path of
        // its own, so a job's file name tells which printer took it.
        pp::InstallStandIns({{QStringLiteral("Lazer"), dir.filePath("lazer")},
                             {QStringLiteral("Nokta"), dir.filePath("nokta")},
                             {QStringLiteral("Etiket"), dir.filePath("etiket")}});
        TZtRapor::MesajGoster = [this](const QString& m, const QString&) { messages << m; };
        r.OnGetDataSet = [this](TZtRapor&, const QString& n, db::DataSet*& d) {
            // Cleared first, so an unknown name comes back as null.
            d = nullptr;
            if (n == QLatin1String("SIPARIS")) d = orders.get();
            if (n == QLatin1String("SIPARISHR")) d = lines.get();
        };
        r.OnGetParam = [](TZtRapor&, QObject*&, const QString& p, QString& v) {
            // Other parameters leave the value untouched, which is how the component learns that
            // the host does not know them.
            if (p == QLatin1String("MUSTERI")) v = QStringLiteral("Paket Müşteri");
        };
        r.OnAfterReportPrint = [this](TZtRapor&, report::PageReport*, report::CompositeReport*) { ++afterPrints; };
    }
    void TearDown() override {
        TZtRapor::MesajGoster = nullptr;
        pp::RemoveStandIns();
        // Drops a script factory set by a test, which refers to that test's locals.
        Kayit() = Kayitlar{};
        // Released against the direction of use: the lines refer to the source and the source to
        // the orders, and all of them need the connection that the base class closes last.
        lines.reset();
        ms.reset();
        orders.reset();
        DbTest::TearDown();
    }
    // The default name is fixed, so a test may open siparis.zrp again by its path, and a second
    // save replaces it.
    QString save(Nesneler& design, const QString& name = QStringLiteral("siparis.zrp")) {
        const QString f = dir.filePath(name);
        ZrpKaydet(design, f);
        return f;
    }
    QString design(int reports = 1) {
        Nesneler d;
        for (int i = 0; i < reports; ++i) d.push_back(orderReport(QStringLiteral("Report%1").arg(i + 1)));
        return save(d);
    }
};

} // namespace

TEST_F(RunTest, PrintsMasterAndLinesOnTheHostsPrinterWithItsCopies) {
    r.OnGetPrinterIndex = [](TZtRapor&, int& i) { i = 1; };
    r.OnGetPrinterCopies = [](TZtRapor&, int& c) { c = 2; };
    // The current printer differs from the one the host names, so a restored index of 2 can be
    // told from an untouched 1.
    pp::SetCurrentIndex(2);
    r.Print(design());
    ASSERT_EQ(pp::StandInJobs().size(), 1) << messages.join("; ").toStdString();
    const QString pdf = pp::StandInJobs()[0];
    EXPECT_TRUE(pdf.contains("nokta"));
    const QStringList pages = pdftest::pages(pdf);
    ASSERT_EQ(pages.size(), 2) << "one page, two copies";
    // The copies are complete, equal pages in one job, not two jobs.
    EXPECT_EQ(pages[0], pages[1]);
    const QString& t = pages[0];
    // The positions follow the expected reading order: each order, then its lines, then the
    // summary and the page footer.
    std::vector<qsizetype> at;
    for (const char* w : {"Paket Müşteri", "Ahmet Yılmaz", "Elma 1", "Elma 4", "Ayşe Şahin", "Çağrı Öztürk", "Üzüm",
                          "Son: Çağrı Öztürk", "Sayfa 1"})
        at.push_back(t.indexOf(QString::fromUtf8(w)));
    // Checked before the order, because a missing text gives -1, and a -1 in front would still
    // count as sorted.
    for (size_t i = 0; i < at.size(); ++i) EXPECT_GE(at[i], 0) << i << t.toStdString();
    EXPECT_TRUE(std::is_sorted(at.begin(), at.end())) << t.toStdString();
    EXPECT_TRUE(t.contains("ERROR")) << "a parameter the host does not know";
    EXPECT_TRUE(t.contains("XYZ()")) << "GETDATASET of a name the host does not know";
    // The copies are counted: one page printed twice is 2, while the after-print event came once
    // for the run.
    EXPECT_EQ(r.PrinterPageCount(), 2);
    EXPECT_EQ(afterPrints, 1);
    EXPECT_EQ(pp::CurrentIndex(), 2);
    EXPECT_TRUE(messages.isEmpty()) << messages.join("; ").toStdString();
    // The run must hand the host's dataset back with its controls enabled.
    EXPECT_FALSE(orders->controlsDisabled());
}

TEST_F(RunTest, ExportsAndReopensAndJoinsReportsIntoOneComposite) {
    const QString pdf = dir.filePath("iki.pdf"), qrp = dir.filePath("iki.qrp");
    // Two reports in one design file come out as a single PDF. The file stays in the folder and is
    // used again below by its path.
    r.ExportReport(design(2), pdf, QStringLiteral("PDF"));
    EXPECT_TRUE(r.DefaultSaveFileName.isEmpty());
    const QStringList pages = pdftest::pages(pdf);
    ASSERT_EQ(pages.size(), 2) << messages.join("; ").toStdString();
    EXPECT_TRUE(pages[1].contains("Sayfa 2")) << "page numbers run on";
    r.ExportReport(dir.filePath("siparis.zrp"), qrp, QStringLiteral("QRP"));
    report::PageStore back;
    QFile f(qrp);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    ASSERT_TRUE(back.load(f));
    EXPECT_EQ(back.count(), 2);
    // One call is expected from OpenQrp and one from Preview.
    int previews = 0;
    report::PreviewHook = [&](const report::PageStore& p, const QString&, const QList<report::PreviewAction>&) {
        ++previews;
        EXPECT_EQ(p.count(), 2);
        // The page read from the file and the page from a new run must give the same picture as
        // the saved one, so saving loses nothing visible.
        EXPECT_EQ(report::PageImage(p, 1, 40), report::PageImage(back, 1, 40));
    };
    r.OpenQrp(qrp);
    r.Preview(dir.filePath("siparis.zrp"));
    // Cleared here, since the hook refers to this test's locals.
    report::PreviewHook = nullptr;
    EXPECT_EQ(previews, 2);
}

TEST_F(RunTest, AnUnresolvedDataNamePrintsNothingAndRestoresThePrinter) {
    Nesneler d;
    d.push_back(orderReport(QStringLiteral("Report1")));
    // The first report could print; the second one's dataset is unknown to the host. The run has
    // to be given up as a whole, with one message and no job for the first report either.
    d.push_back(orderReport(QStringLiteral("Report2"), QStringLiteral("BILINMEYEN")));
    const QString file = save(d);
    r.OnGetPrinterIndex = [](TZtRapor&, int& i) { i = 1; };
    pp::SetCurrentIndex(2);
    r.Print(file);
    EXPECT_EQ(messages, QStringList{"Bu raporu yazdırmak için uygun raporlama formunda değilsiniz"});
    EXPECT_TRUE(pp::StandInJobs().isEmpty());
    // The host's index 1 must not stay selected after the refusal.
    EXPECT_EQ(pp::CurrentIndex(), 2);
}

TEST_F(RunTest, MissingAndDamagedDesignsCanNotBeRead) {
    QFile bad(dir.filePath("bozuk.zrp"));
    ASSERT_TRUE(bad.open(QIODevice::WriteOnly));
    // A file that exists but ends after four bytes, against one that is not there at all; both
    // must give the same error.
    bad.write("TPF0");
    bad.close();
    for (const QString& f : {dir.filePath("yok.zrp"), dir.filePath("bozuk.zrp")}) {
        try {
            r.Print(f);
            // Reached only if no exception came, which would otherwise pass unnoticed.
            ADD_FAILURE() << "printed " << f.toStdString();
        } catch (const std::runtime_error& e) {
            EXPECT_EQ(QString::fromUtf8(e.what()), f + " can not be read");
        }
        // The exception leaves Print early, and a lock still held would block the next run. A
        // successful try_lock takes the lock, so it is given back at once for the second file.
        EXPECT_TRUE(r.PrintLock().try_lock()) << "the print lock is released";
        r.PrintLock().unlock();
    }
}

TEST_F(RunTest, AStandInScriptEngineIsCalledAndMayStopTheRun) {
    // the dynamic lines select the current order's lines when opened, as a
    // script engine's query does
    db::SqlQuery dyn(*conn);
    // Builds the query again from the order that is current at the moment of the call, so calling
    // it for each master row gives that row's lines.
    auto select = [&]() -> db::DataSet* {
        dyn.close();
        dyn.setSql(QStringLiteral("SELECT * FROM T_KALEM WHERE SNO = %1 ORDER BY SIRA").arg(orders->findField("SNO")->asInteger()));
        dyn.open();
        return &dyn;
    };
    // Registered before the component is made, because the engine is created during construction;
    // the fixture's own r is older and has none.
    Kayit().Betik = [this, select] {
        auto s = std::make_unique<StandInScript>();
        // Kept before the ownership moves away; the pointer is good as long as withScript lives.
        script = s.get();
        s->dynamic = select();
        s->reopen = select;
        return s;
    };
    TZtRapor withScript;
    // A new component has no host events yet, so the fixture's lookup is copied over.
    withScript.OnGetDataSet = r.OnGetDataSet;
    ASSERT_NE(script, nullptr);
    Nesneler d;
    auto qr = orderReport(QStringLiteral("Report1"));
    // the lines come from a dynamic dataset instead of the host's
    TRaporNesnesi* sub = qr->Find(QStringLiteral("Report1Kalem"));
    // The DATASET here names the master; it reaches the engine as the last argument of both
    // dynamic calls.
    sub->Set(QStringLiteral("Hint"), QStringLiteral("DATASET=SIPARIS\nDYNAMICDATASETDB=1\nDYNAMICDATASETNAME=Kalemler\n"
                                                    "DYNAMICDATASETSQL=SELECT * FROM T_KALEM"));
    // its line label reads the dynamic dataset by name
    qr->Find(QStringLiteral("Report1Mal"))->Set(QStringLiteral("Hint"), QStringLiteral("DATASET=Kalemler\nDATAFIELD=MAL"));
    d.push_back(std::move(qr));
    // The script travels in the design as a memo named ReportScript, next to the report itself.
    d.push_back(obj("TMemo", QStringLiteral("ReportScript"), {{"Lines", "procedure StartScript; begin end;"}}));
    const QString file = save(d);
    const QString pdf = dir.filePath("betik.pdf");
    withScript.ExportReport(file, pdf, QStringLiteral("PDF"));
    // re-opened before each master row
    const QString open = QStringLiteral("open:1|Kalemler|SELECT * FROM T_KALEM|SIPARIS");
    // The dataset is added before StartScript and opened after ReportBeforePrint. There are three
    // opens for three orders, so the order without lines asks as well.
    EXPECT_EQ(script->calls, (QStringList{"compile:procedure StartScript; begin end;",
                                          "dynamic:1|Kalemler|SELECT * FROM T_KALEM|SIPARIS", "StartScript",
                                          "ReportBeforePrint:Report1", open, open, open, "EndScript"}))
        << "opened again for each order";
    const QString t = pdftest::pages(pdf).join("\f");
    // Elma 4 belongs to the first order and Üzüm to the third, so each has to fall behind its own
    // master and before the next one.
    EXPECT_TRUE(t.indexOf("Elma 4") < t.indexOf("Ayşe Şahin") && t.indexOf("Üzüm") > t.indexOf("Çağrı Öztürk"))
        << "the dynamic lines follow each master row\n" << t.toStdString();
    // a stop in ReportBeforePrint: no output, no EndScript, the printer back
    script->calls.clear();
    // The second run reuses the same component and design, so only this flag can account for the
    // missing output.
    script->stop = true;
    withScript.OnGetPrinterIndex = [](TZtRapor&, int& i) { i = 0; };
    pp::SetCurrentIndex(2);
    withScript.Print(file);
    EXPECT_TRUE(pp::StandInJobs().isEmpty());
    EXPECT_FALSE(script->calls.contains("EndScript"));
    EXPECT_EQ(pp::CurrentIndex(), 2);
}

TEST_F(RunTest, WithoutAScriptEngineEachMessageOnceAndTheDesignPrints) {
    Nesneler d;
    // Two reports with the same dynamic hint, so a message given for each report would appear
    // twice.
    for (const char* n : {"Report1", "Report2"}) {
        auto qr = orderReport(QString::fromLatin1(n));
        qr->Find(QString::fromLatin1(n) + "Kalem")
            ->Set(QStringLiteral("Hint"), QStringLiteral("DYNAMICDATASETDB=1\nDYNAMICDATASETNAME=K\nDYNAMICDATASETSQL=SELECT 1"));
        d.push_back(std::move(qr));
    }
    d.push_back(obj("TMemo", QStringLiteral("ReportScript"), {{"Lines", "begin end."}}));
    const QString pdf = dir.filePath("betiksiz.pdf");
    r.ExportReport(save(d), pdf, QStringLiteral("PDF"));
    // The exact list pins both the order and the single appearance: first the missing script
    // engine, then the dynamic dataset.
    EXPECT_EQ(messages, (QStringList{"Rapor betiği çalıştırılamadı; rapor betiksiz yazdırılıyor.",
                                     "Dinamik veri kümesi kullanılamıyor; alt detay boş yazdırılıyor."}));
    const QString t = pdftest::pages(pdf).join("\f");
    EXPECT_TRUE(t.contains("Çağrı Öztürk"));
    EXPECT_FALSE(t.contains("Elma")) << "the dynamic sub-detail prints empty";
}

TEST_F(RunTest, CustomPaperPrintsOnANamedSizeOrSaysWhenRefused) {
    // Replaces the fixture's printers. The second, made with one more flag than the dot-matrix
    // printer of the text tests, is the one that refuses the size.
    pp::InstallStandIns({{QStringLiteral("Lazer"), dir.filePath("lazer")},
                         {QStringLiteral("Nokta"), dir.filePath("nokta"), true, true}});
    Nesneler d;
    auto qr = orderReport(QStringLiteral("Report1"));
    qr->Set(QStringLiteral("Page.PaperSize"), QStringLiteral("Custom"));
    qr->Set(QStringLiteral("Page.Width"), QStringLiteral("240"));
    qr->Set(QStringLiteral("Page.Length"), QStringLiteral("140"));
    d.push_back(std::move(qr));
    const QString file = save(d);
    QPrinter printer(QPrinter::HighResolution);
    // The component prints on this local printer object, so the pointer has to be cleared before
    // the test ends; r outlives it.
    r.Yazici = &printer;
    r.OnGetPrinterIndex = [](TZtRapor&, int& i) { i = 0; };
    r.Print(file);
    ASSERT_EQ(pp::StandInJobs().size(), 1) << messages.join("; ").toStdString();
    // The size is read from the PDF itself rather than asked of the printer, so it shows what was
    // really written.
    const QString info = pdftest::run(QStringLiteral("pdfinfo"), {pp::StandInJobs()[0]});
    const QRegularExpressionMatch size =
        QRegularExpression(QStringLiteral(R"(Page size:\s+([\d.]+) x ([\d.]+) pts)")).match(info);
    ASSERT_TRUE(size.hasMatch()) << info.toStdString();
    // PDF sizes are in points, 72 to the inch: 240 mm is about 680.3 points and 140 mm about
    // 396.9.
    EXPECT_NEAR(size.captured(1).toDouble(), 240 / 25.4 * 72, 1.0) << "240 mm wide";
    EXPECT_NEAR(size.captured(2).toDouble(), 140 / 25.4 * 72, 1.0) << "140 mm long";
    // The named size served the job only and must not remain on the host's printer.
    EXPECT_NE(printer.pageLayout().pageSize().name(), QStringLiteral("DRAVOSENCF_140X240")) << "the size is put back";
    r.OnGetPrinterIndex = [](TZtRapor&, int& i) { i = 1; };
    r.Print(file);
    // The only message of both runs, so the first print was silent and the refusal is reported
    // once.
    EXPECT_EQ(messages, QStringList{"Yazdırma esnasında problem oluştu"});
    EXPECT_EQ(pp::StandInJobs().size(), 2) << "the refusing printer's job was set up";
    // A count of -1 instead of a number of pages: the job's file holds no readable PDF.
    EXPECT_EQ(pdftest::pageCount(pp::StandInJobs()[1]), -1) << "and nothing printed on it";
    r.Yazici = nullptr;
}

TEST_F(RunTest, ExpressionsUseTheProgramsFunctionsAndLineBreak) {
    Nesneler d;
    // A report without lines, so the three kinds of expression can be checked on the orders alone.
    auto qr = obj("TQuickRep", "Ifadeler", {{"Hint", "DATASET=SIPARIS"}});
    TRaporNesnesi& det = band(*qr, "TQRBand", "IfadeDetay", "rbDetail", 14);
    put(det, "TQRExpr", "Degisen", 0, {{"Expression", "STRINGREPLACE(SIPARIS.MUSTERI, ' ', '_')"}});
    // Joins a text, a number and the line break constant; the first order gives "Bir 1" with "Iki"
    // below it.
    put(det, "TQRExpr", "Satirlar", 80, {{"Expression", "'Bir '+SIPARIS.SNO+LineBreak+'Iki'"}});
    // put() makes each control 6 mm high, enough for one line only. Twelve leaves room for the
    // second and still fits the band of 14.
    det.Children().back()->Set(QStringLiteral("Height"), QStringLiteral("12"));
    TRaporNesnesi& sum = band(*qr, "TQRBand", "IfadeToplam", "rbSummary");
    // The amount is given as text with a decimal comma, as the report's own fields print it.
    put(sum, "TQRExpr", "Yazi", 0, {{"Expression", "YAZIILE('12,00', 'Dolar', 'Sent', 'ENG')"}});
    d.push_back(std::move(qr));
    const QString pdf = dir.filePath("ifade.pdf");
    r.ExportReport(save(d, "ifade.zrp"), pdf, QStringLiteral("PDF"));
    const QStringList pages = pdftest::pages(pdf);
    ASSERT_EQ(pages.size(), 1) << messages.join("; ").toStdString();
    const QStringList lines = pages[0].split('\n');
    for (const char* w : {"Ahmet_Yılmaz", "Ayşe_Şahin", "Çağrı_Öztürk"})
        EXPECT_TRUE(pages[0].contains(QString::fromUtf8(w))) << w << pages[0].toStdString();
    // Gives the first line holding the text, or -1, so a missing "Iki" fails the comparison below.
    const auto lineOf = [&](const QString& w) {
        for (qsizetype i = 0; i < lines.size(); ++i)
            if (lines[i].contains(w)) return i;
        // The cast makes both returns the same type, which a lambda with a deduced return type
        // requires.
        return qsizetype(-1);
    };
    const qsizetype one = lineOf("Bir 1"), two = lineOf("Iki");
    // Has to hold before lines[one] is read further down.
    ASSERT_GE(one, 0) << pages[0].toStdString();
    EXPECT_GT(two, one) << "LineBreak starts a new line" << pages[0].toStdString();
    EXPECT_FALSE(lines[one].contains("Iki"));
    // The expected words come from the program's own function for 12 with two decimals. Only the
    // first 20 characters are compared, so a line broken further on in the 60 mm control still
    // matches.
    EXPECT_TRUE(pages[0].contains(yardim::SayiyiYaziyaCevirEng(12, 2, "Dolar", "Sent").left(20)))
        << pages[0].toStdString();
}
