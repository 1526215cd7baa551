#pragma once
// "Servis Faturalandır": the slips of one account listed, several selected
// with Ctrl and the mouse, and handed over into one new sales invoice: their
// lines (merged by the chosen option), serials and rates fill the copy
// tables of D_Servis. The slips are marked "Muhasebelendi" in one
// transaction once the invoice was saved; an invoice given up marks none.
#include "ui/forms/ZtFormBaseU.h"

#include <QList>
#include <QString>
#include <QStringList>

class QAction;
class QLineEdit;
class QPushButton;
class QToolButton;
class TJvCalcEdit;
class TRadyoGrubu;
class TsDBDateEdit;
class TZTFormHeader;
class TZTRXDBGrid;

class TK_ServisFatF : public TZtFormBaseF {
    Q_OBJECT
public:
    explicit TK_ServisFatF(QWidget* owner = nullptr);
    ~TK_ServisFatF() override;

    TZTFormHeader* ZTFormHeader1 = nullptr;
    QLineEdit *EditCARIKODU = nullptr, *EditSRVNO = nullptr;
    QToolButton* SpeedButton3 = nullptr;
    // " Fiş Durumu " and " Seçenekler "
    TRadyoGrubu *RadioFAT = nullptr, *RadioGroup1 = nullptr;
    TsDBDateEdit *DateTARIHI1 = nullptr, *DateTARIHI2 = nullptr;
    TJvCalcEdit *RxCalcKPB1 = nullptr, *RxCalcKPB2 = nullptr;
    TZTRXDBGrid* ZTRXDBGrid1 = nullptr;
    QPushButton *SpeedButton1 = nullptr, *SpeedButton4 = nullptr, *DFWEncartaButton1 = nullptr,
                *DFWEncartaButton2 = nullptr;
    QAction *caribul = nullptr, *Filtrele = nullptr, *Temizle1 = nullptr, *Faturalandir = nullptr, *Kapat = nullptr;

    void Temizle();
    void SpeedButton1Click();       // the filter
    void SpeedButton3Click();       // the account search
    void DFWEncartaButton1Click();  // the hand-over

protected:
    void showEvent(QShowEvent* e) override;
    void done(int r) override;

private:
    // One slip's lines, serials and rates into the copy tables; its line count.
    int fisAktar(double Kod, int& Sayac);

    bool gosterildi_ = false;
};
