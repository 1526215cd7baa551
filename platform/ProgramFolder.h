#pragma once
#include <QString>

namespace platform {

// The program folder with a trailing "/": the folder named by $LUMORA_HOME,
// else the folder of the running program file.
QString programFolder();
// The running program file.
QString programFile();

} // namespace platform
