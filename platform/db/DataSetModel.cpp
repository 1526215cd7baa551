/*
 * Presents a dataset as a flat Qt table and turns the dataset's notices into model signals. The
 * columns and the row count are cached, so views keep seeing the old shape until a reset or row
 * insertion has been announced. Cell reads go through the fields, either straight from the edit
 * buffer or with another row made active for the moment. Writes first move the dataset to the row,
 * then enter edit state and set the field's text. Notices from the dataset compare the cached
 * shape with the present one and choose between a reset, added rows and a plain repaint.
 */
#include "platform/db/DataSetModel.h"
#include "platform/db/Error.h"

namespace db {

DataSetModel::DataSetModel(DataSet* ds, QObject* parent) : QAbstractTableModel(parent) {
    src_.addLink(this);
    setDataSet(ds);
}

DataSetModel::~DataSetModel() { src_.removeLink(this); }

void DataSetModel::setDataSet(DataSet* ds) {
    beginResetModel();
    src_.setDataSet(ds);
    rebuildColumns();
    endResetModel();
}

// Fills cols and, if given, src in step, one entry per column. With the names A, X, B and no field
// X, the columns are A and B and their sources 0 and 2. An inactive dataset gives no columns.
void DataSetModel::computeColumns(std::vector<Field*>& cols, std::vector<int>* src) const {
    cols.clear();
    if (src) src->clear();
    DataSet* ds = dataSet();
    if (!ds || !ds->active()) return;
    if (!columnNames_.isEmpty()) {
        for (int i = 0; i < columnNames_.size(); ++i)
            if (Field* f = ds->findField(columnNames_[i]); f && !excluded_.contains(f->name())) {
                cols.push_back(f);
                if (src) src->push_back(i);
            }
        return;
    }
    for (int i = 0; i < ds->fieldCount(); ++i)
        if (ds->field(i).visible && !excluded_.contains(ds->field(i).name())) {
            cols.push_back(&ds->field(i));
            if (src) src->push_back(-1);
        }
}

void DataSetModel::setColumnFields(const QStringList& names) {
    columnNames_ = names;
    resetColumns();
}

void DataSetModel::setExcludedFields(const QStringList& names) {
    excluded_ = names;
    resetColumns();
}

void DataSetModel::resetColumns() {
    beginResetModel();
    rebuildColumns();
    endResetModel();
}

int DataSetModel::columnSource(int column) const {
    return column >= 0 && column < static_cast<int>(columnSrc_.size()) ? columnSrc_[static_cast<size_t>(column)] : -1;
}

// Must run between beginResetModel() and endResetModel(), as it replaces the columns and row count
// that views rely on.
void DataSetModel::rebuildColumns() {
    computeColumns(columns_, &columnSrc_);
    rows_ = 0;
    DataSet* ds = dataSet();
    if (!ds || !ds->active()) return;
    rows_ = ds->fetchedCount() + (ds->insertPosition() >= 0 ? 1 : 0);
}

Field* DataSetModel::fieldAt(int column) const {
    return column >= 0 && column < static_cast<int>(columns_.size()) ? columns_[static_cast<size_t>(column)] : nullptr;
}

// With an insert position of 2, model rows 0 and 1 map to themselves, row 2 gives -1 and row 3
// gives visible row 2.
int DataSetModel::viewRow(int row) const {
    const int ins = dataSet() ? dataSet()->insertPosition() : -1;
    if (ins < 0 || row < ins) return row;
    return row == ins ? -1 : row - 1;
}

int DataSetModel::currentRow() const {
    DataSet* ds = dataSet();
    if (!ds || !ds->active()) return -1;
    return ds->recNo() - 1;
}

// Staying on the same row returns early, so editing a second cell of a record does not post the
// pending edit.
void DataSetModel::setCurrentRow(int row) {
    DataSet* ds = dataSet();
    if (!ds || !ds->active() || row == currentRow()) return;
    ds->setRecNo(row + 1);
}

int DataSetModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : rows_; }

int DataSetModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(columns_.size());
}

QVariant DataSetModel::data(const QModelIndex& index, int role) const {
    Field* f = fieldAt(index.column());
    if (!f || index.row() >= rows_) return {};
    if (role != Qt::DisplayRole && role != Qt::EditRole && role != Qt::TextAlignmentRole) return {};
    if (role == Qt::TextAlignmentRole)
        return QVariant::fromValue(f->isNumeric() ? Qt::AlignRight | Qt::AlignVCenter : Qt::AlignLeft | Qt::AlignVCenter);
    const int vr = viewRow(index.row());
    QVariant out;
    // The fields read whichever record is active, so the same lambda serves the edit buffer when
    // called directly and a stored row when run inside withRow().
    auto read = [&] { out = role == Qt::DisplayRole ? QVariant(f->displayText()) : QVariant(f->text()); };
    if (vr < 0) read();  // the edit buffer of the record being inserted
    else if (dataSet()->editing() && vr == dataSet()->recNo() - 1 && dataSet()->insertPosition() < 0) read();
    else dataSet()->withRow(vr, read);
    return out;
}

bool DataSetModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    Field* f = fieldAt(index.column());
    DataSet* ds = dataSet();
    if (!f || role != Qt::EditRole || !ds) return false;
    // The move comes before edit(), since it may post a pending edit of another record. The new
    // text stays in the edit buffer; nothing here posts it.
    setCurrentRow(index.row());
    ds->edit();
    f->setText(value.toString());
    return true;
}

QVariant DataSetModel::headerData(int section, Qt::Orientation o, int role) const {
    if (role != Qt::DisplayRole) return {};
    if (o == Qt::Vertical) return section + 1;
    Field* f = fieldAt(section);
    return f ? QVariant(f->displayLabel()) : QVariant();
}

Qt::ItemFlags DataSetModel::flags(const QModelIndex& index) const {
    Field* f = fieldAt(index.column());
    if (!f) return Qt::NoItemFlags;
    Qt::ItemFlags fl = Qt::ItemIsSelectable | Qt::ItemIsEnabled;
    if (!f->readOnly && f->isData()) fl |= Qt::ItemIsEditable;
    return fl;
}

bool DataSetModel::canFetchMore(const QModelIndex& parent) const {
    DataSet* ds = dataSet();
    return !parent.isValid() && ds && ds->active() && !ds->allFetched();
}

void DataSetModel::fetchMore(const QModelIndex& parent) {
    DataSet* ds = dataSet();
    if (parent.isValid() || !ds || !ds->active()) return;
    // A batch whose rows are all filtered out returns 0, and then no rows are announced.
    if (ds->fetchMore(256) > 0) dataSetScrolled();
}

void DataSetModel::activeChanged() {
    beginResetModel();
    rebuildColumns();
    endResetModel();
}

void DataSetModel::dataSetChanged() {
    DataSet* ds = dataSet();
    const int newRows = ds && ds->active() ? ds->fetchedCount() + (ds->insertPosition() >= 0 ? 1 : 0) : 0;
    std::vector<Field*> cols;
    // Computed into a local list, so columns_ stays as views know it until the reset begins.
    computeColumns(cols, nullptr);
    if (cols != columns_ || newRows != rows_) {
        beginResetModel();
        rebuildColumns();
        endResetModel();
    } else if (rows_ > 0 && !columns_.empty()) {
        emit dataChanged(index(0, 0), index(rows_ - 1, static_cast<int>(columns_.size()) - 1));
    }
    emit currentRowChanged(currentRow());
}

void DataSetModel::dataSetScrolled() {
    // More rows may have been read on the way.
    DataSet* ds = dataSet();
    const int newRows = ds->fetchedCount() + (ds->insertPosition() >= 0 ? 1 : 0);
    if (newRows > rows_) {
        // Growth is announced at the end only: going from 256 to 300 rows inserts rows 256 to 299.
        beginInsertRows({}, rows_, newRows - 1);
        rows_ = newRows;
        endInsertRows();
    }
    emit currentRowChanged(currentRow());
}

// Repaints the whole row whichever field changed, since calculated fields may change with it.
void DataSetModel::recordChanged(Field*) {
    const int r = currentRow();
    if (r >= 0 && r < rows_ && !columns_.empty())
        emit dataChanged(index(r, 0), index(r, static_cast<int>(columns_.size()) - 1));
}

// Starting or ending an insert changes the row count by one, which the comparison there picks up.
void DataSetModel::stateChanged() { dataSetChanged(); }

} // namespace db
