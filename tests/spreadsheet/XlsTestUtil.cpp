#include "tests/spreadsheet/XlsTestUtil.h"

#include <QProcess>
#include <gtest/gtest.h>

namespace xlstest {

QJsonDocument readBack(const QString& mode, const QString& path, const QString& password) {
    QProcess p;
    QStringList args{LUMORA_XLS_READER, mode, path};
    if (!password.isNull()) args << password;
    p.start(LUMORA_PYTHON3, args);
    EXPECT_TRUE(p.waitForFinished(120000));
    const QByteArray out = p.readAllStandardOutput();
    const QByteArray err = p.readAllStandardError();
    EXPECT_EQ(p.exitCode(), 0) << err.toStdString() << out.toStdString();
    QJsonParseError pe;
    QJsonDocument doc = QJsonDocument::fromJson(out, &pe);
    EXPECT_EQ(pe.error, QJsonParseError::NoError) << out.left(400).toStdString() << err.toStdString();
    return doc;
}

std::vector<Record> records(const QString& path, const QString& password) {
    std::vector<Record> out;
    for (const auto& v : readBack("records", path, password).array()) {
        QJsonArray a = v.toArray();
        out.push_back({a[0].toInt(), QByteArray::fromHex(a[2].toString().toLatin1())});
    }
    return out;
}

std::vector<Record> recordsOf(const std::vector<Record>& all, int num) {
    std::vector<Record> out;
    for (const auto& r : all)
        if (r.num == num) out.push_back(r);
    return out;
}

std::vector<Record> substream(const std::vector<Record>& all, int index) {
    std::vector<Record> out;
    int at = -1;
    for (const auto& r : all) {
        if (r.num == 0x0809) ++at;
        if (at == index) out.push_back(r);
        if (at > index) break;
    }
    return out;
}

} // namespace xlstest
