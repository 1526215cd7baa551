#pragma once
// The bulk correction of the card fields copied into older current-account
// or stock movements; the settings form opens it in one mode (StokModu).
#include "ui/forms/ZtFormBaseU.h"

class QCheckBox;
class QLabel;
class QProgressBar;
class QPushButton;
class TZTFormHeader;

class TK_CrStHrDuzF : public TZtFormBaseF {
    Q_OBJECT
    Q_PROPERTY(bool StokModu MEMBER StokModu)
public:
    explicit TK_CrStHrDuzF(QWidget* owner = nullptr);
    ~TK_CrStHrDuzF() override;

    bool StokModu = false;
    TZTFormHeader* ZTFormHeader1 = nullptr;
    QWidget *PanelCari = nullptr, *PanelStok = nullptr;
    QCheckBox *CheckCKODU = nullptr, *CheckCGRUBU = nullptr, *CheckCAGRUBU = nullptr, *CheckCOKODU = nullptr,
              *CheckCTUNVANI = nullptr, *CheckCYETKILI = nullptr, *CheckBoxFATURA = nullptr;
    QCheckBox *CheckSKODU = nullptr, *CheckBARKOD = nullptr, *CheckSOKODU = nullptr, *CheckSGRUBU = nullptr,
              *CheckSAGRUBU = nullptr, *CheckSADI = nullptr, *CheckBIRIM = nullptr, *CheckBIRIM2 = nullptr;
    QPushButton *IQGrap2 = nullptr, *IQGrap1 = nullptr;
    QProgressBar *ZTProgressCR = nullptr, *ZTProgressST = nullptr;
    QLabel *LabelCariAdi = nullptr, *LabelStokAdi = nullptr;

    void BitBtn1Click();  // the current-account run
    void BitBtn2Click();  // the stock run

protected:
    void showEvent(QShowEvent* e) override;

private:
    bool basla(bool Bos, QPushButton* Dugme, QProgressBar* Bar, QLabel* Ad);
    void bitir(QPushButton* Dugme, QProgressBar* Bar, QLabel* Ad);
};
