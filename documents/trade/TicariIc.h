#pragma once
// What the trade documents' data modules share: column lists of their memory
// tables and the header's discount switch.
#include "core/data/ZtMemoryData.h"
#include "company/GenId.h"
#include "documents/invoice/FaturaIc.h"
#include "shell/generaldata/D_Genel.h"

#include <initializer_list>
#include <utility>

namespace ticari {

// The invoice unit's helpers every trade document uses.
using fatura::ac;
using fatura::anahtarMetni;
using fatura::ayar;
using fatura::ayarBir;
using fatura::ayarSayi;
using fatura::Bayrak;
using fatura::bir;
using fatura::evet;
using fatura::F;
using fatura::kutu;
using fatura::Metin;
using fatura::satirlariKopyala;
using fatura::sayi;
using fatura::SormadanSil;
using fatura::T;
using fatura::yuvarla;

// Fills the key field from the generator when it is empty.
inline void anahtarAta(db::Field& Alan, const char* Generator) {
    if (Alan.isNull()) GenIdAta(D_Genel->NewKodu_SQL, Alan, QString::fromLatin1(Generator));
}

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
