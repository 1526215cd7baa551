#include "documents/trade/forms/IrsaliyeFormlari.h"

#include "accounts/D_CariU.h"
#include "documents/forms/BelgeFormKit.h"
#include "documents/trade/D_IrsaliyeU.h"
#include "documents/trade/forms/K_IrsaliyeU.h"
#include "documents/trade/forms/K_SeriGirisU.h"
#include "shell/generaldata/D_Genel.h"
#include "shell/mainwindow/AnaF.h"
#include "documents/trade/forms/K_IrsaliyeKopyalaU.h"
#include "shell/mainwindow/ModGlobal.h"
#include "shell/menu/AnaMenu.h"

namespace {
TK_IrsaliyeF* acikForm() { return dynamic_cast<TK_IrsaliyeF*>(K_IrsaliyeF); }
} // namespace

void IrsaliyeFormlariniKaydet() {
    anamenu::FormKaydet(QStringLiteral("TK_IrsaliyeF"), ZtFormClassOf<TK_IrsaliyeF>());
    SeriFormlariniKaydet();
    anamenu::FormKaydet(QStringLiteral("TK_IrsaliyeKopyalaF"), ZtFormClassOf<TK_IrsaliyeKopyalaF>());
    belgef::BelgeFormKaydi k;
    k.Form = []() -> QDialog* { return acikForm(); };
    k.Odakla = [](const QString& Alan) {
        if (TK_IrsaliyeF* f = acikForm()) f->Odakla(Alan);
    };
    k.Baslik = []() -> db::DataSet* { return D_Irsaliye ? &D_Irsaliye->Irsaliye_Ds : nullptr; };
    k.Sifirla = [] { IrsaliyeDurum = 0; };
    k.VeriBul = [](const QString& Bilesen) -> db::DataSet* {
        if (!D_Irsaliye) return nullptr;
        if (Bilesen == QLatin1String("IrsaliyeHr_T")) return &D_Irsaliye->IrsaliyeHr_T;
        if (Bilesen == QLatin1String("IrsKur_T")) return &D_Irsaliye->IrsKur_T;
        return nullptr;
    };
    belgef::belgeFormuKaydet(QStringLiteral("TK_IrsaliyeF"), std::move(k));
    // a current-account movement's dispatch note opens by its key, on its side
    CariBelgeAcicilari.Irsaliye = [](double Kod) {
        if (!AnaF || !D_Genel) return false;
        const QVariant yan =
            D_Genel->Lumora_DB.scalar(QStringLiteral("SELECT COALESCE(GELEN_GIDEN, '1') FROM IRSALIYE WHERE BLIRKODU = ?"), {Kod});
        if (yan.isNull()) return false;
        IrsGelenGiden = yan.toString() != QLatin1String("0");
        AcilacakIrsaliyeKodu = Kod;
        AnaF->IrsaliyeGiris();
        return true;
    };
}
