#pragma once
// What the cash, currency and cheque forms share: named and bound controls,
// actions that end at the event boundary, the caption of the main window,
// the three-zeros key.
#include <QKeySequence>
#include <QList>
#include <QString>
#include <QStringList>
#include <functional>
#include <utility>

class QAction;
class QDate;
class QDateEdit;
class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;
class TJvCalcEdit;
class QToolButton;
class QRadioButton;
class QVBoxLayout;
class TZTFormHeader;
class TZtFormStorage;
class TListeFormF;
class TZTRXDBGrid;
class TZtAdQuery;
namespace db {
class DataSet;
class DataSource;
} // namespace db

namespace finansform {

template <class W>
W* adli(W* w, const char* ad) {
    w->setObjectName(QString::fromLatin1(ad));
    return w;
}
// A data-aware control named Ad, bound to the field Alan of Kaynak.
template <class K>
K* bagla(K* k, const char* ad, db::DataSource* kaynak, const char* alan) {
    adli(k, ad);
    k->SetDataSource(kaynak);
    k->SetDataField(QString::fromLatin1(alan));
    return k;
}
// Letters typed into Edit go in as Turkish capitals (i as İ).
void buyukHarf(QWidget* Edit);
// The account card from a movement card on Hr (chain level 12): with the
// card beneath, the chain closes back to it; else Hazirla runs, the card
// opens under its right and Hr stands on its row again. True when Form stays
// open and goes on.
bool CariKartinaGec(QWidget* Form, TZtAdQuery& Hr, const std::function<void()>& Hazirla);
// An action of the form with its shortcut; a refusal or an error of the
// handler ends at the event boundary.
QAction* eylem(QWidget* Form, const char* Ad, const char* Baslik, const QKeySequence& Tus, std::function<void()> Is,
               const char* Ipucu = nullptr);
// A slot that runs Is at the event boundary (a refusal ends it quietly,
// an error goes to the exception report).
std::function<void()> sinirda(std::function<void()> Is);
// The main window's caption on the form.
void baslikAl(QWidget* Form);
// Calculator edits carry the three-zeros tag 555; the focused one of them,
// its dataset open, is multiplied by 1000 (unbound ones too).
void ucSifirEtiketi(const QList<TJvCalcEdit*>& Edits);
void ucSifir(QAction* UcSifir);
void ucSifirUygula();
// Ctrl+F3 of a card: a record being edited is not deleted (the dataset
// would post it first): Mesaj is shown and the edit kept.
void sil(db::DataSet& Ds, const char* Mesaj);
// An unbound date edit (day.month.year, a calendar to drop down); its
// lowest date, shown blank, stands for no date.
QDateEdit* tarihKutusu(QWidget* Ust, const char* Ad);
QDate tarih(const QDateEdit* Kutu);  // invalid for no date
void tarihYaz(QDateEdit* Kutu, const QDate& Tarih);
// The shortcut of AYAR.UCSIFIR_HOTKEY.
QKeySequence ucSifirTusu();
// The sequential-access panel of a card opened from a list: the buttons
// ZtWinFIRST, ZtWinPRIOR, ZtWinNEXT, ZtWinLAST run Git(0..3) at the event
// boundary; the buttons are left in Dugmeler when given.
QWidget* siraliPanel(QWidget* Ust, const char* Ad, const std::function<void(int Yon)>& Git,
                     QToolButton** Dugmeler = nullptr);
// Moves a list (0 first, 1 prior, 2 next, 3 last); at its start or end it
// says so and stays. Whether it moved.
bool siraliGit(db::DataSet& Liste, int Yon);
// The print button of a form: the main window's shared layout menu drops
// from it (on the form's own choice file); Hazirla runs at the event
// boundary when the button is pressed, before the menu opens.
void yazdirmaDugmesi(QToolButton* Dugme, std::function<void()> Hazirla);
// The bottom bar of a search picker, added to Ana: "Kayıt Sayısı ?" writing the
// record count of Veri into its label, and Filtrele (F2), Tamam (Enter, also a
// double click on Grid) and Vazgeç (Esc) as buttons and form actions.
struct AramaCubugu {
    QPushButton *KayitSayisi, *Filtrele, *Tamam, *Vazgec;
    QLabel* Durum;
};
AramaCubugu aramaCubugu(QWidget* Form, QVBoxLayout* Ana, TZTRXDBGrid* Grid, std::function<db::DataSet*()> Veri,
                        std::function<void()> Filtrele, std::function<void()> Tamam, std::function<void()> Vazgec);
// The whole body of a search picker: the header titled Baslik, the search
// edit MetinAdi, the group "GroupBox1" of one radio button per text of Radyolar
// (RadioButton1.., the first checked; with Kayit, a "Kayıt" button "BtnKayit"
// at the row's end runs it), the read-only row grid "ZTRXDBGrid1" on Kaynak
// (inside a "Kayıt Listesi" box when ListeKutusu), the bottom bar of
// aramaCubugu (with SayimTablosu its count is of that table's rows under the
// list's conditions, SayimAnahtari its key), Up and Down moving Veri, the
// form's place and colours, and the storage "JvFormStorage1" keeping the radio
// choice (the picker saves it when it closes).
struct AramaTanimi {
    const char* Baslik;
    const char* MetinAdi;
    QStringList Radyolar;
    db::DataSource* Kaynak;
    QList<std::pair<QString, QString>> Kolonlar;
    bool ListeKutusu;
    std::function<db::DataSet*()> Veri;
    std::function<void()> Filtrele, Tamam, Vazgec;
    std::function<void()> Kayit = {};
    QString SayimTablosu = {}, SayimAnahtari = {};
};
struct AramaFormu {
    TZTFormHeader* Baslik;
    QLineEdit* Metin;
    QList<QRadioButton*> Radyolar;
    TZTRXDBGrid* Grid;
    AramaCubugu Cubuk;
    TZtFormStorage* Depo;
    QPushButton* Kayit;
};
AramaFormu aramaFormu(QWidget* Form, const AramaTanimi& Tanim);
// After the list's FormHazirla: its "Özel Rapor" on while the layout printer
// is registered.
void ozelRaporKosulu(TListeFormF& Liste);
// The layout print menu dropped from Dugme: "Yazdır", "Önizleme Yap",
// "Listeden Seç", a separator, "Ayarlar" (returned in this order). Each runs
// Hazirla first (false: nothing more) and then the main window's report
// choice on the choice file SecimDosyasi of the settings folder.
QList<QAction*> ozelRaporMenusu(QToolButton* Dugme, const QString& SecimDosyasi, std::function<bool()> Hazirla);
// A search list's filter: a refused search text is said and focused;
// otherwise Query is reopened on Secim (its WHERE ends it), with the rows
// whose Turkish capitals of Kolon start with the typed text's (bound), ordered by Kolon.
void onekAra(TZtAdQuery& Query, QLineEdit* Metin, const QStringList& Secim, const QString& Kolon);
// A form's own print menu on Dugme: "Yazdır" (0), "Önizleme Yap" (1),
// "Listeden Seç" and "Ayarlar" (2), each running Calistir at the event boundary.
void raporMenusu(QToolButton* Dugme, std::function<void(int Oge)> Calistir);
// Print (0), preview (1) or the layout list (2) of a form's printout: the
// layout chooser on the choice file, or with GELISMISRAPOR "1" the report
// component with the report list of the settings folder and the default
// design under the program folder.
void raporYazdir(const QString& SecimDosyasi, const QString& RaporListesi, const QString& VarsayilanDizayn, int Oge);
// The per-currency totals grid under a list's grid, read-only, its rows
// coloured by their side (BTRTPL "Borç", "Alacak", else even).
TZTRXDBGrid* toplamGridi(TListeFormF& Liste, db::DataSource* Kaynak,
                         const QList<std::pair<const char*, const char*>>& Kolonlar);
// The fields of a per-currency totals table by side: HESAP, BRCTPL, ALCTPL,
// BKYTPL, BTRTPL and the three amounts as texts; a new row starts at 0.
void tarafToplamAlanlari(db::DataSet& Tablo);
// A filter row of an account code with its search button ("...").
QLineEdit* cariFiltresi(TListeFormF& Liste, QWidget* Sekme, const char* Etiket, const char* Ad, QPushButton*& Buton,
                        const char* ButonAdi, const char* Ipucu);
// The totals row of a currency in a memory table (HESAP), made when missing,
// in edit.
void hesapSatiri(db::DataSet& Tablo, const QString& Hesap);
} // namespace finansform
