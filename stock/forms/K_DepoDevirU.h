#pragma once
// The warehouse carry-over entry: the opening quantity of the current stock
// (D_Stok->Stok_Ds) in one warehouse, STOKDEPO.DEVIR_MIKTAR.
#include "ui/forms/ZtFormBaseU.h"

class QComboBox;
class QPushButton;
class TJvCalcEdit;

class TK_DepoDevirF : public TZtFormBaseF {
    Q_OBJECT
public:
    explicit TK_DepoDevirF(QWidget* owner = nullptr);

    QComboBox* ComboDEPO = nullptr;       // "Devir Deposu"
    TJvCalcEdit* RxCalcMIKTAR = nullptr;  // "Devir Miktarı"
    QPushButton* BtnUygula = nullptr;

    // "Deviri Uygula (F2)"
    void DeviriUygula();

protected:
    void showEvent(QShowEvent* e) override;
};
