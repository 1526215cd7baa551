#include "core/util/ZtStorage.h"

#include "platform/UserProtect.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace {

QByteArray readAll(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void writeAll(const QString& path, const QByteArray& data) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(data);
}

class ZtStorageTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        // the per-user key file goes below the test's own folder
        oldConfig = qgetenv("XDG_CONFIG_HOME");
        qputenv("XDG_CONFIG_HOME", dir.filePath(QStringLiteral("config")).toUtf8());
        file = dir.filePath(QStringLiteral("Data/Ini/Ayar.Ini"));
    }
    void TearDown() override { qputenv("XDG_CONFIG_HOME", oldConfig); }

    // A storage declared like the main form's: two plain values and the password.
    void declare(TZtStorage& s) {
        auto& a = s.StoredValues.Add();
        a.Name = QStringLiteral("SERVER");
        a.Value = QStringLiteral("localhost");
        auto& b = s.StoredValues.Add();
        b.Name = QStringLiteral("LOGINUSER");
        auto& p = s.StoredValues.Add();
        p.Name = QStringLiteral("LOGINPASSWORD");
        p.Encode = true;
        s.SetFileName(file);
    }

    QTemporaryDir dir;
    QByteArray oldConfig;
    QString file;
};

TEST_F(ZtStorageTest, WritesTheExactFileBytes) {
    TZtStorage s;
    declare(s);
    s.SetStoredValue(QStringLiteral("LOGINUSER"), QStringLiteral("Ayşe=Öz"));
    s.SaveValues();
    EXPECT_EQ(readAll(file), QByteArray("\xEF\xBB\xBF[ZtStored]\r\nSERVER=localhost\r\nLOGINUSER=Ay\xC5\x9F" "e=\xC3\x96z\r\n"
                                        "LOGINPASSWORD=\r\n"));
}

TEST_F(ZtStorageTest, RoundTripsValuesAndKeepsTheRestOfTheFile) {
    QDir().mkpath(QFileInfo(file).absolutePath());
    writeAll(file, "[Other]\r\nA=1\r\n; a note\r\n\r\n[ztstored]\r\nserver=db.local\r\nUNKNOWN=x\r\n\r\n[Last]\r\nB=2\r\n");
    TZtStorage s;
    declare(s);
    EXPECT_EQ(s.StoredValue1(QStringLiteral("server")).toString(), QStringLiteral("db.local"));
    EXPECT_EQ(s.StoredValue1(QStringLiteral("LOGINUSER")).toString(), QString()); // missing: default kept
    s.SetStoredValue(QStringLiteral("LOGINUSER"), QStringLiteral("a=b=c"));
    s.SaveValues();
    EXPECT_EQ(readAll(file), QByteArray("\xEF\xBB\xBF[Other]\r\nA=1\r\n; a note\r\n\r\n[ztstored]\r\nSERVER=db.local\r\nUNKNOWN=x\r\n"
                                        "LOGINUSER=a=b=c\r\nLOGINPASSWORD=\r\n\r\n[Last]\r\nB=2\r\n"));

    TZtStorage again;
    declare(again);
    EXPECT_EQ(again.StoredValue1(QStringLiteral("LOGINUSER")).toString(), QStringLiteral("a=b=c"));
}

TEST_F(ZtStorageTest, UndeclaredNamesAreEmptyUntilSet) {
    TZtStorage s;
    declare(s);
    EXPECT_EQ(s.StoredValue1(QStringLiteral("NEWNAME")).toString(), QString());
    s.SetStoredValue(QStringLiteral("NEWNAME"), 42);
    EXPECT_EQ(s.StoredValues.IndexOf(QStringLiteral("newname")), 3);
    EXPECT_FALSE(s.StoredValues[3].Encode);
    s.SaveValues();
    EXPECT_TRUE(readAll(file).contains("\r\nNEWNAME=42\r\n"));
}

TEST_F(ZtStorageTest, EncodedValuesAreProtectedAndReadBack) {
    TZtStorage s;
    declare(s);
    s.SetStoredValue(QStringLiteral("LOGINPASSWORD"), QStringLiteral("gizli şifre"));
    s.SaveValues();
    const QByteArray bytes = readAll(file);
    EXPECT_FALSE(bytes.contains("gizli"));
    EXPECT_FALSE(bytes.contains(TStoredValue::EnDeCrypt(QStringLiteral("gizli şifre")).toUtf8()));

    TZtStorage again;
    declare(again);
    EXPECT_EQ(again.StoredValue1(QStringLiteral("LOGINPASSWORD")).toString(), QStringLiteral("gizli şifre"));

    // the key file is the user's alone
    struct stat st {};
    ASSERT_EQ(::stat(QFile::encodeName(userprotect::keyFilePath()).constData(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u);
}

TEST_F(ZtStorageTest, ReadsTheOlderComplementForm) {
    const QString plain = QStringLiteral("abc123");
    const QString old = TStoredValue::EnDeCrypt(plain);
    EXPECT_EQ(TStoredValue::EnDeCrypt(old), plain);
    EXPECT_EQ(old.at(0).unicode(), char16_t(~u'a'));
    QDir().mkpath(QFileInfo(file).absolutePath());
    writeAll(file, "\xEF\xBB\xBF[ZtStored]\r\nLOGINPASSWORD=" + old.toUtf8() + "\r\n");
    TZtStorage s;
    declare(s);
    EXPECT_EQ(s.StoredValue1(QStringLiteral("LOGINPASSWORD")).toString(), plain);
}

TEST_F(ZtStorageTest, EncodedEmptyStaysEmptyAndTamperingReadsEmpty) {
    TZtStorage s;
    declare(s);
    s.SetStoredValue(QStringLiteral("LOGINPASSWORD"), QString());
    EXPECT_EQ(s.StoredValues[2].Value, QString());
    EXPECT_EQ(s.StoredValue1(QStringLiteral("LOGINPASSWORD")).toString(), QString());

    s.SetStoredValue(QStringLiteral("LOGINPASSWORD"), QStringLiteral("secret"));
    QString sealed = s.StoredValues[2].Value;
    const int at = 5 + 20; // inside the ciphertext, past "ZTP1:"
    sealed[at] = sealed[at] == QLatin1Char('A') ? QLatin1Char('B') : QLatin1Char('A');
    s.StoredValues[2].Value = sealed;
    EXPECT_EQ(s.StoredValue1(QStringLiteral("LOGINPASSWORD")).toString(), QString());
}

TEST_F(ZtStorageTest, InactiveOrSameNameDoesNotTouchTheFile) {
    QDir().mkpath(QFileInfo(file).absolutePath());
    writeAll(file, "[ZtStored]\nSERVER=first\n");
    TZtStorage s;
    declare(s);
    EXPECT_EQ(s.StoredValue1(QStringLiteral("SERVER")).toString(), QStringLiteral("first"));
    writeAll(file, "[ZtStored]\nSERVER=second\n");
    s.SetFileName(file); // same name: not read again
    EXPECT_EQ(s.StoredValue1(QStringLiteral("SERVER")).toString(), QStringLiteral("first"));
    s.SetActive(false);
    s.SetStoredValue(QStringLiteral("SERVER"), QStringLiteral("third"));
    s.SaveValues();
    EXPECT_EQ(readAll(file), QByteArray("[ZtStored]\nSERVER=second\n"));
    s.SetActive(true); // reads again
    EXPECT_EQ(s.StoredValue1(QStringLiteral("SERVER")).toString(), QStringLiteral("second"));
}

TEST_F(ZtStorageTest, MissingFileKeepsDefaultsAndFirstSaveCreatesIt) {
    TZtStorage s;
    declare(s);
    EXPECT_EQ(s.StoredValue1(QStringLiteral("SERVER")).toString(), QStringLiteral("localhost"));
    EXPECT_FALSE(QFile::exists(file));
    s.SaveValues();
    EXPECT_TRUE(QFile::exists(file));
}

TEST_F(ZtStorageTest, CollectionOperations) {
    TStoredValues v;
    v.Add().Name = QStringLiteral("B");
    v.Insert(0).Name = QStringLiteral("A");
    EXPECT_EQ(v.IndexOf(QStringLiteral("a")), 0);
    EXPECT_EQ(v.IndexOf(QStringLiteral("b")), 1);
    EXPECT_EQ(v.IndexOf(QStringLiteral("C")), -1);
    EXPECT_EQ(TStoredValue{}.DisplayName(3), QStringLiteral("Item 3"));
    v.Clear();
    EXPECT_EQ(v.Count(), 0);
}

} // namespace

TEST_F(ZtStorageTest, IniLinesReadAndEraseWholeSections) {
    writeAll(dir.filePath(QStringLiteral("s.ini")),
             "[A]\r\nz=1\r\n; note\r\nb = two \r\n\r\n[B|x]\r\nk=v\r\n[C]\r\nq=\r\n");
    TZtIniLines ini;
    ASSERT_TRUE(ini.Load(dir.filePath(QStringLiteral("s.ini"))));
    const auto a = ini.ReadSection(QStringLiteral("a"));
    ASSERT_EQ(a.size(), 2); // file order, comments skipped
    EXPECT_EQ(a[0], qMakePair(QStringLiteral("z"), QStringLiteral("1")));
    EXPECT_EQ(a[1], qMakePair(QStringLiteral("b"), QStringLiteral("two")));
    EXPECT_TRUE(ini.ReadSection(QStringLiteral("missing")).isEmpty());
    EXPECT_TRUE(ini.SectionExists(QStringLiteral("B|x")));
    // a value read without asking whether it was found: found, missing key, missing section
    EXPECT_EQ(ini.ReadString(QStringLiteral("A"), QStringLiteral("B"), nullptr), QStringLiteral("two"));
    EXPECT_EQ(ini.ReadString(QStringLiteral("A"), QStringLiteral("yok"), nullptr), QString());
    EXPECT_EQ(ini.ReadString(QStringLiteral("yok"), QStringLiteral("z"), nullptr), QString());

    ini.EraseSection(QStringLiteral("B|x"));
    ini.EraseSection(QStringLiteral("missing"));
    EXPECT_FALSE(ini.SectionExists(QStringLiteral("B|x")));
    ini.WriteString(QStringLiteral("B|x"), QStringLiteral("n"), QStringLiteral("1"));
    ini.Save(dir.filePath(QStringLiteral("s.ini")));
    EXPECT_EQ(readAll(dir.filePath(QStringLiteral("s.ini"))),
              QByteArray("\xEF\xBB\xBF[A]\r\nz=1\r\n; note\r\nb = two \r\n\r\n[C]\r\nq=\r\n[B|x]\r\nn=1\r\n"));
    ini.EraseSection(QStringLiteral("C"));
    ini.EraseSection(QStringLiteral("A"));
    EXPECT_EQ(ini.ReadSection(QStringLiteral("B|x")).size(), 1);
    EXPECT_FALSE(ini.SectionExists(QStringLiteral("A")));
}
