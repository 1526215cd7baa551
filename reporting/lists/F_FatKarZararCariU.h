#pragma once
// "Cari ve Stok Bazlı Kar/Zarar Raporu": every line of the matching
// sales-side invoices with its sales amount, its cost by the chosen cost
// statistic (FATKARZARARCARI), the profit or loss and its rate, and one
// totals row for all listed lines.
#include "core/data/ZtAdQuery.h"
#include "core/data/ZtMemoryData.h"
#include "platform/db/DataSource.h"
#include "reporting/frame/ListeFormu.h"
#include "documents/invoice/forms/FaturaFiltre.h"

class QCheckBox;

class TF_FatKarZararCariF : public TListeFormF {
    Q_OBJECT
public:
    explicit TF_FatKarZararCariF(QWidget* owner = nullptr);
    ~TF_FatKarZararCariF() override;

    // datasets before their sources: a source goes first
    TZtAdQuery Fatura_Q, IBQuery1;
    TZtMemoryData Alt_T;
    db::DataSource Fatura_S, Alt_S;
    TZTRXDBGrid* ZTRXDBGrid3 = nullptr;
    TFaturaBaslikFiltresi Baslik;
    TFaturaAralik Aralik;
    TFaturaSatirFiltresi Satirlar;
    QCheckBox *CheckCHISLE = nullptr, *CheckSHISLE = nullptr;
    TRadyoGrubu* RadioGroupHESAP = nullptr;

    QStringList ListeSql(liste::TKosullar& K);

protected:
    void GosterIlk() override;
    void FiltreUygula() override;
    void KartAcIslem() override;
    QString YazdirDosyasi() const override { return QStringLiteral("DFaturaKarZararCari.lrb"); }

private:
    QString hrKolonlari_;
};
