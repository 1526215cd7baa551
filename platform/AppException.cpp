/*
 * Keeps one process-wide handler and routes caught exceptions to it. runAtBoundary() catches and
 * passes on to handleException(), which filters out the silent abort. Without a handler,
 * exceptionMessage() supplies the text of the warning.
 */
#include "platform/AppException.h"

#include "platform/db/Abort.h"

#include <QtGlobal>
#include <cxxabi.h>
#include <typeinfo>

namespace platform {

namespace {
ExceptionHandler& current() {
    static ExceptionHandler h;
    return h;
}
} // namespace

ExceptionHandler setExceptionHandler(ExceptionHandler h) {
    ExceptionHandler old = std::move(current());
    current() = std::move(h);
    return old;
}

const ExceptionHandler& exceptionHandler() { return current(); }

void handleException(std::exception_ptr e) {
    if (!e) return;
    try {
        // Rethrown only to learn its type; the handler is called after the catch blocks have
        // ended.
        std::rethrow_exception(e);
    } catch (const db::SilentAbort&) {
        return;
    } catch (...) {
    }
    if (current())
        current()(e);
    else
        qWarning("%s", exceptionMessage(e));
}

bool runAtBoundary(const std::function<bool()>& f) {
    try {
        return f();
    } catch (...) {
        handleException(std::current_exception());
        return false;
    }
}

const char* exceptionMessage(std::exception_ptr e, const char** className) {
    // Both texts live in per-thread storage, so the returned pointers hold until the next call on
    // the same thread. e must not be null.
    static thread_local std::string cls;
    try {
        std::rethrow_exception(e);
    } catch (const std::exception& x) {
        int st = 0;
        char* d = abi::__cxa_demangle(typeid(x).name(), nullptr, nullptr, &st);
        cls = d ? d : typeid(x).name();
        std::free(d);
        if (className) *className = cls.c_str();
        static thread_local std::string msg;
        msg = x.what();
        return msg.c_str();
    } catch (...) {
        if (className) *className = "unknown";
        return "unknown exception";
    }
}

} // namespace platform
