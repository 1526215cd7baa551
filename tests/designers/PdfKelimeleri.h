#pragma once
// The words of a printed PDF's first page with their boxes (pdftotext -bbox),
// in millimetres from the page's top left.
#include "tests/platform/report/PdfText.h"

#include <QList>
#include <QRegularExpression>
#include <QString>

namespace pdfkelime {

struct Kelime {
    double x, y;  // top-left in millimetres
    QString metin;
};

inline QList<Kelime> kelimeler(const QString& pdf) {
    const QString html = pdftest::run(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), QStringLiteral("-f"),
                                                                     QStringLiteral("1"), QStringLiteral("-l"),
                                                                     QStringLiteral("1"), pdf, QStringLiteral("-")});
    static const QRegularExpression re(QStringLiteral(
        "<word xMin=\"([0-9.]+)\" yMin=\"([0-9.]+)\" xMax=\"[0-9.]+\" yMax=\"[0-9.]+\">([^<]*)</word>"));
    QList<Kelime> l;
    for (auto m = re.globalMatch(html); m.hasNext();) {
        const auto k = m.next();
        l << Kelime{k.captured(1).toDouble() * 25.4 / 72, k.captured(2).toDouble() * 25.4 / 72, k.captured(3)};
    }
    return l;
}

inline QList<Kelime> bul(const QList<Kelime>& l, const QString& metin) {
    QList<Kelime> s;
    for (const Kelime& k : l)
        if (k.metin == metin) s << k;
    return s;
}

} // namespace pdfkelime
