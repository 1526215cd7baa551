// The invoice's rates and the conversion of its payment at once: the rate
// fill of the working set's rate table, the conversion between the paid
// amounts, the refusal of a save that would convert at a rate of 0, and the
// discount switches a copied line brings.
#include "documents/invoice/D_FaturaU.h"
#include "documents/invoice/FaturaIc.h"

#include "accounts/D_CariU.h"
#include "finance/FinansKur.h"
#include "finance/FinansOrtak.h"
#include "platform/db/Abort.h"
#include "shell/generaldata/D_Genel.h"
#include "shell/generaldata/Doviz.h"

using namespace fatura;

namespace {

// A row with rates 0 for every currency of DOVIZ the rate table has not.
void paraBirimleriniEkle(db::DataSet& Kur) {
    // DOVIZ is opened at first need and stays open, so later calls work from the rows already
    // fetched.
    TZtAdQuery& dv = D_Genel->Doviz_Ds;
    if (!dv.active()) {
        dv.setSql(QStringLiteral("SELECT * FROM DOVIZ"));
        dv.open();
    }
    if (!Kur.active()) Kur.open();
    // Both code lists are gathered before the first append, so neither cursor is being walked
    // while the rate table grows.
    QStringList var;
    for (Kur.first(); !Kur.eof(); Kur.next()) var << Metin(Kur, "DVZBRM");
    QStringList simgeler;
    for (dv.first(); !dv.eof(); dv.next()) simgeler << Metin(dv, "SIMGE");
    for (const QString& s : simgeler) {
        // An empty SIMGE is passed over. Because var also takes each code appended below, a SIMGE
        // that stands twice in DOVIZ still yields one rate row.
        if (s.isEmpty() || var.contains(s)) continue;
        Kur.append();
        F(Kur, "DVZBRM").setValue(s);
        F(Kur, "DVZ_ALIS").setValue(0.0);
        F(Kur, "DVZ_SATIS").setValue(0.0);
        Kur.post();
        var << s;
    }
}

} // namespace

void TD_Fatura::kurKurallari() {
    // a rate typed into the rate table changes the invoice
    auto baslikDuzenle = [this](db::DataSet&) {
        db::DataSet& h = Fatura_Ds;
        // Rows written while a stored invoice is being loaded must not put the header into edit,
        // or merely opening an invoice would mark it changed.
        if (AcilacakFaturaKodu == 0 && !yukleniyor_ && h.active() && !h.editing()) h.edit();
    };
    FatKur_T.afterInsert = baslikDuzenle;
    FatKur_T.afterEdit = baslikDuzenle;
}

// The handlers sit on field objects, so they are attached after the header opens; a missing column
// is simply passed over.
void TD_Fatura::odemeAlanKurallari(db::DataSet& d) {
    // another date, that day's rates
    if (db::Field* f = d.findField(QStringLiteral("TARIHI")))
        f->onChange = [this](db::Field& t) {
            // Passing true replaces rates typed for the earlier date as well. A date that arrives
            // through loading leaves the rates alone.
            if (!yukleniyor_ && t.dataSet().editing()) TarihKurlariniAl(true);
        };
    // Either amount starts the same conversion. KurlaCarp decides from KPBDVZ_CR which one is the
    // source and which is overwritten.
    for (const char* n : {"KAPFAT_TUT_K", "KAPFAT_TUT_D"})
        if (db::Field* f = d.findField(QLatin1String(n))) f->onChange = [this](db::Field&) { KurlaCarp(); };
}

// Returns false only for a missing date, after leading the user to the date box. True means the
// fill ran, not that every currency got a rate.
bool TD_Fatura::KurAktar() {
    db::DataSet& h = Fatura_Ds;
    const QDate tarih = F(h, "TARIHI").asDate();
    if (!tarih.isValid()) {
        kutu(T("Öncelikle İşlem Tarihini Girmelisiniz"), "Dikkat", 0);
        if (IFaturaFormu* k = form()) {
            k->Odakla(QStringLiteral("TabSheet1"));
            k->Odakla(QStringLiteral("DBDateEditFTTR"));
        }
        return false;
    }
    fatura::KurTablosunuDoldur(FatKur_T, tarih);
    return true;
}

// Fills just the sides that are not above 0. A row with buying 0 and selling 34.5 keeps 34.5 and
// takes the day's buying rate; a row with both sides set is skipped.
void fatura::KurTablosunuDoldur(db::DataSet& Kur, const QDate& Tarih) {
    paraBirimleriniEkle(Kur);
    for (Kur.first(); !Kur.eof(); Kur.next()) {
        double alis = sayi(Kur, "DVZ_ALIS"), satis = sayi(Kur, "DVZ_SATIS");
        if (alis > 0 && satis > 0) continue;
        double a = 0, s = 0;
        const bool bulundu = finans::GununKurlari(Metin(Kur, "DVZBRM"), Tarih, a, s);
        if (!(alis > 0)) alis = bulundu ? a : 0.0;
        if (!(satis > 0)) satis = bulundu ? s : 0.0;
        Kur.edit();
        F(Kur, "DVZ_ALIS").setValue(alis);
        F(Kur, "DVZ_SATIS").setValue(satis);
        Kur.post();
        // A currency without a rate keeps its row, with 0 in the sides that were missing, and the
        // walk goes on to the next one after the message.
        if (!bulundu)
            kutu(T("Bu hareket için gerekli olan para birimi bulunamadı.\rİşlem problemlerine yolaçabilir.'"), "Dikkat",
                 0x30);
    }
    Kur.first();
}

// Unlike KurTablosunuDoldur this reads DOVIZ and DOVIZHR directly and shows no message. With Tumu
// false only sides not above 0 are filled. An invalid date leaves the table untouched.
void fatura::KayitliKurlariAl(db::DataSet& Kur, const QDate& Tarih, bool Tumu) {
    if (!Tarih.isValid()) return;
    db::Connection& db = D_Genel->Lumora_DB;
    paraBirimleriniEkle(Kur);
    const bool bugun = Tarih == finans::Bugun();
    // today the current rate, another day its last stored row (today's too
    // when the current one is 0); 0 when there is none
    auto kur = [&](const QString& Simge, const char* Kolon) {
        // Null, 0 and negative values all count as no rate, which is what sends today's lookup on
        // to DOVIZHR.
        auto sayiMi = [](const QVariant& v) { return v.isValid() && !v.isNull() && v.toDouble() > 0; };
        QVariant v;
        // A column name cannot be a bound parameter, so it is put into the text; it comes from the
        // two literals passed below. Simge stays a parameter.
        if (bugun) v = db.scalar(QStringLiteral("SELECT %1 FROM DOVIZ WHERE SIMGE = ?").arg(QLatin1String(Kolon)), {Simge});
        if (!sayiMi(v))
            v = db.scalar(QStringLiteral("SELECT FIRST 1 %1 FROM DOVIZHR WHERE BLDHKODU > 0 AND SIMGE = ? "
                                         "AND TARIH = ? ORDER BY BLDHKODU DESC")
                              .arg(QLatin1String(Kolon)),
                          {Simge, Tarih});
        return sayiMi(v) ? v.toDouble() : 0.0;
    };
    for (Kur.first(); !Kur.eof(); Kur.next()) {
        const double alis = sayi(Kur, "DVZ_ALIS"), satis = sayi(Kur, "DVZ_SATIS");
        if (!Tumu && alis > 0 && satis > 0) continue;
        const QString simge = Metin(Kur, "DVZBRM");
        Kur.edit();
        // With Tumu a side that has no stored rate becomes 0, even if a rate stood there before.
        if (Tumu || !(alis > 0)) F(Kur, "DVZ_ALIS").setValue(kur(simge, "ALIS"));
        if (Tumu || !(satis > 0)) F(Kur, "DVZ_SATIS").setValue(kur(simge, "SATIS"));
        Kur.post();
    }
    Kur.first();
}

void TD_Fatura::TarihKurlariniAl(bool Tumu) {
    if (!Fatura_Ds.active()) return;
    fatura::KayitliKurlariAl(FatKur_T, F(Fatura_Ds, "TARIHI").asDate(), Tumu);
}

// False means the rate table is closed or lacks the header's currency, and Kur is then 0. True can
// still come with a rate of 0, so callers must look at Kur. The locate moves the cursor of
// FatKur_T.
bool TD_Fatura::HesapKuru(double& Kur) {
    db::DataSet& h = Fatura_Ds;
    Kur = 0;
    if (!FatKur_T.active() || !FatKur_T.locate(QStringLiteral("DVZBRM"), F(h, "DVZBRM").value())) return false;
    // the movement entries' rule: into currency 1 posted to the currency
    // balance, 2 not; into local money 4 posted, 3 not
    const bool hesaba = bir(h, "DVZ_HSISLE_CR");
    // KPBDVZ_CR picks the direction and DVZ_HSISLE_CR the posting: both set gives 1, KPBDVZ_CR
    // alone 2, DVZ_HSISLE_CR alone 4, neither 3.
    const int islem = bir(h, "KPBDVZ_CR") ? (hesaba ? 1 : 2) : (hesaba ? 4 : 3);
    Kur = DovizIslemKuru(islem, sayi(FatKur_T, "DVZ_ALIS"), sayi(FatKur_T, "DVZ_SATIS"));
    return true;
}

void TD_Fatura::KurlaCarp() {
    db::DataSet& h = Fatura_Ds;
    if (kurlaCarpiyor_ || !h.active() || !h.editing()) return;
    // Writing the other amount below fires its onChange, which calls this method again; the raised
    // flag makes that inner call return at once.
    Bayrak b(kurlaCarpiyor_, true);
    // Settings, invoice and account must all allow currency. If one does not, the invoice falls
    // back to local money and the foreign amount is cleared.
    if (!(ayarBir("DVZKUL") && bir(h, "DVZKUL") && bir(h, "CRDVZKUL"))) {
        F(h, "DVZKUL").setValue(QStringLiteral("0"));
        F(h, "KPBDVZ_ST").setValue(QStringLiteral("1"));
        F(h, "KAPFAT_TUT_D").setValue(0.0);
        return;
    }
    // Without a row for the currency both rates go on as 0. The target amount is written only when
    // KurlaCevir gives a value back.
    double alis = 0, satis = 0;
    if (FatKur_T.active() && FatKur_T.locate(QStringLiteral("DVZBRM"), F(h, "DVZBRM").value())) {
        alis = sayi(FatKur_T, "DVZ_ALIS");
        satis = sayi(FatKur_T, "DVZ_SATIS");
    }
    const bool hesaba = bir(h, "DVZ_HSISLE_CR");
    // With KPBDVZ_CR off the foreign amount is the source and the local one is computed; with it
    // on the roles are swapped.
    if (!bir(h, "KPBDVZ_CR")) {
        const auto v = TD_Cari::KurlaCevir(sayi(h, "KAPFAT_TUT_D"), hesaba ? 4 : 3, alis, satis);
        if (v) F(h, "KAPFAT_TUT_K").setValue(*v);
    } else {
        const auto v = TD_Cari::KurlaCevir(sayi(h, "KAPFAT_TUT_K"), hesaba ? 1 : 2, alis, satis);
        if (v) F(h, "KAPFAT_TUT_D").setValue(*v);
    }
}

void TD_Fatura::sifirKurKontrolu() {
    db::DataSet& h = Fatura_Ds;
    // Cancelled invoices, invoices without currency, and those neither posted to the account nor
    // paid at once need no rate and pass.
    if (bir(h, "IPTAL") || !FaturaDovizKullan()) return;
    if (!bir(h, "CARIHR_ISLE") && !bir(h, "KAP_FATURA")) return;
    double kur = 0;
    // The result can be ignored: a missing rate row leaves kur at 0, which is refused just like a
    // stored 0.
    HesapKuru(kur);
    if (kur != 0) return;
    reddet(finans::SifirKurMesaji(Metin(h, "DVZBRM"), F(h, "TARIHI").asDate()), nullptr, "Dikkat", 0x30);
}

// Works on the current line of FaturaHr_T and leaves header and line in edit; posting is up to the
// caller.
void TD_Fatura::KopyaIskontoAktar() {
    db::DataSet &h = Fatura_Ds, &l = FaturaHr_T;
    struct Iskonto {
        const char *Tutar, *Anahtar, *Oran;
    };
    static const Iskonto iskontolar[] = {{"CARI_ISK_TUTAR", "CARI_ISK_KUL", "CARI_ISK_ORAN"},
                                         {"ISK_TUTAR1", "ISK_KUL1", "ISK_ORAN_1"},
                                         {"ISK_TUTAR2", "ISK_KUL2", "ISK_ORAN_2"},
                                         {"ISK_TUTAR3", "ISK_KUL3", "ISK_ORAN_3"},
                                         {"STOK_ISK_TUTAR", "STOK_ISK_KUL", "STOK_ISK_ORAN"}};
    if (!h.editing()) h.edit();
    if (!l.editing()) l.edit();
    for (const Iskonto& i : iskontolar) {
        // With ISK_TUTAR1 12.5 and ISK_TUTAR2 0, the header's ISK_KUL1 goes on and the line's
        // ISK_ORAN_2 becomes 0. Header switches are only turned on here, so one set by an earlier
        // line stays.
        if (sayi(l, i.Tutar) > 0) F(h, i.Anahtar).setValue(QStringLiteral("1"));
        else F(l, i.Oran).setValue(0.0);
    }
    if (sayi(l, "ISKONTO_OZEL") > 0) F(h, "ISKONTO_OZELKUL").setValue(QStringLiteral("1"));
}
