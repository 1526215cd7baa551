// The report data dictionary: its lines read as the format says, and the
// database editor over a report designer's dictionary tables, driven by
// mouse and keys: table and field mode, the search, clearing, Esc, a second
// opening without a new load; the report list's label-data buttons.
#include "reporting/office/DatabaseEditorU.h"

#include "reporting/designer/DizaynAnaF.h"
#include "reporting/engine/DizaynAnaU.h"
#include "reporting/engine/RaporSecU.h"
#include "tests/reporting/office/SozlukOrnegi.h"
#include "tests/support/Modal.h"

#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

namespace {

using namespace rapor;
using namespace sozlukfx;

// Each case gives one dictionary line and the definitions SozlukSatiri must return for it. An
// empty list means the line defines nothing. Most lines give one definition, while comma groups
// give several, so "G1,G2" with "T1,T2" gives two definitions that share the field ALAN.
TEST(Sozluk, LinesAreReadAsTheFormatSays) {
    using T = SozlukTanimi;
    const struct {
        const char* name;
        QString line;
        // Compared as a whole list, so the order of the definitions counts as well as their six
        // texts.
        QList<T> want;
    } cases[] = {
        {"a comment", "//FATURA|Fatura Yazdırma|FATURA|Fatura Bilgileri|TARIHI|Tarih|", {}},
        {"a blank line", "", {}},
        {"spaces only", "  \t ", {}},
        {"six parts and the closing bar", "FATURA|Fatura Yazdırma|FATURA|Fatura Bilgileri|TARIHI|Tarih|",
         {{"FATURA", "Fatura Yazdırma", "FATURA", "Fatura Bilgileri", "TARIHI", "Tarih"}}},
        {"no closing bar", "G|Grup|T|Tablo|A|Alan", {{"G", "Grup", "T", "Tablo", "A", "Alan"}}},
        {"texts left empty", "TAKSIT||TAKSITHR||VADE|Vadesi|", {{"TAKSIT", "", "TAKSITHR", "", "VADE", "Vadesi"}}},
        {"fewer than six parts: the rest empty", "G|Grup|T", {{"G", "Grup", "T", "", "", ""}}},
        {"a comment after spaces is a definition", " //G|x|T|y|A|z|", {{" //G", "x", "T", "y", "A", "z"}}},
        {"comma groups read pair by pair", "G1,G2|Bir,İki|T1,T2|Tbir,Tiki|ALAN|Alan|",
         {{"G1", "Bir", "T1", "Tbir", "ALAN", "Alan"}, {"G2", "İki", "T2", "Tiki", "ALAN", "Alan"}}},
        {"a shorter text list padded with empty texts", "G1,G2,G3|Bir|T1,T2,T3||ALAN|Alan|",
         {{"G1", "Bir", "T1", "", "ALAN", "Alan"},
          {"G2", "", "T2", "", "ALAN", "Alan"},
          {"G3", "", "T3", "", "ALAN", "Alan"}}},
        {"more groups than tables: only the pairs present", "G1,G2,G3|A,B,C|T1,T2|X,Y|ALAN|Alan|",
         {{"G1", "A", "T1", "X", "ALAN", "Alan"}, {"G2", "B", "T2", "Y", "ALAN", "Alan"}}},
        {"without a comma in GROUP a TABLE list stays one name", "G|Grup|T1,T2|Tablo|A|Alan|",
         {{"G", "Grup", "T1,T2", "Tablo", "A", "Alan"}}},
    };
    // EXPECT rather than ASSERT, so one failing case does not hide the ones after it; the case
    // name tells them apart in the output.
    for (const auto& c : cases) EXPECT_EQ(SozlukSatiri(c.line), c.want) << c.name;
}

// The editor opened from a report designer that stays open (the host of the
// dictionary tables), driven by act while it is up.
class DatabaseEditorTest : public ::testing::Test {
protected:
    // Declared before host, which keeps a pointer to it: members are destroyed in reverse order,
    // so the report outlives the designer.
    TZtRapor r;
    TDizaynAnaF host;
    TSozlukEditoru editor;
    // Runs before every test on a fresh fixture, so each test starts with a designer whose
    // dictionary tables have not been loaded yet.
    void SetUp() override {
        r.FieldList = sozluk();
        host.FZtRaporComponent = &r;
    }
    // The names going into the editor and coming out of it, with ok as the editor's answer. The ok
    // given in a starting value has no effect, since ac overwrites it.
    struct Secim {
        bool ok = false;
        QString grup, tablo, alan;
    };
    // Opens the editor once in field mode (alan true) or table mode and returns what it left in
    // the names. The callback has to be registered before DizaynVerisiSec, because that call
    // returns only after the editor has closed. An ASSERT failing inside act leaves only act, so
    // the closing step after it still runs and the test does not hang.
    Secim ac(bool alan, Secim baslangic, const std::function<void(TDatabaseEditorF&)>& act) {
        bool ran = false;
        testmodal::whenOpen<TDatabaseEditorF>([&](TDatabaseEditorF* f) {
            ran = true;
            act(*f);
            testmodal::closeActive(); // when act left it open
        });
        // A copy, because the editor takes the three names by reference and may change them.
        Secim s = baslangic;
        s.ok = editor.DizaynVerisiSec(r, host, alan, s.grup, s.tablo, s.alan);
        // Without this check an editor that never opened would skip every expectation in act and
        // the test could still pass.
        EXPECT_TRUE(ran);
        return s;
    }
    int satirSayisi(db::DataSet& d) { return d.recordCount(); }
};

TEST_F(DatabaseEditorTest, TableModeShowsTheBoundGroupAndItsTablesAndPicksWithTheMouse) {
    const Secim s = ac(false, {false, "FATURA", "FATURAHAREKET", ""}, [&](TDatabaseEditorF& f) {
        EXPECT_FALSE(f.DBGridField->isVisible());
        EXPECT_TRUE(f.DBGridGrup->isVisible());
        EXPECT_EQ(f.width(), 537);
        EXPECT_EQ(secili(*f.DBGridGrup, "GRUPADITEXT"), "Fatura Yazdırma");
        EXPECT_EQ(sutun(*f.DBGridGrup, "GRUPADITEXT"),
                  (QStringList{"Fatura Yazdırma", "İrsaliye Yazdırma", "Taksit Hareketleri"}))
            << "each group once, with its first text";
        // Sorted first, so this check does not depend on the row order of the grid.
        QStringList tables = sutun(*f.DBGridTable, "TABLEADIORG");
        tables.sort();
        EXPECT_EQ(tables, (QStringList{"FATURA", "FATURAACIKLAMA", "FATURAHAREKET", "FATURAKUR", "FATURAOZEL",
                                       "FATURASERINO"}));
        EXPECT_EQ(secili(*f.DBGridTable, "TABLEADIORG"), "FATURAHAREKET");
        EXPECT_EQ(f.focusWidget(), f.DBGridTable);
        // another group: its tables; a double click on one picks it
        ASSERT_TRUE(tikla(*f.DBGridGrup, "GRUPADITEXT", "İrsaliye Yazdırma"));
        EXPECT_EQ(sutun(*f.DBGridTable, "TABLEADITEXT"),
                  (QStringList{"İrsaliye Bilgileri", "İrsaliye Hareket Bilgileri"}));
        // The last argument makes it a double click, which has to confirm the pick without the
        // Tamam button.
        ASSERT_TRUE(tikla(*f.DBGridTable, "TABLEADITEXT", "İrsaliye Hareket Bilgileri", true));
    });
    EXPECT_TRUE(s.ok);
    EXPECT_EQ(s.grup, "IRSALIYE");
    EXPECT_EQ(s.tablo, "IRSALIYEHR");
    EXPECT_FALSE(host.DatabaseEditorHazir) << "the designer's lists rest once the editor is gone";
}

TEST_F(DatabaseEditorTest, TheSearchInFieldModeKeepsTheMatchingFieldsAndEnterPicks) {
    const Secim s = ac(true, {false, "FATURA", "FATURAHAREKET", "MIKTARI"}, [&](TDatabaseEditorF& f) {
        EXPECT_TRUE(f.DBGridField->isVisible());
        EXPECT_FALSE(f.DBGridGrup->isVisible());
        EXPECT_FALSE(f.DBGridTable->isVisible());
        EXPECT_EQ(f.width(), 440);
        EXPECT_EQ(secili(*f.DBGridField, "FIELDADIORG"), "MIKTARI");
        const QStringList all = sutun(*f.DBGridField, "FIELDADIORG");
        EXPECT_EQ(all.size(), 8) << all.join(',').toStdString();
        EXPECT_FALSE(all.contains("ISK_SNTT_CR")) << "a switched-off line adds nothing";
        // ISK_ORAN_1 has no "kdv" in its name, so finding it shows that the field's text is
        // searched too; the lower case typed here against KDV_ORANI shows that case does not
        // matter.
        QTest::keyClicks(f.Edit1, "kdv");
        QStringList found = sutun(*f.DBGridField, "FIELDADIORG");
        found.sort();
        EXPECT_EQ(found, (QStringList{"ISK_ORAN_1", "KDVDH_TOPLAM", "KDV_ORANI", "KDV_TUTAR"}))
            << "in the name or the text, letter case ignored";
        // One Backspace for each of the three letters typed, which leaves the search empty.
        QTest::keyClick(f.Edit1, Qt::Key_Backspace);
        QTest::keyClick(f.Edit1, Qt::Key_Backspace);
        QTest::keyClick(f.Edit1, Qt::Key_Backspace);
        EXPECT_EQ(sutun(*f.DBGridField, "FIELDADIORG").size(), 8) << "an empty search shows every field";
        // Narrows the grid to a single row, so the Return that follows can only pick KDV_TUTAR.
        // The key goes to the search box, not to the grid.
        QTest::keyClicks(f.Edit1, "tutar");
        EXPECT_EQ(sutun(*f.DBGridField, "FIELDADIORG"), QStringList{"KDV_TUTAR"});
        QTest::keyClick(f.Edit1, Qt::Key_Return);
    });
    EXPECT_TRUE(s.ok);
    EXPECT_EQ(s.grup, "FATURA");
    EXPECT_EQ(s.tablo, "FATURAHAREKET");
    EXPECT_EQ(s.alan, "KDV_TUTAR");
    // RxField belongs to the designer and outlives the editor, so a filter left on it would still
    // hide fields from whoever reads the table next.
    EXPECT_FALSE(host.RxField.filtered()) << "the search filter goes with the editor";
}

TEST_F(DatabaseEditorTest, ClearingConfirmsEmptyNamesWhileEscAndVazgecKeepTheNames) {
    // Every case starts from FATURA, FATURA, TARIHI. Esc and Vazgeç first move to another table,
    // which shows that moving the row alone does not change the caller's names. Tamam after the
    // same move returns FATURAKUR with an empty field, so TARIHI is not carried over to the new
    // table.
    const struct {
        const char* name;
        std::function<void(TDatabaseEditorF&)> act;
        Secim want;
    } cases[] = {
        {"Temizle", [](TDatabaseEditorF& f) { QTest::mouseClick(f.Button3, Qt::LeftButton); }, {true, "", "", ""}},
        {"Esc",
         [](TDatabaseEditorF& f) {
             ASSERT_TRUE(tikla(*f.DBGridTable, "TABLEADIORG", "FATURAKUR"));
             QTest::keyClick(f.DBGridTable, Qt::Key_Escape);
         },
         {false, "FATURA", "FATURA", "TARIHI"}},
        {"Vazgeç",
         [](TDatabaseEditorF& f) {
             ASSERT_TRUE(tikla(*f.DBGridTable, "TABLEADIORG", "FATURAKUR"));
             QTest::mouseClick(f.Button1, Qt::LeftButton);
         },
         {false, "FATURA", "FATURA", "TARIHI"}},
        {"Tamam",
         [](TDatabaseEditorF& f) {
             ASSERT_TRUE(tikla(*f.DBGridTable, "TABLEADIORG", "FATURAKUR"));
             QTest::mouseClick(f.Button2, Qt::LeftButton);
         },
         {true, "FATURA", "FATURAKUR", ""}},
    };
    for (const auto& c : cases) {
        bool closed = false;
        const Secim s = ac(false, {false, "FATURA", "FATURA", "TARIHI"}, [&](TDatabaseEditorF& f) {
            c.act(f);
            // Read before ac closes whatever is still open; checked any later, an editor that
            // ignored the button or key would also look closed.
            closed = !f.isVisible();
        });
        EXPECT_TRUE(closed) << c.name;
        EXPECT_EQ(s.ok, c.want.ok) << c.name;
        EXPECT_EQ(QStringList({s.grup, s.tablo, s.alan}), QStringList({c.want.grup, c.want.tablo, c.want.alan}))
            << c.name;
    }
}

TEST_F(DatabaseEditorTest, ASecondOpeningInTheSameDesignerDoesNotLoadAgain) {
    int rows = 0;
    // Counted while the editor is up, as the starting value for the second opening.
    ac(false, {false, "FATURA", "", ""}, [&](TDatabaseEditorF&) { rows = satirSayisi(host.RxT); });
    // every definition line a row, texts empty or not; comments and blanks none
    EXPECT_EQ(rows, 23);
    EXPECT_FALSE(host.RxGrup.locate("GRUPADIORG", "IPTAL")) << "a switched-off line adds nothing";
    // Added after the first load, so it can show up only if the dictionary is read again.
    r.FieldList << "YENI|Yeni Grup|YENI|Yeni Tablo|KOD|Kod|";
    QStringList groups;
    ac(false, {false, "FATURA", "", ""}, [&](TDatabaseEditorF& f) { groups = sutun(*f.DBGridGrup, "GRUPADIORG"); });
    EXPECT_EQ(satirSayisi(host.RxT), rows);
    EXPECT_FALSE(groups.contains("YENI")) << groups.join(',').toStdString();
    // another designer loads afresh
    TDizaynAnaF other;
    other.FZtRaporComponent = &r;
    QString g, t, a;
    // Done by hand because ac is tied to the fixture's host. The editor object and the report are
    // the same as before, so seeing YENI here shows that the loaded state goes with the designer,
    // not with the editor.
    testmodal::whenOpen<TDatabaseEditorF>([&](TDatabaseEditorF* f) {
        groups = sutun(*f->DBGridGrup, "GRUPADIORG");
        f->reject();
    });
    editor.DizaynVerisiSec(r, other, false, g, t, a);
    EXPECT_TRUE(groups.contains("YENI"));
}

// The label data of a label design in the report list: the table through the
// editor in table mode, the count field through field mode.
TEST(SozlukEtiket, TheReportListsLabelDataButtonsPickATableAndAField) {
    QTemporaryDir dir;
    TZtRapor r;
    r.FieldList = sozluk();
    // Registers the editor that the report list's buttons open. The registration outlives this
    // test, so it is taken back at the end.
    SozlukEditoruKaydet();
    TRaporSecF f(&r, false);
    f.FFileName = dir.filePath("liste.ini");
    f.FVarsayilan = dir.filePath("fatura.zrp");
    const QString etiket = dir.filePath("etiket.prn");
    QFile prn(etiket);
    ASSERT_TRUE(prn.open(QIODevice::WriteOnly));
    prn.write("^XA^FDetiket^FS^XZ");
    // Closing writes the buffered bytes out, so the file is complete before the form is given its
    // name.
    prn.close();
    f.FormShow();
    f.show();
    ASSERT_TRUE(f.EditEtiketTabloButton->isEnabled());
    QString tablo, grup, alan, modes;
    // the editor's pick; the editor closed when a step failed
    auto editor = [&](std::function<void(TDatabaseEditorF&)> pick) {
        testmodal::whenOpen<TDatabaseEditorF>([&modes, pick](TDatabaseEditorF* e) {
            modes += e->AlanlarGorunur() ? "alan," : "tablo,";
            pick(*e);
            if (e->isVisible()) e->reject();
        });
    };
    // Registered before the click on ButtonEkle, which opens the panel. The editor then opens on
    // top of the panel, from inside this callback.
    testmodal::whenOpen<QDialog>([&](QDialog* panel) {
        f.FilenameRapor->setText(etiket);
        // Called directly after setting the path, so the test needs no file dialog.
        f.FilenameRaporAfterDialog();
        EXPECT_TRUE(f.PanelEtiketData->isVisibleTo(panel)) << "a label design has label data";
        editor([](TDatabaseEditorF& e) {
            ASSERT_TRUE(tikla(*e.DBGridGrup, "GRUPADITEXT", "İrsaliye Yazdırma"));
            ASSERT_TRUE(tikla(*e.DBGridTable, "TABLEADIORG", "IRSALIYEHR"));
            QTest::mouseClick(e.Button2, Qt::LeftButton);
        });
        QTest::mouseClick(f.EditEtiketTabloButton, Qt::LeftButton);
        // Comes after the table pick because field mode hides the group and table grids: only a
        // field can be chosen here.
        editor([](TDatabaseEditorF& e) { ASSERT_TRUE(tikla(*e.DBGridField, "FIELDADIORG", "MIKTARI", true)); });
        QTest::mouseClick(f.EditEtiketFieldButton, Qt::LeftButton);
        // Taken while the panel is still open and checked once everything has closed.
        grup = f.EditEtiketGrup->text();
        tablo = f.EditEtiketTablo->text();
        alan = f.EditEtiketField->text();
        panel->reject();
    });
    QTest::mouseClick(f.ButtonEkle, Qt::LeftButton);
    Kayit().SozlukEditoru = nullptr;
    // One entry for each opening, in order, so a button that opened the wrong mode, or no editor
    // at all, changes this text.
    EXPECT_EQ(modes, "tablo,alan,");
    EXPECT_EQ(grup, "IRSALIYE");
    EXPECT_EQ(tablo, "IRSALIYEHR");
    EXPECT_EQ(alan, "MIKTARI");
}

} // namespace
