#include "core/util/ZtStorage.h"

#include "core/util/TextLines.h"
#include "platform/UserProtect.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <stdexcept>

namespace {

const QString kProtectedPrefix = QStringLiteral("ZTP1:");

bool sameName(const QString& a, const QString& b) { return QString::compare(a, b, Qt::CaseInsensitive) == 0; }

QString protectValue(const QString& plain) {
    if (plain.isEmpty()) return plain;
    return kProtectedPrefix + QString::fromLatin1(userprotect::protect(plain.toUtf8()).toBase64());
}

// Reads both stored forms: the per-user protected form and the complement form.
QString plainValue(const QString& stored) {
    if (stored.startsWith(kProtectedPrefix)) {
        const auto plain = userprotect::unprotect(QByteArray::fromBase64(stored.mid(kProtectedPrefix.size()).toLatin1()));
        return plain ? QString::fromUtf8(*plain) : QString();
    }
    return TStoredValue::EnDeCrypt(stored);
}

[[noreturn]] void fileError(const QString& what, const QString& file, const QString& why) {
    throw std::runtime_error(QStringLiteral("%1 %2: %3").arg(what, file, why).toStdString());
}

} // namespace

QString ProtectStoredValue(const QString& plain) { return protectValue(plain); }
QString PlainStoredValue(const QString& stored) { return plainValue(stored); }

// ---- TStoredValue, TStoredValues ----

QString TStoredValue::EnDeCrypt(const QString& Value) {
    QString r(Value);
    for (QChar& c : r) c = QChar(char16_t(~c.unicode()));
    return r;
}

QString TStoredValue::DisplayName(int index) const {
    return Name.isEmpty() ? QStringLiteral("Item %1").arg(index) : Name;
}

TStoredValue& TStoredValues::Add() { return items_.emplace_back(); }

TStoredValue& TStoredValues::Insert(int Index) {
    items_.insert(qBound(0, Index, Count()), TStoredValue{});
    return items_[qBound(0, Index, Count() - 1)];
}

int TStoredValues::IndexOf(const QString& Name) const {
    for (int i = 0; i < Count(); ++i)
        if (sameName(items_[i].Name, Name)) return i;
    return -1;
}

// ---- TZtIniLines ----

bool TZtIniLines::load(const QString& fileName, bool ansi) {
    lines_.clear();
    if (!QFile::exists(fileName)) return false;
    bool ok = false;
    lines_ = ansi ? textlines::readAnsi(fileName, &ok) : textlines::read(fileName, &ok);
    if (!ok) fileError(QStringLiteral("Cannot open file"), fileName, QString());
    return true;
}

bool TZtIniLines::Load(const QString& fileName) { return load(fileName, false); }

bool TZtIniLines::LoadAnsi(const QString& fileName) { return load(fileName, true); }

void TZtIniLines::Save(const QString& fileName) const { textlines::write(fileName, lines_, true); }

void TZtIniLines::SaveAnsi(const QString& fileName) const { textlines::writeAnsi(fileName, lines_); }

int TZtIniLines::sectionStart(const QString& Section) const {
    for (int i = 0; i < lines_.size(); ++i) {
        const QString l = lines_[i].trimmed();
        if (l.startsWith(QLatin1Char('[')) && l.endsWith(QLatin1Char(']')) &&
            sameName(l.mid(1, l.size() - 2).trimmed(), Section))
            return i + 1;
    }
    return -1;
}

QStringList TZtIniLines::Sections() const {
    QStringList out;
    for (const QString& line : lines_) {
        const QString l = line.trimmed();
        if (l.startsWith(QLatin1Char('[')) && l.endsWith(QLatin1Char(']'))) out << l.mid(1, l.size() - 2).trimmed();
    }
    return out;
}

int TZtIniLines::sectionEnd(int start) const {
    int i = start;
    while (i < lines_.size()) {
        const QString l = lines_[i].trimmed();
        if (l.startsWith(QLatin1Char('[')) && l.endsWith(QLatin1Char(']'))) break;
        ++i;
    }
    return i;
}

static bool keyOfLine(const QString& line, QString* key, QString* value) {
    const QString l = line.trimmed();
    if (l.isEmpty() || l.startsWith(QLatin1Char(';'))) return false;
    const qsizetype eq = l.indexOf(QLatin1Char('='));
    if (eq < 0) return false;
    *key = l.left(eq).trimmed();
    if (value) *value = l.mid(eq + 1).trimmed();
    return true;
}

QString TZtIniLines::ReadString(const QString& Section, const QString& Key, bool* found) const {
    bool yok = false;
    if (!found) found = &yok;
    *found = false;
    const int start = sectionStart(Section);
    if (start < 0) return {};
    const int end = sectionEnd(start);
    QString k, v;
    for (int i = start; i < end; ++i)
        if (keyOfLine(lines_[i], &k, &v) && sameName(k, Key)) {
            *found = true;
            return v;
        }
    return {};
}

void TZtIniLines::WriteString(const QString& Section, const QString& Key, const QString& Value) {
    const QString line = Key + QLatin1Char('=') + Value;
    int start = sectionStart(Section);
    if (start < 0) {
        lines_ << QLatin1Char('[') + Section + QLatin1Char(']') << line;
        return;
    }
    int end = sectionEnd(start);
    QString k;
    for (int i = start; i < end; ++i)
        if (keyOfLine(lines_[i], &k, nullptr) && sameName(k, Key)) {
            lines_[i] = line;
            return;
        }
    while (end > start && lines_[end - 1].trimmed().isEmpty()) --end; // before the blank lines
    lines_.insert(end, line);
}

bool TZtIniLines::SectionExists(const QString& Section) const { return sectionStart(Section) >= 0; }

QList<QPair<QString, QString>> TZtIniLines::ReadSection(const QString& Section) const {
    QList<QPair<QString, QString>> r;
    const int start = sectionStart(Section);
    if (start < 0) return r;
    const int end = sectionEnd(start);
    QString k, v;
    for (int i = start; i < end; ++i)
        if (keyOfLine(lines_[i], &k, &v)) r.append({k, v});
    return r;
}

void TZtIniLines::EraseSection(const QString& Section) {
    const int start = sectionStart(Section);
    if (start < 0) return;
    lines_.erase(lines_.begin() + (start - 1), lines_.begin() + sectionEnd(start));
}

QList<QPair<QString, QList<QPair<QString, QString>>>> TZtIniLines::AllSections() const {
    QList<QPair<QString, QList<QPair<QString, QString>>>> out;
    QSet<QString> seen;
    bool current = false;
    QString k, v;
    for (const QString& line : lines_) {
        const QString l = line.trimmed();
        if (l.startsWith(QLatin1Char('[')) && l.endsWith(QLatin1Char(']'))) {
            const QString name = l.mid(1, l.size() - 2).trimmed();
            current = !seen.contains(name.toCaseFolded());
            if (current) {
                seen.insert(name.toCaseFolded());
                out.append({name, {}});
            }
        } else if (current && keyOfLine(line, &k, &v)) {
            out.last().second.append({k, v});
        }
    }
    return out;
}

void TZtIniLines::AppendSection(const QString& Section, const QList<QPair<QString, QString>>& Keys) {
    lines_ << QLatin1Char('[') + Section + QLatin1Char(']');
    for (const auto& [k, v] : Keys) lines_ << k + QLatin1Char('=') + v;
}

// ---- TZtStorage ----

void TZtStorage::SetActive(bool v) {
    if (v == active_) return;
    active_ = v;
    RestoreValues();
}

void TZtStorage::SetFileName(const QString& v) {
    if (v == fileName_) return;
    fileName_ = v;
    RestoreValues();
}

bool TZtStorage::openFile() {
    if (!active_ || fileName_.isEmpty()) return false;
    const QString dir = QFileInfo(fileName_).absolutePath();
    if (!QDir().mkpath(dir)) fileError(QStringLiteral("Unable to create directory"), dir, QString());
    ini_.Load(fileName_);
    return true;
}

void TZtStorage::RestoreValues() {
    if (!openFile()) return;
    for (int i = 0; i < StoredValues.Count(); ++i) {
        TStoredValue& v = StoredValues[i];
        bool found = false;
        const QString s = ini_.ReadString(Section, v.Name, &found);
        if (found) v.Value = s;
    }
}

void TZtStorage::SaveValues() {
    if (!openFile()) return;
    for (int i = 0; i < StoredValues.Count(); ++i)
        ini_.WriteString(Section, StoredValues[i].Name, StoredValues[i].Value);
    ini_.Save(fileName_);
}

QVariant TZtStorage::StoredValue1(const QString& Name) const {
    const int i = StoredValues.IndexOf(Name);
    if (i < 0) return QString();
    const TStoredValue& v = StoredValues[i];
    return v.Encode ? plainValue(v.Value) : v.Value;
}

void TZtStorage::SetStoredValue(const QString& Name, const QVariant& Value) {
    int i = StoredValues.IndexOf(Name);
    if (i < 0) {
        StoredValues.Add().Name = Name;
        i = StoredValues.Count() - 1;
    }
    TStoredValue& v = StoredValues[i];
    v.Value = v.Encode ? protectValue(Value.toString()) : Value.toString();
}
