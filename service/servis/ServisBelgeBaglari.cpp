/*
 * Hands the document side two callbacks that look up D_Servis when they run, so registering them
 * needs no live module.
 */
#include "service/servis/ServisBelgeBaglari.h"
#include "service/servis/D_ServisU.h"

#include "documents/invoice/D_FaturaU.h"
#include "documents/trade/MarkaModel.h"

void ServisBelgeBaglariniKaydet() {
    FaturaBaglari.ServisTamponlari = [] {
        if (!D_Servis) return TServisTamponlari{};
        TD_Servis& s = *D_Servis;
        // the header stays for the slip card; the rest is read once
        return TServisTamponlari{&s.CopySrv_T, &s.CopySrvHr_T, &s.CopyKur_T, &s.CopySeri_T, [&s] {
                                     // Captures the module by reference, so it must not run once
                                     // that module is destroyed.
                                     for (TZtMemoryData* t : {&s.CopySrvHr_T, &s.CopyKur_T, &s.CopySeri_T}) t->close();
                                 }};
    };
    MarkaModelDoldurucuKaydet([](TZtGridKolonlari& Grid, const QString& MarkaAlani, const QString& ModelAlani) {
        // With no module the grid is left as it is.
        if (D_Servis) D_Servis->MarkaModelGridAktar(Grid, MarkaAlani, ModelAlani);
    });
}
