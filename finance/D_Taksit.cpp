/*
 * Keeps instalment plans (TAKSIT) with their detail rows (TAKSIT_DT) and turns them into movement
 * rows in CARIHR. Data runs one way: TaksitBol works out the instalment and remainder, the saved
 * plan is expanded by DetayOlustur into detail rows, and PlanUygula or TaksitBirlestir copies
 * those rows to the current account, while a quotation gets payment rows of its own instead. The
 * order matters, because an application reads the detail rows rather than the plan's amounts, so a
 * changed plan has to be saved and its detail generated again first. The rules sit in the dataset
 * handlers; flags such as TaksitDetayYazilabilir and TaksitPlanAcik are raised around the module's
 * own writes. IslemTarihi and IlkTaksitTarihi are shared by the plan view, the picker and the
 * application.
 */
#include "finance/D_Taksit.h"
#include "finance/TaksitBirlestir.h"

#include "accounts/D_CariU.h"
#include "company/BelgeAktarimi.h"
#include "company/GenId.h"
#include "company/Oturum.h"
#include "core/util/SayiYuvarla.h"
#include "finance/D_Banka.h"
#include "finance/FinansKur.h"
#include "platform/db/Abort.h"
#include "platform/db/Field.h"
#include "platform/db/Format.h"
#include "shell/generaldata/Hassasiyet.h"
#include "shell/generaldata/D_Genel.h"

#include <QLocale>

TD_Taksit* D_Taksit = nullptr;
ITaksitKarti* TaksitKarti = nullptr;
std::function<const TTaksitBelgesi*()> TaksitBelgesi;

using namespace finans;

namespace {

// The tables hold yes/no values and the two sides of an amount as the texts '1' and '0';
// comparisons throughout use these constants, so a null or other text counts as neither.
const QString kBir = QStringLiteral("1"), kSifir = QStringLiteral("0");

// Swaps the side of an amount: '1' gives '0', and whatever else is passed, an empty text included,
// gives '1'. The down payment and instalments use it to land opposite the plan's own side.
QString ters(const QString& taraf) { return taraf == kBir ? kSifir : kBir; }
double yuvarla(double v, int p) { return double(SayiYuvarla(v, p)); }

// Null when no document hook is installed or the hook has no document; callers then treat the plan
// as applied directly to an account.
const TTaksitBelgesi* belge() { return TaksitBelgesi ? TaksitBelgesi() : nullptr; }

// Flags set around the module's own posts, as the card would have them.
struct BayrakTut {
    // Holds a reference, so the flag must outlive the guard; the flags used here are not locals of
    // the guarded functions.
    bool& b;
    bool eski;
    explicit BayrakTut(bool& bayrak) : b(bayrak), eski(bayrak) { b = true; }
    // Puts back the earlier value rather than false, so a flag that was already raised by an open
    // card stays raised, also when an exception leaves the scope.
    ~BayrakTut() { b = eski; }
};

// What every movement row of one application shares.
struct TaksitYazimi {
    // Both datasets are references: the plan must stay on the same row during the whole write,
    // since its fields are read again for each movement row.
    TZtAdQuery& hr;
    db::DataSet& plan;
    double grup;
    QString aciklama, evrakNo;
    QDate tarih;
    bool dvz;
    // The rates stay 0 for a local-currency plan and are read only when dvz is set.
    double alis, satis;
    int pr;
};

// One detail row of the plan as a movement row of the application.
struct DetaySatiri {
    // These are copies of the detail fields, so the rows can be used after the detail dataset has
    // moved or been reopened. hesap is the currency of the amount, and tutar is not yet rounded.
    QString isTuru, hesap;
    double tutar;
};

// Appends and posts one movement row. The fields common to all kinds are set first, then ek adds
// those of the particular kind before the post, so the handlers of the movement dataset see the
// complete row. A failing post leaves the dataset in edit; the caller's catch block cancels it.
void satirYaz(const TaksitYazimi& y, const DetaySatiri& s, const QString& yon, const std::function<void()>& ek) {
    TZtAdQuery& hr = y.hr;
    hr.append();
    F(hr, "TARIHI").setValue(y.tarih);
    F(hr, "IS_TURU").setValue(s.isTuru);
    MetinYaz(F(hr, "OZEL_KOD"), Metin(y.plan, "OZEL_KODU"));
    MetinYaz(F(hr, "ACIKLAMA"), y.aciklama);
    F(hr, "TAKSIT_GRUP_NO").setValue(y.grup);
    // A merge passes an empty number, so the field is then left as the append set it.
    if (!y.evrakNo.isEmpty()) MetinYaz(F(hr, "EVRAKNO"), y.evrakNo);
    F(hr, "KPBDVZ").setValue(y.dvz ? kSifir : kBir);
    F(hr, "DVZKUL").setValue(y.dvz ? kBir : kSifir);
    F(hr, "DVZ_HSISLE").setValue(y.dvz ? kBir : kSifir);
    const double tutar = yuvarla(s.tutar, y.pr);
    if (y.dvz) {
        F(hr, "DVZBRM").setValue(s.hesap);
        F(hr, "DVZ_ALIS").setValue(y.alis);
        F(hr, "DVZ_SATIS").setValue(y.satis);
        F(hr, "TK_DOVIZ").setValue(tutar);
        // A foreign row carries the amount twice: in its own currency in TK_DOVIZ and converted in
        // TK_TUTAR. The fallback of 0 is not expected, because planKurlari refuses an unusable
        // rate before the first row is written.
        F(hr, "TK_TUTAR").setValue(TD_Cari::KurlaCevir(tutar, 4, y.alis, y.satis).value_or(0.0));
    } else {
        F(hr, "TK_TUTAR").setValue(tutar);
        F(hr, "TUTAR").setValue(tutar);
    }
    F(hr, "TUTAR_TURU").setValue(yon);
    ek();
    hr.post();
}

// Gives -1 when the kind is absent; callers must test for it before indexing.
qsizetype ilkSatir(const QList<DetaySatiri>& satirlar, const QString& isTuru) {
    for (qsizetype i = 0; i < satirlar.size(); ++i)
        if (satirlar[i].isTuru == isTuru) return i;
    return -1;
}

// The document row (when the plan debits its total) and the down payment
// with its cash desk.
void belgeVePesinatYaz(const TaksitYazimi& y, const QList<DetaySatiri>& satirlar) {
    // The document row keeps the plan's side and the down payment takes the opposite one. With
    // side '1', a total of 1000 is written on '1' and a down payment of 100 on '0'.
    const QString taraf = Metin(y.plan, "TUTAR_TURU");
    if (Metin(y.plan, "TUTARI_BRCLNDR") == kBir)
        if (const qsizetype i = ilkSatir(satirlar, QStringLiteral("Evrak")); i >= 0)
            satirYaz(y, satirlar[i], taraf, [&] {
                F(y.hr, "TAKSIT").setValue(kSifir);
                F(y.hr, "ODEDI").setValue(kBir);
            });
    if (F(y.plan, "PESINAT").asFloat() > 0)
        if (const qsizetype i = ilkSatir(satirlar, QStringLiteral("Nakit")); i >= 0)
            satirYaz(y, satirlar[i], ters(taraf), [&] {
                F(y.hr, "KASA_ADI").setValue(Metin(y.plan, "KASA_ADI"));
                // Marked as no instalment and as paid, which keeps the down payment out of the
                // list of open instalments that a merge works on.
                F(y.hr, "TAKSIT").setValue(kSifir);
                F(y.hr, "ODEDI").setValue(kBir);
            });
}

// The plan's detail rows in their order.
QList<DetaySatiri> detaySatirlari(db::DataSet& dt) {
    QList<DetaySatiri> satirlar;
    // The visible grid shares this dataset, so the position is remembered and the controls are
    // switched off for the walk.
    const db::Bookmark yer = dt.bookmark();
    dt.disableControls();
    for (dt.first(); !dt.eof(); dt.next())
        satirlar.append({Metin(dt, "IS_TURU"), Metin(dt, "HESAP"), F(dt, "TUTAR").asFloat()});
    dt.gotoBookmark(yer);
    dt.enableControls();
    return satirlar;
}

// Refuses a plan whose instalment of its kind would not be above 0.
bool taksitlerPozitif(const QList<DetaySatiri>& satirlar, const QString& tur, int pr) {
    for (const DetaySatiri& s : satirlar)
        if (s.isTuru == tur && yuvarla(s.tutar, pr) <= 0) {
            Kutu(T("Taksit tutarı sıfır ya da eksi olan plan uygulanamaz. Lütfen taksit planını kontrol ediniz..."),
                 "Dikkat", mbBilgi);
            return false;
        }
    return true;
}

// The rates of a foreign plan's money on the transaction date; a rate of 0 is refused.
bool planKurlari(const QString& Doviz, const QDate& Tarih, double& alis, double& satis) {
    // KurBul fills both rates through its reference parameters. Converting 1 unit is the test: an
    // empty result means the rates cannot be used, and the caller stops before opening its
    // transaction.
    D_Cari->KurBul(Doviz, Tarih, alis, satis);
    if (!D_Cari->KurlaCevir(1, 4, alis, satis)) {
        Kutu(SifirKurMesaji(Doviz, Tarih), "Dikkat", mbUyari);
        return false;
    }
    return true;
}

// An instalment row falling due on Vade.
void taksitYaz(const TaksitYazimi& y, const DetaySatiri& s, const QDate& Vade) {
    satirYaz(y, s, ters(Metin(y.plan, "TUTAR_TURU")), [&] {
        F(y.hr, "VADE").setValue(Vade);
        MetinYaz(F(y.hr, "BANKA_ADI"), Metin(y.plan, "BANKA_ADI"));
        // Only this kind becomes an open instalment, with TAKSIT '1' and ODEDI '0'. Rows of other
        // kinds, such as a slip, get a due date and bank but neither flag from here, and
        // AcikTaksitler selects on exactly these two flags.
        if (Metin(y.plan, "TAKSIT_IS_TURU") == QLatin1String("Taksit")) {
            F(y.hr, "TAKSIT").setValue(kBir);
            F(y.hr, "ODEDI").setValue(kSifir);
        }
    });
}

} // namespace

// The handlers are installed before any dataset is opened, so the first open already runs under
// the rules. IslemTarihi must have a value by then, as the scroll handlers derive the first due
// date from it.
TD_Taksit::TD_Taksit()
    : Taksit_Ds(D_Genel->Lumora_DB), TaksitDt_Ds(D_Genel->Lumora_DB), Taksit_Ara_Ds(D_Genel->Lumora_DB),
      TaksitDtAra_Ds(D_Genel->Lumora_DB), Taksit_S(&Taksit_Ds), TaksitDt_S(&TaksitDt_Ds), Taksit_Ara_S(&Taksit_Ara_Ds),
      TaksitDtAra_S(&TaksitDtAra_Ds), tekIslem_(D_Genel->Lumora_DB) {
    Sorgu(Taksit_Ds, "Taksit_Ds", "SELECT * FROM TAKSIT");
    Sorgu(TaksitDt_Ds, "TaksitDt_Ds", "SELECT * FROM TAKSIT_DT WHERE BLTKKODU=:P1 ORDER BY BLTDKODU");
    Sorgu(Taksit_Ara_Ds, "Taksit_Ara_Ds", "SELECT * FROM TAKSIT ORDER BY TAKSIT_ADI");
    Sorgu(TaksitDtAra_Ds, "TaksitDtAra_Ds", "SELECT * FROM TAKSIT_DT WHERE BLTKKODU=:P1 ORDER BY BLTDKODU");
    IslemTarihi = Bugun();
    planKurallari();
    detayKurallari();
    araKurallari();
    for (TZtAdQuery* q : {&Taksit_Ds, &TaksitDt_Ds, &Taksit_Ara_Ds}) tekIslem_.Bagla(*q);
}

TD_Taksit::~TD_Taksit() {
    // Details are closed before their masters, and each close has its own try block so that one
    // failure does not keep the others open.
    for (TZtAdQuery* q : {&TaksitDt_Ds, &Taksit_Ds, &TaksitDtAra_Ds, &Taksit_Ara_Ds}) {
        try {
            q->close();
        } catch (...) {
            // the connection may be gone at shutdown
        }
    }
    // Clears the global pointer only if it still refers to this object, so destroying one instance
    // cannot drop another that has taken its place.
    if (D_Taksit == this) D_Taksit = nullptr;
}

// ---- split

TTaksitBolumu TD_Taksit::TaksitBol(double Toplam, double Pesinat, int Adet, double Kusurat, int Hassasiyet) {
    // With fewer than one instalment the untouched result is returned, which also avoids a
    // division by zero below.
    TTaksitBolumu b;
    if (Adet < 1) return b;
    const double kalan = Toplam - Pesinat;
    b.Taksit = double(SayiYuvarla(kalan / Adet, Hassasiyet, sydAsagi));
    if (Kusurat > 0) {
        // The instalment is rounded to the nearest multiple of Kusurat, and the remainder absorbs
        // the difference, which can be negative. Total 1000, down payment 100, 7 instalments,
        // Kusurat 5, 2 decimals: 900 / 7 gives 128.57, 128.57 / 5 rounds to 26, the instalment is
        // 130 and the remainder 900 - 910 = -10.
        const double q = yuvarla(b.Taksit / Kusurat, 0);
        b.Taksit = yuvarla(q * Kusurat, Hassasiyet);
        b.Kusurat = yuvarla(kalan - Adet * b.Taksit, Hassasiyet);
    } else {
        // exact in decimals: the rounding only drops the binary error
        b.Kusurat = yuvarla(Toplam - (Adet * b.Taksit + Pesinat), Hassasiyet);
    }
    return b;
}

// Number of decimals for the plan's currency. With no current plan the local setting applies; a
// setting that is not a number gives 2, and numbers are held within 0 to 5.
int TD_Taksit::Hassasiyet() const {
    auto& ds = const_cast<TZtAdQuery&>(Taksit_Ds);
    const bool dvz = ds.active() && !ds.isEmpty() && Metin(ds, "KPBDVZ") == kSifir;
    bool ok = false;
    const int p = Ayar(dvz ? "DVZHASSAS" : "PRBRHASSAS").toInt(&ok);
    return ok ? std::clamp(p, 0, 5) : 2;
}

// Recomputes the instalment and remainder on the plan being edited and does nothing outside an
// edit. The optional arguments stand in for the field values, so a caller can pass an amount that
// is not yet in the dataset.
void TD_Taksit::TaksitAyarla(std::optional<double> Toplam, std::optional<double> Pesinat) {
    db::DataSet& ds = Taksit_Ds;
    if (!ds.active() || !ds.editing()) return;
    const TTaksitBolumu b =
        TaksitBol(Toplam.value_or(F(ds, "TOPLAM").asFloat()), Pesinat.value_or(F(ds, "PESINAT").asFloat()),
                  F(ds, "TAKSIT_ADEDI").asInteger(), F(ds, "TPL_KUSURAT").asFloat(), Hassasiyet());
    F(ds, "TPL_TAKSIT").setValue(b.Taksit);
    F(ds, "TPL_KSTMIK").setValue(b.Kusurat);
}

QDate TD_Taksit::Vade(const QDate& Ilk, int Ay, int Gun, int i) {
    // Every date is counted from the first one, not from its predecessor, so a short month does
    // not shift the later ones: from 31 January with a step of one month, i = 2 falls on the last
    // day of February and i = 3 on 31 March again. i starts at 1, which gives Ilk itself.
    return Ilk.addMonths(Ay * (i - 1)).addDays(qint64(Gun) * (i - 1));
}

QString TD_Taksit::planDovizi() {
    // DVZBRM counts only while KPBDVZ is '0'; a value left there on a local-currency plan is
    // ignored.
    return Metin(Taksit_Ds, "KPBDVZ") == kSifir ? Metin(Taksit_Ds, "DVZBRM") : Ayar("PARA_SIMGE");
}

// ---- plans

bool TD_Taksit::planKontrol(db::DataSet& ds) {
    // Null and blank text are both missing, whereas a stored 0 is a value: a rounding step or day
    // interval of 0 passes these checks.
    const auto eksik = [&](const char* alan) {
        const db::Field& f = F(ds, alan);
        return f.isNull() || f.asString().trimmed().isEmpty();
    };
    // Shows the message, moves the focus to the field and ends the post through Abort, so the
    // checks stop at the first failure and their order decides which message the user sees.
    const auto dur = [&](const char* mesaj, int sayfa, const char* alan) {
        Kutu(T(mesaj), "Dikkat", mbBilgi);
        TaksitKarti->Odakla(sayfa, QString::fromLatin1(alan));
        db::Abort();
    };
    const QString tur = Metin(ds, "TAKSIT_IS_TURU");
    const bool kart = tur == T("Slip") || tur == T("Kredi Kartı");
    // The cash desk and bank are demanded only while the card shows their fields, which is why
    // this method needs an open card.
    const bool kasaGorunur = TaksitKarti->KasaGorunur(), bankaGorunur = TaksitKarti->BankaGorunur();
    if (eksik("TAKSIT_ADI")) dur("Taksit Planı Adını girmelisiniz!..", 0, "TAKSIT_ADI");
    if (eksik("TOPLAM")) dur("Toplam tutarı girmelisiniz!..", 0, "TOPLAM");
    if (eksik("TPL_KUSURAT")) dur("Minumum küsüratı girmelisiniz!..", 0, "TPL_KUSURAT");
    if (eksik("TAKSIT_ADEDI")) dur("Taksit adedini girmelisiniz!..", 0, "TAKSIT_ADEDI");
    if (eksik("TAKSIT_AY")) dur("Taksit Aralığını (Ay) girmelisiniz!..", 1, "TAKSIT_AY");
    if (eksik("TAKSIT_GUN")) dur("Taksit Aralığını (Gün) girmelisiniz!..", 1, "TAKSIT_GUN");
    if (Metin(ds, "KPBDVZ") == kSifir && eksik("DVZBRM")) dur("Döviz birimini belirtmelisiniz!..", 1, "DVZBRM");
    if (eksik("TAKSIT_IS_TURU")) dur("İşlem türünü girmelisiniz!..", 1, "TAKSIT_IS_TURU");
    // Catches a step so large that the instalment rounds down to nothing: 16.66 with a step of 40
    // gives an instalment of 0, which is less than 40.
    if (F(ds, "TPL_TAKSIT").asFloat() < F(ds, "TPL_KUSURAT").asFloat())
        dur("Minumum küsürat miktarı, Taksit Tutarından büyük olamaz!", 0, "TPL_KUSURAT");
    if (kasaGorunur && eksik("KASA_ADI") && F(ds, "PESINAT").asFloat() > 0) dur("Kasa adını belirtmelisiniz!..", 0, "KASA_ADI");
    if (F(ds, "TOPLAM").asFloat() < F(ds, "PESINAT").asFloat())
        dur("Peşinat Miktarı Toplam Tutardan fazla olamaz!..", 0, "PESINAT");
    if (bankaGorunur && eksik("BANKA_ADI")) dur("Banka adını belirtmelisiniz!..", 1, "BANKA_ADI");
    const QString banka = Metin(ds, "BANKA_ADI").trimmed();
    // The remaining checks concern slip and credit card plans that name a bank; other kinds are
    // finished here.
    if (!kart || banka.isEmpty()) return true;
    if (!BankaParaBirimiKontrol(banka, planDovizi(), Metin(ds, "KPBDVZ") == kSifir ? kSifir : kBir)) {
        TaksitKarti->Odakla(1, QStringLiteral("BANKA_ADI"));
        db::Abort();
    }
    if (!D_Banka) return true;
    // The settings below are read from the row on which Banka_Ds currently stands. Without the
    // bank module or an open row there is nothing to compare, and the plan is accepted.
    db::DataSet& b = D_Banka->Banka_Ds;
    if (!b.active() || b.isEmpty()) return true;
    const auto bankaDur = [&](const char* mesaj) {
        Kutu(T(mesaj), "Bilgi", mbBilgi);
        TaksitKarti->Odakla(1, QStringLiteral("BANKA_ADI"));
        db::Abort();
    };
    if (tur == T("Slip")) {
        if (Metin(b, "POS_KULLAN") != kBir) bankaDur("Bu Banka için Slip ayarları yapılmamış...");
        if (Metin(b, "POS_DURUMU") == kSifir) bankaDur("Dikkat : Lumora Taksit sistemi Normal Pos sistemine göre çalışmaktadır.");
    } else if (Metin(b, "K_KARTI_KULLAN") != kBir) {
        bankaDur("Bu Banka için Kredi Kartı ayarları yapılmamış...");
    }
    return true;
}

void TD_Taksit::planKurallari() {
    db::DataSet& p = Taksit_Ds;
    // Defaults of a new plan: three monthly instalments in local currency, the total itself
    // written as a row, and no rounding step. The defaults come before detayiAc, which closes the
    // detail because the new plan has no saved rows.
    p.afterInsert = [this](db::DataSet& ds) {
        F(ds, "KAYDEDEN").setValue(AktifKullanici);
        for (auto [alan, deger] : {std::pair{"TUTARI_BRCLNDR", "1"}, std::pair{"KPBDVZ", "1"},
                                   std::pair{"TAKSIT_KSTEKLE", "0"}, std::pair{"TUTAR_TURU", "1"}})
            F(ds, alan).setValue(QString::fromLatin1(deger));
        F(ds, "TAKSIT_ADEDI").setValue(3);
        F(ds, "TAKSIT_AY").setValue(1);
        F(ds, "TAKSIT_GUN").setValue(0);
        F(ds, "TAKSIT_IS_TURU").setValue(QStringLiteral("Taksit"));
        F(ds, "TPL_KUSURAT").setValue(0.0);
        detayiAc();
        if (kartAcik()) TaksitKarti->Odakla(0, QStringLiteral("TAKSIT_ADI"));
    };
    p.beforePost = [this](db::DataSet& ds) {
        // The full check needs the card for visibility and focus; a plan posted without it gets
        // only the sign check below.
        if (kartAcik()) planKontrol(ds);
        // the row that takes the remainder must not turn negative
        const int n = F(ds, "TAKSIT_ADEDI").asInteger();
        // kalan is the instalment that takes the remainder. An instalment of 130 with -10 leaves
        // 120 and passes; a total of 100 in 6 parts with a step of 30 gives 30 and -80, so kalan
        // is -50 and the post is refused.
        const double taksit = F(ds, "TPL_TAKSIT").asFloat(), kalan = taksit + F(ds, "TPL_KSTMIK").asFloat();
        if (n >= 1 && (taksit < 0 || kalan < 0)) {
            Kutu(T("Küsüratın eklendiği taksit eksi tutara düşüyor (") + QLocale(QLocale::Turkish).toString(kalan, 'f', 2) +
                     T("). Minimum küsüratı ya da taksit adedini değiştiriniz..."),
                 "Dikkat", mbBilgi);
            if (kartAcik()) TaksitKarti->Odakla(0, QStringLiteral("TPL_KUSURAT"));
            db::Abort();
        }
        // The key is assigned after the checks, so a refused plan does not draw a number.
        GenIdAta(D_Genel->NewKodu_SQL, F(ds, "BLTKKODU"), QStringLiteral("TAKSIT_GEN"));
    };
    p.afterPost = [this](db::DataSet& ds) {
        VeriModuluCommit(D_Genel->Lumora_DB);
        // A post does not move the cursor, so the scroll handler is called by hand to refresh the
        // first due date and the detail. It runs before the question, since DetayOlustur relies on
        // the plan being saved.
        if (ds.afterScroll) ds.afterScroll(ds);
        if (kartAcik() && Evet(T("Taksit Plan Hareketleri oluşturulsun mu?"), "Soru", mbSoru | mbYesNo)) DetayOlustur();
    };
    p.beforeDelete = [this](db::DataSet& ds) {
        if (!SilmeOnayi()) db::Abort();
        BayrakTut yaz(TaksitDetayYazilabilir);
        // Runs in the dataset's transaction, so the detail rows and the plan go together:
        // afterDelete commits both.
        D_Genel->Lumora_DB.execute(QStringLiteral("DELETE FROM TAKSIT_DT WHERE BLTKKODU=?"), {F(ds, "BLTKKODU").value()},
                                   &D_Genel->Lumora_DB.Transaction());
    };
    p.afterDelete = [this](db::DataSet& ds) {
        VeriModuluCommit(D_Genel->Lumora_DB);
        if (ds.afterScroll) ds.afterScroll(ds);
    };
    p.afterCancel = [this](db::DataSet& ds) {
        VeriModuluRollback(D_Genel->Lumora_DB);
        if (kartAcik()) TaksitKarti->PlanGorunumu();
        detayiAc();
        (void)ds;
    };
    p.afterScroll = [this](db::DataSet& ds) {
        // Moving to another plan replaces the first due date, including one entered by the user. A
        // transaction date of 15 March with 1 month and 0 days gives 15 April.
        if (ds.active() && !ds.isEmpty())
            IlkTaksitTarihi = IslemTarihi.addMonths(F(ds, "TAKSIT_AY").asInteger()).addDays(F(ds, "TAKSIT_GUN").asInteger());
        if (kartAcik()) TaksitKarti->PlanGorunumu();
        detayiAc();
    };
}

// Brings the detail in line with the current plan. No plan, or one still being inserted, closes
// it; the total is refreshed in either case so that no sum of the previous plan stays on the card.
void TD_Taksit::detayiAc() {
    db::DataSet& p = Taksit_Ds;
    if (!p.active() || p.isEmpty() || p.state() == db::DataSetState::Insert) {
        TaksitDt_Ds.close();
    } else {
        Ac(TaksitDt_Ds, QStringLiteral("SELECT * FROM TAKSIT_DT WHERE BLTKKODU=:P1 ORDER BY BLTDKODU"),
           {F(p, "BLTKKODU").value()});
    }
    DetailHareketTopla();
}

double TD_Taksit::DetailHareketTopla() {
    db::DataSet& d = TaksitDt_Ds;
    DetayToplami = 0;
    // Summing moves the cursor, which would disturb a row being edited, so outside browse state
    // the total is reported as 0.
    if (d.active() && !d.isEmpty() && d.state() == db::DataSetState::Browse) {
        const QString tur = Metin(Taksit_Ds, "TAKSIT_IS_TURU");
        const db::Bookmark yer = d.bookmark();
        d.disableControls();
        for (d.first(); !d.eof(); d.next())
            if (Metin(d, "IS_TURU") == tur) DetayToplami += F(d, "TUTAR").asFloat();
        d.gotoBookmark(yer);
        d.enableControls();
        DetayToplami = yuvarla(DetayToplami, Hassasiyet());
    }
    if (kartAcik()) {
        if (d.active())
            TaksitKarti->ToplamGoster(QLocale(QLocale::Turkish).toString(DetayToplami, 'f', Hassasiyet()), planDovizi());
        else
            TaksitKarti->ToplamGoster(QStringLiteral("..."), QStringLiteral(".."));
    }
    return DetayToplami;
}

void TD_Taksit::detayKurallari() {
    db::DataSet& d = TaksitDt_Ds;
    d.beforeInsert = [this](db::DataSet&) {
        // Rows are added only while DetayOlustur has raised the flag, so users can change amounts
        // but not the number of rows that PlanUygula walks through.
        if (!TaksitDetayYazilabilir) db::Abort();
    };
    // Copies the handler just assigned, so this line must stay after it.
    d.beforeDelete = d.beforeInsert;
    d.beforeEdit = [this](db::DataSet&) {
        // Editing a detail row also puts the plan in edit. PlanUygula and DetayOlustur refuse an
        // edited plan, so the plan has to be posted or cancelled before either can run.
        if (Taksit_Ds.state() == db::DataSetState::Browse && !Taksit_Ds.isEmpty()) Taksit_Ds.edit();
    };
    d.beforePost = [this](db::DataSet& ds) {
        // Zero is accepted here; an instalment of 0 is stopped later by taksitlerPozitif when the
        // plan is applied.
        if (F(ds, "TUTAR").asFloat() < 0) Reddet(T("Taksit tutarı eksi olamaz!.."));
        GenIdAta(D_Genel->NewKodu_SQL, F(ds, "BLTDKODU"), QStringLiteral("TAKSIT_DT_GEN"));
        if (F(ds, "BLTKKODU").isNull()) F(ds, "BLTKKODU").setValue(F(Taksit_Ds, "BLTKKODU").value());
    };
    d.afterPost = [this](db::DataSet&) {
        VeriModuluCommit(D_Genel->Lumora_DB);
        DetailHareketTopla();
    };
    d.afterCancel = [](db::DataSet&) { VeriModuluRollback(D_Genel->Lumora_DB); };
    d.afterDelete = [](db::DataSet&) { VeriModuluCommit(D_Genel->Lumora_DB); };
}

void TD_Taksit::araKurallari() {
    // the picker's texts, filled only while it is shown
    AlanlariKur(Taksit_Ara_Ds, QStringLiteral("TAKSIT"), QStringLiteral("D_Taksit"), [](TZtAdQuery& q) {
        q.addField(QStringLiteral("PARA_SIMGE"), db::FieldType::String, 4, db::FieldKind::Calculated);
        for (const char* n : {"TOPLAM2", "PESINAT2"})
            q.addField(QString::fromLatin1(n), db::FieldType::String, 25, db::FieldKind::Calculated);
        q.addField(QStringLiteral("TUTAR_TURU2"), db::FieldType::String, 6, db::FieldKind::Calculated);
    });
    Taksit_Ara_Ds.onCalcFields = [this](db::DataSet& ds) {
        // The calculated texts stay empty while the picker is closed, which spares the settings
        // lookups and formatting on every row.
        if (!TaksitSeciciAcik) return;
        const bool dvz = Metin(ds, "KPBDVZ") == kSifir;
        F(ds, "PARA_SIMGE").setValue(dvz ? Metin(ds, "DVZBRM") : Ayar("PARA_SIMGE"));
        const QString bicim = dvz ? DvzDisplayFormat : KpbDisplayFormat;
        F(ds, "TOPLAM2").setValue(db::formatFloat(bicim, F(ds, "TOPLAM").asFloat()));
        F(ds, "PESINAT2").setValue(db::formatFloat(bicim, F(ds, "PESINAT").asFloat()));
        F(ds, "TUTAR_TURU2").setValue(Metin(ds, "TUTAR_TURU") == kBir ? T("Satış") : T("Alış"));
    };
    AlanlariKur(TaksitDtAra_Ds, QStringLiteral("TAKSIT_DT"), QStringLiteral("D_Taksit"), [](TZtAdQuery& q) {
        q.addField(QStringLiteral("TUTAR_TURU2"), db::FieldType::String, 6, db::FieldKind::Calculated);
    });
    TaksitDtAra_Ds.onCalcFields = [](db::DataSet& ds) {
        F(ds, "TUTAR_TURU2").setValue(Metin(ds, "TUTAR_TURU") == kBir ? T("Borç") : T("Alacak"));
    };
    Taksit_Ara_Ds.afterPost = [](db::DataSet&) { VeriModuluCommit(D_Genel->Lumora_DB); };
    Taksit_Ara_Ds.afterScroll = [this](db::DataSet& ds) {
        if (!ds.active() || ds.isEmpty()) {
            TaksitDtAra_Ds.close();
            return;
        }
        Ac(TaksitDtAra_Ds, QStringLiteral("SELECT * FROM TAKSIT_DT WHERE BLTKKODU=:P1 ORDER BY BLTDKODU"),
           {F(ds, "BLTKKODU").value()});
        // The first due date is shared with the plan view, so browsing this dataset may change it
        // only while the picker is in use.
        if (TaksitSeciciAcik)
            IlkTaksitTarihi = IslemTarihi.addMonths(F(ds, "TAKSIT_AY").asInteger()).addDays(F(ds, "TAKSIT_GUN").asInteger());
    };
}

void TD_Taksit::PlanAc(double BLTKKODU) {
    // A positive key loads that single plan; 0 or a negative value loads all of them in key order.
    if (BLTKKODU > 0) Ac(Taksit_Ds, QStringLiteral("SELECT * FROM TAKSIT WHERE BLTKKODU=:P1"), {BLTKKODU});
    else Ac(Taksit_Ds, QStringLiteral("SELECT * FROM TAKSIT ORDER BY BLTKKODU"));
}

// ---- detail generation

bool TD_Taksit::DetayOlustur() {
    db::DataSet& p = Taksit_Ds;
    // The detail rows need the plan's key and its final amounts, so an unsaved plan is turned
    // away.
    if (!p.active() || p.editing() || p.isEmpty()) {
        Kutu(T("Öncelikle Taksit Planını kaydediniz..."), "Bilgi", mbBilgi);
        return false;
    }
    // Lowers the write flag on every way out, including the refused question and an exception;
    // otherwise the detail would stay open to manual inserts.
    struct Geri {
        bool& b;
        ~Geri() { b = false; }
    } geri{TaksitDetayYazilabilir};
    TaksitDetayYazilabilir = true;
    const double plan = F(p, "BLTKKODU").asFloat();
    const int varOlan =
        D_Genel->Lumora_DB.scalar(QStringLiteral("SELECT COUNT(*) FROM TAKSIT_DT WHERE BLTKKODU=?"), {plan}).toInt();
    if (varOlan > 0 && !Evet(T("Bu Plan daha önceden taksitlendirilmiş!. Yeniden taksitlendirilsin mi?"), "Soru",
                             mbSoru | mbYesNo))
        return false;
    // All plan values are read before the detail is touched. The amounts are the stored ones and
    // are not recalculated here.
    const int p2 = Hassasiyet(), n = F(p, "TAKSIT_ADEDI").asInteger();
    const QString hesap = planDovizi(), taraf = Metin(p, "TUTAR_TURU"), tur = Metin(p, "TAKSIT_IS_TURU");
    const double taksit = F(p, "TPL_TAKSIT").asFloat(), kusurat = F(p, "TPL_KSTMIK").asFloat();
    const bool ilkAya = Metin(p, "TAKSIT_KSTEKLE") == kBir;
    db::DataSet& d = TaksitDt_Ds;
    // the old rows go and the new ones come in one transaction
    TBelgeAktarimi tut(D_Genel->Lumora_DB);
    try {
        D_Genel->Lumora_DB.execute(QStringLiteral("DELETE FROM TAKSIT_DT WHERE BLTKKODU=?"), {plan},
                                   &D_Genel->Lumora_DB.Transaction());
        Ac(TaksitDt_Ds, QStringLiteral("SELECT * FROM TAKSIT_DT WHERE BLTKKODU=:P1 ORDER BY BLTDKODU"), {plan});
        // Each post takes a new key and the detail is read in key order, so the order of these
        // calls is the order in which the rows are later applied.
        const auto satir = [&](const QString& isTuru, double tutar, const QString& yon) {
            d.append();
            F(d, "BLTKKODU").setValue(plan);
            F(d, "IS_TURU").setValue(isTuru);
            F(d, "TUTAR").setValue(yuvarla(tutar, p2));
            F(d, "HESAP").setValue(hesap);
            F(d, "TUTAR_TURU").setValue(yon);
            d.post();
        };
        if (Metin(p, "TUTARI_BRCLNDR") == kBir) satir(QStringLiteral("Evrak"), F(p, "TOPLAM").asFloat(), taraf);
        if (F(p, "PESINAT").asFloat() > 0) satir(QStringLiteral("Nakit"), F(p, "PESINAT").asFloat(), ters(taraf));
        for (int i = 1; i <= n; ++i) {
            // One instalment takes the whole remainder: the first when TAKSIT_KSTEKLE is '1',
            // otherwise the last. With 7 instalments of 130 and a remainder of -10 that is 120 and
            // six of 130, or six of 130 and then 120; both add up to 900.
            const bool kalanAlir = ilkAya ? i == 1 : i == n;
            satir(tur, taksit + (kalanAlir ? kusurat : 0.0), ters(taraf));
        }
        tut.Commit();
    } catch (...) {
        // The pending row is cancelled before the rollback, and detayiAc then reloads the detail
        // so that the screen shows what the database holds.
        if (d.active() && d.editing()) d.cancel();
        tut.Rollback();
        detayiAc();
        throw;
    }
    detayiAc();
    Kutu(T("Taksit Hareketlendirme işlemi tamamlandı.."), "Bilgi", mbBilgi);
    return true;
}

// ---- application

bool TD_Taksit::PlanUygula() {
    db::DataSet& p = Taksit_Ds;
    // The tests run from plan to detail to dates to account, and each returns false before
    // anything is written.
    if (p.active() && p.editing()) {
        Bilgi(T("Öncelikle Taksit kaydını tamamlayınız..."));
        return false;
    }
    if (!p.active() || p.isEmpty()) {
        Kutu(T("Öncelikle Taksit Planı kaydetmelisiniz!.."), "Dikkat", mbBilgi);
        return false;
    }
    db::DataSet& dt = TaksitDt_Ds;
    if (!dt.active() || dt.isEmpty()) {
        Bilgi(T("Bu Takside Ait Taksit Hareketleri oluşturulmamış"));
        return false;
    }
    if (!IlkTaksitTarihi.isValid()) {
        Bilgi(T("İlk taksit tarihini girmelisiniz!.."));
        if (kartAcik()) TaksitKarti->Odakla(-1, QStringLiteral("ILK_TAKSIT"));
        return false;
    }
    if (!IslemTarihi.isValid()) {
        Bilgi(T("İşlem tarihini girmelisiniz!.."));
        if (kartAcik()) TaksitKarti->Odakla(-1, QStringLiteral("ISLEM_TARIHI"));
        return false;
    }
    const TTaksitBelgesi* b = belge();
    // A quotation leaves here, before the account check, because its instalments go to the
    // document's payment rows and not to an account.
    if (b && b->Teklif) return TeklifTaksitlendir();
    if (!D_Cari || !D_Cari->Cari_Ds.active() || D_Cari->Cari_Ds.isEmpty()) {
        Bilgi(T("Öncelikle cari hesabı seçmelisiniz!.."));
        return false;
    }
    if (Metin(p, "ACIKLAMA").trimmed().isEmpty() &&
        !Evet(T("Dikkat : Taksit Açıklaması girilmemiş. Devam etmek istiyor musunuz?"), "Soru",
              mbSoru | mbYesNo | mbIkinciVarsayilan))
        return false;

    // the rows to write, from the detail
    const QList<DetaySatiri> satirlar = detaySatirlari(TaksitDt_Ds);
    const int pr = Hassasiyet(), n = F(p, "TAKSIT_ADEDI").asInteger();
    const bool dvz = Metin(p, "KPBDVZ") == kSifir;
    const QString tur = Metin(p, "TAKSIT_IS_TURU");
    // a plan whose instalment would not be above 0 writes nothing
    if (!taksitlerPozitif(satirlar, tur, pr)) return false;
    double alis = 0, satis = 0;
    if (dvz && !planKurlari(planDovizi(), IslemTarihi, alis, satis)) return false;
    QString hata;
    // One number ties together all rows of this application; EskiTaksitGruplari later finds them
    // by it. It is drawn before the transaction opens, so a failure here leaves nothing to undo.
    const qint64 grup = GenIdAl(D_Genel->NewKodu_SQL, QStringLiteral("TAKSIT_GRUP_GEN"), 1, &hata);
    if (grup < 0) {
        Bilgi(T("Taksit grup numarası alınamadı; kayıt yapılmadı.") + QStringLiteral("\r\n") + hata);
        return false;
    }

    // Tells the movement rules that the rows come from a plan; the guard covers the posts, the
    // rollback and the question at the end.
    BayrakTut kart(TaksitPlanAcik);
    TZtAdQuery& hr = D_Cari->CariHr_Ds;
    TBelgeAktarimi tut(D_Genel->Lumora_DB);
    try {
        // A null key matches no row, so this opens an empty set to append to. A set that is
        // already open is used as it is.
        if (!hr.active()) Ac(hr, QStringLiteral("SELECT * FROM CARIHR WHERE BLCHKODU IS NULL"));
        const TaksitYazimi y{hr,    p,   double(grup), Metin(p, "ACIKLAMA"), b && !b->Teklif ? b->BelgeNo : QString(),
                             IslemTarihi, dvz, alis,         satis,              pr};
        belgeVePesinatYaz(y, satirlar);
        // Starts at the first row of the plan's kind and takes the following ones in sequence,
        // which relies on DetayOlustur writing the instalments last. The loop ends at the plan's
        // count or the end of the detail, whichever comes first.
        qsizetype j = ilkSatir(satirlar, tur);
        for (int i = 1; j >= 0 && i <= n && j < satirlar.size(); ++i, ++j)
            taksitYaz(y, satirlar[j],
                      Vade(IlkTaksitTarihi, F(p, "TAKSIT_AY").asInteger(), F(p, "TAKSIT_GUN").asInteger(), i));
        tut.Commit();
    } catch (...) {
        if (hr.active() && hr.editing()) hr.cancel();
        tut.Rollback();
        throw;
    }
    // Offered after the commit, so declining or failing there does not affect the rows already
    // written.
    if (SeriSenetAc && Evet(T("Seri Senet Basımına geçilsin mi?"), "Soru", mbSoru | mbYesNo | mbIkinciVarsayilan))
        SeriSenetAc();
    return true;
}

// ---- merge

QList<TEskiTaksitGrubu> EskiTaksitGruplari(TD_Taksit& Tk) {
    QList<TEskiTaksitGrubu> gruplar;
    // Without a selected account or an open plan the list is empty, which callers handle like an
    // account with no earlier instalments.
    if (!D_Cari || !D_Cari->Cari_Ds.active() || D_Cari->Cari_Ds.isEmpty() || !Tk.Taksit_Ds.active()) return gruplar;
    const QVariant cari = F(D_Cari->Cari_Ds, "BLCRKODU").value();
    TZtAdQuery q(D_Genel->Lumora_DB), ilk(D_Genel->Lumora_DB);
    Ac(q,
       QStringLiteral("SELECT TAKSIT_GRUP_NO, SUM(CASE WHEN ODEDI='0' THEN 1 ELSE 0 END) FROM CARIHR\n"
                      "WHERE BLCRKODU=:P1 AND TAKSIT='1' AND TUTAR_TURU=:P2 AND TAKSIT_GRUP_NO IS NOT NULL\n"
                      "GROUP BY TAKSIT_GRUP_NO ORDER BY TAKSIT_GRUP_NO"),
       {cari, ters(Metin(Tk.Taksit_Ds, "TUTAR_TURU"))});
    const bool dovizKullan = AyarAcik("DVZKUL");
    for (; !q.eof(); q.next()) {
        // Groups whose instalments are all paid are left out.
        if (q.field(1).asInteger() <= 0) continue;
        const double grup = q.field(0).asFloat();
        // The first row of the group by key stands for all of them: it supplies the description
        // and the currency shown in the list.
        Ac(ilk,
           QStringLiteral("SELECT FIRST 1 ACIKLAMA, DVZBRM, DVZKUL, DVZ_HSISLE FROM CARIHR\n"
                          "WHERE BLCRKODU=:P1 AND TAKSIT_GRUP_NO=:P2 ORDER BY BLCHKODU"),
           {cari, grup});
        // Counts as foreign only if foreign currency is switched on in the settings and the row
        // has both flags that satirYaz sets for a foreign plan.
        const bool dvz = dovizKullan && Metin(ilk, "DVZKUL") == kBir && Metin(ilk, "DVZ_HSISLE") == kBir;
        gruplar.append({Metin(ilk, "ACIKLAMA"), dvz ? Metin(ilk, "DVZBRM") : Ayar("PARA_SIMGE"), grup});
    }
    return gruplar;
}

QList<TAcikTaksit> AcikTaksitler(const TEskiTaksitGrubu& Grup) {
    QList<TAcikTaksit> l;
    TZtAdQuery q(D_Genel->Lumora_DB);
    // The group's currency decides which column holds the amount; it must be the same text that
    // EskiTaksitGruplari put in Hesap.
    const bool yerel = Grup.Hesap == Ayar("PARA_SIMGE");
    // Unpaid instalments due today or later, earliest first. Overdue ones are not returned and so
    // are not merged onto. The key as second sort field fixes the order of equal due dates.
    Ac(q,
       QStringLiteral("SELECT BLCHKODU, VADE, %1 FROM CARIHR WHERE TAKSIT_GRUP_NO=:P1 AND TAKSIT='1' AND ODEDI='0'\n"
                      "AND VADE>=:P2 ORDER BY VADE, BLCHKODU")
           .arg(yerel ? QStringLiteral("TK_TUTAR") : QStringLiteral("TK_DOVIZ")),
       {Grup.Grup, Bugun()});
    for (; !q.eof(); q.next()) l.append({q.field(0).asFloat(), q.field(1).asDate(), q.field(2).asFloat()});
    return l;
}

// Adds a new plan to an earlier group instead of opening another one. The new rows take the
// earlier group's number, and every question and check comes before the transaction.
bool TaksitBirlestir(TD_Taksit& Tk, const TEskiTaksitGrubu* Grup, const QString& Aciklama, bool Tekrar) {
    db::DataSet& p = Tk.Taksit_Ds;
    const QString yok = T("Dikkat : Eski taksit hareketi yok...") + QStringLiteral("\r\n") +
                        T("Yeni Taksitlendirme yapmak için \"Yeni Taksitlendirme\" bölümünü kullanınız.");
    // 1.
    const QList<TAcikTaksit> acik = Grup ? AcikTaksitler(*Grup) : QList<TAcikTaksit>{};
    // This also covers a null Grup, which yields an empty list; below this point Grup can be
    // dereferenced and acik has a first element.
    if (acik.isEmpty()) {
        Kutu(yok, "Dikkat", mbBilgi);
        return false;
    }
    // 2.
    const bool dvz = Metin(p, "KPBDVZ") == kSifir;
    // Amounts are added without conversion, so both sides must be in the same currency.
    if (Grup->Hesap != (dvz ? Metin(p, "DVZBRM") : Ayar("PARA_SIMGE"))) {
        Kutu(T("Dikkat : Seçmiş olduğunuz eski taksitler ile yeni taksitlerin") + QStringLiteral("\r\n") +
                 T("para birimleri uyuşmuyor. Lütfen kontrol ediniz."),
             "Dikkat", mbBilgi);
        return false;
    }
    // 3., 4.
    if (Tekrar && !Evet(T("Dikkat : Bu Taksit Planı daha birleştirilmiş..") + QStringLiteral("\r\n") +
                            T("Devam etmek istiyor musunuz?"),
                        "Soru", mbSoru | mbYesNo | mbIkinciVarsayilan))
        return false;
    if (!Evet(T("Dikkat : ") + QLocale(QLocale::Turkish).toString(acik.first().Vade, QLocale::ShortFormat) +
                  T(" vadeli taksit üzerine") + QStringLiteral("\r\n") +
                  T("birleştirme yapmak istediğinizden emin misiniz?"),
              "Soru", mbSoru | mbYesNo))
        return false;

    const QList<DetaySatiri> satirlar = detaySatirlari(Tk.TaksitDt_Ds);
    const int pr = Tk.Hassasiyet(), n = F(p, "TAKSIT_ADEDI").asInteger();
    const QString tur = Metin(p, "TAKSIT_IS_TURU");
    if (!taksitlerPozitif(satirlar, tur, pr)) return false;
    double alis = 0, satis = 0;
    if (dvz && !planKurlari(Metin(p, "DVZBRM"), Tk.IslemTarihi, alis, satis)) return false;

    BayrakTut kart(TaksitPlanAcik);
    TZtAdQuery& hr = D_Cari->CariHr_Ds;
    TBelgeAktarimi tut(D_Genel->Lumora_DB);
    try {
        // Reopened as an empty set even if rows are loaded, because this dataset is reused below
        // to load the earlier instalments one at a time.
        Ac(hr, QStringLiteral("SELECT * FROM CARIHR WHERE BLCHKODU IS NULL"));
        const TaksitYazimi y{hr, p, Grup->Grup, Aciklama, QString(), Tk.IslemTarihi, dvz, alis, satis, pr};
        // 5., 6.
        belgeVePesinatYaz(y, satirlar);
        // 7. the plan's instalments onto the unpaid ones, in due order
        qsizetype j = ilkSatir(satirlar, tur);
        int m = 0;
        QDate son;
        // Pairs the open instalments with the plan's rows until either runs out. With three open
        // ones of 100 and a plan of 5 x 50, three become 150 and two rows are left for step 8;
        // with five open and a plan of 3, the last two stay unchanged.
        for (const TAcikTaksit& a : acik) {
            if (j < 0 || j >= satirlar.size() || m >= n) break;
            Ac(hr, QStringLiteral("SELECT * FROM CARIHR WHERE BLCHKODU=:P1"), {a.Kod});
            hr.edit();
            const double ek = satirlar[j].tutar;
            static const char* const alanlar[2][2] = {{"TK_TUTAR", "TUTAR"}, {"TK_DOVIZ", "DOVIZ"}};
            // The amount is held in two fields, and both are raised by the same sum so that they
            // do not drift apart.
            for (const char* alan : alanlar[dvz ? 1 : 0]) F(hr, alan).setValue(yuvarla(F(hr, alan).asFloat() + ek, pr));
            MetinYaz(F(hr, "ACIKLAMA"), Aciklama);
            F(hr, "TAKSIT_GRUP_NO").setValue(Grup->Grup);
            hr.post();
            // Remembers the due date of the last merged instalment, from which the remaining ones
            // are counted.
            son = a.Vade;
            ++m;
            ++j;
        }
        // 8. the instalments beyond the earlier ones follow the last merged one
        Ac(hr, QStringLiteral("SELECT * FROM CARIHR WHERE BLCHKODU IS NULL"));
        // son is set whenever this loop runs, as at least one pair was merged before. If the last
        // merged one is due on 1 July and the step is one month, the two left over fall due on 1
        // August and 1 September.
        for (int k = 1; k <= n - m && j >= 0 && j < satirlar.size(); ++k, ++j)
            taksitYaz(y, satirlar[j],
                      son.addMonths(F(p, "TAKSIT_AY").asInteger() * k).addDays(qint64(F(p, "TAKSIT_GUN").asInteger()) * k));
        tut.Commit();
    } catch (...) {
        if (hr.active() && hr.editing()) hr.cancel();
        tut.Rollback();
        throw;
    }
    Kutu(T("Taksit Birleştirme işlemi tamamlandı..."), "Bilgi", mbBilgi);
    return true;
}

// Appends the plan's rows to the quotation's payment dataset. PlanUygula calls it after checking
// the plan, the detail and both dates, and those checks are not repeated here.
bool TD_Taksit::TeklifTaksitlendir() {
    const TTaksitBelgesi* b = belge();
    if (!b || !b->Odeme_T || !b->Odeme_T->active()) return false;
    db::DataSet& o = *b->Odeme_T;
    db::DataSet& p = Taksit_Ds;
    db::DataSet& dt = TaksitDt_Ds;
    const int n = F(p, "TAKSIT_ADEDI").asInteger(), gun = F(p, "TAKSIT_GUN").asInteger();
    const QString tur = Metin(p, "TAKSIT_IS_TURU");
    const bool dvz = Metin(p, "KPBDVZ") == kSifir;
    dt.first();
    while (!dt.eof() && Metin(dt, "IS_TURU") != tur && Metin(dt, "IS_TURU") != QLatin1String("Nakit")) dt.next();
    for (int i = 1; i <= n && !dt.eof(); ++i, dt.next()) {
        o.append();
        F(o, "VADE").setValue(IlkTaksitTarihi.addMonths(i).addDays(qint64(gun) * (i - 1)));
        F(o, "TURU").setValue(Metin(dt, "IS_TURU"));
        // A payment row carries its price in one currency only: the fields of the other are
        // cleared so that defaults from the append do not remain beside it.
        if (dvz) {
            F(o, "DVZ_FIYATI").setValue(F(dt, "TUTAR").asFloat());
            F(o, "DVZBRM").setValue(planDovizi());
            F(o, "KPB_FIYATI").clear();
        } else {
            F(o, "KPB_FIYATI").setValue(F(dt, "TUTAR").asFloat());
            F(o, "DVZ_FIYATI").clear();
            F(o, "DVZBRM").clear();
        }
        o.post();
    }
    Kutu(T("Taksitlendirme işlemi tamamlandı!.."), "Bilgi", mbBilgi);
    return true;
}

// Prepares the plan reserved for documents, one named TEKLIF and one FATURA, reusing the row if it
// exists. The plan is left in insert or edit state, so it must be posted and its detail generated
// before PlanUygula accepts it.
void TD_Taksit::BelgePlaniHazirla(const TTaksitBelgesi& Belge) {
    const QString ad = Belge.Teklif ? QStringLiteral("TEKLIF") : QStringLiteral("FATURA");
    Ac(Taksit_Ds, QStringLiteral("SELECT * FROM TAKSIT WHERE UPPER(TAKSIT_ADI)=:P1"), {ad});
    if (Taksit_Ds.isEmpty()) Taksit_Ds.append();
    else Taksit_Ds.edit();
    db::DataSet& p = Taksit_Ds;
    F(p, "TAKSIT_ADI").setValue(ad);
    F(p, "KPBDVZ").setValue(Belge.Dovizli ? kSifir : kBir);
    F(p, "TOPLAM").setValue(Belge.Toplam);
    if (Belge.Dovizli) F(p, "DVZBRM").setValue(Belge.DovizBirimi);
    F(p, "PESINAT").setValue(0.0);
    // With this flag at '0' no document row is generated, so applying the plan writes the
    // instalments without the total.
    F(p, "TUTARI_BRCLNDR").setValue(kSifir);
    // an invoice of purchase and a quotation given are credited
    F(p, "TUTAR_TURU").setValue(Belge.Teklif ? (Belge.AlisTarafi ? kBir : kSifir) : (Belge.AlisTarafi ? kSifir : kBir));
    if (!Belge.Teklif) MetinYaz(F(p, "ACIKLAMA"), Belge.Aciklama);
    // Comes last because it reads the total, down payment and currency set above. On a reused plan
    // the instalment count and rounding step are those stored from the previous use.
    TaksitAyarla();
}
