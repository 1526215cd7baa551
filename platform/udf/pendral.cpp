// PENDRAL: rounding and period buckets for the report SQL.
#include "udf_common.h"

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
