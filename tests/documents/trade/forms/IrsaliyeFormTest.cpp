// The dispatch-note form from the main menu's two items: the title by
// direction, a note typed by keys (account by F5, lines by code with Tab,
// Alt+F2) with the rows of the save read back, a line removed and saved
// again, the delete, the tools of forms not in the program, the close question.
#include "tests/support/TabloDokumu.h"
#include "tests/support/Gezgin.h"
#include "tests/documents/trade/forms/PaketArama.h"
#include "tests/documents/invoice/forms/FaturaFormFixture.h"
#include "accounts/D_CariU.h"

#include "documents/forms/BelgeDovizPaneli.h"
#include "documents/forms/BelgeFiyatPaneli.h"
#include "documents/forms/BelgeIskontoPaneli.h"
#include "documents/forms/BelgeYazdir.h"
#include "documents/forms/K_FatHrAciklamaU.h"
#include "documents/forms/K_FatKurGosU.h"
#include "documents/trade/FaturaAktarim.h"
#include "documents/trade/D_IrsaliyeU.h"
#include "documents/trade/forms/IrsaliyeFormlari.h"
#include "documents/trade/forms/K_IrsaliyeU.h"
#include "documents/invoice/forms/K_IrsaliyeFatU.h"
#include "documents/trade/forms/K_IrsaliyeKopyalaU.h"
#include "documents/trade/D_TeklifU.h"
#include "documents/trade/D_SiparisU.h"
#include "documents/trade/forms/K_BelgeDonusumU.h"
#include "documents/trade/ServisFisleri.h"
#include "core/data/ZtAdQuery.h"
#include "ui/controls/JvCalcEdit.h"
#include "documents/trade/forms/K_TeklifU.h"
#include <QComboBox>
#include <QScopeGuard>
#include <QAbstractItemView>
#include <QRadioButton>
#include "documents/trade/forms/K_SeriGirisU.h"
#include "shell/mainwindow/RaporSecim.h"
#include "accounts/forms/K_CariU.h"
#include "stock/forms/K_SeriNoOtoU.h"
#include "ui/controls/ZtBtnEdit.h"
#include "ui/controls/ZtDBControls.h"
#include "ui/forms/ZTFormHeader.h"
#include "ui/grid/ZTRXDBGrid.h"

#include "reporting/frame/ListeFormu.h"

#include <QAction>
#include <QTest>
#include <algorithm>
#include <type_traits>
#include <QApplication>
#include <QFileInfo>
#include <QTimer>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>

namespace {

using namespace faturaformfx;

// Fixture on top of the invoice form fixture. It adds the dispatch data module, registers the
// dispatch forms and offers helpers that type into an open note as a user would. A test opens the
// form through formda, works on it inside the step, and then reads the tables after formda has
// returned. The form and its data module are reached through globals, so SetUp and TearDown have
// to bring those back to the same start for each test.
class IrsaliyeFormTest : public FaturaFormTest {
protected:
    // The base goes first because the database, the settings and the menu come from it. A fatal
    // assertion inside it leaves just its own body, so HasFatalFailure has to be asked here before
    // anything is built on a half-made fixture. The data module is created before the forms are
    // registered, and the menu state is refreshed last, when the registered forms are known to it.
    void SetUp() override {
        FaturaFormTest::SetUp();
        if (HasFatalFailure()) return;
        irs = std::make_unique<TD_Irsaliye>();
        IrsaliyeFormlariniKaydet();
        anamenu::DurumYenile(p->Ana->menuBar());
        // IRS_CRHRK_ISLE and IRS_STHRK_ISLE are on because the tests read the account and stock
        // movements a save leaves in CARIHR and STOKHR. The two OTONO settings are off so that a
        // note without a typed number is refused. The test on automatic numbering turns
        // GDI_IRSOTONO back on for itself.
        for (auto [n, v] : {std::pair{"IRS_CRHRK_ISLE", "1"}, std::pair{"IRS_STHRK_ISLE", "1"},
                            std::pair{"GDI_IRSOTONO", "0"}, std::pair{"GLI_IRSOTONO", "0"},
                            std::pair{"GDI_OTOACKLM", "0"}, std::pair{"GLI_OTOACKLM", "0"}})
            ayar(n, QString::fromLatin1(v));
        // A card with KDV 0 is needed to show that a line falls back to the note's own VAT rate.
        // It also has no second sale price, which the copy test uses to see that such a line keeps
        // the note's price.
        stok("SOMUN", "Somun", {{"FIYAT_SATIS1", 2.0}, {"FIYAT_ALIS", 1.5}, {"KDV", 0.0}});
    }
    // An open modal form still works on the data module, so it is closed before irs is released.
    // The flags and keys reset afterwards are globals that outlive a test: a leftover
    // AcilacakIrsaliyeKodu, for instance, would make the next test's form load a note instead of
    // starting empty. The base is torn down last, as it was set up first.
    void TearDown() override {
        testmodal::closeActive();
        irs.reset();
        for (bool* b : {&IrsaliyeFormAcik, &IrsGelenGiden, &IrsaliyeYaziliyor, &IrsEskiDegerlerAlindi}) *b = false;
        K_IrsaliyeF = nullptr;
        AcilacakIrsaliyeKodu = 0;
        IrsaliyeDurum = 0;
        IrsSatirSayaci = 0;
        FaturaFormTest::TearDown();
    }
    // ih is the note's header set and l its lines. Both go through the global D_Irsaliye at each
    // call, so they must not be used once TearDown has released the module.
    static db::DataSet& ih() { return D_Irsaliye->Irsaliye_Ds; }
    static db::DataSet& l() { return D_Irsaliye->IrsaliyeHr_T; }
    static TZTRXDBGrid* g(TK_IrsaliyeF& f) { return f.ZTRXDBGrid1; }

    // Opens the menu item named Oge and runs Adim on the form it shows. The header set is handed
    // over as a function, not as a reference, so it is looked up when it is needed. A fatal
    // assertion inside Adim leaves the lambda alone: the statements after formda still run, which
    // is why later checks may fail along with it.
    void formda(const char* Oge, std::function<void(TK_IrsaliyeF&)> Adim) {
        formdaAc<TK_IrsaliyeF>(Oge, &IrsaliyeFormTest::ih, std::move(Adim));
    }
    static void yaz(TK_IrsaliyeF& f, const QString& t) { gridYaz(g(f), t); }
    static void tusla(TK_IrsaliyeF& f, Qt::Key k, Qt::KeyboardModifiers m = Qt::NoModifier) { gridTus(g(f), k, m); }
    // A line typed on a new row: code, Tab, quantity, Tab, price, Tab.
    void satirYaz(TK_IrsaliyeF& f, const QString& kod, const QString& miktar, const QString& fiyat) {
        // Without an open line set the keys below would go nowhere, so the helper reports a
        // failure with the collected messages and stops. ADD_FAILURE is not fatal, and the calling
        // step goes on to its own checks.
        if (!l().active()) return (void)(ADD_FAILURE() << "no note open: " << mesajlar.join('|').toStdString());
        g(f)->setFocus();
        // When the note already has lines the selection may stand in any column from the line
        // before. It is brought back to the code column before Down is pressed, so that each line
        // is begun from the same place.
        if (!l().isEmpty()) g(f)->SelectField(QStringLiteral("STOKKODU"));
        tusla(f, Qt::Key_Down);
        // If the Down key has not left the set in insert, the new row is appended directly. Either
        // way the code below is typed into a fresh row and cannot overwrite the line before.
        if (l().state() != db::DataSetState::Insert) l().append();
        g(f)->SelectField(QStringLiteral("STOKKODU"));
        yaz(f, kod);
        tusla(f, Qt::Key_Tab);
        // The column is chosen by name after each Tab, so the helper does not depend on which
        // column Tab moves to. That order differs with the settings and the visible columns; the
        // test of the first line checks the move itself.
        g(f)->SelectField(QStringLiteral("MIKTARI"));
        yaz(f, miktar);
        tusla(f, Qt::Key_Tab);
        // Passing {} as the price ends the helper after the quantity. Tests on price lists, VAT
        // and units use this to see which price the form took from the card by itself.
        if (fiyat.isEmpty()) return;  // the card's price stays
        g(f)->SelectField(QStringLiteral("KPB_FIYAT"));
        yaz(f, fiyat);
        tusla(f, Qt::Key_Tab);
    }
    // Replaces the whole number: the old text is selected first, so the typed one does not join
    // it. Tab then leaves the field, which lets the form take the value and turn it into Turkish
    // capitals. A save pressed while the cursor is still in the field would be a different case
    // from the one these tests mean.
    void numara(TK_IrsaliyeF& f, const QString& no) {
        f.Odakla(QStringLiteral("DBEditIRSALIYE_NO"));
        f.DBEditIRSALIYE_NO->selectAll();
        QTest::keyClicks(f.DBEditIRSALIYE_NO, no);
        QTest::keyClick(f.DBEditIRSALIYE_NO, Qt::Key_Tab);
    }
    // Runs a query that gives a single number. A NULL converts to 0, which suits the COUNT queries
    // it is used with.
    int say(const QString& s, const QVariantList& v = {}) { return sql(s, v).toInt(); }

    // Owns the module behind D_Irsaliye. It has to live longer than the forms opened in the test,
    // so TearDown closes those before resetting it.
    std::unique_ptr<TD_Irsaliye> irs;
};

// The same steps run once per direction from a table. The direction turns the two movements round:
// an outgoing note writes stock rows of IS_TURU 0 and an account row of TUTAR_TURU 1, an incoming
// one 1 and 0. The other differences are the title with its colour and image, and the price a line
// starts with.
TEST_F(IrsaliyeFormTest, BothItemsTypeANoteByKeysAndTheSaveWritesItsRowsInTheDirection) {
    struct Yon {
        const char* oge;
        bool gelen;
        const char* baslik;
        QColor renk;
        int resim;
        double kalemFiyati;  // the card's price the line starts with
        const char *no, *NO;  // typed, stored in Turkish capitals
        const char *stokTuru, *cariTuru;
    };
    // KALEM starts at 10 on the outgoing note and at 6 on the incoming one. The first number is
    // typed with a small dotted i and expected back as İ, which a plain upper-casing would turn
    // into I.
    const Yon yonler[] = {
        {"Gidenrsaliye1", false, "Giden İrsaliye", QColor(128, 0, 0), 209, 10.0, "ab-i", "AB-İ", "0", "1"},
        {"Gelenrsaliye1", true, "Gelen İrsaliye", QColor(255, 0, 0), 604, 6.0, "ab-2", "AB-2", "1", "0"},
    };
    for (const Yon& y : yonler) {
        SCOPED_TRACE(y.oge);
        // The checks on STOKHR below count and sum without naming the note's key, so rows of the
        // first direction would be added to the second one's. The notes themselves may stay,
        // because they are looked up by number and direction.
        calistir(QStringLiteral("DELETE FROM STOKHR"));
        calistir(QStringLiteral("DELETE FROM CARIHR"));
        formda(y.oge, [&](TK_IrsaliyeF& f) {
            EXPECT_EQ(IrsGelenGiden, y.gelen);
            EXPECT_EQ(f.ZTFormHeader1->Title(), U(y.baslik));
            EXPECT_EQ(f.ZTFormHeader1->TitleColor(), y.renk);
            EXPECT_EQ(f.ZTFormHeader1->ImageIndex(), y.resim);
            // The header panel is locked until the note has an account; it opens below, right
            // after cariSec.
            EXPECT_FALSE(f.PanelUst->isEnabled());
            // a line command without an account says so
            mesajlar.clear();
            tusla(f, Qt::Key_F6);
            EXPECT_TRUE(mesajlar.contains(U("Cari Kart Bilgilerini Girmelisiniz!"))) << mesajlar.join('|').toStdString();
            cariSec(f, QStringLiteral("ALICI"));
            ASSERT_EQ(ih().state(), db::DataSetState::Insert) << mesajlar.join('|').toStdString();
            EXPECT_TRUE(f.PanelUst->isEnabled());
            EXPECT_EQ(m(ih(), "CARIKODU"), QStringLiteral("ALICI"));
            EXPECT_EQ(m(ih(), "GELEN_GIDEN"), y.gelen ? QStringLiteral("1") : QStringLiteral("0"));
            // the first line keeps the card's price, the second gets one typed
            g(f)->setFocus();
            tusla(f, Qt::Key_Down);
            // This first line is typed step by step and not with satirYaz, because the helper
            // selects columns itself and would hide whether the grid opened a row on Down and
            // moved on to the quantity.
            ASSERT_EQ(l().state(), db::DataSetState::Insert);
            g(f)->SelectField(QStringLiteral("STOKKODU"));
            yaz(f, QStringLiteral("kalem"));
            // Return looks the code up: the small "kalem" becomes the card's KALEM, the price of
            // the direction is filled in and the selection moves to the quantity.
            tusla(f, Qt::Key_Return);
            EXPECT_EQ(m(l(), "STOKKODU"), QStringLiteral("KALEM")) << mesajlar.join('|').toStdString();
            EXPECT_DOUBLE_EQ(l().fieldByName(QStringLiteral("KPB_FIYAT")).asFloat(), y.kalemFiyati);
            EXPECT_EQ(g(f)->SelectedFieldName(), QStringLiteral("MIKTARI"));
            yaz(f, QStringLiteral("2"));
            tusla(f, Qt::Key_Tab);
            satirYaz(f, QStringLiteral("somun"), QStringLiteral("5"), QStringLiteral("3"));
            ASSERT_EQ(l().recordCount(), 2) << mesajlar.join('|').toStdString();
            // the card without a VAT rate takes the note's
            EXPECT_DOUBLE_EQ(l().fieldByName(QStringLiteral("KDV_ORANI")).asFloat(),
                             ih().fieldByName(QStringLiteral("KDV_ORAN")).asFloat());
            // no number: refused, the note stays in insert
            mesajlar.clear();
            QTest::keyClick(&f, Qt::Key_F2, Qt::AltModifier);
            EXPECT_EQ(ih().state(), db::DataSetState::Insert);
            EXPECT_TRUE(mesajlar.contains(U("İrsaliye Numarasını girmelisiniz..."))) << mesajlar.join('|').toStdString();
            numara(f, U(y.no));
            EXPECT_EQ(f.DBEditIRSALIYE_NO->text(), U(y.NO));
            QTest::keyClick(&f, Qt::Key_F2, Qt::AltModifier);
            EXPECT_EQ(ih().state(), db::DataSetState::Browse) << mesajlar.join('|').toStdString();
        });
        const QString yon = y.gelen ? QStringLiteral("1") : QStringLiteral("0");
        EXPECT_EQ(say(QStringLiteral("SELECT COUNT(*) FROM IRSALIYE WHERE IRSALIYE_NO=? AND GELEN_GIDEN=? "
                                     "AND CARIKODU='ALICI'"),
                      {U(y.NO), yon}),
                  1);
        // LIST in Firebird takes the rows as they come, so the order is fixed in the inner query.
        // BLSRKODU rises with the lines as they were entered, which gives KALEM before SOMUN. The
        // cast to INTEGER keeps decimals of the quantity out of the text.
        EXPECT_EQ(sql(QStringLiteral("SELECT LIST(STOKKODU || ':' || CAST(MIKTARI AS INTEGER), ',') FROM "
                                     "(SELECT STOKKODU, MIKTARI FROM IRSALIYEHR H JOIN IRSALIYE I ON I.BLIRKODU=H.BLIRKODU "
                                     "WHERE I.GELEN_GIDEN=? ORDER BY H.BLSRKODU)"),
                      {yon})
                      .toString(),
                  QStringLiteral("KALEM:2,SOMUN:5"));
        EXPECT_EQ(say(QStringLiteral("SELECT COUNT(*) FROM STOKHR WHERE IRSSTOK='1' AND EVRAK_NO=? AND IS_TURU=?"),
                      {U(y.NO), QString::fromLatin1(y.stokTuru)}),
                  2);
        // Outgoing: 2 x 10 + 5 x 3 = 35. Incoming: 2 x 6 + 5 x 3 = 27. The second line has the
        // typed price in both directions, so the difference of 8 comes from the card price of
        // KALEM alone.
        const double tutar = 2 * y.kalemFiyati + 5 * 3.0;
        EXPECT_NEAR(sql(QStringLiteral("SELECT SUM(KPB_FIYAT * MIKTARI) FROM STOKHR")).toDouble(), tutar, 1e-9);
        // The note remembers its account movement in BLCHKODU1. The join proves that the link was
        // stored with the note and not just that some movement exists.
        EXPECT_EQ(say(QStringLiteral("SELECT COUNT(*) FROM CARIHR C JOIN IRSALIYE I ON C.BLCHKODU=I.BLCHKODU1 "
                                     "WHERE C.IRSCARI='1' AND I.GELEN_GIDEN=? AND C.TUTAR_TURU=?"),
                      {yon, QString::fromLatin1(y.cariTuru)}),
                  1);
    }
}

// Ctrl+P: a package's rows become lines, the package quantity multiplying
// each row's (a row without quantity takes one), saved with the note.
TEST_F(IrsaliyeFormTest, CtrlPAddsAPackagesRowsAsLinesTimesTheQuantityAsked) {
    testpaket::ornekPaket([this](const QString& s, const QVariantList& v) { calistir(s, v); });
    testpaket::aramaKaydet(1);
    // The question for the number of packages would open a dialog. The hook answers it with 3 and
    // returns true, which stands for OK.
    ZtGenel1->OnInputQuery = [](const QString&, const QString&, QString& v) {
        v = QStringLiteral("3");
        return true;
    };
    // ZtGenel1 is shared by all tests of the program, so the hook must go however this test is
    // left. The guard removes it also when the body returns early.
    const auto geri = qScopeGuard([] { ZtGenel1->OnInputQuery = nullptr; });
    formda("Gidenrsaliye1", [&](TK_IrsaliyeF& f) {
        mesajlar.clear();
        QTest::keyClick(&f, Qt::Key_P, Qt::ControlModifier);
        // Comparing the whole list, not just looking for the text, shows that the refusal comes
        // once and that nothing else is asked. The line count confirms that no row was begun
        // before the account was checked.
        EXPECT_EQ(mesajlar, QStringList{U("Cari Kart Bilgilerini Girmelisiniz!")});
        EXPECT_EQ(l().recordCount(), 0);
        cariSec(f, QStringLiteral("ALICI"));
        ASSERT_TRUE(f.PaketBul->isEnabled());
        QTest::keyClick(&f, Qt::Key_P, Qt::ControlModifier);
        QApplication::setActiveWindow(&f);
        // The loop moves the cursor of the line set to its end, so the check of the price
        // afterwards has to locate its line again.
        QStringList satirlar;
        for (l().first(); !l().eof(); l().next())
            satirlar << QStringLiteral("%1/%2").arg(m(l(), "STOKKODU")).arg(l().fieldByName(QStringLiteral("MIKTARI")).asFloat());
        // YOK arrives with 6, that is 2 per package times the 3 asked. KALEM, whose package row
        // has no quantity, stays at 1 and is not multiplied.
        EXPECT_EQ(satirlar.join(' '), QStringLiteral("KALEM/1 YOK/6")) << mesajlar.join('|').toStdString();
        ASSERT_TRUE(l().locate(QStringLiteral("STOKKODU"), QStringLiteral("YOK")));
        EXPECT_EQ(l().fieldByName(QStringLiteral("KPB_FIYAT")).asFloat(), 9) << "the package row's price";
    });
}

// The form is opened twice. The first time creates R-1 with two lines, the second time loads it by
// its key, removes a line, saves and deletes the note. Reading the tables between the steps shows
// that the removed line takes its stock movement with it and that the delete leaves none of the
// four tables with rows.
TEST_F(IrsaliyeFormTest, AStoredNoteIsLoadedALineRemovedByShiftF3SavedAgainAndDeletedByCtrlF3) {
    formda("Gidenrsaliye1", [&](TK_IrsaliyeF& f) {
        cariSec(f, QStringLiteral("ALICI"));
        satirYaz(f, QStringLiteral("KALEM"), QStringLiteral("1"), QStringLiteral("10"));
        satirYaz(f, QStringLiteral("SOMUN"), QStringLiteral("4"), QStringLiteral("2"));
        numara(f, QStringLiteral("R-1"));
        QTest::keyClick(&f, Qt::Key_F2, Qt::AltModifier);
        ASSERT_EQ(ih().state(), db::DataSetState::Browse) << mesajlar.join('|').toStdString();
    });
    // Keys are kept as doubles throughout, like the global they are handed to. The check for more
    // than 0 matters because a query without a row also reads as 0, and 0 means that no note is
    // waiting to be opened.
    const double kod = sql(QStringLiteral("SELECT BLIRKODU FROM IRSALIYE WHERE IRSALIYE_NO='R-1'")).toDouble();
    ASSERT_GT(kod, 0);
    AcilacakIrsaliyeKodu = kod;
    formda("Gidenrsaliye1", [&](TK_IrsaliyeF& f) {
        // The form takes the waiting key and sets it back to 0, so the next opening does not load
        // the same note again. IrsaliyeDurum is 1 while a note is loaded and goes back to 0 after
        // the delete.
        EXPECT_EQ(AcilacakIrsaliyeKodu, 0);
        EXPECT_EQ(IrsaliyeDurum, 1);
        ASSERT_EQ(l().recordCount(), 2);
        l().last();
        // the delete question: No keeps the line, Yes removes it
        cevaplar = {mrNo};
        tusla(f, Qt::Key_F3, Qt::ShiftModifier);
        EXPECT_EQ(l().recordCount(), 2);
        // The list of answers is filled anew before each question, so the Yes meant for this one
        // cannot be used up by an earlier prompt.
        cevaplar = {mrYes};
        tusla(f, Qt::Key_F3, Qt::ShiftModifier);
        EXPECT_EQ(l().recordCount(), 1);
        // Removing a line of a stored note puts its header into edit. Without that, Alt+F2 would
        // have nothing to save and the total would stay as it was.
        EXPECT_EQ(ih().state(), db::DataSetState::Edit);
        QTest::keyClick(&f, Qt::Key_F2, Qt::AltModifier);
        EXPECT_EQ(ih().state(), db::DataSetState::Browse) << mesajlar.join('|').toStdString();
        EXPECT_EQ(say(QStringLiteral("SELECT COUNT(*) FROM IRSALIYEHR")), 1);
        EXPECT_EQ(say(QStringLiteral("SELECT COUNT(*) FROM STOKHR")), 1);
        // The lines were 1 x 10 and 4 x 2, a subtotal of 18. The last line, SOMUN, was removed,
        // which leaves 10.
        EXPECT_NEAR(sql(QStringLiteral("SELECT TOPLAM_ARA FROM IRSALIYE")).toDouble(), 10.0, 1e-9);
        // the delete asks, then removes the note, its lines and movements
        cevaplar = {mrYes};
        QTest::keyClick(&f, Qt::Key_F3, Qt::ControlModifier);
        EXPECT_EQ(IrsaliyeDurum, 0) << mesajlar.join('|').toStdString();
        EXPECT_FALSE(f.PanelUst->isEnabled());
    });
    // A table name cannot be bound as a query parameter, so it is put into the text. The names are
    // the literals listed here.
    for (const char* t : {"IRSALIYE", "IRSALIYEHR", "STOKHR", "CARIHR"})
        EXPECT_EQ(say(QStringLiteral("SELECT COUNT(*) FROM %1").arg(QLatin1String(t))), 0) << t;
}

// The account movement report opens a movement's note by its key, on its side.
TEST_F(IrsaliyeFormTest, AnAccountMovementsNoteOpensByItsKeyOnItsSide) {
    // The note is made on the incoming side, so that opening it later has to change the side set
    // just before.
    formda("Gelenrsaliye1", [&](TK_IrsaliyeF& f) {
        cariSec(f, QStringLiteral("ALICI"));
        satirYaz(f, QStringLiteral("KALEM"), QStringLiteral("1"), QStringLiteral("10"));
        numara(f, QStringLiteral("G-1"));
        QTest::keyClick(&f, Qt::Key_F2, Qt::AltModifier);
        ASSERT_EQ(ih().state(), db::DataSetState::Browse) << mesajlar.join('|').toStdString();
    });
    const double kod = sql(QStringLiteral("SELECT BLIRKODU FROM IRSALIYE WHERE IRSALIYE_NO='G-1'")).toDouble();
    ASSERT_TRUE(CariBelgeAcicilari.Irsaliye);
    // A key 1000 above the stored one belongs to no note. The opener answers false, and the test
    // would hang here if a modal window opened all the same.
    EXPECT_FALSE(CariBelgeAcicilari.Irsaliye(kod + 1000));
    // The side is set wrong on purpose. The form can show an incoming note correctly only if the
    // opener takes the direction from the stored row.
    IrsGelenGiden = false;
    bool acildi = false;
    // The opener runs the form as a modal window and returns after it is closed, so the checks
    // have to be queued before the call. The close at the end of the callback lets the call
    // return. The flag acildi tells apart a form that was checked from a callback that met no such
    // window.
    QTimer::singleShot(0, [&] {
        auto* f = dynamic_cast<TK_IrsaliyeF*>(QApplication::activeModalWidget());
        ASSERT_TRUE(f);
        acildi = true;
        EXPECT_TRUE(IrsGelenGiden);
        EXPECT_EQ(f->DBEditIRSALIYE_NO->text(), QStringLiteral("G-1"));
        f->close();
    });
    EXPECT_TRUE(CariBelgeAcicilari.Irsaliye(kod));
    EXPECT_TRUE(acildi);
}

// F9 is a live key that refuses while the note is still pending. The order delivery tool, by
// contrast, is switched off even though an account has been chosen.
TEST_F(IrsaliyeFormTest, ToolsOfFormsNotInTheProgramAreOffAndTheirKeysDoNothing) {
    formda("Gidenrsaliye1", [&](TK_IrsaliyeF& f) {
        cariSec(f, QStringLiteral("ALICI"));
        struct Arac {
            QAction* a;
            QKeySequence tus;
        };
        // invoicing is in the program: a note being typed is to be saved first
        mesajlar.clear();
        QTest::keySequence(&f, QKeySequence(Qt::Key_F9));
        // value(0) gives an empty string when no message came, so the comparison fails with a
        // readable text and does not read past the end of the list.
        EXPECT_EQ(mesajlar.value(0), U("Lütfen İrsaliye kaydını tamamlayınız..."));
        for (const Arac& a : {Arac{f.SiparisTeslim, QKeySequence()}}) {
            EXPECT_FALSE(a.a->isEnabled()) << a.a->objectName().toStdString();
            if (a.tus.isEmpty()) continue;
            EXPECT_EQ(a.a->shortcut(), a.tus) << a.a->objectName().toStdString();
            mesajlar.clear();
            QTest::keySequence(&f, a.tus);
            EXPECT_EQ(QApplication::activeModalWidget(), &f);
            EXPECT_TRUE(mesajlar.isEmpty()) << mesajlar.join('|').toStdString();
        }
    });
}

TEST_F(IrsaliyeFormTest, CtrlDNeedsAStoredLineAndItsExplanationsAreSavedWithTheNote) {
    formda("Gidenrsaliye1", [&](TK_IrsaliyeF& f) {
        cariSec(f, QStringLiteral("ALICI"));
        mesajlar.clear();
        QTest::keyClick(&f, Qt::Key_D, Qt::ControlModifier);
        EXPECT_TRUE(mesajlar.contains(U("Öncelikle hareket kaydetmelisiniz."))) << mesajlar.join('|').toStdString();
        satirYaz(f, QStringLiteral("KALEM"), QStringLiteral("1"), QStringLiteral("10"));
        satirYaz(f, QStringLiteral("SOMUN"), QStringLiteral("2"), QStringLiteral("2"));
        // A line that is still being written is posted first, because an explanation is tied to
        // the line by its key. Going to the first line then makes KALEM the one the dialog is
        // opened for.
        if (l().editing()) l().post();
        l().first();
        QString kod;
        bool acildi = false;
        // The callback is queued before the key that opens the dialog, since that key press does
        // not return until the dialog is closed. If another window is active the callback does
        // nothing, and acildi reports it. The other dialog checks in these tests follow the same
        // pattern.
        sonra([&] {
            auto* a = testmodal::active<TK_FatHrAciklamaF>();
            if (!a) return;
            acildi = true;
            QApplication::setActiveWindow(a);
            kod = a->DBTextSTOKKODU->text();
            // Ctrl+F2 in the dialog opens a new row, and the text is set on that row's field
            // directly. It is left unposted so that the Escape below has something to post.
            QTest::keyClick(a, Qt::Key_F2, Qt::ControlModifier);
            D_Irsaliye->Aciklama_T.fieldByName(QStringLiteral("ACIKLAMA")).setValue(U("Kırmızı kutu"));
            // closing posts the row being written
            QTest::keyClick(a, Qt::Key_Escape);
        });
        QTest::keyClick(&f, Qt::Key_D, Qt::ControlModifier);
        EXPECT_TRUE(acildi);
        EXPECT_EQ(kod, QStringLiteral("KALEM"));
        // Aciklama_T follows the line the cursor is on. It shows 1 row here and 0 on the second
        // line, so a row count is valid for the current line and not for the note.
        EXPECT_EQ(D_Irsaliye->Aciklama_T.recordCount(), 1);
        // the second line has none of its own
        l().last();
        EXPECT_EQ(D_Irsaliye->Aciklama_T.recordCount(), 0);
        QApplication::setActiveWindow(&f);
        numara(f, QStringLiteral("D-1"));
        QTest::keyClick(&f, Qt::Key_F2, Qt::AltModifier);
        EXPECT_EQ(ih().state(), db::DataSetState::Browse) << mesajlar.join('|').toStdString();
    });
    // The join goes from the explanation's BLHRKODU to the line's BLSRKODU. It holds only if the
    // key given to the line while typing is the one stored with it.
    EXPECT_EQ(say(QStringLiteral("SELECT COUNT(*) FROM HRK_ACIKLAMA a JOIN IRSALIYEHR h ON h.BLSRKODU = a.BLHRKODU "
                                 "WHERE a.ACIKLAMA = ? AND h.STOKKODU = 'KALEM'"),
                  {U("Kırmızı kutu")}),
              1);
}

TEST_F(IrsaliyeFormTest, ClosingAPendingNoteAsksCancelKeepsNoGivesUpYesSaves) {
    struct Durum {
        QList<int> cevaplar;
        bool acikKalir;
        int kayit;
    };
    // Cancel keeps the form open with the note still in insert. No is followed by a second
    // question that is answered Yes, and nothing is stored. Yes alone saves the note, which is why
    // this is the one case with a row.
    const Durum durumlar[] = {{{mrCancel}, true, 0}, {{mrNo, mrYes}, false, 0}, {{mrYes}, false, 1}};
    int n = 0;
    for (const Durum& d : durumlar) {
        // The counter is raised here, before the number is built, so the three notes are K1, K2
        // and K3. The query after the form uses the same value.
        SCOPED_TRACE(n++);
        formda("Gidenrsaliye1", [&](TK_IrsaliyeF& f) {
            cariSec(f, QStringLiteral("ALICI"));
            satirYaz(f, QStringLiteral("KALEM"), QStringLiteral("1"), QStringLiteral("10"));
            numara(f, QStringLiteral("K%1").arg(n));
            // The answers are set directly before the close, after all typing, so that no other
            // question takes them.
            cevaplar = d.cevaplar;
            f.close();
            EXPECT_EQ(f.isVisible(), d.acikKalir);
            if (d.acikKalir) {
                EXPECT_EQ(ih().state(), db::DataSetState::Insert);
            }
        });
        EXPECT_EQ(say(QStringLiteral("SELECT COUNT(*) FROM IRSALIYE WHERE IRSALIYE_NO=?"), {QStringLiteral("K%1").arg(n)}),
                  d.kayit);
    }
}

// Three cases go through the serial dialog of a line: an outgoing note that drops the serial with
// Esc, one that keeps it, and an incoming one that types it. The order counts. The stored outgoing
// note uses up the last serial in stock, so a further outgoing case after it would find an empty
// picker.
TEST_F(IrsaliyeFormTest, CtrlSEditsTheLineSerialsAndThePickerBringsAStoredSerialWithItsBrand) {
    // sn-1 bought (stored in lower case) and still in stock, SN-2 bought and sold
    int n = 9000;
    // SN-2 came in and went out, so its balance is zero and the picker offers sn-1 alone. The
    // lower case of that row also keeps it out of the final count for 'SN-1', which therefore sees
    // just the movement written by the note. The keys run from 9001 to 9003.
    for (auto [seri, tur, marka] : {std::tuple{"sn-1", "1", "Marka"}, std::tuple{"SN-2", "1", ""}, std::tuple{"SN-2", "0", ""}})
        calistir(QStringLiteral("INSERT INTO SERINO (BLSRKODU, SERINO, STOKKODU, IS_TURU, TARIHI, MARKASI) "
                                "VALUES (?, ?, 'KALEM', ?, '2026-01-10', ?)"),
                 {++n, QString::fromLatin1(seri), QString::fromLatin1(tur), U(marka)});
    struct Durum {
        const char* oge;
        bool uygula;    // "Değişiklikleri Uygula", else Esc
        bool bakiye;    // the warranty column and the balance button
        int kayit;      // serial rows stored with the note
    };
    // the outgoing note that keeps its serial sells the last sn-1: the incoming one types it
    const Durum durumlar[] = {{"Gidenrsaliye1", false, true, 0}, {"Gidenrsaliye1", true, true, 1},
                              {"Gelenrsaliye1", true, false, 1}};
    int no = 0;
    for (const Durum& d : durumlar) {
        SCOPED_TRACE(no);
        const QString numarasi = QStringLiteral("S-%1").arg(++no);
        formda(d.oge, [&](TK_IrsaliyeF& f) {
            cariSec(f, QStringLiteral("ALICI"));
            satirYaz(f, QStringLiteral("KALEM"), QStringLiteral("2"), QStringLiteral("10"));
            bool acildi = false;
            sonra([&] {
                auto* s = testmodal::active<TK_IrsSeriF>();
                if (!s) return;
                acildi = true;
                QApplication::setActiveWindow(s);
                EXPECT_EQ(s->LabelSTOKKODU->text(), QStringLiteral("KALEM"));
                // The warranty column and the balance button belong to the outgoing note. Both are
                // compared with the same flag, because an incoming note has no stock to pick a
                // serial from.
                EXPECT_EQ(!s->ZTRXDBGrid1->isColumnHidden(s->ZTRXDBGrid1->ColumnByFieldName(QStringLiteral("GRN_TRH"))),
                          d.bakiye);
                EXPECT_EQ(!s->BitBtnBakiye->isHidden(), d.bakiye);
                if (d.bakiye) {
                    // A second callback is queued from inside the first, for the picker that F9
                    // opens on top of the serial dialog. It has to be in place before the key is
                    // pressed, as F9 returns after the picker has closed.
                    sonra([&] {
                        auto* b = testmodal::active<TK_SeriNoBkyF>();
                        if (!b) return;
                        EXPECT_EQ(b->Rx_T.recordCount(), 1);
                        // The stored sn-1 is shown in capitals, and in that form it goes to the
                        // line and into the database.
                        EXPECT_EQ(m(b->Rx_T, "SERINO"), QStringLiteral("SN-1"));
                        QTest::mouseClick(b->BitBtnAktar, Qt::LeftButton);
                        // With the serial transferred the button goes off, so a second click
                        // cannot bring the same serial twice.
                        EXPECT_FALSE(b->BitBtnAktar->isEnabled());
                        QTest::mouseClick(b->BitBtnKapat, Qt::LeftButton);
                    });
                    QTest::keyClick(s, Qt::Key_F9);
                    // The closed picker leaves the serial dialog without being the active window.
                    // It is made active again so that the following click or Escape reaches it.
                    QApplication::setActiveWindow(s);
                } else {
                    // the incoming note types its serial
                    db::DataSet& sh = D_Irsaliye->SeriHr_T;
                    // The incoming side has no picker, so the row is written straight into the
                    // dialog's set with the same number and brand. Both ways must leave one row in
                    // it, which the common checks below rely on.
                    sh.append();
                    sh.fieldByName(QStringLiteral("SERINO")).setValue(QStringLiteral("SN-1"));
                    sh.fieldByName(QStringLiteral("MARKASI")).setValue(QStringLiteral("Marka"));
                    sh.post();
                }
                EXPECT_EQ(D_Irsaliye->SeriHr_T.recordCount(), 1);
                EXPECT_EQ(m(D_Irsaliye->SeriHr_T, "MARKASI"), QStringLiteral("Marka"));
                // The button applies the dialog's rows to the line, Escape drops them. In the
                // first case the note is then saved without a serial, and both counts are expected
                // to be 0.
                if (d.uygula) QTest::mouseClick(s->BitBtnUygula, Qt::LeftButton);
                else QTest::keyClick(s, Qt::Key_Escape);
            });
            tusla(f, Qt::Key_S, Qt::ControlModifier);
            QApplication::setActiveWindow(&f);
            EXPECT_TRUE(acildi) << mesajlar.join('|').toStdString();
            numara(f, numarasi);
            QTest::keyClick(&f, Qt::Key_F2, Qt::AltModifier);
            EXPECT_EQ(ih().state(), db::DataSetState::Browse) << mesajlar.join('|').toStdString();
        });
        // The serial is found through the note's own number, so rows of the earlier cases do not
        // count. The brand in the condition shows that the picker brought it along with the
        // number.
        EXPECT_EQ(say(QStringLiteral("SELECT COUNT(*) FROM SERINO_IRSALIYE S JOIN IRSALIYE I ON I.BLIRKODU=S.BLIRKODU "
                                     "WHERE I.IRSALIYE_NO=? AND S.SERINO='SN-1' AND S.MARKASI='Marka'"),
                      {numarasi}),
                  d.kayit);
        // the stock's serial movements: out with the outgoing note, in with the incoming one
        EXPECT_EQ(say(QStringLiteral("SELECT COUNT(*) FROM SERINO WHERE SERINO='SN-1' AND IS_TURU=?"),
                      {QString::fromLatin1(d.bakiye ? "0" : "1")}),
                  d.kayit);
    }
}

// "Otomatik Seri No Girişi" of a line of 5: the run's quantity is the user's
// (two serials for part of the line) and the kind is the note's, fixed; the
// incoming note's run is applied and stored with it, the outgoing one's
// dropped with Esc. A note with no account yet leaves the account open to
// type and still takes the run.
TEST_F(IrsaliyeFormTest, TheBulkSerialRunOfALineTakesAnyQuantityWithTheNotesKindFixed) {
    // The three rows differ in the direction, in whether the run is kept, and in whether the note
    // has an account at that moment. One incoming run is stored; the two outgoing ones are
    // dropped.
    const struct {
        const char* oge;
        bool kayit;
        const char* tur;  // the kind shown, fixed
        const char* cari;  // the note's account, empty: none given yet
    } durumlar[] = {{"Gelenrsaliye1", true, "Giriş", "ALICI"},
                    {"Gidenrsaliye1", false, "Çıkış", "ALICI"},
                    {"Gidenrsaliye1", false, "Çıkış", ""}};
    for (const auto& d : durumlar) {
        SCOPED_TRACE(std::string(d.oge) + " " + d.cari);
        formda(d.oge, [&](TK_IrsaliyeF& f) {
            cariSec(f, QStringLiteral("ALICI"));
            satirYaz(f, QStringLiteral("KALEM"), QStringLiteral("5"), QStringLiteral("10"));
            // A line cannot be entered without an account, so one is chosen first and its code is
            // taken away after the line exists. This is how a note without an account but with a
            // line comes about here.
            if (!*d.cari) ih().fieldByName(QStringLiteral("CARIKODU")).clear();
            mesajlar.clear();
            bool oto = false;
            // Two dialogs lie on top of each other: the serial dialog of the line and, from it,
            // the bulk run. The inner callback is queued before the button that opens the second
            // one is clicked.
            sonra([&] {
                auto* s = testmodal::active<TK_IrsSeriF>();
                if (!s) return;
                QApplication::setActiveWindow(s);
                sonra([&] {
                    auto* o = testmodal::active<TK_SeriNoOtoF>();
                    if (!o) return;
                    oto = true;
                    QApplication::setActiveWindow(o);
                    // The line has a quantity of 5, yet the field shows 1 and is open. The run is
                    // not tied to the line's quantity, and the test takes 2 of 5.
                    EXPECT_TRUE(o->EditMiktar->isEnabled()) << "no quantity preset";
                    EXPECT_EQ(o->EditMiktar->text(), QStringLiteral("1"));
                    EXPECT_FALSE(o->ComboIslemTuru->isEnabled());
                    EXPECT_EQ(o->ComboIslemTuru->currentText(), U(d.tur));
                    EXPECT_EQ(o->EditCariKodu->text(), QString::fromLatin1(d.cari));
                    EXPECT_EQ(o->EditCariKodu->isEnabled(), !*d.cari) << "a preset account is fixed";
                    EXPECT_EQ(o->EditStokKodu->text(), QStringLiteral("KALEM"));
                    o->EditSeriNo->setFocus();
                    // The run counts the digits at the end upwards and keeps their width: AB0007
                    // with a quantity of 2 gives AB0007 and AB0008. The old quantity is selected
                    // first so that the 2 replaces the 1.
                    QTest::keyClicks(o->EditSeriNo, QStringLiteral("AB0007"));
                    o->EditMiktar->selectAll();
                    QTest::keyClicks(o->EditMiktar, QStringLiteral("2"));
                    QTest::keyClick(o, Qt::Key_F2);
                    // If F2 did not close the run dialog, it is dismissed here. Otherwise the
                    // click that opened it would not return and the test would stand still.
                    if (o->isVisible()) o->reject();
                });
                QTest::mouseClick(s->BitBtnOto, Qt::LeftButton);
                QApplication::setActiveWindow(s);
                QStringList seriler;
                db::DataSet& sh = D_Irsaliye->SeriHr_T;
                for (sh.first(); !sh.eof(); sh.next()) seriler << m(sh, "SERINO");
                EXPECT_EQ(seriler, (QStringList{QStringLiteral("AB0007"), QStringLiteral("AB0008")}));
                EXPECT_TRUE(mesajlar.isEmpty()) << "no refusal: " << mesajlar.join('|').toStdString();
                // Applying leaves the two serials with the line, Escape discards them. The count
                // at the end of the test covers all serials beginning with AB, so a discarded run
                // that still reached the stock would raise it above 2.
                if (d.kayit) QTest::mouseClick(s->BitBtnUygula, Qt::LeftButton);
                else QTest::keyClick(s, Qt::Key_Escape);
            });
            tusla(f, Qt::Key_S, Qt::ControlModifier);
            QApplication::setActiveWindow(&f);
            EXPECT_TRUE(oto) << mesajlar.join('|').toStdString();
            // The dropped runs need no save, so the step ends here with the note still pending.
            if (!d.kayit) return;
            numara(f, QStringLiteral("TS-1"));
            QTest::keyClick(&f, Qt::Key_F2, Qt::AltModifier);
            EXPECT_EQ(ih().state(), db::DataSetState::Browse) << mesajlar.join('|').toStdString();
        });
    }
    EXPECT_EQ(say(QStringLiteral("SELECT COUNT(*) FROM SERINO_IRSALIYE S JOIN IRSALIYE I ON I.BLIRKODU=S.BLIRKODU "
                                 "WHERE I.IRSALIYE_NO='TS-1' AND S.SERINO IN ('AB0007', 'AB0008')")),
              2);
    EXPECT_EQ(say(QStringLiteral("SELECT COUNT(*) FROM SERINO WHERE SERINO STARTING WITH 'AB'")), 2)
        << "only the stored note's run reaches the stock's serials";
}

// Under automatic numbering the first save draws the number; emptied by
// keys on the saved note it is stored empty, nothing drawn for it, and the
// account movement carries no number either.
TEST_F(IrsaliyeFormTest, AnEmptiedNumberOfASavedNoteIsStoredEmptyUnderAutomaticNumbering) {
    // Automatic numbering is turned on for outgoing notes with the prefix A and a starting number
    // of 0. The fixture has switched it off, so these values hold for this test alone.
    for (auto [n, v] : {std::pair{"GDI_IRSOTONO", "1"}, std::pair{"GDI_IRSBASEK", "A"}, std::pair{"GDI_IRSBASSAYI", "0"}})
        ayar(n, QString::fromLatin1(v));
    // The next number drawn from the restarted sequence is 7, so the first save must give A7. The
    // final check compares the sequence with the same 7.
    calistir(QStringLiteral("ALTER SEQUENCE IRSALIYEGDNO_GEN RESTART WITH 6"));
    formda("Gidenrsaliye1", [&](TK_IrsaliyeF& f) {
        cariSec(f, QStringLiteral("ALICI"));
        satirYaz(f, QStringLiteral("SOMUN"), QStringLiteral("2"), {});
        // No number is typed before this save. With the setting off the same key would be refused,
        // as the first test shows.
        QTest::keyClick(&f, Qt::Key_F2, Qt::AltModifier);
        ASSERT_EQ(ih().state(), db::DataSetState::Browse) << mesajlar.join('|').toStdString();
        EXPECT_EQ(sql(QStringLiteral("SELECT IRSALIYE_NO FROM IRSALIYE")).toString(), QStringLiteral("A7"));
        f.Odakla(QStringLiteral("DBEditIRSALIYE_NO"));
        f.DBEditIRSALIYE_NO->selectAll();
        // With the whole text selected a single Delete empties the field, and Tab hands the empty
        // value to the note. That change alone puts the stored note into edit.
        QTest::keyClick(f.DBEditIRSALIYE_NO, Qt::Key_Delete);
        QTest::keyClick(f.DBEditIRSALIYE_NO, Qt::Key_Tab);
        ASSERT_EQ(ih().state(), db::DataSetState::Edit);
        mesajlar.clear();
        QTest::keyClick(&f, Qt::Key_F2, Qt::AltModifier);
        EXPECT_EQ(ih().state(), db::DataSetState::Browse) << mesajlar.join('|').toStdString();
        EXPECT_TRUE(f.DBEditIRSALIYE_NO->text().isEmpty());
    });
    EXPECT_EQ(say(QStringLiteral("SELECT COUNT(*) FROM IRSALIYE")), 1);
    // In Firebird a NULL joined with text gives NULL. The answer [] therefore proves that the
    // column holds an empty string; with a NULL number the result would not have the brackets.
    EXPECT_EQ(sql(QStringLiteral("SELECT '[' || IRSALIYE_NO || ']' FROM IRSALIYE")).toString(), QStringLiteral("[]"));
    // Here COALESCE lets an empty and a missing document number look the same. One pair of
    // brackets also means that there is one account movement, so the second save did not add
    // another.
    EXPECT_EQ(sql(QStringLiteral("SELECT LIST('[' || COALESCE(EVRAKNO, '') || ']') FROM CARIHR")).toString(),
              QStringLiteral("[]"));
    // GEN_ID with a step of 0 reads the sequence without moving it. It still stands at 7, the
    // number of the first save, so emptying the field did not use up 8.
    EXPECT_EQ(sql(QStringLiteral("SELECT GEN_ID(IRSALIYEGDNO_GEN, 0) FROM RDB$DATABASE")).toInt(), 7) << "nothing drawn";
}

TEST_F(IrsaliyeFormTest, APrintWritesTheVatLinesAndTheTotalInWordsMarksTheNotePrintedAndTheSecondOneAsksFirst) {
    // The prices are chosen to give a round total with two VAT rates: 1048.48 plus 8 percent is
    // 1132.3584, 100.12 plus 18 percent is 118.1416, together 1250.50. That total is then expected
    // in words.
    stok("K8", "Sekizli", {{"FIYAT_SATIS1", 1048.48}, {"KDV", 8.0}});
    stok("K18", "Onsekizli", {{"FIYAT_SATIS1", 100.12}, {"KDV", 18.0}});
    ayar("GELISMISRAPOR", QStringLiteral("0"));
    auto& rx = D_Genel->RxOzelDeger;
    // Reads a value prepared for the report, or an empty text when the set is closed or has no
    // row. The empty answer is used below to show that a refused print prepared nothing.
    auto deger = [&rx](const char* n) { return rx.active() && !rx.isEmpty() ? m(rx, n) : QString(); };
    formda("Gidenrsaliye1", [&](TK_IrsaliyeF& f) {
        // the mail item only in the advanced mode
        EXPECT_FALSE(f.Yazdirma->Ogeler[belgef::TBelgeYazdirma::EPosta]->isVisible());
        cariSec(f, QStringLiteral("ALICI"));
        // The card with 18 percent is entered first on purpose. The report must list KDV %8 before
        // KDV %18, so its order comes from the rate and not from the lines.
        satirYaz(f, QStringLiteral("K18"), QStringLiteral("1"), {});
        satirYaz(f, QStringLiteral("K8"), QStringLiteral("1"), {});
        mesajlar.clear();
        // F4 is pressed while the note is still pending. A print needs the stored note, so the
        // message asks to complete it first.
        QTest::keyClick(&f, Qt::Key_F4);
        EXPECT_TRUE(mesajlar.contains(U("Öncelikle irsaliye kaydınızı tamamlamalısınız"))) << mesajlar.join('|').toStdString();
        numara(f, QStringLiteral("P-1"));
        QTest::keyClick(&f, Qt::Key_F2, Qt::AltModifier);
        ASSERT_EQ(ih().state(), db::DataSetState::Browse) << mesajlar.join('|').toStdString();
        EXPECT_NEAR(ih().fieldByName(QStringLiteral("TOPLAM_GENEL")).asFloat(), 1250.50, 1e-9);
        mesajlar.clear();
        QTest::keyClick(&f, Qt::Key_F4);
        EXPECT_EQ(deger("KDV_ORAN"), QStringLiteral("KDV %8\r\nKDV %18"));
        EXPECT_EQ(deger("YAZIILE"), U("Binİkiyüzelli . TL Elli . Kr ")) << mesajlar.join('|').toStdString();
        // The print marks the note as issued, both in the open set and, as the query after the
        // form shows, in the table. This mark is what makes the next F4 ask before printing.
        EXPECT_EQ(m(ih(), "IRSALIYE_KESILDI"), QStringLiteral("1"));
        // the layout choice is the user's, never the working folder's
        EXPECT_TRUE(QFileInfo::exists(ozelrapor::OzrDosyasi(QStringLiteral("K_IrsaliyeF"))));
        EXPECT_FALSE(QFileInfo::exists(QStringLiteral("K_IrsaliyeFOZR.ini")));
        // again: asked first, No prints nothing
        rx.emptyDataSet();
        mesajlar.clear();
        cevaplar = {mrNo};
        QTest::keyClick(&f, Qt::Key_F4);
        ASSERT_FALSE(mesajlar.isEmpty());
        EXPECT_TRUE(mesajlar[0].startsWith(U("Bu Irsaliye daha önce yazdırılmış..."))) << mesajlar[0].toStdString();
        // The set was emptied before the second F4. Since it is still empty after the answer No,
        // the report values were not even prepared.
        EXPECT_EQ(deger("KDV_ORAN"), QString());
        ayar("GELISMISRAPOR", QStringLiteral("1"));
        // The open form does not notice a changed setting by itself. The buttons are arranged
        // again by this call, after which the mail item appears.
        f.IrsButonayarla(1);
        EXPECT_TRUE(f.Yazdirma->Ogeler[belgef::TBelgeYazdirma::EPosta]->isVisible());
    });
    EXPECT_EQ(sql(QStringLiteral("SELECT IRSALIYE_KESILDI FROM IRSALIYE WHERE IRSALIYE_NO='P-1'")).toString(),
              QStringLiteral("1"));
}

TEST_F(IrsaliyeFormTest, TickingCurrencyTakesTheAccountsCurrencyAndTheRatesOfTheNoteDateWhichTheSaveStoresAndARateChangedLaterEditsTheNote) {
    // DVZKUL allows currency in the program, while GDI_DVZKUL 0 lets a new outgoing note start
    // with its currency box unticked. The tick made below is then the moment at which currency and
    // rates are taken.
    ayar("DVZKUL", QStringLiteral("1"));
    ayar("GDI_DVZKUL", QStringLiteral("0"));
    calistir(QStringLiteral("INSERT INTO DOVIZ (BLDVKODU, SIMGE, DOVIZ, ALIS, SATIS) VALUES (1, 'USD', 'Dolar', 30, 30.5)"));
    // the day's stored rates; today's note takes the current ones
    for (auto [k, a, t, g] : {std::tuple{1, 29.0, 29.5, 30}, std::tuple{2, 29.9, 30.1, 31}})
        calistir(QStringLiteral("INSERT INTO DOVIZHR (BLDHKODU, BLDVKODU, SIMGE, ALIS, SATIS, TARIH) VALUES (?, 1, 'USD', ?, ?, ?)"),
                 {k, a, t, QDate(2026, 1, g)});
    // The rate rows above were given the keys 1 and 2 by hand. The sequence is moved to 1000, so
    // that rates the program itself stores cannot meet those keys.
    calistir(QStringLiteral("ALTER SEQUENCE DOVIZHR_GEN RESTART WITH 1000"));
    cari("DOVIZLI", "DOVIZLI MUSTERI", {{"DVZKUL", "1"}, {"DVZBRM", "USD"}, {"VADE_KUL", "0"}});
    // The note of 31 January takes the current rates of DOVIZ, 30 and 30.5, and not the 29.9 and
    // 30.1 stored under key 2. The note of 30 January takes the rates stored for that day, 29 and
    // 29.5.
    const struct {
        QDate tarih;
        double alis, satis;
    } durumlar[] = {{QDate(2026, 1, 31), 30, 30.5}, {QDate(2026, 1, 30), 29, 29.5}};
    int no = 0;
    for (const auto& d : durumlar) {
        SCOPED_TRACE(d.tarih.toString(Qt::ISODate).toStdString());
        const QString numarasi = QStringLiteral("D-%1").arg(++no);
        formda("Gidenrsaliye1", [&](TK_IrsaliyeF& f) {
            cariSec(f, QStringLiteral("DOVIZLI"));
            ASSERT_EQ(ih().state(), db::DataSetState::Insert) << mesajlar.join('|').toStdString();
            // The date is set before the box is ticked, because the rates are read for the date
            // the note has at that moment.
            ih().fieldByName(QStringLiteral("TARIHI")).setValue(d.tarih);
            belgef::TBelgeDovizPaneli& p = *f.DovizPaneli;
            f.PageControl1->setCurrentWidget(f.TabSheetDVZ);
            tikla(p.DBCheckDVZKUL);
            EXPECT_EQ(m(ih(), "DVZBRM"), QStringLiteral("USD")) << mesajlar.join('|').toStdString();
            db::DataSet& k = D_Irsaliye->IrsKur_T;
            // The rate set holds a row per currency, so the cursor is placed on USD before the two
            // rates are read.
            ASSERT_TRUE(k.locate(QStringLiteral("DVZBRM"), QStringLiteral("USD")));
            EXPECT_DOUBLE_EQ(k.fieldByName(QStringLiteral("DVZ_ALIS")).asFloat(), d.alis);
            EXPECT_DOUBLE_EQ(k.fieldByName(QStringLiteral("DVZ_SATIS")).asFloat(), d.satis);
            satirYaz(f, QStringLiteral("KALEM"), QStringLiteral("1"), {});
            numara(f, numarasi);
            QTest::keyClick(&f, Qt::Key_F2, Qt::AltModifier);
            EXPECT_EQ(ih().state(), db::DataSetState::Browse) << mesajlar.join('|').toStdString();
        });
        // The stored rate is looked up through the note's number, since each of the two notes has
        // rate rows of its own.
        EXPECT_DOUBLE_EQ(sql(QStringLiteral("SELECT K.DVZ_SATIS FROM IRSALIYEKUR K JOIN IRSALIYE I ON I.BLIRKODU=K.BLIRKODU "
                                            "WHERE I.IRSALIYE_NO=? AND K.DVZBRM='USD'"),
                             {numarasi})
                             .toDouble(),
                         d.satis);
    }
    // the stored note opened again: a rate changed in its rate dialog puts it into edit
    AcilacakIrsaliyeKodu = sql(QStringLiteral("SELECT BLIRKODU FROM IRSALIYE WHERE IRSALIYE_NO='D-2'")).toDouble();
    // D-2 was saved with 29.5. The form starts in browse, which makes it visible below that the
    // rate dialog, and nothing before it, puts the note into edit.
    formda("Gidenrsaliye1", [&](TK_IrsaliyeF& f) {
        ASSERT_EQ(ih().state(), db::DataSetState::Browse) << mesajlar.join('|').toStdString();
        f.PageControl1->setCurrentWidget(f.TabSheetDVZ);
        bool acildi = false;
        sonra([&] {
            auto* d = testmodal::active<TK_FatKurGosF>();
            if (!d) return;
            acildi = true;
            QApplication::setActiveWindow(d);
            db::DataSet& k = D_Irsaliye->IrsKur_T;
            k.locate(QStringLiteral("DVZBRM"), QStringLiteral("USD"));
            // The new rate is written into the set behind the dialog and left unposted. Escape
            // then raises the question whether to keep the change, and the answer Yes is already
            // waiting.
            k.edit();
            k.fieldByName(QStringLiteral("DVZ_SATIS")).setValue(33.0);
            cevaplar = {mrYes};
            QTest::keyClick(d, Qt::Key_Escape);
        });
        QTest::mouseClick(f.DovizPaneli->BitBtnKur, Qt::LeftButton);
        EXPECT_TRUE(acildi);
        EXPECT_EQ(ih().state(), db::DataSetState::Edit) << mesajlar.join('|').toStdString();
        QApplication::setActiveWindow(&f);
        QTest::keyClick(&f, Qt::Key_F2, Qt::AltModifier);
        EXPECT_EQ(ih().state(), db::DataSetState::Browse) << mesajlar.join('|').toStdString();
    });
    // The 33 has replaced the 29.5 in the same rate row. The rate is stored by the note's save and
    // not by the dialog, which is why the form was saved once more.
    EXPECT_DOUBLE_EQ(sql(QStringLiteral("SELECT K.DVZ_SATIS FROM IRSALIYEKUR K JOIN IRSALIYE I ON I.BLIRKODU=K.BLIRKODU "
                                        "WHERE I.IRSALIYE_NO='D-2' AND K.DVZBRM='USD'"))
                         .toDouble(),
                     33.0);
}

// The currency columns follow the note's currency box, but a column the user
// hid in the grid's saved layout stays hidden when they come back.
TEST_F(IrsaliyeFormTest, CurrencyColumnsFollowTheBoxButAColumnTheUserHidStaysHidden) {
    // The program allows currency but the note starts without it, so the three columns are
    // expected hidden at first and appear with the tick.
    ayar("DVZKUL", QStringLiteral("1"));
    ayar("GDI_DVZKUL", QStringLiteral("0"));
    calistir(QStringLiteral("INSERT INTO DOVIZ (BLDVKODU, SIMGE, DOVIZ, ALIS, SATIS) VALUES (1, 'USD', 'Dolar', 30, 30.5)"));
    // today's rate is entered: ticking the box asks for none
    calistir(QStringLiteral("INSERT INTO DOVIZHR (BLDHKODU, BLDVKODU, SIMGE, ALIS, SATIS, TARIH) VALUES (1, 1, 'USD', 30, 30.5, ?)"),
             {QDate::currentDate()});
    cari("DOVIZLI", "DOVIZLI MUSTERI", {{"DVZKUL", "1"}, {"DVZBRM", "USD"}, {"VADE_KUL", "0"}});
    formda("Gidenrsaliye1", [&](TK_IrsaliyeF& f) {
        TZTRXDBGrid* gr = g(f);
        // Finds the column by its field name, because its place in the grid can change with a
        // saved layout.
        auto gizli = [&](const char* k) { return gr->isColumnHidden(gr->ColumnByFieldName(QString::fromLatin1(k))); };
        const char* const kolonlar[] = {"DVZ_FIYAT", "DVZ_ARATUTAR", "DVZBRM"};
        cariSec(f, QStringLiteral("DOVIZLI"));
        // The rate entered above carries the real current date, so the note is given the same
        // date. With different dates the tick could ask for a rate and hold up the test.
        ih().fieldByName(QStringLiteral("TARIHI")).setValue(QDate::currentDate());
        f.PageControl1->setCurrentWidget(f.TabSheetDVZ);
        for (const char* k : kolonlar) EXPECT_TRUE(gizli(k)) << k;
        tikla(f.DovizPaneli->DBCheckDVZKUL);
        ASSERT_EQ(m(ih(), "DVZKUL"), QStringLiteral("1"));
        for (const char* k : kolonlar) EXPECT_FALSE(gizli(k)) << k;
        // the user hides the currency price in the saved layout
        if (!gr->ZtGenel1()) gr->SetZtGenel1(ZtGenel1);
        // Hiding the column by itself is not yet the user's choice; it becomes one when the layout
        // is saved under the user's file name. The name is checked first, as there must be a file
        // to save to.
        gr->setColumnHidden(gr->ColumnByFieldName(QStringLiteral("DVZ_FIYAT")), true);
        ASSERT_FALSE(gr->GetIniFileNameUser().isEmpty());
        gr->Save(gr->GetIniFileNameUser());
        // The box is taken off and set again. All three columns go with the first click. With the
        // second, two come back, and the price in currency stays hidden because the saved layout
        // says so.
        tikla(f.DovizPaneli->DBCheckDVZKUL);
        ASSERT_EQ(m(ih(), "DVZKUL"), QStringLiteral("0"));
        for (const char* k : kolonlar) EXPECT_TRUE(gizli(k)) << k;
        tikla(f.DovizPaneli->DBCheckDVZKUL);
        EXPECT_FALSE(gizli("DVZ_ARATUTAR"));
        EXPECT_FALSE(gizli("DVZBRM"));
        EXPECT_TRUE(gizli("DVZ_FIYAT")) << "hidden by the user";
    });
}

TEST_F(IrsaliyeFormTest, WithQuickEntryAScannedBarcodeAndEnterPostTheLineAndOpenTheNextOne) {
    stok("VIDA", "Vida", {{"FIYAT_SATIS1", 1.0}, {"BARKODU", QStringLiteral("869ABC")}});
    // With quick entry on, a known barcode posts its line and opens the next one. With it off, the
    // barcode fills the line and the selection goes to the stock code. An unknown barcode asks a
    // question, and No empties the cell again.
    const struct {
        const char* hizli;
        const char* barkod;
        int satir;            // posted lines afterwards
        bool yeniSatir;       // the next line is open
        const char* sonraki;  // the column Enter leaves the line on
        const char* soru;     // the unknown-barcode question, answered No
    } durumlar[] = {{"1", "869abc", 1, true, "BARKODU", nullptr},
                    {"0", "869abc", 0, false, "STOKKODU", nullptr},
                    {"1", "000", 0, false, nullptr, "Barkod kodunda"}};
    for (const auto& d : durumlar) {
        SCOPED_TRACE(std::string(d.hizli) + d.barkod);
        ayar("GDI_HIZLI_SATIS", QString::fromLatin1(d.hizli));
        formda("Gidenrsaliye1", [&](TK_IrsaliyeF& f) {
            cariSec(f, QStringLiteral("ALICI"));
            g(f)->setFocus();
            tusla(f, Qt::Key_Down);
            // Down on an empty note starts in the barcode column, which is where a scanner's text
            // has to arrive. The code is typed in small letters and still finds the card with
            // 869ABC.
            EXPECT_EQ(g(f)->SelectedFieldName(), QStringLiteral("BARKODU"));
            mesajlar.clear();
            // The answer is meant for the unknown barcode. In the other two cases no question is
            // expected to take it.
            cevaplar = {mrNo};
            yaz(f, QString::fromLatin1(d.barkod));
            tusla(f, Qt::Key_Return);
            if (d.soru) {
                ASSERT_FALSE(mesajlar.isEmpty());
                EXPECT_TRUE(mesajlar[0].contains(U(d.soru))) << mesajlar[0].toStdString();
                EXPECT_EQ(m(l(), "BARKODU"), QString());
                return;
            }
            EXPECT_EQ(l().state() == db::DataSetState::Insert, d.yeniSatir) << mesajlar.join('|').toStdString();
            int kayitli = 0;
            // The line opened for the next scan is still empty. It is cancelled before counting,
            // so that the loop walks over the posted lines alone.
            if (d.yeniSatir) l().cancel();
            for (l().first(); !l().eof(); l().next()) kayitli += m(l(), "STOKKODU") == QLatin1String("VIDA");
            if (!d.yeniSatir) {
                EXPECT_EQ(g(f)->SelectedFieldName(), QString::fromLatin1(d.sonraki));
                EXPECT_EQ(m(l(), "STOKKODU"), QStringLiteral("VIDA"));
            } else {
                EXPECT_EQ(kayitli, d.satir);
            }
        });
    }
}

TEST_F(IrsaliyeFormTest, TheDateMovesTheDueDateAndTheDefaultVatRateTakesWholeNumbersOnly) {
    // The due date follows the note date by 0 months and 30 days. Typing 1 March 2026 must
    // therefore move it to 31 March.
    ayar("GDI_OTOVADE", QStringLiteral("1"));
    ayar("GDI_OTOVADEAY", QStringLiteral("0"));
    ayar("GDI_OTOVADEGUN", QStringLiteral("30"));
    formda("Gidenrsaliye1", [&](TK_IrsaliyeF& f) {
        cariSec(f, QStringLiteral("ALICI"));
        f.DBDateEditIRSTR->setFocus();
        f.DBDateEditIRSTR->selectAll();
        QTest::keyClicks(f.DBDateEditIRSTR, QStringLiteral("01.03.2026"));
        enter(f.DBDateEditIRSTR);
        EXPECT_EQ(ih().fieldByName(QStringLiteral("TARIHI")).asDate(), QDate(2026, 3, 1));
        EXPECT_EQ(ih().fieldByName(QStringLiteral("VADE")).asDate(), QDate(2026, 3, 31));
        // The rate field takes whole numbers: "x" gives 0, and "12,5" also gives 0 and not 12. The
        // valid 18 comes last because it has to stay in force for the line entered after the loop.
        for (auto [yazilan, oran] : {std::pair{"x", 0}, std::pair{"12,5", 0}, std::pair{"18", 18}}) {
            // Taking the date or the line before it may have left another page in front. A hidden
            // field cannot get the focus, so its page is shown first in each round.
            f.PageControl1->setCurrentWidget(f.TabSheet2);
            f.DBEditKDV->setFocus();
            f.DBEditKDV->selectAll();
            QTest::keyClicks(f.DBEditKDV, QString::fromLatin1(yazilan));
            enter(f.DBEditKDV);
            EXPECT_EQ(ih().fieldByName(QStringLiteral("KDV_ORAN")).asInteger(), oran) << yazilan;
        }
        // a card without a rate takes the one now in force
        satirYaz(f, QStringLiteral("SOMUN"), QStringLiteral("1"), {});
        // SOMUN has a card rate of 0. The line shows the 18 just typed, so the rate is read from
        // the note when the line is made and not when the note was begun.
        EXPECT_DOUBLE_EQ(l().fieldByName(QStringLiteral("KDV_ORANI")).asFloat(), 18.0);
    });
}

TEST_F(IrsaliyeFormTest, ALineTakesThePriceOfTheDirectionAndTheAccountsListAndItsSecondUnit) {
    // STOK_FIYATI picks the sale price list of the account: 3 stands for the third price, and with
    // 0 the first one is used.
    cari("LISTE3", "LISTE3 ALAN", {{"STOK_FIYATI", 3}});
    cari("LISTE0", "LISTE0 ALAN", {{"STOK_FIYATI", 0}});
    stok("KOLI", "Koli", {{"FIYAT_SATIS1", 5.0}, {"FIYAT_SATIS3", 7.0}, {"FIYAT_ALIS", 4.0}, {"BIRIM_CARPAN", 12.0},
                          {"BIRIM_2", QStringLiteral("Koli")}, {"KDV", 18.0}});
    // KOLI costs 7 for the account on list 3 and 5 for the one without a list. On the incoming
    // note the same list 3 account gets the purchase price of 4, so the direction is decided
    // before the list.
    const struct {
        const char *oge, *cari;
        double fiyat;
    } durumlar[] = {{"Gidenrsaliye1", "LISTE3", 7.0}, {"Gidenrsaliye1", "LISTE0", 5.0}, {"Gelenrsaliye1", "LISTE3", 4.0}};
    for (const auto& d : durumlar) {
        SCOPED_TRACE(std::string(d.oge) + " " + d.cari);
        formda(d.oge, [&](TK_IrsaliyeF& f) {
            cariSec(f, QString::fromLatin1(d.cari));
            satirYaz(f, QStringLiteral("KOLI"), QStringLiteral("24"), {});
            ASSERT_EQ(l().recordCount(), 1) << mesajlar.join('|').toStdString();
            EXPECT_DOUBLE_EQ(l().fieldByName(QStringLiteral("KPB_FIYAT")).asFloat(), d.fiyat);
            EXPECT_DOUBLE_EQ(l().fieldByName(QStringLiteral("MIKTARI")).asFloat(), 24.0);
            // The card's factor is 12, so 24 pieces make 2 of the second unit.
            EXPECT_DOUBLE_EQ(l().fieldByName(QStringLiteral("MIKTARI2")).asFloat(), 2.0);
            EXPECT_EQ(m(l(), "BIRIM2"), QStringLiteral("Koli"));
            EXPECT_DOUBLE_EQ(l().fieldByName(QStringLiteral("KDV_ORANI")).asFloat(), 18.0);
        });
    }
}

TEST_F(IrsaliyeFormTest, APendingConversionOpensAsANewNoteOfItsBuffersAndAMissingAccountLeavesItEmpty) {
    const struct {
        const char* cari;
        int satir;
        const char* mesaj;
    } durumlar[] = {{"alıcı", 1, nullptr}, {"YOK", 0, "Aktarılacak Cari Kaydı bulunamadı!.. Silinmiş olabilir!.."}};
    // the code is found by Turkish capitals: "alıcı" is ALICI
    for (const auto& d : durumlar) {
        SCOPED_TRACE(d.cari);
        // The C buffers carry a document from a converting form to the new note. The test fills
        // them by hand in place of such a form, with the header in one and the line in another.
        TZtMemoryData &b = D_Irsaliye->CIrs_T, &hr = D_Irsaliye->CIrsHr_T;
        // All four are emptied on each round, including those for serials and rates, which stay
        // without rows here. Otherwise the second round would start with the line of the first.
        for (TZtMemoryData* t : {&b, &hr, &D_Irsaliye->CIrsSeri_T, &D_Irsaliye->CIrsKur_T}) {
            t->open();
            t->emptyDataSet();
        }
        b.append();
        // the source document's header, as a converting form leaves it
        b.fieldByName(QStringLiteral("BLCRKODU")).setValue(ilkCari);
        b.fieldByName(QStringLiteral("CARIKODU")).setValue(QStringLiteral("ALICI"));
        b.post();
        hr.append();
        hr.fieldByName(QStringLiteral("BLSTKODU")).setValue(ilkStok);
        hr.fieldByName(QStringLiteral("STOKKODU")).setValue(QStringLiteral("KALEM"));
        hr.fieldByName(QStringLiteral("CINSI")).setValue(QStringLiteral("Kalem"));
        hr.fieldByName(QStringLiteral("MIKTARI")).setValue(3.0);
        hr.fieldByName(QStringLiteral("KPB_FIYAT")).setValue(10.0);
        hr.fieldByName(QStringLiteral("BLSSNKODU")).setValue(1.0);
        hr.post();
        // The flag goes up after the buffers are complete and before the form opens, since the
        // form looks at it while opening. The account is searched by KopyaCariKodu and not by the
        // code in the header row.
        KopyaFisVar = true;
        KopyaKaynak = QStringLiteral("SERVIS");
        KopyaCariKodu = U(d.cari);
        mesajlar.clear();
        formda("Gidenrsaliye1", [&](TK_IrsaliyeF& f) {
            EXPECT_EQ(ih().state(), db::DataSetState::Insert);
            EXPECT_EQ(l().recordCount(), d.satir);
            if (d.mesaj) {
                EXPECT_TRUE(mesajlar.contains(U(d.mesaj))) << mesajlar.join('|').toStdString();
                // When the account is not found the note is still begun, but without lines, and
                // the form leaves the flag up. Lowering it is the task of whoever set it, which is
                // the test in this case.
                EXPECT_TRUE(KopyaFisVar) << "the buffers wait";
                return;
            }
            EXPECT_FALSE(KopyaFisVar);
            EXPECT_TRUE(mesajlar.isEmpty()) << mesajlar.join('|').toStdString();
            EXPECT_TRUE(f.PanelUst->isEnabled());
            EXPECT_EQ(m(ih(), "CARIKODU"), QStringLiteral("ALICI"));
            // One line of 3 at 10 gives 30. The subtotal is worked out for the new note, as the
            // buffers did not carry one.
            EXPECT_NEAR(ih().fieldByName(QStringLiteral("TOPLAM_ARA")).asFloat(), 30.0, 1e-9);
        });
        // The refused round has left the flag set. It is lowered here with the source and the
        // code, so that the next form opened does not try the same conversion again.
        KopyaFisVar = false;
        KopyaKaynak.clear();
        KopyaCariKodu.clear();
    }
}

TEST_F(IrsaliyeFormTest, AGroupIsFoundByTurkishCapitalsAndAnUnknownOneIsClearedOnNo) {
    calistir(QStringLiteral("INSERT INTO IRSALIYEGRUP (BLFTKODU, GRUP_ADI) VALUES (1, ?)"), {U("IŞIK")});
    // "ışık" matches the stored IŞIK through Turkish capitals and stays as typed; it is not
    // replaced by the stored spelling. "YOK GRUP" matches nothing, raises the question and is
    // emptied after No.
    const struct {
        const char* yazilan;
        bool soru;
        const char* kalan;
    } durumlar[] = {{"ışık", false, "ışık"}, {"YOK GRUP", true, ""}};
    for (const auto& d : durumlar) {
        SCOPED_TRACE(d.yazilan);
        formda("Gidenrsaliye1", [&](TK_IrsaliyeF& f) {
            cariSec(f, QStringLiteral("ALICI"));
            f.DBComboGRUBU->setFocus();
            gridYaz(f.DBComboGRUBU->lineEdit(), U(d.yazilan));  // Turkish letters as typed
            mesajlar.clear();
            cevaplar = {mrNo};
            // The group is checked when the field is left, so the question comes with this Tab.
            // Messages and answers are prepared just before it.
            QTest::keyClick(f.DBComboGRUBU, Qt::Key_Tab);
            EXPECT_EQ(mesajlar.contains(U("Böyle bir grup mevcut değil. Şimdi eklemek ister misiniz?")), d.soru)
                << mesajlar.join('|').toStdString();
            EXPECT_EQ(m(ih(), "GRUBU"), U(d.kalan));
        });
    }
}

TEST_F(IrsaliyeFormTest, F8ShowsTheAccountCardAndTakesItsNewValuesOnYesOrADeletedAccountClearsTheKey) {
    // In the first two rows the card's title is changed while the note is open, and the answer
    // decides whether the note follows. In the third the card is deleted: the title stays, but the
    // link to the account is cleared.
    const struct {
        bool silinir;
        int cevap;           // "Yeni değerler aktarılsın mı?"
        const char* unvan;   // the note's title afterwards
    } durumlar[] = {{false, mrYes, "YENI UNVAN"}, {false, mrNo, "KART ALAN"}, {true, mrYes, "KART ALAN"}};
    for (const auto& d : durumlar) {
        SCOPED_TRACE(d.silinir * 10 + d.cevap);
        // A new card is made for each round and removed at its end, because the round changes its
        // title or deletes it. For a deleted one the final statement finds nothing to remove.
        const double c = cari("KART", "KART ALAN");
        formda("Gidenrsaliye1", [&](TK_IrsaliyeF& f) {
            cariSec(f, QStringLiteral("KART"));
            ASSERT_EQ(m(ih(), "UNVANI"), QStringLiteral("KART ALAN"));
            // The change is written directly to the table, behind the back of the open note. The
            // note therefore still shows the old title until F8 compares the two.
            if (d.silinir) calistir(QStringLiteral("DELETE FROM CARI WHERE BLCRKODU=?"), {c});
            else calistir(QStringLiteral("UPDATE CARI SET UNVANI='YENI UNVAN' WHERE BLCRKODU=?"), {c});
            bool kart = false;
            // a deleted account opens no card: no timer may outlive this step and close a later window
            if (!d.silinir)
                sonra([&] {
                    kart = testmodal::active<TK_CariF>() != nullptr;
                    testmodal::closeActive();
                });
            mesajlar.clear();
            cevaplar = {d.cevap};
            QTest::keyClick(&f, Qt::Key_F8);
            QApplication::setActiveWindow(&f);
            EXPECT_EQ(kart, !d.silinir);
            EXPECT_EQ(m(ih(), "UNVANI"), QString::fromLatin1(d.unvan));
            if (d.silinir) {
                // The message comes twice for one key press, and the comparison fixes this exact
                // number. The key of the account in the note then reads as 0.
                EXPECT_EQ(mesajlar, QStringList(2, U("Cari kart bulunamıyor. Silinmiş olabilir!")));
                EXPECT_EQ(ih().fieldByName(QStringLiteral("BLCRKODU")).asFloat(), 0.0);
            }
        });
        calistir(QStringLiteral("DELETE FROM CARI WHERE BLCRKODU=?"), {c});
    }
}

TEST_F(IrsaliyeFormTest, ANoteCopiedAtTheSecondSalePriceIsANewNoteOfTheOtherWayKeepingSerialsAndExplanations) {
    // VIDA has a second sale price of 7 next to its first of 3. SOMUN has none. This pair shows
    // both outcomes when the copy asks for the second price.
    stok("VIDA", "Vida", {{"FIYAT_SATIS1", 3.0}, {"FIYAT_SATIS2", 7.0}, {"KDV", 0.0}});
    formda("Gidenrsaliye1", [&](TK_IrsaliyeF& f) {
        cariSec(f, QStringLiteral("ALICI"));
        satirYaz(f, QStringLiteral("VIDA"), QStringLiteral("2"), {});
        satirYaz(f, QStringLiteral("SOMUN"), QStringLiteral("1"), QStringLiteral("5"));
        ASSERT_EQ(l().recordCount(), 2) << mesajlar.join('|').toStdString();
        // a serial number and an explanation on the first line
        l().first();
        // The key of the first line is read before rows are added to the other sets. The serial
        // points to it with BLIHKODU and the explanation with BLHRKODU.
        const QVariant satir = l().fieldByName(QStringLiteral("BLSRKODU")).value();
        db::DataSet& seri = D_Irsaliye->Seri_T;
        seri.append();
        for (auto [n, v] : {std::pair{"BLIHKODU", satir}, std::pair{"SERINO", QVariant(QStringLiteral("SN-9"))},
                            std::pair{"IS_TURU", QVariant(QStringLiteral("0"))}})
            seri.fieldByName(QString::fromLatin1(n)).setValue(v);
        seri.post();
        db::DataSet& ack = D_Irsaliye->Aciklama_T;
        ack.append();
        ack.fieldByName(QStringLiteral("BLHRKODU")).setValue(satir);
        ack.fieldByName(QStringLiteral("ACIKLAMA")).setValue(QStringLiteral("kutulu"));
        ack.post();
        numara(f, QStringLiteral("K-1"));
        QTest::keyClick(&f, Qt::Key_F2, Qt::AltModifier);
        ASSERT_EQ(ih().state(), db::DataSetState::Browse) << mesajlar.join('|').toStdString();
        ASSERT_TRUE(f.Kopyala->isEnabled());
        bool acildi = false;
        sonra([&] {
            auto* k = testmodal::active<TK_IrsaliyeKopyalaF>();
            if (!k) return;
            acildi = true;
            QApplication::setActiveWindow(k);
            // The dialog suggests the other direction for an outgoing note, that is incoming. It
            // also starts with the note's own prices, and the list of card prices shows up once
            // the stock price option is chosen.
            EXPECT_TRUE(k->RadioGelen->isChecked());
            EXPECT_TRUE(k->RadioAktif->isChecked());
            EXPECT_FALSE(k->ComboFIYAT->isVisibleTo(k));
            k->RadioStok->click();
            EXPECT_TRUE(k->ComboFIYAT->isVisibleTo(k));
            k->ComboFIYAT->setCurrentIndex(k->ComboFIYAT->findText(U("Satış Fiyatı -2")));
            // F8 makes the copy. If the dialog is still open afterwards it is dismissed, as
            // trigger below returns only when it has closed.
            QTest::keyClick(k, Qt::Key_F8);
            if (QApplication::activeModalWidget() == k) k->reject();
        });
        mesajlar.clear();
        f.Kopyala->trigger();
        QApplication::setActiveWindow(&f);
        ASSERT_TRUE(acildi);
        EXPECT_TRUE(mesajlar.contains(U("K-1 Nolu Giden İrsaliye Kaydı Gelen İrsaliye olarak kopyalandı.\r"
                                        "Şu anda kopya kayıt üzerindesiniz, düzenlemeleri yapıp kaydediniz.")))
            << mesajlar.join('|').toStdString();
        // The copy is not stored yet. It stands in insert with the direction turned round and the
        // account kept, and its number is empty because K-1 belongs to the source.
        EXPECT_EQ(ih().state(), db::DataSetState::Insert);
        EXPECT_EQ(IrsaliyeDurum, 1);
        EXPECT_EQ(m(ih(), "GELEN_GIDEN"), QStringLiteral("1"));
        EXPECT_EQ(m(ih(), "CARIKODU"), QStringLiteral("ALICI"));
        EXPECT_EQ(m(ih(), "IRSALIYE_NO"), QString());
        // VIDA was sold at 3 and is copied at 7. SOMUN keeps the 5 typed on the source, since its
        // card has no second price to offer.
        QStringList satirlar;
        for (l().first(); !l().eof(); l().next())
            satirlar << QStringLiteral("%1:%2:%3")
                            .arg(m(l(), "STOKKODU"))
                            .arg(l().fieldByName(QStringLiteral("MIKTARI")).asFloat())
                            .arg(l().fieldByName(QStringLiteral("KPB_FIYAT")).asFloat());
        // the second sale price where the card has one, the note's own price elsewhere
        EXPECT_EQ(satirlar.join(' '), QStringLiteral("VIDA:2:7 SOMUN:1:5"));
        numara(f, QStringLiteral("K-2"));
        QTest::keyClick(&f, Qt::Key_F2, Qt::AltModifier);
        EXPECT_EQ(ih().state(), db::DataSetState::Browse) << mesajlar.join('|').toStdString();
    });
    // the copy's serial goes in, the source's stays out; the explanation follows its line
    EXPECT_EQ(sql(QStringLiteral("SELECT LIST(I.IRSALIYE_NO || ':' || S.IS_TURU || ':' || S.SERINO, ',') FROM "
                                 "(SELECT * FROM SERINO_IRSALIYE ORDER BY BLKODU) S JOIN IRSALIYE I ON I.BLIRKODU=S.BLIRKODU"))
                  .toString(),
              QStringLiteral("K-1:0:SN-9,K-2:1:SN-9"));
    // One explanation belongs to the source and one to the copy. A count of 1 would mean that the
    // row had been moved over instead of copied.
    EXPECT_EQ(say(QStringLiteral("SELECT COUNT(*) FROM HRK_ACIKLAMA WHERE ACIKLAMA='kutulu'")), 2);
    EXPECT_EQ(say(QStringLiteral("SELECT COUNT(*) FROM IRSALIYE I JOIN IRSALIYEHR H ON H.BLIRKODU=I.BLIRKODU WHERE "
                                 "I.IRSALIYE_NO='K-2' AND H.STOKKODU='VIDA' AND H.KPB_FIYAT=7")),
              1);
}

TEST_F(IrsaliyeFormTest, ThePriceChangePageRaisesAndLowersEveryLinesPriceByThePercentOrTheAccountsTermRate) {
    cari("VADE", "Vade Ticaret", {{"VADE_ORAN", 5.0}});
    // On lines of 10 and 20, plus 10 percent gives 11 and 22, minus 50 percent gives 5 and 10, and
    // an empty value changes nothing. "1x0" shows that the field drops letters and reads 10. The
    // last row chooses to lower, but the account's term rate of 5 raises to 10.5 and 21.
    const struct {
        const char* cari;
        bool dusur, vade;  // "Fiyatı Düşür"; "Cari Vade Oranını Aktar"
        const char *yazilan, *mesaj;
        double fiyat1, fiyat2;
    } durumlar[] = {{"ALICI", false, false, "1x0", "Fiyatlar %10 oranında artırıldı..", 11, 22},
                    {"ALICI", true, false, "50", "Fiyatlar %50 oranında düşürüldü..", 5, 10},
                    {"ALICI", false, false, "", "Geçersiz Artırma Değeri..", 10, 20},
                    {"VADE", true, true, "", "Fiyatlar %5 oranında artırıldı..", 10.5, 21}};
    for (const auto& d : durumlar) {
        SCOPED_TRACE(d.yazilan);
        formda("Gidenrsaliye1", [&](TK_IrsaliyeF& f) {
            cariSec(f, QString::fromLatin1(d.cari));
            satirYaz(f, QStringLiteral("SOMUN"), QStringLiteral("1"), QStringLiteral("10"));
            satirYaz(f, QStringLiteral("SOMUN"), QStringLiteral("2"), QStringLiteral("20"));
            ASSERT_EQ(l().recordCount(), 2) << mesajlar.join('|').toStdString();
            f.PageControl1->setCurrentWidget(f.TabFIYAT);
            belgef::TBelgeFiyatPaneli& p = *f.FiyatPaneli;
            QTest::mouseClick(d.dusur ? p.RadioFiyatDusur : p.RadioFiyatArtir, Qt::LeftButton);
            p.EditFIYATORAN->setFocus();
            p.EditFIYATORAN->selectAll();
            // The field is emptied with a key first. For the rows with an empty text this is the
            // whole entry, so the button meets a field without a number.
            QTest::keyClick(p.EditFIYATORAN, Qt::Key_Backspace);
            QTest::keyClicks(p.EditFIYATORAN, QString::fromLatin1(d.yazilan));
            mesajlar.clear();
            QTest::mouseClick(d.vade ? p.IQGrap2 : p.BitBtn2, Qt::LeftButton);
            // The last message is compared, since others may come before it. With no message at
            // all the index is -1, for which value returns an empty string.
            EXPECT_EQ(mesajlar.value(mesajlar.size() - 1), U(d.mesaj)) << mesajlar.join('|').toStdString();
            if (d.vade) {
                EXPECT_TRUE(p.RadioFiyatArtir->isChecked()) << "the term rate raises";
            }
            l().first();
            EXPECT_DOUBLE_EQ(l().fieldByName(QStringLiteral("KPB_FIYAT")).asFloat(), d.fiyat1);
            l().next();
            EXPECT_DOUBLE_EQ(l().fieldByName(QStringLiteral("KPB_FIYAT")).asFloat(), d.fiyat2);
            // The second line has a quantity of 2. After plus 10 percent the subtotal is therefore
            // 11 + 2 x 22 = 55.
            EXPECT_DOUBLE_EQ(ih().fieldByName(QStringLiteral("TOPLAM_ARA")).asFloat(), d.fiyat1 + 2 * d.fiyat2)
                << "the totals follow";
        });
    }
}

// Quotations of an account turned into one dispatch note through the
// quotation form's Ctrl+F9: listed by F2, selected with Ctrl and the mouse,
// merged, taken over by the real dispatch form, marked once it was saved.
class TeklifIrsaliyeTest : public IrsaliyeFormTest {
protected:
    // Adds the quotation module and its forms to the dispatch fixture and fills the source tables
    // directly, with fixed keys. The tests rely on those keys and on the order of the rows, for
    // instance when a row is picked by its position in the list.
    void SetUp() override {
        IrsaliyeFormTest::SetUp();
        if (HasFatalFailure()) return;
        teklif = std::make_unique<TD_Teklif>();
        TeklifFormlariniKaydet();
        anamenu::DurumYenile(p->Ana->menuBar());
        cari("VERICI", "Verici Ticaret");
        // The key of SOMUN is given by the database, so it is looked up. KALEM's is already known
        // as ilkStok.
        const double somun = sql(QStringLiteral("SELECT BLSTKODU FROM STOK WHERE STOKKODU='SOMUN'")).toDouble();
        // two open quotations of ALICI, a converted one, one of another account
        const struct {
            int kod;
            const char *cari, *no, *durum;
        } teklifler[] = {{1, "ALICI", "T-1", "0"}, {2, "ALICI", "T-2", "2"}, {3, "ALICI", "T-3", "1"}, {4, "VERICI", "T-4", "0"}};
        // State 0 and 2 both count as open, 1 as converted, so two quotations of ALICI are listed.
        // All four carry the same account key, which means that T-4 differs from the others by its
        // account code.
        for (const auto& t : teklifler)
            calistir(QStringLiteral("INSERT INTO TEKLIF (BLTKKODU, BLCRKODU, CARIKODU, UNVANI, TEKLIF_NO, TARIHI, GELEN_GIDEN, "
                                    "FATURALANDI, TOPLAM_GENEL, KPBDVZ) VALUES (?, ?, ?, 'Alıcı Ticaret', ?, '2026-01-20', '0', ?, 50, '1')"),
                     {t.kod, ilkCari, QString::fromLatin1(t.cari), QString::fromLatin1(t.no), QString::fromLatin1(t.durum)});
        // KALEM appears three times, twice at 10 and once at 12, across both quotations. This lets
        // the merge options give different results: by stock, by stock and price, or not at all.
        const struct {
            int kod, teklif;
            double stok;
            const char* stokKodu;
            double miktar, fiyat;
        } satirlar[] = {{11, 1, ilkStok, "KALEM", 2, 10}, {12, 1, somun, "SOMUN", 1, 2}, {13, 2, ilkStok, "KALEM", 3, 10},
                        {14, 2, ilkStok, "KALEM", 1, 12}};
        for (const auto& s : satirlar)
            calistir(QStringLiteral("INSERT INTO TEKLIFHR (BLTHKODU, BLTKKODU, BLSTKODU, STOKKODU, CINSI, MIKTARI, KPB_FIYAT, "
                                    "DVZ_FIYAT, KDV_ORANI) VALUES (?, ?, ?, ?, ?, ?, ?, 0, 0)"),
                     {s.kod, s.teklif, s.stok, QString::fromLatin1(s.stokKodu), QString::fromLatin1(s.stokKodu), s.miktar,
                      s.fiyat});
        // USD has a rate in both quotations and EUR in the first one alone. The note may keep one
        // rate per currency, so the USD value tells which quotation was taken first.
        for (auto [kod, tk, dvz, kur] : {std::tuple{21, 1, "USD", 30.0}, std::tuple{22, 1, "EUR", 33.0},
                                         std::tuple{23, 2, "USD", 31.0}})
            calistir(QStringLiteral("INSERT INTO TEKLIFKUR (BLTHKODU, BLTKKODU, DVZBRM, DVZ_ALIS, DVZ_SATIS) VALUES (?, ?, ?, ?, ?)"),
                     {kod, tk, QString::fromLatin1(dvz), kur, kur});
    }
    // The quotation module is released before the dispatch fixture is taken down. The account code
    // and the source of a conversion are globals and are cleared as well, so an unfinished
    // conversion does not reach the next test.
    void TearDown() override {
        testmodal::closeActive();
        teklif.reset();
        TeklifFormAcik = false;
        TeklifDurum = 0;
        KopyaCariKodu.clear();
        KopyaKaynak.clear();
        IrsaliyeFormTest::TearDown();
    }
    // The quotation form from the menu, Ctrl+F9 (F9 into an invoice), and Adim
    // on the conversion form.
    template <class Form = TK_TeklifIrsF>
    void donusumde(std::type_identity_t<std::function<void(Form&)>> Adim) {
        // type_identity_t keeps the parameter out of template deduction. A lambda can be passed
        // directly, and the form type is TK_TeklifIrsF unless the caller names another.
        bool acildi = false;
        const bool fatura = std::is_same_v<Form, TK_TeklifFatF>;
        formdaAc<TK_TeklifF>("VerilenTeklifDzenle1", [] () -> db::DataSet& { return D_Teklif->Teklif_Ds; },
                             [&](TK_TeklifF& t) {
                                 // The conversion form opens from inside the quotation form, so
                                 // its callback is queued there and before the key. A form that
                                 // Adim leaves open is rejected, which lets the key press and then
                                 // the quotation form finish.
                                 sonra([&] {
                                     auto* f = testmodal::active<Form>();
                                     if (!f) return;
                                     acildi = true;
                                     QApplication::setActiveWindow(f);
                                     Adim(*f);
                                     if (f->isVisible()) f->reject();
                                 });
                                 QTest::keyClick(&t, Qt::Key_F9, fatura ? Qt::NoModifier : Qt::ControlModifier);
                             });
        EXPECT_TRUE(acildi) << mesajlar.join('|').toStdString();
    }
    // The account typed, F2, and the rows picked with Ctrl and the mouse.
    void listele(TK_BelgeDonusumF& f, const QString& Cari, std::initializer_list<int> Satirlar) {
        f.EditCARIKODU->setFocus();
        // insert adds to the text already there. A caller that wants to keep the account of an
        // earlier call passes an empty text.
        f.EditCARIKODU->insert(Cari);  // keyClicks types no Turkish letters
        QTest::keyClick(&f, Qt::Key_F2);
        sec(f, Satirlar);
    }
    static void sec(TK_BelgeDonusumF& f, std::initializer_list<int> Satirlar) {
        // Each click is made with Ctrl on the middle of column 1 and adds the row to the
        // selection, in the order of the list given. That order matters, because the first source
        // picked comes first in the note. A row must be in the visible part of the grid, so a
        // longer list has to be scrolled by the caller.
        TZTRXDBGrid* g = f.ZTRXDBGrid1;
        for (int r : Satirlar)
            QTest::mouseClick(g->viewport(), Qt::LeftButton, Qt::ControlModifier, g->visualRect(g->model()->index(r, 1)).center());
    }
    // The serial numbers of the set, sorted.
    static QString seriler(db::DataSet& s) {
        // Sorted, because the order in which serials are taken over is not what the tests look at.
        // The set's cursor is left at its end.
        QStringList l;
        for (s.first(); !s.eof(); s.next()) l << m(s, "SERINO");
        l.sort();
        return l.join(',');
    }
    // Picks option i with the mouse, as the form reacts to the user's click. The click is placed 6
    // pixels from the left, on the round mark, since the button may be wider than its text. The
    // size is checked first so that the index stays in range.
    static void secenek(TRadyoGrubu* Grup, int i) {
        QList<QRadioButton*> r = Grup->findChildren<QRadioButton*>();
        ASSERT_GT(r.size(), i);
        QTest::mouseClick(r[i], Qt::LeftButton, {}, QPoint(6, r[i]->height() / 2));
    }
    // The note saved under No (Alt+F2) or, with no number, given up; then closed.
    void bitir(TK_IrsaliyeF& n, const QString& No) {
        if (!No.isEmpty()) {
            numara(n, No);
            QTest::keyClick(&n, Qt::Key_F2, Qt::AltModifier);
            EXPECT_EQ(ih().state(), db::DataSetState::Browse) << mesajlar.join('|').toStdString();
        }
        // The answers are for a note that was not saved: No to saving and Yes to giving it up. A
        // saved note closes without asking. If the window is still there it is hidden, so that the
        // conversion form waiting behind it can go on.
        cevaplar = {mrNo, mrYes};
        n.close();
        if (n.isVisible()) n.hide();
    }
    // Adim on the outgoing note of ALICI that took the conversion.
    void gidenNotta(bool& Acildi, std::function<void(TK_IrsaliyeF&)> Adim) {
        // The step is captured by value, because the callback runs after this function has
        // returned. Acildi is a reference and must therefore belong to the test that waits for the
        // dialog.
        sonra([&Acildi, Adim] {
            auto* n = testmodal::active<TK_IrsaliyeF>();
            if (!n) return;
            Acildi = true;
            QApplication::setActiveWindow(n);
            EXPECT_FALSE(IrsGelenGiden);
            // The note lowers the flag as soon as it has taken the buffers. The later marking of
            // the sources depends on the note being saved and not on this flag.
            EXPECT_FALSE(KopyaFisVar) << "the note took the conversion";
            EXPECT_EQ(m(ih(), "CARIKODU"), QStringLiteral("ALICI"));
            Adim(*n);
        });
    }
    // The note's lines: code:quantity:price,...
    static QString notSatirlari() {
        // Walks the whole line set and leaves its cursor at the end. A caller that needs a certain
        // line afterwards has to move there.
        QStringList s;
        for (l().first(); !l().eof(); l().next())
            s << QStringLiteral("%1:%2:%3").arg(m(l(), "STOKKODU"), m(l(), "MIKTARI"), m(l(), "KPB_FIYAT"));
        return s.join(',');
    }
    // Row 0 of ALICI listed, then another account typed: F8 refuses, naming it, and opens nothing.
    void baskaCariReddi(TK_BelgeDonusumF& f) {
        listele(f, QStringLiteral("ALICI"), {0});
        // The new code is set without pressing F2, so the list still holds the row of ALICI while
        // the field names VERICI. F8 has to notice that the two do not belong together.
        f.EditCARIKODU->setText(QStringLiteral("VERICI"));
        mesajlar.clear();
        QTest::keyClick(&f, Qt::Key_F8);
        EXPECT_TRUE(f.isVisible()) << "no target opened";
        ASSERT_EQ(mesajlar.size(), 1);
        EXPECT_TRUE(mesajlar[0].contains(QStringLiteral("VERICI"))) << mesajlar[0].toStdString();
        EXPECT_FALSE(KopyaFisVar);
    }
    // Rows 0 and 1 of ALICI converted into a note saved under No.
    void kaydedilenNot(TK_BelgeDonusumF& f, const char* No) {
        // Picks both open sources, queues the save on the note that will open and starts the
        // conversion with F8. The number is captured as a pointer, so callers pass text that
        // outlives the call, such as a literal.
        listele(f, QStringLiteral("ALICI"), {0, 1});
        sonra([this, No] {
            auto* n = testmodal::active<TK_IrsaliyeF>();
            if (!n) return;
            numara(*n, QString::fromLatin1(No));
            QTest::keyClick(n, Qt::Key_F2, Qt::AltModifier);
            n->close();
        });
        QTest::keyClick(&f, Qt::Key_F8);
    }
    // The engine refuses to update the row of Tablo whose Anahtar is 2; trigger Tetik.
    void ikinciyiReddet(const char* Tetik, const char* Tablo, const char* Anahtar) {
        // An UPDATE on the row with key 2 fails inside the database, while key 1 goes through
        // first. This is the case that needs a rollback of a mark already made. The exception has
        // a fixed name and can be created once per database, so a test calls this once and later
        // drops the trigger to let a retry succeed.
        calistir(QStringLiteral("CREATE EXCEPTION T_ENJEKTE_HATA 'enjekte edilen hata'"));
        calistir(QStringLiteral("CREATE TRIGGER %1 FOR %2 BEFORE UPDATE AS BEGIN IF (NEW.%3 = 2) THEN "
                                "EXCEPTION T_ENJEKTE_HATA; END")
                     .arg(QLatin1String(Tetik), QLatin1String(Tablo), QLatin1String(Anahtar)));
    }
    // "number:state,..." of Tablo's rows in key order.
    QString durumListesi(const char* Tablo, const char* No, const char* Durum, const char* Anahtar) {
        // Table and column names are put in as text because they cannot be parameters. COALESCE is
        // needed since a NULL state would turn the whole entry into NULL, and LIST leaves such
        // entries out.
        return sql(QStringLiteral("SELECT LIST(%2 || ':' || COALESCE(%3, ''), ',') FROM (SELECT %2, %3 FROM %1 ORDER BY %4)")
                       .arg(QLatin1String(Tablo), QLatin1String(No), QLatin1String(Durum), QLatin1String(Anahtar)))
            .toString();
    }
    // The state of the four quotations in one text, for example T-1:0,T-2:2,T-3:1,T-4:0 as SetUp
    // leaves them.
    QString durumlar() { return durumListesi("TEKLIF", "TEKLIF_NO", "FATURALANDI", "BLTKKODU"); }

    std::unique_ptr<TD_Teklif> teklif;
};

TEST_F(TeklifIrsaliyeTest, SelectedQuotationsBecomeOneNoteAndAreMarkedOnlyWhenItIsSaved) {
    // KALEM comes as 3 at 10, 1 at 12 and 2 at 10. Option 0 keeps the lines apart. Option 1 joins
    // equal prices to 5 at 10 and 1 at 12. Option 2 joins all six: 30 + 12 + 20 = 62, over 6 gives
    // 10.33. T-2 is picked first, so its lines lead.
    const struct {
        const char* ad;
        int mod;
        bool kaydet;
        const char* satirlar;  // the note's lines
        const char* sonDurum;
    } durumlar_[] = {
        // merged, the line keeps the summed amount: 62 over 6
        {"merged, saved", 2, true, "KALEM:6:10.3333333333333,SOMUN:1:2", "T-1:1,T-2:1,T-3:1,T-4:0"},
        {"prices apart, saved", 1, true, "KALEM:5:10,KALEM:1:12,SOMUN:1:2", "T-1:1,T-2:1,T-3:1,T-4:0"},
        {"every line, abandoned", 0, false, "KALEM:3:10,KALEM:1:12,KALEM:2:10,SOMUN:1:2", "T-1:0,T-2:2,T-3:1,T-4:0"},
    };
    for (const auto& d : durumlar_) {
        SCOPED_TRACE(d.ad);
        // Each round needs T-1 and T-2 open again with their first states, and no notes of the
        // round before. Lines and rates are deleted ahead of their notes.
        calistir(QStringLiteral("UPDATE TEKLIF SET FATURALANDI='0' WHERE BLTKKODU=1"));
        calistir(QStringLiteral("UPDATE TEKLIF SET FATURALANDI='2' WHERE BLTKKODU=2"));
        calistir(QStringLiteral("DELETE FROM IRSALIYEHR"));
        calistir(QStringLiteral("DELETE FROM IRSALIYEKUR"));
        calistir(QStringLiteral("DELETE FROM IRSALIYE"));
        bool irsaliye = false;
        mesajlar.clear();
        donusumde([&](TK_TeklifIrsF& f) {
            EXPECT_TRUE(f.EditCARIKODU->text().isEmpty()) << "no quotation loaded: no account";
            // the open ones of the account typed in small letters
            listele(f, U("alıcı"), {1, 0});
            // Two rows are listed: T-3 is left out because it is converted, T-4 because it belongs
            // to another account.
            ASSERT_EQ(D_Teklif->TeklifAra2_Ds.recordCount(), 2) << mesajlar.join('|').toStdString();
            EXPECT_EQ(f.RadioTip->ItemIndex(), 1) << "a given quotation goes out";
            secenek(f.RadioGroup1, d.mod);
            // The reference text is expected to break off after "T-1,", which is its fiftieth
            // character. The date of the second quotation no longer fits into the column.
            gidenNotta(irsaliye, [&](TK_IrsaliyeF& n) {
                // the reference note in selection order, cut to the column
                EXPECT_EQ(m(ih(), "NOT2"), U("Teklif No : Teklif Tarihi;  T-2, 20.01.2026:  T-1,"));
                EXPECT_EQ(notSatirlari(), QString::fromLatin1(d.satirlar));
                // one rate per currency, the first quotation's
                QStringList k;
                db::DataSet& kur = D_Irsaliye->IrsKur_T;
                // USD is 31 because T-2 was picked first, although T-1 has a rate of 30. EUR comes
                // from T-1, the only one that has it.
                for (kur.first(); !kur.eof(); kur.next()) k << m(kur, "DVZBRM") + QLatin1Char(':') + m(kur, "DVZ_ALIS");
                k.sort();
                EXPECT_EQ(k.join(','), QStringLiteral("EUR:33,USD:31"));
                bitir(n, d.kaydet ? QStringLiteral("D-1") : QString());
            });
            QTest::keyClick(&f, Qt::Key_F8);
            EXPECT_FALSE(f.isVisible()) << "the form closes after the conversion";
        });
        EXPECT_TRUE(irsaliye);
        EXPECT_FALSE(KopyaFisVar);
        EXPECT_TRUE(KopyaKaynak.isEmpty());
        // After a saved note both sources read 1. After an abandoned one T-1 is back to 0 and T-2
        // to 2, so giving up does not merely clear the mark but leaves the former state untouched.
        EXPECT_EQ(durumlar(), QString::fromLatin1(d.sonDurum));
        EXPECT_EQ(say(QStringLiteral("SELECT COUNT(*) FROM IRSALIYE WHERE IRSALIYE_NO='D-1'")), d.kaydet ? 1 : 0);
    }
}

TEST_F(TeklifIrsaliyeTest, RefusalsChangeNothingAndAFailedMarkNamesTheSourcesAndLeavesThemOpen) {
    // no account, nothing listed, nothing selected, a row of another account
    donusumde([&](TK_TeklifIrsF& f) {
        mesajlar.clear();
        bool arama = false;
        // F2 without an account opens the account search as a modal window. It is rejected without
        // a choice, and the message about the missing account must follow.
        sonra([&] {  // the account search F2 opens
            if (auto* a = qobject_cast<TA_CariAraF*>(QApplication::activeModalWidget())) {
                arama = true;
                a->reject();
            }
        });
        QTest::keyClick(&f, Qt::Key_F2);
        EXPECT_TRUE(arama);
        ASSERT_TRUE(f.isVisible());
        QApplication::setActiveWindow(&f);
        EXPECT_TRUE(mesajlar.contains(U("Öncelikle Cari Kodunu seçmelisiniz!.."))) << mesajlar.join('|').toStdString();
        QTest::keyClick(&f, Qt::Key_F8);
        EXPECT_TRUE(mesajlar.contains(U("Listelenmiş kayıt bulunamadı!.."))) << mesajlar.join('|').toStdString();
        // An empty selection lists the rows of ALICI without picking one, which leads to the third
        // refusal.
        listele(f, QStringLiteral("ALICI"), {});
        QTest::keyClick(&f, Qt::Key_F8);
        EXPECT_TRUE(mesajlar.contains(U("En az bir kayıt seçmelisiniz!.."))) << mesajlar.join('|').toStdString();
        // No text is inserted this time because the field still holds ALICI; a second insert would
        // join the two codes.
        listele(f, {}, {0});
        f.EditCARIKODU->setText(QStringLiteral("VERICI"));
        mesajlar.clear();
        QTest::keyClick(&f, Qt::Key_F8);
        EXPECT_TRUE(f.isVisible());
        EXPECT_EQ(mesajlar.size(), 1);
        EXPECT_TRUE(mesajlar.value(0).contains(QStringLiteral("VERICI"))) << mesajlar.join('|').toStdString();
    });
    EXPECT_FALSE(KopyaFisVar);
    EXPECT_EQ(durumlar(), QStringLiteral("T-1:0,T-2:2,T-3:1,T-4:0"));
    // a mark the engine refuses: the note stays saved, every source open
    ikinciyiReddet("T_ENJEKTE_TEKLIF", "TEKLIF", "BLTKKODU");
    // The same conversion is done twice. In the first round the trigger refuses the second mark,
    // in the second round it is gone.
    for (const char* no : {"D-1", "D-2"}) {
        SCOPED_TRACE(no);
        mesajlar.clear();
        donusumde([&](TK_TeklifIrsF& f) { kaydedilenNot(f, no); });
        EXPECT_EQ(say(QStringLiteral("SELECT COUNT(*) FROM IRSALIYE WHERE IRSALIYE_NO=?"), {QString::fromLatin1(no)}), 1);
        if (QLatin1String(no) == QLatin1String("D-1")) {
            // T-1 could be marked, T-2 could not, and both stay open. The note D-1 is stored all
            // the same, since marking comes after its save and has a transaction of its own.
            EXPECT_EQ(durumlar(), QStringLiteral("T-1:0,T-2:2,T-3:1,T-4:0")) << "the first row's mark is rolled back too";
            EXPECT_TRUE(std::any_of(mesajlar.begin(), mesajlar.end(),
                                    [](const QString& s) { return s.contains(QStringLiteral("T-1, T-2")); }))
                << mesajlar.join('|').toStdString();
            // The trigger goes after the first round has been checked. The second round then finds
            // both quotations still open and can mark them.
            calistir(QStringLiteral("DROP TRIGGER T_ENJEKTE_TEKLIF"));
        } else {
            EXPECT_EQ(durumlar(), QStringLiteral("T-1:1,T-2:1,T-3:1,T-4:0")) << "the retry marks both";
        }
    }
}

TEST_F(TeklifIrsaliyeTest, ANoteThatCannotTakeTheConversionLeavesNoPendingOneForTheNextNote) {
    // the account is gone by the time the note opens
    calistir(QStringLiteral("UPDATE CARI SET CARIKODU='ESKI' WHERE CARIKODU='ALICI'"));
    bool irsaliye = false;
    donusumde([&](TK_TeklifIrsF& f) {
        // The list can still be filled, because it is read from the code written in the
        // quotations. The missing account is noticed later, when the note looks for the card.
        listele(f, QStringLiteral("ALICI"), {0});
        sonra([&] {
            auto* n = testmodal::active<TK_IrsaliyeF>();
            if (!n) return;
            irsaliye = true;
            EXPECT_TRUE(mesajlar.contains(U("Aktarılacak Cari Kaydı bulunamadı!.. Silinmiş olabilir!..")))
                << mesajlar.join('|').toStdString();
            bitir(*n, {});
        });
        QTest::keyClick(&f, Qt::Key_F8);
    });
    EXPECT_TRUE(irsaliye);
    // The note could not take the conversion, so the flag was still up when it closed. The
    // converting form has to lower it; otherwise the next note opened from the menu would try to
    // take the old buffers.
    EXPECT_FALSE(KopyaFisVar);
    EXPECT_TRUE(KopyaKaynak.isEmpty());
    EXPECT_EQ(durumlar(), QStringLiteral("T-1:0,T-2:2,T-3:1,T-4:0"));
    // a later note is a plain new one
    formda("Gidenrsaliye1", [&](TK_IrsaliyeF&) { EXPECT_NE(ih().state(), db::DataSetState::Insert); });
}

// Orders of an account turned into one outgoing note, as the order list
// opens the form: serials follow the merged line, the average term moves the
// due date, and the valor choice is remembered.
class SiparisIrsaliyeTest : public TeklifIrsaliyeTest {
protected:
    // Adds the order module and two received orders of ALICI to the quotation fixture, each with
    // one line of KALEM at 10. The lines can be merged, while the terms, amounts and serial links
    // differ.
    void SetUp() override {
        TeklifIrsaliyeTest::SetUp();
        if (HasFatalFailure()) return;
        sip = std::make_unique<TD_Siparis>();
        // S-1 has a term of 10 days and an amount of 100, S-2 a term of 30 days and 300. Weighted
        // by amount this makes (10 x 100 + 30 x 300) / 400 = 25 days, and not the plain average of
        // 20.
        for (auto [kod, no, vade, tutar] : {std::tuple{31, "S-1", "2026-01-20", 100.0}, std::tuple{32, "S-2", "2026-02-09", 300.0}})
            calistir(QStringLiteral("INSERT INTO SIPARIS (BLSPKODU, BLCRKODU, CARIKODU, UNVANI, SIPARIS_NO, TARIHI, VADESI, "
                                    "GELEN_GIDEN, FATURALANDI, TOPLAM_GENEL, KPBDVZ) VALUES (?, ?, 'ALICI', 'Alıcı Ticaret', ?, "
                                    "'2026-01-10', ?, '1', '0', ?, '1')"),
                     {kod, ilkCari, QString::fromLatin1(no), QString::fromLatin1(vade), tutar});
        // the first order's line has a line key, the second's serial has no link
        calistir(QStringLiteral("INSERT INTO SIPARISHR (BLSHKODU, BLSPKODU, BLSTKODU, STOKKODU, CINSI, MIKTARI, KPB_FIYAT, "
                                "DVZ_FIYAT, KDV_ORANI, BLSNKODU) VALUES (41, 31, ?, 'KALEM', 'Kalem', 2, 10, 0, 0, 1)"),
                 {ilkStok});
        calistir(QStringLiteral("INSERT INTO SIPARISHR (BLSHKODU, BLSPKODU, BLSTKODU, STOKKODU, CINSI, MIKTARI, KPB_FIYAT, "
                                "DVZ_FIYAT, KDV_ORANI) VALUES (42, 32, ?, 'KALEM', 'Kalem', 1, 10, 0, 0)"),
                 {ilkStok});
        for (auto [kod, sp, bag, seri] : {std::tuple{51, 31, QVariant(1), "A1"}, std::tuple{52, 31, QVariant(1), "A2"},
                                          std::tuple{53, 32, QVariant(), "B1"}, std::tuple{54, 31, QVariant(7), "X9"}})
            calistir(QStringLiteral("INSERT INTO SERINO_SIPARIS (BLSSKODU, BLSPKODU, BLSHKODU, SERINO, STOKKODU) "
                                    "VALUES (?, ?, ?, ?, 'KALEM')"),
                     {kod, sp, bag, QString::fromLatin1(seri)});
    }
    // The order module is released before the quotation fixture goes. The term handed to the note
    // is a global and is set back to 0 for the next test.
    void TearDown() override {
        sip.reset();
        KopyaVadeGunu = 0;
        TeklifIrsaliyeTest::TearDown();
    }
    std::unique_ptr<TD_Siparis> sip;
};

TEST_F(SiparisIrsaliyeTest, ReceivedOrdersGoOutWithTheirSerialsOnTheMergedLineAndTheAverageTermRemembered) {
    // From the order dates the term is 25 days, and 31 January plus 25 is 25 February. Counted
    // from today, 31 January, the orders fall due in -11 and 9 days: (-11 x 100 + 9 x 300) / 400 =
    // 4, which gives 4 February.
    const struct {
        int tip;
        bool kaydet;
        QDate vade;  // the note date plus the weighted term
        const char* durum;
    } durumlar_[] = {{0, false, QDate(2026, 2, 25), "S-1:0,S-2:0"}, {1, true, QDate(2026, 2, 4), "S-1:1,S-2:1"}};
    bool ilk = true;
    for (const auto& d : durumlar_) {
        SCOPED_TRACE(d.tip);
        bool irsaliye = false, acildi = false;
        sonra([&] {
            auto* f = testmodal::active<TK_SiparisIrsF>();
            if (!f) return;
            acildi = true;
            QApplication::setActiveWindow(f);
            EXPECT_EQ(f->EditCARIKODU->text(), QStringLiteral("ALICI")) << "the list's account";
            EXPECT_EQ(f->RadioTip->ItemIndex(), 0) << "a given order comes in";
            // "Alınan" lists at once and sends the note out
            secenek(f->RadioTUR, 0);
            EXPECT_EQ(f->RadioTip->ItemIndex(), 1);
            ASSERT_EQ(D_Siparis->SiparisAra2_Ds.recordCount(), 2) << mesajlar.join('|').toStdString();
            // The box starts off in the first round and is found ticked in the second. The first
            // round gives its note up, so the choice is remembered without a save.
            EXPECT_EQ(f->CheckORTVAL->isChecked(), !ilk) << "the box is remembered";
            if (ilk) tikla(f->CheckORTVAL);
            EXPECT_EQ(f->RadioORTVAL->ItemIndex(), 0);
            EXPECT_FALSE(f->DateBUGUN->isVisibleTo(f));
            secenek(f->RadioORTVAL, d.tip);
            EXPECT_EQ(f->DateBUGUN->isVisibleTo(f), d.tip == 1);
            secenek(f->RadioGroup1, 2);
            // RadioTUR has already listed the orders, so the rows are picked without typing an
            // account or pressing F2.
            sec(*f, {0, 1});
            sonra([&] {
                auto* n = testmodal::active<TK_IrsaliyeF>();
                if (!n) return;
                irsaliye = true;
                QApplication::setActiveWindow(n);
                EXPECT_FALSE(IrsGelenGiden);
                ASSERT_EQ(l().recordCount(), 1);
                // The lines of 2 and 1 have become a single line of 3, and this line carries the
                // serials of both orders.
                EXPECT_DOUBLE_EQ(l().fieldByName(QStringLiteral("MIKTARI")).asFloat(), 3.0);
                EXPECT_EQ(seriler(D_Irsaliye->Seri_T), QStringLiteral("A1,A2,B1")) << "a serial of another line stays behind";
                EXPECT_EQ(ih().fieldByName(QStringLiteral("VADE")).asDate(), d.vade);
                EXPECT_EQ(m(ih(), "NOT2"), U("Sipariş No : Sipariş Tarihi; S-1, 10.01.2026: S-2,"));
                bitir(*n, d.kaydet ? QStringLiteral("D-9") : QString());
            });
            QTest::keyClick(f, Qt::Key_F8);
        });
        // The form is opened as the order list does it: by class name, with the account put in
        // before it is shown. The callback above had to be queued first, as this call returns
        // after the form has closed.
        anamenu::FormuAc(QStringLiteral("TK_SiparisIrsF"), [](QWidget* f) { anamenu::AlanAyarla(f, "CariKodu", QStringLiteral("ALICI")); });
        EXPECT_TRUE(acildi && irsaliye) << mesajlar.join('|').toStdString();
        // The term has been used by the note and is 0 again, also in the round where the note was
        // given up.
        EXPECT_EQ(KopyaVadeGunu, 0);
        EXPECT_EQ(sql(QStringLiteral("SELECT LIST(SIPARIS_NO || ':' || FATURALANDI, ',') FROM (SELECT SIPARIS_NO, FATURALANDI "
                                     "FROM SIPARIS ORDER BY BLSPKODU)"))
                      .toString(),
                  QString::fromLatin1(d.durum));
        if (d.kaydet) {
            EXPECT_EQ(say(QStringLiteral("SELECT COUNT(*) FROM SERINO_IRSALIYE S JOIN IRSALIYE I ON I.BLIRKODU=S.BLIRKODU "
                                         "WHERE I.IRSALIYE_NO='D-9'")),
                      3);
        }
        // From here on the box is expected to be ticked already, and it is not clicked again, as
        // that would take the tick off.
        ilk = false;
    }
}

// Quotations and orders into one invoice: the real invoice form opened by
// the kind of the target takes the buffers, and the sources are marked once
// the invoice was saved, in one transaction.
class FaturaDonusumTest : public SiparisIrsaliyeTest {
protected:
    // The lines of the invoice. The dispatch fixture's l stays in place for notes, so the invoice
    // needs a name of its own.
    static db::DataSet& fl() { return D_Fatura->FaturaHr_T; }
    // Adim on the invoice the conversion opens; saved under No (Alt+F2) or,
    // with no number, given up; then closed.
    void faturada(bool& Acildi, const QString& No, std::function<void(TK_FaturaF&)> Adim) {
        faturadaKaydet(Acildi, No, std::move(Adim));
    }
    static QString satirlar() {
        QStringList s;
        for (fl().first(); !fl().eof(); fl().next())
            s << QStringLiteral("%1:%2:%3").arg(m(fl(), "STOKKODU"), m(fl(), "MIKTARI"), m(fl(), "KPB_FIYAT"));
        return s.join(',');
    }
    // The same text as for the quotations, but over the two orders.
    QString siparisDurumlari() { return durumListesi("SIPARIS", "SIPARIS_NO", "FATURALANDI", "BLSPKODU"); }
};

TEST_F(FaturaDonusumTest, QuotationsBecomeOneSalesInvoiceMarkedOnlyWhenItIsSaved) {
    // A note on the first quotation shows the rule for the header: it is taken over when a single
    // source is converted and stays empty when two are.
    calistir(QStringLiteral("UPDATE TEKLIF SET NOT1 = 'ilk teklif' WHERE BLTKKODU = 1"));
    ayar("PRBRHASSAS", QStringLiteral("3"));
    ayar("DVZHASSAS", QStringLiteral("4"));
    // The precisions are kept in memory, so a setting written to the table has no effect until
    // they are read again. The form below must then show 3 and 4 decimal places.
    hassasiyet::Oku(D_Genel->Ayar_Ds);
    // With both quotations picked, T-2 first, USD is 31. With T-1 alone it is 30. The reference
    // text is stored in full here, with the date of the second quotation, where the dispatch note
    // cuts it at its shorter column.
    const struct {
        const char* ad;
        std::initializer_list<int> secim;
        int mod;
        const char* no;  // empty: given up
        const char *satirlar, *kurlar, *not1, *not2, *sonDurum;
    } durumlar_[] = {
        {"two merged, saved", {1, 0}, 2, "F-1", "KALEM:6:10.3333333333333,SOMUN:1:2", "EUR:33,USD:31", "",
         "Teklif No : Teklif Tarihi;  T-2, 20.01.2026:  T-1, 20.01.2026: ", "T-1:1,T-2:1,T-3:1,T-4:0"},
        {"one with its header, given up", {0}, 0, "", "KALEM:2:10,SOMUN:1:2", "EUR:33,USD:30", "ilk teklif",
         "Teklif No : Teklif Tarihi;  T-1, 20.01.2026: ", "T-1:0,T-2:2,T-3:1,T-4:0"},
    };
    for (const auto& d : durumlar_) {
        SCOPED_TRACE(d.ad);
        // T-1 and T-2 get their first states back, since the saved round has marked both. The
        // other rows keep what they have.
        calistir(QStringLiteral("UPDATE TEKLIF SET FATURALANDI = CASE BLTKKODU WHEN 1 THEN '0' WHEN 2 THEN '2' "
                                "ELSE FATURALANDI END"));
        mesajlar.clear();
        bool fatura = false;
        donusumde<TK_TeklifFatF>([&](TK_TeklifFatF& f) {
            EXPECT_EQ(f.ZTFormHeader1->Title(), U("Teklif Faturalandır"));
            EXPECT_EQ(f.DFWEncartaButton1->text(), U("Faturalandır"));
            EXPECT_EQ(f.RadioTip->objectName(), QStringLiteral("RadioGroupFATTIP"));
            EXPECT_EQ(f.RadioTip->ItemIndex(), 1) << "a given quotation is sold";
            EXPECT_EQ(f.RxCalcKPB2->DecimalPlaces(), 3) << "the amounts in the money's precisions";
            EXPECT_EQ(f.RxCalcDVZ1->DecimalPlaces(), 4);
            listele(f, U("alıcı"), d.secim);
            ASSERT_EQ(D_Teklif->TeklifAra2_Ds.recordCount(), 2) << mesajlar.join('|').toStdString();
            secenek(f.RadioGroup1, d.mod);
            faturada(fatura, QString::fromLatin1(d.no), [&](TK_FaturaF&) {
                EXPECT_FALSE(KopyaFisVar) << "the invoice took the conversion";
                EXPECT_FALSE(AlisTarafi) << "a sales invoice";
                EXPECT_EQ(m(h(), "CARIKODU"), QStringLiteral("ALICI"));
                EXPECT_EQ(m(h(), "NOT1"), QString::fromLatin1(d.not1)) << "one source fills the header";
                EXPECT_EQ(m(h(), "NOT2"), U(d.not2));
                EXPECT_EQ(satirlar(), QString::fromLatin1(d.satirlar));
                QStringList k;
                db::DataSet& kur = D_Fatura->FatKur_T;
                for (kur.first(); !kur.eof(); kur.next()) k << m(kur, "DVZBRM") + QLatin1Char(':') + m(kur, "DVZ_ALIS");
                k.sort();
                EXPECT_EQ(k.join(','), QString::fromLatin1(d.kurlar)) << "one rate per currency, the first source's";
            });
            QTest::keyClick(&f, Qt::Key_F8);
            EXPECT_FALSE(f.isVisible());
        });
        EXPECT_TRUE(fatura) << mesajlar.join('|').toStdString();
        EXPECT_FALSE(KopyaFisVar);
        EXPECT_TRUE(KopyaCariKodu.isEmpty());
        // The reference text goes back to its opening words and not to an empty string, so that
        // the next conversion can add its numbers to them.
        EXPECT_EQ(KopyaFatTeklifNotu, U("Teklif No : Teklif Tarihi; "));
        EXPECT_EQ(D_Fatura->KaydedilenFaturaBlKodu, 0);
        EXPECT_EQ(durumlar(), QString::fromLatin1(d.sonDurum));
    }
    EXPECT_EQ(say(QStringLiteral("SELECT COUNT(*) FROM FATURA WHERE FATURA_NO = 'F-1' AND ALIS_SATIS = '0'")), 1);
    // Two lines in the whole table: the merged KALEM and SOMUN of F-1. The second round was given
    // up and has stored none.
    EXPECT_EQ(say(QStringLiteral("SELECT COUNT(*) FROM FATURAHR")), 2);
}

TEST_F(FaturaDonusumTest, AnotherAccountsRowIsRefusedAFailedMarkNamesTheInvoiceAndAGoneAccountLeavesNothingPending) {
    donusumde<TK_TeklifFatF>([&](TK_TeklifFatF& f) { baskaCariReddi(f); });
    EXPECT_FALSE(KopyaFisVar);
    // the engine refuses the second quotation's mark: the invoice stays, both stay open; the retry marks both
    ikinciyiReddet("T_ENJEKTE_TEKLIF", "TEKLIF", "BLTKKODU");
    // The first round meets the trigger and stores F-1 without marking its sources. The second
    // runs without it, finds both quotations still open and marks them with F-2.
    for (const char* no : {"F-1", "F-2"}) {
        SCOPED_TRACE(no);
        mesajlar.clear();
        bool fatura = false;
        donusumde<TK_TeklifFatF>([&](TK_TeklifFatF& f) {
            listele(f, QStringLiteral("ALICI"), {0, 1});
            faturada(fatura, QString::fromLatin1(no), [](TK_FaturaF&) {});
            QTest::keyClick(&f, Qt::Key_F8);
        });
        EXPECT_TRUE(fatura);
        EXPECT_EQ(say(QStringLiteral("SELECT COUNT(*) FROM FATURA WHERE FATURA_NO = ?"), {QString::fromLatin1(no)}), 1);
        if (QLatin1String(no) == QLatin1String("F-1")) {
            EXPECT_EQ(durumlar(), QStringLiteral("T-1:0,T-2:2,T-3:1,T-4:0"));
            // The message has to contain both the number of the stored invoice and the numbers of
            // the quotations left open, so the user can see what was saved and what is still to be
            // marked.
            EXPECT_TRUE(std::any_of(mesajlar.begin(), mesajlar.end(), [](const QString& s) {
                return s.contains(QStringLiteral("F-1 Nolu fatura kaydedildi")) && s.contains(QStringLiteral("T-1, T-2"));
            })) << mesajlar.join('|').toStdString();
            calistir(QStringLiteral("DROP TRIGGER T_ENJEKTE_TEKLIF"));
        } else {
            EXPECT_EQ(durumlar(), QStringLiteral("T-1:1,T-2:1,T-3:1,T-4:0"));
        }
    }
    // the account renamed before the invoice opens
    calistir(QStringLiteral("UPDATE TEKLIF SET FATURALANDI = '0' WHERE BLTKKODU = 1"));
    // The card gets another code while the quotation keeps ALICI. T-1 was opened again just
    // before, so there is a row to list, and the search for the account fails when the invoice
    // opens.
    calistir(QStringLiteral("UPDATE CARI SET CARIKODU = 'ESKI' WHERE CARIKODU = 'ALICI'"));
    mesajlar.clear();
    bool fatura = false;
    donusumde<TK_TeklifFatF>([&](TK_TeklifFatF& f) {
        listele(f, QStringLiteral("ALICI"), {0});
        faturada(fatura, {}, [&](TK_FaturaF&) {
            EXPECT_TRUE(mesajlar.contains(U("Aktarılacak Cari Kaydı bulunamadı!.. Silinmiş olabilir!..")))
                << mesajlar.join('|').toStdString();
        });
        QTest::keyClick(&f, Qt::Key_F8);
    });
    EXPECT_TRUE(fatura);
    EXPECT_FALSE(KopyaFisVar);
    EXPECT_TRUE(KopyaKaynak.isEmpty());
    EXPECT_EQ(durumlar(), QStringLiteral("T-1:0,T-2:1,T-3:1,T-4:0"));
    // An invoice opened afterwards from the menu must not start in insert, as it would with a
    // conversion still waiting.
    formdaAc<TK_FaturaF>("YeniSatFaturas1", &FaturaFormTest::h, [&](TK_FaturaF&) {
        EXPECT_NE(h().state(), db::DataSetState::Insert) << "a plain new invoice";
    });
}

TEST_F(FaturaDonusumTest, OrdersBecomeAnInvoiceWithSerialsTheAverageTermAndTheSalespersonTheyShare) {
    // The salespersons are entered as account cards, and their keys are what an order and an
    // invoice hold in PAZ_PERSONELK.
    const double p1 = cari("PAZ1", "Pazarlamacı Bir"), p2 = cari("PAZ2", "Pazarlamacı İki");
    calistir(QStringLiteral("UPDATE SIPARIS SET GRUBU = 'TOPTAN' WHERE BLSPKODU = 32"));
    // When both orders name the same salesperson the invoice takes that key. When they differ it
    // gets 0 and one message says so. The due dates are worked out as for the dispatch note: 25
    // days from the order dates, 4 days counted from today.
    const struct {
        const char* ad;
        double paz1, paz2;
        int tip;
        const char* no;
        QDate vade;
        double pazarlamaci;  // of the invoice
        int uyari;           // the salesperson message
        const char* durum;
    } durumlar_[] = {
        {"one salesperson, by the order date, saved", p1, p1, 0, "F-9", QDate(2026, 2, 25), p1, 0, "S-1:1,S-2:1"},
        {"two salespersons, from today, given up", p1, p2, 1, "", QDate(2026, 2, 4), 0, 1, "S-1:0,S-2:0"},
    };
    for (const auto& d : durumlar_) {
        SCOPED_TRACE(d.ad);
        calistir(QStringLiteral("UPDATE SIPARIS SET FATURALANDI = '0', PAZ_PERSONELK = CASE BLSPKODU WHEN 31 THEN ? "
                                "ELSE ? END"),
                 {d.paz1, d.paz2});
        mesajlar.clear();
        bool acildi = false, fatura = false;
        sonra([&] {
            auto* f = testmodal::active<TK_SiparisFatF>();
            if (!f) return;
            acildi = true;
            QApplication::setActiveWindow(f);
            EXPECT_EQ(f->EditCARIKODU->text(), QStringLiteral("ALICI"));
            EXPECT_EQ(f->RadioORTVAL->findChildren<QRadioButton*>().value(0)->text(), U("Fat.Trh.+(Sip.Vds.-Sip.Trh.)"));
            // "Alınan" lists the received orders and sells
            secenek(f->RadioTUR, 0);
            EXPECT_EQ(f->RadioTip->ItemIndex(), 1);
            ASSERT_EQ(D_Siparis->SiparisAra2_Ds.recordCount(), 2) << mesajlar.join('|').toStdString();
            // the group typed in small letters lists its order only; blank lists all
            f->ComboGRUBU->setEditText(QStringLiteral("toptan"));
            QTest::keyClick(f, Qt::Key_F2);
            EXPECT_EQ(D_Siparis->SiparisAra2_Ds.recordCount(), 1);
            f->ComboGRUBU->setEditText(QString());
            QTest::keyClick(f, Qt::Key_F2);
            ASSERT_EQ(D_Siparis->SiparisAra2_Ds.recordCount(), 2);
            // The box keeps its state from one opening to the next, so it is clicked only while it
            // is off. A click without this check would take the tick away in the second round.
            if (!f->CheckORTVAL->isChecked()) tikla(f->CheckORTVAL);
            secenek(f->RadioORTVAL, d.tip);
            secenek(f->RadioGroup1, 2);
            sec(*f, {0, 1});
            faturada(fatura, QString::fromLatin1(d.no), [&](TK_FaturaF&) {
                EXPECT_FALSE(AlisTarafi);
                EXPECT_EQ(satirlar(), QStringLiteral("KALEM:3:10"));
                EXPECT_EQ(seriler(D_Fatura->Seri_T), QStringLiteral("A1,A2,B1")) << "the merged line's serials";
                EXPECT_EQ(h().fieldByName(QStringLiteral("VADE")).asDate(), d.vade);
                EXPECT_EQ(m(h(), "NOT2"), U("Sipariş No : Sipariş Tarihi; S-1, 10.01.2026: S-2, 10.01.2026: "));
                EXPECT_DOUBLE_EQ(h().fieldByName(QStringLiteral("PAZ_PERSONELK")).asFloat(), d.pazarlamaci);
            });
            QTest::keyClick(f, Qt::Key_F8);
        });
        anamenu::FormuAc(QStringLiteral("TK_SiparisFatF"),
                         [](QWidget* f) { anamenu::AlanAyarla(f, "CariKodu", QStringLiteral("ALICI")); });
        EXPECT_TRUE(acildi && fatura) << mesajlar.join('|').toStdString();
        // The messages are counted by a part of their text. The round with one shared salesperson
        // expects 0 and the round with two expects 1.
        EXPECT_EQ(std::count_if(mesajlar.begin(), mesajlar.end(),
                                [](const QString& s) { return s.contains(U("farklı pazarlamacılar")); }),
                  d.uyari);
        // The term and the salesperson pass through globals, as do the buffers. Both have to be 0
        // after the conversion, or the next invoice would inherit them.
        EXPECT_EQ(KopyaFatVadeGunu, 0);
        EXPECT_EQ(KopyaPazarlamaciKodu, 0);
        EXPECT_EQ(siparisDurumlari(), QString::fromLatin1(d.durum));
    }
    EXPECT_EQ(say(QStringLiteral("SELECT COUNT(*) FROM SERINO_FATURA S JOIN FATURA F ON F.BLFTKODU = S.BLFTKODU "
                                 "WHERE F.FATURA_NO = 'F-9'")),
              3);
    EXPECT_DOUBLE_EQ(sql(QStringLiteral("SELECT PAZ_PERSONELK FROM FATURA WHERE FATURA_NO = 'F-9'")).toDouble(), p1);
}

// Service slips of an account into one outgoing note through a reader the
// test registers over slip tables of its own, as the service folder will.
class ServisIrsaliyeTest : public TeklifIrsaliyeTest {
protected:
    // The slip tables are dropped and made again with just the columns the reader below and the
    // conversion use. The fixture does not register the reader: a test that wants one calls
    // kaydet, and the test without it checks the form's own message.
    void SetUp() override {
        TeklifIrsaliyeTest::SetUp();
        if (HasFatalFailure()) return;
        // slip tables of the test's own shape in place of the year schema's
        for (const char* t : {"SERVIS", "SERVISHR", "SERVISKUR", "SERINO_SERVIS"})
            calistir(QStringLiteral("DROP TABLE ") + QLatin1String(t));
        for (const char* t :
             {"CREATE TABLE SERVIS (BLSVKODU INTEGER NOT NULL PRIMARY KEY, CARIKODU VARCHAR(30), UNVANI VARCHAR(100), "
              "ADISOYADI VARCHAR(30), FIS_NO VARCHAR(20), GEL_TARIHI DATE, GEN_TOPLAM DOUBLE PRECISION, "
              "FIS_DURUM VARCHAR(20), NOT1 VARCHAR(100))",
              "CREATE TABLE SERVISHR (BLSHKODU INTEGER NOT NULL PRIMARY KEY, BLSRKODU INTEGER, BLSNKODU INTEGER, "
              "BLSTKODU INTEGER, STOKKODU VARCHAR(30), CINSI VARCHAR(50), MIKTARI DOUBLE PRECISION, "
              "KPB_FIYAT DOUBLE PRECISION, DVZ_FIYAT DOUBLE PRECISION, KDV_ORANI DOUBLE PRECISION)",
              "CREATE TABLE SERVISKUR (BLSKKODU INTEGER NOT NULL PRIMARY KEY, BLSRKODU INTEGER, DVZBRM VARCHAR(4), "
              "DVZ_ALIS DOUBLE PRECISION, DVZ_SATIS DOUBLE PRECISION)",
              "CREATE TABLE SERINO_SERVIS (BLSSKODU INTEGER NOT NULL PRIMARY KEY, BLSVKODU INTEGER, BLSHKODU INTEGER, "
              "SERINO VARCHAR(30), STOKKODU VARCHAR(30))"})
            calistir(QString::fromLatin1(t));
        // SV-3 is already converted and SV-4 belongs to another account, so the open slips of
        // ALICI are SV-1 and SV-2. The date a slip came in is used for the reference text of the
        // note.
        for (auto [kod, cari, no, tarih, durum] :
             {std::tuple{1, "ALICI", "SV-1", "2026-03-01", ""}, std::tuple{2, "ALICI", "SV-2", "2026-03-05", ""},
              std::tuple{3, "ALICI", "SV-3", "2026-03-07", "Muhasebelendi"}, std::tuple{4, "VERICI", "SV-4", "2026-03-09", ""}})
            calistir(QStringLiteral("INSERT INTO SERVIS (BLSVKODU, CARIKODU, UNVANI, FIS_NO, GEL_TARIHI, GEN_TOPLAM, FIS_DURUM, "
                                    "NOT1) VALUES (?, ?, 'Alıcı Ticaret', ?, ?, 40, ?, 'servis notu')"),
                     {kod, QString::fromLatin1(cari), QString::fromLatin1(no), QString::fromLatin1(tarih),
                      QString::fromLatin1(durum)});
        // the first slip's lines differ in the foreign price only
        for (auto [kod, fis, no, miktar, dvz] : {std::tuple{11, 1, 1, 2.0, 1.0}, std::tuple{12, 1, 2, 1.0, 2.0},
                                                 std::tuple{13, 2, 1, 3.0, 1.0}})
            calistir(QStringLiteral("INSERT INTO SERVISHR (BLSHKODU, BLSRKODU, BLSNKODU, BLSTKODU, STOKKODU, CINSI, MIKTARI, "
                                    "KPB_FIYAT, DVZ_FIYAT, KDV_ORANI) VALUES (?, ?, ?, ?, 'KALEM', 'Kalem', ?, 10, ?, 0)"),
                     {kod, fis, no, ilkStok, miktar, dvz});
        for (auto [kod, fis, bag, seri] : {std::tuple{51, 1, 1, "A1"}, std::tuple{52, 1, 2, "A2"}, std::tuple{53, 2, 1, "B1"},
                                           std::tuple{54, 2, 9, "X9"}})
            calistir(QStringLiteral("INSERT INTO SERINO_SERVIS (BLSSKODU, BLSVKODU, BLSHKODU, SERINO, STOKKODU) "
                                    "VALUES (?, ?, ?, ?, 'KALEM')"),
                     {kod, fis, bag, QString::fromLatin1(seri)});
        // As with the quotations, USD is in both slips and EUR in one. The USD rate of the note
        // shows which slip was picked first.
        for (auto [kod, fis, dvz, kur] : {std::tuple{21, 1, "USD", 30.0}, std::tuple{22, 1, "EUR", 33.0},
                                          std::tuple{23, 2, "USD", 31.0}})
            calistir(QStringLiteral("INSERT INTO SERVISKUR (BLSKKODU, BLSRKODU, DVZBRM, DVZ_ALIS, DVZ_SATIS) VALUES (?, ?, ?, ?, ?)"),
                     {kod, fis, QString::fromLatin1(dvz), kur, kur});
        liste_ = std::make_unique<TZtAdQuery>(D_Genel->Lumora_DB);
    }
    // The registered reader holds functions that point to this fixture and to liste_. It is
    // replaced by an empty one before either goes away, so that no form can call into a fixture
    // that is gone.
    void TearDown() override {
        ServisFisArayuzuKaydet({});
        testmodal::closeActive();
        liste_.reset();
        KopyaServisNotu1.clear();
        KopyaServisNotu2.clear();
        TeklifIrsaliyeTest::TearDown();
    }
    // Opens a query with its numeric parameters set and passes ownership to the caller, so each
    // call gives a set of its own that stays open as long as the caller keeps it.
    static std::unique_ptr<db::DataSet> ac(const QString& Sql, std::initializer_list<std::pair<const char*, double>> P) {
        auto q = std::make_unique<TZtAdQuery>(D_Genel->Lumora_DB);
        q->setSql(Sql);
        for (auto [ad, v] : P) q->paramByName(QString::fromLatin1(ad)).setAsFloat(v);
        q->open();
        return q;
    }
    // Registers the reader through which the conversion form sees the slips. It gives the list and
    // its filter, the lines, rates and serials of a slip, and the marking. The functions use
    // liste_ through this, so the reader must not outlive the fixture.
    void kaydet() {
        TServisFisArayuzu a;
        a.Liste = [this]() -> db::DataSet& { return *liste_; };
        a.Listele = [this](const TServisFiltresi& f) {
            // The place in the array is the choice on the form: 0 for all slips, 1 for converted,
            // 2 for open ones. An open slip may have a NULL state, and a comparison with NULL
            // would drop it, hence the COALESCE. The text holds a Turkish İ, so it is read as
            // UTF-8 below.
            static const char* const durum[] = {"", " AND UPPERTR(FIS_DURUM) = 'MUHASEBELENDİ'",
                                                " AND UPPERTR(COALESCE(FIS_DURUM, '')) <> 'MUHASEBELENDİ'"};
            liste_->close();
            liste_->setSql(QStringLiteral("SELECT * FROM SERVIS WHERE BLSVKODU > 0 AND UPPERTR(CARIKODU) = :C") +
                           QString::fromUtf8(durum[f.Durumu]) + QStringLiteral(" ORDER BY BLSVKODU"));
            // Both sides are compared in Turkish capitals, so "alıcı" typed on the form finds
            // ALICI.
            liste_->paramByName(QStringLiteral("C")).setAsString(TZtGenelCmp::ZtUpperCase(f.CariKodu));
            liste_->open();
        };
        a.Satirlar = [](double k) {
            return ac(QStringLiteral("SELECT * FROM SERVISHR WHERE BLSRKODU = :K ORDER BY BLSHKODU"), {{"K", k}});
        };
        a.Kurlar = [](double k) { return ac(QStringLiteral("SELECT * FROM SERVISKUR WHERE BLSRKODU = :K"), {{"K", k}}); };
        // The second value is the line's number within the slip, which is what the serial rows
        // refer to.
        a.Seriler = [](double k, double s) {
            return ac(QStringLiteral("SELECT * FROM SERINO_SERVIS WHERE BLSVKODU = :K AND BLSHKODU = :S"), {{"K", k}, {"S", s}});
        };
        // Marks the slips one after another without a commit of its own. The transaction around it
        // belongs to the caller, and so a refusal at the second slip can also take back the first.
        a.Isaretle = [](const QList<double>& Fisler) {
            for (double k : Fisler)
                D_Genel->Lumora_DB.execute(QStringLiteral("UPDATE SERVIS SET FIS_DURUM = 'Muhasebelendi' WHERE BLSVKODU = ?"),
                                           {k});
        };
        ServisFisArayuzuKaydet(std::move(a));
    }
    // Adim on the slip form opened by its class name.
    void serviste(std::function<void(TK_ServisIrsF&)> Adim) {
        // The slip form has no list behind it here, so it is opened by its class name, with the
        // callback queued before. It is rejected at the end if the step has left it open.
        bool acildi = false;
        sonra([&] {
            auto* f = testmodal::active<TK_ServisIrsF>();
            if (!f) return;
            acildi = true;
            QApplication::setActiveWindow(f);
            Adim(*f);
            if (f->isVisible()) f->reject();
        });
        anamenu::FormuAc(QStringLiteral("TK_ServisIrsF"));
        EXPECT_TRUE(acildi) << mesajlar.join('|').toStdString();
    }
    QString fisDurumlari() { return durumListesi("SERVIS", "FIS_NO", "FIS_DURUM", "BLSVKODU"); }
    std::unique_ptr<TZtAdQuery> liste_;
};

TEST_F(ServisIrsaliyeTest, WithoutAReaderOfTheSlipsTheFormSaysSoAndConvertsNothing) {
    // kaydet is not called, so no reader is registered. The form still opens, shows its label and
    // keeps the button and the action switched off.
    serviste([&](TK_ServisIrsF& f) {
        EXPECT_EQ(f.ZTFormHeader1->Title(), U("Servis İrsaliyelendir"));
        ASSERT_TRUE(f.LabelSERVISYOK);
        EXPECT_TRUE(f.LabelSERVISYOK->isVisible());
        EXPECT_TRUE(f.LabelSERVISYOK->text().contains(U("Servis fişleri bu programda okunamıyor")));
        EXPECT_FALSE(f.DFWEncartaButton1->isEnabled());
        EXPECT_FALSE(f.Faturalandir->isEnabled());
        f.EditCARIKODU->insert(QStringLiteral("ALICI"));
        mesajlar.clear();
        QTest::keyClick(&f, Qt::Key_F2);
        QTest::keyClick(&f, Qt::Key_F8);
        // The handler is called directly because a click on a disabled button would not reach it.
        // It has to hold back by itself, without a message and without closing the form.
        f.DFWEncartaButton1Click();
        EXPECT_TRUE(f.isVisible());
        EXPECT_TRUE(mesajlar.isEmpty()) << mesajlar.join('|').toStdString();
    });
    EXPECT_FALSE(KopyaFisVar);
    EXPECT_TRUE(KopyaCariKodu.isEmpty());
    EXPECT_EQ(fisDurumlari(), QStringLiteral("SV-1:,SV-2:,SV-3:Muhasebelendi,SV-4:"));
}

TEST_F(ServisIrsaliyeTest, SelectedSlipsBecomeOneOutgoingNoteWithTheirSerialsAndAreMarkedOnlyWhenItIsSaved) {
    kaydet();
    const QString acik = QStringLiteral("SV-1:,SV-2:,SV-3:Muhasebelendi,SV-4:");
    // Option 0 gives 3, 2 and 1 as they are, since SV-2 is picked first. In the last row the price
    // is 10 everywhere and the foreign price is 1 or 2, yet all join to 6. The middle row takes
    // SV-3, which has no lines, so the note has neither lines nor serials but does get the slip's
    // own text.
    const struct {
        const char* ad;
        int durum;  // " Fiş Durumu "
        std::initializer_list<int> secim;
        int listelenen, mod;
        const char* no;  // empty: given up
        const char *satirlar, *seriler, *not1, *not2;
        QString sonDurum;
    } durumlar_[] = {
        {"every line, given up", 2, {1, 0}, 2, 0, "", "KALEM:3:10,KALEM:2:10,KALEM:1:10", "A1,A2,B1", "SV-2  SV-1  ",
         "05.03.2026  01.03.2026  ", acik},
        // the slip's own header; a first slip without lines adds no date
        {"a converted slip again, its header, given up", 0, {2}, 3, 0, "", "", "", "servis notu", "", acik},
        {"a foreign price alone does not part, saved", 2, {1, 0}, 2, 1, "D-5", "KALEM:6:10", "A1,A2,B1", "SV-2  SV-1  ",
         "05.03.2026  01.03.2026  ", QStringLiteral("SV-1:Muhasebelendi,SV-2:Muhasebelendi,SV-3:Muhasebelendi,SV-4:")},
    };
    for (const auto& d : durumlar_) {
        SCOPED_TRACE(d.ad);
        mesajlar.clear();
        bool irsaliye = false;
        serviste([&](TK_ServisIrsF& f) {
            EXPECT_FALSE(f.LabelSERVISYOK->isVisible());
            EXPECT_EQ(f.Faturalandir->objectName(), QStringLiteral("Irsaliyelendir"));
            EXPECT_EQ(f.RadioDurum->ItemIndex(), 2) << "the open slips";
            EXPECT_EQ(f.RadioTip->ItemIndex(), 1) << "slips go out";
            secenek(f.RadioDurum, d.durum);
            listele(f, U("alıcı"), d.secim);
            // With the state on all slips three are listed, and with the open ones two. VERICI's
            // slip is in neither list.
            ASSERT_EQ(liste_->recordCount(), d.listelenen) << mesajlar.join('|').toStdString();
            secenek(f.RadioGroup1, d.mod);
            gidenNotta(irsaliye, [&](TK_IrsaliyeF& n) {
                EXPECT_EQ(m(ih(), "NOT1"), QString::fromLatin1(d.not1));
                EXPECT_EQ(m(ih(), "NOT2"), QString::fromLatin1(d.not2));
                EXPECT_EQ(notSatirlari(), QString::fromLatin1(d.satirlar));
                EXPECT_EQ(seriler(D_Irsaliye->Seri_T), QString::fromLatin1(d.seriler)) << "a serial of no line stays behind";
                bitir(n, QString::fromLatin1(d.no));
            });
            QTest::keyClick(&f, Qt::Key_F8);
            EXPECT_FALSE(f.isVisible());
        });
        EXPECT_TRUE(irsaliye) << mesajlar.join('|').toStdString();
        // The question about converting a slip again belongs to the round that picked the
        // converted SV-3. In the other rounds it must not appear.
        EXPECT_EQ(mesajlar.contains(U("SV-3 Nolu Servis Fişi daha önceden muhasebelenmiş...\r\nBu irsaliyeyi yeniden "
                                      "muhasebelendirmek istiyor musunuz?")),
                  d.durum == 0)
            << mesajlar.join('|').toStdString();
        EXPECT_FALSE(KopyaFisVar);
        EXPECT_TRUE(KopyaKaynak.isEmpty());
        EXPECT_TRUE(KopyaServisNotu1.isEmpty() && KopyaServisNotu2.isEmpty());
        EXPECT_EQ(fisDurumlari(), d.sonDurum);
    }
    // the stored note: one merged line, its serials, one rate per currency (the first converted slip's)
    EXPECT_EQ(sql(QStringLiteral("SELECT LIST(H.STOKKODU || ':' || CAST(H.MIKTARI AS INTEGER), ',') FROM IRSALIYEHR H JOIN IRSALIYE I "
                                 "ON I.BLIRKODU = H.BLIRKODU WHERE I.IRSALIYE_NO = 'D-5' AND I.GELEN_GIDEN = '0'"))
                  .toString(),
              QStringLiteral("KALEM:6"));
    // The serials of both slips are stored with the one merged line, and X9 is not among them.
    EXPECT_EQ(sql(QStringLiteral("SELECT LIST(SERINO, ',') FROM (SELECT S.SERINO FROM SERINO_IRSALIYE S JOIN IRSALIYE I "
                                 "ON I.BLIRKODU = S.BLIRKODU WHERE I.IRSALIYE_NO = 'D-5' ORDER BY S.SERINO)"))
                  .toString(),
              QStringLiteral("A1,A2,B1"));
    // The rate of 31 comes from SV-2, which was picked first in the saved round. SV-1 has 30 for
    // the same currency.
    EXPECT_EQ(sql(QStringLiteral("SELECT LIST(DVZBRM || ':' || CAST(DVZ_ALIS AS INTEGER), ',') FROM (SELECT K.DVZBRM, K.DVZ_ALIS "
                                 "FROM IRSALIYEKUR K JOIN IRSALIYE I ON I.BLIRKODU = K.BLIRKODU WHERE I.IRSALIYE_NO = 'D-5' "
                                 "ORDER BY K.DVZBRM)"))
                  .toString(),
              QStringLiteral("EUR:33,USD:31"));
}

// Twenty-two slips of long numbers: the slip numbers and the dates taken to
// the note stop before 250 characters; a part that does not fit is left out.
TEST_F(ServisIrsaliyeTest, TheSlipNumbersAndDatesOfTheNoteStopBelow250Characters) {
    kaydet();
    QStringList numaralar, tarihler;
    // Each number has 12 letters and signs followed by 8 digits, together 20 characters, and the
    // dates run on from 1 April 2026 by a day per slip. The keys start at 101 and so come after
    // the four slips of the fixture.
    for (int i = 0; i < 22; ++i) {
        const int kod = 101 + i;
        numaralar << QStringLiteral("SERVIS-FISI-%1").arg(kod, 8, 10, QLatin1Char('0'));
        const QDate t = QDate(2026, 4, 1).addDays(i);
        tarihler << t.toString(QStringLiteral("dd.MM.yyyy"));
        calistir(QStringLiteral("INSERT INTO SERVIS (BLSVKODU, CARIKODU, UNVANI, FIS_NO, GEL_TARIHI, GEN_TOPLAM, FIS_DURUM) "
                                "VALUES (?, 'ALICI', 'Alıcı Ticaret', ?, ?, 40, '')"),
                 {kod, numaralar.last(), t});
    }
    ASSERT_EQ(numaralar.first().size(), 20);
    // each part with its two blanks: 11 numbers of 22 characters, 20 dates of
    // 12 (the first slip, without lines, gives none)
    const QString not1 = numaralar.mid(0, 11).join(QStringLiteral("  ")) + QStringLiteral("  ");
    // A twelfth number would bring the first text to 264 characters, and a 21st date the second to
    // 252. Both pass 250, so the parts end at 242 and 240.
    const QString not2 = tarihler.mid(1, 20).join(QStringLiteral("  ")) + QStringLiteral("  ");
    ASSERT_EQ(not1.size(), 242);
    ASSERT_EQ(not2.size(), 240);
    bool irsaliye = false;
    QString alinan1, alinan2;
    serviste([&](TK_ServisIrsF& f) {
        listele(f, U("alıcı"), {});
        // The 22 slips made here and the open SV-1 and SV-2 of the fixture. The list is in key
        // order, which puts the new ones in rows 2 to 23.
        ASSERT_EQ(liste_->recordCount(), 24) << mesajlar.join('|').toStdString();
        // the slips of this test follow SV-1 and SV-2, picked in their order
        TZTRXDBGrid* g = f.ZTRXDBGrid1;
        // The list is longer than the grid shows, so each row is scrolled into view before its
        // place is asked for and clicked. The helper sec does not scroll.
        for (int r = 2; r < 24; ++r) {
            const QModelIndex i = g->model()->index(r, 1);
            g->scrollTo(i);
            QTest::mouseClick(g->viewport(), Qt::LeftButton, Qt::ControlModifier, g->visualRect(i).center());
        }
        gidenNotta(irsaliye, [&](TK_IrsaliyeF& n) {
            // The two texts are copied while the note is open, because they are cleared once the
            // conversion is over and could not be read after the form has closed.
            alinan1 = KopyaServisNotu1;
            alinan2 = KopyaServisNotu2;
            // the note's own columns take what they hold
            EXPECT_EQ(m(ih(), "NOT1"), not1.left(30));
            EXPECT_EQ(m(ih(), "NOT2"), not2.left(50));
            bitir(n, QString());
        });
        QTest::keyClick(&f, Qt::Key_F8);
    });
    ASSERT_TRUE(irsaliye) << mesajlar.join('|').toStdString();
    EXPECT_EQ(alinan1, not1);
    EXPECT_EQ(alinan2, not2);
    EXPECT_FALSE(alinan1.contains(numaralar[11])) << "the twelfth number would pass 250";
}

TEST_F(ServisIrsaliyeTest, AnotherAccountIsRefusedAndAFailedMarkNamesTheNoteAndLeavesTheSlipsOpen) {
    kaydet();
    serviste([&](TK_ServisIrsF& f) { baskaCariReddi(f); });
    EXPECT_FALSE(KopyaFisVar);
    ikinciyiReddet("T_ENJEKTE_SERVIS", "SERVIS", "BLSVKODU");
    // The round with the trigger stores D-1 and leaves both slips open. The round after it stores
    // D-2 and marks both. The reader's own updates are rolled back, which shows that the marking
    // runs inside the form's transaction.
    for (const char* no : {"D-1", "D-2"}) {
        SCOPED_TRACE(no);
        mesajlar.clear();
        serviste([&](TK_ServisIrsF& f) { kaydedilenNot(f, no); });
        EXPECT_EQ(say(QStringLiteral("SELECT COUNT(*) FROM IRSALIYE WHERE IRSALIYE_NO=?"), {QString::fromLatin1(no)}), 1);
        if (QLatin1String(no) == QLatin1String("D-1")) {
            EXPECT_EQ(fisDurumlari(), QStringLiteral("SV-1:,SV-2:,SV-3:Muhasebelendi,SV-4:")) << "the first mark rolled back too";
            EXPECT_TRUE(std::any_of(mesajlar.begin(), mesajlar.end(), [](const QString& s) {
                return s.contains(QStringLiteral("D-1 Nolu irsaliye kaydedildi")) && s.contains(QStringLiteral("SV-1, SV-2"));
            })) << mesajlar.join('|').toStdString();
            calistir(QStringLiteral("DROP TRIGGER T_ENJEKTE_SERVIS"));
        } else {
            EXPECT_EQ(fisDurumlari(), QStringLiteral("SV-1:Muhasebelendi,SV-2:Muhasebelendi,SV-3:Muhasebelendi,SV-4:"))
                << "the retry marks both";
        }
    }
}

// The slips' own lines in place of the fixture's: a line without a stock
// card (BLSTKODU 0 or empty) stays a line of its own under every option; a
// merged line keeps the summed amount, its prices that amount over the
// summed quantity in both currencies; a line finds the merged line of its
// price even when another price of the stock came first.
TEST_F(ServisIrsaliyeTest, LinesWithoutAStockCardNeverMergeAndAMergedLineKeepsTheSummedAmount) {
    kaydet();
    // The fixture's lines and serials are taken away, so the six lines below are the whole content
    // of the two slips.
    calistir(QStringLiteral("DELETE FROM SERVISHR"));
    calistir(QStringLiteral("DELETE FROM SERINO_SERVIS"));
    const double somun = sql(QStringLiteral("SELECT BLSTKODU FROM STOK WHERE STOKKODU='SOMUN'")).toDouble();
    // A line without a stock card is given in both forms, with a key of 0 and with NULL. The line
    // number is set equal to the line's key, so it is different for each line.
    const struct {
        int kod, fis;
        QVariant stok;
        const char* cinsi;
        double miktar, kpb, dvz;
    } hatlar[] = {{11, 1, somun, "Somun", 2, 100, 1},     {12, 1, 0.0, "Montaj", 1, 50, 0},
                  {13, 2, somun, "Somun", 3, 120, 2},     {14, 2, QVariant(), "Bakim", 2, 30, 0},
                  {15, 2, somun, "Somun", 3, 120, 2},     {16, 2, 0.0, "Montaj", 1, 70, 0}};
    for (const auto& h : hatlar)
        calistir(QStringLiteral("INSERT INTO SERVISHR (BLSHKODU, BLSRKODU, BLSNKODU, BLSTKODU, CINSI, MIKTARI, KPB_FIYAT, "
                                "DVZ_FIYAT, KDV_ORANI) VALUES (?, ?, ?, ?, ?, ?, ?, ?, 0)"),
                 {h.kod, h.fis, h.kod, h.stok, QString::fromLatin1(h.cinsi), h.miktar, h.kpb, h.dvz});
    // Option 1 joins the two lines at 120 to 6, although the line at 100 came first for the same
    // stock. Option 2 gives 200 + 360 + 360 = 920 over 8, which is 115, and 2 + 6 + 6 = 14 over 8,
    // which is 1.75. The two Montaj lines share a name but stay apart.
    const struct {
        int mod;
        const char* satirlar;  // name:quantity:price:foreign price
    } durumlar_[] = {
        {0, "Somun:2:100:1,Montaj:1:50:0,Somun:3:120:2,Bakim:2:30:0,Somun:3:120:2,Montaj:1:70:0"},
        {1, "Somun:2:100:1,Montaj:1:50:0,Somun:6:120:2,Bakim:2:30:0,Montaj:1:70:0"},
        // 200 + 360 + 360 over 8; 2 + 6 + 6 over 8
        {2, "Somun:8:115:1.75,Montaj:1:50:0,Bakim:2:30:0,Montaj:1:70:0"},
    };
    for (const auto& d : durumlar_) {
        SCOPED_TRACE(d.mod);
        bool irsaliye = false;
        // Kept outside the callbacks so that the comparison can be made after both forms are
        // closed. It stays empty if the note did not open.
        QString satirlar;
        serviste([&](TK_ServisIrsF& f) {
            listele(f, QStringLiteral("ALICI"), {0, 1});
            ASSERT_EQ(liste_->recordCount(), 2) << mesajlar.join('|').toStdString();
            secenek(f.RadioGroup1, d.mod);
            gidenNotta(irsaliye, [&](TK_IrsaliyeF& n) {
                QStringList s;
                for (l().first(); !l().eof(); l().next())
                    s << QStringLiteral("%1:%2:%3:%4").arg(m(l(), "CINSI"), m(l(), "MIKTARI"), m(l(), "KPB_FIYAT"),
                                                           m(l(), "DVZ_FIYAT"));
                satirlar = s.join(',');
                bitir(n, {});
            });
            QTest::keyClick(&f, Qt::Key_F8);
        });
        EXPECT_TRUE(irsaliye) << mesajlar.join('|').toStdString();
        EXPECT_EQ(satirlar, QString::fromLatin1(d.satirlar));
    }
}

} // namespace

// After a new note's first save, on a fresh form and after another note was
// shown: the navigator's "Yenile", F9 (invoice from the note) and an
// invoice's marking of it read the saved note again, lines and all, and
// "Düzelt" edits that one.
TEST_F(IrsaliyeFormTest, AfterTheFirstSaveEveryRefreshShowsTheSavedNoteAndDuzeltEditsIt) {
    // The key of R-1, kept from the first round to the second. There it is loaded first, so that
    // the new note is made on a form that has already shown another one.
    double ilk = 0;
    for (const bool onceki : {false, true}) {
        SCOPED_TRACE(onceki ? "after another note" : "on a fresh form");
        const QString no = onceki ? QStringLiteral("R-2") : QStringLiteral("R-1");
        // In the first round nothing is waiting and the form starts empty. In the second it loads
        // R-1, and each refresh afterwards must show R-2 and not fall back to the note loaded
        // first.
        if (onceki) AcilacakIrsaliyeKodu = ilk;
        formda("Gidenrsaliye1", [&](TK_IrsaliyeF& f) {
            if (onceki) {
                ASSERT_EQ(m(ih(), "IRSALIYE_NO"), QStringLiteral("R-1"));
                // "Yeni İrsaliye" asks for the account itself
                cariSecilince(QStringLiteral("ALICI"));
                QTest::keyClick(&f, Qt::Key_F2, Qt::ControlModifier);
                QApplication::setActiveWindow(&f);
            } else {
                cariSec(f, QStringLiteral("ALICI"));
            }
            satirYaz(f, onceki ? QStringLiteral("SOMUN") : QStringLiteral("KALEM"), QStringLiteral("3"),
                     QStringLiteral("4"));
            numara(f, no);
            QTest::keyClick(&f, Qt::Key_F2, Qt::AltModifier);
            ASSERT_EQ(ih().state(), db::DataSetState::Browse) << mesajlar.join('|').toStdString();
            const double kod = sql(QStringLiteral("SELECT BLIRKODU FROM IRSALIYE WHERE IRSALIYE_NO=?"), {no}).toDouble();
            ASSERT_GT(kod, 0);
            if (!onceki) ilk = kod;
            // The same four checks after each action: one header row, its key, the number shown in
            // the field, and one line with the right stock. The first pass uses KALEM and the
            // second SOMUN, so lines of the wrong note would be noticed.
            const auto ayni = [&](const char* Sonra) {
                ASSERT_EQ(ih().recordCount(), 1) << Sonra;
                EXPECT_EQ(ih().fieldByName(QStringLiteral("BLIRKODU")).asFloat(), kod) << Sonra;
                EXPECT_EQ(f.DBEditIRSALIYE_NO->text(), no) << Sonra;
                ASSERT_EQ(l().recordCount(), 1) << Sonra;
                EXPECT_EQ(m(l(), "STOKKODU"), onceki ? QStringLiteral("SOMUN") : QStringLiteral("KALEM")) << Sonra;
            };
            gezginfx::tikla(f, f.Yenile);
            ayni("Yenile");
            gezginfx::tikla(f, f.Duzelt);
            EXPECT_EQ(ih().state(), db::DataSetState::Edit);
            ayni("Düzelt");
            // F3 gives up the edit begun by the button, and the question is answered Yes. The note
            // has to be back in browse, as F9 refuses while it is being written.
            cevaplar = {mrYes};
            QTest::keyClick(&f, Qt::Key_F3);
            ASSERT_EQ(ih().state(), db::DataSetState::Browse);
            // F9: the invoice-from-notes form, closed without a conversion
            acilinca<TK_IrsaliyeFatF>([](TK_IrsaliyeFatF* d) {
                EXPECT_TRUE(d);
                if (d) d->reject();
            });
            QTest::keyClick(&f, Qt::Key_F9);
            QApplication::setActiveWindow(&f);
            ayni("F9");
            // an invoice that names the note marks it; the open form shows the marking
            IrsaliyeFaturaIsaretle(no, QStringLiteral("F-1"), QDate(2026, 1, 31));
            ayni("the marking");
            // The marking is written to the table from outside the form. These values can be in
            // the open set only if it was read again.
            EXPECT_EQ(m(ih(), "FATURALANDI"), QStringLiteral("1"));
            EXPECT_EQ(m(ih(), "FAT_NO"), QStringLiteral("F-1"));
        });
    }
    // One note for each round. The edit that was given up and the repeated reading have added
    // none.
    EXPECT_EQ(say(QStringLiteral("SELECT COUNT(*) FROM IRSALIYE")), 2);
}

namespace {

// With warehouses in use the "Depo Adı" cell of a line takes no typed text
// but offers the warehouses as its list (Alt+Down): the one picked is the
// line's, stored with the note and with its stock movement.
TEST_F(IrsaliyeFormTest, ALinesWarehouseIsPickedFromItsListAndStoredWithTheNoteAndItsMovement) {
    // The warehouse column is in use only with this setting. The two warehouses are then entered
    // with the codes D1 and D2.
    ayar("DEPOKUL", QStringLiteral("1"));
    for (auto [k, ad] : {std::pair{1, "Merkez Depo"}, std::pair{2, "Şube Depo"}})
        calistir(QStringLiteral("INSERT INTO DEPO (BLDPKODU, DEPOKODU, DEPOADI) VALUES (?, ?, ?)"),
                 {k, QStringLiteral("D%1").arg(k), U(ad)});
    stok("DEPOLU", "Depolu", {{"DEPOKUL", "1"}, {"DEPOADI", U("Merkez Depo")}, {"FIYAT_SATIS1", 4.0}});
    formda("Gidenrsaliye1", [&](TK_IrsaliyeF& f) {
        cariSec(f, QStringLiteral("ALICI"));
        satirYaz(f, QStringLiteral("DEPOLU"), QStringLiteral("3"), {});
        ASSERT_EQ(l().recordCount(), 1) << mesajlar.join('|').toStdString();
        // The line starts with the warehouse of the card. The one picked later has to differ from
        // it, or the test could not tell a choice from the default.
        EXPECT_EQ(m(l(), "DEPOADI"), U("Merkez Depo"));
        TZTRXDBGrid* grid = g(f);
        ASSERT_TRUE(grid->SelectField(QStringLiteral("DEPOADI")));
        // The pick list is asked for by the column's position in the grid, while the column is
        // found by its field name. The names are expected in the order of the warehouses' keys.
        EXPECT_EQ(grid->KolonPickList(grid->ColumnPosition(grid->ColumnByFieldName(QStringLiteral("DEPOADI")))),
                  (QStringList{U("Merkez Depo"), U("Şube Depo")}));
        yaz(f, QStringLiteral("x"));
        EXPECT_EQ(m(l(), "DEPOADI"), U("Merkez Depo")) << "no typing";
        tusla(f, Qt::Key_Down, Qt::AltModifier);
        // The list is a popup window of its own. The keys are sent to the view inside it, because
        // the grid does not have the focus while the list is down.
        QWidget* acilan = QApplication::activePopupWidget();
        ASSERT_NE(acilan, nullptr) << "the list drops down";
        QWidget* liste = acilan->findChild<QAbstractItemView*>();
        ASSERT_NE(liste, nullptr);
        QTest::keyClick(liste, Qt::Key_Down);
        QTest::keyClick(liste, Qt::Key_Return);
        // The Return before this one closed the list; this one confirms the cell in the grid,
        // after which the line holds the new warehouse.
        tusla(f, Qt::Key_Return);
        EXPECT_EQ(m(l(), "DEPOADI"), U("Şube Depo")) << mesajlar.join('|').toStdString();
        ekran(f, "irsaliye-depo");
        numara(f, QStringLiteral("D-1"));
        QTest::keyClick(&f, Qt::Key_F2, Qt::AltModifier);
        EXPECT_EQ(ih().state(), db::DataSetState::Browse) << mesajlar.join('|').toStdString();
    });
    // The note has a single line, so LIST gives one entry. The stock movement must carry the same
    // pair of flag and name.
    EXPECT_EQ(sql(QStringLiteral("SELECT LIST(DEPOKUL || ':' || DEPOADI) FROM IRSALIYEHR")).toString(), U("1:Şube Depo"));
    EXPECT_EQ(sql(QStringLiteral("SELECT LIST(DEPOKUL || ':' || DEPOADI) FROM STOKHR WHERE IRSSTOK='1'")).toString(),
              U("1:Şube Depo"));
}

} // namespace

// What a note's save, edit and delete store, table by table, against the dump
// kept with the tests: a new note of two lines, then opened again with a line
// removed and the note typed, saved again, then deleted.
TEST_F(IrsaliyeFormTest, TheRowsASaveAnEditAndADeleteStoreStayAsDumped) {
    // Collects a text of the tables for each named step. The three steps, save, edit and delete,
    // are compared in one go at the end.
    dokumfx::Adimlar d(D_Genel->Lumora_DB);
    formda("Gidenrsaliye1", [&](TK_IrsaliyeF& f) {
        cariSec(f, QStringLiteral("ALICI"));
        satirYaz(f, QStringLiteral("KALEM"), QStringLiteral("2"), QStringLiteral("10"));
        satirYaz(f, QStringLiteral("SOMUN"), QStringLiteral("4"), QStringLiteral("3"));
        numara(f, QStringLiteral("DK-1"));
        QTest::keyClick(&f, Qt::Key_F2, Qt::AltModifier);
        ASSERT_EQ(ih().state(), db::DataSetState::Browse) << mesajlar.join('|').toStdString();
    });
    d.adim(QStringLiteral("kayit"));
    // There is one note in the table at this point, so its key can be read without a condition.
    AcilacakIrsaliyeKodu = sql(QStringLiteral("SELECT BLIRKODU FROM IRSALIYE")).toDouble();
    formda("Gidenrsaliye1", [&](TK_IrsaliyeF& f) {
        ASSERT_EQ(l().recordCount(), 2);
        l().first();
        // The answer is for the removal of the first line, KALEM. A new line of SOMUN is then
        // typed, so the second save has to delete, insert and update in one go.
        cevaplar = {mrYes};
        tusla(f, Qt::Key_F3, Qt::ShiftModifier);
        satirYaz(f, QStringLiteral("SOMUN"), QStringLiteral("1"), QStringLiteral("5"));
        f.Odakla(QStringLiteral("DBEditNOT1"));
        // Odakla has moved the focus to the note field, and the keys go to whatever widget has it
        // now. Tab leaves the field so that the text is taken over before the save.
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("not"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QTest::keyClick(&f, Qt::Key_F2, Qt::AltModifier);
        ASSERT_EQ(ih().state(), db::DataSetState::Browse) << mesajlar.join('|').toStdString();
        // This step is taken while the form is still open, since the delete follows in the same
        // opening and would remove the rows to be recorded.
        d.adim(QStringLiteral("duzeltme"));
        cevaplar = {mrYes};
        QTest::keyClick(&f, Qt::Key_F3, Qt::ControlModifier);
        EXPECT_EQ(IrsaliyeDurum, 0) << mesajlar.join('|').toStdString();
    });
    d.adim(QStringLiteral("silme"));
    // The stored dump is one file for all three steps. The comparison comes last, so a difference
    // in any of them is reported here.
    dokumfx::karsilastir(QStringLiteral(LUMORA_DOKUM_DIR "/irsaliye.txt"), d.yazi);
}
