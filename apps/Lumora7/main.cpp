// Main program.
#include "accessories/K_FiltreFormU.h"
#include "shell/AnaF.h"
#include "shell/Program.h"

int main(int argc, char** argv) {
    anaf::FiltreFormuOlustur = [](QWidget* Owner) -> QWidget* { return new TK_FiltreFormF(Owner); };
    return LumoraMain(argc, argv);
}
