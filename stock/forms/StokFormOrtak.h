#pragma once
// What the stock forms share: choices kept per user and form, the key rules
// of their edits and combos, and their messages.
#include <QString>

#include <QKeySequence>
#include <functional>

class QAction;
class QKeyEvent;
class QObject;
class QWidget;
class TJvDBCalcEdit;
class TsDBCheckBox;
class TsDBEdit;
namespace db { class DataSource; }

namespace stokform {

inline QString U(const char* t) { return QString::fromUtf8(t); }

// A choice of the form kept in the user's form settings (FormSetting/<form>.ini,
// section named after the form).
QString SecimOku(const QWidget* Form, const QString& Ad, const QString& Varsayilan);
void SecimYaz(const QWidget* Form, const QString& Ad, const QString& Deger);

// A data source on or off; turned back on, its controls hear the dataset
// anew (it may have been reopened while they heard nothing).
void KaynakEtkin(db::DataSource& Kaynak, bool On);

// A box under its caption ("Dikkat", "Bilgi"); the message hook answers first.
void Uyari(const QString& Mesaj, const char* Baslik = "Dikkat");

// A letter typed into a code field becomes its Turkish capital; true when
// the key was taken (the capital went in instead). The other key rules are
// the entry forms' (ui/controls/ZtTusFiltresi.h).
bool BuyukHarfTusu(QWidget* Hedef, QKeyEvent* e);

// The data-aware controls of the stock cards, named and bound to a field;
// calculator edits carry their money kind in the "Tag" property; check boxes
// hold "1" and "0".
TsDBEdit* DBEdit(QWidget* Ust, const char* Ad, db::DataSource* Kaynak, const char* Alan);
TJvDBCalcEdit* DBCalc(QWidget* Ust, const char* Ad, db::DataSource* Kaynak, const char* Alan, int Tag);
TsDBCheckBox* DBKutu(QWidget* Ust, const char* Ad, const char* Metin, db::DataSource* Kaynak, const char* Alan);
// An action of the form with its shortcut; a silent abort ends it quietly.
QAction* FormEylemi(QWidget* Form, const char* Ad, const char* Metin, const char* Ipucu, const QKeySequence& Kisayol,
                    const std::function<void()>& Calistir);
// The panel of the four sequential-access buttons; Git gets 0 first,
// 1 previous, 2 next, 3 last.
QWidget* SiraliErisimPaneli(QWidget* Ust, const std::function<void(int Yon)>& Git);

// The layout of a search dialog: the header, the search row ("Arama Bilgisi",
// the edit, the filter button), the choice box, the grid, the two buttons
// at the bottom right and the record-count bar.
void AramaDuzeni(QWidget* Form, QWidget* Baslik, QWidget* Edit, QWidget* Filtre, QWidget* Secim, QWidget* Grid,
                 QWidget* Tamam, QWidget* Vazgec, QWidget* Cubuk);

} // namespace stokform
