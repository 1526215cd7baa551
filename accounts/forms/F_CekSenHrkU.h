#pragma once
// The current-account movements linked to a cheque or a note (CEK_BAGNO
// set), over D_CekSen->CSHrk_Ara_Ds: filtered by account, movement, amount
// and date, each row opening the cheque/note movement form or the card.
// A plain list: no totals, no carry-over, no running balance.
#include "ui/forms/ZtFormBaseU.h"

class QAction;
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

class TF_CekSenHrkF : public TZtFormBaseF {
    Q_OBJECT
public:
    explicit TF_CekSenHrkF(QWidget* owner = nullptr);
    ~TF_CekSenHrkF() override;

    TZTFormHeader* ZTFormHeader1 = nullptr;
    QTabWidget* PageKriter = nullptr;
    QWidget *TabCari = nullptr, *TabCrHr = nullptr, *TabAralik = nullptr, *TabSira = nullptr, *TabYetkili = nullptr;
    QLineEdit *EditBLCRKODU1 = nullptr, *EditBLCRKODU2 = nullptr, *EditCARIKODU = nullptr, *EditCOZEL_KOD = nullptr,
              *EditBLCHKODU1 = nullptr, *EditBLCHKODU2 = nullptr, *EditOZEL_KOD2 = nullptr, *EditEVRAKNO = nullptr,
              *EditCEK_BAGNO1 = nullptr, *EditCEK_BAGNO2 = nullptr;
    QComboBox *ComboGRUBU = nullptr, *ComboALTGRUP = nullptr, *ComboTUTAR_TURU = nullptr, *ComboIS_TURU = nullptr,
              *ComboDOVIZ = nullptr, *ComboKAYDEDEN = nullptr, *ComboDUZENLEYEN = nullptr, *ComboONAY = nullptr;
    QLabel* LabelDOVIZ = nullptr;
    QPushButton *ZtWinButton1 = nullptr, *ZtWinButton2 = nullptr, *ZtWinButton3 = nullptr, *ZtWinButton4 = nullptr,
                *ZtWinButton5 = nullptr;
    TsDBRadioGroup* RadioGroupKPBDVZ = nullptr;
    TsDBDateEdit *DateEditTARIH1 = nullptr, *DateEditTARIH2 = nullptr, *DateEditVADE1 = nullptr, *DateEditVADE2 = nullptr;
    TJvCalcEdit *RxCalcEditKPB1 = nullptr, *RxCalcEditKPB2 = nullptr, *RxCalcEditDVZ1 = nullptr, *RxCalcEditDVZ2 = nullptr;
    QWidget* GroupDVZTutar = nullptr;
    TZtLangComboBox* ComboSIRA[5] = {};
    QCheckBox* CheckTERS[5] = {};
    QCheckBox* CheckBoxONAY = nullptr;
    TZTRXDBGrid* ZTRXDBGrid1 = nullptr;
    QStatusBar* StatusBar1 = nullptr;
    QPushButton* ZtWinButtonKayitSayisi = nullptr;
    QLabel* StatusPanel2 = nullptr;
    QToolButton *ToolButtonYazdir = nullptr, *btnKrtAc = nullptr;
    QAction *Filtrele = nullptr, *Hepsi = nullptr, *Arama = nullptr, *HarAc = nullptr, *Kartac = nullptr, *Kapat = nullptr,
            *Clear = nullptr, *Onay = nullptr;

    // The menu's old cheque and note lists set the title and keep the type.
    void BaslikAyarla(const QString& Baslik, const QString& Tur);
    void SpeedButton1Click();
    void Temizle();
    void HarAcExecute();
    void KartacExecute();
    void OnayExecute();

protected:
    void showEvent(QShowEvent* e) override;
    void done(int r) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    bool bos() const;
    bool eskiListe() const;
    bool zincirDonus();
    bool gosterildi_ = false;
};
