#pragma once
// Appends every unhandled exception with its call stack to "Error_Stack.Ini"
// in the user's settings folder (UTF-8, CR LF). Switched on, it becomes the
// application's exception handler and passes each exception on to the one it
// replaced.
#include "platform/AppException.h"

#include <QFile>
#include <QObject>
#include <QString>
#include <memory>

class TZtGenelCmp;

class TZtLogFileStack : public QObject {
public:
    static constexpr qint64 MaxFileSize = 20000000;

    explicit TZtLogFileStack(QObject* owner = nullptr);
    ~TZtLogFileStack() override; // switches off

    // The version text is followed by reference.
    void SetComponent(TZtGenelCmp* ZtGenelA, const QString* Version);
    bool Active() const { return active_; }
    // On: opens the log (a file above 20,000,000 bytes is moved aside first)
    // and installs the handler; throws "Ztgenel nesnesi atanmamış." without a
    // general component. Any failure leaves it off.
    void SetActive(bool Value);
    void AddLog(std::exception_ptr E);

    QString FileName() const;    // IniDizini + "Error_Stack.Ini"
    QString OldFileName() const; // IniDizini + "Error_Stack_.Ini"

private:
    TZtGenelCmp* genel_ = nullptr;
    const QString* version_ = nullptr;
    std::unique_ptr<QFile> file_;
    platform::ExceptionHandler previous_;
    bool active_ = false;
};
