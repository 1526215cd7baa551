/*
 * Exercises the company data module TD_Sirket against a new company database in a temporary
 * folder. The tests drive the datasets of the module by append, edit, post and remove, then read
 * the outcome back with SQL counts, folder checks and the messages recorded. Staff rows are
 * written by plain SQL and companies through Sirket_Ds, whose posting brings the staff members'
 * company and rights rows with it. Globals such as ZtGenel1, D_Sirket and the selected company and
 * year link the module to the fixture, so they are set and reset around the tests.
 */
#include "company/D_Sirket.h"
#include "core/general/ZtGenel.h"
#include "platform/db/Abort.h"
#include "platform/db/Error.h"
#include "platform/db/Field.h"
#include "tests/support/MesajKaydi.h"
#include "tests/support/TestDb.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Gives a test an open module with empty tables, its own data folder, and a message hook that
// records the text and answers with the current value of answer.
class DSirketTest : public ::testing::Test {
protected:
    void SetUp() override {
        ZtGenel1 = &genel;
        // The hook gets the address of answer, so a test can change its reply between two posts
        // without installing the hook again.
        genel.FOnMessageHook = testdb::mesajKaydi(messages, &answer);
        s = std::make_unique<TD_Sirket>();
        D_Sirket = s.get();
        // VeriDizini ends with a slash because the tests add the company code straight to it,
        // giving Data/ACME. Only this folder is created here; the backup folder stays absent,
        // which lets the deletion test put a file in its place.
        s->VeriDizini = dir.filePath(QStringLiteral("Data/"));
        s->YedekDizin = dir.filePath(QStringLiteral("Yedek"));
        QDir().mkpath(s->VeriDizini);
        // The database path has to be set before connect, and the datasets can be opened only on a
        // connected database.
        s->Sirket_DB.setParam(QStringLiteral("Database"), testdb::freshDatabase(schema::DbKind::Company, dir.path()));
        s->Sirket_DB.connect();
        s->Sirket_Ds.setSql(QStringLiteral("SELECT * FROM SIRKET ORDER BY BLSIRKETKODU"));
        s->Sirket_Ds.open();
        s->Personel_Ds.open();
    }
    void TearDown() override {
        // The module is destroyed first, while the general object behind ZtGenel1 can still be
        // reached.
        s.reset();
        ZtGenel1 = nullptr;
        // These globals outlive the fixture. Left set, they could make a later test refuse to
        // delete a company or year whose key happens to match.
        SeciliSirketKodu = 0;
        SeciliCalismaYili = 0;
    }
    // A staff row written past the staff rules (they need a server: tests/company/server).
    void personel(const QString& user) {
        // The key comes from the generator PERSONEL_GEN and is held as a double, like the company
        // keys read with asFloat elsewhere in these tests.
        const double k = double(genel.NewKodu(s->Sirket_DB, QStringLiteral("PERSONEL_GEN"), 1));
        s->Sirket_DB.execute(QStringLiteral("INSERT INTO PERSONEL (BLPRKODU, ADI, SOYADI, USERNAME, USERPWD) "
                                            "VALUES (?, 'Ad', 'Soyad', ?, 'x')"),
                             {k, user});
        s->Sirket_Tr.commitRetaining();
        // The row went in by SQL, behind the dataset's back, so the dataset is reopened to see it.
        // It is left on the last row, and a test that needs another member must move there itself.
        s->Personel_Ds.close();
        s->Personel_Ds.open();
        s->Personel_Ds.last();
    }
    // Appends a company through the dataset, so the rules of the module run. If post throws, the
    // row stays pending and the caller has to cancel it.
    void sirket(const QString& kod) {
        auto& d = s->Sirket_Ds;
        d.append();
        // Fills fields so that they do not stop the post, with values that can be told apart: code
        // ACME gives KISAAD the text ACME-KISAAD, which the first test looks for in the staff
        // rows.
        for (const char* n : {"KISAAD", "TICARIUNVAN", "ILI", "ILCESI", "TEL1"})
            d.fieldByName(QString::fromLatin1(n)).setValue(kod + QLatin1Char('-') + QString::fromLatin1(n));
        d.fieldByName(QStringLiteral("SIRKETKODU")).setValue(kod);
        d.post();
    }
    // Asks the database itself, so a value that is only pending in a dataset buffer is not taken
    // for a written one.
    int count(const QString& sql) { return s->Sirket_DB.scalar(sql).toInt(); }
    // Declared first and therefore destroyed last, after the objects that use files below it.
    QTemporaryDir dir;
    TZtTessaroGenelCmp genel;
    std::unique_ptr<TD_Sirket> s;
    QStringList messages;
    int answer = 6;
};

// Two members and one company must give two company rows and two rights rows. The company key is
// read back after the post, since the test never sets it.
TEST_F(DSirketTest, NewCompanyGivesEveryStaffMemberARowAndARightsRowWithItsKey) {
    personel(QStringLiteral("ALI"));
    personel(QStringLiteral("VELI"));
    sirket(QStringLiteral("ACME"));
    const double key = s->Sirket_Ds.fieldByName(QStringLiteral("BLSIRKETKODU")).asFloat();
    EXPECT_GT(key, 0);
    EXPECT_EQ(s->Sirket_Ds.fieldByName(QStringLiteral("VERIYOLU_KUL")).asString(), QStringLiteral("0"));
    EXPECT_TRUE(QFileInfo(s->VeriDizini + QStringLiteral("ACME")).isDir());
    EXPECT_EQ(s->Sirket_Ds.fieldByName(QStringLiteral("VERITABANIYOLU")).asString(), s->VeriDizini + QStringLiteral("ACME"));
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM PERSONEL_SIRKET WHERE BLSRKODU = %1 AND YETKI = '0' "
                                   "AND YETKI_GORME IS NULL AND KISAAD = 'ACME-KISAAD'").arg(qint64(key))),
              2);
    // The join shows how the tables are linked: BLPRKODU of a rights row holds the key BLPSKODU of
    // the staff member's company row, not the key of the staff member. The starting rights also
    // differ by column: '1', '0' or NULL.
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM PERSONEL_YETKI Y JOIN PERSONEL_SIRKET PS ON Y.BLPRKODU = PS.BLPSKODU "
                                   "WHERE PS.BLSRKODU = %1 AND Y.DOVIZ_GOR = '1' AND Y.CARI_GOR = '0' AND "
                                   "Y.YETKILI_ONAY = '0' AND Y.NAKLIYE_GOR IS NULL").arg(qint64(key))),
              2);
    // renaming the company renames the staff rows' copies
    s->Sirket_Ds.edit();
    s->Sirket_Ds.fieldByName(QStringLiteral("KISAAD")).setValue(QStringLiteral("Yeni"));
    s->Sirket_Ds.post();
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM PERSONEL_SIRKET WHERE KISAAD = 'Yeni'")), 2);
}

TEST_F(DSirketTest, ValidationAndAnExistingFolderRefuseTheCompany) {
    s->Sirket_Ds.append();
    EXPECT_THROW(s->Sirket_Ds.post(), db::SilentAbort);
    EXPECT_EQ(messages.last(), QStringLiteral("Şirket kodunu girmelisiniz."));
    // A refused post leaves the new row in the dataset, so it is dropped before the next append.
    s->Sirket_Ds.cancel();
    // Only the folder exists here and SIRKET has no such row, so the refusal comes from the folder
    // alone although the message speaks of a record.
    QDir().mkpath(s->VeriDizini + QStringLiteral("VAR"));
    EXPECT_THROW(sirket(QStringLiteral("VAR")), db::SilentAbort);
    EXPECT_EQ(messages.last(), QStringLiteral("Bu kodla daha önce bir şirket kaydı yapılmış"));
    s->Sirket_Ds.cancel();
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM SIRKET")), 0);
}

TEST_F(DSirketTest, AFailedWriteTakesTheStaffRowsBackToo) {
    personel(QStringLiteral("ALI"));
    sirket(QStringLiteral("A1"));
    s->Sirket_Ds.append();
    for (const char* n : {"KISAAD", "TICARIUNVAN", "ILI", "ILCESI", "TEL1"})
        s->Sirket_Ds.fieldByName(QString::fromLatin1(n)).setValue(QStringLiteral("x"));
    // B2 is a new code without a folder, so the post gets past the folder check and fails later,
    // on the duplicate key.
    s->Sirket_Ds.fieldByName(QStringLiteral("SIRKETKODU")).setValue(QStringLiteral("B2"));
    // the same key as the first company: the insert fails after the staff rows were written
    s->Sirket_Ds.fieldByName(QStringLiteral("BLSIRKETKODU")).setValue(s->Sirket_Ds.lookup(
        QStringLiteral("SIRKETKODU"), {QStringLiteral("A1")}, QStringLiteral("BLSIRKETKODU")));
    // This failure comes from the database as db::Error, whereas the refusals by rule in these
    // tests arrive as db::SilentAbort.
    EXPECT_THROW(s->Sirket_Ds.post(), db::Error);
    s->Sirket_Ds.cancel();
    // The one row left belongs to A1. Had the rows of the failed company survived, ALI would have
    // two.
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM PERSONEL_SIRKET")), 1);
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM PERSONEL_YETKI")), 1);
}

TEST_F(DSirketTest, DeletingMovesTheYearFoldersAndKeepsRowsWhenAMoveFails) {
    personel(QStringLiteral("ALI"));
    sirket(QStringLiteral("ACME"));
    // The year folders are made here by hand, so that the deletion has real folders to move.
    for (int y : {2024, 2025, 2026}) {
        s->SYil_Ds.append();
        s->SYil_Ds.fieldByName(QStringLiteral("CYILI")).setValue(y);
        s->SYil_Ds.post();
        QDir().mkpath(s->SirketKlasoru(y));
    }
    EXPECT_EQ(s->SYil_Ds.fieldByName(QStringLiteral("YOL")).asString(), s->VeriDizini + QStringLiteral("ACME/2026"));
    // the active year and the active company are refused
    SeciliSirketKodu = s->Sirket_Ds.fieldByName(QStringLiteral("BLSIRKETKODU")).asFloat();
    // The dataset still stands on 2026, the last year appended, so the year to be removed is the
    // selected one.
    SeciliCalismaYili = 2026;
    EXPECT_THROW(s->SYil_Ds.remove(), db::SilentAbort);
    EXPECT_THROW(s->Sirket_Ds.remove(), db::SilentAbort);
    // No company has a negative key, so from here on the selection no longer blocks the deletion
    // and the folder move decides.
    SeciliSirketKodu = -1;
    // a destination that cannot be made: nothing is deleted, the folders stay
    QFile blocker(dir.filePath(QStringLiteral("Yedek")));
    // A plain file named Yedek takes the place of the backup folder, so no folder can be created
    // below that path.
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    EXPECT_THROW(s->Sirket_Ds.remove(), db::SilentAbort);
    // The three year rows and the company must survive, and so must the source folders: a failed
    // move may not leave rows and folders out of step.
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM SIRKET_YIL")), 3);
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM SIRKET")), 1);
    EXPECT_TRUE(QFileInfo(s->SirketKlasoru(2024)).isDir());
    ASSERT_TRUE(QFile::remove(dir.filePath(QStringLiteral("Yedek"))));
    // a destination that exists gets a time stamp
    QDir().mkpath(dir.filePath(QStringLiteral("Yedek/Silinenler/ACME/2025")));
    s->Sirket_Ds.remove();
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM SIRKET_YIL")), 0);
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM PERSONEL_SIRKET")), 0);
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM PERSONEL_YETKI")), 0);
    EXPECT_FALSE(QFileInfo::exists(s->VeriDizini + QStringLiteral("ACME")));
    EXPECT_TRUE(QFileInfo(dir.filePath(QStringLiteral("Yedek/Silinenler/ACME/2024"))).isDir());
    const QStringList moved = QDir(dir.filePath(QStringLiteral("Yedek/Silinenler/ACME"))).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    // Four folders: the 2025 made above, the moved 2024 and 2026, and the moved 2025 under a name
    // with a time stamp. Without NoDotAndDotDot the count would also include the two dot entries.
    EXPECT_EQ(moved.size(), 4);
    EXPECT_TRUE(messages.last().startsWith(QStringLiteral("Silinen şirkete ait çalışma yılları;\r\n")));
}

// The list starts with a blank entry and Yetkili, followed by the user names, so it has two
// entries even without staff.
TEST_F(DSirketTest, UserListAndStaffLookup) {
    QComboBox combo;
    ComboKullaniciAktar(&combo);
    ASSERT_EQ(combo.count(), 2);
    EXPECT_EQ(combo.itemText(0), QStringLiteral(" "));
    EXPECT_EQ(combo.itemText(1), QStringLiteral("Yetkili"));
    personel(QStringLiteral("ALI"));
    personel(QStringLiteral("VELI"));
    s->Personel_Ds.first();
    ComboKullaniciAktar(&combo);
    // The same combo is filled a second time; 2 fixed entries plus 2 users make 4, so the earlier
    // entries were cleared and not added to.
    EXPECT_EQ(combo.count(), 4);
    EXPECT_EQ(combo.itemText(3), QStringLiteral("VELI"));
    // Filling the list must leave the staff dataset on the row where it stood.
    EXPECT_EQ(s->Personel_Ds.fieldByName(QStringLiteral("USERNAME")).asString(), QStringLiteral("ALI"));
    EXPECT_TRUE(s->Personel_Ara(QStringLiteral("VELI")));
    // The search looks beyond the current row but compares letter case exactly.
    EXPECT_FALSE(s->Personel_Ara(QStringLiteral("veli")));
}

} // namespace

namespace {

TEST_F(DSirketTest, StaffRowsFollowTheCurrentStaffMemberAndRightsRowsTheirCompanyRow) {
    personel(QStringLiteral("ALI"));
    sirket(QStringLiteral("ACME"));
    personel(QStringLiteral("VELI"));  // no rows for a company made before him
    s->Personel_Ds.first();
    ASSERT_TRUE(s->PerSirket_Ds.active());
    EXPECT_EQ(s->PerSirket_Ds.recordCount(), 1);
    ASSERT_TRUE(s->PerYetki_DS.active());
    EXPECT_EQ(s->PerYetki_DS.fieldByName(QStringLiteral("DOVIZ_GOR")).asString(), QStringLiteral("1"));
    // editing a rights row puts the staff row into edit; a pending rights row is posted with its company row
    s->PerYetki_DS.edit();
    EXPECT_TRUE(s->Personel_Ds.editing());
    // This value is left unposted on purpose; the post of the company row below has to carry it to
    // the database.
    s->PerYetki_DS.fieldByName(QStringLiteral("YETKILI_ONAY")).setValue(QStringLiteral("1"));
    s->PerSirket_Ds.edit();
    s->PerSirket_Ds.fieldByName(QStringLiteral("YETKI_GORME")).setValue(QStringLiteral("1"));
    s->PerSirket_Ds.post();
    // Cancelling the staff row must not take back the rights already posted. The test never sets
    // YETKILI_GOR itself, yet the count below expects it to be '1'.
    s->Personel_Ds.cancel();
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM PERSONEL_YETKI WHERE YETKILI_GOR = '1' AND YETKILI_ONAY = '1'")), 1);
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM PERSONEL_SIRKET WHERE YETKI_GORME = '1'")), 1);
    // the second member gets a row of the current company by hand
    s->Personel_Ds.last();
    EXPECT_EQ(s->PerSirket_Ds.recordCount(), 0);
    // Only YETKI is set by hand. The joins below find the row only if the module filled in both
    // the staff key and the company key.
    s->PerSirket_Ds.append();
    s->PerSirket_Ds.fieldByName(QStringLiteral("YETKI")).setValue(QStringLiteral("1"));
    s->PerSirket_Ds.post();
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM PERSONEL_SIRKET PS JOIN PERSONEL P ON P.BLPRKODU = PS.BLPRKODU "
                                   "JOIN SIRKET S ON S.BLSIRKETKODU = PS.BLSRKODU WHERE P.USERNAME = 'VELI'")),
              1);
    // deleting the first member's company row deletes its rights row
    s->Personel_Ds.first();
    s->PerSirket_Ds.remove();
    // Zero rows in the whole table also shows that the row added by hand for VELI has no rights
    // row.
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM PERSONEL_YETKI")), 0);
}

} // namespace

namespace {

TEST_F(DSirketTest, ElectronicDocumentSwitches) {
    sirket(QStringLiteral("ACME"));
    s->SYil_Ds.append();
    s->SYil_Ds.fieldByName(QStringLiteral("CYILI")).setValue(2026);
    s->SYil_Ds.post();
    // The pattern's %s becomes the folder of the current company and year, which is where the
    // module will look for the accounts to update.
    const QString yol = VeritabaniYoluAl(QStringLiteral("%sLUMORA.FDB"), QStringLiteral("S"));
    EXPECT_EQ(yol, s->VeriDizini + QStringLiteral("ACME/2026/LUMORA.FDB"));
    QDir().mkpath(QFileInfo(yol).absolutePath());
    {
        // This connection lives only inside the block, so the database is released before the
        // module opens it.
        auto c = std::make_unique<db::Connection>();
        c->setParam(QStringLiteral("Database"), yol);
        c->create();
        c->execute(QStringLiteral("CREATE TABLE CARI (BLKODU INTEGER, EFATURA_KULLAN SMALLINT, EFATURA_SENARYO SMALLINT, "
                                  "EFATURA_GONDTIPI SMALLINT)"));
        // Firebird makes a new table usable for inserts only after its creation is committed.
        c->defaultTransaction().commit();
        // The three accounts cover the cases of EFATURA_KULLAN: NULL, 0, and 1 with values of its
        // own that must not be overwritten.
        c->execute(QStringLiteral("INSERT INTO CARI VALUES (1, NULL, NULL, NULL)"));
        c->execute(QStringLiteral("INSERT INTO CARI VALUES (2, 0, NULL, NULL)"));
        c->execute(QStringLiteral("INSERT INTO CARI VALUES (3, 1, 2, 2)"));
        c->defaultTransaction().commit();
    }
    // the address of an e-invoice company is checked while its card is shown
    SirketKartiAcik = true;
    s->Sirket_Ds.edit();
    s->Sirket_Ds.fieldByName(QStringLiteral("EFATURA_KULLAN")).setValue(1);
    EXPECT_THROW(s->Sirket_Ds.post(), db::SilentAbort);
    EXPECT_EQ(messages.last(), QStringLiteral("Eksik/Geçersiz bilgi girişi : Cadde/Mahalle"));
    // The refused post leaves the row in edit, so the value can be set without another edit. The
    // check stops at the first missing field, and the next post therefore names the postal code.
    s->Sirket_Ds.fieldByName(QStringLiteral("ADR_MAHALLE")).setValue(QStringLiteral("Merkez"));
    EXPECT_THROW(s->Sirket_Ds.post(), db::SilentAbort);
    EXPECT_EQ(messages.last(), QStringLiteral("Eksik/Geçersiz bilgi girişi : Posta Kodu"));
    s->Sirket_Ds.cancel();
    SirketKartiAcik = false;
    // ticking e-archive use asks once; No changes nothing
    answer = 7;
    s->Sirket_Ds.edit();
    s->Sirket_Ds.fieldByName(QStringLiteral("EARSIV_KULLAN")).setValue(1);
    messages.clear();
    EXPECT_THROW(s->Sirket_Ds.post(), db::SilentAbort);
    EXPECT_EQ(messages.size(), 2);
    answer = 6;
    messages.clear();
    // Posts the same pending edit again, now with Yes as the answer; the tick did not have to be
    // set a second time.
    s->Sirket_Ds.post();
    EXPECT_EQ(messages.size(), 2);
    EXPECT_TRUE(messages.first().startsWith(QStringLiteral("Dikkat : E-Arşiv")));
    db::Connection c;
    c.setParam(QStringLiteral("Database"), yol);
    c.connect();
    // After the key come KULLAN, SENARYO and GONDTIPI, so 1:211 means 2, 1, 1. Accounts 1 and 2
    // were filled while 3 kept 1, 2, 2. A NULL makes the joined text NULL and LIST skips it, so an
    // account left unfilled would be missing from the result.
    EXPECT_EQ(c.scalar(QStringLiteral("SELECT LIST(BLKODU || ':' || EFATURA_KULLAN || EFATURA_SENARYO || EFATURA_GONDTIPI, ',') "
                                      "FROM (SELECT * FROM CARI ORDER BY BLKODU)")).toString(),
              QStringLiteral("1:211,2:211,3:122"));
    c.disconnect();
    // already on: no question again
    messages.clear();
    s->Sirket_Ds.edit();
    s->Sirket_Ds.fieldByName(QStringLiteral("KISAAD")).setValue(QStringLiteral("B"));
    s->Sirket_Ds.post();
    EXPECT_TRUE(messages.isEmpty());
}

} // namespace
