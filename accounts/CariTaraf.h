#pragma once
// The side of a debit and a credit total rounded to Ondalik decimals:
// "Borç", "Alacak" or "Sıfır" (through the general component's wording).
#include "core/general/ZtGenel.h"

#include <QString>

namespace cari {

inline QString BakiyeTarafi(double Borc, double Alacak, int Ondalik) {
    return ZtGenel1 ? ZtGenel1->BorcAlacakHesapla(Borc, Alacak, Ondalik)
                    : (Borc > Alacak   ? QStringLiteral("Borç")
                       : Alacak > Borc ? QStringLiteral("Alacak")
                                       : QStringLiteral("Sıfır"));
}

} // namespace cari
