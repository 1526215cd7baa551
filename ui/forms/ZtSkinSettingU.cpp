/*
 * Edits the settings of a skin manager while they are in effect: most controls pass a change to
 * Manager at once, and the buttons at the bottom decide whether the result is saved or the stored
 * settings are loaded again. The constructor builds the controls and their connections but leaves
 * the values empty; showEvent copies them from Manager each time the form is shown. Filling the
 * controls does not write back, because the connections that reach Manager listen to signals of
 * user actions.
 */
#include "ui/forms/ZtSkinSettingU.h"

#include "core/general/ZtGenel.h"
#include "ui/forms/ZTFormHeader.h"
#include "ui/forms/sSkinManagerZT.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFileDialog>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>
#include <QToolButton>
#include <QVBoxLayout>

namespace {
// The Turkish source text doubles as the key given to the translator; without ZtGenel1 it is
// returned as it is.
QString T(const char* s) {
    const QString m = QString::fromUtf8(s);
    return ZtGenel1 ? ZtGenel1->_(m) : m;
}
} // namespace

// Returns an empty string when the user cancels, which the BtnDizin handler takes as no change.
std::function<QString(QWidget*, const QString&)> TZtSkinSettingF::DizinSec = [](QWidget* p, const QString& d) {
    return QFileDialog::getExistingDirectory(p, QString(), d);
};

// M is kept as a plain pointer and used by the handlers and showEvent, so it must not be null and
// must outlive the form.
TZtSkinSettingF::TZtSkinSettingF(TsSkinManagerZT* M, QWidget* owner) : TZtFormBaseF(owner), Manager(M) {
    setObjectName(QStringLiteral("ZtSkinSettingF"));
    auto* ana = new QVBoxLayout(this);
    auto* baslik = new TZTFormHeader(this);
    baslik->SetTitle(T("Tema Ayarları"));
    ana->addWidget(baslik);
    auto* g = new QGridLayout;
    CheckAktif = new QCheckBox(T("Tema Kullan"), this);
    CheckAktif->setObjectName(QStringLiteral("CheckAktif"));
    g->addWidget(CheckAktif, 0, 0, 1, 3);
    ComboTema = new QComboBox(this);
    ComboTema->setObjectName(QStringLiteral("ComboTema"));
    g->addWidget(new QLabel(T("Tema"), this), 1, 0);
    g->addWidget(ComboTema, 1, 1, 1, 2);
    // Builds one slider row: caption, bar and number in columns 0 to 2 of row satir, with the
    // range en to bo. The new bar and label are handed back through the two pointer references.
    auto cubuk = [&](QSlider*& s, QLabel*& l, const char* ad, const char* etiket, int en, int bo, int satir) {
        s = new QSlider(Qt::Horizontal, this);
        s->setObjectName(QLatin1String(ad));
        s->setRange(en, bo);
        s->setTickInterval(36);
        s->setTickPosition(QSlider::TicksBelow);
        l = new QLabel(this);
        g->addWidget(new QLabel(T(etiket), this), satir, 0);
        g->addWidget(s, satir, 1);
        g->addWidget(l, satir, 2);
    };
    cubuk(TrackRenk, LabelRenk, "TrackRenk", "Renk", 0, 360, 2);
    cubuk(TrackDoygunluk, LabelDoygunluk, "TrackDoygunluk", "Renk Doygunluğu", -100, 100, 3);
    EditDizin = new QLineEdit(this);
    EditDizin->setObjectName(QStringLiteral("EditDizin"));
    BtnDizin = new QToolButton(this);
    BtnDizin->setText(QStringLiteral("..."));
    g->addWidget(new QLabel(T("Tema Dizini"), this), 4, 0);
    g->addWidget(EditDizin, 4, 1);
    g->addWidget(BtnDizin, 4, 2);
    CheckAnimasyon = new QCheckBox(T("Pencere Animasyonlarını Kullan"), this);
    CheckAnimasyon->setObjectName(QStringLiteral("CheckAnimasyon"));
    CheckGolge = new QCheckBox(T("Pencere Kenarlıklarında Gölge Göster"), this);
    CheckGolge->setObjectName(QStringLiteral("CheckGolge"));
    g->addWidget(CheckAnimasyon, 5, 0, 1, 3);
    g->addWidget(CheckGolge, 6, 0, 1, 3);
    ana->addLayout(g);
    auto* d = new QHBoxLayout;
    d->addStretch();
    BtnTamam = new QPushButton(T("Tamam"), this);
    BtnTamam->setObjectName(QStringLiteral("BtnTamam"));
    BtnTamam->setDefault(true);
    BtnKapat = new QPushButton(T("Kapat"), this);
    BtnKapat->setObjectName(QStringLiteral("BtnKapat"));
    d->addWidget(BtnTamam);
    d->addWidget(BtnKapat);
    ana->addLayout(d);

    // Follows each change of value, also while dragging and from showEvent, so the number runs
    // ahead of what Manager has been given.
    connect(TrackRenk, &QSlider::valueChanged, LabelRenk, [this](int v) { LabelRenk->setText(QString::number(v)); });
    connect(TrackDoygunluk, &QSlider::valueChanged, LabelDoygunluk,
            [this](int v) { LabelDoygunluk->setText(QString::number(v)); });
    // a value is applied when the bar is let go
    connect(TrackRenk, &QSlider::sliderReleased, this, [this] {
        // Moving the bar with the keyboard does not emit sliderReleased; such a value reaches
        // Manager through the Tamam button.
        if (TrackRenk->value() != Manager->Hue()) Manager->SetHue(TrackRenk->value());
    });
    connect(TrackDoygunluk, &QSlider::sliderReleased, this, [this] {
        if (TrackDoygunluk->value() != Manager->Saturation()) Manager->SetSaturation(TrackDoygunluk->value());
    });
    // The activated signal comes from a choice by the user, not from setCurrentIndex, so
    // TemalariDoldur can refill the list without changing the skin.
    connect(ComboTema, &QComboBox::activated, this, [this](int) {
        Manager->SetSkinName(ComboTema->currentText());
        Manager->SetActive(CheckAktif->isChecked());
    });
    // The clicked signal, unlike toggled, is not emitted by setChecked, so showEvent can set the
    // boxes without calling Manager.
    connect(CheckAktif, &QCheckBox::clicked, this, [this](bool v) { Manager->SetActive(v); });
    connect(CheckAnimasyon, &QCheckBox::clicked, this, [this](bool v) { Manager->SetWindowAnimation(v); });
    connect(CheckGolge, &QCheckBox::clicked, this, [this](bool v) { Manager->SetExtendedBorders(v); });
    connect(BtnDizin, &QToolButton::clicked, this, [this] {
        const QString d = DizinSec(this, EditDizin->text());
        if (d.isEmpty()) return;
        EditDizin->setText(d);
        Manager->SetSkinDirectory(d);
        // The names come from Manager, so the list is refilled after the new folder has been set.
        TemalariDoldur();
    });
    connect(BtnTamam, &QPushButton::clicked, this, [this] {
        // Writes all controls again, which also picks up a folder typed into EditDizin, as no
        // other handler passes that on. AyarKaydet must come last to save the complete set.
        Manager->SetSkinName(ComboTema->currentText());
        Manager->SetSkinDirectory(EditDizin->text());
        Manager->SetHue(TrackRenk->value());
        Manager->SetSaturation(TrackDoygunluk->value());
        Manager->SetWindowAnimation(CheckAnimasyon->isChecked());
        Manager->SetExtendedBorders(CheckGolge->isChecked());
        Manager->SetActive(CheckAktif->isChecked());
        Manager->AyarKaydet();
        accept();
    });
    // every change made here is undone
    connect(BtnKapat, &QPushButton::clicked, this, [this] {
        Manager->AyarYukle();
        reject();
    });
}

void TZtSkinSettingF::TemalariDoldur() {
    ComboTema->clear();
    ComboTema->addItems(Manager->SkinNames());
    // findText gives -1 when the current skin is not in the list; the first entry is then
    // selected, though Manager keeps its own name until the user picks one or presses Tamam. An
    // empty list stays without a selection.
    ComboTema->setCurrentIndex(std::max(0, ComboTema->findText(Manager->SkinName())));
}

void TZtSkinSettingF::showEvent(QShowEvent* e) {
    TZtFormBaseF::showEvent(e);
    if (ZtGenel1 && ZtGenel1->MainForm) setWindowTitle(ZtGenel1->MainForm->windowTitle());
    EditDizin->setText(Manager->SkinDirectory());
    CheckAktif->setChecked(Manager->Active());
    TemalariDoldur();
    TrackRenk->setValue(Manager->Hue());
    TrackDoygunluk->setValue(Manager->Saturation());
    // Set by hand because setValue emits nothing when the value stays the same: a new slider
    // stands at 0, so a hue of 0 would leave the label blank. Reading the slider shows the value
    // after it was limited to the range.
    LabelRenk->setText(QString::number(TrackRenk->value()));
    LabelDoygunluk->setText(QString::number(TrackDoygunluk->value()));
    CheckAnimasyon->setChecked(Manager->WindowAnimation());
    CheckGolge->setChecked(Manager->ExtendedBorders());
}
