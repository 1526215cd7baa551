#include "ui/forms/ZtApplication.h"

#include "platform/AppException.h"

#include <QLibraryInfo>
#include <QTranslator>

bool TZtApplication::notify(QObject* receiver, QEvent* event) {
    return platform::runAtBoundary([&] { return QApplication::notify(receiver, event); });
}

QTranslator* QtCevirileriniYukle() {
    auto* t = new QTranslator(qApp);
    if (!t->load(QStringLiteral("qtbase_tr"), QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        delete t;
        return nullptr;
    }
    QCoreApplication::installTranslator(t);
    return t;
}
