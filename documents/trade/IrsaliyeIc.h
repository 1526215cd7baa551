#pragma once
// Small helpers shared by the parts of the dispatch-note data module; the
// general ones are the invoice module's.
#include "documents/trade/D_IrsaliyeU.h"

#include "company/D_Sirket.h"
#include "company/GenId.h"
#include "company/Oturum.h"
#include "documents/invoice/FaturaIc.h"
#include "documents/trade/TicariIc.h"
#include "shell/generaldata/D_Genel.h"
#include "platform/db/Error.h"
#include "shell/mainwindow/ModGlobal.h"

// The entry form's direction: incoming note when set.
inline bool& GelenIrsaliye = IrsGelenGiden;

namespace irsaliye {

using namespace ticari;
using fatura::listeyleAc;

// The form's hook, only while the form is open.
inline IIrsaliyeFormu* form() { return IrsaliyeFormAcik ? K_IrsaliyeF : nullptr; }
// A setting of the note's direction: GLI_ for incoming, GDI_ for outgoing notes.
QString yon(const char* Ad);
// Shows the message, focuses the form's control, aborts silently.
[[noreturn]] void reddet(const QString& Metin, const char* Kontrol = nullptr, const char* Baslik = "Dikkat");
// The explanation rows' document code of a note.
inline QString mdKodu(double Anahtar) { return QStringLiteral("IRS_") + anahtarMetni(Anahtar); }
// Tarih advanced by the direction's OTOVADEAY months (kept to the last day of
// a shorter month), then by its OTOVADEGUN days.
inline QDate vadeTarihi(const QDate& Tarih) {
    return Tarih.addMonths(yon("OTOVADEAY").toInt()).addDays(yon("OTOVADEGUN").toInt());
}

} // namespace irsaliye
