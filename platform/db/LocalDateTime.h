#pragma once
#include <QtGlobal>

class QDateTime;

namespace db {

// The local date-time of a Julian day and the milliseconds of that day, as
// QDateTime(date, time) makes it; the last few made are kept, since making
// one asks the system's time zone.
QDateTime localDateTime(qint64 julianDay, int msecsOfDay);
// True when QDateTime(dt.date(), dt.time()) == dt: a valid local time that
// its own date and time give back exactly (not the other side of a
// daylight-saving overlap). A day whose UTC offset does not change is
// answered without a time-zone lookup per value.
bool isPlainLocalDateTime(const QDateTime& dt);

} // namespace db
