#pragma once
#include "platform/db/Field.h"

#include <QString>
#include <QStringList>
#include <QVariant>
#include <vector>

namespace db {

// One statement parameter (":NAME" in the SQL, or by position).
class Param {
public:
    Param() = default;
    explicit Param(const QString& name) : name_(name) {}
    const QString& name() const { return name_; }
    const QVariant& value() const { return value_; }
    void setValue(const QVariant& v);
    bool isNull() const { return value_.isNull(); }
    // Null, keeping the type.
    void clear() { value_ = QVariant(); }
    // Forgets the type (the next value sets it again).
    void clearType() { type_ = FieldType::Unknown; }
    FieldType dataType() const { return type_; }
    void setDataType(FieldType t);

    QString asString() const { return value_.toString(); }
    qint64 asLargeInt() const { return value_.toLongLong(); }
    void setAsString(const QString& v) { setValue(v); }
    void setAsInteger(int v) { setValue(v); }
    void setAsLargeInt(qint64 v) { setValue(v); }
    void setAsFloat(double v) { setValue(v); }
    void setAsDateTime(const QDateTime& v) { setValue(v); }

private:
    QString name_;
    QVariant value_;
    FieldType type_ = FieldType::Unknown;
};

// The parameters of a statement: by position, and by name without regard to case.
class Params {
public:
    int count() const { return static_cast<int>(items_.size()); }
    bool isEmpty() const { return items_.empty(); }
    Param& operator[](int i) { return items_.at(static_cast<size_t>(i)); }
    const Param& operator[](int i) const { return items_.at(static_cast<size_t>(i)); }
    Param& at(int i) { return items_.at(static_cast<size_t>(i)); }
    // Throws db::Error when there is no such parameter.
    Param& byName(const QString& name);
    Param* find(const QString& name);
    const Param* find(const QString& name) const;
    int indexOf(const QString& name) const;
    Param& add(const QString& name);
    void clear() { items_.clear(); }
    // Copies the values (and types) of the parameters of the same name.
    void assignValues(const Params& other);
    // Makes the list the given names, keeping the values of names already present.
    void rebuild(const QStringList& names);
    // Follows the ":NAME" markers of an SQL text (rebuilds when the text changed).
    void follow(const QString& sql);
    QStringList names() const;

    auto begin() { return items_.begin(); }
    auto end() { return items_.end(); }
    auto begin() const { return items_.begin(); }
    auto end() const { return items_.end(); }

private:
    std::vector<Param> items_;
    QString followed_;
    bool following_ = false;
};

} // namespace db
