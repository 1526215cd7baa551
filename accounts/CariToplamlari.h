#pragma once
// Every account's debit and credit sums as TD_Cari::CariHareketTopla gives
// them one account at a time (all movements, no separation flag), from one
// grouped statement over CARIHR; accounts without
// movements are left out. For reports that go through every account.
#include <QHash>
#include <QList>
#include <QMap>
#include <QPair>
#include <QString>
#include <QVariant>
#include <functional>
#include <utility>

class TZtAdConnection;
namespace db { class Statement; }

// Keyed by BLCRKODU.
QMap<double, std::pair<double, double>> CariToplamlari(TZtAdConnection& Baglanti, bool KPBDVZ, const QString& DVZBRM);

// Every account's balance as CariHareketTopla(KPBDVZ, account, currency, 0,
// Ayir) gives it, from one grouped statement: local money keyed by account
// and an empty currency, currency sums by account and upper-cased currency
// (movements of every key, the caller looks up its accounts).
QHash<QPair<qint64, QString>, std::pair<double, double>> CariBakiyeleri(TZtAdConnection& Baglanti, bool KPBDVZ,
                                                                       const QString& Ayir);

// Runs a SELECT in the connection's default transaction (started when idle),
// its named parameters bound from Degerler, and hands over each row as the
// statement layer reads it, holding none (for reads of every movement).
void SatirlariOku(TZtAdConnection& Baglanti, const QString& Sql, const QList<QPair<QString, QVariant>>& Degerler,
                  const std::function<void(const db::Statement&)>& Satir);
