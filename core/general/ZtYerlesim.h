#pragma once
// Where a widget sits in its parent: the parent, its bounds, its visibility
// and its place in the parent's layout (the Qt form of a control's alignment).
// Forms that lend a widget to a window for a while give it back through this.
#include <QPointer>
#include <QRect>
#include <QWidget>

class QLayout;

struct TZtYerlesim {
    QPointer<QWidget> Parent;
    QRect Bounds;
    bool Visible = false;
    // The place in the parent's layout; Layout is null when the widget was not in one.
    QPointer<QLayout> Layout;
    int Index = -1;             // box layouts
    int Row = 0, Column = 0, RowSpan = 1, ColumnSpan = 1;  // grid layouts
    Qt::Alignment Alignment;

    // The widget's place now.
    static TZtYerlesim Al(QWidget* W);
    // Takes the widget out of the layout it is in (the bounds stay).
    static void LayouttanCikar(QWidget* W);
    // Puts the widget back: parent, layout place, bounds, then visibility.
    void GeriVer(QWidget* W) const;
};
