#pragma once
// The header rules of the mails the program writes: a value on one line (CR
// and LF taken out, so that a value never starts a header of its own),
// non-ASCII text as RFC 2047 words, and the display name before "<address>".
#include <QByteArray>
#include <QString>

namespace mail {

QString TekSatir(QString s);
bool Ascii(const QString& s);
// Non-ASCII text as RFC 2047 words (UTF-8, base64), cut between characters.
QByteArray BaslikKelimeleri(const QString& s);
// Encoded words, or quoted when it holds characters that end a name.
QByteArray GorunenAd(const QString& name);

} // namespace mail
