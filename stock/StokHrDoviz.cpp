// The stock movement entry's conversions: rates of the movement currency,
// unit price between local money and the currency, amounts and the
// second-unit quantity. They work on the datasets alone, so the entry form
// calls them while hidden as well as shown.
#include "stock/D_StokU.h"
#include "stock/StokOrtak.h"

#include "core/general/ZtGenel.h"
#include "platform/Clock.h"
#include "shell/generaldata/D_Genel.h"
#include "shell/generaldata/Doviz.h"

#include <QLocale>

// Keeps prices, amounts and quantities of the movement being edited consistent, writing straight
// into the fields of StokHr_Ds. Kuraktar loads the buying and selling rates through KurlariYukle,
// kur picks the one for a direction, and Kurlacarp derives the other price and both amounts from
// it. RxDBMikChange and Miktar2Change convert between the two quantities. KurHesapSerbest is false
// while Kurlacarp writes, and MiktarDegisiyor is true while one quantity writes the other, which
// stops the two from triggering each other endlessly.
bool KurHesapSerbest = true, MiktarDegisiyor = false;

using namespace stok::detail;

namespace {

// Dereferences D_Stok without a test, so callers must have checked the pointer first, as
// duzenleniyor does.
db::DataSet& hr() { return D_Stok->StokHr_Ds; }

bool duzenleniyor() { return D_Stok && hr().active() && hr().editing(); }

void hrOdakla(const char* kontrol) {
    if (stok::formlar().HrOdakla) stok::formlar().HrOdakla(QString::fromLatin1(kontrol));
}

// The movement's rate for one direction by its currency-account flag: cases
// 1 and 2 convert local money to the currency, 3 and 4 the currency to local
// money; 1 and 4 are posted to the currency account.
double kur(bool DovizeCevir) {
    db::DataSet& ds = hr();
    const bool hesaba = bir(ds, "DVZ_HSISLE");
    const int islem = DovizeCevir ? (hesaba ? 1 : 2) : (hesaba ? 4 : 3);
    return DovizIslemKuru(islem, f(ds, "DVZ_ALIS").asFloat(), f(ds, "DVZ_SATIS").asFloat());
}

// Only positive values are rounded; zero and negative ones come back unchanged.
double yuvarla(double v, int ond) { return v > 0 ? double(TZtGenelCmp::SayiYuvarla(v, ond, sydOtomatik)) : v; }

QString kartBayragi(const char* n) {
    TZtAdQuery& k = D_Stok->Stok_Ds;
    // Reads the card Stok_Ds stands on, and gives an empty string when there is none.
    return k.active() && !k.isEmpty() ? s(k, n) : QString();
}

// Only "0" means the price is kept in the currency; an empty flag counts as a local price.
bool dovizFiyatli() { return s(hr(), "KPBDVZ") == QLatin1String("0"); }

} // namespace

namespace stok {

int HrDovizDurumu() {
    if (!D_Stok || !hr().active()) return 3;
    const int d = GorunumDurumu(ayar("DVZKUL"), kartBayragi("DVZKUL"));
    // The general setting and the card decide first; the movement's own flag matters only when
    // they give 1. The result is 1 when currency is in use, 2 or 3 otherwise, with 3 also covering
    // a closed dataset.
    if (d != 1) return d == 2 ? 2 : 3;
    return bir(hr(), "DVZKUL") ? 1 : 2;
}

int HrDepoDurumu() {
    if (!D_Stok || !hr().active()) return 3;
    const int d = GorunumDurumu(ayar("DEPOKUL"), kartBayragi("DEPOKUL"));
    if (d != 1) return d == 2 ? 2 : 3;
    return bir(hr(), "DEPOKUL") ? 1 : 2;
}

void Kurlacarp(double YazilanFiyat) {
    // The local object sets the flag back on every way out, including the early return below and
    // an exception.
    KurHesapSerbest = false;
    struct Serbest {
        ~Serbest() { KurHesapSerbest = true; }
    } serbest;
    if (!duzenleniyor()) return;
    db::DataSet& ds = hr();
    const double mik = f(ds, "MIKTARI").asFloat();
    if (HrDovizDurumu() == 1) {
        if (dovizFiyatli()) {
            f(ds, "DOVIZ_FIYAT").setValue(YazilanFiyat);
            const double k = kur(false);
            // With a rate of 0 the local price keeps its earlier value, which SifirKurHatasi later
            // reports.
            if (k != 0) f(ds, "KPB_FIYAT").setValue(YazilanFiyat * k);
            const double kpb = yuvarla(f(ds, "KPB_FIYAT").asFloat(), fiyatOnd());
            f(ds, "KPB_FIYAT").setValue(kpb);
            f(ds, "DOVIZ_TUTAR").setValue(mik * YazilanFiyat);
            // The local amount uses the rounded price: 10 at a rate of 32.456 with 2 price
            // decimals gives 324.56, so a quantity of 3 gives 973.68 locally and 30 in the
            // currency.
            f(ds, "KPB_TUTAR").setValue(mik * kpb);
        } else {
            f(ds, "KPB_FIYAT").setValue(YazilanFiyat);
            const double k = kur(true);
            // The opposite direction divides: 100 at a rate of 30 with 2 decimals gives 3.33, so a
            // quantity of 2 gives 200 locally and 6.66 in the currency. A rate of 0 gives a
            // currency price of 0 instead of a division by zero.
            const double dvz = k != 0 ? yuvarla(YazilanFiyat / k, dvzOnd()) : 0.0;
            f(ds, "DOVIZ_FIYAT").setValue(dvz);
            f(ds, "KPB_TUTAR").setValue(mik * YazilanFiyat);
            f(ds, "DOVIZ_TUTAR").setValue(mik * dvz);
        }
        return;
    }
    // Without currency use the row becomes purely local, so no currency code, price or amount of
    // an earlier choice remains in it.
    f(ds, "KPB_FIYAT").setValue(YazilanFiyat);
    f(ds, "KPBDVZ").setValue(QStringLiteral("1"));
    f(ds, "DVZBRM").clear();
    f(ds, "DOVIZ_FIYAT").setValue(0.0);
    f(ds, "DOVIZ_TUTAR").setValue(0.0);
    f(ds, "KPB_TUTAR").setValue(mik * YazilanFiyat);
}

void Kurlacarp() {
    if (!duzenleniyor()) return;
    // Recalculates from the price already in the row, choosing the field by the same test the
    // overload uses, so the stored source price is the one that leads.
    const bool doviz = HrDovizDurumu() == 1 && dovizFiyatli();
    Kurlacarp(f(hr(), doviz ? "DOVIZ_FIYAT" : "KPB_FIYAT").asFloat());
}

bool KurlariYukle(db::DataSet& ds) {
    // Rates depend on the date, so without one the amounts are zeroed. This is the only case that
    // returns false, and Kuraktar then moves the focus to the date.
    if (f(ds, "TARIHI").isNull()) {
        kutu(tr_("Öncelikle İşlem Tarihini Girmelisiniz"), "Dikkat");
        f(ds, "KPB_TUTAR").setValue(0.0);
        f(ds, "DOVIZ_TUTAR").setValue(0.0);
        return false;
    }
    const QString simge = s(ds, "DVZBRM");
    const QDate tarih = f(ds, "TARIHI").asDate();
    if (Doviz_BirimKontrol(simge)) {
        const bool bulundu = Doviz_KurKontrol(simge, tarih);
        // A rate found for another day is taken from KurAlis and KurSatis. For today, or when none
        // was found for the date, the rates come from the currency list, or are 0 if the currency
        // is not in it.
        if (bulundu && tarih != platform::now().date()) {
            f(ds, "DVZ_ALIS").setValue(KurAlis);
            f(ds, "DVZ_SATIS").setValue(KurSatis);
        } else {
            TZtAdQuery& dv = D_Genel->Doviz_Ds;
            if (!dv.active()) dv.open();
            const bool var = dv.locate(QStringLiteral("SIMGE"), simge);
            f(ds, "DVZ_ALIS").setValue(var ? f(dv, "ALIS").asFloat() : 0.0);
            f(ds, "DVZ_SATIS").setValue(var ? f(dv, "SATIS").asFloat() : 0.0);
        }
        return true;
    }
    // For an unknown currency, positive rates already in the row are kept and anything else
    // becomes 0.
    for (const char* n : {"DVZ_ALIS", "DVZ_SATIS"})
        if (!(f(ds, n).asFloat() > 0)) f(ds, n).setValue(0.0);
    kutu(tr_("Bu hareket için gerekli olan para birimi bulunamadı.\rİşlem problemlerine yolaçabilir."), "Dikkat");
    return true;
}

void Kuraktar() {
    if (!duzenleniyor()) return;
    if (!KurlariYukle(hr())) {
        hrOdakla("TabSheet1");
        hrOdakla("DBDateEdit1");
    }
}

void RxDBMikChange(double Miktar) {
    if (!duzenleniyor()) return;
    db::DataSet& ds = hr();
    f(ds, "MIKTARI").setValue(Miktar);
    f(ds, "KPB_TUTAR").setValue(Miktar * f(ds, "KPB_FIYAT").asFloat());
    if (ayarBir("DVZKUL") && kartBayragi("DVZKUL") == QLatin1String("1"))
        f(ds, "DOVIZ_TUTAR").setValue(Miktar * f(ds, "DOVIZ_FIYAT").asFloat());
    const double carpan = f(ds, "BIRIM_CARPAN").asFloat();
    // With a factor of 12, a quantity of 24 gives a second quantity of 2. The flag skips this when
    // the change came from Miktar2Change, so the typed value is not overwritten.
    if (carpan > 0 && !MiktarDegisiyor) {
        MiktarDegisiyor = true;
        struct Birak {
            ~Birak() { MiktarDegisiyor = false; }
        } birak;
        f(ds, "MIKTAR2").setValue(Miktar / carpan);
    }
}

void Miktar2Change(double Miktar2) {
    if (!duzenleniyor() || MiktarDegisiyor) return;
    db::DataSet& ds = hr();
    const double carpan = f(ds, "BIRIM_CARPAN").asFloat();
    f(ds, "MIKTAR2").setValue(Miktar2);
    // Without a positive factor only the second quantity is stored and the main one stays.
    if (!(carpan > 0)) return;
    MiktarDegisiyor = true;
    struct Birak {
        ~Birak() { MiktarDegisiyor = false; }
    } birak;
    // Only the quantity is written here; the amounts are recalculated in RxDBMikChange.
    f(ds, "MIKTARI").setValue(Miktar2 * carpan);
}

QString SifirKurMesaji(const QString& Simge, const QDate& Tarih) {
    return Simge + tr_(" dövizinin ") + QLocale().toString(Tarih, QStringLiteral("dd.MM.yyyy")) +
           tr_(" tarihli kuru 0 olduğu için hareket kaydedilemez.") + QLatin1Char('\r') + tr_("Lütfen kuru giriniz.");
}

QString SifirKurHatasi() {
    if (!D_Stok || !hr().active() || HrDovizDurumu() != 1) return {};
    db::DataSet& ds = hr();
    // A currency price always needs a rate to get its local price. A local price needs one only
    // when the movement is posted to the currency account, because the DVZ_ totals are then filled
    // from DOVIZ_TUTAR.
    const bool eksik = dovizFiyatli() ? kur(false) == 0 : (bir(ds, "DVZ_HSISLE") && kur(true) == 0);
    if (!eksik) return {};
    return SifirKurMesaji(s(ds, "DVZBRM"), f(ds, "TARIHI").asDate());
}

} // namespace stok
