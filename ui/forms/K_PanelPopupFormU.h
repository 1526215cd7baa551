#pragma once
// A borderless window with a form header that hosts a panel below a control;
// Esc or losing activation hides it and gives the panel back.
#include <QPointer>
#include <QWidget>

class QAction;
class TZTFormHeader;
class TZtGenelCmp;

class TK_PanelPopupFormF : public QWidget {
    Q_OBJECT
public:
    explicit TK_PanelPopupFormF(QObject* owner = nullptr);
    ~TK_PanelPopupFormF() override;
    TZTFormHeader* ZtFormHeader1;
    QAction* Kapat;
    QPointer<QWidget> ExTsPanel;
    QPointer<QWidget> ExTsPanelOldParent;
    void KapatExecute() { close(); }
    void FormClose();

protected:
    bool event(QEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

private:
    bool Closed = false;
};

// The form the general component's PanelPopupGoster made last.
extern QPointer<TK_PanelPopupFormF> K_PanelPopupFormF;

// Registers PanelPopupGoster's form with the general component; once at start-up.
void RegisterPanelPopupForm();
