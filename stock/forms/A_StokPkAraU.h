#pragma once
// The package search of the document forms over D_Stok->Paket_Ds: by code
// (starting with), name or barcode (containing). A choice sets PaketSecildi
// and leaves the package as the current row.
#include "ui/forms/ZtFormBaseU.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class TZTRXDBGrid;

class TA_StokPkAraF : public TZtFormBaseF {
    Q_OBJECT
public:
    explicit TA_StokPkAraF(QWidget* owner = nullptr);
    ~TA_StokPkAraF() override;

    QLineEdit* Edit1 = nullptr;  // "Arama Bilgisi"
    QRadioButton *RadioKODU = nullptr, *RadioADI = nullptr, *RadioBARKODU = nullptr;
    QPushButton *BtnFiltre = nullptr, *BtnTamam = nullptr, *BtnVazgec = nullptr;
    QLabel* KayitSayisi = nullptr;
    TZTRXDBGrid* DBGrid1 = nullptr;
    bool EnterIlk = true;

    void Filtrele();  // F2
    void Enter();
    void Sec();       // "Tamam", double click
    void Vazgec();    // "Vazgeç", Esc
    void reject() override { Vazgec(); }
    QString Kolon() const;

protected:
    void showEvent(QShowEvent* e) override;
    void hideEvent(QHideEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;
};
