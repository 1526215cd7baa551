// Main program. Until the start-up sequence lands it opens the company list
// of the data folder and shows the main window.
#include "platform/db/Connection.h"
#include "platform/db/Error.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QMainWindow>
#include <QMessageBox>

namespace {

QString programFolder() {
    QString home = qEnvironmentVariable("LUMORA_HOME");
    return home.isEmpty() ? QCoreApplication::applicationDirPath() : QDir(home).absolutePath();
}

// Data files are looked up without regard to case.
QString findFile(const QString& folder, const QString& name) {
    QDir d(folder);
    for (const QString& f : d.entryList(QDir::Files))
        if (f.compare(name, Qt::CaseInsensitive) == 0) return d.filePath(f);
    return d.filePath(name);
}

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    app.setApplicationName(QStringLiteral("Lumora7"));
    const QString dbPath = findFile(programFolder() + QStringLiteral("/Data"), QStringLiteral("SIRKET.FDB"));
    db::Connection sirket;
    sirket.setParam(QStringLiteral("Database"), dbPath);
    try {
        sirket.connect();
    } catch (const db::Error& e) {
        QMessageBox::critical(nullptr, QStringLiteral("Dikkat"), e.message());
        return 1;
    }
    QMainWindow w;
    w.setObjectName(QStringLiteral("AnaF"));
    w.setWindowTitle(QStringLiteral("Lumora7"));
    auto* label = new QLabel(QStringLiteral("Şirket listesi: %1").arg(QDir::toNativeSeparators(dbPath)), &w);
    label->setAlignment(Qt::AlignCenter);
    w.setCentralWidget(label);
    w.resize(1024, 700);
    w.show();
    return app.exec();
}
