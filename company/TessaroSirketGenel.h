#pragma once
// Client of the control panel: a TCP service answering one enciphered
// key=value line per request. The login line goes out when the session
// connects; the reply fills the general component; a lost session is retried
// every 2000 ms and, once connected again, the kept login line is resent.
//
// Wait cycle: PConnect clears TCPDataOk, connects and waits in 500 ms message
// loops; a reply (ClientSocketDataAvailable), an error (ClientSocketError) or
// the end of the session (ClientSocketSessionClosed) sets it. A wait that
// lasts BeklemeSuresiMs ends as a connection failure.
#include "core/util/ZtStorage.h"

#include <QAbstractSocket>
#include <QDateTime>
#include <QObject>
#include <QPointer>
#include <QStringList>
#include <functional>

class QTcpSocket;
class TD_TSGSirket;
class TZtAdQuery;
class QTimer;
class QWidget;
class TZtTessaroGenelCmp;
class TFileSearch;

// What the reply says about the server beyond the general component's fields.
struct TTSGSunucuDurumu {
    bool OMYuklu = false, GMYuklu = false, BeyannameYuklu = false, IMYuklu = false, DemirbasYuklu = false,
         IKYuklu = false;
    QString KPVersion;
    bool ServiceKP = false;
    // Version-9 rights of the settings row: "name=value" lines.
    QStringList PersonelYetkiW9;
};

// The login form's fields the request line is built from.
struct TTSGGirisAlanlari {
    QString Host, Port, UserName, Password;
};

// What a completed login writes to the settings file.
struct TTSGGirisAyari {
    QString Language, Host, Port, User, Password;
    bool Remember = false;        // the remember box
    bool RememberAllowed = false; // AYAR.PAROLA_HATIRLAMAYA_IZIN_VER = 1
};

using TTSGSocketMessage = std::function<void(QObject* Sender, const QString& MessageStr)>;

class TTessaroSirketGenelBase : public QObject {
public:
    explicit TTessaroSirketGenelBase(QObject* owner = nullptr);
    ~TTessaroSirketGenelBase() override;

    TZtTessaroGenelCmp* ZtGenel = nullptr;
    QString ProgramKodu, ExeDirName;
    bool SubeSecimiYap = false;
    QString* ProgramAdi = nullptr;
    QString KPYetkiAdi, SetupFileName, YetkiAdi_KaydDegs, YetkiAdi_VT_Islem;
    TFileSearch* FileSearch = nullptr;
    bool RequiredVersionCont = false;
    qint64 AktifSirketBlKodu = 0;
    QString AktifSirketKodu, AktifCalismaYili, AktifSubeKodu;
    QDateTime CalismaYiliDevirTarihi;
    bool IsLastYear = false;
    bool ChangedLangFile = false;
    qint64 Aktar = 0;
    QStringList SubeList, SubeListAll;
    QString RequiredKPVersion;
    TZtIniLines IniFile;
    QString IniFileName;
    TTSGSunucuDurumu Sunucu;
    std::function<void(QObject*)> FLoginComplete;

    // Stores the arguments, opens the settings file and sets the required
    // control-panel version from the general component's TessaroVersion.
    void SetComponent(TZtTessaroGenelCmp* AZtGenel, const QString& AProgramKodu, const QString& AExeDirName,
                      bool ASubeSecimiYap, QString& AProgramAdi, const QString& AKPYetkiAdi,
                      const QString& ASetupFileName, const QString& AYetkiAdi_KaydDegs, TFileSearch* AFileSearch,
                      bool ARequiredVersionCont, const QString& AYetkiAdi_VT_Islem);
    QString IniRead(const QString& Key, const QString& Default = {}) const;
    void IniWrite(const QString& Key, const QString& Value);
    void IniSave() const;
    // "^M"-separated lists of the settings file.
    QStringList IniList(const QString& Key) const;
    // LANGUAGE, SERVERNAME, USERNAME, PORT, PWDHAT, USERPWD (protected for
    // the user), HOSTS and, for version 9, USERS (the last five); written.
    void GirisAyarlariniYaz(const TTSGGirisAyari& A);
    // The remembered password; "" when none or unreadable.
    QString KayitliSifre() const;
    // Forgets the default company, year and branch; written.
    void PClearDefaultCompany();

    // 1 "SM", 2 "SMMM", 3 "YMM", 4 "Diğer"; anything else "".
    QString GetAccountantType(int aType) const;
    // The year part Y (AktifCalismaYili) between two "\" (Firebird) or "_"
    // becomes Y + YearStep; the first occurrence only.
    QString GetPreviousDBName(const QString& DBName, int YearStep) const;
    QString GetMSSQLInstance(const QString& Host) const;
};

class TTessaroSirketGenel : public TTessaroSirketGenelBase {
public:
    explicit TTessaroSirketGenel(QObject* owner = nullptr);
    ~TTessaroSirketGenel() override;

    TD_TSGSirket* D_Sirket = nullptr;
    QPointer<QWidget> K_WarningLastYearsF;
    // The host's main window: captions, the warning's place, the close request.
    QPointer<QWidget> AnaForm;
    QTcpSocket* ClientSocket = nullptr;
    QTimer* ConnectionTimer = nullptr;
    bool TCPDataOk = false;
    bool ConnectionError = false;
    QString FClientStrYedek, FHostYedek, FPortYedek;
    TTSGSocketMessage FOnSocketMessage;
    // The login form while it is shown; its fields make the request line.
    QPointer<QWidget> K_PasswordF;
    TTSGGirisAlanlari GirisAlanlari;
    int BeklemeSuresiMs = 30000;

    // Enciphers and sends one line; dropped when the socket is not connected.
    void SendMessage(const QString& Mesaj);
    // Connects to the login form's host and port fields (HostPort) and waits
    // for the reply; false on a connection failure (ConnectionError is set then).
    bool PConnect(const QString& HostField, const QString& PortField);
    // The request line of the login form's fields.
    QString LoginRequestLine() const;
    QString TerminalId() const;
    // The control-panel pass phrase (Kurulum.Ini "KontrolPanelParolasi").
    static QByteArray KontrolPanelParolasi();
    // One line in the wire form (enciphered, base64) and back; "" when the
    // line does not decipher.
    static QByteArray SatirSifrele(const QString& Satir);
    static QString SatirCoz(const QByteArray& Satir);
    // The reply's key=value text into the general component.
    void ReplyOku(const QString& Reply);

    // A nil query stands for the data module's Sirket_Q or Yil_Q.
    QString GetDatabaseAlias(const QString& Alias, const QString& OnTaki, TZtAdQuery* Sirket_Q = nullptr,
                             TZtAdQuery* Yil_Q = nullptr) const;
    // On the current company row; 0 (invalid) for version 7.
    QDate GetFiscalStartDate(int aYear) const;
    QDate GetFiscalEndDate(int aYear) const;
    void AktifSirketiSec();
    QString DefDizaynDizini() const;
    bool LocateCurrentAccountant();
    void PersonelYetkiYukle();
    // The not-last-year question and warning; No ends the caller silently.
    void SonCalismaYiliKontrol();
    // "ServerInfo.txt" of the per-user settings folder: the header of the
    // record export, trimmed to its <AYAR> block; written for its owner only.
    void ServerInfoYaz();

    // The address the login connects to for a host field: the part before a
    // "/" (the port then as typed), the loopback address for an empty field;
    // a blank port gives "3055" otherwise.
    static void HostPort(const QString& HostField, const QString& PortField, QString& Host, QString& Port);
    // The one-time login code: 100000 to 999998 from the system's
    // cryptographic generator.
    static QString TekKullanimlikKod();
    // Downloads the host's setup and its detached signature "<file>.sig" from
    // the control panel's update port, and starts it only when the signature
    // verifies against Kurulum.Ini "GuncellemeImzaAnahtari"; otherwise the
    // file is deleted. Only the host of the session's control panel or this
    // machine is asked. False when nothing started (its message shown).
    bool PDownloadSetup(const QString& HostField);
    // True when SigFile is a valid signature of File (SHA-256) under the PEM
    // public key (its text, or the path of a PEM file).
    static bool ImzaDogrula(const QString& File, const QString& SigFile, const QString& PemKey);
    // Before the company-list connection: SQL Server cannot be used here and
    // the Firebird client library must load; false after the message.
    bool VeritabaniKontrol();
    QString FbClientKutuphanesi = QStringLiteral("fbclient");
    // The company-list connection's parameters (through the server named by
    // the host field, loopback when blank) and the login's identity in the
    // general component; UserName and Password as the login sends them.
    void SirketBaglantisiKur(const QString& HostField, const QString& PortField, const QString& UserName,
                             const QString& Password);
    // The login form of the sibling's version, shown modally; true after a
    // completed login. Args: the host's command line.
    bool ExecutePasswordForm(const QStringList& Args = {}, bool ProgramIlk = true);
    // The company / year / branch choice; true with OK. DigerSirketSec only
    // looks (nothing of the session changes); the chosen rows stay current.
    bool ExecuteSirketSecForm(bool DigerSirketSec, const QString& Caption);
    // The company search; the key of the chosen company, 0 when none.
    qint64 ExecuteSirketAraForm();
    // The company list's condition of the host's program: " AND ..." or "".
    // Prefix names the company table's alias ("S." or "").
    QString MuhTipiKosulu(const QString& Prefix) const;
    // Starts a program with an argument list; tests replace it.
    std::function<bool(const QString& Program, const QStringList& Args)> ProgramBaslat;

    void ClientSocketDataAvailable(const QByteArray& Line);
    void ClientSocketError();
    void ClientSocketSessionConnected();
    void ClientSocketSessionClosed();
    void ConnectionTimerTimer();
    void SendLoginRequest();

private:
    bool sendRaw(const QString& Mesaj);
    void waitForData();
    bool destroying_ = false;
};
