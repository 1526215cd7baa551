#pragma once
// The report engine's list report: a title and rows of columns laid out on
// pages (8 point by default, column widths in characters), previewed, printed,
// saved as PDF, as comma-separated text (RFC 4180) or as plain text. It is one
// design of the band report: a title band, a column header on every page, a
// detail band over the rows and the page number in the page footer.
#include <QList>
#include <QString>
#include <QStringList>

class QPagedPaintDevice;
class QPrinter;
class QWidget;

namespace report {

class PageReport;
class PageStore;
class RowsData;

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

    // The band design of the list over Data (which Design fills with the rows).
    void Design(PageReport& r, RowsData& Data) const;
    // Prepares the pages; answers the number of pages.
    int Prepare(PageStore& pages) const;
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
