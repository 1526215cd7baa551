/*
 * Registers the transport slip card and three list forms in two places: the main menu gets the
 * form class, and the hata registry gets callbacks that tell whether the form is open, close it
 * and find a dataset by name. No callback keeps a form pointer; each asks anamenu::acikForm when
 * it is called, so a closed form gives null or no action. Two of the lists share listeKaydet,
 * while the card and the slip list fill in their own records.
 */
#include "service/nakliye/forms/K_NakliyeU.h"
#include "service/nakliye/forms/F_NakliyeU.h"
#include "service/nakliye/forms/F_SevkU.h"
#include "service/nakliye/forms/F_NakHarcamaU.h"

#include "core/general/ZtFormClass.h"
#include "shell/menu/FormKayit.h"

namespace {
// A list in the menu's registry, open while shown, closed by Esc's road, its
// own datasets found by name.
template <class T>
void listeKaydet(const char* Sinif, db::DataSet* (*Veri)(T&, const QString&)) {
    // Both registries are keyed by the same class name. Veri is a plain function pointer, so the
    // lambdas passed for it cannot capture anything.
    anamenu::FormKaydet(QString::fromLatin1(Sinif), ZtFormClassOf<T>());
    hata::FormKaydet(QString::fromLatin1(Sinif), {[] { return anamenu::acikForm<T>() != nullptr; },
                                                  {},
                                                  [] {
                                                      if (T* f = anamenu::acikForm<T>()) f->reject();
                                                  },
                                                  [Veri](const QString& Bilesen) -> db::DataSet* {
                                                      T* f = anamenu::acikForm<T>();
                                                      // Veri receives a reference, so it is called only
                                                      // once an open form has been found.
                                                      return f ? Veri(*f, Bilesen) : nullptr;
                                                  }});
}
} // namespace

void NakliyeFormlariniKaydet() {
    anamenu::FormKaydet(QStringLiteral("TK_NakliyeF"), ZtFormClassOf<TK_NakliyeF>());
    hata::FormKaydi k;
    k.Acik = [] { return anamenu::acikForm<TK_NakliyeF>() != nullptr; };
    k.Odakla = [](const QString& Alan) {
        if (TK_NakliyeF* f = anamenu::acikForm<TK_NakliyeF>()) f->Odakla(Alan);
    };
    k.Kapat = [] {
        // The card goes through close(), which sends a close event first; the lists are rejected
        // directly.
        if (TK_NakliyeF* f = anamenu::acikForm<TK_NakliyeF>()) f->close();
    };
    k.VeriBul = [](const QString& Bilesen) -> db::DataSet* {
        // NakHr_T belongs to the module and not to the card, so both must be there before its
        // address is given out.
        if (!D_Nakliye || !anamenu::acikForm<TK_NakliyeF>()) return nullptr;
        return Bilesen == QLatin1String("NakHr_T") ? &D_Nakliye->NakHr_T : nullptr;
    };
    hata::FormKaydet(QStringLiteral("TK_NakliyeF"), std::move(k));

    // the slip list: its totals, sub-totals and report rows for the printers
    anamenu::FormKaydet(QStringLiteral("TF_NakliyeF"), ZtFormClassOf<TF_NakliyeF>());
    hata::FormKaydet(QStringLiteral("TF_NakliyeF"),
                     {[] { return anamenu::acikForm<TF_NakliyeF>() != nullptr; },
                      {},
                      [] {
                          if (TF_NakliyeF* f = anamenu::acikForm<TF_NakliyeF>()) f->reject();
                      },
                      [](const QString& Bilesen) -> db::DataSet* {
                          TF_NakliyeF* f = anamenu::acikForm<TF_NakliyeF>();
                          // These datasets are members of the form, so a returned pointer is good
                          // only as long as the form lives.
                          if (!f) return nullptr;
                          if (Bilesen == QLatin1String("Toplam_T")) return &f->Toplam_T;
                          if (Bilesen == QLatin1String("AltToplam_T")) return &f->AltToplam_T;
                          return Bilesen == QLatin1String("RxTopluTasima") ? &f->RxTopluTasima : nullptr;
                      }});

    // the trip list and the trip expense list: their queries and totals for the report component
    listeKaydet<TF_SevkF>("TF_SevkF", [](TF_SevkF& f, const QString& b) -> db::DataSet* {
        // Toplam_T exists in all three lists; the class name of the registration decides whose
        // dataset is meant. An unknown name gives null.
        if (b == QLatin1String("SevkAra_Q")) return &f.SevkAra_Q;
        return b == QLatin1String("Toplam_T") ? &f.Toplam_T : nullptr;
    });
    listeKaydet<TF_NakHarcamaF>("TF_NakHarcamaF", [](TF_NakHarcamaF& f, const QString& b) -> db::DataSet* {
        if (b == QLatin1String("HarcamaAra_Q")) return &f.HarcamaAra_Q;
        return b == QLatin1String("Toplam_T") ? &f.Toplam_T : nullptr;
    });
}
