#pragma once
// Small helpers shared by the parts of the order data module; the general
// ones are the invoice module's.
#include "documents/trade/D_SiparisU.h"

#include "company/D_Sirket.h"
#include "company/GenId.h"
#include "company/Oturum.h"
#include "documents/invoice/FaturaIc.h"
#include "documents/trade/TicariIc.h"
#include "shell/generaldata/D_Genel.h"

namespace siparis {

using namespace ticari;

// The form's hook, only while the form is open.
inline ISiparisFormu* form() { return SiparisFormAcik ? K_SiparisF : nullptr; }
// A setting of the order's direction: ASP_ for received, VSP_ for given orders.
inline QString yon(const char* Ad) { return ayar((QByteArray(AlinanSiparis ? "ASP_" : "VSP_") + Ad).constData()); }

} // namespace siparis
