#pragma once
// "Depo Envanteri": per stock and warehouse the quantities in, out and
// remaining and their value at a chosen purchase price (STDEPOENVUST), with
// the totals per warehouse or overall in Alt_T.
#include "core/data/ZtMemoryData.h"
#include "platform/db/DataSource.h"
#include "reporting/frame/ListeFormu.h"

#include "core/data/ZtAdQuery.h"

class TF_DepoEnvF : public TListeFormF {
    Q_OBJECT
public:
    explicit TF_DepoEnvF(QWidget* owner = nullptr);
    ~TF_DepoEnvF() override;

    TZtAdQuery Depo_Q;
    db::DataSource Depo_S;
    TZtMemoryData Alt_T;
    db::DataSource Alt_S;
    TZTRXDBGrid* ZTRXDBGrid2 = nullptr;
    QComboBox *ComboDEPO = nullptr, *ComboGRUBU = nullptr, *ComboALTGRUP = nullptr;
    QLineEdit *EditSTOKKODU = nullptr, *EditCINSI = nullptr;
    QCheckBox *CheckNEGATIF = nullptr, *CheckALTTOPLAM = nullptr;
    TRadyoGrubu* RadioGroupHESAP = nullptr;

    // The procedure call with its eight parameters bound by name.
    QString ProsedurCagrisi() const;
    void ParametreBagla(db::SqlQuery& Q) const;
    // The rows the list has fetched.
    int KayitSayisi() override { return Depo_Q.active() ? Depo_Q.recordCount() : 0; }

protected:
    void GosterIlk() override;
    void FiltreUygula() override;
    void TemizleEk() override;
    QString YazdirDosyasi() const override { return QStringLiteral("DepoEnvanteri.lrb"); }

private:
    void toplamlar(const QString& Kosul);
};
