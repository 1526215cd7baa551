#pragma once
// Shared by the server's function libraries. Results declared FREE_IT are
// allocated with ib_util_malloc so the engine can free them.
#include <cstddef>
#include <cstring>

extern "C" void* ib_util_malloc(long size);

namespace udf {

inline char* allocResult(std::size_t len) {
    char* r = static_cast<char*>(ib_util_malloc(static_cast<long>(len + 1)));
    if (r) r[len] = 0;
    return r;
}

} // namespace udf
