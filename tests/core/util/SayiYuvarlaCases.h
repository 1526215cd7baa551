#pragma once
// The rounding cases shared by the program's tests and the SQL function's.
#include "core/util/SayiYuvarla.h"

#include <vector>

namespace yuvarla_cases {

struct Case {
    double value;      // as a dataset field stores it
    int decimals;
    TSayiYuvarlaDrmA mode;
    double expected;
};

inline const std::vector<Case>& all() {
    static const std::vector<Case> cases = {
        // zero in every mode
        {0.0, 2, sydOtomatik, 0.0},
        {0.0, 2, sydAsagi, 0.0},
        {0.0, 2, sydYukari, 0.0},
        {-0.0, 0, sydOtomatik, 0.0},
        // the threshold rule of the default mode
        {2.675, 2, sydOtomatik, 2.68},      // stored just below 2.675
        {-2.675, 2, sydOtomatik, -2.67},    // negatives get no tolerance
        {-1.235, 2, sydOtomatik, -1.24},    // stored just beyond -1.235
        {12.495, 0, sydOtomatik, 13.0},     // 0.495 > 0.49
        {12.48, 0, sydOtomatik, 12.0},
        {12.49, 0, sydOtomatik, 13.0},      // stored 12.49000...02, just above 0.49
        {12.4899, 0, sydOtomatik, 12.0},
        {1.0049, 2, sydOtomatik, 1.0},
        {1.0051, 2, sydOtomatik, 1.01},
        {1.0049899, 2, sydOtomatik, 1.0},   // 0.49899 is not above 0.499
        {1.00499, 2, sydOtomatik, 1.01},    // stored just above: 0.499000...05
        {1.004999, 2, sydOtomatik, 1.01},   // 0.4999 is
        {5.5, 0, sydOtomatik, 6.0},
        {-5.5, 0, sydOtomatik, -6.0},
        {-5.4999, 0, sydOtomatik, -5.0},
        {-5.51, 0, sydOtomatik, -6.0},
        {1234.5678, -2, sydOtomatik, 1200.0},
        {1250.0, -2, sydOtomatik, 1300.0},
        {0.125, 2, sydOtomatik, 0.13},
        {0.12345, 4, sydOtomatik, 0.1235},
        {0.005, 2, sydOtomatik, 0.01},
        {-0.005, 2, sydOtomatik, -0.01},
        {1e-10, 2, sydOtomatik, 0.0},
        {-1e-10, 2, sydOtomatik, 0.0},
        {123456789012.345, 2, sydOtomatik, 123456789012.35},
        {98765432109876.5, 0, sydOtomatik, 98765432109877.0},
        {-98765432109876.5, 0, sydOtomatik, -98765432109877.0},
        {1e20, 2, sydOtomatik, 1e20},
        {7.0, 3, sydOtomatik, 7.0},
        // truncation toward zero
        {1.239, 2, sydAsagi, 1.23},
        {-1.239, 2, sydAsagi, -1.23},
        {1.13, 2, sydAsagi, 1.12},          // stored just below 1.13
        {1999.99, -3, sydAsagi, 1000.0},
        {1e-10, 2, sydAsagi, 0.0},
        {123456789012.349, 2, sydAsagi, 123456789012.34},
        // ceiling for positives, truncation for negatives
        {1.231, 2, sydYukari, 1.24},
        {-1.239, 2, sydYukari, -1.23},
        {1.1, 2, sydYukari, 1.11},          // stored just above 1.1
        {1.25, 2, sydYukari, 1.25},
        {1e-10, 2, sydYukari, 0.01},
        {-1e-10, 2, sydYukari, 0.0},
        {1201.0, -2, sydYukari, 1300.0},
        {123456789012.341, 2, sydYukari, 123456789012.35},
    };
    return cases;
}

} // namespace yuvarla_cases
