#pragma once
// Small helpers shared by the parts of the transport data module; the
// general ones are the invoice module's.
#include "service/nakliye/D_NakliyeU.h"

#include "company/GenId.h"
#include "documents/invoice/FaturaIc.h"
#include "finance/FinansOrtak.h"
#include "shell/generaldata/D_Genel.h"
#include "shell/generaldata/Hassasiyet.h"

namespace nakliye {

using fatura::ac;
using fatura::ayar;
using fatura::ayarBir;
using fatura::ayarSayi;
using fatura::Bayrak;
using fatura::bir;
using fatura::F;
using fatura::Metin;
using fatura::sayi;
using fatura::SormadanSil;
using fatura::T;
using fatura::yuvarla;
using finans::MetinYaz;

inline const QString kBir = QStringLiteral("1"), kSifir = QStringLiteral("0");

// The columns a goods line carries between NAK_HR and the card's table.
inline const char* const kSatirAlanlari[] = {"CINSI", "BIRIMI", "MIKTARI", "KILO", "FIYATI", "TUTARI"};

// The card's hooks, only while the card is open.
inline INakliyeKarti* kart() { return NakliyeKartAcik ? K_NakliyeF : nullptr; }

// Fills the key field from the generator when it is empty.
inline void anahtarAta(db::Field& Alan, const char* Generator) {
    if (Alan.isNull()) GenIdAta(D_Genel->NewKodu_SQL, Alan, QString::fromLatin1(Generator));
}

// The invoice of that key exists (a key whose invoice is gone locks nothing).
inline bool faturaVar(double BlFtKodu) {
    return BlFtKodu > 0 &&
           D_Genel->Lumora_DB.scalar(QStringLiteral("SELECT COUNT(*) FROM FATURA WHERE BLFTKODU=?"), {BlFtKodu}).toInt() > 0;
}

inline QString ParaFormati() { return KpbDisplayFormat.isEmpty() ? hassasiyet::DisplayMask(2) : KpbDisplayFormat; }
inline QString DvzParaFormati() { return DvzDisplayFormat.isEmpty() ? hassasiyet::DisplayMask(2) : DvzDisplayFormat; }

// Every row of the dataset deleted, asking nothing.
inline void hepsiniSil(db::DataSet& d) {
    SormadanSil s;
    d.first();
    while (!d.isEmpty()) d.remove();
}

// The message in a "Bilgi" box, the card's control focused, the silent abort.
[[noreturn]] void reddet(const QString& Metin, const char* Kontrol = nullptr);
// MesajBilgiExit: the message and the silent abort when Sart holds.
void bilgiExit(bool Sart, const char* Metin);
// The record-delete confirmation while SilmeOnayiSor is set.
bool silmeOnayi();
void commit();
void rollback();

} // namespace nakliye
