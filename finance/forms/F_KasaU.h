#pragma once
// "Günlük Kasa Raporu" and "Devirli Kasa Raporu": the cash movements of
// KASAHR chosen by the filters through D_Kasa->KasaHr_Ara_Ds, with running
// local and foreign balances when one desk (and one currency) is listed,
// the carry-over before the start date and the totals per money. A row
// opens the cash movement card, with the list's rows reachable from it.
#include "core/data/ZtAdQuery.h"
#include "core/data/ZtMemoryData.h"
#include "finance/forms/KasaRaporHesap.h"
#include "platform/db/DataSource.h"
#include "reporting/frame/ListeFormu.h"

class QCheckBox;
class QComboBox;
class QLineEdit;

// The first filters of the cash lists on Sekme: key range, desk, group and
// the sub-groups of the group left with a value, special code, document number.
struct TKasaSuzgeci {
    QLineEdit *Kod1 = nullptr, *Kod2 = nullptr, *OzelKod = nullptr, *EvrakNo = nullptr;
    QComboBox *Kasa = nullptr, *Grup = nullptr, *AltGrup = nullptr;
};
TKasaSuzgeci KasaSuzgeciKur(TListeFormF& L, QWidget* Sekme);
// The desks and groups into their boxes (at the first show).
void KasaSuzgeciDoldur(const TKasaSuzgeci& S);

class TF_KasaF : public TListeFormF {
    Q_OBJECT
public:
    explicit TF_KasaF(QWidget* owner = nullptr);
    ~TF_KasaF() override;

    TZtAdQuery IBQuery1;
    TZtMemoryData Devir_T, Toplam_T, Bky_T;
    db::DataSource Devir_S, Toplam_S;

    // "Filtreleme"
    QLineEdit *EditKHKODU1 = nullptr, *EditKHKODU2 = nullptr, *EditOZELKOD = nullptr, *EditEVRAKNO = nullptr;
    QComboBox *ComboKASA = nullptr, *ComboGRUBU = nullptr, *ComboALTGRUBU = nullptr, *ComboDOVIZ = nullptr;
    TRadyoGrubu* RadioHTURU = nullptr;
    QCheckBox* CheckDEVIR = nullptr;
    // "Aralıklar"
    TsDBDateEdit *DateEdit1 = nullptr, *DateEdit2 = nullptr;
    TJvCalcEdit *RxCalcKPB1 = nullptr, *RxCalcKPB2 = nullptr, *RxCalcDVZ1 = nullptr, *RxCalcDVZ2 = nullptr;
    TRadyoGrubu* RadioKPBDVZ = nullptr;
    QWidget *GroupDVZ = nullptr;
    TZTRXDBGrid *ZTRXDBGrid2 = nullptr, *ZTRXDBGrid3 = nullptr;

    // The condition lines of the filters now on the form without the date
    // range (its values bound into K).
    QStringList KosulSql(liste::TKosullar& K);
    // Whether the local (and the foreign) running balance is computed.
    bool KpbBakiyeVar();
    bool DvzBakiyeVar();
    // The list's own tables by component name, for the layout printer.
    db::DataSet* VeriBul(const QString& Bilesen);

    void GosterIlk() override;
    void FiltreUygula() override;
    void TemizleEk() override;
    void KartAcIslem() override;
    QString YazdirDosyasi() const override { return QStringLiteral("DKasaRap.lrb"); }

private:
    QString gelir_, gider_;
    kasarapor::Bakiyeler bakiyeler_;
};

extern TF_KasaF* F_KasaF;
