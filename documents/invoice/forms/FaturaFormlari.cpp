/*
 * Makes the invoice forms reachable from the menu, the exception handler and the layout printer.
 * One call enters the list forms and the entry card in the registries; for a list form the entries
 * hold callbacks that look up the visible form when they are invoked, so no pointer to it is
 * stored. The same call installs the function that opens an invoice from a current-account
 * movement, and that function hands its choice to the entry form through global variables.
 */
#include "documents/invoice/forms/FaturaFormlari.h"

#include "accounts/D_CariU.h"
#include "documents/forms/BelgeDiyaloglari.h"
#include "documents/forms/BelgeFormKayit.h"
#include "documents/invoice/FaturaRaporDeger.h"
#include "documents/invoice/D_FaturaU.h"
#include "shell/generaldata/D_Genel.h"
#include "shell/mainwindow/AnaF.h"
#include "shell/mainwindow/ModGlobal.h"
#include "documents/invoice/forms/F_FaturalarU.h"
#include "documents/invoice/forms/F_IrsaliyeU.h"
#include "documents/invoice/forms/K_FaturaU.h"
#include "documents/invoice/forms/K_IrsaliyeFatU.h"
#include "documents/invoice/forms/K_FatKopyalaU.h"
#include "shell/menu/AnaMenu.h"
#include "shell/services/HataYakala.h"

#include <QApplication>

namespace {
using belgef::gorunen;

// A list form: the menu's registry, and the open-form registry with its
// memory tables by name for the layout printer.
template <class T>
void listeKaydet(const char* Sinif, std::function<db::DataSet*(T&, const QString&)> Tablo) {
    const QString ad = QString::fromLatin1(Sinif);
    anamenu::FormKaydet(ad, ZtFormClassOf<T>());
    hata::FormKaydet(ad, {[] { return gorunen<T>() != nullptr; },
                          {},
                          [] {
                              // The form is looked up again here because it may have closed since
                              // it was registered; with none visible nothing happens.
                              if (T* f = gorunen<T>()) f->reject();
                          },
                          [Tablo](const QString& Bilesen) -> db::DataSet* {
                              // Tablo is captured by value, since this callback outlives the
                              // registering call.
                              T* f = gorunen<T>();
                              return f ? Tablo(*f, Bilesen) : nullptr;
                          }});
}
} // namespace

void FaturaFormlariniKaydet() {
    FaturaRaporDegerleriniKaydet();
    BelgeDiyaloglariniKaydet();
    anamenu::FormKaydet(QStringLiteral("TK_FaturaF"), ZtFormClassOf<TK_FaturaF>());
    // the card's memory tables, as the layouts name them
    belgef::belgeFormuKaydet<TK_FaturaF>("TK_FaturaF", K_FaturaF, D_Fatura, &TD_Fatura::Fatura_Ds, FaturaYuklu,
                                         {{"FaturaHr_T", &TD_Fatura::FaturaHr_T}, {"FatKur_T", &TD_Fatura::FatKur_T}});
    listeKaydet<TF_FaturalarF>("TF_FaturalarF", [](TF_FaturalarF& f, const QString& b) -> db::DataSet* {
        if (b == QLatin1String("Alt_T")) return &f.Alt_T;
        if (b == QLatin1String("KDV_T")) return &f.KDV_T;
        // This query belongs to the data module and not to the form, hence the extra test for
        // D_Fatura.
        if (b == QLatin1String("Tevkifat_Q") && D_Fatura) return &D_Fatura->Tevkifat_Q;
        return nullptr;
    });
    listeKaydet<TK_FatKopyalaF>("TK_FatKopyalaF", [](TK_FatKopyalaF&, const QString&) -> db::DataSet* { return nullptr; });
    listeKaydet<TK_IrsaliyeFatF>("TK_IrsaliyeFatF", [](TK_IrsaliyeFatF&, const QString&) -> db::DataSet* { return nullptr; });
    listeKaydet<TF_IrsaliyeF>("TF_IrsaliyeF", [](TF_IrsaliyeF& f, const QString& b) -> db::DataSet* {
        return b == QLatin1String("Alt_T") ? &f.Alt_T : nullptr;
    });
    // a current-account movement's invoice opens by its key, on its side and kind
    CariBelgeAcicilari.Fatura = [](double Kod) {
        if (!AnaF || !D_Genel) return false;
        const QVariant yan =
            D_Genel->Lumora_DB.scalar(QStringLiteral("SELECT ALIS_SATIS FROM FATURA WHERE BLFTKODU = ?"), {Kod});
        // A null side ends the attempt before a global is touched, so the caller gets false and
        // the current side and kind stay as they were.
        if (yan.isNull()) return false;
        AlisTarafi = yan.toString() == QLatin1String("1");
        FatDurum = D_Genel->Lumora_DB.scalar(QStringLiteral("SELECT FATDURUM FROM FATURA WHERE BLFTKODU = ?"), {Kod}).toInt();
        // Side, kind and key must all be set before FaturaGiris, which is called without
        // arguments.
        AcilacakFaturaKodu = Kod;
        AnaF->FaturaGiris();
        return true;
    };
}
