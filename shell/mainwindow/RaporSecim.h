#pragma once
// The main window's layout road (TAnaF.RaporSec): report choice files, their
// seeds, the print, preview, mail and label dispatch of the chosen layout,
// and the shared print menu of the list forms.
//
// A report choice file: one layout (.lrd) or merged file (.lrb) path a line,
// Windows-1254, CR LF; at most one line begins with "*", the default.
#include <QString>
#include <QStringList>
#include <functional>
#include <map>

namespace rapor {
class TZtRapor;
}
class QMenu;
class QToolButton;
class QWidget;

namespace ozelrapor {

struct Secim {
    QStringList Satirlar;  // without their "*"
    QString Varsayilan;    // empty: no default
};
// The lines of a choice file: a "*" line gives the default and loses its "*";
// a "*" alone is dropped. A missing file gives an empty list.
Secim ListeOku(const QString& Dosya);
// Writes the list with the default's line marked; an empty list deletes the
// file. A failed write leaves the old file and raises a message naming it.
void ListeYaz(const QString& Dosya, const Secim& Liste);
// Creates a missing choice file with the shipped layout of the first entry
// form open (invoice, dispatch note, service slip, quotation, order, current-
// account movement), or for the cheque and note list's endorsement and
// clearing files, the serial notes' files, the account movement report's
// detailed file and the instalment card's receipt file their shipped printout
// while that form is open; nothing when none is open. True when it was written.
bool ListeTohumla(const QString& Dosya);
// The file-name part of a line: after its last "/" or "\".
QString DosyaAdiParcasi(const QString& Satir);
// The choice file of a form in the settings folder: <name>OZR.ini.
QString OzrDosyasi(const QString& FormAdi);

// The label printing of the three card lists, by form class ("TF_RehberF",
// "TF_CariKartlarF", "TF_StoklarF"), registered by their folders.
struct EtiketYukleyici {
    std::function<void(const QString& Dosya, bool Yazdir)> DBEtiketYukle, SeriEtiketYukle;
};
std::map<QString, EtiketYukleyici>& EtiketListeleri();
// "DB" (labels of the listed rows) or "SERI" (repeated labels of the current
// row), set by a list's label commands around their RaporSec.
inline QString EtiketKaynagi;

// The layout printer previews the shipped layout or merged file Dosya of
// the program's "Defdizayn" folder.
void DizaynOnizle(const QString& Dosya);

// TAnaF.RaporSec: Yazdir true prints, false previews; Goster shows the chooser.
void RaporSec(const QString& DosyaAdi, bool YazdirOnizleme, bool Goster);

// The report component's printer and copies by the document being printed:
// the first open form of invoice, dispatch note, quotation, order, serial
// note, instalment card and instalment list gives the kind n and its printer
// file ("faturayeni.ini" ...). With GELISMISRAPOR "1" the component's own
// file decides; otherwise KOPYAn and PRINTERSTRn of Ayar.Ini (a printer not
// installed gives -1). With none open both stay as passed.
struct YaziciBelgesi {
    int n = 0;  // 0: none open
    QString Dosya;
};
YaziciBelgesi ZtRaporBelgesi();
void ZtRapor1GetPrinterIndex(rapor::TZtRapor& Sender, int& PrnIndex);
void ZtRapor1GetPrinterCopies(rapor::TZtRapor& Sender, int& Copies);

// Every merged file under the program's "DefDizayn" and "Raporlar" and every
// "*OZR*.ini" of the settings folder point again into the program folder.
void RaporDizinAyarla();

// The shared print menu (PopupMenu3): "Yazdır", "Önizleme Yap", "Listeden
// Seç", a separator, "Ayarlar". Each works on the choice file of the top-most
// owner of the button it was dropped from.
QMenu* OrtakYazdirMenusu();
// Makes the menu Button's drop-down and remembers Button when it drops.
void OrtakYazdirMenusuBagla(QToolButton* Button);
// Drops the menu from Button now (its form's command), remembering Button.
void OrtakYazdirMenusuAc(QToolButton* Button);
// The button the menu last dropped from.
QWidget* OrtakYazdirDugmesi();
// An item of the menu: RaporSec on the choice file of that button's form.
void OrtakYazdir(bool YazdirOnizleme, bool Goster);

// The printer settings by class name for the menu, and both report forms
// for the exception handler.
void RaporFormlariniKaydet();

} // namespace ozelrapor
