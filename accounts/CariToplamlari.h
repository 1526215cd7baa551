#pragma once
// Every account's debit and credit sums as TD_Cari::CariHareketTopla gives
// them one account at a time (all movements, no separation flag), from one
// grouped statement over CARIHR; accounts without
// movements are left out. For reports that go through every account.
#include <QMap>
#include <QString>
#include <utility>

class TZtAdConnection;

// Keyed by BLCRKODU.
QMap<double, std::pair<double, double>> CariToplamlari(TZtAdConnection& Baglanti, bool KPBDVZ, const QString& DVZBRM);
