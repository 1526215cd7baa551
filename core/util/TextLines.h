#pragma once
// Text files as lines: UTF-8 with or without a byte-order mark, any line break.
#include <QByteArray>
#include <QString>
#include <QStringList>

namespace textlines {

QStringList split(QByteArray utf8);
// The lines of a file; empty when it cannot be read (ok tells which).
QStringList read(const QString& fileName, bool* ok = nullptr);
// Writes the lines, each ended by CR LF, optionally after a byte-order mark.
// Throws std::runtime_error when the file cannot be written.
void write(const QString& fileName, const QStringList& lines, bool bom = false);

// The same for Windows-1254 files (the settings files other programs share).
// A failed write leaves the old file as it was and throws std::runtime_error
// with a Turkish message naming the file.
QStringList readAnsi(const QString& fileName, bool* ok = nullptr);
void writeAnsi(const QString& fileName, const QStringList& lines);

} // namespace textlines
