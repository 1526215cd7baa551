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
#include "reporting/lists/F_SiparisTeslimU.h"
#include "reporting/lists/F_SiparisU.h"
#include "reporting/lists/F_TeklifU.h"
#include "reporting/lists/ZtGridGrfRapor.h"
#include "shell/mainwindow/AnaF.h"
#include "shell/mainwindow/FormAc.h"
#include "shell/menu/AnaMenu.h"
#include "shell/services/HataYakala.h"
#include "stock/D_StokU.h"
#include "stock/forms/A_StokAraU.h"
#include "stock/forms/StokCombo.h"
#include "ui/grid/ZTRXDBGrid.h"

#include <QApplication>
#include <QCheckBox>

namespace {
using Veriler = std::initializer_list<std::pair<QString, db::DataSet*>>;

// The dataset a layout names (its component name) among the form's own.
db::DataSet* adla(const QString& Bilesen, Veriler Liste) {
    for (const auto& [ad, d] : Liste)
        if (ad == Bilesen) return d;
    return nullptr;
}

template <class T> T* gorunen() {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* f = qobject_cast<T*>(w); f && f->isVisible()) return f;
    return nullptr;
}

// Registered as the program opens it; open while a copy is shown modally,
// its datasets found by the layout printer through Tablo.
template <class T>
void kaydet(const char* Sinif, std::function<db::DataSet*(T&, const QString&)> Tablo) {
    const QString ad = QString::fromLatin1(Sinif);
    anamenu::FormKaydet(ad, ZtFormClassOf<T>());
    hata::FormKaydet(ad, {[] { return gorunen<T>() != nullptr; },
                          {},
                          {},
                          [Tablo](const QString& Bilesen) -> db::DataSet* {
                              T* f = gorunen<T>();
                              return f ? Tablo(*f, Bilesen) : nullptr;
                          }});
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
    // the radio sort's item and reverse box remembered per form by the main window
    s.RadioGrYukle = [](QWidget* f, TRadyoGrubu* g) {
        if (AnaF) AnaF->RadioGrYukle(f, g);
    };
    s.CheckSiraYukle = [](QWidget* f, QCheckBox* c) {
        if (AnaF) AnaF->CheckSiraYukle(f, c);
    };
    s.CheckSiraKaydet = [](QWidget* f, QCheckBox* c) {
        if (AnaF) AnaF->CheckSiraKaydet(f, c);
    };
    s.PopupButton = [](TRadyoGrubu* g) {
        if (AnaF) AnaF->PopupButton(g);
    };
    s.BitBtnControl = [] {
        if (AnaF) AnaF->BitBtnControl();
    };
    // "Grafik Raporu Önizleme" of every grid
    TZTRXDBGrid::GrfRaporOnizleme = [](TZTRXDBGrid& grid, const QString& ini, const QString& name) {
        TZtGridGrfRapor r;
        r.SetComponent(grid.ZtGenel1(), grid.DataSet(), &grid, ini);
        r.IniFileYukle(name);
        r.Onizleme(nullptr);
    };
    kaydet<TF_FaturalarHrF>("TF_FaturalarHrF", [](TF_FaturalarHrF& f, const QString& b) {
        return adla(b, {{QStringLiteral("Fatura_Q"), &f.Fatura_Q}, {QStringLiteral("Hr_Q"), &f.Hr_Q},
                        {QStringLiteral("Alt_T"), &f.Alt_T}});
    });
    kaydet<TF_FatKarZararF>("TF_FatKarZararF", [](TF_FatKarZararF& f, const QString& b) {
        return adla(b, {{QStringLiteral("Fatura_Q"), &f.Fatura_Q}, {QStringLiteral("Hr_Q"), &f.Hr_Q},
                        {QStringLiteral("Alt_T"), &f.Alt_T}});
    });
    kaydet<TF_FatKarZararCariF>("TF_FatKarZararCariF", [](TF_FatKarZararCariF& f, const QString& b) {
        return adla(b, {{QStringLiteral("Fatura_Q"), &f.Fatura_Q}, {QStringLiteral("Alt_T"), &f.Alt_T}});
    });
    kaydet<TF_FaturaStokluF>("TF_FaturaStokluF", [](TF_FaturaStokluF& f, const QString& b) {
        return adla(b, {{QStringLiteral("Hr_T"), &f.Hr_T}, {QStringLiteral("Alt_T"), &f.Alt_T}});
    });
    kaydet<TF_IrsaliyeHrkF>("TF_IrsaliyeHrkF", [](TF_IrsaliyeHrkF& f, const QString& b) {
        return adla(b, {{QStringLiteral("Irsaliye_Q"), &f.Irsaliye_Q}, {QStringLiteral("Hr_Q"), &f.Hr_Q},
                        {QStringLiteral("Alt_T"), &f.Alt_T}});
    });
    const auto dokum = [](TBelgeDokumF& f, const QString& b) { return adla(b, {{QStringLiteral("Alt_T"), &f.Alt_T}}); };
    kaydet<TF_TeklifF>("TF_TeklifF", dokum);
    kaydet<TF_SiparisF>("TF_SiparisF", dokum);
    // the totals table's name is the one each list gives it
    const auto teslim = [](TSiparisTeslimCercevesi& f, const QString& b) {
        return adla(b, {{QStringLiteral("RxMData"), &f.RxMData}, {f.ToplamT.name, &f.ToplamT}});
    };
    kaydet<TF_SiparisTeslimF>("TF_SiparisTeslimF", teslim);
    kaydet<TF_SiparisTeslimHrF>("TF_SiparisTeslimHrF", teslim);
}
