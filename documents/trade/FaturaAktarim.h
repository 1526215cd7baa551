#pragma once
// Hand-over globals of a quotation's or order's conversion into an invoice:
// the reference note the invoice puts into NOT2 and the days its due date
// lies after the invoice date. The converting form sets and resets them.
#include <QString>

extern QString KopyaFatTeklifNotu, KopyaFatSiparisNotu;
extern int KopyaFatVadeGunu;
