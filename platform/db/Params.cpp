/*
 * Keeps a statement's parameters in a vector searched by name without regard to case, and lets a
 * parameter take its type from its first non-null value. follow() ties the list to an SQL text:
 * when the text changes, rebuild() makes the new list and carries over the parameters whose names
 * remain, with their values and types.
 */
#include "platform/db/Params.h"
#include "platform/db/Error.h"
#include "platform/db/Statement.h"

namespace db {

void Param::setValue(const QVariant& v) {
    value_ = v;
    // Once set, the type stays: after an int has made it Integer, a later text leaves it Integer
    // until clearType().
    if (type_ == FieldType::Unknown && !v.isNull()) {
        switch (v.metaType().id()) {
        case QMetaType::Int: case QMetaType::Short: case QMetaType::UShort: type_ = FieldType::Integer; break;
        // UInt goes here because its upper half does not fit a signed 32-bit integer.
        case QMetaType::LongLong: case QMetaType::UInt: case QMetaType::ULongLong: type_ = FieldType::LargeInt; break;
        case QMetaType::Double: case QMetaType::Float: type_ = FieldType::Float; break;
        case QMetaType::Bool: type_ = FieldType::Boolean; break;
        case QMetaType::QDate: type_ = FieldType::Date; break;
        case QMetaType::QTime: type_ = FieldType::Time; break;
        case QMetaType::QDateTime: type_ = FieldType::DateTime; break;
        case QMetaType::QByteArray: type_ = FieldType::Blob; break;
        default: type_ = FieldType::String; break;
        }
    }
}

void Param::setDataType(FieldType t) { type_ = t; }

Param* Params::find(const QString& name) {
    int i = indexOf(name);
    return i < 0 ? nullptr : &items_[static_cast<size_t>(i)];
}

const Param* Params::find(const QString& name) const {
    int i = indexOf(name);
    return i < 0 ? nullptr : &items_[static_cast<size_t>(i)];
}

int Params::indexOf(const QString& name) const {
    for (size_t i = 0; i < items_.size(); ++i)
        if (items_[i].name().compare(name, Qt::CaseInsensitive) == 0) return static_cast<int>(i);
    return -1;
}

Param& Params::byName(const QString& name) {
    Param* p = find(name);
    if (!p) throw Error(QStringLiteral("Parametre bulunamadı: %1").arg(name));
    return *p;
}

// Adding can move the vector's storage, so references and pointers to parameters taken earlier
// must not be used afterwards.
Param& Params::add(const QString& name) {
    if (Param* p = find(name)) return *p;
    items_.emplace_back(name);
    return items_.back();
}

void Params::assignValues(const Params& other) {
    // The whole Param is assigned, so the other list's spelling of the name comes along;
    // parameters it lacks keep their values.
    for (Param& p : items_)
        if (const Param* o = other.find(p.name())) p = *o;
}

void Params::rebuild(const QStringList& names) {
    std::vector<Param> old;
    // With items_ empty, find() below sees just the names already placed, which drops repeated
    // ones.
    old.swap(items_);
    auto sameName = [](const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) == 0; };
    for (const QString& n : names) {
        if (find(n)) continue;
        // a parameter kept from before mostly stands where it stood
        const size_t at = items_.size();
        if (at < old.size() && sameName(old[at].name(), n)) {
            items_.push_back(old[at]);
            continue;
        }
        auto it = std::find_if(old.begin(), old.end(), [&](const Param& p) { return sameName(p.name(), n); });
        items_.push_back(it != old.end() ? *it : Param(n));
    }
}

void Params::follow(const QString& sql) {
    // following_ marks that a text has been followed at all; before that, followed_ would equal an
    // empty sql.
    if (following_ && sql == followed_) return;
    rebuild(distinctParamNames(sql));
    followed_ = sql;
    following_ = true;
}

QStringList Params::names() const {
    QStringList r;
    for (const Param& p : items_) r << p.name();
    return r;
}

} // namespace db
