#include "platform/report/ListReport.h"

#include <QAction>
#include <QFile>
#include <QFileDialog>
#include <QFontMetrics>
#include <QPainter>
#include <QPdfWriter>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QSaveFile>
#include <QToolBar>
#include <stdexcept>

namespace report {

namespace {
void writeAll(const QString& fileName, const QByteArray& data) {
    QSaveFile f(fileName);
    if (!f.open(QIODevice::WriteOnly) || f.write(data) != data.size() || !f.commit())
        throw std::runtime_error(QStringLiteral("\"%1\" dosyası yazılamadı.").arg(fileName).toStdString());
}
} // namespace

int ListReport::Render(QPagedPaintDevice& device) const {
    QPainter p;
    if (!p.begin(&device)) throw std::runtime_error("Rapor sayfası açılamadı.");
    QFont font(QStringLiteral("Sans Serif"));
    font.setPointSize(FontSize);
    QFont bold = font;
    bold.setBold(true);
    QFont titleFont = font;
    titleFont.setPointSize(FontSize + 6);
    titleFont.setBold(true);
    const QRect page = p.viewport();
    p.setFont(font);
    const QFontMetrics fm(font, &device);
    const int charW = std::max(1, fm.averageCharWidth());
    const int lineH = fm.height() + fm.height() / 3;
    const int gap = charW;
    QList<int> widths;
    for (const ListColumn& c : Columns) widths << std::max(1, c.Width) * charW;
    int pages = 0;
    int y = 0;
    auto header = [&] {
        ++pages;
        y = 0;
        p.setFont(titleFont);
        const QFontMetrics tm(titleFont, &device);
        p.drawText(QRect(0, 0, page.width(), tm.height()), Qt::AlignHCenter | Qt::AlignVCenter, Title);
        y = tm.height() + lineH / 2;
        p.setFont(bold);
        int x = 0;
        for (int i = 0; i < Columns.size(); ++i) {
            p.drawText(QRect(x, y, widths[i], lineH), (Columns[i].Right ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter,
                       Columns[i].Title);
            x += widths[i] + gap;
        }
        y += lineH;
        p.drawLine(0, y, std::min(page.width(), x), y);
        y += lineH / 4;
        p.setFont(font);
    };
    header();
    for (const QStringList& row : Rows) {
        if (y + lineH > page.height() - lineH) {
            p.setFont(font);
            p.drawText(QRect(0, page.height() - lineH, page.width(), lineH), Qt::AlignRight, QString::number(pages));
            device.newPage();
            header();
        }
        int x = 0;
        for (int i = 0; i < Columns.size(); ++i) {
            const QString t = i < row.size() ? row[i] : QString();
            p.drawText(QRect(x, y, widths[i], lineH), (Columns[i].Right ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter,
                       fm.elidedText(t, Qt::ElideRight, widths[i]));
            x += widths[i] + gap;
        }
        y += lineH;
    }
    p.drawText(QRect(0, page.height() - lineH, page.width(), lineH), Qt::AlignRight, QString::number(pages));
    p.end();
    return pages;
}

void ListReport::SavePdf(const QString& fileName) const {
    QPdfWriter w(fileName);
    w.setPageSize(QPageSize(QPageSize::A4));
    w.setResolution(300);
    w.setTitle(Title);
    Render(w);
}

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
        for (int i = 0; i < Columns.size(); ++i) cells << CsvField(i < row.size() ? row[i] : QString());
        out += cells.join(QLatin1Char(',')) + QLatin1String("\r\n");
    }
    writeAll(fileName, out.toUtf8());
}

void ListReport::SaveText(const QString& fileName) const {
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
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageSize(QPageSize(QPageSize::A4));
    QPrintPreviewDialog dlg(&printer, parent);
    dlg.setWindowTitle(Title);
    QObject::connect(&dlg, &QPrintPreviewDialog::paintRequested, &dlg, [this](QPrinter* pr) { Render(*pr); });
    if (auto* bar = dlg.findChild<QToolBar*>()) {
        bar->addSeparator();
        QAction* csv = bar->addAction(QStringLiteral("CSV"));
        QAction* txt = bar->addAction(QStringLiteral("Metin"));
        QObject::connect(csv, &QAction::triggered, &dlg, [this, &dlg] {
            const QString f = QFileDialog::getSaveFileName(&dlg, QString(), Title + QStringLiteral(".csv"),
                                                           QStringLiteral("CSV (*.csv)"));
            if (!f.isEmpty()) SaveCsv(f);
        });
        QObject::connect(txt, &QAction::triggered, &dlg, [this, &dlg] {
            const QString f = QFileDialog::getSaveFileName(&dlg, QString(), Title + QStringLiteral(".txt"),
                                                           QStringLiteral("Metin (*.txt)"));
            if (!f.isEmpty()) SaveText(f);
        });
    }
    dlg.exec();
}

} // namespace report
