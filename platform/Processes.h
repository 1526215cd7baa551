#pragma once
// Processes of this machine by program name, as /proc lists them.
#include <QList>
#include <QString>

namespace platform {

// The running processes (zombies left out) whose program file is named
// name, or whose kernel process name is (a script's own file name); letter
// case ignored.
QList<int> processesNamed(const QString& name);

// Ends the processes: SIGTERM, up to graceMs for them to go, then SIGKILL
// for those still there.
void endProcesses(const QList<int>& pids, int graceMs = 1000);

} // namespace platform
