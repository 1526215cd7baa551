#include "service/nakliye/forms/K_NakliyeU.h"
#include "service/nakliye/forms/F_NakliyeU.h"

#include "core/general/ZtFormClass.h"
#include "shell/menu/FormKayit.h"

void NakliyeFormlariniKaydet() {
    anamenu::FormKaydet(QStringLiteral("TK_NakliyeF"), ZtFormClassOf<TK_NakliyeF>());
    hata::FormKaydi k;
    k.Acik = [] { return anamenu::acikForm<TK_NakliyeF>() != nullptr; };
    k.Odakla = [](const QString& Alan) {
        if (TK_NakliyeF* f = anamenu::acikForm<TK_NakliyeF>()) f->Odakla(Alan);
    };
    k.Kapat = [] {
        if (TK_NakliyeF* f = anamenu::acikForm<TK_NakliyeF>()) f->close();
    };
    k.VeriBul = [](const QString& Bilesen) -> db::DataSet* {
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
                          if (!f) return nullptr;
                          if (Bilesen == QLatin1String("Toplam_T")) return &f->Toplam_T;
                          if (Bilesen == QLatin1String("AltToplam_T")) return &f->AltToplam_T;
                          return Bilesen == QLatin1String("RxTopluTasima") ? &f->RxTopluTasima : nullptr;
                      }});
}
