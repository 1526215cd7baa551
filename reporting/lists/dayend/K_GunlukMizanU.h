#pragma once
// "Gün Sonu Raporu": the collections and payments of a date range and the
// present balances, computed into two memory tables, and the day-end closing
// that keeps the grand total as the next day's yesterday's balance.
#include "core/data/ZtMemoryData.h"
#include "platform/db/DataSource.h"
#include "ui/forms/ZtFormBaseU.h"

namespace gunsonu { struct Secim; }

class QAction;
class QCheckBox;
class QComboBox;
class QDateEdit;
class QLabel;
class QProgressBar;
class QStatusBar;
class QTabWidget;
class QToolButton;
class QPushButton;
class TJvDBCalcEdit;
class TZTFormHeader;
class TZTRXDBGrid;
class TZtDBComboBox;
class TZtFormStorage;

class TK_GunlukMizanF : public TZtFormBaseF {
    Q_OBJECT
public:
    explicit TK_GunlukMizanF(QWidget* owner = nullptr);
    ~TK_GunlukMizanF() override;

    TZtMemoryData Genel_T, Bakiye_T;
    db::DataSource Genel_S{&Genel_T}, Bakiye_S{&Bakiye_T}, Ayar2_S;

    TZTFormHeader* ZTFormHeader1 = nullptr;
    QTabWidget *PageControl2 = nullptr, *PageControl3 = nullptr, *PageControl4 = nullptr;
    QWidget *TabSheet3 = nullptr, *TabSheet4 = nullptr, *TabSheet5 = nullptr, *TabSheet6 = nullptr;
    TZTRXDBGrid *ZTRXDBGrid2 = nullptr, *ZTRXDBGrid3 = nullptr;
    QDateEdit *DateTARIH1 = nullptr, *DateTARIH2 = nullptr, *DateEdit2 = nullptr;  // the lowest date: none
    QComboBox *ComboPRBR = nullptr, *ComboKAYDEDEN = nullptr;
    QCheckBox *CheckKASA = nullptr, *CheckSLIP = nullptr, *CheckSLIP2 = nullptr, *CheckALCEK = nullptr,
              *CheckALSEN = nullptr, *CheckGLHVL = nullptr, *CheckKKARTI = nullptr, *CheckVRCEK = nullptr,
              *CheckVRSEN = nullptr, *CheckGDHVL = nullptr, *CheckBNNK = nullptr, *CheckFAT = nullptr,
              *CheckIRS = nullptr, *CheckBKY = nullptr, *CheckDETAY = nullptr, *CheckBAKIYE = nullptr;
    TJvDBCalcEdit* CalcBKY = nullptr;
    TZtDBComboBox* ComboBTR = nullptr;
    QLabel* Label1 = nullptr;
    QPushButton *IQGrap1 = nullptr, *IQGrap2 = nullptr, *IQGrap3 = nullptr;
    QToolButton *SpeedBul = nullptr, *ToolButton2 = nullptr, *SpeedAltGrup = nullptr, *ToolButton1 = nullptr;
    QAction *Filtrele = nullptr, *Hepsi = nullptr, *Temizle1 = nullptr, *Yazdir1 = nullptr, *Yazdir2 = nullptr,
            *OzelYazdir = nullptr, *Kapat = nullptr;
    QStatusBar* StatusBar1 = nullptr;
    QProgressBar* Gauge = nullptr;  // while a computation runs
    TZtFormStorage* FormStorage1 = nullptr;

    void Temizle();
    // The computation: both tables, then in local money the closing question.
    void IQGrap1Click();
    // The filter values as the computation takes them.
    gunsonu::Secim Secim() const;
    // The tables by component name (layout printing).
    db::DataSet* Veri(const QString& Ad);

protected:
    void showEvent(QShowEvent* e) override;
    void done(int r) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void FormShow();
    void YazdirExecute(const char* Dosya);
    void ilerlemeBitir();
    bool gosterildi_ = false;
};

// The form by class name for the main menu, and in the open-form registry
// with its two tables for the layouts.
void GunSonuFormuKaydet();
