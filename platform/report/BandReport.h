#pragma once
// The band report: a page report made of bands (title, page header, column
// header, detail, sub-details with their headers and footers, group bands,
// summary, page footer) holding controls (labels, data texts, computed texts,
// system data, shapes, pictures, one-dimensional barcodes). Prepare() runs the
// report over its data and records the pages into a PageStore; a composite
// joins several page reports into one run. Band and control events may stop a
// band or a control from printing this time, and may change a control's text.
#include "platform/report/ReportPage.h"

#include <QImage>
#include <QPageSize>
#include <QString>
#include <QStringList>
#include <deque>
#include <functional>
#include <memory>
#include <vector>

namespace report {

// The rows a report or a sub-detail runs over.
class BandData {
public:
    virtual ~BandData() = default;
    virtual void first() = 0;
    virtual void next() = 0;
    virtual bool eof() const = 0;
    // The display text of a field of the current row; empty when there is none.
    virtual QString text(const QString& field) const = 0;
    // The number of rows; -1 when it is not known.
    virtual int count() const { return -1; }
};

// Rows of texts under field names.
class RowsData : public BandData {
public:
    QStringList Fields;
    QList<QStringList> Rows;
    void first() override { pos_ = 0; }
    void next() override { ++pos_; }
    bool eof() const override { return pos_ >= Rows.size(); }
    QString text(const QString& field) const override;
    int count() const override { return int(Rows.size()); }
    int pos() const { return pos_; }

private:
    int pos_ = 0;
};

enum class ItemKind { Label, DataText, Computed, SysData, Shape, Picture, Barcode };
// RecordNumber: the report's row being printed (from 1); DetailCount: the
// number of rows of the band's own rows (a sub-detail's, else the report's).
enum class SysKind { PageNumber, PageCount, PageOfCount, Date, Time, DateTime, RecordNumber, DetailCount, ReportTitle };
enum class ShapeKind { Rectangle, HorLine, VertLine, Circle };

class PageReport;
struct Band;

struct ReportItem {
    QString Name;
    ItemKind Kind = ItemKind::Label;
    QRectF Rect;             // mm within the band
    QString Text;            // label caption; the text before a system value
    QString DataField;       // data text and barcode
    BandData* Data = nullptr; // nullptr: the band's rows
    std::function<QString()> Value; // computed text
    SysKind Sys = SysKind::PageNumber;
    ShapeKind Shape = ShapeKind::Rectangle;
    QString Font = QStringLiteral("Sans Serif");
    double PointSize = 8;
    bool Bold = false, Italic = false, Underline = false;
    int Alignment = 0x0001 | 0x0080; // left, vertically centred
    bool WordWrap = false;
    bool Elide = false;
    quint32 Color = 0xff000000;
    quint32 Fill = 0;
    double PenMm = 0.2;
    double Angle = 0;         // degrees
    QRectF Clip;              // mm within the band: the drawing is cut to it (empty: not cut)
    bool WholeMm = false;     // its corner on the page (Clip's, else Rect's) rounds to whole mm, halves to even
    QImage Image;             // picture
    int Symbology = 20;       // barcode: zint's symbology (20: Code 128)
    double Module = 0;        // barcode: module width in mm; 0 fits the box
    bool ShowText = true;     // barcode: the human-readable text below
    bool Stretch = false;     // barcode: the symbol fills the box
    bool Enabled = true;
    int Tag = 0;
    // The frame: sides drawn along the control's box (the clip's when it has one).
    bool FrameTop = false, FrameBottom = false, FrameLeft = false, FrameRight = false;
    quint32 FrameColor = 0xff000000;
    double FrameMm = 0.2;
    // Called as the control prints with its text; clearing Print leaves it out.
    std::function<void(ReportItem&, QString& Value, bool& Print)> BeforePrint;
};

enum class BandKind { Title, PageHeader, ColumnHeader, Detail, SubDetail, GroupHeader, GroupFooter, Summary, PageFooter, Child };

struct Band {
    QString Name;
    BandKind Kind = BandKind::Detail;
    double Height = 5;       // mm
    std::deque<ReportItem> Items; // references stay valid as controls are added
    bool Enabled = true;
    bool ForceNewPage = false;  // starts on a new page unless at the top of one
    bool PrintIfEmpty = false;  // sub-detail: its header and footer also without rows
    int Tag = 0;
    quint32 Fill = 0;           // the band's background colour; 0: none
    // Sub-detail: its rows, its master (nullptr: the report's detail) and its
    // own header and footer bands.
    BandData* Data = nullptr;
    Band* Master = nullptr;
    Band* Header = nullptr;
    Band* Footer = nullptr;
    // Group header: a new group starts where this value changes.
    std::function<QString()> GroupValue;
    Band* GroupFooterBand = nullptr;
    // A band of kind Child printed right after this one (after each row of a
    // detail in columns).
    Band* Child = nullptr;
    // Called before the band prints; clearing Print leaves it out this time.
    std::function<void(Band&, bool& Print)> BeforePrint;
    std::function<void(Band&, bool Printed)> AfterPrint;

    ReportItem& add(ReportItem item) { Items.push_back(std::move(item)); return Items.back(); }
    ReportItem* item(const QString& name);
};

class PageReport {
public:
    QString Name;
    QString Title;
    QPageSize PageSize{QPageSize::A4};
    bool Landscape = false;
    QMarginsF Margins{10, 10, 10, 10}; // mm
    BandData* Data = nullptr;  // the detail's rows; none: the detail prints once
    // The detail in columns: Columns detail bands side by side, each the
    // printable width less the spacings over Columns wide, filled left to
    // right; a row of them takes the detail's height once.
    int Columns = 1;
    double ColumnSpacing = 0; // mm
    // Controls on the page itself, outside the bands: their rectangles are
    // from the page's top left corner; they are drawn on every page as it ends
    // (after EndPage), with their texts at that moment.
    std::deque<ReportItem> PageItems;
    int Tag = 0;
    int Copies = 1;
    int PrinterIndex = -1;
    bool PrintIfEmpty = true;
    // Called before preparing; clearing Go stops the run.
    std::function<void(PageReport&, bool& Go)> BeforePrint;
    std::function<void(PageReport&)> StartPage;  // each new page, before its bands
    std::function<void(PageReport&)> EndPage;
    // Once as a run starts, and on every record advance: to a row of the
    // report's rows (Master null) or of a sub-detail's rows (that band),
    // after the group breaks and before the row's bands print.
    std::function<void(PageReport&)> RunStart;
    std::function<void(PageReport&, Band* Master)> RecordAdvance;

    Band& addBand(BandKind kind, double height, const QString& name = {});
    Band* band(const QString& name);
    Band* band(BandKind kind);
    const std::vector<std::unique_ptr<Band>>& bands() const { return bands_; }

    QSizeF pageSizeMm() const;
    // Runs the report and records its pages; the number of pages.
    int Prepare(PageStore& store);
    // During a run: the page being made (from 1), the report's row being
    // printed (from 1; after the rows, their number).
    int PageNumber() const { return page_; }
    int RecordNumber() const { return record_; }
    // Starts a new page at the current band (from a band's event).
    void NewPage() { newPageAsked_ = true; }
    // The remaining height on the current page, mm.
    double FreeSpace() const;

private:
    friend class CompositeReport;
    int run(PageStore& store, int firstPage);
    void startPage();
    void endPage(bool last);
    bool printBand(Band& b, bool keepRoom = true);
    void placeBand(Band& b, double x = 0);
    bool printColumn(Band& b);
    void endColumns();
    void placeItems(std::deque<ReportItem>& items, QPointF at, const Band& b);
    void detailRows(Band* detail);
    void subDetails(Band* master);
    QString itemText(ReportItem& it, const Band& b);

    std::vector<std::unique_ptr<Band>> bands_;
    PageStore* store_ = nullptr;
    PageRecord cur_;
    bool open_ = false;
    double y_ = 0;
    int page_ = 0;
    int firstPage_ = 1;
    int record_ = 0;
    bool newPageAsked_ = false;
    bool atTop_ = true;
    int column_ = 0;  // the next column of the detail's row; 0: a new row
    Band* columnBand_ = nullptr;
};

// Several page reports in one run: each starts on a new page, the page
// numbers run on.
class CompositeReport {
public:
    std::vector<PageReport*> Reports;
    std::function<void(CompositeReport&)> AddReports; // fills Reports before a run
    int Prepare(PageStore& store);
};

// The drawing of one control with its text, its box moved by At (mm): what a
// page records and what a design stage paints.
QList<DrawOp> ItemOps(const ReportItem& Item, const QString& Text, QPointF At);

// A one-dimensional or two-dimensional barcode of zint's as a picture, or a
// null image when zint refuses the data.
QImage BarcodeImage(int Symbology, const QString& Data, bool ShowText, double Scale = 1.0, int Option = 0);

} // namespace report
