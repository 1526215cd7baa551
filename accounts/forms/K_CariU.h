#pragma once
#include <functional>
// The current-account card: one account of CARI with its foreign-currency
// credit limits (CARIBK) created, viewed and edited on D_Cari's datasets;
// duplicate checks, group and location look-ups, e-invoice settings with the
// taxpayer-registry look-ups, salesperson settings, the search, sequential
// access through an open list, the form chain and the copy of an account.
#include "accounts/D_CariU.h"
#include "core/data/ZtMemoryData.h"
#include "platform/db/DataSource.h"
#include "ui/forms/ZtFormBaseU.h"

class QAction;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;
class QToolButton;
class QWidget;
class TJvDBCalcEdit;
class TsDBCheckBox;
class TsDBComboBox;
class TsDBDateEdit;
class TsDBEdit;
class TsDBMemo;
class TsDBRadioGroup;
class TsDBText;
class TZTFormHeader;
class TZtFormStorage;
class TZTRXDBGrid;
class TZtDBComboBox;

// The service module's page of the card, registered by it; made on the
// card's page control.
inline std::function<QWidget*(QWidget* Sahip)> CariServisSayfasi;

class TK_CariF : public TZtFormBaseF {
    Q_OBJECT
    Q_PROPERTY(bool YeniKayit MEMBER YeniKayit)
public:
    explicit TK_CariF(QWidget* owner = nullptr);
    ~TK_CariF() override;

    // The next showing starts a new account.
    bool YeniKayit = false;

    TZTFormHeader* ZTFormHeader1 = nullptr;
    QTabWidget* PageControl1 = nullptr;
    QWidget *TabSheet1 = nullptr, *TabSheet2 = nullptr, *TabSheet3 = nullptr, *TabSheet4 = nullptr,
            *TabSheetPOS = nullptr, *TabDOVIZ = nullptr, *TabAdres = nullptr;
    // "Bakiyeler": the local balances and the currency balances (TabDOVIZ).
    QWidget *TabBakiye = nullptr, *TabKPB = nullptr;
    QTabWidget* PageBakiye = nullptr;
    // Rows "Devir", "Hareket", "Toplam"; columns debit, credit, balance, side.
    QLabel* LabelKPB[3][4] = {};
    QAction *Mail = nullptr, *Web = nullptr, *smsGonder = nullptr;
    QPushButton *BtnKPBBakiye = nullptr, *BtnKPBDevir = nullptr, *BtnDVZBakiye = nullptr, *BtnDVZDevir = nullptr;
    TZtMemoryData RxDvzBky;  // one row per currency
    db::DataSource RxDvzBky_S;
    TZTRXDBGrid* ZTRXDBGridDVZ = nullptr;
    TsDBText* DBTextBLCRKODU = nullptr;
    TsDBEdit *DBEdit16 = nullptr, *DBEdit3 = nullptr, *DBEditADI = nullptr, *DBEditSOYADI = nullptr,
             *DBEditVERGIDR = nullptr, *DBEdit7 = nullptr, *sDBEdit1 = nullptr, *DBEditTEL1 = nullptr,
             *DBEditOZELKOD1 = nullptr, *DBEditOZELKOD2 = nullptr, *DBEditOZELKOD3 = nullptr, *DBEdit11 = nullptr;
    TsDBDateEdit* DBDateKAYIT = nullptr;
    TsDBComboBox *DBComboBox1 = nullptr, *DBComboALT = nullptr, *DBComboULKE = nullptr, *DBComboIL = nullptr,
                 *DBComboILCE = nullptr, *DBComboIL2 = nullptr, *DBComboILCE2 = nullptr, *DBComboDOVIZ = nullptr,
                 *DBComboPOSTAKUTUSU = nullptr;
    TsDBMemo *DBMemoADRES1 = nullptr, *DBMemoRISKNOTU = nullptr, *DBMemoADRES2 = nullptr;
    QToolButton *BtnGrupKaydi = nullptr, *BtnUlke = nullptr, *BtnDovizKayit = nullptr, *BtnUnvanGIB = nullptr,
                *BtnEFatAdres = nullptr, *BtnEFatAdres2 = nullptr, *BtnPostaKutusu = nullptr;
    TsDBCheckBox *DBCheckISKONTO = nullptr, *DBCheckKLIMUYAR = nullptr, *DBCheckKLIMCEKSEN = nullptr,
                 *DBCheckDVZKUL = nullptr, *DBCheckVADE = nullptr, *DBCheckRISKLI = nullptr,
                 *DBCheckGERCEKKISI = nullptr, *DBCheckPAZ = nullptr;
    TJvDBCalcEdit *DBEditISKORAN = nullptr, *RxDBKLIM = nullptr, *RxDBVADEORAN = nullptr, *RxDBPAZURUN = nullptr,
                  *RxDBPAZISCILIK = nullptr, *RxDBTOPLAMALISVERIS = nullptr, *RxDBTOPLAMPUAN = nullptr;
    TsDBEdit *DBEditVADEAY = nullptr, *DBEditVADEGUN = nullptr;
    QLabel* LabelKLIMSimge = nullptr;
    TZtDBComboBox *DBComboSTOKFIYATI = nullptr, *DBComboEFAT = nullptr, *DBComboSENARYO = nullptr,
                  *DBComboGONDTIPI = nullptr, *DBComboHESAP = nullptr, *DBComboKAMU = nullptr;
    TsDBRadioGroup* DBRadioYASLANDIRMA = nullptr;
    QGroupBox *GroupBox1 = nullptr, *GroupBoxEFATURA = nullptr, *GroupBoxEDEVLET = nullptr, *GroupBoxPAZ = nullptr,
              *GroupBoxKEFIL = nullptr;
    QLineEdit* EditPDASIFRE = nullptr;  // masked; never shows the stored value
    TZTRXDBGrid* ZTRXDBGrid1 = nullptr;  // credit limits
    QLabel* Image1 = nullptr;
    QWidget* PanelSiraliErisim = nullptr;
    QToolButton *BtnIlk = nullptr, *BtnOnceki = nullptr, *BtnSonraki = nullptr, *BtnSon = nullptr;
    QPushButton* BtnKodDegistir = nullptr;  // "Cari kodunu değiştir"
    QAction *Bul = nullptr, *CariKartlar = nullptr, *CariHrGiris = nullptr, *CariHrleri = nullptr, *Bakiyeler = nullptr,
            *Kopyala = nullptr, *UcSifir = nullptr, *Kapat = nullptr, *Ekle = nullptr, *Sil = nullptr,
            *Kaydet = nullptr, *Iptal = nullptr;

    // ---- what the data module calls (and the card's own handlers)
    void DBComboBox1Exit();  // the group check
    void DBEdit7Exit();      // tax number duplicates
    void DBEdit16Exit();     // account code duplicates
    void sDBEdit1Exit();     // identity number duplicates
    void PazObjAyar();
    void DBCheckVADEClick();
    void DBComboEFATDataChange();
    void UnvanGIBdenAl();
    void PostaKutusuDoldur();
    void BulExecute();
    void KopyalaExecute();
    void SiraliErisim(int Yon);  // 0 first, 1 prior, 2 next, 3 last
    void ZincirAc(int Hedef);    // 12 movement entry, 13 account list, 14 balance list, 15 movement report
    void KodDegistir();
    // The balances page: local balances, currency balances, both cleared,
    // and the carry-over entry (local money, or the account's currency).
    void KpbBakiyeGoster();
    void DvzBakiyeGoster();
    void BakiyeTemizle();
    void DevirGirisi(bool Doviz);
    // The account's web address: only http and https open, a bare host as
    // http://; any other address gives the message and opens nothing.
    void WebExecute();
    void MailExecute();
    // "SMS Gön.": the corrected number of "Cep Tel." alone in a request
    // file handed to the SMS sender with "TEKSMS "; an invalid number or a
    // missing sender gives its message and writes nothing.
    void SmsGonderExecute();
    TsDBEdit* DBEditCEPTEL = nullptr;
    // The photo: added from a picture file and saved with the account,
    // shown in its own size, removed with the account's next save (the
    // picture row goes only after that save; a cancel keeps both).
    void FotoEkle(const QString& Dosya = {});
    void FotoGosterExecute();
    void FotoKaldir();
    QToolButton *BtnFotoEkle = nullptr, *BtnFotoGoster = nullptr, *BtnFotoKaldir = nullptr;
    // The address WebExecute opens; empty for one it refuses.
    static QString WebAdresi(const QString& Web);
    // The captions of "Özel Bilgiler 1" a click renames, kept per user with
    // the form's settings.
    QList<QLabel*> DegisenBasliklar;
    TZtFormStorage* JvFormStorage1 = nullptr;
    void BaslikDegistir(QLabel* Etiket);
    // "Servis Bilg.": the service module's page, absent while it is not
    // registered, hidden from a user without SERVIS_GOR.
    QWidget* TabServis = nullptr;

protected:
    void showEvent(QShowEvent* e) override;
    void done(int r) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void formShow();
    void bakiyeSayfasiKur();
    void araclarKur();
    // A duplicate check of Alan: asks once; false on "No".
    bool mukerrer(const char* Alan, bool TCariKartFormu::*Bayrak, const char* Mesaj);
    // Leaving the tax or identity edit: the check, then the save unless inside one.
    void numaraCikis(const char* Alan, bool TCariKartFormu::*Bayrak, const char* Mesaj);
    db::DataSet* siraliKaynak() const;
    QString vergiKimlikNo() const;
    TCariKartFormu hooks_;
    bool gosterildi_ = false;
    bool kayitta_ = false;  // the data module's save is under way
    double silinecekResim_ = 0;  // the picture row that goes with the next save
};
