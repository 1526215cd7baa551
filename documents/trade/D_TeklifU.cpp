// The quotation data module: its datasets and working set, the rules of the
// detail datasets, the calculated fields, the header's lifecycle (new
// quotation, edit, load, cancel), the save and the delete in one
// transaction each, and the calculation.
//
// Held from the first write to the commit: kayit_ (TBelgeAktarimi, which
// keeps every data module from committing). Any refusal or error before the
// commit ends in kayitBasarisiz(): one rollback and the detail datasets read
// again; the header stays in insert or edit with its typed values and the
// working set, so a retry writes each row once.
#include "documents/trade/D_TeklifU.h"
#include "documents/trade/TicariIc.h"

#include "accounts/D_CariU.h"
#include "documents/common/BelgeYasam.h"
#include "company/BelgeAktarimi.h"
#include "company/D_Sirket.h"
#include "company/GenId.h"
#include "company/Oturum.h"
#include "documents/common/BelgeCalisma.h"
#include "documents/common/BelgeHesapU.h"
#include "documents/common/BelgeRutin.h"
#include "documents/common/DataSetTablo.h"
#include "documents/invoice/FaturaIc.h"
#include "platform/Clock.h"
#include "platform/db/Abort.h"
#include "platform/db/Error.h"
#include "shell/generaldata/D_Genel.h"
#include "shell/generaldata/GrupKaynaklari.h"
#include "shell/generaldata/Hassasiyet.h"
#include "shell/mainwindow/AnaF.h"
#include "shell/mainwindow/ModGlobal.h"
#include "stock/D_StokU.h"

#include <QComboBox>
#include <QSet>
#include <cmath>

// TekToplamHesaplaniyor is handed to belgeToplamlari and read by the line hooks, so a line posted
// during a totals run does not start another run. TeklifDurum goes to 1 when the cancel of an edit
// is confirmed and to 0 on the cancel of a new quotation and after a delete.
bool TeklifFormAcik = false, TeklifListesiAcik = false, EskiTeklifSecimi = false, TekToplamHesaplaniyor = false;
int TeklifDurum = 0;
// While this is not 0, the line rules below stand still: no rounding, no totals after a post and
// no header put into edit.
double AcilacakTeklifKodu = 0;
// A reference, not a copy: writing AlinanTeklif changes TekGelenGiden and the other way round.
bool& AlinanTeklif = TekGelenGiden;
ITeklifFormu* K_TeklifF = nullptr;
TD_Teklif* D_Teklif = nullptr;

using namespace fatura;
using db::FieldKind;
using db::FieldType;
using ticari::metinler;
using ticari::sayilar;
using ticari::sorgu;

namespace {

// The form counts as present only while TeklifFormAcik is set, whatever K_TeklifF points to.
// Callers must test the result for null, because the module also loads, calculates and saves
// without a form.
ITeklifFormu* tekForm() { return TeklifFormAcik ? K_TeklifF : nullptr; }

// The quotation is a received one: by its GELEN_GIDEN, for a row without one by AlinanTeklif.
bool alinan(db::DataSet& h) {
    // A closed dataset gives an empty text and so falls back to AlinanTeklif. Otherwise any value
    // but "0" counts as received.
    const QString g = h.active() ? Metin(h, "GELEN_GIDEN") : QString();
    return g.isEmpty() ? AlinanTeklif : g != QLatin1String("0");
}
// A setting of the quotation's direction: ATK_ received, VTK_ given.
QString yon(bool Alinan, const char* Ad) { return ayar((QByteArray(Alinan ? "ATK_" : "VTK_") + Ad).constData()); }

// A key above 0 is kept and a null, zero or negative one is replaced by a drawn key. A header that
// got its key in a failed save therefore keeps it on the retry.
void anahtarAta(db::Field& Alan, const char* Generator) {
    if (Alan.isNull() || Alan.asFloat() <= 0) GenIdAta(D_Genel->NewKodu_SQL, Alan, QString::fromLatin1(Generator));
}

// The current row of Kaynak into the current row of Hedef: every writable
// data field of Hedef that Kaynak has, by name, but those of Haric.
void alanlariKopyala(db::DataSet& Kaynak, db::DataSet& Hedef, std::initializer_list<const char*> Haric) {
    Hedef.writeFields([&] {
        for (int i = 0; i < Hedef.fieldCount(); ++i) {
            db::Field& t = Hedef.field(i);
            // Calculated fields hold no stored value and are skipped together with read-only ones;
            // the two calculations fill them again on their own.
            if (!t.isData() || t.readOnly) continue;
            if (std::any_of(Haric.begin(), Haric.end(), [&t](const char* n) { return t.name() == QLatin1String(n); }))
                continue;
            // A field that Kaynak lacks is left as it is, not cleared, so a stored row being
            // edited keeps the columns the working set does not carry.
            if (const db::Field* s = Kaynak.findField(t.name())) t.setValue(s->value());
        }
    });
}

// One blank-separated list of field names. The literals are joined by the compiler, so each piece
// but the last must end in a blank; without it DVZ_ARATUTAR and DVZ_TOPTUTAR would become one
// name.
const char* const kSatirSayilari =
    "BLTHKODU BLTKKODU BLSTKODU MIKTARI MIKTARI2 KPB_FIYAT KPB_ARATUTAR KPB_TOPTUTAR DVZ_FIYAT DVZ_ARATUTAR "
    "DVZ_TOPTUTAR ISK_ARATUTAR KDV_ORANI KDV_TUTAR BIRIM_CARPAN CARI_ISK_ORAN CARI_ISK_TUTAR ISK_ORAN_1 ISK_TUTAR1 "
    "ISK_ORAN_2 ISK_TUTAR2 ISK_ORAN_3 ISK_TUTAR3 STOK_ISK_ORAN STOK_ISK_TUTAR MAX_STOK MIN_STOK SIP_MIN SIP_MAX "
    "DVZ_ISK_ARATUTAR DVZ_CARI_ISK_TUTAR DVZ_ISK_TUTAR1 DVZ_ISK_TUTAR2 DVZ_ISK_TUTAR3 DVZ_STOK_ISK_TUTAR";

using fatura::belgeAyarlari;
using ticari::indirimVar;

} // namespace

// The base is initialised before the members, so it receives IBSQL1 as a reference to an object
// not yet constructed and may use it only once this constructor's member list is done.
TD_Teklif::TD_Teklif()
    : belge::BelgeModulu(belge::Teklif, IBSQL1), Teklif_Ds(D_Genel->Lumora_DB), TeklifHr_Ds(D_Genel->Lumora_DB), TekKur_Ds(D_Genel->Lumora_DB),
      TekOdeme_Ds(D_Genel->Lumora_DB), TekKDV_Ds(D_Genel->Lumora_DB), TekGrup_Ds(D_Genel->Lumora_DB),
      Teklif_Ara_Ds(D_Genel->Lumora_DB), TeklifAra2_Ds(D_Genel->Lumora_DB), IBSQL1(D_Genel->Lumora_DB),
      Birim_Q(D_Genel->Lumora_DB) {
    D_Teklif = this;
    adliVeriler({&Teklif_Ds, &TeklifHr_Ds, &TekKur_Ds, &TekOdeme_Ds, &TekKDV_Ds, &TekGrup_Ds, &Teklif_Ara_Ds,
                 &TeklifAra2_Ds, &TeklifHr_T, &TekKur_T, &Odeme_T, &KDV_T});
    // Pairs the header with its four stored detail tables. The working tables in the second list
    // stand in the same order: lines, rates, payment plan, VAT rows.
    belgeVerileri(Teklif_Ds,
                  {{&TeklifHr_Ds, "TEKLIFHR", "BLTHKODU"},
                   {&TekKur_Ds, "TEKLIFKUR", nullptr},
                   {&TekOdeme_Ds, "TEKLIF_ODEME", "BLTK_ODKODU"},
                   {&TekKDV_Ds, "TEKLIF_KDV", "KDV_ORANI"}},
                  {&TeklifHr_T, &TekKur_T, &Odeme_T, &KDV_T});
    // The datasets get their SQL and the working tables their fields first, then the hooks are
    // attached, and the registration comes last, when the module is complete.
    veriKumeleri();
    calismaSeti();
    hesapAlanlari();
    detayKurallari();
    baslikKurallari();
    calismaSetiKurallari();
    belge::modulKaydet(*this, belge::Teklif, TekGrup_S);
}

TD_Teklif::~TD_Teklif() {
    // The module is taken out of the registry first, then pending transactions are let go, then
    // the datasets are closed. This happens in the destructor body because the hooks capture this
    // and need the members alive; closing the header, for one, closes the details through
    // afterClose.
    belge::modulSil(belge::Teklif);
    kayit_.birak();
    silme_.birak();
    belge::veriKumeleriniKapat({&Teklif_Ds, &TeklifHr_Ds, &TekKur_Ds, &TekOdeme_Ds, &TekKDV_Ds, &TekGrup_Ds,
                                &Teklif_Ara_Ds, &TeklifAra2_Ds, &IBSQL1, &Birim_Q});
    // The pointer is cleared only if it still names this object, so a module created later keeps
    // its own entry.
    if (D_Teklif == this) D_Teklif = nullptr;
}

void TD_Teklif::veriKumeleri() {
    sorgu(Teklif_Ds, &Teklif_S, "Teklif_Ds", "SELECT * FROM TEKLIF");
    sorgu(TeklifHr_Ds, &TeklifHr_S, "TeklifHr_Ds", "SELECT * FROM TEKLIFHR");
    // Rates, payments and VAT rows get no DataSource here. The sources for them are attached to
    // the working tables in calismaSeti, so what is typed reaches these datasets only through the
    // save.
    sorgu(TekKur_Ds, nullptr, "TekKur_Ds", "SELECT * FROM TEKLIFKUR");
    sorgu(TekOdeme_Ds, nullptr, "TekOdeme_Ds", "SELECT * FROM TEKLIF_ODEME");
    sorgu(TekKDV_Ds, nullptr, "TekKDV_Ds", "SELECT * FROM TEKLIF_KDV");
    sorgu(TekGrup_Ds, &TekGrup_S, "TekGrup_Ds", "SELECT * FROM TEKLIF_GRUP");
    // the lists leave out the foreign discount totals
    const QString liste = QStringLiteral(
        "SELECT BLTKKODU, BLCRKODU, TARIHI, SAATI, ADISOYADI, UNVANI, VERGI_NO, VERGI_DAIRE, ISK_KUL, DIPNOP_KUL, "
        "ACIKLAMA, TOPLAM_ARA, TOPLAM_ISK_OZ, TOPLAM_ISK_ST, TOPLAM_IS_ALT, TOPLAM_ISKONTO, TOPLAM_KDV, TOPLAM_GENEL, "
        "GELEN_GIDEN, KDVDH, KDV_ORAN, OZEL_KODU, GRUBU, CARIKODU, CROZELKODU, DVZKUL, KPBDVZ, DVZBRM, CRDVZKUL, "
        "CRGRUBU, CRALTGRUP, NOT1, NOT2, KAYDEDEN, DUZENLEYEN, ONAY_KODU, TOPLAM, TOPLAM_DOVIZ, TOPLAM_ISK_YZ, "
        "ISK_ORANI, CARI_ISK_KUL, CARI_ISK_ORAN, STOK_ISK_KUL, ISK_KUL1, ISK_KUL2, ISK_KUL3, ISK_ORAN1, ISK_ORAN2, "
        "ISK_ORAN3, TPL_CR_ISK, TPL_ISK1, TPL_ISK2, TPL_ISK3, TPL_ST_ISK, TEKLIF_NO, FATURALANDI, DVZ_TOPLAM, "
        "DVZ_TOPISK, DVZ_TOPARA, DVZ_TOPKDV, ADRES1, IL1, ILCE1, GECER_TARIH, TEL1, FAX, TEK_SURESI, STOK_FIYAT, "
        "TEKLIF_BILGI, TOPLAM_ISKYUZDESI, YUVARLAMA, YUVARLAMA_DVZ FROM TEKLIF");
    sorgu(Teklif_Ara_Ds, &Teklif_Ara_S, "Teklif_Ara_Ds", nullptr);
    // Both list queries take the same text, so a column added to it appears in both.
    Teklif_Ara_Ds.setSql(liste);
    sorgu(TeklifAra2_Ds, &TeklifAra2_S, "TeklifAra2_Ds", nullptr);
    TeklifAra2_Ds.setSql(liste);
    sorgu(IBSQL1, nullptr, "IBSQL1", nullptr);
    sorgu(Birim_Q, nullptr, "Birim_Q", nullptr);
}

void TD_Teklif::calismaSeti() {
    TeklifHr_T.name = QStringLiteral("TeklifHr_T");
    sayilar(TeklifHr_T, kSatirSayilari);
    metinler(TeklifHr_T, {{"STOKKODU", 30}, {"CINSI", 50}, {"BIRIMI", 15}, {"BIRIM2", 15}, {"DVZBRM", 4},
                          {"GRUBU", 15}, {"ALTGRUBU", 15}, {"UYARI", 1}, {"SONKUL_UYARI", 1}, {"SIP_EKLE", 1},
                          {"ACIKLAMA1", 60}, {"BARKODU", 30}, {"OZEL_KODU", 15}, {"EKBILGI_1", 30},
                          {"EKBILGI_2", 30}, {"EKBILGI_3", 30}, {"EKBILGI_4", 30}, {"MIKTAR_BRM", 25}});
    TeklifHr_T.addField(QStringLiteral("SONKUL_TARIHI"), FieldType::Date);
    ticari::hesapliSatirAlanlari(TeklifHr_T);
    TeklifHr_TS.setDataSet(&TeklifHr_T);

    ticari::kurTablosu(TekKur_T, "TekKur_T", "BLTHKODU BLTKKODU");
    TekKur_S.setDataSet(&TekKur_T);

    // The payment plan carries no key columns. Its rows can't be matched with stored ones, which
    // is why the save writes them anew through yenidenYaz.
    Odeme_T.name = QStringLiteral("Odeme_T");
    Odeme_T.addField(QStringLiteral("VADE"), FieldType::Date);
    sayilar(Odeme_T, "KPB_FIYATI DVZ_FIYATI");
    metinler(Odeme_T, {{"DVZBRM", 4}, {"TURU", 15}});
    Odeme_S.setDataSet(&Odeme_T);

    KDV_T.name = QStringLiteral("KDV_T");
    sayilar(KDV_T, "BLKDVKODU BLTKKODU KDV_ORANI KDV_MATRAHI KDV_TUTARI");
    KDV_S.setDataSet(&KDV_T);
}

void TD_Teklif::hesapAlanlari() {
    belge::dipnotAlanlari(Teklif_Ds, "ATK_", "VTK_");
    belge::listeAlanlari(Teklif_Ara_Ds, TeklifAra2_Ds, TeklifListesiAcik, "Teklifte");
}

// ---- rules of the detail datasets

void TD_Teklif::detayKurallari() {
    // The hooks outlive this method, so they take a copy of this lambda; capturing it by reference
    // would leave them with a dead local.
    auto baslikAnahtari = [this](db::DataSet& d) { belge::baslikAnahtari(d, Teklif_Ds, belge::Teklif); };
    TeklifHr_Ds.beforePost = [baslikAnahtari](db::DataSet& d) {
        // A line appended by the save arrives without a key, since TeklifHrAktar leaves BLTHKODU
        // out of the copy, and gets it here. An edited stored line, say key 512, passes unchanged.
        anahtarAta(F(d, "BLTHKODU"), "TEKLIFHR_GEN");
        baslikAnahtari(d);
    };
    TekKur_Ds.beforePost = [baslikAnahtari](db::DataSet& d) {
        // The rate rows' own key is also called BLTHKODU, like that of the lines, but comes from a
        // different generator. The two kinds of key must not be compared with each other.
        anahtarAta(F(d, "BLTHKODU"), "TEKLIFKUR_GEN");
        baslikAnahtari(d);
    };
    TekOdeme_Ds.beforePost = [baslikAnahtari](db::DataSet& d) {
        anahtarAta(F(d, "BLTK_ODKODU"), "TEKLIF_ODEME_GEN");
        baslikAnahtari(d);
    };
    // The header key is not set here; yenidenYaz has already put it into the row before posting.
    TekKDV_Ds.beforePost = [](db::DataSet& d) { anahtarAta(F(d, "BLKDVKODU"), "TEKLIF_KDV_GEN"); };
    TekGrup_Ds.beforePost = [](db::DataSet& d) { anahtarAta(F(d, "BLTGKODU"), "TEKLIFGRUP_GEN"); };
    TekGrup_Ds.beforeDelete = [](db::DataSet&) {
        // Any answer other than mrYes stops the delete. With SilmeOnayiSor off, or without
        // ZtGenel1, the group goes without a question.
        if (SilmeOnayiSor && ZtGenel1 && ZtGenel1->MesajGosterONAY(mtKayitSil) != mrYes) db::Abort();
    };
    TekGrup_Ds.beforeRefresh = [](db::DataSet& d) { TZtGenelCmp::DataSetYenile(d); };
    belge::kendiIslemleri({&TeklifHr_Ds, &TekKur_Ds, &TekOdeme_Ds, &TekKDV_Ds, &TekGrup_Ds});
}

// ---- the header's lifecycle

void TD_Teklif::baslikKurallari() {
    db::DataSet& h = Teklif_Ds;
    h.beforeInsert = [this](db::DataSet&) {
        // Bound controls are cut off while the new row is still without its defaults.
        // yeniTeklifVarsayilanlari switches the source on again.
        if (tekForm()) Teklif_S.enabled = false;
    };
    h.afterInsert = [this](db::DataSet& d) { yeniTeklifVarsayilanlari(d); };
    h.afterScroll = [this](db::DataSet& d) { Teklif_DsAfterScroll(d); };
    belge::baslikYasami(*this, belge::Teklif, h, Teklif_S, [] { return tekForm(); });
    h.afterClose = [this](db::DataSet&) {
        // The details belong to the current header row and are closed with it. The groups do not
        // depend on a quotation and stay open.
        for (TZtAdQuery* q : {&TeklifHr_Ds, &TekKur_Ds, &TekOdeme_Ds, &TekKDV_Ds}) q->close();
    };
}

void TD_Teklif::yeniTeklifVarsayilanlari(db::DataSet& d) {
    // Switches the source on again on every way out, exceptions included, so a failing default
    // can't leave the form disconnected from the header.
    struct Ac {
        db::DataSource& s;
        ~Ac() { s.enabled = true; }
    } ac_{Teklif_S};
    const QString sifir = QStringLiteral("0"), bir_ = QStringLiteral("1");
    F(d, "KAYDEDEN").setValue(AktifKullanici);
    F(d, "FATURALANDI").setValue(sifir);
    F(d, "GELEN_GIDEN").setValue(AlinanTeklif ? bir_ : sifir);
    // Date and time come from one clock reading. Two readings around midnight could pair 23:59
    // with the next day's date.
    const QDateTime simdi = platform::now();
    F(d, "SAATI").setValue(simdi.time());
    F(d, "TARIHI").setValue(simdi.date());
    // a new quotation starts on an empty working set, also without the rates of the one shown before
    calismaSetiniBosalt();
    const bool a = AlinanTeklif;
    const QString kdv = yon(a, "KDV_ORAN");
    F(d, "KDV_ORAN").setValue(kdv.isEmpty() ? QVariant() : QVariant(kdv.toDouble()));
    F(d, "KDVDH").setValue(yon(a, "KDV_DAHIL"));
    F(d, "ISK_KUL").setValue(yon(a, "TEKALT_ISK_K"));
    if (!yon(a, "TEKALT_ISK_O").isEmpty()) F(d, "ISK_ORANI").setValue(yon(a, "TEKALT_ISK_O").toDouble());
    F(d, "DIPNOP_KUL").setValue(yon(a, "ALT_BILGI"));
    F(d, "STOK_ISK_KUL").setValue(yon(a, "STOK_ISK_KUL"));
    // The guard above would do this only at the end of the method, but the focus call that follows
    // needs the controls connected already.
    Teklif_S.enabled = true;
    if (ITeklifFormu* k = tekForm()) k->Odakla(QStringLiteral("DBEditTIC_UNVANI"));
}

void TD_Teklif::Teklif_DsAfterScroll(db::DataSet& DataSet) {
    // A search moves through many rows; loading the details for each would be wasted work.
    // TeklifLocate calls this method once itself when the search is over.
    if (LocateAktif) return;
    detaylariAc();
    // A quotation being inserted has no stored rows, and loading would replace the working set
    // just emptied for it.
    if (DataSet.state() != db::DataSetState::Insert && !DataSet.isEmpty()) calismaSetiniYukle();
    if (ITeklifFormu* k = tekForm()) {
        TeklifDovizObjAyar();
        k->IskontoGridAyarla();
    }
}

bool TD_Teklif::TeklifLocate(const QString& Alan, const QVariant& Deger) {
    if (!Teklif_Ds.active()) ac(Teklif_Ds, QStringLiteral("SELECT * FROM TEKLIF"));
    bool bulundu = false;
    {
        // The inner block ends the flag before Teklif_DsAfterScroll is called below; with the flag
        // still set that call would return at once. It runs after a failed search too, so the
        // details match whichever row is current.
        Bayrak la(LocateAktif, true);
        bulundu = Teklif_Ds.locate(Alan, Deger);
    }
    Teklif_DsAfterScroll(Teklif_Ds);
    return bulundu;
}

void TD_Teklif::iptalOncesi(db::DataSet& d) {
    if (d.state() == db::DataSetState::Edit) {
        // A refusal aborts before anything has been touched, so the typed quotation stays as it
        // was.
        if (!evet(T("Teklifte yapılan değişiklikler iptal edilecektir. Emin misiniz?"), false)) db::Abort();
        if (TeklifHr_T.editing()) TeklifHr_T.cancel();
        TeklifDurum = 1;
        // By the time iptalSonrasi runs, the header has left the edit state and no longer shows
        // which kind of cancel it was; this flag carries that over. A cancelled new quotation has
        // nothing stored to reload, and its working set is emptied here instead.
        iptalYukle_ = true;
        return;  // the after-cancel reload brings the stored quotation back, rates included
    }
    if (!evet(T("Teklifi iptal etmek istediğinizden emin misiniz?"), false)) db::Abort();
    TeklifDurum = 0;
    iptalYukle_ = false;
    if (ITeklifFormu* k = tekForm()) k->TeklifButonayarla(0);
    calismaSetiniBosalt();
}

void TD_Teklif::iptalSonrasi() {
    // The rollback comes before the reload, so the details are read from the stored state and not
    // from an unfinished transaction.
    VeriModuluRollback(D_Genel->Lumora_DB);
    if (iptalYukle_) Teklif_DsAfterScroll(Teklif_Ds);
    iptalYukle_ = false;
}

void TD_Teklif::TeklifDovizObjAyar() {
    ITeklifFormu* k = tekForm();
    if (!k) return;
    // The account's part needs the program setting and the account's own flag; the quotation's
    // switch DVZKUL comes on top. With the setting and CRDVZKUL at "1" but DVZKUL at "0", cari is
    // true, while the third argument is false and the foreign totals are hidden.
    const bool cari = ayarBir("DVZKUL") && bir(Teklif_Ds, "CRDVZKUL");
    belge::dovizSekmeleri(*k, cari, cari && bir(Teklif_Ds, "DVZKUL"), true);
    k->KontrolGorunur(QStringLiteral("DovizToplamlari"), TeklifDovizKullan());
    k->IskontoKutulari();
}

// ---- calculation

bool TD_Teklif::KurAktar() {
    const QDate tarih = F(Teklif_Ds, "TARIHI").asDate();
    // Rates are looked up by date, so without a valid one TekKur_T is left untouched and the
    // caller gets false.
    if (!tarih.isValid()) {
        kutu(T("Öncelikle İşlem Tarihini Girmelisiniz"), "Dikkat", 0);
        belge::ilkSayfadaOdakla(tekForm(), "DBDateEditTARIHI");
        return false;
    }
    fatura::KurTablosunuDoldur(TekKur_T, tarih);
    return true;
}

bool TD_Teklif::TeklifDovizKullan() {
    // The order matters: the test for an open dataset stands before the two field reads, which
    // need one.
    return ayarBir("DVZKUL") && Teklif_Ds.active() && bir(Teklif_Ds, "DVZKUL") && bir(Teklif_Ds, "CRDVZKUL");
}

// The walk over the lines lies in belgeToplamlari; it gets TeklifHrkIslemleri as the calculation
// of a line, with the changed column passed through.
void TD_Teklif::TeklifHareketTopla(const QString& Kolon) {
    belge::belgeToplamlari(Teklif_Ds, TeklifHr_T, TekKur_T, KDV_T, TekToplamHesaplaniyor, TeklifDovizKullan(), btTeklif,
                           [this, &Kolon] { TeklifHrkIslemleri(Kolon); }, bir(Teklif_Ds, "KPBDVZ"), false);
}

// Calculates the current line in three steps that build on each other: the rate goes into the
// line, the second-unit quantity is brought in step, and then prices, discounts and VAT follow
// from both. It has no post of its own.
void TD_Teklif::TeklifHrkIslemleri(const QString& Kolon) {
    const BelgeAyarlari a = belgeAyarlari();
    DataSetTablo baslik(Teklif_Ds), satir(TeklifHr_T), kur(TekKur_T), kdv(KDV_T);
    const bool doviz = TeklifDovizKullan(), kpb = bir(Teklif_Ds, "KPBDVZ");
    BelgeHrKurAktar(a, baslik, satir, kur, doviz, kpb, false);
    db::DataSet& l = TeklifHr_T;
    if (!l.editing()) l.edit();
    // The column tells which quantity was typed. Without one from the caller the form's selected
    // column is taken, and without a form an empty name.
    belge::ikinciBirimMiktari(l, Kolon.isEmpty() ? (tekForm() ? tekForm()->SeciliKolon() : QString()) : Kolon);
    BelgeHrkIslemleri(a, baslik, satir, kur, kdv, doviz, kpb, false, btTeklif);
}

void TD_Teklif::calismaSetiKurallari() {
    TeklifHr_T.onCalcFields = [this](db::DataSet& d) {
        // Without an open header row or any discount in use there is nothing to derive, and the
        // calculated fields are left alone. The row is read through d, the dataset being
        // calculated.
        if (!Teklif_Ds.active() || Teklif_Ds.isEmpty() || !indirimVar(Teklif_Ds)) return;
        DataSetTablo baslik(Teklif_Ds), satir(d), kur(TekKur_T);
        BelgeHrHesaplananAlanlar(baslik, satir, kur, TekKur_T.active() && TeklifDovizKullan());
    };
    // a change of the lines, the rates or the payment plan edits the quotation, except while it loads
    auto baslikDuzenle = [this](db::DataSet&) {
        if (AcilacakTeklifKodu == 0 && !yukleniyor_ && Teklif_Ds.active() && !Teklif_Ds.editing()) Teklif_Ds.edit();
    };
    TeklifHr_T.afterInsert = [baslikDuzenle](db::DataSet& d) {
        // A new line starts with -1 instead of a stock key, until StokBilgiTeklifAktar copies one
        // in.
        F(d, "BLSTKODU").setValue(-1.0);
        baslikDuzenle(d);
    };
    TeklifHr_T.afterEdit = baslikDuzenle;
    // a quantity typed into its column is rounded to its precision when the line is posted
    TeklifHr_T.beforePost = [this](db::DataSet& d) {
        if (yukleniyor_ || AcilacakTeklifKodu != 0) return;
        const QString kolon = tekForm() ? tekForm()->SeciliKolon() : QString();
        // Only the column being typed in is rounded; a quantity derived from the other one is left
        // alone here. With MIKTAR_HAS at 2, a typed 1.237 is stored as 1.24.
        if (kolon == QLatin1String("MIKTARI")) F(d, "MIKTARI").setValue(yuvarla(sayi(d, "MIKTARI"), ayarSayi("MIKTAR_HAS")));
        else if (kolon == QLatin1String("MIKTARI2"))
            F(d, "MIKTARI2").setValue(yuvarla(sayi(d, "MIKTARI2"), ayarSayi("BIRIM2_HAS")));
    };
    TeklifHr_T.beforeDelete = [this, baslikDuzenle](db::DataSet& d) {
        if (yukleniyor_) return;
        // The question comes before the header is put into edit, so a refused delete leaves a
        // browsed quotation in browse.
        if (SilmeOnayiSor && !evet(T("Teklif Hareketi Silinsin mi?"), false)) db::Abort();
        baslikDuzenle(d);
    };
    auto topla = [this](db::DataSet& d) {
        // Every condition blocks a run that would be wrong or endless: totals already running,
        // rows being loaded, the form still opening, no line, or a header that is not being
        // edited.
        if (!TekToplamHesaplaniyor && !yukleniyor_ && AcilacakTeklifKodu == 0 && !d.isEmpty() && Teklif_Ds.editing())
            toplaYerinde();
    };
    TeklifHr_T.afterPost = topla;
    // Unlike the hook for posts, this one has no test for an empty table: deleting the last line
    // must still bring the totals up to date.
    TeklifHr_T.afterDelete = [this](db::DataSet&) {
        if (!TekToplamHesaplaniyor && !yukleniyor_ && Teklif_Ds.editing()) toplaYerinde();
    };
    TeklifHr_T.afterScroll = [this](db::DataSet& d) {
        if (TeklifFormAcik && !yukleniyor_) TekEskiStokKodu = d.isEmpty() ? QString() : Metin(d, "STOKKODU");
    };
    // Hooked before the change, unlike the lines: if the header can't go into edit and throws, the
    // rate or payment row has not been altered yet.
    for (TZtMemoryData* t : {&TekKur_T, &Odeme_T}) {
        t->beforeInsert = baslikDuzenle;
        t->beforeEdit = baslikDuzenle;
    }
    Odeme_T.beforeDelete = [this](db::DataSet&) {
        if (!SilmeOnayiSor || yukleniyor_) return;
        if (!evet(T("Ödeme Hareketi Silinmi?"), true)) db::Abort();
        if (Teklif_Ds.active() && !Teklif_Ds.editing()) Teklif_Ds.edit();
    };
}

// ---- the working set

void TD_Teklif::TeklifHrYukle() {
    // With yukleniyor_ set, the line hooks ignore the copied rows. Otherwise loading alone would
    // put the header into edit and start the totals after the posts.
    Bayrak b(yukleniyor_, true);
    if (ITeklifFormu* k = tekForm()) k->SatirlarAyrik(true);
    satirlariKopyala(TeklifHr_Ds, TeklifHr_T);
    if (ITeklifFormu* k = tekForm()) k->SatirlarAyrik(false);
    TeklifHr_T.first();
}

void TD_Teklif::TeklifKurYukle() {
    Bayrak b(yukleniyor_, true);
    satirlariKopyala(TekKur_Ds, TekKur_T);
}

void TD_Teklif::TeklifOdemeYukle() {
    Bayrak b(yukleniyor_, true);
    satirlariKopyala(TekOdeme_Ds, Odeme_T);
}

void TD_Teklif::TeklifKDVYukle() {
    Bayrak b(yukleniyor_, true);
    satirlariKopyala(TekKDV_Ds, KDV_T);
}

void TD_Teklif::calismaSetiniYukle() {
    // Rates go first because the calculated fields of the lines read TekKur_T.
    TeklifKurYukle();
    TeklifHrYukle();
    TeklifKDVYukle();
    TeklifOdemeYukle();
}

// ---- the description

void TD_Teklif::Aciklamaduzenle(int AcDrm) {
    db::DataSet& h = Teklif_Ds;
    const bool a = alinan(h);
    ITeklifFormu* k = tekForm();
    // The form's text is looked at as well, since an emptied edit box may not have reached the
    // field yet.
    const bool bos = Metin(h, "ACIKLAMA").isEmpty() || (k && k->AciklamaMetni().isEmpty());
    if (AcDrm == 1 && (!bos || yon(a, "OTOACKLM") != QLatin1String("1"))) return;
    const int n = TeklifHr_T.active() ? TeklifHr_T.recordCount() : 0;
    // Integer division shares 50 among the lines: 4 lines give 12 each, 60 lines give 0. An empty
    // table keeps the full 50, which also avoids dividing by zero.
    belge::aciklamaDuzenle(h, TeklifHr_T, n == 0 ? 50 : 50 / n, yon(a, "OTOACADET").toInt(), yon(a, "ACIKBSL").toInt(),
                           yukleniyor_);
}

// ---- the save

void TD_Teklif::kayitOncesi(db::DataSet& h) {
    const bool yeni = h.state() == db::DataSetState::Insert;
    const bool a = alinan(h);
    ITeklifFormu* k = tekForm();
    if (k) k->Odakla(QStringLiteral("DBEditTIC_UNVANI"));
    // the number, unless a new quotation draws it
    if (Metin(h, "TEKLIF_NO").trimmed().isEmpty() && (yon(a, "TEKOTONO") != QLatin1String("1") || !yeni)) {
        kutu(T("Teklif Numarasını girmelisiniz..."), "Dikkat", 0x40);
        belge::ilkSayfadaOdakla(k, "DBEditTEKLIF_NO");
        db::Abort();
    }
    // Lines and description are finished before the transaction opens, so a refusal up to here has
    // nothing to roll back.
    satirlariHazirla(k, TeklifHr_T);
    Aciklamaduzenle(1);
    // from here to the commit: one transaction
    kayit_.yaz(
        false,
        [&] {
            // The key must exist before the four transfers below, as each reads BLTKKODU from the
            // header for its rows.
            anahtarAta(F(h, "BLTKKODU"), "TEKLIF_GEN");
            if (yeni && yon(a, "TEKOTONO") == QLatin1String("1") && Metin(h, "TEKLIF_NO").trimmed().isEmpty())
                F(h, "TEKLIF_NO").setValue(belge::numaraUret(
                    a ? QStringLiteral("TEKLIFGLNO_GEN") : QStringLiteral("TEKLIFGDNO_GEN"), yon(a, "TEKBASEK"),
                    yon(a, "TEKBASSAYI"), yon(a, "TEKSONEK"), "Teklif numarası alınamadı:"));
            TeklifHrAktar();
            TeklifKurAktar();
            TeklifOdemeAktar();
            TeklifKDVAktar();
        },
        [this] { kayitBasarisiz(); });
}

void TD_Teklif::TeklifHrAktar() {
    db::DataSet& h = Teklif_Ds;
    const QVariant k = F(h, "BLTKKODU").value();
    if (!TeklifHr_Ds.active()) detaylariAc();
    Bayrak y(yukleniyor_, true);
    if (h.state() == db::DataSetState::Edit) {
        // the stored lines the form removed
        QSet<double> kalanlar;
        // Collects the keys still in the working set; a stored line whose key is missing here was
        // removed by the user. With stored keys 10, 11, 12 and a set of 10, 12 and one new line,
        // only 11 is deleted.
        for (TeklifHr_T.first(); !TeklifHr_T.eof(); TeklifHr_T.next()) kalanlar.insert(sayi(TeklifHr_T, "BLTHKODU"));
        SormadanSil s;
        for (TeklifHr_Ds.first(); !TeklifHr_Ds.eof();) {
            // A removal already makes the following row current, so next() runs only for a kept
            // line; calling it in both cases would skip rows.
            if (!kalanlar.contains(sayi(TeklifHr_Ds, "BLTHKODU"))) TeklifHr_Ds.remove();
            else TeklifHr_Ds.next();
        }
    }
    int yeni = 0;
    // Counts the lines without a key, so two new lines among five ask for a block of two. The
    // block has to live until the last post, where beforePost assigns the keys.
    for (TeklifHr_T.first(); !TeklifHr_T.eof(); TeklifHr_T.next())
        if (sayi(TeklifHr_T, "BLTHKODU") <= 0) ++yeni;
    // the keys of the new lines in one draw
    const GenIdBlogu satirAnahtarlari(D_Genel->NewKodu_SQL, QStringLiteral("TEKLIFHR_GEN"), yeni);
    for (TeklifHr_T.first(); !TeklifHr_T.eof(); TeklifHr_T.next()) {
        const double anahtar = sayi(TeklifHr_T, "BLTHKODU");
        // a stored line is edited in place; any other, also one copied from another document, is a new row
        if (anahtar > 0 && TeklifHr_Ds.locate(QStringLiteral("BLTHKODU"), anahtar)) TeklifHr_Ds.edit();
        else TeklifHr_Ds.append();
        // Both keys are left out: an edited line must keep its stored key, an appended one gets a
        // new one on posting, and a line copied from another document must not bring that
        // document's header key along.
        alanlariKopyala(TeklifHr_T, TeklifHr_Ds, {"BLTHKODU", "BLTKKODU"});
        F(TeklifHr_Ds, "BLTKKODU").setValue(k);
        TeklifHr_Ds.post();
    }
}

void TD_Teklif::TeklifKurAktar() {
    if (!TekKur_T.active()) return;
    const QVariant k = F(Teklif_Ds, "BLTKKODU").value();
    if (!TekKur_Ds.active()) detaylariAc();
    Bayrak y(yukleniyor_, true);
    // rate rows are never deleted by the save
    for (TekKur_T.first(); !TekKur_T.eof(); TekKur_T.next()) {
        const double anahtar = sayi(TekKur_T, "BLTHKODU");
        // A rate row with a known key is updated in place and any other is appended, so saving the
        // same quotation twice does not double its rates.
        if (anahtar > 0 && TekKur_Ds.locate(QStringLiteral("BLTHKODU"), anahtar)) TekKur_Ds.edit();
        else TekKur_Ds.append();
        alanlariKopyala(TekKur_T, TekKur_Ds, {"BLTHKODU", "BLTKKODU"});
        F(TekKur_Ds, "BLTKKODU").setValue(k);
        TekKur_Ds.post();
    }
}

void TD_Teklif::yenidenYaz(TZtAdQuery& Hedef, TZtMemoryData& Kaynak, const char* Tablo, const char* Anahtar) {
    const QVariant k = F(Teklif_Ds, "BLTKKODU").value();
    const QString tablo = QString::fromLatin1(Tablo);
    // Deletes all stored rows of the quotation and inserts the working set again. Three stored
    // payments with one removed become three deletes and two inserts with new keys. The table name
    // can't be a bound parameter and is put into the text; callers pass literals.
    calistir(QStringLiteral("DELETE FROM %1 WHERE BLTKKODU=:K").arg(tablo), {k});
    // Reopened with a condition that matches no row of a quotation, which gives an empty dataset
    // to append to without reading back what was just deleted.
    ac(Hedef, QStringLiteral("SELECT * FROM %1\nWHERE BLTKKODU IS NULL").arg(tablo));
    if (!Kaynak.active()) return;
    Bayrak y(yukleniyor_, true);
    for (Kaynak.first(); !Kaynak.eof(); Kaynak.next()) {
        Hedef.append();
        alanlariKopyala(Kaynak, Hedef, {Anahtar, "BLTKKODU"});
        F(Hedef, "BLTKKODU").setValue(k);
        Hedef.post();
    }
}

void TD_Teklif::TeklifOdemeAktar() { yenidenYaz(TekOdeme_Ds, Odeme_T, "TEKLIF_ODEME", "BLTK_ODKODU"); }

void TD_Teklif::TeklifKDVAktar() { yenidenYaz(TekKDV_Ds, KDV_T, "TEKLIF_KDV", "BLKDVKODU"); }

void TD_Teklif::kayitSonrasi(db::DataSet& h) {
    // The commit belongs here, after the header itself is posted, so details and header become
    // permanent together; a failing commit takes the same way back as a failing write.
    kayit_.onayla([this] { kayitBasarisiz(); });
    // the working set takes the stored rows with their keys
    Teklif_DsAfterScroll(h);
    // Set after the commit and the reload, so it does not name a quotation whose save was rolled
    // back.
    KaydedilenTeklifBlKodu = sayi(h, "BLTKKODU");
}

// ---- the delete

void TD_Teklif::silmeOncesi(db::DataSet& d) {
    // The questions are asked before the transaction starts, so none stays open while a dialog
    // waits for an answer.
    ticari::silmeSorulari(d, "Lütfen Teklif kaydını tamamlayınız!..", "Soru");
    silme_.yaz(
        false,
        [&] {
            const QVariant k = silmeyeBasla(d, TeklifFormAcik, TeklifHr_T);
            {
                SormadanSil s;
                // No next() is needed: each removal makes the following line current, and the loop
                // ends when the dataset is empty.
                for (TeklifHr_Ds.first(); !TeklifHr_Ds.isEmpty();) TeklifHr_Ds.remove();
            }
            calistir(QStringLiteral("DELETE FROM TEKLIF_ODEME WHERE BLTKKODU=:K"), {k});
            calistir(QStringLiteral("DELETE FROM TEKLIFKUR WHERE BLTKKODU=:K"), {k});
            calistir(QStringLiteral("DELETE FROM TEKLIF_KDV WHERE BLTKKODU=:K"), {k});
        },
        [this] { silmeBasarisiz(); });
}

void TD_Teklif::silmeBasarisiz() {
    // After the rollback the removed lines exist again in the database but not in the open
    // datasets, so the details are reopened and the working set is filled from them.
    silme_.geriAl([this] {
        detaylariAc();
        if (!Teklif_Ds.isEmpty()) calismaSetiniYukle();
    });
}

void TD_Teklif::silmeSonrasi() {
    // The commit goes first; the form's state and the working set are cleared for a quotation that
    // is really gone.
    silme_.onayla([this] { silmeBasarisiz(); });
    TeklifDurum = 0;
    if (ITeklifFormu* k = tekForm()) k->TeklifButonayarla(0);
    KaydedilenTeklifBlKodu = 0;
    calismaSetiniBosalt();
}

// ---- the account and the stock

void TD_Teklif::CariBilgiTeklifAktar() {
    if (!D_Cari) return;
    db::DataSet &c = D_Cari->Cari_Ds, &h = Teklif_Ds;
    if (!h.editing()) h.edit();
    const bool a = alinan(h);
    // These fields have the same name on both sides; the ones that differ, such as OZEL_KOD and
    // CROZELKODU, follow one by one.
    for (const char* n : {"BLCRKODU", "CARIKODU", "UNVANI", "ADRES1", "IL1", "ILCE1", "VERGI_NO", "TEL1", "FAX"})
        F(h, n).setValue(F(c, n).value());
    F(h, "CROZELKODU").setValue(F(c, "OZEL_KOD").value());
    F(h, "CRGRUBU").setValue(F(c, "GRUBU").value());
    F(h, "CRALTGRUP").setValue(F(c, "ALTGRUP").value());
    // Trimming removes the joining blank when one part is empty, and leaves an empty text instead
    // of a single blank when both are.
    F(h, "ADISOYADI").setValue((Metin(c, "ADI") + QLatin1Char(' ') + Metin(c, "SOYADI")).trimmed());
    F(h, "VERGI_DAIRE").setValue(F(c, "VERGI_DR").value());
    F(h, "STOK_FIYAT").setValue(F(c, "STOK_FIYATI").value());
    // Without foreign currency in both the program and the account, the currency is cleared and
    // the flags are set to "0", so nothing remains from an account chosen earlier.
    if (!ayarBir("DVZKUL") || !bir(c, "DVZKUL")) {
        F(h, "DVZBRM").clear();
        for (const char* n : {"CRDVZKUL", "DVZKUL"}) F(h, n).setValue(QStringLiteral("0"));
        F(h, "KPBDVZ").setValue(QStringLiteral("1"));
    } else {
        F(h, "DVZBRM").setValue(F(c, "DVZBRM").value());
        F(h, "CRDVZKUL").setValue(F(c, "DVZKUL").value());
        F(h, "DVZKUL").setValue(yon(a, "DVZKUL"));
        // Reads the DVZKUL written one line above, so the order must stay. If the direction's
        // default there is "0", KPBDVZ becomes "1" whatever its own setting says.
        F(h, "KPBDVZ").setValue(bir(h, "DVZKUL") ? yon(a, "KPBDVZ") : QStringLiteral("1"));
    }
    F(h, "CARI_ISK_KUL").setValue(F(c, "ISKONTO").value());
    F(h, "CARI_ISK_ORAN").setValue(F(c, "ISK_ORAN").value());
    if (yon(a, "TEKALT_ISK_K") == QLatin1String("1")) {
        F(h, "ISK_KUL").setValue(QStringLiteral("1"));
        const double o = yon(a, "TEKALT_ISK_O").toDouble();
        // The direction's rate wins when it is above 0, otherwise the account's applies: a setting
        // of 5 gives 5, a setting of 0 with an account rate of 7 gives 7.
        F(h, "ISK_ORANI").setValue(o > 0 ? o : sayi(c, "ISK_ORAN"));
    } else {
        F(h, "ISK_KUL").setValue(QStringLiteral("0"));
    }
}

void TD_Teklif::StokBilgiTeklifAktar() {
    if (!D_Stok) return;
    db::DataSet &l = TeklifHr_T, &s = D_Stok->Stok_Ds, &h = Teklif_Ds;
    TekEskiStokKodu = belge::stokSatiriniAc(l);
    for (const char* n : {"BLSTKODU", "STOKKODU", "BARKODU", "CINSI", "OZEL_KODU", "BIRIMI", "BIRIM_CARPAN", "UYARI",
                          "MIN_STOK", "MAX_STOK", "SONKUL_TARIHI", "SONKUL_UYARI", "SIP_EKLE", "DVZBRM", "ACIKLAMA1"})
        F(l, n).setValue(F(s, n).value());
    F(l, "BIRIM2").setValue(F(s, "BIRIM_2").value());
    F(l, "SIP_MIN").setValue(F(s, "SIP_MIN_ADET").value());
    F(l, "SIP_MAX").setValue(F(s, "SIP_EKLE_ADET").value());
    F(l, "ALTGRUBU").setValue(F(s, "ALTGRUP").value());
    F(l, "GRUBU").setValue(F(s, "GRUP_ADI").value());
    // A quantity already entered survives a change of stock; only a zero or empty one becomes 1.
    if (sayi(l, "MIKTARI") == 0) F(l, "MIKTARI").setValue(1.0);
    const double carpan = sayi(l, "BIRIM_CARPAN");
    // The test on carpan prevents a division by zero. A quantity of 24 with a factor of 12 gives 2
    // in the second unit.
    if (carpan > 0 && sayi(l, "MIKTARI") > 0)
        F(l, "MIKTARI2").setValue(yuvarla(sayi(l, "MIKTARI") / carpan, ayarSayi("BIRIM2_HAS")));
    // A stock rate of 0 counts as not set, and the quotation's KDV_ORAN is used instead.
    F(l, "KDV_ORANI").setValue(sayi(s, "KDV") > 0 ? sayi(s, "KDV") : sayi(h, "KDV_ORAN"));
    const bool a = alinan(h);
    const char* kul = a ? "ALIS_ISK_KUL" : "SATIS_ISK_KUL";
    F(l, "STOK_ISK_ORAN").setValue(bir(s, kul) ? sayi(s, a ? "ALIS_ISK_ORANI" : "SATIS_ISK_ORANI") : 0.0);
    // a received quotation reads the purchase price, a given one the account's price list
    belge::kartFiyati(l, h, s, D_Stok->StokDvz_Ds, a, "KPBDVZ");
    {
        // Posting under the flag keeps beforePost from rounding and afterPost from starting the
        // totals; they are run once below, when the line is complete.
        Bayrak y(yukleniyor_, true);
        if (l.editing()) l.post();
    }
    toplaYerinde();
}

void TD_Teklif::toplaYerinde() {
    // the totals walk the lines: the current one stays current
    db::DataSet& l = TeklifHr_T;
    // A bookmark is taken only from a line that is not being edited, because returning to it would
    // move the cursor and so end the edit. Otherwise it stays invalid and the jump back is left
    // out.
    const db::Bookmark b = l.active() && !l.isEmpty() && !l.editing() ? l.bookmark() : db::Bookmark();
    TeklifHareketTopla();
    if (b.valid() && l.bookmarkValid(b)) l.gotoBookmark(b);
}

// ---- groups and registration

void ComboTeklifGrupAktar(QComboBox& Combo) {
    belge::grupAdlariniDoldur(Combo, D_Teklif ? &D_Teklif->TekGrup_Ds : nullptr, "TEKLIF_GRUP");
}

void TeklifModulKaydet() {
    // The cast to a void pointer keeps the deleter made for TD_Teklif, so releasing the last
    // reference still runs its destructor.
    anaf::ModulKaydet(QStringLiteral("D_Teklif"),
                      [] { return std::static_pointer_cast<void>(std::make_shared<TD_Teklif>()); });
}
