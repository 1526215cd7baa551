#pragma once
// Helpers of the spreadsheet tests: run the independent reader on a saved file.
#include <QByteArray>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QString>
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
