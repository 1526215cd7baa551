#include "shell/Klasor.h"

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

QString DosyaBul(const QString& folder, const QString& name) {
    QDir d(folder);
    const QStringList files = d.entryList(QDir::Files);
    for (const QString& f : files)
        if (f.compare(name, Qt::CaseInsensitive) == 0) return d.filePath(f);
    return d.filePath(name);
}
