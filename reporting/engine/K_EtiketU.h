#pragma once
// The page and label-sheet geometry of a label design: margins, page size,
// column spacing and count of the designer's active page report and the
// height of its detail band (one label).
#include "reporting/engine/AyarDiyalogu.h"

class QPushButton;
class TJvCalcEdit;

namespace rapor {

class TK_EtiketF : public TAyarDiyalogu {
    Q_OBJECT
public:
    explicit TK_EtiketF(IRaporDizayner* Dizayner, TZtRapor* Component = nullptr, QWidget* Parent = nullptr);

    TJvCalcEdit *ceSolBosluk, *ceUstBosluk, *ceSagBosluk, *ceAltBosluk, *ceGenislik, *ceYukseklik, *ceYatay,
        *ceSutun, *ceEtiketYukseklik;
    QPushButton* Button2; // "&Tamam"
    QPushButton* Button1; // "&Vazgeç"

    void FormShow();
    void Button2Click();
    void Button1Click() { reject(); }

protected:
    void showEvent(QShowEvent* e) override;

private:
    IRaporDizayner* FDizayner;
};

} // namespace rapor
