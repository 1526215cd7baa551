#pragma once
// Reads one sheet of an office-suite workbook (.xlsx or .ods) into a grid of
// cells: texts as written, numbers as doubles, dates and times as QDate/QDateTime/QTime.
#include <QString>
#include <QVariant>
#include <map>
#include <vector>

namespace office {

class Sheet {
public:
    // sheet: 0-based position in the workbook. Throws std::runtime_error with a
    // message naming the file when it is no such workbook or has no such sheet.
    // Cells are kept sparse: empty and repeated-empty cells cost nothing. A
    // sheet holding more than MaxCells filled cells, or a part of the file
    // unpacking past MaxPartSize, is refused with a message.
    void open(const QString& fileName, int sheet);
    static constexpr qint64 MaxCells = 1000000;
    static constexpr qint64 MaxPartSize = 256LL << 20;
    int rowCount() const { return rowCount_; }
    // 1-based row and column; a null QVariant for an empty or missing cell.
    QVariant value(int row, int col) const;
    // The value as text: numbers in C notation, dates ISO; empty when empty.
    QString text(int row, int col) const;

private:
    void readXlsx(const QString& fileName, int sheet);
    void readOds(const QString& fileName, int sheet);
    void put(int row, int col, const QVariant& v);
    void finish();
    QString fileName_;
    // The filled rows: their cells by column, in column order once read.
    std::map<int, std::vector<std::pair<int, QVariant>>> rows_;
    int rowCount_ = 0;
    qint64 cells_ = 0;
};

} // namespace office
