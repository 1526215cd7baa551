#include "stock/forms/StokFormlari.h"

#include "stock/D_StokU.h"
#include "stock/forms/A_HizliStokU.h"
#include "stock/forms/A_StokAraU.h"
#include "stock/forms/A_StokPkAraU.h"
#include "stock/forms/K_BarkodTipiU.h"
#include "stock/forms/K_CrStHrDuzU.h"
#include "stock/forms/K_SeriNoOtoU.h"
#include "stock/forms/F_StoklarU.h"
#include "stock/forms/K_DepoDevirU.h"
#include "stock/forms/K_DepoHrkU.h"
#include "stock/forms/K_DepoU.h"
#include "stock/forms/K_ExcelStokU.h"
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

#include <QApplication>
#include <QWidget>

namespace {

// A small form of the module: by class name for the menu's registry and for
// the exception handler (open while shown; closed on its request).
template <class T>
void kucukForm(const char* Sinif) {
    const QString ad = QString::fromLatin1(Sinif);
    anamenu::FormKaydet(ad, ZtFormClassOf<T>());
    auto acik = [] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* f = qobject_cast<T*>(w); f && f->isVisible()) return f;
        return static_cast<T*>(nullptr);
    };
    hata::FormKaydet(ad, {[acik] { return acik() != nullptr; },
                          {},
                          [acik] {
                              if (T* f = acik()) f->close();
                          },
                          {}});
}

} // namespace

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
    // barcode types, bulk serial numbers, package search, movement-copy correction
    kucukForm<TK_BarkodTipiF>("TK_BarkodTipiF");
    kucukForm<TK_SeriNoOtoF>("TK_SeriNoOtoF");
    kucukForm<TA_StokPkAraF>("TA_StokPkAraF");
    kucukForm<TK_CrStHrDuzF>("TK_CrStHrDuzF");
    kucukForm<TK_ExcelStokF>("TK_ExcelStokF");
    hata::FormKaydet(QStringLiteral("TF_StoklarF"),
                     {[] { return StokListeAcik; },
                      {},
                      {},
                      [](const QString& Bilesen) -> db::DataSet* {
                          if (Bilesen == QLatin1String("Etiket_T")) return F_StoklarF ? &F_StoklarF->Etiket_T : nullptr;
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
