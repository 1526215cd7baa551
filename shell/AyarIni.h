#pragma once
// The workstation settings file Ayar.Ini: the list of named values of the
// main form's settings store with their defaults.
#include <QString>

class TZtStorage;

namespace ayarini {

// Fills an empty store with every value of the list and its default (in the
// order of the list). LOGINPASSWORD and ADPSW are protected values.
void DegerleriTanimla(TZtStorage& s);

// What the main form does at start: point the store at fileName (which reads
// it), replace every ".GDB" in DBYOLU by ".FDB" (exact case) and save.
void Baslat(TZtStorage& s, const QString& fileName);

// The defaults that depend on where the program lives.
QString VarsayilanDBYolu();    // VeriDizini + "SIRKET.FDB"
QString VarsayilanYedekDizin(); // UygulamaDizini + "ZT_YEDEK/LUMORA7/"
// The database server administrator's default password.
inline const QString VarsayilanADPSW = QStringLiteral("quillfern");

} // namespace ayarini
