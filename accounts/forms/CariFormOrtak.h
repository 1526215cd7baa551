#pragma once
// Small helpers the current-account forms share: control names, the
// settings row, actions ended at the event boundary, the dataset actions and
// the close question of a form with pending edits.
#include <QKeySequence>
#include <QString>
#include <functional>

class QAction;
class QWidget;
namespace db { class DataSet; }

namespace carif {

template <class W>
W* adli(W* w, const char* ad) {
    w->setObjectName(QString::fromLatin1(ad));
    return w;
}
// A column of the settings row AYAR as text; empty when there is none.
QString ayarMetni(const char* Ad);
// An action of the form with its shortcut; a refusal or an error of the
// handler ends at the event boundary.
QAction* eylem(QWidget* Form, const char* Ad, const char* Baslik, const QKeySequence& Tus, std::function<void()> Is);
struct VeriEylemleri {
    QAction *Ekle, *Sil, *Kaydet, *Iptal;
};
// Insert (Ctrl+F2), delete (Ctrl+F3), save (Alt+F2, after the focused
// control's pending text; OnceKaydet runs first) and cancel (F3) on Ds.
VeriEylemleri veriEylemleri(QWidget* Form, std::function<db::DataSet*()> Ds, std::function<void()> OnceKaydet = {});
// Closing with pending edits: Yes posts, No cancels, Cancel keeps the form.
// False when the form must stay (Cancel, or a refused save keeping the edits).
bool kapanabilir(db::DataSet& Ds);
// What Is writes through the movement dataset Hr commits together or not at
// all: on a failure Hr's edit is cancelled, everything rolled back and the
// failure passed on.
void tekIslemde(db::DataSet& Hr, const std::function<void()>& Is);

} // namespace carif
