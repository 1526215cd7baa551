#pragma once
// The single-instance lock: a lock file of the user named after the
// program, held until the process ends (a stale lock of a crashed process
// is taken over).
#include <QString>
#include <memory>

class QLockFile;

namespace platform {

class SingleInstance {
public:
    // Folder: where the lock file lies (default: the user's runtime or temporary folder).
    explicit SingleInstance(const QString& name, const QString& folder = {});
    ~SingleInstance();
    // True when another process holds the lock now (a zero-time wait).
    bool heldElsewhere() const { return !owned_; }

private:
    std::unique_ptr<QLockFile> lock_;
    bool owned_ = false;
};

} // namespace platform
