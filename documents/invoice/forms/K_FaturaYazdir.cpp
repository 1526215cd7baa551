// The invoice form's print menu: the common start, the report values and
// F10 (save, print, new invoice).
#include "documents/invoice/forms/K_FaturaU.h"
#include "documents/invoice/forms/FaturaFormIc.h"

#include "accounts/D_CariU.h"
#include "documents/common/BelgeRutin.h"
#include "documents/forms/BelgeFormKit.h"
#include "documents/forms/BelgeYazdir.h"
#include "shell/generaldata/D_Genel.h"
#include "shell/generaldata/GenelRutinler.h"

#include <QToolButton>

using namespace faturaf;

bool TK_FaturaF::yazdirmaHazirla() {
    if (h().editing()) {
        belgef::kutu(T("Öncelikle fatura kaydını tamamlayınız.."), "Bilgi", 0x40);
        return false;
    }
    if (M(h(), "FATURA_KESILDI") == QLatin1String("1") &&
        belgef::kutu(T("Bu fatura daha önce yazdırılmış...\r\nDevam etmek istiyor musunuz?"), "Soru", 0x124) != mrYes)
        return false;
    OzelDegerYukle();
    return true;
}

void TK_FaturaF::OzelDegerYukle() {
    if (!YazdirDugmesi->isEnabled()) return;
    TD_Fatura& m = *D_Fatura;
    db::DataSet& d = h();
    belgef::RaporDegerleriYaz(m.KDV_T, F(d, "TOPLAM_GENEL").asFloat(), F(d, "TOPLAM_DOVIZ").asFloat(), M(d, "DVZBRM"));
    KDVToplamlariAktar(m.KDV_T);
    db::DataSet& r = D_Genel->RxOzelDeger;
    r.first();
    r.edit();
    F(r, "YAZIILE_TEVFIKATSIZ").setValue(belgef::tutarYaziyla(F(d, "TEVKIFATSIZ_GENTOP_KPB").asFloat()));
    if (belgef::ayarMetni("DVZKUL") == QLatin1String("1"))
        F(r, "YAZIILE_TEVFIKATSIZDVZ")
            .setValue(belgef::dovizYaziyla(F(d, "TEVKIFATSIZ_GENTOP_DVZ").asFloat(), M(d, "DVZBRM")));
    // the sentence of an invoice paid at once, in the money the account is kept in
    if (M(d, "KAP_FATURA") == QLatin1String("1")) {
        const QString kpbDvz = M(d, "KPBDVZ_CR");
        const QString tur = M(d, "KAP_FATTUR");
        if (kpbDvz == QLatin1String("0"))
            F(r, "KAPALI_FATURA").setValue(F(d, "KAPFAT_TUT_D").displayText() + QLatin1Char(' ') + M(d, "DVZBRM") +
                                           QLatin1Char(' ') + tur);
        else if (kpbDvz == QLatin1String("1"))
            F(r, "KAPALI_FATURA").setValue(F(d, "KAPFAT_TUT_K").displayText() + QLatin1Char(' ') +
                                           belgef::ayarMetni("PARA_SIMGE") + QLatin1Char(' ') + tur);
    }
    r.post();
    // the first print marks the invoice printed, through the whole save
    if (M(d, "FATURA_KESILDI") != QLatin1String("1")) {
        d.edit();
        F(d, "FATURA_KESILDI").setValue(QStringLiteral("1"));
        d.post();
    }
    if (m.FatKur_T.active()) m.FatKur_T.locate(QStringLiteral("DVZBRM"), F(d, "DVZBRM").value());
    TZtAdQuery& c = D_Cari->Cari_Ds;
    const QVariant cari = F(d, "BLCRKODU").value();
    if (!c.active() || c.isEmpty() || F(c, "BLCRKODU").asFloat() != cari.toDouble()) {
        c.close();
        c.setSql(QStringLiteral("SELECT * FROM CARI WHERE BLCRKODU=:K"));
        c.paramByName(QStringLiteral("K")).setValue(cari);
        c.open();
    }
}

void TK_FaturaF::KaydetYazdirYeniExecute() {
    if (FaturaYuklu != 1) return;
    if (h().editing()) Post1Click();
    Yazdirma->Calistir(belgef::TBelgeYazdirma::Yazdir);
    BitBtn1Click();
}
