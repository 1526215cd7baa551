/*
 * Adds up each side's rows, then compares the two sides. Hesapla() runs TarafHesapla() once per
 * side and derives the open balance, its side texts and the day difference from the two results.
 * The rows must already carry their present values; they are only summed here.
 */
#include "finance/forms/ValorHesap.h"

#include "core/general/ZtGenel.h"
#include "core/util/SayiYuvarla.h"
#include "shell/generaldata/Hassasiyet.h"

#include <cmath>

namespace valor {

double PesinDeger(double Tutar, double Gun, double Opsiyon, double Oran) {
    const double d = std::fabs(Gun);
    // The option is a threshold, not a deduction: with 10 option days, day 10 stays nominal and
    // day 11 is charged for 11 days.
    if (Opsiyon >= d || Gun == 0) return Tutar;
    const double f = d * (Oran / 100) / 30 + 1;
    return Gun > 0 ? Tutar / f : Tutar * f;
}

Taraf TarafHesapla(const QList<Satir>& Satirlar, const QDate& Referans, bool VadeliYuvarla) {
    Taraf t;
    for (const Satir& s : Satirlar) {
        t.Vadesiz += s.Tutar;
        t.Agirlik += s.Tutar * s.Gun;
        t.Vadeli += s.Pesin;
        if (VadeliYuvarla) t.Vadeli = double(SayiYuvarla(t.Vadeli, KpbHassasiyeti));
    }
    // A zero total, also one from amounts that cancel out, leaves the averages at 0 and the date
    // empty.
    if (t.Vadesiz != 0) {
        t.Ortalama = t.Agirlik / t.Vadesiz;
        // a half goes to the even neighbour
        t.Yuvarlak = std::nearbyint(t.Ortalama);
        if (Referans.isValid()) t.Valor = Referans.addDays(qint64(t.Yuvarlak));
    }
    return t;
}

QString TarafMetni(double Borc, double Alacak) {
    return ZtGenel1 ? ZtGenel1->BorcAlacakHesapla(Borc, Alacak, KpbHassasiyeti) : QString();
}

Sonuc Hesapla(const QList<Satir>& Borc, const QList<Satir>& Alacak, const QDate& Referans, Tur T, double BakiyeGunu) {
    Sonuc s;
    s.Borc = TarafHesapla(Borc, Referans, T == Tur::Cari);
    s.Alacak = TarafHesapla(Alacak, Referans, T == Tur::Cari);
    const double D = s.Borc.Vadesiz, C = s.Alacak.Vadesiz, Ad = s.Borc.Ortalama, Ac = s.Alacak.Ortalama;
    s.BkyVadesiz = std::fabs(D - C);
    s.BtrVadesiz = TarafMetni(D, C);
    s.BkyVadeli = std::fabs(s.Borc.Vadeli - s.Alacak.Vadeli);
    s.BtrVadeli = TarafMetni(s.Borc.Vadeli, s.Alacak.Vadeli);
    if (T == Tur::Cari) {
        // The balance joins the smaller side at BakiyeGunu. D 100 at day 15, C 60 at day 10,
        // BakiyeGunu 20: (600 + 20 × 40) / 100 - 15 = -1.
        if (D > C) s.BkyFark = D > 0 ? (s.Alacak.Agirlik + BakiyeGunu * (D - C)) / D - Ad : 0;
        else if (D < C) s.BkyFark = C > 0 ? Ac - (s.Borc.Agirlik + BakiyeGunu * (C - D)) / C : 0;
        else s.BkyFark = Ac - Ad;
    } else {
        // Here the balance weighs 0 days: the same figures give 60 × 10 / 100 - 15 = -9.
        if (D > C) s.BkyFark = C * Ac / D - Ad;
        else if (D < C) s.BkyFark = Ac - D * Ad / C;
        else s.BkyFark = Ac - Ad;
    }
    s.BkyFarkYv = double(SayiYuvarla(s.BkyFark, 2));
    return s;
}

} // namespace valor
