#pragma once
// The production form: a recipe's product, lines and totals; in run mode
// the run panel with the date, quantity, scrap and description.
#include "documents/trade/D_UretimU.h"
#include "ui/forms/ZtFormBaseU.h"

class QAction;
class QDateEdit;
class QDoubleSpinBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;
class TsDBEdit;
class TZTRXDBGrid;

class TK_UretimF : public TZtFormBaseF, public IUretimFormu {
    Q_OBJECT
public:
    explicit TK_UretimF(QWidget* owner = nullptr);
    ~TK_UretimF() override;

    TsDBEdit *DBEditSTOKKODU = nullptr, *DBEditCINSI = nullptr, *DBEditURTKODU = nullptr, *DBEditOZEL_KODU = nullptr,
             *DBEditISCILIK = nullptr;
    TZTRXDBGrid* ZTRXDBGrid1 = nullptr;
    QWidget* PanelURETIM = nullptr;
    QDateEdit* DateEditUT = nullptr;
    QDoubleSpinBox *SpinEditUA = nullptr, *SpinFIRE = nullptr;
    QLineEdit* Edit1 = nullptr;  // production description
    QLabel* LabelMaliyet = nullptr;
    QPushButton* IQGrap1 = nullptr;  // "Adet Üretim Yap"
    QAction *DataSetInsertUR = nullptr, *DataSetDeleteUR = nullptr, *DataSetPostUR = nullptr,
            *DataSetCancelUR = nullptr, *StokBul1 = nullptr, *DataSetEditUZST = nullptr, *DataSetInsertURHRST = nullptr,
            *DataSetDeleteURHR = nullptr, *DataSetInsertURHRIS = nullptr, *UretimBul = nullptr, *StokAc = nullptr,
            *SeriNo = nullptr, *ReceteYaz = nullptr, *Kapat = nullptr;

    // True as "Üretim Yap", false as "Üretim Reçetesi".
    bool UretimYapModu = false;

    void FormShow();
    void IQGrap1Click();
    void IQGrap4Click();  // the product
    void StokEkle(bool YeniSatir);
    void IscilikEkle();

    // ---- what the module asks of the form
    void DovizObjAyarla() override {}
    void BirMaliyetGoster() override;
    void UretimAciklamasi(const QString& Metin) override;
    void Odakla(const QString& Alan) override;

protected:
    void showEvent(QShowEvent* e) override;
    void done(int r) override;

private:
    void kur();
    void eylemler();
    bool formIlk_ = true;
};

// Registers the production form by its class name.
void UretimFormlariniKaydet();
