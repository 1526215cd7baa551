// The invoice form's currency tab and the precisions of what it shows.
#include "documents/invoice/forms/K_FaturaU.h"
#include "documents/invoice/forms/FaturaFormIc.h"

#include "accounts/D_CariU.h"
#include "documents/forms/BelgeDovizPaneli.h"
#include "shell/generaldata/Hassasiyet.h"

#include <QVBoxLayout>

using faturaf::F;
using faturaf::M;

// Builds the currency tab by giving the shared panel callbacks into the data module and this form.
// The callbacks look up D_Fatura when they run, so the tab can be built without the module; the
// panel then gets a null source.
void TK_FaturaF::dovizSayfasiKur() {
    belgef::DovizPaneliIslemleri is;
    is.KurAktar = [] { return D_Fatura->KurAktar(); };
    is.KurlaCarp = [] { D_Fatura->KurlaCarp(); };
    is.Topla = [] { D_Fatura->FaturaHareketTopla(); };
    is.DovizObjAyar = [] { D_Fatura->FaturaDovizObjAyar(); };
    // Goes on to the discount panel, which must therefore exist before the first price change
    // arrives.
    is.CariFiyatDegisti = [this] { DBCheckFAISKClick(); };
    is.KurGoster = [this] { BitBtnKurClick(); };
    DovizPaneli = new belgef::TBelgeDovizPaneli(TabSheetDVZ, D_Fatura ? &D_Fatura->Fatura_S : nullptr, std::move(is));
    auto* l = new QVBoxLayout(TabSheetDVZ);
    l->setContentsMargins(2, 2, 2, 2);
    l->addWidget(DovizPaneli);
}

void TK_FaturaF::FaturaHassasiyetAyarla() {
    TD_Fatura& m = *D_Fatura;
    // The text is a list of groups split by blanks, each a code, a colon and field names joined by
    // commas. The pieces are glued together by the compiler, so a piece ending a group needs its
    // trailing blank: without the one after KPB_KDVLI_TUTAR, "Kd:" would run into that name.
    hassasiyet::AlanlaraUygula(
        m.FaturaHr_T,
        QStringLiteral("F:KPB_FIYAT Fx:KPB_IND_FIYAT,KDVHR_FIYAT "
                       "K:KPB_ARATUTAR,KPB_TOPTUTAR,CARI_ISK_TUTAR,ISK_ARATUTAR,KDV_TUTAR,ISK_TUTAR1,ISK_TUTAR2,ISK_TUTAR3,"
                       "STOK_ISK_TUTAR,KPB_IND_TUTAR,OTV_TUTARI,OTVLI_TOP,ISKONTO_OZEL,KDVDH_TOPLAM,KPB_KDVLI_TUTAR "
                       "Kd:ISK_SNTT_CR,ISK_SNTT_ISK1,ISK_SNTT_ISK2,ISK_SNTT_ISK3,ISK_SNTT_ST M:MIKTARI B:MIKTARI2 "
                       "D:DVZ_FIYAT,DVZ_ARATUTAR,DVZ_TOPTUTAR,DVZ_IND_FIYAT,DVZ_IND_TUTAR,DVZ_ISK_ARATUTAR,DVZ_CARI_ISK_TUTAR,"
                       "DVZ_ISK_TUTAR1,DVZ_ISK_TUTAR2,DVZ_ISK_TUTAR3,DVZ_STOK_ISK_TUTAR,DVZ_OTV_TUTARI,DVZ_ISKONTO_OZEL,"
                       "DVZ_OTVLI_TOP,DVZ_KDVHR_FIYAT,DVZ_KDVDH_TOPLAM,DVZ_ISK_SNTT_CR,DVZ_ISK_SNTT_ISK1,DVZ_ISK_SNTT_ISK2,"
                       "DVZ_ISK_SNTT_ISK3,DVZ_ISK_SNTT_ST"));
    hassasiyet::AlanlaraUygula(m.FatKur_T, QStringLiteral("R:DVZ_ALIS,DVZ_SATIS"));
    // Uses the codes of the invoice lines, so the VAT base and amount are shown with the same
    // precision as KDV_TUTAR there.
    hassasiyet::AlanlaraUygula(m.KDV_T, QStringLiteral("K:KDV_MATRAHI,KDV_TUTARI Kd:TEVKIFAT_TUTARI,SON_KDV"));
}
