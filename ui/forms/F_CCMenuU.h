#pragma once
// Input style: one shared context menu for the edit controls of every form
// opened through form opening, with the usual editing commands and
// "Görünüm Ayarı", which gives one control on one form its own background
// colour and font, kept per user in "InputStyle.ini".
#include "ui/controls/ZtColor.h"

#include <QColor>
#include <QFont>
#include <QPointer>
#include <QString>
#include <QWidget>
#include <memory>

class QMenu;
class QPushButton;
class TActionList;
class TZtIniLines;

// The hidden form that holds the popup menu and the appearance panel.
class TF_CCMenuF : public QWidget {
    Q_OBJECT
public:
    explicit TF_CCMenuF(QWidget* owner = nullptr);
    ~TF_CCMenuF() override;

    QMenu* CustomPopupMenu = nullptr;
    TActionList* ActionKS = nullptr;
    QWidget* PanelFontStyle = nullptr;         // the appearance panel
    QPushButton* ColorSelectArkaPlan = nullptr; // "Arka Plan Rengi"
    QPointer<QWidget> FCustomEdit;              // the control being styled
    QString SectionName;
    // The choice of the appearance panel (the font dialog's font and colour).
    QColor SecilenRenk, SecilenFontRenk;
    QFont SecilenFont;

    // Shows the menu for Control at the global point.
    void PopupFor(QWidget* Control, const QPoint& Global);
    // "Görünüm Ayarı" on the control of the last popup.
    void GorunumAyari();
    // "Varsayılan Görünümü Yükle".
    void VarsayilanGorunum();

private:
    void menuPopup(QWidget* Control);
    void renkSec();
    void fontSec();
    void renkGoster();
};

// Class methods only.
class TCustomContextMenu {
public:
    // False without a general component; when the menu form exists the style
    // file is opened again and the result is false; otherwise true.
    static bool Initalize();
    static void Finalize();
    // Every edit control owned by AComponent without a menu of its own gets
    // the shared menu and its stored style.
    static void AddComponentContextMenu(QWidget* AComponent);
    static void LoadCompStyle(QWidget* ACustomEdit);

    // State of the unit (one per process).
    static TF_CCMenuF* MenuForm();
    static TZtIniLines* StyleIni();
    static QString StyleFile(); // the file opened
    static bool Enabled();
    static void SaveStyle();
};

// Owner class name, "_" and the control's name.
QString InputStyleSection(const QWidget* Control);

// Makes form opening and the general component use the input style (once at start-up).
void RegisterInputStyle();
