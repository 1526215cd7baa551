/*
 * Checks the summary footer under the grid: which columns get a calculation box, what each
 * function yields, and where the boxes sit. The grid reads a memory dataset through a data source,
 * and the footer recalculates when the dataset posts, filters or deletes, or when Calc is called.
 * A box's function comes from the grid's Zt_SummaryFooterMT collection, from the user's saved
 * choice, or from SetMathType. The boxes go when the dataset closes, so a test must fetch them
 * again after a reopen.
 */
#include "GridFixture.h"
#include "ui/grid/GridSettings.h"
#include "ui/grid/ZtSummaryFooter.h"

#include <QApplication>
#include <QHeaderView>
#include <QScrollBar>

using namespace db;

namespace {

class FooterTest : public ::testing::Test {
protected:
    void SetUp() override {
        fillSample(ds);
        form.grid->SetDataSource(&src);
        form.grid->SetZtGenel1(home.genel.get());
    }
    // Gives null for a column without a box, which the tests use to prove that none was made.
    TZtFooterCalcEdit* box(const QString& f) { return form.grid->GetSummaryFooterCalcEdit(f); }
    // The order of these members matters: form is destroyed first, then src, then ds, so nothing
    // is left pointing at a dead object.
    GridHome home;
    MemDataSet ds;
    DataSource src{&ds};
    TF_GridDenemeF form;
};

TEST_F(FooterTest, TotalsFollowPostsAndTheFilter) {
    // Named before the footer is switched on, so the TUTAR box starts with the sum and needs no
    // SetMathType.
    form.grid->Zt_SummaryFooterMT.Add("TUTAR", mttoplami);
    form.grid->SetZt_SummaryFooter(true);
    form.show();
    ASSERT_NE(box("TUTAR"), nullptr);
    ASSERT_NE(box("MIKTAR"), nullptr);
    ASSERT_NE(box("KOD"), nullptr);
    EXPECT_EQ(box("ADI"), nullptr) << "text columns get no box";
    EXPECT_DOUBLE_EQ(form.grid->GetSummaryFooterValue("TUTAR"), 26.5);
    EXPECT_EQ(box("TUTAR")->text(), "26,50") << "the field's display format";
    ds.fieldByName("TUTAR").displayFormat = "0.0";
    form.grid->Footer()->Calc();
    EXPECT_EQ(box("TUTAR")->text(), "26,5") << "a later format is followed";
    ds.fieldByName("TUTAR").displayFormat = "0.00";
    box("MIKTAR")->SetMathType(mtsayisi);
    form.grid->Footer()->Calc();
    EXPECT_DOUBLE_EQ(box("MIKTAR")->Value(), 3) << "nulls count";

    // An edit that is not posted changes nothing; the post recalculates.
    ds.first();
    ds.edit();
    ds.fieldByName("TUTAR").setAsFloat(100);
    EXPECT_DOUBLE_EQ(form.grid->GetSummaryFooterValue("TUTAR"), 26.5);
    ds.post();
    // The first record held 10.5, so the sum becomes 26.5 - 10.5 + 100 = 116.
    EXPECT_DOUBLE_EQ(form.grid->GetSummaryFooterValue("TUTAR"), 116.0);

    // The filter leaves two rows.
    ds.setFilter("TUTAR > 0");
    ds.setFiltered(true);
    // The filter drops the record with -4, and 116 + 4 gives 120. MIKTAR is still counting
    // records, so its box falls from 3 to 2.
    EXPECT_DOUBLE_EQ(form.grid->GetSummaryFooterValue("TUTAR"), 120.0);
    EXPECT_DOUBLE_EQ(box("MIKTAR")->Value(), 2);
    EXPECT_EQ(ds.recNo(), 1) << "the walk returns to its record";
    ds.setFiltered(false);
    EXPECT_DOUBLE_EQ(form.grid->GetSummaryFooterValue("TUTAR"), 116.0);
    ds.last();
    ds.remove();
    // The last record held 20, so removing it leaves 116 - 20 = 96.
    EXPECT_DOUBLE_EQ(form.grid->GetSummaryFooterValue("TUTAR"), 96.0);
}

TEST_F(FooterTest, FunctionsOverNegativesAndNulls) {
    // Closing and reopening the memory dataset empties it, so only the three records below are
    // calculated.
    ds.close();
    ds.open();
    ds.appendRecord({1, "a", -5.0, QVariant(), QVariant()});
    ds.appendRecord({2, "b", -2.0, -7, QVariant()});
    ds.appendRecord({3, "c", -9.0, QVariant(), QVariant()});
    form.grid->SetZt_SummaryFooter(true);
    // With amounts all below zero, a maximum that started from 0 would give 0 and not -2. The
    // TUTAR average is (-5 - 2 - 9) / 3. For MIKTAR the nulls add nothing to the sum but still
    // count as records, so its average is -7 / 3 and not -7.
    struct Case {
        const char* field;
        TMathType m;
        double want;
    } cases[] = {
        {"TUTAR", mtmax, -2}, {"TUTAR", mtmin, -9}, {"TUTAR", mtortlamasi, -16.0 / 3}, {"TUTAR", mtsayisi, 3},
        {"MIKTAR", mtmin, -7}, {"MIKTAR", mtortlamasi, -7.0 / 3}, {"MIKTAR", mtsayisi, 3}, {"TUTAR", mtnone, 0},
    };
    for (const Case& c : cases) {
        box(c.field)->SetMathType(c.m);
        form.grid->Footer()->Calc();
        EXPECT_DOUBLE_EQ(box(c.field)->Value(), c.want) << c.field << " " << c.m;
    }
}

TEST_F(FooterTest, ChoiceIsKeptPerFieldButTheDesignTimeFunctionWins) {
    form.grid->SetZt_SummaryFooter(true);
    box("MIKTAR")->SetMathType(mtmax);
    box("TUTAR")->SetMathType(mtmin);
    // The name is taken while the box exists, as the close below removes it. It joins the form
    // class, the grid name and the field, so each column has its own file.
    const QString file = box("MIKTAR")->FunctionFile();
    EXPECT_EQ(file, home.genel->IniDizini() + "Grid_SummaryFooter/TF_GridDenemeF_ZTRXDBGrid1_MIKTAR.ini");
    ds.close();  // the boxes go and write their choice
    EXPECT_EQ(FooterFunctionRead(file), int(mtmax));
    // Added while the boxes are gone. TUTAR was saved as the minimum, which would give 4 for the
    // new rows; the sum gives 4 + 6 = 10.
    form.grid->Zt_SummaryFooterMT.Add("TUTAR", mttoplami);
    ds.open();
    ds.appendRecord({1, "a", 4.0, 3, QVariant()});
    ds.appendRecord({2, "b", 6.0, 8, QVariant()});
    form.grid->Footer()->SetPositionRefresh();
    form.grid->Footer()->Calc();
    EXPECT_EQ(box("MIKTAR")->MathType(), mtmax);
    EXPECT_DOUBLE_EQ(box("MIKTAR")->Value(), 8);
    EXPECT_EQ(box("TUTAR")->MathType(), mttoplami) << "design-time function over the saved minimum";
    EXPECT_DOUBLE_EQ(box("TUTAR")->Value(), 10);
}

TEST_F(FooterTest, OnlyDesignFieldsWhenTheUserMayNotChoose) {
    // With the user's choice switched off, only fields named in the collection get a box, and that
    // box has no button for changing its function.
    form.grid->Zt_SummaryFooterEnabled = false;
    form.grid->SetZt_SummaryFooter(true);
    EXPECT_TRUE(form.grid->Footer()->CalcEditList().empty());
    form.grid->Zt_SummaryFooterMT.Add("MIKTAR", mttoplami);
    // A function added while the footer is already on gets its box through this refresh.
    form.grid->Footer()->SetPositionRefresh();
    ASSERT_EQ(form.grid->Footer()->CalcEditList().size(), 1u);
    EXPECT_EQ(box("MIKTAR")->Button(), nullptr);
}

TEST_F(FooterTest, BoxesFollowTheColumnsAndRowsStayAboveTheFooter) {
    form.grid->SetZt_SummaryFooter(true);
    form.show();
    QApplication::processEvents();
    TZTRXDBGrid& g = *form.grid;
    // QRect's bottom is the last row of pixels inside the rectangle, so one more is the first row
    // below it, where the footer has to begin.
    EXPECT_EQ(g.viewport()->geometry().bottom() + 1, g.Footer()->geometry().top());
    EXPECT_EQ(g.Footer()->height(), TZtSummaryFooter::kHeight);
    const int tutar = g.ColumnByFieldName("TUTAR");
    // Column positions count from the viewport, but the footer also runs under the row header, so
    // the header's width is added.
    EXPECT_EQ(box("TUTAR")->x(), g.verticalHeader()->width() + g.columnViewportPosition(tutar));
    EXPECT_EQ(box("TUTAR")->width(), g.columnWidth(tutar) - 1);
    // A hidden column's box takes no room.
    g.setColumnHidden(g.ColumnByFieldName("MIKTAR"), true);
    QApplication::processEvents();
    EXPECT_FALSE(box("MIKTAR")->isVisible());
    // Scrolled sideways: the first column's box goes, the others move.
    for (int c = 0; c < g.ColumnCount(); ++c) g.setColumnWidth(c, 300);
    QApplication::processEvents();
    // At 300 pixels each the columns no longer fit, so the maximum is a real scroll that pushes
    // KOD out on the left.
    g.horizontalScrollBar()->setValue(g.horizontalScrollBar()->maximum());
    QApplication::processEvents();
    EXPECT_FALSE(box("KOD")->isVisible());
    // A box shows only while its column's left edge is inside the view. How far TUTAR moves
    // depends on the window's width, so the rule is compared and not a fixed answer.
    EXPECT_EQ(box("TUTAR")->isVisible(), g.columnViewportPosition(tutar) >= 0);
    g.SetZt_SummaryFooter(false);
    QApplication::processEvents();
    EXPECT_FALSE(g.Footer()->isVisible());
    // With the footer off the viewport takes the space back, down to the frame or to the
    // horizontal scroll bar if there is one.
    EXPECT_EQ(g.viewport()->geometry().bottom() + 1 + g.frameWidth(), g.height() - (g.horizontalScrollBar()->isVisible() ? g.horizontalScrollBar()->height() : 0));
}

} // namespace
