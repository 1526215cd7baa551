#include "ui/grid/GridIni.h"
#include "core/util/TextLines.h"

#include <algorithm>

// Sections and keys are found through a map of their case-folded names, so
// reading a file costs one look-up per line.
namespace {
QString folded(const QString& name) { return name.toCaseFolded(); }
} // namespace

bool TGridIniFile::Load(const QString& fileName) {
    sections_.clear();
    index_.clear();
    bool ok = false;
    const QStringList lines = textlines::read(fileName, &ok);
    Section* cur = nullptr;
    for (const QString& raw : lines) {
        const QString line = raw.trimmed();
        if (line.isEmpty() || line.startsWith(QLatin1Char(';'))) continue;
        if (line.startsWith(QLatin1Char('[')) && line.endsWith(QLatin1Char(']'))) {
            cur = &findOrAdd(line.mid(1, line.size() - 2));
            continue;
        }
        const int eq = line.indexOf(QLatin1Char('='));
        if (!cur || eq <= 0) continue;  // a damaged line
        set(*cur, line.left(eq).trimmed(), line.mid(eq + 1));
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
    const auto it = index_.constFind(folded(name));
    return it == index_.cend() ? nullptr : &sections_[*it];
}

TGridIniFile::Section* TGridIniFile::find(const QString& name) {
    return const_cast<Section*>(static_cast<const TGridIniFile*>(this)->find(name));
}

TGridIniFile::Section& TGridIniFile::findOrAdd(const QString& name) {
    if (Section* s = find(name)) return *s;
    index_.insert(folded(name), sections_.size());
    sections_.push_back({name, {}, {}});
    return sections_.back();
}

void TGridIniFile::set(Section& s, const QString& key, const QString& value) {
    const QString k = folded(key);
    const auto it = s.index.constFind(k);
    if (it != s.index.cend()) {
        s.keys[*it].second = value;
        return;
    }
    s.index.insert(k, s.keys.size());
    s.keys.emplace_back(key, value);
}

void TGridIniFile::indexKeys(Section& s) {
    s.index.clear();
    for (size_t j = 0; j < s.keys.size(); ++j) s.index.insert(folded(s.keys[j].first), j);
}

void TGridIniFile::reindex() {
    index_.clear();
    for (size_t i = 0; i < sections_.size(); ++i) {
        index_.insert(folded(sections_[i].name), i);
        indexKeys(sections_[i]);
    }
}

QString TGridIniFile::ReadString(const QString& section, const QString& key, const QString& def) const {
    if (const Section* s = find(section)) {
        const auto it = s->index.constFind(folded(key));
        if (it != s->index.cend()) return s->keys[*it].second;
    }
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
    set(findOrAdd(section), key, value);
}

void TGridIniFile::EraseSection(const QString& section) {
    if (!find(section)) return;
    const QString k = folded(section);
    std::erase_if(sections_, [&](const Section& s) { return folded(s.name) == k; });
    reindex();
}

void TGridIniFile::DeleteKey(const QString& section, const QString& key) {
    Section* s = find(section);
    if (!s || !s->index.contains(folded(key))) return;
    const QString k = folded(key);
    std::erase_if(s->keys, [&](const auto& kv) { return folded(kv.first) == k; });
    indexKeys(*s);
}

QStringList TGridIniFile::Keys(const QString& section) const {
    QStringList out;
    if (const Section* s = find(section))
        for (const auto& kv : s->keys) out << kv.first;
    return out;
}
