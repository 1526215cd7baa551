/*
 * Keeps bulk stock movements in the memory table Hr_T until Aktar posts them. Card data enters
 * through StokBilgAktar or StokBilgAktarBellek; field handlers then load rates and recompute
 * prices and amounts, and satirKontrolu checks and rounds a row before each post. The card behind
 * the current row is D_Stok->Stok_Ds, which KartaGit moves to the row's stock. Writing a field can
 * start further writes, so the order of assignments matters in much of this code, and hesapta_
 * keeps the recalculation from calling itself.
 */
#include "stock/TopluStokHr.h"

#include "stock/D_StokU.h"
#include "stock/StokOrtak.h"

#include "company/D_Sirket.h"
#include "company/Oturum.h"
#include "core/general/ZtGenel.h"
#include "documents/common/BelgeRutin.h"
#include "platform/Clock.h"
#include "platform/db/Abort.h"
#include "shell/generaldata/D_Genel.h"
#include "shell/generaldata/Doviz.h"
#include "shell/generaldata/Hassasiyet.h"
#include "shell/menu/AnaMenu.h"

#include <QCoreApplication>

bool TopluStokGirisAcik = false;

using namespace stok::detail;

namespace {

const QString kBir = QStringLiteral("1"), kSifir = QStringLiteral("0");

double yuvarla(double v, int ond) { return double(TZtGenelCmp::SayiYuvarla(v, ond, sydOtomatik)); }

// This card dataset is shared with other stock code, so reopening it here also changes the card
// seen there.
TZtAdQuery& kart() { return D_Stok->Stok_Ds; }

// A closed or empty card counts as a flag that is off, so callers need no check of their own.
bool kartBir(const char* n) { return kart().active() && !kart().isEmpty() && bir(kart(), n); }

// The column name is pasted into the SQL text and must be a constant from the code; only the value
// is bound as a parameter.
void kartAc(const char* Kolon, const QVariant& Deger) {
    TZtAdQuery& k = kart();
    k.close();
    k.setSql(QStringLiteral("SELECT * FROM STOK WHERE %1 = :DEGER").arg(QString::fromLatin1(Kolon)));
    k.paramByName(QStringLiteral("DEGER")).setValue(Deger);
    k.open();
}

} // namespace

// The fields come first because kurallar finds them by name to attach its handlers.
TTopluStokHr::TTopluStokHr() {
    alanlar();
    Hr_S.setDataSet(&Hr_T);
    Hr_T.open();
    kurallar();
}

// These handlers capture this object, and Hr_T is destroyed only after this body has run. Clearing
// them keeps the table from calling back into a half-destroyed object. The onCalcFields handler
// captures nothing and can stay.
TTopluStokHr::~TTopluStokHr() {
    for (int i = 0; i < Hr_T.fieldCount(); ++i) Hr_T.field(i).onChange = nullptr;
    Hr_T.afterInsert = Hr_T.beforePost = Hr_T.beforeDelete = nullptr;
}

void TTopluStokHr::alanlar() {
    using db::FieldType;
    struct A {
        const char* ad;
        FieldType tur;
        int boy;
    } const alanlar[] = {
        {"BLSHKODU", FieldType::Float, 0},    {"BLSTKODU", FieldType::Float, 0},    {"STOKKODU", FieldType::String, 30},
        {"BARKODU", FieldType::String, 30},   {"CINSI", FieldType::String, 50},     {"GRUP_ADI", FieldType::String, 15},
        {"BIRIMI", FieldType::String, 15},    {"IS_TURU", FieldType::String, 1},    {"TARIHI", FieldType::Date, 0},
        {"EVRAK_NO", FieldType::String, 20},  {"MIKTARI", FieldType::Float, 0},     {"KPB_FIYAT", FieldType::Float, 0},
        {"KPB_TUTAR", FieldType::Float, 0},   {"DOVIZ_FIYAT", FieldType::Float, 0}, {"DOVIZ_TUTAR", FieldType::Float, 0},
        {"DVZKUL", FieldType::String, 1},     {"DVZBRM", FieldType::String, 4},     {"KPBDVZ", FieldType::String, 1},
        {"DVZ_HSISLE", FieldType::String, 1}, {"DVZ_ALIS", FieldType::Float, 0},    {"DVZ_SATIS", FieldType::Float, 0},
        {"DEPOKUL", FieldType::String, 1},    {"DEPOADI", FieldType::String, 30},   {"CARIKODU", FieldType::String, 30},
        {"ACIKLAMA", FieldType::String, 50},  {"OZEL_KODU", FieldType::String, 15}, {"CROZELKODU", FieldType::String, 15},
        {"FATURA_STOK", FieldType::String, 1}, {"IRSSTOK", FieldType::String, 1},   {"BIRIM2", FieldType::String, 10},
        {"BIRIM_CARPAN", FieldType::Float, 0}, {"SERI_NO_BSL", FieldType::Float, 0}, {"SERI_NO_BTS", FieldType::Float, 0},
        {"KAYDEDEN", FieldType::String, 20},  {"DUZENLEYEN", FieldType::String, 20}, {"ONAY_KODU", FieldType::String, 10},
    };
    for (const A& a : alanlar) Hr_T.addField(QString::fromLatin1(a.ad), a.tur, a.boy);
    // IS_TURU, TARIHI, MIKTARI, KPB_FIYAT and KPB_TUTAR are the required
    // columns, but a row without a date or a quantity stays in the grid for
    // correction: the posting run passes such rows over.
    // the yes/no columns of the grid, each true when its flag is "1"
    const char* const bayraklar[][3] = {{"DVZKUL2", "DVZKUL", "Evet;Hayır"},
                                        {"KPBDVZ2", "KPBDVZ", "KPB;Dvz"},
                                        {"DVZ_HSISLE2", "DVZ_HSISLE", "Dvz;KPB"},
                                        {"DEPOKUL2", "DEPOKUL", "Evet;Hayır"},
                                        {"IS_TURU2", "IS_TURU", "Giriş;Çıkış"}};
    // These columns only show the stored flags: the grid displays the Boolean through its pair of
    // texts, while edits go to the one-character column. Degistir takes the name of the calculated
    // column and flips the flag behind it.
    for (const auto& b : bayraklar) {
        db::Field& c = Hr_T.addField(QString::fromLatin1(b[0]), FieldType::Boolean, 0, db::FieldKind::Calculated);
        c.displayFormat = QString::fromUtf8(b[2]);
    }
    Hr_T.onCalcFields = [](db::DataSet& ds) {
        for (auto [c, n] : {std::pair{"DVZKUL2", "DVZKUL"}, {"KPBDVZ2", "KPBDVZ"}, {"DVZ_HSISLE2", "DVZ_HSISLE"},
                            {"DEPOKUL2", "DEPOKUL"}, {"IS_TURU2", "IS_TURU"}})
            f(ds, c).setValue(bir(ds, n));
    };
    auto bicim = [this](const char* n, const QString& d, const QString& e) {
        f(Hr_T, n).displayFormat = d;
        f(Hr_T, n).editFormat = e;
    };
    bicim("MIKTARI", MiktarDisplayFormat, MiktarEditFormat);
    bicim("KPB_FIYAT", FiyatDisplayFormat, FiyatEditFormat);
    bicim("KPB_TUTAR", KpbDisplayFormat, KpbEditFormat);
    bicim("DVZ_ALIS", KurDisplayFormat, KurEditFormat);
    bicim("DVZ_SATIS", KurDisplayFormat, KurEditFormat);
    bicim("DOVIZ_FIYAT", DvzDisplayFormat, DvzEditFormat);
    bicim("DOVIZ_TUTAR", DvzDisplayFormat, DvzEditFormat);
}

void TTopluStokHr::kurallar() {
    Hr_T.afterInsert = [this](db::DataSet&) { yeniSatir(); };
    Hr_T.beforePost = [this](db::DataSet&) { satirKontrolu(); };
    // The abort keeps the row when the user says no. Aktar turns the question off while it removes
    // rows it has finished with.
    Hr_T.beforeDelete = [](db::DataSet&) {
        if (SilmeOnayiSor && !kutu(tr_("Kayıt Silinsin mi?"), "Soru", true, 0x20)) db::Abort();
    };
    auto hesap = [this](db::Field&) { Kurlacarp2(); };
    // Kurlacarp2 writes some of these same fields, so this wiring relies on its hesapta_ check to
    // end the chain.
    for (const char* n : {"MIKTARI", "KPB_FIYAT", "DOVIZ_FIYAT", "DVZ_HSISLE", "KPBDVZ"}) f(Hr_T, n).onChange = hesap;
    // The rates have to be loaded before the conversion uses them. A cleared currency, or a row
    // not kept in currency, leaves rates and prices alone.
    f(Hr_T, "DVZBRM").onChange = [this](db::Field&) {
        if (!bir(Hr_T, "DVZKUL") || s(Hr_T, "DVZBRM").isEmpty()) return;
        Kuraktar2();
        Kurlacarp2();
    };
    // Turning the flag on proposes the warehouse of the stock card, and turning it off empties the
    // name. Writing DEPOADI leads to DepoBul through the next handler, where an empty name is
    // ignored.
    f(Hr_T, "DEPOKUL").onChange = [this](db::Field&) {
        if (!Hr_T.editing()) return;
        const bool depolu = bir(Hr_T, "DEPOKUL");
        if (depolu) {
            if (KartaGit()) f(Hr_T, "DEPOADI").setValue(f(kart(), "DEPOADI").value());
        } else {
            f(Hr_T, "DEPOADI").clear();
        }
        if (DepoKolonuSaltOkunur) DepoKolonuSaltOkunur(!depolu);
    };
    f(Hr_T, "DEPOADI").onChange = [this](db::Field&) { DepoBul(); };
}

// Runs after every insert into Hr_T, so a row appended by StokBilgAktar already has its direction,
// date and a quantity of 1 when the card data arrives. The IS_TURU set here decides whether that
// row takes the buying or the selling price.
void TTopluStokHr::yeniSatir() {
    db::DataSet& h = Hr_T;
    if (ayarBir("SHOTONO"))
        f(h, "EVRAK_NO").setValue(ayar("SHBASEK") + NumaraSifirDoldur(QString::number(sonraki("STOKHRKODU_GEN")),
                                                                    ayar("SHBASSAYI")) +
                                  ayar("SHSONEK"));
    f(h, "TARIHI").setValue(platform::now().date());
    f(h, "IS_TURU").setValue(ayar("SH_TUTAR_TURU"));
    f(h, "MIKTARI").setValue(1.0);
    if (KolonaGit) KolonaGit(QStringLiteral("BARKODU"));
}

bool TTopluStokHr::KartaGit() {
    const double key = f(Hr_T, "BLSTKODU").asFloat();
    // A null or zero key means that no stock has been chosen yet, so the card dataset is left as
    // it is.
    if (!(key > 0)) return false;
    // The query runs only when the open card is a different stock, which makes repeated calls for
    // one row cheap.
    if (!kart().active() || kart().isEmpty() || f(kart(), "BLSTKODU").asFloat() != key) kartAc("BLSTKODU", key);
    return !kart().isEmpty();
}

// Sets the three currency flags as a consistent group. A row without currency has DVZKUL "0",
// KPBDVZ "1" and DVZ_HSISLE "0"; the defaults from the settings apply only if the company setting,
// the card and SHDVZKUL all allow currency. DVZKUL must be written first: writing KPBDVZ starts
// Kurlacarp2, which would set it back to "1" while DVZKUL is still off.
void TTopluStokHr::dovizBayraklari(bool KartDovizli) {
    db::DataSet& h = Hr_T;
    if (!ayarBir("DVZKUL") || !KartDovizli) {
        f(h, "DVZKUL").setValue(kSifir);
        f(h, "KPBDVZ").setValue(kBir);
        f(h, "DVZ_HSISLE").setValue(kSifir);
        return;
    }
    f(h, "DVZKUL").setValue(ayar("SHDVZKUL"));
    if (!ayarBir("SHDVZKUL")) {
        f(h, "KPBDVZ").setValue(kBir);
        f(h, "DVZ_HSISLE").setValue(kSifir);
    } else {
        f(h, "KPBDVZ").setValue(ayar("SHKPBDVZ"));
        f(h, "DVZ_HSISLE").setValue(ayar("SHDVZ_HSISLE"));
    }
}

// Fills the row in a fixed order: stock fields, currency flags, currency, price, warehouse, post.
// Each step's handlers read what the earlier ones wrote. The flags come from Stok_Ds and not from
// Ds, which is why both must stand on the same stock.
void TTopluStokHr::StokBilgAktar(bool EditIns, db::DataSet& Ds) {
    db::DataSet& h = Hr_T;
    if (!EditIns) h.append();
    else if (!h.editing()) h.edit();
    for (const char* n : {"BLSTKODU", "STOKKODU", "BARKODU"}) f(h, n).setValue(f(Ds, n).value());
    // An empty text on the card does not wipe what the row already holds.
    for (const char* n : {"GRUP_ADI", "BIRIMI", "CINSI"})
        if (!s(Ds, n).isEmpty()) f(h, n).setValue(f(Ds, n).value());
    dovizBayraklari(kartBir("DVZKUL"));
    // Comes after the flags because the handler of DVZBRM loads no rates while DVZKUL is off.
    if (ayarBir("DVZKUL") && kartBir("DVZKUL") && !s(Ds, "DVZBRM").isEmpty()) f(h, "DVZBRM").setValue(f(Ds, "DVZBRM").value());
    const bool giris = bir(h, "IS_TURU");
    // A row priced in foreign money looks up its price in STOKDVZ by stock and currency, and gets
    // 0 if there is no such record. Other rows take the price from Ds. In both cases IS_TURU "1"
    // means FIYAT_ALIS and anything else FIYAT_SATIS1, and writing the price makes Kurlacarp2
    // derive the other price and the amounts.
    if (bir(h, "DVZKUL") && s(h, "KPBDVZ") == kSifir) {
        TZtAdQuery& d = D_Stok->StokDvz_Ara_Ds;
        d.close();
        d.setSql(QStringLiteral("SELECT * FROM STOKDVZ WHERE BLSTKODU = :BLSTKODU AND UPPERTR(SIMGE) = :SIMGE"));
        d.paramByName(QStringLiteral("BLSTKODU")).setValue(f(h, "BLSTKODU").value());
        d.paramByName(QStringLiteral("SIMGE")).setValue(TZtGenelCmp::ZtUpperCase(s(h, "DVZBRM")));
        d.open();
        const double fiyat = d.isEmpty() ? 0.0 : f(d, giris ? "FIYAT_ALIS" : "FIYAT_SATIS1").asFloat();
        d.close();
        f(h, "DOVIZ_FIYAT").setValue(fiyat);
    } else {
        f(h, "KPB_FIYAT").setValue(f(Ds, giris ? "FIYAT_ALIS" : "FIYAT_SATIS1").value());
    }
    if (ayarBir("DEPOKUL") && kartBir("DEPOKUL")) f(h, "DEPOKUL").setValue(kBir);
    // The post runs satirKontrolu, which can still refuse the row.
    h.post();
}

void TTopluStokHr::StokBilgAktarBellek(bool EditIns, db::DataSet& Ds) {
    db::DataSet& h = Hr_T;
    if (!EditIns) h.append();
    else if (!h.editing()) h.edit();
    // The source table may have fewer columns; a missing one leaves the row's field untouched.
    for (const char* n : {"BLSTKODU", "STOKKODU", "BARKODU", "GRUP_ADI", "BIRIMI", "CINSI"})
        if (db::Field* x = Ds.findField(QString::fromLatin1(n))) f(h, n).setValue(x->value());
    // kartBir below reads Stok_Ds, so the card must first be moved to this row's stock. If there
    // is no such card, the flags fall back to a row without currency or warehouse.
    KartaGit();
    dovizBayraklari(kartBir("DVZKUL"));
    if (bir(h, "DVZKUL") && kartBir("DVZKUL")) f(h, "DVZBRM").setValue(f(kart(), "DVZBRM").value());
    if (ayarBir("DEPOKUL") && kartBir("DEPOKUL")) f(h, "DEPOKUL").setValue(kBir);
    h.post();
}

void TTopluStokHr::Kuraktar2() {
    if (!Hr_T.editing()) return;
    stok::KurlariYukle(Hr_T);
}

// The company setting outranks the row: with AYAR's DVZKUL off, a row marked as currency is still
// calculated as a local one.
bool TTopluStokHr::satirDovizli() { return ayarBir("DVZKUL") && bir(Hr_T, "DVZKUL"); }

// The row's rate of one direction by its currency-account flag (cases 1 to 4).
double TTopluStokHr::kur(bool DovizeCevir) {
    // With the flag on, converting to foreign money is case 1 and back to local money case 4; with
    // it off they are 2 and 3.
    const bool hesaba = bir(Hr_T, "DVZ_HSISLE");
    const int islem = DovizeCevir ? (hesaba ? 1 : 2) : (hesaba ? 4 : 3);
    return DovizIslemKuru(islem, f(Hr_T, "DVZ_ALIS").asFloat(), f(Hr_T, "DVZ_SATIS").asFloat());
}

// Derives the missing price and both amounts from the price that leads. KPBDVZ "0" makes the
// foreign price lead: 10 at a rate of 32.5 with quantity 3 gives KPB_FIYAT 325, DOVIZ_TUTAR 30 and
// KPB_TUTAR 975. With "1" the local price leads and is divided: 325 / 32.5 = 10.
void TTopluStokHr::Kurlacarp2() {
    db::DataSet& h = Hr_T;
    // The writes below fire the onChange handlers that lead back here, so a nested call returns at
    // once. Birak lowers the flag on every way out, exceptions included; left raised, it would
    // stop all later recalculation.
    if (hesapta_ || !h.editing()) return;
    hesapta_ = true;
    struct Birak {
        bool& b;
        ~Birak() { b = false; }
    } birak{hesapta_};
    const double mik = f(h, "MIKTARI").asFloat();
    auto sifirla = [&h] {
        for (const char* n : {"KPB_FIYAT", "KPB_TUTAR", "DOVIZ_FIYAT", "DOVIZ_TUTAR"}) f(h, n).setValue(0.0);
    };
    // A local row has no foreign side, so that price and amount are zeroed and KPBDVZ is forced to
    // "1", whatever it held.
    if (!satirDovizli()) {
        f(h, "KPBDVZ").setValue(kBir);
        f(h, "DOVIZ_FIYAT").setValue(0.0);
        f(h, "DOVIZ_TUTAR").setValue(0.0);
        if (f(h, "KPB_FIYAT").asFloat() == 0) sifirla();
        f(h, "KPB_TUTAR").setValue(f(h, "KPB_FIYAT").asFloat() * mik);
        return;
    }
    if (!bir(h, "KPBDVZ")) {
        const double dvz = f(h, "DOVIZ_FIYAT").asFloat();
        if (dvz == 0) return sifirla();
        const double r = kur(false);
        double kpb = r == 0 ? 0.0 : dvz * r;
        // The price is rounded before it is multiplied, so the amount agrees with the price shown.
        // With two decimals, 324.567 becomes 324.57, and three pieces make 973.71 instead of
        // 973.701.
        if (kpb > 0) kpb = yuvarla(kpb, fiyatOnd());
        f(h, "KPB_FIYAT").setValue(kpb);
        f(h, "DOVIZ_TUTAR").setValue(dvz * mik);
        f(h, "KPB_TUTAR").setValue(kpb * mik);
        return;
    }
    const double kpb = f(h, "KPB_FIYAT").asFloat();
    if (kpb == 0) return sifirla();
    const double r = kur(true);
    // A rate of 0 gives a price of 0 here instead of a division by zero. Aktar asks sifirKurHatasi
    // later whether such a row may be posted.
    double dvz = r == 0 ? 0.0 : kpb / r;
    if (dvz > 0) dvz = yuvarla(dvz, dvzOnd());
    f(h, "DOVIZ_FIYAT").setValue(dvz);
    f(h, "KPB_TUTAR").setValue(kpb * mik);
    f(h, "DOVIZ_TUTAR").setValue(dvz * mik);
}

// An empty or known name passes silently. For an unknown one the user either goes to the warehouse
// card or loses the name, which is cleared only if the row is being edited.
void TTopluStokHr::DepoBul() {
    const QString ad = s(Hr_T, "DEPOADI");
    if (ad.isEmpty()) return;
    if (say(QStringLiteral("SELECT COUNT(*) FROM DEPO WHERE UPPERTR(DEPOADI) = ?"), {TZtGenelCmp::ZtUpperCase(ad)}) > 0)
        return;
    if (kutu(tr_("Böyle bir depo mevcut değil. Şimdi eklemek ister misiniz?"), "Soru", true, 0x20)) {
        // The global carries the typed name for the time the warehouse form is opened. Temizle
        // empties it afterwards, also on an exception, so a later opening does not find an old
        // name.
        YeniDepoAdi = ad;
        struct Temizle {
            ~Temizle() { YeniDepoAdi.clear(); }
        } temizle;
        if (anamenu::Kayitli(QStringLiteral("TK_DepoF"))) anamenu::FormuAc(QStringLiteral("TK_DepoF"));
        if (DepoListesiYenile) DepoListesiYenile();
    } else if (Hr_T.editing()) {
        f(Hr_T, "DEPOADI").clear();
    }
}

// Kolon names both the STOK column to search and the row field to clear. On a hit Stok_Ds is the
// source as well as the open card, which meets the condition of StokBilgAktar, and the row is
// posted. On a miss only the typed field is cleared and the row stays in edit.
bool TTopluStokHr::bul(const char* Kolon, const QString& Deger, const char* Mesaj) {
    TZtAdQuery& k = kart();
    k.close();
    k.setSql(QStringLiteral("SELECT * FROM STOK WHERE %1(%2) = :DEGER")
                 .arg(QString::fromLatin1(qstrcmp(Kolon, "BARKODU") == 0 ? "UPPER" : "UPPERTR"),
                      QString::fromLatin1(Kolon)));
    k.paramByName(QStringLiteral("DEGER")).setValue(TZtGenelCmp::ZtUpperCase(Deger));
    k.open();
    if (!k.isEmpty()) {
        StokBilgAktar(true, k);
        return true;
    }
    bilgi(Deger + tr_(Mesaj));
    if (!Hr_T.editing()) Hr_T.edit();
    f(Hr_T, Kolon).clear();
    return false;
}

bool TTopluStokHr::StokKoduBul(const QString& Kod) { return bul("STOKKODU", Kod, " Nolu Stok Kodu bulunamadı..."); }

bool TTopluStokHr::BarkodBul(const QString& Barkod) {
    return bul("BARKODU", Barkod, " Nolu barkoda ait stok kartı bulunamadı.");
}

// Leaves the changed row in edit without posting it. The row is put into edit only after the
// checks have passed, so a refused toggle changes nothing in it.
bool TTopluStokHr::Degistir(const QString& Kolon) {
    db::DataSet& h = Hr_T;
    if (!h.active() || h.isEmpty()) return false;
    auto duzenle = [&h] {
        if (!h.editing()) h.edit();
    };
    auto cevir = [&](const char* n) {
        duzenle();
        f(h, n).setValue(bir(h, n) ? kSifir : kBir);
    };
    if (Kolon == QLatin1String("IS_TURU2")) {
        cevir("IS_TURU");
        return true;
    }
    if (Kolon == QLatin1String("DEPOKUL2")) {
        if (!ayarBir("DEPOKUL") || !KartaGit() || !bir(kart(), "DEPOKUL")) return false;
        cevir("DEPOKUL");
        return true;
    }
    const bool dvzKolonu = Kolon == QLatin1String("DVZKUL2"), hesapKolonu = Kolon == QLatin1String("DVZ_HSISLE2"),
               islemKolonu = Kolon == QLatin1String("KPBDVZ2");
    if (!dvzKolonu && !hesapKolonu && !islemKolonu) return false;
    // Currency flags can change only if both the company setting and the stock card allow
    // currency.
    if (!ayarBir("DVZKUL") || !KartaGit() || !bir(kart(), "DVZKUL")) return false;
    if (dvzKolonu) {
        duzenle();
        if (!bir(h, "DVZKUL")) {
            // DVZKUL goes on before the currency is written, because the handler of DVZBRM then
            // loads the rates and recalculates.
            f(h, "DVZKUL").setValue(kBir);
            f(h, "DVZBRM").setValue(f(kart(), "DVZBRM").value());
        } else {
            // With DVZKUL off first, any recalculation started by the next writes already treats
            // the row as local: KPB_FIYAT stays and the foreign figures become 0.
            f(h, "DVZKUL").setValue(kSifir);
            f(h, "DVZ_HSISLE").setValue(kSifir);
            f(h, "KPBDVZ").setValue(kBir);
            f(h, "DVZBRM").clear();
        }
        return true;
    }
    // The account and pricing flags have a meaning only on a row that is kept in currency.
    if (!bir(h, "DVZKUL")) return false;
    cevir(hesapKolonu ? "DVZ_HSISLE" : "KPBDVZ");
    return true;
}

// Runs before every post of Hr_T, including those made by Kopyala and StokBilgAktar. Its aborts
// stop the post after a message has told the user why.
void TTopluStokHr::satirKontrolu() {
    db::DataSet& h = Hr_T;
    if (s(h, "STOKKODU").isEmpty()) {
        bilgi(tr_("Stok Kodunu girmelisiniz..."));
        db::Abort();
    }
    const double key = f(h, "BLSTKODU").asFloat();
    // The card is looked up again by the code when the open one has another key; a code without a
    // card cannot be posted.
    if (!kart().active() || kart().isEmpty() || f(kart(), "BLSTKODU").asFloat() != key) {
        kartAc("STOKKODU", s(h, "STOKKODU"));
        if (kart().isEmpty()) {
            bilgi(tr_("Girdiğiniz stok kodu mevcut değil."));
            db::Abort();
        }
    }
    if (!bir(h, "DVZKUL")) f(h, "DVZBRM").clear();
    if (ayarBir("DEPOKUL") && bir(kart(), "DEPOKUL") && bir(h, "DEPOKUL")) DepoBul();
    // The rounding below writes fields that trigger Kurlacarp2. With the flag raised it returns at
    // once, so rounding one price does not recompute the other.
    hesapta_ = true;
    struct Birak {
        bool& b;
        ~Birak() { b = false; }
    } birak{hesapta_};
    f(h, "MIKTARI").setValue(yuvarla(f(h, "MIKTARI").asFloat(), miktarOnd()));
    f(h, "KPB_FIYAT").setValue(yuvarla(f(h, "KPB_FIYAT").asFloat(), fiyatOnd()));
    f(h, "DOVIZ_FIYAT").setValue(yuvarla(f(h, "DOVIZ_FIYAT").asFloat(), dvzOnd()));
}

// Every row is edited and posted in turn, so the usual recalculation and checks apply to each. A
// row's own flags still decide: a copied KPB_FIYAT is derived anew from DOVIZ_FIYAT where KPBDVZ
// is "0" on a currency row.
bool TTopluStokHr::Kopyala(const QString& Alan) {
    static const QStringList kAlanlar{QStringLiteral("TARIHI"), QStringLiteral("MIKTARI"), QStringLiteral("KPB_FIYAT"),
                                      QStringLiteral("DOVIZ_FIYAT")};
    db::DataSet& h = Hr_T;
    if (!kAlanlar.contains(Alan) || !h.active() || h.recordCount() < 2) return false;
    // Posting before the value is read means that the checked and rounded value is the one copied.
    if (h.editing()) h.post();
    const QVariant deger = h.fieldByName(Alan).value();
    const int satir = h.recNo();
    for (h.first(); !h.eof(); h.next()) {
        h.edit();
        h.fieldByName(Alan).setValue(deger);
        h.post();
    }
    h.setRecNo(satir);
    return true;
}

// The currency row that would post through a rate of 0: its local price
// would stay 0, or the currency account would take a value of 0.
QString TTopluStokHr::sifirKurHatasi() {
    db::DataSet& h = Hr_T;
    if (!satirDovizli()) return {};
    // A row priced in foreign money needs a rate in any case, a locally priced one only when
    // DVZ_HSISLE is on.
    const bool eksik = !bir(h, "KPBDVZ") ? kur(false) == 0 : (bir(h, "DVZ_HSISLE") && kur(true) == 0);
    return eksik ? stok::SifirKurMesaji(s(h, "DVZBRM"), f(h, "TARIHI").asDate()) : QString();
}

// Walks the table once, posting complete rows and taking them out, while rows without quantity or
// date stay. With three rows of which the second has no date, Islenen ends at 2, TarihEksik is
// set, one row remains, and Adim hears 1/3, 2/3 and 3/3.
TTopluStokHr::Sonuc TTopluStokHr::Aktar(const std::function<void(int, int)>& Adim) {
    Sonuc r;
    db::DataSet& h = Hr_T;
    // A row still being typed is posted first, so it passes satirKontrolu and is counted.
    if (h.editing()) h.post();
    // Taken before the loop because removing finished rows shrinks the table.
    const int toplam = h.recordCount();
    TZtAdQuery& hr = D_Stok->StokHr_Ds;
    if (!hr.active()) {
        hr.setSql(QStringLiteral("SELECT * FROM STOKHR WHERE BLSHKODU IS NULL"));
        hr.open();
    }
    const bool otoNo = ayarBir("SHOTONO");
    h.first();
    int yapilan = 0;
    while (!h.eof()) {
        const double key = f(h, "BLSTKODU").asFloat();
        const bool kartVar = KartaGit();
        const bool miktar = f(h, "MIKTARI").asFloat() > 0, tarih = !f(h, "TARIHI").isNull();
        if (!kartVar) {
            kutu(QStringLiteral("[ ") + QString::number(key, 'f', 0) +
                     tr_("] nolu stok kartı bulunamadı. Bu hareket işlenmeden silinecek"),
                 "Dikkat");
        } else {
            if (!miktar) r.MiktarEksik = true;
            if (!tarih) r.TarihEksik = true;
            if (miktar && tarih) {
                // A missing rate ends the run before anything is appended for this row. Rows
                // posted earlier stay posted and are already gone from the grid.
                const QString sifir = sifirKurHatasi();
                if (!sifir.isEmpty()) {
                    kutu(sifir, "Dikkat");
                    r.Durdu = true;
                    break;
                }
                hr.append();
                // the movement rules stamp who recorded it
                TZtGenelCmp::AssignDsRecord(
                    h, hr, {QStringLiteral("BLSHKODU"), QStringLiteral("KAYDEDEN"), QStringLiteral("DUZENLEYEN"),
                            QStringLiteral("ONAY_KODU"), QStringLiteral("DVZKUL2"), QStringLiteral("KPBDVZ2"),
                            QStringLiteral("DVZ_HSISLE2"), QStringLiteral("DEPOKUL2"), QStringLiteral("IS_TURU2")});
                try {
                    hr.post();
                } catch (...) {
                    // Cancelling takes StokHr_Ds out of its failed insert. The exception then
                    // leaves the run before the removal below, so the refused row is still in the
                    // grid.
                    if (hr.editing()) hr.cancel();
                    r.Durdu = true;
                    throw;
                }
                if (!otoNo && ZtGenel1) ZtGenel1->NewKodu(D_Genel->Lumora_DB, QStringLiteral("STOKHRKODU_GEN"), 1);
                ++r.Islenen;
            }
        }
        ++yapilan;
        if (Adim) Adim(yapilan, toplam);
        // Lets the window repaint during a long run; events handled here run in the middle of the
        // loop.
        QCoreApplication::processEvents();
        if (miktar && tarih) {
            SilmeOnayiSor = false;
            struct Geri {
                ~Geri() { SilmeOnayiSor = true; }
            } geri;
            // Removing the row brings the following one under the cursor, so only the branch that
            // keeps its row calls next(). Calling it here too would skip a row.
            h.remove();
        } else {
            h.next();
        }
    }
    return r;
}
