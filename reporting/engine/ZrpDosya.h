#pragma once
// The report design file (zrp): versioned UTF-8 XML, one element per control
// named after its class, the control's name and its properties as attributes
// in the class's declaration order (values equal to the default left out),
// children nested. Reading creates each control through the class registry
// and sets its properties in the order of the file through their setters.
// Controls tagged -100 are the run time's own templates and never written.
#include "reporting/engine/RaporNesnesi.h"

#include <QByteArray>
#include <QString>
#include <memory>
#include <vector>

namespace rapor {

using Nesneler = std::vector<std::unique_ptr<TRaporNesnesi>>;

constexpr int ZrpSurum = 1;

QByteArray ZrpMetni(const Nesneler& Kontroller);
QByteArray ZrpMetni(const std::vector<const TRaporNesnesi*>& Kontroller);
// Throws std::runtime_error when the file cannot be written.
void ZrpKaydet(const Nesneler& Kontroller, const QString& Dosya);
// The controls of a design file; a missing or damaged file, an unknown class
// or property throws std::runtime_error "<Dosya> can not be read".
Nesneler ZrpYukle(const QString& Dosya);
Nesneler ZrpOku(const QByteArray& Metin, const QString& Ad);

} // namespace rapor
