#pragma once
// The colour scheme: the form background, three text colours that captions
// take by their Tag, and the colours of the focused input control. Kept per
// installation in "RenkAyar.Ini" and held in the program-wide variables below.
#include "ui/controls/ZtColor.h"
#include "ui/forms/ZtFormBaseU.h"

#include <QList>

class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QToolButton;

// The scheme (read once at start by RenkOku).
extern ztcolor::TColor ZeminRenk, Renk1, Renk2, Renk3, ButonRenk, ActContZR, ActContFR;

// Applies the scheme to a form: its colours, captions by Tag, and the focus
// highlight of input controls that have no focus handlers of their own.
void FormRenkAyarla(QWidget* Form);
// The focus handlers FormRenkAyarla installs (only the program-wide colours are used).
void ControlEnter(QWidget* Sender);
void ControlExit(QWidget* Sender);

class TK_RenkAyarF : public TZtFormBaseF {
    Q_OBJECT
public:
    explicit TK_RenkAyarF(QWidget* owner = nullptr);

    // "RenkAyar.Ini" into the seven variables; a missing file is first written
    // with the dialog's colours.
    void RenkOku();
    // The seven colour boxes into "RenkAyar.Ini".
    void RenkKaydet();
    static QString DosyaAdi(); // program folder + "Data/Ini/RenkAyar.Ini"

    QList<QComboBox*> ColorBoxes; // ColorBox1 .. ColorBox7
    ztcolor::TColor BoxColor(int Index) const;
    void SetBoxColor(int Index, ztcolor::TColor Value);
    // What the palette buttons ask the user; tests answer it (false: cancelled).
    std::function<bool(ztcolor::TColor& Color)> OnColorDialog;

    void DegisikligiUygula(); // "Değişikliği Uygula"
    void VarsayilanRenkler(); // "Varsayılan Renkler"

protected:
    void showEvent(QShowEvent* e) override;

private:
    void ornekYenile();
    void paletAc(int Index);
    QFrame* Ornek = nullptr;       // the "ÖRNEK" panel
    QLineEdit* AktifOrnek = nullptr; // the sample edit "Aktif Kontrol"
};
