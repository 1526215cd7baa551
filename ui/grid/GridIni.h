#pragma once
// The INI files of the grid: sections and keys in file order, names compared
// without regard to case, UTF-8 read with or without a byte-order mark and
// written with one. Lines that are neither a section header nor "key=value"
// are dropped on reading.
#include <QHash>
#include <QString>
#include <QStringList>
#include <vector>

class TGridIniFile {
public:
    struct Section {
        QString name;
        std::vector<std::pair<QString, QString>> keys;
        QHash<QString, size_t> index; // case-folded key -> position in keys
    };

    // A missing or unreadable file gives an empty copy.
    bool Load(const QString& fileName);
    // Throws std::runtime_error when the file cannot be written.
    void Save(const QString& fileName, bool bom = true) const;

    const std::vector<Section>& Sections() const { return sections_; }
    bool SectionExists(const QString& section) const { return find(section) != nullptr; }
    QString ReadString(const QString& section, const QString& key, const QString& def) const;
    int ReadInteger(const QString& section, const QString& key, int def) const;
    bool ReadBool(const QString& section, const QString& key, bool def) const;
    void WriteString(const QString& section, const QString& key, const QString& value);
    void WriteInteger(const QString& section, const QString& key, int v) { WriteString(section, key, QString::number(v)); }
    void WriteBool(const QString& section, const QString& key, bool v) { WriteString(section, key, v ? "1" : "0"); }
    void EraseSection(const QString& section);
    void DeleteKey(const QString& section, const QString& key);
    QStringList Keys(const QString& section) const;

private:
    const Section* find(const QString& name) const;
    Section* find(const QString& name);
    Section& findOrAdd(const QString& name);
    static void set(Section& s, const QString& key, const QString& value);
    static void indexKeys(Section& s);
    void reindex();
    std::vector<Section> sections_;
    QHash<QString, size_t> index_; // case-folded section name -> position

};
