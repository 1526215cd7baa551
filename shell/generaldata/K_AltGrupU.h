#pragma once
// The lowest-level group editor (the districts of a city among them).
#include "shell/generaldata/K_GrupU.h"

class TK_AltGrupF : public TGrupEditorF {
    Q_OBJECT
public:
    explicit TK_AltGrupF(QWidget* owner = nullptr);

protected:
    void Hazirla() override;
};
