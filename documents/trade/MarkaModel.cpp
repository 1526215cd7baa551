/*
 * Keeps a single replaceable callback in a function-local static, built on first use, so
 * registration works even during static initialisation.
 */
#include "documents/trade/MarkaModel.h"

namespace {
TMarkaModelDoldurucu& doldurucu() {
    static TMarkaModelDoldurucu d;
    return d;
}
} // namespace

void MarkaModelDoldurucuKaydet(TMarkaModelDoldurucu Doldurucu) { doldurucu() = std::move(Doldurucu); }

void MarkaModelGridAktar(TZtGridKolonlari& Grid, const QString& MarkaAlani, const QString& ModelAlani) {
    if (doldurucu()) doldurucu()(Grid, MarkaAlani, ModelAlani);
}
