#pragma once
// The collection classes scripts see (TCollection, TCollectionItem,
// TOwnedCollection) and TParser, the class library's token reader over a
// stream. A collection owns its items: a deleted item, and every item of a
// freed collection, reads as freed.
namespace pscript {
class Engine;
}

namespace betik {

void KoleksiyonSiniflariKaydet(pscript::Engine& e);
// Needs the stream classes (AkisSiniflariKaydet) registered first.
void AyristiriciKaydet(pscript::Engine& e);

} // namespace betik
