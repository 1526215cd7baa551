#pragma once
// Reaching any member of any object by name at run time: THelper (the object
// itself seen through reflection: class name, list items, handles on one
// property, field, event or method), THelperValue (such a handle, good for one
// access), the holders TZtCalcHelperEvent (an event handler or a bound
// method) and TToIntClass (an object carried through an integer), and
// CallcPascal's dotted paths ("Font.Size", "Caption := 'Abc'", "Lines.Add('x')").
//
// Members are found by the script name of the object's registered class
// first, then by the QObject's own meta-object (properties, invokable methods).
#include <QString>
#include <functional>
#include <vector>

class QObject;
class QMetaMethod;
namespace pscript {
class Engine;
struct Value;
} // namespace pscript

namespace zps {

enum TValType { vtProperty, vtField, vtEvent, vtMethod };
enum TZtCalcHelperDataType { zchDTObject, zchDTPointer };

// An event handler or a method bound to its object.
struct TZtCalcHelperEvent;

void HelperSiniflariKaydet(pscript::Engine& e);

// Generic member access on an object value; false when the member is missing.
bool UyeOku(pscript::Engine& e, const pscript::Value& obj, const QString& ad, pscript::Value& sonuc);
bool UyeYaz(pscript::Engine& e, const pscript::Value& obj, const QString& ad, const pscript::Value& deger);
bool MetotVar(const pscript::Value& obj, const QString& ad);
// The QObject's own meta-object property (or dynamic property) of that name.
bool QtOzellikOku(pscript::Engine& e, QObject* o, const QString& ad, pscript::Value& sonuc);
bool MetotCagir(pscript::Engine& e, const pscript::Value& obj, const QString& ad, std::vector<pscript::Value>& args,
                pscript::Value& sonuc);
// One meta-object method called with the arguments converted to its types.
bool QtMetotCagir(pscript::Engine& e, QObject* o, const QMetaMethod& m, std::vector<pscript::Value>& args,
                  pscript::Value& sonuc);
// The dotted path evaluated on the object.
pscript::Value CallcPascal(pscript::Engine& e, const pscript::Value& obj, const QString& yol);

// A new event holder (owned by the script) or nil.
pscript::Value OlayTutucuYap(pscript::Engine& e, const pscript::Value& obj, const QString& ad, TValType tur,
                             const pscript::Value& yordam);
// Calls what a holder keeps; false when the value is not a holder.
bool OlayTutucuCagir(pscript::Engine& e, const pscript::Value& tutucu, std::vector<pscript::Value>& args,
                     pscript::Value& sonuc);
// Sets the holder's event property back to the kept handler.
bool OlayTutucuGeriKoy(pscript::Engine& e, const pscript::Value& tutucu);

// Integers the host issued for TToIntClass boxes, turned back into what they
// carry (the host sets it); false for any other integer.
inline std::function<bool(pscript::Engine& e, qint64 no, pscript::Value& icerik)> KutuAc;

// The number the host issued for an object (TObject's ToInteger); 0 without a host.
inline std::function<qint64(pscript::Engine& e, const pscript::Value& obj)> NesneNumarasi;

} // namespace zps
