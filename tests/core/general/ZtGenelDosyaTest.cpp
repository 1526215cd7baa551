#include "core/data/ZtAdConnection.h"
#include "core/data/ZtAdQuery.h"
#include "core/general/ZtGenel.h"
#include "core/util/ZtKurulum.h"
#include "platform/db/Transaction.h"
#include "tests/core/general/WriteFile.h"
#include "tests/support/AdDbTest.h"
#include "tests/support/MesajKaydi.h"

#include <QBuffer>
#include <QDir>
#include <QImage>
#include <QLabel>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <zlib.h>

namespace {

// The picture database and a second table carrying every stored-file column.
class StoredFiles : public testdb::AdDbTest {
protected:
    schema::DbKind kind() const override { return schema::DbKind::Picture; }
    void SetUp() override {
        AdDbTest::SetUp();
        qputenv("LUMORA_HOME", home.path().toUtf8());
        DB_VERIFY(c.execute("CREATE TABLE DOSYA_T (BLKODU INTEGER NOT NULL PRIMARY KEY, DOSYA BLOB SUB_TYPE 0, "
                            "ZIPLI_DOSYA SMALLINT, DOSYAADI VARCHAR(75), BAGKODU VARCHAR(30), "
                            "DOSYA_KAPASITE INTEGER, OZELKODU VARCHAR(30))"));
        c.Transaction().commitRetaining();
        g.FOnMessageHook = testdb::mesajKaydi(shown);
    }
    void TearDown() override {
        qunsetenv("LUMORA_HOME");
        AdDbTest::TearDown();
    }
    std::unique_ptr<TZtAdQuery> query(const QString& sql) {
        auto q = g.QueryCreate(c, sql, false);
        return q;
    }
    // A new row of DOSYA_T with its key set before the file is stored.
    std::unique_ptr<TZtAdQuery> dosyaQuery() {
        auto q = query("SELECT * FROM DOSYA_T ORDER BY BLKODU");
        q->onNewRecord = [this](db::DataSet& d) { d.fieldByName("BLKODU").setAsInteger(++key); };
        return q;
    }
    QStringList tempFiles() const {
        return QDir(g.TempFileDizini()).entryList(QDir::Files | QDir::NoDotAndDotDot);
    }
    QTemporaryDir home;
    TZtGenelCmp g;
    QStringList shown;
    int key = 0;
};

} // namespace

TEST_F(StoredFiles, NamedBlocksInABlob) {
    auto q = dosyaQuery();
    q->append();
    db::Field& blob = q->fieldByName("DOSYA");
    TZtGenelCmp::BlobSetPart(blob, "SECILI", "A\r\nB");
    TZtGenelCmp::BlobSetPart(blob, "DIGER", "x");
    q->post();
    c.Transaction().commitRetaining();
    auto r = dosyaQuery();
    EXPECT_EQ(TZtGenelCmp::BlobGetPart(r->fieldByName("DOSYA"), "SECILI"), "A\r\nB");
    EXPECT_EQ(TZtGenelCmp::BlobGetPart(r->fieldByName("DOSYA"), "DIGER"), "x");
    EXPECT_EQ(TZtGenelCmp::BlobGetPart(r->fieldByName("DOSYA"), "YOK"), "");
    TZtGenelCmp::BlobSetPart(r->fieldByName("DOSYA"), "SECILI", "C");
    EXPECT_TRUE(r->editing()) << "the caller posts";
    EXPECT_EQ(TZtGenelCmp::BlobGetPart(r->fieldByName("DOSYA"), "SECILI"), "C");
    EXPECT_EQ(TZtGenelCmp::BlobGetPart(r->fieldByName("DOSYA"), "DIGER"), "x");
}

TEST(Kurulum, DefaultsAndTheInstallationFile) {
    QTemporaryDir home;
    qputenv("LUMORA_HOME", home.path().toUtf8());
    EXPECT_EQ(kurulum::sqlMonitorKelimesi(), "pelvimora");
    EXPECT_EQ(kurulum::soketParolasi().size(), 38);
    EXPECT_EQ(kurulum::sifreAnahtari().size(), 18);
    EXPECT_EQ(kurulum::sifreAnahtari().back(), char(26));
    EXPECT_EQ(kurulum::saatSunuculari().size(), 6);
    writeTestFile(home, "Data/Ini/Kurulum.Ini",
                  "[Kurulum]\r\nSQLMonitorKelimesi=baska\r\nSoketParolasi=  \r\nSaatSunuculari=a.example, b.example\r\n");
    EXPECT_EQ(kurulum::sqlMonitorKelimesi(), "baska");
    EXPECT_EQ(kurulum::soketParolasi().size(), 38) << "a blank value keeps the default";
    EXPECT_EQ(kurulum::saatSunuculari(), (QStringList{"a.example", "b.example"}));
    qunsetenv("LUMORA_HOME");
}
