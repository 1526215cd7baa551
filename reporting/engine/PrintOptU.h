#pragma once
// The page rule of a label: on which pages the designer's label prints.
#include "reporting/engine/AyarDiyalogu.h"

class QButtonGroup;
class QPushButton;

namespace rapor {

class TPrintOptF : public TAyarDiyalogu {
    Q_OBJECT
public:
    explicit TPrintOptF(TZtRapor* Component = nullptr, QWidget* Parent = nullptr);

    // The choices in the order of their print option (0 to 4).
    QButtonGroup* RadioGroup1;
    QPushButton* Button1; // "&Tamam"
    QPushButton* Button2; // "&Vazgeç"

    int ItemIndex() const;
    void SetItemIndex(int Index);
    // The option a label's hint holds; "Hiçbiri" (4) when absent or not 0 to 4.
    static int LabelOption(const TRaporNesnesi& Label);
};

} // namespace rapor
