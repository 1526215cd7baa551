/*
 * Checks a database's on-disk structure version and starts the rebuild of database files. CheckODS
 * works on the Database connection and answers through the two callbacks, which stay silent when
 * the version is new enough. DBBackupRestore gathers and sorts the files, hands them to the
 * progress form and returns when that modal form closes.
 */
#include "accessories/ZTFBUtil.h"

#include "accessories/ZTFBBacResU.h"
#include "core/general/ZtGenel.h"
#include "platform/db/Connection.h"
#include "platform/db/Error.h"

#include <QDirIterator>
#include <QFileInfo>
#include <algorithm>

void TZTFBUtil::CheckODS(bool Server, TZtGenelCmp* ZtGenelA) {
    ZtGenel = ZtGenelA;
    int buyuk = 0, kucuk = 0;
    try {
        // Thrown inside the try on purpose of one path: a missing connection reaches the caller
        // under the same translated heading as a failed query.
        if (!Database) throw db::Error(QStringLiteral("Bağlantı verilmedi."));
        const QVariant b = Database->scalar(QStringLiteral("SELECT MON$ODS_MAJOR FROM MON$DATABASE"));
        const QVariant k = Database->scalar(QStringLiteral("SELECT MON$ODS_MINOR FROM MON$DATABASE"));
        bool ok1 = false, ok2 = false;
        buyuk = b.toInt(&ok1);
        kucuk = k.toInt(&ok2);
        if (!ok1 || !ok2) throw db::Error(QStringLiteral("Sürüm bilgisi boş."));
    } catch (const db::Error& e) {
        const QString m = QStringLiteral("Veritabanı versiyonu okunamadı.");
        throw db::Error((ZtGenel ? ZtGenel->_(m) : m) + QStringLiteral("\r\n") + e.message());
    }
    // The minor number counts only when the major ones are equal. With 11.1 required, 10.2 and
    // 11.0 are old, while 11.2 and 12.0 pass.
    const bool eski = buyuk < ODSMajorVers || (buyuk == ODSMajorVers && kucuk < ODSMinorVers);
    if (!eski) return;
    if (Server) {
        if (OnODSServer) OnODSServer();
    } else if (OnODSClient) {
        OnODSClient();
    }
}

QString TZTFBUtil::YedekDosyasi(const QString& Dosya) {
    const QFileInfo f(Dosya);
    const QString uzanti = f.suffix();
    // The extra 1 drops the dot: "A.fdb" has 5 characters, 5 - 3 - 1 keeps "A", and the result is
    // "A.FBK". "A.gdb" gives "A.GBK", so the two don't share a backup file.
    const QString govde = uzanti.isEmpty() ? Dosya : Dosya.left(Dosya.size() - uzanti.size() - 1);
    return govde + (uzanti.compare(QLatin1String("fdb"), Qt::CaseInsensitive) == 0 ? QStringLiteral(".FBK")
                                                                                     : QStringLiteral(".GBK"));
}

QStringList TZTFBUtil::VeritabaniDosyalari(const QString& Klasor, bool AltKlasorler) {
    QStringList l;
    QDirIterator it(Klasor, QDir::Files,
                    AltKlasorler ? QDirIterator::Subdirectories : QDirIterator::NoIteratorFlags);
    while (it.hasNext()) {
        const QString f = it.next();
        const QString u = QFileInfo(f).suffix();
        if (u.compare(QLatin1String("gdb"), Qt::CaseInsensitive) == 0 ||
            u.compare(QLatin1String("fdb"), Qt::CaseInsensitive) == 0)
            l << f;
    }
    return l;
}

void TZTFBUtil::DBBackupRestore(const QString& DatabasePath, const QString& LogFile, TActionEvent AActionEvent,
                                bool AAutoStart, const QStringList* FileList) {
    // Only a null FileList scans the folder; an empty list is taken as it is and shows an empty
    // form.
    QStringList l = FileList ? *FileList : VeritabaniDosyalari(DatabasePath);
    std::sort(l.begin(), l.end());
    TZTFBBacResF f(this);
    f.LogFile = LogFile;
    f.AutoStart = AAutoStart;
    f.ActionEvent = std::move(AActionEvent);
    f.DosyalariDoldur(l);
    f.exec();
}
