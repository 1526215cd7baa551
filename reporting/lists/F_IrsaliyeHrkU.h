#pragma once
// "Hareketli İrsaliye Raporu": the dispatch notes matching header and line
// criteria, each listed once (EXISTS over its matching lines), the lines of
// the current note, and the sums of the matching lines per money (the
// local-money row first, then each currency).
#include "core/data/ZtAdQuery.h"
#include "core/data/ZtMemoryData.h"
#include "platform/db/DataSource.h"
#include "reporting/frame/ListeFormu.h"
#include "reporting/frame/ListeSorgu.h"
#include "documents/invoice/forms/FaturaFiltre.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;

class TF_IrsaliyeHrkF : public TListeFormF {
    Q_OBJECT
public:
    explicit TF_IrsaliyeHrkF(QWidget* owner = nullptr);
    ~TF_IrsaliyeHrkF() override;

    // datasets before their sources: a source goes first
    TZtAdQuery Irsaliye_Q, Hr_Q, IBQuery1;
    TZtMemoryData Alt_T;
    db::DataSource Irsaliye_S, Hr_S, Alt_S;
    TZTRXDBGrid *ZTRXDBGrid3 = nullptr, *ZTRXDBGrid2 = nullptr;
    // tab "Filtre1"
    QLineEdit *EditBLIRSKODU1 = nullptr, *EditBLIRSKODU2 = nullptr, *EditCARIKODU = nullptr, *EditUNVAN = nullptr,
              *EditIL = nullptr, *EditILCE = nullptr, *EditOZELKODU = nullptr, *EditIRSNO = nullptr, *EditKDV = nullptr;
    QComboBox *ComboCRGR = nullptr, *ComboCRALTGR = nullptr, *ComboGRUBU = nullptr, *ComboDOVIZ = nullptr;
    QLabel* LabelDOVIZ = nullptr;
    // tab "Filtre2"
    TRadyoGrubu *RadioIRSTUR = nullptr, *RadioIRSKES = nullptr, *RadioFAT = nullptr, *RadioKPBDVZ = nullptr;
    QCheckBox* CheckIADE = nullptr;
    // tab "Aralıklar"
    TsDBDateEdit *DateTARIHI1 = nullptr, *DateTARIHI2 = nullptr, *DateSVTRH1 = nullptr, *DateSVTRH2 = nullptr;
    TJvCalcEdit *RxCalcKPB1 = nullptr, *RxCalcKPB2 = nullptr, *RxCalcDVZ1 = nullptr, *RxCalcDVZ2 = nullptr;
    QWidget* GroupBoxDVZ = nullptr;
    // tab "Hareketler"
    TFaturaSatirFiltresi Satirlar;
    QCheckBox* CheckHRKFLT = nullptr;

    // The list statement for the criteria now on the form and its conditions.
    QStringList ListeSql(liste::TKosullar& Ust, liste::TKosullar& Hr);
    static QStringList ToplamSqlKur(const liste::TKosullar& Ust, const liste::TKosullar& Hr);

protected:
    void GosterIlk() override;
    void FiltreUygula() override;
    void FiltreSonrasi() override;
    void KartAcIslem() override;
    QString YazdirDosyasi() const override { return QStringLiteral("IrsaliyeHrRaporu.lrb"); }

private:
    void satirlariYukle();
    liste::TKosullar sonHr_{QStringLiteral("H")};
};
