#include "SayiYuvarla.h"

#include <array>
#include <charconv>
#include <cmath>
#include <string>

namespace {

// 10^e. Whole exponents are built by repeated multiplication (exact up to
// 10^27), negative ones as 1 / 10^|e|; fractional exponents use powl.
long double powerOfTen(long double e) {
    if (e == std::truncl(e) && std::fabs(e) <= 4000) {
        const long n = static_cast<long>(std::fabs(e));
        long double base = 10.0L, p = 1.0L;
        for (long k = n; k > 0; k >>= 1) {
            if (k & 1) p *= base;
            base *= base;
        }
        return e < 0 ? 1.0L / p : p;
    }
    return std::pow(10.0L, e);
}

// "0.49" followed by n nines, read back as an extended value; past 30 nines
// the value no longer changes in extended precision.
constexpr int kMaxNines = 30;

const std::array<long double, kMaxNines + 1>& thresholds() {
    static const auto table = [] {
        std::array<long double, kMaxNines + 1> t{};
        for (int n = 0; n <= kMaxNines; ++n) {
            const std::string s = "0.49" + std::string(static_cast<std::size_t>(n), '9');
            std::from_chars(s.data(), s.data() + s.size(), t[static_cast<std::size_t>(n)]);
        }
        return t;
    }();
    return table;
}

int ninesFor(long double r) { return r <= 0 ? 0 : (r > kMaxNines ? kMaxNines : static_cast<int>(r)); }

long double threshold(long double hassasiyet) {
    return thresholds()[static_cast<std::size_t>(ninesFor(std::nearbyintl(hassasiyet) - 1))];   // ties to even
}

// What one whole decimal count needs, made once by the functions above: SQL
// sums call the rule for every row.
struct Olcek {
    long double power;
    long double threshold;
};
constexpr int kTablo = 32;

const Olcek* olcek(long double hassasiyet) {
    static const auto table = [] {
        std::array<Olcek, 2 * kTablo + 1> t{};
        for (int e = -kTablo; e <= kTablo; ++e)
            t[static_cast<std::size_t>(e + kTablo)] = {powerOfTen(e), threshold(e)};
        return t;
    }();
    if (!(hassasiyet >= -kTablo && hassasiyet <= kTablo) || hassasiyet != std::truncl(hassasiyet)) return nullptr;
    return &table[static_cast<std::size_t>(static_cast<int>(hassasiyet) + kTablo)];
}

} // namespace

long double SayiYuvarla(long double GelSayi, long double Hassasiyet,
                        TSayiYuvarlaDrmA YuvarlamaTuru) {
    if (GelSayi == 0) return 0;
    const Olcek* o = olcek(Hassasiyet);
    const long double p = o ? o->power : powerOfTen(Hassasiyet);
    const long double x = GelSayi * p;
    const long double whole = std::truncl(x);
    switch (YuvarlamaTuru) {
    case sydAsagi:
        return whole / p;
    case sydYukari:
        return (whole + (x - whole > 0 ? 1 : 0)) / p;
    case sydOtomatik:
    default: {
        const long double f = x - whole;   // carries the sign of x
        const long double t = o ? o->threshold : threshold(Hassasiyet);
        long double d = f;
        if (f > t && f < 0.5000000001L) d = 0.5L;
        return (whole + std::truncl(2 * d)) / p;
    }
    }
}
