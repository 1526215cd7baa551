// The shipped designs: each loads and binds only data names of the field
// vocabulary; the invoice prints its lines ten to a page with its header on
// every page and its totals on the last.
#include "platform/db/MemDataSet.h"
#include "reporting/engine/DizaynAnaU.h"
#include "reporting/engine/ZrpDosya.h"
#include "tests/platform/report/PdfText.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace rapor;

// Loads each design by name and walks its whole object tree, so that a misspelt dataset name is
// found here and not as an empty field on a printed form.
TEST(DefDizayn, EachShippedDesignLoadsAndBindsKnownDataNames) {
    const QStringList names{"fatura.zrp", "irsaliye.zrp", "teklif.zrp", "siparis.zrp", "taksitmakbuz.zrp",
                            "taksithareket.zrp", "senet.zrp", "etiket.zrp", "carietiket.zrp",
                            "ServisDetayListe.zrp", "SevkFormu.zrp", "NakHarcama.zrp", "SevkListe.zrp", "SevkRapor.zrp",
                            "NakHarListe.zrp", "toplutasima.zrp"};
    // The vocabulary is an exact, case-sensitive list. A design that binds to a new dataset needs
    // its name added here.
    const QStringList dataNames{"FATURA", "FATURAHAREKET", "FATURAOZEL", "IRSALIYE", "IRSALIYEHR", "TEKLIF", "TEKLIFHR", "SIPARIS",
                                "SIPARISHR", "TAKSITHR", "SENET", "STOKETIKET", "CARIETIKET",
                                "SERVISDETAY", "SERVISDETAYALT", "NAKSEVK", "NAKSEVKSOFOR", "NAKSEVKLIST", "NAKSEVKLISTALT",
                                "NAKHARCAMA", "NAKHARCAMAALT", "NAKHARCAMALISTEALT", "TOPLUTASIMA"};
    const QDir dir(QStringLiteral(LUMORA_DEFDIZAYN));
    // Comparing the count with the folder makes a newly added design fail until it is listed
    // above, so it can't go unchecked.
    EXPECT_EQ(dir.entryList({"*.zrp"}, QDir::Files, QDir::Name).size(), names.size());
    for (const QString& n : names) {
        SCOPED_TRACE(n.toStdString());
        Nesneler d;
        // Loading is asserted because the walk below would have nothing to look at after a
        // failure.
        ASSERT_NO_THROW(d = ZrpYukle(dir.filePath(n)));
        ASSERT_FALSE(d.empty());
        int bound = 0;
        for (auto& c : d)
            c->Walk([&](TRaporNesnesi& o) {
                const QString ds = o.HintDeger(QStringLiteral("DATASET"));
                // Objects without a DATASET hint, such as fixed texts and lines, are not bound and
                // don't count.
                if (ds.isEmpty()) return;
                ++bound;
                EXPECT_TRUE(dataNames.contains(ds)) << o.Name.toStdString() << " " << ds.toStdString();
            });
        // Without this a design whose hints were lost in loading would pass, as there would be no
        // name left to reject.
        EXPECT_GT(bound, 0);
    }
}

// Runs the shipped invoice from three in-memory datasets to a PDF and checks each page's text. The
// number of lines is chosen so that two pages are full and the third is half full.
TEST(DefDizayn, TheInvoicePrintsTwentyFiveLinesOnThreePages) {
    db::MemDataSet head, lines, vat;
    // All fields are strings, so the amounts below are given already formatted and appear as
    // written.
    for (const char* f : {"UNVANI", "FATURA_NO", "TARIHI", "TOPLAM", "TOPLAM_ISKONTO", "TOPLAM_ARA", "TOPLAM_KDV", "TOPLAM_GENEL"})
        head.addField(QString::fromLatin1(f), db::FieldType::String, 40);
    for (const char* f : {"STOKKODU", "CINSI", "MIKTARI", "BIRIMI", "KPB_FIYAT", "KPB_ARATUTAR"})
        lines.addField(QString::fromLatin1(f), db::FieldType::String, 40);
    for (const char* f : {"KDV_ORAN", "KDV_TOPLAM"}) vat.addField(QString::fromLatin1(f), db::FieldType::String, 40);
    head.open();
    lines.open();
    vat.open();
    // Values go by position, in the order the fields were added: the first is UNVANI and the last,
    // 3.000,00, is TOPLAM_GENEL. The sums agree with the lines: 25 × 100,00 is 2.500,00, and 20
    // percent of that is 500,00.
    head.appendRecord({"Örnek Ticaret Ltd. Şti.", "A-000125", "16.12.2026", "2.500,00", "0,00", "2.500,00", "500,00", "3.000,00"});
    vat.appendRecord({"20", "500,00"});
    // The number is padded to three digits, giving STK001 to STK025, while the name stays unpadded
    // as "Ürün 1" to "Ürün 25".
    for (int i = 1; i <= 25; ++i)
        lines.appendRecord({QStringLiteral("STK%1").arg(i, 3, 10, QLatin1Char('0')), QStringLiteral("Ürün %1").arg(i), "1",
                            "Adet", "100,00", "100,00"});
    TZtRapor r;
    // The report asks for its data by name and gets pointers to the local datasets, which have to
    // outlive the export. Another name gets null.
    r.OnGetDataSet = [&](TZtRapor&, const QString& n, db::DataSet*& d) {
        d = n == QLatin1String("FATURA") ? static_cast<db::DataSet*>(&head)
            : n == QLatin1String("FATURAHAREKET") ? static_cast<db::DataSet*>(&lines)
            : n == QLatin1String("FATURAOZEL")    ? static_cast<db::DataSet*>(&vat)
                                                  : nullptr;
    };
    QStringList messages;
    // Messages are collected in place of being shown, so a complaint during export fails the test
    // with its text. The handler is static and captures a local, hence the reset right after the
    // export.
    TZtRapor::MesajGoster = [&](const QString& m, const QString&) { messages << m; };
    QTemporaryDir dir;
    const QString pdf = dir.filePath("fatura.pdf");
    r.ExportReport(QDir(QStringLiteral(LUMORA_DEFDIZAYN)).filePath("fatura.zrp"), pdf, QStringLiteral("PDF"));
    TZtRapor::MesajGoster = nullptr;
    EXPECT_TRUE(messages.isEmpty()) << messages.join("; ").toStdString();
    const QStringList pages = pdftest::pages(pdf);
    ASSERT_EQ(pages.size(), 3);
    const int per[] = {10, 10, 5};
    for (int p = 0; p < 3; ++p) {
        EXPECT_TRUE(pages[p].contains("A-000125") && pages[p].contains("Örnek Ticaret")) << "header on page " << p + 1;
        EXPECT_TRUE(pages[p].contains("Cinsi")) << "column heads on page " << p + 1;
        // Each line prints its product name once, so counting "Ürün " counts the lines on the
        // page.
        EXPECT_EQ(int(pages[p].count(QStringLiteral("Ürün "))), per[p]) << p + 1;
        // The comparison works both ways: the grand total has to be on the third page and must be
        // absent from the first two.
        EXPECT_EQ(pages[p].contains("Genel Toplam"), p == 2);
        EXPECT_TRUE(pages[p].contains(QStringLiteral("Sayfa %1").arg(p + 1)));
    }
    EXPECT_TRUE(pages[2].contains("3.000,00"));
    EXPECT_TRUE(pages[2].contains("Ürün 25"));
}
