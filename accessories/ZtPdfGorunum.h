#pragma once
// The document preview of the attached-files form: the pages of a PDF file
// drawn one under the other. Built only with the PDF library.
#include <QScrollArea>

class QLabel;

class TZtPdfGorunum : public QScrollArea {
    Q_OBJECT
public:
    explicit TZtPdfGorunum(QWidget* parent = nullptr);
    // Shows the file; false when it is no readable document (nothing shown).
    Q_INVOKABLE bool LoadFile(const QString& FileName);
    int SayfaSayisi() const { return sayfa_; }

private:
    QLabel* label_;
    int sayfa_ = 0;
};
