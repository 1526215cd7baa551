// The grid's dialogs: find, Enter order and the column chooser, on real widgets.
#include "tests/support/MesajKaydi.h"
#include "tests/ui/grid/GridFixture.h"
#include "ui/controls/JvCalcEdit.h"
#include "ui/grid/DBGCustomize.h"
#include "ui/grid/ZTDG_FindDialogU.h"
#include "ui/grid/ZTDG_TabOrderU.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTimer>

namespace {
// Names in a table whose text columns hold the searched words.
struct FindForm {
    FindForm() {
        ds.addField("KOD", db::FieldType::Integer);
        ds.addField("ADI", db::FieldType::String, 20);
        ds.addField("NOT", db::FieldType::String, 20);
        ds.open();
        ds.appendRecord({1, "elma", "ayva"});
        ds.appendRecord({2, "armut", "ılık ELMA"});
        ds.appendRecord({3, "İNCİR", "kiraz"});
        ds.appendRecord({777, "kayısı", "x"});
        ds.first();
        form.grid->SetDataSource(&src);
        form.grid->SetZtGenel1(home.genel.get());
        home.genel->FOnMessageHook = testdb::mesajKaydi(messages);
        form.show();
    }
    GridHome home;
    db::MemDataSet ds;
    db::DataSource src{&ds};
    TF_GridDenemeF form;
    QStringList messages;
};
} // namespace

TEST(GridFind, SearchesTextColumnsForwardBackwardAndStops) {
    FindForm f;
    TZTRXDBGrid& g = *f.form.grid;
    int scrolls = 0;
    f.ds.afterScroll = [&](db::DataSet&) { ++scrolls; };
    g.ExecuteFindDialog();
    TZTDG_FindDialogF& d = TZTDG_FindDialogF::Instance();
    ASSERT_TRUE(d.isVisible());
    EXPECT_EQ(d.DBGrid, &g);
    EXPECT_FALSE(d.FindNext->isEnabled()) << "an empty text disables both searches";
    EXPECT_FALSE(d.FindPrior->isEnabled());
    d.EditFIND->setText(QStringLiteral("elma"));
    ASSERT_TRUE(d.FindNext->isEnabled());
    // Forward from the first record; then from the column after the hit.
    d.FindNext->trigger();
    EXPECT_EQ(f.ds.recNo(), 1);
    EXPECT_EQ(d.LastFoundIndex, 1);
    EXPECT_EQ(scrolls, 1) << "the scroll handler runs once after a hit";
    d.FindNext->trigger();
    EXPECT_EQ(f.ds.recNo(), 2);
    EXPECT_EQ(d.LastFoundIndex, 2) << "Turkish upper case: ELMA in ılık ELMA";
    EXPECT_EQ(g.currentIndex().column(), 2);
    // Backward from there: the first record's ADI.
    d.FindPrior->trigger();
    EXPECT_EQ(f.ds.recNo(), 1);
    EXPECT_EQ(d.LastFoundIndex, 1);
    // "incir" matches "İNCİR" under Turkish case rules.
    d.EditFIND->setText(QStringLiteral("incir"));
    d.FindNext->trigger();
    EXPECT_EQ(f.ds.recNo(), 3);
    // A number column is never searched: no hit, the grid stays, the message.
    d.EditFIND->setText(QStringLiteral("777"));
    d.FindNext->trigger();
    EXPECT_EQ(f.ds.recNo(), 3);
    EXPECT_EQ(d.LastFoundIndex, -1);
    EXPECT_EQ(f.messages.last(), QString::fromUtf8("Aranan kelime bulunamadı."));
    EXPECT_FALSE(f.ds.controlsDisabled());
    // "Dur" during a search stops it and goes back to the start record.
    d.EditFIND->setText(QStringLiteral("yok"));
    QTimer::singleShot(0, [&] {
        EXPECT_TRUE(d.Finding);
        EXPECT_EQ(d.Kapat->text(), QStringLiteral("Dur"));
        d.Kapat->trigger();
    });
    f.ds.fieldByName("NOT").onGetText = [](db::Field& fl, QString& t, bool) {
        QApplication::processEvents();
        t = fl.asString();
    };
    f.ds.setRecNo(2);
    d.FindNext->trigger();
    EXPECT_EQ(f.ds.recNo(), 2);
    EXPECT_FALSE(d.Finding);
    EXPECT_EQ(d.Kapat->text(), QStringLiteral("Kapat"));
    EXPECT_TRUE(d.isVisible());
    d.Kapat->trigger();
    EXPECT_FALSE(d.isVisible());
}

TEST(GridTabOrder, ListsButtonsAndTheStoredOrder) {
    FindForm f;
    TZTRXDBGrid& g = *f.form.grid;
    g.Zt_CustomTabOrder = true;
    g.TabOrderKaydet(false, {QStringLiteral("NOT")});
    bool checked = false;
    QTimer::singleShot(0, [&] {
        auto* d = qobject_cast<TZTDG_TabOrderF*>(QApplication::activeModalWidget());
        ASSERT_NE(d, nullptr);
        QStringList src;
        for (int i = 0; i < d->ListKaynak->count(); ++i) src << d->ListKaynak->item(i)->text();
        EXPECT_EQ(src, (QStringList{"KOD", "ADI"})) << "a field already ordered is not offered";
        EXPECT_FALSE(d->CheckCUST->isChecked());
        for (QPushButton* b : {d->BtnEkle, d->BtnHepsiniEkle, d->BtnCikar, d->BtnHepsiniCikar, d->BtnYukari, d->BtnAsagi})
            EXPECT_FALSE(b->isEnabled());
        d->CheckCUST->setChecked(true);
        EXPECT_TRUE(d->BtnHepsiniEkle->isEnabled());
        EXPECT_FALSE(d->BtnEkle->isEnabled()) << "nothing selected";
        d->ListKaynak->item(1)->setSelected(true);
        d->BtnEkle->click();
        EXPECT_EQ(d->Hedef(), (QStringList{"NOT", "ADI"}));
        d->ListHedef->setCurrentRow(1);
        d->BtnYukari->click();
        EXPECT_EQ(d->Hedef(), (QStringList{"ADI", "NOT"}));
        EXPECT_FALSE(d->BtnYukari->isEnabled());
        d->BtnHepsiniEkle->click();
        EXPECT_EQ(d->Hedef(), (QStringList{"ADI", "NOT", "KOD"}));
        checked = true;
        d->BtnTamam->click();
    });
    g.ExecuteTabOrderDialog();
    ASSERT_TRUE(checked);
    EXPECT_TRUE(g.GetIsCustomTabOrder());
    EXPECT_EQ(g.TabOrderList(), (QStringList{"ADI", "NOT", "KOD"}));
    // Cancel keeps the stored order.
    QTimer::singleShot(0, [&] {
        auto* d = qobject_cast<TZTDG_TabOrderF*>(QApplication::activeModalWidget());
        ASSERT_NE(d, nullptr);
        d->BtnHepsiniCikar->click();
        d->BtnIptal->click();
    });
    g.ExecuteTabOrderDialog();
    EXPECT_EQ(g.TabOrderList(), (QStringList{"ADI", "NOT", "KOD"}));
}

TEST(GridCustomize, MovesHidesAndRefusesHidingAll) {
    FindForm f;
    TZTRXDBGrid& g = *f.form.grid;
    int customized = 0;
    g.OnCustomize = [&](TZTRXDBGrid&) { ++customized; };
    // Unchecking all: the message and the dialog stays; then one back, move and OK.
    QTimer::singleShot(0, [&] {
        auto* d = qobject_cast<TCustomizeForm*>(QApplication::activeModalWidget());
        ASSERT_NE(d, nullptr);
        EXPECT_EQ(d->CheckListBox1->item(1)->text(), QStringLiteral("ADI - ADI"));
        d->CheckListBox1->setCurrentRow(0);
        d->BtnYukari->click();  // the first stays first
        EXPECT_EQ(d->FieldNameList, (QStringList{"KOD", "ADI", "NOT"}));
        d->CheckBox1->setChecked(false);
        EXPECT_EQ(d->CheckBox1->text(), QString::fromUtf8("Hepsini İşaretle"));
        d->BtnTamam->click();
        EXPECT_TRUE(d->isVisible());
        EXPECT_EQ(f.messages.last(), QStringLiteral("En az bir tane alan seçmelisiniz"));
        d->CheckListBox1->item(0)->setCheckState(Qt::Checked);
        d->CheckListBox1->item(2)->setCheckState(Qt::Checked);
        d->CheckListBox1->setCurrentRow(2);
        d->BtnYukari->click();
        EXPECT_EQ(d->FieldNameList, (QStringList{"KOD", "NOT", "ADI"}));
        d->CheckListBox1->setCurrentRow(2);
        d->BtnAsagi->click();  // the last stays last
        d->CalcEditSYukseklik->SetValue(40);
        d->BtnTamam->click();
    });
    g.Customize();
    EXPECT_EQ(g.ColumnPosition(g.ColumnByFieldName("NOT")), 1);
    EXPECT_TRUE(g.isColumnHidden(g.ColumnByFieldName("ADI")));
    EXPECT_FALSE(g.isColumnHidden(g.ColumnByFieldName("KOD")));
    EXPECT_EQ(g.RowsHeight(), 40);
    EXPECT_EQ(customized, 1);
    EXPECT_TRUE(QFile::exists(QString(g.GetIniFileNameUser()).replace(QStringLiteral(".ini"), QStringLiteral(".agr"))))
        << "the layout is stored after OK";
}
