#pragma once
// The stream classes scripts see (TStream, TMemoryStream, TStringStream,
// TFileStream) and the input dialogs (InputBox, InputQuery) through the
// general component's message services. A file stream opens only a path the
// host allows; another is refused with "Betik bu klasöre erişemez: <yol>".
#include <QString>
#include <functional>

class QIODevice;
class TZtGenelCmp;
namespace pscript {
class Engine;
struct Value;
} // namespace pscript

namespace betik {

void AkisSiniflariKaydet(pscript::Engine& e, std::function<bool(const QString& Yol)> Izinli);
// The check of a path for file members: refuses what Izinli does not allow
// with "Betik bu klasöre erişemez: <yol>".
std::function<void(const QString& Yol)> YolDenetimi(std::function<bool(const QString& Yol)> Izinli);
// The device of a script's stream; an error when the value is no live stream.
QIODevice& AkisCihazi(const pscript::Value& Akis);
void GirdiDiyaloglariKaydet(pscript::Engine& e, std::function<TZtGenelCmp*()> Genel);

} // namespace betik
