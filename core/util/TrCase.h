#pragma once
// Turkish upper and lower case, independent of the machine's locale, so that
// the program's searches agree with the database's UPPERTR.
#include <QChar>
#include <QString>

namespace trcase {

// Upper case by Turkish rules: i -> İ, ı -> I, every other letter by its
// simple (one to one) mapping. The text keeps its length.
QString upper(const QString& s);
// Lower case by Turkish rules: I -> ı, İ -> i.
QString lower(const QString& s);
// Case-blind comparison by Turkish rules (0 when equal).
int compare(const QString& a, const QString& b);

// Folds one character to plain Latin capitals (Ç->C, Ğ->G, İ/ı->I, Ö->O,
// Ş->S, Ü->U, a-z->A-Z); an apostrophe becomes the code-0 character.
QChar foldPlainUpper(QChar c);
QString foldPlainUpper(const QString& s);

} // namespace trcase

namespace trcase {
// A key typed into a field that takes only plain Latin capitals, digits and
// "_": a-z and the Turkish letters become their plain capitals; backspace
// (code 8) passes; any other key becomes the code-0 character (dropped).
QChar plainCapitalKey(QChar c);
} // namespace trcase
