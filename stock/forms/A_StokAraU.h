#pragma once
// The stock search and pick dialog: a text against one column (or all),
// group, sub-group and brand, with balances on request. The pick goes back
// through SecilenStokBlKodu and SecilenStokKodu.
#include "ui/forms/ZtFormBaseU.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLineEdit;
class QPushButton;
class QRadioButton;
class TZTRXDBGrid;

class TA_StokAraF : public TZtFormBaseF {
    Q_OBJECT
    // The picked key for the menu's existing-card path (-1 when none).
    Q_PROPERTY(qint64 SeciliKod MEMBER SeciliKod)
public:
    explicit TA_StokAraF(QWidget* owner = nullptr);
    ~TA_StokAraF() override;

    QGroupBox* RadioGroup1 = nullptr;
    QRadioButton *RadioCINSI = nullptr, *RadioSTOKKODU = nullptr, *RadioBARKODU = nullptr, *RadioOZELKODU = nullptr,
                 *RadioACIKLAMA1 = nullptr, *RadioHEPSI = nullptr;
    QLineEdit* Edit2 = nullptr;      // search text
    QComboBox* ComboBox1 = nullptr;  // group
    QComboBox* ComboBoxALT = nullptr;
    QLineEdit* EditMARKA = nullptr;
    QCheckBox *CheckBAKIYE = nullptr, *CheckBAKIYESIZ = nullptr, *CheckDVZ = nullptr;
    QPushButton *IQGrap1 = nullptr, *IQGrap3 = nullptr, *BtnTamam = nullptr, *BtnVazgec = nullptr;
    TZTRXDBGrid* DBGrid1 = nullptr;

    bool EnterIlk = true;
    qint64 SeciliKod = -1;

    void Filtrele();           // F2
    void Tamam();              // Enter
    void Sec();                // "Tamam", double click
    void Vazgec();             // "Vazgeç", Esc
    void BakiyeGoster();       // F8
    void ComboBox1Exit();
    void BakiyeKutusuKurali();
    // The column the radio buttons choose; empty for "Hepsi".
    QString AramaKolonu() const;

    void reject() override { Vazgec(); }

protected:
    void showEvent(QShowEvent* e) override;
    void hideEvent(QHideEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void secimleriYaz();
};

// Shows the search modally; with a pick, D_Stok->Stok_Ds is reopened on the
// picked stock (key as a parameter). False when nothing was picked.
bool StokAraSec(QWidget* Owner);
