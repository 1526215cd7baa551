/*
 * Takes the first source whose text is not blank. Blank is judged after trimming, but the title
 * comes back untrimmed.
 */
#include "reporting/engine/OnizlemeBasligi.h"

#include "ui/forms/ZTFormHeader.h"

#include <QApplication>
#include <QFileInfo>
#include <QWidget>

namespace rapor {

QString OnizlemeBasligi(const QString& RaporBasligi, const QString& Dosya) {
    if (!RaporBasligi.trimmed().isEmpty()) return RaporBasligi;
    // the modal form first, then the active window, then any form shown
    QList<QWidget*> formlar{QApplication::activeModalWidget(), QApplication::activeWindow()};
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible()) formlar << w;
    // Modal and active window are null when there is none. A window listed twice does no harm,
    // since the first title found ends the search.
    for (QWidget* w : formlar)
        if (w)
            for (const TZTFormHeader* h : w->findChildren<TZTFormHeader*>())
                if (!h->Title().trimmed().isEmpty()) return h->Title();
    return QFileInfo(Dosya).completeBaseName();
}

} // namespace rapor
