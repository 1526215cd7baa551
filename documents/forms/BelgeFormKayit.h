#pragma once
// The exception handler's registry of a document entry form from the kind's
// names: the form is the interface global Acik when that is an F, its header
// the member Baslik of the data module Modul, Durum becomes 0 when the
// pending document is given up, and the layouts find the module's memory
// tables by their names.
#include "core/data/ZtMemoryData.h"
#include "documents/forms/BelgeFormKit.h"

#include <QString>
#include <initializer_list>
#include <utility>
#include <vector>

namespace belgef {

// Registers form class F as Sinif.
template <class F, class I, class M, class B, class D>
void belgeFormuKaydet(const char* Sinif, I*& Acik, M*& Modul, B M::*Baslik, D& Durum,
                      std::initializer_list<std::pair<const char*, TZtMemoryData M::*>> Tablolar) {
    auto acik = [&Acik] { return dynamic_cast<F*>(Acik); };
    BelgeFormKaydi k;
    k.Form = [acik]() -> QDialog* { return acik(); };
    k.Odakla = [acik](const QString& Alan) {
        if (F* f = acik()) f->Odakla(Alan);
    };
    k.Baslik = [&Modul, Baslik]() -> db::DataSet* { return Modul ? &(Modul->*Baslik) : nullptr; };
    k.Sifirla = [&Durum] { Durum = 0; };
    using Tablo = std::pair<const char*, TZtMemoryData M::*>;
    k.VeriBul = [&Modul, t = std::vector<Tablo>(Tablolar)](const QString& Bilesen) -> db::DataSet* {
        if (!Modul) return nullptr;
        for (const auto& [ad, uye] : t)
            if (Bilesen == QLatin1String(ad)) return &(Modul->*uye);
        return nullptr;
    };
    belgeFormuKaydet(QString::fromLatin1(Sinif), std::move(k));
}

} // namespace belgef
