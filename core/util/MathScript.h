#pragma once
// Evaluation of an arithmetic expression typed into a numeric cell, run as
// a three-line program on the script engine.
#include "core/util/YardimFn.h"

#include <QString>

namespace yardim {

// The value of AScript, or ADefault when it is no valid expression (the
// message "Hatalı işlem girişi." is then shown through mesaj) or when its
// evaluation fails (division by zero, a square root of a negative number).
long double ExecuteMathScript(const QString& AScript, long double ADefault, const Mesaj& mesaj = {},
                              const Ceviri& tr = {});

} // namespace yardim
