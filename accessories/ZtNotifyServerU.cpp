#include "accessories/ZtNotifyServerU.h"

#include "accessories/CevrimiciServis.h"
#include "accessories/ZtKeyDataU.h"
#include "core/general/ZtGenel.h"
#include "platform/Clock.h"
#include "platform/db/Connection.h"
#include "platform/db/Error.h"
#include "platform/db/Transaction.h"
#include "shell/services/Klasor.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSettings>
#include <QThread>
#include <QUrl>

namespace {

// A date or date-time of the news service ("YYYY-MM-DD" and "hh:mm:ss").
QVariant servisTarihi(const QString& S) {
    const QString t = S.trimmed();
    if (t.isEmpty()) return QVariant();
    for (const char* bicim : {"yyyy-MM-dd HH:mm:ss", "yyyy-MM-ddTHH:mm:ss", "yyyy-MM-dd HH:mm"}) {
        const QDateTime d = QDateTime::fromString(t, QString::fromLatin1(bicim));
        if (d.isValid()) return d;
    }
    const QDate g = QDate::fromString(t.left(10), QStringLiteral("yyyy-MM-dd"));
    return g.isValid() ? QVariant(QDateTime(g, QTime(0, 0))) : QVariant();
}

bool haberTesti() { return QFile::exists(UygulamaDizini() + QStringLiteral("haber_test.txt")); }

QString notifyIni(TZtGenelCmp* G) {
    const QString klasor = (G ? G->DataDizini() : UygulamaDizini()) + QStringLiteral("Ini/");
    QDir().mkpath(klasor);
    return klasor + QStringLiteral("NotifySettings.ini");
}

} // namespace

TZtNotifyServer::TZtNotifyServer(QObject* AOwner) : TZtNotifyServerArayuz(AOwner) {
    Timer.setInterval(TimerAraligiMs);
    QObject::connect(&Timer, &QTimer::timeout, this, [this] { TimerTimer(); });
}

TZtNotifyServer::~TZtNotifyServer() {
    Timer.stop();
    if (haber_.joinable()) haber_.join();
    if (dakika_.joinable()) dakika_.join();
}

void TZtNotifyServer::IsleriBekle() {
    while (haberCalisiyor_ || dakikaCalisiyor_) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        QThread::msleep(5);
    }
    if (haber_.joinable()) haber_.join();
    if (dakika_.joinable()) dakika_.join();
    QCoreApplication::processEvents();
}

void TZtNotifyServer::TabloHazirla(db::Connection& C, bool OldDataBaseSytem) {
    auto adim = [&C](const QString& Sql) {
        try {
            db::Transaction tr(C);
            db::TransactionGuard g(tr);
            C.execute(Sql, {}, &tr);
            g.commit();
        } catch (const db::Error&) {
            // "already exists" on a list made from our scripts
        }
    };
    auto genVar = [&C](const char* Ad) {
        return C.scalar(QStringLiteral("SELECT COUNT(*) FROM RDB$GENERATORS WHERE RDB$GENERATOR_NAME = ?"),
                        {QString::fromLatin1(Ad)})
                   .toInt() > 0;
    };
    if (!C.tableNames().contains(QStringLiteral("HABER_NOTIFY"))) {
        {
            db::Transaction tr(C);
            db::TransactionGuard g(tr);
            TurkCiAiHarmanlamaYap(C, tr);
            g.commit();
        }
        QString ddl = QStringLiteral(
            "CREATE TABLE HABER_NOTIFY ( BLKODU BIGINT NOT NULL PRIMARY KEY, HABER_BASLIGI VARCHAR(200) COLLATE "
            "PXW_TURK_CI_AI, HABER_ICERIGI VARCHAR(500) COLLATE PXW_TURK_CI_AI, HABER_URL VARCHAR(500) COLLATE "
            "PXW_TURK_CI_AI, BASLANGIC_TARIHI ZTTIMESTAMP,BITIS_TARIHI ZTTIMESTAMP,GOSTERILEN_KULLANICILAR BLOB "
            "SUB_TYPE 1 SEGMENT SIZE 80, PRG_KODU VARCHAR(500) COLLATE PXW_TURK_CI_AI, GUID VARCHAR(60) COLLATE "
            "PXW_TURK_CI_AI, HABER_TURU SMALLINT )");
        // Firebird has no other time-stamp type: both kinds of the list give TIMESTAMP here
        (void)OldDataBaseSytem;
        ddl.replace(QLatin1String("ZTTIMESTAMP"), QLatin1String("TIMESTAMP"));
        adim(ddl);
        if (!genVar("HABER_NOTIFY_UPDATE_GEN")) adim(QStringLiteral("CREATE SEQUENCE HABER_NOTIFY_UPDATE_GEN"));
        adim(QStringLiteral("ALTER SEQUENCE HABER_NOTIFY_UPDATE_GEN RESTART WITH 3"));
    } else {
        if (!genVar("HABER_NOTIFY_UPDATE_GEN")) adim(QStringLiteral("CREATE SEQUENCE HABER_NOTIFY_UPDATE_GEN"));
        const qint64 v =
            C.scalar(QStringLiteral("SELECT GEN_ID(HABER_NOTIFY_UPDATE_GEN, 0) FROM RDB$DATABASE")).toLongLong();
        if (v < 2) adim(QStringLiteral("ALTER TABLE HABER_NOTIFY ADD PRG_KODU VARCHAR(500) COLLATE PXW_TURK_CI_AI"));
        if (v < 3) adim(QStringLiteral("ALTER TABLE HABER_NOTIFY ADD GUID VARCHAR(60) COLLATE PXW_TURK_CI_AI"));
        if (v != 3) adim(QStringLiteral("ALTER SEQUENCE HABER_NOTIFY_UPDATE_GEN RESTART WITH 3"));
    }
    if (!genVar("HABER_NOTIFY_GEN")) adim(QStringLiteral("CREATE SEQUENCE HABER_NOTIFY_GEN"));
}

void TZtNotifyServer::SetComponent(const QString& APrgKodu, const QString& ALisansKodu, bool ADBStorage,
                                   db::Connection* AConnection, TZtGenelCmp* ZtGenelCmp) {
    prgKodu_ = APrgKodu;
    lisansKodu_ = ALisansKodu;
    dbStorage_ = ADBStorage;
    conn_ = AConnection;
    genel_ = ZtGenelCmp;
    if (conn_ && conn_->connected()) {
        try {
            TabloHazirla(*conn_, OldDataBaseSytem);
        } catch (const db::Error&) {
            // the download's inserts fail and are skipped
        }
    }
    QDate gun = platform::now().date();
    if (dbStorage_) {
        store_ = std::make_unique<TZtKeyData>(nullptr, QStringLiteral("TZtNotifyServer"), conn_, genel_);
        FRandomMinute = store_->Data(QStringLiteral("RANDOM_MINUTE"), 0)->AsInteger();
        const QDateTime d = store_->Data(QStringLiteral("UPDATE_TIME"), platform::now())->AsDateTime();
        if (d.isValid()) gun = d.date();
    } else {
        QSettings ini(notifyIni(genel_), QSettings::IniFormat);
        FRandomMinute = ini.value(QStringLiteral("RANDOM_MINUTE"), 0).toInt();
        const QDate d = QDate::fromString(ini.value(QStringLiteral("UPDATE_TIME")).toString(), Qt::ISODate);
        if (d.isValid()) gun = d;
    }
    if (FRandomMinute != 0) {
        FSonraki = QDateTime(gun, QTime(0, 0)).addSecs(qint64(FRandomMinute) * 60);
    } else {
        const QString url = cevrimici::Adres(ServisAdresi, QStringLiteral("WEB_HABER"), QStringLiteral("/rezervasyon.php"));
        dakikaCalisiyor_ = true;
        dakika_ = std::thread([this, url] {
            const cevrimici::TCevap c = cevrimici::FormGonder(url, {}, cevrimici::AyarSiniri);
            const int dk = c.Tamam ? QJsonDocument::fromJson(c.Govde).object().value(QStringLiteral("vakit")).toInt()
                                   : 0;
            if (dk > 0) QMetaObject::invokeMethod(this, [this, dk] { dakikaGeldi(dk); }, Qt::QueuedConnection);
            dakikaCalisiyor_ = false;
        });
    }
    Timer.start();
    if (haberTesti()) FSonraki = QDateTime(QDate(1899, 12, 30), QTime(0, 0));
    yuklendi_ = true;
}

void TZtNotifyServer::ayarYaz(int Dakika, const QDate& Gun) {
    if (dbStorage_) {
        if (!store_) return;
        store_->Data(QStringLiteral("RANDOM_MINUTE"), 0)->SetAsInteger(Dakika);
        store_->Data(QStringLiteral("UPDATE_TIME"), QDateTime())->SetAsDateTime(QDateTime(Gun, QTime(0, 0)));
    } else {
        QSettings ini(notifyIni(genel_), QSettings::IniFormat);
        ini.setValue(QStringLiteral("RANDOM_MINUTE"), Dakika);
        ini.setValue(QStringLiteral("UPDATE_TIME"), Gun.toString(Qt::ISODate));
        ini.sync();
    }
}

void TZtNotifyServer::dakikaGeldi(int Dakika) {
    FRandomMinute = Dakika;
    const QDate bugun = platform::now().date();
    FSonraki = QDateTime(bugun, QTime(0, 0)).addSecs(qint64(Dakika) * 60);
    ayarYaz(Dakika, bugun);
}

void TZtNotifyServer::haberBitti(bool Tamam) {
    if (haber_.joinable()) haber_.join();
    if (Tamam) {
        const QDate yarin = platform::now().date().addDays(1);
        FSonraki = QDateTime(yarin, QTime(0, 0)).addSecs(qint64(FRandomMinute) * 60);
        ayarYaz(FRandomMinute, yarin);
    }
    Timer.start();
}

void TZtNotifyServer::TimerTimer() {
    if (!yuklendi_ || !conn_ || !conn_->connected() || haberCalisiyor_ || FRandomMinute == 0 ||
        !(platform::now() > FSonraki))
        return;
    Timer.stop();
    if (haber_.joinable()) haber_.join();
    QString url = cevrimici::Adres(ServisAdresi, QStringLiteral("WEB_HABER"), QStringLiteral("/haberler.php"));
    if (!url.isEmpty()) {
        url += QStringLiteral("?lisans_no=%1&prog_kodu=%2")
                   .arg(QString::fromLatin1(QUrl::toPercentEncoding(lisansKodu_)),
                        QString::fromLatin1(QUrl::toPercentEncoding(prgKodu_)));
        if (haberTesti()) url += QStringLiteral("&test=1");
    }
    const QStringList parametreler = conn_->params();
    haberCalisiyor_ = true;
    haber_ = std::thread([this, url, parametreler] {
        bool tamam = false;
        try {
            const cevrimici::TCevap c = cevrimici::FormGonder(url, {}, cevrimici::HaberSiniri);
            QByteArray govde = c.Govde;
            govde.replace("\\r\\n", " ");
            if (c.Tamam && !govde.trimmed().isEmpty()) {
                tamam = true;
                db::Connection w;
                w.setParams(parametreler);
                w.connect();
                const QJsonArray dizi = QJsonDocument::fromJson(govde).array();
                for (const QJsonValue& v : dizi) {
                    const QJsonObject o = v.toObject();
                    const QString prg = o.value(QStringLiteral("TES_PROGRAMLAR")).toVariant().toString().trimmed();
                    try {
                        db::Transaction tr(w);
                        db::TransactionGuard g(tr);
                        w.execute(QStringLiteral("INSERT INTO HABER_NOTIFY (BLKODU, HABER_TURU, HABER_BASLIGI, "
                                                 "HABER_ICERIGI, HABER_URL, PRG_KODU, BASLANGIC_TARIHI, BITIS_TARIHI) "
                                                 "VALUES (GEN_ID(HABER_NOTIFY_GEN,1), 1, ?, ?, ?, ?, ?, ?)"),
                                  {o.value(QStringLiteral("BASLIK")).toString(), o.value(QStringLiteral("OZET")).toString(),
                                   o.value(QStringLiteral("URL")).toString(),
                                   prg.isEmpty() ? QVariant() : QVariant(QStringLiteral(",%1,").arg(prg)),
                                   servisTarihi(o.value(QStringLiteral("GECERLILIK_TARIHI_BAS")).toString()),
                                   servisTarihi(o.value(QStringLiteral("GECERLILIK_TARIHI_BIT")).toString())},
                                  &tr);
                        g.commit();
                    } catch (const db::Error&) {
                        // a row the table refuses is skipped
                    }
                }
                w.disconnect();
            }
        } catch (const std::exception&) {
            // a failed download is tried again at the next due tick
        }
        QMetaObject::invokeMethod(this, [this, tamam] { haberBitti(tamam); }, Qt::QueuedConnection);
        haberCalisiyor_ = false;
    });
}
