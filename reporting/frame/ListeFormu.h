#pragma once
// The frame of the list and report forms (classes TF_...): the window parts
// by name, the actions with their keys, the life cycle of a filter (wait
// state, recovery when the statement is refused), clearing, the account and
// stock searches, the sort tab or the radio sort, the recorded-by tab with
// approval, the record count, row colours, the card protocol and the print
// roads. A list derives from it and fills in its own filters, statement,
// totals and card.
//
// States of the list query: closed from creation until the first filter
// (nothing is read before the user filters); open after each successful
// filter (Filtrele → FiltreUygula); closed again, with the totals emptied,
// when a filter fails, and at close (done).
#include "ui/forms/ZtFormBaseU.h"
#include "ui/grid/ZtGridRow.h"

#include <QColor>
#include <QGroupBox>
#include <QMap>
#include <QStringList>
#include <functional>

class QAction;
class QCheckBox;
class QComboBox;
class QButtonGroup;
class QLabel;
class QLineEdit;
class QPushButton;
class QSplitter;
class QStatusBar;
class QTabWidget;
class QToolBar;
class QToolButton;
class TActionList;
class TJvCalcEdit;
class TsDBDateEdit;
class TZTFormHeader;
class TZTRXDBGrid;
class TZtAdQuery;
class TZtLangComboBox;
class TZtMemoryData;
namespace db { class DataSet; class Field; class SqlQuery; }
namespace liste { class TKosullar; }

// A radio group of the filters and of the sort: one button per item, not
// bound to a field.
class TRadyoGrubu : public QGroupBox {
    Q_OBJECT
    // the main window's remembered item reads and writes it by this name
    Q_PROPERTY(int ItemIndex READ ItemIndex WRITE SetItemIndex)
public:
    explicit TRadyoGrubu(QWidget* parent = nullptr);
    void SetItems(const QStringList& Items);
    QStringList Items() const { return items_; }
    int ItemIndex() const;
    void SetItemIndex(int Index);
signals:
    // The user chose an item.
    void IndexDegisti(int Index);

private:
    QButtonGroup* group_;
    QStringList items_;
};

namespace liste {

// A card chosen in a search: its key (-1 when none was chosen) and code.
struct Secim {
    double Anahtar = -1;
    QString Kod;
};
// What higher folders register at start-up for the lists: the searches and
// the group-combo fillers of the account and stock forms, the remembered
// radio sort of the main window. A search that is
// not registered leaves its action off.
struct Secimler {
    // Shows the account search (with an extra condition line, may be empty).
    std::function<Secim(const QString& EkSart)> CariAra;
    std::function<Secim()> StokAra;
    std::function<void(QComboBox&)> CariGrup, StokGrup;
    std::function<void(QComboBox&, const QString& Grup)> CariAltGrup, StokAltGrup;
    // The radio sort's memory: restore the item / the check box for the form,
    // store the check box, the remember button onto the group, and back.
    std::function<void(QWidget* Form, TRadyoGrubu* Grup)> RadioGrYukle;
    std::function<void(QWidget* Form, QCheckBox* Kutu)> CheckSiraYukle, CheckSiraKaydet;
    std::function<void(TRadyoGrubu* Grup)> PopupButton;
    std::function<void()> BitBtnControl;
};
Secimler& secimler();

// Row colours shared by the lists.
inline const QColor RenkSari{0xF2, 0xF5, 0xB4}, RenkYesil{0xAE, 0xFF, 0xD7};
// A text of the settings row AYAR ("" when not open).
QString AyarMetni(const char* Alan);
// A totals row by the sign of its value: positive, zero, negative.
QColor IsaretRengi(double Deger);
// The totals table of the document lists by direction: HESAP, TPL_SATIS
// (given, outgoing), TPL_ALIS (received, incoming), FARK and the three
// amounts as texts; a new row starts at 0.
void YonToplamAlanlari(TZtMemoryData& Alt);
// Adds Tutar to the side of Hesap's row (made when missing) and writes FARK
// and the texts in Bicim.
void YonToplamiEkle(db::DataSet& Alt, const QString& Hesap, bool Alinan, double Tutar, const QString& Bicim);

} // namespace liste

class TListeFormF : public TZtFormBaseF {
    Q_OBJECT
public:
    enum class Aile { SiralamaSekmesi, RadyoSiralama, Sabit };
    // Ad: the form's component name (the class name without its T).
    TListeFormF(const QString& Ad, Aile Tur, QWidget* owner = nullptr);
    ~TListeFormF() override;

    TZTFormHeader* ZTFormHeader1 = nullptr;
    QToolBar* ToolBar1 = nullptr;
    QToolButton *SpeedKrtAc = nullptr, *SpeedYazdir = nullptr, *SpeedYazdirOzel = nullptr, *SpeedKapat = nullptr;
    QWidget* Panel1 = nullptr;
    QTabWidget* PageControl1 = nullptr;
    QPushButton *IQGrap1 = nullptr, *IQGrap2 = nullptr, *IQGrap3 = nullptr;
    // Holds the list grid and, below it, what the list adds (lines, totals).
    QSplitter* Splitter1 = nullptr;
    TZTRXDBGrid* ZTRXDBGrid1 = nullptr;
    QStatusBar* StatusBar1 = nullptr;
    QPushButton* ZtWinButtonKayitSayisi = nullptr;
    QLabel* StatusPanel[3] = {};
    TActionList* ActionList1 = nullptr;
    QAction *Filtrele = nullptr, *Hepsi = nullptr, *Clear = nullptr, *Arama = nullptr, *StokBul = nullptr,
            *KartAc = nullptr, *Yaz = nullptr, *OzelRapor = nullptr, *Onay = nullptr, *Faturalandir = nullptr,
            *Irsaliyelendir = nullptr, *Kapat = nullptr;
    // Sort tab (sort-tab lists).
    QWidget* TabSheetSIRA = nullptr;
    TZtLangComboBox* ComboSIRA[5] = {};
    QCheckBox* CheckTERS[5] = {};
    // Radio sort (radio-sort lists; the list names the items).
    TRadyoGrubu* RadioGroupSIRA = nullptr;
    QCheckBox* CheckSIRA = nullptr;
    // Recorded-by tab (lists with approval).
    QWidget* TabSheetYetkili = nullptr;
    QComboBox *ComboKAYDEDEN = nullptr, *ComboDUZENLEYEN = nullptr, *ComboONAY = nullptr;
    QCheckBox* CheckBoxONAY = nullptr;
    QPushButton* IQGrap6 = nullptr;

    Aile Tur() const { return tur_; }
    // The list query; the list names it in its constructor.
    TZtAdQuery* ListeSorgusu() const { return sorgu_; }
    // The totals table, emptied at each filter (may be null).
    TZtMemoryData* ToplamTablosu = nullptr;
    // The main tables of FFormAyarYukle and the sort prefix.
    QStringList AnaTablolar;

    // ---- the life cycle (Algorithms of the frame)
    // Wait state, the list's own statement, its totals; a refused statement
    // leaves the list query closed and the totals empty, ends the wait state
    // and goes on to the exception handler.
    void FiltreleExecute();
    void HepsiExecute();
    void ClearExecute();
    void AramaExecute();
    void StokBulExecute();
    void KartAcExecute();
    void YazExecute();
    void OzelRaporExecute();
    void OnayExecute();
    void KayitSayisiClick();
    // The recorded-by and approval conditions of the "Yetkili" tab.
    void KayitBilgiKosullari(liste::TKosullar& K) const;
    // The sort line of the sort tab or the radio sort ("" when none).
    QString SiralamaSatiri();
    // A list's filter controls by kind, for clearing and for the " " rule.
    QList<QLineEdit*> Editler;
    QList<QComboBox*> Combolar;  // group, sub-group and currency combos
    QList<TsDBDateEdit*> Tarihler;
    QList<TJvCalcEdit*> Tutarlar;
    QList<QPair<TRadyoGrubu*, int>> Radyolar;          // with the default item
    QList<QPair<QCheckBox*, bool>> Kutular;               // with the default state
    // The sub-group combo that follows a group combo (account or stock).
    void AltGrupBagla(QComboBox* Grup, QComboBox* AltGrup, bool Stok);

    // Edits of the kinds, made on a parent widget and recorded above.
    QLineEdit* SayiEdit(QWidget* Ebeveyn, const char* Ad, int Uzunluk = 9);
    QLineEdit* MetinEdit(QWidget* Ebeveyn, const char* Ad);
    QComboBox* ComboYap(QWidget* Ebeveyn, const char* Ad);
    TsDBDateEdit* TarihEdit(QWidget* Ebeveyn, const char* Ad);
    TJvCalcEdit* TutarEdit(QWidget* Ebeveyn, const char* Ad, bool Doviz);
    TRadyoGrubu* Radyo(QWidget* Ebeveyn, const char* Ad, const char* Baslik, const QStringList& Ogeler,
                          int Varsayilan);
    QCheckBox* Kutu(QWidget* Ebeveyn, const char* Ad, const char* Baslik, bool Varsayilan);
    // A filter tab with a form layout, and its rows: one control, or a range
    // of two with the word between them.
    QWidget* Sekme(const char* Ad, const char* Baslik);
    static void Satir(QWidget* Sekme, const char* Etiket, QWidget* Kontrol);
    static void Satir(QWidget* Sekme, const char* Etiket, QWidget* Ilk, QWidget* Son, const char* Ara = "ile");
    // A group box of a tab holding a range (its title the caption of the range).
    static QWidget* AralikKutusu(QWidget* Sekme, const char* Ad, const char* Baslik, QWidget* Ilk, QWidget* Son);

    // Shows only these actions; the others are hidden, off, and so inert by key.
    void EylemleriSec(const QStringList& Adlar);
    // The condition under which a shown action is on (a road whose part is
    // registered, a right); applied at creation and again after every filter,
    // whose end turns the actions back on.
    QMap<QAction*, std::function<bool()>> EylemKosullari;
    void EylemleriAyarla();
    // The foreign-money controls hidden when currency use is off.
    QList<QWidget*> DovizKontrolleri;
    // Grids whose olive columns follow currency use.
    QList<TZTRXDBGrid*> DovizGridleri;
    // The list is in a mode of old documents (print off).
    bool EskiBelgeModu = false;
    // The list has the recorded-by tab and approval.
    bool KayitBilgisiVar = false;

    // The extra condition of the account search (F5), "" for none.
    QString AramaEkSart;
    // A statement whose columns give the sort tab's fields (prepared, not run).
    QString AlanSql;

    // ---- what the list fills in
    // The list's own steps of the first show, before the filters are cleared.
    virtual void GosterIlk() {}
    // Checked before a filter touches anything; false leaves the list as it is.
    virtual bool FiltreOnKontrol() { return true; }
    // Rebuilds and opens the list statement and computes the totals.
    virtual void FiltreUygula() = 0;
    // The list's own clearing beyond the recorded controls.
    virtual void TemizleEk() {}
    // Opens the card of the current row (rows exist).
    virtual void KartAcIslem() {}
    // The layout file of F4 ("" when none), below the program folder's "Defdizayn".
    virtual QString YazdirDosyasi() const { return {}; }
    // The record count shown by "Kayıt Sayısı ?".
    virtual int KayitSayisi();
    // Table and key column of the count (KayitSayisiAl1).
    QString SayimTablosu, SayimAnahtari;
    // After the list query opened at a filter.
    virtual void FiltreSonrasi() {}
    // After the grid's columns were customised, before the hiding rules run again.
    virtual void KolonlarDegisti() {}

    // A grid's columns: field and title (translated), in this order.
    static void Kolonlar(TZTRXDBGrid* Grid, const QList<std::pair<const char*, const char*>>& Alanlar);
    // The list query's local amounts (Yerel) in the local money's format and
    // its foreign ones (Doviz) in the currency format; absent fields are skipped.
    static void TutarBicimleri(db::DataSet& Sorgu, std::initializer_list<const char*> Yerel,
                               std::initializer_list<const char*> Doviz);
    // Colours every cell of a grid's row by Renk over that row's own values
    // (invalid: left as it is).
    static void SatirRenklendir(TZTRXDBGrid* Grid, std::function<QColor(const TZtGridRow&)> Renk);
    // Whether the list query has rows.
    bool KayitVar() const;
    // The entry form's question after a card was closed, then the filter on Yes.
    void YenidenFiltreleSor();

    // The number of list statements run (tests read it).
    int FiltreSayisi = 0;

    // The steps of the first show (also for a form driven without showing
    // it): settings, the list's own steps, the hiding rules, clearing.
    void IlkGoster();

protected:
    // The message of F8 on an empty or closed list.
    virtual void KayitYok();
    // An action of ActionList1 run at the event boundary, added to the form.
    QAction* eylem(const char* Ad, const char* Baslik, const QKeySequence& Tus, std::function<void()> Is);
    void ListeSorgusuAta(TZtAdQuery* Sorgu);
    // A list whose main rows are a memory table filled by the list itself.
    void ListeTablosuAta(db::DataSet* Tablo) { liste_ = Tablo; }
    // Detaches every grid from its source; a list calls it first in its
    // destructor, before its own datasets and sources go.
    void GridleriBirak();
    // Creation steps that need the list's own controls (call at the end of
    // the list's constructor): remembered sorts, rights, tab order.
    void FormHazirla();
    void showEvent(QShowEvent* e) override;
    void done(int r) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void kolonKurallari();
    void gizlemeKurallari();
    void onayKombo();
    Aile tur_;
    TZtAdQuery* sorgu_ = nullptr;
    db::DataSet* liste_ = nullptr;  // the main rows: the list query or a memory table
    bool gosterildi_ = false;
    bool filtreliyor_ = false;
    QList<QPair<QComboBox*, std::pair<QComboBox*, bool>>> altGruplar_;
};
