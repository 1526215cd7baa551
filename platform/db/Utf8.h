#pragma once
#include <QStringView>

namespace db {

// The UTF-8 bytes of a text, written at out, which has room for three bytes
// a unit; the count written. A text with a surrogate gives -1 and leaves out
// undefined: the caller takes QString::toUtf8() then, which decides how
// pairs and lone halves go. Every other text comes out as toUtf8() makes it.
inline qsizetype utf8Of(QStringView s, char* out) {
    const char16_t* p = s.utf16();
    const char16_t* const end = p + s.size();
    char* o = out;
    for (; p != end; ++p) {
        const char16_t u = *p;
        if (u < 0x80) {
            *o++ = char(u);
        } else if (u < 0x800) {
            *o++ = char(0xC0 | (u >> 6));
            *o++ = char(0x80 | (u & 0x3F));
        } else if (u >= 0xD800 && u <= 0xDFFF) {
            return -1;
        } else {
            *o++ = char(0xE0 | (u >> 12));
            *o++ = char(0x80 | ((u >> 6) & 0x3F));
            *o++ = char(0x80 | (u & 0x3F));
        }
    }
    return o - out;
}

} // namespace db
