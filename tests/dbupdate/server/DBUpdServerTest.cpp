// The update program through the Firebird server of this machine.
#include "core/general/ZtGenel.h"
#include "dbupdate/DBUpdU.h"
#include "platform/db/Script.h"
#include "platform/db/Transaction.h"
#include "tests/dbupdate/EskiSema.h"
#include "tests/support/MesajKaydi.h"
#include "tests/support/TestDb.h"

#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTemporaryDir>

// Through the Firebird server of this machine ("localhost:folder"): the server
// checks SYSDBA's password.
TEST(DBUpdSunucu, TheServerChecksThePasswordAndTheRunGoesThroughIt) {
    // An unset variable and an empty one both read as an empty string, so the test skips itself
    // unless the variable names a folder.
    const QString kok = qEnvironmentVariable("LUMORA_FBSERVER_DIR");
    if (kok.isEmpty()) GTEST_SKIP() << "needs the fbserver fixture";
    const QString pw = testdb::sysdbaPassword();
    ASSERT_FALSE(pw.isEmpty());
    QTemporaryDir d(kok + "/dbupd-XXXXXX");
    ASSERT_TRUE(d.isValid());
    const QString veri = d.path() + "/Data", yil = veri + "/ABC/2024";
    for (const QString& k : {d.path(), veri, veri + "/ABC", yil}) {
        QDir().mkpath(k);
        // 0x7777 gives read, write and execute to owner, user, group and others. The server
        // process creates the database files under its own account, and QTemporaryDir makes a
        // folder for its owner alone.
        QFile::setPermissions(k, QFileDevice::Permissions(0x7777));
    }
    auto olustur = [&](const QString& path, const QString& ddl) {
        db::Connection c;
        c.setParams({"Server=localhost", "Database=" + path, "User_Name=SYSDBA", "Password=" + pw});
        c.create();
        // Each statement is committed by itself, because Firebird lets later statements use a new
        // table only after the CREATE has been committed; the INSERT lines rely on this.
        for (const QString& st : db::splitScript(ddl)) {
            c.execute(st);
            c.defaultTransaction().commit();
        }
    };
    olustur(veri + "/SIRKET.FDB", QString(eskisema::kEskiSirket) + "INSERT INTO SIRKET VALUES (1, 'ABC', 'ABC', '0', NULL);"
                                                       "INSERT INTO SIRKET_YIL VALUES (1, 1, 2024);");
    olustur(yil + "/LUMORA.FDB", eskisema::kEskiYil);

    TZtGenelCmp g;
    QStringList mesajlar;
    g.FOnMessageHook = testdb::mesajKaydi(mesajlar);
    QTemporaryDir logDir;
    dbupd::TDataModule1 dm;
    dbupd::TForm1 form(dm, g);
    form.LogKlasoru = logDir.path();
    // GirisSor holds this variable by reference, so changing it between two clicks changes the
    // password the form receives.
    QString sifre = "yanlis";
    form.GirisSor = [&](dbupd::TK_PasswordF& f) {
        f.EditPass->setText(sifre);
        return true;
    };
    form.EditDataYolu->setText("localhost:" + veri);
    form.Button9Click();
    // Stops here on any other count, since the next line indexes the first message.
    ASSERT_EQ(mesajlar.size(), 1);
    EXPECT_TRUE(mesajlar[0].contains(veri + "/SIRKET.FDB"));

    sifre = pw;
    mesajlar.clear();
    form.Button9Click();
    EXPECT_EQ(mesajlar, QStringList{QString::fromUtf8("Lumora 7 veritabanı güncelleme işlemi tamamlandı")});
    // The log is that of the same form whose first run was refused, so a count of 1 also shows
    // that the refused run logged no such step.
    EXPECT_EQ(form.RichLOG->toPlainText().count("\tUPDATE70204\tOK..."), 1) << form.RichLOG->toPlainText().toStdString();
    dm.Lumora_DB.disconnect();
    dm.Sirket_DB.disconnect();
}
