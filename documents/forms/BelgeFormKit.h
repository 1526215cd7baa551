#pragma once
// What the document entry forms share: their commands (a key of the window,
// a hint, a refusal ended at the event boundary), the tools of other
// subsystems that stay off until their forms are registered, the line grid,
// the totals pane, the line commands' account check and the close question.
#include "accounts/forms/CariFormOrtak.h"

#include <QKeySequence>
#include <QList>
#include <QString>
#include <functional>

class QAction;
class QDialog;
class QHBoxLayout;
class TZtAdQuery;
class QLabel;
class QLineEdit;
class QGroupBox;
class QPushButton;
class QRadioButton;
class QStatusBar;
class QTabWidget;
class QToolBar;
class QVBoxLayout;
class TBelgeCariPaneli;
class TZTFormHeader;
class TsDBCheckBox;
class QWidget;
class TZTRXDBGrid;
namespace db {
class DataSet;
class DataSource;
} // namespace db

namespace belgef {

class TBelgeSatirGridi;
class TBelgeDovizPaneli;
class TBelgeIskontoPaneli;
class TBelgeYazdirma;
struct BelgeCercevesi;

using carif::adli;
using carif::ayarMetni;

// Is as a slot run at the event boundary: a refusal or an error ends there.
std::function<void()> sinirda(std::function<void()> Is);

// A bound control named Ad on Alan of Kaynak.
template <class K>
K* bagli(K* Kontrol, const char* Ad, db::DataSource* Kaynak, const char* Alan) {
    Kontrol->setObjectName(QString::fromLatin1(Ad));
    Kontrol->SetDataSource(Kaynak);
    Kontrol->SetDataField(QString::fromLatin1(Alan));
    return Kontrol;
}
// A bound check box of a "1"/"0" column with its caption.
TsDBCheckBox* evetHayirKutusu(QWidget* Ust, const char* Ad, db::DataSource* Kaynak, const char* Alan, const char* Metin);

// A command of the form with its key (window-wide) and hint.
QAction* eylem(QWidget* Form, const char* Ad, const char* Baslik, const QKeySequence& Tus, const char* Ipucu,
               std::function<void()> Is);
// A command whose form is not in the program yet: visibly off, inert by key.
QAction* kapaliEylem(QWidget* Form, const char* Ad, const char* Baslik, const QKeySequence& Tus, const char* Ipucu);
// A tool of another subsystem opened through the form registry: enabled only
// while Sinif is registered (AraclariYenile), and it checks again when run.
QAction* aracEylemi(QWidget* Form, const char* Ad, const char* Baslik, const QKeySequence& Tus, const char* Ipucu,
                    const QString& Sinif, std::function<void()> Is);
// Enables each tool of the form by its class's registration.
void araclariYenile(QWidget* Form);

// The old-documents command of an entry form ("Eski Fatrl.", "Eski İrs.ler",
// "Eski Sip.ler", "Eski Tek.ler"): the document list in its old-documents
// mode, opened for the form to pick one. Refused while the header is edited
// (Tamamla) or there is nothing to pick from (Bos: Kaydet); a form opened
// from the list closes instead. The form's open flag is off and the pick flag
// on while the list shows; true when a row was chosen (its key in *Acilacak).
struct TEskiBelgeSecimi {
    const char *Liste, *EskiMod, *Tamamla, *Kaydet;
    bool *FormAcik, *ListeAcik, *Secim;
    QString* Mod;
    double* Acilacak;
};
bool eskiBelgeSec(QWidget* Form, bool Duzenleniyor, bool Bos, const TEskiBelgeSecimi& S);
// Whether the year's table holds no row (Tablo is the program's own name).
bool tabloBos(const char* Tablo);

// The line grid on the document's lines; Kolonlar are (field, title) pairs.
TZTRXDBGrid* satirGridi(QWidget* Ust, db::DataSource* Kaynak, const QList<std::pair<QString, QString>>& Kolonlar);
// A column of a line grid: read-only, a currency column (olive title, hidden
// with the currencies), an ellipsis button.
enum KolonBayragi { kSalt = 1, kDoviz = 2, kDugme = 4 };
struct SatirKolonu {
    const char* Alan;
    const char* Baslik;
    int Bayrak = 0;
};
TZTRXDBGrid* satirGridi(QWidget* Ust, db::DataSource* Kaynak, const QList<SatirKolonu>& Kolonlar);
// The currency columns shown or hidden; a column the user hid stays hidden.
void dovizKolonlari(TZTRXDBGrid& Grid, bool Goster);

// One row of the totals pane: the caption label's name and text, the field.
struct ToplamSatiri {
    const char* Etiket;
    const char* Baslik;
    const char* Alan;
};
// Read-only totals bound to Kaynak; the money symbol label "LabelSimge" beside them.
QWidget* toplamPaneli(QWidget* Ust, const char* Ad, db::DataSource* Kaynak, const QList<ToplamSatiri>& Satirlar);

// A document has an account when its header source is on and BLCRKODU is set.
bool cariVar(db::DataSource& Kaynak, db::DataSet& Baslik);
// The line commands' refusal without an account: the sound, the message, the silent abort.
[[noreturn]] void cariYokReddet();

// Closing with a pending document: Yes posts (a refused save keeps the
// form), No runs the document's cancel (its own refusal keeps the form),
// any other answer keeps it. True when the form may close.
bool kapanabilir(db::DataSet& Baslik);

// The frame of a document form on Form: the header band with its toolbar,
// the upper band (account block, header tabs), the middle band (line
// toolbar; the grid goes into OrtaDuzen), the lower tabs, the bottom strip
// with the new-document button and the status bar with "Kayıt Sayısı ?".
struct BelgeCercevesi {
    TZTFormHeader* Baslik = nullptr;
    QToolBar *AracCubugu = nullptr, *SatirCubugu = nullptr;
    QWidget *PanelUst = nullptr, *PanelOrta = nullptr;
    TBelgeCariPaneli* CariPaneli = nullptr;
    QTabWidget *UstSayfalar = nullptr, *AltSayfalar = nullptr;
    QVBoxLayout* OrtaDuzen = nullptr;
    QHBoxLayout* AltDuzen = nullptr;
    QPushButton *YeniDugmesi = nullptr, *KayitSayisi = nullptr;
    QStatusBar* Durum = nullptr;
};
BelgeCercevesi belgeCercevesi(QWidget* Form, db::DataSource* Kaynak, const char* YeniMetni, const char* YeniIpucu);
// The parts every document form holds, under the names its layouts, rights
// and tests find them by: the frame's bands, the line grid's kit, the
// currency and discount panes, the print menu and the running print's design.
struct BelgeFormParcalari {
    TZTFormHeader* ZTFormHeader1 = nullptr;
    QToolBar *ToolBar1 = nullptr, *ToolBarSatir = nullptr;
    QWidget *PanelUst = nullptr, *PanelOrta = nullptr;
    TBelgeCariPaneli* CariPaneli = nullptr;
    QTabWidget *PageControl1 = nullptr, *PageControl2 = nullptr;
    QPushButton *BitBtn1 = nullptr, *BtnKayitSayisi = nullptr;
    QStatusBar* StatusBar1 = nullptr;
    QVBoxLayout* OrtaDuzen = nullptr;  // the middle band, where the line grid goes
    QHBoxLayout* AltDuzen = nullptr;   // the bottom strip
    TBelgeSatirGridi* SatirGridi = nullptr;
    TBelgeDovizPaneli* DovizPaneli = nullptr;      // the "Döviz" tab
    TBelgeIskontoPaneli* IskontoPaneli = nullptr;  // the two discount tabs
    TBelgeYazdirma* Yazdirma = nullptr;            // the print menu
    // The design of the running print, preview or mail; empty otherwise.
    QString RpDosya;
    // The frame of belgeCercevesi on Form, its parts taken.
    void cerceveKur(QWidget* Form, db::DataSource* Kaynak, const char* YeniMetni, const char* YeniIpucu);
};
// A tab of Sayfalar named Ad.
QWidget* sekme(QTabWidget* Sayfalar, const char* Ad, const char* Baslik);
// The navigator of the header's commands at the end of the bottom strip.
void gezgin(QWidget* Form, QHBoxLayout* AltDuzen, const QList<QAction*>& Eylemler);
// Every character typed into Edit becomes its Turkish capital.
void buyukHarfle(QLineEdit* Edit);
// The pending text of the focused bound control reaches its field.
void odaktakiniYaz();
// Brings the tab of Form's control Kontrol forward and focuses it (while Form is shown).
void odakla(QWidget* Form, const QList<QTabWidget*>& Sayfalar, const QString& Kontrol);
// Shows or hides tab Sira of Sayfalar; one already so is left alone (the tab
// widget would lay out and repaint all of its pages again).
void sekmeGorunur(QTabWidget* Sayfalar, int Sira, bool Gorunur);
// Shows or hides a tab, a line grid column (one the user hid stays hidden) or a control by name.
void kontrolGorunur(QWidget* Form, const QList<QTabWidget*>& Sayfalar, TZTRXDBGrid& Grid, const QString& Kontrol,
                    bool Gorunur);
// The default VAT rate edit on KDV_ORAN of Baslik: leaving it with a changed
// text while the header is in edit runs Degisti (which reads the text before
// the bound edit writes it), then the edit shows the stored rate.
void kdvOraniKutusu(QLineEdit* Edit, std::function<db::DataSet*()> Baslik, std::function<void()> Degisti);
// The precision masks of the settings on a trade document's lines (unit
// prices, amounts, currency amounts, quantities), its rates and VAT rows.
void satirHassasiyetleri(db::DataSet& Satirlar, db::DataSet& Kurlar, db::DataSet& Kdv);
// Deletes the current line of Satirlar without the delete question.
void sormadanSil(db::DataSet& Satirlar);
// What the exception handler's registry needs of a document form: it is
// shown, a control focused, closed with the pending document given up
// (Sifirla runs instead of the document's cancel question).
struct BelgeFormKaydi {
    std::function<QDialog*()> Form;
    std::function<void(const QString&)> Odakla;
    std::function<db::DataSet*()> Baslik;
    std::function<void()> Sifirla;
    std::function<db::DataSet*(const QString&)> VeriBul;
};
void belgeFormuKaydet(const QString& Sinif, BelgeFormKaydi Kayit);

// The header's group check: a typed GRUBU that Tablo does not hold (Turkish
// capitals on both sides, the text bound) asks to add it, Ekle opening the
// group editor; refused, GRUBU is emptied. True when a question was asked.
bool grupDenetle(db::DataSet& Baslik, TZtAdQuery& Grup, const char* Tablo, const std::function<void()>& Ekle);

// A stock package into the document's lines: the package search, then its
// details by PaketStokAktar (merged into lines of the same stock when
// Birlestir); StokDoldur fills the current line from D_Stok->Stok_Ds.
void paketEkle(const QString& Baslik, db::DataSet& Satirlar, bool Birlestir, std::function<void()> StokDoldur);

// The account card of a document ("Cari Kartı", F8), with FormAcik off
// while it shows: with no document held a new card; otherwise the card of
// the header's BLCRKODU, then "Yeni değerler aktarılsın mı?": Yes copies the
// account again (Aktar), No takes only its currency. An account gone (before
// or after the card) is named; gone afterwards, BLCRKODU becomes 0. True
// when the header took the account's values.
bool cariKartiAc(db::DataSet& Baslik, bool Tutuluyor, bool& FormAcik, const std::function<void()>& Aktar);
// The same on the account key KodAlani of Baslik, Hayir run on No.
bool cariKartiAc(db::DataSet& Baslik, const char* KodAlani, bool Tutuluyor, bool& FormAcik,
                 const std::function<void()>& Aktar, const std::function<void()>& Hayir);
// The stock card of the current line (Ctrl+F8), with FormAcik off while it
// shows: Yok when there are no lines, a stock gone named; afterwards "Yeni
// değerler aktarılsın mı?" refills the line from the card (Doldur).
void satirStokKartiAc(db::DataSet& Satirlar, bool& FormAcik, const QString& Yok, const std::function<void()>& Doldur);
// The "Kopyala" (F8) and "İptal" (Escape) buttons of a copy dialog, ending
// Duzen, with their commands; "İptal" closes the dialog.
struct KopyaDugmeleri {
    QPushButton *Kopyala = nullptr, *Iptal = nullptr;
    QAction *KopyalaEylemi = nullptr, *Kapat = nullptr;
};
KopyaDugmeleri kopyaDugmeleri(QDialog* Form, QVBoxLayout* Duzen, std::function<void()> Kopyala);
// The message box of the document forms (Windows icon flags), the hook first.
int kutu(const QString& Metin, const char* Baslik, int Bayraklar);

} // namespace belgef
