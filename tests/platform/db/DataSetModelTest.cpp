/*
 * Runs one table model over an in-memory data set through its whole life: fields defined, opened,
 * rows added, edited, inserted, cancelled, removed and closed. Each step changes the data set or
 * the model and then reads the other side, so the two must agree after every change.
 */
#include "platform/db/DataSetModel.h"
#include "platform/db/MemDataSet.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <gtest/gtest.h>

using namespace db;

namespace {

TEST(DataSetModel, ShowsFieldsRowsAndFollowsTheDataSet) {
    MemDataSet ds;
    ds.addField("KOD", FieldType::Integer);
    Field& ad = ds.addField("ADI", FieldType::String, 20);
    ad.setDisplayLabel(QString::fromUtf8("Adı"));
    Field& tutar = ds.addField("TUTAR", FieldType::Float);
    tutar.displayFormat = ",0.00";
    // A field that is not visible gets no column, so four fields give three columns, yet
    // appendRecord still takes a value for it.
    ds.addField("GIZLI", FieldType::Integer).visible = false;
    DataSetModel model(&ds);
    // Attached before any row exists, so it checks the model's signals and indexes on every later
    // change and aborts on the first inconsistency.
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
    EXPECT_EQ(model.rowCount(), 0);
    ds.open();
    EXPECT_EQ(model.columnCount(), 3);
    EXPECT_EQ(model.headerData(1, Qt::Horizontal).toString(), QString::fromUtf8("Adı"));
    ds.appendRecord({1, "Elma", 1234.5, 0});
    ds.appendRecord({2, "Armut", 2.0, 0});
    EXPECT_EQ(model.rowCount(), 2);
    EXPECT_EQ(model.data(model.index(0, 2)).toString(), "1.234,50");
    EXPECT_EQ(model.data(model.index(0, 2), Qt::EditRole).toString(), "1.234,50") << "no edit format: the display one";
    tutar.editFormat = "0.00";
    EXPECT_EQ(model.data(model.index(0, 2), Qt::EditRole).toString(), "1234,50");
    EXPECT_EQ(model.data(model.index(1, 1)).toString(), "Armut");
    // Editing through the model moves to the row and edits its field.
    EXPECT_TRUE(model.setData(model.index(0, 1), "Ayva"));
    EXPECT_EQ(ds.state(), DataSetState::Edit);
    // Model rows count from 0 and recNo from 1, so row 0 is record 1.
    EXPECT_EQ(ds.recNo(), 1);
    EXPECT_EQ(model.data(model.index(0, 1)).toString(), "Ayva");
    ds.post();
    // An insert shows as an extra row at its place.
    ds.first();
    ds.insert();
    EXPECT_EQ(model.rowCount(), 3);
    ds.fieldByName("KOD").setValue(9);
    EXPECT_EQ(model.data(model.index(0, 0)).toString(), "9");
    EXPECT_EQ(model.data(model.index(1, 1)).toString(), "Ayva");
    ds.cancel();
    EXPECT_EQ(model.rowCount(), 2);
    QSignalSpy spy(&model, &DataSetModel::currentRowChanged);
    model.setCurrentRow(1);
    EXPECT_EQ(ds.fieldByName("KOD").asInteger(), 2);
    EXPECT_EQ(spy.count(), 1);
    ds.remove();
    EXPECT_EQ(model.rowCount(), 1);
    ds.close();
    EXPECT_EQ(model.rowCount(), 0);
    EXPECT_EQ(model.columnCount(), 0);
}

} // namespace
