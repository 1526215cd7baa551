// The staff rules against the loopback server's user service: the
// company-list database is embedded (its grants are read back), the users
// live on the server.
#include "company/D_Sirket.h"
#include "company/PersonelYetki.h"
#include "core/general/ZtGenel.h"
#include "platform/db/Abort.h"
#include "platform/db/ServiceManager.h"
#include "platform/db/Statement.h"
#include "tests/support/MesajKaydi.h"
#include "tests/support/TestDb.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QSet>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// The process id is part of the name because the server's user list is shared: two test processes
// running at once then work on different users. With process id 4711 the name is UYE4711. It is in
// upper case because the saved USERNAME is compared with it exactly.
const QString kUye = QStringLiteral("UYE%1").arg(QCoreApplication::applicationPid());

// The company list is a new embedded database for each test, while the users live on a server that
// outlasts the test. Tests act through s and its datasets, then check the rows with sayi and
// haklar and the server's users with sunucudaVar. That last check goes through sm, a service
// connection of the fixture's own, so it does not depend on the address the code under test uses.
class PersonelServer : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_FALSE(qEnvironmentVariable("LUMORA_FBSERVER_DIR").isEmpty())
            << "run through ctest: the fbserver fixture starts the server";
        ASSERT_FALSE(testdb::sysdbaPassword().isEmpty());
        // The global points at a member of this fixture, so TearDown has to clear it before the
        // fixture is destroyed.
        ZtGenel1 = &genel;
        genel.FOnMessageHook = testdb::mesajKaydi(mesajlar, &cevap);
        genel.LoginUserName = QStringLiteral("SYSDBA");
        genel.LoginUserPass = testdb::sysdbaPassword();
        sm.server = QStringLiteral("localhost");
        sm.password = testdb::sysdbaPassword();
        // Attaching comes before temizle, which lists and deletes users through sm.
        sm.attach();
        // A run that broke off may have left its users on the server. One of them would make a new
        // member's name look taken.
        temizle();
        s = std::make_unique<TD_Sirket>();
        D_Sirket = s.get();
        // the server opens the company-list database of the user service
        kok = qEnvironmentVariable("LUMORA_FBSERVER_DIR") +
              QStringLiteral("/personel%1_%2")
                  .arg(QCoreApplication::applicationPid())
                  .arg(QString::fromLatin1(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        // The folder name repeats when a process id does, so what an earlier run left there is
        // removed first.
        QDir(kok).removeRecursively();
        s->VeriDizini = kok + QStringLiteral("/Data/");
        QDir().mkpath(s->VeriDizini);
        const QString db = testdb::freshDatabase(schema::DbKind::Company, s->VeriDizini, QStringLiteral("SIRKET.FDB"));
        // The server may run under another account than the test, and it needs to pass through
        // both folders and write in them, not just reach the database file.
        for (const QString& k : {kok, kok + QStringLiteral("/Data")})
            QFile::setPermissions(k, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadGroup |
                                         QFile::WriteGroup | QFile::ExeGroup | QFile::ReadOther | QFile::WriteOther |
                                         QFile::ExeOther);
        QFile::setPermissions(db, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::WriteGroup |
                                      QFile::ReadOther | QFile::WriteOther);
        // No Server parameter is set here, so the database is opened embedded. The last test
        // replaces these parameters to go through the server.
        s->Sirket_DB.setParam(QStringLiteral("Database"), db);
        s->Sirket_DB.setParam(QStringLiteral("User_Name"), QStringLiteral("SYSDBA"));
        s->Sirket_DB.connect();
        // Two companies are the reason why a saved member is later expected to have two rows in
        // PERSONEL_SIRKET and two in PERSONEL_YETKI.
        for (int k : {1, 2})
            s->Sirket_DB.execute(QStringLiteral("INSERT INTO SIRKET (BLSIRKETKODU, SIRKETKODU, KISAAD, TICARIUNVAN) "
                                                "VALUES (?, ?, ?, 'Unvan')"),
                                 {k, QStringLiteral("S%1").arg(k), QStringLiteral("Sirket %1").arg(k)});
        s->Sirket_Tr.commitRetaining();
        s->Personel_Ds.open();
    }
    // GoogleTest calls this even when an assertion stopped SetUp, so kok may still be empty. An
    // empty QDir path means the current directory, which must not be removed. The module goes
    // first so that its database is closed before the folder is deleted. YerelSunucu and
    // PersonelKartiAcik are globals that tests change, and they are put back for the next one.
    void TearDown() override {
        s.reset();
        temizle();
        if (!kok.isEmpty()) QDir(kok).removeRecursively();
        ZtGenel1 = nullptr;
        YerelSunucu = QStringLiteral("localhost");
        PersonelKartiAcik = false;
    }
    // Only the two names these tests create are deleted, so other users of the same server stay.
    void temizle() {
        for (const QString& u : {kUye, kUye + QStringLiteral("B")})
            if (sunucudaVar(u)) sm.deleteUser(u);
    }
    bool sunucudaVar(const QString& ad) {
        for (const db::ServiceUser& u : sm.users())
            if (u.name.compare(ad, Qt::CaseInsensitive) == 0) return true;
        return false;
    }
    // Leaves the new row pending in the dataset: nothing is checked or stored until kaydet posts
    // it, and a refused row has to be cancelled by the test.
    void yeni(const QString& ad, const QString& sifre = QStringLiteral("sifre1")) {
        auto& p = s->Personel_Ds;
        p.append();
        p.fieldByName(QStringLiteral("ADI")).setValue(QStringLiteral("Ayşe"));
        p.fieldByName(QStringLiteral("SOYADI")).setValue(QStringLiteral("Demir"));
        p.fieldByName(QStringLiteral("USERNAME")).setValue(ad);
        p.fieldByName(QStringLiteral("USERPWD")).setValue(sifre);
    }
    // post and remove as a button runs them: a silent abort ends the action
    bool kaydet() {
        // Only the silent abort becomes false. Another exception passes through and fails the
        // test, so false means that the action was refused, not that something broke.
        try {
            s->Personel_Ds.post();
            return true;
        } catch (const db::SilentAbort&) {
            return false;
        }
    }
    // Removes the row the cursor is on, so the test must have placed it there.
    bool sil() {
        try {
            s->Personel_Ds.remove();
            return true;
        } catch (const db::SilentAbort&) {
            return false;
        }
    }
    int sayi(const QString& sql) { return s->Sirket_DB.scalar(sql).toInt(); }
    // Gives entries such as UYE_SIRKET:S, the relation and the letter of the privilege. The system
    // columns are padded with blanks, hence the TRIM. Object type 0 limits the result to tables
    // and views.
    QSet<QString> haklar(const QString& user) {
        QSet<QString> h;
        db::Statement q(s->Sirket_DB);
        q.prepare(QStringLiteral("SELECT TRIM(RDB$RELATION_NAME), TRIM(RDB$PRIVILEGE) FROM RDB$USER_PRIVILEGES "
                                 "WHERE RDB$USER = ? AND RDB$OBJECT_TYPE = 0"));
        q.setParams({user});
        q.execute();
        while (q.fetch()) h << q.value(0).toString() + QLatin1Char(':') + q.value(1).toString();
        return h;
    }
    QString kok;
    TZtTessaroGenelCmp genel;
    std::unique_ptr<TD_Sirket> s;
    QStringList mesajlar;
    int cevap = 6;
    db::ServiceManager sm;
};

} // namespace

TEST_F(PersonelServer, AMemberAddedIsAServerUserWithRowsForEveryCompanyAndTheListedPrivileges) {
    // Typed in lower case on purpose: the checks below expect the name in upper case in the row.
    yeni(kUye.toLower());
    ASSERT_TRUE(kaydet()) << mesajlar.join('\n').toStdString();
    ASSERT_TRUE(mesajlar.isEmpty()) << mesajlar.join('\n').toStdString();
    EXPECT_FALSE(s->Personel_Ds.editing());
    EXPECT_TRUE(sunucudaVar(kUye));
    EXPECT_EQ(s->Personel_Ds.fieldByName(QStringLiteral("USERNAME")).asString(), kUye);
    const QString pwd = s->Personel_Ds.fieldByName(QStringLiteral("USERPWD")).asString();
    EXPECT_TRUE(SifreSaklanmis(pwd));
    // The stored password can be turned back into the typed one, with a key file whose path is
    // derived from the database's path.
    EXPECT_EQ(SifreAc(pwd, PersonelAnahtarDosyasi(s->Sirket_DB.param(QStringLiteral("Database")))), QStringLiteral("sifre1"));
    EXPECT_EQ(sayi(QStringLiteral("SELECT COUNT(*) FROM PERSONEL_SIRKET WHERE YETKI = '0'")), 2);
    EXPECT_EQ(sayi(QStringLiteral("SELECT COUNT(*) FROM PERSONEL_YETKI WHERE DOVIZ_GOR = '1'")), 2);
    const QSet<QString> beklenen{"UYE_SIRKET:S", "UYE_SIRKET_YIL:S", "UYE_PERSONEL:S", "UYE_PERSONEL_SIRKET:S",
                                 "UYE_PERSONEL_YETKI:S", "EFATURA_LOG:I", "MAILSMS_KUYRUK:I"};
    // The sets must be equal, so one privilege too many fails as surely as a missing one.
    EXPECT_EQ(haklar(kUye), beklenen);

    // a second member over the same server user name is refused
    yeni(kUye);
    EXPECT_FALSE(kaydet());
    EXPECT_EQ(mesajlar, QStringList{QStringLiteral("Bu kullanıcı adı daha önce kaydedilmiş. Lütfen değiştiriniz.")});
    // The refused row is still pending and is dropped before the cursor moves to the saved member.
    s->Personel_Ds.cancel();

    // the deletion takes the rows, the grants and the server user
    mesajlar.clear();
    s->Personel_Ds.first();
    ASSERT_TRUE(sil()) << mesajlar.join('\n').toStdString();
    EXPECT_FALSE(sunucudaVar(kUye));
    EXPECT_EQ(sayi(QStringLiteral("SELECT COUNT(*) FROM PERSONEL")), 0);
    EXPECT_EQ(sayi(QStringLiteral("SELECT COUNT(*) FROM PERSONEL_SIRKET")), 0);
    EXPECT_EQ(sayi(QStringLiteral("SELECT COUNT(*) FROM PERSONEL_YETKI")), 0);
    EXPECT_EQ(sayi(QStringLiteral("SELECT COUNT(*) FROM RDB$USER_PRIVILEGES WHERE RDB$USER = '%1'").arg(kUye)), 0);
}

TEST_F(PersonelServer, ReservedTakenAndMalformedNamesChangeNothing) {
    // a server user that no staff row names belongs to someone else
    db::ServiceUser baska;
    // Named after kUye so that temizle removes this user too.
    baska.name = kUye + QStringLiteral("B");
    baska.password = QStringLiteral("baska1");
    sm.addUser(baska);
    const QString ayni = QStringLiteral("Bu kullanıcı adı daha önce kaydedilmiş. Lütfen değiştiriniz.");
    // ayniMi selects the expected message: true for a name already taken or reserved, false for
    // one that breaks the naming rule. The lower-case sysdba shows that case makes no difference.
    // The name with the quotation mark would end a quoted name early in a GRANT, and the last one
    // is 17 letters long.
    const struct { QString ad; bool ayniMi; } cases[] = {
        {QStringLiteral("SYSDBA"), true},        {QStringLiteral("sysdba"), true},
        {QStringLiteral("YETKILI"), true},       {QStringLiteral("PUBLIC"), true},
        {baska.name, true},                      {QStringLiteral("ab-c"), false},
        {QStringLiteral("A\" TO PUBLIC"), false}, {QStringLiteral("ABCDEFGHIJKLMNOPQ"), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.ad.toStdString());
        mesajlar.clear();
        yeni(c.ad);
        EXPECT_FALSE(kaydet());
        ASSERT_EQ(mesajlar.size(), 1);
        if (c.ayniMi) EXPECT_EQ(mesajlar[0], ayni);
        else EXPECT_TRUE(mesajlar[0].contains(QStringLiteral("A-Z"))) << mesajlar[0].toStdString();
        EXPECT_TRUE(s->Personel_Ds.editing());
        // Each case starts from a clean dataset; otherwise the next append would meet the refused
        // row.
        s->Personel_Ds.cancel();
        EXPECT_EQ(sayi(QStringLiteral("SELECT COUNT(*) FROM PERSONEL")), 0);
        EXPECT_EQ(sayi(QStringLiteral("SELECT COUNT(*) FROM PERSONEL_SIRKET")), 0);
        // users' privileges (the schema's triggers hold their own)
        EXPECT_EQ(sayi(QStringLiteral("SELECT COUNT(*) FROM RDB$USER_PRIVILEGES WHERE RDB$USER <> 'SYSDBA' "
                                      "AND RDB$USER <> 'PUBLIC' AND RDB$USER_TYPE = 8")),
                  0);
    }
    // SYSDBA's password still opens the service
    db::ServiceManager again;
    // A new connection is needed, because sm was attached before the refused saves and would not
    // notice a changed password.
    again.server = QStringLiteral("localhost");
    again.password = testdb::sysdbaPassword();
    EXPECT_NO_THROW(again.attach());
}

TEST_F(PersonelServer, AnUnreachableServiceSavesNothing) {
    // The host/port form points at port 1, where no Firebird server is expected. Only the code
    // under test uses this address; sm keeps its connection to the real server.
    YerelSunucu = QStringLiteral("localhost/1");
    yeni(kUye);
    EXPECT_FALSE(kaydet());
    ASSERT_EQ(mesajlar.size(), 1);
    EXPECT_TRUE(mesajlar[0].startsWith(QStringLiteral("Firebird sunucusunun kullanıcı servisine ulaşılamadı")));
    EXPECT_TRUE(s->Personel_Ds.editing());
    s->Personel_Ds.cancel();
    EXPECT_EQ(sayi(QStringLiteral("SELECT COUNT(*) FROM PERSONEL")), 0);
    YerelSunucu = QStringLiteral("localhost");
    EXPECT_FALSE(sunucudaVar(kUye));
}

TEST_F(PersonelServer, AServiceFailureMidSaveRollsBackWhole) {
    yeni(kUye);
    ASSERT_TRUE(kaydet()) << mesajlar.join('\n').toStdString();
    // Kept in its stored form, to be compared with the column after the rollback.
    const QString eski = s->Personel_Ds.fieldByName(QStringLiteral("USERPWD")).asString();
    ASSERT_TRUE(s->PerSirket_Ds.active());
    // the member's new password and a company right, while the server goes away
    PersonelKartiAcik = true;
    // The address changes only when the save calls this function, so the save begins with a
    // reachable server and loses it on the way.
    s->PerSirketKaydediliyor = [] { YerelSunucu = QStringLiteral("localhost/1"); };
    s->Personel_Ds.edit();
    s->Personel_Ds.fieldByName(QStringLiteral("USERPWD")).setValue(QStringLiteral("yeni22"));
    // kaydet posts Personel_Ds alone; this edit is still pending when it runs, so the failure has
    // to undo changes to two tables.
    s->PerSirket_Ds.edit();
    s->PerSirket_Ds.fieldByName(QStringLiteral("YETKI")).setValue(QStringLiteral("1"));
    mesajlar.clear();
    EXPECT_FALSE(kaydet());
    ASSERT_EQ(mesajlar.size(), 1);
    EXPECT_TRUE(mesajlar[0].startsWith(QStringLiteral("Firebird sunucusunun kullanıcı servisine ulaşılamadı")));
    EXPECT_TRUE(s->Personel_Ds.editing()) << "back in edit with what was typed";
    s->PerSirketKaydediliyor = nullptr;
    YerelSunucu = QStringLiteral("localhost");
    s->Personel_Ds.cancel();
    // There is one member, so the query needs no condition.
    EXPECT_EQ(s->Sirket_DB.scalar(QStringLiteral("SELECT USERPWD FROM PERSONEL")).toString(), eski);
    EXPECT_EQ(sayi(QStringLiteral("SELECT COUNT(*) FROM PERSONEL_SIRKET WHERE YETKI = '1'")), 0);
    EXPECT_TRUE(sunucudaVar(kUye));
}

TEST_F(PersonelServer, AMemberWhoseServerUserIsGoneIsSavedAndDeleted) {
    const QString anahtar = PersonelAnahtarDosyasi(s->Sirket_DB.param(QStringLiteral("Database")));
    // Written by SQL, past the dataset, so that no server user is created. The password is stored
    // with this database's own key, as a normal save would have left it.
    s->Sirket_DB.execute(QStringLiteral("INSERT INTO PERSONEL (BLPRKODU, ADI, SOYADI, USERNAME, USERPWD) "
                                        "VALUES (5, 'Ali', 'Kaya', ?, ?)"),
                         {kUye, SifreSakla(QStringLiteral("eski11"), anahtar)});
    s->Sirket_Tr.commitRetaining();
    // Reopening makes the dataset read the row that was inserted behind its back.
    s->Personel_Ds.close();
    s->Personel_Ds.open();
    ASSERT_FALSE(sunucudaVar(kUye));
    s->Personel_Ds.edit();
    // Only the first name changes. No password is typed, yet the save still has to create the
    // missing user.
    s->Personel_Ds.fieldByName(QStringLiteral("ADI")).setValue(QStringLiteral("Veli"));
    ASSERT_TRUE(kaydet()) << mesajlar.join('\n').toStdString();
    ASSERT_TRUE(mesajlar.isEmpty()) << mesajlar.join('\n').toStdString();
    EXPECT_TRUE(sunucudaVar(kUye)) << "saving adds the missing user";
    // Taken away again directly on the server, so the deletion meets the same gap as the save did.
    sm.deleteUser(kUye);
    ASSERT_TRUE(sil()) << mesajlar.join('\n').toStdString();
    EXPECT_EQ(mesajlar.size(), 1) << "only the confirmation: a missing user counts as deleted";
    EXPECT_EQ(sayi(QStringLiteral("SELECT COUNT(*) FROM PERSONEL")), 0);
}

// The company list opened through the server, as on a server installation:
// the server's own security database holds the users (a database name sent
// to the user service would name a security database).
TEST_F(PersonelServer, AMemberIsAddedWithTheCompanyListOpenedThroughTheServer) {
    const QString db = s->Sirket_DB.param(QStringLiteral("Database"));
    s->Personel_Ds.close();
    s->Sirket_DB.disconnect();
    // The whole parameter list is replaced. The password is needed now because the server checks
    // it, which the embedded engine does not.
    s->Sirket_DB.setParams({QStringLiteral("Server=localhost"), QStringLiteral("Database=") + db,
                            QStringLiteral("User_Name=SYSDBA"), QStringLiteral("Password=") + testdb::sysdbaPassword()});
    s->Sirket_DB.connect();
    s->Personel_Ds.open();
    yeni(kUye);
    ASSERT_TRUE(kaydet()) << mesajlar.join('\n').toStdString();
    EXPECT_TRUE(mesajlar.isEmpty()) << mesajlar.join('\n').toStdString();
    EXPECT_TRUE(sunucudaVar(kUye));
    // the member logs in with that password and reads its row
    db::Connection c;
    c.setParams({QStringLiteral("Server=localhost"), QStringLiteral("Database=") + db,
                 QStringLiteral("User_Name=") + kUye, QStringLiteral("Password=sifre1")});
    ASSERT_NO_THROW(c.connect());
    // The count reads through the member's own login, so it also needs the SELECT privilege
    // granted by the save.
    EXPECT_EQ(c.scalar(QStringLiteral("SELECT COUNT(*) FROM UYE_PERSONEL WHERE USERNAME = ?"), {kUye}).toInt(), 1);
    c.disconnect();
    // the password changed and the member deleted through the same service
    s->Personel_Ds.edit();
    s->Personel_Ds.fieldByName(QStringLiteral("USERPWD")).setValue(QStringLiteral("yeni22"));
    ASSERT_TRUE(kaydet()) << mesajlar.join('\n').toStdString();
    // A password is checked when a connection opens, so c was closed and has to connect again to
    // prove the change.
    c.setParam(QStringLiteral("Password"), QStringLiteral("yeni22"));
    EXPECT_NO_THROW(c.connect());
    c.disconnect();
    ASSERT_TRUE(sil()) << mesajlar.join('\n').toStdString();
    EXPECT_FALSE(sunucudaVar(kUye));
}
