#pragma once
// The graphics classes scripts see: TFont, TPen and TBrush (the tools of a
// widget, a canvas or a report control), TGraphic, TBitmap and TPicture over
// QImage with their file and stream members, and TCanvas painting on a
// bitmap through QPainter; the graphics types and the colour constants.
#include <QBrush>
#include <QColor>
#include <QFont>
#include <QImage>
#include <QPen>
#include <QPointer>
#include <QString>
#include <QWidget>
#include <functional>
#include <memory>

namespace pscript {
class Engine;
struct ObjectHandle;
struct Value;
} // namespace pscript

namespace betik {

// What a script's TFont, TPen or TBrush edits, member by member: TFont
// Name, Size, Color, Style; TPen Color, Width, Style; TBrush Color, Style.
class CizimAraci {
public:
    virtual ~CizimAraci() = default;
    virtual pscript::Value Oku(const QString& Uye) const = 0;
    virtual void Yaz(const QString& Uye, const pscript::Value& Deger) = 0;
};

inline constexpr int kEnBuyukKenar = 16384; // a bitmap's side, pixels

// A standalone tool, or one of a canvas or a control: a font, a pen or a
// brush. A change repaints the control that shows it.
struct Arac : CizimAraci {
    QFont font{QStringLiteral("Sans Serif"), 10};
    QColor renk{Qt::black};
    int genislik = 1;
    int stil = 0; // TPenStyle or TBrushStyle
    bool fontMu = false;
    QPointer<QWidget> gosteren;
    pscript::Value Oku(const QString& Uye) const override;
    void Yaz(const QString& Uye, const pscript::Value& Deger) override;
    QPen kalem() const;
    QBrush firca() const;
};

// A bitmap with its canvas; the canvas paints on the image. The canvas is
// a member of its own address, so that its handle is not the bitmap's. A
// change repaints the control that shows it.
struct Resim {
    QImage img;
    Arac kalem, firca, font;
    QPoint kalemYeri;
    struct Tuval {
        Resim* sahip;
    } tuval{this};
    QPointer<QWidget> gosteren;
    Resim(const Resim&) = delete;
    Resim& operator=(const Resim&) = delete;
    Resim();
    int genislik = 0, yukseklik = 0; // kept apart: an image of width 0 has no height
    void boyut(int w, int h);
    void ata(const QImage& i);
    void degisti();
};

// A picture: holds one bitmap (at an address of its own).
struct Tablo {
    std::unique_ptr<Resim> bmp = std::make_unique<Resim>();
};

// A sub-object (a canvas tool, a picture's bitmap) that goes with its owner.
pscript::Value AltNesne(pscript::Engine& e, pscript::ObjectHandle& Sahip, void* Ptr, const char* Sinif);
// The canvas of a bitmap, the picture of a control, as members of Sahip.
pscript::Value TuvalDegeri(pscript::Engine& e, pscript::ObjectHandle& Sahip, Resim& R);
pscript::Value TabloDegeri(pscript::Engine& e, pscript::ObjectHandle& Sahip, Tablo& T);

// A font's members between QFont and script values (Style is a TFontStyles set).
pscript::Value FontUyesi(const QFont& Font, const QColor& Renk, const QString& Uye);
void FontUyesiYaz(QFont& Font, QColor& Renk, const QString& Uye, const pscript::Value& Deger);
// TColor ($BBGGRR) and QColor.
QColor RenkQt(qint64 Renk);
qint64 RenkBetik(const QColor& Renk);

// The types, the colour constants and the tool classes (TFont, TPen, TBrush); once.
void GrafikAraclariKaydet(pscript::Engine& e);
// TGraphic, TBitmap, TPicture and TCanvas; files only where Izinli allows.
void GrafikSiniflariKaydet(pscript::Engine& e, std::function<bool(const QString& Yol)> Izinli);

} // namespace betik
