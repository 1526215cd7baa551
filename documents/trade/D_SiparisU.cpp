// The order data module: its datasets, the working set and the copy buffers,
// the rules of the detail datasets and of the stock-to-order list, the
// calculated fields, the header's lifecycle (new order, edit, load, cancel)
// and the calculation.
#include "documents/trade/D_SiparisU.h"

#include "documents/invoice/FaturaIc.h"
#include "documents/trade/SiparisIc.h"
#include "documents/trade/TicariIc.h"

#include "accounts/D_CariU.h"
#include "documents/common/BelgeYasam.h"
#include "company/BelgeAktarimi.h"
#include "documents/common/BelgeCalisma.h"
#include "documents/common/BelgeHesapU.h"
#include "documents/common/DataSetTablo.h"
#include "platform/Clock.h"
#include "platform/db/Abort.h"
#include "shell/generaldata/GrupKaynaklari.h"
#include "shell/generaldata/Hassasiyet.h"
#include "shell/generaldata/K_GrupU.h"
#include "shell/mainwindow/AnaF.h"
#include "shell/services/HataYakala.h"
#include "stock/D_StokU.h"

#include <QComboBox>

// While SipToplamHesaplaniyor is set, posting a line does not start another totals run;
// SipSeriGirisAktif switches on the quantity check for serial rows.
bool SiparisFormAcik = false, SiparisListesiAcik = false, EskiSiparisSecimi = false, SipToplamHesaplaniyor = false, SipSeriGirisAktif = false;
// SipSatirSayaci is the last line number handed out: a new line raises it first and then takes it
// as BLSNKODU.
int SiparisDurum = 0, SipSatirSayaci = 0;
// While this is not 0, new lines get no number, the header is not put into edit and no totals are
// run.
double AcilacakSiparisKodu = 0;
QString SipEskiStokKodu;
ISiparisFormu* K_SiparisF = nullptr;
TD_Siparis* D_Siparis = nullptr;

using namespace siparis;

namespace {

using db::FieldKind;
using db::FieldType;
using ticari::metinler;
using ticari::sayilar;

// The columns of SIPARISHR that a line carries (the copy buffer has all but
// the two keys and the foreign discount amounts).
const char* const kSatirSayilari =
    "BLSTKODU MIKTARI MIKTARI2 KPB_FIYAT KPB_ARATUTAR KPB_TOPTUTAR DVZ_FIYAT DVZ_ARATUTAR DVZ_TOPTUTAR ISK_ARATUTAR "
    "KDV_ORANI KDV_TUTAR BIRIM_CARPAN CARI_ISK_ORAN CARI_ISK_TUTAR ISK_ORAN_1 ISK_TUTAR1 ISK_ORAN_2 ISK_TUTAR2 "
    "ISK_ORAN_3 ISK_TUTAR3 STOK_ISK_ORAN STOK_ISK_TUTAR MAX_STOK MIN_STOK SIP_MIN SIP_MAX BLSNKODU";
const char* const kDvzIndirimleri =
    "DVZ_ISK_ARATUTAR DVZ_CARI_ISK_TUTAR DVZ_ISK_TUTAR1 DVZ_ISK_TUTAR2 DVZ_ISK_TUTAR3 DVZ_STOK_ISK_TUTAR";
// Column name and field length. The open lines and the copy buffer are built from the same list,
// so a text that fits one fits the other.
const std::initializer_list<std::pair<const char*, int>> kSatirMetinleri{
    {"STOKKODU", 30},  {"CINSI", 50},    {"BIRIMI", 15},       {"BIRIM2", 15},   {"DVZBRM", 4},     {"GRUBU", 15},
    {"ALTGRUBU", 15},  {"UYARI", 1},     {"SONKUL_UYARI", 1},  {"SIP_EKLE", 1},  {"BARKODU", 30},   {"OZEL_KODU", 15},
    {"EKBILGI_1", 30}, {"EKBILGI_2", 30}, {"EKBILGI_3", 30},   {"EKBILGI_4", 30}};

// Builds the same serial row layout three times. Anahtarli adds BLSSKODU, which the two working
// tables have and the copy buffer does not.
void seriAlanlari(TZtMemoryData& t, const char* ad, bool Anahtarli) {
    t.name = QString::fromLatin1(ad);
    if (Anahtarli) sayilar(t, "BLSSKODU");
    sayilar(t, "BLSHKODU");
    metinler(t, {{"IS_TURU", 1}, {"SERINO", 40}, {"CARIKODU", 30}});
    t.addField(QStringLiteral("TARIHI"), FieldType::Date);
    metinler(t, {{"OZEL_KODU", 30}, {"KONTROL", 1}});
    sayilar(t, "DONUSUM");
    metinler(t, {{"ACIKLAMA", 60}});
    t.addField(QStringLiteral("GRN_TRH"), FieldType::Date);
    metinler(t, {{"STOKKODU", 30}});
    sayilar(t, "BLSPKODU");
    metinler(t, {{"ANASERINO", 40}, {"MARKASI", 40}, {"MODELI", 40}});
}

const char* const kAraKolonlari =
    "BLSPKODU, BLCRKODU, TARIHI, SAATI, ADISOYADI, UNVANI, VERGI_NO, VERGI_DAIRE, ISK_KUL, DIPNOP_KUL, ACIKLAMA, "
    "TOPLAM_ARA, TOPLAM_ISK_OZ, TOPLAM_ISK_ST, TOPLAM_IS_ALT, TOPLAM_ISKONTO, TOPLAM_KDV, TOPLAM_GENEL, GELEN_GIDEN, "
    "KDVDH, KDV_ORAN, OZEL_KODU, GRUBU, CARIKODU, CROZELKODU, DVZKUL, KPBDVZ, DVZBRM, CRDVZKUL, CRGRUBU, CRALTGRUP, "
    "NOT1, NOT2, KAYDEDEN, DUZENLEYEN, ONAY_KODU, TOPLAM, TOPLAM_DOVIZ, TOPLAM_ISK_YZ, ISK_ORANI, CARI_ISK_KUL, "
    "CARI_ISK_ORAN, STOK_ISK_KUL, ISK_KUL1, ISK_KUL2, ISK_KUL3, ISK_ORAN1, ISK_ORAN2, ISK_ORAN3, TPL_CR_ISK, TPL_ISK1, "
    "TPL_ISK2, TPL_ISK3, TPL_ST_ISK, SIPARIS_NO, FATURALANDI, DVZ_TOPLAM, DVZ_TOPISK, DVZ_TOPARA, DVZ_TOPKDV, ADRES1, "
    "IL1, ILCE1, TEL1, FAX, STOK_FIYAT, TES_TARIHI, MIKTAR1_TOPLAM, MIKTAR2_TOPLAM, TOPLAM_ISKYUZDESI, YUVARLAMA, "
    "YUVARLAMA_DVZ, VADESI, PAZ_PERSONELK";
const char* const kAra2Kolonlari =
    "BLSPKODU, BLCRKODU, TARIHI, SAATI, UNVANI, ACIKLAMA, TOPLAM_GENEL, GELEN_GIDEN, OZEL_KODU, GRUBU, CARIKODU, "
    "DVZKUL, KPBDVZ, DVZBRM, TOPLAM_DOVIZ, SIPARIS_NO, FATURALANDI, TES_TARIHI, VADESI";

using fatura::belgeAyarlari;
using ticari::indirimVar;

} // namespace

// The stock module's way into STOKSIP: through StokSip_Ds and its rules.
struct TD_Siparis::Liste : stok::SiparisListesi {
    // A reference is enough: the module owns this object through liste_ and withdraws it from the
    // stock module before it is destroyed.
    TD_Siparis& m;
    explicit Liste(TD_Siparis& M) : m(M) {}
    // Reopens StokSip_Ds on the rows of one stock card. The namespace must be written out, because
    // this member hides the function of the same name.
    void ac(double BlStKodu) { siparis::ac(m.StokSip_Ds, QStringLiteral("SELECT * FROM STOKSIP\nWHERE BLSTKODU = :BLSTKODU"), {BlStKodu}); }
    // Leaves StokSip_Ds open on the rows of that card, so the call replaces whatever selection the
    // dataset had before.
    bool StokVar(double BlStKodu) override {
        ac(BlStKodu);
        return !m.StokSip_Ds.isEmpty();
    }
    // Writes only what the caller knows. The date and the "0" in EKLENDI come from the afterInsert
    // rule of StokSip_Ds, and the key from its beforePost rule.
    void Ekle(double BlStKodu, const QString& StokKodu, const QString& Cinsi, double Miktar) override {
        db::DataSet& ds = m.StokSip_Ds;
        // An open dataset keeps its selection, so a call that follows StokVar adds to the rows
        // already read.
        if (!ds.active()) ac(BlStKodu);
        ds.append();
        F(ds, "BLSTKODU").setValue(BlStKodu);
        F(ds, "STOKKODU").setValue(StokKodu);
        F(ds, "CINSI").setValue(Cinsi);
        F(ds, "MIKTARI").setValue(Miktar);
        ds.post();
    }
};

// The base class is constructed before IBSQL1, so its constructor may bind the reference but must
// not use the query yet.
TD_Siparis::TD_Siparis()
    : belge::BelgeModulu(belge::Siparis, IBSQL1), Siparis_Ds(D_Genel->Lumora_DB), SiparisHr_Ds(D_Genel->Lumora_DB), SipKur_Ds(D_Genel->Lumora_DB),
      SipKDV_Ds(D_Genel->Lumora_DB), SipGrup_Ds(D_Genel->Lumora_DB), SeriNo_Ds(D_Genel->Lumora_DB),
      StokSip_Ds(D_Genel->Lumora_DB), Siparis_Ara_Ds(D_Genel->Lumora_DB), SiparisAra2_Ds(D_Genel->Lumora_DB),
      IBSQL1(D_Genel->Lumora_DB), Seri_Q(D_Genel->Lumora_DB), Birim_Q(D_Genel->Lumora_DB),
      liste_(std::make_unique<Liste>(*this)) {
    // Set before the setup steps, so that code they call can already reach the module through the
    // global.
    D_Siparis = this;
    adliVeriler({&Siparis_Ds, &SiparisHr_Ds, &SipKur_Ds, &SipKDV_Ds, &SipGrup_Ds, &SeriNo_Ds, &StokSip_Ds, &Siparis_Ara_Ds,
                 &SiparisAra2_Ds, &SiparisHr_T, &SipKur_T, &KDV_T, &Seri_T, &SeriHr_T, &CopySipHr_T, &CopyKur_T,
                 &CopySeri_T});
    belgeVerileri(Siparis_Ds,
                  {{&SiparisHr_Ds, "SIPARISHR", "BLSHKODU"},
                   {&SipKur_Ds, "SIPARISKUR", nullptr},
                   {&SipKDV_Ds, "SIPARIS_KDV", "KDV_ORANI"},
                   {&SeriNo_Ds, "SERINO_SIPARIS", nullptr}},
                  {&SiparisHr_T, &SipKur_T, &KDV_T, &Seri_T, &SeriHr_T});
    veriKumeleri();
    calismaSeti();
    kopyaTamponlari();
    hesapAlanlari();
    detayKurallari();
    baslikKurallari();
    calismaSetiKurallari();
    // Comes after the setup steps because Ekle depends on the SQL of StokSip_Ds and on its insert
    // and post rules.
    stok::SiparisListesiKaydet(liste_.get());
    belge::modulKaydet(*this, belge::Siparis, SipGrup_S);
}

// The registrations go first, so that neither the stock module nor the shared document code can
// reach the module while its datasets are closing.
TD_Siparis::~TD_Siparis() {
    stok::SiparisListesiKaydet(nullptr);
    belge::modulSil(belge::Siparis);
    kayit_.birak();
    silme_.birak();
    for (db::DataSet* d : std::initializer_list<db::DataSet*>{&Siparis_Ds, &SiparisHr_Ds, &SipKur_Ds, &SipKDV_Ds,
                                                              &SipGrup_Ds, &SeriNo_Ds, &StokSip_Ds, &Siparis_Ara_Ds,
                                                              &SiparisAra2_Ds, &IBSQL1, &Seri_Q, &Birim_Q}) {
        // The header's afterClose closes the line and serial datasets. Without it each dataset is
        // closed just by this loop, and no rule runs in a module that is being taken down.
        d->afterClose = nullptr;
        // An exception leaving a destructor would end the program, so a failed close is swallowed
        // and the remaining datasets still get their turn.
        try {
            d->close();
        } catch (...) {
        }
    }
    // Cleared only when it still points here, so a newer instance that has taken over the global
    // keeps it.
    if (D_Siparis == this) D_Siparis = nullptr;
}

// Gives each dataset its starting SQL and, where something binds to it, its data source. Functions
// such as calismaSetiniYukle and PazarlamaciAktar supply their own SQL when they run.
void TD_Siparis::veriKumeleri() {
    sorgu(Siparis_Ds, &Siparis_S, "Siparis_Ds", "SELECT * FROM SIPARIS");
    sorgu(SiparisHr_Ds, &SiparisHr_S, "SiparisHr_Ds", "SELECT * FROM SIPARISHR");
    sorgu(SipKur_Ds, &SipKur_S, "SipKur_Ds", "SELECT * FROM SIPARISKUR");
    sorgu(SipKDV_Ds, nullptr, "SipKDV_Ds", "SELECT * FROM SIPARIS_KDV");
    sorgu(SipGrup_Ds, &SipGrup_S, "SipGrup_Ds", "SELECT * FROM SIPARIS_GRUP");
    sorgu(SeriNo_Ds, nullptr, "SeriNo_Ds", "SELECT * FROM SERINO_SIPARIS");
    sorgu(StokSip_Ds, &StokSip_S, "StokSip_Ds", "SELECT * FROM STOKSIP");
    // No SQL is passed here because the text is put together from the column list in the next
    // step; the second list works the same way.
    sorgu(Siparis_Ara_Ds, &Siparis_Ara_S, "Siparis_Ara_Ds", nullptr);
    Siparis_Ara_Ds.setSql(QStringLiteral("SELECT ") + QString::fromLatin1(kAraKolonlari) + QStringLiteral(" FROM SIPARIS"));
    sorgu(SiparisAra2_Ds, &SiparisAra2_S, "SiparisAra2_Ds", nullptr);
    SiparisAra2_Ds.setSql(QStringLiteral("SELECT ") + QString::fromLatin1(kAra2Kolonlari) + QStringLiteral(" FROM SIPARIS"));
    for (auto [q, ad] : {std::pair{&IBSQL1, "IBSQL1"}, std::pair{&Seri_Q, "Seri_Q"}, std::pair{&Birim_Q, "Birim_Q"}})
        sorgu(*q, nullptr, ad, nullptr);
}

void TD_Siparis::calismaSeti() {
    SiparisHr_T.name = QStringLiteral("SiparisHr_T");
    sayilar(SiparisHr_T, "BLSHKODU BLSPKODU");
    sayilar(SiparisHr_T, kSatirSayilari);
    sayilar(SiparisHr_T, kDvzIndirimleri);
    metinler(SiparisHr_T, kSatirMetinleri);
    SiparisHr_T.addField(QStringLiteral("SONKUL_TARIHI"), FieldType::Date);
    // Holds display text, not a number: the beforePost rule of the lines writes MIKTARI into it
    // with the decimals of the line's unit.
    metinler(SiparisHr_T, {{"MIKTAR_BRM", 25}});
    ticari::hesapliSatirAlanlari(SiparisHr_T);
    SiparisHr_TS.setDataSet(&SiparisHr_T);
    ticari::kurTablosu(SipKur_T, "SipKur_T", "BLSKKODU BLSPKODU");
    SipKur_TS.setDataSet(&SipKur_T);
    KDV_T.name = QStringLiteral("KDV_T");
    sayilar(KDV_T, "BLKDVKODU BLSPKODU KDV_ORANI KDV_MATRAHI KDV_TUTARI");
    KDV_S.setDataSet(&KDV_T);
    seriAlanlari(Seri_T, "Seri_T", true);
    seriAlanlari(SeriHr_T, "SeriHr_T", true);
    SeriHr_S.setDataSet(&SeriHr_T);
}

void TD_Siparis::kopyaTamponlari() {
    CopySipHr_T.name = QStringLiteral("CopySipHr_T");
    sayilar(CopySipHr_T, kSatirSayilari);
    metinler(CopySipHr_T, kSatirMetinleri);
    CopySipHr_T.addField(QStringLiteral("SONKUL_TARIHI"), FieldType::Date);
    ticari::kurTablosu(CopyKur_T, "CopyKur_T", "");
    seriAlanlari(CopySeri_T, "CopySeri_T", false);
}

void TD_Siparis::hesapAlanlari() {
    belge::dipnotAlanlari(Siparis_Ds, "ASP_", "VSP_");
    belge::listeAlanlari(Siparis_Ara_Ds, SiparisAra2_Ds, SiparisListesiAcik, "Siparişte");
    // Must be added before the loop below, which looks the field up by name to set its display
    // text.
    StokSip_Ds.addField(QStringLiteral("EKLENDI2"), FieldType::Boolean, 0, FieldKind::Calculated);
    // the flags as the lists show them
    for (auto [d, n, metin] : {std::tuple{&StokSip_Ds, "EKLENDI2", "Eklendi;Eklenmedi"},
                               std::tuple{&Siparis_Ara_Ds, "GELEN_GIDEN2", "Alınan;Verilen"},
                               std::tuple{&Siparis_Ara_Ds, "DVZKUL2", "Evet;Hayır"},
                               std::tuple{&Siparis_Ara_Ds, "KPBDVZ2", "KPB;Döviz"},
                               std::tuple{&SiparisAra2_Ds, "GELEN_GIDEN2", "Alınan;Verilen"}})
        d->fieldByName(QString::fromLatin1(n)).displayFormat = T(metin);
    // A row counts as added when its stored flag is "1" or when its pending state is 1, so a row
    // taken into the open order shows as added before anything is stored.
    StokSip_Ds.onCalcFields = [this](db::DataSet& d) {
        F(d, "EKLENDI2").setValue(bir(d, "EKLENDI") || StokSipBekleyen(sayi(d, "BLSSKODU")) == 1);
    };
    // A pending state of 2 only hides the row from the filtered list; this rule deletes nothing.
    StokSip_Ds.onFilterRecord = [this](db::DataSet& d, bool& kabul) { kabul = StokSipBekleyen(sayi(d, "BLSSKODU")) != 2; };
}

// ---- rules of the detail datasets

void TD_Siparis::detayKurallari() {
    auto commit = [](db::DataSet&) { VeriModuluCommit(D_Genel->Lumora_DB); };
    // Shared by lines and rates, which both carry the key of the order. The VAT and serial rules
    // further down fill just the row's own key.
    auto baslikAnahtari = [this](db::DataSet& d) { belge::baslikAnahtari(d, Siparis_Ds, belge::Siparis); };
    SiparisHr_Ds.beforePost = [baslikAnahtari](db::DataSet& d) {
        anahtarAta(F(d, "BLSHKODU"), "SIPARISHR_GEN");
        baslikAnahtari(d);
    };
    SipKur_Ds.beforePost = [baslikAnahtari](db::DataSet& d) {
        anahtarAta(F(d, "BLSKKODU"), "SIPARISKUR_GEN");
        baslikAnahtari(d);
    };
    SipKDV_Ds.beforePost = [](db::DataSet& d) { anahtarAta(F(d, "BLKDVKODU"), "SIPARIS_KDV_GEN"); };
    SeriNo_Ds.beforePost = [](db::DataSet& d) { anahtarAta(F(d, "BLSSKODU"), "SERINO_SIPARIS_GEN"); };
    belge::kendiIslemleri({&SiparisHr_Ds, &SipKur_Ds, &SipGrup_Ds, &StokSip_Ds});
    SipGrup_Ds.beforeInsert = [](db::DataSet& d) {
        if ((GrupKartiAcik || GrupAraKartiAcik) && ZtGenel1) ZtGenel1->SetFocus(GrupAdiKutusu(d));
    };
    SipGrup_Ds.beforePost = [](db::DataSet& d) { anahtarAta(F(d, "BLSGKODU"), "SIPARISGRUP_GEN"); };
    // Any answer but yes aborts the delete and keeps the group. Without ZtGenel1 there is nobody
    // to ask and the delete goes on.
    SipGrup_Ds.beforeDelete = [](db::DataSet&) {
        if (ZtGenel1 && ZtGenel1->MesajGosterONAY(mtKayitSil) != mrYes) db::Abort();
    };
    for (TZtAdQuery* q : {&SipGrup_Ds, &StokSip_Ds})
        q->beforeRefresh = [](db::DataSet& d) { TZtGenelCmp::DataSetYenile(d); };
    StokSip_Ds.afterInsert = [](db::DataSet& d) {
        F(d, "EK_TARIHI").setValue(platform::now().date());
        F(d, "EKLENDI").setValue(QStringLiteral("0"));
    };
    StokSip_Ds.beforePost = [](db::DataSet& d) { anahtarAta(F(d, "BLSSKODU"), "STOKSIP_GEN"); };
    StokSip_Ds.beforeDelete = [](db::DataSet&) {
        // With the question switched off, or without ZtGenel1, the row is deleted unasked.
        if (!SilmeOnayiSor || !ZtGenel1) return;
        const QString soru = T("Sipariş Listesinden silinsin mi?");
        // The hook may answer in place of the message box. It does so by setting accept and
        // leaving its answer in r; otherwise the box is shown and its result decides.
        bool accept = false;
        int r = 0;
        if (ZtGenel1->FOnMessageHook) ZtGenel1->FOnMessageHook(accept, mhtMesajYesNo, soru, r);
        if (!accept) r = ZtGenel1->MessageBox(soru, T("Soru"), 4 + 0x20);
        if (r != mrYes) db::Abort();
    };
    // Both list datasets end their work with a commit on the shared connection, one after a post
    // and the other right after opening, so browsing does not keep a transaction going.
    SiparisAra2_Ds.afterPost = commit;
    Siparis_Ara_Ds.afterOpen = commit;
}

// ---- the header's lifecycle

void TD_Siparis::baslikKurallari() {
    db::DataSet& h = Siparis_Ds;
    // With the form open, its controls are cut off while the defaults are written;
    // yeniSiparisVarsayilanlari connects them again.
    h.beforeInsert = [this](db::DataSet&) {
        if (SiparisFormAcik) Siparis_S.enabled = false;
    };
    h.afterInsert = [this](db::DataSet& d) { yeniSiparisVarsayilanlari(d); };
    h.afterOpen = [this](db::DataSet&) { KaydedilenSiparisBlKodu = 0; };
    h.afterScroll = [this](db::DataSet& d) { Siparis_DsAfterScroll(d); };
    belge::baslikYasami(*this, belge::Siparis, h, Siparis_S, [] { return form(); });
    // Lines and serial rows belong to the current header, so they do not stay open once it is
    // closed.
    h.afterClose = [this](db::DataSet&) {
        SiparisHr_Ds.close();
        SeriNo_Ds.close();
    };
}

void TD_Siparis::yeniSiparisVarsayilanlari(db::DataSet& d) {
    // Switches the data source back on even if a default throws. Without this guard the form would
    // stay cut off from the header after a failed insert.
    struct Ac {
        db::DataSource& s;
        ~Ac() { s.enabled = true; }
    } ac_{Siparis_S};
    F(d, "KAYDEDEN").setValue(AktifKullanici);
    F(d, "FATURALANDI").setValue(QStringLiteral("0"));
    F(d, "GELEN_GIDEN").setValue(AlinanSiparis ? QStringLiteral("1") : QStringLiteral("0"));
    // The clock is read once for both fields. Two readings around midnight could pair the time of
    // one day with the date of the next.
    const QDateTime simdi = platform::now();
    F(d, "SAATI").setValue(simdi.time());
    F(d, "TARIHI").setValue(simdi.date());
    // Lines and pending stock list rows of the order shown before must go, or they would become
    // part of the new one.
    calismaSetiniBosalt();
    stokSip_.clear();
    // An empty setting is stored as null. Converting it directly would give 0, which is a real
    // rate and not the same as no rate.
    F(d, "KDV_ORAN").setValue(yon("KDV_ORAN").isEmpty() ? QVariant() : QVariant(yon("KDV_ORAN").toDouble()));
    F(d, "KDVDH").setValue(yon("KDV_DAHIL"));
    F(d, "ISK_KUL").setValue(yon("SIPKALT_ISK_K"));
    if (!yon("SIPALT_ISK_O").isEmpty()) F(d, "ISK_ORANI").setValue(yon("SIPALT_ISK_O").toDouble());
    F(d, "DIPNOP_KUL").setValue(yon("ALT_BILGI"));
    F(d, "STOK_ISK_KUL").setValue(yon("STOK_ISK_KUL"));
    // Connected before the focus call, so the control that receives the focus already shows the
    // new values. The guard's later switch-on then changes nothing.
    Siparis_S.enabled = true;
    if (ISiparisFormu* k = form()) k->Odakla(QStringLiteral("DBEditTIC_UNVANI"));
    // The first line of the new order therefore gets number 1.
    SipSatirSayaci = 0;
}

// Copies from the row Cari_Ds stands on, so the caller must have moved it to the wanted account
// first. Without the account module the header is left as it is.
void TD_Siparis::CariBilgiSipAktar() {
    if (!D_Cari) return;
    db::DataSet& c = D_Cari->Cari_Ds;
    db::DataSet& d = Siparis_Ds;
    if (!d.editing()) d.edit();
    // The global direction follows the order itself before any default is read. Only "0" means a
    // given order; an empty value counts as received.
    AlinanSiparis = Metin(d, "GELEN_GIDEN") != QLatin1String("0");
    for (const char* n : {"BLCRKODU", "CARIKODU", "UNVANI", "ADRES1", "IL1", "ILCE1", "VERGI_NO", "TEL1", "FAX"})
        F(d, n).setValue(F(c, n).value());
    F(d, "CROZELKODU").setValue(F(c, "OZEL_KOD").value());
    F(d, "CRGRUBU").setValue(F(c, "GRUBU").value());
    F(d, "CRALTGRUP").setValue(F(c, "ALTGRUP").value());
    // First name and surname are joined by a space and cut to 30 characters, so a long surname
    // loses its end.
    F(d, "ADISOYADI").setValue((Metin(c, "ADI") + QLatin1Char(' ') + Metin(c, "SOYADI")).left(30));
    F(d, "VERGI_DAIRE").setValue(F(c, "VERGI_DR").value());
    F(d, "STOK_FIYAT").setValue(F(c, "STOK_FIYATI").value());
    // Counted from today, not from the order date, with months before days. In a common year, 31
    // January with 1 month and 10 days goes to 28 February and then to 10 March.
    if (bir(c, "VADE_KUL"))
        F(d, "VADESI").setValue(
            platform::now().date().addMonths(F(c, "VADE_AY").asInteger()).addDays(F(c, "VADE_GUN").asInteger()));
    const QString sifir = QStringLiteral("0"), bir_ = QStringLiteral("1");
    // Foreign currency needs both the program setting and the account's own flag. If either is
    // off, the currency is emptied and the order is kept in local currency.
    if (!ayarBir("DVZKUL") || !bir(c, "DVZKUL")) {
        F(d, "DVZBRM").setValue(QString());
        F(d, "CRDVZKUL").setValue(sifir);
        F(d, "DVZKUL").setValue(sifir);
        F(d, "KPBDVZ").setValue(bir_);
    } else {
        F(d, "DVZBRM").setValue(F(c, "DVZBRM").value());
        F(d, "CRDVZKUL").setValue(F(c, "DVZKUL").value());
        F(d, "DVZKUL").setValue(yon("DVZKUL"));
        // Reads the DVZKUL written just above, so the two steps cannot be swapped. Without foreign
        // currency KPBDVZ is always "1".
        F(d, "KPBDVZ").setValue(bir(d, "DVZKUL") ? yon("KPBDVZ") : bir_);
    }
    F(d, "CARI_ISK_KUL").setValue(F(c, "ISKONTO").value());
    F(d, "CARI_ISK_ORAN").setValue(F(c, "ISK_ORAN").value());
    if (yon("SIPKALT_ISK_K") != bir_) {
        F(d, "ISK_KUL").setValue(sifir);
    } else {
        F(d, "ISK_KUL").setValue(bir_);
        const double o = yon("SIPALT_ISK_O").toDouble();
        // A positive default rate wins over the account's: a setting of 5 gives 5, while 0 or an
        // empty setting falls back to ISK_ORAN of the account.
        F(d, "ISK_ORANI").setValue(o > 0 ? QVariant(o) : F(c, "ISK_ORAN").value());
    }
}

// An unknown key returns false before the header is touched or put into edit. The name is cut to
// 50 characters, while the key is stored whole.
bool TD_Siparis::PazarlamaciAktar(double BlCrKodu) {
    TZtAdQuery q(D_Genel->Lumora_DB);
    ac(q, QStringLiteral("SELECT BLCRKODU, ADI, SOYADI FROM CARI WHERE BLCRKODU=:K"), {BlCrKodu});
    if (q.isEmpty()) return false;
    if (!Siparis_Ds.editing()) Siparis_Ds.edit();
    F(Siparis_Ds, "PAZ_PERSONEL").setValue((Metin(q, "ADI") + QLatin1Char(' ') + Metin(q, "SOYADI")).left(50));
    F(Siparis_Ds, "PAZ_PERSONELK").setValue(F(q, "BLCRKODU").value());
    return true;
}

bool TD_Siparis::KurAktar() {
    const QDate tarih = F(Siparis_Ds, "TARIHI").asDate();
    // The rates are looked up by this date. Without a valid one SipKur_T keeps its rows and the
    // user is sent to the date box.
    if (!tarih.isValid()) {
        kutu(T("Öncelikle İşlem Tarihini Girmelisiniz"), "Dikkat", 0);
        belge::ilkSayfadaOdakla(form(), "DBDateEditTARIHI");
        return false;
    }
    fatura::KurTablosunuDoldur(SipKur_T, tarih);
    return true;
}

// Runs when the header moves to another order: serial rows are emptied, details reopened, the
// working set refilled and the form's currency and discount controls adjusted, in that order.
void TD_Siparis::Siparis_DsAfterScroll(db::DataSet& DataSet) {
    // A search passes over many headers, and loading the details of each one would be wasted work.
    if (LocateAktif) return;
    SipSatirSayaci = 0;
    if (!Seri_T.active()) Seri_T.open();
    {
        // The flag is limited to this block; calismaSetiniYukle sets it again for its own copying.
        Bayrak b(yukleniyor_, true);
        Seri_T.emptyDataSet();
    }
    detaylariAc();
    // An order being inserted has no stored rows, so there is nothing to copy.
    if (DataSet.state() != db::DataSetState::Insert && !DataSet.isEmpty()) calismaSetiniYukle();
    if (ISiparisFormu* k = form()) {
        SiparisDovizObjAyar();
        k->IskontoGridAyarla();
    }
}

// The working set from the stored rows of the current order: lines, VAT
// rows, rates and serial rows, the line counter above the highest stored one.
void TD_Siparis::calismaSetiniYukle() {
    ac(Seri_Q, QStringLiteral("SELECT MAX(BLSNKODU) SERINOGEN FROM SIPARISHR\nWHERE BLSPKODU=:K"),
       {F(Siparis_Ds, "BLSPKODU").value()});
    SipSatirSayaci = int(sayi(Seri_Q, "SERINOGEN"));
    Seri_Q.close();
    // Copying inserts and posts rows. Without this flag each copied line would be renumbered,
    // would start a totals run and would put an order that is merely being viewed into edit.
    Bayrak b(yukleniyor_, true);
    if (ISiparisFormu* k = form()) k->SatirlarAyrik(true);
    satirlariKopyala(SiparisHr_Ds, SiparisHr_T);
    if (ISiparisFormu* k = form()) k->SatirlarAyrik(false);
    satirlariKopyala(SipKDV_Ds, KDV_T);
    satirlariKopyala(SipKur_Ds, SipKur_T);
    Seri_T.emptyDataSet();
    satirlariKopyala(SeriNo_Ds, Seri_T);
    SiparisHr_T.first();
    // Called by hand because the lines' afterScroll rule skips the serial rows while loading, so
    // the move to the first line did not show them.
    seriHrDoldur();
}

// Cancels without the confirmation questions; sorusuz_ is what iptalOncesi checks. Nothing happens
// when the header is neither in edit nor in insert.
void TD_Siparis::SiparisVazgec() {
    if (!Siparis_Ds.editing()) return;
    Bayrak b(sorusuz_, true);
    Siparis_Ds.cancel();
}

// An aborted question stops the cancel before anything has changed. After a yes, an edited order
// is marked for reloading, while a new one has nothing stored and is simply emptied.
void TD_Siparis::iptalOncesi(db::DataSet& d) {
    if (d.state() == db::DataSetState::Edit) {
        if (!sorusuz_ && !evet(T("Sipariste yapılan değişiklikler iptal edilecektir. Emin misiniz?"), false)) db::Abort();
        SiparisDurum = 1;
        // A half-typed line is dropped here, before the reload replaces the rows beneath it.
        if (SiparisHr_T.editing()) SiparisHr_T.cancel();
        // Remembered now because after the cancel the header's state no longer tells an edit from
        // an insert.
        iptalYukle_ = true;
        return;  // the after-cancel reload brings lines, VAT rows and rates back
    }
    if (!sorusuz_ && !evet(T("Siparisi iptal etmek istediğinizden emin misiniz?"), false)) db::Abort();
    SiparisDurum = 0;
    iptalYukle_ = false;
    if (ISiparisFormu* k = form()) k->SiparisButonayarla(0);
    calismaSetiniBosalt();
}

void TD_Siparis::iptalSonrasi() {
    // The rollback comes before the reload, so that the details are read as stored and not as the
    // cancelled work left them.
    VeriModuluRollback(D_Genel->Lumora_DB);
    // the list rows taken into the cancelled order stay as stored
    stokSip_.clear();
    if (iptalYukle_) {
        calismaSetiniBosalt();
        Siparis_DsAfterScroll(Siparis_Ds);
    }
    iptalYukle_ = false;
}

// The currency tabs depend on the setting and the account, whereas the discount panel also needs
// the order's own DVZKUL.
void TD_Siparis::SiparisDovizObjAyar() {
    ISiparisFormu* k = form();
    if (!k) return;
    const bool cari = ayarBir("DVZKUL") && bir(Siparis_Ds, "CRDVZKUL");
    belge::dovizSekmeleri(*k, cari, cari && bir(Siparis_Ds, "DVZKUL"), false);
    k->KontrolGorunur(QStringLiteral("PanelIskDvz"), SiparisDovizKullan());
    k->IskontoKutulari();
}

// ---- calculation

bool TD_Siparis::SiparisDovizKullan() {
    // The settings and the open header are checked first, so the order's fields are not read from
    // a closed dataset.
    return ayarBir("DVZKUL") && Siparis_Ds.active() && bir(Siparis_Ds, "DVZKUL") && bir(Siparis_Ds, "CRDVZKUL");
}

// The shared routine goes through the lines and calls back into SiparisHrkIslemleri for their
// amounts. KPBDVZ is passed as two flags, so a value that is neither "1" nor "0" sets neither.
void TD_Siparis::SiparisHareketTopla(const QString& Kolon) {
    belge::belgeToplamlari(Siparis_Ds, SiparisHr_T, SipKur_T, KDV_T, SipToplamHesaplaniyor, SiparisDovizKullan(),
                           btSiparis, [this, &Kolon] { SiparisHrkIslemleri(Kolon); }, bir(Siparis_Ds, "KPBDVZ"),
                           Metin(Siparis_Ds, "KPBDVZ") == QLatin1String("0"));
}

// Works on the current line in a fixed order: rates first, then the two quantities, then the
// amounts, which need both.
void TD_Siparis::SiparisHrkIslemleri(const QString& Kolon) {
    const BelgeAyarlari a = belgeAyarlari();
    DataSetTablo baslik(Siparis_Ds), satir(SiparisHr_T), kur(SipKur_T), kdv(KDV_T);
    const bool doviz = SiparisDovizKullan();
    const bool kpb = bir(Siparis_Ds, "KPBDVZ"), dvz = Metin(Siparis_Ds, "KPBDVZ") == QLatin1String("0");
    BelgeHrKurAktar(a, baslik, satir, kur, doviz, kpb, dvz);
    db::DataSet& l = SiparisHr_T;
    if (!l.editing()) l.edit();
    const double carpan = sayi(l, "BIRIM_CARPAN");
    // The edited column decides which quantity is the source and which is derived. The caller may
    // name it; otherwise the form's selected column is used.
    const QString kolon = Kolon.isEmpty() ? (form() ? form()->SeciliKolon() : QString()) : Kolon;
    // With 12 pieces to the second unit, typing 24 gives a second quantity of 2. A factor or
    // quantity of 0 or less leaves both columns alone, which also avoids a division by zero.
    if (kolon == QLatin1String("MIKTARI") && carpan > 0 && sayi(l, "MIKTARI") > 0) {
        F(l, "MIKTARI2").setValue(sayi(l, "MIKTARI") / carpan);
    } else if (kolon == QLatin1String("MIKTARI2") && carpan > 0 && sayi(l, "MIKTARI2") > 0) {
        // The rounded first quantity is worked back into the second so that the two agree. With a
        // factor of 12, no decimals for MIKTARI and two for MIKTARI2, typing 1.3 gives 15.6,
        // rounded to 16, and then 1.33.
        F(l, "MIKTARI").setValue(yuvarla(sayi(l, "MIKTARI2") * carpan, ayarSayi("MIKTAR_HAS")));
        F(l, "MIKTARI2").setValue(yuvarla(sayi(l, "MIKTARI") / carpan, ayarSayi("BIRIM2_HAS")));
    }
    BelgeHrkIslemleri(a, baslik, satir, kur, kdv, doviz, kpb, dvz, btSiparis);
}

// ---- the working set's own rules

void TD_Siparis::calismaSetiKurallari() {
    db::DataSet& l = SiparisHr_T;
    // A changed line or rate must belong to an open edit of the order, so that it is saved or
    // cancelled with it. Loading is excepted, since it only copies stored rows.
    auto baslikDuzenle = [this] {
        if (AcilacakSiparisKodu == 0 && !yukleniyor_ && Siparis_Ds.active() && !Siparis_Ds.editing()) Siparis_Ds.edit();
    };
    l.onCalcFields = [this](db::DataSet& d) {
        // Without an open order or any discount the calculated columns are not filled. The test
        // comes first because this rule runs often, for each line shown.
        if (!Siparis_Ds.active() || Siparis_Ds.isEmpty() || !indirimVar(Siparis_Ds)) return;
        DataSetTablo baslik(Siparis_Ds), satir(d), kur(SipKur_T);
        BelgeHrHesaplananAlanlar(baslik, satir, kur, SipKur_T.active() && SiparisDovizKullan());
    };
    l.beforeInsert = [](db::DataSet&) {
        if (ISiparisFormu* k = form()) k->Odakla(QStringLiteral("BARKODU"));
    };
    l.afterInsert = [this, baslikDuzenle](db::DataSet& d) {
        // Rows copied in by a load already carry their stored number and stock key, which must not
        // be overwritten.
        if (AcilacakSiparisKodu != 0 || yukleniyor_) return;
        ++SipSatirSayaci;
        baslikDuzenle();
        F(d, "BLSNKODU").setValue(double(SipSatirSayaci));
        // no stock yet: a line without one and without a text goes at the save
        F(d, "BLSTKODU").setValue(-1.0);
    };
    l.afterEdit = [baslikDuzenle](db::DataSet&) { baslikDuzenle(); };
    l.beforePost = [this](db::DataSet& d) {
        if (!yukleniyor_) {
            // Only the quantity the user is typing in is rounded; the other one keeps the value
            // that the calculation gave it.
            const QString kolon = form() ? form()->SeciliKolon() : QString();
            if (kolon == QLatin1String("MIKTARI")) F(d, "MIKTARI").setValue(yuvarla(sayi(d, "MIKTARI"), ayarSayi("MIKTAR_HAS")));
            if (kolon == QLatin1String("MIKTARI2"))
                F(d, "MIKTARI2").setValue(yuvarla(sayi(d, "MIKTARI2"), ayarSayi("BIRIM2_HAS")));
        }
        // the quantity with the decimals of its unit
        if (!Birim_Q.active()) ac(Birim_Q, QStringLiteral("SELECT UPPERTR(BIRIMI) BIRIMI,HASSASIYET FROM STOK_BIRIM_TANIM"));
        // Used when the line's unit is not in the unit table.
        int ondalik = ayarSayi("MIKTAR_HAS");
        // The query upper-cases its names as well, so differences in letter case do not prevent a
        // match.
        const QString birim = TZtGenelCmp::ZtUpperCase(Metin(d, "BIRIMI"));
        for (int i = 0; i < Birim_Q.recordCount(); ++i)
            if (Birim_Q.valueAt(i, F(Birim_Q, "BIRIMI").index()).toString() == birim) {
                // Capped at 5 here and kept from going below 0 where it is used: a stored 7 gives
                // 5 decimals, and -1 gives none. With 3 decimals, 2.5 is written with three digits
                // after the separator.
                ondalik = std::min(5, Birim_Q.valueAt(i, F(Birim_Q, "HASSASIYET").index()).toInt());
                break;
            }
        F(d, "MIKTAR_BRM").setValue(QLocale().toString(sayi(d, "MIKTARI"), 'f', std::max(0, ondalik)));
    };
    // A totals run changes lines itself, so without the first check its own posts would start it
    // again.
    l.afterPost = [this](db::DataSet& d) {
        if (!SipToplamHesaplaniyor && !d.isEmpty() && !yukleniyor_ && AcilacakSiparisKodu == 0) SiparisHareketTopla();
    };
    l.beforeDelete = [](db::DataSet&) {
        if (SilmeOnayiSor && !evet(T("Sipariş Hareketi Silinsin mi?"), false)) db::Abort();
    };
    // The deleted line's amounts are still in the header, so the totals are formed again from the
    // remaining lines.
    l.afterDelete = [this, baslikDuzenle](db::DataSet&) {
        if (yukleniyor_) return;
        baslikDuzenle();
        SiparisHareketTopla();
    };
    l.afterScroll = [this](db::DataSet& d) {
        SipEskiStokKodu = d.isEmpty() ? QString() : Metin(d, "STOKKODU");
        // The serial table shows one line at a time and has to follow the current line. During a
        // load this waits for the call at the end.
        if (!yukleniyor_ && AcilacakSiparisKodu == 0) seriHrDoldur();
        if (ISiparisFormu* k = form()) k->SatirGecildi();
    };
    SipKur_T.afterInsert = [baslikDuzenle](db::DataSet&) { baslikDuzenle(); };
    SipKur_T.afterEdit = [baslikDuzenle](db::DataSet&) { baslikDuzenle(); };

    SeriHr_T.beforeInsert = [this](db::DataSet& d) {
        if (!SipSeriGirisAktif) return;
        // One serial row per unit: with a quantity of 3 a third row is allowed, since 3 is greater
        // than 2, and a fourth is refused. A quantity of 2.5 also allows three.
        if (!(sayi(SiparisHr_T, "MIKTARI") > d.recordCount())) {
            kutu(T("Stok hareket miktarından daha fazla Seri No hareketi girilemez..."), "Bilgi", 0x40);
            db::Abort();
        }
    };
    SeriHr_T.afterInsert = [this](db::DataSet& d) {
        if (!SiparisFormAcik && !SipSeriGirisAktif) return;
        // a given order: the goods come in, with their warranty
        belge::yeniSeriSatiri(d, Siparis_Ds,
                              {Seri_T, SeriHr_T, SiparisHr_T, "BLSNKODU", "BLSHKODU", yukleniyor_, SipSeriGirisAktif},
                              "GELEN_GIDEN", "1", "0", {"BLSPKODU", "CARIKODU", "TARIHI", "OZEL_KODU"}, false);
    };
}

void TD_Siparis::seriHrDoldur() {
    belge::seriSatirlariniGoster({Seri_T, SeriHr_T, SiparisHr_T, "BLSNKODU", "BLSHKODU", yukleniyor_,
                                 SipSeriGirisAktif});
}

void TD_Siparis::SeriHrKaydet() {
    // When the shared routine refuses the rows the header is left alone. After a success only
    // memory tables have changed, so the header is put into edit for the save to pick them up.
    if (!belge::seriSatirlariniSakla(
            {Seri_T, SeriHr_T, SiparisHr_T, "BLSNKODU", "BLSHKODU", yukleniyor_, SipSeriGirisAktif}))
        return;
    if (Siparis_Ds.active() && !Siparis_Ds.editing()) Siparis_Ds.edit();
}

// ---- groups and registration

void ComboSiparisGrupAktar(QComboBox& Combo) {
    // Before the module exists a null dataset is passed and the helper gets just the table name.
    belge::grupAdlariniDoldur(Combo, D_Siparis ? &D_Siparis->SipGrup_Ds : nullptr, "SIPARIS_GRUP");
}

void SiparisModulKaydet() {
    // Registers a recipe, not an instance: the module is built when the function is called. The
    // pointer to void still runs the right destructor, because make_shared recorded the real type.
    anaf::ModulKaydet(QStringLiteral("D_Siparis"),
                      [] { return std::static_pointer_cast<void>(std::make_shared<TD_Siparis>()); });
}
