/*
 * Builds the program's folder paths by appending fixed names to the platform's program folder,
 * creating each folder when asked for it except the common data one.
 */
#include "shell/services/Klasor.h"

#include "platform/ProgramFolder.h"

#include <QDir>

namespace {
QString made(const QString& dir) {
    QDir().mkpath(dir);
    return dir;
}
} // namespace

QString UygulamaDizini() { return made(platform::programFolder()); }
QString VeriDizini() { return made(UygulamaDizini() + QStringLiteral("Data/")); }
QString VeriIniDizini() { return made(UygulamaDizini() + QStringLiteral("Data/Ini/")); }
QString OrtakVeriDizini() { return platform::programFolder() + QStringLiteral("CommonData/"); }

