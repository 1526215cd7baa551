#pragma once
// The provision dialog of a collected cheque, registered at start-up by the
// forms: the bank module opens it after the commit on the bank row that was
// saved (its BLBHKODU). Unregistered, no dialog opens.
#include <functional>

namespace finans {
std::function<void(double BLBHKODU)>& ProvizyonFormu();
} // namespace finans
