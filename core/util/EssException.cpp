#include "core/util/EssException.h"

#include "platform/DebugOutput.h"
#include "platform/ProgramFolder.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QPixmap>
#include <QScreen>
#include <QThread>

#include <cstdarg>
#include <cstdlib>
#include <cstring>
#include <cxxabi.h>
#include <dlfcn.h>
#include <execinfo.h>
#include <stdexcept>
#include <typeinfo>
#include <unistd.h>

// ---- Stack of the last exception: taken when it is thrown ----

namespace {

constexpr int kMaxFrames = 64;
struct ThrowStack {
    void* frames[kMaxFrames];
    int count = 0;
};
thread_local ThrowStack tlsStack;

QString frameLine(void* addr) {
    Dl_info info{};
    QString proc = QStringLiteral("?");
    quintptr offset = 0;
    if (dladdr(addr, &info) && info.dli_sname) {
        int st = 0;
        char* d = abi::__cxa_demangle(info.dli_sname, nullptr, nullptr, &st);
        proc = QString::fromUtf8(d ? d : info.dli_sname);
        std::free(d);
        offset = quintptr(addr) - quintptr(info.dli_saddr);
    } else if (info.dli_fbase) {
        offset = quintptr(addr) - quintptr(info.dli_fbase); // for addr2line
    }
    return QStringLiteral("[%1] %2 + $%3")
        .arg(QString::number(quintptr(addr), 16).toUpper().rightJustified(8, QLatin1Char('0')), proc,
             QString::number(offset, 16).toUpper());
}

} // namespace

// Every throw records its stack before the exception leaves the thrower.
namespace __cxxabiv1 {
extern "C" void __cxa_throw(void* obj, std::type_info* tinfo, void (*dest)(void*)) {
    using Real = void (*)(void*, std::type_info*, void (*)(void*));
    static Real real = reinterpret_cast<Real>(dlsym(RTLD_NEXT, "__cxa_throw"));
    tlsStack.count = backtrace(tlsStack.frames, kMaxFrames);
    real(obj, tinfo, dest);
    std::abort(); // the real one never returns
}
} // namespace __cxxabiv1

namespace {
// The first frame after the recorder's own: another interceptor of the throw
// (a sanitizer's) may stand between the recorder and the thrower.
int firstThrowerFrame() {
    int i = 1;
    for (; i < tlsStack.count; ++i) {
        Dl_info info{};
        if (!dladdr(tlsStack.frames[i], &info) || !info.dli_sname || std::strcmp(info.dli_sname, "__cxa_throw") != 0)
            break;
    }
    return i;
}
} // namespace

QStringList LastExceptionStack() {
    QStringList r;
    for (int i = firstThrowerFrame(); i < tlsStack.count; ++i) r << frameLine(tlsStack.frames[i]);
    return r;
}

// ---- EssExceptionClass ----

const QString& EssExceptionClass::SeparatorLine() {
    static const QString s = QStringLiteral(".-.-.-.-.-.-.-.-.-.-.-.-.-.-.-.-.-.-.-.-.-.-.-.-.-.-.-.-.-.-.-.-.-.-.-.-.-.-");
    return s;
}

const QString& EssExceptionClass::ClosingLine() {
    static const QString s = QStringLiteral("><-<->-<->-<->-<->-<->-<->-<->-<->-<->-<->-<->-<->-<->-<->-<->-<->-<-><");
    return s;
}

EssExceptionClass::EssExceptionClass(const TErrRec& aErrRec) : rec_(aErrRec) {
    if (rec_.ErrFileName.isEmpty()) rec_.ErrFileName = platform::programFolder() + QStringLiteral("err.txt");
    installOwn();
}

EssExceptionClass::~EssExceptionClass() {
    if (!log_.isEmpty()) {
        try {
            SaveLog();
        } catch (...) {
        }
    }
    restorePrevious();
}

void EssExceptionClass::installOwn() {
    if (installed_) return;
    previous_ = platform::setExceptionHandler([this](std::exception_ptr e) { HandleException(e); });
    installed_ = true;
}

void EssExceptionClass::restorePrevious() {
    if (!installed_) return;
    platform::setExceptionHandler(previous_);
    installed_ = false;
}

void EssExceptionClass::SetActive(bool v) {
    active_ = v;
    if (!log_.isEmpty()) SaveLog();
    if (v)
        installOwn();
    else
        restorePrevious();
}

void EssExceptionClass::HandleException(std::exception_ptr e) {
    logException(e);
    if (previous_) previous_(e);
}

void EssExceptionClass::logException(std::exception_ptr e) {
    if (!active_) return;
    try {
        if (rec_.ScreenSave) {
            if (QScreen* s = QGuiApplication::primaryScreen()) {
                QDir().mkpath(rec_.PictureDir);
                s->grabWindow(0).save(QDir(rec_.PictureDir).filePath(QStringLiteral("resim.jpg")), "JPEG");
            }
        }
        if (OnErrorWrite) OnErrorWrite(log_);

        const char* cls = nullptr;
        const QString message = QString::fromUtf8(platform::exceptionMessage(e, &cls));
        const QStringList stack = LastExceptionStack();
        QString lineNo;
        if (!stack.isEmpty()) {
            const QString& first = stack.first();
            const qsizetype at = first.indexOf(QStringLiteral("(Line "));
            if (at >= 0) {
                const qsizetype from = at + 6;
                lineNo = first.mid(from, first.indexOf(QLatin1Char(','), from) - from);
            }
        }

        log_ << QDateTime::currentDateTime().toString(QStringLiteral("dd.MM.yyyy HH:mm:ss")) +
                    QStringLiteral(" - Version ") + rec_.ProgAdVers + QStringLiteral(" : ");
        log_ << message << QStringLiteral(".");
        log_ << stack;
        if (rec_.Detayli) {
            QString addr, procName, offset, binary;
            if (stack.size() > 0) {
                const QString& f = stack.first();
                addr = f.mid(1, f.indexOf(QLatin1Char(']')) - 1);
                const qsizetype plus = f.lastIndexOf(QStringLiteral(" + $"));
                procName = f.mid(f.indexOf(QLatin1Char(']')) + 2, plus - f.indexOf(QLatin1Char(']')) - 2);
                offset = f.mid(plus + 4);
            }
            if (const int first = firstThrowerFrame(); first < tlsStack.count) {
                Dl_info info{};
                if (dladdr(tlsStack.frames[first], &info) && info.dli_fname) binary = QString::fromUtf8(info.dli_fname);
            }
            log_ << SeparatorLine();
            log_ << QStringLiteral("Hata Mesajı.............: ") + message;
            log_ << QStringLiteral("Hata Sınıfı.............: ") + QString::fromUtf8(cls ? cls : "");
            log_ << QStringLiteral("Except Addr.............: ") + addr;
            log_ << QStringLiteral("Line Number.............: ") + lineNo;
            log_ << QStringLiteral("Adres...................: ") + addr;
            log_ << QStringLiteral("Unit Name...............: ");
            log_ << QStringLiteral("Procedure Name..........: ") + procName;
            log_ << QStringLiteral("Offset From Proc Name...: ") + offset;
            log_ << QStringLiteral("Source Name.............: ");
            log_ << QStringLiteral("Binary File Name........: ") + binary;
            log_ << SeparatorLine();
        }
        log_ << ClosingLine();
        if (rec_.AutoSave) SaveLog(rec_.ErrFileName);
    } catch (...) {
        // the report never disturbs the handling of the exception itself
    }
}

void EssExceptionClass::SaveLog(const QString& aFileName) {
    struct Clear {
        QStringList& l;
        ~Clear() { l.clear(); }
    } clear{log_};
    QFileInfo fi(aFileName);
    if (fi.exists() && fi.size() > MaxFileSize) {
        const QString old = OldFileName(aFileName);
        QFile::remove(old);
        if (!QFile::copy(aFileName, old))
            throw std::runtime_error(QStringLiteral("Cannot copy %1").arg(aFileName).toStdString());
        QFile::remove(aFileName);
    }
    QFile f(aFileName);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Append))
        throw std::runtime_error(QStringLiteral("Cannot open %1: %2").arg(aFileName, f.errorString()).toStdString());
    QByteArray data;
    for (const QString& l : log_) data += l.toUtf8() + "\r\n";
    if (f.write(data) != data.size())
        throw std::runtime_error(QStringLiteral("Cannot write %1: %2").arg(aFileName, f.errorString()).toStdString());
}

void EssExceptionClass::SaveLog() {
    const QString name = platform::programFolder() + QFileInfo(platform::programFile()).fileName() +
                         QStringLiteral("_err.txt");
    QFile::remove(name);
    SaveLog(name);
}

void EssExceptionClass::DebugMsg(const QString& Msg, bool ShowPIDAndTID) {
    if (!rec_.TrackDebug) return;
    if (!ShowPIDAndTID) {
        platform::debugOutput(Msg);
        return;
    }
    const qint64 pid = ::getpid();
    const quintptr tid = quintptr(QThread::currentThreadId());
    platform::debugOutput(QStringLiteral("PID = %1 ($%2), TID = %3 ($%4): %5")
                              .arg(pid)
                              .arg(pid, 0, 16)
                              .arg(tid)
                              .arg(tid, 0, 16)
                              .arg(Msg));
}

void EssExceptionClass::DebugMsgFmt(bool ShowPIDAndTID, const char* format, ...) {
    va_list ap;
    va_start(ap, format);
    const QString text = QString::vasprintf(format, ap);
    va_end(ap);
    DebugMsg(text, ShowPIDAndTID);
}
