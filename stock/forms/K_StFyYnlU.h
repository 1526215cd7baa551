/*
 * Declares a dialog of five tab sheets whose controls are public pointers and whose work starts
 * from five click methods, BitBtn1Click and ZtWinButton1Click to ZtWinButton4Click. Two private
 * helpers stand behind them: sor takes an operation name and answers yes or no, and calistir takes
 * a tab number and a job to run.
 */
#pragma once
// "Stok Fiyatlarının Yenilenmesi": the five price operations over the
// stocks the stock list shows, one tab each; the runs are stok::FiyatArtir
// and its siblings (stock/FiyatYenile.h).
#include "ui/forms/ZtFormBaseU.h"

class QAction;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QProgressBar;
class QPushButton;
class QRadioButton;
class QTabWidget;
class TJvCalcEdit;
class TRadyoGrubu;
class TsDBDateEdit;
class TZTFormHeader;

class TK_StFyYnlF : public TZtFormBaseF {
    Q_OBJECT
public:
    explicit TK_StFyYnlF(QWidget* owner = nullptr);
    ~TK_StFyYnlF() override;

    TZTFormHeader* ZTFormHeader1 = nullptr;
    QTabWidget* PageControl1 = nullptr;
    QWidget *TabSheet1 = nullptr, *TabSheet2 = nullptr, *TabSheet3 = nullptr, *TabSheet4 = nullptr,
            *TabSheet5 = nullptr;
    // As many slots as there are tab sheets, indexes 0 to 4; the empty braces set each one to null
    // until a bar is created.
    QProgressBar* ProgressBar[5] = {};
    // "Fiyat Artırma"
    QGroupBox *GroupKPB = nullptr, *GroupDVZ = nullptr;
    TRadyoGrubu *RadioFAKPB = nullptr, *RadioFADVZ = nullptr, *RadioGroupAD = nullptr;
    // The arrays of this tab hold four entries each, so a loop over them must stay within indexes
    // 0 to 3.
    QCheckBox *CheckBoxK[4] = {}, *CheckBoxD[4] = {};
    QRadioButton *RadioButtonK1[4] = {}, *RadioButtonK2[4] = {}, *RadioButtonD1[4] = {}, *RadioButtonD2[4] = {};
    TJvCalcEdit *CurrencyEditK[4] = {}, *RxCalKPB[4] = {}, *CurrencyEditD[4] = {}, *RxCalDVZ[4] = {};
    QComboBox* ComboDOVIZ = nullptr;
    QPushButton* BitBtn1 = nullptr;
    // "Fiyat Çevirme"
    TRadyoGrubu* RadioCVR = nullptr;
    QComboBox* ComboDVZCV = nullptr;
    TsDBDateEdit* RxDateEdit1 = nullptr;
    QCheckBox *CheckALIS[4] = {}, *CheckST[4] = {};
    // "Alış Fiyatı Değiştirme"
    TRadyoGrubu* RadioALIS = nullptr;
    QCheckBox* CheckDVZALIS = nullptr;
    QComboBox* ComboALISDVZBRM = nullptr;
    // "Alış Fiyatından Satış Fiyatı Oluşturma"
    TRadyoGrubu* RadioAS_ST = nullptr;
    QCheckBox *CheckAS_ST[4] = {}, *CheckAS_DVZ = nullptr;
    TJvCalcEdit* CurrencyAS_OR[4] = {};
    // "Devir Fiyatlarını Değiştir"
    TJvCalcEdit* CurDFORAN = nullptr;
    TRadyoGrubu* RadioDFISL = nullptr;
    QCheckBox* CheckDFDVZ = nullptr;
    QPushButton *ZtWinButton1 = nullptr, *ZtWinButton2 = nullptr, *ZtWinButton3 = nullptr, *ZtWinButton4 = nullptr;
    QAction *Kapat = nullptr, *Degistir = nullptr;

    void BitBtn1Click();
    void ZtWinButton1Click();
    void ZtWinButton2Click();
    void ZtWinButton3Click();
    void ZtWinButton4Click();

protected:
    void showEvent(QShowEvent* e) override;

private:
    bool sor(const char* Islem);
    // The job Is is itself handed a function taking an int, which gives it a channel for passing
    // numbers back to calistir while it is still running.
    void calistir(int Sekme, const std::function<void(const std::function<void(int)>&)>& Is);
    void basliklar();
};
