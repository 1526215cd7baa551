#pragma once
// The schema's date, time and date-time texts. Readers take a fraction of a
// second of any length and an optional zone ("Z", "+03:00"); a date-time
// with a zone is turned into local time, one without is local already.
// They raise soap::ValueError for a text they cannot read.
#include <QDate>
#include <QDateTime>
#include <QString>
#include <QTime>

namespace soap {

QDate parseXsDate(QStringView text);
QTime parseXsTime(QStringView text);
QDateTime parseXsDateTime(QStringView text);

// "yyyy-MM-dd"; "HH:mm:ss" with ".zzz" when there are milliseconds; the
// date-time in local time with its offset ("2024-05-01T10:20:30+03:00").
QString xsDateText(const QDate& d);
QString xsTimeText(const QTime& t);
QString xsDateTimeText(const QDateTime& dt);

} // namespace soap
