#pragma once
// The order list ("Sipariş Dökümü", "Eski Siparişler"): the quotation
// list's twin on the order tables, with the handheld-terminal import.
#include "reporting/lists/F_TeklifU.h"

class TF_SiparisF : public TBelgeDokumF {
    Q_OBJECT
public:
    explicit TF_SiparisF(QWidget* owner = nullptr);
    ~TF_SiparisF() override;

    QAction* VeriAl = nullptr;
};

extern TF_SiparisF* F_SiparisF;
