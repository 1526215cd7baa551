#pragma once
// The layout road of the main window (TAnaF.RaporSec): the layout printer's
// three entry points and the layout chooser, registered at start-up by the
// folder that builds them. While one is unregistered its feature is off.
#include <QString>
#include <QStringList>
#include <functional>

namespace ozelrapor {

struct Girisler {
    // Preview, print and mail of a report design file or a merged file.
    std::function<void(const QString& DosyaAdi)> Yukle, YukleYaz, YukleEMail;
    // The chooser over a report choice list: Liste and Varsayilan (the default
    // entry, empty when none) come in and go out as the user left them; the
    // result is left in SeciliRapor.
    std::function<void(QStringList& Liste, QString& Varsayilan)> Sec;
};
inline Girisler& Kayit() {
    static Girisler g;
    return g;
}

// The chooser's result: empty (nothing chosen), "BOŞ" (cancelled), "Tamam"
// (settings accepted), an entry (print or preview it) or "#####" and an entry
// (mail it).
inline QString SeciliRapor;
// Set by the main window's custom-report commands, cleared by the current-
// account and stock lists' own label commands.
inline bool CariListeAnaPopup = false, StokListeAnaPopup = false;

} // namespace ozelrapor
