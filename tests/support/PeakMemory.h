#pragma once
// The growth of the process's peak resident memory over a piece of work:
// the peak is reset first (Linux clear_refs), so an earlier peak does not
// hide the work's own. Only anonymous growth counts.
#include <QByteArray>
#include <QFile>
#include <functional>

namespace testmem {

inline qint64 statusKb(const char* key) {
    QFile f(QStringLiteral("/proc/self/status"));
    if (!f.open(QIODevice::ReadOnly)) return -1;
    for (const QByteArray& l : f.readAll().split('\n'))
        if (l.startsWith(key)) return l.mid(qsizetype(qstrlen(key))).trimmed().split(' ').value(0).toLongLong();
    return -1;
}

// Peak growth in bytes while work runs (-1 when the peak cannot be read).
inline qint64 peakGrowth(const std::function<void()>& work) {
    {
        QFile c(QStringLiteral("/proc/self/clear_refs"));
        if (c.open(QIODevice::WriteOnly)) c.write("5");
    }
    const qint64 before = statusKb("VmRSS:");
    const qint64 fileBefore = statusKb("RssFile:");
    work();
    const qint64 peak = statusKb("VmHWM:");
    const qint64 fileAfter = statusKb("RssFile:");
    if (before < 0 || peak < 0) return -1;
    // Code and data pages of the libraries that the kernel dropped under memory
    // pressure and the work faulted back in are not the work's own memory.
    const qint64 faultedBack = fileBefore < 0 || fileAfter < fileBefore ? 0 : fileAfter - fileBefore;
    return (peak - before - faultedBack) * 1024;
}

} // namespace testmem
