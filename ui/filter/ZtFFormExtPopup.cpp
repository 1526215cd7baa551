/*
 * Runs the menu that saves, loads, deletes and defaults a list form's filter criteria. One menu
 * serves whichever form's button opens it: just before it shows, Rebuild notes that form, reads
 * its sets from the user's INI file and refills the three submenus. The item handlers then act on
 * the noted form and on the section name stored in the clicked item. No list of sets is kept
 * between calls; the file is read again whenever the sets are needed, so a change made here shows
 * at the next popup.
 */
#include "ui/filter/ZtFFormExtPopup.h"
#include "core/general/ZtGenel.h"
#include "core/util/ZtStorage.h"

#include <QApplication>
#include <QDialog>
#include <QHBoxLayout>
#include <QListWidget>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

TZtFFormExtPopupMenu::TZtFFormExtPopupMenu(TZtFFormExtPopup& owner) : owner_(owner) {
    setObjectName(QStringLiteral("ZtFFormExtPopupMenu"));
}

void TZtFFormExtPopupMenu::SetDefaultFormValue(QWidget* aForm) { owner_.SetDefaultFormValue(aForm); }

namespace {
// The list form of the button the menu drops down from.
QWidget* formOfMenu(QMenu* menu) {
    // The menu does not know which button opened it, so the widgets are searched for a visible
    // tool button that carries it. With none found the form is null, and the save and load
    // handlers do nothing.
    for (QWidget* w : QApplication::allWidgets()) {
        auto* b = qobject_cast<QToolButton*>(w);
        if (!b || b->menu() != menu || !b->isVisible()) continue;
        // Inside an MDI area the form is the widget directly under the QMdiSubWindow; elsewhere
        // the walk up the parents ends at the window itself.
        for (QWidget* p = b; p; p = p->parentWidget())
            if (qobject_cast<QMdiSubWindow*>(p->parentWidget()) || p->isWindow()) return p;
    }
    return nullptr;
}
} // namespace

TZtFFormExtPopup::TZtFFormExtPopup(QObject* owner) : QObject(owner) {
    setObjectName(QStringLiteral("ZtExtPopup1"));
    FPopupMenu = new TZtFFormExtPopupMenu(*this);
    // The menu has no parent widget to delete it, so its life is tied to this object here.
    connect(this, &QObject::destroyed, FPopupMenu, &QObject::deleteLater);
    // These captions are the untranslated texts. The component that translates them comes later
    // through SetComponent, so Rebuild sets them again.
    QMenu* kaydet = FPopupMenu->addMenu(QStringLiteral("Filtreleme Kriterlerini Kaydet"));
    FKriterKaydet = kaydet->menuAction();
    FYeniKriter = kaydet->addAction(QStringLiteral("Yeni Kriter"));
    FVarsayilanAyarla = kaydet->addAction(QStringLiteral("Varsayılan Ayarla"));
    kaydet->addSeparator();
    FKriteriYukle = FPopupMenu->addMenu(QStringLiteral("Filtreleme Kriteri Yükle"))->menuAction();
    FKriteriSil = FPopupMenu->addMenu(QStringLiteral("Filtreleme Kriteri Sil"))->menuAction();
    FPopupBilgi = FPopupMenu->addAction(QStringLiteral("Bilgi"));
    FSQLGoster = FPopupMenu->addAction(QStringLiteral("Filtre Formunda Kullanılan SQL ler"));
    connect(FPopupMenu, &QMenu::aboutToShow, this, [this] { Rebuild(formOfMenu(FPopupMenu)); });
    // A new set passes an empty section name, where the per-set items bound in Rebuild pass their
    // own.
    connect(FYeniKriter, &QAction::triggered, this, [this] {
        if (ZtGenel && form_) ZtGenel->FFormPopupKriteriKaydet(form_, CriteriaFile(), QString());
    });
    connect(FVarsayilanAyarla, &QAction::triggered, this, [this] { VarsayilanAyarla(); });
    connect(FPopupBilgi, &QAction::triggered, this, [this] {
        if (BilgiItemOnClick) BilgiItemOnClick(this, GetBilgiMesaj());
    });
    connect(FSQLGoster, &QAction::triggered, this, [this] {
        if (!GetSQLItemOnClick) return;
        QString text;
        // A form offers its queries by also implementing IZtFormSorgulari. For a form without it
        // the cast gives null, and the handler is still called, with empty text.
        if (auto* q = dynamic_cast<IZtFormSorgulari*>(form_.data()))
            for (const TZtFormSorgu& s : q->FormSorgulari())
                text += s.Name + QStringLiteral(": - Active : ") + (s.Active ? QLatin1Char('1') : QLatin1Char('0')) +
                        QLatin1Char('\n') + s.SQL + QStringLiteral("\n\n");
        GetSQLItemOnClick(this, text);
    });
}

// The user name is kept as a pointer, so the caller's string must outlive this object. In return
// CriteriaFile follows a later change of user without another call.
void TZtFFormExtPopup::SetComponent(TZtGenelCmp* AZtGenel, const QString* ALoginUserName) {
    ZtGenel = AZtGenel;
    LoginUserName = ALoginUserName;
}

QString TZtFFormExtPopup::tr_(const QString& s) const { return ZtGenel ? ZtGenel->_(s) : s; }

QString TZtFFormExtPopup::CriteriaFile() const {
    if (!ZtGenel) return {};
    return ZtGenel->IniDizini() + QStringLiteral("FFormKriter_") + (LoginUserName ? *LoginUserName : QString()) +
           QStringLiteral(".ini");
}

QString TZtFFormExtPopup::prefixOf(QWidget* form) const {
    // Asks the meta object, so a declared property counts and one merely set at run time does not.
    return form && form->metaObject()->indexOfProperty("FormPrefix") >= 0 ? form->property("FormPrefix").toString()
                                                                          : QString();
}

QList<TZtFFormExtPopup::Set> TZtFFormExtPopup::FormSets(QWidget* form) const {
    QList<Set> out;
    if (!form || !ZtGenel) return out;
    // Sections are named class name, prefix, bar, set name. Class TFrm with prefix A gives the key
    // "TFrmA|", and section "TFrmA|Aylik" then becomes the set "Aylik".
    const QString key = QString::fromLatin1(form->metaObject()->className()) + prefixOf(form) + QLatin1Char('|');
    TZtIniLines ini;
    ini.Load(CriteriaFile());
    for (const QString& sec : ini.Sections()) {
        if (!sec.contains(key)) continue;
        bool found = false;
        // The name is everything after the first bar, further bars included. A flag other than "1"
        // reads as not default.
        out.push_back({sec, sec.section(QLatin1Char('|'), 1),
                       ini.ReadString(sec, QStringLiteral("DefaultChecked"), &found) == QLatin1String("1")});
    }
    return out;
}

QList<QAction*> TZtFFormExtPopup::SetItems(QAction* parentItem) const {
    QList<QAction*> out;
    // The "set" mark tells per-set items from the fixed ones in the same submenu, such as "Yeni
    // Kriter", which must not be hidden or reused.
    for (QAction* a : parentItem->menu()->actions())
        if (a->data().toString() == QLatin1String("set")) out << a;
    return out;
}

// Hides the old items, then reuses them in order and adds new ones as needed: with three items and
// two sets, the first two are refilled and the third stays hidden.
void TZtFFormExtPopup::fill(QAction* parentItem, const QList<Set>& sets, bool checks,
                            const std::function<void(QAction*)>& bind) {
    QList<QAction*> items = SetItems(parentItem);
    for (QAction* a : items) {
        a->setVisible(false);
        a->setChecked(false);
    }
    int i = 0;
    for (const Set& s : sets) {
        QAction* a = i < items.size() ? items[i] : nullptr;
        if (!a) {
            a = parentItem->menu()->addAction(QString());
            a->setData(QStringLiteral("set"));
            // Bound once, when the item is made; binding a reused item again would run its handler
            // twice per click. The handler must therefore read the section at click time, not
            // capture it.
            bind(a);
        }
        ++i;
        a->setText(s.Name);
        a->setCheckable(checks);
        // A click toggles a checkable item's mark by itself, so the mark is set again from the
        // stored flag on every refill.
        a->setChecked(checks && s.Default);
        a->setToolTip(s.Section);
        // The status tip is what the handlers read back as the section; the text is for display.
        a->setStatusTip(s.Section);
        a->setVisible(true);
    }
}

void TZtFFormExtPopup::Rebuild(QWidget* form) {
    // Held by a guarded pointer: if the form is destroyed, the handlers find null and do nothing.
    form_ = form;
    FKriterKaydet->setText(tr_(QStringLiteral("Filtreleme Kriterlerini Kaydet")));
    FYeniKriter->setText(tr_(QStringLiteral("Yeni Kriter")));
    FVarsayilanAyarla->setText(tr_(QStringLiteral("Varsayılan Ayarla")));
    FKriteriYukle->setText(tr_(QStringLiteral("Filtreleme Kriteri Yükle")));
    FKriteriSil->setText(tr_(QStringLiteral("Filtreleme Kriteri Sil")));
    FPopupBilgi->setText(tr_(QStringLiteral("Bilgi")));
    FSQLGoster->setText(tr_(QStringLiteral("Filtre Formunda Kullanılan SQL ler")));
    const QList<Set> sets = FormSets(form);
    // The save submenu alone shows check marks; they point out the default set.
    fill(FKriterKaydet, sets, true, [this](QAction* a) {
        connect(a, &QAction::triggered, this, [this, a] {
            if (ZtGenel && form_) ZtGenel->FFormPopupKriteriKaydet(form_, CriteriaFile(), a->statusTip());
        });
    });
    fill(FKriteriYukle, sets, false, [this](QAction* a) {
        connect(a, &QAction::triggered, this, [this, a] {
            if (ZtGenel && form_) ZtGenel->FFormPopupKriteriYukle(form_, CriteriaFile(), a->statusTip());
        });
    });
    fill(FKriteriSil, sets, false, [this](QAction* a) {
        connect(a, &QAction::triggered, this, [this, a] { Sil(a->statusTip()); });
    });
    FKriteriYukle->setEnabled(!sets.isEmpty());
    FKriteriSil->setEnabled(!sets.isEmpty());
}

void TZtFFormExtPopup::Sil(const QString& section) {
    if (!ZtGenel || section.isEmpty()) return;
    if (ZtGenel->MesajYESNO(tr_(QStringLiteral("Seçilen kayıt silinsin mi?"))) == mrNo) return;
    // The file is loaded after the answer and written back whole, less the one section. The open
    // menu is not touched.
    TZtIniLines ini;
    ini.Load(CriteriaFile());
    ini.EraseSection(section);
    ini.Save(CriteriaFile());
}

void TZtFFormExtPopup::VarsayilanAyarla() {
    if (!ZtGenel || !form_) return;
    const QList<Set> sets = FormSets(form_);
    QStringList names;
    int current = -1;
    for (int i = 0; i < sets.size(); ++i) {
        // Names are shown without "&". That loses nothing, since the choice comes back as a
        // position and the write goes by section.
        names << QString(sets[i].Name).remove(QLatin1Char('&'));
        if (sets[i].Default) current = i;
    }
    // Starts as cancelled, so leaving the dialog without accepting changes nothing.
    int chosen = -2;
    if (DefaultDialog) chosen = DefaultDialog(names, current);
    else {
        QDialog d(QApplication::activeWindow());
        d.setFixedSize(250, 400);
        QFont bold = d.font();
        bold.setBold(true);
        d.setFont(bold);
        auto* lay = new QVBoxLayout(&d);
        auto* list = new QListWidget(&d);
        QFont big = list->font();
        big.setPointSize(12);
        list->setFont(big);
        list->addItem(tr_(QStringLiteral("Yok")));
        list->addItems(names);
        // "Yok" takes row 0, so set i stands in row i + 1; with no default, current is -1 and
        // "Yok" is selected.
        list->setCurrentRow(current + 1);
        lay->addWidget(list, 1);
        auto* bottom = new QHBoxLayout;
        auto* ok = new QPushButton(tr_(QStringLiteral("Tamam")), &d);
        ok->setFixedWidth(125);
        auto* cancel = new QPushButton(tr_(QStringLiteral("İptal")), &d);
        bottom->addWidget(ok);
        bottom->addWidget(cancel, 1);
        lay->addLayout(bottom);
        connect(ok, &QPushButton::clicked, &d, &QDialog::accept);
        connect(cancel, &QPushButton::clicked, &d, &QDialog::reject);
        // Row 3 gives set 2 and row 0 gives -1. With no row selected currentRow is -1, which gives
        // -2, the same as cancelling.
        if (d.exec() == QDialog::Accepted) chosen = list->currentRow() - 1;
    }
    if (chosen < -1) return;
    TZtIniLines ini;
    ini.Load(CriteriaFile());
    // Every set of the form is written, so the former default loses its flag; a choice of -1 sets
    // them all to "0".
    for (int i = 0; i < sets.size(); ++i)
        ini.WriteString(sets[i].Section, QStringLiteral("DefaultChecked"), i == chosen ? QStringLiteral("1") : QStringLiteral("0"));
    ini.Save(CriteriaFile());
}

QString TZtFFormExtPopup::GetBilgiMesaj() const {
    return tr_(QStringLiteral("Filtreleme formlarında sürekli kullandığınız filtreleme kriterlerini, bu bölüm sayesinde "
                              "kaydedebilir, daha sonra tekrar çağırabilirsiniz.")) +
           QLatin1Char('\n') +
           tr_(QStringLiteral("Not : Tarih filtrelemelerinde günün tarihini atmak için, tarih nesnelerine; \"11.11.1111\" "
                              "şeklinde giriş yapmalısınız."));
}

// Loads the set flagged as default into the form. Without one the form's values stay as they are;
// several flagged sets would load one after another in file order.
void TZtFFormExtPopup::SetDefaultFormValue(QWidget* aForm) {
    if (!ZtGenel || !aForm) return;
    for (const Set& s : FormSets(aForm))
        if (s.Default) ZtGenel->FFormPopupKriteriYukle(aForm, CriteriaFile(), s.Section);
}
