#pragma once
// "Döviz Kurları": the dated rates of DOVIZHR chosen by the filters through
// D_Genel->DovizHr_Ds, with the lowest, highest and average buying and
// selling rate per currency; a rate opens in the rate entry form, and the
// listed rates of one currency draw as a line chart.
#include "core/data/ZtAdQuery.h"
#include "core/data/ZtMemoryData.h"
#include "platform/db/DataSource.h"
#include "reporting/frame/ListeFormu.h"
#include "ui/forms/ZtFormBaseU.h"

class QChartView;
class QComboBox;
class QLineEdit;

// The rate chart: buying in red, selling in green against the date.
class TgrafikF : public TZtFormBaseF {
    Q_OBJECT
public:
    TgrafikF(db::DataSet& Kurlar, const QString& Baslik, QWidget* owner = nullptr);
    QChartView* Chart1 = nullptr;
    QAction* Kapat = nullptr;
};

class TF_KurAraF : public TListeFormF {
    Q_OBJECT
public:
    explicit TF_KurAraF(QWidget* owner = nullptr);
    ~TF_KurAraF() override;

    TZtAdQuery IBQuery1;
    TZtMemoryData Alt_T;
    db::DataSource Alt_S, DovizHr_S;
    QLineEdit *EditBDHKODU1 = nullptr, *EditBDHKODU2 = nullptr, *EditOZELKOD = nullptr;
    QComboBox* ComboDOVIZ = nullptr;
    TsDBDateEdit *DateEdit1 = nullptr, *DateEdit2 = nullptr;
    TJvCalcEdit *RxCalcALIS1 = nullptr, *RxCalcALIS2 = nullptr, *RxCalcSATIS1 = nullptr, *RxCalcSATIS2 = nullptr;
    TZTRXDBGrid* ZTRXDBGrid2 = nullptr;
    QAction *HarAc = nullptr, *Grafik = nullptr;

    QStringList ListeSql(liste::TKosullar& K);
    void HarAcExecute();
    void GrafikExecute();
    db::DataSet* VeriBul(const QString& Bilesen);

protected:
    void GosterIlk() override;
    void FiltreUygula() override;
    void TemizleEk() override;
    QString YazdirDosyasi() const override { return QStringLiteral("DKurara.lrb"); }
    void done(int r) override;
};

extern TF_KurAraF* F_KurAraF;
