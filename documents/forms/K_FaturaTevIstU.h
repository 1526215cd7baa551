#pragma once
// "Tevkifat Bilgileri": the invoice's VAT withholding rate (n / d) and its
// code, the code's rate taken from the shared code list
// "ERP_kismiTevkifatUygulananIslemTurleri".
#include "ui/forms/ZtFormBaseU.h"

#include <QVariant>

class QPushButton;
class TsDBEdit;
class TZTFormHeader;
namespace db {
class DataSet;
class DataSource;
} // namespace db

class TK_FaturaTevIstF : public TZtFormBaseF {
    Q_OBJECT
public:
    explicit TK_FaturaTevIstF(QWidget* owner = nullptr);

    // The invoice header the edits are bound to.
    void Bagla(db::DataSource* Baslik);

    TZTFormHeader* ZTFormHeader1 = nullptr;
    TsDBEdit *DBEditTEVKIFAT_ORANI_1 = nullptr, *DBEditTEVKIFAT_ORANI_2 = nullptr, *DBEditTEVKIFAT_KODU = nullptr;
    QPushButton *BtnTamam = nullptr, *BtnAKTAR = nullptr;

    // Leaving the code edit: a code of the list gives its rates.
    void DBEditTEVKIFAT_KODUExit();
    // The list shown on the current code; the chosen code and its rates.
    void BtnAKTARClick();
    void TamamClick();
    // Esc: as "Tamam".
    void reject() override;

protected:
    void showEvent(QShowEvent* e) override;

private:
    db::DataSet* baslik();
    db::DataSource* kaynak_ = nullptr;
};

namespace belgef {
// The list's "oran" text "n/d": n and d; without "/" n is empty (null) and d the whole text.
std::pair<QVariant, QVariant> TevkifatOranlari(const QString& Oran);
// The two rates of Oran into the header (put into edit when needed).
void TevkifatOranlariniYaz(db::DataSet& Baslik, const QString& Oran);
} // namespace belgef
