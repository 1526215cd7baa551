#pragma once
// The computations of the cash report, over its list statement and its
// memory tables, without a widget: the carry-over before the start date,
// the totals per money and the running balances in listed order.
#include <QDate>
#include <QHash>
#include <QString>
#include <QStringList>
#include <utility>

class TZtAdQuery;
class TZtMemoryData;
namespace db { class DataSet; }
namespace liste { class TKosullar; }

namespace kasarapor {

// The columns of Devir_T (carry-over), Toplam_T (totals) and Bky_T
// (running balances); a new row of the first two starts at 0.
void TablolariKur(TZtMemoryData& Devir_T, TZtMemoryData& Toplam_T, TZtMemoryData& Bky_T);

// The list statement's condition lines without the date range (Sql) with
// their values (K). Fills Devir_T with income, expense and balance per
// money of the rows before Bas.
void DevirTopla(TZtAdQuery& Q, const QStringList& Sql, const liste::TKosullar& K, const QDate& Bas,
                TZtMemoryData& Devir_T);
// Toplam_T from the carry-over (null: none) and the income and expense of
// the statement with its date range; the remaining amount per money.
void AltToplamAl(TZtAdQuery& Q, const QStringList& Sql, const liste::TKosullar& K, TZtMemoryData* Devir_T,
                 TZtMemoryData& Toplam_T);

using Bakiyeler = QHash<qint64, std::pair<double, double>>;
// The running local and foreign (Dvz: computed, for currency Doviz)
// balances of the listed rows in their order, from the carry-over of
// Devir_T (null: from 0); into Bky_T and by key into Harita.
void BakiyeHesapla(db::DataSet& Liste, bool Dvz, const QString& Doviz, TZtMemoryData* Devir_T,
                   TZtMemoryData& Bky_T, Bakiyeler& Harita);

} // namespace kasarapor
