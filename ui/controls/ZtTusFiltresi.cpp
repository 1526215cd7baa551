/*
 * Attaches key-press filters to widgets, one rule per filter. The exported functions differ only
 * in the rule and form they pass to kur, which creates and installs the filter. eventFilter then
 * decides for each key press: true swallows the key, false lets the widget have it.
 */
#include "ui/controls/ZtTusFiltresi.h"

#include "core/general/ZtGenel.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>

namespace tusfiltre {
namespace {

enum class Kural { Enter, Genel, Kesme, Liste, Hic };

class Filtre : public QObject {
public:
    Filtre(QWidget* form, Kural kural, QObject* sahip) : QObject(sahip), form_(form), kural_(kural) {}

    bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() != QEvent::KeyPress) return false;
        auto* k = static_cast<QKeyEvent*>(e);
        const bool enter = k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter;
        switch (kural_) {
        case Kural::Kesme: return k->text() == QLatin1String("'");
        case Kural::Hic: return k->key() != Qt::Key_Tab && k->key() != Qt::Key_Backtab;
        case Kural::Enter:
            if (!enter) return false;
            return tab();
        case Kural::Genel: {
            // Without ZtGenel1 this rule falls back to blocking the apostrophe.
            if (!ZtGenel1) return k->text() == QLatin1String("'");
            QChar c = TZtGenelCmp::KeyPressChar(k);
            if (c.isNull()) return false;
            const QChar once = c;
            ZtGenel1->KeyPressKontrol(form_, c);
            // A character that differs after the check means the key is swallowed.
            return c != once;
        }
        case Kural::Liste: {
            auto* combo = qobject_cast<QComboBox*>(o);
            // For an editable combo the event can come from its line edit, whose parent is the
            // combo.
            if (!combo && o->parent()) combo = qobject_cast<QComboBox*>(o->parent());
            // An open list needs its keys, Enter included, to move and choose.
            if (combo && combo->view()->isVisible()) return false;
            if (enter) return tab();
            switch (k->key()) {
            case Qt::Key_Escape:
            case Qt::Key_Up:
            case Qt::Key_Down:
            case Qt::Key_Tab:
            case Qt::Key_Backtab: return false;
            // Everything else is swallowed, so typing can't change the combo.
            default: return true;
            }
        }
        }
        return false;
    }

private:
    // Returns true even without ZtGenel1, so Enter never reaches the widget through this path.
    bool tab() {
        QChar c(u'\r');
        if (ZtGenel1) ZtGenel1->TabMesaj(form_, c);
        return true;
    }
    QWidget* form_;
    Kural kural_;
};

void kur(QWidget* form, Kural kural, QWidget* w) {
    if (!w) return;
    // The widget owns the filter, so both go together; the form is only a plain pointer and must
    // outlive the filter's use.
    auto* f = new Filtre(form, kural, w);
    w->installEventFilter(f);
    // Typing in an editable combo goes to its line edit, which needs the filter too. The line edit
    // must already exist when this runs.
    if (auto* c = qobject_cast<QComboBox*>(w); c && c->lineEdit()) c->lineEdit()->installEventFilter(f);
}

} // namespace

void EnterIleGec(QWidget* Form, const QList<QWidget*>& Kontroller) {
    for (QWidget* w : Kontroller) kur(Form, Kural::Enter, w);
}
void GenelFiltre(QWidget* Form, const QList<QWidget*>& Kontroller) {
    for (QWidget* w : Kontroller) kur(Form, Kural::Genel, w);
}
void KesmeYok(const QList<QWidget*>& Kontroller) {
    for (QWidget* w : Kontroller) kur(nullptr, Kural::Kesme, w);
}
void SadeceListe(QWidget* Form, const QList<QComboBox*>& Combolar) {
    for (QComboBox* c : Combolar) kur(Form, Kural::Liste, c);
}
void TusAlmaz(const QList<QComboBox*>& Combolar) {
    for (QComboBox* c : Combolar) kur(nullptr, Kural::Hic, c);
}

} // namespace tusfiltre
