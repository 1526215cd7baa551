#include "service/servis/forms/F_ServisU.h"
#include "service/servis/forms/F_ServisDetayU.h"
#include "service/servis/forms/F_SeriNoU.h"
#include "service/servis/forms/K_SerPerU.h"
#include "service/servis/forms/K_ServisFatU.h"
#include "service/servis/forms/K_ServisU.h"
#include "service/servis/forms/ServisCariSayfa.h"
#include "service/servis/forms/ServisSecimleri.h"

#include "accounts/forms/K_CariU.h"
#include "documents/forms/BelgeFormKit.h"
#include "shell/menu/AnaMenu.h"
#include "shell/menu/FormKayit.h"
#include "shell/services/HataYakala.h"

double SerIsAraSonuc = -1;
double SerArAraSonuc = 0;

void ServisFormlariniKaydet() {
    anamenu::FormKaydet(QStringLiteral("TK_ServisF"), ZtFormClassOf<TK_ServisF>());
    belgef::BelgeFormKaydi k;
    k.Form = []() -> QDialog* { return anamenu::acikForm<TK_ServisF>(); };
    k.Odakla = [](const QString& Alan) {
        if (TK_ServisF* f = anamenu::acikForm<TK_ServisF>()) f->Odakla(Alan);
    };
    k.Baslik = []() -> db::DataSet* { return D_Servis ? &D_Servis->Servis_Ds : nullptr; };
    k.Sifirla = [] { ServisDurum = 0; };
    k.VeriBul = [](const QString& Bilesen) -> db::DataSet* {
        if (!D_Servis) return nullptr;
        if (Bilesen == QLatin1String("ServisHr_T")) return &D_Servis->ServisHr_T;
        if (Bilesen == QLatin1String("SerKur_T")) return &D_Servis->SerKur_T;
        return nullptr;
    };
    belgef::belgeFormuKaydet(QStringLiteral("TK_ServisF"), std::move(k));
    anamenu::formKaydet<TK_SerPerF>("TK_SerPerF");
    SeriNoRaporuKaydet();
    // the line list; the report component finds its totals as "Alt_T"
    anamenu::FormKaydet(QStringLiteral("TF_ServisDetayF"), ZtFormClassOf<TF_ServisDetayF>());
    hata::FormKaydet(QStringLiteral("TF_ServisDetayF"),
                     {[] { return anamenu::acikForm<TF_ServisDetayF>() != nullptr; },
                      {},
                      [] {
                          if (TF_ServisDetayF* f = anamenu::acikForm<TF_ServisDetayF>()) f->close();
                      },
                      [](const QString& Bilesen) -> db::DataSet* {
                          TF_ServisDetayF* f = anamenu::acikForm<TF_ServisDetayF>();
                          return f && Bilesen == QLatin1String("Alt_T") ? &f->Alt_T : nullptr;
                      }});
    // the account card's page "Servis Bilg."
    CariServisSayfasi = [](QWidget* Sahip) -> QWidget* { return new TServisCariSayfasi(Sahip); };
    anamenu::formKaydet<TK_ServisFatF>("TK_ServisFatF");
    // the slip list; the layout printer finds its totals as "Alt_T"
    anamenu::FormKaydet(QStringLiteral("TF_ServisF"), ZtFormClassOf<TF_ServisF>());
    hata::FormKaydet(QStringLiteral("TF_ServisF"),
                     {[] { return anamenu::acikForm<TF_ServisF>() != nullptr; },
                      {},
                      [] {
                          if (TF_ServisF* f = anamenu::acikForm<TF_ServisF>()) f->close();
                      },
                      [](const QString& Bilesen) -> db::DataSet* {
                          TF_ServisF* f = anamenu::acikForm<TF_ServisF>();
                          return f && Bilesen == QLatin1String("Alt_T") ? &f->Alt_T : nullptr;
                      }});
}
