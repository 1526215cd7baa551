// The grid's dialogs: find, Enter order and the column chooser, on real widgets.
#include "tests/support/MesajKaydi.h"
#include "tests/ui/grid/GridFixture.h"
#include "ui/controls/JvCalcEdit.h"
#include "ui/grid/DBGCustomize.h"
#include "ui/grid/ZTDG_FindDialogU.h"
#include "ui/grid/ZTDG_TabOrderU.h"
#include "ui/grid/Zt_SecCiktiU.h"
#include "platform/report/ListReport.h"

#include <QFile>
#include <QFontMetrics>
#include <QJsonArray>
#include <QJsonDocument>
#include <QProcess>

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
    // Record 1 has a hit in ADI and record 2 one in NOT, so a search has to go on across columns
    // as well as records. The number 777 stands in KOD alone, for the search that must miss it.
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
    // Members are destroyed in reverse order, so the form with its grid goes before the source and
    // the data set it reads.
    GridHome home;
    db::MemDataSet ds;
    db::DataSource src{&ds};
    TF_GridDenemeF form;
    QStringList messages;
};
} // namespace

// The steps build on each other: each search starts from the record and column where the one
// before it ended, so a step can't be moved or dropped without changing the expected positions
// below it.
TEST(GridFind, SearchesTextColumnsForwardBackwardAndStops) {
    FindForm f;
    TZTRXDBGrid& g = *f.form.grid;
    int scrolls = 0;
    f.ds.afterScroll = [&](db::DataSet&) { ++scrolls; };
    g.ExecuteFindDialog();
    // ExecuteFindDialog returns while the dialog is still open, so the test can work its actions
    // directly, without a timer.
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
    // LastFoundIndex is the column of the hit counted from 0, here ADI, and it is -1 after a
    // search without one.
    EXPECT_EQ(d.LastFoundIndex, 1);
    EXPECT_EQ(scrolls, 1) << "the scroll handler runs once after a hit";
    d.FindNext->trigger();
    // The second search passes "ayva" in record 1 and "armut" in record 2 before it reaches NOT of
    // record 2.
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
    // Record 4 holds 777 in KOD, so a search that took in number columns would have moved there.
    EXPECT_EQ(f.ds.recNo(), 3);
    EXPECT_EQ(d.LastFoundIndex, -1);
    EXPECT_EQ(f.messages.last(), QString::fromUtf8("Aranan kelime bulunamadı."));
    EXPECT_FALSE(f.ds.controlsDisabled());
    // "Dur" during a search stops it and goes back to the start record.
    d.EditFIND->setText(QStringLiteral("yok"));
    // The timer is queued before the search starts and fires once events are processed. Its checks
    // thus run in the middle of the search, where the Kapat action reads "Dur" and stops the
    // search instead of closing the dialog.
    QTimer::singleShot(0, [&] {
        EXPECT_TRUE(d.Finding);
        EXPECT_EQ(d.Kapat->text(), QStringLiteral("Dur"));
        d.Kapat->trigger();
    });
    // The search reads the texts of NOT through this handler, and processEvents lets the queued
    // timer run inside the trigger() call below. The text itself is passed on unchanged.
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
    // With no search running, the same action closes the dialog.
    d.Kapat->trigger();
    EXPECT_FALSE(d.isVisible());
}

// The dialog is modal and ExecuteTabOrderDialog returns after it closes. The steps are therefore
// queued with a timer beforehand and run inside the dialog's own event loop.
TEST(GridTabOrder, ListsButtonsAndTheStoredOrder) {
    FindForm f;
    TZTRXDBGrid& g = *f.form.grid;
    g.Zt_CustomTabOrder = true;
    // Stores a list while the custom order is switched off. The dialog must then open with the box
    // unchecked and still leave NOT out of the source list.
    g.TabOrderKaydet(false, {QStringLiteral("NOT")});
    // A failed ASSERT inside the lambda leaves just the lambda. This flag shows the outer test
    // that the steps ran as far as the OK click.
    bool checked = false;
    QTimer::singleShot(0, [&] {
        auto* d = qobject_cast<TZTDG_TabOrderF*>(QApplication::activeModalWidget());
        ASSERT_NE(d, nullptr);
        QStringList src;
        for (int i = 0; i < d->ListKaynak->count(); ++i) src << d->ListKaynak->item(i)->text();
        EXPECT_EQ(src, (QStringList{"KOD", "ADI"})) << "a field already ordered is not offered";
        EXPECT_FALSE(d->CheckCUST->isChecked());
        // While the box is unchecked the order can't be edited, so all six buttons are off.
        // Checking it enables a button only if it has something to act on.
        for (QPushButton* b : {d->BtnEkle, d->BtnHepsiniEkle, d->BtnCikar, d->BtnHepsiniCikar, d->BtnYukari, d->BtnAsagi})
            EXPECT_FALSE(b->isEnabled());
        d->CheckCUST->setChecked(true);
        EXPECT_TRUE(d->BtnHepsiniEkle->isEnabled());
        EXPECT_FALSE(d->BtnEkle->isEnabled()) << "nothing selected";
        // Row 1 of the source is ADI. It is added after the stored NOT, giving NOT, ADI.
        d->ListKaynak->item(1)->setSelected(true);
        d->BtnEkle->click();
        EXPECT_EQ(d->Hedef(), (QStringList{"NOT", "ADI"}));
        d->ListHedef->setCurrentRow(1);
        d->BtnYukari->click();
        EXPECT_EQ(d->Hedef(), (QStringList{"ADI", "NOT"}));
        // ADI stays the current row after the move and is now at the top, so there is no further
        // way up.
        EXPECT_FALSE(d->BtnYukari->isEnabled());
        // KOD is the one field left in the source. It goes to the end, and the order already made
        // is kept.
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
        // Empties the list in the dialog before cancelling, so a dialog that saved its edits at
        // once would lose the stored order.
        d->BtnHepsiniCikar->click();
        d->BtnIptal->click();
    });
    g.ExecuteTabOrderDialog();
    EXPECT_EQ(g.TabOrderList(), (QStringList{"ADI", "NOT", "KOD"}));
}

TEST(GridCustomize, MovesHidesAndRefusesHidingAll) {
    FindForm f;
    TZTRXDBGrid& g = *f.form.grid;
    // Counts the handler's runs. OK is clicked twice below, but the refused click must not count.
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
        // Unchecking this box clears the check marks of all fields, and its caption changes to
        // offer marking them all again.
        d->CheckBox1->setChecked(false);
        EXPECT_EQ(d->CheckBox1->text(), QString::fromUtf8("Hepsini İşaretle"));
        d->BtnTamam->click();
        // The refused OK leaves the dialog open, so the steps below go on in the same dialog and
        // finish with a second OK.
        EXPECT_TRUE(d->isVisible());
        EXPECT_EQ(f.messages.last(), QStringLiteral("En az bir tane alan seçmelisiniz"));
        // Rows 0 and 2 are KOD and NOT. ADI stays unchecked, which is what hides its column later.
        d->CheckListBox1->item(0)->setCheckState(Qt::Checked);
        d->CheckListBox1->item(2)->setCheckState(Qt::Checked);
        d->CheckListBox1->setCurrentRow(2);
        // NOT moves from row 2 to row 1, so the order becomes KOD, NOT, ADI.
        d->BtnYukari->click();
        EXPECT_EQ(d->FieldNameList, (QStringList{"KOD", "NOT", "ADI"}));
        d->CheckListBox1->setCurrentRow(2);
        d->BtnAsagi->click();  // the last stays last
        d->CalcEditSYukseklik->SetValue(40);
        d->BtnTamam->click();
    });
    g.Customize();
    // The column is looked up by field name because its place on screen has changed. Position 1
    // comes from the move in the dialog.
    EXPECT_EQ(g.ColumnPosition(g.ColumnByFieldName("NOT")), 1);
    EXPECT_TRUE(g.isColumnHidden(g.ColumnByFieldName("ADI")));
    EXPECT_FALSE(g.isColumnHidden(g.ColumnByFieldName("KOD")));
    EXPECT_EQ(g.RowsHeight(), 40);
    EXPECT_EQ(customized, 1);
    // The layout file has the name of the user's ini file with .agr in place of .ini.
    EXPECT_TRUE(QFile::exists(QString(g.GetIniFileNameUser()).replace(QStringLiteral(".ini"), QStringLiteral(".agr"))))
        << "the layout is stored after OK";
}

TEST(GridSelectedPrint, ChosenFieldsToAListReportPdfAndCsv) {
    FindForm f;
    TZTRXDBGrid& g = *f.form.grid;
    g.setColumnWidth(g.ColumnByFieldName("ADI"), 120);
    report::ListReport got;
    int previews = 0;
    // The hook receives the finished report in place of a preview. It keeps a copy, as the checks
    // need the report after the dialog has closed.
    TZt_SecCiktiF::PreviewHook = [&](const report::ListReport& r) {
        got = r;
        ++previews;
        EXPECT_TRUE(f.ds.controlsDisabled()) << "controls stay off while the report runs";
    };
    QTimer::singleShot(0, [&] {
        auto* d = qobject_cast<TZt_SecCiktiF*>(QApplication::activeModalWidget());
        ASSERT_NE(d, nullptr);
        QStringList src;
        for (int i = 0; i < d->SrcList->count(); ++i) src << d->SrcList->item(i)->text();
        // The source list is sorted by name, while the table's own order is KOD, ADI, NOT.
        EXPECT_EQ(src, (QStringList{"ADI", "KOD", "NOT"}));
        EXPECT_FALSE(d->BtnCikar->isEnabled());
        EXPECT_FALSE(d->Onizleme()) << "no field chosen";
        EXPECT_EQ(f.messages.last(), QString::fromUtf8("Seçili çıktı için en az 1 alan seçilmelidir"));
        EXPECT_EQ(previews, 0);
        d->SrcList->item(1)->setSelected(true);  // KOD
        d->BtnEkle->click();
        EXPECT_TRUE(d->SrcList->item(1)->isSelected()) << "a selection stays in the source list";
        // Without this KOD would still be selected, and the next click on BtnEkle would act on it
        // together with ADI.
        d->SrcList->clearSelection();
        d->SrcList->item(0)->setSelected(true);  // ADI
        d->BtnEkle->click();
        EXPECT_TRUE(d->Onizleme());
        d->BtnKapat->click();
    });
    g.SeciliCikti();
    // The hook is static and refers to locals of this test, so it must be cleared before they go.
    TZt_SecCiktiF::PreviewHook = nullptr;
    ASSERT_EQ(previews, 1);
    EXPECT_FALSE(f.ds.controlsDisabled());
    EXPECT_EQ(got.Title, QStringLiteral("Liste"));
    EXPECT_EQ(got.FontSize, 8);
    ASSERT_EQ(got.Columns.size(), 2);
    // Columns follow the order in which the fields were chosen, KOD before ADI, and not the sorted
    // source list. KOD is a number and is set to the right.
    EXPECT_EQ(got.Columns[0].Title, QStringLiteral("KOD"));
    EXPECT_TRUE(got.Columns[0].Right);
    const int avg = QFontMetrics(g.font()).averageCharWidth();
    // The pixel width is turned into average characters. With an average of 7 pixels, 120 + 3 - 3
    // gives 120, and 120 / 7 gives 17 characters.
    EXPECT_EQ(got.Columns[1].Width, (120 + avg / 2 - 3) / avg) << "widths come from the grid's columns";
    ASSERT_EQ(got.Rows.size(), 4);
    EXPECT_EQ(got.Rows[1], (QStringList{"2", "armut"}));

    // Rendered to PDF; saved as CSV with RFC 4180 quoting and read back.
    got.Rows << QStringList{"5", "virgül, \"tırnak\""};
    const QString pdf = f.home.dir.filePath("liste.pdf"), csv = f.home.dir.filePath("liste.csv");
    got.SavePdf(pdf);
    QFile pf(pdf);
    ASSERT_TRUE(pf.open(QIODevice::ReadOnly));
    EXPECT_TRUE(pf.read(5) == "%PDF-");
    got.SaveCsv(csv);
    // Python's csv module reads the file, so the quoting is checked by a reader that shares no
    // code with the writer.
    QProcess p;
    p.start(QStringLiteral(LUMORA_PYTHON3),
            {QStringLiteral("-c"), QStringLiteral("import csv,json,sys; print(json.dumps(list(csv.reader(open(sys.argv[1], "
                                                  "encoding='utf-8', newline='')))))"),
             csv});
    ASSERT_TRUE(p.waitForFinished(30000));
    const QJsonArray rows = QJsonDocument::fromJson(p.readAllStandardOutput()).array();
    // One title row, four records and the row added above for its comma and quotes.
    ASSERT_EQ(rows.size(), 6);
    EXPECT_EQ(rows[0].toArray()[1].toString(), QStringLiteral("ADI"));
    EXPECT_EQ(rows[5].toArray()[1].toString(), QString::fromUtf8("virgül, \"tırnak\""));
}
