// The printers a job goes to: stand-in printers that write PDF files take the
// system's list; jobs, copies collated by hand, custom paper and raw jobs.
#include "platform/print/Printers.h"
#include "platform/report/ListReport.h"
#include "platform/report/ReportOutput.h"
#include "platform/report/ReportPage.h"
#include "tests/platform/report/PdfText.h"

#include <QPrinter>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace pp = platform::printers;

namespace {
struct StandIns {
    QTemporaryDir dir;
    StandIns() {
        pp::InstallStandIns({{QStringLiteral("Lazer"), dir.filePath("lazer")},
                             {QStringLiteral("Nokta Vuruşlu"), dir.filePath("nokta"), true, true}});
    }
    ~StandIns() { pp::RemoveStandIns(); }
};
} // namespace

TEST(Printers, IndexesNamesAndTheCurrentPrinter) {
    StandIns s;
    EXPECT_EQ(pp::Names(), (QStringList{"Lazer", "Nokta Vuruşlu"}));
    struct Case {
        QString name;
        int index;
    };
    // Matching ignores case beyond ASCII too: the Ş of VURUŞLU finds ş. An unknown or empty name
    // gives -1, which Name() then turns into the default printer.
    for (const Case& c : {Case{"lazer", 0}, Case{"NOKTA VURUŞLU", 1}, Case{"Yok", -1}, Case{"", -1}})
        EXPECT_EQ(pp::Index(c.name), c.index) << c.name.toStdString();
    EXPECT_EQ(pp::Name(-1), QStringLiteral("Lazer")) << "-1 is the default printer";
    EXPECT_EQ(pp::Name(7), QStringLiteral("Lazer"));
    EXPECT_EQ(pp::CurrentIndex(), -1);
    pp::SetCurrentIndex(1);
    EXPECT_EQ(pp::CurrentIndex(), 1);
    pp::SetCurrentIndex(9);
    EXPECT_EQ(pp::CurrentIndex(), -1) << "an index outside the list is the default";
    EXPECT_FALSE(pp::IsMatrix(0));
    EXPECT_TRUE(pp::IsMatrix(1));
}

TEST(Printers, JobsWritePdfsWithCopiesCollatedByHand) {
    StandIns s;
    report::ListReport list;
    list.Columns = {{QStringLiteral("Ad"), 20, false}};
    for (int i = 0; i < 90; ++i) list.Rows << QStringList{QStringLiteral("Satır %1").arg(i)};
    report::PageStore pages;
    const int n = list.Prepare(pages);
    // An ASSERT, because the indexes below, k * n and k * n + 1, only reach the first and last
    // page of a copy when n is 2.
    ASSERT_EQ(n, 2);
    struct Case {
        int index, copies;
        const char* folder;
    };
    // With 2 copies the pages must run 1, 2, 1, 2, so text[2] holds row 0 again; uncollated, 1, 1,
    // 2, 2, it would hold the second page.
    for (const Case& c : {Case{0, 1, "lazer"}, Case{1, 2, "nokta"}, Case{-1, 3, "lazer"}}) {
        QPrinter printer(QPrinter::HighResolution);
        ASSERT_TRUE(pp::Setup(printer, c.index));
        EXPECT_EQ(report::PrintPages(pages, printer, c.copies, QStringLiteral("Liste")), n * c.copies);
        const QString pdf = pp::StandInJobs().last();
        EXPECT_TRUE(pdf.contains(QLatin1String(c.folder))) << pdf.toStdString();
        const QStringList text = pdftest::pages(pdf);
        ASSERT_EQ(text.size(), n * c.copies);
        for (int k = 0; k < c.copies; ++k) {
            EXPECT_TRUE(text[k * n].contains("Satır 0")) << "copy " << k << " starts at the first page";
            EXPECT_TRUE(text[k * n + 1].contains("Satır 89"));
        }
    }
    // Copies go into one file: 1, 2 and 3 copies make three jobs, not six.
    EXPECT_EQ(pp::StandInJobs().size(), 3);
}

TEST(Printers, CustomPaperByNameAndRefused) {
    StandIns s;
    QPrinter printer(QPrinter::HighResolution);
    ASSERT_TRUE(pp::Setup(printer, 0));
    // The height comes first: 140, 240 gives a page 240 mm wide and 140 mm high, as checked below.
    EXPECT_EQ(pp::CustomPaperName(140, 240), QStringLiteral("DRAVOSENCF_140X240"));
    ASSERT_TRUE(pp::SetCustomPaper(printer, 140, 240));
    EXPECT_EQ(printer.pageLayout().pageSize().name(), QStringLiteral("DRAVOSENCF_140X240"));
    const QSizeF mm = printer.pageLayout().pageSize().size(QPageSize::Millimeter);
    EXPECT_NEAR(mm.width(), 240, 0.5);
    EXPECT_NEAR(mm.height(), 140, 0.5);
    QPrinter matrix(QPrinter::HighResolution);
    ASSERT_TRUE(pp::Setup(matrix, 1));
    const QString before = matrix.pageLayout().pageSize().name();
    EXPECT_FALSE(pp::SetCustomPaper(matrix, 140, 240));
    EXPECT_EQ(matrix.pageLayout().pageSize().name(), before) << "a refused size leaves the printer's size";
    // The same printer took 140 x 240 above, so here it is the zero that is refused.
    EXPECT_FALSE(pp::SetCustomPaper(printer, 0, 240));
}

TEST(Printers, RawJobsPassOneSeam) {
    QStringList seen;
    pp::RawJob = [&](const QString& f, const QString& p, const QString& t) {
        seen << f << p << t;
        return 0;
    };
    EXPECT_EQ(pp::SendRaw(QStringLiteral("/tmp/x.prn"), QStringLiteral("Etiket"), QStringLiteral("x.prn")), 0);
    // The lambda refers to the local list seen, so it must be cleared before the test returns. The
    // check above is an EXPECT, so a failure still gets here.
    pp::RawJob = nullptr;
    EXPECT_EQ(seen, (QStringList{"/tmp/x.prn", "Etiket", "x.prn"}));
}
