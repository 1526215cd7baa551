#pragma once
// The skin settings form: skin, colour shift, saturation, window animations
// and shadowed borders of the skin manager; "Tamam" saves them, "Kapat"
// reloads the saved ones.
#include "ui/forms/ZtFormBaseU.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSlider;
class QToolButton;
class TsSkinManagerZT;

class TZtSkinSettingF : public TZtFormBaseF {
    Q_OBJECT
public:
    explicit TZtSkinSettingF(TsSkinManagerZT* Manager, QWidget* owner = nullptr);

    TsSkinManagerZT* Manager;
    QComboBox* ComboTema = nullptr;
    QCheckBox *CheckAktif = nullptr, *CheckAnimasyon = nullptr, *CheckGolge = nullptr;
    QSlider *TrackRenk = nullptr, *TrackDoygunluk = nullptr;
    QLabel *LabelRenk = nullptr, *LabelDoygunluk = nullptr;
    QLineEdit* EditDizin = nullptr;
    QToolButton* BtnDizin = nullptr;
    QPushButton *BtnTamam = nullptr, *BtnKapat = nullptr;
    // The folder dialog; tests replace it.
    static std::function<QString(QWidget* Parent, const QString& Dizin)> DizinSec;

    void TemalariDoldur();

protected:
    void showEvent(QShowEvent* e) override;
};
