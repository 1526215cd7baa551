#pragma once
// The report values of an invoice (the account's balance sentences and the
// balance before this invoice), written by D_Genel.SirketRaporAktar while
// the invoice form is open.
namespace db {
class DataSet;
}

void FaturaRaporDegerleri(db::DataSet& Rx);
// Registers the invoice branch with SirketRaporAktar (start-up).
void FaturaRaporDegerleriniKaydet();
