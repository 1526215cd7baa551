#pragma once
// "Cari Yaşlandırma Raporu": for every customer (or supplier) the debts still
// open once the other side's movements are set against them oldest first,
// the account's ageing and current balance, the open debts of the selected
// account below and the general totals.
#include "core/data/ZtMemoryData.h"
#include "platform/db/DataSource.h"
#include "reporting/frame/ListeFormu.h"

namespace cariyas { struct Secim; }

class TF_YaslandirmaF : public TListeFormF {
    Q_OBJECT
public:
    explicit TF_YaslandirmaF(QWidget* owner = nullptr);
    ~TF_YaslandirmaF() override;

    TZtMemoryData Cari_T, Hr_T, Detay_T, AltTop_T;
    db::DataSource Cari_S, Hr_S, AltTop_S;
    TZTRXDBGrid *ZTRXDBGrid2 = nullptr, *ZTRXDBGrid3 = nullptr;
    // "Yaşlandırma"
    TsDBDateEdit* DateBUGUN = nullptr;
    TRadyoGrubu *RadioVAL = nullptr, *RadioYSTP = nullptr, *RadioYSGRB = nullptr;
    TJvCalcEdit *RxCalcKPB1 = nullptr, *RxCalcKPB2 = nullptr;
    // "Cari Bilg."
    QLineEdit *EditCARIKODU = nullptr, *EditOZELKOD1 = nullptr, *EditOZELKOD2 = nullptr, *EditOZELKOD3 = nullptr,
              *EditUNVAN = nullptr, *EditADI = nullptr, *EditSOYADI = nullptr, *EditIL = nullptr, *EditILCE = nullptr;
    QComboBox *ComboGRUBU = nullptr, *ComboALTGRUP = nullptr, *ComboDOVIZ = nullptr;
    // "Cr.Hr.Bilg."
    QLineEdit* EditOZELKOD = nullptr;
    QComboBox* ComboHRDVZ = nullptr;
    QCheckBox* CheckKPBDVZ = nullptr;
    TRadyoGrubu* RadioKPBDVZ = nullptr;
    TsDBDateEdit *DateISL1 = nullptr, *DateISL2 = nullptr, *DateVADE1 = nullptr, *DateVADE2 = nullptr;

    // The filters as the run takes them.
    cariyas::Secim Secim() const;
    // The tables by component name (layout printing).
    db::DataSet* Veri(const QString& Ad);

protected:
    void GosterIlk() override;
    void FiltreUygula() override;
    void TemizleEk() override;
    void KartAcIslem() override;
    QString YazdirDosyasi() const override { return QStringLiteral("CariYaslandirma.lrd"); }

private:
    void modKolonlari(bool Doviz);
};
