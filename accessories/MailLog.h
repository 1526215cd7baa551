#pragma once
// "MailLog.Ini" in the settings folder: one line per mail sent, the date in
// the locale's short format, the recipients and the subject, separated by
// "|". Plain text in the system's code page.
#include <QDate>
#include <QList>
#include <QString>

namespace maillog {

struct Satir {
    QString Tarihi, Kime, Konu;
};

QString Dosya();   // the settings folder + "MailLog.Ini"
// Appends one line; a value never breaks the line. False when the file
// cannot be written.
bool Yaz(const QString& dosya, const QDate& tarih, const QString& kime, const QString& konu);
// Every line: the date before the first "|", the recipients up to the
// second, the subject the rest (a "|" of its own included). A missing file
// is an empty list.
QList<Satir> Oku(const QString& dosya);

} // namespace maillog
