#include "service/nakliye/forms/K_NakliyeU.h"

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
}
