#pragma once
// Prepared pages saved as other documents: HTML (every text escaped, placed
// as on the page), RTF (a small writer of ours: the page's lines in order,
// a page break between pages), plain text, comma-separated text and XML.
// The lines of a page are its texts grouped by their top edge, left to right.
#include <QString>
#include <QStringList>

namespace report {

class PageStore;

// The lines of a page, each a list of its texts from left to right.
QList<QStringList> PageLines(const PageStore& pages, int index);

void SaveHtml(const PageStore& pages, const QString& fileName, const QString& title);
void SaveRtf(const PageStore& pages, const QString& fileName);
void SaveTextLines(const PageStore& pages, const QString& fileName);
void SaveCsvLines(const PageStore& pages, const QString& fileName);
void SaveXml(const PageStore& pages, const QString& fileName, const QString& title);

} // namespace report
