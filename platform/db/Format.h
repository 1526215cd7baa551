#pragma once
#include <QDateTime>
#include <QString>

namespace db {

// Separators used by the number and date masks; Turkish by default.
struct FormatSettings {
    QChar decimalSeparator = ',';
    QChar thousandSeparator = '.';
    QChar dateSeparator = '.';
    QChar timeSeparator = ':';
    QString shortDateFormat = QStringLiteral("dd.mm.yyyy");
    QString longTimeFormat = QStringLiteral("hh:nn:ss");
};
FormatSettings& formatSettings();

// Number masks: up to three sections "positive;negative;zero"; "0" a digit,
// "#" an optional digit, "." the decimal point, "," thousands grouping,
// "E+00" exponent, quoted text as is. A negative section prints no sign of its own.
QString formatFloat(const QString& mask, double value);
QString formatFloat(const QString& mask, double value, const FormatSettings& fs);

// Date masks: d dd ddd dddd m mm mmm mmmm yy yyyy h hh n nn s ss z zzz am/pm, "/" and ":"
// the separators, quoted text as is; "c" the short date and long time.
QString formatDateTime(const QString& mask, const QDateTime& dt);

// Upper case with the Turkish rules (i to İ, ı to I).
QString upperTr(const QString& s);
// Turkish-aware comparison of texts for sorting (alphabet order, then case).
int compareTr(const QString& a, const QString& b, bool caseInsensitive);

} // namespace db
