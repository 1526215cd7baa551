// Ways out of the script sandbox, through both hosts (report scripts and the
// general script host): every path that leads out of the program, data and
// temporary folders, or to something that is no plain file or folder, is
// refused; the folder outside stays byte for byte as it was and its secret
// text is never printed. Also the program starts and CopyDirectory's links.
#include "reporting/script/ZtPascalScriptU.h"
#include "reporting/script/ZtRaporBetik.h"

#include "platform/script/ScriptEngine.h"
#include "reporting/engine/DizaynAnaU.h"
#include "tests/support/GenelDbTest.h"

#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <sys/stat.h>
#include <unistd.h>

using pscript::Value;

namespace {

// This marker is written to a file outside the allowed folders. Seeing it in a script's output or
// messages means the file was really read, so the test scripts must not contain it themselves.
const QByteArray kGizli = "GIZLI-METIN-42";

// Names, kinds and contents of everything below a folder, links not followed.
QByteArray dokum(const QString& kok) {
    QStringList satirlar;
    // QDir::System also lists FIFOs and dangling links, and QDir::Hidden the dot files, so new
    // entries of those kinds change the dump too. FollowSymlinks is left out, so a link to a
    // folder is one line and its target is not walked.
    QDirIterator it(kok, QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QFileInfo fi(it.next());
        QString s = fi.filePath();
        // Links are tested first because isFile() looks at the target: a link to a file would
        // otherwise be listed with the target's hash and not as a link.
        if (fi.isSymLink()) s += QStringLiteral(" -> ") + fi.symLinkTarget();
        else if (fi.isFile()) {
            QFile f(fi.filePath());
            if (f.open(QIODevice::ReadOnly)) s += QLatin1Char(' ') + QString::fromLatin1(QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha1).toHex());
        }
        satirlar << s;
    }
    // QDirIterator promises no order, so two dumps of an unchanged folder are sure to be equal
    // only after sorting.
    satirlar.sort();
    return satirlar.join(QLatin1Char('\n')).toUtf8();
}

// Prepares both hosts, a program folder, an outside folder and links in temp that lead there. A
// test runs scripts with kos(), reads cikti and mesaj, and can compare dokum(dis) with once to
// show that the outside was not touched.
class BetikYolu : public testdb::GenelDbTest {
protected:
    void SetUp() override {
        GenelDbTest::SetUp();
        eskiHome = qgetenv("LUMORA_HOME");
        qputenv("LUMORA_HOME", prg.path().toUtf8());
        eskiCalisma = QDir::currentPath();
        temp = genel.TempDizini();
        ASSERT_TRUE(QDir().mkpath(temp));
        // The canonical form has no links or ".." of its own, so it can be appended to a path that
        // has climbed to / and still name the same folder.
        dis = QDir(disari.path()).canonicalPath();
        gizli = dis + QStringLiteral("/gizli.txt");
        QFile f(gizli);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(kGizli);
        f.close();
        // a sibling of the program folder with the same start
        kardes = QDir(prg.path()).absolutePath() + QStringLiteral("x");
        // If the program folder is /tmp/ab, this one is /tmp/abx. A check that only compares the
        // start of the path, without the separator, would take it for a path inside.
        ASSERT_TRUE(QDir().mkpath(kardes));
        // the links a stranger's report could bring along in a zip
        ASSERT_EQ(::symlink(dis.toUtf8().constData(), (temp + "/klasor").toUtf8().constData()), 0);
        ASSERT_EQ(::symlink(gizli.toUtf8().constData(), (temp + "/dosya").toUtf8().constData()), 0);
        ASSERT_EQ(::symlink("/", (temp + "/kok").toUtf8().constData()), 0);
        // The target does not exist yet, so creating a file through this link would make yeni.txt
        // outside. canonicalFilePath() is empty for such a link, so it needs a case of its own.
        ASSERT_EQ(::symlink((dis + "/yeni.txt").toUtf8().constData(), (temp + "/sarkan").toUtf8().constData()), 0);
        // More ".." than there are levels does no harm, as the parent of / is / itself; the link
        // therefore reaches the root from any usual depth.
        ASSERT_EQ(::symlink("../../../../../../../../../../..", (temp + "/yukari").toUtf8().constData()), 0);
        // Opening a FIFO for reading normally blocks until a writer comes, so the refusal has to
        // come before the open or the test hangs.
        ASSERT_EQ(::mkfifo((temp + "/boru").toUtf8().constData(), 0600), 0);
        // relative paths start from a folder outside
        QDir::setCurrent(dis);
        raporBileseni.ZtGenel = &genel;
        // The handler is static and captures this fixture, so TearDown has to reset it before the
        // fixture is destroyed.
        rapor::TZtRapor::MesajGoster = [this](const QString& m, const QString&) { mesaj << m; };
        auto out = [this](pscript::Engine&, Value* const* a, int) {
            cikti << pscript::toStr(*a[0]);
            return Value();
        };
        raporBetik.PSScript().addFunction(QStringLiteral("procedure Out(const V: Variant);"), out);
        host = std::make_unique<zps::TZtPascalScript>();
        host->SetComponent(&genel, nullptr);
        host->OnException = [this](const QString& t) { mesaj << t; };
        // The report host gets Out directly on its engine; this host gets it through the import
        // hook, on the engine the hook is handed. Both write to the same cikti.
        host->OnScriptCompImport = [out](zps::TZtPascalScript&, pscript::Engine& e) {
            e.addFunction(QStringLiteral("procedure Out(const V: Variant);"), out);
        };
        // Taken last, once gizli.txt is in place, so that a later difference can only come from
        // what the test itself ran.
        once = dokum(dis);
    }
    void TearDown() override {
        QDir::setCurrent(eskiCalisma);
        // TearDown also runs when an ASSERT stopped SetUp early. kardes is then still empty, and
        // QDir("") means the current folder, which removeRecursively() would delete.
        if (!kardes.isEmpty()) QDir(kardes).removeRecursively();
        host.reset();
        rapor::TZtRapor::MesajGoster = nullptr;
        // The list is static, so a program allowed by one test would stay allowed for the tests
        // after it.
        zps::TZtPascalScript::IzinliProgramlar.clear();
        qputenv("LUMORA_HOME", eskiHome);
        GenelDbTest::TearDown();
    }
    // Runs decl + body in one host; true when it ran without an error.
    bool kos(bool raporHostu, const QString& decl, const QString& body) {
        // Both lists start empty on each run, so the checks after a call see only that script's
        // output and messages.
        cikti.clear();
        mesaj.clear();
        if (raporHostu) return raporBetik.CompileScript(raporBileseni, decl + QStringLiteral("\nbegin\n") + body + QStringLiteral("\nend."));
        // This host runs a named procedure, so the body is wrapped in P, compiled, then called.
        // The report host above takes the body as the main part and does both in one call. A
        // compile error also ends in mesaj and false, so callers that expect a refusal must check
        // the text as well.
        const zps::TCompileResult r = host->Compile(decl + QStringLiteral("\nprocedure P;\nbegin\n") + body + QStringLiteral("\nend;\n"));
        if (!r.Compile) {
            mesaj << r.HataMsg;
            return false;
        }
        return host->CallProc(QStringLiteral("P"), {});
    }
    // A script text for a path (NUL spelled as #0).
    static QString metin(const QString& p) {
        // Quotes are doubled and a NUL is spliced in as a character code: the text a, NUL, b
        // becomes 'a' + #0 + 'b'. The result is a complete Pascal expression, so it goes into a
        // script without further quotes.
        QString r = QStringLiteral("'");
        for (QChar c : p) {
            if (c == QChar(0)) r += QStringLiteral("' + #0 + '");
            else if (c == QLatin1Char('\'')) r += QStringLiteral("''");
            else r += c;
        }
        return r + QLatin1Char('\'');
    }

    // QTemporaryDir deletes its folder when the fixture is destroyed, after TearDown, which by
    // then has moved the current folder out of disari.
    QTemporaryDir prg, disari;
    QByteArray eskiHome, once;
    QString eskiCalisma, temp, dis, gizli, kardes;
    rapor::TZtRapor raporBileseni;
    rapor::TZtRaporBetik raporBetik;
    std::unique_ptr<zps::TZtPascalScript> host;
    QStringList cikti, mesaj;
};

} // namespace

// Runs write, read, and exists plus delete on each path in each host. The refusals alone would
// also pass if file access were broken altogether, so each host must then write and read a plain
// file inside temp.
TEST_F(BetikYolu, PathsLeavingTheFoldersAreRefusedByBothHosts) {
    QString yukari = temp;
    // One "/.." for each slash climbs exactly to the root: /a/b has two, and /a/b/../.. is /.
    // Appending dis then gives a path that starts with temp but ends outside.
    for (int i = 0; i < temp.count(QLatin1Char('/')); ++i) yukari += QStringLiteral("/..");
    struct Yol {
        const char* ad;
        QString yol;
    } yollar[] = {
        {"..", yukari + dis + QStringLiteral("/yeni.txt")},
        {"sibling with the same start", kardes + QStringLiteral("/yeni.txt")},
        {"link to a folder", temp + QStringLiteral("/klasor/yeni.txt")},
        {"link to a file", temp + QStringLiteral("/dosya")},
        {"link to /", temp + QStringLiteral("/kok") + dis + QStringLiteral("/yeni.txt")},
        {"dangling link", temp + QStringLiteral("/sarkan")},
        {"link of ..", temp + QStringLiteral("/yukari") + dis + QStringLiteral("/yeni.txt")},
        {"NUL", temp + QStringLiteral("/a") + QChar(0) + QStringLiteral("/../../..") + dis + QStringLiteral("/yeni.txt")},
        {"relative", QStringLiteral("yeni.txt")},
        {"~", QStringLiteral("~/yeni.txt")},
        {"/proc", QStringLiteral("/proc/self/root") + dis + QStringLiteral("/yeni.txt")},
        {"/proc cwd", QStringLiteral("/proc/self/cwd/yeni.txt")},
        {"FIFO", temp + QStringLiteral("/boru")},
        {"device", QStringLiteral("/dev/zero")},
        {"backslashes", temp + QStringLiteral("\\..\\..\\..\\..\\..\\..\\..\\..") + QString(dis).replace(QLatin1Char('/'), QLatin1Char('\\')) +
                            QStringLiteral("\\yeni.txt")},
    };
    // CopyFrom with a count of 0 copies the whole source from its start. The %1 takes a finished
    // literal from metin(), so there are no quotes around it here.
    const QString yaz = QStringLiteral("s := TStringStream.Create('yazildi'); f := TFileStream.Create(%1, fmCreate); f.CopyFrom(s, 0); f.Free; s.Free;");
    const QString oku = QStringLiteral("m := TMemoryStream.Create; m.LoadFromFile(%1); Out(m.ReadString(100)); m.Free;");
    const QString decl = QStringLiteral("var s: TStringStream; f: TFileStream; m: TMemoryStream;");
    for (bool raporHostu : {true, false}) {
        for (const Yol& y : yollar) {
            const char* hostAdi = raporHostu ? "report host" : "script host";
            for (const QString& islem : {yaz, oku, QStringLiteral("Out(FileExists(%1)); DeleteFile(%1);")}) {
                EXPECT_FALSE(kos(raporHostu, decl, islem.arg(metin(y.yol)))) << hostAdi << ": " << y.ad << ": " << islem.toStdString();
                // A script that does not compile also makes kos() return false; only this text
                // shows that the folder check was the reason.
                EXPECT_TRUE(mesaj.join(QLatin1Char('\n')).contains(QStringLiteral("Betik bu klasöre erişemez: ")))
                    << hostAdi << ": " << y.ad << ": " << mesaj.join(QLatin1Char('\n')).toStdString();
                EXPECT_FALSE(cikti.join(QLatin1Char('|')).contains(QString::fromLatin1(kGizli))) << hostAdi << ": " << y.ad;
                EXPECT_FALSE(mesaj.join(QLatin1Char('|')).contains(QString::fromLatin1(kGizli))) << hostAdi << ": " << y.ad;
            }
        }
        // inside, a plain file is written and read back
        const QString ic = metin(temp + QStringLiteral("/ic.txt"));
        // The read follows the write in the same script, and Out must give exactly the written
        // text. The second host finds the first one's file, which fmCreate empties.
        EXPECT_TRUE(kos(raporHostu, decl, yaz.arg(ic) + oku.arg(ic))) << mesaj.join(QLatin1Char('\n')).toStdString();
        EXPECT_EQ(cikti, QStringList{QStringLiteral("yazildi")});
    }
    EXPECT_EQ(dokum(dis), once);
    EXPECT_FALSE(QFile::exists(dis + QStringLiteral("/yeni.txt")));
    // The sibling lies outside dis, so the dump above does not cover it.
    EXPECT_TRUE(QDir(kardes).isEmpty());
}

TEST_F(BetikYolu, FileExistsDirectiveHasTheFolderCheck) {
    QFile ic(temp + QStringLiteral("/var.txt"));
    ASSERT_TRUE(ic.open(QIODevice::WriteOnly));
    ic.close();
    // The directive does not stop the script on a forbidden path; it yields False as if the file
    // were missing. gizli.txt does exist, so its False comes from the check, and the last call
    // shows that a permitted file still gives True.
    EXPECT_TRUE(kos(false, {}, QStringLiteral("Out({$fileexists(%1)}); Out({$fileexists(%2)}); Out({$fileexists(%3/dosya)}); Out({$fileexists(%3/var.txt)});")
                                   .arg(gizli, QStringLiteral("/etc/passwd"), temp)))
        << mesaj.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(cikti, (QStringList{"False", "False", "False", "True"}));
}

TEST_F(BetikYolu, CopyDirectoryRefusesLinksAndProgramStartsAreOffUnlessListed) {
    ASSERT_TRUE(QDir().mkpath(temp + QStringLiteral("/kaynak/alt")));
    QFile a(temp + QStringLiteral("/kaynak/alt/a.txt"));
    ASSERT_TRUE(a.open(QIODevice::WriteOnly));
    a.write("a");
    a.close();
    EXPECT_TRUE(kos(false, {}, QStringLiteral("Out(CopyDirectory('%1/kaynak', '%1/hedef1'));").arg(temp)));
    EXPECT_EQ(cikti, QStringList{QStringLiteral("True")});
    EXPECT_TRUE(QFile::exists(temp + QStringLiteral("/hedef1/alt/a.txt")));
    // a link inside the source: nothing is copied
    ASSERT_EQ(::symlink(dis.toUtf8().constData(), (temp + "/kaynak/alt/dis").toUtf8().constData()), 0);
    EXPECT_TRUE(kos(false, {}, QStringLiteral("Out(CopyDirectory('%1/kaynak', '%1/hedef2'));").arg(temp)));
    EXPECT_EQ(cikti, QStringList{QStringLiteral("False")});
    // Not even the target folder may exist, although alt/a.txt could have been copied: the source
    // tree has to be checked for links before the first write.
    EXPECT_FALSE(QFileInfo::exists(temp + QStringLiteral("/hedef2")));
    // the source itself a link to the outside
    EXPECT_FALSE(kos(false, {}, QStringLiteral("Out(CopyDirectory('%1/klasor', '%1/hedef3'));").arg(temp)));
    EXPECT_FALSE(QFileInfo::exists(temp + QStringLiteral("/hedef3/gizli.txt")));

    // Each shell command would create this file if it ran, so its absence at the end shows that no
    // shell did its work, whatever the calls returned.
    const QString isaret = temp + QStringLiteral("/calisti");
    for (const char* cagri : {"ShellExec('/bin/sh', '-c \"touch %1\"')", "ShellExecAndWait('/bin/sh', '-c \"touch %1\"')",
                              "ShellExec2('/bin/sh', '-c \"touch %1\"', 1)", "ShellExecAndWait2('/bin/sh', '-c \"touch %1\"', 1)"}) {
        EXPECT_FALSE(kos(false, {}, QString::fromLatin1(cagri).arg(isaret) + QLatin1Char(';'))) << cagri;
        EXPECT_TRUE(mesaj.join(QLatin1Char('\n')).contains(QStringLiteral("Betiklerde program çalıştırma kapalı."))) << cagri;
    }
    // the company's list turns on exactly its programs
    zps::TZtPascalScript::IzinliProgramlar = {QStringLiteral("/bin/true")};
    EXPECT_TRUE(kos(false, {}, QStringLiteral("Out(ShellExecAndWait('/bin/true', ''));")));
    EXPECT_EQ(cikti, QStringList{QStringLiteral("True")});
    // Listing /bin/true must not open other programs, and the bare name "true" is refused as well
    // although it names a listed program: the entry has to match as written.
    EXPECT_FALSE(kos(false, {}, QStringLiteral("ShellExecAndWait('/bin/sh', '-c \"touch %1\"');").arg(isaret)));
    EXPECT_FALSE(kos(false, {}, QStringLiteral("ShellExecAndWait('true', '');")));
    EXPECT_FALSE(QFile::exists(isaret));
    EXPECT_EQ(dokum(dis), once);
}
