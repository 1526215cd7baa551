/*
 * Builds the column lists of the line grids as SatirKolonu values: a field name, a title and
 * optional flags joined with |. The functions keep no state between calls, so their lists can be
 * joined with + in the order a grid needs. ticariSatirKolonlari does this itself and ends with the
 * discounts of iskontoKolonlari.
 */
#include "documents/forms/BelgeKolonlari.h"

namespace belgef {

// The 16 columns listed here are followed by 15 discount columns: five stages of rate, amount and
// currency amount, as false leaves out what remains after a stage.
QList<SatirKolonu> ticariSatirKolonlari() {
    return QList<SatirKolonu>{{"BARKODU", "Barkodu"}, {"STOKKODU", "Stok Kodu"}, {"CINSI", "Stok Adı"},
                              {"MIKTARI", "Miktarı"}, {"BIRIMI", "Birimi"}, {"MIKTARI2", "Miktar2"},
                              {"BIRIM2", "Birim2", kSalt}, {"KPB_FIYAT", "Fiyatı"},
                              {"KPB_IND_FIYAT", "İnd. Fiyatı", kSalt}, {"KPB_ARATUTAR", "Ara Tutarı", kSalt},
                              {"KPB_IND_TUTAR", "İnd. Ara toplam", kSalt}, {"DVZ_FIYAT", "Döviz Fiyatı", kDoviz},
                              {"DVZ_IND_FIYAT", "İnd.Fiyatı", kDoviz | kSalt},
                              {"DVZ_ARATUTAR", "Ara Tutar", kDoviz | kSalt},
                              {"DVZ_IND_TUTAR", "İnd.Ara Toplam", kDoviz | kSalt}, {"DVZBRM", "Simge", kDoviz}} +
           iskontoKolonlari(false);
}

QList<SatirKolonu> iskontoKolonlari(bool Sonrasi) {
    struct Kademe {
        const char *Oran, *OranBasligi, *Tutar, *DovizTutar, *TutarBasligi, *Kalan, *DovizKalan;
    };
    // The row order is the order of the stages in the grid. A row gives three columns, or five
    // with Sonrasi, so the list has 15 or 25 entries.
    static const Kademe kademeler[] = {
        {"CARI_ISK_ORAN", "Cr.Isk.%", "CARI_ISK_TUTAR", "DVZ_CARI_ISK_TUTAR", "Cr.İsk.Tutarı", "ISK_SNTT_CR",
         "DVZ_ISK_SNTT_CR"},
        {"ISK_ORAN_1", "İsk.1 %", "ISK_TUTAR1", "DVZ_ISK_TUTAR1", "İsk.Tutarı 1", "ISK_SNTT_ISK1", "DVZ_ISK_SNTT_ISK1"},
        {"ISK_ORAN_2", "İsk.2 %", "ISK_TUTAR2", "DVZ_ISK_TUTAR2", "İsk.Tutarı 2", "ISK_SNTT_ISK2", "DVZ_ISK_SNTT_ISK2"},
        {"ISK_ORAN_3", "İsk.3 %", "ISK_TUTAR3", "DVZ_ISK_TUTAR3", "İsk.Tutarı 3", "ISK_SNTT_ISK3", "DVZ_ISK_SNTT_ISK3"},
        {"STOK_ISK_ORAN", "St.Isk.Oran %", "STOK_ISK_TUTAR", "DVZ_STOK_ISK_TUTAR", "St.İsk.Tutarı", "ISK_SNTT_ST",
         "DVZ_ISK_SNTT_ST"}};
    const char* kalan = "İsk.Sonrası Tutar";
    QList<SatirKolonu> k;
    for (const Kademe& d : kademeler) {
        k.append(SatirKolonu{d.Oran, d.OranBasligi});
        k.append(SatirKolonu{d.Tutar, d.TutarBasligi, kSalt});
        if (Sonrasi) k.append(SatirKolonu{d.Kalan, kalan, kSalt});
        // The currency amount repeats the local amount's title; the field name and kDoviz tell the
        // two apart.
        k.append(SatirKolonu{d.DovizTutar, d.TutarBasligi, kDoviz | kSalt});
        if (Sonrasi) k.append(SatirKolonu{d.DovizKalan, kalan, kDoviz | kSalt});
    }
    return k;
}

// IskontoBayragi reaches the local ISK_ARATUTAR alone; the currency twin keeps kDoviz | kSalt
// whatever is passed.
QList<SatirKolonu> ticariToplamKolonlari(int IskontoBayragi, const char* DovizToplam) {
    return {{"ISK_ARATUTAR", "İsk.Sonr.Tutar", IskontoBayragi},
            {"DVZ_ISK_ARATUTAR", "İsk.Sonr.Tutar", kDoviz | kSalt},
            {"KDV_ORANI", "Kdv%"},
            {"KPB_TOPTUTAR", "KDV.siz Toplam", kSalt},
            {"DVZ_TOPTUTAR", DovizToplam, kDoviz | kSalt}};
}

// TBelgeSatirGridi::DugmeTiklandi knows the button column by the name DEPOKUL2, so renaming it
// here means changing it there.
QList<SatirKolonu> satirKodKolonlari(const char* Anahtar, const char* Baslik) {
    return {{Anahtar, Baslik, kSalt},      {"BLSTKODU", "BST.Kodu", kSalt}, {"BLSHKODU", "BSH.Kodu", kSalt},
            {"DEPOKUL2", "Depo Kul.", kDugme}, {"DEPOADI", "Depo Adı"},       {"GRUBU", "Grubu"},
            {"ALTGRUBU", "Alt Grubu"}};
}

QList<SatirKolonu> kullaniciKolonlari() {
    return {{"OZEL_KODU", "Özel Kodu"}, {"EKBILGI_1", "Ek Bilgi 1"}, {"EKBILGI_2", "Ek Bilgi 2"},
            {"EKBILGI_3", "Ek Bilgi 3"}, {"EKBILGI_4", "Ek Bilgi 4"}};
}

} // namespace belgef
