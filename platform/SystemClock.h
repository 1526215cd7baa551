#pragma once
// Setting the machine's clock, through one seam that tests replace.
#include <QDateTime>
#include <QString>
#include <functional>

namespace platform {

// Sets the system clock to Utc; false with the system's reason in Error.
bool setSystemClock(const QDateTime& Utc, QString* Error = nullptr);
// Replaces the setter; an empty function gives the system's back.
void setSystemClockSetter(std::function<bool(const QDateTime& Utc, QString* Error)> Setter);

} // namespace platform
