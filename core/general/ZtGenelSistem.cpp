// The machine, the operating system and the database server: function
// libraries beside the engine, client version, names, addresses, processes.
#include "core/general/ZtGenel.h"

#include "core/util/Sntp.h"
#include "core/util/TSabitler.h"
#include "core/util/TUtils.h"
#include "core/util/ZtKurulum.h"
#include "platform/Processes.h"
#include "platform/ProgramFolder.h"
#include "platform/db/Abort.h"
#include "platform/db/ServiceManager.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHostInfo>
#include <QNetworkDatagram>
#include <QNetworkInterface>
#include <QProcess>
#include <QSysInfo>
#include <QTemporaryFile>
#include <QUdpSocket>
#include <QUrl>
#include <dlfcn.h>
#include <firebird/Interface.h>
#include <pwd.h>
#include <stdexcept>
#include <unistd.h>

// The default ends the process at once: _exit runs no destructors and no atexit handlers and
// flushes no stdio buffers. Anything that has to be saved must be written before
// ApplicationTerminate is called, or the hook replaced by one that closes in order.
std::function<void()> TZtGenelCmp::OnApplicationTerminate = [] { _exit(0); };
// Starts out empty. The update component has to register its function here before
// WebdeSurumKontrol can be used.
TZtGenelCmp::TSurumKontrol TZtGenelCmp::SurumKontrolKaydi;

namespace {

// Copies Source over Target through a temporary file beside it and a rename;
// false when any step fails (the temporary file is removed).
bool replaceFile(const QString& Source, const QString& Target) {
    QFile in(Source);
    if (!in.open(QIODevice::ReadOnly)) return false;
    // The temporary file sits in the target's own folder because rename works only within one file
    // system.
    QTemporaryFile tmp(QFileInfo(Target).absolutePath() + QStringLiteral("/.") + QFileInfo(Target).fileName() +
                       QStringLiteral(".XXXXXX"));
    if (!tmp.open()) return false;
    const QByteArray data = in.readAll();
    // A short write or a failed flush, on a full disk for example, is caught here while the old
    // target is still intact.
    if (tmp.write(data) != data.size() || !tmp.flush()) return false;
    // QTemporaryFile creates its file for the owner alone. Without the source's permissions, a
    // server running under another account could not load the library.
    tmp.setPermissions(in.permissions());
    tmp.close();
    // The rename swaps the file in one step: readers find the old or the new library, not half of
    // one, and a process that has the old one loaded keeps it.
    if (::rename(QFile::encodeName(tmp.fileName()).constData(), QFile::encodeName(Target).constData()) != 0)
        return false;
    // After the rename the temporary name is gone, so there is nothing left to remove. On the
    // earlier returns automatic removal is still on and cleans up.
    tmp.setAutoRemove(false);
    return true;
}

} // namespace

QString TZtGenelCmp::GetFileProductVersion(const QString& FileName) {
    return TUtils::ExeVersion(FileName, QStringLiteral("ProductVersion"));
}

// Asks the running server for its root folder, so the server must be up and accept FBPassword. The
// path is one on the server's machine.
QString TZtGenelCmp::GetFirebirdPath(const QString& FBPassword) {
    db::ServiceManager sm;
    sm.password = FBPassword;
    QString root = sm.serverEnvironment();
    sm.detach();
    return root;
}

void TZtGenelCmp::FirebirdUDFKopyala(const QStringList& Files, const QString& FBPassword) {
    // "UDF" is appended without a separator, so the path has to end with one. The folder is then
    // used as a local one, which requires the program to run on the server's machine.
    UDFKlasorunuGuncelle(GetFirebirdPath(FBPassword) + QStringLiteral("UDF"), Files);
}

// Brings each library in the folder to the version of its source file. Libraries with an equal
// version are left alone, so repeated calls cost only the comparison. The first one that can't be
// brought up to date stops the run.
void TZtGenelCmp::UDFKlasorunuGuncelle(const QString& udf, const QStringList& Files) {
    QDir().mkpath(udf);
    for (const QString& S : Files) {
        const QString D = udf + QLatin1Char('/') + QFileInfo(S).fileName();
        const QString vs = GetFileProductVersion(S);
        // Each library is compared: a stale one left by a failed copy is repaired too.
        if (QFile::exists(D) && GetFileProductVersion(D) == vs) continue;
        // The return value is not used: the check that follows looks at what is really in the
        // folder, which is what the program depends on.
        replaceFile(S, D);
        if (QFile::exists(D) && GetFileProductVersion(D) == vs) continue;
        // The text is translated with "%s" still in it and the file name is put in afterwards. One
        // translation entry serves all libraries, and it has to keep the "%s".
        MesajBilgi(_(QStringLiteral("Dikkat : Programın çalışması için gerekli olan \"%s\" dosyası kopyalanamadı "
                                    "(güvenlik seviyesi yazılımlarından kaynaklanabilir).^M"))
                           .replace(QLatin1String("%s"), QFileInfo(S).fileName()) +
                       _(QStringLiteral("Programın çalışmaya devam edebilmesi için aşağıdaki dosyayı belirtilen hedefe "
                                        "kopyalayınız.")) +
                       QStringLiteral("\r\n") + _(QStringLiteral("Kaynak Dosya")) + QStringLiteral(" : ") +
                       QFileInfo(S).absoluteFilePath() + QStringLiteral("\r\n") + _(QStringLiteral("Hedef Klasör")) +
                       QStringLiteral(" : ") + udf,
                   MesajTipi);
        // Opens the target folder and then the source folder, so the user can do the copy by hand
        // as the message asks.
        QDesktopServices::openUrl(QUrl::fromLocalFile(udf));
        QDesktopServices::openUrl(QUrl::fromLocalFile(QFileInfo(S).absolutePath()));
        db::Abort();
    }
}

// Asks the loader which file a known client function came from, and so finds the library really in
// use, not one that merely lies on the search path. Symbolic links are resolved to the real file.
// The result is empty when the loader can't tell.
QString TZtGenelCmp::FirebirdClientPath() {
    Dl_info info{};
    if (!dladdr(reinterpret_cast<void*>(&Firebird::fb_get_master_interface), &info) || !info.dli_fname) return {};
    return QFileInfo(QFile::decodeName(info.dli_fname)).canonicalFilePath();
}

bool TZtGenelCmp::FirebirdSurumKontrol() {
    const QString v = GetFileProductVersion(FirebirdClientPath());
    // The dot at the end matters: "3.0.7" passes, while "3.01" and "4.0.1" do not. An empty
    // version, from a library that could not be found, is refused too.
    if (v.startsWith(QLatin1String("3.0."))) return true;
    MesajBilgi(QStringLiteral("Uyumsuz firebird sürümü : \r\nKullanılan Sürüm : ") + v +
                   QStringLiteral("\r\nGerekli Sürüm : 3.0.xxxx"),
               1);
    QDesktopServices::openUrl(QUrl::fromLocalFile(ProgramDizini() + QStringLiteral("FIREBIRD2KURULUM.TXT")));
    return false;
}

// Reads a reply in which names and values alternate, separated by semicolons. After the first
// three characters are cut, SERVERNAME;PC1;INSTANCENAME;SQLEXPRESS adds PC1\SQLEXPRESS. Names not
// asked for are read and dropped, and everything is in upper case, including the result.
void TZtGenelCmp::SQLServerCevapOku(const QByteArray& Cevap, QStringList& aList) {
    const QString text = QString::fromLatin1(Cevap).toUpper().mid(3);
    QString name, server, instance;
    bool haveName = false;
    for (const QString& item : text.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        // haveName tells whether the next item is a name or the value that belongs to it; it flips
        // with each item.
        if (!haveName) {
            name = item;
            haveName = true;
            continue;
        }
        haveName = false;
        if (name == QLatin1String("SERVERNAME")) server = item;
        if (name == QLatin1String("INSTANCENAME")) instance = item;
        // An entry is complete when both parts are known. Clearing them lets one reply carry
        // several instances without mixing their names.
        if (!server.isEmpty() && !instance.isEmpty()) {
            aList << (instance == QLatin1String("MSSQLSERVER") ? QStringLiteral("(local)") : server + QLatin1Char('\\') + instance);
            server.clear();
            instance.clear();
        }
    }
}

// Sends one byte to UDP port 1434, where the SQL Server Browser listens, and gathers the replies.
// The call blocks: a broadcast goes on until five seconds pass in silence or a round brings no
// data, so keep it out of time-critical code. Old entries of aList are cleared first.
void TZtGenelCmp::FindSQLServers(QStringList& aList, bool OnlyLocalMachine) {
    aList.clear();
    QUdpSocket s;
    const QHostAddress to = OnlyLocalMachine ? QHostAddress(GetLocalIP()) : QHostAddress::Broadcast;
    // GetLocalIP may be empty, which makes the address null. The list then stays empty, as it does
    // when the send fails.
    if (to.isNull() || s.writeDatagram(QByteArray(1, char(2)), to, 1434) != 1) return;
    for (;;) {
        if (!s.waitForReadyRead(5000)) break;
        bool any = false;
        while (s.hasPendingDatagrams()) {
            const QNetworkDatagram d = s.receiveDatagram();
            if (d.data().isEmpty()) continue;
            any = true;
            SQLServerCevapOku(d.data(), aList);
        }
        // One machine is finished after its first round of replies. With a broadcast other servers
        // may still answer, so the wait starts again.
        if (OnlyLocalMachine || !any) break;
    }
}

TWindowsVersion TZtGenelCmp::WindowsVersionFrom(const QString& Caption, const QString& Version) {
    // Only the first two parts count: "10.0.19045" becomes "10.0" and, without "server" in
    // Caption, gives wvWindows10.
    const QString v = Version.section(QLatin1Char('.'), 0, 1);
    const bool server = Caption.toLower().contains(QLatin1String("server"));
    struct Row {
        const char* v;
        TWindowsVersion server, workstation;
    };
    // Where both columns hold the same value, Caption makes no difference. A new version needs its
    // row here, or it falls through to the numeric test.
    static const Row rows[] = {{"4.0", wvNT40, wvWin95},           {"4.1", wvWin98, wvWin98},
                               {"4.9", wvWinME, wvWinME},          {"5.0", wvServer2000, wvServer2000},
                               {"5.1", wvWinXP, wvWinXP},          {"5.2", wvServer2003, wvWinXP64},
                               {"6.0", wvServer2008, wvVista},     {"6.1", wvServer2008R2, wvWindows7},
                               {"6.2", wvServer2012, wvWindows8},  {"6.3", wvServer2012R2, wvWindows81},
                               {"10.0", wvServer2019, wvWindows10}};
    for (const Row& r : rows)
        if (v == QLatin1String(r.v)) return server ? r.server : r.workstation;
    bool ok = false;
    const double n = v.toDouble(&ok);
    // "11.0" gives wvNewer and "3.5" gives wvOlder. Text that is no number, the empty string
    // included, also counts as wvOlder.
    return ok && n > 10 ? wvNewer : wvOlder;
}

// There is no management service here, so the version cannot be asked.
TWindowsVersion TZtGenelCmp::GetWindowsVersion() { return wvOlder; }

bool TZtGenelCmp::ProgramOSControl(TWindowsVersion MaxVers, const QString& ProgramAdi) {
    // Compares by the order of the enum values, so new ones must be inserted in order of age.
    // MaxVers itself is still allowed.
    if (MaxVers >= GetWindowsVersion()) return true;
    MesajBilgi(_(QStringLiteral("%s kullandığınız işletim sistemini desteklememektedir.^MLütfen DRAVOSEN yetkili "
                                "birimleriyle irtibata geçiniz."))
                   .replace(QLatin1String("%s"), ProgramAdi),
               1);
    return false;
}

// Looks at the processor architecture the system reports, not at how the program was built:
// "x86_64" and "arm64" match, "i386" does not.
bool TZtGenelCmp::Is64BitOS() { return QSysInfo::currentCpuArchitecture().contains(QLatin1String("64")); }

QString TZtGenelCmp::GetMachine() { return QSysInfo::machineHostName(); }

QString TZtGenelCmp::GetWindowsCurrentUser() {
    // Uses the effective user, whose rights the process has. The record belongs to the C library
    // and may be overwritten by the next lookup, so the name is copied at once.
    const passwd* pw = getpwuid(geteuid());
    return pw && pw->pw_name ? QString::fromLocal8Bit(pw->pw_name).left(1024) : QString();
}

// Looks up the machine's own name and keeps the last IPv4 address of the answer. It blocks during
// the lookup and is empty when there is no IPv4 address.
QString TZtGenelCmp::GetLocalIP() {
    const QHostInfo info = QHostInfo::fromName(QHostInfo::localHostName());
    QString last;
    for (const QHostAddress& a : info.addresses())
        if (a.protocol() == QAbstractSocket::IPv4Protocol) last = a.toString();
    return last;
}

// Takes the first interface, in the order the system lists them, that is not loopback and has a
// real address. The order may change as adapters come and go, so the value is no lasting identity
// of the machine.
QString TZtGenelCmp::GetMACAddress() {
    for (const QNetworkInterface& i : QNetworkInterface::allInterfaces())
        if (!(i.flags() & QNetworkInterface::IsLoopBack) && !i.hardwareAddress().isEmpty() &&
            i.hardwareAddress() != QLatin1String("00:00:00:00:00:00"))
            return i.hardwareAddress();
    return {};
}

QString TZtGenelCmp::GetOrigin(const QString& Origin) { return QString(Origin).remove(QLatin1Char('"')); }

// Cuts the instance name: "PC1\SQLEXPRESS" gives "PC1", and a name without a backslash stays
// whole.
QString TZtGenelCmp::KPServer() const { return DBServer.section(QLatin1Char('\\'), 0, 0); }

int TZtGenelCmp::CalisanProgramSay(const QString& ExeName) { return int(platform::processesNamed(ExeName).size()); }

int TZtGenelCmp::GetTerServExeCount() {
    // Outside a terminal session 0 means "not applicable", not that no copy is running.
    if (!IsTerminalSession()) return 0;
    return CalisanProgramSay(QFileInfo(platform::programFile()).fileName());
}

void TZtGenelCmp::ApplicationTerminate() {
    // With an empty hook the call simply returns, so code after it must not assume that the
    // process has ended.
    if (OnApplicationTerminate) OnApplicationTerminate();
}

void TZtGenelCmp::ApplicationRestart() {
    // The first argument is the program's own name and is left out, as startDetached takes the
    // program separately. The new process starts before this one ends, so both may exist for a
    // moment and compete for locked files.
    QProcess::startDetached(platform::programFile(), QCoreApplication::arguments().mid(1));
    ApplicationTerminate();
}

bool TZtGenelCmp::WebdeSurumKontrol(const QString& aProgKodu, const QString& aProgAdi, const QString& aVersiyon) {
    // A missing registration is an error in the program's setup, so it is raised as a logic_error
    // and not reported as "no update".
    if (!SurumKontrolKaydi)
        throw std::logic_error("Sürüm denetimi kurulu değil: güncelleme denetimi bileşeni kaydedilmedi.");
    return SurumKontrolKaydi(*this, IniDizini() + QStringLiteral("Vers.ZTK"), aProgKodu, aProgAdi, aVersiyon);
}

int TZtGenelCmp::GetTessaroVersion() { return Sabitler().TessaroVersion(); }

QDateTime TZtTessaroGenelCmp::GetInternetTime() const {
    // The server list comes from kurulum. The fixed date of 1 January 2000 lies too far back to be
    // mistaken for the current time.
    return sntp::firstAnswer(kurulum::saatSunuculari(), 3000, 5, QDateTime(QDate(2000, 1, 1), QTime(0, 0)));
}
