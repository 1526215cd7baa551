#include "reporting/engine/OnizlemeBasligi.h"

#include "ui/forms/ZTFormHeader.h"

#include <QApplication>
#include <QFileInfo>
#include <QWidget>

namespace rapor {

QString OnizlemeBasligi(const QString& RaporBasligi, const QString& Dosya) {
    if (!RaporBasligi.trimmed().isEmpty()) return RaporBasligi;
    QWidget* w = QApplication::activeModalWidget();
    if (!w) w = QApplication::activeWindow();
    if (w)
        for (const TZTFormHeader* h : w->findChildren<TZTFormHeader*>())
            if (!h->Title().trimmed().isEmpty()) return h->Title();
    return QFileInfo(Dosya).completeBaseName();
}

} // namespace rapor
