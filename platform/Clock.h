#pragma once
// The clock the program stamps its records with: the system's, or one a
// test sets.
#include <QDateTime>
#include <functional>

namespace platform {

QDateTime now();
// Replaces the clock; an empty function gives the system's back.
void setClock(std::function<QDateTime()> clock);

} // namespace platform
