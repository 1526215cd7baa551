/*
 * Sets up the stock data module: its queries on the shared connection, their calculated fields,
 * and the helpers for asking, numbering, saving and deleting. D_Genel must exist before TD_Stok is
 * built, as each query takes its connection from there. A dataset given to gelenekler commits
 * after each post; where one save covers several steps, a KayitKapsami gathers them in Calistir
 * and closes them in Sonuc, or rolls them back on an error. The name lists reuse the module's own
 * datasets, so calling them replaces the SQL of those datasets.
 */
#include "stock/D_StokU.h"
#include "stock/StokOrtak.h"

#include "company/BelgeAktarimi.h"
#include "company/D_Sirket.h"
#include "company/Oturum.h"
#include "core/general/ZtGenel.h"
#include "platform/db/Abort.h"
#include "platform/db/Error.h"
#include "company/GenId.h"
#include "shell/generaldata/D_Genel.h"
#include "shell/generaldata/GrupKaynaklari.h"
#include "shell/generaldata/Hassasiyet.h"
#include "shell/mainwindow/ModGlobal.h"

#include <QMessageBox>

TD_Stok* D_Stok = nullptr;
bool StokKartAcik = false, StokHrFormAcik = false, StokListeAcik = false, StokAraAcik = false, DepoKartAcik = false,
     DepoHrkFormAcik = false, SeriNoFormAcik = false;
bool SeriNoRaporAcik = false;
bool HizliStokAcik = false, StokHarRapAcik = false, EnvanterAcik = false, Envanter2Acik = false, StGCrapAcik = false;
double SecilenStokBlKodu = -1, SecilenFiyat = 0;
bool PaketSecildi = false;
QString SecilenStokKodu;
int StokFormHedef = 0;
QString YeniDepoAdi;
QWidget *K_StokDevirF = nullptr, *K_StFyYnlF = nullptr, *K_ExcelStokF = nullptr;
// A second name for DepoTransferi, not a copy: a write through either is seen through both.
bool& YeniDepoTransferi = DepoTransferi;
bool DepoHrDuzenleniyor = false;
QString EskiCikanDepo, EskiGirenDepo, SilinenTransferStok;
double EskiTransferMiktari = 0;
TStokIstatistik StokIstatistik;

namespace stok {

Formlar& formlar() {
    static Formlar f;
    return f;
}

namespace {
SiparisListesi* siparisListesi = nullptr;
}
void SiparisListesiKaydet(SiparisListesi* Liste) { siparisListesi = Liste; }
SiparisListesi* kayitliSiparisListesi() { return siparisListesi; }

// Without the setting "1" the card's flag does not count and the result is 3; with it, a flag "1"
// gives 1 and any other text, also an empty one, gives 2.
int GorunumDurumu(const QString& Ayar, const QString& KartBayragi) {
    if (Ayar != QLatin1String("1")) return 3;
    return KartBayragi == QLatin1String("1") ? 1 : 2;
}

namespace detail {

// A setting that cannot be read, because the module, the open dataset, its row or the column is
// absent, comes back as an empty text, so callers need not check first.
QString ayar(const char* n) {
    if (!D_Genel || !D_Genel->Ayar_Ds.active() || D_Genel->Ayar_Ds.isEmpty()) return {};
    const db::Field* fl = D_Genel->Ayar_Ds.findField(QLatin1String(n));
    return fl ? fl->asString() : QString();
}

QString tr_(const char* text) {
    const QString t = QString::fromUtf8(text);
    return ZtGenel1 ? ZtGenel1->_(t) : t;
}

void bilgi(const QString& text) {
    if (ZtGenel1) ZtGenel1->MesajBilgi(text);
}

bool evet(const QString& text, int Pos) { return ZtGenel1 && ZtGenel1->MesajYESNO(text, Pos) == mrYes; }
bool silmeOnayi() { return ZtGenel1 && ZtGenel1->MesajGosterONAY(mtKayitSil, 256) == mrYes; }

bool kutu(const QString& text, const char* baslik, bool YesNo, int Ikon) {
    if (!ZtGenel1) return false;
    bool accept = false;
    int result = 0;
    // The hook may answer in place of the box: when it sets accept, its result counts and no box
    // appears. An information box returns false whatever was pressed.
    if (ZtGenel1->FOnMessageHook)
        ZtGenel1->FOnMessageHook(accept, YesNo ? mhtMesajYesNo : mhtMesajBilgi, text, result);
    if (!accept) result = ZtGenel1->MessageBox(text, tr_(baslik), (YesNo ? 4 : 0) + Ikon);
    return YesNo && result == mrYes;
}

int miktarOnd() { return MiktarHassasiyeti; }
int kpbOnd() { return KpbHassasiyeti; }
int dvzOnd() { return DvzHassasiyeti; }
int fiyatOnd() { return FiyatHassasiyeti; }

void commit() { VeriModuluCommit(D_Genel->Lumora_DB); }
void rollback() { VeriModuluRollback(D_Genel->Lumora_DB); }

void kaydeden(db::DataSet& ds) {
    if (db::Field* k = ds.findField(QStringLiteral("KAYDEDEN"))) k->setValue(AktifKullanici);
}

void duzenleyen(db::DataSet& ds) {
    if (db::Field* d = ds.findField(QStringLiteral("DUZENLEYEN"))) d->setValue(AktifKullanici);
    // Only a row whose ONAY_KODU already has a value is marked; a null stays null.
    db::Field* o = ds.findField(QStringLiteral("ONAY_KODU"));
    if (o && !o->isNull()) o->setValue(QString::fromUtf8("Değişti"));
}

void anahtar(db::DataSet& ds, const char* Anahtar, const char* Generator) {
    GenIdAta(D_Genel->NewKodu_SQL, f(ds, Anahtar), QString::fromLatin1(Generator));
}

// Gives a dataset the usual handlers: the user who inserted or edited the row is noted, and each
// post or delete is committed at once. Anahtar and Generator are captured as bare pointers and
// read at every post, so they must outlive the dataset's use, as string literals do. With a null
// Anahtar beforePost stays as it was.
void gelenekler(TZtAdQuery& ds, const char* Anahtar, const char* Generator) {
    ds.afterPost = [](db::DataSet&) { commit(); };
    ds.afterDelete = [](db::DataSet&) { commit(); };
    ds.afterCancel = [](db::DataSet&) { rollback(); };
    ds.beforeRefresh = [](db::DataSet& d) { TZtGenelCmp::DataSetYenile(d); };
    ds.afterEdit = [](db::DataSet& d) { duzenleyen(d); };
    ds.afterInsert = [](db::DataSet& d) { kaydeden(d); };
    if (Anahtar) ds.beforePost = [Anahtar, Generator](db::DataSet& d) { anahtar(d, Anahtar, Generator); };
}

qint64 sonraki(const char* Generator) {
    QString why;
    const qint64 v = GenIdAl(D_Genel->NewKodu_SQL, QString::fromLatin1(Generator), 1, &why);
    // A negative number signals failure and must not end up as a key, so it becomes an exception
    // that carries the reason.
    if (v < 0) throw db::Error(QStringLiteral("Numara üretilemedi: %1\n%2").arg(QString::fromLatin1(Generator), why));
    return v;
}

qint64 say(const QString& sql, const QVariantList& p) {
    const QVariant v = D_Genel->Lumora_DB.scalar(sql, p);
    return v.isNull() ? 0 : v.toLongLong();
}

// Table and column names go into the SQL text, while the value goes in as a parameter named like
// the column: STOKDVZ and BLSTKODU give SELECT * FROM STOKDVZ WHERE BLSTKODU = :BLSTKODU.
void detayAc(TZtAdQuery& q, const char* Tablo, const char* Kolon, const QVariant& Deger) {
    q.close();
    q.setSql(QStringLiteral("SELECT * FROM %1\nWHERE %2 = :%2").arg(QString::fromLatin1(Tablo), QString::fromLatin1(Kolon)));
    q.paramByName(QString::fromLatin1(Kolon)).setValue(Deger);
    q.open();
}

// A post or delete that fails rolls back the steps already taken. The handlers hold this, so the
// object must not be moved or freed while the dataset still posts or deletes.
KayitKapsami::KayitKapsami(db::DataSet& Ds) {
    Ds.onPostError = [this](db::DataSet&, const db::Error&, db::ErrorAction&) { Bitir(false); };
    Ds.onDeleteError = [this](db::DataSet&, const db::Error&, db::ErrorAction&) { Bitir(false); };
}

KayitKapsami::~KayitKapsami() = default;

// Several calls join one transaction: h_ is made by the first and kept until Bitir. Success
// commits nothing here; that is left to Sonuc, so that later steps can still belong to the same
// save. An exception rolls all of it back and goes on to the caller.
void KayitKapsami::Calistir(const std::function<void()>& Adimlar) {
    if (!h_) h_ = std::make_unique<TBelgeAktarimi>(D_Genel->Lumora_DB);
    try {
        Adimlar();
    } catch (...) {
        Bitir(false);
        throw;
    }
}

void KayitKapsami::Bitir(bool Commit) {
    // h_ is emptied before the commit or rollback. A second call then finds nothing to do, as when
    // an error handler has rolled back and Calistir catches the same error, and a commit that
    // throws leaves no used-up object for the next save.
    std::unique_ptr<TBelgeAktarimi> h = std::move(h_);
    if (!h) return;
    if (Commit) h->Commit();
    else h->Rollback();
}

// A save without extra steps has no open scope, so the plain commit of the connection ends it.
void KayitKapsami::Sonuc() {
    if (h_) Bitir(true);
    else commit();
}

void hepsiniSil(db::DataSet& ds) {
    // SilmeOnayiSor is off only while the rows go. It is turned on again on the error path too,
    // since it outlives this call, and it ends true whatever it was before.
    SilmeOnayiSor = false;
    try {
        if (ds.active()) {
            ds.first();
            while (!ds.isEmpty()) ds.remove();
        }
    } catch (...) {
        SilmeOnayiSor = true;
        throw;
    }
    SilmeOnayiSor = true;
}

} // namespace detail
} // namespace stok

using namespace stok::detail;

namespace {

// A null sql leaves the text to be set before the query is opened. The name is what DataSetBul
// compares.
void sorgu(TZtAdQuery& q, db::DataSource& src, const char* name, const char* sql) {
    q.name = QString::fromLatin1(name);
    if (sql) q.setSql(QString::fromUtf8(sql));
    src.setDataSet(&q);
}

void sorgu(TZtAdQuery& q, const char* name, const char* sql) {
    q.name = QString::fromLatin1(name);
    if (sql) q.setSql(QString::fromUtf8(sql));
}

void hesap(db::DataSet& ds, std::initializer_list<const char*> names, db::FieldType t, int size = 0) {
    for (const char* n : names) ds.addField(QString::fromLatin1(n), t, size, db::FieldKind::Calculated);
}

// The true and false texts of calculated yes/no fields.
void evetHayir(db::DataSet& ds, std::initializer_list<std::pair<const char*, const char*>> l) {
    // fieldByName needs the field to exist, so hesap must have added it before.
    for (const auto& [n, metin] : l) ds.fieldByName(QLatin1String(n)).displayFormat = QString::fromUtf8(metin);
}

} // namespace

TD_Stok::TD_Stok()
    : Stok_Ds(D_Genel->Lumora_DB), StokDvz_Ds(D_Genel->Lumora_DB), StokAktif_Q(D_Genel->Lumora_DB),
      StokHr_Ds(D_Genel->Lumora_DB), Stok_Ara1_Ds(D_Genel->Lumora_DB), Stok_Ara2_Ds(D_Genel->Lumora_DB),
      StokHr_Ara_Ds(D_Genel->Lumora_DB), DepoHr_Ara_Ds(D_Genel->Lumora_DB), StokDvz_Ara_Ds(D_Genel->Lumora_DB),
      StokDepo_Ara_Ds(D_Genel->Lumora_DB), StokHr_Topla(D_Genel->Lumora_DB), Depo_Ds(D_Genel->Lumora_DB),
      StokDepo_Ds(D_Genel->Lumora_DB), DepoHr_Ds(D_Genel->Lumora_DB), DepoHr_Topla(D_Genel->Lumora_DB),
      SeriNo_Ds(D_Genel->Lumora_DB), Paket_Ds(D_Genel->Lumora_DB), PaketDt_Ds(D_Genel->Lumora_DB),
      StokGrup_Ds(D_Genel->Lumora_DB), StokGrup2_Ds(D_Genel->Lumora_DB), Birim_Ds(D_Genel->Lumora_DB),
      BarkodTp_Ds(D_Genel->Lumora_DB), Birim_Q(D_Genel->Lumora_DB), Alis_Q(D_Genel->Lumora_DB),
      Update_SQL(D_Genel->Lumora_DB), StokHr_Tr(D_Genel->Lumora_DB), StokHr_SQL(D_Genel->Lumora_DB, &StokHr_Tr) {
    D_Stok = this;
    // The lambda holds this, so the destructor has to take the registration back under the same
    // name.
    hassasiyet::ModulKaydet(QStringLiteral("D_Stok"), [this](const QString& ad) { return DataSetBul(ad); });
    sorgu(Stok_Ds, Stok_S, "Stok_Ds", "SELECT * FROM STOK");
    sorgu(StokDvz_Ds, StokDvz_S, "StokDvz_Ds", "SELECT * FROM STOKDVZ");
    // The left join keeps the stock row when no STOKDVZ row has a SIMGE equal to its DVZBRM;
    // DVZ_SATIS1 to DVZ_SATIS4 are null then.
    sorgu(StokAktif_Q, "StokAktif_Q",
          "SELECT S.*,DVZ.FIYAT_SATIS1 AS DVZ_SATIS1,DVZ.FIYAT_SATIS2 AS DVZ_SATIS2,DVZ.FIYAT_SATIS3 AS "
          "DVZ_SATIS3,DVZ.FIYAT_SATIS4 AS DVZ_SATIS4 FROM STOK S\n"
          "LEFT JOIN STOKDVZ DVZ ON(S.BLSTKODU=DVZ.BLSTKODU AND DVZ.SIMGE=S.DVZBRM)\n"
          "WHERE S.BLSTKODU =:PARAM1");
    StokAktif_Q.updateTable = QStringLiteral("STOK");
    sorgu(StokHr_Ds, StokHr_S, "StokHr_Ds", "SELECT * FROM STOKHR");
    sorgu(Stok_Ara1_Ds, Stok_Ara1_S, "Stok_Ara1_Ds", "SELECT * FROM STOK");
    sorgu(Stok_Ara2_Ds, Stok_Ara2_S, "Stok_Ara2_Ds",
          "SELECT FIYAT_SATIS1 AS DVZ_SATIS1,FIYAT_SATIS2 AS DVZ_SATIS2, FIYAT_SATIS3 AS DVZ_SATIS3,FIYAT_SATIS4 "
          "AS DVZ_SATIS4 FROM STOKDVZ");
    sorgu(StokHr_Ara_Ds, StokHr_Ara_S, "StokHr_Ara_Ds", "SELECT * FROM STOKHR");
    sorgu(DepoHr_Ara_Ds, DepoHr_Ara_S, "DepoHr_Ara_Ds", "SELECT * FROM DEPOHR");
    sorgu(StokDvz_Ara_Ds, StokDvz_Ara_S, "StokDvz_Ara_Ds", "SELECT * FROM STOKDVZ");
    sorgu(StokDepo_Ara_Ds, StokDepo_Ara_S, "StokDepo_Ara_Ds", "SELECT * FROM STOKDEPO");
    sorgu(StokHr_Topla, "StokHr_Topla", nullptr);
    sorgu(Depo_Ds, Depo_S, "Depo_Ds", "SELECT * FROM DEPO");
    sorgu(StokDepo_Ds, StokDepo_S, "StokDepo_Ds", "SELECT * FROM STOKDEPO");
    sorgu(DepoHr_Ds, DepoHr_S, "DepoHr_Ds", "SELECT * FROM DEPOHR");
    sorgu(DepoHr_Topla, "DepoHr_Topla", nullptr);
    sorgu(SeriNo_Ds, SeriNo_S, "SeriNo_Ds", "SELECT * FROM SERINO");
    sorgu(Paket_Ds, Paket_S, "Paket_Ds", "SELECT * FROM STOK_PAKET");
    sorgu(PaketDt_Ds, PaketDt_S, "PaketDt_Ds", "SELECT * FROM STOK_PAKETDT");
    sorgu(StokGrup_Ds, StokGrup_S, "StokGrup_Ds", "SELECT * FROM STOKGRUP");
    sorgu(StokGrup2_Ds, StokGrup2_S, "StokGrup2_Ds", "SELECT * FROM STOKGRUP2");
    sorgu(Birim_Ds, Birim_S, "Birim_Ds", "SELECT * FROM STOK_BIRIM_TANIM");
    sorgu(BarkodTp_Ds, BarkodTp_S, "BarkodTp_Ds", "SELECT * FROM BARKOD_TIPI");
    sorgu(Birim_Q, "Birim_Q", "SELECT * FROM STOK_BIRIM_TANIM");
    Birim_Q.setCachedUpdates(true);
    sorgu(Alis_Q, "Alis_Q", nullptr);
    Alis_Q.setCachedUpdates(true);
    sorgu(Update_SQL, "Update_SQL", nullptr);
    sorgu(StokHr_SQL, "StokHr_SQL", nullptr);

    using db::FieldType;
    hesap(StokAktif_Q, {"STOKKODUBARKOD", "BARKODU_2"}, FieldType::String, 30);
    hesap(StokHr_Ds, {"IS_TURU2"}, FieldType::Boolean);
    hesap(StokHr_Ds, {"FATIRSSTR"}, FieldType::String, 20);
    hesap(Stok_Ara1_Ds, {"DVZ_FIYAT_SATIS1"}, FieldType::String, 15);
    hesap(Stok_Ara2_Ds, {"STOKKODUBARKOD", "BARKODU_2"}, FieldType::String, 30);
    hesap(Stok_Ara2_Ds, {"MIKTAR_KALAN"}, FieldType::Float);
    hesap(StokHr_Ara_Ds, {"IS_TURU2", "DVZKUL2", "KPBDVZ2", "DVZ_HSISLE2", "DEPOKUL2", "IADE_2"}, FieldType::Boolean);
    hesap(StokHr_Ara_Ds, {"MIKTAR_GIREN", "MIKTAR_CIKAN"}, FieldType::Float);
    hesap(Birim_Ds, {"HASSASIYET_C"}, FieldType::String, 15);
    hesap(SeriNo_Ds, {"MODUL_C"}, FieldType::String, 20);
    hesap(SeriNo_Ds, {"IS_TURUC"}, FieldType::Boolean);
    evetHayir(StokHr_Ds, {{"IS_TURU2", "Giriş;Çıkış"}});
    evetHayir(StokHr_Ara_Ds, {{"IS_TURU2", "Giren;Çıkan"}, {"DVZKUL2", "Evet;Hayır"}, {"KPBDVZ2", "KPB;Döviz"},
                              {"DVZ_HSISLE2", "Döviz;KPB"}, {"DEPOKUL2", "Evet;Hayır"}, {"IADE_2", "Evet;Hayır"}});
    evetHayir(SeriNo_Ds, {{"IS_TURUC", "Giriş;Çıkış"}});

    // The registration holds pointers to members of this module, hence the KaynakSil with the same
    // key in the destructor.
    grup::KaynakKaydet({QStringLiteral("D_Stok.StokGrup_S"), &StokGrup_S, QStringLiteral("STOKGRUP"),
                        QStringLiteral("BLSGKODU"), &StokGrup2_S, QString::fromUtf8("Stok Alt Grupları"), 16314623,
                        GrupEditoru::AltGrup});
    kartKaydi_ = std::make_unique<stok::detail::KayitKapsami>(Stok_Ds);
    depoKaydi_ = std::make_unique<stok::detail::KayitKapsami>(Depo_Ds);
    depoHrKaydi_ = std::make_unique<stok::detail::KayitKapsami>(DepoHr_Ds);
    // The rule methods come last, when the queries, calculated fields and save scopes are in
    // place.
    kartKurallari();
    hareketKurallari();
    aramaKurallari();
    depoKurallari();
    seriPaketKurallari();
    grupKurallari();
}

TD_Stok::~TD_Stok() {
    // The registrations go first, so that no lookup by name reaches a module being taken down.
    grup::KaynakSil(QStringLiteral("D_Stok.StokGrup_S"));
    hassasiyet::ModulSil(QStringLiteral("D_Stok"));
    kartKaydi_.reset();
    depoKaydi_.reset();
    depoHrKaydi_.reset();
    for (TZtAdQuery* q : {&Stok_Ds, &StokDvz_Ds, &StokAktif_Q, &StokHr_Ds, &Stok_Ara1_Ds, &Stok_Ara2_Ds,
                          &StokHr_Ara_Ds, &DepoHr_Ara_Ds, &StokDvz_Ara_Ds, &StokDepo_Ara_Ds, &StokHr_Topla, &Depo_Ds,
                          &StokDepo_Ds, &DepoHr_Ds, &DepoHr_Topla, &SeriNo_Ds, &Paket_Ds, &PaketDt_Ds, &StokGrup_Ds,
                          &StokGrup2_Ds, &Birim_Ds, &BarkodTp_Ds, &Birim_Q, &Alis_Q, &Update_SQL, &StokHr_SQL}) {
        // The handlers reach the module: none runs while it goes.
        q->afterClose = nullptr;
        q->beforeClose = nullptr;
        // An exception leaving a destructor would end the program, so a failed close is swallowed
        // and the next query still gets its turn.
        try {
            q->close();
        } catch (...) {
        }
    }
    if (StokHr_Tr.active()) StokHr_Tr.abandon();
    if (D_Stok == this) D_Stok = nullptr;
}

// The comparison is exact, case included. Working queries such as StokHr_Topla, Alis_Q and
// Update_SQL are not in the list, so their names give null.
db::DataSet* TD_Stok::DataSetBul(const QString& Ad) {
    for (TZtAdQuery* q : {&Stok_Ds, &StokDvz_Ds, &StokAktif_Q, &StokHr_Ds, &Stok_Ara1_Ds, &Stok_Ara2_Ds,
                          &StokHr_Ara_Ds, &DepoHr_Ara_Ds, &StokDvz_Ara_Ds, &StokDepo_Ara_Ds, &Depo_Ds, &StokDepo_Ds,
                          &DepoHr_Ds, &SeriNo_Ds, &Paket_Ds, &PaketDt_Ds, &StokGrup_Ds, &StokGrup2_Ds, &Birim_Ds,
                          &BarkodTp_Ds})
        if (q->name == Ad) return q;
    return nullptr;
}

QString DovizKullanimi() { return ayarBir("DVZKUL") ? QStringLiteral("1") : QStringLiteral("0"); }

// ---- fill lists

namespace {
// Closes the dataset and replaces its SQL, so the rows and position it had are lost. Parameters
// are filled by position, so p must not hold more values than the SQL has parameters. With kapat
// false the dataset stays open, standing behind its last row.
QStringList adlar(TZtAdQuery& ds, const QString& sql, const char* alan, const QVariantList& p, bool kapat) {
    ds.close();
    ds.setSql(sql);
    for (int i = 0; i < p.size(); ++i) ds.params()[i].setValue(p[i]);
    ds.open();
    QStringList r;
    for (ds.first(); !ds.eof(); ds.next()) r << s(ds, alan);
    if (kapat) ds.close();
    return r;
}
} // namespace

QStringList TD_Stok::DepoAdlari() {
    return adlar(Depo_Ds, QStringLiteral("SELECT * FROM DEPO"), "DEPOADI", {}, !DepoKartAcik);
}

QStringList TD_Stok::StokGrupAdlari() {
    return adlar(StokGrup_Ds, QStringLiteral("SELECT * FROM STOKGRUP"), "GRUP_ADI", {}, true);
}

// The name is upper-cased here because the query upper-cases the column; without it a name in
// lower case would match nothing.
QStringList TD_Stok::StokAltGrupAdlari(const QString& GrupAdi) {
    return adlar(StokGrup2_Ds, QStringLiteral("SELECT * FROM STOKGRUP2\nWHERE UPPERTR(GRUP_ADI2) = :GRUP"),
                 "GRUP_ADI", {TZtGenelCmp::ZtUpperCase(GrupAdi)}, true);
}
