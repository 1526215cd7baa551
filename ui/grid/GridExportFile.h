#pragma once
// File names and number formats shared by the grid's exports.
#include <QString>

// The first of base + "1", "2", … + ext that can be written. A file is taken as
// held open by another program when it cannot be opened for writing or the office
// suite's lock file ".~lock.<name>#" lies beside it. Throws after 9999 names.
QString GridExportFile(const QString& base, const QString& ext);
// The decimals of a numeric display format for a workbook number format: the
// characters after the first "." up to the first ";" (at most ten); empty when the
// format has no ".".
QString NumberFormatDecimals(const QString& displayFormat);
