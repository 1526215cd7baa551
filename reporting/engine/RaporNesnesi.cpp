#include "reporting/engine/RaporNesnesi.h"

#include <QUuid>
#include <algorithm>
#include <mutex>

namespace rapor {

const OzellikTanimi* SinifTanimi::Ozellik(const QString& Ad) const {
    for (const OzellikTanimi& o : Ozellikler)
        if (o.Ad == Ad) return &o;
    return nullptr;
}

SinifKaydi& SinifKaydi::Genel() {
    static SinifKaydi k;
    return k;
}

void SinifKaydi::Kaydet(SinifTanimi Tanim) {
    const QString ad = Tanim.Ad;
    siniflar_[ad] = std::move(Tanim);
}

const SinifTanimi* SinifKaydi::Bul(const QString& Ad) const {
    const auto it = siniflar_.find(Ad);
    return it == siniflar_.end() ? nullptr : &it->second;
}

QStringList SinifKaydi::Siniflar() const {
    QStringList out;
    for (const auto& [k, v] : siniflar_) out << k;
    return out;
}

std::unique_ptr<TRaporNesnesi> SinifKaydi::Yap(const QString& Ad) const {
    const SinifTanimi* s = Bul(Ad);
    if (!s) return nullptr;
    std::unique_ptr<TRaporNesnesi> n = s->Yap ? s->Yap() : std::make_unique<TRaporNesnesi>();
    n->sinif_ = s;
    return n;
}

QString TRaporNesnesi::Get(const QString& Ad) const {
    const auto it = values_.find(Ad);
    if (it != values_.end()) return it->second;
    const OzellikTanimi* o = sinif_ ? sinif_->Ozellik(Ad) : nullptr;
    return o ? o->Varsayilan : QString();
}

void TRaporNesnesi::Store(const QString& Ad, const QString& Deger) { values_[Ad] = Deger; }

bool TRaporNesnesi::Set(const QString& Ad, const QString& Deger) {
    if (!Has(Ad)) return false;
    Store(Ad, Deger);
    return true;
}

QString TRaporNesnesi::HintDeger(const QString& Anahtar) const {
    for (const QString& l : Get(QStringLiteral("Hint")).split(QLatin1Char('\n'))) {
        QString line = l;
        if (line.endsWith(QLatin1Char('\r'))) line.chop(1);
        const qsizetype eq = line.indexOf(QLatin1Char('='));
        if (eq >= 0 && line.left(eq) == Anahtar) return line.mid(eq + 1);
    }
    return {};
}

TRaporNesnesi& TRaporNesnesi::Add(std::unique_ptr<TRaporNesnesi> Child) {
    Child->Parent = this;
    children_.push_back(std::move(Child));
    return *children_.back();
}

std::unique_ptr<TRaporNesnesi> TRaporNesnesi::Remove(TRaporNesnesi* Child, int* Index) {
    for (size_t i = 0; i < children_.size(); ++i)
        if (children_[i].get() == Child) {
            std::unique_ptr<TRaporNesnesi> out = std::move(children_[i]);
            children_.erase(children_.begin() + qsizetype(i));
            out->Parent = nullptr;
            if (Index) *Index = int(i);
            return out;
        }
    return nullptr;
}

TRaporNesnesi& TRaporNesnesi::Insert(int Index, std::unique_ptr<TRaporNesnesi> Child) {
    Child->Parent = this;
    const size_t at = size_t(std::clamp(Index, 0, int(children_.size())));
    children_.insert(children_.begin() + qsizetype(at), std::move(Child));
    return *children_[at];
}

std::unique_ptr<TRaporNesnesi> TRaporNesnesi::Kopya(bool Cocuklar) const {
    std::unique_ptr<TRaporNesnesi> n = SinifKaydi::Genel().Yap(ClassName());
    if (!n) return nullptr;
    n->Name = Name;
    // in declaration order, through the setters, as a file is read
    for (const OzellikTanimi& o : sinif_->Ozellikler) {
        const auto it = values_.find(o.Ad);
        if (it != values_.end() && !n->Set(o.Ad, it->second)) n->Store(o.Ad, it->second);
    }
    if (Cocuklar)
        for (const auto& c : children_)
            if (auto k = c->Kopya(true)) n->Add(std::move(k));
    n->Loaded();
    return n;
}

void TRaporNesnesi::Walk(const std::function<void(TRaporNesnesi&)>& f) {
    f(*this);
    for (auto& c : children_) c->Walk(f);
}

TRaporNesnesi* TRaporNesnesi::Find(const QString& N) {
    TRaporNesnesi* hit = nullptr;
    Walk([&](TRaporNesnesi& o) {
        if (!hit && o.Name == N) hit = &o;
    });
    return hit;
}

// ---- the classes

namespace {

QString yeniKodlayiciAdi() {
    return QStringLiteral("DMatrix") + QUuid::createUuid().toString(QUuid::Id128).toUpper();
}

// The rotated label: a direction sets the escapement; an escapement set
// afterwards stays.
class TZtQrLabel : public TRaporNesnesi {
public:
    bool Set(const QString& Ad, const QString& Deger) override {
        if (Ad == QLatin1String("Direction")) {
            if (Deger == Get(Ad)) return true;
            static const std::map<QString, QString> kacis{{QStringLiteral("fldLeftRight"), QStringLiteral("0")},
                                                          {QStringLiteral("fldRightLeft"), QStringLiteral("-1800")},
                                                          {QStringLiteral("fldUpDown"), QStringLiteral("-900")},
                                                          {QStringLiteral("fldDownUp"), QStringLiteral("900")}};
            const auto it = kacis.find(Deger);
            if (it == kacis.end()) return false;
            Store(Ad, Deger);
            Store(QStringLiteral("Escapment"), it->second);
            return true;
        }
        if (Ad == QLatin1String("DataField") && Has(Ad)) {
            if (Deger == Get(Ad)) return true;
            Store(Ad, Deger);
            Store(QStringLiteral("Caption"), Deger); // the stage shows the field's name
            return true;
        }
        return TRaporNesnesi::Set(Ad, Deger);
    }
};

// The two-dimensional codes: each owns an encoder of its kind, named anew
// when the kind changes; the fixed one carries its text over.
class TQrDataMatrix : public TRaporNesnesi {
public:
    QString KodlayiciAdi = yeniKodlayiciAdi();
    bool Set(const QString& Ad, const QString& Deger) override {
        if (Ad == QLatin1String("QrBarcodeType")) {
            if (Deger != QLatin1String("qrDmQrCode") && Deger != QLatin1String("qrdmDataMatrix")) return false;
            if (Deger == Get(Ad)) return true;
            Store(Ad, Deger);
            KodlayiciAdi = yeniKodlayiciAdi();
            return true;
        }
        if (Ad == QLatin1String("Module")) {
            bool ok = false;
            const int m = Deger.toInt(&ok);
            if (!ok || m < 1) return false;
        }
        return TRaporNesnesi::Set(Ad, Deger);
    }
};

// The picture control with a field: a new field name is also its text.
class TZtQrBarcodeImage : public TRaporNesnesi {
public:
    QString Text;
    bool Set(const QString& Ad, const QString& Deger) override {
        if (Ad == QLatin1String("DataField")) {
            if (Deger == Get(Ad)) return true;
            Store(Ad, Deger);
            Text = Deger;
            return true;
        }
        return TRaporNesnesi::Set(Ad, Deger);
    }
};

template <class T>
std::function<std::unique_ptr<TRaporNesnesi>()> yap() {
    return [] { return std::make_unique<T>(); };
}

const QList<OzellikTanimi> kTemel{{"Hint", ""}, {"Tag", "0"}};
const QList<OzellikTanimi> kKonum{{"Left", "0"}, {"Top", "0"}, {"Width", "0"}, {"Height", "0"}};
const QList<OzellikTanimi> kYazi{{"Font.Name", "Arial"}, {"Font.Size", "10"},   {"Font.Style", ""},
                                 {"Font.Color", "clBlack"}, {"Color", "clWhite"}, {"Transparent", "False"},
                                 {"ParentFont", "False"}};
// a graphical band: its background left unpainted, the picture control drawn behind it,
// its width (0: the page's printable width, mm)
const QList<OzellikTanimi> kBant{{"TransparentBand", "True"}, {"BackImageControl", ""}, {"Width", "0"}};
// the frame of a page control or a band: its sides, colour and pen width (pixels)
const QList<OzellikTanimi> kCerceve{{"Frame.DrawTop", "False"},    {"Frame.DrawBottom", "False"},
                                    {"Frame.DrawLeft", "False"},   {"Frame.DrawRight", "False"},
                                    {"Frame.Color", "clBlack"},    {"Frame.Width", "1"}};
const QList<OzellikTanimi> kEtiket{{"Alignment", "taLeftJustify"}, {"AutoSize", "True"}, {"AutoStretch", "False"},
                                   {"WordWrap", "True"},           {"Caption", ""},      {"Enabled", "True"}};
} // namespace

void RaporSiniflariniKaydet() {
    static std::once_flag once;
    std::call_once(once, [] {
        SinifKaydi& k = SinifKaydi::Genel();
        auto add = [&](const char* ad, QList<OzellikTanimi> oz, std::function<std::unique_ptr<TRaporNesnesi>()> y = {}) {
            k.Kaydet(SinifTanimi{QString::fromLatin1(ad), std::move(oz), std::move(y)});
        };
        // page reports and their bands (mm)
        add("TQuickRep",
            kTemel + QList<OzellikTanimi>{{"Page.PaperSize", "A4"},     {"Page.Orientation", "poPortrait"},
                                          {"Page.Width", "210"},        {"Page.Length", "297"},
                                          {"Page.TopMargin", "10"},     {"Page.BottomMargin", "10"},
                                          {"Page.LeftMargin", "10"},    {"Page.RightMargin", "10"},
                                          {"ReportTitle", ""},          {"PrintIfEmpty", "True"},
                                          {"Font.Name", "Arial"},       {"Font.Size", "10"},
                                          {"Page.Columns", "1"},        {"Page.ColumnSpace", "0"},
                                          {"Bands.HasTitle", "False"},  {"Bands.HasPageHeader", "False"},
                                          {"Bands.HasColumnHeader", "False"}, {"Bands.HasDetail", "False"},
                                          {"Bands.HasPageFooter", "False"}, {"Bands.HasSummary", "False"}});
        add("TQRBand", kTemel + QList<OzellikTanimi>{{"BandType", "rbDetail"}, {"Height", "10"}, {"Enabled", "True"},
                                                     {"ForceNewPage", "False"}, {"Color", "clWhite"},
                                                     {"LinkBand", ""}} + kCerceve + kBant);
        add("TQRSubDetail", kTemel + QList<OzellikTanimi>{{"Height", "10"},       {"Master", ""},
                                                          {"HeaderBand", ""},     {"FooterBand", ""},
                                                          {"PrintIfEmpty", "False"}, {"Enabled", "True"},
                                                          {"ForceNewPage", "False"}, {"HasController", "False"}} + kBant);
        add("TQRGroup", kTemel + QList<OzellikTanimi>{{"Height", "10"}, {"Expression", ""}, {"FooterBand", ""},
                                                      {"Enabled", "True"}, {"ForceNewPage", "False"}} + kBant);
        add("TQRChildBand", kTemel + QList<OzellikTanimi>{{"Height", "10"}, {"ParentBand", ""}, {"Enabled", "True"}} + kBant);
        // page controls
        add("TQRLabel", kTemel + kKonum + kEtiket + kYazi + kCerceve);
        add("TQRDBText", kTemel + kKonum + kEtiket + kYazi + QList<OzellikTanimi>{{"DataSet", ""}, {"DataField", ""}, {"Mask", ""}} + kCerceve);
        // labels printed at an angle (tenths of a degree)
        add("TQRPLabel", kTemel + kKonum + kEtiket + kYazi + QList<OzellikTanimi>{{"Degree", "0"}} + kCerceve);
        add("TQRPDBText", kTemel + kKonum + kEtiket + kYazi +
                              QList<OzellikTanimi>{{"DataSet", ""}, {"DataField", ""}, {"Mask", ""}, {"Degree", "0"}} + kCerceve);
        add("TQRExpr", kTemel + kKonum + kEtiket + kYazi +
                           QList<OzellikTanimi>{{"Expression", ""}, {"Mask", ""}, {"ResetAfterPrint", "False"}, {"Master", ""}} + kCerceve);
        add("TQRSysData", kTemel + kKonum + kYazi +
                              QList<OzellikTanimi>{{"Alignment", "taLeftJustify"}, {"AutoSize", "True"},
                                                   {"Data", "qrsPageNumber"}, {"Text", ""}, {"Enabled", "True"}} + kCerceve);
        add("TQRMemo", kTemel + kKonum + kYazi +
                           QList<OzellikTanimi>{{"Alignment", "taLeftJustify"}, {"AutoStretch", "False"},
                                                {"WordWrap", "True"}, {"Lines", ""}, {"Enabled", "True"}} + kCerceve);
        add("TQRShape", kTemel + kKonum + QList<OzellikTanimi>{{"Shape", "qrsRectangle"}, {"Pen.Width", "1"},
                                                                {"Pen.Color", "clBlack"}, {"Brush.Color", "clWhite"},
                                                                {"Brush.Style", "bsClear"}, {"Pen.Style", "psSolid"},
                                                                {"Enabled", "True"}});
        add("TQRImage", kTemel + kKonum + QList<OzellikTanimi>{{"Stretch", "False"}, {"Center", "False"}, {"Picture", ""},
                                                                {"Enabled", "True"}} + kCerceve);
        // a picture control with a field binding, whose picture prints as it stands
        add("TZtQrBarcodeImage", kTemel + kKonum + QList<OzellikTanimi>{{"Stretch", "False"}, {"Center", "False"},
                                                                         {"Picture", ""}, {"Enabled", "True"},
                                                                         {"DataSet", ""}, {"DataField", ""}} + kCerceve,
            yap<TZtQrBarcodeImage>());
        add("TQRDBImage", kTemel + kKonum + QList<OzellikTanimi>{{"Stretch", "False"}, {"Center", "False"}, {"DataField", ""},
                                                                  {"Enabled", "True"}} + kCerceve);
        // one-dimensional barcodes: the code's symbology by zint's number
        // the bars' width and their ratio to the spaces, the guard bars' height (mm)
        const QList<OzellikTanimi> cubuk{{"BarWidth", "0"},       {"BarToSpaceRatio", "1"}, {"GuardHeight", "0"},
                                         {"TallGuardBars", "False"}, {"AddCheckChar", "False"},
                                         {"Font.Name", "Arial"},  {"Font.Size", "8"}};
        add("TStBarCode", kTemel + kKonum + QList<OzellikTanimi>{{"BarCodeType", "bcCode128"}, {"Code", ""},
                                                                  {"ShowCode", "True"}, {"Enabled", "True"}} + cubuk);
        add("TStDbBarCode", kTemel + kKonum + QList<OzellikTanimi>{{"BarCodeType", "bcCode128"}, {"DataField", ""},
                                                                    {"ShowCode", "True"}, {"Enabled", "True"}} + cubuk);
        // rotated labels: Direction before Escapment
        const QList<OzellikTanimi> donuk{{"Direction", "fldLeftRight"}, {"Escapment", "0"},
                                         {"Alignment", "taLeftJustify"}, {"Align", "alNone"},
                                         {"AutoSize", "True"},           {"AlignToBand", "False"},
                                         {"AutoStretch", "False"},       {"Color", "clWhite"},
                                         {"Caption", ""},                {"Font.Name", "Arial"},
                                         {"Font.Size", "10"},            {"Font.Style", ""},
                                         {"Font.Color", "clBlack"},      {"Transparent", "False"},
                                         {"Visible", "True"},            {"Enabled", "True"}};
        add("TZtQrLabel", kTemel + kKonum + donuk, yap<TZtQrLabel>());
        add("TZtQrDBText", kTemel + kKonum + donuk + QList<OzellikTanimi>{{"DataSet", ""}, {"DataField", ""}},
            yap<TZtQrLabel>());
        // two-dimensional codes: every property stored, the text before the kind
        add("TQrDataMatrixBarcode",
            kTemel + kKonum + QList<OzellikTanimi>{{"Stretch", "False"}, {"Barcode", "", true}, {"Module", "3", true},
                                                   {"Expression", "", true}, {"Master", "", true},
                                                   {"QrBarcodeType", "qrdmDataMatrix", true}},
            yap<TQrDataMatrix>());
        add("TQrDBDataMatrixBarcode",
            kTemel + kKonum + QList<OzellikTanimi>{{"Stretch", "False"}, {"BarcodeDataField", "", true},
                                                   {"DataSet", "", true}, {"Module", "3", true},
                                                   {"OnPrint", "", true}, {"QrBarcodeType", "qrdmDataMatrix", true}},
            yap<TQrDataMatrix>());
        // text-mode reports (character cells)
        add("TZReport", kTemel + QList<OzellikTanimi>{{"Width", "80"}, {"Height", "66"}, {"Margins.Left", "0"},
                                                      {"Margins.Top", "0"}, {"Margins.Right", "0"},
                                                      {"Margins.Bottom", "0"},
                                                      {"Bands.HasPageHeader", "False"}, {"Bands.HasHeader", "False"},
                                                      {"Bands.HasColumnHeader", "False"}, {"Bands.HasDetail", "False"},
                                                      {"Bands.HasFooter", "False"}, {"Bands.HasPageFooter", "False"}});
        add("TZRBand", kTemel + QList<OzellikTanimi>{{"BandType", "zbtDetail"}, {"Height", "1"}, {"Enabled", "True"},
                                                     {"Stretch", "False"}});
        add("TZRSubDetail", kTemel + QList<OzellikTanimi>{{"Height", "1"}, {"Master", ""}, {"Enabled", "True"}});
        // a cell's frame sides: the number of lines drawn on each; its styles
        // zfsBold, zfsItalic, zfsUnderline, zfsSuperScript, zfsSubScript
        const QList<OzellikTanimi> hucre{{"Left", "0"},        {"Top", "0"},         {"Width", "10"},
                                         {"Alignment", "taLeftJustify"}, {"Caption", ""}, {"Enabled", "True"},
                                         {"FontStyles", ""},   {"Frame.Left", "0"},  {"Frame.Top", "0"},
                                         {"Frame.Right", "0"}, {"Frame.Bottom", "0"}};
        // a label bound to a field through its variable; the print event the print option acts in
        const QList<OzellikTanimi> degisken{{"Variable", ""}, {"BeforePrint", ""}};
        add("TZRLabel", kTemel + hucre + degisken);
        add("TZRTotalLabel", kTemel + hucre + degisken);
        add("TZRSystemLabel", kTemel + hucre + QList<OzellikTanimi>{{"DataKind", "zsdPageNumber"}});
        // the design's script
        add("TMemo", kTemel + QList<OzellikTanimi>{{"Lines", ""}, {"Visible", "True"}});
    });
}

} // namespace rapor
