#include "core/general/ZtYerlesim.h"

#include <QBoxLayout>
#include <QGridLayout>
#include <QLayout>
#include <algorithm>

namespace {
// The layout (of the parent's layout tree) that holds W directly.
QLayout* holder(QLayout* l, QWidget* w) {
    if (!l) return nullptr;
    for (int i = 0; i < l->count(); ++i) {
        QLayoutItem* it = l->itemAt(i);
        if (it->widget() == w) return l;
        if (QLayout* inner = holder(it->layout(), w)) return inner;
    }
    return nullptr;
}
} // namespace

TZtYerlesim TZtYerlesim::Al(QWidget* W) {
    TZtYerlesim y;
    y.Parent = W->parentWidget();
    y.Bounds = W->geometry();
    y.Visible = !W->isHidden();
    QLayout* l = y.Parent ? holder(y.Parent->layout(), W) : nullptr;
    if (!l) return y;
    y.Layout = l;
    y.Index = l->indexOf(W);
    if (QLayoutItem* it = l->itemAt(y.Index)) y.Alignment = it->alignment();
    if (auto* g = qobject_cast<QGridLayout*>(l)) g->getItemPosition(y.Index, &y.Row, &y.Column, &y.RowSpan, &y.ColumnSpan);
    return y;
}

void TZtYerlesim::LayouttanCikar(QWidget* W) {
    QWidget* p = W->parentWidget();
    if (QLayout* l = p ? holder(p->layout(), W) : nullptr) l->removeWidget(W);
}

void TZtYerlesim::GeriVer(QWidget* W) const {
    LayouttanCikar(W);
    if (W->parentWidget() != Parent) W->setParent(Parent);
    if (Layout) {
        if (auto* box = qobject_cast<QBoxLayout*>(Layout.data()))
            box->insertWidget(std::min(Index, box->count()), W, 0, Alignment);
        else if (auto* g = qobject_cast<QGridLayout*>(Layout.data()))
            g->addWidget(W, Row, Column, RowSpan, ColumnSpan, Alignment);
        else
            Layout->addWidget(W);
    }
    W->setGeometry(Bounds);
    W->setVisible(Visible);
}
