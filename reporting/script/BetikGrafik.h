#pragma once
// The graphics classes scripts see: TFont, TPen and TBrush (the tools of a
// widget, a canvas or a report control), TGraphic, TBitmap and TPicture over
// QImage with their file and stream members, and TCanvas painting on a
// bitmap through QPainter; the graphics types and the colour constants.
#include <QColor>
#include <QFont>
#include <QString>
#include <functional>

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
