// The transport slip list from the main menu and from the slip card on a
// fresh year database: its three modes, filters typed with the keys, the
// totals per payer and currency, the state toggles, the bulk carriage
// dispatch panel with its one transaction, invoicing through the invoice
// form and the prints of the listed slips.
#include "tests/documents/invoice/forms/FaturaFormFixture.h"

#include "accessories/OzelAlanTanim.h"
#include "accessories/ZTOzelAlan.h"
#include "platform/report/ReportOutput.h"
#include "reporting/frame/ListeSorgu.h"
#include "service/nakliye/D_NakliyeU.h"
#include "service/nakliye/forms/F_NakliyeU.h"
#include "service/nakliye/forms/K_NakliyeU.h"
#include "ui/controls/JvCalcEdit.h"
#include "ui/controls/ZtDBControls.h"
#include "reporting/lists/HazirDizaynlar.h"
#include "reporting/engine/DizaynAnaU.h"
#include "reporting/lists/OzelRapU.h"
#include "reporting/lists/RaporListeleri.h"
#include "shell/mainwindow/RaporSecim.h"
#include "ui/grid/ZTRXDBGrid.h"

#include "tests/platform/report/PdfText.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QToolButton>

namespace {

using namespace faturaformfx;

// Each test puts its slips straight into the year database with fis() and satir(), opens the list
// through its menu item, works it with keys and clicks, and then reads the result from NakAra_Ds,
// the totals table or plain SQL. Dialogs that open over the list run inside the key press or click
// that opens them, so their callbacks and answers have to be set before that event is sent. The
// message list, the kept previews and several program-wide flags are shared between the steps of a
// test, which is why tests clear the messages before checking for a new one.
class NakliyeListe : public FaturaFormTest {
protected:
    void SetUp() override {
        FaturaFormTest::SetUp();
        // A fatal assertion in the base SetUp ends only that function, so without this check the
        // code below would go on with a half-built fixture.
        if (HasFatalFailure()) return;
        ayar("PRBRHASSAS", 2);
        ayar("DVZHASSAS", 2);
        // The settings dataset is read only after both precision settings are written; the other
        // way round the old precisions would stay in use.
        hassasiyet::Oku(D_Genel->Ayar_Ds);
        // The line, its point and the group come first, and their names MERKEZ and DEPO are the
        // ones fis() writes into a slip by default. The point hangs on the line through key 1.
        calistir(QStringLiteral("INSERT INTO NAK_HAT (BLNK_HTKODU, HAT) VALUES (1, 'MERKEZ')"));
        calistir(QStringLiteral("INSERT INTO NAK_NOKTA (BLNK_NKKODU, BLNK_HTKODU, NOKTA) VALUES (1, 1, 'DEPO')"));
        calistir(QStringLiteral("INSERT INTO NAK_GRUP (BLNGKODU, GRUP_ADI) VALUES (1, 'EV')"));
        // A second account beside the fixture's own, so that tests can tell two receivers or two
        // senders apart. Its key is what ALC_BLCRKODU takes.
        ikinci = cari("SATAN", "Satan Ltd");
        ayar("SF_FTOTONO", QStringLiteral("1"));
        // the shipped layouts and the layout printer, its previews kept as texts
        HazirDizaynlariYaz(TZtGenelCmp::ProgramDizini());
        OzelRaporKaydet();
        // Replaces the preview window. Each preview adds one list with the texts of all its pages,
        // so sayfalar.size() counts prints and not pages. The hook captures the fixture, so
        // TearDown has to take it out again.
        report::PreviewHook = [this](const report::PageStore& s, const QString&, const QList<report::PreviewAction>&) {
            QStringList l;
            for (int i = 0; i < s.count(); ++i)
                for (const report::DrawOp& o : s.page(i).ops)
                    if (o.kind == report::DrawOp::Text) l << o.text;
            sayfalar << l;
        };
        // The data module is made before the forms are registered, and the menu is refreshed last,
        // because the tests reach the list through menu items.
        nak = std::make_unique<TD_Nakliye>();
        NakliyeFormlariniKaydet();
        anamenu::DurumYenile(p->Ana->menuBar());
    }
    void TearDown() override {
        // A dialog left open by a failed test is closed before the data module goes away, since
        // the list reads its rows from that module.
        testmodal::closeActive();
        nak.reset();
        // These flags are globals and outlive the fixture. Left set, they would make the next test
        // start as if a card, a list or an invoicing run were still open.
        NakliyeKartAcik = false;
        NakliyeListesiAcik = false;
        AcilacakNakliyeKodu = 0;
        NakliyeFaturalama = false;
        report::PreviewHook = nullptr;
        FaturaFormTest::TearDown();
    }

    // A slip the receiver pays in local money; the extras override.
    void fis(int no, const std::map<QString, QVariant>& diger = {}) {
        // Values pair with the column names by position, so a new column needs its value at the
        // same place. The date stays within January: slip 1 gets the 2nd, slip 27 the 28th and
        // slip 28 the 1st again. GON_ALAN "1" means the receiver pays and "2" the sender. The
        // extras may also name columns outside this list, such as BLFTKODU or a custom field.
        satirYaz(QStringLiteral("NAKLIYE"),
                 {"BLNKKODU", "FIS_NO", "TARIHI", "GON_ALAN", "NAK_UCRETI", "TOPL_NAKUCR", "HAVALE_TUTARI",
                  "ALC_BLCRKODU", "ALC_CARIKODU", "ALC_UNVANI", "GON_CARIKODU", "GON_UNVANI", "HAT", "NOKTA", "SOFOR",
                  "PLAKA", "FIS_DRM", "NAKIL", "DVZKUL", "DVZ_HSISLE", "KPBDVZ", "CARIHRK_ISLE", "OTO_HESAP",
                  "ACIKLAMA"},
                 {no, QStringLiteral("N-%1").arg(no), QDate(2026, 1, no % 28 + 1), "1", 100.0, 100.0, 0.0, ilkCari,
                  "ALICI", U("Alıcı Ticaret"), "GONDEREN", "Gonderen Ltd", "MERKEZ", "DEPO", "Ahmet Kaya",
                  "34 AB 12", "0", "0", "0", "0", "1", "0", 0, QStringLiteral("Fiş %1").arg(no)},
                 diger);
    }
    void satir(int fisNo, int no, const QString& cinsi, double miktar) {
        // The amount follows from the fixed price of 10, so a quantity of 3.5 gives 35. The line
        // key is separate from the slip key, and the tests number it on across slips: 1 to 3 for
        // slip 1, then 4 for slip 2.
        calistir(QStringLiteral("INSERT INTO NAK_HR (BLNK_HRKODU, BLNKKODU, CINSI, BIRIMI, MIKTARI, KILO, FIYATI, "
                                "TUTARI) VALUES (?, ?, ?, 'Koli', ?, 5, 10, ?)"),
                 {no, fisNo, cinsi, miktar, miktar * 10});
    }
    // The list from the menu item (1 plain, 2 detailed).
    void listede(const char* oge, std::function<void(TF_NakliyeF&)> Adim) {
        listedeAc<TF_NakliyeF>(oge, std::move(Adim));
    }
    // The plain list, mode 1, for tests that do not depend on the mode.
    void listede(std::function<void(TF_NakliyeF&)> Adim) { listede("EskiTesellmFileri1", std::move(Adim)); }
    static void tus(QWidget& f, Qt::Key k, Qt::KeyboardModifiers m = Qt::NoModifier) {
        // a frame closed over the list gives it back the keys
        QApplication::setActiveWindow(f.window());
        // The key goes to the focused control when that lies inside the form, as it would for a
        // user, and otherwise to the form itself. Events are then processed so that posted work is
        // done before the test looks at the result.
        QWidget* w = QApplication::focusWidget();
        QTest::keyClick(w && f.isAncestorOf(w) ? w : &f, k, m);
        QApplication::processEvents();
    }
    // Text typed into a filter control.
    static void yaz(QWidget* w, const QString& t) {
        w->setFocus();
        // The old text is selected first, so typing replaces it instead of adding to it. An
        // editable combo box needs the same on its inner line edit.
        if (auto* e = qobject_cast<QLineEdit*>(w)) e->selectAll();
        if (auto* c = qobject_cast<QComboBox*>(w); c && c->lineEdit()) c->lineEdit()->selectAll();
        gridfx::yaz(w, t);
    }
    static void secenek(TRadyoGrubu* r, int i) {
        // The index follows the order of the child buttons: in RadioUCRET 0 is the receiver and 1
        // the sender, in RadioFATURA 0 is invoiced and 1 not invoiced. The assertion leaves only
        // this helper, so the calling test goes on after a failure.
        auto* b = r->findChildren<QRadioButton*>().value(i);
        ASSERT_TRUE(b);
        // The click lands near the left edge, on the button's mark. The middle of a wide radio
        // button can lie beyond its text, where a click does not count.
        QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(6, b->height() / 2));
    }
    // The slip numbers listed, in list order.
    static QStringList listelenen() {
        QStringList r;
        db::DataSet& d = D_Nakliye->NakAra_Ds;
        // A closed dataset gives a marker of its own, so a filter that never ran cannot pass for
        // one that found no slip.
        if (!d.active()) return {QStringLiteral("<kapalı>")};
        for (d.first(); !d.eof(); d.next()) r << d.fieldByName(QStringLiteral("FIS_NO")).asString();
        // The walk ends back on the first row. A test that wants another slip current has to move
        // there after this call.
        d.first();
        return r;
    }
    // The totals grid's rows as "HESAP PARA ucret/havale/odeme/sayi".
    static QStringList toplamlar(TF_NakliyeF& f) {
        QStringList r;
        db::DataSet& t = f.Toplam_T;
        // The loop leaves the cursor past the last row, so callers go back with first() or last()
        // before reading a field. Amounts are taken as numbers and print without trailing zeros,
        // for example "150/15/0/2"; an empty currency leaves two blanks in a row.
        for (t.first(); !t.eof(); t.next())
            r << QStringLiteral("%1 %2 %3/%4/%5/%6")
                     .arg(m(t, "HESAP"), m(t, "PARABIRIMI"))
                     .arg(t.fieldByName(QStringLiteral("NAK_UCRETI")).asFloat())
                     .arg(t.fieldByName(QStringLiteral("HAVALE_UCRETI")).asFloat())
                     .arg(t.fieldByName(QStringLiteral("ODEME")).asFloat())
                     .arg(t.fieldByName(QStringLiteral("COUNT")).asFloat());
        return r;
    }
    // Runs Adim on the dispatch panel's frame once it shows over the list.
    static void panelde(TF_NakliyeF& f, std::function<void(QDialog&)> Adim) {
        // Has to be called before the key that opens the panel, because that key press does not
        // return until the panel closes. The timer keeps firing inside the panel's own event loop
        // and runs the callback there.
        auto* t = new QTimer(qApp);
        const QDeadlineTimer son(20000);
        QObject::connect(t, &QTimer::timeout, [t, son, &f, Adim] {
            QWidget* w = QApplication::activeModalWidget();
            // The list is itself the active modal window until the panel comes up, so seeing it
            // means waiting on. After 20 seconds the wait ends and the check below reports the
            // failure instead of hanging the test run.
            if ((!w || w == &f) && !son.hasExpired()) return;
            // Stopped before the callback runs, since the callback may process events and a
            // further tick would start it a second time.
            t->stop();
            t->deleteLater();
            auto* d = qobject_cast<QDialog*>(w);
            // A message box or another dialog could be on top instead. Only a dialog that holds
            // the dispatch panel counts, and anything else is closed so that the blocked key press
            // can return.
            if (!d || d == &f || !d->isAncestorOf(f.PanelIRSALIYE)) {
                ADD_FAILURE() << "the dispatch panel did not show";
                return (void)testmodal::closeActive();
            }
            QApplication::setActiveWindow(d);
            Adim(*d);
            // If the callback leaves the panel open, it is dismissed here; otherwise the test
            // would stay inside the panel's event loop.
            if (d->isVisible()) d->reject();
        });
        t->start(5);
    }
    // The document's fields typed in the panel.
    static void belgeYaz(TF_NakliyeF& f, const QString& no, const QString& tanim) {
        // Only fills the two fields; nothing is saved until the callback clicks a button.
        yaz(f.EditIRSALIYE_NO, no);
        yaz(f.DBEditIRSALIYE_TANIMI, tanim);
    }
    QString bag(int no) {
        // The left join keeps a slip without a document in the result, so an unlinked slip gives
        // an empty text and not a missing row.
        return sql(QStringLiteral("SELECT T.IRSALIYE_NO FROM NAKLIYE N LEFT JOIN NAK_TOPLUTASIMA T ON "
                                  "T.BLKODU = N.BLIRSKODU WHERE N.BLNKKODU = ?"),
                   {no})
            .toString();
    }

    // Held by the fixture and released in TearDown before the base class takes down its own part.
    std::unique_ptr<TD_Nakliye> nak;
    double ikinci = 0;
    // One entry for each preview, in the order they were shown.
    QList<QStringList> sayfalar;
};

// ---- modes

TEST_F(NakliyeListe, TheMenuItemsOpenThePlainAndTheDetailedList) {
    // The menu item's object name, the title it belongs to and the mode expected of the form. Mode
    // 0 is left for the list opened from the slip card.
    struct Durum {
        const char *oge, *baslik;
        int mod;
    } durumlar[] = {{"EskiTesellmFileri1", "Eski Tesellüm Fişleri", 1},
                    {"EskiTesellmFileriHareketli1", "Eski Tesellüm Fişleri (Detaylı)", 2}};
    fis(1);
    satir(1, 1, "Kitap", 2);
    satir(1, 2, "Defter", 3);
    for (const Durum& d : durumlar) {
        SCOPED_TRACE(d.oge);
        listede(d.oge, [&](TF_NakliyeF& f) {
            EXPECT_EQ(f.RaporDurumu(), d.mod);
            EXPECT_TRUE(NakliyeListesiAcik);
            EXPECT_EQ(F_NakliyeF, &f);
            EXPECT_EQ(f.CheckDETAY->isVisible(), d.mod == 2);
            EXPECT_FALSE(D_Nakliye->NakAra_Ds.active()) << "nothing is read before the first filter";
            tus(f, Qt::Key_F2);
            EXPECT_EQ(listelenen(), QStringList{"N-1"});
            // the detailed mode keeps the current slip's goods lines
            EXPECT_EQ(f.Hrk_Q()->active() ? f.Hrk_Q()->recordCount() : 0, d.mod == 2 ? 2 : 0);
        });
        EXPECT_FALSE(NakliyeListesiAcik);
    }
}

TEST_F(NakliyeListe, OpenedFromTheSlipCardF8ClosesTheListAndTheCardShowsTheSlip) {
    fis(1);
    fis(2, {{"FIS_NO", "N-2"}});
    formdaAc<TK_NakliyeF>("esellmFii1", [] () -> db::DataSet& { return D_Nakliye->Nakliye_Ds; }, [&](TK_NakliyeF& k) {
        // Set by the callback, so a list that never opened fails the test below instead of passing
        // without a check.
        bool acildi = false;
        acilinca<TF_NakliyeF>([&](TF_NakliyeF* f) {
            if (!f) return;
            acildi = true;
            QApplication::setActiveWindow(f);
            EXPECT_EQ(f->RaporDurumu(), 0);
            tus(*f, Qt::Key_F2);
            // Moves off the first slip, so that finding N-2 in the card proves it took the chosen
            // row and not simply the first.
            D_Nakliye->NakAra_Ds.last();
            tus(*f, Qt::Key_F8);
            // The card's action returns only when the list has closed. A list that ignores F8 is
            // therefore reported and dismissed here.
            if (f->isVisible()) {
                ADD_FAILURE() << "the list stayed open";
                f->reject();
            }
        });
        // Blocks while the list is open; the callback above has to be in place by now.
        k.EskiFisler->trigger();
        QApplication::setActiveWindow(&k);
        EXPECT_TRUE(acildi);
        EXPECT_EQ(m(D_Nakliye->Nakliye_Ds, "FIS_NO"), QStringLiteral("N-2"));
        // The key handed from the list to the card is back at zero once used, so a later opening
        // of the card does not jump to this slip.
        EXPECT_EQ(AcilacakNakliyeKodu, 0);
    });
}

TEST_F(NakliyeListe, FromTheMenuF8OpensTheCardOnTheRowsSlip) {
    fis(1);
    fis(2);
    listede([&](TF_NakliyeF& f) {
        mesajlar.clear();
        // F8 is pressed before any filter has run, when there is no row to open.
        tus(f, Qt::Key_F8);
        EXPECT_TRUE(mesajlar.contains(U("Listelenmiş kayıt bulunamadı..."))) << "nothing listed yet";
        tus(f, Qt::Key_F2);
        D_Nakliye->NakAra_Ds.last();
        QString gosterilen;
        // The slip number is read while the card is open and kept in a local for the check
        // afterwards. Hiding is the fallback when the card stays visible after close(), so that F8
        // can return.
        acilinca<TK_NakliyeF>([&](TK_NakliyeF* k) {
            if (!k) return;
            gosterilen = m(D_Nakliye->Nakliye_Ds, "FIS_NO");
            k->close();
            if (k->isVisible()) k->hide();
        });
        tus(f, Qt::Key_F8);
        EXPECT_EQ(gosterilen, QStringLiteral("N-2"));
        EXPECT_TRUE(f.isVisible()) << "the list stays open";
        EXPECT_FALSE(mesajlar.contains(U("Yeniden filtreleme yapılsın mı?"))) << "no question to filter again";
    });
}

// ---- filters

TEST_F(NakliyeListe, EachFilterListsItsSlips) {
    // The three slips differ in the fields filtered below. Slip 1 is paid by the sender and has
    // come back, slip 2 is dispatched, invoiced and dearer, and slip 3 has its own driver, line
    // and a date in March; what is not overridden keeps the default of fis().
    fis(1, {{"GON_ALAN", "2"}, {"ALC_UNVANI", U("İzmir Işık A.Ş.")}, {"FIS_DRM", "1"}, {"PLAKA", U("35 İZ 35")}});
    fis(2, {{"ALC_UNVANI", "O'Brien Ltd"}, {"NAKIL", "1"}, {"NAK_UCRETI", 250.0}, {"BLFTKODU", 9}});
    fis(3, {{"SOFOR", "Veli Can"}, {"HAT", "KUZEY"}, {"TARIHI", QDate(2026, 3, 5)}});
    struct Durum {
        const char* ad;
        std::function<void(TF_NakliyeF&)> doldur;
        QStringList beklenen;
    };
    // Text filters ignore case by Turkish rules and match part of a title: "ışık" becomes "IŞIK"
    // and is found in "İzmir Işık A.Ş.". In the plate, "iz" becomes "İZ" and matches, while "ız"
    // becomes "IZ" and must find nothing. The fee limit of 200 leaves only slip 2 with 250, as the
    // others cost 100.
    const QList<Durum> durumlar = {
        {"nothing", [](TF_NakliyeF&) {}, {"N-1", "N-2", "N-3"}},
        {"key range", [](TF_NakliyeF& f) { yaz(f.EditBLNKKODU1, "2"); }, {"N-2", "N-3"}},
        {"title in small Turkish letters", [](TF_NakliyeF& f) { yaz(f.EditALC_UNVANI, U("ışık")); }, {"N-1"}},
        {"title with a quote", [](TF_NakliyeF& f) { yaz(f.EditALC_UNVANI, "o'b"); }, {"N-2"}},
        {"driver", [](TF_NakliyeF& f) { yaz(f.EditSOFOR, "veli can"); }, {"N-3"}},
        {"line", [](TF_NakliyeF& f) { yaz(f.ComboHAT, "KUZEY"); }, {"N-3"}},
        {"plate", [](TF_NakliyeF& f) { yaz(f.EditPLAKA, "35 iz 35"); }, {"N-1"}},
        {"plate with a dotless i", [](TF_NakliyeF& f) { yaz(f.EditPLAKA, U("35 ız 35")); }, {}},
        {"come back", [](TF_NakliyeF& f) { f.ComboFISDRM->setEditText(U("Geldi")); }, {"N-1"}},
        {"not come back", [](TF_NakliyeF& f) { f.ComboFISDRM->setEditText(U("Gelmedi")); }, {"N-2", "N-3"}},
        {"dispatched", [](TF_NakliyeF& f) { f.ComboNAKIL->setEditText(U("Gönderildi")); }, {"N-2"}},
        {"sender pays", [](TF_NakliyeF& f) { secenek(f.RadioUCRET, 1); }, {"N-1"}},
        {"receiver pays", [](TF_NakliyeF& f) { secenek(f.RadioUCRET, 0); }, {"N-2", "N-3"}},
        {"invoiced", [](TF_NakliyeF& f) { secenek(f.RadioFATURA, 0); }, {"N-2"}},
        {"not invoiced", [](TF_NakliyeF& f) { secenek(f.RadioFATURA, 1); }, {"N-1", "N-3"}},
        {"fee from 200", [](TF_NakliyeF& f) { f.RxNAKUCR1->SetValue(200); }, {"N-2"}},
        {"date from March", [](TF_NakliyeF& f) { f.DateTARIHI1->SetDate(QDate(2026, 3, 1)); }, {"N-3"}},
    };
    listede([&](TF_NakliyeF& f) {
        for (const Durum& d : durumlar) {
            SCOPED_TRACE(d.ad);
            // Clears the filters of the previous case; without it the conditions would add up from
            // one case to the next.
            tus(f, Qt::Key_T, Qt::AltModifier);
            d.doldur(f);
            // Return is pressed from inside a filter field, which has to start the filter just as
            // F2 does in the other tests.
            f.EditBLNKKODU2->setFocus();
            tus(f, Qt::Key_Return);
            EXPECT_EQ(listelenen(), d.beklenen) << mesajlar.join('|').toStdString();
        }
    });
}

// F5 and F6: the account chosen in the search goes into the sender's or the
// receiver's code, the first tab comes forward and the list is filtered.
TEST_F(NakliyeListe, F5AndF6FilterByTheChosenSenderOrReceiver) {
    // SATAN is the receiver on slip 2 and the sender on slip 3, so putting the code into the wrong
    // field would list the other slip.
    fis(1);
    fis(2, {{"ALC_BLCRKODU", ikinci}, {"ALC_CARIKODU", "SATAN"}});
    fis(3, {{"GON_CARIKODU", "SATAN"}});
    // the lists' account search as the program registers it
    RaporListeleriniKaydet();
    // The registered searches are kept in a global table. It is emptied when the test ends, also
    // after a failed assertion, so that the next test starts without them.
    const auto geri = qScopeGuard([] { liste::secimler() = {}; });
    listede([&](TF_NakliyeF& f) {
        for (auto [tus_, edit, beklenen] : {std::tuple{Qt::Key_F6, f.EditALC_CARIKODU, QStringList{"N-2"}},
                                            std::tuple{Qt::Key_F5, f.EditGON_CARIKODU, QStringList{"N-3"}}}) {
            SCOPED_TRACE(edit->objectName().toStdString());
            tus(f, Qt::Key_T, Qt::AltModifier);
            // Starts from the third tab; only then does index 0 afterwards show that the key
            // brought the first tab forward.
            f.PageControl1->setCurrentIndex(2);
            // Prepares the answer of the account search before the key opens it.
            cariSecilince(QStringLiteral("SATAN"));
            tus(f, tus_);
            EXPECT_EQ(edit->text(), QStringLiteral("SATAN"));
            EXPECT_EQ(f.PageControl1->currentIndex(), 0);
            EXPECT_EQ(listelenen(), beklenen) << mesajlar.join('|').toStdString();
        }
    });
}

// The bulk carriage document's texts: small Turkish letters find the
// document whatever the letters' case, and a quote is only text.
TEST_F(NakliyeListe, TheBulkCarriageTabListsTheSlipsOfTheDocument) {
    // Document 1 carries dotted and dotless letters in its number, plate and tax number, document
    // 2 has a quote in its number, and document 3 has capitals that the engine's UPPER does not
    // produce from their small letters.
    calistir(QStringLiteral("INSERT INTO NAK_TOPLUTASIMA (BLKODU, IRSALIYE_NO, IRSALIYE_TANIMI, DUZENLEME_TAR, "
                            "SEVK_TARIHI, PLAKA_NO, VD_NO) VALUES (1, 'TT-İİ1', ?, '2026-01-10', '2026-01-11', "
                            "'06 ÇĞ 1', 'VD-ı7')"),
             {U("Şişli İrsaliyesi")});
    calistir(QStringLiteral("INSERT INTO NAK_TOPLUTASIMA (BLKODU, IRSALIYE_NO, DUZENLEME_TAR, SEVK_TARIHI) "
                            "VALUES (2, 'O''NEIL', '2026-02-10', '2026-02-11')"));
    fis(1, {{"BLIRSKODU", 1}});
    fis(2, {{"BLIRSKODU", 1}});
    fis(3, {{"BLIRSKODU", 2}});
    calistir(QStringLiteral("INSERT INTO NAK_TOPLUTASIMA (BLKODU, IRSALIYE_NO, DUZENLEME_TAR, SEVK_TARIHI) "
                            "VALUES (3, ?, '2026-03-10', '2026-03-11')"),
             {U("ŠØ-9")});
    // Slip 4 belongs to no document. It shows up only when no document filter is in force.
    fis(4);
    fis(5, {{"BLIRSKODU", 3}});
    struct Durum {
        const char* ad;
        std::function<void(TF_NakliyeF&)> doldur;
        QStringList beklenen;
    };
    // Typed "tt-ii1" has to become "TT-İİ1" to find document 1. Blanks count as no filter, which
    // slip 4 proves by being listed. The dispatch date from 1 February takes the documents sent on
    // 11 February and 11 March, so slips 3 and 5 remain and slip 4 drops out.
    const QList<Durum> durumlar = {
        {"number in small letters", [](TF_NakliyeF& f) { yaz(f.EditIRSNO, U("tt-ii1")); }, {"N-1", "N-2"}},
        {"title", [](TF_NakliyeF& f) { yaz(f.EditIRSTANIM, U("şişli irsaliyesi")); }, {"N-1", "N-2"}},
        {"plate", [](TF_NakliyeF& f) { yaz(f.EditIRSPLAKA, U("06 çğ 1")); }, {"N-1", "N-2"}},
        {"tax number with a dotless i", [](TF_NakliyeF& f) { yaz(f.EditIRSVDNO, U("vd-ı7")); }, {"N-1", "N-2"}},
        {"a quote", [](TF_NakliyeF& f) { yaz(f.EditIRSNO, "o'nEIL"); }, {"N-3"}},
        {"a quote that matches nothing", [](TF_NakliyeF& f) { yaz(f.EditIRSNO, "x' OR '1'='1"); }, {}},
        {"letters the engine's UPPER leaves small", [](TF_NakliyeF& f) { yaz(f.EditIRSNO, U("šø-9")); }, {"N-5"}},
        {"blanks only", [](TF_NakliyeF& f) { yaz(f.EditIRSNO, "   "); }, {"N-1", "N-2", "N-3", "N-4", "N-5"}},
        {"dispatch date", [](TF_NakliyeF& f) { f.DateSEVK1->SetDate(QDate(2026, 2, 1)); }, {"N-3", "N-5"}},
    };
    listede([&](TF_NakliyeF& f) {
        for (const Durum& d : durumlar) {
            SCOPED_TRACE(d.ad);
            tus(f, Qt::Key_T, Qt::AltModifier);
            d.doldur(f);
            tus(f, Qt::Key_F2);
            EXPECT_EQ(listelenen(), d.beklenen) << mesajlar.join('|').toStdString();
        }
    });
}

// Which capitals the engine's UPPER gives apart from the program's Turkish
// upper-casing, letter by letter, under PXW_TURK and the column default:
// the Turkish letters (i to İ, ı to I) agree; š, œ, ø stay small and ÿ
// becomes Y, so a comparison of UPPER with the program's capitals misses
// those, and UPPERTR follows the program everywhere.
TEST_F(NakliyeListe, TheEnginesUpperDiffersFromTheProgramsCapitalsOnlyOnFourNonTurkishLetters) {
    // Small letters only, each compared by itself, so a failure names the letter. The list goes
    // beyond the Turkish alphabet to accented letters that can occur in foreign names.
    const QString harfler = U("abcçdefgğhıijklmnoöprsştuüvyzqwxâîûšœøÿàáãäåæèéêëìíïñòóõùúß");
    for (const char* harmanlama : {" COLLATE PXW_TURK", ""}) {
        SCOPED_TRACE(harmanlama);
        QStringList ayri;
        for (const QChar c : harfler) {
            const QString tek(c);
            // The %1 takes the collation, which cannot be bound as a parameter, while the letter
            // itself is bound. The cast fixes the character set so that the collation can apply.
            const QString upper =
                sql(QStringLiteral("SELECT UPPER(CAST(? AS VARCHAR(4) CHARACTER SET WIN1254)%1) FROM RDB$DATABASE")
                        .arg(QLatin1String(harmanlama)),
                    {tek})
                    .toString();
            const QString uppertr =
                sql(QStringLiteral("SELECT UPPERTR(CAST(? AS VARCHAR(4) CHARACTER SET WIN1254)) FROM RDB$DATABASE"),
                    {tek})
                    .toString();
            const QString program = TZtGenelCmp::ZtUpperCase(tek);
            EXPECT_EQ(uppertr, program) << "UPPERTR follows the program for " << tek.toStdString();
            // Differences are collected rather than failed one by one, so the check after the loop
            // compares the whole set. A letter that newly differs, or one that no longer does,
            // breaks it.
            if (upper != program) ayri << tek + QStringLiteral(">") + upper;
        }
        // Each entry is the letter and what UPPER made of it: "š>š" stayed small, and "ÿ>Y" lost
        // its mark.
        EXPECT_EQ(ayri, (QStringList{U("š>š"), U("œ>œ"), U("ø>ø"), U("ÿ>Y")})) << ayri.join(' ').toStdString();
    }
}

TEST_F(NakliyeListe, CustomFieldFiltersNarrowTheListAndItsTotals) {
    // Defines a text field of 30 characters for the slip module through the program's own
    // definition tables, first its group and then the field.
    TOzelAlanAyarVeri a;
    a.Bagla(D_Genel->Lumora_DB);
    a.ZtGenel = ZtGenel1;
    a.ModulKodu = QStringLiteral("NAKLIYE");
    a.OzelIslem = true;
    a.KategorileriAc();
    auto& gr = *a.OzelAlanGrup_Ds;
    gr.append();
    gr.fieldByName(QStringLiteral("BASLIK")).setAsString(QStringLiteral("Genel"));
    gr.fieldByName(QStringLiteral("SIRALAMA")).setAsInteger(1);
    gr.post();
    auto& t = *a.OzelAlanTanim_Ds;
    t.append();
    t.fieldByName(QStringLiteral("BASLIK")).setAsString(U("Bölge"));
    t.fieldByName(QStringLiteral("VERITIPI")).setAsInteger(1);
    t.fieldByName(QStringLiteral("UZUNLUK")).setAsInteger(30);
    t.fieldByName(QStringLiteral("SIRALAMA")).setAsInteger(1);
    t.post();
    // The column's name is built from the definition's key, so it is read only after the row has
    // been posted.
    const QString kolon = ozelalan::KolonAdi(t.fieldByName(QStringLiteral("BLKODU")).asLargeInt());
    gr.post();
    // The definition is committed before the slips are written, because they fill the new column.
    // The retaining commit keeps the transaction and its open datasets usable.
    D_Genel->Lumora_DB.Transaction().commitRetaining();
    // The fees 40, 60 and 5 add up to 105, and each total expected below points to exactly one set
    // of slips.
    fis(1, {{kolon, "Konya"}, {"NAK_UCRETI", 40.0}});
    fis(2, {{kolon, "Ankara"}, {"NAK_UCRETI", 60.0}});
    fis(3, {{"NAK_UCRETI", 5.0}});
    listede([&](TF_NakliyeF& f) {
        // The filter control is made at run time and is found by its name, a fixed prefix followed
        // by the column's name.
        auto* e = f.ZTOzelAlan1->findChild<QLineEdit*>(QStringLiteral("ZtFiltreEdit_") + kolon);
        ASSERT_TRUE(e) << "the custom field's filter control";
        for (auto [deger, beklenen, toplam] :
             {std::tuple{"", QStringList{"N-1", "N-2", "N-3"}, 105.0}, std::tuple{"Konya", QStringList{"N-1"}, 40.0},
              std::tuple{"o'", QStringList{}, 0.0}}) {
            SCOPED_TRACE(deger);
            e->clear();
            gridfx::yaz(e, QString::fromUtf8(deger));
            tus(f, Qt::Key_F2);
            EXPECT_EQ(listelenen(), beklenen) << mesajlar.join('|').toStdString();
            // The grand total is the last row. With no match it is still there and holds zero,
            // which the quote case relies on.
            f.Toplam_T.last();
            EXPECT_EQ(f.Toplam_T.fieldByName(QStringLiteral("NAK_UCRETI")).asFloat(), toplam)
                << "the totals take the same conditions";
        }
        tus(f, Qt::Key_T, Qt::AltModifier);
        EXPECT_TRUE(e->text().isEmpty()) << "cleared with the others";
    });
}

// ---- totals

TEST_F(NakliyeListe, TotalsPerPayerWithTheTransferFeeBox) {
    // Both slips are paid by the sender, so the payer's row and the grand total show the same
    // figures.
    fis(1, {{"GON_ALAN", "2"}, {"NAK_UCRETI", 100.0}, {"HAVALE_TUTARI", 10.0}});
    fis(2, {{"GON_ALAN", "2"}, {"NAK_UCRETI", 50.0}, {"HAVALE_TUTARI", 5.0}});
    satir(1, 1, "Kitap", 2);
    satir(2, 2, "Defter", 3.5);
    listede([&](TF_NakliyeF& f) {
        // Without the tick the fee total is 100 + 50 = 150. With it the transfer amounts of 10 + 5
        // come off and 135 remains, while the transfer column shows 15 either way.
        for (auto [kutu, ucret] : {std::pair{false, 150}, std::pair{true, 135}}) {
            SCOPED_TRACE(kutu);
            f.CheckHAVALEDUS->setChecked(kutu);
            tus(f, Qt::Key_F2);
            const QString u = QString::number(ucret);
            EXPECT_EQ(toplamlar(f), (QStringList{U("Gönderenden TL ") + u + "/15/0/2", "Toplamlar TL " + u + "/15/0/2"}));
            f.Toplam_T.first();
            // The quantity adds the goods lines of both slips, 2 + 3.5, and the fee box does not
            // touch it.
            EXPECT_EQ(f.Toplam_T.fieldByName(QStringLiteral("MIKTAR_TOPLAM")).asFloat(), 5.5) << "the goods quantity";
        }
        // no slip: one row of zeros without currency
        yaz(f.EditFIS_NO, "YOK");
        tus(f, Qt::Key_F2);
        EXPECT_EQ(toplamlar(f), QStringList{"Toplamlar  0/0/0/0"});
    });
}

TEST_F(NakliyeListe, WithCurrencyUseAForeignAccountSlipHasItsOwnRowAndTotal) {
    // Currency use is switched on before the list opens.
    ayar("DVZKUL", QStringLiteral("1"));
    fis(1, {{"NAK_UCRETI", 100.0}, {"DVZ_HSISLE", "0"}});
    fis(2, {{"NAK_UCRETI", 60.0}, {"DVZ_HSISLE", "0"}, {"GON_ALAN", "2"}});
    // Slip 3 is kept in foreign currency, so its row has to show the 100 and 2 of the DVZ_ columns
    // and not the local fee of 3000.
    fis(3, {{"NAK_UCRETI", 3000.0}, {"DVZ_NAKUCR", 100.0}, {"DVZ_HAVALE", 2.0}, {"DVZ_HSISLE", "1"}, {"DVZBRM", "USD"},
            {"DVZKUL", "1"}, {"KPBDVZ", "0"}});
    listede([&](TF_NakliyeF& f) {
        tus(f, Qt::Key_F2);
        // Each currency has its payer rows followed by its own total. The TL total is 100 + 60 =
        // 160 for two slips; the USD slip does not enter it.
        EXPECT_EQ(toplamlar(f), (QStringList{"Alıcıdan USD 100/2/0/1", "Toplamlar USD 100/2/0/1",
                                             U("Alıcıdan TL 100/0/0/1"), U("Gönderenden TL 60/0/0/1"),
                                             "Toplamlar TL 160/0/0/2"}));
    });
}

// ---- the state toggles

TEST_F(NakliyeListe, F9TogglesTheStateOfTheSelectedColumnOnly) {
    // Starts as come back, so the first F9 has to take the state away and not only set it.
    fis(1, {{"FIS_DRM", "1"}});
    listede([&](TF_NakliyeF& f) {
        tus(f, Qt::Key_F2);
        struct Adim {
            // The steps build on each other and hold the state expected after each key press. The
            // first two turn FIS_DRM from 1 to 0 and back, the third sets NAKIL alone, and the
            // last shows that F9 on another column changes nothing.
            const char *kolon, *fisDrm, *nakil;
        } adimlar[] = {{"FIS_DRM2", "0", "0"}, {"FIS_DRM2", "1", "0"}, {"NAKIL2", "1", "1"}, {"FIS_NO", "1", "1"}};
        for (const Adim& a : adimlar) {
            SCOPED_TRACE(a.kolon);
            f.ZTRXDBGrid1->SelectField(QString::fromLatin1(a.kolon));
            f.ZTRXDBGrid1->setFocus();
            tus(f, Qt::Key_F9);
            // Both flags are read as one text, such as "10", so a toggle that also touched the
            // other flag is caught.
            EXPECT_EQ(sql(QStringLiteral("SELECT FIS_DRM || NAKIL FROM NAKLIYE WHERE BLNKKODU = 1")).toString(),
                      QString::fromLatin1(a.fisDrm) + QString::fromLatin1(a.nakil));
        }
    });
}

TEST_F(NakliyeListe, CtrlOGivesTheListedSlipsAnApprovalCode) {
    fis(1);
    fis(2);
    fis(3, {{"GON_ALAN", "2"}});
    listede([&](TF_NakliyeF& f) {
        // No F2 is sent here: Ctrl+O has to respect the payer option as it stands on the form.
        // Slips 1 and 2 get a code, and slip 3, paid by the sender, stays without one.
        secenek(f.RadioUCRET, 0);
        // The answer to the confirmation is laid ready before the key that asks for it.
        cevaplar = {mrYes};
        tus(f, Qt::Key_O, Qt::ControlModifier);
        EXPECT_TRUE(mesajlar.contains(U("Onay Kodu verme işlemi tamamlandı..."))) << mesajlar.join('|').toStdString();
    });
    EXPECT_EQ(sql(QStringLiteral("SELECT COUNT(*) FROM NAKLIYE WHERE ONAY_KODU IS NOT NULL")).toInt(), 2);
    EXPECT_EQ(sql(QStringLiteral("SELECT ONAY_KODU FROM NAKLIYE WHERE BLNKKODU = 3")), QVariant());
}

// ---- the dispatch panel

TEST_F(NakliyeListe, TheDispatchPanelLinksEveryListedSlipToTheDocumentThenPrints) {
    // Four slips are made and only three are listed, so the fourth shows whether the link stops at
    // the listed ones.
    for (int no = 1; no <= 4; ++no) fis(no);
    listede([&](TF_NakliyeF& f) {
        yaz(f.EditBLNKKODU2, "3");
        tus(f, Qt::Key_F2);
        ASSERT_EQ(listelenen(), (QStringList{"N-1", "N-2", "N-3"}));
        panelde(f, [&](QDialog&) {
            belgeYaz(f, "tt-7", U("Ege Seferi"));
            mesajlar.clear();
            QTest::mouseClick(f.BtnIrsTamam, Qt::LeftButton);
        });
        tus(f, Qt::Key_F4);
        // The form's flag tells a saved panel from a cancelled one; it is true here and false
        // after "İptal" below.
        EXPECT_TRUE(f.IrsaliyeBilgi);
        ASSERT_EQ(sayfalar.size(), 1) << "the print follows the save: " << mesajlar.join('|').toStdString();
        // The kept texts of the preview identify the printed layout by its heading.
        EXPECT_TRUE(sayfalar[0].contains(U("TOPLU TAŞIMA İRSALİYESİ"))) << sayfalar[0].join('|').toStdString();
        // filtering by the document's number lists exactly its slips
        tus(f, Qt::Key_T, Qt::AltModifier);
        // The number was typed as "tt-7" and is looked for as "TT-7", so this also covers the
        // case-blind search.
        yaz(f.EditIRSNO, "TT-7");
        tus(f, Qt::Key_F2);
        EXPECT_EQ(listelenen(), (QStringList{"N-1", "N-2", "N-3"}));
        // the number of a stored document finds it; Enter on an unknown one says so
        panelde(f, [&](QDialog&) {
            yaz(f.EditIRSALIYE_NO, "yok");
            QTest::keyClick(f.EditIRSALIYE_NO, Qt::Key_Return);
            EXPECT_TRUE(mesajlar.contains(U("Toplu taşıma irsaliyesi bulunamadı !")))
                << f.EditIRSALIYE_NO->text().toStdString() << " " << mesajlar.join('|').toStdString();
            yaz(f.EditIRSALIYE_NO, "tt-7");
            QTest::keyClick(f.EditIRSALIYE_NO, Qt::Key_Return);
            // Return on a known number loads the stored document into the panel; its title has to
            // appear without being typed.
            EXPECT_EQ(f.DBEditIRSALIYE_TANIMI->text(), U("Ege Seferi"));
            QTest::mouseClick(f.BtnIrsIptal, Qt::LeftButton);
        });
        tus(f, Qt::Key_F4);
        EXPECT_FALSE(f.IrsaliyeBilgi);
        EXPECT_EQ(sayfalar.size(), 1) << "İptal prints nothing";
    });
    // One document only: looking up a number and cancelling must not leave a second record behind.
    EXPECT_EQ(sql(QStringLiteral("SELECT COUNT(*) FROM NAK_TOPLUTASIMA")).toInt(), 1);
    EXPECT_EQ(sql(QStringLiteral("SELECT IRSALIYE_TANIMI FROM NAK_TOPLUTASIMA")).toString(), U("Ege Seferi"));
    // The number is stored as typed, in small letters, and slip 4 has no document.
    EXPECT_EQ((QStringList{bag(1), bag(2), bag(3), bag(4)}), (QStringList{"tt-7", "tt-7", "tt-7", ""}));
}

// A slip that cannot be written half-way: the document and every slip stay
// as they were, the panel stays open with what was typed, and another try
// after the cause is gone links them all. The close box counts as "İptal".
TEST_F(NakliyeListe, AFailedLinkLeavesNothingWrittenAndThePanelOpen) {
    for (int no = 1; no <= 3; ++no) fis(no);
    // Slips whose key stands in this table cannot be updated, because the trigger below raises an
    // error for them. The trigger asks the table at each update, so deleting the row later removes
    // the cause while the trigger itself stays.
    calistir(QStringLiteral("CREATE TABLE T_ENJEKTE (BLNKKODU INTEGER)"));
    calistir(QStringLiteral("CREATE EXCEPTION T_ENJEKTE_HATA 'enjekte edilen hata'"));
    calistir(QStringLiteral("CREATE TRIGGER T_ENJEKTE_NAKLIYE FOR NAKLIYE BEFORE UPDATE AS BEGIN "
                            "IF (EXISTS(SELECT 1 FROM T_ENJEKTE WHERE BLNKKODU = NEW.BLNKKODU)) THEN "
                            "EXCEPTION T_ENJEKTE_HATA; END"));
    // Slip 2 is the one to fail, with slips before and after it in key order, so that a link
    // broken off between slips would leave a count other than zero.
    calistir(QStringLiteral("INSERT INTO T_ENJEKTE VALUES (2)"));
    // Counts documents and linked slips together, so one comparison shows both that no document
    // was left alone and that no slip was linked.
    const auto yazilan = [this] {
        return QStringLiteral("%1 belge, %2 bağlı")
            .arg(sql(QStringLiteral("SELECT COUNT(*) FROM NAK_TOPLUTASIMA")).toInt())
            .arg(sql(QStringLiteral("SELECT COUNT(*) FROM NAKLIYE WHERE BLIRSKODU IS NOT NULL")).toInt());
    };
    listede([&](TF_NakliyeF& f) {
        tus(f, Qt::Key_F2);
        // the close box: nothing saved, nothing printed
        panelde(f, [&](QDialog& d) {
            belgeYaz(f, "K-1", U("Kapatılan"));
            d.close();
        });
        tus(f, Qt::Key_F4);
        EXPECT_FALSE(f.IrsaliyeBilgi);
        EXPECT_EQ(yazilan(), U("0 belge, 0 bağlı"));
        EXPECT_TRUE(sayfalar.isEmpty()) << "the close box prints nothing";
        panelde(f, [&](QDialog& d) {
            belgeYaz(f, "H-1", U("Hatalı Sefer"));
            QTest::mouseClick(f.BtnIrsTamam, Qt::LeftButton);
            EXPECT_TRUE(d.isVisible()) << "the panel stays open";
            EXPECT_EQ(yazilan(), U("0 belge, 0 bağlı"));
            EXPECT_EQ(f.DBEditIRSALIYE_TANIMI->text(), U("Hatalı Sefer")) << "what was typed stays";
            EXPECT_FALSE(mesajlar.isEmpty()) << "the failure is told";
            // Removes the cause while the panel is still open. The second click works with the
            // text already typed, which shows that the failed attempt did not spoil the form's
            // state.
            calistir(QStringLiteral("DELETE FROM T_ENJEKTE"));
            mesajlar.clear();
            QTest::mouseClick(f.BtnIrsTamam, Qt::LeftButton);
            EXPECT_FALSE(d.isVisible());
        });
        tus(f, Qt::Key_F4);
        EXPECT_TRUE(f.IrsaliyeBilgi);
        // The failed attempt must not print. One preview after two clicks means that only the
        // successful one did.
        EXPECT_EQ(sayfalar.size(), 1) << "printed once, after the save went through";
    });
    EXPECT_EQ(yazilan(), U("1 belge, 3 bağlı"));
    EXPECT_EQ((QStringList{bag(1), bag(2), bag(3)}), (QStringList{"H-1", "H-1", "H-1"}));
    EXPECT_EQ(sql(QStringLiteral("SELECT IRSALIYE_TANIMI FROM NAK_TOPLUTASIMA")).toString(), U("Hatalı Sefer"));
}

// ---- invoicing

TEST_F(NakliyeListe, TheListedReceiverPaidSlipsBecomeOneInvoicePerReceiver) {
    // With nothing but a sender-paid slip there is nothing to invoice, so the button only explains
    // the rule and no invoice is written.
    fis(1, {{"GON_ALAN", "2"}});
    listede([&](TF_NakliyeF& f) {
        mesajlar.clear();
        QTest::mouseClick(f.BtnFaturalandir, Qt::LeftButton);
        EXPECT_TRUE(mesajlar.contains(U("Faturalandırma işlemi sadece Ücret tipi Alıcıdan olan ve faturalanmayan fişler "
                                        "için geçerlidir...")))
            << mesajlar.join('|').toStdString();
    });
    EXPECT_EQ(sql(QStringLiteral("SELECT COUNT(*) FROM FATURA")).toInt(), 0);
    // two receivers, their slips apart in key order; one sender-paid and one invoiced slip stay out
    fis(2, {{"NAK_UCRETI", 40.0}});
    fis(3, {{"NAK_UCRETI", 30.0}, {"ALC_BLCRKODU", ikinci}, {"ALC_CARIKODU", "SATAN"}, {"ALC_UNVANI", "Satan Ltd"}});
    fis(4, {{"NAK_UCRETI", 20.0}});
    fis(5, {{"NAK_UCRETI", 10.0}, {"BLFTKODU", 999}});
    listede([&](TF_NakliyeF& f) {
        // The run goes through the invoice form. The callback closes it, and hides it if it stays
        // visible, so that the run can go on.
        acilinca<TK_FaturaF>([&](TK_FaturaF* fat) {
            if (!fat) return;
            fat->close();
            if (fat->isVisible()) fat->hide();
        });
        // First the answer No, which must leave the invoice table empty, then Yes on the same open
        // list.
        cevaplar = {mrNo};
        QTest::mouseClick(f.BtnFaturalandir, Qt::LeftButton);
        EXPECT_TRUE(mesajlar.contains(U("Filtrelenen Nakliye fişlerini faturalandırmak istediğinizden eminmisiniz ?")));
        EXPECT_EQ(sql(QStringLiteral("SELECT COUNT(*) FROM FATURA")).toInt(), 0) << "No invoices nothing";
        mesajlar.clear();
        cevaplar = {mrYes};
        QTest::mouseClick(f.BtnFaturalandir, Qt::LeftButton);
        EXPECT_TRUE(mesajlar.contains(U("Nakliye fişi faturalandırma işlemi tamamlanmıştır.")))
            << mesajlar.join('|').toStdString();
        EXPECT_FALSE(NakliyeFaturalama);
        EXPECT_EQ(listelenen(), QStringList{"N-1"}) << "the invoiced slips drop out of the list";
    });
    EXPECT_EQ(sql(QStringLiteral("SELECT COUNT(*) FROM FATURA")).toInt(), 2);
    const auto fatura = [this](int no) {
        return sql(QStringLiteral("SELECT F.CARIKODU FROM NAKLIYE N LEFT JOIN FATURA F ON F.BLFTKODU = N.BLFTKODU "
                                  "WHERE N.BLNKKODU = ?"),
                   {no})
            .toString();
    };
    // Slip 1 has no invoice. Slips 2 and 4 lead to the first receiver's account and slip 3 to the
    // second's.
    EXPECT_EQ((QStringList{fatura(1), fatura(2), fatura(3), fatura(4)}), (QStringList{"", "ALICI", "SATAN", "ALICI"}));
    // The first receiver's invoice lines carry the fees of slips 2 and 4, 40 + 20 = 60. Slip 5
    // with its 10 stays out because it already has an invoice key.
    EXPECT_DOUBLE_EQ(sql(QStringLiteral("SELECT SUM(H.KPB_FIYAT) FROM FATURAHR H JOIN FATURA F ON F.BLFTKODU = "
                                        "H.BLFTKODU WHERE F.CARIKODU = 'ALICI'"))
                         .toDouble(),
                     60.0);
}

TEST_F(NakliyeListe, FaturayiAcShowsTheSlipsInvoiceOrSaysThereIsNone) {
    fis(1);
    listede([&](TF_NakliyeF& f) {
        tus(f, Qt::Key_F2);
        mesajlar.clear();
        f.Fatura->trigger();
        EXPECT_TRUE(mesajlar.contains(U("Aktif nakliye fişi faturalandırılmamış !"))) << mesajlar.join('|').toStdString();
    });
    // the slip invoiced through the list, then its invoice opened
    listede([&](TF_NakliyeF& f) {
        acilinca<TK_FaturaF>([](TK_FaturaF* fat) {
            if (fat) fat->close();
        });
        cevaplar = {mrYes};
        QTest::mouseClick(f.BtnFaturalandir, Qt::LeftButton);
        // After invoicing, the list leaves out invoiced slips. The third option lifts that
        // restriction so that the slip can be listed again.
        secenek(f.RadioFATURA, 2);
        tus(f, Qt::Key_F2);
        ASSERT_EQ(listelenen(), QStringList{"N-1"});
        // The invoice key is taken from the listed row before the invoice opens, to be compared
        // with the one the form then shows.
        const double beklenen = D_Nakliye->NakAra_Ds.fieldByName(QStringLiteral("BLFTKODU")).asFloat();
        ASSERT_GT(beklenen, 0);
        double gosterilen = 0;
        acilinca<TK_FaturaF>([&](TK_FaturaF* fat) {
            if (!fat) return;
            gosterilen = h().fieldByName(QStringLiteral("BLFTKODU")).asFloat();
            // The flag is set while the invoice is open from here and has to be dropped on return,
            // as the checks after the trigger confirm.
            EXPECT_TRUE(NakliyeFaturalama);
            fat->close();
        });
        f.Fatura->trigger();
        EXPECT_EQ(gosterilen, beklenen);
        EXPECT_FALSE(NakliyeFaturalama);
        EXPECT_EQ(AcilacakFaturaKodu, 0);
    });
}

// ---- prints

// The layout road of the plain list: the choice file starts with the shipped
// list layout, whose summary reads the sub-totals the printer adds up over
// the listed slips and the footnote typed on the tab "Alt Bilgi".
TEST_F(NakliyeListe, TheListLayoutPrintsTheSubTotalsAndTheFootnote) {
    // The figures expected in print come from these two slips: fees 100 + 50 = 150, transfers 10 +
    // 5 = 15, and 100 from the receiver, since slip 2 is paid by the sender.
    fis(1, {{"NAK_UCRETI", 100.0}, {"HAVALE_TUTARI", 10.0}});
    fis(2, {{"NAK_UCRETI", 50.0}, {"HAVALE_TUTARI", 5.0}, {"GON_ALAN", "2"}});
    listede([&](TF_NakliyeF& f) {
        tus(f, Qt::Key_F2);
        f.MemoALTBILGI->setFocus();
        gridfx::yaz(f.MemoALTBILGI, U("Teslimde imza alınız"));
        // The layout is printed by way of the dispatch panel, as saving it starts the print.
        panelde(f, [&](QDialog&) {
            belgeYaz(f, "L-1", U("Liste"));
            QTest::mouseClick(f.BtnIrsTamam, Qt::LeftButton);
        });
        tus(f, Qt::Key_F4);
        // The sub-totals form a single row for the whole list, whatever the number of slips.
        EXPECT_EQ(f.AltToplam_T.recordCount(), 1);
        f.AltToplam_T.first();
        EXPECT_EQ(f.AltToplam_T.fieldByName(QStringLiteral("GENEL_TPL")).asFloat(), 150);
        EXPECT_EQ(f.AltToplam_T.fieldByName(QStringLiteral("ALICIDAN")).asFloat(), 100);
    });
    ASSERT_EQ(sayfalar.size(), 1) << mesajlar.join('|').toStdString();
    const QStringList& l = sayfalar[0];
    // Amounts are looked for as printed, with a decimal comma and two places, and each has to be a
    // text of its own, because contains() on a list compares whole entries.
    for (const QString& m : {U("TOPLU TAŞIMA İRSALİYESİ"), QStringLiteral("N-1"), QStringLiteral("N-2"),
                             QStringLiteral("150,00"), QStringLiteral("15,00"), QStringLiteral("100,00"),
                             U("Teslimde imza alınız")})
        EXPECT_TRUE(l.contains(m)) << m.toStdString() << " in " << l.join('|').toStdString();
    // Printing also has to leave a choice file for this form whose default is the shipped layout.
    const ozelrapor::Secim secim = ozelrapor::ListeOku(ozelrapor::OzrDosyasi(QStringLiteral("F_NakliyeF")));
    EXPECT_TRUE(secim.Varsayilan.endsWith(QStringLiteral("Raporlar/dNakliyeListe.lrd"))) << secim.Varsayilan.toStdString();
}

TEST_F(NakliyeListe, TheTransferFeeAndDetailBoxesAreKeptForTheNextOpening) {
    // Both states are tried, so a box that merely opens in its default state cannot pass.
    for (const bool durum : {true, false}) {
        SCOPED_TRACE(durum);
        listede("EskiTesellmFileriHareketli1", [&](TF_NakliyeF& f) {
            // A click toggles the box, so it is clicked only when it differs from the wanted
            // state.
            if (f.CheckHAVALEDUS->isChecked() != durum) tikla(f.CheckHAVALEDUS);
            if (f.CheckDETAY->isChecked() != durum) tikla(f.CheckDETAY);
        });
        listede("EskiTesellmFileriHareketli1", [&](TF_NakliyeF& f) {
            EXPECT_EQ(f.CheckHAVALEDUS->isChecked(), durum);
            EXPECT_EQ(f.CheckDETAY->isChecked(), durum);
            // Ticking the detail box hides the totals grid, and the restored setting must have
            // that effect as well, not just show the tick.
            EXPECT_EQ(f.ZTRXDBGrid2->isVisible(), !durum);
        });
    }
}

TEST_F(NakliyeListe, AtMostThreeHundredCharactersOfFootnote) {
    listede([&](TF_NakliyeF& f) {
        f.MemoALTBILGI->setFocus();
        // Typed ten characters past the limit; the surplus is dropped and the first 300 stay.
        gridfx::yaz(f.MemoALTBILGI, QString(310, QLatin1Char('x')));
        EXPECT_EQ(f.MemoALTBILGI->toPlainText().size(), 300);
    });
}

// The detailed mode's report rows: one per goods line, the follow-up rows of
// a slip masked with "//" but for driver, line, point and plate; with
// "Detayları Gizle" one row per slip described by its description. The
// shipped report file prints them with the footnote.
TEST_F(NakliyeListe, DetailedReportRowsAndTheShippedReportFile) {
    fis(1, {{"NAK_UCRETI", 100.0}, {"ACIKLAMA", "3 Kalem"}});
    satir(1, 1, "Kitap", 2);
    satir(1, 2, "Defter", 3);
    satir(1, 3, "Kalem", 4);
    fis(2, {{"NAK_UCRETI", 60.0}, {"ACIKLAMA", "Tek"}, {"ALC_UNVANI", "Ikinci Alici"}});
    satir(2, 4, "Masa", 1);
    // Slip 3 has no goods lines. It is left out of the rows by line and appears only when there is
    // one row per slip.
    fis(3, {{"NAK_UCRETI", 5.0}, {"ACIKLAMA", "Bos"}});
    // Rows are shown as slip number, receiver, driver, goods, fee and document number, so that
    // masked and empty fields stand out in a comparison.
    const auto satirlar = [](TF_NakliyeF& f) {
        QStringList r;
        db::DataSet& t = f.RxTopluTasima;
        for (t.first(); !t.eof(); t.next())
            r << QStringLiteral("%1|%2|%3|%4|%5|%6")
                     .arg(m(t, "FIS_NO"), m(t, "ALC_UNVANI"), m(t, "SOFOR"), m(t, "CINSI"), m(t, "NAK_UCRETI"),
                          m(t, "IRSALIYE_NO"));
        return r;
    };
    listede("EskiTesellmFileriHareketli1", [&](TF_NakliyeF& f) {
        tus(f, Qt::Key_F2);
        // With the document dataset closed the rows carry no document number, which is why each
        // expected row ends in an empty field.
        D_Nakliye->Irsaliye_Ds.close();
        f.TopluTasimaSatirlari();
        // Slip 1 has three lines: the first shows its data and the fee of 100, and the next two
        // carry "//" and an empty fee. The fee thus stands once per slip, and adding up the column
        // does not count it three times.
        EXPECT_EQ(satirlar(f), (QStringList{U("N-1|Alıcı Ticaret|Ahmet Kaya|Kitap|100|"), U("//|//|Ahmet Kaya|Defter||"),
                                            U("//|//|Ahmet Kaya|Kalem||"), U("N-2|Ikinci Alici|Ahmet Kaya|Masa|60|")}))
            << "a slip without lines gives no row";
        f.CheckDETAY->setChecked(true);
        EXPECT_FALSE(f.ZTRXDBGrid2->isVisible()) << "the totals hide with the details";
        f.TopluTasimaSatirlari();
        // The goods column now holds the slip's description, so "3 Kalem" replaces the three goods
        // names.
        EXPECT_EQ(satirlar(f), (QStringList{U("N-1|Alıcı Ticaret|Ahmet Kaya|3 Kalem|100|"),
                                            U("N-2|Ikinci Alici|Ahmet Kaya|Tek|60|"), U("N-3|Alıcı Ticaret|Ahmet Kaya|Bos|5|")}));
        // Back to one row per goods line before exporting, because the report is checked for
        // "Defter" and for the "//" mask. Changing the box is followed by building the rows again.
        f.CheckDETAY->setChecked(false);
        f.TopluTasimaSatirlari();
        f.MemoALTBILGI->setPlainText(U("Alt bilgi notu"));
        const QString pdf = dir.filePath(QStringLiteral("toplutasima.pdf"));
        QStringList hatalar;
        // Messages of the report engine are gathered instead of shown. The handler refers to a
        // local list, so it is taken out right after the export.
        rapor::TZtRapor::MesajGoster = [&](const QString& m, const QString&) { hatalar << m; };
        AnaF->ZtRapor1->ExportReport(QDir(QStringLiteral(LUMORA_DEFDIZAYN)).filePath(QStringLiteral("toplutasima.zrp")),
                                     pdf, QStringLiteral("PDF"));
        rapor::TZtRapor::MesajGoster = nullptr;
        EXPECT_TRUE(hatalar.isEmpty()) << hatalar.join('|').toStdString();
        // The exported file is read back as text, so the check covers what reached the page and
        // not only the rows handed to the report.
        const QString metin = pdftest::pages(pdf).join('\n');
        for (const QString& m : {U("TOPLU TAŞIMA İRSALİYESİ"), QStringLiteral("N-1"), QStringLiteral("Defter"),
                                 QStringLiteral("//"), QStringLiteral("Ikinci Alici"), QStringLiteral("Masa"),
                                 QStringLiteral("100,00"), QStringLiteral("Alt bilgi notu")})
            EXPECT_TRUE(metin.contains(m)) << m.toStdString() << " in " << metin.toStdString();
    });
}

} // namespace
