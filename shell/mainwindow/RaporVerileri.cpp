/*
 * Holds the catalogue of data names and fields that a report layout can use, and finds the live
 * dataset behind such a name while a report runs. One table feeds RaporVeriSetleri, from which
 * RaporAlanListesi writes its text lines; a second table of rules feeds ZtRapor1GetDataSet. The
 * two are joined only by the data name, so a name added to one needs its match in the other, or it
 * is offered without data or never offered. Datasets stay with their modules and forms, and what a
 * name resolves to depends on which forms are open at that moment.
 */
#include "shell/mainwindow/RaporVerileri.h"

#include "company/D_Sirket.h"
#include "shell/generaldata/D_Genel.h"
#include "shell/generaldata/Hassasiyet.h"
#include "shell/services/HataYakala.h"
#include "ui/forms/AcikFormlar.h"

#include <QVariant>
#include <QWidget>

namespace ozelrapor {

namespace {

// One data name of the catalogue: its group and the group's caption, the name itself and its
// caption, then two comma lists of fields. The group caption is repeated in each row and is not
// bound to the group code: the two TAKSIT rows carry different captions. Rows of one group need
// not stand together either, as GENEL appears before and after the SERVIS rows, and the lists
// built from the table keep that order.
struct Satir {
    // The captions are read as UTF-8, while codes and field names are read as Latin-1 and must
    // therefore stay plain ASCII. A long field list is made of adjacent literals that the language
    // joins without a gap, so each piece but the last must end in a comma: "VADE" followed by
    // "TUTAR" would become the single field VADETUTAR. Names in kapali reach the text list only as
    // commented lines; an empty string means there are none.
    const char *grup, *grupBaslik, *ad, *baslik, *alanlar, *kapali;
};
// In list order; the fields of a data name as its dataset's columns.
const Satir veriSetleri[] = {
    {"FATURA", "Fatura Yazdırma", "FATURA", "Fatura Bilgileri",
     "TARIHI,SAATI,ADISOYADI,UNVANI,VERGI_NO,VERGI_DAIRE,IRS_TARIHI,VADE,ACIKLAMA,ACIKLAMA_2,TOPLAM_ARA,"
     "TOPLAM_ISK_OZ,TOPLAM_ISK_ST,TOPLAM_IS_ALT,TOPLAM_ISKONTO,TOPLAM_KDV,TOPLAM_GENEL,KDV_ORAN,OZEL_KODU,"
     "GRUBU,CARIKODU,CROZELKODU,DVZBRM,CRGRUBU,KAPFAT_TUT_K,KAPFAT_TUT_D,NOT1,NOT2,TOPLAM,TOPLAM_DOVIZ,"
     "BLCSKODU,TOPLAM_ISK_YZ,ISK_ORANI,KASA_ADI,CARI_ISK_ORAN,TPL_CR_ISK,TPL_ISK1,TPL_ISK2,TPL_ISK3,"
     "TPL_ST_ISK,FATURA_NO,IRS_NO,BANKA_ADI,PAZ_PERSONEL,DIPNOT1,DIPNOT2,DIPNOT3,DIPNOT4,DIPNOT5,DVZ_TOPLAM,"
     "DVZ_TOPISK,DVZ_TOPARA,DVZ_TOPKDV,IADE_FAT,ADRES1,IL1,ILCE1,TEL1,FAX,STOK_FIYAT,SLIP_DETAY,KKARTI_DETAY,"
     "TOPLAM_OTV,DVZ_TOPOTV,ISKONTO_OZEL,SEVK_ADRESI,SEVK_ILI,SEVK_ILCESI,CRALTGRUP,MIKTAR1_TOPLAM,"
     "MIKTAR2_TOPLAM,KONSINYE_FAT2,TOPLAM_ISKYUZDESI,YUVARLAMA,YUVARLAMA_DVZ,BLFTKODU,BLCRKODU,BLCHKODU1,"
     "BLCHKODU2,TEVKIFAT_ORANI_1,TEVKIFAT_ORANI_2,TEVKIFAT_TUTARI_DVZ,TEVKIFAT_TUTARI_KPB,HESAPLANAN_KDV_DVZ,"
     "HESAPLANAN_KDV_KPB,FATURA_TIPI,TEVKIFATSIZ_GENTOP_KPB,TEVKIFATSIZ_GENTOP_DVZ,TPL_CR_ISK_DVZ,"
     "TPL_ISK1_DVZ,TPL_ISK2_DVZ,TPL_ISK3_DVZ,TPL_ST_ISK_DVZ,ISKONTO_OZEL_DVZ,TOPLAM_ISK_OZ_DVZ,"
     "TOPLAM_ISK_ST_DVZ,TOPLAM_IS_ALT_DVZ,TOPLAM_ISK_YZ_DVZ",
     ""},
    {"FATURA", "Fatura Yazdırma", "FATURAHAREKET", "Fatura Hareket Bilgileri",
     "BLFHKODU,BLFTKODU,STOKKODU,BLSTKODU,BLSHKODU,CINSI,BIRIMI,BIRIM2,MIKTARI,MIKTARI2,KPB_FIYAT,"
     "KPB_ARATUTAR,KPB_TOPTUTAR,DVZ_FIYAT,DVZ_ARATUTAR,DVZ_TOPTUTAR,DVZBRM,ISK_ARATUTAR,KDV_ORANI,KDV_TUTAR,"
     "GRUBU,SERI_NO_BSL,SERI_NO_BTS,BIRIM_CARPAN,CARI_ISK_ORAN,CARI_ISK_TUTAR,ISK_ORAN_1,ISK_TUTAR1,"
     "ISK_ORAN_2,ISK_TUTAR2,ISK_ORAN_3,ISK_TUTAR3,STOK_ISK_ORAN,STOK_ISK_TUTAR,KPB_IND_FIYAT,KPB_IND_TUTAR,"
     "DVZ_IND_FIYAT,DVZ_IND_TUTAR,DEPOADI,DEPOKUL2,ALTGRUBU,BLSRKODU,OTV_ORAN,OTV_TUTARI,OTVLI_TOP,"
     "ISKONTO_OZEL,BARKODU,OZEL_KODU,KDVHR_FIYAT,KDVDH_TOPLAM,EKBILGI_1,EKBILGI_2,EKBILGI_3,EKBILGI_4,"
     "MIKTAR_BRM,KPB_KDVLI_TUTAR,MODEL,MARKA,DVZ_ISK_ARATUTAR,DVZ_CARI_ISK_TUTAR,DVZ_ISK_TUTAR1,"
     "DVZ_ISK_TUTAR2,DVZ_ISK_TUTAR3,DVZ_STOK_ISK_TUTAR,DVZ_OTV_TUTARI,DVZ_ISKONTO_OZEL,DVZ_OTVLI_TOP,"
     "DVZ_KDVHR_FIYAT,DVZ_KDVDH_TOPLAM",
     "ISK_SNTT_CR,ISK_SNTT_ISK1,ISK_SNTT_ISK2,ISK_SNTT_ISK3,ISK_SNTT_ST"},
    {"FATURA", "Fatura Yazdırma", "FATURAOZEL", "Fatura Özel Bilgiler",
     "KDV_ORAN,KDV_MATRAHI,KDV_TOPLAM,YAZIILE,YAZIILE_DVZ,KPB_BAKIYE,KPB_BAKIYE2,KPB_ONCEKIBAKIYE,DVZ_BAKIYE,"
     "DVZ_BAKIYE2,DVZ_ONCEKIBAKIYE,KAPALI_FATURA,YAZIILE_TEVFIKATSIZ,YAZIILE_TEVFIKATSIZDVZ,KDV_MATRAHI_1,"
     "KDV_MATRAHI_8,KDV_MATRAHI_10,KDV_MATRAHI_18,KDV_MATRAHI_20,KDV_TUTARI_1,KDV_TUTARI_8,KDV_TUTARI_10,"
     "KDV_TUTARI_18,KDV_TUTARI_20",
     ""},
    {"FATURA", "Fatura Yazdırma", "FATURASERINO", "Fatura Seri No Bilgileri",
     "BLFHKODU,BLFTKODU,IS_TURU,SERINO,CARIKODU,TARIHI,OZEL_KODU,KONTROL,DONUSUM,ACIKLAMA,GRN_TRH,STOKKODU,"
     "SERVIS_NO,FATURA_NO,ANASERINO,MARKASI,MODELI,STOK_ADI",
     ""},
    {"FATURA", "Fatura Yazdırma", "FATURAACIKLAMA", "Fatura Açıklama Bilgileri",
     "ACIKLAMA",
     ""},
    {"FATURA", "Fatura Yazdırma", "FATURAKUR", "Fatura Döviz Kuru Bilgileri",
     "DVZBRM,DVZ_ALIS,DVZ_SATIS",
     ""},
    {"IRSALIYE", "İrsaliye Yazdırma", "IRSALIYE", "İrsaliye Bilgileri",
     "BLIRKODU,BLCRKODU,BLCHKODU1,BLCHKODU2,TARIHI,SAATI,ADISOYADI,UNVANI,VERGI_NO,VERGI_DAIRE,FAT_TARIHI,"
     "FAT_NO,VADE,ACIKLAMA,ACIKLAMA_2,TOPLAM_ARA,TOPLAM_ISK_OZ,TOPLAM_ISK_ST,TOPLAM_IS_ALT,TOPLAM_ISKONTO,"
     "TOPLAM_KDV,TOPLAM_GENEL,KDV_ORAN,OZEL_KODU,GRUBU,CARIKODU,CROZELKODU,DVZBRM,CRGRUBU,NOT1,NOT2,TOPLAM,"
     "TOPLAM_DOVIZ,TOPLAM_ISK_YZ,ISK_ORANI,CARI_ISK_ORAN,ISK_ORAN1,ISK_ORAN2,ISK_ORAN3,TPL_CR_ISK,TPL_ISK1,"
     "TPL_ISK2,TPL_ISK3,TPL_ST_ISK,IRSALIYE_NO,DIPNOT1,DIPNOT2,DIPNOT3,DIPNOT4,DIPNOT5,DVZ_TOPLAM,DVZ_TOPISK,"
     "DVZ_TOPARA,DVZ_TOPKDV,ADRES1,IL1,ILCE1,TEL1,FAX,STOK_FIYAT,SEVK_ADRESI,SEVK_ILI,SEVK_ILCESI,CRALTGRUP,"
     "MIKTAR1_TOPLAM,MIKTAR2_TOPLAM,SEVK_TARIHI,TOPLAM_ISKYUZDESI,YUVARLAMA,YUVARLAMA_DVZ,TPL_CR_ISK_DVZ,"
     "TPL_ISK1_DVZ,TPL_ISK2_DVZ,TPL_ISK3_DVZ,TPL_ST_ISK_DVZ,ISKONTO_OZEL_DVZ,TOPLAM_ISK_OZ_DVZ,"
     "TOPLAM_ISK_ST_DVZ,TOPLAM_IS_ALT_DVZ,TOPLAM_ISK_YZ_DVZ",
     ""},
    {"IRSALIYE", "İrsaliye Yazdırma", "IRSALIYEHR", "İrsaliye Hareket Bilgileri",
     "BLIHKODU,BLIRKODU,STOKKODU,BLSTKODU,BLSHKODU,CINSI,BIRIMI,BIRIM2,MIKTARI,MIKTARI2,KPB_FIYAT,"
     "KPB_ARATUTAR,KPB_TOPTUTAR,DVZ_FIYAT,DVZ_ARATUTAR,DVZ_TOPTUTAR,DVZBRM,ISK_ARATUTAR,KDV_ORANI,KDV_TUTAR,"
     "GRUBU,SERI_NO_BSL,SERI_NO_BTS,BIRIM_CARPAN,CARI_ISK_ORAN,CARI_ISK_TUTAR,ISK_ORAN_1,ISK_TUTAR1,"
     "ISK_ORAN_2,ISK_TUTAR2,ISK_ORAN_3,ISK_TUTAR3,STOK_ISK_ORAN,STOK_ISK_TUTAR,DEPOADI,ALTGRUBU,KPB_IND_FIYAT,"
     "KPB_IND_TUTAR,DVZ_IND_FIYAT,DVZ_IND_TUTAR,BARKODU,OZEL_KODU,BLSRKODU,EKBILGI_1,EKBILGI_2,EKBILGI_3,"
     "EKBILGI_4,MIKTAR_BRM,DVZ_ISK_ARATUTAR,DVZ_CARI_ISK_TUTAR,DVZ_ISK_TUTAR1,DVZ_ISK_TUTAR2,DVZ_ISK_TUTAR3,"
     "DVZ_STOK_ISK_TUTAR",
     ""},
    {"IRSALIYE", "İrsaliye Yazdırma", "IRSALIYEOZEL", "İrsaliye Özel Bilgiler",
     "KDV_ORAN,KDV_MATRAHI,KDV_TOPLAM,YAZIILE,YAZIILE_DVZ",
     ""},
    {"IRSALIYE", "İrsaliye Yazdırma", "IRSALIYESERINO", "İrsaliye Seri No Bilgileri",
     "BLSHKODU,BLFTKODU,IS_TURU,SERINO,CARIKODU,TARIHI,OZEL_KODU,KONTROL,DONUSUM,ACIKLAMA,GRN_TRH,STOKKODU,"
     "SERVIS_NO,FATURA_NO,ANASERINO,MARKASI,MODELI,STOK_ADI",
     ""},
    {"IRSALIYE", "İrsaliye Yazdırma", "IRSALIYEACIKLAMA", "İrsliye Açıklama Bilgileri",
     "ACIKLAMA",
     ""},
    {"IRSALIYE", "İrsaliye Yazdırma", "IRSALIYEKUR", "İrsaliye Döviz Kuru Bilgileri",
     "DVZBRM,DVZ_ALIS,DVZ_SATIS",
     ""},
    {"TEKLIF", "Teklif Yazdırma", "TEKLIF", "Teklif Bilgileri",
     "BLTKKODU,BLCRKODU,TARIHI,SAATI,ADISOYADI,UNVANI,VERGI_NO,VERGI_DAIRE,ACIKLAMA,TOPLAM_ARA,TOPLAM_ISK_OZ,"
     "TOPLAM_ISK_ST,TOPLAM_IS_ALT,TOPLAM_ISKONTO,TOPLAM_KDV,TOPLAM_GENEL,KDV_ORAN,OZEL_KODU,GRUBU,CARIKODU,"
     "CROZELKODU,DVZBRM,CRGRUBU,NOT1,NOT2,TOPLAM,TOPLAM_DOVIZ,TOPLAM_ISK_YZ,ISK_ORANI,CARI_ISK_ORAN,ISK_ORAN1,"
     "ISK_ORAN2,ISK_ORAN3,TPL_CR_ISK,TPL_ISK1,TPL_ISK2,TPL_ISK3,TPL_ST_ISK,TEKLIF_NO,DIPNOT1,DIPNOT2,DIPNOT3,"
     "DIPNOT4,DIPNOT5,DVZ_TOPLAM,DVZ_TOPISK,DVZ_TOPARA,DVZ_TOPKDV,ADRES1,IL1,ILCE1,GECER_TARIH,TEL1,FAX,"
     "TEK_SURESI,STOK_FIYAT,TEKLIF_BILGI,CRALTGRUP,TOPLAM_ISKYUZDESI,YUVARLAMA,YUVARLAMA_DVZ,TPL_CR_ISK_DVZ,"
     "TPL_ISK1_DVZ,TPL_ISK2_DVZ,TPL_ISK3_DVZ,TPL_ST_ISK_DVZ,ISKONTO_OZEL_DVZ,TOPLAM_ISK_OZ_DVZ,"
     "TOPLAM_ISK_ST_DVZ,TOPLAM_IS_ALT_DVZ,TOPLAM_ISK_YZ_DVZ",
     ""},
    {"TEKLIF", "Teklif Yazdırma", "TEKLIFHR", "Teklif Hareket Bilgileri",
     "BLTHKODU,BLTKKODU,STOKKODU,BLSTKODU,CINSI,BIRIMI,BIRIM2,MIKTARI,MIKTARI2,KPB_FIYAT,KPB_ARATUTAR,"
     "KPB_TOPTUTAR,DVZ_FIYAT,DVZ_ARATUTAR,DVZ_TOPTUTAR,DVZBRM,ISK_ARATUTAR,KDV_ORANI,KDV_TUTAR,GRUBU,"
     "BIRIM_CARPAN,CARI_ISK_ORAN,CARI_ISK_TUTAR,ISK_ORAN_1,ISK_TUTAR1,ISK_ORAN_2,ISK_TUTAR2,ISK_ORAN_3,"
     "ISK_TUTAR3,STOK_ISK_ORAN,STOK_ISK_TUTAR,KPB_IND_FIYAT,KPB_IND_TUTAR,DVZ_IND_FIYAT,DVZ_IND_TUTAR,"
     "ALTGRUBU,ACIKLAMA1,BARKODU,OZEL_KODU,EKBILGI_1,EKBILGI_2,EKBILGI_3,EKBILGI_4,DVZ_ISK_ARATUTAR,"
     "DVZ_CARI_ISK_TUTAR,DVZ_ISK_TUTAR1,DVZ_ISK_TUTAR2,DVZ_ISK_TUTAR3,DVZ_STOK_ISK_TUTAR",
     ""},
    {"TEKLIF", "Teklif Yazdırma", "TEKLIFODEME", "Teklif Ödeme Bilgileri",
     "VADE,KPB_FIYATI,DVZ_FIYATI,DVZBRM,TURU",
     ""},
    {"TEKLIF", "Teklif Yazdırma", "TEKLIFOZEL", "Teklif Özel Bilgiler",
     "KDV_ORAN,KDV_MATRAHI,KDV_TOPLAM,YAZIILE,YAZIILE_DVZ",
     ""},
    {"TEKLIF", "Teklif Yazdırma", "TEKLIFKUR", "Teklif Döviz Kuru Bilgileri",
     "DVZBRM,DVZ_ALIS,DVZ_SATIS",
     ""},
    {"SIPARIS", "Sipariş Yazdırma", "SIPARIS", "Sipariş Bilgileri",
     "BLSPKODU,BLCRKODU,TARIHI,SAATI,ADISOYADI,UNVANI,VERGI_NO,VERGI_DAIRE,ACIKLAMA,TOPLAM_ARA,TOPLAM_ISK_OZ,"
     "TOPLAM_ISK_ST,TOPLAM_IS_ALT,TOPLAM_ISKONTO,TOPLAM_KDV,TOPLAM_GENEL,KDV_ORAN,OZEL_KODU,GRUBU,CARIKODU,"
     "CROZELKODU,DVZBRM,CRGRUBU,NOT1,NOT2,TOPLAM,TOPLAM_DOVIZ,TOPLAM_ISK_YZ,ISK_ORANI,CARI_ISK_ORAN,ISK_ORAN1,"
     "ISK_ORAN2,ISK_ORAN3,TPL_CR_ISK,TPL_ISK1,TPL_ISK2,TPL_ISK3,TPL_ST_ISK,SIPARIS_NO,DIPNOT1,DIPNOT2,DIPNOT3,"
     "DIPNOT4,DIPNOT5,DVZ_TOPLAM,DVZ_TOPISK,DVZ_TOPARA,DVZ_TOPKDV,ADRES1,IL1,ILCE1,TEL1,FAX,STOK_FIYAT,"
     "TES_TARIHI,CRALTGRUP,MIKTAR1_TOPLAM,MIKTAR2_TOPLAM,TOPLAM_ISKYUZDESI,YUVARLAMA,YUVARLAMA_DVZ,VADESI,"
     "TPL_CR_ISK_DVZ,TPL_ISK1_DVZ,TPL_ISK2_DVZ,TPL_ISK3_DVZ,TPL_ST_ISK_DVZ,ISKONTO_OZEL_DVZ,TOPLAM_ISK_OZ_DVZ,"
     "TOPLAM_ISK_ST_DVZ,TOPLAM_IS_ALT_DVZ,TOPLAM_ISK_YZ_DVZ",
     ""},
    {"SIPARIS", "Sipariş Yazdırma", "SIPARISHR", "Sipariş Hareket Bilgileri",
     "BLSHKODU,BLSPKODU,STOKKODU,BLSTKODU,CINSI,BIRIMI,BIRIM2,MIKTARI,MIKTARI2,KPB_FIYAT,KPB_ARATUTAR,"
     "KPB_TOPTUTAR,DVZ_FIYAT,DVZ_ARATUTAR,DVZ_TOPTUTAR,DVZBRM,ISK_ARATUTAR,KDV_ORANI,KDV_TUTAR,GRUBU,"
     "BIRIM_CARPAN,CARI_ISK_ORAN,CARI_ISK_TUTAR,ISK_ORAN_1,ISK_TUTAR1,ISK_ORAN_2,ISK_TUTAR2,ISK_ORAN_3,"
     "ISK_TUTAR3,STOK_ISK_ORAN,STOK_ISK_TUTAR,KPB_IND_FIYAT,KPB_IND_TUTAR,DVZ_IND_FIYAT,DVZ_IND_TUTAR,"
     "ALTGRUBU,BARKODU,OZEL_KODU,BLSNKODU,EKBILGI_1,EKBILGI_2,EKBILGI_3,EKBILGI_4,DVZ_ISK_ARATUTAR,"
     "DVZ_CARI_ISK_TUTAR,DVZ_ISK_TUTAR1,DVZ_ISK_TUTAR2,DVZ_ISK_TUTAR3,DVZ_STOK_ISK_TUTAR",
     ""},
    {"SIPARIS", "Sipariş Yazdırma", "SIPARISOZEL", "Sipariş Özel Bilgiler",
     "KDV_ORAN,KDV_MATRAHI,KDV_TOPLAM,YAZIILE,YAZIILE_DVZ",
     ""},
    {"SIPARIS", "Sipariş Yazdırma", "SIPARISKUR", "Sipariş Döviz Kuru Bilgileri",
     "DVZBRM,DVZ_ALIS,DVZ_SATIS",
     ""},
    {"SENET", "Seri Senet Yazdırma", "SENET", "Senet Bilgileri",
     "ADI,SOYADI,ADI_SOYADI,TELEFON,VERGI_DR,PARA_BIRIMI,ADRESI,ACIKLAMA,KEFIL,NO,VADESI,TUTARI,KURUS,"
     "SENET_TURU,ALACAKLI,EMRUHAVALE,ODEME_TIPI,BEDEL_TURU,MAHKEME,YAZI_ILE,VADE_YAZI,YAZI_ILE2,CARIKODU,"
     "YAZI_ILE_BIRLESIK",
     ""},
    {"ETIKET", "Etiket Yazdırma", "STOKETIKET", "Stok Seri Etiket Yazdırma",
     "BLSTKODU,STOKKODU,OZEL_KODU,GRUP_ADI,BIRIMI,KDV,ALIS_ISK_ORANI,SATIS_ISK_ORANI,FIYAT_ALIS,FIYAT_SATIS1,"
     "FIYAT_SATIS2,FIYAT_SATIS3,FIYAT_SATIS4,DVZ_SATIS1,DVZ_SATIS2,DVZ_SATIS3,DVZ_SATIS4,KAYIT_TARIHI,DVZBRM,"
     "IMAL_TARIHI,SONKUL_TARIHI,KALITE,BIRIM_2,URETICI_FRM,ACIKLAMA1,ACIKLAMA2,ACIKLAMA3,CINSI,DEPOADI,"
     "ALTGRUP,FIYAT_ALIS2,FIYAT_ALIS3,FIYAT_ALIS4,TL_FIYAT1,TL_FIYAT2,TL_FIYAT3,TL_FIYAT4,BARKODU,MARKA,MODEL,"
     "DEG_KSF1,DEG_KSF2,DEG_KSF3,DEG_KSF4,DEG_DKSF1,DEG_DKSF2,DEG_DKSF3,DEG_DKSF4",
     ""},
    {"ETIKET", "Etiket Yazdırma", "CARIETIKET", "Cari Etiket Yazdırma",
     "BLCRKODU,CARIKODU,GRUBU,OZEL_KOD,KAYIT_TARIHI,ADI,SOYADI,UNVANI,VERGI_DR,VERGI_NO,TEL1,TEL2,EVTEL,"
     "CEPTEL,FAX,EMAIL,ICQ,WEB,NOT1,NOT2,NOT3,DVZBRM,ADRES1,ADRES2,ALTGRUP,OZEL_KODU2,OZEL_KODU3,"
     "KEFIL_ADISOYADI,KEFIL_TEL1,KEFIL_TEL2,KEFIL_ADRES,ADISOYADI,IL1,ILCE1,IL2,ILCE2",
     ""},
    {"CARI", "Cari Bilgileri", "CARI", "Cari Kart Bilgileri",
     "BLCRKODU,CARIKODU,GRUBU,OZEL_KOD,KAYIT_TARIHI,ADI,SOYADI,UNVANI,VERGI_DR,VERGI_NO,TEL1,TEL2,EVTEL,"
     "CEPTEL,FAX,EMAIL,ICQ,WEB,NOT1,NOT2,NOT3,DVZBRM,ALTGRUP,OZEL_KODU2,OZEL_KODU3,ADISOYADI,ADRES1,IL1,ILCE1,"
     "ADRES2,IL2,ILCE2,RISK_NOTU,TC_KIMLIK_NO",
     ""},
    {"NAKLIYE", "Nakliye Raporlari", "TOPLUTASIMA", "Toplu Tasima Irsaliyesi",
     "FIS_NO,TARIHI,SAATI,ALC_ADISOYADI,ALC_UNVANI,ALC_VERGI_DR,ALC_VERGI_NO,ALC_ADRES,ALC_CARIKODU,"
     "ALC_CROZELKODU,ALC_GRUBU,ALC_ALTGRUBU,GON_ADISOYADI,GON_UNVANI,GON_VERGI_DR,GON_VERGI_NO,GON_ADRES,"
     "GON_CARIKODU,GON_CROZELKODU,GON_GRUBU,GON_ALTGRUBU,ACIKLAMA,OZEL_KODU,GRUBU,SOFOR,HAT,NOKTA,NAK_UCRETI,"
     "ODENEN_TUTAR,HAVALE_TUTARI,ISL_TURU,PLAKA,ALC_ILI,ALC_ILCESI,GON_ILI,GON_ILCESI,ACIKLAMA_2,CINSI,BIRIMI,"
     "MIKTARI,KILO,ALICIDANODENEN,GONDERENDENODENEN,ISK_TUT,TOPL_NAKUCR,DVZ_NAKUCR,DVZ_ISK,DVZ_GENELTOP,"
     "DVZ_HAVALE,DVZBRM,DVZ_ALIS,DVZ_SATIS,ODENEN_TUTAR_DVZ,DVZKUL_STR,KPBDVZ_STR,DVZ_HSISLE_STR,KPBDVZ2_STR,"
     "IRSALIYE_NO,IRSALIYE_TANIMI,DUZENLEME_TAR,PLAKA_NO,VD_NO",
     "NAKIL"},
    {"NAKLIYE", "Nakliye Raporlari", "NAKSEVKLIST", "Sevk Listesi",
     "BLNK_SVKODU,BLNK_SFKODU,TARIH,SEVK_NO,YUKLEME_ADR,YUKLEME_IL,YUKLEME_ILCE,YUKLEME_TEL,SEVK_ADR,SEVK_IL,"
     "SEVK_ILCE,SEVK_TEL,NAKLIYE_UCRET,TONAJ,TONAJ_BIRIM,ACIKLAMA_1,ACIKLAMA_2,ACIKLAMA_3,TESLIM_EDEN,"
     "TESLIM_ALAN,ADI,SOYADI,OZEL_KODU,KY_TARIHI,TEL1,TEL2,CEPTEL,EVTEL,FAX,ARAC_TEL,NOT1,ADRES,E_MAIL,PLAKA,"
     "SOFOR_ADSOYAD_STR,GELIR,GIDER,ALINAN_YAKIT,IRSALIYE_TAR,IRSALIYE_NO,MALIN_CINSI,CIKIS_KM,CIKIS_TAR,"
     "DONUS_KM,DONUS_TAR,YAPILAN_KM,MAZOT_YUZDESI",
     ""},
    {"NAKLIYE", "Nakliye Raporlari", "NAKSEVKLISTALT", "Sevk Listesi Alt Toplamlar",
     "TONAJ_BIRIM,TONAJ,NAKLIYE_UCRET,GELIR,GIDER,ALINAN_YAKIT,SOFOR,PLAKA,YAPILAN_KM,MAZOT_YUZDESI",
     ""},
    {"NAKLIYE", "Nakliye Raporlari", "NAKSEVKSOFOR", "Sevk Şoför Bilgileri",
     "BLNK_SFKODU,ADI,SOYADI,OZEL_KODU,KY_TARIHI,TEL1,TEL2,CEPTEL,EVTEL,FAX,ARAC_TEL,NOT1,ADRES,E_MAIL,PLAKA,"
     "SOFOR_ADSOYAD_STR",
     ""},
    {"NAKLIYE", "Nakliye Raporlari", "NAKSEVK", "Sevk Bilgileri",
     "BLNK_SVKODU,BLNK_SFKODU,TARIH,SEVK_NO,YUKLEME_ADR,YUKLEME_IL,YUKLEME_ILCE,YUKLEME_TEL,SEVK_ADR,SEVK_IL,"
     "SEVK_ILCE,SEVK_TEL,NAKLIYE_UCRET,TONAJ,TONAJ_BIRIM,ACIKLAMA_1,ACIKLAMA_2,ACIKLAMA_3,TESLIM_EDEN,"
     "TESLIM_ALAN,SOFOR_ADSOYAD_STR,IRSALIYE_TAR,IRSALIYE_NO,MALIN_CINSI,CIKIS_KM,CIKIS_TAR,DONUS_KM,"
     "DONUS_TAR",
     ""},
    {"NAKLIYE", "Nakliye Raporlari", "NAKHARCAMA", "Güzergah Detay ve Harcamaları",
     "BLHARKODU,BLNKKODU,EVRAK_NO,OZELKOD1,OZELKOD2,DURAK_YERI,AKTIF_KM,HARCAMA_ADI,TUTAR,ACIKLAMA1,ACIKLAMA2,"
     "TARIHI,SAATI,TUTAR_TOPLAMLARI,AKTIF_KMTOPLAMLARI,GURUBU",
     ""},
    {"NAKLIYE", "Nakliye Raporlari", "NAKHARCAMALISTEALT", "Güzergah Detay ve Harcama Listesi Alt Toplamları",
     "GURUBU,COUNT,DVZBRM,GELIR_TUTAR,GIDER_TUTAR,BAKIYE,BTR",
     ""},
    {"NAKLIYE", "Nakliye Raporlari", "NAKHARCAMAALT", "Güzergah Detay ve Harcama Alt Toplamları",
     "COUNT,DVZBRM_STR,GELIR,GIDER,BAKIYE,BTR",
     ""},
    {"GENEL", "Genel Bilgiler", "SIRKET", "Şirket Bilgileri",
     "KURULUSTARIH,KISAAD,VERGIDAIRESI,ADRES1,ADRES2,ADRES3,FAX,EMAIL,NOT1,NOT2,NOT3,BANKA1,BANKA2,BANKA3,"
     "KAYITTARIHI,TEL1,TEL2,TEL3,WEB,CALISMAYILI,YETKILI,VERGINUMARASI,SIRKETKODU,TCKIMLIK,SERI,ADI,SOYADI,"
     "BABA_ADI,ANA_ADI,DOG_YERI,DOG_TARIH,MDN_HALI,DINI,IL,ILCE,CILT_NO,AILE_SNO,SIRA_NO,VER_YER,VER_NDN,"
     "MH_KOY,S_NO,TICARIUNVAN,VDAIRE_KODU,ILI,ILCESI,TICARI_SICIL_NO",
     ""},
    {"SERVIS", "Servis Raporları", "SERVISDETAY", "Servis Hareket Bilgileri",
     "BLSVKODU,BLCRKODU,ADISOYADI,UNVANI,VERGI_NO,VERGI_DAIRE,OZEL_KODU,GRUBU,CARIKODU,CROZELKODU,TELEFONU,"
     "BILGIS1,BILGIS2,BILGIS3,BILGIS4,BILGIS5,BILGIS6,BILGIS7,BILGIS8,BILGITR1,BILGITR2,BILGIST1,BILGID1,"
     "BILGID2,BILGID3,BILGID4,PERSONEL1,PERSONEL2,PERSONEL2K,PERSONEL3,ARIZA_BILG,TESLIM_BILG,FIS_NO,DVZBRM,"
     "TES_TARIHI,TES_SAATI,GEL_TARIHI,GEL_SAATI,GEN_TOPLAM,PARCA_TOPLAM,ISCILIK_TOPLAM,ADRES1,IL1,ILCE1,"
     "TESLIM_EDEN,GECER_TARIH,TESLIM_ALAN,NOT1,ARIZA_KODU,FIS_DURUM,FAX,STOK_FIYAT,CRALTGRUP,BLSHKODU,"
     "STOKKODU,BLSTKODU,CINSI,BIRIMI,MIKTARI,KPB_FIYAT,KPB_TOPTUTAR,DVZ_FIYAT,DVZ_TOPTUTAR,DVZBRM1,GRUBU1,"
     "MAX_STOK,MIN_STOK,SONKUL_TARIHI,ALTGRUBU,KDV_ORANI,ACIKLAMA1,BARKODU,OZEL_KODU1,EKBILGI_1,EKBILGI_2,"
     "EKBILGI_3,EKBILGI_4",
     ""},
    {"SERVIS", "Servis Raporları", "SERVISDETAYALT", "Servis Hareket Bilgileri Alt Toplamlar",
     "HESAP,MIKTARI,FIYATI,TUTARI",
     ""},
    {"GENEL", "Genel Bilgiler", "AKTIFSTOK", "Aktif Stok Bilgileri",
     "BLSTKODU,STOKKODU,OZEL_KODU,GRUP_ADI,BIRIMI,KDV,ALIS_ISK_ORANI,SATIS_ISK_ORANI,FIYAT_ALIS,FIYAT_SATIS1,"
     "FIYAT_SATIS2,FIYAT_SATIS3,FIYAT_SATIS4,DVZ_SATIS1,DVZ_SATIS2,DVZ_SATIS3,DVZ_SATIS4,KAYIT_TARIHI,DVZBRM,"
     "IMAL_TARIHI,SONKUL_TARIHI,KALITE,BIRIM_2,URETICI_FRM,ACIKLAMA1,ACIKLAMA2,ACIKLAMA3,CINSI,DEPOADI,"
     "ALTGRUP,FIYAT_ALIS2,FIYAT_ALIS3,FIYAT_ALIS4,TL_FIYAT1,TL_FIYAT2,TL_FIYAT3,TL_FIYAT4,BARKODU,MARKA,MODEL",
     ""},
    {"TAKSIT", "Taksit Hareketleri", "TAKSITHR", "Taksit Hareket",
     "TARIHI,VADE,IS_TURU,EVRAKNO,TUTAR_TURU2,TK_TUTAR,TK_TUTAR2,TK_KPBKALAN,TK_KPBKALAN_STR,DVZBRM,TK_DOVIZ,"
     "TK_DOVIZ2,TK_DVZKALAN,TK_DVZKALAN_STR,OZEL_KOD,ACIKLAMA,BLCHKODU",
     ""},
    {"TAKSIT", "Taksit Hareket Raporu", "TAKSITHRRAPORU", "Taksit Hareket Raporu",
     "CARIKODU,ADSOYAD,TARIHI,VADE,TAKSIT_GUN,TAKSIT2,TK_TUTAR,TUTAR_TURU2,ODEDI2,TAK_ODTRH,IS_TURU,TK_TUTAR2,"
     "TK_KPBKALAN,TK_KPBKALAN_STR,KASA_ADI,UNVANI,ACIKLAMA,TK_DOVIZ,TK_DOVIZ2,TK_DVZKALAN,TK_DVZKALAN_STR,"
     "DVZBRM,DVZKUL2,KPBDVZ2,DVZ_HSISLE2,KTPLBKY,KTPLBTR,DTPLBKY,DTPLBTR,EVRAKNO,GRUBU,ALTGRUP,OZEL_KOD,"
     "BLCRKODU,BLCHKODU,KAYDEDEN,DUZENLEYEN,ONAY_KODU",
     ""},
};

// The captions of the computed values; the other "...OZEL" names carry the first five.
const struct {
    // Looked up by field name alone, for every data name that ends in "OZEL". One entry thus
    // serves several names: KDV_ORAN reads "Kdv Oranları" under FATURAOZEL as well as TEKLIFOZEL.
    // A field of such a name that has no entry here is listed with an empty caption.
    const char *alan, *baslik;
} ozelBasliklar[] = {
    {"KDV_ORAN", "Kdv Oranları"},
    {"KDV_MATRAHI", "Kdv Matrahı"},
    {"KDV_TOPLAM", "KDV Toplamı"},
    {"YAZIILE", "KPB Yazı ile"},
    {"YAZIILE_DVZ", "Döviz Yazı İle"},
    {"KPB_BAKIYE", "Cari KPB Bakiyesi"},
    {"KPB_BAKIYE2", "Cari KPB Bakiyesi (Tarihsiz)"},
    {"KPB_ONCEKIBAKIYE", "Cari KPB Önceki Bakiyesi"},
    {"DVZ_BAKIYE", "Cari Döviz Bakiyesi"},
    {"DVZ_BAKIYE2", "Cari Döviz Bakiyesi (Tarihsiz)"},
    {"DVZ_ONCEKIBAKIYE", "Cari Döviz Önceki Bakiyesi"},
    {"KAPALI_FATURA", "Kapalı Fatura"},
    {"YAZIILE_TEVFIKATSIZ", "Tevfikatsız KPB Yazı ile"},
    {"YAZIILE_TEVFIKATSIZDVZ", "Tevfikatsız Döviz Yazı İle"},
    {"KDV_MATRAHI_1", "KDV Matrahı 1"},
    {"KDV_MATRAHI_8", "KDV Matrahı 8"},
    {"KDV_MATRAHI_10", "KDV Matrahı 10"},
    {"KDV_MATRAHI_18", "KDV Matrahı 18"},
    {"KDV_MATRAHI_20", "KDV Matrahı 20"},
    {"KDV_TUTARI_1", "KDV Tutarı 1"},
    {"KDV_TUTARI_8", "KDV Tutarı 8"},
    {"KDV_TUTARI_10", "KDV Tutarı 10"},
    {"KDV_TUTARI_18", "KDV Tutarı 18"},
    {"KDV_TUTARI_20", "KDV Tutarı 20"},
};
// The first fields of the two instalment names; their further lines carry no captions of group and name.
const struct {
    // Keyed by data name and field together, because the same field can differ between the two
    // names: VADE has the caption "Vadesi" in TAKSITHR and none in TAKSITHRRAPORU.
    const char *ad, *alan, *baslik;
} taksitBasliklar[] = {
    {"TAKSITHR", "TARIHI", "İşlem Tarihi"}, {"TAKSITHR", "VADE", "Vadesi"}, {"TAKSITHRRAPORU", "CARIKODU", "Cr. Kodu"}};

// Gives the caption of a field, or an empty string when neither table knows it, which is the
// normal case: TARIHI of FATURA has none. The caller writes the empty caption as an empty column,
// so a missing entry never shifts the columns of a line.
QString alanBasligi(const QString& Ad, const QString& Alan) {
    // The comparison is case-sensitive and looks only at the ending, so a new computed data name
    // picks up these captions just by ending in "OZEL". A field not found here still goes on to
    // the table below.
    if (Ad.endsWith(QLatin1String("OZEL")))
        for (const auto& b : ozelBasliklar)
            if (Alan == QLatin1String(b.alan)) return QString::fromUtf8(b.baslik);
    for (const auto& b : taksitBasliklar)
        if (Ad == QLatin1String(b.ad) && Alan == QLatin1String(b.alan)) return QString::fromUtf8(b.baslik);
    return {};
}

// Splits a comma list into names, keeping their order. Skipping empty parts matters for an empty
// kapali: a plain split would return one empty name, and RaporAlanListesi would write a commented
// line without a field for it. Spaces are not trimmed, so the tables must have none around the
// commas.
QStringList bol(const char* s) {
    return QString::fromLatin1(s).split(QLatin1Char(','), Qt::SkipEmptyParts);
}

} // namespace

// Builds the list on the first call and returns the same object from then on, so the reference
// stays valid for the rest of the run and callers need no copy. The language makes this first
// initialisation happen once even when several threads call together.
const QList<RaporVeriSeti>& RaporVeriSetleri() {
    static const QList<RaporVeriSeti> l = [] {
        QList<RaporVeriSeti> r;
        // The values are given by position, so their order has to follow the members of
        // RaporVeriSeti. Four of the six are plain strings in a row, and swapping two of them
        // would still compile while mixing up codes and captions.
        for (const Satir& s : veriSetleri)
            r.append({QString::fromLatin1(s.grup), QString::fromUtf8(s.grupBaslik), QString::fromLatin1(s.ad),
                      QString::fromUtf8(s.baslik), bol(s.alanlar), bol(s.kapali)});
        return r;
    }();
    return l;
}

// Writes the catalogue as text, one block for each data name: a "//" title line, a line for each
// field, then the commented lines of the closed fields. A field line has six columns, each ended
// by a bar: group, group caption, name, name caption, field, field caption. The first field of the
// first block gives "FATURA|Fatura Yazdırma|FATURA|Fatura Bilgileri|TARIHI||", where the two bars
// at the end enclose the missing field caption.
QStringList RaporAlanListesi() {
    QStringList l;
    for (const RaporVeriSeti& v : RaporVeriSetleri()) {
        // The empty line goes between blocks, so the text neither starts nor ends with one.
        if (!l.isEmpty()) l << QString();
        l << QStringLiteral("//") + v.Baslik;
        const bool taksit = v.Grup == QLatin1String("TAKSIT");
        // Captures v and taksit by reference, which holds because the lambda is used only within
        // the same pass of the loop.
        auto satir = [&](const QString& Alan, bool Ilk) {
            // In the TAKSIT group only the first field line repeats the group and name captions.
            // TAKSITHR starts with "TAKSIT|Taksit Hareketleri|TAKSITHR|Taksit Hareket|TARIHI|İşlem
            // Tarihi|" and goes on with "TAKSIT||TAKSITHR||VADE|Vadesi|". The two codes stay in
            // each line, so a line can still be matched to its data name, and the empty columns
            // keep the bar count the same.
            const bool baslikli = Ilk || !taksit;
            return v.Grup + QLatin1Char('|') + (baslikli ? v.GrupBaslik : QString()) + QLatin1Char('|') + v.Ad +
                   QLatin1Char('|') + (baslikli ? v.Baslik : QString()) + QLatin1Char('|') + Alan + QLatin1Char('|') +
                   alanBasligi(v.Ad, Alan) + QLatin1Char('|');
        };
        for (qsizetype i = 0; i < v.Alanlar.size(); ++i) l << satir(v.Alanlar[i], i == 0);
        // Closed fields have the same six columns behind "//", for example "//FATURA|Fatura
        // Yazdırma|FATURAHAREKET|Fatura Hareket Bilgileri|ISK_SNTT_CR||". They pass false for the
        // first-line flag, which would drop the captions only in the TAKSIT group, and that group
        // has no closed fields.
        for (const QString& k : v.Kapali) l << QStringLiteral("//") + satir(k, false);
    }
    return l;
}

// Each entry is a parameter name, a bar and its caption. Of the four, ZtRapor1GetParam answers
// only NAKLIYEALTBILGI; for the other three it leaves the value as the caller passed it.
QStringList RaporParametreListesi() {
    return {QStringLiteral("PAKETTOPLAMI|Paket Toplamı"), QStringLiteral("MUSTERI|Paket Satış Müşteri Adı Soyadı"),
            QStringLiteral("MUSTERIADRESI|Paket Adresi"), QStringLiteral("NAKLIYEALTBILGI|Taşıma İrsaliyesi Alt Bilgi")};
}

namespace {

// Says how a rule finds its dataset and thereby which of its columns are read. Modul and Form use
// owner and component, KartModul needs the condition as well, and Ozel and Sirket use none of the
// three, so their rows hold null there. A new kind needs its own case in ZtRapor1GetDataSet;
// without one its rules would find nothing.
enum class Kaynak {
    Modul,    // a module's dataset
    Form,     // an open form's own dataset
    KartModul, // a module's dataset while the card of Kosul is open
    Ozel,     // the report values of D_Genel
    Sirket,   // the company list on the active company
};
// In the order of the resolution; a later rule that finds its dataset wins.
const struct {
    // A name may stand in several rows. TOPLUTASIMA, for one, has a row for the list form and a
    // later one for the card, so an open card takes precedence over the list.
    const char* ad;
    Kaynak kaynak;
    // The owner is a module name such as "D_Fatura" for Modul and KartModul, but a form class such
    // as "TK_FaturaF" for Form, since the two kinds are looked up in different places. The
    // component is the dataset's name within that owner. The condition is again a form class, and
    // each KartModul row must have one because it is tested before the module is asked.
    const char *sahip, *bilesen, *kosul;
} kurallar[] = {
    {"FATURA", Kaynak::Modul, "D_Fatura", "Fatura_Ds", nullptr},
    {"FATURAHAREKET", Kaynak::Form, "TK_FaturaF", "FaturaHr_T", nullptr},
    {"FATURAKUR", Kaynak::Form, "TK_FaturaF", "FatKur_T", nullptr},
    {"FATURAOZEL", Kaynak::Ozel, nullptr, nullptr, nullptr},
    {"FATURASERINO", Kaynak::Modul, "D_Fatura", "SeriHr_T", nullptr},
    {"FATURAACIKLAMA", Kaynak::Modul, "D_Fatura", "Aciklama_T", nullptr},
    {"IRSALIYE", Kaynak::Modul, "D_Irsaliye", "Irsaliye_Ds", nullptr},
    {"IRSALIYEHR", Kaynak::Form, "TK_IrsaliyeF", "IrsaliyeHr_T", nullptr},
    {"IRSALIYEKUR", Kaynak::Form, "TK_IrsaliyeF", "IrsKur_T", nullptr},
    {"IRSALIYEOZEL", Kaynak::Ozel, nullptr, nullptr, nullptr},
    {"IRSALIYESERINO", Kaynak::Modul, "D_Irsaliye", "SeriHr_T", nullptr},
    {"IRSALIYEACIKLAMA", Kaynak::Modul, "D_Irsaliye", "Aciklama_T", nullptr},
    {"TEKLIF", Kaynak::Modul, "D_Teklif", "Teklif_Ds", nullptr},
    {"TEKLIFHR", Kaynak::Form, "TK_TeklifF", "TeklifHr_T", nullptr},
    {"TEKLIFODEME", Kaynak::Form, "TK_TeklifF", "Odeme_T", nullptr},
    {"TEKLIFKUR", Kaynak::Form, "TK_TeklifF", "TekKur_T", nullptr},
    {"TEKLIFOZEL", Kaynak::Ozel, nullptr, nullptr, nullptr},
    {"SIPARIS", Kaynak::Modul, "D_Siparis", "Siparis_Ds", nullptr},
    {"SIPARISHR", Kaynak::Form, "TK_SiparisF", "SiparisHr_T", nullptr},
    {"SIPARISKUR", Kaynak::Form, "TK_SiparisF", "SipKur_T", nullptr},
    {"SIPARISOZEL", Kaynak::Ozel, nullptr, nullptr, nullptr},
    {"SENET", Kaynak::Form, "TK_SeriSenetF", "Senet_T", nullptr},
    {"STOKETIKET", Kaynak::Form, "TF_StoklarF", "Etiket_T", nullptr},
    {"CARIETIKET", Kaynak::Form, "TF_CariKartlarF", "Etiket_T", nullptr},
    {"CARI", Kaynak::Modul, "D_Cari", "Cari_Ds", nullptr},
    {"TOPLUTASIMA", Kaynak::Form, "TF_NakliyeF", "RxTopluTasima", nullptr},
    {"TOPLUTASIMA", Kaynak::KartModul, "D_Nakliye", "Nakliye_Ds", "TK_NakliyeF"},
    {"NAKSEVKLIST", Kaynak::Form, "TF_SevkF", "SevkAra_Q", nullptr},
    {"NAKSEVKLISTALT", Kaynak::Form, "TF_SevkF", "Toplam_T", nullptr},
    {"NAKSEVK", Kaynak::Form, "TF_NakHarcamaF", "HarcamaAra_Q", nullptr},
    {"NAKSEVK", Kaynak::KartModul, "D_Nakliye", "Sevk_Ds", "TK_NakSevkF"},
    // the route-expense list's query when that list is open, else the dispatch card's drivers
    {"NAKSEVKSOFOR", Kaynak::Form, "TK_NakSevkF", "Sofor_DS", nullptr},
    {"NAKSEVKSOFOR", Kaynak::Form, "TF_NakHarcamaF", "HarcamaAra_Q", nullptr},
    {"SIRKET", Kaynak::Sirket, nullptr, nullptr, nullptr},
    {"NAKHARCAMA", Kaynak::Form, "TF_NakHarcamaF", "HarcamaAra_Q", nullptr},
    {"NAKHARCAMA", Kaynak::KartModul, "D_Nakliye", "NakHarcama_Ds", "TK_NakHarcamaF"},
    {"NAKHARCAMALISTEALT", Kaynak::Form, "TF_NakHarcamaF", "Toplam_T", nullptr},
    {"NAKHARCAMAALT", Kaynak::Form, "TK_NakHarcamaF", "Alt_T", nullptr},
    {"SERVISDETAY", Kaynak::Modul, "D_Servis", "ServisDetayAra_Ds", nullptr},
    {"SERVISDETAYALT", Kaynak::Form, "TF_ServisDetayF", "Alt_T", nullptr},
    {"AKTIFSTOK", Kaynak::Modul, "D_Stok", "StokAktif_Q", nullptr},
    {"TAKSITHR", Kaynak::Modul, "D_Cari", "CariHr_Ds", nullptr},
    {"TAKSITHRRAPORU", Kaynak::Modul, "D_Cari", "CariHr_Ara_Ds", nullptr},
};

// Returns the company dataset of D_Sirket, or null while that module does not exist. The dataset
// remains the module's own, so the caller must not free it. It is returned even when it is not
// active, and it is not opened here.
db::DataSet* sirketVeriSeti() {
    if (!D_Sirket) return nullptr;
    TZtAdQuery& s = D_Sirket->Sirket_Ds;
    // Moves the shared dataset to the row of the selected company, so a report prints that company
    // and not whichever row was current. The move is skipped while the dataset is closed or the
    // selected code is not above zero. It changes the current row for other users of the dataset
    // too, and it is not moved back afterwards.
    if (s.active() && SeciliSirketKodu > 0) s.locate(QStringLiteral("BLSIRKETKODU"), SeciliSirketKodu);
    return &s;
}

} // namespace

// Finds the dataset for the data name of a layout and hands it back through Gdataset, which is
// null when the name is unknown or no rule has a source at that moment. The name must match
// exactly, case included. The lookup is made anew on each call, because forms open and close
// between reports and a remembered pointer could outlive its form.
void ZtRapor1GetDataSet(rapor::TZtRapor&, const QString& DataStr, db::DataSet*& Gdataset) {
    // Reset before anything else, so a dataset left in the variable from an earlier question
    // cannot pass as the answer for this name.
    Gdataset = nullptr;
    // The catch stands outside the loop: an exception ends the search, and rules further down for
    // the same name are not tried. For TOPLUTASIMA, a failure in the card's rule still returns the
    // list form's dataset if that was found first.
    try {
        for (const auto& k : kurallar) {
            if (DataStr != QLatin1String(k.ad)) continue;
            db::DataSet* d = nullptr;
            switch (k.kaynak) {
            // Asks for the module's dataset with no check for an open form, so what comes back can
            // stem from a card that has since been closed.
            case Kaynak::Modul: d = hassasiyet::Kayitli(QLatin1String(k.sahip), QLatin1String(k.bilesen)); break;
            // The dataset belongs to the form itself, so there is nothing to find once that form
            // is gone.
            case Kaynak::Form: d = hata::FormVeriBul(QLatin1String(k.sahip), QLatin1String(k.bilesen)); break;
            case Kaynak::KartModul:
                // Without this test the module's dataset would win over the list form's even with
                // no card open, since the KartModul rows come after the Form rows of the same
                // name.
                if (hata::FormAcik(QLatin1String(k.kosul)))
                    d = hassasiyet::Kayitli(QLatin1String(k.sahip), QLatin1String(k.bilesen));
                break;
            // The four names ending in "OZEL" share this one dataset, so its content has to be
            // filled for the document being printed before the report asks for it.
            case Kaynak::Ozel: d = D_Genel ? &D_Genel->RxOzelDeger : nullptr; break;
            case Kaynak::Sirket: d = sirketVeriSeti(); break;
            }
            // Only a hit replaces the earlier result, and the loop goes on after it. With both
            // TF_NakliyeF and TK_NakliyeF open, TOPLUTASIMA first gets RxTopluTasima and then
            // Nakliye_Ds, which stays. With the card closed the second rule gives null and
            // RxTopluTasima is kept. Stopping at the first hit would turn this order round.
            if (d) Gdataset = d;
        }
    } catch (...) {
        // a failed lookup leaves what was found before it
    }
}

// Supplies the note printed below the transport document, read from the transport list while that
// form is open. For another parameter, a closed list or a missing memo the function returns
// without touching GValue, so the caller's own value stands. The object argument is not used.
void ZtRapor1GetParam(rapor::TZtRapor&, QObject*&, const QString& ParamStr, QString& GValue) {
    if (ParamStr != QLatin1String("NAKLIYEALTBILGI") || !hata::FormAcik(QStringLiteral("TF_NakliyeF"))) return;
    const QWidget* liste = acikform::Bul(QStringLiteral("TF_NakliyeF"));
    // Searches by object name through all levels below the form, so the memo can move to another
    // panel without a change here, but it must not be renamed.
    const QObject* memo = liste ? liste->findChild<QObject*>(QStringLiteral("MemoALTBILGI")) : nullptr;
    if (!memo) return;
    // Reads the text through the property system, so the memo can be any widget with a plainText
    // property and its class need not be known here. The space always comes first: "Not" becomes "
    // Not", and an empty memo gives a single space, not an empty value.
    GValue = QLatin1Char(' ') + memo->property("plainText").toString();
}

} // namespace ozelrapor
