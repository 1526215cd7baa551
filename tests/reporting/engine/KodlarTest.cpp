// Codes and rotated labels of a design run, read back from the page's picture:
// one- and two-dimensional codes decoded by zbarimg and dmtxread, a
// data-bound code of a number field encoded from its text, and rotated text
// by the box its ink covers.
#include "platform/db/MemDataSet.h"
#include "platform/report/ReportOutput.h"
#include "tests/reporting/engine/NesneYap.h"
#include "reporting/engine/DizaynAnaU.h"
#include "reporting/engine/DizaynPreviewU.h"
#include "reporting/engine/ZrpDosya.h"
#include "reporting/engine/ZtQrLabel.h"
#include "tests/platform/report/PdfText.h"

#include <QImage>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace rapor;

namespace {
using raportest::obj;

struct CodeRun {
    QTemporaryDir dir;
    TZtRapor comp;
    db::MemDataSet rows;
    CodeRun() {
        rows.addField(QStringLiteral("KOD"), db::FieldType::String, 40);
        rows.addField(QStringLiteral("SAYI"), db::FieldType::Integer);
        rows.open();
        comp.OnGetDataSet = [this](TZtRapor&, const QString& n, db::DataSet*& d) {
            d = n == QLatin1String("SATIR") ? &rows : nullptr;
        };
    }
    // The first page of a one-band design holding the control, as a picture file.
    QString page(std::unique_ptr<TRaporNesnesi> control, const QString& png) {
        Nesneler d;
        auto qr = obj("TQuickRep", QStringLiteral("Report1"),
                      {{"Page.PaperSize", "Custom"}, {"Page.Width", "100"}, {"Page.Length", "80"}});
        auto b = obj("TQRBand", QStringLiteral("Baslik"), {{"BandType", "rbTitle"}, {"Height", "60"}});
        b->Add(std::move(control));
        qr->Add(std::move(b));
        d.push_back(std::move(qr));
        const QString file = dir.filePath(QStringLiteral("k.zrp"));
        ZrpKaydet(d, file);
        TDizaynPreviewF f(&comp);
        f.Filename = file;
        f.FProcess = QStringLiteral("TXT");
        f.Button1Click();
        if (f.Pages().count() == 0) return {};
        const QString out = dir.filePath(png);
        report::PageImage(f.Pages(), 0, 300).save(out);
        return out;
    }
};

QString dmtx(const QString& png) { return pdftest::run(QStringLiteral("dmtxread"), {QStringLiteral("-n"), png}).trimmed(); }

QRect ink(const QString& png) {
    const QImage img(png);
    QRect box;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if (qGray(img.pixel(x, y)) < 128) box |= QRect(x, y, 1, 1);
    return box;
}
} // namespace

TEST(Kodlar, CodesDecodeBack) {
    CodeRun c;
    c.rows.appendRecord({QStringLiteral("STK-0042"), 8690});
    struct Case {
        const char* name;
        const char* cls;
        std::vector<std::pair<const char*, QString>> props;
        QString zbar, dmtx;
    };
    const Case cases[] = {
        {"fixed QR code", "TQrDataMatrixBarcode",
         {{"Barcode", "Lumora ŞĞÜ"}, {"Module", "4"}, {"QrBarcodeType", "qrDmQrCode"}}, "QR-Code:Lumora ŞĞÜ", {}},
        {"fixed Data Matrix", "TQrDataMatrixBarcode", {{"Barcode", "DRAVOSEN"}, {"Module", "5"}}, {}, "DRAVOSEN"},
        {"data-bound Data Matrix of a text field", "TQrDBDataMatrixBarcode",
         {{"Hint", "DATASET=SATIR"}, {"BarcodeDataField", "KOD"}, {"Module", "5"}}, {}, "STK-0042"},
        {"data-bound QR code of a number field", "TQrDBDataMatrixBarcode",
         {{"Hint", "DATASET=SATIR"}, {"BarcodeDataField", "SAYI"}, {"Module", "4"}, {"QrBarcodeType", "qrDmQrCode"}},
         "QR-Code:8690", {}},
        {"one-dimensional code from data", "TStDbBarCode",
         {{"Hint", "DATASET=SATIR\nDATAFIELD=KOD"}, {"BarCodeType", "bcCode128"}, {"ShowCode", "False"}},
         "CODE-128:STK-0042", {}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        auto o = obj(k.cls, QStringLiteral("Kod"), {{"Left", "5"}, {"Top", "5"}, {"Width", "80"}, {"Height", "50"}});
        for (const auto& [p, v] : k.props) ASSERT_TRUE(o->Set(QString::fromLatin1(p), v)) << p;
        const QString png = c.page(std::move(o), QStringLiteral("kod.png"));
        ASSERT_FALSE(png.isEmpty());
        if (!k.zbar.isEmpty()) {
            EXPECT_EQ(pdftest::barcodes(png), QStringList{k.zbar});
        }
        if (!k.dmtx.isEmpty()) {
            EXPECT_EQ(dmtx(png), k.dmtx);
        }
    }
}

TEST(Kodlar, AnEmptyOrNullFieldPrintsNoCode) {
    CodeRun c;
    c.rows.appendRecord({QString(), QVariant()});
    for (const char* field : {"KOD", "SAYI"}) {
        auto o = obj("TQrDBDataMatrixBarcode", QStringLiteral("Kod"),
                     {{"Hint", "DATASET=SATIR"}, {"BarcodeDataField", QString::fromLatin1(field)}, {"Left", "5"},
                      {"Top", "5"}, {"Width", "50"}, {"Height", "50"}});
        const QString png = c.page(std::move(o), QStringLiteral("bos.png"));
        EXPECT_TRUE(ink(png).isNull()) << field;
    }
}

TEST(Kodlar, RotatedLabelsByTheirInk) {
    struct Case {
        const char* direction;
        QString escapment; // empty: the direction's own
        bool upright;      // taller than wide
    };
    const Case cases[] = {{"fldLeftRight", {}, false}, {"fldDownUp", {}, true}, {"fldUpDown", {}, true},
                          {"fldRightLeft", {}, false},
                          // 0 is the default and not stored: the design loads with the direction's 900
                          {"fldDownUp", "0", true}};
    for (const Case& k : cases) {
        SCOPED_TRACE(std::string(k.direction) + " " + k.escapment.toStdString());
        CodeRun c;
        auto o = obj("TZtQrLabel", QStringLiteral("Dikey"),
                     {{"Left", "20"}, {"Top", "5"}, {"Width", "50"}, {"Height", "50"}, {"AutoSize", "False"},
                      {"Caption", "DİKEY YAZI"}, {"Font.Size", "14"}, {"Direction", QString::fromLatin1(k.direction)}});
        if (!k.escapment.isEmpty()) o->Set(QStringLiteral("Escapment"), k.escapment);
        const QRect box = ink(c.page(std::move(o), QStringLiteral("dikey.png")));
        ASSERT_FALSE(box.isNull());
        EXPECT_EQ(box.height() > box.width(), k.upright) << box.width() << "x" << box.height();
    }
}

// The rotated label's text starts where its direction and alignment put it in
// the control (a 50 mm square at 30, 15 mm on the page), and auto-size makes a
// vertical label as wide as the text is high.
TEST(Kodlar, RotatedLabelsStartWhereDirectionAndAlignmentPutThem) {
    constexpr double pxPerMm = 300 / 25.4;
    struct Case {
        const char *direction, *alignment;
        char edge;  // the control's edge the ink keeps to: l, r, t, b
        char start; // the edge of the other axis: l, r, t, b
    };
    const Case cases[] = {
        {"fldLeftRight", "taLeftJustify", 't', 'l'}, {"fldLeftRight", "taRightJustify", 't', 'r'},
        {"fldRightLeft", "taLeftJustify", 't', 'r'}, {"fldRightLeft", "taRightJustify", 't', 'l'},
        {"fldDownUp", "taLeftJustify", 'l', 'b'},    {"fldDownUp", "taRightJustify", 'l', 't'},
        {"fldUpDown", "taLeftJustify", 'l', 't'},    {"fldUpDown", "taRightJustify", 'l', 'b'},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(std::string(k.direction) + " " + k.alignment);
        CodeRun c;
        auto o = obj("TZtQrLabel", QStringLiteral("Yazi"),
                     {{"Left", "20"}, {"Top", "5"}, {"Width", "50"}, {"Height", "50"}, {"AutoSize", "False"},
                      {"Caption", "HHHHHHHH"}, {"Font.Size", "14"}, {"Direction", QString::fromLatin1(k.direction)},
                      {"Alignment", QString::fromLatin1(k.alignment)}});
        const QRect px = ink(c.page(std::move(o), QStringLiteral("yon.png")));
        ASSERT_FALSE(px.isNull());
        const QRectF mm(px.left() / pxPerMm, px.top() / pxPerMm, px.width() / pxPerMm, px.height() / pxPerMm);
        const QRectF control(30, 15, 50, 50);
        EXPECT_TRUE(control.adjusted(-0.5, -0.5, 0.5, 0.5).contains(mm)) << mm.x() << "," << mm.y() << " " << mm.width()
                                                                           << "x" << mm.height();
        auto near = [&](char e) {
            switch (e) {
            case 'l': return mm.left() - control.left() < 2.5;
            case 'r': return control.right() - mm.right() < 2.5;
            case 't': return mm.top() - control.top() < 2.5;
            default: return control.bottom() - mm.bottom() < 2.5;
            }
        };
        EXPECT_TRUE(near(k.edge)) << k.edge;
        EXPECT_TRUE(near(k.start)) << k.start;
        const bool vertical = k.direction == std::string("fldDownUp") || k.direction == std::string("fldUpDown");
        EXPECT_EQ(mm.height() > mm.width(), vertical);
    }
}

TEST(Kodlar, RotatedLabelGeometry) {
    // the placement table's centred case, auto-size of a vertical text, zoomed fonts halves to even
    EXPECT_EQ(YaziNoktasi(TZtLabelDir::fldLeftRight, TZtLabelAlign::Center, {20, 10}, {12, 5}), QPoint(4, 0));
    EXPECT_EQ(YaziNoktasi(TZtLabelDir::fldDownUp, TZtLabelAlign::Center, {10, 41}, {12, 5}), QPoint(0, 26));
    EXPECT_EQ(YaziNoktasi(TZtLabelDir::fldRightLeft, TZtLabelAlign::Center, {21, 10}, {12, 5}), QPoint(16, 5));
    EXPECT_EQ(OtomatikBoyut(TZtLabelDir::fldUpDown, {41, 13}), QSize(13, 41));
    EXPECT_EQ(OtomatikBoyut(TZtLabelDir::fldRightLeft, {41, 13}), QSize(41, 13));
    const struct {
        int size, zoom, want;
    } zoom[] = {{10, 50, 5}, {8, 75, 6}, {9, 50, 4}, {11, 50, 6}, {10, 100, 10}};
    for (const auto& z : zoom) EXPECT_EQ(ZoomluPunto(z.size, z.zoom), z.want) << z.size << "@" << z.zoom;
    // the reference point in whole units, halves to even; without height the stage's ratio
    const struct {
        QPoint px;
        int height;
        double units;
        QPoint want;
    } units[] = {{{5, 7}, 100, 50, {2, 4}}, {{0, 187}, 189, 50, {0, 49}}, {{10, 6}, 0, 0, {2, 2}}};
    for (const auto& u : units) EXPECT_EQ(BirimNoktasi(u.px, u.height, u.units, 4), u.want) << u.height;
    // a text turned by 90 degrees from (0, 40) covers x 0..cy and y 40-cx..40
    const QRectF up = YaziKutusu({0, 40}, {30, 10}, 900);
    EXPECT_NEAR(up.center().x(), 5, 1e-9);
    EXPECT_NEAR(up.center().y(), 25, 1e-9);
    EXPECT_EQ(up.size(), QSizeF(10, 30)) << "an upright text's box stands upright";
    EXPECT_EQ(YaziKutusu({0, 0}, {30, 10}, 450).size(), QSizeF(30, 10));
}

// A printed label cuts its text off at its own right or bottom edge, on a
// corner rounded to whole millimetres (30.5 to 30, 15.5 to 16).
TEST(Kodlar, RotatedLabelsAreCutToTheirRectangle) {
    constexpr double pxPerMm = 300 / 25.4;
    struct Case {
        const char* direction;
        bool bottom; // runs over the bottom edge, else the right one
    };
    const Case cases[] = {{"fldLeftRight", false}, {"fldUpDown", true}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.direction);
        CodeRun c;
        auto o = obj("TZtQrLabel", QStringLiteral("Yazi"),
                     {{"Left", "20.5"}, {"Top", "5.5"}, {"Width", "30"}, {"Height", "30"}, {"AutoSize", "False"},
                      {"Caption", "HHHHHHHHHHHHHHHHHHHHHHHH"}, {"Font.Size", "16"}, {"Direction", QString::fromLatin1(k.direction)}});
        const QRect px = ink(c.page(std::move(o), QStringLiteral("kes.png")));
        ASSERT_FALSE(px.isNull());
        const QRectF mm(px.left() / pxPerMm, px.top() / pxPerMm, (px.right() + 1 - px.left()) / pxPerMm,
                        (px.bottom() + 1 - px.top()) / pxPerMm);
        const QRectF control(30, 16, 30, 30);
        EXPECT_TRUE(control.adjusted(-0.1, -0.1, 0.1, 0.1).contains(mm))
            << mm.x() << "," << mm.y() << " " << mm.width() << "x" << mm.height();
        EXPECT_NEAR(k.bottom ? mm.bottom() : mm.right(), k.bottom ? control.bottom() : control.right(), 0.2);
    }
}

// Auto-size: a vertical label becomes as wide as its text is high, however
// wide the design made it.
TEST(Kodlar, AutoSizeTurnsTheControlForVerticalText) {
    constexpr double pxPerMm = 300 / 25.4;
    CodeRun c;
    auto o = obj("TZtQrLabel", QStringLiteral("Yazi"),
                 {{"Left", "20"}, {"Top", "5"}, {"Width", "70"}, {"Height", "10"}, {"Caption", "HHHHHHHH"},
                  {"Font.Size", "14"}, {"Direction", "fldDownUp"}});
    const QRect px = ink(c.page(std::move(o), QStringLiteral("oto.png")));
    ASSERT_FALSE(px.isNull());
    EXPECT_GT(px.height(), 3 * px.width());
    EXPECT_GT(px.height() / pxPerMm, 10) << "taller than the design's 10 mm";
    EXPECT_LT(px.left() / pxPerMm - 30, 2);
}
