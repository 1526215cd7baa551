#pragma once
// Every account's debit and credit sums as TD_Cari::CariHareketTopla gives
// them one account at a time (all movements, no separation flag), from one
// grouped statement over CARIHR; accounts without
// movements are left out. For reports that go through every account.
#include <QHash>
#include <QMap>
#include <QPair>
#include <QString>
#include <utility>

class TZtAdConnection;

// Keyed by BLCRKODU.
QMap<double, std::pair<double, double>> CariToplamlari(TZtAdConnection& Baglanti, bool KPBDVZ, const QString& DVZBRM);

// Every account's balance as CariHareketTopla(KPBDVZ, account, currency, 0,
// Ayir) gives it, from one grouped statement: local money keyed by account
// and an empty currency, currency sums by account and upper-cased currency.
QHash<QPair<qint64, QString>, std::pair<double, double>> CariBakiyeleri(TZtAdConnection& Baglanti, bool KPBDVZ,
                                                                       const QString& Ayir);
