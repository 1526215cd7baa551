/*
 * Gives scripts fonts, pens, brushes, canvases, bitmaps and pictures that work on Qt images in
 * memory. GrafikSiniflariKaydet calls GrafikAraclariKaydet first, because its classes use the
 * tools and types registered there. A script call arrives with a handle, which arac, resim or tv
 * turns into the C++ object; shapes, text and images are then drawn through ciz with the bitmap's
 * own pen, brush and font. A changed tool or image asks gosteren, when there is one, to update.
 * Objects that live inside another, such as a bitmap's canvas, are wrapped by AltNesne.
 */
#include "reporting/script/BetikGrafik.h"

#include "platform/script/ScriptEngine.h"
#include "reporting/script/BetikAkis.h"

#include <QFile>
#include <QFontMetrics>
#include <QIODevice>
#include <QImage>
#include <QImageReader>
#include <QImageWriter>
#include <QPainter>
#include <algorithm>
#include <memory>

using pscript::Engine;
using pscript::ObjectHandle;
using pscript::Value;

namespace betik {

namespace {

using A = Value* const*;

QString up(const QString& s) { return pscript::identUpper(s); }

// A tool handle holds either a QObject, where dynamic_cast finds its CizimAraci side, or a plain
// pointer. The plain one must have been stored as CizimAraci*, because a void* may only be cast
// back to the type it came from; that is why this file casts before each wrap of an Arac.
CizimAraci* arac(ObjectHandle& h) {
    CizimAraci* a = h.isQObject ? dynamic_cast<CizimAraci*>(static_cast<QObject*>(h.get())) : static_cast<CizimAraci*>(h.get());
    if (!a) pscript::fail(QStringLiteral("Çizim aracı yok."));
    return a;
}

// The handle stores a void*, so its class has to tell the type: a TPicture holds a Tablo, whose
// bitmap is used, and anything else is taken for a Resim. Call it only with handles of TGraphic or
// TPicture.
Resim& resim(ObjectHandle& h) {
    if (h.cls && h.cls->inherits(QStringLiteral("TPICTURE"))) return *static_cast<Tablo*>(h.get())->bmp;
    return *static_cast<Resim*>(h.get());
}

// A script's TRect excludes its right and bottom edge, while a QRect made from two points includes
// both, hence the -1. (10, 20, 30, 50) becomes the corners (10, 20) and (29, 49), which is 20 wide
// and 30 high.
QRect dortgen(const Value& r) {
    const pscript::ArrayData* d = r.arr();
    if (!d || d->items.size() < 4) pscript::fail(QStringLiteral("Dikdörtgen bekleniyor."));
    const int l = int(pscript::toInt(d->items[0])), t = int(pscript::toInt(d->items[1]));
    return QRect(QPoint(l, t), QPoint(int(pscript::toInt(d->items[2])) - 1, int(pscript::toInt(d->items[3])) - 1));
}

// Lets a script pass a picture where a graphic is expected. The class is tested first because
// resim casts without a check.
Resim& kaynakResim(const Value& v) {
    ObjectHandle* h = v.obj();
    if (!h || !h->cls || !(h->cls->inherits(QStringLiteral("TGRAPHIC")) || h->cls->inherits(QStringLiteral("TPICTURE"))))
        pscript::fail(QStringLiteral("Resim bekleniyor."));
    return resim(*h);
}

// Where the format tells its size up front, an image with too long a side is refused before it is
// decoded; the reader's own limit is 256 MB. r changes only after a successful read, so a failure
// leaves the old image. ad serves the messages alone.
void yukle(Resim& r, QIODevice& d, const QString& ad) {
    QImageReader rd(&d);
    rd.setAllocationLimit(256);
    const QSize s = rd.size();
    if (s.isValid() && (s.width() > kEnBuyukKenar || s.height() > kEnBuyukKenar))
        pscript::fail(QStringLiteral("Resim çok büyük: %1").arg(ad), QStringLiteral("EInvalidGraphic"));
    QImage i = rd.read();
    if (i.isNull()) pscript::fail(QStringLiteral("Resim okunamadı: %1").arg(ad), QStringLiteral("EInvalidGraphic"));
    r.ata(i);
}

void kaydet(const Resim& r, QIODevice& d, const QByteArray& bicim, const QString& ad) {
    QImageWriter w(&d, bicim);
    if (r.img.isNull() || !w.write(r.img)) pscript::fail(QStringLiteral("Resim yazılamadı: %1").arg(ad), QStringLiteral("EInvalidGraphic"));
}

// Takes the part after the last dot, whatever its case: "a.b.JPG" gives jpg. Other endings, and
// paths without a dot, are written as bmp.
QByteArray bicimi(const QString& yol) {
    const QString s = yol.section(QLatin1Char('.'), -1).toLower();
    if (s == QLatin1String("jpg") || s == QLatin1String("jpeg")) return "jpg";
    if (s == QLatin1String("png")) return "png";
    return "bmp";
}

} // namespace

// A name that is neither COLOR nor WIDTH reads the style, so the member names in
// GrafikAraclariKaydet must match the ones tested here.
Value Arac::Oku(const QString& uye) const {
    if (fontMu) return FontUyesi(font, renk, uye);
    const QString u = up(uye);
    if (u == QLatin1String("COLOR")) return Value::fromInt(RenkBetik(renk));
    if (u == QLatin1String("WIDTH")) return Value::fromInt(genislik);
    return Value::fromInt(stil);
}

// Follows the same choice of members as Oku. The style is held to 0..7 because kalem and firca use
// it as an index into tables of eight entries without a further check.
void Arac::Yaz(const QString& uye, const Value& v) {
    if (fontMu) FontUyesiYaz(font, renk, uye, v);
    else if (const QString u = up(uye); u == QLatin1String("COLOR")) renk = RenkQt(pscript::toInt(v));
    else if (u == QLatin1String("WIDTH")) genislik = std::clamp<int>(int(pscript::toInt(v)), 0, 1000);
    else stil = std::clamp<int>(int(pscript::toInt(v)), 0, 7);
    if (gosteren) gosteren->update();
}

// The table follows TPenStyle. It has an eighth entry because Yaz accepts 7, one more than the
// last member; 6, psInsideFrame, and 7 draw solid. A width of 0 is drawn as 1.
QPen Arac::kalem() const {
    static const Qt::PenStyle stiller[] = {Qt::SolidLine,   Qt::DashLine, Qt::DotLine,  Qt::DashDotLine,
                                           Qt::DashDotDotLine, Qt::NoPen, Qt::SolidLine, Qt::SolidLine};
    QPen p(renk);
    p.setWidth(std::max(1, genislik));
    p.setStyle(stiller[stil]);
    return p;
}

// The order is that of TBrushStyle. Entry 1, bsClear, fills nothing, and TextOut tests for the
// same number.
QBrush Arac::firca() const {
    static const Qt::BrushStyle stiller[] = {Qt::SolidPattern, Qt::NoBrush,      Qt::HorPattern,   Qt::VerPattern,
                                             Qt::FDiagPattern, Qt::BDiagPattern, Qt::CrossPattern, Qt::DiagCrossPattern};
    return QBrush(renk, stiller[stil]);
}

// White is also the colour that a TBrush created by a script starts with. fontMu makes the shared
// Arac type answer for font members.
Resim::Resim() {
    firca.renk = Qt::white;
    font.fontMu = true;
}

// Keeps the old pixels at the top left, fills new area with white and cuts off what no longer
// fits. While one side is 0 there is no image but the sizes are remembered: on a new bitmap Width
// := 100 stores 100 x 0, and Height := 50 then creates 100 x 50.
void Resim::boyut(int w, int h) {
    w = std::clamp(w, 0, kEnBuyukKenar);
    h = std::clamp(h, 0, kEnBuyukKenar);
    if (w == genislik && h == yukseklik) return;
    genislik = w;
    yukseklik = h;
    QImage n;
    if (w > 0 && h > 0) {
        n = QImage(w, h, QImage::Format_ARGB32);
        n.fill(Qt::white);
        if (!img.isNull()) {
            QPainter p(&n);
            p.drawImage(0, 0, img);
        }
    }
    img = n;
    degisti();
}

// Brings images to the one format that boyut also uses, so QPainter and setPixelColor work even
// when the source had a palette. A null image gives a null img with both sizes 0.
void Resim::ata(const QImage& i) {
    img = i.convertToFormat(QImage::Format_ARGB32);
    genislik = img.width();
    yukseklik = img.height();
    degisti();
}

void Resim::degisti() {
    if (gosteren) gosteren->update();
}

// ptr lies inside the object of sahip, so it is valid only as long as that object. The new handle
// therefore holds a shared pointer to a handle of the parent: a script can keep a canvas after
// dropping its bitmap variable. A handle that has an owner keeps it.
Value AltNesne(Engine& e, ObjectHandle& sahip, void* ptr, const char* sinif) {
    Value v = e.wrap(ptr, e.findClass(QLatin1String(sinif)));
    if (ObjectHandle* h = v.obj(); h && !h->owner)
        h->owner = std::static_pointer_cast<ObjectHandle>(e.wrap(sahip.ptr, sahip.cls).p);
    return v;
}

Value TuvalDegeri(Engine& e, ObjectHandle& sahip, Resim& r) { return AltNesne(e, sahip, &r.tuval, "TCanvas"); }

Value TabloDegeri(Engine& e, ObjectHandle& sahip, Tablo& t) { return AltNesne(e, sahip, &t, "TPicture"); }

// Script colours hold red in the lowest byte: $0000FF is red and $800000 is a blue of 128. Values
// such as clNone, $1FFFFFFF, lie above the range and become black.
QColor RenkQt(qint64 c) {
    if (c < 0 || c > 0xFFFFFF) return QColor(Qt::black); // system colours: the text colour
    return QColor(int(c & 0xFF), int((c >> 8) & 0xFF), int((c >> 16) & 0xFF));
}

// The reverse of RenkQt, without alpha. Red 255, green 128, blue 0 gives 255 + 128 * 256 = 33023,
// or $0080FF.
qint64 RenkBetik(const QColor& c) { return qint64(c.red()) | (qint64(c.green()) << 8) | (qint64(c.blue()) << 16); }

Value FontUyesi(const QFont& f, const QColor& renk, const QString& uye) {
    const QString u = up(uye);
    if (u == QLatin1String("NAME")) return Value::fromStr(f.family());
    if (u == QLatin1String("SIZE")) return Value::fromInt(f.pointSize() > 0 ? f.pointSize() : qRound(f.pointSizeF()));
    if (u == QLatin1String("COLOR")) return Value::fromInt(RenkBetik(renk));
    // Any other name gives the style set, whose bits follow TFontStyle from fsBold, 0, to
    // fsStrikeOut, 3.
    Value s;
    s.k = pscript::VK::Set;
    auto d = std::make_shared<pscript::SetData>();
    d->bits.set(0, f.bold());
    d->bits.set(1, f.italic());
    d->bits.set(2, f.underline());
    d->bits.set(3, f.strikeOut());
    s.p = d;
    return s;
}

// Assigning Style replaces all four flags, so [fsBold] also switches italic off; a value that is
// no set is ignored. Size is held to at least 1 because Qt accepts only point sizes above zero.
void FontUyesiYaz(QFont& f, QColor& renk, const QString& uye, const Value& v) {
    const QString u = up(uye);
    if (u == QLatin1String("NAME")) f.setFamily(pscript::toStr(v));
    else if (u == QLatin1String("SIZE")) f.setPointSize(std::clamp<int>(int(pscript::toInt(v)), 1, 1000));
    else if (u == QLatin1String("COLOR")) renk = RenkQt(pscript::toInt(v));
    else if (const pscript::SetData* d = v.set()) {
        f.setBold(d->bits.test(0));
        f.setItalic(d->bits.test(1));
        f.setUnderline(d->bits.test(2));
        f.setStrikeOut(d->bits.test(3));
    }
}

// May run more than once on an engine: a TPen that is already there ends it. The order of the
// members in TFontStyle, TPenStyle and TBrushStyle is what the bit numbers and the stiller tables
// count on.
void GrafikAraclariKaydet(Engine& e) {
    if (e.findClass(QStringLiteral("TPen"))) return;
    if (!e.findType(QStringLiteral("TFontStyle")))
        e.addDeclarations(QStringLiteral(
            "type TFontStyle = (fsBold, fsItalic, fsUnderline, fsStrikeOut); TFontStyles = set of TFontStyle;"
            "TAlignment = (taLeftJustify, taRightJustify, taCenter);"
            "TPenStyle = (psSolid, psDash, psDot, psDashDot, psDashDotDot, psClear, psInsideFrame);"
            "TBrushStyle = (bsSolid, bsClear, bsHorizontal, bsVertical, bsFDiagonal, bsBDiagonal, bsCross, bsDiagCross);"
            "TPoint = record X, Y: Integer; end; TRect = record Left, Top, Right, Bottom: Integer; end;"
            "const clBlack = $000000; clMaroon = $000080; clGreen = $008000; clOlive = $008080; clNavy = $800000;"
            "clPurple = $800080; clTeal = $808000; clGray = $808080; clSilver = $C0C0C0; clRed = $0000FF; clLime = $00FF00;"
            "clYellow = $00FFFF; clBlue = $FF0000; clFuchsia = $FF00FF; clAqua = $FFFF00; clWhite = $FFFFFF;"
            "clNone = $1FFFFFFF; clDefault = $20000000; clWindow = $FFFFFF; clWindowText = $000000; clBtnFace = $F0F0F0;"));
    e.addFunction(QStringLiteral("function Rect(ALeft, ATop, ARight, ABottom: Integer): TRect;"), [](Engine&, A a, int) {
        Value v;
        v.k = pscript::VK::Rec;
        auto d = std::make_shared<pscript::ArrayData>();
        for (int i = 0; i < 4; ++i) d->items.push_back(Value::fromInt(pscript::toInt(*a[i])));
        v.p = d;
        return v;
    });
    if (!e.findClass(QStringLiteral("TPersistent"))) e.addClass(QStringLiteral("TPersistent"), QStringLiteral("TObject"));
    struct Uye {
        const char* baslik;
        const char* ad;
    };
    // Registers one tool class, or adds the members to a class that already exists. The property
    // lambdas pass the member name to Oku and Yaz, so they work for each kind of CizimAraci.
    auto sinif = [&e](const char* ad, std::initializer_list<Uye> uyeler, bool font) {
        pscript::ClassDesc* c = e.findClass(QLatin1String(ad));
        if (!c) c = e.addClass(QLatin1String(ad), QStringLiteral("TPersistent"));
        for (const Uye& u : uyeler) {
            const QString ad = QLatin1String(u.ad);
            e.addProperty(
                c, QLatin1String(u.baslik), [ad](Engine&, ObjectHandle& h, const QString&, A, int) { return arac(h)->Oku(ad); },
                [ad](Engine&, ObjectHandle& h, const QString&, A, int, const Value& v) { arac(h)->Yaz(ad, v); });
        }
        e.addConstructor(c, QStringLiteral("constructor Create;"), [font](Engine& x, const pscript::ClassDesc& k, A, int) {
            auto* a = new Arac;
            a->fontMu = font;
            if (!font) a->renk = k.name == QLatin1String("TBrush") ? QColor(Qt::white) : QColor(Qt::black);
            return x.wrap(static_cast<CizimAraci*>(a), &k, [](void* p) { delete static_cast<CizimAraci*>(p); });
        });
        // The members are copied into a vector because the array behind an initializer_list ends
        // with the call, while this lambda stays in the engine.
        e.addMethod(c, QStringLiteral("procedure Assign(Source: TPersistent);"), [uyeler = std::vector<Uye>(uyeler)](
                                                                                    Engine&, ObjectHandle& h, A a, int) {
            ObjectHandle* k = a[0]->obj();
            // The source must be of the target's class or derived from it, so a TPen cannot be
            // assigned to a TFont. A value without an object is refused as well.
            if (!k || !k->cls || !h.cls || !k->cls->inherits(h.cls)) pscript::fail(QStringLiteral("Atanamaz."), QStringLiteral("EConvertError"));
            // Copies through Oku and Yaz, so the limits of Yaz apply and a shown target is
            // updated.
            for (const Uye& u : uyeler) arac(h)->Yaz(QLatin1String(u.ad), arac(*k)->Oku(QLatin1String(u.ad)));
            return Value();
        });
    };
    sinif("TFont",
          {{"property Name: string", "Name"}, {"property Size: Integer", "Size"}, {"property Color: TColor", "Color"},
           {"property Style: TFontStyles", "Style"}},
          true);
    sinif("TPen", {{"property Color: TColor", "Color"}, {"property Width: Integer", "Width"}, {"property Style: TPenStyle", "Style"}},
          false);
    sinif("TBrush", {{"property Color: TColor", "Color"}, {"property Style: TBrushStyle", "Style"}}, false);
}

void GrafikSiniflariKaydet(Engine& e, std::function<bool(const QString& Yol)> Izinli) {
    GrafikAraclariKaydet(e);
    if (e.findClass(QStringLiteral("TGraphic"))) return;
    // Copied into both file methods, which run it before they open the file. A refused path is
    // thus neither read nor truncated.
    auto denetle = YolDenetimi(Izinli);
    pscript::ClassDesc* cv = e.addClass(QStringLiteral("TCanvas"), QStringLiteral("TPersistent"));
    pscript::ClassDesc* gr = e.addClass(QStringLiteral("TGraphic"), QStringLiteral("TPersistent"));
    pscript::ClassDesc* bm = e.addClass(QStringLiteral("TBitmap"), QStringLiteral("TGraphic"));
    pscript::ClassDesc* pc = e.addClass(QStringLiteral("TPicture"), QStringLiteral("TPersistent"));

    // the members of TGraphic, also on TPicture
    for (pscript::ClassDesc* c : {gr, pc}) {
        e.addProperty(
            c, QStringLiteral("property Width: Integer"),
            [](Engine&, ObjectHandle& h, const QString&, A, int) { return Value::fromInt(resim(h).genislik); },
            [](Engine&, ObjectHandle& h, const QString&, A, int, const Value& v) {
                // Passes the other side on unchanged, so setting Width and then Height calls boyut
                // twice.
                resim(h).boyut(int(pscript::toInt(v)), resim(h).yukseklik);
            });
        e.addProperty(
            c, QStringLiteral("property Height: Integer"),
            [](Engine&, ObjectHandle& h, const QString&, A, int) { return Value::fromInt(resim(h).yukseklik); },
            [](Engine&, ObjectHandle& h, const QString&, A, int, const Value& v) {
                resim(h).boyut(resim(h).genislik, int(pscript::toInt(v)));
            });
        e.addProperty(c, QStringLiteral("property Empty: Boolean"), [](Engine&, ObjectHandle& h, const QString&, A, int) {
            return Value::fromBool(resim(h).img.isNull() || resim(h).img.width() == 0 || resim(h).img.height() == 0);
        });
        e.addMethod(c, QStringLiteral("procedure LoadFromFile(const FileName: string);"), [denetle](Engine&, ObjectHandle& h, A a, int) {
            const QString yol = pscript::toStr(*a[0]);
            denetle(yol);
            QFile f(yol);
            if (!f.open(QIODevice::ReadOnly)) pscript::fail(QStringLiteral("Dosya açılamadı: %1").arg(yol), QStringLiteral("EFOpenError"));
            yukle(resim(h), f, yol);
            return Value();
        });
        e.addMethod(c, QStringLiteral("procedure SaveToFile(const FileName: string);"), [denetle](Engine&, ObjectHandle& h, A a, int) {
            const QString yol = pscript::toStr(*a[0]);
            denetle(yol);
            QFile f(yol);
            if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
                pscript::fail(QStringLiteral("Dosya yazılamadı: %1").arg(yol), QStringLiteral("EFCreateError"));
            kaydet(resim(h), f, bicimi(yol), yol);
            return Value();
        });
        // Takes over the pixels and size only; the pen, brush and font of the target stay.
        e.addMethod(c, QStringLiteral("procedure Assign(Source: TPersistent);"), [](Engine&, ObjectHandle& h, A a, int) {
            resim(h).ata(kaynakResim(*a[0]).img);
            return Value();
        });
    }
    e.addMethod(gr, QStringLiteral("procedure LoadFromStream(Stream: TStream);"), [](Engine&, ObjectHandle& h, A a, int) {
        yukle(resim(h), AkisCihazi(*a[0]), QStringLiteral("TStream"));
        return Value();
    });
    // A stream has no file name to take a format from, so the format is fixed to bmp.
    e.addMethod(gr, QStringLiteral("procedure SaveToStream(Stream: TStream);"), [](Engine&, ObjectHandle& h, A a, int) {
        kaydet(resim(h), AkisCihazi(*a[0]), "bmp", QStringLiteral("TStream"));
        return Value();
    });
    e.addConstructor(bm, QStringLiteral("constructor Create;"), [](Engine& x, const pscript::ClassDesc& k, A, int) {
        return x.wrap(new Resim, &k, [](void* p) { delete static_cast<Resim*>(p); });
    });
    e.addProperty(bm, QStringLiteral("property Canvas: TCanvas"), [](Engine& x, ObjectHandle& h, const QString&, A, int) {
        return AltNesne(x, h, &resim(h).tuval, "TCanvas");
    });
    e.addConstructor(pc, QStringLiteral("constructor Create;"), [](Engine& x, const pscript::ClassDesc& k, A, int) {
        return x.wrap(new Tablo, &k, [](void* p) { delete static_cast<Tablo*>(p); });
    });
    // Both properties return the picture's one Resim as a TBitmap; only the declared type differs.
    // Changes made through either show in the picture.
    for (const char* ad : {"Bitmap", "Graphic"})
        e.addProperty(pc, QStringLiteral("property %1: %2").arg(QLatin1String(ad), ad[0] == 'B' ? QStringLiteral("TBitmap") : QStringLiteral("TGraphic")),
                      [](Engine& x, ObjectHandle& h, const QString&, A, int) { return AltNesne(x, h, &resim(h), "TBitmap"); });

    // the canvas of a bitmap
    auto tv = [](ObjectHandle& h) -> Resim& { return *static_cast<Resim::Tuval*>(h.get())->sahip; };
    // Prepares the painter from the bitmap's tools, runs f and ends the painter before degisti
    // reports the change, so the image is complete by then. Without pixels nothing is drawn and no
    // error is raised.
    auto ciz = [tv](ObjectHandle& h, const std::function<void(QPainter&, Resim&)>& f) {
        Resim& r = tv(h);
        if (r.img.isNull() || r.img.width() == 0 || r.img.height() == 0) return;
        QPainter p(&r.img);
        p.setPen(r.kalem.kalem());
        p.setBrush(r.firca.firca());
        p.setFont(r.font.font);
        f(p, r);
        p.end();
        r.degisti();
    };
    for (auto [baslik, uye] : {std::pair{"property Pen: TPen", 0}, std::pair{"property Brush: TBrush", 1}, std::pair{"property Font: TFont", 2}})
        e.addProperty(cv, QLatin1String(baslik), [tv, uye = uye](Engine& x, ObjectHandle& h, const QString&, A, int) {
            Resim& r = tv(h);
            Arac* a = uye == 0 ? &r.kalem : uye == 1 ? &r.firca : &r.font;
            return AltNesne(x, h, static_cast<CizimAraci*>(a), uye == 0 ? "TPen" : uye == 1 ? "TBrush" : "TFont");
        });
    auto nokta = [](A a, int i) { return QPoint(int(pscript::toInt(*a[i])), int(pscript::toInt(*a[i + 1]))); };
    e.addProperty(
        cv, QStringLiteral("property Pixels[X, Y: Integer]: TColor"),
        [tv](Engine&, ObjectHandle& h, const QString&, A a, int) {
            const QImage& i = tv(h).img;
            const int x = int(pscript::toInt(*a[0])), y = int(pscript::toInt(*a[1]));
            // A point outside the image reads as -1, which no colour from RenkBetik can equal. The
            // setter ignores such a point.
            return Value::fromInt(i.valid(x, y) ? RenkBetik(i.pixelColor(x, y)) : -1);
        },
        [tv](Engine&, ObjectHandle& h, const QString&, A a, int, const Value& v) {
            QImage& i = tv(h).img;
            const int x = int(pscript::toInt(*a[0])), y = int(pscript::toInt(*a[1]));
            if (i.valid(x, y)) i.setPixelColor(x, y, RenkQt(pscript::toInt(v)));
            tv(h).degisti();
        });
    e.addMethod(cv, QStringLiteral("procedure MoveTo(X, Y: Integer);"), [tv, nokta](Engine&, ObjectHandle& h, A a, int) {
        tv(h).kalemYeri = nokta(a, 0);
        return Value();
    });
    e.addMethod(cv, QStringLiteral("procedure LineTo(X, Y: Integer);"), [ciz, tv, nokta](Engine&, ObjectHandle& h, A a, int) {
        const QPoint to = nokta(a, 0);
        // Draws from the remembered pen position. The position moves to the end point afterwards,
        // even when an empty bitmap made ciz draw nothing.
        ciz(h, [&](QPainter& p, Resim& r) { p.drawLine(r.kalemYeri, to); });
        tv(h).kalemYeri = to;
        return Value();
    });
    e.addMethod(cv, QStringLiteral("procedure Rectangle(X1, Y1, X2, Y2: Integer);"), [ciz, nokta](Engine&, ObjectHandle& h, A a, int) {
        const QRect r(nokta(a, 0), nokta(a, 2) - QPoint(1, 1));
        ciz(h, [&](QPainter& p, Resim&) { p.drawRect(r); });
        return Value();
    });
    e.addMethod(cv, QStringLiteral("procedure Ellipse(X1, Y1, X2, Y2: Integer);"), [ciz, nokta](Engine&, ObjectHandle& h, A a, int) {
        const QRect r(nokta(a, 0), nokta(a, 2) - QPoint(1, 1));
        ciz(h, [&](QPainter& p, Resim&) { p.drawEllipse(r); });
        return Value();
    });
    e.addMethod(cv, QStringLiteral("procedure FillRect(const Rect: TRect);"), [ciz](Engine&, ObjectHandle& h, A a, int) {
        const QRect r = dortgen(*a[0]);
        ciz(h, [&](QPainter& p, Resim& s) { p.fillRect(r, s.firca.firca()); });
        return Value();
    });
    e.addMethod(cv, QStringLiteral("procedure TextOut(X, Y: Integer; const Text: string);"), [ciz, tv, nokta](Engine&, ObjectHandle& h, A a, int) {
        const QPoint at = nokta(a, 0);
        const QString t = pscript::toStr(*a[2]);
        // Measures the text on the image itself, so the box fits what is drawn. The brush fills
        // that box unless its style is 1, bsClear. The text then takes the font's colour instead
        // of the pen set by ciz, and X, Y is its top left corner and not its baseline.
        ciz(h, [&](QPainter& p, Resim& r) {
            const QFontMetrics m(r.font.font, p.device());
            const QRect box(at, QSize(m.horizontalAdvance(t), m.height()));
            if (r.firca.stil != 1) p.fillRect(box, r.firca.firca());
            p.setPen(r.font.renk);
            p.drawText(box, Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, t);
        });
        tv(h).kalemYeri = at;
        return Value();
    });
    e.addMethod(cv, QStringLiteral("function TextWidth(const Text: string): Integer;"), [tv](Engine&, ObjectHandle& h, A a, int) {
        // Needs only the font and no painter, so texts can be measured before the bitmap has a
        // size.
        return Value::fromInt(QFontMetrics(tv(h).font.font).horizontalAdvance(pscript::toStr(*a[0])));
    });
    e.addMethod(cv, QStringLiteral("function TextHeight(const Text: string): Integer;"), [tv](Engine&, ObjectHandle& h, A, int) {
        return Value::fromInt(QFontMetrics(tv(h).font.font).height());
    });
    e.addMethod(cv, QStringLiteral("procedure Draw(X, Y: Integer; Graphic: TGraphic);"), [ciz, nokta](Engine&, ObjectHandle& h, A a, int) {
        // Held by value, so a bitmap can be drawn onto its own canvas: QImage shares its pixels
        // until img is painted on, and src then keeps the old ones.
        const QImage src = kaynakResim(*a[2]).img;
        ciz(h, [&](QPainter& p, Resim&) { p.drawImage(nokta(a, 0), src); });
        return Value();
    });
    e.addMethod(cv, QStringLiteral("procedure StretchDraw(const Rect: TRect; Graphic: TGraphic);"), [ciz](Engine&, ObjectHandle& h, A a, int) {
        const QRect r = dortgen(*a[0]);
        const QImage src = kaynakResim(*a[1]).img;
        ciz(h, [&](QPainter& p, Resim&) { p.drawImage(r, src); });
        return Value();
    });
}

} // namespace betik
