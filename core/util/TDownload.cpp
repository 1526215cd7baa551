#include "core/util/TDownload.h"

#include "platform/net/Http.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QFile>
#include <QMetaObject>
#include <QTimer>
#include <cmath>

namespace {

// Runs f on the user-interface thread; queued, or waited for when blocking.
void onMainThread(std::function<void()> f, bool blocking) {
    QCoreApplication* app = QCoreApplication::instance();
    if (!app) {
        f();
        return;
    }
    if (QThread::currentThread() == app->thread()) {
        f();
        return;
    }
    QMetaObject::invokeMethod(app, std::move(f), blocking ? Qt::BlockingQueuedConnection : Qt::QueuedConnection);
}

// Sleeps on the clock until the moment has come (or the clock says so).
void sleepUntil(const QDateTime& due) {
    TZtSaat& s = TThreadRec::Saat();
    for (qint64 left = s.Now().msecsTo(due); left > 0; left = s.Now().msecsTo(due))
        s.Sleep(int(std::min<qint64>(left, 200)));
}

// Keeps the event loop running until the thread has finished.
void waitFinished(QThread& t) {
    QEventLoop loop;
    QObject::connect(&t, &QThread::finished, &loop, &QEventLoop::quit);
    if (!t.isFinished()) loop.exec();
    t.wait();
}

TZtSaat* g_saat = nullptr;

} // namespace

TDownload::TDownload(const QString& AUrl, bool ASSL, TDownloadError AError, TDownloadProgress AProgress,
                     const QString& ASaveFile)
    : FURL(AUrl), FFileName(ASaveFile), OnProgress(std::move(AProgress)), OnError(std::move(AError)), FSSL(ASSL) {}

TDownload::~TDownload() { wait(); }

void TDownload::run() {
    const QString part = FFileName + QStringLiteral(".down");
    LastError = false;
    ErrorStr.clear();
    QFile f(part);
    net::Response r;
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        r.error = QStringLiteral("Cannot create file \"%1\". %2").arg(part, f.errorString());
    } else {
        net::Options o;
        o.progress = [this](qint64 total, qint64 now) {
            FWorkCountMax = total;
            FWorkCount = now;
            if (OnProgress) {
                const quint8 pct = total > 0 ? quint8(std::lround(double(now) / double(total) * 100.0)) : 0;
                auto cb = OnProgress;
                onMainThread([cb, total, now, pct] { cb(total, now, pct); }, false);
            }
            return true;
        };
        (void)FSSL; // certificates are verified whenever the address is https
        r = net::get(FURL, f, o);
        f.close();
    }
    if (!r.ok) {
        LastError = true;
        ErrorStr = r.error;
        if (OnError) {
            auto cb = OnError;
            const QString e = r.error;
            onMainThread([cb, e] { cb(e); }, false);
        }
        QFile::remove(part);
        QFile::remove(FFileName);
        return;
    }
    QFile::remove(FFileName);
    if (!QFile::rename(part, FFileName)) {
        LastError = true;
        ErrorStr = QStringLiteral("Cannot rename \"%1\" to \"%2\"").arg(part, FFileName);
        QFile::remove(part);
    }
}

void TDownload::DownloadFile(const QString& AUrl, const QString& ASaveFile, TDownloadProgress AProgress,
                             TDownloadError AError, bool ASSL) {
    auto* t = new TDownload(AUrl, ASSL, std::move(AError), std::move(AProgress), ASaveFile);
    QObject::connect(t, &QThread::finished, t, &QObject::deleteLater);
    t->start();
}

bool TDownload::DownloadWait(const QString& AUrl, const QString& ASaveFile, TDownloadProgress AProgress,
                             TDownloadError AError, bool ASSL) {
    TDownload t(AUrl, ASSL, std::move(AError), std::move(AProgress), ASaveFile);
    t.start();
    waitFinished(t);
    // Queued callbacks reach the caller before the answer.
    QCoreApplication::processEvents();
    return !t.LastError && QFile::exists(ASaveFile);
}

TAnonymousThread* TAnonymousThread::Create(std::function<void()> AProc) {
    auto* t = new TAnonymousThread(std::move(AProc));
    QObject::connect(t, &QThread::finished, t, &QObject::deleteLater);
    return t;
}

namespace TThreadRec {

TZtSaat& Saat() {
    static TZtSaat system;
    return g_saat ? *g_saat : system;
}

void SetSaat(TZtSaat* ASaat) { g_saat = ASaat; }

void Wait(int AWaitSecond) {
    if (AWaitSecond <= 0) return;
    const QDateTime due = Saat().Now().addSecs(AWaitSecond);
    std::unique_ptr<QThread> t(QThread::create([due] { sleepUntil(due); }));
    t->start();
    waitFinished(*t);
}

void ScheCdule(const QDateTime& ADateTime, TBoolFunc ABeforeFunc, TBoolFunc AAfterFunc) {
    TAnonymousThread::Create([ADateTime, ABeforeFunc, AAfterFunc] {
        if (ABeforeFunc) onMainThread([&] { ABeforeFunc(); }, true);
        sleepUntil(ADateTime);
        if (AAfterFunc) onMainThread([&] { AAfterFunc(); }, true);
    })->start();
}

void ScheCdule(int AMinute, TBoolFunc ABeforeFunc, TBoolFunc AAfterFunc, bool ARepeat) {
    TAnonymousThread::Create([AMinute, ABeforeFunc, AAfterFunc, ARepeat] {
        const QDateTime due = Saat().Now().addSecs(qint64(AMinute) * 60);
        bool before = true, after = true;
        if (ABeforeFunc) onMainThread([&] { before = ABeforeFunc(); }, true);
        sleepUntil(due);
        if (AAfterFunc) onMainThread([&] { after = AAfterFunc(); }, true);
        if (ARepeat && before && after) onMainThread([=] { ScheCdule(AMinute, ABeforeFunc, AAfterFunc, ARepeat); }, false);
    })->start();
}

} // namespace TThreadRec
