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
class QTableWidget;

// Writes controls with their children as text and makes controls of such a
// text again: what a stage's files and its clipboard carry.
class TDsnStreamer {
public:
    virtual ~TDsnStreamer() = default;
    virtual QByteArray Save(const QList<QWidget*>& Controls) = 0;
    // The controls of Data made on Parent; FreshNames gives each a name no
    // control has yet. Throws std::runtime_error on a damaged text, having
    // made nothing.
    virtual QList<QWidget*> Load(const QByteArray& Data, QWidget* Parent, bool FreshNames) = 0;
    // Takes a control off the stage for good.
    virtual void Delete(QWidget* Control) {
        Control->hide();
        Control->deleteLater();
    }
    // A fresh copy of a palette template on Parent.
    virtual QWidget* CreateFrom(QWidget* Template, QWidget* Parent) {
        const QList<QWidget*> l = Load(Save({Template}), Parent, true);
        return l.value(0);
    }
};

class TDsnStage : public QWidget {
    Q_OBJECT
public:
    // A stage over the form's client area, following its size.
    explicit TDsnStage(QWidget* form);
    // A stage of its own size inside Parent (a surface that holds pages).
    TDsnStage(QWidget* Parent, QSize Size);
    ~TDsnStage() override;

    // The clipboard's type of the stage's text.
    static inline const QString MimeType = QStringLiteral("application/x-lumora-dsn");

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
    // Asked before each selected control is deleted (Sender: the control);
    // the answer stays false unless the handler allows it.
    std::function<void(QObject* Sender, bool& CanDelete)> OnDeleteQuery;
    // Asked before a drag moves a control; allowed unless the handler refuses.
    std::function<void(QWidget* Control, bool& CanMove)> OnMoveQuery;
    std::function<void()> OnSelectionChange;
    // After the grips were refreshed (the targets may have moved).
    std::function<void()> OnUpdate;
    // After a drag or a grip moved or sized the selection.
    std::function<void()> OnMoved;
    std::function<void()> OnResize;
    // A control the palette made.
    std::function<void(QWidget* Control)> OnCreateObject;
    // Whether a press on the control draws a rubber band over its children
    // (a click without a drag selects it).
    std::function<bool(QWidget* Control)> IsContainer;

    // Drags and grips move in these steps (pixels).
    int MoveStepX = 1, MoveStepY = 1;
    TDsnStreamer* Streamer = nullptr;
    // The palette: the template a click into a container copies; cleared
    // once it made one.
    QWidget* PaletteTemplate = nullptr;
    std::function<void()> OnPaletteDone;

    // The selection through the clipboard; paste makes fresh names, on the
    // first selected container (else the parent of the first selected).
    void CopyToClipboard();
    void CutToClipboard();
    void PasteFromClipboard();
    // Deletes every selected control the delete query allows.
    void DeleteSelected();
    // Every control on the stage with its children; the file is replaced
    // only once written whole. Throws std::runtime_error.
    void SaveToFile(const QString& FileName);
    // Replaces the stage's controls by the file's; a file that does not read
    // throws std::runtime_error and leaves the stage as it was.
    void LoadFromFile(const QString& FileName);
    // The controls the stage holds directly (its own grips left out).
    QList<QWidget*> StageControls() const;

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
    void create(QWidget* container, const QPoint& stagePos);
    QList<QPointer<QWidget>> targets_;
    QWidget* grips_ = nullptr;
    QRect bandRect_; // the rubber band, on the stage; empty: none
    bool designing_ = false;
    bool follow_ = true;
    Mode mode_ = Idle;
    QPoint pressAt_, pressGlobal_;
    int grip_ = -1;
    QPointer<QWidget> sized_, container_;
    QRect sizedFrom_;
    QList<QPair<QPointer<QWidget>, QPoint>> movedFrom_;
    bool changed_ = false;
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
