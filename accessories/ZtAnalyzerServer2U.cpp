/*
 * Uploads a user's CUSTOMER_LOG rows to the usage service on a schedule and fetches the service's
 * settings into a key-value store. SetComponent loads the stored state and starts the timer; each
 * tick runs TimerTimer, which compares the last upload with the moment computed by Due. When an
 * upload is due, HttpPostData reads the rows, sends them as up to two XML documents and deletes
 * them once accepted. HttpGetSettings then refreshes the interval and the Unique and Counter
 * switches, which steer the following ticks.
 */
#include "accessories/ZtAnalyzerServer2U.h"

#include "accessories/CevrimiciServis.h"
#include "accessories/ZtAnalyzerClient2U.h"
#include "accessories/ZtKeyDataU.h"
#include "core/general/ZtGenel.h"
#include "platform/Clock.h"
#include "platform/db/Connection.h"
#include "platform/db/Error.h"
#include "platform/db/Statement.h"
#include "platform/db/Transaction.h"
#include "shell/services/Klasor.h"
#include "core/util/TextLines.h"

#include <QFile>
#include <QUrl>
#include <QXmlStreamWriter>

namespace {

// Day zero of the period arithmetic in Due, and also the last upload time assumed when none is
// stored.
const QDate kSifirGun(1899, 12, 30);

QString tarihSaat(const QDateTime& T) { return T.toString(QStringLiteral("dd.MM.yyyy HH:mm:ss")); }

// One XML document of the upload: ITEM children in order, each only when its trimmed value is not empty.
class TLogXml {
public:
    TLogXml() : w_(&metin_) {
        w_.writeProcessingInstruction(QStringLiteral("xml"), QStringLiteral("version=\"1.0\""));
        w_.writeStartElement(QStringLiteral("LOG"));
    }
    void Ekle(const QString& Ad, const QString& Deger, const QString& Sayi, const QString& PrgKodu, const QString& Tarih) {
        w_.writeStartElement(QStringLiteral("ITEM"));
        const QPair<const char*, QString> alanlar[] = {
            {"PRP_N", Ad}, {"PRP_V", Deger}, {"UNIQUE_CNT", Sayi}, {"PRGKODU", PrgKodu}, {"TARIHI", Tarih}};
        for (const auto& a : alanlar)
            if (!a.second.trimmed().isEmpty()) w_.writeTextElement(QString::fromLatin1(a.first), a.second.trimmed());
        w_.writeEndElement();
    }
    // Closes the LOG element and the document, so call it once, after the last Ekle.
    QString Metin() {
        w_.writeEndElement();
        w_.writeEndDocument();
        return metin_;
    }

private:
    // Declared before w_, which holds a pointer to it, so that it is built first and destroyed
    // last.
    QString metin_;
    QXmlStreamWriter w_;
};

QByteArray yuzdeKodla(const QString& S) { return QUrl::toPercentEncoding(S); }

// The value of Ad in a file of "name=value" lines; empty when missing.
QString dosyaDegeri(const QString& Dosya, const QString& Ad) {
    for (const QString& s : textlines::read(Dosya)) {
        // Only the first equals sign splits the line, so "POST=a=b" gives "a=b"; a line that
        // starts with the sign has no name and is passed over. The first match wins.
        const int e = s.indexOf(QLatin1Char('='));
        if (e > 0 && s.left(e).trimmed().compare(Ad, Qt::CaseInsensitive) == 0) return s.mid(e + 1).trimmed();
    }
    return QString();
}

} // namespace

QString AnalyzerTarihi(const QDate& D) {
    // An invalid date has month 0, which would index before the start of the table.
    if (!D.isValid()) return QString();
    static const char* const aylar[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                        "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    return QStringLiteral("%1.%2.%3").arg(D.day()).arg(QLatin1String(aylar[D.month() - 1])).arg(D.year());
}

// The timer is only wired here; SetComponent starts it once the store and the connection are set.
TZtAnalyzerServer2::TZtAnalyzerServer2(QObject* AOwner) : TZtAnalyzerServerArayuz(AOwner) {
    Timer.setInterval(TimerAraligiMs);
    QObject::connect(&Timer, &QTimer::timeout, this, [this] { TimerTimer(); });
}

TZtAnalyzerServer2::~TZtAnalyzerServer2() = default;

void TZtAnalyzerServer2::SetComponent(TZtGenelCmp* ZtGenelCmp, db::Connection* AConnection, const QString& AUserName,
                                      const QString& ALicenceNo) {
    genel_ = ZtGenelCmp;
    conn_ = AConnection;
    userName_ = AUserName;
    licenceNo_ = ALicenceNo;
    store_ = std::make_unique<TZtKeyData>(nullptr, QStringLiteral("TZtAnalyzerServer2_") + AUserName, conn_, genel_);
    FRandomMinute = store_->Data(QStringLiteral("RANDOM_MINUTE"), 0)->AsInteger();
    FUpdateInterval = store_->Data(QStringLiteral("UPDATE_INTERVAL"), 0)->AsInteger();
    FSonGonderimZamani = store_->Data(QStringLiteral("UPDATE_TIME"), QDateTime(kSifirGun, QTime(0, 0)))->AsDateTime();
    // Needs store_, which is why it comes after the store is created; without one it returns and
    // changes nothing.
    ayarlariOku();
    Timer.start();
    baslangic_ = platform::now();
}

// Both switches count as on when nothing is stored. FRandomMinute is not read again here;
// HttpGetSettings sets it directly.
void TZtAnalyzerServer2::ayarlariOku() {
    if (!store_) return;
    Unique = store_->Data(QStringLiteral("UNIQUE_STATE"), 1)->AsInteger() == 1;
    Counter = store_->Data(QStringLiteral("COUNTER_STATE"), 1)->AsInteger() == 1;
    FUpdateInterval = store_->Data(QStringLiteral("UPDATE_INTERVAL"), 0)->AsInteger();
}

void TZtAnalyzerServer2::AddUniqueLog(const QString& APrgKodu, const QString& APropertyName,
                                      const QString& APropertyValue) {
    kuyruk_.append({APropertyName, APropertyValue, APrgKodu});
}

// An existing file decides alone: if it lacks the SETTINGS line the address is empty, with no fall
// back to the service's own. PostUrl works the same way with POST.
QString TZtAnalyzerServer2::SettingsUrl() const {
    const QString dosya = UygulamaDizini() + QStringLiteral("analyzer_server.txt");
    if (QFile::exists(dosya)) return dosyaDegeri(dosya, QStringLiteral("SETTINGS"));
    return cevrimici::Adres(ServisAdresi, QStringLiteral("WEB_KULLANIM_ANALIZ"), QStringLiteral("/log_service/getanalyzersettings.php"));
}

QString TZtAnalyzerServer2::PostUrl() const {
    const QString dosya = UygulamaDizini() + QStringLiteral("analyzer_server.txt");
    if (QFile::exists(dosya)) return dosyaDegeri(dosya, QStringLiteral("POST"));
    return cevrimici::Adres(ServisAdresi, QStringLiteral("WEB_KULLANIM_ANALIZ"), QStringLiteral("/log_service/setanalyzerdata.php"));
}

// FUpdateInterval must be at least 1, since it divides; TimerTimer checks that before calling.
// FRandomMinute is an offset into the period, split into whole days D and minutes M of the day.
QDateTime TZtAnalyzerServer2::Due(const QDateTime& X) const {
    const int U = FUpdateInterval;
    const qint64 D = FRandomMinute / 1440, M = FRandomMinute % 1440;
    const qint64 a = kSifirGun.daysTo(X.date());
    // Rounds up, so a period runs from day P+1 to day P+U. With U=7 and FRandomMinute=1500, D is 1
    // and M is 60; day 46000 gives n=6572 and P=45997, so the due moment is day 45998 at
    // 01:00:00.001. Day 45997 itself still belongs to the period before.
    const qint64 n = a / U + (a % U > 0 ? 1 : 0);
    const qint64 P = U * (n - 1);
    return QDateTime(kSifirGun.addDays(P + D), QTime(0, 0)).addSecs(M * 60).addMSecs(1);
}

void TZtAnalyzerServer2::TimerTimer() {
    try {
        // Without an offset and an interval there is no schedule to check, so this tick only asks
        // for the settings, even while FActive is false.
        if (FRandomMinute < 1 || FUpdateInterval < 1) {
            HttpGetSettings(285);
            return;
        }
        if (!FActive || !(Unique || Counter) || !conn_ || !conn_->connected()) return;
        const QDateTime simdi = platform::now();
        const QDateTime sonDue = Due(FSonGonderimZamani), simdiDue = Due(simdi);
        // An upload is due if the recorded one lies before the due day of its own period, or if
        // the current due moment has passed and is not the recorded day. With the example in Due,
        // a recorded day 45991 and a present day 46000 meet the second condition, as the due day
        // is 45998.
        const bool vakit = FSonGonderimZamani.date() < sonDue.date() ||
                           (simdi > simdiDue && FSonGonderimZamani.date() != simdiDue.date());
        if (!vakit) return;
        // Stopped so that no further tick starts a check while the requests below run.
        Timer.stop();
        if (HttpPostData()) {
            FGonderimDenemesi = 0;
            // Records the planned moment, not the actual one, because the check above compares due
            // days to see that this period is done.
            FSonGonderimZamani = simdiDue;
            store_->Data(QStringLiteral("UPDATE_TIME"), QDateTime())->SetAsDateTime(FSonGonderimZamani);
        } else if (++FGonderimDenemesi >= EnCokDeneme) {
            FActive = false;
        }
        HttpGetSettings(327);
        // HttpGetSettings may have set durdu_; starting the timer then would undo its stop.
        if (!durdu_) Timer.start();
    } catch (const std::exception&) {
        // a failed check waits for the next tick
    }
}

QString TZtAnalyzerServer2::sonucDegeri(const QByteArray& Govde, const QString& Ad) const {
    const QStringList satirlar = cevrimici::SatirlariAc(QString::fromUtf8(Govde)).split(QLatin1Char('\n'));
    for (const QString& s : satirlar) {
        const int e = s.indexOf(QLatin1Char('='));
        if (e > 0 && s.left(e).trimmed().compare(Ad, Qt::CaseInsensitive) == 0) return s.mid(e + 1).trimmed();
    }
    return QString();
}

// Success takes both a completed request and a SONUC line whose value is exactly "OK"; any other
// answer counts as a failed upload.
bool TZtAnalyzerServer2::veriGonder(int LogType, const QString& Xml) {
    const cevrimici::TCevap c = cevrimici::FormGonder(PostUrl(),
                                                      {{"logtype", QByteArray::number(LogType)},
                                                       {"licence_no", yuzdeKodla(licenceNo_)},
                                                       {"xmldata", yuzdeKodla(Xml)},
                                                       {"aprgkodu", yuzdeKodla(AnaPrgKodu)}},
                                                      cevrimici::AyarSiniri, ZamanAsimiMs);
    return c.Tamam && sonucDegeri(c.Govde, QStringLiteral("SONUC")) == QLatin1String("OK");
}

bool TZtAnalyzerServer2::HttpPostData() {
    // Emptied before the callback, so entries left from an earlier attempt are not repeated; what
    // a handler queues through AddUniqueLog during OnSendData joins this upload.
    kuyruk_.clear();
    if (OnSendData) OnSendData();
    if (!conn_ || !conn_->connected()) return false;
    const QDateTime simdi = platform::now();
    struct TSatir {
        int LogType;
        QString Ad, Deger, PrgKodu, Sayi;
        QDate Tarih;
    };
    QList<TSatir> satirlar;
    try {
        db::Transaction tr(*conn_);
        db::TransactionGuard g(tr);
        db::Statement st(*conn_, &tr);
        // Unique facts are read without their date, and UNION drops rows that come out identical.
        // Counters are summed per name, program and day: rows of 3 and 4 from one day become 7.
        st.prepare(QStringLiteral(
            "SELECT LOG_TYPE,PROPERTY_NAME, PROPERTY_VALUE, PRGKODU, CAST(NULL AS DATE) AS KAYIT_TARIHI, UNIQUE_CNT "
            "FROM CUSTOMER_LOG WHERE LOG_TYPE=1 AND USERNAME=? AND KAYIT_TARIHI<? "
            "GROUP BY LOG_TYPE,PROPERTY_NAME, PROPERTY_VALUE, PRGKODU, KAYIT_TARIHI, UNIQUE_CNT "
            "UNION "
            "SELECT LOG_TYPE,PROPERTY_NAME, CAST(SUM(CAST(COALESCE(PROPERTY_VALUE,'0') AS BIGINT)) AS VARCHAR(200)), "
            "PRGKODU, CAST(KAYIT_TARIHI AS DATE), 0 UNIQUE_CNT FROM CUSTOMER_LOG "
            "WHERE LOG_TYPE=2 AND USERNAME=? AND KAYIT_TARIHI<? "
            "GROUP BY LOG_TYPE,PROPERTY_NAME, PRGKODU, CAST(KAYIT_TARIHI AS DATE), UNIQUE_CNT"));
        // Both halves stop at the same moment, which the delete below uses again, so rows stamped
        // later wait for the next upload.
        st.setParams({userName_, simdi, userName_, simdi});
        st.execute();
        while (st.fetch())
            satirlar.append({st.value(0).toInt(), st.value(1).toString(), st.value(2).toString(),
                             st.value(3).toString(), st.isNull(5) ? QString() : st.value(5).toString(),
                             st.value(4).toDate()});
        g.commit();
    } catch (const db::Error&) {
        return false;
    }
    // Nothing to send counts as success, so TimerTimer still marks the period as done.
    if (satirlar.isEmpty() && kuyruk_.isEmpty()) return true;
    gonderimBasi_ = simdi;
    TLogXml tekil, sayac;
    bool tekilVar = false, sayacVar = false;
    for (const TSatir& s : satirlar) {
        if (s.LogType == 1) {
            // The documents are filled whatever the switches say; the flags decide whether each
            // one is sent.
            tekil.Ekle(s.Ad, s.Deger, s.Sayi, s.PrgKodu, AnalyzerTarihi(s.Tarih));
            if (Unique) tekilVar = true;
        } else {
            sayac.Ekle(s.Ad, s.Deger, s.Sayi, s.PrgKodu, AnalyzerTarihi(s.Tarih));
            if (Counter) sayacVar = true;
        }
    }
    if (Unique)
        for (const TLogData& k : kuyruk_) {
            bool var = false;
            // A queued entry gives way to a table row with the same program and property name,
            // even if the values differ.
            for (const TSatir& s : satirlar)
                if (s.PrgKodu == k.PRGKODU && s.Ad == k.PROPERTY_NAME) var = true;
            if (var) continue;
            tekil.Ekle(k.PROPERTY_NAME, k.PROPERTY_VALUE, QStringLiteral("0"), k.PRGKODU, QString());
            tekilVar = true;
        }
    // A refusal leaves before the delete, so the rows survive. If only the counters fail, the
    // unique facts go out again with the next attempt.
    if (tekilVar && !veriGonder(1, tekil.Metin())) return false;
    if (sayacVar && !veriGonder(2, sayac.Metin())) return false;
    try {
        db::Transaction tr(*conn_);
        db::TransactionGuard g(tr);
        // Deletes by user and time without regard to LOG_TYPE, so rows of a kind that is switched
        // off go too.
        conn_->execute(QStringLiteral("DELETE FROM CUSTOMER_LOG WHERE KAYIT_TARIHI<? AND USERNAME=?"),
                       {gonderimBasi_, userName_}, &tr);
        g.commit();
    } catch (const db::Error&) {
        // sent; the rows go with the next upload's delete
    }
    return true;
}

// Sends the current schedule values and stores each "name=number" line of the answer. ALineNumber
// is only passed on to the service; it differs between the two calls in TimerTimer.
void TZtAnalyzerServer2::HttpGetSettings(int ALineNumber) {
    // Once the diagnostic text has been attached to a request, the next call sends nothing and
    // shuts the schedule down.
    if (hataLogGonderildi_) {
        durdu_ = true;
        FActive = false;
        Timer.stop();
        return;
    }
    QList<QPair<QByteArray, QByteArray>> alanlar = {
        {"uinterval", QByteArray::number(FUpdateInterval)},
        {"bversion", QByteArray::number(store_ ? store_->Data(QStringLiteral("BALANCE_VERSION"), 0)->AsInteger() : 0)},
        {"linenumber", QByteArray::number(ALineNumber)},
        {"randomminute", QByteArray::number(FRandomMinute)}};
    const QDateTime simdi = platform::now();
    // Five non-empty answers within 24 hours of SetComponent make the next request carry the state
    // as base64 text. If the sixth call falls in that span it sends the text, and the seventh
    // stops the timer.
    if (ayarCevapSayisi_ >= 5 && baslangic_.isValid() && baslangic_.msecsTo(simdi) <= 86400000) {
        const QStringList satirlar = {
            QStringLiteral("FRandomMinute=%1").arg(FRandomMinute),
            QStringLiteral("FUpdateInterval=%1").arg(FUpdateInterval),
            QStringLiteral("FSonGonderimZamani=%1").arg(tarihSaat(FSonGonderimZamani)),
            QStringLiteral("FServerDate=%1").arg(genel_ ? tarihSaat(genel_->ServerDate) : QString()),
            QStringLiteral("FGonderimDenemesi=%1").arg(FGonderimDenemesi),
            QStringLiteral("ALineNumber=%1").arg(ALineNumber)};
        QString metin;
        for (const QString& s : satirlar) metin += s + QStringLiteral(",\r\n");
        alanlar.append({"hatalog", metin.trimmed().toUtf8().toBase64()});
        hataLogGonderildi_ = true;
    }
    const cevrimici::TCevap c = cevrimici::FormGonder(SettingsUrl(), alanlar, cevrimici::AyarSiniri, ZamanAsimiMs);
    const QString cevap = c.Tamam ? cevrimici::SatirlariAc(QString::fromUtf8(c.Govde)) : QString();
    if (!cevap.isEmpty()) {
        ++ayarCevapSayisi_;
        for (const QString& s : cevap.split(QLatin1Char('\n'))) {
            const int e = s.indexOf(QLatin1Char('='));
            if (e <= 0) continue;
            const QString ad = s.left(e).trimmed();
            bool sayi = false;
            int deger = s.mid(e + 1).trimmed().toInt(&sayi);
            // A value that is not a number is stored as 0, so "UNIQUE_STATE=off" switches Unique
            // off when ayarlariOku runs below.
            if (!sayi) deger = 0;
            // Only a positive minute replaces the one in use, because TimerTimer treats anything
            // below 1 as not yet set.
            if (ad == QLatin1String("RANDOM_MINUTE") && deger > 0) FRandomMinute = deger;
            if (store_) store_->Data(ad, 0)->SetAsInteger(deger);
        }
    }
    ayarlariOku();
    if (OnGetSettingsChange) OnGetSettingsChange();
}
