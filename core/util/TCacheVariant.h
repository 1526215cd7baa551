#pragma once
// A name-to-value cache kept in a JSON file: keys with dots stand for nested
// objects there. Use it from the user-interface thread.
#include <QMap>
#include <QString>
#include <QVariant>
#include <optional>

class TCacheVariant {
public:
    // ConfigFile empty: the program's file name with the extension ".json".
    explicit TCacheVariant(const QString& AConfigFile = {}, bool AAutoSave = false);
    ~TCacheVariant();
    TCacheVariant(const TCacheVariant&) = delete;
    TCacheVariant& operator=(const TCacheVariant&) = delete;

    QString ConfigFile;
    QString PathName; // a member path inside the file ("a.b"), empty for the whole file
    bool FAutoSave = false;

    QVariant Get(const QString& Key, const QVariant& ADefault = {}) const;
    TCacheVariant& Add(const QString& Key, const QVariant& Value);
    TCacheVariant& Remove(const QString& Key);
    std::optional<std::pair<QString, QVariant>> ExtractPair(const QString& Key);
    bool TryGetValue(const QString& Key, QVariant& Value) const;
    bool TryAdd(const QString& Key, const QVariant& Value);
    bool ContainsKey(const QString& Key) const { return map_.contains(Key); }
    bool ContainsValue(const QVariant& Value) const;
    void Clear() { map_.clear(); }
    int Count() const { return int(map_.size()); }

    void SaveFile() { SaveFile(ConfigFile, PathName); }
    bool LoadFile() { return LoadFile(ConfigFile, PathName); }
    // Nothing when the cache is empty; throws std::runtime_error when it cannot write.
    void SaveFile(const QString& AFileName, const QString& APathName);
    // False when the file is missing or unreadable; a text that does not parse adds nothing.
    bool LoadFile(const QString& AFileName, const QString& APathName);

private:
    QMap<QString, QVariant> map_;
};

// The shared cache, made on first use with auto-save and saved at program end.
TCacheVariant& SharedCache();
