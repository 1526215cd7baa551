// Main program.
#include "apps/Lumora7/Kayitlar.h"
#include "shell/mainwindow/Program.h"

int main(int argc, char** argv) {
    LumoraKayitlari();
    return LumoraMain(argc, argv);
}
