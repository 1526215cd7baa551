// Combo boxes, string lists and pick lists filled from queries; grid column letters.
#include "core/general/ZtGenel.h"
#include "core/data/ZtAdQuery.h"
#include "core/data/ZtIBQuery.h"
#include "platform/db/SqlQuery.h"
#include "platform/db/DataSet.h"
#include "platform/db/Field.h"

#include <QAbstractItemView>
#include <QAction>
#include <QMetaMethod>
#include <QWidget>
#include <stdexcept>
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

// ---------------------------------------------------------------- grid helpers

namespace {
TZtGridKolonlari* kolonlar(QObject* Grid) { return dynamic_cast<TZtGridKolonlari*>(Grid); }

void pickListDoldur(db::DataSet& q, const TZtGridKolon& Column) {
    QStringList items;
    for (q.first(); !q.eof(); q.next()) items << q.field(0).asString();
    q.close();
    if (Column) Column.Grid->KolonPickListYap(Column.Index, items);
}
} // namespace

void TZtGenelCmp::ComboVeriAktarIB(db::Connection& Connection, const QString& SqlStr, QStringList* FieldList,
                                   bool BosSatir, const QList<QComboBox*>& Combos) {
    std::unique_ptr<TZtIBQuery> q = QueryCreateIB(Connection, SqlStr, false);
    ComboVeriAktarBase(*q, Combos, FieldList, BosSatir);
}

void TZtGenelCmp::PickListVeriAktar(TZtAdConnection& Connection, const QString& SQLStr, const TZtGridKolon& Column) {
    std::unique_ptr<TZtAdQuery> q = QueryCreate(Connection, SQLStr, false);
    pickListDoldur(*q, Column);
}

void TZtGenelCmp::PickListVeriAktarIB(db::Connection& Connection, const QString& SQLStr, const TZtGridKolon& Column) {
    std::unique_ptr<TZtIBQuery> q = QueryCreateIB(Connection, SQLStr, false);
    pickListDoldur(*q, Column);
}

TZtGridKolon TZtGenelCmp::GriddeAlanBulCol(QObject* Grid, const QString& FieldName) {
    TZtGridKolonlari* g = kolonlar(Grid);
    const int i = GriddeAlanBulIndex(Grid, FieldName, false);
    return i < 0 ? TZtGridKolon{} : TZtGridKolon{g, i};
}

int TZtGenelCmp::GriddeAlanBulIndex(QObject* Grid, const QString& FieldName, bool VisibleControl) {
    TZtGridKolonlari* g = kolonlar(Grid);
    if (!g) return -1;
    for (int i = 0; i < g->KolonSayisi(); ++i)
        if (g->KolonAlani(i) == FieldName && (!VisibleControl || g->KolonGorunur(i))) return i;
    return -1;
}

void TZtGenelCmp::GriddeAlanSakla(QObject* Grid, const QString& Alan, bool Vsb) {
    const int i = GriddeAlanBulIndex(Grid, Alan, false);
    if (i < 0) return;
    TZtGridKolonlari* g = kolonlar(Grid);
    g->KolonGorunurYap(i, Vsb && g->GetUserColVisible(Alan));
}

void TZtGenelCmp::GriddeAlanSaklaA(QObject* Grid, const QStringList& Alanlar, bool Vsb) {
    TZtGridKolonlari* g = kolonlar(Grid);
    if (!g) return;
    for (int i = 0; i < g->KolonSayisi(); ++i) {
        const QString f = g->KolonAlani(i);
        if (ZtIn(f, Alanlar)) g->KolonGorunurYap(i, Vsb && g->GetUserColVisible(f));
    }
}

void TZtGenelCmp::GriddeAlanSil(QObject* Grid, const QStringList& Alanlar) {
    TZtGridKolonlari* g = kolonlar(Grid);
    if (!g) return;
    for (int i = g->KolonSayisi() - 1; i >= 0; --i)
        if (ZtIn(g->KolonAlani(i), Alanlar)) g->KolonSil(i);
}

void TZtGenelCmp::GridParentYukseklikAyarla(QObject* Grid, bool ParentVar, int EkDeger, int MaxHeight) {
    TZtGridKolonlari* g = kolonlar(Grid);
    if (!g) return;
    db::DataSet* ds = g->DataSet();
    int records = 0;
    if (ds && ds->active()) {
        if (dynamic_cast<db::SqlQuery*>(ds)) {
            ds->disableControls();
            try {
                ds->fetchAll();
            } catch (...) {
                ds->enableControls();
                throw;
            }
            ds->enableControls();
        }
        records = ds->recordCount();
    }
    const int n = records > 0 ? records + 1 : 2;
    QWidget* w = g->GridWidget();
    int h = (g->RowsHeight() + 1) * n + EkDeger + 15;
    if (ParentVar && w->parentWidget()) {
        h += w->y();
        if (MaxHeight > 0) h = std::min(h, MaxHeight);
        w->parentWidget()->setFixedHeight(h);
    } else {
        if (MaxHeight > 0) h = std::min(h, MaxHeight);
        w->setFixedHeight(h);
    }
}

QString TZtGenelCmp::GetOrigin(const db::Field& Field) {
    QString o = Field.origin;
    return o.remove(QLatin1Char('"'));
}

bool TZtGenelCmp::ActionExecuteVar(const QAction* Action) {
    // isSignalConnected() is protected; reached through a pointer to QObject's member
    struct Peek : QObject {
        static bool connected(const QObject* o, const QMetaMethod& m) { return (o->*(&Peek::isSignalConnected))(m); }
    };
    return Action && Peek::connected(Action, QMetaMethod::fromSignal(&QAction::triggered));
}

void TZtGenelCmp::GridTitleClick(db::DataSet& DataSet, QComboBox* Combo, db::Field& Field, QAction* Filtrele) {
    if (!Combo) return;
    const QStringList list = Combo->property("FieldList").toStringList();
    const QString origin = GetOrigin(Field);
    const int before = Combo->currentIndex();
    int index = list.indexOf(origin);
    Combo->setCurrentIndex(index);
    if (index == 0 && origin.isEmpty() && Field.name().endsWith(QLatin1String("_C"))) {
        // a calculated "_C" field sorts by the field it shows
        if (db::Field* base = DataSet.findField(Field.name().chopped(2))) {
            index = list.indexOf(GetOrigin(*base));
            Combo->setCurrentIndex(index);
        }
    }
    if (list.contains(origin) && ActionExecuteVar(Filtrele) && Combo->currentIndex() != before) Filtrele->trigger();
}

QPoint TZtGenelCmp::GridXY(QObject* Grid, bool ScreenPosition) {
    TZtGridKolonlari* g = kolonlar(Grid);
    if (!g) return {};
    const QRect r = g->AktifHucre();
    const QPoint p(r.left() + 2, r.top() + g->RowsHeight() + 2);
    QWidget* w = g->GridWidget();
    return ScreenPosition ? w->mapToGlobal(p) : w->mapToParent(p);
}

std::function<void(TZtGenelCmp&, QWidget*)> TZtGenelCmp::GridTamEkranGoster;

void TZtGenelCmp::GridTamEkran(QWidget* Grid) {
    if (!GridTamEkranGoster)
        throw std::logic_error("GridTamEkran: no full-screen grid form is registered (RegisterGridForms)");
    if (Grid) GridTamEkranGoster(*this, Grid);
}

std::function<bool(TZtGenelCmp&, QStringList&, QStringList&, const QString&, const QString&, const QString&)>
    TZtGenelCmp::DualListGoster;

void TZtGenelCmp::DualListAyarla(const QStringList& SourceList, db::Field& DBField, const QString& BlockName,
                                 const QString& Title, const QString& SourceCaption, const QString& DestCaption) {
    if (!DualListGoster)
        throw std::logic_error("DualListAyarla: no dual list chooser is registered (RegisterGridForms)");
    QString stored;
    if (!BlockName.isEmpty()) stored = BlobGetPart(DBField, BlockName);
    else stored = DBField.dataType() == db::FieldType::Blob ? QString::fromUtf8(DBField.asBytes()) : DBField.asString();
    QStringList right = stored.split(QLatin1Char('|'));
    if (!right.isEmpty() && right.last().isEmpty()) right.removeLast();  // the text ends with a separator
    QStringList left;
    for (const QString& s : SourceList)
        if (!right.contains(s)) left << s;
    if (!DualListGoster(*this, left, right, Title, SourceCaption, DestCaption)) return;
    QString value;
    for (const QString& s : right) value += s + QLatin1Char('|');
    if (!BlockName.isEmpty()) {
        BlobSetPart(DBField, BlockName, value);
        return;
    }
    db::DataSet& ds = DBField.dataSet();
    if (!ds.editing()) ds.edit();
    if (DBField.dataType() == db::FieldType::Blob) DBField.setValue(value.toUtf8());
    else DBField.setAsString(value);
}
