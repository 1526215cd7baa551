/*
 * Logs the program in to a control panel over a TCP session of encrypted lines, and then answers
 * questions about the chosen company, year and user. PConnect opens the socket, the connected
 * signal sends the login request, and ReplyOku spreads the answer over ZtGenel and Sunucu, from
 * which SirketBaglantisiKur sets up the company-list connection. The socket handlers and the
 * waiting code share TCPDataOk and ConnectionError: a wait starts with the first cleared and ends
 * when a handler sets it. SetComponent has to come first, since most methods use ZtGenel without
 * testing it. Company questions are answered from the current rows of the queries in D_Sirket.
 */
#include "company/TessaroSirketGenel.h"

#include "company/D_TSGSirket.h"
#include "company/K_TSGPasswordU.h"
#include "company/K_TSGSirketSecU.h"
#include "company/K_TSGWarningLastYearsU.h"
#include "company/TEntXML.h"
#include "platform/db/Abort.h"
#include "platform/db/Field.h"
#include "platform/db/Params.h"

#include "core/general/ZtGenel.h"
#include "core/util/TDownload.h"
#include "core/util/TUtils.h"
#include "core/util/ZtKurulum.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QRegularExpression>
#include <QFile>
#include <QFileInfo>
#include <QLibrary>
#include <QSaveFile>
#include <QSysInfo>
#include <QTcpSocket>
#include <QTimer>
#include <QUrl>
#include <QUuid>
#include <QWidget>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/rand.h>
#include <stdexcept>

namespace {

// Two ordinary characters, a caret and an M, not a control character. They separate the fields of
// a request or reply and the entries of a list in the settings file.
const QString kSep = QStringLiteral("^M");

// Exactly "1" is true; a missing or otherwise spelled value is false.
bool birSifir(const QString& v) { return v == QLatin1String("1"); }

QStringList liste(const QString& v) {
    // Splitting an empty string would give a list with one empty entry instead of an empty list.
    if (v.isEmpty()) return {};
    return v.split(QLatin1Char('|'));
}

// The workstation identifier of "ztcmpid.ztk", made once.
QString istasyonKimligi() {
    const QString dir = TZtGenelCmp::UtilsDizini();
    const QString file = dir + QStringLiteral("ztcmpid.ztk");
    QFile f(file);
    if (f.open(QIODevice::ReadOnly)) {
        const QString id = QString::fromLatin1(f.readAll()).trimmed();
        if (!id.isEmpty()) return id;
        // Reached when the file exists but is blank. It is closed first because it is about to be
        // replaced, which Windows refuses for an open file.
        f.close();
    }
    const QString id = QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper();
    QDir().mkpath(dir);
    QSaveFile out(file);
    if (out.open(QIODevice::WriteOnly)) {
        out.write(id.toLatin1());
        out.commit();
    }
    // The identifier is returned even when it could not be written; the next call then makes a
    // different one.
    return id;
}

// A number bound to the machine: from the system's machine id, else from the
// workstation identifier.
QString makineNumarasi() {
    QByteArray id = QSysInfo::machineUniqueId();
    if (id.isEmpty()) id = istasyonKimligi().toLatin1();
    const QByteArray h = QCryptographicHash::hash(id, QCryptographicHash::Sha256);
    quint32 n = 0;
    // Takes the first four bytes of the hash as a number, highest byte first: 00 00 01 02 gives
    // 258. The result fits 32 unsigned bits.
    for (int i = 0; i < 4; ++i) n = (n << 8) | quint8(h[i]);
    return QString::number(n);
}

} // namespace

// ---- Base ----

TTessaroSirketGenelBase::TTessaroSirketGenelBase(QObject* owner) : QObject(owner) {}
TTessaroSirketGenelBase::~TTessaroSirketGenelBase() = default;

void TTessaroSirketGenelBase::SetComponent(TZtTessaroGenelCmp* AZtGenel, const QString& AProgramKodu,
                                           const QString& AExeDirName, bool ASubeSecimiYap, QString& AProgramAdi,
                                           const QString& AKPYetkiAdi, const QString& ASetupFileName,
                                           const QString& AYetkiAdi_KaydDegs, TFileSearch* AFileSearch,
                                           bool ARequiredVersionCont, const QString& AYetkiAdi_VT_Islem) {
    ZtGenel = AZtGenel;
    ProgramKodu = AProgramKodu;
    ExeDirName = AExeDirName;
    SubeSecimiYap = ASubeSecimiYap;
    // Keeps the address of the caller's string, not a copy, so that string must outlive this
    // object.
    ProgramAdi = &AProgramAdi;
    KPYetkiAdi = AKPYetkiAdi;
    SetupFileName = ASetupFileName;
    YetkiAdi_KaydDegs = AYetkiAdi_KaydDegs;
    FileSearch = AFileSearch;
    RequiredVersionCont = ARequiredVersionCont;
    YetkiAdi_VT_Islem = AYetkiAdi_VT_Islem;
    // The machine name is part of the file name, so computers sharing one settings folder keep
    // separate settings: on a machine named PC1 the file is SettingSR_PC1.ini.
    IniFileName = QStringLiteral("%1SettingSR_%2.ini").arg(ZtGenel->IniDizini(), QSysInfo::machineHostName());
    IniFile.Load(IniFileName);
    switch (ZtGenel->TessaroVersion) {
    case TesVrs7: RequiredKPVersion = QStringLiteral("7.03.66"); break;
    case TesVrs8: RequiredKPVersion = QStringLiteral("8.04.03"); break;
    case TesVrs9: RequiredKPVersion = QStringLiteral("9.02.13"); break;
    }
}

// Default stands in for a missing key only. A key that is present but blank, as
// PClearDefaultCompany leaves it, reads as an empty string.
QString TTessaroSirketGenelBase::IniRead(const QString& Key, const QString& Default) const {
    bool found = false;
    const QString v = IniFile.ReadString(QString(), Key, &found);
    return found ? v : Default;
}

// Changes the copy in memory; nothing reaches the disk until IniSave.
void TTessaroSirketGenelBase::IniWrite(const QString& Key, const QString& Value) {
    IniFile.WriteString(QString(), Key, Value);
}

void TTessaroSirketGenelBase::IniSave() const {
    // Before SetComponent there is no file name, and the call does nothing.
    if (!IniFileName.isEmpty()) IniFile.Save(IniFileName);
}

QStringList TTessaroSirketGenelBase::IniList(const QString& Key) const {
    return IniRead(Key).split(kSep, Qt::SkipEmptyParts);
}

void TTessaroSirketGenelBase::GirisAyarlariniYaz(const TTSGGirisAyari& A) {
    // The user's wish counts only where remembering is allowed. If either is false, the USERPWD
    // entry is overwritten with an empty value, so a password kept from an earlier login
    // disappears as well.
    const bool remember = A.Remember && A.RememberAllowed;
    IniWrite(QStringLiteral("LANGUAGE"), A.Language);
    IniWrite(QStringLiteral("SERVERNAME"), A.Host);
    IniWrite(QStringLiteral("USERNAME"), A.User);
    IniWrite(QStringLiteral("PWDHAT"), remember ? QStringLiteral("1") : QStringLiteral("0"));
    IniWrite(QStringLiteral("PORT"), A.Port);
    IniWrite(QStringLiteral("USERPWD"), remember ? ProtectStoredValue(A.Password) : QString());
    QStringList hosts = IniList(QStringLiteral("HOSTS"));
    if (!A.Host.trimmed().isEmpty() && !hosts.contains(A.Host)) hosts << A.Host;
    IniWrite(QStringLiteral("HOSTS"), hosts.join(kSep));
    if (ZtGenel && ZtGenel->TessaroVersion == TesVrs9) {
        QStringList users = IniList(QStringLiteral("USERS"));
        // New names go to the end and the list is cut from the front at five: a, b, c, d, e plus f
        // leaves b to f. A name already listed keeps its place, so the order tells when it was
        // first added, not last used.
        if (!A.User.isEmpty() && !users.contains(A.User)) users << A.User;
        while (users.size() > 5) users.removeFirst();
        IniWrite(QStringLiteral("USERS"), users.join(kSep));
    }
    IniSave();
}

QString TTessaroSirketGenelBase::KayitliSifre() const { return PlainStoredValue(IniRead(QStringLiteral("USERPWD"))); }

// The keys are blanked, not removed, and saved at once.
void TTessaroSirketGenelBase::PClearDefaultCompany() {
    for (const char* k : {"VARSAYILAN_SIRKET_BLKODU", "VARSAYILAN_SIRKET_ADI", "VARSAYILAN_CALISMA_YILI",
                          "VARSAYILAN_SUBE_KODU"})
        IniWrite(QLatin1String(k), QString());
    IniSave();
}

QString TTessaroSirketGenelBase::GetAccountantType(int aType) const {
    auto tr = [this](const QString& t) { return ZtGenel ? ZtGenel->_(t) : t; };
    switch (aType) {
    case 1: return tr(QStringLiteral("SM"));
    case 2: return tr(QStringLiteral("SMMM"));
    case 3: return tr(QStringLiteral("YMM"));
    case 4: return tr(QStringLiteral("Diğer"));
    default: return {};
    }
}

// Swaps the year segment in a database name; YearStep is added, so the previous year is -1. With
// 2024 active, a Firebird path K1\2024\X.FDB becomes K1\2023\X.FDB, and on SQL Server K1_2024_OM
// becomes K1_2023_OM. The separators on both sides keep digits inside a longer name from matching.
// Just the first match changes, and a name without one comes back as it was.
QString TTessaroSirketGenelBase::GetPreviousDBName(const QString& DBName, int YearStep) const {
    const int y = AktifCalismaYili.toInt();
    const QChar d = ZtGenel->DatabaseType == dbtFirebird ? QLatin1Char('\\') : QLatin1Char('_');
    const QString from = d + QString::number(y) + d;
    const int at = DBName.indexOf(from, 0, Qt::CaseSensitive);
    if (at < 0) return DBName;
    QString out = DBName;
    out.replace(at, from.size(), d + QString::number(y + YearStep) + d);
    return out;
}

// Replaces the machine part of the instance name: PC1\DATA with host SRV gives SRV\DATA. A name
// without a backslash, or a blank host, leaves it unchanged.
QString TTessaroSirketGenelBase::GetMSSQLInstance(const QString& Host) const {
    QString inst = ZtGenel->DBInstance;
    const int at = inst.indexOf(QLatin1Char('\\'));
    if (!Host.trimmed().isEmpty() && at >= 0) inst = Host + inst.mid(at);
    return inst;
}

// ---- Component ----

TTessaroSirketGenel::TTessaroSirketGenel(QObject* owner) : TTessaroSirketGenelBase(owner) {
    D_Sirket = new TD_TSGSirket(this);
    ClientSocket = new QTcpSocket(this);
    // One signal can bring half a line or several lines, so complete lines are taken in a loop and
    // a partial one waits in the socket's buffer.
    connect(ClientSocket, &QTcpSocket::readyRead, this, [this] {
        while (ClientSocket->canReadLine()) ClientSocketDataAvailable(ClientSocket->readLine());
    });
    connect(ClientSocket, &QTcpSocket::errorOccurred, this, [this](QAbstractSocket::SocketError e) {
        // The peer closing the session is its end, not an error.
        if (e != QAbstractSocket::RemoteHostClosedError) ClientSocketError();
    });
    connect(ClientSocket, &QTcpSocket::connected, this, [this] { ClientSocketSessionConnected(); });
    connect(ClientSocket, &QTcpSocket::disconnected, this, [this] { ClientSocketSessionClosed(); });
    ConnectionTimer = new QTimer(this);
    ConnectionTimer->setInterval(2000);
    ConnectionTimer->setSingleShot(false);
    connect(ConnectionTimer, &QTimer::timeout, this, [this] { ConnectionTimerTimer(); });
}

TTessaroSirketGenel::~TTessaroSirketGenel() {
    // Set first, because the session and timer handlers check it before they start the reconnect
    // timer.
    destroying_ = true;
    ConnectionTimer->stop();
    // Disconnecting the signals before the abort keeps the lambdas from running on an object that
    // is being destroyed.
    ClientSocket->disconnect(this);
    ClientSocket->abort();
    delete K_WarningLastYearsF.data();
    delete D_Sirket;
}

QByteArray TTessaroSirketGenel::KontrolPanelParolasi() {
    return TUtils::ToAnsi(
        kurulum::deger(QStringLiteral("KontrolPanelParolasi"), QStringLiteral("{7E3C6A07-2D9E-5F66-4A67-9A9B2A58D0E1}")));
}

// The reverse of SatirCoz; both take the same pass phrase, so one setting governs both directions
// of the session.
QByteArray TTessaroSirketGenel::SatirSifrele(const QString& Satir) {
    return TUtils::MadSifrele(TUtils::ToAnsi(Satir), KontrolPanelParolasi());
}

QString TTessaroSirketGenel::SatirCoz(const QByteArray& Satir) {
    return TUtils::FromAnsi(TUtils::MadSifreCoz(Satir, KontrolPanelParolasi()));
}

// False means that nothing was queued: no connection, an empty encryption result or a refused
// write. True means that the socket accepted bytes, not that the panel has received them.
bool TTessaroSirketGenel::sendRaw(const QString& Mesaj) {
    if (ClientSocket->state() != QAbstractSocket::ConnectedState) return false;
    const QByteArray line = SatirSifrele(Mesaj);
    if (line.isEmpty()) return false;
    return ClientSocket->write(line + "\r\n") > 0;
}

void TTessaroSirketGenel::SendMessage(const QString& Mesaj) { sendRaw(Mesaj); }

// With a server host entered, the stored workstation identifier is used; without one, the machine
// name and number, such as PC1_258. An exception on the way gives an empty identifier instead of
// stopping the login.
QString TTessaroSirketGenel::TerminalId() const {
    try {
        if (!GirisAlanlari.Host.trimmed().isEmpty()) return istasyonKimligi();
        return QSysInfo::machineHostName() + QLatin1Char('_') + makineNumarasi();
    } catch (...) {
        return {};
    }
}

// The fields are joined to one line by kSep. The password travels as its MD5 value, and SYSDBA is
// put in capitals however it was typed, as SirketBaglantisiKur does too. CLIENTID comes from
// Terminal_ID, which SendLoginRequest has to fill beforehand.
QString TTessaroSirketGenel::LoginRequestLine() const {
    QString user = GirisAlanlari.UserName;
    if (user.compare(QLatin1String("sysdba"), Qt::CaseInsensitive) == 0) user = QStringLiteral("SYSDBA");
    const QString exe = QCoreApplication::applicationFilePath();
    const QStringList fields{
        QStringLiteral("PROGRAM=") + ProgramKodu,
        QStringLiteral("USERNAME=") + user,
        QStringLiteral("PASSWORD=") + TUtils::MD5(GirisAlanlari.Password),
        QStringLiteral("EXENAME=") + QFileInfo(exe).fileName(),
        QStringLiteral("EXEDIRNAME=") + ExeDirName,
        QStringLiteral("CLIENTID=") + (ZtGenel ? ZtGenel->Terminal_ID : TerminalId()),
        QStringLiteral("SETUPFILENAME=") + SetupFileName,
        QStringLiteral("EXEVERSIYON=") + TUtils::ExeVersion(exe, QStringLiteral("ProductVersion")),
        QStringLiteral("PATH=") + exe,
    };
    return fields.join(kSep);
}

void TTessaroSirketGenel::SendLoginRequest() {
    // With the password form open, the request is built from its fields and kept together with the
    // address. Once the form is gone, a reconnect repeats the kept request, so the user is not
    // asked again.
    if (K_PasswordF) {
        if (ZtGenel) ZtGenel->Terminal_ID = TerminalId();
        FClientStrYedek = LoginRequestLine();
        FHostYedek = ClientSocket->peerName().isEmpty() ? ClientSocket->peerAddress().toString() : ClientSocket->peerName();
        FPortYedek = QString::number(ClientSocket->peerPort());
        // If the request could not be sent, no reply will come; setting the flag ends the wait
        // without using up the time limit.
        if (!sendRaw(FClientStrYedek)) TCPDataOk = true;
    } else if (!FClientStrYedek.isEmpty()) {
        if (!sendRaw(FClientStrYedek)) TCPDataOk = true;
    }
}

void TTessaroSirketGenel::ClientSocketDataAvailable(const QByteArray& Line) {
    QByteArray raw = Line;
    while (raw.endsWith('\r') || raw.endsWith('\n')) raw.chop(1);
    const QString text = SatirCoz(raw);
    // Event lines can arrive at any time and are not the login's answer, so they go to the handler
    // and leave TCPDataOk alone.
    if (text.left(5).toUpper() == QLatin1String("EVENT")) {
        if (FOnSocketMessage) FOnSocketMessage(this, text);
        return;
    }
    if (text.trimmed().isEmpty()) return;
    // The reply is stored before the flag is set, so code that was waiting finds the new values in
    // place.
    ReplyOku(text);
    TCPDataOk = true;
}

// Turns the KEY=value lines of a reply into settings. Fields that the reply leaves out are not
// kept from an earlier one: they become empty, 0 or false.
void TTessaroSirketGenel::ReplyOku(const QString& Reply) {
    QHash<QString, QString> v;
    const QStringList lines = QString(Reply).replace(kSep, QStringLiteral("\n")).split(QLatin1Char('\n'));
    for (const QString& l : lines) {
        const int eq = l.indexOf(QLatin1Char('='));
        // Skips lines without an equals sign or with nothing before it. The cut is at the first
        // sign, so a value may contain further ones.
        if (eq <= 0) continue;
        const QString key = l.left(eq).trimmed().toUpper();
        // When a key is repeated, its first value wins.
        if (!v.contains(key)) v.insert(key, l.mid(eq + 1).trimmed());
    }
    auto s = [&v](const char* k) { return v.value(QLatin1String(k)); };
    auto sayi = [&s](const char* k) {
        bool ok = false;
        const int n = s(k).toInt(&ok);
        return ok ? n : 0;
    };
    // The reply writes truth in three ways: the module flags as "True", DB_OSAUTHENT as "Yes", and
    // the switches read through birSifir as "1". The comparisons are case-sensitive.
    auto dogru = [&s](const char* k) { return s(k) == QLatin1String("True"); };
    TZtTessaroGenelCmp& g = *ZtGenel;
    // Only the number 1 selects SQL Server; a missing or unreadable type falls back to Firebird.
    g.DatabaseType = sayi("SERVER_DBTYPE") == 1 ? dbtSQLServer : dbtFirebird;
    g.DBUserName = s("SERVER_USERNAME");
    g.DBPassword = s("SERVER_PASSWORD");
    g.DBCollate = s("SERVER_COLLATE");
    g.DBPath = s("SERVER_DBPATH");
    g.DBCharSet = s("SERVER_CHARSET");
    g.SetDBIsUnicode(birSifir(s("SERVER_ISUNICODE")));
    g.AliasSirket = s("ALIAS_SIRKET");
    g.AliasOM = s("ALIAS_OM");
    g.AliasGM = s("ALIAS_GM");
    g.AliasIM = s("ALIAS_IM");
    g.AliasIK = s("ALIAS_IK");
    g.AliasDosya = s("ALIAS_DS");
    g.AliasDosya2 = s("ALIAS_DS2");
    g.PersonelAdi = s("SERVER_KULLANICIADI");
    g.PersonelSoyadi = s("SERVER_KULLANICISOYADI");
    g.PersonelDahili = s("SERVER_KULLANICIDAHILI");
    g.PersonelBlKodu = s("SERVER_PERSONELBLKODU").toLongLong();
    g.Server_UserList = liste(s("SERVER_USERS"));
    g.Server_ActiveUserList = liste(s("SERVER_ACTIVEUSERS"));
    g.Server_TerminalList = liste(s("SERVER_TERMINALS"));
    // The text arrives on one line, with bars standing for its line breaks.
    g.Server_Error = s("SERVER_ERROR").replace(QLatin1Char('|'), QLatin1Char('\n'));
    Sunucu.OMYuklu = dogru("SERVER_ONMUHASEBEYUKLU");
    Sunucu.GMYuklu = dogru("SERVER_GENELMUHASEBEYUKLU");
    Sunucu.BeyannameYuklu = dogru("SERVER_BEYANNAMEYUKLU");
    Sunucu.IMYuklu = dogru("SERVER_ISLETMEYUKLU");
    Sunucu.DemirbasYuklu = dogru("SERVER_DEMIRBASYUKLU");
    Sunucu.IKYuklu = dogru("SERVER_IKYUKLU");
    // Passing through a number makes a missing or unreadable version "0" and not an empty string.
    g.DBVersiyonOM = QString::number(sayi("ONMHDBVER"));
    g.DBVersiyonGM = QString::number(sayi("GMDBVER"));
    g.DBVersiyonIM = QString::number(sayi("IDDBVER"));
    g.DBVersiyonIK = QString::number(sayi("IKDBVER"));
    g.Server_ExeSurum = s("SERVER_SURUM");
    g.DBInstance = s("DB_INSTANCE");
    g.DBOSAuthent = s("DB_OSAUTHENT") == QLatin1String("Yes");
    Sunucu.KPVersion = s("KP_VERSION");
    g.IsSetupFileExists = birSifir(s("ISSETUPEXISTS"));
    g.Server_UpdatePort = s("UPDATEPORT");
    g.OffLineMode = birSifir(s("OFFLINEMODE"));
    g.Analyzer_Unique = birSifir(s("ANALYZER_UNIQUE"));
    g.Analyzer_Counter = birSifir(s("ANALYZER_COUNTER"));
    g.Use_GOBD = birSifir(s("USE_GOBD"));
    g.ServerSettings = liste(s("SERVER_SETTINGS"));
    Sunucu.ServiceKP = birSifir(s("SERVICE_AKTIF"));
}

// Both flags are needed: the first ends the wait, the second makes PConnect return false.
void TTessaroSirketGenel::ClientSocketError() {
    TCPDataOk = true;
    ConnectionError = true;
}

void TTessaroSirketGenel::ClientSocketSessionConnected() {
    ConnectionError = false;
    SendLoginRequest();
}

void TTessaroSirketGenel::ClientSocketSessionClosed() {
    TCPDataOk = true;
    // While the password form is open, reconnecting is left to the user. Without it, the lost
    // session is taken up again by the timer.
    if (!K_PasswordF && !destroying_) ConnectionTimer->start();
}

// Blocks the caller until a handler sets TCPDataOk, which must have been cleared before the
// connection was started. The handlers run from events, so the loop depends on ZtDelay letting
// them through. The limit is checked between delays, so the wait can exceed BeklemeSuresiMs by
// about one delay.
void TTessaroSirketGenel::waitForData() {
    QElapsedTimer t;
    t.start();
    while (!TCPDataOk) {
        if (t.elapsed() >= BeklemeSuresiMs) {
            // No answer in time: a connection failure.
            ConnectionError = true;
            TCPDataOk = true;
            ClientSocket->abort();
            break;
        }
        TZtGenelCmp::ZtDelay(500);
    }
}

void TTessaroSirketGenel::ConnectionTimerTimer() {
    // Stopped before the wait below, during which another tick could otherwise enter this method a
    // second time.
    ConnectionTimer->stop();
    const auto st = ClientSocket->state();
    // An attempt still under way is left to finish.
    if (st != QAbstractSocket::ConnectedState && st != QAbstractSocket::ConnectingState &&
        st != QAbstractSocket::HostLookupState) {
        TCPDataOk = false;
        ClientSocket->connectToHost(FHostYedek, FPortYedek.toUShort());
        waitForData();
        // Starts the next round after a failure, so attempts continue until one succeeds.
        if (ClientSocket->state() != QAbstractSocket::ConnectedState && !destroying_) ConnectionTimer->start();
    }
}

bool TTessaroSirketGenel::PConnect(const QString& HostField, const QString& PortField) {
    ConnectionTimer->stop();
    // The abort comes before the flags are cleared: ending a live session runs the closed handler,
    // which sets TCPDataOk and would make the new wait return immediately.
    ClientSocket->abort();
    TCPDataOk = false;
    ConnectionError = false;
    QString host, port;
    HostPort(HostField, PortField, host, port);
    bool ok = false;
    const quint16 p = port.trimmed().toUShort(&ok);
    // The port must be a number from 1 to 65535; blank text, letters, 0 and 70000 are refused
    // without touching the network.
    if (!ok || p == 0) {
        ConnectionError = true;
        TCPDataOk = true;
        return false;
    }
    ClientSocket->connectToHost(host, p);
    waitForData();
    // True says that no connection failure was noted, not that the panel accepted the login.
    return !ConnectionError;
}

// ---- Company rows ----

QString TTessaroSirketGenel::GetDatabaseAlias(const QString& Alias, const QString& OnTaki, TZtAdQuery* Sirket_Q,
                                              TZtAdQuery* Yil_Q) const {
    TZtAdQuery& s = Sirket_Q ? *Sirket_Q : D_Sirket->Sirket_Q;
    TZtAdQuery& y = Yil_Q ? *Yil_Q : D_Sirket->Yil_Q;
    const bool firebird = ZtGenel->DatabaseType == dbtFirebird;
    QString folder;
    if (OnTaki == QLatin1String("S")) {
        const QString kod = s.fieldByName(QStringLiteral("SIRKETKODU")).asString();
        const QString yil = y.fieldByName(QStringLiteral("CALISMA_YILI")).asString();
        folder = firebird ? kod + QLatin1Char('\\') + yil + QLatin1Char('\\') : kod + QLatin1Char('_') + yil;
    }
    const QString name = Alias.contains(QLatin1String("%s")) ? QString(Alias).replace(QLatin1String("%s"), folder) : Alias;
    if (!firebird) return name;
    // A company with its own data folder is placed there instead of under DBPath; the closing
    // separator is added if the stored folder lacks one.
    if (OnTaki == QLatin1String("S") && s.fieldByName(QStringLiteral("VERIYOLU_KUL")).asInteger() == 1) {
        QString dir = s.fieldByName(QStringLiteral("VERIYOLU")).asString();
        if (!dir.endsWith(QLatin1Char('/')) && !dir.endsWith(QLatin1Char('\\'))) dir += QLatin1Char('\\');
        return dir + name;
    }
    return ZtGenel->DBPath + name;
}

// Returns the latest of the year's start, the founding date and the liquidation date. For 2024
// without a special fiscal year and a founding date of 15 March 2024, the result is 15 March.
// aYear matters for calendar years alone, because a special fiscal year brings its own date.
// Version 7 gives a null date.
QDate TTessaroSirketGenel::GetFiscalStartDate(int aYear) const {
    if (ZtGenel->TessaroVersion == TesVrs7) return {};
    const TZtAdQuery& s = D_Sirket->Sirket_Q;
    QDate d = s.fieldByName(QStringLiteral("OZEL_MALIYIL_KULLAN")).asInteger() == 1
                  ? s.fieldByName(QStringLiteral("MALIYIL_BSL_TARIHI")).asDateTime().date()
                  : QDate(aYear, 1, 1);
    for (const char* later : {"KURULUS_TARIHI", "TASFIYE_BSL_TARIHI"}) {
        const db::Field& f = s.fieldByName(QLatin1String(later));
        if (!f.isNull() && f.asDateTime().date() > d) d = f.asDateTime().date();
    }
    return d;
}

// Unlike the start, the end is not moved by other dates: it is the special year's end or 31
// December.
QDate TTessaroSirketGenel::GetFiscalEndDate(int aYear) const {
    if (ZtGenel->TessaroVersion == TesVrs7) return {};
    const TZtAdQuery& s = D_Sirket->Sirket_Q;
    return s.fieldByName(QStringLiteral("OZEL_MALIYIL_KULLAN")).asInteger() == 1
               ? s.fieldByName(QStringLiteral("MALIYIL_BTS_TARIHI")).asDateTime().date()
               : QDate(aYear, 12, 31);
}

// Moves the cursors to the active company, branch and year, on which the alias and date methods
// depend. The company query must be open already; the other two are skipped when closed.
void TTessaroSirketGenel::AktifSirketiSec() {
    D_Sirket->Sirket_Q.locate(QStringLiteral("BLKODU"), AktifSirketBlKodu);
    if (D_Sirket->Sube_Q.active()) D_Sirket->Sube_Q.locate(QStringLiteral("SUBE_KODU"), AktifSubeKodu);
    if (D_Sirket->Yil_Q.active()) D_Sirket->Yil_Q.locate(QStringLiteral("CALISMA_YILI"), AktifCalismaYili);
}

QString TTessaroSirketGenel::DefDizaynDizini() const {
    const QString d = D_Sirket->Sirket_Q.active() ? D_Sirket->Sirket_Q.fieldByName(QStringLiteral("RAPOR_DIZINI")).asString()
                                                  : QString();
    // A blank folder in the company row, or a closed query, leads to the program's general folder.
    return d.trimmed().isEmpty() ? TZtGenelCmp::DefDizaynDizini() : d;
}

// The query is closed and reopened so that the new parameter takes effect. It stays open, and its
// row can be read when the result is true.
bool TTessaroSirketGenel::LocateCurrentAccountant() {
    TZtAdQuery& m = D_Sirket->Muhasebeci_Q;
    m.close();
    m.params()[0].setValue(D_Sirket->Sirket_Q.fieldByName(QStringLiteral("MUHASEBECI")).asString());
    m.open();
    return !m.isEmpty();
}

void TTessaroSirketGenel::PersonelYetkiYukle() {
    TZtTessaroGenelCmp& g = *ZtGenel;
    // An authorised login has no rights lists. They are emptied because lists of a previous user
    // could still be there.
    if (g.Yetkili) {
        g.PersonelYetkiList.clear();
        Sunucu.PersonelYetkiW9.clear();
        return;
    }
    TZtAdQuery& p = D_Sirket->Personel_Q;
    p.close();
    p.setSql(QStringLiteral("SELECT * FROM PERSONEL_YETKI WHERE BLPERSONELKODU = :P1 AND BLSIRKETKODU = :P2"));
    p.params()[0].setValue(g.PersonelBlKodu);
    p.params()[1].setValue(AktifSirketBlKodu);
    p.open();
    // No row for this person and company means an empty list, not the one loaded before.
    g.PersonelYetkiList = p.isEmpty() ? QStringList()
                                      : p.fieldByName(QStringLiteral("YETKILER")).asString().split(QRegularExpression(
                                            QStringLiteral("\r\n|\n")), Qt::SkipEmptyParts);
    if (g.TessaroVersion != TesVrs9) return;
    // Emptied before the settings are read, so the early return below cannot leave old entries
    // behind.
    Sunucu.PersonelYetkiW9.clear();
    TZtAdQuery& a = D_Sirket->Ayar_Q;
    if (!a.active()) a.open();
    if (a.isEmpty()) return;
    const QStringList lines =
        a.fieldByName(QStringLiteral("YETKI_BLOB")).asString().split(QRegularExpression(QStringLiteral("\r\n|\n")));
    for (const QString& l : lines) {
        const QStringList parts = l.split(QLatin1Char('|'));
        // Four parts a|b|c|d become b=d and three parts a|b|c become b= with an empty value. Lines
        // with another number of parts, blank ones included, are dropped.
        if (parts.size() == 4) Sunucu.PersonelYetkiW9 << parts[1] + QLatin1Char('=') + parts[3];
        else if (parts.size() == 3) Sunucu.PersonelYetkiW9 << parts[1] + QLatin1Char('=');
    }
}

void TTessaroSirketGenel::SonCalismaYiliKontrol() {
    TZtAdQuery& y = D_Sirket->Yil_Q;
    const int no = y.recNo(), count = y.recordCount();
    // Takes the last row as the latest year, so Yil_Q has to be sorted by ascending year.
    if (no < count) {
        const QString m = ZtGenel->_(QStringLiteral("Dikkat : Seçtiğiniz çalışma yılı son çalışma yılı değil.^MSon "
                                                    "çalışma yılı haricinde veri girişi yapılmamalıdır."))
                              .replace(QLatin1String("^M"), QLatin1String("\n")) +
                          QLatin1Char('\n') + ZtGenel->_(QStringLiteral("Devam etmek istiyor musunuz?"));
        // An answer other than 6 goes to db::Abort before the notice window is made.
        if (ZtGenel->MesajYESNO(m, 256) != 6) db::Abort();
        // One notice is enough: if it is still open from an earlier choice, it is left where it
        // is.
        if (!K_WarningLastYearsF) {
            auto* w = new TK_TSGWarningLastYearsF(AnaForm);
            w->setAttribute(Qt::WA_DeleteOnClose);
            if (AnaForm) {
                const QRect r = AnaForm->frameGeometry();
                // Places the notice in the lower right corner of the main window. With the window
                // at the left screen edge, 1000 wide, and a notice 300 wide, its left side is at
                // 1000 - 300 - 40 = 660.
                w->move(r.left() + r.width() - w->width() - 40, r.top() + r.height() - w->height() - 25);
            }
            w->show();
            K_WarningLastYearsF = w;
        }
    } else if (K_WarningLastYearsF) {
        // Back on the last year, the notice no longer applies and is removed.
        delete K_WarningLastYearsF.data();
    }
    IsLastYear = no == count;
}

void TTessaroSirketGenel::ServerInfoYaz() {
    const QString file = ZtGenel->IniDizini() + QStringLiteral("ServerInfo.txt");
    {
        // The inner block destroys x before the file is read back. Its destructor writes the file
        // once more and would otherwise overwrite the shortened version made below.
        TTEntXML x;
        x.FZtGenel = ZtGenel;
        x.FSunucu = &Sunucu;
        x.StartXML(TTXType::Fatura, file, GetDatabaseAlias(ZtGenel->AliasOM, QStringLiteral("S")), AktifSubeKodu, {}, 0);
        x.AEnd();
        x.EndXML();
        x.SaveToFile();
    }
    QFile in(file);
    if (!in.open(QIODevice::ReadOnly)) return;
    QString text = QString::fromUtf8(in.readAll());
    in.close();
    if (text.startsWith(QChar(0xFEFF))) text.remove(0, 1);
    // Just the lines from <AYAR> to </AYAR> are kept; the rest of the document served only to have
    // the settings block produced.
    QStringList lines = text.split(QStringLiteral("\r\n"));
    while (!lines.isEmpty() && lines.first() != QLatin1String("<AYAR>")) lines.removeFirst();
    while (!lines.isEmpty() && lines.last() != QLatin1String("</AYAR>")) lines.removeLast();
    static const char* const docs[] = {"Tessaro7Ent", "Tessaro8Ent", "Tessaro9Ent"};
    for (QString& l : lines)
        if (l.contains(QLatin1String("<TRSVER>"))) {
            // TessaroVersion is used as the index, so the three versions must have the values 0, 1
            // and 2 in the order of docs.
            l = QStringLiteral("  <TRSVER><![CDATA[\"Bkz. ") + QLatin1String(docs[ZtGenel->TessaroVersion]) +
                QStringLiteral(" Doküman Genel Kurallar Madde 9\"]]></TRSVER>");
            break;
        }
    QSaveFile out(file);
    if (!out.open(QIODevice::WriteOnly)) return;
    // The file holds connection data, so access is cut to the owner before the first byte is
    // written, and set again on the final file after the commit.
    out.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    out.write("\xEF\xBB\xBF" + lines.join(QStringLiteral("\r\n")).toUtf8() + "\r\n");
    if (out.commit()) QFile::setPermissions(file, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
}

// ---- Connection address, one-time code, setup update ----

void TTessaroSirketGenel::HostPort(const QString& HostField, const QString& PortField, QString& Host, QString& Port) {
    const QString h = HostField.trimmed();
    const int slash = h.indexOf(QLatin1Char('/'));
    if (slash >= 0) {
        // With a slash, the part before it is the host and the port is the port field unchanged,
        // even when blank. SRV/3060 with port field 3055 gives SRV and 3055; the 3060 is not used
        // for this session.
        Host = h.left(slash);
        Port = PortField;
        return;
    }
    Host = h.isEmpty() ? QStringLiteral("127.0.0.1") : h;
    // The default port applies only to a host without a slash, just as a blank host then means
    // this machine.
    Port = PortField.trimmed().isEmpty() ? QStringLiteral("3055") : PortField.trimmed();
}

// Returns a six-digit code from 100000 to 999998 and throws std::runtime_error when the random
// generator fails, so there is no fallback to a guessable number.
QString TTessaroSirketGenel::TekKullanimlikKod() {
    // Rejection sampling keeps every code equally likely.
    constexpr quint32 span = 999998 - 100000 + 1;
    // The span is 899999 and the limit 4294795228, which is 4772 whole spans. The 172067 or so
    // values above it would favour the low codes, so a draw from there is repeated.
    constexpr quint32 limit = 0xFFFFFFFFu - (0xFFFFFFFFu % span);
    quint32 r = 0;
    do {
        if (RAND_bytes(reinterpret_cast<unsigned char*>(&r), sizeof r) != 1)
            throw std::runtime_error("Rastgele sayı üretilemedi.");
    } while (r >= limit);
    return QString::number(100000 + r % span);
}

// Checks a file against a detached SHA-256 signature. Each failure on the way, from an unreadable
// file to a bad key, gives false, so the caller needs to handle one result only.
bool TTessaroSirketGenel::ImzaDogrula(const QString& File, const QString& SigFile, const QString& PemKey) {
    QByteArray pem;
    if (PemKey.trimmed().startsWith(QLatin1String("-----BEGIN"))) {
        // A key from a settings file sits on one line with its breaks written as \n; PEM needs
        // real line breaks. Text that does not begin like a key is taken as a file path below.
        pem = PemKey.toLatin1().replace("\\n", "\n");
    } else {
        QFile k(PemKey);
        if (PemKey.trimmed().isEmpty() || !k.open(QIODevice::ReadOnly)) return false;
        pem = k.readAll();
    }
    QFile f(File), s(SigFile);
    if (!f.open(QIODevice::ReadOnly) || !s.open(QIODevice::ReadOnly)) return false;
    const QByteArray sig = s.readAll();
    // The buffer is not copied, so pem must live until the key has been read from it.
    BIO* bio = BIO_new_mem_buf(pem.constData(), int(pem.size()));
    EVP_PKEY* key = bio ? PEM_read_bio_PUBKEY(bio, nullptr, nullptr, nullptr) : nullptr;
    BIO_free(bio);
    if (!key) return false;
    EVP_MD_CTX* ctx = EVP_MD_CTX_new();
    bool ok = ctx && EVP_DigestVerifyInit(ctx, nullptr, EVP_sha256(), nullptr, key) == 1;
    // Feeds the file in pieces of 65536 bytes, so that a large setup is not held in memory whole.
    while (ok && !f.atEnd()) {
        const QByteArray chunk = f.read(1 << 16);
        ok = EVP_DigestVerifyUpdate(ctx, chunk.constData(), size_t(chunk.size())) == 1;
    }
    ok = ok && !sig.isEmpty() &&
         EVP_DigestVerifyFinal(ctx, reinterpret_cast<const unsigned char*>(sig.constData()), size_t(sig.size())) == 1;
    // Reached on success and failure alike once a key exists; the free function also takes a null
    // context.
    EVP_MD_CTX_free(ctx);
    EVP_PKEY_free(key);
    return ok;
}

bool TTessaroSirketGenel::PDownloadSetup(const QString& HostField) {
    QString host, port;
    HostPort(HostField, {}, host, port);
    // http only from the control panel this session speaks to, or from this
    // machine; any other address is refused before a request
    QString panel, panelPort;
    // The panel's address goes through the same rules as the requested host, so blank fields and
    // slashes do not make equal hosts look different.
    HostPort(GirisAlanlari.Host, {}, panel, panelPort);
    bool portOk = false;
    const uint updatePort = ZtGenel->Server_UpdatePort.trimmed().toUInt(&portOk);
    const QString url = QStringLiteral("http://%1:%2/%3")
                            .arg(host.contains(QLatin1Char(':')) ? QLatin1Char('[') + host + QLatin1Char(']') : host)
                            .arg(updatePort)
                            .arg(SetupFileName);
    const QUrl u(url);
    const bool buMakine = host == QLatin1String("127.0.0.1") || host == QLatin1String("::1") ||
                          host.compare(QLatin1String("localhost"), Qt::CaseInsensitive) == 0;
    // The address is parsed again and compared with its parts, so a host text that would shift the
    // real host or port is refused. IPv6 hosts were put in brackets above, as a URL requires, and
    // u.host() returns them without.
    if (!portOk || updatePort == 0 || updatePort > 65535 || !u.isValid() ||
        u.host().compare(host, Qt::CaseInsensitive) != 0 || u.port() != int(updatePort) ||
        (!buMakine && host.compare(panel, Qt::CaseInsensitive) != 0)) {
        ZtGenel->MesajBilgi(ZtGenel->_(QStringLiteral("Güncelleme adresi kabul edilmedi:")) + QLatin1Char(' ') + host +
                            QLatin1Char(':') + ZtGenel->Server_UpdatePort);
        return false;
    }
    const QString target = ZtGenel->TempDizini() + QStringLiteral("Setup.Exe");
    const QString sigFile = target + QStringLiteral(".sig");
    // Leftovers of an earlier attempt go first; otherwise an old setup or signature could be
    // checked in place of the new one.
    QFile::remove(target);
    QFile::remove(sigFile);
    QString error;
    const TDownloadError onError = [&error](const QString& e) { error = e; };
    const bool got = TDownload::DownloadWait(url, target, {}, onError, false);
    if (!got) {
        QFile::remove(target);
        ZtGenel->MesajBilgi(ZtGenel->_(QStringLiteral("Serverdan güncelleme dosyası alınamadı.")) + QLatin1Char('\n') + error);
        return false;
    }
    // The result is not needed: without a signature file ImzaDogrula returns false, as it does
    // with a blank key.
    TDownload::DownloadWait(url + QStringLiteral(".sig"), sigFile, {}, {}, false);
    const bool signedOk = ImzaDogrula(target, sigFile, kurulum::deger(QStringLiteral("GuncellemeImzaAnahtari"), {}));
    QFile::remove(sigFile);
    // A setup that fails the check is deleted before it could be started.
    if (!signedOk) {
        QFile::remove(target);
        ZtGenel->MesajBilgi(ZtGenel->_(QStringLiteral("Güncelleme dosyasının imzası doğrulanamadı.")));
        return false;
    }
    // From here on the program is closing, so these steps must stay behind the last return that
    // lets it continue.
    D_Sirket->Sirket_DB.SetConnected(false);
    ZtGenel->ProgramiKapat = true;
    if (K_PasswordF) K_PasswordF->close();
    QFile::setPermissions(target, QFile::permissions(target) | QFileDevice::ExeOwner);
    QString parent = TUtils::FolderAppParent();
    while (parent.endsWith(QLatin1Char('/')) && parent.size() > 1) parent.chop(1);
    // Installs without questions into the folder above the program; in the task list an
    // exclamation mark leaves a task out.
    const QStringList args{QStringLiteral("/NOCANCEL"), QStringLiteral("/SILENT"), QStringLiteral("/DIR=") + parent,
                           QStringLiteral("/TASKS=!fbserver,!officemessenger")};
    // ProgramBaslat, when set, takes the place of the real start. The process is detached so that
    // it outlives this program, which is why the setup file is not removed here.
    return ProgramBaslat ? ProgramBaslat(target, args) : QProcess::startDetached(target, args);
}

// ---- Company-list connection ----

bool TTessaroSirketGenel::VeritabaniKontrol() {
    if (ZtGenel->DatabaseType != dbtFirebird) {
        ZtGenel->MesajBilgi(ZtGenel->_(QStringLiteral("SQL Server veritabanı bu kurulumda desteklenmiyor.")));
        return false;
    }
    QLibrary lib(FbClientKutuphanesi);
    // Loading the client library is the test for an installed Firebird. It stays loaded after lib
    // is gone, because QLibrary unloads only on request.
    if (!lib.load()) {
        ZtGenel->MesajBilgi(ZtGenel->_(QStringLiteral("Öncelikle firebird veritabanı sistemini kurmalısınız.")));
        return false;
    }
    return true;
}

// Prepares the connection but does not open it. Must run after ReplyOku, which supplies the
// database user, password, character set and company alias used here.
void TTessaroSirketGenel::SirketBaglantisiKur(const QString& HostField, const QString& PortField,
                                              const QString& UserName, const QString& Password) {
    TZtTessaroGenelCmp& g = *ZtGenel;
    QString host = HostField.trimmed();
    if (const int slash = host.indexOf(QLatin1Char('/')); slash >= 0) host = host.left(slash);
    if (host.isEmpty()) host = QStringLiteral("127.0.0.1");
    TZtAdConnection& c = D_Sirket->Sirket_DB;
    // Closed before its parameters are cleared, so an open session does not have them changed
    // underneath.
    c.SetConnected(false);
    c.clearParams();
    c.SetDriverName(QStringLiteral("IB"));
    c.setParam(QStringLiteral("Database"), GetDatabaseAlias(g.AliasSirket, QString()));
    c.setParam(QStringLiteral("Server"), host);
    c.setParam(QStringLiteral("Protocol"), QStringLiteral("TCPIP"));
    c.setParam(QStringLiteral("CharacterSet"), g.DBCharSet);
    c.setParam(QStringLiteral("User_Name"), g.DBUserName);
    c.setParam(QStringLiteral("Password"), g.DBPassword);
    // Keeps the field as typed, slash part included, while DBServer below gets the bare host.
    g.Server_IP = HostField.trimmed().isEmpty() ? QStringLiteral("127.0.0.1") : HostField.trimmed();
    g.Server_Port = PortField.trimmed().isEmpty() ? QStringLiteral("3055") : PortField;
    g.LoginUserName = UserName.compare(QLatin1String("sysdba"), Qt::CaseInsensitive) == 0 ? QStringLiteral("SYSDBA") : UserName;
    g.LoginUserPass = Password;
    g.DBServer = host;
    // Full rights need both the database user's name and its password. SYSDBA was put in capitals
    // above so that this exact comparison does not depend on how it was typed.
    g.Yetkili = g.LoginUserName == g.DBUserName && TUtils::MD5(Password) == TUtils::MD5(g.DBPassword);
}

// ---- Forms ----

QString TTessaroSirketGenel::MuhTipiKosulu(const QString& Prefix) const {
    // Returns a piece of SQL that starts with AND, so it must follow an existing condition. GM
    // with the prefix S. gives " AND S.MUH_TIPI=1"; programs not listed here get an empty string
    // and see all companies.
    const QString m = Prefix + QStringLiteral("MUH_TIPI");
    // general-accounting, business-book and e-ledger programs; the front
    // accounting programs by the modules the server has
    if (ProgramKodu == QLatin1String("GM")) return QStringLiteral(" AND ") + m + QStringLiteral("=1");
    if (ProgramKodu == QLatin1String("IM")) return QStringLiteral(" AND ") + m + QStringLiteral("=2");
    if (ProgramKodu == QLatin1String("ED"))
        return QStringLiteral(" AND ") + m + QStringLiteral("=1 AND ") + Prefix + QStringLiteral("EDEFTER_KULLAN=1");
    if (ProgramKodu == QLatin1String("BY")) {
        // Filters only when exactly one of the two modules is installed; with both or neither, the
        // company type does not matter.
        if (Sunucu.GMYuklu && !Sunucu.IMYuklu) return QStringLiteral(" AND ") + m + QStringLiteral("=1");
        if (Sunucu.IMYuklu && !Sunucu.GMYuklu) return QStringLiteral(" AND ") + m + QStringLiteral("=2");
    }
    return {};
}

bool TTessaroSirketGenel::ExecutePasswordForm(const QStringList& Args, bool ProgramIlk) {
    std::unique_ptr<TK_TSGPasswordBaseF> f;
    QWidget* ust = AnaForm;
    switch (ZtGenel->TessaroVersion) {
    case TesVrs9: f = std::make_unique<TK_TSGPassWord9F>(*this, ust); break;
    case TesVrs8: f = std::make_unique<TK_TSGPassWord8F>(*this, ust); break;
    default: f = std::make_unique<TK_TSGPasswordF>(*this, ust); break;
    }
    f->Args = Args;
    f->ProgramIlk = ProgramIlk;
    const bool ok = f->exec() == QDialog::Accepted;
    // Cleared before the form is destroyed. From then on SendLoginRequest repeats the kept
    // request, and a closed session starts the reconnect timer.
    K_PasswordF = nullptr;
    return ok;
}

bool TTessaroSirketGenel::ExecuteSirketSecForm(bool DigerSirketSec, const QString& Caption) {
    std::unique_ptr<TK_TSGSirketSecF> f = ZtGenel->TessaroVersion == TesVrs9
                                              ? std::make_unique<TK_TSGSirketSec9F>(*this, AnaForm)
                                              : std::make_unique<TK_TSGSirketSecF>(*this, false, AnaForm);
    // The options are set before exec, which does not return until the form is closed.
    f->DigerSirketSec = DigerSirketSec;
    if (!Caption.isEmpty()) f->setWindowTitle(Caption);
    return f->exec() == QDialog::Accepted;
}

qint64 TTessaroSirketGenel::ExecuteSirketAraForm() {
    TA_TSGSirketAramaF f(*this, AnaForm);
    f.exec();
    // The dialog's own result is ignored; whether something was chosen has to be read from the
    // value of Aktar.
    return f.Aktar;
}
