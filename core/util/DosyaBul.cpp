#include "core/util/DosyaBul.h"

#include <QDir>

QString DosyaBul(const QString& folder, const QString& name) {
    QDir d(folder);
    const QStringList files = d.entryList(QDir::Files);
    for (const QString& f : files)
        if (f.compare(name, Qt::CaseInsensitive) == 0) return d.filePath(f);
    return d.filePath(name);
}
