// Main program.
#include "shell/Program.h"

int main(int argc, char** argv) { return LumoraMain(argc, argv); }
