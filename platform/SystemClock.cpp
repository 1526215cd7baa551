/*
 * Sets the machine's clock through a replaceable setter, or clock_settime() when none is set; the
 * latter needs the system's privilege to change the time.
 */
#include "platform/SystemClock.h"

#include <cerrno>
#include <cstring>
#include <ctime>

namespace platform {

namespace {
std::function<bool(const QDateTime&, QString*)>& setter() {
    static std::function<bool(const QDateTime&, QString*)> s;
    return s;
}
} // namespace

bool setSystemClock(const QDateTime& Utc, QString* Error) {
    if (setter()) return setter()(Utc, Error);
    timespec ts{};
    const qint64 ms = Utc.toMSecsSinceEpoch();
    ts.tv_sec = time_t(ms / 1000);
    // 1500 ms become 1 s and 500000000 ns.
    ts.tv_nsec = long(ms % 1000) * 1000000L;
    if (clock_settime(CLOCK_REALTIME, &ts) == 0) return true;
    if (Error) *Error = QString::fromLocal8Bit(std::strerror(errno));
    return false;
}

void setSystemClockSetter(std::function<bool(const QDateTime&, QString*)> Setter) { setter() = std::move(Setter); }

} // namespace platform
