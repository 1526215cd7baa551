/*
 * Checks the string list that threads share: lookup by name, conversion to and from delimited text
 * and streams, sorted search, and whole-list reads while other threads write.
 */
#include "core/data/UThreadStringList.h"

#include <QBuffer>
#include <gtest/gtest.h>
#include <thread>
#include <vector>

TEST(ThreadStringList, NameValueAccess) {
    TThreadStringList l;
    EXPECT_EQ(l.GetValue("DriverName"), "");
    l.SetValue("DriverName", "IB");
    l.Add("Database=/data/SIRKET.FDB");
    // Names match without regard to case, and setting a known name replaces its line in place, so
    // the count stays at 2. Setting an empty value removes the line.
    EXPECT_EQ(l.GetValue("drivername"), "IB");
    EXPECT_EQ(l.IndexOfName("DATABASE"), 1);
    l.SetValue("DriverName", "MSSQL");
    EXPECT_EQ(l.Count(), 2);
    EXPECT_EQ(l[0], "DriverName=MSSQL");
    l.SetValue("DriverName", "");
    EXPECT_EQ(l.Count(), 1);
    EXPECT_EQ(l.Text(), "Database=/data/SIRKET.FDB\n");
    l.SetText("A=1\r\nB=2\r\n");
    EXPECT_EQ(l.GetValue("B"), "2");
}

TEST(ThreadStringList, CommaAndDelimitedText) {
    TThreadStringList l;
    l.SetCommaText("a,\"b c\",\"d,\"\"e\"\"\"");
    ASSERT_EQ(l.Count(), 3);
    EXPECT_EQ(l[1], "b c");
    EXPECT_EQ(l[2], "d,\"e\"");
    EXPECT_EQ(l.CommaText(), "a,\"b c\",\"d,\"\"e\"\"\"");
    l.SetDelimiter(';');
    l.SetDelimitedText("x;y");
    EXPECT_EQ(l.DelimitedText(), "x;y");
    QBuffer b;
    b.open(QIODevice::ReadWrite);
    l.SaveToStream(b);
    b.seek(0);
    TThreadStringList m;
    m.LoadFromStream(b);
    EXPECT_EQ(m.Text(), "x\ny\n");
    m.Sort();
    int i = -1;
    EXPECT_TRUE(m.Find("Y", i));
    EXPECT_EQ(i, 1);
    // For a missing text Find returns false but still sets i to the place where it would be
    // inserted: "xa" falls between "x" and "y", so 1.
    EXPECT_FALSE(m.Find("xa", i));
    EXPECT_EQ(i, 1);
    EXPECT_THROW(m.Delete(5), std::out_of_range);
}

TEST(ThreadStringList, ConcurrentWritersAndReadersSeeWholeLists) {
    TThreadStringList l;
    std::vector<std::thread> ts;
    std::atomic<bool> torn{false};
    for (int t = 0; t < 4; ++t)
        ts.emplace_back([&, t] {
            for (int i = 0; i < 2000; ++i) {
                l.SetText(QString("A=%1\nB=%1\n").arg(t));
                // Another thread may have replaced the list since SetText, so the check compares
                // the two lines with each other and not with t. The reference may be read only
                // until UnlockList, and each pass has to unlock or the other threads would wait
                // forever.
                QStringList& inner = l.LockList();
                if (inner.size() == 2 && inner[0].mid(2) != inner[1].mid(2)) torn = true;
                l.UnlockList();
                QString text = l.Text();
                if (!text.isEmpty() && text.count('\n') != 2) torn = true;
            }
        });
    for (auto& t : ts) t.join();
    EXPECT_FALSE(torn);
    EXPECT_EQ(l.Count(), 2);
}
