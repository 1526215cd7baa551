#pragma once
// Period balances: every card's debit total, credit total, balance and side
// over a period, in local money and in one currency, the debits and the
// credits each with a date range of their own; the general totals per
// account kind. The sums come from the period procedures of the year
// database, which take the movement conditions as text. Widget-free: the
// report form hands the filter values in.
#include <QDate>
#include <QString>
#include <QStringList>
#include <QVariantMap>

namespace db { class DataSet; class MemDataSet; class SqlQuery; }
namespace liste { class TKosullar; }
class TZtAdConnection;

namespace caridonem {

enum class Tutar { Hepsi, Alacak, Borc };

struct Secim {
    bool Ayir = false;        // local sums leave out the movements kept on a currency balance
    QString CariKodu, Grubu, AltGrup;
    QString Doviz;            // empty: each card's own currency
    QString IsTuru, OzelKod;  // blank: no condition
    Tutar TutarTuru = Tutar::Hepsi;
    bool Bakiyesiz = false;   // also the cards whose balances are 0
    QDate Tarih1, Tarih2, Borc1, Borc2, Alacak1, Alacak2, Vade1, Vade2;
};

// The movement conditions after the card's key: local and currency, debit
// and credit, each a text whose values are quoted literals.
struct Kosullar {
    QString KpbBorc, KpbAlacak, DvzBorc, DvzAlacak;
};
Kosullar KosulMetinleri(const Secim& S);

// The card statement: its lines, the card conditions in K and the
// condition texts and the chosen currency as the bound values of Degerler.
QStringList ListeSql(const Secim& S, liste::TKosullar& K, QVariantMap& Degerler);
void Bagla(db::SqlQuery& Sorgu, const liste::TKosullar& K, const QVariantMap& Degerler);

// The fields of the general totals (before it opens).
void AltTablosu(db::MemDataSet& Alt_T);
// The general totals of every card of the card statement, zero balances
// included, the local-money row first; returns the count of its cards.
int AltToplamAl(TZtAdConnection& Baglanti, const QStringList& ListeSql, const liste::TKosullar& K,
                const QVariantMap& Degerler, db::MemDataSet& Alt_T);

} // namespace caridonem
