#pragma once
// The trip card "Sevk Kayıt": the trips of NAK_SEVK on D_Nakliye->Sevk_Ds
// (loading and delivery, dates and odometer readings, tonnage, fee, the
// load's dispatch document) with the trip's driver in a query of its own,
// which the module keeps on the current trip; the checks, the key, the
// delete of the trip's expenses and the commits are the module's.
#include "company/KartYardim.h"
#include "core/data/ZtAdQuery.h"
#include "platform/db/DataSource.h"
#include "service/nakliye/D_NakliyeU.h"

class QAction;
class QLabel;
class QTabWidget;
class QToolButton;
class TJvDBCalcEdit;
class TsDBComboBox;
class TsDBDateEdit;
class TsDBEdit;
class TsDBMemo;
class TZTFormHeader;
class TZTOzelAlan;
class TZtDBNavigator;

class TK_NakSevkF : public TKartF, public INakSevkKarti {
    Q_OBJECT
public:
    explicit TK_NakSevkF(QWidget* owner = nullptr);
    ~TK_NakSevkF() override;

    TZTFormHeader* ZTFormHeader1 = nullptr;
    QTabWidget* PageControl1 = nullptr;
    QWidget *TabSheet1 = nullptr, *TabSheet2 = nullptr;
    TsDBEdit *DBEditYUKLEME_IL = nullptr, *DBEditYUKLEME_ILCE = nullptr, *DBEditYUKLEME_TEL = nullptr,
             *DBEditTESLIM_EDEN = nullptr, *DBEditSEVK_IL = nullptr, *DBEditSEVK_ILCE = nullptr,
             *DBEditSEVK_TEL = nullptr, *DBEditTESLIM_ALAN = nullptr, *DBEditSOFOR = nullptr, *DBEditPLAKA = nullptr,
             *DBEditSEVK_NO = nullptr, *DBEditIRSALIYE_NO = nullptr, *DBEditMALIN_CINSI = nullptr;
    TsDBMemo *DBMemoYUKLEME_ADR = nullptr, *DBMemoSEVK_ADR = nullptr, *DBMemoACIKLAMA_1 = nullptr,
             *DBMemoACIKLAMA_2 = nullptr, *DBMemoACIKLAMA_3 = nullptr;
    TsDBDateEdit *DBDateEditCIKIS_TAR = nullptr, *DBDateEditDONUS_TAR = nullptr, *DBDateEditTARIH = nullptr,
                 *DBDateEditIRSALIYE_TAR = nullptr;
    TJvDBCalcEdit *RxCIKIS_KM = nullptr, *RxDONUS_KM = nullptr, *RxTONAJ = nullptr, *RxNAKLIYE_UCRET = nullptr;
    TsDBComboBox* DBComboTONAJ_BIRIM = nullptr;
    QLabel* LabelParaSimge = nullptr;
    QToolButton *SoforSec = nullptr, *SoforKopar = nullptr, *BirimTanim = nullptr, *SevkFormu = nullptr;
    TZTOzelAlan *ZTOzelAlan1 = nullptr, *ZTOzelAlan2 = nullptr;
    TZtDBNavigator* DBNavigator1 = nullptr;
    QAction *SevkDetaylari = nullptr, *Onizleme = nullptr, *Kapat = nullptr;
    // The trip's driver: its NAK_SOFOR row and SOFOR_ADSOYAD_STR.
    TZtAdQuery Sofor_DS;

    void SoforAc(double BlSfKodu) override;
    QString SoforAdSoyad() const override;
    void SoforSecExecute();
    void SoforKoparExecute();
    void BirimleriDoldur();
    void SevkDetaylariExecute();
    // 0 print, 1 preview, 2 the report list editor.
    void SevkFormuYazdir(int Oge);

protected:
    void showEvent(QShowEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;
    bool kapanabilir() override;

private:
    db::DataSource Sofor_S{&Sofor_DS};
    bool gosterildi_ = false;
};
