#pragma once
// "Çek/Senet Hareket Girişi": a current-account movement of kind "Çek" or
// "Senet" edited on D_Cari's CariHr_Ds, with the paper it carries: created
// by the movement's save (own and received papers), picked from the
// portfolio and linked (a customer's paper passed on), opened, unlinked or
// deleted. A link or an unlink writes the movement and the paper in one
// transaction; a refusal leaves both as they were.
#include "accounts/D_CariU.h"
#include "company/KartYardim.h"

class QAction;
class QGroupBox;
class QLabel;
class QPushButton;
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
namespace finansform { class TCariHrDoviz; }

// What the opener hands to the form: the account and the movement to open on
// (0: none), as the movement lists set them.
inline double& AcilacakCariKodu = HedefCariBlKodu;
inline double& AcilacakCariHrKodu = HedefCekSenHrBlKodu;

class TK_CekSenHrkF : public TKartF {
    Q_OBJECT
public:
    explicit TK_CekSenHrkF(QWidget* owner = nullptr);
    ~TK_CekSenHrkF() override;

    TZTFormHeader* ZTFormHeader1 = nullptr;
    QTabWidget* PageControl1 = nullptr;
    QWidget* TabSheet1 = nullptr;
    QGroupBox* GroupBoxCari = nullptr;
    QLabel* LabelCariDVZ = nullptr;
    TsDBText *DBTextBLCHKODU = nullptr, *DBTextCEKBAGNO = nullptr;
    TsDBEdit *DBEditOZELKOD = nullptr, *DBEditEVRAKNO = nullptr, *DBEditACIKLAMA = nullptr;
    TsDBComboBox* DBComboBox1 = nullptr;  // IS_TURU
    TsDBDateEdit *DBDateEdit1 = nullptr, *DBDateEdit2 = nullptr;  // TARIHI, VADE
    TsDBRadioGroup *DBRadioGroup1 = nullptr, *DBRadioGroup2 = nullptr;  // KPBDVZ, TUTAR_TURU
    TsDBRadioGroup *DBRadioCEK = nullptr, *DBRadioSENET = nullptr;  // CEK_TIPI: "Çek Kimin", "Senet Kimin"
    TJvDBCalcEdit *RxDBKPB = nullptr, *RxDBDVZ = nullptr;
    TsDBCheckBox *DBCheckDVZKUL = nullptr, *DBCheckDVZHSISLE = nullptr;
    QGroupBox* GroupBoxDOVIZ = nullptr;
    TsDBComboBox* DBComboDoviz = nullptr;
    QToolButton *BitBtnKur = nullptr, *BtnDovizKayit = nullptr, *SpeedYazdir = nullptr;
    QGroupBox* GroupBoxCekSen = nullptr;  // the paper group
    QPushButton *BBCekKay = nullptr, *BBBagSil = nullptr;
    QAction *Bul = nullptr, *CariAc = nullptr, *Kur = nullptr, *Kapat = nullptr, *UcSifir = nullptr, *Ekle = nullptr,
            *Sil = nullptr, *Kaydet = nullptr, *Iptal = nullptr;

    // The paper button runs an endorsement pick.
    bool CiroSecimi = false;

    // ---- what the data module calls while the form is shown
    void CSDovizObjAyar();
    void CekSenObjDuzenle();

    void KurAktar();
    void KurlaCarp();
    void DBComboDovizChange();
    void DBCheckDVZKULClick();
    void DBRadioGroup1Change();
    void DBCheckDVZHSISLEClick();
    void BitBtnKurClick();
    void BBCekKayClick();
    void BBBagSilClick();
    void BulExecute();
    void CariAcExecute();
    // CekSen_Ara_Ds on the linked paper for the receipt's layouts.
    void YazdirExecute();

protected:
    void showEvent(QShowEvent* e) override;
    void done(int r) override;
    bool kapanabilir() override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void formShow();
    void kaynaklar(bool Acik);
    void turKilidi();
    void ciroBagla(double Kod);
    void birIslemde(const std::function<void()>& Is);
    TCekSenHrkFormu hooks_;
    finansform::TCariHrDoviz* doviz_ = nullptr;
    bool gosterildi_ = false, turKilitli_ = false;
};

extern TK_CekSenHrkF* K_CekSenHrkFormu;
