#pragma once
// What the numeric and text helpers need of the general component: its
// translation function and its message service. The component passes its
// own; without one, texts stay as they are and messages are dropped.
#include <QString>
#include <functional>

namespace yardim {

using Ceviri = std::function<QString(const QString&)>;
using Mesaj = std::function<void(const QString&)>;

inline QString cevir(const Ceviri& tr, const QString& s) { return tr ? tr(s) : s; }

} // namespace yardim
