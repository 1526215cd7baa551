#include "service/nakliye/forms/NakliyeTanimFormlari.h"

#include "service/nakliye/forms/A_NakliyeSoforAraU.h"
#include "service/nakliye/forms/K_NakHarcamaU.h"
#include "service/nakliye/forms/K_NakHtNkU.h"
#include "service/nakliye/forms/K_NakSevkU.h"
#include "service/nakliye/forms/K_NakSofU.h"
#include "shell/menu/FormKayit.h"

namespace {
// A card registered with its own dataset Ad for the report component.
template <class T>
void veriliKaydet(const char* Sinif, const char* Ad, db::DataSet& (*Veri)(T&)) {
    anamenu::formKaydet<T>(Sinif);
    const hata::FormKaydi* k = hata::FormBul(QString::fromLatin1(Sinif));
    hata::FormKaydi r = k ? *k : hata::FormKaydi{};
    r.VeriBul = [Ad, Veri](const QString& Bilesen) -> db::DataSet* {
        T* f = anamenu::acikForm<T>();
        return f && Bilesen == QLatin1String(Ad) ? &Veri(*f) : nullptr;
    };
    hata::FormKaydet(QString::fromLatin1(Sinif), std::move(r));
}
} // namespace

void NakliyeTanimFormlariniKaydet() {
    anamenu::formKaydet<TK_NakSofF>("TK_NakSofF");
    anamenu::formKaydet<TA_NakliyeSoforAraF>("TA_NakliyeSoforAraF");
    anamenu::formKaydet<TK_NakHtNkF>("TK_NakHtNkF");
    // the trip card's driver and the expense card's totals for the report component
    veriliKaydet<TK_NakSevkF>("TK_NakSevkF", "Sofor_DS", [](TK_NakSevkF& f) -> db::DataSet& { return f.Sofor_DS; });
    veriliKaydet<TK_NakHarcamaF>("TK_NakHarcamaF", "Alt_T", [](TK_NakHarcamaF& f) -> db::DataSet& { return f.Alt_T; });
}
