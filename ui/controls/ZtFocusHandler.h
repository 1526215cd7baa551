#pragma once
// One enter and one exit handler per control (the focus events of the class
// library's controls). A form that handles a control's focus itself sets them;
// library schemes install theirs only where none is set.
#include <functional>

class QWidget;

namespace ztfocus {

using Handler = std::function<void(QWidget* Sender)>;

void SetOnEnter(QWidget* Control, Handler h);
void SetOnExit(QWidget* Control, Handler h);
bool HasOnEnter(const QWidget* Control);
bool HasOnExit(const QWidget* Control);

// The line edit inside a combo or spin box is part of that control, not a
// control of the form.
bool IsInnerEdit(const QWidget* Control);

} // namespace ztfocus
