#pragma once
// The widget classes scripts see under their script names (TControl, TForm,
// TLabel, TEdit, TButton ...), bound to our widgets: captions, texts, places,
// fonts, the owned components and the OnClick event property. An object
// reaches a script as the most derived class the engine knows for it: its own
// C++ class name when a class of that name is registered, else the mapped
// widget class.
#include "platform/script/ScriptValue.h"

#include <QString>
#include <QStringList>

class QObject;
class QWidget;
struct QMetaObject;
namespace pscript {
class Engine;
} // namespace pscript

namespace betik {

void KontrolSiniflariKaydet(pscript::Engine& e);
// The class a QObject is shown as (the engine's classOf hook).
const pscript::ClassDesc* NesneSinifi(pscript::Engine& e, QObject* o);
// The script class name of one of Qt's own classes (QLabel "TLabel", QWidget
// "TWinControl", QObject "TComponent"); empty for other classes.
QString QtSinifAdi(const QMetaObject* m);
// A QObject as a script value (not owned).
pscript::Value NesneDegeri(pscript::Engine& e, QObject* o);
// The component of that name among those the object owns (any depth, any case).
QObject* BilesenBul(QObject* sahip, const QString& ad);
// Script routines assigned to an event property: set, read and call.
bool OlayAta(pscript::Engine& e, QObject* o, const QString& olay, const pscript::Value& yordam);
pscript::Value Olay(QObject* o, const QString& olay);
bool OlayVar(QObject* o, const QString& olay);
// A member the object lacks: an error naming its class (Self for the
// report component) and the member.
[[noreturn]] void UyeYok(const pscript::ObjectHandle& h, const QString& uye);
// The object of a handle as W; UyeYok when it is none.
template <class W> W* NesneAl(pscript::ObjectHandle& h, const QString& uye) {
    W* w = h.isQObject ? dynamic_cast<W*>(static_cast<QObject*>(h.get())) : nullptr;
    if (!w) UyeYok(h, uye);
    return w;
}
// The owner a script gives a constructor: a live object of ours, else null.
QObject* SahipNesnesi(const pscript::Value& v);

// The event property "property <Ad>: TNotifyEvent" of a class.
void OlayOzelligi(pscript::Engine& e, pscript::ClassDesc* c, const char* Ad);
// Runs the routine assigned to the event (Sender the object); false when none runs.
bool OlayCagir(QObject* o, const QString& olay);

// Dynamic properties of our own control classes: the script class they are
// shown as, and the upper-case events they fire themselves through OlayCagir.
inline constexpr char kBetikSinifi[] = "BetikSinifi";
inline constexpr char kBetikOlaylari[] = "BetikOlaylari";
// A control whose lines a script edits as TMemoLines (a radio group's items).
class SatirKaynagi {
public:
    virtual ~SatirKaynagi() = default;
    virtual QStringList Satirlar() const = 0;
    virtual void SatirlariYaz(const QStringList& Satirlar) = 0;
};
// The lines of a memo, a list box or a SatirKaynagi as TMemoLines.
pscript::Value SatirlarDegeri(pscript::Engine& e, QWidget* w);
// Where the controls placed on w go: a scroll box's content, a notebook's page.
QWidget* IcAlan(QWidget* w);
// The extended controls (BetikKontrolEk.cpp); KontrolSiniflariKaydet calls it.
void EkKontrolleriKaydet(pscript::Engine& e);

} // namespace betik
