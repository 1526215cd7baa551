// The invoice form's discount tabs and the line grid's discount columns.
#include "documents/invoice/forms/K_FaturaU.h"

#include "documents/forms/BelgeIskontoPaneli.h"
#include "ui/grid/ZTRXDBGrid.h"

// Connects the shared discount panel with both discount tabs, the header, the lines and callbacks
// into this form. The click handlers below pass straight on to the panel, so this must have run
// before either is called.
void TK_FaturaF::iskontoSayfasiKur() {
    belgef::IskontoPaneliIslemleri is;
    is.Topla = [] { D_Fatura->FaturaHareketTopla(); };
    is.DovizKullan = [] { return D_Fatura->FaturaDovizKullan(); };
    is.Bekle = [] { return KopyaFisVar; };
    is.GridAyarla = [this] { IskontoGridAyarla(); };
    IskontoPaneli = new belgef::TBelgeIskontoPaneli(TabKDVONC, TabKDVSON, D_Fatura ? &D_Fatura->Fatura_S : nullptr,
                                                    D_Fatura ? &D_Fatura->FaturaHr_T : nullptr, std::move(is));
}

void TK_FaturaF::IskontoGridAyarla() {
    // Without the data module the columns stay as they are.
    if (D_Fatura) belgef::IskontoGridAyarla(*ZTRXDBGrid1, h(), D_Fatura->FaturaDovizKullan());
}

void TK_FaturaF::DBCheckCRISKClick() { IskontoPaneli->DBCheckCRISKClick(); }

void TK_FaturaF::DBCheckFAISKClick() { IskontoPaneli->DBCheckFAISKClick(); }
