// Combo boxes, string lists and pick lists filled from queries; grid column letters.
#include "core/general/ZtGenel.h"
#include "core/data/ZtAdQuery.h"
#include "platform/db/DataSet.h"
#include "platform/db/Field.h"

#include <QAbstractItemView>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QComboBox>
#include <QFontMetrics>

void TZtGenelCmp::ComboBoxAutoDropDownWidht(QObject* Sender) {
    auto* combo = qobject_cast<QComboBox*>(Sender);
    if (!combo) return;
    int width = 0;
    for (int i = 0; i < combo->count(); ++i) {
        const int w = GetTextWidth(combo->window(), combo->itemText(i));
        if (width < w) width = w + 40;
    }
    combo->view()->setMinimumWidth(width);
}

void TZtGenelCmp::ComboDropDown(QObject* Sender) { ComboBoxAutoDropDownWidht(Sender); }

int TZtGenelCmp::GetTextWidth(QWidget* Form, const QString& Str) {
    return QFontMetrics(Form ? Form->font() : QFont()).horizontalAdvance(Str);
}

namespace {
QString column(const db::DataSet& ds, int i) { return ds.field(i).asString(); }
} // namespace

void TZtGenelCmp::ComboVeriAktarBase(db::DataSet& DataSet, const QList<QComboBox*>& Combos, QStringList* FieldList,
                                     bool BosSatir) {
    if (FieldList) FieldList->clear();
    for (QComboBox* c : Combos) {
        if (!c) continue;
        c->clear();
        if (BosSatir) {
            c->addItem(QStringLiteral(" "));
            if (FieldList) *FieldList << QStringLiteral(" ");
        }
    }
    const bool twoColumns = DataSet.fieldCount() > 1;
    for (DataSet.first(); !DataSet.eof(); DataSet.next())
        for (QComboBox* c : Combos) {
            if (!c) continue;
            c->addItem(column(DataSet, 0));
            if (FieldList) *FieldList << column(DataSet, twoColumns ? 1 : 0);
        }
    DataSet.close();
}

void TZtGenelCmp::ComboVeriAktar(TZtAdConnection& Connection, const QString& SqlStr, QStringList* FieldList,
                                 bool BosSatir, const QList<QComboBox*>& Combos) {
    std::unique_ptr<TZtAdQuery> q = QueryCreate(Connection, SqlStr, false);
    ComboVeriAktarBase(*q, Combos, FieldList, BosSatir);
}

namespace {
// Drop-down edits carry the properties Items and Values (string lists).
void fillItemsValues(db::DataSet& q, const QList<QObject*>& edits, bool blank) {
    QList<QStringList> items(edits.size()), values(edits.size());
    if (blank)
        for (int i = 0; i < edits.size(); ++i) {
            items[i] << QString();
            values[i] << QString();
        }
    const int valueColumn = q.fieldCount() > 1 ? 1 : 0;
    for (q.first(); !q.eof(); q.next())
        for (int i = 0; i < edits.size(); ++i) {
            items[i] << column(q, 0);
            values[i] << column(q, valueColumn);
        }
    q.close();
    for (int i = 0; i < edits.size(); ++i) {
        if (!edits[i]) continue;
        edits[i]->setProperty("Items", items[i]);
        edits[i]->setProperty("Values", values[i]);
    }
}
} // namespace

void TZtGenelCmp::ComboVeriAktarB(TZtAdConnection& Connection, const QString& SqlStr, const QList<QObject*>& Edits) {
    std::unique_ptr<TZtAdQuery> q = QueryCreate(Connection, SqlStr, false);
    fillItemsValues(*q, Edits, false);
}

void TZtGenelCmp::ComboVeriAktarC(TZtAdConnection& Connection, const QString& SqlStr, bool BosSatir,
                                  const QList<QObject*>& Edits) {
    std::unique_ptr<TZtAdQuery> q = QueryCreate(Connection, SqlStr, false);
    fillItemsValues(*q, Edits, BosSatir);
}

void TZtGenelCmp::StringsVeriAktar(TZtAdConnection& Connection, const QString& SqlStr, bool BosSatir,
                                   const QList<QStringList*>& Strings) {
    for (QStringList* s : Strings) {
        s->clear();
        if (BosSatir) *s << QString();
    }
    std::unique_ptr<TZtAdQuery> q = QueryCreate(Connection, SqlStr, false); // freed on every path
    for (q->first(); !q->eof(); q->next())
        for (int i = 0; i < Strings.size(); ++i)
            if (i < q->fieldCount()) *Strings[i] << column(*q, i);
}

void TZtGenelCmp::PersonelComboYukle(const QList<QComboBox*>& Combos) {
    for (QComboBox* c : Combos) {
        if (!c) continue;
        c->clear();
        c->addItems(Server_UserList);
        c->insertItem(0, QStringLiteral(" "));
        if (!DBUserName.trimmed().isEmpty()) c->insertItem(1, DBUserName);
    }
}

bool TZtGenelCmp::AssignObject(QObject* Source, const QStringList& Properties, bool ShowError,
                               const QList<QObject*>& Targets) {
    for (QObject* t : Targets)
        for (const QString& name : Properties) {
            const QByteArray n = name.toLatin1();
            const int si = Source->metaObject()->indexOfProperty(n.constData());
            const int ti = t->metaObject()->indexOfProperty(n.constData());
            if (si < 0 || ti < 0 || !t->setProperty(n.constData(), Source->property(n.constData()))) {
                if (ShowError) MessageBox(name + QStringLiteral(" property not found."), QString(), 0x10);
                return false;
            }
        }
    return true;
}

QString TZtGenelCmp::GridCollNameBul(int ACollIndex) {
    QString r;
    for (int n = ACollIndex; n > 0; n = (n - 1) / 26) r.prepend(QChar(u'A' + (n - 1) % 26));
    return r;
}

void TZtGenelCmp::GridPickListAutoPopup(QWidget* Form) {
    QWidget* active = Form ? Form->focusWidget() : nullptr;
    if (!active) return;
    // F2 opens the cell editor, Alt+Down its pick list
    QCoreApplication::postEvent(active, new QKeyEvent(QEvent::KeyPress, Qt::Key_F2, Qt::NoModifier));
    QCoreApplication::postEvent(active, new QKeyEvent(QEvent::KeyRelease, Qt::Key_F2, Qt::NoModifier));
    QCoreApplication::postEvent(active, new QKeyEvent(QEvent::KeyPress, Qt::Key_Alt, Qt::AltModifier));
    QCoreApplication::postEvent(active, new QKeyEvent(QEvent::KeyPress, Qt::Key_Down, Qt::AltModifier));
    QCoreApplication::postEvent(active, new QKeyEvent(QEvent::KeyRelease, Qt::Key_Down, Qt::AltModifier));
    QCoreApplication::postEvent(active, new QKeyEvent(QEvent::KeyRelease, Qt::Key_Alt, Qt::NoModifier));
}
