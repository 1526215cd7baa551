// The road from the designer to the printed page: a design drawn with the
// mouse and saved through "Kaydet", printed by the main program's layout
// printer over a year database to a stand-in PDF printer.
#include "Tasarimci.h"

#include "designers/Olcu.h"
#include "platform/print/Printers.h"
#include "reporting/engine/RaporKaydi.h"
#include "reporting/lists/OzelRapU.h"
#include "tests/accounts/CariFixture.h"
#include "tests/designers/PdfKelimeleri.h"

#include <QAction>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using tasarim::TFaturaText;
using tasarimtest::Tasarimci;

namespace {

using pdfkelime::bul;
using pdfkelime::Kelime;
using pdfkelime::kelimeler;

class TasarimYolu : public carifx::CariTest {
protected:
    void SetUp() override {
        CariTest::SetUp();
        platform::printers::InstallStandIns({{QStringLiteral("Lazer"), out.filePath(QStringLiteral("pdf"))}});
    }
    void TearDown() override {
        platform::printers::RemoveStandIns();
        CariTest::TearDown();
    }
    // Prints through a fresh form, so nothing of an earlier print is carried over in it. The
    // result is the newest job's path, or an empty string when no job was made; the tests assert
    // on that before they read the PDF.
    QString yazdir(const QString& tasarim) {
        TOzelRaporF f;
        f.YukleYaz(tasarim);
        const QStringList isler = platform::printers::StandInJobs();
        return isler.isEmpty() ? QString() : isler.last();
    }
    QTemporaryDir out;
};

} // namespace

TEST_F(TasarimYolu, ADesignDrawnWithTheMousePrintsWhereItWasDrawn) {
    kart(QStringLiteral("C1"), QStringLiteral("Alfa"));
    kart(QStringLiteral("C2"), QStringLiteral("Beta"));
    kart(QStringLiteral("C3"), QStringLiteral("Gama"));
    const QString yol = out.filePath(QStringLiteral("Raporlar/cari.lrd"));
    QDir().mkpath(QFileInfo(yol).absolutePath());
    // The measures are copied out of the inner block because the designer is gone when the block
    // ends. What is printed afterwards comes from the saved file alone.
    int sol = 0, ust = 0, baslik = 0, detay = 0;
    QPoint metinYeri, veriYeri;
    {
        Tasarimci t;
        t.BantAc(1);
        t.BantAc(4);
        // the page's table
        t.Satir(18);
        Tasarimci::Sec(t.I()->ComboTable, QStringLiteral("Cari"));
        tasarim::TZTBands* z = t.R()->ZTBands1;
        // the left margin 20 pixels further in, the detail band 10 pixels lower
        Tasarimci::Surukle(t.R()->ShapeSizeable2, {1, 600}, {20, 0});
        Tasarimci::Surukle(z->Band(4), {100, 48}, {0, -20});
        TFaturaText* m = t.Yap(false, {30, 10}, 1);
        t.Satir(24);
        t.Yaz(QStringLiteral("LISTE"));
        Tasarimci::Surukle(m, {40, 5}, {25, 8});
        TFaturaText* v = t.Yap(true, {10, 5}, 4);
        t.Satir(18);
        Tasarimci::Sec(t.I()->ComboTable, QStringLiteral("Cari"));
        t.Satir(19);
        Tasarimci::Sec(t.I()->ComboVeri, QStringLiteral("UNVANI-Tic. Ünvanı"));
        Tasarimci::Surukle(v, {40, 5}, {60, 2});
        // The press lands 2 pixels inside the right edge, so this drag widens the item instead of
        // moving it. The width is read at this moment because the grip depends on it.
        Tasarimci::Surukle(v, {v->width() - 2, 5}, {100, 0});
        ASSERT_EQ(v->Caption(), QStringLiteral("UNVANI-Tic. Ünvanı-1"));
        sol = t.R()->Sayfa.SolBosluk;
        ust = t.R()->Sayfa.UstBosluk;
        baslik = z->Band(1)->Yukseklik();
        detay = z->Band(4)->Yukseklik();
        metinYeri = m->pos();
        veriYeri = v->pos();
        // The 20 is the margin drag made above; the sum is 59 pixels.
        EXPECT_EQ(sol, 36 + 1 + 20 + 2);
        EXPECT_EQ(detay, 30);
        // The path has to be waiting in Dosyalar before the save action runs.
        t.Dosyalar << yol;
        t.w->KaydetMenu->trigger();
        ASSERT_TRUE(t.Mesajlar.isEmpty()) << t.Mesajlar.join('|').toStdString();
    }
    const QString pdf = yazdir(yol);
    ASSERT_FALSE(pdf.isEmpty());
    EXPECT_TRUE(mesajlar.isEmpty()) << mesajlar.join('|').toStdString();
    const QList<Kelime> k = kelimeler(pdf);
    const double F = dizayn::PikselMm;
    const QList<Kelime> liste = bul(k, QStringLiteral("LISTE"));
    // The title sits in band 1 and comes out once, although three cards are listed.
    ASSERT_EQ(liste.size(), 1);
    EXPECT_NEAR(liste[0].x, (sol + metinYeri.x()) / F, 1.0);
    EXPECT_NEAR(liste[0].y, (ust + metinYeri.y()) / F, 1.0);
    const char* adlar[] = {"Alfa", "Beta", "Gama"};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(adlar[i]);
        const QList<Kelime> a = bul(k, QString::fromLatin1(adlar[i]));
        ASSERT_EQ(a.size(), 1);
        EXPECT_NEAR(a[0].x, (sol + veriYeri.x()) / F, 1.0);
        // The detail band repeats for each card, so the rows lie detay = 30 pixels apart below the
        // header band: "Gama" (i = 2) is expected 60 pixels under "Alfa". Pixels divided by F are
        // compared with the PDF's positions, within 1 unit.
        EXPECT_NEAR(a[0].y, (ust + baslik + veriYeri.y() + i * detay) / F, 1.0);
    }
}

TEST_F(TasarimYolu, AChequeDesignWithTheFourthEndorserPrintsIt) {
    satirYaz(QStringLiteral("CEKSENET"), {QStringLiteral("BLCSKODU"), QStringLiteral("CIRO4")},
             {1, QStringLiteral("Dördüncü")}, {});
    cek->CekSen_Ara_Ds.open();
    // as the program's module factory registers it
    hassasiyet::ModulKaydet(QStringLiteral("D_CekSen"), [this](const QString& n) -> db::DataSet* {
        // Just this one dataset is handed out; for another name the lookup gets a null pointer.
        return n == QLatin1String("CekSen_Ara_Ds") ? &cek->CekSen_Ara_Ds : nullptr;
    });
    // The design is built by hand as records: l[0] is the page, l[1] to l[7] are the bands, and
    // the item is appended behind them.
    QList<dizayn::TRaporKaydi> l(8);
    l[0].Genislik = 794, l[0].Yukseklik = 1123;
    l[0].Sol = l[0].Ust = l[0].Sag = l[0].Alt = 38;
    l[0].Bantlar[dizayn::Detay] = true;
    l[0].InfoGroup = QStringLiteral("Çek Senet");
    for (int n = 1; n < 8; ++n) l[n].Yukseklik = 40;
    dizayn::TRaporKaydi o;
    // Owner code 5 means band 4, the detail band; the code is the band number plus one.
    o.Sahip = 5, o.Tag = 2, o.Sol = 10, o.Ust = 5, o.Genislik = 300, o.Yukseklik = 18;
    o.FontAdi = QStringLiteral("DejaVu Sans"), o.FontBoyut = 9;
    o.InfoGroup = QStringLiteral("Çek Senet");
    // The field name may be parted from its title by a comma or by a hyphen, and both spellings
    // have to find CIRO4.
    for (const char* giris : {"CIRO4,Ciro4", "CIRO4-Ciro4"}) {
        SCOPED_TRACE(giris);
        o.Info = QString::fromLatin1(giris);
        // A new copy of the eight records for each pass keeps the item of the first pass out of
        // the second file.
        QList<dizayn::TRaporKaydi> d = l;
        d << o;
        const QString yol = out.filePath(QStringLiteral("cek.lrd"));
        dizayn::RaporDosyasiYaz(yol, d);
        const QString pdf = yazdir(yol);
        ASSERT_FALSE(pdf.isEmpty()) << mesajlar.join('|').toStdString();
        EXPECT_EQ(bul(kelimeler(pdf), QStringLiteral("Dördüncü")).size(), 1);
    }
    // The registered lambda holds this fixture's pointer, so the registration ends with the test.
    hassasiyet::ModulSil(QStringLiteral("D_CekSen"));
}
