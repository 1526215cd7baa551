/*
 * Checks the rows that OturumLoguYaz adds to PERSONEL_LOG at login (true) and logout (false). The
 * fixture connects a general data module to a fresh year database and publishes it through
 * D_Genel. A test names the user with oturum, calls OturumLoguYaz and reads the table back through
 * a new query. The writer takes user, module and time from shared state, so all of these must be
 * set before the call.
 */
#include "company/K_PersonelU.h"
#include "company/Oturum.h"
#include "core/general/ZtGenel.h"
#include "platform/Clock.h"
#include "platform/db/Field.h"
#include "shell/generaldata/D_Genel.h"
#include "tests/support/TestDb.h"

#include <QDate>
#include <QSysInfo>
#include <QTemporaryDir>
#include <QTime>
#include <gtest/gtest.h>

namespace {

// The session log on a fresh year database of the general data module.
class OturumLoguTest : public ::testing::Test {
protected:
    void SetUp() override {
        // ZtGenel1 is set before the module is made and cleared after the module is gone, so it is
        // valid for the module's whole life.
        ZtGenel1 = &genel;
        g = std::make_unique<TD_Genel>();
        D_Genel = g.get();
        yol = testdb::freshDatabase(schema::DbKind::Year, dir.path());
        g->Lumora_DB.setParam(QStringLiteral("Database"), yol);
        g->Lumora_DB.connect();
    }
    void TearDown() override {
        // The clock a test installs reads a local variable of that test, so it must be dropped
        // once the test body has ended.
        platform::setClock({});
        g.reset();
        ZtGenel1 = nullptr;
        AktifKullanici.clear();
        AktifKullaniciAdi.clear();
        AktifKullaniciSoyadi.clear();
    }
    void oturum(const char* user, const char* adi, const char* soyadi) {
        AktifKullanici = QString::fromUtf8(user);
        AktifKullaniciAdi = QString::fromUtf8(adi);
        AktifKullaniciSoyadi = QString::fromUtf8(soyadi);
    }
    // The rows as the program reads them back, in key order.
    std::unique_ptr<TZtAdQuery> satirlar() {
        // A new query for each call stands on the first row after the open. The caller moves it on
        // with next.
        auto q = std::make_unique<TZtAdQuery>(g->Lumora_DB);
        q->setSql(QStringLiteral("SELECT * FROM PERSONEL_LOG ORDER BY BLPLKODU"));
        q->open();
        return q;
    }
    static QVariant v(TZtAdQuery& q, const char* n) { return q.fieldByName(QString::fromLatin1(n)).value(); }
    QTemporaryDir dir;
    TZtTessaroGenelCmp genel;
    std::unique_ptr<TD_Genel> g;
    QString yol;
};

TEST_F(OturumLoguTest, LoginAndLogoutRowsOfAStaffMember) {
    oturum("ali", "Ali", "Şahin");
    // In just before midnight, out just after.
    const QDateTime giris(QDate(2026, 12, 15), QTime(23, 59, 59)), cikis(QDate(2026, 12, 16), QTime(0, 0, 1));
    QDateTime saat = giris;
    // The clock captures saat by reference, so assigning to saat moves the time without installing
    // a new clock.
    platform::setClock([&saat] { return saat; });
    OturumLoguYaz(true);
    saat = cikis;
    OturumLoguYaz(false);
    auto q = satirlar();
    // Stops here on a wrong count, since the loop below would read past the last row.
    ASSERT_EQ(q->recordCount(), 2);
    const struct {
        const char* durum;
        QDateTime an;
    } beklenen[] = {{"1", giris}, {"0", cikis}};
    for (const auto& b : beklenen) {
        EXPECT_EQ(v(*q, "DURUM").toString(), QString::fromLatin1(b.durum));
        EXPECT_EQ(v(*q, "USERNAME").toString(), QStringLiteral("ali"));
        EXPECT_EQ(v(*q, "ADI").toString(), QStringLiteral("Ali"));
        EXPECT_EQ(v(*q, "SOYADI").toString(), QString::fromUtf8("Şahin"));
        EXPECT_EQ(v(*q, "MAKINA_ADI").toString(), QSysInfo::machineHostName());
        // Date and time are separate columns and must come from the same moment: 15 December with
        // 23:59:59, then 16 December with 00:00:01.
        EXPECT_EQ(v(*q, "TARIHI").toDate(), b.an.date());
        EXPECT_EQ(v(*q, "SAATI").toTime(), b.an.time());
        q->next();
    }
    // the rows are committed: another connection sees them
    db::Connection baska;
    // A second connection does not see uncommitted rows, so a count of 2 proves that the writer
    // committed.
    baska.setParam(QStringLiteral("Database"), yol);
    baska.connect();
    EXPECT_EQ(baska.scalar(QStringLiteral("SELECT COUNT(*) FROM PERSONEL_LOG")).toInt(), 2);
    // The writer must leave its dataset closed.
    EXPECT_FALSE(g->PerLog_Ds.active());
}

TEST_F(OturumLoguTest, AdministratorRowsCarryOnlyTheUserName) {
    oturum("Yetkili", "Yetkili", "");
    OturumLoguYaz(true);
    auto q = satirlar();
    ASSERT_EQ(q->recordCount(), 1);
    EXPECT_EQ(v(*q, "USERNAME").toString(), QStringLiteral("Yetkili"));
    // The global holds the first name "Yetkili", yet the column stays null: for the administrator
    // the name is left out, not copied.
    EXPECT_TRUE(v(*q, "ADI").isNull());
    EXPECT_TRUE(v(*q, "SOYADI").isNull());
    EXPECT_EQ(v(*q, "DURUM").toString(), QStringLiteral("1"));
}

TEST_F(OturumLoguTest, TheKeyComesFromTheGenerator) {
    oturum("ali", "Ali", "Can");
    // The sequence stands at 41 after this, so the two rows get 42 and 43.
    g->Lumora_DB.execute(QStringLiteral("ALTER SEQUENCE PERSONEL_LOG_GEN RESTART WITH 41"));
    g->Lumora_DB.Transaction().commitRetaining();
    OturumLoguYaz(true);
    OturumLoguYaz(false);
    auto q = satirlar();
    EXPECT_EQ(v(*q, "BLPLKODU").toDouble(), 42.0);
    q->next();
    EXPECT_EQ(v(*q, "BLPLKODU").toDouble(), 43.0);
}

TEST_F(OturumLoguTest, NothingIsWrittenWithoutTheYearDatabase) {
    oturum("ali", "Ali", "Can");
    // A logout with the connection already cut must pass quietly. Connecting again afterwards
    // serves to count the rows.
    g->BaglantiKes(g->Lumora_DB);
    EXPECT_NO_THROW(OturumLoguYaz(false));
    g->Lumora_DB.connect();
    EXPECT_EQ(g->Lumora_DB.scalar(QStringLiteral("SELECT COUNT(*) FROM PERSONEL_LOG")).toInt(), 0);
}

// A see-only member attached under its own name writes its rows.
TEST_F(OturumLoguTest, ASeeOnlyMemberWritesItsRows) {
    {
        TZtAdConnection resim;
        resim.setParam(QStringLiteral("Database"), testdb::freshDatabase(schema::DbKind::Picture, dir.path()));
        resim.connect();
        // The block ends the form and the picture connection before the year database is
        // disconnected below.
        TK_PersonelF k(g->Lumora_DB, resim);
        k.TumuneYetkiVer(true, false, k.YilSorgu(), g->Lumora_DB, QStringLiteral("ali"), false, false);
        // The general grant above passes false as its second argument and this one, for
        // PERSONEL_LOG alone, passes true. The login row further down depends on it.
        k.YetkiVer(true, true, k.YilSorgu(), QStringLiteral("PERSONEL_LOG"), QStringLiteral("ali"), false, false);
        k.StoredProcYetkiVer(QStringLiteral("ali"));
    }
    g->BaglantiKes(g->Lumora_DB);
    // The new name takes effect at the next connect, hence the disconnect before it. The row still
    // says 'ali', because USERNAME comes from AktifKullanici and not from the database login.
    g->Lumora_DB.setParam(QStringLiteral("User_Name"), QStringLiteral("ALI"));
    g->Lumora_DB.connect();
    oturum("ali", "Ali", "Can");
    OturumLoguYaz(true);
    EXPECT_EQ(g->Lumora_DB.scalar(QStringLiteral("SELECT COUNT(*) FROM PERSONEL_LOG WHERE USERNAME = 'ali'")).toInt(), 1);
}

} // namespace
