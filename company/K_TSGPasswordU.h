#pragma once
// The control-panel login in the three layouts of the sibling product's
// versions: the panel is asked for the connection data, the company list is
// opened, an SMS code may be asked, company, year and branch are chosen and
// the settings file is written.
#include <QDialog>
#include <QStringList>
#include <functional>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTimer;
class TTessaroSirketGenel;
class TZtAdminUser;

class TK_TSGPasswordBaseF : public QDialog {
    Q_OBJECT
public:
    enum Yerlesim { Surum7, Surum8, Surum9 };
    TK_TSGPasswordBaseF(TTessaroSirketGenel& ATSG, Yerlesim AYerlesim, QWidget* parent = nullptr);
    ~TK_TSGPasswordBaseF() override;

    TTessaroSirketGenel* ZtTSG;
    const Yerlesim FYerlesim;
    bool ProgramIlk = true;
    QString UserPwd;
    bool PasswordChanged = false;
    bool PasKapat = false;
    QString FSMSPwd;
    bool FSMSLogon = false;
    int FSMSTime = 0;
    QString OldLngFileName;
    // The host's command-line arguments (argument 0 the program).
    QStringList Args;

    QComboBox* EditUser = nullptr;  // remembered users in version 9
    QLineEdit* EditPass = nullptr;
    QCheckBox* CheckReMember = nullptr;
    QComboBox* ComboLANG = nullptr;
    QComboBox* EditHost = nullptr;
    QLineEdit* EditPort = nullptr;
    QWidget* PanelLogin = nullptr;
    QWidget* PanelServer = nullptr;
    QLabel* LabelCaption = nullptr;
    QWidget* BtnGiris = nullptr;  // "Tamam" or the "Giriş" label
    QWidget* BtnVazgec = nullptr;
    QWidget* BtnSunucu = nullptr;
    QWidget* BtnGeri = nullptr;
    QWidget* BtnVarsTemizle = nullptr;
    QPushButton* BtnYardim = nullptr;
    QWidget* PanelSMS = nullptr;
    QLineEdit* EditSMSPWD = nullptr;
    QLabel* LabelSMSSure = nullptr;
    QPushButton* BtnSMSDevam = nullptr;
    QPushButton* BtnSMSIptal = nullptr;
    QTimer* Timer1 = nullptr;
    QTimer* TimerSMS = nullptr;

    // The login; every stop shows its message and leaves the form open.
    void PLogin(bool ASurumKontrol);
    void PClose();
    void PClearDefaultCompany();
    // "SYSDBA" for any spelling of "sysdba".
    QString GetUserName() const;
    // The digest the request carries.
    QString GetPassword() const;
    // Starts the local control panel when the host field is blank and it is not running.
    void PRunControlPanel();
    // The "SURUMKONTROL" switch of the "Giriş" label (versions 8 and 9): a
    // hidden administrator setting of the form, on by default.
    bool SurumKontrol() const { return FSurumKontrol; }
    TZtAdminUser* ZtAdminUser = nullptr;

    // Seams: the one-time code, the running-program check, the process start
    // and the panel's start-up wait (ms).
    std::function<QString()> SMSKoduUret;
    std::function<bool(const QString& ExePath)> ProgramCalisiyor;
    int BaslangicBeklemeMs = 9999;
    int SMSSuresiSn = 180;

    void done(int r) override;
    void reject() override;

protected:
    void showEvent(QShowEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void kur();
    void dilleriHazirla();
    void dilUygula();
    void girisGoster();
    void sunucuGoster(bool Goster);
    bool smsAdimi();
    bool secimYap();
    bool tamamla();
    void kullaniciDegisti();
    void stopMesaj(const QString& Mesaj);
    bool showed_ = false;
    bool FSurumKontrol = true;
};

class TK_TSGPasswordF : public TK_TSGPasswordBaseF {
public:
    explicit TK_TSGPasswordF(TTessaroSirketGenel& ATSG, QWidget* parent = nullptr)
        : TK_TSGPasswordBaseF(ATSG, Surum7, parent) {}
};
class TK_TSGPassWord8F : public TK_TSGPasswordBaseF {
public:
    explicit TK_TSGPassWord8F(TTessaroSirketGenel& ATSG, QWidget* parent = nullptr)
        : TK_TSGPasswordBaseF(ATSG, Surum8, parent) {}
};
class TK_TSGPassWord9F : public TK_TSGPasswordBaseF {
public:
    explicit TK_TSGPassWord9F(TTessaroSirketGenel& ATSG, QWidget* parent = nullptr)
        : TK_TSGPasswordBaseF(ATSG, Surum9, parent) {}
};
