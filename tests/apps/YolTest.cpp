// A new user's road through the program as the main block wires it: log in,
// then from the main window's menu record an account and its debit movement,
// a stock card with prices and an entry of 100 at 10,00, with keys and clicks
// only, and read back the stored rows and the balances the windows show.
#include "tests/shell/GirisFixture.h"

#include "accessories/AksesuarFormlari.h"
#include "accessories/ZtDBDosya.h"
#include "apps/Lumora7/Kayitlar.h"
#include "reporting/engine/DizaynAnaU.h"
#include "reporting/engine/ZrpDosya.h"
#include "core/data/ZtAdQuery.h"
#include "tests/platform/report/PdfText.h"
#include "tests/reporting/engine/NesneYap.h"
#include "shell/settings/AyarIni.h"
#include "shell/mainwindow/Program.h"

#include "accounts/D_CariU.h"
#include "accounts/forms/A_CariAraU.h"
#include "accounts/forms/A_HizliCariU.h"
#include "accounts/forms/F_CarHarAnlzU.h"
#include "reporting/frame/ListeFormu.h"
#include "accounts/forms/F_CarHarRapU.h"
#include "accounts/forms/F_CariKartlarU.h"
#include "accounts/forms/K_CariHrkU.h"
#include "accounts/forms/K_CariU.h"
#include "platform/db/Field.h"
#include "platform/db/Format.h"
#include "platform/office/WordDocument.h"
#include "shell/menu/AnaMenu.h"
#include "shell/generaldata/Hassasiyet.h"
#include "stock/D_StokU.h"
#include "stock/forms/A_HizliStokU.h"
#include "stock/forms/A_StokAraU.h"
#include "stock/forms/K_StokHrU.h"
#include "stock/forms/K_StokU.h"
#include "tests/platform/report/PdfText.h"
#include "tests/support/EtiketTasarimi.h"
#include "tests/support/LoopbackHttp.h"
#include "tests/support/Modal.h"
#include "shell/mainwindow/ZTSurumKontrol.h"
#include <QLabel>
#include "ui/controls/JvCalcEdit.h"
#include "ui/controls/ZtDBControls.h"
#include "ui/controls/ZtDBNavigator.h"
#include "ui/forms/ZTFormHeader.h"
#include "core/general/ZtGenel.h"
#include "platform/report/ReportOutput.h"
#include "platform/report/ReportPage.h"
#include "reporting/lists/HazirDizaynlar.h"
#include "reporting/lists/K_RAPORSECU.h"
#include "shell/mainwindow/RaporSecim.h"
#include "platform/print/Printers.h"
#include "shell/mainwindow/AnaF.h"
#include <QProcess>
#include <QTemporaryDir>
#include <QRegularExpression>

#include <QAbstractButton>
#include <QMenu>
#include <QPushButton>
#include <QToolButton>
#include <QApplication>
#include <QButtonGroup>
#include <QDesktopServices>
#include <QMenuBar>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <QToolBar>

// Takes the files the desktop is asked to open.
class AcilanBelgeler : public QObject {
    Q_OBJECT
public:
    // Local paths in the order of the open requests. The Word template test compares the whole
    // list, so an extra opened file fails it just as a missing one does.
    QStringList dosyalar;
public slots:
    // QDesktopServices finds this slot by its name given as text ("ac"), so a rename or another
    // parameter type would still compile and simply not be called. The URL is kept as a plain path
    // so that it can be compared with TempDizini() paths.
    void ac(const QUrl& u) { dosyalar << u.toLocalFile(); }
};

namespace {

// The windows opened from the menu are modal and block the caller, so each test hands over the
// code for a window before it opens. The hooks and registrations used are global to the process
// and many capture a test's locals; whatever a test installs has to be taken out again, by the
// test or by TearDown.
class YolTest : public girisfx::GirisTest {
protected:
    // The registrations come after the base set-up and before any test calls baslat(), so they are
    // in place when the program starts.
    void SetUp() override {
        GirisTest::SetUp();
        LumoraKayitlari();
    }
    void TearDown() override {
        // Either pointer may be null when a test failed before the program was started. The order
        // matters: the window is hidden and the hidden forms are let go while the program object
        // still lives, and the registration tables are emptied after it is gone.
        if (p && p->Ana) p->Ana->hide();
        anaf::GizliFormlariBirak();
        p.reset();
        anaf::ModulKayitlariniTemizle();
        anamenu::KayitlariTemizle();
        // Static hooks outlive the fixture; left set, the next test in the same process would
        // start with them.
        anaf::FiltreFormuOlustur = nullptr;
        TZtGenelCmp::SurumKontrolKaydi = nullptr;
        GirisTest::TearDown();
    }
    // The administrator logs in on the demo data; the main window is up.
    void girisYap() {
        // The demo data is laid down before the program starts, and the session parts are
        // registered before ErtelenmisBaslangic runs the login.
        demo();
        baslat();
        OturumParcalariniKaydet();
        secimiKaydet();
        // Stands in for showing the login form: the form is built, filled and clicked in one go,
        // with no modal loop. The hook stays installed after girisYap returns, so a later login in
        // the same test can go through it too; it captures the fixture, which outlives the program
        // object.
        anaf::GirisFormuAc = [this] {
            TK_PasswordF& f = yeniForm();
            f.EditPass->setText(ayarini::VarsayilanADPSW);
            f.IQGrap1Click();
        };
        p->Ana->show();
        p->Ana->activateWindow();
        // Called directly instead of waiting for the event loop. The connection is checked on the
        // next line, so the login has to be complete when this returns.
        p->Ana->ErtelenmisBaslangic();
        ASSERT_TRUE(D_Genel->Lumora_DB.Connected()) << mesajlar.join('\n').toStdString();
        // this road keeps to local money
        // a cash desk for the cash movement
        if (D_Genel->Lumora_DB.scalar(QStringLiteral("SELECT COUNT(*) FROM KASA WHERE KASA_ADI = 'MERKEZ'")).toInt() == 0)
            D_Genel->Lumora_DB.execute(
                QStringLiteral("INSERT INTO KASA (BLKSKODU, KASA_ADI, YETKILISI) VALUES (GEN_ID(KASA_GEN, 1), 'MERKEZ', 'x')"));
        // There is no WHERE, so all AYAR rows get the values. 'Nakit' and 'MERKEZ' matter later:
        // the movement roads never choose a kind or a cash desk themselves, and the movement
        // report test looks for "Nakit" on the page.
        D_Genel->Lumora_DB.execute(QStringLiteral(
            "UPDATE AYAR SET DVZKUL = '0', DEPOKUL = '0', CH_IS_TURU = 'Nakit', KASA_ADI = 'MERKEZ'"));
        // Commits the settings but keeps the transaction context, so datasets already open on it
        // stay usable.
        D_Genel->Lumora_DB.Transaction().commitRetaining();
        // The settings dataset was read during the login and would go on showing the old values;
        // reopening makes it fetch the updated row.
        D_Genel->Ayar_Ds.close();
        D_Genel->Ayar_Ds.open();
    }
    // The menu item the user clicks; `formda` runs on the window it opens.
    void menudenAc(const char* ad, std::function<void()> formda) {
        // Looked up by object name, not by caption, so the tests have to spell the names exactly
        // as the menu does, dropped letters included.
        QAction* a = p->Ana->menuBar()->findChild<QAction*>(QString::fromLatin1(ad));
        ASSERT_TRUE(a) << ad;
        ASSERT_TRUE(a->isVisible() && a->isEnabled()) << ad;
        // Queued before the trigger because trigger() does not return until the modal window is
        // closed; the zero timer fires inside that window's event loop. This also makes it valid
        // for `formda` to capture the caller's locals by reference: they are still alive while it
        // runs. The checks above come first so that nothing is queued for a window that will not
        // open.
        sonra(std::move(formda));
        a->trigger();
    }
    // The list of a menu item: Is runs on it, then it closes; the texts of the previews it made.
    QStringList listeOnizlemesi(const char* Menu, const std::function<void(TListeFormF*)>& Is) {
        // One flat list for all previews made while the list is open; callers that must tell
        // previews apart use onizlemeleriTopla or a counter.
        QStringList sayfa;
        report::PreviewHook = [&](const report::PageStore& s, const QString&, const QList<report::PreviewAction>&) {
            sayfa << onizlemeMetni(s);
        };
        menudenAc(Menu, [&] {
            auto* r = qobject_cast<TListeFormF*>(QApplication::activeModalWidget());
            EXPECT_TRUE(r);
            if (!r) return;
            Is(r);
            // Closing ends the modal loop, which lets menudenAc return and the texts be handed
            // back.
            r->close();
        });
        // The hook refers to the local `sayfa`, so it must go before the function returns. A
        // failed ASSERT in menudenAc leaves only menudenAc, so this line is still reached.
        report::PreviewHook = nullptr;
        return sayfa;
    }
    // Runs f once, when control is next back in an event loop, a nested modal one included. With
    // qApp as context the call is dropped if the application object goes first.
    static void sonra(std::function<void()> f) { QTimer::singleShot(0, qApp, std::move(f)); }
    // The window of w is the active one (a window manager would make it so).
    static void etkin(QWidget* w) {
        // Qt reports a focus widget only for the active window, so keys would go astray without
        // this. Activation is asked for politely and awaited for up to two seconds; where no
        // window manager answers, it is forced.
        QWidget* p = w->window();
        if (!p->isActiveWindow()) {
            p->activateWindow();
            if (!QTest::qWaitForWindowActive(p, 2000)) QApplication::setActiveWindow(p);
        }
    }
    // Where the keys go: the focused control, else the window on top.
    static QWidget* odak() {
        // The order is from the most to the least exact target. The result is null when no window
        // is active at all, which tus checks for.
        if (QWidget* w = QApplication::focusWidget()) return w;
        if (QWidget* m = QApplication::activeModalWidget()) return m;
        return QApplication::activeWindow();
    }
    // A click into a field, then the keys.
    static void yaz(QWidget* alan, const QString& metin) {
        etkin(alan);
        // The click gives the focus the way a user would, so a disabled or covered field shows up
        // at the focus check below.
        QTest::mouseClick(alan, Qt::LeftButton);
        EXPECT_TRUE(alan->hasFocus()) << alan->objectName().toStdString();
        // Selecting first makes the keys replace the old content: typing 10 over a shown 0,00 must
        // not give a mixture of both. Controls that are not a QLineEdit keep what they hold.
        if (auto* l = qobject_cast<QLineEdit*>(alan)) l->selectAll();
        // Sent to odak() rather than to `alan`, because hasFocus is also true when a focus proxy
        // inside the control holds the focus.
        QTest::keyClicks(odak(), metin);
    }
    static void tus(int k, Qt::KeyboardModifiers m = Qt::NoModifier) {
        // A modal window may have opened or closed since the last key, so the top one is made
        // active before the focus is asked for. This inner m hides the modifier parameter only
        // within the if; the keyClick below uses the parameter.
        if (QWidget* m = QApplication::activeModalWidget()) etkin(m);
        QWidget* w = odak();
        ASSERT_TRUE(w) << "no window takes the key " << k;
        QTest::keyClick(w, Qt::Key(k), m);
    }
    // The save key of the entry forms. It goes to the focused control, so it also tests that the
    // shortcut works while a field is being edited.
    static void kaydet() { tus(Qt::Key_F2, Qt::AltModifier); }
    // An option of a radio group chosen with the space bar.
    static void sec(TsDBRadioGroup* g, int i) {
        // i is the button's id in its QButtonGroup, not its place on the screen or the value
        // stored, and it has to be an id the group knows.
        QAbstractButton* b = g->findChild<QButtonGroup*>()->button(i);
        etkin(b);
        b->setFocus(Qt::TabFocusReason);
        // The space bar checks the focused radio button even if it was not the selected one; the
        // check below catches a button that refused the focus.
        QTest::keyClick(b, Qt::Key_Space);
        EXPECT_TRUE(b->isChecked()) << g->objectName().toStdString() << " " << i;
    }
    static void sayfayaGit(QTabWidget* t, QWidget* sayfa) {
        QTabBar* bar = t->tabBar();
        // Clicks the middle of the page's tab, so the page changes through the tab bar's own
        // handling and not through setCurrentIndex. `sayfa` has to be a page of t, since indexOf
        // gives -1 for another widget and there is then no tab to hit.
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(t->indexOf(sayfa)).center());
    }
    // Reads over the program's own connection, not over a second session with its own view of the
    // data.
    QVariant sql(const QString& s) { return D_Genel->Lumora_DB.scalar(s); }
    // The texts a preview draws, page by page.
    static QStringList onizlemeMetni(const report::PageStore& s) {
        // One entry for each text operation drawn. The tests ask contains() on this list, which
        // compares whole entries: "1.500,00" is found only if it was drawn as a text of its own,
        // not as part of a longer one.
        QStringList sayfa;
        for (int i = 0; i < s.count(); ++i)
            for (const report::DrawOp& o : s.page(i).ops)
                if (o.kind == report::DrawOp::Text) sayfa << o.text;
        return sayfa;
    }
    // Each preview's texts, one list a preview, until the hook is cleared.
    static void onizlemeleriTopla(QList<QStringList>& Onizlemeler) {
        // The hook keeps a reference to the caller's list, so the caller must set PreviewHook to
        // null before the list goes out of scope.
        report::PreviewHook = [&Onizlemeler](const report::PageStore& s, const QString&, const QList<report::PreviewAction>&) {
            Onizlemeler << onizlemeMetni(s);
        };
    }
    // "Yeni Cari Kart Kaydı": code, title, Alt+F2, Esc
    void yeniCari() {
        menudenAc("YeniKar1", [&] {
            auto* k = testmodal::active<TK_CariF>();
            ASSERT_TRUE(k);
            EXPECT_EQ(k->ZTFormHeader1->Title(), QStringLiteral("Cari Bilgi Kartı")) << "the new card's header names it";
            // Typed in small letters on purpose: the tests later look for 'C001', so the card has
            // to turn the code into capitals.
            yaz(k->DBEdit16, QStringLiteral("c001"));
            tus(Qt::Key_Tab);
            yaz(k->DBEdit3, QStringLiteral("Yol Ticaret"));
            kaydet();
            // Browse after the save key means the record was posted. Had the save been refused,
            // the dataset would still be in Insert, and the collected messages say why.
            EXPECT_EQ(D_Cari->Cari_Ds.state(), db::DataSetState::Browse) << mesajlar.join('|').toStdString();
            // Esc closes the card; until then the trigger() in menudenAc is still waiting.
            tus(Qt::Key_Escape);
        });
    }
    // The account search of the movement entry: "yol" and Enter; true when it was the window.
    bool cariAra(QWidget* m) {
        // Any other window, or null, is left untouched, so a step function can try this first and
        // go on with its own checks when it gets false.
        auto* a = qobject_cast<TA_CariAraF*>(m);
        if (!a) return false;
        // "yol" finds "Yol Ticaret", the title yeniCari saved, so that card must exist before this
        // search is used.
        yaz(a->Edit2, QStringLiteral("yol"));
        tus(Qt::Key_Return);
        return true;
    }
    // "Cari Hareket Girişi": the account, "Alacak", 1500, Alt+F2; then Kaydedince on
    // the movement card, and Esc.
    void tahsilatGir(const std::function<void(TK_CariHrkF&)>& Kaydedince) {
        // The road crosses several windows, so it is a step function that queues itself again and
        // decides by the window now on top. Its course: the account search, if shown; waiting
        // until the movement is in Insert; the entry and the save; a last step with Esc. The
        // counter and the flag carry the state between the steps.
        int tur = 0;
        bool girildi = false;
        std::function<void()> adim = [&] {
            QWidget* m = QApplication::activeModalWidget();
            // A limit against endless requeueing: 40 steps are allowed, and the 41st reports the
            // failure, closes the window on top and queues nothing more, so the test fails instead
            // of hanging.
            if (++tur > 40) {
                ADD_FAILURE() << "the receipt road did not finish";
                if (m) m->close();
                return;
            }
            if (cariAra(m)) {
                sonra(adim);
                return;
            }
            auto* h = qobject_cast<TK_CariHrkF*>(m);
            TZtAdQuery& hr = D_Cari->CariHr_Ds;
            // The movement card can be on top before an account has been taken and the new record
            // begun; that is a case for waiting. The girildi test is needed because the record is
            // back in Browse after the save, and without it the closing step would wait for an
            // Insert for ever.
            if (!h || (!girildi && hr.state() != db::DataSetState::Insert)) {
                sonra(adim);
                return;
            }
            if (girildi) {
                tus(Qt::Key_Escape);
                return;
            }
            // Set before the first key, so that a step run from a nested event loop during the
            // entry cannot type the movement a second time.
            girildi = true;
            sec(h->DBRadioGroup2, 1);  // "Alacak"
            yaz(h->RxDBKPB, QStringLiteral("1500"));
            kaydet();
            EXPECT_EQ(hr.state(), db::DataSetState::Browse) << mesajlar.join('|').toStdString();
            // Runs while the card is still open on the saved record, which is what the receipt
            // tests need for printing it. Closing is left to a step of its own, after the callback
            // has returned.
            Kaydedince(*h);
            sonra(adim);
        };
        menudenAc("CariHareketGirii1", adim);
    }
};

// One session in which each part builds on the rows of the one before: the account C001 is needed
// by the movement, and the card STK002 by the stock entry and by the quick search at the end.
TEST_F(YolTest, ANewUserRecordsAnAccountAStockCardAndTheirMovementsFromTheMainMenu) {
    girisYap();
    // A failed ASSERT inside girisYap returns from girisYap only. Without this check the test
    // would go on without a database connection.
    if (HasFatalFailure()) return;

    yeniCari();
    EXPECT_EQ(sql(QStringLiteral("SELECT UNVANI FROM CARI WHERE CARIKODU = 'C001'")).toString(),
              QStringLiteral("Yol Ticaret"));

    // "Cari Hareket Girişi": the account found by Enter, "Borç", 1500, Alt+F2, F9
    double borc = -1;
    // borc, tur and girildi are the state of this road. borc starts at -1, a value no correct
    // balance here has, and so also tells whether the quick balance window has been read yet.
    int tur = 0;
    bool girildi = false;
    std::function<void()> adim = [&] {
        QWidget* m = QApplication::activeModalWidget();
        if (++tur > 40) {  // lost on the way: close what is open
            ADD_FAILURE() << "the account road did not finish";
            if (m) m->close();
            return;
        }
        if (cariAra(m)) {
            sonra(adim);
            return;
        }
        // The window F9 brings up. The balance is taken before Esc closes it, and the next step
        // then finds the movement card on top again.
        if (auto* q = qobject_cast<TA_HizliCariF*>(m)) {
            borc = q->EditBorc->Value();
            tus(Qt::Key_Escape);
            sonra(adim);
            return;
        }
        auto* h = qobject_cast<TK_CariHrkF*>(m);
        if (!h) return;
        TZtAdQuery& hr = D_Cari->CariHr_Ds;
        // Reached in two situations: before the account is chosen, when no record is in Insert
        // yet, and after the save. In both the road waits while borc is still negative; once the
        // balance is read, Esc ends it.
        if (hr.state() != db::DataSetState::Insert || girildi) {
            // A record still open for editing is given up first, so that Esc meets a dataset at
            // rest.
            if (hr.editing()) hr.cancel();
            if (borc < 0) {
                sonra(adim);
                return;
            }
            tus(Qt::Key_Escape);
            return;
        }
        girildi = true;
        sec(h->DBRadioGroup2, 0);  // "Borç"
        yaz(h->RxDBKPB, QStringLiteral("1500"));
        kaydet();
        EXPECT_EQ(hr.state(), db::DataSetState::Browse) << mesajlar.join('|').toStdString();
        // Queued before the key, because F9 opens a modal window and tus does not return until it
        // is closed. The queued step runs inside that window and reads it.
        sonra(adim);
        tus(Qt::Key_F9);
    };
    menudenAc("CariHareketGirii1", adim);
    // The sum has no filter, so a movement saved twice would show as 3000.
    EXPECT_EQ(sql(QStringLiteral("SELECT SUM(TUTAR) FROM CARIHR")).toDouble(), 1500.0);
    // A debit of 1500 with no credit leaves 1500; -1 here would mean that the quick balance window
    // was never reached.
    EXPECT_EQ(borc, 1500.0) << "the quick balance of the account";

    // "Yeni Stok Kaydı": code typed first (every character stays), name, prices
    menudenAc("YeniKart1", [&] {
        auto* k = testmodal::active<TK_StokF>();
        ASSERT_TRUE(k);
        auto* nav = k->findChild<TZtDBNavigator*>(QStringLiteral("DBNavigator1"));
        ASSERT_TRUE(nav);
        EXPECT_GT(nav->height(), 0);
        EXPECT_TRUE(nav->Button(nbInsert)->isVisible());
        // Looked at before and after the first typing: Post is off on the untouched card and on
        // once the code is entered.
        EXPECT_FALSE(nav->Button(nbPost)->isEnabled());
        yaz(k->DBEdit1, QStringLiteral("STK002"));
        // The code must be complete and the name still empty, which shows that no character was
        // lost or passed on to the next field while the first keys changed the dataset's state.
        EXPECT_EQ(k->DBEdit1->text(), QStringLiteral("STK002"));
        EXPECT_EQ(k->DBEdit2->text(), QString());
        EXPECT_TRUE(nav->Button(nbPost)->isEnabled()) << "the navigator follows the insert";
        tus(Qt::Key_Tab);
        yaz(k->DBEdit2, QStringLiteral("Kalem"));
        tus(Qt::Key_Return);
        // The price fields are on the second page and have to be visible before they can be
        // clicked.
        sayfayaGit(k->PageControl1, k->TabSheet2);
        yaz(k->findChild<QWidget*>(QStringLiteral("DBCalcFIYAT_ALIS")), QStringLiteral("10"));
        tus(Qt::Key_Tab);
        yaz(k->findChild<QWidget*>(QStringLiteral("DBCalcFIYAT_SATIS1")), QStringLiteral("15"));
        // Saved without leaving the sale price first. The 15 read back below proves that the save
        // also takes in the field that is still being edited.
        kaydet();
        EXPECT_EQ(D_Stok->Stok_Ds.state(), db::DataSetState::Browse) << mesajlar.join('|').toStdString();
        tus(Qt::Key_Escape);
    });
    EXPECT_EQ(sql(QStringLiteral("SELECT CINSI FROM STOK WHERE STOKKODU = 'STK002'")).toString(), QStringLiteral("Kalem"));
    EXPECT_EQ(sql(QStringLiteral("SELECT FIYAT_ALIS FROM STOK WHERE STOKKODU = 'STK002'")).toDouble(), 10.0);
    EXPECT_EQ(sql(QStringLiteral("SELECT FIYAT_SATIS1 FROM STOK WHERE STOKKODU = 'STK002'")).toDouble(), 15.0);

    // "Stok Hareket Girişi": F6, the stock found by Enter, 100 at 10,00, Tab, Alt+F2
    QString gosterilen;
    // The step counter is shared with the account road and has to start again, or the steps used
    // there would count against the limit of 40 here.
    tur = 0;
    std::function<void()> stokAdim = [&] {
        QWidget* m = QApplication::activeModalWidget();
        if (++tur > 40) {
            ADD_FAILURE() << "the stock road did not finish";
            if (m) m->close();
            return;
        }
        // "kal" finds the card "Kalem" saved above; Enter takes it and puts the movement form in
        // charge again.
        if (auto* a = qobject_cast<TA_StokAraF*>(m)) {
            yaz(a->Edit2, QStringLiteral("kal"));
            tus(Qt::Key_Return);
            sonra(stokAdim);
            return;
        }
        auto* h = qobject_cast<TK_StokHrF*>(m);
        if (!h) return;
        // Not editing means one of two things, told apart by the data source. While it is disabled
        // no stock card has been chosen, so the search is opened; when it is enabled the entry has
        // been made and saved, so the form is closed.
        if (!D_Stok->StokHr_Ds.editing()) {
            if (!D_Stok->StokHr_S.enabled) {
                sonra(stokAdim);
                // "St.Kartı Bul" on the tool bar
                auto* arac = h->findChild<QToolBar*>(QStringLiteral("ToolBar1"));
                // The click lands on the button the tool bar made for the action, so the bar's
                // wiring is tested and not just the action. The next step is queued before it
                // because the search window is modal.
                QTest::mouseClick(arac->widgetForAction(h->Bul), Qt::LeftButton);
                return;
            }
            tus(Qt::Key_Escape);
            return;
        }
        auto* nav = h->findChild<TZtDBNavigator*>(QStringLiteral("DBNavigator1"));
        EXPECT_TRUE(nav && nav->height() > 0 && nav->Button(nbPost)->isEnabled());
        sec(h->DBRadioIS_TURU, 0);  // "Giriş"
        yaz(h->RxDBMik, QStringLiteral("100"));
        // Tab leaves the quantity field, so both checks below see the settled value: the text as
        // the control formats it and the number as the dataset holds it.
        tus(Qt::Key_Tab);
        gosterilen = h->RxDBMik->text();
        EXPECT_DOUBLE_EQ(D_Stok->StokHr_Ds.fieldByName(QStringLiteral("MIKTARI")).asFloat(), 100);
        yaz(h->RxDBKPB, QStringLiteral("10"));
        tus(Qt::Key_Return);
        QApplication::processEvents();  // Enter moves on by a posted Tab
        // The amount is worked out as soon as the price is left, before any save: 100 x 10 = 1000.
        EXPECT_DOUBLE_EQ(D_Stok->StokHr_Ds.fieldByName(QStringLiteral("KPB_TUTAR")).asFloat(), 1000);
        kaydet();
        EXPECT_EQ(D_Stok->StokHr_Ds.state(), db::DataSetState::Browse) << mesajlar.join('|').toStdString();
        // After the save the next step finds the dataset at rest with its source enabled, and so
        // takes the Esc branch.
        sonra(stokAdim);
    };
    menudenAc("YeniHareket2", stokAdim);
    EXPECT_EQ(gosterilen, db::formatFloat(MiktarDisplayFormat, 100)) << "what was typed stays on screen";
    // Option 0 of the radio group is stored as '1', so the index given to sec and the value in the
    // table differ by design of the field.
    EXPECT_EQ(sql(QStringLiteral("SELECT COUNT(*) FROM STOKHR WHERE IS_TURU = '1'")).toInt(), 1);
    // These reads have no WHERE and rely on this movement being the table's only row.
    EXPECT_EQ(sql(QStringLiteral("SELECT MIKTARI FROM STOKHR")).toDouble(), 100.0);
    EXPECT_EQ(sql(QStringLiteral("SELECT KPB_FIYAT FROM STOKHR")).toDouble(), 10.0);
    EXPECT_EQ(sql(QStringLiteral("SELECT KPB_TUTAR FROM STOKHR")).toDouble(), 1000.0);

    // "Hızlı Stok Arama": the code and Enter show 100 left
    QString kalan;
    menudenAc("HzlStokArama1", [&] {
        auto* h = testmodal::active<TA_HizliStokF>();
        ASSERT_TRUE(h);
        // The stock left is entries less issues: 100 in and none out. The label's text is copied
        // before the window is closed, since it is compared after the form has gone.
        yaz(h->EditSTOKKODU(), QStringLiteral("STK002"));
        tus(Qt::Key_Return);
        kalan = h->LabelKALAN->text();
        h->close();
    });
    EXPECT_EQ(kalan, db::formatFloat(MiktarDisplayFormat, 100));
}

// The attached-files store follows the session: bound at login and after a
// log-off and a new login, closed while no session is open.
TEST_F(YolTest, TheAttachedFilesStoreIsBoundToTheSessionsYearDatabase) {
    girisYap();
    if (HasFatalFailure()) return;
    // A reference to the one shared store. The checks after the new login use the same reference,
    // so the store has to be bound again in place, not replaced by another object.
    TZtDBResDosya& depo = AnaDosyaDeposu();
    EXPECT_TRUE(depo.Active());
    ASSERT_TRUE(p->Ana->ZtRapor1);
    EXPECT_EQ(p->Ana->ZtRapor1->ZtDBDosya, &depo);
    // Being active is not enough: the store has a connection of its own, which must point at the
    // same database file as the session.
    EXPECT_EQ(depo.AdConnection().param(QStringLiteral("Database")), D_Genel->Lumora_DB.param(QStringLiteral("Database")));
    // A real query on the bound database, which the state flags alone would not show to work. No
    // file has been attached, hence 0.
    EXPECT_EQ(depo.GetRecordCount(QStringLiteral("CARI_1")), 0);
    // Logs off and comes back through the login hook girisYap left installed, all before the call
    // returns.
    p->Ana->OturumukapatClick();
    EXPECT_TRUE(depo.Active()) << "the new login binds it again";
    // Reports the session event directly with 0 and without a new login, so what is seen
    // afterwards is the state between two sessions: the store inactive and its connection closed.
    anaf::OturumOlayi(0);
    EXPECT_FALSE(depo.Active());
    EXPECT_FALSE(depo.AdConnection().Connected());
}

// The general component's version check is the main window's silent one:
// the form shows only for a newer release, with the caller's program.
TEST_F(YolTest, TheGeneralComponentsVersionCheckAsksThePageSilently) {
    // The program is started but nobody logs in; the version check has to work without a session.
    baslat();
    testdb::LoopbackHttp http;
    ASSERT_TRUE(AnaF);
    // The address comes from a setting, so pointing it at the loopback server keeps the test off
    // the network.
    AnaF->FSAyar.SetStoredValue(QStringLiteral("WEB_SURUM_KONTROL"), http.url("/surum"));
    // The route includes the query, so it answers only if the check sends the program code it was
    // given. 7.05.01 is newer than the 7.04.23 passed below.
    http.route("/surum?prg=LMR", {200, "SURUM=7.05.01", {}, false});
    QString ad, kod, surum;
    QWidget* sahip = nullptr;
    // Arranged before the call, because the form is modal and the check does not return until it
    // is accepted. The texts are copied here since the form may be gone afterwards.
    testmodal::whenOpen<TSurumKontrolF>([&](TSurumKontrolF* f) {
        ad = f->LabelProgAdi->text();
        kod = f->LabelProgKodu->text();
        surum = f->LabelKullanilan->text();
        sahip = f->parentWidget();
        f->accept();
    });
    // The version is passed with a leading "s", while the form has to show it without: "s7.04.23"
    // becomes "7.04.23".
    EXPECT_TRUE(ZtGenel1->WebdeSurumKontrol(QStringLiteral("LMR"), QStringLiteral("Lumora"), QStringLiteral("s7.04.23")));
    EXPECT_EQ(ad, QStringLiteral("Lumora"));
    EXPECT_EQ(kod, QStringLiteral("LMR"));
    EXPECT_EQ(surum, QStringLiteral("7.04.23"));
    EXPECT_EQ(sahip, AnaF);
    // The same version on both sides is the boundary case: only a newer one counts, so the result
    // is false.
    http.route("/surum?prg=LMR", {200, "SURUM=7.04.23", {}, false});
    EXPECT_FALSE(ZtGenel1->WebdeSurumKontrol(QStringLiteral("LMR"), QStringLiteral("Lumora"), QStringLiteral("s7.04.23")))
        << "current: nothing shown";
    // Silent means that no message came up in either case, neither for the newer version nor for
    // the current one.
    EXPECT_TRUE(mesajlar.isEmpty()) << mesajlar.join('|').toStdString();
}

// Saves a credit of 1500 through the forms and previews it from the card that is still open, then
// looks for the account and the amount among the texts drawn. It covers the way from the entry
// form through the layout file to the drawn page.
TEST_F(YolTest, ASavedAccountMovementPreviewsTheShippedReceiptWithItsValues) {
    girisYap();
    if (HasFatalFailure()) return;
    // The layouts must be on disk in the program directory before anything is previewed; the
    // report tests below all do this before they open their windows.
    HazirDizaynlariYaz(TZtGenelCmp::ProgramDizini());
    QStringList sayfa;
    // Counted apart from the texts, because the flat text list cannot tell one preview from two.
    int onizleme = 0;
    report::PreviewHook = [&](const report::PageStore& s, const QString&, const QList<report::PreviewAction>&) {
        ++onizleme;
        sayfa << onizlemeMetni(s);
    };
    yeniCari();
    // then F4
    tahsilatGir([&](TK_CariHrkF& h) {
        EXPECT_TRUE(h.Yaz->isEnabled()) << "the layout printer is registered";
        // F4 previews the movement just saved; it works here because tahsilatGir calls back before
        // it closes the card.
        tus(Qt::Key_F4);
    });
    report::PreviewHook = nullptr;
    ASSERT_EQ(onizleme, 1) << mesajlar.join('|').toStdString();
    EXPECT_TRUE(sayfa.contains(QStringLiteral("MAKBUZ"))) << sayfa.join('|').toStdString();
    EXPECT_TRUE(sayfa.contains(QStringLiteral("C001"))) << sayfa.join('|').toStdString();
    EXPECT_TRUE(sayfa.contains(QStringLiteral("Yol Ticaret"))) << sayfa.join('|').toStdString();
    // The amount as drawn, with a dot for thousands and a comma for decimals.
    EXPECT_TRUE(sayfa.contains(QStringLiteral("1.500,00"))) << sayfa.join('|').toStdString();
}

// "Cari Hareket Raporları": F4 previews the movements with their totals,
// "Cr.Özel Yaz" the account's statement with its title.
TEST_F(YolTest, TheMovementReportPreviewsItsShippedLayouts) {
    girisYap();
    if (HasFatalFailure()) return;
    HazirDizaynlariYaz(TZtGenelCmp::ProgramDizini());
    QList<QStringList> onizlemeler;
    onizlemeleriTopla(onizlemeler);
    yeniCari();
    // Nothing to do on the card; the call is made just for the saved movement of 1500 that the
    // report will list.
    tahsilatGir([](TK_CariHrkF&) {});
    menudenAc("CariHareketRaporlar1", [&] {
        auto* r = testmodal::active<TF_CarHarRapF>();
        ASSERT_TRUE(r);
        yaz(r->EditCARIKODU, QStringLiteral("c001"));
        tus(Qt::Key_Return);
        // Made certain before printing: one row shows that the code typed in small letters found
        // the account and its single movement.
        ASSERT_EQ(D_Cari->CariHr_Ara_Ds.recordCount(), 1) << mesajlar.join('|').toStdString();
        tus(Qt::Key_F4);
        ASSERT_TRUE(r->SpeedYazdir2->isEnabled());
        // The second preview. F4 came first, so entry 0 of the collected list is the movement
        // report and entry 1 the statement; the expectations below are in the same order.
        QTest::mouseClick(r->SpeedYazdir2, Qt::LeftButton);
        tus(Qt::Key_Escape);
    });
    report::PreviewHook = nullptr;
    // A fatal check, since the loop below indexes both entries.
    ASSERT_EQ(onizlemeler.size(), 2) << mesajlar.join('|').toStdString();
    const struct {
        QStringList beklenen;
    } durumlar[] = {{{QString::fromUtf8("CARİ HAREKET RAPORU"), QStringLiteral("1.500,00"), QStringLiteral("Nakit")}},
                    {{QString::fromUtf8("CARİ HESAP EKSTRESİ"), QStringLiteral("C001"), QStringLiteral("Yol Ticaret"),
                      QStringLiteral("1.500,00")}}};
    for (int i = 0; i < 2; ++i)
        for (const QString& b : durumlar[i].beklenen)
            EXPECT_TRUE(onizlemeler[i].contains(b)) << i << " " << b.toStdString() << ": " << onizlemeler[i].join('|').toStdString();
}

// "Cari Hareket Analizi": F4 previews the periods with the totals row.
TEST_F(YolTest, TheMovementAnalysisPreviewsItsShippedLayout) {
    girisYap();
    if (HasFatalFailure()) return;
    HazirDizaynlariYaz(TZtGenelCmp::ProgramDizini());
    QStringList sayfa;
    int onizleme = 0;
    report::PreviewHook = [&](const report::PageStore& s, const QString&, const QList<report::PreviewAction>&) {
        ++onizleme;
        sayfa << onizlemeMetni(s);
    };
    yeniCari();
    tahsilatGir([](TK_CariHrkF&) {});
    menudenAc("CrHareketAnalizi1", [&] {
        auto* r = testmodal::active<TF_CarHarAnlzF>();
        ASSERT_TRUE(r);
        yaz(r->EditCARIKODU, QStringLiteral("c001"));
        tus(Qt::Key_Return);
        // The single movement falls into one period, so the analysis has exactly one row to
        // preview.
        ASSERT_EQ(r->Analiz_Q.recordCount(), 1) << mesajlar.join('|').toStdString();
        tus(Qt::Key_F4);
        tus(Qt::Key_Escape);
    });
    report::PreviewHook = nullptr;
    ASSERT_EQ(onizleme, 1) << mesajlar.join('|').toStdString();
    for (const QString& b : {QString::fromUtf8("CARİ HAREKET ANALİZİ"), QStringLiteral("1.500,00"), QStringLiteral("Alacak")})
        EXPECT_TRUE(sayfa.contains(b)) << b.toStdString() << ": " << sayfa.join('|').toStdString();
}

// The account balance reports from their menu items: F2 lists, F4 previews
// the shipped layout with its title and the account's row; "Özel Rapor"
// drops down the main window's shared menu.
TEST_F(YolTest, TheAccountBalanceReportsPreviewTheirShippedLayouts) {
    girisYap();
    if (HasFatalFailure()) return;
    HazirDizaynlariYaz(TZtGenelCmp::ProgramDizini());
    yeniCari();
    tahsilatGir([](TK_CariHrkF&) {});
    // a supplier's credit is its open debt in the ageing
    D_Genel->Lumora_DB.execute(QStringLiteral("UPDATE CARI SET YASLANDIRMA_ALST = '2' WHERE CARIKODU = 'C001'"));
    // The ageing setting was written by SQL; committing it makes it visible to the reports
    // whatever transaction they read in.
    D_Genel->Lumora_DB.Transaction().commitRetaining();
    const struct {
        const char* menu;
        const char* baslik;
        bool satir;
    } durumlar[] = {
        {"CariBakiyelerListesi1", "CARİ BAKİYELER LİSTESİ", true},
        {"BakiyelerListesiHareketli1", "CARİ BAKİYELER LİSTESİ", true},
        {"CariYalandrmaRaporu1", "CARİ YAŞLANDIRMA RAPORU", true},
        {"lemTrRaporu3", "İŞLEM TÜRÜ RAPORU", false},
        {"DnemselBakiyeler1", "DÖNEMSEL CARİ HAREKET RAPORU", true},
    };
    // Each case opens a fresh window from the menu. `satir` says whether the account's code must
    // be on the page; it is false for the report by kind of transaction, while the title and the
    // amount are asked of all five.
    for (const auto& d : durumlar) {
        SCOPED_TRACE(d.menu);
        const QStringList sayfa = listeOnizlemesi(d.menu, [&](TListeFormF* r) {
            // Not every one of these lists has this group; where it is missing, the lookup gives
            // null and the step is skipped. Where it is present, "Satıcılar" is chosen by its
            // caption to match the supplier setting made above, as the open amount would otherwise
            // not be listed.
            if (auto* y = r->findChild<TRadyoGrubu*>(QStringLiteral("RadioYSGRB")))
                for (QAbstractButton* b : y->findChildren<QAbstractButton*>())
                    if (b->text() == QString::fromUtf8("Satıcılar")) {
                        b->setFocus(Qt::TabFocusReason);
                        QTest::keyClick(b, Qt::Key_Space);
                        EXPECT_TRUE(b->isChecked());
                    }
            // Listing comes before printing: the print actions are checked as enabled after F2,
            // with rows to print.
            tus(Qt::Key_F2);
            EXPECT_TRUE(r->Yaz->isEnabled());
            EXPECT_TRUE(r->OzelRapor->isEnabled());
            // Compared by pointer: the button must carry the one shared menu, not a copy with the
            // same items.
            EXPECT_EQ(r->SpeedYazdirOzel->menu(), ozelrapor::OrtakYazdirMenusu());
            tus(Qt::Key_F4);
        });
        EXPECT_TRUE(sayfa.contains(QString::fromUtf8(d.baslik))) << mesajlar.join('|').toStdString() << " / "
                                                                  << sayfa.join('|').toStdString();
        if (d.satir) {
            EXPECT_TRUE(sayfa.contains(QStringLiteral("C001"))) << sayfa.join('|').toStdString();
        }
        EXPECT_TRUE(sayfa.contains(QStringLiteral("1.500,00"))) << sayfa.join('|').toStdString();
    }
}

// The stock reports from their menu items: F2 lists, F4 previews the shipped
// layout with its title and the card's row.
TEST_F(YolTest, TheStockReportsPreviewTheirShippedLayouts) {
    girisYap();
    if (HasFatalFailure()) return;
    HazirDizaynlariYaz(TZtGenelCmp::ProgramDizini());
    // The rows are written by SQL because these tests are about the reports, not about the entry
    // forms.
    D_Genel->Lumora_DB.execute(QStringLiteral("INSERT INTO STOK (BLSTKODU, STOKKODU, CINSI) VALUES (GEN_ID(STOK_GEN, 1), 'S1', 'Vida')"));
    D_Genel->Lumora_DB.execute(QStringLiteral(
        "INSERT INTO STOKHR (BLSHKODU, BLSTKODU, STOKKODU, CINSI, IS_TURU, TARIHI, MIKTARI, KPB_FIYAT, KPB_TUTAR, DEVIR) "
        "SELECT GEN_ID(STOKHR_GEN, 1), BLSTKODU, STOKKODU, CINSI, '1', CURRENT_DATE, 10, 2, 20, '0' FROM STOK"));
    D_Genel->Lumora_DB.Transaction().commitRetaining();
    // the inventories read the movement buckets, which a row written by SQL leaves empty
    const struct {
        const char* menu;
        const char* baslik;
        bool satir;
    } durumlar[] = {
        {"EskiHareketler2", "STOK HAREKET RAPORU", true},
        {"stokRaporu1", "STOK ENVANTERİ", false},
        {"EnvanterLIFOFIFO1", "STOK ENVANTERİ (FIFO-LIFO)", false},
        {"StokGirikRaporu1", "STOK GİRİŞ ÇIKIŞ RAPORU", true},
        {"StokKarZararRaporu1", "STOK KAR-ZARAR RAPORU", true},
        {"DnemselHareketRaporu1", "STOK DÖNEMSEL RAPOR", true},
        {"StHareketAnalizi2", "STOK HAREKET ANALİZİ", true},
    };
    // The movement written above is 10 at 2, so its amount appears as "20,00" where a report shows
    // sums and not the card's name.
    for (const auto& d : durumlar) {
        SCOPED_TRACE(d.menu);
        // The actions are triggered directly here, list first and then print, where the account
        // reports use the keys.
        const QStringList sayfa = listeOnizlemesi(d.menu, [](TListeFormF* r) {
            r->Filtrele->trigger();
            r->Yaz->trigger();
        });
        EXPECT_TRUE(sayfa.contains(QString::fromUtf8(d.baslik))) << mesajlar.join('|').toStdString() << " / "
                                                                  << sayfa.join('|').toStdString();
        // the card's row, or the analysis' sums
        if (d.satir) {
            EXPECT_TRUE(sayfa.contains(QStringLiteral("Vida")) || sayfa.contains(QStringLiteral("20,00")))
                << sayfa.join('|').toStdString();
        }
    }
}

// "Cari Kart Arama": "Yazdır" previews the listed cards on the shipped
// layout; from "Cari Kart Arama (Seri Etiket)" the label table prints on the
// label design of "carietiketyeni.ini" (by default the shipped
// carietiket.zrp) after the blank positions up to the start asked.
TEST_F(YolTest, TheCardListPrintsItsCardsAndItsLabelTableOnTheirShippedDesigns) {
    girisYap();
    if (HasFatalFailure()) return;
    HazirDizaynlariYaz(TZtGenelCmp::ProgramDizini());
    const QString zrp = TZtGenelCmp::ProgramDizini() + QStringLiteral("DefDizayn/carietiket.zrp");
    // QFile::copy does not overwrite, so a file left from an earlier run would make the copy below
    // fail.
    QFile::remove(zrp);
    ASSERT_TRUE(QFile::copy(QStringLiteral(LUMORA_DEFDIZAYN "/carietiket.zrp"), zrp));
    yeniCari();
    // The card form gave no personal name. First name and surname are stored apart, and both the
    // list and the labels have to print them joined as "Ali Kaya".
    D_Genel->Lumora_DB.execute(QStringLiteral("UPDATE CARI SET ADI = 'Ali', SOYADI = 'Kaya' WHERE CARIKODU = 'C001'"));
    D_Genel->Lumora_DB.Transaction().commitRetaining();
    QList<QStringList> onizlemeler;
    onizlemeleriTopla(onizlemeler);
    menudenAc("CariKartArama1", [&] {
        auto* l = testmodal::active<TF_CariKartlarF>();
        ASSERT_TRUE(l);
        yaz(l->EditCARIKODU, QStringLiteral("c001"));
        tus(Qt::Key_Return);
        ASSERT_TRUE(l->ButtonYazdir->isEnabled());
        QTest::mouseClick(l->ButtonYazdir, Qt::LeftButton);
        tus(Qt::Key_Escape);
    });
    report::PreviewHook = nullptr;
    ASSERT_EQ(onizlemeler.size(), 1) << mesajlar.join('|').toStdString();
    for (const char* b : {"CARİ KARTLAR", "C001", "Yol Ticaret", "Ali Kaya"})
        EXPECT_TRUE(onizlemeler[0].contains(QString::fromUtf8(b))) << b << ": " << onizlemeler[0].join('|').toStdString();

    QTemporaryDir out;
    // Sends the label jobs to files under the temporary directory. It is declared after the
    // directory, so it is taken down before the directory is removed.
    const testetiket::Yazici yazici(out.filePath(QStringLiteral("cikti")));
    // With start 3, positions 1 and 2 stay blank: 2 blanks + 2 labels = 4 rows. "sıfır" is not a
    // number, so a warning is due, no blanks are added and the 2 labels alone remain.
    const struct {
        const char* baslangic;
        int satir, bos;
        bool uyari;
    } cases[] = {{"3", 4, 2, false}, {"sıfır", 2, 0, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.baslangic);
        QStringList cevaplar{QStringLiteral("2"), QString::fromUtf8(c.baslangic)};  // "Kaç Adet", the start
        // Answers the questions in the order they come: the count when the card is added, the
        // start position when printing. Further questions would get "1", and returning true stands
        // for OK.
        ZtGenel1->OnInputQuery = [&](const QString&, const QString&, QString& v) {
            v = cevaplar.isEmpty() ? QStringLiteral("1") : cevaplar.takeFirst();
            return true;
        };
        // Emptied in each round so that the warning found below belongs to this case and not to
        // the one before.
        mesajlar.clear();
        // The job list grows over the rounds, so each round is measured against its own starting
        // size.
        const qsizetype onceki = testetiket::Yazici::Jobs().size();
        menudenAc("CariKartAramaSeriEtiket1", [&] {
            auto* l = testmodal::active<TF_CariKartlarF>();
            ASSERT_TRUE(l);
            yaz(l->EditCARIKODU, QStringLiteral("c001"));
            tus(Qt::Key_Return);
            QTest::mouseClick(l->BtnEkle, Qt::LeftButton);  // the card twice
            ASSERT_TRUE(l->BtnEtiketYazdir->isEnabled());
            l->BtnEtiketYazdir->menu()->actions().value(0)->trigger();  // "Yazdır"
            EXPECT_EQ(l->Etiket_T.recordCount(), c.satir);
            // BAS is true on the blank rows, so counting it gives the number of skipped positions.
            int bos = 0;
            for (l->Etiket_T.first(); !l->Etiket_T.eof(); l->Etiket_T.next())
                bos += l->Etiket_T.fieldByName(QStringLiteral("BAS")).asBoolean() ? 1 : 0;
            EXPECT_EQ(bos, c.bos);
            l->Etiket_T.first();
            EXPECT_EQ(l->Etiket_T.fieldByName(QStringLiteral("BAS")).asBoolean(), c.bos > 0) << "the blanks come first";
            tus(Qt::Key_Escape);
        });
        EXPECT_EQ(mesajlar.contains(QString::fromUtf8("Lütfen geçerli bir tamsayı giriniz.")), c.uyari)
            << mesajlar.join('|').toStdString();
        const QStringList jobs = testetiket::Yazici::Jobs();
        ASSERT_EQ(jobs.size(), onceki + 1);
        // Counted over all pages: the blanks may take up places but must not print the name, so
        // both cases give 2.
        EXPECT_EQ(pdftest::pages(jobs.last()).join(QString()).count(QStringLiteral("Ali Kaya")), 2);
    }
    // The hook holds a reference to the loop's answer list and must not be left behind.
    ZtGenel1->OnInputQuery = nullptr;
}

// "Cari Ayrıntılı Hareket Raporu": Ctrl+D seeds the detailed choice file with
// the shipped detailed layout while the report is open and previews each
// movement with its invoice's kind and the invoice's lines under it.
TEST_F(YolTest, TheDetailedMovementReportPrintsEachInvoiceWithItsLines) {
    girisYap();
    if (HasFatalFailure()) return;
    HazirDizaynlariYaz(TZtGenelCmp::ProgramDizini());
    yeniCari();
    // The account's key is made by a generator and cannot be written into the statements, so it is
    // read here and bound to their "?" places.
    const QVariant cari = sql(QStringLiteral("SELECT BLCRKODU FROM CARI WHERE CARIKODU = 'C001'"));
    for (const char* s :
         {"INSERT INTO FATURA (BLFTKODU, BLCRKODU, CARIKODU, UNVANI, FATURA_NO, TARIHI, ALIS_SATIS, FATDURUM, KDVDH, "
          "DVZKUL, CRDVZKUL, KPBDVZ_CR, KPBDVZ_ST) VALUES (901, ?, 'C001', 'Yol Ticaret', 'A-1', CURRENT_DATE, '0', 0, "
          "'0', '0', '0', '1', '1')",
          "INSERT INTO FATURAHR (BLFHKODU, BLFTKODU, STOKKODU, CINSI, MIKTARI, BIRIMI, KPB_FIYAT, KPB_TOPTUTAR) "
          "VALUES (9001, 901, 'S9', 'Vida M6', 4, 'Adet', 5, 20)",
          "INSERT INTO CARIHR (BLCHKODU, BLCRKODU, CARIKODU, UNVANI, IS_TURU, EVRAKNO, TARIHI, TUTAR_TURU, TUTAR, "
          "KPB_BTUT, KPB_ATUT, KPBDVZ, FATCARI, TAKSIT, ODEDI) VALUES (GEN_ID(CARIHRKODU_GEN, 1), ?, 'C001', "
          "'Yol Ticaret', 'Fatura', 'A-1', CURRENT_DATE, '1', 20, 20, 0, '1', '1', '0', '1')"}) {
        // The invoice 901 has one line of 4 at 5 = 20, and the movement carries the same 20 and
        // the same document number A-1, so the three rows agree. The invoice line hangs on the
        // invoice alone and has no "?", hence the two ways of executing.
        const QString q = QString::fromUtf8(s);
        if (q.contains(QLatin1Char('?'))) D_Genel->Lumora_DB.execute(q, {cari});
        else D_Genel->Lumora_DB.execute(q);
    }
    D_Genel->Lumora_DB.Transaction().commitRetaining();
    const QString ozr = ZtGenel1->IniDizini() + QStringLiteral("F_CarHarRapFAyrOZR.ini");
    // Removed first, so that finding the file afterwards proves that this run wrote it.
    QFile::remove(ozr);
    QList<QStringList> onizlemeler;
    onizlemeleriTopla(onizlemeler);
    menudenAc("AyrntlHareketRaporu1", [&] {
        auto* r = testmodal::active<TF_CarHarRapF>();
        ASSERT_TRUE(r);
        yaz(r->EditCARIKODU, QStringLiteral("c001"));
        tus(Qt::Key_Return);
        ASSERT_EQ(D_Cari->CariHr_Ara_Ds.recordCount(), 1) << mesajlar.join('|').toStdString();
        ASSERT_TRUE(r->SpeedYazdir3->isVisible());
        tus(Qt::Key_D, Qt::ControlModifier);
        // The flag is global and shared with the ordinary print; left on after Ctrl+D, the next
        // plain report would come out detailed.
        EXPECT_FALSE(AyrintiliYazdirma) << "only for the print";
        tus(Qt::Key_Escape);
    });
    report::PreviewHook = nullptr;
    QFile f(ozr);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << "seeded while the report is open";
    // The file is compared byte for byte: one line with a star before the full path of the layout,
    // ended by carriage return and line feed, in the local 8-bit encoding.
    EXPECT_EQ(f.readAll(), ("*" + TZtGenelCmp::ProgramDizini() + "Raporlar/dCariHrAyr.lrd\r\n").toLocal8Bit());
    ASSERT_EQ(onizlemeler.size(), 1) << mesajlar.join('|').toStdString();
    // "Satış Fat." stands in none of the inserted rows, so it has to be made from the invoice's
    // fields; "S9" and "Vida M6" come from the invoice line alone.
    for (const char* b : {"CARİ AYRINTILI HAREKET RAPORU", "A-1", "Satış Fat.", "S9", "Vida M6", "Yol Ticaret"})
        EXPECT_TRUE(onizlemeler[0].contains(QString::fromUtf8(b))) << b << ": " << onizlemeler[0].join('|').toStdString();
}

// Prints a saved movement from its card without a preview and examines the job itself: which
// printer took it, how many copies it has and what is written on it.
TEST_F(YolTest, MakbuzYazPrintsTheReceiptLayoutOfItsChoiceFileOnTheReceiptPrinter) {
    girisYap();
    if (HasFatalFailure()) return;
    HazirDizaynlariYaz(TZtGenelCmp::ProgramDizini());
    QTemporaryDir out;
    // Two printers, so that the test can tell the right one from merely the first or only one.
    platform::printers::InstallStandIns({{"Lazer", out.filePath("l")}, {"Makbuzcu", out.filePath("m")}});
    // Written before the movement card opens, so that the print finds the printer's name and the
    // number of copies already set.
    for (auto [n, v] : {std::pair{"PrinterStr13", "Makbuzcu"}, std::pair{"Kopya13", "2"}})
        p->Ana->FSAyar.SetStoredValue(QString::fromLatin1(n), QString::fromLatin1(v));
    const QString ozr = ZtGenel1->IniDizini() + "K_CariHrkFOZR.ini";
    QFile::remove(ozr);
    yeniCari();
    // then "Makbuz Yaz": "Yazdır", "Listeden Seç"
    bool secici = false;
    tahsilatGir([&](TK_CariHrkF& h) {
        EXPECT_TRUE(QFile::exists(ozr)) << "seeded while the form shows";
        // The callback may find another window active after the save; the card has to be in front
        // before its actions are used.
        etkin(&h);
        ASSERT_TRUE(h.Yazdir1->isEnabled());
        h.Yazdir1->trigger();
        // Queued before the trigger, as the chooser is modal. It notes whether the right window
        // came and closes whatever is on top, so that a wrong window fails the check below instead
        // of blocking the test.
        sonra([&] {
            secici = qobject_cast<TK_RaporSecF*>(QApplication::activeModalWidget()) != nullptr;
            testmodal::closeActive();
        });
        h.ListedenSec1->trigger();
    });
    EXPECT_TRUE(secici) << "Listeden Seç shows the chooser";
    QFile f(ozr);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), ("*" + TZtGenelCmp::ProgramDizini() + "Raporlar/dMakbuz.lrd\r\n").toLocal8Bit());
    const QStringList isler = platform::printers::StandInJobs();
    platform::printers::RemoveStandIns();
    ASSERT_EQ(isler.size(), 1) << mesajlar.join('|').toStdString();
    EXPECT_TRUE(QFileInfo(isler[0]).fileName().startsWith("Makbuzcu")) << isler[0].toStdString();
    QProcess pi;
    // The pages are counted by an outside program, which has to be installed where the tests run.
    // A one-page receipt in 2 copies makes 2 pages.
    pi.start("pdfinfo", {isler[0]});
    ASSERT_TRUE(pi.waitForFinished());
    EXPECT_EQ(QRegularExpression("Pages:\\s+(\\d+)").match(QString::fromLatin1(pi.readAllStandardOutput())).captured(1), "2")
        << "Kopya13 copies";
    QProcess pt;
    pt.start("pdftotext", {"-layout", isler[0], "-"});
    ASSERT_TRUE(pt.waitForFinished());
    // simplified() turns runs of blanks and line breaks into single spaces, so a sentence is found
    // even where the layout spreads or wraps it.
    const QString metin = QString::fromUtf8(pt.readAllStandardOutput()).simplified();
    EXPECT_TRUE(metin.contains("Tahsilat Makbuzu")) << metin.toStdString();
    EXPECT_TRUE(metin.contains(QString::fromUtf8("itibarı ile bakiyeniz 1.500,00 TL Alacak"))) << metin.toStdString();
    // Read after the print, which leaves the text it used in this dataset; the page must show the
    // same words.
    const QString yazi = D_Genel->RxOzelDeger.fieldByName("MAKBUZYZKPB").asString();
    // Needed because contains() is true for an empty text, and the next check would then prove
    // nothing.
    EXPECT_FALSE(yazi.isEmpty());
    EXPECT_TRUE(metin.contains(yazi.simplified())) << yazi.toStdString() << " | " << metin.toStdString();
}

} // namespace

// A report script on the main window's report component: StartScript puts a
// Query's count into a label, a band event counts the printed rows,
// ReportBeforePrint stops the run while a marker file is there and lets the
// next one print, and a sub-detail takes its rows from its own SQL with the
// master row's value.
TEST_F(YolTest, AReportScriptRunsOnTheMainWindowsReportComponent) {
    girisYap();
    if (HasFatalFailure()) return;
    rapor::TZtRapor& r = *p->Ana->ZtRapor1;
    // Without a registered engine the script in the layout would have nothing to run it, and the
    // checks below would fail with less clear causes.
    ASSERT_TRUE(r.PSScript()) << "the script engine is registered";
    // Makes BTK1 to BTK3 with the keys 980001 to 980003, one for each title in the list.
    for (int i = 1; i <= 3; ++i)
        D_Genel->Lumora_DB.execute(QStringLiteral("INSERT INTO CARI (BLCRKODU, CARIKODU, UNVANI) VALUES (%1, 'BTK%2', '%3')")
                                       .arg(980000 + i)
                                       .arg(i)
                                       .arg(QStringList{QStringLiteral("Ak Gıda"), QStringLiteral("Bal Evi"), QStringLiteral("Can Un")}[i - 1]));
    D_Genel->Lumora_DB.Transaction().commitRetaining();
    // Counted after the inserts and over the whole table, as the script does, so accounts from the
    // demo data do not upset the comparison.
    const int cariSayisi = D_Genel->Lumora_DB.scalar(QStringLiteral("SELECT COUNT(*) FROM CARI")).toInt();
    TZtAdQuery cariler(D_Genel->Lumora_DB);
    // Limited to the three new accounts and sorted, because the order of the printed rows is
    // checked at the end.
    cariler.setSql(QStringLiteral("SELECT CARIKODU, UNVANI FROM CARI WHERE CARIKODU STARTING WITH 'BTK' ORDER BY CARIKODU"));
    cariler.open();
    // the report's rows under a data name of its own, the rest as the main window answers
    const auto anaVeri = r.OnGetDataSet;
    // Puts one more name in front of the main window's answers: "CARILER" gets the local dataset,
    // and everything else goes to the saved handler. The handler holds references to locals and is
    // put back after the export.
    r.OnGetDataSet = [&](rapor::TZtRapor& s, const QString& ad, db::DataSet*& d) {
        if (ad == QLatin1String("CARILER")) d = &cariler;
        else if (anaVeri) anaVeri(s, ad, d);
    };
    // Gives the connection the name by which the script's Query call asks for it.
    r.SetAllDbConn({&D_Genel->Lumora_DB}, {QStringLiteral("Lumora_DB")});
    // The temporary directory may not exist yet, and creating the marker file in it would then
    // fail.
    QDir().mkpath(ZtGenel1->TempDizini());
    const QString dur = QDir(ZtGenel1->TempDizini()).filePath(QStringLiteral("betik-dur"));
    QStringList raporMesajlari;
    rapor::TZtRapor::MesajGoster = [&](const QString& m, const QString&) { raporMesajlari << m; };

    using raportest::band;
    using raportest::put;
    rapor::Nesneler d;
    // The layout is built in memory: a title, a detail band, a sub-detail and a summary. The
    // labels "Sayi" and "Toplam" are left without text, so whatever they print was put there by
    // the script.
    auto qr = raportest::obj("TQuickRep", QStringLiteral("Rapor1"), {{"Hint", "DATASET=CARILER"}});
    put(band(*qr, "TQRBand", QStringLiteral("Baslik"), QStringLiteral("rbTitle")), "TQRLabel", QStringLiteral("Sayi"), 0, {});
    put(band(*qr, "TQRBand", QStringLiteral("Detay"), QStringLiteral("rbDetail")), "TQRDBText", QStringLiteral("Unvan"), 0,
        {{"Hint", "DATASET=CARILER\nDATAFIELD=UNVANI"}});
    // GETVALUE is replaced by the master row's value before the query runs, so the row BTK1 yields
    // "BTK1-alt". RDB$DATABASE holds a single row, which gives exactly one sub-detail row for each
    // master row.
    put(band(*qr, "TQRSubDetail", QStringLiteral("Alt"), {}, 8,
             {{"Master", "Rapor1"},
              {"Hint", "DATASET=CARILER\nDYNAMICDATASETDB=1\nDYNAMICDATASETNAME=Altlar\n"
                       "DYNAMICDATASETSQL=SELECT CAST('GETVALUE(CARILER.CARIKODU)-alt' AS VARCHAR(40)) AS ALT FROM RDB$DATABASE"}}),
        "TQRDBText", QStringLiteral("AltMetin"), 20, {{"Hint", "DATASET=Altlar\nDATAFIELD=ALT"}});
    put(band(*qr, "TQRBand", QStringLiteral("Ozet"), QStringLiteral("rbSummary")), "TQRLabel", QStringLiteral("Toplam"), 0, {});
    // qr is empty after the move; anything to be added to the report has to come before this line.
    d.push_back(std::move(qr));
    // The closing block hooks Say to the detail band. Say counts only when the band was really
    // printed and writes the count each time, so the summary, printed after the three rows, shows
    // "Satır 3". The marker's path is filled in for %1.
    d.push_back(raportest::obj(
        "TMemo", QStringLiteral("ReportScript"),
        {{"Lines", QStringLiteral("var n: Integer;\n"
                                  "procedure Say(Sender: TQRCustomBand; BandPrinted: Boolean);\n"
                                  "begin if BandPrinted then Inc(n); TQRLabel(FindComponent('Toplam')).Caption := 'Satır ' + IntToStr(n); end;\n"
                                  "procedure StartScript;\n"
                                  "var q: TDataSet;\n"
                                  "begin\n"
                                  "  q := Query('SELECT COUNT(*) AS N FROM CARI', 'Lumora_DB');\n"
                                  "  TQRLabel(FindComponent('Sayi')).Caption := 'Cari ' + q.FieldByName('N').AsString;\n"
                                  "  q.Free;\n"
                                  "end;\n"
                                  "procedure ReportBeforePrint(Sender: TCustomQuickRep; var PrintReport: Boolean);\n"
                                  "begin PrintReport := not FileExists('%1'); end;\n"
                                  "begin TQRBand(FindComponent('Detay')).AfterPrint := Say; end.")
                       .arg(dur)}}));
    QTemporaryDir cikti;
    const QString dosya = cikti.filePath(QStringLiteral("betik.zrp"));
    rapor::ZrpKaydet(d, dosya);
    const QString pdf = cikti.filePath(QStringLiteral("betik.pdf"));
    QFile isaret(dur);
    ASSERT_TRUE(isaret.open(QIODevice::WriteOnly));
    isaret.close();
    // First run, with the marker there: ReportBeforePrint sets PrintReport to false, and no PDF
    // may be made.
    r.ExportReport(dosya, pdf, QStringLiteral("PDF"));
    EXPECT_FALSE(QFile::exists(pdf)) << "ReportBeforePrint stopped the run";
    // Taking the marker away is the only change between the two runs, so the same layout and the
    // same component must now print; a stopped run may leave nothing behind that blocks the next.
    QFile::remove(dur);
    r.ExportReport(dosya, pdf, QStringLiteral("PDF"));
    // The handler, the connection list and the message hook go back before the checks, since they
    // refer to locals and the component lives on.
    r.OnGetDataSet = anaVeri;
    r.SetAllDbConn({}, {});
    rapor::TZtRapor::MesajGoster = nullptr;
    EXPECT_TRUE(raporMesajlari.isEmpty()) << raporMesajlari.join('\n').toStdString();
    const QString t = pdftest::pages(pdf).join(QLatin1Char('\f'));
    EXPECT_TRUE(t.contains(QStringLiteral("Cari %1").arg(cariSayisi))) << t.toStdString();
    EXPECT_TRUE(t.contains(QString::fromUtf8("Satır 3"))) << t.toStdString();
    // each master row followed by the sub-detail row of its own code, re-opened per row
    qsizetype at = 0;
    // Each search starts behind the last hit, so the texts must come in just this order: a master
    // row, its own sub-detail, the next master row. A sub-detail that kept the first row's value
    // would miss "BTK2-alt".
    for (const char* s : {"Ak Gıda", "BTK1-alt", "Bal Evi", "BTK2-alt", "Can Un", "BTK3-alt"}) {
        const qsizetype next = t.indexOf(QString::fromUtf8(s), at);
        EXPECT_GE(next, at) << s << " in order\n" << t.toStdString();
        if (next >= 0) at = next + 1;
    }
    // Once only, so the first row's sub-detail was not repeated under the other two.
    EXPECT_EQ(t.count(QStringLiteral("BTK1-alt")), 1) << t.toStdString();
    EXPECT_TRUE(mesajlar.isEmpty()) << mesajlar.join('\n').toStdString();
}

// A word-processor template prints on the main window's report component
// through the template engine the start-up registers, its keys answered by
// the main window's report data; the filled copy opens on the desktop.
TEST_F(YolTest, AWordTemplatePrintsOnTheMainWindowsReportComponent) {
    girisYap();
    if (HasFatalFailure()) return;
    rapor::TZtRapor& r = *p->Ana->ZtRapor1;
    ASSERT_TRUE(rapor::Kayit().SablonRapor) << "the template engine is registered";
    db::DataSet* sirket = nullptr;
    // Asks the same way the template engine does, so the expected value comes from the very
    // dataset that fills the key.
    r.DoGetDataSet(QStringLiteral("SIRKET"), sirket);
    ASSERT_TRUE(sirket && sirket->active());
    const QString ad = sirket->fieldByName(QStringLiteral("KISAAD")).displayText();
    // With an empty name, a key that was merely deleted would look like one that was filled.
    ASSERT_FALSE(ad.isEmpty());
    QTemporaryDir dir;
    office::Document d;
    office::Paragraph p1;
    // The key is in square brackets, dataset and field parted by a dot, with plain text before it
    // that has to survive the filling.
    p1.runs.push_back(office::Run{office::Run::Text, QStringLiteral("Şirket: [SIRKET.KISAAD]"), {}, -1});
    d.body = {p1, office::Paragraph()};
    const QString sablon = dir.filePath(QStringLiteral("sirket.docx"));
    d.write(sablon);
    AcilanBelgeler acilan;
    // Catches the opening of file URLs, so no word processor is started. `acilan` is called by
    // reference to the object and must live until the handler is unset.
    QDesktopServices::setUrlHandler(QStringLiteral("file"), &acilan, "ac");
    // Hides the fixture's list of the same name: from here on the messages are those of the report
    // component.
    QStringList mesajlar;
    rapor::TZtRapor::MesajGoster = [&](const QString& m, const QString&) { mesajlar << m; };
    r.Print(sablon);
    QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
    rapor::TZtRapor::MesajGoster = nullptr;
    const QString cikti = ZtGenel1->TempDizini() + QStringLiteral("tmpprint.docx");
    // The filled copy in the temporary directory is opened, once, and not the template itself.
    ASSERT_EQ(acilan.dosyalar, QStringList{cikti}) << mesajlar.join('|').toStdString();
    // trimmed() drops the line end that the empty second paragraph leaves in the text.
    EXPECT_EQ(office::Document::read(cikti).text().trimmed(), QStringLiteral("Şirket: ") + ad);
}

#include "YolTest.moc"
