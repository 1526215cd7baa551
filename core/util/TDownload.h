#pragma once
// A download of one URL into a file on its own thread, the self-freeing
// worker thread, the wait and the scheduler that keep the user interface
// alive, on a clock that tests replace.
#include <QDateTime>
#include <QString>
#include <QThread>
#include <atomic>
#include <functional>

using TDownloadProgress = std::function<void(qint64 Total, qint64 Now, quint8 Percent)>;
using TDownloadError = std::function<void(const QString& Error)>;

class TDownload : public QThread {
public:
    // A thread not yet started. Progress and error calls are queued to the
    // user-interface thread.
    TDownload(const QString& AUrl, bool ASSL, TDownloadError AError, TDownloadProgress AProgress,
              const QString& ASaveFile);
    ~TDownload() override;

    const QString FURL, FFileName;
    TDownloadProgress OnProgress;
    TDownloadError OnError;
    bool LastError = false;
    QString ErrorStr;
    std::atomic<qint64> FWorkCountMax{0}, FWorkCount{0};

    // Runs in the background and frees itself.
    static void DownloadFile(const QString& AUrl, const QString& ASaveFile, TDownloadProgress AProgress,
                             TDownloadError AError, bool ASSL);
    // Waits with the event loop running: true when no error and the file exists.
    static bool DownloadWait(const QString& AUrl, const QString& ASaveFile, TDownloadProgress AProgress,
                             TDownloadError AError, bool ASSL);
    static bool DownloadWait(const QString& AUrl, const QString& ASaveFile, TDownloadProgress AProgress, bool ASSL) {
        return DownloadWait(AUrl, ASaveFile, std::move(AProgress), {}, ASSL);
    }
    static bool DownloadWait(const QString& AUrl, const QString& ASaveFile, bool ASSL) {
        return DownloadWait(AUrl, ASaveFile, {}, {}, ASSL);
    }

protected:
    void run() override;

private:
    bool FSSL;
};

// A thread that runs one procedure and frees itself when done.
class TAnonymousThread : public QThread {
public:
    // Not yet started; start() runs AProc once on the thread.
    static TAnonymousThread* Create(std::function<void()> AProc);

protected:
    void run() override { FProc(); }

private:
    explicit TAnonymousThread(std::function<void()> p) : FProc(std::move(p)) {}
    std::function<void()> FProc;
};

// The time source of the wait and the scheduler.
class TZtSaat {
public:
    virtual ~TZtSaat() = default;
    virtual QDateTime Now() const { return QDateTime::currentDateTime(); }
    // Sleeps up to Ms milliseconds (a test clock may just move on).
    virtual void Sleep(int Ms) { QThread::msleep(ulong(Ms)); }
};

namespace TThreadRec {

using TBoolFunc = std::function<bool()>;
// The clock in use (the system clock unless a test installs its own).
TZtSaat& Saat();
void SetSaat(TZtSaat* ASaat); // nullptr: the system clock

// Returns after that many seconds; window messages are processed meanwhile.
void Wait(int AWaitSecond);
// ABeforeFunc, then at ADateTime AAfterFunc, both on the user-interface thread.
void ScheCdule(const QDateTime& ADateTime, TBoolFunc ABeforeFunc, TBoolFunc AAfterFunc);
// After AMinute minutes; with ARepeat again as long as both functions give true
// (a missing function counts as true).
void ScheCdule(int AMinute, TBoolFunc ABeforeFunc, TBoolFunc AAfterFunc, bool ARepeat);

} // namespace TThreadRec
