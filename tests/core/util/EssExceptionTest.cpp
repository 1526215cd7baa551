#include "tests/support/TestHome.h"
#include "core/util/EssException.h"

#include "platform/ProgramFolder.h"
#include "platform/db/Abort.h"

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <stdexcept>

// Outside the anonymous namespace: its name is exported, so the report can name it.
[[gnu::noinline]] void throwForTheReport(const char* text);
void throwForTheReport(const char* text) { throw std::runtime_error(text); }

namespace {

std::exception_ptr raised(const char* text) {
    try {
        throwForTheReport(text);
    } catch (...) {
        return std::current_exception();
    }
    return {};
}

QStringList lines(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return {};
    return QString::fromUtf8(f.readAll()).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
}

class EssExceptionTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        qputenv("LUMORA_HOME", dir.path().toUtf8());
        rec.ErrFileName = dir.filePath(QStringLiteral("err.txt"));
        rec.PictureDir = dir.path() + QLatin1Char('/');
        rec.AutoSave = true;
        rec.ProgAdVers = QStringLiteral("Lumora 7.0.1");
        // the main form's handler, which shows the exception
        saved = platform::setExceptionHandler([this](std::exception_ptr) { ++shownToUser; });
    }
    void TearDown() override {
        platform::setExceptionHandler(saved);
        testdb::restoreHome();
    }

    QTemporaryDir dir;
    TErrRec rec;
    int shownToUser = 0;
    platform::ExceptionHandler saved;
};

TEST_F(EssExceptionTest, WritesAnEntryWithTheStackOfTheThrow) {
    EssExceptionClass log(rec);
    log.SetActive(true);
    platform::handleException(raised("Bozuk kayıt"));
    EXPECT_EQ(shownToUser, 1); // the previous handler still runs

    const QStringList l = lines(rec.ErrFileName);
    ASSERT_GE(l.size(), 5);
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^\\d\\d\\.\\d\\d\\.\\d{4} \\d\\d:\\d\\d:\\d\\d - Version Lumora 7\\.0\\.1 : $"))
                    .match(l[0]).hasMatch()) << l[0].toStdString();
    EXPECT_EQ(l[1], QStringLiteral("Bozuk kayıt"));
    EXPECT_EQ(l[2], QStringLiteral("."));
    EXPECT_EQ(l.last(), EssExceptionClass::ClosingLine());
    EXPECT_EQ(EssExceptionClass::ClosingLine().size(), 71);
    const QStringList stack = l.mid(3, l.size() - 4);
    ASSERT_FALSE(stack.isEmpty());
    for (const QString& frame : stack) EXPECT_TRUE(frame.startsWith(QLatin1Char('['))) << frame.toStdString();
    EXPECT_TRUE(stack.first().contains(QStringLiteral("throwForTheReport"))) << stack.join(QLatin1Char('\n')).toStdString();
}

TEST_F(EssExceptionTest, InactiveReportWritesNothing) {
    EssExceptionClass log(rec);
    platform::handleException(raised("x"));
    EXPECT_EQ(shownToUser, 1);
    EXPECT_FALSE(QFile::exists(rec.ErrFileName));
}

TEST_F(EssExceptionTest, SilentAbortIsNotAnError) {
    EssExceptionClass log(rec);
    log.SetActive(true);
    try {
        db::Abort();
    } catch (...) {
        platform::handleException(std::current_exception());
    }
    EXPECT_EQ(shownToUser, 0);
    EXPECT_FALSE(QFile::exists(rec.ErrFileName));
}

TEST_F(EssExceptionTest, TwoExceptionsGiveTwoClosedEntriesWithDetails) {
    rec.Detayli = true;
    EssExceptionClass log(rec);
    log.SetActive(true);
    int writes = 0;
    log.OnErrorWrite = [&](QStringList&) { ++writes; };
    platform::handleException(raised("bir"));
    platform::handleException(raised("iki"));
    EXPECT_EQ(writes, 2);
    const QStringList l = lines(rec.ErrFileName);
    EXPECT_EQ(l.count(EssExceptionClass::ClosingLine()), 2);
    EXPECT_EQ(l.count(EssExceptionClass::SeparatorLine()), 4);
    EXPECT_EQ(EssExceptionClass::SeparatorLine().size(), 76);
    EXPECT_TRUE(l.contains(QStringLiteral("Hata Mesajı.............: iki")));
    EXPECT_TRUE(l.contains(QStringLiteral("Hata Sınıfı.............: std::runtime_error")));
    const QStringList procs = l.filter(QStringLiteral("Procedure Name..........: "));
    ASSERT_EQ(procs.size(), 2);
    EXPECT_TRUE(procs[0].contains(QStringLiteral("throwForTheReport")));
}

TEST_F(EssExceptionTest, ALargeFileIsMovedAsideFirst) {
    {
        QFile f(rec.ErrFileName);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        ASSERT_TRUE(f.resize(EssExceptionClass::MaxFileSize + 1));
    }
    EssExceptionClass log(rec);
    log.SetActive(true);
    platform::handleException(raised("yeni"));
    const QString old = dir.filePath(QStringLiteral("err.txt_old.err"));
    EXPECT_EQ(QFileInfo(old).size(), EssExceptionClass::MaxFileSize + 1);
    const QStringList l = lines(rec.ErrFileName);
    ASSERT_GE(l.size(), 2);
    EXPECT_EQ(l[1], QStringLiteral("yeni"));
    EXPECT_EQ(l.count(EssExceptionClass::ClosingLine()), 1);

    // exactly at the bound: appended to
    platform::handleException(raised("ikinci"));
    EXPECT_EQ(lines(rec.ErrFileName).count(EssExceptionClass::ClosingLine()), 2);
}

TEST_F(EssExceptionTest, SwitchingOffWritesWhatWasKept) {
    rec.AutoSave = false;
    const QString programLog =
        platform::programFolder() + QFileInfo(platform::programFile()).fileName() + QStringLiteral("_err.txt");
    {
        EssExceptionClass log(rec);
        log.SetActive(true);
        platform::handleException(raised("bekleyen"));
        EXPECT_FALSE(QFile::exists(rec.ErrFileName));
        EXPECT_FALSE(QFile::exists(programLog));
        EXPECT_FALSE(log.LogLines().isEmpty());
        log.SetActive(false);
        EXPECT_TRUE(log.LogLines().isEmpty());
        EXPECT_TRUE(lines(programLog).contains(QStringLiteral("bekleyen")));
        // off: the previous handler is back, nothing more is kept
        platform::handleException(raised("sonra"));
        EXPECT_TRUE(log.LogLines().isEmpty());
        EXPECT_EQ(shownToUser, 2);

        log.SetActive(true);
        platform::handleException(raised("son"));
    } // destroyed with pending lines: they are written
    EXPECT_TRUE(lines(programLog).contains(QStringLiteral("son")));
    EXPECT_FALSE(lines(programLog).contains(QStringLiteral("bekleyen"))); // SaveLog() replaces that file
    EXPECT_FALSE(QFile::exists(rec.ErrFileName));
}

TEST_F(EssExceptionTest, ScreenshotIsSavedWithTheEntry) {
    rec.ScreenSave = true;
    EssExceptionClass log(rec);
    log.SetActive(true);
    platform::handleException(raised("resim"));
    EXPECT_TRUE(QFile::exists(dir.filePath(QStringLiteral("resim.jpg"))));
    EXPECT_TRUE(lines(rec.ErrFileName).contains(QStringLiteral("resim")));
}

} // namespace
