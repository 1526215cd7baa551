// Main program.
#include "accessories/web/ZtChromium2U.h"
#include "apps/Lumora7/Kayitlar.h"
#include "shell/mainwindow/Program.h"

int main(int argc, char** argv) {
    TZtChromium2::SurecHazirla();  // before the application object
    LumoraKayitlari();
    return LumoraMain(argc, argv);
}
