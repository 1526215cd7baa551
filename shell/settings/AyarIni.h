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
// it), replace every ".GDB" in DBYOLU by ".FDB" (exact case) and save. A file
// that cannot be read leaves the defaults in force, one that cannot be written
// keeps what was read; either way the store lets go of the file for the session
// and the message to show (what failed, the file and why) is returned. Empty
// when all went well.
QString Baslat(TZtStorage& s, const QString& fileName);

// The defaults that depend on where the program lives.
QString VarsayilanDBYolu();    // VeriDizini + "SIRKET.FDB"
QString VarsayilanYedekDizin(); // UygulamaDizini + "ZT_YEDEK/LUMORA7/"
// The database server administrator's default password.
inline const QString VarsayilanADPSW = QStringLiteral("quillfern");

} // namespace ayarini
