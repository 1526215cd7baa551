/*
 * Exercises the JSON-backed cache, the application constants, HTTP downloads and the timed
 * threads, using temporary folders, a loopback server and a clock that jumps. Some of the state is
 * global: the TSabitler instance, SharedCache() and the clock given to TThreadRec, so a test that
 * sets the debug key or the clock takes it back before it ends. Background work is awaited by
 * running the Qt event loop, since callbacks meant for the main thread need it to be delivered.
 */
#include "core/util/TCacheVariant.h"
#include "core/util/TDownload.h"
#include "core/util/TSabitler.h"
#include "core/util/TUtils.h"
#include "tests/support/LoopbackHttp.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPointer>
#include <QThread>
#include <QTemporaryDir>
#include <QTimer>
#include <gtest/gtest.h>
#include <algorithm>
#include <mutex>

namespace {

// A file that cannot be opened and an empty one both give an empty array, so callers check
// existence separately.
QByteArray fileBytes(const QString& f) {
    QFile x(f);
    return x.open(QIODevice::ReadOnly) ? x.readAll() : QByteArray();
}

// A clock that jumps ahead instead of sleeping.
class TestSaat : public TZtSaat {
public:
    // Called from worker threads as well as the main one, hence the lock. Each worker enters
    // itself in the list the first time it asks for the time.
    QDateTime Now() const override {
        std::lock_guard<std::mutex> g(m);
        QThread* w = QThread::currentThread();
        // A QPointer turns null when its QThread is deleted, so an old entry cannot match a new
        // thread that happens to get the same address.
        if (w != qApp->thread() && std::find(isciler.begin(), isciler.end(), w) == isciler.end()) isciler << w;
        return t;
    }
    // Whether every worker thread that read the clock is gone.
    bool isciKalmadi() const {
        // Also true while the list is empty, so the answer means something only after a worker has
        // read the clock.
        std::lock_guard<std::mutex> g(m);
        return std::all_of(isciler.begin(), isciler.end(), [](const QPointer<QThread>& p) { return p.isNull(); });
    }
    // Moves the time on and returns at once, so a wait of minutes costs no real time. The total is
    // kept apart so that a test can check how long was asked for.
    void Sleep(int Ms) override {
        std::lock_guard<std::mutex> g(m);
        t = t.addMSecs(Ms);
        slept += Ms;
    }
    // Mutable, like the thread list, because the const methods lock it and Now() adds to the list.
    mutable std::mutex m;
    // A fixed start keeps the results independent of the day the tests run.
    QDateTime t{QDate(2024, 5, 1), QTime(12, 0)};
    qint64 slept = 0;
    mutable QList<QPointer<QThread>> isciler;
};

// Returns when the condition holds or the time is up, without saying which, so callers check the
// condition again afterwards. Handling events in the loop is what lets queued calls reach the main
// thread.
void spinUntil(const std::function<bool()>& done, int ms = 5000) {
    QElapsedTimer t;
    t.start();
    while (!done() && t.elapsed() < ms) QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
}

} // namespace

TEST(TCacheVariant, ValuesAndNestedKeysThroughTheFile) {
    QTemporaryDir d;
    const QString f = d.filePath("c.json");
    TCacheVariant c(f);
    EXPECT_EQ(c.Get("yok", 5).toInt(), 5);
    // Dots in a key become nested objects in the file: "a.d.e" is saved as e inside d inside a,
    // and reading flattens it back to the same key.
    c.Add("a.b", 1).Add("c", "x").Add("a.d.e", true).Add("f", 2.5);
    EXPECT_FALSE(c.TryAdd("c", "y"));
    EXPECT_EQ(c.Get("c").toString(), "x");
    EXPECT_TRUE(c.ContainsValue(QVariant("x")));
    c.SaveFile();
    const QJsonObject o = QJsonDocument::fromJson(QByteArray(fileBytes(f)).replace("\xEF\xBB\xBF", "")).object();
    EXPECT_EQ(o["a"].toObject()["b"].toInt(), 1);
    EXPECT_EQ(o["a"].toObject()["d"].toObject()["e"].toBool(), true);
    EXPECT_EQ(o["c"].toString(), "x");
    TCacheVariant r(f);
    r.Add("c", "eski").Add("kalir", 9);
    EXPECT_TRUE(r.LoadFile());
    EXPECT_EQ(r.Get("a.b").toInt(), 1);
    EXPECT_EQ(r.Get("a.d.e").toBool(), true);
    EXPECT_EQ(r.Get("c").toString(), "x") << "loaded keys overwrite";
    EXPECT_EQ(r.Get("kalir").toInt(), 9) << "others are kept";
    EXPECT_DOUBLE_EQ(r.Get("f").toDouble(), 2.5);
    auto p = r.ExtractPair("kalir");
    ASSERT_TRUE(p);
    EXPECT_FALSE(r.ContainsKey("kalir"));
    // under a path of a file holding other members
    TCacheVariant s(f);
    // PathName places the keys under that object in the file. A cache without it sees
    // "bolum.alt.z", one with the same path sees plain "z" and nothing from outside, such as "c".
    // It has to be set before loading or saving.
    s.PathName = "bolum.alt";
    s.Add("z", 3);
    s.SaveFile();
    TCacheVariant t(f);
    ASSERT_TRUE(t.LoadFile());
    EXPECT_EQ(t.Get("bolum.alt.z").toInt(), 3);
    TCacheVariant u(f);
    u.PathName = "bolum.alt";
    ASSERT_TRUE(u.LoadFile());
    EXPECT_EQ(u.Get("z").toInt(), 3);
    EXPECT_FALSE(u.ContainsKey("c"));
    // a damaged file adds nothing; an empty cache writes nothing
    QFile bad(d.filePath("bad.json"));
    ASSERT_TRUE(bad.open(QIODevice::WriteOnly));
    bad.write("{\"a\":");
    bad.close();
    TCacheVariant v(d.filePath("bad.json"));
    v.LoadFile();
    EXPECT_EQ(v.Count(), 0);
    TCacheVariant w(d.filePath("bos.json"));
    w.SaveFile();
    EXPECT_FALSE(QFile::exists(d.filePath("bos.json")));
    {
        // The inner block ends the object's life, and its destructor writes the file because the
        // second argument is true. The check therefore has to stand after the brace.
        TCacheVariant auto_(d.filePath("oto.json"), true);
        auto_.Add("k", "v");
    }
    EXPECT_TRUE(QFile::exists(d.filePath("oto.json"))) << "auto-save at the end";
}

TEST(TSabitler, DerivedValuesAndTheSharedCache) {
    // Drops an instance that an earlier test may have left, so the next line sees the values that
    // hold before Create.
    TSabitler::Release();
    EXPECT_EQ(Sabitler().TessaroVersion(), 0);
    TSabitler& s = TSabitler::Create("LMR", "7.04.23", 9);
    EXPECT_EQ(&Sabitler(), &s);
    // 7, 04 and 23 are read as one number, 70423; an empty version, tried further down, gives 0. A
    // suffix of 9 is appended to the code, while 0 is left off.
    EXPECT_EQ(s.VersiyonInt(), 70423);
    EXPECT_EQ(s.AppKodFull(), "LMR9");
    EXPECT_FALSE(s.IsDebug());
    // IsDebug follows the shared cache at the time of the call, so the same object changes its
    // answer. The key is removed again because the cache outlives this test.
    SharedCache().Add("debug", true);
    EXPECT_TRUE(s.IsDebug());
    SharedCache().Remove("debug");
    EXPECT_TRUE(s.FolderLog().endsWith("/Logs/"));
    EXPECT_FALSE(s.Get(99).isValid());
    TSabitler::Create("LMR", "", 0);
    EXPECT_EQ(Sabitler().VersiyonInt(), 0);
    EXPECT_EQ(Sabitler().AppKodFull(), "LMR");
    EXPECT_TRUE(Sabitler().ToJson().contains("\"AppKod\":\"LMR\""));
}

TEST(TDownload, LoopbackServerMissingAndReplaced) {
    testdb::LoopbackHttp http;
    http.route("/dosya", {200, QByteArray(50000, 'x'), {}});
    http.route("/yonlen", {302, {}, "Location: /dosya\r\n"});
    QTemporaryDir d;
    const QString target = d.filePath("indirilen.bin");
    QFile old(target);
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("eski");
    old.close();
    QString error;
    int errors = 0;
    // "/yok" has no route, so the server answers 404. Counting the calls makes sure the error is
    // reported once and not again on clean-up.
    EXPECT_FALSE(TDownload::DownloadWait(http.url("/yok"), target, {}, [&](const QString& e) { error = e; ++errors; }, false));
    EXPECT_EQ(errors, 1);
    EXPECT_TRUE(error.contains("404")) << error.toStdString();
    EXPECT_FALSE(QFile::exists(target)) << "the old file goes as well";
    // The partial download must not stay behind under its ".down" name either.
    EXPECT_FALSE(QFile::exists(target + ".down"));
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("eski");
    old.close();
    quint8 lastPercent = 0;
    int progress = 0;
    EXPECT_TRUE(TDownload::DownloadWait(http.url("/yonlen"), target,
                                        [&](qint64, qint64, quint8 p) { lastPercent = p; ++progress; }, false));
    EXPECT_EQ(fileBytes(target), QByteArray(50000, 'x')) << "replaced, after the redirect";
    EXPECT_GT(progress, 0);
    // The last progress call has to report the full size, so a progress bar fed from it ends at
    // 100.
    EXPECT_EQ(lastPercent, 100);
    EXPECT_TRUE(http.requests().contains("Cache-Control: no-cache"));
    EXPECT_TRUE(http.requests().contains("Pragma: no-cache"));
    EXPECT_EQ(TUtils::StrGetHttp(http.url("/dosya")).size(), 50000);
    // A failed request gives an empty text here, with no exception and no error callback.
    EXPECT_EQ(TUtils::StrGetHttp(http.url("/yok")), "");
    // in the background, freeing itself
    const QString bg = d.filePath("arka.bin");
    // Returns before the download is done; the file appears while the event loop runs.
    TDownload::DownloadFile(http.url("/dosya"), bg, {}, {}, false);
    spinUntil([&] { return QFile::exists(bg); });
    EXPECT_TRUE(QFile::exists(bg));
}

TEST(TThreadRec, WaitAndSchedulerOnATestClock) {
    TestSaat saat;
    // The clock is a local object used through a global pointer, so the workers must be gone and
    // the pointer reset before this function returns.
    TThreadRec::SetSaat(&saat);
    TThreadRec::Wait(90);
    EXPECT_GE(saat.slept, 90000) << "waited on the clock";
    // after 0 minutes, repeating, an after function that says false: once
    int before = 0, after = 0;
    TThreadRec::ScheCdule(0, [&] { ++before; return true; }, [&] { ++after; return false; }, true);
    spinUntil([&] { return after > 0; });
    // Gives a wrongly repeated run the chance to show up before the counts are checked.
    QCoreApplication::processEvents();
    EXPECT_EQ(before, 1);
    EXPECT_EQ(after, 1);
    // every five minutes while both say true
    int runs = 0;
    bool onMain = true;
    // The third call returns false and ends the repetition. onMain stays false once a single run
    // happens on another thread; an empty before function does not stop the run.
    TThreadRec::ScheCdule(5, nullptr, [&] { onMain = onMain && QThread::currentThread() == qApp->thread(); return ++runs < 3; }, true);
    spinUntil([&] { return runs >= 3; });
    EXPECT_EQ(runs, 3);
    EXPECT_TRUE(onMain);
    // at a time
    bool due = false;
    TThreadRec::ScheCdule(saat.Now().addSecs(3600), nullptr, [&] { due = true; return true; });
    spinUntil([&] { return due; });
    EXPECT_TRUE(due);
    // the scheduler's threads end and delete themselves before the clock goes
    spinUntil([&] { return saat.isciKalmadi(); });
    // The wait above may have run out of time, so the result is checked before the clock is taken
    // away.
    EXPECT_TRUE(saat.isciKalmadi());
    TThreadRec::SetSaat(nullptr);
}
