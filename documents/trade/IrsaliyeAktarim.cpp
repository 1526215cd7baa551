// What comes into a dispatch note from outside: the account of the note
// (CariBilgiIrsAktar) and a conversion from the copy buffers (the intake).
#include "documents/trade/D_IrsaliyeU.h"
#include "documents/trade/IrsaliyeIc.h"

#include "accounts/D_CariU.h"
#include "platform/Clock.h"
#include "shell/mainwindow/MesajF.h"

// Fills a dispatch note from an account card and from the copy buffers of another document.
// KopyaIrsaliyeAl starts a new note, finds the account by KopyaCariKodu, lays its card over the
// header and sets the reference notes. It then calls KopyaIrsHrAktar for header, rates, lines and
// serials, and totals the result. The Kopya globals and the CIrs buffers must be filled
// beforehand; KopyaKaynak picks the branches and is cleared at the end of a successful intake.
double KopyaVadeGunu = 0;
QString KopyaCariKodu, KopyaTeklifNotu, KopyaSiparisNotu, KopyaServisNotu1, KopyaServisNotu2;
QString KopyaFatTeklifNotu, KopyaFatSiparisNotu;
int KopyaFatVadeGunu = 0;

using namespace irsaliye;

// Reads the current row of Cari_Ds, so the caller must have opened it on the wanted account. A
// header not yet in insert or edit is put into edit.
void TD_Irsaliye::CariBilgiIrsAktar() {
    db::DataSet &h = Irsaliye_Ds, &c = D_Cari->Cari_Ds;
    if (!h.editing()) h.edit();
    auto al = [&](const char* hedef, const char* kaynak) { F(h, hedef).setValue(F(c, kaynak).value()); };
    for (const char* n : {"BLCRKODU", "CARIKODU", "UNVANI", "ADRES1", "IL1", "ILCE1", "VERGI_NO", "TEL1", "FAX"}) al(n, n);
    al("CROZELKODU", "OZEL_KOD");
    al("CRGRUBU", "GRUBU");
    al("CRALTGRUP", "ALTGRUP");
    al("VERGI_DAIRE", "VERGI_DR");
    al("STOK_FIYAT", "STOK_FIYATI");
    al("SEVK_ADRESI", "ADRES2");
    al("SEVK_ILI", "IL2");
    al("SEVK_ILCESI", "ILCE2");
    F(h, "ADISOYADI").setValue((Metin(c, "ADI") + QLatin1Char(' ') + Metin(c, "SOYADI")).left(30));
    // Counts from today, not from the note date, months before days: on 31 January, 1 month and 5
    // days give 28 February, then 5 March in a common year.
    if (bir(c, "VADE_KUL"))
        F(h, "VADE").setValue(platform::now().date().addMonths(F(c, "VADE_AY").asInteger()).addDays(F(c, "VADE_GUN").asInteger()));
    const QString sifir = QStringLiteral("0"), bir_ = QStringLiteral("1");
    auto yerel = [&] {
        for (const char* n : {"KPBDVZ_CR", "KPBDVZ_ST"}) F(h, n).setValue(bir_);
        for (const char* n : {"DVZ_HSISLE_CR", "DVZ_HSISLE_ST"}) F(h, n).setValue(sifir);
    };
    // Foreign money needs both the general setting and the account's own flag; if either is off,
    // the currency is cleared and both postings are set to local money.
    if (!ayarBir("DVZKUL") || !bir(c, "DVZKUL")) {
        F(h, "DVZBRM").clear();
        F(h, "CRDVZKUL").setValue(sifir);
        F(h, "DVZKUL").setValue(sifir);
        yerel();
    } else {
        al("DVZBRM", "DVZBRM");
        al("CRDVZKUL", "DVZKUL");
        F(h, "DVZKUL").setValue(yon("DVZKUL"));
        // The account's currency stays on the note here, but with the direction's DVZKUL off both
        // postings still run in local money.
        if (yon("DVZKUL") != bir_) yerel();
        else
            for (const char* n : {"KPBDVZ_CR", "KPBDVZ_ST", "DVZ_HSISLE_CR", "DVZ_HSISLE_ST"}) F(h, n).setValue(yon(n));
    }
    al("CARI_ISK_KUL", "ISKONTO");
    al("CARI_ISK_ORAN", "ISK_ORAN");
    if (yon("IRSALT_ISK_K") == bir_) {
        F(h, "ISK_KUL").setValue(bir_);
        const double o = yon("IRSALT_ISK_O").toDouble();
        // A direction rate of 0 or an empty one falls back to the account's own rate.
        F(h, "ISK_ORANI").setValue(o > 0 ? o : sayi(c, "ISK_ORAN"));
    } else {
        F(h, "ISK_KUL").setValue(sifir);
    }
    // Only a warning: the account's fields are already in the note, and nothing is refused.
    if (bir(c, "RISKLI_MUSTERI")) {
        MesajSatirEkle(T("Dikkat : Bu Cari \"Riskli Müşteri (Kara Liste)\" ler listesine alınmış."));
        MesajSatirEkle(T("Risk Notu : ") + QStringLiteral("\r\n") + Metin(c, "RISK_NOTU"));
        MesajFGoster();
    }
}

bool TD_Irsaliye::KopyaIrsaliyeAl() {
    db::DataSet& h = Irsaliye_Ds;
    IrsaliyeDurum = 1;
    if (!h.active()) h.open();
    h.insert();
    ac(D_Cari->Cari_Ds, QStringLiteral("SELECT * FROM CARI WHERE UPPERTR(CARIKODU)=:K"),
       {TZtGenelCmp::ZtUpperCase(KopyaCariKodu)});
    if (D_Cari->Cari_Ds.isEmpty()) {
        kutu(T("Aktarılacak Cari Kaydı bulunamadı!.. Silinmiş olabilir!.."), "Dikkat", 0x30);
        return false;
    }
    CariBilgiIrsAktar();
    // a reference note of many sources is cut to what the column holds
    const auto not_ = [&h](const char* Alan, const QString& Metin) {
        db::Field& f = F(h, Alan);
        f.setValue(f.size() > 0 ? Metin.left(f.size()) : Metin);
    };
    if (KopyaKaynak == QLatin1String("TEKLIF")) {
        not_("NOT2", KopyaTeklifNotu);
    } else if (KopyaKaynak == QLatin1String("SIPARIS")) {
        not_("NOT2", KopyaSiparisNotu);
    } else {
        // Other sources bring no due days; a value left from an earlier conversion would shift
        // VADE in KopyaIrsHrAktar.
        KopyaVadeGunu = 0;
        if (KopyaKaynak == QLatin1String("SERVIS")) {
            not_("NOT1", KopyaServisNotu1);
            not_("NOT2", KopyaServisNotu2);
        }
    }
    // Must run while KopyaKaynak is still set, since it tests for SERVIS, and before the totals,
    // which need the lines.
    KopyaIrsHrAktar();
    IrsaliyeHareketTopla();
    KopyaFisVar = false;
    KopyaKaynak.clear();
    return true;
}

void TD_Irsaliye::KopyaIrsHrAktar() {
    db::DataSet& h = Irsaliye_Ds;
    // the serial rows take their defaults as in the serial dialog
    Bayrak seri(IrsSeriGirisAktif, true);
    if (CIrs_T.active() && !CIrs_T.isEmpty()) {
        CIrs_T.first();
        // the reference note stays; a service slip's numbers in NOT1 give way
        // only to a note the slip itself carries
        QStringList haric{QStringLiteral("NOT2")};
        if (KopyaKaynak == QLatin1String("SERVIS") && Metin(CIrs_T, "NOT1").trimmed().isEmpty())
            haric << QStringLiteral("NOT1");
        // Comes after the account's card, so the source document's header values win over the
        // card's.
        TZtGenelCmp::AssignDsRecord(CIrs_T, h, haric);
    }
    // an empty due date counts from the note date
    if (KopyaVadeGunu > 0) {
        // With VADE empty, a note of 10 March and 30 days falls due on 9 April; a fraction of a
        // day is dropped.
        const QDate vade = F(h, "VADE").isNull() ? F(h, "TARIHI").asDate() : F(h, "VADE").asDate();
        F(h, "VADE").setValue(vade.addDays(qint64(KopyaVadeGunu)));
    }
    for (TZtMemoryData* t : {&IrsaliyeHr_T, &IrsKur_T, &Seri_T, &SeriHr_T}) {
        if (!t->active()) t->open();
        t->emptyDataSet();
    }
    // With this flag off, form() returns null, so the form's hooks stay silent while rows are
    // loaded.
    Bayrak acik(IrsaliyeFormAcik, false);
    Bayrak y(yukleniyor_, true);
    if (CIrsKur_T.active())
        for (CIrsKur_T.first(); !CIrsKur_T.eof(); CIrsKur_T.next()) {
            IrsKur_T.append();
            TZtGenelCmp::AssignDsRecord(CIrsKur_T, IrsKur_T, {});
            IrsKur_T.post();
        }
    if (CIrsHr_T.active())
        for (CIrsHr_T.first(); !CIrsHr_T.eof(); CIrsHr_T.next()) {
            IrsaliyeHr_T.append();
            TZtGenelCmp::AssignDsRecord(CIrsHr_T, IrsaliyeHr_T, {QStringLiteral("BLSRKODU")});
            IrsaliyeHr_T.post();
            if (!CIrsSeri_T.active()) continue;
            const double n = sayi(CIrsHr_T, "BLSSNKODU");
            for (CIrsSeri_T.first(); !CIrsSeri_T.eof(); CIrsSeri_T.next()) {
                if (sayi(CIrsSeri_T, "BLSSNKODU") != n) continue;
                SeriHr_T.append();
                // BLIHKODU is left out because the save matches it to the new line's BLSRKODU; the
                // source's value could tie the serial to another line.
                TZtGenelCmp::AssignDsRecord(CIrsSeri_T, SeriHr_T,
                                            {QStringLiteral("BLIHKODU"), QStringLiteral("BLIRKODU"), QStringLiteral("IS_TURU"),
                                             QStringLiteral("GRN_TRH")});
                SeriHr_T.post();
            }
        }
    // The save writes serials from Seri_T, so rows left only in SeriHr_T would not be stored.
    for (SeriHr_T.first(); !SeriHr_T.eof(); SeriHr_T.next()) {
        Seri_T.append();
        TZtGenelCmp::AssignDsRecord(SeriHr_T, Seri_T, {});
        Seri_T.post();
    }
    for (TZtMemoryData* t : {&CIrsHr_T, &CIrsKur_T, &CIrsSeri_T}) t->close();
    IrsaliyeHr_T.first();
}
