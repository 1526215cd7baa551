#pragma once
// Settings of the installation: "Data/Ini/Kurulum.Ini" below the program
// folder, section [Kurulum]. A missing file or key gives the default, so a
// fresh installation works without the file; an administrator writes the
// file to change a value for every workstation of the installation.
#include <QString>
#include <QStringList>

namespace kurulum {

// The file's path (not created).
QString dosyaYolu();
// The trimmed value of Ad, or Varsayilan when the file or the key is missing
// or the value is blank.
QString deger(const QString& Ad, const QString& Varsayilan);

// Pass phrase of the company layer's protocol and of the enciphered stores
// (key "SoketParolasi").
QString soketParolasi();
// Key of the fixed-key string and stream cipher (key "SifreAnahtari": its
// printable part; the key ends with the control character 26).
QByteArray sifreAnahtari();
// The word that reveals the SQL monitor's execute button (key "SQLMonitorKelimesi").
QString sqlMonitorKelimesi();
// Host names of the internet time servers, in the order asked (key
// "SaatSunuculari", comma-separated).
QStringList saatSunuculari();

} // namespace kurulum
