#pragma once
// The dispatch-note list: the notes of the working year through
// D_Irsaliye->Irsaliye_Ara_Ds, in two modes ("ESKI_IRSALIYE": pick a note to
// open; "IRSALIYE_DOKUM": with outgoing, incoming and difference totals per
// money and the VAT totals below the grid). Selected notes of an account are
// invoiced from here.
#include "core/data/ZtAdQuery.h"
#include "core/data/ZtMemoryData.h"
#include "platform/db/DataSource.h"
#include "reporting/frame/ListeFormu.h"
#include "reporting/frame/ListeSorgu.h"

class QComboBox;
class QLabel;
class QCheckBox;
class QGroupBox;
class QLineEdit;

class TF_IrsaliyeF : public TListeFormF {
    Q_OBJECT
public:
    explicit TF_IrsaliyeF(QWidget* owner = nullptr);
    ~TF_IrsaliyeF() override;

    TZtAdQuery IBQuery1;
    TZtMemoryData Alt_T;
    db::DataSource Alt_S;
    QLineEdit *EditBLIRKODU1 = nullptr, *EditBLIRKODU2 = nullptr, *EditCARIKODU = nullptr, *EditUNVAN = nullptr,
              *EditIL = nullptr, *EditILCE = nullptr, *EditOZELKODU = nullptr, *EditIRSNO = nullptr, *EditKDV = nullptr,
              *EditSAAT1 = nullptr, *EditSAAT2 = nullptr;
    QComboBox *ComboCRGR = nullptr, *ComboCRALTGR = nullptr, *ComboGRUBU = nullptr, *ComboDOVIZ = nullptr;
    QLabel* LabelDOVIZ = nullptr;
    TRadyoGrubu *RadioIRSTUR = nullptr, *RadioFATLANDI = nullptr, *RadioKESILDI = nullptr, *RadioKPBDVZ = nullptr;
    QCheckBox* CheckIADE = nullptr;
    TsDBDateEdit *DateTARIHI1 = nullptr, *DateTARIHI2 = nullptr, *DateSEVK1 = nullptr, *DateSEVK2 = nullptr;
    TJvCalcEdit *RxCalcKPB1 = nullptr, *RxCalcKPB2 = nullptr, *RxCalcDVZ1 = nullptr, *RxCalcDVZ2 = nullptr;
    // the totals panel: the totals grid and " KDV Toplamları "
    QWidget* PanelAlt = nullptr;
    TZTRXDBGrid* ZTRXDBGrid2 = nullptr;
    QGroupBox* GroupBoxKDV = nullptr;
    QLabel *LabelGIDEN = nullptr, *LabelGELEN = nullptr, *LabelFARK = nullptr, *LabelTARAF = nullptr;

    bool IrsaliyeDokumu() const { return dokum_; }
    // The conditions of the filter tabs on IRSALIYE (without the recorded-by tab).
    void FiltreKosullari(liste::TKosullar& K) const;
    void AltToplamAl(const liste::TKosullar& K, const QString& KayitBilgisi);
    void FaturalandirExecute();

protected:
    void GosterIlk() override;
    void FiltreUygula() override;
    void FiltreSonrasi() override;
    void KartAcIslem() override;
    QString YazdirDosyasi() const override { return QStringLiteral("DIrsaliye.lrb"); }
    void done(int r) override;

private:
    bool dokum_ = false;
    bool ciftTik_ = false;  // the card opens by a double click
};
