#pragma once
// The application object: the event boundary of the user interface. An
// exception that leaves an event handler goes to the application's exception
// handler (the silent abort is swallowed there) instead of ending the program.
#include <QApplication>

class TZtApplication : public QApplication {
public:
    TZtApplication(int& argc, char** argv) : QApplication(argc, argv) {}
    bool notify(QObject* receiver, QEvent* event) override;
};

class QTranslator;
// Qt's own texts (file and print dialogs, standard buttons, context menus)
// in Turkish: qtbase_tr from Qt's translations folder, installed on the
// application (which owns it); null when that file is not there.
QTranslator* QtCevirileriniYukle();
