// Build step: writes the shipped layouts into the program folder given as
// the only argument.
#include "reporting/lists/HazirDizaynlar.h"

#include <cstdio>
#include <stdexcept>

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "kullanım: hazir_dizaynlar <program klasörü>\n");
        return 2;
    }
    try {
        HazirDizaynlariYaz(QString::fromLocal8Bit(argv[1]));
    } catch (const std::runtime_error& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
    return 0;
}
