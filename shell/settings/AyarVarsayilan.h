#pragma once
// The defaults written into the empty settings row of a year database.
#include <QString>
#include <functional>

class TD_Genel;

// Puts the open, empty Ayar_Ds of g into edit, assigns every default, makes
// sure the default cash desk "KASA1" exists, and posts (its rules commit).
// Sound paths start with programFolder. menuAyarla resets the main window's
// menus afterwards (may be empty).
void DefaultAyariYukle(TD_Genel& g, const QString& programFolder, const std::function<void()>& menuAyarla = {});

// The demo data folder of a fresh installation (DemoVeriKlasoruHazirla), its
// year then as an administrator's first login and first currency leave it:
// the default settings and the currency "USD", which becomes the settings'
// default currency, so that new cards keeping currency save as they start.
// Kayitlar (may be empty) then writes records into the year (its LUMORA.FDB
// path), before the company list marks the folder made. False when the
// folder was there already.
bool DemoVerisiKur(const QString& VeriDizini, const QString& SablonDizini, int Yil,
                   const std::function<void(const QString& YilDosyasi)>& Kayitlar = {});
