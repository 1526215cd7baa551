#pragma once
// One sheet of a workbook file to import, whatever its kind (.xls through
// the binary reader, .xlsx and .ods through the office reader): the values
// of cell (row, column), 1-based.
#include <QString>
#include <QStringList>
#include <QVariant>
#include <memory>

namespace xls {
class TXLSFile;
class TSheet;
}
namespace office {
class Sheet;
}

class ImportSheet {
public:
    ImportSheet();
    ~ImportSheet();
    ImportSheet(const ImportSheet&) = delete;
    ImportSheet& operator=(const ImportSheet&) = delete;

    // sheet: 0-based. Throws std::runtime_error naming the file when it is
    // no workbook or has no such sheet.
    void open(const QString& file, int sheet);
    int rowCount() const { return rows_; }
    // The cell's value, numbers and dates as such; null when empty.
    QVariant value(int row, int col) const;
    // The cell as text: a text cell as it stands, a number in the shortest
    // form that keeps it; empty when empty.
    QString text(int row, int col) const;
    void close();

    // The column letters of the import forms' combos: "A" to "Z", then "AA" to "AZ".
    static QStringList ColumnLetters();
    // A text read as a number: only its digits and commas kept (points,
    // signs, blanks and letters dropped), the comma as decimal separator;
    // 0 when nothing or no number is left.
    static double DigitsAndCommas(const QString& text);

private:
    std::unique_ptr<xls::TXLSFile> xls_;
    xls::TSheet* sheet_ = nullptr;
    std::unique_ptr<office::Sheet> ods_;
    int rows_ = 0;
};
