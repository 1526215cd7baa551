#include "stock/forms/StokFormlari.h"

#include "stock/D_StokU.h"
#include "stock/forms/A_HizliStokU.h"
#include "stock/forms/A_StokAraU.h"
#include "stock/forms/K_StFiyatU.h"
#include "stock/forms/K_StokHrU.h"
#include "stock/forms/K_StokU.h"

#include "shell/mainwindow/AnaF.h"
#include "shell/menu/AnaMenu.h"
#include "shell/mainwindow/FormAc.h"

void StokFormlariKaydet() {
    anamenu::FormKaydet(QStringLiteral("TA_StokAraF"), ZtFormClassOf<TA_StokAraF>());
    anamenu::FormKaydet(QStringLiteral("TA_HizliStokF"), ZtFormClassOf<TA_HizliStokF>());
    anamenu::FormKaydet(QStringLiteral("TK_StokF"), ZtFormClassOf<TK_StokF>());
    anamenu::FormKaydet(QStringLiteral("TK_StFiyatF"), ZtFormClassOf<TK_StFiyatF>());
    // the movement entry is made once, hidden, and shown again
    anaf::GizliFormKaydet(QStringLiteral("TK_StokHrF"), [] {
        QWidget* w = nullptr;
        FormAc(ZtFormClassOf<TK_StokHrF>(), w, false);
        return w;
    });
    anamenu::KartVeriKaydet(QStringLiteral("STOK"), []() -> TZtAdQuery* { return D_Stok ? &D_Stok->Stok_Ds : nullptr; });
}
