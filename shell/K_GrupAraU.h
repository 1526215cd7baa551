#pragma once
// The second-level group editor (the cities of a country among them).
#include "shell/K_GrupU.h"

class TK_GrupAraF : public TGrupEditorF {
    Q_OBJECT
public:
    explicit TK_GrupAraF(QWidget* owner = nullptr);

protected:
    void Hazirla() override;
};
