#pragma once
// The current-account movement entry: one account's movements entered,
// edited, deleted and browsed on D_Cari's datasets. Made once, hidden, by the
// deferred start-up and shown again modally by the menu, the card, the lists
// and the quick window; its currency routines run hidden as well.
#include "accounts/D_CariU.h"
#include "ui/forms/ZtFormBaseU.h"

class QAction;
class QComboBox;
class QGroupBox;
class QLabel;
class QMenu;
class QTabWidget;
class QToolButton;
class TJvDBCalcEdit;
class TsDBCheckBox;
class TsDBComboBox;
class TsDBDateEdit;
class TsDBEdit;
class TsDBRadioGroup;
class TsDBText;
class TZTFormHeader;
class TZTRXDBGrid;
class TZtDBNavigator;
namespace finansform {
class TCariHrDoviz;
}

class TK_CariHrkF : public TZtFormBaseF {
    Q_OBJECT
public:
    explicit TK_CariHrkF(QWidget* owner = nullptr);
    ~TK_CariHrkF() override;

    TZTFormHeader* ZTFormHeader1 = nullptr;
    QTabWidget* PageControl1 = nullptr;
    QWidget *TabSheet1 = nullptr, *TabSheet2 = nullptr;
    QGroupBox* GroupBoxCari = nullptr;
    finansform::TCariHrDoviz* Doviz = nullptr;  // the currency controls below are its
    QLabel* LabelCariDVZ = nullptr;  // the account currency
    TsDBText* DBTextBLCHKODU = nullptr;
    TsDBText* DBTextFATIRS = nullptr;
    TsDBDateEdit *DBDateEdit1 = nullptr, *DBDateEdit2 = nullptr;
    TsDBEdit *DBEditEVRAKNO = nullptr, *DBEditOZELKOD = nullptr, *DBEditACIKLAMA = nullptr;
    TsDBComboBox* DBComboBox1 = nullptr;  // IS_TURU
    TsDBRadioGroup *DBRadioGroup2 = nullptr, *DBRadioGroup1 = nullptr;  // TUTAR_TURU, KPBDVZ
    TJvDBCalcEdit *RxDBKPB = nullptr, *RxDBDVZ = nullptr;
    QLabel* LabelParaSimge = nullptr;
    QGroupBox* GroupBoxDOVIZ = nullptr;
    TsDBComboBox* DBComboDoviz = nullptr;
    TsDBCheckBox *DBCheckDVZKUL = nullptr, *DBCheckDVZHSISLE = nullptr;
    QToolButton *BitBtnKur = nullptr, *BtnDovizKayit = nullptr, *BtnBankaKaydi = nullptr;
    QGroupBox *GroupBoxKASA = nullptr, *GroupBoxBANKA = nullptr, *GroupBoxSLT = nullptr, *GroupBoxKKT = nullptr;
    TsDBComboBox *DBComboKASA = nullptr, *DBComboBANKA = nullptr, *DBComboSLT = nullptr, *DBComboKKT = nullptr;
    // The payment kinds of a debit and of a credit (hidden, sorted).
    QComboBox *ComboKK = nullptr, *ComboSLIP = nullptr;
    TZTRXDBGrid* RxDBGrid1 = nullptr;
    TZtDBNavigator* DBNavigator1 = nullptr;
    QToolButton* SpeedYazdir = nullptr;  // "Makbuz Yaz"
    QMenu* YazdirMenu = nullptr;
    QAction *Bul = nullptr, *CariKarti = nullptr, *Bakiye = nullptr, *Aktar = nullptr, *Yaz = nullptr, *Kur = nullptr,
            *UcSifir = nullptr, *Kapat = nullptr, *Ekle = nullptr, *Sil = nullptr, *Kaydet = nullptr, *Iptal = nullptr;
    QAction *Yazdir1 = nullptr, *Onizleme1 = nullptr, *ListedenSec1 = nullptr, *Ayarlar1 = nullptr;

    // The next activation is the first since the form was shown.
    bool FormIlk = false;

    // ---- what the data module and other forms call
    void KurlaCarp();
    void RxDBKPBChange(QObject* Sender);
    void DBRadioGroup2Change();
    void CHDovizObjAyar();
    void DBComboBox1DataChange();
    void DBComboBANKAChange();
    void KasaObjAyarla();
    void BankaObjAyar();

    // ---- actions
    void BulExecute();
    void CariKartiExecute();
    void AktarExecute();
    void BakiyeExecute();
    void YazExecute();
    void BitBtnKurClick();
    void UcSifirExecute();
    void BankaKaydiClick();
    // The receipt layout list "K_CariHrkFOZR.ini" of the settings folder,
    // made with its default entry when missing.
    static QString MakbuzListesi();

protected:
    void showEvent(QShowEvent* e) override;
    void done(int r) override;

private:
    void formShow();
    void ilkAktivasyon();
    void kaynaklar(bool Acik);
    void yeniHareket();
    bool hareketDuzenleniyor() const;
    void uyar(const char* Mesaj);
    TCariHrkFormu hooks_;
    bool gosterildi_ = false;
    bool anaMenudan_ = false;
};

// The single instance (null until the start-up made it).
extern TK_CariHrkF* K_CariHrkFormu;
