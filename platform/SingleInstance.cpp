/*
 * Tries once, without waiting, to take a lock file and keeps the result for heldElsewhere().
 */
#include "platform/SingleInstance.h"

#include <QDir>
#include <QLockFile>
#include <QStandardPaths>

namespace platform {

SingleInstance::SingleInstance(const QString& name, const QString& folder) {
    QString dir = folder;
    if (dir.isEmpty() && qEnvironmentVariableIsSet("XDG_RUNTIME_DIR"))
        dir = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (dir.isEmpty()) dir = QDir::tempPath();
    QDir().mkpath(dir);
    // The name and folder decide which starts exclude each other; with another folder a second
    // instance gets its own lock.
    lock_ = std::make_unique<QLockFile>(QDir(dir).filePath(name + QStringLiteral(".lock")));
    lock_->setStaleLockTime(0);  // only a dead owner makes a lock stale
    owned_ = lock_->tryLock(0);
}

SingleInstance::~SingleInstance() = default;

} // namespace platform
