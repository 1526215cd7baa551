#pragma once
// The design surface of the run-time layout designer: a stage over the
// designed form's client area that holds the form's controls while a design
// runs, draws the grips of the selected controls and moves and sizes them
// with the mouse; a register that switches design mode, a selector, and a
// small inspector of the selection's place, size and Tab order.
#include <QList>
#include <QPoint>
#include <QPointer>
#include <QRect>
#include <QWidget>
#include <functional>

class QMenu;
class QRubberBand;
class QTableWidget;

class TDsnStage : public QWidget {
    Q_OBJECT
public:
    explicit TDsnStage(QWidget* form);
    ~TDsnStage() override;

    int TargetsCount() const;
    QWidget* Targets(int i) const;
    QList<QWidget*> TargetList() const;
    void SetTargets(const QList<QWidget*>& list);
    void ClearTargets() { SetTargets({}); }
    // Refreshes the grips after the program moved controls.
    void UpdateControl();
    void SetDesigning(bool Value);
    bool Designing() const { return designing_; }

    QMenu* CoverMenu = nullptr;
    // Asked before a delete; the answer stays false unless the handler allows it.
    std::function<void(QObject* Sender, bool& CanDelete)> OnDeleteQuery;
    std::function<void()> OnSelectionChange;
    // After the grips were refreshed (the targets may have moved).
    std::function<void()> OnUpdate;

    // The designable control a widget of the stage belongs to (null for the stage).
    QWidget* ControlOf(QWidget* w) const;

protected:
    bool eventFilter(QObject* o, QEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;

private:
    enum Mode { Idle, Moving, Sizing, Band };
    void watch(QWidget* w);
    bool mouse(QWidget* w, QEvent* e);
    int gripAt(const QPoint& stagePos, QWidget** target) const;
    QRect onStage(QWidget* w) const;
    QList<QPointer<QWidget>> targets_;
    QWidget* grips_ = nullptr;
    QRubberBand* band_ = nullptr;
    bool designing_ = false;
    Mode mode_ = Idle;
    QPoint pressAt_, last_;
    int grip_ = -1;
    QPointer<QWidget> sized_;
    friend class TDsnGrips;
};

class TDsnInspector;

class TDsnDpRegister : public QObject {
    Q_OBJECT
public:
    TDsnDpRegister(QObject* owner, TDsnStage* stage, TDsnInspector* inspector);
    bool Designing() const { return designing_; }
    void SetDesigning(bool Value);
    void ClearSelect();
    TDsnStage* Stage() const { return stage_; }

private:
    QPointer<TDsnStage> stage_;
    QPointer<TDsnInspector> inspector_;
    bool designing_ = false;
};

class TDsnSelect : public QObject {
    Q_OBJECT
public:
    TDsnSelect(QObject* owner, TDsnDpRegister* reg) : QObject(owner), reg_(reg) {}
    void Select(QWidget* Control);
    void MultipleSelect(const QList<QWidget*>& List);

private:
    QPointer<TDsnDpRegister> reg_;
};

// Left, Top, Width, Height, TabOrder (the place in the parent's focus chain)
// and TabStop (Tab reaches the control) of the first selected control; an
// edited value goes to every selected control.
class TDsnInspector : public QWidget {
    Q_OBJECT
public:
    explicit TDsnInspector(QWidget* parent = nullptr);
    void SetStage(TDsnStage* stage);
    void Refresh();
    QTableWidget* Table() const { return table_; }
    static int TabOrder(QWidget* w);
    static void SetTabOrder(QWidget* w, int order);
    // The parent's children in Tab order.
    static QList<QWidget*> TabChain(QWidget* parent);

private:
    void edited(int row);
    QTableWidget* table_;
    QPointer<TDsnStage> stage_;
    bool filling_ = false;
};
