/*
 * Supplies the designers' table captions and turns a chosen caption into sorted field entries.
 * AlanGirisleri asks the reporting engine for the caption's field list, and AlanBasligi makes a
 * Turkish caption for each name that does not already carry one. It tries the whole name in
 * tamAdlar first, then cuts the name at underscores and translates the pieces through parca, which
 * reads parcalar. For plain names kisalt then shortens the caption towards the room left beside
 * the name. The tables are function-local statics, filled on first use and only read afterwards.
 */
#include "designers/AlanBasliklari.h"

#include "reporting/engine/AlanSozlugu.h"

#include <QHash>
#include <algorithm>

namespace tasarim {

// These strings are lookup keys as well as display text: AlanGirisleri hands one to the engine's
// AlanListesiBul, and a caption not found there yields an empty field list. Changing the spelling
// here alone, even a dot or a space, can therefore cut a table off from its fields.
const QStringList& TabloBasliklari() {
    // The order is written by hand, with Ç after C, İ after G and Ö after N. Sorting with
    // std::sort would compare code units and move the captions beginning with Ç, İ, Ö and Ü behind
    // Valor Raporu, so new captions have to be put in place by hand.
    static const QStringList l = {
        QStringLiteral("Banka Bakiyeler Alt Toplam"),
        QStringLiteral("Banka Bakiyeler Listesi"),
        QStringLiteral("Banka Hareketleri"),
        QStringLiteral("Banka Hareketleri Alt Toplam"),
        QStringLiteral("Cari"),
        QStringLiteral("Cari Bakiye-Alt Toplam"),
        QStringLiteral("Cari Bakiye-Cari"),
        QStringLiteral("Cari Bakiye-Döviz Bakiyeleri"),
        QStringLiteral("Cari Dönemsel Bakiye"),
        QStringLiteral("Cari Dönemsel Bakiye Alt Toplam"),
        QStringLiteral("Cari Hareket Alt Toplam"),
        QStringLiteral("Cari Hareket Analiz Alt Toplamı"),
        QStringLiteral("Cari Hareket Analizi"),
        QStringLiteral("Cari Hareket Üst Toplam"),
        QStringLiteral("Cari Hareket(Makbuz)"),
        QStringLiteral("Cari Hareketleri"),
        QStringLiteral("Cari İşlem Türü"),
        QStringLiteral("Cari İşlem Türü Alt Toplam"),
        QStringLiteral("Cari Kart Arama"),
        QStringLiteral("Cari Yaşl.Alt Toplam"),
        QStringLiteral("Cari Yaşl.Detay"),
        QStringLiteral("Cari Yaşlandırma"),
        QStringLiteral("Çek Senet"),
        QStringLiteral("Çek Senet Alt Toplam"),
        QStringLiteral("Çek Senet Bordro Alt Toplam"),
        QStringLiteral("Çek Senet Bordrosu"),
        QStringLiteral("Çek Senet Cirl.Alt Tp."),
        QStringLiteral("Çek Senet Cirolama"),
        QStringLiteral("Çek Senet Takas"),
        QStringLiteral("Çek Senet Takas Alt Toplam"),
        QStringLiteral("Çek/Senet Valör Alt Tpl."),
        QStringLiteral("Çek/Senet Valörü"),
        QStringLiteral("Depo Envanteri"),
        QStringLiteral("Depo Envanteri Alt Tpl."),
        QStringLiteral("Depo Hareketleri"),
        QStringLiteral("Döviz Bürosu"),
        QStringLiteral("Döviz Hareketleri"),
        QStringLiteral("Dv. Hr. Alt Toplam"),
        QStringLiteral("Envanter Alt Toplam"),
        QStringLiteral("Envanter Alt Toplam(FIFO-LIFO)"),
        QStringLiteral("Envanter Stok"),
        QStringLiteral("Envanter Stok(FIFO-LIFO)"),
        QStringLiteral("Fat.Cr.St.Bazlı K/Z"),
        QStringLiteral("Fat.Cr.St.Bazlı K/Z Alt Tp."),
        QStringLiteral("Fatura"),
        QStringLiteral("Fatura Açıklama Bilgileri"),
        QStringLiteral("Fatura Bazlı Kar/Zarar"),
        QStringLiteral("Fatura Bazlı Kar/Zarar Alt Tp."),
        QStringLiteral("Fatura Bazlı Kar/Zarar Hrk."),
        QStringLiteral("Fatura Döviz Kurları"),
        QStringLiteral("Fatura Hareketleri"),
        QStringLiteral("Fatura Hr.Rp.(Alt Tp.)"),
        QStringLiteral("Fatura Hr.Rp.(Ft.)"),
        QStringLiteral("Fatura Hr.Rp.(Hrk.)"),
        QStringLiteral("Fatura Raporu"),
        QStringLiteral("Fatura Raporu Alt Toplam"),
        QStringLiteral("Fatura Raporu KDV Toplam"),
        QStringLiteral("Fatura Seri No"),
        QStringLiteral("Fatura Stok Bazlı Rapor"),
        QStringLiteral("Fatura Stok Bazlı Rp.Alt Tpl."),
        QStringLiteral("Genel Bakiyeler Raporu"),
        QStringLiteral("Gün Sonu Raporu"),
        QStringLiteral("İrsaliye"),
        QStringLiteral("İrsaliye Açıklama Bilgileri"),
        QStringLiteral("İrsaliye Döviz Kurları"),
        QStringLiteral("İrsaliye Hareketleri"),
        QStringLiteral("İrsaliye Hr.Rp.(Alt Tp.)"),
        QStringLiteral("İrsaliye Hr.Rp.(Hrk.)"),
        QStringLiteral("İrsaliye Hr.Rp.(İrs.)"),
        QStringLiteral("İrsaliye Raporu"),
        QStringLiteral("İrsaliye Raporu Alt Toplam"),
        QStringLiteral("Kasa Alt Toplam"),
        QStringLiteral("Kasa Hareket Analiz Alt Toplamı"),
        QStringLiteral("Kasa Hareket Analizi"),
        QStringLiteral("Kasa Hareketleri"),
        QStringLiteral("Kasa Üst Toplam"),
        QStringLiteral("Nakliye"),
        QStringLiteral("Nakliye Hareketleri"),
        QStringLiteral("Özel Değerler"),
        QStringLiteral("Seri No Raporu"),
        QStringLiteral("Seri Senet"),
        QStringLiteral("Servis"),
        QStringLiteral("Servis Bölümü"),
        QStringLiteral("Servis Hareketleri"),
        QStringLiteral("Servis Raporu"),
        QStringLiteral("Servis Raporu Alt Toplam"),
        QStringLiteral("Sipariş"),
        QStringLiteral("Sipariş Döviz Kurları"),
        QStringLiteral("Sipariş Hareketleri"),
        QStringLiteral("Sipariş Raporu"),
        QStringLiteral("Sipariş Raporu Alt Toplam"),
        QStringLiteral("Sipariş Teslim"),
        QStringLiteral("Sipariş Teslim (Har.)"),
        QStringLiteral("Sipariş Teslim Alt Toplam"),
        QStringLiteral("Sipariş Teslim Alt Toplam (Har.)"),
        QStringLiteral("St Giriş Çıkış AltToplam"),
        QStringLiteral("St. Giriş Çıkış-Doviz"),
        QStringLiteral("St. Giriş Çıkış-Stok"),
        QStringLiteral("Stok Arama"),
        QStringLiteral("Stok Arama - Döviz"),
        QStringLiteral("Stok Dönemsel Rapor"),
        QStringLiteral("Stok Dönemsel Rapor Alt Toplam"),
        QStringLiteral("Stok Hareket Alt Toplam"),
        QStringLiteral("Stok Hareket Analiz Alt Toplamı"),
        QStringLiteral("Stok Hareket Analizi"),
        QStringLiteral("Stok Hareketleri"),
        QStringLiteral("Stok Kar Zarar"),
        QStringLiteral("Stok Kar Zarar Alt Toplam"),
        QStringLiteral("Taksit Hareketleri"),
        QStringLiteral("Taksit Hr. Alt Toplam1"),
        QStringLiteral("Taksit Hr. Alt Toplam2"),
        QStringLiteral("Taksit Hr. Üst Toplam"),
        QStringLiteral("Teklif"),
        QStringLiteral("Teklif Döviz Kurları"),
        QStringLiteral("Teklif Hareketleri"),
        QStringLiteral("Teklif Ödeme Bilgileri"),
        QStringLiteral("Teklif Raporu"),
        QStringLiteral("Teklif Raporu Alt Toplam"),
        QStringLiteral("Teminat Çek-Senet Rap.Alt.Top"),
        QStringLiteral("Teminat Çek-Senet Raporu"),
        QStringLiteral("Toplu Tş.İrs."),
        QStringLiteral("Toplu Tş.İrs.Toplam"),
        QStringLiteral("Üretim Rapor Alt Toplamı"),
        QStringLiteral("Üretim Raporu"),
        QStringLiteral("Üretim Rçt.Hr."),
        QStringLiteral("Üretim Reçetesi"),
        QStringLiteral("Valor Alt Toplam"),
        QStringLiteral("Valor Raporu"),
    };
    // The reference stays valid until the program ends, so callers may keep it without copying the
    // list.
    return l;
}
namespace {

// Whole field names whose caption is not built from their parts.
const QHash<QString, QString>& tamAdlar() {
    // Keys must match the field name exactly, including case, spaces and punctuation, as in
    // EVRAK_Banka and TUTAR GIREN. An entry here overrules the parts table: CEPTEL as a whole name
    // gives Cep Telefonu, while as a part of a longer name it gives the shorter Cep Tel. The key
    // CIRO4,Ciro4 keeps its comma because AlanGirisleri passes the uncut name; without this entry
    // the parts would give "Ciro4,ciro 4".
    static const QHash<QString, QString> h = {
        {QStringLiteral("ADI"), QStringLiteral("Adı")},
        {QStringLiteral("ADISOYADI"), QStringLiteral("Adı Soyadı")},
        {QStringLiteral("ADSOYAD"), QStringLiteral("Adı Soyadı")},
        {QStringLiteral("ADI_SOYADI"), QStringLiteral("Adı Soyadı")},
        {QStringLiteral("SOYADI"), QStringLiteral("Soyadı")},
        {QStringLiteral("UNVANI"), QStringLiteral("Tic. Ünvanı")},
        {QStringLiteral("CARIKODU"), QStringLiteral("Cari Kodu")},
        {QStringLiteral("STOKKODU"), QStringLiteral("Stok Kodu")},
        {QStringLiteral("CINSI"), QStringLiteral("Cinsi")},
        {QStringLiteral("TARIHI"), QStringLiteral("Tarihi")},
        {QStringLiteral("SAATI"), QStringLiteral("Saati")},
        {QStringLiteral("VADE"), QStringLiteral("Vade")},
        {QStringLiteral("VADESI"), QStringLiteral("Vadesi")},
        {QStringLiteral("ACIKLAMA"), QStringLiteral("Açıklama")},
        {QStringLiteral("GRUBU"), QStringLiteral("Grubu")},
        {QStringLiteral("ALTGRUP"), QStringLiteral("Alt Grubu")},
        {QStringLiteral("ALTGRUBU"), QStringLiteral("Alt Grubu")},
        {QStringLiteral("CRGRUBU"), QStringLiteral("Cari Grubu")},
        {QStringLiteral("CRALTGRUP"), QStringLiteral("Cari Alt Grubu")},
        {QStringLiteral("CROZELKODU"), QStringLiteral("Cari Özel Kodu")},
        {QStringLiteral("OZEL_KOD"), QStringLiteral("Özel Kodu")},
        {QStringLiteral("OZEL_KODU"), QStringLiteral("Özel Kodu")},
        {QStringLiteral("VERGI_DR"), QStringLiteral("Vergi Dairesi")},
        {QStringLiteral("VERGI_DAIRE"), QStringLiteral("Vergi Dairesi")},
        {QStringLiteral("VERGI_NO"), QStringLiteral("Vergi No")},
        {QStringLiteral("CEPTEL"), QStringLiteral("Cep Telefonu")},
        {QStringLiteral("EVTEL"), QStringLiteral("Ev Telefonu")},
        {QStringLiteral("EMAIL"), QStringLiteral("EMail")},
        {QStringLiteral("FAX"), QStringLiteral("Fax")},
        {QStringLiteral("WEB"), QStringLiteral("Web")},
        {QStringLiteral("ICQ"), QStringLiteral("Icq No")},
        {QStringLiteral("DVZBRM"), QStringLiteral("Döviz Birimi")},
        {QStringLiteral("DVZ_BRM"), QStringLiteral("Döviz Birimi")},
        {QStringLiteral("BTR"), QStringLiteral("B/A")},
        {QStringLiteral("HESAP"), QStringLiteral("Hesap")},
        {QStringLiteral("DUZENLEYEN"), QStringLiteral("Düzenleyen")},
        {QStringLiteral("KAYDEDEN"), QStringLiteral("Kaydeden")},
        {QStringLiteral("TUTAR GIREN"), QStringLiteral("Giriş Tutarı")},
        {QStringLiteral("EVRAK_Banka"), QStringLiteral("Evrak Bankası")},
        {QStringLiteral("CIRO4,Ciro4"), QStringLiteral("Ciro4")},
        {QStringLiteral("KP_KLIM"), QStringLiteral("KPB Kredi Limiti")},
        {QStringLiteral("KPB_KLIM"), QStringLiteral("KPB Kredi Limiti")},
        {QStringLiteral("TAK_KART"), QStringLiteral("Taksit Kartı")},
        {QStringLiteral("TAK_KARTI"), QStringLiteral("Taksit Kartı")},
    };
    return h;
}

// Parts of field names.
const QHash<QString, QString>& parcalar() {
    // AlanBasligi strips trailing digits before it looks here, so keys carry none: ADRES also
    // serves ADRES2. STR has an empty caption on purpose, which makes that part vanish from the
    // result. If a key is entered twice, the later value replaces the earlier one. The plain
    // literals are converted as UTF-8, so the source must stay in that encoding or the Turkish
    // letters break.
    static const QHash<QString, QString> h = {
        {"ACIKLAMA", "Açıklama"}, {"ADET", "Adet"}, {"ADI", "Adı"}, {"ADRES", "Adres"}, {"ADRESI", "Adresi"},
        {"ALACAK", "Alacak"}, {"ALACAKLI", "Alacaklı"}, {"ALAN", "Alan"}, {"ALC", "Alc."}, {"ALCTPL", "Alc.Tpl."},
        {"ALICIDAN", "Alıcıdan"}, {"ALINACAK", "Alınacak"}, {"ALINAN", "Alınan"}, {"ALIS", "Alış"}, {"ALT", "Alt"},
        {"ANALIZ", "Analiz"}, {"ANASERINO", "Ana Seri No"}, {"ARA", "Ara"}, {"ARATUTAR", "Ara Tutar"},
        {"ARIZA", "Arıza"}, {"ASIL", "Asıl"}, {"ATUT", "Alc.Tutar"}, {"BAGNO", "Bağ No"}, {"BAKIYE", "Bakiye"},
        {"BANKA", "Banka"}, {"BARKODU", "Barkodu"}, {"BEDEL", "Bedel"}, {"BILG", "Bilgi"}, {"BILGI", "Bilgi"},
        {"BILGIC", "Bilgi C"}, {"BILGID", "Bilgi D"}, {"BILGIS", "Bilgi S"}, {"BILGIST", "Bilgi ST"},
        {"BILGITR", "Bilgi TR"}, {"BIRIM", "Birim"}, {"BIRIMI", "Birimi"}, {"BKY", "Bky."}, {"BKYTPL", "Bky.Tpl."},
        {"BORC", "Borç"}, {"BRC", "Brç."}, {"BRCTPL", "Brç.Tpl."}, {"BRM", "Birim"}, {"BSL", "Başl."},
        {"BTR", "B/A"}, {"BTRTPL", "B/A Tpl."}, {"BTS", "Bitiş"}, {"BTUT", "Brç.Tutar"}, {"CARI", "Cari"},
        {"CARIKODU", "Cari Kodu"}, {"CARPAN", "Çarpan"}, {"CEK", "Çek"}, {"CEPTEL", "Cep Tel."},
        {"CIKAN", "Çıkan"}, {"CIKAND", "Çıkan Dvz."}, {"CIKANM", "Çıkan Mik."}, {"CIKIS", "Çıkış"},
        {"CINSI", "Cinsi"}, {"CIRO", "Ciro"}, {"CKCARI", "Çık.Cari"}, {"CKTARIH", "Çık.Tarihi"}, {"CR", "Cari"},
        {"CRKODU", "Cari Kodu"}, {"CS", "Çek/Sn."}, {"CSIS", "Çek/Sn.İş."}, {"DAIRE", "Dairesi"},
        {"DEPO", "Depo"}, {"DEPOADI", "Depo Adı"}, {"DEPOKODU", "Depo Kodu"}, {"DEVIR", "Devir"},
        {"DEVIRD", "Devir Dvz."}, {"DIPNOT", "Dipnot"}, {"DONUSUM", "Dönüşüm"}, {"DONUSUN", "Dönüşüm"},
        {"DOVIZ", "Döviz"}, {"DR", "Dairesi"}, {"DRM", "Durum"}, {"DTPLBKY", "Dvz.Tpl.Bky."},
        {"DTPLBTR", "Dvz.Tpl.B/A"}, {"DURUM", "Durum"}, {"DURUMU", "Durumu"}, {"DUZENLEYEN", "Düzenleyen"},
        {"DVZ", "Dvz."}, {"DVZBAKIYE", "Dvz.Bakiye"}, {"DVZBRM", "Dvz.Birimi"}, {"DVZKALAN", "Dvz.Kalan"},
        {"DVZKUL", "Dvz.Kul."}, {"EDEN", "Eden"}, {"EKBILGI", "Ek Bilgi"}, {"EKLE", "Ekle"}, {"EKSIK", "Eksik"},
        {"EMAIL", "EMail"}, {"EMRUHAVALE", "Emre/Havale"}, {"EVRAK", "Evrak"}, {"EVRAKNO", "Evrak No"},
        {"EVTEL", "Ev Tel."}, {"FARK", "Fark"}, {"FARKSTR", "Fark"}, {"FAT", "Fatura"}, {"FATDURUM", "Ft.Durum"},
        {"FATTUR", "Ft.Türü"}, {"FATURA", "Fatura"}, {"FATURALANDI", "Faturalandı"}, {"FATURASI", "Faturası"},
        {"FAX", "Fax"}, {"FIRE", "Fire"}, {"FIS", "Fiş"}, {"FIYAT", "Fiyat"}, {"FIYATI", "Fiyatı"},
        {"FRM", "Firma"}, {"GD", "G/Ç"}, {"GECER", "Geçerlilik"}, {"GEL", "Geliş"}, {"GELEN", "Gelen"},
        {"GELIR", "Gelir"}, {"GEN", "Genel"}, {"GENEL", "Genel"}, {"GENELTOP", "Genel Toplam"},
        {"GIDEN", "Giden"}, {"GIDER", "Gider"}, {"GIREN", "Giren"}, {"GIREND", "Giren Dvz."},
        {"GIRENM", "Giren Mik."}, {"GIRIS", "Giriş"}, {"GL", "Gel."}, {"GN", "Genel"}, {"GON", "Gönd."},
        {"GRCARI", "Gir.Cari"}, {"GRN", "Garanti"}, {"GRTARIH", "Gir.Tarihi"}, {"GRUBU", "Grubu"},
        {"GRUP", "Grup"}, {"GUNU", "Günü"}, {"HAT", "Hat"}, {"HAVALE", "Havale"}, {"HESAP", "Hesap"},
        {"HESAPLANAN", "Hesaplanan"}, {"HESBAKIYE", "Hes.Bakiye"}, {"HESKDV", "Hes.Kdv"}, {"HESNO", "Hesap No"},
        {"HR", "Hr."}, {"HRK", "Hrk."}, {"HSISLE", "Hs.İşle"}, {"IADE", "İade"}, {"ICQ", "Icq"}, {"IL", "İl"},
        {"ILCE", "İlçe"}, {"ILCESI", "İlçesi"}, {"ILE", "İle"}, {"ILI", "İli"}, {"IMAL", "İmal"},
        {"IND", "İnd."}, {"INDKDV", "İnd.Kdv"}, {"IRS", "İrs."}, {"IRSALIYE", "İrsaliye"}, {"IS", "İş"},
        {"ISCILIK", "İşçilik"}, {"ISCTOPTUTAR", "İşç.Top.Tutar"}, {"ISK", "İsk."}, {"ISKONTO", "İskonto"},
        {"ISKYUZDESI", "İsk.Yüzdesi"}, {"ISL", "İşlem"}, {"ISLEM", "İşlem"}, {"K", "K."}, {"KALAN", "Kalan"},
        {"KALAND", "Kalan Dvz."}, {"KALANM", "Kalan Mik."}, {"KALITE", "Kalite"}, {"KAP", "Kapalı"},
        {"KAPFAT", "Kap.Ft."}, {"KAR", "Kar"}, {"KART", "Kart"}, {"KARTI", "Kartı"}, {"KASA", "Kasa"},
        {"KAYDEDEN", "Kaydeden"}, {"KAYIT", "Kayıt"}, {"KDV", "Kdv"}, {"KDVDH", "Kdv Dahil"},
        {"KDVHR", "Kdv Hariç"}, {"KEF", "Kefil"}, {"KEFIL", "Kefil"}, {"KESIDE", "Keşide"}, {"KILO", "Kilo"},
        {"KIMLIK", "Kimlik"}, {"KLIM", "Kredi Limiti"}, {"KLIMUYAR", "Kr.Lim.Uyarı"}, {"KOD", "Kod"},
        {"KODU", "Kodu"}, {"KONSINYE", "Konsinye"}, {"KP", "KPB"}, {"KPB", "KPB"}, {"KPBBAKIYE", "KPB Bakiye"},
        {"KPBDVZ", "KPB/Dvz."}, {"KPBKALAN", "KPB Kalan"}, {"KTPLBKY", "KPB Tpl.Bky."},
        {"KTPLBTR", "KPB Tpl.B/A"}, {"KUR", "Kur"}, {"KURUS", "Kuruş"}, {"MAHKEME", "Mahkeme"},
        {"MALIYET", "Maliyet"}, {"MAMUL", "Mamul"}, {"MARKASI", "Markası"}, {"MAX", "En Çok"},
        {"MESAJ", "Mesaj"}, {"MIK", "Mik."}, {"MIKTAR", "Miktar"}, {"MIKTARI", "Miktarı"}, {"MIN", "En Az"},
        {"MODELI", "Modeli"}, {"MUHASEBELENDI", "Muhasebelendi"}, {"NAK", "Nak."}, {"NAKIL", "Nakil"},
        {"NAKLI", "Nakli"}, {"NAKUCR", "Nak.Ücreti"}, {"NKUCR", "Nak.Ücreti"}, {"NO", "No"}, {"NOKTA", "Nokta"},
        {"NOT", "Not"}, {"ODEDI", "Ödedi"}, {"ODEME", "Ödeme"}, {"ODENEN", "Ödenen"}, {"ODM", "Ödeme"},
        {"ODTRH", "Öd.Tarihi"}, {"OK", "Tamam"}, {"ONAY", "Onay"}, {"ORAN", "Oran"}, {"ORANI", "Oranı"},
        {"ORT", "Ort."}, {"ORTGUN", "Ort.Gün"}, {"ORTGUNYV", "Ort.Gün Yv."}, {"OTV", "ÖTV"},
        {"OTVLI", "ÖTV'li"}, {"OZ", "Özel"}, {"OZEL", "Özel"}, {"OZELKODU", "Özel Kodu"}, {"PAHALI", "Pahalı"},
        {"PARA", "Para"}, {"PARABRM", "Para Birimi"}, {"PARCA", "Parça"}, {"PERSONEL", "Personel"},
        {"PESIN", "Peşin"}, {"PESINDEGERI", "Peşin Değeri"}, {"PLAKA", "Plaka"}, {"SAAT", "Saat"},
        {"SAATI", "Saati"}, {"SATIR", "Satır"}, {"SATIS", "Satış"}, {"SENET", "Senet"}, {"SERI", "Seri"},
        {"SERINO", "Seri No"}, {"SERVIS", "Servis"}, {"SEVK", "Sevk"}, {"SIMGE", "Simge"}, {"SIP", "Sip."},
        {"SIPARIS", "Sipariş"}, {"SIPTOPLAM", "Sip.Toplam"}, {"SIPTOLAM", "Sip.Toplam"}, {"SNTT", "Sntt."},
        {"SOFOR", "Şoför"}, {"SON", "Son"}, {"SONKUL", "Son Kul."}, {"SOYADI", "Soyadı"}, {"ST", "Stok"},
        {"STCINSI", "Stok Cinsi"}, {"STKODU", "Stok Kodu"}, {"STOK", "Stok"}, {"STOKADI", "Stok Adı"},
        {"STOKKODU", "Stok Kodu"}, {"SUBE", "Şube"}, {"SUBESI", "Şubesi"}, {"SURESI", "Süresi"}, {"T", "T."},
        {"TAK", "Taksit"}, {"TAKSIT", "Taksit"}, {"TARIH", "Tarih"}, {"TARIHI", "Tarihi"}, {"TC", "TC"},
        {"TEK", "Tek"}, {"TEKLIF", "Teklif"}, {"TEL", "Telefon"}, {"TELEFON", "Telefon"},
        {"TELEFONU", "Telefonu"}, {"TES", "Teslim"}, {"TESLIM", "Teslim"}, {"TESLIMTOPLAM", "Teslim Toplam"},
        {"TESTOPLAM", "Tes.Toplam"}, {"TEVKIFAT", "Tevkifat"}, {"TICUNVANI", "Tic.Ünvanı"}, {"TIPI", "Tipi"},
        {"TK", "Tk."}, {"TOP", "Top."}, {"TOPARA", "Top.Ara"}, {"TOPISK", "Top.İsk."}, {"TOPKDV", "Top.Kdv"},
        {"TOPL", "Toplam"}, {"TOPLAM", "Toplam"}, {"TOPLAMI", "Toplamı"}, {"TOPOTV", "Top.ÖTV"},
        {"TOPTUTAR", "Top.Tutar"}, {"TPL", "Tpl."}, {"TPLALC", "Tpl.Alacak"}, {"TPLBKY", "Tpl.Bakiye"},
        {"TPLBRC", "Tpl.Borç"}, {"TPLBTR", "Tpl.B/A"}, {"TR", "Tr."}, {"TRH", "Tarihi"}, {"TURU", "Türü"},
        {"TUT", "Tutar"}, {"TUTAR", "Tutar"}, {"TUTARI", "Tutarı"}, {"UCRETI", "Ücreti"}, {"UCUZ", "Ucuz"},
        {"UNVANI", "Ünvanı"}, {"URETICI", "Üretici"}, {"URTKODU", "Üretim Kodu"}, {"URTMIKTARI", "Üretim Miktarı"},
        {"URTTARIHI", "Üretim Tarihi"}, {"USTU", "Üstü"}, {"UYARI", "Uyarı"}, {"VADE", "Vade"},
        {"VADEGUNU", "Vade Günü"}, {"VADELI", "Vadeli"}, {"VADESI", "Vadesi"}, {"VADESIZ", "Vadesiz"},
        {"VADETARIHI", "Vade Tarihi"}, {"VALOR", "Valör"}, {"VALORTRH", "Valör Tarihi"}, {"VDLI", "Vadeli"},
        {"VDSIZ", "Vadesiz"}, {"VERGI", "Vergi"}, {"VR", "Vergi"}, {"WEB", "Web"}, {"YAPTI", "Yaptı"},
        {"YAZI", "Yazı"}, {"YEKUN", "Yekün"}, {"YERI", "Yeri"}, {"YETKILI", "Yetkili"},
        {"YETKILISI", "Yetkilisi"}, {"YUVARLAMA", "Yuvarlama"}, {"YZ", "Yüzde"}, {"ZARAR", "Zarar"},
        {"ZARARDVZ", "Zarar Dvz."}, {"ZARARTURUD", "Zarar Türü"}, {"STR", ""}, {"A", "A"}, {"B", "B"},
        {"C", "C"}, {"D", "D"}, {"SIRA", "Sıra"}, {"MODEL", "Model"}, {"MARKA", "Marka"},
        {"ADISOYADI", "Adı Soyadı"}, {"CROZELKODU", "Cari Özel Kodu"}};
    return h;
}

// Translates one part, already freed of its trailing digits, in three stages: the parts table,
// then the pattern of a key column, then a plain change of case. The table comes first, so an
// entry there can override the pattern. Comparison is by exact case, and an empty part comes back
// empty, which AlanBasligi relies on for parts made of digits alone.
QString parca(const QString& t) {
    const auto& h = parcalar();
    // The iterator tells a missing key from one whose caption is empty. Testing the value for
    // emptiness instead would send STR on to the last line and show it as Str.
    if (auto i = h.constFind(t); i != h.constEnd()) return i.value();
    // a key column: BL, two letters, KODU
    if (t.size() == 8 && t.startsWith(QLatin1String("BL")) && t.endsWith(QLatin1String("KODU")))
        return QStringLiteral("Bil.%1 Kodu").arg(t.mid(2, 2));
    return t.left(1) + t.mid(1).toLower();
}

// A caption shortened, step by step, until the entry fits the design file's 30 characters.
QString kisalt(QString c, qsizetype yer) {
    // The order matters twice. A longer form must stand before the shorter one it contains: if
    // Toplam came before Toplamı, the latter would turn into "Tpl.ı"; the same holds for Tutarı
    // and Tutar, and for Faturası and Fatura. The order is also a priority, since later words are
    // touched only while the caption is still too long. Every replacement is shorter than its
    // word, so no step can lengthen the caption.
    static const std::pair<const char*, const char*> adimlar[] = {
        {"Tarihi", "Trh."},   {"Toplamı", "Tpl."},   {"Toplam", "Tpl."}, {"Dairesi", "Dr."},
        {"Tutarı", "Tut."},   {"Tutar", "Tut."},     {"Oranı", "Or."},   {"Hesaplanan", "Hsp."},
        {"Tevkifat", "Tvk."}, {"Faturası", "Ft."},   {"Fatura", "Ft."},  {"Yetkilisi", "Ytk."},
        {"Ünvanı", "Ünv."},   {"Miktar", "Mik."},    {"Çıkan", "Çık."},  {"Giren", "Gir."},
        {"Kalan", "Kal."},    {"Devir", "Dvr."},     {"Satış", "Sat."},  {"Alış", "Al."},
        {"Valör", "Vlr."},    {"Konsinye", "Kons."}, {"Stok", "St."},    {"Depo", "Dp."},
        {"İşçilik", "İşç."},  {"Kodu", "Kd."},       {"Özel", "Öz."},    {"Vergi", "Vr."},
    };
    // Example: the name SIPARIS_TOPLAMI has 15 characters, which leaves 14 for the caption.
    // "Sipariş Toplamı" has 15, so the step for Toplamı makes it "Sipariş Tpl." with 12, and the
    // loop stops at the next step with the other words untouched.
    for (const auto& [uzun, kisa] : adimlar) {
        // The size counts UTF-16 units, so a letter such as ş counts as one. Both sides are
        // signed: a field name of 30 or more characters gives a negative room, which no caption
        // meets, and all the steps are run.
        if (c.size() <= yer) break;
        // Replaces every occurrence, also inside a longer word, and respects case. A step whose
        // word is absent changes nothing.
        c.replace(QString::fromUtf8(uzun), QString::fromUtf8(kisa));
    }
    // The last resort drops the space after an abbreviation's dot. DEVIR_ALIS_TUTARI has 17
    // characters and leaves 12; the steps bring its caption down to "Dvr. Al. Tut." with 13, and
    // closing the gaps gives "Dvr.Al.Tut." with 11.
    if (c.size() > yer) c.replace(QStringLiteral(". "), QStringLiteral("."));
    // A caption that is still too long is returned as it is and not cut off.
    return c;
}

} // namespace

// Example: KDV_TUTARI2 is not a whole name in tamAdlar, so it is split into KDV and TUTARI2. The
// first gives Kdv, the second gives Tutarı with its number set apart, and the result is "Kdv
// Tutarı 2". An empty name gives an empty caption.
QString AlanBasligi(const QString& Alan) {
    // The whole name is tried before any splitting and with its digits still on. CARIKODU is found
    // here, whereas CARIKODU2 is not and reaches "Cari Kodu 2" by way of the parts. Both calls
    // return the same static hash, so the two iterators may be compared.
    if (auto i = tamAdlar().constFind(Alan); i != tamAdlar().constEnd()) return i.value();
    QStringList l;
    // Leading, trailing and doubled underscores produce no empty parts and so leave no trace in
    // the caption.
    for (const QString& p : Alan.split(QLatin1Char('_'), Qt::SkipEmptyParts)) {
        // After the loop son is the length of the part without its trailing digits: for ACIKLAMA12
        // it is 8, leaving ACIKLAMA and 12. Digits further inside stay with the text. The test for
        // son > 0 keeps the index in range when a part is nothing but digits.
        qsizetype son = p.size();
        while (son > 0 && p[son - 1].isDigit()) --son;
        QString s = parca(p.left(son));
        const QString sayi = p.mid(son);
        // The number is put back behind a space. When the text is empty, as for STR2 or a part of
        // digits alone, the number stands by itself, without a leading space.
        if (!sayi.isEmpty()) s = s.isEmpty() ? sayi : s + QLatin1Char(' ') + sayi;
        // Skipping empty captions keeps the join from adding stray spaces: TUTAR_STR gives
        // "Tutar", not "Tutar" followed by a space.
        if (!s.isEmpty()) l << s;
    }
    return l.join(QLatin1Char(' '));
}

// Gathers the captions from the engine's label lists rather than repeating them here, so the
// choice offered and the lists behind it cannot drift apart. Their order is that of
// EtiketAlanListeleri.
const QStringList& EtiketTabloBasliklari() {
    // The lambda runs once, on the first call, which lets the finished list be const.
    static const QStringList l = [] {
        QStringList t;
        for (const dizayn::AlanListesi& a : dizayn::EtiketAlanListeleri()) t << a.Basliklar;
        return t;
    }();
    return l;
}

// Each entry takes one of three forms, depending on the punctuation in the engine's field name.
// The result is built anew on each call and belongs to the caller. Etiket chooses which set of
// lists is searched, so a label caption has to be passed with Etiket set.
QStringList AlanGirisleri(const QString& Tablo, bool Etiket) {
    const dizayn::AlanListesi* a = Etiket ? dizayn::EtiketAlanListesiBul(Tablo) : dizayn::AlanListesiBul(Tablo);
    // An unknown caption is no error; the caller simply gets nothing to offer.
    if (!a) return {};
    QStringList l;
    for (const QString& f : a->Alanlar) {
        // The hyphen is tested first, so a finished entry that also contains a comma is not cut.
        // With a comma only the text before it becomes the name, while the caption is made from
        // the whole: CIRO4,Ciro4 becomes CIRO4-Ciro4, unshortened. For a plain name the hyphen
        // takes one of the 30 characters, so STOKKODU with 8 leaves 21 for its caption.
        if (f.contains(QLatin1Char('-'))) l << f;  // already an entry
        else if (f.contains(QLatin1Char(','))) l << f.left(f.indexOf(QLatin1Char(','))) + QLatin1Char('-') + AlanBasligi(f);
        else l << f + QLatin1Char('-') + kisalt(AlanBasligi(f), 30 - f.size() - 1);
    }
    // Sorting comes after the entries are built and goes by code units, whatever the locale. The
    // hyphen ranks before digits and letters, so an entry ADI-… precedes ADI2-… and ADISOYADI-….
    // Equal entries are all kept.
    std::sort(l.begin(), l.end());
    return l;
}

} // namespace tasarim
