#pragma once
// "Seri No Girişi" of a service slip line: the line serial dialog on
// D_Servis's SeriHr_T (the module gives a new row the slip's warranty from
// GEL_TARIHI and stops at the line's quantity). The bulk entry needs the
// slip's account.
#include "documents/trade/forms/K_SeriGirisU.h"

// The service slip line's member.
const TSeriUyesi& ServisSeriUyesi();

class TK_ServSeriF : public TK_SeriGirisF {
    Q_OBJECT
public:
    explicit TK_ServSeriF(QWidget* owner = nullptr);
};
