#pragma once
// What the two profit reports share: the cost statistics of FATKARZARAR,
// the profit fields of a row and of the totals row, their colours, and the
// invoice they open.
#include <QColor>
#include <QString>
#include <QStringList>

class TZtGridRow;

namespace db { class DataSet; }
namespace liste { class TKosullar; }
class QCheckBox;
class QWidget;
class TRadyoGrubu;
class TZtAdQuery;
class TListeFormF;

namespace karzarar {

// The items of RadioGroupHESAP; item index + 1 is ISTDRM.
QStringList IstatistikOgeleri();
inline constexpr int VarsayilanIstatistik = 6;  // "Yıllık ortlm ağır.alış fiyat", ISTDRM 7

struct TKarZarar {
    double KarZarar = 0;  // the absolute difference; the totals row keeps the sign
    QString Tur;          // "Kar", "Zarar" or "Sıfır"
    double Oran = 0;      // (sales - cost) / cost * 100 to 2 decimals; 100 without a cost
};
// A row's figures; Toplam: the totals row (signed, rounded to KpbOndalik).
TKarZarar Hesapla(double Satis, double Maliyet, bool Toplam, int KpbOndalik);
// Writes KAR_ZARAR, KAR_ZARAR_TURU and KAR_ORANI of the current row.
void AlanlariYaz(db::DataSet& Ds, double Satis, double Maliyet, bool Toplam, int KpbOndalik);
// Adds the three calculated fields (and FATDURUM2 when asked) to a query.
void AlanlariEkle(db::DataSet& Ds, bool FatDurum);
// By the first letter of KAR_ZARAR_TURU.
QColor Renk(const TZtGridRow& Satir);
// The totals row of Alt_T from the summed sales and costs.
void ToplamYaz(db::DataSet& Alt, double Satis, double Maliyet, int KpbOndalik);
// The fields of the totals row Alt_T.
void ToplamAlanlari(db::DataSet& Alt);
// The boxes "Cari harekete işlenenler" and "Stok harekete işlenenler" (ticked
// by default) on a tab, and their conditions.
void IslenenKutulari(TListeFormF& Form, QWidget* Sekme, QCheckBox*& Cari, QCheckBox*& Stok);
void IslenenKosullari(const QCheckBox* Cari, const QCheckBox* Stok, liste::TKosullar& K);
// Tab "Maliyet Hes.": the cost statistic with its note.
TRadyoGrubu* MaliyetSekmesi(TListeFormF& Form);
// The totals row from the list statement with IlkSatir in front of its
// conditions (the same values bound), run on Sorgu.
void ToplamAl(TZtAdQuery& Sorgu, const QStringList& ListeSql, const QString& IlkSatir, const liste::TKosullar& K,
              db::DataSet& Alt, int KpbOndalik);
// The invoice of the current row in the invoice entry form, then the question.
void FaturaAc(TListeFormF& Form, db::DataSet& Ds);

} // namespace karzarar
