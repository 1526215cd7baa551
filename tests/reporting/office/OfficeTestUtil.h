#pragma once
// What the office tests share: zip archives made by hand, python's readers
// and LibreOffice's conversions run under a profile of the test's own.
#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

namespace officetest {

QByteArray zipBytes(const QList<QPair<const char*, QByteArray>>& parts);
// Runs the script with the arguments; its standard output.
QByteArray python(const char* script, const QStringList& args);
// One LibreOffice call converting every file to the filter into outDir;
// the files made, in the order of the sources (missing ones left out).
QStringList convert(const QStringList& files, const QString& filter, const QString& outDir, const QString& inFilter = QString());

} // namespace officetest
