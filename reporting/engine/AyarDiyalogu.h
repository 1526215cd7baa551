#pragma once
// What the small print setting dialogs share: the main window's caption as
// their title, their texts through the report component's translation, the
// "&Tamam" / "&Vazgeç" row at the bottom, and a place in the open-form
// registry while they are up (so the exception handler finds them).
#include <QDialog>

class QBoxLayout;
class QPushButton;
class TJvCalcEdit;

namespace rapor {

class IRaporDizayner;
class TRaporNesnesi;
class TZtRapor;

class TAyarDiyalogu : public QDialog {
    Q_OBJECT
public:
    QString _(const QString& s) const;

protected:
    TAyarDiyalogu(TZtRapor* Component, QWidget* Parent);
    // Adds the button row; Tamam and Vazgec get the buttons.
    void Dugmeler(QBoxLayout& Layout, QPushButton*& Tamam, QPushButton*& Vazgec);
    void showEvent(QShowEvent* e) override;
    // A message of the dialog (through the report component's message hook).
    void Uyari(const QString& Metin);
    TZtRapor* FComponent;
};

// Display formats of the dialogs' number edits: millimetres with four
// decimals, whole counts (and text-mode lines) without any.
void MmBicimi(TJvCalcEdit& Edit);
void AdetBicimi(TJvCalcEdit& Edit);

// The designer's active report when it is of the class (TQuickRep or TZReport).
TRaporNesnesi* AktifRapor(IRaporDizayner* Dizayner, const char* Sinif);
// The first band of the report with the band type (by its BandType property).
TRaporNesnesi* BandBul(TRaporNesnesi& Rapor, const QString& BandType);

} // namespace rapor
