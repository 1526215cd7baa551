// The layout printer on a real year database: designs written through the
// codec, datasets of stand-in modules and forms registered as the program's
// own are, pages read back from the prepared recordings, pictures and PDFs.
#include "core/util/ZtStorage.h"
#include "platform/db/MemDataSet.h"
#include "platform/print/Printers.h"
#include "platform/report/ReportOutput.h"
#include "platform/report/ReportPage.h"
#include "reporting/engine/RaporKaydi.h"
#include "reporting/lists/OzelRapU.h"
#include "shell/mainwindow/OzelRaporGiris.h"
#include "shell/services/HataYakala.h"
#include "tests/platform/report/PdfText.h"
#include "tests/support/GenelDbTest.h"
#include "ui/forms/AcikFormlar.h"

#include <QDir>
#include <QFile>
#include <QPainter>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

// The day-end report form as the open-form registry knows it.
class TK_GunlukMizanF : public QWidget {
    Q_OBJECT
};

namespace {

namespace pp = platform::printers;
using dizayn::TRaporKaydi;

// A design: the page, seven bands 40 pixels high, then the items.
struct Tasarim {
    // Record 0 is the page and records 1 to 7 are the bands. Items are appended behind them, so
    // the first item has index 8.
    QList<TRaporKaydi> k = QList<TRaporKaydi>(8);
    // The page is A4 at 96 dpi, 794 by 1123 pixels with margins of 38. The flags in the page
    // record say which bands are in use; the seven band records exist either way, which keeps the
    // item indexes fixed.
    explicit Tasarim(const QString& tablo, std::initializer_list<int> bantlar = {dizayn::Detay}) {
        k[0].Genislik = 794;
        k[0].Yukseklik = 1123;
        k[0].Sol = k[0].Ust = k[0].Sag = k[0].Alt = 38;
        k[0].InfoGroup = tablo;
        for (int b : bantlar) k[0].Bantlar[b] = true;
        for (int i = 1; i < 8; ++i) k[i].Yukseklik = 40;
    }
    // Switches a band on and sets its record. Colours keep red in the lowest byte, so 0x0000FF is
    // red and 0xFF0000 is blue; the default is white.
    Tasarim& bant(int b, int yukseklik, const QString& tablo = {}, quint32 renk = 0xFFFFFF) {
        k[0].Bantlar[b] = true;
        k[1 + b].Yukseklik = yukseklik;
        k[1 + b].InfoGroup = tablo;
        k[1 + b].Renk = renk;
        return *this;
    }
    // Adds an item and returns a reference into the list. Use the reference before the next item
    // is added, as growing the list may move its elements. For sahip, 1 is the page itself, 2 the
    // page header, 5 the detail band, 7 the summary and 8 the page footer.
    TRaporKaydi& oge(int sahip, int tag, int x, int y) {
        TRaporKaydi o;
        o.Sahip = sahip;
        o.Tag = tag;
        o.Sol = x;
        o.Ust = y;
        o.Genislik = 300;
        o.Yukseklik = 18;
        o.FontAdi = QStringLiteral("DejaVu Sans");
        o.FontBoyut = 9;
        k << o;
        return k.last();
    }
    // Tag 1 is fixed text, printed as it stands.
    Tasarim& metin(int sahip, const QString& m, int x = 10, int y = 5) {
        oge(sahip, 1, x, y).Metin = m;
        return *this;
    }
    // Tag 2 is a field item. The table caption finds the dataset, and info holds the field name
    // and its title joined by "-", as in "KOD-Kod".
    Tasarim& alan(int sahip, const QString& tablo, const QString& info, int x = 10, int y = 5) {
        TRaporKaydi& o = oge(sahip, 2, x, y);
        o.InfoGroup = tablo;
        o.Info = info;
        return *this;
    }
    // Creates the folder first, because the temporary directory starts without Raporlar or
    // DefDizayn. The path is returned so that the call can stand directly inside Yukle.
    QString yaz(const QString& dosya) const {
        QDir().mkpath(QFileInfo(dosya).absolutePath());
        dizayn::RaporDosyasiYaz(dosya, k);
        return dosya;
    }
};

// Texts come in drawing order, not by their place on the page, so the expected lists in these
// tests also fix the order in which bands and items are drawn.
QStringList metinler(const report::PageStore& s, int sayfa) {
    QStringList l;
    for (const report::DrawOp& o : s.page(sayfa).ops)
        if (o.kind == report::DrawOp::Text) l << o.text;
    return l;
}
QStringList hepsi(const report::PageStore& s) {
    QStringList l;
    for (int i = 0; i < s.count(); ++i) l << metinler(s, i);
    return l;
}

// Stands in for the running program around the printer: three in-memory datasets, a module and a
// form that hand them out, a settings store, and a hook in place of the preview window. Tests fill
// the datasets, write a design, load it and then read the counters and texts that the hook left.
class OzelRapTest : public testdb::GenelDbTest {
protected:
    void SetUp() override {
        GenelDbTest::SetUp();
        varsayilanAyar();
        home = qgetenv("LUMORA_HOME");
        // Points the program's home at the temporary directory, so that paths starting with [pf]
        // lead to the DefDizayn folder there. The old value is kept for TearDown.
        qputenv("LUMORA_HOME", QFile::encodeName(dir.path()));
        // The three datasets share these columns so that satir can fill any of them. Fields are
        // defined before open().
        for (auto* d : {&cari, &hr, &fhr}) {
            d->addField("KOD", db::FieldType::String, 20);
            d->addField("TUTAR", db::FieldType::Float);
            d->addField("SIRKETLOGO", db::FieldType::String, 20);
        }
        cari.name = "Cari_Ds";
        hr.name = "CariHr_Ara_Ds";
        // Only the invoice lines carry this column, so satir's third value may be given for fhr
        // alone.
        fhr.addField("TKPB_ARATUTAR", db::FieldType::Float);
        fhr.name = "FaturaHr_T";
        for (auto* d : {&cari, &hr, &fhr}) d->open();
        // The printer reaches a module's dataset by name through this function. Null means that
        // the module does not have it.
        hassasiyet::ModulKaydet("D_Cari", [this](const QString& n) -> db::DataSet* {
            if (n == "Cari_Ds") return &cari;
            if (n == "CariHr_Ara_Ds") return &hr;
            return nullptr;
        });
        // The first function tells whether the form is open and the last one finds its datasets. A
        // test opens or closes the invoice card just by setting faturaAcik.
        hata::FormKaydet("TK_FaturaF", {[this] { return faturaAcik; }, {}, {}, [this](const QString& n) -> db::DataSet* {
                                            return n == "FaturaHr_T" ? &fhr : nullptr;
                                        }});
        OzelRaporAyarDeposu = &depo;
        OzelRaporOndekiForm = [this] { return ondeki; };
        // Takes the place of the preview window. onizleme keeps counting within a test, while the
        // texts and the page count are those of the last preview.
        report::PreviewHook = [this](const report::PageStore& s, const QString&, const QList<report::PreviewAction>&) {
            ++onizleme;
            sonSayfalar = hepsi(s);
            sayfaSayisi = s.count();
        };
    }
    void TearDown() override {
        // The hooks and registrations below point into this fixture, so they are removed before
        // its members go away. D_Nakliye is registered by a single test, but removing it here also
        // covers that test ending early.
        report::PreviewHook = nullptr;
        OzelRaporAyarDeposu = nullptr;
        OzelRaporOndekiForm = nullptr;
        hata::FormKayitlariniTemizle();
        hassasiyet::ModulSil("D_Cari");
        hassasiyet::ModulSil("D_Nakliye");
        pp::RemoveStandIns();
        qputenv("LUMORA_HOME", home);
        GenelDbTest::TearDown();
    }
    void satir(db::MemDataSet& d, const QString& kod, double tutar, QVariant ara = {}) {
        d.append();
        d.fieldByName("KOD").setValue(kod);
        d.fieldByName("TUTAR").setValue(tutar);
        d.fieldByName("SIRKETLOGO").setValue(QStringLiteral("logo-") + kod);
        // Without a third value the column is not touched, which lets the same function fill
        // datasets that lack it.
        if (ara.isValid()) d.fieldByName("TKPB_ARATUTAR").setValue(ara);
        d.post();
    }
    QString yol(const QString& ad) const { return dir.filePath(ad); }

    QByteArray home;
    db::MemDataSet cari, hr, fhr;
    bool faturaAcik = false;
    TZtStorage depo;
    QString ondeki;
    int onizleme = 0, sayfaSayisi = 0;
    QStringList sonSayfalar;
};

TEST_F(OzelRapTest, BuildsBandsAndItemsOverTheLiveDataset) {
    satir(cari, "C1", 10);
    satir(cari, "C2", 20);
    Tasarim t("Cari", {dizayn::SayfaBaslik, dizayn::Detay, dizayn::SayfaAlti});
    t.metin(2, QString::fromUtf8("Cari Listesi Başlığı"))
        .alan(5, "Cari", "KOD-Cari Kodu")
        .alan(5, "Cari", "KODSUZ")      // no "-": no field
        .metin(0, "sahipsiz")          // parent 0: not placed
        .metin(9, "dokuzuncu")
        .metin(1, "sayfada", 300, 1000)  // on the page itself
        .alan(8, "Cari", "LISTE_ADEDI-Liste Adedi")
        .alan(5, "Cari", "SIRA_NO-Sıra", 400);
    // Tags 0 and 3 are not drawn as text, so neither word may show up in the result.
    t.oge(5, 0, 0, 0).Metin = "tur0";
    t.oge(5, 3, 0, 0).Metin = "tur3";
    TOzelRaporF f;
    f.Yukle(t.yaz(yol("Raporlar/a.lrd")));
    // The header comes first, then the code and row number of each row (C1 1, C2 2), then the text
    // on the page and last the row count in the footer. The field without "-", parent 0 and parent
    // 9 leave no text.
    ASSERT_EQ(onizleme, 1);
    EXPECT_EQ(sonSayfalar, (QStringList{QString::fromUtf8("Cari Listesi Başlığı"), "C1", "1", "C2", "2", "sayfada", "2"}))
        << sonSayfalar.join('|').toStdString();
    EXPECT_TRUE(mesajlar.isEmpty()) << mesajlar.join('|').toStdString();
}

// The same design is printed with the background setting on and off. On keeps the band colour, the
// item colour and the blue text; off gives white paper and black text.
TEST_F(OzelRapTest, ColourRuleAndPageSizeOnThePicture) {
    satir(cari, "C1", 10);
    Tasarim t("Cari", {});
    t.bant(dizayn::Detay, 100, {}, 0x0000FF);  // red band
    t.k[0].Genislik = 400;                       // a page 400 by 600 pixels
    t.k[0].Yukseklik = 600;
    TRaporKaydi& o = t.oge(5, 1, 10, 10);
    o.Metin = "XXXXXXXX";
    o.Renk = 0x00FF00;       // green background
    o.FontRengi = 0xFF0000;  // blue text
    t.yaz(yol("r.lrd"));
    for (const char* zemin : {"1", "0"}) {
        // Set before the form is made and the design loaded, so that each round prints under its
        // own setting.
        ayar("YAZICI_ZEMIN", zemin);
        TOzelRaporF f;
        f.Yukle(yol("r.lrd"));
        ASSERT_EQ(onizleme, zemin[0] == '1' ? 1 : 2);
        EXPECT_NEAR(f.QR.QR.pageSizeMm().width(), 400 / dizayn::PikselMm, 0.01);
        // Drawn at 96 dpi, so one design pixel is about one picture pixel and the positions below
        // can be worked out from the design.
        const QImage img = report::PageImage(f.Sayfalar(), 0, 96);
        EXPECT_NEAR(img.width(), 400, 2);
        const bool on = zemin[0] == '1';
        // the band at the top margin, the item 10 px inside it
        EXPECT_EQ(img.pixelColor(200, 38 + 80).rgb(), on ? qRgb(255, 0, 0) : qRgb(255, 255, 255)) << zemin;
        // The item starts at 38+10 = 48 and is 300 wide, so x = 318 is still inside it but to the
        // right of the eight letters. In height, y = 50 lies within 48 to 66. The point checked
        // before, at y = 118, is below the item but inside the 100-pixel band.
        EXPECT_EQ(img.pixelColor(38 + 280, 38 + 12).rgb(), on ? qRgb(0, 255, 0) : qRgb(255, 255, 255)) << zemin;
        bool mavi = false, siyah = false;
        // Looks through the text area for one clearly blue and one clearly black pixel. The limits
        // are loose because the edges of letters are blended with the background.
        for (int x = 48; x < 200; ++x)
            for (int y = 48; y < 66; ++y) {
                const QColor c = img.pixelColor(x, y);
                mavi |= c.blue() > 150 && c.red() < 80 && c.green() < 80;
                siyah |= c.blue() < 60 && c.red() < 60 && c.green() < 60;
            }
        EXPECT_EQ(mavi, on) << zemin;
        EXPECT_EQ(siyah, !on) << zemin;
    }
}

TEST_F(OzelRapTest, SirketLogoIsTheFieldWhileTheLogoSettingIsOff) {
    satir(cari, "C1", 10);
    ayar("YAZICI_SRKLOGO", "0");
    Tasarim t("Cari");
    t.alan(5, "Cari", "SIRKETLOGO-Şirket Logosu");
    TOzelRaporF f;
    f.Yukle(t.yaz(yol("l.lrd")));
    EXPECT_EQ(sonSayfalar, QStringList{"logo-C1"});
    ayar("YAZICI_SRKLOGO", "1");
    // A second form is loaded, since the setting is applied while the items are built.
    TOzelRaporF g2;
    g2.Yukle(yol("l.lrd"));
    EXPECT_EQ(sonSayfalar, QStringList{}) << "an image, blank without a company picture";
    // A blank picture and a missing item look alike on the page, so the built items are searched
    // for one of the picture kind.
    bool resim = false;
    for (const report::ReportItem& it : g2.QR.DetailBand->Items) resim |= it.Kind == report::ItemKind::Picture;
    EXPECT_TRUE(resim);
}

// The open form in front decides which numbered settings row gives the printer and the copies: 10
// when no listed form is open, 1 for the invoice, 13 and 18 for the instalment card, 2 for the
// dispatch note.
TEST_F(OzelRapTest, PrinterAndCopiesByTheFrontForm) {
    QTemporaryDir out;
    pp::InstallStandIns({{"Lazer", out.filePath("l")}, {"Nokta", out.filePath("n")}, {"Diger", out.filePath("d")}});
    // Adds one named value to the settings store that the printer reads.
    auto deger = [this](const QString& n, const QString& v) {
        TStoredValue& s = depo.StoredValues.Add();
        s.Name = n;
        s.Value = v;
    };
    deger("PrinterStr10", "Diger");
    deger("PrinterStr1", "Lazer");
    deger("Kopya1", "3");
    deger("PrinterStr13", "Lazer");
    deger("Kopya13", "2");
    deger("PrinterStr18", "Nokta");
    deger("Kopya18", "4");
    deger("PrinterStr2", "Kurulu Olmayan");
    deger("Kopya2", "2");
    bool taksit = false, irs = false;
    // These two forms offer no datasets; they matter only as open or closed, switched by the local
    // flags.
    hata::FormKaydet("TK_TaksitHrkF", {[&] { return taksit; }, {}, {}, {}});
    hata::FormKaydet("TK_IrsaliyeF", {[&] { return irs; }, {}, {}, {}});
    Tasarim("Cari").yaz(yol("p.lrd"));
    struct Durum {
        const char* ad;
        std::function<void()> kur;
        QString yazici;
        int kopya;
    };
    // The cases build on each other, as each one changes only some of the switches. The fourth,
    // for example, still has the instalment card open from the third and only moves another form
    // to the front. Reordering them changes what they test.
    const QList<Durum> durumlar = {
        {"none open", [] {}, "Diger", 1},
        {"invoice card in front", [&] { faturaAcik = true, ondeki = "K_FaturaF"; }, "Lazer", 3},
        {"instalment card in front: rows 13 then 18", [&] { faturaAcik = false, taksit = true, ondeki = "K_TaksitHrkF"; },
         "Nokta", 4},
        {"a listed form open, another in front", [&] { ondeki = "K_StokF"; }, QString(), 1},
        {"a printer not installed", [&] { taksit = false, irs = true, ondeki = "K_IrsaliyeF"; }, QString(), 2},
    };
    for (const Durum& d : durumlar) {
        // For the instalment card, row 13 gives Lazer with 2 copies and row 18 then replaces it
        // with Nokta and 4.
        d.kur();
        TOzelRaporF f;
        f.Yukle1(yol("p.lrd"));
        EXPECT_EQ(pp::Name(f.QR.QR.PrinterIndex), d.yazici.isEmpty() ? pp::Name(-1) : d.yazici) << d.ad;
        if (d.yazici.isEmpty()) {
            // Index -1 stands for no chosen printer. A printer that is not installed also ends
            // here, but the copies of its row are still taken.
            EXPECT_EQ(f.QR.QR.PrinterIndex, -1) << d.ad;
        }
        EXPECT_EQ(f.QR.QR.Copies, d.kopya) << d.ad;
    }
    // the print goes to the chosen printer with its copies
    faturaAcik = true;
    // Puts the invoice card back in front, so row 1 applies: Lazer with 3 copies.
    irs = false;
    ondeki = "K_FaturaF";
    satir(cari, "C1", 1);
    TOzelRaporF f;
    f.YukleYaz(yol("p.lrd"));
    const QStringList jobs = pp::StandInJobs();
    ASSERT_EQ(jobs.size(), 1);
    EXPECT_TRUE(QFileInfo(jobs[0]).fileName().startsWith("Lazer")) << jobs[0].toStdString();
    QProcess p;
    p.start("pdfinfo", {jobs[0]});
    ASSERT_TRUE(p.waitForFinished());
    const QString info = QString::fromLatin1(p.readAllStandardOutput());
    EXPECT_EQ(QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)")).match(info).captured(1), "3")
        << "three copies of one page: " << info.toStdString();
}

// Only row 10 is set, as no listed form is open. The design asks for a paper of its own, so it
// shows whether the printer's paper or the design's is used.
TEST_F(OzelRapTest, AChosenPrinterBringsItsDefaultPaper) {
    QTemporaryDir out;
    platform::StandInPrinter mektup{"Mektup", out.filePath("m")};
    mektup.Paper = QPageSize(QPageSize::Letter);
    pp::InstallStandIns({mektup, {"A5li", out.filePath("a"), false, false, QPageSize(QPageSize::A5)}});
    // Kept as a reference so that the loop can change the stored printer name in place; a new form
    // reads it again at each load.
    TStoredValue& v = depo.StoredValues.Add();
    v.Name = "PrinterStr10";
    Tasarim t("Cari");
    t.k[0].Genislik = 500;  // a custom paper of the design
    t.yaz(yol("k.lrd"));
    // 794 pixels are 210 mm, so the design's 500 by 1123 pixels come to about 132.2 by 297 mm.
    const QSizeF tasarim(500 / (794.0 / 210), 1123 / (794.0 / 210));
    struct Durum {
        const char* yazici;
        QSizeF mm;
    };
    for (const Durum& d : {Durum{"", tasarim}, Durum{"Mektup", QPageSize(QPageSize::Letter).size(QPageSize::Millimeter)},
                           Durum{"A5li", QSizeF(148, 210)}, Durum{"Kurulu Olmayan", QPageSize(QPageSize::Letter).size(QPageSize::Millimeter)}}) {
        v.Value = QString::fromLatin1(d.yazici);
        TOzelRaporF f;
        f.Yukle1(yol("k.lrd"));
        const QSizeF mm = f.QR.QR.pageSizeMm();
        EXPECT_NEAR(mm.width(), d.mm.width(), 0.5) << d.yazici;
        EXPECT_NEAR(mm.height(), d.mm.height(), 0.5) << d.yazici;
    }
}

// No send function is set here, which is how the printer sees that there is no mail form. The page
// files are normally written before sending, so a missing Temp1.Gif shows that it stopped ahead of
// that.
TEST_F(OzelRapTest, MailIsOffWithoutTheMailForm) {
    satir(cari, "C1", 1);
    Tasarim("Cari").yaz(yol("m.lrd"));
    TOzelRaporF f;
    f.YukleEMail(yol("m.lrd"));
    ASSERT_EQ(mesajlar.size(), 1);
    EXPECT_TRUE(mesajlar[0].contains(QString::fromUtf8("E-Mail formu yüklü değil"))) << mesajlar[0].toStdString();
    EXPECT_FALSE(QFileInfo::exists(genel.TempDizini() + "Temp1.Gif")) << "no page is rendered";
}

TEST_F(OzelRapTest, CarriedForwardTotalsOnOneAndThreePages) {
    faturaAcik = true;
    ondeki = "K_FaturaF";
    Tasarim t(QString::fromUtf8("Fatura Hareketleri"), {dizayn::SayfaBaslik, dizayn::Detay, dizayn::SayfaAlti});
    // In the page record this flag has nothing to do with wrapping; it turns the carried-forward
    // totals on.
    t.k[0].WWrap = true;  // carried-forward totals on
    // The margins leave 1123-76 = 1047 pixels. Less 40 each for header and footer that is 967,
    // room for three rows of 300.
    t.bant(dizayn::Detay, 300);
    t.alan(5, QString::fromUtf8("Fatura Hareketleri"), "KOD-Kod").metin(8, "ALTBILGI");
    t.yaz(yol("n.lrd"));
    // One row fits on one page, so there is nothing to carry and no total label is expected.
    satir(fhr, "S1", 0, 100.5);
    {
        TOzelRaporF f;
        f.Yukle(yol("n.lrd"));
        EXPECT_TRUE(f.NakliYekunAcik());
        ASSERT_EQ(sayfaSayisi, 1);
        EXPECT_EQ(sonSayfalar, (QStringList{"S1", "ALTBILGI"})) << "no head total; the footer after the summary";
    }
    satir(fhr, "S2", 0, 200);
    satir(fhr, "S3", 0, 300);
    satir(fhr, "S4", 0, 400);
    satir(fhr, "S5", 0, 1000);
    satir(fhr, "S6", 0, 7);
    satir(fhr, "S7", 0, 8);
    TOzelRaporF f;
    f.Yukle(yol("n.lrd"));
    // Seven rows at three to a page make pages of 3, 3 and 1.
    ASSERT_EQ(sayfaSayisi, 3);
    const report::PageStore& s = f.Sayfalar();
    // 100.50+200+300 = 600.50 is carried from page 1. Page 2 adds 400+1000+7 and carries 2,007.50.
    // Where a total is carried onward, its label stands in place of the footer text.
    EXPECT_EQ(metinler(s, 0), (QStringList{"S1", "S2", "S3", QString::fromUtf8("NAKLI YEKUN   :  600,50")}));
    EXPECT_EQ(metinler(s, 1),
              (QStringList{"S4", "S5", "S6", QString::fromUtf8("NAKLI YEKUN   :  2.007,50"),
                           QString::fromUtf8("NAKLI YEKUN   :  600,50")}))
        << "rows, then the foot and the head label";
    // The last page repeats the incoming 2,007.50 at its head without the 8 of its own row, and
    // the footer text returns.
    EXPECT_EQ(metinler(s, 2), (QStringList{"S7", QString::fromUtf8("NAKLI YEKUN   :  2.007,50"), "ALTBILGI"}));
}

// Both balance lists call their dataset Bky_Q, so the two forms hand out different objects and the
// returned pointer tells which form was asked.
TEST_F(OzelRapTest, CaptionsFindTheirDatasetsByTheTable) {
    db::MemDataSet bky1, bky2;
    bool b1 = true, b2 = true;
    hata::FormKaydet("TF_BakiyeF", {[&] { return b1; }, {}, {}, [&](const QString& n) { return n == "Bky_Q" ? &bky1 : nullptr; }});
    hata::FormKaydet("TF_BakiyeHrkF", {[&] { return b2; }, {}, {}, [&](const QString& n) { return n == "Bky_Q" ? &bky2 : nullptr; }});
    TOzelRaporF f;
    EXPECT_EQ(f.DataSetBul("Cari Hareketleri"), &hr);
    EXPECT_EQ(f.DataSetBul("Taksit Hareketleri"), &hr) << "both captions name one dataset";
    EXPECT_EQ(f.DataSetBul(QString::fromUtf8("Özel Değerler")), &g->RxOzelDeger);
    EXPECT_EQ(f.DataSetBul("Cari Bakiye-Cari"), &bky1) << "both lists open: TF_BakiyeF";
    b1 = false;
    // With the first list closed the search goes on to the next row of the same caption, so a
    // closed form does not end it while another row can still answer.
    EXPECT_EQ(f.DataSetBul("Cari Bakiye-Cari"), &bky2);
    faturaAcik = true;
    EXPECT_EQ(f.DataSetBul("Fatura Hareketleri"), &fhr) << "the card's own lines while it is open";
    EXPECT_TRUE(mesajlar.isEmpty());
    // a caption differing only in case, and both balance lists closed: no match, no message
    b2 = false;
    // When nothing matches, the special-values dataset is returned without a message. This differs
    // from the next group, where the caption is known but its owner cannot supply the dataset.
    for (const char* c : {"cari hareketleri", "Cari Bakiye-Cari"}) {
        EXPECT_EQ(f.DataSetBul(QString::fromUtf8(c)), &g->RxOzelDeger) << c;
        EXPECT_TRUE(mesajlar.isEmpty()) << c;
    }
    // a closed form, an owner not in this system, a module not there: the message and none
    for (const char* c : {"Toplu Tş.İrs.Toplam", "Garson Satış Raporu", "Fatura", "Kasa Alt Toplam"}) {
        mesajlar.clear();
        EXPECT_EQ(f.DataSetBul(QString::fromUtf8(c)), nullptr) << c;
        ASSERT_EQ(mesajlar.size(), 1) << c;
        EXPECT_TRUE(mesajlar[0].startsWith(QString::fromUtf8("Belirtilen rapor dosyası ile"))) << c;
    }
    // Counts rows, not captions: 130 plus 4 second rows make 134. A new row changes this number.
    EXPECT_EQ(OzelRaporTablolari().size(), 134) << "130 captions; four of them take two rows";
}

// Two outcomes are set apart. An unknown caption costs just its own item, while a known caption
// whose form is closed ends the whole load with a message.
TEST_F(OzelRapTest, NoMatchPrintsAnEmptyItemAndAClosedFormStopsTheLoad) {
    satir(cari, "C1", 1);
    Tasarim t("Cari");
    t.alan(5, "Yok Boyle Tablo", "KOD-Kod").alan(5, "Cari", "KOD-Kod", 200);
    TOzelRaporF f;
    f.Yukle(t.yaz(yol("x.lrd")));
    EXPECT_EQ(sonSayfalar, QStringList{"C1"});
    Tasarim t2("Cari");
    t2.alan(5, QString::fromUtf8("Toplu Tş.İrs.Toplam"), "GENEL_TPL-Genel");
    TOzelRaporF f2;
    f2.Yukle(t2.yaz(yol("y.lrd")));
    // Still the one preview of the first form; the second load added none.
    EXPECT_EQ(onizleme, 1) << "nothing previewed";
    EXPECT_EQ(mesajlar.size(), 1);
    // A direct print goes through the same load, so it must stop as well and leave no job.
    f2.YukleYaz(yol("y.lrd"));
    EXPECT_TRUE(pp::StandInJobs().isEmpty());
}

TEST_F(OzelRapTest, MissingDesignSaysSoAndShowsNothing) {
    TOzelRaporF f;
    f.Yukle(yol("yok.lrd"));
    EXPECT_EQ(mesajlar, QStringList{QString::fromUtf8("Özel rapor dosyası bulunamadı")});
    EXPECT_EQ(onizleme, 0) << "no empty page is previewed";
}

TEST_F(OzelRapTest, MergedListsInLineOrder) {
    satir(cari, "C1", 1);
    satir(hr, "H1", 1);
    Tasarim("Cari").metin(5, "birinci").yaz(yol("Raporlar/bir.lrd"));
    Tasarim("Cari Hareketleri").metin(5, "ikinci").alan(5, "Cari Hareketleri", "KOD-Kod", 300).yaz(yol("Raporlar/iki.lrd"));
    Tasarim("Cari").metin(5, QString::fromUtf8("üçüncü")).yaz(yol("DefDizayn/uc.lrd"));
    // Writes a merged list and returns its path, so the files are made while the table of cases
    // below is being built, before any of them is loaded.
    auto birlesik = [&](const QString& ad, const QStringList& l) {
        dizayn::BirlesikDosyaYaz(ad, l);
        return ad;
    };
    struct Durum {
        QString dosya;
        QStringList beklenen;
    };
    // Part names are looked up in the folder of the list that names them, as uc.lrd is in
    // DefDizayn. Blank lines are passed over, the order of the lines is the order of printing, and
    // the extension counts in any letter case. With [pf], the file name C.LRB also finds c.lrb.
    const QList<Durum> durumlar = {
        {birlesik(yol("Raporlar/a.lrb"), {"bir.lrd", "iki.lrd", "", ""}), {"birinci", "ikinci", "H1"}},
        {birlesik(yol("Raporlar/b.LrB"), {"iki.lrd", "bir.lrd"}), {"ikinci", "H1", "birinci"}},
        {birlesik(yol("DefDizayn/c.lrb"), {"", "", "uc.lrd", ""}), {QString::fromUtf8("üçüncü")}},
        {QStringLiteral("[pf]/c.lrb"), {QString::fromUtf8("üçüncü")}},
        {QStringLiteral("[pf]/C.LRB"), {QString::fromUtf8("üçüncü")}},
    };
    for (const Durum& d : durumlar) {
        TOzelRaporF f;
        f.Yukle(d.dosya);
        EXPECT_EQ(sonSayfalar, d.beklenen) << d.dosya.toStdString();
    }
    TOzelRaporF f;
    f.Yukle(birlesik(yol("Raporlar/d.lrb"), {"bir.lrd", "iki.lrd"}));
    EXPECT_EQ(f.RepCount, 4) << "the designer writes four lines";

    // a part naming a closed list: the message, nothing previewed; a missing part the same
    Tasarim(QString::fromUtf8("Toplu Tş.İrs.Toplam")).yaz(yol("Raporlar/kapali.lrd"));
    // bir.lrd can be read in both rounds, yet nothing of it is shown: a closed table or a missing
    // part drops the whole list.
    for (const char* ikinci : {"kapali.lrd", "olmayan.lrd"}) {
        const int once = onizleme;
        // Emptied in each round, so that the single message expected belongs to the part under
        // test.
        mesajlar.clear();
        TOzelRaporF g2;
        g2.Yukle(birlesik(yol("Raporlar/e.lrb"), {"bir.lrd", QString::fromLatin1(ikinci)}));
        EXPECT_EQ(onizleme, once) << ikinci;
        EXPECT_EQ(mesajlar.size(), 1) << ikinci;
    }
}

// With rows of 400 pixels, two fit into the 1047 between the margins, so six rows make three pages
// and three files, numbered from 1.
TEST_F(OzelRapTest, MailWritesEveryPageAsAGifInTheUsersFolder) {
    for (int i = 0; i < 6; ++i) satir(cari, QStringLiteral("C%1").arg(i), i);
    Tasarim t("Cari");
    t.bant(dizayn::Detay, 400).alan(5, "Cari", "KOD-Kod");
    t.yaz(yol("m.lrd"));
    QStringList ekler;
    // Setting a send function is what makes mail available. This one keeps the file names instead
    // of sending them.
    OzelRaporMailKaydi().Gonder = [&](const QStringList& l) { ekler = l; };
    TOzelRaporF f;
    f.YukleEMail(yol("m.lrd"));
    // The function refers to the local ekler, so it is taken away before the first assertion can
    // leave the test.
    OzelRaporMailKaydi().Gonder = nullptr;
    ASSERT_EQ(ekler.size(), 3);
    const QString klasor = genel.TempDizini();
    for (int i = 0; i < 3; ++i) EXPECT_EQ(ekler[i], klasor + QStringLiteral("Temp%1.Gif").arg(i + 1));
    EXPECT_TRUE(klasor.contains("/TEMP/")) << klasor.toStdString();
    QProcess p;
    // Reads the files back with Pillow, which the system Python must have. Besides format and size
    // it compares the corner pixel with the one diagonally inside it; False means they differ, as
    // a frame along the edge makes them.
    p.start("/usr/bin/python3", {"-c", "import sys\nfrom PIL import Image\nfor f in sys.argv[1:]:\n im = Image.open(f); "
                                       "print(im.format, im.size[0], im.size[1], im.getpixel((0, 0)) == im.getpixel((1, 1)))",
                                 ekler[0], ekler[1], ekler[2]});
    ASSERT_TRUE(p.waitForFinished(30000));
    const QStringList satirlar = QString::fromLatin1(p.readAllStandardOutput()).trimmed().split('\n');
    ASSERT_EQ(satirlar.size(), 3) << p.readAllStandardError().toStdString();
    for (const QString& s : satirlar) EXPECT_EQ(s, "GIF 794 1123 False") << "framed A4 pages at 96 dpi";
}

// Three slips give 100+200+300 = 600, transfers 10+0+5 = 15 and payments 50+0+20 = 70. Only the
// two slips with GON_ALAN "1" count for ALICIDAN, so it is 100+300 = 400.
TEST_F(OzelRapTest, TransportSubTotalsOfTheSlipList) {
    db::MemDataSet nak, alt;
    nak.name = "NakAra_Ds";
    for (const char* f : {"NAK_UCRETI", "HAVALE_TUTARI", "ODENEN_TUTAR"}) nak.addField(f, db::FieldType::Float);
    nak.addField("GON_ALAN", db::FieldType::String, 1);
    nak.open();
    nak.appendRecord({100, 10, 50, "1"});
    nak.appendRecord({200, 0, 0, "0"});
    nak.appendRecord({300, 5, 20, "1"});
    for (const char* f : {"GENEL_TPL", "HAVALE_TPL", "ALICIDAN", "PESIN_ODENEN", "ODENEN_TUTAR"})
        alt.addField(f, db::FieldType::Float);
    alt.addField("ALT_BILGI", db::FieldType::String, 100);
    alt.open();
    // A leftover row that must be gone after the load; its nines would show up in the sums if it
    // were kept.
    alt.appendRecord({9, 9, 9, 9, 9, "eski"});
    hassasiyet::ModulKaydet("D_Nakliye", [&](const QString& n) { return n == "NakAra_Ds" ? &nak : nullptr; });
    hata::FormKaydet("TF_NakliyeF", {[] { return true; }, {}, {}, [&](const QString& n) {
                                         return n == "AltToplam_T" ? &alt : nullptr;
                                     }});
    Tasarim t(QString::fromUtf8("Toplu Tş.İrs."), {dizayn::Detay, dizayn::Ozet});
    t.alan(5, QString::fromUtf8("Toplu Tş.İrs."), "NAK_UCRETI-Ücret")
        .alan(7, QString::fromUtf8("Toplu Tş.İrs.Toplam"), "GENEL_TPL-Genel");
    t.yaz(yol("t.lrd"));
    // The second round starts with the first round's totals in the table. It must give 600 again,
    // not 1200.
    for (int tur = 0; tur < 2; ++tur) {
        TOzelRaporF f;
        f.Yukle(yol("t.lrd"));
        ASSERT_EQ(alt.recordCount(), 1) << "emptied at the start, one row made on the first detail row";
        alt.first();
        EXPECT_EQ(alt.fieldByName("GENEL_TPL").asFloat(), 600);
        EXPECT_EQ(alt.fieldByName("HAVALE_TPL").asFloat(), 15);
        EXPECT_EQ(alt.fieldByName("ALICIDAN").asFloat(), 400);
        EXPECT_EQ(alt.fieldByName("PESIN_ODENEN").asFloat(), 400) << "under ALICIDAN's condition";
        EXPECT_EQ(alt.fieldByName("ODENEN_TUTAR").asFloat(), 70);
        // The summary band is printed after the detail rows, so by then the sub-totals are
        // complete.
        EXPECT_EQ(sonSayfalar.last(), "600") << "the summary reads the sub-total table";
    }
}

// Each row carries the flags that choose its style. The master row with DURUM 1 is bold 9 on grey
// and the one with 128 bold 8 on white. The other two rows, whichever way HAREKET is set, are
// italic 8 on white.
TEST_F(OzelRapTest, DayEndRowsTakeTheirStylesWhileTheDayEndFormExists) {
    db::MemDataSet genelT;
    genelT.name = "Genel_T";
    genelT.addField("DURUM", db::FieldType::Integer);
    genelT.addField("MASTER", db::FieldType::Boolean);
    genelT.addField("HAREKET", db::FieldType::Boolean);
    genelT.addField("ACIKLAMA", db::FieldType::String, 40);
    genelT.open();
    genelT.appendRecord({1, true, false, "toplam"});
    genelT.appendRecord({128, true, false, "master 128"});
    genelT.appendRecord({150, false, false, "hareket"});
    genelT.appendRecord({50, false, true, "hareketli"});
    TK_GunlukMizanF form;
    // The printer looks for the day-end form among the open forms, so an instance has to be
    // registered besides the dataset function below.
    acikform::Kaydet(&form);
    hata::FormKaydet("TK_GunlukMizanF", {[] { return true; }, {}, {}, [&](const QString& n) {
                                             return n == "Genel_T" ? &genelT : nullptr;
                                         }});
    Tasarim t(QString::fromUtf8("Gün Sonu Raporu"));
    t.alan(5, QString::fromUtf8("Gün Sonu Raporu"), "ACIKLAMA-Açıklama");
    TOzelRaporF f;
    f.Yukle(t.yaz(yol("g.lrd")));
    ASSERT_EQ(onizleme, 1);
    struct Beklenen {
        const char* metin;
        QRgb zemin;
        bool kalin, egik;
        double boyut;
    };
    const QRgb gri = qRgb(209, 209, 209), beyaz = qRgb(255, 255, 255);
    const QList<Beklenen> beklenen = {{"toplam", gri, true, false, 9},
                                      {"master 128", beyaz, true, false, 8},
                                      {"hareket", beyaz, false, true, 8},
                                      {"hareketli", beyaz, false, true, 8}};
    const QList<report::DrawOp> ops = f.Sayfalar().page(0).ops;
    int i = 0;
    QRgb sonZemin = 0;
    for (const report::DrawOp& o : ops) {
        // A background rectangle is drawn before the text on it, so the last filled one belongs to
        // the next text. A fill of 0 means none and is skipped.
        if (o.kind == report::DrawOp::Rect && o.fill) sonZemin = o.fill;
        if (o.kind != report::DrawOp::Text) continue;
        // Stops before reading past the expected rows if more texts are drawn; the check after the
        // loop catches fewer.
        ASSERT_LT(i, beklenen.size());
        const Beklenen& b = beklenen[i++];
        EXPECT_EQ(o.text, b.metin);
        EXPECT_EQ(sonZemin, b.zemin) << b.metin;
        EXPECT_EQ(bool(o.style & report::DrawOp::Bold), b.kalin) << b.metin;
        EXPECT_EQ(bool(o.style & report::DrawOp::Italic), b.egik) << b.metin;
        EXPECT_EQ(o.pointSize, b.boyut) << b.metin;
        // The design asks for DejaVu Sans, so finding Tahoma shows that the row style replaced the
        // item's font.
        EXPECT_EQ(o.font, "Tahoma") << b.metin;
    }
    // Without this count a page with no text at all would pass.
    EXPECT_EQ(i, 4);
}

} // namespace

#include "OzelRapTest.moc"

// An error while the parts of a merged list are read ends the reading; the
// parts read so far are previewed, printed and mailed.
TEST_F(OzelRapTest, AnErrorWhileReadingThePartsKeepsThePartsReadSoFar) {
    satir(cari, "C1", 1);
    Tasarim("Cari").metin(5, "birinci").yaz(yol("Raporlar/bir.lrd"));
    Tasarim("Cari").metin(5, "ikinci").yaz(yol("Raporlar/iki.lrd"));
    Tasarim("Cari").metin(5, QString::fromUtf8("dördüncü")).yaz(yol("Raporlar/dort.lrd"));
    QFile bozuk(yol("Raporlar/bozuk.lrd"));
    ASSERT_TRUE(bozuk.open(QIODevice::WriteOnly));
    // Two bytes are too short for a design, so reading this part raises an error, unlike a part
    // that is missing.
    bozuk.write("xx");
    bozuk.close();
    const QString liste = yol("Raporlar/g.lrb");
    // A good part follows the broken one on purpose: its absence from the results shows that
    // reading ends at the error and does not skip over it.
    dizayn::BirlesikDosyaYaz(liste, {"bir.lrd", "iki.lrd", "bozuk.lrd", "dort.lrd"});
    {
        TOzelRaporF f;
        f.Yukle(liste);
        EXPECT_EQ(onizleme, 1);
        EXPECT_EQ(sonSayfalar, (QStringList{"birinci", "ikinci"}));
        EXPECT_EQ(mesajlar.size(), 1) << "the error is told";
    }
    {
        QTemporaryDir out;
        pp::InstallStandIns({{"Lazer", out.filePath("l")}});
        TOzelRaporF f;
        f.YukleYaz(liste);
        const QStringList jobs = pp::StandInJobs();
        ASSERT_EQ(jobs.size(), 1);
        // Both parts are in one print job, in list order.
        EXPECT_EQ(pdftest::pages(jobs[0]).join('\n').simplified(), QStringLiteral("birinci ikinci"));
    }
    QStringList ekler;
    OzelRaporMailKaydi().Gonder = [&](const QStringList& l) { ekler = l; };
    TOzelRaporF f;
    f.YukleEMail(liste);
    OzelRaporMailKaydi().Gonder = nullptr;
    // Each of the two parts that were read fills one page, and each page becomes one attachment.
    EXPECT_EQ(ekler.size(), 2);
}
