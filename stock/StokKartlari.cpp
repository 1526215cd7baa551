/*
 * Moves a card dataset to requested keys while reading the cards in blocks. A key in the current
 * block is found through a hash; one further on in the list triggers a new read from its place,
 * and a key outside the list falls back to a locate.
 */
#include "stock/StokKartlari.h"

#include "core/data/ZtAdQuery.h"
#include "platform/db/Field.h"
#include "platform/db/Params.h"

namespace stok {

KartBloklari::KartBloklari(TZtAdQuery& Kartlar, QStringList Anahtarlar)
    : k_(Kartlar), anahtarlar_(std::move(Anahtarlar)) {
    // Filled from the back so the first place wins: for keys 5, 8, 5 the key 5 ends at index 0.
    for (int i = int(anahtarlar_.size()) - 1; i >= 0; --i) liste_.insert(anahtarlar_[i].toDouble(), i);
    oku(0);
}

void KartBloklari::oku(int Bas) {
    // a short block repeats its last key: every block is the same statement
    QStringList blok = anahtarlar_.mid(Bas, kBlok);
    while (!blok.isEmpty() && blok.size() < kBlok) blok << blok.last();
    QStringList sql{QStringLiteral("SELECT * FROM STOK")};
    for (int i = 0; i < blok.size(); ++i)
        sql << QStringLiteral("%1 BLSTKODU=:K%2").arg(i == 0 ? QStringLiteral("WHERE") : QStringLiteral(" OR")).arg(i);
    // Matches no card but still opens with all columns, which the field lookup below needs.
    if (blok.isEmpty()) sql << QStringLiteral("WHERE BLSTKODU IS NULL");
    k_.close();
    k_.setSql(sql);
    db::Params& p = k_.params();
    for (int i = 0; i < blok.size(); ++i) p.at(i).setValue(blok[i].toDouble());
    k_.open();
    bas_ = Bas;
    sira_.clear();
    const int alan = k_.fieldByName(QStringLiteral("BLSTKODU")).index();
    for (int i = k_.recordCount() - 1; i >= 0; --i) sira_.insert(k_.valueAt(i, alan).toDouble(), i);
}

void KartBloklari::Konumla(double Kod) {
    auto it = sira_.constFind(Kod);
    if (it == sira_.cend() && liste_.contains(Kod)) {
        const int onceki = bas_, kayit = k_.recNo();
        // The new block starts at the key itself, not at a multiple of kBlok.
        oku(liste_.value(Kod));
        it = sira_.constFind(Kod);
        if (it == sira_.cend()) {
            // the card is gone: the one read before stays
            oku(onceki);
            if (kayit > 0) k_.setRecNo(kayit);
            return;
        }
    }
    // sira_ counts rows from 0, setRecNo from 1.
    if (it != sira_.cend()) k_.setRecNo(*it + 1);
    else k_.locate(QStringLiteral("BLSTKODU"), Kod);
}

} // namespace stok
