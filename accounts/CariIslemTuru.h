#pragma once
// The current-account movements totalled by transaction type and side, in
// local money and per currency, with one general total per account kind.
// Widget-free: the report form hands the filter values in.
#include <QDate>
#include <QString>

namespace db { class DataSet; class MemDataSet; }
class TZtAdConnection;

namespace caritur {

struct Secim {
    QDate Tarih1, Tarih2;
    QString IsTuru;      // " " or empty: every type
    int TutarTuru = 0;   // 0 both sides, 1 debits only, 2 credits only
    QString CariKodu;
    bool Ayir = false;   // local sums leave out the movements kept on a currency balance
};

// The fields of both tables (before they open).
void Tablolar(db::DataSet& Tur, db::DataSet& Genel);
// The first row of Tur with this account kind and type (the cursor on it).
bool KayitAra(db::DataSet& Tur, const QString& Hesap, const QString& IsTuru);
// One run: both tables opened, emptied and filled in the order built.
void Topla(TZtAdConnection& Baglanti, const Secim& S, db::MemDataSet& Tur, db::MemDataSet& Genel);

} // namespace caritur
