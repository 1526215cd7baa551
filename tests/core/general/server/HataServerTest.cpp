#include "core/data/ZtAdConnection.h"
#include "core/general/ZtGenel.h"
#include "platform/db/Error.h"
#include "tests/support/TestDb.h"

TEST(HataMesajiSunucu, WrongPasswordGetsTheLoginText) {
    const QString dir = qEnvironmentVariable("LUMORA_FBSERVER_DIR");
    ASSERT_FALSE(dir.isEmpty()) << "run through ctest";
    TZtAdConnection c;
    c.setParam("Server", "127.0.0.1");
    c.setParam("Protocol", "TCPIP");
    c.setParam("User_Name", "SYSDBA");
    c.setParam("Password", "kesinlikle-yanlis");
    c.setParam("Database", dir + "/YOK.FDB");
    QString m;
    try {
        c.SetConnected(true);
    } catch (const db::Error& e) {
        m = e.message();
    }
    ASSERT_FALSE(m.isEmpty());
    TZtGenelCmp g;
    const QString t = g.HataMesajBul(c, nullptr, m);
    EXPECT_TRUE(t.startsWith("Problem  :\r\n   Geçersiz kullanıcı adı veya parolası...")) << m.toStdString();
    EXPECT_TRUE(t.contains("kullanıcı hesabınızın kaydedildiğinden emin olunuz.."));
}
