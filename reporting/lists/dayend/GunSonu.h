#pragma once
// The day-end computation: the collections and payments of a date range in
// Genel_T, the present balances in Bakiye_T, and the closing that keeps the
// grand total as the next day's yesterday's balance. Widget-free: the form
// hands the filter values in, shows the tables and asks the closing question.
#include <QDate>
#include <QHash>
#include <QString>
#include <functional>

namespace db { class DataSet; class MemDataSet; }
class TZtAdConnection;

namespace gunsonu {

struct Secim {
    QDate Tarih1, Tarih2;       // the daily range; an invalid date sets no bound
    QString ParaBirimi;         // the report's money (ComboPRBR's text)
    QString YerelSimge;         // AYAR.PARA_SIMGE
    QString Kaydeden = QStringLiteral(" ");  // one blank: everybody
    bool Kasa = true, Slip = true, SlipHareket = false, AlCek = true, AlSen = true, GlHvl = true, KKarti = true,
         VrCek = true, VrSen = true, GdHvl = true, BankaNakit = true, Fatura = true, Irsaliye = true,
         Bakiyesiz = true;      // the daily boxes
    QDate Vade;                 // due date of the bank balances; invalid: no bound
    bool Detay = true, BakiyesizHesap = true;  // the balance boxes
    double DununBakiye = 0;     // yesterday's balance as shown
    QString DununBtr;           // its side: "Borç", "Alacak", "Sıfır"
    int KpbOnd = 2, DvzOnd = 2; // decimal counts
    bool Yerel() const { return ParaBirimi == YerelSimge; }
};

// The progress of each section: its text, the rows it goes through, one step.
struct Ilerleme {
    std::function<void(const QString& Metin)> Basla;
    std::function<void(int Azami)> Azami;
    std::function<void()> Adim;
};

// The per-code sums of the daily rows, taken before the filters.
using Toplamlar = QHash<int, double>;

// The fields of both tables (before they open).
void Tablolar(db::MemDataSet& Genel_T, db::MemDataSet& Bakiye_T);
// The daily sections, totals, order and filters into Genel_T (opened and
// emptied). On a database error the rows read so far stay and the error
// goes on to the caller.
Toplamlar Gunluk(TZtAdConnection& Baglanti, const Secim& S, db::MemDataSet& Genel_T, const Ilerleme& I = {});
// The balances, group totals, filters, grand total and, in local money, the
// comparison rows into Bakiye_T (opened and emptied).
void Bakiyeler(TZtAdConnection& Baglanti, const Secim& S, const Toplamlar& Gunluk, db::MemDataSet& Bakiye_T,
               const Ilerleme& I = {});
// The closing: the "GENEL TOPLAM" row's balance and side into the AYAR2 row
// and posted; false when Bakiye_T has no such row.
bool Kapat(db::DataSet& Bakiye_T, db::DataSet& Ayar2);

} // namespace gunsonu
