#pragma once
// The exception report: every exception that reaches the application's
// exception handler is written to "err.txt" with its call stack before the
// previous handler shows it.
#include <QString>
#include <QStringList>
#include <exception>
#include <functional>

#include "platform/AppException.h"

struct TErrRec {
    QString ErrFileName;      // empty: "err.txt" in the program folder
    QString PictureDir;       // folder of the screenshot
    bool AutoSave = false;    // write the file after each exception
    qint64 MaxLine = 0;       // not used by the logger
    bool ScreenSave = false;  // save a screenshot with each exception
    QString ProgAdVers;       // program name and version
    bool Detayli = false;     // add the location details block
    bool TrackDebug = false;  // DebugMsg goes to the debug output
};

using TOnErrorWriteEvent = std::function<void(QStringList& aLogLst)>;

class EssExceptionClass {
public:
    static constexpr qint64 MaxFileSize = 20000000;

    explicit EssExceptionClass(const TErrRec& aErrRec);
    ~EssExceptionClass();
    EssExceptionClass(const EssExceptionClass&) = delete;
    EssExceptionClass& operator=(const EssExceptionClass&) = delete;

    bool Active() const { return active_; }
    // Pending lines (kept while AutoSave is off) are written first, by SaveLog().
    void SetActive(bool v);
    TOnErrorWriteEvent OnErrorWrite;

    const TErrRec& ErrRec() const { return rec_; }
    const QStringList& LogLines() const { return log_; }

    // Writes the pending lines to the file (rolled over past 20,000,000 bytes).
    void SaveLog(const QString& aFileName);
    // Writes them to "<program file>_err.txt" in the program folder, replacing it.
    void SaveLog();
    void ClearLog() { log_.clear(); }

    void DebugMsg(const QString& Msg, bool ShowPIDAndTID = false);
    void DebugMsgFmt(bool ShowPIDAndTID, const char* format, ...) Q_ATTRIBUTE_FORMAT_PRINTF(3, 4);

    // The handler installed as the application's exception handler.
    void HandleException(std::exception_ptr e);

    static QString OldFileName(const QString& fileName) { return fileName + QStringLiteral("_old.err"); }
    static const QString& SeparatorLine();  // 76 characters
    static const QString& ClosingLine();    // 71 characters

private:
    void logException(std::exception_ptr e);
    void installOwn();
    void restorePrevious();

    TErrRec rec_;
    QStringList log_;
    platform::ExceptionHandler previous_;
    bool installed_ = false;
    bool active_ = false;
};

// The call stack of the last exception thrown on this thread, one frame per
// line ("[address] procedure + $offset"); taken when it was thrown.
QStringList LastExceptionStack();
