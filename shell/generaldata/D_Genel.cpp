/*
 * Sets up the shared data module: two database connections, the queries bound to them, two
 * in-memory tables, and the event handlers that fill keys and end transactions around a save. The
 * constructor only prepares; data flows once other code has connected and opened the datasets, and
 * a post then runs through the before and after handlers installed here. The free functions work
 * on the same datasets through the global D_Genel. Saving the settings row also protects the mail
 * password and, while the settings form is open, rebuilds the price-log triggers in the database.
 */
#include "shell/generaldata/D_Genel.h"

#include "shell/services/HataYakala.h"

#include "company/BelgeAktarimi.h"
#include "company/Oturum.h"
#include "core/general/ZtGenel.h"
#include "platform/Clock.h"
#include "platform/db/Abort.h"
#include "platform/db/Error.h"
#include "platform/db/Field.h"

#include <QDate>
#include <QTime>
#include <map>

// The constructor does not set this pointer; the destructor only clears it. MailSifresi and
// OturumLoguYaz accept null, ResimLocate needs it set.
TD_Genel* D_Genel = nullptr;
bool PrgAyarAcik = false;
bool ButonIpuclari = true;

namespace {

// A null sql leaves the statement empty, for queries whose text is set at the time of use.
void sorgu(TZtAdQuery& q, const char* name, const char* sql) {
    q.name = QString::fromLatin1(name);
    if (sql) q.setSql(QString::fromLatin1(sql));
}

// Adds fields of one type in the order of the list. A run of mixed types therefore needs several
// calls, and the field order is the order of those calls.
void alanlar(db::DataSet& ds, db::FieldType t, std::initializer_list<std::pair<const char*, int>> list) {
    for (const auto& [n, size] : list) ds.addField(QString::fromLatin1(n), t, size);
}


// The mail password through ENDECRYPT with its key number 4130 (the secret
// itself is the engine's key file).
const char* const kMailKoru =
    "SELECT ENDECRYPT(CAST(CAST(? AS VARCHAR(30) CHARACTER SET WIN1254) AS VARCHAR(100)), 4130) FROM RDB$DATABASE";
// The same key number with a minus sign opens what kMailKoru closed; the character set casts
// mirror each other, so the text comes back as WIN1254.
const char* const kMailAc =
    "SELECT CAST(ENDECRYPT(CAST(? AS VARCHAR(100)), -4130) AS VARCHAR(100) CHARACTER SET WIN1254) FROM RDB$DATABASE";

} // namespace

// Judges the form only, not whether this server can open the value. The least length follows from
// the parts: 12 + 1 + 16 = 29 bytes make 39 base64url characters without padding, and the leading
// "1" makes 40.
bool MailSifresiKorumali(const QString& Deger) {
    // "1" + base64url of nonce (12), at least one byte and the tag (16)
    if (Deger.size() < 40 || Deger[0] != QLatin1Char('1')) return false;
    for (int i = 1; i < Deger.size(); ++i) {
        const QChar c = Deger[i];
        // isLetterOrNumber also accepts letters such as "ş", so the limit of 128 is what keeps the
        // test to ASCII.
        if (!(c.isLetterOrNumber() && c.unicode() < 128) && c != QLatin1Char('-') && c != QLatin1Char('_')) return false;
    }
    return true;
}

// An empty result has two meanings, which Hata tells apart: it stays empty when there is no
// module, no open settings row or no password, and carries a text when a stored password could not
// be opened.
QString MailSifresi(QString* Hata) {
    if (Hata) Hata->clear();
    if (!D_Genel || !D_Genel->Ayar_Ds.active() || D_Genel->Ayar_Ds.isEmpty()) return {};
    const QString v = D_Genel->Ayar_Ds.fieldByName(QStringLiteral("MAIL_PAS")).asString();
    if (v.isEmpty() || !MailSifresiKorumali(v)) return v;
    QVariant acik;
    // A database error and a NULL result are treated alike, as a value that cannot be opened here.
    // Other exceptions pass on to the caller.
    try {
        acik = D_Genel->Lumora_DB.scalar(QString::fromLatin1(kMailAc), {v});
    } catch (const db::Error&) {
        acik = QVariant();
    }
    if (acik.isNull()) {
        if (Hata)
            *Hata = QString::fromUtf8("Kayıtlı mail parolası bu veritabanı sunucusunda açılamıyor; parolayı yeniden "
                                      "giriniz.");
        return {};
    }
    return acik.toString();
}

// The connections are declared before the transactions and datasets in the class, and members are
// built in that order, so everything bound to a connection here finds it ready. Keep the
// declarations in that order.
TD_Genel::TD_Genel()
    : Lumora_Tr(Lumora_DB.Transaction()), Resim_Tr(Resim_DB.Transaction()), NewKodu_Tr(Lumora_DB),
      NewKoduR_Tr(Resim_DB), Ayar_Ds(Lumora_DB), Ayar2_Ds(Lumora_DB), Doviz_Ds(Lumora_DB), DovizHr_Ds(Lumora_DB),
      Grup_Ds(Lumora_DB), GrupAra_Ds(Lumora_DB), GrupAlt_Ds(Lumora_DB), PerLog_Ds(Lumora_DB), PerLogAra_Ds(Lumora_DB),
      DelLog_Ds(Lumora_DB), Update_Ds(Lumora_DB), Resim_Ds(Resim_DB), NewKodu_SQL(Lumora_DB, &NewKodu_Tr),
      NewKoduR_SQL(Resim_DB, &NewKoduR_Tr), Genel_SQL(Lumora_DB), Personel_SQL(Lumora_DB), Personel_Q(Lumora_DB),
      Resim_SQL(Resim_DB), IBSQL1(Resim_DB) {
    Lumora_DB.SetDriverName(QStringLiteral("IB"));
    Resim_DB.SetDriverName(QStringLiteral("IB"));
    // A write that waits for a row another workstation's transaction holds
    // fails after a second (the save then rolls back and says so): no
    // workstation waits for another's commit without end, nor for the
    // engine to find a deadlock.
    Lumora_Tr.options().lockTimeout = 1;
    sorgu(Ayar_Ds, "Ayar_Ds", "SELECT * FROM AYAR");
    sorgu(Ayar2_Ds, "Ayar2_Ds", "SELECT * FROM AYAR2");
    sorgu(Doviz_Ds, "Doviz_Ds", "select * from DOVIZ");
    sorgu(DovizHr_Ds, "DovizHr_Ds", "select * from DOVIZHR");
    // The number of the MODUL parameter moves with the depth of the group: P1 here, P2 in
    // GrupAra_Ds and P3 in GrupAlt_Ds, after the names of the groups above. Code that fills the
    // parameters must follow this.
    sorgu(Grup_Ds, "Grup_Ds", "SELECT * FROM GRUP WHERE MODUL=:P1 ORDER BY SIRA_NO, GRUP_ADI");
    sorgu(GrupAra_Ds, "GrupAra_Ds",
          "select * from GRUP_ARA WHERE UST_GRUP_ADI=:P1 AND MODUL=:P2 ORDER BY SIRA_NO, GRUP_ADI");
    sorgu(GrupAlt_Ds, "GrupAlt_Ds",
          "SELECT * FROM GRUP_ALT WHERE UST_GRUP_ADI2=:P1 AND UST_GRUP_ADI=:P2 AND MODUL=:P3 ORDER BY SIRA_NO, GRUP_ADI");
    sorgu(PerLog_Ds, "PerLog_Ds", "SELECT * FROM PERSONEL_LOG");
    sorgu(PerLogAra_Ds, "PerLogAra_Ds", "SELECT * FROM PERSONEL_LOG");
    sorgu(DelLog_Ds, "DelLog_Ds", "SELECT * FROM DELETE_LOG");
    sorgu(Update_Ds, "Update_Ds", "SELECT * FROM TEMPUPDATE");
    sorgu(Resim_Ds, "Resim_Ds", "SELECT * FROM RESIM");
    // From here on the queries get only a name; their users supply the statement.
    sorgu(NewKodu_SQL, "NewKodu_SQL", nullptr);
    sorgu(NewKoduR_SQL, "NewKoduR_SQL", nullptr);
    sorgu(Genel_SQL, "Genel_SQL", nullptr);
    sorgu(Personel_SQL, "Personel_SQL", nullptr);
    sorgu(Personel_Q, "Personel_Q", nullptr);
    sorgu(Resim_SQL, "Resim_SQL", nullptr);
    sorgu(IBSQL1, "IBSQL1", nullptr);

    RxOzelDeger.name = QStringLiteral("RxOzelDeger");
    using db::FieldType;
    alanlar(RxOzelDeger, FieldType::String, {{"KDV_ORAN", 300}, {"KDV_TOPLAM", 500}});
    RxOzelDeger.addField(QStringLiteral("SIRKETLOGO"), FieldType::Integer);
    alanlar(RxOzelDeger, FieldType::String,
            {{"SIRKETKISAAD", 50}, {"SIRKETTEL1", 25}, {"SIRKETTEL2", 25}, {"SIRKETTEL3", 25}, {"SIRKETFAKS", 25},
             {"SIRKETWEB", 50}, {"SIRKETMAIL", 50}, {"SIRKETADRES1", 100}, {"SIRKETADRES2", 100},
             {"SIRKETADRES3", 100}, {"HATA", 50}, {"PARABIRIM", 5}, {"KPB_BAKIYE", 100}, {"DVZ_BAKIYE", 100},
             {"MAKBUZTURU", 20}, {"RZVRAPORBASLIK", 100}, {"ODARAPORBASLIK", 40}, {"YAZIILE", 200},
             {"KULLANICI", 50}, {"YAZIILE_DVZ", 200}, {"MAKBUZYZKPB", 200}, {"MAKBUZYZDVZ", 200},
             {"CSB_BORDRO_NO", 30}, {"KDV_MATRAHI", 500}, {"KPB_BAKIYE2", 100}, {"DVZ_BAKIYE2", 100}});
    for (const char* n : {"CRDNBKY_BATARIH1", "CRDNBKY_BATARIH2", "CRDNBKY_VADETARIH1", "CRDNBKY_VADETARIH2",
                          "CRDNBKY_BORCTRH1", "CRDNBKY_BORCTRH2", "CRDNBKY_ALCTRH1", "CRDNBKY_ALCTRH2"})
        RxOzelDeger.addField(QString::fromLatin1(n), FieldType::Date);
    alanlar(RxOzelDeger, FieldType::String, {{"KPB_ONCEKIBAKIYE", 100}, {"DVZ_ONCEKIBAKIYE", 100}});
    RxOzelDeger.addField(QStringLiteral("BKY_LST_SON_TARIH"), FieldType::Date);
    alanlar(RxOzelDeger, FieldType::String,
            {{"PAKETTOPLAMI", 20}, {"PAKETMUSTERI", 50}, {"PAKETADRES", 150}, {"KAPALI_FATURA", 100},
             {"YAZIILE_TEVFIKATSIZ", 250}, {"YAZIILE_TEVFIKATSIZDVZ", 200}});
    alanlar(RxOzelDeger, FieldType::Float,
            {{"KDV_MATRAHI_1", 0}, {"KDV_TUTARI_1", 0}, {"KDV_MATRAHI_8", 0}, {"KDV_TUTARI_8", 0},
             {"KDV_MATRAHI_18", 0}, {"KDV_TUTARI_18", 0}});
    RxOzelDeger.addField(QStringLiteral("SIRKETTICARIUNVANI"), FieldType::String, 100);
    alanlar(RxOzelDeger, FieldType::Float,
            {{"KDV_MATRAHI_10", 0}, {"KDV_TUTARI_10", 0}, {"KDV_MATRAHI_20", 0}, {"KDV_TUTARI_20", 0}});
    RxOzelDeger.open();

    // Only the fields are defined here; unlike RxOzelDeger above, the table is not opened by these
    // lines.
    DvzTop_T.name = QStringLiteral("DvzTop_T");
    DvzTop_T.addField(QStringLiteral("DOVIZ_BIRIMI"), FieldType::String, 6);
    for (const char* n : {"ARA_TOPLAM", "ISK_TOPLAMI", "PARITE", "KDV_TUTARI", "KDVLI_TOPLAM", "TOPLAM", "OTVTOP",
                          "CR_ISKTUT", "ST_ISKTUT", "ISK1_TUT", "ISK2_TUT", "ISK3_TUT", "ISK_OZEL", "PAZURUNTUTAR",
                          "PAZISCTUTAR", "TEVKIFAT_TUTARI", "SRV_PARCA_TOPLAMI", "SRV_ISC_TOPLAMI"})
        DvzTop_T.addField(QString::fromLatin1(n), FieldType::Float);

    Lumora_DB.ConnSupply = true;
    // The handlers capture this and sit in datasets that are members, so they live no longer than
    // the module. They refer to its address, which is one reason it must not be copied.
    ayarKurallari();
    logKurallari();
    dovizKurallari();
    grupKurallari();
    resimKurallari();
}

// The global pointer is cleared last, so code reached while the datasets close can still use it,
// and only when it points to this module, so destroying another instance leaves it alone.
TD_Genel::~TD_Genel() {
    grupKaynaklariniSil();
    BaglantiKes(Resim_DB);
    BaglantiKes(Lumora_DB);
    if (D_Genel == this) D_Genel = nullptr;
}

void TD_Genel::BaglantiKes(TZtAdConnection& Connection) {
    // Every query of the class is listed and matched by the address of its connection. A new
    // TZtAdQuery member has to be added here, or it stays open when its connection is cut.
    for (TZtAdQuery* q : {&Ayar_Ds, &Ayar2_Ds, &Doviz_Ds, &DovizHr_Ds, &Grup_Ds, &GrupAra_Ds, &GrupAlt_Ds, &PerLog_Ds,
                          &PerLogAra_Ds, &DelLog_Ds, &Update_Ds, &Resim_Ds, &NewKodu_SQL, &NewKoduR_SQL, &Genel_SQL,
                          &Personel_SQL, &Personel_Q, &Resim_SQL, &IBSQL1})
        if (&q->AdConnection() == &Connection) q->close();
    if (Connection.Connected()) Connection.disconnect();
}

std::function<void()> TD_Genel::NakliyeAlanKaydi;

namespace {
// Being local to the function, the map is created at the first call, so a unit can register a step
// even during static initialisation. The sorted map is also what gives the steps their name order.
std::map<QString, std::function<void()>>& baglantiSonrasi() {
    static std::map<QString, std::function<void()>> m;
    return m;
}
} // namespace

void TD_Genel::BaglantiSonrasiKaydet(const QString& Ad, std::function<void()> Adim) {
    if (Adim) baglantiSonrasi()[Ad] = std::move(Adim);
    else baglantiSonrasi().erase(Ad);
}

void TD_Genel::Lumora_DBAfterConnect() {
    // The steps run outside the try below: an exception from one reaches the caller and ends the
    // loop before the later steps. A step must not remove itself while it runs, because the loop
    // is standing on its entry.
    for (const auto& [ad, adim] : baglantiSonrasi()) adim();
    // The module's own hook takes precedence over the one registered for all modules; only one of
    // them runs.
    const std::function<void()>& yenile = NakliyeAlanlariYenile ? NakliyeAlanlariYenile : NakliyeAlanKaydi;
    if (!yenile) return;
    try {
        yenile();
    } catch (const std::exception& e) {
        // the field-list refreshes never keep the connection from opening; their failure is told
        const QString t = QString::fromUtf8("Nakliye özel alan listeleri yenilenemedi:");
        const QString m = (ZtGenel1 ? ZtGenel1->_(t) : t) + QStringLiteral("\r\n") + QString::fromUtf8(e.what());
        // The log gets the text in either case, the message window only when the general component
        // exists.
        HataIniYaz(m);
        if (ZtGenel1) ZtGenel1->MesajBilgi(m);
    }
}

void TD_Genel::ayarKurallari() {
    Ayar_Ds.beforePost = [this](db::DataSet& ds) {
        db::Field& key = ds.fieldByName(QStringLiteral("BLAYKODU"));
        // An empty key becomes 1, so a settings row saved for the first time has a key without
        // drawing one from a generator.
        if (key.isNull()) key.setValue(1.0);
        // the mail password never reaches the table as typed
        db::Field& mail = ds.fieldByName(QStringLiteral("MAIL_PAS"));
        // Stands before the PrgAyarAcik test, so it covers saves made outside the settings form
        // too. A value already in the protected form is left alone, otherwise each save would
        // encrypt it once more.
        if (const QString m = mail.asString(); !m.isEmpty() && !MailSifresiKorumali(m)) {
            const QVariant k = Lumora_DB.scalar(QString::fromLatin1(kMailKoru), {m});
            // Without a usable result the save is stopped by the exception, rather than going on
            // with the clear text.
            if (k.isNull() || k.toString().isEmpty()) throw db::Error(QString::fromUtf8("Mail parolası korunamadı."));
            mail.setValue(k.toString());
        }
        if (!PrgAyarAcik) return;
        const QString ean = ds.fieldByName(QStringLiteral("BARKOD_EANULKE")).asString();
        // An empty code passes. "869" passes as well, while "86A" stops at the "A" with a message
        // and a silent abort. The comparison admits only the ASCII digits 0 to 9.
        for (QChar c : ean)
            if (c < QLatin1Char('0') || c > QLatin1Char('9')) {
                if (ZtGenel1) ZtGenel1->MesajBilgi(ZtGenel1->_(QStringLiteral("EAN Ülke kodu sadece nümerik olabilir...")));
                db::Abort();
            }
        if (DovizBurosuMenuAyarla)
            DovizBurosuMenuAyarla(ds.fieldByName(QStringLiteral("DVZ_BUROSU_KUL")).asString() == QLatin1String("1"));
    };
    Ayar_Ds.afterPost = [this](db::DataSet& ds) {
        // The row is committed before anything else follows it, so a failure in the window or
        // trigger steps below leaves the settings saved.
        VeriModuluCommit(Lumora_DB);
        if (!PrgAyarAcik) return;
        ButonIpuclari = ds.fieldByName(QStringLiteral("BUTTON_HINT")).asString() == QLatin1String("1");
        if (AyarPencereAyarla) AyarPencereAyarla();
        StokFiyatLogTetikleyiciAyarla();
    };
    Ayar_Ds.afterCancel = [this](db::DataSet&) { VeriModuluRollback(Lumora_DB); };
    Ayar2_Ds.beforePost = [](db::DataSet& ds) {
        db::Field& key = ds.fieldByName(QStringLiteral("BLKODU"));
        if (key.isNull()) key.setValue(1.0);
    };
    Ayar2_Ds.afterPost = [this](db::DataSet&) { VeriModuluCommit(Lumora_DB); };
}

void TD_Genel::resimKurallari() {
    Resim_Ds.beforePost = [this](db::DataSet& ds) {
        // The key is drawn through NewKoduR_SQL, which has its own transaction on the picture
        // database, apart from the one that saves the row.
        GenIdAta(NewKoduR_SQL, ds.fieldByName(QStringLiteral("BLRSKODU")), QStringLiteral("RESIM_GEN"));
    };
    // A picture is committed in its own database as soon as it is posted or deleted. It is not
    // part of a transaction on Lumora_DB, so rolling back there does not bring it back.
    Resim_Ds.afterPost = [this](db::DataSet&) { VeriModuluCommit(Resim_DB); };
    Resim_Ds.afterDelete = [this](db::DataSet&) { VeriModuluCommit(Resim_DB); };
    Resim_Ds.afterCancel = [this](db::DataSet&) { VeriModuluRollback(Resim_DB); };
    Resim_Ds.beforeRefresh = [](db::DataSet& ds) { TZtGenelCmp::DataSetYenile(ds); };
}

bool ResimLocate(const QString& AlanAdi, double Deger) {
    // Written as a negated comparison, the test turns away NaN along with zero and negative
    // values.
    if (AlanAdi.isEmpty() || !(Deger > 0)) return false;
    // the field name is a column of RESIM: anything else is refused
    static const QStringList kolonlar{QStringLiteral("BLRSKODU"), QStringLiteral("ZIPLI_DOSYA"),
                                      QStringLiteral("DOSYAADI")};
    // A column name cannot be a query parameter and has to go into the SQL text, so only names
    // from the list get that far; the value itself is bound as P1. toUpper does not depend on the
    // locale, so "zipli_dosya" matches on a Turkish system too.
    if (!kolonlar.contains(AlanAdi.toUpper()))
        throw db::Error(QStringLiteral("Column unknown: %1").arg(AlanAdi));
    TZtAdQuery& ds = D_Genel->Resim_Ds;
    ds.close();
    ds.setSql(QStringLiteral("SELECT * FROM RESIM WHERE %1=:P1").arg(AlanAdi.toUpper()));
    ds.paramByName(QStringLiteral("P1")).setValue(Deger);
    ds.open();
    // True says that the query is open, even when no row matched; a caller that needs a picture
    // must also look at isEmpty. The dataset stays open on the result.
    return ds.active();
}

void OturumLoguYaz(bool Giris) {
    if (!D_Genel || !D_Genel->Lumora_DB.Connected()) return;
    TZtAdQuery& ds = D_Genel->PerLog_Ds;
    auto f = [&ds](const char* n) -> db::Field& { return ds.fieldByName(QLatin1String(n)); };
    ds.open();
    ds.append();
    f("DURUM").setValue(Giris ? QStringLiteral("1") : QStringLiteral("0"));
    f("USERNAME").setValue(AktifKullanici);
    f("ADI").setValue(AktifKullaniciAdi);
    f("SOYADI").setValue(AktifKullaniciSoyadi);
    f("MAKINA_ADI").setValue(BilgisayarAdiAl());
    const QDateTime now = platform::now(); // one reading: date and time of the same moment
    f("TARIHI").setValue(now.date());
    f("SAATI").setValue(now.time());
    // For this one user the names set above are emptied again, so the row identifies the user by
    // USERNAME alone.
    if (AktifKullanici == YetkiliKullanici) {
        f("ADI").clear();
        f("SOYADI").clear();
    }
    // A failed post would leave the dataset in the middle of an insert; cancelling and closing
    // makes it usable for the next call before the error goes on to the caller.
    try {
        ds.post();
    } catch (...) {
        ds.cancel();
        ds.close();
        throw;
    }
    ds.close();
}

QString TD_Genel::HolderSFLogTrg(const QString& name) {
    // Looks up each trigger before dropping it, so the script also runs when neither exists. DROP
    // is not allowed directly inside a block, hence EXECUTE STATEMENT.
    if (name == QLatin1String("DELETE"))
        return QStringLiteral(
            "EXECUTE BLOCK AS\n"
            "BEGIN\n"
            "  IF (EXISTS(SELECT 1 FROM RDB$TRIGGERS WHERE RDB$TRIGGER_NAME = 'STOK_SFD_TRG')) THEN\n"
            "    EXECUTE STATEMENT 'DROP TRIGGER STOK_SFD_TRG;';\n"
            "  IF (EXISTS(SELECT 1 FROM RDB$TRIGGERS WHERE RDB$TRIGGER_NAME = 'STOKDVZ_SFD_TRG')) THEN\n"
            "    EXECUTE STATEMENT 'DROP TRIGGER STOKDVZ_SFD_TRG;';\n"
            "END");
    // Any other name gives an empty script.
    const bool stok = name == QLatin1String("STOK_SFD_TRG");
    if (!stok && name != QLatin1String("STOKDVZ_SFD_TRG")) return {};
    // One text serves both tables. The trigger first deletes log rows older than GUN days, even if
    // no price changed; with 30, rows of 30 days and more go. It then leaves if the eight prices
    // are equal, and otherwise logs the OLD values, that is, the prices before the update. For
    // STOK the currency symbol is read from AYAR and DVZKUL is 0; for STOKDVZ it is the row's own
    // SIMGE and DVZKUL is 1.
    return QStringLiteral(
               "CREATE OR ALTER TRIGGER %1 FOR %2 ACTIVE BEFORE UPDATE POSITION 0\n"
               "AS\n"
               "DECLARE VARIABLE GUN INTEGER;\n"
               "DECLARE VARIABLE TUR INTEGER;\n"
               "DECLARE VARIABLE HESAP VARCHAR(4);\n"
               "DECLARE VARIABLE KOD BIGINT;\n"
               "BEGIN\n"
               "  SELECT FIRST 1 COALESCE(STOK_FIYAT_LOG_ARALIGI, 0), COALESCE(STOK_FIYAT_LOG_TURU, 0)%3 FROM AYAR\n"
               "    INTO :GUN, :TUR%4;\n"
               "  IF (COALESCE(TUR, 0) = 0) THEN EXIT;\n"
               "  DELETE FROM STOK_FIYAT_DEGISIM_LOG\n"
               "    WHERE KAYIT_TARIHI <= DATEADD(-:GUN DAY TO CURRENT_TIMESTAMP);\n"
               "  IF (NEW.FIYAT_SATIS1 = OLD.FIYAT_SATIS1 AND NEW.FIYAT_SATIS2 = OLD.FIYAT_SATIS2 AND\n"
               "      NEW.FIYAT_SATIS3 = OLD.FIYAT_SATIS3 AND NEW.FIYAT_SATIS4 = OLD.FIYAT_SATIS4 AND\n"
               "      NEW.FIYAT_ALIS = OLD.FIYAT_ALIS AND NEW.FIYAT_ALIS2 = OLD.FIYAT_ALIS2 AND\n"
               "      NEW.FIYAT_ALIS3 = OLD.FIYAT_ALIS3 AND NEW.FIYAT_ALIS4 = OLD.FIYAT_ALIS4) THEN EXIT;\n"
               "  SELECT GEN_VALUE FROM SP_GEN_ID('FIYAT_DEGISIM_LOG_GEN', 1) INTO :KOD;\n"
               "  INSERT INTO STOK_FIYAT_DEGISIM_LOG (BLKODU, BLSTKODU, HESAP, FIYAT_SATIS1, FIYAT_SATIS2,\n"
               "    FIYAT_SATIS3, FIYAT_SATIS4, FIYAT_ALIS, FIYAT_ALIS2, FIYAT_ALIS3, FIYAT_ALIS4, KAYDEDEN,\n"
               "    KAYIT_TARIHI, DVZKUL)\n"
               "  VALUES (:KOD, OLD.BLSTKODU, %5, OLD.FIYAT_SATIS1, OLD.FIYAT_SATIS2, OLD.FIYAT_SATIS3,\n"
               "    OLD.FIYAT_SATIS4, OLD.FIYAT_ALIS, OLD.FIYAT_ALIS2, OLD.FIYAT_ALIS3, OLD.FIYAT_ALIS4, CURRENT_USER,\n"
               "    CURRENT_TIMESTAMP, %6);\n"
               "END")
        .arg(name, stok ? QStringLiteral("STOK") : QStringLiteral("STOKDVZ"),
             stok ? QStringLiteral(", PARA_SIMGE") : QString(), stok ? QStringLiteral(", :HESAP") : QString(),
             stok ? QStringLiteral(":HESAP") : QStringLiteral("OLD.SIMGE"),
             stok ? QStringLiteral("0") : QStringLiteral("1"));
}

void TD_Genel::StokFiyatLogTetikleyiciAyarla() {
    // findField gives null for a missing column, which counts as logging switched off.
    const db::Field* gun = Ayar_Ds.findField(QStringLiteral("STOK_FIYAT_LOG_ARALIGI"));
    const db::Field* tur = Ayar_Ds.findField(QStringLiteral("STOK_FIYAT_LOG_TURU"));
    const int t = tur ? tur->asInteger() : 0;
    // Logging needs a positive number of days and a kind from 1 to 3. Days 30 with kind 2 run all
    // three scripts; days 0, or kind 4, run only the drop.
    const bool acik = gun && gun->asInteger() > 0 && t >= 1 && t <= 3;
    // The drop always comes first, so switching the log off removes triggers left by an earlier
    // setting.
    QStringList scripts{HolderSFLogTrg(QStringLiteral("DELETE"))};
    if (acik) scripts << HolderSFLogTrg(QStringLiteral("STOK_SFD_TRG")) << HolderSFLogTrg(QStringLiteral("STOKDVZ_SFD_TRG"));
    for (const QString& s : scripts) {
        // Each script has a transaction of its own, committed before the next starts, so the drop
        // is complete when the triggers are created. If a later script fails, the earlier ones
        // stay in effect.
        db::Transaction tr(Lumora_DB);
        tr.start();
        Lumora_DB.execute(s, {}, &tr);
        tr.commit();
    }
}
