#include "AnalizGunKey.h"

#include <cstdio>

namespace analizgun {

namespace {
bool artik(int y) { return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0; }

std::string pad(int v, int width) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "%0*d", width, v);
    return buf;
}
} // namespace

int ayinSonGunu(int yil, int ay) {
    static const int gunler[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (ay < 1 || ay > 12) return 0;
    return ay == 2 && artik(yil) ? 29 : gunler[ay - 1];
}

bool gecerli(const Tarih& t) {
    return t.yil >= 1 && t.yil <= 9999 && t.ay >= 1 && t.ay <= 12 && t.gun >= 1 &&
           t.gun <= ayinSonGunu(t.yil, t.ay);
}

long long gunNo(const Tarih& t) {
    // Days from civil (proleptic Gregorian), shifted so that 0001-01-01 is 0.
    long long y = t.yil - (t.ay <= 2 ? 1 : 0);
    const long long era = y / 400;
    const long long yoe = y - era * 400;
    const long long mp = (t.ay + 9) % 12;
    const long long doy = (153 * mp + 2) / 5 + t.gun - 1;
    const long long doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + doe - 306;
}

Tarih gundenTarih(long long n) {
    n += 306;
    const long long era = (n >= 0 ? n : n - 146096) / 146097;
    const long long doe = n - era * 146097;
    const long long yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const long long doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const long long mp = (5 * doy + 2) / 153;
    Tarih t;
    t.gun = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    t.ay = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    t.yil = static_cast<int>(yoe + era * 400 + (t.ay <= 2 ? 1 : 0));
    return t;
}

int haftaGunu(const Tarih& t) {
    // 0001-01-01 was a Monday.
    long long n = gunNo(t) % 7;
    if (n < 0) n += 7;
    return static_cast<int>(n) + 1;
}

int isoHafta(const Tarih& t, Tarih* persembe) {
    const long long thu = gunNo(t) - haftaGunu(t) + 4;
    const Tarih p = gundenTarih(thu);
    if (persembe) *persembe = p;
    return static_cast<int>((thu - gunNo(Tarih{p.yil, 1, 1})) / 7 + 1);
}

std::string anahtar(int tur, const Tarih& t) {
    if (!gecerli(t)) return {};
    const std::string y = pad(t.yil, 4);
    switch (tur) {
    case 0: return "0" + y + pad(t.ay, 2) + pad(t.gun, 2);
    case 1: {
        Tarih p;
        const int w = isoHafta(t, &p);
        return "1" + pad(p.yil, 4) + pad(w, 2) + pad(p.ay, 2);
    }
    case 2: return "2" + y + pad(t.ay, 2);
    case 3: return "3" + y + pad((t.ay - 1) / 3 + 1, 1);
    case 4: return "4" + y + pad(t.ay <= 6 ? 1 : 2, 1);
    case 5: return "5" + y;
    default: return {};
    }
}

long long sira(int tur, const Tarih& t) {
    if (!gecerli(t)) return -1;
    switch (tur) {
    case 0: return t.yil * 10000LL + t.ay * 100 + t.gun;
    case 1: {
        Tarih p;
        const int w = isoHafta(t, &p);
        return p.yil * 100LL + w;
    }
    case 2: return t.yil * 100LL + t.ay;
    case 3: return t.yil * 10LL + (t.ay - 1) / 3 + 1;
    case 4: return t.yil * 10LL + (t.ay <= 6 ? 1 : 2);
    case 5: return t.yil;
    default: return -1;
    }
}

} // namespace analizgun
