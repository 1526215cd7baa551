#include "core/general/ZtFormStorage.h"

#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QMdiSubWindow>
#include <QWidget>

namespace {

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
    placement_ = ok[0] && ok[1] && ok[2] && ok[3] && width > 0 && height > 0 ? QRect(left, top, width, height) : QRect();
    state_ = AppStorage->ReadString(p + QStringLiteral("State"), QStringLiteral("0")).toInt();
    QWidget* w = placed(form_);
    pending_ = w == form_;
    apply(w);
}

void TZtFormStorage::apply(QWidget* w) const {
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
    AppStorage->Flush();
}

bool TZtFormStorage::eventFilter(QObject* o, QEvent* e) {
    if (o != form_) return false;
    if (e->type() == QEvent::Close) SaveFormPlacement();
    if (e->type() == QEvent::Show && pending_) // the MDI area has placed its frame by now
        if (auto* sub = qobject_cast<QMdiSubWindow*>(form_->parentWidget())) {
            pending_ = false;
            apply(sub);
        }
    return false;
}
