#include "ui/grid/GridIni.h"
#include "core/util/TextLines.h"

bool TGridIniFile::Load(const QString& fileName) {
    sections_.clear();
    bool ok = false;
    const QStringList lines = textlines::read(fileName, &ok);
    Section* cur = nullptr;
    for (const QString& raw : lines) {
        const QString line = raw.trimmed();
        if (line.isEmpty() || line.startsWith(QLatin1Char(';'))) continue;
        if (line.startsWith(QLatin1Char('[')) && line.endsWith(QLatin1Char(']'))) {
            const QString name = line.mid(1, line.size() - 2);
            cur = find(name);
            if (!cur) {
                sections_.push_back({name, {}});
                cur = &sections_.back();
            }
            continue;
        }
        const int eq = line.indexOf(QLatin1Char('='));
        if (!cur || eq <= 0) continue;  // a damaged line
        const QString key = line.left(eq).trimmed();
        const QString value = line.mid(eq + 1);
        bool replaced = false;
        for (auto& kv : cur->keys)
            if (kv.first.compare(key, Qt::CaseInsensitive) == 0) {
                kv.second = value;
                replaced = true;
            }
        if (!replaced) cur->keys.emplace_back(key, value);
    }
    return ok;
}

void TGridIniFile::Save(const QString& fileName, bool bom) const {
    QStringList out;
    for (const Section& s : sections_) {
        out << QLatin1Char('[') + s.name + QLatin1Char(']');
        for (const auto& kv : s.keys) out << kv.first + QLatin1Char('=') + kv.second;
        out << QString();
    }
    textlines::write(fileName, out, bom);
}

const TGridIniFile::Section* TGridIniFile::find(const QString& name) const {
    for (const Section& s : sections_)
        if (s.name.compare(name, Qt::CaseInsensitive) == 0) return &s;
    return nullptr;
}

TGridIniFile::Section* TGridIniFile::find(const QString& name) {
    return const_cast<Section*>(static_cast<const TGridIniFile*>(this)->find(name));
}

QString TGridIniFile::ReadString(const QString& section, const QString& key, const QString& def) const {
    if (const Section* s = find(section))
        for (const auto& kv : s->keys)
            if (kv.first.compare(key, Qt::CaseInsensitive) == 0) return kv.second;
    return def;
}

int TGridIniFile::ReadInteger(const QString& section, const QString& key, int def) const {
    bool ok = false;
    const int v = ReadString(section, key, QString()).trimmed().toInt(&ok);
    return ok ? v : def;
}

bool TGridIniFile::ReadBool(const QString& section, const QString& key, bool def) const {
    return ReadInteger(section, key, def ? 1 : 0) != 0;
}

void TGridIniFile::WriteString(const QString& section, const QString& key, const QString& value) {
    Section* s = find(section);
    if (!s) {
        sections_.push_back({section, {}});
        s = &sections_.back();
    }
    for (auto& kv : s->keys)
        if (kv.first.compare(key, Qt::CaseInsensitive) == 0) {
            kv.second = value;
            return;
        }
    s->keys.emplace_back(key, value);
}

void TGridIniFile::EraseSection(const QString& section) {
    std::erase_if(sections_, [&](const Section& s) { return s.name.compare(section, Qt::CaseInsensitive) == 0; });
}

void TGridIniFile::DeleteKey(const QString& section, const QString& key) {
    if (Section* s = find(section))
        std::erase_if(s->keys, [&](const auto& kv) { return kv.first.compare(key, Qt::CaseInsensitive) == 0; });
}

QStringList TGridIniFile::Keys(const QString& section) const {
    QStringList out;
    if (const Section* s = find(section))
        for (const auto& kv : s->keys) out << kv.first;
    return out;
}
