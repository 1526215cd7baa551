/*
 * Checks which database rights a member gets, keeps and loses, with real databases built in a
 * temporary folder. The fixture lays down a company list, two companies of two years each, and the
 * member ALI, who may only see company 1 and fully uses company 2. A test typically calls a
 * granting function as the administrator, then judges the result twice: by reading the privilege
 * catalogue, and by attaching under the member's name and trying statements. Grants and rows must
 * be committed before another attachment is asked about them. The local server name and a few
 * login globals are shared by the whole process, so tests that change them put them back.
 */
#include "company/K_PersonelU.h"
#include "company/Oturum.h"
#include "company/PersonelYetki.h"
#include "company/SemaGuncelle.h"
#include "core/data/ZtAdConnection.h"
#include "core/general/ZtGenel.h"
#include "platform/db/Connection.h"
#include "platform/db/Error.h"
#include "platform/db/Statement.h"
#include "platform/db/Transaction.h"
#include "tests/support/TestDb.h"

#include <QDir>
#include <QFile>
#include <QSet>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <tuple>

namespace {

using Haklar = QSet<QString>;  // "TABLE:S" ...

// The table privileges of a user, read back from the catalogue.
Haklar tabloHaklari(db::Connection& c, const QString& user) {
    // A set, so the order of the catalogue and repeated rows for one privilege don't matter when
    // two results are compared. Object types 0 and 1 are tables and views; grants on procedures,
    // functions and generators are left out and need a query of their own.
    Haklar h;
    db::Transaction tr(c);
    db::Statement s(c, &tr);
    // The names are trimmed because the catalogue pads them with blanks; without it "CARI:S" would
    // not match.
    s.prepare(QStringLiteral("SELECT TRIM(RDB$RELATION_NAME), TRIM(RDB$PRIVILEGE) FROM RDB$USER_PRIVILEGES "
                             "WHERE RDB$USER = ? AND RDB$OBJECT_TYPE IN (0, 1)"));
    s.setParams({user});
    s.execute();
    while (s.fetch()) h << s.value(0).toString() + QLatin1Char(':') + s.value(1).toString();
    s.close();
    tr.commit();
    return h;
}

// Reads one number in a transaction of its own, so each call sees what other connections have
// committed by then. A null result counts as 0.
int sayi(db::Connection& c, const QString& sql, const QVariantList& p = {}) {
    db::Transaction tr(c);
    const int n = c.scalar(sql, p, &tr).toInt();
    tr.commit();
    return n;
}

// An embedded attach as the member: the engine checks its grants.
std::unique_ptr<db::Connection> uyeOlarak(const QString& path, const QString& user) {
    auto c = std::make_unique<db::Connection>();
    // No password is given: the embedded engine takes the user name as it stands, which lets a
    // test act as a member that has no server account.
    c->setParam(QStringLiteral("Database"), path);
    c->setParam(QStringLiteral("User_Name"), user);
    c->connect();
    return c;
}

// Tells whether the statement runs under the rights of this connection. It rolls back either way,
// so a probing INSERT or DELETE leaves no row changed for later checks; only generator values stay
// used up. Any db::Error counts as false, so a false means a refusal only when the statement is
// otherwise valid for that database.
bool calisir(db::Connection& c, const QString& sql) {
    db::Transaction tr(c);
    try {
        c.execute(sql, {}, &tr);
        tr.rollback();
        return true;
    } catch (const db::Error&) {
        tr.rollback();
        return false;
    }
}

// YerelSunucu is a global, so what is cleared here holds for later tests too until the fixture's
// TearDown sets it again.
void embeddedDene() { YerelSunucu.clear(); }

} // namespace

// Two separate questions are asked of each name: may it be put into a statement, and is it
// reserved. The length limit lies between the 16 letters of ABCDEFGHIJKLMNOP, accepted, and the 17
// of the next case. Lower case, blanks, quotes, a non-ASCII letter and the empty name are invalid.
// The reserved check ignores case, so "sysdba" is invalid and reserved at once.
TEST(PersonelYetki, UserNamesThatReachTheStatements) {
    const struct { const char* ad; bool gecerli, ayrilmis; } cases[] = {
        {"ALI", true, false},        {"KASIYER_2", true, false},  {"ABCDEFGHIJKLMNOP", true, false},
        {"ABCDEFGHIJKLMNOPQ", false, false}, {"ali", false, false}, {"AL I", false, false},
        {"ALİ", false, false},       {"X\"--", false, false},     {"", false, false},
        {"SYSDBA", true, true},      {"sysdba", false, true},     {"YETKILI", true, true},
        {"PUBLIC", true, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.ad);
        EXPECT_EQ(KullaniciAdiGecerli(QString::fromUtf8(c.ad)), c.gecerli);
        EXPECT_EQ(KullaniciAdiAyrilmis(QString::fromUtf8(c.ad)), c.ayrilmis);
    }
    // A name can't be passed as a parameter of GRANT or REVOKE, so the check on its spelling is
    // what keeps a quote out of the SQL text.
    db::Connection none;
    EXPECT_THROW(TumHaklariKaldir(none, QStringLiteral("A\" B")), db::Error) << "a bad name is refused before any statement";
}

// The first argument is the full right and the second the right to see. Full wins even when the
// second is empty; ("0", "1") gives Gorme; a null or empty value counts as not granted, so a row
// with unset columns yields Yok.
TEST(PersonelYetki, RightsOfACompanyRow) {
    EXPECT_EQ(SirketYetkisiAl(QStringLiteral("1"), QString()), SirketYetkisi::Tam);
    EXPECT_EQ(SirketYetkisiAl(QStringLiteral("0"), QStringLiteral("1")), SirketYetkisi::Gorme);
    EXPECT_EQ(SirketYetkisiAl(QString(), QStringLiteral("0")), SirketYetkisi::Yok);
    EXPECT_EQ(SirketYetkisiAl(QStringLiteral("0"), QString()), SirketYetkisi::Yok);
}

// Follows one password through sealing and opening, then through the inputs that have to fail: a
// changed text, a clear text and a key path in another folder.
TEST(PersonelYetki, StoredPasswordsAreSealedUnderTheInstallationKey) {
    QTemporaryDir d;
    // The key file sits beside the company list, so the path is derived from the database path by
    // replacing its file name.
    const QString key = PersonelAnahtarDosyasi(d.filePath(QStringLiteral("SIRKET.FDB")));
    EXPECT_EQ(key, d.filePath(QStringLiteral("PERSONEL.KEY")));
    // The folder is new and holds no key yet; sealing creates the file, which the stat below then
    // finds.
    const QString sealed = SifreSakla(QStringLiteral("gizli12"), key);
    EXPECT_TRUE(SifreSaklanmis(sealed));
    EXPECT_FALSE(sealed.contains(QStringLiteral("gizli12")));
    // The sealed text is longer than the password, so its size has to be held against the width of
    // the column it is stored in.
    EXPECT_LE(sealed.size(), 200) << "fits PERSONEL.USERPWD";
    EXPECT_EQ(SifreAc(sealed, key), QStringLiteral("gizli12"));
    struct stat st {};
    ASSERT_EQ(::stat(QFile::encodeName(key).constData(), &st), 0);
    // Masking with 0777 drops the file type bits; what is left must be read and write for the
    // owner and nothing for group or others.
    EXPECT_EQ(st.st_mode & 0777, 0600u);
    QString altered = sealed;
    // Picks B where the character already is A, so the text is certain to differ from the sealed
    // one.
    altered[altered.size() - 3] = altered[altered.size() - 3] == QLatin1Char('A') ? QLatin1Char('B') : QLatin1Char('A');
    EXPECT_THROW(SifreAc(altered, key), std::runtime_error);
    EXPECT_THROW(SifreAc(QStringLiteral("gizli12"), key), std::runtime_error) << "a clear value is no stored one";
    QTemporaryDir other;
    // The other folder has no key file, so a value sealed in one installation can't be opened in
    // another.
    EXPECT_THROW(SifreAc(sealed, other.filePath(QStringLiteral("PERSONEL.KEY"))), std::runtime_error);
}

namespace {

// A data folder with a company list and two companies of two years each.
class YetkiVeri : public ::testing::Test {
protected:
    // Runs before each test and builds everything anew, so no test sees the grants of another. The
    // server name is cleared before the first connection opens.
    void SetUp() override {
        embeddedDene();
        veri = dir.path() + QStringLiteral("/Data/");
        QDir().mkpath(veri);
        // Creates the database and hands its path on as the connection parameter; tests later read
        // it back from there to attach as a member.
        sirket.setParam(QStringLiteral("Database"), testdb::freshDatabase(schema::DbKind::Company, veri, QStringLiteral("SIRKET.FDB")));
        sirket.setParam(QStringLiteral("User_Name"), QStringLiteral("SYSDBA"));
        sirket.connect();
        sirket.execute(QStringLiteral("INSERT INTO SIRKET (BLSIRKETKODU, SIRKETKODU, KISAAD) VALUES (1, 'AAA', 'A')"));
        // Company 2 has a data path of its own, outside the Data folder, so code that walks the
        // years must honour VERIYOLU instead of assuming the common folder.
        sirket.execute(QStringLiteral("INSERT INTO SIRKET (BLSIRKETKODU, SIRKETKODU, KISAAD, VERIYOLU_KUL, VERIYOLU) "
                                      "VALUES (2, 'BBB', 'B', '1', ?)"),
                       {dir.path() + QStringLiteral("/Baska")});
        // Numbers the year rows 1 to 4: company 1 takes 1 and 2 for 2025 and 2026, company 2 takes
        // 3 and 4.
        int k = 0;
        for (int s : {1, 2})
            for (int y : {2025, 2026}) {
                sirket.execute(QStringLiteral("INSERT INTO SIRKET_YIL (BLSYKODU, BLSRKODU, CYILI) VALUES (?, ?, ?)"),
                               {++k, s, y});
                // The same two roots as in yil(); change both together, or the tests look for
                // files that were never made.
                const QString klasor = (s == 1 ? veri + QStringLiteral("AAA/") : dir.path() + QStringLiteral("/Baska/BBB/")) +
                                       QString::number(y);
                QDir().mkpath(klasor);
                // the spellings the templates have: found without regard to case
                testdb::freshDatabase(schema::DbKind::Year, klasor, QStringLiteral("Lumora.FDB"));
                testdb::freshDatabase(schema::DbKind::Picture, klasor, QStringLiteral("Resim.FDB"));
            }
        sirket.execute(QStringLiteral("INSERT INTO PERSONEL (BLPRKODU, ADI, USERNAME, USERPWD) VALUES (7, 'Ali', 'ALI', 'x')"));
        // Here '0' and '1' mean that ALI may only see company 1; the next row gives the full right
        // on company 2. Several expected tables below rest on this pair.
        sirket.execute(QStringLiteral("INSERT INTO PERSONEL_SIRKET (BLPSKODU, BLPRKODU, BLSRKODU, YETKI, YETKI_GORME) "
                                      "VALUES (1, 7, 1, '0', '1')"));
        sirket.execute(QStringLiteral("INSERT INTO PERSONEL_SIRKET (BLPSKODU, BLPRKODU, BLSRKODU, YETKI, YETKI_GORME) "
                                      "VALUES (2, 7, 2, '1', '1')"));
        // Functions under test and the members' attachments use other connections, which don't see
        // these rows until they are committed.
        sirket.defaultTransaction().commit();
    }
    // Sets a fixed value, not the one found before the test.
    void TearDown() override { YerelSunucu = QStringLiteral("localhost"); }
    // Path of one year's database, with the file name spelled as SetUp created it. Pass
    // "Resim.FDB" for the picture database of the same year.
    QString yil(int s, int y, const char* dosya = "Lumora.FDB") const {
        return (s == 1 ? veri + QStringLiteral("AAA/") : dir.path() + QStringLiteral("/Baska/BBB/")) + QString::number(y) +
               QLatin1Char('/') + QLatin1String(dosya);
    }
    // Opens a database without naming a user, unlike uyeOlarak; tests grant and read the catalogue
    // through it.
    std::unique_ptr<db::Connection> ac(const QString& path) {
        auto c = std::make_unique<db::Connection>();
        c->setParam(QStringLiteral("Database"), path);
        c->connect();
        return c;
    }
    // Declared before the connection on purpose of order: members are destroyed in reverse, so
    // sirket goes before the folder with its file is removed.
    QTemporaryDir dir;
    QString veri;
    db::Connection sirket;
};

Haklar hepsi(db::Connection& c, const QStringList& haklar, const QMap<QString, QStringList>& istisna = {}) {
    Haklar h;
    db::Transaction tr(c);
    db::Statement s(c, &tr);
    s.prepare(QStringLiteral("SELECT TRIM(RDB$RELATION_NAME) FROM RDB$RELATIONS WHERE COALESCE(RDB$SYSTEM_FLAG, 0) = 0"));
    s.execute();
    QStringList adlar;
    while (s.fetch()) adlar << s.value(0).toString();
    s.close();
    tr.commit();
    for (const QString& t : adlar) {
        for (const QString& p : istisna.value(t, haklar)) h << t + QLatin1Char(':') + p;
    }
    return h;
}

} // namespace

// Compares whole sets, so a privilege too many fails the test just as a missing one does. The
// tables themselves must stay closed; the member reads through the UYE_ views and may only insert
// into the log and the mail queue.
TEST_F(YetkiVeri, TheCompanyListGivesAMemberOnlyTheListedPrivileges) {
    // what the old rule gave: everything, to be taken back
    for (const QString& t : sirket.tableNames())
        sirket.execute(QStringLiteral("GRANT ALL ON %1 TO ALI").arg(t));
    sirket.defaultTransaction().commit();
    // Passed in lower case while the catalogue is read for ALI: the function has to bring the name
    // to upper case itself.
    SirketYetkilendir(sirket, QStringLiteral("ali"));
    const Haklar beklenen{"UYE_SIRKET:S", "UYE_SIRKET_YIL:S", "UYE_PERSONEL:S", "UYE_PERSONEL_SIRKET:S",
                          "UYE_PERSONEL_YETKI:S", "EFATURA_LOG:I", "MAILSMS_KUYRUK:I"};
    EXPECT_EQ(tabloHaklari(sirket, QStringLiteral("ALI")), beklenen);
    // EXECUTE on procedures is recorded as privilege X with object type 5, on functions with type
    // 15. Comparing with the number of objects shows that none was left out.
    EXPECT_EQ(sayi(sirket, QStringLiteral("SELECT COUNT(*) FROM RDB$USER_PRIVILEGES WHERE RDB$USER='ALI' AND "
                                          "RDB$PRIVILEGE='X' AND RDB$OBJECT_TYPE = 5")),
              sirket.procedureNames().size());
    EXPECT_EQ(sayi(sirket, QStringLiteral("SELECT COUNT(*) FROM RDB$USER_PRIVILEGES WHERE RDB$USER='ALI' AND "
                                          "RDB$PRIVILEGE='X' AND RDB$OBJECT_TYPE = 15")),
              sayi(sirket, QStringLiteral("SELECT COUNT(*) FROM RDB$FUNCTIONS WHERE COALESCE(RDB$SYSTEM_FLAG, 0) = 0")));
    // Privilege G is the USAGE right on a generator. The INSERT into EFATURA_LOG below draws its
    // key with GEN_ID, so the insert right on the table alone would not do.
    EXPECT_GT(sayi(sirket, QStringLiteral("SELECT COUNT(*) FROM RDB$USER_PRIVILEGES WHERE RDB$USER='ALI' AND "
                                          "RDB$PRIVILEGE='G' AND RDB$RELATION_NAME='EFATURA_LOG_GEN'")),
              0);

    // Attached after the grants are in place, so the statements below meet the final state.
    auto ali = uyeOlarak(sirket.param(QStringLiteral("Database")), QStringLiteral("ALI"));
    EXPECT_FALSE(calisir(*ali, QStringLiteral("SELECT COUNT(*) FROM PERSONEL_YETKI")));
    EXPECT_TRUE(calisir(*ali, QStringLiteral("SELECT COUNT(*) FROM UYE_PERSONEL_YETKI")));
    // Passes because ALI fully uses one company; a member who only sees companies is refused the
    // same insert in a later test.
    EXPECT_TRUE(calisir(*ali, QStringLiteral("INSERT INTO EFATURA_LOG (BLKODU, MESAJ) VALUES (GEN_ID(EFATURA_LOG_GEN, 1), 'x')")));
    EXPECT_FALSE(calisir(*ali, QStringLiteral("UPDATE PERSONEL_YETKI SET CARI_GOR='1'")));
    EXPECT_FALSE(calisir(*ali, QStringLiteral("UPDATE PERSONEL_SIRKET SET YETKI='1'")));
    EXPECT_FALSE(calisir(*ali, QStringLiteral("UPDATE SIRKET SET VERIYOLU='/tmp'")));
    EXPECT_FALSE(calisir(*ali, QStringLiteral("DELETE FROM PERSONEL")));
}

// Three members with different rights and one stranger run the same queries; the views must narrow
// the rows by the attached user alone, as the queries carry no user name.
TEST_F(YetkiVeri, AMemberReadsOnlyItsOwnRowsOfTheCompanyList) {
    // VELI has no right on either company, CAN only sees AAA; ZEKI is no member
    sirket.execute(QStringLiteral("INSERT INTO PERSONEL (BLPRKODU, ADI, USERNAME, USERPWD) VALUES (8, 'Veli', 'VELI', 'y')"));
    sirket.execute(QStringLiteral("INSERT INTO PERSONEL (BLPRKODU, ADI, USERNAME, USERPWD) VALUES (9, 'Can', 'CAN', 'z')"));
    // Company rows 3 and 4 are VELI's, without any right; 5 lets CAN see AAA, 6 gives him nothing
    // on BBB.
    for (auto [ps, pr, sr, yetki, gorme] : {std::tuple{3, 8, 1, "0", "0"}, {4, 8, 2, "0", "0"}, {5, 9, 1, "0", "1"},
                                           {6, 9, 2, "0", "0"}})
        sirket.execute(QStringLiteral("INSERT INTO PERSONEL_SIRKET (BLPSKODU, BLPRKODU, BLSRKODU, YETKI, YETKI_GORME) "
                                      "VALUES (?, ?, ?, ?, ?)"),
                       {ps, pr, sr, QLatin1String(yetki), QLatin1String(gorme)});
    // Each rights row gets its company row's number plus 100, so 5 belongs to 105. The column
    // BLPRKODU of PERSONEL_YETKI holds the key of the company row here, not that of the person:
    // ALI, person 7, is expected to read 101 and 102 through his rows 1 and 2.
    for (int ps = 1; ps <= 6; ++ps)
        sirket.execute(QStringLiteral("INSERT INTO PERSONEL_YETKI (BLPYKODU, BLPRKODU, CARI_GOR) VALUES (?, ?, '1')"),
                       {100 + ps, ps});
    sirket.defaultTransaction().commit();
    for (const char* u : {"ALI", "VELI", "CAN"}) SirketYetkilendir(sirket, QLatin1String(u));

    const QString path = sirket.param(QStringLiteral("Database"));
    const char* const tablolar[] = {"PERSONEL", "PERSONEL_SIRKET", "PERSONEL_YETKI", "SIRKET", "SIRKET_YIL"};
    const struct {
        const char* user;
        int personel;           // BLPRKODU of its row, 0: none
        // An empty string and a null pointer differ: VELI has the grants but finds no company,
        // ZEKI has no grants and can't read at all.
        const char* sirketler;  // the companies it reads, by code
        int yillar;
        const char* satirlar;  // its company rows, by BLPSKODU
        const char* yetkiler;  // their rights rows, by BLPYKODU
    } durumlar[] = {
        {"ALI", 7, "AAA,BBB", 4, "1,2", "101,102"},
        {"CAN", 9, "AAA", 2, "5", "105"},
        {"VELI", 8, "", 0, "", ""},
        {"ZEKI", 0, nullptr, 0, nullptr, nullptr},  // no grant at all: every read refused
    };
    // Joins the first column of all rows with commas, such as "101,102". No row gives an empty
    // string, which is just what VELI's expectations hold. The queries sort where more than one
    // row may come back, as the text depends on the order.
    auto liste = [](db::Connection& c, const QString& sql) {
        db::Transaction tr(c);
        db::Statement s(c, &tr);
        s.prepare(sql);
        s.execute();
        QStringList r;
        while (s.fetch()) r << s.value(0).toString().trimmed();
        s.close();
        tr.commit();
        return r.join(QLatin1Char(','));
    };
    for (const auto& d : durumlar) {
        SCOPED_TRACE(d.user);
        auto uye = uyeOlarak(path, QLatin1String(d.user));
        for (const char* t : tablolar) {
            EXPECT_FALSE(calisir(*uye, QStringLiteral("SELECT COUNT(*) FROM %1").arg(QLatin1String(t)))) << t;
            // Reading a view must succeed for a member even when it returns nothing, so success
            // hangs on the null pointer and not on the company count.
            EXPECT_EQ(calisir(*uye, QStringLiteral("SELECT COUNT(*) FROM UYE_%1").arg(QLatin1String(t))), d.sirketler != nullptr)
                << t;
        }
        // The stranger's reads would throw out of liste, which catches nothing.
        if (!d.sirketler) continue;
        EXPECT_EQ(liste(*uye, QStringLiteral("SELECT BLPRKODU FROM UYE_PERSONEL")), QString::number(d.personel));
        EXPECT_EQ(liste(*uye, QStringLiteral("SELECT COUNT(*) FROM UYE_PERSONEL WHERE USERPWD IS NOT NULL")), QStringLiteral("0"))
            << "no sealed password, not even its own";
        EXPECT_EQ(liste(*uye, QStringLiteral("SELECT BLPSKODU FROM UYE_PERSONEL_SIRKET ORDER BY 1")), QLatin1String(d.satirlar));
        EXPECT_EQ(liste(*uye, QStringLiteral("SELECT BLPYKODU FROM UYE_PERSONEL_YETKI ORDER BY 1")), QLatin1String(d.yetkiler));
        EXPECT_EQ(liste(*uye, QStringLiteral("SELECT SIRKETKODU FROM UYE_SIRKET ORDER BY 1")), QLatin1String(d.sirketler));
        EXPECT_EQ(liste(*uye, QStringLiteral("SELECT COUNT(*) FROM UYE_SIRKET_YIL")), QString::number(d.yillar));
        // Being one's own row doesn't make it writable: the views are granted for SELECT only.
        EXPECT_FALSE(calisir(*uye, QStringLiteral("UPDATE UYE_PERSONEL_SIRKET SET YETKI = '1'")));
    }
    // the administrator reads every row of the tables
    EXPECT_EQ(liste(sirket, QStringLiteral("SELECT COUNT(*) FROM PERSONEL WHERE USERPWD IS NOT NULL")), QStringLiteral("3"));
    EXPECT_EQ(liste(sirket, QStringLiteral("SELECT COUNT(*) FROM PERSONEL_YETKI")), QStringLiteral("6"));
    EXPECT_EQ(liste(sirket, QStringLiteral("SELECT COUNT(*) FROM SIRKET_YIL")), QStringLiteral("4"));
}

// Takes one member through full, see-only and none on the same two databases. Since each step is
// compared with a complete set, a lower level must also take back what the higher one gave.
TEST_F(YetkiVeri, YearGrantsOfSeeOnlyFullAndNone) {
    auto y = ac(yil(1, 2025));
    auto r = ac(yil(1, 2025, "Resim.FDB"));
    const QStringList tum{"S", "I", "D", "U"};
    YilYetkilendir(*y, r.get(), QStringLiteral("ALI"), SirketYetkisi::Tam);
    EXPECT_EQ(tabloHaklari(*y, QStringLiteral("ALI")), hepsi(*y, tum));
    EXPECT_EQ(tabloHaklari(*r, QStringLiteral("ALI")), hepsi(*r, tum));

    YilYetkilendir(*y, r.get(), QStringLiteral("ALI"), SirketYetkisi::Gorme);
    // A see-only member still writes a few tables: settings may be added and changed, the
    // personnel log only added to.
    const Haklar gorme = hepsi(*y, {"S"}, {{"AYAR", {"S", "I", "U"}}, {"AYAR2", {"S", "I", "U"}}, {"PERSONEL_LOG", {"S", "I"}}});
    EXPECT_EQ(tabloHaklari(*y, QStringLiteral("ALI")), gorme) << "no DELETE on AYAR";
    EXPECT_EQ(tabloHaklari(*r, QStringLiteral("ALI")), hepsi(*r, {"S"}));
    {
        // This attachment ends with the block, before the rights change again; the check after the
        // last change uses a fresh one.
        auto ali = uyeOlarak(yil(1, 2025), QStringLiteral("ALI"));
        EXPECT_TRUE(calisir(*ali, QStringLiteral("SELECT COUNT(*) FROM CARI")));
        EXPECT_TRUE(calisir(*ali, QStringLiteral("INSERT INTO AYAR (BLAYKODU) VALUES (99)")));
        EXPECT_TRUE(calisir(*ali, QStringLiteral("INSERT INTO AYAR2 (BLKODU) VALUES (99)")));
        EXPECT_TRUE(calisir(*ali, QStringLiteral("INSERT INTO PERSONEL_LOG (BLPLKODU) VALUES (99)")));
        EXPECT_FALSE(calisir(*ali, QStringLiteral("DELETE FROM AYAR")));
        EXPECT_FALSE(calisir(*ali, QStringLiteral("INSERT INTO KASA (BLKODU) VALUES (99)")));
    }
    YilYetkilendir(*y, r.get(), QStringLiteral("ALI"), SirketYetkisi::Yok);
    EXPECT_TRUE(tabloHaklari(*y, QStringLiteral("ALI")).isEmpty());
    // Counts without an object type, so left-over rights on procedures, functions or generators
    // would show up too.
    EXPECT_EQ(sayi(*y, QStringLiteral("SELECT COUNT(*) FROM RDB$USER_PRIVILEGES WHERE RDB$USER='ALI'")), 0);
    auto ali = uyeOlarak(yil(1, 2025), QStringLiteral("ALI"));
    EXPECT_FALSE(calisir(*ali, QStringLiteral("SELECT COUNT(*) FROM CARI"))) << "no rights to the company: SELECT refused";
}

// Covers the walk over a company's years while another connection is in use, and what remains when
// the walk breaks off.
TEST_F(YetkiVeri, EveryYearOfACompanyOverConnectionsOfItsOwn) {
    // the session sits on another company's year and stays there
    auto oturum = ac(yil(1, 2026));
    int adim = 0;
    // The callback runs once for each finished year, hence 2 for company 2.
    SirketYillarinaYetkiVer(sirket, 2, veri, QStringLiteral("ALI"), SirketYetkisi::Tam, [&] { ++adim; });
    EXPECT_EQ(adim, 2);
    for (int y : {2025, 2026}) {
        auto c = ac(yil(2, y));
        EXPECT_TRUE(tabloHaklari(*c, QStringLiteral("ALI")).contains(QStringLiteral("KASA:D"))) << y;
        auto r = ac(yil(2, y, "Resim.FDB"));
        EXPECT_TRUE(tabloHaklari(*r, QStringLiteral("ALI")).contains(QStringLiteral("RESIM:D"))) << y;
    }
    auto a = ac(yil(1, 2025));
    EXPECT_TRUE(tabloHaklari(*a, QStringLiteral("ALI")).isEmpty()) << "the other company is untouched";
    EXPECT_TRUE(oturum->connected());
    EXPECT_EQ(oturum->param(QStringLiteral("Database")), yil(1, 2026));

    // a year that does not open stops the walk and names its file
    a.reset();
    // On a POSIX system a removed file remains usable to whoever has it open. The session on this
    // year can therefore stay connected while a new attach to the path fails.
    QFile::remove(yil(1, 2026));
    adim = 0;
    try {
        SirketYillarinaYetkiVer(sirket, 1, veri, QStringLiteral("ALI"), SirketYetkisi::Gorme, [&] { ++adim; });
        ADD_FAILURE() << "no error";
    } catch (const db::Error& e) {
        // The message carries the upper-case LUMORA.FDB although the file was created as
        // Lumora.FDB: with no file left to match, no stored spelling can be found.
        EXPECT_TRUE(e.message().contains(yil(1, 2026, "LUMORA.FDB"))) << e.message().toStdString();
    }
    // 2025 was finished before 2026 failed, and its grants stay, as the check after it shows.
    // Granting is not undone as a whole, unlike the removal tested next.
    EXPECT_EQ(adim, 1);
    a = ac(yil(1, 2025));
    EXPECT_TRUE(tabloHaklari(*a, QStringLiteral("ALI")).contains(QStringLiteral("CARI:S")));
    EXPECT_TRUE(oturum->connected());
    EXPECT_EQ(oturum->param(QStringLiteral("Database")), yil(1, 2026));
}

// Rights are first given in all four years, then removal is tried with one file out of reach and
// again with the file back.
TEST_F(YetkiVeri, ADeletedMembersGrantsGoEverywhereOrNowhere) {
    SirketYetkilendir(sirket, QStringLiteral("ALI"));
    for (int s : {1, 2}) SirketYillarinaYetkiVer(sirket, s, veri, QStringLiteral("ALI"), SirketYetkisi::Tam);
    // a year that does not open: nothing is revoked
    const QString yol = yil(2, 2026);
    // The missing year is the last one created. The rights still found in company 1's 2025 show
    // that an unreachable database is noticed before the first revoke.
    QFile::rename(yol, yol + QStringLiteral(".x"));
    EXPECT_THROW(PersonelYetkileriniSil(sirket, veri, QStringLiteral("ALI")), db::Error);
    EXPECT_FALSE(tabloHaklari(sirket, QStringLiteral("ALI")).isEmpty());
    {
        auto c = ac(yil(1, 2025));
        EXPECT_FALSE(tabloHaklari(*c, QStringLiteral("ALI")).isEmpty());
    }
    QFile::rename(yol + QStringLiteral(".x"), yol);
    PersonelYetkileriniSil(sirket, veri, QStringLiteral("ALI"));
    EXPECT_EQ(sayi(sirket, QStringLiteral("SELECT COUNT(*) FROM RDB$USER_PRIVILEGES WHERE RDB$USER='ALI'")), 0);
    for (int s : {1, 2})
        for (int y : {2025, 2026})
            for (const char* f : {"Lumora.FDB", "Resim.FDB"}) {
                auto c = ac(yil(s, y, f));
                // No table filter here: nothing of any kind may remain for the member, in year and
                // picture databases alike.
                EXPECT_EQ(sayi(*c, QStringLiteral("SELECT COUNT(*) FROM RDB$USER_PRIVILEGES WHERE RDB$USER='ALI'")), 0)
                    << s << y << f;
            }
}

// Plays a schema change through: the new table has no grants, so the member's login check fails
// until the rights are renewed.
TEST_F(YetkiVeri, AfterAStepMakesATableTheMembersLoginPasses) {
    TZtTessaroGenelCmp genel;
    // The global points to a local object, so it has to be cleared before the test returns.
    ZtGenel1 = &genel;
    QStringList mesajlar;
    // Answers each message with acceptance and keeps its text, so a failing check can print what
    // was reported.
    genel.FOnMessageHook = [&](bool& accept, TMesajHookType, const QString& t, int&) {
        mesajlar << t;
        accept = true;
    };
    TZtAdConnection y, r;
    y.setParam(QStringLiteral("Database"), yil(1, 2025));
    y.connect();
    r.setParam(QStringLiteral("Database"), yil(1, 2025, "Resim.FDB"));
    r.connect();
    YilYetkilendir(y, &r, QStringLiteral("ALI"), SirketYetkisi::Gorme);
    // a schema step: a new table, granted to no one
    y.execute(QStringLiteral("CREATE TABLE T_YENI (A INTEGER)"));
    y.defaultTransaction().commit();
    AktifKullanici = QStringLiteral("ALI");
    // T_YENI is the one thing that changed since the grants, and it is enough to fail the check
    // for the user named in AktifKullanici.
    EXPECT_FALSE(PersonelYetkiKontrol(y, r));
    // Takes the level of each member from the company list, so ALI comes back as see-only: SELECT
    // on the new table but no INSERT.
    PersonelYetkileriniYenile(sirket, 1, &y, &r, true);
    // Drops the messages of the expected failure, so that the output below belongs to the second
    // check alone.
    mesajlar.clear();
    EXPECT_TRUE(PersonelYetkiKontrol(y, r)) << mesajlar.join('\n').toStdString();
    EXPECT_TRUE(tabloHaklari(y, QStringLiteral("ALI")).contains(QStringLiteral("T_YENI:S")));
    EXPECT_FALSE(tabloHaklari(y, QStringLiteral("ALI")).contains(QStringLiteral("T_YENI:I")));
    // Nothing earlier in this test granted on the company list, so this right can only come from
    // the renewal.
    EXPECT_TRUE(tabloHaklari(sirket, QStringLiteral("ALI")).contains(QStringLiteral("UYE_PERSONEL:S")));
    AktifKullanici.clear();
    KullaniciYetkiHatasi = false;
    ZtGenel1 = nullptr;
}

namespace {

// The calls the program makes of each function; a function with none here
// is checked in the catalogue.
const QMap<QString, QString>& fonksiyonCagrilari() {
    // Built on the first call and kept. A function absent from the map yields an empty string,
    // which sends cagrilabilenler to the catalogue instead.
    static const QMap<QString, QString> m{
        {"UPPERTR", "SELECT UPPERTR('i') FROM RDB$DATABASE"},
        {"SAYIYUVARLA", "SELECT SAYIYUVARLA(1.005e0, 2, 0) FROM RDB$DATABASE"},
        {"ANALIZGUNBUL", "SELECT ANALIZGUNBUL(0, CURRENT_TIMESTAMP) FROM RDB$DATABASE"},
        {"ANALIZGUNBULSIRA", "SELECT ANALIZGUNBULSIRA(0, CURRENT_TIMESTAMP) FROM RDB$DATABASE"},
        {"ENDECRYPT", "SELECT ENDECRYPT('abc', 4130) FROM RDB$DATABASE"},
    };
    return m;
}

// Leaves out the system functions. cagrilabilenler goes through this same list in order, so its
// result can be compared with it directly, without sorting.
QStringList fonksiyonlar(db::Connection& c) {
    QStringList r;
    db::Transaction tr(c);
    db::Statement s(c, &tr);
    s.prepare(QStringLiteral("SELECT TRIM(RDB$FUNCTION_NAME) FROM RDB$FUNCTIONS WHERE COALESCE(RDB$SYSTEM_FLAG, 0) = 0"));
    s.execute();
    while (s.fetch()) r << s.value(0).toString();
    s.close();
    tr.commit();
    return r;
}

// Each function of the database called as the member (or, without a known
// call, its EXECUTE looked up): the names of those that answer.
QStringList cagrilabilenler(db::Connection& sahip, const QString& path, const QString& user) {
    auto uye = uyeOlarak(path, user);
    QStringList r;
    for (const QString& f : fonksiyonlar(sahip)) {
        const QString sql = fonksiyonCagrilari().value(f);
        // Calling the function is the stronger proof, as the engine itself decides; the catalogue
        // lookup for privilege X on object type 15 stands in where no call is known. The lookup
        // runs as the owner, the call as the member.
        const bool var = sql.isEmpty()
                             ? sayi(sahip, QStringLiteral("SELECT COUNT(*) FROM RDB$USER_PRIVILEGES WHERE RDB$USER = ? "
                                                          "AND RDB$RELATION_NAME = ? AND RDB$OBJECT_TYPE = 15 "
                                                          "AND RDB$PRIVILEGE = 'X'"),
                                   {user, f}) > 0
                             : calisir(*uye, sql);
        if (var) r << f;
    }
    return r;
}

} // namespace

// Reading data calls functions too, so a see-only member needs EXECUTE on them as much as a full
// one; only a member without rights gets none.
TEST_F(YetkiVeri, UseAndSeeOnlyMembersCallEveryFunctionOfTheirDatabases) {
    auto y = ac(yil(1, 2025));
    auto r = ac(yil(1, 2025, "Resim.FDB"));
    // Makes sure the functions that are really called exist, so the comparisons below can't pass
    // on an empty list.
    ASSERT_TRUE(fonksiyonlar(*y).contains(QStringLiteral("ENDECRYPT")));
    ASSERT_TRUE(fonksiyonlar(*y).contains(QStringLiteral("UPPERTR")));
    SirketYetkilendir(sirket, QStringLiteral("ALI"));
    EXPECT_EQ(cagrilabilenler(sirket, sirket.param(QStringLiteral("Database")), QStringLiteral("ALI")), fonksiyonlar(sirket));
    const struct {
        SirketYetkisi hak;
        bool cagirir;
    } durumlar[] = {{SirketYetkisi::Tam, true}, {SirketYetkisi::Gorme, true}, {SirketYetkisi::Yok, false}};
    for (const auto& d : durumlar) {
        SCOPED_TRACE(int(d.hak));
        YilYetkilendir(*y, r.get(), QStringLiteral("ALI"), d.hak);
        for (db::Connection* c : {y.get(), r.get()}) {
            const QStringList hepsi = fonksiyonlar(*c);
            ASSERT_FALSE(hepsi.isEmpty());
            // With no rights the expected list is empty, so a single callable function fails the
            // case.
            EXPECT_EQ(cagrilabilenler(*c, c->param(QStringLiteral("Database")), QStringLiteral("ALI")),
                      d.cagirir ? hepsi : QStringList());
        }
    }
    // a function a step adds is granted with the step's re-grant
    YilYetkilendir(*y, r.get(), QStringLiteral("ALI"), SirketYetkisi::Gorme);
    y->execute(QStringLiteral("CREATE FUNCTION F_YENI (A DOUBLE PRECISION) RETURNS DOUBLE PRECISION AS BEGIN RETURN A; END"));
    // Other attachments see the new function only after this commit.
    y->defaultTransaction().commit();
    {
        auto ali = uyeOlarak(yil(1, 2025), QStringLiteral("ALI"));
        EXPECT_FALSE(calisir(*ali, QStringLiteral("SELECT F_YENI(1) FROM RDB$DATABASE")));
    }
    // Run with the year database only, the picture one left null. The member attaches anew
    // afterwards and the call that was refused now passes.
    PersonelYetkileriniYenile(sirket, 1, y.get(), nullptr, false);
    auto ali = uyeOlarak(yil(1, 2025), QStringLiteral("ALI"));
    EXPECT_TRUE(calisir(*ali, QStringLiteral("SELECT F_YENI(1) FROM RDB$DATABASE")));
}

// Puts the company list back to a state without views, lets the schema update run in full, and
// then renews the grants as a login would.
TEST_F(YetkiVeri, AnOlderCompanyListMovesItsMembersToTheViewsAtTheAdministratorsLogin) {
    TZtTessaroGenelCmp genel;
    QStringList mesajlar;
    genel.FOnMessageHook = [&](bool& accept, TMesajHookType, const QString& t, int&) {
        mesajlar << t;
        accept = true;
    };
    TZtAdConnection c, y;
    c.setParam(QStringLiteral("Database"), sirket.param(QStringLiteral("Database")));
    c.connect();
    y.setParam(QStringLiteral("Database"), yil(1, 2025));
    y.connect();
    // a list of before: the steps up to the views', no views, the members reading the tables
    SemaGuncelle(genel, c, Str_Sirket().mid(0, 2), {}, y);
    for (const char* v : {"UYE_SIRKET_YIL", "UYE_SIRKET", "UYE_PERSONEL_YETKI", "UYE_PERSONEL_SIRKET", "UYE_PERSONEL"})
        c.execute(QStringLiteral("DROP VIEW %1").arg(QLatin1String(v)));
    c.execute(QStringLiteral("GRANT SELECT ON PERSONEL TO ALI"));
    c.defaultTransaction().commit();

    const TSemaSonuc r = SemaGuncelle(genel, c, Str_Sirket(), Proc_Sirket(), y);
    EXPECT_TRUE(r.AdimUygulandi);
    EXPECT_EQ(r.Sonraki, 4);
    EXPECT_TRUE(mesajlar.isEmpty()) << mesajlar.join('\n').toStdString();
    // what the login does after an applied step
    PersonelYetkileriniYenile(sirket, 1, nullptr, nullptr, true);
    const Haklar h = tabloHaklari(sirket, QStringLiteral("ALI"));
    EXPECT_TRUE(h.contains(QStringLiteral("UYE_PERSONEL:S")));
    EXPECT_FALSE(h.contains(QStringLiteral("PERSONEL:S")));
    auto ali = uyeOlarak(sirket.param(QStringLiteral("Database")), QStringLiteral("ALI"));
    // The query has no condition, yet returns ALI: the view itself picks the row of the attached
    // user.
    EXPECT_EQ(ali->scalar(QStringLiteral("SELECT USERNAME FROM UYE_PERSONEL")).toString(), QStringLiteral("ALI"));
    EXPECT_FALSE(calisir(*ali, QStringLiteral("SELECT COUNT(*) FROM PERSONEL")));
}

// Separates two rules: a mail may be queued only for a company the member fully uses, while the
// log is open to whoever fully uses at least one company.
TEST_F(YetkiVeri, AMemberQueuesMailAndLogsOnlyWhereItUsesACompany) {
    // ALI uses BBB and only sees AAA; VELI sees AAA alone
    sirket.execute(QStringLiteral("INSERT INTO PERSONEL (BLPRKODU, ADI, USERNAME, USERPWD) VALUES (8, 'Veli', 'VELI', 'x')"));
    sirket.execute(QStringLiteral("INSERT INTO PERSONEL_SIRKET (BLPSKODU, BLPRKODU, BLSRKODU, YETKI, YETKI_GORME) "
                                  "VALUES (3, 8, 1, '0', '1')"));
    sirket.defaultTransaction().commit();
    for (const char* u : {"ALI", "VELI"}) SirketYetkilendir(sirket, QLatin1String(u));
    // The company code is filled in per case. KAYDEDEN deliberately names another user, which the
    // check near the end relies on.
    const QString kuyruk = QStringLiteral("INSERT INTO MAILSMS_KUYRUK (BLKODU, SIRKETKODU, CALISMA_YILI, KAYDEDEN) "
                                          "VALUES (GEN_ID(MAILSMS_KUYRUK_GEN, 1), '%1', 2026, 'SYSDBA')");
    const QString log = QStringLiteral("INSERT INTO EFATURA_LOG (BLKODU, MESAJ) VALUES (GEN_ID(EFATURA_LOG_GEN, 1), 'x')");
    const struct {
        const char *user, *sirketKodu;
        bool kuyrugaYazar, logaYazar;
    } durumlar[] = {
        {"ALI", "BBB", true, true},
        {"ALI", "AAA", false, true},
        {"ALI", "YOK", false, true},
        {"VELI", "AAA", false, false},
    };
    const QString path = sirket.param(QStringLiteral("Database"));
    for (const auto& d : durumlar) {
        SCOPED_TRACE(std::string(d.user) + " " + d.sirketKodu);
        auto uye = uyeOlarak(path, QLatin1String(d.user));
        EXPECT_EQ(calisir(*uye, kuyruk.arg(QLatin1String(d.sirketKodu))), d.kuyrugaYazar);
        EXPECT_EQ(calisir(*uye, log), d.logaYazar);
    }
    // a queued row carries the member's own name, whatever it gave
    {
        auto ali = uyeOlarak(path, QStringLiteral("ALI"));
        // Commits, unlike calisir, because the administrator's connection has to read the row. The
        // attempts above were rolled back, so this is the one queued row MAX can find.
        db::Transaction tr(*ali);
        ali->execute(kuyruk.arg(QStringLiteral("BBB")), {}, &tr);
        tr.commit();
    }
    EXPECT_EQ(sirket.scalar(QStringLiteral("SELECT MAX(KAYDEDEN) FROM MAILSMS_KUYRUK")).toString().trimmed(),
              QStringLiteral("ALI"));
    // the administrator writes without a company row
    EXPECT_TRUE(calisir(sirket, kuyruk.arg(QStringLiteral("YOK"))));
    EXPECT_TRUE(calisir(sirket, log));
}
