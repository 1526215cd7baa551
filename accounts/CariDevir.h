#pragma once
// The current-account steps of a new working year with carry-over: the
// balances of every account up to the cut-off date become carry-over rows
// ("Devir") posted through the movement rules, and the instalment rows are
// kept or dropped by the options.
#include "company/DevirAdimi.h"

void DCariBkyAktar(TDevirOrtami& O);
void DTaksitAktar(TDevirOrtami& O);
// Registers both with the carry-over run.
void CariDevirAdimlariKaydet();
