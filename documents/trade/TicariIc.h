#pragma once
// What the trade documents' data modules share: column lists of their memory
// tables and the header's discount switch.
#include "core/data/ZtMemoryData.h"
#include "company/D_Sirket.h"
#include "company/GenId.h"
#include "documents/invoice/FaturaIc.h"
#include "platform/db/Abort.h"
#include "platform/db/DataSource.h"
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

// Names query q and gives it its statement (none: set later); s, when given, shows it.
inline void sorgu(TZtAdQuery& q, db::DataSource* s, const char* ad, const char* sql) {
    finans::Sorgu(q, ad, sql);
    if (s) s->setDataSet(&q);
}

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

// The line's calculated columns: the net price and amount in both moneys and
// each discount's share.
inline void hesapliSatirAlanlari(TZtMemoryData& t) {
    for (const char* n : {"KPB_IND_FIYAT", "KPB_IND_TUTAR", "DVZ_IND_FIYAT", "DVZ_IND_TUTAR", "ISK_SNTT_CR",
                          "ISK_SNTT_ISK1", "ISK_SNTT_ISK2", "ISK_SNTT_ISK3", "ISK_SNTT_ST", "DVZ_ISK_SNTT_CR",
                          "DVZ_ISK_SNTT_ISK1", "DVZ_ISK_SNTT_ISK2", "DVZ_ISK_SNTT_ISK3", "DVZ_ISK_SNTT_ST"})
        t.addField(QString::fromLatin1(n), db::FieldType::Float, 0, db::FieldKind::Calculated);
}
// A rate table named Ad: the number columns Anahtarlar (may be empty), the
// currency and its two rates.
inline void kurTablosu(TZtMemoryData& t, const char* Ad, const char* Anahtarlar) {
    t.name = QString::fromLatin1(Ad);
    sayilar(t, Anahtarlar);
    metinler(t, {{"DVZBRM", 4}});
    sayilar(t, "DVZ_ALIS DVZ_SATIS");
}

// The delete's questions: a document being typed is refused with Tamamla
// (caption Baslik); then the delete confirmation, when the user keeps it on.
inline void silmeSorulari(db::DataSet& d, const char* Tamamla, const char* Baslik) {
    if (d.editing()) {
        kutu(T(Tamamla), Baslik, 0x40);
        db::Abort();
    }
    if (SilmeOnayiSor && ZtGenel1 && ZtGenel1->MesajGosterONAY(mtKayitSil) != mrYes) db::Abort();
}

// Whether the header uses any of the discounts.
inline bool indirimVar(db::DataSet& h) {
    for (const char* n : {"CARI_ISK_KUL", "ISK_KUL1", "ISK_KUL2", "ISK_KUL3", "STOK_ISK_KUL"})
        if (fatura::bir(h, n)) return true;
    return false;
}

} // namespace ticari
