#pragma once
// The report form designer's field vocabulary as it offers it: the table
// captions of the data table choice, and for each the sorted entries of its
// field list, each a field name, a hyphen and a Turkish caption.
#include <QString>
#include <QStringList>

namespace tasarim {

// The 128 table captions, in the order offered.
const QStringList& TabloBasliklari();
// The label designer's three table captions.
const QStringList& EtiketTabloBasliklari();
// The entries a table caption offers (of the label designer's lists with
// Etiket); empty for a caption not offered.
QStringList AlanGirisleri(const QString& Tablo, bool Etiket = false);
// The Turkish caption of a field name.
QString AlanBasligi(const QString& Alan);

} // namespace tasarim
