#pragma once
// The data helper classes scripts see, over the data layer: TFieldDefs and
// TFieldDef (a dataset's columns), TIndexDefs and TIndexDef (its client-side
// orders), TParams and TParam (a query's parameters, or a list of its own),
// TDataSource and TDataLink. A definition or parameter goes with its dataset:
// once that is freed it reads as freed.
namespace pscript {
class Engine;
}

namespace betik {

// Needs the data classes (VeriSiniflariKaydet) registered first.
void VeriYardimciSiniflariKaydet(pscript::Engine& e);
// True while a script handler of a data source runs on p (the source or its
// dataset): freeing p then waits until the notification returns.
bool BildirimSuruyor(const void* p);

} // namespace betik
