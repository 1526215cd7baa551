/*
 * Opens forms and places them on screen. FormAc and FormHazirlaGoster both go through FormHazirla,
 * which has ZtGenel1->FormGoster supply the form, adjusts the components it owns and registers it
 * with acikform. The modal paths then fit a QDialog to the screen, run it and free it through
 * FormBirak, while the non-modal path leaves the form alive in the caller's variable. Positions
 * come from a settings row or from centring. ZtGenel1 must exist before FormHazirla runs.
 */
#include "shell/mainwindow/FormAc.h"

#include "ui/controls/Simgeler.h"
#include "company/D_Sirket.h"
#include "core/general/ZtGenel.h"
#include "shell/mainwindow/AnaF.h"
#include "shell/generaldata/D_Genel.h"
#include "ui/controls/JvCalcEdit.h"
#include "ui/controls/Simgeler.h"
#include "ui/controls/ZtDBNavigator.h"
#include "ui/forms/AcikFormlar.h"
#include "ui/forms/ZTFormHeader.h"
#include "platform/db/Field.h"

#include <QAction>
#include <QApplication>
#include <QGuiApplication>
#include <QDialog>
#include <QLayout>
#include <QScreen>
#include <QStatusBar>
#include <QStyle>
#include <QToolButton>

// queryKeyboardModifiers asks the platform for the key state at this moment; keyboardModifiers
// would only reflect the events received so far.
std::function<bool()> CtrlBasili = [] {
    return QGuiApplication::queryKeyboardModifiers().testFlag(Qt::ControlModifier);
};
std::function<void(const QString&)> FormSayaci;
std::function<void(QWidget*)> GlobalStatusBarResize;

namespace {

// Every form is allowed: rights live in the menus and the database grants.
bool formYetkiKontrol(const TZtFormClass&, int) { return true; }

// Handed to FormGoster as a callback. The cast yields null for null and for other kinds of object,
// so these pass through untouched.
void assignFormHeader(QObject* header) {
    auto* h = qobject_cast<TZTFormHeader*>(header);
    if (!h) return;
    h->SetTitleColor(Qt::black);
    h->SetStartColor(Qt::white);
    h->SetEndColor(Qt::white);
}

// Resize events of a status bar go to the main window's handler.
class StatusBarResize : public QObject {
public:
    using QObject::QObject;
    // Returning false lets the status bar handle its own resize as well. The cast to QWidget holds
    // because the filter is only installed on status bars. The handler is tested at each event, so
    // it may be set after the form was opened.
    bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() == QEvent::Resize && GlobalStatusBarResize) GlobalStatusBarResize(static_cast<QWidget*>(o));
        return false;
    }
};

// The administrator's record-information button: for a navigator over a
// table (with the right YETKILI_GOR) or over a dataset that records who saved.
void navigatorAyarla(TZtDBNavigator* nav) {
    nav->SetComponent(ZtGenel1);
    const db::DataSet* ds = nav->DataSource() ? nav->DataSource()->dataSet() : nullptr;
    bool goster = false;
    if (ZtGenel1->Yetkili) {
        const db::Field* gor = D_Sirket && D_Sirket->PerYetki_DS.active()
                                   ? D_Sirket->PerYetki_DS.findField(QStringLiteral("YETKILI_GOR"))
                                   : nullptr;
        // Either condition is enough, but both need ZtGenel1->Yetkili. A navigator without a data
        // source has a null ds and can only qualify through the right and its Zt_Table.
        goster = (gor && gor->asString() == QLatin1String("1") && !nav->Zt_Table.trimmed().isEmpty()) ||
                 (ds && ds->findField(QStringLiteral("KAYDEDEN")));
    }
    TUserSpeedButton* b = nav->Zt_UserButton();
    if (goster) {
        b->setText(QString());
        simge::TemaKur();
        b->setIcon(QIcon::fromTheme(simge::DugmeAdi(QStringLiteral("KayitBilgileri"))));
        b->setToolTip(QString::fromUtf8("Kayıt Bilgileri"));
        // the 16-pixel navigators are the low ones (as their pictures are chosen)
        b->setFixedWidth(nav->height() > 32 ? 40 : 25);
        // The property marks a button that is already connected. Preparing the same form again
        // would otherwise add a second connection, and one click would call NavigatorRecordInfo
        // twice.
        if (!b->property("KayitBilgisi").toBool()) {
            b->setProperty("KayitBilgisi", true);
            QObject::connect(b, &QToolButton::clicked, b, [b] { TAnaF::NavigatorRecordInfo(b); });
        }
    }
    nav->SetUserButtonVisible(goster);
}

// Makes one pass over everything the form owns, testing each component against every kind. Only
// the first status bar found is remembered for the resize filter.
void bilesenleriAyarla(const TZtFormClass& FClass, QWidget* form) {
    QStatusBar* statusBar = nullptr;
    const QString cls = FClass.ClassName();
    for (QObject* c : TZtGenelCmp::OwnedComponents(form)) {
        if (auto* sb = qobject_cast<QStatusBar*>(c); sb && !statusBar) statusBar = sb;
        if (auto* tb = qobject_cast<QToolButton*>(c)) tb->setCursor(Qt::PointingHandCursor);
        if (auto* calc = qobject_cast<TJvCalcEdit*>(c)) calc->SetShowButton(false);
        if (auto* nav = qobject_cast<TZtDBNavigator*>(c)) navigatorAyarla(nav);
        if (auto* a = qobject_cast<QAction*>(c);
            a && a->objectName() == QLatin1String("KAYIT_SAYISI") &&
            (cls == QLatin1String("TF_StokKartlarF") || cls == QLatin1String("TA_StokAramaF")))
            ZtGenel1->ActionVsbEnb(a, true);
    }
    // The filter is a child of the status bar, so Qt frees it together with the bar.
    if (statusBar && form->objectName().startsWith(QLatin1String("f_"), Qt::CaseInsensitive))
        statusBar->installEventFilter(new StatusBarResize(statusBar));
}

void ortala(QWidget* Form, bool screen);

} // namespace

void FormHazirla(const TZtFormClass& FClass, QWidget*& Form, bool Showing, bool MultiCreate,
                 qint16 MultiCreateDurumKodu, bool SinirsizMultiForm) {
    if (MultiCreate && !SinirsizMultiForm) SinirsizMultiForm = CtrlBasili && CtrlBasili();
    // Counted before the opening, so an attempt that yields no form is counted too.
    if (FormSayaci) FormSayaci(FClass.ClassName());
    ZtGenel1->FormGoster(FClass, Form, Showing, MultiCreate, formYetkiKontrol, assignFormHeader, nullptr, false,
                         false, nullptr, MultiCreateDurumKodu, SinirsizMultiForm, nullptr, nullptr);
    if (!Form) return;
    bilesenleriAyarla(FClass, Form);
    acikform::Kaydet(Form);
    // the field-information key works on every form
    if (ZtGenel1->ActionDBFieldStr && !Form->actions().contains(ZtGenel1->ActionDBFieldStr))
        Form->addAction(ZtGenel1->ActionDBFieldStr);
}

namespace {
// Clears the variable, then frees the form, also when the form ends with an error.
struct FormBirak {
    // A reference to the caller's variable, so clearing it here is visible to everybody who reads
    // that variable. It is cleared before the delete so that code running during destruction finds
    // null instead of a form that is half gone.
    QWidget*& Form;
    ~FormBirak() {
        QWidget* f = Form;
        Form = nullptr;
        delete f;
    }
};
} // namespace

void FormAc(const TZtFormClass& FClass, QWidget*& Form, bool Modal, bool MultiCreate, qint16 MultiCreateDurumKodu,
            bool SinirsizMultiForm) {
    if (!Modal) {
        FormHazirla(FClass, Form, false, MultiCreate, MultiCreateDurumKodu, SinirsizMultiForm);
        return;
    }
    // Declared before FormHazirla so that an exception thrown during preparation also clears the
    // variable and frees the form.
    FormBirak birak{Form};
    FormHazirla(FClass, Form, false, MultiCreate, MultiCreateDurumKodu, SinirsizMultiForm);
    if (auto* d = qobject_cast<QDialog*>(Form)) {
        EkranaSigdir(d);
        d->exec();
    }
}

void FormHazirlaGoster(const TZtFormClass& FClass, QWidget*& Form, const std::function<void(QWidget*)>& Alanlar) {
    FormBirak birak{Form};
    FormHazirla(FClass, Form, false);
    if (!Form) return;
    // Runs before EkranaSigdir because the values set here can change the size the layout needs.
    if (Alanlar) Alanlar(Form);
    if (auto* d = qobject_cast<QDialog*>(Form)) {
        EkranaSigdir(d);
        d->exec();
    }
}

void EkranaSigdir(QWidget* Form) {
    if (Form->isMaximized()) return;
    // A form not yet shown may have a pending layout; activating it first makes the size measured
    // below the one the layout demands.
    if (Form->layout()) Form->layout()->activate();
    QScreen* s = Form->screen() ? Form->screen() : QGuiApplication::primaryScreen();
    if (!s) return;
    const QRect alan = s->availableGeometry();
    if (alan.contains(Form->frameGeometry())) return;
    // The frame's share is taken off the free area before the form is bounded. With 1920x1040 free
    // and a frame adding 16x39, a form of 1900x1100 is resized to 1900x1001.
    const QSize cerceve = Form->frameGeometry().size() - Form->size();
    Form->resize(Form->size().boundedTo(alan.size() - cerceve));
    const QSize sz = Form->frameGeometry().size();
    Form->move(alan.center() - QPoint(sz.width() / 2, sz.height() / 2));
}

void FormKonumAyarla(QWidget* Form, db::DataSet* Ayar) {
    if (!Ayar && D_Genel) Ayar = &D_Genel->Ayar_Ds;
    if (!Form || !Ayar) return;
    db::DataSet& a = *Ayar;
    // A missing field and NULL both read as 0. An empty settings row therefore centres the form on
    // the whole desktop (FORM_STATE2 is neither 2 nor 1) and maximises it (FORM_STATE1 is not 1).
    auto num = [&](const char* n) {
        const db::Field* f = a.findField(QLatin1String(n));
        return f && !f->isNull() ? f->asFloat() : 0.0;
    };
    // the position is the normal geometry, so it is set before the maximised state
    const double state2 = num("FORM_STATE2");
    if (state2 == 2) {
        // Each move changes one coordinate and keeps the other, ending at FORM_LEFT, FORM_TOP.
        Form->move(Form->x(), int(num("FORM_TOP")));
        Form->move(int(num("FORM_LEFT")), Form->y());
    } else {
        ortala(Form, state2 == 1);
    }
    if (num("FORM_STATE1") != 1) Form->setWindowState(Form->windowState() | Qt::WindowMaximized);
}

namespace {
void ortala(QWidget* Form, bool screen) {
    // the screen's centre, or the whole desktop's centre
    QRect area;
    if (screen) {
        if (QScreen* s = QGuiApplication::primaryScreen()) area = s->availableGeometry();
    } else {
        // Two 1920x1080 screens side by side unite to 3840x1080 with its centre at 1919,539, so an
        // 800x600 form goes to 1519,239 and spans both screens.
        for (QScreen* s : QGuiApplication::screens()) area = area.united(s->geometry());
    }
    // With no screen the rectangle stays invalid and the form keeps its position.
    if (area.isValid()) {
        const QSize sz = Form->frameGeometry().size();
        Form->move(area.center() - QPoint(sz.width() / 2, sz.height() / 2));
    }
}
} // namespace

// A component without a parent is its own top, and null gives null.
QObject* AnaSahipBul(QObject* Component) {
    QObject* c = Component;
    while (c && c->parent()) c = c->parent();
    return c;
}
