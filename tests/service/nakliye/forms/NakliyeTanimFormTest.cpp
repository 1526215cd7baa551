// The transport definitions from the main menu on a fresh year database:
// the driver search (prefix by the remembered column, a quote, the first
// list, Esc, the count), the driver card (its refusals, "Bul", the close
// question) and the lines and points (points following the line, the one
// close question, deletes, the apostrophe); and the slip card's driver
// search taking the chosen driver.
#include "tests/documents/invoice/forms/FaturaFormFixture.h"

#include "finance/FinansOrtak.h"
#include "service/nakliye/D_NakliyeU.h"
#include "service/nakliye/forms/A_NakliyeSoforAraU.h"
#include "service/nakliye/forms/K_NakHtNkU.h"
#include "service/nakliye/forms/K_NakSevkU.h"
#include "service/nakliye/forms/K_NakliyeU.h"
#include "service/nakliye/forms/K_NakSofU.h"
#include "service/nakliye/forms/NakliyeTanimFormlari.h"
#include "ui/controls/ZtDBControls.h"
#include "ui/grid/ZTRXDBGrid.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>

namespace {

using namespace faturaformfx;

class NakliyeTanim : public FaturaFormTest {
protected:
    void SetUp() override {
        FaturaFormTest::SetUp();
        // A fatal failure in the base SetUp returns from that function alone, so it has to be
        // checked here before anything uses the database or the main window.
        if (HasFatalFailure()) return;
        // The rows are chosen to tell the search columns apart: "ah" begins two first names,
        // stands inside Fahri and begins the surname Ahiska, while plates 34 and 35 share their
        // first digit. Changing a name or plate changes the expected lists in the tests below.
        for (auto [no, ad, soyad, plaka, ozel] :
             {std::tuple{1, "Ahmet", "Kaya", "34 AB 12", "A1"}, std::tuple{2, "Fahri", "Ahiska", "06 CD 34", "B2"},
              std::tuple{3, "Ahsen", "Tur", "35 EF 56", "A2"}, std::tuple{4, "O'Neil", "Dag", "16 GH 78", "C3"}})
            calistir(QStringLiteral("INSERT INTO NAK_SOFOR (BLNK_SFKODU, ADI, SOYADI, PLAKA, OZEL_KODU) VALUES (?, ?, ?, ?, ?)"),
                     {no, QString::fromLatin1(ad), QString::fromLatin1(soyad), QString::fromLatin1(plaka),
                      QString::fromLatin1(ozel)});
        // The rows above carry explicit keys, which do not move the sequence. Starting it at 100
        // keeps the keys drawn later clear of 1 to 4; the restarts of the line and point sequences
        // below serve the same purpose.
        calistir(QStringLiteral("ALTER SEQUENCE NAK_SOFOR_GEN RESTART WITH 100"));
        calistir(QStringLiteral("INSERT INTO NAK_HAT (BLNK_HTKODU, HAT) VALUES (1, 'MERKEZ')"));
        calistir(QStringLiteral("INSERT INTO NAK_HAT (BLNK_HTKODU, HAT) VALUES (2, 'SAHIL')"));
        for (auto [no, hat, nokta] : {std::tuple{1, 1, "DEPO"}, std::tuple{2, 1, "LIMAN"}, std::tuple{3, 2, "KOY"}})
            calistir(QStringLiteral("INSERT INTO NAK_NOKTA (BLNK_NKKODU, BLNK_HTKODU, NOKTA) VALUES (?, ?, ?)"),
                     {no, hat, QString::fromLatin1(nokta)});
        calistir(QStringLiteral("ALTER SEQUENCE NAK_HAT_GEN RESTART WITH 100"));
        calistir(QStringLiteral("ALTER SEQUENCE NAK_NOKTA_GEN RESTART WITH 100"));
        // The data module is created before the forms are registered and the menu is refreshed, so
        // it exists by the time a test opens a card on its datasets.
        nak = std::make_unique<TD_Nakliye>();
        NakliyeFormlariniKaydet();
        NakliyeTanimFormlariniKaydet();
        anamenu::DurumYenile(p->Ana->menuBar());
    }
    void TearDown() override {
        // Order matters: a dialog left open by a failed test is closed first, then the data module
        // goes, and the base takes down the rest last.
        testmodal::closeActive();
        nak.reset();
        // This flag is a global that outlives the fixture object, so it is put back to false to
        // keep one test from affecting the next.
        NakliyeKartAcik = false;
        FaturaFormTest::TearDown();
    }
    // The three accessors go through the global D_Nakliye at the moment of the call, so they may
    // be used only while the data module is alive, that is between SetUp and TearDown.
    static db::DataSet& sofor() { return D_Nakliye->Sofor_Ds; }
    static db::DataSet& hat() { return D_Nakliye->Hatlar_Ds; }
    static db::DataSet& sevk() { return D_Nakliye->Sevk_Ds; }
    // Two trips of drivers 1 and 2, the second with two expense rows; three stock units.
    void seferler() {
        calistir(QStringLiteral("INSERT INTO NAK_SEVK (BLNK_SVKODU, BLNK_SFKODU, TARIH, SEVK_NO) VALUES (1, 1, '2026-12-01', 'S-1')"));
        calistir(QStringLiteral("INSERT INTO NAK_SEVK (BLNK_SVKODU, BLNK_SFKODU, TARIH, SEVK_NO) VALUES (2, 2, '2026-12-02', 'S-2')"));
        // Both expenses belong to trip 2 and trip 1 has none, so deleting trip 2 must bring the
        // count from two down to zero.
        for (int i : {1, 2})
            calistir(QStringLiteral("INSERT INTO NAK_HARCAMA (BLHARKODU, BLNK_SVKODU, TARIHI, TUTAR, TUTAR_TURU) "
                                    "VALUES (?, 2, '2026-12-02', 100, '1')"),
                     {i});
        calistir(QStringLiteral("ALTER SEQUENCE SEVK_GEN RESTART WITH 100"));
    }
    // Sends one key to the widget, then lets queued events run, so that an expectation on the next
    // line sees the finished result.
    static void tus(QWidget* w, Qt::Key k, Qt::KeyboardModifiers m = Qt::NoModifier) {
        QTest::keyClick(w, k, m);
        QApplication::processEvents();
    }
    // Types into a box as a user would. In a line edit the old text is selected first, so the
    // typed text replaces it; an empty t types nothing and leaves the old text standing.
    static void yaz(QWidget* w, const QString& t) {
        w->setFocus();
        if (auto* e = qobject_cast<QLineEdit*>(w)) e->selectAll();
        QTest::keyClicks(w, t);
        QApplication::processEvents();
    }
    // Collects the first names in list order, so comparing the result also checks the sorting. It
    // moves the query's cursor and puts it back on the first row, which is the row a following
    // Enter would start from.
    static QStringList adlar(TA_NakliyeSoforAraF& a) {
        QStringList r;
        for (a.Arama_Q.first(); !a.Arama_Q.eof(); a.Arama_Q.next()) r << a.Arama_Q.fieldByName(QStringLiteral("ADI")).asString();
        a.Arama_Q.first();
        return r;
    }
    // The search about to open: Is runs on it, then it closes as Is left it.
    static void aramada(std::function<void(TA_NakliyeSoforAraF&)> Is) {
        testmodal::whenOpen<TA_NakliyeSoforAraF>([Is](TA_NakliyeSoforAraF* a) {
            QApplication::setActiveWindow(a);
            Is(*a);
            // A dialog that Is did not close would keep its modal loop running and hang the test,
            // so it is rejected here. This counts as leaving without a choice.
            if (a->isVisible()) a->reject();
        });
    }
    int say(const QString& s) { return sql(s).toInt(); }

    std::unique_ptr<TD_Nakliye> nak;
};

TEST_F(NakliyeTanim, TheDriverSearchListsByPrefixOfTheRememberedColumnWithBoundText) {
    const struct {
        // Index into the array of radio buttons built in the loop below, so the two must keep the
        // same order.
        int radyo;  // 0 Adı, 1 Soyadı, 2 Plaka, 3 Ozel Kodu
        const char* metin;
        QStringList beklenen;
    } cases[] = {
        {0, "", {"Ahmet", "Ahsen", "Fahri", "O'Neil"}},  // the first list: everyone, by first name
        {0, "ah", {"Ahmet", "Ahsen"}},                   // begins with, Turkish capitals; not Fahri
        {1, "ah", {"Fahri"}},
        {2, "3", {"Ahmet", "Ahsen"}},
        {3, "a", {"Ahmet", "Ahsen"}},
        {0, "o'n", {"O'Neil"}},                          // a quote is a character of the text
        {0, "x' OR 1=1 --", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.metin);
        // Set inside the callback and checked after the dialog closes. Without it, a search that
        // never opened would skip the inner expectations and the case would pass.
        bool gordu = false;
        aramada([&](TA_NakliyeSoforAraF& a) {
            gordu = true;
            // The empty case touches nothing, neither column nor F2, so it sees the list as the
            // dialog brings it up by itself.
            if (*c.metin == 0 && c.radyo == 0) {
                EXPECT_EQ(adlar(a), c.beklenen) << "listed at once, before F2";
                return;
            }
            QRadioButton* r[] = {a.RadioButton1, a.RadioButton2, a.RadioButton3, a.RadioButton4};
            r[c.radyo]->click();
            yaz(a.Edit1, QString::fromLatin1(c.metin));
            tus(a.Edit1, Qt::Key_F2);
            const QStringList& b = c.beklenen;
            EXPECT_EQ(adlar(a), b);
            // The count appears on the status panel when this button is pressed, and it must agree
            // with the filtered list: for "ah" on first names that is 2, for the last case 0.
            QTest::mouseClick(a.ZtWinButtonKayitSayisi, Qt::LeftButton);
            EXPECT_EQ(a.StatusPanel1->text(), QString::number(b.size()));
        });
        anamenu::FormuAc(QStringLiteral("TA_NakliyeSoforAraF"));
        EXPECT_TRUE(gordu);
        // These dialogs were closed by the reject in aramada, so listing and counting alone must
        // not mark a driver as chosen.
        EXPECT_FALSE(NakSoforSecildi);
    }
    // the last choice of column comes back with the next search
    bool gordu = false;
    aramada([&](TA_NakliyeSoforAraF& a) {
        gordu = true;
        // The last case of the table searched by first name, so button 1 is expected here.
        // Reordering the cases so that another column comes last would break this line.
        EXPECT_TRUE(a.RadioButton1->isChecked());
    });
    anamenu::FormuAc(QStringLiteral("TA_NakliyeSoforAraF"));
    // The dialog is then rejected, so the next opening shows that the column is remembered even
    // when no driver was chosen.
    aramada([&](TA_NakliyeSoforAraF& a) { a.RadioButton3->click(); });
    anamenu::FormuAc(QStringLiteral("TA_NakliyeSoforAraF"));
    aramada([&](TA_NakliyeSoforAraF& a) { EXPECT_TRUE(a.RadioButton3->isChecked()); });
    anamenu::FormuAc(QStringLiteral("TA_NakliyeSoforAraF"));
    EXPECT_TRUE(gordu);
}

TEST_F(NakliyeTanim, TheSearchChoosesByEnterAndLeavesNothingChosenOnEscOrAnEmptyList) {
    const struct {
        const char* metin;
        Qt::Key tus;
        bool secildi;
        // The first case leaves driver 3 in the globals. The two after it expect 0 and an empty
        // plate, which proves that an earlier choice is cleared; moving the successful case to the
        // end would lose that check.
        double kod;
    } cases[] = {{"ahs", Qt::Key_Return, true, 3}, {"ahs", Qt::Key_Escape, false, 0}, {"zz", Qt::Key_Return, false, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.metin);
        aramada([&](TA_NakliyeSoforAraF& a) {
            yaz(a.Edit1, QString::fromLatin1(c.metin));
            tus(a.Edit1, Qt::Key_F2);
            tus(a.Edit1, c.tus);
            // Checked inside the callback, before aramada can reject the dialog, so it shows that
            // the key itself closed it, even Enter on an empty list.
            EXPECT_FALSE(a.isVisible());
        });
        anamenu::FormuAc(QStringLiteral("TA_NakliyeSoforAraF"));
        EXPECT_EQ(NakSoforSecildi, c.secildi);
        EXPECT_EQ(SecilenSoforKodu, c.kod);
        EXPECT_EQ(SecilenSoforPlakasi, c.secildi ? QStringLiteral("35 EF 56") : QString());
    }
}

TEST_F(NakliyeTanim, TheDriverCardRefusesMissingNamesFindsByF7AndAsksWhenClosedWithChanges) {
    formdaAc<TK_NakSofF>("ofrKayt1", &NakliyeTanim::sofor, [&](TK_NakSofF& k) {
        EXPECT_EQ(sofor().recordCount(), 4);
        // The cards in these tests share their keys: Ctrl+F2 starts a new record, Alt+F2 saves, F3
        // cancels and Ctrl+F3 deletes.
        tus(&k, Qt::Key_F2, Qt::ControlModifier);
        ASSERT_EQ(sofor().state(), db::DataSetState::Insert);
        EXPECT_EQ(sofor().fieldByName(QStringLiteral("KY_TARIHI")).asDate(), finans::Bugun());
        const struct {
            QWidget* kutu;
            const char* metin;
            const char* mesaj;
            // The steps build on each other in one record: with the first name alone the surname
            // is asked for, with both names the plate, and with all three the save goes through.
            // The null message marks the step that must succeed.
            QWidget* odak;
        } adimlar[] = {{k.DBEditADI, "Veli", "Şoförün Soyadını girmelisiniz...", k.DBEditSOYADI},
                       {k.DBEditSOYADI, "Can", "Plakayı girmelisiniz...", k.DBEditPLAKA},
                       {k.DBEditPLAKA, "41 KL 90", nullptr, nullptr}};
        for (const auto& a : adimlar) {
            yaz(a.kutu, U(a.metin));
            // The list gathers the messages shown, so it is emptied before the save to hold this
            // step's refusal alone.
            mesajlar.clear();
            tus(a.kutu, Qt::Key_F2, Qt::AltModifier);
            if (a.mesaj) {
                EXPECT_EQ(mesajlar, QStringList{U(a.mesaj)});
                EXPECT_EQ(QApplication::focusWidget(), a.odak);
                EXPECT_EQ(sofor().state(), db::DataSetState::Insert);
            }
        }
        EXPECT_EQ(sofor().state(), db::DataSetState::Browse) << mesajlar.join('|').toStdString();
        EXPECT_EQ(sql(QStringLiteral("SELECT ADI || ' ' || SOYADI FROM NAK_SOFOR WHERE PLAKA='41 KL 90'")).toString(), U("Veli Can"));
        // F7 while editing is refused and keeps the edit
        yaz(k.DBEditTEL1, QStringLiteral("555"));
        mesajlar.clear();
        tus(&k, Qt::Key_F7);
        EXPECT_EQ(mesajlar, QStringList{U("Öncelikle kaydı tamamlayınız.")});
        EXPECT_EQ(sofor().state(), db::DataSetState::Edit);
        // Cancels the edit, so the number 555 is dropped and the card is back in browse, as the
        // next F7 needs. The count at the end of the test confirms that it was never stored.
        tus(&k, Qt::Key_F3);
        // F7 in browse: the card stands on the driver chosen
        aramada([&](TA_NakliyeSoforAraF& a) {
            yaz(a.Edit1, QStringLiteral("fah"));
            tus(a.Edit1, Qt::Key_F2);
            tus(a.Edit1, Qt::Key_Return);
        });
        tus(&k, Qt::Key_F7);
        EXPECT_EQ(sofor().fieldByName(QStringLiteral("BLNK_SFKODU")).asFloat(), 2.0);
        EXPECT_EQ(k.DBEditADI->text(), QStringLiteral("Fahri"));
        // closing with a change: Cancel stays with the change, No drops it
        yaz(k.DBEditTEL2, QStringLiteral("777"));
        // Tab takes the focus out of the box, so the change is complete before the card is asked
        // to close.
        tus(k.DBEditTEL2, Qt::Key_Tab);
        // Queues the answer for the next question. Cancel must leave both the card and the edit
        // open, which is why the same change can be closed again with No below.
        cevaplar = {mrCancel};
        mesajlar.clear();
        k.close();
        EXPECT_TRUE(k.isVisible());
        EXPECT_EQ(mesajlar.size(), 1);
        EXPECT_EQ(sofor().state(), db::DataSetState::Edit);
        cevaplar = {mrNo};
        k.close();
        EXPECT_FALSE(k.isVisible());
    });
    // Leaving the card must also close its dataset, not just hide the window.
    EXPECT_FALSE(sofor().active());
    EXPECT_EQ(say(QStringLiteral("SELECT COUNT(*) FROM NAK_SOFOR WHERE TEL2='777' OR TEL1='555'")), 0);
}

TEST_F(NakliyeTanim, PointsFollowTheLineAndOneCloseQuestionCoversBoth) {
    formdaAc<TK_NakHtNkF>("HatveNoktaKaytlar1", &NakliyeTanim::hat, [&](TK_NakHtNkF& f) {
        db::DataSet& n = D_Nakliye->Nokta_Ds;
        EXPECT_EQ(hat().recordCount(), 2);
        EXPECT_EQ(n.recordCount(), 2) << "the first line's points";
        // a new line: its points closed while typed, an empty list open once it is saved
        tus(&f, Qt::Key_F2, Qt::ControlModifier);
        // An unsaved line cannot own points yet, so the point list stays closed until the save
        // gives it a line to belong to.
        EXPECT_FALSE(n.active());
        yaz(f.DBEditHAT, QStringLiteral("DA'G"));
        EXPECT_EQ(f.DBEditHAT->text(), QStringLiteral("DAG")) << "the apostrophe is dropped";
        tus(f.DBEditHAT, Qt::Key_F2, Qt::AltModifier);
        EXPECT_EQ(hat().state(), db::DataSetState::Browse) << mesajlar.join('|').toStdString();
        ASSERT_TRUE(n.active());
        EXPECT_EQ(n.recordCount(), 0);
        // a nameless line is refused and stays in edit
        tus(&f, Qt::Key_F2, Qt::ControlModifier);
        mesajlar.clear();
        tus(&f, Qt::Key_F2, Qt::AltModifier);
        EXPECT_EQ(mesajlar, QStringList{U("Hat adını girmelisiniz...")});
        EXPECT_EQ(hat().state(), db::DataSetState::Insert);
        tus(&f, Qt::Key_F3);
        // back on MERKEZ: a point and the line edited, closing answered No drops both
        hat().locate(QStringLiteral("HAT"), QStringLiteral("MERKEZ"));
        ASSERT_EQ(n.recordCount(), 2);
        yaz(f.DBEditNOKTA, QStringLiteral("DEPO2"));
        tus(f.DBEditNOKTA, Qt::Key_Tab);
        EXPECT_EQ(hat().state(), db::DataSetState::Edit) << "editing a point edits its line";
        yaz(f.DBEditHAT_ACIKLAMA, QStringLiteral("ana hat"));
        tus(f.DBEditHAT_ACIKLAMA, Qt::Key_Tab);
        // A single answer is queued although both line and point were changed, so a second
        // question would show in the message count below.
        cevaplar = {mrNo};
        mesajlar.clear();
        f.close();
        EXPECT_EQ(mesajlar.size(), 1) << "one question";
        EXPECT_FALSE(f.isVisible());
    });
    EXPECT_EQ(say(QStringLiteral("SELECT COUNT(*) FROM NAK_NOKTA WHERE NOKTA='DEPO2'")), 0);
    EXPECT_EQ(say(QStringLiteral("SELECT COUNT(*) FROM NAK_HAT WHERE ACIKLAMA='ana hat'")), 0);
    // DAG was saved before the card was closed, so answering No to the later changes must not undo
    // it.
    EXPECT_EQ(say(QStringLiteral("SELECT COUNT(*) FROM NAK_HAT WHERE HAT='DAG'")), 1);

    // a point renamed and closed with Yes is saved
    formdaAc<TK_NakHtNkF>("HatveNoktaKaytlar1", &NakliyeTanim::hat, [&](TK_NakHtNkF& f) {
        yaz(f.DBEditNOKTA, QStringLiteral("ANTREPO"));
        tus(f.DBEditNOKTA, Qt::Key_Tab);
        cevaplar = {mrYes};
        f.close();
        EXPECT_FALSE(f.isVisible());
    });
    EXPECT_EQ(say(QStringLiteral("SELECT COUNT(*) FROM NAK_NOKTA WHERE NOKTA='ANTREPO' AND BLNK_HTKODU=1")), 1);

    // a line deleted: No keeps it with its points, Yes takes both
    for (int cevapNo : {mrNo, mrYes}) {
        formdaAc<TK_NakHtNkF>("HatveNoktaKaytlar1", &NakliyeTanim::hat, [&](TK_NakHtNkF& f) {
            ASSERT_TRUE(hat().locate(QStringLiteral("HAT"), QStringLiteral("MERKEZ")));
            cevaplar = {cevapNo};
            tus(&f, Qt::Key_F3, Qt::ControlModifier);
        });
        // One line left means two points left, none means none, hence 2 * kalan. The points are
        // counted by line key, so the renaming above does not matter.
        const int kalan = cevapNo == mrNo ? 1 : 0;
        EXPECT_EQ(say(QStringLiteral("SELECT COUNT(*) FROM NAK_HAT WHERE BLNK_HTKODU=1")), kalan);
        EXPECT_EQ(say(QStringLiteral("SELECT COUNT(*) FROM NAK_NOKTA WHERE BLNK_HTKODU=1")), 2 * kalan);
    }
    // The point of SAHIL must survive, since the delete may take the points of its own line and no
    // others.
    EXPECT_EQ(say(QStringLiteral("SELECT COUNT(*) FROM NAK_NOKTA WHERE BLNK_HTKODU=2")), 1);
}

TEST_F(NakliyeTanim, TheTripCardShowsTheTripAskedForWithItsDriverAndTheUnitList) {
    seferler();
    // The units are entered in an order that is not alphabetical, so the combo check below would
    // notice if they were sorted by name. The combo also starts with a blank entry.
    for (auto [birim, no] : {std::pair{"Ton", 1}, std::pair{"KG", 2}, std::pair{"Palet", 3}})
        calistir(QStringLiteral("INSERT INTO STOK_BIRIM_TANIM (BLKODU, BIRIMI) VALUES (?, ?)"), {no, QString::fromLatin1(birim)});
    const struct {
        double acilacak;
        const char* sevkNo;
        const char* sofor;
        const char* plaka;
        // A null field means that the case names no fixed value: the trip is then compared with
        // the first row of the table, and the driver with the key read from the dataset. Code 0
        // asks for no particular trip; 77 does not exist and must give the message while still
        // showing a trip.
        const char* mesaj;
    } cases[] = {{0, nullptr, nullptr, nullptr, nullptr},
                 {2, "S-2", "Fahri Ahiska", "06 CD 34", nullptr},
                 {1, "S-1", "Ahmet Kaya", "34 AB 12", nullptr},
                 {77, nullptr, nullptr, nullptr, "Aktif Sevk kayıdı bulunamadı, Silinmiş olabilir !"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.acilacak);
        // The wanted trip is handed to the card through this global. The card must set it back to
        // 0, as checked after it closes, or the next opening would ask for the same trip again.
        AcilacakNakliyeKodu = c.acilacak;
        mesajlar.clear();
        formdaAc<TK_NakSevkF>("SevkKayt1", &NakliyeTanim::sevk, [&](TK_NakSevkF& k) {
            // the menu shows the first trip the table gives
            const QString ilk = sql(QStringLiteral("SELECT FIRST 1 SEVK_NO FROM NAK_SEVK")).toString();
            EXPECT_EQ(k.DBEditSEVK_NO->text(), c.sevkNo ? QString::fromLatin1(c.sevkNo) : ilk);
            // each trip with its own driver's name and plate
            const double sf = sevk().fieldByName(QStringLiteral("BLNK_SFKODU")).asFloat();
            // Just two trips exist, with drivers 1 and 2, so any key other than 1 can be taken as
            // Fahri Ahiska.
            EXPECT_EQ(k.DBEditSOFOR->text(), c.sofor ? QString::fromLatin1(c.sofor) : QString::fromLatin1(sf == 1 ? "Ahmet Kaya" : "Fahri Ahiska"));
            EXPECT_EQ(k.DBEditPLAKA->text(), c.plaka ? QString::fromLatin1(c.plaka) : QString::fromLatin1(sf == 1 ? "34 AB 12" : "06 CD 34"));
            EXPECT_EQ(mesajlar, c.mesaj ? QStringList{U(c.mesaj)} : QStringList{});
            QStringList birimler;
            for (int i = 0; i < k.DBComboTONAJ_BIRIM->count(); ++i) birimler << k.DBComboTONAJ_BIRIM->itemText(i);
            EXPECT_EQ(birimler, (QStringList{QStringLiteral(" "), QStringLiteral("Ton"), QStringLiteral("KG"), QStringLiteral("Palet")}));
            EXPECT_TRUE(k.SevkDetaylari->isEnabled());
        });
        EXPECT_EQ(AcilacakNakliyeKodu, 0);
    }
}

TEST_F(NakliyeTanim, ATripNeedsADriverAndItsDeleteTakesItsExpenses) {
    // Needed before the first save: S-9 must not be given key 1 or 2, because seferler() inserts
    // those two later in this test.
    calistir(QStringLiteral("ALTER SEQUENCE SEVK_GEN RESTART WITH 100"));
    // no trips: a driver chosen starts a new trip with that driver
    formdaAc<TK_NakSevkF>("SevkKayt1", &NakliyeTanim::sevk, [&](TK_NakSevkF& k) {
        ASSERT_TRUE(sevk().isEmpty());
        // The search is prepared before the click, since the click returns only after the dialog
        // has closed.
        aramada([&](TA_NakliyeSoforAraF& a) {
            yaz(a.Edit1, QStringLiteral("ahm"));
            tus(a.Edit1, Qt::Key_F2);
            tus(a.Edit1, Qt::Key_Return);
        });
        QTest::mouseClick(k.SoforSec, Qt::LeftButton);
        // The search dialog was the active window. The card is made active again so that focus and
        // the keys that follow reach it.
        QApplication::setActiveWindow(&k);
        QApplication::processEvents();
        ASSERT_EQ(sevk().state(), db::DataSetState::Insert);
        EXPECT_EQ(sevk().fieldByName(QStringLiteral("BLNK_SFKODU")).asFloat(), 1.0);
        EXPECT_EQ(k.DBEditSOFOR->text(), QStringLiteral("Ahmet Kaya"));
        EXPECT_EQ(k.DBEditPLAKA->text(), QStringLiteral("34 AB 12"));
        yaz(k.DBEditSEVK_NO, QStringLiteral("S-9"));
        tus(k.DBEditSEVK_NO, Qt::Key_F2, Qt::AltModifier);
        EXPECT_EQ(sevk().state(), db::DataSetState::Browse) << mesajlar.join('|').toStdString();
        // the link removed: the save is refused and the trip stays in edit
        QTest::mouseClick(k.SoforKopar, Qt::LeftButton);
        QApplication::processEvents();
        EXPECT_EQ(k.DBEditSOFOR->text(), U("<Şoför Seçimi Yapılmadı>"));
        mesajlar.clear();
        tus(&k, Qt::Key_F2, Qt::AltModifier);
        EXPECT_EQ(mesajlar, QStringList{U("Şoför bilgisini boş geçemezsiniz !")});
        EXPECT_EQ(sevk().state(), db::DataSetState::Edit);
        tus(&k, Qt::Key_F3);
        EXPECT_EQ(k.DBEditSOFOR->text(), QStringLiteral("Ahmet Kaya"));
    });
    EXPECT_EQ(sql(QStringLiteral("SELECT BLNK_SFKODU FROM NAK_SEVK WHERE SEVK_NO='S-9'")).toDouble(), 1.0);

    seferler();
    for (int cevapNo : {mrNo, mrYes}) {
        // Set again in each pass because the card clears it on opening. Without it the card would
        // open on the first trip of the table, which need not be S-2.
        AcilacakNakliyeKodu = 2;
        formdaAc<TK_NakSevkF>("SevkKayt1", &NakliyeTanim::sevk, [&](TK_NakSevkF& k) {
            ASSERT_EQ(k.DBEditSEVK_NO->text(), QStringLiteral("S-2"));
            cevaplar = {cevapNo};
            tus(&k, Qt::Key_F3, Qt::ControlModifier);
        });
        const int kalan = cevapNo == mrNo ? 1 : 0;
        EXPECT_EQ(say(QStringLiteral("SELECT COUNT(*) FROM NAK_SEVK WHERE BLNK_SVKODU=2")), kalan);
        // Trip 2 starts with two expenses: No leaves 1 trip and 2 expenses, Yes leaves 0 and 0.
        EXPECT_EQ(say(QStringLiteral("SELECT COUNT(*) FROM NAK_HARCAMA WHERE BLNK_SVKODU=2")), 2 * kalan);
    }
    EXPECT_EQ(say(QStringLiteral("SELECT COUNT(*) FROM NAK_SEVK")), 2) << "S-9 and S-1 stay";
}

TEST_F(NakliyeTanim, TheSlipCardTakesTheDriverChosenInTheSearch) {
    cari("GONDEREN", U("Gönderen Ltd"));
    formdaAc<TK_NakliyeF>("esellmFii1", &NakliyeTanim::sofor, [&](TK_NakliyeF& f) {
        EXPECT_TRUE(f.SoforBul->isEnabled());
        EXPECT_TRUE(f.HatNokta->isEnabled());
        // Prepares the account choice before F5, which starts the new slip; the state check below
        // fails with the collected messages if no slip was begun.
        cariSecilince(QStringLiteral("GONDEREN"));
        tus(&f, Qt::Key_F5);
        QApplication::setActiveWindow(&f);
        ASSERT_EQ(D_Nakliye->Nakliye_Ds.state(), db::DataSetState::Insert) << mesajlar.join('|').toStdString();
        aramada([&](TA_NakliyeSoforAraF& a) {
            // Searches by surname, so "kay" finds Kaya. The slip must then receive the full name
            // "Ahmet Kaya" and the plate as text in its own fields.
            a.RadioButton2->click();
            yaz(a.Edit1, QStringLiteral("kay"));
            tus(a.Edit1, Qt::Key_F2);
            tus(a.Edit1, Qt::Key_Return);
        });
        f.SoforBul->trigger();
        QApplication::processEvents();
        EXPECT_EQ(D_Nakliye->Nakliye_Ds.fieldByName(QStringLiteral("SOFOR")).asString(), QStringLiteral("Ahmet Kaya"));
        EXPECT_EQ(D_Nakliye->Nakliye_Ds.fieldByName(QStringLiteral("PLAKA")).asString(), QStringLiteral("34 AB 12"));
        // Drops the unfinished slip, so the card closes with no pending insert and this test needs
        // no queued answer.
        D_Nakliye->Nakliye_Ds.cancel();
    });
}

} // namespace
