/*
 * Enters the stock reports in two registries under their class names: the menu's, which gets the
 * form class, and the error handler's, which gets an open test and a way from a component name to
 * a dataset. The helper kaydet makes both entries for a report. No form is created here; the
 * stored functions look for an existing one when they are called. Some reports are tested by a
 * global flag, the others by searching the top-level windows for a visible copy.
 */
#include "stock/forms/StokRaporlari.h"

#include "shell/mainwindow/FormAc.h"
#include "shell/menu/AnaMenu.h"
#include "shell/services/HataYakala.h"
#include "stock/D_StokU.h"
#include "stock/forms/F_DepoEnvU.h"
#include "stock/forms/F_DepoHrkU.h"
#include "stock/forms/F_Envanter2U.h"
#include "stock/forms/F_EnvanterU.h"
#include "stock/forms/F_KarZararU.h"
#include "stock/forms/F_StGCrapU.h"
#include "stock/forms/F_StHarAnlzU.h"
#include "stock/forms/F_StHarRapU.h"
#include "stock/forms/F_StokHrDonemU.h"

#include <QApplication>

namespace {
// Returns the first top-level window of class T, hidden ones included, or null. Callers that mean
// "open" therefore test isVisible as well.
template <class T>
T* acikForm() {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* f = qobject_cast<T*>(w)) return f;
    return nullptr;
}
// The menu entry, the open flag and the datasets the layouts name.
template <class T>
void kaydet(const char* Sinif, std::function<bool()> Acik, std::function<db::DataSet*(T&, const QString&)> Veri) {
    // One name serves both registries, so the two entries cannot drift apart.
    const QString ad = QString::fromLatin1(Sinif);
    anamenu::FormKaydet(ad, ZtFormClassOf<T>());
    // The braces are filled by position: the open test first, two slots left empty, the dataset
    // lookup last.
    hata::FormKaydet(ad, {std::move(Acik),
                          {},
                          {},
                          [Veri](const QString& Bilesen) -> db::DataSet* {
                              // Searched anew at each call, not kept, because the form may have
                              // been destroyed since the last one. No form gives null, the same
                              // answer as an unknown component name.
                              T* f = acikForm<T>();
                              return f ? Veri(*f, Bilesen) : nullptr;
                          }});
}
} // namespace

void StokRaporlariKaydet() {
    // This form resolves component names itself in Veri; the others are mapped here.
    kaydet<TF_StHarAnlzF>("TF_StHarAnlzF", [] {
        const TF_StHarAnlzF* f = acikForm<TF_StHarAnlzF>();
        return f && f->isVisible();
    }, [](TF_StHarAnlzF& f, const QString& b) { return f.Veri(b); });
    // The flag is read at the time of the call, not at registration.
    kaydet<TF_EnvanterF>("TF_EnvanterF", [] { return EnvanterAcik; }, [](TF_EnvanterF& f, const QString& b) -> db::DataSet* {
        if (b == QLatin1String("Stok_Q")) return &f.Stok_Q;
        if (b == QLatin1String("RxMData")) return &f.RxMData;
        return nullptr;
    });
    kaydet<TF_Envanter2F>("TF_Envanter2F", [] { return Envanter2Acik; }, [](TF_Envanter2F& f, const QString& b) -> db::DataSet* {
        if (b == QLatin1String("Stok_Q")) return &f.Stok_Q;
        if (b == QLatin1String("RxMData")) return &f.RxMData;
        return nullptr;
    });
    kaydet<TF_StGCrapF>("TF_StGCrapF", [] { return StGCrapAcik; }, [](TF_StGCrapF& f, const QString& b) -> db::DataSet* {
        if (b == QLatin1String("Stok_Q")) return &f.Stok_Q;
        // Here the layout name and the member differ: "Alt_T" leads to RxMData, while in the forms
        // below it leads to a member of the same name.
        if (b == QLatin1String("Alt_T")) return &f.RxMData;
        if (b == QLatin1String("Dvz_T")) return &f.Dvz_T;
        return nullptr;
    });
    // no open flag of its own: open while a copy shows
    kaydet<TF_KarZarar>("TF_KarZarar", [] {
        const TF_KarZarar* f = acikForm<TF_KarZarar>();
        return f && f->isVisible();
    }, [](TF_KarZarar& f, const QString& b) -> db::DataSet* {
        if (b == QLatin1String("Stok_Q")) return &f.Stok_Q;
        if (b == QLatin1String("Toplam_T")) return &f.Toplam_T;
        return nullptr;
    });
    kaydet<TF_StokHrDonemF>("TF_StokHrDonemF", [] {
        const TF_StokHrDonemF* f = acikForm<TF_StokHrDonemF>();
        return f && f->isVisible();
    }, [](TF_StokHrDonemF& f, const QString& b) -> db::DataSet* {
        if (b == QLatin1String("Stok_Q")) return &f.Stok_Q;
        if (b == QLatin1String("Alt_T")) return &f.Alt_T;
        return nullptr;
    });
    kaydet<TF_StHarRapF>("TF_StHarRapF", [] { return StokHarRapAcik; }, [](TF_StHarRapF& f, const QString& b) -> db::DataSet* {
        if (b == QLatin1String("StokHr_Ara_Ds")) return &f.StokHr_Ara_Ds;
        if (b == QLatin1String("Alt_T")) return &f.Alt_T;
        return nullptr;
    });
    kaydet<TF_DepoHrkF>("TF_DepoHrkF", [] {
        const TF_DepoHrkF* f = acikForm<TF_DepoHrkF>();
        return f && f->isVisible();
    }, [](TF_DepoHrkF& f, const QString& b) -> db::DataSet* {
        // A single dataset is known by name; anything else gives null.
        return b == QLatin1String("DepoHr_Ara_Ds") ? &f.DepoHr_Ara_Ds : nullptr;
    });
    kaydet<TF_DepoEnvF>("TF_DepoEnvF", [] {
        const TF_DepoEnvF* f = acikForm<TF_DepoEnvF>();
        return f && f->isVisible();
    }, [](TF_DepoEnvF& f, const QString& b) -> db::DataSet* {
        if (b == QLatin1String("Depo_Q")) return &f.Depo_Q;
        if (b == QLatin1String("Alt_T")) return &f.Alt_T;
        return nullptr;
    });
}
