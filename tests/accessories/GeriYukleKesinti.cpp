// lumora-geriyukle-kesinti <backup folder> <database folder> <step>: the
// replacing restore of a year's two databases in a process of its own,
// killed (SIGKILL) as it reaches the given step (0: never). Prints each step;
// on an error prints its message and exits with 3.
#include "accessories/YedekIslemleri.h"
#include "platform/db/Error.h"
#include "platform/db/ServiceManager.h"

#include <QCoreApplication>
#include <csignal>
#include <cstdio>

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const QStringList a = app.arguments();
    if (a.size() != 4) {
        std::fprintf(stderr, "usage: lumora-geriyukle-kesinti <backup folder> <database folder> <step>\n");
        return 2;
    }
    const int son = a[3].toInt();
    int n = 0;
    db::ServiceManager sm;
    sm.onStep = [&](const QString& s) {
        std::printf("%s\n", qPrintable(s));
        std::fflush(stdout);
        if (++n == son) std::raise(SIGKILL);
    };
    try {
        yedek::GeriYukle(sm, a[1], a[2], true, true);
    } catch (const std::exception& e) {
        const auto* d = dynamic_cast<const db::Error*>(&e);
        std::printf("HATA %s\n", d ? qPrintable(d->message()) : e.what());
        return 3;
    }
    return 0;
}
