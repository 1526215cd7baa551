#pragma once
// "Stok Hareketi Kar-Zarar Raporu": per stock the carry-over, in, out and
// remaining quantity and amount in local money and in its currency
// (STKZMIKTUT), the remaining stock valued at the chosen price, and the
// profit or loss of the period with its verdict; under the list the totals
// per money with their own profit or loss.
#include "core/data/ZtAdQuery.h"
#include "core/data/ZtMemoryData.h"
#include "platform/db/DataSource.h"
#include "reporting/frame/ListeFormu.h"

class TF_KarZarar : public TListeFormF {
    Q_OBJECT
public:
    explicit TF_KarZarar(QWidget* owner = nullptr);
    ~TF_KarZarar() override;

    TZtAdQuery Stok_Q;
    TZtMemoryData Toplam_T;
    db::DataSource Stok_S, Toplam_S;
    TZTRXDBGrid* ZTRXDBGrid2 = nullptr;
    QLineEdit *EditSTOKKODU = nullptr, *EditOZELKODU = nullptr, *EditCARIKODU = nullptr;
    QComboBox *ComboGRUP = nullptr, *ComboALTGRUP = nullptr, *ComboDOVIZ = nullptr, *ComboDEPO = nullptr;
    QWidget* GroupDVZ = nullptr;
    QCheckBox* CheckKPBDVZ = nullptr;
    TRadyoGrubu *RadioISLEM = nullptr, *RadioGroupHESAP = nullptr;
    TsDBDateEdit *DateTARIH1 = nullptr, *DateTARIH2 = nullptr;

    QStringList ListeSql(liste::TKosullar& K);
    // The totals per money, summed from the listed rows.
    void ToplamAl();

protected:
    void GosterIlk() override;
    void FiltreUygula() override;
    void TemizleEk() override;
    void KartAcIslem() override;
    void KayitYok() override;
    QString YazdirDosyasi() const override { return QStringLiteral("DStokKz.lrb"); }
    void done(int r) override;
};
