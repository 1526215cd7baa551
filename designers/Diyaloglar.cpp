/*
 * Asks the user for an answer, a file, a font or a colour, and finds subfolders of the program
 * folder. The asking functions share one set of handlers: each calls its handler if one is set and
 * otherwise opens Qt's own dialog.
 */
#include "designers/Diyaloglar.h"

#include "platform/ProgramFolder.h"

#include <QColorDialog>
#include <QDir>
#include <QFileDialog>
#include <QFontDialog>

namespace tasarim {

Diyaloglar& DiyalogIsleyicileri() {
    // One object for the whole program, so a replaced handler stays in force until it is reset.
    static Diyaloglar d;
    return d;
}

int MesajGoster(QWidget* w, MesajTuru Tur, const QString& Baslik, const QString& Metin, int Dugmeler) {
    if (auto& h = DiyalogIsleyicileri().Mesaj) return h(w, Tur, Baslik, Metin, Dugmeler);
    QMessageBox::Icon ikon = Tur == MesajTuru::Bilgi   ? QMessageBox::Information
                             : Tur == MesajTuru::Uyari ? QMessageBox::Warning
                                                       : QMessageBox::Question;
    QMessageBox m(ikon, Baslik, Metin, QMessageBox::StandardButtons(Dugmeler), w);
    return m.exec();
}

QString DosyaSor(QWidget* w, bool Kaydet, const QString& Klasor, const QString& Suzgec, const QString& Uzanti) {
    if (auto& h = DiyalogIsleyicileri().Dosya) return h(w, Kaydet, Klasor, Suzgec, Uzanti);
    QFileDialog d(w, QString(), Klasor, Suzgec);
    d.setAcceptMode(Kaydet ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    d.setFileMode(Kaydet ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    // Completes a typed name that has no suffix. Qt's static file functions take no default
    // suffix, hence the dialog object.
    d.setDefaultSuffix(Uzanti);
    if (d.exec() != QDialog::Accepted || d.selectedFiles().isEmpty()) return {};
    return d.selectedFiles().first();
}

bool FontSor(QWidget* w, QFont& f) {
    if (auto& h = DiyalogIsleyicileri().Font) return h(w, f);
    bool ok = false;
    const QFont s = QFontDialog::getFont(&ok, f, w);
    if (ok) f = s;
    return ok;
}

bool RenkSor(QWidget* w, QColor& c) {
    if (auto& h = DiyalogIsleyicileri().Renk) return h(w, c);
    const QColor s = QColorDialog::getColor(c, w);
    // Cancelling is reported as an invalid colour, and c then keeps its value.
    if (!s.isValid()) return false;
    c = s;
    return true;
}

QString ProgramKlasoru(const QString& Ad) {
    const QDir d(platform::programFolder());
    // Comparing names here finds the folder on file systems that distinguish case too.
    for (const QString& e : d.entryList(QDir::Dirs | QDir::NoDotAndDotDot))
        if (e.compare(Ad, Qt::CaseInsensitive) == 0) return d.filePath(e);
    return d.path();
}

} // namespace tasarim
