/*
 * Keeps a form's placement and chosen control properties between runs. TZtFormStorage turns them
 * into strings under AppStoragePath and passes them to TZtAppIniFileStorage, which holds them in
 * memory and touches the file only in Reload and Flush. AppStorage and the path must be set before
 * restoring; saving is then triggered by the form's own Close event.
 */
#include "core/general/ZtFormStorage.h"

#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QMdiSubWindow>
#include <QWidget>

namespace {

// Without a backslash the section is empty and the whole text is the key: "Left" gives "" and
// "Left".
void splitPath(const QString& path, QString& section, QString& key) {
    const qsizetype at = path.lastIndexOf(QLatin1Char('\\'));
    section = at < 0 ? QString() : path.left(at);
    key = path.mid(at + 1);
}

// The window that carries the placement: the MDI frame around a child form.
QWidget* placed(QWidget* form) {
    if (auto* sub = qobject_cast<QMdiSubWindow*>(form->parentWidget())) return sub;
    return form;
}

} // namespace

// Reads are served from memory, so this has to run after FileName is set and before values of the
// file are wanted.
void TZtAppIniFileStorage::Reload() { ini_.Load(FileName); }

void TZtAppIniFileStorage::Flush() {
    if (FileName.isEmpty()) return;
    QDir().mkpath(QFileInfo(FileName).absolutePath());
    ini_.Save(FileName);
}

QString TZtAppIniFileStorage::ReadString(const QString& Path, const QString& Default) const {
    QString section, key;
    splitPath(Path, section, key);
    bool found = false;
    // The found flag keeps a key stored with an empty value apart from a missing one; only the
    // latter gives Default.
    const QString v = ini_.ReadString(section, key, &found);
    return found ? v : Default;
}

void TZtAppIniFileStorage::WriteString(const QString& Path, const QString& Value) {
    QString section, key;
    splitPath(Path, section, key);
    ini_.WriteString(section, key, Value);
}

TZtFormStorage::TZtFormStorage(QWidget* form) : QObject(form), form_(form) {
    if (form_) form_->installEventFilter(this);
}

void TZtFormStorage::RestoreFormPlacement() {
    if (!AppStorage || !form_) return;
    bool ok[4] = {};
    const QString p = AppStoragePath;
    const int left = AppStorage->ReadString(p + QStringLiteral("Left"), {}).toInt(&ok[0]);
    const int top = AppStorage->ReadString(p + QStringLiteral("Top"), {}).toInt(&ok[1]);
    const int width = AppStorage->ReadString(p + QStringLiteral("Width"), {}).toInt(&ok[2]);
    const int height = AppStorage->ReadString(p + QStringLiteral("Height"), {}).toInt(&ok[3]);
    // The four numbers count only together: Left 100, Top 50, Width 800 and no Height leaves ok[3]
    // false, the rectangle empty, and apply does not move the window.
    placement_ = ok[0] && ok[1] && ok[2] && ok[3] && width > 0 && height > 0 ? QRect(left, top, width, height) : QRect();
    state_ = AppStorage->ReadString(p + QStringLiteral("State"), QStringLiteral("0")).toInt();
    QWidget* w = placed(form_);
    // True while the form has no MDI frame around it; eventFilter then applies the placement again
    // to the frame at the first Show that finds one.
    pending_ = w == form_;
    apply(w);
    RestoreProps();
}

namespace {
// The control and the property of a "Control.Property" entry; null when missing.
QObject* storedControl(QWidget* form, const QString& entry, QByteArray& prop) {
    // Splits at the last dot, so "Frame1.Edit1.text" means the control "Frame1.Edit1" and its
    // property "text". An entry without a dot, or with nothing before it, is rejected.
    const qsizetype dot = entry.lastIndexOf(QLatin1Char('.'));
    if (dot <= 0) return nullptr;
    prop = entry.mid(dot + 1).toLatin1();
    const QString name = entry.left(dot);
    if (form->objectName() == name) return form;
    return form->findChild<QObject*>(name);
}
} // namespace

void TZtFormStorage::RestoreProps() {
    if (!AppStorage || !form_) return;
    for (const QString& e : StoredProps) {
        QByteArray prop;
        QObject* c = storedControl(form_, e, prop);
        if (!c) continue;
        const QString v = AppStorage->ReadString(AppStoragePath + e, QString());
        if (v.isNull()) continue;
        QVariant value(v);
        const QVariant now = c->property(prop.constData());
        // Stored text is converted to the type the property has now; "abc" for an int property
        // fails and leaves the property as it was. Booleans are compared by hand because QVariant
        // would take nearly all non-empty text for true.
        if (now.isValid() && now.metaType() != QMetaType::fromType<QString>()) {
            if (now.metaType() == QMetaType::fromType<bool>()) value = v == QLatin1String("1") || v.toLower() == QLatin1String("true");
            else if (!value.convert(now.metaType())) continue;
        }
        c->setProperty(prop.constData(), value);
    }
}

// Writes to the storage's memory only; a caller other than SaveFormPlacement has to call Flush for
// the values to reach the file.
void TZtFormStorage::SaveProps() {
    if (!AppStorage || !form_) return;
    for (const QString& e : StoredProps) {
        QByteArray prop;
        QObject* c = storedControl(form_, e, prop);
        if (!c) continue;
        const QVariant v = c->property(prop.constData());
        if (!v.isValid()) continue;
        AppStorage->WriteString(AppStoragePath + e, v.metaType() == QMetaType::fromType<bool>()
                                                        ? QString::fromLatin1(v.toBool() ? "1" : "0")
                                                        : v.toString());
    }
}

void TZtFormStorage::apply(QWidget* w) const {
    // An empty rectangle keeps the current geometry, and a state other than 1 or 2 keeps the
    // current window state.
    if (!placement_.isEmpty()) w->setGeometry(placement_);
    if (state_ == 2) w->setWindowState(w->windowState() | Qt::WindowMaximized);
    else if (state_ == 1) w->setWindowState(w->windowState() | Qt::WindowMinimized);
}

void TZtFormStorage::SaveFormPlacement() {
    if (!AppStorage || !form_) return;
    QWidget* w = placed(form_);
    const QRect g = w->isMaximized() || w->isMinimized() ? w->normalGeometry() : w->geometry();
    const QString p = AppStoragePath;
    AppStorage->WriteString(p + QStringLiteral("Left"), QString::number(g.left()));
    AppStorage->WriteString(p + QStringLiteral("Top"), QString::number(g.top()));
    AppStorage->WriteString(p + QStringLiteral("Width"), QString::number(g.width()));
    AppStorage->WriteString(p + QStringLiteral("Height"), QString::number(g.height()));
    AppStorage->WriteString(p + QStringLiteral("State"),
                            QString::number(w->isMaximized() ? 2 : w->isMinimized() ? 1 : 0));
    SaveProps();
    AppStorage->Flush();
}

bool TZtFormStorage::eventFilter(QObject* o, QEvent* e) {
    if (o != form_) return false;
    // The filter runs before the form handles the event, so the placement is saved even when the
    // form then refuses to close.
    if (e->type() == QEvent::Close) SaveFormPlacement();
    if (e->type() == QEvent::Show && pending_) // the MDI area has placed its frame by now
        if (auto* sub = qobject_cast<QMdiSubWindow*>(form_->parentWidget())) {
            pending_ = false;
            apply(sub);
        }
    return false;
}
