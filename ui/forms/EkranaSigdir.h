#pragma once
// A window taller or wider than the screen's free area is fitted into it:
// its contents go into a scroll area, so every control stays reachable.
#include <QRect>
#include <functional>

class QWidget;

namespace ekran {

// The free area of the window's screen (without panels); replaceable, for
// a screen of a given size.
inline std::function<QRect(const QWidget&)> Alani;

// Before the window shows: a window that fits, a maximised one and a child
// stay as they are; a larger one is made to fit, its contents scrolling
// when their least size does not fit.
void Sigdir(QWidget& Pencere);

} // namespace ekran
