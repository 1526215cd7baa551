#pragma once
// "Sistem Logları": the session log PERSONEL_LOG (one row per login and
// logout) by user, state and date, rows coloured by state.
#include "accessories/LogListesi.h"

class TF_PerLogF : public TLogListesiF {
    Q_OBJECT
public:
    explicit TF_PerLogF(QWidget* owner = nullptr);
    TRadyoGrubu* RadioDURUM = nullptr;

protected:
    void EkKosullar(liste::TKosullar& K) const override;
};
