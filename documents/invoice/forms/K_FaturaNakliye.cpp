// Transport invoicing: the slips of the open transport card or list become
// sales invoices, one per receiving account. A slip is only noted on the
// invoice it joins; the invoice's save links it in its own transaction, so a
// cancelled or refused invoice leaves its slips free for another.
#include "documents/invoice/forms/K_FaturaU.h"
#include "documents/invoice/forms/FaturaFormIc.h"

#include "accounts/D_CariU.h"
#include "company/GenId.h"
#include "documents/forms/BelgeFormKit.h"
#include "shell/generaldata/D_Genel.h"
#include "shell/mainwindow/ModGlobal.h"

using namespace faturaf;

namespace {
bool birMi(db::DataSet& d, const char* n) { return M(d, n) == QLatin1String("1"); }
} // namespace

void TK_FaturaF::NakliyeFaturala() {
    struct Bitir {
        ~Bitir() { NakliyeFaturalama = false; }
    } bitir;
    if (!FaturaBaglari.NakliyeFisleri) return;
    const TNakliyeFisleri n = FaturaBaglari.NakliyeFisleri();
    if (!n.Fisler || !n.Fisler->active()) return;
    db::DataSet& fis = *n.Fisler;
    TD_Fatura& m = *D_Fatura;
    // the header on an empty set: each slip starts its own invoice or joins the open one
    h().close();
    m.Fatura_Ds.setSql(QStringLiteral("SELECT * FROM FATURA WHERE BLFTKODU=:K"));
    m.Fatura_Ds.paramByName(QStringLiteral("K")).setAsLargeInt(0);
    h().open();
    const auto kalemler = [&n] {
        if (n.KalemleriYukle) n.KalemleriYukle();
        return n.Kalemler;
    };
    if (n.Kart) {
        if (!fis.isEmpty()) NakliyeFaturaSatirEkle(fis, kalemler(), true);
    } else {
        fis.first();
        double alici = F(fis, "ALC_BLCRKODU").asFloat();
        QString islenmis = M(fis, "CARIHRK_ISLE");
        double atlanan = -1;  // a receiver whose invoice was given up
        while (!fis.eof()) {
            const double alc = F(fis, "ALC_BLCRKODU").asFloat();
            if (alc != atlanan && F(fis, "GON_ALAN").asInteger() == 1 && F(fis, "BLFTKODU").asFloat() < 1) {
                db::DataSet* k = kalemler();
                const double cari = h().editing() ? F(h(), "BLCRKODU").asFloat() : -1;
                bool ekle = true;
                if (h().editing() && cari == alici && M(fis, "CARIHRK_ISLE") != islenmis && alc == cari) {
                    const QString soru = M(fis, "ALC_UNVANI") + QStringLiteral("\r\n") + M(fis, "ALC_ADISOYADI") +
                                         QStringLiteral("\r\n") + T("Nakliye fişlerinin bi kısmı cari harekete işlenmiş") +
                                         QStringLiteral("\r\n") + T("Devam etmek istiyor musunuz?");
                    if (belgef::kutu(soru, "Soru", 0x24) != mrYes) {
                        // nothing was linked yet: giving the invoice up frees its slips
                        h().cancel();
                        atlanan = alc;
                        ekle = false;
                    }
                }
                if (ekle) NakliyeFaturaSatirEkle(fis, k, !(h().editing() && F(h(), "BLCRKODU").asFloat() == alc));
                alici = h().editing() ? F(h(), "BLCRKODU").asFloat() : alc;
                islenmis = M(fis, "CARIHRK_ISLE");
            }
            fis.next();
            // one invoice per receiver
            if (!fis.eof() && h().editing() && F(fis, "ALC_BLCRKODU").asFloat() != alici) Post1Click();
        }
    }
    if (h().editing()) Post1Click();
    belgef::kutu(T("Nakliye fişi faturalandırma işlemi tamamlanmıştır."), "Bilgi", 0x40);
}

void TK_FaturaF::NakliyeFaturaSatirEkle(db::DataSet& Fis, db::DataSet* Kalemler, bool Yeni) {
    TD_Fatura& m = *D_Fatura;
    db::DataSet& d = h();
    if (!Yeni) {
        DuzenlemeKaydedildi = true;
        if (!d.editing()) d.edit();
    } else {
        if (d.editing()) Post1Click();
        FatDurum = 0;
        AlisTarafi = false;
        NakliyeFaturalama = true;
        SecilenCariBlKodu = F(Fis, "ALC_BLCRKODU").asFloat();
        for (TZtMemoryData* t : {&m.FaturaHr_T, &m.KDV_T, &m.ETevkifatIade_T, &m.FatKur_T}) {
            if (!t->active()) t->open();
            t->emptyDataSet();
        }
        m.BekleyenNakliyeFisleri.clear();
        FaturaYuklu = 0;
        // the receiver is the account: no search
        nakliyeCarisi_ = true;
        struct Geri {
            bool& b;
            ~Geri() { b = false; }
        } geri{nakliyeCarisi_};
        CariBulExecute();
        if (!d.editing()) return;
        if (F(d, "BLFTKODU").asFloat() <= 0) {
            F(d, "BLFTKODU").clear();
            GenIdAta(m.Genel_Q, F(d, "BLFTKODU"), QStringLiteral("FATURA_GEN"));
        }
        F(d, "KDVDH").setValue(QStringLiteral("1"));
        F(d, "CARIHR_ISLE").setValue(birMi(Fis, "CARIHRK_ISLE") ? QStringLiteral("0") : QStringLiteral("1"));
    }
    const QString fisNo = M(Fis, "FIS_NO");
    const bool dvz = birMi(Fis, "DVZKUL");
    db::DataSet& l = m.FaturaHr_T;
    if (F(Fis, "OTO_HESAP").asInteger() == 1 && Kalemler && Kalemler->active()) {
        for (Kalemler->first(); !Kalemler->eof(); Kalemler->next()) {
            l.append();
            F(l, "CINSI").setValue(M(*Kalemler, "CINSI") + QStringLiteral(" (") + fisNo +
                                   T(" Numaralı tesellüm fişi)"));
            // the quantity as the slip has it, so the invoice bills what was carried
            F(l, "MIKTARI").setValue(F(*Kalemler, "MIKTARI").asFloat());
            F(l, "KPB_FIYAT").setValue(F(*Kalemler, "FIYATI").asFloat());
            F(l, "DVZKUL").setValue(M(Fis, "DVZKUL"));
            if (dvz) F(l, "DVZBRM").setValue(M(Fis, "DVZBRM"));
            l.post();
        }
    } else {
        l.append();
        F(l, "CINSI").setValue(T("Nakliye Ücreti (") + fisNo + T(" Numaralı tesellüm fişi)"));
        F(l, "MIKTARI").setValue(1.0);
        F(l, "DVZKUL").setValue(M(Fis, "DVZKUL"));
        F(l, "DVZBRM").setValue(M(Fis, "DVZBRM"));
        if (dvz) F(l, "DVZ_FIYAT").setValue(F(Fis, "DVZ_NAKUCR").asFloat());
        else F(l, "KPB_FIYAT").setValue(F(Fis, "NAK_UCRETI").asFloat());
        l.post();
    }
    m.BekleyenNakliyeFisleri << F(Fis, "BLNKKODU").asFloat();
}
