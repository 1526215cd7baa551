#pragma once
// Registers the cash, cheque, instalment and bank data modules with the main window's
// deferred start-up (made in its fixed order, freed at shutdown) and their
// datasets with the precision resolver.
void FinansModulleriniKaydet();
