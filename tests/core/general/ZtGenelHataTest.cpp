/*
 * Provokes real engine errors on a Firebird test database and checks the Turkish
 * problem-and-solution text that HataMesajBul makes of them. The helper hata runs a failing call
 * and hands back the engine's message, which then goes to g together with the connection it came
 * from. The connection is more than context: a lost-connection message closes it and hides the
 * main window. Phrases that are hard to provoke are passed in as plain strings instead.
 */
#include "core/data/ZtAdConnection.h"
#include "core/data/ZtAdQuery.h"
#include "core/general/ZtGenel.h"
#include "platform/db/Error.h"
#include "platform/db/Transaction.h"
#include "tests/core/general/GenelDb.h"

#include <QTemporaryDir>
#include <QWidget>

namespace {

// The engine's text of what the statement provokes.
QString hata(const std::function<void()>& f) {
    try {
        // An exception other than db::Error passes through and fails the test by itself.
        f();
    } catch (const db::Error& e) {
        return e.message();
    }
    // ADD_FAILURE records the failure without stopping, so the caller goes on with an empty
    // message.
    ADD_FAILURE() << "no error";
    return {};
}

class HataMesaji : public GenelDbTest {
protected:
    void SetUp() override {
        GenelDbTest::SetUp();
        // Three kinds of unique key in one table: the primary key, an unnamed UNIQUE that the
        // server names, and the named UQ_KULLANICI.
        DB_VERIFY(c.execute("CREATE TABLE T_GRUP (BLKODU INTEGER NOT NULL PRIMARY KEY, GRUP_ADI VARCHAR(20) UNIQUE, "
                            "USERNAME VARCHAR(20), CONSTRAINT UQ_KULLANICI UNIQUE (USERNAME))"));
        // The table has to be committed before the insert can use it; the retaining form keeps the
        // default transaction open for the next statement.
        c.Transaction().commitRetaining();
        DB_VERIFY(c.execute("INSERT INTO T_GRUP VALUES (1, 'A', 'ali')"));
        c.Transaction().commitRetaining();
    }
};

} // namespace

TEST_F(HataMesaji, UniqueKeysNameTheirTableAndColumn) {
    // Each row repeats exactly one value of the stored (1, 'A', 'ali'), so which constraint is
    // violated does not depend on the order of checking: (2, 'A', 'veli') repeats only 'A'.
    struct { const char* sql; const char* column; } cases[] = {
        {"INSERT INTO T_GRUP VALUES (2, 'A', 'veli')", "GRUP ADI"},        // a constraint the server named
        {"INSERT INTO T_GRUP VALUES (3, 'B', 'ali')", "KULLANICI ADI"},    // a constraint of our own name
        {"INSERT INTO T_GRUP VALUES (1, 'C', 'can')", "BLKODU"},           // the primary key
    };
    for (const auto& k : cases) {
        const QString m = hata([&] { c.execute(k.sql); });
        c.Transaction().rollbackRetaining();
        const QString t = g.HataMesajBul(c, nullptr, m);
        EXPECT_TRUE(t.startsWith("Problem  :\r\n   Bu veri değeri daha önce kaydedilmiş.\r\n")) << t.toStdString();
        EXPECT_TRUE(t.contains("Veri Tablosu\t: T_GRUP\r\n")) << t.toStdString();
        // The column appears in readable form: GRUP_ADI as "GRUP ADI", USERNAME as "KULLANICI
        // ADI", BLKODU unchanged.
        EXPECT_TRUE(t.contains(QString("Veri Alanı\t\t: ") + k.column + "\r\n\r\n")) << t.toStdString();
        EXPECT_TRUE(t.endsWith("Çözüm  :\r\n   Veri değerini değiştirerek yeniden kaydediniz...")) << t.toStdString();
    }
    EXPECT_EQ(g.UNIQUEMesajBul(c, "başka bir hata"), "");
}

TEST_F(HataMesaji, ProvokedErrorsGetTheirTexts) {
    // a missing database file: its name from the message, the connection left closed
    TZtAdConnection yok;
    yok.setParam("Database", dir.filePath("yok/YOK.FDB"));
    const QString io = hata([&] { yok.SetConnected(true); });
    QString t = g.HataMesajBul(yok, nullptr, io);
    EXPECT_TRUE(t.startsWith("Problem  :\r\n   Veritabanı dosyasına bağlanılamadı.\r\n   \"" + dir.filePath("yok/YOK.FDB") +
                             "\"\r\n\r\nÇözüm  :\r\n   Yolun doğruluğunu"))
        << io.toStdString() << "\n" << t.toStdString();
    // an update conflict between two transactions
    db::TransactionOptions o;
    // Without waiting, the second update fails at once. With waiting it would block this thread
    // for good, since t1 is rolled back only further down.
    o.wait = false;
    db::Transaction t1(c, o), t2(c, o);
    DB_VERIFY(c.execute("UPDATE T_GRUP SET GRUP_ADI = 'X' WHERE BLKODU = 1", {}, &t1));
    // t1 holds an uncommitted version of row 1, so t2 collides with it.
    const QString dl = hata([&] { c.execute("UPDATE T_GRUP SET GRUP_ADI = 'Y' WHERE BLKODU = 1", {}, &t2); });
    // Both updates are dropped, so row 1 keeps 'A' and no lock is left for the statements below.
    t1.rollback();
    t2.rollback();
    t = g.HataMesajBul(c, nullptr, dl);
    EXPECT_TRUE(t.contains("kullanıcı tarafından kullanılmaktadır.")) << dl.toStdString();
    EXPECT_TRUE(t.contains("\"Kaydı Yenile (Refresh)\""));
    // a member without grants (the engine enforces the user of the attachment)
    for (const char* s : {"CREATE TABLE KAYIT (A INTEGER)", "INSERT INTO KAYIT VALUES (1)"}) {
        DB_VERIFY(c.execute(s));
        c.Transaction().commitRetaining();
    }
    // UYE may read but not write, so the three statements below fail, each on a different missing
    // right.
    DB_VERIFY(c.execute("GRANT SELECT ON KAYIT TO UYE"));
    c.Transaction().commitRetaining();
    TZtAdConnection uye;
    // A second attachment to the same file, this time as UYE.
    uye.setParam("Database", path);
    uye.setParam("User_Name", "UYE");
    uye.SetConnected(true);
    struct { const char* sql; const char* text; } grants[] = {
        {"INSERT INTO KAYIT VALUES (2)", "Kayıt eklemek için yetkiniz yok."},
        {"UPDATE KAYIT SET A = 3", "Kayıt düzenlemek için yetkiniz yok."},
        {"DELETE FROM KAYIT", "Kayıt silmek için yetkiniz yok."}};
    for (const auto& k : grants) {
        const QString m = hata([&] { uye.execute(k.sql); });
        t = g.HataMesajBul(uye, nullptr, m);
        EXPECT_TRUE(t.contains(k.text)) << m.toStdString() << "\n" << t.toStdString();
        EXPECT_TRUE(t.endsWith("Program yöneticinize başvurunuz."));
    }
    uye.SetConnected(false);
}

TEST_F(HataMesaji, PhrasesInOrderAndTheFallback) {
    struct { const char* in; const char* has; } rows[] = {
        {"connection failed to host x", "Aktif bir internet bağlantısı bulunamadı..."},
        {"Connect Time Out while reading", "Aktif bir internet bağlantısı bulunamadı..."},
        {"Your user name and password are not defined.", "Geçersiz kullanıcı adı veya parolası..."},
        {"Login failed for user 'sa'", "Geçersiz kullanıcı adı veya parolası..."},
        {"out of system resources", "Yetersiz sistem kaynakları..."},
        {"Cannot modify a read-only dataset", "Kayıt düzenlemek için yetkiniz yok."},
        {"ADI alanı değiştirilemez.", "Kayıt düzenlemek için yetkiniz yok."},
        {"New size specified for column ADI must be at least 40 characters", "önceki alan boyutundan küçük olamaz."},
        {"sqlite: database is locked", "Yerel veritabanı üzerinde şuan devam eden bir işlem var"},
        {"I/O error for file \"C:\\\\VERI\\\\A.FDB\"\nError while trying to open file", "   \"C:\\\\VERI\\\\A.FDB\""},
    };
    // Only the deciding phrase is compared. In the last row both sides hold doubled backslashes,
    // so the path must come through unchanged.
    for (const auto& r : rows) EXPECT_TRUE(g.HataMesajBul(c, nullptr, r.in).contains(r.has)) << r.in;
    // An unknown message is kept whole after a fixed first line.
    EXPECT_EQ(g.HataMesajBul(c, nullptr, "tuhaf bir şey"), "Programda bir hatayla karşılaşıldı!..\r\ntuhaf bir şey");
    // a lost connection closes the connection and the main window
    QWidget main;
    main.show();
    g.MainForm = &main;
    const QString t = g.HataMesajBul(c, nullptr, "Unable to complete network request to host \"sunucu\".");
    EXPECT_TRUE(t.contains("3050 nolu portu açmanız"));
    EXPECT_FALSE(c.Connected());
    EXPECT_FALSE(main.isVisible());
    // Reopened so that the next message has an open connection to close.
    c.SetConnected(true);
    g.HataMesajBul(c, nullptr, "Connection lost to database");
    EXPECT_FALSE(c.Connected());
    // main is a local, so the pointer must be cleared before it goes out of scope.
    g.MainForm = nullptr;
    c.SetConnected(true);
}
