#pragma once
// The group editors, bound at run time to the data source they are given:
// TK_GrupF (first level), TK_GrupAraF (second level, K_GrupAraU.h) and
// TK_AltGrupF (lowest level, K_AltGrupU.h). What a source means to them
// (table, count key, sub-level) comes from the group-source registry.
#include "shell/generaldata/GrupKaynaklari.h"
#include "ui/controls/ZtColor.h"
#include "ui/forms/ZtFormBaseU.h"

class QAction;
class QLabel;
class QPushButton;
class QStatusBar;
class QToolBar;
class TsDBEdit;
class TsDBText;
class TZtDBBtnEdit;
class TZtDBNavigator;
class TZTFormHeader;
class TZTRXDBGrid;
namespace db { class DataSet; class DataSource; }

// A group name a module card asks the editor to add at once (set and
// cleared by the card).
extern QString EklenecekGrupAdi;

// What the three editors share: header, toolbar, grid, navigator, the name
// and description edits, the record count and the close question.
class TGrupEditorF : public TZtFormBaseF {
    Q_OBJECT
public:
    ~TGrupEditorF() override;

    TZTFormHeader* ZTFormHeader1 = nullptr;
    QToolBar* ToolBar1 = nullptr;
    QAction *ActEkle = nullptr, *ActSil = nullptr, *ActKaydet = nullptr, *ActIptal = nullptr, *ActKapat = nullptr;
    QAction* ActAltGrup = nullptr;       // "Alt Grup" (F5); not in TK_AltGrupF
    TZTRXDBGrid* DBGrid1 = nullptr;
    TZtDBNavigator* DBNavigator1 = nullptr;
    QLabel *Label1 = nullptr, *Label2 = nullptr, *Label3 = nullptr;
    TsDBEdit* DBEdit1 = nullptr;         // GRUP_ADI
    TsDBEdit* DBEdit2 = nullptr;         // ACIKLAMA (a button edit in TK_GrupF and TK_GrupAraF)
    TsDBText* UstGrup = nullptr;         // the parent's GRUP_ADI (TK_GrupAraF, TK_AltGrupF)
    QStatusBar* StatusBar1 = nullptr;
    QPushButton* KayitSayisiBtn = nullptr;
    QLabel* KayitSayisiLabel = nullptr;

    GrupEditoru Tur() const { return tur_; }
    QString Baslik() const;
    void SetBaslik(const QString& Baslik);
    // Both edits, the navigator and the grid.
    void KaynakBagla(db::DataSource* Kaynak);
    db::DataSource* Kaynak() const { return kaynak_; }
    // The parent text (shows the parent's GRUP_ADI).
    void UstKaynakBagla(db::DataSource* Kaynak);
    // The colour of both edits and the grid (a Windows colour value).
    void RenkAyarla(ztcolor::TColor Renk);
    // The description edit's button (the country-code button).
    TZtDBBtnEdit* AciklamaButonu() const;
    void AltGrupGoster(bool Goster);

    // The sub-level editor of the bound source, modal.
    void AltGrupClick();
    // Rows of the table (in TK_AltGrupF of the dataset) into the second panel.
    void KayitSayisiClick();

    void done(int r) override;

protected:
    TGrupEditorF(GrupEditoru Tur, bool AciklamaButonlu, QWidget* owner);
    void showEvent(QShowEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;
    // The editor's own show step: re-open the source, labels.
    virtual void Hazirla() = 0;
    // The registry row of the bound source; null when none.
    const TGrupKaynagi* kaynakSatiri() const;
    // Re-opens the bound dataset on "SELECT * FROM " + its table (or Sql).
    void yenidenAc(const QString& Sql);
    void gridBasliklari();
    // The description edit's button as the country-code button.
    void ulkeKoduButonu();
    QToolBar* araclar() const { return ToolBar1; }

private:
    db::DataSet* ds() const;
    bool kapatilabilir();
    void bayraklar(bool Acik);
    const GrupEditoru tur_;
    db::DataSource* kaynak_ = nullptr;
    bool acik_ = false;
    bool oncekiGrup_ = false, oncekiAra_ = false, oncekiAlt_ = false;
};

class TK_GrupF : public TGrupEditorF {
    Q_OBJECT
public:
    explicit TK_GrupF(QWidget* owner = nullptr);

protected:
    void Hazirla() override;
};

// The shown editors (null when none): the dataset rules address them.
extern TGrupEditorF* K_GrupF;
extern TGrupEditorF* K_GrupAraF;
extern TGrupEditorF* K_AltGrupF;

// The shown editor bound to a dataset: its name label's text (for the
// empty-name message; "Grup Adı" when none shows) and its name edit (null
// when none shows).
QString GrupAdiEtiketi(const db::DataSet& Ds);
QWidget* GrupAdiKutusu(const db::DataSet& Ds);

// The main menu's group editor: TK_GrupF on Kaynak under Baslik, its edits
// and grid in Renk, the sub-level button for sources with a sub-level (the
// countries only under "Ülke Tanımları"); shown modally, then freed.
void GrupAyarla(db::DataSource* Kaynak, const QString& Baslik, ztcolor::TColor Renk);
// The same for a registered source by its name ("D_Cari.CariGrup_S"); an
// unregistered name is an error naming it.
void GrupAyarla(const QString& KaynakAdi, const QString& Baslik, ztcolor::TColor Renk);
