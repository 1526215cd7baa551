#pragma once
// "Cari Hareket Analizi": the movements that pass the filters summed per
// period into debit, credit and balance, in local money or one currency,
// with one grand total; "Grafik" (Ctrl+F4) draws the periods.
#include "core/data/ZtAdQuery.h"
#include "core/data/ZtMemoryData.h"
#include "platform/db/DataSource.h"
#include "reporting/frame/DonemGrafik.h"
#include "reporting/frame/DonemAnaliz.h"

// The chart of the analysis: "Bakiye", "Alacak", "Borç" over the periods.
class TF_CarHarGrapF : public TDonemGrafikF {
    Q_OBJECT
public:
    TF_CarHarGrapF(db::DataSet& Analiz_Q, bool Bakiye, bool Alacak, bool Borc, QWidget* owner = nullptr);
};

class TF_CarHarAnlzF : public TDonemAnalizF {
    Q_OBJECT
public:
    explicit TF_CarHarAnlzF(QWidget* owner = nullptr);
    ~TF_CarHarAnlzF() override;

    TZtAdQuery Analiz_Q;
    TZtMemoryData Toplam_T;
    db::DataSource Analiz_S, Toplam_S;
    TZTRXDBGrid* ZTRXDBGrid2 = nullptr;
    QAction* Grafik = nullptr;
    // "Cari"
    QLineEdit *EditBLCRKODU1 = nullptr, *EditBLCRKODU2 = nullptr, *EditCARIKODU = nullptr, *EditCOZEL_KOD = nullptr,
              *EditUNVANI = nullptr, *EditYETKILI = nullptr;
    QComboBox *ComboGRUBU = nullptr, *ComboGRUPALT = nullptr;
    // "Cr. Hr."
    QComboBox *ComboBANKA = nullptr, *ComboKASA = nullptr, *ComboTUTAR_TURU = nullptr, *ComboIS_TURU = nullptr;
    QLineEdit *EditEVRAKNO = nullptr, *EditOZEL_KOD2 = nullptr, *EditCEK_BAGNO1 = nullptr, *EditCEK_BAGNO2 = nullptr,
              *EditBLCHKODU1 = nullptr, *EditBLCHKODU2 = nullptr;
    // "Aralıklar"
    TsDBDateEdit *DateTARIH1 = nullptr, *DateTARIH2 = nullptr, *DateVADE1 = nullptr, *DateVADE2 = nullptr;
    TJvCalcEdit *CalcTUTAR1 = nullptr, *CalcTUTAR2 = nullptr, *CalcDOVIZ1 = nullptr, *CalcDOVIZ2 = nullptr;
    TRadyoGrubu* RadioGroupKPBDVZ = nullptr;
    // "Analiz ": the chart's columns
    QCheckBox *CheckGBR = nullptr, *CheckGAL = nullptr, *CheckGBK = nullptr;

    // The tables by component name (layout printing).
    db::DataSet* Veri(const QString& Ad);
    void GrafikExecute();

protected:
    void GosterIlk() override;
    void FiltreUygula() override;
    void TemizleEk() override;
    int KayitSayisi() override;
    QString YazdirDosyasi() const override { return QStringLiteral("DCariHrAnalz.lrb"); }
    void done(int r) override;
};
