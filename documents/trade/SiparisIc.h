#pragma once
// Small helpers shared by the parts of the order data module; the general
// ones are the invoice module's.
#include "documents/trade/D_SiparisU.h"

#include "company/D_Sirket.h"
#include "company/GenId.h"
#include "company/Oturum.h"
#include "documents/invoice/FaturaIc.h"
#include "shell/generaldata/D_Genel.h"

namespace siparis {

using fatura::ac;
using fatura::anahtarMetni;
using fatura::ayar;
using fatura::ayarBir;
using fatura::ayarSayi;
using fatura::Bayrak;
using fatura::bir;
using fatura::evet;
using fatura::F;
using fatura::kutu;
using fatura::Metin;
using fatura::satirlariKopyala;
using fatura::sayi;
using fatura::SormadanSil;
using fatura::T;
using fatura::yuvarla;

// The form's hook, only while the form is open.
inline ISiparisFormu* form() { return SiparisFormAcik ? K_SiparisF : nullptr; }
// A setting of the order's direction: ASP_ for received, VSP_ for given orders.
inline QString yon(const char* Ad) { return ayar((QByteArray(AlinanSiparis ? "ASP_" : "VSP_") + Ad).constData()); }
// Fills the key field from the generator when it is empty.
inline void anahtarAta(db::Field& Alan, const char* Generator) {
    if (Alan.isNull()) GenIdAta(D_Genel->NewKodu_SQL, Alan, QString::fromLatin1(Generator));
}

} // namespace siparis
