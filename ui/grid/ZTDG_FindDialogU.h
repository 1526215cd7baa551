#pragma once
// The find window of the grids: one stay-on-top window for the whole program that
// searches a text through the text cells of the grid that opened it last.
#include <QDialog>
#include <QPointer>

class QAction;
class QLineEdit;
class QPushButton;
class QTimer;
class TZTRXDBGrid;

class TZTDG_FindDialogF : public QDialog {
    Q_OBJECT
public:
    explicit TZTDG_FindDialogF(QWidget* parent = nullptr);
    ~TZTDG_FindDialogF() override;
    // The program's one find window, made on first use.
    static TZTDG_FindDialogF& Instance();
    // Sets the grid and shows the window without blocking.
    static void Execute(TZTRXDBGrid& grid);

    QPointer<TZTRXDBGrid> DBGrid;
    bool FindFirst = true;
    bool Finding = false;
    bool IsStop = false;
    int LastFoundIndex = -1;
    QLineEdit* EditFIND;
    QAction *Kapat, *FindNext, *FindPrior;
    QPushButton *BtnKapat, *BtnNext, *BtnPrior;
    QTimer* Timer1;
    // One search; true on a hit.
    bool Search(bool forward);

protected:
    void showEvent(QShowEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

private:
    void textChanged();
    void timerTick();
};
