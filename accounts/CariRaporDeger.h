#pragma once
// The report values of a current-account receipt (MAKBUZTURU, the balance
// sentences, the balance before the receipt, the amount in words), written
// by D_Genel.SirketRaporAktar while a receipt-printing form is open, and the
// account totals the other documents' writers share.
#include <QString>
#include <QVariant>
#include <utility>

namespace db {
class DataSet;
}

namespace cari {

// Debit and credit of D_Cari->Cari_Topla (its KPB_ or DVZ_ columns).
std::pair<long double, long double> ToplamOku(bool Kpb);
// The account's totals over all its movements: local money (Kpb), or the currency DVZBRM.
std::pair<long double, long double> HesapToplami(const QVariant& BLCRKODU, bool Kpb = true, const QString& DVZBRM = {});
// The receipt branch.
void MakbuzRaporDegerleri(db::DataSet& Rx);
// Registers the receipt branch with SirketRaporAktar (start-up).
void CariRaporDegerleriniKaydet();

} // namespace cari
