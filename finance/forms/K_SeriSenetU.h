#pragma once
// The serial promissory notes: a series of notes, one per instalment of a
// stored plan (the plan picker), per equal amount (the bulk entry) or typed
// row by row, printed on pre-printed note forms or as complete notes. The
// notes are a print job only: nothing is written to the database. Senet_T,
// the report's table, is rebuilt from RxMData before every print.
#include "core/data/ZtMemoryData.h"
#include "core/util/ZtStorage.h"
#include "platform/db/DataSource.h"
#include "ui/forms/ZtFormBaseU.h"

#include <QDate>

class QAction;
class QCheckBox;
class QComboBox;
class QDateEdit;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QToolButton;
class TJvCalcEdit;
class TZTRXDBGrid;
class TZtDBNavigator;

extern bool SeriSenetAcik;

namespace senet {
// A due date as "5 Şubat 2024".
QString VadeYazi(const QDate& Tarih);
// The minor units of a local amount rounded to Hassasiyet decimals
// (1250.5 with 2 gives 50).
int Kurus(double Tutar, int Hassasiyet);
// The minor-unit digits of the amounts in words: "1/10" 1 … "1/10000" 4, else 0.
int KurusBasamagi(const QString& PrOran);
// A currency's ORAN read as a whole number, 3 when it is not one.
int DovizKurusBasamagi(const QString& Oran);
} // namespace senet

class TK_SeriSenetF : public TZtFormBaseF {
    Q_OBJECT
public:
    explicit TK_SeriSenetF(QWidget* owner = nullptr);
    ~TK_SeriSenetF() override;

    TZtMemoryData RxMData, Senet_T;
    db::DataSource RxMData_S{&RxMData}, Senet_S{&Senet_T};
    // The note settings, kept per user in the form's settings file.
    TZtStorage Ayarlar;

    QLineEdit *EditCRKODU = nullptr, *EditADI = nullptr, *EditSOYADI = nullptr, *EditTELEFON = nullptr,
              *EditVERGI = nullptr, *EditKEFIL = nullptr;
    QPushButton* BtnCRKODU = nullptr;
    QPlainTextEdit* MemoADRES = nullptr;
    QComboBox* ComboDOVIZ = nullptr;
    QCheckBox* CheckONDALIK = nullptr;
    TZTRXDBGrid* DBGrid1 = nullptr;
    TZtDBNavigator* DBNavigator1 = nullptr;
    QToolButton *BtnBosluk = nullptr, *BtnKomple = nullptr;
    QAction *taksitlendir = nullptr, *TopluGiris = nullptr, *CariBul = nullptr, *SenetAyari = nullptr,
            *Kapat = nullptr, *BosYazdir = nullptr, *BosOnizle = nullptr, *KompleYazdir = nullptr,
            *KompleOnizle = nullptr;

    void FormShow();
    // The debtor from the account search (Kendi: the current account, no search).
    void EditCRKODUBtnClick(bool Kendi);
    void TaksitlendirExecute();
    void TopluGirisExecute();
    void SenetAyarlariAc();
    // Senet_T rebuilt from RxMData and the header.
    void SenetAyarla();
    void DovizKolonGizle(bool Gizle);
    // The local currency symbol and whether the chosen one differs.
    QString YerelSimge() const;
    bool Dovizli() const;
    // Appends a note with the debtor of the header; the caller sets the rest and posts.
    void SenetEkle(int No, const QDate& Tarih, const QString& Aciklama);
    // Print (0), preview (1) or the layout list (2) of the blank-filling
    // (Komple false) or the complete notes.
    void Yazdir(bool Komple, int Oge);

protected:
    void showEvent(QShowEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

private:
    void borcluSatirlara();
    QAction* kompleEylemi_ = nullptr;  // the complete-note button's place on the toolbar
    bool gosterildi_ = false;
};

extern TK_SeriSenetF* K_SeriSenetF;

// The bulk entry of equal notes.
class TK_SeriSenetTkF : public TZtFormBaseF {
    Q_OBJECT
public:
    explicit TK_SeriSenetTkF(QWidget* owner = nullptr);
    QDateEdit* DateILKTAKSIT = nullptr;
    QComboBox *ComboAY = nullptr, *ComboGUN = nullptr, *ComboADET = nullptr, *ComboDOVIZ = nullptr;
    QCheckBox* CheckDOVIZ = nullptr;  // "Döviz"; clear: "KPB"
    TJvCalcEdit *EditTUTAR = nullptr, *EditDOVIZ = nullptr;
    QLineEdit* EditACIKLAMA = nullptr;
    QPushButton *BtnUygula = nullptr, *BtnIptal = nullptr;
    void UygulaClick();
};

// The note settings ("Senet Ayarı").
class TSAyarF : public TZtFormBaseF {
    Q_OBJECT
public:
    explicit TSAyarF(TZtStorage& Ayarlar, QWidget* owner = nullptr);
    QComboBox *ComboSENETTIPI = nullptr, *ComboEMRUHAVALE = nullptr, *ComboODEMETURU = nullptr,
              *ComboBEDELTURU = nullptr;
    QLineEdit *EditALACAKLI = nullptr, *EditMAHKEME = nullptr;
    QPushButton *BtnDefault = nullptr, *BtnKapat = nullptr;
    void VarsayilanAyarlar();

protected:
    void done(int r) override;

private:
    TZtStorage& ayarlar_;
};
