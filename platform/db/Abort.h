#pragma once
#include <exception>

namespace db {

// The silent abort: thrown by a before-event (or any action) to stop the
// running operation without a message. The user interface swallows it at its
// event boundary; the dataset stays in the state it had before the operation.
class SilentAbort : public std::exception {
public:
    const char* what() const noexcept override { return "operation aborted"; }
};

// Raises SilentAbort.
[[noreturn]] void Abort();

} // namespace db
