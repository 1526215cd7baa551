// The movement's currency routines: the rates of its date and the
// conversion between the local-money amount and the foreign amount.
#include "accounts/D_CariIc.h"
#include "accounts/D_CariU.h"
#include "core/util/SayiYuvarla.h"
#include "shell/generaldata/D_Genel.h"
#include "shell/generaldata/Doviz.h"

using namespace cari;

namespace {

// Opens the settings on first use. A missing column gives an empty text, which ondalik turns into
// its default.
QString ayarMetni(const char* n) {
    TZtAdQuery& a = D_Genel->Ayar_Ds;
    if (!a.active()) a.open();
    const db::Field* fl = a.findField(QLatin1String(n));
    return fl ? fl->asString() : QString();
}

int ondalik(const char* n, int varsayilan) {
    bool ok = false;
    const int v = ayarMetni(n).toInt(&ok);
    return ok ? v : varsayilan;
}

// Only positive amounts are rounded; zero and negative ones pass unchanged. Without a readable
// setting two decimals are used.
double yuvarla(double v, const char* hassas) {
    return v > 0 ? double(SayiYuvarla(v, ondalik(hassas, 2), sydOtomatik)) : v;
}

} // namespace

// 3 means that currency use is off or the account does not allow it, 2 that the account allows it
// but the movement does not use it, and 1 that both do. Conversion runs only on 1.
int TD_Cari::HareketDovizDurumu() {
    if (!dovizKullan() || !Cari_Ds.active() || !bir(Cari_Ds, "DVZKUL")) return 3;
    return CariHr_Ds.active() && bir(CariHr_Ds, "DVZKUL") ? 1 : 2;
}

// Runs Cevir (foreign row?, the case to the currency balance?, the rates)
// on a movement in edit or insert with the conversion guard down; a row that
// may not use a currency becomes local, DovizAlani 0.
void TD_Cari::kurluCevir(const char* DovizAlani, const std::function<void(bool, bool, double, double)>& Cevir) {
    // Setting an amount can trigger RxDBKPBChange, which would start a second conversion. The flag
    // blocks that, and the destructor raises it again on every return.
    CariKurHesapSerbest = false;
    struct Serbest {
        ~Serbest() { CariKurHesapSerbest = true; }
    } serbest;
    TZtAdQuery& d = CariHr_Ds;
    if (!d.active() || !d.editing()) return;
    if (HareketDovizDurumu() != 1) {
        f(d, "KPBDVZ").setValue(QStringLiteral("1"));
        f(d, "DVZBRM").setValue(QString());
        f(d, DovizAlani).setValue(0.0);
        return;
    }
    Cevir(!bir(d, "KPBDVZ"), bir(d, "DVZ_HSISLE"), f(d, "DVZ_ALIS").asFloat(), f(d, "DVZ_SATIS").asFloat());
}

// The side chosen by KPBDVZ is the source and the other is overwritten. Girilen, when given,
// stands in for the stored source amount; a missing rate writes 0.
void TD_Cari::KurlaCarp(std::optional<double> Girilen) {
    TZtAdQuery& d = CariHr_Ds;
    kurluCevir("DOVIZ", [&](bool dovizli, bool hesaba, double alis, double satis) {
        if (dovizli) {
            const double kaynak = Girilen ? *Girilen : f(d, "DOVIZ").asFloat();
            f(d, "TUTAR").setValue(KurlaCevir(kaynak, hesaba ? 4 : 3, alis, satis).value_or(0.0));
        } else {
            const double kaynak = Girilen ? *Girilen : f(d, "TUTAR").asFloat();
            f(d, "DOVIZ").setValue(KurlaCevir(kaynak, hesaba ? 1 : 2, alis, satis).value_or(0.0));
        }
    });
}

void TD_Cari::TaksitKurlaCarp() {
    TZtAdQuery& d = CariHr_Ds;
    kurluCevir("TK_DOVIZ", [&](bool dovizli, bool hesaba, double alis, double satis) {
        const char* kaynak = dovizli ? "TK_DOVIZ" : "TK_TUTAR";
        const char* hedef = dovizli ? "TK_TUTAR" : "TK_DOVIZ";
        const char* odenen = dovizli ? "TUTAR" : "DOVIZ";
        // Operations 3 and 4 turn foreign into local money, 1 and 2 local into foreign. Within
        // each pair hesaba picks the case.
        const int islem = dovizli ? (hesaba ? 4 : 3) : (hesaba ? 1 : 2);
        const double tk = KurlaCevir(f(d, kaynak).asFloat(), islem, alis, satis).value_or(0.0);
        f(d, hedef).setValue(tk);
        // The movement's own amount follows the instalment only if it is already above zero, so an
        // empty one is not filled in here.
        if (f(d, odenen).asFloat() > 0) f(d, odenen).setValue(tk);
    });
}

// Multiplies for operations 3 and 4 and divides for the others: 100 at a rate of 32.5 gives 3250,
// and 3250 gives 100 back. No rate yields nullopt, which also prevents a division by zero.
std::optional<double> TD_Cari::KurlaCevir(double Kaynak, int Islem, double Alis, double Satis) {
    if (Kaynak == 0) return 0.0;
    const double kur = DovizIslemKuru(Islem, Alis, Satis);
    if (kur == 0) return std::nullopt;
    return Islem >= 3 ? yuvarla(Kaynak * kur, "PRBRHASSAS") : yuvarla(Kaynak / kur, "DVZHASSAS");
}

bool TD_Cari::KurBul(const QString& Simge, const QDate& Tarih, double& Alis, double& Satis) {
    if (!Doviz_BirimKontrol(Simge)) {
        kutu(T("Bu hareket için gerekli olan para birimi bulunamadı.\rİşlem problemlerine yolaçabilir."), "Dikkat", 0x30);
        return false;
    }
    // Dated rates serve days other than today. For today, or when that day has no rate, the values
    // come from the DOVIZ table.
    if (Doviz_KurKontrol(Simge, Tarih) && Tarih != QDate::currentDate()) {
        Alis = KurAlis;
        Satis = KurSatis;
        return true;
    }
    const QVariant alis = D_Genel->Lumora_DB.scalar(QStringLiteral("SELECT ALIS FROM DOVIZ WHERE SIMGE=?"), {Simge});
    const QVariant satis = D_Genel->Lumora_DB.scalar(QStringLiteral("SELECT SATIS FROM DOVIZ WHERE SIMGE=?"), {Simge});
    // A missing rate becomes 0 and the result is still true, so callers cannot take true as proof
    // of a usable rate.
    Alis = alis.isNull() ? 0.0 : alis.toDouble();
    Satis = satis.isNull() ? 0.0 : satis.toDouble();
    return true;
}

void TD_Cari::RxDBKPBChange(std::optional<double> Girilen) {
    // Changes made by a running conversion stop here, as the flag is down until it ends.
    if (CariKurHesapSerbest) KurlaCarp(Girilen);
}

// Returns false only without an open dataset or a date; a missing date also resets both amounts to
// 0. An unknown currency still returns true.
bool TD_Cari::KurAktar() {
    TZtAdQuery& d = CariHr_Ds;
    if (!d.active()) return false;
    if (f(d, "TARIHI").isNull()) {
        kutu(T("Öncelikle İşlem Tarihini Girmelisiniz"), "Dikkat", 0x30);
        if (!d.editing()) d.edit();
        f(d, "TUTAR").setValue(0.0);
        f(d, "DOVIZ").setValue(0.0);
        return false;
    }
    const QString simge = s(d, "DVZBRM");
    const QDate tarih = f(d, "TARIHI").asDate();
    if (!d.editing()) d.edit();
    double alis = f(d, "DVZ_ALIS").asFloat(), satis = f(d, "DVZ_SATIS").asFloat();
    if (KurBul(simge, tarih, alis, satis)) {
        f(d, "DVZ_ALIS").setValue(alis);
        f(d, "DVZ_SATIS").setValue(satis);
        return true;
    }
    // Reached when the currency is unknown: positive rates already on the row are kept, and null
    // or negative ones become 0.
    for (const char* n : {"DVZ_ALIS", "DVZ_SATIS"})
        if (!(f(d, n).asFloat() > 0)) f(d, n).setValue(0.0);
    return true;
}
