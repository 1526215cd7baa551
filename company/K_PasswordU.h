#pragma once
// The login: server mode (this workstation opens the databases itself,
// administrator only) or client mode (a Firebird server), the three
// connections, the choice of company and year, the staff member's checks,
// and the session it leaves behind.
#include "ui/forms/ZtFormBaseU.h"

#include <QString>
#include <functional>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QStackedWidget;
class QTimer;
class QToolButton;
class TThreadStringList;
class TZtAdConnection;
class TZtGenelCmp;
class TZtStorage;

// What the login needs of the main window and the general data module; the
// main window fills it once at start.
struct TGirisOrtami {
    TZtGenelCmp* Genel = nullptr;
    TZtStorage* Ayar = nullptr;  // Ayar.Ini
    TZtAdConnection* Lumora_DB = nullptr;
    TZtAdConnection* Resim_DB = nullptr;
    QString VeriDizini;             // the data folder, with its trailing "/"
    QString YetkiliIlkSifre;        // the administrator password's first value
    QString ProgramAdi = QStringLiteral("DRAVOSEN Lumora");
    qint16* MesajTipi = nullptr;
    bool* IlkAcilis = nullptr;
    TThreadStringList* ThreadStrParams = nullptr;
    TThreadStringList* ThreadSourceDBParams = nullptr;
    std::function<void(TZtAdConnection&)> BaglantiKes;  // closes a connection's datasets, disconnects
    std::function<bool()> AyarlariAc;                  // opens the settings datasets; false: no AYAR row
    std::function<void()> DefaultAyariYukle, HassasiyetAyarla, SetCaption, LoginIslemleri, Yenile;
    std::function<void(bool Yetkili)> MenuleriAyarla;   // the menu items that follow the user and the settings
    std::function<void(const QString&)> KullaniciBasligi, SirketBasligi;
    std::function<void(bool Giris)> OturumLoguYaz;
    std::function<bool()> SirketSecimi;                  // the selection form; false when cancelled
    std::function<bool()> YetkiKontrol;                  // the user's grants; false when inconsistent
    // The main window's exception handler for a database error of the login
    // (message and engine code); without one the login shows the message.
    std::function<void(const QString& Mesaj, long MotorKodu)> HataIsle;
};
extern TGirisOrtami GirisOrtami;

class TK_PasswordF : public TZtFormBaseF {
    Q_OBJECT
public:
    explicit TK_PasswordF(QWidget* owner = nullptr);
    ~TK_PasswordF() override;

    QStackedWidget* Notebook1;
    QLabel *BaslikLabel, *sLabelFX7, *LabeFBPASS;
    QLineEdit *EditUser, *EditPass, *EditVeritabani;
    QComboBox* ComboHost;
    QCheckBox *CheckBoxSHatirla, *CheckBoxServer;
    QPushButton *IQGrap1, *ZtSpeedButton4;
    QToolButton *ZtSpeedButton1, *ZtSpeedButton2, *sBitBtnAS1, *sBitBtnAS2;
    QTimer* Timer1;

    void IQGrap1Click();
    void ZtSpeedButton4Click();
    void ZtSpeedButton1Click();
    void ZtSpeedButton2Click();
    void CheckBoxServerClick();
    void Timer1Timer();
    void sBitBtnAS1Click();
    void BaslikAyarla();

    // The parameters of a connection for a mode (server: in process as SYSDBA;
    // client: the user over TCP).
    static void BaglantiParametreleri(TZtAdConnection& C, bool Sunucu, const QString& Kullanici,
                                      const QString& Sifre, const QString& Veritabani);

protected:
    void showEvent(QShowEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

public:
    void reject() override;

private:
    bool onay();  // the confirmation; false: the login ended without success
    void hepsiniKes();
    void modGoster(bool Sunucu);
    bool sunucuModu() const;
    bool ilkGosterim_ = true;
};

extern TK_PasswordF* K_PasswordF;

// The database folder of the DBYOLU setting: the setting itself, or the
// folder part when it names the company-list file.
QString VeritabaniKlasoruAl(const QString& DBYolu);
