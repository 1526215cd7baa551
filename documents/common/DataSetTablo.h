#pragma once
#include "documents/common/BelgeTablo.h"

namespace db {
class DataSet;
class Field;
}

// The calculation's table over any dataset of the dataset layer (a memory
// table, a document query). Columns are found by name through the dataset's
// own index each time, so fields replaced at run time are seen.
class DataSetTablo : public BelgeTablo {
public:
    explicit DataSetTablo(db::DataSet& ds) : ds_(ds) {}

    db::DataSet& dataSet() const { return ds_; }

    bool hasField(const QString& name) const override;
    double asFloat(const QString& name) const override;
    QString asString(const QString& name) const override;
    void setFloat(const QString& name, double v) override;
    void setString(const QString& name, const QString& v) override;

    bool active() const override;
    void open() override;
    bool editing() const override;
    void edit() override;
    void append() override;
    void post() override;

    void first() override;
    void next() override;
    bool eof() const override;
    bool locate(const QString& name, const QVariant& value) override;
    quint64 bookmark() const override;
    void gotoBookmark(quint64 b) override;

    void emptyTable() override;
    void sortBy(const QString& name) override;
    void disableControls() override;
    void enableControls() override;

private:
    db::Field* findField(const QString& name) const;
    db::Field& field(const QString& name) const;

    db::DataSet& ds_;
};
