#pragma once
// The demo data folder of a fresh installation: a company-list database with
// one company and one working year, made from the empty templates.
#include <QString>
#include <functional>

inline const QString DemoSirketKodu = QStringLiteral("DEMO");

// Makes VeriDizini (trailing "/" optional) from the templates folder
// (SIRKET.FDB, DBBackup/Lumora.FDB, DBBackup/Resim.FDB) when it holds no
// SIRKET.FDB yet; the year is Yil. False when the folder was there already.
// YilHazirla (may be empty) fills the year database (its LUMORA.FDB path)
// before the company list goes into place: the folder counts as made only
// when it has run, and a run stopped before is made anew. Throws db::Error or
// std::runtime_error when a step fails.
bool DemoVeriKlasoruHazirla(const QString& VeriDizini, const QString& SablonDizini, int Yil,
                            const std::function<void(const QString& YilDosyasi)>& YilHazirla = {});
