#include "documents/forms/BelgeKolonlari.h"

namespace belgef {

QList<SatirKolonu> ticariSatirKolonlari() {
    return {{"BARKODU", "Barkodu"}, {"STOKKODU", "Stok Kodu"}, {"CINSI", "Stok Adı"}, {"MIKTARI", "Miktarı"},
            {"BIRIMI", "Birimi"}, {"MIKTARI2", "Miktar2"}, {"BIRIM2", "Birim2", kSalt}, {"KPB_FIYAT", "Fiyatı"},
            {"KPB_IND_FIYAT", "İnd. Fiyatı", kSalt}, {"KPB_ARATUTAR", "Ara Tutarı", kSalt},
            {"KPB_IND_TUTAR", "İnd. Ara toplam", kSalt}, {"DVZ_FIYAT", "Döviz Fiyatı", kDoviz},
            {"DVZ_IND_FIYAT", "İnd.Fiyatı", kDoviz | kSalt}, {"DVZ_ARATUTAR", "Ara Tutar", kDoviz | kSalt},
            {"DVZ_IND_TUTAR", "İnd.Ara Toplam", kDoviz | kSalt}, {"DVZBRM", "Simge", kDoviz},
            {"CARI_ISK_ORAN", "Cr.Isk.%"}, {"CARI_ISK_TUTAR", "Cr.İsk.Tutarı", kSalt},
            {"DVZ_CARI_ISK_TUTAR", "Cr.İsk.Tutarı", kDoviz | kSalt}, {"ISK_ORAN_1", "İsk.1 %"},
            {"ISK_TUTAR1", "İsk.Tutarı 1", kSalt}, {"DVZ_ISK_TUTAR1", "İsk.Tutarı 1", kDoviz | kSalt},
            {"ISK_ORAN_2", "İsk.2 %"}, {"ISK_TUTAR2", "İsk.Tutarı 2", kSalt},
            {"DVZ_ISK_TUTAR2", "İsk.Tutarı 2", kDoviz | kSalt}, {"ISK_ORAN_3", "İsk.3 %"},
            {"ISK_TUTAR3", "İsk.Tutarı 3", kSalt}, {"DVZ_ISK_TUTAR3", "İsk.Tutarı 3", kDoviz | kSalt},
            {"STOK_ISK_ORAN", "St.Isk.Oran %"}, {"STOK_ISK_TUTAR", "St.İsk.Tutarı", kSalt},
            {"DVZ_STOK_ISK_TUTAR", "St.İsk.Tutarı", kDoviz | kSalt}};
}

QList<SatirKolonu> kullaniciKolonlari() {
    return {{"OZEL_KODU", "Özel Kodu"}, {"EKBILGI_1", "Ek Bilgi 1"}, {"EKBILGI_2", "Ek Bilgi 2"},
            {"EKBILGI_3", "Ek Bilgi 3"}, {"EKBILGI_4", "Ek Bilgi 4"}};
}

} // namespace belgef
