// The update program on a data folder the test makes: old-schema databases
// built from their former DDL, real embedded databases, the window offscreen.
#include "company/PersonelYetki.h"
#include "company/YetkiliSifre.h"
#include "core/general/ZtGenel.h"
#include "dbupdate/DBUpdU.h"
#include "platform/Clock.h"
#include "platform/db/Script.h"
#include "platform/db/ServiceManager.h"
#include "platform/db/Transaction.h"
#include "tests/dbupdate/EskiSema.h"
#include "tests/support/MesajKaydi.h"
#include "tests/support/TestDb.h"
#include "ui/forms/ZTProgress.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

namespace {

// The password SetUp stores for the data folder. The login hook types the member sifre instead,
// which starts as a copy of this, so a test can send a wrong password without touching the stored
// one.
const QString kSifre = QStringLiteral("gizli1");

// A database made from the given DDL (one statement after another).
void eskiVeritabani(const QString& path, const QString& ddl) {
    // Creating a database makes the file but not the folders above it; a year such as
    // Data/ABC/2024 has none yet.
    QDir().mkpath(QFileInfo(path).absolutePath());
    {
        // The creating connection lives in its own block and is closed before the service manager
        // changes a setting of the same file.
        db::Connection c;
        c.setParam("Database", path);
        c.create();
        c.disconnect();
    }
    // the schema changes of a run commit often: no flush to disk for each
    db::ServiceManager sm;
    // The setting is kept in the database file itself, so it also holds for the connections the
    // update program opens later.
    sm.setForcedWrites(path, false);
    db::Connection c;
    c.setParam("Database", path);
    c.connect();
    // each statement committed: the rows go into tables made just before
    for (const QString& st : db::splitScript(ddl)) {
        c.execute(st);
        c.defaultTransaction().commit();
    }
    c.disconnect();
}

// The common ground of the tests. SetUp lays down an old company list and a form that needs no
// user; a test adds companies with sirketEkle and year databases with eskiVeritabani, presses the
// button through calistir, then judges the run by log(), by mesajlar and by reading the databases
// over connections of its own from ac().
class DBUpd : public ::testing::Test {
protected:
    void SetUp() override {
        // A failed ASSERT here makes GoogleTest skip the test body, so no test runs against
        // folders that were not made.
        ASSERT_TRUE(dir.isValid() && logDir.isValid());
        veri = dir.path() + "/Data";
        // This folder lies beside Data and not below it, so a year found here shows that the run
        // followed the company's own path.
        kendi = dir.path() + "/Baska";
        eskiVeritabani(veri + "/SIRKET.FDB", eskisema::kEskiSirket);
        YetkiliSifreYaz(YetkiliSifreDosyasi(veri), kSifre);
        // The lambda reads saat at each call, so a test moves the program's time by assigning the
        // member. It holds this, which is why TearDown has to take it out again.
        platform::setClock([this] { return saat; });
        g.FOnMessageHook = testdb::mesajKaydi(mesajlar);
        form = std::make_unique<dbupd::TForm1>(dm, g);
        // Logs go to a folder of their own, so a test can count its files without meeting
        // databases.
        form->LogKlasoru = logDir.path();
        // Stands in for the login dialog: it fills in sifre and answers with giris, where false
        // means cancel. The count shows whether a second run asks again.
        form->GirisSor = [this](dbupd::TK_PasswordF& d) {
            ++girisler;
            d.EditPass->setText(sifre);
            return giris;
        };
        form->show();
        form->EditDataYolu->setText(veri);
    }
    // Runs before the members are destroyed, so the clock does not keep a lambda that reads a saat
    // already gone.
    void TearDown() override { platform::setClock({}); }

    // A company in the list with its years; its own folder when Kendi.
    void sirketEkle(double kod, const QString& ad, bool kendiKlasor, const QList<int>& yillar) {
        db::Connection c;
        c.setParam("Database", veri + "/SIRKET.FDB");
        c.connect();
        // The values go in by position, so their number and order must match the SIRKET table of
        // the old DDL. The folder is NULL unless the company has its own.
        c.execute("INSERT INTO SIRKET VALUES (?, ?, ?, ?, ?)",
                  {kod, ad, ad + " A.Ş.", kendiKlasor ? "1" : "0", kendiKlasor ? QVariant(kendi) : QVariant()});
        // The key joins company and year: company 2 with 2025 gives 2 * 100 + 25 = 225. Keys stay
        // distinct for whole company codes and years within one century.
        for (int y : yillar) c.execute("INSERT INTO SIRKET_YIL VALUES (?, ?, ?)", {kod * 100 + y % 100, kod, y});
        // The update program reads the list over another connection, which sees these rows only
        // once they are committed.
        c.defaultTransaction().commit();
    }
    // Builds the path and creates nothing. ABC with 2024 and no folder of its own gives
    // Data/ABC/2024.
    QString yilKlasoru(const QString& sirket, int yil, bool kendiKlasor) const {
        return (kendiKlasor ? kendi : veri) + "/" + sirket + "/" + QString::number(yil);
    }
    // A company list and the year 2026 of company ABC made from the current
    // scripts; the year's folder.
    QString betiktenSirketYili() {
        // QFile::copy does not overwrite, and SetUp has already put an old-schema list under this
        // name, so that one must go first.
        QFile::remove(veri + "/SIRKET.FDB");
        QFile::copy(testdb::freshDatabase(schema::DbKind::Company, dir.path(), "S.FDB"), veri + "/SIRKET.FDB");
        {
            // The connection ends with the block, before the run opens the same file.
            auto s = ac(veri + "/SIRKET.FDB");
            s->execute("INSERT INTO SIRKET (BLSIRKETKODU, SIRKETKODU, VERIYOLU_KUL) VALUES (1, 'ABC', '0')");
            s->execute("INSERT INTO SIRKET_YIL (BLSYKODU, BLSRKODU, CYILI) VALUES (1, 1, 2026)");
            s->defaultTransaction().commit();
        }
        const QString k = yilKlasoru("ABC", 2026, false);
        // QFile::copy makes no folders either, so the year's folder has to be there before the
        // next copy.
        QDir().mkpath(k);
        QFile::copy(testdb::freshDatabase(schema::DbKind::Year, dir.path(), "Y.FDB"), k + "/LUMORA.FDB");
        return k;
    }
    // One press of the button. Messages are cleared first, so a test that runs twice sees just
    // those of the latest run. The call returns when the run is over, and the log can be read at
    // once.
    void calistir() {
        mesajlar.clear();
        form->Button9Click();
    }
    // Reads the file the form named last, so after a second run at another minute this is the
    // second log alone. A file that cannot be opened reads as empty text.
    QString log() const {
        QFile f(QDir(logDir.path()).filePath(form->LogDosyaAdi));
        return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
    }
    // Opens a connection separate from the program's. The caller owns it, and work done in its
    // default transaction stays unseen by the program until committed.
    static std::unique_ptr<db::Connection> ac(const QString& path) {
        auto c = std::make_unique<db::Connection>();
        c->setParam("Database", path);
        c->connect();
        return c;
    }
    static int say(db::Connection& c, const QString& sql, const QVariantList& p = {}) { return c.scalar(sql, p).toInt(); }
    // Looks in the system tables, which hold unquoted names in capitals, so both names must be
    // given in capitals. Views are listed there too, which lets the same check serve UYE_SIRKET.
    static bool sutunVar(db::Connection& c, const QString& t, const QString& s) {
        return say(c, "SELECT COUNT(*) FROM RDB$RELATION_FIELDS WHERE RDB$RELATION_NAME = ? AND RDB$FIELD_NAME = ?",
                   {t, s}) == 1;
    }
    // Field type, length in characters and not-null flag as "type/length/nn".
    static QString tur(db::Connection& c, const QString& t, const QString& s) {
        // A transaction of its own, begun now, sees columns changed and committed since the
        // connection's default transaction started, and the commit leaves no read open on the
        // tables.
        db::Transaction tr(c);
        tr.start();
        // A column's type lives in the RDB$FIELDS row its RDB$FIELD_SOURCE points to, while the
        // not-null flag is taken from the column itself. A nullable VARCHAR(30) gives "37/30/0", a
        // BIGINT NOT NULL "16/0/1" and a nullable DOUBLE PRECISION "27/0/0".
        const QVariant v = c.scalar(
            "SELECT F.RDB$FIELD_TYPE || '/' || COALESCE(F.RDB$CHARACTER_LENGTH, 0) || '/' || COALESCE(R.RDB$NULL_FLAG, 0) "
            "FROM RDB$RELATION_FIELDS R JOIN RDB$FIELDS F ON F.RDB$FIELD_NAME = R.RDB$FIELD_SOURCE "
            "WHERE R.RDB$RELATION_NAME = ? AND R.RDB$FIELD_NAME = ?",
            {t, s}, &tr);
        tr.commit();
        return v.toString();
    }

    // Declared first and so destroyed last: the form and the data module are gone before the
    // folders with their databases are removed.
    QTemporaryDir dir, logDir;
    QString veri, kendi;
    // A fixed start makes the log's name predictable: it ends in _20261216_0930.log until a test
    // moves the time.
    QDateTime saat = QDateTime(QDate(2026, 12, 16), QTime(9, 30));
    TZtGenelCmp g;
    QStringList mesajlar;
    dbupd::TDataModule1 dm;
    // Built on dm and g, so it stands after them and is destroyed before them.
    std::unique_ptr<dbupd::TForm1> form;
    QString sifre = kSifre;
    bool giris = true;
    int girisler = 0;
};

} // namespace

// Two layouts go through one run: ABC in the common folder with a marker table, XYZ in its own
// folder without one. The log is checked first, then each database, and last a second run that
// must find nothing to do.
TEST_F(DBUpd, OldDatabasesReachTheCurrentSchemaWithTheirValuesAndTheSecondRunAppliesNothing) {
    sirketEkle(1, "ABC", false, {2024});
    sirketEkle(2, "XYZ", true, {2024, 2025});
    const QString abc = yilKlasoru("ABC", 2024, false), xyz = yilKlasoru("XYZ", 2024, true);
    eskiVeritabani(abc + "/LUMORA.FDB", eskisema::kEskiYil);
    eskiVeritabani(abc + "/Resim.fdb", eskisema::kEskiResim);
    // the other company's year: no TEMPUPDATE at all
    eskiVeritabani(xyz + "/Lumora.FDB", QString(eskisema::kEskiYil).replace(
                                            "CREATE TABLE TEMPUPDATE (BLKODU BIGINT NOT NULL PRIMARY KEY, UPDATE60206 VARCHAR(1));", ""));
    // The file names differ in letter case between the two companies, so on a case-sensitive file
    // system the run has to find both spellings.
    eskiVeritabani(xyz + "/RESIM.FDB", eskisema::kEskiResim);
    // XYZ's 2025 has no files: skipped without a line

    calistir();
    // Had the login not been asked exactly once, the checks below would say nothing about the
    // steps, so the test stops here.
    ASSERT_EQ(girisler, 1);
    EXPECT_EQ(mesajlar, QStringList{QString::fromUtf8("Lumora 7 veritabanı güncelleme işlemi tamamlandı")});
    EXPECT_FALSE(form->ZTProgress1->isVisible());
    const QString l = log();
    // The date and time come from the clock set in SetUp: 16 December 2026, 09:30.
    EXPECT_EQ(form->LogDosyaAdi, "s7.02.01_20261216_0930.log");
    EXPECT_EQ(l.count("SIRKET.FDB"), 1);
    EXPECT_EQ(l.count(abc + "/LUMORA.FDB"), 1) << l.toStdString();
    EXPECT_EQ(l.count(xyz + "/Lumora.FDB"), 1) << "the company's own data folder";
    // The bare number is enough to look for: the clock stands in 2026 and the years that have
    // files are 2024.
    EXPECT_FALSE(l.contains("2025"));
    EXPECT_FALSE(l.contains(QString::fromUtf8("yapılamadı"))) << l.toStdString();
    // A step that succeeds logs its marker between tabs, followed by OK. Steps of the company list
    // count 1; those of year and picture databases count 2, one for each company.
    EXPECT_EQ(l.count("\tUPDATESIRKET70201\tOK..."), 1);
    EXPECT_EQ(l.count("\tUPDATE60206\tOK..."), 1) << "ABC had it already, XYZ not";
    EXPECT_EQ(l.count("\tUPDATE70201\tOK..."), 2);
    EXPECT_EQ(l.count("\tUPDATERESIM70201\tOK..."), 2);
    EXPECT_EQ(l.count("\tUPDATE70206\tOK..."), 2) << "an index already there is no failure";
    EXPECT_EQ(l.count("\tUPDATE70207\tOK..."), 2);
    EXPECT_EQ(l.count("\tUPDATE70213\tOK..."), 2);
    EXPECT_EQ(l.count("\tUPDATE70214\tOK..."), 2);
    EXPECT_EQ(l.count("\tUPDATE70211\tOK..."), 2);
    EXPECT_EQ(l.count("\tUPDATE70219\tOK..."), 2);
    EXPECT_EQ(l.count("\tUPDATE70218\tOK..."), 2);
    EXPECT_EQ(l.count("\tUPDATE70220\tOK..."), 2);
    EXPECT_EQ(l.count("\tUPDATE70221\tOK..."), 2);
    EXPECT_EQ(l.count("\tUPDATE70222\tOK..."), 2);
    EXPECT_EQ(l.count("\tUPDATE70223\tOK..."), 2);

    auto s = ac(veri + "/SIRKET.FDB");
    for (const char* c : {"ADR_CADDE", "MERSIS_NO", "EFATURA_KULLAN", "EARSIV_KULLAN", "BETIK_PROGRAMLARI"})
        EXPECT_TRUE(sutunVar(*s, "SIRKET", c)) << c;
    EXPECT_EQ(l.count("\tUPDATESIRKETBETIK\tOK..."), 1);
    // the member's view of the companies carries the program list too
    EXPECT_TRUE(sutunVar(*s, "UYE_SIRKET", "BETIK_PROGRAMLARI"));
    EXPECT_TRUE(sutunVar(*s, "PERSONEL_YETKI", "EFATURA_GOR"));
    EXPECT_TRUE(sutunVar(*s, "TEMPUPDATE", "UPDATESIRKET70201"));
    EXPECT_EQ(l.count("\tUPDATESIRKETOKUMA\tOK..."), 1);
    // the member reads the companies through the view of its own rows only
    EXPECT_EQ(say(*s, "SELECT COUNT(*) FROM RDB$USER_PRIVILEGES WHERE RDB$USER = 'KASIYER' AND "
                      "RDB$RELATION_NAME = 'UYE_SIRKET' AND RDB$PRIVILEGE = 'S'"),
              1);
    // No privilege type is named here, so any right at all on the base tables would be counted,
    // not just reading.
    EXPECT_EQ(say(*s, "SELECT COUNT(*) FROM RDB$USER_PRIVILEGES WHERE RDB$USER = 'KASIYER' AND "
                      "RDB$RELATION_NAME IN ('SIRKET', 'SIRKET_YIL', 'PERSONEL', 'PERSONEL_SIRKET', 'PERSONEL_YETKI')"),
              0);
    EXPECT_FALSE(l.contains("verilemedi")) << l.toStdString();
    EXPECT_EQ(say(*s, "SELECT COUNT(*) FROM RDB$PROCEDURES WHERE RDB$PROCEDURE_NAME = 'SP_GEN_ID'"), 1);

    for (const QString& k : {abc, xyz}) {
        SCOPED_TRACE(k.toStdString());
        auto y = ac(k + (k == abc ? "/LUMORA.FDB" : "/Lumora.FDB"));
        // An applied step leaves a column named after its marker in TEMPUPDATE. The names come
        // from the program's own list, so a step added there is checked here without a change. For
        // XYZ the run had to make the table as well.
        for (const QString& m : dbupd::Isaretler(dbupd::vtYil)) EXPECT_TRUE(sutunVar(*y, "TEMPUPDATE", m)) << m.toStdString();
        // the attached-files store
        for (const char* c : {"BAGKODU", "FILEDATA", "DOSYA_KAPASITE", "ZIPLI_DOSYA"}) EXPECT_TRUE(sutunVar(*y, "DOSYA", c)) << c;
        EXPECT_TRUE(sutunVar(*y, "DOSYA_DETAY", "DETAY_KODU"));
        EXPECT_EQ(say(*y, "SELECT COUNT(*) FROM RDB$GENERATORS WHERE RDB$GENERATOR_NAME = 'DOSYA_GEN'"), 1);
        EXPECT_EQ(say(*y, "SELECT COUNT(*) FROM RDB$GENERATORS WHERE RDB$GENERATOR_NAME = 'CEKSENET_BORDRO_GEN'"), 1);
        EXPECT_TRUE(sutunVar(*y, "EFATURA_OPSALAN", "ALAN_ADI_XML"));
        EXPECT_EQ(say(*y, "SELECT COUNT(*) FROM RDB$GENERATORS WHERE RDB$GENERATOR_NAME = 'EFATURA_OPSALAN_GEN'"), 1);
        // the address book
        EXPECT_EQ(say(*y, "SELECT COUNT(*) FROM RDB$GENERATORS WHERE RDB$GENERATOR_NAME = 'REHBER_GEN'"), 1);
        // the registered e-despatch users
        EXPECT_EQ(say(*y, "SELECT COUNT(*) FROM RDB$GENERATORS WHERE RDB$GENERATOR_NAME = 'EIRSALIYE_FIRMA_GEN'"), 1);
        // the step's types, table by table
        const struct {
            // The expected type is written as tur() returns it: type, length in characters,
            // not-null flag.
            const char *tablo, *sutun, *tur;
        } turler[] = {
            {"OZELALANGRUP", "BLKODU", "16/0/1"},  {"OZELALANGRUP", "AKTIF", "7/0/0"},
            {"OZELALANTANIM", "BLKODU", "16/0/1"}, {"OZELALANTANIM", "BLGRUPKODU", "16/0/1"},
            {"OZELALANTANIM", "AKTIF", "7/0/0"},   {"OZELALANTANIM", "FILTRELEMEAKTIF", "7/0/0"},
            {"CARIHR", "EVRAKNO", "37/30/0"},      {"KASAHR", "EVRAK_NO", "37/20/0"},
            {"URT_RAPOR", "URTKODU", "37/30/0"},
            {"FATURA", "TEVKIFAT_KODU", "37/4/0"},
            {"FATURA", "EFATURA_GUID", "37/60/0"}, {"FATURAHR", "DVZ_KDVDH_TOPLAM", "27/0/0"},
            {"EFATURA_ESLESTIRME", "VERGI_NO", "37/11/1"}, {"AYAR", "FT_HIZLIST_KONUM", "37/1/0"},
            {"CARI", "TC_KIMLIK_NO", "37/11/0"},   {"GRUP_ALT", "UST_GRUP_ADI2", "37/35/0"},
            {"REHBER", "BLRHKODU", "27/0/1"},      {"REHBER", "T_EMAIL", "37/70/0"},
            {"REHBER", "KAYIT_TARIH", "12/0/0"},
            {"EIRSALIYE_FIRMA", "BLKODU", "16/0/1"}, {"EIRSALIYE_FIRMA", "VERGI_NO", "37/11/0"},
            {"EIRSALIYE_FIRMA", "POSTA_KUTUSU", "37/250/0"},
        };
        for (const auto& t : turler) EXPECT_EQ(tur(*y, t.tablo, t.sutun), QString(t.tur)) << t.tablo << "." << t.sutun;
        // the search orders' and the carry-over sums' indexes, each on its columns
        const struct {
            // One row for each index and column, so an index over two columns, such as
            // IDX_STOKHR_STOK_DEVIR, takes two rows.
            const char *indeks, *tablo, *sutun;
        } indeksler[] = {
            {"IDX_CARI_ADI", "CARI", "ADI"},         {"IDX_CARI_SOYADI", "CARI", "SOYADI"},
            {"IDX_CARI_OZEL_KOD", "CARI", "OZEL_KOD"}, {"IDX_STOK_CINSI", "STOK", "CINSI"},
            {"IDX_STOK_BARKODU", "STOK", "BARKODU"},   {"IDX_STOK_OZEL_KODU", "STOK", "OZEL_KODU"},
            {"IDX_STOK_ACIKLAMA1", "STOK", "ACIKLAMA1"}, {"IDX_STOK_GRUP_ADI", "STOK", "GRUP_ADI"},
            {"IDX_STOKHR_STOK_DEVIR", "STOKHR", "BLSTKODU"}, {"IDX_STOKHR_STOK_DEVIR", "STOKHR", "DEVIR"},
            {"IDX_STOKHR_ENTEGRASYON", "STOKHR", "ENTEGRASYON"},
        };
        // Joining the index to its segments gives one row when that column is part of it. An index
        // switched off does not count, as it would be no help to a search.
        for (const auto& i : indeksler)
            EXPECT_EQ(say(*y, "SELECT COUNT(*) FROM RDB$INDICES I JOIN RDB$INDEX_SEGMENTS S ON S.RDB$INDEX_NAME = "
                              "I.RDB$INDEX_NAME WHERE I.RDB$INDEX_NAME = ? AND I.RDB$RELATION_NAME = ? AND "
                              "S.RDB$FIELD_NAME = ? AND COALESCE(I.RDB$INDEX_INACTIVE, 0) = 0",
                          {i.indeks, i.tablo, i.sutun}),
                      1)
                << i.indeks;
        // a typed code or barcode is found through its Turkish capitals
        for (const char* i : {"IDX_STOK_UPPER_STOKKODU", "IDX_STOK_UPPER_BARKODU"})
            EXPECT_EQ(say(*y, "SELECT COUNT(*) FROM RDB$INDICES WHERE RDB$INDEX_NAME = ? AND RDB$RELATION_NAME = "
                              "'STOK' AND RDB$EXPRESSION_SOURCE IS NOT NULL AND COALESCE(RDB$INDEX_INACTIVE, 0) = 0",
                          {i}),
                      1)
                << i;
        // ABC's marker said the first step was there: it is not run again
        EXPECT_EQ(sutunVar(*y, "NAKLIYE", "GON_ACIKLAMA"), k == xyz);
        // FATURA has TEVKIFAT_KODU after the run, as checked above; on FATURAHR the three columns
        // must be gone.
        for (const char* c : {"TEVKIFAT_ORANI_1", "TEVKIFAT_ORANI_2", "TEVKIFAT_KODU"})
            EXPECT_FALSE(sutunVar(*y, "FATURAHR", c)) << c;
        // A type change must not leave a second column behind.
        EXPECT_FALSE(sutunVar(*y, "OZELALANTANIM", "BLKODU2"));
        // values intact, converted keys equal, the longer number fits
        EXPECT_EQ(y->scalar("SELECT EVRAKNO FROM CARIHR").toString(), "AB-1234567");
        // 4294967301 is 2^32 + 5. A conversion that passed through 32 bits would turn it into 5,
        // so this value shows that the whole key was kept.
        EXPECT_EQ(y->scalar("SELECT BLGRUPKODU FROM OZELALANTANIM WHERE ALAN_ADI = 'Beden'").toLongLong(), 4294967301LL);
        EXPECT_EQ(y->scalar("SELECT SUM(BLKODU) FROM OZELALANTANIM").toLongLong(), 23);
        EXPECT_EQ(y->scalar("SELECT AKTIF FROM OZELALANGRUP WHERE BLKODU = 3").toInt(), 1);
        // Thirty letters fill the widened column to its last character; one place too few and the
        // update would be refused.
        DB_VERIFY(y->execute("UPDATE CARIHR SET EVRAKNO = ?", {QString(30, 'N')}));
        EXPECT_EQ(y->scalar("SELECT URTKODU FROM URT_RAPOR").toString(), "URT-1");
        DB_VERIFY(y->execute("UPDATE URT_RAPOR SET URTKODU = ?", {QString(30, 'U')}));
        EXPECT_EQ(say(*y, "SELECT COUNT(*) FROM RDB$RELATION_CONSTRAINTS WHERE RDB$RELATION_NAME = 'OZELALANTANIM' "
                          "AND RDB$CONSTRAINT_TYPE = 'PRIMARY KEY'"),
                  1);
        // Shows the primary key at work on the converted column. For the key to be what refuses
        // the row, 11 has to be among the old rows.
        EXPECT_THROW(y->execute("INSERT INTO OZELALANTANIM (BLKODU, BLGRUPKODU) VALUES (11, 3)"), db::Error);
        // Also takes back the two trial updates above, so the second run meets the values the
        // first one left.
        y->defaultTransaction().rollback();
        // the generator, the index, the computed column, the unique constraint
        EXPECT_EQ(say(*y, "SELECT COUNT(*) FROM RDB$GENERATORS WHERE RDB$GENERATOR_NAME = 'NAK_TOPLUTASIMA_GEN'"), 1);
        EXPECT_EQ(say(*y, "SELECT COUNT(*) FROM RDB$INDICES WHERE RDB$INDEX_NAME = 'EFTFRM_VERGINO'"), 1);
        // No title is given here; the next check expects it to be worked out from customer 7.
        DB_VERIFY(y->execute("INSERT INTO EFATURA_ESLESTIRME (BLKODU, BLCRKODU, VERGI_NO) VALUES (1, 7, '1234567890')"));
        EXPECT_EQ(y->scalar("SELECT TICARI_UNVANI FROM EFATURA_ESLESTIRME").toString(), QString::fromUtf8("Işık Ltd."));
        // Another BLKODU with the same VERGI_NO, so it is the unique constraint that has to refuse
        // it. The rollback after it removes the first row too.
        EXPECT_THROW(y->execute("INSERT INTO EFATURA_ESLESTIRME (BLKODU, VERGI_NO) VALUES (2, '1234567890')"), db::Error);
        y->defaultTransaction().rollback();
        // The procedure must exist while its source text is not stored in the database.
        EXPECT_EQ(say(*y, "SELECT COUNT(*) FROM RDB$PROCEDURES WHERE RDB$PROCEDURE_NAME = 'SP_GEN_ID' "
                          "AND RDB$PROCEDURE_SOURCE IS NULL"),
                  1);
        EXPECT_FALSE(y->scalar("SELECT ENDECRYPT('gizli', 3) FROM RDB$DATABASE").isNull());
        // a table a step made is granted like the rest: ABC's member has full rights there, XYZ has no member
        EXPECT_EQ(say(*y, "SELECT COUNT(*) FROM RDB$USER_PRIVILEGES WHERE RDB$USER = 'KASIYER' "
                          "AND RDB$RELATION_NAME = 'EFATURA_ESLESTIRME' AND RDB$PRIVILEGE = 'I'"),
                  k == abc ? 1 : 0);
        auto r = ac(k + (k == abc ? "/Resim.fdb" : "/RESIM.FDB"));
        EXPECT_TRUE(sutunVar(*r, "TEMPUPDATE", "UPDATERESIM70201"));
        EXPECT_EQ(say(*r, "SELECT COUNT(*) FROM RDB$PROCEDURES WHERE RDB$PROCEDURE_NAME = 'SP_GEN_ID'"), 1);
    }

    // The password is asked once; the second run applies nothing.
    saat = saat.addSecs(120);
    // Two minutes on, the log gets the name ending in 0932, so log() below reads the second run
    // alone.
    calistir();
    EXPECT_EQ(girisler, 1);
    EXPECT_FALSE(log().contains("OK...")) << log().toStdString();
    EXPECT_FALSE(log().contains(QString::fromUtf8("yapılamadı")));
}

TEST_F(DBUpd, AFailingStepIsNotRecordedHoldsBackItsDatabaseAndRunsOnceTheRowIsFixed) {
    sirketEkle(1, "ABC", false, {2024});
    sirketEkle(2, "DEF", false, {2024});
    const QString abc = yilKlasoru("ABC", 2024, false), def = yilKlasoru("DEF", 2024, false);
    // The same old year plus one row whose BLGRUPKODU is NULL. UPDATE70201 makes that column NOT
    // NULL, which this row does not allow.
    eskiVeritabani(abc + "/LUMORA.FDB",
                   QString(eskisema::kEskiYil) + "INSERT INTO OZELALANTANIM VALUES (13, NULL, 'Yetim', '1', '0');");
    eskiVeritabani(def + "/LUMORA.FDB", eskisema::kEskiYil);

    calistir();
    const QString l = log();
    // A failed step logs its marker, the message and, after another tab, the error, which here
    // names the column at fault.
    EXPECT_EQ(l.count(QString::fromUtf8("\tUPDATE70201\tGüncelleme yapılamadı.\t")), 1) << l.toStdString();
    EXPECT_TRUE(l.contains("BLGRUPKODU"));
    // The closing tab without OK counts the step whether it went well or not, so 1 means it was
    // not even tried on ABC.
    EXPECT_EQ(l.count("\tUPDATE70202\t"), 1) << "only the other database gets the later steps";
    {
        auto y = ac(abc + "/LUMORA.FDB");
        // Steps before the failed one stay recorded, like UPDATE60218 below; the failed one and
        // those after it are not, and the next run can take up the work from there.
        EXPECT_FALSE(sutunVar(*y, "TEMPUPDATE", "UPDATE70201"));
        EXPECT_FALSE(sutunVar(*y, "TEMPUPDATE", "UPDATE70202"));
        EXPECT_TRUE(sutunVar(*y, "TEMPUPDATE", "UPDATE60218"));
        EXPECT_EQ(tur(*y, "OZELALANTANIM", "BLGRUPKODU"), "27/0/0") << "the old column stays";
        EXPECT_FALSE(sutunVar(*y, "OZELALANTANIM", "BLGRUPKODU2"));
        // The row in the way is still there with its NULL: the failed step neither deleted it nor
        // filled it in.
        EXPECT_EQ(say(*y, "SELECT COUNT(*) FROM OZELALANTANIM WHERE BLGRUPKODU IS NULL"), 1);
        // The column goes away when ABC is updated fully, as the end of the test shows, so here it
        // must still stand.
        EXPECT_TRUE(sutunVar(*y, "FATURAHR", "TEVKIFAT_KODU"));
        DB_VERIFY(y->execute("UPDATE OZELALANTANIM SET BLGRUPKODU = 3 WHERE BLKODU = 13"));
        // The next run works over another connection and would meet the old NULL without this
        // commit.
        y->defaultTransaction().commit();
    }
    {
        auto y = ac(def + "/LUMORA.FDB");
        EXPECT_TRUE(sutunVar(*y, "TEMPUPDATE", "UPDATE70204")) << "the other database is updated";
    }

    saat = saat.addSecs(60);
    calistir();
    // DEF has both markers from the first run, so the single OK of each step belongs to ABC.
    EXPECT_EQ(log().count("\tUPDATE70201\tOK..."), 1) << log().toStdString();
    EXPECT_EQ(log().count("\tUPDATE70204\tOK..."), 1);
    auto y = ac(abc + "/LUMORA.FDB");
    EXPECT_EQ(tur(*y, "OZELALANTANIM", "BLGRUPKODU"), "16/0/1");
    EXPECT_FALSE(sutunVar(*y, "FATURAHR", "TEVKIFAT_KODU"));
}

// Calls the column helpers directly on a small table, without the form, its login or its marker
// table.
TEST_F(DBUpd, ALossyTypeChangeKeepsTheOldColumnAndItsValues) {
    const QString path = dir.path() + "/T.FDB";
    eskiVeritabani(path, "CREATE TABLE T_OZEL (BLKODU DOUBLE PRECISION, AD VARCHAR(10));"
                         "INSERT INTO T_OZEL VALUES (1.5, 'a'); INSERT INTO T_OZEL VALUES (2, 'b');");
    TZtAdConnection c;
    c.setParam("Database", path);
    c.SetConnected(true);
    // 1.5 has no equal among whole numbers, so the change must throw instead of rounding. The
    // checks below find the old type, no second column and the sum 1.5 + 2 = 3.5.
    EXPECT_THROW(dbupd::SutunTuruDegistir(c, "T_OZEL", "BLKODU", "BIGINT", true, true), db::Error);
    EXPECT_EQ(tur(c, "T_OZEL", "BLKODU"), "27/0/0");
    EXPECT_FALSE(sutunVar(c, "T_OZEL", "BLKODU2"));
    EXPECT_DOUBLE_EQ(c.scalar("SELECT SUM(BLKODU) FROM T_OZEL").toDouble(), 3.5);
    // once the value is whole the change goes through; a second call changes nothing
    c.execute("UPDATE T_OZEL SET BLKODU = 1 WHERE AD = 'a'");
    // The mended value is committed before the type change is tried again.
    c.Transaction().commit();
    DB_VERIFY(dbupd::SutunTuruDegistir(c, "T_OZEL", "BLKODU", "BIGINT", true, true));
    DB_VERIFY(dbupd::SutunTuruDegistir(c, "T_OZEL", "BLKODU", "BIGINT", true, true));
    EXPECT_EQ(tur(c, "T_OZEL", "BLKODU"), "16/0/1");
    // 1 + 2 = 3: the values came through the conversion, and the repeated call did not disturb
    // them.
    EXPECT_EQ(c.scalar("SELECT SUM(BLKODU) FROM T_OZEL").toInt(), 3);
    // a missing table or column is left alone; a narrower width is never asked
    DB_VERIFY(dbupd::SutunTuruDegistir(c, "T_YOK", "BLKODU", "BIGINT"));
    // The column holds 10 characters and 5 are asked for, so it keeps its 10.
    DB_VERIFY(dbupd::SutunGenislet(c, "T_OZEL", "AD", 5));
    EXPECT_EQ(tur(c, "T_OZEL", "AD"), "37/10/0");
}

TEST_F(DBUpd, TheIntegratorPasswordsAreWidenedAndSealedUnderTheCompanyListsKey) {
    sirketEkle(1, "ABC", false, {2024});
    const QString abc = yilKlasoru("ABC", 2024, false);
    // scrambled as older programs stored them; the portal one under another number
    QString eskiWs, eskiPortal;
    {
        // A database made from the current scripts serves as a tool here: its ENDECRYPT function
        // produces the old scrambled texts.
        auto t = ac(testdb::freshDatabase(schema::DbKind::Year, dir.path(), "T.FDB"));
        eskiWs = t->scalar("SELECT ENDECRYPT('ws-gizli', 6171) FROM RDB$DATABASE").toString();
        // Scrambled under 6170 and not 6171, so the step cannot open this one and the column must
        // end up NULL.
        eskiPortal = t->scalar("SELECT ENDECRYPT('portal', 6170) FROM RDB$DATABASE").toString();
    }
    // The values are pasted into the script as literals. Scrambled text may contain a quote, which
    // is doubled so that it does not end the literal early.
    eskiVeritabani(abc + "/LUMORA.FDB",
                   QString(eskisema::kEskiYil) +
                       "\nCREATE TABLE EFATURA_AYAR (BLKODU BIGINT NOT NULL PRIMARY KEY, PORTAL_PWD VARCHAR(100), "
                       "WS_PWD VARCHAR(100));\nINSERT INTO EFATURA_AYAR (BLKODU, PORTAL_PWD, WS_PWD) VALUES (1, '" +
                       QString(eskiPortal).replace("'", "''") + "', '" + QString(eskiWs).replace("'", "''") + "');\n");
    eskiVeritabani(abc + "/Resim.fdb", eskisema::kEskiResim);
    calistir();
    const QString l = log();
    EXPECT_EQ(l.count("\tUPDATE70223\tOK..."), 1) << l.toStdString();
    EXPECT_FALSE(l.contains(QString::fromUtf8("yapılamadı"))) << l.toStdString();
    auto y = ac(abc + "/LUMORA.FDB");
    // The column was made with 100 characters and must have 200 now.
    EXPECT_EQ(tur(*y, "EFATURA_AYAR", "WS_PWD"), "37/200/0");
    EXPECT_EQ(tur(*y, "EFATURA_AYAR", "PORTAL_PWD"), "37/200/0");
    const QString ws = y->scalar("SELECT WS_PWD FROM EFATURA_AYAR").toString();
    EXPECT_TRUE(SifreSaklanmis(ws)) << ws.toStdString();
    // The key file is found from the path of the company list, not from the year database, so the
    // text can be opened only with that key at hand.
    EXPECT_EQ(SifreAc(ws, PersonelAnahtarDosyasi(veri + "/SIRKET.FDB")), "ws-gizli");
    EXPECT_TRUE(y->scalar("SELECT PORTAL_PWD FROM EFATURA_AYAR").isNull()) << "a value that does not open is cleared";
}

TEST_F(DBUpd, DatabasesMadeFromTheScriptsOnlyGetTheirProcedures) {
    const QString k = betiktenSirketYili();
    QFile::copy(testdb::freshDatabase(schema::DbKind::Picture, dir.path(), "R.FDB"), k + "/RESIM.FDB");
    auto y = ac(k + "/LUMORA.FDB");
    // Column and index counts are taken before the run and compared after it, so a column or index
    // added to such a database would show even if the log kept silent.
    const int sutunlar = say(*y, "SELECT COUNT(*) FROM RDB$RELATION_FIELDS");
    const int indeksler = say(*y, "SELECT COUNT(*) FROM RDB$INDICES");
    y->disconnect();

    calistir();
    EXPECT_FALSE(log().contains("OK...")) << log().toStdString();
    EXPECT_FALSE(log().contains(QString::fromUtf8("yapılamadı")));
    EXPECT_EQ(log().count(k + "/LUMORA.FDB"), 1);
    y = ac(k + "/LUMORA.FDB");
    EXPECT_EQ(say(*y, "SELECT COUNT(*) FROM RDB$RELATION_FIELDS"), sutunlar);
    EXPECT_EQ(say(*y, "SELECT COUNT(*) FROM RDB$INDICES"), indeksler) << "the search indexes came with the scripts";
    // With system procedures left out, no procedure may have its source text stored.
    EXPECT_EQ(say(*y, "SELECT COUNT(*) FROM RDB$PROCEDURES WHERE RDB$PROCEDURE_SOURCE IS NOT NULL "
                      "AND COALESCE(RDB$SYSTEM_FLAG, 0) = 0"),
              0);
    // A first step of 1 gives 1, so the counter had not been used before.
    EXPECT_EQ(y->scalar("SELECT GEN_VALUE FROM SP_GEN_ID('T_SAYAC', 1)").toInt(), 1);
    y->defaultTransaction().commit();

    // the data module's counters: -1 on any error
    EXPECT_EQ(dm.KayitSayisi("SIRKET_YIL", "BLSYKODU", "WHERE CYILI = 2026\nORDER BY CYILI"), 1);
    EXPECT_EQ(dm.KayitSayisi("T_YOK", "BLKODU", {}), -1);
    // A step of 0 reads the counter without moving it: still the 1 taken through SP_GEN_ID above.
    EXPECT_EQ(dm.NewKodu(0, "T_SAYAC"), 1);
    EXPECT_EQ(dm.NewKodu(1, "T_YOK_GEN"), -1);
    // A name that is more than a plain identifier gets the same -1 as a missing generator.
    EXPECT_EQ(dm.NewKodu(1, "T_SAYAC) FROM RDB$DATABASE; --"), -1);
}

// A step that throws while the years are walked leaves neither the busy
// cursor nor the progress bar behind.
TEST_F(DBUpd, AFailureInTheWalkTakesTheBusyCursorAndTheBarAway) {
    const QString k = betiktenSirketYili();
    // once the walk runs, its year list goes away under it
    QTimer bozan;
    bool bozuldu = false;
    QObject::connect(&bozan, &QTimer::timeout, [&] {
        // With an interval of 0 this runs whenever the program lets events through. It waits until
        // the bar is up and the year list is open, so that the failure falls inside the walk and
        // not before it.
        if (!form->ZTProgress1->isVisible() || !dm.SYil_Ds.active()) return;
        dm.SYil_Ds.close();
        bozuldu = true;
        // Once is enough: the list is closed and the next access to it has to fail.
        bozan.stop();
    });
    bozan.start(0);
    // The button is pressed directly because the exception has to reach this check.
    EXPECT_ANY_THROW(form->Button9Click());
    bozan.stop();
    // Without this, an exception from some other cause would pass for the failure meant here.
    ASSERT_TRUE(bozuldu);
    // A null pointer means that each override cursor set during the walk was taken off again.
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    EXPECT_FALSE(form->ZTProgress1->isVisible());
}

// Two ways of not getting in. A wrong password must leave a message, a log line and a closed
// connection; a cancel must leave no trace at all.
TEST_F(DBUpd, AWrongPasswordOrACancelChangesNothing) {
    sirketEkle(1, "ABC", false, {2024});
    eskiVeritabani(yilKlasoru("ABC", 2024, false) + "/LUMORA.FDB", eskisema::kEskiYil);
    sifre = "yanlis";
    calistir();
    ASSERT_EQ(mesajlar.size(), 1);
    EXPECT_TRUE(mesajlar[0].startsWith(QString::fromUtf8("Belirttiğiniz veritabanı dosyası açılamadı")));
    EXPECT_TRUE(mesajlar[0].contains(veri + "/SIRKET.FDB"));
    EXPECT_TRUE(log().contains(veri + "/SIRKET.FDB"));
    EXPECT_FALSE(dm.Sirket_DB.Connected());
    auto s = ac(veri + "/SIRKET.FDB");
    // ADR_CADDE is one of the columns a successful run adds to SIRKET, so its absence shows that
    // no step ran.
    EXPECT_FALSE(sutunVar(*s, "SIRKET", "ADR_CADDE"));
    s->disconnect();

    // The hook now answers with cancel. calistir has emptied mesajlar, so the message of the first
    // run cannot be mistaken for a new one.
    giris = false;
    calistir();
    EXPECT_TRUE(mesajlar.isEmpty()) << "cancel stops without a message";
    EXPECT_TRUE(form->RichLOG->toPlainText().isEmpty());
}

TEST_F(DBUpd, TheLogOfTheSameMinuteIsReplaced) {
    sirketEkle(1, "ABC", false, {2026});
    const QString k = yilKlasoru("ABC", 2026, false);
    QDir().mkpath(k);
    QFile::copy(testdb::freshDatabase(schema::DbKind::Year, dir.path(), "Y.FDB"), k + "/LUMORA.FDB");
    calistir();
    const QString ad = form->LogDosyaAdi;
    // Adds a line to the log between two runs at the same minute. The clock stands still, so both
    // use one name, and the line must vanish with the old content.
    form->DosyaKaydet("fazladan satır");
    calistir();
    EXPECT_EQ(form->LogDosyaAdi, ad);
    EXPECT_FALSE(log().contains(QString::fromUtf8("fazladan satır")));
    // A single file shows that the second run took over the name and put no other file beside it.
    EXPECT_EQ(QDir(logDir.path()).entryList(QDir::Files).size(), 1);
}

// Works on the real dialog, which the other tests replace with the GirisSor hook.
TEST_F(DBUpd, TheLoginDialogDropsBlanksMovesOnEnterAndTakesSixteenCharacters) {
    dbupd::TK_PasswordF d;
    d.show();
    EXPECT_TRUE(d.EditPass->hasFocus() || QApplication::focusWidget() == d.EditPass || !d.isActiveWindow());
    d.EditKullanici->setFocus();
    QTest::keyClicks(d.EditKullanici, "a b");
    // The field starts out with SYSDBA; of the three keys the blank is dropped and the two letters
    // are added.
    EXPECT_EQ(d.EditKullanici->text(), "SYSDBAab");
    QTest::keyClick(d.EditKullanici, Qt::Key_Return);
    EXPECT_TRUE(d.isVisible()) << "Enter in the user field does not close";
    QTest::keyClicks(d.EditPass, "12345 67890123456789");
    // Nineteen digits and a blank are typed. The blank takes up no place, so the full sixteen
    // digits fit and the last three are refused.
    EXPECT_EQ(d.EditPass->text(), "1234567890123456");
    d.EditPass->clear();
    // Here the blank arrives within inserted text and not as a key press, so it has to be removed
    // when the text is edited.
    d.EditPass->insert("x y");
    emit d.EditPass->textEdited(d.EditPass->text());
    EXPECT_EQ(d.EditPass->text(), "xy");
    d.hide();
    d.EditPass->setText("kalan");
    d.show();
    EXPECT_TRUE(d.EditPass->text().isEmpty()) << "emptied on show";
    // Nothing above accepted the dialog: Enter in the user field moved on without closing it.
    EXPECT_EQ(d.result(), QDialog::Rejected);
}

// Needs neither form nor database, as VeriYoluCoz is static. A closing slash is dropped.
// LOCALHOST/3051:/srv/Data splits into localhost, 3051 and /srv/Data; any other host name is not
// recognised, so uzak:/srv/Data stays whole as a folder.
TEST(DBUpdYol, TheDataFolderIsAPlainFolderOrLocalhostWithAPort) {
    using Y = dbupd::TForm1;
    const struct {
        const char *metin, *klasor, *sunucu, *port;
    } cases[] = {
        {"/veri/Data/", "/veri/Data", "", ""},
        {"localhost:/srv/Data", "/srv/Data", "localhost", ""},
        {"LOCALHOST/3051:/srv/Data", "/srv/Data", "localhost", "3051"},
        {"uzak:/srv/Data", "uzak:/srv/Data", "", ""},
    };
    for (const auto& c : cases) {
        const Y::TVeriYolu y = Y::VeriYoluCoz(c.metin);
        EXPECT_EQ(y.Klasor, c.klasor) << c.metin;
        EXPECT_EQ(y.Sunucu, c.sunucu) << c.metin;
        EXPECT_EQ(y.Port, c.port) << c.metin;
    }
}


// Explanations keyed past the table's generator (old dispatch notes drew
// from a generator of their own): the step moves it past them, and only forward.
TEST_F(DBUpd, TheExplanationGeneratorMovesPastTheHighestStoredKey) {
    const QString path = dir.path() + "/H.FDB";
    // The highest key, 57, is stored first and 3 after it, so a step that went by the last row
    // would set the wrong value. The new generator has not been moved yet.
    eskiVeritabani(path, "CREATE TABLE HRK_ACIKLAMA (BLKODU DOUBLE PRECISION NOT NULL, BLMDKODU VARCHAR(30));"
                         "CREATE SEQUENCE HRK_ACIKLAMA_GEN;"
                         "INSERT INTO HRK_ACIKLAMA VALUES (57, 'IRS_1'); INSERT INTO HRK_ACIKLAMA VALUES (3, 'FAT_1');");
    TZtAdConnection c;
    c.setParam("Database", path);
    c.SetConnected(true);
    const TSemaAdimi* adim = nullptr;
    // Picks the step by its marker. The pointer is used after the loop, so YilAdimlari() must
    // return a list that outlives it.
    for (const TSemaAdimi& a : dbupd::YilAdimlari())
        if (a.Isaret == QLatin1String("UPDATE70209")) adim = &a;
    ASSERT_NE(adim, nullptr);
    // Called directly, the step runs without a look at its marker, which allows the second call
    // below.
    adim->Islem(c);
    c.Transaction().commit();
    // GEN_ID with 0 reads the generator without moving it.
    EXPECT_EQ(c.scalar("SELECT GEN_ID(HRK_ACIKLAMA_GEN, 0) FROM RDB$DATABASE").toInt(), 57);
    // Now the generator is past the highest key. A step that simply copied the maximum would take
    // it back to 57.
    c.execute("ALTER SEQUENCE HRK_ACIKLAMA_GEN RESTART WITH 90");
    c.Transaction().commit();
    adim->Islem(c);
    c.Transaction().commit();
    EXPECT_EQ(c.scalar("SELECT GEN_ID(HRK_ACIKLAMA_GEN, 0) FROM RDB$DATABASE").toInt(), 90);
}
