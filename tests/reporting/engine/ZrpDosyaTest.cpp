// The design file: every class written and read back byte-equal, properties
// read in the file's order through their setters, damaged, unknown and
// missing files refused with "<file> can not be read".
#include "reporting/engine/ZrpDosya.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace rapor;

namespace {
// Builds an object through the class register, as the reader needs it filled too. Registration
// runs on each call, so it has to bear repetition. An unknown class is reported and comes back as
// null, without the name being set.
std::unique_ptr<TRaporNesnesi> yeni(const char* sinif, const QString& ad) {
    RaporSiniflariniKaydet();
    auto n = SinifKaydi::Genel().Yap(QString::fromLatin1(sinif));
    EXPECT_NE(n, nullptr) << sinif;
    if (n) n->Name = ad;
    return n;
}

// Turns the exception into its text. An empty result means the design was read, which the last
// check of the file relies on.
QString readError(const QByteArray& text, const QString& name) {
    try {
        ZrpOku(text, name);
    } catch (const std::runtime_error& e) {
        return QString::fromUtf8(e.what());
    }
    return {};
}
} // namespace

TEST(Zrp, EveryClassRoundTripsByteEqual) {
    RaporSiniflariniKaydet();
    // Properties whose setters take particular words or numbers. The others receive free text in
    // the loop below.
    const std::map<QString, QString> valid{{"Direction", "fldDownUp"}, {"QrBarcodeType", "qrDmQrCode"},
                                           {"Module", "5"}};
    Nesneler design;
    auto root = yeni("TQuickRep", QStringLiteral("Report1"));
    int i = 0;
    // Walks the register itself, so a class added there later is covered without a change here.
    for (const QString& cls : SinifKaydi::Genel().Siniflar()) {
        auto n = yeni(cls.toLatin1().constData(), QStringLiteral("N%1").arg(++i));
        for (const OzellikTanimi& o : n->Sinif().Ozellikler) {
            const auto v = valid.find(o.Ad);
            // The text carries the characters XML must escape, a non-ASCII letter and a line
            // break. An unescaped line break in an attribute would come back as a space, because
            // XML parsers normalise attribute values.
            QString value = v != valid.end() ? v->second : QStringLiteral("değer <%1> & \"ş\"\nikinci").arg(o.Ad);
            if (o.Ad == QLatin1String("Tag")) value = QString::number(i);
            ASSERT_TRUE(n->Set(o.Ad, value)) << cls.toStdString() << " " << o.Ad.toStdString();
        }
        // Setting DataField also sets Caption on such classes, so a different caption would not
        // survive reading. The two are made equal before the design is written.
        if (n->Has(QStringLiteral("DataField")) && n->Has(QStringLiteral("Direction")))
            n->Set(QStringLiteral("Caption"), n->Get(QStringLiteral("DataField"))); // the field name is the caption
        // A child under each object shows that nesting is kept, not just attributes.
        n->Add(yeni("TQRLabel", QStringLiteral("Alt%1").arg(i)));
        root->Add(std::move(n));
    }
    // Tag -100 marks a template. Its child has the normal tag, and the search for "Sablon" below
    // matches both names, so the whole branch must be left out.
    auto hidden = yeni("TQRLabel", QStringLiteral("Sablon"));
    hidden->Set(QStringLiteral("Tag"), QStringLiteral("-100"));
    hidden->Add(yeni("TQRLabel", QStringLiteral("SablonAlt")));
    root->Add(std::move(hidden));
    design.push_back(std::move(root));
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("tum.zrp"));
    ZrpKaydet(design, file);
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray first = f.readAll();
    EXPECT_TRUE(first.startsWith("<?xml version=\"1.0\" encoding=\"UTF-8\"?>"));
    EXPECT_FALSE(first.contains("Sablon")) << "templates are never written";
    const Nesneler back = ZrpYukle(file);
    // Writes the design that was read and compares bytes, which catches a lost value, a changed
    // order and a different escape together.
    EXPECT_EQ(ZrpMetni(back), first);
    ASSERT_EQ(back.size(), 1u);
    // One child per registered class; the template added last is not among them.
    EXPECT_EQ(back[0]->Children().size(), size_t(SinifKaydi::Genel().Siniflar().size()));
    TRaporNesnesi* label = back[0]->Find(QStringLiteral("N1"));
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->Get(QStringLiteral("Hint")), QStringLiteral("değer <Hint> & \"ş\"\nikinci"));
}

TEST(Zrp, DefaultsAreLeftOutAndPropertiesFollowDeclarationOrder) {
    Nesneler d;
    auto l = yeni("TQRLabel", QStringLiteral("QRLabel1"));
    l->Set(QStringLiteral("Caption"), QStringLiteral("Toplam"));
    l->Set(QStringLiteral("Left"), QStringLiteral("12.5"));
    l->Set(QStringLiteral("Font.Size"), QStringLiteral("10"));  // the default
    d.push_back(std::move(l));
    const QByteArray t = ZrpMetni(d);
    // Caption was set before Left but is written after it, so the order comes from the class
    // declaration and not from the calls. Font.Size is absent because 10 is its default.
    EXPECT_TRUE(t.contains("<TQRLabel Name=\"QRLabel1\" Left=\"12.5\" Caption=\"Toplam\"/>")) << t.toStdString();
}

TEST(Zrp, RotatedLabelLoadOrder) {
    struct Case {
        const char* name;
        QByteArray attributes;
        QString escapment;
    };
    const Case cases[] = {
        {"escapement read after the direction", R"(Direction="fldUpDown" Escapment="300")", "300"},
        {"default escapement not stored", R"(Direction="fldUpDown")", "-900"},
        {"right to left is upside down", R"(Direction="fldRightLeft")", "-1800"},
        {"escapement alone", R"(Escapment="450")", "450"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Attributes reach the setters in the order of the text. Direction="fldUpDown" first sets
        // the escapement to -900, then Escapment="300" replaces it; without the second attribute
        // -900 remains.
        const Nesneler n = ZrpOku("<zrp version=\"1\"><TZtQrLabel Name=\"L\" " + c.attributes + "/></zrp>", "x.zrp");
        EXPECT_EQ(n[0]->Get(QStringLiteral("Escapment")), c.escapment);
    }
    auto l = yeni("TZtQrLabel", QStringLiteral("L"));
    l->Set(QStringLiteral("Direction"), QStringLiteral("fldDownUp"));
    EXPECT_EQ(l->GetInt(QStringLiteral("Escapment")), 900);
    l->Set(QStringLiteral("Escapment"), QStringLiteral("450"));
    // Only a change of direction resets the escapement. If setting fldDownUp twice did so too, the
    // 450 typed in between would go back to 900.
    l->Set(QStringLiteral("Direction"), QStringLiteral("fldDownUp"));
    EXPECT_EQ(l->GetInt(QStringLiteral("Escapment")), 450) << "the same direction again changes nothing";
    auto db = yeni("TZtQrDBText", QStringLiteral("D"));
    db->Set(QStringLiteral("DataField"), QStringLiteral("STOKADI"));
    // Setting the data field alone fills the caption.
    EXPECT_EQ(db->Get(QStringLiteral("Caption")), QStringLiteral("STOKADI"));
}

TEST(Zrp, TwoDimensionalCodeLoadOrder) {
    auto a = yeni("TQrDataMatrixBarcode", QStringLiteral("A"));
    auto* ma = static_cast<TRaporNesnesi*>(a.get());
    // The values of a new object, before a file or a setter has touched it.
    EXPECT_EQ(ma->Get(QStringLiteral("QrBarcodeType")), QStringLiteral("qrdmDataMatrix"));
    EXPECT_EQ(ma->GetInt(QStringLiteral("Module")), 3);
    EXPECT_TRUE(ma->Get(QStringLiteral("Barcode")).isEmpty());
    // The kind comes last in the text, so it changes after the barcode text and the module size
    // are set. Both must survive the switch: the text stays ABC and the module 4 instead of the
    // default 3.
    const Nesneler n = ZrpOku(R"(<zrp version="1"><TQrDataMatrixBarcode Name="B" Barcode="ABC" Module="4" )"
                              R"(QrBarcodeType="qrDmQrCode"/></zrp>)",
                              "x.zrp");
    EXPECT_EQ(n[0]->Get(QStringLiteral("Barcode")), QStringLiteral("ABC")) << "the text is carried to the new kind";
    EXPECT_EQ(n[0]->Get(QStringLiteral("QrBarcodeType")), QStringLiteral("qrDmQrCode"));
    EXPECT_EQ(n[0]->GetInt(QStringLiteral("Module")), 4);
    // all of its properties are written, defaults too
    Nesneler d;
    // Unlike the label above, this class writes its defaults, so the kind and the module size
    // stand in the file even when nobody set them.
    d.push_back(yeni("TQrDBDataMatrixBarcode", QStringLiteral("C")));
    EXPECT_TRUE(ZrpMetni(d).contains(R"(BarcodeDataField="" DataSet="" Module="3" OnPrint="" QrBarcodeType="qrdmDataMatrix")"));
}

TEST(Zrp, DamagedUnknownAndMissingFiles) {
    struct Case {
        const char* name;
        QByteArray text;
    };
    // Covers the stages a read can fail at: parsing, the version, the class, the property and the
    // setter. In the first text the escape \x06 ends before the T, which is no hex digit.
    const Case cases[] = {
        {"not XML", "TPF0\x06TQuickRep"},
        {"truncated", "<zrp version=\"1\"><TQuickRep Name=\"R\"><TQRBand Name=\"B\""},
        {"another version", "<zrp version=\"2\"/>"},
        {"no version", "<zrp/>"},
        {"unknown class", "<zrp version=\"1\"><TQRChart Name=\"C\"/></zrp>"},
        {"unknown property", "<zrp version=\"1\"><TQRLabel Name=\"L\" Renk=\"x\"/></zrp>"},
        {"a value the setter refuses", "<zrp version=\"1\"><TZtQrLabel Name=\"L\" Direction=\"yukari\"/></zrp>"},
        {"empty", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The same sentence for every cause, with the name exactly as given. The path needs no
        // file behind it, as the text is passed in directly.
        EXPECT_EQ(readError(c.text, QStringLiteral("/r/fatura.zrp")), QStringLiteral("/r/fatura.zrp can not be read"));
    }
    QTemporaryDir dir;
    try {
        ZrpYukle(dir.filePath("yok.zrp"));
        // Reached when the load did not throw, so a missing file cannot pass unnoticed.
        FAIL() << "a missing file loads";
    } catch (const std::runtime_error& e) {
        EXPECT_EQ(QString::fromUtf8(e.what()), dir.filePath("yok.zrp") + QStringLiteral(" can not be read"));
    }
    // A root with the right version and no objects is a valid design; an empty text, in the table
    // above, is not.
    EXPECT_TRUE(readError("<zrp version=\"1\"/>", "bos.zrp").isEmpty()) << "an empty design reads";
}
