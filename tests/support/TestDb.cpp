/*
 * Makes test databases by copying a prebuilt template file, which spares each test a run of the
 * schema scripts. The kind picks the template, the copy lands in the caller's folder, and a
 * connection is opened on that copy. The DbTest fixture goes through these steps before each test
 * in its own temporary folder and disconnects afterwards.
 */
#include <QRegularExpression>
#include "tests/support/TestDb.h"

#include <QDir>
#include <QFile>

namespace testdb {

namespace {
// The build's empty templates with asynchronous writes (target
// test_templates), one per kind.
QString templateFile(schema::DbKind kind) {
    const QString dir = QStringLiteral(LUMORA_TEMPLATE_DIR);
    switch (kind) {
    case schema::DbKind::Company: return dir + QStringLiteral("/SIRKET.FDB");
    case schema::DbKind::Year: return dir + QStringLiteral("/DBBackup/Lumora.FDB");
    case schema::DbKind::Picture: return dir + QStringLiteral("/DBBackup/Resim.FDB");
    }
    return {};
}
} // namespace

QString freshDatabase(schema::DbKind kind, const QString& dir, const QString& fileName) {
    const QString tpl = templateFile(kind);
    if (!QFile::exists(tpl)) throw db::Error(QStringLiteral("Şablon veritabanı yok: %1").arg(tpl));
    QString name = fileName.isEmpty() ? schema::kindName(kind).toUpper() + QStringLiteral(".FDB") : fileName;
    QString target = dir + '/' + name;
    // QFile::copy does not overwrite, so a database left under the same name has to go first. A
    // second call with the same folder and name therefore replaces the first database.
    QFile::remove(target);
    if (!QFile::copy(tpl, target)) throw db::Error(QStringLiteral("Kopyalanamadı: %1").arg(target));
    // The copy takes over the template's permissions; a read-only template would otherwise give a
    // database that cannot be written.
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
        // conn stays null here, which is why TearDown tests it first.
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
    // The quotes are optional: ISC_PASSWORD="x" and ISC_PASSWORD=x both give x.
    auto m = QRegularExpression(QStringLiteral("ISC_PASSWORD=\"?([^\"\\n]*)\"?")).match(QString::fromUtf8(f.readAll()));
    return m.hasMatch() ? m.captured(1) : QString();
}

} // namespace testdb
