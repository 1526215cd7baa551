#pragma once
// "Kasa Hareket Analizi": the cash movements that pass the filters totalled
// per period (income, expense and their difference), in local money or one
// currency, with the grand total; "Grafiği Göster" (Ctrl+F4) draws them.
#include "core/data/ZtMemoryData.h"
#include "platform/db/DataSource.h"
#include "reporting/frame/DonemAnaliz.h"
#include "reporting/frame/DonemGrafik.h"

class QCheckBox;
class QComboBox;
class QLineEdit;

namespace kasarapor {
// Analiz_T (one row per period, in period order) and Toplam_T (one row)
// from the grouped rows of Q (IS_TURU, period text, period order, sum).
void AnalizDoldur(db::DataSet& Q, TZtMemoryData& Analiz_T, TZtMemoryData& Toplam_T);
} // namespace kasarapor

// The chart: "Toplam Gelir", "Toplam Gider", "Kasa Toplamı".
class TF_KasaGrapF : public TDonemGrafikF {
    Q_OBJECT
public:
    TF_KasaGrapF(db::DataSet& Analiz_T, const QList<bool>& Gorunen, QWidget* owner = nullptr);
};

class TF_KasaAnlzF : public TDonemAnalizF {
    Q_OBJECT
public:
    explicit TF_KasaAnlzF(QWidget* owner = nullptr);
    ~TF_KasaAnlzF() override;

    TZtMemoryData Analiz_T, Toplam_T;
    db::DataSource Analiz_S, Toplam_S;
    TZTRXDBGrid* ZTRXDBGrid2 = nullptr;
    QAction* Grafik = nullptr;
    QLineEdit *EditKHKODU1 = nullptr, *EditKHKODU2 = nullptr, *EditOZELKOD = nullptr, *EditEVRAKNO = nullptr;
    QComboBox *ComboKASA = nullptr, *ComboGRUBU = nullptr, *ComboALTGRUBU = nullptr;
    TsDBDateEdit *DateEdit1 = nullptr, *DateEdit2 = nullptr;
    TJvCalcEdit *RxCalcKPB1 = nullptr, *RxCalcKPB2 = nullptr, *RxCalcDVZ1 = nullptr, *RxCalcDVZ2 = nullptr;
    QCheckBox *CheckGELIR = nullptr, *CheckGIDER = nullptr, *CheckKASA = nullptr;

    QStringList Sql(liste::TKosullar& K, bool Doviz) const;
    db::DataSet* Veri(const QString& Ad);
    void GrafikExecute();

protected:
    void GosterIlk() override;
    void FiltreUygula() override;
    int KayitSayisi() override { return Analiz_T.active() ? Analiz_T.recordCount() : 0; }
    QString YazdirDosyasi() const override { return QStringLiteral("DKasaAnalz.lrb"); }
    void showEvent(QShowEvent* e) override;
    void done(int r) override;
};

extern TF_KasaAnlzF* F_KasaAnlzF;
