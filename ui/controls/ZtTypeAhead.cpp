/*
 * Gathers typed characters into a search text and looks up the caption it points to. The caller
 * passes a character to Tus and, when that returns true, asks Bul for the index; FFilter carries
 * the text between the two.
 */
#include "ui/controls/ZtTypeAhead.h"

#include <QDateTime>

bool TZtTypeAhead::Tus(QChar c) {
    const qint64 simdi = Saat ? Saat() : QDateTime::currentMSecsSinceEpoch();
    // A gap of exactly 999 ms still extends the text; 1000 ms clears it.
    if (simdi - FLastTime > Bekleme) FFilter.clear();
    FLastTime = simdi;
    if (c.unicode() == 8) FFilter.chop(1);
    else FFilter += c;
    return !FFilter.isEmpty();
}

QString TZtTypeAhead::Katla(const QString& s) {
    QString r = s;
    for (QChar& c : r) {
        const char16_t u = c.unicode();
        if (u == u'i' || u == u'İ') c = QChar(u'İ');
        else if (u == u'ı' || u == u'I') c = QChar(u'I');
        else if (u >= u'a' && u <= u'z') c = QChar(char16_t(u - 32));
        else if (u == u'ç') c = QChar(u'Ç');
        else if (u == u'ö') c = QChar(u'Ö');
        else if (u == u'ü') c = QChar(u'Ü');
        else if (u == u'ğ') c = QChar(u'Ğ');
        else if (u == u'ş') c = QChar(u'Ş');
        else if (u == u'\'') c = QChar(char16_t(0));
    }
    return r;
}

int TZtTypeAhead::Bul(const QStringList& Basliklar) const {
    if (FFilter.isEmpty()) return -1;
    bool sayi = false;
    if (FFilter.toInt(&sayi) > 0 && sayi)
        for (int i = 0; i < Basliklar.size(); ++i)
            if (Basliklar[i].startsWith(FFilter)) return i;
    const QString aranan = Katla(FFilter);
    for (int i = 0; i < Basliklar.size(); ++i)
        if (Katla(Basliklar[i]).contains(aranan)) return i;
    return -1;
}
