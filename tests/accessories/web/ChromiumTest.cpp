// The browser control on a loopback page, offscreen with software rendering.
#include "accessories/web/ZtChromium2U.h"
#include "core/general/ZtGenel.h"
#include "tests/support/LoopbackHttp.h"
#include "tests/support/TestHome.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QMenu>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QWebEngineProfile>
#include <QWebEngineView>
#include <gtest/gtest.h>

namespace {

// before the application object
const bool hazir = [] {
    // Initialising this constant runs ahead of main, where the application object is made. A
    // platform already set in the environment wins, so the tests can also run on a real display.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    TZtChromium2::SurecHazirla();
    return true;
}();

testdb::LoopbackHttp::Answer sayfa(const QByteArray& Html, int Durum = 200) {
    testdb::LoopbackHttp::Answer a;
    a.status = Durum;
    a.body = Html;
    // Names the charset, so the page text does not depend on the browser's guess.
    a.extraHeaders = "Content-Type: text/html; charset=utf-8\r\n";
    return a;
}

class Chromium : public ::testing::Test {
protected:
    void SetUp() override {
        // The browser's profile folders go under this home and the login name, as TEMP/ALI/Chrome,
        // and so vanish with the temporary folder.
        qputenv("LUMORA_HOME", dir.path().toUtf8());
        genel.LoginUserName = QStringLiteral("ALI");
        http.route("/form", sayfa("<html><body><form><input name=\"ad\"><select name=\"il\"><option>A</option>"
                                  "<option>B</option></select></form><p>Merhaba</p></body></html>"));
        http.route("/yok", sayfa("<html><body>yok</body></html>", 404));
    }
    void TearDown() override { testdb::restoreHome(); }
    // Runs the event loop in slices of 10 ms until f holds or the time is up. f is asked once more
    // at the end, so a condition met in the last slice still counts; it is called many times and
    // must bear that.
    static bool bekle(const std::function<bool()>& f, int ms = 10000) {
        QElapsedTimer t;
        t.start();
        while (!f() && t.elapsed() < ms) QTest::qWait(10);
        return f();
    }
    QTemporaryDir dir;
    TZtGenelCmp genel;
    testdb::LoopbackHttp http;
};

TEST_F(Chromium, ALoopbackPageLoadsAndItsFormIsFilled) {
    ASSERT_TRUE(hazir);
    TZtChromium2 c;
    c.resize(640, 480);
    c.show();
    ASSERT_TRUE(c.Initialized());
    QList<int> sonlar;
    c.OnLoadEnd = [&](int s) { sonlar << s; };
    EXPECT_EQ(c.LoadURLWait(http.url("/form"), 20000), 200);
    // Comparing the whole list also catches a load end reported twice, and it must have come by
    // the time the wait returns.
    EXPECT_EQ(sonlar, QList<int>{200});
    EXPECT_EQ(c.LoadURLWait(http.url("/yok"), 20000), 404);
    // The 404 page replaced the form, and the scripts and form calls below work on the form.
    EXPECT_EQ(c.LoadURLWait(http.url("/form"), 20000), 200);
    EXPECT_EQ(c.GetExecuteJavaScript(QStringLiteral("1+1")), QStringLiteral("2"));
    // no answer: the previous value after 2000 ms
    QElapsedTimer t;
    t.start();
    // The undefined name throws in the page, so no result arrives. The "2" is left from 1+1 above,
    // which makes the order of these calls matter.
    EXPECT_EQ(c.GetExecuteJavaScript(QStringLiteral("tanimsizDeger")), QStringLiteral("2"));
    // Slightly under 2000, to allow for timer inaccuracy.
    EXPECT_GE(t.elapsed(), 1900);
    // Both quote kinds, a backslash and a closing script tag: each could end a string or script
    // early if the value were put into the code unescaped.
    const QString deger = QStringLiteral("a\"b'c\\d</script>");
    c.FillFormInput(QStringLiteral("ad"), deger);
    // Stringified in the page, so the answer shows each character the field really holds; the
    // expected text escapes the double quote and the backslash.
    EXPECT_EQ(c.GetExecuteJavaScript(QStringLiteral("JSON.stringify(document.getElementsByName('ad')[0].value)")),
              QStringLiteral("\"a\\\"b'c\\\\d</script>\""));
    // The index is passed as text and counts from 0, so "1" selects the second option, B.
    EXPECT_TRUE(c.FillFormCombo(QStringLiteral("il"), QStringLiteral("1"), true));
    EXPECT_EQ(c.GetExecuteJavaScript(QStringLiteral("document.getElementsByName('il')[0].selectedIndex")),
              QStringLiteral("1"));
    // Anything but a plain number is refused, and the selection read afterwards is still 1, so
    // none of these took effect.
    for (const char* v : {"0;alert(1)", "1)", "", "x"})
        EXPECT_FALSE(c.FillFormCombo(QStringLiteral("il"), QString::fromLatin1(v), true)) << v;
    EXPECT_EQ(c.GetExecuteJavaScript(QStringLiteral("document.getElementsByName('il')[0].selectedIndex")),
              QStringLiteral("1"));
    EXPECT_TRUE(c.SearchString(QStringLiteral("Merhaba")));
    QString eval;
    c.OnJSEvalMessage = [&](const QString& r) { eval = r; };
    c.ExecuteJavaScriptEval(QStringLiteral("6*7"));
    // This result comes through a callback at some later time, unlike GetExecuteJavaScript, which
    // waits for its answer.
    EXPECT_TRUE(bekle([&] { return !eval.isEmpty(); }));
    EXPECT_EQ(eval, QStringLiteral("42"));
    // the page's messages to the host come as text through the channel
    QStringList yerel;
    c.OnNativeMessage = [&](const QString& k, const QString& v) { yerel << k + QLatin1Char('=') + v; };
    c.ExecuteJavaScript(QStringLiteral("V8_HANDLER('anahtar', 12)"));
    EXPECT_TRUE(bekle([&] { return !yerel.isEmpty(); }));
    EXPECT_EQ(yerel, QStringList{QStringLiteral("anahtar=12")});
    // scripts cannot close the window
    c.ExecuteJavaScript(QStringLiteral("window.close()"));
    // There is no event to wait for when nothing should happen, so a close gets a fixed time to
    // take effect.
    QTest::qWait(200);
    EXPECT_TRUE(c.isVisible());
}

TEST_F(Chromium, LoadErrorsAlertsAndTheContextMenu) {
    TZtChromium2 c;
    c.resize(640, 480);
    c.show();
    ASSERT_TRUE(c.Initialized());
    QList<int> hatalar;
    QStringList adresler;
    c.OnLoadError = [&](int k, const QString&, const QString& u) {
        hatalar << k;
        adresler << u;
    };
    // Nothing is expected to listen on port 1, so the load fails without an HTTP status and gives
    // 0. A control without a browser gives -1 instead.
    EXPECT_EQ(c.LoadURLWait(QStringLiteral("http://127.0.0.1:1/x"), 3000), 0);
    EXPECT_TRUE(bekle([&] { return !hatalar.isEmpty(); }));
    EXPECT_TRUE(adresler.value(0).startsWith(QStringLiteral("http://127.0.0.1:1/"))) << adresler.value(0).toStdString();
    EXPECT_EQ(c.LastStatus(), 0);
    // an alert: a plain-text box the user answers
    ASSERT_EQ(c.LoadURLWait(http.url("/form"), 20000), 200);
    QString kutu;
    QTimer zamanlayici;
    // The alert's box is modal and would hold the test until answered. The timer still fires
    // inside the box's own event loop, reads the text and accepts it, so it must be started before
    // the script.
    QObject::connect(&zamanlayici, &QTimer::timeout, [&] {
        if (auto* m = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            kutu = m->text();
            // As rich text the tags would be rendered; as plain text the user sees them as the
            // page sent them.
            EXPECT_EQ(m->textFormat(), Qt::PlainText);
            m->accept();
        }
    });
    zamanlayici.start(20);
    c.ExecuteJavaScript(QStringLiteral("alert('<b>kalın</b>')"));
    EXPECT_TRUE(bekle([&] { return !kutu.isEmpty(); }));
    EXPECT_EQ(kutu, QStringLiteral("<b>kalın</b>"));
    zamanlayici.stop();
    // the context menu: the host's items, their command
    QList<int> komutlar;
    // Called while the menu is being built; the ids given here are what OnCommand later reports.
    c.ChromiumPopup->OnBeforePopup = [&] {
        c.ChromiumPopup->AddItem(101, QStringLiteral("Geri"));
        c.ChromiumPopup->AddSeparator();
        c.ChromiumPopup->AddItem(102, QStringLiteral("Geliştirici Araçları"));
    };
    c.ChromiumPopup->OnCommand = [&](int id) { komutlar << id; };
    c.PopupAc(QPoint(10, 10));
    // Read while the menu is still open, as PopupAc does not wait for a choice.
    QMenu* m = c.ChromiumPopup->Model;
    ASSERT_TRUE(m);
    QStringList metinler;
    for (QAction* a : m->actions()) metinler << (a->isSeparator() ? QStringLiteral("-") : a->text());
    EXPECT_EQ(metinler, (QStringList{QStringLiteral("Geri"), QStringLiteral("-"), QStringLiteral("Geliştirici Araçları")}));
    // The last of the three entries, so the command must be 102; the separator has no id.
    m->actions().last()->trigger();
    EXPECT_TRUE(bekle([&] { return !komutlar.isEmpty(); }));
    EXPECT_EQ(komutlar, QList<int>{102});
    m->close();
}

TEST_F(Chromium, ConsoleLinesAndPagesFromTextAndFiles) {
    TZtChromium2 c;
    c.resize(320, 240);
    c.show();
    ASSERT_TRUE(c.Initialized());
    QStringList satirlar;
    c.OnConsoleMessage = [&](int, const QString& m, const QString&, int) { satirlar << m; };
    int yuklendi = 0;
    c.OnLoadEnd = [&](int) { ++yuklendi; };
    c.LoadString(QStringLiteral("<html><body><script>console.log('merhaba')</script>metin</body></html>"));
    EXPECT_TRUE(bekle([&] { return satirlar.contains(QStringLiteral("merhaba")); }));
    EXPECT_TRUE(bekle([&] { return yuklendi > 0; }));
    EXPECT_TRUE(c.SearchString(QStringLiteral("metin")));
    QFile f(dir.filePath(QStringLiteral("sayfa.html")));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // The page declares no charset, so finding ÇĞ below shows the bytes were taken as UTF-8.
    f.write("<html><body>dosyadan ÇĞ</body></html>");
    f.close();
    // Set back so the next wait sees the load of the file and not the earlier one.
    yuklendi = 0;
    c.LoadFromFile(f.fileName());
    EXPECT_TRUE(bekle([&] { return yuklendi > 0; }));
    EXPECT_TRUE(c.SearchString(QStringLiteral("dosyadan ÇĞ")));
    yuklendi = 0;
    c.LoadFromFile(dir.filePath(QStringLiteral("yok.html")));
    QTest::qWait(300);
    EXPECT_EQ(yuklendi, 0) << "a missing file loads nothing";
}

TEST_F(Chromium, OneProfilePerPlainCacheName) {
    // Only a plain name gets a profile on disk. An empty name, one with a slash or ".." still
    // gives a working browser, but with a profile that stays off the record.
    const struct {
        const char* ad;
        bool kalici;
    } durumlar[] = {{"Portal", true}, {"", false}, {"../disari", false}, {"a/b", false}, {"..", false}};
    for (const auto& d : durumlar) {
        TZtChromium2 c;
        c.CacheName(QString::fromLatin1(d.ad), false);
        ASSERT_TRUE(c.Initialized()) << d.ad;
        ASSERT_TRUE(c.Profile());
        EXPECT_EQ(!c.Profile()->isOffTheRecord(), d.kalici) << d.ad;
        if (d.kalici) {
            EXPECT_EQ(QDir(c.Profile()->persistentStoragePath()).absolutePath(),
                      QDir(dir.filePath(QStringLiteral("TEMP/ALI/Chrome/Portal"))).absolutePath());
            EXPECT_TRUE(QFileInfo(dir.filePath(QStringLiteral("TEMP/ALI/Chrome/Portal"))).isDir());
        }
    }
    // Run after the loop, when the controls that used the profile are gone.
    EXPECT_TRUE(TZtChromium2().DeleteCache(QStringLiteral("Portal")));
    EXPECT_FALSE(QFileInfo::exists(dir.filePath(QStringLiteral("TEMP/ALI/Chrome/Portal"))));
    // Joined to the Chrome folder, ".." would mean TEMP/ALI, the user's whole folder; the next
    // check makes sure it is still there.
    EXPECT_FALSE(TZtChromium2().DeleteCache(QStringLiteral("..")));
    EXPECT_TRUE(QFileInfo(dir.filePath(QStringLiteral("TEMP/ALI"))).isDir()) << "a name that is no file name deletes nothing";
}

TEST_F(Chromium, WithoutABrowserTheWaitsEndAtOnce) {
    // a control whose view is gone answers as one that never had a browser
    TZtChromium2 c;
    // The pointer is cleared as well, since the control tests it to see whether it has a browser.
    delete c.Chromium;
    c.Chromium = nullptr;
    EXPECT_EQ(c.LoadURLWait(http.url("/form"), 1000), -1);
    EXPECT_FALSE(c.Initialized());
}

} // namespace
