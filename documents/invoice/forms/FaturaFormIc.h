#pragma once
// The small helpers the invoice form's files share: a translated text, a
// field by name and its text.
#include "core/general/ZtGenel.h"
#include "platform/db/DataSet.h"
#include "platform/db/Field.h"

namespace faturaf {

inline QString T(const char* s) {
    const QString m = QString::fromUtf8(s);
    return ZtGenel1 ? ZtGenel1->_(m) : m;
}
inline db::Field& F(db::DataSet& d, const char* n) { return d.fieldByName(QString::fromLatin1(n)); }
inline QString M(db::DataSet& d, const char* n) { return F(d, n).asString(); }

} // namespace faturaf
