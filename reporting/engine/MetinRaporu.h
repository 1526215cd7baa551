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
#include <map>
#include <memory>
#include <optional>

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

// A variable of the text-mode engine, owned by its report: the field of a
// text label ("gfield_" + its name) under a display mask, or the aggregator
// of a total label ("gfield_Total" + its name) summing its field variable.
struct TZRVariable {
    QString Name;
    TRaporNesnesi* Master = nullptr; // the label's sub-detail band, else its report
    QString Format;                  // display mask
    db::DataSet* DataSet = nullptr;
    QString DataField;
    std::shared_ptr<TZRVariable> Variable; // an aggregator's field; null for a field
    double Total = 0;

    bool Aggregator() const { return Variable != nullptr; }
    // The text it prints now; none for a field without a current row or field.
    std::optional<QString> Value() const;
};

// The variables of one report, by the label whose Variable each is.
using MetinDegiskenleri = std::map<const TRaporNesnesi*, std::shared_ptr<TZRVariable>>;

// Binding: a variable for each text label and total label of the report
// with "DATAFIELD" and a "DATASET" that Data resolves.
MetinDegiskenleri MetinDegiskenleriKur(TRaporNesnesi& Report, const std::function<db::DataSet*(const QString&)>& Data);

// Builds the pages of one text-mode report of a design. Data resolves the
// design's data names; Label may change a label's text as it prints. Labels
// print through their variables (Variables null: the report binds its own).
MetinSayfalari MetinRaporuHazirla(TRaporNesnesi& Report, const std::function<db::DataSet*(const QString&)>& Data,
                                  const std::function<void(TRaporNesnesi&, QString&)>& Label = {},
                                  const MetinDegiskenleri* Variables = nullptr);

} // namespace rapor
