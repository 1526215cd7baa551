#pragma once
// Period keys of the analyses: the kind digit, the four-digit year and the
// period fields, as the label decoder reads them. Plain C++ (no Qt): the
// database functions ANALIZGUNBUL and ANALIZGUNBULSIRA compile this file.
//   kind 0 day:       "0" yyyy mm dd
//   kind 1 ISO week:  "1" yyyy ww mm  (year and month of the week's Thursday)
//   kind 2 month:     "2" yyyy mm
//   kind 3 quarter:   "3" yyyy q
//   kind 4 half year: "4" yyyy h
//   kind 5 year:      "5" yyyy
#include <string>

namespace analizgun {

struct Tarih {
    int yil = 0, ay = 0, gun = 0;
};

bool gecerli(const Tarih& t);                  // a real date of years 1 to 9999
long long gunNo(const Tarih& t);               // days since 1 January of year 1 (that day is 0)
Tarih gundenTarih(long long n);                // inverse of gunNo
int haftaGunu(const Tarih& t);                 // ISO: Monday 1 .. Sunday 7
int ayinSonGunu(int yil, int ay);

// ISO 8601 week of the date; the Thursday of its Monday-to-Sunday week
// (whose year is the week's year) goes to persembe.
int isoHafta(const Tarih& t, Tarih* persembe = nullptr);

// The key of the period of kind 0 to 5 that holds the date; empty for an
// unknown kind or an invalid date.
std::string anahtar(int tur, const Tarih& t);
// A number that orders the periods of one kind in time (every date of one
// period gives the same number); -1 for an unknown kind or an invalid date.
long long sira(int tur, const Tarih& t);

} // namespace analizgun
