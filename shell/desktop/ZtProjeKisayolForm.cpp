/*
 * Ties the shortcut features to the main window: it keeps the shared menu, image list and
 * translator, owns the hidden form with the macro table, and opens the dialogs that work on them.
 * SetComponent() supplies the shared objects, and most methods accept their absence by skipping
 * the translation, the icon or the owner window. Modal dialogs are created, translated, run and
 * deleted within one call, while the macro search window stays open after its call returns.
 * Pointers to the open forms let Formlar() report them through a static hook of TZtGenelCmp.
 */
#include "shell/desktop/ZtProjeKisayolForm.h"
#include "core/general/ZtGenel.h"
#include "core/util/ZtImageList.h"
#include "ui/forms/ZTFormHeader.h"
#include "shell/mainwindow/AnaF.h"
#include "shell/desktop/K_AKFKisayolFormU.h"
#include "shell/desktop/K_PKFKisayolCubugu2U.h"
#include "shell/desktop/K_PKFKisayolCubuguDesktop2U.h"
#include "shell/desktop/K_PKFKisayolU.h"
#include "shell/desktop/K_PKFBenimMenumU.h"
#include "shell/desktop/K_PKFKisayolCubuguU.h"
#include "shell/desktop/K_PKFMakroBulU.h"
#include "shell/desktop/K_PKFMakroTanimU.h"

#include <QAction>
#include <QComboBox>
#include <QMenu>
#include "platform/db/Field.h"

#include <algorithm>
#include <memory>
#include <QMenuBar>

// Built once, on the first call, and shared afterwards. "Yok" has index 0, "Ctrl+A" to "Ctrl+Z"
// have 1 to 26, "Alt+A" starts at 27 and "F1" is at 79; the combo box is filled in this order, so
// inserting a text shifts the index of all later ones.
const QStringList& TK_PKFGenelF::KisayolMetinleri() {
    static const QStringList metinler = [] {
        QStringList r{QStringLiteral("Yok")};
        for (const char* on : {"Ctrl+", "Alt+", "Ctrl+Alt+"})
            for (char c = 'A'; c <= 'Z'; ++c) r << QLatin1String(on) + QLatin1Char(c);
        const auto fTuslari = [&r](const char* on) {
            for (int i = 1; i <= 12; ++i) r << QLatin1String(on) + QStringLiteral("F%1").arg(i);
        };
        fTuslari("");
        fTuslari("Ctrl+");
        // The remainder puts zero last: "Ctrl+1" to "Ctrl+9", then "Ctrl+0".
        for (int i = 1; i <= 10; ++i) r << QStringLiteral("Ctrl+%1").arg(i % 10);
        fTuslari("Alt+");
        fTuslari("Shift+");
        fTuslari("Shift+Ctrl+");
        for (const char* t : {"PgDn", "Ctrl+PgDn", "PgUp", "Ctrl+PgUp", "Home", "Ctrl+Home", "End", "Ctrl+End", "Esc",
                              "Enter", "Ctrl+Space", "Shift+Space", "Alt+Space"})
            r << QLatin1String(t);
        return r;
    }();
    return metinler;
}

TK_PKFGenelF::TK_PKFGenelF() {
    setObjectName(QStringLiteral("K_PKFGenelF"));
    ComboKisayol = new QComboBox(this);
    ComboKisayol->setObjectName(QStringLiteral("ComboKisayol"));
    ComboKisayol->addItems(KisayolMetinleri());
    Makro_T.name = QStringLiteral("Makro_T");
    // TK_PKFMakroTanimF appends its rows by position, in this field order, and cuts its texts to
    // these lengths; change both together.
    Makro_T.addField(QStringLiteral("NAME"), db::FieldType::String, 100);
    Makro_T.addField(QStringLiteral("CAPTION"), db::FieldType::WideString, 100);
    Makro_T.addField(QStringLiteral("MAKRO_ADI"), db::FieldType::WideString, 50);
    Makro_T.addField(QStringLiteral("SPDBTN_CAPTION"), db::FieldType::WideString, 10);
    Makro_T.addIndex(db::IndexDef{MakroSirasi, QStringLiteral("CAPTION"), false, true, {}});
    // Opened here, so the table is usable, though empty, before any macro is loaded.
    Makro_T.open();
}

TZtProjeKisayolFormBase::TZtProjeKisayolFormBase(QObject* owner) : QObject(owner), K_PKFGenelF(new TK_PKFGenelF) {}

// The macro table goes with the hidden form, so a dialog using it must be gone by then.
TZtProjeKisayolFormBase::~TZtProjeKisayolFormBase() { delete K_PKFGenelF; }

void TZtProjeKisayolFormBase::SetComponent(TZtGenelCmp* AZtGenel, TZtImageList* AImageList, int AIconKapatIndex,
                                           int AKisayolImageIndex, QMenuBar* AMainMenu, QAction* ABenimMenumItem) {
    ZtGenel = AZtGenel;
    ImageList = AImageList;
    IconKapatIndex = AIconKapatIndex;
    KisayolImageIndex = AKisayolImageIndex;
    MainMenu = AMainMenu;
    BenimMenumItem = ABenimMenumItem;
}

QString TZtProjeKisayolFormBase::Ceviri(const QString& Metin) const { return ZtGenel ? ZtGenel->_(Metin) : Metin; }

// Pkf may be null; the header then keeps the untranslated title and has no image.
TZTFormHeader* TZtProjeKisayolFormBase::BaslikOlustur(const TZtProjeKisayolFormBase* Pkf, QWidget* Form,
                                                      const QString& Baslik) {
    auto* h = new TZTFormHeader(Form);
    h->setObjectName(QStringLiteral("ZTFormHeader1"));
    h->SetTitle(Pkf ? Pkf->Ceviri(Baslik) : Baslik);
    if (Pkf) {
        h->SetImageList(Pkf->ImageList);
        h->SetImageIndex(Pkf->KisayolImageIndex);
    }
    return h;
}

// The caller connects the action. An icon index outside the image list just leaves the action
// without an icon.
QAction* TZtProjeKisayolFormBase::KapatOlustur(const TZtProjeKisayolFormBase* Pkf, QWidget* Form) {
    const QString kapat = QStringLiteral("Kapat");
    auto* a = new QAction(Pkf ? Pkf->Ceviri(kapat) : kapat, Form);
    a->setObjectName(QStringLiteral("ActKapat"));
    a->setShortcut(QKeySequence(Qt::Key_Escape));
    if (Pkf && Pkf->ImageList && Pkf->IconKapatIndex >= 0 && Pkf->IconKapatIndex < Pkf->ImageList->Count())
        a->setIcon(QIcon(Pkf->ImageList->Image(Pkf->IconKapatIndex)));
    // Adding the action to the form is what makes its Esc shortcut work there.
    Form->addAction(a);
    return a;
}

// Depth first, each submenu's own action before its contents: a menu "A" holding "B", a separator
// and "C" gives A, B, C. The list is appended to, not cleared, and Menu must not be null.
void TZtProjeKisayolFormBase::MenuOgeleri(const QWidget* Menu, QList<QAction*>& Ogeler) {
    for (QAction* a : Menu->actions()) {
        if (a->isSeparator()) continue;
        Ogeler << a;
        if (a->menu()) MenuOgeleri(a->menu(), Ogeler);
    }
}

TZtProjeKisayolForm::TZtProjeKisayolForm(QObject* owner) : TZtProjeKisayolFormBase(owner) {
    setObjectName(QStringLiteral("ZtPKF"));
    // The hook captures nothing and works on the object passed in; an object of another class
    // gives an empty list.
    TZtGenelCmp::KisayolFormlari = [](QObject* o) {
        auto* pkf = qobject_cast<TZtProjeKisayolForm*>(o);
        return pkf ? pkf->Formlar() : QList<QWidget*>();
    };
}

TZtProjeKisayolForm::~TZtProjeKisayolForm() { TZtGenelCmp::KisayolFormlari = nullptr; }

QList<QWidget*> TZtProjeKisayolForm::Formlar() const {
    QList<QWidget*> r;
    // The casts give the braced list a single element type, which the loop needs.
    for (QWidget* w : {K_KisayolFormF.data(), K_KisayolF.data(), K_MakroTanimF.data(), K_MakroBulF.data(),
                       K_KisayolCubuguF.data(), static_cast<QWidget*>(K_KisayolCubugu2F.data()),
                       K_KisayolCubuguDeskF.data(), static_cast<QWidget*>(K_KisayolCubuguDesk2F.data()),
                       K_BenimMenumF.data()})
        if (w) r << w;
    return r;
}

// exec() blocks until the dialog closes. The member is set before the translation and reset after
// the delete, so Formlar() lists the dialog during its whole run.
void TZtProjeKisayolForm::ExecuteKisayolFom(TActionList* ActionKS) {
    QWidget* owner = MainMenu ? MainMenu->window() : nullptr;
    auto* f = new TK_AKFKisayolFormF(owner, this, ActionKS);
    K_KisayolFormF = f;
    if (ZtGenel) ZtGenel->ControlDilYukle(f);
    f->exec();
    delete f;
    K_KisayolFormF = nullptr;
}

void TZtProjeKisayolForm::ExecuteKisayolAyarForm() {
    QWidget* owner = MainMenu ? MainMenu->window() : nullptr;
    auto* f = new TK_PKFKisayolF(owner, this);
    K_KisayolF = f;
    if (ZtGenel) ZtGenel->ControlDilYukle(f);
    f->exec();
    delete f;
    K_KisayolF = nullptr;
}

// The dialog shows the rows already in the macro table; it does not load them when it opens.
void TZtProjeKisayolForm::ExecuteMakroTanimForm() {
    QWidget* owner = MainMenu ? MainMenu->window() : nullptr;
    auto* f = new TK_PKFMakroTanimF(owner, this);
    K_MakroTanimF = f;
    if (ZtGenel) ZtGenel->ControlDilYukle(f);
    f->exec();
    delete f;
    K_MakroTanimF = nullptr;
}

// The form is never shown; it only lends its loading code. The rows remain in the hidden form's
// table, while the temporary form's destructor takes its handlers off it.
void TZtProjeKisayolForm::MakroYukle() {
    QWidget* owner = MainMenu ? MainMenu->window() : nullptr;
    TK_PKFMakroTanimF f(owner, this);
    f.MakroYukle();
}

// Not modal: the call returns with the window open. While one exists, further calls return it
// without translating or showing it again.
QWidget* TZtProjeKisayolForm::MakroBulAc() {
    if (!K_MakroBulF) {
        auto* f = new TK_PKFMakroBulF(MainMenu ? MainMenu->window() : nullptr);
        K_MakroBulF = f;
        if (ZtGenel) ZtGenel->ControlDilYukle(f);
        f->show();
    }
    return K_MakroBulF;
}

void TZtProjeKisayolForm::BenimMenumYukle() {
    QMenu* menu = BenimMenumItem ? BenimMenumItem->menu() : nullptr;
    if (!menu) return;
    QWidget* ana = MainMenu ? MainMenu->window() : nullptr;
    // Clearing also deletes the copies the menu owns from an earlier run, along with their
    // connections.
    menu->clear();
    auto* f = qobject_cast<TK_PKFBenimMenumF*>(K_BenimMenumF.data());
    std::unique_ptr<TK_PKFBenimMenumF> gecici;
    // An open menu editor is read as it stands; otherwise a temporary one loads the entries and is
    // destroyed on return.
    if (!f) {
        gecici = std::make_unique<TK_PKFBenimMenumF>(ana);
        gecici->SetComponent(this);
        gecici->Yukle();
        f = gecici.get();
    }
    struct Satir {
        QString ad;
        bool sol;
        int sira;
    };
    QList<Satir> satirlar;
    db::MemDataSet& t = f->AnaMenu_T;
    if (t.active()) {
        // The editor may be showing a filtered view; the filter is lifted to read every row and
        // then put back.
        const bool suzgec = t.filtered();
        t.setFiltered(false);
        for (t.first(); !t.eof(); t.next())
            satirlar.append({t.fieldByName(QStringLiteral("NAME")).asString(),
                             t.fieldByName(QStringLiteral("MENU_POSITION")).asBoolean(),
                             t.fieldByName(QStringLiteral("SIRA_NO")).asInteger()});
        t.setFiltered(suzgec);
    }
    // Stable, so rows with equal SIRA_NO keep their table order.
    std::stable_sort(satirlar.begin(), satirlar.end(), [](const Satir& a, const Satir& b) { return a.sira < b.sira; });
    bool ilk = true, onceki = true;
    for (const Satir& s : satirlar) {
        // An empty name is ruled out first, because findChild() could then return an unrelated
        // action.
        QAction* asil = ana && !s.ad.isEmpty() ? ana->findChild<QAction*>(s.ad) : nullptr;
        // Skipped before the separator logic, so a vanished command or a submenu leaves no stray
        // separator.
        if (!asil || asil->menu()) continue;
        if (ilk) onceki = s.sol;
        ilk = false;
        // A separator goes wherever MENU_POSITION changes between two added entries: true, true,
        // false gives one, before the third. The first entry sets the starting value and so never
        // has one above it.
        if (s.sol != onceki) menu->addSeparator();
        onceki = s.sol;
        QAction* k = menu->addAction(asil->icon(), asil->text());
        k->setProperty("ImageIndex", asil->property("ImageIndex"));
        if (!s.sol) k->setProperty("Tag", 65);
        // The main-menu action can be destroyed before its copy; the guarded pointer then turns
        // null and a click does nothing.
        QPointer<QAction> hedef = asil;
        connect(k, &QAction::triggered, k, [hedef] {
            if (hedef) hedef->trigger();
        });
    }
    // With no entry left, the whole menu is hidden rather than opening empty.
    BenimMenumItem->setVisible(!menu->actions().isEmpty());
}

// Does nothing while no shortcut bar of this kind exists.
void TZtProjeKisayolForm::KisayolCubuguMenuYenile() {
    if (auto* f = qobject_cast<TK_PKFKisayolCubuguF*>(K_KisayolCubuguF.data())) f->SonSecimiYenile();
}

// Relies on the constructor's object name and on the object being a direct child of the main form;
// gives null before that form exists.
TZtProjeKisayolForm* TZtProjeKisayolForm::Bul() {
    return AnaF ? AnaF->findChild<TZtProjeKisayolForm*>(QStringLiteral("ZtPKF"), Qt::FindDirectChildrenOnly) : nullptr;
}
