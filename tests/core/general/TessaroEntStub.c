/* A stand-in integration library: some of the exports, and an uninstall
   that leaves a mark the test can read after the library is gone. */
#include <stdlib.h>

int CariKaydet(void) { return 7; }
int FaturaKaydet(void) { return 8; }
void UnInstall(void) { setenv("LUMORA_STUB_UNINSTALL", "tessaro", 1); }
int ekassaCallRequests(void) { return 9; }
void ekassaUninstall(void) { setenv("LUMORA_STUB_UNINSTALL", "kassa", 1); }
