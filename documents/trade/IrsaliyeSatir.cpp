// The lines and rates of the open note's working set: a new line's defaults,
// the note put into edit by a line change, the checks of a line before it is
// posted, the delete with the line's explanations, the totals after a change,
// the fill of a line from a stock card and the rate table of the note date.
#include "documents/trade/IrsaliyeIc.h"

#include "core/general/ZtGenel.h"
#include "documents/common/BelgeCalisma.h"
#include "platform/db/Abort.h"
#include "stock/D_StokU.h"

using namespace irsaliye;

void TD_Irsaliye::satirKurallari() {
    db::DataSet& l = IrsaliyeHr_T;
    auto yukleme = [this] { return AcilacakIrsaliyeKodu != 0 || yukleniyor_; };
    l.beforeInsert = [this, yukleme](db::DataSet&) {
        if (yukleme()) return;
        if (IIrsaliyeFormu* k = form()) k->Odakla(QStringLiteral("ZTRXDBGrid1"));
    };
    // a new line takes the next line number and the note's VAT rate
    l.afterInsert = [this, yukleme](db::DataSet& d) {
        F(d, "BLSRKODU").setValue(double(++IrsSatirSayaci));
        F(d, "BLSTKODU").setValue(-1.0);
        if (yukleme()) return;
        if (Irsaliye_Ds.active() && !Irsaliye_Ds.editing()) Irsaliye_Ds.edit();
        F(d, "KDV_ORANI").setValue(F(Irsaliye_Ds, "KDV_ORAN").value());
    };
    l.afterEdit = [this, yukleme](db::DataSet&) {
        if (yukleme() || IrsaliyeYaziliyor) return;
        if (Irsaliye_Ds.active() && !Irsaliye_Ds.editing()) Irsaliye_Ds.edit();
    };
    l.beforePost = [this](db::DataSet& d) { satirKayitOncesi(d); };
    // the totals follow the form's line changes
    l.afterPost = [this, yukleme](db::DataSet& d) {
        if (yukleme() || IrsToplamHesaplaniyor || IrsaliyeYaziliyor || d.isEmpty() || !form()) return;
        IrsaliyeHareketTopla();
    };
    l.beforeDelete = [this](db::DataSet& d) {
        if (!SilmeOnayiSor || !form()) return;
        if (!evet(T("İrsaliye Hareketi Silinsin mi?"), false)) db::Abort();
        if (d.editing()) d.cancel();
        if (!Aciklama_T.active()) return;
        aciklamaSuz();
        SormadanSil s;
        while (!Aciklama_T.isEmpty()) Aciklama_T.remove();
    };
    l.afterDelete = [this, yukleme](db::DataSet&) {
        if (yukleme() || IrsaliyeYaziliyor || !form()) return;
        IrsaliyeHareketTopla();
    };
    // a rate typed into the rate table changes the note
    auto baslikDuzenle = [this, yukleme](db::DataSet&) {
        if (!yukleme() && Irsaliye_Ds.active() && !Irsaliye_Ds.editing()) Irsaliye_Ds.edit();
    };
    IrsKur_T.afterInsert = baslikDuzenle;
    IrsKur_T.afterEdit = baslikDuzenle;
}

void TD_Irsaliye::satirKayitOncesi(db::DataSet& l) {
    db::DataSet& h = Irsaliye_Ds;
    if (AcilacakIrsaliyeKodu == 0 && !yukleniyor_) {
        if (ayarBir("DVZKUL") && bir(l, "DVZKUL") && Metin(l, "DVZBRM").isEmpty() && bir(h, "CRDVZKUL") &&
            bir(h, "DVZKUL"))
            reddet(T("Döviz birimini belirtmelisiniz!..."));
        if (ayarBir("DEPOKUL") && bir(l, "DEPOKUL") && Metin(l, "DEPOADI").isEmpty())
            reddet(T("Depo adını belirtmelisiniz!..."));
        if (IIrsaliyeFormu* k = form()) {
            const QString kolon = k->SeciliKolon();
            int ondalik = -1;
            if (kolon == QLatin1String("MIKTARI")) ondalik = ayarSayi("MIKTAR_HAS");
            else if (kolon == QLatin1String("MIKTARI2")) ondalik = ayarSayi("BIRIM2_HAS");
            if (ondalik >= 0) {
                db::Field& f = F(l, kolon.toLatin1().constData());
                if (!f.isNull()) f.setValue(yuvarla(f.asFloat(), ondalik));
            }
        }
    }
    // the quantity as printed, with the decimals of its unit
    fatura::miktarBirimiYaz(l, Birim_Q);
}

void TD_Irsaliye::StokBilgiIrsAktar(const QString& Depo) {
    if (!D_Stok) return;
    db::DataSet& l = IrsaliyeHr_T;
    db::DataSet& s = D_Stok->Stok_Ds;
    db::DataSet& h = Irsaliye_Ds;
    IrsEskiStokKodu = belge::stokSatiriniAc(l);
    fatura::stokKartiniSatiraAl(l, s, h, Depo);
    // a card without a rate takes the note's
    F(l, "KDV_ORANI").setValue(sayi(s, "KDV") > 0 ? F(s, "KDV").value() : F(h, "KDV_ORAN").value());
    const bool gelen = bir(h, "GELEN_GIDEN");
    F(l, "STOK_ISK_ORAN").setValue(bir(s, gelen ? "ALIS_ISK_KUL" : "SATIS_ISK_KUL")
                                       ? sayi(s, gelen ? "ALIS_ISK_ORANI" : "SATIS_ISK_ORANI")
                                       : 0.0);
    // incoming notes take the purchase price, outgoing ones the account's price list
    belge::kartFiyati(l, h, s, D_Stok->StokDvz_Ds, gelen, "KPBDVZ_ST");
    IrsaliyeHareketTopla();
    if (l.editing()) l.post();
}

bool TD_Irsaliye::KurAktar() {
    const QDate tarih = F(Irsaliye_Ds, "TARIHI").asDate();
    if (!tarih.isValid()) {
        kutu(T("Öncelikle İşlem Tarihini Girmelisiniz"), "Dikkat", 0);
        belge::ilkSayfadaOdakla(form(), "DBDateEditIRSTR");
        return false;
    }
    fatura::KurTablosunuDoldur(IrsKur_T, tarih);
    return true;
}
