#pragma once
// "Silinen Kayıt Logları": the deleted-records log DELETE_LOG (one row per
// deleted card or document) by user, module and date.
#include "accessories/LogListesi.h"

class TF_DelLogF : public TLogListesiF {
    Q_OBJECT
public:
    explicit TF_DelLogF(QWidget* owner = nullptr);
    QComboBox* ComboMODULU = nullptr;

protected:
    void EkKosullar(liste::TKosullar& K) const override;
};
