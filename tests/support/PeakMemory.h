#pragma once
// The growth of the process's peak resident memory over a piece of work:
// the peak is reset first (Linux clear_refs), so an earlier peak does not
// hide the work's own.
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
    work();
    const qint64 peak = statusKb("VmHWM:");
    return before < 0 || peak < 0 ? -1 : (peak - before) * 1024;
}

} // namespace testmem
