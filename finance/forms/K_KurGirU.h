#pragma once
// The rate entry: buying and selling rates of a currency for a date
// (DOVIZHR) through D_Genel->DovizHr_Ds; with "Geçerli kurlara aktar" ticked
// a saved rate also becomes the currency's current rate.
#include "company/KartYardim.h"
#include "platform/db/DataSource.h"

#include <QDate>

class QAction;
class QCheckBox;
class QPushButton;
class TJvDBCalcEdit;
class TsDBComboBox;
class TsDBDateEdit;
class TsDBEdit;
class TsDBText;
class TZTFormHeader;
class TZtDBNavigator;
class TZtDBTimeEdit;

class TK_KurGirF : public TKartF {
    Q_OBJECT
public:
    explicit TK_KurGirF(QWidget* owner = nullptr);
    ~TK_KurGirF() override;

    // A new row takes it as TARIH when valid.
    QDate KurTarihi;

    db::DataSource DovizHr_S;
    TZTFormHeader* ZTFormHeader1 = nullptr;
    TsDBComboBox* DBComboDOVIZ = nullptr;
    TsDBText* DBTextDOVIZ = nullptr;
    TsDBDateEdit* DBDateEdit1 = nullptr;
    TZtDBTimeEdit* DBTimeSAAT = nullptr;
    TJvDBCalcEdit *RxDBALIS = nullptr, *RxDBSATIS = nullptr;
    TsDBEdit *DBEditOZEL = nullptr, *DBEditACIKLAMA = nullptr;
    QCheckBox* CheckGECERLI = nullptr;  // "Geçerli kurlara aktar"
    QPushButton* BitBtn1 = nullptr;     // "Bu Kurlar Geçerli"
    TZtDBNavigator* DBNavigator1 = nullptr;
    QAction *ParaBrm = nullptr, *Ara = nullptr, *Kapat = nullptr, *UcSifir = nullptr, *Gecerli = nullptr;

    void FormShow();
    void DBComboDOVIZExit();
    void BitBtn1Click();
    void ParaBrmExecute();
    void AraExecute();
    // The control of a field (SIMGE, ALIS, SATIS) gets the focus.
    void Odakla(const QString& Alan);

protected:
    void showEvent(QShowEvent* e) override;
    bool kapanabilir() override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    bool gosterildi_ = false;
};

extern TK_KurGirF* K_KurGirF;
