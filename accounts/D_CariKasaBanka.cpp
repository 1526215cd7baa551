// The cash and bank side of current-account movements: the twin rows in
// KASAHR and BANKAHR (with a POS commission row), the bank account check
// and the due dates of slip and card payments.
#include "accounts/D_CariIc.h"
#include "accounts/D_CariU.h"

#include "company/D_Sirket.h"
#include "finance/D_Banka.h"
#include "finance/D_Kasa.h"
#include "platform/db/Error.h"
#include "shell/generaldata/D_Genel.h"
#include "shell/generaldata/Hassasiyet.h"

using namespace cari;

namespace {

// An instalment counts as paid only when both flags are set. The cash and bank twins and the
// commission row all use this test.
bool odenmisTaksit(db::DataSet& d) { return bir(d, "TAKSIT") && bir(d, "ODEDI"); }

bool birinde(const QString& v, std::initializer_list<const char*> l) {
    for (const char* x : l)
        if (v == QString::fromUtf8(x)) return true;
    return false;
}

// Opens the rows of Table whose Column holds Key.
bool satirlar(TZtAdQuery& q, const char* table, const char* column, double key) {
    // The same query object serves several tables and keys in turn, so the previous result is
    // closed before the SQL is replaced.
    q.close();
    // Table and column names cannot be bound as parameters, so they go into the text and callers
    // pass them as literals. Only the key is bound.
    q.sql() = {QStringLiteral("SELECT * FROM %1 WHERE %2=:P1").arg(QString::fromLatin1(table), QString::fromLatin1(column))};
    q.paramByName(QStringLiteral("P1")).setValue(key);
    q.open();
    return !q.isEmpty();
}

// Deletes the rows without the modules' own confirmations.
void sorusuzSil(TZtAdQuery& q) {
    // The guard has to live until the loop ends, as it covers each remove. The loop empties the
    // whole result, so the query must already be narrowed to the rows that are to go.
    SormadanSil s;
    while (q.active() && !q.isEmpty()) q.remove();
}

// The owner writes its cash twin: the cash rules keep their hands off.
struct KasaSahibi {
    // The earlier flag value is kept and put back, so one owner nested in another does not end the
    // outer one's ownership too soon.
    bool onceki = KasaHrSahipYaziyor;
    KasaSahibi() { KasaHrSahipYaziyor = true; }
    ~KasaSahibi() { KasaHrSahipYaziyor = onceki; }
};

TD_Kasa& kasa() {
    if (!D_Kasa) throw db::Error(T("Kasa modülü yüklenmemiş; kasa hareketi yazılamadı."));
    return *D_Kasa;
}
TD_Banka& banka() {
    if (!D_Banka) throw db::Error(T("Banka modülü yüklenmemiş; banka hareketi yazılamadı."));
    return *D_Banka;
}

// A day of the month 1-31; 0 for anything else.
int ayinGunu(const QVariant& v) {
    bool ok = false;
    // Text is trimmed first, so " 15 " gives 15, while null, empty text, "0" and "32" all give 0.
    const int g = v.toString().trimmed().toInt(&ok);
    return ok && g >= 1 && g <= 31 ? g : 0;
}

} // namespace

// Brings the KASAHR row in line with the current movement: the row is found by BLCHKODU, then
// edited, appended or deleted. A missing cash module throws before anything is written.
void TD_Cari::KasaHareketAyarla() {
    db::DataSet& h = CariHr_Ds;
    TZtAdQuery& k = kasa().KasaHr_Ds;
    KasaSahibi sahip;
    // A nonzero code means the movement is being deleted. The twin is found by that code alone,
    // and the fields of the current movement are not consulted.
    if (SilinenHrKodu != 0) {
        if (satirlar(k, "KASAHR", "BLCHKODU", SilinenHrKodu)) sorusuzSil(k);
        k.close();
        return;
    }
    // Instalment fields count only while one of the instalment forms is open. Elsewhere IS_TURU
    // alone decides whether a cash row is needed.
    const bool taksitFormu = TaksitHrkKartAcik || TaksitListesiAcik;
    const bool gerek = s(h, "IS_TURU") == QLatin1String("Nakit") ||
                       (taksitFormu && !f(h, "KASA_ADI").isNull() &&
                        (s(h, "TAKSIT") == QLatin1String("0") ||
                         (odenmisTaksit(h) && s(h, "TAK_ODTURU") == QLatin1String("Nakit"))));
    const double key = f(h, "BLCHKODU").asFloat();
    const bool var = satirlar(k, "KASAHR", "BLCHKODU", key);
    if (gerek) {
        if (var) k.edit();
        else k.append();
        f(k, "EVRAK_NO").setValue(TaksitHrkKartAcik ? T("Taksit Hareket") : T("Cari Hareket"));
        // In the instalment forms an instalment is booked on its payment date, not on the date of
        // the movement.
        f(k, "TARIHI").setValue(taksitFormu && bir(h, "TAKSIT") ? f(h, "TAK_ODTRH").value() : f(h, "TARIHI").value());
        f(k, "IS_TURU").setValue(f(h, "TUTAR_TURU").value());
        for (const char* n : {"DVZKUL", "DVZBRM", "KPBDVZ"}) f(k, n).setValue(f(h, n).value());
        f(k, "KPB_TUTAR").setValue(f(h, "TUTAR").value());
        f(k, "DOVIZ_TUTAR").setValue(f(h, "DOVIZ").value());
        f(k, "KASA_ADI").setValue(f(h, "KASA_ADI").value());
        finans::MetinYaz(f(k, "ACIKLAMA"), s(h, "UNVANI") + QStringLiteral(" - ") + s(h, "ADSOYAD") + QStringLiteral(" - ") +
                                               s(h, "ACIKLAMA"));
        for (const char* n : {"DVZ_ALIS", "DVZ_SATIS", "BLCHKODU"}) f(k, n).setValue(f(h, n).value());
        f(k, "OZEL_KODU").setValue(f(h, "OZEL_KOD").value());
        k.post();
    } else if (var && evetMi(T("Bu hareket bağlı olan Kasa hareketini silmek istiyor musunuz?"), "Dikkat")) {
        // Reached only when the user agrees. After a refusal the cash row stays linked to the
        // movement with its old values.
        sorusuzSil(k);
    }
    k.close();
}

// Keeps up to two BANKAHR rows per movement: the main row, found by BLCHKODU, and the POS
// commission row, found by BLPRKODU. Both go through the same query, so each search replaces the
// rows of the one before.
void TD_Cari::BankaHareketAyarla() {
    db::DataSet& h = CariHr_Ds;
    TD_Banka& b = banka();
    TZtAdQuery& bh = b.BankaHr_Ds;
    struct Kapat {
        TD_Banka& b;
        // Closes both bank datasets on every way out, the early returns and exceptions included.
        ~Kapat() {
            b.Banka_Ds.close();
            b.BankaHr_Ds.close();
        }
    } kapat{b};
    auto komisyonuSil = [&](double key) {
        if (satirlar(bh, "BANKAHR", "BLPRKODU", key)) sorusuzSil(bh);
    };
    if (SilinenHrKodu != 0) {
        if (satirlar(bh, "BANKAHR", "BLCHKODU", SilinenHrKodu)) sorusuzSil(bh);
        komisyonuSil(SilinenHrKodu);
        return;
    }
    const double key = f(h, "BLCHKODU").asFloat();
    const QString tur = s(h, "IS_TURU"), odeme = s(h, "TAK_ODTURU");
    // A paid instalment needs its bank row even while BankaHrkAcik is set or BANKA_ADI is null,
    // because this test stands outside those two conditions.
    const bool taksitli = odenmisTaksit(h) && birinde(odeme, {"Kredi Kartı", "Slip", "Dekont"});
    const bool gerek = (birinde(tur, {"Kredi Kartı", "Slip", "EFT", "Havale", "Dekont"}) && !f(h, "BANKA_ADI").isNull() &&
                        !BankaHrkAcik) ||
                       taksitli;
    if (!gerek) {
        // While BankaHrkAcik is set, existing bank rows are left alone. Otherwise a movement that
        // no longer goes through a bank loses both its main and its commission row.
        if (!BankaHrkAcik) {
            if (satirlar(bh, "BANKAHR", "BLCHKODU", key)) sorusuzSil(bh);
            komisyonuSil(key);
        }
        return;
    }
    const QString hesap = s(h, "BANKA_ADI");
    // the account first: its settings, and the insert defaults of the bank row
    b.Banka_Ds.close();
    b.Banka_Ds.sql() = {QStringLiteral("SELECT * FROM BANKA WHERE BANKA_ADI=:P1")};
    b.Banka_Ds.paramByName(QStringLiteral("P1")).setValue(hesap);
    b.Banka_Ds.open();
    if (satirlar(bh, "BANKAHR", "BLCHKODU", key)) {
        // On the same account the row is edited in place. After a change of account the old rows
        // are deleted and a new one appended.
        if (s(bh, "BANKA_ADI") == hesap) {
            bh.edit();
        } else {
            sorusuzSil(bh);
            komisyonuSil(key);
            // komisyonuSil has left the query on the BLPRKODU search, so the main search is opened
            // again before the append.
            satirlar(bh, "BANKAHR", "BLCHKODU", key);
            bh.append();
        }
    } else {
        bh.append();
    }
    const bool taksitFormu = TaksitHrkKartAcik || TaksitListesiAcik;
    const bool odenenTaksit = odenmisTaksit(h) && taksitFormu;
    f(bh, "BLCHKODU").setValue(key);
    f(bh, "BLCRKODU").setValue(f(h, "BLCRKODU").value());
    f(bh, "BANKA_ADI").setValue(hesap);
    finans::MetinYaz(f(bh, "EVRAK_NO"), s(h, "EVRAKNO"));
    f(bh, "OZEL_KODU").setValue(f(h, "OZEL_KOD").value());
    f(bh, "TARIHI").setValue(odenenTaksit ? f(h, "TAK_ODTRH").value() : f(h, "TARIHI").value());
    f(bh, "VADE").setValue(f(h, "VADE").value());
    // Recomputes VADE from the payment date just written, using the account opened above. If the
    // account lacks the setting, the VADE copied from the movement stays.
    if (odenenTaksit) KKSlipKontrol(odeme, f(bh, "TARIHI"), f(bh, "VADE"));
    // An instalment carries its payment kind in TAK_ODTURU, other movements in IS_TURU.
    const QString bankaTuru = bir(h, "TAKSIT") ? odeme : tur;
    finans::MetinYaz(f(bh, "IS_TURU"), bankaTuru);
    f(bh, "TUTAR_TURU").setValue(bir(h, "TUTAR_TURU") ? QStringLiteral("1") : QStringLiteral("0"));
    finans::MetinYaz(f(bh, "ACIKLAMA"), s(h, "UNVANI") + QStringLiteral(" - ") + s(h, "ADSOYAD"));
    const bool dovizli = !bir(h, "KPBDVZ");
    f(bh, "TUTARI").setValue(f(h, dovizli ? "DOVIZ" : "TUTAR").value());
    // Card and slip details are set to null for other kinds, so an edited row does not keep the
    // details of its former kind.
    f(bh, "KKARTI_DETAY").setValue(bankaTuru == QString::fromUtf8("Kredi Kartı") ? f(h, "KKARTI_DETAY").value() : QVariant());
    f(bh, "SLIP_DETAY").setValue(bankaTuru == QLatin1String("Slip") ? f(h, "SLIP_DETAY").value() : QVariant());
    bh.post();

    db::DataSet& hs = b.Banka_Ds;
    const bool hesapVar = hs.active() && !hs.isEmpty();
    // The account's rate is the starting value. A rate found for the movement's slip definition
    // replaces it, even when that rate is 0, and then no commission row is written.
    double oran = hesapVar ? f(hs, "POS_ORAN").asFloat() : 0;
    const QString slip = s(h, "SLIP_DETAY");
    if (!slip.isEmpty() && b.Slip_Ds.active()) {
        const QVariant v = b.Slip_Ds.lookup(QStringLiteral("VADE_TANIMI"), {slip}, QStringLiteral("VADE_ORANI"));
        if (!v.isNull()) oran = v.toDouble();
    }
    const bool slipli = tur == QLatin1String("Slip") || (odenmisTaksit(h) && odeme == QLatin1String("Slip"));
    if (slipli && hesapVar && bir(hs, "POS_KULLAN") && s(hs, "POS_DURUMU") == QLatin1String("0") && oran > 0) {
        // The main row has to be posted by now, since this search closes the query that held it.
        const bool var = satirlar(bh, "BANKAHR", "BLPRKODU", key);
        if (var) {
            bh.edit();
        } else {
            bh.append();
            f(bh, "BLPRKODU").setValue(key);
            // With BLCHKODU at 0 the search for the main row does not pick up the commission row.
            // The link to the movement is BLPRKODU.
            f(bh, "BLCHKODU").setValue(0.0);
        }
        // The rate is a percentage: 1000 at 2.5 gives 25, rounded below to the precision of the
        // currency used.
        const double tutar = f(h, dovizli ? "DOVIZ" : "TUTAR").asFloat() / 100.0 * oran;
        f(bh, "TUTARI").setValue(double(TZtGenelCmp::SayiYuvarla(tutar, dovizli ? DvzHassasiyeti : KpbHassasiyeti)));
        finans::MetinYaz(f(bh, "IS_TURU"), QStringLiteral("Prvz.Kesintisi"));  // cut to the column
        f(bh, "TUTAR_TURU").setValue(QStringLiteral("1"));
        finans::MetinYaz(f(bh, "ACIKLAMA"), s(h, "EVRAKNO") + T(" nolu Cari Hr.Provizyon kesintisi"));
        f(bh, "TARIHI").setValue(f(h, "TARIHI").value());
        f(bh, "VADE").setValue(f(h, "VADE").value());
        f(bh, "SLIP_DETAY").setValue(f(h, "SLIP_DETAY").value());
        bh.post();
    } else {
        // Removes a commission row left from an earlier save when the kind, account or rate no
        // longer calls for one.
        komisyonuSil(key);
    }
}

bool TD_Cari::BankaHesapKontrol() {
    db::DataSet& h = CariHr_Ds;
    const QString ad = s(h, "BANKA_ADI");
    // without an account the bank dataset is emptied: no row of an earlier
    // lookup decides the due date
    if (ad.isEmpty() && D_Banka)
        finans::Ac(D_Banka->Banka_Ds, QStringLiteral("SELECT * FROM BANKA WHERE BANKA_ADI=:P1"), {ad});
    if (!BankaParaBirimiKontrol(ad, s(h, "DVZBRM"), s(h, "KPBDVZ"))) return false;
    // The due date is worked out only for a new movement. In an edit the stored VADE is kept.
    if (h.state() != db::DataSetState::Insert) return true;
    // In the instalment card VADE is both base date and target. This works because KKSlipKontrol
    // reads the date before it writes.
    return KKSlipKontrol(s(h, "IS_TURU"), f(h, TaksitHrkKartAcik ? "VADE" : "TARIHI"), f(h, "VADE"));
}

// Computes the due date from the account row already open in Banka_Ds, so the caller opens the
// account first. False means the account is not set up for slips or cards; other kinds and an
// invalid date return true and leave VadeField untouched.
bool TD_Cari::KKSlipKontrol(const QString& IsTuru, db::Field& TarihField, db::Field& VadeField,
                             db::DataSet* Detay) {
    TD_Banka& b = banka();
    db::DataSet& hs = b.Banka_Ds;
    db::DataSet& h = Detay ? *Detay : CariHr_Ds;
    const bool hesap = hs.active() && !hs.isEmpty();
    // Without an account row each setting reads as null, so slips and cards end in the message
    // below.
    auto alan = [&](const char* n) { return hesap ? f(hs, n).value() : QVariant(); };
    auto metin = [&](const char* n) { return alan(n).toString(); };
    const QDate tarih = TarihField.asDate();
    QDate vade;
    if (IsTuru == QLatin1String("Slip")) {
        if (metin("POS_KULLAN") != QLatin1String("1")) {
            bilgiKutusu("Bu Banka için Slip ayarları yapılmamış.", "Bilgi");
            return false;
        }
        if (!tarih.isValid()) return true;
        const QString durum = metin("POS_DURUMU");
        if (durum == QLatin1String("1")) {
            vade = tarih.addDays(alan("POS_VADE1").toInt());
        } else if (durum == QLatin1String("0")) {
            QVariant gun;
            const QString tanim = s(h, "SLIP_DETAY");
            if (!tanim.isEmpty() && b.Slip_Ds.active())
                gun = b.Slip_Ds.lookup(QStringLiteral("VADE_TANIMI"), {tanim}, QStringLiteral("VADE_GUNU"));
            // The days of the slip definition win over POS_VADE2. With 30 days, 10 March becomes 9
            // April.
            vade = tarih.addDays(gun.isNull() ? alan("POS_VADE2").toInt() : gun.toInt());
        } else {
            return true;
        }
    } else if (IsTuru == QString::fromUtf8("Kredi Kartı")) {
        if (metin("K_KARTI_KULLAN") != QLatin1String("1")) {
            bilgiKutusu("Bu Banka için Kredi Kartı ayarları yapılmamış.", "Bilgi");
            return false;
        }
        if (!tarih.isValid()) return true;
        QVariant kesim = alan("KK_TARIH1"), son = alan("KK_TARIH2");
        const QString tanim = s(h, "KKARTI_DETAY");
        if (!tanim.isEmpty() && b.KKarti_Ds.active()) {
            // A definition that is not found gives no two-item list, and the account's own days
            // stay in force.
            const QVariantList l =
                b.KKarti_Ds.lookup(QStringLiteral("TANIMI"), {tanim}, QStringLiteral("TARIH1;TARIH2")).toList();
            if (l.size() == 2) kesim = l[0], son = l[1];
        }
        vade = tarih;
        // a day that is no day of the month is not searched: the due date stays the date
        const int g1 = ayinGunu(kesim), g2 = ayinGunu(son);
        if (g1 && g2) {
            while (vade.day() != g1) vade = vade.addDays(1);
            while (vade.day() != g2) vade = vade.addDays(1);
        }
    } else {
        return true;
    }
    // The holiday shift comes last, so it acts on the finished due date of slips and cards alike.
    if (metin("RESMITATIL_KUL") == QLatin1String("1")) vade = b.ResmiTatilSonrasi(vade);
    VadeField.setValue(vade);
    return true;
}
