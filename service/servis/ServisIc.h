#pragma once
// Small helpers shared by the parts of the service data module; the
// general ones are the invoice and trade modules'.
#include "service/servis/D_ServisU.h"

#include "company/D_Sirket.h"
#include "company/GenId.h"
#include "company/Oturum.h"
#include "documents/invoice/FaturaIc.h"
#include "documents/trade/TicariIc.h"
#include "platform/db/Error.h"

namespace servis {

using namespace ticari;
using fatura::KurTablosunuDoldur;
using fatura::kurBul;

// The card's hook, only while the card is shown.
inline IServisFormu* form() { return ServisFormAcik ? K_ServisF : nullptr; }
// Shows the message, focuses the card's control of that field, aborts silently.
[[noreturn]] void reddet(const QString& Metin, const char* Alan = nullptr, const char* Baslik = "Dikkat");

// The dispatch note's slip reader over this module's datasets: registered
// while the module lives.
void OkuyucuKaydet(bool Kaydet);

} // namespace servis
