#pragma once
// The cash, bank and cheque steps of a new working year with carry-over:
// each desk's and each bank account's settled movements up to the cut-off
// date become carry-over rows ("Devir") posted through the module's rules;
// the cheques, notes and guarantees the options keep stay, the others go.
#include "company/DevirAdimi.h"

void DKasaBkyAktar(TDevirOrtami& O);
void DBankaBkyAktar(TDevirOrtami& O);
void DCekSenAktar(TDevirOrtami& O);
// Registers the three with the carry-over run.
void FinansDevirAdimlariKaydet();
