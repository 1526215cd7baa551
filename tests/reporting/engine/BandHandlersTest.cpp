// The band and label handlers of a design run: invoice paging, print options
// by page, tags that pick a character or a row, and data-driven band styles,
// page breaks and hidden controls; read back from the prepared pages.
#include "platform/db/MemDataSet.h"
#include "platform/report/ReportPage.h"
#include "tests/reporting/engine/NesneYap.h"
#include "reporting/engine/DizaynAnaU.h"
#include "reporting/engine/DizaynPreviewU.h"
#include "reporting/engine/ZrpDosya.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace rapor;

namespace {

using raportest::obj;

// The parent owns the new object; the returned reference lets the caller put further controls into
// a band and is good as long as the parent lives.
TRaporNesnesi& add(TRaporNesnesi& parent, const char* cls, const QString& name,
                   std::initializer_list<std::pair<const char*, QString>> props) {
    return parent.Add(obj(cls, name, props));
}

// Everything one design run needs: a component, a data set that answers to the name SATIR, and a
// folder for the saved design. The handlers hold this object's address, so it must stay in place,
// and the message handler is static, so only one should be alive at a time.
struct DesignRun {
    QTemporaryDir dir;
    TZtRapor comp;
    db::MemDataSet rows;
    QStringList messages;
    DesignRun() {
        // The order here is the order of the values in row(). AD is the printed text, QR_EK
        // carries style entries, QR_KOMUT a page command and BAS hides the row's controls.
        rows.addField(QStringLiteral("AD"), db::FieldType::String, 30);
        rows.addField(QStringLiteral("QR_EK"), db::FieldType::String, 100);
        rows.addField(QStringLiteral("QR_KOMUT"), db::FieldType::String, 20);
        rows.addField(QStringLiteral("BAS"), db::FieldType::Boolean);
        rows.open();
        comp.OnGetDataSet = [this](TZtRapor&, const QString& n, db::DataSet*& d) {
            d = n == QLatin1String("SATIR") ? &rows : nullptr;
        };
        TZtRapor::MesajGoster = [this](const QString& m, const QString&) { messages << m; };
    }
    // Clears the static handler, which would otherwise point at a destroyed object in the next
    // test.
    ~DesignRun() { TZtRapor::MesajGoster = nullptr; }
    void row(const QString& ad, const QString& ek = {}, const QString& komut = {}, bool bas = false) {
        rows.appendRecord({ad, ek, komut, bas});
    }
    // The pages of the design, one list of texts per page.
    QList<QStringList> pages(Nesneler& design, TDizaynPreviewF* keep = nullptr) {
        const QString file = dir.filePath(QStringLiteral("d.zrp"));
        ZrpKaydet(design, file);
        TDizaynPreviewF own(&comp);
        TDizaynPreviewF& f = keep ? *keep : own;
        // File and process are set before Button1Click, which prepares the pages from them.
        f.Filename = file;
        f.FProcess = QStringLiteral("TXT"); // prepares, outputs nothing for a page report
        f.Button1Click();
        QList<QStringList> out = raportest::pageTexts(f.Pages());
        return out;
    }
};

// A small invoice: a page header with "FATURA", a detail band of 6 mm that prints AD, and a
// summary with "GENEL TOPLAM". The hint goes to the report itself and names the data set and the
// paging keys. Tests look up "Baslik" to add controls that print on each page.
std::unique_ptr<TRaporNesnesi> invoice(const QString& hint) {
    auto qr = obj("TQuickRep", QStringLiteral("Report1"), {{"Hint", hint}});
    TRaporNesnesi& head = add(*qr, "TQRBand", QStringLiteral("Baslik"), {{"BandType", "rbPageHeader"}, {"Height", "10"}});
    add(head, "TQRLabel", QStringLiteral("BaslikYazi"), {{"Caption", "FATURA"}, {"Width", "40"}, {"Height", "6"}});
    TRaporNesnesi& det = add(*qr, "TQRBand", QStringLiteral("Detay"), {{"BandType", "rbDetail"}, {"Height", "6"}});
    add(det, "TQRDBText", QStringLiteral("Ad"),
        {{"Hint", "DATASET=SATIR\nDATAFIELD=AD"}, {"Width", "40"}, {"Height", "5"}});
    TRaporNesnesi& sum = add(*qr, "TQRBand", QStringLiteral("Toplam"), {{"BandType", "rbSummary"}, {"Height", "8"}});
    add(sum, "TQRLabel", QStringLiteral("ToplamYazi"), {{"Caption", "GENEL TOPLAM"}, {"Width", "40"}, {"Height", "6"}});
    return qr;
}

// Counts item rows by their prefix, so the header and total texts of a page are left out.
int countRows(const QStringList& texts) {
    return int(std::count_if(texts.begin(), texts.end(), [](const QString& t) { return t.startsWith("Kalem "); }));
}

} // namespace

TEST(BandHandlers, InvoiceRowsPerPage) {
    struct Case {
        const char* name;
        QString hint;
        int rows;
        QList<int> perPage;
    };
    // The 20-row case fills its last page exactly: the break has to wait for an eleventh row on a
    // page, or an empty third page would follow. Zero and text that is no number fall back to 10,
    // so 12 rows give 10 + 2 and 11 give 10 + 1.
    const Case cases[] = {
        {"25 rows by 10", "DATASET=SATIR\nHAREKETSAYISI=10", 25, {10, 10, 5}},
        {"20 rows by 10: no empty third page", "DATASET=SATIR\nHAREKETSAYISI=10", 20, {10, 10}},
        {"0 rows per page counts as 10", "DATASET=SATIR\nHAREKETSAYISI=0", 12, {10, 2}},
        {"not a number counts as 10", "DATASET=SATIR\nHAREKETSAYISI=on", 11, {10, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DesignRun run;
        for (int i = 1; i <= c.rows; ++i) run.row(QStringLiteral("Kalem %1").arg(i));
        Nesneler d;
        d.push_back(invoice(c.hint));
        const QList<QStringList> pages = run.pages(d);
        QList<int> per;
        for (const QStringList& p : pages) per << countRows(p);
        EXPECT_EQ(per, c.perPage);
        for (const QStringList& p : pages) EXPECT_TRUE(p.contains("FATURA")) << "the header on every page";
        EXPECT_TRUE(pages.last().contains("GENEL TOPLAM"));
        // The total belongs after the last row, so with more than one page it must not appear on
        // the first.
        EXPECT_FALSE(pages.first().contains("GENEL TOPLAM") && pages.size() > 1);
    }
}

TEST(BandHandlers, InvoiceRowHeightFromTheMovementArea) {
    DesignRun run;
    for (int i = 1; i <= 3; ++i) run.row(QStringLiteral("Kalem %1").arg(i));
    Nesneler d;
    d.push_back(invoice("DATASET=SATIR\nHAREKETSAYISI=40\nHAREKETALANIYUKSEKLIK=200"));
    // Made here and passed to pages(), because the row positions are read from it afterwards.
    TDizaynPreviewF f(&run.comp);
    run.pages(d, &f);
    QList<double> tops;
    for (const report::DrawOp& o : f.Pages().page(0).ops)
        if (o.text.startsWith("Kalem ")) tops << o.rect.top();
    ASSERT_EQ(tops.size(), 3);
    // The detail band's own height is 6 mm, so a distance of 5 shows that the movement area has
    // replaced it.
    EXPECT_DOUBLE_EQ(tops[1] - tops[0], 5.0) << "200 mm for 40 rows: rows of 5 mm";
    EXPECT_EQ(f.FHareketSayisi, 40);
}

TEST(BandHandlers, PrintOptionsByPage) {
    DesignRun run;
    // 25 rows by 10 make three pages, the fewest that tell a first, a middle and a last page
    // apart.
    for (int i = 1; i <= 25; ++i) run.row(QStringLiteral("Kalem %1").arg(i));
    Nesneler d;
    auto qr = invoice("DATASET=SATIR\nHAREKETSAYISI=10");
    TRaporNesnesi* head = qr->Find(QStringLiteral("Baslik"));
    // All six labels sit in the page header, which prints on every page, so a label missing from a
    // page is the work of its option alone. The last one gets "x" in place of a number.
    for (int o = 0; o <= 5; ++o)
        add(*head, "TQRLabel", QStringLiteral("Secenek%1").arg(o),
            {{"Caption", QStringLiteral("SECENEK%1").arg(o)}, {"Hint", o == 5 ? QStringLiteral("PRINTOPTION=x")
                                                                              : QStringLiteral("PRINTOPTION=%1").arg(o)},
             {"Left", QString::number(50 + o * 20)}, {"Width", "20"}, {"Height", "5"}});
    d.push_back(std::move(qr));
    const QList<QStringList> pages = run.pages(d);
    ASSERT_EQ(pages.size(), 3);
    // One row per option, one column per page: expected[1][2] is option 1 on the third page.
    const QList<QList<bool>> expected{{true, false, false},  // 0: only the first page
                                      {false, false, true},  // 1: only the last
                                      {false, true, true},   // 2: not the first
                                      {true, true, false},   // 3: not the last
                                      {true, true, true},    // 4: every page
                                      {true, true, true}};   // no number: every page
    for (int o = 0; o <= 5; ++o)
        for (int p = 0; p < 3; ++p)
            EXPECT_EQ(pages[p].contains(QStringLiteral("SECENEK%1").arg(o)), expected[o][p]) << o << " page " << p + 1;
}

TEST(BandHandlers, TagsPickACharacterOrARow) {
    DesignRun run;
    for (const char* n : {"Birinci", "İkinci", "ABCDEF", "Dördüncü"}) run.row(QString::fromUtf8(n));
    Nesneler d;
    auto qr = obj("TQuickRep", QStringLiteral("Report1"));
    TRaporNesnesi& title = add(*qr, "TQRBand", QStringLiteral("Baslik"), {{"BandType", "rbTitle"}, {"Height", "10"}});
    // On the third row, "ABCDEF", tag 3 picks the third character, "C". Tag -2 picks the second
    // row, "İkinci"; -5 asks for a fifth row of four; 0 prints the field as it is. Adding 10 keeps
    // the minus sign out of the names, so they become T13, T8, T5 and T10.
    for (int tag : {3, -2, -5, 0})
        add(title, "TQRDBText", QStringLiteral("T%1").arg(tag + 10),
            {{"Hint", "DATASET=SATIR\nDATAFIELD=AD"}, {"Tag", QString::number(tag)},
             {"Left", QString::number(tag * 10 + 60)}, {"Width", "8"}, {"Height", "5"}});
    d.push_back(std::move(qr));
    // The report names no data set of its own, so the title prints from the row the set stands on.
    // That row has to be chosen before the run.
    run.rows.first();
    run.rows.moveBy(2); // on the third row
    TDizaynPreviewF f(&run.comp);
    run.pages(d, &f);
    std::map<QString, QString> byName;
    const report::PageRecord page = f.Pages().page(0);
    QStringList texts;
    for (const report::DrawOp& o : page.ops) texts << o.text;
    EXPECT_TRUE(texts.contains("C")) << texts.join("|").toStdString();
    EXPECT_TRUE(texts.contains(QStringLiteral("İkinci")));
    EXPECT_EQ(texts.count(QString()), 0) << "row 5 of 4 prints nothing";
    // Reading the second row for tag -2 must not leave the data set there, or whatever is printed
    // next would use the wrong row.
    EXPECT_EQ(run.rows.fieldByName("AD").asString(), QStringLiteral("ABCDEF")) << "the dataset stays on its row";
}

TEST(BandHandlers, DataDrivenStylesPageBreaksAndHiddenControls) {
    DesignRun run;
    // Entries are parted by "|", and a repeated FONT.STYLE adds to the one before it: this row
    // must come out both bold and italic.
    run.row("Sarı", "COLOR=clYellow|FONT.STYLE=BOLD|FONT.STYLE=ITALIC|");
    run.row("Düz", "FONT.STYLE=BOLD");
    run.row("Küçük harf", {}, "newpage");
    run.row("Yeni sayfa", {}, "NEWPAGE");
    run.row("Gizli", {}, {}, true);
    Nesneler d;
    d.push_back(invoice("DATASET=SATIR"));
    // a design with a barcode: the "BAS" rule is the barcodes' band step
    add(*d.front()->Find(QStringLiteral("Baslik")), "TStBarCode", QStringLiteral("Kod"),
        {{"Code", "12345"}, {"Left", "120"}, {"Width", "40"}, {"Height", "8"}});
    TDizaynPreviewF f(&run.comp);
    const QList<QStringList> pages = run.pages(d, &f);
    // One break only, and it falls before the row that asks for it, since "Yeni sayfa" itself
    // stands on the second page.
    ASSERT_EQ(pages.size(), 2);
    EXPECT_TRUE(pages[0].contains(QStringLiteral("Küçük harf"))) << "only NEWPAGE in capitals breaks";
    EXPECT_TRUE(pages[1].contains(QStringLiteral("Yeni sayfa")));
    EXPECT_FALSE(pages[1].contains(QStringLiteral("Gizli"))) << "BAS hides the band's controls";
    const report::PageRecord p0 = f.Pages().page(0);
    bool yellow = false;
    for (const report::DrawOp& o : p0.ops) {
        // The row's clYellow arrives as a filled rectangle, with the colour as alpha, red, green
        // and blue.
        if (o.kind == report::DrawOp::Rect && o.fill == 0xffffff00) yellow = true;
        if (o.text == QStringLiteral("Sarı")) {
            EXPECT_TRUE(o.style & report::DrawOp::Bold);
            EXPECT_TRUE(o.style & report::DrawOp::Italic);
        }
    }
    EXPECT_TRUE(yellow);
}

namespace {
// A file store of pictures by key and by link code.
struct PictureStore : IDBDosyaDeposu {
    std::map<qint64, QImage> byKey;
    std::map<QString, QImage> byCode;
    QStringList codes;
    // Holds the list from the latest request only, while codes grows with each one.
    QStringList extensions;
    bool FiltreKonumlan(const QString&) override { return false; }
    bool DosyaKaydet(const QString&, const QString&) override { return false; }
    QStringList Dosyalar() override { return {}; }
    // Looks before it reads, as operator[] on the map would add an empty picture for an unknown
    // key. A null image means no picture.
    QImage ResimAl(qint64 k) override { return byKey.count(k) ? byKey[k] : QImage(); }
    QImage ResimAl(const QString& code, const QStringList& ext) override {
        codes << code;
        extensions = ext;
        return byCode.count(code) ? byCode[code] : QImage();
    }
};

// One plain colour, so a single pixel is enough to tell which picture was drawn.
QImage filled(Qt::GlobalColor c) {
    QImage i(4, 4, QImage::Format_RGB32);
    i.fill(c);
    return i;
}
} // namespace

// Pictures of a detail band from the second file store: by the key the row
// gives through GETVALUE, and by a link code made with "%ad"; a row without
// a key or a stored file prints none.
TEST(BandHandlers, PicturesFromAFileStoreFollowTheRow) {
    DesignRun run;
    // The set is closed while the field is added and opened again after it. Records now have five
    // values, which is why they are appended directly and not through row(), which gives four.
    run.rows.close();
    run.rows.addField(QStringLiteral("RESIMNO"), db::FieldType::Integer);
    run.rows.open();
    run.rows.appendRecord({"A", "", "", false, 5});
    // Key 0 stands for a row without a picture.
    run.rows.appendRecord({"B", "", "", false, 0});
    run.rows.appendRecord({"C", "", "", false, 7});
    // The hints count stores from 1, so DATADBDOSYA=2 means the second one; the empty first store
    // would show up a count from 0 or a fallback to the first.
    PictureStore none, store;
    store.byKey = {{5, filled(Qt::red)}, {7, filled(Qt::blue)}};
    store.byCode = {{"STOK_A", filled(Qt::green)}};
    run.comp.SetAllDbDosya({&none, &store}, {"Bir", "Iki"});
    Nesneler d;
    auto qr = obj("TQuickRep", QStringLiteral("Report1"), {{"Hint", "DATASET=SATIR"}});
    TRaporNesnesi& det = add(*qr, "TQRBand", QStringLiteral("Detay"), {{"BandType", "rbDetail"}, {"Height", "10"}});
    add(det, "TQRImage", QStringLiteral("Anahtar"),
        {{"Hint", "DATAPREFIX=BLKODU=GETVALUE(SATIR.RESIMNO)\nDATADBDOSYA=2"}, {"Width", "8"}, {"Height", "8"}});
    // "%ad" is replaced by the row's AD, which turns the prefix into STOK_A, STOK_B and STOK_C.
    // Only STOK_A is stored.
    add(det, "TQRImage", QStringLiteral("Kod"),
        {{"Hint", "DATASET=SATIR\nDATAFIELD=AD\nDATAPREFIX=STOK_%ad\nDATADBDOSYA=2"}, {"Left", "20"}, {"Width", "8"},
         {"Height", "8"}});
    // There are two stores, so number 3 finds none. A picture drawn here would appear as column 2
    // in the list below.
    add(det, "TQRImage", QStringLiteral("DepoYok"),
        {{"Hint", "DATAPREFIX=BLKODU=GETVALUE(SATIR.RESIMNO)\nDATADBDOSYA=3"}, {"Left", "40"}, {"Width", "8"},
         {"Height", "8"}});
    d.push_back(std::move(qr));
    TDizaynPreviewF f(&run.comp);
    run.pages(d, &f);
    EXPECT_TRUE(f.QrBagImageVar);
    ASSERT_EQ(f.Pages().count(), 1);
    QStringList drawn; // "row column colour" of each picture
    // Turns positions back into grid places: 10 mm of margin come off, then rows are 10 mm high
    // and columns 20 mm apart. A picture at top 30 and left 10 is row 2, column 0.
    for (const report::DrawOp& o : f.Pages().page(0).ops)
        if (o.kind == report::DrawOp::Image)
            drawn << QStringLiteral("%1 %2 %3")
                         .arg(int(o.rect.top() - 10) / 10)
                         .arg(int(o.rect.left() - 10) / 20)
                         .arg(o.image.pixelColor(1, 1).name());
    // Row A has both pictures, B has neither, and C has only the one by key, because no file is
    // stored under STOK_C.
    EXPECT_EQ(drawn, (QStringList{"0 0 #ff0000", "0 1 #00ff00", "2 0 #0000ff"}));
    // The code is asked for on each row, found or not, and only by the image that uses a link
    // code.
    EXPECT_EQ(store.codes, (QStringList{"STOK_A", "STOK_B", "STOK_C"}));
    EXPECT_EQ(store.extensions, (QStringList{".bmp", ".jpg", ".jpeg", ".png", ".pneg"}));
    EXPECT_TRUE(none.codes.isEmpty());
}

TEST(BandHandlers, TheBasRuleOnlyInDesignsWithBarcodes) {
    for (bool barcode : {false, true}) {
        SCOPED_TRACE(barcode);
        DesignRun run;
        run.row("Açık");
        run.row("Gizli", {}, {}, true);
        Nesneler d;
        d.push_back(invoice("DATASET=SATIR"));
        // The barcode sits in the page header while the hidden row belongs to the detail band: a
        // barcode in one band switches the rule on for another. This is the data-bound kind; the
        // styles test above uses the fixed one.
        if (barcode)
            add(*d.front()->Find(QStringLiteral("Baslik")), "TStDbBarCode", QStringLiteral("Kod"),
                {{"Hint", "DATASET=SATIR\nDATAFIELD=AD"}, {"Left", "120"}, {"Width", "40"}, {"Height", "8"}});
        const QList<QStringList> pages = run.pages(d);
        ASSERT_EQ(pages.size(), 1);
        EXPECT_TRUE(pages[0].contains(QStringLiteral("Açık")));
        EXPECT_EQ(pages[0].contains(QStringLiteral("Gizli")), !barcode);
    }
}

// The host sees every page label first, data texts at any tag included, and
// no two-dimensional code; a tag then picks from the host's value.
TEST(BandHandlers, TheHostSeesEveryLabelFirstButNoTwoDimensionalCode) {
    DesignRun run;
    run.row("ABCDEF");
    QStringList seen;
    // The value comes by reference, so the host can replace it before it is printed. The title
    // band prints once, so each label should be seen once.
    run.comp.OnLabelPrint = [&](TZtRapor&, report::ReportItem& l, QString& v) {
        seen << l.Name;
        if (l.Name == QLatin1String("Harf")) v = QStringLiteral("XYZ");
    };
    Nesneler d;
    auto qr = obj("TQuickRep", QStringLiteral("Report1"), {{"Hint", "DATASET=SATIR"}});
    TRaporNesnesi& title = add(*qr, "TQRBand", QStringLiteral("Baslik"), {{"BandType", "rbTitle"}, {"Height", "20"}});
    add(title, "TQRLabel", QStringLiteral("Etiket"), {{"Caption", "yazı"}, {"Width", "20"}, {"Height", "5"}});
    add(title, "TQRDBText", QStringLiteral("Harf"),
        {{"Hint", "DATASET=SATIR\nDATAFIELD=AD"}, {"Tag", "2"}, {"Left", "30"}, {"Width", "20"}, {"Height", "5"}});
    add(title, "TQRDBText", QStringLiteral("Ad"), {{"Hint", "DATASET=SATIR\nDATAFIELD=AD"}, {"Left", "60"}, {"Width", "20"}, {"Height", "5"}});
    add(title, "TQrDBDataMatrixBarcode", QStringLiteral("Kod"),
        {{"Hint", "DATASET=SATIR\nDATAFIELD=AD"}, {"Left", "90"}, {"Width", "20"}, {"Height", "20"}});
    d.push_back(std::move(qr));
    const QList<QStringList> pages = run.pages(d);
    ASSERT_EQ(pages.size(), 1);
    EXPECT_EQ(seen, (QStringList{"Etiket", "Harf", "Ad"}));
    // Tag 2 picks from the host's "XYZ" and gives "Y". Had the tag worked on the field's "ABCDEF",
    // the text would be "B".
    EXPECT_TRUE(pages[0].contains(QStringLiteral("Y"))) << pages[0].join('|').toStdString();
    EXPECT_FALSE(pages[0].contains(QStringLiteral("B")));
}

namespace {
// A script engine whose report event leaves the detail band out on the rows
// whose name begins with "Atla".
struct SkippingScript : IRaporBetik {
    // Set by the test once the run exists; the band handler below reads the current row through
    // it.
    db::DataSet* rows = nullptr;
    bool CompileScript(TZtRapor&, const QString&) override { return true; }
    // Names the report event as the only procedure the script has.
    bool HasProc(const QString& n) const override { return n == QLatin1String("ReportBeforePrint"); }
    void StartScript() override {}
    void EndScript() override {}
    void ReportBeforePrint(report::PageReport* r, bool&) override {
        report::Band* detail = r->band(report::BandKind::Detail);
        // Keeps a copy of the handler already on the band, because the next line replaces it. That
        // handler does the invoice's row counting, which would be lost if the new one did not call
        // it.
        auto own = detail->BeforePrint;
        detail->BeforePrint = [this, own](report::Band& b, bool& print) {
            // The earlier handler runs first, so a row left out is still counted, and the refusal
            // set afterwards is the final word.
            if (own) own(b, print);
            if (rows->fieldByName(QStringLiteral("AD")).asString().startsWith(QLatin1String("Atla"))) print = false;
        };
    }
    db::DataSet* DynamicDatasetAdd(TZtRapor&, const QString&, const QString&, const QString&, const QString&) override {
        return nullptr;
    }
    db::DataSet* DynamicDatasetOpen(TZtRapor&, const QString&, const QString&, const QString&, const QString&) override {
        return nullptr;
    }
    db::DataSet* DynamicDatasetFind(const QString&) override { return nullptr; }
    void DynamicDatasetListClear() override {}
};
} // namespace

// The invoice's detail counts each of its rows, printed or not, against the
// rows per page; its linked band takes the row height too.
TEST(BandHandlers, InvoiceDetailCountsEveryRowAndItsLinkedBandTakesTheRowHeight) {
    // An observing pointer only: the factory gives the script itself away, so it may be used just
    // while the run that received it is alive.
    SkippingScript* script = nullptr;
    // Has to be set before the DesignRun is made, since creating its component is what calls the
    // factory and fills script for the line that uses it.
    Kayit().Betik = [&] {
        auto s = std::make_unique<SkippingScript>();
        script = s.get();
        return s;
    };
    {
        DesignRun run;
        script->rows = &run.rows;
        // With two rows per page, "Kalem 1" and "Atla" use up the first page, "Kalem 2" and "Kalem
        // 3" the second, and "Kalem 4" starts the third. Were "Atla" not counted, the result would
        // be 2 and 2.
        for (const char* n : {"Kalem 1", "Atla", "Kalem 2", "Kalem 3", "Kalem 4"}) run.row(QString::fromUtf8(n));
        Nesneler d;
        d.push_back(invoice("DATASET=SATIR\nHAREKETSAYISI=2"));
        QList<int> per;
        for (const QStringList& p : run.pages(d)) per << countRows(p);
        EXPECT_EQ(per, (QList<int>{1, 2, 1})) << "a row left out still takes its place";
    }
    // The factory is global and refers to a local variable, so it is removed here; the second run
    // also has to print all its rows without the script.
    Kayit().Betik = nullptr;
    DesignRun run;
    for (int i = 1; i <= 3; ++i) run.row(QStringLiteral("Kalem %1").arg(i));
    Nesneler d;
    d.push_back(invoice("DATASET=SATIR\nHAREKETSAYISI=40\nHAREKETALANIYUKSEKLIK=200"));
    // Linked to the detail band by name. Its own height of 20 mm must give way to the row height
    // of 200 / 40 = 5 mm.
    TRaporNesnesi& child = add(*d.front(), "TQRChildBand", QStringLiteral("DetayAlt"), {{"ParentBand", "Detay"}, {"Height", "20"}});
    add(child, "TQRLabel", QStringLiteral("AltYazi"), {{"Caption", "alt satır"}, {"Width", "40"}, {"Height", "4"}});
    TDizaynPreviewF f(&run.comp);
    run.pages(d, &f);
    QList<double> rows, below;
    for (const report::DrawOp& o : f.Pages().page(0).ops) {
        if (o.text.startsWith("Kalem ")) rows << o.rect.top();
        if (o.text == QStringLiteral("alt satır")) below << o.rect.top();
    }
    // Both counts are asserted before the lists are indexed.
    ASSERT_EQ(rows.size(), 3);
    ASSERT_EQ(below.size(), 3) << "the linked band prints after each row";
    EXPECT_DOUBLE_EQ(below[0] - rows[0], 5.0);
    // With the heights from the design, 6 and 20 mm, the distance would be 26.
    EXPECT_DOUBLE_EQ(rows[1] - rows[0], 10.0) << "a row and its linked band of 5 mm each";
}
