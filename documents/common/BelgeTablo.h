#pragma once
#include <QString>
#include <QVariant>

// A dataset as the document calculation sees it: the columns of the current
// row found by name, and the few moves and edits the calculation makes.
// The calculation knows no dataset class; an adapter (DataSetTablo) maps this
// onto the dataset layer, so the same routines run on a memory table, on the
// document's query or on anything else that has the named columns.
//
// Reading a column that the dataset lacks throws the dataset's own
// field-not-found error; an empty (null) number reads as 0, an empty text as "".
class BelgeTablo {
public:
    virtual ~BelgeTablo() = default;

    virtual bool hasField(const QString& name) const = 0;
    virtual double asFloat(const QString& name) const = 0;
    virtual QString asString(const QString& name) const = 0;
    virtual void setFloat(const QString& name, double v) = 0;
    virtual void setString(const QString& name, const QString& v) = 0;

    virtual bool active() const = 0;
    virtual void open() = 0;
    // In edit or insert.
    virtual bool editing() const = 0;
    virtual void edit() = 0;
    virtual void append() = 0;
    virtual void post() = 0;

    // Moving posts a pending edit first.
    virtual void first() = 0;
    virtual void next() = 0;
    virtual bool eof() const = 0;
    // Exact match; on failure the current row stays.
    virtual bool locate(const QString& name, const QVariant& value) = 0;
    // 0 when there is no current row.
    virtual quint64 bookmark() const = 0;
    virtual void gotoBookmark(quint64 b) = 0;

    // Deletes every row; the table stays open.
    virtual void emptyTable() = 0;
    // Ascending order on one column.
    virtual void sortBy(const QString& name) = 0;
    virtual void disableControls() = 0;
    virtual void enableControls() = 0;

    // Yes/no columns hold "1" for yes.
    bool isYes(const QString& name) const { return asString(name) == QLatin1String("1"); }
    void ensureEdit()
    {
        if (!editing())
            edit();
    }
};
