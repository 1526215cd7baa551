#pragma once
// "Stok Envanter": stock cards with their carry-over, in, out and remaining
// quantity (STENV1MIKTAR), a unit value of the chosen price kind and the
// value of what remains (STENV1ISTS), and one totals row per money
// (STENV1ALTTPL grouped by money). The production form drives it without
// showing it.
#include "stock/forms/StokEnvanterCercevesi.h"

class TF_EnvanterF : public TStokEnvanterF {
    Q_OBJECT
public:
    explicit TF_EnvanterF(QWidget* owner = nullptr);

    TRadyoGrubu *RadioBKY = nullptr, *RadioGroupHESAP = nullptr;
    TJvCalcEdit *EditMIK1 = nullptr, *EditMIK2 = nullptr;
    TsDBDateEdit *DateTARIH1 = nullptr, *DateTARIH2 = nullptr;
    QCheckBox* CheckBoxLIMIT = nullptr;

    // The lines of the list statement (without its sort) and their values.
    QStringList ListeSql(liste::TKosullar& K);
    // The date condition text and the carry-over date the quantity join gets.
    QString TarihSarti() const;
    QString DevirTarihi() const;
    void AltToplamAl(const QStringList& Sql, const liste::TKosullar& K);

protected:
    void GosterEk() override;
    void FiltreUygula() override;
    QString YazdirDosyasi() const override { return QStringLiteral("DEnvanter.lrb"); }

private:
    void bagla(TZtAdQuery& Q, const liste::TKosullar& K) const;
};
