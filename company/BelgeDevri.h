#pragma once
// The open documents of a new working year: which invoices, dispatch notes,
// quotations, orders and service slips survive in the year's copy. Each
// step keeps its tables, deletes the closed documents (and those up to the
// cut-off date) and the lines, rates, VAT rows, serial numbers and line
// descriptions left without a document. A step whose header table the copy
// lacks runs nothing.
#include "company/DevirAdimi.h"

void DFaturaAktar(TDevirOrtami& O);
void DIrsaliyeAktar(TDevirOrtami& O);
void DTeklifAktar(TDevirOrtami& O);
void DSiparisAktar(TDevirOrtami& O);
// The pictures of the deleted slips go in the picture copy's own transaction.
void DServisFisAktar(TDevirOrtami& O);
