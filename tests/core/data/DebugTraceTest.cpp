/*
 * Checks what the debug library puts on the socket: how long text is cut into chunks, how a trace
 * line gets its prefix, and how events and signals switch tracing. Each test acts and then drains
 * the socket with received(), so a later check sees only what was sent since the one before.
 */
#include "core/data/ZtDebugViewerLib.h"
#include "tests/core/data/DebugReader.h"

#include <QCoreApplication>
#include <QEvent>
#include <csignal>
#include <gtest/gtest.h>

namespace {

TEST_F(DebugReader, ChunksByLength) {
    ztdebug::SendDebugString(QString(500, 'a'), 500);
    QStringList r = received();
    ASSERT_EQ(r.size(), 1);
    EXPECT_EQ(r[0], QString(500, 'a')) << "one chunk goes plain";

    // 501 characters with a limit of 500 make two chunks, the second holding just "b". The fields
    // of a chunk are tag, number counted from 1, id and text.
    ztdebug::SendDebugString(QString(500, 'a') + "b", 500);
    r = received();
    ASSERT_EQ(r.size(), 2);
    EXPECT_TRUE(r[0].startsWith("ZTPARSESTR|*_*|1|*_*|"));
    EXPECT_TRUE(r[1].startsWith("ZTPARSEEND|*_*|2|*_*|"));
    EXPECT_TRUE(r[1].endsWith("|*_*|b"));
    EXPECT_EQ(r[0].section("|*_*|", 2, 2), r[1].section("|*_*|", 2, 2)) << "one id for all chunks";
    EXPECT_EQ(r[0].section("|*_*|", 2, 2).size(), 32);

    // 1200 splits into 500, 500 and 200, so a middle chunk with its own tag appears between the
    // first and the last.
    ztdebug::SendDebugString(QString(1200, 'c'), 500);
    r = received();
    ASSERT_EQ(r.size(), 3);
    EXPECT_TRUE(r[1].startsWith("ZTPARSECON|*_*|2|*_*|"));
    EXPECT_EQ(r[2].section("|*_*|", 3).size(), 200);

    ztdebug::SendDebugString(QString(), 500);
    EXPECT_TRUE(received().isEmpty());
}

TEST_F(DebugReader, TraceLineHasThePrefixAndFollowsTheSwitch) {
    ztdebug::DebugTrace("AfterOpen-After", "Cari_Ds");
    // A prefix of blanks counts as none, so the line goes out without a colon.
    ztdebug::DebugTrace("SELECT 1", "  ");
    EXPECT_EQ(received(), QStringList({"Cari_Ds:AfterOpen-After", "SELECT 1"}));
    ztdebug::setTracing(false);
    ztdebug::DebugTrace("hidden");
    EXPECT_TRUE(received().isEmpty());
}

TEST_F(DebugReader, MessagesSwitchTracingOnAndOff) {
    ztdebug::setTracing(false);
    ztdebug::installSwitch();
    // A plain QObject has no handler for these events, so the installed switch has to catch them
    // on their way to it.
    QObject target;
    QCoreApplication::postEvent(&target, new QEvent(static_cast<QEvent::Type>(ztdebug::MsgTraceOn)));
    QCoreApplication::processEvents();
    EXPECT_TRUE(ztdebug::tracing());
    ztdebug::DebugTrace("on");
    EXPECT_EQ(received(), QStringList({"on"}));
    QCoreApplication::postEvent(&target, new QEvent(static_cast<QEvent::Type>(ztdebug::MsgTraceOff)));
    QCoreApplication::processEvents();
    EXPECT_FALSE(ztdebug::tracing());
    ztdebug::DebugTrace("off");
    EXPECT_TRUE(received().isEmpty());

    // From outside the process, by signal.
    ::raise(SIGUSR1);
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    EXPECT_TRUE(ztdebug::tracing());
    ::raise(SIGUSR2);
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    EXPECT_FALSE(ztdebug::tracing());
}

} // namespace
