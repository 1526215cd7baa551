// The browser form over loopback pages, offscreen: the address bar, a
// download that opens only when asked, load errors, printing to PDF read
// back, F12 and the menus, the close; the portal opened from the main menu
// without the password.
#include "accessories/web/ZtChromium2U.h"
#include "company/D_Sirket.h"
#include "company/Oturum.h"
#include "company/PersonelYetki.h"
#include "edocument/forms/EFaturaFormlari.h"
#include "edocument/forms/K_WebBrowserU.h"
#include "shell/mainwindow/EFaturaArayuz.h"
#include "shell/menu/AnaMenu.h"
#include "shell/services/Klasor.h"
#include "tests/shell/AnaFFixture.h"
#include "tests/support/LoopbackHttp.h"
#include "tests/support/Modal.h"
#include "ui/forms/ZTFormHeader.h"

#include <QApplication>
#include <QDesktopServices>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QPrintDialog>
#include <QRegularExpression>
#include <QSettings>
#include <QTest>
#include <QToolButton>
#include <QUrl>
#include <QWebEngineView>

#ifdef LUMORA_PDF_OKU
#include <poppler-qt6.h>
#endif

namespace {

// before the application object
const bool hazir = [] {
    // Initialising a namespace-scope constant runs this during static initialisation, ahead of
    // main and so ahead of the QApplication. SetUp only checks the result; by then the call is
    // long done.
    TZtChromium2::SurecHazirla();
    return true;
}();

// Expected texts with Turkish letters go through here, so their UTF-8 bytes are decoded as such.
QString U(const char* s) { return QString::fromUtf8(s); }

// Extra headers are raw lines, so each one carries its own CR LF, as the two of the /rapor answer
// do.
testdb::LoopbackHttp::Answer sayfa(const QByteArray& Html) {
    testdb::LoopbackHttp::Answer a;
    a.body = Html;
    a.extraHeaders = "Content-Type: text/html; charset=utf-8\r\n";
    return a;
}

// What the shell was asked to open.
class Acilanlar : public QObject {
    Q_OBJECT
public:
    // Kept as local paths in the order of opening, so a test can compare them directly with the
    // path it chose for the download.
    QStringList Dosyalar;
public slots:
    // QDesktopServices finds this slot by its name "ac" and calls it with the URL. It must stay a
    // slot with that name and a QUrl parameter, and the class needs the moc include at the end.
    void ac(const QUrl& u) { Dosyalar << u.toLocalFile(); }
};

// Runs the form against a loopback server and replaces whatever would leave the process: the save
// question is answered from a field, and file URLs land in a list instead of the desktop's
// programs.
class WebBrowser : public anafx::AnaFTest {
protected:
    void SetUp() override {
        ASSERT_TRUE(hazir);
        AnaFTest::SetUp();
        // Set before any form is made, since the first test expects the browser's cache to carry
        // this name.
        ZtGenel1->LoginUserName = QStringLiteral("ALI");
        // From here until TearDown, opening a file URL adds its path to acilan and starts no
        // program.
        QDesktopServices::setUrlHandler(QStringLiteral("file"), &acilan, "ac");
        // This page serves several tests: the link is clicked by script, the keydown listener
        // collects the keys the page really receives in window.tuslar, and the paragraph is looked
        // for in the printed PDF.
        http.route("/ilk", sayfa("<html><head><title>Ilk</title></head><body>"
                                 "<a id=\"ikinci\" href=\"/ikinci\">ikinci</a>"
                                 "<script>window.tuslar = [];"
                                 "document.addEventListener('keydown', function(e) { tuslar.push(e.key); });"
                                 "</script><p>Merhaba Lumora</p></body></html>"));
        http.route("/ikinci", sayfa("<html><head><title>Ikinci</title></head><body><p>Ikinci sayfa</p></body></html>"));
        // An attachment of a binary type is downloaded rather than shown, and its filename is the
        // one the form should offer. The 5000 bytes are compared with the saved file later.
        testdb::LoopbackHttp::Answer d;
        d.body = QByteArray(5000, 'x');
        d.extraHeaders = "Content-Type: application/octet-stream\r\nContent-Disposition: attachment; filename=\"rapor.txt\"\r\n";
        http.route("/rapor", d);
        // Stands in for the save dialog: notes the name offered and answers with indirme. An empty
        // indirme is the user declining. The hook is static and refers to this fixture, so
        // TearDown has to clear it.
        TK_WebBrowserF::IndirmeDosyasiSor = [this](QWidget*, const QString& Onerilen) {
            onerilen = Onerilen;
            return indirme;
        };
    }
    // The hooks go first, then the windows, and the base fixture's own TearDown comes last, so no
    // form outlives what that fixture set up.
    void TearDown() override {
        TK_WebBrowserF::IndirmeDosyasiSor = nullptr;
        TK_WebBrowserF::PdfDosyasiSor = nullptr;
        QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
        // a form takes its menus with it: each window is deleted only while it is there
        QList<QPointer<QWidget>> pencereler;
        // The tools open in a window of their own that is not a TK_WebBrowserF, so it is
        // recognised by its title.
        for (QWidget* w : QApplication::topLevelWidgets())
            if (qobject_cast<TK_WebBrowserF*>(w) || w->windowTitle() == QLatin1String("DevTools")) pencereler << w;
        // If deleting one window took another of the list with it, that pointer is null by now,
        // and deleting null does nothing.
        for (const QPointer<QWidget>& w : pencereler) delete w.data();
        // Objects released with deleteLater wait for an event loop; none runs here, so their
        // deletion is forced.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        efatura::PortalAc = nullptr;
        anamenu::KayitlariTemizle();
        AnaFTest::TearDown();
    }
    // Polls every 10 ms with qWait, which keeps the event loop turning so the browser can go on
    // working. The condition is asked once more at the end, so it may run again after being true:
    // it must stay true and have no side effects.
    static bool bekle(const std::function<bool()>& f, int ms = 20000) {
        QElapsedTimer t;
        t.start();
        while (!f() && t.elapsed() < ms) QTest::qWait(10);
        return f();
    }
    // A form shown with its browser ready.
    TK_WebBrowserF* ac() {
        // No parent and no owner: a form that a test leaves open is found among the top-level
        // widgets and deleted in TearDown.
        auto* f = new TK_WebBrowserF;
        f->show();
        EXPECT_TRUE(f->ZtChromium1->Initialized());
        return f;
    }
    // The address typed into the address bar and Enter pressed; true once it shows.
    bool git(TK_WebBrowserF& f, const QString& Adres) {
        // keyClicks adds to what is already in the field, so the old address has to go first.
        f.EditURL->clear();
        QTest::keyClicks(f.EditURL, Adres);
        QTest::keyClick(f.EditURL, Qt::Key_Return);
        // The address alone could match before the content is there, so the closing paragraph tag
        // is awaited too. A page opened through here therefore needs a paragraph, and the address
        // must be written exactly as the browser reports it.
        return bekle([&] { return f.ZtChromium1->URL() == Adres && f.ZtChromium1->SearchString(QStringLiteral("</p>")); });
    }
    // Hidden windows are not counted, so the result is the number of tools windows the user could
    // see.
    static int devTools() {
        int n = 0;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->windowTitle() == QLatin1String("DevTools") && w->isVisible()) ++n;
        return n;
    }

    testdb::LoopbackHttp http;
    Acilanlar acilan;
    // indirme is what the save question answers, empty for a refusal; onerilen is the name the
    // form last offered.
    QString indirme, onerilen;
};

// Checks the bar in both directions: typed text drives the browser, and a link followed in the
// page changes the text in the bar.
TEST_F(WebBrowser, TheAddressBarLoadsAsTypedAndFollowsThePage) {
    TK_WebBrowserF* f = ac();
    EXPECT_EQ(f->ZtChromium1->CacheName(), QStringLiteral("ALI")) << "the cache is the user's";
    EXPECT_EQ(f->windowTitle(), U("Online İşlem Merkezi"));
    const QString ilk = http.url("/ilk");
    ASSERT_TRUE(git(*f, ilk));
    // a link followed in the page: the bar shows the new address when the title changes
    f->ZtChromium1->ExecuteJavaScript(QStringLiteral("document.getElementById('ikinci').click()"));
    EXPECT_TRUE(bekle([&] { return f->EditURL->text() == http.url("/ikinci"); })) << f->EditURL->text().toStdString();
    EXPECT_TRUE(f->ZtChromium1->SearchString(QStringLiteral("Ikinci sayfa")));
    // no scheme is put before what is typed
    const QString yalin = QStringLiteral("127.0.0.1:%1/ilk").arg(http.port());
    f->EditURL->setText(yalin);
    QTest::mouseClick(f->sSpeedButton4, Qt::LeftButton);
    // Nothing is expected to happen, so there is no condition to wait for, only a fixed time in
    // which a wrong load could show.
    QTest::qWait(500);
    EXPECT_NE(f->ZtChromium1->URL(), ilk) << "a bare address is not made http";
}

TEST_F(WebBrowser, ADownloadShowsItsStatusAndOpensOnlyWhenAsked) {
    QDir().mkpath(dir.filePath(QStringLiteral("indir")));
    // The chosen name, kayit.txt, differs from the offered rapor.txt, which shows that the answer
    // is used and not the suggestion.
    indirme = dir.filePath(QStringLiteral("indir/kayit.txt"));
    TK_WebBrowserF* f = ac();
    ASSERT_TRUE(git(*f, http.url("/ilk")));
    f->ZtChromium1->LoadURL(http.url("/rapor"));
    ASSERT_TRUE(bekle([&] { return f->DurumMetni() == U("Dosya indirme işlemi tamamlandı"); })) << f->DurumMetni().toStdString();
    // The leading slash shows that a folder comes with the suggested name; which folder is left
    // open.
    EXPECT_TRUE(onerilen.endsWith(QStringLiteral("/rapor.txt"))) << onerilen.toStdString();
    QFile d(indirme);
    ASSERT_TRUE(d.open(QIODevice::ReadOnly));
    EXPECT_EQ(d.readAll(), QByteArray(5000, 'x'));
    EXPECT_EQ(f->IndirilenDosya(), indirme);
    // Leaves time for an unwanted opening to show before the list is checked for emptiness.
    QTest::qWait(300);
    EXPECT_TRUE(acilan.Dosyalar.isEmpty()) << "nothing opens by itself";
    ASSERT_TRUE(f->DosyaAcDugmesi->isVisible());
    QTest::mouseClick(f->DosyaAcDugmesi, Qt::LeftButton);
    EXPECT_EQ(acilan.Dosyalar, QStringList{indirme});

    // a download the user declines: cancelled, nothing written or opened
    indirme.clear();
    // The list still holds the file opened above; without clearing it the last check would fail.
    acilan.Dosyalar.clear();
    f->ZtChromium1->LoadURL(http.url("/rapor"));
    EXPECT_TRUE(bekle([&] { return f->DurumMetni() == U("Dosya indirme işlemi iptal edildi"); })) << f->DurumMetni().toStdString();
    EXPECT_TRUE(acilan.Dosyalar.isEmpty());
}

TEST_F(WebBrowser, OnlyTheDashboardsLoadErrorIsReported) {
    TK_WebBrowserF* f = ac();
    mesajlar.clear();
    // Port 1 on loopback is expected to have no listener, so the load fails at once without any
    // outside network.
    f->ZtChromium1->LoadURL(QStringLiteral("http://127.0.0.1:1/baska"));
    // Time for a message about the first failure, if the form gave one. It would stay in the list
    // and make the count below two instead of one.
    QTest::qWait(1500);
    f->ZtChromium1->LoadURL(QStringLiteral("http://127.0.0.1:1/wwwrootdashboard/giris"));
    ASSERT_TRUE(bekle([&] { return !mesajlar.isEmpty(); }));
    // A second report of the same failure would arrive in this time and break the count.
    QTest::qWait(300);
    ASSERT_EQ(mesajlar.size(), 1) << mesajlar.join('|').toStdString();
    const QStringList satirlar = mesajlar.first().split(QStringLiteral("\r\n"));
    ASSERT_EQ(satirlar.size(), 3) << mesajlar.first().toStdString();
    EXPECT_EQ(satirlar[0], U("Sayfa yüklemedi!"));
    // The number comes from the browser, so only its shape is checked; the sign is optional
    // because Chromium's network errors are negative.
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^Hata Kodu : -?[0-9]+$")).match(satirlar[1]).hasMatch())
        << satirlar[1].toStdString();
    EXPECT_TRUE(satirlar[2].startsWith(U("Hata Mesajı : "))) << satirlar[2].toStdString();
    EXPECT_GT(satirlar[2].size(), U("Hata Mesajı : ").size()) << "the browser's text";
}

TEST_F(WebBrowser, PrintingToPdfFromBothMenusWritesThePage) {
    TK_WebBrowserF* f = ac();
    ASSERT_TRUE(git(*f, http.url("/ilk")));
    // the options menu's items; the page's menu gets the PDF and the tools, not "Yazdır"
    QStringList secenekler;
    for (QAction* a : f->PopupMenuSecenekler->actions()) secenekler << a->text();
    // The empty text is a separator.
    EXPECT_EQ(secenekler, (QStringList{U("Yazdır"), U("Yazdır - (PDF)"), QString(), QStringLiteral("Show DevTools")}));
    // The page's menu is opened twice because items added at each opening could pile up or go
    // missing the second time.
    for (int kez = 0; kez < 2; ++kez) {
        f->ZtChromium1->PopupAc(QPoint(20, 20));
        QMenu* m = f->ZtChromium1->findChild<QMenu*>(QStringLiteral("ChromiumMenu"));
        ASSERT_TRUE(m);
        QStringList ogeler;
        for (QAction* a : m->actions()) ogeler << a->text();
        EXPECT_EQ(ogeler, (QStringList{QString(), U("Yazdır - (PDF)"), QString(), QStringLiteral("Show DevTools")}))
            << "every time it opens";
        m->close();
        // Lets a closed menu that is waiting for deletion go now, so the next search by the same
        // object name cannot find the old one.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // "Yazdır" asks for the printer
    bool yaziciSoruldu = false;
    // Arranged before the trigger, because the dialog holds the call until it is closed; the
    // handler rejects it from inside, and only then does trigger return.
    testmodal::whenOpen<QPrintDialog>([&](QPrintDialog* d) {
        yaziciSoruldu = true;
        d->reject();
    });
    f->Print1->trigger();
    EXPECT_TRUE(yaziciSoruldu);

    // Three passes: the options menu, the page's menu, and a file question answered with nothing,
    // as when the user cancels.
    const struct {
        const char* yol;
        bool sayfaMenusu;
    } durumlar[] = {{"secenek.pdf", false}, {"sayfa.pdf", true}, {"", false}};
    for (const auto& d : durumlar) {
        SCOPED_TRACE(d.yol);
        const QString dosya = *d.yol ? dir.filePath(QString::fromLatin1(d.yol)) : QString();
        int soruldu = 0;
        // Refers to this pass's own variables, so it is set anew in every pass.
        TK_WebBrowserF::PdfDosyasiSor = [&](QWidget*, const QString&) {
            ++soruldu;
            return dosya;
        };
        if (d.sayfaMenusu) {
            f->ZtChromium1->PopupAc(QPoint(20, 20));
            QMenu* m = f->ZtChromium1->findChild<QMenu*>(QStringLiteral("ChromiumMenu"));
            ASSERT_TRUE(m);
            // Index 1 is the PDF item: in the list checked above, a separator stands at index 0.
            m->actions().at(1)->trigger();
        } else {
            f->PrintPDF1->trigger();
        }
        EXPECT_TRUE(bekle([&] { return soruldu == 1; }));
        if (dosya.isEmpty()) continue;  // a cancelled dialog: nothing more
        // The PDF is written after the trigger has returned, so the file is awaited; the short
        // wait that follows lets the rest of it arrive.
        ASSERT_TRUE(bekle([&] { return QFileInfo(dosya).size() > 0; }));
        QTest::qWait(300);
        QFile p(dosya);
        ASSERT_TRUE(p.open(QIODevice::ReadOnly));
        EXPECT_EQ(p.read(5), QByteArray("%PDF-"));
#ifdef LUMORA_PDF_OKU
        // Reading the text back shows that the loaded page was printed, where the %PDF- signature
        // alone would also pass for a blank sheet.
        std::unique_ptr<Poppler::Document> belge = Poppler::Document::load(dosya);
        ASSERT_TRUE(belge);
        ASSERT_GE(belge->numPages(), 1);
        EXPECT_TRUE(belge->page(0)->text(QRectF()).contains(QStringLiteral("Merhaba Lumora")));
#endif
    }
}

TEST_F(WebBrowser, F12OpensTheToolsOnceAndNeverReachesThePage) {
    TK_WebBrowserF* f = ac();
    ASSERT_TRUE(git(*f, http.url("/ilk")));
    // The view hands its focus to an inner widget, and that one takes the keyboard input, so the
    // keys are sent there.
    QWidget* v = f->ZtChromium1->Chromium->focusProxy();
    ASSERT_TRUE(v);
    // keys reach the page only while its window is the active one and the view has the focus
    QApplication::setActiveWindow(f);
    v->setFocus();
    ASSERT_TRUE(bekle([&] { return QApplication::activeWindow() == f && v->hasFocus(); }));
    QTest::keyClick(v, Qt::Key_A);
    // Proves first that keys do reach the page; otherwise the missing F12 at the end would prove
    // nothing.
    ASSERT_TRUE(bekle([&] { return f->ZtChromium1->GetExecuteJavaScript(QStringLiteral("tuslar.join(',')")) == QLatin1String("a"); }))
        << "the page gets its keys";
    // Press and release are sent apart to show which of them opens the tools.
    QTest::keyPress(v, Qt::Key_F12);
    QTest::qWait(200);
    EXPECT_EQ(devTools(), 0) << "not on the press";
    QTest::keyRelease(v, Qt::Key_F12);
    EXPECT_TRUE(bekle([] { return devTools() == 1; }));
    QTest::qWait(200);
    EXPECT_EQ(devTools(), 1);
    // B is sent after F12, so once it shows, an F12 that had got through would stand before it, as
    // a,F12,b.
    QTest::keyClick(v, Qt::Key_B);
    EXPECT_TRUE(bekle([&] { return f->ZtChromium1->GetExecuteJavaScript(QStringLiteral("tuslar.join(',')")) == QLatin1String("a,b"); }))
        << "F12 never reached the page";
}

TEST_F(WebBrowser, EscapeAndTheCloseButtonDestroyTheForm) {
    for (int yol = 0; yol < 2; ++yol) {
        // The QPointer turns null when the form is destroyed, which tells destruction from mere
        // hiding.
        QPointer<TK_WebBrowserF> f = ac();
        QApplication::setActiveWindow(f);
        if (yol == 0) QTest::keyClick(f->EditURL, Qt::Key_Escape);
        else QTest::mouseClick(f->sSpeedButton6, Qt::LeftButton);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(f.isNull()) << yol;
    }
}

TEST_F(WebBrowser, ThePortalOpensWithTheUserNameAndWithoutThePassword) {
    EFaturaFormlariniKaydet();
    http.route("/", sayfa("<html><head><title>Portal</title></head><body><form>"
                          "<input name=\"txtCorporateCode\"><input name=\"txtLoginName\">"
                          "<input name=\"txtLoginPassword\" type=\"password\"></form><p>Giris</p></body></html>"));
    {
        // The inner block matters: QSettings writes its changes out at the latest when destroyed,
        // so the address is on disk before the portal is opened.
        QSettings a(VeriIniDizini() + QStringLiteral("EFaturaPortal.ini"), QSettings::IniFormat);
        a.setValue(QStringLiteral("Portal/DTP"), QStringLiteral("http://127.0.0.1:%1").arg(http.port()));
    }
    // The values hold both kinds of quote, FRM"1 and ali'nin (doubled only for SQL), so filling
    // the page fails if either is not escaped on its way into the script.
    yil(QStringLiteral("INSERT INTO EFATURA_AYAR (BLKODU, ENTEGRATOR, FIRMA_KODU, PORTAL_USER, PORTAL_PWD) "
                       "VALUES (1, 1, 'FRM\"1', 'ali''nin', 'gizli-portal-sifresi')"));
    // an administrator in a company that uses e-invoices
    auto& s = D_Sirket->Sirket_DB;
    s.setParam(QStringLiteral("Database"), testdb::freshDatabase(schema::DbKind::Company, dir.path()));
    s.connect();
    s.execute(QStringLiteral("INSERT INTO SIRKET (BLSIRKETKODU, SIRKETKODU, KISAAD, EFATURA_KULLAN, EARSIV_KULLAN, "
                             "VERGINUMARASI) VALUES (1, 'ACME', 'Acme', 1, 1, '1234567890')"));
    s.Transaction().commit();
    D_Sirket->Sirket_Ds.setSql(QStringLiteral("SELECT * FROM SIRKET"));
    D_Sirket->Sirket_Ds.open();
    SeciliSirketKodu = 1;
    SirketVeriYolu = dir.path();
    YetkiliGiris = true;
    p->Ana->MenuGorunumAyarla();
    // Its destructor puts the globals back on every way out, including the early return of a
    // failed ASSERT.
    struct Geri {
        ~Geri() {
            SirketVeriYolu.clear();
            SeciliSirketKodu = 0;
            YetkiliGiris = false;
        }
    } geri;
    int sistem = 0;
    // Counts the openings in the system browser, which must stay at zero because the form takes
    // the portal.
    efatura::TarayiciAc = [&](const QUrl&) {
        ++sistem;
        return true;
    };
    ASSERT_TRUE(p->Ana->MenuCalistir(QStringLiteral("EFaturaPortal1")));
    TK_WebBrowserF* f = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* b = qobject_cast<TK_WebBrowserF*>(w)) f = b;
    ASSERT_TRUE(f);
    EXPECT_TRUE(f->isVisible());
    EXPECT_EQ(sistem, 0) << "not the system browser";
    EXPECT_EQ(f->ZTFormHeader1->Title(), QStringLiteral("e-Fatura Portal"));
    const auto deger = [&](const char* ad) {
        return f->ZtChromium1->GetExecuteJavaScript(QStringLiteral("document.getElementsByName('%1')[0].value").arg(QLatin1String(ad)));
    };
    // The fields are filled some time after the page loads, so this one is polled; the others can
    // then be read directly.
    EXPECT_TRUE(bekle([&] { return deger("txtLoginName") == QStringLiteral("ali'nin"); })) << deger("txtLoginName").toStdString();
    EXPECT_EQ(deger("txtCorporateCode"), QStringLiteral("FRM\"1"));
    // The user name is already in place, so an empty password means it was left out, not that
    // filling had yet to happen.
    EXPECT_EQ(deger("txtLoginPassword"), QString());
    EXPECT_FALSE(f->ZtChromium1->SearchString(QStringLiteral("gizli-portal-sifresi")));
    // Also looks through what the server received, so a password sent in an address or a form
    // would be noticed.
    EXPECT_FALSE(http.requests().contains("gizli-portal-sifresi"));
    efatura::TarayiciAc = [](const QUrl& u) { return QDesktopServices::openUrl(u); };
}

} // namespace

#include "WebBrowserTest.moc"
