// LumoraDesign7: the program's window; its subsystem fills it as it lands.
#include <QApplication>
#include <QMainWindow>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    app.setApplicationName(QStringLiteral("LumoraDesign7"));
    QMainWindow w;
    w.setWindowTitle(QStringLiteral("Rapor Tasarımı"));
    w.resize(900, 600);
    w.show();
    return app.exec();
}
