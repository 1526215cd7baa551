/*
 * Opens the program's shared windows for real and checks what they show, what they answer and what
 * they leave behind. Modal calls block, so a test first queues a zero-delay timer; the timer fires
 * inside the window's own event loop, looks at the controls, presses keys or buttons, and the
 * blocked call then returns its result. The fixtures publish their own genel and pgf objects
 * through global pointers, and a message hook decides whether a text lands in a list or opens a
 * window. Derived fixtures add a list form with filter boxes, a document area or a navigator over
 * one record, and call the base SetUp first and the base TearDown last.
 */
#include "tests/support/TestHome.h"
#include "core/general/FileSearch.h"
#include "core/general/ZtGenel.h"
#include "platform/db/Field.h"
#include "platform/db/MemDataSet.h"
#include "shell/services/K_PGFFiltreCutomizeU.h"
#include "shell/services/K_PGFFiltreOzelKriterU.h"
#include "shell/services/K_PGFMesajU.h"
#include "shell/services/K_PGFTaskMenuU.h"
#include "shell/mainwindow/K_TessaroGenelForm.h"
#include "shell/services/ZtProjeGenelForm.h"
#include "tests/support/MesajKaydi.h"
#include "tests/support/Modal.h"
#include "ui/controls/ZtDBControls.h"
#include "ui/controls/ZtDBNavigator.h"
#include "ui/filter/ZtFiltreKontrol.h"
#include "ui/filter/ZtOzelFiltre.h"
#include "ui/forms/ZTFormHeader.h"
#include "ui/forms/ZtPopupU.h"
#include "ui/grid/ZTRXDBGrid.h"

#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>
#include <gtest/gtest.h>

namespace {

QString U(const char* t) { return QString::fromUtf8(t); }

// Base of the fixtures here. The code under test finds genel and pgf through the globals ZtGenel1
// and ZtProjeGenelForm1, so both are members that live as long as one test.
class ProjeGenelFormTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Moves the home folder into the test's temporary directory, which QTemporaryDir deletes
        // again; restoreHome in TearDown ends this.
        qputenv("LUMORA_HOME", dir.path().toUtf8());
        ZtGenel1 = &genel;
        // While the hook is set, a message is appended to mesajlar and no window opens. Tests that
        // want the real window set the hook to nullptr first.
        genel.FOnMessageHook = testdb::mesajKaydi(mesajlar);
        genel.LoginUserName = QStringLiteral("ALI");
        pgf.SetComponent(&genel, nullptr, nullptr, 1, 0);
        ZtProjeGenelForm1 = &pgf;
        // Both lists are shared by the whole process and not held by genel, so entries of an
        // earlier test would still be there.
        ztfiltre::SubstitutionList().clear();
        ztfiltre::BracketList().clear();
    }
    void TearDown() override {
        ZtGenel1 = nullptr;
        genel.FileSearch = nullptr;
        testdb::restoreHome();
    }
    // Runs f on the modal window once it is open, then closes whatever is left open.
    template <class F> void acikken(F f) {
        // Must be called before the blocking call: the timer can fire only once the window's event
        // loop runs. f is copied, but what it captured by reference has to live until the window
        // closes. An ASSERT inside f leaves only f, so closeActive still runs and a failed check
        // does not leave the test hanging in exec.
        QTimer::singleShot(0, [f] {
            f();
            testmodal::closeActive();
        });
    }
    QTemporaryDir dir;
    TZtTessaroGenelCmp genel;
    TZtProjeGenelForm pgf;
    QStringList mesajlar;
};

TEST_F(ProjeGenelFormTest, TheLongMessageWindowShowsItsTextAndClosesEmpty) {
    // a hook that takes the message shows no window
    UzunMesajGoster(QStringLiteral("eksik bilgiler"));
    // The hook received the text unchanged, and the call returned without any timer to close a
    // window.
    EXPECT_EQ(mesajlar, QStringList{QStringLiteral("eksik bilgiler")});
    genel.FOnMessageHook = nullptr;
    TK_PGFMesajF& f = *pgf.K_MesajF;
    // Set from inside the timer, so the test can tell that the long message window itself was the
    // modal one while the checks ran.
    bool gosterildi = false;
    QTimer::singleShot(0, [&] {
        gosterildi = testmodal::is(&f);
        EXPECT_EQ(f.Memo1->toPlainText(), QStringLiteral("Yazdırma durumları aşağıdadır;\n\nA: tamam"));
        EXPECT_TRUE(f.Memo1->isReadOnly());
        // The window has two button panels: PanelTAMAM for a plain message, PanelMESAJ for a
        // question. Exactly one is shown here.
        EXPECT_FALSE(f.PanelTAMAM->isHidden());
        EXPECT_TRUE(f.PanelMESAJ->isHidden());
        EXPECT_EQ(f.ZTFormHeader1->Title(), U("Sistem Mesajları"));
        QTest::keyClick(&f, Qt::Key_Return);  // Enter is "Tamam"
        EXPECT_FALSE(f.isVisible());
    });
    // Blocks until the Enter key sent by the timer closes the window; the lines below see the
    // state after closing.
    UzunMesajGoster(U("Yazdırma durumları aşağıdadır;\n\nA: tamam"));
    EXPECT_TRUE(gosterildi);
    // The same form object serves the next message, so closing has to empty the memo or the old
    // text would turn up again.
    EXPECT_TRUE(f.Memo1->toPlainText().isEmpty());
    // Enter closes with Accepted, as the button would.
    EXPECT_EQ(f.result(), int(QDialog::Accepted));

    // an empty message shows an empty memo; Esc closes
    acikken([&] {
        EXPECT_TRUE(f.Memo1->toPlainText().isEmpty());
        QTest::keyClick(&f, Qt::Key_Escape);
        EXPECT_FALSE(f.isVisible());
    });
    UzunMesajGoster(QString());
}

TEST_F(ProjeGenelFormTest, ShowingTheLongMessageWindowTwiceTranslatesItOnce) {
    // a second pass would turn "Onay" into "Onay Onay"
    const QString lng = dir.filePath(QStringLiteral("english.lng"));
    QFile d(lng);
    ASSERT_TRUE(d.open(QIODevice::WriteOnly));
    // Each line maps a shown text to its translation. The third line is the trap: one pass makes
    // "Tamam" into "Onay", and a second pass over the already translated caption would find "Onay"
    // and make it "Onay Onay".
    d.write("Dil=Header\r\nTamam=Onay\r\nOnay=Onay Onay\r\n");
    // Closed before SetFilename, so the buffered lines are on disk when the search object opens
    // the file.
    d.close();
    TFileSearch fs;
    fs.SetFilename(lng);
    // genel keeps only the address of the local fs; TearDown sets the pointer back to null.
    genel.FileSearch = &fs;
    genel.FOnMessageHook = nullptr;
    TK_PGFMesajF& f = *pgf.K_MesajF;
    // Two showings of one form object: the first translates the captions, the second must leave
    // them as they are.
    for (int i = 0; i < 2; ++i) {
        acikken([&] { EXPECT_EQ(f.BtnTAMAM->text(), QStringLiteral("Onay")); });
        UzunMesajGoster(QStringLiteral("x"));
    }
    // The flag stays set on the form after the first showing, which is how the form can know its
    // captions are done.
    EXPECT_TRUE(f.TranslatedLang);
}

// Runs the question form through its four ways of answering. "Evet" gives 6; "Hayır", Esc and
// Enter on a focused "Hayır" give 7, so leaving without a choice counts as a no.
TEST_F(ProjeGenelFormTest, TheQuestionFormAnswersSixOrSevenAndLimitsItsMemo) {
    genel.FOnMessageHook = nullptr;
    TK_PGFMesajF& f = *pgf.K_MesajF;
    struct Durum {
        const char* tus;  // "evet", "hayir", "esc", "enter": Enter on the focused "Hayır"
        // Where the focus starts: 1 is BtnEVET, 2 is BtnHAYIR, 0 is the memo. The Esc row starts
        // on "Evet" and still expects 7.
        qint16 odak;
        int sonuc;
    };
    for (const Durum& d : {Durum{"evet", 1, 6}, {"hayir", 0, 7}, {"esc", 1, 7}, {"enter", 2, 7}}) {
        // Sets the texts, the starting focus and the memo limit on the reused form; exec comes
        // later. The empty captions make the buttons fall back to "Evet" and "Hayır".
        f.MesajAyarla(QStringLiteral("Soru"), QStringLiteral("uzun metin"), QStringLiteral("Devam?"), d.odak, 0, {}, {},
                      true, true);
        acikken([&] {
            EXPECT_TRUE(f.PanelTAMAM->isHidden());
            EXPECT_FALSE(f.PanelMESAJ->isHidden());
            EXPECT_EQ(f.ZTFormHeader1->Title(), QStringLiteral("Soru"));
            EXPECT_EQ(f.LabelMESAJ->text(), QStringLiteral("Devam?"));
            EXPECT_EQ(f.BtnEVET->text(), QStringLiteral("Evet"));
            EXPECT_EQ(f.BtnHAYIR->text(), U("Hayır"));
            // Translates the focus number of the row into the widget expected to hold it. The
            // casts give the three branches one common pointer type.
            QWidget* odak = d.odak == 1 ? static_cast<QWidget*>(f.BtnEVET)
                            : d.odak == 2 ? static_cast<QWidget*>(f.BtnHAYIR)
                                          : static_cast<QWidget*>(f.Memo1);
            // focusWidget asks the form for its own focus child, so the check does not depend on
            // the window system having activated the window.
            EXPECT_EQ(f.focusWidget(), odak) << d.tus;
            EXPECT_TRUE(f.Memo1->isReadOnly());
            const QByteArray t(d.tus);
            if (t == "evet") f.BtnEVET->click();
            else if (t == "hayir") f.BtnHAYIR->click();
            else if (t == "esc") QTest::keyClick(&f, Qt::Key_Escape);
            else QTest::keyClick(&f, Qt::Key_Return);
        });
        EXPECT_EQ(f.exec(), d.sonuc) << d.tus;
        // After an answer the form is back in its plain state: question panel hidden and
        // AktifButons 0. Without that reset the next UzunMesajGoster would come up with question
        // buttons.
        EXPECT_TRUE(f.PanelMESAJ->isHidden());
        EXPECT_EQ(f.AktifButons, 0);
    }
    // Enter with the memo focused answers nothing
    f.MesajAyarla(QStringLiteral("Soru"), QString(), QStringLiteral("Devam?"), 0, 5, QStringLiteral("Kaydet"),
                  QStringLiteral("Vazgeç"), false, true);
    acikken([&] {
        QTest::keyClick(&f, Qt::Key_Return);
        // In the memo Enter belongs to the text, so the window stays open and no answer is given.
        EXPECT_TRUE(f.isVisible());
        EXPECT_FALSE(f.Memo1->isReadOnly());
        // Seven characters go in as one insert and the limit of 5 keeps the first five: "1234567"
        // becomes "12345". The limit therefore holds for pasted text as well as for single keys.
        f.Memo1->insertPlainText(QStringLiteral("1234567"));
        EXPECT_EQ(f.Memo1->toPlainText(), QStringLiteral("12345"));
        EXPECT_EQ(f.BtnEVET->text(), QStringLiteral("Kaydet"));
        EXPECT_FALSE(f.BtnEVET->isEnabled());
        // This question offers no close button in its title bar, so the answer has to come from
        // the buttons or the keyboard.
        EXPECT_FALSE(f.windowFlags().testFlag(Qt::WindowCloseButtonHint));
        // "Evet" is disabled in this round, so "Hayır" ends the window and exec returns 7.
        f.BtnHAYIR->click();
    });
    EXPECT_EQ(f.exec(), 7);
    // the plain form after a question shows "Tamam" again
    acikken([&] {
        EXPECT_FALSE(f.PanelTAMAM->isHidden());
        EXPECT_TRUE(f.PanelMESAJ->isHidden());
    });
    UzunMesajGoster(QStringLiteral("x"));
}

TEST_F(ProjeGenelFormTest, TheListViewWindowNumbersItsRows) {
    TK_PGFMesajLVF& f = *pgf.K_MesajLVF;
    // Arguments are the column titles, the rows, the window title, the note, then the separators
    // for cells and for rows. "F1|Tamam;F2|Hata;F3" splits at ";" into three rows and each of
    // those at "|" into cells.
    f.MesajAyarla(QStringLiteral("Belge|Durum"), QStringLiteral("F1|Tamam;F2|Hata;F3"), QString(), QStringLiteral("  "),
                  QStringLiteral("|"), QStringLiteral(";"));
    // An empty title falls back to the standard one.
    EXPECT_EQ(f.ZTFormHeader1->Title(), U("Sistem Mesajları"));
    // The note is two blanks and counts as no note, so the bottom panel stays hidden.
    EXPECT_TRUE(f.PanelALT->isHidden());
    // Two titles plus the leading "#" column make three, so data cells start at index 1.
    ASSERT_EQ(f.ListView1->columnCount(), 3);
    EXPECT_EQ(f.ListView1->headerItem()->text(0), QStringLiteral("#"));
    EXPECT_EQ(f.ListView1->headerItem()->text(2), QStringLiteral("Durum"));
    EXPECT_EQ(f.ListView1->columnWidth(0), 25);
    ASSERT_EQ(f.ListView1->topLevelItemCount(), 3);
    // Row numbers count from 1: the item at index 1 shows "2".
    EXPECT_EQ(f.ListView1->topLevelItem(1)->text(0), QStringLiteral("2"));
    EXPECT_EQ(f.ListView1->topLevelItem(1)->text(2), QStringLiteral("Hata"));
    // "F3" has no second cell; the missing value shows as empty and the row is kept.
    EXPECT_EQ(f.ListView1->topLevelItem(2)->text(2), QString());

    f.MesajAyarla(QStringLiteral("A"), QStringLiteral("x"), QStringLiteral("Başlık"), QStringLiteral("Not"),
                  QStringLiteral("|"), QStringLiteral(";"));
    EXPECT_EQ(f.ListView1->topLevelItemCount(), 1) << "the list starts empty";
    EXPECT_EQ(f.ZTFormHeader1->Title(), U("Başlık"));
    EXPECT_FALSE(f.PanelALT->isHidden());
    acikken([&] { f.BtnTAMAM->click(); });
    // The button of this window ends it with Rejected, unlike Enter in the long message window, so
    // the result code says that it was closed and is no answer.
    EXPECT_EQ(f.exec(), int(QDialog::Rejected));
}

// A list form: a scroll box of custom filter boxes and the fields of its query.
class AlanSeciciTest : public ProjeGenelFormTest {
protected:
    void SetUp() override {
        ProjeGenelFormTest::SetUp();
        RegisterFiltreAyar();
        liste.setObjectName(QStringLiteral("f_Liste"));
        // The scroll area is a child of liste and is deleted with it.
        scroll = new QScrollArea(&liste);
        scroll->setObjectName(QStringLiteral("SCRL_OZEL"));
        scroll->resize(200, 300);
        // Six fields, each there for one rule of the picker: KODU gets a box beforehand, ADI has a
        // quoted origin, BAKIYE comes from a second table, HESAP is calculated, ORAN is a data
        // field without an origin, and GIZLI is passed as excluded.
        struct Alan {
            const char* ad;
            db::FieldType tip;
            const char* koken;
            db::FieldKind tur;
        } alanlar[] = {{"KODU", db::FieldType::String, "CARI.KODU", db::FieldKind::Data},
                       {"ADI", db::FieldType::String, "\"CARI\".\"ADI\"", db::FieldKind::Data},
                       {"BAKIYE", db::FieldType::Float, "CARIHR.BAKIYE", db::FieldKind::Data},
                       {"HESAP", db::FieldType::Float, "", db::FieldKind::Calculated},
                       {"ORAN", db::FieldType::Float, "", db::FieldKind::Data},
                       {"GIZLI", db::FieldType::String, "CARI.GIZLI", db::FieldKind::Data}};
        // The origin, table and column, is what the picker shows and matches against existing
        // boxes, so it is set on each field before the query opens.
        for (const Alan& a : alanlar) q.addField(QString::fromLatin1(a.ad), a.tip, 20, a.tur).origin = QString::fromLatin1(a.koken);
        q.open();
        pgf.CreateFiltreOzelKriterForm();
        // A fatal failure in SetUp keeps the test body from running, so the tests may dereference
        // the form without checking.
        ASSERT_TRUE(pgf.K_FiltreOzelKriterF);
    }
    void TearDown() override {
        // The picker goes first, while ZtGenel1 still points to genel; the base TearDown clears
        // that pointer. Deleting null does no harm if SetUp stopped early.
        delete pgf.K_FiltreOzelKriterF.data();
        ProjeGenelFormTest::TearDown();
    }
    // Reads the shown texts by walking the list's own cursor and then returns it to the first row.
    // A test that needs another current row has to move there after this call.
    QStringList gorunen() {
        QStringList r;
        db::DataSet& t = pgf.K_FiltreOzelKriterF->Liste_T;
        for (t.first(); !t.eof(); t.next()) r << t.fieldByName(QStringLiteral("F_GORUNTU")).asString();
        t.first();
        return r;
    }
    // The titles of the filter boxes now in the scroll area. Before the first box is made there
    // may be no inner widget at all, which gives an empty list.
    QStringList kutular() {
        QStringList r;
        for (QGroupBox* b : scroll->widget() ? scroll->widget()->findChildren<QGroupBox*>() : QList<QGroupBox*>())
            r << b->title();
        return r;
    }
    QWidget liste;
    QScrollArea* scroll = nullptr;
    db::MemDataSet q;
};

TEST_F(AlanSeciciTest, OffersTheFieldsWithoutABoxAndAddsOne) {
    TK_PGFFiltreOzelKriterF& f = *pgf.K_FiltreOzelKriterF;
    pgf.CreateFiltreOzelKriterForm();
    EXPECT_EQ(pgf.K_FiltreOzelKriterF.data(), &f) << "made once";
    // Gives CARI.KODU a box in group G1, so the picker must not offer that field again.
    genel.FFormOzelFiltreCreate(QStringLiteral("Kodu"), QStringLiteral("CARI.KODU"), db::FieldType::String, scroll, {},
                                QStringLiteral("G1"));
    // The table names and the group names run in parallel: CARI belongs to G1, CARIHR to G2. The
    // last list excludes a field by its name.
    f.AlanEkle(q, scroll, nullptr, {}, {QStringLiteral("CARI"), QStringLiteral("CARIHR")},
               {QStringLiteral("G1"), QStringLiteral("G2")}, {QStringLiteral("GIZLI")});
    EXPECT_EQ(f.ListeDrm, TK_PGFFiltreOzelKriterF::ldEkle);
    // sorted by the shown text; calculated, origin-less, excluded and boxed fields left out
    EXPECT_EQ(gorunen(), (QStringList{QStringLiteral("CARI.ADI"), QStringLiteral("CARIHR.BAKIYE")}));
    // Replaces the table part of the shown texts with "T"; the order stays as it was.
    f.TranslateFields(QStringLiteral("T"));
    EXPECT_EQ(gorunen(), (QStringList{QStringLiteral("T.ADI"), QStringLiteral("T.BAKIYE")}));

    // typing into the grid searches, without regard to case
    f.show();
    // The keys go to the grid but end up in the search box. "bak" matches inside "T.BAKIYE", so
    // the search is not tied to the start of the text.
    QTest::keyClicks(f.DBGrid1, QStringLiteral("bak"));
    EXPECT_EQ(f.EditLOCATE->text(), QStringLiteral("bak"));
    EXPECT_EQ(gorunen(), QStringList{QStringLiteral("T.BAKIYE")});
    // Backspace in the grid also edits the search text and does not act on the rows.
    QTest::keyClick(f.DBGrid1, Qt::Key_Backspace);
    EXPECT_EQ(f.EditLOCATE->text(), QStringLiteral("ba"));
    // Enter in "Ara" adds the box of the row, in its table's filter group
    QTest::keyClick(f.EditLOCATE, Qt::Key_K);
    QTest::keyClick(f.EditLOCATE, Qt::Key_Return);
    EXPECT_EQ(f.result(), int(QDialog::Accepted));
    // The new box is titled with the text shown in the list, the replaced table name included.
    EXPECT_EQ(kutular(), (QStringList{QStringLiteral("Kodu"), QStringLiteral("T.BAKIYE")}));
    bool grupta = false;
    // BAKIYE is a Float field and so gets a calc edit. Its table CARIHR is second in the list of
    // tables, so its group must be the second one, G2.
    for (auto* e : scroll->widget()->findChildren<TZtFiltreCalcEdit*>()) grupta |= e->F_FiltreGrubu == QLatin1String("G2");
    EXPECT_TRUE(grupta);
}

TEST_F(AlanSeciciTest, AnEmptyListRefusesEkle) {
    TK_PGFFiltreOzelKriterF& f = *pgf.K_FiltreOzelKriterF;
    f.AlanEkle(q, scroll, nullptr, {}, {}, {}, {});
    f.show();
    // A search text that matches nothing empties the list, so there is no current row to add.
    f.EditLOCATE->setText(QStringLiteral("yok böyle"));
    EXPECT_TRUE(gorunen().isEmpty());
    f.ZtWinButton1->click();
    // The hook is still set in this test, so the warning is recorded and opens no second window.
    EXPECT_EQ(mesajlar, QStringList{U("Öncelikle alanı seçmelisiniz.")});
    EXPECT_TRUE(f.isVisible()) << "the picker stays";
    EXPECT_TRUE(kutular().isEmpty());
}

TEST_F(AlanSeciciTest, TheCaptionComboPicksAndShowsTheFields) {
    TK_PGFFiltreOzelKriterF& f = *pgf.K_FiltreOzelKriterF;
    QComboBox combo;
    combo.addItems({U("Bakiye Tutarı"), U("Cari Adı")});
    // The field names run parallel to the captions: entry 0, "Bakiye Tutarı", stands for
    // CARIHR.BAKIYE, and entry 1 for CARI.ADI.
    combo.setProperty("FieldList", QStringList{QStringLiteral("CARIHR.BAKIYE"), QStringLiteral("CARI.ADI")});
    f.AlanEkle(q, nullptr, &combo, {}, {}, {}, {});
    // With a combo given, only the fields it names are offered, under its captions. KODU and GIZLI
    // are missing although they have an origin.
    EXPECT_EQ(gorunen(), (QStringList{U("Bakiye Tutarı"), U("Cari Adı")}));
    // pick mode: the chosen field is read back, nothing is added
    f.ListeDrm = TK_PGFFiltreOzelKriterF::ldSec;
    // Moves to "Cari Adı" after gorunen has put the cursor back on the first row.
    f.Liste_T.last();
    // The handler is called directly on a form that is not shown; in pick mode it only accepts,
    // and the caller reads the current row of Liste_T.
    f.ZtWinButton1Click();
    // F_NAME holds the bare field name, without the table that the origin carries.
    EXPECT_EQ(f.Liste_T.fieldByName(QStringLiteral("F_NAME")).asString(), QStringLiteral("ADI"));
    EXPECT_EQ(f.result(), int(QDialog::Accepted));

    // the check-list road: fields not yet in the list, added checked
    QListWidget liste2;
    liste2.addItem(QStringLiteral("CARI.ADI"));
    // CARI.ADI is already in the list and drops out. GIZLI is offered this time, as no exclusion
    // list is passed, and the fields without a usable origin stay out.
    f.AlanEkleGrup(q, &liste2, nullptr);
    EXPECT_EQ(gorunen(), (QStringList{QStringLiteral("CARI.GIZLI"), QStringLiteral("CARI.KODU"),
                                      QStringLiteral("CARIHR.BAKIYE")}));
    // gorunen left the cursor on the first row, so CARI.GIZLI is the field that gets added.
    f.ZtWinButton1Click();
    ASSERT_EQ(liste2.count(), 2);
    EXPECT_EQ(liste2.item(1)->text(), QStringLiteral("CARI.GIZLI"));
    EXPECT_EQ(liste2.item(1)->checkState(), Qt::Checked);
}

TEST_F(AlanSeciciTest, RemovingABoxListsTheBoxesSorted) {
    // "Kodu" is made before "Adi", so the expected order below can only come from sorting.
    for (const char* k : {"Kodu", "Adi"})
        genel.FFormOzelFiltreCreate(QString::fromLatin1(k), QStringLiteral("CARI.") + QString::fromLatin1(k).toUpper(),
                                    db::FieldType::String, scroll, {}, {});
    TK_PGFFiltreOzelKriterF& f = *pgf.K_FiltreOzelKriterF;
    // Fills the same list from the boxes in the scroll area instead of from a query, and turns the
    // form to its delete state.
    f.AlanSil(scroll);
    EXPECT_EQ(f.ListeDrm, TK_PGFFiltreOzelKriterF::ldSil);
    EXPECT_EQ(f.ZtWinButton1->text(), QStringLiteral("Sil"));
    EXPECT_EQ(gorunen(), (QStringList{QStringLiteral("Adi"), QStringLiteral("Kodu")}));
    // The last of the sorted rows is "Kodu"; after the click only "Adi" is left.
    f.Liste_T.last();
    f.ZtWinButton1Click();
    EXPECT_EQ(kutular(), QStringList{QStringLiteral("Adi")});
}

TEST_F(ProjeGenelFormTest, TheCustomiserTakesAndWritesBackAFilterControl) {
    // Parent of the controls below, which are therefore freed with it.
    QWidget form;
    auto* metin = new TZtFiltreEdit(&form);
    metin->setText(QStringLiteral("Ahmet"));
    // Starting values the window must take over: the operator, and a separator other than the
    // comma.
    metin->F_FilterType = ftLike2;
    metin->F_Ayirac = QLatin1Char('-');
    auto* sayi = new TZtFiltreEdit(&form);
    // The same control class serves text and numbers; its field type decides which list of
    // operators the window offers.
    sayi->F_FieldType = ftInteger;
    sayi->F_FilterType = ftIsNotNull;
    auto* tutar = new TZtFiltreCalcEdit(&form);
    tutar->F_FilterType = dftKucukEsit;
    QLineEdit baska(&form);

    // Returns false at once for a widget that is no filter control. No timer is queued here, so an
    // opened window would block the test.
    EXPECT_FALSE(pgf.ExecuteFiltreCustomizeForm(&baska)) << "no filter control";
    acikken([&] {
        // The window is made inside ExecuteFiltreCustomizeForm, so the test can reach it only as
        // the active modal widget.
        auto* f = qobject_cast<TK_PGFFiltreCutomizeF*>(QApplication::activeModalWidget());
        ASSERT_TRUE(f);
        EXPECT_TRUE(f->MetinFiltresi());
        EXPECT_EQ(f->Memo1->toPlainText(), QStringLiteral("Ahmet"));
        EXPECT_EQ(f->ComboKarsilastirma->count(), 13);
        // The combo starts on the operator the control holds: ftLike2 is the entry "LIKE %%".
        EXPECT_EQ(f->ComboKarsilastirma->currentText(), QStringLiteral("LIKE %%"));
        EXPECT_EQ(f->LabelAciklama->text(), U("Veri değerinin herhangi bir yerinde olanları filtreler"));
        EXPECT_TRUE(f->BtnJoker->isEnabled());
        EXPECT_EQ(f->ComboAyirac->currentText(), QStringLiteral("-"));
        // In the text list the position equals the enum value, so ftNotLike1 can be used as an
        // index. The change also switches the wildcard button off.
        f->ComboKarsilastirma->setCurrentIndex(ftNotLike1);
        EXPECT_FALSE(f->BtnJoker->isEnabled());
        // Each memo line is one value. On confirming, the lines are joined with the chosen
        // separator: "Ahmet" and "Mehmet" with the comma at index 0 give "Ahmet,Mehmet".
        f->Memo1->setPlainText(QStringLiteral("Ahmet\nMehmet"));
        f->ComboAyirac->setCurrentIndex(0);
        f->BtnTamamClick();
    });
    EXPECT_TRUE(pgf.ExecuteFiltreCustomizeForm(metin));
    EXPECT_EQ(metin->text(), QStringLiteral("Ahmet,Mehmet"));
    EXPECT_EQ(metin->F_FilterType, ftNotLike1);
    EXPECT_EQ(metin->F_Ayirac, QLatin1Char(','));

    // number filters: the short list, no separator, no memo
    struct Durum {
        QWidget* kontrol;
        const char* secili;
        // In the short list the position is not the enum value: position 8 has to come back as
        // ftEmpty for one control and position 6 as dftIsNull for the other.
        int yeni;  // position chosen in the list
        std::function<int()> sonuc;
        int beklenen;
    } durumlar[] = {
        {sayi, "IS NOT NULL", 8, [&] { return int(sayi->F_FilterType); }, int(ftEmpty)},
        {tutar, "<=", 6, [&] { return int(tutar->F_FilterType); }, int(dftIsNull)},
    };
    for (const Durum& d : durumlar) {
        acikken([&] {
            auto* f = qobject_cast<TK_PGFFiltreCutomizeF*>(QApplication::activeModalWidget());
            ASSERT_TRUE(f);
            EXPECT_FALSE(f->MetinFiltresi());
            // Nine entries against thirteen for text, so index 8 is the last one.
            EXPECT_EQ(f->ComboKarsilastirma->count(), 9);
            EXPECT_EQ(f->ComboKarsilastirma->currentText(), QString::fromLatin1(d.secili));
            EXPECT_FALSE(f->ComboAyirac->isEnabled());
            EXPECT_FALSE(f->Memo1->isEnabled());
            EXPECT_FALSE(f->BtnJoker->isEnabled());
            f->ComboKarsilastirma->setCurrentIndex(d.yeni);
            f->BtnTamamClick();
        });
        EXPECT_TRUE(pgf.ExecuteFiltreCustomizeForm(d.kontrol));
        EXPECT_EQ(d.sonuc(), d.beklenen) << d.secili;
    }
    // The separator combo is disabled for numbers, and confirming leaves the control's separator
    // alone.
    EXPECT_EQ(sayi->F_Ayirac, QLatin1Char(',')) << "unchanged";
}

TEST_F(ProjeGenelFormTest, TheWildcardListsAreKeptAndWrittenToTheUsersFolder) {
    ztfiltre::SubstitutionList() = {QStringLiteral("*")};
    QWidget form;
    auto* metin = new TZtFiltreEdit(&form);
    // A LIKE operator is needed for the wildcard button to be enabled.
    metin->F_FilterType = ftLike1;
    genel.DatabaseType = dbtSQLServer;
    acikken([&] {
        auto* f = qobject_cast<TK_PGFFiltreCutomizeF*>(QApplication::activeModalWidget());
        ASSERT_TRUE(f);
        ASSERT_TRUE(f->BtnJoker->isEnabled());
        f->BtnJokerClick();
        EXPECT_FALSE(f->PanelJoker->isHidden());
        EXPECT_EQ(f->MemoYok->toPlainText(), QStringLiteral("*"));
        EXPECT_FALSE(f->MemoEsles->isHidden()) << "SQL Server";
        // The text ends in a line break; the empty last line must not become an entry, so two
        // entries are expected below.
        f->MemoYok->setPlainText(QStringLiteral("*\n?\n"));
        // Fills the pair memo with twelve lines, the first of them "İ,I".
        f->TurkceUyumSeti();
        EXPECT_EQ(f->MemoEsles->toPlainText().split(QLatin1Char('\n')).size(), 12);
        f->JokerPaneliKapat();
        EXPECT_TRUE(f->PanelJoker->isHidden());
        // The filter window is cancelled, yet the lists keep the new entries: they are settings of
        // their own and do not belong to the control being edited.
        f->reject();
    });
    pgf.ExecuteFiltreCustomizeForm(metin);
    EXPECT_EQ(ztfiltre::SubstitutionList(), (QStringList{QStringLiteral("*"), QStringLiteral("?")}));
    ASSERT_EQ(ztfiltre::BracketList().size(), 12);
    EXPECT_EQ(ztfiltre::BracketList().first(), U("İ,I"));
    // Copies, not references: the shared lists are cleared next, and only LoadWildCardLists can
    // bring the entries back from disk.
    const QStringList yok = ztfiltre::SubstitutionList(), esles = ztfiltre::BracketList();
    ztfiltre::SubstitutionList().clear();
    ztfiltre::BracketList().clear();
    ztfiltre::LoadWildCardLists(genel.IniDizini());
    // The folder ends in the login name set in SetUp, so the lists are kept per user.
    EXPECT_TRUE(genel.IniDizini().endsWith(QStringLiteral("Settings/Ini/ALI/")));
    EXPECT_EQ(ztfiltre::SubstitutionList(), yok);
    EXPECT_EQ(ztfiltre::BracketList(), esles);

    // on Firebird the bracket list is not offered; closing the form closes the panel too
    genel.DatabaseType = dbtFirebird;
    acikken([&] {
        auto* f = qobject_cast<TK_PGFFiltreCutomizeF*>(QApplication::activeModalWidget());
        ASSERT_TRUE(f);
        f->BtnJokerClick();
        EXPECT_TRUE(f->MemoEsles->isHidden());
        f->MemoYok->setPlainText(QStringLiteral("%"));
        // Rejects with the wildcard panel still open; "%" must reach the list all the same.
        f->reject();
    });
    pgf.ExecuteFiltreCustomizeForm(metin);
    EXPECT_EQ(ztfiltre::SubstitutionList(), QStringList{QStringLiteral("%")});
}

// A document area with windows that have form headers, and one without.
class PencereYoneticisiTest : public ProjeGenelFormTest {
protected:
    // Adds a document window and makes it the active one, so the calls also set the order of
    // activation. A null baslik gives a window without a form header.
    QMdiSubWindow* pencere(const char* baslik) {
        auto* w = new QWidget;
        if (baslik) {
            auto* h = new TZTFormHeader(w);
            h->SetTitle(QString::fromLatin1(baslik));
        }
        // The document area takes ownership of the widget through the sub window, and the main
        // window owns the area.
        QMdiSubWindow* s = alan->addSubWindow(w);
        s->show();
        alan->setActiveSubWindow(s);
        return s;
    }
    void SetUp() override {
        ProjeGenelFormTest::SetUp();
        alan = new QMdiArea;
        ana.setCentralWidget(alan);
        ana.resize(800, 600);
        ana.show();
        genel.MainForm = &ana;
    }
    QMainWindow ana;
    QMdiArea* alan = nullptr;
};

TEST_F(PencereYoneticisiTest, AltAAndAltZMoveTheChoiceAndReleasingAltActivatesIt) {
    QMdiSubWindow* a = pencere("A");
    bool acildi = false;
    // closeActive tells whether there was a modal window to close, so acildi stays false if the
    // switcher did not open.
    QTimer::singleShot(0, [&] { acildi = testmodal::closeActive(); });
    pgf.ExecuteTaskMenu();
    // Lets the timer fire now. No modal loop ran, so it is still pending and would otherwise close
    // the switcher opened further down.
    QCoreApplication::processEvents();
    EXPECT_FALSE(acildi) << "one window: no switcher";

    pencere(nullptr);
    QMdiSubWindow* b = pencere("B");
    QMdiSubWindow* c = pencere("C");
    (void)b;
    // Makes A the least recently used window and minimised, so that choosing it must also restore
    // it. With C activated last, the list reads C, B, A.
    a->showMinimized();
    alan->setActiveSubWindow(c);
    QTimer::singleShot(0, [&] {
        auto* f = testmodal::active<TK_PGFTaskMenuF>();
        ASSERT_TRUE(f);
        ASSERT_EQ(f->ListBox1->count(), 3) << "windows without a header are left out";
        EXPECT_EQ(f->ListBox1->item(0)->text(), QStringLiteral("C"));
        // Row 0 is the window already active, so the choice starts one further, on B.
        EXPECT_EQ(f->ListBox1->currentRow(), 1) << "the second entry";
        // Alt+A steps down from B to A, the last row. The next Alt+A wraps to C at row 0, and
        // Alt+Z goes up from there, wrapping back to A.
        QTest::keyClick(f->ListBox1, Qt::Key_A, Qt::AltModifier);
        EXPECT_EQ(f->ListBox1->currentItem()->text(), QStringLiteral("A"));
        QTest::keyClick(f->ListBox1, Qt::Key_A, Qt::AltModifier);
        EXPECT_EQ(f->ListBox1->currentRow(), 0) << "wraps";
        QTest::keyClick(f->ListBox1, Qt::Key_Z, Qt::AltModifier);
        EXPECT_EQ(f->ListBox1->currentItem()->text(), QStringLiteral("A"));
        // Letting go of Alt is the confirmation: the list closes and the chosen window is
        // activated.
        QTest::keyRelease(f->ListBox1, Qt::Key_Alt);
        EXPECT_FALSE(f->isVisible());
    });
    pgf.ExecuteTaskMenu();
    EXPECT_EQ(alan->activeSubWindow(), a);
    EXPECT_FALSE(a->isMinimized()) << "restored";
}

// A navigator over a dataset, on a form.
class KayitBilgisiTest : public ProjeGenelFormTest {
protected:
    // Builds a dataset with one record in which each field holds "v-" and its own name, so a shown
    // text tells which field it came from. ilkAnahtar puts the first field in the key.
    void kur(std::initializer_list<const char*> alanlar, bool ilkAnahtar = false) {
        for (const char* a : alanlar) ds.addField(QString::fromLatin1(a), db::FieldType::String, 20);
        if (ilkAnahtar) ds.field(0).inKey = true;
        ds.open();
        ds.append();
        for (const char* a : alanlar) ds.fieldByName(QString::fromLatin1(a)).setValue(QStringLiteral("v-") + QString::fromLatin1(a));
        ds.post();
        src.setDataSet(&ds);
        nav = new TZtDBNavigator(&form);
        nav->SetDataSource(&src);
        form.resize(400, 100);
        nav->setGeometry(10, 10, 300, 25);
        form.show();
    }
    void TearDown() override {
        // The form is made on demand and kept in a global, so it is deleted here to keep it out of
        // the next test.
        delete K_TessaroGenelFormF;
        ProjeGenelFormTest::TearDown();
    }
    // The texts of the visible rows in the order key, recorder, changer. isVisibleTo asks whether
    // a row is hidden within the panel, so the answer does not depend on the popup being on
    // screen.
    QStringList satirlar() {
        TK_TessaroGenelFormF& g = TessaroGenelForm();
        QStringList r;
        for (TsDBText* t : {g.DBTextNBilkodu, g.DBTextNKaydeden, g.DBTextNDegistiren})
            if (t->parentWidget()->isVisibleTo(g.PanelDbNav)) r << t->text();
        return r;
    }
    QWidget form;
    db::MemDataSet ds;
    db::DataSource src;
    TZtDBNavigator* nav = nullptr;
};

TEST_F(KayitBilgisiTest, OnlyTheKeyRowWithoutTheRecordedByFields) {
    // The key flag is not set here; BLKODU is found by its name.
    kur({"BLKODU", "ADI"});
    TessaroGenelForm().SetNavigatorInfo(nav->Zt_UserButton());
    TK_TessaroGenelFormF& g = TessaroGenelForm();
    EXPECT_EQ(satirlar(), QStringList{QStringLiteral("v-BLKODU")});
    // The panel shrinks to the rows in use: 25 for the top, then the row height plus 6 for each
    // row, here one.
    EXPECT_EQ(g.PanelDbNav->height(), 25 + TK_TessaroGenelFormF::SatirYuksekligi + 6);
    ASSERT_TRUE(g.ZtPopupDBNav->PopupForm());
    EXPECT_TRUE(g.ZtPopupDBNav->PopupForm()->isVisible());
    // the popup's right edge at the navigator's
    const QRect r = g.ZtPopupDBNav->PopupForm()->geometry();
    // QRect::right() is left + width - 1, so the navigator's last pixel column, width - 1, is the
    // one to compare with.
    EXPECT_EQ(r.right(), nav->mapToGlobal(QPoint(nav->width() - 1, 0)).x());
    g.ZtPopupDBNav->FormPopupClose();
}

TEST_F(KayitBilgisiTest, TheFirstKeyFieldStandsInForAMissingBlkodu) {
    // There is no BLKODU, and the first field BLCRKODU is in the key, so it takes the key row.
    kur({"BLCRKODU", "KAYDEDEN", "DUZENLEYEN"}, true);
    TessaroGenelForm().SetNavigatorInfo(nav->Zt_UserButton());
    EXPECT_EQ(satirlar(), (QStringList{QStringLiteral("v-BLCRKODU"), QStringLiteral("v-KAYDEDEN"),
                                       QStringLiteral("v-DUZENLEYEN")}));
    // Three rows this time, so the 6 is added three times.
    EXPECT_EQ(TessaroGenelForm().PanelDbNav->height(), 25 + 3 * (TK_TessaroGenelFormF::SatirYuksekligi + 6));
    TessaroGenelForm().ZtPopupDBNav->FormPopupClose();
}

TEST_F(KayitBilgisiTest, AFirstFieldOutsideTheKeyShowsNoKeyRow) {
    // Neither condition holds: no BLKODU, and ADI is outside the key. The recorder row still
    // appears on its own.
    kur({"ADI", "KAYDEDEN"});
    TessaroGenelForm().SetNavigatorInfo(nav->Zt_UserButton());
    EXPECT_EQ(satirlar(), QStringList{QStringLiteral("v-KAYDEDEN")});
    TessaroGenelForm().ZtPopupDBNav->FormPopupClose();
}

} // namespace
