// The library's version as an ELF note ("Lumora", type 1), read back by the
// program when it compares libraries.
#include <cstddef>
#include <cstdint>

#ifndef LUMORA_UDF_VERSION
#define LUMORA_UDF_VERSION "0"
#endif

namespace {
constexpr char kVersion[] = LUMORA_UDF_VERSION;
struct Note {
    std::uint32_t namesz, descsz, type;
    char name[8];
    char desc[(sizeof kVersion + 3) & ~std::size_t(3)];
};
__attribute__((used, section(".note.lumora"), aligned(4))) const Note note = {
    7, sizeof kVersion, 1, "Lumora", LUMORA_UDF_VERSION};
} // namespace
