// lumora-demo <data folder> <templates folder>: the demo data folder with one
// company and one working year (the current one), when it is not there yet.
#include "company/DemoVeri.h"
#include "platform/db/Error.h"

#include <QCoreApplication>
#include <QDate>
#include <QDir>
#include <cstdio>
#include <stdexcept>

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 3) {
        std::fprintf(stderr, "usage: lumora-demo <data folder> <templates folder>\n");
        return 2;
    }
    try {
        const QString veri = QDir(args[1]).absolutePath();
        if (DemoVeriKlasoruHazirla(veri, QDir(args[2]).absolutePath(), QDate::currentDate().year()))
            std::printf("demo data folder: %s\n", qPrintable(veri));
    } catch (const db::Error& e) {
        std::fprintf(stderr, "%s\n", qPrintable(e.describe()));
        return 1;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
    return 0;
}
