#pragma once
// The main-menu and navigation shortcut editor: the record-navigation keys
// ("Database.ini") on one page, the main menu's items ("MainMenu.ini") on the
// other, both applied when it closes.
#include "ui/forms/ZtFormBaseU.h"

#include <QList>

class QComboBox;
class QPushButton;
class QStackedWidget;
class QTreeWidget;
class TActionList;
class TZTFormHeader;
class TZtKisayolTablosu;
class TZtProjeKisayolForm;

class TK_PKFKisayolF : public TZtFormBaseF {
    Q_OBJECT
public:
    TK_PKFKisayolF(QWidget* owner, TZtProjeKisayolForm* ZtPKF);

    // PRIOR, NEXT, INSERT, DELETE, CANCEL, POST, REFRESH
    static const QStringList& NavigasyonAnahtarlari();
    TZTFormHeader* ZTFormHeader1 = nullptr;
    QTreeWidget* TreeView1 = nullptr;  // its selected node's index is the page
    QStackedWidget* PageControl1 = nullptr;
    QList<QComboBox*> Combolar;  // the seven lists, in the order of the keys
    QPushButton *BtnVarsayilanDB = nullptr, *BtnVarsayilanMenu = nullptr;
    TZtKisayolTablosu* AnaMenu_T = nullptr;
    TActionList* ActionDS = nullptr;  // the editor's own navigation actions

    void NavigasyonVarsayilan();
    void MenuVarsayilan();

protected:
    void showEvent(QShowEvent* e) override;
    void done(int r) override;

private:
    void navigasyonYukle();
    void menuYukle();
    void kaydet();
    void varsayilanlariSec();
    QString dosya(const char* Ad) const;
    TZtProjeKisayolForm* pkf_;
    QStringList metinler_;
    bool dolduruldu_ = false;
};
