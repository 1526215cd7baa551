#pragma once
// The ageing of the current accounts: for every customer (or supplier) the
// debts still open once the movements of the other side are set against
// them oldest first, each with its age in days, the account's ageing and
// current balance, and the general totals. Widget-free: the report form
// hands the filter values in and shows the tables.
#include <QDate>
#include <QString>
#include <functional>

namespace db { class DataSet; class MemDataSet; }
class TZtAdConnection;

namespace cariyas {

struct Secim {
    QDate Bugun;               // reference day of the ages
    bool VadeEsasli = false;   // age from the due date (else from the movement date)
    bool FaturaIrsDevir = false;  // only invoice, dispatch-note and carry-over debts are aged
    bool Satici = false;       // suppliers (else customers)
    double Min = 0, Max = 0;   // bounds of the ageing balance, 0 none
    // account conditions
    QString CariKodu, Grubu, AltGrup, OzelKod1, OzelKod2, OzelKod3, Unvan, Adi, Soyadi, Il, Ilce, Doviz;
    // movement conditions
    QString HrOzelKod, HrDoviz;
    bool Ayir = false;         // local sums leave out the movements kept on a currency balance
    bool DovizModu = false;    // "Döviz" (else "KPB")
    QDate Isl1, Isl2, Vade1, Vade2;
    int Sira = 0;              // 0 key, 1 code, 2 title, 3 contact, 4 ageing balance, 5 current balance
    bool Ters = false;
    // The current balances from one grouped statement (else one account at a time).
    bool GrupluBakiye = true;
};

// The fields of the four tables (before they open).
void Tablolar(db::DataSet& Cari_T, db::DataSet& Hr_T, db::DataSet& Detay_T, db::DataSet& AltTop_T);
// One run: the tables are opened and emptied and filled; Cari_T ends sorted
// on its first row. Adim runs after each account (the message queue).
// A database error goes on to the caller; the tables keep what was filled.
void Calistir(TZtAdConnection& Baglanti, const Secim& S, db::MemDataSet& Cari_T, db::MemDataSet& Detay_T,
              db::MemDataSet& AltTop_T, const std::function<void()>& Adim = {});
// The open debts of one account from Detay_T into Hr_T, each with the
// running open balance (the total row keeps it empty).
void HareketleriGoster(db::DataSet& Detay_T, db::MemDataSet& Hr_T, double BlCrKodu);

} // namespace cariyas
