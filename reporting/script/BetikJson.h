#pragma once
// The JSON document class TJSON for scripts: a node's children are its own;
// a child a script still holds reads as freed once its parent drops it.
#include <QString>
#include <functional>

namespace pscript {
class Engine;
}

namespace betik {

// Files only where Izinli allows.
void JsonSinifiKaydet(pscript::Engine& e, std::function<bool(const QString& Yol)> Izinli);

} // namespace betik
