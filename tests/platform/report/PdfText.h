#pragma once
// Reading back what a report wrote: a PDF's text (pdftotext -layout), its page
// count (pdfinfo) and the codes zbarimg finds in a picture.
#include <QProcess>
#include <QString>
#include <QStringList>

namespace pdftest {

inline QString run(const QString& program, const QStringList& args) {
    QProcess p;
    p.start(program, args);
    if (!p.waitForFinished(60000)) return {};
    return QString::fromUtf8(p.readAllStandardOutput());
}

// The text of the PDF, pages split by form feeds.
inline QStringList pages(const QString& pdf) {
    QStringList pages = run(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")})
                            .split(QLatin1Char('\f'));
    if (!pages.isEmpty() && pages.last().trimmed().isEmpty()) pages.removeLast();
    return pages;
}

inline int pageCount(const QString& pdf) {
    for (const QString& l : run(QStringLiteral("pdfinfo"), {pdf}).split(QLatin1Char('\n')))
        if (l.startsWith(QLatin1String("Pages:"))) return l.mid(6).trimmed().toInt();
    return -1;
}

// Every code zbarimg reads in the picture, as "TYPE:data".
inline QStringList barcodes(const QString& image) {
    QStringList out = run(QStringLiteral("zbarimg"), {QStringLiteral("-q"), image}).split(QLatin1Char('\n'));
    out.removeAll(QString());
    return out;
}

} // namespace pdftest
