#pragma once
// The card fields copied into current-account and stock movements, rewritten
// in bulk from the cards' present values. Each run is one transaction: an
// error rolls it back whole and names the card or table it failed on.
#include <QString>
#include <QStringList>
#include <functional>

namespace db {
class Connection;
}

namespace hrkkopya {

struct CariAlanlar {
    bool Kodu = false, Grubu = false, AltGrup = false, OzelKod = false, Unvan = false, Yetkili = false;
    bool BagliTablolar = false;  // the linked tables too (code, groups, special code)
    bool Bos() const { return !(Kodu || Grubu || AltGrup || OzelKod || Unvan || Yetkili); }
};
struct StokAlanlar {
    bool Kodu = false, Barkod = false, OzelKod = false, Grup = false, AltGrup = false, Adi = false, Birim = false,
         Birim2 = false;
    bool Bos() const { return !(Kodu || Barkod || OzelKod || Grup || AltGrup || Adi || Birim || Birim2); }
};

// The tables that carry an account's code, groups and special code.
const QStringList& BagliTablolar();

// Ilerle hears each card: its number (from 1), the count, its name.
using Ilerleme = std::function<void(int Sira, int Adet, const QString& Ad)>;
// The movements of every account that has some; throws a db::Error whose
// message names the card or table; nothing is kept then.
void CariHareketleri(db::Connection& Yil, const CariAlanlar& A, const Ilerleme& Ilerle = {});
void StokHareketleri(db::Connection& Yil, const StokAlanlar& A, const Ilerleme& Ilerle = {});

} // namespace hrkkopya
