#pragma once
// The transport slip card "Anbar Tesellüm Fişi": one slip of
// D_Nakliye->Nakliye_Ds at a time (opened by its key, or a new one on an
// empty set), its goods lines in D_Nakliye->NakHr_T, the fee and payment
// pages with their currency rules (K_NakliyeUcret.cpp).
//
// States, all read from the dataset:
//   no slip shown   Nakliye_S disabled; the panels disabled, the currency controls hidden
//   slip shown      browse; YeniFis, "Cari bul" without a slip start an insert
//   slip edited     edit or insert; a save returns to "slip shown", a cancelled
//                   insert and a delete to "no slip shown" (the module's rules)
#include "service/nakliye/D_NakliyeU.h"
#include "ui/forms/ZtFormBaseU.h"

class QAction;
class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QStatusBar;
class QTabWidget;
class QToolButton;
class QWidget;
class TJvDBCalcEdit;
class TsDBCheckBox;
class TsDBComboBox;
class TsDBDateEdit;
class TsDBEdit;
class TsDBRadioGroup;
class TsDBText;
class TZtDBTimeEdit;
class TZTFormHeader;
class TZTOzelAlan;
class TZTRXDBGrid;

class TK_NakliyeF : public TZtFormBaseF, public INakliyeKarti {
    Q_OBJECT
public:
    explicit TK_NakliyeF(QWidget* owner = nullptr);
    ~TK_NakliyeF() override;

    // ---- state of the card
    bool NkKurlaCarpGit = false;        // amount edits may start the conversion
    int BalonSure = 0;                  // showings of the intermediary-fee hint
    bool RxISK_KPBChangeState = false;  // re-entrance guard of the fee total

    TZTFormHeader* ZTFormHeader1 = nullptr;
    QTabWidget *PageControl1 = nullptr, *PageUCRET = nullptr;
    QWidget *TabGenel = nullptr, *TabOzel = nullptr, *TabUcret = nullptr, *TabOdeme = nullptr;
    QWidget* PanelGNAL = nullptr;
    QGroupBox *GroupGON = nullptr, *GroupALC = nullptr, *GroupBILG = nullptr;
    TZTOzelAlan* ZTOzelAlan1 = nullptr;
    // sender and receiver
    TsDBEdit *DBEditGON_UNVANI = nullptr, *DBEditGON_ADISOYADI = nullptr, *DBEditGON_CARIKODU = nullptr,
             *DBEditGON_VERGI_DR = nullptr, *DBEditGON_VERGI_NO = nullptr, *DBEditGON_ADRES = nullptr,
             *DBEditGON_ILI = nullptr, *DBEditGON_ILCESI = nullptr, *DBEditGON_ACIKLAMA = nullptr;
    TsDBEdit *DBEditALC_UNVANI = nullptr, *DBEditALC_ADISOYADI = nullptr, *DBEditALC_CARIKODU = nullptr,
             *DBEditALC_VERGI_DR = nullptr, *DBEditALC_VERGI_NO = nullptr, *DBEditALC_ADRES = nullptr,
             *DBEditALC_ILI = nullptr, *DBEditALC_ILCESI = nullptr, *DBEditALC_ACIKLAMA = nullptr;
    QPushButton *BtnGonKart = nullptr, *BtnAlcKart = nullptr;  // "Gönderen/Alıcı Kartını Aç"
    // slip data
    TsDBEdit *DBEditFIS_NO = nullptr, *DBEditOZEL_KODU = nullptr, *DBEditSOFOR = nullptr, *DBEditPLAKA = nullptr,
             *DBEditACIKLAMA = nullptr, *DBEditACIKLAMA_2 = nullptr;
    TsDBDateEdit* DBDateEditTARIHI = nullptr;
    TZtDBTimeEdit* DBTimeEditSAATI = nullptr;
    TsDBComboBox *DBComboGRUBU = nullptr, *DBComboHAT = nullptr, *DBComboNOKTA = nullptr;
    TsDBCheckBox* DBCheckOTOHESAP = nullptr;
    QToolButton *SpeedGrup = nullptr, *SpeedHatNokta = nullptr, *SpeedSofor = nullptr, *SpeedYeniSofor = nullptr,
                *SpeedAciklama = nullptr;
    QPushButton* BtnAraci = nullptr;  // "Aracı Şoför Bul"
    TZTRXDBGrid* ZTRXDBGrid1 = nullptr;
    // fee page
    TsDBRadioGroup* DBRadioGroup1 = nullptr;  // " Ücret ": GON_ALAN
    TsDBCheckBox* DBCheckCARIHRK = nullptr;   // "Cari Harekete İşle"
    TJvDBCalcEdit *RxNAK_UCRETI = nullptr, *RxHAVALE_TUTARI = nullptr, *RxISK_TUT = nullptr, *RxTOPL_NAKUCR = nullptr,
                  *RxARACI_BEDELI = nullptr;
    QGroupBox* GroupDOVIZ = nullptr;          // the currency group with the currency box
    TsDBCheckBox *DBCheckDVZKUL = nullptr, *DBCheckDVZ_HSISLE = nullptr;
    QComboBox* DBComboDVZBRM = nullptr;       // "Döviz Birimi"
    TsDBRadioGroup* DBRadioGroup2 = nullptr;  // KPBDVZ
    QGroupBox* GroupDVZTUTAR = nullptr;       // the currency amounts
    TJvDBCalcEdit *RxDVZ_NAKUCR = nullptr, *RxDVZ_HAVALE = nullptr, *RxDVZ_ISK = nullptr, *RxDVZ_GENELTOP = nullptr,
                  *RxARACI_BEDELI_DVZ = nullptr;
    QToolButton *SpeedKur = nullptr, *SpeedDovizKayit = nullptr;
    TsDBText* DBTextODEME_STR = nullptr;
    // payment page
    TsDBCheckBox* DBCheckODEME = nullptr;     // "Ödeme Yaptı"
    QGroupBox* GroupODEME = nullptr;
    TJvDBCalcEdit *RxODENEN_TUTAR = nullptr, *RxODENEN_TUTAR_DVZ = nullptr;
    QLabel* LabelDvzSimge = nullptr;          // the currency symbol beside the paid amount
    QLabel* LabelParaSimge = nullptr;
    TsDBRadioGroup* DBRadioGroup3 = nullptr;  // KPBDVZ2
    TsDBComboBox *DBComboBox1 = nullptr, *DBComboKASA = nullptr, *DBComboBANKA = nullptr;
    QGroupBox *GroupKASA = nullptr, *GroupBANKA = nullptr;
    QToolButton *SpeedKasaKayit = nullptr, *SpeedBankaKayit = nullptr;
    QPushButton* IQGrap1 = nullptr;  // "Yeni Fiş (Ctrl+F2)"
    QToolButton* YazdirDugmesi = nullptr;
    QStatusBar* StatusBar1 = nullptr;
    QLabel *StatusPanel1 = nullptr, *StatusPanel2 = nullptr;

    QAction *YeniFis = nullptr, *GONCRBUL = nullptr, *ALCCRBUL = nullptr, *Temizle1 = nullptr, *Temizle2 = nullptr,
            *GonKartAc = nullptr, *AlcKartAc = nullptr, *DataSetDelete1 = nullptr, *DataSetPost1 = nullptr,
            *DataSetCancel1 = nullptr, *DataSetRefresh1 = nullptr, *DataSetInsert2 = nullptr, *DataSetDelete2 = nullptr,
            *DataSetPost2 = nullptr, *DataSetCancel2 = nullptr, *Aciklama = nullptr, *SoforBul = nullptr,
            *YeniSofor = nullptr, *HatNokta = nullptr, *EskiFisler = nullptr, *Onizle = nullptr, *Yazdir = nullptr,
            *ListedenSec = nullptr, *Ayarlar = nullptr, *actYazdir = nullptr, *Kapat = nullptr, *CariHrGir = nullptr,
            *Faturalandir = nullptr, *AraciBul = nullptr;

    // ---- what the module asks of the card
    void NKDovizObjAyar() override;
    void DBCheckOTOHESAPClick() override;
    void FisButonAyarla() override;
    void DBComboGRUBUExit() override;
    void Odakla(const QString& Kontrol) override;
    bool KasaGrubuGorunur() const override;
    bool BankaGrubuGorunur() const override;
    void SatirSayisiGoster(int Sayi) override;
    void SatirlarAyrik(bool Ayrik) override;

    // ---- the card's commands
    void NakliyeLocate();
    void YeniFisExecute();
    void CariBul(bool Gonderen);
    void CariAktar(bool Gonderen);
    void Temizle(bool Gonderen);
    void CariKartiAc(bool Gonderen);
    void SoforBulExecute();
    void AraciBulExecute();
    void GrupKaydi();
    void FaturalandirExecute();
    void YazdirExecute(bool Yazdir, bool Goster);
    void CariHrGirExecute();

    // ---- fee, payment and currency rules (K_NakliyeUcret.cpp)
    void DBRadioGroup1Change();
    void DBCheckODEMEClick();
    void DBComboBox1Change();
    void RxISK_KPBChange();
    void OdenenTutarChange();
    void NkCariDovizAyarla();
    void DBRadioGroup2Change();
    void DBRadioGroup3Change();
    void DBCheckDVZKULClick();
    void NkDovizKulAyarla();
    void NkDovizHesabaIsle();
    void DBComboDVZBRMChange();
    void KurGosterClick();
    void NkKurAktar();
    void NkKurlaCarp();

protected:
    void showEvent(QShowEvent* e) override;
    void done(int r) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void kur();
    void gonAlcKur(QGroupBox* Grup, bool Gonderen);
    void bilgiKur(QWidget* Ust);
    void ucretKur(QWidget* Ust);
    void odemeKur(QWidget* Ust);
    void eylemler();
    void FormShow();
    // A field of the slip changed (Alan null: the whole record).
    void alanDegisti(const QString& Alan);
    // The paying account's DVZKUL and DVZBRM.
    struct OdeyenCari {
        bool Var = false;
        QString DvzKul, DvzBrm;
    };
    OdeyenCari odeyenCari() const;
    bool dovizFisi() const;
    bool duzenleniyor() const;
    bool fisGosteriliyor() const;
    void dovizKutusuGoster();
    struct Izleyici;
    std::unique_ptr<Izleyici> izleyici_;
    bool ilk_ = true;
    bool kuruluyor_ = false;  // the controls are being set from the slip
    bool yalnizGorunum_ = false;  // the currency controls follow a flag: no conversion
    bool carpiliyor_ = false;     // a conversion runs
};

// Registers the card with the main menu and the exception handler.
void NakliyeFormlariniKaydet();
