#pragma once
// The classic speed-button bar: a speed bar with a section per main menu and
// a button per menu command, which the user arranges and locks, above a
// two-column menu panel (top-level menus on the left, the chosen menu's
// commands on the right).
#include <QWidget>

class QAction;
class QMenu;
class QMenuBar;
class TZTAnaMenu2007;
class TZtImageList;
class TZtProjeKisayolForm;
class TZtSpeedBar;

class TK_PKFKisayolCubuguF : public QWidget {
    Q_OBJECT
public:
    // Owner: the main window, whose component "ZtPKF" it finds.
    explicit TK_PKFKisayolCubuguF(QWidget* owner);
    ~TK_PKFKisayolCubuguF() override;

    TZtProjeKisayolForm* ZtPKF1 = nullptr;
    TZtSpeedBar* SpeedBar1 = nullptr;
    TZTAnaMenu2007* ZTAnaMenu2007Sol = nullptr;  // the top-level menus
    TZTAnaMenu2007* ZTAnaMenu2007Sag = nullptr;  // the chosen menu's items
    QMenu* PopupMenu1 = nullptr;                 // the speed bar's context menu
    QAction* Duzenle1 = nullptr;
    QAction* Kilitle1 = nullptr;  // checkable; kept in the layout file

    void SetComponent(TZtImageList* ImageList);
    void AnaTreeViewOlustur(bool SelectAgain);
    // The left panel's last choice again: the right panel rebuilt.
    void SonSecimiYenile();
    void SpeedBarAktar(QMenuBar* MMenu);
    // Double click or "Düzenle": the customise dialog, unless locked.
    void Duzenle();
    void KilitleClick();
    // FormAyarDizini + the class name + ".ini".
    QString YerlesimDosyasi() const;
    void YerlesimKaydet();
    // The speed items shown when there is no layout file, as many as exist.
    static const QList<QStringList>& SabitButonlar();

protected:
    bool event(QEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void solSecildi(QObject* Sender);
    void kilitUygula();
    bool yerlesimYukle();
};
