// List forms: filter conditions of a group, clearing, the ORDER BY line of the
// sort combos, the "FilterSort.Ini" records and the please-wait indicator.
#include "core/data/ZtAdQuery.h"
#include "core/data/ZtTempData.h"
#include "core/general/ZtFiltreUye.h"
#include "core/general/ZtFormClass.h"
#include "core/general/ZtGenel.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCollator>
#include <QComboBox>
#include <QFile>
#include <QFrame>
#include <QLabel>
#include <QLocale>
#include <QPointer>
#include <QStringDecoder>
#include <QStringEncoder>
#include <QVBoxLayout>
#include <algorithm>
#include <functional>
#include <stdexcept>

namespace {

// The filter members of Form in component order: containers that are not
// members themselves are walked in turn, depth first.
void walkMembers(QObject* parent, const QString& group, const std::function<void(QObject*)>& visit) {
    for (QObject* o : parent->children()) {
        if (TZtGenelCmp::FiltreGrubuUyeligi(o, group) || dynamic_cast<IZtFiltreUye*>(o)) visit(o);
        else walkMembers(o, group, visit);
    }
}

// The SQL lines of a dataset that takes conditions; null for other classes.
QStringList* sqlLines(db::DataSet* Ds, bool tempDataToo) {
    if (auto* q = dynamic_cast<db::SqlQuery*>(Ds)) return &q->sql();
    if (tempDataToo)
        if (auto* t = dynamic_cast<TZtTempData*>(Ds)) return &t->sql();
    return nullptr;
}

QStringList fieldListOf(const QObject* combo) {
    return combo ? combo->property("FieldList").toStringList() : QStringList();
}

// ---- FilterSort.Ini records
constexpr int kKeyCap = 30, kColCap = 100, kRecSize = 541;
constexpr int kColOffset[5] = {31, 132, 233, 334, 435};
constexpr int kFlagOffset = 536;

QByteArray toAnsi(const QString& s) {
    QStringEncoder enc("windows-1254");
    return enc.isValid() ? QByteArray(enc(s)) : s.toLatin1();
}
QString fromAnsi(const QByteArray& b) {
    QStringDecoder dec("windows-1254");
    return dec.isValid() ? QString(dec(b)) : QString::fromLatin1(b);
}
void putShort(QByteArray& rec, int off, int cap, const QString& s) {
    const QByteArray b = toAnsi(s).left(cap);
    rec[off] = char(b.size());
    std::copy(b.begin(), b.end(), rec.begin() + off + 1);
}
QByteArray getShort(const QByteArray& rec, int off, int cap) {
    const int n = std::min<int>(quint8(rec[off]), cap);
    return rec.mid(off + 1, n);
}

QString sortKey(QObject* Form, const QString& Prefix) {
    QObject* f = Form;
    if (Form && Form->objectName() == QLatin1String("FR_FilterSort1") && Form->isWidgetType())
        if (QWidget* p = static_cast<QWidget*>(Form)->parentWidget()) f = p->window();
    return Prefix + QString::fromLatin1(f ? f->metaObject()->className() : "");
}

// The index of the first record whose key matches on its first 30 characters; -1 when none.
int findRecord(const QByteArray& data, const QByteArray& key) {
    for (int i = 0; (i + 1) * kRecSize <= data.size(); ++i)
        if (getShort(data.mid(i * kRecSize, kRecSize), 0, kKeyCap) == key) return i;
    return -1;
}

QByteArray readAllOrThrow(const QString& path) {
    QFile f(path);
    if (!f.exists()) return {};
    if (!f.open(QIODevice::ReadOnly))
        throw std::runtime_error(("cannot read " + path + ": " + f.errorString()).toStdString());
    return f.readAll();
}

// ---- the wait panel
class TPanelFiltreA : public QFrame {
public:
    explicit TPanelFiltreA(QWidget* owner) : QFrame(owner) {
        setFixedSize(300, 74);
        setFrameShape(QFrame::StyledPanel);
        setAutoFillBackground(true);
        Label1 = new QLabel(this);
        Label1->setObjectName(QStringLiteral("Label1"));
        Label1->setFixedHeight(40);
        Label1->setAlignment(Qt::AlignCenter);
        QFont fnt = Label1->font();
        fnt.setPointSize(14);
        Label1->setFont(fnt);
        Label1->setStyleSheet(QStringLiteral("color: navy;"));
        auto* l = new QVBoxLayout(this);
        l->addWidget(Label1);
    }
    QLabel* Label1;
};

// The form and actions disabled for the running wait.
QPointer<QWidget> gBeklenenForm;
QPointer<TActionList> gBeklenenAksiyon;

} // namespace

QString TZtGenelCmp::CompFiltreKodu(QObject* AComp, const QString& AFiltreGrubu) {
    if (!AComp) return {};
    if (auto* m = dynamic_cast<IZtFiltreUye*>(AComp)) return m->UyeFiltreKodu(AFiltreGrubu);
    QString r;
    if (AComp->metaObject()->indexOfMethod("GetSelectedFilterCode(QString)") >= 0)
        QMetaObject::invokeMethod(AComp, "GetSelectedFilterCode", Qt::DirectConnection, Q_RETURN_ARG(QString, r),
                                  Q_ARG(QString, AFiltreGrubu));
    return r;
}

QString TZtGenelCmp::FFormSQLKodAktar(db::DataSet* Ds, QObject* Form, const QString& FiltreGrubu) {
    QStringList list;
    QStringList* target = Ds ? sqlLines(Ds, false) : &list;
    if (!Form) return {};
    walkMembers(Form, FiltreGrubu, [&](QObject* o) {
        if (!FiltreGrubuUyeligi(o, FiltreGrubu)) return;
        const QString c = CompFiltreKodu(o, FiltreGrubu);
        if (!c.trimmed().isEmpty() && target) target->append(c);
    });
    if (Ds) return {};
    QString r;
    for (const QString& l : list) r += l + QLatin1Char('\n');
    return r;
}

void TZtGenelCmp::FFormTemizle(QObject* Form, const QString& FiltreGrubu) {
    if (!Form) return;
    walkMembers(Form, FiltreGrubu, [&](QObject* o) {
        auto* m = dynamic_cast<IZtFiltreUye*>(o);
        if (!m) return;
        if (qstrcmp(o->metaObject()->className(), "TZtFiltreCustom") == 0) return m->UyeTemizle();
        if (FiltreGrubuUyeligi(o, FiltreGrubu) && static_cast<QWidget*>(o)->isEnabled()) m->UyeTemizle();
    });
}

QString TZtGenelCmp::FFormSiralamaSQLAktar(QWidget* Form, db::DataSet* Ds, const QString& Prefix) {
    if (!Form) return {};
    QObject* where = Form->findChild<QObject*>(QStringLiteral("FR_FilterSort1"));
    if (!where) where = Form;
    auto* first = where->findChild<QComboBox*>(Prefix + QStringLiteral("ComboSIRA1"));
    if (!first) return {};
    QString order;
    for (int i = 1; i <= 5; ++i) {
        auto* combo = where->findChild<QComboBox*>(Prefix + QStringLiteral("ComboSIRA%1").arg(i));
        if (!combo || combo->currentIndex() <= 0) continue;
        const QStringList fl = fieldListOf(combo);
        const QString col = combo->currentIndex() < fl.size() ? fl[combo->currentIndex()] : QString();
        if (col.isEmpty()) continue;
        if (order.contains(col + QLatin1Char(',')) || order.contains(col + QLatin1Char(' '))) continue;
        order += QLatin1Char(' ') + col;
        auto* check = where->findChild<QAbstractButton*>(Prefix + QStringLiteral("CheckTERS%1").arg(i));
        if (check && check->isChecked()) order += QStringLiteral(" DESC");
        order += QLatin1Char(',');
    }
    order.chop(1);
    if (order.trimmed().isEmpty()) return {};
    const QString line = QStringLiteral("ORDER BY ") + order;
    if (QStringList* sql = sqlLines(Ds, true)) sql->append(line);
    return line;
}

void TZtGenelCmp::FFormSiralamaComboAktar(db::DataSet& Query, const QList<QObject*>& Combos) {
    QList<QComboBox*> combos;
    for (QObject* o : Combos)
        if (auto* c = qobject_cast<QComboBox*>(o)) {
            const QSignalBlocker b(c);
            c->clear();
            c->setProperty("FieldList", QStringList());
            combos << c;
        }
    if (combos.isEmpty()) return;
    auto originOf = [](const db::Field& f) { return QString(f.origin).remove(QLatin1Char('"')); };
    QStringList tables;
    for (int i = 0; i < Query.fieldCount(); ++i) {
        const QString o = originOf(Query.field(i));
        if (o.trimmed().isEmpty()) continue;
        const QString t = o.section(QLatin1Char('.'), 0, 0);
        if (!tables.contains(t)) tables << t;
    }
    QComboBox* first = combos.first();
    QStringList values;
    for (int i = 0; i < Query.fieldCount(); ++i) {
        const db::Field& f = Query.field(i);
        const QString o = originOf(f);
        if (o.trimmed().isEmpty()) continue;
        const db::FieldType t = f.dataType();
        if (t == db::FieldType::Blob || t == db::FieldType::Memo || t == db::FieldType::WideMemo) continue;
        QString text = _(o);
        if (tables.size() >= 2) text += QStringLiteral(" (") + _(o.section(QLatin1Char('.'), 0, 0)) + QLatin1Char(')');
        if (text.contains(QLatin1String("OZELALANTANIM_")) && OzelAlanQuery) {
            const QString key = f.name().section(QLatin1Char('_'), 1);
            if (OzelAlanQuery->locate(QStringLiteral("BLKODU"), key))
                text = OzelAlanQuery->fieldByName(QStringLiteral("BASLIK")).asString();
        }
        first->addItem(text);
        values << o;
    }
    first->setProperty("FieldList", values);
    FFormSiraComboSirala(first);
    first->insertItem(0, _(QStringLiteral("Yok")));
    first->setProperty("FieldList", QStringList{QString()} + first->property("FieldList").toStringList());
    QStringList items;
    for (int i = 0; i < first->count(); ++i) items << first->itemText(i);
    for (int k = 1; k < combos.size(); ++k) {
        combos[k]->addItems(items);
        combos[k]->setProperty("FieldList", first->property("FieldList"));
    }
}

void TZtGenelCmp::FFormSiraComboSirala(QObject* Combo) {
    auto* c = qobject_cast<QComboBox*>(Combo);
    if (!c) return;
    const char* prop = c->property("FieldList").isValid() ? "FieldList" : "Values";
    const QStringList values = c->property(prop).toStringList();
    QList<QPair<QString, QString>> pairs;
    for (int i = 0; i < c->count(); ++i) pairs.append({c->itemText(i), i < values.size() ? values[i] : QString()});
    QCollator col(QLocale(QLocale::Turkish, QLocale::Turkey)); // the users' locale
    col.setCaseSensitivity(Qt::CaseInsensitive);
    std::stable_sort(pairs.begin(), pairs.end(), [&](const auto& a, const auto& b) {
        return col.compare(a.first, b.first) < 0;
    });
    QStringList items, vals;
    for (const auto& p : pairs) {
        items << p.first;
        vals << p.second;
    }
    const QSignalBlocker block(c);
    c->clear();
    c->addItems(items);
    c->setProperty(prop, vals);
}

void TZtGenelCmp::FFormSiralamaKaydet(QObject* Form, const QList<QObject*>& Combos, const QList<QObject*>& Checks,
                                      const QString& Prefix) {
    const QString path = IniDizini() + QStringLiteral("FilterSort.Ini");
    QByteArray data = readAllOrThrow(path);
    const QString key = sortKey(Form, Prefix);
    const int at = findRecord(data, toAnsi(key).left(kKeyCap));
    QByteArray rec(kRecSize, '\0');
    putShort(rec, 0, kKeyCap, key);
    for (int i = 0; i < 5; ++i) {
        auto* c = qobject_cast<QComboBox*>(Combos.value(i));
        QString col;
        if (c) {
            const QStringList fl = fieldListOf(c);
            if (c->currentIndex() >= 0 && c->currentIndex() < fl.size()) col = fl[c->currentIndex()];
        }
        putShort(rec, kColOffset[i], kColCap, col);
        auto* b = qobject_cast<QAbstractButton*>(Checks.value(i));
        rec[kFlagOffset + i] = char(b && b->isChecked() ? 1 : 0);
    }
    QFile f(path);
    if (!f.open(QIODevice::ReadWrite))
        throw std::runtime_error(("cannot write " + path + ": " + f.errorString()).toStdString());
    const qint64 pos = at >= 0 ? qint64(at) * kRecSize : (data.size() / kRecSize) * qint64(kRecSize);
    if (!f.seek(pos) || f.write(rec) != kRecSize)
        throw std::runtime_error(("cannot write " + path + ": " + f.errorString()).toStdString());
}

void TZtGenelCmp::FFormSiralamaYukle(QObject* Form, const QList<QObject*>& Combos, const QList<QObject*>& Checks,
                                     const QString& Prefix) {
    const QByteArray data = readAllOrThrow(IniDizini() + QStringLiteral("FilterSort.Ini"));
    const int at = findRecord(data, toAnsi(sortKey(Form, Prefix)).left(kKeyCap));
    const QByteArray rec = at >= 0 ? data.mid(at * kRecSize, kRecSize) : QByteArray();
    for (int i = 0; i < 5; ++i) {
        if (auto* c = qobject_cast<QComboBox*>(Combos.value(i)))
            c->setCurrentIndex(at >= 0 ? fieldListOf(c).indexOf(fromAnsi(getShort(rec, kColOffset[i], kColCap))) : 0);
        if (auto* b = qobject_cast<QAbstractButton*>(Checks.value(i)))
            b->setChecked(at >= 0 && rec[kFlagOffset + i] == 1);
    }
}

void TZtGenelCmp::FFormFiltreBasla(QWidget* Form, TActionList* ActList, const QString& Mesaj) {
    try {
        const QString m = Mesaj.isEmpty() ? _(QStringLiteral("Lütfen Bekleyiniz...")) : Mesaj;
        auto disable = [&] {
            if (Form) {
                Form->setEnabled(false);
                gBeklenenForm = Form;
            }
            ActionListEnabled(ActList, false);
            gBeklenenAksiyon = ActList;
        };
        if (K_FiltreForm) {
            if (auto* l = K_FiltreForm->findChild<QLabel*>(QStringLiteral("RxLabel1"))) l->setText(m);
            if (!K_FiltreForm->isVisible()) {
                disable();
                K_FiltreForm->show();
            }
        } else if (Form) {
            auto* p = Form->findChild<TPanelFiltreA*>(QStringLiteral("PanelFILTRE"));
            if (!p) {
                p = new TPanelFiltreA(Form);
                p->hide();
                p->setObjectName(QStringLiteral("PanelFILTRE"));
                p->move((Form->width() - p->width()) / 2, (Form->height() - p->height()) / 2);
                p->show();
                disable();
            }
            p->Label1->setText(m);
        }
        QApplication::processEvents();
    } catch (...) {
    }
}

void TZtGenelCmp::FFormFiltreBitir(QWidget* Form, TActionList* ActList) {
    try {
        if (K_FiltreForm) {
            K_FiltreForm->close();
        } else if (Form) {
            while (QWidget* p = Form->findChild<QWidget*>(QStringLiteral("PanelFILTRE"))) delete p;
        }
        ActionListEnabled(ActList, true);
        ActionListEnabled(gBeklenenAksiyon, true);
        if (Form) Form->setEnabled(true);
        if (gBeklenenForm) gBeklenenForm->setEnabled(true);
        gBeklenenForm = nullptr;
        gBeklenenAksiyon = nullptr;
        QApplication::processEvents();
    } catch (...) {
    }
}
