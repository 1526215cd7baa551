#pragma once
// Doubles into integers without undefined behaviour: a NaN, an infinity or
// a value outside the target's range is either refused or clamped, never cast.
#include <cmath>
#include <limits>
#include <optional>
#include <type_traits>

namespace num {

// v truncated to T, or nothing when v is not finite or does not fit. Callers
// round first when they want rounding.
template <class T>
std::optional<T> fitInt(double v) {
    static_assert(std::is_integral_v<T> && std::is_signed_v<T>);
    if (!std::isfinite(v)) return std::nullopt;
    constexpr double lo = double(std::numeric_limits<T>::min());  // -2^(n-1), exact
    constexpr double hi = -lo;                                    // 2^(n-1), one past the top
    if (v <= lo - 1.0 || v >= hi) return std::nullopt;
    return T(v);
}

// v rounded half away from zero, or nothing when it does not fit.
template <class T>
std::optional<T> roundInt(double v) {
    return std::isfinite(v) ? fitInt<T>(std::round(v)) : std::nullopt;
}

// v within [lo, hi]; a NaN gives lo. v is truncated after clamping.
template <class T>
T clampInt(double v, T lo, T hi) {
    static_assert(std::is_integral_v<T>);
    if (std::isnan(v) || v <= double(lo)) return lo;
    if (v >= double(hi)) return hi;
    return T(v);
}

// Day counts from 30.12.1899 that a calendar date can hold: 01.01.0100 to
// 31.12.9999, the time of day as the fraction.
constexpr double kFirstDayCount = -657434, kLastDayCount = 2958466;
inline bool dayCountFits(double d) { return std::isfinite(d) && d >= kFirstDayCount && d < kLastDayCount; }

} // namespace num
