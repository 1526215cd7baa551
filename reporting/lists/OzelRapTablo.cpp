/*
 * Maps the table caption stored in a report layout to the dataset that supplies its values.
 * OzelRaporTablolari lists captions with an owner and a component name, and DataSetBul walks that
 * list from the top until a row settles the caption. The owner's name decides where it looks: the
 * general data module, another registered data module, or a form. The outcome is a dataset, null
 * when the owner cannot supply one, or the report values table when no row settles the caption. In
 * that last case DataSetBul also overwrites the Info of the shared record kayit_, which the loader
 * reads afterwards.
 */
#include "reporting/lists/OzelRapU.h"

#include "core/general/ZtGenel.h"
#include "platform/db/DataSet.h"
#include "shell/generaldata/D_Genel.h"
#include "shell/generaldata/Hassasiyet.h"
#include "shell/services/HataYakala.h"

// The table captions of the layouts, in the order they are compared. The
// designer lists a table's fields under the same captions.
const QList<TOzelRaporTablo>& OzelRaporTablolari() {
    // The columns are caption, owner, component and, on some rows, a true that lets the search
    // pass over the row when its dataset is not found. Order matters for repeated captions.
    // "Fatura Hareketleri" first tries FaturaHr_T on TK_FaturaF and, with that form closed, goes
    // on to FaturaHr_Ds in D_Fatura; the other way round the form's table would not be reached.
    // Layout files hold these captions as text, so changing a single letter, even in an odd
    // abbreviation, cuts existing layouts off from their data.
    static const QList<TOzelRaporTablo> t = {
    {"Cari", "D_Cari", "Cari_Ds"},
    {"Cari Hareketleri", "D_Cari", "CariHr_Ara_Ds"},
    {"Cari Hareket(Makbuz)", "D_Cari", "CariHr_Ds"},
    {"Fatura", "D_Fatura", "Fatura_Ds"},
    {"Fatura Döviz Kurları", "TK_FaturaF", "FatKur_T"},
    {"Fatura Hareketleri", "TK_FaturaF", "FaturaHr_T", true},
    {"Fatura Hareketleri", "D_Fatura", "FaturaHr_Ds"},
    {"Özel Değerler", "D_Genel", "RxOzelDeger"},
    {"Cari Hareket Üst Toplam", "TF_CarHarRapF", "UstTop_T"},
    {"Cari Hareket Alt Toplam", "TF_CarHarRapF", "AltTop_T"},
    {"Cari Bakiye-Cari", "TF_BakiyeF", "Bky_Q", true},
    {"Cari Bakiye-Cari", "TF_BakiyeHrkF", "Bky_Q", true},
    {"Cari Bakiye-Döviz Bakiyeleri", "TF_BakiyeF", "RxDVZ", true},
    {"Cari Bakiye-Döviz Bakiyeleri", "TF_BakiyeHrkF", "RxDVZ", true},
    {"Cari Bakiye-Alt Toplam", "TF_BakiyeF", "Alt_T", true},
    {"Cari Bakiye-Alt Toplam", "TF_BakiyeHrkF", "Alt_T", true},
    {"Kasa Hareketleri", "D_Kasa", "KasaHr_Ara_Ds"},
    {"Kasa Üst Toplam", "TF_KasaF", "Devir_T"},
    {"Kasa Alt Toplam", "TF_KasaF", "Toplam_T"},
    {"Stok Hareketleri", "D_Stok", "StokHr_Ara_Ds"},
    {"Stok Hareket Alt Toplam", "TF_StHarRapF", "Alt_T"},
    {"St. Giriş Çıkış-Stok", "TF_StGCrapF", "Stok_Q"},
    {"St Giriş Çıkış AltToplam", "TF_StGCrapF", "Alt_T"},
    {"St. Giriş Çıkış-Doviz", "TF_StGCrapF", "Dvz_T"},
    {"Stok Kar Zarar", "TF_KarZarar", "Stok_Q"},
    {"Stok Kar Zarar Alt Toplam", "TF_KarZarar", "Toplam_T"},
    {"Fatura Raporu", "D_Fatura", "Fatura_Ara_Ds"},
    {"Fatura Raporu Alt Toplam", "TF_FaturalarF", "Alt_T"},
    {"Çek Senet", "D_CekSen", "CekSen_Ara_Ds"},
    {"Çek Senet Cirolama", "TF_CekSenAraF", "Ciro_T"},
    {"Çek Senet Cirl.Alt Tp.", "TF_CekSenAraF", "CiroAlt_T"},
    {"Çek Senet Alt Toplam", "TF_CekSenAraF", "Alt_T"},
    {"Çek Senet Bordrosu", "TK_CSBordroF", "Ust_T"},
    {"Çek Senet Bordro Alt Toplam", "TK_CSBordroF", "Alt_T"},
    {"Envanter Stok", "TF_EnvanterF", "Stok_Q"},
    {"Envanter Alt Toplam", "TF_EnvanterF", "RxMData"},
    {"Envanter Stok(FIFO-LIFO)", "TF_Envanter2F", "Stok_Q"},
    {"Envanter Alt Toplam(FIFO-LIFO)", "TF_Envanter2F", "RxMData"},
    {"İrsaliye Raporu", "D_Irsaliye", "Irsaliye_Ara_Ds"},
    {"İrsaliye Raporu Alt Toplam", "TF_IrsaliyeF", "Alt_T"},
    {"Teklif Raporu", "D_Teklif", "Teklif_Ara_Ds"},
    {"Teklif Raporu Alt Toplam", "TF_TeklifF", "Alt_T"},
    {"Sipariş Raporu", "D_Siparis", "Siparis_Ara_Ds"},
    {"Sipariş Raporu Alt Toplam", "TF_SiparisF", "Alt_T"},
    {"Sipariş Teslim", "TF_SiparisTeslimF", "RxMData"},
    {"Sipariş Teslim Alt Toplam", "TF_SiparisTeslimF", "RxMemoryData1"},
    {"Sipariş Teslim (Har.)", "TF_SiparisTeslimHrF", "RxMData"},
    {"Sipariş Teslim Alt Toplam (Har.)", "TF_SiparisTeslimHrF", "Alt_T"},
    {"Banka Hareketleri", "D_Banka", "BankaHr_Ara_Ds"},
    {"Banka Hareketleri Alt Toplam", "TF_BankaHrkF", "Alt_T"},
    {"İrsaliye", "D_Irsaliye", "Irsaliye_Ds"},
    {"İrsaliye Hareketleri", "TK_IrsaliyeF", "IrsaliyeHr_T"},
    {"Teklif", "D_Teklif", "Teklif_Ds"},
    {"Teklif Hareketleri", "TK_TeklifF", "TeklifHr_T"},
    {"Teklif Ödeme Bilgileri", "TK_TeklifF", "Odeme_T"},
    {"Sipariş", "D_Siparis", "Siparis_Ds"},
    {"Sipariş Hareketleri", "TK_SiparisF", "SiparisHr_T"},
    {"Cari İşlem Türü", "TK_ITEF", "RxMemoryData1"},
    {"Cari İşlem Türü Alt Toplam", "TK_ITEF", "RxMemoryData2"},
    {"Cari Dönemsel Bakiye", "TF_DonemBkyF", "Bky_Q"},
    {"Cari Dönemsel Bakiye Alt Toplam", "TF_DonemBkyF", "Alt_T"},
    {"Valor Raporu", "D_Cari", "Valor_DS"},
    {"Valor Alt Toplam", "TVmenuf", "Alt_T"},
    {"Döviz Hareketleri", "D_Genel", "DovizHr_Ds"},
    {"Dv. Hr. Alt Toplam", "TF_KurAraF", "Alt_T"},
    {"Taksit Hr. Üst Toplam", "TF_TaksitHrkF", "Devir_T"},
    {"Taksit Hareketleri", "D_Cari", "CariHr_Ara_Ds"},
    {"Taksit Hr. Alt Toplam1", "TF_TaksitHrkF", "BkyDt_T"},
    {"Taksit Hr. Alt Toplam2", "TF_TaksitHrkF", "Bky_T"},
    {"Stok Dönemsel Rapor", "TF_StokHrDonemF", "Stok_Q"},
    {"Stok Dönemsel Rapor Alt Toplam", "TF_StokHrDonemF", "Alt_T"},
    {"Servis", "D_Servis", "Servis_Ds"},
    {"Servis Hareketleri", "D_Servis", "ServisHr_Ds"},
    {"Servis Bölümü", "D_Servis", "ServisCap_Ds"},
    {"Servis Raporu", "D_Servis", "Servis_Ara_Ds"},
    {"Servis Raporu Alt Toplam", "TF_ServisF", "Alt_T"},
    {"Depo Hareketleri", "D_Stok", "DepoHr_Ara_Ds"},
    {"Stok Arama", "D_Stok", "Stok_Ara2_Ds"},
    {"Stok Arama - Döviz", "D_Stok", "StokDvz_Ara_Ds"},
    {"Stok Arama Depo", "D_Stok", "StokDepo_Ara_Ds"},
    {"İrsaliye Döviz Kurları", "TK_IrsaliyeF", "IrsKur_T"},
    {"Teklif Döviz Kurları", "TK_TeklifF", "TekKur_T"},
    {"Sipariş Döviz Kurları", "TK_SiparisF", "SipKur_T"},
    {"Banka Bakiyeler Listesi", "TF_BankaBkyF", "Banka_T"},
    {"Banka Bakiyeler Alt Toplam", "TF_BankaBkyF", "RxMemoryData2"},
    {"Cari Hareket Analizi", "TF_CarHarAnlzF", "Analiz_Q"},
    {"Cari Hareket Analiz Alt Toplamı", "TF_CarHarAnlzF", "Toplam_T"},
    {"Stok Hareket Analizi", "TF_StHarAnlzF", "Analiz_T"},
    {"Stok Hareket Analiz Alt Toplamı", "TF_StHarAnlzF", "Toplam_T"},
    {"Kasa Hareket Analizi", "TF_KasaAnlzF", "Analiz_T"},
    {"Kasa Hareket Analiz Alt Toplamı", "TF_KasaAnlzF", "Toplam_T"},
    {"Seri No Raporu", "TF_SeriNoF", "Seri_Q"},
    {"Nakliye", "D_Nakliye", "Nakliye_Ds"},
    {"Nakliye Hareketleri", "D_Nakliye", "NakHr_Ds"},
    {"Toplu Tş.İrs.", "D_Nakliye", "NakAra_Ds"},
    {"Toplu Tş.İrs.Toplam", "TF_NakliyeF", "AltToplam_T"},
    {"Üretim Raporu", "D_Uretim", "UrRapor_Ds"},
    {"Üretim Rapor Alt Toplamı", "TF_UrRaporF", "Toplam_T"},
    {"Gün Sonu Raporu", "TK_GunlukMizanF", "Genel_T"},
    {"Genel Bakiyeler Raporu", "TK_GunlukMizanF", "Bakiye_T"},
    {"Depo Envanteri", "TF_DepoEnvF", "Depo_Q"},
    {"Depo Envanteri Alt Tpl.", "TF_DepoEnvF", "Alt_T"},
    {"Çek/Senet Valörü", "D_CekSen", "Valor_Ds"},
    {"Çek/Senet Valör Alt Tpl.", "TK_CSValorF", "Alt_T"},
    {"Teminat Çek-Senet Raporu", "D_CekSen", "CekSen_Ara_Ds"},
    {"Teminat Çek-Senet Rap.Alt.Top", "TF_TemCekSenAraF", "Alt_T"},
    {"Çek Senet Takas", "TF_CekSenAraF", "Takas_T"},
    {"Çek Senet Takas Alt Toplam", "TF_CekSenAraF", "TakasAlt_T"},
    {"Döviz Bürosu", "TK_DvzBuro2F", "Buro_T"},
    {"Fatura Hr.Rp.(Ft.)", "TF_FaturalarHrF", "Fatura_Q"},
    {"Fatura Hr.Rp.(Hrk.)", "TF_FaturalarHrF", "Hr_Q"},
    {"Fatura Hr.Rp.(Alt Tp.)", "TF_FaturalarHrF", "Alt_T"},
    {"Fatura Seri No", "D_Fatura", "SeriHr_T"},
    {"Seri Senet", "TK_SeriSenetF", "Senet_T"},
    {"Üretim Reçetesi", "D_Uretim", "Uretim_Ds"},
    {"Üretim Rçt.Hr.", "D_Uretim", "UretimHr_Ds"},
    {"Fatura Stok Bazlı Rapor", "TF_FaturaStokluF", "Hr_T"},
    {"Fatura Stok Bazlı Rp.Alt Tpl.", "TF_FaturaStokluF", "Alt_T"},
    {"Cari Yaşlandırma", "TF_YaslandirmaF", "Cari_T"},
    {"Cari Yaşl.Detay", "TF_YaslandirmaF", "Hr_T"},
    {"Cari Yaşl.Alt Toplam", "TF_YaslandirmaF", "AltTop_T"},
    {"İrsaliye Hr.Rp.(İrs.)", "TF_IrsaliyeHrkF", "Irsaliye_Q"},
    {"İrsaliye Hr.Rp.(Hrk.)", "TF_IrsaliyeHrkF", "Hr_Q"},
    {"İrsaliye Hr.Rp.(Alt Tp.)", "TF_IrsaliyeHrkF", "Alt_T"},
    {"Fatura Raporu KDV Toplam", "TF_FaturalarF", "KDV_T"},
    {"Cari Kart Arama", "D_Cari", "Cari_Ara2_Ds"},
    {"Fatura Bazlı Kar/Zarar", "TF_FatKarZararF", "Fatura_Q"},
    {"Fatura Bazlı Kar/Zarar Hrk.", "TF_FatKarZararF", "Hr_Q"},
    {"Fatura Bazlı Kar/Zarar Alt Tp.", "TF_FatKarZararF", "Alt_T"},
    {"Fat.Cr.St.Bazlı K/Z", "TF_FatKarZararCariF", "Fatura_Q"},
    {"Fat.Cr.St.Bazlı K/Z Alt Tp.", "TF_FatKarZararCariF", "Alt_T"},
    {"Garson Satış Raporu", nullptr, nullptr},
    {"Fatura Açıklama Bilgileri", "D_Fatura", "Aciklama_T"},
    {"İrsaliye Açıklama Bilgileri", "D_Irsaliye", "Aciklama_T"},
    };
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid. Two captions may name one dataset, as "Cari Hareketleri" and "Taksit Hareketleri" do
    // with CariHr_Ara_Ds; they then share its current record.
    return t;
}

namespace {

// These tables are members of D_Genel and are reached directly, not through the registry. Another
// name gives null, which DataSetBul treats like a form that is not open, so a new D_Genel row in
// the list also needs a line here. D_Genel keeps ownership of what is returned.
db::DataSet* genelVeri(const QString& ad) {
    if (!D_Genel) return nullptr;
    if (ad == QLatin1String("RxOzelDeger")) return &D_Genel->RxOzelDeger;
    if (ad == QLatin1String("DovizHr_Ds")) return &D_Genel->DovizHr_Ds;
    return nullptr;
}

} // namespace

// The returned dataset is borrowed, not owned. YukleGenel and itemBuild take null as a failed
// load, call loadFail and stop. Before calling, kayit_ must hold the record being resolved,
// because the path without a match changes its Info.
db::DataSet* TOzelRaporF::DataSetBul(const QString& TabloAdi) {
    for (const TOzelRaporTablo& r : OzelRaporTablolari()) {
        if (TabloAdi != QString::fromUtf8(r.Baslik)) continue;  // exact: case and Turkish letters count
        // A row may have neither owner nor component, as "Garson Satış Raporu" has. Both names are
        // then empty, no lookup runs, and the caption ends in the message below.
        const QString sahip = r.Sahip ? QString::fromLatin1(r.Sahip) : QString();
        const QString bilesen = r.Bilesen ? QString::fromLatin1(r.Bilesen) : QString();
        db::DataSet* d = nullptr;
        // Tested before the prefix, because D_Genel also begins with D_ and would otherwise go to
        // the registry lookup. Names without that prefix are taken as form classes.
        if (sahip == QLatin1String("D_Genel")) d = genelVeri(bilesen);
        else if (sahip.startsWith(QLatin1String("D_"))) d = hassasiyet::Kayitli(sahip, bilesen);
        else if (!sahip.isEmpty()) d = hata::FormVeriBul(sahip, bilesen);
        // No test is made here for whether the dataset is open; code that reads it has to check
        // that itself.
        if (d) return d;
        // "Cari Bakiye-Cari" has two such rows. When TF_BakiyeF does not supply the table the
        // search moves on to TF_BakiyeHrkF, and when that fails too it leaves the loop and returns
        // the report values without a message.
        if (r.Kosullu) continue;  // applies only while its form is open
        // a form that is not open (or a module not there): the not-open rule
        if (ZtGenel1)
            ZtGenel1->MesajBilgi(ZtGenel1->_(QStringLiteral(
                "Belirtilen rapor dosyası ile üzerinde bulunduğu rapor veya form uyumsuz. Lütfen rapor tasarımınızı "
                "kontrol ediniz")));
        // A row without the mark is final: rows further down with the same caption are not tried
        // after it.
        return nullptr;
    }
    // no match: the report values, with no field
    kayit_.Info = QStringLiteral("HATA");
    // A result other than null lets loading go on, so an unknown caption alone does not stop a
    // layout. Without D_Genel the result is null and the load fails.
    return D_Genel ? &D_Genel->RxOzelDeger : nullptr;
}
