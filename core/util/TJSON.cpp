#include "core/util/TJSON.h"

#include "core/util/TUtils.h"
#include "platform/NumberRange.h"

#include <QHash>
#include <QFile>
#include <QSaveFile>
#include <cmath>
#include <cstdint>
#include <stdexcept>

namespace {

int skipBlanks(const QString& s, int p) {
    while (p < s.size() && (s[p] == QLatin1Char(' ') || s[p] == QLatin1Char('\t') || s[p] == QLatin1Char('\n') ||
                            s[p] == QLatin1Char('\r')))
        ++p;
    return p;
}

[[noreturn]] void parseError(const QString& s, int p) {
    throw std::runtime_error(
        QStringLiteral("JSON parsing error \"%1\" is a bullshit").arg(s.mid(p, 60)).toStdString());
}

// The text as a number, or nothing.
bool toDouble(const QString& t, double& v) {
    bool ok = false;
    v = t.trimmed().toDouble(&ok);
    return ok;
}

} // namespace

void TJSON::Remove(int n) {
    if (n >= 0 && n < Count()) fChild.erase(fChild.begin() + n);
}

TJSON& TJSON::appendChild(const QString& key) {
    fChild.push_back(std::make_unique<TJSON>());
    fChild.back()->fKey = key;
    return *fChild.back();
}

QString TJSON::getJSON() const {
    QString r;
    switch (fType) {
    case dtObject:
    case dtArray: {
        r = fType == dtObject ? QStringLiteral("{") : QStringLiteral("[");
        for (size_t i = 0; i < fChild.size(); ++i) {
            if (i) r += QLatin1Char(',');
            r += fChild[i]->Code();
        }
        r += fType == dtObject ? QLatin1Char('}') : QLatin1Char(']');
        break;
    }
    default: r = fValType == vtText ? QLatin1Char('"') + fValue + QLatin1Char('"') : fValue; break;
    }
    return r;
}

QString TJSON::Code() const {
    const QString body = getJSON();
    return fKey.isEmpty() ? body : QLatin1Char('"') + fKey + QStringLiteral("\":") + body;
}

void TJSON::SetCode(const QString& Text) {
    Clear();
    fType = dtValue;
    fValType = vtText;
    fValue.clear();
    parse(Text, 0, 0);
}

int TJSON::parse(const QString& s, int p, int depth) {
    p = skipBlanks(s, p);
    if (p >= s.size()) parseError(s, p);
    const QChar c = s[p];
    if (c == QLatin1Char('"')) {
        int e = p + 1;
        while (e < s.size() && s[e] != QLatin1Char('"')) e += s[e] == QLatin1Char('\\') ? 2 : 1;
        if (e >= s.size()) parseError(s, p);
        setType(dtValue);
        fValType = vtText;
        fValue = s.mid(p + 1, e - p - 1);
        return e + 1;
    }
    if (c == QLatin1Char('+') || c == QLatin1Char('-') || c.isDigit()) {
        int e = p + 1;
        while (e < s.size() && s[e].isDigit()) ++e;
        if (e < s.size() && s[e] == QLatin1Char('.')) {
            ++e;
            while (e < s.size() && s[e].isDigit()) ++e;
        }
        setType(dtValue);
        fValType = vtNumber;
        fValue = s.mid(p, e - p);
        return e;
    }
    if (c == QLatin1Char('t') || c == QLatin1Char('T') || c == QLatin1Char('f') || c == QLatin1Char('F')) {
        const bool t = c.toLower() == QLatin1Char('t');
        const QString word = t ? QStringLiteral("true") : QStringLiteral("false");
        if (s.mid(p, word.size()).compare(word, Qt::CaseInsensitive) != 0) parseError(s, p);
        setType(dtValue);
        fValType = vtBoolean;
        fValue = word;
        return p + int(word.size());
    }
    if (c == QLatin1Char('n') || c == QLatin1Char('N')) {
        if (s.mid(p, 4).compare(QLatin1String("null"), Qt::CaseInsensitive) != 0) parseError(s, p);
        setType(dtValue);
        fValType = vtNull;
        fValue = QStringLiteral("null");
        return p + 4;
    }
    if ((c == QLatin1Char('[') || c == QLatin1Char('{')) && depth >= MaxDepth)
        throw std::runtime_error(
            QStringLiteral("JSON metni çok derin iç içe (en çok %1 düzey).").arg(MaxDepth).toStdString());
    if (c == QLatin1Char('[')) {
        setType(dtArray);
        int at = 0;
        p = skipBlanks(s, p + 1);
        while (true) {
            if (p >= s.size()) parseError(s, p);
            if (s[p] == QLatin1Char(']')) return p + 1;
            p = Value(at)->parse(s, p, depth + 1);
            p = skipBlanks(s, p);
            while (p < s.size() && s[p] == QLatin1Char(',')) {
                ++at;
                p = skipBlanks(s, p + 1);
            }
        }
    }
    if (c == QLatin1Char('{')) {
        setType(dtObject);
        // Keys found by a hash while parsing, so a large object loads in linear time.
        QHash<QString, TJSON*> keys;
        for (auto& ch : fChild) keys.insert(ch->fKey.toLower(), ch.get());
        p = skipBlanks(s, p + 1);
        while (true) {
            if (p >= s.size()) parseError(s, p);
            if (s[p] == QLatin1Char('}')) return p + 1;
            const int colon = int(s.indexOf(QLatin1Char(':'), p));
            if (s[p] != QLatin1Char('"') || colon < 0) parseError(s, p);
            const int close = int(s.lastIndexOf(QLatin1Char('"'), colon));
            if (close <= p) parseError(s, p);
            const QString key = s.mid(p + 1, close - p - 1).toLower();
            TJSON*& child = keys[key];
            if (!child) child = &appendChild(key);
            p = child->parse(s, colon + 1, depth + 1);
            p = skipBlanks(s, p);
            while (p < s.size() && s[p] == QLatin1Char(',')) p = skipBlanks(s, p + 1);
        }
    }
    parseError(s, p);
}

TJSON* TJSON::Value(int Index) {
    if (Index < 0) return nullptr;
    if (fType == dtObject) return Index < Count() ? fChild[size_t(Index)].get() : nullptr;
    if (fType != dtArray) return nullptr;
    while (Count() <= Index) appendChild(QString());
    return fChild[size_t(Index)].get();
}

TJSON& TJSON::Item(const QString& Key) {
    if (fType != dtObject) setType(dtObject);
    for (auto& c : fChild)
        if (c->fKey.compare(Key, Qt::CaseInsensitive) == 0) return *c;
    return appendChild(Key.toLower());
}

QString TJSON::Key(int Index) const { return Index >= 0 && Index < Count() ? fChild[size_t(Index)]->fKey : QString(); }

void TJSON::setType(JDType aType) {
    if (aType == fType) return;
    if (aType == dtValue) {
        fChild.clear();
        fValType = vtText;
    } else if (fType == dtValue || fType == dtUnset) {
        fValue.clear();
    }
    if (fType == dtArray && aType == dtObject)
        for (size_t i = 0; i < fChild.size(); ++i) fChild[i]->fKey = QString::number(i);
    if (fType == dtObject && aType == dtArray)
        for (auto& c : fChild) c->fKey.clear();
    fType = aType;
}

void TJSON::setStr(const QString& v) {
    setType(dtValue);
    fValType = vtText;
    fValue = v;
}
void TJSON::setInt(qint32 v) { setInt64(v); }
void TJSON::setInt64(qint64 v) {
    setType(dtValue);
    fValType = vtNumber;
    fValue = QString::number(v);
}
void TJSON::setNum(double v) {
    setType(dtValue);
    fValType = vtNumber;
    fValue = QString::number(v, 'g', 15).replace(QLatin1Char(','), QLatin1Char('.'));
}
void TJSON::setBool(bool v) {
    setType(dtValue);
    fValType = vtBoolean;
    fValue = v ? QStringLiteral("true") : QStringLiteral("false");
}
void TJSON::setNull() {
    setType(dtValue);
    fValType = vtNull;
    fValue = QStringLiteral("null");
}
void TJSON::setArray(int newLength) {
    setType(dtArray);
    if (newLength > 0) Value(newLength - 1);
}

QString TJSON::getStr(const QString& Default) const { return fType == dtValue ? fValue : Default; }

double TJSON::getNum(double Default) const {
    if (fType != dtValue) return Default;
    if (fValue == QLatin1String("true")) return 1;
    if (fValue == QLatin1String("false")) return 0;
    double v;
    return toDouble(fValue, v) ? v : Default;
}

qint64 TJSON::getInt64(qint64 Default) const {
    if (fType != dtValue) return Default;
    if (fValue == QLatin1String("true")) return 1;
    if (fValue == QLatin1String("false")) return 0;
    double v;
    return toDouble(fValue, v) ? num::fitInt<qint64>(std::trunc(v)).value_or(Default) : Default;
}

qint32 TJSON::getInt(qint32 Default) const {
    const qint64 v = getInt64(Default);
    return v >= INT32_MIN && v <= INT32_MAX ? qint32(v) : Default;
}

bool TJSON::getBool(bool Default) const {
    if (fType != dtValue || fValue.isEmpty()) return Default;
    if (fValue.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0) return true;
    if (fValue.compare(QLatin1String("false"), Qt::CaseInsensitive) == 0) return false;
    double v;
    return (toDouble(fValue, v) ? v : (Default ? 1 : 0)) > 0;
}

void TJSON::LoadFromFile(const QString& filename, bool utf) {
    Clear();
    QFile f(filename);
    if (!f.open(QIODevice::ReadOnly))
        throw std::runtime_error(QStringLiteral("JSON: Failed to load %1").arg(filename).toStdString());
    if (f.size() > MaxFileSize)
        throw std::runtime_error(QStringLiteral("JSON dosyası çok büyük (en çok %1 MB): %2")
                                     .arg(MaxFileSize >> 20)
                                     .arg(filename)
                                     .toStdString());
    QByteArray joined;
    for (const QByteArray& line : f.readAll().split('\n')) joined += line.trimmed();
    SetCode(utf ? QString::fromUtf8(joined) : TUtils::FromAnsi(joined));
}

void TJSON::SaveToFile(const QString& filename) const {
    QSaveFile f(filename);
    const QByteArray data = TUtils::ToAnsi(Code());
    if (!f.open(QIODevice::WriteOnly) || f.write(data) != data.size() || !f.commit())
        throw std::runtime_error(QStringLiteral("JSON: Failed to save %1").arg(filename).toStdString());
}
