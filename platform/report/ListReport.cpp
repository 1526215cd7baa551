/*
 * Turns a title, columns and rows into a paged report or into a data file. Printing, PDF and
 * preview go through Design, which lays out bands in mm, and Prepare, which runs them into a page
 * store. The CSV and plain text files are written straight from the rows and know nothing of
 * pages. Each run builds its own band report and row data, so the list itself stays unchanged.
 */
#include "platform/report/ListReport.h"

#include "platform/report/BandReport.h"
#include "platform/report/ReportOutput.h"

#include <QFileDialog>
#include <QFontMetricsF>
#include <QImage>
#include <QSaveFile>
#include <stdexcept>

namespace report {

namespace {
// QSaveFile writes to a temporary file and puts it under the real name only in commit, so a failed
// open or a short write throws and leaves an existing file as it was.
void writeAll(const QString& fileName, const QByteArray& data) {
    QSaveFile f(fileName);
    if (!f.open(QIODevice::WriteOnly) || f.write(data) != data.size() || !f.commit())
        throw std::runtime_error(QStringLiteral("\"%1\" dosyası yazılamadı.").arg(fileName).toStdString());
}
} // namespace

// Data must outlive every run of r, which keeps only a pointer to it. Landscape is left as the
// caller set it, and the printable width follows from it.
void ListReport::Design(PageReport& r, RowsData& Data) const {
    r.Title = Title;
    r.PageSize = QPageSize(QPageSize::A4);
    r.Margins = QMarginsF(8, 8, 8, 8);
    QFont font(QStringLiteral("Sans Serif"));
    font.setPointSize(FontSize);
    // a character's width and a line's height in mm, measured at 254 dpi
    QImage probe(1, 1, QImage::Format_RGB32);
    // 10000 dots per metre are 10 per mm, so a metric divided by 10 is in mm: a font height of 27
    // dots gives a line of 27 * 4 / 3 / 10 = 3.6 mm.
    probe.setDotsPerMeterX(10000);
    probe.setDotsPerMeterY(10000);
    const QFontMetricsF fm(font, &probe);
    const double charW = std::max(0.5, fm.averageCharWidth() / 10.0);
    const double lineH = fm.height() * 4 / 3 / 10.0;
    const double titleH = lineH * 2;
    const double width = r.pageSizeMm().width() - r.Margins.left() - r.Margins.right();
    // The returned reference points into the band's deque and stays valid while further controls
    // are added, so callers adjust the control after adding it.
    auto text = [&](Band& b, double x, double w, const QString& t, bool right, bool bold) -> ReportItem& {
        ReportItem it;
        it.Kind = ItemKind::Label;
        it.Rect = QRectF(x, 0, w, lineH);
        it.Text = t;
        it.PointSize = FontSize;
        it.Bold = bold;
        it.Alignment = (right ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter;
        return b.add(it);
    };
    Band& title = r.addBand(BandKind::Title, titleH, QStringLiteral("Baslik"));
    ReportItem& t = text(title, 0, width, Title, false, true);
    t.PointSize = FontSize + 6;
    t.Rect.setHeight(titleH * 0.75);
    t.Alignment = Qt::AlignHCenter | Qt::AlignVCenter;
    Band& head = r.addBand(BandKind::ColumnHeader, lineH * 1.25, QStringLiteral("SutunBasligi"));
    Band& detail = r.addBand(BandKind::Detail, lineH, QStringLiteral("Detay"));
    double x = 0;
    for (int i = 0; i < Columns.size(); ++i) {
        // Widths are in average characters, at least one, with a one-character gap between
        // columns: at 1.5 mm a character, a column of 10 takes 15 mm and the next starts at 16.5.
        const double w = std::max(1, Columns[i].Width) * charW;
        text(head, x, w, Columns[i].Title, Columns[i].Right, true);
        ReportItem& d = text(detail, x, w, QString(), Columns[i].Right, false);
        d.Kind = ItemKind::DataText;
        // The field name is the column's index, not its title, so two columns with the same title
        // still read their own cells.
        d.DataField = QString::number(i);
        d.Elide = true;
        x += w + charW;
    }
    ReportItem line;
    line.Kind = ItemKind::Shape;
    line.Shape = ShapeKind::HorLine;
    // The header band is 1.25 lines high and its captions take one, so the rule gets the quarter
    // below them, and it ends at the printable width if the columns run past it.
    line.Rect = QRectF(0, lineH, std::min(width, x), lineH * 0.25);
    line.Rect.moveTop(lineH + lineH * 0.125 - line.Rect.height() / 2);
    head.add(line);
    Band& foot = r.addBand(BandKind::PageFooter, lineH, QStringLiteral("SayfaAlti"));
    ReportItem& no = text(foot, 0, width, QString(), true, false);
    no.Kind = ItemKind::SysData;
    no.Sys = SysKind::PageNumber;
    Data.Fields.clear();
    for (int i = 0; i < Columns.size(); ++i) Data.Fields << QString::number(i);
    Data.Rows = Rows;
    r.Data = &Data;
}

// The report and its rows are locals, enough because the whole run happens inside this call.
int ListReport::Prepare(PageStore& pages) const {
    PageReport r;
    RowsData data;
    Design(r, data);
    return r.Prepare(pages);
}

int ListReport::Render(QPagedPaintDevice& device) const {
    PageStore pages;
    Prepare(pages);
    return PaintPages(pages, device);
}

void ListReport::SavePdf(const QString& fileName) const {
    PageStore pages;
    Prepare(pages);
    // The qualifier is needed: inside the class the plain name finds the member function, not the
    // one that takes pages.
    report::SavePdf(pages, fileName, Title);
}

// Only a field with a comma, a quote or a line break is quoted, its inner quotes doubled: a"b
// becomes "a""b".
QString ListReport::CsvField(const QString& s) {
    if (!s.contains(QLatin1Char(',')) && !s.contains(QLatin1Char('"')) && !s.contains(QLatin1Char('\n')) &&
        !s.contains(QLatin1Char('\r')))
        return s;
    return QLatin1Char('"') + QString(s).replace(QLatin1Char('"'), QLatin1String("\"\"")) + QLatin1Char('"');
}

void ListReport::SaveCsv(const QString& fileName) const {
    QString out;
    QStringList head;
    for (const ListColumn& c : Columns) head << CsvField(c.Title);
    out += head.join(QLatin1Char(',')) + QLatin1String("\r\n");
    for (const QStringList& row : Rows) {
        QStringList cells;
        // Columns decides the number of cells: a short row is filled up with empty ones and
        // surplus cells are dropped.
        for (int i = 0; i < Columns.size(); ++i) cells << CsvField(i < row.size() ? row[i] : QString());
        out += cells.join(QLatin1Char(',')) + QLatin1String("\r\n");
    }
    writeAll(fileName, out.toUtf8());
}

void ListReport::SaveText(const QString& fileName) const {
    // Builds one fixed-width line. Line breaks become spaces so that a row stays on one line, and
    // each cell is cut or padded to its width: at width 5, abcdefg gives abcde and a right-aligned
    // 42 gets three spaces before it. A line of blanks only becomes empty.
    auto line = [&](const QStringList& cells) {
        QString l;
        for (int i = 0; i < Columns.size(); ++i) {
            QString t = i < cells.size() ? cells[i] : QString();
            t.replace(QLatin1Char('\r'), QLatin1Char(' ')).replace(QLatin1Char('\n'), QLatin1Char(' '));
            t = t.left(Columns[i].Width);
            l += (Columns[i].Right ? t.rightJustified(Columns[i].Width) : t.leftJustified(Columns[i].Width));
            if (i + 1 < Columns.size()) l += QLatin1Char(' ');
        }
        return l.trimmed().isEmpty() ? QString() : l;
    };
    QString out = Title + QLatin1String("\r\n");
    QStringList head;
    for (const ListColumn& c : Columns) head << c.Title;
    out += line(head) + QLatin1String("\r\n");
    for (const QStringList& row : Rows) out += line(row) + QLatin1String("\r\n");
    writeAll(fileName, out.toUtf8());
}

void ListReport::Preview(QWidget* parent) const {
    PageStore pages;
    Prepare(pages);
    // The save actions write from the list's rows, not from the prepared pages. They capture this,
    // so the list must live as long as the preview can call them. An empty file name means the
    // dialog was cancelled.
    const QList<PreviewAction> actions{
        {QStringLiteral("CSV"),
         [this](QWidget* dlg) {
             const QString f = QFileDialog::getSaveFileName(dlg, QString(), Title + QStringLiteral(".csv"),
                                                            QStringLiteral("CSV (*.csv)"));
             if (!f.isEmpty()) SaveCsv(f);
         }},
        {QStringLiteral("Metin"),
         [this](QWidget* dlg) {
             const QString f = QFileDialog::getSaveFileName(dlg, QString(), Title + QStringLiteral(".txt"),
                                                            QStringLiteral("Metin (*.txt)"));
             if (!f.isEmpty()) SaveText(f);
         }},
    };
    report::Preview(pages, parent, Title, actions);
}

} // namespace report
