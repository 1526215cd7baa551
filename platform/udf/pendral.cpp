// PENDRAL: numeric helpers of the report SQL.
#include "udf_common.h"
#include <cmath>

// Rounds half away from zero to the given number of decimals.
extern "C" double ROUNDDEC(const double* value, const int* decimals) {
    if (!value || !decimals) return 0;
    int d = *decimals;
    if (d < 0) d = 0;
    if (d > 15) d = 15;
    long double f = std::pow(10.0L, d);
    long double v = static_cast<long double>(*value) * f;
    v = v < 0 ? -std::floor(-v + 0.5L) : std::floor(v + 0.5L);
    return static_cast<double>(v / f);
}
