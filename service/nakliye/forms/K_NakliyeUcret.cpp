// The fee, payment and currency rules of the transport slip card: which
// amounts may be entered and which groups show, the fee total, the currency
// defaults of the paying account, the slip's rates for its date and the
// conversion between local money and currency.
#include "service/nakliye/forms/K_NakliyeU.h"

#include "core/general/ZtGenel.h"
#include "core/util/SayiYuvarla.h"
#include "documents/forms/BelgeFormKit.h"
#include "finance/FinansKur.h"
#include "finance/FinansOrtak.h"
#include "finance/forms/K_KurGosterU.h"
#include "platform/db/DataSet.h"
#include "platform/db/Field.h"
#include "shell/generaldata/D_Genel.h"
#include "shell/generaldata/Doviz.h"
#include "shell/menu/AnaMenu.h"
#include "ui/controls/JvCalcEdit.h"
#include "ui/controls/ZtDBControls.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QTabWidget>
#include <QToolButton>

using finans::F;
using finans::Metin;

namespace {

// Dereferences D_Nakliye without a check, so the module must exist before a rule reads or writes
// the slip; entry points that can run earlier test D_Nakliye first.
db::DataSet& n() { return D_Nakliye->Nakliye_Ds; }
bool bir(const char* Alan) { return Metin(n(), Alan) == QLatin1String("1"); }
double deger(const char* Alan) { return F(n(), Alan).asFloat(); }
void yaz(const char* Alan, const QVariant& v) { F(n(), Alan).setValue(v); }

// The five amounts, local and currency.
const struct {
    // NkKurlaCarp walks these pairs in either direction: KPBDVZ decides which side is the source
    // and which is overwritten. A new amount belongs here and in the list of alanDegisti, or it is
    // not converted when edited.
    const char *Yerel, *Doviz;
} kCiftler[] = {{"NAK_UCRETI", "DVZ_NAKUCR"},
                {"ISK_TUT", "DVZ_ISK"},
                {"TOPL_NAKUCR", "DVZ_GENELTOP"},
                {"HAVALE_TUTARI", "DVZ_HAVALE"},
                {"ARACI_BEDELI", "ARACI_BEDELI_DVZ"}};

// A setting that is empty or not a whole number gives 2 decimals.
int ondalik(const char* Ayar) {
    bool ok = false;
    const int d = finans::Ayar(Ayar).toInt(&ok);
    return ok ? d : 2;
}
double yuvarla(double v, const char* Ayar) { return double(SayiYuvarla(v, ondalik(Ayar), sydOtomatik)); }

// Sets a flag for the current scope and puts back the value it had before, not simply false. Early
// returns therefore cannot leave a guard set, and nested uses unwind in the right order.
struct Bayrak {
    bool& b;
    bool onceki;
    Bayrak(bool& B, bool V) : b(B), onceki(B) { b = V; }
    ~Bayrak() { b = onceki; }
};

} // namespace

// GON_ALAN "2" takes the sender's account key, any other value the receiver's. Without a shown
// slip or a key above 0 the result stays empty with Var false, which callers treat as an account
// without currency. Every call with a key queries CARI twice, so keep the result when several
// tests need it.
TK_NakliyeF::OdeyenCari TK_NakliyeF::odeyenCari() const {
    OdeyenCari c;
    if (!D_Nakliye || !n().active() || (!n().editing() && n().isEmpty())) return c;
    const double kod = finans::Kod(n(), Metin(n(), "GON_ALAN") == QLatin1String("2") ? "GON_BLCRKODU" : "ALC_BLCRKODU");
    if (!(kod > 0)) return c;
    const auto kolon = [kod](const char* k) {
        return D_Genel->Lumora_DB.scalar(QStringLiteral("SELECT %1 FROM CARI WHERE BLCRKODU=?").arg(QLatin1String(k)),
                                         {kod});
    };
    const QVariant dvz = kolon("DVZKUL");
    c.Var = dvz.isValid();
    c.DvzKul = dvz.toString();
    c.DvzBrm = kolon("DVZBRM").toString();
    return c;
}

// All three must agree: the program setting, the paying account and the slip itself. With the
// account at "1" but the slip's DVZKUL at "0" this is false, and NkKurlaCarp then resets the
// currency columns.
bool TK_NakliyeF::dovizFisi() const {
    return finans::AyarAcik("DVZKUL") && odeyenCari().DvzKul == QLatin1String("1") && bir("DVZKUL");
}

// Routes a changed column to the rule that depends on it. It stays silent while the controls are
// being filled from the slip, since those changes are no user input.
void TK_NakliyeF::alanDegisti(const QString& Alan) {
    if (kuruluyor_ || !D_Nakliye || !PageUCRET || !n().active()) return;
    static const QStringList tutarlar = {QStringLiteral("NAK_UCRETI"),   QStringLiteral("ISK_TUT"),
                                         QStringLiteral("TOPL_NAKUCR"),  QStringLiteral("HAVALE_TUTARI"),
                                         QStringLiteral("ARACI_BEDELI"), QStringLiteral("DVZ_NAKUCR"),
                                         QStringLiteral("DVZ_ISK"),      QStringLiteral("DVZ_GENELTOP"),
                                         QStringLiteral("DVZ_HAVALE"),   QStringLiteral("ARACI_BEDELI_DVZ")};
    if (Alan.isEmpty() || Alan == QLatin1String("GON_ALAN")) {
        // With GON_ALAN "2" the box is hidden, and DBCheckODEMEClick then shows the payment page
        // without asking for CARIHRK_ISLE.
        DBCheckCARIHRK->setVisible(Metin(n(), "GON_ALAN") != QLatin1String("2"));
        DBCheckODEMEClick();
        if (Alan.isEmpty()) dovizKutusuGoster();
    } else if (Alan == QLatin1String("ODEME_YAPT") || Alan == QLatin1String("CARIHRK_ISLE")) {
        DBCheckODEMEClick();
        NKDovizObjAyar();
    } else if (Alan == QLatin1String("ISL_TURU")) {
        DBComboBox1Change();
    } else if (tutarlar.contains(Alan)) {
        RxISK_KPBChange();
    } else if (Alan == QLatin1String("ODENEN_TUTAR") || Alan == QLatin1String("ODENEN_TUTAR_DVZ")) {
        OdenenTutarChange();
    } else if (Alan == QLatin1String("DVZBRM")) {
        dovizKutusuGoster();
    } else if (Alan == QLatin1String("DVZKUL") || Alan == QLatin1String("KPBDVZ") ||
               Alan == QLatin1String("KPBDVZ2")) {
        // what shows follows the flags; the conversion is the rules' own step
        Bayrak g(yalnizGorunum_, true);
        // NKDovizObjAyar reaches NkKurlaCarp through both radio group rules; the flag makes it
        // return at once, so a mere change of display leaves the amounts alone.
        NKDovizObjAyar();
    }
}

void TK_NakliyeF::dovizKutusuGoster() {
    // Without a record the text is empty. A currency that the box does not list gives index -1,
    // which clears the selection, while the label still shows the stored text.
    const QString s = fisGosteriliyor() && (n().editing() || !n().isEmpty()) ? Metin(n(), "DVZBRM") : QString();
    DBComboDVZBRM->setCurrentIndex(DBComboDVZBRM->findText(s));
    LabelDvzSimge->setText(s);
}

// ---- fee and payment

void TK_NakliyeF::DBRadioGroup1Change() {
    DBCheckCARIHRK->setVisible(Metin(n(), "GON_ALAN") != QLatin1String("2"));
    DBCheckODEMEClick();
    if (!duzenleniyor()) return;
    // The order matters: the account's currency must be in DVZBRM before NkKurAktar looks up its
    // rates, and the rates must be in the slip before NkKurlaCarp converts with them.
    NkCariDovizAyarla();
    NkKurAktar();
    NkKurlaCarp();
    NKDovizObjAyar();
}

// The payment page needs GON_ALAN "2" or CARIHRK_ISLE, and the group on it also needs ODEME_YAPT.
// Ends in DBComboBox1Change so that the cash and bank groups follow the same state.
void TK_NakliyeF::DBCheckODEMEClick() {
    const bool var = fisGosteriliyor() && (n().editing() || !n().isEmpty());
    const bool gonderen = var && Metin(n(), "GON_ALAN") == QLatin1String("2");
    const bool sayfa = var && (gonderen || bir("CARIHRK_ISLE"));
    belgef::sekmeGorunur(PageUCRET, PageUCRET->indexOf(TabOdeme), sayfa);
    GroupODEME->setVisible(sayfa && bir("ODEME_YAPT"));
    DBComboBox1Change();
}

// Shows the cash group or the bank group, never both, and neither without ODEME_YAPT. On an edited
// slip the name belonging to a hidden group is cleared, so a slip changed from cash to bank does
// not keep its KASA_ADI.
void TK_NakliyeF::DBComboBox1Change() {
    const bool var = fisGosteriliyor() && (n().editing() || !n().isEmpty());
    const QString tur = var ? Metin(n(), "ISL_TURU") : QString();
    const bool odeme = var && bir("ODEME_YAPT");
    const bool kasa = odeme && tur == finans::T("Nakit");
    GroupKASA->setVisible(kasa);
    if (kasa) {
        if (duzenleniyor()) {
            yaz("KASA_ADI", finans::Ayar("KASA_ADI"));
            DBComboKASA->setCurrentIndex(DBComboKASA->findText(Metin(n(), "KASA_ADI")));
        }
        SpeedKasaKayit->setVisible(anamenu::ModulYetkisi(QStringLiteral("KASA_GOR")));
    } else if (duzenleniyor() && !Metin(n(), "KASA_ADI").isEmpty()) {
        F(n(), "KASA_ADI").clear();
    }
    static const char* const bankalar[] = {"Kredi Kartı", "Slip", "EFT", "Havale", "Dekont"};
    bool banka = false;
    // ISL_TURU is compared with the texts finans::T returns, so the stored value must have exactly
    // that wording to open the bank group.
    for (const char* b : bankalar) banka = banka || tur == finans::T(b);
    banka = banka && odeme;
    GroupBANKA->setVisible(banka);
    if (banka) SpeedBankaKayit->setVisible(anamenu::ModulYetkisi(QStringLiteral("BANKA_GOR")));
    else if (duzenleniyor() && !Metin(n(), "BANKA_ADI").isEmpty()) F(n(), "BANKA_ADI").clear();
}

// The total is the fee less ISK_TUT and never negative: 100 less 30 gives 70, 100 less 120 gives
// 0. The currency side is worked out the same way from its own columns. The guard keeps the totals
// written here from starting the rule again.
void TK_NakliyeF::RxISK_KPBChange() {
    if (RxISK_KPBChangeState || !duzenleniyor()) return;
    Bayrak b(RxISK_KPBChangeState, true);
    const double nak = deger("NAK_UCRETI"), dnak = deger("DVZ_NAKUCR");
    if (nak > 0 || dnak > 0) {
        const double isk = deger("ISK_TUT"), disk = deger("DVZ_ISK");
        yaz("TOPL_NAKUCR", nak > isk ? nak - isk : 0.0);
        yaz("DVZ_GENELTOP", dnak > disk ? dnak - disk : 0.0);
    } else {
        yaz("TOPL_NAKUCR", 0.0);
    }
    // The flag is off while a conversion runs, so amounts written by NkKurlaCarp do not ask for
    // another one.
    if (NkKurlaCarpGit) NkKurlaCarp();
}

void TK_NakliyeF::OdenenTutarChange() {
    if (NkKurlaCarpGit && duzenleniyor()) NkKurlaCarp();
}

// Takes the currency defaults from the paying account and opens the slip for editing if needed. An
// account without currency gets KPBDVZ "1", meaning entry in local money, and DVZ_HSISLE "0". The
// rates are not touched here; NkKurAktar has to follow.
void TK_NakliyeF::NkCariDovizAyarla() {
    db::DataSet& d = n();
    if (!d.editing()) d.edit();
    const OdeyenCari c = odeyenCari();
    yaz("DVZBRM", c.DvzBrm);
    if (finans::AyarAcik("DVZKUL") && c.DvzKul == QLatin1String("1")) {
        yaz("DVZKUL", QStringLiteral("1"));
        yaz("KPBDVZ", finans::Ayar("CHKPBDVZ"));
        yaz("DVZ_HSISLE", finans::Ayar("CHDVZ_HES_ISLE"));
    } else {
        yaz("DVZKUL", QStringLiteral("0"));
        yaz("KPBDVZ", QStringLiteral("1"));
        yaz("DVZ_HSISLE", QStringLiteral("0"));
    }
}

// ---- currency controls

void TK_NakliyeF::NKDovizObjAyar() {
    if (!D_Nakliye || !PageUCRET) return;
    const bool var = fisGosteriliyor() && (n().editing() || !n().isEmpty());
    // Reads the visibility of the payment tab, so DBCheckODEMEClick has to run before this when
    // the tab may change.
    DBTextODEME_STR->setVisible(var && bir("ODEME_YAPT") && PageUCRET->isTabVisible(PageUCRET->indexOf(TabOdeme)));
    // Two levels: Kutular shows the check boxes once the account allows currency, Hepsi the
    // remaining controls once the slip uses it too. An account at "1" with a slip at "0" thus
    // shows only the boxes, which lets the user switch currency on.
    const auto goster = [this](bool Hepsi, bool Kutular) {
        DBCheckDVZKUL->setVisible(Kutular);
        DBCheckDVZ_HSISLE->setVisible(Kutular);
        for (QWidget* w : std::initializer_list<QWidget*>{DBRadioGroup2, DBRadioGroup3, GroupDVZTUTAR, GroupDOVIZ,
                                                          RxODENEN_TUTAR_DVZ, LabelDvzSimge})
            w->setVisible(Hepsi);
    };
    if (!D_Nakliye->Nakliye_S.enabled) return goster(false, false);
    const OdeyenCari c = odeyenCari();
    const bool dovizli = finans::AyarAcik("DVZKUL") && c.DvzKul == QLatin1String("1");
    if (dovizli && bir("DVZKUL")) {
        goster(true, true);
        DBRadioGroup2Change();
        DBRadioGroup3Change();
    } else {
        goster(false, dovizli);
        // the automatic fee keeps it closed
        RxNAK_UCRETI->setEnabled(!(var && F(n(), "OTO_HESAP").asInteger() == 1));
    }
    dovizKutusuGoster();
}

// Opens one side for entry and closes the other, because the closed side is computed. With KPBDVZ
// "0" the currency boxes are open and the local ones closed. OTO_HESAP 1 keeps the main fee box
// closed on both sides.
void TK_NakliyeF::DBRadioGroup2Change() {
    if (!D_Nakliye) return;
    const bool var = fisGosteriliyor() && (n().editing() || !n().isEmpty());
    const bool oto = var && F(n(), "OTO_HESAP").asInteger() == 1;
    const std::initializer_list<QWidget*> yerel = {RxISK_TUT, RxHAVALE_TUTARI, RxTOPL_NAKUCR, RxARACI_BEDELI};
    const std::initializer_list<QWidget*> doviz = {RxDVZ_ISK, RxDVZ_HAVALE, RxARACI_BEDELI_DVZ, RxDVZ_GENELTOP};
    if (var && finans::AyarAcik("DVZKUL") && bir("DVZKUL")) {
        // A radio group without a choice must not overwrite the stored flag, and an equal value is
        // not written again.
        if (duzenleniyor() && !DBRadioGroup2->Value().isEmpty() && Metin(n(), "KPBDVZ") != DBRadioGroup2->Value())
            yaz("KPBDVZ", DBRadioGroup2->Value());
        const bool dovizle = Metin(n(), "KPBDVZ") == QLatin1String("0");
        RxNAK_UCRETI->setEnabled(!dovizle && !oto);
        for (QWidget* w : yerel) w->setEnabled(!dovizle);
        RxDVZ_NAKUCR->setEnabled(dovizle && !oto);
        for (QWidget* w : doviz) w->setEnabled(dovizle);
        NkKurlaCarp();
    } else {
        RxNAK_UCRETI->setEnabled(!oto);
        for (QWidget* w : yerel) w->setEnabled(true);
        RxODENEN_TUTAR->setEnabled(true);
    }
}

// The same choice for the paid amount, held in KPBDVZ2 apart from KPBDVZ: a fee entered in
// currency can be paid in local money.
void TK_NakliyeF::DBRadioGroup3Change() {
    const bool var = fisGosteriliyor() && (n().editing() || !n().isEmpty());
    if (var && finans::AyarAcik("DVZKUL") && bir("DVZKUL")) {
        if (duzenleniyor() && !DBRadioGroup3->Value().isEmpty() && Metin(n(), "KPBDVZ2") != DBRadioGroup3->Value())
            yaz("KPBDVZ2", DBRadioGroup3->Value());
        const bool dovizle = Metin(n(), "KPBDVZ2") == QLatin1String("0");
        RxODENEN_TUTAR->setEnabled(!dovizle);
        RxODENEN_TUTAR_DVZ->setEnabled(dovizle);
        NkKurlaCarp();
    } else {
        RxODENEN_TUTAR->setEnabled(true);
    }
}

void TK_NakliyeF::DBCheckDVZKULClick() {
    // Currency and rates are put into the slip first, since the display and the conversion both
    // read them.
    NkDovizKulAyarla();
    NKDovizObjAyar();
    if (duzenleniyor()) NkKurlaCarp();
}

void TK_NakliyeF::NkDovizKulAyarla() {
    if (!duzenleniyor()) return;
    // Switching on copies the account's currency and the rates for the slip's date. Switching off
    // only resets DVZ_HSISLE; the currency amounts are zeroed by the NkKurlaCarp that
    // DBCheckDVZKULClick runs afterwards.
    if (bir("DVZKUL")) {
        yaz("DVZBRM", odeyenCari().DvzBrm);
        NkKurAktar();
    } else {
        yaz("DVZ_HSISLE", QStringLiteral("0"));
    }
}

// DVZ_HSISLE takes part in choosing the rate, so a change of it means converting again.
void TK_NakliyeF::NkDovizHesabaIsle() { NkKurlaCarp(); }

void TK_NakliyeF::DBComboDVZBRMChange() {
    if (!fisGosteriliyor()) return;
    if (!n().editing()) n().edit();
    yaz("DVZBRM", DBComboDVZBRM->currentText());
    NkKurAktar();
    NkKurlaCarp();
}

void TK_NakliyeF::KurGosterClick() {
    if (!SpeedKur->isVisible() || !fisGosteriliyor()) return;
    // The callback reads the rates into the slip again, and the conversion after it works with
    // whatever rates the slip then holds.
    KurGoster(D_Nakliye->Nakliye_S, [this] { NkKurAktar(); });
    NkKurlaCarp();
}

// ---- rates and conversion

void TK_NakliyeF::NkKurAktar() {
    // Fills DVZ_ALIS and DVZ_SATIS for the slip's currency and date, without converting. An empty
    // currency zeroes the currency amounts and the rates; a missing date warns and zeroes the
    // local amounts as well.
    if (!duzenleniyor()) return;
    const QString simge = Metin(n(), "DVZBRM");
    if (simge.isEmpty()) {
        for (const char* a : {"DVZ_NAKUCR", "DVZ_ISK", "DVZ_GENELTOP", "DVZ_HAVALE", "ODENEN_TUTAR_DVZ", "DVZ_ALIS",
                              "DVZ_SATIS"})
            yaz(a, 0.0);
        return;
    }
    if (F(n(), "TARIHI").isNull()) {
        finans::Bilgi(finans::T("Öncelikle İşlem Tarihini Girmelisiniz"), "Dikkat", finans::mbUyari);
        for (const char* a : {"NAK_UCRETI", "ISK_TUT", "TOPL_NAKUCR", "HAVALE_TUTARI", "DVZ_NAKUCR", "DVZ_ISK",
                              "DVZ_GENELTOP", "DVZ_HAVALE", "ODENEN_TUTAR_DVZ"})
            yaz(a, 0.0);
        return;
    }
    double alis = deger("DVZ_ALIS"), satis = deger("DVZ_SATIS");
    if (finans::GununKurlari(simge, F(n(), "TARIHI").asDate(), alis, satis)) {
        yaz("DVZ_ALIS", alis);
        yaz("DVZ_SATIS", satis);
        return;
    }
    // After a failed lookup a rate still above 0 stays in the slip, so one already there can go on
    // being used; only a rate without a positive value is set to 0.
    if (!(alis > 0)) yaz("DVZ_ALIS", 0.0);
    if (!(satis > 0)) yaz("DVZ_SATIS", 0.0);
    finans::Bilgi(finans::T("Bu hareket için gerekli olan para birimi bulunamadı.\rİşlem problemlerine yolaçabilir."),
                  "Dikkat", finans::mbUyari);
}

// Computes one side of the slip from the other. It writes only on an edited slip, and carpiliyor_
// stops the change notices of its own writes from entering it again.
void TK_NakliyeF::NkKurlaCarp() {
    if (yalnizGorunum_ || carpiliyor_) return;
    Bayrak git(NkKurlaCarpGit, false);
    Bayrak carp(carpiliyor_, true);
    if (!duzenleniyor()) return;
    // the conversion's own writes leave the fee total alone
    Bayrak toplam(RxISK_KPBChangeState, true);
    const bool odeme = bir("ODEME_YAPT"), kpb2 = bir("KPBDVZ2");
    // A slip without currency goes back to local entry with its currency side emptied, while the
    // local amounts stay. The paid currency amount is reset only when ODEME_YAPT is set.
    if (!dovizFisi()) {
        yaz("KPBDVZ", QStringLiteral("1"));
        yaz("KPBDVZ2", QStringLiteral("1"));
        F(n(), "DVZBRM").clear();
        for (const char* a : {"DVZ_NAKUCR", "DVZ_ISK", "DVZ_GENELTOP", "DVZ_HAVALE"}) yaz(a, 0.0);
        if (odeme) yaz("ODENEN_TUTAR_DVZ", 0.0);
        return;
    }
    const bool dovizle = Metin(n(), "KPBDVZ") != QLatin1String("1");
    const bool hesaba = bir("DVZ_HSISLE");
    // the setting of the direction picks the buying or the selling rate
    const int islem = dovizle ? (hesaba ? 4 : 3) : (hesaba ? 1 : 2);
    // This one rate serves the five pairs and the paid amount below, even when KPBDVZ2 points the
    // other way.
    const double kur = DovizIslemKuru(islem, deger("DVZ_ALIS"), deger("DVZ_SATIS"));
    for (const auto& c : kCiftler) {
        const char* kaynak = dovizle ? c.Doviz : c.Yerel;
        const char* hedef = dovizle ? c.Yerel : c.Doviz;
        if (deger(kaynak) == 0) yaz(hedef, 0.0);
    }
    if (kpb2 && odeme && deger("ODENEN_TUTAR") == 0) yaz("ODENEN_TUTAR_DVZ", 0.0);
    for (const auto& c : kCiftler) {
        const char* kaynak = dovizle ? c.Doviz : c.Yerel;
        const char* hedef = dovizle ? c.Yerel : c.Doviz;
        // Local 1000 at a rate of 40 gives 25 in currency, and 25 in currency gives 1000 back. A
        // rate of 0 yields 0 instead of a division by zero. Totals are converted like the other
        // amounts, not summed again from the converted parts.
        const double v = kur == 0 ? 0.0 : dovizle ? deger(kaynak) * kur : deger(kaynak) / kur;
        yaz(hedef, v > 0 ? yuvarla(v, dovizle ? "PRBRHASSAS" : "DVZHASSAS") : v);
    }
    // KPBDVZ2 alone sets the direction of the paid amount, and without ODEME_YAPT neither paid
    // column is touched.
    if (kpb2 && odeme) {
        const double v = kur == 0 ? 0.0 : deger("ODENEN_TUTAR") / kur;
        yaz("ODENEN_TUTAR_DVZ", v > 0 ? yuvarla(v, "DVZHASSAS") : v);
    } else if (odeme) {
        const double v = kur == 0 ? 0.0 : deger("ODENEN_TUTAR_DVZ") * kur;
        yaz("ODENEN_TUTAR", v > 0 ? yuvarla(v, "PRBRHASSAS") : v);
    }
}
