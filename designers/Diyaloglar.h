#pragma once
// The designers' message boxes and file, font and colour dialogs. Each goes
// through a replaceable handler, so that tests answer them.
#include <QColor>
#include <QFont>
#include <QMessageBox>
#include <QString>

#include <functional>

class QWidget;

namespace tasarim {

enum class MesajTuru { Bilgi, Uyari, Soru };

struct Diyaloglar {
    // Answers with the button pressed (a QMessageBox::StandardButton).
    std::function<int(QWidget*, MesajTuru, const QString& Baslik, const QString& Metin, int Dugmeler)> Mesaj;
    // The file chosen, empty when cancelled. Kaydet: a save dialog that asks before overwriting.
    std::function<QString(QWidget*, bool Kaydet, const QString& Klasor, const QString& Suzgec, const QString& Uzanti)>
        Dosya;
    std::function<bool(QWidget*, QFont&)> Font;
    std::function<bool(QWidget*, QColor&)> Renk;
};
// The handlers in use (the standard dialogs unless replaced).
Diyaloglar& DiyalogIsleyicileri();

int MesajGoster(QWidget* w, MesajTuru Tur, const QString& Baslik, const QString& Metin,
                int Dugmeler = QMessageBox::Ok);
QString DosyaSor(QWidget* w, bool Kaydet, const QString& Klasor, const QString& Suzgec, const QString& Uzanti);
bool FontSor(QWidget* w, QFont& f);
bool RenkSor(QWidget* w, QColor& c);

// The program folder's subfolder Ad, looked up without regard to case;
// the program folder itself when there is none.
QString ProgramKlasoru(const QString& Ad);

} // namespace tasarim
