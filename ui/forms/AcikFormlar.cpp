/*
 * Keeps one list of guarded pointers to the open forms: Kaydet fills it, and Bul and Hepsi read
 * it. A destroyed form turns into a null entry, which the readers skip and the next Kaydet
 * removes. The other two functions take any form, listed or not, and search its child widgets for
 * TZtDBKontrol.
 */
#include "ui/forms/AcikFormlar.h"

#include "platform/db/DataSet.h"
#include "platform/db/DataSource.h"
#include "ui/controls/ZtDBKontrol.h"

#include <QPointer>
#include <QSet>
#include <QStackedWidget>
#include <QTabWidget>
#include <QWidget>

namespace acikform {

namespace {
QList<QPointer<QWidget>>& formlar() {
    static QList<QPointer<QWidget>> f;
    return f;
}
} // namespace

void Kaydet(QWidget* Form) {
    if (!Form) return;
    QList<QPointer<QWidget>>& f = formlar();
    f.removeAll(nullptr);
    for (const QPointer<QWidget>& p : f)
        if (p == Form) return;
    f.append(Form);
}

QWidget* Bul(const QString& SinifAdi) {
    const QList<QPointer<QWidget>>& f = formlar();
    for (auto it = f.crbegin(); it != f.crend(); ++it)
        if (*it && QLatin1String((*it)->metaObject()->className()) == SinifAdi) return *it;
    return nullptr;
}

QList<QWidget*> Hepsi() {
    QList<QWidget*> r;
    for (const QPointer<QWidget>& p : formlar())
        if (p) r << p;
    return r;
}

bool AlanaOdaklan(QWidget* Form, const QString& Alan) {
    if (!Form) return false;
    QWidget* hedef = nullptr;
    for (QWidget* w : Form->findChildren<QWidget*>()) {
        const auto* k = dynamic_cast<const TZtDBKontrol*>(w);
        if (k && k->DataField().compare(Alan, Qt::CaseInsensitive) == 0) {
            hedef = w;
            break;
        }
    }
    if (!hedef) return false;
    for (QWidget* c = hedef; c && c != Form; c = c->parentWidget()) {
        auto* yigin = qobject_cast<QStackedWidget*>(c->parentWidget());
        if (!yigin) continue;
        // A QTabWidget keeps its pages in an inner stack; switching through the tab widget keeps
        // its tab bar in step. The walk continues upwards, so nested pages open too.
        if (auto* sayfalar = qobject_cast<QTabWidget*>(yigin->parentWidget())) sayfalar->setCurrentWidget(c);
        else yigin->setCurrentWidget(c);
    }
    hedef->setFocus(Qt::OtherFocusReason);
    return true;
}

void BekleyenleriIptal(QWidget* Form) {
    if (!Form) return;
    QList<db::DataSet*> ds;
    // Controls often share a dataset, so each is collected once before any is cancelled.
    for (QWidget* w : Form->findChildren<QWidget*>())
        if (const auto* k = dynamic_cast<const TZtDBKontrol*>(w); k && k->DataSource() && k->DataSource()->dataSet())
            if (!ds.contains(k->DataSource()->dataSet())) ds << k->DataSource()->dataSet();
    for (db::DataSet* d : ds)
        if (d->editing()) d->cancel();
}

} // namespace acikform
