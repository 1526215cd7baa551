#pragma once
// The trip expense card "Sevk Güzergah Detay ve Harcamaları": the NAK_HARCAMA
// rows of the trip on which D_Nakliye->Sevk_Ds stands, on NakHarcama_Ds
// (stops, odometer readings, expenses and income, fuel, each optionally in a
// currency and paid from or into a cash desk), with the trip's totals per
// currency in Alt_T. The checks, the key, the cash movement and the commits
// are the module's; the totals follow each save and delete.
#include "company/KartYardim.h"
#include "core/data/ZtMemoryData.h"
#include "platform/db/DataSource.h"
#include "service/nakliye/D_NakliyeU.h"

#include <memory>

class QAction;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QStatusBar;
class QTabWidget;
class QToolButton;
class TJvDBCalcEdit;
class TsDBCheckBox;
class TsDBComboBox;
class TsDBDateEdit;
class TsDBEdit;
class TsDBRadioGroup;
class TZtDBTimeEdit;
class TZTFormHeader;
class TZTOzelAlan;
class TZTRXDBGrid;

class TK_NakHarcamaF : public TKartF, public INakHarcamaKarti {
    Q_OBJECT
public:
    explicit TK_NakHarcamaF(QWidget* owner = nullptr);
    ~TK_NakHarcamaF() override;

    TZTFormHeader* ZTFormHeader1 = nullptr;
    QTabWidget* PageControl1 = nullptr;
    QWidget *TabSheet1 = nullptr, *TabSheet2 = nullptr, *TabSheet3 = nullptr;
    TsDBEdit *DBEditEVRAK_NO = nullptr, *DBEditOZELKOD1 = nullptr, *DBEditOZELKOD2 = nullptr,
             *DBEditDURAK_YERI = nullptr, *DBEditHARCAMA_ADI = nullptr, *DBEditACIKLAMA1 = nullptr,
             *DBEditACIKLAMA2 = nullptr;
    TsDBDateEdit* DBDateEditTARIHI = nullptr;
    TZtDBTimeEdit* DBTimeEditSAATI = nullptr;
    TsDBRadioGroup *DBRadioTUTAR_TURU = nullptr, *DBRadioKPBDVZ = nullptr;
    TJvDBCalcEdit *RxTUTAR = nullptr, *RxDVZ_TUTAR = nullptr, *RxAKTIF_KM = nullptr, *RxALINAN_YAKIT = nullptr;
    TsDBComboBox *DBComboGURUBU = nullptr, *DBComboKASA = nullptr;
    TsDBCheckBox* DBCheckDVZKUL = nullptr;
    QGroupBox *GroupDOVIZ = nullptr, *GroupKASA = nullptr;
    QComboBox* ComboDVZBRM = nullptr;
    QToolButton *SpeedKur = nullptr, *SpeedDovizKayit = nullptr, *SpeedKasaKayit = nullptr, *Yazdir = nullptr;
    TZTOzelAlan* ZTOzelAlan1 = nullptr;
    TZTRXDBGrid *ZTRXDBGrid1 = nullptr, *ZTRXDBGrid2 = nullptr;
    QPushButton* ZtWinButtonKayitSayisi = nullptr;
    QStatusBar* StatusBar1 = nullptr;
    QLabel *StatusPanel1 = nullptr, *StatusPanel3 = nullptr, *StatusPanel4 = nullptr;
    QAction* Kapat = nullptr;

    // The totals per currency (memory table): DVZBRM, GIDER, GELIR, COUNT;
    // calculated DVZBRM_STR, BAKIYE, BTR.
    TZtMemoryData Alt_T;
    db::DataSource Alt_S{&Alt_T};

    void AlttoplamHesapla() override;
    void Odakla(const QString& Alan) override;
    QString KmMetni() const override;
    // The currency controls after AYAR.DVZKUL and the row's DVZKUL.
    void DovizObjAyar();
    // One amount from the other while the row is edited.
    void KurlaCarp();
    // The rates of the row's currency for its date.
    void KurAktar();
    // 0 print, 1 preview, 2 the report list editor.
    void Yazdir1(int Oge);

protected:
    void showEvent(QShowEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;
    bool kapanabilir() override;

private:
    struct Izleyici;
    std::unique_ptr<Izleyici> izleyici_;
    void alanDegisti(const QString& Alan);
    bool gosterildi_ = false;
};

// Cleared while an amount conversion runs, so that the amounts it writes start none.
extern bool NakHarKurlaCarpSerbest;
