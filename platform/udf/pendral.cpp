// PENDRAL: rounding and period buckets for the report SQL.
#include "udf_common.h"

#include "core/util/AnalizGunKey.h"
#include "core/util/SayiYuvarla.h"

#include <cmath>

// SAYIYUVARLA(value, decimals, mode): the program's own rounding rule.
// NULL in any argument, a mode other than 0, 1, 2 or a result that does not
// fit a double gives NULL.
UDF_EXPORT double* SAYIYUVARLA(const double* value, const int* decimals, const int* mode) {
    if (!value || !decimals || !mode) return nullptr;
    if (*mode < sydOtomatik || *mode > sydYukari) return nullptr;
    if (!std::isfinite(*value)) return nullptr;
    const long double r = SayiYuvarla(*value, *decimals, static_cast<TSayiYuvarlaDrmA>(*mode));
    const double d = static_cast<double>(r);
    if (!std::isfinite(d)) return nullptr;
    return udf::allocValue(d);
}

namespace {

// A TIMESTAMP argument as the engine passes it: days since 17 November 1858
// and ten-thousandths of a second since midnight.
struct IscTimestamp {
    int date;
    unsigned time;
};

bool periodArgs(const int* kind, const IscTimestamp* ts, analizgun::Tarih* out) {
    if (!kind || !ts || *kind < 0 || *kind > 5) return false;
    static const long long base = analizgun::gunNo({1858, 11, 17});
    *out = analizgun::gundenTarih(base + ts->date);
    return analizgun::gecerli(*out);
}

} // namespace

// ANALIZGUNBUL(kind, date): the key of the period of kind 0 day, 1 ISO week,
// 2 month, 3 quarter, 4 half year, 5 year that holds the date; NULL for a
// NULL argument or an unknown kind.
UDF_EXPORT char* ANALIZGUNBUL(const int* kind, const IscTimestamp* ts) {
    analizgun::Tarih t;
    if (!periodArgs(kind, ts, &t)) return nullptr;
    const std::string k = analizgun::anahtar(*kind, t);
    return udf::allocText(k.data(), k.size());
}

// ANALIZGUNBULSIRA(kind, date): a number that orders the periods of a kind.
UDF_EXPORT int* ANALIZGUNBULSIRA(const int* kind, const IscTimestamp* ts) {
    analizgun::Tarih t;
    if (!periodArgs(kind, ts, &t)) return nullptr;
    return udf::allocValue(static_cast<int>(analizgun::sira(*kind, t)));
}
