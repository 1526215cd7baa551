/*
 * Gives the text edits of a form a context menu with the editing commands and an appearance panel,
 * and remembers each edit's colours and font in InputStyle.ini. The menu form, the loaded file and
 * the on/off switch sit in one shared State. AddComponentContextMenu hooks up the edits of a form
 * and applies their stored styles; a right click then goes through PopupFor, which points the
 * single menu form at that edit. Accepting the panel writes a section, saves the file and applies
 * the style again from it. The general component reaches all this through the hooks that
 * RegisterInputStyle sets.
 */
#include "ui/forms/F_CCMenuU.h"

#include "core/general/FileSearch.h"
#include "core/general/ZtFormClass.h"
#include "core/general/ZtGenel.h"
#include "core/util/ZtStorage.h"
#include "ui/controls/ZtFocusHandler.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QColorDialog>
#include <QFontDialog>
#include <QFontInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextEdit>
#include <QVBoxLayout>

using namespace ztcolor;

namespace {

// One instance for the program. The form has no parent and is deleted in Finalize; ini is null
// until a style file has been opened, so users of it test for null.
struct State {
    TF_CCMenuF* form = nullptr;
    std::unique_ptr<TZtIniLines> ini;
    QString folder; // the settings folder the file was opened for
    bool enabled = true;
};
State& state() {
    static State s;
    return s;
}

TZtGenelCmp* genel() { return VarsayilanGenelCmp; }

// Reads the file afresh and drops the old copy with any unsaved change. The caller must have
// checked genel() for null. The file name is appended to the folder without a separator, so the
// folder has to end in one.
void openStyleFile() {
    State& s = state();
    s.enabled = true;
    s.ini = std::make_unique<TZtIniLines>();
    s.folder = genel()->IniDizini();
    s.ini->Load(s.folder + QStringLiteral("InputStyle.ini"));
    bool found = false;
    // Only a key that is present and reads as 0 switches the styles off; a missing section or key
    // leaves them on. Text that is not a number also reads as 0. The found flag is tested last
    // because ReadString fills it.
    if (s.ini->SectionExists(QStringLiteral("STYLE_STATE")) &&
        s.ini->ReadString(QStringLiteral("STYLE_STATE"), QStringLiteral("ENABLED"), &found).toInt() == 0 && found)
        s.enabled = false;
}

bool isEdit(const QObject* o) {
    auto* w = qobject_cast<const QWidget*>(o);
    // An edit that ztfocus::IsInnerEdit reports is left out, whatever its class.
    if (!w || ztfocus::IsInnerEdit(w)) return false;
    return qobject_cast<const QLineEdit*>(o) || qobject_cast<const QPlainTextEdit*>(o) ||
           qobject_cast<const QTextEdit*>(o);
}

QColor backColor(const QWidget* w) { return w->palette().color(QPalette::Base); }
QColor fontColor(const QWidget* w) { return w->palette().color(QPalette::Text); }
// A font set in pixels reports -1 as its point size; QFontInfo then gives the size really used.
int pointSize(const QFont& f) { return f.pointSize() > 0 ? f.pointSize() : QFontInfo(f).pointSize(); }
// Bold and underlined gives 1 + 4 = 5. The number is stored in the style file and decoded by
// applyStyle, so the bits must keep their values.
int styleBits(const QFont& f) {
    return (f.bold() ? 1 : 0) | (f.italic() ? 2 : 0) | (f.underline() ? 4 : 0) | (f.strikeOut() ? 8 : 0);
}

// A size of 0 or less and an empty name keep what the control has; colours and the four style bits
// are always set. Working on copies of the palette and font leaves their other settings alone.
void applyStyle(QWidget* w, TColor back, TColor text, int size, const QString& name, int bits) {
    QPalette p = w->palette();
    p.setColor(QPalette::Base, toQColor(back));
    p.setColor(QPalette::Text, toQColor(text));
    w->setPalette(p);
    QFont f = w->font();
    if (size > 0) f.setPointSize(size);
    if (!name.isEmpty()) f.setFamily(name);
    f.setBold(bits & 1);
    f.setItalic(bits & 2);
    f.setUnderline(bits & 4);
    f.setStrikeOut(bits & 8);
    w->setFont(f);
}

QString ownerClass(const QWidget* control) {
    // The stored class comes first because window() gives the outermost window: for a form
    // embedded in another window that would be the wrong class, and the section name would change
    // with the place where the form is shown.
    const QString stored = control->property("ztStyleOwner").toString();
    if (!stored.isEmpty()) return stored;
    return QString::fromLatin1(control->window()->metaObject()->className());
}

// The editing commands on the styled control.
void editCommand(QWidget* w, const char* cmd) {
    if (!w) return;
    const QByteArray c(cmd);
    // Deleting has no slot common to the three edit classes, so it is done by class. The other
    // commands are slots of the same name in all three and can be invoked by name.
    if (c == "delete") {
        if (auto* e = qobject_cast<QLineEdit*>(w)) e->del();
        else if (auto* p = qobject_cast<QPlainTextEdit*>(w)) p->textCursor().removeSelectedText();
        else if (auto* t = qobject_cast<QTextEdit*>(w)) t->textCursor().removeSelectedText();
        return;
    }
    QMetaObject::invokeMethod(w, cmd);
}

} // namespace

// An edit named EditAd on a form of class TForm1 has the section TForm1_EditAd. Renaming either
// one cuts the edit off from its saved style.
QString InputStyleSection(const QWidget* Control) { return ownerClass(Control) + QLatin1Char('_') + Control->objectName(); }

// ---- TF_CCMenuF ----

TF_CCMenuF::TF_CCMenuF(QWidget* owner) : QWidget(owner) {
    setObjectName(QStringLiteral("F_CCMenuF"));
    ActionKS = new TActionList(this);
    ActionKS->setObjectName(QStringLiteral("ActionKS"));
    CustomPopupMenu = new QMenu(this);
    CustomPopupMenu->setObjectName(QStringLiteral("CustomPopupMenu"));
    // A null name stands for a separator, a null command for the entry that opens the appearance
    // panel.
    struct Item {
        const char* name;
        const char* caption;
        const char* command;
    };
    // menuPopup finds the editing actions by these object names and uses the result without a null
    // test, so a name changed here must be changed there too.
    static const Item items[] = {{"EditUndo1", "Geri Al", "undo"},       {nullptr, nullptr, nullptr},
                                 {"EditCut1", "Kes", "cut"},             {"EditCopy1", "Kopyala", "copy"},
                                 {"EditPaste1", "Yapıştır", "paste"},    {"EditDelete1", "Sil", "delete"},
                                 {nullptr, nullptr, nullptr},            {"EditSelectAll1", "Tümünü Seç", "selectAll"},
                                 {nullptr, nullptr, nullptr},            {"ActionGorunum", "Görünüm Ayarı", nullptr}};
    for (const Item& it : items) {
        if (!it.name) {
            CustomPopupMenu->addSeparator();
            continue;
        }
        auto* a = new QAction(QString::fromUtf8(it.caption), ActionKS);
        a->setObjectName(QString::fromLatin1(it.name));
        if (it.command) {
            const char* cmd = it.command;
            // The control is read when the action fires, not when it is connected, so the one menu
            // serves whichever edit it was opened for last. The captured command points to a
            // string literal and stays valid.
            connect(a, &QAction::triggered, this, [this, cmd] { editCommand(FCustomEdit, cmd); });
        } else {
            connect(a, &QAction::triggered, this, &TF_CCMenuF::GorunumAyari);
        }
        CustomPopupMenu->addAction(a);
    }

    PanelFontStyle = new QWidget(this);
    PanelFontStyle->setObjectName(QStringLiteral("PanelFontStyle"));
    auto* v = new QVBoxLayout(PanelFontStyle);
    ColorSelectArkaPlan = new QPushButton(QStringLiteral("Arka Plan Rengi"), PanelFontStyle);
    ColorSelectArkaPlan->setObjectName(QStringLiteral("ColorSelectArkaPlan"));
    auto* font = new QPushButton(QStringLiteral("Yazı Görünümü"), PanelFontStyle);
    font->setObjectName(QStringLiteral("BtnYaziGorunumu"));
    auto* varsayilan = new QPushButton(QStringLiteral("Varsayılan Görünümü Yükle"), PanelFontStyle);
    varsayilan->setObjectName(QStringLiteral("BtnVarsayilan"));
    // Loading the defaults closes the panel as a cancel, so GorunumAyari does not go on to write
    // back the section that was just erased.
    varsayilan->setProperty("ModalResult", mrCancel);
    auto* tamam = new QPushButton(QStringLiteral("Tamam"), PanelFontStyle);
    tamam->setObjectName(QStringLiteral("BtnTamam"));
    tamam->setProperty("ModalResult", mrOK);
    auto* iptal = new QPushButton(QStringLiteral("İptal"), PanelFontStyle);
    iptal->setObjectName(QStringLiteral("BtnIptal"));
    iptal->setProperty("ModalResult", mrCancel);
    v->addWidget(ColorSelectArkaPlan);
    v->addWidget(font);
    v->addWidget(varsayilan);
    auto* row = new QHBoxLayout;
    row->addWidget(tamam);
    row->addWidget(iptal);
    v->addLayout(row);
    PanelFontStyle->resize(260, 150);
    PanelFontStyle->hide();
    connect(ColorSelectArkaPlan, &QPushButton::clicked, this, &TF_CCMenuF::renkSec);
    connect(font, &QPushButton::clicked, this, &TF_CCMenuF::fontSec);
    // runs before the panel window closes with Cancel
    connect(varsayilan, &QPushButton::clicked, this, &TF_CCMenuF::VarsayilanGorunum);
    hide();
}

TF_CCMenuF::~TF_CCMenuF() = default;

void TF_CCMenuF::PopupFor(QWidget* Control, const QPoint& Global) {
    // Has to come before popup(), since it sets the target control and enables or disables the
    // actions.
    menuPopup(Control);
    CustomPopupMenu->popup(Global);
}

void TF_CCMenuF::menuPopup(QWidget* Control) {
    if (TZtGenelCmp* g = genel(); g && g->FileSearch) {
        g->FileSearch->ReLoadOrginal(this);
        g->ControlDilYukle(this);
    }
    // Set even when Control is null, so that the commands do nothing instead of acting on the
    // previous edit.
    FCustomEdit = Control;
    if (!Control) return;
    SectionName = InputStyleSection(Control);
    // The panel works on these copies; until it is accepted the control itself stays unchanged.
    SecilenFont = Control->font();
    SecilenFontRenk = fontColor(Control);
    SecilenRenk = backColor(Control);
    renkGoster();
    // the standard edit actions follow the control's state
    auto* le = qobject_cast<QLineEdit*>(Control);
    auto* pe = qobject_cast<QPlainTextEdit*>(Control);
    auto* te = qobject_cast<QTextEdit*>(Control);
    // At most one of the three casts succeeds, and the chain asks that one; for any other widget
    // all three answers are false.
    const bool ro = le ? le->isReadOnly() : pe ? pe->isReadOnly() : te && te->isReadOnly();
    const bool sel = le ? le->hasSelectedText() : pe ? pe->textCursor().hasSelection() : te && te->textCursor().hasSelection();
    const bool undo = le ? le->isUndoAvailable() : pe ? pe->document()->isUndoAvailable() : te && te->document()->isUndoAvailable();
    auto act = [this](const char* n) { return findChild<QAction*>(QString::fromLatin1(n)); };
    act("EditUndo1")->setEnabled(undo && !ro);
    act("EditCut1")->setEnabled(sel && !ro);
    act("EditCopy1")->setEnabled(sel);
    // Pasting needs text in the clipboard; a clipboard holding only an image leaves the action
    // disabled.
    act("EditPaste1")->setEnabled(!ro && !QApplication::clipboard()->text().isEmpty());
    act("EditDelete1")->setEnabled(sel && !ro);
}

void TF_CCMenuF::renkGoster() {
    QPixmap swatch(14, 14);
    swatch.fill(SecilenRenk);
    ColorSelectArkaPlan->setIcon(QIcon(swatch));
}

void TF_CCMenuF::renkSec() {
    const QColor c = QColorDialog::getColor(SecilenRenk, PanelFontStyle, ColorSelectArkaPlan->text());
    // A cancelled dialog returns an invalid colour, and the earlier choice stays.
    if (c.isValid()) SecilenRenk = c;
    renkGoster();
}

void TF_CCMenuF::fontSec() {
    bool ok = false;
    const QFont f = QFontDialog::getFont(&ok, SecilenFont, PanelFontStyle);
    // Cancelling the font skips the colour dialog as well. Cancelling only the colour keeps the
    // new font with the old colour.
    if (!ok) return;
    SecilenFont = f;
    const QColor c = QColorDialog::getColor(SecilenFontRenk, PanelFontStyle, QStringLiteral("Yazı Rengi"));
    if (c.isValid()) SecilenFontRenk = c;
}

// Shows the panel modally and, on OK, stores the choice and applies it. The control is checked
// again afterwards because the modal panel lets other events run.
void TF_CCMenuF::GorunumAyari() {
    TZtGenelCmp* g = genel();
    QWidget* edit = FCustomEdit;
    if (!g || !edit) return;
    const int r = g->PanelFormGoster(PanelFontStyle, g->_(QStringLiteral("Görünüm Ayarı")), true, false, true);
    if (r != mrOK || !FCustomEdit) return;
    // Without a difference nothing is written, so an edit that was never changed gets no section
    // and keeps following the look of its form.
    const bool same = (SecilenRenk.rgb() & 0xFFFFFF) == (backColor(edit).rgb() & 0xFFFFFF) &&
                      SecilenFontRenk.rgb() == fontColor(edit).rgb() &&
                      pointSize(SecilenFont) == pointSize(edit->font()) &&
                      SecilenFont.family() == edit->font().family() && styleBits(SecilenFont) == styleBits(edit->font());
    if (same) return;
    TZtIniLines* ini = TCustomContextMenu::StyleIni();
    if (!ini) return;
    ini->WriteString(SectionName, QStringLiteral("COLOR"), QString::number(fromQColor(SecilenRenk)));
    ini->WriteString(SectionName, QStringLiteral("FONT_COLOR"), QString::number(fromQColor(SecilenFontRenk)));
    ini->WriteString(SectionName, QStringLiteral("FONT_SIZE"), QString::number(pointSize(SecilenFont)));
    ini->WriteString(SectionName, QStringLiteral("FONT_NAME"), SecilenFont.family());
    ini->WriteString(SectionName, QStringLiteral("FONT_STYLE"), QString::number(styleBits(SecilenFont) & 0x7F));
    TCustomContextMenu::SaveStyle();
    // Reads the values back from the ini object in memory, so the edit shows now what it will show
    // when the form is opened next.
    TCustomContextMenu::LoadCompStyle(edit);
}

void TF_CCMenuF::VarsayilanGorunum() {
    TZtIniLines* ini = TCustomContextMenu::StyleIni();
    if (!ini) return;
    // The edit on screen keeps its present look, as only the stored section goes; hence the
    // message to reopen the form.
    ini->EraseSection(SectionName);
    TCustomContextMenu::SaveStyle();
    if (TZtGenelCmp* g = genel()) g->MesajBilgi(g->_(QStringLiteral("Ayarların aktif olabilmesi için formu yeniden açınız.")));
}

// ---- TCustomContextMenu ----

TF_CCMenuF* TCustomContextMenu::MenuForm() { return state().form; }
TZtIniLines* TCustomContextMenu::StyleIni() { return state().ini.get(); }
// Built from the folder the file was loaded from, not from the current IniDizini(), so a save goes
// back to the same file.
QString TCustomContextMenu::StyleFile() { return state().folder + QStringLiteral("InputStyle.ini"); }
bool TCustomContextMenu::Enabled() { return state().enabled; }
void TCustomContextMenu::SaveStyle() {
    if (state().ini) state().ini->Save(StyleFile());
}

// True only when this call made the menu form. A later call just reads the style file again and
// returns false, as does a call without a general component.
bool TCustomContextMenu::Initalize() {
    if (!genel()) return false;
    if (state().form) {
        openStyleFile();
        return false;
    }
    state().form = new TF_CCMenuF(nullptr);
    openStyleFile();
    return true;
}

// Clearing the pointer lets a later Initalize start over. Edits still connected find MenuForm()
// null and open no menu.
void TCustomContextMenu::Finalize() {
    delete state().form;
    state().form = nullptr;
    state().ini.reset();
    state().folder.clear();
}

void TCustomContextMenu::AddComponentContextMenu(QWidget* AComponent) {
    TZtGenelCmp* g = genel();
    if (!g || !AComponent) return;
    if (!state().form) Initalize();
    // The settings folder can change while the program runs. This comes before the test of enabled
    // because opening the file sets that flag.
    if (g->IniDizini() != state().folder) openStyleFile();
    if (!state().enabled) return;
    const QString owner = QString::fromLatin1(AComponent->metaObject()->className());
    for (QObject* c : TZtGenelCmp::OwnedComponents(AComponent)) {
        if (!isEdit(c)) continue;
        auto* w = static_cast<QWidget*>(c);
        // Also keeps a second call for the same form from connecting an edit twice, since the
        // first call has changed its policy.
        if (w->contextMenuPolicy() != Qt::DefaultContextMenu) continue; // it has its own
        // Must be set before LoadCompStyle, which builds the section name from it.
        w->setProperty("ztStyleOwner", owner);
        w->setContextMenuPolicy(Qt::CustomContextMenu);
        // The edit is also the context object, so the connection ends with it and the captured
        // pointer cannot outlive it.
        QObject::connect(w, &QWidget::customContextMenuRequested, w, [w](const QPoint& p) {
            if (TF_CCMenuF* f = MenuForm()) f->PopupFor(w, w->mapToGlobal(p));
        });
        LoadCompStyle(w);
    }
}

// An edit without a section is left alone. Otherwise each missing or unreadable key falls back to
// the present value: a section with only FONT_SIZE = 12 changes the size and nothing else.
void TCustomContextMenu::LoadCompStyle(QWidget* ACustomEdit) {
    TZtIniLines* ini = StyleIni();
    if (!ACustomEdit || !ini || !state().enabled) return;
    const QString section = InputStyleSection(ACustomEdit);
    if (!ini->SectionExists(section)) return;
    auto read = [&](const char* key, qint64 current) {
        bool found = false, ok = false;
        const qint64 v = ini->ReadString(section, QString::fromLatin1(key), &found).toLongLong(&ok);
        return found && ok ? v : current;
    };
    bool found = false;
    QString name = ini->ReadString(section, QStringLiteral("FONT_NAME"), &found);
    if (!found) name = ACustomEdit->font().family();
    // a bigger font must not change the height the form gave the control
    if (qobject_cast<QLineEdit*>(ACustomEdit)) ACustomEdit->setFixedHeight(ACustomEdit->sizeHint().height());
    // Comes after the height was fixed, as sizeHint() would already have grown with the new font.
    applyStyle(ACustomEdit, TColor(read("COLOR", fromQColor(backColor(ACustomEdit)))),
               TColor(read("FONT_COLOR", fromQColor(fontColor(ACustomEdit)))),
               int(read("FONT_SIZE", pointSize(ACustomEdit->font()))), name,
               int(read("FONT_STYLE", styleBits(ACustomEdit->font()))));
}

// Only fills in the hooks; the menu form and the style file are made when one of them is first
// called.
void RegisterInputStyle() {
    TZtGenelCmp::AddComponentContextMenu = [](QWidget* f) { TCustomContextMenu::AddComponentContextMenu(f); };
    TZtGenelCmp::ContextMenuInitialize = [] { return TCustomContextMenu::Initalize(); };
    TZtGenelCmp::ContextMenuFinalize = [] { TCustomContextMenu::Finalize(); };
}
