#pragma once
// The application's exception handler: the user interface hands every
// exception that reaches one of its event boundaries to handleException().
// The silent abort is swallowed there; everything else goes to the handler.
#include <exception>
#include <functional>

namespace platform {

using ExceptionHandler = std::function<void(std::exception_ptr)>;

// Installs a handler and returns the one it replaces (may be empty).
ExceptionHandler setExceptionHandler(ExceptionHandler h);
const ExceptionHandler& exceptionHandler();

// Passes e to the handler (unless it is the silent abort); without a handler
// the message goes to the warning output.
void handleException(std::exception_ptr e);

// The event boundary: runs f and gives its result; an exception that leaves f
// goes to handleException() and the result is false.
bool runAtBoundary(const std::function<bool()>& f);

// Message text and class name of an exception.
const char* exceptionMessage(std::exception_ptr e, const char** className = nullptr);

} // namespace platform
