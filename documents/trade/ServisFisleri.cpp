/*
 * Keeps the program's single service-slip reader and hands it out only while all six of its
 * callbacks are set.
 */
#include "documents/trade/ServisFisleri.h"

namespace {
TServisFisArayuzu& kayit() {
    static TServisFisArayuzu a;
    return a;
}
} // namespace

void ServisFisArayuzuKaydet(TServisFisArayuzu Arayuz) { kayit() = std::move(Arayuz); }

const TServisFisArayuzu* ServisFisArayuzu() {
    const TServisFisArayuzu& a = kayit();
    return a.Liste && a.Listele && a.Satirlar && a.Kurlar && a.Seriler && a.Isaretle ? &a : nullptr;
}
