#pragma once
// "Stok Hareket Raporu" and "Stok Eski Hareketleri": stock movements by
// some thirty criteria on D_Stok->StokHr_Ara_Ds, with the quantity and amount
// totals of the listed movements per money (local money first, then each
// currency); F8 opens the movement in the entry form. The mode is the main
// menu's StokHarRapTipi, read when the form shows.
#include "core/data/ZtMemoryData.h"
#include "platform/db/DataSource.h"
#include "reporting/frame/ListeFormu.h"

class TZtAdQuery;

class TF_StHarRapF : public TListeFormF {
    Q_OBJECT
public:
    explicit TF_StHarRapF(QWidget* owner = nullptr);
    ~TF_StHarRapF() override;

    TZtAdQuery& StokHr_Ara_Ds;
    TZtMemoryData Alt_T;
    db::DataSource Alt_S;
    TZTRXDBGrid* ZTRXDBGrid2 = nullptr;
    QLineEdit *EditBLSTKODU1 = nullptr, *EditBLSTKODU2 = nullptr, *EditSTOKKODU1 = nullptr, *EditSTOKKODU2 = nullptr,
              *EditBARKODU = nullptr, *EditCINSI = nullptr, *EditSTOZELKOD = nullptr, *EditBIRIMI = nullptr,
              *EditBLSHKODU1 = nullptr, *EditBLSHKODU2 = nullptr, *EditOZELKODU = nullptr, *EditEVRAKNO = nullptr,
              *EditCARIKODU = nullptr, *EditUNVAN = nullptr, *EditCROZELKODU = nullptr;
    QComboBox *ComboGRUBU = nullptr, *ComboALTGRUP = nullptr, *ComboISTURU = nullptr, *ComboDOVIZ = nullptr,
              *ComboDEPO = nullptr;
    QCheckBox *CheckDEVIR = nullptr, *CheckTOPLAM = nullptr;
    TRadyoGrubu *RadioIADE = nullptr, *RadioKPBDVZ = nullptr;
    TJvCalcEdit *RxCalcMIK1 = nullptr, *RxCalcMIK2 = nullptr, *RxCalcFIYAT1 = nullptr, *RxCalcFIYAT2 = nullptr,
                *RxCalcKPB1 = nullptr, *RxCalcKPB2 = nullptr, *RxCalcDVZ1 = nullptr, *RxCalcDVZ2 = nullptr;
    TsDBDateEdit *DateTARIHI1 = nullptr, *DateTARIHI2 = nullptr;
    QAction *Yaz2 = nullptr, *StokAra = nullptr;
    QToolButton* SpeedYazdir2 = nullptr;

    // "harrap" (totals and print) or "eskihar" (the list only).
    bool HarRapModu() const { return !eskiHar_; }
    // The list statement's lines (without the sort) and their values.
    QStringList ListeSql(liste::TKosullar& K) const;
    // The totals of the listed movements into Alt_T.
    void ToplamAl(const QStringList& Sql, const liste::TKosullar& K);
    // The stock search of the code edit Hangi (1 first, 2 second).
    void StokAraExecute(int Hangi);

protected:
    void GosterIlk() override;
    void FiltreUygula() override;
    void TemizleEk() override;
    void KartAcIslem() override;
    void KayitYok() override;
    QString YazdirDosyasi() const override;
    void done(int r) override;

private:
    bool eskiHar_ = false;
    bool yazdir2_ = false;
};
