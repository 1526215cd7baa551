// TessaroUDF7: reversible scrambling of short service passwords.
// ENDECRYPT(text, mode): mode 1 scrambles, any other value unscrambles.
// Printable ASCII stays printable and the length is kept, so the result
// fits the declared CSTRING(100).
#include "udf_common.h"

namespace {
constexpr unsigned char kKey[] = "Lm7#qZ!t";
constexpr int kFirst = 32, kSpan = 95; // ' ' .. '~'
} // namespace

UDF_EXPORT char* _ENDECRYPT(const char* s, const int* mode) {
    if (!s) return nullptr;
    std::size_t n = std::strlen(s);
    char* r = udf::allocResult(n);
    if (!r) return nullptr;
    const bool enc = mode && *mode == 1;
    for (std::size_t i = 0; i < n; ++i) {
        auto c = static_cast<unsigned char>(s[i]);
        if (c < kFirst || c >= kFirst + kSpan) { r[i] = static_cast<char>(c); continue; }
        int k = (kKey[i % (sizeof kKey - 1)] + static_cast<int>(i) * 7) % kSpan;
        int x = c - kFirst;
        x = enc ? (x + k) % kSpan : (x - k + kSpan) % kSpan;
        r[i] = static_cast<char>(x + kFirst);
    }
    return r;
}
