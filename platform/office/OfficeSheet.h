#pragma once
// Reads one sheet of an office-suite workbook (.xlsx or .ods) into a grid of
// cells: texts as written, numbers as doubles, dates and times as QDate/QDateTime/QTime.
#include <QString>
#include <QVariant>
#include <vector>

namespace office {

class Sheet {
public:
    // sheet: 0-based position in the workbook. Throws std::runtime_error with a
    // message naming the file when it is no such workbook or has no such sheet.
    void open(const QString& fileName, int sheet);
    int rowCount() const { return static_cast<int>(rows_.size()); }
    // 1-based row and column; a null QVariant for an empty or missing cell.
    QVariant value(int row, int col) const;
    // The value as text: numbers in C notation, dates ISO; empty when empty.
    QString text(int row, int col) const;

private:
    void readXlsx(const QString& fileName, int sheet);
    void readOds(const QString& fileName, int sheet);
    std::vector<std::vector<QVariant>> rows_;
};

} // namespace office
