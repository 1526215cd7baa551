#include "ui/forms/ZtLogFileStack.h"

#include "core/general/ZtGenel.h"
#include "core/util/EssException.h"

#include <QDateTime>
#include <QFileInfo>
#include <QLocale>
#include <stdexcept>

TZtLogFileStack::TZtLogFileStack(QObject* owner) : QObject(owner) {}

TZtLogFileStack::~TZtLogFileStack() {
    try {
        SetActive(false);
    } catch (...) {
    }
}

void TZtLogFileStack::SetComponent(TZtGenelCmp* ZtGenelA, const QString* Version) {
    genel_ = ZtGenelA;
    version_ = Version;
}

QString TZtLogFileStack::FileName() const {
    return genel_ ? genel_->IniDizini() + QStringLiteral("Error_Stack.Ini") : QString();
}
QString TZtLogFileStack::OldFileName() const {
    return genel_ ? genel_->IniDizini() + QStringLiteral("Error_Stack_.Ini") : QString();
}

void TZtLogFileStack::SetActive(bool Value) {
    if (Value == active_) return;
    if (!Value) {
        file_.reset();
        platform::setExceptionHandler(previous_);
        previous_ = {};
        active_ = false;
        return;
    }
    if (!genel_) throw std::runtime_error("Ztgenel nesnesi atanmamış.");
    const QString name = FileName();
    QFileInfo fi(name);
    // A full log goes aside, replacing the older one, so neither is lost for ever.
    if (fi.exists() && fi.size() > MaxFileSize) {
        const QString old = OldFileName();
        if (QFile::exists(old) && !QFile::remove(old)) return;
        if (!QFile::rename(name, old)) return;
    }
    auto f = std::make_unique<QFile>(name);
    if (!f->open(QIODevice::WriteOnly | QIODevice::Append)) return;
    file_ = std::move(f);
    active_ = true;
    previous_ = platform::setExceptionHandler([this](std::exception_ptr e) {
        AddLog(e);
        if (previous_) previous_(e);
    });
}

void TZtLogFileStack::AddLog(std::exception_ptr E) {
    if (!active_ || !file_ || !E) return;
    try {
        QString entry = QLocale().toString(QDateTime::currentDateTime(), QLocale::ShortFormat) +
                        QStringLiteral(" - Version ") + (version_ ? *version_ : QString()) + QStringLiteral(" : ");
        entry += QStringLiteral("\r\n") + QString::fromUtf8(platform::exceptionMessage(E)) + QStringLiteral("\r\n");
        QStringList stack = LastExceptionStack();
        stack.prepend(QStringLiteral("."));
        entry += stack.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n");
        file_->write(entry.toUtf8());
        file_->flush();
    } catch (...) {
        // the log never disturbs the handling of the exception
    }
}
