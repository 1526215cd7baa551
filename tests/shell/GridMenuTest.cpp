// The main window's grid menus and its calculator key.
#include "tests/support/TestHome.h"
#include "core/general/ZtGenel.h"
#include "core/util/TextLines.h"
#include "platform/db/Field.h"
#include "platform/db/MemDataSet.h"
#include "shell/mainwindow/AnaF.h"
#include "shell/mainwindow/Program.h"
#include "shell/services/Klasor.h"
#include "tests/support/MesajKaydi.h"
#include "ui/grid/K_ZtRxDBGridGenelU.h"
#include "ui/grid/ZTRXDBGrid.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QTemporaryDir>
#include <QTest>
#include <QVBoxLayout>
#include <gtest/gtest.h>

namespace {

class SayanHesap : public TZtCalcArayuz {
public:
    using TZtCalcArayuz::TZtCalcArayuz;
    void Execute() override { ++acilis; }
    int acilis = 0;
};

// SetUp builds the whole program in a temporary home, then a separate form with a line edit and a
// grid over a one-row in-memory dataset. The tests pop the main window's menus up over that grid
// with ac, run an item with sec and read the outcome from the column flags with gizli or from the
// files written.
class GridMenuTest : public ::testing::Test {
protected:
    void SetUp() override {
        // the program folder below the temporary folder, so the marker file can lie above it
        ASSERT_TRUE(QDir(dir.path()).mkpath(QStringLiteral("prg")));
        // Set before TProgram is made, so that start-up code reading the variable already finds
        // the temporary folder.
        qputenv("LUMORA_HOME", (dir.path() + QStringLiteral("/prg")).toUtf8());
        IlkAcilis = true;
        p = std::make_unique<TProgram>();
        ProgramOlustur(*p, {QStringLiteral("-sp")});
        ZtGenel1->FOnMessageHook = testdb::mesajKaydi(mesajlar);
        form = std::make_unique<QWidget>();
        // This name is the stem of the layout file: the layout test writes F_DenemeF_o.ini and
        // expects the menu to find it for this form.
        form->setObjectName(QStringLiteral("F_DenemeF"));
        auto* v = new QVBoxLayout(form.get());
        edit = new QLineEdit(form.get());
        v->addWidget(edit);
        grid = new TZTRXDBGrid(form.get());
        grid->setObjectName(QStringLiteral("ZTRXDBGrid1"));
        v->addWidget(grid);
        ds.addField(QStringLiteral("KODU"), db::FieldType::String, 10);
        ds.addField(QStringLiteral("ADI"), db::FieldType::String, 30);
        // GIZLI gets no grid column below, unlike KODU and ADI. The field list still has to name
        // it, with an empty caption: "GIZLI||" against "KODU|Kodu|".
        ds.addField(QStringLiteral("GIZLI"), db::FieldType::String, 5);
        ds.open();
        ds.appendRecord({QStringLiteral("A1"), QStringLiteral("Birinci"), QStringLiteral("x")});
        src.setDataSet(&ds);
        grid->SetColumns({{QStringLiteral("KODU"), QStringLiteral("Kodu")}, {QStringLiteral("ADI"), QStringLiteral("Adı")}});
        grid->SetDataSource(&src);
        form->show();
    }
    void TearDown() override {
        // Deleting the form deletes its grid while src and ds, being fixture members, still exist.
        // The home is restored last, once the program is gone.
        form.reset();
        p.reset();
        testdb::restoreHome();
    }
    // The menu popped up for a control, as the grids pop it up.
    static void ac(QMenu* m, QWidget* kontrol) {
        TZtGenelCmp::ShowPopupMenu(m, kontrol);
        QApplication::processEvents();
    }
    static QAction* oge(QMenu* m, const char* ad) { return m->findChild<QAction*>(QLatin1String(ad)); }
    // The menu is closed before the action runs, so the item has to remember which control it was
    // popped up for. A missing item fails the test, but the ASSERT leaves only this helper and the
    // caller goes on.
    static void sec(QMenu* m, const char* ad) {
        QAction* a = oge(m, ad);
        ASSERT_TRUE(a) << ad;
        m->close();
        a->trigger();
    }
    bool gizli(const char* alan) const { return grid->isColumnHidden(grid->ColumnByFieldName(QLatin1String(alan))); }

    QTemporaryDir dir;
    std::unique_ptr<TProgram> p;
    std::unique_ptr<QWidget> form;
    QLineEdit* edit = nullptr;
    TZTRXDBGrid* grid = nullptr;
    db::MemDataSet ds;
    db::DataSource src;
    QStringList mesajlar;
};

TEST_F(GridMenuTest, TheLayoutItemsSaveAndLoadTheOwnerFormsFiles) {
    TAnaF& a = *p->Ana;
    ASSERT_TRUE(a.PopupMenu1 && a.PopupMenu2 && a.PopupGridA);
    QStringList basliklar;
    // Separators are written as "-" so that one list checks both grouping and order. actions()
    // also returns hidden items, which is why the field export appears here without its marker
    // file.
    for (QAction* x : a.PopupMenu1->actions()) basliklar << (x->isSeparator() ? QStringLiteral("-") : x->text());
    EXPECT_EQ(basliklar, (QStringList{"Tablo yerleşimini kaydet", "Kayıtlı tablo yerleşimini yükle", "-",
                                      "Orjinal tablo yerleşimini yükle", "-", "Excel'e Aktar", "HTML'ye Aktar", "-",
                                      "Özelleştir", "Tam Ekran", "*** Alan Aktar"}));
    // the user's layout: saved hidden, shown again, loaded back
    grid->setColumnHidden(grid->ColumnByFieldName(QStringLiteral("ADI")), true);
    ac(a.PopupMenu1, grid);
    sec(a.PopupMenu1, "abloyerleiminikaydet1");
    // The column is put in the opposite state after each save, so the later check can pass only if
    // the file was really loaded.
    grid->setColumnHidden(grid->ColumnByFieldName(QStringLiteral("ADI")), false);
    ac(a.PopupMenu1, grid);
    sec(a.PopupMenu1, "Kaytltabloyerleiminiykle1");
    EXPECT_TRUE(gizli("ADI"));
    // the "G" files of PopupGridA are other files
    grid->setColumnHidden(grid->ColumnByFieldName(QStringLiteral("ADI")), false);
    ac(a.PopupGridA, grid);
    sec(a.PopupGridA, "abloyerleiminikaydet2");
    grid->setColumnHidden(grid->ColumnByFieldName(QStringLiteral("ADI")), true);
    ac(a.PopupGridA, grid);
    sec(a.PopupGridA, "Kaytltabloyerleiminiykle2");
    EXPECT_FALSE(gizli("ADI"));
    // The two menus have now saved opposite states for ADI. Getting it hidden again from this menu
    // shows that the save from PopupGridA did not overwrite the first file.
    ac(a.PopupMenu1, grid);
    sec(a.PopupMenu1, "Kaytltabloyerleiminiykle1");
    EXPECT_TRUE(gizli("ADI"));
    // the original layout ("_o") of the form
    grid->setColumnHidden(grid->ColumnByFieldName(QStringLiteral("ADI")), false);
    // The original layout hides KODU and shows ADI, the reverse of the user's file, so loading the
    // wrong one would fail both checks.
    grid->setColumnHidden(grid->ColumnByFieldName(QStringLiteral("KODU")), true);
    grid->Save(VeriIniDizini() + QStringLiteral("F_DenemeF_o.ini"));
    grid->setColumnHidden(grid->ColumnByFieldName(QStringLiteral("KODU")), false);
    ac(a.PopupMenu1, grid);
    sec(a.PopupMenu1, "Orjinaltabloyerleiniykle1");
    EXPECT_TRUE(gizli("KODU"));
    EXPECT_FALSE(gizli("ADI"));
    // popped up for another control, the items do nothing
    ac(a.PopupMenu1, edit);
    // The user's file would hide ADI and show KODU again; unchanged flags mean nothing was loaded.
    sec(a.PopupMenu1, "Kaytltabloyerleiminiykle1");
    EXPECT_TRUE(gizli("KODU"));
    EXPECT_FALSE(gizli("ADI"));
    EXPECT_TRUE(a.AlanAktar1Click(a.PopupMenu1).isEmpty());
}

TEST_F(GridMenuTest, TheFieldListNeedsTheMarkerAndWritesAPlainFileOfTheUsersTempFolder) {
    TAnaF& a = *p->Ana;
    // The home is the prg folder, so the marker lies one level above it.
    const QString isaret = dir.path() + QLatin1Char('/') + TZtRxDBGridPopup::kGelistiriciDosyasi;
    ac(a.PopupMenu1, grid);
    EXPECT_FALSE(oge(a.PopupMenu1, "AlanAktar1")->isVisible());
    a.PopupMenu1->close();
    // Visibility is settled when the menu pops up, so the menu has to be closed and popped up
    // again to notice the new file.
    textlines::write(isaret, {QStringLiteral("1")});
    ac(a.PopupMenu1, grid);
    EXPECT_TRUE(oge(a.PopupMenu1, "AlanAktar1")->isVisible());
    a.PopupMenu1->close();

    // One run of the export: the answers in prompt order, the file name expected and its lines.
    // Each line joins the four answers, the field name and the column caption with bars.
    struct Durum {
        QStringList cevaplar;  // empty: the box was cancelled
        const char* dosya;
        QStringList satirlar;
    } const durumlar[] = {
        {{"Stok", "Stoklar", "Stok_Ds", "Stok Kartları"},
         "Stok Kartları.txt",
         {"Stok|Stoklar|Stok_Ds|Stok Kartları|KODU|Kodu|", "Stok|Stoklar|Stok_Ds|Stok Kartları|ADI|Adı|",
          "Stok|Stoklar|Stok_Ds|Stok Kartları|GIZLI||"}},
        // a caption with folders names only its last part; a cancelled box is empty
        {{"G", "", "D", "../../x/Liste"}, "Liste.txt", {"G||D|../../x/Liste|KODU|Kodu|", "G||D|../../x/Liste|ADI|Adı|", "G||D|../../x/Liste|GIZLI||"}},
        {{}, ".txt", {"||||KODU|Kodu|", "||||ADI|Adı|", "||||GIZLI||"}},
    };
    for (const Durum& d : durumlar) {
        int i = 0;
        QStringList istemler;
        ZtGenel1->OnInputQuery = [&](const QString& baslik, const QString& istem, QString& deger) {
            EXPECT_EQ(baslik, a.windowTitle());
            EXPECT_TRUE(deger.isEmpty());
            istemler << istem;
            // Cancelling leaves the value empty but does not stop the export: all four prompts
            // still come, and the file is called just ".txt".
            if (d.cevaplar.isEmpty()) return false;
            deger = d.cevaplar[i++];
            return true;
        };
        ac(a.PopupMenu1, grid);
        a.PopupMenu1->close();
        // Called directly because the test needs the returned path, which a triggered action would
        // drop. The pop-up before it is what ties the menu to the grid.
        const QString yazilan = a.AlanAktar1Click(a.PopupMenu1);
        EXPECT_EQ(istemler, (QStringList{"Grup Adı", "Grup Adı Display", "DataSet Adı", "DataSet Adı Display"}));
        // The fourth answer names the file by its last path part only: "../../x/Liste" gives
        // "Liste.txt" inside the temp folder, while the lines keep the full text.
        EXPECT_EQ(yazilan, ZtGenel1->TempDizini() + QString::fromUtf8(d.dosya));
        EXPECT_EQ(textlines::read(yazilan), d.satirlar) << d.dosya;
    }
}

TEST_F(GridMenuTest, F11RunsTheCalculatorInAnyWindowOnlyWhenThereIsOne) {
    TAnaF& a = *p->Ana;
    // without a calculator the key is no one's
    QTest::keyClick(edit, Qt::Key_F11);
    auto* hesap = new SayanHesap(&a);
    a.Aksesuarlar.ZtCalc1 = hesap;
    // The edit sits in a form of its own, so the key has to work outside the main window too.
    QTest::keyClick(edit, Qt::Key_F11);
    EXPECT_EQ(hesap->acilis, 1);
    // F11 with Shift is another key and must leave the count at 1.
    QTest::keyClick(edit, Qt::Key_F11, Qt::ShiftModifier);
    EXPECT_EQ(hesap->acilis, 1);
    a.show();
    QTest::keyClick(&a, Qt::Key_F11);
    EXPECT_EQ(hesap->acilis, 2);  // once, though the menu item has the key too
    // Unhooked before the delete, so that nothing reaches a freed calculator while the program
    // shuts down.
    a.Aksesuarlar.ZtCalc1 = nullptr;
    delete hesap;
}

} // namespace
