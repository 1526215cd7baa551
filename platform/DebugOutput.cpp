/*
 * Sends debug strings to a local datagram socket without waiting for a reader or reporting a
 * failure.
 */
#include "platform/DebugOutput.h"

#include <QByteArray>
#include <cstring>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace platform {

QString debugSocketPath() {
    QString p = qEnvironmentVariable("LUMORA_DEBUG_SOCKET");
    if (!p.isEmpty()) return p;
    return QStringLiteral("/tmp/lumora-debug-%1.sock").arg(getuid());
}

void debugOutput(const QString& text) {
    const QByteArray path = debugSocketPath().toLocal8Bit();
    sockaddr_un addr{};
    // The path must leave room in sun_path for the closing zero, which addr{} supplies; with a
    // longer one the text is dropped.
    if (path.size() >= static_cast<qsizetype>(sizeof(addr.sun_path))) return;
    addr.sun_family = AF_UNIX;
    std::memcpy(addr.sun_path, path.constData(), static_cast<size_t>(path.size()));
    // Opened and closed per call, so nothing is kept between calls.
    int fd = socket(AF_UNIX, SOCK_DGRAM | SOCK_CLOEXEC, 0);
    if (fd < 0) return;
    const QByteArray data = text.toUtf8();
    // No reader: the datagram is dropped, as a debug string with no viewer.
    (void)sendto(fd, data.constData(), static_cast<size_t>(data.size()), MSG_DONTWAIT,
                 reinterpret_cast<sockaddr*>(&addr), sizeof(addr));
    close(fd);
}

} // namespace platform
