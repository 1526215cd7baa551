#pragma once
// What the current-account list forms share: the conditions of their list
// statements built with numbered parameters (every typed value a parameter,
// texts in Turkish upper case on both sides), and their criteria controls.
#include "ui/controls/ZtColor.h"

#include <QString>
#include <QStringList>
#include <QList>
#include <QVariantMap>
#include <utility>
#include <functional>
#include <initializer_list>

class QAction;
class QComboBox;
class QCheckBox;
class QPushButton;
class QToolButton;
class TZtLangComboBox;
class QLineEdit;
class QColor;
class QWidget;
class QLabel;
class QPlainTextEdit;
class TZTRXDBGrid;
namespace db { class DataSource; }
class QTabWidget;
class TZtGridRow;
struct TZtCellParams;
class TJvCalcEdit;
class TsDBDateEdit;
class TZtAdQuery;
namespace db { class DataSet; }

// The conditions of a statement: " AND ..." lines and their parameters.
struct TCariHrKosul {
    QStringList Satirlar;
    QVariantMap Degerler;
};

namespace carif {

enum class Karsilastir { Esit, Baslar, Icerir };

struct KosulYazici {
    TCariHrKosul& k;
    int n = 0;
    void sabit(const QString& Satir) { k.Satirlar << Satir; }
    // Kalip holds one "?" for the value.
    void ekle(const QString& Kalip, const QVariant& Deger);
    // The column compared in Turkish upper case; nothing for an empty or blank text.
    void metin(const QString& Deger, const char* Kolon, Karsilastir Tur);
    void metin(const QLineEdit* Edit, const char* Kolon, Karsilastir Tur);
    void combo(const QComboBox* Combo, const char* Kolon);
    // Digits-only edits: the column at least / at most the number.
    void aralik(const QLineEdit* Ilk, const QLineEdit* Son, const char* Kolon);
    // Amounts above 0 only.
    void tutar(const TJvCalcEdit* Ilk, const TJvCalcEdit* Son, const char* Kolon);
    void tarih(const TsDBDateEdit* Ilk, const TsDBDateEdit* Son, const char* Kolon);
};

void parametreler(TZtAdQuery& Query, const QVariantMap& Degerler);

// An editable combo of a criterion (its text at most Boy characters).
QComboBox* kriterCombo(QWidget* Sahip, const char* Ad, int Boy = 0);
// An edit that takes digits only.
QLineEdit* rakamEdit(QWidget* Sahip, const char* Ad, int Boy);
// A button of a form's button row for the action (the row is a plain
// widget, so that a button hidden there stays hidden).
QToolButton* aracDugmesi(QWidget* Satir, QAction* Eylem);
// The sort tab: five sort-field combos ComboSIRA1..5 with their "Ters" boxes.
void siralamaSekmesi(QWidget* Sekme, TZtLangComboBox* (&Combo)[5], QCheckBox* (&Ters)[5]);
// The record-information tab: recorded by, edited by, the approval combo
// with its "Olmayanları Göster" box (shown as the approval choice asks)
// and the approve button named Onay.
struct YetkiliSekmesi {
    QComboBox *Kaydeden, *Duzenleyen, *Onay;
    QCheckBox* OnayKutusu;
    QPushButton* OnayDugmesi;
};
YetkiliSekmesi yetkiliSekmesi(QWidget* Sekme, const char* Onay);
// A single blank: no criterion.
void bosSec(QComboBox* Combo);

// The approval run of a list: the right (the administrator, or
// YETKILI_ONAY) checked here whatever shows the tab, the warning question,
// the filter, one approval code into every listed row, the filter again.
void OnayKoduVerListe(const std::function<void()>& Filtrele, db::DataSet& Liste);
// The card of a movement list (chain level 15): the row's account (Bl >= 0),
// else the account of the typed code, else a new card. With the card open
// beneath, the chain closes back to it (Kapat); otherwise the card opens
// modally and Donus runs after it.
void ListedenKartAc(double Bl, const QString& Kod, const std::function<void()>& Kapat,
                    const std::function<void()>& Donus);

// The SMS panel of a list: RxSave's fields, the grid of its rows (the
// "X" column first, then Kolonlar; a row with an invalid number red), the
// message and sample memos with their counters and "Gonder".
struct SmsPaneli {
    QWidget* Panel;
    TZTRXDBGrid* Grid;
    QPlainTextEdit *Mesaj, *Ornek;
    QLabel *Sayac, *Sayac2;
    QPushButton* Gonder;
};
SmsPaneli smsPaneli(QWidget* Sahip, const char* Grid, db::DataSet& RxSave, db::DataSource& Kaynak,
                    const QList<std::pair<QString, QString>>& Kolonlar);

// The personal message of RxSave's current row: "#1" .. "#<Yer>" become its
// ADISOYADI, TICARIUNVANI, ACIKLAMA1, ACIKLAMA2 and DVZBRM in this order, the
// characters an SMS cannot carry are replaced and the result cut to 160.
QString SmsKisiselMesaj(db::DataSet& RxSave, const QString& Mesaj, int Yer);
// The panel's handlers: editing "Mesaj Metni" or a click in the grid shows
// the current row's message in "Örnek Mesaj", each memo's counter follows
// it; a double click on "X" toggles SMSGONDER, elsewhere runs KartAc.
void SmsPaneliBagla(const SmsPaneli& P, db::DataSet& RxSave, int Yer, const std::function<void()>& KartAc);
// The first counter and the sample of the current row (after a rebuild).
void SmsOrnekGoster(const SmsPaneli& P, db::DataSet& RxSave, int Yer);

// "Hepsini İşaretle" / "Hepsini Kaldır" of an SMS list: every row's
// SMSGONDER, back to the first row; no rows, the Turkish message.
void SmsIsaretle(db::DataSet& RxSave, bool Hepsi);
// A list back from a card it opened: true when the chain closes the list
// (closed here); otherwise the currency and group combos reloaded.
bool ListeZincirDonus(QWidget* Liste, QComboBox* Doviz, QComboBox* Grup);
// The account search for a list: the chosen account's code into Kod on
// its tab; false when none was chosen.
bool ListeCariAra(QTabWidget* Sekmeler, QWidget* Sekme, QLineEdit* Kod);

// "Gonder" of an SMS list: line 1 the message, then one recipient line
// (Alanlar of the row) per marked row of RxSave whose corrected number holds
// no "?", handed to the program's SMS sender with "TOPLUSMS "; the sender
// missing, the Turkish message and the file stays. True when it was started.
bool SmsListesiGonder(db::DataSet& RxSave, const QString& Mesaj,
                      const std::function<QStringList(db::DataSet&)>& Alanlar);

// The dataset of that component name among a report's tables (null when none).
db::DataSet* AdliVeri(std::initializer_list<db::DataSet*> Tablolar, const QString& Ad);
// The movement kinds of the lists' type filter, a blank item first (translated).
QStringList CariHareketTurleri();

constexpr ztcolor::TColor rgb(int r, int g, int b) { return r | (g << 8) | (b << 16); }

// The movement-kind cell of a movement list: the kind's background with
// white or black text; Genis adds "Virman", "Devir" and "Tahakkuk". Any
// other kind keeps the background with black text.
void IslemTuruRengi(const QString& Tur, TZtCellParams& p, bool Genis);

// A totals row by its side text in Alan: debit blue, credit green, else yellow.
QColor TarafRengi(const TZtGridRow& Satir, const char* Alan);

} // namespace carif
