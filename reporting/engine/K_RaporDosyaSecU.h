#pragma once
// The report-file chooser: which layout of a report list to print when the
// list has no default. Its creator fills the list, gives the main window's
// caption and placement, shows it modally and reads FDosya (empty: cancelled).
#include "ui/forms/ZtFormBaseU.h"

#include <QString>

class QListWidget;
class QPushButton;
class TZTFormHeader;

class TK_RaporDosyaSecF : public TZtFormBaseF {
    Q_OBJECT
public:
    explicit TK_RaporDosyaSecF(QWidget* owner = nullptr);

    TZTFormHeader* ZTFormHeader1;
    QListWidget* ListBoxDosya;
    QPushButton *BitBtnTamam, *BitBtnVazgec;
    QString FDosya;
    QString AnaBaslik;  // the main window's caption, the form's when shown

    void TamamClick();   // "Tamam", a double click, Enter in the list
    void VazgecClick();  // "Vazgeç", Esc

protected:
    void showEvent(QShowEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
};
