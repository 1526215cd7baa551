#pragma once
// "Yazı Editörü": the lines of a design element's text; FText comes back
// changed only with "Tamam".
#include <QDialog>

class QPlainTextEdit;

namespace rapor {

class TStringListEditorF : public QDialog {
    Q_OBJECT
public:
    explicit TStringListEditorF(QWidget* Parent = nullptr);
    QString FText;
    QPlainTextEdit* Memo1;

protected:
    void showEvent(QShowEvent* e) override;
};

} // namespace rapor
