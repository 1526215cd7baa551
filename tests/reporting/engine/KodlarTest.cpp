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
