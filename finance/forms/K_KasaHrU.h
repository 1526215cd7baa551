#pragma once
// The cash movement card: one income or expense of a cash desk, in local
// money or in a currency at the rates of its date, or one cash-bank
// transfer, on the current row of D_Kasa->KasaHr_Ds. The saving rules are
// the cash data module's; while the card is shown it answers the module
// through IKasaHrKarti.
#include "company/KartYardim.h"
#include "finance/FinansOrtak.h"

class QAction;
class QGroupBox;
class QLabel;
class QTabWidget;
class QToolButton;
class TJvDBCalcEdit;
class TsDBCheckBox;
class TsDBComboBox;
class TsDBDateEdit;
class TsDBEdit;
class TsDBRadioGroup;
class TsDBText;
class TZTFormHeader;
class TZtDBNavigator;

class TK_KasaHrF : public TKartF, public IKasaHrKarti {
    Q_OBJECT
    Q_PROPERTY(bool YeniKayit MEMBER YeniKayit)
public:
    explicit TK_KasaHrF(QWidget* owner = nullptr);
    ~TK_KasaHrF() override;

    // Opens on a new row.
    bool YeniKayit = false;

    TZTFormHeader* ZTFormHeader1 = nullptr;
    QTabWidget* PageControl1 = nullptr;
    QWidget* TabSheet1 = nullptr;
    TsDBText* DBTextBLKHKODU = nullptr;
    TsDBEdit *DBEdit3 = nullptr, *DBEditEVRAKNO = nullptr, *DBEditACIKLAMA = nullptr;
    TsDBRadioGroup *DBRadioGroup2 = nullptr, *DBRadioGroup1 = nullptr;  // IS_TURU, KPBDVZ
    TsDBDateEdit* DBDateEdit1 = nullptr;
    TsDBComboBox *DBComboBox2 = nullptr, *DBComboBox3 = nullptr, *DBComboKASA = nullptr, *DBComboDOVIZ = nullptr,
                 *DBComboBANKA = nullptr;
    QGroupBox *GroupBoxTUTAR = nullptr, *GroupBoxDOVIZ = nullptr, *GroupBoxBANKA = nullptr;
    TJvDBCalcEdit *RxDBKPB = nullptr, *RxDBDVZ = nullptr;
    QLabel* LabelParaSimge = nullptr;
    TsDBCheckBox* DBCheckBox1 = nullptr;
    QToolButton *BitBtnKur = nullptr, *SpeedButton1 = nullptr, *SpeedButton6 = nullptr, *SpeedButton8 = nullptr,
                *SpBtnBANKA = nullptr;
    QWidget* PanelSIRALI = nullptr;
    TZtDBNavigator* DBNavigator1 = nullptr;
    QAction *SpeedItem1 = nullptr, *SpeedKapat = nullptr, *Kurlar = nullptr, *UcSifir = nullptr;

    // ---- what the cash data module calls
    void KHDovizAyar() override;
    void BankaObjAyar() override;
    void TransferObjAyar() override;
    void Odakla(const QString& Alan) override;
    bool DovizKutusuBos() const override;
    bool BankaGrubuGorunur() const override;

    void KurAktar();
    void KurlaCarp();
    // ---- handlers
    void DBRadioGroup1Change();
    void DBRadioGroup2Click();
    void DBCheckBox1Click();
    void DBComboDOVIZChange();
    void BitBtnKurClick();
    void SpeedItem1Click();
    void ZtWinFIRSTClick(int Yon);

protected:
    void showEvent(QShowEvent* e) override;
    bool kapanabilir() override;

private:
    void formShow();
    void yonEtiketleri(bool Banka);
    void tutarDegisti(TJvDBCalcEdit* Edit);
    bool gosterildi_ = false;
};

extern TK_KasaHrF* K_KasaHrF;
