// The label sheet: a label design read onto the sheet, rows printed in
// columns with the gap between rows, the positions before the start left
// empty and a page break when the sheet is full, read back from the PDF and
// from where each text landed.
#include "platform/print/Printers.h"
#include "platform/report/ReportOutput.h"
#include "reporting/engine/prn_etiketU.h"
#include "tests/platform/report/PdfText.h"
#include "tests/support/EtiketTasarimi.h"

#include <QFile>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace rapor;

namespace {

// Where each value text landed: its page and its top left corner, mm.
struct Yer {
    // Pages count from zero.
    int sayfa;
    QPointF nokta;
};
// The map is keyed by text, so a text printed twice keeps its last place only. The fixed "SAYIN"
// is on each printed label and is skipped; look up texts that are unique, such as "Firma 3", and
// not the repeated city.
QMap<QString, Yer> yerler(const report::PageStore& s) {
    QMap<QString, Yer> m;
    for (int p = 0; p < s.count(); ++p)
        for (const report::DrawOp& o : s.page(p).ops)
            if (o.kind == report::DrawOp::Text && o.text != QLatin1String("SAYIN")) m[o.text] = {p, o.rect.topLeft()};
    return m;
}

} // namespace

TEST(EtiketSayfasi, LabelsFillColumnsFromTheStartPositionAndBreakPages) {
    QTemporaryDir dir;
    const QString lrd = dir.filePath(QStringLiteral("adres.lrd"));
    testetiket::Yaz(lrd, {QStringLiteral("UNVANI"), QStringLiteral("IL1")});
    // 3 columns of (190 - 2 × 3) / 3 mm; rows of 30 mm and a gap of 2 mm; 8 rows a page
    const double sutun = (190.0 - 6) / 3 + 3, satir = 32;
    struct Durum {
        const char* ad;
        int baslangic;
        int etiket;
        int sayfa;
    };
    // A page has 3 × 8 = 24 positions. Starting at 5 with two labels uses positions 5 and 6, still
    // on the first page, while a 25th label has to open a second page.
    const Durum durumlar[] = {{"from the first position", 1, 4, 1},
                              {"from position 5", 5, 2, 1},
                              {"a full sheet and one more", 1, 25, 2}};
    for (const Durum& d : durumlar) {
        SCOPED_TRACE(d.ad);
        Tprn_etiketF s;
        ASSERT_TRUE(s.Ac(lrd, false));
        EXPECT_EQ(s.QuickRep1.Columns, 3);
        s.EtiketBaslangic = d.baslangic;
        report::RowsData rows;
        rows.Fields = {QStringLiteral("UNVANI"), QStringLiteral("IL1")};
        // The caller provides the empty positions: one blank row for each position before the
        // start, so four of them for a start at 5. They take up space on the sheet like any label.
        for (int i = 1; i < d.baslangic; ++i) rows.Rows << QStringList{QString(), QString()};
        for (int i = 1; i <= d.etiket; ++i) rows.Rows << QStringList{QStringLiteral("Firma %1").arg(i), "İzmir"};
        ASSERT_EQ(s.Hazirla(rows), d.sayfa);
        const auto at = yerler(s.Sayfalar());
        for (int i = 1; i <= d.etiket; ++i) {
            // Positions count from zero across the row and then down. For a start at 5 the second
            // label has position 5, which is page 0, row 5 / 3 = 1 and column 5 % 3 = 2.
            const int konum = d.baslangic - 1 + i - 1;
            const int sayfa = konum / 24, sira = konum % 24 / 3, kolon = konum % 3;
            // A label that was not printed gets page -1, which no expected page equals.
            const Yer y = at.value(QStringLiteral("Firma %1").arg(i), {-1, {}});
            ASSERT_EQ(y.sayfa, sayfa) << i;
            // The text sits 2 mm right of and 8 mm below its label's corner, and the first label
            // starts at 10, 10. Position 5 is thus expected at about x = 10 + 2 × 64.33 + 2 =
            // 140.67 and y = 10 + 32 + 8 = 50.
            EXPECT_NEAR(y.nokta.x(), 10 + kolon * sutun + 2, 0.3) << i;
            EXPECT_NEAR(y.nokta.y(), 10 + sira * satir + 8, 0.3) << i;
        }
        // The cases share one file name, so the old PDF is removed to keep a failed save from
        // being checked against the previous case's pages.
        QFile::remove(dir.filePath("e.pdf"));
        report::SavePdf(s.Sayfalar(), dir.filePath("e.pdf"));
        const QStringList text = pdftest::pages(dir.filePath("e.pdf"));
        ASSERT_EQ(text.size(), d.sayfa);
        // The fixed text is counted too: it must appear once per real label, which means the blank
        // positions print nothing at all, not even "SAYIN".
        EXPECT_EQ(text.join("").count(QStringLiteral("SAYIN")), d.etiket);
        EXPECT_EQ(text.join("").count(QStringLiteral("İzmir")), d.etiket);
        EXPECT_TRUE(text.last().contains(QStringLiteral("Firma %1").arg(d.etiket)));
    }
}

// Covers a file that is too short and one that does not exist. Both must be refused by the return
// value, without throwing and without leaving half a design on the band.
TEST(EtiketSayfasi, ADesignThatCannotBeReadLeavesTheSheetEmpty) {
    QTemporaryDir dir;
    const QString bozuk = dir.filePath(QStringLiteral("kisa.lrd"));
    QFile f(bozuk);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(QByteArray(100, 'x'));  // shorter than one record
    f.close();
    for (const QString& dosya : {bozuk, dir.filePath(QStringLiteral("yok.lrd"))}) {
        Tprn_etiketF s;
        EXPECT_FALSE(s.Ac(dosya, false)) << dosya.toStdString();
        EXPECT_TRUE(s.DetailBand1->Items.empty());
    }
}

// The seventh-label count passes through the design file, and the colour is changed by reading the
// records, editing one and writing them all back.
TEST(EtiketSayfasi, ASerialLabelsCountAndColoursComeFromTheDesign) {
    QTemporaryDir dir;
    const QString lrd = dir.filePath(QStringLiteral("seri.lrd"));
    testetiket::Yaz(lrd, {QStringLiteral("UNVANI")}, 7);
    QList<dizayn::TRaporKaydi> k = dizayn::EtiketDosyasiOku(lrd);
    // The colour keeps red in its lowest byte, whereas the draw operation's colour is ARGB, so
    // this value is expected back as 0xffff0000.
    k[2].FontRengi = 0x000000FF;  // red
    dizayn::EtiketDosyasiYaz(lrd, k);
    // The second argument of Ac decides about colour: with false the text prints black whatever
    // the design says, with true it keeps the design's red.
    for (const bool zemin : {false, true}) {
        Tprn_etiketF s;
        ASSERT_TRUE(s.Ac(lrd, zemin));
        EXPECT_EQ(s.EtiketSayi, 7);
        report::RowsData rows;
        rows.Fields = {QStringLiteral("UNVANI")};
        rows.Rows << QStringList{QStringLiteral("Kırmızı Ltd.")};
        ASSERT_EQ(s.Hazirla(rows), 1);
        // Zero equals neither expected colour, so a text that was never drawn fails the check
        // below.
        quint32 renk = 0;
        for (const report::DrawOp& o : s.Sayfalar().page(0).ops)
            if (o.text == QStringLiteral("Kırmızı Ltd.")) renk = o.color;
        EXPECT_EQ(renk, zemin ? 0xffff0000u : 0xff000000u) << zemin;
    }
}

TEST(EtiketSayfasi, PrintingGoesToTheChosenPrinter) {
    QTemporaryDir dir;
    platform::printers::InstallStandIns({{QStringLiteral("Etiket Yazıcısı"), dir.filePath("cikti")}});
    struct Geri {
        ~Geri() { platform::printers::RemoveStandIns(); }
    } geri;
    const QString lrd = dir.filePath(QStringLiteral("adres.lrd"));
    testetiket::Yaz(lrd, {QStringLiteral("UNVANI")});
    Tprn_etiketF s;
    ASSERT_TRUE(s.Ac(lrd, false));
    s.PrinterIndex = 0;
    report::RowsData rows;
    rows.Fields = {QStringLiteral("UNVANI")};
    rows.Rows = {{QStringLiteral("Şişli Çiçekçilik")}, {QStringLiteral("Ümraniye Ğıda")}};
    s.Calistir(rows, true, QStringLiteral("Etiket"));
    const QStringList jobs = platform::printers::StandInJobs();
    ASSERT_EQ(jobs.size(), 1);
    const QString text = pdftest::pages(jobs[0]).join("");
    EXPECT_TRUE(text.contains(QStringLiteral("Şişli Çiçekçilik")));
    EXPECT_TRUE(text.contains(QStringLiteral("Ümraniye Ğıda")));
}

TEST(EtiketSayfasi, CodesBetweenAsterisksPrintAsCode39Symbols) {
    QTemporaryDir dir;
    const QString lrd = dir.filePath(QStringLiteral("barkod.lrd"));
    testetiket::Yaz(lrd, {QStringLiteral("STOKKODUBARKOD"), QStringLiteral("CINSI"), QStringLiteral("BARKODU_2")});
    Tprn_etiketF s;
    ASSERT_TRUE(s.Ac(lrd, false));
    report::RowsData rows;
    rows.Fields = {QStringLiteral("STOKKODUBARKOD"), QStringLiteral("CINSI"), QStringLiteral("BARKODU_2")};
    // Two of the fields carry their code between asterisks and one is plain text, so both kinds
    // are seen on the same label.
    rows.Rows << QStringList{QStringLiteral("*A1-5*"), QStringLiteral("Vida"), QStringLiteral("*8690001*")};
    ASSERT_EQ(s.Hazirla(rows), 1);
    QList<QImage> semboller;
    QStringList metinler;
    // Symbols are drawn as images and plain values as text, which lets the kinds be told apart by
    // the draw operation.
    for (const report::DrawOp& o : s.Sayfalar().page(0).ops) {
        if (o.kind == report::DrawOp::Image) semboller << o.image;
        if (o.kind == report::DrawOp::Text) metinler << o.text;
    }
    ASSERT_EQ(semboller.size(), 2);
    // an independent reader finds the code within the asterisks, as Code 39
    const char* beklenen[] = {"CODE-39:A1-5", "CODE-39:8690001"};
    for (int i = 0; i < 2; ++i) {
        // The symbol is stretched to four times its height and given a white margin of 20 pixels
        // on each side, which a reader needs to find the start and end. Its width is not scaled,
        // so the bars keep their exact proportions.
        QImage resim(semboller[i].width() + 40, semboller[i].height() * 4 + 40, QImage::Format_RGB32);
        resim.fill(Qt::white);
        QPainter p(&resim);
        p.drawImage(QRect(20, 20, semboller[i].width(), semboller[i].height() * 4), semboller[i]);
        // The painter has to finish before the image it draws on is saved.
        p.end();
        const QString png = dir.filePath(QStringLiteral("s%1.png").arg(i));
        ASSERT_TRUE(resim.save(png));
        EXPECT_EQ(pdftest::barcodes(png), QStringList{QString::fromLatin1(beklenen[i])});
    }
    EXPECT_EQ(metinler, (QStringList{QStringLiteral("SAYIN"), QStringLiteral("Vida")})) << "no asterisk text is left";
}
