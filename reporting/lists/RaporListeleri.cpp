#include "reporting/lists/RaporListeleri.h"

#include "accounts/D_CariU.h"
#include "accounts/forms/A_CariAraU.h"
#include "accounts/forms/CariFormlari.h"
#include "accounts/forms/CariGrupCombo.h"
#include "reporting/frame/ListeFormu.h"
#include "reporting/lists/F_FatKarZararCariU.h"
#include "reporting/lists/F_FatKarZararU.h"
#include "reporting/lists/F_FaturaStokluU.h"
#include "reporting/lists/F_FaturalarHrU.h"
#include "reporting/lists/F_IrsaliyeHrkU.h"
#include "reporting/lists/F_SiparisTeslimHrU.h"
#include "reporting/lists/F_SiparisU.h"
#include "reporting/lists/F_TeklifU.h"
#include "reporting/lists/ZtGridGrfRapor.h"
#include "shell/mainwindow/FormAc.h"
#include "shell/menu/AnaMenu.h"
#include "shell/services/HataYakala.h"
#include "stock/D_StokU.h"
#include "stock/forms/A_StokAraU.h"
#include "stock/forms/StokCombo.h"
#include "ui/grid/ZTRXDBGrid.h"

#include <QApplication>

namespace {
template <class T>
void kaydet(const char* Sinif) {
    const QString ad = QString::fromLatin1(Sinif);
    anamenu::FormKaydet(ad, ZtFormClassOf<T>());
    // open while a copy is shown modally
    hata::FormKaydet(ad, {[] {
                              for (QWidget* w : QApplication::topLevelWidgets())
                                  if (qobject_cast<T*>(w) && w->isVisible()) return true;
                              return false;
                          },
                          {},
                          {},
                          {}});
}
} // namespace

void RaporListeleriniKaydet() {
    liste::Secimler& s = liste::secimler();
    s.CariAra = [](const QString& EkSart) -> liste::Secim {
        SecilenCariBlKodu = -1;
        SecilenCariKodu.clear();
        QWidget* w = nullptr;
        FormHazirlaGoster(ZtFormClassOf<TA_CariAraF>(), w, [EkSart](QWidget* f) {
            if (auto* a = qobject_cast<TA_CariAraF*>(f)) a->EkSartSQL = EkSart;
        });
        return {SecilenCariBlKodu, SecilenCariKodu};
    };
    s.StokAra = []() -> liste::Secim {
        SecilenStokBlKodu = -1;
        SecilenStokKodu.clear();
        QWidget* w = nullptr;
        FormAc(ZtFormClassOf<TA_StokAraF>(), w);
        return {SecilenStokBlKodu, SecilenStokKodu};
    };
    // the groups come from the module data modules, once they are made
    s.CariGrup = [](QComboBox& c) {
        if (D_Cari) CariGrupComboYukle(c);
    };
    s.CariAltGrup = [](QComboBox& c, const QString& g) {
        if (D_Cari) CariAltGrupComboYukle(c, g);
    };
    s.StokGrup = [](QComboBox& c) {
        if (D_Stok) StokGrupComboYukle(c);
    };
    s.StokAltGrup = [](QComboBox& c, const QString& g) {
        if (D_Stok) StokAltGrupComboYukle(c, g);
    };
    // "Grafik Raporu Önizleme" of every grid
    TZTRXDBGrid::GrfRaporOnizleme = [](TZTRXDBGrid& grid, const QString& ini, const QString& name) {
        TZtGridGrfRapor r;
        r.SetComponent(grid.ZtGenel1(), grid.DataSet(), &grid, ini);
        r.IniFileYukle(name);
        r.Onizleme(nullptr);
    };
    kaydet<TF_FaturalarHrF>("TF_FaturalarHrF");
    kaydet<TF_FatKarZararF>("TF_FatKarZararF");
    kaydet<TF_FatKarZararCariF>("TF_FatKarZararCariF");
    kaydet<TF_FaturaStokluF>("TF_FaturaStokluF");
    kaydet<TF_IrsaliyeHrkF>("TF_IrsaliyeHrkF");
    kaydet<TF_TeklifF>("TF_TeklifF");
    kaydet<TF_SiparisF>("TF_SiparisF");
    kaydet<TF_SiparisTeslimF>("TF_SiparisTeslimF");
    kaydet<TF_SiparisTeslimHrF>("TF_SiparisTeslimHrF");
}
