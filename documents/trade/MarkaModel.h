#pragma once
// The brands and models the serial dialogs of document lines offer in their
// brand and model columns. The service folder registers the filler at
// start-up; unregistered, the columns offer no list and take typed text.
#include <QString>
#include <functional>

class TZtGridKolonlari;

using TMarkaModelDoldurucu =
    std::function<void(TZtGridKolonlari& Grid, const QString& MarkaAlani, const QString& ModelAlani)>;

// An empty filler removes the registration.
void MarkaModelDoldurucuKaydet(TMarkaModelDoldurucu Doldurucu);
// The pick lists of the grid's columns of the two fields: every brand and
// every model, whatever its brand. Nothing while no filler is registered.
void MarkaModelGridAktar(TZtGridKolonlari& Grid, const QString& MarkaAlani, const QString& ModelAlani);
