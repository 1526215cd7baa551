#pragma once
// "Stok Bazlı Fatura Raporu": the lines of the chosen invoices summed per
// stock code, name and unit (quantity, amount, VAT, amount with VAT) in the
// database, copied into a memory table, with one totals row below.
#include "core/data/ZtAdQuery.h"
#include "core/data/ZtMemoryData.h"
#include "platform/db/DataSource.h"
#include "reporting/frame/ListeFormu.h"

class TZtBtnEdit;

class TF_FaturaStokluF : public TListeFormF {
    Q_OBJECT
public:
    explicit TF_FaturaStokluF(QWidget* owner = nullptr);
    ~TF_FaturaStokluF() override;

    TZtAdQuery Fatura_Q;
    TZtMemoryData Hr_T, Alt_T;
    db::DataSource Hr_S, Alt_S;
    TZTRXDBGrid* ZTRXDBGrid2 = nullptr;
    QComboBox* ComboGRUBU = nullptr;
    QLineEdit* EditOZELKODU = nullptr;
    TsDBDateEdit *DateTARIHI1 = nullptr, *DateTARIHI2 = nullptr;
    TRadyoGrubu* RadioFAT = nullptr;
    TZtBtnEdit* EditPZCR = nullptr;

    QStringList ListeSql(liste::TKosullar& K);
    // The staff search of EditPZCR: accounts marked as marketing staff only.
    void EditPZCRButtonClick();

protected:
    void GosterIlk() override;
    void FiltreUygula() override;
    int KayitSayisi() override;
    QString YazdirDosyasi() const override { return QStringLiteral("FaturaStokBazli1.lrd"); }
};
