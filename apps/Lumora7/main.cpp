// Main program.
#include "accessories/K_FiltreFormU.h"
#include "accounts/D_CariU.h"
#include "finance/FinansModulleri.h"
#include "shell/AnaF.h"
#include "shell/Program.h"

int main(int argc, char** argv) {
    CariModulKaydet();
    FinansModulleriniKaydet();
    anaf::FiltreFormuOlustur = [](QWidget* Owner) -> QWidget* { return new TK_FiltreFormF(Owner); };
    return LumoraMain(argc, argv);
}
