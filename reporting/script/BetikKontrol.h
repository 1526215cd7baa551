#pragma once
// The widget classes scripts see under their script names (TControl, TForm,
// TLabel, TEdit, TButton ...), bound to our widgets: captions, texts, places,
// fonts, the owned components and the OnClick event property. An object
// reaches a script as the most derived class the engine knows for it: its own
// C++ class name when a class of that name is registered, else the mapped
// widget class.
#include <QString>

class QObject;
struct QMetaObject;
namespace pscript {
class Engine;
struct ClassDesc;
struct Value;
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

} // namespace betik
