#pragma once
// "Stok Hareket Analizi": the stock movements that pass the filters totalled
// per period (quantity and amount in and out), in local money or one
// currency, with grand totals; "Grafiği Göster" (Ctrl+F4) draws them.
#include "core/data/ZtMemoryData.h"
#include "platform/db/DataSource.h"
#include "reporting/frame/DonemGrafik.h"
#include "reporting/frame/DonemAnaliz.h"

// The chart: "Giren Miktar", "Çıkan Miktar", "Giren Tutar", "Çıkan Tutar".
class TF_StHarGrapF : public TDonemGrafikF {
    Q_OBJECT
public:
    TF_StHarGrapF(db::DataSet& Analiz_T, const QList<bool>& Gorunen, QWidget* owner = nullptr);
};

class TF_StHarAnlzF : public TDonemAnalizF {
    Q_OBJECT
public:
    explicit TF_StHarAnlzF(QWidget* owner = nullptr);
    ~TF_StHarAnlzF() override;

    TZtMemoryData Analiz_T, Toplam_T;
    db::DataSource Analiz_S, Toplam_S;
    TZTRXDBGrid* ZTRXDBGrid2 = nullptr;
    QAction* Grafik = nullptr;
    // "Filtre 1"
    QLineEdit *EditBLSTKODU1 = nullptr, *EditBLSTKODU2 = nullptr, *EditSTOKKODU = nullptr, *EditCINSI = nullptr,
              *EditSTOZELKOD = nullptr, *EditBIRIMI = nullptr;
    QComboBox *ComboGRUP = nullptr, *ComboALTGRUP = nullptr;
    // "Filtre 2"
    QLineEdit *EditBLSHKODU1 = nullptr, *EditBLSHKODU2 = nullptr, *EditOZEL_KODU = nullptr, *EditEVRAK_NO = nullptr,
              *EditCARIKODU = nullptr, *EditCROZELKOD = nullptr;
    QComboBox *ComboIS_TURU = nullptr, *ComboDEPO = nullptr;
    // "Aralıklar"
    QLineEdit *EditMIKTAR1 = nullptr, *EditMIKTAR2 = nullptr;
    TJvCalcEdit *CalcTUTAR1 = nullptr, *CalcTUTAR2 = nullptr, *CalcDOVIZ1 = nullptr, *CalcDOVIZ2 = nullptr;
    TsDBDateEdit *DateTARIH1 = nullptr, *DateTARIH2 = nullptr;
    // "Analiz": the chart's columns
    QCheckBox *CheckGMIK = nullptr, *CheckCMIK = nullptr, *CheckGTUT = nullptr, *CheckCTUT = nullptr;

    // The statement of a run: its lines, the filter conditions bound through K.
    QStringList Sql(liste::TKosullar& K, bool Doviz) const;
    db::DataSet* Veri(const QString& Ad);
    void GrafikExecute();

protected:
    void GosterIlk() override;
    void FiltreUygula() override;
    void TemizleEk() override;
    int KayitSayisi() override { return Analiz_T.active() ? Analiz_T.recordCount() : 0; }
    QString YazdirDosyasi() const override { return QStringLiteral("DStHrAnalz.lrb"); }
    void showEvent(QShowEvent* e) override;
    void done(int r) override;
};
