#pragma once
// The stream classes scripts see (TStream, TMemoryStream, TStringStream,
// TFileStream) and the input dialogs (InputBox, InputQuery) through the
// general component's message services. A file stream opens only a path the
// host allows; another is refused with "Betik bu klasöre erişemez: <yol>".
#include <QString>
#include <functional>

class TZtGenelCmp;
namespace pscript {
class Engine;
}

namespace betik {

void AkisSiniflariKaydet(pscript::Engine& e, std::function<bool(const QString& Yol)> Izinli);
void GirdiDiyaloglariKaydet(pscript::Engine& e, std::function<TZtGenelCmp*()> Genel);

} // namespace betik
