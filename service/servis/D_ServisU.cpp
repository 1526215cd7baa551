// The service data module: its datasets, the working set and the copy
// tables, the rules of the definition tables, the header's lifecycle (new
// slip, load, cancel), the line and total calculation, the service kinds
// and the fillers.
#include "service/servis/D_ServisU.h"
#include "service/servis/ServisIc.h"

#include "accounts/D_CariU.h"
#include "company/BelgeAktarimi.h"
#include "platform/Clock.h"
#include "platform/db/Abort.h"
#include "shell/generaldata/D_Genel.h"
#include "shell/generaldata/GrupKaynaklari.h"
#include "shell/generaldata/Hassasiyet.h"
#include "shell/generaldata/K_GrupU.h"
#include "shell/services/HataYakala.h"
#include "shell/settings/AyarListeleri.h"
#include "stock/D_StokU.h"

#include <QAbstractButton>
#include <QComboBox>

// These flags switch rules on and off. ServisToplamaAktif keeps the line posts of
// ServisHareketTopla from starting it again, the card flags turn on the required-field checks, and
// ServSeriAcik turns on the limit and defaults for new serial rows.
bool ServisFormAcik = false, ServisToplamaAktif = false, ServisListesiAcik = false, SerPerKartAcik = false,
     ServisIsKartAcik = false, SerArizaKartAcik = false, ServSeriAcik = false;
// While this is not 0, the working set's line rules treat changes as loading: no numbering, no
// totals and no header edit.
double AcilacakServisKodu = 0;
// ServisSatirNo is the last line number given on the current slip. It is raised before use, so 0
// makes the first line number 1.
int ServisDurum = 0, ServisSatirNo = 0;
// Carries the name of a service kind from before its delete to after it, when the row can no
// longer be read.
QString SilinenServisTuru;
// May be empty, so it is tested before each call; a definition card sets it to receive the name of
// the field to focus.
std::function<void(const QString&)> ServisTanimOdakla;
IServisFormu* K_ServisF = nullptr;
TD_Servis* D_Servis = nullptr;

namespace servis {

// Shows the message, focuses the field if one is named and a form is open, then aborts. Callers
// place it inside before-events and count on it not returning, so that the insert, post or delete
// stops there.
void reddet(const QString& Metin, const char* Alan, const char* Baslik) {
    kutu(Metin, Baslik, 0x40);
    if (Alan)
        if (IServisFormu* k = form()) k->Odakla(QString::fromLatin1(Alan));
    db::Abort();
}

} // namespace servis

using namespace servis;

namespace {

using db::FieldKind;
using db::FieldType;

// The slip table and its key column, handed to belge::baslikYasami for the header's shared rules.
constexpr belge::Tanim kServis{"SERVIS", "BLSVKODU", true};

// One layout for the working lines and the copied lines, so records can pass between them by field
// name. The copy is built without the stored line key and slip key; the line number BLSNKODU stays
// in both, since serial rows refer to it.
void satirAlanlari(TZtMemoryData& t, bool anahtarlar) {
    if (anahtarlar) sayilar(t, "BLSHKODU BLSRKODU");
    sayilar(t, "BLSNKODU BLSTKODU");
    metinler(t, {{"STOKKODU", 30}, {"BARKODU", 30}, {"CINSI", 50}, {"BIRIMI", 15}});
    sayilar(t, "MIKTARI KPB_FIYAT KPB_TOPTUTAR DVZ_FIYAT DVZ_TOPTUTAR");
    metinler(t, {{"DVZBRM", 4}, {"DVZKUL", 1}});
    sayilar(t, "KDV_ORANI");
    metinler(t, {{"GRUBU", 15}, {"ALTGRUBU", 15}, {"OZEL_KODU", 15}, {"ACIKLAMA1", 60}, {"UYARI", 1}});
    sayilar(t, "MIN_STOK MAX_STOK");
    t.addField(QStringLiteral("SONKUL_TARIHI"), FieldType::Date);
    metinler(t, {{"SONKUL_UYARI", 1}, {"SIP_EKLE", 1}});
    sayilar(t, "SIP_MIN SIP_MAX");
    metinler(t, {{"EKBILGI_1", 30}, {"EKBILGI_2", 30}, {"EKBILGI_3", 30}, {"EKBILGI_4", 30}});
}

void seriAlanlari(TZtMemoryData& t, bool anahtarlar) {
    if (anahtarlar) sayilar(t, "BLSSKODU");
    // Kept even without the keys: in the working set this holds the line's BLSNKODU and ties a
    // serial to its line.
    sayilar(t, "BLSHKODU");
    if (anahtarlar) sayilar(t, "BLSVKODU");
    metinler(t, {{"IS_TURU", 1}, {"SERINO", 40}, {"CARIKODU", 30}});
    t.addField(QStringLiteral("TARIHI"), FieldType::Date);
    metinler(t, {{"OZEL_KODU", 30}, {"KONTROL", 1}});
    sayilar(t, "DONUSUM");
    metinler(t, {{"ACIKLAMA", 60}});
    t.addField(QStringLiteral("GRN_TRH"), FieldType::Date);
    metinler(t, {{"STOKKODU", 30}, {"SERVIS_NO", 30}, {"ANASERINO", 40}, {"MARKASI", 40}, {"MODELI", 40}});
}

// One item per row of the table's column (a query opened and closed for it).
void doldur(QComboBox& Combo, TZtAdQuery& q, const char* Tablo, const std::function<QString(db::DataSet&)>& Oge) {
    // Tablo goes into the statement as text, so it must be a fixed table name. The dataset belongs
    // to the module, and whatever it had open before is replaced and then closed.
    ac(q, QStringLiteral("SELECT * FROM ") + QLatin1String(Tablo));
    for (q.first(); !q.eof(); q.next()) Combo.addItem(Oge(q));
    q.close();
}

// The returned function keeps the pointer, not the text, so Ad has to outlive it; the callers pass
// literals.
std::function<QString(db::DataSet&)> kolon(const char* Ad) {
    return [Ad](db::DataSet& d) { return Metin(d, Ad); };
}

} // namespace

// D_Genel must exist already, since every query takes its connection here. The calls below follow
// an order: datasets get names and fields first, then rules, and only then is the module
// registered with others that look it up.
TD_Servis::TD_Servis()
    : Servis_Ds(D_Genel->Lumora_DB), ServisHr_Ds(D_Genel->Lumora_DB), SerKur_Ds(D_Genel->Lumora_DB),
      SeriNo_Ds(D_Genel->Lumora_DB), SerGrup_Ds(D_Genel->Lumora_DB), SerPer_Ds(D_Genel->Lumora_DB),
      Servisis_Ds(D_Genel->Lumora_DB), SerAriza_Ds(D_Genel->Lumora_DB), SerAriza_Ara(D_Genel->Lumora_DB),
      Urun_Ds(D_Genel->Lumora_DB), Marka_Ds(D_Genel->Lumora_DB), Model_Ds(D_Genel->Lumora_DB),
      FisDurum_Ds(D_Genel->Lumora_DB), ServisCap_Ds(D_Genel->Lumora_DB), ServisCap2_Ds(D_Genel->Lumora_DB),
      Servis_Ara_Ds(D_Genel->Lumora_DB), ServisAra2_Ds(D_Genel->Lumora_DB), ServHrAra_Ds(D_Genel->Lumora_DB),
      SerKurAra_Ds(D_Genel->Lumora_DB), ServisDetayAra_Ds(D_Genel->Lumora_DB), Seri_Q(D_Genel->Lumora_DB),
      Genel_Q(D_Genel->Lumora_DB), IBSQL1(D_Genel->Lumora_DB) {
    D_Servis = this;
    veriKumeleri();
    calismaSeti();
    kopyaTablolari();
    hesapAlanlari();
    tanimKurallari();
    detayKurallari();
    baslikKurallari();
    calismaSetiKurallari();
    hassasiyet::ModulKaydet(QStringLiteral("D_Servis"), [this](const QString& ad) { return DataSetBul(ad); });
    // The registration keeps the address of SerGrup_S, so the destructor has to withdraw it before
    // the member goes.
    grup::KaynakKaydet({QStringLiteral("D_Servis.SerGrup_S"), &SerGrup_S, QStringLiteral("SERVISGRUP"),
                        QStringLiteral("BLSGKODU"), nullptr, {}, 0, GrupEditoru::Grup});
    OkuyucuKaydet(true);
}

// Outside registrations go first, so no one can ask for a dataset that is being taken down; the
// datasets are closed after that.
TD_Servis::~TD_Servis() {
    OkuyucuKaydet(false);
    grup::KaynakSil(QStringLiteral("D_Servis.SerGrup_S"));
    hassasiyet::ModulSil(QStringLiteral("D_Servis"));
    kayit_.reset();
    silme_.reset();
    for (db::DataSet* d : std::initializer_list<db::DataSet*>{
             &Servis_Ds, &ServisHr_Ds, &SerKur_Ds, &SeriNo_Ds, &SerGrup_Ds, &SerPer_Ds, &Servisis_Ds, &SerAriza_Ds,
             &SerAriza_Ara, &Urun_Ds, &Marka_Ds, &Model_Ds, &FisDurum_Ds, &ServisCap_Ds, &ServisCap2_Ds,
             &Servis_Ara_Ds, &ServisAra2_Ds, &ServHrAra_Ds, &SerKurAra_Ds, &ServisDetayAra_Ds, &Seri_Q, &Genel_Q,
             &IBSQL1}) {
        // Without this, closing the header would run its after-close rule on the detail datasets,
        // and a scroll could start loading a slip in a half-destroyed module.
        d->afterClose = nullptr;
        d->afterScroll = nullptr;
        // A failed close is swallowed so that the remaining datasets are still closed and no
        // exception leaves the destructor.
        try {
            d->close();
        } catch (...) {
        }
    }
    // Cleared only if it still points here; a module created later keeps its own pointer.
    if (D_Servis == this) D_Servis = nullptr;
}

// Gives each query its name, its data source where it has one, and a starting statement. The names
// matter: DataSetBul searches by them. Several statements are replaced later through ac, for
// example when the details are opened for one slip.
void TD_Servis::veriKumeleri() {
    sorgu(Servis_Ds, &Servis_S, "Servis_Ds", "SELECT * FROM SERVIS");
    sorgu(ServisHr_Ds, &ServisHr_S, "ServisHr_Ds", "SELECT * FROM SERVISHR");
    sorgu(SerKur_Ds, nullptr, "SerKur_Ds", "SELECT * FROM SERVISKUR");
    sorgu(SeriNo_Ds, nullptr, "SeriNo_Ds", "SELECT * FROM SERINO_SERVIS");
    sorgu(SerGrup_Ds, &SerGrup_S, "SerGrup_Ds", "SELECT * FROM SERVISGRUP");
    sorgu(SerPer_Ds, &SerPer_S, "SerPer_Ds", "SELECT * FROM SERPER");
    sorgu(Servisis_Ds, &Servisis_S, "Servisis_Ds", "SELECT * FROM SERVISIS");
    sorgu(SerAriza_Ds, &SerAriza_S, "SerAriza_Ds", "SELECT * FROM SERVIS_ARIZA");
    sorgu(SerAriza_Ara, &SerAriza_AraS, "SerAriza_Ara", "SELECT * FROM SERVIS_ARIZA");
    sorgu(Urun_Ds, &Urun_S, "Urun_Ds", "SELECT * FROM SERVIS_URUN");
    sorgu(Marka_Ds, &Marka_S, "Marka_Ds", "SELECT * FROM SERVIS_MARKA");
    sorgu(Model_Ds, &Model_S, "Model_Ds", "SELECT * FROM SERVIS_MODEL");
    sorgu(FisDurum_Ds, &FisDurum_S, "FisDurum_Ds", "SELECT * FROM SERVIS_FISDURUM");
    sorgu(ServisCap_Ds, &ServisCap_S, "ServisCap_Ds", "SELECT * FROM SERVISCAP");
    sorgu(ServisCap2_Ds, nullptr, "ServisCap2_Ds", "SELECT * FROM SERVISCAP");
    sorgu(Servis_Ara_Ds, &Servis_Ara_S, "Servis_Ara_Ds", "SELECT * FROM SERVIS");
    sorgu(ServisAra2_Ds, &ServisAra2_S, "ServisAra2_Ds", "SELECT * FROM SERVIS");
    sorgu(ServHrAra_Ds, nullptr, "ServHrAra_Ds", "SELECT * FROM SERVISHR");
    sorgu(SerKurAra_Ds, nullptr, "SerKurAra_Ds", "SELECT* FROM SERVISKUR");
    // Starts from the lines, so there is one row per line, and a line without a matching slip
    // still appears with empty slip columns.
    sorgu(ServisDetayAra_Ds, &ServisDetayAra_S, "ServisDetayAra_Ds",
          "SELECT SERVIS.*,SERVISHR.* FROM SERVISHR\nLEFT JOIN SERVIS ON (SERVIS.BLSVKODU=SERVISHR.BLSRKODU)");
    // These three get their statement at each use, and DataSetBul does not search them.
    for (auto [q, ad] : {std::pair{&Seri_Q, "Seri_Q"}, std::pair{&Genel_Q, "Genel_Q"}, std::pair{&IBSQL1, "IBSQL1"}})
        sorgu(*q, nullptr, ad, nullptr);
}

// Builds the in-memory tables the form edits. Seri_T holds the serials of the whole slip, SeriHr_T
// those of the current line; both have the same fields because SeriHrDoldur and SeriHrKaydet copy
// whole records between them.
void TD_Servis::calismaSeti() {
    ServisHr_T.name = QStringLiteral("ServisHr_T");
    satirAlanlari(ServisHr_T, true);
    ServisHr_TS.setDataSet(&ServisHr_T);
    SerKur_T.name = QStringLiteral("SerKur_T");
    sayilar(SerKur_T, "BLSKKODU BLSRKODU");
    metinler(SerKur_T, {{"DVZBRM", 4}});
    sayilar(SerKur_T, "DVZ_ALIS DVZ_SATIS");
    SerKur_S.setDataSet(&SerKur_T);
    Seri_T.name = QStringLiteral("Seri_T");
    seriAlanlari(Seri_T, true);
    SeriHr_T.name = QStringLiteral("SeriHr_T");
    seriAlanlari(SeriHr_T, true);
    SeriHr_S.setDataSet(&SeriHr_T);
}

// The copy tables carry a slip's contents without its slip key, stored line keys or rate keys, so
// nothing in them points back to the stored slip.
void TD_Servis::kopyaTablolari() {
    CopySrv_T.name = QStringLiteral("CopySrv_T");
    sayilar(CopySrv_T, "BLCRKODU");
    metinler(CopySrv_T, {{"ADISOYADI", 30}, {"UNVANI", 75}, {"VERGI_NO", 20}, {"VERGI_DAIRE", 20}, {"OZEL_KODU", 15},
                         {"CARIKODU", 30}, {"CROZELKODU", 15}, {"TELEFONU", 15}, {"CRGRUBU", 15}, {"DVZBRM", 4},
                         {"CRDVZKUL", 1}, {"ADRES1", 120}, {"IL1", 15}, {"ILCE1", 15}, {"NOT1", 150}, {"FAX", 20}});
    CopySrv_T.addField(QStringLiteral("STOK_FIYAT"), FieldType::Integer);
    metinler(CopySrv_T, {{"CRALTGRUP", 15}, {"DVZKUL", 1}, {"KPBDVZ_ST", 1}});
    CopySrvHr_T.name = QStringLiteral("CopySrvHr_T");
    satirAlanlari(CopySrvHr_T, false);
    CopyKur_T.name = QStringLiteral("CopyKur_T");
    metinler(CopyKur_T, {{"DVZBRM", 4}});
    sayilar(CopyKur_T, "DVZ_ALIS DVZ_SATIS");
    CopySeri_T.name = QStringLiteral("CopySeri_T");
    seriAlanlari(CopySeri_T, false);
}

// Searches by exact, case-sensitive name and returns null for an unknown one. A dataset added to
// the module has to be added here as well to be found.
db::DataSet* TD_Servis::DataSetBul(const QString& Ad) {
    for (db::DataSet* d : std::initializer_list<db::DataSet*>{
             &Servis_Ds, &ServisHr_Ds, &SerKur_Ds, &SeriNo_Ds, &SerGrup_Ds, &SerPer_Ds, &Servisis_Ds, &SerAriza_Ds,
             &SerAriza_Ara, &Urun_Ds, &Marka_Ds, &Model_Ds, &FisDurum_Ds, &ServisCap_Ds, &ServisCap2_Ds,
             &Servis_Ara_Ds, &ServisAra2_Ds, &ServHrAra_Ds, &SerKurAra_Ds, &ServisDetayAra_Ds, &ServisHr_T,
             &SerKur_T, &Seri_T, &SeriHr_T, &CopySrv_T, &CopySrvHr_T, &CopyKur_T, &CopySeri_T})
        if (d->name == Ad) return d;
    return nullptr;
}

void TD_Servis::hesapAlanlari() {
    // The BILGIC columns hold text, so each gets a Boolean twin: "1" gives true, and everything
    // else, including null, gives false.
    for (int i = 1; i <= 4; ++i)
        Servis_Ds.addField(QStringLiteral("BILGIC%1_C").arg(i), FieldType::Boolean, 0, FieldKind::Calculated);
    Servis_Ds.onCalcFields = [](db::DataSet& d) {
        for (int i = 1; i <= 4; ++i)
            d.fieldByName(QStringLiteral("BILGIC%1_C").arg(i))
                .setValue(d.fieldByName(QStringLiteral("BILGIC%1").arg(i)).asString() == QLatin1String("1"));
    };
    Servis_Ara_Ds.addField(QStringLiteral("MUHASEBELENDI2"), FieldType::Boolean, 0, FieldKind::Calculated);
    Servis_Ara_Ds.onCalcFields = [](db::DataSet& d) {
        // The value is set only while the service list is open; at other times the field stays
        // without one.
        if (ServisListesiAcik) F(d, "MUHASEBELENDI2").setValue(bir(d, "MUHASEBELENDI"));
    };
}

// ---- rules of the definition tables

void TD_Servis::tanimKurallari() {
    // First gives all nine definition tables the same key, commit, rollback and refresh rules,
    // then adds each table's own checks. That order is needed because the checks are wrapped
    // around the key rule already in place.
    auto commit = [](db::DataSet&) { VeriModuluCommit(D_Genel->Lumora_DB); };
    auto rollback = [](db::DataSet&) { VeriModuluRollback(D_Genel->Lumora_DB); };
    auto onayla = [](db::DataSet&) {
        // Without ZtGenel1 nobody can be asked, and that counts as a refusal.
        if (!ZtGenel1 || ZtGenel1->MesajGosterONAY(mtKayitSil) != mrYes) db::Abort();
    };
    auto sorarsaOnayla = [onayla](db::DataSet& d) {
        // Code that clears SilmeOnayiSor can delete without the question.
        if (SilmeOnayiSor) onayla(d);
    };
    // a refused row: the message, the open card's edit focused, the post aborted
    auto bos = [](db::DataSet& d, const char* Alan, const char* Mesaj, bool Kart) {
        // Spaces alone count as empty.
        if (!Metin(d, Alan).trimmed().isEmpty()) return;
        kutu(T(Mesaj), "Bilgi", 0x40);
        if (Kart && ServisTanimOdakla) ServisTanimOdakla(QString::fromLatin1(Alan));
        db::Abort();
    };
    auto odak = [](bool Kart, const char* Alan) {
        if (Kart && ServisTanimOdakla) ServisTanimOdakla(QString::fromLatin1(Alan));
    };
    struct Tanim {
        TZtAdQuery* q;
        const char *anahtar, *gen;
    };
    for (const Tanim& t : {Tanim{&SerGrup_Ds, "BLSGKODU", "SERVISGRUP_GEN"}, Tanim{&SerPer_Ds, "BLSPKODU", "SERPER_GEN"},
                           Tanim{&Servisis_Ds, "BLISKODU", "SERVISIS_GEN"},
                           Tanim{&SerAriza_Ds, "BLSAKODU", "SERVIS_ARIZA_GEN"},
                           Tanim{&Urun_Ds, "BLURKODU", "SERVIS_URUN_GEN"},
                           Tanim{&Marka_Ds, "BLSMKODU", "SERVIS_MARKA_GEN"},
                           Tanim{&Model_Ds, "BLSMDKODU", "SERVIS_MODEL_GEN"},
                           Tanim{&FisDurum_Ds, "BLSFDKODU", "SERVIS_FISDURUM_GEN"},
                           Tanim{&ServisCap_Ds, "BLSCKODU", "SERVISCAP_GEN"}}) {
        // The two pointers are copied into the lambda, because t belongs to a list that ends with
        // the loop while the rule lives on.
        t.q->beforePost = [anahtar = t.anahtar, gen = t.gen](db::DataSet& d) { anahtarAta(F(d, anahtar), gen); };
        t.q->afterPost = commit;
        t.q->afterDelete = commit;
        t.q->afterCancel = rollback;
        t.q->beforeRefresh = [](db::DataSet& d) { TZtGenelCmp::DataSetYenile(d); };
    }
    // each before-post: its own checks, then the key
    auto once = [](TZtAdQuery& q, std::function<void(db::DataSet&)> Kontrol) {
        // Takes the present before-post rule, the key assignment, and runs it after the check. A
        // refused row therefore aborts before a key is given. Calling this before the loop above
        // would lose the check, since the loop overwrites beforePost.
        q.beforePost = [Kontrol, anahtar = std::move(q.beforePost)](db::DataSet& d) {
            Kontrol(d);
            anahtar(d);
        };
    };
    SerGrup_Ds.beforeInsert = [](db::DataSet& d) {
        if (GrupKartiAcik && ZtGenel1) ZtGenel1->SetFocus(GrupAdiKutusu(d));
    };
    SerGrup_Ds.beforeDelete = onayla;
    SerPer_Ds.beforeInsert = [odak](db::DataSet&) { odak(SerPerKartAcik, "ADI"); };
    once(SerPer_Ds, [bos](db::DataSet& d) {
        // Posts made while the card is closed skip the name checks. With it open, a missing first
        // name aborts at once, so the surname message does not follow it.
        if (!SerPerKartAcik) return;
        bos(d, "ADI", "Personelin adını girmelisiniz...", true);
        bos(d, "SOYADI", "Personelin soyadını girmelisiniz...", true);
    });
    SerPer_Ds.beforeDelete = sorarsaOnayla;
    Servisis_Ds.beforeInsert = [odak](db::DataSet&) { odak(ServisIsKartAcik, "ADI"); };
    once(Servisis_Ds, [bos](db::DataSet& d) {
        if (ServisIsKartAcik) bos(d, "ADI", "İşçilik adını girmelisiniz...", true);
    });
    Servisis_Ds.beforeDelete = sorarsaOnayla;
    SerAriza_Ds.beforeInsert = [odak](db::DataSet&) { odak(SerArizaKartAcik, "ARIZA_KODU"); };
    once(SerAriza_Ds, [bos](db::DataSet& d) {
        if (!SerArizaKartAcik) return;
        bos(d, "ARIZA_KODU", "Arıza kodunu giriniz...", true);
        bos(d, "ARIZA", "Tespit Edilen Arızayı giriniz", true);
    });
    SerAriza_Ds.beforeDelete = sorarsaOnayla;
    once(Urun_Ds, [bos](db::DataSet& d) { bos(d, "URUN_ADI", "Ürün adını giriniz...", false); });
    Urun_Ds.beforeDelete = onayla;
    once(Marka_Ds, [bos](db::DataSet& d) { bos(d, "MARKASI", "Markasını giriniz...", false); });
    Marka_Ds.beforeDelete = onayla;
    // the models follow the brand row
    auto modeller = [this](db::DataSet& d) {
        // A search moves through many rows; reopening the models for each would be wasted work.
        if (LocateAktif) return;
        // A new brand has no key yet and an empty table has no brand, so in both cases there are
        // no models to show. Otherwise just the models of the current brand are opened.
        if (d.isEmpty() || d.state() == db::DataSetState::Insert) Model_Ds.close();
        else ac(Model_Ds, QStringLiteral("SELECT * FROM SERVIS_MODEL\nWHERE BLSMKKODU=:K"), {F(d, "BLSMKODU").value()});
    };
    Marka_Ds.afterScroll = modeller;
    // Replaces the plain commit rule. Posting a new brand gives it its key, so the models, closed
    // during the insert, are opened for it here.
    Marka_Ds.afterPost = [commit, modeller](db::DataSet& d) {
        commit(d);
        modeller(d);
    };
    Marka_Ds.afterDelete = Marka_Ds.afterPost;
    once(Model_Ds, [this, bos](db::DataSet& d) {
        bos(d, "MODELI", "Modelini giriniz...", false);
        // A model without a brand takes the one Marka_Ds stands on; a brand already set is kept.
        if (F(d, "BLSMKKODU").isNull() && Marka_Ds.active() && !Marka_Ds.isEmpty())
            F(d, "BLSMKKODU").setValue(F(Marka_Ds, "BLSMKODU").value());
    });
    Model_Ds.beforeDelete = onayla;
    once(FisDurum_Ds, [](db::DataSet& d) {
        if (Metin(d, "FIS_DURUMU").trimmed().isEmpty()) reddet(T("Fiş Durumunu boş geçemezsiniz !"), nullptr, "Bilgi");
    });
    FisDurum_Ds.beforeDelete = onayla;
    // the service kinds: one stays; the setting follows a deleted kind it named
    ServisCap_Ds.beforeDelete = [onayla](db::DataSet& d) {
        // Checked before the question, so nobody confirms a delete that is then refused. With one
        // row left, 1 <= 1 refuses it.
        if (d.recordCount() <= 1) reddet(T("En az bir Servis Bölümü kaydı olmalıdır..."), nullptr, "Dikkat");
        if (SilmeOnayiSor) onayla(d);
        // Remembered last, after every refusal had its chance, so an aborted delete leaves no name
        // behind.
        SilinenServisTuru = Metin(d, "SERVIS_TURU");
    };
    ServisCap_Ds.afterDelete = [](db::DataSet& d) {
        VeriModuluCommit(D_Genel->Lumora_DB);
        // If the deleted kind was the one in use, the setting moves to the row the dataset now
        // stands on. With "A" in use and deleted, and the dataset now on "B", SR_SERVISADI becomes
        // "B"; deleting any other kind leaves it alone.
        if (!SilinenServisTuru.isEmpty() && SilinenServisTuru == KullanilanServisTuru() && !d.isEmpty()) {
            TZtAdQuery& a = D_Genel->Ayar_Ds;
            // The settings row may not have been read yet, and it has to be open to be edited.
            if (!a.active()) a.open();
            if (!a.isEmpty()) {
                a.edit();
                F(a, "SR_SERVISADI").setValue(F(d, "SERVIS_TURU").value());
                a.post();
                VeriModuluCommit(D_Genel->Lumora_DB);
            }
        }
        SilinenServisTuru.clear();
        // The settings lists show the kinds, so they are refreshed after the setting is right.
        ayarliste::Yenile();
    };
    ServisCap_Ds.afterPost = [](db::DataSet&) {
        VeriModuluCommit(D_Genel->Lumora_DB);
        ayarliste::Yenile();
    };
}

// ---- rules of the detail datasets

void TD_Servis::detayKurallari() {
    // Stored details get their own key and, for lines and rates, the key of the open slip before
    // they are posted; each post and delete is committed by itself.
    auto commit = [](db::DataSet&) { VeriModuluCommit(D_Genel->Lumora_DB); };
    auto rollback = [](db::DataSet&) { VeriModuluRollback(D_Genel->Lumora_DB); };
    auto baslikAnahtari = [this](db::DataSet& d) {
        // Fills an empty link only, so a row that already names its slip is not moved to the
        // current one.
        if (F(d, "BLSRKODU").isNull() && Servis_Ds.active()) F(d, "BLSRKODU").setValue(F(Servis_Ds, "BLSVKODU").value());
    };
    ServisHr_Ds.beforePost = [baslikAnahtari](db::DataSet& d) {
        anahtarAta(F(d, "BLSHKODU"), "SERVISHR_GEN");
        baslikAnahtari(d);
    };
    SerKur_Ds.beforePost = [baslikAnahtari](db::DataSet& d) {
        anahtarAta(F(d, "BLSKKODU"), "SERVISKUR_GEN");
        baslikAnahtari(d);
    };
    // Serials get just their own key here; the slip and line links have to come with the row.
    SeriNo_Ds.beforePost = [](db::DataSet& d) { anahtarAta(F(d, "BLSSKODU"), "SERINO_SERVIS_GEN"); };
    for (TZtAdQuery* q : {&ServisHr_Ds, &SerKur_Ds, &SeriNo_Ds}) {
        q->afterPost = commit;
        q->afterDelete = commit;
        q->afterCancel = rollback;
        q->beforeRefresh = [](db::DataSet& d) { TZtGenelCmp::DataSetYenile(d); };
    }
}

// ---- the header's lifecycle

void TD_Servis::baslikKurallari() {
    // Joins the shared header rules of belge::baslikYasami with this module's own. A new slip gets
    // defaults, a scroll loads the details and the working set, and a close takes the detail
    // datasets along.
    db::DataSet& h = Servis_Ds;
    h.beforeInsert = [this](db::DataSet&) {
        // The form's controls are cut off while the new row is being set up;
        // yeniServisVarsayilanlari connects them again.
        if (ServisFormAcik) Servis_S.enabled = false;
    };
    h.afterInsert = [this](db::DataSet& d) { yeniServisVarsayilanlari(d); };
    // A newly opened header has no slip saved from it yet, so the remembered key is dropped.
    h.afterOpen = [this](db::DataSet&) { KaydedilenServisBlKodu = 0; };
    h.afterScroll = [this](db::DataSet& d) { Servis_DsAfterScroll(d); };
    belge::baslikYasami(*this, kServis, h, Servis_S, [] { return form(); });
    // Set after the shared rules, so this is the after-close rule in force. Details left open
    // would still show the lines of a slip that is gone.
    h.afterClose = [this](db::DataSet&) {
        ServisHr_Ds.close();
        SerKur_Ds.close();
        SeriNo_Ds.close();
    };
}

void TD_Servis::yeniServisVarsayilanlari(db::DataSet& d) {
    // Turns the data source back on however the function is left; an exception would otherwise
    // leave the form without data.
    struct Ac {
        db::DataSource& s;
        ~Ac() { s.enabled = true; }
    } ac_{Servis_S};
    F(d, "KAYDEDEN").setValue(AktifKullanici);
    F(d, "MUHASEBELENDI").setValue(QStringLiteral("0"));
    // The clock is read once, so date and time belong together even when midnight passes between
    // the two assignments.
    const QDateTime simdi = platform::now();
    F(d, "GEL_SAATI").setValue(simdi.time());
    F(d, "GEL_TARIHI").setValue(simdi.date());
    F(d, "FIS_DURUM").setValue(T("İşleme Girdi"));
    // Lines, rates and serials of the slip shown before must not become part of the new one.
    calismaSetiniBosalt();
    // The source has to be on before the focus moves to the form; the guard above would do it too
    // late.
    Servis_S.enabled = true;
    if (IServisFormu* k = form()) k->Odakla(QStringLiteral("UNVANI"));
    ServisSatirNo = 0;
}

void TD_Servis::detaylariAc() {
    db::DataSet& h = Servis_Ds;
    // No open header, an empty one and a new slip all mean there are no stored details to load.
    const bool yok = !h.active() || h.state() == db::DataSetState::Insert || h.isEmpty();
    // The parameter list must match the condition: the IS NULL form has no :K, so it gets no
    // value.
    const QVariantList p = yok ? QVariantList{} : QVariantList{F(h, "BLSVKODU").value()};
    const QString srKosul = yok ? QStringLiteral("WHERE BLSRKODU IS NULL") : QStringLiteral("WHERE BLSRKODU=:K");
    const QString svKosul = yok ? QStringLiteral("WHERE BLSVKODU IS NULL") : QStringLiteral("WHERE BLSVKODU=:K");
    // Ordered by the line key, so the lines come back in the order in which their keys were given.
    // In the IS NULL case the dataset is still open and has its columns, without showing another
    // slip's lines.
    ac(ServisHr_Ds, QStringLiteral("SELECT * FROM SERVISHR\n") + srKosul + QStringLiteral("\nORDER BY BLSHKODU"), p);
    ac(SerKur_Ds, QStringLiteral("SELECT * FROM SERVISKUR\n") + srKosul, p);
    ac(SeriNo_Ds, QStringLiteral("SELECT * FROM SERINO_SERVIS\n") + svKosul, p);
}

// Copies every serial of the slip from SeriNo_Ds into memory, so detaylariAc has to run first.
// Emptying before the copy makes a repeated call give the same result.
void TD_Servis::seriYukle() {
    Bayrak b(yukleniyor_, true);
    Bayrak s(ServSeriAcik, false);
    if (!Seri_T.active()) Seri_T.open();
    Seri_T.emptyDataSet();
    for (SeriNo_Ds.first(); !SeriNo_Ds.eof(); SeriNo_Ds.next()) {
        Seri_T.append();
        TZtGenelCmp::AssignDsRecord(SeriNo_Ds, Seri_T, {});
        Seri_T.post();
    }
}

// Follows the header row: the details are opened, the line counter is set, and then serials, lines
// and rates go into the working set. A new slip skips the loading, because its after-insert rule
// prepares the working set.
void TD_Servis::Servis_DsAfterScroll(db::DataSet& DataSet) {
    if (LocateAktif) return;
    ServisSatirNo = 0;
    {
        // The flag is held for this block alone, so the rules of the working set stay quiet while
        // the serials are emptied.
        Bayrak b(yukleniyor_, true);
        if (!Seri_T.active()) Seri_T.open();
        Seri_T.emptyDataSet();
    }
    detaylariAc();
    if (DataSet.state() != db::DataSetState::Insert && !DataSet.isEmpty()) {
        ac(Seri_Q, QStringLiteral("SELECT MAX(BLSNKODU) SERINOGEN FROM SERVISHR\nWHERE BLSRKODU=:K"),
           {F(DataSet, "BLSVKODU").value()});
        ServisSatirNo = int(sayi(Seri_Q, "SERINOGEN"));
        Seri_Q.close();
        // Seri_T is filled before SeriHrDoldur picks from it. That last call is needed because the
        // line table's own scroll rule is silent during loading.
        seriYukle();
        // the working set follows the stored slip
        ServisHrYukle();
        SerKurYukle();
        SeriHrDoldur();
    } else if (DataSet.state() != db::DataSetState::Insert) {
        calismaSetiniBosalt();
    }
    if (form()) {
        resimGoster();
        ServisDovizObjAyar();
    }
}

void TD_Servis::resimGoster() {
    IServisFormu* k = form();
    if (!k) return;
    db::DataSet& h = Servis_Ds;
    const double r = h.active() && !h.isEmpty() ? sayi(h, "BLRSKODU") : 0;
    // Keys below 1 mean no picture, so the picture table is not searched for them.
    if (r >= 1 && ResimLocate(QStringLiteral("BLRSKODU"), r) && !D_Genel->Resim_Ds.isEmpty()) {
        db::DataSet& p = D_Genel->Resim_Ds;
        k->Resim(F(p, "RESIM").value().toByteArray(), Metin(p, "DOSYAADI"), sayi(p, "ZIPLI_DOSYA") != 0);
        return;
    }
    // An empty picture is passed on purpose; otherwise the form would go on showing the one of the
    // slip before.
    k->Resim({}, {}, false);
}

// Replaces the working lines with those of ServisHr_Ds, detaching the form's rows meanwhile.
// Loading does not number, total or fill the serials of the first line, so callers run
// SeriHrDoldur afterwards.
void TD_Servis::ServisHrYukle() {
    Bayrak b(yukleniyor_, true);
    if (IServisFormu* k = form()) k->SatirlarAyrik(true);
    if (!ServisHr_T.active()) ServisHr_T.open();
    // A line still being edited is dropped first, so it is not posted into the newly loaded lines.
    if (ServisHr_T.editing()) ServisHr_T.cancel();
    ServisHr_T.emptyDataSet();
    satirlariKopyala(ServisHr_Ds, ServisHr_T);
    ServisHr_T.first();
    if (IServisFormu* k = form()) k->SatirlarAyrik(false);
}

// Works as ServisHrYukle does, for the rates. It overwrites rates changed by hand, which is why
// the reload after a cancel leaves it out.
void TD_Servis::SerKurYukle() {
    Bayrak b(yukleniyor_, true);
    if (!SerKur_T.active()) SerKur_T.open();
    if (SerKur_T.editing()) SerKur_T.cancel();
    SerKur_T.emptyDataSet();
    satirlariKopyala(SerKur_Ds, SerKur_T);
    SerKur_T.first();
}

// Empties the four working tables and leaves them open, ready for input. Both flags are held so
// that neither the line rules nor the serial rules react.
void TD_Servis::calismaSetiniBosalt() {
    Bayrak b(yukleniyor_, true);
    Bayrak s(ServSeriAcik, false);
    for (TZtMemoryData* t : {&ServisHr_T, &SerKur_T, &Seri_T, &SeriHr_T}) {
        if (t->editing()) t->cancel();
        if (!t->active()) t->open();
        t->emptyDataSet();
    }
}

// Runs before the header's cancel. A refusal aborts before anything has changed. A changed slip is
// marked for reloading, while a new slip has nothing stored to return to and so is simply emptied.
void TD_Servis::iptalOncesi(db::DataSet& d) {
    if (d.state() == db::DataSetState::Edit) {
        if (!evet(T("Fiste yapılan değişiklikler iptal edilecektir. Emin misiniz?"), false)) db::Abort();
        ServisDurum = 1;
        if (ServisHr_T.editing()) ServisHr_T.cancel();
        iptalYukle_ = true;
        return;  // the after-cancel reload brings the stored lines and serials back
    }
    if (!evet(T("Fisi iptal etmek istediğinizden emin misiniz?"), false)) db::Abort();
    ServisDurum = 0;
    if (ServisHr_T.editing()) ServisHr_T.cancel();
    iptalYukle_ = false;
    if (IServisFormu* k = form()) k->ServisButonayarla(0);
    calismaSetiniBosalt();
}

// The rollback comes first so that the reload reads the stored state. For a cancelled new slip
// nothing is loaded, since iptalOncesi has already emptied the tables.
void TD_Servis::iptalSonrasi() {
    VeriModuluRollback(D_Genel->Lumora_DB);
    if (!iptalYukle_) return;
    iptalYukle_ = false;
    // the rate table keeps its edits
    detaylariAc();
    // Serials before lines, and the current line's serials last, as that step needs both tables.
    seriYukle();
    ServisHrYukle();
    SeriHrDoldur();
}

// ---- the working set's own rules

void TD_Servis::calismaSetiKurallari() {
    // Tells a user's change from loading. Without this test, filling the tables would renumber
    // lines, start totals and put a slip that is merely being viewed into edit.
    auto acilmiyor = [this] { return AcilacakServisKodu == 0 && !yukleniyor_; };
    auto baslikDuzenle = [this] {
        // A changed line changes the slip, so the header goes into edit as well; a new slip is
        // already being edited.
        if (Servis_Ds.active() && !Servis_Ds.editing()) Servis_Ds.edit();
    };
    db::DataSet& l = ServisHr_T;
    l.afterInsert = [acilmiyor, baslikDuzenle](db::DataSet& d) {
        if (!acilmiyor()) return;
        // The number is used up at once, so a line that is cancelled leaves a gap in the
        // numbering.
        ++ServisSatirNo;
        baslikDuzenle();
        F(d, "BLSNKODU").setValue(ServisSatirNo);
    };
    l.afterEdit = [acilmiyor, baslikDuzenle](db::DataSet&) {
        if (acilmiyor()) baslikDuzenle();
    };
    l.beforePost = [acilmiyor](db::DataSet& d) {
        if (!acilmiyor()) return;
        // The quantity is rounded only when the post comes from its own column, so posts from
        // other columns do not alter it.
        if (IServisFormu* k = form(); k && k->SeciliKolon() == QLatin1String("MIKTARI"))
            F(d, "MIKTARI").setValue(yuvarla(sayi(d, "MIKTARI"), ayarSayi("MIKTAR_HAS")));
    };
    l.afterPost = [this, acilmiyor](db::DataSet& d) {
        // The totals post every line, which leads back here; ServisToplamaAktif stops that circle.
        if (!ServisToplamaAktif && acilmiyor() && !d.isEmpty()) ServisHareketTopla();
    };
    l.beforeDelete = [this](db::DataSet&) {
        if (yukleniyor_ || !SilmeOnayiSor) return;
        if (!evet(T("Servis Fiş Hareketi Silinsin mi?"), false)) db::Abort();
    };
    l.afterDelete = [this, acilmiyor](db::DataSet&) {
        if (acilmiyor()) ServisHareketTopla();
    };
    l.afterScroll = [acilmiyor, this](db::DataSet&) {
        // SeriHr_T is refilled from Seri_T at each move to another line, so serials typed for a
        // line have to be taken over with SeriHrKaydet before leaving it.
        if (acilmiyor()) SeriHrDoldur();
    };

    SeriHr_T.beforeInsert = [this](db::DataSet& d) {
        if (!ServSeriAcik) return;
        // recordCount does not yet include the new row. With a quantity of 2, the third row is
        // refused because 2 > 2 is false; with 2.5 a third is still allowed.
        if (!(sayi(ServisHr_T, "MIKTARI") > d.recordCount()))
            reddet(T("Stok hareket miktarından daha fazla Seri No hareketi girilemez..."), nullptr, "Bilgi");
    };
    SeriHr_T.afterInsert = [this](db::DataSet& d) {
        if (!ServSeriAcik) return;
        db::DataSet& h = Servis_Ds;
        F(d, "IS_TURU").setValue(QStringLiteral("0"));
        const QDate t = F(h, "GEL_TARIHI").asDate();
        // Years, then months, then days are added, and QDate stays within the month: 31 January
        // 2024 with 1, 1 and 0 gives 28 February 2025. Without a valid slip date the field stays
        // empty.
        if (t.isValid())
            F(d, "GRN_TRH").setValue(
                t.addYears(ayarSayi("SERI_YIL")).addMonths(ayarSayi("SERI_AY")).addDays(ayarSayi("SERI_GUN")));
        // The link is the line number, not the stored key, because a line that has not been saved
        // has no stored key yet.
        F(d, "BLSHKODU").setValue(F(ServisHr_T, "BLSNKODU").value());
        F(d, "BLSVKODU").setValue(F(h, "BLSVKODU").value());
        F(d, "CARIKODU").setValue(F(h, "CARIKODU").value());
        F(d, "TARIHI").setValue(F(h, "GEL_TARIHI").value());
        F(d, "OZEL_KODU").setValue(F(h, "OZEL_KODU").value());
        F(d, "STOKKODU").setValue(F(ServisHr_T, "STOKKODU").value());
    };
}

void TD_Servis::SeriHrDoldur() {
    Bayrak b(yukleniyor_, true);
    Bayrak s(ServSeriAcik, false);
    if (!SeriHr_T.active()) SeriHr_T.open();
    // Emptied before the checks, so a slip without lines shows no serials left from another line.
    SeriHr_T.emptyDataSet();
    if (!Seri_T.active() || !ServisHr_T.active() || ServisHr_T.isEmpty()) return;
    const double bag = sayi(ServisHr_T, "BLSNKODU");
    for (Seri_T.first(); !Seri_T.eof(); Seri_T.next()) {
        if (sayi(Seri_T, "BLSHKODU") != bag) continue;
        SeriHr_T.append();
        TZtGenelCmp::AssignDsRecord(Seri_T, SeriHr_T, {});
        SeriHr_T.post();
    }
    SeriHr_T.first();
}

// Takes the current line's serials back into Seri_T by replacing them all, so serials deleted in
// SeriHr_T disappear there too. Without a current line nothing is changed.
void TD_Servis::SeriHrKaydet() {
    if (!Seri_T.active()) Seri_T.open();
    if (!ServisHr_T.active() || ServisHr_T.isEmpty()) return;
    // A row still being typed is posted first, so that it is copied as well.
    if (SeriHr_T.editing()) SeriHr_T.post();
    const double bag = sayi(ServisHr_T, "BLSNKODU");
    Bayrak b(yukleniyor_, true);
    Bayrak s(ServSeriAcik, false);
    // The loop has no step of its own: after a remove the next row is already current, and moving
    // on as well would skip it.
    for (Seri_T.first(); !Seri_T.eof();) {
        if (sayi(Seri_T, "BLSHKODU") == bag) Seri_T.remove();
        else Seri_T.next();
    }
    for (SeriHr_T.first(); !SeriHr_T.eof(); SeriHr_T.next()) {
        Seri_T.append();
        TZtGenelCmp::AssignDsRecord(SeriHr_T, Seri_T, {});
        // The link is written again, so each row belongs to this line whatever it carried before.
        F(Seri_T, "BLSHKODU").setValue(bag);
        Seri_T.post();
    }
    if (Servis_Ds.active() && !Servis_Ds.editing()) Servis_Ds.edit();
}

// ---- calculation

bool TD_Servis::ServisDovizKullan() {
    // Foreign currency counts when three switches are on: the program setting, the one taken from
    // the account and the slip's own.
    return ayarBir("DVZKUL") && Servis_Ds.active() && bir(Servis_Ds, "CRDVZKUL") && bir(Servis_Ds, "DVZKUL");
}

// Calculates the current line's prices and totals and leaves the line in edit; the caller posts
// it.
void TD_Servis::ServisHrkIslemleri() {
    db::DataSet &l = ServisHr_T, &h = Servis_Ds;
    if (!l.editing()) l.edit();
    if (ServisDovizKullan()) {
        if (!SerKur_T.active()) SerKur_T.open();
        // Looks for the line's currency first and then the slip's. The search also moves SerKur_T
        // to the row found, and the rate is read from that row.
        const bool kur = kurBul(SerKur_T, F(l, "DVZBRM").value()) || kurBul(SerKur_T, F(h, "DVZBRM").value());
        auto oran = [this, kur](const char* Ayar) {
            // Without a rate the result is 0, which the callers below test before they divide.
            if (!kur) return 0.0;
            return sayi(SerKur_T, ayarBir(Ayar) ? "DVZ_ALIS" : "DVZ_SATIS");
        };
        // KPBDVZ decides which price leads. When it is off, the foreign price does: at a rate of
        // 30, a DVZ_FIYAT of 2 gives a KPB_FIYAT of 60. When it is on, a KPB_FIYAT of 60 gives a
        // DVZ_FIYAT of 2. A missing rate sets the price that follows to 0.
        if (!bir(h, "KPBDVZ")) {
            const double r = oran("DVZ_ISLEM4");
            F(l, "KPB_FIYAT").setValue(r != 0 ? r * sayi(l, "DVZ_FIYAT") : 0.0);
        } else {
            const double r = oran("DVZ_ISLEM2");
            F(l, "DVZ_FIYAT").setValue(r != 0 ? sayi(l, "KPB_FIYAT") / r : 0.0);
            if (sayi(l, "DVZ_FIYAT") > 0) F(l, "DVZ_FIYAT").setValue(yuvarla(sayi(l, "DVZ_FIYAT"), ayarSayi("DVZHASSAS")));
        }
        // The number of decimals comes from the settings but is held to 7 at most.
        if (sayi(l, "KPB_FIYAT") > 0)
            F(l, "KPB_FIYAT").setValue(yuvarla(sayi(l, "KPB_FIYAT"), std::min(ayarSayi("STOKFIYAT_HAS"), 7)));
    }
    // Done after the rounding, so the totals agree with the prices shown: 3 pieces at 60 and 2
    // give 180 and 6. This also runs without foreign currency.
    F(l, "KPB_TOPTUTAR").setValue(sayi(l, "MIKTARI") * sayi(l, "KPB_FIYAT"));
    F(l, "DVZ_TOPTUTAR").setValue(sayi(l, "MIKTARI") * sayi(l, "DVZ_FIYAT"));
}

// Recalculates and posts every line, then writes the sums to the header. The controls are off
// meanwhile, and the current line is found again through a bookmark.
void TD_Servis::ServisHareketTopla() {
    db::DataSet& l = ServisHr_T;
    if (!l.active()) return;
    l.disableControls();
    // Restores the flag and the controls on every way out; a flag left on would stop all later
    // totals.
    struct Geri {
        db::DataSet& l;
        ~Geri() {
            ServisToplamaAktif = false;
            l.enableControls();
        }
    } geri{l};
    ServisToplamaAktif = true;
    const db::Bookmark b = l.isEmpty() ? db::Bookmark{} : l.bookmark();
    long double genel = 0, parca = 0, iscilik = 0;
    for (l.first(); !l.eof(); l.next()) {
        ServisHrkIslemleri();
        l.post();
        // Lines with a stock key count as parts, the others as labour. A stock line of 100 and one
        // without stock of 50 give 150, 100 and 50.
        const double t = sayi(l, "KPB_TOPTUTAR");
        genel += t;
        (sayi(l, "BLSTKODU") != 0 ? parca : iscilik) += t;
    }
    // Posting can make a bookmark invalid, so it is tested before the jump.
    if (b.valid() && l.bookmarkValid(b)) l.gotoBookmark(b);
    ServisToplamaAktif = false;
    db::DataSet& h = Servis_Ds;
    if (!h.active()) return;
    if (!h.editing()) h.edit();
    F(h, "GEN_TOPLAM").setValue(double(genel));
    F(h, "PARCA_TOPLAM").setValue(double(parca));
    F(h, "ISCILIK_TOPLAM").setValue(double(iscilik));
    if (l.editing()) l.post();
}

// Shows the currency controls in steps: nothing if the setting or the account does not use
// currency, the switch alone if the slip has it off, and the group and columns as well if it is
// on.
void TD_Servis::ServisDovizObjAyar() {
    IServisFormu* k = form();
    if (!k) return;
    if (ayarBir("DVZKUL") && bir(Servis_Ds, "CRDVZKUL")) {
        const bool dvz = bir(Servis_Ds, "DVZKUL");
        k->KontrolGorunur(QStringLiteral("DovizIslemi"), true);
        k->KontrolGorunur(QStringLiteral("DovizGrubu"), dvz);
        k->DovizKolonlari(dvz);
    } else {
        k->KontrolGorunur(QStringLiteral("DovizIslemi"), false);
        k->KontrolGorunur(QStringLiteral("DovizGrubu"), false);
        k->DovizKolonlari(false);
    }
}

// ---- what comes in from outside

void TD_Servis::CariBilgiServisAktar() {
    db::DataSet &h = Servis_Ds, &c = D_Cari->Cari_Ds;
    if (!h.editing()) h.edit();
    // On the left the account's column, on the right the slip's; the names differ in several
    // pairs.
    for (auto [s, t] : {std::pair{"BLCRKODU", "BLCRKODU"}, std::pair{"CARIKODU", "CARIKODU"},
                        std::pair{"OZEL_KOD", "CROZELKODU"}, std::pair{"GRUBU", "CRGRUBU"},
                        std::pair{"ALTGRUP", "CRALTGRUP"}, std::pair{"UNVANI", "UNVANI"}, std::pair{"ADRES1", "ADRES1"},
                        std::pair{"IL1", "IL1"}, std::pair{"ILCE1", "ILCE1"}, std::pair{"VERGI_NO", "VERGI_NO"},
                        std::pair{"VERGI_DR", "VERGI_DAIRE"}, std::pair{"TEL1", "TELEFONU"}, std::pair{"FAX", "FAX"},
                        std::pair{"STOK_FIYATI", "STOK_FIYAT"}})
        F(h, t).setValue(F(c, s).value());
    // The joined name is cut to 30 characters, the width ADISOYADI has in the copy table.
    F(h, "ADISOYADI").setValue((Metin(c, "ADI") + QLatin1Char(' ') + Metin(c, "SOYADI")).left(30));
    // the account's default slip info: "1" copies, "2" asks, anything else copies nothing
    const QString soru = ayar("SERVIS_CRSORU");
    // The question is asked only for "2", since the second part is not evaluated when the setting
    // is "1".
    const bool aktar = soru == QLatin1String("1") ||
                       (soru == QLatin1String("2") && evet(T("Cari Servis bilgileri aktarılsın mı?"), false));
    if (aktar) {
        QStringList alanlar;
        for (int i = 1; i <= 8; ++i) alanlar << QStringLiteral("BILGIS%1").arg(i);
        for (int i = 1; i <= 4; ++i) alanlar << QStringLiteral("BILGIC%1").arg(i) << QStringLiteral("BILGID%1").arg(i);
        alanlar << QStringLiteral("BILGITR1") << QStringLiteral("BILGITR2") << QStringLiteral("BILGIST1");
        // The account's columns carry the prefix SR_; one that is absent is skipped and the slip's
        // field keeps its value.
        for (const QString& a : alanlar)
            if (db::Field* s = c.findField(QStringLiteral("SR_") + a)) h.fieldByName(a).setValue(s->value());
    }
    if (ayarBir("DVZKUL") && bir(c, "DVZKUL")) {
        F(h, "DVZBRM").setValue(F(c, "DVZBRM").value());
        F(h, "CRDVZKUL").setValue(F(c, "DVZKUL").value());
        F(h, "DVZKUL").setValue(ayar("SRDVZKUL"));
        // Reads the slip's switch written one line above, so the order matters. With it off, the
        // local price leads.
        F(h, "KPBDVZ").setValue(bir(h, "DVZKUL") ? ayar("SRKPBDVZ") : QStringLiteral("1"));
    } else {
        F(h, "DVZBRM").clear();
        F(h, "CRDVZKUL").setValue(QStringLiteral("0"));
        F(h, "DVZKUL").setValue(QStringLiteral("0"));
        F(h, "KPBDVZ").setValue(QStringLiteral("1"));
    }
    // Comes last, because it reads the currency switches just written.
    ServisDovizObjAyar();
}

void TD_Servis::StokBilgiServisAktar() {
    db::DataSet &l = ServisHr_T, &s = D_Stok->Stok_Ds, &h = Servis_Ds;
    if (!l.active()) l.open();
    // An empty table gets a first line, which the after-insert rule numbers; otherwise the current
    // line is overwritten with the new stock item.
    if (l.isEmpty()) l.append();
    else if (!l.editing()) l.edit();
    // On the left the stock card's column, on the right the line's. Columns missing from the stock
    // dataset are skipped, so the line keeps what it had there.
    for (auto [k, t] : {std::pair{"BLSTKODU", "BLSTKODU"}, std::pair{"STOKKODU", "STOKKODU"},
                        std::pair{"BARKODU", "BARKODU"}, std::pair{"CINSI", "CINSI"},
                        std::pair{"OZEL_KODU", "OZEL_KODU"}, std::pair{"BIRIMI", "BIRIMI"}, std::pair{"UYARI", "UYARI"},
                        std::pair{"MIN_STOK", "MIN_STOK"}, std::pair{"MAX_STOK", "MAX_STOK"},
                        std::pair{"SONKUL_TARIHI", "SONKUL_TARIHI"}, std::pair{"SONKUL_UYARI", "SONKUL_UYARI"},
                        std::pair{"SIP_EKLE", "SIP_EKLE"}, std::pair{"SIP_MIN_ADET", "SIP_MIN"},
                        std::pair{"SIP_EKLE_ADET", "SIP_MAX"}, std::pair{"ALTGRUP", "ALTGRUBU"},
                        std::pair{"DVZKUL", "DVZKUL"}, std::pair{"DVZBRM", "DVZBRM"}, std::pair{"GRUP_ADI", "GRUBU"},
                        std::pair{"ACIKLAMA1", "ACIKLAMA1"}})
        if (db::Field* k0 = s.findField(QString::fromLatin1(k))) F(l, t).setValue(k0->value());
    // A quantity already entered is kept; the default is 1.
    if (sayi(l, "MIKTARI") == 0) F(l, "MIKTARI").setValue(1.0);
    // A card whose KDV is not above 0 takes the rate from the settings.
    F(l, "KDV_ORANI").setValue(sayi(s, "KDV") > 0 ? sayi(s, "KDV") : ayarSayi("SF_KDV_ORAN"));
    int liste = int(sayi(h, "STOK_FIYAT"));
    // There are four price lists, and any other number falls back to the first: 3 reads
    // FIYAT_SATIS3, 7 reads FIYAT_SATIS1.
    if (liste < 1 || liste > 4) liste = 1;
    const QString fiyat = QStringLiteral("FIYAT_SATIS%1").arg(liste);
    // Fills the price that leads on this slip; the totals below derive the other one from it. If
    // no currency row matches, the foreign price stays as it was.
    if (bir(h, "KPBDVZ")) {
        F(l, "KPB_FIYAT").setValue(s.fieldByName(fiyat).value());
    } else {
        TZtAdQuery& d = D_Stok->StokDvz_Ds;
        if (d.active() && d.locate(QStringLiteral("SIMGE"), F(s, "DVZBRM").value()))
            F(l, "DVZ_FIYAT").setValue(d.fieldByName(fiyat).value());
    }
    ServisHareketTopla();
    if (l.editing()) l.post();
}

// Fills the slip's rate table for its date. It returns false, after a message, when the date is
// missing, and it does not recalculate the lines.
bool TD_Servis::KurAktar() {
    const QDate t = F(Servis_Ds, "GEL_TARIHI").asDate();
    if (!t.isValid()) {
        kutu(T("Öncelikle İşlem Tarihini Girmelisiniz"), "Dikkat", 0x40);
        if (IServisFormu* k = form()) k->Odakla(QStringLiteral("GEL_TARIHI"));
        return false;
    }
    if (!SerKur_T.active()) SerKur_T.open();
    KurTablosunuDoldur(SerKur_T, t);
    return true;
}

// ---- service kinds

QString TD_Servis::KullanilanServisTuru() {
    const QString ad = ayar("SR_SERVISADI");
    // An empty setting stands for "Genel", the same name turYoksaGenel gives the kind it creates;
    // the two must stay equal.
    return ad.trimmed().isEmpty() ? QStringLiteral("Genel") : ad;
}

// Makes sure there is at least one service kind before others search for the one in use. The
// dataset is left open.
void TD_Servis::turYoksaGenel() {
    if (!ServisCap_Ds.active()) ac(ServisCap_Ds, QStringLiteral("SELECT * FROM SERVISCAP"));
    if (!ServisCap_Ds.isEmpty()) return;
    // a year without a kind gets the default one, which the empty setting names
    ServisCap_Ds.append();
    F(ServisCap_Ds, "SERVIS_TURU").setValue(QStringLiteral("Genel"));
    const char* const baslik[] = {"Ürün", "Marka", "Model", "Ana Seri No"};
    for (int i = 0; i < 4; ++i) ServisCap_Ds.fieldByName(QStringLiteral("BILGIS%1").arg(i + 1)).setValue(T(baslik[i]));
    ServisCap_Ds.post();
    // Any name still in the setting matches no kind now, so it is cleared and KullanilanServisTuru
    // leads to the new row.
    TZtAdQuery& a = D_Genel->Ayar_Ds;
    if (!a.active()) {
        // the settings row not read yet (the login connects first)
        D_Genel->Lumora_DB.execute(QStringLiteral("UPDATE AYAR SET SR_SERVISADI = NULL"));
    } else if (!a.isEmpty() && !Metin(a, "SR_SERVISADI").isEmpty()) {
        a.edit();
        F(a, "SR_SERVISADI").clear();
        a.post();
    }
    VeriModuluCommit(D_Genel->Lumora_DB);
}

// Puts the titles of the kind in use on the four buttons. If that kind is not found, a message is
// shown, the dataset is closed and the buttons keep their texts.
void TD_Servis::ServisCheckBaslikAktar(QAbstractButton* C1, QAbstractButton* C2, QAbstractButton* C3,
                                       QAbstractButton* C4) {
    turYoksaGenel();
    if (!ServisCap_Ds.locate(QStringLiteral("SERVIS_TURU"), KullanilanServisTuru())) {
        kutu(T("Ayarlar bölümünde belirtilen Servis bölümü bulunamıyor..") + QStringLiteral("\r\n") +
                 T("Lütfen ayarlar bölümünden düzenlemeyi yapınız."),
             "Dikkat", 0x30);
        ServisCap_Ds.close();
        return;
    }
    int i = 1;
    for (QAbstractButton* c : {C1, C2, C3, C4}) {
        if (c) c->setText(ServisCap_Ds.fieldByName(QStringLiteral("BILGIC%1").arg(i)).asString());
        // Counted for a null button too, so the titles after it stay with the right buttons.
        ++i;
    }
}

void TD_Servis::ServisCapYenile() {
    // Closing first forces a fresh read, since turYoksaGenel opens the dataset only when it is
    // closed.
    ServisCap_Ds.close();
    turYoksaGenel();
    ServisCap_Ds.locate(QStringLiteral("SERVIS_TURU"), KullanilanServisTuru());
}

void TD_Servis::MarkaModelGridAktar(TZtGridKolonlari& Grid, const QString& MarkaAlani, const QString& ModelAlani) {
    // Reads the whole table, so the model list holds the models of all brands, whatever brand the
    // row has.
    auto liste = [this](const char* Tablo, const char* Kolon) {
        QStringList l;
        ac(Genel_Q, QStringLiteral("SELECT * FROM ") + QLatin1String(Tablo));
        for (Genel_Q.first(); !Genel_Q.eof(); Genel_Q.next()) l << Metin(Genel_Q, Kolon);
        Genel_Q.close();
        return l;
    };
    auto kolonBul = [&Grid](const QString& Alan) {
        for (int i = 0; i < Grid.KolonSayisi(); ++i)
            if (Grid.KolonAlani(i).compare(Alan, Qt::CaseInsensitive) == 0) return i;
        // A grid without the column gets -1, and its list is then not read at all.
        return -1;
    };
    if (const int i = kolonBul(MarkaAlani); i >= 0) Grid.KolonPickListYap(i, liste("SERVIS_MARKA", "MARKASI"));
    if (const int i = kolonBul(ModelAlani); i >= 0) Grid.KolonPickListYap(i, liste("SERVIS_MODEL", "MODELI"));
}

// ---- fillers

void ComboServisGrupAktar(QComboBox& Combo) {
    Combo.clear();
    // The blank first item lets a filter stand for no group; the variant for data-bound combos
    // below leaves it out.
    Combo.addItem(QStringLiteral(" "));
    if (D_Servis) doldur(Combo, D_Servis->SerGrup_Ds, "SERVISGRUP", kolon("GRUP_ADI"));
}

void DBComboServisGrupAktar(QComboBox& Combo) {
    Combo.clear();
    if (D_Servis) doldur(Combo, D_Servis->SerGrup_Ds, "SERVISGRUP", kolon("GRUP_ADI"));
}

void ServisPersonelComboAktar(QComboBox& Combo) {
    Combo.clear();
    if (D_Servis)
        doldur(Combo, D_Servis->SerPer_Ds, "SERPER",
               [](db::DataSet& d) { return Metin(d, "ADI") + QLatin1Char(' ') + Metin(d, "SOYADI"); });
}

void ComboServisTuruAktar(QComboBox& Combo) {
    Combo.clear();
    // Uses the second dataset of this table, so ServisCap_Ds stays open on its row.
    if (D_Servis) doldur(Combo, D_Servis->ServisCap2_Ds, "SERVISCAP", kolon("SERVIS_TURU"));
}

void FisDurumAktar(QComboBox& Combo) {
    Combo.clear();
    if (D_Servis) doldur(Combo, D_Servis->FisDurum_Ds, "SERVIS_FISDURUM", kolon("FIS_DURUMU"));
}

void ComboUrunAktar(QComboBox& Combo) {
    Combo.clear();
    if (D_Servis) doldur(Combo, D_Servis->Urun_Ds, "SERVIS_URUN", kolon("URUN_ADI"));
}

void ComboMarkaAktar(QComboBox& Combo) {
    Combo.clear();
    // Marka_Ds carries the rule that reopens the models on a scroll, so Model_Ds cannot be counted
    // on to keep its rows across this call.
    if (D_Servis) doldur(Combo, D_Servis->Marka_Ds, "SERVIS_MARKA", kolon("MARKASI"));
}
