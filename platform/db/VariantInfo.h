#pragma once
// QVariant's null and type tests answered inline: the record,
// field and fetch paths ask them of every value, and the library's own are
// calls out of line.
#include <QMetaType>
#include <QVariant>

namespace db {

// QVariant::isNull(): no value, no type, or a null pointer
inline bool isNullValue(const QVariant& v) {
    const QVariant::Private& d = v.data_ptr();
    const QtPrivate::QMetaTypeInterface* t = d.typeInterface();
    if (d.is_null || !t) return true;
    if (t->flags & QMetaType::IsPointer) return v.isNull();
    return false;
}

// v.metaType().id(); 0 without a type
inline int typeIdOf(const QVariant& v) {
    const QtPrivate::QMetaTypeInterface* t = v.data_ptr().typeInterface();
    if (!t) return 0;
    if (const int id = t->typeId.loadRelaxed()) return id;
    return v.metaType().id();
}

} // namespace db
