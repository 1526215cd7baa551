// LumoraDBUpd7: brings the databases of a data folder to the current schema.
#include "core/general/ZtGenel.h"
#include "dbupdate/DBUpdU.h"

#include <QApplication>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("LumoraDBUpd7"));
    QApplication::setApplicationDisplayName(dbupd::ProgramBasligi);
    TZtGenelCmp genel;
    dbupd::TDataModule1 DataModule1;
    dbupd::TForm1 Form1(DataModule1, genel);
    Form1.show();
    return app.exec();
}
