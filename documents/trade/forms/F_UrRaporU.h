#pragma once
// "Üretim Raporları": the production records (URT_RAPOR) filtered on
// D_Uretim->UrRapor_Ds, their costs totalled per currency in Toplam_T (the
// local row first), and for the administrator the delete of one or of every
// listed run together with its stock movements.
#include "core/data/ZtMemoryData.h"
#include "platform/db/DataSource.h"
#include "reporting/frame/ListeFormu.h"

class TF_UrRaporF : public TListeFormF {
    Q_OBJECT
public:
    explicit TF_UrRaporF(QWidget* owner = nullptr);
    ~TF_UrRaporF() override;

    QWidget *TabSheet1 = nullptr, *TabSheet2 = nullptr;
    QLineEdit *EditBLKODU1 = nullptr, *EditBLKODU2 = nullptr, *EditSTOKKODU = nullptr, *EditCINSI = nullptr,
              *EditOZELKOD = nullptr, *EditURTKODU = nullptr;
    QComboBox* ComboDOVIZ = nullptr;
    TsDBDateEdit *DateURT1 = nullptr, *DateURT2 = nullptr;
    TJvCalcEdit *EditMIK1 = nullptr, *EditMIK2 = nullptr, *EditKPB1 = nullptr, *EditKPB2 = nullptr, *EditDVZ1 = nullptr,
                *EditDVZ2 = nullptr;
    QPushButton *ZtWinButtonSil = nullptr, *ZtWinButtonTumunuSil = nullptr;
    QAction* UretimBul = nullptr;
    TZTRXDBGrid* ZTRXDBGrid2 = nullptr;
    TZtMemoryData Toplam_T;
    db::DataSource Toplam_S;

    void UretimBulExecute();
    void UretimiSil(bool Hepsi);
    db::DataSet* VeriBul(const QString& Ad);

protected:
    void GosterIlk() override;
    void FiltreUygula() override;
    void TemizleEk() override;
    void KayitYok() override;

private:
    void toplamlar();
};

// The open records list; null while none is open.
extern TF_UrRaporF* F_UrRaporF;
