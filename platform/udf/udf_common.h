#pragma once
// Shared by the server's function libraries. Results declared FREE_IT are
// allocated with ib_util_malloc so the engine can free them; a null pointer
// returned for such a result reads as NULL in SQL.
#include <cstddef>
#include <cstring>

extern "C" void* ib_util_malloc(long size);

#define UDF_EXPORT extern "C" __attribute__((visibility("default")))

namespace udf {

inline char* allocResult(std::size_t len) {
    char* r = static_cast<char*>(ib_util_malloc(static_cast<long>(len + 1)));
    if (r) r[len] = 0;
    return r;
}

inline char* allocText(const char* s, std::size_t len) {
    char* r = allocResult(len);
    if (r) std::memcpy(r, s, len);
    return r;
}

template <typename T>
T* allocValue(T v) {
    T* r = static_cast<T*>(ib_util_malloc(static_cast<long>(sizeof(T))));
    if (r) *r = v;
    return r;
}

} // namespace udf
