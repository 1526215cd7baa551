#pragma once
// What the trip list and the trip expense list share: the report component
// road of their prints, their list query, the sort items of their radio
// sort with the column whose title selects each, the trip and driver
// filters, and the trip card opened from a row.
#include <QString>
#include <QStringList>

class QLineEdit;
class QWidget;
class TListeFormF;
class TZtBtnEdit;
namespace db { class DataSet; class SqlQuery; }
namespace liste { class TKosullar; }

namespace nakliyef {

// The list file Liste in the settings folder, the shipped report
// DefDizayn/Varsayilan below the program folder: Oge 0 prints, 1 previews,
// 2 opens the report list editor; after a print or preview of a found
// report the company values are read again.
void zrpYazdir(const QString& Liste, const QString& Varsayilan, int Oge);

// A list query opened anew on Sql: the columns of the statement (which
// joins tables sharing column names, numbered "NAME_1") made again at each
// open, the calculated fields kept.
void listeAc(db::SqlQuery& Sorgu, const QStringList& Sql, const liste::TKosullar& K);

// The sort items into the list's radio sort, the first chosen.
void siralariKur(TListeFormF& L);
// The sort line of the chosen item, with " DESC" when the order is reversed.
QStringList siraSatirlari(const TListeFormF& L);
// A click on the title of column Kolon: its item chosen and the list
// filtered again when the item changed.
void baslikSiralama(TListeFormF& L, int Kolon);

// The driver search: a chosen driver's key, first name, surname and plate
// into the four edits (the list is not filtered).
void soforSec(QLineEdit* Kod, QLineEdit* Adi, QLineEdit* Soyadi, QLineEdit* Plaka);

// The trip and driver filters both lists have: the trip key range, number,
// driver (its search button fills the key, names and plate), the delivery
// and the loading; the addresses are memos or edits.
struct SevkFiltreleri {
    QLineEdit *SVKODU1 = nullptr, *SVKODU2 = nullptr, *SEVKNO = nullptr, *ADI = nullptr, *SOYADI = nullptr,
              *PLAKA = nullptr, *TESLIMALAN = nullptr, *SILI = nullptr, *SILCE = nullptr, *STEL = nullptr,
              *TESLIMEDEN = nullptr, *YUKILI = nullptr, *YUKILCE = nullptr, *YUKTEL = nullptr;
    TZtBtnEdit* SOFOR = nullptr;
    QWidget *SADRES = nullptr, *YUKADRES = nullptr;
    // One condition per filled control, every typed value bound.
    void Kosullar(liste::TKosullar& K) const;
    // The memos (the frame clears the edits).
    void Temizle() const;
};
// The filters on the tabs Bilgi (trip, driver, delivery) and Bilgi2 (loading).
SevkFiltreleri sevkFiltreleri(TListeFormF& L, QWidget* Bilgi, QWidget* Bilgi2, bool AdresMemo);

// The trip of the current row in the trip card: the list only closes when
// the card is already open (it opened the list); otherwise the card opens
// and the list asks to filter again.
void sevkAc(TListeFormF& L, db::DataSet& Liste);

} // namespace nakliyef
