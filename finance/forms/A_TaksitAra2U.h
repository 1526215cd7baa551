#pragma once
// The plan search: stored plans listed by a prefix of their name, special
// code or description; the caller reads TaksitAktar (0 when none was chosen).
#include "core/data/ZtAdQuery.h"
#include "platform/db/DataSource.h"
#include "ui/forms/ZtFormBaseU.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class TZTFormHeader;
class TZTRXDBGrid;
class TZtFormStorage;

extern double TaksitAktar;

class TA_TaksitAra2F : public TZtFormBaseF {
    Q_OBJECT
public:
    explicit TA_TaksitAra2F(QWidget* owner = nullptr);
    ~TA_TaksitAra2F() override;

    TZtAdQuery Ara_Q;
    db::DataSource Ara_S{&Ara_Q};
    TZTFormHeader* ZTFormHeader1 = nullptr;
    QLineEdit* Edit1 = nullptr;
    QRadioButton *RadioButton1 = nullptr, *RadioButton2 = nullptr, *RadioButton3 = nullptr;
    TZTRXDBGrid* ZTRXDBGrid1 = nullptr;
    QPushButton *BtnFiltrele = nullptr, *BtnTamam = nullptr, *BtnVazgec = nullptr, *ZtWinButtonKayitSayisi = nullptr;
    QLabel* StatusPanel1 = nullptr;
    TZtFormStorage* JvFormStorage1 = nullptr;

    // The column of the radio choice.
    QString AramaKolonu() const;
    void Filtrele();
    void Tamam();
    void Vazgec();

protected:
    void showEvent(QShowEvent* e) override;

private:
    bool gosterildi_ = false;
};

// The plan card's search: refused while the plan is edited; a chosen plan is
// opened alone in D_Taksit->Taksit_Ds. Whether one was chosen.
bool PlanAra(QWidget* Sahip);
