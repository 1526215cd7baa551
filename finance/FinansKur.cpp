/*
 * Supplies cash and cheque rows with exchange rates and converts between their local and foreign
 * amounts. In both row namespaces KurAktar stores the rates in the row, KurlaCarp converts with
 * the rates stored there, and SifirKurla lets a save detect a conversion that came to nothing; so
 * the rates must be in place before the conversion. The lookup and the rounding are shared through
 * finans. The two namespaces differ in their column names, their rate selectors and how they read
 * KPBDVZ.
 */
#include "finance/FinansKur.h"

#include "core/util/SayiYuvarla.h"
#include "finance/FinansOrtak.h"
#include "platform/db/DataSet.h"
#include "platform/db/Field.h"
#include "shell/generaldata/D_Genel.h"
#include "shell/generaldata/Doviz.h"

namespace finans {

// On false Alis and Satis are left untouched, which lets a caller pass in the row's present rates
// and keep them.
bool GununKurlari(const QString& Simge, const QDate& Tarih, double& Alis, double& Satis) {
    if (!Doviz_BirimKontrol(Simge)) return false;
    // The rate check stands first in the condition, so it is made for today as well, although its
    // rates are then not used.
    if (Doviz_KurKontrol(Simge, Tarih) && Tarih != Bugun()) {
        Alis = KurAlis;
        Satis = KurSatis;
        return true;
    }
    const auto kur = [&](const char* kolon) {
        // A column name cannot be a bound parameter, so it is put into the text; it comes only
        // from the two literals below. A null or missing rate becomes 0 and the function still
        // returns true, so a caller has to expect zero rates.
        const QVariant v = D_Genel->Lumora_DB.scalar(QStringLiteral("SELECT %1 FROM DOVIZ WHERE SIMGE=?")
                                                         .arg(QLatin1String(kolon)),
                                                     {Simge});
        return v.isValid() && !v.isNull() ? v.toDouble() : 0.0;
    };
    Alis = kur("ALIS");
    Satis = kur("SATIS");
    return true;
}

double KurluTutar(double Tutar, double Kur, bool Yerele) {
    if (Tutar == 0 || Kur == 0) return 0;
    const double v = Yerele ? Tutar * Kur : Tutar / Kur;
    // A negative result is returned without rounding.
    if (!(v > 0)) return v;
    bool ok = false;
    // The precision follows the target money. 10 local at rate 3 is 3.333..., which becomes 3.33
    // with two decimals; a setting that is not a number also means two.
    int ondalik = Ayar(Yerele ? "PRBRHASSAS" : "DVZHASSAS").toInt(&ok);
    if (!ok) ondalik = 2;
    return double(SayiYuvarla(v, ondalik, sydOtomatik));
}

QString SifirKurMesaji(const QString& Simge, const QDate& Tarih) {
    return Simge + T(" para biriminin ") + Tarih.toString(QStringLiteral("dd.MM.yyyy")) +
           T(" tarihli kuru 0 olduğu için tutar çevrilemedi. Kur girilmeden hareket kaydedilemez.");
}

} // namespace finans

namespace kasahr {

using finans::F;
using finans::Metin;

bool KurlaCarpSerbest = true;

namespace {
// Both the program setting and the row's own flag must be on, so switching currencies off makes
// KurlaCarp treat every cash row as local.
bool dovizli(db::DataSet& hr) { return finans::AyarAcik("DVZKUL") && Metin(hr, "DVZKUL") == QLatin1String("1"); }
} // namespace

bool KurAktar(db::DataSet& Hr) {
    if (!Hr.active()) return false;
    if (F(Hr, "TARIHI").isNull()) {
        finans::Kutu(finans::T("Öncelikle İşlem Tarihini Girmelisiniz"), "Dikkat", finans::mbBilgi);
        if (!Hr.editing()) Hr.edit();
        F(Hr, "KPB_TUTAR").setValue(0.0);
        F(Hr, "DOVIZ_TUTAR").setValue(0.0);
        return false;
    }
    // The stored rates are read first as the fallback: if the currency is not found, positive ones
    // are written back and others become 0. True is returned in that case too, after the warning.
    double alis = F(Hr, "DVZ_ALIS").asFloat(), satis = F(Hr, "DVZ_SATIS").asFloat();
    const bool bulundu = finans::GununKurlari(Metin(Hr, "DVZBRM"), F(Hr, "TARIHI").asDate(), alis, satis);
    if (!Hr.editing()) Hr.edit();
    if (!bulundu) {
        if (!(alis > 0)) alis = 0;
        if (!(satis > 0)) satis = 0;
        finans::Kutu(finans::T("Bu hareket için gerekli olan para birimi bulunamadı.\rİşlem problemlerine yolaçabilir."),
                     "Dikkat", finans::mbUyari);
    }
    F(Hr, "DVZ_ALIS").setValue(alis);
    F(Hr, "DVZ_SATIS").setValue(satis);
    return true;
}

void KurlaCarp(db::DataSet& Hr, std::optional<double> Girilen) {
    if (!Hr.active() || !Hr.editing()) return;
    // The flag is cleared here but not tested, so whoever reacts to a field change must test it
    // before calling. A nested call would set it free again while the outer one is still writing.
    KurlaCarpSerbest = false;
    struct Serbest {
        // The destructor frees the flag on each way out, the early return and an exception
        // included.
        ~Serbest() { KurlaCarpSerbest = true; }
    } serbest;
    if (!dovizli(Hr)) {
        F(Hr, "KPBDVZ").setValue(QStringLiteral("1"));
        F(Hr, "DVZBRM").setValue(QString());
        F(Hr, "DOVIZ_TUTAR").setValue(0.0);
        return;
    }
    const double alis = F(Hr, "DVZ_ALIS").asFloat(), satis = F(Hr, "DVZ_SATIS").asFloat();
    // Only "0" makes the foreign amount the source; an empty KPBDVZ converts from local. Foreign
    // 100 at rate 30 writes KPB_TUTAR 3000.
    if (Metin(Hr, "KPBDVZ") == QLatin1String("0")) {
        // A typed 0 is a given value and converts to 0; only an absent one falls back to the
        // field.
        const double kaynak = Girilen ? *Girilen : F(Hr, "DOVIZ_TUTAR").asFloat();
        F(Hr, "KPB_TUTAR").setValue(finans::KurluTutar(kaynak, DovizIslemKuru(3, alis, satis), true));
    } else {
        const double kaynak = Girilen ? *Girilen : F(Hr, "KPB_TUTAR").asFloat();
        F(Hr, "DOVIZ_TUTAR").setValue(finans::KurluTutar(kaynak, DovizIslemKuru(1, alis, satis), false));
    }
}

bool SifirKurla(db::DataSet& Hr) {
    if (!dovizli(Hr) || Metin(Hr, "DVZBRM").isEmpty()) return false;
    const double alis = F(Hr, "DVZ_ALIS").asFloat(), satis = F(Hr, "DVZ_SATIS").asFloat();
    const bool yerele = Metin(Hr, "KPBDVZ") == QLatin1String("0");
    // the amount the conversion gave is 0 because the rate is
    const double sonuc = F(Hr, yerele ? "KPB_TUTAR" : "DOVIZ_TUTAR").asFloat();
    // Both must be 0, so a converted amount entered by hand passes even without a rate.
    return DovizIslemKuru(yerele ? 3 : 1, alis, satis) == 0 && sonuc == 0;
}

} // namespace kasahr

namespace cekkart {

using finans::F;
using finans::Metin;

bool KurlaCarpSerbest = true;

bool KurAktar(db::DataSet& Cs) {
    if (!Cs.active()) return false;
    if (F(Cs, "TARIHI").isNull()) {
        finans::Kutu(finans::T("Öncelikle İşlem Tarihini Girmelisiniz"), "Dikkat", finans::mbUyari);
        if (!Cs.editing()) Cs.edit();
        F(Cs, "KPB_TUTAR").setValue(0.0);
        F(Cs, "DVZ_TUTAR").setValue(0.0);
        return false;
    }
    double alis = F(Cs, "DVZ_ALIS").asFloat(), satis = F(Cs, "DVZ_SATIS").asFloat();
    // the rates of the day the document was taken or given, not of its due date
    const bool bulundu = finans::GununKurlari(Metin(Cs, "DVZBRM"), F(Cs, "TARIHI").asDate(), alis, satis);
    if (!Cs.editing()) Cs.edit();
    if (!bulundu) {
        if (!(alis > 0)) alis = 0;
        if (!(satis > 0)) satis = 0;
        finans::Kutu(finans::T("Bu hareket için gerekli olan para birimi bulunamadı.\rİşlem problemlerine yolaçabilir."),
                     "Dikkat", finans::mbUyari);
    }
    F(Cs, "DVZ_ALIS").setValue(alis);
    F(Cs, "DVZ_SATIS").setValue(satis);
    return true;
}

// The currency choice comes in as Dovizli because this row's DVZKUL is not consulted, unlike in
// the cash version. A missing date zeroes both amounts before any conversion.
void KurlaCarp(db::DataSet& Cs, bool Dovizli, std::optional<double> Girilen) {
    KurlaCarpSerbest = false;
    struct Serbest {
        ~Serbest() { KurlaCarpSerbest = true; }
    } serbest;
    if (!Cs.active() || !Cs.editing()) return;
    if (F(Cs, "TARIHI").isNull()) {
        finans::Kutu(finans::T("İşlem Tarihini Girmelisiniz"), "Dikkat", finans::mbBilgi);
        F(Cs, "KPB_TUTAR").setValue(0.0);
        F(Cs, "DVZ_TUTAR").setValue(0.0);
        return;
    }
    if (!finans::AyarAcik("DVZKUL") || !Dovizli) {
        F(Cs, "KPBDVZ").setValue(QStringLiteral("1"));
        F(Cs, "DVZBRM").setValue(QString());
        F(Cs, "DVZ_TUTAR").setValue(0.0);
        return;
    }
    const double alis = F(Cs, "DVZ_ALIS").asFloat(), satis = F(Cs, "DVZ_SATIS").asFloat();
    // The reverse of the cash rule: anything but "1" counts as foreign, so an empty KPBDVZ
    // converts from DVZ_TUTAR.
    if (Metin(Cs, "KPBDVZ") != QLatin1String("1")) {
        const double kaynak = Girilen ? *Girilen : F(Cs, "DVZ_TUTAR").asFloat();
        F(Cs, "KPB_TUTAR").setValue(finans::KurluTutar(kaynak, DovizIslemKuru(4, alis, satis), true));
    } else {
        const double kaynak = Girilen ? *Girilen : F(Cs, "KPB_TUTAR").asFloat();
        F(Cs, "DVZ_TUTAR").setValue(finans::KurluTutar(kaynak, DovizIslemKuru(2, alis, satis), false));
    }
}

// Only the foreign direction is checked; a local document returns false whatever its rate. A local
// amount above 0 also passes.
bool SifirKurla(db::DataSet& Cs) {
    if (!finans::AyarAcik("DVZKUL") || Metin(Cs, "KPBDVZ") == QLatin1String("1") || Metin(Cs, "DVZBRM").isEmpty())
        return false;
    // the local amount the conversion gave is 0 because the rate is
    return DovizIslemKuru(4, F(Cs, "DVZ_ALIS").asFloat(), F(Cs, "DVZ_SATIS").asFloat()) == 0 &&
           !(F(Cs, "KPB_TUTAR").asFloat() > 0);
}

} // namespace cekkart
