#pragma once
// What the trade documents' data modules share: column lists of their memory
// tables and the header's discount switch.
#include "core/data/ZtMemoryData.h"
#include "documents/invoice/FaturaIc.h"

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

// Whether the header uses any of the discounts.
inline bool indirimVar(db::DataSet& h) {
    for (const char* n : {"CARI_ISK_KUL", "ISK_KUL1", "ISK_KUL2", "ISK_KUL3", "STOK_ISK_KUL"})
        if (fatura::bir(h, n)) return true;
    return false;
}

} // namespace ticari
