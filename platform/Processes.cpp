/*
 * Finds processes by scanning /proc and ends them in two steps. Processes may vanish at any moment
 * of the scan, so a file that cannot be read counts as empty and a process without a stat as gone.
 * alive() serves both the search and the wait in endProcesses().
 */
#include "platform/Processes.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QThread>
#include <csignal>
#include <sys/types.h>

namespace platform {

namespace {

QByteArray readProc(int pid, const char* what) {
    QFile f(QStringLiteral("/proc/%1/%2").arg(pid).arg(QLatin1String(what)));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Running, and not a zombie waiting to be reaped.
bool alive(int pid) {
    const QByteArray stat = readProc(pid, "stat");
    // The process name stands in parentheses and may itself contain one, so the state is looked
    // for after the last: "12 (a) b) S" gives S.
    const qsizetype close = stat.lastIndexOf(')');
    if (close < 0) return false;
    const char state = close + 2 < stat.size() ? stat[close + 2] : '?';
    return state != 'Z' && state != 'X';
}

} // namespace

QList<int> processesNamed(const QString& name) {
    QList<int> pids;
    if (name.isEmpty()) return pids;
    const QDir proc(QStringLiteral("/proc"));
    for (const QString& entry : proc.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        bool ok = false;
        const int pid = entry.toInt(&ok);
        if (!ok || pid <= 0) continue;
        const QString dir = QStringLiteral("/proc/") + entry;
        // The exe link may be unreadable, as for another user's process; the first command line
        // argument then stands in.
        QString exe = QFileInfo(QFile::symLinkTarget(dir + QStringLiteral("/exe"))).fileName();
        if (exe.isEmpty()) exe = QFileInfo(QFile::decodeName(readProc(pid, "cmdline").split('\0').value(0))).fileName();
        // The kernel keeps 15 characters of the name.
        const QString comm = QString::fromLocal8Bit(readProc(pid, "comm")).trimmed();
        // A name over 15 characters matches comm only by its first 15, which another program may
        // share, so that match counts only when exe is unknown.
        const bool match = exe.compare(name, Qt::CaseInsensitive) == 0 ||
                           (!comm.isEmpty() && comm.compare(name.left(15), Qt::CaseInsensitive) == 0 &&
                            (name.size() <= 15 || exe.isEmpty()));
        if (match && alive(pid)) pids << pid;
    }
    return pids;
}

// The ids must be positive: kill() takes 0 and negative numbers as process groups.
void endProcesses(const QList<int>& pids, int graceMs) {
    for (int pid : pids) ::kill(pid_t(pid), SIGTERM);
    QElapsedTimer t;
    t.start();
    QList<int> left = pids;
    while (!left.isEmpty() && t.elapsed() < graceMs) {
        QThread::msleep(20);
        // Walked backwards so that removing an entry does not shift those still to be checked.
        for (qsizetype i = left.size() - 1; i >= 0; --i)
            if (!alive(left[i])) left.removeAt(i);
    }
    for (int pid : left) ::kill(pid_t(pid), SIGKILL);
}

} // namespace platform
