#pragma once
// "Depo Transfer Hareket Raporu": the transfers between warehouses (DEPOHR)
// on D_Stok->DepoHr_Ara_Ds by stock, key, warehouse, code, description,
// quantity and date; F8 opens the transfer in its entry form.
#include "reporting/frame/ListeFormu.h"

class TZtAdQuery;

class TF_DepoHrkF : public TListeFormF {
    Q_OBJECT
public:
    explicit TF_DepoHrkF(QWidget* owner = nullptr);
    ~TF_DepoHrkF() override;

    TZtAdQuery& DepoHr_Ara_Ds;
    QWidget *TabSheet1 = nullptr, *TabSheet2 = nullptr;
    QLineEdit *EditSTOKKODU = nullptr, *EditSTCINSI = nullptr, *EditBLDHKODU1 = nullptr, *EditBLDHKODU2 = nullptr,
              *EditOZELKODU = nullptr, *EditACIKLAMA = nullptr, *EditMIKTAR1 = nullptr, *EditMIKTAR2 = nullptr;
    QComboBox *ComboCIKAN = nullptr, *ComboGIREN = nullptr;
    TsDBDateEdit *DateTARIHI1 = nullptr, *DateTARIHI2 = nullptr;

    // The list statement's lines (without the sort) and their values.
    QStringList ListeSql(liste::TKosullar& K) const;

protected:
    void GosterIlk() override;
    void FiltreUygula() override;
    void KartAcIslem() override;
    void KayitYok() override;
    QString YazdirDosyasi() const override { return QStringLiteral("dDepoHrk.lrd"); }
};
