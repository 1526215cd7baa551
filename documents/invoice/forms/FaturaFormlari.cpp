#include "documents/invoice/forms/FaturaFormlari.h"

#include "accounts/D_CariU.h"
#include "documents/forms/BelgeFormKit.h"
#include "documents/invoice/FaturaRaporDeger.h"
#include "documents/invoice/D_FaturaU.h"
#include "shell/generaldata/D_Genel.h"
#include "shell/mainwindow/AnaF.h"
#include "shell/mainwindow/ModGlobal.h"
#include "documents/invoice/forms/K_FaturaU.h"
#include "shell/menu/AnaMenu.h"

namespace {
TK_FaturaF* acikForm() { return dynamic_cast<TK_FaturaF*>(K_FaturaF); }
} // namespace

void FaturaFormlariniKaydet() {
    FaturaRaporDegerleriniKaydet();
    anamenu::FormKaydet(QStringLiteral("TK_FaturaF"), ZtFormClassOf<TK_FaturaF>());
    belgef::BelgeFormKaydi k;
    k.Form = []() -> QDialog* { return acikForm(); };
    k.Odakla = [](const QString& Alan) {
        if (TK_FaturaF* f = acikForm()) f->Odakla(Alan);
    };
    k.Baslik = []() -> db::DataSet* { return D_Fatura ? &D_Fatura->Fatura_Ds : nullptr; };
    k.Sifirla = [] { FaturaYuklu = 0; };
    // the card's memory tables, as the layouts name them
    k.VeriBul = [](const QString& Bilesen) -> db::DataSet* {
        if (!D_Fatura) return nullptr;
        if (Bilesen == QLatin1String("FaturaHr_T")) return &D_Fatura->FaturaHr_T;
        if (Bilesen == QLatin1String("FatKur_T")) return &D_Fatura->FatKur_T;
        return nullptr;
    };
    belgef::belgeFormuKaydet(QStringLiteral("TK_FaturaF"), std::move(k));
    // a current-account movement's invoice opens by its key, on its side and kind
    CariBelgeAcicilari.Fatura = [](double Kod) {
        if (!AnaF || !D_Genel) return false;
        const QVariant yan =
            D_Genel->Lumora_DB.scalar(QStringLiteral("SELECT ALIS_SATIS FROM FATURA WHERE BLFTKODU = ?"), {Kod});
        if (yan.isNull()) return false;
        AlisTarafi = yan.toString() == QLatin1String("1");
        FatDurum = D_Genel->Lumora_DB.scalar(QStringLiteral("SELECT FATDURUM FROM FATURA WHERE BLFTKODU = ?"), {Kod}).toInt();
        AcilacakFaturaKodu = Kod;
        AnaF->FaturaGiris();
        return true;
    };
}
