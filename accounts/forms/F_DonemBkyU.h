#pragma once
// "Dönemsel Cari Hareket Raporu": every card's debit and credit totals,
// balance and side over a period, in local money and in one currency, with
// the general totals per account kind.
#include "core/data/ZtAdQuery.h"
#include "core/data/ZtMemoryData.h"
#include "platform/db/DataSource.h"
#include "reporting/frame/ListeFormu.h"

class TF_DonemBkyF : public TListeFormF {
    Q_OBJECT
public:
    explicit TF_DonemBkyF(QWidget* owner = nullptr);
    ~TF_DonemBkyF() override;

    TZtAdQuery Bky_Q;
    TZtMemoryData Alt_T;
    db::DataSource Bky_S, Alt_S;
    TZTRXDBGrid* ZTRXDBGrid2 = nullptr;
    // "Cr. Hr. Bilgileri"
    QCheckBox *CheckKPBDVZ = nullptr, *CheckBAKIYE = nullptr;
    QLineEdit *EditCARIKODU = nullptr, *EditOZELKOD = nullptr;
    QComboBox *ComboGRUBU = nullptr, *ComboGRUPALT = nullptr, *ComboVRDVZ = nullptr, *ComboIS_TURU = nullptr,
              *ComboTUTARTURU = nullptr;
    // "Aralıklar"
    TsDBDateEdit *DateTARIH1 = nullptr, *DateTARIH2 = nullptr, *DateBRC1 = nullptr, *DateBRC2 = nullptr,
                 *DateALC1 = nullptr, *DateALC2 = nullptr, *DateVADE1 = nullptr, *DateVADE2 = nullptr;
    // The cards counted in the local-money total row.
    int Sayi = 0;

    // The tables by component name (layout printing).
    db::DataSet* Veri(const QString& Ad);

protected:
    void GosterIlk() override;
    void FiltreUygula() override;
    void TemizleEk() override;
    void KartAcIslem() override;
    int KayitSayisi() override { return Sayi; }
    QString YazdirDosyasi() const override { return QStringLiteral("DCariDnmBky.lrb"); }
    void done(int r) override;
};
