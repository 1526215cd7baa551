#pragma once
// "Eski Sevk Güzergah Detay ve Harcamaları": the expense and income rows of
// the trips (NAK_HARCAMA) with their trip and driver, filtered on all three,
// and totals per expense group and currency below.
//
// The totals rows: one per group (currency use off) or per group and
// currency (on), the local income and expense of a group sharing one row in
// both cases; rows without a group are listed but not totalled.
#include "core/data/ZtAdQuery.h"
#include "core/data/ZtMemoryData.h"
#include "platform/db/DataSource.h"
#include "reporting/frame/ListeFormu.h"
#include "service/nakliye/forms/SevkListeOrtak.h"

class TZtBtnEdit;
class TZTOzelAlan;

class TF_NakHarcamaF : public TListeFormF {
    Q_OBJECT
public:
    explicit TF_NakHarcamaF(QWidget* owner = nullptr);
    ~TF_NakHarcamaF() override;

    TZtAdQuery HarcamaAra_Q, IBQuery1;
    TZtMemoryData Toplam_T;
    db::DataSource HarcamaAra_S, Toplam_S;
    TZTRXDBGrid* ZTRXDBGrid2 = nullptr;
    QLineEdit *EditBlHarHodu1 = nullptr, *EditBlHarHodu2 = nullptr, *EditEVR_NO = nullptr, *EditOZEL_KOD1 = nullptr,
              *EditOZEL_KOD2 = nullptr, *EditDURAKYERI = nullptr, *EditHARCAMA = nullptr;
    // the trip and driver filters of "Sevk Bilgileri" and "Sevk Bilgileri-2"
    nakliyef::SevkFiltreleri Sevk;
    QLineEdit *EditADI = nullptr, *EditSOYADI = nullptr, *EditPLAKA = nullptr;
    TZtBtnEdit* EditSOFOR = nullptr;
    QComboBox *ComboGRUBU = nullptr, *ComboDOVIZ = nullptr;
    QWidget* PanelDOVIZ = nullptr;
    TRadyoGrubu *RadioGroupKPBDVZ = nullptr, *RadioTUTARTURU = nullptr;
    TsDBDateEdit *RxDateSEVK1 = nullptr, *RxDateSEVK2 = nullptr, *FISTRH1 = nullptr, *FISTRH2 = nullptr;
    TJvCalcEdit *RxCalcNak1 = nullptr, *RxCalcNak2 = nullptr, *RxCalcHv1 = nullptr, *RxCalcHv2 = nullptr,
                *RxCalcTUT1 = nullptr, *RxCalcTUT2 = nullptr, *RxCalcKM1 = nullptr, *RxCalcKM2 = nullptr;
    TZTOzelAlan* ZTOzelAlan1 = nullptr;
    QAction* actYazdir = nullptr;

    QStringList ListeSql(liste::TKosullar& K);
    // "NakHarListe" (0 print, 1 preview, 2 the report list editor).
    void ListeYazdir(int Oge);

protected:
    void GosterIlk() override;
    void FiltreUygula() override;
    void TemizleEk() override;
    void KartAcIslem() override;

private:
    void toplamAl(const QStringList& Sql, const liste::TKosullar& K);
};
