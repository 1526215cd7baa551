// The "Raporlar" menu made from the report submenus of the module menus,
// after the rights have hidden what the user may not open.
#include "shell/mainwindow/AnaF.h"

#include <QMenu>
#include <QMenuBar>

namespace {

// A component name of a caption: ASCII letters and digits, Turkish letters
// without their marks, nothing else.
QString bilesenAdi(const QString& Baslik) {
    static const QString tr = QString::fromUtf8("ÇçÖöŞşİıÜüĞğ"), ascii = QStringLiteral("CcOoSsIiUuGg");
    QString ad;
    for (const QChar c : Baslik) {
        if ((c >= QLatin1Char('a') && c <= QLatin1Char('z')) || (c >= QLatin1Char('A') && c <= QLatin1Char('Z')) ||
            (c >= QLatin1Char('0') && c <= QLatin1Char('9')))
            ad += c;
        else if (const qsizetype i = tr.indexOf(c); i >= 0)
            ad += ascii[i];
    }
    return ad;
}

QString metin(const QAction* a) { return a->text().remove(QLatin1Char('&')); }

} // namespace

void TAnaF::RaporMenuOlustur() {
    if (!MainMenu1) return;
    QAction* raporlar = MainMenu1->findChild<QAction*>(QStringLiteral("Raporlar1"));
    QMenu* hedef = raporlar ? raporlar->menu() : nullptr;
    if (!hedef) return;
    for (QAction* a : hedef->actions()) {
        hedef->removeAction(a);
        if (QMenu* m = a->menu()) m->deleteLater();
        if (a->parent() == this || a->parent() == hedef) a->deleteLater();
    }
    int grupSayaci = -1, ogeSayaci = -1;
    for (QAction* ust : MainMenu1->actions()) {
        const QString baslik = metin(ust);
        if (!ust->isVisible() || !ust->menu() || baslik.contains(QLatin1String("Raporlar")) ||
            baslik.contains(QLatin1String("Muhasebe")))
            continue;
        for (QAction* alt : ust->menu()->actions()) {
            if (!alt->isVisible() || alt->property("Tag").toInt() != 65 || !metin(alt).contains(QLatin1String("Raporlar")) ||
                !alt->menu())
                continue;
            auto* grup = new QMenu(baslik + QStringLiteral(" Raporları"), hedef);
            grup->menuAction()->setIcon(alt->icon());
            grup->menuAction()->setObjectName(bilesenAdi(grup->title()) + QString::number(grupSayaci + 1));
            hedef->addMenu(grup);
            ++grupSayaci;
            for (QAction* cocuk : alt->menu()->actions()) {
                if (!cocuk->isVisible()) continue;
                QAction* kopya = cocuk->isSeparator() ? grup->addSeparator() : grup->addAction(cocuk->icon(), cocuk->text());
                if (!cocuk->isSeparator()) {
                    kopya->setObjectName(bilesenAdi(metin(cocuk)) + QString::number(ogeSayaci + 1));
                    // one route: the original runs, with its rights and registration
                    kopya->setEnabled(cocuk->isEnabled());
                    connect(cocuk, &QAction::changed, kopya, [kopya, cocuk] { kopya->setEnabled(cocuk->isEnabled()); });
                    connect(kopya, &QAction::triggered, this, [this, cocuk] { MenuCalistir(cocuk); });
                }
                ++ogeSayaci;
            }
        }
    }
}
