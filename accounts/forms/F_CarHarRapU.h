#pragma once
// The current-account movement report over D_Cari->CariHr_Ara_Ds: the
// movements the criteria select, the carry-over per money up to the start
// date, the totals of the listed movements (with the carry-over and, when
// asked, the account's unbilled dispatch notes) and, for one account, the
// running balance after each listed movement in list order. Mode "harrap"
// is the report; "eskihar" the plain old-movements list with the
// carry-over rows among the movements and no totals.
//
// One filter run (SpeedButton1Click) replaces everything: it detaches the
// controls of the list and of the totals tables, sums in the database,
// walks the list only for the running balance, and re-attaches the controls
// and ends the wait state on every way out.
#include "accounts/D_CariU.h"
#include "accounts/forms/CariListeOrtak.h"
#include "core/data/ZtMemoryData.h"
#include "platform/db/DataSource.h"
#include "ui/forms/ZtFormBaseU.h"

#include <QString>
#include <QStringList>
#include <QHash>
#include <QVariantList>
#include <vector>

class QAction;
class QMenu;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QStatusBar;
class QTabWidget;
class QToolButton;
class TJvCalcEdit;
class TsDBDateEdit;
class TsDBRadioGroup;
class TZTFormHeader;
class TZTRXDBGrid;
class TZtLangComboBox;

class TF_CarHarRapF : public TZtFormBaseF {
    Q_OBJECT
public:
    explicit TF_CarHarRapF(QWidget* owner = nullptr);
    ~TF_CarHarRapF() override;

    TZTFormHeader* ZTFormHeader1 = nullptr;
    QTabWidget* PageKriter = nullptr;
    QWidget *TabCari = nullptr, *TabCrHr = nullptr, *TabAralik = nullptr, *TabSira = nullptr, *TabYetkili = nullptr;
    QLineEdit *EditBLCRKODU1 = nullptr, *EditBLCRKODU2 = nullptr, *EditCARIKODU = nullptr, *EditCOZEL_KOD = nullptr,
              *EditUNVANI = nullptr, *EditYETKILI = nullptr, *EditEVRAKNO = nullptr, *EditOZEL_KOD2 = nullptr,
              *EditCEK_BAGNO1 = nullptr, *EditCEK_BAGNO2 = nullptr, *EditBLCHKODU1 = nullptr, *EditBLCHKODU2 = nullptr;
    QComboBox *ComboGRUBU = nullptr, *ComboGRUPALT = nullptr, *ComboDOVIZ = nullptr, *ComboBANKA = nullptr,
              *ComboKASA = nullptr, *ComboTUTAR_TURU = nullptr, *ComboIS_TURU = nullptr;
    QWidget* GroupBoxDV = nullptr;
    QCheckBox *CheckBoxDV = nullptr, *CheckKPBDVZ = nullptr, *CheckIRSALIYE = nullptr, *CheckDVZ = nullptr;
    QPushButton *IQGrap1 = nullptr, *IQGrap2 = nullptr, *IQGrap3 = nullptr, *IQGrap4 = nullptr, *IQGrap5 = nullptr;
    TsDBDateEdit *DateEditTARIH1 = nullptr, *DateEditTARIH2 = nullptr, *DateEditVADE1 = nullptr, *DateEditVADE2 = nullptr;
    TJvCalcEdit *RxCalcEditKPB1 = nullptr, *RxCalcEditKPB2 = nullptr, *RxCalcEditDVZ1 = nullptr, *RxCalcEditDVZ2 = nullptr;
    QWidget *GroupDVZTutar = nullptr, *PanelDoviz = nullptr;
    TsDBRadioGroup* RadioGroupKPBDVZ = nullptr;  // 0 all, 1 local money, 2 currency movements
    TZtLangComboBox* ComboSIRA[5] = {};
    QCheckBox* CheckTERS[5] = {};
    QComboBox *ComboKAYDEDEN = nullptr, *ComboDUZENLEYEN = nullptr, *ComboONAY = nullptr;
    QCheckBox* CheckBoxONAY = nullptr;
    QTabWidget* PageControl1 = nullptr;
    QWidget *TabHRK = nullptr, *TabIRS = nullptr, *Panel6 = nullptr, *Panel3 = nullptr;
    TZTRXDBGrid *ZTRXDBGrid1 = nullptr, *ZTRXDBGrid2 = nullptr, *ZTRXDBGrid3 = nullptr, *ZTRXDBGridIRS = nullptr,
                *ZTRXDBGrid4 = nullptr;
    QStatusBar* StatusBar1 = nullptr;
    QPushButton* ZtWinButtonKayitSayisi = nullptr;
    QLabel* StatusPanel2 = nullptr;
    QToolButton *SpeedKrtAc = nullptr, *SpeedHrkAc = nullptr, *SpeedItem2 = nullptr, *SpeedYazdirOzel = nullptr,
                *SpeedYazdir2 = nullptr, *SpeedYazdir = nullptr, *SpeedYazdir3 = nullptr;
    QAction *Filtrele = nullptr, *Hepsi = nullptr, *Yaz = nullptr, *Arama = nullptr, *HarAc = nullptr, *Kartac = nullptr,
            *Kapat = nullptr, *Clear = nullptr, *DetayYaz = nullptr, *Onay = nullptr, *FaturaIrs = nullptr,
            *CrOzelYaz = nullptr;

    TZtMemoryData UstTop_T, AltTop_T, RxBky_T, IrsTop_T;
    db::DataSource UstTop_S, AltTop_S, RxBky_S, IrsTop_S, Irsaliye_S;
    TZtAdQuery Irsaliye_Q, Temp_Q, IBQuery1;
    bool FormIlk = true;

    // ---- the listing
    void SpeedButton1Click();  // the filter run
    void Temizle();
    void SpeedButton2Click();  // "Hepsi"
    void IQGrap5Click();       // the account search
    // The statement conditions: of the list (Liste) or of the carry-over.
    TCariHrKosul ListeKosullari();
    TCariHrKosul DevirKosullari();
    // ---- the actions on a listed row
    void HarAcExecute();
    void KartacExecute();
    void FaturaIrsExecute();
    void OnayExecute();
    void KayitSayisiClick();
    // For the dealer-balance export: the debit and credit days of each of
    // its dealers, then the report closes itself.
    void GunSayilari();
    // The detailed report (the menu sets it before opening).
    bool Ayrintili() const { return ayrintili_; }
    // ---- printing: the merged layouts "Defdizayn/DCariHr.lrb" (F4) and, for
    // the account typed, "Defdizayn/DCrOzelHr.lrb"; the detailed report's
    // layouts through its choice file "F_CarHarRapFAyrOZR.ini".
    void YazExecute();
    void CrOzelYazExecute();
    void DetayliYaz(bool Yazdir, bool Goster);
    QMenu* PopupMenu3 = nullptr;  // the detailed print's items
    // The form's tables by component name, for the layouts.
    db::DataSet* Veri(const QString& Ad);

protected:
    void showEvent(QShowEvent* e) override;
    void done(int r) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void formShow();
    bool eskihar() const;
    bool dovizKullan() const;
    void devirTopla(bool Dahil);
    void altToplamAl();
    void irsaliyeFiltrele();
    void hrBkTopla();
    // After a modal child: true when the chain closes this report too.
    bool zincirDonus();
    // The account of the account's layouts: asked for when none is typed
    // and made current in D_Cari; false when there is none.
    bool hesapAdimi();
    bool listeBos() const;
    void grupAltComboDoldur();
    TCariHrRaporFormu hooks_;
    // The running balances of the last run by movement key.
    std::vector<QVariantList> bakiyeler_;
    QHash<qint64, int> bakiyeSirasi_;
    bool gosterildi_ = false;
    bool ayrintili_ = false;
    bool irsaliyeVar_ = false;
};
