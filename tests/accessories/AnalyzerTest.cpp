// Usage counters: the pending facts, their table, the upload and its settings.
#include "accessories/ZtAnalyzerClient2U.h"
#include "accessories/ZtAnalyzerServer2U.h"
#include "accessories/ZtKeyDataU.h"
#include "platform/Clock.h"
#include "platform/db/Connection.h"
#include "platform/db/Statement.h"
#include "platform/db/Transaction.h"
#include "platform/net/Http.h"
#include "tests/accessories/ServisIstegi.h"
#include "tests/support/TestDb.h"
#include "tests/support/TestHome.h"

#include <QFile>
#include <QUrl>
#include <QXmlStreamReader>

namespace {

using servistest::Cevap;
using servistest::TServis;

// Fixture for the counter tests: client writes facts to the CUSTOMER_LOG table of the test company
// database, and a TZtAnalyzerServer2 made by the test uploads them over that same connection to
// servis. Both sides meet in the table and in the stored settings, so a test can check a step by
// query as well as by the requests servis received.
class Analyzer : public testdb::DbTest {
protected:
    schema::DbKind kind() const override { return schema::DbKind::Company; }
    void SetUp() override {
        testdb::DbTest::SetUp();
        // Points the home directory at this test's temporary one. The last test writes its
        // analyzer_server.txt there, and TearDown puts the old home back.
        qputenv("LUMORA_HOME", dir.path().toUtf8());
        client.SetComponent(QStringLiteral("LUMORA7"), nullptr, conn.get());
        client.UserName = QStringLiteral("ALI");
        // Both switches are on before the table is opened. With a switch off, the matching Add
        // call drops its fact without an error, and the tests would find nothing pending.
        client.Unique = client.Counter = true;
        client.CreateAndOpenTable();
    }
    void TearDown() override {
        // The clock is set for the whole process, so one left over from this test would give its
        // date to the next.
        platform::setClock(nullptr);
        testdb::restoreHome();
        testdb::DbTest::TearDown();
    }
    // Runs a query in a transaction of its own and returns its rows as lists of column values, in
    // select order. The commit before the return leaves no read transaction open. No rows gives an
    // empty list, so callers that index [0][0] need a query which surely yields one, such as a
    // COUNT.
    QList<QVariantList> satirlar(const char* Sql) {
        QList<QVariantList> l;
        db::Transaction tr(*conn);
        db::Statement st(*conn, &tr);
        st.prepare(QString::fromLatin1(Sql));
        st.execute();
        while (st.fetch()) {
            QVariantList r;
            for (int i = 0; i < st.columnCount(); ++i) r << st.value(i);
            l << r;
        }
        tr.commit();
        return l;
    }
    // Connects an uploader to the test service and to the user ALI. Settings a test wants in force
    // are written with ayarYaz before this call. The timer is stopped last, after SetComponent, so
    // that checks happen just where a test calls TimerTimer itself and the request counts stay
    // exact.
    void sunucuKur(TZtAnalyzerServer2& S) {
        S.ServisAdresi = servis.Taban();
        S.SetComponent(nullptr, conn.get(), QStringLiteral("ALI"), QStringLiteral("LIS-1"));
        S.Timer.stop();
    }
    // Stores one setting as the uploader would find it. The section name is the class name, an
    // underscore and the user name, so ALI here must match the user given in sunucuKur; with
    // another name the value would land in a section that uploader does not read.
    void ayarYaz(const char* Ad, int V) {
        TZtKeyData k(nullptr, QStringLiteral("TZtAnalyzerServer2_ALI"), conn.get(), nullptr);
        k.Data(QString::fromLatin1(Ad), 0)->SetAsInteger(V);
    }
    TZtAnalyzerClient2 client;
    TServis servis;
};

// Four calls leave two pending facts, because a repeated fact is merged while it waits. A unique
// fact keeps its text in PROPERTY_VALUE and its count in UNIQUE_CNT, while a counter keeps its sum
// in PROPERTY_VALUE itself.
TEST_F(Analyzer, UniqueCountsAddUpOnceAndCountersSum) {
    client.AddLogUniqueB(QStringLiteral("EENTEGRATOR"), QStringLiteral("EDM"), 2);
    client.AddLogUniqueB(QStringLiteral("EENTEGRATOR"), QStringLiteral("EDM"), 3);
    client.AddLogCounter(QStringLiteral("TK_CariF"), 2);
    client.AddLogCounter(QStringLiteral("TK_CariF"), 3);
    ASSERT_EQ(client.Bekleyenler().size(), 2);
    ASSERT_TRUE(client.ExportToTable());
    EXPECT_TRUE(client.Bekleyenler().isEmpty());
    const char* sorgu = "SELECT LOG_TYPE, PROPERTY_NAME, PROPERTY_VALUE, UNIQUE_CNT, USERNAME, PRGKODU FROM CUSTOMER_LOG "
                        "ORDER BY LOG_TYPE";
    auto r = satirlar(sorgu);
    ASSERT_EQ(r.size(), 2);
    // Ordering by LOG_TYPE puts the unique fact (type 1) first and the counter (type 2) second.
    // The unique count is 2 + 3 = 5; the counter's 2 + 3 is read below as the text 5.
    EXPECT_EQ(r[0][3].toLongLong(), 5);
    EXPECT_EQ(r[0][4].toString(), QStringLiteral("ALI"));
    EXPECT_EQ(r[0][5].toString(), QStringLiteral("LUMORA7"));
    EXPECT_EQ(r[1][2].toString(), QStringLiteral("5"));
    // a second pass adds nothing
    ASSERT_TRUE(client.ExportToTable());
    EXPECT_EQ(satirlar(sorgu), r);
    // the same fact later in the run: its count is added to the stored row
    client.AddLogUniqueB(QStringLiteral("EENTEGRATOR"), QStringLiteral("EDM"), 4);
    ASSERT_TRUE(client.ExportToTable());
    r = satirlar(sorgu);
    // Still two rows: the pass updated the stored fact, 5 + 4 = 9, and did not append a second
    // one.
    ASSERT_EQ(r.size(), 2);
    EXPECT_EQ(r[0][3].toLongLong(), 9);
}

// A pass is one unit: either the pending facts are all stored and the list is emptied, or nothing
// is stored and the list stays for the next try. Without the rollback, the retry would count the 3
// twice and end at 2 + 3 + 3 = 8.
TEST_F(Analyzer, AFailedPassRollsBackWholeAndKeepsTheRowsOnce) {
    client.AddLogUniqueB(QStringLiteral("EENTEGRATOR"), QStringLiteral("EDM"), 2);
    ASSERT_TRUE(client.ExportToTable());
    DB_VERIFY(conn->execute("CREATE EXCEPTION CL_HATA 'yazilamaz'"));
    // The exception is committed before the trigger that names it is created, and the trigger
    // before the export, since Firebird completes such definitions at commit.
    DB_VERIFY(conn->defaultTransaction().commit());
    // The trigger fires on inserts and refuses just the name HATA. The update of the EENTEGRATOR
    // row therefore succeeds first or last, and its return to the old value can come from the
    // rollback alone.
    DB_VERIFY(conn->execute("CREATE TRIGGER CL_T FOR CUSTOMER_LOG BEFORE INSERT AS BEGIN "
                            "IF (NEW.PROPERTY_NAME = 'HATA') THEN EXCEPTION CL_HATA; END"));
    DB_VERIFY(conn->defaultTransaction().commit());
    // an update of the stored fact and an append that fails in one pass
    client.AddLogUniqueB(QStringLiteral("EENTEGRATOR"), QStringLiteral("EDM"), 3);
    client.AddLogCounter(QStringLiteral("HATA"), 1);
    EXPECT_FALSE(client.ExportToTable());
    EXPECT_EQ(client.Bekleyenler().size(), 2);
    // No WHERE is needed here: HATA was refused, so the EENTEGRATOR row is the single one in the
    // table.
    EXPECT_EQ(satirlar("SELECT UNIQUE_CNT FROM CUSTOMER_LOG")[0][0].toLongLong(), 2) << "the update went back too";
    DB_VERIFY(conn->execute("DROP TRIGGER CL_T"));
    DB_VERIFY(conn->defaultTransaction().commit());
    ASSERT_TRUE(client.ExportToTable());
    // The kept facts go in on the second try: 2 stored + 3 pending = 5, and the counter has
    // exactly one row.
    EXPECT_EQ(satirlar("SELECT UNIQUE_CNT FROM CUSTOMER_LOG WHERE LOG_TYPE=1")[0][0].toLongLong(), 5);
    EXPECT_EQ(satirlar("SELECT COUNT(*) FROM CUSTOMER_LOG WHERE LOG_TYPE=2")[0][0].toInt(), 1);
}

// A switch acts when a fact is added, not when it is written, so nothing is held back for later.
// The second half covers the limit of the pending list: it holds up to 20 facts, and adding one
// more exports the lot.
TEST_F(Analyzer, SwitchesOffCollectNothingAndTwentyOnePendingRowsAreWritten) {
    client.Counter = false;
    client.AddLogCounter(QStringLiteral("TK_CariF"), 1);
    client.Unique = false;
    client.AddLogUnique(UT_winBitOs, QStringLiteral("64"));
    EXPECT_TRUE(client.Bekleyenler().isEmpty());
    client.Counter = true;
    // The names F0 to F20 differ on purpose; one repeated name would be merged into a single
    // pending fact and the limit would not be reached.
    for (int i = 0; i < 21; ++i) client.AddLogCounter(QStringLiteral("F%1").arg(i), 1);
    EXPECT_EQ(client.Bekleyenler().size(), 0) << "the 21st row writes them";
    EXPECT_EQ(satirlar("SELECT COUNT(*) FROM CUSTOMER_LOG")[0][0].toInt(), 21);
}

// A company database without the counter table and its sequences must get them from
// CreateAndOpenTable, and the first export must then work as usual.
TEST_F(Analyzer, TheTableIsMadeForAnOlderCompanyList) {
    DB_VERIFY(conn->execute("DROP TABLE CUSTOMER_LOG"));
    // The table's removal is committed before the sequences are dropped, so nothing belonging to
    // the table can still depend on them.
    DB_VERIFY(conn->defaultTransaction().commit());
    DB_VERIFY(conn->execute("DROP SEQUENCE CUSTOMER_LOG_GEN"));
    DB_VERIFY(conn->execute("DROP SEQUENCE ANALYZER_UPDATE_GEN"));
    DB_VERIFY(conn->defaultTransaction().commit());
    // A new client, because the fixture's own has already opened the table that was just dropped.
    TZtAnalyzerClient2 c;
    c.SetComponent(QStringLiteral("LUMORA7"), nullptr, conn.get());
    c.Unique = true;
    c.CreateAndOpenTable();
    EXPECT_TRUE(c.TabloAcik());
    c.AddLogUnique(UT_winBitOs, QStringLiteral("64"));
    ASSERT_TRUE(c.ExportToTable());
    // The fact's enum value is stored as a name in capitals without its UT_ prefix.
    EXPECT_EQ(satirlar("SELECT PROPERTY_NAME FROM CUSTOMER_LOG")[0][0].toString(), QStringLiteral("WINBITOS"));
    // GEN_ID with step 0 reads the sequence without moving it. The value 1 after one export shows
    // that the export advanced the new sequence once.
    EXPECT_EQ(conn->scalar("SELECT GEN_ID(ANALYZER_UPDATE_GEN, 0) FROM RDB$DATABASE").toInt(), 1);
}

TEST_F(Analyzer, ServiceAddressesAreHttpsOrLoopback) {
    const struct {
        const char* url;
        bool ok;
    } durumlar[] = {{"", false},
                    {"https://servis.ornek/log", true},
                    {"http://127.0.0.1:81/x", true},
                    {"http://localhost/x", true},
                    {"http://[::1]:80/x", true},
                    {"http://servis.ornek/log", false},
                    {"http://127.0.0.1.ornek/x", false},
                    {"file:///etc/passwd", false},
                    {"ftp://servis.ornek/", false},
                    {"https://kisi@servis.ornek/", false}};
    for (const auto& d : durumlar) EXPECT_EQ(net::safeServiceUrl(QString::fromLatin1(d.url)), d.ok) << d.url;
}

// With minute 30 and interval 1, a check on 10 March at 15:00 gives the due moment 9 March
// 00:30:00.001: one day back, 30 minutes after midnight, plus one millisecond. The hour of the
// check does not matter, which is why a day has one upload.
TEST_F(Analyzer, TheDueMomentWithADailyIntervalIsTheDayBeforeAtTheMinute) {
    ayarYaz("RANDOM_MINUTE", 30);
    ayarYaz("UPDATE_INTERVAL", 1);
    TZtAnalyzerServer2 s;
    sunucuKur(s);
    ASSERT_EQ(s.RandomMinute(), 30);
    ASSERT_EQ(s.UpdateInterval(), 1);
    EXPECT_EQ(s.Due(QDateTime(QDate(2026, 3, 10), QTime(15, 0))), QDateTime(QDate(2026, 3, 9), QTime(0, 30, 0, 1)));
    // an upload at the first check of each new day and not again that day
    servis.Sabit(Cevap(200, "SONUC=OK"));
    s.SetActive(true);
    // Queues a fact at the start of an upload. The third step needs it: the stored counter is
    // deleted after the first successful upload, and no test step adds another.
    s.OnSendData = [&s] { s.AddUniqueLog(QStringLiteral("LUMORA7"), QStringLiteral("PRG_VERSION"), QStringLiteral("7")); };
    client.AddLogCounter(QStringLiteral("TK_CariF"), 1);
    // The counter is written under 9 March, the day before the first check.
    platform::setClock([] { return QDateTime(QDate(2026, 3, 9), QTime(8, 0)); });
    ASSERT_TRUE(client.ExportToTable());
    const struct {
        QDateTime simdi;
        bool gonderir;
    } adimlar[] = {{QDateTime(QDate(2026, 3, 10), QTime(0, 5)), true},
                   {QDateTime(QDate(2026, 3, 10), QTime(23, 0)), false},
                   {QDateTime(QDate(2026, 3, 11), QTime(0, 1)), true}};
    // Both checks on 10 March have the due moment 9 March 00:30:00.001, so the second finds it
    // already served. At 00:01 on 11 March it moves to 10 March 00:30:00.001 and an upload is due
    // again.
    for (const auto& a : adimlar) {
        platform::setClock([t = a.simdi] { return t; });
        // Drops the requests of the previous step, which would otherwise count as this step's
        // upload.
        servis.Temizle();
        s.TimerTimer();
        bool veri = false;
        // A check may ask for settings as well, so the path is searched for the data page and the
        // number of requests is left out.
        for (const auto& i : servis.Istekler()) veri |= i.Yol.contains("setanalyzerdata");
        EXPECT_EQ(veri, a.gonderir) << a.simdi.toString().toStdString();
    }
    // The stored mark is the due moment, not the clock: the last upload ran on 11 March at 00:01.
    // Storing the clock would shift later checks by the time of day at which one happened to run.
    EXPECT_EQ(s.SonGonderim(), QDateTime(QDate(2026, 3, 10), QTime(0, 30, 0, 1)));
}

// With no interval stored, a check asks the service for settings and sends no data.
TEST_F(Analyzer, AFreshInstallationAsksForSettingsAndStoresThem) {
    TZtAnalyzerServer2 s;
    sunucuKur(s);
    // The reply mixes three separators between its entries: the tag <br>, the two characters ^M,
    // and a real line end. The parser has to split on each of them. The last value is deliberately
    // not a number.
    servis.Sabit(Cevap(200, "RANDOM_MINUTE=90<br>UPDATE_INTERVAL=2^MUNIQUE_STATE=0\r\nBALANCE_VERSION=x"));
    int degisti = 0;
    s.OnGetSettingsChange = [&] { ++degisti; };
    s.TimerTimer();
    auto ist = servis.Istekler();
    ASSERT_EQ(ist.size(), 1);
    EXPECT_TRUE(ist[0].Yol.endsWith("/log_service/getanalyzersettings.php"));
    // TimerTimer passes a number to HttpGetSettings, which sends it on as linenumber; other tests
    // pass such numbers directly. The three zeros below are the values held before the reply came
    // in.
    EXPECT_EQ(ist[0].Alanlar.value("linenumber"), "285");
    EXPECT_EQ(ist[0].Alanlar.value("randomminute"), "0");
    EXPECT_EQ(ist[0].Alanlar.value("uinterval"), "0");
    EXPECT_EQ(ist[0].Alanlar.value("bversion"), "0");
    EXPECT_FALSE(ist[0].Alanlar.contains("hatalog"));
    EXPECT_EQ(s.RandomMinute(), 90);
    EXPECT_EQ(s.UpdateInterval(), 2);
    EXPECT_FALSE(s.Unique);
    // The reply does not mention the counter switch, so it keeps its value while UNIQUE_STATE=0
    // turns the other one off.
    EXPECT_TRUE(s.Counter);
    // One call for the whole reply, not one per changed setting.
    EXPECT_EQ(degisti, 1);
    TZtKeyData k(nullptr, QStringLiteral("TZtAnalyzerServer2_ALI"), conn.get(), nullptr);
    // The default 7 differs from the expected 0 on purpose: if nothing had been stored under the
    // name, the result would be 7.
    EXPECT_EQ(k.Data(QStringLiteral("BALANCE_VERSION"), 7)->AsInteger(), 0) << "not a number: 0";
}

// A service that answers without usable settings is asked five times plainly and a sixth time with
// the component's state in hatalog; after that no request leaves. The reply A=1 names no known
// setting, so the interval stays unset and the tries add up.
TEST_F(Analyzer, TheSixthSettingsRequestCarriesTheDiagnosticThenTheComponentStops) {
    platform::setClock([] { return QDateTime(QDate(2026, 3, 9), QTime(8, 0)); });
    TZtAnalyzerServer2 s;
    sunucuKur(s);
    s.SetActive(true);
    servis.Sabit(Cevap(200, "A=1"));
    for (int i = 0; i < 6; ++i) s.HttpGetSettings(327);
    auto ist = servis.Istekler();
    ASSERT_EQ(ist.size(), 6);
    for (int i = 0; i < 5; ++i) EXPECT_FALSE(ist[i].Alanlar.contains("hatalog")) << i;
    // The diagnostic is Base64 over UTF-8 text: name=value pairs, each closed by a comma, with the
    // number passed by the caller as the last pair.
    const QString log = QString::fromUtf8(QByteArray::fromBase64(ist[5].Alanlar.value("hatalog")));
    EXPECT_TRUE(log.startsWith(QStringLiteral("FRandomMinute=0,"))) << log.toStdString();
    EXPECT_TRUE(log.contains(QStringLiteral("FGonderimDenemesi=0,")));
    EXPECT_TRUE(log.endsWith(QStringLiteral("ALineNumber=327,"))) << log.toStdString();
    // The seventh call sends nothing, and the stop is checked after it. Active is off and Durdu is
    // on, two separate states.
    s.HttpGetSettings(327);
    EXPECT_EQ(servis.Istekler().size(), 6) << "no request after the diagnostic";
    EXPECT_FALSE(s.Active());
    EXPECT_TRUE(s.Durdu());
}

// Adds a state in which an upload is due: one unique fact and one counter stored on 5 March, the
// clock on 6 March, and a third fact that is queued when the upload starts.
class AnalyzerUpload : public Analyzer {
protected:
    // The order matters. The settings are stored before sunucuKur reads them, the rows are written
    // while the clock says 5 March, and the clock moves on last, so the rows are a day old when
    // the test begins.
    void hazirla(TZtAnalyzerServer2& s) {
        ayarYaz("RANDOM_MINUTE", 30);
        ayarYaz("UPDATE_INTERVAL", 1);
        sunucuKur(s);
        s.SetActive(true);
        // Keeps the case with the late answer short.
        s.ZamanAsimiMs = 500;
        s.AnaPrgKodu = QStringLiteral("LUMORA7");
        s.OnSendData = [&s] { s.AddUniqueLog(QStringLiteral("LUMORA7"), QStringLiteral("PRG_VERSION"), QStringLiteral("7.04.23")); };
        platform::setClock([] { return QDateTime(QDate(2026, 3, 5), QTime(9, 0)); });
        TZtAnalyzerClient2 c;  // a run of its own
        c.SetComponent(QStringLiteral("LUMORA7"), nullptr, conn.get());
        c.UserName = QStringLiteral("ALI");
        c.Unique = c.Counter = true;
        c.CreateAndOpenTable();
        // The value contains &, < and > so that the XML tests notice missing escaping.
        c.AddLogUniqueB(QStringLiteral("EENTEGRATOR"), QStringLiteral("EDM & <DTP>"), 2);
        c.AddLogCounter(QStringLiteral("TK_CariF"), 2);
        // A failed ASSERT leaves this method but not the calling test, which would then go on with
        // the clock still at 5 March.
        ASSERT_TRUE(c.ExportToTable());
        platform::setClock([] { return QDateTime(QDate(2026, 3, 6), QTime(9, 0)); });
    }
};

// An upload sends the unique facts (logtype 1), then the counters (logtype 2), and then asks for
// settings, which makes three requests. The rows are deleted and the try count is 0 once both data
// requests have been answered with SONUC=OK.
TEST_F(AnalyzerUpload, TheTwoDataRequestsCarryTheirFieldsAndTheXml) {
    TZtAnalyzerServer2 s;
    hazirla(s);
    servis.Sabit(Cevap(200, "SONUC=OK"));
    s.TimerTimer();
    auto ist = servis.Istekler();
    ASSERT_EQ(ist.size(), 3);
    EXPECT_EQ(ist[0].Alanlar.value("logtype"), "1");
    EXPECT_EQ(ist[1].Alanlar.value("logtype"), "2");
    EXPECT_TRUE(ist[2].Yol.endsWith("getanalyzersettings.php"));
    EXPECT_EQ(ist[2].Alanlar.value("linenumber"), "327");
    for (const auto& i : ist) EXPECT_TRUE(i.DosyaAlanlari.isEmpty()) << "every field is a text part";
    EXPECT_EQ(ist[0].Alanlar.value("licence_no"), "LIS-1");
    EXPECT_EQ(ist[0].Alanlar.value("aprgkodu"), "LUMORA7");
    // The XML is percent-encoded inside its form field, so it is decoded once here before it is
    // parsed; %3C is the opening angle bracket.
    const QByteArray ham = ist[0].Alanlar.value("xmldata");
    EXPECT_TRUE(ham.contains("%3C")) << "URL-encoded";
    const QString xml = QUrl::fromPercentEncoding(ham);
    EXPECT_TRUE(xml.startsWith(QStringLiteral("<?xml version=\"1.0\"?>"))) << xml.toStdString();
    // ITEM children in order; the queued fact without a date and with the count 0
    QXmlStreamReader r(xml);
    QList<QStringList> ogeler;
    while (!r.atEnd()) {
        r.readNext();
        if (r.isStartElement() && r.name() == QLatin1String("ITEM")) ogeler << QStringList();
        else if (r.isStartElement() && !ogeler.isEmpty()) {
            const QString ad = r.name().toString();
            ogeler.last() << ad + QLatin1Char('=') + r.readElementText();
        }
    }
    ASSERT_FALSE(r.hasError());
    ASSERT_EQ(ogeler.size(), 2);
    // The stored fact comes first and the one queued by OnSendData second. Comparing whole lists
    // fixes the order of the children and shows that no further child, such as a date, is present.
    EXPECT_EQ(ogeler[0], (QStringList{QStringLiteral("PRP_N=EENTEGRATOR"), QStringLiteral("PRP_V=EDM & <DTP>"),
                                      QStringLiteral("UNIQUE_CNT=2"), QStringLiteral("PRGKODU=LUMORA7")}));
    EXPECT_EQ(ogeler[1], (QStringList{QStringLiteral("PRP_N=PRG_VERSION"), QStringLiteral("PRP_V=7.04.23"),
                                      QStringLiteral("UNIQUE_CNT=0"), QStringLiteral("PRGKODU=LUMORA7")}));
    const QString sayac = QUrl::fromPercentEncoding(ist[1].Alanlar.value("xmldata"));
    EXPECT_TRUE(sayac.contains(QStringLiteral("<PRP_N>TK_CariF</PRP_N><PRP_V>2</PRP_V>"))) << sayac.toStdString();
    // Counters do carry a date: the day they were stored, 5 March, not the day of the upload. It
    // has no leading zero and an English month name.
    EXPECT_TRUE(sayac.contains(QStringLiteral("<TARIHI>5.Mar.2026</TARIHI>"))) << sayac.toStdString();
    EXPECT_EQ(satirlar("SELECT COUNT(*) FROM CUSTOMER_LOG")[0][0].toInt(), 0) << "deleted after the success";
    EXPECT_EQ(s.GonderimDenemesi(), 0);
}

// An upload counts as done just when the HTTP status is 200 and the reply contains SONUC=OK, also
// among other entries. Any of the four other outcomes leaves both rows in the table for a later
// try.
TEST_F(AnalyzerUpload, OnlyASuccessDeletesAndTenFailuresStopTheUpload) {
    const struct {
        const char* ad;
        testdb::LoopbackHttp::Answer cevap;
        bool tamam;
    } durumlar[] = {{"OK", Cevap(200, "X=1<br>SONUC=OK"), true},
                    {"reddedildi", Cevap(200, "SONUC=HATA"), false},
                    {"bos", Cevap(200, ""), false},
                    {"500", Cevap(500, "SONUC=OK"), false},
                    {"zaman asimi", Cevap(200, "SONUC=OK", true), false}};
    for (const auto& d : durumlar) {
        DB_VERIFY(conn->execute("DELETE FROM CUSTOMER_LOG"));
        // The uploader's settings and marks go too, otherwise a case would start from the
        // last-send moment of the one before.
        DB_VERIFY(conn->execute("DELETE FROM KEYDATA"));
        DB_VERIFY(conn->defaultTransaction().commit());
        TZtAnalyzerServer2 s;
        hazirla(s);
        servis.Temizle();
        servis.Sirala(d.cevap);  // the unique facts, then the counters
        servis.Sirala(d.cevap);
        // The two queued answers serve the data requests; this fixed one covers whatever is asked
        // after them.
        servis.Sabit(Cevap(200, ""));
        EXPECT_EQ(s.HttpPostData(), d.tamam) << d.ad;
        EXPECT_EQ(satirlar("SELECT COUNT(*) FROM CUSTOMER_LOG")[0][0].toInt(), d.tamam ? 0 : 2) << d.ad;
    }
    TZtAnalyzerServer2 s;
    hazirla(s);
    servis.Sabit(Cevap(200, "SONUC=HATA"));
    for (int i = 1; i <= 10; ++i) {
        // The days run from 7 to 16 March. With an interval of 1 each has its own due moment, so
        // each check makes a new attempt, and the tenth failure switches the component off.
        platform::setClock([i] { return QDateTime(QDate(2026, 3, 6 + i), QTime(9, 0)); });
        s.TimerTimer();
        EXPECT_EQ(s.Active(), i < 10) << i;
    }
    servis.Temizle();
    s.TimerTimer();
    // Requests for settings would be allowed here; just the data page must stay silent.
    for (const auto& i : servis.Istekler()) EXPECT_FALSE(i.Yol.contains("setanalyzerdata"));
}

// Without an address both request methods return before sending, and the rows stay. A file in the
// home directory can supply full addresses instead, even while ServisAdresi is empty.
TEST_F(AnalyzerUpload, AnEmptyAddressSendsNothingAndTheFileOverridesTheUrls) {
    TZtAnalyzerServer2 s;
    hazirla(s);
    s.ServisAdresi.clear();
    servis.Sabit(Cevap(200, "SONUC=OK"));
    EXPECT_TRUE(s.SettingsUrl().isEmpty());
    EXPECT_FALSE(s.HttpPostData());
    s.HttpGetSettings(285);
    EXPECT_TRUE(servis.Istekler().isEmpty());
    EXPECT_EQ(satirlar("SELECT COUNT(*) FROM CUSTOMER_LOG")[0][0].toInt(), 2);
    QFile f(dir.filePath(QStringLiteral("analyzer_server.txt")));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write((QStringLiteral("SETTINGS=") + servis.http.url("/ayar") + QStringLiteral("\r\nPOST=") +
             servis.http.url("/veri") + QStringLiteral("\r\n")).toUtf8());
    // Closed before the upload so that its content has reached the disk when the uploader reads
    // it. The uploader was set up before the file existed, so the file is looked up at the time of
    // the request.
    f.close();
    EXPECT_TRUE(s.HttpPostData());
    auto ist = servis.Istekler();
    ASSERT_EQ(ist.size(), 2);
    // The address from the file is used as it stands, whereas a base address gets the service's
    // own path appended.
    EXPECT_EQ(ist[0].Yol, "/veri");
}

} // namespace
