/*
 * Offers one sheet's cells by 1-based row and column over two different readers. open() picks the
 * reader by file extension, and from then on a non-null sheet_ means the .xls reader while null
 * means the office one. text() builds on value(), so both follow the same type decisions.
 */
#include "spreadsheet/ImportSheet.h"

#include "platform/NumberRange.h"
#include "platform/office/OfficeSheet.h"
#include "spreadsheet/XLSFile.h"

#include <QDateTime>
#include <QLocale>
#include <algorithm>
#include <stdexcept>

ImportSheet::ImportSheet() : ods_(std::make_unique<office::Sheet>()) {}
ImportSheet::~ImportSheet() = default;

void ImportSheet::open(const QString& file, int sheet) {
    close();
    if (file.endsWith(QLatin1String(".xls"), Qt::CaseInsensitive)) {
        xls_ = std::make_unique<xls::TXLSFile>();
        xls_->openFile(file);
        if (sheet < 0 || sheet >= xls_->workbook().sheets().count())
            throw std::runtime_error(QStringLiteral("\"%1\" içinde %2. sayfa yok.").arg(file).arg(sheet + 1).toStdString());
        sheet_ = xls_->workbook().sheets()[sheet];
        rows_ = 0;
        // Rows are 0-based here, so the highest index plus one is the count: a last cell in row 9
        // gives 10.
        for (int i = 0; i < sheet_->cells().count(); ++i) rows_ = std::max(rows_, sheet_->cells().item(i)->row() + 1);
    } else {
        ods_->open(file, sheet);
        rows_ = ods_->rowCount();
    }
}

QVariant ImportSheet::value(int row, int col) const {
    if (!sheet_) return ods_->value(row, col);
    const xls::TCell* c = sheet_->cells().findCell(row - 1, col - 1);
    if (!c) return {};
    const xls::XLSValue& v = c->value();
    if (v.isDate()) {
        const double d = v.toDouble();
        // Checked before the conversion to milliseconds, which needs a day count in range.
        if (!num::dayCountFits(d))
            throw std::runtime_error(QStringLiteral("Hücredeki tarih geçerli değil (%1).").arg(d, 0, 'g', 6).toStdString());
        // Days count from 30 December 1899 and the fraction is the time: 1.5 gives 31 December
        // 1899, 12:00. Adding 0.5 rounds to the nearest millisecond.
        const QDateTime dt = QDateTime(QDate(1899, 12, 30), QTime(0, 0)).addMSecs(qint64(d * 86400000.0 + 0.5));
        // Below one day only the time is returned, and at midnight only the date.
        return d < 1 ? QVariant(dt.time()) : dt.time() == QTime(0, 0) ? QVariant(dt.date()) : QVariant(dt);
    }
    if (v.isBool()) return v.toBool();
    if (v.isNumeric()) return v.toDouble();
    if (v.isEmpty() || v.isNull()) return {};
    return c->valueAsString();
}

QString ImportSheet::text(int row, int col) const {
    const QVariant v = value(row, col);
    switch (v.typeId()) {
    case QMetaType::Double: return QString::number(v.toDouble(), 'g', 15);
    case QMetaType::QDate: return QLocale().toString(v.toDate(), QLocale::ShortFormat);
    case QMetaType::QDateTime: return QLocale().toString(v.toDateTime(), QLocale::ShortFormat);
    case QMetaType::QTime: return QLocale().toString(v.toTime(), QLocale::ShortFormat);
    case QMetaType::Bool: return v.toBool() ? QStringLiteral("1") : QStringLiteral("0");
    default: return v.toString();
    }
}

void ImportSheet::close() {
    xls_.reset();
    // sheet_ points into the workbook released above, so the two must be cleared together.
    sheet_ = nullptr;
    ods_ = std::make_unique<office::Sheet>();
    rows_ = 0;
}

QStringList ImportSheet::ColumnLetters() {
    QStringList l;
    for (char c = 'A'; c <= 'Z'; ++c) l << QString(QLatin1Char(c));
    for (char c = 'A'; c <= 'Z'; ++c) l << QStringLiteral("A") + QLatin1Char(c);
    return l;
}

double ImportSheet::DigitsAndCommas(const QString& text) {
    QString s;
    for (QChar c : text)
        if (c.isDigit() || c == QLatin1Char(',')) s += c;
    // "1.234,50" becomes "1234,50" and yields 1234.5, while "1,2,3" keeps two commas and yields 0.
    if (s.count(QLatin1Char(',')) > 1) return 0;
    bool ok = false;
    const double v = s.replace(QLatin1Char(','), QLatin1Char('.')).toDouble(&ok);
    return ok ? v : 0;
}
