#pragma once
// The provision deduction of a collected cheque: the bank's collection
// charge, as a rate of the cheque's amount or as an amount, written as an
// outgoing movement of the same account through a dataset of its own (the
// movement list keeps its rows). Cancelling writes nothing.
#include "ui/forms/ZtFormBaseU.h"

class QLabel;
class QPushButton;
class TJvCalcEdit;
class QRadioButton;
class TZTFormHeader;

class TK_BankaCSPrF : public TZtFormBaseF {
    Q_OBJECT
public:
    // Kod: BLBHKODU of the cheque's bank row.
    explicit TK_BankaCSPrF(double Kod, QWidget* owner = nullptr);

    TZTFormHeader* ZTFormHeader1 = nullptr;
    TJvCalcEdit *CalcTUTAR = nullptr, *CalcORAN = nullptr, *CalcTUT = nullptr;
    QLabel* LabelPARA = nullptr;
    QRadioButton *RadioORAN = nullptr, *RadioTUTAR = nullptr;
    QPushButton *BtnUYGULA = nullptr, *BtnIPTAL = nullptr;

    // The deduction of a rate: amount / 100 × rate at the account's decimals.
    static double OranKesintisi(double Tutar, double Oran, int Ondalik);
    // Checks, writes the row and closes; false when refused.
    bool ProvUygula();

private:
    void secimDegisti();
    double kod_;
    bool yerel_ = true;
};
