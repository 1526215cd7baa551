/*
 * Locates the running program and its folder, falling back to /proc/self/exe when Qt gives no
 * path, as before the application object exists.
 */
#include "platform/ProgramFolder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace platform {

QString programFile() {
    QString f = QCoreApplication::applicationFilePath();
    if (f.isEmpty()) f = QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath();
    return f;
}

QString programFolder() {
    QString home = qEnvironmentVariable("LUMORA_HOME");
    QString dir = home.isEmpty() ? QFileInfo(programFile()).absolutePath() : QDir(home).absolutePath();
    if (!dir.endsWith(QLatin1Char('/'))) dir += QLatin1Char('/');
    return dir;
}

} // namespace platform
