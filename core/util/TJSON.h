#pragma once
// A small tree of JSON nodes that keeps values as written: strings are
// neither unescaped on reading nor escaped on writing.
#include <QString>
#include <memory>
#include <vector>

enum JDType { dtValue, dtObject, dtArray, dtUnset };
enum JVType { vtText, vtNumber, vtBoolean, vtNull };

class TJSON {
public:
    TJSON() = default;
    ~TJSON() = default;
    TJSON(const TJSON&) = delete;
    TJSON& operator=(const TJSON&) = delete;

    void Clear() { fChild.clear(); }
    int Count() const { return int(fChild.size()); }
    void Remove(int n);

    // The node as text, prefixed with its key ("\"key\":") when it has one.
    QString Code() const;
    // Clears the node and parses the text into it; a parse error throws
    // std::runtime_error and keeps what was parsed before it. Objects and
    // arrays nest at most MaxDepth deep.
    void SetCode(const QString& Text);
    static constexpr int MaxDepth = 512;
    // The largest file LoadFromFile reads.
    static constexpr qint64 MaxFileSize = 64LL << 20;
    QString getJSON() const;

    // Object: the child at the position or none; array: grows to Index + 1
    // first; value node or negative index: none.
    TJSON* Value(int Index);
    // Makes the node an object; the key is looked up without regard to case
    // and, when missing, added in lower case.
    TJSON& Item(const QString& Key);
    QString Key(int Index) const;
    const QString& key() const { return fKey; }
    JDType type() const { return fType; }
    JVType valueType() const { return fValType; }

    void setStr(const QString& v);
    void setInt(qint32 v);
    void setInt64(qint64 v);
    void setNum(double v);
    void setBool(bool v);
    void setNull();
    void setArray(int newLength);
    void setType(JDType aType);

    QString getStr(const QString& Default = {}) const;
    qint32 getInt(qint32 Default = 0) const;
    qint64 getInt64(qint64 Default = 0) const;
    double getNum(double Default = 0) const;
    bool getBool(bool Default = false) const;
    JDType getType(JDType Default) const { return fType == dtUnset ? Default : fType; }
    bool isNull() const { return fType == dtValue && fValType == vtNull; }

    // Lines trimmed and joined; utf: the bytes are UTF-8, else Windows-1254.
    void LoadFromFile(const QString& filename, bool utf);
    void SaveToFile(const QString& filename) const;

private:
    int parse(const QString& s, int pos, int depth); // returns the position after the value
    TJSON& appendChild(const QString& key);

    QString fKey;
    JDType fType = dtValue;
    JVType fValType = vtText;
    QString fValue;
    std::vector<std::unique_ptr<TJSON>> fChild;
};
