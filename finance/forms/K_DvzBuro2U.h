#pragma once
// "Döviz Bürosu": the counter of an exchange office. The foreign amount a
// customer buys or sells is the input; its local equivalent at the office's
// rate is rounded to the smallest coin, the change is worked out for the
// money handed over, and the transaction writes its two cash rows in one
// transaction. Page "Sabitler" keeps the defaults per user.
#include "core/data/ZtMemoryData.h"
#include "finance/forms/K_KurGosterU.h"
#include "ui/forms/ZtFormBaseU.h"

#include <memory>

class QAction;
class QCheckBox;
class QComboBox;
class QDateEdit;
class QLabel;
class QPushButton;
class QRadioButton;
class QTabWidget;
class QToolButton;
class TJvCalcEdit;
class TZTFormHeader;
class TZtFormStorage;

class TK_DvzBuro2F : public TZtFormBaseF {
    Q_OBJECT
public:
    explicit TK_DvzBuro2F(QWidget* owner = nullptr);
    ~TK_DvzBuro2F() override;

    TZTFormHeader* ZTFormHeader1 = nullptr;
    QTabWidget* PageControl1 = nullptr;
    QWidget *TabSheet1 = nullptr, *TabSheet2 = nullptr;
    QDateEdit* DateEdit1 = nullptr;
    QComboBox *ComboKASAC = nullptr, *ComboKASAG = nullptr, *ComboBoxSIMGE = nullptr;
    QRadioButton *RadioALIS = nullptr, *RadioSATIS = nullptr;  // " Alış / Satış "
    TJvCalcEdit *RxCalcEditDVZ = nullptr, *RxCalcEditALIS = nullptr, *RxCalcEditSATIS = nullptr,
                *RxCalcEditKPB = nullptr;
    TJvCalcEdit *CalcKPB = nullptr, *CalcYUV = nullptr, *CalcALINACAK = nullptr, *CalcALINAN = nullptr,
                *CalcPARAUSTU = nullptr;
    QLabel* LabelYUV = nullptr;
    QCheckBox* CheckTEKLIF = nullptr;
    QPushButton *BitBtnKur = nullptr, *ZtWinButton1 = nullptr, *BitBtn1 = nullptr;
    // "Sabitler"
    QComboBox *ComboSKASAC = nullptr, *ComboSKASAG = nullptr;
    TJvCalcEdit* CalcENKUCUK = nullptr;
    QRadioButton *RadioOTO = nullptr, *RadioASAGI = nullptr, *RadioYUKARI = nullptr;  // " Yuvarlama Tipi "
    QCheckBox* CheckOTOYUV = nullptr;
    TZtFormStorage* JvFormStorage1 = nullptr;
    QToolButton* SpeedYazdir = nullptr;
    // the print menu: "Yazdır" (Ctrl+F4), "Önizleme Yap" (F4), "Listeden Seç", "Ayarlar"
    QList<QAction*> YazdirOgeleri;
    QAction *KasaKayit = nullptr, *Yazdir = nullptr, *KasaRap = nullptr, *Kapat = nullptr, *YeniIslem = nullptr,
            *IslemUygula = nullptr, *KurAc = nullptr, *Onizleme = nullptr;
    TZtMemoryData Buro_T;

    bool Satis() const;
    int YuvarlamaTipi() const;
    void Kuraktar();
    void KurlaCarp();
    void Hesapla();
    void CheckOTOYUVClick();
    void ZtWinButton1Click();
    void BitBtn1Click();
    void BitBtnKurClick();
    void OzelRaporAyarla();
    void KasaKayitExecute();
    void KasaRapExecute();
    bool Yapildi() const { return yapildi_; }

protected:
    void showEvent(QShowEvent* e) override;
    void done(int r) override;

private:
    void kasalariDoldur();
    std::unique_ptr<IDovizBurosuKurlari> kurlar_;
    double kpbKarsiligi_ = 0;
    bool yapildi_ = false, serbest_ = true, gosterildi_ = false;
};

extern TK_DvzBuro2F* K_DvzBuro2F;
