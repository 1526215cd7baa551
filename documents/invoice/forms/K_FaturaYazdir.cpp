// The invoice form's print menu: the common start, the report values and
// F10 (save, print, new invoice).
#include "documents/invoice/forms/K_FaturaU.h"
#include "documents/invoice/forms/FaturaFormIc.h"

#include "accounts/D_CariU.h"
#include "documents/common/BelgeRutin.h"
#include "documents/forms/BelgeFormKit.h"
#include "documents/forms/BelgeKartAkisi.h"
#include "documents/forms/BelgeYazdir.h"
#include "shell/generaldata/D_Genel.h"
#include "shell/generaldata/GenelRutinler.h"

#include <QToolButton>

using namespace faturaf;

namespace {

// The invoice's own report values: the VAT totals, the totals without the
// withholding in words and the sentence of an invoice paid at once, in the
// money the account is kept in.
void faturaDegerleri(db::DataSet& d, db::DataSet& Kdv) {
    KDVToplamlariAktar(Kdv);
    db::DataSet& r = D_Genel->RxOzelDeger;
    r.first();
    r.edit();
    F(r, "YAZIILE_TEVFIKATSIZ").setValue(belgef::tutarYaziyla(F(d, "TEVKIFATSIZ_GENTOP_KPB").asFloat()));
    if (belgef::ayarMetni("DVZKUL") == QLatin1String("1"))
        F(r, "YAZIILE_TEVFIKATSIZDVZ")
            .setValue(belgef::dovizYaziyla(F(d, "TEVKIFATSIZ_GENTOP_DVZ").asFloat(), M(d, "DVZBRM")));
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
}

} // namespace

bool TK_FaturaF::yazdirmaHazirla() {
    if (!belgef::yazdirmaOnayi(h(), "Öncelikle fatura kaydını tamamlayınız..", "FATURA_KESILDI",
                               "Bu fatura daha önce yazdırılmış...\r\nDevam etmek istiyor musunuz?"))
        return false;
    OzelDegerYukle();
    return true;
}

void TK_FaturaF::OzelDegerYukle() {
    if (!YazdirDugmesi->isEnabled()) return;
    TD_Fatura& m = *D_Fatura;
    db::DataSet& d = h();
    // the first print marks the invoice printed, through the whole save
    belgef::raporDegerleriHazirla(d, m.KDV_T, m.FatKur_T, "FATURA_KESILDI", [&] { faturaDegerleri(d, m.KDV_T); });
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
