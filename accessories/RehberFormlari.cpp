/*
 * Registers with the shell a factory for the Rehber data module, its two forms, and the callbacks
 * through which other parts close the open list, fetch its datasets or load label designs into it.
 * The callbacks look the list up each time they run, so no form pointer is kept between calls.
 */
#include "accessories/D_RehberU.h"

#include "accessories/F_RehberU.h"
#include "shell/menu/FormKayit.h"
#include "accessories/K_RehberU.h"
#include "shell/mainwindow/Program.h"
#include "shell/mainwindow/RaporSecim.h"

#include <memory>

namespace {

TF_RehberF* acikListe() { return anamenu::acikForm<TF_RehberF>(); }

} // namespace

void RehberKaydet() {
    RehberModulu = [] {
        auto m = std::make_shared<TD_Rehber>();
        // D_Rehber only borrows the module; the returned pointer owns it. Cast to void, it still
        // runs the TD_Rehber destructor at the last release.
        D_Rehber = m.get();
        return std::static_pointer_cast<void>(m);
    };
    anamenu::formKaydet<TK_RehberF>("TK_RehberF");
    anamenu::FormKaydet(QStringLiteral("TF_RehberF"), ZtFormClassOf<TF_RehberF>());
    // open while shown: the report choice then hands it the label designs
    hata::FormKaydet(QStringLiteral("TF_RehberF"), {[] { return RehberListeAcik; },
                                                    {},
                                                    [] {
                                                        if (TF_RehberF* f = acikListe()) f->close();
                                                    },
                                                    [](const QString& Bilesen) -> db::DataSet* {
                                                        TF_RehberF* f = acikListe();
                                                        if (Bilesen == QLatin1String("RxMemoryData1"))
                                                            return f ? &f->RxMemoryData1 : nullptr;
                                                        // This dataset belongs to the module, yet it is
                                                        // handed out only while the list is open. Other
                                                        // names give null.
                                                        return f && D_Rehber && Bilesen == QLatin1String("RehberAra_Ds")
                                                                   ? &D_Rehber->RehberAra_Ds
                                                                   : nullptr;
                                                    }});
    // The two callbacks are told apart by position: DBEtiketYukle first, SeriEtiketYukle second.
    ozelrapor::EtiketListeleri()[QStringLiteral("TF_RehberF")] = {
        [](const QString& Dosya, bool Yazdir) {
            if (TF_RehberF* f = acikListe()) f->DBEtiketYukle(Dosya, Yazdir);
        },
        [](const QString& Dosya, bool Yazdir) {
            if (TF_RehberF* f = acikListe()) f->SeriEtiketYukle(Dosya, Yazdir);
        }};
}
