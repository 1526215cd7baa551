#pragma once
// The magnifier: one header field of a document in a wide edit.
#include "ui/forms/ZtFormBaseU.h"

class QLabel;
class QLineEdit;
class QPushButton;
class TsDBEdit;

class TEditBuyutecF : public TZtFormBaseF {
    Q_OBJECT
public:
    explicit TEditBuyutecF(QWidget* owner = nullptr);

    QLabel* AlanAdi = nullptr;
    TsDBEdit* DBEdit1 = nullptr;
    QPushButton* BtnTamam = nullptr;

    void TamamClick();

protected:
    void showEvent(QShowEvent* e) override;
};

// Opens the magnifier for the form's bound edit Edit (Baslik: the caption of
// its label): the same source, field and colour; while the header is in edit
// the field first takes the edit's current text.
void EditBuyutecAc(TsDBEdit* Edit, const QString& Baslik);
