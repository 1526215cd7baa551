#pragma once
// The opening-balance entry ("Devir") of the account current in
// D_Cari->Cari_Ds: one movement dated 1 January of the working year, in
// local money or in one currency, written through the movement rules.
#include "ui/forms/ZtFormBaseU.h"

class QComboBox;
class QGroupBox;
class QPushButton;
class QStackedWidget;
class QToolButton;
class TJvCalcEdit;
class TsDBRadioGroup;

class TK_CariDevirF : public TZtFormBaseF {
    Q_OBJECT
public:
    explicit TK_CariDevirF(QWidget* owner = nullptr);

    QStackedWidget* Gruplar = nullptr;  // the two groups share one place
    QGroupBox *GroupKPB = nullptr, *GroupDVZ = nullptr;
    TJvCalcEdit *CalcKPBTUT = nullptr, *CalcDVZTUT = nullptr;
    TsDBRadioGroup *RadioKPBISTUR = nullptr, *RadioDVZISTUR = nullptr;  // 0 "Borç", 1 "Alacak"
    QComboBox* ComboDVZ = nullptr;
    QPushButton *ZtWinButton1 = nullptr, *ZtWinButton2 = nullptr;
    QToolButton *SpeedButton1 = nullptr, *SpeedButton2 = nullptr;

    // The group brought to the front; the currency group with its combo preset.
    void KpbGrubu();
    void DovizGrubu(const QString& Simge);
    // The local-money and the currency carry-over; true when written.
    bool ZtWinButton1Click();
    bool SpeedButton1Click();

protected:
    void showEvent(QShowEvent* e) override;

private:
    bool yaz(bool Doviz);
    QString onSecim_;
};
