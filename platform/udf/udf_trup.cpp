// UDF_TRUP: Turkish upper case on WIN1254 text.
#include "udf_common.h"

namespace {

unsigned char upperTr(unsigned char c) {
    switch (c) {
    case 'i': return 0xDD;  // i -> İ
    case 0xFD: return 'I';  // ı -> I
    case 0xFE: return 0xDE; // ş -> Ş
    case 0xF0: return 0xD0; // ğ -> Ğ
    case 0xFF: return 0x9F; // ÿ -> Ÿ
    case 0x9A: return 0x8A; // š -> Š
    case 0x9C: return 0x8C; // œ -> Œ
    default: break;
    }
    if (c >= 'a' && c <= 'z') return static_cast<unsigned char>(c - 32);
    if (c >= 0xE0 && c <= 0xFE && c != 0xF7) return static_cast<unsigned char>(c - 32);
    return c;
}

} // namespace

UDF_EXPORT char* UPPERTR(const char* s) {
    if (!s) return nullptr;
    std::size_t n = std::strlen(s);
    char* r = udf::allocResult(n);
    if (!r) return nullptr;
    for (std::size_t i = 0; i < n; ++i)
        r[i] = static_cast<char>(upperTr(static_cast<unsigned char>(s[i])));
    return r;
}
