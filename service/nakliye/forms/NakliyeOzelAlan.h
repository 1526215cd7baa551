#pragma once
// The custom-field page of a transport card: module ModulKodu's fields on
// Kaynak, and after a change of the definitions the main form's report
// vocabulary of each report dataset of Tablolar (group "NAKLIYE") rewritten;
// a failure there leaves the vocabulary as it was. The settings button shows
// for an administrator unless AyarButonu is off.
#include "accessories/ZTOzelAlan.h"
#include "company/Oturum.h"
#include "core/general/ZtGenel.h"
#include "reporting/engine/DizaynAnaU.h"
#include "service/nakliye/D_NakliyeU.h"
#include "shell/mainwindow/AnaF.h"

namespace nakliyef {

inline void ozelAlanKur(TZTOzelAlan& Sayfa, db::DataSource* Kaynak, const QString& ModulKodu,
                        const QStringList& Tablolar, bool AyarButonu = true) {
    Sayfa.DataSource = Kaynak;
    Sayfa.ModulKodu = ModulKodu;
    Sayfa.QueryGrup = &D_Nakliye->OzelGrup_Q;
    Sayfa.QueryAlan = &D_Nakliye->OzelAlan_Q;
    Sayfa.SetZtGenel(ZtGenel1);
    Sayfa.SetAyarButonVisible(AyarButonu && YetkiliGiris);
    Sayfa.OnDBYenilendi = [ModulKodu, Tablolar](QObject*) {
        try {
            QStringList gruplar;
            for (qsizetype i = 0; i < Tablolar.size(); ++i) gruplar << QStringLiteral("NAKLIYE");
            if (AnaF && AnaF->ZtRapor1 && D_Nakliye)
                OzelAlanRaporListesiGuncelle(AnaF->ZtRapor1->FieldList, ModulKodu, gruplar, Tablolar,
                                             D_Nakliye->OzelGrup_Q, D_Nakliye->OzelAlan_Q);
        } catch (const std::exception&) {
        }
    };
    Sayfa.SetActive(true);
}
inline void ozelAlanKur(TZTOzelAlan& Sayfa, db::DataSource* Kaynak, const QString& ModulKodu, const QString& Tablo) {
    ozelAlanKur(Sayfa, Kaynak, ModulKodu, QStringList{Tablo});
}

} // namespace nakliyef
