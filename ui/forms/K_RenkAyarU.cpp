/*
 * Holds the program's colour scheme, applies it to forms and lets the user edit it. RenkOku fills
 * the program-wide variables from the ini file, and FormRenkAyarla uses them to colour a form and
 * its captions and to install ControlEnter and ControlExit, which highlight the focused input. The
 * dialog works on its colour boxes alone: they feed the sample panel and RenkKaydet, while the
 * variables keep their values until RenkOku runs again. The scheme should therefore be read before
 * forms are coloured.
 */
#include "ui/forms/K_RenkAyarU.h"

#include "core/general/ZtGenel.h"
#include "core/util/ZtStorage.h"
#include "platform/ProgramFolder.h"
#include "ui/controls/ZtFocusHandler.h"

#include <QPointer>
#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QAction>
#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QFile>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTextEdit>
#include <QToolButton>

using namespace ztcolor;

// These start values equal kDefaults and stay in force for each entry that RenkOku cannot read.
TColor ZeminRenk = clBtnFace, Renk1 = clBlack, Renk2 = 0x800000, Renk3 = 0x008080, ButonRenk = clBtnFace,
       ActContZR = 0x0080FFFF, ActContFR = clBlack;

namespace {

// The four arrays below run in parallel, and index i also means ColorBoxes[i]. ornekYenile uses
// fixed indexes into the same order, such as 5 for ActContZR, so a reordering has to reach it too.
const char* const kNames[] = {"ZeminRenk", "Renk1", "Renk2", "Renk3", "ButonRenk", "ActContZR", "ActContFR"};
const char* const kLabels[] = {"Zemin Rengi",      "Yazı Rengi 1",           "Yazı Rengi 2",
                               "Yazı Rengi 3",     "Buton Zemin Rengi",      "Aktif Kontrol Zm.Rengi",
                               "Aktif Kontrol Font Rengi"};
TColor* const kVars[] = {&ZeminRenk, &Renk1, &Renk2, &Renk3, &ButonRenk, &ActContZR, &ActContFR};
// Kept apart from the variables because RenkOku overwrites those, while the dialog's constructor
// and the ini fallback still need the original colours.
const TColor kDefaults[] = {clBtnFace, clBlack, 0x800000, 0x008080, clBtnFace, 0x0080FFFF, clBlack};

// The colour and font colour a highlighted control had.
struct Remembered {
    // One control at a time is remembered. The QPointer turns null if the control is destroyed
    // while highlighted, so nothing is restored on a dead widget.
    QPointer<QWidget> control;  // the highlighted control, while it is
    QPalette palette;
    bool autoFill = false;
} lastControl;

// A group box counts as a radio group only when a radio button is its direct child; one nested
// deeper does not make it so.
bool isRadioGroup(const QObject* o) {
    auto* g = qobject_cast<const QGroupBox*>(o);
    return g && !g->findChildren<QRadioButton*>(Qt::FindDirectChildrenOnly).isEmpty();
}
// Finds a DataField declared by the class itself; a dynamic property added with setProperty is not
// seen here.
bool isDataAware(const QObject* o) { return o->metaObject()->indexOfProperty("DataField") >= 0; }

// The controls that take the focus highlight.
bool isInput(const QObject* o) {
    auto* w = qobject_cast<const QWidget*>(o);
    if (!w || ztfocus::IsInnerEdit(w)) return false;
    return qobject_cast<const QLineEdit*>(o) || qobject_cast<const QComboBox*>(o) ||
           qobject_cast<const QPlainTextEdit*>(o) || qobject_cast<const QTextEdit*>(o) ||
           qobject_cast<const QAbstractSpinBox*>(o) || qobject_cast<const QCheckBox*>(o) || isRadioGroup(o);
}

// Background and text roles of a control.
std::pair<QPalette::ColorRole, QPalette::ColorRole> rolesOf(const QWidget* w) {
    auto* combo = qobject_cast<const QComboBox*>(w);
    // A combo box that cannot be edited is drawn like a button, so its colours come from the
    // button roles and not from Base and Text.
    if (combo && !combo->isEditable()) return {QPalette::Button, QPalette::ButtonText};
    if (combo || qobject_cast<const QLineEdit*>(w) || qobject_cast<const QAbstractSpinBox*>(w) ||
        qobject_cast<const QPlainTextEdit*>(w) || qobject_cast<const QTextEdit*>(w))
        return {QPalette::Base, QPalette::Text};
    // Check boxes and radio groups end up here. Their Window colour shows only with automatic
    // background filling, which ControlEnter switches on for this role.
    return {QPalette::Window, QPalette::WindowText};
}

void setFontColor(QWidget* w, TColor c) {
    QPalette p = w->palette();
    p.setColor(qobject_cast<QAbstractButton*>(w) && !qobject_cast<QCheckBox*>(w) && !qobject_cast<QRadioButton*>(w)
                   ? QPalette::ButtonText
                   : QPalette::WindowText,
               toQColor(c));
    w->setPalette(p);
}

// Captions by Tag: 1, 2, 3 take the text colours; other tags keep theirs.
void textColour(QObject* o, TColor r1, TColor r2, TColor r3) {
    auto* w = qobject_cast<QWidget*>(o);
    if (!w) return;
    const bool radioGroup = isRadioGroup(o);
    // A radio group without DataField whose name contains "SIRA", in capitals, is left out and
    // keeps its colour whatever its Tag.
    const bool tagged = qobject_cast<QLabel*>(o) || qobject_cast<QCheckBox*>(o) || qobject_cast<QRadioButton*>(o) ||
                        (qobject_cast<QGroupBox*>(o) &&
                         !(radioGroup && !isDataAware(o) && o->objectName().contains(QLatin1String("SIRA"))));
    if (tagged) {
        // A missing Tag property converts to 0, which matches none of the three cases and leaves
        // the colour alone.
        const int tag = o->property("Tag").toInt();
        if (tag == 1) setFontColor(w, r1);
        if (tag == 2) setFontColor(w, r2);
        if (tag == 3) setFontColor(w, r3);
    } else if (o->inherits("TsBitBtnZT")) {
        setFontColor(w, r1);
    }
}

void colourForm(QWidget* w, TColor back, TColor font) {
    QPalette p = w->palette();
    p.setColor(QPalette::Window, toQColor(back));
    p.setColor(QPalette::WindowText, toQColor(font));
    w->setPalette(p);
    // Without this a child widget such as the sample frame would not paint its Window colour.
    w->setAutoFillBackground(true);
}

// The information box of the dialog's buttons.
void bilgi(const QString& text) {
    // Without a general component the text is shown as it stands in a plain message box.
    if (VarsayilanGenelCmp)
        VarsayilanGenelCmp->MesajBilgi(VarsayilanGenelCmp->_(text));
    else
        QMessageBox::information(nullptr, QStringLiteral("Bilgi"), text);
}

// A colour box: the common colours by name, and one custom colour.
class ColorBox : public QComboBox {
public:
    explicit ColorBox(QWidget* parent) : QComboBox(parent) {
        static const TColor common[] = {clBlack, 0x000080, 0x008000, 0x008080, 0x800000, 0x800080, 0x808000,
                                        0x808080, 0xC0C0C0, 0x0000FF, 0x00FF00, 0x00FFFF, 0xFF0000, 0xFF00FF,
                                        0xFFFF00, clWhite, clBtnFace, clWindow, clWindowText, clHighlight,
                                        clHighlightText};
        for (TColor c : common) add(c);
    }
    TColor selected() const { return TColor(currentData().toInt()); }
    void select(TColor c) {
        // A colour not in the list is appended and stays there, so choosing it again finds the
        // same item. The list starts with 21 entries, so the first added colour gets index 21.
        int i = findData(int(c));
        if (i < 0) {
            add(c);
            i = count() - 1;
        }
        setCurrentIndex(i);
    }

private:
    void add(TColor c) {
        QPixmap swatch(16, 12);
        swatch.fill(toQColor(c));
        addItem(QIcon(swatch), ColorToString(c), int(c));
    }
};

} // namespace

void ControlEnter(QWidget* Sender) {
    if (!Sender || !isInput(Sender)) return;
    // a second focus-in (the window activated again) keeps the first colours
    if (lastControl.control == Sender) return;
    // Restores a control whose focus-out never came, because lastControl has room for one and its
    // saved colours would be overwritten next.
    if (lastControl.control) ControlExit(lastControl.control);
    // The palette and fill flag must be saved before the highlight is set, or ControlExit would
    // restore the highlight itself.
    lastControl = {Sender, Sender->palette(), Sender->autoFillBackground()};
    const auto [back, text] = rolesOf(Sender);
    QPalette p = Sender->palette();
    p.setColor(back, toQColor(ActContZR));
    p.setColor(text, toQColor(ActContFR));
    Sender->setPalette(p);
    if (back == QPalette::Window) Sender->setAutoFillBackground(true);
}

void ControlExit(QWidget* Sender) {
    // An exit from a control other than the remembered one does nothing, so a late or repeated
    // call cannot give it another control's palette.
    if (!Sender || !isInput(Sender) || lastControl.control != Sender) return;
    lastControl.control = nullptr;
    Sender->setPalette(lastControl.palette);
    Sender->setAutoFillBackground(lastControl.autoFill);
    // An editable combo box would otherwise keep its text marked as selected after the focus has
    // left.
    if (auto* combo = qobject_cast<QComboBox*>(Sender))
        if (combo->lineEdit()) combo->lineEdit()->deselect();
}

void FormRenkAyarla(QWidget* Form) {
    if (!Form) return;
    colourForm(Form, ZeminRenk, Renk1);
    for (QObject* c : TZtGenelCmp::OwnedComponents(Form)) {
        textColour(c, Renk1, Renk2, Renk3);
        if (!isInput(c)) continue;
        // The cast holds because isInput has already turned away objects that are not widgets.
        auto* w = static_cast<QWidget*>(c);
        // One handler of the form's own is enough to skip both, since enter and exit work as a
        // pair: a highlight without its exit would remain.
        if (ztfocus::HasOnEnter(w) || ztfocus::HasOnExit(w)) continue; // the form handles its focus
        ztfocus::SetOnEnter(w, ControlEnter);
        ztfocus::SetOnExit(w, ControlExit);
    }
}

// ---- TK_RenkAyarF ----

TK_RenkAyarF::TK_RenkAyarF(QWidget* owner) : TZtFormBaseF(owner) {
    setObjectName(QStringLiteral("K_RenkAyarF"));
    setWindowTitle(QStringLiteral("Renk Ayarları"));
    setFixedSize(703, 410);
    auto* grid = new QGridLayout(this);
    auto* baslik = new QLabel(QStringLiteral("Renk Ayarları"), this);
    baslik->setObjectName(QStringLiteral("LabelBaslik"));
    QFont bf = baslik->font();
    bf.setBold(true);
    bf.setPixelSize(16);
    baslik->setFont(bf);
    grid->addWidget(baslik, 0, 0, 1, 4);
    for (int i = 0; i < 7; ++i) {
        auto* label = new QLabel(QString::fromUtf8(kLabels[i]), this);
        label->setObjectName(QStringLiteral("Label%1").arg(i + 1));
        auto* box = new ColorBox(this);
        box->setObjectName(QStringLiteral("ColorBox%1").arg(i + 1));
        // Selected before the signal is connected, so filling the boxes does not call ornekYenile
        // while the sample is still unbuilt.
        box->select(kDefaults[i]);
        connect(box, &QComboBox::currentIndexChanged, this, [this] { ornekYenile(); });
        auto* palet = new QToolButton(this);
        palet->setObjectName(QStringLiteral("SpeedButton%1").arg(i + 1));
        palet->setText(QStringLiteral("..."));
        palet->setToolTip(QStringLiteral("Renk Paletini Aç"));
        connect(palet, &QToolButton::clicked, this, [this, i] { paletAc(i); });
        ColorBoxes << box;
        grid->addWidget(label, i + 1, 0);
        grid->addWidget(box, i + 1, 1);
        grid->addWidget(palet, i + 1, 2);
    }
    auto* ornek = new QGroupBox(QStringLiteral("ÖRNEK"), this);
    ornek->setObjectName(QStringLiteral("GroupOrnek"));
    Ornek = new QFrame(ornek);
    Ornek->setObjectName(QStringLiteral("PanelOrnek"));
    Ornek->setFrameShape(QFrame::StyledPanel);
    auto* ol = new QVBoxLayout(Ornek);
    for (int tag = 1; tag <= 3; ++tag) {
        auto* l = new QLabel(QStringLiteral("Yazı Rengi %1").arg(tag), Ornek);
        l->setObjectName(QStringLiteral("LabelOrnek%1").arg(tag));
        // textColour reads this property, so the sample labels take text colours 1 to 3 by the
        // same path as captions on real forms.
        l->setProperty("Tag", tag);
        ol->addWidget(l);
    }
    AktifOrnek = new QLineEdit(QStringLiteral("Aktif Kontrol"), Ornek);
    AktifOrnek->setObjectName(QStringLiteral("EditAktif"));
    AktifOrnek->setReadOnly(true);
    ol->addWidget(AktifOrnek);
    (new QVBoxLayout(ornek))->addWidget(Ornek);
    grid->addWidget(ornek, 1, 3, 7, 1);
    auto* uygula = new QPushButton(QStringLiteral("Değişikliği Uygula"), this);
    uygula->setObjectName(QStringLiteral("BtnUygula"));
    auto* varsayilan = new QPushButton(QStringLiteral("Varsayılan Renkler"), this);
    varsayilan->setObjectName(QStringLiteral("BtnVarsayilan"));
    auto* kapat = new QPushButton(QStringLiteral("Kapat"), this);
    kapat->setObjectName(QStringLiteral("BtnKapat"));
    connect(uygula, &QPushButton::clicked, this, &TK_RenkAyarF::DegisikligiUygula);
    connect(varsayilan, &QPushButton::clicked, this, &TK_RenkAyarF::VarsayilanRenkler);
    // Closes without RenkKaydet, so colours chosen in the boxes are not written.
    connect(kapat, &QPushButton::clicked, this, &QDialog::reject);
    auto* row = new QHBoxLayout;
    row->addWidget(uygula);
    row->addWidget(varsayilan);
    row->addStretch();
    row->addWidget(kapat);
    grid->addLayout(row, 8, 0, 1, 4);
    // FormCreate: the window position routine belongs to the shell; the scheme applies here
    FormRenkAyarla(this);
}

// The parts are joined without a separator, so programFolder() has to end with one.
QString TK_RenkAyarF::DosyaAdi() { return platform::programFolder() + QStringLiteral("Data/Ini/RenkAyar.Ini"); }

// Index must be 0 to 6, and the cast relies on the constructor having put nothing but ColorBox
// objects in the list.
TColor TK_RenkAyarF::BoxColor(int Index) const { return static_cast<ColorBox*>(ColorBoxes[Index])->selected(); }
void TK_RenkAyarF::SetBoxColor(int Index, TColor Value) { static_cast<ColorBox*>(ColorBoxes[Index])->select(Value); }

void TK_RenkAyarF::RenkKaydet() {
    TZtStorage s;
    s.SetFileName(DosyaAdi());
    // Stores what the boxes show, not the variables, as decimal text: 0x800000 becomes "8388608".
    for (int i = 0; i < 7; ++i) s.SetStoredValue(QString::fromLatin1(kNames[i]), QString::number(BoxColor(i)));
    s.SaveValues();
}

void TK_RenkAyarF::RenkOku() {
    // On a dialog not yet shown the boxes still hold kDefaults, so the file written here contains
    // the default scheme.
    if (!QFile::exists(DosyaAdi())) {
        try {
            RenkKaydet();
        } catch (const std::exception&) {
            return; // the defaults stay in force
        }
    }
    TZtStorage s;
    // Each name is entered with its default before the file is named, so the list holds all seven
    // entries when SetFileName runs.
    for (int i = 0; i < 7; ++i) {
        TStoredValue& v = s.StoredValues.Add();
        v.Name = QString::fromLatin1(kNames[i]);
        v.Value = QString::number(kDefaults[i]);
    }
    try {
        s.SetFileName(DosyaAdi());
    } catch (const std::exception&) {
        // The variables are assigned only in the last loop, so leaving here keeps the whole scheme
        // as it was.
        return;
    }
    for (int i = 0; i < 7; ++i) {
        bool ok = false;
        const qint64 v = s.StoredValue1(QString::fromLatin1(kNames[i])).toString().trimmed().toLongLong(&ok);
        // Accepts a 32-bit colour written signed or unsigned: -16777201 and 4278190095 both give
        // 0xFF00000F. Text that is no number, or lies outside that range, leaves its variable
        // unchanged.
        if (ok && v >= INT32_MIN && v <= UINT32_MAX) *kVars[i] = TColor(quint32(v));
    }
}

void TK_RenkAyarF::showEvent(QShowEvent* e) {
    // Showing the dialog puts the scheme in force back into the boxes and drops choices not
    // applied. After an apply they still show the running colours, since only the file has
    // changed.
    for (int i = 0; i < 7; ++i) SetBoxColor(i, *kVars[i]);
    ornekYenile();
    TZtFormBaseF::showEvent(e);
}

void TK_RenkAyarF::ornekYenile() {
    // Colour box signals can lead here, so the frame and all seven boxes must exist before they
    // are used.
    if (!Ornek || ColorBoxes.size() < 7) return;
    colourForm(Ornek, BoxColor(0), BoxColor(1));
    for (QObject* c : TZtGenelCmp::OwnedComponents(this)) {
        // Widgets placed directly on the dialog keep the scheme in force; only those nested
        // deeper, as in the sample, take the trial colours.
        if (c->parent() == this || c->objectName() == QLatin1String("LabelBaslik")) continue;
        textColour(c, BoxColor(1), BoxColor(2), BoxColor(3));
    }
    // Paints the focus colours straight into the sample edit, so they can be seen without giving
    // it the focus.
    QPalette p = AktifOrnek->palette();
    p.setColor(QPalette::Base, toQColor(BoxColor(5)));
    p.setColor(QPalette::Text, toQColor(BoxColor(6)));
    AktifOrnek->setPalette(p);
}

void TK_RenkAyarF::paletAc(int Index) {
    // Starts from the box's present colour, which the hook receives by reference and may replace.
    // A cancelled choice leaves both box and sample untouched.
    TColor c = BoxColor(Index);
    bool ok = false;
    if (OnColorDialog) {
        ok = OnColorDialog(c);
    } else {
        const QColor q = QColorDialog::getColor(toQColor(c), this);
        ok = q.isValid();
        if (ok) c = fromQColor(q);
    }
    if (!ok) return;
    SetBoxColor(Index, c);
    ornekYenile();
}

void TK_RenkAyarF::DegisikligiUygula() {
    // Writes the file but not the variables, which is why the message asks for a restart.
    RenkKaydet();
    bilgi(QStringLiteral("Renk değişikliklerinin etkili olabilmesi için\r\nProgramı yeniden başlatınız..."));
    reject();
}

void TK_RenkAyarF::VarsayilanRenkler() {
    // With the file gone, the next RenkOku on a new dialog writes the defaults afresh. The colours
    // now in force stay until then.
    if (QFile::exists(DosyaAdi())) QFile::remove(DosyaAdi());
    bilgi(QStringLiteral("Varsayılan renkler etkinleştirildi. Değişikliklerinin etkili olabilmesi için\r\n"
                         "Programı yeniden başlatınız..."));
    reject();
}
