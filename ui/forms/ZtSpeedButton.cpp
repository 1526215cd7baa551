/*
 * Two tool buttons that differ in where their look comes from. TZtSpeedButton2 paints a gradient
 * chosen by PaintState when its colours are active and otherwise leaves the work to QToolButton;
 * both ways end in OnPaint. TZtSpeedButton keeps the normal painting and rebuilds its icon in
 * glyphUpdate when the list, the index or the list's content changes.
 */
#include "ui/forms/ZtSpeedButton.h"

#include "ui/forms/ZTFormHeader.h"

#include <QMenu>
#include <QPainter>
#include <QStyleOptionToolButton>
#include <QStylePainter>

std::function<void(TZtSpeedButton2*)> TZtSpeedButton2::OnGlobalCreate;

void TColors::SetActiveColor(bool Value) {
    FActiveColor = Value;
    if (FSpeedButton2) FSpeedButton2->update();
}

TZtSpeedButton2::TZtSpeedButton2(QWidget* parent) : QToolButton(parent) {
    // A button has no name yet while it is constructed, so the global hook waits for the name to
    // arrive.
    connect(this, &QObject::objectNameChanged, this, &TZtSpeedButton2::named);
}

void TZtSpeedButton2::named() {
    if (FGlobalCreate || objectName().trimmed().isEmpty()) return;
    // Set before the call, so a handler that renames the button does not run again. It is set
    // without a handler too: a button named before OnGlobalCreate is assigned is not reported
    // later.
    FGlobalCreate = true;
    if (OnGlobalCreate) OnGlobalCreate(this);
}

TZtSpeedButton2::State TZtSpeedButton2::PaintState() const {
    if (!isEnabled()) return Disabled;
    // The order of the tests is the priority: a checked button stays Pressed under the mouse, and
    // a disabled one shows neither.
    if (isDown() || isChecked()) return Pressed;
    if (underMouse()) return Hot;
    return Normal;
}

void TZtSpeedButton2::paintEvent(QPaintEvent* e) {
    if (!FColors.ActiveColor()) {
        QToolButton::paintEvent(e);
        if (OnPaint) OnPaint(this);
        return;
    }
    QStylePainter p(this);
    QStyleOptionToolButton opt;
    initStyleOption(&opt);
    if (ZtAcThemeServices) p.drawPrimitive(autoRaise() ? QStyle::PE_PanelButtonTool : QStyle::PE_PanelButtonCommand, opt);
    QColor from, to;
    switch (PaintState()) {
    case Normal: from = FColors.NormalStart, to = FColors.NormalEnd; break;
    case Hot: from = FColors.HotStart, to = FColors.HotEnd; break;
    case Pressed: from = FColors.PressedStart, to = FColors.PressedEnd; break;
    case Disabled: from = FColors.DisabledStart, to = FColors.DisabledEnd; break;
    }
    const QRect r = ZtAcThemeServices ? rect().adjusted(2, 2, -2, -2) : rect();
    constexpr int kBands = 255;
    for (int i = 0; i < kBands; ++i) {
        // Neighbouring bands share an edge, so rounding leaves no gaps, and the last band ends
        // exactly at the height. At a height of 24, bands 0 to 9 are empty and band 10 fills the
        // first row, as 11 * 24 / 255 gives 1.
        const int top = r.top() + i * r.height() / kBands, bottom = r.top() + (i + 1) * r.height() / kBands;
        if (bottom <= top) continue;
        const double t = double(i) / (kBands - 1);
        p.fillRect(QRect(r.left(), top, r.width(), bottom - top),
                   QColor(qRound(from.red() + (to.red() - from.red()) * t),
                          qRound(from.green() + (to.green() - from.green()) * t),
                          qRound(from.blue() + (to.blue() - from.blue()) * t)));
    }
    QStyleOptionToolButton label = opt;
    if (menu() && popupMode() == QToolButton::MenuButtonPopup) {
        // the arrow part, drawn pressed while its menu is open, with a small black triangle
        const QRect arrow(rect().right() - 13, rect().top(), 14, rect().height());
        if (menu()->isVisible()) {
            QStyleOptionButton pressed;
            pressed.initFrom(this);
            pressed.rect = arrow;
            pressed.state |= QStyle::State_Sunken;
            p.drawPrimitive(QStyle::PE_PanelButtonCommand, pressed);
        }
        const QPoint c = arrow.center();
        const QPoint tri[3] = {QPoint(c.x() - 3, c.y() - 1), QPoint(c.x() + 3, c.y() - 1), QPoint(c.x(), c.y() + 2)};
        p.setPen(Qt::NoPen);
        p.setBrush(Qt::black);
        p.drawPolygon(tri, 3);
        // Keeps icon and text clear of the arrow: on a button 100 wide the arrow covers 86 to 99
        // and the label ends at 85.
        label.rect.setRight(arrow.left() - 1);
    }
    p.drawControl(QStyle::CE_ToolButtonLabel, label);
    // A widget takes one active painter at a time, so this one ends before OnPaint may open its
    // own.
    p.end();
    if (OnPaint) OnPaint(this);
}

// ---- TZtSpeedButton ----

TZtSpeedButton::TZtSpeedButton(QWidget* parent) : QToolButton(parent) {}

void TZtSpeedButton::SetImageList(TZtImageList* Value) {
    if (FImageList == Value) return;
    // Drops the link to the former list first, or its changes would go on refreshing this button.
    disconnect(FImageChangeLink);
    FImageList = Value;
    if (Value) FImageChangeLink = connect(Value, &TZtImageList::Changed, this, &TZtSpeedButton::glyphUpdate);
    glyphUpdate();
}

void TZtSpeedButton::SetImageIndex(int Value) {
    if (FImageIndex == Value) return;
    FImageIndex = Value;
    glyphUpdate();
}

void TZtSpeedButton::glyphUpdate() {
    // Cleared first, so a missing list, a negative index or a null image leaves the button without
    // an icon.
    setIcon(QIcon());
    if (FImageList && FImageIndex >= 0) {
        const QPixmap px = FImageList->Image(FImageIndex);
        if (!px.isNull()) setIcon(QIcon(px));
    }
    update();
}
