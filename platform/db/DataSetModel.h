#pragma once
#include "platform/db/DataSource.h"

#include <QAbstractTableModel>
#include <QStringList>

namespace db {

// A table model over a dataset: one column per visible field, one row per
// visible record (plus the record being inserted). Display texts come from
// the fields (formats and text events); edits go through the fields' text.
class DataSetModel : public QAbstractTableModel, private DataLink {
    Q_OBJECT
public:
    explicit DataSetModel(DataSet* ds = nullptr, QObject* parent = nullptr);
    ~DataSetModel() override;

    void setDataSet(DataSet* ds);
    DataSet* dataSet() const { return src_.dataSet(); }
    // The field shown in a column; nullptr outside.
    Field* fieldAt(int column) const;
    // The model row of the dataset's current record; -1 when none.
    int currentRow() const;
    // Makes the record of a model row current (posting a pending edit first).
    void setCurrentRow(int row);
    // The columns: by default one per visible field. A list of field names
    // (repeats allowed, missing names skipped) gives them instead; excluded
    // names never show. Both outlive a re-opened dataset.
    void setColumnFields(const QStringList& names);
    const QStringList& columnFields() const { return columnNames_; }
    void setExcludedFields(const QStringList& names);
    const QStringList& excludedFields() const { return excluded_; }
    // The entry of columnFields() behind a column; -1 for default columns.
    int columnSource(int column) const;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
    QVariant headerData(int section, Qt::Orientation o, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    bool canFetchMore(const QModelIndex& parent) const override;
    void fetchMore(const QModelIndex& parent) override;

signals:
    void currentRowChanged(int row);

private:
    void activeChanged() override;
    void dataSetChanged() override;
    void dataSetScrolled() override;
    void recordChanged(Field* f) override;
    void stateChanged() override;
    void rebuildColumns();
    void computeColumns(std::vector<Field*>& cols, std::vector<int>* src) const;
    void resetColumns();
    // The visible-row index behind a model row; -1 for the record being inserted.
    int viewRow(int row) const;

    DataSource src_;
    std::vector<Field*> columns_;
    std::vector<int> columnSrc_;
    QStringList columnNames_, excluded_;
    int rows_ = 0;
};

} // namespace db
