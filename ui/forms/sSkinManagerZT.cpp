/*
 * Gives the whole application a palette and style sheet and keeps the choice in an ini file.
 * Setting the settings folder loads that file, and loading ends in SetActive, which saves the
 * application's earlier look before the first skin goes on and puts it back when switched off. The
 * setters for name, hue and saturation store their value and call uygula only while the skin is
 * active. Apart from that, the object can sit on the application as an event filter that fades
 * windows in.
 */
#include "ui/forms/sSkinManagerZT.h"

#include "core/general/ZtGenel.h"
#include "platform/ProgramFolder.h"
#include "ui/forms/ZtSkinSettingU.h"

#include <QApplication>
#include <QDir>
#include <QEvent>
#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <cmath>
#include <QPropertyAnimation>
#include <QSettings>
#include <QStyleFactory>
#include <QWidget>

namespace {

// 1/0 Booleans; any other integer is true, a text that is no integer the default.
bool mantiksal(const QSettings& s, const QString& Ad, bool V) {
    // A missing key reads as an empty text, which toInt refuses, so it ends in the default just
    // like a malformed value.
    bool ok = false;
    const int n = s.value(Ad).toString().toInt(&ok);
    return ok ? n != 0 : V;
}
int tamsayi(const QSettings& s, const QString& Ad, int V) {
    bool ok = false;
    const int n = s.value(Ad).toString().toInt(&ok);
    return ok ? n : V;
}

const char* const kIcStil =
    "QPushButton { border: 1px solid palette(mid); border-radius: 3px; padding: 3px 10px; "
    "background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 palette(light), stop:1 palette(button)); }"
    "QPushButton:hover { border-color: palette(highlight); }"
    "QLineEdit, QComboBox { border: 1px solid palette(mid); border-radius: 2px; padding: 1px 3px; }";

} // namespace

TsSkinManagerZT::TsSkinManagerZT(QObject* owner) : QObject(owner), name_(DahiliTema()), dir_(VarsayilanDizin()) {}

// Only an active skin has anything to undo here, as SetActive(false) has already restored the look
// otherwise. qApp is null once the application object is gone.
TsSkinManagerZT::~TsSkinManagerZT() {
    if (active_ && qApp) {
        qApp->removeEventFilter(this);
        qApp->setStyleSheet(eskiStil_);
        if (kaydedildi_) QApplication::setPalette(eskiPalet_);
    }
}

QString TsSkinManagerZT::VarsayilanDizin() { return platform::programFolder() + QStringLiteral("Skins"); }

QString TsSkinManagerZT::AyarDosyasi() const {
    // An empty folder stays empty, which leaves a file name relative to the working directory.
    // "C:/Set" and "C:/Set/" both give "C:/Set/Skin_<computer>.ini".
    QString d = ini_;
    if (!d.isEmpty() && !d.endsWith(QLatin1Char('/'))) d += QLatin1Char('/');
    return QStringLiteral("%1Skin_%2.ini").arg(d, TZtGenelCmp::GetMachine());
}

void TsSkinManagerZT::SetIniDizini(const QString& v) {
    ini_ = v;
    AyarYukle();
}

void TsSkinManagerZT::AyarYukle() {
    const QString dosya = AyarDosyasi();
    // Without a file only folder, name and active state are set; hue, saturation, borders and
    // animation keep their present values.
    if (!QFileInfo::exists(dosya)) {
        dir_ = VarsayilanDizin();
        name_ = DahiliTema();
        SetActive(DefaultActive);
        return;
    }
    QSettings s(dosya, QSettings::IniFormat);
    s.beginGroup(QStringLiteral("SKIN"));
    dir_ = s.value(QStringLiteral("SKINDIR"), VarsayilanDizin()).toString();
    name_ = s.value(QStringLiteral("NAME"), DahiliTema()).toString();
    const bool aktif = mantiksal(s, QStringLiteral("ACTIVE"), false);
    hue_ = tamsayi(s, QStringLiteral("HUE"), 0);
    sat_ = tamsayi(s, QStringLiteral("SATURATION"), 0);
    borders_ = mantiksal(s, QStringLiteral("EXTENDEDBORDERS"), false);
    SetWindowAnimation(mantiksal(s, QStringLiteral("WINDOWANIMATION"), false));
    // The flag is turned round so that SetActive cannot take its early return. The call has to
    // stay last, because uygula reads the folder, name, hue and saturation loaded above.
    active_ = !aktif;  // applied below whatever it was
    SetActive(aktif);
}

void TsSkinManagerZT::AyarKaydet() {
    QSettings s(AyarDosyasi(), QSettings::IniFormat);
    s.beginGroup(QStringLiteral("SKIN"));
    s.setValue(QStringLiteral("ACTIVE"), active_ ? 1 : 0);
    s.setValue(QStringLiteral("NAME"), name_);
    s.setValue(QStringLiteral("HUE"), hue_);
    s.setValue(QStringLiteral("SATURATION"), sat_);
    s.setValue(QStringLiteral("SKINDIR"), dir_);
    s.setValue(QStringLiteral("WINDOWANIMATION"), anim_ ? 1 : 0);
    s.setValue(QStringLiteral("EXTENDEDBORDERS"), borders_ ? 1 : 0);
}

void TsSkinManagerZT::SetActive(bool v) {
    if (v == active_) {
        if (v) uygula();
        return;
    }
    // The look is saved once and the flag is never cleared, so on, off, on, off ends each time
    // with the look from before the first activation, not with that of a skin.
    if (v && !kaydedildi_) {
        eskiPalet_ = QApplication::palette();
        eskiStil_ = qApp->styleSheet();
        kaydedildi_ = true;
    }
    active_ = v;
    if (v) {
        uygula();
    } else if (kaydedildi_) {
        qApp->setStyleSheet(eskiStil_);
        QApplication::setPalette(eskiPalet_);
    }
}

void TsSkinManagerZT::SetSkinName(const QString& v) {
    name_ = v;
    if (active_) uygula();
}
void TsSkinManagerZT::SetHue(int v) {
    hue_ = v;
    if (active_) uygula();
}
void TsSkinManagerZT::SetSaturation(int v) {
    sat_ = v;
    if (active_) uygula();
}

void TsSkinManagerZT::SetWindowAnimation(bool v) {
    anim_ = v;
    // Without an application object only the flag is stored and no filter is installed.
    if (!qApp) return;
    qApp->removeEventFilter(this);
    if (v) qApp->installEventFilter(this);
}

// completeBaseName cuts only the last suffix: "a.b.qss" is listed as "a.b", and uygula finds the
// file again by adding ".qss".
QStringList TsSkinManagerZT::SkinNames() const {
    QStringList r{DahiliTema()};
    r << QStyleFactory::keys();
    for (const QFileInfo& f : QDir(dir_).entryInfoList({QStringLiteral("*.qss")}, QDir::Files, QDir::Name))
        r << f.completeBaseName();
    return r;
}

QPalette TsSkinManagerZT::TemaPaleti() const {
    QPalette p;
    auto kaydir = [this](QColor c) {
        float h = 0, s = 0, l = 0, a = 0;
        c.getHslF(&h, &s, &l, &a);
        // Greys have a negative hue and keep it. Adding 1 keeps the sum positive for shifts down
        // to -360 degrees: hue 0.1 with -72 gives 0.1 - 0.2 + 1 = 0.9, and 0.9 with +72 gives 2.1,
        // wrapped to 0.1.
        const float yeniH = h < 0 ? h : std::fmod(h + float(hue_) / 360.0f + 1.0f, 1.0f);
        // Saturation is scaled in percent: -100 gives grey, 50 multiplies by 1.5, and the result
        // is held within 0 to 1.
        const float yeniS = std::clamp(s * (1.0f + float(sat_) / 100.0f), 0.0f, 1.0f);
        return QColor::fromHslF(yeniH, yeniS, l, a);
    };
    // a cool blue-grey scheme of our own
    p.setColor(QPalette::Window, kaydir(QColor(0xE4, 0xEA, 0xF2)));
    p.setColor(QPalette::Button, kaydir(QColor(0xD5, 0xDF, 0xEC)));
    p.setColor(QPalette::Light, kaydir(QColor(0xF6, 0xF9, 0xFD)));
    p.setColor(QPalette::Mid, kaydir(QColor(0x8A, 0x9D, 0xB8)));
    p.setColor(QPalette::Highlight, kaydir(QColor(0x2F, 0x6D, 0xB5)));
    // These four colours bypass the shift, so the base stays white and the text dark at any hue or
    // saturation.
    p.setColor(QPalette::Base, Qt::white);
    p.setColor(QPalette::WindowText, QColor(0x1C, 0x25, 0x33));
    p.setColor(QPalette::ButtonText, QColor(0x1C, 0x25, 0x33));
    p.setColor(QPalette::HighlightedText, Qt::white);
    return p;
}

// The name is tried as the internal skin, then as a file, then as a Qt style, so a "Fusion.qss" in
// the skin folder wins over the Qt style Fusion. A name that matches none leaves the present look
// as it is.
void TsSkinManagerZT::uygula() {
    if (!qApp) return;
    const QString qss = QDir(dir_).filePath(name_ + QStringLiteral(".qss"));
    if (name_ == DahiliTema()) {
        QApplication::setPalette(TemaPaleti());
        qApp->setStyleSheet(QLatin1String(kIcStil));
    } else if (QFileInfo::exists(qss)) {
        QFile f(qss);
        if (f.open(QIODevice::ReadOnly)) qApp->setStyleSheet(QString::fromUtf8(f.readAll()));
        QApplication::setPalette(TemaPaleti());
    } else if (QStyleFactory::keys().contains(name_, Qt::CaseInsensitive)) {
        // The saved sheet replaces that of the skin before, which would otherwise stay on top of
        // the Qt style.
        qApp->setStyleSheet(eskiStil_);
        QApplication::setStyle(name_);
        QApplication::setPalette(TemaPaleti());
    }
}

bool TsSkinManagerZT::eventFilter(QObject* o, QEvent* e) {
    // a window that shows fades in
    if (anim_ && e->type() == QEvent::Show && o->isWidgetType()) {
        auto* w = static_cast<QWidget*>(o);
        // The property marks a window at its first fade, so hiding and showing it again does not
        // repeat the effect. Child widgets are passed over.
        if (w->isWindow() && !w->property("tamaSolma").toBool()) {
            w->setProperty("tamaSolma", true);
            // The window owns the animation, so closing and deleting it during the fade deletes
            // both; otherwise the animation deletes itself at its end.
            auto* a = new QPropertyAnimation(w, "windowOpacity", w);
            a->setDuration(150);
            a->setStartValue(0.0);
            a->setEndValue(1.0);
            a->start(QAbstractAnimation::DeleteWhenStopped);
        }
    }
    return QObject::eventFilter(o, e);
}

void TsSkinManagerZT::Customize() {
    TZtSkinSettingF f(this);
    if (ZtGenel) ZtGenel->ControlDilYukle(&f);
    f.exec();
}
