#pragma once
// The second-level group editor (the cities of a country among them), with
// the import of the default provinces and districts for Turkey.
#include "shell/generaldata/K_GrupU.h"

class TK_GrupAraF : public TGrupEditorF {
    Q_OBJECT
public:
    explicit TK_GrupAraF(QWidget* owner = nullptr);

    QAction* IlAktar = nullptr;  // "İl Aktar": shown for a country whose code is "tr"
    QAction* IlAktarAyrac = nullptr;
    void IlAktarClick();

protected:
    void Hazirla() override;
};
