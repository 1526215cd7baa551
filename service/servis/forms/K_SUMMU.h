#pragma once
// "Ürün Kayıtları" (SERVIS_URUN on Urun_Ds) or "Marka/Model Kayıtları"
// (SERVIS_MARKA on Marka_Ds with the brand's models of Model_Ds below), as
// ServisTanimTablo names it when the form is shown.
#include "ui/forms/ZtFormBaseU.h"

class QAction;
class QGroupBox;
class QLabel;
class TsDBEdit;
class TsDBMemo;
class TZTFormHeader;
class TZTRXDBGrid;
class TZtDBNavigator;

class TK_SUMMF : public TZtFormBaseF {
    Q_OBJECT
public:
    explicit TK_SUMMF(QWidget* owner = nullptr);
    ~TK_SUMMF() override;

    TZTFormHeader* ZTFormHeader1 = nullptr;
    QGroupBox *GroupBox1 = nullptr, *GroupBox2 = nullptr;
    QLabel* Label1 = nullptr;
    TsDBEdit *DBEdit1 = nullptr, *DBEdit2 = nullptr;
    TsDBMemo *DBMemo1 = nullptr, *DBMemo2 = nullptr;
    TZTRXDBGrid *ZTRXDBGrid1 = nullptr, *ZTRXDBGrid2 = nullptr;
    TZtDBNavigator *DBNavigator1 = nullptr, *DBNavigator2 = nullptr;
    QAction* Kapat = nullptr;

protected:
    void showEvent(QShowEvent* e) override;

private:
    bool gosterildi_ = false;
};
