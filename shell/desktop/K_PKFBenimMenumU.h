#pragma once
// The user's own menu "Benim Menüm": main-menu commands the user chose, in a
// left and a right column, kept in "MyMenus.Ini" of the per-user settings
// folder, and its editor.
#include "platform/db/DataSource.h"
#include "platform/db/MemDataSet.h"
#include "ui/forms/ZtFormBaseU.h"

class QAction;
class QButtonGroup;
class QComboBox;
class QDialog;
class QPushButton;
class TZTFormHeader;
class TZTRXDBGrid;
class TZtDBNavigator;
class TZtProjeKisayolForm;

class TK_PKFBenimMenumF : public TZtFormBaseF {
    Q_OBJECT
public:
    explicit TK_PKFBenimMenumF(QWidget* owner);

    void SetComponent(TZtProjeKisayolForm* AZtPKF1);
    TZtProjeKisayolForm* ZtPKF1 = nullptr;
    QString MName, MCaption;
    bool MPosition = true;
    bool DegisiklikVar = false;
    bool FormResult = false;  // changes were saved

    TZTFormHeader* ZTFormHeader1 = nullptr;
    db::MemDataSet AnaMenu_T;  // NAME, CAPTION, MENU_POSITION, SIRA_NO
    db::DataSource AnaMenu_S;
    TZTRXDBGrid* DBGrid1 = nullptr;
    TZtDBNavigator* DBNavigator1 = nullptr;
    QComboBox* ComboMENULIST = nullptr;  // the offered commands, sorted; item data: the menu item
    QWidget* PanelSecim = nullptr;       // "Menü Seçimi"
    QPushButton *BtnYukari = nullptr, *BtnAsagi = nullptr, *BtnKaydet = nullptr, *BtnKaydetmeden = nullptr;
    QButtonGroup* RadioFiltre = nullptr;  // "Pozisyon Filtre": 0 Tümü, 1 Solda, 2 Sağda

    // The choice list and "MyMenus.Ini"; rows of commands no longer offered go.
    void Yukle();
    // Writes "MyMenus.Ini" (left rows numbered first) and rebuilds the menu.
    void Kaydet();
    // The ellipsis of the current column: the choice on "Menü", the switch on "Pozisyon".
    void EditButtonClick();
    // Ok: the chosen entry of the choice panel into the current row.
    void SecimTamam();
    void Tasi(bool Yukari);
    void Filtrele(int Secim);
    void KaydetmedenKapat();
    static QString Dosya();

protected:
    void showEvent(QShowEvent* e) override;
    void done(int r) override;

private:
    QDialog* secim_ = nullptr;
    bool yuklendi_ = false;
    bool kaydetmeden_ = false;
    bool yukleniyor_ = false;  // rows from the file, not typed
    int sonSira_ = 0;
    // SIRA_NO 1, 2, … over the rows in table order; with Sira (left, right)
    // first over the rows of the first position, then of the second.
    void numarala(const QList<bool>& Sira);
};
