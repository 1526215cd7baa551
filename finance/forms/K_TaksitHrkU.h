#pragma once
// The instalment movement card: the movements of one current account, where
// instalment rows are paid (kind, cash desk or bank, date, amount) and the
// plan card is started in apply mode for the account. It works on
// D_Cari->Cari_Ds and D_Cari->CariHr_Ds; the current-account rules post the
// payments.
#include "accounts/D_CariU.h"
#include "company/KartYardim.h"

class QAction;
class QLabel;
class QTabWidget;
class QWidget;
class TJvDBCalcEdit;
class TsDBCheckBox;
class TsDBComboBox;
class TsDBDateEdit;
class TsDBEdit;
class TsDBRadioGroup;
class TZTRXDBGrid;
namespace finansform { class TCariHrDoviz; }

class TK_TaksitHrkF : public TKartF {
    Q_OBJECT
public:
    explicit TK_TaksitHrkF(QWidget* owner = nullptr);
    ~TK_TaksitHrkF() override;

    QLabel *LabelCARIKODU = nullptr, *LabelUNVANI = nullptr;
    QTabWidget* PageControl1 = nullptr;
    TZTRXDBGrid* DBGrid1 = nullptr;
    QWidget *PanelTAKSIT = nullptr, *GroupBoxKASA = nullptr, *GroupBoxBANKA = nullptr;
    TsDBCheckBox* DBCheckODEDI = nullptr;
    TsDBComboBox *DBComboISTURU = nullptr, *DBComboKASA = nullptr, *DBComboBANKA = nullptr, *DBComboBox1 = nullptr;
    TsDBDateEdit *DBDateODTRH = nullptr, *DBDateTARIHI = nullptr, *DBDateVADE = nullptr;
    TJvDBCalcEdit *RxDBODENEN = nullptr, *RxDBODENENDVZ = nullptr, *RxDBTKTUTAR = nullptr, *RxDBTKDOVIZ = nullptr;
    TsDBEdit *DBEditEVRAKNO = nullptr, *DBEditOZELKOD = nullptr, *DBEditACIKLAMA = nullptr;
    TsDBRadioGroup* DBRadioTUTARTURU = nullptr;
    QAction *Bul = nullptr, *CrAc = nullptr, *Taksit = nullptr, *MAkbuzYaz = nullptr, *Kapat = nullptr, *Kur = nullptr;
    // the currency controls (the foreign instalment amount is RxDBTKDOVIZ)
    finansform::TCariHrDoviz* Doviz = nullptr;
    // the receipt's drop-down: "Yazdır", "Önizleme Yap", "Listeden Seç", "Ayarlar"
    QAction *Ozryaz = nullptr, *OzrOnizle = nullptr, *OzrListe = nullptr, *OzrAyarlar = nullptr;

    void FormShow();
    void BulExecute();
    void CrAcExecute();
    void TaksitExecute();
    // The instalment panel follows the current row.
    void TaksitObjAyarla();
    // The currency controls follow the settings, the account and the row.
    void CSDovizObjAyar();
    // The instalment amounts of the row converted at its rate.
    void KurlaCarp();
    // The receipt of the current row and its account: printed, previewed, or
    // the layout list; refused while the row is edited.
    void OzryazClick();
    void OzrOnizleClick();
    void OzrListeClick();

protected:
    void showEvent(QShowEvent* e) override;
    bool kapanabilir() override;

private:
    void hesapSecildi(bool Secili);
    void basligiYaz();
    void makbuz(int Oge);
    TTaksitHrkFormu kanca_;
    bool gosterildi_ = false;
};
