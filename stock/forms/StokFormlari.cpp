#include "stock/forms/StokFormlari.h"

#include "stock/D_StokU.h"
#include "stock/forms/A_HizliStokU.h"
#include "stock/forms/A_StokAraU.h"
#include "stock/forms/F_StoklarU.h"
#include "stock/forms/K_DepoDevirU.h"
#include "stock/forms/K_DepoHrkU.h"
#include "stock/forms/K_DepoU.h"
#include "stock/forms/K_KartKoduDegistirU.h"
#include "stock/forms/K_StokDevirU.h"
#include "stock/forms/K_SeriNoU.h"
#include "stock/forms/K_StFyYnlU.h"
#include "stock/forms/K_StokPaketU.h"
#include "stock/forms/K_TopluStGrU.h"
#include "stock/forms/K_StFiyatU.h"
#include "stock/forms/K_StokBirimTanimU.h"
#include "stock/forms/K_StokHrU.h"
#include "stock/forms/K_StokU.h"

#include "shell/mainwindow/AnaF.h"
#include "shell/mainwindow/RaporSecim.h"
#include "shell/menu/AnaMenu.h"
#include "shell/mainwindow/FormAc.h"
#include "shell/services/HataYakala.h"

#include <QWidget>

void StokFormlariKaydet() {
    anamenu::FormKaydet(QStringLiteral("TA_StokAraF"), ZtFormClassOf<TA_StokAraF>());
    anamenu::FormKaydet(QStringLiteral("TA_HizliStokF"), ZtFormClassOf<TA_HizliStokF>());
    anamenu::FormKaydet(QStringLiteral("TK_StokF"), ZtFormClassOf<TK_StokF>());
    anamenu::FormKaydet(QStringLiteral("TK_StFiyatF"), ZtFormClassOf<TK_StFiyatF>());
    anamenu::FormKaydet(QStringLiteral("TK_StokBirimTanimF"), ZtFormClassOf<TK_StokBirimTanimF>());
    // the movement entry is made once, hidden, and shown again
    anaf::GizliFormKaydet(QStringLiteral("TK_StokHrF"), [] {
        QWidget* w = nullptr;
        FormAc(ZtFormClassOf<TK_StokHrF>(), w, false);
        return w;
    });
    anamenu::KartVeriKaydet(QStringLiteral("STOK"), []() -> TZtAdQuery* { return D_Stok ? &D_Stok->Stok_Ds : nullptr; });
    // warehouses, code change, carry-over, bulk movements, packages
    anamenu::FormKaydet(QStringLiteral("TK_DepoF"), ZtFormClassOf<TK_DepoF>());
    anamenu::FormKaydet(QStringLiteral("TK_DepoHrkF"), ZtFormClassOf<TK_DepoHrkF>());
    anamenu::FormKaydet(QStringLiteral("TK_DepoDevirF"), ZtFormClassOf<TK_DepoDevirF>());
    anamenu::FormKaydet(QStringLiteral("TK_KartKoduDegistirF"), ZtFormClassOf<TK_KartKoduDegistirF>());
    anamenu::FormKaydet(QStringLiteral("TK_StokDevirF"), ZtFormClassOf<TK_StokDevirF>());
    anamenu::FormKaydet(QStringLiteral("TK_TopluStGr"), ZtFormClassOf<TK_TopluStGr>());
    anamenu::FormKaydet(QStringLiteral("TK_StokPaketF"), ZtFormClassOf<TK_StokPaketF>());
    // the stock list, with its dataset for the layout printer
    anamenu::FormKaydet(QStringLiteral("TF_StoklarF"), ZtFormClassOf<TF_StoklarF>());
    anamenu::FormKaydet(QStringLiteral("TK_StFyYnlF"), ZtFormClassOf<TK_StFyYnlF>());
    anamenu::FormKaydet(QStringLiteral("TK_SeriNoF"), ZtFormClassOf<TK_SeriNoF>());
    hata::FormKaydet(QStringLiteral("TF_StoklarF"),
                     {[] { return StokListeAcik; },
                      {},
                      {},
                      [](const QString& Bilesen) -> db::DataSet* {
                          return D_Stok && Bilesen == QLatin1String("Stok_Ara2_Ds") ? &D_Stok->Stok_Ara2_Ds : nullptr;
                      }});
    ozelrapor::EtiketListeleri()[QStringLiteral("TF_StoklarF")] = {
        [](const QString& Dosya, bool Yazdir) {
            if (F_StoklarF) F_StoklarF->DBEtiketYukle(Dosya, Yazdir);
        },
        [](const QString& Dosya, bool Yazdir) {
            if (F_StoklarF) F_StoklarF->SeriEtiketYukle(Dosya, Yazdir);
        }};
    // the duplicate code and name of a warehouse focus the card's edits
    hata::FormKaydet(QStringLiteral("TK_DepoF"), {[] { return DepoKartAcik; },
                                                  [](const QString& Alan) {
                                                      if (stok::formlar().DepoKartOdakla)
                                                          stok::formlar().DepoKartOdakla(
                                                              Alan == QLatin1String("DEPOADI") ? QStringLiteral("DBEdit2")
                                                                                               : QStringLiteral("DBEdit1"));
                                                  },
                                                  {},
                                                  {}});
}
