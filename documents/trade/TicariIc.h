#pragma once
// Column lists of the trade documents' memory tables, shared by their data modules.
#include "core/data/ZtMemoryData.h"

#include <initializer_list>
#include <utility>

namespace ticari {

// Columns by a blank-separated list: numbers, or texts of one length.
inline void sayilar(TZtMemoryData& t, const char* liste) {
    for (const QString& n : QString::fromLatin1(liste).split(QLatin1Char(' '), Qt::SkipEmptyParts))
        t.addField(n, db::FieldType::Float);
}
inline void metinler(TZtMemoryData& t, std::initializer_list<std::pair<const char*, int>> liste) {
    for (auto [n, b] : liste) t.addField(QString::fromLatin1(n), db::FieldType::String, b);
}

} // namespace ticari
