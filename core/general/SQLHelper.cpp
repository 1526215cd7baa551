/*
 * Turns a list of field entries into the text of one INSERT or UPDATE statement. The Add methods,
 * and the StrToAdd variants that look the class up by name, append entries in order, and
 * ChangeValue can replace a value before the text is built. GetInsertSQL and GetUpdateSQL run the
 * entries through valueText, which picks the literal form from the field class, and then empty the
 * list unless told to keep it. The caller gets the text back; nothing is executed here.
 */
#include "core/general/SQLHelper.h"
#include "core/general/ZtGenel.h"

#include "platform/db/Error.h"

#include <QDateTime>
#include <stdexcept>

namespace {
// The order must match TFieldClass, because the position serves as the enum value in both
// directions: index 2 is TIntegerField. A name added to only one of the two lists shifts the
// meaning of those after it.
const char* const kClassNames[] = {
    "TStringField", "TSmallintField", "TIntegerField", "TWordField", "TBooleanField", "TFloatField",
    "TCurrencyField", "TBCDField", "TDateField", "TTimeField", "TDateTimeField", "TBytesField",
    "TVarBytesField", "TAutoIncField", "TBlobField", "TMemoField", "TGraphicField", "TWideStringField",
    "TLargeIntField", "TADTField", "TArrayField", "TReferenceField", "TDataSetField", "TVariantField",
    "TInterfaceField", "TIDispatchField", "TGuidField", "TSQLTimeStampField", "TFMTBcdField",
    "TWideMemoField", "TLongWordField", "TShortintField", "TByteField", "TExtendedField",
    "TSQLTimeStampOffsetField", "TSingleField"};
constexpr int kClassCount = sizeof kClassNames / sizeof kClassNames[0];
} // namespace

QString fieldClassName(TFieldClass c) { return QString::fromLatin1(kClassNames[static_cast<int>(c)]); }

std::optional<TFieldClass> StrToFieldClass(const QString& FieldClass) {
    const QString n = FieldClass.trimmed();
    for (int i = 0; i < kClassCount; ++i)
        if (n.compare(QLatin1String(kClassNames[i]), Qt::CaseInsensitive) == 0) return static_cast<TFieldClass>(i);
    return std::nullopt;
}

void TSQLHelper::Add(TFieldClass FieldClass, const QString& FieldName, const QVariant& FieldValue, bool AddQuoted) {
    entries_.push_back({FieldClass, FieldName, FieldValue, AddQuoted, QVariant()});
}

// A default has to arrive as a QVariant: a plain number or string literal converts to bool first
// and selects the other overload. Entries added here are always marked quoted.
void TSQLHelper::Add(TFieldClass FieldClass, const QString& FieldName, const QVariant& FieldValue,
                     const QVariant& DefaultValue) {
    entries_.push_back({FieldClass, FieldName, FieldValue, true, DefaultValue});
}

// Throws before anything is appended, so an unknown class name leaves the list as it was.
static TFieldClass namedClass(const QString& name) {
    auto c = StrToFieldClass(name);
    if (!c) throw db::Error(QStringLiteral("Bilinmeyen alan sınıfı: %1").arg(name));
    return *c;
}

void TSQLHelper::StrToAdd1(const QString& FieldClass, const QString& FieldName, const QVariant& FieldValue,
                           bool AddQuoted) {
    Add(namedClass(FieldClass), FieldName, FieldValue, AddQuoted);
}

void TSQLHelper::StrToAdd2(const QString& FieldClass, const QString& FieldName, const QVariant& FieldValue,
                           const QVariant& DefaultValue) {
    Add(namedClass(FieldClass), FieldName, FieldValue, DefaultValue);
}

// Only the first entry with exactly this name, case included, is changed; without a match nothing
// happens. Returning the helper lets calls be chained.
TSQLHelper& TSQLHelper::ChangeValue(const QString& AFieldName, const QVariant& AValue) {
    for (auto& e : entries_)
        if (e.FieldName == AFieldName) {
            e.FieldValue = AValue;
            break;
        }
    return *this;
}

QString TSQLHelper::valueText(const RSQLHelper& e) const {
    const QString nullText = e.DefaultValue.isNull() ? QStringLiteral("NULL") : e.DefaultValue.toString();
    const QVariant& v = e.FieldValue;
    // Declared to return QString only so that it can stand in a return statement; it always
    // throws.
    auto fail = [&]() -> QString {
        throw std::logic_error(QStringLiteral("Not Assigned Value in SQLHelper.\r\nFieldClass = %1\r\nFieldName = %2\r\nFieldValue = %3\r\n")
                                   .arg(fieldClassName(e.FieldClass), e.FieldName, v.isNull() ? QStringLiteral("NULL") : v.toString())
                                   .toStdString());
    };
    // Text that is no whole number gets a second try as a double and loses its fraction, so the
    // text "12.7" is written as 12. Without wide the low 32 bits are kept: 4294967301 becomes 5.
    auto number = [&](bool wide) -> QString {
        if (v.isNull()) return nullText;
        bool ok = false;
        qint64 x = v.toLongLong(&ok);
        if (!ok) {
            double d = v.toDouble(&ok);
            if (ok) x = static_cast<qint64>(d);
        }
        if (!ok) return fail();
        if (!wide) x = static_cast<qint32>(x);
        return QString::number(x);
    };
    // The helper's own component goes before the shared default. Both may be null, which only the
    // date and time cases must check, since the number and text routines are static.
    TZtGenelCmp* g = ZtGenel ? ZtGenel : VarsayilanGenelCmp;
    switch (e.FieldClass) {
    case TFieldClass::TIntegerField:
    case TFieldClass::TSmallintField: return number(false);
    case TFieldClass::TLargeIntField: return number(true);
    case TFieldClass::TFloatField: {
        if (v.isNull()) return nullText;
        bool ok = false;
        double d = v.toDouble(&ok);
        if (!ok) return fail();
        return TZtGenelCmp::SQLSayiCevirIns(d, nullText);
    }
    case TFieldClass::TSQLTimeStampField:
    case TFieldClass::TDateTimeField:
    case TFieldClass::TDateField: {
        if (!g) return fail();
        const int id = v.metaType().id();
        // A plain date becomes midnight of that day. A null value gives an invalid date-time,
        // which is passed on as "no date"; the entry's default is not used for dates.
        QDateTime t = id == QMetaType::QDate ? QDateTime(v.toDate(), QTime(0, 0)) : v.toDateTime();
        // An invalid date-time is "no date"; other values must convert.
        if (!v.isNull() && id != QMetaType::QDate && id != QMetaType::QDateTime && !t.isValid()) return fail();
        return g->SQLTarihCevirQ(t, e.FieldClass == TFieldClass::TDateField ? adtDefault : adtTimeStamp);
    }
    case TFieldClass::TTimeField: {
        if (!g) return fail();
        QTime t = v.metaType().id() == QMetaType::QDateTime ? v.toDateTime().time() : v.toTime();
        return g->SQLSaatCevirIns2(t);
    }
    case TFieldClass::TStringField:
    case TFieldClass::TWideStringField: {
        // The pair CR LF is replaced before the single characters, so a Windows line break leaves
        // one blank instead of two.
        QString s = v.isNull() ? QString() : v.toString();
        s.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
        s.replace('\r', ' ');
        s.replace('\n', ' ');
        return TZtGenelCmp::SQLGetStr(s, e.AddQuoted, nullText);
    }
    default: return QString();
    }
}

QString TSQLHelper::GetInsertSQL(const QString& TableName, bool ClearList) {
    if (entries_.empty()) return QString();
    QStringList names, values;
    for (const auto& e : entries_) {
        names << e.FieldName;
        values << valueText(e);
    }
    // The three texts go into one arg call, which fills the places in a single pass. With chained
    // calls a value containing "%1" would itself be taken for a place marker.
    QString r = QStringLiteral("INSERT INTO %1 (%2) VALUES(%3)").arg(TableName, names.join(','), values.join(','));
    // Reached only when all values could be written; if valueText throws, the entries are still
    // there.
    if (ClearList) Clear();
    return r;
}

QString TSQLHelper::GetUpdateSQL(const QString& TableName, const QString& WhereClause, bool ClearList) {
    // Checked before the empty list, so a blank condition raises the error even when there is
    // nothing to update.
    if (WhereClause.trimmed().isEmpty()) throw db::Error(QStringLiteral("Şart cümleciği belirtilmemiş."));
    if (entries_.empty()) return QString();
    QStringList pairs;
    for (const auto& e : entries_) pairs << e.FieldName + '=' + valueText(e);
    QString r = QStringLiteral("UPDATE %1 SET %2 WHERE %3").arg(TableName, pairs.join(','), WhereClause);
    if (ClearList) Clear();
    return r;
}
