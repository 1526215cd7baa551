// The XML writer and the error stack log.
#include "tests/support/TestHome.h"
#include "ui/forms/ZtLogFileStack.h"
#include "ui/forms/ZtXML.h"

#include "core/general/ZtGenel.h"
#include "core/util/EssException.h"
#include "platform/AppException.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <stdexcept>

namespace {

TEST(ZtXML, NewDocumentPathsValuesAndNodes) {
    TZtXML x;
    x.NewXML(QStringLiteral("Ayarlar"));
    EXPECT_EQ(x.XMLText(), QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n<Ayarlar>\r\n</Ayarlar>"));
    // An empty path means the root element itself.
    EXPECT_EQ(x.AddNode({}, QStringLiteral("Sunucu"), QString()), 0);
    EXPECT_EQ(x.AddNode({QStringLiteral("SUNUCU")}, QStringLiteral("Port"), QStringLiteral("3050")), 0)
        << "names compared without case";
    // A parent that does not exist gives -1, and nothing is created on the way to it.
    EXPECT_EQ(x.AddNode({QStringLiteral("Yok")}, QStringLiteral("Port"), QString()), -1);
    EXPECT_TRUE(x.NodeExists({QStringLiteral("sunucu")}));
    EXPECT_FALSE(x.NodeExists({QStringLiteral("sunucu"), QStringLiteral("Yok")}));
    QString v = QStringLiteral("eski");
    x.GetValue({QStringLiteral("Yok")}, QStringLiteral("Port"), v);
    EXPECT_EQ(v, QStringLiteral("eski")) << "a missing path leaves the value";
    x.GetValue({QStringLiteral("Sunucu")}, QStringLiteral("port"), v);
    EXPECT_EQ(v, QStringLiteral("3050"));
    // The value holds characters with a meaning in XML, so it comes back unchanged from a second
    // object only if writing escapes them and reading undoes it.
    x.SetValue({QStringLiteral("Sunucu")}, QStringLiteral("Port"), QStringLiteral("3051 & <x>"));
    TZtXML y;
    ASSERT_TRUE(y.LoadFromText(x.XMLText()));
    y.GetValue({QStringLiteral("Sunucu")}, QStringLiteral("Port"), v);
    EXPECT_EQ(v, QStringLiteral("3051 & <x>"));
    QTemporaryDir dir;
    y.SaveToFile(dir.filePath(QStringLiteral("a.xml")));
    TZtXML z;
    ASSERT_TRUE(z.LoadFromFile(dir.filePath(QStringLiteral("a.xml"))));
    EXPECT_TRUE(z.NodeExists({QStringLiteral("Sunucu")}));
}

// Puts a counting handler at the bottom before each test, so that whatever a test activates is
// chained above it, and the count tells whether an exception travelled the whole way down.
class StackLog : public ::testing::Test {
protected:
    void SetUp() override {
        qputenv("LUMORA_HOME", dir.path().toUtf8());
        genel.LoginUserName = QStringLiteral("TEST");
        saved = platform::setExceptionHandler([this](std::exception_ptr) { ++previous; });
    }
    void TearDown() override {
        platform::setExceptionHandler(saved);
        testdb::restoreHome();
    }
    // A file that cannot be opened reads as empty, so a missing log makes a contains() check false
    // instead of raising an error.
    QByteArray read(const QString& name) {
        QFile f(name);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    QTemporaryDir dir;
    TZtGenelCmp genel;
    platform::ExceptionHandler saved;
    int previous = 0;
    // Handed to the log by address, so it is a member, which outlives the log local to each test.
    const QString version = QStringLiteral("s7.04.23");
};

TEST_F(StackLog, ExceptionPassesTheLogThenTheReportThenThePreviousHandler) {
    TErrRec rec;
    rec.ErrFileName = dir.filePath(QStringLiteral("err.txt"));
    rec.AutoSave = true;
    EssExceptionClass report(rec);
    // The order of activation sets the order of the chain: the handler hooked in last is called
    // first, so the report has to come before the log for an exception to pass log, report and
    // counter.
    report.SetActive(true);
    TZtLogFileStack log;
    log.SetComponent(&genel, &version);
    log.SetActive(true);
    // Hooking in a second time would make the log its own previous handler.
    log.SetActive(true); // once
    bool bothWritten = false;
    platform::ExceptionHandler chained = platform::exceptionHandler();
    EXPECT_TRUE(chained);
    int seen = previous;
    // The return type is spelled out because a body that only throws would be deduced as void.
    platform::runAtBoundary([] () -> bool { throw std::runtime_error("Sıfıra bölme"); });
    EXPECT_EQ(previous, seen + 1);
    const QByteArray stack = read(log.FileName());
    bothWritten = stack.contains("Sıfıra bölme") && read(rec.ErrFileName).contains("Sıfıra bölme");
    EXPECT_TRUE(bothWritten);
    // One record is a line ending in the version, then the message, then a line with a single dot,
    // all with CRLF endings.
    EXPECT_TRUE(stack.contains(" - Version s7.04.23 : \r\nSıfıra bölme\r\n.\r\n")) << stack.constData();
    // Only the log leaves the chain; the report stays active, so the second message is found in
    // its file but not in the log.
    log.SetActive(false);
    platform::runAtBoundary([] () -> bool { throw std::runtime_error("ikinci"); });
    EXPECT_FALSE(read(log.FileName()).contains("ikinci")) << "off: the handler is given back";
    EXPECT_TRUE(read(rec.ErrFileName).contains("ikinci"));
}

TEST_F(StackLog, WithoutAComponentItStaysOff) {
    TZtLogFileStack log;
    try {
        log.SetActive(true);
        FAIL() << "no error";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "Ztgenel nesnesi atanmamış.");
    }
    // The failed activation must not leave the flag set.
    EXPECT_FALSE(log.Active());
}

TEST_F(StackLog, AFullLogGoesAsideAndASecondReplacesTheOldFile) {
    TZtLogFileStack log;
    log.SetComponent(&genel, &version);
    // Makes a log one byte over the limit by resizing it, and marks its first byte so that the two
    // generations can be told apart after they are moved.
    auto fill = [&](char c) {
        QFile f(log.FileName());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.resize(TZtLogFileStack::MaxFileSize + 1);
        f.seek(0);
        f.write(QByteArray(1, c));
    };
    fill('a');
    // The size is checked on activation, so the log is switched off again to let the second
    // activation repeat the check.
    log.SetActive(true);
    log.SetActive(false);
    EXPECT_EQ(QFileInfo(log.OldFileName()).size(), TZtLogFileStack::MaxFileSize + 1);
    EXPECT_EQ(QFileInfo(log.FileName()).size(), 0) << "a new log begins";
    fill('b');
    log.SetActive(true);
    EXPECT_EQ(read(log.OldFileName()).left(1), QByteArray("b")) << "the older one is replaced";
    EXPECT_EQ(QFileInfo(log.FileName()).size(), 0);
}

TEST_F(StackLog, ExactlyTheLimitIsAppendedTo) {
    TZtLogFileStack log;
    log.SetComponent(&genel, &version);
    {
        QFile f(log.FileName());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // Together with the limit plus one above, this pins the comparison: only a file larger
        // than the limit is moved aside. The block closes the file before the log is activated.
        f.resize(TZtLogFileStack::MaxFileSize);
    }
    log.SetActive(true);
    EXPECT_FALSE(QFile::exists(log.OldFileName()));
}

} // namespace
