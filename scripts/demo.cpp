// lumora-demo <data folder> <templates folder>: the demo data folder with one
// company and one working year (the current one), when it is not there yet.
#include "shell/settings/AyarVarsayilan.h"
#include "core/general/ZtGenel.h"
#include "platform/db/Error.h"

#include <QApplication>
#include <QDate>
#include <QDir>
#include <cstdio>
#include <stdexcept>

int main(int argc, char** argv) {
    // the data modules' rules run as in the program, without a screen
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    TZtTessaroGenelCmp genel;
    ZtGenel1 = &genel;
    // nothing here asks; a message the rules show goes to the error output
    genel.FOnMessageHook = [](bool& accept, TMesajHookType, const QString& text, int& result) {
        std::fprintf(stderr, "%s\n", qPrintable(text));
        accept = true;
        result = mrNo;
    };
    const QStringList args = app.arguments();
    if (args.size() != 3) {
        std::fprintf(stderr, "usage: lumora-demo <data folder> <templates folder>\n");
        return 2;
    }
    try {
        const QString veri = QDir(args[1]).absolutePath();
        if (DemoVerisiKur(veri, QDir(args[2]).absolutePath(), QDate::currentDate().year()))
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
