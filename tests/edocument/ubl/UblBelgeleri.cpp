/*
 * Builds in-memory invoices on TZtUBL objects for tests, as one base document plus a list of named
 * variations on it. YeniUBL gives an object with its component set, TemelFatura fills it with two
 * lines and their totals, and a Durum from Durumlar then changes that base through its function.
 * Satir adds a line with its tax, and Topla derives the invoice's tax groups and totals from the
 * lines. Cases that touch line taxes or replace lines therefore call Topla again, and whatever
 * they write straight into the groups or totals has to follow that call. Dates are relative to the
 * current day, so the documents differ from one day to the next.
 */
#include "UblBelgeleri.h"

#include <QDate>
#include <QMap>

namespace ubltest {

// The path is joined at compile time, so LUMORA_SOURCE_DIR has to be defined by the build as a
// string literal.
QString KodListesi() { return QStringLiteral(LUMORA_SOURCE_DIR "/shell/generaldata/CommonData/INT_UNIT_CODE.XML"); }

// The caller owns the result. The object has its component set but no invoice data yet;
// TemelFatura adds that.
std::unique_ptr<TZtUBL> YeniUBL(TEF_IntegratorType Tip, int IhracKaydi) {
    auto u = std::make_unique<TZtUBL>();
    u->SetComponent(KodListesi(), IhracKaydi, Tip);
    return u;
}

// Counts backwards from today, so Gun(5) is five days ago and a negative value lies in the future.
// The time of day is fixed at 12:30:15, which leaves the date as the only part that varies between
// runs.
TDateTime Gun(int GunOnce) { return UblDate(QDateTime(QDate::currentDate().addDays(-GunOnce), QTime(12, 30, 15))); }

// Joins a three-letter prefix, the four-digit year of Gun() and the sequence padded to nine
// digits, 16 characters in all. With a 2024 date, 17 gives LMR2024000000017. Taking the year from
// Gun() keeps the number in step with FATURA_TARIHI, which TemelFatura sets from the same call.
QString FaturaNo(int Sira) {
    return QStringLiteral("LMR%1%2").arg(UblDateTime(Gun()).date().year()).arg(Sira, 9, 10, QLatin1Char('0'));
}

// Appends a line without discount and with one KDV entry, and returns it so that the caller can
// adjust it. Oran is a percentage, such as 20. Other code here relies on that entry being
// VERGILER[0]. The invoice totals stay as they were until Topla runs.
TFaturaHareket& Satir(TZtUBL& U, const QString& Ad, TTutar Fiyat, TTutar Miktar, TTutar Oran) {
    TFaturaHareket& h = *U.AddFaturaHareket();
    // Read after the line was added, so numbering starts at 1 and follows the size of the list.
    h.SIRA = QString::number(U.FaturaHareketleri.size());
    h.STOK_ADI = Ad;
    h.STOK_KODU = QStringLiteral("STK-") + h.SIRA;
    h.FIYATI = Fiyat;
    h.MIKTAR = Miktar;
    h.BIRIMKODU = QStringLiteral("C62");
    h.ARA_TUTAR = h.TOPLAM_TUTAR = Fiyat * Miktar;
    TVergi& v = *h.VERGILER.add();
    v.MATRAH = h.TOPLAM_TUTAR;
    v.ORAN = Oran;
    // Amount times percentage is already the tax in hundredths, so rounding it and dividing by 100
    // gives two decimals: 10 * 3 * 20 = 600 becomes 6.00, and 1.01 * 1 * 18 = 18.18 becomes 0.18.
    v.TUTAR = std::round(double(h.TOPLAM_TUTAR * Oran)) / 100.0L;
    v.VERGIADI = QStringLiteral("KDV");
    v.VERGIKODU = QStringLiteral("0015");
    v.STOK_FIYATI_VAR = Fiyat > 0;
    h.ODENECEK_TOPLAM_VERGI = v.TUTAR;
    return h;
}

// Rebuilds the tax groups and totals from the lines, and can be repeated after each change to
// them. It trusts the amounts stored on the lines and does not recompute tax from rate and base.
void Topla(TZtUBL& U) {
    TFatura& F = *U.Fatura();
    // TemelFatura has already run Topla once when a case calls it again; without clearing, the old
    // groups would remain beside the new ones.
    F.VERGILER.clear();
    F.VERGILER_TEVKIFAT.clear();
    TTutar alt = 0, vergi = 0, tevkifat = 0, iskonto = 0;
    QMap<QString, TVergi*> gruplar;
    for (const auto& h : U.FaturaHareketleri) {
        alt += h->TOPLAM_TUTAR;
        iskonto += h->ISKONTO_TUTARI;
        for (const auto& v : h->VERGILER) {
            // Withholding of this kind is left out of both groups and totals; the mustahsil case
            // adds it at invoice level itself.
            if (v->KDV_GRUBU == KG_Stopaj) continue;
            // Entries share a group when kind, tax code, rate and exemption code all match. The
            // base invoice thus gets two groups, for 20 and 10 percent, while two lines at 0
            // percent with the same exemption code fall into one.
            const QString k = QStringLiteral("%1/%2/%3/%4").arg(int(v->KDV_GRUBU)).arg(v->VERGIKODU).arg(double(v->ORAN)).arg(v->MUHAFIYET_KODU);
            // operator[] inserts a null pointer for a new key, and the reference lets the
            // assignment below store the new group in the map. The map serves only for lookup:
            // groups stand in the invoice in the order their first entry was met.
            TVergi*& g = gruplar[k];
            if (!g) {
                g = (v->KDV_GRUBU == KG_Tevkifat ? F.VERGILER_TEVKIFAT : F.VERGILER).add();
                // The descriptive fields come from the first entry of the group. Names and
                // exemption reasons are not part of the key, so a differing text on a later entry
                // is dropped.
                g->ORAN = v->ORAN;
                g->VERGIADI = v->VERGIADI;
                g->VERGIKODU = v->VERGIKODU;
                g->MUHAFIYET_KODU = v->MUHAFIYET_KODU;
                g->MUHAFIYET_NEDENI = v->MUHAFIYET_NEDENI;
                g->KDV_GRUBU = v->KDV_GRUBU;
            }
            g->MATRAH += v->MATRAH;
            g->TUTAR += v->TUTAR;
            (v->KDV_GRUBU == KG_Tevkifat ? tevkifat : vergi) += v->TUTAR;
        }
    }
    F.TOPLAM_VERGI_TUTARI = vergi;
    F.TOPLAM_TEVKIFAT_TUTARI = tevkifat;
    TToplamlar& T = F.TOPLAMLAR;
    T.AltToplam = alt;
    // TOPLAM_TUTAR is already net of discount, so both subtotals are net and IskontoToplami is
    // only reported, not subtracted again.
    T.AraToplam = alt;
    T.IskontoToplami = iskonto;
    T.VergiDahilToplam = alt + vergi;
    // YuvarlamaToplami is an input that Topla neither computes nor resets, so it must be set
    // before the call. For the base invoice this gives 39 + 6.9 - 0 + 0 = 45.9, if no rounding was
    // set.
    T.GenelToplam = alt + vergi - tevkifat + T.YuvarlamaToplami;
}

// Expects a fresh object: lines and notes are appended, so a second call on the same object would
// add them twice.
void TemelFatura(TZtUBL& U) {
    TFatura& F = *U.Fatura();
    F.UUID = QStringLiteral("5f1c3d2a-9b8e-4c7d-a6f5-1e2d3c4b5a69");
    F.FATURA_NO = FaturaNo(17);
    F.FATURA_TARIHI = Gun();
    F.EFATURA_TURU = 1;
    F.SENARYO = 1;
    F.EFATURA_TIPI = EFT_Satis;
    F.FATURA_DURUMU = ftYurtIciSatis;
    F.HEDEF_PARABIRIMI_KODU = F.KENDI_PARABIRIMI_KODU = QStringLiteral("TRY");
    // The ampersand and angle brackets have to be escaped in XML, so this note, like the quotes in
    // the first item name, exercises that together with non-ASCII letters.
    F.NOTLAR << QStringLiteral("Teslimat: depo & mağaza <2>");
    TKisi& G = F.GONDEREN;
    G.VERGI_NO = QStringLiteral("1234567801");
    G.TICARI_UNVANI = QStringLiteral("Lumora Deneme Ticaret A.Ş.");
    G.ILI = QStringLiteral("İstanbul");
    G.ILCESI = QStringLiteral("Kadıköy");
    G.CADDE_SOKAK = QStringLiteral("Moda Caddesi");
    G.DIS_KAPI_NO = QStringLiteral("5");
    G.POSTA_KODU = QStringLiteral("34710");
    G.VERGI_DAIRESI = QStringLiteral("Kadıköy");
    G.TELEFON = QStringLiteral("0216 555 00 00");
    G.E_MAIL = QStringLiteral("muhasebe@lumora.example");
    G.MERSIS_NO = QStringLiteral("0123456780100015");
    TKisi& A = F.ALICI;
    A.VERGI_NO = QStringLiteral("9876543210");
    A.TICARI_UNVANI = QStringLiteral("Alıcı Gıda Ltd. Şti.");
    A.ULKESI = QStringLiteral("Türkiye");
    A.ILI = QStringLiteral("Ankara");
    A.ILCESI = QStringLiteral("Çankaya");
    A.CADDE_SOKAK = QStringLiteral("Atatürk Bulvarı");
    A.VERGI_DAIRESI = QStringLiteral("Çankaya");
    Satir(U, QStringLiteral("Defter \"A4\""), 10, 3, 20);
    TFaturaHareket& h = Satir(U, QStringLiteral("Kalem"), 2.5, 4, 10);
    // Satir computed this line without a discount, so every dependent amount is replaced together:
    // 2.5 * 4 = 10 gross, minus 1 discount leaves 9, and 10 percent of that is 0.9. ISKONTO_ORANI
    // is a fraction (0.1), whereas ORAN on the tax is a percentage (10).
    h.ISKONTO_ORANI = 0.1L;
    h.ARA_TUTAR = 10;
    h.ISKONTO_TUTARI = 1;
    h.TOPLAM_TUTAR = h.VERGILER[0]->MATRAH = 9;
    h.VERGILER[0]->TUTAR = h.ODENECEK_TOPLAM_VERGI = 0.9L;
    h.ISKONTO_ACIKLAMA = QStringLiteral("Kampanya");
    Topla(U);
}

namespace {

void kisi(TKisi& K, const char* ad, const char* soyad, const char* tc) {
    // Starts from an empty record so that the company title, tax number and address set by
    // TemelFatura do not linger beside the personal data.
    K = TKisi();
    K.ADI = QString::fromUtf8(ad);
    K.SOYADI = QString::fromUtf8(soyad);
    K.TC_NO = QString::fromLatin1(tc);
    K.GERCEK_KISI = true;
    K.ULKESI = QStringLiteral("Türkiye");
    K.ILI = QStringLiteral("İzmir");
    K.ILCESI = QStringLiteral("Bornova");
    K.E_MAIL = QStringLiteral("ayse@example.com.tr");
}

// Value added tax of every line at 0 % with this exemption.
void istisna(TZtUBL& U, const char* kod, const char* neden) {
    for (const auto& h : U.FaturaHareketleri) {
        h->VERGI_NEDENI = true;
        TVergi& v = *h->VERGILER[0];
        v.ORAN = 0;
        v.TUTAR = 0;
        v.MUHAFIYET_KODU = QLatin1String(kod);
        v.MUHAFIYET_NEDENI = QString::fromUtf8(neden);
        h->ODENECEK_TOPLAM_VERGI = 0;
    }
}

// Each function holds only the differences from TemelFatura's invoice; "temel" changes nothing.
// Gun and FaturaNo are called inside the functions, so dates are taken when a case is applied, not
// when the list is built.
QList<Durum> durumlar() {
    QList<Durum> d;
    d << Durum{QStringLiteral("temel"), [](TZtUBL&) {}};
    d << Durum{QStringLiteral("ticari"), [](TZtUBL& U) {
                   U.Fatura()->SENARYO = 2;
                   U.Fatura()->FATURA_NO = FaturaNo(18);
                   TDisModul* irs = U.Fatura()->DIS_MODUL.add();
                   irs->MODUL_TURU = DMT_Irsaliye;
                   irs->EVRAK_NO = QStringLiteral("IRS2024000000007");
                   irs->TARIHI = Gun(5);
                   // The DMT_Siparis record hangs below the DMT_Irsaliye one instead of being a
                   // second entry in DIS_MODUL, and is dated four days before it.
                   irs->ALT_DIS_MODUL = new TDisModul;
                   irs->ALT_DIS_MODUL->MODUL_TURU = DMT_Siparis;
                   irs->ALT_DIS_MODUL->EVRAK_NO = QStringLiteral("SIP-12");
                   irs->ALT_DIS_MODUL->TARIHI = Gun(9);
               }};
    d << Durum{QStringLiteral("earsiv_kagit"), [](TZtUBL& U) {
                   TFatura& F = *U.Fatura();
                   F.EFATURA_TURU = 2;
                   F.EFATURA_GONDERIM_TURU = 1;
                   kisi(F.ALICI, "Ayşe", "Yılmaz", "12345678901");
               }};
    d << Durum{QStringLiteral("earsiv_internet"), [](TZtUBL& U) {
                   TFatura& F = *U.Fatura();
                   F.EFATURA_TURU = 2;
                   // Same recipient as earsiv_kagit, but with the other sending type and with the
                   // payment, web address and carrier fields filled.
                   F.EFATURA_GONDERIM_TURU = 2;
                   kisi(F.ALICI, "Ayşe", "Yılmaz", "12345678901");
                   F.ETICARET = true;
                   F.ODEME_TURU = 1;
                   F.ODEME_ARACI_FIRMA = QStringLiteral("Öde Aracı Hizmetleri A.Ş.");
                   F.ODEME_TURU_STR = QStringLiteral("Ödeme aracısı");
                   F.VADE_TARIHI = Gun();
                   F.WEB_URL = QStringLiteral("https://magaza.lumora.example");
                   F.TASIYICI_FIRMA_VKN = QStringLiteral("1111111111");
                   F.TASIYICI_FIRMA_ADI = QStringLiteral("Hızlı Kargo A.Ş.");
               }};
    d << Durum{QStringLiteral("sgk"), [](TZtUBL& U) {
                   TFatura& F = *U.Fatura();
                   F.EFATURA_TIPI = EFT_SGK;
                   F.SGK_FATURA_TIPI = QStringLiteral("SAGLIK_ECZ");
                   F.SGK_MKL_KODU = QStringLiteral("ECZ-0042");
                   F.SGK_MKL_ADI = QStringLiteral("Deneme Eczanesi");
                   F.SGK_DOSYA_NO = QStringLiteral("D-2024-118");
                   F.SGK_DONEM_BSL = Gun(40);
                   F.SGK_DONEM_BTS = Gun(10);
                   F.ALICI.VERGI_NO = QStringLiteral("7750409379");
                   F.ALICI.TICARI_UNVANI = QStringLiteral("Sosyal Güvenlik Kurumu");
               }};
    d << Durum{QStringLiteral("kamu"), [](TZtUBL& U) {
                   TFatura& F = *U.Fatura();
                   F.KAMU_KURUMU = true;
                   F.HARCAMA_BIRIMI_VKN = QStringLiteral("5555555555");
                   F.BANKA_HESAP1 = QStringLiteral("TR33 0006 1005 1978 6457 8413 26");
                   F.ALICI.TICARI_UNVANI = QStringLiteral("Deneme Belediyesi");
               }};
    d << Durum{QStringLiteral("iade"), [](TZtUBL& U) {
                   TFatura& F = *U.Fatura();
                   F.EFATURA_TIPI = EFT_Iade;
                   F.FATURA_DURUMU = ftAlisIade;
                   // Refers to an earlier invoice with its own number and date. The lines keep
                   // their amounts, so no new Topla is needed.
                   TTevkifatIade* t = F.TEVKIFAT_IADE.add();
                   t->EVRAK_NO = FaturaNo(3);
                   t->TARIHI = Gun(20);
               }};
    d << Durum{QStringLiteral("tevkifat"), [](TZtUBL& U) {
                   TFatura& F = *U.Fatura();
                   F.EFATURA_TIPI = EFT_Tevkifat;
                   for (const auto& h : U.FaturaHareketleri) {
                       h->STOPAJ = true;
                       h->TEVKIFAT_ORANI = 50;
                       // The second entry takes the line's KDV amount as its base, not the line
                       // total: 6 gives 3 and 0.9 gives 0.45. Topla collects both in
                       // VERGILER_TEVKIFAT and subtracts 3.45, so the total falls from 45.9 to
                       // 42.45.
                       TVergi& t = *h->VERGILER.add();
                       t.KDV_GRUBU = KG_Tevkifat;
                       t.VERGIKODU = QStringLiteral("605");
                       t.VERGIADI = QStringLiteral("eski ad");
                       t.ORAN = 50;
                       t.MATRAH = h->VERGILER[0]->TUTAR;
                       t.TUTAR = h->VERGILER[0]->TUTAR / 2;
                   }
                   Topla(U);
               }};
    d << Durum{QStringLiteral("istisna"), [](TZtUBL& U) {
                   U.Fatura()->EFATURA_TIPI = EFT_Istisna;
                   istisna(U, "213", "17/4-j Boru Hattı ile Yapılan Petrol ve Gaz Taşımacılığı");
                   Topla(U);
               }};
    d << Durum{QStringLiteral("ozelmatrah"), [](TZtUBL& U) {
                   U.Fatura()->EFATURA_TIPI = EFT_Ozel_Matrah;
                   for (const auto& h : U.FaturaHareketleri) {
                       // Rates and amounts stay, only the exemption code is added. It is part of
                       // the group key, so Topla has to run again to carry it into the invoice
                       // groups.
                       h->VERGILER[0]->MUHAFIYET_KODU = QStringLiteral("801");
                       h->VERGILER[0]->MUHAFIYET_NEDENI = QStringLiteral("Milli Piyango, Spor Toto vb. Oyunlar");
                   }
                   Topla(U);
               }};
    d << Durum{QStringLiteral("ihrackayitli"),
               [](TZtUBL& U) {
                   U.Fatura()->EFATURA_TIPI = EFT_IhracKayitli;
                   U.Fatura()->SENARYO = 2;
                   istisna(U, "702", "DİİB ve geçici kabul rejimi kapsamındaki satışlar");
                   for (const auto& h : U.FaturaHareketleri) {
                       h->ISTISNA_KODU = QStringLiteral("702");
                       h->GTIP_NO = QStringLiteral("841810200011");
                       h->SATIR_KODU = QStringLiteral("12345678901");
                   }
                   Topla(U);
               },
               1};
    d << Durum{QStringLiteral("ihracat"), [](TZtUBL& U) {
                   TFatura& F = *U.Fatura();
                   F.SENARYO = 3;
                   F.EFATURA_TIPI = EFT_Istisna;
                   F.SABLONKODU = QStringLiteral("IHRACAT_SABLON");
                   // The foreign buyer goes into DIGER_ALICI, while ALICI keeps the domestic
                   // company from TemelFatura.
                   TKisi& D = F.DIGER_ALICI;
                   D.TICARI_UNVANI = QStringLiteral("Global Handel GmbH");
                   D.VERGI_NO = QStringLiteral("DE123456789");
                   D.ULKESI = QStringLiteral("Almanya");
                   D.ILI = QStringLiteral("Berlin");
                   D.ILCESI = QStringLiteral("Mitte");
                   D.CADDE_SOKAK = QStringLiteral("Unter den Linden 1");
                   istisna(U, "301", "11/1-a Mal İhracatı");
                   for (const auto& h : U.FaturaHareketleri) {
                       h->TESLIM_ULKE = QStringLiteral("Almanya");
                       h->TESLIM_IL = QStringLiteral("Berlin");
                       h->TESLIM_ILCE = QStringLiteral("Mitte");
                       h->TESLIM_SARTI = QStringLiteral("FOB");
                       h->GTIP_NO = QStringLiteral("841810200011");
                       h->TASIMA_SEKLI = QStringLiteral("1");
                       h->TASIMA_KAP_CINSI = QStringLiteral("BX");
                       h->TASIMA_KAP_NOSU = QStringLiteral("K-") + h->SIRA;
                       h->TASIMA_KAP_ADEDI = 2;
                   }
                   Topla(U);
               }};
    d << Durum{QStringLiteral("yolcuberaber"), [](TZtUBL& U) {
                   TFatura& F = *U.Fatura();
                   F.SENARYO = 4;
                   F.EFATURA_TIPI = EFT_Istisna;
                   TKisi& D = F.DIGER_ALICI;
                   D.ADI = QStringLiteral("John");
                   D.SOYADI = QStringLiteral("Smith");
                   D.GERCEK_KISI = true;
                   D.UYRUK_KODU = QStringLiteral("GB");
                   D.PASAPORT_NO = QStringLiteral("P1234567");
                   D.PASAPORT_TARIHI = Gun(400);
                   D.ULKESI = QStringLiteral("Birleşik Krallık");
                   D.ILI = QStringLiteral("London");
                   D.ILCESI = QStringLiteral("Westminster");
                   TYolcuBeraber& Y = F.YOLCUBERABER;
                   Y.ARACI_KURUM_VERGI_NO = QStringLiteral("2222222222");
                   Y.ARACI_KURUM_UNVANI = QStringLiteral("Vergi İade Aracı A.Ş.");
                   Y.TURISTIN_ULKE = QStringLiteral("Birleşik Krallık");
                   Y.TURISTIN_IL = QStringLiteral("London");
                   Y.TURISTIN_ILCE = QStringLiteral("Westminster");
                   U.AraciKurumEtiketi = QStringLiteral("urn:mail:yolcuberaber@aracikurum.example");
                   for (const auto& h : U.FaturaHareketleri) {
                       // Unlike in istisna(), the rates stay at 20 and 10 percent, so tax is still
                       // charged although an exemption code is present.
                       h->VERGI_NEDENI = true;
                       h->VERGILER[0]->MUHAFIYET_KODU = QStringLiteral("501");
                       h->VERGILER[0]->MUHAFIYET_NEDENI = QStringLiteral("Yolcu Beraberi Eşya");
                   }
                   Topla(U);
               }};
    d << Durum{QStringLiteral("doviz"), [](TZtUBL& U) {
                   TFatura& F = *U.Fatura();
                   // Only the target currency changes. KENDI_PARABIRIMI_KODU stays TRY and the
                   // line amounts are not converted.
                   F.HEDEF_PARABIRIMI_KODU = QStringLiteral("USD");
                   F.DOVIZ_KULLAN = true;
                   F.DOVIZ_KURU = 34.5125L;
               }};
    d << Durum{QStringLiteral("yuvarlama"), [](TZtUBL& U) {
                   // Removes the two base lines, so that Satir numbers the new ones from 1 to 10.
                   U.FaturaHareketleri.clear();
                   // Tax is rounded per line: ten times 0.18 is 1.80, while 18 percent of the sum
                   // 10.10 would round to 1.82. With the -0.02 set before Topla the total is 10.10
                   // + 1.80 - 0.02 = 11.88.
                   for (int i = 0; i < 10; ++i) Satir(U, QStringLiteral("Kdv dahil %1").arg(i + 1), 1.01L, 1, 18);
                   U.Fatura()->TOPLAMLAR.YuvarlamaToplami = -0.02L;
                   Topla(U);
               }};
    d << Durum{QStringLiteral("mustahsil"), [](TZtUBL& U) {
                   TFatura& F = *U.Fatura();
                   F.EFATURA_TURU = 3;
                   F.SENARYO = 0;
                   kisi(F.ALICI, "Mehmet", "Çiftçi", "23456789012");
                   for (const auto& h : U.FaturaHareketleri) h->VERGILER[0]->ORAN = h->VERGILER[0]->TUTAR = 0;
                   Topla(U);
                   // Has to come after Topla, which clears VERGILER and would overwrite the totals
                   // set below. With AltToplam 39 the 2 percent is 0.78, which becomes the
                   // invoice's tax total and is deducted, leaving 38.22.
                   TVergi& s = *F.VERGILER.add();
                   s.KDV_GRUBU = KG_Stopaj;
                   s.VERGIKODU = QStringLiteral("0003");
                   s.VERGIADI = QStringLiteral("stopaj");
                   s.ORAN = 2;
                   s.MATRAH = F.TOPLAMLAR.AltToplam;
                   s.TUTAR = F.TOPLAMLAR.AltToplam * 2 / 100;
                   F.TOPLAM_VERGI_TUTARI = s.TUTAR;
                   F.TOPLAMLAR.GenelToplam = F.TOPLAMLAR.AltToplam - s.TUTAR;
               }};
    return d;
}

} // namespace

// The list is built on the first call and lives until the program ends, so references to its
// entries stay valid for callers.
const QList<Durum>& Durumlar() {
    static const QList<Durum> d = durumlar();
    return d;
}

} // namespace ubltest
