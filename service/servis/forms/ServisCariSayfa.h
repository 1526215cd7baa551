#pragma once
// The account card's page "Servis Bilg.": the account's SR_BILGI... columns
// on D_Cari->Cari_S under the captions of the service kind in use, the
// product, brand and model combos with their definition buttons, and the
// legend of the field colours. Set up again at every showing of the card.
#include <QWidget>

class QComboBox;
class QLabel;
class QToolButton;
class TsDBCheckBox;
class TsDBComboBox;
class TsDBDateEdit;
class TsDBEdit;
class TsDBText;
class TZtDBTimeEdit;

class TServisCariSayfasi : public QWidget {
    Q_OBJECT
public:
    explicit TServisCariSayfasi(QWidget* Sahip);
    ~TServisCariSayfasi() override;

    TsDBComboBox *DBComboSR_BILGIS1 = nullptr, *DBComboSR_BILGIS2 = nullptr, *DBComboSR_BILGIS3 = nullptr;
    QToolButton *SpeedButtonUrun = nullptr, *SpeedButtonMarka = nullptr, *SpeedButtonModel = nullptr;
    TsDBEdit *DBEditSR_BILGIS4 = nullptr, *DBEditSR_BILGIS5 = nullptr, *DBEditSR_BILGIS6 = nullptr,
             *DBEditSR_BILGIS7 = nullptr, *DBEditSR_BILGIS8 = nullptr, *DBEditSR_BILGID1 = nullptr,
             *DBEditSR_BILGID2 = nullptr, *DBEditSR_BILGID3 = nullptr, *DBEditSR_BILGID4 = nullptr;
    TsDBDateEdit *DBDateSR_BILGITR1 = nullptr, *DBDateSR_BILGITR2 = nullptr;
    TZtDBTimeEdit* DBTimeSR_BILGIST1 = nullptr;
    TsDBCheckBox *DBCheckSR_BILGIC1 = nullptr, *DBCheckSR_BILGIC2 = nullptr, *DBCheckSR_BILGIC3 = nullptr,
                 *DBCheckSR_BILGIC4 = nullptr;
    QList<TsDBText*> Basliklar;

    // Combos, check box captions and button hints (the card's showing).
    void Hazirla();
    // The models of the brand now in the brand combo.
    void MarkaCikis();

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void tanimAc(const char* Tablo);
};
