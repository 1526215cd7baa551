// The second workstation of the two-workstation test and benchmark: its own
// process, saving invoices 1..N as workstation Sira into the year database
// Database on the loopback server Port (0: the embedded engine). Prints
// "hazir" once connected, then "<tries> <longest ms>".
#include "tests/documents/invoice/server/Istasyon.h"
#include "tests/support/TestDb.h"

#include <QApplication>
#include <cstdio>

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const QStringList a = app.arguments();
    if (a.size() != 5) {
        std::fprintf(stderr, "usage: %s <port> <database> <workstation> <invoices>\n", argv[0]);
        return 2;
    }
    try {
        // port 0: the embedded engine, which shares the database between processes
        const QStringList baglanti =
            a[1] == QLatin1String("0")
                ? QStringList{QStringLiteral("Database=") + a[2]}
                : QStringList{QStringLiteral("Server=127.0.0.1"), QStringLiteral("Port=") + a[1],
                              QStringLiteral("Database=") + a[2], QStringLiteral("User_Name=SYSDBA"),
                              QStringLiteral("Password=") + testdb::sysdbaPassword()};
        istasyon::Istasyon ist(baglanti, a[3].toInt(), a[4].section(QLatin1Char(':'), 1).toInt());
        std::printf("hazir\n");
        std::fflush(stdout);
        int deneme = 0;
        qint64 enUzun = 0;
        const int n = a[4].section(QLatin1Char(':'), 0, 0).toInt();
        for (int i = 1; i <= n; ++i) {
            const auto r = ist.kaydet(i);
            deneme += r.deneme;
            enUzun = std::max(enUzun, r.enUzunMs);
        }
        std::printf("%d %lld\n", deneme, static_cast<long long>(enUzun));
        return 0;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
}
