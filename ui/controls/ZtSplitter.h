#pragma once
// A splitter whose handles collapse and restore the pane they serve on a
// double-click or through a linked action, painted as a two-colour gradient
// with a row of grip dots. The alignment names the pane a handle serves: top
// and left the pane before it, bottom and right the pane after it, any other
// none.
#include <QColor>
#include <QPointer>
#include <QSplitter>
#include <QSplitterHandle>
#include <functional>

class QAction;

enum TZtSplitterAlign { zsaNone, zsaTop, zsaBottom, zsaLeft, zsaRight, zsaClient };

class TZtSplitterHandle;

class TZtSplitter : public QSplitter {
    Q_OBJECT
public:
    explicit TZtSplitter(Qt::Orientation o, QWidget* parent = nullptr);

    TZtSplitterAlign Align;         // top for a vertical splitter, left for a horizontal one
    int HideMinSize = 1;            // the collapsed size
    bool Zt_AutoResize = true;      // false: no pane is looked up, nothing collapses
    QColor Zt_ColorA() const { return FColorA; }
    void SetZt_ColorA(const QColor& c);
    QColor Zt_ColorB() const { return FColorB; }
    void SetZt_ColorB(const QColor& c);
    QAction* Action() const { return FAction; }
    void SetAction(QAction* a);
    // The double-click handler the form had set; called first on every toggle.
    std::function<void(QObject* Sender)> OnDblClick;

    // The form is laid out: wires the action and remembers the served panes'
    // sizes (runs by itself once the splitter first shows).
    void Loaded();
    bool IsLoaded() const { return FLoaded; }
    // The pane handle i (1 .. count()-1) serves; nil when none.
    QWidget* Neighbour(int Handle) const;
    // Collapses or restores the pane of handle i.
    void Toggle(int Handle = 1);
    TZtSplitterHandle* Handle(int i) const;

protected:
    QSplitterHandle* createHandle() override;
    void showEvent(QShowEvent* e) override;

private:
    friend class TZtSplitterHandle;
    bool vertical() const { return Align == zsaTop || Align == zsaBottom; }
    QPointer<QAction> FAction;
    QMetaObject::Connection FActionLink;
    QList<QPointer<QWidget>> FControl; // per handle
    QList<int> FControlSize;           // per handle: the size at loading
    QColor FColorA = Qt::white, FColorB = QColor(0xC0, 0xC0, 0xC0);
    bool FLoaded = false;
};

class TZtSplitterHandle : public QSplitterHandle {
public:
    TZtSplitterHandle(Qt::Orientation o, TZtSplitter* parent);
    bool FDBState = false; // a toggle has just happened
    int FX1 = 0, FX2 = 0, FY1 = 0, FY2 = 0; // the grip row, written by painting
    int index() const;

protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;

private:
    TZtSplitter* owner() const { return static_cast<TZtSplitter*>(splitter()); }
};
