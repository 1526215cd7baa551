#pragma once
// The report engine's list report: a title and rows of columns laid out on
// pages (8 point by default, column widths in characters), previewed, printed,
// saved as PDF, as comma-separated text (RFC 4180) or as plain text.
#include <QList>
#include <QString>
#include <QStringList>

class QPagedPaintDevice;
class QPrinter;
class QWidget;

namespace report {

struct ListColumn {
    QString Title;
    int Width = 10;  // characters
    bool Right = false;
};

class ListReport {
public:
    QString Title = QStringLiteral("Liste");
    int FontSize = 8;
    QList<ListColumn> Columns;
    QList<QStringList> Rows;

    // Lays the pages out on the device; answers the number of pages.
    int Render(QPagedPaintDevice& device) const;
    void SavePdf(const QString& fileName) const;
    void SaveCsv(const QString& fileName) const;
    void SaveText(const QString& fileName) const;
    // The modal preview, with saving as CSV and as text beside printing.
    void Preview(QWidget* parent) const;
    static QString CsvField(const QString& s);
};

} // namespace report
