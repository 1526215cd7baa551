// What an invoice posts through the other modules' datasets: the stock
// movement of a line, the invoice, payment and premium movements of the
// accounts, the bank check with its due dates, the cheque or note of a
// closed invoice, and the stored rates.
#include "documents/invoice/D_FaturaU.h"
#include "documents/invoice/FaturaIc.h"

#include "accounts/D_CariU.h"
#include "documents/common/BelgeCalisma.h"
#include "finance/D_Banka.h"
#include "finance/D_CekSen.h"
#include "shell/generaldata/Hassasiyet.h"
#include "shell/mainwindow/ModGlobal.h"
#include "stock/D_StokU.h"

using namespace fatura;

namespace fatura {

// Besides answering, the search leaves Kur on the row it found, and the callers read DVZ_ALIS and
// DVZ_SATIS from that row right after a true result. A closed or empty table and a currency
// without a row all give false.
bool kurBul(db::DataSet& Kur, const QVariant& Dvz) {
    return Kur.active() && !Kur.isEmpty() && Kur.locate(QStringLiteral("DVZBRM"), Dvz);
}

// Fills the movement fields that don't depend on price. The columns whose names can differ between
// documents (number, return flag, mark) come in as parameters. s must already be in insert or
// edit; quantities come from the current row of l, while prices, amounts and the post are left to
// the caller.
void stokHrAlanlari(db::DataSet& h, db::DataSet& l, db::DataSet& s, db::DataSet& Kur, const char* NoAlani,
                    const char* IadeAlani, const char* Isaret, bool Gelen) {
    F(s, "TARIHI").setValue(F(h, "TARIHI").value());
    F(s, "EVRAK_NO").setValue(F(h, NoAlani).value());
    F(s, "ACIKLAMA").setValue(F(h, "ACIKLAMA").value());
    for (const char* n : {"CARIKODU", "CROZELKODU", "OZEL_KODU"}) F(s, n).setValue(F(h, n).value());
    F(s, "CR_TICUNVANI").setValue(F(h, "UNVANI").value());
    for (const char* n : {"EKBILGI_1", "EKBILGI_2", "EKBILGI_3", "EKBILGI_4"}) F(s, n).setValue(F(l, n).value());
    F(s, "IADE").setValue(bir(h, IadeAlani) ? QStringLiteral("1") : QStringLiteral("0"));
    for (const char* n : {"SERI_NO_BSL", "SERI_NO_BTS", "CINSI", "BIRIMI", "BIRIM2", "BIRIM_CARPAN", "MIKTARI", "BLSTKODU",
                          "STOKKODU", "BARKODU", "DEPOKUL", "DEPOADI", "UYARI", "MIN_STOK", "MAX_STOK", "SONKUL_TARIHI",
                          "SONKUL_UYARI", "SIP_EKLE", "SIP_MIN", "SIP_MAX"})
        F(s, n).setValue(F(l, n).value());
    // The group columns have other names in the movement than in the line, so they can't join the
    // same-name loop above.
    F(s, "GRUP_ADI").setValue(F(l, "GRUBU").value());
    F(s, "ALTGRUP").setValue(F(l, "ALTGRUBU").value());
    F(s, Isaret).setValue(QStringLiteral("1"));
    F(s, "IS_TURU").setValue(Gelen ? QStringLiteral("1") : QStringLiteral("0"));
    // The rate is looked up by the line's own currency, which may differ from the header's.
    // Without a matching row the two rate fields are not written.
    if (kurBul(Kur, F(l, "DVZBRM").value())) {
        F(s, "DVZ_ALIS").setValue(F(Kur, "DVZ_ALIS").value());
        F(s, "DVZ_SATIS").setValue(F(Kur, "DVZ_SATIS").value());
    }
    // The header decides whether the movement is in currency at all: unless its DVZKUL is "1", the
    // line's currency is dropped even when the line has one. With it, the line supplies the
    // currency and the header the KPBDVZ_ST and DVZ_HSISLE_ST choices.
    if (!bir(h, "DVZKUL")) {
        F(s, "DVZBRM").clear();
        F(s, "DVZKUL").setValue(QStringLiteral("0"));
        F(s, "KPBDVZ").setValue(QStringLiteral("1"));
        F(s, "DVZ_HSISLE").setValue(QStringLiteral("0"));
    } else {
        F(s, "DVZBRM").setValue(F(l, "DVZBRM").value());
        F(s, "DVZKUL").setValue(F(l, "DVZKUL").value());
        F(s, "KPBDVZ").setValue(F(h, "KPBDVZ_ST").value());
        F(s, "DVZ_HSISLE").setValue(F(h, "DVZ_HSISLE_ST").value());
    }
}

} // namespace fatura

// Posts one movement for the row FaturaHr_T stands on, so the caller walks the lines. It appends
// without looking for an earlier movement; calling it twice for one line would count the quantity
// twice.
void TD_Fatura::Fatura_StokHrAktar() {
    db::DataSet &h = Fatura_Ds, &l = FaturaHr_T, &s = D_Stok->StokHr_Ds;
    s.append();
    // the movement's fields, calculated once when all are in
    s.writeFields([&] {
        stokHrAlanlari(h, l, s, FatKur_T, "FATURA_NO", "IADE_FATURASI", "FATURA_STOK", AlisTarafi);
        const int fiyatHas = FiyatHassasiyeti;
        // every line discount counts, the special one too: stock gets what the line nets
        const bool indirim = bir(h, "STOK_ISK_KUL") || bir(h, "CARI_ISK_KUL") || bir(h, "ISK_KUL1") || bir(h, "ISK_KUL2") ||
                             bir(h, "ISK_KUL3") || bir(h, "ISKONTO_OZELKUL");
        if (indirim) {
            F(s, "KPB_FIYAT").setValue(yuvarla(sayi(l, "KPB_IND_FIYAT"), fiyatHas));
            F(s, "KPB_TUTAR").setValue(yuvarla(sayi(l, "KPB_IND_TUTAR"), KpbHassasiyeti));
            F(s, "DOVIZ_FIYAT").setValue(yuvarla(sayi(l, "DVZ_IND_FIYAT"), DvzHassasiyeti));
            F(s, "DOVIZ_TUTAR").setValue(yuvarla(sayi(l, "DVZ_IND_TUTAR"), DvzHassasiyeti));
        } else {
            // With KDVDH on, the typed price includes VAT and stock takes it without: a DVZ_FIYAT
            // of 120 at KDV_ORANI 20 becomes 120 / 1.2 = 100. The local price needs no division,
            // as KDVHR_FIYAT is read instead.
            if (!bir(h, "KDVDH")) {
                F(s, "KPB_FIYAT").setValue(yuvarla(sayi(l, "KPB_FIYAT"), fiyatHas));
                F(s, "DOVIZ_FIYAT").setValue(yuvarla(sayi(l, "DVZ_FIYAT"), DvzHassasiyeti));
            } else {
                F(s, "KPB_FIYAT").setValue(yuvarla(sayi(l, "KDVHR_FIYAT"), fiyatHas));
                F(s, "DOVIZ_FIYAT").setValue(yuvarla(sayi(l, "DVZ_FIYAT") / (sayi(l, "KDV_ORANI") / 100 + 1), DvzHassasiyeti));
            }
            F(s, "KPB_TUTAR").setValue(yuvarla(sayi(l, "KPB_ARATUTAR"), KpbHassasiyeti));
            F(s, "DOVIZ_TUTAR").setValue(yuvarla(sayi(l, "DVZ_ARATUTAR"), DvzHassasiyeti));
        }
    });
    s.post();
}

namespace {

// The movement form's automatic rate conversion is off while the invoice writes.
struct KurlaCarpmaz {
    KurlaCarpmaz() { KurlaCarpAktif = false; }
    // Being a destructor, this also runs when a post throws, so a failed save can't leave the
    // conversion off. It sets true whatever the value was before.
    ~KurlaCarpmaz() { KurlaCarpAktif = true; }
};

} // namespace

// HrDurum 1 posts the invoice itself, 2 the payment of a closed invoice. The account is the row
// Cari_Ds stands on, so the caller must have opened the right one first.
void TD_Fatura::Fatura_CariHrAktar(int HrDurum) {
    db::DataSet &h = Fatura_Ds, &c = D_Cari->Cari_Ds, &m = D_Cari->CariHr_Ds;
    m.append();
    F(m, "IS_TURU").setValue(HrDurum == 1 ? QStringLiteral("Fatura") : Metin(h, "KAP_FATTUR"));
    F(m, "TUTAR_TURU").setValue(AlisTarafi ? QStringLiteral("0") : QStringLiteral("1"));
    F(m, "FATCARI").setValue(QStringLiteral("1"));
    belge::cariHrBaslikAlanlari(m, h, "FATURA_NO");
    F(m, "GRUBU").setValue(F(c, "GRUBU").value());
    F(m, "ALTGRUP").setValue(F(c, "ALTGRUP").value());
    F(m, "BANKA_ADI").setValue(F(h, "BANKA_ADI").value());
    F(m, "BLCRKODU").setValue(F(c, "BLCRKODU").value());
    if (kurBul(FatKur_T, F(h, "DVZBRM").value())) {
        F(m, "DVZ_ALIS").setValue(F(FatKur_T, "DVZ_ALIS").value());
        F(m, "DVZ_SATIS").setValue(F(FatKur_T, "DVZ_SATIS").value());
    }
    F(m, "DVZBRM").setValue(F(h, "DVZBRM").value());
    F(m, "DVZKUL").setValue(F(h, "DVZKUL").value());
    F(m, "KPBDVZ").setValue(F(h, "KPBDVZ_CR").value());
    F(m, "DVZ_HSISLE").setValue(F(h, "DVZ_HSISLE_CR").value());
    // Must stand before the two amounts: the invoice has already calculated both sides, and a
    // conversion set off by writing one could overwrite the other. It holds until the function
    // ends, so the post is covered too.
    KurlaCarpmaz kc;
    F(m, "TUTAR").setValue(yuvarla(sayi(h, "TOPLAM_GENEL"), KpbHassasiyeti));
    F(m, "DOVIZ").setValue(yuvarla(sayi(h, "TOPLAM_DOVIZ"), DvzHassasiyeti));
    // The payment replaces the side and both amounts set above. With a TOPLAM_GENEL of 1000 and a
    // KAPFAT_TUT_K of 990, the invoice movement carries 1000 and the payment movement 990.
    if (HrDurum == 2) {
        const QString tur = Metin(h, "KAP_FATTUR");
        F(m, "TUTAR_TURU").setValue(Metin(h, "ALIS_SATIS") != QLatin1String("0") ? QStringLiteral("1") : QStringLiteral("0"));
        if (tur == QLatin1String("Nakit")) F(m, "KASA_ADI").setValue(F(h, "KASA_ADI").value());
        if (FaturaFormuAktif && (tur == U("Çek") || tur == QLatin1String("Senet"))) {
            F(m, "CEK_BAGNO").setValue(F(h, "BLCSKODU").value());
            F(m, "CEK_TIPI").setValue(F(h, "CSIS_TURU").value());
            F(m, "CS_CIROLANDI").setValue(F(h, "CS_CIROLANDI").value());
        }
        F(m, "KKARTI_DETAY").setValue(F(h, "KKARTI_DETAY").value());
        F(m, "SLIP_DETAY").setValue(F(h, "SLIP_DETAY").value());
        F(m, "TUTAR").setValue(yuvarla(sayi(h, "KAPFAT_TUT_K"), KpbHassasiyeti));
        F(m, "DOVIZ").setValue(yuvarla(sayi(h, "KAPFAT_TUT_D"), DvzHassasiyeti));
    }
    m.post();
}

// Posts the salesperson's premium. Account fields come from the current row of Cari_Ds, which must
// be the salesperson's; the header's customer appears only in the explanation text.
void TD_Fatura::Fatura_CariHrAktar2() {
    db::DataSet &h = Fatura_Ds, &c = D_Cari->Cari_Ds, &m = D_Cari->CariHr_Ds;
    m.append();
    // FATDURUM 1, 3 and 5 put the premium on side "1", other values on "0".
    const int d = F(h, "FATDURUM").asInteger();
    F(m, "TUTAR_TURU").setValue(d == 1 || d == 3 || d == 5 ? QStringLiteral("1") : QStringLiteral("0"));
    F(m, "FATCARI").setValue(QStringLiteral("1"));
    F(m, "IS_TURU").setValue(QStringLiteral("Fatura"));
    F(m, "VADE").setValue(F(h, "VADE").value());
    F(m, "TARIHI").setValue(F(h, "TARIHI").value());
    F(m, "EVRAKNO").setValue(F(h, "FATURA_NO").value());
    F(m, "ACIKLAMA").setValue(Metin(h, "UNVANI") + QStringLiteral(" - ") + Metin(h, "ADISOYADI") + QStringLiteral(" - ") +
                              Metin(h, "FATURA_NO") + T(" nolu fatura primi"));
    F(m, "ADSOYAD").setValue(Metin(c, "ADI") + QLatin1Char(' ') + Metin(c, "SOYADI"));
    for (const char* n : {"UNVANI", "OZEL_KOD", "CARIKODU", "GRUBU", "ALTGRUP", "BLCRKODU"}) F(m, n).setValue(F(c, n).value());
    F(m, "CROZELKODU").setValue(F(c, "OZEL_KOD").value());
    if (kurBul(FatKur_T, F(h, "DVZBRM").value())) {
        F(m, "DVZ_ALIS").setValue(F(FatKur_T, "DVZ_ALIS").value());
        F(m, "DVZ_SATIS").setValue(F(FatKur_T, "DVZ_SATIS").value());
    }
    F(m, "DVZBRM").setValue(F(h, "DVZBRM").value());
    F(m, "DVZKUL").setValue(F(h, "DVZKUL").value());
    // The premium is kept in local money even on a currency invoice, so only TUTAR is written
    // below: 150 for products and 50 for labour give 200.
    F(m, "KPBDVZ").setValue(QStringLiteral("1"));
    F(m, "DVZ_HSISLE").setValue(QStringLiteral("0"));
    KurlaCarpmaz kc;
    F(m, "TUTAR").setValue(yuvarla(sayi(h, "PAZ_URUNTUTAR") + sayi(h, "PAZ_ISCTUTAR"), KpbHassasiyeti));
    m.post();
}

// ---- payments

bool TD_Fatura::BankaHesapKontrol() {
    db::DataSet& h = Fatura_Ds;
    const QString ad = Metin(h, "BANKA_ADI");
    if (ad.isEmpty() || !D_Banka) return true;
    if (!BankaParaBirimiKontrol(ad, Metin(h, "DVZBRM"), Metin(h, "KPBDVZ_CR"))) return false;
    db::DataSet& b = D_Banka->Banka_Ds;
    // The card and slip check runs only while Banka_Ds stands on the header's bank; otherwise the
    // passed currency check is enough.
    if (!b.active() || b.isEmpty() || Metin(b, "BANKA_ADI") != ad) return true;
    const QString tur = Metin(h, "KAP_FATTUR");
    bool sonuc = true;
    if (tur == QLatin1String("Slip") || tur == U("Kredi Kartı"))
        sonuc = D_Cari->KKSlipKontrol(tur, F(h, "TARIHI"), F(h, "VADE"), &h);
    b.close();
    return sonuc;
}

// True also means there was nothing to store; a failed write leaves as an exception. The header
// must be in edit or insert, because the document's key is written back to it.
bool TD_Fatura::CekSenKaydet() {
    db::DataSet& h = Fatura_Ds;
    const QString tur = Metin(h, "KAP_FATTUR");
    const bool cek = tur == U("Çek");
    if (!bir(h, "KAP_FATURA") || (!cek && tur != QLatin1String("Senet"))) return true;
    // On the purchase side only the company's own cheque or note gets a record here. A customer's
    // document endorsed to the supplier already exists, and its change waits in bekleyenCekSen_.
    if (AlisTarafi) {
        const QString sahip = Metin(h, "CSIS_TURU");
        if (sahip != U("Kendi Çekim") && sahip != QLatin1String("Kendi Senedim")) return true;
    }
    TZtAdQuery& cs = D_CekSen->CekSen_Ds;
    ac(cs, QStringLiteral("SELECT * FROM CEKSENET WHERE BLCSKODU=:K"), {sayi(h, "BLCSKODU")});
    const QString onceki = CekSenTuru;
    // The kind is a global shared with the cheque module, so it is set just for this write and put
    // back on both ways out. A purchase paid by note gives KS, a sale paid by cheque MC.
    CekSenTuru = AlisTarafi ? (cek ? QStringLiteral("KC") : QStringLiteral("KS"))
                            : (cek ? QStringLiteral("MC") : QStringLiteral("MS"));
    try {
        // A key whose record has since disappeared leads to a new record, and the header then
        // takes the new key.
        if (sayi(h, "BLCSKODU") > 0 && !cs.isEmpty()) cs.edit();
        else cs.append();
        FaturaBilgiAktar(h, &FatKur_T);
        F(cs, AlisTarafi ? "GD_EVRAKNO" : "GL_EVRAKNO").setValue(F(h, "FATURA_NO").value());
        cs.post();
    } catch (...) {
        // Leaves the cheque dataset out of edit before the error goes on to the caller.
        if (cs.editing()) cs.cancel();
        CekSenTuru = onceki;
        throw;
    }
    F(h, "BLCSKODU").setValue(F(cs, "BLCSKODU").value());
    cs.close();
    CekSenTuru = onceki;
    if (IFaturaFormu* k = form()) k->CekSenObjDuzenle();
    return true;
}

// ---- rates

void TD_Fatura::FaturaKurAktar() {
    // Rows are only added or updated here; a stored rate without a counterpart in FatKur_T stays.
    // The walk ends past the last row, so a rate has to be located again afterwards.
    if (!FatKur_T.active()) return;
    const QVariant k = F(Fatura_Ds, "BLFTKODU").value();
    if (!FatKur_Ds.active()) ac(FatKur_Ds, QStringLiteral("SELECT * FROM FATURAKUR\nWHERE BLFTKODU=:K"), {k});
    for (FatKur_T.first(); !FatKur_T.eof(); FatKur_T.next()) {
        const double anahtar = sayi(FatKur_T, "BLFKKODU");
        if (anahtar > 0 && FatKur_Ds.locate(QStringLiteral("BLFKKODU"), anahtar)) FatKur_Ds.edit();
        else FatKur_Ds.append();
        // A key that is no longer stored is kept for the appended row: 42 without a stored row is
        // written again as 42. A row without a key gets none here.
        if (anahtar > 0) F(FatKur_Ds, "BLFKKODU").setValue(anahtar);
        F(FatKur_Ds, "BLFTKODU").setValue(k);
        for (const char* n : {"DVZBRM", "DVZ_ALIS", "DVZ_SATIS"}) F(FatKur_Ds, n).setValue(F(FatKur_T, n).value());
        FatKur_Ds.post();
    }
}
