#pragma once
// "Döviz Alış-Satış": money moves between two of the business's own cash
// desks while a currency is bought or sold against local money (page
// "Normal İşlem") or exchanged for another currency with the local
// remainder booked (page "Çapraz Kur"). Each exchange writes its cash rows
// in one transaction. While open it answers the rate display for the page
// shown.
#include "finance/forms/K_KurGosterU.h"
#include "ui/forms/ZtFormBaseU.h"

class QAction;
class QComboBox;
class QDateEdit;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QTabWidget;
class TJvCalcEdit;
class TZTFormHeader;

extern bool DvzBuroAcik;

class TK_DvzBuroF : public TZtFormBaseF {
    Q_OBJECT
public:
    explicit TK_DvzBuroF(QWidget* owner = nullptr);
    ~TK_DvzBuroF() override;

    TZTFormHeader* ZTFormHeader1 = nullptr;
    QTabWidget* PageControl1 = nullptr;
    QWidget *TabSheet1 = nullptr, *TabSheet2 = nullptr;
    // "Normal İşlem"
    QDateEdit* DateEdit1 = nullptr;
    QComboBox *ComboKASAC = nullptr, *ComboKASAG = nullptr, *ComboBoxSIMGE = nullptr;
    QRadioButton *RadioKPB = nullptr, *RadioDVZ = nullptr;  // the two items of RadioGroup1
    QLabel* Image1 = nullptr;                              // "Çıkan Para Birimi", drawn upright
    QGroupBox *GroupKPB = nullptr, *GroupDVZ = nullptr;
    TJvCalcEdit *RxCalcEditKPB = nullptr, *RxCalcEditDVZ = nullptr, *RxCalcEditALIS = nullptr,
                *RxCalcEditSATIS = nullptr;
    QPushButton *BitBtnKur = nullptr, *BitBtn1 = nullptr;
    // "Çapraz Kur"
    QDateEdit* DateEdit2 = nullptr;
    QComboBox *ComboC_KASAC = nullptr, *ComboC_KASAG = nullptr, *ComboDVZ1 = nullptr, *ComboDVZ2 = nullptr;
    TJvCalcEdit *RxCalcDVZ1 = nullptr, *RxCalcALIS1 = nullptr, *RxCalcSATIS1 = nullptr, *RxCalcDVZ2 = nullptr,
                *RxCalcSATIS2 = nullptr, *RxCalcALIS2 = nullptr, *RxCalcPARAUSTU = nullptr;
    QPushButton *BitBtn4 = nullptr, *BitBtn5 = nullptr, *BitBtn3 = nullptr;
    QAction *YeniKasa = nullptr, *Kapat = nullptr, *KurAc = nullptr, *Uygula = nullptr;

    // index 0: local money goes out ("Döviz Al"), 1: the currency does ("Döviz Bozdur")
    int RadioIndex() const;
    void RadioGroup1Click();
    void Kuraktar();
    void KurlaCarp();
    void KurAktar2();
    void KurAktar3();
    void KurlaCarp2();
    void ParaUstuHesapla();
    void BitBtnKurClick();
    void BitBtn4Click(bool Doviz2);
    void BitBtn1Click();
    void BitBtn3Click();
    void YeniKasaExecute();
    bool Yapildi1() const { return yapildi1_; }
    bool Yapildi2() const { return yapildi2_; }

protected:
    void showEvent(QShowEvent* e) override;
    void done(int r) override;

private:
    void kasalariDoldur();
    void kurAl(QComboBox* Simge, QDateEdit* Tarih, TJvCalcEdit* Alis, TJvCalcEdit* Satis,
               const QList<TJvCalcEdit*>& Sifirla);
    std::unique_ptr<IDovizBurosuKurlari> sayfa1_, sayfa2_;
    QString sayfa2Simge_;
    double paraUstu_ = 0;  // the remainder as worked out or typed
    bool yapildi1_ = false, yapildi2_ = false;
    bool serbest1_ = true, serbest2_ = true;
    bool gosterildi_ = false;
};

extern TK_DvzBuroF* K_DvzBuroF;
