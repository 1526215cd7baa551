/*
 * Tests how the component deals with the system around it: version notes read out of shared
 * libraries, copying of the UDF libraries, Windows names and versions, running processes and the
 * hooks that other code registers. The copy fixture sends messages into a list and file URLs into
 * a slot, so a test can check what a user would have been shown without opening anything. The
 * terminate and update-check hooks are static and shared by the whole process, so a test that sets
 * one restores or clears it before it ends. The moc include on the last line is needed because a
 * Q_OBJECT class is defined in this source file.
 */
#include "core/general/ZtGenel.h"
#include "platform/db/Abort.h"
#include "platform/db/FirebirdRuntime.h"
#include "tests/core/general/WriteFile.h"
#include "tests/support/MesajKaydi.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QThread>
#include <QUrl>
#include <gtest/gtest.h>

namespace {

// The libraries are taken from a UDF folder beside the test executable, which must be there before
// these tests run.
QString programUdf(const QString& lib) { return QCoreApplication::applicationDirPath() + "/UDF/" + lib; }

// A file that cannot be opened gives an empty array, just as an empty file does.
QByteArray bytesOf(const QString& f) {
    QFile x(f);
    return x.open(QIODevice::ReadOnly) ? x.readAll() : QByteArray();
}

// A copy of one of our libraries with another version in its note.
QString olderCopy(const QString& lib, const QString& to) {
    QByteArray b = bytesOf(lib);
    // The new text is as long as the old one, seven bytes, so no offset inside the library moves
    // and it can still be read as a library.
    const qsizetype at = b.indexOf("7.04.23");
    EXPECT_GT(at, 0);
    b.replace(at, 7, "7.04.22");
    QFile f(to);
    EXPECT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(b);
    return to;
}

// QDesktopServices calls its handler as a named slot of a QObject, hence the macro and the public
// slot. The paths are kept in the order of the calls, which the test compares.
class UrlYut : public QObject {
    Q_OBJECT
public slots:
    void ac(const QUrl& u) { acilan << u.toLocalFile(); }

public:
    QStringList acilan;
};

class UdfKopya : public ::testing::Test {
protected:
    void SetUp() override {
        g.FOnMessageHook = testdb::mesajKaydi(shown);
        QDesktopServices::setUrlHandler("file", &yut, "ac");
        // This only names the folder. It does not exist until the first copy makes it.
        udf = root.filePath("UDF");
        for (const char* lib : {"UDF_TRUP.so", "PENDRAL.so"}) files << programUdf(lib);
    }
    // The handler is registered for the whole process, while yut lives only as long as the
    // fixture.
    void TearDown() override { QDesktopServices::unsetUrlHandler("file"); }
    void kopyala() { g.UDFKlasorunuGuncelle(udf, files); }
    TZtGenelCmp g;
    QStringList shown, files;
    QTemporaryDir root;
    QString udf;
    UrlYut yut;
};

} // namespace

TEST(SurumBilgisi, LibrariesAndPlainFiles) {
    QTemporaryDir d;
    // the client library by the name its users know, through its links
    const QString client = TZtGenelCmp::FirebirdClientPath();
    // The dot after "so" demands a version suffix, so the bare link name would not pass.
    EXPECT_TRUE(client.contains("libfbclient.so.")) << client.toStdString();
    const QString v = TZtGenelCmp::GetFileProductVersion("/usr/lib/x86_64-linux-gnu/libfbclient.so.2");
    EXPECT_TRUE(v.startsWith("3.0.")) << v.toStdString();
    EXPECT_EQ(TZtGenelCmp::GetFileProductVersion(client), v);
    EXPECT_EQ(TZtGenelCmp::GetFileProductVersion(programUdf("TessaroUDF7.so")), "7.04.23");
    EXPECT_EQ(TZtGenelCmp::GetFileProductVersion(db::FirebirdRuntime::udfPath() + "/PENDRAL.so"), "7.04.23");
    // A file without a version note and a missing file both give an empty text instead of an
    // error.
    EXPECT_EQ(TZtGenelCmp::GetFileProductVersion(writeTestFile(d, "duz.txt", "metin")), "");
    EXPECT_EQ(TZtGenelCmp::GetFileProductVersion(d.filePath("yok.so")), "");
    TZtGenelCmp g;
    QStringList shown;
    g.FOnMessageHook = testdb::mesajKaydi(shown);
    EXPECT_TRUE(g.FirebirdSurumKontrol());
    EXPECT_TRUE(shown.isEmpty());
    // the engine's root through the services manager
    db::FirebirdRuntime::ensure();
    // Both sides go through absolutePath, so a trailing slash on one of them makes no difference.
    EXPECT_EQ(QDir(g.GetFirebirdPath("")).absolutePath(), QDir(db::FirebirdRuntime::rootPath()).absolutePath());
}

// The steps work on one target folder and depend on their order, since each starts from what the
// one before left there.
TEST_F(UdfKopya, SameMissingOlderHalfFailedAndUnwritable) {
    // missing: copied without a question
    kopyala();
    EXPECT_TRUE(shown.isEmpty());
    for (const QString& f : files) EXPECT_EQ(bytesOf(udf + "/" + QFileInfo(f).fileName()), bytesOf(f));
    // isFile follows links, so the second check is needed to show that a real copy was made.
    EXPECT_TRUE(QFileInfo(udf + "/UDF_TRUP.so").isFile() && !QFileInfo(udf + "/UDF_TRUP.so").isSymLink());
    // same version: nothing copied (a changed time shows a rewrite)
    const QDateTime before = QFileInfo(udf + "/PENDRAL.so").lastModified();
    // Without the pause a rewrite could get the same time stamp as the first copy and go
    // unnoticed.
    QThread::msleep(20);
    kopyala();
    EXPECT_EQ(QFileInfo(udf + "/PENDRAL.so").lastModified(), before);
    // older second library, first one current: each is compared
    olderCopy(programUdf("PENDRAL.so"), udf + "/PENDRAL.so");
    // Shows that the patched copy really reads as older, so the newer version found after the next
    // call can only come from the copy.
    EXPECT_EQ(TZtGenelCmp::GetFileProductVersion(udf + "/PENDRAL.so"), "7.04.22");
    kopyala();
    EXPECT_EQ(TZtGenelCmp::GetFileProductVersion(udf + "/PENDRAL.so"), "7.04.23");
    // half-written by an earlier failed copy
    QFile half(udf + "/UDF_TRUP.so");
    ASSERT_TRUE(half.open(QIODevice::WriteOnly | QIODevice::Truncate));
    half.write(bytesOf(programUdf("UDF_TRUP.so")).left(4000));
    half.close();
    kopyala();
    EXPECT_EQ(bytesOf(udf + "/UDF_TRUP.so"), bytesOf(programUdf("UDF_TRUP.so")));
    EXPECT_TRUE(shown.isEmpty());
    // Hidden files are listed too, so a temporary file with a leading dot would also be found.
    EXPECT_TRUE(QDir(udf).entryList(QDir::Hidden | QDir::Files).filter(".new").isEmpty());
    // a target that cannot be replaced: the message, then the abort
    QFile::remove(udf + "/PENDRAL.so");
    // A folder that is not empty now has the library's name, and a file cannot be renamed over it.
    // The file has to go first, or mkpath could not create the folder.
    QDir().mkpath(udf + "/PENDRAL.so/dolu");
    EXPECT_THROW(kopyala(), db::SilentAbort);
    // Fatal on failure, because the next lines index the first message.
    ASSERT_EQ(shown.size(), 1);
    EXPECT_TRUE(shown[0].contains("\"PENDRAL.so\" dosyası kopyalanamadı")) << shown[0].toStdString();
    EXPECT_TRUE(shown[0].contains("Kaynak Dosya : " + programUdf("PENDRAL.so")));
    EXPECT_TRUE(shown[0].contains("Hedef Klasör : " + udf));
    EXPECT_TRUE(QDir(udf).entryList(QDir::Hidden | QDir::Files).filter("PENDRAL.so.").isEmpty()) << "no temporary left";
    // The target folder is opened first, then the folder of the source.
    EXPECT_EQ(yut.acilan, (QStringList{udf, QFileInfo(programUdf("PENDRAL.so")).absolutePath()})) << "both places shown";
}

TEST(SistemBilgisi, NamesVersionsProcessesAndHooks) {
    // The version alone is not enough, so the caption decides between equal ones: 6.1.7601 is
    // Windows 7 or Server 2008 R2, and 4.0 is 95 or NT. 11.0 lies above the known range and 3.1
    // below it.
    struct { const char* caption; const char* version; TWindowsVersion v; } win[] = {
        {"Microsoft Windows 10 Pro", "10.0.19045", wvWindows10}, {"Microsoft Windows Server 2019", "10.0.17763", wvServer2019},
        {"Windows 7", "6.1.7601", wvWindows7},                    {"Windows Server 2008 R2", "6.1.7601", wvServer2008R2},
        {"Windows XP", "5.1.2600", wvWinXP},                      {"Windows", "4.0", wvWin95},
        {"Windows NT Server", "4.0", wvNT40},                     {"Windows 11", "11.0", wvNewer},
        {"?", "3.1", wvOlder},                                    {"", "", wvOlder}};
    for (const auto& w : win) EXPECT_EQ(TZtGenelCmp::WindowsVersionFrom(w.caption, w.version), w.v) << w.caption;
    EXPECT_EQ(TZtGenelCmp::GetWindowsVersion(), wvOlder);
    QStringList l;
    // Three leading bytes come before the name;value pairs. Keys match in either letter case, each
    // reply adds one entry to the list, and a named instance is joined to its machine as
    // PC1\SQLEXPRESS.
    TZtGenelCmp::SQLServerCevapOku("\x05..ServerName;PC1;InstanceName;SQLEXPRESS;IsClustered;No;;", l);
    TZtGenelCmp::SQLServerCevapOku("\x05..SERVERNAME;PC2;INSTANCENAME;MSSQLSERVER;", l);
    EXPECT_EQ(l, (QStringList{"PC1\\SQLEXPRESS", "(local)"}));
    EXPECT_EQ(TZtGenelCmp::GetOrigin("\"CARI\".\"ADI\""), "CARI.ADI");
    EXPECT_EQ(TZtGenelCmp::GetOrigin("CARI.ADI"), "CARI.ADI");
    TZtGenelCmp g;
    g.DBServer = "sunucu\\SQLEXPRESS";
    // The instance after the backslash is cut off; a name without one comes back unchanged.
    EXPECT_EQ(g.KPServer(), "sunucu");
    g.DBServer = "sunucu";
    EXPECT_EQ(g.KPServer(), "sunucu");
    EXPECT_TRUE(TZtGenelCmp::IsOSNT());
    EXPECT_TRUE(TZtGenelCmp::Is64BitOS());
    EXPECT_FALSE(TZtGenelCmp::GetMachine().isEmpty());
    EXPECT_FALSE(TZtGenelCmp::GetWindowsCurrentUser().isEmpty());
    const QString self = QFileInfo(QCoreApplication::applicationFilePath()).fileName();
    // The test process is itself running, so at least one match is certain. Parallel runs may add
    // more, hence no exact count.
    EXPECT_GE(TZtGenelCmp::CalisanProgramSay(self.toUpper()), 1) << "letter case ignored";
    EXPECT_EQ(TZtGenelCmp::CalisanProgramSay(""), 0);
    EXPECT_EQ(TZtGenelCmp::CalisanProgramSay("boyle-bir-program-yok"), 0);
    int ended = 0;
    auto keep = TZtGenelCmp::OnApplicationTerminate;
    TZtGenelCmp::OnApplicationTerminate = [&] { ++ended; };
    TZtGenelCmp::ApplicationTerminate();
    EXPECT_EQ(ended, 1);
    TZtGenelCmp::OnApplicationTerminate = keep;
    // This has to come before a check is registered below, because a missing registration is what
    // raises.
    EXPECT_THROW(g.WebdeSurumKontrol("LMR", "Lumora", "7.04.23"), std::logic_error) << "no update check registered";
    QString stamp;
    TZtGenelCmp::SurumKontrolKaydi = [&](TZtGenelCmp&, const QString& s, const QString&, const QString&, const QString&) {
        stamp = s;
        return true;
    };
    EXPECT_TRUE(g.WebdeSurumKontrol("LMR", "Lumora", "7.04.23"));
    EXPECT_TRUE(stamp.endsWith("/Vers.ZTK"));
    // The lambda refers to the local stamp, so it must not stay registered after the test returns.
    TZtGenelCmp::SurumKontrolKaydi = nullptr;
    QStringList shown;
    g.FOnMessageHook = testdb::mesajKaydi(shown);
    EXPECT_TRUE(g.ProgramOSControl(wvWindows10, "Lumora"));
    EXPECT_TRUE(shown.isEmpty());
}

#include "ZtGenelSistemTest.moc"
