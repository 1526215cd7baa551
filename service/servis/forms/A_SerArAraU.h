#pragma once
// The fault search: SERVIS_ARIZA rows on D_Servis->SerAriza_Ara whose code
// or finding contains the typed text (the fault card has a dataset of its own:
// a fault added by "Kayıt" is listed after F2). After it closes the caller
// tests SerArAraSonuc (0: none chosen); a chosen fault leaves SerAriza_Ara on its row.
#include "service/servis/forms/A_ServisTanimAraU.h"

class TA_SerArAraF : public TServisTanimAraF {
    Q_OBJECT
public:
    explicit TA_SerArAraF(QWidget* owner = nullptr);
};
