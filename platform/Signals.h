#pragma once
// Signals as calls in the event loop: the handler only writes the signal's
// number into a pipe, and a socket notifier of the thread that first asked
// reads it and runs the call given for that signal.
#include <functional>

namespace platform {

// Installs the handler of sig (again: replaces its call). call runs in the
// event loop of the thread that first called onSignal, with the signal number.
void onSignal(int sig, std::function<void(int signal)> call);

// SIGINT and SIGTERM both run call.
void onTermination(const std::function<void(int signal)>& call);

} // namespace platform
