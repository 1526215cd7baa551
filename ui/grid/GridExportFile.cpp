#include "ui/grid/GridExportFile.h"

#include <QFile>
#include <QFileInfo>
#include <stdexcept>

namespace {
bool heldOpen(const QString& name) {
    const QFileInfo fi(name);
    if (QFileInfo::exists(fi.absolutePath() + QStringLiteral("/.~lock.") + fi.fileName() + QLatin1Char('#')))
        return true;
    QFile f(name);
    const bool existed = f.exists();
    if (!f.open(QIODevice::ReadWrite)) return true;
    f.close();
    if (!existed) f.remove();
    return false;
}
} // namespace

QString GridExportFile(const QString& base, const QString& ext) {
    for (int n = 1; n <= 9999; ++n) {
        const QString name = base + QString::number(n) + ext;
        if (!heldOpen(name)) return name;
    }
    throw std::runtime_error(QStringLiteral("\"%1\" için yazılabilir dosya adı bulunamadı.").arg(base + ext).toStdString());
}

QString NumberFormatDecimals(const QString& displayFormat) {
    const int dot = displayFormat.indexOf(QLatin1Char('.'));
    if (dot < 0) return {};
    return displayFormat.mid(dot + 1, 10).section(QLatin1Char(';'), 0, 0);
}
