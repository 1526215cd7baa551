#pragma once
// The stock steps of a new working year with carry-over: each card's
// movements up to the cut-off date become carry-over movements ("Devir"),
// one in local money and one per currency, priced by the chosen price; the
// warehouse quantities roll into STOKDEPO.DEVIR_MIKTAR.
#include "company/DevirAdimi.h"

void DStokBkyAktar(TDevirOrtami& O);
// The cards are kept without their balances: the warehouse figures go to 0.
void DStokBkyBosalt(TDevirOrtami& O);
// Registers both with the carry-over run.
void StokDevirAdimlariKaydet();
