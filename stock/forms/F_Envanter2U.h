#pragma once
// "Stok Envanter (LIFO - FIFO)": the stock cards' carry-over, in, out and
// remaining quantity with the remaining stock valued by LIFO or FIFO over
// its purchases (STENV2UST), in local money and in a currency, and the
// totals per money.
#include "stock/forms/StokEnvanterCercevesi.h"

class TF_Envanter2F : public TStokEnvanterF {
    Q_OBJECT
public:
    explicit TF_Envanter2F(QWidget* owner = nullptr);

    TRadyoGrubu *RadioBKY = nullptr, *RadioGroupHESAP = nullptr;
    TJvCalcEdit *EditMIK1 = nullptr, *EditMIK2 = nullptr;
    TsDBDateEdit *DateTARIH1 = nullptr, *DateTARIH2 = nullptr;
    QCheckBox* CheckDVZ = nullptr;

    QStringList ListeSql(liste::TKosullar& K);
    void AltToplamAl(const QStringList& Sql, const liste::TKosullar& K);

protected:
    void GosterEk() override;
    void FiltreUygula() override;
    void TemizleEk() override;
    QString YazdirDosyasi() const override { return QStringLiteral("DEnvanter2.lrb"); }
    db::DataSet& AktarimKaynagi() override;

private:
    void bagla(TZtAdQuery& Q, const liste::TKosullar& K) const;
};
