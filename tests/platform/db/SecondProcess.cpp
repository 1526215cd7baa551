// A second program on the database another process has open: attaches through
// the embedded engine, adds its row, and prints the rows it sees.
#include "platform/db/Connection.h"
#include "platform/db/Error.h"
#include "platform/db/Transaction.h"

#include <QCoreApplication>
#include <cstdio>

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    if (argc != 3) return 2;
    try {
        db::Connection c;
        c.setParam(QStringLiteral("Database"), QString::fromLocal8Bit(argv[1]));
        c.setParam(QStringLiteral("User_Name"), QStringLiteral("SYSDBA"));
        c.connect();
        c.execute(QStringLiteral("INSERT INTO IKI_SUREC (KIM) VALUES (?)"), {QString::fromLocal8Bit(argv[2])});
        c.defaultTransaction().commit();
        std::printf("%d\n", c.scalar(QStringLiteral("SELECT COUNT(*) FROM IKI_SUREC")).toInt());
        c.disconnect();
    } catch (const db::Error& e) {
        std::fprintf(stderr, "%s\n", e.describe().toLocal8Bit().constData());
        return 1;
    }
    return 0;
}
