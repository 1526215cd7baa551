#pragma once
// The main window's handler of every exception no code caught
// (TAnaF::ApEvents1Exception): the error history Hata.Ini, a Turkish
// explanation chosen by the message (or the engine's error code) and the
// repair of the program's state the error calls for.
#include "company/Oturum.h"

#include <QString>
#include <functional>

namespace db {
class DataSet;
}

// Shown-flags of the group editors.
extern bool GrupKartiAcik, GrupAraKartiAcik, AltGrupKartiAcik;

namespace hata {

// What the handler does after its message.
enum class Eylem {
    Yok,
    TamirProgrami,       // start the repair program on the year database, close the main window
    AgHatasi,            // disconnect the year database; outside a connection also close the main window
    AnaFKapat,           // close the main window
    FaturaKapat,         // cancel and close the invoice form when it is open
    VeritabaniAcilamadi, // disconnect; outside a connection log off
    SirketYetkisi,       // outside a connection: disconnect, clear SirketDegisiyor, log off
    Odakla,              // focus Alan on form Form
};

struct Tepki {
    QString Metin, Baslik;
    QString Ayrinti;         // the engine's or the library's own line: the box's details, never its text
    int Ikon = 0x40;         // message box icon flags: 0x40 information, 0x30 warning
    bool GenelMesaj = false; // shown through the general message (MesajBilgi)
    Eylem Ne = Eylem::Yok;
    QString Form, Alan;      // for Odakla
};

// The forms the reactions address are found among the open forms by class
// name (ui/forms/AcikFormlar.h): open while shown, the focus on the control
// of the field, closing after the pending rows are cancelled. An entry made
// here takes the place of that for its name (unregistered and not open
// counts as closed).
struct FormKaydi {
    std::function<bool()> Acik;
    std::function<void(const QString& Alan)> Odakla;
    std::function<void()> Kapat;  // the invoice form: cancel its document and close
    // The form's own datasets (memory tables, queries) by component name,
    // for the layout printer; null when it has none of that name.
    std::function<db::DataSet*(const QString& Bilesen)> VeriBul;
};
void FormKaydet(const QString& FormAdi, FormKaydi Kayit);
void FormKayitlariniTemizle();
bool FormAcik(const QString& FormAdi);
const FormKaydi* FormBul(const QString& FormAdi);  // null when unregistered
// The field's control of the form gets the focus; the form is closed.
void FormOdakla(const QString& FormAdi, const QString& Alan);
void FormKapat(const QString& FormAdi);
// The dataset named Bilesen of an open form; null when the form is closed,
// unregistered or has no dataset of that name.
db::DataSet* FormVeriBul(const QString& FormAdi, const QString& Bilesen);

// The reaction to an exception's message and engine code (0 when none).
Tepki TepkiBul(const QString& Mesaj, long MotorKodu);

// File name of the repair program in the program folder.
extern QString TamirProgramiAdi;
// The main window's own steps (set by it; empty: nothing).
extern std::function<void()> AnaFKapat, OturumuKapat;
// The box that shows a reaction (default: the general component's message box).
extern std::function<void(const Tepki&)> Goster;

} // namespace hata

// Appends "\r\n" + date + ":" + time + " - " + Mesaj to Hata.Ini in the
// settings folder, first keeping its last 500 lines. Safe from any thread.
void HataIniYaz(const QString& Mesaj);
// The handler: every exception that reaches the event loop.
void ApEvents1Exception(const QString& Mesaj, long MotorKodu = 0);
