#pragma once
// The serial-number search of the current card (D_Stok->Stok_Ds): by serial
// number, main serial number, brand or model; the chosen row's key comes
// back through SecimYapildi and the current row of Ara_Ds.
#include "core/data/ZtAdQuery.h"
#include "platform/db/DataSource.h"
#include "ui/forms/ZtFormBaseU.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class TZTRXDBGrid;

class TA_SeriNoAraF : public TZtFormBaseF {
    Q_OBJECT
public:
    explicit TA_SeriNoAraF(QWidget* owner = nullptr);
    ~TA_SeriNoAraF() override;

    TZtAdQuery Ara_Ds;
    db::DataSource Ara_S;
    QLineEdit* Edit1 = nullptr;  // "Arama Bilgisi"
    QRadioButton *RadioSERINO = nullptr, *RadioANASERINO = nullptr, *RadioMARKASI = nullptr, *RadioMODELI = nullptr;
    QPushButton *BtnFiltre = nullptr, *BtnTamam = nullptr, *BtnVazgec = nullptr;
    QLabel* KayitSayisi = nullptr;
    TZTRXDBGrid* DBGrid1 = nullptr;

    void Filtrele();  // F2
    void Tamam();     // Enter, double click
    void Vazgec();    // Esc
    void reject() override { Vazgec(); }
    // The column of the chosen radio button.
    QString Kolon() const;

protected:
    void showEvent(QShowEvent* e) override;
    void hideEvent(QHideEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    bool ilk_ = true;
};

// A serial-number search ended with a choice.
extern bool SecimYapildi;
