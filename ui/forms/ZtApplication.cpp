#include "ui/forms/ZtApplication.h"

#include "platform/AppException.h"

bool TZtApplication::notify(QObject* receiver, QEvent* event) {
    return platform::runAtBoundary([&] { return QApplication::notify(receiver, event); });
}
