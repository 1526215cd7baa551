#pragma once
// The editor of the hidden administrator settings: one row per registered
// item, the value edited in a drop-down under the grid by the item's type.
#include "ui/forms/ZtFormBaseU.h"

#include "platform/db/DataSource.h"
#include "platform/db/MemDataSet.h"

class QGroupBox;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class TJvCalcEdit;
class TZTRXDBGrid;
class TZtAdminUser;
class TZtPopup;

class TK_AdminUserStoreListF : public TZtFormBaseF {
    Q_OBJECT
public:
    explicit TK_AdminUserStoreListF(TZtAdminUser& AdminUser, QWidget* owner = nullptr);
    ~TK_AdminUserStoreListF() override;

    db::MemDataSet Store_Ds; // NAME, ACIKLAMA, VALUE, VARTYPE, VARTYPE_STR
    db::DataSource Store_S;
    TZTRXDBGrid* Grid = nullptr;
    QPushButton *BtnTamam = nullptr, *BtnIptal = nullptr, *BtnVarsayilan = nullptr;
    // The value editors, shown one at a time in the drop-down under the grid.
    TZtPopup* ZtPopup1 = nullptr;
    QWidget *PanelMemo = nullptr, *PanelBoolean = nullptr, *PanelCalc = nullptr;
    QPlainTextEdit* MemoValue = nullptr;
    QPushButton* BtnMemoTamam = nullptr;
    QRadioButton *RadioTrue = nullptr, *RadioFalse = nullptr;
    TJvCalcEdit* CalcValue = nullptr;
    QWidget* Editor = nullptr; // the panel open in the drop-down

    // The value editor of the current row (a typed character replaces the value).
    void EditValue(const QString& Typed = {});
    // Writes the open editor's value into VALUE and closes it.
    void CloseEditor();
    void Tamam();
    void VarsayilanDegerler();

protected:
    void showEvent(QShowEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void fill();
    void degeriYaz();  // the open editor's value into VALUE
    TZtAdminUser& FAdmin;
    QWidget* FButtons = nullptr;
    std::function<QString()> FEditorValue;
};

// Makes the shortcut's password prompt and this form the administrator settings' own (once at start-up).
void RegisterAdminUserForms();
