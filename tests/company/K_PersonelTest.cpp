/*
 * Grants and revokes rights through the staff card on real, freshly made databases, then reads the
 * result back through the card, from RDB$USER_PRIVILEGES, or by attaching as the user. The fixture
 * connects the year and picture databases before it builds the card on them. The login check
 * reports through the global KullaniciYetkiHatasi and acts on the global AktifKullanici, so both
 * are set before a test and reset after it. Message texts land in a list, which lets a test assert
 * on the warning as well as on the flag.
 */
#include "company/K_PersonelU.h"
#include "company/Oturum.h"
#include "core/data/ZtAdConnection.h"
#include "core/data/ZtAdQuery.h"
#include "core/general/ZtGenel.h"
#include "platform/db/Error.h"
#include "platform/db/Transaction.h"
#include "tests/support/TestDb.h"

#include <QListWidget>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Select, insert, update and delete rights of one user on one table. The defaulted comparison lets
// one EXPECT_EQ check all four, so a right too many fails as surely as one too few.
struct Haklar {
    bool s, i, u, d;
    bool operator==(const Haklar&) const = default;
};
// Google Test finds this by argument-dependent lookup, so it has to stay in the namespace of
// Haklar. A select-only result prints as "S1 I0 U0 D0".
void PrintTo(const Haklar& h, std::ostream* os) { *os << "S" << h.s << " I" << h.i << " U" << h.u << " D" << h.d; }

// The session's year and picture databases (fresh, embedded, connected as
// their owner) and a hidden staff card on them.
class KPersonelTest : public ::testing::Test {
protected:
    void SetUp() override {
        ZtGenel1 = &genel;
        // The hook writes into this fixture's list, so it must not be called after the fixture is
        // gone.
        genel.FOnMessageHook = [this](bool& accept, TMesajHookType, const QString& text, int&) {
            messages << text;
            accept = true;
        };
        // The path is kept because one test later opens a second connection to the same file.
        yilYolu = testdb::freshDatabase(schema::DbKind::Year, dir.path());
        yil.setParam(QStringLiteral("Database"), yilYolu);
        yil.connect();
        resim.setParam(QStringLiteral("Database"), testdb::freshDatabase(schema::DbKind::Picture, dir.path()));
        resim.connect();
        kart = std::make_unique<TK_PersonelF>(yil, resim);
        AktifKullanici = QStringLiteral("ali");
        KullaniciYetkiHatasi = false;
    }
    void TearDown() override {
        // The card goes first, while its connections and ZtGenel1 still exist. After a test that
        // has already reset it, this does nothing.
        kart.reset();
        ZtGenel1 = nullptr;
        AktifKullanici.clear();
        KullaniciYetkiHatasi = false;
    }
    Haklar oku(const QString& table, const QString& user = QStringLiteral("ali")) {
        Haklar h{};
        // The update and delete flags come after the user, not next to the other two. All four are
        // plain bools, so a swap would compile and only show up as wrong rights.
        kart->YetkiOku(h.s, h.i, kart->YilSorgu(), table, user, h.u, h.d);
        return h;
    }
    // The grants of a see-only member.
    void gorme(const QString& user) {
        // Select on the listed tables comes first, then the tables a see-only member may also
        // write to. The two settings tables get insert and update, the log gets insert but no
        // update, and nothing gets delete.
        kart->TumuneYetkiVer(true, false, kart->YilSorgu(), yil, user, false, false);
        kart->YetkiVer(true, true, kart->YilSorgu(), QStringLiteral("AYAR"), user, true, false);
        kart->YetkiVer(true, true, kart->YilSorgu(), QStringLiteral("AYAR2"), user, true, false);
        kart->YetkiVer(true, true, kart->YilSorgu(), QStringLiteral("PERSONEL_LOG"), user, false, false);
    }
    void tam(const QString& user) { kart->TumuneYetkiVer(true, true, kart->YilSorgu(), yil, user, true, true); }
    // The login's check on a newly created card.
    void denetle() {
        // The return value and the global flag must say opposite things: true means the rights are
        // in order and the flag is false.
        const bool gecti = PersonelYetkiKontrol(yil, resim);
        EXPECT_EQ(gecti, !KullaniciYetkiHatasi);
    }
    int sayi(const QString& sql, TZtAdConnection& c) { return c.scalar(sql).toInt(); }
    // Declared first and so destroyed last, after the connections to the database files inside it
    // are gone.
    QTemporaryDir dir;
    TZtTessaroGenelCmp genel;
    TZtAdConnection yil, resim;
    QString yilYolu;
    std::unique_ptr<TK_PersonelF> kart;
    QStringList messages;
};

// Tells the user that there is a problem with their rights and that they should talk to the person
// in charge. It is compared as a whole, so a changed character in the message fails the test.
const QString kUyari = QStringLiteral("Kullanıcı yetkilerinizde problem var. Yetkilinizle görüşünüz...");

TEST_F(KPersonelTest, TheCardListsTheYearTablesButTheSeeOnlyExceptions) {
    QStringList list;
    for (int i = 0; i < kart->ListBoxYetki->count(); ++i) list << kart->ListBoxYetki->item(i)->text();
    EXPECT_TRUE(list.contains(QStringLiteral("KASA")));
    EXPECT_TRUE(list.contains(QStringLiteral("DELETE_LOG")));
    for (const QString& t : GormeYetkisiIstisnalari) EXPECT_FALSE(list.contains(t)) << t.toStdString();
    for (const QString& t : list) EXPECT_FALSE(t.startsWith(QStringLiteral("RDB$"))) << t.toStdString();
    EXPECT_FALSE(kart->ListBoxYetki->isVisible());
    EXPECT_EQ(kart->ListBoxYetki->objectName(), QStringLiteral("ListBoxYetki"));
}

TEST_F(KPersonelTest, GrantsGiveExactlyTheChosenPrivilegesToTheUpperCaseUser) {
    const struct { bool s, i, u, d; } cases[] = {
        {true, false, false, false}, {false, true, false, true}, {true, true, true, true}, {false, false, true, false}};
    for (const auto& c : cases) {
        // Grants add up, so each case starts from none. Without this, the select right of the
        // first case would still be there in the second, which expects insert and delete only.
        kart->YetkiSil(QStringLiteral("ali"), QStringLiteral("KASA"), kart->YilSorgu());
        kart->YetkiVer(c.s, c.i, kart->YilSorgu(), QStringLiteral("KASA"), QStringLiteral("ali"), c.u, c.d);
        EXPECT_EQ(oku(QStringLiteral("KASA")), (Haklar{c.s, c.i, c.u, c.d}));
        // Reading as "ali" and as "ALI" must give the same rights, because the name is put in
        // capitals for the grant and for the lookup.
        EXPECT_EQ(oku(QStringLiteral("KASA"), QStringLiteral("ALI")), (Haklar{c.s, c.i, c.u, c.d}));
    }
    EXPECT_EQ(sayi(QStringLiteral("SELECT COUNT(*) FROM RDB$USER_PRIVILEGES WHERE RDB$USER = 'ali'"), yil), 0);
    // nothing chosen: no statement and no grant
    kart->YetkiSil(QStringLiteral("ali"), QStringLiteral("KASA"), kart->YilSorgu());
    kart->YetkiVer(false, false, kart->YilSorgu(), QStringLiteral("KASA"), QStringLiteral("ali"), false, false);
    EXPECT_EQ(oku(QStringLiteral("KASA")), (Haklar{false, false, false, false}));
}

TEST_F(KPersonelTest, AUserNameCannotChangeTheStatement) {
    // The quote in this name would end a quoted identifier, WITH GRANT OPTION would then become
    // part of the GRANT, and the dashes would hide the rest. The whole text has to stay one user
    // name.
    const QString user = QStringLiteral("x\" WITH GRANT OPTION --");
    kart->YetkiVer(true, false, kart->YilSorgu(), QStringLiteral("KASA"), user, false, false);
    EXPECT_EQ(oku(QStringLiteral("KASA"), user), (Haklar{true, false, false, false}));
    // The stored name is in capitals, hence 'X'. A row with the grant option would mean that part
    // of the name had been read as SQL.
    EXPECT_EQ(sayi(QStringLiteral("SELECT COUNT(*) FROM RDB$USER_PRIVILEGES WHERE RDB$GRANT_OPTION = 1 "
                                  "AND RDB$USER STARTING WITH 'X'"),
                   yil),
              0);
}

TEST_F(KPersonelTest, AllTablesAndAllProceduresOfBothDatabases) {
    tam(QStringLiteral("ali"));
    const QStringList tablolar = TK_PersonelF::TabloListesi(yil);
    // The card's list and TabloListesi must agree in size, since the loops below check the rights
    // table by table from the latter.
    ASSERT_EQ(kart->ListBoxYetki->count(), tablolar.size());
    for (const QString& t : tablolar) EXPECT_EQ(oku(t), (Haklar{true, true, true, true})) << t.toStdString();
    kart->TumYetkileriSil(QStringLiteral("ali"), yil, kart->YilSorgu());
    for (const QString& t : tablolar) EXPECT_EQ(oku(t), (Haklar{false, false, false, false})) << t.toStdString();

    // X is the execute right and G the usage right, which generators and exceptions need. Table
    // rights have other letters and are not counted.
    const QString exec = QStringLiteral("SELECT COUNT(*) FROM RDB$USER_PRIVILEGES WHERE RDB$USER = 'ALI' AND "
                                        "RDB$PRIVILEGE IN ('X', 'G')");
    // Gives the number of grant rows expected: one for each procedure, generator, exception and
    // user-defined function. A null system flag counts as user-defined.
    auto nesneler = [](TZtAdConnection& c) {
        return c.procedureNames().size() + TK_PersonelF::UreticiListesi(c).size() + TK_PersonelF::IstisnaListesi(c).size() +
               c.scalar(QStringLiteral("SELECT COUNT(*) FROM RDB$FUNCTIONS WHERE COALESCE(RDB$SYSTEM_FLAG, 0) = 0")).toInt();
    };
    const int yilProc = int(nesneler(yil)), resimProc = int(nesneler(resim));
    // With nothing to grant, the comparisons below would hold as 0 = 0 and prove nothing.
    ASSERT_GT(yilProc, 0);
    ASSERT_GT(resimProc, 0);
    kart->StoredProcYetkiVer(QStringLiteral("ali"));
    EXPECT_EQ(sayi(exec, yil), yilProc);
    // The two grant methods each serve one database, so the picture database must still have no
    // rows here.
    EXPECT_EQ(sayi(exec, resim), 0);
    kart->ResimProcYetkiVer(QStringLiteral("ali"));
    EXPECT_EQ(sayi(exec, resim), resimProc);
    kart->StoredProcYetkiKaldir(QStringLiteral("ali"));
    kart->ResimProcYetkiKaldir(QStringLiteral("ali"));
    EXPECT_EQ(sayi(exec, yil), 0);
    EXPECT_EQ(sayi(exec, resim), 0);
}

TEST_F(KPersonelTest, SeeOnlyAndFullMembersPassTheLoginCheck) {
    gorme(QStringLiteral("ali"));
    tam(QStringLiteral("veli"));
    for (const char* user : {"ali", "veli", "ALI"}) {
        AktifKullanici = QString::fromLatin1(user);
        // Preset to true so that a passing check has to clear the flag, not merely leave it alone.
        KullaniciYetkiHatasi = true;
        denetle();
        EXPECT_FALSE(KullaniciYetkiHatasi) << user;
    }
    EXPECT_TRUE(messages.isEmpty());
}

TEST_F(KPersonelTest, OneRevokedTableFailsTheLoginCheck) {
    tam(QStringLiteral("ali"));
    // The other tables keep all four rights while STOK has none, and this one difference is enough
    // to fail the check.
    kart->YetkiSil(QStringLiteral("ali"), QStringLiteral("STOK"), kart->YilSorgu());
    denetle();
    EXPECT_TRUE(KullaniciYetkiHatasi);
    EXPECT_EQ(messages, QStringList{kUyari});
}

TEST_F(KPersonelTest, TheCheckStopsAtTheFirstDifference) {
    tam(QStringLiteral("ali"));
    kart->YetkiSil(QStringLiteral("ali"), QStringLiteral("STOK"), kart->YilSorgu());
    QListWidget list;
    // KASA has full rights and STOK none, so the check ends there. STOKDVZ differs from STOK
    // again, so a loop comparing neighbours to the end would warn twice.
    list.addItems({QStringLiteral("KASA"), QStringLiteral("STOK"), QStringLiteral("STOKDVZ"), QStringLiteral("AYAR")});
    kart->Kullanici_Yetkilerini_Al(&list);
    EXPECT_TRUE(KullaniciYetkiHatasi);
    EXPECT_EQ(messages.size(), 1);
    // no grant at all on any table is alike too
    AktifKullanici = QStringLiteral("kimse");
    // The flag is still true from the call above, so this call must clear it.
    kart->Kullanici_Yetkilerini_Al(&list);
    EXPECT_FALSE(KullaniciYetkiHatasi);
}

TEST_F(KPersonelTest, EmptyAndOneTableListsPass) {
    kart->YetkiVer(true, false, kart->YilSorgu(), QStringLiteral("KASA"), QStringLiteral("ali"), false, false);
    QListWidget list;
    for (const char* t : {"", "KASA"}) {
        // The empty string adds no item, so the first pass checks an empty list and the second a
        // list with KASA alone. One table has nothing to differ from.
        if (*t) list.addItem(QString::fromLatin1(t));
        KullaniciYetkiHatasi = true;
        kart->Kullanici_Yetkilerini_Al(&list);
        EXPECT_FALSE(KullaniciYetkiHatasi);
    }
    kart->Kullanici_Yetkilerini_Al(nullptr);
    EXPECT_FALSE(KullaniciYetkiHatasi);
    EXPECT_TRUE(messages.isEmpty());
}

// The engine enforces the grants for the user it is attached as.
TEST_F(KPersonelTest, ASeeOnlyMemberReadsEverythingAndWritesOnlyTheSettingsAndTheLog) {
    gorme(QStringLiteral("ali"));
    kart->StoredProcYetkiVer(QStringLiteral("ali"));
    DB_VERIFY(yil.execute(QStringLiteral("INSERT INTO KASA (BLKSKODU, KASA_ADI, YETKILISI) VALUES (1, 'K', 'Y')")));
    // Another connection sees only committed rows, and the member's count below expects this one.
    yil.Transaction().commit();
    // The card works on these connections, so it is released before they close.
    kart.reset();
    yil.disconnect();
    resim.disconnect();
    TZtAdConnection uye;
    // Attaches under the name in capitals, as the grants are stored.
    uye.setParams({QStringLiteral("Database=") + yilYolu, QStringLiteral("User_Name=ALI")});
    uye.connect();
    EXPECT_EQ(uye.scalar(QStringLiteral("SELECT COUNT(*) FROM KASA")).toInt(), 1);
    EXPECT_THROW(uye.execute(QStringLiteral("INSERT INTO KASA (BLKSKODU, KASA_ADI, YETKILISI) VALUES (2, 'L', 'Y')")), db::Error);
    EXPECT_THROW(uye.execute(QStringLiteral("DELETE FROM KASA")), db::Error);
    DB_VERIFY(uye.execute(QStringLiteral("INSERT INTO PERSONEL_LOG (BLPLKODU, DURUM) VALUES (1, '1')")));
    DB_VERIFY(uye.execute(QStringLiteral("INSERT INTO AYAR (BLAYKODU) VALUES (1)")));
    DB_VERIFY(uye.execute(QStringLiteral("UPDATE AYAR SET PARA_SIMGE = 'TL'")));
    EXPECT_THROW(uye.execute(QStringLiteral("DELETE FROM AYAR")), db::Error);
    // keys come from the generators
    QVariant key;
    // GEN_ID needs the usage right that StoredProcYetkiVer gave. The generator of a fresh database
    // stands at 0, so the first step returns 1.
    DB_VERIFY(key = uye.scalar(QStringLiteral("SELECT GEN_ID(PERSONEL_LOG_GEN, 1) FROM RDB$DATABASE")));
    EXPECT_EQ(key.toInt(), 1);
    uye.Transaction().commit();
    uye.disconnect();
}

TEST_F(KPersonelTest, DeletingAllPrivilegesOfAUser) {
    tam(QStringLiteral("ali"));
    kart->StoredProcYetkiVer(QStringLiteral("ali"));
    // The second user shows that the deletion is limited to the named one: the count for ALI must
    // drop to 0, while rows for VELI remain.
    tam(QStringLiteral("veli"));
    kart->TumYetkiDelete(QStringLiteral("ali"), kart->YilSorgu());
    EXPECT_EQ(sayi(QStringLiteral("SELECT COUNT(*) FROM RDB$USER_PRIVILEGES WHERE RDB$USER = 'ALI'"), yil), 0);
    EXPECT_GT(sayi(QStringLiteral("SELECT COUNT(*) FROM RDB$USER_PRIVILEGES WHERE RDB$USER = 'VELI'"), yil), 0);
}
} // namespace
