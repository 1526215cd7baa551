// The label design: the sheet and items read, edited, written and read back,
// the values the panel refuses, the preview sheet and the printed labels.
#include "designers/EtiketU.h"
#include "platform/report/ReportOutput.h"
#include "reporting/engine/prn_etiketU.h"
#include "tests/platform/report/PdfText.h"
#include "tests/support/EtiketTasarimi.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using tasarim::TEtiketSayfasi;
using tasarim::TEtiketTasarimi;
using testetiket::px;

namespace {

// Writes label designs to files in a temporary folder, reads them back, and compares both the
// values and the raw bytes. The testetiket helpers write a small starting design. The tests then
// edit it through EtiketTasarimiOku and EtiketTasarimiYaz and hand the file to the sheet printer,
// Tprn_etiketF. Printed places are taken from the prepared pages by yerler, in millimetres, while
// the design itself holds pixels. The printer must open a file with Ac before it prepares or
// prints rows; the preview is set up by OnizlemeKur from the design in memory instead.
QByteArray icerik(const QString& d) {
    QFile f(d);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Compares field by field with EXPECT, so one run reports each field that differs. A field added
// to the sheet needs its own line here, or a round trip that loses it goes unnoticed by this
// check.
void ayniSayfa(const TEtiketSayfasi& a, const TEtiketSayfasi& b) {
    EXPECT_EQ(a.Genislik, b.Genislik);
    EXPECT_EQ(a.Yukseklik, b.Yukseklik);
    EXPECT_EQ(a.SolBosluk, b.SolBosluk);
    EXPECT_EQ(a.SagBosluk, b.SagBosluk);
    EXPECT_EQ(a.UstBosluk, b.UstBosluk);
    EXPECT_EQ(a.AltBosluk, b.AltBosluk);
    EXPECT_EQ(a.EYatayAralik, b.EYatayAralik);
    EXPECT_EQ(a.EDikeyAralik, b.EDikeyAralik);
    EXPECT_EQ(a.EYukseklik, b.EYukseklik);
    EXPECT_EQ(a.SutunSayisi, b.SutunSayisi);
    EXPECT_EQ(a.EtiketSayi, b.EtiketSayi);
}

// Text draws of the prepared pages, by text: page and top left (mm).
struct Yer {
    // Counts from 0, as the page index of the PageStore.
    int sayfa;
    QPointF nokta;
};
// A multimap, because the same text stands on many labels. For a repeated key Qt gives the latest
// insertion first, so two maps filled in the same page order can be compared entry by entry.
QMultiMap<QString, Yer> yerler(const report::PageStore& s) {
    QMultiMap<QString, Yer> m;
    for (int p = 0; p < s.count(); ++p)
        for (const report::DrawOp& o : s.page(p).ops)
            if (o.kind == report::DrawOp::Text) m.insert(o.text, {p, o.rect.topLeft()});
    return m;
}

} // namespace

TEST(EtiketTasarimi, TheDefaultEmptyDesignIsOneRecordAndReopensTheSameSheet) {
    QTemporaryDir dir;
    const QString d = dir.filePath("bos.lrd");
    TEtiketTasarimi t;
    EXPECT_EQ(t.Sayfa.SutunSayisi, 3);
    EXPECT_EQ(t.Sayfa.EtiketSayi, 21);
    EXPECT_EQ(t.Sayfa.EYukseklik, px(38));
    EXPECT_EQ(t.Sayfa.SolBosluk, px(7));
    EXPECT_EQ(t.Sayfa.UstBosluk, px(15));
    tasarim::EtiketTasarimiYaz(d, t);
    const QByteArray ilk = icerik(d);
    // The sheet settings take one record of their own, so a design without items still fills
    // exactly one.
    EXPECT_EQ(ilk.size(), dizayn::EtiketKayitBoyu);
    const TEtiketTasarimi g = tasarim::EtiketTasarimiOku(d);
    ayniSayfa(g.Sayfa, t.Sayfa);
    EXPECT_TRUE(g.Ogeler.isEmpty());
    tasarim::EtiketTasarimiYaz(d, g);
    // Equal bytes also cover parts of the record that ayniSayfa does not compare.
    EXPECT_EQ(icerik(d), ilk);
}

TEST(EtiketTasarimi, AnEditedDesignIsWrittenAndReadBackEqualWithItsItemsOnTheLabel) {
    QTemporaryDir dir;
    const QString d = dir.filePath("cari.lrd");
    testetiket::Yaz(d, {QStringLiteral("UNVANI"), QStringLiteral("CARIKODU")}, 10);
    TEtiketTasarimi t = tasarim::EtiketTasarimiOku(d);
    // One fixed "SAYIN" text comes first, then one data item for each field passed to Yaz.
    ASSERT_EQ(t.Ogeler.size(), 3);
    EXPECT_EQ(t.Sayfa.SutunSayisi, 3);
    EXPECT_EQ(t.Sayfa.EYukseklik, px(30));
    t.Sayfa.SutunSayisi = 2;
    t.Sayfa.EYatayAralik = px(4);
    t.Sayfa.EtiketSayi = 30;
    t.Ogeler[1].Sol += 5;
    // a narrow item left of the label and one past its right and bottom edges
    dizayn::TRaporKaydi dar = t.Ogeler[0], tasan = t.Ogeler[0];
    dar.Sol = -10;
    dar.Genislik = 3;
    tasan.Sol = 5000;
    tasan.Ust = 5000;
    t.Ogeler << dar << tasan;
    tasarim::EtiketTasarimiYaz(d, t);
    // One sheet record and five items: the three from the file plus the two added here.
    EXPECT_EQ(icerik(d).size(), 6 * dizayn::EtiketKayitBoyu);

    const TEtiketTasarimi g = tasarim::EtiketTasarimiOku(d);
    ayniSayfa(g.Sayfa, t.Sayfa);
    ASSERT_EQ(g.Ogeler.size(), 5);
    EXPECT_EQ(g.Ogeler[1].Sol, t.Ogeler[1].Sol);
    EXPECT_EQ(g.Ogeler[1].Info, QStringLiteral("UNVANI-UNVANI"));
    EXPECT_EQ(g.Ogeler[0].Metin, QStringLiteral("SAYIN"));
    const int w = t.Sayfa.EtiketGenisligi(), h = t.Sayfa.EYukseklik;
    // Two columns share one gap, so the label is half of what the 10 mm side margins and the 4 mm
    // gap leave: (210 - 20 - 4) / 2 = 93 mm, counted in whole pixels.
    EXPECT_EQ(w, (px(210) - 2 * px(10) - px(4)) / 2);
    // The narrow item went in at -10 with width 3. It comes back at the label's left edge, widened
    // to the least width.
    EXPECT_EQ(g.Ogeler[3].Sol, 0);
    EXPECT_EQ(g.Ogeler[3].Genislik, tasarim::EnAzOgeGenisligi);
    // The item placed at 5000 is pulled back until its right and bottom edges meet those of the
    // label.
    EXPECT_EQ(g.Ogeler[4].Sol + g.Ogeler[4].Genislik, w);
    EXPECT_EQ(g.Ogeler[4].Ust + g.Ogeler[4].Yukseklik, h);
    const QByteArray yazilan = icerik(d);
    tasarim::EtiketTasarimiYaz(d, g);
    // The design g already holds the corrected places. Its bytes match the first writing, so the
    // corrections were made when t was written, not just on reading.
    EXPECT_EQ(icerik(d), yazilan);
}

TEST(EtiketTasarimi, OnlyWholeRecordsAreReadAndAShortFileIsRefused) {
    QTemporaryDir dir;
    const QString d = dir.filePath("e.lrd");
    testetiket::Yaz(d, {QStringLiteral("UNVANI")});
    QByteArray b = icerik(d);
    // Sheet, "SAYIN" and one data item: three records for the cuts below to shorten.
    ASSERT_EQ(b.size(), 3 * dizayn::EtiketKayitBoyu);
    struct Durum {
        // Bytes kept from the start of the file. Of 3 * 480 - 1 bytes two records are whole, the
        // sheet and one item; 2 * 480 + 7 leaves 7 stray bytes that are ignored; 479 does not even
        // hold the sheet.
        int boy;
        int oge;  // -1: refused
    } durumlar[] = {{3 * 480 - 1, 1}, {2 * 480 + 7, 1}, {480, 0}, {479, -1}, {0, -1}};
    for (const Durum& c : durumlar) {
        SCOPED_TRACE(c.boy);
        QFile f(d);
        // WriteOnly empties the file first, and b keeps the full content, so a longer cut before
        // this one leaves nothing behind.
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(b.left(c.boy));
        // Closing flushes the bytes before the design is read from the same path.
        f.close();
        if (c.oge < 0) {
            EXPECT_THROW(tasarim::EtiketTasarimiOku(d), std::runtime_error);
        } else {
            EXPECT_EQ(tasarim::EtiketTasarimiOku(d).Ogeler.size(), c.oge);
        }
    }
    EXPECT_THROW(tasarim::EtiketTasarimiOku(dir.filePath("yok.lrd")), std::runtime_error);
}

TEST(EtiketTasarimi, SheetValuesThatLayOutNoLabelAreInvalid) {
    struct Durum {
        const char* ad;
        // A plain function pointer is enough, as the lambdas below capture nothing.
        void (*degistir)(TEtiketSayfasi&);
        bool gecerli;
    } durumlar[] = {
        {"default", [](TEtiketSayfasi&) {}, true},
        {"no columns", [](TEtiketSayfasi& s) { s.SutunSayisi = 0; }, false},
        {"negative columns", [](TEtiketSayfasi& s) { s.SutunSayisi = -2; }, false},
        {"no labels", [](TEtiketSayfasi& s) { s.EtiketSayi = 0; }, true},
        {"negative labels", [](TEtiketSayfasi& s) { s.EtiketSayi = -1; }, false},
        {"negative column gap", [](TEtiketSayfasi& s) { s.EYatayAralik = -1; }, false},
        {"negative row gap", [](TEtiketSayfasi& s) { s.EDikeyAralik = -1; }, false},
        {"negative margin", [](TEtiketSayfasi& s) { s.UstBosluk = -1; }, false},
        {"negative label height", [](TEtiketSayfasi& s) { s.EYukseklik = -1; }, false},
        {"gaps filling the sheet", [](TEtiketSayfasi& s) { s.EYatayAralik = 400; }, false},
        {"margins filling the sheet", [](TEtiketSayfasi& s) { s.SolBosluk = s.SagBosluk = 397; }, false},
        {"one pixel a label", [](TEtiketSayfasi& s) {
             // Two labels of one pixel and the 792 gap make 794, the same total as the two 397
             // margins refused above. One pixel of width is still a label.
             s.SutunSayisi = 2;
             s.SolBosluk = s.SagBosluk = 0;
             s.EYatayAralik = 792;
         }, true},
    };
    for (const Durum& c : durumlar) {
        // Starts again from the defaults, so changes do not add up from case to case.
        TEtiketSayfasi s = TEtiketSayfasi::Varsayilan();
        c.degistir(s);
        EXPECT_EQ(s.Gecerli(), c.gecerli) << c.ad;
    }
}

TEST(EtiketTasarimi, TheEditedDesignPrintsThroughTheLabelSheetPrinter) {
    QTemporaryDir dir;
    const QString d = dir.filePath("cari.lrd");
    testetiket::Yaz(d, {QStringLiteral("UNVANI"), QStringLiteral("CARIKODU")});
    TEtiketTasarimi t = tasarim::EtiketTasarimiOku(d);
    t.Sayfa.SutunSayisi = 2;
    t.Sayfa.EYatayAralik = px(4);
    t.Ogeler[2].Sol = px(20);
    tasarim::EtiketTasarimiYaz(d, t);

    // Stands in for the printer and must exist before Calistir, which leaves its job there.
    testetiket::Yazici yazici(dir.filePath("pdf"));
    rapor::Tprn_etiketF s;
    ASSERT_TRUE(s.Ac(d, false));
    report::RowsData rows;
    rows.Fields = {QStringLiteral("UNVANI"), QStringLiteral("CARIKODU")};
    for (int i = 1; i <= 3; ++i) rows.Rows << QStringList{QStringLiteral("Firma%1").arg(i), QStringLiteral("C00%1").arg(i)};
    s.Calistir(rows, true, QStringLiteral("Etiket"));
    ASSERT_EQ(testetiket::Yazici::Jobs().size(), 1);
    const QString metin = pdftest::pages(testetiket::Yazici::Jobs().first()).join("");
    for (int i = 1; i <= 3; ++i) {
        EXPECT_TRUE(metin.contains(QStringLiteral("Firma%1").arg(i))) << metin.toStdString();
        EXPECT_TRUE(metin.contains(QStringLiteral("C00%1").arg(i)));
    }
    // The fixed text is printed once for each record.
    EXPECT_EQ(metin.count(QStringLiteral("SAYIN")), 3);
    // two columns (190 - 4) / 2 mm wide, 4 mm apart: the third label opens the second row
    const auto at = yerler(s.Sayfalar());
    // From one column to the next is 93 + 4 = 97 mm, and from one row to the next 30 + 2 = 32 mm.
    const double sutun = (190.0 - 4) / 2 + 4, satir = 30 + 2;
    // With the item 20 mm into the label, C001 is due at 10 + 20 = 30 mm and C002 at 10 + 97 + 20
    // = 127 mm. The 0.3 mm allows for lengths rounded to whole pixels.
    EXPECT_NEAR(at.value("C001").nokta.x(), 10 + t.Ogeler[2].Sol / dizayn::PikselMm, 0.3);
    EXPECT_NEAR(at.value("C002").nokta.x(), 10 + sutun + t.Ogeler[2].Sol / dizayn::PikselMm, 0.3);
    EXPECT_NEAR(at.value("C003").nokta.y(), 10 + satir + t.Ogeler[2].Ust / dizayn::PikselMm, 0.3);
}

TEST(EtiketTasarimi, ThePreviewPutsItsLabelsWhereTheSheetPrinterPrintsThem) {
    QTemporaryDir dir;
    struct Durum {
        const char* ad;
        QStringList alanlar;
        int sutun, etiket;
    } durumlar[] = {{"an empty label", {}, 3, 7}, {"two data items", {"UNVANI", "CARIKODU"}, 2, 5}};
    for (const Durum& c : durumlar) {
        SCOPED_TRACE(c.ad);
        const QString d = dir.filePath("o.lrd");
        testetiket::Yaz(d, c.alanlar, c.etiket, c.sutun);
        TEtiketTasarimi t = tasarim::EtiketTasarimiOku(d);
        // Yaz puts in "SAYIN" even when no field is given, so the empty label has to be cleared by
        // hand.
        if (c.alanlar.isEmpty()) t.Ogeler.clear();
        for (auto& o : t.Ogeler)
            if (o.Tag == 2) o.Metin = dizayn::AlanBul(o.Info);  // a data item shows its field
        tasarim::EtiketTasarimiYaz(d, t);

        rapor::Tprn_etiketF on;
        report::RowsData bos;
        tasarim::OnizlemeKur(t, on, bos, false);
        // The preview brings its own rows, one for each label on the sheet.
        ASSERT_EQ(bos.Rows.size(), c.etiket);
        on.Hazirla(bos);
        const auto o = yerler(on.Sayfalar());
        ASSERT_EQ(o.count(tasarim::Filigran), c.etiket);

        // the printed sheet, each field's text its own name
        rapor::Tprn_etiketF b;
        ASSERT_TRUE(b.Ac(d, false));
        report::RowsData rows;
        rows.Fields = c.alanlar;
        // Each value is the name of its field, the same text the preview items were given above,
        // so both sheets can be matched by text.
        for (int i = 0; i < c.etiket; ++i) rows.Rows << c.alanlar;
        if (c.alanlar.isEmpty()) {
            // Without fields the rows would be empty lists; one dummy column with no text keeps a
            // record for each label.
            rows.Fields = {QStringLiteral("X")};
            for (auto& r : rows.Rows) r = QStringList{QString()};
        }
        b.Hazirla(rows);
        const auto p = yerler(b.Sayfalar());
        // Goes by the printed texts, as the watermark belongs to the preview alone.
        for (const QString& m : p.uniqueKeys()) {
            const QList<Yer> a = o.values(m), e = p.values(m);
            // Must stop here on a difference, since the loop below uses one index for both lists.
            ASSERT_EQ(a.size(), e.size()) << m.toStdString();
            for (qsizetype i = 0; i < a.size(); ++i) {
                EXPECT_EQ(a[i].sayfa, e[i].sayfa);
                EXPECT_NEAR(a[i].nokta.x(), e[i].nokta.x(), 0.01) << m.toStdString();
                EXPECT_NEAR(a[i].nokta.y(), e[i].nokta.y(), 0.01) << m.toStdString();
            }
        }
        // the watermarks stand in the sheet's columns and rows
        const double w = t.Sayfa.EtiketGenisligi() / dizayn::PikselMm, gap = 3;
        QSet<int> kolonlar;
        // Turns a left edge into a column number: with two columns the label is (190 - 3) / 2 =
        // 93.5 mm wide, so a step is 96.5 mm. Rounding absorbs an offset inside the label of less
        // than half a step.
        for (const Yer& y : o.values(tasarim::Filigran)) kolonlar << int(std::lround((y.nokta.x() - 10) / (w + gap)));
        EXPECT_EQ(kolonlar.size(), std::min(c.sutun, c.etiket));
    }
}
