#pragma once
// The element-order table as data: the two root entries and the common
// entries ("Name|Child,Child,…") in ascending order of their names.
namespace ubl_sira {
extern const char* const kFaturaKoku;
extern const char* const kMustahsilKoku;
extern const char* const kOgeler[];
extern const int kOgeSayisi;
} // namespace ubl_sira
