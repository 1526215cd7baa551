#pragma once
// The one rounding rule of the system. Plain C++ (no Qt): the database
// function library compiles this same file, so SQL rounds exactly as the
// program does.

// Rounding modes, stored as 0, 1, 2.
enum TSayiYuvarlaDrmA { sydOtomatik = 0, sydAsagi = 1, sydYukari = 2 };

// Rounds GelSayi to Hassasiyet decimals (a negative count rounds to tens,
// hundreds ...), all in 80-bit extended arithmetic.
//  sydAsagi:    truncates toward zero.
//  sydYukari:   adds one unit when any scaled fraction is left (a stored
//               1.1 becomes 1.11 with 2 decimals); negatives truncate.
//  sydOtomatik: a positive value rounds up when its scaled fraction exceeds
//               0.49 followed by (decimals - 1) nines, which absorbs the
//               binary error of stored decimals (2.675 -> 2.68) and also
//               rounds 12.495 to 13 with 0 decimals; a negative value rounds
//               away from zero only at a scaled fraction of -0.5 or beyond,
//               with no tolerance (-2.675 -> -2.67, -1.235 -> -1.24).
long double SayiYuvarla(long double GelSayi, long double Hassasiyet,
                        TSayiYuvarlaDrmA YuvarlamaTuru = sydOtomatik);
