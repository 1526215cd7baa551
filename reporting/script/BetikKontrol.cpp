/*
 * Exposes Qt widgets, actions and timers to the script engine as classes with properties, methods
 * and events. KontrolSiniflariKaydet registers the classes; a script access then arrives as an
 * ObjectHandle, is checked and cast by helpers such as qo and wd, and ends in a plain Qt call.
 * Objects going to the script pass through NesneDegeri, which takes their script class from
 * NesneSinifi. What Qt has no place for hangs below the object as child QObjects: its assigned
 * handlers, and the proxies for its font and lines. OlayAta stores a handler, Olay reads it, and a
 * Qt signal or OlayCagir runs it.
 */
#include "reporting/script/BetikKontrol.h"

#include "platform/script/ScriptEngine.h"
#include "reporting/script/BetikGrafik.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QGroupBox>
#include <QHash>
#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QLineEdit>
#include <QListWidget>
#include <QScrollArea>
#include <QScrollBar>
#include <QTimer>
#include <QStackedWidget>
#include <QMetaObject>
#include <QPlainTextEdit>
#include <QPointer>
#include <QRadioButton>
#include <QTextEdit>
#include <QToolBar>
#include <QWidget>

using pscript::Engine;
using pscript::ObjectHandle;
using pscript::Value;

namespace betik {

namespace {

using A = Value* const*;

// The script routines assigned to one object's event properties; a child of
// the object, so it goes with it.
class OlayTutucu : public QObject {
public:
    // The parent is also the sender that cagir hands to the script, so a holder has to stay under
    // the object it was made for.
    explicit OlayTutucu(QObject* sahip) : QObject(sahip) {}
    // One assigned handler. motor is a raw pointer and may be followed only while omur has not
    // expired. baglanti stays empty for an event with no Qt signal behind it; such a handler runs
    // through OlayCagir.
    struct Kayit {
        Value yordam;
        Engine* motor = nullptr;
        std::weak_ptr<void> omur;
        QMetaObject::Connection baglanti;
    };
    // Neither cagir nor the map changes the case of a key, so callers pass names through
    // identUpper first. OlayAta erases the old entry before it inserts, which keeps one handler
    // per event.
    QHash<QString, Kayit> olaylar; // upper-case event name

    // Searches the direct children only, which is where the constructor puts the holder. With yap
    // false a missing holder gives null and the object is left unchanged, so reading an event adds
    // nothing to it.
    static OlayTutucu* bul(QObject* o, bool yap) {
        for (QObject* c : o->children())
            if (auto* t = dynamic_cast<OlayTutucu*>(c)) return t;
        return yap ? new OlayTutucu(o) : nullptr;
    }
    // Calls the handler with the object as sender; false when none can run.
    // The engine may be gone (a timer or a paint after its host): nothing runs.
    bool cagir(const QString& olay) {
        auto it = olaylar.find(olay);
        // The life token is tested before motor is used, because the pointer says nothing about
        // whether the engine still exists.
        if (it == olaylar.end() || it->omur.expired() || !it->motor) return false;
        const pscript::ProcData* d = it->yordam.proc();
        if (!d || !d->routine) return false;
        Engine& e = *it->motor;
        std::vector<Value> args;
        // A routine declared without parameters gets an empty argument list; one with parameters
        // gets the sender as its first.
        if (Engine::paramCount(d->routine) >= 1) args.push_back(NesneDegeri(e, parent()));
        e.callProc(it->yordam, args);
        return true;
    }
};

// A widget's font as a script object.
// The widget's one proxy of that kind, made on first use (a child, so it goes with it).
template <class T>
T* vekil(QWidget* w) {
    // The proxy type is found by dynamic_cast because these classes declare no meta-object of
    // their own. Repeated reads of Font or Lines therefore reach the same proxy instead of adding
    // a child each time.
    for (QObject* c : w->children())
        if (auto* f = dynamic_cast<T*>(c)) return f;
    return new T(w);
}

// Keeps no copy of the font: a read takes the widget's current font and text colour, and a write
// puts the changed ones back at once. The proxy therefore follows changes made to the widget from
// elsewhere.
class FontVekili : public QObject, public CizimAraci {
public:
    explicit FontVekili(QWidget* w) : QObject(w), widget(w) {}
    QWidget* widget;
    Value Oku(const QString& uye) const override {
        return FontUyesi(widget->font(), widget->palette().color(widget->foregroundRole()), uye);
    }
    // Works on copies of the font and the colour, lets FontUyesiYaz change whichever the member
    // belongs to, and then applies only what differs.
    void Yaz(const QString& uye, const Value& v) override {
        QFont f = widget->font();
        QColor c = widget->palette().color(widget->foregroundRole());
        const QColor once = c;
        FontUyesiYaz(f, c, uye, v);
        if (f != widget->font()) widget->setFont(f);
        // Setting a palette makes the widget keep that colour instead of taking it from its
        // parent, so a write that touched only the font must not reach setPalette.
        if (c != once) {
            QPalette p = widget->palette();
            p.setColor(widget->foregroundRole(), c);
            widget->setPalette(p);
        }
    }
};

// A memo's lines as a script object.
class SatirVekili : public QObject {
public:
    explicit SatirVekili(QWidget* w) : QObject(w), widget(w) {}
    QWidget* widget;
    // Returns a copy of the lines; a change takes effect only when the list is passed to yaz. A
    // widget that is itself a SatirKaynagi is asked first, so its own answer wins over the list
    // and text cases.
    QStringList satirlar() const {
        if (auto* k = dynamic_cast<SatirKaynagi*>(widget)) return k->Satirlar();
        if (auto* l = qobject_cast<QListWidget*>(widget)) {
            QStringList r;
            for (int i = 0; i < l->count(); ++i) r << l->item(i)->text();
            return r;
        }
        const QString t = metinAl();
        // Splitting an empty string would give one empty line, so an empty text is turned into no
        // lines at all. "a\nb" gives two lines, and "a\n" also gives two, the second one empty.
        return t.isEmpty() ? QStringList() : t.split(QLatin1Char('\n'));
    }
    // Replaces the whole content, in the same order of cases as satirlar. A widget of any other
    // type is left as it is.
    void yaz(const QStringList& l) const {
        if (auto* k = dynamic_cast<SatirKaynagi*>(widget)) k->SatirlariYaz(l);
        else if (auto* w = qobject_cast<QListWidget*>(widget)) {
            // clear() loses the current row, so it is remembered and restored if the new list
            // still reaches that far: row 2 comes back with three lines but not with two. With no
            // current row i is -1, which passes the test and selects nothing.
            const int i = w->currentRow();
            w->clear();
            w->addItems(l);
            if (i < l.size()) w->setCurrentRow(i);
        } else if (auto* p = qobject_cast<QPlainTextEdit*>(widget)) p->setPlainText(l.join(QLatin1Char('\n')));
        else if (auto* t = qobject_cast<QTextEdit*>(widget)) t->setPlainText(l.join(QLatin1Char('\n')));
    }

private:
    // A widget that is no text editor gives an empty string, which satirlar turns into an empty
    // list.
    QString metinAl() const {
        if (auto* p = qobject_cast<QPlainTextEdit*>(widget)) return p->toPlainText();
        if (auto* t = qobject_cast<QTextEdit*>(widget)) return t->toPlainText();
        return {};
    }
};

// A member the object lacks: Self of a report script is the report
// component (declared a form), a report control is no widget.

QObject* qo(ObjectHandle& h, const QString& uye = {}) {
    // UyeYok does not return, so the cast is reached only for handles that hold a QObject. uye
    // serves the error message alone.
    if (!h.isQObject) UyeYok(h, uye);
    return static_cast<QObject*>(h.get());
}
QWidget* wd(ObjectHandle& h, const QString& uye) {
    // qo is called below without a member name, so this test is what gets the name into the
    // message. A QObject that is no widget, such as a timer or an action, fails at the second
    // test.
    if (!h.isQObject) UyeYok(h, uye);
    auto* w = qobject_cast<QWidget*>(qo(h));
    if (!w) UyeYok(h, uye);
    return w;
}

// Script class names of Qt classes, tried along the meta-object chain.
const QHash<QString, QString>& qtAdlari() {
    // The order of entries does not matter, since NesneSinifi walks from the most derived class
    // upwards and takes the nearest hit. A QCheckBox is found before its base QAbstractButton,
    // while a QPushButton has no entry here and gets TButton through that base.
    static const QHash<QString, QString> t = {
        {QStringLiteral("QLabel"), QStringLiteral("TLabel")},
        {QStringLiteral("QCheckBox"), QStringLiteral("TCheckBox")},
        {QStringLiteral("QRadioButton"), QStringLiteral("TRadioButton")},
        {QStringLiteral("QAbstractButton"), QStringLiteral("TButton")},
        {QStringLiteral("QLineEdit"), QStringLiteral("TEdit")},
        {QStringLiteral("QPlainTextEdit"), QStringLiteral("TMemo")},
        {QStringLiteral("QTextEdit"), QStringLiteral("TMemo")},
        {QStringLiteral("QComboBox"), QStringLiteral("TComboBox")},
        {QStringLiteral("QGroupBox"), QStringLiteral("TGroupBox")},
        {QStringLiteral("QToolBar"), QStringLiteral("TToolBar")},
        {QStringLiteral("QDialog"), QStringLiteral("TForm")},
        {QStringLiteral("QClipboard"), QStringLiteral("TClipboard")},
        {QStringLiteral("QCoreApplication"), QStringLiteral("TApplication")},
        {QStringLiteral("QAction"), QStringLiteral("TMenuItem")},
        {QStringLiteral("QMenu"), QStringLiteral("TPopupMenu")},
        {QStringLiteral("QMenuBar"), QStringLiteral("TMainMenu")},
        {QStringLiteral("QListWidget"), QStringLiteral("TListBox")},
        {QStringLiteral("QScrollBar"), QStringLiteral("TScrollBar")},
        {QStringLiteral("QScrollArea"), QStringLiteral("TScrollBox")},
        {QStringLiteral("QStackedWidget"), QStringLiteral("TNotebook")},
        {QStringLiteral("QTimer"), QStringLiteral("TTimer")},
    };
    return t;
}

// Backs both Caption and Text, so the Caption of an edit is its content. None of the tested
// classes derives from another, so their order is free; other widgets fall back to the window
// title.
QString metin(QWidget* w) {
    if (auto* l = qobject_cast<QLabel*>(w)) return l->text();
    if (auto* b = qobject_cast<QAbstractButton*>(w)) return b->text();
    if (auto* g = qobject_cast<QGroupBox*>(w)) return g->title();
    if (auto* e = qobject_cast<QLineEdit*>(w)) return e->text();
    if (auto* p = qobject_cast<QPlainTextEdit*>(w)) return p->toPlainText();
    if (auto* t = qobject_cast<QTextEdit*>(w)) return t->toPlainText();
    if (auto* c = qobject_cast<QComboBox*>(w)) return c->currentText();
    return w->windowTitle();
}

// Has to cover the same types as metin, or a value written would not be read back. A combo box
// that is not editable only switches to an item with exactly this text, and stays as it was when
// there is none.
void metinYaz(QWidget* w, const QString& v) {
    if (auto* l = qobject_cast<QLabel*>(w)) l->setText(v);
    else if (auto* b = qobject_cast<QAbstractButton*>(w)) b->setText(v);
    else if (auto* g = qobject_cast<QGroupBox*>(w)) g->setTitle(v);
    else if (auto* e = qobject_cast<QLineEdit*>(w)) e->setText(v);
    else if (auto* p = qobject_cast<QPlainTextEdit*>(w)) p->setPlainText(v);
    else if (auto* t = qobject_cast<QTextEdit*>(w)) t->setPlainText(v);
    else if (auto* c = qobject_cast<QComboBox*>(w)) c->setCurrentText(v);
    else w->setWindowTitle(v);
}

// Returns the class if the engine already has it, in which case ust is ignored. That lets several
// registration routines name the same class without adding it twice.
pscript::ClassDesc* sinif(Engine& e, const char* ad, const char* ust) {
    if (pscript::ClassDesc* c = e.findClass(QLatin1String(ad))) return c;
    return e.addClass(QLatin1String(ad), QLatin1String(ust));
}

using Oku = std::function<Value(QWidget*)>;
using Yaz = std::function<void(QWidget*, const Value&)>;
// Turns a getter and setter written for a QWidget into an engine property. wd checks the handle
// first, so the callbacks receive a widget that is never null. Without yaz the engine gets an
// empty setter.
void ozellik(Engine& e, pscript::ClassDesc* c, const char* baslik, Oku oku, Yaz yaz = {}) {
    pscript::Setter s;
    if (yaz)
        s = [yaz](Engine&, ObjectHandle& h, const QString& n, A, int, const Value& v) { yaz(wd(h, n), v); };
    e.addProperty(
        c, QLatin1String(baslik), [oku](Engine&, ObjectHandle& h, const QString& n, A, int) { return oku(wd(h, n)); },
        std::move(s));
}

} // namespace

// The name is copied into a QString that both callbacks capture, so ad need not outlive the call.
// The result of OlayAta is not used: assigning an event the object does not have raises no error
// and stores nothing.
void OlayOzelligi(Engine& e, pscript::ClassDesc* c, const char* ad) {
    const QString olay = QLatin1String(ad);
    e.addProperty(
        c, QStringLiteral("property %1: TNotifyEvent").arg(olay),
        [olay](Engine&, ObjectHandle& h, const QString&, A, int) { return Olay(qo(h, olay), olay); },
        [olay](Engine& x, ObjectHandle& h, const QString&, A, int, const Value& v) { OlayAta(x, qo(h, olay), olay, v); });
}

[[noreturn]] void UyeYok(const ObjectHandle& h, const QString& uye) {
    // A handle without a class is caught first, so h.cls->name is read only when there is one.
    // Forms are reported as Self, other objects by their class name.
    const bool self = !h.cls || h.cls->inherits(QStringLiteral("TCUSTOMFORM"));
    pscript::fail(QStringLiteral("%1 bu üyeye sahip değil: %2").arg(self ? QStringLiteral("Self") : h.cls->name, uye));
}

QObject* SahipNesnesi(const Value& v) {
    ObjectHandle* s = v.obj();
    // Gives null for a value without an object, for a freed object and for one that is no QObject.
    // alive() is tested before get(), so the pointer of a freed object is not taken.
    return s && s->alive() && s->isQObject ? static_cast<QObject*>(s->get()) : nullptr;
}

// The widget that children have to be placed in: a scroll area's content, a stacked widget's
// current page, otherwise w itself. A scroll area without content also gives w. Only one level is
// resolved; the result is not examined again.
QWidget* IcAlan(QWidget* w) {
    if (auto* a = qobject_cast<QScrollArea*>(w); a && a->widget()) return a->widget();
    if (auto* y = qobject_cast<QStackedWidget*>(w); y && y->currentWidget()) return y->currentWidget();
    return w;
}

QObject* BilesenBul(QObject* sahip, const QString& ad) {
    // An empty name has to be refused here, because it would match the first child that has no
    // object name. The search goes through all levels below sahip, ignores case, and gives the
    // first match when a name occurs twice.
    if (!sahip || ad.trimmed().isEmpty()) return nullptr;
    const QList<QObject*> hepsi = sahip->findChildren<QObject*>();
    for (QObject* c : hepsi)
        if (c->objectName().compare(ad.trimmed(), Qt::CaseInsensitive) == 0) return c;
    return nullptr;
}

// Looks at this one class and does not climb to its bases; an unknown class gives an empty string.
QString QtSinifAdi(const QMetaObject* m) {
    if (!m) return {};
    const QString ad = QLatin1String(m->className());
    if (auto it = qtAdlari().constFind(ad); it != qtAdlari().constEnd()) return *it;
    if (ad == QLatin1String("QWidget")) return QStringLiteral("TWinControl");
    if (ad == QLatin1String("QObject")) return QStringLiteral("TComponent");
    return {};
}

const pscript::ClassDesc* NesneSinifi(Engine& e, QObject* o) {
    if (!o) return nullptr;
    // The proxies are recognised before the walk: they have no meta-object of their own, so it
    // would see them as plain QObjects and end at TComponent.
    if (dynamic_cast<FontVekili*>(o)) return e.findClass(QStringLiteral("TFont"));
    if (dynamic_cast<SatirVekili*>(o)) return e.findClass(QStringLiteral("TMemoLines"));
    // A class name stored on the object itself wins over its C++ type. A name the engine does not
    // know is passed over, and the walk below decides.
    if (const QVariant s = o->property(kBetikSinifi); s.isValid())
        if (const pscript::ClassDesc* c = e.findClass(s.toString())) return c;
    for (const QMetaObject* m = o->metaObject(); m; m = m->superClass()) {
        const QString ad = QLatin1String(m->className());
        // At each level a script class registered under the C++ name comes first, then the mapped
        // name. If neither is registered, the walk goes on to the base class.
        if (const pscript::ClassDesc* c = e.findClass(ad)) return c;
        if (auto it = qtAdlari().constFind(ad); it != qtAdlari().constEnd())
            if (const pscript::ClassDesc* c = e.findClass(*it)) return c;
        // Widgets with no closer match end here: a top-level one becomes a TForm, an embedded one
        // a TWinControl.
        if (ad == QLatin1String("QWidget"))
            return e.findClass(static_cast<QWidget*>(o)->isWindow() ? QStringLiteral("TForm") : QStringLiteral("TWinControl"));
    }
    return e.findClass(QStringLiteral("TComponent"));
}

// The way from a QObject to a script value; a null object becomes nil, so callers can pass on a
// parent or a search result unchecked.
Value NesneDegeri(Engine& e, QObject* o) {
    if (!o) return Value::nil();
    return e.wrapQObject(o, NesneSinifi(e, o));
}

bool OlayVar(QObject* o, const QString& olay) {
    if (!o) return false;
    const QString up = pscript::identUpper(olay);
    // Objects can declare further events in this property. The comparison is case-sensitive, so
    // the names have to be stored in upper case.
    if (o->property(kBetikOlaylari).toStringList().contains(up)) return true;
    // Every widget accepts OnClick, though OlayAta connects a signal only for buttons, actions and
    // lists. For other widgets the handler waits for a call through OlayCagir.
    if (up == QLatin1String("ONCLICK")) return qobject_cast<QWidget*>(o) || qobject_cast<QAction*>(o);
    if (up == QLatin1String("ONCHANGE"))
        return qobject_cast<QLineEdit*>(o) || qobject_cast<QComboBox*>(o) || qobject_cast<QPlainTextEdit*>(o) ||
               qobject_cast<QScrollBar*>(o);
    if (up == QLatin1String("ONTIMER")) return qobject_cast<QTimer*>(o);
    if (up == QLatin1String("ONPAGECHANGED")) return qobject_cast<QStackedWidget*>(o);
    return false;
}

Value Olay(QObject* o, const QString& olay) {
    Value yok;
    // With no handler the script still gets a value of procedure kind, only without a routine. A
    // handler whose engine is gone reads the same way.
    yok.k = pscript::VK::Proc;
    OlayTutucu* t = o ? OlayTutucu::bul(o, false) : nullptr;
    if (!t) return yok;
    auto it = t->olaylar.constFind(pscript::identUpper(olay));
    if (it == t->olaylar.constEnd() || it->omur.expired()) return yok;
    return it->yordam;
}

// Runs a handler from C++ code, for events no Qt signal delivers. A null object, an object without
// handlers and an event without one all give false.
bool OlayCagir(QObject* o, const QString& olay) {
    OlayTutucu* t = o ? OlayTutucu::bul(o, false) : nullptr;
    return t && t->cagir(pscript::identUpper(olay));
}

// Works for any widget SatirVekili can read, not just memos: list boxes and SatirKaynagi widgets
// get the same line members.
Value SatirlarDegeri(Engine& e, QWidget* w) {
    return e.wrapQObject(vekil<SatirVekili>(w), e.findClass(QStringLiteral("TMemoLines")));
}

// Assigns or clears the handler of one event. False means only that the object has no such event;
// clearing one returns true.
bool OlayAta(Engine& e, QObject* o, const QString& olay, const Value& yordam) {
    if (!OlayVar(o, olay)) return false;
    const QString up = pscript::identUpper(olay);
    OlayTutucu* t = OlayTutucu::bul(o, true);
    auto eski = t->olaylar.find(up);
    if (eski != t->olaylar.end()) {
        // The old connection is cut before the entry that holds it is erased. Otherwise it would
        // stay active, and since the callback looks up the event by name, one signal would run the
        // new handler twice.
        QObject::disconnect(eski->baglanti);
        t->olaylar.erase(eski);
    }
    const pscript::ProcData* d = yordam.proc();
    if (!d || !d->routine) return true; // cleared
    OlayTutucu::Kayit k;
    k.yordam = yordam;
    k.motor = &e;
    k.omur = e.lifeToken();
    QPointer<OlayTutucu> tp(t);
    // Captures the event name, not the routine, so the handler is looked up when the signal
    // arrives. Using t as context ends the connection together with the holder. The signals' own
    // arguments are dropped, as the callback takes none.
    auto cagir = [tp, up] {
        if (tp) tp->cagir(up);
    };
    // Clicks are handled apart from the type tests below, so that OnClick on a scroll bar or an
    // edit is not tied to its change signal.
    if (up == QLatin1String("ONCLICK")) {
        if (auto* b = qobject_cast<QAbstractButton*>(o)) k.baglanti = QObject::connect(b, &QAbstractButton::clicked, t, cagir);
        else if (auto* m = qobject_cast<QAction*>(o)) k.baglanti = QObject::connect(m, &QAction::triggered, t, cagir);
        else if (auto* l = qobject_cast<QListWidget*>(o)) k.baglanti = QObject::connect(l, &QListWidget::itemClicked, t, cagir);
    } else if (auto* z = qobject_cast<QTimer*>(o)) {
        k.baglanti = QObject::connect(z, &QTimer::timeout, t, cagir);
    } else if (auto* y = qobject_cast<QStackedWidget*>(o)) {
        k.baglanti = QObject::connect(y, &QStackedWidget::currentChanged, t, cagir);
    } else if (auto* sb = qobject_cast<QScrollBar*>(o)) {
        k.baglanti = QObject::connect(sb, &QScrollBar::valueChanged, t, cagir);
    } else if (auto* l = qobject_cast<QLineEdit*>(o)) {
        k.baglanti = QObject::connect(l, &QLineEdit::textChanged, t, cagir);
    } else if (auto* c = qobject_cast<QComboBox*>(o)) {
        k.baglanti = QObject::connect(c, &QComboBox::currentIndexChanged, t, cagir);
    } else if (auto* p = qobject_cast<QPlainTextEdit*>(o)) {
        k.baglanti = QObject::connect(p, &QPlainTextEdit::textChanged, t, cagir);
    }
    // Stored even when no signal was connected, because OlayCagir finds the handler through this
    // map.
    t->olaylar.insert(up, k);
    return true;
}

// Registers the classes from base to derived, since each addition names its parent and property
// headers name other classes. A new class or property has to come after the ones it mentions.
void KontrolSiniflariKaydet(Engine& e) {
    sinif(e, "TPersistent", "TObject");
    pscript::ClassDesc* comp = sinif(e, "TComponent", "TPersistent");
    // For the TComponent members, which have to work on any QObject; wd would turn away actions
    // and timers.
    auto qprop = [](ObjectHandle& h, const QString& n) -> QObject* {
        if (!h.isQObject) UyeYok(h, n);
        return qo(h);
    };
    e.addProperty(
        comp, QStringLiteral("property Name: string"),
        [qprop](Engine&, ObjectHandle& h, const QString& n, A, int) { return Value::fromStr(qprop(h, n)->objectName()); },
        [qprop](Engine&, ObjectHandle& h, const QString& n, A, int, const Value& v) {
            qprop(h, n)->setObjectName(pscript::toStr(v));
        });
    // Kept as a dynamic Qt property on the object, so a Tag that was never set reads as 0.
    e.addProperty(
        comp, QStringLiteral("property Tag: Integer"),
        [qprop](Engine&, ObjectHandle& h, const QString& n, A, int) {
            return Value::fromInt(qprop(h, n)->property("Tag").toLongLong());
        },
        [qprop](Engine&, ObjectHandle& h, const QString& n, A, int, const Value& v) {
            qprop(h, n)->setProperty("Tag", QVariant::fromValue(pscript::toInt(v)));
        });
    e.addProperty(comp, QStringLiteral("property Owner: TComponent"), [qprop](Engine& x, ObjectHandle& h, const QString& n, A, int) {
        return NesneDegeri(x, qprop(h, n)->parent());
    });
    // the owned components: the named objects below it
    auto bilesenler = [](QObject* o) {
        // Goes through all levels: a form with a named panel that holds a named edit has two
        // components. Unnamed objects, handler holders and proxies are left out, so scripts do not
        // meet these helpers.
        QList<QObject*> r;
        for (QObject* c : o->findChildren<QObject*>())
            if (!c->objectName().isEmpty() && !dynamic_cast<OlayTutucu*>(c) && !dynamic_cast<FontVekili*>(c) &&
                !dynamic_cast<SatirVekili*>(c))
                r << c;
        return r;
    };
    e.addProperty(comp, QStringLiteral("property ComponentCount: Integer"),
                  [qprop, bilesenler](Engine&, ObjectHandle& h, const QString& n, A, int) {
                      return Value::fromInt(bilesenler(qprop(h, n)).size());
                  });
    e.addProperty(comp, QStringLiteral("property Components[Index: Integer]: TComponent"),
                  [qprop, bilesenler](Engine& x, ObjectHandle& h, const QString& n, A a, int) {
                      // The list is built anew on each read, so an index is good only until an
                      // object is added, removed or renamed.
                      const QList<QObject*> l = bilesenler(qprop(h, n));
                      const qint64 i = pscript::toInt(*a[0]);
                      // The range is checked on the 64-bit value, so a huge index cannot be cut
                      // down to a valid int by the cast.
                      if (i < 0 || i >= l.size())
                          pscript::fail(QStringLiteral("Liste sınırı aşıldı: %1").arg(i), QStringLiteral("EListError"));
                      return NesneDegeri(x, l.at(static_cast<int>(i)));
                  });
    e.addMethod(comp, QStringLiteral("function FindComponent(const AName: string): TComponent;"),
                [qprop](Engine& x, ObjectHandle& h, A a, int) {
                    return NesneDegeri(x, BilesenBul(qprop(h, QStringLiteral("FindComponent")), pscript::toStr(*a[0])));
                });

    GrafikAraclariKaydet(e);

    pscript::ClassDesc* ctl = sinif(e, "TControl", "TComponent");
    pscript::ClassDesc* win = sinif(e, "TWinControl", "TControl"); // before a header names it
    ozellik(e, ctl, "property Caption: string", [](QWidget* w) { return Value::fromStr(metin(w)); },
            [](QWidget* w, const Value& v) { metinYaz(w, pscript::toStr(v)); });
    // Uses isHidden rather than isVisible, so a control on a form not shown yet reads as visible
    // unless it was hidden explicitly.
    ozellik(e, ctl, "property Visible: Boolean", [](QWidget* w) { return Value::fromBool(!w->isHidden()); },
            [](QWidget* w, const Value& v) { w->setVisible(pscript::toBool(v)); });
    // Reads the effective state: a control inside a disabled parent gives False even if it was not
    // disabled itself.
    ozellik(e, ctl, "property Enabled: Boolean", [](QWidget* w) { return Value::fromBool(w->isEnabled()); },
            [](QWidget* w, const Value& v) { w->setEnabled(pscript::toBool(v)); });
    // Each of the four geometry properties changes one number and passes the other through:
    // writing Left 10 to a control at (3, 7) calls move(10, 7).
    ozellik(e, ctl, "property Left: Integer", [](QWidget* w) { return Value::fromInt(w->x()); },
            [](QWidget* w, const Value& v) { w->move(static_cast<int>(pscript::toInt(v)), w->y()); });
    ozellik(e, ctl, "property Top: Integer", [](QWidget* w) { return Value::fromInt(w->y()); },
            [](QWidget* w, const Value& v) { w->move(w->x(), static_cast<int>(pscript::toInt(v))); });
    // resize keeps within the widget's minimum and maximum size, so Width and Height can read back
    // differently from what was written.
    ozellik(e, ctl, "property Width: Integer", [](QWidget* w) { return Value::fromInt(w->width()); },
            [](QWidget* w, const Value& v) { w->resize(static_cast<int>(pscript::toInt(v)), w->height()); });
    ozellik(e, ctl, "property Height: Integer", [](QWidget* w) { return Value::fromInt(w->height()); },
            [](QWidget* w, const Value& v) { w->resize(w->width(), static_cast<int>(pscript::toInt(v))); });
    ozellik(e, ctl, "property Hint: string", [](QWidget* w) { return Value::fromStr(w->toolTip()); },
            [](QWidget* w, const Value& v) { w->setToolTip(pscript::toStr(v)); });
    // Has no setter: a script changes the members of the proxy, and FontVekili puts each change on
    // the widget.
    e.addProperty(ctl, QStringLiteral("property Font: TFont"), [](Engine& x, ObjectHandle& h, const QString& n, A, int) {
        return x.wrapQObject(vekil<FontVekili>(wd(h, n)), x.findClass(QStringLiteral("TFont")));
    });
    e.addProperty(
        ctl, QStringLiteral("property Parent: TWinControl"),
        [](Engine& x, ObjectHandle& h, const QString& n, A, int) { return NesneDegeri(x, wd(h, n)->parentWidget()); },
        [](Engine&, ObjectHandle& h, const QString& n, A, int, const Value& v) {
            QWidget* w = wd(h, n);
            ObjectHandle* p = v.obj();
            // nil gives no target, and the control then becomes a parentless widget that stays
            // hidden. An object that is no widget fails in wd.
            QWidget* hedef = p ? wd(*p, n) : nullptr;
            if (hedef) hedef = IcAlan(hedef);
            // Climbs from the real target, inner area included, to the top. Moving a panel into
            // its own child reaches the panel on the second step and fails before setParent could
            // form a loop.
            for (QWidget* u = hedef; u; u = u->parentWidget())
                if (u == w) pscript::fail(QStringLiteral("Denetim kendi içine yerleştirilemez."), QStringLiteral("EInvalidOperation"));
            // Decided before setParent, which hides the widget. Only a control that was hidden
            // explicitly stays hidden; one that is hidden merely because it was never shown counts
            // as visible.
            const bool gorunur = !(w->testAttribute(Qt::WA_WState_ExplicitShowHide) && w->isHidden());
            w->setParent(hedef);
            if (hedef) w->setVisible(gorunur);
        });
    OlayOzelligi(e, ctl, "OnClick");
    e.addMethod(win, QStringLiteral("procedure SetFocus;"), [](Engine&, ObjectHandle& h, A, int) {
        QWidget* w = wd(h, QStringLiteral("SetFocus"));
        // Disabled controls and those that take no focus are skipped without an error.
        if (w->isEnabled() && w->focusPolicy() != Qt::NoFocus) w->setFocus(Qt::OtherFocusReason);
        return Value();
    });
    e.addMethod(win, QStringLiteral("function Focused: Boolean;"),
                [](Engine&, ObjectHandle& h, A, int) { return Value::fromBool(wd(h, QStringLiteral("Focused"))->hasFocus()); });
    // UyeYok tests for this class by name to decide whether an object is reported as Self.
    sinif(e, "TCustomForm", "TWinControl");
    pscript::ClassDesc* form = sinif(e, "TForm", "TCustomForm");
    e.addMethod(form, QStringLiteral("procedure Close;"), [](Engine&, ObjectHandle& h, A, int) {
        wd(h, QStringLiteral("Close"))->close();
        return Value();
    });
    e.addMethod(form, QStringLiteral("function ShowModal: Integer;"), [](Engine&, ObjectHandle& h, A, int) {
        // A dialog blocks until it is closed and returns its result code. Any other window is only
        // shown, and the 0 comes back at once while it is still open.
        if (auto* d = qobject_cast<QDialog*>(wd(h, QStringLiteral("ShowModal")))) return Value::fromInt(d->exec());
        wd(h, QStringLiteral("ShowModal"))->show();
        return Value::fromInt(0);
    });
    sinif(e, "TLabel", "TControl");
    sinif(e, "TGroupBox", "TWinControl");
    sinif(e, "TToolBar", "TWinControl");
    pscript::ClassDesc* btn = sinif(e, "TButton", "TWinControl");
    for (const char* ad : {"TBitBtn", "TSpeedButton", "TToolButton", "TsBitBtn", "TsBitBtnAS", "TsBitBtnZT", "TsButton"})
        sinif(e, ad, "TButton");
    pscript::ClassDesc* chk = sinif(e, "TCheckBox", "TButton");
    // Placed below TCheckBox so that it inherits Checked.
    sinif(e, "TRadioButton", "TCheckBox");
    // The cast after && is reached only for a real button; any other widget reads as False and
    // ignores a write.
    ozellik(e, chk, "property Checked: Boolean",
            [](QWidget* w) { return Value::fromBool(qobject_cast<QAbstractButton*>(w) && static_cast<QAbstractButton*>(w)->isChecked()); },
            [](QWidget* w, const Value& v) {
                if (auto* b = qobject_cast<QAbstractButton*>(w)) b->setChecked(pscript::toBool(v));
            });
    (void)btn;
    // The common base of edits, memos and combo boxes, which gives them Text and OnChange. Text
    // uses the same pair of functions as Caption.
    pscript::ClassDesc* ed = sinif(e, "TCustomEdit", "TWinControl");
    ozellik(e, ed, "property Text: string", [](QWidget* w) { return Value::fromStr(metin(w)); },
            [](QWidget* w, const Value& v) { metinYaz(w, pscript::toStr(v)); });
    OlayOzelligi(e, ed, "OnChange");
    sinif(e, "TEdit", "TCustomEdit");
    pscript::ClassDesc* memo = sinif(e, "TMemo", "TCustomEdit");
    pscript::ClassDesc* ml = sinif(e, "TMemoLines", "TPersistent");
    // The cast is not checked, so a TMemoLines handle has to hold a SatirVekili, as those from
    // SatirlarDegeri do.
    auto sv = [](ObjectHandle& h) -> SatirVekili& { return *static_cast<SatirVekili*>(qo(h)); };
    e.addProperty(memo, QStringLiteral("property Lines: TMemoLines"),
                  [](Engine& x, ObjectHandle& h, const QString& n, A, int) { return SatirlarDegeri(x, wd(h, n)); });
    e.addMethod(ml, QStringLiteral("function Add(const S: string): Integer;"), [sv](Engine& x, ObjectHandle& h, A a, int) {
        if (auto* lw = qobject_cast<QListWidget*>(sv(h).widget)) { // one item, not the whole list again
            x.checkArray(lw->count() + 1);
            auto* o = new QListWidgetItem(pscript::toStr(*a[0]));
            lw->addItem(o);
            return Value::fromInt(lw->row(o));
        }
        // Text has no way to append a single line here, so all lines are read, extended and
        // written back. With three lines before, the new one gets index 3.
        QStringList l = sv(h).satirlar();
        x.checkArray(l.size() + 1);
        l << pscript::toStr(*a[0]);
        sv(h).yaz(l);
        return Value::fromInt(l.size() - 1);
    });
    e.addMethod(ml, QStringLiteral("procedure Clear;"), [sv](Engine&, ObjectHandle& h, A, int) {
        sv(h).yaz({});
        return Value();
    });
    // son is the highest index allowed. Insert passes the line count, so adding at the end works;
    // Delete passes one less. With three lines that is 0 to 3 and 0 to 2, and on an empty list
    // Delete refuses every index.
    auto sira = [](const QStringList& l, qint64 i, qint64 son) {
        if (i < 0 || i > son) pscript::fail(QStringLiteral("Liste sırası geçersiz: %1").arg(i), QStringLiteral("EListError"));
        (void)l;
        return static_cast<int>(i);
    };
    e.addMethod(ml, QStringLiteral("procedure Insert(Index: Integer; const S: string);"), [sv, sira](Engine& x, ObjectHandle& h, A a, int) {
        QStringList l = sv(h).satirlar();
        x.checkArray(l.size() + 1);
        l.insert(sira(l, pscript::toInt(*a[0]), l.size()), pscript::toStr(*a[1]));
        sv(h).yaz(l);
        return Value();
    });
    e.addMethod(ml, QStringLiteral("procedure Delete(Index: Integer);"), [sv, sira](Engine&, ObjectHandle& h, A a, int) {
        QStringList l = sv(h).satirlar();
        l.removeAt(sira(l, pscript::toInt(*a[0]), l.size() - 1));
        sv(h).yaz(l);
        return Value();
    });
    // Ignores case and returns the first match, or -1.
    e.addMethod(ml, QStringLiteral("function IndexOf(const S: string): Integer;"), [sv](Engine&, ObjectHandle& h, A a, int) {
        const QStringList l = sv(h).satirlar();
        for (int i = 0; i < l.size(); ++i)
            if (l[i].compare(pscript::toStr(*a[0]), Qt::CaseInsensitive) == 0) return Value::fromInt(i);
        return Value::fromInt(-1);
    });
    // Count and Strings read the whole content on each access, so a script loop over many lines
    // repeats that work at every step.
    e.addProperty(ml, QStringLiteral("property Count: Integer"),
                  [sv](Engine&, ObjectHandle& h, const QString&, A, int) { return Value::fromInt(sv(h).satirlar().size()); });
    e.addProperty(
        ml, QStringLiteral("property Strings[Index: Integer]: string default"),
        [sv](Engine&, ObjectHandle& h, const QString&, A a, int) {
            const QStringList l = sv(h).satirlar();
            const qint64 i = pscript::toInt(*a[0]);
            if (i < 0 || i >= l.size()) pscript::fail(QStringLiteral("Liste sırası geçersiz: %1").arg(i), QStringLiteral("EListError"));
            return Value::fromStr(l.at(static_cast<int>(i)));
        },
        [sv](Engine&, ObjectHandle& h, const QString&, A a, int, const Value& v) {
            QStringList l = sv(h).satirlar();
            const qint64 i = pscript::toInt(*a[0]);
            if (i < 0 || i >= l.size()) pscript::fail(QStringLiteral("Liste sırası geçersiz: %1").arg(i), QStringLiteral("EListError"));
            l[static_cast<int>(i)] = pscript::toStr(v);
            sv(h).yaz(l);
        });
    pscript::ClassDesc* cb = sinif(e, "TComboBox", "TCustomEdit");
    // -1 means no selection. A write that changes the index also emits the signal OnChange is
    // connected to, so an assigned handler runs for script changes too.
    ozellik(e, cb, "property ItemIndex: Integer",
            [](QWidget* w) { return Value::fromInt(qobject_cast<QComboBox*>(w) ? static_cast<QComboBox*>(w)->currentIndex() : -1); },
            [](QWidget* w, const Value& v) {
                if (auto* c = qobject_cast<QComboBox*>(w)) c->setCurrentIndex(static_cast<int>(pscript::toInt(v)));
            });
    for (const char* ad : {"TsEdit", "TsDBEdit", "TDBEdit"}) sinif(e, ad, "TEdit");
    for (const char* ad : {"TsLabel", "TsDBText", "TDBText"}) sinif(e, ad, "TLabel");
    // menus: items are actions; a menu or menu bar holds them
    pscript::ClassDesc* mi = sinif(e, "TMenuItem", "TComponent");
    // The counterpart of wd for menu items: an action is no widget, so ozellik cannot serve it.
    auto act = [](ObjectHandle& h, const QString& n) {
        auto* a = qobject_cast<QAction*>(qo(h, n));
        if (!a) UyeYok(h, n);
        return a;
    };
    // The items one level below: an action's submenu or a menu's own actions. An item without a
    // submenu gives an empty list. Separators are actions as well and take up an index.
    auto altlar = [](QObject* o) {
        if (auto* a = qobject_cast<QAction*>(o)) return a->menu() ? a->menu()->actions() : QList<QAction*>();
        if (auto* w = qobject_cast<QWidget*>(o)) return w->actions();
        return QList<QAction*>();
    };
    e.addProperty(
        mi, QStringLiteral("property Caption: string"),
        [act](Engine&, ObjectHandle& h, const QString& n, A, int) { return Value::fromStr(act(h, n)->text()); },
        [act](Engine&, ObjectHandle& h, const QString& n, A, int, const Value& v) { act(h, n)->setText(pscript::toStr(v)); });
    e.addProperty(
        mi, QStringLiteral("property Enabled: Boolean"),
        [act](Engine&, ObjectHandle& h, const QString& n, A, int) { return Value::fromBool(act(h, n)->isEnabled()); },
        [act](Engine&, ObjectHandle& h, const QString& n, A, int, const Value& v) { act(h, n)->setEnabled(pscript::toBool(v)); });
    e.addProperty(
        mi, QStringLiteral("property Visible: Boolean"),
        [act](Engine&, ObjectHandle& h, const QString& n, A, int) { return Value::fromBool(act(h, n)->isVisible()); },
        [act](Engine&, ObjectHandle& h, const QString& n, A, int, const Value& v) { act(h, n)->setVisible(pscript::toBool(v)); });
    e.addProperty(
        mi, QStringLiteral("property Checked: Boolean"),
        [act](Engine&, ObjectHandle& h, const QString& n, A, int) { return Value::fromBool(act(h, n)->isChecked()); },
        [act](Engine&, ObjectHandle& h, const QString& n, A, int, const Value& v) {
            // Comes first because an action that is not checkable does not show a check mark.
            // Writing False also leaves it checkable.
            act(h, n)->setCheckable(true);
            act(h, n)->setChecked(pscript::toBool(v));
        });
    OlayOzelligi(e, mi, "OnClick");
    e.addMethod(mi, QStringLiteral("procedure Click;"), [act](Engine&, ObjectHandle& h, A, int) {
        // Emits the signal OnClick is connected to, so the assigned handler runs just as with a
        // real click; a checkable item also changes its state.
        act(h, QStringLiteral("Click"))->trigger();
        return Value();
    });
    // Menus and menu bars are widgets in Qt, so unlike their items they sit below TWinControl and
    // share its members.
    pscript::ClassDesc* menu = sinif(e, "TMenu", "TWinControl");
    sinif(e, "TPopupMenu", "TMenu");
    sinif(e, "TMainMenu", "TMenu");
    // Items and menus get the same two members, as altlar handles both; this lets a script step
    // down a submenu as it does a menu.
    for (pscript::ClassDesc* c : {mi, menu}) {
        e.addProperty(c, QStringLiteral("property Count: Integer"), [altlar](Engine&, ObjectHandle& h, const QString& n, A, int) {
            return Value::fromInt(altlar(qo(h, n)).size());
        });
        e.addProperty(c, QStringLiteral("property Items[Index: Integer]: TMenuItem default"),
                      [altlar](Engine& x, ObjectHandle& h, const QString& n, A a, int) {
                          const QList<QAction*> l = altlar(qo(h, n));
                          const qint64 i = pscript::toInt(*a[0]);
                          if (i < 0 || i >= l.size())
                              pscript::fail(QStringLiteral("Liste sırası geçersiz: %1").arg(i), QStringLiteral("EListError"));
                          return x.wrapQObject(l.at(static_cast<int>(i)), x.findClass(QStringLiteral("TMenuItem")));
                      });
    }
    // The callback is stored in the engine it refers to, so the captured reference lasts as long
    // as the callback does.
    e.classOf = [&e](QObject* o) { return NesneSinifi(e, o); };
    // Called last, when all the base classes above are registered and can be named as parents.
    EkKontrolleriKaydet(e);
}

} // namespace betik
