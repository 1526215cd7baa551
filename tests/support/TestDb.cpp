#include <QRegularExpression>
#include "tests/support/TestDb.h"
#include "platform/db/FbApi.h"

#include <ibase.h>

#include <QDir>
#include <QFile>

namespace testdb {

namespace {
// The empty templates the build makes (target db_templates), one per kind.
QString templateFile(schema::DbKind kind) {
    const QString dir = QStringLiteral(LUMORA_TEMPLATE_DIR);
    switch (kind) {
    case schema::DbKind::Company: return dir + QStringLiteral("/SIRKET.FDB");
    case schema::DbKind::Year: return dir + QStringLiteral("/DBBackup/Lumora.FDB");
    case schema::DbKind::Picture: return dir + QStringLiteral("/DBBackup/Resim.FDB");
    }
    return {};
}
// A test's commits need not reach the disk: the copy is switched to
// asynchronous writes (the templates keep the forced writes the program's
// databases are made with).
void asyncWrites(const QString& path) {
    using namespace db;
    Firebird::IXpbBuilder* b = fb::call([](fb::Status* s) {
        return fb::util()->getXpbBuilder(s, Firebird::IXpbBuilder::DPB, nullptr, 0);
    });
    try {
        fb::call([&](fb::Status* s) {
            b->insertString(s, isc_dpb_user_name, "SYSDBA");
            b->insertInt(s, isc_dpb_force_write, 0);
        });
        const QByteArray p = QFile::encodeName(path);
        fb::KeepSignalHandlers keep;
        Firebird::IAttachment* a = fb::call([&](fb::Status* s) {
            return fb::provider()->attachDatabase(s, p.constData(), b->getBufferLength(s), b->getBuffer(s));
        });
        fb::call([&](fb::Status* s) { a->detach(s); });
    } catch (...) {
        b->dispose();
        throw;
    }
    b->dispose();
}

} // namespace

QString freshDatabase(schema::DbKind kind, const QString& dir, const QString& fileName) {
    const QString tpl = templateFile(kind);
    if (!QFile::exists(tpl)) throw db::Error(QStringLiteral("Şablon veritabanı yok: %1").arg(tpl));
    QString name = fileName.isEmpty() ? schema::kindName(kind).toUpper() + QStringLiteral(".FDB") : fileName;
    QString target = dir + '/' + name;
    QFile::remove(target);
    if (!QFile::copy(tpl, target)) throw db::Error(QStringLiteral("Kopyalanamadı: %1").arg(target));
    QFile::setPermissions(target, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::WriteGroup);
    asyncWrites(target);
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
