#pragma once
// Reads one sheet of an office-suite workbook (.xlsx or .ods) into a grid of
// cells: texts as written, numbers as doubles, dates and times as QDate/QDateTime/QTime.
#include <QString>
#include <QStringList>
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

    // The look of a cell as the file gives it.
    struct Style {
        QString numberFormat;   // format code ("@", "0.00", "#,##0.00", "dd.mm.yyyy"); empty: general
        QString fontName;       // empty: the default font
        double fontSize = 0;    // points; 0: the default size
        bool bold = false, italic = false, underline = false;
        qint64 fontColor = -1;  // 0xRRGGBB; -1: automatic
        qint64 fillColor = -1;  // 0xRRGGBB of a solid fill; -1: none
        int hAlign = 0;         // 0 general, 1 left, 2 centre, 3 right
        bool operator==(const Style&) const = default;
    };
    struct Merge {
        int top, left, bottom, right; // 1-based, inclusive
    };
    // The cell's style; null for a cell in the default look.
    const Style* style(int row, int col) const;
    const std::vector<Merge>& merges() const { return merges_; }
    // Column widths in characters of the default font (7 pixels at 96 dpi),
    // row heights in points, of the columns and rows the file sizes.
    const std::map<int, double>& columnWidths() const { return colWidths_; }
    const std::map<int, double>& rowHeights() const { return rowHeights_; }
    // The filled cells by row, each row's in column order.
    const std::map<int, std::vector<std::pair<int, QVariant>>>& filledRows() const { return rows_; }
    // The cells of a look of their own, (row, column) to their place in styles().
    const std::map<std::pair<int, int>, int>& styledCells() const { return cellStyles_; }
    const std::vector<Style>& styles() const { return styles_; }
    // The workbook's sheet names in order.
    static QStringList sheetNames(const QString& fileName);
    // Points per character of a column width.
    static constexpr double PointsPerChar = 5.25;

private:
    void readXlsx(const QString& fileName, int sheet);
    void readOds(const QString& fileName, int sheet);
    void readXlsxStyles(const QByteArray& xml, std::vector<bool>& dateStyle, std::vector<int>& xfStyle);
    void put(int row, int col, const QVariant& v);
    void finish();
    void setStyle(int row, int col, int style);
    void clearAll();
    QString fileName_;
    std::vector<Style> styles_;
    std::map<std::pair<int, int>, int> cellStyles_;
    std::vector<Merge> merges_;
    std::map<int, double> colWidths_, rowHeights_;
    // The filled rows: their cells by column, in column order once read.
    std::map<int, std::vector<std::pair<int, QVariant>>> rows_;
    int rowCount_ = 0;
    qint64 cells_ = 0;
};

} // namespace office
