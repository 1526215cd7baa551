// LumoraEtiket7: the label designer.
#include "designers/RaporDizaynU.h"

#include <QApplication>

// Starts the label designer, passing tasarim::Basla the command-line arguments without the program
// name and returning its result.
int main(int argc, char** argv) {
    QApplication app(argc, argv);
    app.setApplicationName(QStringLiteral("DRAVOSEN Rapor Dizayn"));
    QStringList args = app.arguments();
    if (!args.isEmpty()) args.removeFirst();
    return tasarim::Basla(args, true);
}
