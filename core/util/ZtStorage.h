#pragma once
// TZtStorage: a fixed list of named values kept in the section "ZtStored" of
// an INI file (UTF-8 with a byte-order mark, CR LF). Other sections, keys and
// lines of the file are kept as they are when the storage writes.
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>
#include <QVariant>

class TZtStorage;

// A secret kept in a settings file: protected for the user ("" stays ""), and
// read back from that form or from the older complement form.
QString ProtectStoredValue(const QString& plain);
QString PlainStoredValue(const QString& stored);

class TStoredValue {
public:
    QString Name;
    QString Value;   // as written in the file (an encoded item: the encoded text)
    bool Encode = false;

    // The complement transform of the older stored form: every UTF-16 code
    // unit has its bits inverted, so it turns plain text into encoded text and back.
    static QString EnDeCrypt(const QString& Value);
    // How the item shows in a designer: its name, or "Item %d".
    QString DisplayName(int index) const;
};

class TStoredValues {
public:
    TStoredValue& Add();
    TStoredValue& Insert(int Index);
    int IndexOf(const QString& Name) const; // -1 when missing; case-blind
    void Clear() { items_.clear(); }
    int Count() const { return int(items_.size()); }
    TStoredValue& operator[](int i) { return items_[i]; }
    const TStoredValue& operator[](int i) const { return items_[i]; }

private:
    QList<TStoredValue> items_;
};

// The in-memory INI file: lines kept verbatim, keys looked up case-blind.
class TZtIniLines {
public:
    bool Load(const QString& fileName);   // a missing file gives an empty copy
    void Save(const QString& fileName) const;
    // The same for an INI file in Windows-1254; a failed save leaves the old
    // file as it was and throws std::runtime_error with a Turkish message.
    bool LoadAnsi(const QString& fileName);
    void SaveAnsi(const QString& fileName) const;
    // The value of Key in Section (trimmed), or nullopt-like: found=false.
    QString ReadString(const QString& Section, const QString& Key, bool* found) const;
    void WriteString(const QString& Section, const QString& Key, const QString& Value);
    bool SectionExists(const QString& Section) const;
    // The section names in file order.
    QStringList Sections() const;
    // The key=value lines of Section in file order (keys and values trimmed).
    QList<QPair<QString, QString>> ReadSection(const QString& Section) const;
    // Removes the section's header and lines; nothing when it is missing.
    void EraseSection(const QString& Section);
    // Every section with its key=value lines, read in one pass, in file order.
    // A section named again (in any case) adds nothing: the first one holds,
    // as ReadString reads it.
    QList<QPair<QString, QList<QPair<QString, QString>>>> AllSections() const;
    // Adds a section that is not there yet, without looking for it.
    void AppendSection(const QString& Section, const QList<QPair<QString, QString>>& Keys);

private:
    bool load(const QString& fileName, bool ansi);
    int sectionStart(const QString& Section) const; // line index after the header, -1
    int sectionEnd(int start) const;
    QStringList lines_;
};

class TZtStorage {
public:
    TZtStorage() = default;
    ~TZtStorage() = default;
    TZtStorage(const TZtStorage&) = delete;
    TZtStorage& operator=(const TZtStorage&) = delete;

    static inline const QString Section = QStringLiteral("ZtStored");

    bool Active() const { return active_; }
    void SetActive(bool v);
    QString FileName() const { return fileName_; }
    void SetFileName(const QString& v);
    TStoredValues StoredValues;

    // After the declared values are in place (the form definition is loaded).
    void Loaded() { RestoreValues(); }

    void RestoreValues();
    void SaveValues();
    // The plain value of an item ("" when there is no such item).
    QVariant StoredValue1(const QString& Name) const;
    void SetStoredValue(const QString& Name, const QVariant& Value);

private:
    bool openFile();
    bool active_ = true;
    QString fileName_;
    TZtIniLines ini_;
};
