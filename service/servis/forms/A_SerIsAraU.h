#pragma once
// The labour search: SERVISIS rows on D_Servis->Servisis_Ds (the labour
// card's dataset) whose name or explanation contains the typed text. After
// it closes the caller tests SerIsAraSonuc (-1: none chosen); a chosen
// labour leaves Servisis_Ds on its row.
#include "ui/forms/ZtFormBaseU.h"

#include <QString>

class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class TZTFormHeader;
class TZTRXDBGrid;
class TZtFormStorage;

class TA_SerIsAraF : public TZtFormBaseF {
    Q_OBJECT
public:
    explicit TA_SerIsAraF(QWidget* owner = nullptr);
    ~TA_SerIsAraF() override;

    TZTFormHeader* ZTFormHeader1 = nullptr;
    QLineEdit* Edit1 = nullptr;
    QRadioButton *RadioButton1 = nullptr, *RadioButton2 = nullptr;
    TZTRXDBGrid* ZTRXDBGrid1 = nullptr;
    QPushButton *BtnKayit = nullptr, *BtnFiltrele = nullptr, *BtnTamam = nullptr, *BtnVazgec = nullptr,
                *ZtWinButtonKayitSayisi = nullptr;
    QLabel* StatusPanel1 = nullptr;
    TZtFormStorage* JvFormStorage1 = nullptr;

    QString AramaKolonu() const;
    void Filtrele();
    void Tamam();
    void Vazgec();
    void Kayit();

protected:
    void showEvent(QShowEvent* e) override;
    void done(int r) override;

private:
    bool gosterildi_ = false;
};
