#pragma once
// Collects field and value pairs and writes one INSERT or UPDATE statement.
// Values become literals; a text added unquoted must be an SQL expression the
// program built itself, never text a user typed.
#include <QString>
#include <QVariant>
#include <optional>
#include <vector>

class TZtGenelCmp;

// The field classes a value can be written as (by their class names).
enum class TFieldClass {
    TStringField, TSmallintField, TIntegerField, TWordField, TBooleanField, TFloatField,
    TCurrencyField, TBCDField, TDateField, TTimeField, TDateTimeField, TBytesField,
    TVarBytesField, TAutoIncField, TBlobField, TMemoField, TGraphicField, TWideStringField,
    TLargeIntField, TADTField, TArrayField, TReferenceField, TDataSetField, TVariantField,
    TInterfaceField, TIDispatchField, TGuidField, TSQLTimeStampField, TFMTBcdField,
    TWideMemoField, TLongWordField, TShortintField, TByteField, TExtendedField,
    TSQLTimeStampOffsetField, TSingleField
};

QString fieldClassName(TFieldClass c);
// Trimmed, compared without regard to case; none for an unknown name.
std::optional<TFieldClass> StrToFieldClass(const QString& FieldClass);

struct RSQLHelper {
    TFieldClass FieldClass;
    QString FieldName;
    QVariant FieldValue;
    bool AddQuoted = true;
    QVariant DefaultValue; // null: the word NULL
};

class TSQLHelper {
public:
    explicit TSQLHelper(TZtGenelCmp* genel = nullptr) : ZtGenel(genel) {}
    TZtGenelCmp* ZtGenel; // whose literal routines write the values

    void Add(TFieldClass FieldClass, const QString& FieldName, const QVariant& FieldValue, bool AddQuoted);
    void Add(TFieldClass FieldClass, const QString& FieldName, const QVariant& FieldValue,
             const QVariant& DefaultValue);
    // The same with the class given by name; an unknown name is an error.
    void StrToAdd1(const QString& FieldClass, const QString& FieldName, const QVariant& FieldValue, bool AddQuoted);
    void StrToAdd2(const QString& FieldClass, const QString& FieldName, const QVariant& FieldValue,
                   const QVariant& DefaultValue);
    TSQLHelper& ChangeValue(const QString& AFieldName, const QVariant& AValue);
    void Clear() { entries_.clear(); }
    int Count() const { return static_cast<int>(entries_.size()); }

    QString GetInsertSQL(const QString& TableName, bool ClearList = true);
    // Raises "Şart cümleciği belirtilmemiş." without a condition.
    QString GetUpdateSQL(const QString& TableName, const QString& WhereClause, bool ClearList = true);

private:
    QString valueText(const RSQLHelper& e) const;
    std::vector<RSQLHelper> entries_;
};
