#pragma once
// The labour search: SERVISIS rows on D_Servis->Servisis_Ds (the labour
// card's dataset, so a labour added by "Kayıt" is listed at once) whose name
// or explanation contains the typed text. After it closes the caller tests
// SerIsAraSonuc (-1: none chosen); a chosen labour leaves Servisis_Ds on its row.
#include "service/servis/forms/A_ServisTanimAraU.h"

class TA_SerIsAraF : public TServisTanimAraF {
    Q_OBJECT
public:
    explicit TA_SerIsAraF(QWidget* owner = nullptr);
};
