// Dataset rights, offline and branch guards, the forced log-out, integrator
// support dates and the user context for database triggers.
#include "core/data/ZtAdConnection.h"
#include "core/data/ZtAdQuery.h"
#include "core/general/ZtGenel.h"
#include "platform/db/Abort.h"
#include "platform/db/DataSet.h"
#include "platform/db/SqlQuery.h"
#include "platform/db/Statement.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QFile>
#include <QHostAddress>
#include <QKeyEvent>
#include <QLocale>
#include <QProcess>
#include <QRegularExpression>
#include <QTcpServer>
#include <QWidget>

// Decides what the logged-in user may do with a record and carries out several session-wide
// actions. The record guards read the user, the rights lists and the branch or offline state from
// members; DataSetYetkiKontrol answers with a bool, while OfflineDataKontrol and SubeKayitKontrol
// return nothing and stop the action through MesajBilgiExit or db::Abort. The integrator dates
// start from the code for an index of 1 to 5, look it up in ServerSettings and fall back to the
// server date. CreateAuditConstsOnDB has to run on each connection whose triggers need the user
// name, since what it stores belongs to that database session.
QString TZtGenelCmp::EDevletEntegratorStr(int AIntegratorIndex) {
    static const char* const codes[] = {"DTP", "EDM", "IZIBIZ", "QNB", "SUPER"};
    return AIntegratorIndex >= 1 && AIntegratorIndex <= 5 ? QString::fromLatin1(codes[AIntegratorIndex - 1])
                                                          : QString();
}

void TZtGenelCmp::CreateAuditConstsOnDB(TZtAdConnection& aConnection) {
    if (DatabaseType == dbtFirebird) {
        // USER_SESSION variables live as long as the connection, so triggers can read the name in
        // later transactions too.
        SQLCalistir1(aConnection,
                     QStringLiteral("SELECT RDB$SET_CONTEXT('USER_SESSION', 'USER_NAME', %1) FROM RDB$DATABASE")
                         .arg(db::quoteLiteral(LoginUserName)),
                     QVariant());
        return;
    }
    // The table name carries the session number: session 57 uses ##SESSION_INFO_57. It has to be a
    // global temporary table, because a local one created inside EXEC would vanish when that inner
    // batch ends. Session numbers are reused, hence the drop of a leftover table first. The name
    // goes in as a parameter of sp_executesql, so quotes in it need no second escaping, and it is
    // cut to 32 characters.
    const QString batch =
        QStringLiteral("DECLARE @TABLENAME NVARCHAR(32), @SQL NVARCHAR(1000), @USER NVARCHAR(32); "
                       "SET @USER = %1; "
                       "SET @TABLENAME = '##SESSION_INFO_' + CAST(@@SPID AS NVARCHAR(10)); "
                       "IF OBJECT_ID('tempdb..' + @TABLENAME) IS NOT NULL EXEC('DROP TABLE ' + @TABLENAME); "
                       "EXEC('CREATE TABLE ' + @TABLENAME + ' (USER_NAME NVARCHAR(32))'); "
                       "SET @SQL = 'INSERT INTO ' + @TABLENAME + ' (USER_NAME) VALUES (@U)'; "
                       "EXEC sp_executesql @SQL, N'@U NVARCHAR(32)', @U = @USER;")
            .arg(db::quoteLiteral(LoginUserName));
    SQLCalistir1(aConnection, batch, QVariant(), true, true);
}

// ---- TZtTessaroGenelCmp ----

bool TZtTessaroGenelCmp::YetkiKontrol(const QString& YetkiAdi, bool YetkiliyiDahilEt) const {
    if (YetkiliyiDahilEt && Yetkili) return true;
    return PersonelYetkiList.contains(YetkiAdi, Qt::CaseInsensitive);
}

// Tests in order: Yetkili passes at once, then the named right for the action is needed, then the
// rules on records of other users. A refusal shows its message on Control and returns false;
// nothing is thrown, so the caller must act on the result.
bool TZtTessaroGenelCmp::DataSetYetkiKontrol(TDsYetkiKontrol Drm, const QString& YetkiName, QWidget* Control,
                                             const QString& DigerKulYet, const QString& DBKaydeden,
                                             const QString& DBDegistiren) {
    if (Yetkili) return true;
    const QString head = _(QStringLiteral("Kullanıcı")) + QStringLiteral(" : ") + PersonelAdi + QLatin1Char(' ') +
                         PersonelSoyadi + QStringLiteral("\r\n");
    if (!YetkiKontrol(YetkiName, true)) {
        // Indexed by Drm, so the values of TDsYetkiKontrol must stay 0 for adding, 1 for editing
        // and 2 for deleting.
        static const char* const reasons[] = {"Kayıt eklemek için yetkiniz yok.", "Kayıt düzenlemek için yetkiniz yok.",
                                              "Kayıt silmek için yetkiniz yok."};
        MesajBilgi(head + _(QString::fromUtf8(reasons[Drm])), MesajTipi, Control);
        return false;
    }
    const QString other = head + _(QStringLiteral("Diğer kullanıcılara ait kayıtları^Mdüzenleme/silme yetkiniz yok."));
    const QString kaydeden = DBKaydeden.trimmed(), degistiren = DBDegistiren.trimmed();
    // Any one of three grounds refuses. An empty DigerKulYet switches off the first, and an empty
    // personnel list means no restriction for the other two. If U1 is logged in, the record was
    // saved by U2 and Yetki_Kayd_Personeller holds only U3, the second ground refuses.
    const bool refused =
        (!DigerKulYet.isEmpty() && DBKaydeden != LoginUserName && !YetkiKontrol(DigerKulYet, true)) ||
        (!kaydeden.isEmpty() && kaydeden != LoginUserName && !Yetki_Kayd_Personeller.isEmpty() &&
         !Yetki_Kayd_Personeller.contains(kaydeden, Qt::CaseInsensitive)) ||
        (!degistiren.isEmpty() && degistiren != LoginUserName && !Yetki_Degs_Personeller.isEmpty() &&
         !Yetki_Degs_Personeller.contains(degistiren, Qt::CaseInsensitive));
    if (refused) {
        MesajBilgiB(other, Control);
        return false;
    }
    return true;
}

void TZtTessaroGenelCmp::OfflineDataKontrol(db::DataSet& Ds, QWidget* Control, bool InsYetkiYok) {
    if (!OffLineMode) return;
    const db::Field* f = Ds.findField(QStringLiteral("OFFLINE_DURUM"));
    // A dataset without the field, or a null in it, counts as 0, so neither of the two status
    // checks below applies. InsYetkiYok is tested first and does not depend on the record.
    const int durum = f && !f->isNull() ? f->asInteger() : 0;
    MesajBilgiExit(InsYetkiYok, _(QStringLiteral("Offline modda iken bu bölümde veri girişi/silme işlemi yapılamaz.")),
                   MesajTipi, Control);
    MesajBilgiExit(f && durum == 10,
                   _(QStringLiteral("Merkezden gelen veriler üzerinde düzenleme/silme işlemi yapılamaz.")), MesajTipi,
                   Control);
    MesajBilgiExit(f && durum == 20,
                   _(QStringLiteral("Merkeze gönderilmiş veriler üzerinde düzenleme/silme işlemi yapılamaz.")),
                   MesajTipi, Control);
}

void TZtTessaroGenelCmp::SubeKayitKontrol(const QString& VTSube, const QString& AktifSube, QWidget* Control,
                                          bool aDigerSubeDuzenle) {
    // There is nothing to check with a single branch, without an active branch, or when the record
    // belongs to the active one.
    if (SubeSayisi <= 1 || AktifSube.isEmpty() || VTSube == AktifSube) return;
    if (!aDigerSubeDuzenle) {
        MesajBilgiExit(true, _(QStringLiteral("Sadece aktif şubeye ait kayıtlarda işlem yapabilirsiniz.")), MesajTipi,
                       Control);
        return;
    }
    // With aDigerSubeDuzenle the user decides. Answering No raises the silent abort, which ends
    // the caller's action; otherwise the method returns normally.
    if (MesajYESNO(_(QStringLiteral("Farklı bir şubenin kaydı düzenlemeye alınacaktır!")) + QStringLiteral("\r\n") +
                       _(QStringLiteral("Devam etmek istiyor musunuz?")),
                   256, 32) == mrNo)
        db::Abort();
}

// With true it does not return until ChildFormClose reports success, handling events for up to 50
// ms between attempts. With false it puts the saved message hook back, so it belongs after a call
// with true.
void TZtTessaroGenelCmp::SetZorlaOturumKapat(bool Value) {
    FZorlaOturumKapat = Value;
    if (Value) {
        if (FOnMessageHook) FOnMessageHookTemp = FOnMessageHook;
        // While the forced closing runs, every message that reaches the hook is accepted and
        // answered with mrNo, so no reply from the user is needed.
        FOnMessageHook = [](bool& accept, TMesajHookType, const QString&, int& result) {
            accept = true;
            result = mrNo;
        };
        while (!ChildFormClose(MainForm)) QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
        return;
    }
    FOnMessageHook = FOnMessageHookTemp;
    FOnMessageHookTemp = nullptr;
}

// Tells whether the port can be bound on all IPv4 addresses right now, by listening on it for a
// moment. Text that is not a number, or is outside 0 to 65535, gives false. The port is released
// before returning, so the answer holds only for that moment.
bool TZtTessaroGenelCmp::Portkontrol(const QString& APort) {
    bool ok = false;
    const int port = APort.trimmed().toInt(&ok);
    if (!ok || port < 0 || port > 65535) return false;
    QTcpServer server;
    const bool free = server.listen(QHostAddress::AnyIPv4, quint16(port));
    server.close();
    return free;
}

QDate TZtTessaroGenelCmp::EntegratorSonKullanimTarihi(int AIntegratorType) const {
    const QDate server = ServerDate.date();
    try {
        const QString key = EDevletEntegratorStr(AIntegratorType);
        if (key.isEmpty()) return server;
        QString value;
        for (const QString& line : ServerSettings) {
            const int eq = int(line.indexOf(QLatin1Char('=')));
            // The loop runs to the end, so the last line with the key wins. For index 2 the key is
            // EDM, and lines without a name before the equals sign are passed over.
            if (eq > 0 && line.left(eq).trimmed().compare(key, Qt::CaseInsensitive) == 0) value = line.mid(eq + 1);
        }
        const QDate d = QDate::fromString(value.trimmed(), QStringLiteral("d.MM.yyyy"));
        // The second format accepts a month without a leading zero, such as 5.3. for 5.03. in the
        // first.
        const QDate d2 = d.isValid() ? d : QDate::fromString(value.trimmed(), QStringLiteral("d.M.yyyy"));
        return d2.isValid() ? d2 : server;
    } catch (...) {
        return server;
    }
}

bool TZtTessaroGenelCmp::EntegratorSonKullanimTarihiKontrol(int AIntegratorType) const {
    try {
        // The comparison is strict, so the last day itself does not yet count as expired. When no
        // date is found, the server date is compared with itself and the result is false.
        return EntegratorSonKullanimTarihi(AIntegratorType) < ServerDate.date();
    } catch (...) {
        return false;
    }
}

// Runs the stored procedure DEPO_ENVANTERI and fetches no rows itself. The arguments do not come
// in the order of the parameters: Sart goes to P3, KPBDVZAyir to P6 and DonemselIst to P11, so a
// new argument must be matched by number.
void TZtTessaroGenelCmp::ExecOMDepoEnvanteri(TZtAdQuery& Query, qint64 UserId, qint16 MaliyetTipi, qint16 KPBDVZAyir,
                                             qint16 SadeceMikEnv, qint16 AnaStokEnv, qint16 DonemselIst,
                                             qint16 DevirleriEkle, const QString& Sart, long double KalanMiktar,
                                             const QString& Hesap, const QString& IlkTarih, const QString& SonTarih,
                                             const QString& SubeKoduSart) {
    Query.close();
    Query.setSql(QStringLiteral(
        "EXECUTE PROCEDURE DEPO_ENVANTERI :P1,:P2,:P3,:P4,:P5,:P6,:P7,:P8,:P9,:P10,:P11,:P12,:P13;"));
    Query.paramByName(QStringLiteral("P1")).setAsLargeInt(UserId);
    Query.paramByName(QStringLiteral("P2")).setAsInteger(MaliyetTipi);
    Query.paramByName(QStringLiteral("P3")).setAsString(QLatin1Char(' ') + Sart);
    Query.paramByName(QStringLiteral("P4")).setAsFloat(double(KalanMiktar));
    Query.paramByName(QStringLiteral("P5")).setAsString(Hesap);
    Query.paramByName(QStringLiteral("P6")).setAsInteger(KPBDVZAyir);
    Query.paramByName(QStringLiteral("P7")).setAsInteger(SadeceMikEnv);
    Query.paramByName(QStringLiteral("P8")).setAsInteger(AnaStokEnv);
    Query.paramByName(QStringLiteral("P9")).setAsString(QLatin1Char(' ') + IlkTarih);
    Query.paramByName(QStringLiteral("P10")).setAsString(QLatin1Char(' ') + SonTarih);
    Query.paramByName(QStringLiteral("P11")).setAsInteger(DonemselIst);
    Query.paramByName(QStringLiteral("P12")).setAsString(QLatin1Char(' ') + SubeKoduSart);
    Query.paramByName(QStringLiteral("P13")).setAsInteger(DevirleriEkle);
    Query.execSql();
}

QString TZtTessaroGenelCmp::GMHesapKoduAyikla(const QString& HesapKodu) {
    QString s = HesapKodu;
    while (s.startsWith(QLatin1Char(' '))) s.remove(0, 1);
    // Splits after the third character, then leaves single blanks only: "12001" gives "120 01",
    // and "  120  01 5" gives "120 01 5". Leading blanks were removed first so that the three
    // characters counted belong to the code. A code of three characters or fewer comes back
    // without a trailing blank.
    QString r = s.left(3).trimmed() + QLatin1Char(' ') + s.mid(3).trimmed();
    return r.simplified();
}

void TZtTessaroGenelCmp::GMHesapKoduKeyPress(QWidget* Control, QChar& Key) {
    // Converted before the test, because only capital letters pass it. 8, 9 and 13 are backspace,
    // tab and enter.
    Key = CharFUpEng(Key);
    const ushort k = Key.unicode();
    const bool allowed = k == 8 || k == 9 || k == 13 || k == 32 || (k >= '0' && k <= '9') || (k >= 'A' && k <= 'Z');
    if (!allowed) {
        Key = QChar();
        MesajBilgi(_(QStringLiteral("Dikkat : Hesap kodunda 0-9,A-Z ve boşluk karakterini kullanabilirsiniz.")),
                   MesajTipi, Control);
    } else if (k == 32 && Control && Control->property("text").toString().endsWith(QLatin1Char(' '))) {
        // A null character tells the caller to drop the key. A second blank in a row is refused
        // without a message, in keeping with the single blanks GMHesapKoduAyikla produces.
        Key = QChar();
    }
    if (Key.unicode() == 13 && Control) {
        // Enter acts as Tab. The event is queued and Qt deletes it after delivery, so it must come
        // from new and not be freed here.
        QCoreApplication::postEvent(Control, new QKeyEvent(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier));
    }
}

// Without AInstall it starts the program in the background and returns true without waiting. With
// AInstall it handles each program code once, waits for the program to end and returns whether the
// user then answered Yes. UtilsDizini must end with a separator, as the file names are appended
// directly.
bool TZtTessaroGenelCmp::T9ClientUpgradeRun(bool AInstall, const QString& AProgKod) {
    const QString exe = UtilsDizini() + QStringLiteral("T9ClientUpgrade.exe");
    const QString list = UtilsDizini() + QStringLiteral("SorT9ClientUpgrade.txt");
    const QString marker = UtilsDizini() + QStringLiteral("SuccessT9ClientUpgrade.txt");
    if (!QFile::exists(exe)) {
        if (!AInstall) MesajBilgi(_(QStringLiteral("T9ClientUpgrade.exe bulunamadı!")), 2);
        return false;
    }
    if (!AInstall) {
        QProcess::startDetached(exe, {QStringLiteral("1"), AProgKod});
        return true;
    }
    QStringList codes;
    QFile lf(list);
    if (lf.open(QIODevice::ReadOnly | QIODevice::Text)) {
        codes = QString::fromUtf8(lf.readAll()).split(QRegularExpression(QStringLiteral("\r?\n")), Qt::SkipEmptyParts);
        lf.close();
    }
    if (codes.contains(AProgKod, Qt::CaseInsensitive)) return false;
    // The code is recorded before the program runs, so a failed start or a No is not followed by
    // another question for the same code.
    codes << AProgKod;
    if (lf.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text)) lf.write(codes.join(QLatin1Char('\n')).toUtf8() + '\n');
    lf.close();
    QProcess p;
    p.setProgram(exe);
    p.setArguments({QStringLiteral("2"), AProgKod});
    QEventLoop loop;
    QObject::connect(&p, &QProcess::finished, &loop, &QEventLoop::quit);
    p.start();
    // The local event loop keeps the windows responsive during the wait. The state is checked
    // because a program that has already ended would have sent its finished signal before exec,
    // and the loop would then never quit. If the start fails, the wait is skipped and the question
    // still follows.
    if (p.waitForStarted(10000) && p.state() != QProcess::NotRunning) loop.exec();
    QFile::remove(marker);
    return MesajYESNO(_(QStringLiteral("Tessaro 9 Client Upgrade çalıştırılsın mı?")) + QStringLiteral("\r\n") +
                          _(QStringLiteral("Tessaro 8'den program ayarları ve diğer gerekli dosyaların aktarılması için "
                                           "kullanılır.")),
                      256, 32) == mrYes;
}
