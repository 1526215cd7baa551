#include "core/util/TrCase.h"

namespace trcase {

namespace {

template <typename Map>
QString mapCodePoints(const QString& s, Map map) {
    QString r;
    r.reserve(s.size());
    for (qsizetype i = 0; i < s.size(); ++i) {
        const QChar c = s.at(i);
        if (c.isHighSurrogate() && i + 1 < s.size() && s.at(i + 1).isLowSurrogate()) {
            char32_t cp = QChar::surrogateToUcs4(c, s.at(i + 1));
            cp = map(cp); // stays outside the BMP (see upperCp, lowerCp)
            r.append(QChar::highSurrogate(cp));
            r.append(QChar::lowSurrogate(cp));
            ++i;
        } else {
            r.append(QChar(static_cast<char16_t>(map(c.unicode()))));
        }
    }
    return r;
}

// A simple mapping that would leave or enter the BMP is not taken: the text keeps its length.
char32_t sameWidth(char32_t c, char32_t mapped) { return (c <= 0xFFFF) == (mapped <= 0xFFFF) ? mapped : c; }

char32_t upperCp(char32_t c) {
    return c == U'i' ? U'\u0130' : c == U'\u0131' ? U'I' : sameWidth(c, QChar::toUpper(c));
}

char32_t lowerCp(char32_t c) {
    return c == U'I' ? U'\u0131' : c == U'\u0130' ? U'i' : sameWidth(c, QChar::toLower(c));
}

} // namespace

QString upper(const QString& s) { return s.isEmpty() ? s : mapCodePoints(s, upperCp); }
QString lower(const QString& s) { return s.isEmpty() ? s : mapCodePoints(s, lowerCp); }

int compare(const QString& a, const QString& b) { return QString::compare(upper(a), upper(b)); }

QChar foldPlainUpper(QChar c) {
    const char16_t u = c.unicode();
    if (u >= u'a' && u <= u'z') return QChar(char16_t(u - 32));
    switch (u) {
    case u'Ç': case u'ç': return QLatin1Char('C');
    case u'Ğ': case u'ğ': return QLatin1Char('G');
    case u'İ': case u'ı': return QLatin1Char('I');
    case u'Ö': case u'ö': return QLatin1Char('O');
    case u'Ş': case u'ş': return QLatin1Char('S');
    case u'Ü': case u'ü': return QLatin1Char('U');
    case u'\'': return QChar(char16_t(0));
    default: return c;
    }
}

QString foldPlainUpper(const QString& s) {
    QString r(s);
    for (QChar& c : r) c = foldPlainUpper(c);
    return r;
}

QChar plainCapitalKey(QChar c) {
    const char16_t u = c.unicode();
    if (u == 8 || u == u'_' || (u >= u'0' && u <= u'9') || (u >= u'A' && u <= u'Z')) return c;
    const QChar f = foldPlainUpper(c);
    const char16_t v = f.unicode();
    return v >= u'A' && v <= u'Z' ? f : QChar(char16_t(0));
}

} // namespace trcase
