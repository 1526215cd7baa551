// The classic speed-button bar and the user's own menu, hosted by a test menu item.
#include "tests/shell/ProgramFixture.h"
#include "core/general/ZtFormMesaj.h"
#include "core/general/ZtGenel.h"
#include "core/util/TextLines.h"
#include "core/util/ZtStorage.h"
#include "platform/db/Field.h"
#include "shell/desktop/K_PKFBenimMenumU.h"
#include "shell/desktop/K_PKFKisayolCubuguU.h"
#include "shell/desktop/ZtProjeKisayolForm.h"
#include "shell/desktop/ZtSpeedBar.h"
#include "shell/mainwindow/AnaF.h"
#include "shell/mainwindow/Program.h"
#include "tests/support/GridMetni.h"
#include "tests/support/MesajKaydi.h"
#include "tests/support/Modal.h"
#include "ui/controls/ZtDBNavigator.h"
#include "ui/grid/ZTRXDBGrid.h"

#include <QAction>
#include <QApplication>
#include <QButtonGroup>
#include <QComboBox>
#include <QFile>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <QTreeWidget>
#include <gtest/gtest.h>

namespace {

// Runs the user's own menu, its editor and the speed-button bar against a small "Deneme" menu that
// SetUp adds to the main form. The stored menu travels as text: dosyaYaz or the editor's save
// writes the file, and BenimMenumYukle turns it into actions under benim. The tests read the
// result back through benimMenum for the menu and satirlar for the editor's table. Clicked entries
// show up in calisan, shown messages in mesajlar, and cevap is set before a step that asks a
// question. The bar test keeps its state in a layout file and checks it by deleting and recreating
// the form.
class KisayolCubuguTest : public ProgramFixture {
protected:
    void SetUp() override {
        ProgramFixture::SetUp();
        menu = p->Ana->menuBar()->addMenu(QStringLiteral("Deneme"));
        menu->menuAction()->setObjectName(QStringLiteral("Deneme1"));
        // The editor's choice list is drawn from menus with this tag, so without it "Birinci İş"
        // would not be offered.
        menu->menuAction()->setProperty("Tag", 2);
        // The "&" belongs to the live item. The stored captions below leave it out, which shows
        // later whether a text came from the item or from the file.
        oge(menu, "Birinci1", "&Birinci İş");
        oge(menu, "Ikinci1", "İkinci İş");
        oge(menu, "Ucuncu1", "Üçüncü İş");
        oge(menu, "Gizli1", "Gizli İş")->setVisible(false);
        // the host's item for the user's own menu
        benim = new QMenu(QStringLiteral("Benim Menüm"), p->Ana.get());
        pkf->BenimMenumItem = benim->menuAction();
    }
    void TearDown() override {
        // The action belongs to benim and dies with it, so the reference is cleared before the
        // delete. The base TearDown comes last because benim is a child of the main form: if the
        // form went first, it would take the menu along and the delete here would hit freed
        // memory.
        pkf->BenimMenumItem = nullptr;
        delete benim;
        ProgramFixture::TearDown();
    }
    static QString dosya() { return TK_PKFBenimMenumF::Dosya(); }
    // Each row must hold four strings in the order name, caption, position, order number; they are
    // indexed without a check. Sections are numbered from 1 by place in the list, independent of
    // the order number.
    static void dosyaYaz(const QList<QStringList>& satirlar) {
        QStringList l;
        int i = 0;
        for (const QStringList& s : satirlar)
            l << QStringLiteral("[RecNo%1]").arg(++i) << "NAME=" + s[0] << "CAPTION=" + s[1] << "MENU_POSITION=" + s[2]
              << "SIRA_NO=" + s[3] << QString();
        textlines::write(dosya(), l);
    }
    // The user's menu as captions, "-" for a separator, "»" before a right-column entry.
    QStringList benimMenum() const {
        QStringList r;
        for (QAction* a : benim->actions())
            r << (a->isSeparator() ? QStringLiteral("-")
                                   : (a->property("Tag").toInt() == 65 ? QStringLiteral("»") : QString()) + a->text());
        return r;
    }
    // NAME:position:order of the editor's rows in table order.
    static QStringList satirlar(TK_PKFBenimMenumF& f) {
        // Walks the editor's own table, not a copy, so the cursor is at the end afterwards. A test
        // that goes on to move or edit a row has to position the table again. Rows hidden by a
        // filter are left out.
        QStringList r;
        db::MemDataSet& t = f.AnaMenu_T;
        for (t.first(); !t.eof(); t.next())
            r << QStringLiteral("%1:%2:%3")
                     .arg(t.fieldByName(QStringLiteral("NAME")).asString(),
                          t.fieldByName(QStringLiteral("MENU_POSITION")).asBoolean() ? QStringLiteral("L")
                                                                                     : QStringLiteral("R"))
                     .arg(t.fieldByName(QStringLiteral("SIRA_NO")).asInteger());
        return r;
    }

    QMenu* menu = nullptr;
    // Child of the main form, but deleted by TearDown.
    QMenu* benim = nullptr;
};

TEST_F(KisayolCubuguTest, TheUsersMenuFollowsTheFileInOrderWithASeparatorWhereTheColumnChanges) {
    // nothing stored: the item stays hidden
    pkf->BenimMenumYukle();
    EXPECT_TRUE(benim->actions().isEmpty());
    EXPECT_FALSE(pkf->BenimMenumItem->isVisible());

    dosyaYaz({{"Ucuncu1", "Üçüncü İş", "0", "1"},
              {"Birinci1", "Birinci İş", "1", "2"},
              {"Gizli1", "Gizli İş", "1", "3"},
              {"Ikinci1", "İkinci İş", "0", "4"}});
    pkf->BenimMenumYukle();
    EXPECT_TRUE(pkf->BenimMenumItem->isVisible());
    // The file gives right, left, left, right. The hidden Gizli1 is skipped, leaving right, left,
    // right: two changes of column and so two separators. "&Birinci İş" has its "&" although the
    // file does not, so the caption comes from the live item.
    EXPECT_EQ(benimMenum(), (QStringList{"»Üçüncü İş", "-", "&Birinci İş", "-", "»İkinci İş"}));
    // an entry runs its original item
    benim->actions().at(2)->trigger();
    // Index 2 is Birinci1 because the separator takes index 1.
    EXPECT_EQ(calisan, QStringList{"Birinci1"});
}

TEST_F(KisayolCubuguTest, TheEditorDropsCommandsNoLongerOfferedAndSavesLeftRowsFirst) {
    dosyaYaz({{"Ucuncu1", "Üçüncü İş", "0", "1"},
              {"Birinci1", "Birinci İş", "1", "2"},
              {"Gizli1", "Gizli İş", "1", "3"},
              {"Ikinci1", "İkinci İş", "0", "4"}});
    TK_PKFBenimMenumF f(p->Ana.get());
    f.SetComponent(pkf);
    // The editor is constructed directly here, so the reference is set by hand. It has to be
    // cleared again at the end because f is a local object and the pointer would outlive it.
    pkf->K_BenimMenumF = &f;
    f.show();
    EXPECT_EQ(f.windowTitle(), p->Ana->windowTitle());
    EXPECT_EQ(gridfx::basliklar(*f.DBGrid1), (QStringList{"Menü", "Pozisyon"}));
    // the choice list: visible runnable items of the tag-2 menus, sorted; the hidden one is not offered
    EXPECT_GE(f.ComboMENULIST->findText(QStringLiteral("Birinci İş")), 0);
    // findText returns -1 for a missing text, so below zero means not offered.
    EXPECT_LT(f.ComboMENULIST->findText(QStringLiteral("Gizli İş")), 0);
    // Compares neighbours from the second entry on; equal captions are allowed.
    for (int i = 1; i < f.ComboMENULIST->count(); ++i)
        EXPECT_LE(f.ComboMENULIST->itemText(i - 1).localeAwareCompare(f.ComboMENULIST->itemText(i)), 0);
    // in stored order, numbered again
    EXPECT_EQ(satirlar(f), (QStringList{"Ucuncu1:R:1", "Birinci1:L:2", "Ikinci1:R:3"}));
    // Dropping Gizli1 and renumbering 1, 2, 4 to 1, 2, 3 happens while loading and does not count
    // as a change by the user.
    EXPECT_FALSE(f.DegisiklikVar);
    // Rows count from 0, so this is Birinci1, whose true position is shown as a word.
    EXPECT_EQ(gridfx::satir(*f.DBGrid1, 1).value(QStringLiteral("Pozisyon")), QStringLiteral("Solda"));

    // moves: not above the first row, then the last row one up
    f.AnaMenu_T.first();
    QTest::mouseClick(f.BtnYukari, Qt::LeftButton);
    EXPECT_EQ(satirlar(f), (QStringList{"Ucuncu1:R:1", "Birinci1:L:2", "Ikinci1:R:3"}));
    // Needed because satirlar moved the cursor.
    f.AnaMenu_T.last();
    QTest::mouseClick(f.BtnYukari, Qt::LeftButton);
    // The cursor follows the moved row. This is read before satirlar, which would move it away.
    EXPECT_EQ(f.AnaMenu_T.fieldByName(QStringLiteral("NAME")).asString(), QStringLiteral("Ikinci1"));
    EXPECT_EQ(satirlar(f), (QStringList{"Ucuncu1:R:1", "Ikinci1:R:2", "Birinci1:L:3"}));
    f.AnaMenu_T.first();
    QTest::mouseClick(f.BtnAsagi, Qt::LeftButton);
    EXPECT_EQ(satirlar(f), (QStringList{"Ikinci1:R:1", "Ucuncu1:R:2", "Birinci1:L:3"}));
    // the last row goes no lower
    f.AnaMenu_T.last();
    QTest::mouseClick(f.BtnAsagi, Qt::LeftButton);
    EXPECT_EQ(satirlar(f), (QStringList{"Ikinci1:R:1", "Ucuncu1:R:2", "Birinci1:L:3"}));
    EXPECT_TRUE(mesajlar.isEmpty());  // moved without the delete question
    EXPECT_TRUE(f.DegisiklikVar);

    // the position filter
    QTest::mouseClick(f.RadioFiltre->button(2), Qt::LeftButton);
    // Button id 2 leaves the two right-hand rows, id 1 the single left-hand one.
    EXPECT_EQ(f.AnaMenu_T.recordCount(), 2);
    QTest::mouseClick(f.RadioFiltre->button(1), Qt::LeftButton);
    EXPECT_EQ(f.AnaMenu_T.recordCount(), 1);

    // saving renumbers the left rows first and rebuilds the menu with one separator
    QTest::mouseClick(f.BtnKaydet, Qt::LeftButton);
    // The save was clicked with the left-only filter still on. It must lift the filter, or the two
    // right-hand rows would be missed in the renumbering.
    EXPECT_FALSE(f.AnaMenu_T.filtered());
    // Birinci1 goes from 3 to 1 as the left row; the right rows keep their relative order, Ikinci1
    // from 1 to 2 and Ucuncu1 from 2 to 3.
    EXPECT_EQ(satirlar(f), (QStringList{"Birinci1:L:1", "Ikinci1:R:2", "Ucuncu1:R:3"}));
    EXPECT_TRUE(f.FormResult);
    EXPECT_FALSE(f.DegisiklikVar);
    // Left, right, right has one change of column, hence one separator.
    EXPECT_EQ(benimMenum(), (QStringList{"&Birinci İş", "-", "»İkinci İş", "»Üçüncü İş"}));
    const QStringList yazilan = textlines::read(dosya());
    EXPECT_EQ(yazilan.count(QStringLiteral("[RecNo3]")), 1);
    // Loading dropped the hidden command from the table; the save is what removes it from the
    // file.
    EXPECT_FALSE(yazilan.contains(QStringLiteral("NAME=Gizli1")));
    EXPECT_TRUE(yazilan.contains(QStringLiteral("MENU_POSITION=0")));
    EXPECT_TRUE(yazilan.contains(QStringLiteral("MENU_POSITION=1")));
    pkf->K_BenimMenumF = nullptr;
}

TEST_F(KisayolCubuguTest, TheEditorRefusesRowsWithoutACommandAndAsksAtClose) {
    TK_PKFBenimMenumF f(p->Ana.get());
    f.SetComponent(pkf);
    f.show();
    ASSERT_TRUE(f.AnaMenu_T.isEmpty());
    // a new row starts on the left; without a command it is refused
    QTest::mouseClick(f.DBNavigator1->Button(nbInsert), Qt::LeftButton);
    EXPECT_TRUE(f.AnaMenu_T.fieldByName(QStringLiteral("MENU_POSITION")).asBoolean());
    QTest::mouseClick(f.DBNavigator1->Button(nbPost), Qt::LeftButton);
    EXPECT_EQ(mesajlar, QStringList{"Eksik/Geçersiz bilgi girişi : Menü"});
    // A refused post leaves the row open for correction, and the change flag stays off because
    // nothing was stored.
    EXPECT_TRUE(f.AnaMenu_T.editing());
    EXPECT_FALSE(f.DegisiklikVar);

    // F10 on "Menü" offers the choice; "Tamam" takes it
    f.DBGrid1->setFocus();
    // The column is looked up by field, so the test does not depend on the column order.
    f.DBGrid1->setCurrentIndex(f.DBGrid1->model()->index(0, f.DBGrid1->ColumnByFieldName(QStringLiteral("CAPTION"))));
    bool secildi = false;
    // Registered before the key press, because F10 opens a modal dialog and the test cannot
    // continue until it closes.
    testmodal::whenOpen<QDialog>([&](QDialog* d) {
        auto* c = d->findChild<QComboBox*>(QStringLiteral("ComboMENULIST"));
        ASSERT_TRUE(c);
        c->setCurrentIndex(c->findText(QStringLiteral("Üçüncü İş")));
        // A failed ASSERT inside the callback only leaves the callback, so this flag tells the
        // test body whether the choice was reached.
        secildi = true;
        QTest::mouseClick(d->findChild<QPushButton*>(QStringLiteral("BtnTamam")), Qt::LeftButton);
    });
    QTest::keyClick(gridfx::odak(f.DBGrid1), Qt::Key_F10);
    ASSERT_TRUE(secildi);
    // Taking a choice fills the name as well as the caption, although only the caption column was
    // being edited.
    EXPECT_EQ(f.AnaMenu_T.fieldByName(QStringLiteral("NAME")).asString(), QStringLiteral("Ucuncu1"));
    EXPECT_EQ(f.AnaMenu_T.fieldByName(QStringLiteral("CAPTION")).asString(), QStringLiteral("Üçüncü İş"));
    // the ellipsis on "Pozisyon" switches the column
    f.DBGrid1->setCurrentIndex(
        f.DBGrid1->model()->index(0, f.DBGrid1->ColumnByFieldName(QStringLiteral("MENU_POSITION"))));
    f.EditButtonClick();
    EXPECT_FALSE(f.AnaMenu_T.fieldByName(QStringLiteral("MENU_POSITION")).asBoolean());
    // The toggle leaves the row in edit state; the post makes it a change, and now that the row
    // has a command it is accepted.
    f.AnaMenu_T.post();
    EXPECT_TRUE(f.DegisiklikVar);

    // the close question: cancel keeps it open, no closes without saving
    mesajlar.clear();
    cevap = mrCancel;
    f.reject();
    EXPECT_TRUE(f.isVisible());
    EXPECT_EQ(mesajlar, QStringList{"Kart üzerindeki değişiklikleri kaydetmek ister misiniz?"});
    cevap = mrNo;
    f.reject();
    EXPECT_FALSE(f.isVisible());
    // No file existed before, so closing with "no" must not create one.
    EXPECT_FALSE(QFile::exists(dosya()));
    // yes saves
    TK_PKFBenimMenumF g(p->Ana.get());
    g.SetComponent(pkf);
    g.show();
    // Values are given as name, caption, left-hand position and order number.
    g.AnaMenu_T.appendRecord({QStringLiteral("Ikinci1"), QStringLiteral("İkinci İş"), true, 0});
    cevap = mrYes;
    g.reject();
    EXPECT_FALSE(g.isVisible());
    EXPECT_TRUE(textlines::read(dosya()).contains(QStringLiteral("NAME=Ikinci1")));
    // A single entry has no change of column, so there is no separator.
    EXPECT_EQ(benimMenum(), QStringList{"İkinci İş"});
}

TEST_F(KisayolCubuguTest, TheSpeedBarShowsTheFixedButtonsFirstAndKeepsTheUsersLayout) {
    // Fills Makro_T, which the locate below needs.
    pkf->MakroYukle();
    ASSERT_TRUE(pkf->K_PKFGenelF->Makro_T.locate(QStringLiteral("NAME"), QStringLiteral("Hakknda1")));
    pkf->K_PKFGenelF->Makro_T.edit();
    pkf->K_PKFGenelF->Makro_T.fieldByName(QStringLiteral("SPDBTN_CAPTION")).setValue(QStringLiteral("Hakkında"));
    pkf->K_PKFGenelF->Makro_T.post();
    auto* f = new TK_PKFKisayolCubuguF(p->Ana.get());
    // The constructor registers the form with pkf; the destructor clears that reference again, as
    // checked after the delete.
    EXPECT_EQ(pkf->K_KisayolCubuguF, f);
    f->resize(900, 400);
    f->show();
    // the form-opening message builds the bar
    TZtFormMessageEvent hazir(ZT_WM_FORM_HAZIR);
    // sendEvent returns after the event is handled, so the bar can be inspected right away.
    QApplication::sendEvent(f, &hazir);
    TZtSpeedBar& bar = *f->SpeedBar1;
    // "Deneme" was added last to the menu bar, so it is the last section.
    EXPECT_EQ(bar.SectionCaption(bar.SectionCount() - 1), QStringLiteral("Deneme"));
    // Items are named after the menu item plus "_SP", and their buttons add "_Btn".
    TZtSpeedItem* birinci = bar.FindItem(QStringLiteral("Birinci1_SP"));
    ASSERT_TRUE(birinci);
    EXPECT_EQ(birinci->Caption, QStringLiteral("Birinci İş"));
    EXPECT_FALSE(bar.FindItem(QStringLiteral("Gizli1_SP")));
    TZtSpeedItem* yardim = bar.FindItem(QStringLiteral("LumoraOnlineYardm1_SP"));
    ASSERT_TRUE(yardim);
    EXPECT_EQ(yardim->Hint, QStringLiteral("Lumora Online Yardım (Ctrl+F1)"));
    // The text stored in SPDBTN_CAPTION above becomes the button's caption.
    EXPECT_EQ(bar.FindItem(QStringLiteral("Hakknda1_SP"))->BtnCaption, QStringLiteral("Hakkında"));
    // no layout file: the fixed buttons that exist, in one row, and the layout saved
    QStringList gorunen;
    for (QToolButton* b : bar.SkinComponents)
        if (b->isVisibleTo(&bar)) gorunen << QStringLiteral("%1@%2,%3").arg(b->objectName()).arg(b->x()).arg(b->y());
    // Sorting by name makes the comparison independent of the order of SkinComponents.
    gorunen.sort();
    // Positions start at x 4 and step by 60, so six buttons reach 4 + 5 * 60 = 304.
    EXPECT_EQ(gorunen, (QStringList{"Hakknda1_SP_Btn@64,4", "KlasikMenu1_SP_Btn@304,4", "LumoraOnlineYardm1_SP_Btn@4,4",
                                    "WebSitemiz1_SP_Btn@124,4", "k1_SP_Btn@184,4", "rtibat1_SP_Btn@244,4"}));
    ASSERT_TRUE(QFile::exists(f->YerlesimDosyasi()));
    // a button runs its menu item
    for (QToolButton* b : bar.SkinComponents)
        if (b->objectName() == QLatin1String("Birinci1_SP_Btn")) b->click();
    // Birinci1 is not among the six visible buttons, yet it has a button in SkinComponents, and
    // click() works on a hidden one.
    EXPECT_EQ(calisan, QStringList{"Birinci1"});

    // a double click customises: the checked item is put after the last button
    testmodal::whenOpen<QDialog>([](QDialog* d) {
        auto* agac = d->findChild<QTreeWidget*>(QStringLiteral("TreeItems"));
        ASSERT_TRUE(agac);
        for (QTreeWidgetItem* r : agac->findItems(QStringLiteral("Birinci İş"), Qt::MatchExactly | Qt::MatchRecursive))
            r->setCheckState(0, Qt::Checked);
        for (QTreeWidgetItem* r : agac->findItems(QStringLiteral("Çıkış"), Qt::MatchExactly | Qt::MatchRecursive))
            r->setCheckState(0, Qt::Unchecked);
        d->accept();
    });
    // The point lies well right of the last button at 304, on the empty part of the bar.
    QTest::mouseDClick(&bar, Qt::LeftButton, {}, QPoint(800, 30));
    EXPECT_TRUE(bar.SkinComponentsInstalled);
    delete f;
    EXPECT_FALSE(pkf->K_KisayolCubuguF);

    // a new bar reads that layout back
    f = new TK_PKFKisayolCubuguF(p->Ana.get());
    // Fills the bar directly, without the form-opening message. The form is not shown yet, so the
    // loop below asks each button for its own hidden state.
    f->SpeedBarAktar(pkf->MainMenu);
    QStringList sonra;
    for (QToolButton* b : f->SpeedBar1->SkinComponents)
        if (!b->isHidden()) sonra << QStringLiteral("%1@%2").arg(b->objectName()).arg(b->x());
    // 364 is 304 + 60, the place after the last button. The gap left at 184 by the removed button
    // is not closed.
    EXPECT_TRUE(sonra.contains(QStringLiteral("Birinci1_SP_Btn@364")));
    EXPECT_FALSE(sonra.contains(QStringLiteral("k1_SP_Btn@184")));
    // Six buttons, less one unchecked and plus one checked.
    EXPECT_EQ(sonra.size(), 6);

    // locked: neither the double click nor "Düzenle" customises; the lock is kept
    f->resize(900, 400);
    f->show();
    f->Kilitle1->trigger();
    EXPECT_FALSE(f->Duzenle1->isEnabled());
    bool acildi = false;
    // Must not run. If a dialog did open, rejecting it keeps the test from hanging in a modal
    // loop.
    testmodal::whenOpen<QDialog>(
        [&](QDialog* d) {
            acildi = true;
            d->reject();
        },
        300);
    QTest::mouseDClick(f->SpeedBar1, Qt::LeftButton, {}, QPoint(800, 30));
    // Triggering a disabled action does nothing in Qt.
    f->Duzenle1->trigger();
    EXPECT_FALSE(acildi);
    delete f;
    // A fresh form shows that the lock is stored outside the deleted one.
    f = new TK_PKFKisayolCubuguF(p->Ana.get());
    EXPECT_TRUE(f->Kilitle1->isChecked());
    EXPECT_FALSE(f->Duzenle1->isEnabled());
    delete f;
}

} // namespace
