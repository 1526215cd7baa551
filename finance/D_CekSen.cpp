/*
 * Keeps the cheque and note records in CEKSENET and turns their changes of status into cash, bank
 * and current-account movements. The constructor puts event handlers on the datasets, so edit,
 * post and delete drive the work: before-edit remembers the old status in EskiEvrakDurumu,
 * before-post checks the change, after-post commits and then runs the posting methods. Those read
 * the current CekSen_Ds row, and a positive SilinenCekSenKodu switches the cash and bank ones to
 * removing rows. Copy routines fill a new record from an invoice or account movement. D_Genel must
 * exist first, since the datasets take their connection from it.
 */
#include "finance/D_CekSen.h"

#include "accounts/D_CariU.h"
#include "company/BelgeAktarimi.h"
#include "company/D_Sirket.h"
#include "company/GenId.h"
#include "company/Oturum.h"
#include "core/general/ZtGenel.h"
#include "finance/D_Banka.h"
#include "finance/FinansKur.h"
#include "finance/D_Kasa.h"
#include "platform/db/Abort.h"
#include "platform/db/Error.h"
#include "platform/db/Field.h"
#include "shell/generaldata/D_Genel.h"
#include "shell/generaldata/GenelRutinler.h"
#include "shell/generaldata/Hassasiyet.h"

#include <cmath>

TD_CekSen* D_CekSen = nullptr;
// Fallback for the late-payment step: gecikmeKontrol uses it when the instance's own GecikmeCezasi
// is not set. With neither set, the step is skipped.
std::function<void(const ceksen::Gecikme&)> TD_CekSen::VarsayilanGecikmeCezasi;
// Status of the record as before-edit found it. The transition checks in before-post and the
// comparison in EvrakIadeKontrol both need it, so it is cleared only once after-post has finished,
// or after a cancel or delete. While it is empty no transition rule matches.
QString EskiEvrakDurumu;  // CekSenTuru is a mode global of the main menu (shell/ModGlobal)
// Key of the record being deleted, otherwise 0. The row is already gone when after-delete runs, so
// KasaKontrol and BankaKontrol take the key from here, and any value above 0 puts them in delete
// mode.
double SilinenCekSenKodu = 0;

using namespace finans;

/*
 * The status machine of a cheque or note (EVRAK_DURUMU), by family of kind
 * (EVRAK_TURU: "Müşteri" customer, "Kendi" own, neither a guarantee):
 *
 *   customer  (new) -> "Portföy"             copy routines; no rows
 *             "Portföy" -> "Bankada"         card or list; BankaKontrol writes the BANKAHR row
 *                                            (money in, CS_DURUMU "Bankada")
 *             "Portföy" -> "Tahsil Edildi"   card or list; KasaKontrol writes the KASAHR income
 *                                            row; gecikmeKontrol hands over to the late-payment
 *                                            dialog after the commit when collected after the due date
 *             "Portföy" -> "İade Edildi"     card only (asked); EvrakIadeKontrol writes the CARIHR
 *                                            debit on GL_CRKODU
 *             "Portföy" -> "Ciro Edildi"     the list's bulk endorsement or the movement form; the
 *                                            receiver's CARIHR debit is written by the endorsing
 *                                            side, none here; GD_ fields and ODEME_TARIHI filled
 *             "Ciro Edildi" -> "Portföy"     card (asked; CiroCoz clears GD_) or CiroCoz of the
 *                                            invoice and movement rules; EvrakIadeKontrol writes the
 *                                            CARIHR credit on the former receiver (card only)
 *             "Ciro Edildi" -> other         refused in the before-post
 *   own       (new) -> "Ödenmedi"
 *             "Ödenmedi" -> "Ödendi"         card or list; KasaKontrol writes the KASAHR expense row
 *             "Ödenmedi" -> "Banka İşlemli"  card or list; cekNumarasi draws the own-cheque number
 *                                            (card); BankaKontrol writes the BANKAHR row (money out)
 *             "Ödenmedi" -> "Geri Alındı"    card only (asked); EvrakIadeKontrol writes the CARIHR
 *                                            credit on GD_CRKODU
 *   back      "Bankada" -> "Portföy", "Banka İşlemli" -> "Ödenmedi": only BankadanDon, when the
 *             bank module's row is protested or returned
 *
 * Locked (before-edit refuses): customer "Bankada", "Tahsil Edildi", "İade
 * Edildi"; own "Ödendi", "Banka İşlemli", "Geri Alındı" - except while the
 * bank movement form is open, an endorsement is released or BankadanDon
 * runs. Guarantees are never locked and get no postings.
 * A delete reverses the cash and bank rows by BLCSKODU (KasaKontrol,
 * BankaKontrol in delete mode) and keeps the current-account rows.
 */

namespace {

const QString kModul = QStringLiteral("D_CekSen");

struct Tur {
    const char* kod;
    const char* metin;
    const char* ilkDurum;
};
// The display texts are stored in EVRAK_TURU and drive the logic: musteri, kendi and cek search
// them for a word, and other rules compare them whole. Changing a text here therefore changes
// which rules a record falls under and no longer matches rows already saved.
const Tur kTurler[] = {{"MC", "Müşteri Çeki", "Portföy"},
                       {"MS", "Müşteri Senedi", "Portföy"},
                       {"KC", "Kendi Çekim", "Ödenmedi"},
                       {"KS", "Kendi Senedim", "Ödenmedi"},
                       {"MTC", "Alınan Teminat Çeki", "Portföy"},
                       {"MTS", "Alınan Teminat Snd.", "Portföy"},
                       {"KTC", "Verilen Teminat Çeki", "Teminatta"},
                       {"KTS", "Verilen Teminat Snd.", "Teminatta"}};

QString U(const char* s) { return QString::fromUtf8(s); }
// Guarantee texts contain neither "Müşteri" nor "Kendi", so both family tests are false for them.
// That is what keeps guarantees out of the lock and the postings.
bool musteri(const QString& tur) { return tur.contains(U("Müşteri")); }
bool kendi(const QString& tur) { return tur.contains(U("Kendi")); }
// The match is case-sensitive and finds the word anywhere: "Müşteri Çeki", "Kendi Çekim" and
// "Verilen Teminat Çeki" are cheques, while the "Sened" and "Snd." kinds are treated as notes.
bool cek(const QString& tur) { return tur.contains(U("Çek")); }

// The questions and refusals of a change of state made on the card.
enum class Eylem { Sor, Reddet, CiroCoz };
struct Gecis {
    bool musteri;  // customer family, else own
    const char* eski;
    const char* yeni;
    // When true, the row applies to a new status other than yeni. This lets the two "Ciro Edildi"
    // rows split the cases between them: one handles "Portföy", the other refuses the rest.
    bool yeniDisinda;  // any new state but yeni
    Eylem eylem;
    const char* mesaj;
};
const Gecis kGecisler[] = {
    {true, "Portföy", "İade Edildi", false, Eylem::Sor, "Evrak iade edilecektir emin misiniz?"},
    {true, "Ciro Edildi", "Portföy", true, Eylem::Reddet, "Ciro edilen evrak sadece \"Portföy\" durumuna alınabilir."},
    {true, "Ciro Edildi", "Portföy", false, Eylem::CiroCoz, "Ciro edilen evrak iade alınacak emin misiniz?"},
    {false, "Ödenmedi", "Geri Alındı", false, Eylem::Sor, "Kendi evrağım geri alınacaktır. Emin misiniz?"},
};


// Accepts a comma or a point as the decimal sign, so "1,5" and "1.5" both give 1.5. Thousands
// separators are not understood: "1.234,5" becomes "1.234.5" and sets ok to false, as does an
// empty text.
double sayi(const QString& s, bool* ok) {
    QString t = s.trimmed();
    t.replace(QLatin1Char(','), QLatin1Char('.'));
    return t.toDouble(ok);
}

// Gives the card that should receive the focus or open the bank card. The guarantee card comes
// first; the normal card counts only while its open flag is set. The result is null when neither
// is open, so callers must test it.
ICekSenKarti* acikKart() {
    if (TemCekSenKarti) return TemCekSenKarti;
    return CekSenKartAcik ? CekSenKarti : nullptr;
}

} // namespace

namespace ceksen {

// An unknown code gives an empty text instead of an error, and turVeParti relies on that to leave
// the record alone. The comparison is exact: "MC" gives "Müşteri Çeki", "mc" gives nothing.
QString TurMetni(const QString& Kod) {
    for (const Tur& t : kTurler)
        if (Kod == QLatin1String(t.kod)) return U(t.metin);
    return {};
}

QString IlkDurum(const QString& Kod) {
    for (const Tur& t : kTurler)
        if (Kod == QLatin1String(t.kod)) return U(t.ilkDurum);
    return {};
}

// A customer document in "Ciro Edildi" stays editable because an endorsement can still be
// released. Own documents are editable in "Ödenmedi" alone, so an own document with an empty
// status counts as locked too.
bool Kilitli(const QString& Tur, const QString& Durum) {
    if (kendi(Tur)) return Durum != U("Ödenmedi");
    if (musteri(Tur)) return Durum != U("Portföy") && Durum != U("Ciro Edildi");
    return false;
}

// Tells whether the status needs a cash desk. The result is false for guarantees, whose cards
// answer this question themselves through KasaGrubuGorunur.
bool KasaGrubu(const QString& Tur, const QString& Durum) {
    return (kendi(Tur) && Durum == U("Ödendi")) || (musteri(Tur) && Durum == U("Tahsil Edildi"));
}

bool BankaGrubu(const QString& Tur, const QString& Durum) {
    return (kendi(Tur) && Durum == U("Banka İşlemli")) || (musteri(Tur) && Durum == U("Bankada"));
}

} // namespace ceksen

TD_CekSen::TD_CekSen()
    : CekSen_Ds(D_Genel->Lumora_DB), CekSen_Ara_Ds(D_Genel->Lumora_DB), CSHrk_Ara_Ds(D_Genel->Lumora_DB),
      Valor_Ds(D_Genel->Lumora_DB), CekSen_S(&CekSen_Ds), CekSen_Ara_S(&CekSen_Ara_Ds), CSHrk_Ara_S(&CSHrk_Ara_Ds),
      Valor_S(&Valor_Ds), tekIslem_(D_Genel->Lumora_DB) {
    Sorgu(CekSen_Ds, "CekSen_Ds", "SELECT * FROM CEKSENET");
    // every statement of the lists gives the state of the document's latest bank row
    Sorgu(CekSen_Ara_Ds, "CekSen_Ara_Ds", "SELECT CEKSENET.*, CAST(NULL AS VARCHAR(30)) BANKA_DURUMU FROM CEKSENET");
    Sorgu(CSHrk_Ara_Ds, "CSHrk_Ara_Ds", "SELECT * FROM CARIHR");
    Sorgu(Valor_Ds, "Valor_Ds", "SELECT * FROM CEKSENET");
    // The handlers are installed before the datasets are bound to tekIslem_. Valor_Ds is not bound
    // to it; it serves only the present-value calculation here.
    kurallar();
    araKurallari();
    for (TZtAdQuery* q : {&CekSen_Ds, &CekSen_Ara_Ds, &CSHrk_Ara_Ds}) tekIslem_.Bagla(*q);
}

TD_CekSen::~TD_CekSen() {
    for (TZtAdQuery* q : {&CekSen_Ds, &CekSen_Ara_Ds, &CSHrk_Ara_Ds, &Valor_Ds}) {
        // Each close has its own try, so one failure does not keep the other datasets from being
        // closed and no exception leaves the destructor.
        try {
            q->close();
        } catch (...) {
            // the connection may be gone at shutdown
        }
    }
    EskiEvrakDurumu.clear();
    SilinenCekSenKodu = 0;
    // The global is cleared only if it still points to this object, so destroying an older
    // instance does not disconnect a newer one.
    if (D_CekSen == this) D_CekSen = nullptr;
}

bool TD_CekSen::KasaGrubuGorunur() {
    // An open guarantee card decides for itself, because ceksen::KasaGrubu would answer false for
    // every guarantee kind. Without one, the answer comes from the kind and status of the current
    // record.
    if (TemCekSenKarti) return TemCekSenKarti->KasaGrubuGorunur();
    return ceksen::KasaGrubu(Metin(CekSen_Ds, "EVRAK_TURU"), Metin(CekSen_Ds, "EVRAK_DURUMU"));
}

bool TD_CekSen::BankaGrubuGorunur() {
    if (TemCekSenKarti) return TemCekSenKarti->BankaGrubuGorunur();
    return ceksen::BankaGrubu(Metin(CekSen_Ds, "EVRAK_TURU"), Metin(CekSen_Ds, "EVRAK_DURUMU"));
}

// The own-cheque number from the bank's cheque book.
void TD_CekSen::cekNumarasi() {
    if (!D_Banka) return;
    TZtAdQuery& b = D_Banka->Banka_Ds;
    // The bank is found by the name on the document, so BANKA_ADI must have been checked before
    // this runs. A bank that is missing or does not have CEK_KULLAN set to "1" leaves the document
    // number untouched.
    Ac(b, QStringLiteral("SELECT * FROM BANKA WHERE BANKA_ADI=:P1"), {Metin(CekSen_Ds, "BANKA_ADI")});
    // Leaves the save altogether: the query is closed, the bank card is opened when a document
    // card is there to do it, and the abort stops the post.
    auto bankaKarti = [&] {
        b.close();
        if (ICekSenKarti* k = acikKart()) k->BankaKartiAc();
        db::Abort();
    };
    if (!b.isEmpty() && Metin(b, "CEK_KULLAN") == QLatin1String("1")) {
        const int bas = F(b, "CS_BASLANGIC").asInteger(), bit = F(b, "CS_BITIS").asInteger(),
                  no = F(b, "CS_NO").asInteger();
        if (bas >= 1 && bit >= 1 && no > 0) {
            // CS_NO is the next number to hand out and CS_BITIS the last one allowed. With
            // CS_BITIS 50 and CS_NO 50, number 50 is still given and CS_NO becomes 51; the next
            // cheque finds 50 < 51 and gets the question. Answering No there saves the cheque with
            // the number it already has.
            if (bit < no) {
                if (Evet(T("Bu banka için Çek Numarası dolmuş.") + QStringLiteral("\r\n") +
                             T("Şimdi düzenlemek ister misiniz?"),
                         "Soru"))
                    bankaKarti();
            } else {
                // The drawn number replaces whatever was typed in EVRAK_NO.
                MetinYaz(F(CekSen_Ds, "EVRAK_NO"), QString::number(no));
                // the book advances in the cheque's own transaction
                b.edit();
                F(b, "CS_NO").setValue(no + 1);
                b.post();
            }
        } else if (!Evet(T("Bu banka için Çek Numaraları belirlenmemiş. Devam etmek istiyor musunuz?"), "Soru",
                         mbSoru | mbIkinciVarsayilan)) {
            // The answers work the other way round from the question above: here No leads to the
            // bank card and stops the save, while Yes goes on without drawing a number.
            bankaKarti();
        }
    }
    b.close();
}

// Stops at the first missing name, cash before bank, by showing a message, moving the focus to the
// field and aborting the post. kart may be null; then only the focus step is dropped.
void TD_CekSen::kasaBankaKontrolleri(bool kasaGrubu, bool bankaGrubu, ICekSenKarti* kart) {
    db::DataSet& ds = CekSen_Ds;
    auto reddet = [kart](const char* mesaj, const char* alan) {
        Kutu(T(mesaj), "Bilgi", mbBilgi);
        if (kart) kart->Odakla(QString::fromLatin1(alan));
        db::Abort();
    };
    if (kasaGrubu && Metin(ds, "KASA_ADI").isEmpty()) reddet("Kasa Adını belirtiniz...", "KASA_ADI");
    if (bankaGrubu && Metin(ds, "BANKA_ADI").isEmpty()) reddet("Banka Adını belirtiniz...", "BANKA_ADI");
}

// Installs the rules of the edited record. They run inside the dataset's own edit, post and
// delete, so they also apply when other code such as BankadanDon or CiroCoz changes a record
// without a card.
void TD_CekSen::kurallar() {
    db::DataSet& c = CekSen_Ds;
    AlanlariKur(CekSen_Ds, QStringLiteral("CEKSENET"), kModul, {});

    c.beforeInsert = [](db::DataSet&) {
        if (CekSenKartAcik && CekSenKarti) CekSenKarti->IlkSayfa();
        if (TemCekSenKarti) TemCekSenKarti->IlkSayfa();
    };
    c.afterInsert = [](db::DataSet& ds) {
        F(ds, "KAYDEDEN").setValue(AktifKullanici);
        MetinYaz(F(ds, "BANKA_ADI"), Ayar("CS_BANKA_ADI"));
        F(ds, "TEMINAT_MI").setValue(QStringLiteral("0"));
        // "1" means the document is in local currency and KPB_TUTAR is the amount that counts; "0"
        // means foreign currency, with the amount in DVZ_TUTAR.
        F(ds, "KPBDVZ").setValue(QStringLiteral("1"));
        if (TemCekSenKarti) {
            // Kind and first status are filled in only when CekSenTuru is one of the four
            // guarantee codes. TEMINAT_MI becomes "1" for any insert made while the guarantee card
            // is open.
            for (const char* k : {"KTC", "MTC", "KTS", "MTS"}) {
                if (CekSenTuru != QLatin1String(k)) continue;
                F(ds, "EVRAK_TURU").setValue(ceksen::TurMetni(CekSenTuru));
                F(ds, "EVRAK_DURUMU").setValue(ceksen::IlkDurum(CekSenTuru));
            }
            F(ds, "TEMINAT_MI").setValue(QStringLiteral("1"));
        }
    };
    c.beforeEdit = [this](db::DataSet& ds) {
        const QString durum = Metin(ds, "EVRAK_DURUMU");
        // The three flags let through the changes that must reach a locked record: work from the
        // bank movement form, the release of an endorsement, and BankadanDon. They have to be set
        // before edit is called, since this check runs inside it.
        if (ceksen::Kilitli(Metin(ds, "EVRAK_TURU"), durum) && !BankaHrkAcik && !CiroCozuluyor && !bankaIslemi_)
            Reddet(durum + T(" evrak durumlu Çek/Senet değiştirilemez."), "Dikkat");
        EskiEvrakDurumu = durum;
    };
    c.afterEdit = [](db::DataSet& ds) { DuzenleyenYaz(ds); };

    c.beforePost = [this](db::DataSet& ds) {
        // Ends any delete mode left behind. With an old key still here, the postings after this
        // save would remove that document's cash and bank rows instead of writing new ones.
        SilinenCekSenKodu = 0;
        // The key must be in place before the post, because the cash, bank and account rows
        // written afterwards refer to the document by BLCSKODU.
        GenIdAta(D_Genel->NewKodu_SQL, F(ds, "BLCSKODU"), QStringLiteral("CEKSENET_GEN"));
        const QString tur = Metin(ds, "EVRAK_TURU"), yeni = Metin(ds, "EVRAK_DURUMU");
        if (CekSenKartAcik) {
            // a record the card inserted has no kind until a copy routine gives it one
            if (tur.isEmpty()) Reddet(T("Evrak türü belirlenmemiş Çek/Senet kaydedilemez!.."), "Dikkat", mbUyari);
            // a foreign document priced at rate 0 would carry a local amount of 0
            if (cekkart::SifirKurla(ds)) {
                if (CekSenKarti) CekSenKarti->IlkSayfa();
                Reddet(SifirKurMesaji(Metin(ds, "DVZBRM"), F(ds, "TARIHI").asDate()), "Dikkat", mbUyari);
            }
            const bool kasaGrubu = KasaGrubuGorunur(), bankaGrubu = BankaGrubuGorunur();
            kasaBankaKontrolleri(kasaGrubu, bankaGrubu, CekSenKarti);
            // Only own cheques draw from the cheque book, not own notes. This follows the check on
            // names because cekNumarasi looks the bank up by BANKA_ADI.
            if (bankaGrubu && tur == U("Kendi Çekim")) cekNumarasi();
            // only a state that uses the bank checks the bank's money
            if (bankaGrubu && !BankaParaBirimiKontrol(Metin(ds, "BANKA_ADI"), Metin(ds, "DVZBRM"), Metin(ds, "KPBDVZ")))
                db::Abort();
            for (const Gecis& g : kGecisler) {
                // Skips rows for the other family or another starting status. A new record has an
                // empty old status, so none of the questions is asked for it.
                if ((g.musteri ? !musteri(tur) : !kendi(tur)) || EskiEvrakDurumu != U(g.eski)) continue;
                // Both sides are truth values, so equality means the row does not apply. From
                // "Ciro Edildi" to "Tahsil Edildi", the refusing row compares false with true and
                // applies, and the releasing row compares false with false and is skipped. For
                // "Portföy" the outcome is reversed.
                if ((yeni == U(g.yeni)) == g.yeniDisinda) continue;
                switch (g.eylem) {
                // There is no break, so this depends on Reddet not returning; otherwise control
                // would run on into the question below.
                case Eylem::Reddet: Reddet(T(g.mesaj), "Bilgi");
                case Eylem::Sor:
                    if (!Evet(T(g.mesaj))) db::Abort();
                    break;
                case Eylem::CiroCoz:
                    if (!Evet(T(g.mesaj))) db::Abort();
                    // a retry after a failed save finds the party cleared already
                    if (!Metin(ds, "GD_CRKODU").isEmpty()) YedekCIROCARIKODU = Metin(ds, "GD_CRKODU");
                    // The receiver's code has to be saved before this call, which clears the GD_
                    // fields; EvrakIadeKontrol later credits that account. As the card is open and
                    // the record is already being edited, CiroCoz neither starts an edit nor posts
                    // from within this post.
                    CiroCoz();
                    break;
                }
            }
        }
        if (ITemCekSenKarti* t = TemCekSenKarti) {
            // Written as "not greater than zero", so that an amount that is not a number is
            // refused along with zero and negative ones.
            if (!(F(ds, "KPB_TUTAR").asFloat() > 0)) Reddet(T("İşlem tutarını giriniz..."), "Bilgi");
            if (!(Kod(ds, "BLCRKODU") > 0)) Reddet(T("Cari kartını seçiniz..."), "Bilgi");
            // A guarantee in foreign currency needs an account that keeps foreign balances (DVZKUL
            // "1"). An account that is not found is refused in the same way, with an empty name in
            // the message.
            if (Metin(ds, "KPBDVZ") == QLatin1String("0")) {
                TZtAdQuery cari(D_Genel->Lumora_DB);
                Ac(cari, QStringLiteral("SELECT * FROM CARI WHERE BLCRKODU=:P1"), {Kod(ds, "BLCRKODU")});
                if (cari.isEmpty() || Metin(cari, "DVZKUL") != QLatin1String("1")) {
                    const QString ad = cari.isEmpty() ? QString() : UnvanAdSoyad(cari, true);
                    Kutu(ad + QStringLiteral("\r\n") +
                             T("Döviz hesabı kullanmıyor, Cari Hesap Bilgilerini kontrol ediniz !"),
                         "Bilgi", mbBilgi);
                    t->CariOdakla();
                    db::Abort();
                }
            }
            const bool kasaGrubu = t->KasaGrubuGorunur(), bankaGrubu = t->BankaGrubuGorunur();
            // The page with the cash and bank fields is brought forward first, so the focus set by
            // the check that follows lands on a visible field.
            if ((kasaGrubu && Metin(ds, "KASA_ADI").isEmpty()) || (bankaGrubu && Metin(ds, "BANKA_ADI").isEmpty()))
                t->IlkSayfa();
            kasaBankaKontrolleri(kasaGrubu, bankaGrubu, t);
            if (bankaGrubu && tur == U("Verilen Teminat Çeki")) cekNumarasi();
            if (bankaGrubu && !BankaParaBirimiKontrol(Metin(ds, "BANKA_ADI"), Metin(ds, "DVZBRM"), Metin(ds, "KPBDVZ")))
                db::Abort();
        }
        // Automatic numbering fills in only new records that are still without a number. It comes
        // last so that a number drawn from the cheque book above is kept and no value of
        // CEKSENETNO_GEN is used up for it.
        if (AyarAcik("CSOTONO") && ds.state() == db::DataSetState::Insert && Metin(ds, "EVRAK_NO").isEmpty())
            MetinYaz(F(ds, "EVRAK_NO"), NumaraOlustur(Ayar("CSBASEK"), NumaraAl(QStringLiteral("CEKSENETNO_GEN")),
                                                      Ayar("CSBASSAYI"), Ayar("CSSONEK")));
    };
    c.afterPost = [this](db::DataSet&) {
        // The order matters. The document is committed before its postings, so an error in one of
        // them does not undo the document at this point. EvrakIadeKontrol still needs the old
        // status, which is why that is cleared at the very end; an exception on the way leaves it
        // set.
        VeriModuluCommit(D_Genel->Lumora_DB);
        BankaKontrol();
        KasaKontrol();
        EvrakIadeKontrol();
        gecikmeKontrol();
        EskiEvrakDurumu.clear();
    };
    c.afterCancel = [](db::DataSet&) {
        VeriModuluRollback(D_Genel->Lumora_DB);
        EskiEvrakDurumu.clear();
    };
    c.beforeDelete = [](db::DataSet& ds) {
        SilinenCekSenKodu = 0;
        // A record still being edited must be saved or cancelled first, so the delete never starts
        // from half-entered values.
        if (ds.editing()) Reddet(T("Lütfen Çek/Senet kaydını tamamlayınız!.."), "Bilgi");
        if (SilmeOnayiSor && !SilmeOnayi()) db::Abort();
        SilmeLoguYaz(QStringLiteral("CS"), ds);
        // Set last, after every refusal and the log entry, so a delete that was declined leaves
        // the key at 0.
        SilinenCekSenKodu = Kod(ds, "BLCSKODU");
    };
    c.afterDelete = [this](db::DataSet&) {
        // commits only when no save holds the transaction: the invoice delete stays one
        VeriModuluCommit(D_Genel->Lumora_DB);
        try {
            KasaKontrol();
            BankaKontrol();
        } catch (...) {
            // Delete mode must not outlast a failed reversal, or the next call of KasaKontrol or
            // BankaKontrol would again remove rows instead of writing them.
            SilinenCekSenKodu = 0;
            throw;
        }
        EskiEvrakDurumu.clear();
        SilinenCekSenKodu = 0;
    };
    c.afterScroll = [](db::DataSet&) {
        // The card shows its cash or bank fields according to the current record, so it is told
        // about each move to another one.
        if (CekSenKartAcik && CekSenKarti) CekSenKarti->DurumDegisti();
        if (TemCekSenKarti) TemCekSenKarti->DurumDegisti();
    };
    c.beforeRefresh = [](db::DataSet& ds) { TZtGenelCmp::DataSetYenile(ds); };
}

// Sets up the list and calculation datasets. These carry extra fields that are not edited, and
// none of the checks or postings of CekSen_Ds; a post on a list dataset only commits.
void TD_CekSen::araKurallari() {
    AlanlariKur(CekSen_Ara_Ds, QStringLiteral("CEKSENET"), kModul, [](TZtAdQuery& q) {
        q.addField(QStringLiteral("KPBDVZ2"), db::FieldType::Boolean, 0, db::FieldKind::Calculated).displayFormat =
            T("KPB;Döviz");
        q.addField(QStringLiteral("BANKA_DURUMU"), db::FieldType::String, 30);
    });
    CekSen_Ara_Ds.onCalcFields = [](db::DataSet& ds) {
        F(ds, "KPBDVZ2").setValue(Metin(ds, "KPBDVZ") == QLatin1String("1"));
    };
    CekSen_Ara_Ds.afterPost = [](db::DataSet&) { VeriModuluCommit(D_Genel->Lumora_DB); };
    CekSen_Ara_Ds.afterScroll = [](db::DataSet& ds) {
        if (!TemCekSenListesi) return;
        TZtAdQuery& odeme = TemCekSenListesi->OdemeQ();
        // The payments of the previous row are dropped first. On an empty list the query stays
        // closed, and OdemeAktar is still called so that the display follows.
        odeme.close();
        if (ds.active() && !ds.isEmpty())
            Ac(odeme,
               QStringLiteral("SELECT TARIHI,IS_TURU,TUTAR_TURU,TUTAR,DOVIZ,DVZBRM,ACIKLAMA FROM CARIHR\n"
                              "WHERE TEMINAT_BLKODU=:P1"),
               {Kod(ds, "BLCSKODU")});
        TemCekSenListesi->OdemeAktar();
    };
    CekSen_Ara_Ds.afterClose = [](db::DataSet&) {
        if (TemCekSenListesi) TemCekSenListesi->OdemeQ().close();
    };

    AlanlariKur(CSHrk_Ara_Ds, QStringLiteral("CARIHR"), kModul, [](TZtAdQuery& q) {
        const struct {
            const char* ad;
            const char* gorunum;
        } alanlar[] = {{"TUTAR_TURU2", "Borç;Alacak"}, {"DVZKUL2", "Evet;Hayır"}, {"KPBDVZ2", "KPB;Dvz"},
                       {"DVZ_HSISLE2", "Dvz;KPB"}};
        for (const auto& a : alanlar)
            q.addField(QString::fromLatin1(a.ad), db::FieldType::Boolean, 0, db::FieldKind::Calculated).displayFormat =
                T(a.gorunum);
    });
    CSHrk_Ara_Ds.onCalcFields = [](db::DataSet& ds) {
        if (!CekSenHrkListeAcik) return;
        // Each calculated field has the name of its source plus "2": TUTAR_TURU "1" makes
        // TUTAR_TURU2 true, and any other text makes it false. A field added to the table above
        // must be added here as well.
        for (const char* n : {"TUTAR_TURU", "DVZKUL", "KPBDVZ", "DVZ_HSISLE"})
            F(ds, (QByteArray(n) + '2').constData()).setValue(Metin(ds, n) == QLatin1String("1"));
    };
    CSHrk_Ara_Ds.afterPost = [](db::DataSet&) { VeriModuluCommit(D_Genel->Lumora_DB); };

    AlanlariKur(Valor_Ds, QStringLiteral("CEKSENET"), kModul, [](TZtAdQuery& q) {
        q.addField(QStringLiteral("VADE_GUNU"), db::FieldType::Float, 0, db::FieldKind::Calculated);
        q.addField(QStringLiteral("PESIN_TUTARI"), db::FieldType::Float, 0, db::FieldKind::Calculated);
    });
    // Works out what a document is worth on a base date from the form's rate and its number of
    // option days. Without the form the calculated fields stay unfilled.
    Valor_Ds.onCalcFields = [](db::DataSet& ds) {
        if (!CSValorFormu) return;
        bool ok1 = false, ok2 = false;
        const double o = sayi(CSValorFormu->Opsiyon(), &ok1), r = sayi(CSValorFormu->VadeOrani(), &ok2);
        if (!ok1 || !ok2) {
            Kutu(T("Vade veya Opsiyon oranlarını kontrol ediniz..."), "Bilgi", mbBilgi);
            // The controls are switched back on before the abort, because the code that disabled
            // them may not get the chance once the exception is raised.
            if (ds.controlsDisabled()) ds.enableControls();
            // closed on the way out: no row stays with a value worked out from bad input
            ds.close();
            db::Abort();
        }
        // Choice 0 counts from the one date entered on the form, any other choice from each
        // document's own date. The days are negative when the due date lies before the base date.
        const QDate baz = CSValorFormu->VadeSecimi() == 0 ? CSValorFormu->Tarih() : F(ds, "TARIHI").asDate();
        const QDate vade = F(ds, "ODEME_GUNU").asDate();
        const double gun = double(baz.daysTo(vade)), d = std::abs(gun);
        const double tutar = F(ds, "KPB_TUTAR").asFloat();
        F(ds, "VADE_GUNU").setValue(gun);
        // The rate is a percentage per 30 days, applied as simple interest. At rate 3 and 60 days
        // the factor is 60 * 0.03 / 30 + 1 = 1.06: an amount of 1060 due in 60 days is worth 1000,
        // and 1000 that fell due 60 days ago is worth 1060.
        const double faktor = d * (r / 100) / 30 + 1;
        double pesin = tutar;
        // A gap up to and including the option days leaves the amount unchanged. Beyond that the
        // whole gap counts, not just the excess: with 5 option days, 5 days change nothing and 6
        // days are charged as 6.
        if (!(o >= d) && vade != baz) pesin = vade > baz ? tutar / faktor : tutar * faktor;
        F(ds, "PESIN_TUTARI").setValue(pesin);
    };
}

// ---- postings

void TD_CekSen::KasaKontrol() {
    if (!D_Kasa) return;
    TZtAdQuery& k = D_Kasa->KasaHr_Ds;
    const QString sql = QStringLiteral("SELECT * FROM KASAHR WHERE BLCSKODU=:P1");
    // Delete mode works from the saved key alone, since CekSen_Ds no longer stands on the deleted
    // document. Finding no row is normal for a document that never reached the cash desk.
    if (SilinenCekSenKodu > 0) {
        if (Ac(k, sql, {SilinenCekSenKodu})) SorusuzSil(k, true);
        k.close();
        return;
    }
    db::DataSet& c = CekSen_Ds;
    const QString tur = Metin(c, "EVRAK_TURU"), durum = Metin(c, "EVRAK_DURUMU");
    const char* ek = nullptr;
    bool gelir = false;
    // The kinds are compared by their full text and the status must fit the family, so guarantees
    // and all other statuses return without a posting.
    if ((tur == U("Müşteri Çeki") || tur == U("Müşteri Senedi")) && durum == U("Tahsil Edildi")) {
        ek = cek(tur) ? " çek tahsili" : " senet tahsili";
        gelir = true;
    } else if ((tur == U("Kendi Çekim") || tur == U("Kendi Senedim")) && durum == U("Ödendi")) {
        ek = cek(tur) ? " çek tediyesi" : " senet tediyesi";
    } else {
        return;
    }
    const double kod = Kod(c, "BLCSKODU");
    // Opens the cash table for the insert. Whether rows were found plays no part here, unlike in
    // BankaKontrol, which reuses an existing row.
    Ac(k, sql, {kod});
    try {
        k.insert();
        F(k, "BLCSKODU").setValue(kod);
        F(k, "KASA_ADI").setValue(F(c, "KASA_ADI").value());
        // The other party is the giver (GL_) of a customer document and the receiver (GD_) of an
        // own one. The description for customer cheque 145 starts with "145 çek tahsili", followed
        // by the due date and that party's names.
        const char* p = gelir ? "GL_" : "GD_";
        auto parti = [&](const char* alan) { return Metin(c, (QByteArray(p) + alan).constData()); };
        MetinYaz(F(k, "ACIKLAMA"), Metin(c, "EVRAK_NO") + T(ek) + T(" - Vade : ") + F(c, "ODEME_GUNU").displayText() +
                                       QStringLiteral(" - ") + parti("UNVANI") + QLatin1Char(' ') + parti("ADI") +
                                       QLatin1Char(' ') + parti("SOYADI"));
        const QString kpbDvz = Metin(c, "KPBDVZ");
        F(k, "KPBDVZ").setValue(kpbDvz);
        F(k, "DVZBRM").setValue(F(c, "DVZBRM").value());
        // The inverse of KPBDVZ: a local document gives "0", a foreign one "1". Both amounts are
        // copied in either case.
        F(k, "DVZKUL").setValue(kpbDvz != QLatin1String("1") ? QStringLiteral("1") : QStringLiteral("0"));
        F(k, "KPB_TUTAR").setValue(F(c, "KPB_TUTAR").value());
        F(k, "DOVIZ_TUTAR").setValue(F(c, "DVZ_TUTAR").value());
        const QString no = Metin(c, "GL_EVRAKNO");
        MetinYaz(F(k, "EVRAK_NO"), no.isEmpty() ? QStringLiteral("Çek/Senet") : no);
        F(k, "TARIHI").setValue(Bugun());
        // "0" records income, "1" expense. The row is dated today, the day of payment, and not
        // with the due date, which appears only in the description.
        F(k, "IS_TURU").setValue(gelir ? QStringLiteral("0") : QStringLiteral("1"));
        k.post();
    } catch (...) {
        // An unfinished row is cancelled before the error is passed on, so the shared cash dataset
        // is not left in insert state for its next user.
        if (k.active() && k.editing()) k.cancel();
        throw;
    }
    k.close();
}

void TD_CekSen::BankaKontrol() {
    if (!D_Banka) return;
    TZtAdQuery& h = D_Banka->BankaHr_Ds;
    const QString sql = QStringLiteral("SELECT * FROM BANKAHR WHERE BLCSKODU=:P1");
    if (SilinenCekSenKodu > 0) {
        if (Ac(h, sql, {SilinenCekSenKodu})) SorusuzSil(h, true);
        h.close();
        return;
    }
    db::DataSet& c = CekSen_Ds;
    const QString banka = Metin(c, "BANKA_ADI"), durum = Metin(c, "EVRAK_DURUMU"), tur = Metin(c, "EVRAK_TURU");
    // Nothing is posted without a bank name or outside the two bank statuses. While the bank
    // movement form is open this method stays out as well, so that only the form writes the bank
    // row.
    if (banka.isEmpty() || (durum != U("Banka İşlemli") && durum != U("Bankada")) || BankaHrkAcik) return;
    const double kod = Kod(c, "BLCSKODU");
    // Nothing below writes the account into the movement, so Banka_Ds is put on the account before
    // an insert. If it cannot be found, the insert is skipped without an error.
    auto hesabaKonumlan = [&] {
        return Ac(D_Banka->Banka_Ds, QStringLiteral("SELECT * FROM BANKA WHERE BANKA_ADI=:P1"), {banka});
    };
    try {
        // One document has one bank row: a row found for the same account is updated, one for a
        // different account is deleted and inserted anew, and otherwise a first row is inserted.
        // Saving again therefore adds no second movement.
        if (Ac(h, sql, {kod})) {
            if (Metin(h, "BANKA_ADI") != banka) {
                // the account changed: the row moves to the new one, which must exist
                if (D_Genel->Lumora_DB.scalar(QStringLiteral("SELECT COUNT(*) FROM BANKA WHERE BANKA_ADI=?"), {banka})
                        .toInt() == 0) {
                    h.close();
                    Reddet(banka + T(" adlı banka hesabı bulunamadı.") + QStringLiteral("\r\n") +
                               T("Çek/Senetin banka hesabı değiştirilemez."),
                           "Dikkat", mbUyari);
                }
                SorusuzSil(h, true);
                if (!hesabaKonumlan()) {
                    D_Banka->Banka_Ds.close();
                    h.close();
                    return;
                }
                h.insert();
            } else {
                h.edit();
            }
        } else {
            if (!hesabaKonumlan()) {
                D_Banka->Banka_Ds.close();
                h.close();
                return;
            }
            h.insert();
        }
        F(h, "BLCSKODU").setValue(kod);
        MetinYaz(F(h, "EVRAK_NO"), Metin(c, "EVRAK_NO"));
        F(h, "TARIHI").setValue(Bugun());
        F(h, "VADE").setValue(F(c, "ODEME_GUNU").value());
        // Own documents take money out of the bank ("1"), customer documents bring it in ("0").
        F(h, "TUTAR_TURU").setValue(kendi(tur) ? QStringLiteral("1") : QStringLiteral("0"));
        // TUTARI holds the amount in the document's currency. For a foreign document that is
        // DVZ_TUTAR, with the local value beside it in KPB_TUTAR; for a local document KPB_TUTAR
        // goes straight into TUTARI.
        if (Metin(c, "KPBDVZ") != QLatin1String("1")) {
            F(h, "TUTARI").setValue(F(c, "DVZ_TUTAR").value());
            F(h, "KPB_TUTAR").setValue(F(c, "KPB_TUTAR").value());
        } else {
            F(h, "TUTARI").setValue(F(c, "KPB_TUTAR").value());
        }
        F(h, "IS_TURU").setValue(cek(tur) ? U("Çek") : QStringLiteral("Senet"));
        F(h, "CS_DURUMU").setValue(durum);
        MetinYaz(F(h, "ACIKLAMA"), tur);
        h.post();
    } catch (...) {
        if (h.active() && h.editing()) h.cancel();
        throw;
    }
    D_Banka->Banka_Ds.close();
    h.close();
}

void TD_CekSen::gecikmeKontrol() {
    db::DataSet& c = CekSen_Ds;
    if (!musteri(Metin(c, "EVRAK_TURU")) || Metin(c, "EVRAK_DURUMU") != U("Tahsil Edildi")) return;
    const QDate vade = F(c, "ODEME_GUNU").asDate();
    // Payment on the due date itself is not late, and a document without a valid due date is never
    // treated as late. Due on the 1st and collected on the 4th gives 3 days.
    if (!vade.isValid() || !(Bugun() > vade)) return;
    // Gathers everything the late-payment step needs in a value that is copied into the deferred
    // call. By the time it runs, CekSen_Ds may stand on another record.
    ceksen::Gecikme g;
    // The charge is based on the foreign amount only when the foreign-currency setting is on and
    // the document is itself foreign; otherwise on the local amount and currency symbol.
    if (AyarAcik("DVZKUL") && Metin(c, "KPBDVZ") == QLatin1String("0")) {
        g.Doviz = Metin(c, "DVZBRM");
        g.Tutar = F(c, "DVZ_TUTAR").asFloat();
    } else {
        g.Doviz = Ayar("PARA_SIMGE");
        g.Tutar = F(c, "KPB_TUTAR").asFloat();
    }
    // The account code is compared in upper case on both sides, so differences in letter case do
    // not matter. An account that is not found is passed on as 0.
    const QVariant cari = D_Genel->Lumora_DB.scalar(QStringLiteral("SELECT BLCRKODU FROM CARI WHERE UPPERTR(CARIKODU)=?"),
                                                    {TZtGenelCmp::ZtUpperCase(Metin(c, "GL_CRKODU"))});
    g.CariKodu = cari.isNull() ? 0 : cari.toDouble();
    g.TutarTuru = QStringLiteral("0");
    g.Gun = int(vade.daysTo(Bugun()));
    g.Aciklama = Metin(c, "EVRAK_NO") + T(" nolu çek/senet gecikme cezası");
    // a new action: after the commit of this one
    if (GecikmeCezasi || VarsayilanGecikmeCezasi) TBelgeAktarimi::Sonra([this, g] {
            if (GecikmeCezasi) GecikmeCezasi(g);
            else if (VarsayilanGecikmeCezasi) VarsayilanGecikmeCezasi(g);
        });
}

// Loads the document into CekSen_Ds, replacing the record there, and sets the status through a
// normal edit and post, so the usual handlers run. An unknown key does nothing. The flag opens the
// lock and is taken back on both ways out, or later edits of locked documents would get through.
void TD_CekSen::BankadanDon(double BLCSKODU, const QString& Durum) {
    if (!Ac(CekSen_Ds, QStringLiteral("SELECT * FROM CEKSENET WHERE BLCSKODU=:P1"), {BLCSKODU})) return;
    bankaIslemi_ = true;
    try {
        CekSen_Ds.edit();
        F(CekSen_Ds, "EVRAK_DURUMU").setValue(Durum);
        CekSen_Ds.post();
    } catch (...) {
        bankaIslemi_ = false;
        if (CekSen_Ds.editing()) CekSen_Ds.cancel();
        throw;
    }
    bankaIslemi_ = false;
}

// ---- copy routines and the endorsement release

namespace {

void turVeParti(db::DataSet& c, const QString& cariKodu, const QString& unvan, const QVariant& ad,
                const QVariant& soyad) {
    // Only a new record receives kind and party, so copying onto an existing document cannot
    // change whom it belongs to.
    if (c.state() != db::DataSetState::Insert) return;
    const QString tur = ceksen::TurMetni(CekSenTuru);
    // Guarantee codes have a text but belong to neither family, so they end here, as does an
    // unknown code. Otherwise own documents name the party as receiver (GD_) and customer
    // documents as giver (GL_).
    if (tur.isEmpty() || (!kendi(tur) && !musteri(tur))) return;
    F(c, "EVRAK_TURU").setValue(tur);
    F(c, "EVRAK_DURUMU").setValue(ceksen::IlkDurum(CekSenTuru));
    const QByteArray p = kendi(tur) ? "GD_" : "GL_";
    MetinYaz(F(c, (p + "CRKODU").constData()), cariKodu);
    MetinYaz(F(c, (p + "UNVANI").constData()), unvan);
    MetinYaz(F(c, (p + "ADI").constData()), ad.toString());
    MetinYaz(F(c, (p + "SOYADI").constData()), soyad.toString());
}

} // namespace

// Fills the current cheque record from an invoice but does not post it. The caller must have put
// D_CekSen->CekSen_Ds into insert or edit beforehand.
void FaturaBilgiAktar(db::DataSet& Fatura, db::DataSet* FatKur) {
    db::DataSet& c = D_CekSen->CekSen_Ds;
    TZtAdQuery cari(D_Genel->Lumora_DB);
    Ac(cari, QStringLiteral("SELECT ADI, SOYADI FROM CARI WHERE BLCRKODU=:P1"), {Kod(Fatura, "BLCRKODU")});
    F(c, "KPBDVZ").setValue(F(Fatura, "KPBDVZ_CR").value());
    // Invoice totals are rounded to the configured precision of each currency, because the result
    // becomes the face amount of a document.
    F(c, "KPB_TUTAR").setValue(double(TZtGenelCmp::SayiYuvarla(F(Fatura, "KAPFAT_TUT_K").asFloat(), KpbHassasiyeti)));
    F(c, "DVZ_TUTAR").setValue(double(TZtGenelCmp::SayiYuvarla(F(Fatura, "KAPFAT_TUT_D").asFloat(), DvzHassasiyeti)));
    F(c, "DVZBRM").setValue(F(Fatura, "DVZBRM").value());
    F(c, "TARIHI").setValue(F(Fatura, "TARIHI").value());
    F(c, "ODEME_GUNU").setValue(F(Fatura, "VADE").value());
    // Rates are taken only when the invoice's currency is found in the given rate table; otherwise
    // the record keeps the rates it has.
    if (FatKur && FatKur->active() && FatKur->locate(QStringLiteral("DVZBRM"), F(Fatura, "DVZBRM").value())) {
        F(c, "DVZ_ALIS").setValue(F(*FatKur, "DVZ_ALIS").value());
        F(c, "DVZ_SATIS").setValue(F(*FatKur, "DVZ_SATIS").value());
    }
    const bool var = !cari.isEmpty();
    turVeParti(c, Metin(Fatura, "CARIKODU"), Metin(Fatura, "UNVANI"), var ? F(cari, "ADI").value() : QVariant(),
               var ? F(cari, "SOYADI").value() : QVariant());
    cari.close();
}

// Works like FaturaBilgiAktar, but amounts and rates come straight from the movement without
// rounding. Cari is expected to stand on the movement's account, as only the first name and
// surname are read from it; without a row they stay blank.
void CariHrBilgiAktar(db::DataSet& CariHr, db::DataSet& Cari) {
    db::DataSet& c = D_CekSen->CekSen_Ds;
    F(c, "KPBDVZ").setValue(F(CariHr, "KPBDVZ").value());
    F(c, "KPB_TUTAR").setValue(F(CariHr, "TUTAR").value());
    F(c, "DVZ_TUTAR").setValue(F(CariHr, "DOVIZ").value());
    F(c, "DVZBRM").setValue(F(CariHr, "DVZBRM").value());
    F(c, "TARIHI").setValue(F(CariHr, "TARIHI").value());
    F(c, "ODEME_GUNU").setValue(F(CariHr, "VADE").value());
    F(c, "DVZ_ALIS").setValue(F(CariHr, "DVZ_ALIS").value());
    F(c, "DVZ_SATIS").setValue(F(CariHr, "DVZ_SATIS").value());
    // The details printed on the cheque are not part of the movement and come from the CSBordro
    // form when there is one.
    if (CSBordro) {
        const struct {
            const char* hedef;
            const char* kaynak;
        } alanlar[] = {{"EVRAK_NO", "CS_EVRAKNO"},   {"EVRAK_BANKA", "CEK_BANKA"}, {"BANKA_SUBE", "BANKA_SUBE"},
                       {"BANKA_HESNO", "BANKA_HESNO"}, {"KESIDE_YERI", "KESIDE_YERI"}};
        for (const auto& a : alanlar)
            MetinYaz(F(c, a.hedef), CSBordro->Deger(QString::fromLatin1(a.kaynak)).toString());
    }
    const bool var = Cari.active() && !Cari.isEmpty();
    turVeParti(c, Metin(CariHr, "CARIKODU"), Metin(CariHr, "UNVANI"), var ? F(Cari, "ADI").value() : QVariant(),
               var ? F(Cari, "SOYADI").value() : QVariant());
}

void CiroCoz() {
    db::DataSet& c = D_CekSen->CekSen_Ds;
    // The earlier value is put back rather than simply setting false, so a call made while a
    // release is already running does not end that one's exemption from the lock.
    const bool onceki = CiroCozuluyor;
    CiroCozuluyor = true;
    try {
        if (!c.editing()) c.edit();
        F(c, "EVRAK_DURUMU").setValue(QString::fromUtf8("Portföy"));
        for (const char* n : {"GD_CRKODU", "GD_EVRAKNO", "GD_UNVANI", "GD_ADI", "GD_SOYADI"}) F(c, n).clear();
        // With the card open, the user's own save posts the change, which also keeps the call from
        // before-post from posting again inside itself. Without the card the release is saved at
        // once.
        if (!CekSenKartAcik) c.post();
    } catch (...) {
        CiroCozuluyor = onceki;
        throw;
    }
    CiroCozuluyor = onceki;
}

// ---- current-account postings of the card

namespace {

// The three postings of a change made on the card, each comparing the saved
// state with the state before the edit.
struct CariKaydi {
    const char* yeni;
    const char* eski;
    int hesap;  // 0 GL_CRKODU, 1 the former receiver, 2 GD_CRKODU
    const char* cekMetni;
    const char* senetMetni;
    // "1" posts a debit and "0" a credit on the account chosen by hesap.
    const char* tutarTuru;
    const char* cirolandi;
};
const CariKaydi kCariKayitlari[] = {
    {"İade Edildi", "Portföy", 0, " Nolu Çek iadesi", " Nolu Senet iadesi", "1", "1"},
    {"Portföy", "Ciro Edildi", 1, " Nolu çekin cirodan geri alınması", " Nolu senedin cirodan geri alınması", "0", "0"},
    {"Geri Alındı", "Ödenmedi", 2, " Nolu Çek geri alındı", " Nolu Senet geri alındı", "0", "1"},
};

} // namespace

void TD_CekSen::EvrakIadeKontrol() {
    // These postings belong to changes made on the card alone. A release by CiroCoz without the
    // card therefore writes no credit here.
    if (!CekSenKartAcik) return;
    db::DataSet& c = CekSen_Ds;
    const QString durum = Metin(c, "EVRAK_DURUMU"), tur = Metin(c, "EVRAK_TURU");
    for (const CariKaydi& k : kCariKayitlari) {
        // Both the new and the old status must match, so saving a document again without a change
        // of status writes nothing. At most one row of the table can match, since their new
        // statuses differ.
        if (durum != U(k.yeni) || EskiEvrakDurumu != U(k.eski)) continue;
        if (!D_Cari) throw db::Error(T("Cari hesap modülü yüklenmemiş; cari hareket yazılamadı."));
        TD_Cari& cr = *D_Cari;
        // By now CiroCoz has cleared GD_CRKODU, so the former receiver comes from the copy made in
        // before-post.
        const QString hesap = k.hesap == 0 ? Metin(c, "GL_CRKODU") : k.hesap == 1 ? YedekCIROCARIKODU : Metin(c, "GD_CRKODU");
        // A missing account does not undo the document: the message is shown later and the posting
        // is left out.
        if (!Ac(cr.Cari_Ds, QStringLiteral("SELECT * FROM CARI WHERE CARIKODU=:P1"), {hesap})) {
            const QString mesaj = hesap + T(" nolu cari kaydı bulunamadı");
            TBelgeAktarimi::Sonra([mesaj] { Bilgi(mesaj); });
            continue;
        }
        // the current-account rules take the row for a cheque/note movement
        // and, the card being open, record no cheque for it
        const bool oncekiHrk = CekSenHrkAcik, oncekiCek = CekIslemi;
        CekSenHrkAcik = true;
        CekIslemi = cek(tur);
        TZtAdQuery& h = cr.CariHr_Ds;
        try {
            // The insert only needs an open dataset, so the query asks for rows without a BLCHKODU
            // instead of loading movements. A dataset that is already open is used as it is.
            if (!h.active()) Ac(h, QStringLiteral("SELECT * FROM CARIHR WHERE BLCHKODU IS NULL"));
            h.insert();
            F(h, "IS_TURU").setValue(cek(tur) ? U("Çek") : QStringLiteral("Senet"));
            MetinYaz(F(h, "ACIKLAMA"), Metin(c, "EVRAK_NO") + T(cek(tur) ? k.cekMetni : k.senetMetni));
            F(h, "TUTAR_TURU").setValue(QString::fromLatin1(k.tutarTuru));
            F(h, "CS_CIROLANDI").setValue(QString::fromLatin1(k.cirolandi));
            MetinYaz(F(h, "CEK_TIPI"), tur);
            // Links the movement to the document by its key, as the bank and cash rows do through
            // BLCSKODU.
            F(h, "CEK_BAGNO").setValue(Kod(c, "BLCSKODU"));
            F(h, "VADE").setValue(F(c, "ODEME_GUNU").value());
            F(h, "KPBDVZ").setValue(QStringLiteral("1"));
            F(h, "TUTAR").setValue(F(c, "KPB_TUTAR").value());
            // The movement is foreign only if the setting, the account and the document all say
            // so; otherwise it stays local. TUTAR holds the local value in both cases.
            if (AyarAcik("DVZKUL") && Metin(cr.Cari_Ds, "DVZKUL") == QLatin1String("1") &&
                Metin(c, "KPBDVZ") == QLatin1String("0")) {
                F(h, "KPBDVZ").setValue(QStringLiteral("0"));
                F(h, "DVZKUL").setValue(QStringLiteral("1"));
                F(h, "DOVIZ").setValue(F(c, "DVZ_TUTAR").value());
            }
            h.post();
        } catch (...) {
            if (h.active() && h.editing()) h.cancel();
            // Both mode flags go back to their earlier values on failure as well as on success, or
            // later account movements would be handled as cheque movements.
            CekSenHrkAcik = oncekiHrk;
            CekIslemi = oncekiCek;
            throw;
        }
        CekSenHrkAcik = oncekiHrk;
        CekIslemi = oncekiCek;
        // Forgotten only after the credit has been posted. If the post fails, the code remains
        // available for another attempt.
        if (k.hesap == 1) YedekCIROCARIKODU.clear();
    }
}
