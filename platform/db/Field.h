#pragma once
#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QVariant>
#include <functional>

namespace db {

class DataSet;

enum class FieldType {
    Unknown, String, WideString, SmallInt, Integer, LargeInt, AutoInc, Boolean, Float, Currency, BCD,
    Date, Time, DateTime, Timestamp, Blob, Memo, WideMemo
};
enum class FieldKind { Data, Calculated, Lookup };

// One column of a dataset. The dataset owns its fields; a field reads and
// writes the dataset's active record (the edit buffer in edit and insert).
class Field {
public:
    Field(const Field&) = delete;
    Field& operator=(const Field&) = delete;

    DataSet& dataSet() const { return *ds_; }
    const QString& name() const { return name_; }
    FieldType dataType() const { return type_; }
    FieldKind kind() const { return kind_; }
    int size() const { return size_; }
    void setSize(int s) { size_ = s; }
    int precision() const { return precision_; }
    void setPrecision(int p) { precision_ = p; }
    // Position in the dataset's field list.
    int index() const { return index_; }

    // "TABLE.COLUMN" of a column read from the database; empty otherwise.
    QString origin;
    bool inKey = false;
    bool required = false;
    bool readOnly = false;
    bool visible = true;
    int tag = 0;
    int displayWidth = 0;
    QString displayFormat;  // numbers: FormatFloat masks; dates: dd.mm.yyyy hh:nn:ss
    QString editFormat;
    QString displayLabel() const { return label_.isEmpty() ? name_ : label_; }
    void setDisplayLabel(const QString& l) { label_ = l; }

    // Lookup fields: the value of lookupResultField in lookupDataSet on the
    // row whose lookupKeyFields equal this dataset's keyFields (";" lists).
    DataSet* lookupDataSet = nullptr;
    QString keyFields, lookupKeyFields, lookupResultField;

    bool isData() const { return kind_ == FieldKind::Data; }
    bool isBlob() const;
    bool isNumeric() const;
    bool isText() const;

    QVariant value() const;
    void setValue(const QVariant& v);
    bool isNull() const;
    void clear() { setValue(QVariant()); }
    // The value before the current edit (the stored value); null on insert.
    QVariant oldValue() const;

    QString asString() const;
    int asInteger() const;
    qint64 asLargeInt() const;
    double asFloat() const;
    bool asBoolean() const;
    QDateTime asDateTime() const;
    QDate asDate() const;
    QByteArray asBytes() const;
    void setAsString(const QString& v) { setValue(v); }
    void setAsInteger(int v) { setValue(v); }
    void setAsLargeInt(qint64 v) { setValue(v); }
    void setAsFloat(double v) { setValue(v); }
    void setAsBoolean(bool v) { setValue(v); }
    void setAsDateTime(const QDateTime& v) { setValue(v); }

    // Text for display (displayFormat) and for editing (editFormat), through onGetText.
    QString displayText() const;
    QString text() const;
    // Sets the value from text typed by the user, through onSetText.
    void setText(const QString& t);
    // The text of a value under this field's formats, without events.
    QString formatValue(const QVariant& v, bool display) const;
    // The value converted to this field's type; throws db::Error when it does not convert.
    QVariant convert(const QVariant& v) const;

    // Single handlers; a later assignment replaces the earlier one.
    std::function<void(Field&, QString& text, bool display)> onGetText;
    std::function<void(Field&, const QString& text)> onSetText;
    std::function<void(Field&)> onValidate;   // before the value is stored; throw to refuse
    std::function<void(Field&)> onChange;     // after the value is stored

private:
    friend class DataSet;
    Field(DataSet& ds, const QString& name, FieldType t, int size, FieldKind k);
    DataSet* ds_;
    QString name_;
    QString label_;
    FieldType type_;
    FieldKind kind_;
    int size_;
    int precision_ = 0;
    int index_ = -1;
    int slot_ = -1;   // position in the record buffer
    int column_ = -1; // source column of a query, -1 when none
    bool createdOnOpen_ = false;  // a default field beside defined calculated ones
};

// The natural QVariant type of a field type.
QMetaType metaTypeOf(FieldType t);
QString fieldTypeName(FieldType t);

} // namespace db
