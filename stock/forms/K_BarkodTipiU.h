#pragma once
// The barcode layouts of electronic scales (BARKOD_TIPI over
// D_Stok->BarkodTp_Ds): type, stock-code length and weight length, with an
// example of how a weighed barcode is read.
#include "company/KartYardim.h"

class QFrame;
class TZTFormHeader;
class TZTRXDBGrid;
class TZtDBNavigator;

class TK_BarkodTipiF : public TKartF {
    Q_OBJECT
public:
    explicit TK_BarkodTipiF(QWidget* owner = nullptr);
    ~TK_BarkodTipiF() override;

    TZTFormHeader* ZTFormHeader1 = nullptr;
    TZTRXDBGrid* DBGrid1 = nullptr;
    TZtDBNavigator* DBNavigator1 = nullptr;
    QFrame *Shape1 = nullptr, *Shape2 = nullptr;  // the frames round the example's two parts

protected:
    void showEvent(QShowEvent* e) override;
    void hideEvent(QHideEvent* e) override;
    bool kapanabilir() override;
};
