// The file finder on a test folder tree.
#include "ui/controls/ZtFindFile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Builds a small tree in a temporary folder that goes away with the fixture. It mixes letter
// cases, a hidden file, a read-only one, a plain sub-folder and a dot folder.
class FindFile : public ::testing::Test {
protected:
    void SetUp() override {
        // The closing slash is needed because paths are made by plain joining.
        root = dir.path() + QLatin1Char('/');
        file("a.txt", 150 * 1024);
        file("b.TXT", 50 * 1024);
        // Exactly 100 KB, between the 150 KB and 50 KB files above, so the size filters can be
        // tried at their limit.
        file("c.dat", 102400);
        file(".gizli.txt", 10);
        file("alt/d.txt", 10, "genel TOPLAM satırı\r\n");
        file("alt/e.txt", 10, QByteArray("\xC7\xDD\xD0", 3)); // "ÇİĞ" in Windows-1254
        file(".git/f.txt", 10);
        file("ro.txt", 10);
        QFile(root + QStringLiteral("ro.txt")).setPermissions(QFileDevice::ReadOwner);
    }
    void file(const char* name, int size, const QByteArray& content = {}) {
        const QString path = root + QString::fromLatin1(name);
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        QByteArray b = content;
        // Content is padded up to the size and not cut: the text of d.txt is longer than 10 bytes
        // and stays whole.
        if (b.size() < size) b.append(QByteArray(size - b.size(), 'x'));
        f.write(b);
    }
    // Sets the folder and leaves the finder's other settings alone. The first argument gives bare
    // names; with false the full path comes back.
    QStringList scan(TZtFindFile& ff) {
        ff.CurDirectory = root;
        ff.ScanFiles(true, true);
        return ff.Files;
    }
    QTemporaryDir dir;
    QString root;
};

TEST_F(FindFile, MasksAttributesAndSubFolders) {
    struct Case {
        const char* mask;
        TFileOps options;
        bool sub;
        QStringList files;
    } cases[] = {
        {"*.*", {foAnyFile}, false, {".gizli.txt", "a.txt", "b.TXT", "c.dat", "ro.txt"}},
        {"*.txt", {foAnyFile}, true, {".gizli.txt", "a.txt", "b.TXT", "d.txt", "e.txt", "ro.txt"}},
        {"*.txt", {foArchive}, false, {"a.txt", "b.TXT", "ro.txt"}},
        {"*.*", {foReadOnly}, false, {"ro.txt"}},
        {"*.*", {foReadOnly, foHidden, foSysFile, foVolumeID, foArchive, foDirectory, foAnyFile}, false,
         {".gizli.txt", "a.txt", "b.TXT", "c.dat", "ro.txt"}},
    };
    // The rows show that masks ignore case ("*.txt" finds b.TXT), that foArchive leaves out the
    // hidden file, and that a search of sub-folders does not enter .git.
    for (const Case& c : cases) {
        TZtFindFile ff;
        ff.FileName = QString::fromLatin1(c.mask);
        ff.FileOptions = c.options;
        ff.SubFiles = c.sub;
        EXPECT_EQ(scan(ff), c.files) << c.mask;
    }
    TZtFindFile full;
    full.FileName = QStringLiteral("d.txt");
    full.SubFiles = true;
    full.CurDirectory = root;
    full.ScanFiles(false, false);
    EXPECT_EQ(full.Files, QStringList{root + QStringLiteral("alt/d.txt")});
}

TEST_F(FindFile, SizeDateAndContentFilters) {
    struct Case {
        TFileSt state;
        QStringList files;
    } sizes[] = {{fsMax, {"a.txt", "c.dat"}}, {fsMin, {".gizli.txt", "b.TXT", "c.dat", "ro.txt"}}, {fsEqual, {"c.dat"}}};
    // FileSize counts in KB: 102400 / 1024 = 100. Both fsMax and fsMin include the limit, so c.dat
    // turns up in all three rows.
    for (const Case& c : sizes) {
        TZtFindFile ff;
        ff.FileSize = 100;
        ff.FileState = c.state;
        EXPECT_EQ(scan(ff), c.files) << c.state;
    }
    const QDateTime old = QDateTime::currentDateTime().addDays(-10);
    QFile a(root + QStringLiteral("a.txt"));
    // Qt can set a file's time only while the file is open.
    ASSERT_TRUE(a.open(QIODevice::ReadWrite));
    ASSERT_TRUE(a.setFileTime(old, QFileDevice::FileModificationTime));
    a.close();
    TZtFindFile byDate;
    // The limit lies nine days back, so the ten-day-old a.txt is before it and the files just made
    // are after it.
    byDate.FileDate = old.addDays(1);
    byDate.FileState = fsMin;
    EXPECT_EQ(scan(byDate), QStringList{"a.txt"});
    // The time is read back from the disk, as the file system may store it more coarsely than it
    // was set.
    byDate.FileDate = QFileInfo(a).lastModified();
    byDate.FileState = fsEqual;
    EXPECT_EQ(scan(byDate), QStringList{"a.txt"}) << "exactly, time of day included";

    TZtFindFile content;
    content.SubFiles = true;
    // The search text is in small letters and the file has "TOPLAM", so the comparison ignores
    // case.
    content.FileContents = QStringLiteral("toplam");
    EXPECT_EQ(scan(content), QStringList{"d.txt"});
    content.FileContents = QStringLiteral("çiğ");
    EXPECT_EQ(scan(content), QStringList{"e.txt"}) << "Windows-1254, lower-cased by Turkish rules";
}

TEST_F(FindFile, DotFoldersAreNeverListedAndALinkUpTheTreeEnds) {
    // The link inside alt leads back to the root; following it without a check would go round
    // through alt/geri/alt/geri.
    ASSERT_TRUE(QFile::link(root, root + QStringLiteral("alt/geri")));
    TZtFindFile ff;
    ff.SubFiles = true;
    ff.CurDirectory = root;
    ff.ScanDirectories(true, true);
    EXPECT_EQ(ff.Files, (QStringList{"alt", "geri"})) << "the link is listed, the folder it leads to not searched again";
    ff.FileName = QStringLiteral("d.txt");
    // The scan replaces the folder names left from the one before, and d.txt comes once although
    // the link offers a second way to it.
    ff.ScanFiles(true, false);
    EXPECT_EQ(ff.Files, QStringList{"d.txt"});
    // A folder that does not exist gives an empty list and no error.
    ff.CurDirectory = root + QStringLiteral("yok");
    ff.ScanFiles(true, false);
    EXPECT_TRUE(ff.Files.isEmpty());
}

} // namespace
