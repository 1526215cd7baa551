/*
 * Writes prepared pages out as other document formats. HTML goes through the drawing operations of
 * each page and keeps their places, shapes and pictures. RTF, plain text, CSV and XML take only
 * the texts, which PageLines sorts into lines by their position, so a change to its grouping shows
 * in all four. Each writer builds its document in memory and hands it to writeAll in one piece.
 */
#include "platform/report/ReportExport.h"

#include "platform/report/ListReport.h"
#include "platform/report/ReportPage.h"

#include <QBuffer>
#include <QColor>
#include <QSaveFile>
#include <QXmlStreamWriter>
#include <algorithm>
#include <stdexcept>

namespace report {

namespace {
// Throws on any failure. The file appears under its name only once commit succeeds, so a
// half-written export never replaces an earlier one.
void writeAll(const QString& fileName, const QByteArray& data) {
    QSaveFile f(fileName);
    if (!f.open(QIODevice::WriteOnly) || f.write(data) != data.size() || !f.commit())
        throw std::runtime_error(QStringLiteral("\"%1\" dosyası yazılamadı.").arg(fileName).toStdString());
}

// A text flagged PageTotal carries %1 where the page count belongs and is filled in here, as the
// store knows its count: with 12 pages, "3 / %1" becomes "3 / 12". Without the flag a %1 is
// ordinary text and stays.
QString totalText(const DrawOp& o, int count) {
    return o.style & DrawOp::PageTotal ? QString(o.text).replace(QLatin1String("%1"), QString::number(count)) : o.text;
}

// QString::number uses a decimal point whatever the locale, as CSS requires; a comma would make
// the length invalid.
QString mm(double v) { return QString::number(v, 'f', 2) + QStringLiteral("mm"); }

// The name has the form #rrggbb, so the alpha of the colour is dropped.
QString css(quint32 c) { return QColor::fromRgba(c).name(); }

// RTF text: the control characters escaped, everything beyond ASCII as \uN?
QString rtfText(const QString& s) {
    QString out;
    for (const QChar c : s) {
        const ushort u = c.unicode();
        if (c == QLatin1Char('\\') || c == QLatin1Char('{') || c == QLatin1Char('}')) out += QLatin1Char('\\') + QString(c);
        else if (c == QLatin1Char('\n')) out += QStringLiteral("\\line ");
        else if (u < 0x80) out += c;
        else out += QStringLiteral("\\u%1?").arg(qint16(u));
    }
    return out;
}
} // namespace

// The index counts from 0. The pointers collected below refer to the operations of the local page
// record, so it has to stay alive and unmodified until the lines are built.
QList<QStringList> PageLines(const PageStore& pages, int index) {
    const PageRecord p = pages.page(index);
    std::vector<const DrawOp*> texts;
    for (const DrawOp& o : p.ops)
        if (o.kind == DrawOp::Text && !o.text.isEmpty()) texts.push_back(&o);
    // The grouping below relies on tops in ascending order. The sort is stable, so texts at the
    // very same place keep their drawing order here.
    std::stable_sort(texts.begin(), texts.end(), [](const DrawOp* a, const DrawOp* b) {
        return a->rect.top() < b->rect.top() || (a->rect.top() == b->rect.top() && a->rect.left() < b->rect.left());
    });
    QList<QStringList> lines;
    std::vector<std::pair<double, const DrawOp*>> row;
    // Far above any normal page position, so the first text opens a line; the flush it triggers
    // finds an empty row and adds nothing.
    double top = -1000;
    auto flush = [&] {
        if (row.empty()) return;
        // Sorted again by left edge, because the texts of one line may differ slightly in top: one
        // at top 10.4 and left 5 must come before one at top 10.0 and left 50.
        std::sort(row.begin(), row.end(), [](auto& a, auto& b) { return a.first < b.first; });
        QStringList l;
        for (auto& [x, o] : row) l << totalText(*o, pages.count());
        lines << l;
        row.clear();
    };
    for (const DrawOp* o : texts) {
        // The distance is measured from the first text of the line, not from the previous one, so
        // small steps don't chain: of tops 10.0, 10.6 and 11.2 mm, the first two share a line and
        // the third starts a new one.
        if (o->rect.top() - top >= 1.0) {
            flush();
            top = o->rect.top();
        }
        row.emplace_back(o->rect.left(), o);
    }
    // The last line has no following text to close it.
    flush();
    return lines;
}

void SaveHtml(const PageStore& pages, const QString& fileName, const QString& title) {
    QString h = QStringLiteral("<!DOCTYPE html>\n<html><head><meta charset=\"utf-8\"><title>%1</title>\n"
                               "<style>.sayfa{position:relative;margin:8px auto;background:#fff;border:1px solid #999;"
                               "overflow:hidden}.sayfa *{position:absolute;margin:0;white-space:pre}</style></head>\n<body>\n")
                    .arg(title.toHtmlEscaped());
    for (int i = 0; i < pages.count(); ++i) {
        const PageRecord p = pages.page(i);
        // The page box is the origin for its contents: the style sheet makes it relative and
        // everything inside it absolute, so the mm positions of the operations can be used
        // directly.
        h += QStringLiteral("<div class=\"sayfa\" style=\"width:%1;height:%2\">\n").arg(mm(p.sizeMm.width()), mm(p.sizeMm.height()));
        for (const DrawOp& o : p.ops) {
            const QString box = QStringLiteral("left:%1;top:%2;width:%3;height:%4")
                                    .arg(mm(o.rect.left()), mm(o.rect.top()), mm(std::abs(o.rect.width())),
                                         mm(std::abs(o.rect.height())));
            switch (o.kind) {
            case DrawOp::Text: {
                QString style = box + QStringLiteral(";font-family:'%1';font-size:%2pt;color:%3")
                                          .arg(o.font.toHtmlEscaped(), QString::number(o.pointSize), css(o.color));
                if (o.style & DrawOp::Bold) style += QStringLiteral(";font-weight:bold");
                if (o.style & DrawOp::Italic) style += QStringLiteral(";font-style:italic");
                if (o.flags & Qt::AlignRight) style += QStringLiteral(";text-align:right");
                else if (o.flags & Qt::AlignHCenter) style += QStringLiteral(";text-align:center");
                // CSS turns clockwise for a positive angle, so the sign is reversed: an angle of
                // 90 is written as rotate(-90deg).
                if (o.angle != 0) style += QStringLiteral(";transform:rotate(%1deg)").arg(-o.angle);
                // Both values go into one arg call, which replaces the markers in a single pass;
                // with chained calls a %2 inside the style or a %1 in a text could be taken for a
                // marker. The page count is filled in before escaping.
                h += QStringLiteral("<p style=\"%1\">%2</p>\n").arg(style, totalText(o, pages.count()).toHtmlEscaped());
                break;
            }
            case DrawOp::Line:
            case DrawOp::Rect:
            case DrawOp::Ellipse:
                // All three kinds become a bordered box, an ellipse by its rounded corners. A fill
                // of 0 means none, so no background is written.
                h += QStringLiteral("<div style=\"%1;border:%2 solid %3%4%5\"></div>\n")
                         .arg(box, mm(o.penMm), css(o.color), o.fill ? QStringLiteral(";background:") + css(o.fill) : QString(),
                              o.kind == DrawOp::Ellipse ? QStringLiteral(";border-radius:50%") : QString());
                break;
            // The picture is embedded as base64 PNG, so the HTML needs no files beside it.
            case DrawOp::Image: {
                QByteArray png;
                QBuffer b(&png);
                b.open(QIODevice::WriteOnly);
                o.image.save(&b, "PNG");
                h += QStringLiteral("<img style=\"%1\" src=\"data:image/png;base64,%2\" alt=\"\">\n")
                         .arg(box, QString::fromLatin1(png.toBase64()));
                break;
            }
            }
        }
        h += QStringLiteral("</div>\n");
    }
    h += QStringLiteral("</body></html>\n");
    writeAll(fileName, h.toUtf8());
}

// Fonts and positions of the page are not carried over: all text is Arial at 9 points (\fs counts
// half points), with tabs between the texts of a line.
void SaveRtf(const PageStore& pages, const QString& fileName) {
    QString r = QStringLiteral("{\\rtf1\\ansi\\ansicpg1254\\deff0{\\fonttbl{\\f0 Arial;}}\\f0\\fs18\n");
    for (int i = 0; i < pages.count(); ++i) {
        if (i) r += QStringLiteral("\\page\n");
        for (const QStringList& line : PageLines(pages, i)) {
            QStringList cells;
            for (const QString& t : line) cells << rtfText(t);
            // The space after \tab ends the control word; without it a text starting with a letter
            // would be read as part of its name.
            r += cells.join(QStringLiteral("\\tab ")) + QStringLiteral("\\par\n");
        }
    }
    r += QStringLiteral("}\n");
    // Nothing is lost in Latin-1, since rtfText has already turned all text beyond ASCII into
    // escapes.
    writeAll(fileName, r.toLatin1());
}

void SaveTextLines(const PageStore& pages, const QString& fileName) {
    QString t;
    for (int i = 0; i < pages.count(); ++i) {
        // A form feed on a line of its own separates pages; none precedes the first or follows the
        // last.
        if (i) t += QStringLiteral("\f\r\n");
        for (const QStringList& line : PageLines(pages, i)) t += line.join(QLatin1Char('\t')) + QStringLiteral("\r\n");
    }
    writeAll(fileName, t.toUtf8());
}

// Pages follow each other without a mark. The cells are the texts found on a line, not report
// columns: PageLines leaves out empty texts, so lines can differ in their number of cells.
void SaveCsvLines(const PageStore& pages, const QString& fileName) {
    QString t;
    for (int i = 0; i < pages.count(); ++i)
        for (const QStringList& line : PageLines(pages, i)) {
            QStringList cells;
            for (const QString& c : line) cells << ListReport::CsvField(c);
            t += cells.join(QLatin1Char(',')) + QStringLiteral("\r\n");
        }
    writeAll(fileName, t.toUtf8());
}

// The stream writer escapes titles and texts itself, so they are passed raw. Attributes must be
// written right after their start element, before any child. Page numbers count from 1.
void SaveXml(const PageStore& pages, const QString& fileName, const QString& title) {
    QByteArray out;
    QXmlStreamWriter w(&out);
    w.setAutoFormatting(true);
    w.writeStartDocument();
    w.writeStartElement(QStringLiteral("rapor"));
    w.writeAttribute(QStringLiteral("baslik"), title);
    for (int i = 0; i < pages.count(); ++i) {
        w.writeStartElement(QStringLiteral("sayfa"));
        w.writeAttribute(QStringLiteral("no"), QString::number(i + 1));
        for (const QStringList& line : PageLines(pages, i)) {
            w.writeStartElement(QStringLiteral("satir"));
            for (const QString& c : line) w.writeTextElement(QStringLiteral("metin"), c);
            w.writeEndElement();
        }
        w.writeEndElement();
    }
    w.writeEndElement();
    w.writeEndDocument();
    writeAll(fileName, out);
}

} // namespace report
