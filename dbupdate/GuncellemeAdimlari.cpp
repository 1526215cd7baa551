/*
 * Holds the schema steps for the company list, year and picture databases, the checked column
 * changes some of them need, and the procedure texts that follow them. Adimlar gives the steps of
 * one kind in the order they are applied; each has a number, statements, a marker and perhaps a
 * function that works on the connection. ProsedurMetinleri gives the procedures as marked blocks,
 * built by BlokMetni for UpdateStoredTriggerMultiString to run. The column helpers look in the
 * data dictionary first and commit after each change, so a stopped run can be taken up again.
 * SifreAnahtarDosyasi has to be filled before the year steps.
 */
#include "dbupdate/GuncellemeAdimlari.h"

#include "company/PersonelYetki.h"
#include "core/data/ZtAdConnection.h"
#include "platform/db/Error.h"
#include "platform/db/Script.h"
#include "platform/db/Statement.h"
#include "platform/db/Transaction.h"
#include "schema/SchemaBuilder.h"

#include <QPair>

namespace dbupd {

namespace {

using Sutunlar = QList<QPair<QString, QString>>;

// One ALTER TABLE per column: ekle("CARI", {{"TC_KIMLIK_NO", V(11)}}) gives "ALTER TABLE CARI ADD
// TC_KIMLIK_NO VARCHAR(11);". A single statement with several ADD clauses would fail as a whole
// when one of the columns exists.
QStringList ekle(const QString& tablo, const Sutunlar& sutunlar) {
    QStringList r;
    for (const auto& s : sutunlar) r << QStringLiteral("ALTER TABLE %1 ADD %2 %3;").arg(tablo, s.first, s.second);
    return r;
}

// Columns of one type.
Sutunlar ayniTur(const QStringList& adlar, const QString& tur) {
    Sutunlar r;
    for (const QString& a : adlar) r.append({a, tur});
    return r;
}

// A table with its key, then its columns one statement each.
QStringList tablo(const QString& ad, const QString& anahtarTuru, const Sutunlar& sutunlar) {
    // The key comes with the table and the rest by ALTER TABLE, so a table already there can still
    // get the columns it lacks. GRUP_ARA with its seven columns makes eight statements, GRUP_ALT
    // with eight makes nine.
    return QStringList{QStringLiteral("CREATE TABLE %1 (BLKODU %2 NOT NULL PRIMARY KEY);").arg(ad, anahtarTuru)} +
           ekle(ad, sutunlar);
}

// These are built at start-up, while the step lists that use them are built on first call. Asking
// for a list from another file's static initialiser could meet them still empty.
const QString D = QStringLiteral("DOUBLE PRECISION");
const QString SI = QStringLiteral("SMALLINT");
const QString BI = QStringLiteral("BIGINT");
QString V(int n) { return QStringLiteral("VARCHAR(%1)").arg(n); }
// Turkish sorting for the texts of the transport tables.
QString VT(int n) { return QStringLiteral("VARCHAR(%1) COLLATE PXW_TURK").arg(n); }
// PXW_TURK belongs to WIN1254. Naming the character set makes the column independent of the
// database's default, on which VT relies.
QString VWT(int n) { return QStringLiteral("VARCHAR(%1) CHARACTER SET WIN1254 COLLATE PXW_TURK").arg(n); }

QStringList sirket70201() {
    QStringList r{QStringLiteral("CREATE TABLE TEMPUPDATE (BLKODU BIGINT NOT NULL PRIMARY KEY);")};
    r << ekle("PERSONEL_YETKI", {{"EFATURA_GOR", V(1)}});
    r << ekle("SIRKET", {{"ADR_CADDE", V(25)},
                         {"ADR_KAPI_NO", V(10)},
                         {"ADR_BINA_NO", V(10)},
                         {"POSTA_KODU", V(10)},
                         {"ADR_BINA_ADI", V(30)},
                         {"ADR_KOY", V(30)},
                         {"ADR_MAHALLE", V(30)},
                         {"ADR_BLOK_ADI", V(30)},
                         {"MERSIS_NO", V(16)},
                         {"ADR_DIGER", V(120)},
                         {"ULKESI", V(25)},
                         {"EFATURA_KULLAN", SI},
                         {"EARSIV_KULLAN", SI}});
    return r;
}

// The key is DOUBLE PRECISION, unlike the BIGINT keys upd70201 gives its tables. Most texts take
// the database's character set, while PLAKA_NO and VD_NO fix their own.
QStringList upd60207() {
    QStringList r = ekle("NAKLIYE", {{"BLFTKODU", D}, {"BLIRSKODU", D}});
    r << tablo("NAK_TOPLUTASIMA", D,
               {{"IRSALIYE_NO", VT(30)},
                {"IRSALIYE_TANIMI", VT(150)},
                {"DUZENLEME_TAR", "DATE"},
                {"SEVK_TARIHI", "DATE"},
                {"NAVLUNCU_UCRETI", D},
                {"KAYDEDEN", VT(20)},
                {"DUZENLEYEN", VT(20)},
                {"PLAKA_NO", VWT(30)},
                {"VD_NO", VWT(30)}});
    r << QStringLiteral("CREATE SEQUENCE NAK_TOPLUTASIMA_GEN;");
    return r;
}

QStringList upd60218() {
    // satir holds the columns shared by the four line tables, baslik those shared by the headers.
    // FATURAHR takes the six of satir and five more. FATURA spells out the nine of baslik in
    // another order plus ISKONTO_OZEL_DVZ, so a name added to baslik does not reach it. In all
    // that is 11 + 10 + 3 × 6 + 3 × 9 = 66 statements.
    const QStringList satir = {"DVZ_ISK_ARATUTAR", "DVZ_CARI_ISK_TUTAR", "DVZ_ISK_TUTAR1",
                               "DVZ_ISK_TUTAR2",   "DVZ_ISK_TUTAR3",     "DVZ_STOK_ISK_TUTAR"};
    const QStringList baslik = {"TOPLAM_ISK_YZ_DVZ", "TOPLAM_ISK_OZ_DVZ", "TOPLAM_ISK_ST_DVZ",
                                "TOPLAM_IS_ALT_DVZ", "TPL_CR_ISK_DVZ",    "TPL_ISK1_DVZ",
                                "TPL_ISK2_DVZ",      "TPL_ISK3_DVZ",      "TPL_ST_ISK_DVZ"};
    QStringList r = ekle("FATURAHR", ayniTur(satir + QStringList{"DVZ_OTV_TUTARI", "DVZ_ISKONTO_OZEL", "DVZ_OTVLI_TOP",
                                                                  "DVZ_KDVHR_FIYAT", "DVZ_KDVDH_TOPLAM"},
                                             D));
    r << ekle("FATURA", ayniTur({"TPL_CR_ISK_DVZ", "TPL_ISK1_DVZ", "TPL_ISK2_DVZ", "TPL_ISK3_DVZ", "TPL_ST_ISK_DVZ",
                                 "ISKONTO_OZEL_DVZ", "TOPLAM_ISK_OZ_DVZ", "TOPLAM_ISK_ST_DVZ", "TOPLAM_IS_ALT_DVZ",
                                 "TOPLAM_ISK_YZ_DVZ"},
                                D));
    for (const char* t : {"IRSALIYEHR", "SIPARISHR", "TEKLIFHR"}) r << ekle(t, ayniTur(satir, D));
    for (const char* t : {"IRSALIYE", "SIPARIS", "TEKLIF"}) r << ekle(t, ayniTur(baslik, D));
    return r;
}

QStringList upd70201() {
    QStringList r = tablo(
        "EFATURA_AYAR", BI,
        Sutunlar{{"VERGIKODU_OTV", V(5)},
                 {"GUNCELLEME_TARIHI", "TIMESTAMP"},
                 {"FIRMA_KODU", V(25)},
                 {"PORTAL_USER", V(25)},
                 {"PORTAL_PWD", V(25)},
                 {"WS_USER", V(25)},
                 {"WS_PWD", V(25)},
                 {"EKLE_ACIKLAMA_2", SI},
                 {"EKLE_SAHISFRM_UNVAN", SI},
                 {"EKLE_ACIK_ADRES", SI},
                 {"FATURA_NO_GUNCELLE", SI},
                 {"MAIL_KONU", V(100)},
                 {"MAIL_SABLON", "BLOB SUB_TYPE 1 SEGMENT SIZE 80"},
                 {"MAIL_CARI_MAIL", SI},
                 {"MAIL_CARI_YETKDEP", V(30)}} +
            ayniTur({"CARI_SENARYO", "CARI_GOND_TIPI", "CARI_HESAP", "DOSYA_OLARAK_EKLE", "OTMGONDER_EFATURA",
                     "OTMGONDER_EARSIV", "CARIKYT_MAILKNT", "CARIKYT_VERGINOKNT", "OPS_YAZI_ILE", "HRK_SERINO",
                     "HRK_ACIKLAMA", "DISMODUL_BILG_GONDER", "EKLE_CARI_BAKIYE", "VADE_EKLE", "IMPORT_ORJ_STOK_ADI",
                     "ENTEGRATOR", "TASLAK_DURUMU"},
                    SI) +
            Sutunlar{{"GUNCELLEME_TARIHI_IRS", "TIMESTAMP"},
                     {"TEDARIKCI_STKKODU_EKLE", SI},
                     {"FATURADAN_BILGI_AL", SI},
                     {"KAPALI_FATURA_BILGILERI", SI},
                     {"GONDERICI_POSTA_KUTUSU", V(100)},
                     {"EMAIL_GONDERILSIN", SI},
                     {"DOVIZ_KUR_AKTAR", SI}});
    // TICARI_UNVANI is computed from CARI on reading and not stored, so it follows a changed name.
    // FIRST 1 keeps the subselect to one row. The unique constraint on VERGI_NO comes after
    // tablo's statements, since the column has to exist by then.
    r << tablo("EFATURA_ESLESTIRME", BI,
               {{"BLCRKODU", BI},
                {"FATURA_TIPI", SI},
                {"HAREKET_ESLESTIRME", SI},
                {"KDV_ORANI", D},
                {"OIV_ORANI", D},
                {"TEK_SATIRA_BIRLESTIR", SI},
                {"VERGI_NO", V(11) + " NOT NULL"},
                {"TICARI_UNVANI", "COMPUTED BY ((SELECT FIRST 1 C.UNVANI FROM CARI C "
                                  "WHERE C.BLCRKODU = EFATURA_ESLESTIRME.BLCRKODU))"}});
    r << QStringLiteral("ALTER TABLE EFATURA_ESLESTIRME ADD CONSTRAINT UNQ_EFATURA_ESLESTIRME UNIQUE (VERGI_NO);");
    r << tablo("EFATURA_ESL_DETAY1", BI,
               {{"BLMASKODU", BI}, {"ADRES_KARSILASTIRMA", V(200)}, {"XML_NODE", V(200)},
                {"XML_KARSILASTIRMA", V(200)}});
    r << tablo("EFATURA_ESL_DETAY2", BI,
               {{"BLMASKODU", BI},
                {"BLESLKODU", BI},
                {"KDV_ORANI", D},
                {"BLHZMKODU", BI},
                {"MODUL_KODU", SI},
                {"VERGI_KODU", V(10)},
                {"HIZMET_ADI", V(75)}});
    r << tablo("EFATURA_FIRMA", BI, {{"VERGI_NO", V(11)}, {"TICARI_UNVANI", V(250)}, {"POSTA_KUTUSU", V(100)}});
    r << QStringLiteral("CREATE INDEX EFTFRM_VERGINO ON EFATURA_FIRMA (VERGI_NO);");
    // Step 25 lists this table and its columns a second time and adds a sequence, so a changed
    // width has to be changed in both places.
    r << tablo("EFATURA_OPSALAN", BI,
               {{"ALAN_ADI", V(64)}, {"ALAN_ADI_XML", V(64)}, {"MODUL_KODU", V(10)}, {"HASSASIYET", SI}});
    r << ekle("FATURA", {{"EFATURA_KULLAN", SI},
                         {"EFATURA_DURUM", SI},
                         {"EFATURA_GUID", V(60)},
                         {"EFATURA_FATURANO", V(16)},
                         {"EFATURA_ACIKLAMA", V(100)},
                         {"EFATURA_GOND_TARIHI", "TIMESTAMP"},
                         {"EFATURA_GIB_DURUM", SI},
                         {"EFATURA_SENARYO", SI},
                         {"EFATURA_HESAP", SI},
                         {"EFATURA_GONDTIPI", SI},
                         {"EFATURA_TURU", "SMALLINT DEFAULT 1"},
                         {"EFATURA_TIPI", V(15)},
                         {"EFATURA_SABLONKODU", V(20)},
                         {"EFATURA_ETICARET", SI},
                         {"EFATURA_ODEME_TURU", V(4)},
                         {"EFATURA_ODEME_TURU_DIGER", V(50)},
                         {"EFATURA_SITE_ADI", V(100)},
                         {"EFATURA_TFIRMA_VKN", V(11)},
                         {"EFATURA_TFIRMA_ADI", V(75)},
                         {"EFATURA_MAILGOND", SI},
                         {"EFATURA_ARACI_FIRMA", V(75)},
                         {"EFATURA_MAPCODE", V(30)},
                         {"EFATURA_POSTA_KUTUSU", V(100)},
                         {"EFATURA_PASAPORT_NO", V(20)},
                         {"EFATURA_PASAPORT_TARIHI", "TIMESTAMP"},
                         {"EFATURA_UYRUK", V(5)},
                         {"EFATURA_ARCKRM_VERGINO", V(15)},
                         {"EFATURA_ARCKRM_UNVANI", V(250)},
                         {"EFATURA_SGK_FATURA_TIPI", V(20)},
                         {"EFATURA_SGK_MKL_KODU", V(40)},
                         {"EFATURA_SGK_MKL_ADI", V(100)},
                         {"EFATURA_SGK_DOSYA_NO", V(40)},
                         {"EFATURA_SGK_DONEM_BSL", "TIMESTAMP"},
                         {"EFATURA_SGK_DONEM_BTS", "TIMESTAMP"},
                         {"EFATURA_BEDELSIZ", SI},
                         {"FATURA_NO_NURV", V(30)},
                         {"CEP_TEL", V(20)},
                         {"E_MAIL", V(60)},
                         {"ULKESI", V(25)},
                         {"ACIKLAMA_2", "BLOB SUB_TYPE 1"},
                         {"TEVKIFAT_LIMIT_KULLAN", SI}});
    // Step 6 drops the three TEVKIFAT columns again and puts TEVKIFAT_KODU on FATURA instead, so
    // it has to stay behind this one. ISTISNA_KODU remains.
    r << ekle("FATURAHR", {{"ISTISNA_KODU", V(4)},
                           {"TEVKIFAT_ORANI_1", SI},
                           {"TEVKIFAT_ORANI_2", SI},
                           {"TEVKIFAT_KODU", V(4)}});
    r << ekle("CARI", {{"EFATURA_KULLAN", SI},
                       {"EFATURA_SENARYO", SI},
                       {"EFATURA_ADR_CADDE", V(30)},
                       {"EFATURA_ADR_KOY", V(30)},
                       {"EFATURA_ADR_BINAADI", V(30)},
                       {"EFATURA_ADR_DISNO", V(10)},
                       {"EFATURA_ADR_ICNO", V(10)},
                       {"EFATURA_ADR_PKODU", V(10)},
                       {"EFATURA_ADR_ID", V(10)},
                       {"EFATURA_ADR_MAHALLE", V(30)},
                       {"EFATURA_ADR_BLOKADI", V(30)},
                       {"EFATURA_GONDTIPI", SI},
                       {"EFATURA_HESAP", SI},
                       {"EFATURA_POSTA_KUTUSU", V(100)},
                       {"EFATURA_GERCEK_KISI", SI},
                       {"ULKESI_1", V(25)},
                       {"TC_KIMLIK_NO", V(11)}});
    // The columns GRUP_ARA and GRUP_ALT have in common. GRUP has a list of its own, with GRUP_ADI
    // NOT NULL and no UST_GRUP_ADI.
    const Sutunlar araAlt = {{"GRUP_ADI", V(35)},     {"ACIKLAMA", V(50)}, {"MODUL", V(10)},
                             {"UST_GRUP_ADI", V(35)}, {"WEBDE_GORUNSUN", SI}, {"SIRA_NO", SI},
                             {"SUBE_KODU", V(30)}};
    r << tablo("GRUP", BI,
               {{"GRUP_ADI", V(35) + " NOT NULL"},
                {"ACIKLAMA", V(50)},
                {"MODUL", V(10)},
                {"WEBDE_GORUNSUN", SI},
                {"SUBE_KODU", V(30)},
                {"OFFLINE_ID", V(32)},
                {"SIRA_NO", SI}});
    r << tablo("GRUP_ARA", BI, araAlt);
    r << tablo("GRUP_ALT", BI, araAlt + Sutunlar{{"UST_GRUP_ADI2", V(35)}});
    r << ekle("STOK_BIRIM_TANIM", {{"INT_BIRIM_KODU", V(15)}});
    return r;
}

// The orders of the account and stock searches read an index each (an index
// already there counts as made).
// The instalment plans and their detail rows, where a year lacks them.
QStringList taksitTablolari() {
    QStringList r;
    // These are whole CREATE statements, so a TAKSIT table already there gets no missing columns
    // from this step. TAKSIT_ADI is unique: two plans cannot share a name. Detail rows point to
    // their plan by BLTKKODU without a foreign key, so the database itself does not remove them
    // with the plan; the index serves the lookup.
    r << QStringLiteral("CREATE TABLE TAKSIT (BLTKKODU DOUBLE PRECISION NOT NULL, TAKSIT_ADI VARCHAR(30) NOT NULL, "
                        "TAKSIT_ADEDI INTEGER, TAKSIT_AY INTEGER, TAKSIT_GUN INTEGER, TAKSIT_KSTEKLE VARCHAR(1), "
                        "TAKSIT_IS_TURU VARCHAR(12), ACIKLAMA VARCHAR(60), OZEL_KODU VARCHAR(15), "
                        "TUTARI_BRCLNDR VARCHAR(1), KPBDVZ VARCHAR(1), KAYDEDEN VARCHAR(20), DUZENLEYEN VARCHAR(20), "
                        "DVZBRM VARCHAR(4), TOPLAM DOUBLE PRECISION, TPL_KUSURAT DOUBLE PRECISION, "
                        "TPL_TAKSIT DOUBLE PRECISION, TPL_KSTMIK DOUBLE PRECISION, TUTAR_TURU VARCHAR(1), "
                        "PESINAT DOUBLE PRECISION, KASA_ADI VARCHAR(20), BANKA_ADI VARCHAR(30), "
                        "CONSTRAINT PK_TAKSIT PRIMARY KEY (BLTKKODU), CONSTRAINT UNQ_TAKSIT_ADI UNIQUE (TAKSIT_ADI));")
      << QStringLiteral("CREATE TABLE TAKSIT_DT (BLTDKODU DOUBLE PRECISION NOT NULL, BLTKKODU DOUBLE PRECISION NOT NULL, "
                        "IS_TURU VARCHAR(12), TUTAR DOUBLE PRECISION, HESAP VARCHAR(4), TUTAR_TURU VARCHAR(1), "
                        "CONSTRAINT PK_TAKSIT_DT PRIMARY KEY (BLTDKODU));")
      << QStringLiteral("CREATE INDEX IDX_TAKSIT_DT_BLTKKODU ON TAKSIT_DT (BLTKKODU);");
    for (const char* g : {"TAKSIT_GEN", "TAKSIT_DT_GEN", "TAKSIT_GRUP_GEN"})
        r << QStringLiteral("CREATE SEQUENCE %1;").arg(QLatin1String(g));
    return r;
}

// The attached-files store of older year databases.
QStringList dosyaTablolari() {
    // DOSYA_DETAY has no primary key, and BLMASKODU may repeat in it; the index serves lookups by
    // that column. FILEDATA is a binary blob, whose bytes are kept without character conversion.
    return {QStringLiteral("CREATE TABLE DOSYA (BLKODU BIGINT NOT NULL, BAGKODU VARCHAR(30), DOSYAADI VARCHAR(75), "
                           "ACIKLAMA VARCHAR(100), OZELKODU VARCHAR(30), WEBDE_GORUNSUN SMALLINT, "
                           "FILEDATA BLOB SUB_TYPE 0, DOSYA_KAPASITE INTEGER, ZIPLI_DOSYA SMALLINT, "
                           "CONSTRAINT PK_DOSYA PRIMARY KEY (BLKODU));"),
            QStringLiteral("CREATE INDEX IDX_DOSYA_BAGKODU ON DOSYA (BAGKODU);"),
            QStringLiteral("CREATE TABLE DOSYA_DETAY (BLMASKODU BIGINT NOT NULL, DETAY_KODU VARCHAR(50));"),
            QStringLiteral("CREATE INDEX IDX_DOSYA_DETAY_BLMASKODU ON DOSYA_DETAY (BLMASKODU);"),
            QStringLiteral("CREATE SEQUENCE DOSYA_GEN;")};
}

// The address book of older year databases.
QStringList rehberTablosu() {
    return {QStringLiteral(
                "CREATE TABLE REHBER (BLRHKODU DOUBLE PRECISION NOT NULL, ADI VARCHAR(20), SOYADI VARCHAR(20), "
                "HITAP VARCHAR(20), MESLEGI VARCHAR(30), TIC_UNVANI VARCHAR(75), GRUP_ADI VARCHAR(30), "
                "OZEL_KOD1 VARCHAR(15), OZEL_KOD2 VARCHAR(15), OZEL_KOD3 VARCHAR(15), HATIRLATMA VARCHAR(15), "
                "T_ADRES VARCHAR(100), T_PKODU VARCHAR(10), T_ILCE VARCHAR(20), T_SEHIR VARCHAR(30), T_ULKE VARCHAR(20), "
                "T_TEL1 VARCHAR(15), T_TEL2 VARCHAR(15), T_FAX VARCHAR(15), T_DOMAIN VARCHAR(50), T_EMAIL VARCHAR(70), "
                "T_HESAPNO1 VARCHAR(30), T_HESAPNO2 VARCHAR(30), T_BANKA1 VARCHAR(30), T_BANKA2 VARCHAR(30), "
                "T_VERGI_NO VARCHAR(20), T_VERGI_DR VARCHAR(20), T_NOT1 VARCHAR(100), T_NOT2 VARCHAR(100), "
                "O_ADRES VARCHAR(100), O_PKODU VARCHAR(10), O_ILCE VARCHAR(20), O_SEHIR VARCHAR(20), O_ULKE VARCHAR(20), "
                "O_EV_TEL VARCHAR(15), O_FAX VARCHAR(15), O_CEP_TEL VARCHAR(15), O_CAGRI VARCHAR(15), "
                "O_HOMEPAGE VARCHAR(50), O_EMAIL VARCHAR(50), O_HESAPNO VARCHAR(30), O_BANKA VARCHAR(30), "
                "O_SICILNO VARCHAR(30), O_NOT1 VARCHAR(40), O_NOT2 VARCHAR(40), ETIKET_VAR VARCHAR(1), "
                "KAYIT_TARIH DATE, KAYDEDEN VARCHAR(20), DUZENLEYEN VARCHAR(20), "
                "CONSTRAINT PK_REHBER PRIMARY KEY (BLRHKODU));"),
            QStringLiteral("CREATE SEQUENCE REHBER_GEN;")};
}

QStringList aramaIndeksleri() {
    QStringList r;
    // arg() fills both places of %1, so ADI gives CREATE INDEX IDX_CARI_ADI ON CARI (ADI). In all
    // there are three indexes on CARI and five on STOK, one column each.
    for (const char* c : {"ADI", "SOYADI", "OZEL_KOD"})
        r << QStringLiteral("CREATE INDEX IDX_CARI_%1 ON CARI (%1);").arg(QLatin1String(c));
    for (const char* c : {"CINSI", "BARKODU", "OZEL_KODU", "ACIKLAMA1", "GRUP_ADI"})
        r << QStringLiteral("CREATE INDEX IDX_STOK_%1 ON STOK (%1);").arg(QLatin1String(c));
    return r;
}

// The custom-field keys and flags to their types, then the document numbers
// widened: each a checked change, never a blind one.
void upd70201Islem(TZtAdConnection& c) {
    // The two flags ask for NOT NULL and for a primary key: both for the BLKODU columns, only the
    // first for BLGRUPKODU. Each call commits its own work; if a later one throws, the next run
    // finds the earlier columns already converted and moves on.
    SutunTuruDegistir(c, "OZELALANGRUP", "BLKODU", "BIGINT", true, true);
    SutunTuruDegistir(c, "OZELALANGRUP", "AKTIF", "SMALLINT");
    SutunTuruDegistir(c, "OZELALANTANIM", "BLKODU", "BIGINT", true, true);
    SutunTuruDegistir(c, "OZELALANTANIM", "AKTIF", "SMALLINT");
    SutunTuruDegistir(c, "OZELALANTANIM", "BLGRUPKODU", "BIGINT", true);
    SutunTuruDegistir(c, "OZELALANTANIM", "FILTRELEMEAKTIF", "SMALLINT");
    // These are least widths: a longer column is left alone. Step 8 takes CARIHR.EVRAKNO on to 30.
    SutunGenislet(c, "CARIHR", "EVRAKNO", 20);
    SutunGenislet(c, "KASAHR", "EVRAK_NO", 20);
    SutunGenislet(c, "BANKAHR", "EVRAK_NO", 20);
    SutunGenislet(c, "STOKHR", "EVRAK_NO", 20);
}

// ---- the dictionary reads of the checked changes

QString buyuk(const QString& s) { return s.trimmed().toUpper(); }

// The dictionary keeps unquoted names in capitals, so buyuk raises them before the compare.
// QString::toUpper does not follow the locale, which keeps a Turkish system from turning i into a
// dotted capital. A missing table gives no row either and so counts as a missing column.
bool sutunVar(TZtAdConnection& c, const QString& tablo, const QString& sutun) {
    return c.scalar(QStringLiteral("SELECT COUNT(*) FROM RDB$RELATION_FIELDS WHERE RDB$RELATION_NAME = ? "
                                   "AND RDB$FIELD_NAME = ?"),
                    {buyuk(tablo), buyuk(sutun)}, &c.Transaction())
               .toInt() > 0;
}

struct AlanTuru {
    int tur = 0, altTur = 0, olcek = 0, uzunluk = 0;
};

AlanTuru alanTuru(TZtAdConnection& c, const QString& tablo, const QString& sutun) {
    db::Statement q(c, &c.Transaction());
    // A column's type is held with its domain, reached through RDB$FIELD_SOURCE. The length is
    // counted in characters, not bytes, so it compares directly with the n of VARCHAR(n). A column
    // that is not found leaves the struct at zeros, and no type in turUyar has code 0.
    q.prepare(QStringLiteral("SELECT F.RDB$FIELD_TYPE, COALESCE(F.RDB$FIELD_SUB_TYPE, 0), COALESCE(F.RDB$FIELD_SCALE, 0), "
                             "COALESCE(F.RDB$CHARACTER_LENGTH, 0) FROM RDB$RELATION_FIELDS R "
                             "JOIN RDB$FIELDS F ON F.RDB$FIELD_NAME = R.RDB$FIELD_SOURCE "
                             "WHERE R.RDB$RELATION_NAME = ? AND R.RDB$FIELD_NAME = ?"),
              false);
    q.setParams({buyuk(tablo), buyuk(sutun)});
    q.execute();
    AlanTuru t;
    if (q.fetch()) t = {q.value(0).toInt(), q.value(1).toInt(), q.value(2).toInt(), q.value(3).toInt()};
    return t;
}

bool turUyar(const AlanTuru& t, const QString& tur) {
    // NUMERIC columns share these storage codes but carry a sub type or a scale: NUMERIC(18,2) is
    // stored as 16 with scale -2 and so is no BIGINT here. A type name other than these three
    // never matches, so SutunTuruDegistir would rebuild the column at each call.
    if (tur == QLatin1String("BIGINT")) return t.tur == 16 && t.altTur == 0 && t.olcek == 0;
    if (tur == QLatin1String("SMALLINT")) return t.tur == 7 && t.altTur == 0 && t.olcek == 0;
    if (tur == QLatin1String("INTEGER")) return t.tur == 8 && t.altTur == 0 && t.olcek == 0;
    return false;
}

bool bosDegerVar(TZtAdConnection& c, const QString& tablo, const QString& sutun) {
    return c.scalar(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE %2 IS NULL").arg(tablo, sutun), {}, &c.Transaction())
               .toInt() > 0;
}

bool bosOlabilir(TZtAdConnection& c, const QString& tablo, const QString& sutun) {
    // RDB$NULL_FLAG is 1 for NOT NULL and can be NULL or 0 for a nullable column; COALESCE brings
    // the last two together.
    return c.scalar(QStringLiteral("SELECT COALESCE(RDB$NULL_FLAG, 0) FROM RDB$RELATION_FIELDS "
                                   "WHERE RDB$RELATION_NAME = ? AND RDB$FIELD_NAME = ?"),
                    {buyuk(tablo), buyuk(sutun)}, &c.Transaction())
               .toInt() == 0;
}

// Any primary key counts, on whatever column, since a table can hold only one.
bool anahtarVar(TZtAdConnection& c, const QString& tablo) {
    return c.scalar(QStringLiteral("SELECT COUNT(*) FROM RDB$RELATION_CONSTRAINTS WHERE RDB$RELATION_NAME = ? "
                                   "AND RDB$CONSTRAINT_TYPE = 'PRIMARY KEY'"),
                    {buyuk(tablo)}, &c.Transaction())
               .toInt() > 0;
}

// Runs one statement and commits it, because the engine completes a schema change at commit and
// the next statement has to see it. The commit is inside the try, so an error that shows only
// there is treated alike: rolled back, given the SQL text and thrown on. The transaction ends each
// time, so a caller must be done with its cursors first.
void calistir(TZtAdConnection& c, const QString& sql) {
    try {
        c.execute(sql, {}, &c.Transaction());
        c.Transaction().commit();
    } catch (db::Error& e) {
        if (c.Transaction().active()) c.Transaction().rollback();
        e.setSql(sql);
        throw;
    }
}

// An index on columns of a table; a table lacking a column, or the index
// already there, is left as it is.
void indeksEkle(TZtAdConnection& c, const char* indeks, const char* tablo, std::initializer_list<const char*> sutunlar) {
    // The columns are looked up one by one before anything is made. The index is recognised by
    // name alone: one of the same name on other columns counts as present.
    QStringList l;
    for (const char* s : sutunlar) {
        if (!sutunVar(c, QLatin1String(tablo), QLatin1String(s))) return;
        l << QLatin1String(s);
    }
    if (c.scalar(QStringLiteral("SELECT COUNT(*) FROM RDB$INDICES WHERE RDB$INDEX_NAME = ?"), {QLatin1String(indeks)},
                 &c.Transaction())
            .toInt() > 0)
        return;
    calistir(c, QStringLiteral("CREATE INDEX %1 ON %2 (%3)").arg(QLatin1String(indeks), QLatin1String(tablo), l.join(QStringLiteral(", "))));
}

// The keys, unique constraints and indexes that hold the column: constraints
// first (their indexes go with them), then plain indexes.
void sutunIndeksleriniKaldir(TZtAdConnection& c, const QString& tablo, const QString& sutun) {
    // The names are collected first and the statement goes out of scope before the drops, since
    // calistir ends the transaction it reads in. The LEFT JOIN tells the two kinds apart: an index
    // behind a constraint brings the constraint's name, a plain index brings NULL.
    QStringList kisitlar, indeksler;
    {
        db::Statement q(c, &c.Transaction());
        q.prepare(QStringLiteral("SELECT DISTINCT I.RDB$INDEX_NAME, RC.RDB$CONSTRAINT_NAME FROM RDB$INDICES I "
                                 "JOIN RDB$INDEX_SEGMENTS S ON S.RDB$INDEX_NAME = I.RDB$INDEX_NAME "
                                 "LEFT JOIN RDB$RELATION_CONSTRAINTS RC ON RC.RDB$INDEX_NAME = I.RDB$INDEX_NAME "
                                 "WHERE I.RDB$RELATION_NAME = ? AND S.RDB$FIELD_NAME = ?"),
                  false);
        q.setParams({buyuk(tablo), buyuk(sutun)});
        q.execute();
        while (q.fetch()) {
            // An index behind a constraint cannot be dropped directly, so only the constraint is
            // listed. Dictionary names can come padded with blanks, hence the trimming.
            if (!q.value(1).isNull())
                kisitlar << q.value(1).toString().trimmed();
            else
                indeksler << q.value(0).toString().trimmed();
        }
    }
    for (const QString& k : kisitlar)
        calistir(c, QStringLiteral("ALTER TABLE %1 DROP CONSTRAINT %2").arg(tablo, db::quoteIdentifier(k)));
    for (const QString& i : indeksler) calistir(c, QStringLiteral("DROP INDEX %1").arg(db::quoteIdentifier(i)));
}

void sonAyarlar(TZtAdConnection& c, const QString& tablo, const QString& sutun, bool notNull, bool anahtar) {
    // NOT NULL comes first because a primary key needs it. Both are checked against the
    // dictionary, so repeating the call changes nothing. A table with a primary key on another
    // column keeps that one.
    if (notNull && bosOlabilir(c, tablo, sutun))
        calistir(c, QStringLiteral("ALTER TABLE %1 ALTER COLUMN %2 SET NOT NULL").arg(tablo, sutun));
    if (anahtar && !anahtarVar(c, tablo))
        calistir(c, QStringLiteral("ALTER TABLE %1 ADD CONSTRAINT PK_%1 PRIMARY KEY (%2)").arg(tablo, sutun));
}

} // namespace

// Changes a column's type by building a second column beside it, and gives up the old one only
// after the values have been compared. For OZELALANGRUP.BLKODU to BIGINT: add BLKODU2, copy,
// compare, drop the constraints and indexes on BLKODU, drop BLKODU, rename BLKODU2, then set NOT
// NULL and the key PK_OZELALANGRUP. When neither column exists nothing is done.
void SutunTuruDegistir(TZtAdConnection& c, const QString& tablo, const QString& sutun, const QString& tur,
                       bool notNull, bool anahtar) {
    const QString yeni = sutun + QLatin1Char('2');
    if (!sutunVar(c, tablo, sutun)) {
        // An earlier run that stopped after the drop: the new column takes the name.
        if (sutunVar(c, tablo, yeni)) {
            calistir(c, QStringLiteral("ALTER TABLE %1 ALTER %2 TO %3").arg(tablo, yeni, sutun));
            sonAyarlar(c, tablo, sutun, notNull, anahtar);
        }
        return;
    }
    // Tested before any conversion, so the error leaves the table as it was; SET NOT NULL in
    // sonAyarlar would otherwise fail on these rows at the very end.
    if (notNull && bosDegerVar(c, tablo, sutun))
        throw db::Error(QStringLiteral("%1.%2 sütununda boş değerler var; NOT NULL yapılamaz.").arg(tablo, sutun));
    // The type may be right while an earlier run stopped before the constraints, so these are
    // still looked at.
    if (turUyar(alanTuru(c, tablo, sutun), tur)) {
        sonAyarlar(c, tablo, sutun, notNull, anahtar);
        return;
    }
    // A new column left by a failed attempt is made again.
    if (sutunVar(c, tablo, yeni)) calistir(c, QStringLiteral("ALTER TABLE %1 DROP %2").arg(tablo, yeni));
    calistir(c, QStringLiteral("ALTER TABLE %1 ADD %2 %3").arg(tablo, yeni, tur));
    // Its own error is swallowed so that the caller gets the one that made the removal necessary.
    // A column it could not remove is dropped at the next call, before the new ADD.
    auto yeniyiKaldir = [&] {
        try {
            calistir(c, QStringLiteral("ALTER TABLE %1 DROP %2").arg(tablo, yeni));
        } catch (const db::Error&) {
        }
    };
    try {
        // The copy converts on assignment, which can round: 12.4 becomes 12 in a BIGINT. The
        // compare below then finds 12 <> 12.4 and counts the row.
        calistir(c, QStringLiteral("UPDATE %1 SET %2 = %3").arg(tablo, yeni, sutun));
        // NULL is tested apart because <> with a NULL is neither true nor false, and such a row
        // would go uncounted. In the text %2 is the old column and %3 the new one.
        const int farkli =
            c.scalar(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE (%2 IS NULL AND %3 IS NOT NULL) OR "
                                    "(%2 IS NOT NULL AND (%3 IS NULL OR %3 <> %2))")
                         .arg(tablo, sutun, yeni),
                     {}, &c.Transaction())
                .toInt();
        c.Transaction().commit();
        if (farkli > 0)
            throw db::Error(QStringLiteral("%1.%2: %3 satırın değeri %4 türüne aynen aktarılamadı.")
                                .arg(tablo, sutun)
                                .arg(farkli)
                                .arg(tur));
    } catch (const db::Error&) {
        // Up to here the old column still has its data and indexes, so taking the new one away
        // brings the table back to where it was.
        if (c.Transaction().active()) c.Transaction().rollback();
        yeniyiKaldir();
        throw;
    }
    // The engine refuses to drop a column that a constraint or index uses. They go only now, when
    // the copy is proven. sonAyarlar puts back the primary key when asked; other indexes on the
    // column are for the caller to make again.
    sutunIndeksleriniKaldir(c, tablo, sutun);
    calistir(c, QStringLiteral("ALTER TABLE %1 DROP %2").arg(tablo, sutun));
    // Between the drop and this rename the data stands only under the name ending in 2; the branch
    // at the top recognises that state and finishes the work.
    calistir(c, QStringLiteral("ALTER TABLE %1 ALTER %2 TO %3").arg(tablo, yeni, sutun));
    sonAyarlar(c, tablo, sutun, notNull, anahtar);
}

void SutunGenislet(TZtAdConnection& c, const QString& tablo, const QString& sutun, int uzunluk,
                   const QString& karakterSeti) {
    // Widens and never shortens. With CARIHR.EVRAKNO at 20 and 30 asked, it runs ALTER TABLE
    // CARIHR ALTER EVRAKNO TYPE VARCHAR(30), adding the character set if one is given; at 30 or
    // more it returns. A text column is expected, since the length of others reads as 0.
    if (!sutunVar(c, tablo, sutun)) return;
    if (alanTuru(c, tablo, sutun).uzunluk >= uzunluk) return;
    QString sql = QStringLiteral("ALTER TABLE %1 ALTER %2 TYPE VARCHAR(%3)").arg(tablo, sutun).arg(uzunluk);
    if (!karakterSeti.isEmpty()) sql += QStringLiteral(" CHARACTER SET ") + karakterSeti;
    calistir(c, sql);
}

QString& SifreAnahtarDosyasi() {
    // Returned by reference so that Button9Click can write the path in. Until then it is empty,
    // and entegratorSifreleri stops with an error.
    static QString d;
    return d;
}

namespace {
// The number older year databases scrambled the integrator passwords under.
constexpr int kEskiSifreAnahtari = 6171;

// PORTAL_PWD and WS_PWD widened and sealed as staff passwords are; a value
// that does not open under the old number is cleared.
void entegratorSifreleri(TZtAdConnection& c) {
    // Widened first, because upd70201 makes these columns 25 characters long and a sealed value
    // may need more.
    SutunGenislet(c, QStringLiteral("EFATURA_AYAR"), QStringLiteral("PORTAL_PWD"), 200);
    SutunGenislet(c, QStringLiteral("EFATURA_AYAR"), QStringLiteral("WS_PWD"), 200);
    const QString anahtar = SifreAnahtarDosyasi();
    if (anahtar.isEmpty()) throw db::Error(QString::fromUtf8("Şirket listesinin şifre anahtarı bulunamadı."));
    // the routines come after the steps: the old values are opened with it before
    if (c.scalar(QStringLiteral("SELECT COUNT(*) FROM RDB$FUNCTIONS WHERE RDB$FUNCTION_NAME = 'ENDECRYPT'"), {},
                 &c.Transaction())
            .toInt() == 0)
        for (const QString& ifade : db::splitScript(schema::scriptText(QStringLiteral("year/ENDECRYPT.sql"))))
            calistir(c, ifade);
    // The calistir calls above end the transaction, so a new one may be needed. From here both
    // columns are handled in this one: the values are rewritten together or not at all.
    db::Transaction& tr = c.Transaction();
    if (!tr.active()) tr.start();
    try {
        for (const char* sutunAdi : {"PORTAL_PWD", "WS_PWD"}) {
            const QString sutun = QLatin1String(sutunAdi);
            // The rows are read into a list and the cursor is closed before the updates, so the
            // loop does not read a table it is changing.
            QList<QPair<QVariant, QString>> satirlar;
            {
                db::Statement st(c, &tr);
                st.prepare(QStringLiteral("SELECT BLKODU, %1 FROM EFATURA_AYAR WHERE COALESCE(%1, '') <> ''").arg(sutun));
                st.execute();
                while (st.fetch()) satirlar.append({st.value(0), st.value(1).toString()});
                st.close();
            }
            for (const auto& [kod, deger] : satirlar) {
                // A value sealed before is left alone, so running the step again does not seal it
                // twice.
                if (SifreSaklanmis(deger)) continue;
                QVariant acik;
                try {
                    // The number is passed negated to open a text that was scrambled under it. The
                    // result is cast to WIN1254 so that Turkish letters are read as such;
                    // RDB$DATABASE serves as a table of one row.
                    acik = c.scalar(QStringLiteral("SELECT CAST(ENDECRYPT(CAST(? AS VARCHAR(100)), ?) AS VARCHAR(100) "
                                                   "CHARACTER SET WIN1254) FROM RDB$DATABASE"),
                                    {deger, -kEskiSifreAnahtari}, &tr);
                } catch (const db::Error&) {
                    acik = QVariant();
                }
                const QVariant yeni = acik.isNull() ? QVariant() : QVariant(SifreSakla(acik.toString(), anahtar));
                c.execute(QStringLiteral("UPDATE EFATURA_AYAR SET %1 = ? WHERE BLKODU = ?").arg(sutun), {yeni, kod}, &tr);
            }
        }
        tr.commit();
    } catch (...) {
        // Catches everything, since sealing may throw something other than db::Error, and a
        // half-done pass must not stay open.
        if (tr.active()) tr.rollback();
        throw;
    }
}
} // namespace

const TSemaAdimi& RichSIRKET70201() {
    static const TSemaAdimi a(1, sirket70201(), QStringLiteral("UPDATESIRKET70201"));
    return a;
}

const QList<TSemaAdimi>& YilAdimlari() {
    // An entry gives number, statements, marker and, for some, a function. The list order is the
    // order of application, which numbers and markers need not follow: UPDATE70210 comes after
    // UPDATE70213. Numbers are unique within one kind of database only, as 2 and 3 also stand for
    // company list steps. A new step needs a marker of its own, since the marker tells that a step
    // was applied; changing an entry under its old marker does not reach databases that have it.
    static const QList<TSemaAdimi> adimlar = {
        {2, ekle("NAKLIYE", {{"GON_ACIKLAMA", VWT(200)}, {"ALC_ACIKLAMA", VWT(200)}}), QStringLiteral("UPDATE60206")},
        {3, upd60207(), QStringLiteral("UPDATE60207")},
        {4, upd60218(), QStringLiteral("UPDATE60218")},
        {5, upd70201(), QStringLiteral("UPDATE70201"), upd70201Islem},
        {6,
         QStringList{QStringLiteral("ALTER TABLE FATURA ADD TEVKIFAT_KODU VARCHAR(4);"),
                     QStringLiteral("ALTER TABLE FATURAHR DROP TEVKIFAT_ORANI_1;"),
                     QStringLiteral("ALTER TABLE FATURAHR DROP TEVKIFAT_ORANI_2;"),
                     QStringLiteral("ALTER TABLE FATURAHR DROP TEVKIFAT_KODU;")},
         QStringLiteral("UPDATE70202")},
        {7, ekle("AYAR", {{"FT_HIZLIST_BIRLESTIR", V(1)}, {"FT_HIZLIST_KONUM", V(1)}}), QStringLiteral("UPDATE70203")},
        {8, {}, QStringLiteral("UPDATE70204"),
         [](TZtAdConnection& c) { SutunGenislet(c, "CARIHR", "EVRAKNO", 30, "WIN1254"); }},
        {11, aramaIndeksleri(), QStringLiteral("UPDATE70206")},
        // the documents find a typed code or barcode by its Turkish capitals
        {12,
         {QStringLiteral("CREATE INDEX IDX_STOK_UPPER_STOKKODU ON STOK COMPUTED BY (UPPER(STOKKODU));"),
          QStringLiteral("CREATE INDEX IDX_STOK_UPPER_BARKODU ON STOK COMPUTED BY (UPPER(BARKODU));")},
         QStringLiteral("UPDATE70207")},
        // no statements: applying it re-runs the procedure scripts, which
        // bring the stock report procedures into older year databases
        {13, {}, QStringLiteral("UPDATE70208")},
        // dispatch-note explanations were once keyed from a generator of their
        // own: the table's one generator goes past every key it holds
        {14, {}, QStringLiteral("UPDATE70209"),
         [](TZtAdConnection& c) {
             // a database without the table or its generator has nothing to move
             if (c.scalar(QStringLiteral("SELECT (SELECT COUNT(*) FROM RDB$RELATIONS WHERE RDB$RELATION_NAME = "
                                         "'HRK_ACIKLAMA') * (SELECT COUNT(*) FROM RDB$GENERATORS WHERE "
                                         "RDB$GENERATOR_NAME = 'HRK_ACIKLAMA_GEN') FROM RDB$DATABASE"),
                          {}, &c.Transaction())
                     .toInt() == 0)
                 return;
             const qint64 enBuyuk =
                 c.scalar(QStringLiteral("SELECT CAST(COALESCE(MAX(BLKODU), 0) AS BIGINT) FROM HRK_ACIKLAMA"), {},
                          &c.Transaction())
                     .toLongLong();
             const qint64 simdi =
                 c.scalar(QStringLiteral("SELECT GEN_ID(HRK_ACIKLAMA_GEN, 0) FROM RDB$DATABASE"), {}, &c.Transaction())
                     .toLongLong();
             // An empty table counts as 0, and GEN_ID with a step of 0 has read the generator
             // without moving it. With a highest key of 120 and the generator at 80 it restarts
             // with 120; the other way round nothing is done, so it is not set back.
             if (enBuyuk > simdi)
                 calistir(c, QStringLiteral("ALTER SEQUENCE HRK_ACIKLAMA_GEN RESTART WITH %1").arg(enBuyuk));
         }},
        {15, taksitTablolari(), QStringLiteral("UPDATE70212")},
        // the day-end report reads the movements and documents of a date range
        {16, {}, QStringLiteral("UPDATE70213"),
         [](TZtAdConnection& c) {
             // The index name follows the table: KASAHR gets IDX_KASAHR_TARIHI. Each table is
             // handled and committed by itself, so one that lacks the column does not hold up the
             // others.
             for (const char* tablo : {"KASAHR", "CARIHR", "BANKAHR", "FATURA", "IRSALIYE"}) {
                 const QString t = QString::fromLatin1(tablo), indeks = QStringLiteral("IDX_%1_TARIHI").arg(t);
                 // a table without the column, or one indexed already, is left as it is
                 if (!sutunVar(c, t, QStringLiteral("TARIHI")) ||
                     c.scalar(QStringLiteral("SELECT COUNT(*) FROM RDB$INDICES WHERE RDB$INDEX_NAME = ?"), {indeks},
                              &c.Transaction())
                             .toInt() > 0)
                     continue;
                 calistir(c, QStringLiteral("CREATE INDEX %1 ON %2 (TARIHI)").arg(indeks, t));
             }
         }},
        // a production record takes the recipe's code whole
        {17, {}, QStringLiteral("UPDATE70210"),
         [](TZtAdConnection& c) { SutunGenislet(c, "URT_RAPOR", "URTKODU", 30, "WIN1254"); }},
        {18, dosyaTablolari(), QStringLiteral("UPDATE70211")},
        // the cheque/note entry slip numbers its printouts
        {19, {QStringLiteral("CREATE SEQUENCE CEKSENET_BORDRO_GEN;")}, QStringLiteral("UPDATE70214")},
        // the carry-over sums read a stock's carry-over rows apart from the rest
        {23, {}, QStringLiteral("UPDATE70219"),
         [](TZtAdConnection& c) { indeksEkle(c, "IDX_STOKHR_STOK_DEVIR", "STOKHR", {"BLSTKODU", "DEVIR"}); }},
        // a production run's stock rows are deleted by their tag
        {24, {}, QStringLiteral("UPDATE70218"),
         [](TZtAdConnection& c) { indeksEkle(c, "IDX_STOKHR_ENTEGRASYON", "STOKHR", {"ENTEGRASYON"}); }},
        // the optional fields the e-document carries
        {25,
         tablo("EFATURA_OPSALAN", BI, {{"ALAN_ADI", V(64)}, {"ALAN_ADI_XML", V(64)}, {"HASSASIYET", SI}, {"MODUL_KODU", V(10)}}) +
             QStringList{QStringLiteral("CREATE SEQUENCE EFATURA_OPSALAN_GEN;")},
         QStringLiteral("UPDATE70220")},
        {26, rehberTablosu(), QStringLiteral("UPDATE70221")},
        // the registered e-despatch users the settings card keeps
        {27,
         tablo("EIRSALIYE_FIRMA", BI, {{"VERGI_NO", V(11)}, {"TICARI_UNVANI", V(250)}, {"POSTA_KUTUSU", V(250)}}) +
             QStringList{QStringLiteral("CREATE SEQUENCE EIRSALIYE_FIRMA_GEN;")},
         QStringLiteral("UPDATE70222")},
        // the integrator passwords sealed as staff passwords are
        {28, {}, QStringLiteral("UPDATE70223"), entegratorSifreleri},
        // the service slips and their definition tables, as the year script makes them
        {29, db::splitScript(schema::scriptText(QStringLiteral("year/D_Servis.sql"))), QStringLiteral("UPDATE70224")},
        // the transport slips, trips and their definition tables, as the year script makes them
        {30, db::splitScript(schema::scriptText(QStringLiteral("year/D_Nakliye.sql"))), QStringLiteral("UPDATE70225")},
    };
    return adimlar;
}

const TSemaAdimi& RichRESIM70201() {
    static const TSemaAdimi a(9, {QStringLiteral("CREATE TABLE TEMPUPDATE (BLKODU BIGINT NOT NULL PRIMARY KEY);")},
                              QStringLiteral("UPDATERESIM70201"));
    return a;
}

const TSemaAdimi& RichUPD70205() {
    static const TSemaAdimi a(10, ekle("CARI", {{"KAMU_KURUMU", SI}}) + ekle("FATURA", {{"EFATURA_HBIRIMI_VERGINO", V(20)}}),
                              QStringLiteral("UPDATE70205"));
    return a;
}

// Members read the company list through the views of their own rows, which
// the procedure texts make: applied, every member's grants move from the
// tables to the views.
const TSemaAdimi& SirketUyeOkumasi() {
    // There is nothing to run; what counts is that the step is reported as applied.
    // veritabaniGuncelle then returns true, and Button9Click renews the company list grants after
    // the procedure texts have run.
    static const TSemaAdimi a(2, {}, QStringLiteral("UPDATESIRKETOKUMA"));
    return a;
}

const TSemaAdimi& SirketBetikProgramlari() {
    static const TSemaAdimi a(3, ekle("SIRKET", {{"BETIK_PROGRAMLARI", V(2000)}}), QStringLiteral("UPDATESIRKETBETIK"));
    return a;
}

// veritabaniGuncelle follows this order and stops at the first failure, so a step may rely on
// those before it.
QList<TSemaAdimi> Adimlar(TVeritabaniTuru tur) {
    switch (tur) {
    case vtSirket:
        return {RichSIRKET70201(), SirketUyeOkumasi(), SirketBetikProgramlari()};
    case vtYil:
        return YilAdimlari();
    case vtResim:
        return {RichRESIM70201()};
    }
    return {};
}

QStringList Isaretler(TVeritabaniTuru tur) {
    QStringList r;
    for (const TSemaAdimi& a : Adimlar(tur)) r << a.Isaret;
    return r;
}

// Turns a script into the form UpdateStoredTriggerMultiString reads: two statements A and B give
// the lines |*, A, *|, |*, B, *|. A block is sent whole, so semicolons inside a procedure body do
// no harm there. No line of a statement may itself begin with |* or *|, or the block would break
// at it.
QString BlokMetni(const QString& script) {
    QStringList satirlar;
    for (const QString& ifade : db::splitScript(script)) {
        satirlar << QStringLiteral("|*");
        for (const QString& s : ifade.split(QLatin1Char('\n')))
            if (!s.trimmed().isEmpty()) satirlar << s;
        satirlar << QStringLiteral("*|");
    }
    return satirlar.join(QLatin1Char('\n'));
}

namespace {
QStringList metinler(const QStringList& scriptAdlari) {
    QStringList r;
    // One text per script, in the order of the names, so a later script may use what an earlier
    // one made.
    for (const QString& ad : scriptAdlari) r << BlokMetni(schema::scriptText(ad));
    return r;
}
} // namespace

// The year's report procedures come with their reports, ahead of these.
QStringList StrSirket_Proc_FB() { return metinler(Proc_Sirket()); }
QStringList StrAna_Proc_FB() {
    // Names containing ENDECRYPT move to the front. The sort is stable, so the rest keep the order
    // Proc_Nurv gives: A, ENDECRYPT, B becomes ENDECRYPT, A, B.
    QStringList adlar = Proc_Nurv();
    // the declaration of ENDECRYPT, then SP_GEN_ID
    std::stable_sort(adlar.begin(), adlar.end(), [](const QString& a, const QString& b) {
        return a.contains(QLatin1String("ENDECRYPT")) && !b.contains(QLatin1String("ENDECRYPT"));
    });
    return metinler(adlar);
}
QStringList StrResim_Proc_FB() { return metinler(Proc_Resim()); }

QStringList ProsedurMetinleri(TVeritabaniTuru tur) {
    switch (tur) {
    case vtSirket:
        return StrSirket_Proc_FB();
    case vtYil:
        return StrAna_Proc_FB();
    case vtResim:
        return StrResim_Proc_FB();
    }
    return {};
}

} // namespace dbupd
