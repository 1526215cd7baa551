/*
 * Fills a year database with sample trading records by driving the program's own data modules, so
 * documents pass through the same dataset and total calls as typed ones. DemoKayitlariYaz puts its
 * own general module, user and message hook in place, connects to the file, builds the other
 * modules and runs DemoYazici::yaz. That runs its steps in a fixed order, because later ones draw
 * on the accounts, cards, warehouse names and stock counts kept by earlier ones. A save that ends
 * in a silent abort becomes a warning in the result and the run goes on. Choices come from a
 * seeded generator, so the same options lead to the same draws.
 */
#include "scripts/DemoKayitlari.h"

#include "accounts/D_CariU.h"
#include "core/general/ZtGenel.h"
#include "documents/invoice/D_FaturaU.h"
#include "documents/trade/D_IrsaliyeU.h"
#include "documents/trade/D_SiparisU.h"
#include "documents/trade/D_TeklifU.h"
#include "documents/trade/D_UretimU.h"
#include "finance/D_Banka.h"
#include "finance/D_CekSen.h"
#include "finance/D_Kasa.h"
#include "finance/D_Taksit.h"
#include "finance/FinansOrtak.h"
#include "platform/Clock.h"
#include "platform/db/Abort.h"
#include "platform/db/Error.h"
#include "platform/db/Field.h"
#include "platform/db/ServiceManager.h"
#include "shell/generaldata/D_Genel.h"
#include "shell/generaldata/Hassasiyet.h"
#include "shell/mainwindow/ModGlobal.h"
#include "stock/Barkod.h"
#include "stock/D_StokU.h"

#include <QMap>
#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <memory>
#include <tuple>
#include <vector>

// Makes a ten-digit tax number: nine digits from n, then a check digit computed from them. For n =
// 1 the body is 000000001, the nine terms are 9, 5, 5, 6, 7, 1, 6, 8 and 4, their sum is 51, and
// the check digit is 9, giving 0000000019.
QString DemoVergiNo(quint32 n) {
    const QString govde = QString::number(n % 1000000000u).rightJustified(9, QLatin1Char('0'));
    int toplam = 0;
    for (int i = 0; i < 9; ++i) {
        const int t = (govde[i].digitValue() + 9 - i) % 10;
        int v = (t * (1 << (9 - i))) % 9;
        // A power of two shares no factor with 9, so the remainder is 0 for a non-zero t only when
        // t is 9; that case has to count as 9, while t = 0 stays 0.
        if (t != 0 && v == 0) v = 9;
        toplam += v;
    }
    // The outer remainder turns 10 into 0 when the sum is a multiple of ten; without it the number
    // would get an eleventh digit.
    return govde + QString::number((10 - toplam % 10) % 10);
}

namespace {

// For literals with Turkish letters, which are UTF-8. The names given to F are plain ASCII, so
// Latin-1 is enough there.
QString U(const char* s) { return QString::fromUtf8(s); }
db::Field& F(db::DataSet& d, const char* n) { return d.fieldByName(QString::fromLatin1(n)); }

// A small generator of its own: the same seed gives the same numbers on every
// standard library.
struct Zar {
    // Must not become 0, since the shifts and XORs would then return 0 for good. The 32-bit seed
    // changes only the low half of the constant, so the high half keeps the start value non-zero
    // for any seed.
    quint64 s;
    explicit Zar(quint32 t) : s(0x9E3779B97F4A7C15ull ^ t) {}
    quint32 sayi() {
        s ^= s << 13;
        s ^= s >> 7;
        s ^= s << 17;
        return quint32(s >> 16);
    }
    // Both ends are included: aralik(1, 6) can give 1 and 6. b must not be below a, as b = a - 1
    // would divide by zero.
    int aralik(int a, int b) { return a + int(sayi() % quint32(b - a + 1)); }
    // The vector must not be empty. The result refers into it, so it holds only as long as the
    // vector is not changed.
    template <class T> const T& sec(const std::vector<T>& v) { return v[sayi() % v.size()]; }
};

// The slip fields of a cheque or note the movement form's slip grid gives.
struct Bordro : ICSBordro {
    QMap<QString, QVariant> d;
    // A name that is missing from d gives an invalid QVariant, not an error.
    QVariant Deger(const QString& Alan) const override { return d.value(Alan); }
};

// What later steps need of an account, read back from the saved record: its key, its code, the
// title copied into documents, and whether it is a supplier.
struct Hesap {
    double kod;
    QString cariKodu, unvan;
    bool tedarikci;
};
// What later steps need of a stock card. alis is the purchase price, from which purchase
// quantities and the prices of production lines are taken.
struct Kart {
    double kod;
    QString stokKodu, cinsi;
    double alis, kdv;
};

// This list and the next two are read with one index from 0 to 7 in cariler, so all three must
// keep eight entries.
const char* const kIller[] = {"İstanbul", "Ankara", "İzmir", "Bursa", "Konya", "Kocaeli", "Eskişehir", "Kayseri"};
const char* const kIlceler[] = {"Merkez", "Çankaya", "Kadıköy", "Osmangazi", "Selçuklu", "Gebze", "Tepebaşı", "Bornova"};
const char* const kVergiDaireleri[] = {"Kozyatağı", "Maltepe", "Karşıyaka", "Nilüfer", "Meram", "İlyasbey", "Anadolu", "Erciyes"};
// The lengths of this list and the two after it, 20, 10 and 8, are written as plain numbers in
// cariler; a shorter list would be read past its end.
const char* const kSoyadlar[] = {"Yılmaz", "Kaya", "Demir", "Şahin", "Çelik", "Yıldız", "Aydın", "Öztürk", "Arslan", "Doğan",
                                 "Kılıç", "Aslan", "Çetin", "Kara", "Koç", "Kurt", "Özdemir", "Şimşek", "Polat", "Erdoğan"};
const char* const kAdlar[] = {"Ahmet", "Mehmet", "Ayşe", "Fatma", "Mustafa", "Zeynep", "Emre", "Elif", "Hasan", "Selin"};
const char* const kUnvanEki[] = {"Ticaret Ltd. Şti.", "Gıda San. Tic. A.Ş.", "Yapı Market", "Elektrik Ltd. Şti.",
                                 "Kırtasiye", "Ev Gereçleri", "Temizlik Ürünleri", "Hırdavat Tic."};

// A stock group and the material for its card names. Each product is combined with each variant,
// onEk starts the stock code, and the purchase price is drawn between fiyatAlt and fiyatUst.
struct StokGrubu {
    // Read as Latin-1 when written, as onEk and birim are, so these stay ASCII; the product and
    // variant texts are read as UTF-8.
    const char* ad;
    const char* onEk;
    double kdv;
    double fiyatAlt, fiyatUst;
    const char* birim;
    std::vector<const char*> urunler;
    std::vector<const char*> cesitler;
};

const std::vector<StokGrubu>& stokGruplari() {
    static const std::vector<StokGrubu> g = {
        {"GIDA", "GD", 1, 15, 180, "Adet",
         {"Makarna", "Pirinç", "Bulgur", "Un", "Şeker", "Çay", "Ayçiçek Yağı", "Zeytinyağı", "Mercimek", "Nohut"},
         {"500 g", "1 kg", "2 kg", "5 kg", "Ekonomik"}},
        {"TEMIZLIK", "TM", 20, 25, 260, "Adet",
         {"Çamaşır Deterjanı", "Bulaşık Deterjanı", "Yüzey Temizleyici", "Sıvı Sabun", "Çamaşır Suyu", "Cam Sil"},
         {"750 ml", "1 lt", "2,5 lt", "4 lt", "Yedek"}},
        {"KIRTASIYE", "KR", 20, 5, 120, "Adet",
         {"Tükenmez Kalem", "Kurşun Kalem", "Defter", "A4 Fotokopi Kağıdı", "Zımba", "Dosya", "Silgi"},
         {"Mavi", "Siyah", "Kırmızı", "Paket", "Koli"}},
        {"ELEKTRIK", "EL", 20, 20, 900, "Adet",
         {"LED Ampul", "Uzatma Kablosu", "Priz", "Anahtar", "Sigorta", "Kablo"},
         {"9 W", "12 W", "3'lü", "5'li", "Beyaz", "Krem"}},
        {"HIRDAVAT", "HR", 20, 3, 450, "Adet",
         {"Vida", "Dübel", "Çekiç", "Tornavida", "Pense", "Silikon", "Boya Fırçası"},
         {"4x40", "6x60", "Set", "Büyük", "Küçük"}},
        {"KITAP", "KT", 10, 40, 250, "Adet",
         {"Roman", "Hikâye Kitabı", "Sözlük", "Atlas", "Boyama Kitabı"},
         {"Ciltli", "Karton Kapak", "Cep Boy", "Resimli"}},
        {"MOBILYA", "MB", 20, 400, 4500, "Adet",
         {"Çalışma Masası", "Sandalye", "Kitaplık", "Raf Ünitesi", "Sehpa"},
         {"Ceviz", "Beyaz", "Meşe", "Antrasit"}},
    };
    return g;
}

// Writes the records. It keeps references to the options and the result, so both must outlive it.
// The module pointers are public because DemoKayitlariYaz creates them before yaz and frees them
// after it.
class DemoYazici {
public:
    DemoYazici(const TDemoSecenekleri& S, TDemoSonucu& R) : s_(S), r_(R), zar_(S.Tohum) {}

    // The order matters. Cards need the warehouse names, documents need accounts and cards, and
    // alislar must come before irsaliyeler and satislar, which sell only what eldeki_ shows on
    // hand. uretim adds its three cards after stoklar has opened Stok_Ds, and uretimCalistir uses
    // them later.
    void yaz() {
        donem();
        ayarlar();
        kurlar();
        depolar();
        cariGruplari();
        cariler();
        stokGruplariYaz();
        stoklar();
        bankalar();
        uretim();
        alislar();
        irsaliyeler();
        satislar();
        dovizliFatura();
        odemeler();
        cekler();
        taksitliSatis();
        uretimCalistir();
        siparisVeTeklif();
        // Ends the fixed time that the last saat call left in place.
        platform::setClock({});
    }

private:
    // ---- dates
    void donem() {
        const QDate bugun = s_.Bugun;
        // The period starts two months before the current one, but the month is raised to at least
        // 3 so that it cannot start in the year before. 20 June gives 1 April to 20 June; 10
        // February gives 1 January to 10 February.
        const int ay = std::max(3, bugun.month());
        bas_ = QDate(bugun.year(), ay - 2, 1);
        son_ = std::min(bugun, QDate(bugun.year(), ay, 1).addMonths(1).addDays(-1));
        if (son_ < bas_) son_ = bas_;
    }
    // The i-th of n days spread over the period, in order.
    QDate gun(int i, int n) const {
        const qint64 gunler = bas_.daysTo(son_);
        // i runs from 0 to n - 1, and the last one lands on son_. With 80 days, gun(20, 40) is 80
        // * 20 / 39 = 41 days after bas_. Callers often pass an n larger than their own count so
        // that their dates stop short of the end.
        return bas_.addDays(n <= 1 ? 0 : gunler * i / (n - 1));
    }
    // Sets the program's clock to ten o'clock on the day, so that whatever reads it sees the
    // record's date instead of today's. The setting lasts until the next call, so each step must
    // set its own day before it writes. The day is captured by value because the clock function
    // outlives this call.
    void saat(const QDate& d) {
        platform::setClock([d] { return QDateTime(d, QTime(10, 0)); });
    }
    // Ayar_Ds must be open; DemoKayitlariYaz opens it before yaz runs.
    QString ayar(const char* n) { return D_Genel->Ayar_Ds.fieldByName(QString::fromLatin1(n)).asString(); }

    void ayarlar() {
        hassasiyet::Oku(D_Genel->Ayar_Ds);
    }

    // ---- daily rates of the dollar for every day of the period
    void kurlar() {
        TZtAdQuery& h = D_Genel->DovizHr_Ds;
        if (!h.active()) h.open();
        double alis = 0;
        for (QDate d = bas_; d <= son_; d = d.addDays(1)) {
            const int i = int(bas_.daysTo(d));
            // A slow rise of 0.012 a day with a small wave on top, rounded to four decimals. Day 0
            // gives 34.1; day 10 gives 34.10 + 0.12 + 0.0328 = 34.2528, and the selling rate, 0.4
            // percent higher, is 34.3898.
            alis = std::round((34.10 + 0.012 * i + 0.05 * std::sin(i * 0.7)) * 10000.0) / 10000.0;
            saat(d);
            h.append();
            F(h, "SIMGE").setValue(QStringLiteral("USD"));
            F(h, "DOVIZ").setValue(U("Amerikan Doları"));
            F(h, "TARIH").setValue(d);
            F(h, "ALIS").setValue(alis);
            F(h, "SATIS").setValue(std::round(alis * 1.004 * 10000.0) / 10000.0);
            h.post();
        }
        kur_ = alis;
        // The dollar's own row takes the rate of the last day, so it agrees with the newest daily
        // record. If there is no such row, nothing is added.
        TZtAdQuery& dv = D_Genel->Doviz_Ds;
        dv.close();
        dv.setSql(QStringLiteral("SELECT * FROM DOVIZ WHERE SIMGE='USD'"));
        dv.open();
        if (!dv.isEmpty()) {
            dv.edit();
            F(dv, "ALIS").setValue(alis);
            F(dv, "SATIS").setValue(std::round(alis * 1.004 * 10000.0) / 10000.0);
            F(dv, "TARIH").setValue(son_);
            dv.post();
        }
        dv.close();
    }

    // ---- warehouses
    void depolar() {
        TZtAdQuery& d = stok_->Depo_Ds;
        if (!d.active()) d.open();
        for (auto [kod, ad] : {std::pair{"MRK", "Merkez Depo"}, std::pair{"SUBE", "Şube Depo"}}) {
            d.append();
            F(d, "DEPOKODU").setValue(QString::fromLatin1(kod));
            F(d, "DEPOADI").setValue(U(ad));
            F(d, "YETKILI").setValue(U("Depo Sorumlusu"));
            d.post();
        }
        // Cards and document lines name a warehouse by this text, so it must match the DEPOADI
        // values written above. Index 0 is the main warehouse and index 1 the branch.
        depolar_ = {U("Merkez Depo"), U("Şube Depo")};
    }

    // ---- current accounts
    void cariGruplari() {
        TZtAdQuery& g = cari_->CariGrup_Ds;
        if (!g.active()) g.open();
        for (const char* ad : {"MÜŞTERİ", "BAYİ", "TEDARİKÇİ", "PERAKENDE"}) {
            g.append();
            F(g, "GRUP_ADI").setValue(U(ad));
            F(g, "ACIKLAMA").setValue(U(ad));
            g.post();
        }
    }
    void cariler() {
        TZtAdQuery& c = cari_->Cari_Ds;
        c.close();
        c.setSql(QStringLiteral("SELECT * FROM CARI"));
        c.open();
        // Must be at least 2: the first account is a supplier and the second a customer, and
        // musteri and tedarikci keep drawing until they find one of their kind.
        const int n = s_.CariSayisi;
        for (int i = 0; i < n; ++i) {
            // One account in six is a supplier. Of the others, those with i % 5 == 4 are private
            // persons: 4, 9, 14 and 19, but not 24, which is a supplier.
            const bool tedarikci = i % 6 == 0;
            const bool sahis = !tedarikci && i % 5 == 4;
            // 7 shares no factor with 10, so the first names run through the whole list before
            // repeating; the step of 3 over the eight title endings below works the same way.
            const QString soyad = U(kSoyadlar[i % 20]), ad = U(kAdlar[(i * 7) % 10]);
            // Each draw moves the shared generator on, so adding, removing or reordering one
            // changes all the data that follows for the same seed.
            const int il = zar_.aralik(0, 7);
            c.append();
            // The number counts suppliers and customers together: T0001, M0002, M0003. Codes stay
            // clear of the foreign supplier's T9001 while there are fewer than 9001 accounts.
            F(c, "CARIKODU").setValue(QStringLiteral("%1%2").arg(tedarikci ? QStringLiteral("T") : QStringLiteral("M"))
                                          .arg(i + 1, 4, 10, QLatin1Char('0')));
            if (sahis) {
                F(c, "ADI").setValue(ad);
                F(c, "SOYADI").setValue(soyad);
            } else {
                // A company also gets a first and last name, while a person gets no title; the
                // empty UNVANI is what the code after the post tests.
                F(c, "UNVANI").setValue(soyad + QLatin1Char(' ') + U(kUnvanEki[(i * 3) % 8]));
                F(c, "ADI").setValue(ad);
                F(c, "SOYADI").setValue(soyad);
            }
            // The tests are tried in turn, so a supplier or person never reaches the i % 3 test.
            // Account 3 becomes a dealer and account 1 an ordinary customer.
            F(c, "GRUBU").setValue(tedarikci ? U("TEDARİKÇİ") : sahis ? U("PERAKENDE") : i % 3 == 0 ? U("BAYİ") : U("MÜŞTERİ"));
            F(c, "ADRES1").setValue(U("%1. Sokak No: %2").arg(zar_.aralik(1, 120)).arg(zar_.aralik(1, 60)));
            F(c, "ILCE1").setValue(U(kIlceler[il]));
            F(c, "IL1").setValue(U(kIller[il]));
            F(c, "VERGI_DR").setValue(U(kVergiDaireleri[il]));
            // The step of 7919 is larger than the random part of at most 999, so two accounts
            // cannot get the same number.
            F(c, "VERGI_NO").setValue(DemoVergiNo(quint32(100000000 + i * 7919 + zar_.aralik(0, 999))));
            F(c, "TEL1").setValue(QStringLiteral("0%1 %2 %3").arg(zar_.aralik(212, 466)).arg(zar_.aralik(200, 999))
                                      .arg(zar_.aralik(1000, 9999)));
            F(c, "EMAIL").setValue(QStringLiteral("iletisim%1@ornek.com.tr").arg(i + 1));
            F(c, "KPB_KLIM").setValue(double(tedarikci ? 0 : zar_.aralik(2, 20) * 5000));
            F(c, "KPB_KLIMUYAR").setValue(tedarikci ? QStringLiteral("0") : QStringLiteral("1"));
            F(c, "DVZKUL").setValue(QStringLiteral("0"));  // a domestic account keeps local money only
            c.post();
            // The key is not set above, so it is read back after the post. A person has no title,
            // so the first and last name stand in for it in documents.
            hesaplar_.push_back({F(c, "BLCRKODU").asFloat(), F(c, "CARIKODU").asString(),
                                 F(c, "UNVANI").asString().isEmpty() ? ad + QLatin1Char(' ') + soyad : F(c, "UNVANI").asString(),
                                 tedarikci});
        }
        // the foreign supplier keeps its account in dollars
        c.append();
        F(c, "CARIKODU").setValue(QStringLiteral("T9001"));
        F(c, "UNVANI").setValue(QStringLiteral("Global Supplies Inc."));
        F(c, "GRUBU").setValue(U("TEDARİKÇİ"));
        F(c, "ADRES1").setValue(QStringLiteral("Industrial Park 12"));
        F(c, "IL1").setValue(QStringLiteral("Hamburg"));
        F(c, "DVZKUL").setValue(QStringLiteral("1"));
        F(c, "DVZBRM").setValue(QStringLiteral("USD"));
        c.post();
        // Kept out of hesaplar_, so tedarikci never draws it for an invoice in local money. That
        // is why the count below adds one.
        dovizli_ = {F(c, "BLCRKODU").asFloat(), F(c, "CARIKODU").asString(), F(c, "UNVANI").asString(), true};
        r_.Cari = int(hesaplar_.size()) + 1;
    }
    // What of the wish is on hand (a wholesaler sells no goods it lacks).
    double satilabilir(const Kart& k, double Istek) const {
        const auto it = eldeki_.find(k.kod);
        const double var = it == eldeki_.end() ? 0 : it->second;
        return std::max(0.0, std::min(Istek, var));
    }
    // Draws until a customer comes up, so the number of draws varies. The reference stays valid
    // because hesaplar_ does not grow after cariler.
    const Hesap& musteri() {
        for (;;) {
            const Hesap& h = zar_.sec(hesaplar_);
            if (!h.tedarikci) return h;
        }
    }
    const Hesap& tedarikci() {
        for (;;) {
            const Hesap& h = zar_.sec(hesaplar_);
            if (h.tedarikci) return h;
        }
    }
    // Cari_Ds on the account, as the account search leaves it.
    void cariyeGit(double kod) {
        TZtAdQuery& c = cari_->Cari_Ds;
        if (!c.active()) c.open();
        // A first miss may only mean that the loaded rows are older than the account, so the set
        // is opened again and searched once more.
        if (!c.locate(QStringLiteral("BLCRKODU"), kod)) {
            c.close();
            c.open();
            c.locate(QStringLiteral("BLCRKODU"), kod);
        }
    }

    // ---- stock cards
    void stokGruplariYaz() {
        TZtAdQuery& g = stok_->StokGrup_Ds;
        if (!g.active()) g.open();
        for (const StokGrubu& sg : stokGruplari()) {
            g.append();
            F(g, "GRUP_ADI").setValue(QString::fromLatin1(sg.ad));
            g.post();
        }
    }
    void stoklar() {
        TZtAdQuery& k = stok_->Stok_Ds;
        k.close();
        k.setSql(QStringLiteral("SELECT * FROM STOK"));
        k.open();
        const auto& gruplar = stokGruplari();
        QMap<QString, int> sira;
        for (int i = 0; i < s_.StokSayisi; ++i) {
            const StokGrubu& sg = gruplar[i % gruplar.size()];
            // Numbers the cards within their group, from 1, as a new map entry starts at 0. The
            // products change fastest, then the variants, and after all pairs a round number is
            // added. In the food group card 11 is "Makarna 1 kg", and card 51, after 10 * 5 pairs,
            // is "Makarna 500 g 2".
            const int n = ++sira[QString::fromLatin1(sg.ad)];
            const QString urun = U(sg.urunler[(n - 1) % sg.urunler.size()]);
            const QString cesit = U(sg.cesitler[((n - 1) / sg.urunler.size()) % sg.cesitler.size()]);
            const int tur = int((n - 1) / (sg.urunler.size() * sg.cesitler.size()));
            const QString cinsi = urun + QLatin1Char(' ') + cesit + (tur ? QStringLiteral(" %1").arg(tur + 1) : QString());
            // The draw gives a fraction from 0 to 0.999 of the price range, so the upper price is
            // not quite reached. For 15 to 180 a fraction of 0.5 gives 97.50.
            const double alis = std::round((sg.fiyatAlt + (sg.fiyatUst - sg.fiyatAlt) * (zar_.sayi() % 1000) / 1000.0) * 100) / 100;
            // Twelve digits, to which the check digit is added below. Card 1 gives 1000037, padded
            // to nine digits: 869001000037. The step of 37 keeps the codes apart.
            const QString govde = QStringLiteral("869%1").arg(1000000 + i * 37, 9, 10, QLatin1Char('0')).left(12);
            k.append();
            F(k, "STOKKODU").setValue(QStringLiteral("%1-%2").arg(QString::fromLatin1(sg.onEk)).arg(n, 4, 10, QLatin1Char('0')));
            F(k, "CINSI").setValue(cinsi);
            F(k, "GRUP_ADI").setValue(QString::fromLatin1(sg.ad));
            F(k, "BIRIMI").setValue(QString::fromLatin1(sg.birim));
            F(k, "BARKODU").setValue(govde + Ean13CheckDigit(govde));
            F(k, "KDV").setValue(sg.kdv);
            F(k, "FIYAT_ALIS").setValue(alis);
            // The three sale prices are 35, 25 and 18 percent above the purchase price.
            // Multiplying by 135 and dividing by 100 rounds to two decimals: 97.50 becomes 131.63,
            // 121.88 and 115.05.
            F(k, "FIYAT_SATIS1").setValue(std::round(alis * 135) / 100);
            F(k, "FIYAT_SATIS2").setValue(std::round(alis * 125) / 100);
            F(k, "FIYAT_SATIS3").setValue(std::round(alis * 118) / 100);
            F(k, "DVZKUL").setValue(QStringLiteral("0"));
            F(k, "DEPOKUL").setValue(QStringLiteral("1"));
            F(k, "DEPOADI").setValue(depolar_[0]);
            F(k, "UYARI").setValue(QStringLiteral("0"));
            F(k, "MIN_STOK").setValue(5.0);
            k.post();
            // Later steps take cards from this list by fixed index, the highest being 43 in
            // siparisVeTeklif, so StokSayisi must be at least 44.
            kartlar_.push_back({F(k, "BLSTKODU").asFloat(), F(k, "STOKKODU").asString(), cinsi, alis, sg.kdv});
        }
        r_.Stok = int(kartlar_.size());
    }
    // Like cariyeGit, but it also sets the query back to the whole table before the second try, so
    // a narrower selection left in Stok_Ds cannot hide the card.
    void stogaGit(double kod) {
        TZtAdQuery& k = stok_->Stok_Ds;
        if (!k.active() || !k.locate(QStringLiteral("BLSTKODU"), kod)) {
            k.close();
            k.setSql(QStringLiteral("SELECT * FROM STOK"));
            k.open();
            k.locate(QStringLiteral("BLSTKODU"), kod);
        }
    }

    // ---- bank accounts
    void bankalar() {
        TZtAdQuery& b = banka_->Banka_Ds;
        if (!b.active()) b.open();
        for (auto [ad, sube, no] : {std::tuple{"Ziraat Bankası", "Merkez", "TR120001000000123456789001"},
                                    std::tuple{"İş Bankası", "Kadıköy", "TR450006400000112233445566"}}) {
            b.append();
            F(b, "BANKA_ADI").setValue(U(ad));
            F(b, "SUBESI").setValue(U(sube));
            F(b, "HESAP_NO").setValue(QString::fromLatin1(no));
            F(b, "HESAP_TURU").setValue(ayar("PARA_SIMGE"));
            b.post();
        }
        // Movements and cheques name a bank by this text, so the list must match the BANKA_ADI
        // values written above.
        bankaAdlari_ = {U("Ziraat Bankası"), U("İş Bankası")};
    }

    // ---- invoices
    void faturaBasla(int durum, const Hesap& h, const QDate& tarih) {
        FatDurum = durum;
        AlisTarafi = durum == 1 || durum == 3 || durum == 4;
        saat(tarih);
        // Emptied for each invoice so that a warning quotes only the messages of its own save.
        mesajlar_.clear();
        db::DataSet& f = fatura_->Fatura_Ds;
        if (!f.active()) {
            // A key of -1 is there to open the set for inserting without loading the saved
            // invoices.
            fatura_->Fatura_Ds.setSql(QStringLiteral("SELECT * FROM FATURA WHERE BLFTKODU=-1"));
            f.open();
        }
        cariyeGit(h.kod);
        f.insert();
        F(f, "TARIHI").setValue(tarih);
        F(f, "BLCRKODU").setValue(h.kod);
        F(f, "CARIKODU").setValue(h.cariKodu);
        F(f, "UNVANI").setValue(h.unvan);
        // The invoice starts in local money; dovizliFatura overwrites these flags before it adds
        // lines.
        F(f, "CRDVZKUL").setValue(QStringLiteral("0"));
        F(f, "DVZKUL").setValue(QStringLiteral("0"));
        F(f, "KPBDVZ_CR").setValue(QStringLiteral("1"));
        F(f, "KPBDVZ_ST").setValue(QStringLiteral("1"));
        F(f, "VADE").setValue(tarih.addDays(30));
    }
    // A line from the card as the grid's code column fills it; then the quantity.
    // The quantity is typed first: the fill keeps it, takes the price of the
    // account's price list (the purchase price on a purchase) and the
    // header's discount rate, and posts the line.
    void faturaSatiri(const Kart& k, double miktar, const QString& depo) {
        // The sign follows AlisTarafi, so faturaBasla must have run for this invoice: a line of 20
        // adds 20 on a purchase and takes 20 off on a sale.
        eldeki_[k.kod] += AlisTarafi ? miktar : -miktar;
        // The card must be current before StokBilgiFatAktar, which fills the line from it.
        stogaGit(k.kod);
        db::DataSet& l = fatura_->FaturaHr_T;
        if (!l.active()) l.open();
        l.append();
        F(l, "MIKTARI").setValue(miktar);
        fatura_->StokBilgiFatAktar(depo);
        if (l.editing()) l.post();
    }
    // The first discount of the header, which every line added after takes.
    void iskonto(double oran) {
        db::DataSet& f = fatura_->Fatura_Ds;
        F(f, "ISK_KUL1").setValue(oran > 0 ? QStringLiteral("1") : QStringLiteral("0"));
        F(f, "ISK_ORAN1").setValue(oran);
    }
    bool faturaKaydet(const char* ne) {
        // The totals are worked out from the lines before the header is posted. The abort itself
        // carries no text here, so the warning is built from what the message hook collected.
        // Exceptions of other types are not caught and end the run.
        fatura_->FaturaHareketTopla();
        try {
            fatura_->Fatura_Ds.post();
            ++r_.Fatura;
            return true;
        } catch (const db::SilentAbort&) {
            r_.Uyarilar << U("%1 kaydedilemedi: %2").arg(U(ne), mesajlar_.join(QStringLiteral(" | ")));
            fatura_->Fatura_Ds.cancel();
            return false;
        }
    }

    void alislar() {
        // opening purchases bring every card in, into both warehouses
        const int n = 18;
        for (int i = 0; i < n; ++i) {
            const Hesap& t = tedarikci();
            // Three invoices share a date, and the dates use only the first 6 of 30 steps, so the
            // goods come in early in the period.
            faturaBasla(4, t, gun(i / 3, 30));
            F(fatura_->Fatura_Ds, "FATURA_NO").setValue(QStringLiteral("AF%1").arg(i + 1, 5, 10, QLatin1Char('0')));
            if (i % 4 == 0) iskonto(3);
            // Invoice i takes cards i, i + 18, i + 36 and so on, so each card is bought exactly
            // once here. The quantity is a drawn amount of money divided by the price, rounded to
            // fives and kept between 10 and 200: 12000 at 97.50 gives 125, while at 4000 it gives
            // 5, raised to 10. Cards whose index divides by 7, the food group, go to the branch
            // warehouse.
            for (size_t j = size_t(i); j < kartlar_.size(); j += n)
                faturaSatiri(kartlar_[j], std::clamp(std::round(zar_.aralik(6000, 20000) / kartlar_[j].alis / 5) * 5, 10.0, 200.0),
                            depolar_[j % 7 == 0 ? 1 : 0]);
            faturaKaydet("Alış faturası");
        }
    }

    void satislar() {
        const int n = 90;
        for (int i = 0; i < n; ++i) {
            const Hesap& m = musteri();
            // No sale is dated in the first 14 days, which leaves room for the opening purchases.
            // In a period of 80 days sale 0 moves from day 0 to day 14 and sale 17 from day 13 to
            // day 16, while sale 19 keeps its day 15.
            faturaBasla(0, m, gun(i, n + 10) > bas_.addDays(14) ? gun(i, n + 10) : bas_.addDays(14 + i % 5));
            // Every fifth sale gets 5 percent and multiples of 11 get 10; a number that is both,
            // such as 55, gets 5 because that test comes first. The call stands before the lines
            // since they take the rate as they are added.
            iskonto(i % 5 == 0 ? 5 : i % 11 == 0 ? 10 : 0);
            const int satir = zar_.aralik(2, 7);
            for (int j = 0; j < satir; ++j) {
                const Kart& k = zar_.sec(kartlar_);
                // The same card may be drawn twice in one invoice. faturaSatiri lowers the count
                // at once, so the second draw sees only what is left.
                const double miktar = satilabilir(k, zar_.aralik(1, 12));
                if (miktar > 0) faturaSatiri(k, miktar, depolar_[0]);
            }
            faturaKaydet("Satış faturası");
        }
    }

    // A purchase from the foreign supplier in dollars at the day's rates.
    void dovizliFatura() {
        // Falls two thirds of the way into the period. The step runs after satislar, so its goods
        // are not on hand for those sales even where their dates are later.
        const QDate tarih = gun(2, 4);
        faturaBasla(4, dovizli_, tarih);
        db::DataSet& f = fatura_->Fatura_Ds;
        F(f, "FATURA_NO").setValue(QStringLiteral("GS-2024-118"));
        F(f, "CRDVZKUL").setValue(QStringLiteral("1"));
        F(f, "DVZKUL").setValue(QStringLiteral("1"));
        F(f, "DVZBRM").setValue(QStringLiteral("USD"));
        F(f, "DVZ_HSISLE_CR").setValue(QStringLiteral("1"));
        // The currency flags and the date must be set before the rates are fetched, and the rates
        // before the lines are added. If the fetch fails, a warning is kept and the invoice is
        // still written.
        if (!fatura_->KurAktar()) r_.Uyarilar << U("Dövizli faturanın kurları alınamadı");
        // Takes cards 3, 10, 17 and 24, which all belong to the electrical group, as the groups
        // repeat every seven cards.
        for (int j = 0; j < 4; ++j) faturaSatiri(kartlar_[size_t(j * 7 + 3)], 20, depolar_[0]);
        faturaKaydet("Dövizli alış faturası");
    }

    // ---- dispatch notes: sales notes, the first ones invoiced from their notes
    void irsaliyeler() {
        db::DataSet& h = irs_->Irsaliye_Ds;
        const int n = 12;
        for (int i = 0; i < n; ++i) {
            const Hesap& m = musteri();
            // The notes sit at steps 4, 12, up to 92 of 104, evenly spread and clear of the last
            // days.
            const QDate tarih = gun(i * 8 + 4, n * 8 + 8);
            IrsGelenGiden = false;
            saat(tarih);
            if (!h.active()) {
                irs_->Irsaliye_Ds.setSql(QStringLiteral("SELECT * FROM IRSALIYE WHERE BLIRKODU=-1"));
                h.open();
            }
            cariyeGit(m.kod);
            h.insert();
            F(h, "TARIHI").setValue(tarih);
            F(h, "BLCRKODU").setValue(m.kod);
            F(h, "CARIKODU").setValue(m.cariKodu);
            F(h, "UNVANI").setValue(m.unvan);
            for (const char* k : {"CRDVZKUL", "DVZKUL", "DVZ_HSISLE_CR", "DVZ_HSISLE_ST"}) F(h, k).setValue(QStringLiteral("0"));
            for (const char* k : {"KPBDVZ_CR", "KPBDVZ_ST"}) F(h, k).setValue(QStringLiteral("1"));
            // the goods leave with the note; the account is posted by its invoice
            F(h, "STOKHR_ISLE").setValue(QStringLiteral("1"));
            F(h, "CARIHR_ISLE").setValue(QStringLiteral("0"));
            std::vector<std::pair<const Kart*, double>> satirlar;
            for (int j = 0; j < 3; ++j) {
                const Kart& k = zar_.sec(kartlar_);
                const double miktar = satilabilir(k, zar_.aralik(1, 6));
                if (!(miktar > 0)) continue;
                eldeki_[k.kod] -= miktar;
                stogaGit(k.kod);
                db::DataSet& l = irs_->IrsaliyeHr_T;
                if (!l.active()) l.open();
                l.append();
                F(l, "MIKTARI").setValue(miktar);
                irs_->StokBilgiIrsAktar(depolar_[0]);
                if (l.editing()) l.post();
                // A pointer into kartlar_, which is not changed after stoklar, so it still holds
                // when the invoice is written below.
                satirlar.push_back({&k, miktar});
            }
            irs_->IrsaliyeHareketTopla();
            try {
                h.post();
                ++r_.Irsaliye;
            } catch (const db::SilentAbort&) {
                r_.Uyarilar << U("İrsaliye kaydedilemedi: %1").arg(mesajlar_.join(QStringLiteral(" | ")));
                h.cancel();
                continue;
            }
            // Notes 0 to 5 go on to an invoice; 6 to 11 stay open.
            if (i >= n / 2) continue;
            // the invoice of the note: what the note posted, it does not post again
            const QString no = F(h, "IRSALIYE_NO").asString();
            // Two days after the note, but not past the end of the period.
            faturaBasla(0, m, tarih.addDays(2) > son_ ? son_ : tarih.addDays(2));
            db::DataSet& f = fatura_->Fatura_Ds;
            F(f, "IRS_NO").setValue(no);
            F(f, "IRS_TARIHI").setValue(tarih);
            // Reads the flags of the note just posted, so h must still stand on it. The note has
            // stock 1 and account 0, so its invoice gets stock 0 and account 1; between them each
            // side is posted once.
            const auto tersi = [&h](const char* n) {
                return F(h, n).asString() == QLatin1String("1") ? QStringLiteral("0") : QStringLiteral("1");
            };
            F(f, "STOKHR_ISLE").setValue(tersi("STOKHR_ISLE"));
            F(f, "CARIHR_ISLE").setValue(tersi("CARIHR_ISLE"));
            for (const auto& [k, m2] : satirlar) {
                faturaSatiri(*k, m2, depolar_[0]);
                // faturaSatiri has just taken the quantity off a second time. With 20 on hand and
                // 6 on the note, the count goes to 14, then to 8 with the invoice line, and back
                // to 14 here.
                eldeki_[k->kod] += m2;  // the note moved the goods already
            }
            faturaKaydet("İrsaliyeli fatura");
        }
    }

    // ---- cash, bank and current-account movements
    TZtAdQuery& hareket(const Hesap& h, const QDate& tarih, const char* turu, double tutar, const QString& isTuru) {
        saat(tarih);
        mesajlar_.clear();
        cariyeGit(h.kod);
        TZtAdQuery& c = cari_->CariHr_Ds;
        if (!c.active()) {
            // Opens the set for adding without loading the saved movements.
            c.setSql(QStringLiteral("SELECT * FROM CARIHR WHERE BLCHKODU IS NULL"));
            c.open();
        }
        c.append();
        F(c, "BLCRKODU").setValue(h.kod);
        F(c, "CARIKODU").setValue(h.cariKodu);
        F(c, "UNVANI").setValue(h.unvan);
        F(c, "TARIHI").setValue(tarih);
        F(c, "TUTAR_TURU").setValue(QString::fromLatin1(turu));
        F(c, "TUTAR").setValue(tutar);
        F(c, "IS_TURU").setValue(isTuru);
        return c;
    }
    bool hareketKaydet(TZtAdQuery& c, const char* ne) {
        try {
            c.post();
            ++r_.CariHareket;
            return true;
        } catch (const db::SilentAbort&) {
            r_.Uyarilar << U("%1 kaydedilemedi: %2").arg(U(ne), mesajlar_.join(QStringLiteral(" | ")));
            c.cancel();
            return false;
        }
    }
    void odemeler() {
        const QString kasa = ayar("KASA_ADI").isEmpty() ? QStringLiteral("KASA1") : ayar("KASA_ADI");
        for (int i = 0; i < 30; ++i) {
            // Two receipts from customers for each payment to a supplier: 20 and 10 of the 30
            // movements.
            const bool tahsilat = i % 3 != 2;
            const Hesap& h = tahsilat ? musteri() : tedarikci();
            const QDate tarih = gun(i + 6, 40);
            // Amounts run from 250 to 6000 in steps of 50.
            const double tutar = zar_.aralik(5, 120) * 50;
            const bool nakit = i % 2 == 0;
            TZtAdQuery& c = hareket(h, tarih, tahsilat ? "0" : "1", tutar, nakit ? U("Nakit") : U("Havale"));
            if (nakit) F(c, "KASA_ADI").setValue(kasa);
            else F(c, "BANKA_ADI").setValue(bankaAdlari_[i % 2]);
            F(c, "ACIKLAMA").setValue(tahsilat ? U("Tahsilat") : U("Ödeme"));
            hareketKaydet(c, "Cari hareket");
        }
    }

    // ---- cheques and notes: received from customers, given to suppliers, in several states
    void cekler() {
        Bordro bordro;
        // Points to a local object, so it has to be cleared before this method returns. If an
        // exception leaves early, the destructor of Geri in DemoKayitlariYaz clears it.
        CSBordro = &bordro;
        CekSenHrkAcik = true;
        // One cheque or note to write: whether it comes from a customer, whether it is a cheque,
        // and its later state.
        struct Evrak {
            bool musteriden, cek;
            const char* durum;  // the state it is brought to afterwards (empty: stays)
        };
        const Evrak evraklar[] = {
            {true, true, ""},              {true, true, "Tahsil Edildi"}, {true, true, "Bankada"},
            {true, false, ""},             {true, false, "Tahsil Edildi"}, {true, true, ""},
            {false, false, ""},            {false, false, "Ödendi"},      {false, true, ""},
        };
        int no = 0;
        for (const Evrak& e : evraklar) {
            // Raised before anything can skip the rest of the loop, so a failed save leaves a gap
            // in the numbers but does not shift the dates and numbers of the next ones.
            ++no;
            const Hesap& h = e.musteriden ? musteri() : tedarikci();
            const QDate tarih = gun(no * 3 + 5, 40);
            // Filled before the post, because the slip fields are read through CSBordro and not
            // from the movement. Document 1 is cheque C4413 and document 4 is note S4452. A note
            // has no bank, so both bank fields stay empty.
            bordro.d = {{QStringLiteral("CS_EVRAKNO"), QStringLiteral("%1%2").arg(e.cek ? QStringLiteral("C") : QStringLiteral("S"))
                                                           .arg(4400 + no * 13)},
                        {QStringLiteral("CEK_BANKA"), e.cek ? bankaAdlari_[no % 2] : QString()},
                        {QStringLiteral("BANKA_SUBE"), e.cek ? U("Merkez") : QString()},
                        {QStringLiteral("KESIDE_YERI"), U(kIller[no % 8])}};
            TZtAdQuery& c = hareket(h, tarih, e.musteriden ? "0" : "1", zar_.aralik(10, 60) * 250,
                                    e.cek ? U("Çek") : U("Senet"));
            F(c, "CEK_TIPI").setValue(e.musteriden ? (e.cek ? U("Müşteri Çeki") : U("Müşteri Senedi"))
                                                   : (e.cek ? U("Kendi Çekim") : U("Kendi Senedim")));
            // Due 50 days after its date for the first document and 90 days for the ninth.
            F(c, "VADE").setValue(tarih.addDays(45 + no * 5));
            F(c, "ACIKLAMA").setValue(e.cek ? U("Çek") : U("Senet"));
            if (!hareketKaydet(c, "Çek/senet hareketi")) continue;
            ++r_.CekSenet;
            // The link to the cheque card is read back after the post. Without a positive link the
            // card could not be found later, so its change of state is left out.
            const double bag = F(c, "CEK_BAGNO").asFloat();
            if (!*e.durum || !(bag > 0)) continue;
            durumlar_.push_back({bag, U(e.durum), tarih.addDays(10)});
        }
        CekSenHrkAcik = false;
        CSBordro = nullptr;
        // the states afterwards, as the cheque card saves them
        TZtAdQuery& cs = cek_->CekSen_Ds;
        // Done after all documents are posted, with CekSenHrkAcik off again. Each card is opened
        // by its key, on a date ten days after its movement but not past the end of the period.
        for (const auto& d : durumlar_) {
            saat(d.tarih > son_ ? son_ : d.tarih);
            finans::Ac(cs, QStringLiteral("SELECT * FROM CEKSENET WHERE BLCSKODU=:P1"), {d.kod});
            if (cs.isEmpty()) continue;
            cs.edit();
            F(cs, "EVRAK_DURUMU").setValue(d.durum);
            // A document placed at the bank names the bank; the collected and paid ones name the
            // cash box.
            if (d.durum == QLatin1String("Bankada")) F(cs, "BANKA_ADI").setValue(bankaAdlari_[0]);
            else F(cs, "KASA_ADI").setValue(ayar("KASA_ADI").isEmpty() ? QStringLiteral("KASA1") : ayar("KASA_ADI"));
            try {
                cs.post();
            } catch (const db::SilentAbort&) {
                r_.Uyarilar << U("Çek/senet durumu kaydedilemedi: %1").arg(mesajlar_.join(QStringLiteral(" | ")));
                cs.cancel();
            }
        }
        cs.close();
    }

    // ---- an instalment sale
    void taksitliSatis() {
        const Hesap& m = musteri();
        saat(gun(20, 40));
        cariyeGit(m.kod);
        TD_Taksit& t = *taksit_;
        // The date is set before PlanAc, so the plan is opened with it already in place.
        t.IslemTarihi = gun(20, 40);
        t.PlanAc();
        TZtAdQuery& p = t.Taksit_Ds;
        p.append();
        F(p, "TAKSIT_ADI").setValue(U("6 Taksitli Satış"));
        // 12000 less 2000 down leaves 10000, which five instalments divide evenly into 2000 each.
        // The down payment and the five together make the six in the name.
        F(p, "TOPLAM").setValue(12000.0);
        F(p, "PESINAT").setValue(2000.0);
        F(p, "KASA_ADI").setValue(ayar("KASA_ADI").isEmpty() ? QStringLiteral("KASA1") : ayar("KASA_ADI"));
        F(p, "TAKSIT_ADEDI").setValue(5);
        F(p, "TPL_KUSURAT").setValue(0.0);
        F(p, "ACIKLAMA").setValue(U("Mobilya takımı taksitli satış"));
        // Called when the amounts are in and before the post, so its results are saved with the
        // plan.
        t.TaksitAyarla();
        try {
            p.post();
            t.IlkTaksitTarihi = t.IslemTarihi.addMonths(1);
            // The plan must be posted first. If DetayOlustur fails, PlanUygula is not called, and
            // one warning covers both.
            if (!t.DetayOlustur() || !t.PlanUygula()) r_.Uyarilar << U("Taksit planı uygulanamadı: %1").arg(mesajlar_.join(QStringLiteral(" | ")));
        } catch (const db::SilentAbort&) {
            r_.Uyarilar << U("Taksit planı kaydedilemedi: %1").arg(mesajlar_.join(QStringLiteral(" | ")));
            p.cancel();
        }
    }

    // ---- production: a desk of boards and screws
    void uretim() {
        urun_ = ekKart("MB-URUN", U("Çalışma Masası (Üretim)"), 0);
        tahta_ = ekKart("HM-TAHTA", U("Sunta Levha 18 mm"), 350);
        vida_ = ekKart("HM-VIDA", U("Mobilya Vidası (Paket)"), 40);
    }
    // Adds a card to the set stoklar left open and returns it without putting it into kartlar_, so
    // random sales never pick the desk or its materials.
    Kart ekKart(const char* kod, const QString& ad, double alis) {
        TZtAdQuery& k = stok_->Stok_Ds;
        k.append();
        F(k, "STOKKODU").setValue(QString::fromLatin1(kod));
        F(k, "CINSI").setValue(ad);
        F(k, "GRUP_ADI").setValue(QStringLiteral("MOBILYA"));
        F(k, "BIRIMI").setValue(QStringLiteral("Adet"));
        F(k, "KDV").setValue(20.0);
        F(k, "FIYAT_ALIS").setValue(alis);
        // Materials sell at 40 percent above cost: 350 gives 490 and 40 gives 56. The desk has no
        // purchase price, so it gets a fixed sale price.
        F(k, "FIYAT_SATIS1").setValue(alis > 0 ? std::round(alis * 140) / 100 : 2400.0);
        F(k, "DVZKUL").setValue(QStringLiteral("0"));
        F(k, "DEPOKUL").setValue(QStringLiteral("1"));
        F(k, "DEPOADI").setValue(depolar_[0]);
        F(k, "UYARI").setValue(QStringLiteral("0"));
        k.post();
        ++r_.Stok;
        return {F(k, "BLSTKODU").asFloat(), QString::fromLatin1(kod), ad, alis, 20};
    }
    void uretimCalistir() {
        // the materials come in by a purchase first
        faturaBasla(4, tedarikci(), gun(1, 40));
        F(fatura_->Fatura_Ds, "FATURA_NO").setValue(QStringLiteral("AF09001"));
        // Ten desks need 2 boards and 1 pack of screws each, so 20 boards and 10 packs; these
        // quantities cover that with some left over.
        faturaSatiri(tahta_, 40, depolar_[0]);
        faturaSatiri(vida_, 30, depolar_[0]);
        faturaKaydet("Hammadde alış faturası");
        TD_Uretim& u = *uretim_;
        db::DataSet& r = u.Uretim_Ds;
        if (!r.active()) u.UretimlerAc();
        r.insert();
        F(r, "URTKODU").setValue(QStringLiteral("MASA-01"));
        F(r, "BLSTKODU").setValue(urun_.kod);
        F(r, "STOKKODU").setValue(urun_.stokKodu);
        F(r, "CINSI").setValue(urun_.cinsi);
        F(r, "DEPO_KUL").setValue(QStringLiteral("1"));
        F(r, "DEPO_ADI").setValue(depolar_[0]);
        db::DataSet& l = u.UretimHr_Ds;
        // What one desk takes. With the labour line below it comes to 2 * 350 + 40 + 150 = 890 a
        // desk.
        for (auto [k, miktar] : {std::pair{&tahta_, 2.0}, std::pair{&vida_, 1.0}}) {
            l.append();
            F(l, "BLSTKODU").setValue(k->kod);
            F(l, "STOKKODU").setValue(k->stokKodu);
            F(l, "CINSI").setValue(k->cinsi);
            F(l, "MIKTARI").setValue(miktar);
            F(l, "FIRE").setValue(0.0);
            F(l, "KPB_FIYAT").setValue(k->alis);
            F(l, "DEPO_KUL").setValue(QStringLiteral("1"));
            F(l, "DEPO_ADI").setValue(depolar_[0]);
            l.post();
        }
        // Labour is not a stock card, so the line has no card key, code or warehouse, just a name
        // and a price.
        l.append();
        F(l, "CINSI").setValue(U("İşçilik"));
        F(l, "MIKTARI").setValue(1.0);
        F(l, "FIRE").setValue(0.0);
        F(l, "KPB_FIYAT").setValue(150.0);
        l.post();
        try {
            // The recipe is saved before it is produced, since UretimYap works on a saved one. The
            // clock is then moved to the production day, and a negative result means failure.
            r.post();
            TUretimIstegi istek;
            istek.Tarih = gun(3, 40);
            saat(istek.Tarih);
            istek.Miktar = 10;
            istek.Aciklama = U("MB-URUN Çalışma Masası Mamül Üretimi");
            istek.Gorunur = false;
            if (u.UretimYap(istek) < 0) r_.Uyarilar << U("Üretim yapılamadı: %1").arg(mesajlar_.join(QStringLiteral(" | ")));
        } catch (const db::SilentAbort&) {
            r_.Uyarilar << U("Üretim kaydedilemedi: %1").arg(mesajlar_.join(QStringLiteral(" | ")));
            // The abort can come from the post or from UretimYap. In the second case the record is
            // already saved and there is nothing to cancel.
            if (r.editing()) r.cancel();
        }
    }

    // ---- one open order and one quotation
    void siparisVeTeklif() {
        const Hesap& m = musteri();
        saat(son_);
        SipGelenGiden = true;
        db::DataSet& s = siparis_->Siparis_Ds;
        if (!s.active()) {
            siparis_->Siparis_Ds.setSql(QStringLiteral("SELECT * FROM SIPARIS WHERE BLSPKODU=-1"));
            s.open();
        }
        cariyeGit(m.kod);
        s.insert();
        F(s, "BLCRKODU").setValue(m.kod);
        F(s, "CARIKODU").setValue(m.cariKodu);
        F(s, "UNVANI").setValue(m.unvan);
        for (const char* n : {"CRDVZKUL", "DVZKUL"}) F(s, n).setValue(QStringLiteral("0"));
        F(s, "KPBDVZ").setValue(QStringLiteral("1"));
        for (int j = 0; j < 4; ++j) {
            // Cards 5, 16, 27 and 38, in quantities of 10, 15, 20 and 25. eldeki_ is left alone,
            // as an order moves no goods.
            const Kart& k = kartlar_[size_t(j * 11 + 5)];
            db::DataSet& l = siparis_->SiparisHr_T;
            if (!l.active()) l.open();
            l.append();
            if (siparis_->StokBul("STOKKODU", k.stokKodu)) {
                siparis_->StokBilgiSipAktar();
                // Unlike the invoice lines, the quantity goes in after the fill, so a line that
                // the fill has posted is opened again.
                if (!l.editing()) l.edit();
            }
            F(l, "MIKTARI").setValue(double(10 + j * 5));
            siparis_->SiparisHareketTopla(QStringLiteral("MIKTARI"));
            if (l.editing()) l.post();
        }
        siparis_->SiparisHareketTopla();
        try {
            s.post();
        } catch (const db::SilentAbort&) {
            r_.Uyarilar << U("Sipariş kaydedilemedi: %1").arg(mesajlar_.join(QStringLiteral(" | ")));
            s.cancel();
        }

        const Hesap& m2 = musteri();
        // Set before the insert, as with the other document globals, so that it already holds for
        // the new quotation.
        AlinanTeklif = false;
        db::DataSet& t = teklif_->Teklif_Ds;
        if (!t.active()) {
            teklif_->Teklif_Ds.setSql(QStringLiteral("SELECT * FROM TEKLIF WHERE BLTKKODU=-1"));
            t.open();
        }
        cariyeGit(m2.kod);
        t.insert();
        F(t, "BLCRKODU").setValue(m2.kod);
        F(t, "CARIKODU").setValue(m2.cariKodu);
        F(t, "UNVANI").setValue(m2.unvan);
        F(t, "CRDVZKUL").setValue(QStringLiteral("0"));
        F(t, "DVZKUL").setValue(QStringLiteral("0"));
        F(t, "KPBDVZ").setValue(QStringLiteral("1"));
        for (int j = 0; j < 3; ++j) {
            // Cards 9, 26 and 43, in quantities of 5, 6 and 7.
            const Kart& k = kartlar_[size_t(j * 17 + 9)];
            stogaGit(k.kod);
            db::DataSet& l = teklif_->TeklifHr_T;
            if (!l.active()) l.open();
            l.append();
            F(l, "MIKTARI").setValue(double(5 + j));
            teklif_->StokBilgiTeklifAktar();
            if (l.editing()) l.post();
        }
        teklif_->TeklifHareketTopla();
        try {
            t.post();
        } catch (const db::SilentAbort&) {
            r_.Uyarilar << U("Teklif kaydedilemedi: %1").arg(mesajlar_.join(QStringLiteral(" | ")));
            t.cancel();
        }
    }

public:
    std::unique_ptr<TD_Cari> cari_;
    std::unique_ptr<TD_Kasa> kasa_;
    std::unique_ptr<TD_Banka> banka_;
    std::unique_ptr<TD_CekSen> cek_;
    std::unique_ptr<TD_Taksit> taksit_;
    std::unique_ptr<TD_Stok> stok_;
    std::unique_ptr<TD_Fatura> fatura_;
    std::unique_ptr<TD_Irsaliye> irs_;
    std::unique_ptr<TD_Siparis> siparis_;
    std::unique_ptr<TD_Teklif> teklif_;
    std::unique_ptr<TD_Uretim> uretim_;
    // Texts shown through the message hook since the list was last emptied; the warnings quote
    // them.
    QStringList mesajlar_;

private:
    // A state change put off until all cheques and notes are posted: the card's key, its new state
    // and the day of the change.
    struct Durum {
        double kod;
        QString durum;
        QDate tarih;
    };
    const TDemoSecenekleri& s_;
    TDemoSonucu& r_;
    Zar zar_;
    QDate bas_, son_;
    double kur_ = 0;
    QStringList depolar_, bankaAdlari_;
    std::vector<Hesap> hesaplar_;
    Hesap dovizli_;
    std::vector<Kart> kartlar_;
    // A double works as the key here because the values are read from the key field and never
    // computed, so equal cards compare equal. One figure stands for the card in whatever warehouse
    // it lies.
    std::map<double, double> eldeki_;  // quantity on hand by card key
    Kart urun_, tahta_, vida_;
    std::vector<Durum> durumlar_;
};

} // namespace

// Connects to an existing year file, writes the records and returns the counts and warnings.
// Settings are opened before the modules are made, since the steps read them, and all modules are
// gone before the connection closes.
TDemoSonucu DemoKayitlariYaz(const QString& YilDosyasi, const TDemoSecenekleri& Secenek) {
    TDemoSonucu sonuc;
    TD_Genel g;
    // Puts the globals back when the function ends, by return or by exception. It is declared
    // after g and so destroyed first, which means D_Genel no longer points to g when g goes away.
    // The module, user and hook return to their earlier values; the rest are set to fixed
    // defaults.
    struct Geri {
        TD_Genel* modul = D_Genel;
        QString kullanici = AktifKullanici;
        decltype(ZtGenel1->FOnMessageHook) kanca = ZtGenel1->FOnMessageHook;
        ~Geri() {
            D_Genel = modul;
            AktifKullanici = kullanici;
            ZtGenel1->FOnMessageHook = kanca;
            platform::setClock({});
            FatDurum = 0;
            AlisTarafi = false;
            SipGelenGiden = IrsGelenGiden = AlinanTeklif = false;
            CekSenHrkAcik = false;
            CSBordro = nullptr;
            D_Kasa = nullptr;
            D_Banka = nullptr;
            D_CekSen = nullptr;
            D_Taksit = nullptr;
        }
    } geri;
    D_Genel = &g;
    AktifKullanici = QStringLiteral("Yetkili");
    // the many commits need not each reach the disk; the forced writes come
    // back before the folder counts as made
    db::ServiceManager().setForcedWrites(YilDosyasi, false);
    g.Lumora_DB.setParam(QStringLiteral("Database"), YilDosyasi);
    g.Lumora_DB.connect();
    g.Ayar_Ds.open();
    hassasiyet::Oku(g.Ayar_Ds);
    {
        DemoYazici y(Secenek, sonuc);
        // questions are answered yes (keep going), every text is kept for the report
        ZtGenel1->FOnMessageHook = [&y](bool& accept, TMesajHookType, const QString& text, int& result) {
            y.mesajlar_ << text;
            accept = true;
            result = mrYes;
        };
        y.cari_ = std::make_unique<TD_Cari>();
        y.kasa_ = std::make_unique<TD_Kasa>();
        // The global points to the new module as soon as it exists, so modules built after it and
        // the steps of yaz find it there.
        D_Kasa = y.kasa_.get();
        y.banka_ = std::make_unique<TD_Banka>();
        D_Banka = y.banka_.get();
        y.cek_ = std::make_unique<TD_CekSen>();
        D_CekSen = y.cek_.get();
        y.taksit_ = std::make_unique<TD_Taksit>();
        D_Taksit = y.taksit_.get();
        y.stok_ = std::make_unique<TD_Stok>();
        y.fatura_ = std::make_unique<TD_Fatura>();
        y.irs_ = std::make_unique<TD_Irsaliye>();
        y.siparis_ = std::make_unique<TD_Siparis>();
        y.teklif_ = std::make_unique<TD_Teklif>();
        y.uretim_ = std::make_unique<TD_Uretim>();
        y.yaz();
        // The modules are freed in the reverse order of their creation, while the connection is
        // still open.
        y.uretim_.reset();
        y.teklif_.reset();
        y.siparis_.reset();
        y.irs_.reset();
        y.fatura_.reset();
        y.stok_.reset();
        y.taksit_.reset();
        y.cek_.reset();
        y.banka_.reset();
        y.kasa_.reset();
        y.cari_.reset();
    }
    g.Ayar_Ds.close();
    // Commits what is still pending, since the connection is closed next.
    g.Lumora_DB.Transaction().commit();
    g.Lumora_DB.disconnect();
    db::ServiceManager().setForcedWrites(YilDosyasi, true);
    return sonuc;
}
