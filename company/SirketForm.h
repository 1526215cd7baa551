#pragma once
// What the company forms share: messages with their caption, the main
// window's caption, and grids that show a few columns of a dataset.
#include <QString>
#include <initializer_list>
#include <utility>

class QLabel;
class QPushButton;
class QStatusBar;
class QWidget;
class TZTRXDBGrid;
namespace db { class DataSource; }

// A message under its caption ("Bilgi", "Dikkat"), translated, offered to
// the general component's message hook first.
void SirketMesaj(const QString& Mesaj, const QString& Baslik);

// The main window ("AnaF") when it exists, and its caption (else the
// application's name).
QWidget* AnaPencere();
QString AnaPencereBasligi();

// A read-only grid of whole rows on Src, named Name.
TZTRXDBGrid* SecimGridi(QWidget* Owner, const char* Name, db::DataSource* Src);

// Shows only the named fields, in this order, under their titles; kept when
// the dataset opens again.
void GridKolonlari(TZTRXDBGrid& Grid, std::initializer_list<std::pair<const char*, const char*>> Kolonlar);

// A status bar with the flat button "Kayıt Sayısı ?" and, beside it, the
// label that shows the count (the second panel).
struct TKayitSayisiCubugu {
    QStatusBar* Bar;
    QPushButton* Buton;
    QLabel* Sayi;
};
TKayitSayisiCubugu KayitSayisiCubugu(QWidget* Owner);
