// The invoice form's document dialogs: the VAT-inclusive price, the stock
// prices, the line explanations, the last price, the rates, the magnifiers
// and the withholding dialog.
#include "documents/invoice/forms/K_FaturaU.h"
#include "documents/invoice/forms/FaturaFormIc.h"

#include "documents/forms/BelgeFormKit.h"
#include "documents/forms/EditBuyutecU.h"
#include "documents/forms/K_FatHrAciklamaU.h"
#include "documents/forms/K_FatKdvU.h"
#include "documents/forms/K_FatKurGosU.h"
#include "documents/forms/K_FatStSonFyU.h"
#include "documents/forms/K_FaturaStFyU.h"
#include "documents/forms/K_FaturaTevIstU.h"
#include "platform/db/Abort.h"
#include "shell/mainwindow/FormAc.h"
#include "ui/controls/ZtDBControls.h"
#include "ui/grid/ZTRXDBGrid.h"

using faturaf::F;
using faturaf::M;
using faturaf::T;

namespace {
// Shows the message first and then leaves through db::Abort(). Because it is noreturn, callers use
// it as a plain guard, with no return after the check.
[[noreturn]] void reddet(const char* Metin) {
    belgef::kutu(T(Metin), "Bilgi", 0x40);
    db::Abort();
}
} // namespace

void TK_FaturaF::KDVExecute() { belgef::kdvHaricSatir(ZTRXDBGrid1->isEnabled(), D_Fatura->FaturaHr_T, M(h(), "KPBDVZ_ST")); }

void TK_FaturaF::StFiyatExecute() {
    // Currency counts as on when DVZKUL is exactly "1"; any other text means off. The callback
    // lets the helper have the invoice totals recomputed through the data module.
    belgef::stokFiyatiSatir(D_Fatura->FaturaHr_T, M(h(), "DVZKUL") == QLatin1String("1"),
                            [] { D_Fatura->FaturaHareketTopla(); });
}

void TK_FaturaF::ZtWinButton4Click() {
    TK_FatHrAciklamaF::SatirIcinAc(D_Fatura->FaturaHr_S, D_Fatura->Aciklama_S, K_FatHrAciklamaF);
}

void TK_FaturaF::SpeedButton19Click() {
    if (!satirKomutu()) belgef::cariYokReddet();
    db::DataSet& l = D_Fatura->FaturaHr_T;
    // The line set must be open and hold a line before BLSTKODU is read from it below; reddet ends
    // the method otherwise.
    if (!l.active() || l.isEmpty()) reddet("Fatura haraketi yok.");
    // A stock code of 0 or below means the line is not tied to a stock card, so there is no last
    // price to look up.
    if (!(F(l, "BLSTKODU").asFloat() > 0)) reddet("Bu hareket bir Stok Kartı değil..");
    QWidget* w = nullptr;
    FormHazirlaGoster(ZtFormClassOf<TK_FatStSonFyF>(), w, [this, &l](QWidget* f) {
        auto* s = qobject_cast<TK_FatStSonFyF*>(f);
        s->CheckDVZKUL->setChecked(M(h(), "DVZKUL") == QLatin1String("1"));
        s->Bagla(&h(), &l);
    });
}

void TK_FaturaF::BitBtnKurClick() {
    BelgeKurlariGoster(D_Fatura->Fatura_S, D_Fatura->FatKur_TS, [] { return D_Fatura->KurAktar(); }, nullptr, [this] {
        // On an invoice that is merely being viewed the rates are shown and nothing is
        // recalculated; the totals follow the rates while the header is in edit.
        if (h().active() && h().editing()) D_Fatura->FaturaHareketTopla();
    });
}

void TK_FaturaF::SpeedButton14Click() { EditBuyutecAc(DBEditIRS_NO, T("İrsaliye No")); }

void TK_FaturaF::SpeedButton15Click() { EditBuyutecAc(DBEditNOT2, T("Ek Bilgi 2")); }

void TK_FaturaF::ZtWinButton3Click() {
    QWidget* w = nullptr;
    FormHazirlaGoster(ZtFormClassOf<TK_FaturaTevIstF>(), w,
                      [](QWidget* f) { qobject_cast<TK_FaturaTevIstF*>(f)->Bagla(&D_Fatura->Fatura_S); });
    // Runs after FormHazirlaGoster has returned, and leaves the totals alone unless the header is
    // in edit.
    if (h().active() && h().editing()) D_Fatura->FaturaHareketTopla();
}
