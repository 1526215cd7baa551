#pragma once
// The production form: a recipe's product, lines and totals; in run mode
// the run panel with the date, quantity, scrap and description.
#include "documents/trade/D_UretimU.h"
#include "ui/forms/ZtFormBaseU.h"

class QAction;
class QCheckBox;
class QComboBox;
class QRadioButton;
class QToolButton;
class QDateEdit;
class QDoubleSpinBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;
class TsDBEdit;
class TZTRXDBGrid;
class TZTFormHeader;

class TK_UretimF : public TZtFormBaseF, public IUretimFormu {
    Q_OBJECT
public:
    explicit TK_UretimF(QWidget* owner = nullptr);
    ~TK_UretimF() override;

    TsDBEdit *DBEditSTOKKODU = nullptr, *DBEditCINSI = nullptr, *DBEditURTKODU = nullptr, *DBEditOZEL_KODU = nullptr,
             *DBEditISCILIK = nullptr;
    TZTRXDBGrid* ZTRXDBGrid1 = nullptr;
    // currency controls (states A-D of DovizObjAyarla)
    QCheckBox* DBCheckDVZKUL = nullptr;  // "Döviz Kullan"
    QWidget* DBRadioKPBDVZ = nullptr;
    QRadioButton *RadioKPB = nullptr, *RadioDVZ = nullptr;
    QComboBox* DBComboDoviz = nullptr;
    QWidget *GroupBoxKPB = nullptr, *GroupBoxDVZ = nullptr;
    QLabel* LabelUyari = nullptr;
    // warehouse controls
    QWidget* GroupBoxDEPO = nullptr;  // " Depo Ayarları "
    QCheckBox* DBCheckDEPO_KUL = nullptr;
    QComboBox* DBComboDEPO = nullptr;
    // re-pricing
    QComboBox* ComboSTFY = nullptr;  // "Aktif Stok Fiyatı"
    QPushButton* ZtWinButton1 = nullptr;
    QToolButton* SpeedReceteYaz = nullptr;
    QWidget* PanelURETIM = nullptr;
    QDateEdit* DateEditUT = nullptr;
    QDoubleSpinBox *SpinEditUA = nullptr, *SpinFIRE = nullptr;
    QLineEdit* Edit1 = nullptr;  // production description
    QLabel* LabelMaliyet = nullptr;
    QPushButton* IQGrap1 = nullptr;  // "Adet Üretim Yap"
    QAction *DataSetInsertUR = nullptr, *DataSetDeleteUR = nullptr, *DataSetPostUR = nullptr,
            *DataSetCancelUR = nullptr, *StokBul1 = nullptr, *DataSetEditUZST = nullptr, *DataSetInsertURHRST = nullptr,
            *DataSetDeleteURHR = nullptr, *DataSetInsertURHRIS = nullptr, *UretimBul = nullptr, *StokAc = nullptr,
            *SeriNo = nullptr, *Kapat = nullptr, *DataSetFirst1 = nullptr,
            *DataSetPrior1 = nullptr, *DataSetNext1 = nullptr, *DataSetLast1 = nullptr;
    TZTFormHeader* ZTFormHeader1 = nullptr;

    // True as "Üretim Yap", false as "Üretim Reçetesi".
    bool UretimYapModu = false;

    void FormShow();
    // The first activation: the recipe of the order line's stock.
    void FormActivate();
    void IQGrap1Click();
    void IQGrap4Click();  // the product
    void StokEkle(bool YeniSatir);
    void IscilikEkle();

    // ---- what the module asks of the form
    void DovizObjAyarla() override;
    void DepoObjAyar();
    void ZtWinButton1Click();  // re-pricing
    void SeriNoExecute();
    void StokAcExecute();
    void BirMaliyetGoster() override;
    void UretimAciklamasi(const QString& Metin) override;
    void Odakla(const QString& Alan) override;
    bool SeriNoGorunur() const override;
    void SeriNoGir() override { SeriNoExecute(); }

protected:
    void showEvent(QShowEvent* e) override;
    void done(int r) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void kur();
    void eylemler();
    bool formIlk_ = true;
    bool ayarlaniyor_ = false;  // the controls are being set from the recipe
};

// Registers the production form by its class name.
void UretimFormlariniKaydet();
