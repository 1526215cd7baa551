/*
 * Moves signals out of the handler into the event loop through a pipe. onSignal() sets up the pipe
 * and its notifier on first use, and the notifier looks up the call by the byte it reads.
 */
#include "platform/Signals.h"

#include <QCoreApplication>
#include <QHash>
#include <QPointer>
#include <QSocketNotifier>
#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <unistd.h>

namespace platform {

namespace {
int g_pipe[2] = {-1, -1};

QHash<int, std::function<void(int)>>& calls() {
    static QHash<int, std::function<void(int)>> c;
    return c;
}

void handler(int sig) {
    const unsigned char b = static_cast<unsigned char>(sig);
    // write() may change errno under the code that the signal interrupted.
    const int saved = errno;
    [[maybe_unused]] ssize_t n = write(g_pipe[1], &b, 1);
    errno = saved;
}
} // namespace

void onSignal(int sig, std::function<void(int)> call) {
    // Non-blocking on both ends: the handler cannot hang on a full pipe, and the read loop below
    // ends once the pipe is empty.
    if (g_pipe[0] < 0 && pipe2(g_pipe, O_CLOEXEC | O_NONBLOCK) != 0) return;
    // made again when the application that owned it has gone
    static QPointer<QSocketNotifier> notifier;
    if (!notifier) {
        auto* n = new QSocketNotifier(g_pipe[0], QSocketNotifier::Read, QCoreApplication::instance());
        notifier = n;
        QObject::connect(n, &QSocketNotifier::activated, n, [] {
            unsigned char b = 0;
            while (read(g_pipe[0], &b, 1) == 1) {
                const auto f = calls().value(b);
                if (f) f(b);
            }
        });
    }
    // Stored before sigaction(), so a signal that comes at once finds its call.
    calls().insert(sig, std::move(call));
    struct sigaction sa {};
    sa.sa_handler = handler;
    sigemptyset(&sa.sa_mask);
    sa.sa_flags = SA_RESTART;
    sigaction(sig, &sa, nullptr);
}

void onTermination(const std::function<void(int)>& call) {
    onSignal(SIGINT, call);
    onSignal(SIGTERM, call);
}

} // namespace platform
