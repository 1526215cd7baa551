#pragma once
// The stock cards of a document's lines, read by key in blocks as the
// lines reach them.
#include <QHash>
#include <QStringList>

class TZtAdQuery;

namespace stok {

// Kartlar (the dataset the movement rules read the card from) on the cards
// of Anahtarlar, the lines' stock keys in their order, read in blocks of
// kBlok keys by one statement prepared once: the engine tests each row
// against a short list, where with all keys in one list it tests each row
// against all of them. The first block is read at once.
class KartBloklari {
public:
    static constexpr int kBlok = 25;
    KartBloklari(TZtAdQuery& Kartlar, QStringList Anahtarlar);
    // Kartlar on the first card of the key, as a locate finds it, the block
    // that holds the key read first; a key without a card leaves Kartlar on
    // the card it stood on.
    void Konumla(double Kod);

private:
    void oku(int Bas);

    TZtAdQuery& k_;
    QStringList anahtarlar_;
    QHash<double, int> liste_, sira_;  // key -> its first place in the list, its row in the block
    int bas_ = 0;
};

} // namespace stok
