#pragma once
// The movement analysis: the current-account movements that pass the filters
// summed per period (day, ISO week, month, quarter, half year, year) into
// debit, credit and balance, in local money or in one currency, with one
// grand total. The periods come from the database functions ANALIZGUNBUL and
// ANALIZGUNBULSIRA. Widget-free: the report form hands the filter values in.
#include <QDate>
#include <QString>
#include <QStringList>

namespace db { class DataSet; class MemDataSet; class SqlQuery; }
namespace liste { class TKosullar; }

namespace carianaliz {

enum class Hareket { Tumu, Kpb, Doviz };  // " Hareketin Türü "

struct Secim {
    QString BlCrKodu1, BlCrKodu2, CariKodu, CariOzelKod, Grubu, AltGrup, Unvani, Yetkili;
    QString Banka, Kasa, IsTuru, EvrakNo, OzelKod, CekBagNo1, CekBagNo2, BlChKodu1, BlChKodu2;
    int TutarTuru = 0;  // 0 both, 1 "Alacak", 2 "Borç"
    QDate Tarih1, Tarih2, Vade1, Vade2;
    double Tutar1 = 0, Tutar2 = 0, Doviz1 = 0, Doviz2 = 0;
    Hareket Tur = Hareket::Tumu;
    int Analiz = 2;       // period kind 0..5
    QString DovizBirimi;  // empty: local money
    bool Ayir = false;    // local sums leave out the movements kept on a currency balance
};

// The statement: its lines, with the filter conditions bound through K.
QStringList Sql(const Secim& S, int Ondalik, liste::TKosullar& K);
// The calculated fields of the analysis query (before it opens) and the
// fields of the total table.
void AnalizAlanlari(db::DataSet& Analiz_Q, int Ondalik);
void ToplamAlanlari(db::MemDataSet& Toplam_T);
// The total: the one row of Toplam_T from every period; the query is left on
// its first row.
void Topla(db::DataSet& Analiz_Q, db::MemDataSet& Toplam_T, int Ondalik);

} // namespace carianaliz
