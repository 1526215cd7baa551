#include "platform/db/Abort.h"

namespace db {

void Abort() { throw SilentAbort(); }

} // namespace db
