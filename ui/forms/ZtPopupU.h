#pragma once
// Shows one of a form's controls in a borderless window beside another
// control, at a screen point or under a grid's current cell, and gives it
// back when the window closes (the user works elsewhere, Esc, or the caller).
#include "core/general/ZtYerlesim.h"

#include <QList>
#include <QObject>
#include <QPoint>
#include <QPointer>
#include <functional>

class QTableView;
class QWidget;
class TPopupForm;

// Sides, with the values of the form designer's alignment.
enum TAlign { alNone = 0, alTop = 1, alBottom = 2, alLeft = 3, alRight = 4, alClient = 5, alCustom = 6 };
enum TCloseAction { caNone, caHide, caFree, caMinimize };

class TZtPopup : public QObject {
    Q_OBJECT
public:
    explicit TZtPopup(QObject* owner = nullptr);
    // A popup still open first gives its control back.
    ~TZtPopup() override;

    bool EscPopupClose = true;
    bool Animate = false;
    std::function<void(QObject* Sender, TCloseAction& Action)> OnPopupClose;
    std::function<void(QObject* Sender)> OnPopupShow, OnPopupActive, OnPopupCreate;

    // The shown control's place before the popup.
    TZtYerlesim Old;
    bool NotClosePopup = false;
    TAlign PopupAlign = alNone;
    TAlign ControlPositionAlign = alNone;
    QList<QPointer<QWidget>> FNotCloseControls;
    bool Kapatiliyor = true;
    QPointer<QWidget> FPopupControl;
    QPointer<QWidget> FPositionControl;
    bool SetFocus = true;
    // The widget that owns the drop-down: when set, the window is a real
    // popup of its window (a click outside or Esc closes it, it takes input
    // under a modal form and goes with its owner); otherwise a free window
    // that closes when it loses activation.
    QPointer<QWidget> Sahip;

    void ShowPopup(QWidget* APopupControl, QPoint APoint);
    void ShowPopup(QWidget* APopupControl, QWidget* APositionControl, TAlign AAlign);
    void ShowPopup(QWidget* APopupControl, QTableView* ADbGrid, bool AHucreKonum);
    QPoint ControlPositionAyarla(QWidget* APopupControl, QWidget* APositionControl, TAlign AAlign);
    static QPoint PositionTasmaAyarla(QPoint P, QWidget* APopupControl);
    // Ends the popup without OnPopupClose.
    void FormPopupClose();
    TPopupForm* PopupForm() const;
    QWidget* PopupControl() const { return FPopupControl; }
    // Replaces the controls over which the pointer keeps the popup open; an empty list changes nothing.
    void NotCloseControls(const QList<QWidget*>& Controls);

    // The closing rule (the popup loses activation).
    bool KapatmaKurali() const;

private:
    friend class TPopupForm;
    QPointer<TPopupForm> FPopupWindow;
    QList<QPointer<TPopupForm>> windows_;  // every window made, released or not
};

// The popup window: frameless, stays on top; Esc and losing activation close it.
class TPopupForm : public QWidget {
    Q_OBJECT
public:
    explicit TPopupForm(TZtPopup* owner, QWidget* Sahip = nullptr);
    // A window going with its owner first gives the shown control back.
    ~TPopupForm() override;
    bool Deactivate = false;
    bool CloseCall = false;
    TZtPopup* ZtPopup = nullptr;
    bool CancelState = false;
    QAction* AFormClose() const { return formClose_; }
    QTimer* TimerClose() const { return timer_; }
    // The handlers of the window's events.
    void FormShow();
    void FormDeactivate();
    void FormClose();
    void AFormCloseExecute();
    // The window lost activation (to another window of the program or to another program).
    void ActivationLost();

protected:
    bool event(QEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;

private:
    void animate();
    QAction* formClose_;
    QTimer* timer_;
};
