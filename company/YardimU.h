#pragma once
// The read-only installation help: KURULUM.TXT of the program folder.
#include "ui/forms/ZtFormBaseU.h"

class QPlainTextEdit;

class TYardimF : public TZtFormBaseF {
    Q_OBJECT
public:
    explicit TYardimF(QWidget* owner = nullptr);
    QPlainTextEdit* Memo1 = nullptr;
    // The text of the help file in Klasor (the program folder when empty),
    // or the one line that says there is none.
    void Yukle(const QString& Klasor = {});

protected:
    void showEvent(QShowEvent* e) override;

private:
    bool yuklendi_ = false;
};
