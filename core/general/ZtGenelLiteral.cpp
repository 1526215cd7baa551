// SQL literals: dates, times, numbers and texts written into SQL text, in the
// forms of the database kind and the installation's date style.
#include "core/general/ZtGenel.h"

#include "platform/db/DataSet.h"
#include "platform/db/Field.h"
#include "platform/db/Format.h"
#include "platform/db/Statement.h"

#include <QLocale>
#include <QRegularExpression>

namespace {

const char* const kMonths[12] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                 "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};

// Day zero of the date-time values: 30.12.1899; it and anything before is "no date".
bool hasDate(const QDateTime& t) {
    const QDate zero(1899, 12, 30);
    return t.isValid() && (t.date() > zero || (t.date() == zero && t.time() > QTime(0, 0)));
}

// Hour, minute, second without leading zeros.
QString hms(const QTime& t, QChar sep) {
    return QString::number(t.hour()) + sep + QString::number(t.minute()) + sep + QString::number(t.second());
}

} // namespace

QString TZtGenelCmp::SQLTarihCevir(const QDateTime& Tarih, const QString& NullValue,
                                   TZtGenelDateType FilterType) const {
    if (!hasDate(Tarih)) return NullValue;
    int style;
    switch (FilterType) {
    case adtDateOrTime: style = 1; break;
    case adtTimeStamp: style = 0; break;
    default: style = DBDateType == dtDateOrTime ? 1 : 0; break;
    }
    const QDate d = Tarih.date();
    QString r = QStringLiteral("%1.%2.%3").arg(d.day()).arg(QLatin1String(kMonths[d.month() - 1])).arg(d.year(), 4, 10, QChar('0'));
    if (style == 0) {
        const QTime t = Tarih.time();
        const QChar sep = DatabaseType == dbtSQLServer ? ':' : '.';
        r += ' ' + hms(t, sep);
    }
    return r;
}

QString TZtGenelCmp::SQLTarihCevirQ(const QDateTime& Tarih, TZtGenelDateType FilterType) const {
    QString r = SQLTarihCevir(Tarih, QStringLiteral("NULL"), FilterType);
    return r == QLatin1String("NULL") ? r : db::quoteLiteral(r);
}

QString TZtGenelCmp::SQLSaatCevir1(const QTime& Saat) const {
    if (!Saat.isValid()) return QString();
    return hms(Saat, DatabaseType == dbtSQLServer ? ':' : '.');
}

QString TZtGenelCmp::SQLSaatCevir2(const db::Field& Field) const {
    if (Field.isNull()) return QStringLiteral("NULL");
    return SQLSaatCevir1(Field.value().toTime());
}

QString TZtGenelCmp::SQLSaatCevirIns1(const db::Field& Field) const {
    if (Field.isNull()) return QStringLiteral("NULL");
    return db::quoteLiteral(SQLSaatCevir1(Field.value().toTime()));
}

QString TZtGenelCmp::SQLSaatCevirIns2(const QTime& Saat) const {
    if (!Saat.isValid()) return QString();
    return db::quoteLiteral(SQLSaatCevir1(Saat));
}

QString TZtGenelCmp::SQLSayiCevir(long double Value) {
    // The shortest general form at 15 significant digits; exponent form as
    // "1E15" / "1E-5", never a thousands separator.
    QString s = QString::number(static_cast<double>(Value), 'g', 15);
    int e = s.indexOf('e');
    if (e >= 0) {
        QString mant = s.left(e);
        QString exp = s.mid(e + 1);
        bool neg = exp.startsWith('-');
        if (exp.startsWith('+') || neg) exp.remove(0, 1);
        while (exp.size() > 1 && exp.startsWith('0')) exp.remove(0, 1);
        s = mant + 'E' + (neg ? QStringLiteral("-") : QString()) + exp;
    }
    if (s == QLatin1String("-0")) s = QStringLiteral("0");
    return s;
}

QString TZtGenelCmp::SQLSayiCevirIns(long double Value, const QString& DefaultValue) {
    if (Value == 0) return DefaultValue;
    return db::quoteLiteral(SQLSayiCevir(Value));
}

long double TZtGenelCmp::SQLdenSayiCevir(const QString& Value, long double DefaultValue) {
    // "." becomes the user's decimal separator, which the conversion reads.
    const QChar dec = db::formatSettings().decimalSeparator;
    QString t = Value.trimmed();
    t.replace('.', dec);
    t.replace(dec, '.');
    bool ok = false;
    const double v = QLocale::c().toDouble(t, &ok);
    return ok ? static_cast<long double>(v) : DefaultValue;
}

QString TZtGenelCmp::SQLGetStr(const QString& Value, bool TirnakEkle, const QString& DefaultValue) {
    if (Value.trimmed().isEmpty() || Value.compare(QLatin1String("NULL"), Qt::CaseInsensitive) == 0)
        return DefaultValue;
    return TirnakEkle ? db::quoteLiteral(Value) : Value;
}

QDateTime TZtGenelCmp::SQLDateStrToDate(const QString& Tarih) {
    // "5.Mar.2024 9.5.7": month names back to numbers, then day.month.year
    // and an optional time.
    QString t = Tarih.trimmed().toLower();
    for (int m = 0; m < 12; ++m) t.replace(QString::fromLatin1(kMonths[m]).toLower(), QString::number(m + 1));
    QString datePart = t.section(' ', 0, 0);
    QString timePart = t.section(' ', 1).trimmed();
    const QStringList d = datePart.split('.');
    if (d.size() != 3) return QDateTime();
    QDate date(d[2].toInt(), d[1].toInt(), d[0].toInt());
    if (!date.isValid()) return QDateTime();
    QTime time(0, 0);
    if (!timePart.isEmpty()) {
        QStringList p = timePart.split(QRegularExpression(QStringLiteral("[.:]")));
        while (p.size() < 3) p << QStringLiteral("0");
        time = QTime(p[0].toInt(), p[1].toInt(), p[2].toInt());
        if (!time.isValid()) return QDateTime();
    }
    return QDateTime(date, time);
}

QVariant TZtGenelCmp::DBDateValueAktar(const QDate& Date) {
    if (!Date.isValid() || Date <= QDate(1899, 12, 30)) return QVariant();
    return Date;
}

void TZtGenelCmp::DBDateValueAktar2(db::Field& Field, const QDateTime& Date) {
    if (!hasDate(Date))
        Field.clear();
    else
        Field.setValue(Date);
}

void TZtGenelCmp::DataSetTimeStampToDate(db::DataSet& Ds, db::FieldType FieldClass) {
    for (int i = Ds.fieldCount() - 1; i >= 0; --i) {
        db::Field& f = Ds.field(i);
        if (f.dataType() == db::FieldType::Timestamp) Ds.replaceField(f.name(), FieldClass, f.size(), f.kind());
    }
}
