#pragma once
// The next-number dialog: the number a generator gives next, digits only.
#include "ui/forms/ZtFormBaseU.h"

class QLabel;
class QLineEdit;
class QPushButton;
class TZTFormHeader;

class TK_OtoNoF : public TZtFormBaseF {
    Q_OBJECT
public:
    explicit TK_OtoNoF(QWidget* owner = nullptr);
    TZTFormHeader* ZTFormHeader1;
    QLabel* Label1;      // replaced by the caller
    QLineEdit* Edit1;    // 0 to 9, Backspace and Enter only
    QPushButton* BtnUygula;
    QPushButton* BtnIptal;

protected:
    void showEvent(QShowEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;
};
