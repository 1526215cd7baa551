#pragma once
// Type-ahead over a list of captions, as the main menu panel and the desktop
// menu search: characters typed within a second build one text; a whole
// number greater than 0 finds the first caption that begins with it, any
// other text (or a number that begins none) the first that contains it.
#include <QString>
#include <QStringList>
#include <functional>

class TZtTypeAhead {
public:
    // The clock in milliseconds; tests set their own.
    std::function<qint64()> Saat;
    QString FFilter;
    qint64 FLastTime = 0;
    static constexpr qint64 Bekleme = 999;  // a longer pause starts a new text

    // Adds a typed character; Backspace (code 8) removes the last one.
    // Returns whether there is a text to search for.
    bool Tus(QChar c);
    // The index of the first matching caption, or -1.
    int Bul(const QStringList& Basliklar) const;
    // Both sides of the search folded: a-z to capitals with "i" to "İ", "ı" to
    // "I", the Turkish small letters to their capitals, the apostrophe to code 0.
    static QString Katla(const QString& s);
};
