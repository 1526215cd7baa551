#pragma once
// Text-mode reports for dot-matrix printers: pages of character cells built
// from a text-mode design (bands in lines, labels in columns), the printer
// control sequences around them, the raw job, the text export with its
// header lines and a monospaced preview.
#include "platform/report/ReportPage.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <functional>

namespace db {
class DataSet;
}

namespace rapor {

class TRaporNesnesi;

struct MetinSayfalari {
    int Width = 80, Height = 66;
    QList<QStringList> Pages; // Height lines each, Width columns at most

    // Reset ESC "@"; start ESC "C" + page length, SI when wider than 150
    // columns; each page ends with a form feed, the last one after DC2 when wide.
    QByteArray Raw(int Copies = 1) const;
    // "***WIDTH=", "***HEIGHT=", "***PAGECOUNT=" and the page lines, CR LF.
    QString Txt() const;
    // Courier pages for the preview.
    void Record(report::PageStore& Store) const;
};

// Builds the pages of one text-mode report of a design. Data resolves the
// design's data names; Label may change a label's text as it prints.
MetinSayfalari MetinRaporuHazirla(TRaporNesnesi& Report, const std::function<db::DataSet*(const QString&)>& Data,
                                  const std::function<void(TRaporNesnesi&, QString&)>& Label = {});

} // namespace rapor
