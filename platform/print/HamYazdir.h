#pragma once
// A ready print file sent to a printer as it is (no filtering), through the
// print spooler.
#include <QString>

namespace platform {

// The spooler's default printer; empty when there is none.
QString varsayilanYazici();
// Sends File raw to Printer (empty: the default printer) as one job named
// Title; 0 on success, else the spooler's error code.
int hamYazdir(const QString& File, const QString& Printer, const QString& Title);

} // namespace platform
