#pragma once
// What the company and staff cards share: labelled data-aware fields, the
// key filters of codes and user names, pictures of the picture table, and
// the shortcuts of a card's dataset actions.
#include "ui/forms/ZtFormBaseU.h"

#include <QImage>
#include <QString>
#include <functional>
#include <initializer_list>

class QFormLayout;
class QKeyEvent;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;
class QToolButton;
class QWidget;
class TsDBEdit;
class TZTFormHeader;
namespace db { class Connection; class DataSet; class DataSource; }

// A data-aware edit named after its field, in a form row under Label.
TsDBEdit* AlanEkle(QFormLayout* Form, db::DataSource* Src, const char* Alan, const char* Label);
// One per pair {field, label}.
void AlanlarEkle(QFormLayout* Form, db::DataSource* Src, std::initializer_list<std::pair<const char*, const char*>> Alanlar);

// A Turkish letter as the plain ASCII letter of the same case (Ç C, ğ g, İ I,
// ı i ...); any other character unchanged.
QChar AsciiHarf(QChar c);
// What a code field keeps of typed text: Turkish letters made ASCII, every
// other character that is not an ASCII letter or digit dropped.
QString KodMetni(const QString& Text);
// A key press into a code field: printable characters go in as KodMetni
// (upper case when Buyuk), nothing else of them; true when handled.
bool KodTusu(QLineEdit* Edit, QKeyEvent* Key, bool Buyuk);
// Enter moves to the next field; true when handled.
bool EnterIleriGit(QWidget* From, QKeyEvent* Key);

// The picture table RESIM of a picture database: the image of a key, unpacked
// when the row is a zipped file (null when none, not an image or damaged); a
// picture file stored plain (ZIPLI_DOSYA 0) as a new row (key from RESIM_GEN)
// or over the row of Kod, returning the key; a row deleted. Own transaction.
QImage ResimOku(db::Connection& Resim, double Kod);
double ResimKaydet(db::Connection& Resim, double Kod, const QString& Dosya);
void ResimSil(db::Connection& Resim, double Kod);

// The dataset actions of a card by their keys: Ctrl+F2 new, Ctrl+F3
// delete, Alt+F2 save, F3 cancel; a silent abort ends the action.
void KartKisayollari(QWidget* Form, db::DataSet& Ds, const std::function<void()>& Sil = {});
// A stored web address as it may be opened: only http and https, a bare
// host getting "http://"; empty for anything else (another scheme, a file,
// a path), so stored text never starts a program or opens a file.
QString AcilabilirWebAdresi(const QString& Web);
// Runs an action as a button does: a silent abort ends it quietly.
void Eylem(const std::function<void()>& F);

// A card that closes only when its rule allows, by Esc, its close button or
// the window's close alike.
class TKartF : public TZtFormBaseF {
    Q_OBJECT
public:
    using TZtFormBaseF::TZtFormBaseF;
    void reject() override;

protected:
    void showEvent(QShowEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    virtual bool kapanabilir() = 0;

private:
    bool kapandi_ = false;
};

// The save-or-cancel question of a record being edited: No cancels, Yes
// posts; false when the record stays (no answer, or a refused post).
bool KayitKapanisi(db::DataSet& Ds);
// Whether closing must ask to save Ds. The focused control's pending text
// goes into its field first (a text it cannot write counts as a change);
// a new record nothing was written into is dropped without a question.
bool KapanisSorulur(db::DataSet& Ds);

// The parts of a card: its header, a page, a button, a tool button.
TZTFormHeader* KartBasligi(QWidget* Owner, const char* Baslik);
QWidget* SayfaEkle(QTabWidget* Tabs, const char* Name, const char* Baslik);
QPushButton* KartDugmesi(QWidget* Owner, const char* Name, const char* Text, const char* Hint = nullptr);
QToolButton* AracDugmesi(QWidget* Owner, const char* Name, const char* Text);
// A picture fitted into Label (cleared, or Bos shown, when null); the
// picture at full size in a window of its own.
void ResimGoster(QLabel* Label, const QImage& Resim, const QString& Bos = {});
void ResimTamBoy(QWidget* Owner, const QImage& Resim);
