#pragma once
// "Stok Envanter": stock cards with their carry-over, in, out and remaining
// quantity (STENV1MIKTAR), a unit value of the chosen price kind and the
// value of what remains (STENV1ISTS), and one totals row per money
// (STENV1ALTTPL grouped by money). The production form drives it without
// showing it (FormShow, SpeedButton1Click, FormClose).
#include "core/data/ZtAdQuery.h"
#include "core/data/ZtMemoryData.h"
#include "platform/db/DataSource.h"
#include "reporting/frame/ListeFormu.h"
#include "stock/forms/StokRaporFiltre.h"

class TF_EnvanterF : public TListeFormF {
    Q_OBJECT
public:
    explicit TF_EnvanterF(QWidget* owner = nullptr);
    ~TF_EnvanterF() override;

    // datasets before their sources: a source goes first
    TZtAdQuery Stok_Q, IBQuery1;
    TZtMemoryData RxMData;
    db::DataSource Stok_S, RxM_S;
    TZTRXDBGrid* ZTRXDBGrid2 = nullptr;
    TStokRaporFiltresi Ortak;
    TRadyoGrubu *RadioBKY = nullptr, *RadioGroupHESAP = nullptr;
    TJvCalcEdit *EditMIK1 = nullptr, *EditMIK2 = nullptr;
    TsDBDateEdit *DateTARIH1 = nullptr, *DateTARIH2 = nullptr;
    QCheckBox* CheckBoxLIMIT = nullptr;
    QAction* TopluHar = nullptr;
    // The stocks counted on the local-money totals row of the last run.
    int Sayi = 0;

    // The lines of the list statement (without its sort) and their values.
    QStringList ListeSql(liste::TKosullar& K);
    // The date condition text and the carry-over date the quantity join gets.
    QString TarihSarti() const;
    QString DevirTarihi() const;
    void AltToplamAl(const QStringList& Sql, const liste::TKosullar& K);
    void TopluHarExecute();

    // What the production form calls on the hidden form.
    void FormShow() { IlkGoster(); }
    void SpeedButton1Click() { FiltreleExecute(); }
    void FormClose() { reject(); }

protected:
    void GosterIlk() override;
    void FiltreUygula() override;
    void KartAcIslem() override;
    void KayitYok() override;
    QString YazdirDosyasi() const override { return QStringLiteral("DEnvanter.lrb"); }
    int KayitSayisi() override { return Sayi; }
    void showEvent(QShowEvent* e) override;
    void done(int r) override;

private:
    void bagla(TZtAdQuery& Q, const liste::TKosullar& K) const;
};
