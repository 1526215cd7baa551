#pragma once
// The current-account block of a document header: the account's snapshot
// that the document carries (code, title, names, tax identity, address,
// telephone), bound to the header's data source. Enter moves on as Tab.
#include <QGroupBox>

class TsDBEdit;
class TsDBMemo;
class TsDBText;
namespace db { class DataSource; }

class TBelgeCariPaneli : public QGroupBox {
    Q_OBJECT
public:
    TBelgeCariPaneli(QWidget* Ust, db::DataSource* Kaynak);

    TsDBText* DBTextBLCRKODU = nullptr;
    TsDBEdit *DBEditCARIKODU = nullptr, *DBEditTIC_UNVANI = nullptr, *DBEditADISOYADI = nullptr,
             *DBEditVERGI_DAIRE = nullptr, *DBEditVERGI_NO = nullptr, *DBEditE_MAIL = nullptr, *DBEditULKESI = nullptr,
             *DBEditIL1 = nullptr, *DBEditILCE1 = nullptr, *DBEditTEL1 = nullptr, *DBEditCEP_TEL = nullptr;
    TsDBMemo* DBMemoADRES1 = nullptr;
};
