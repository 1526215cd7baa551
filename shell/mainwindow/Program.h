#pragma once
// The main block of the main program.
#include <QStringList>
#include <functional>
#include <memory>

class QWidget;
class TAnaF;
class TD_Genel;
class TD_Sirket;
class TMesajF;

// What the main block creates, freed in the order of FormDestroy and the
// application's own freeing: the main form, then D_Genel and D_Sirket.
struct TProgram {
    std::unique_ptr<QWidget> SplashF;
    std::unique_ptr<TD_Genel> Genel;
    std::unique_ptr<TD_Sirket> Sirket;
    std::unique_ptr<TAnaF> Ana;
    std::unique_ptr<TMesajF> Mesaj;
    std::shared_ptr<void> Rehber;  // the address book's data module, when registered
    TProgram();
    ~TProgram();
};

// The address book's data module, registered by its folder: made right
// after D_Sirket ("+D_Rehber") and freed after MesajF ("-D_Rehber").
extern std::function<std::shared_ptr<void>()> RehberModulu;

// Steps of the main block after the lock: the splash unless the first
// argument is "-sp", then D_Genel, D_Sirket and the main form in this order,
// then the splash goes. Args are the command-line words after the program.
void ProgramOlustur(TProgram& P, const QStringList& Args);
// Registers the company module's selection, the staff grant check of the
// login and the session log with the main window and the login.
void OturumParcalariniKaydet();
// SIGINT and SIGTERM end the program as closing the main window does (without
// its question), then every event loop ends; the engine's own handlers never run.
void SonlandirmaSinyalleriniKur();
// The session log part alone (the login fixture of the tests wires it so).
void OturumLoguKaydet();
// The whole main block: the lock, the application, the message loop.
// The user-interface library's forms and the rules of the form-opening walk.
void ArayuzKaydet();
int LumoraMain(int argc, char** argv);
