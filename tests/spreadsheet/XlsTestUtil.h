#pragma once
// Helpers of the spreadsheet tests: run the independent reader on a saved file.
#include <QByteArray>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QString>
#include <QStringList>
#include <vector>

namespace xlstest {

// Runs read_xls.py; fails the test (and returns null) when it does not succeed.
QJsonDocument readBack(const QString& mode, const QString& path, const QString& password = {});

struct Record {
    int num;
    QByteArray body;
};
std::vector<Record> records(const QString& path, const QString& password = {});
std::vector<Record> recordsOf(const std::vector<Record>& all, int num);
// The records of substream `index` (0 = globals).
std::vector<Record> substream(const std::vector<Record>& all, int index);

} // namespace xlstest

namespace xls {
class TWorkbook;
class TXLSFile;
}

namespace xlstest {

extern const QString kTurkish;
// A workbook shaped like the data grid's formatted export.
void fillExportLike(xls::TXLSFile& f);

// Everything a workbook holds, one line per item, to compare two workbooks.
QStringList describe(xls::TWorkbook& wb);

// A record of a workbook stream: number, length, body.
QByteArray rec(int num, const QByteArray& body);
// A workbook stream: the globals' records, one BOUNDSHEET per sheet, then the sheets.
QByteArray workbookStream(const std::vector<QByteArray>& globals, const std::vector<std::vector<QByteArray>>& sheets);
// A compound file holding `stream` as its Workbook stream.
void writeCompound(const QString& path, const QByteArray& stream);

} // namespace xlstest
