#include <QRegularExpression>
#include "tests/support/TestDb.h"

#include <QDir>
#include <QFile>
#include <map>
#include <mutex>

namespace testdb {

namespace {
QTemporaryDir& cacheDir() {
    static QTemporaryDir d;
    return d;
}
} // namespace

QString freshDatabase(schema::DbKind kind, const QString& dir, const QString& fileName) {
    static std::mutex m;
    static std::map<schema::DbKind, QString> made;
    QString tpl;
    {
        std::lock_guard<std::mutex> lock(m);
        auto it = made.find(kind);
        if (it == made.end()) {
            QString p = cacheDir().path() + '/' + schema::kindName(kind) + QStringLiteral(".fdb");
            schema::createDatabase(kind, p);
            it = made.emplace(kind, p).first;
        }
        tpl = it->second;
    }
    QString name = fileName.isEmpty() ? schema::kindName(kind).toUpper() + QStringLiteral(".FDB") : fileName;
    QString target = dir + '/' + name;
    QFile::remove(target);
    if (!QFile::copy(tpl, target)) throw db::Error(QStringLiteral("Kopyalanamadı: %1").arg(target));
    QFile::setPermissions(target, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::WriteGroup);
    return target;
}

std::unique_ptr<db::Connection> connectFresh(schema::DbKind kind, const QString& dir) {
    auto c = std::make_unique<db::Connection>();
    c->setParam(QStringLiteral("Database"), freshDatabase(kind, dir));
    c->connect();
    return c;
}

void DbTest::SetUp() {
    ASSERT_TRUE(dir.isValid());
    try {
        conn = connectFresh(kind(), dir.path());
    } catch (const db::Error& e) {
        FAIL() << e.describe().toStdString();
    }
}

void DbTest::TearDown() {
    if (conn) {
        try {
            conn->disconnect();
        } catch (...) {
        }
    }
    conn.reset();
}

} // namespace testdb

namespace testdb {

QString sysdbaPassword() {
    QFile f(QStringLiteral("/etc/firebird/3.0/SYSDBA.password"));
    if (!f.open(QIODevice::ReadOnly)) return {};
    auto m = QRegularExpression(QStringLiteral("ISC_PASSWORD=\"?([^\"\\n]*)\"?")).match(QString::fromUtf8(f.readAll()));
    return m.hasMatch() ? m.captured(1) : QString();
}

} // namespace testdb
