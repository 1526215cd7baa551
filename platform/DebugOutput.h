#pragma once
#include <QString>

namespace platform {

// The debug output channel: each string goes as one datagram to the local
// socket named by $LUMORA_DEBUG_SOCKET, else /tmp/lumora-debug-<uid>.sock.
// Nothing is kept when no reader listens. A developer reads it with
//   socat -u UNIX-RECV:/tmp/lumora-debug-$(id -u).sock -
QString debugSocketPath();
void debugOutput(const QString& text);

} // namespace platform
