/*
 * Exercises saving currencies, storing and deleting rates, the rate checks and the rate download
 * against the DOVIZ and DOVIZHR tables. Tests write through the datasets of g or call the shell's
 * functions, then compare SQL results, recorded messages and globals such as KurAlis. Lambdas in
 * doviz::formlar() stand in for the forms. The flags KurGirisiAcik and KurIndirmeAcik decide what
 * posting a rate does, so each test sets them before calling kur(). Downloads run against a
 * loopback server: Indir fills a memory table, and Aktar then moves it into the database.
 */
#include "tests/shell/DovizFixture.h"

#include "platform/Clock.h"
#include "platform/db/Abort.h"
#include "core/util/ZtStorage.h"
#include "shell/generaldata/GenelRutinler.h"
#include "shell/services/KurDownloadU.h"
#include "tests/support/LoopbackHttp.h"

#include <QDate>
#include <QFile>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

using dovizfx::GenelTest;

// The refresh rereads the settings row, so the result shows what saving a currency stored and not
// a value buffered earlier.
QString dvzbrm(TD_Genel& g) {
    g.Ayar_Ds.refresh();
    return g.Ayar_Ds.fieldByName(QStringLiteral("DVZBRM")).asString();
}

TEST_F(GenelTest, OnlyTheFirstSavedCurrencySetsTheSettingsCurrency) {
    doviz("USD", "ABD DOLARI");
    EXPECT_EQ(dvzbrm(*g), QStringLiteral("USD"));
    doviz("EUR", "EURO");
    EXPECT_EQ(dvzbrm(*g), QStringLiteral("USD"));
    // the new row's defaults
    EXPECT_EQ(sql(QStringLiteral("SELECT GUNLUKKUR || ORAN || KAYDEDEN FROM DOVIZ WHERE SIMGE='EUR'")).toString(),
              QStringLiteral("12ali"));
}

TEST_F(GenelTest, ARefusedFirstCurrencyLeavesTheSettingsCurrencyAlone) {
    TZtAdQuery& d = g->Doviz_Ds;
    d.open();
    d.append();  // SIMGE is required: the engine refuses the row
    d.fieldByName(QStringLiteral("DOVIZ")).setValue(QStringLiteral("ABD DOLARI"));
    EXPECT_THROW(d.post(), db::Error);
    // The refused row is still pending after the failed post, and cancel drops it so that the next
    // append starts from a settled dataset.
    d.cancel();
    EXPECT_TRUE(dvzbrm(*g).isEmpty());
    doviz("USD", "ABD DOLARI");
    EXPECT_THROW(doviz("USD", "YINE"), db::Error);  // unique symbol
    g->Doviz_Ds.cancel();
    EXPECT_EQ(dvzbrm(*g), QStringLiteral("USD"));
}

// Starts with two currencies whose card rates, 30/31 and 32/33, differ from the rates the tests
// add. An unchanged card is thus easy to tell from an updated one.
class KurTest : public GenelTest {
protected:
    void SetUp() override {
        GenelTest::SetUp();
        doviz("USD", "ABD DOLARI", 30, 31);
        doviz("EUR", "EURO", 32, 33);
        g->DovizHr_Ds.open();
    }
    // Appends one rate row. YeniKurSimgesi is set only while append runs, and SIMGE is then
    // written explicitly. An invalid date or time leaves the field as append filled it, which the
    // tests that look for today's rate depend on.
    void kur(const char* simge, double a, double s, const QDate& tarih = {}, const QTime& saat = {}) {
        TZtAdQuery& hr = g->DovizHr_Ds;
        YeniKurSimgesi = QString::fromUtf8(simge);
        hr.append();
        YeniKurSimgesi.clear();
        hr.fieldByName(QStringLiteral("SIMGE")).setValue(QString::fromUtf8(simge));
        hr.fieldByName(QStringLiteral("ALIS")).setValue(a);
        hr.fieldByName(QStringLiteral("SATIS")).setValue(s);
        if (tarih.isValid()) hr.fieldByName(QStringLiteral("TARIH")).setValue(tarih);
        if (saat.isValid()) hr.fieldByName(QStringLiteral("SAAT")).setValue(saat);
        hr.post();
    }
    // Answer of the GecerliKurlaraAktar hook; false means a rate typed in the rate entry does not
    // become the current one.
    bool tik = false;
};

TEST_F(KurTest, ChecksRunOnlyWithTheRateEntryOpen) {
    struct {
        const char* simge;
        double alis, satis;
        const char* mesaj;
    } const durumlar[] = {{"USD", 0, 31, "Alış Fiyatını girmelisiniz..."},
                          {"USD", 30, -1, "Satış Fiyatını girmelisiniz..."}};
    // Collects the column names passed to the focus hook, to show that each refusal points at the
    // field it complains about.
    QStringList odak;
    doviz::formlar().KurGirisOdakla = [&odak](const QString& c) { odak << c; };
    KurGirisiAcik = true;
    // The first case has a zero buying rate and the second a negative selling rate, so both kinds
    // of non-positive value are covered. Each refused row is cancelled before the next append, and
    // mesajlar is emptied so that its first entry belongs to the current case.
    for (const auto& d : durumlar) {
        mesajlar.clear();
        EXPECT_THROW(kur(d.simge, d.alis, d.satis), db::SilentAbort);
        g->DovizHr_Ds.cancel();
        EXPECT_EQ(mesajlar.value(0), QString::fromUtf8(d.mesaj));
    }
    EXPECT_EQ(odak, (QStringList{QStringLiteral("ALIS"), QStringLiteral("SATIS")}));
    EXPECT_EQ(sql(QStringLiteral("SELECT COUNT(*) FROM DOVIZHR")).toInt(), 0);
    KurGirisiAcik = false;
    kur("USD", 0, 0);  // the download and the checks' No road skip them
    EXPECT_EQ(sql(QStringLiteral("SELECT COUNT(*) FROM DOVIZHR")).toInt(), 1);
}

// Three rates take three roads: 40 is typed without the tick and leaves the card at 30, 42 is
// typed with it and replaces 30, and 44 arrives with the download flag set. All three still become
// history rows, which the final count confirms.
TEST_F(KurTest, TheRateBecomesCurrentOnlyByTheTickOrTheDownload) {
    doviz::formlar().GecerliKurlaraAktar = [this] { return tik; };
    KurGirisiAcik = true;
    kur("USD", 40, 41);
    EXPECT_EQ(alis("USD"), 30.0);
    tik = true;
    kur("USD", 42, 43);
    EXPECT_EQ(alis("USD"), 42.0);
    KurGirisiAcik = false;
    KurIndirmeAcik = true;
    kur("EUR", 44, 45);
    EXPECT_EQ(alis("EUR"), 44.0);
    // the rate's key is its own currency's, whatever row Doviz_Ds stands on
    EXPECT_EQ(sql(QStringLiteral("SELECT COUNT(*) FROM DOVIZHR H JOIN DOVIZ D ON D.BLDVKODU=H.BLDVKODU "
                                 "AND D.SIMGE=H.SIMGE")).toInt(), 3);
}

TEST_F(KurTest, DeletingARateGivesItsCurrencyItsLatestRemainingRate) {
    const QDate d(2026, 12, 1);
    // Both flags are still false here, so these rows only build history and the cards keep 30 and
    // 32.
    kur("USD", 35, 36, d, QTime(9, 0));
    kur("USD", 37, 38, d, QTime(10, 0));
    kur("USD", 39, 40, d.addDays(1), QTime(8, 0));
    kur("EUR", 50, 51, d.addDays(5), QTime(8, 0));
    doviz::formlar().GecerliKurlaraAktar = [] { return true; };
    KurGirisiAcik = true;
    TZtAdQuery& hr = g->DovizHr_Ds;
    // The ordered query places the EUR row right after the USD row with 39. Removing that row
    // therefore leaves the cursor on another currency, and the recalculation must still work for
    // USD.
    hr.close();
    hr.setSql(QStringLiteral("SELECT * FROM DOVIZHR ORDER BY TARIH, SAAT"));
    hr.open();
    ASSERT_TRUE(hr.locate(QStringLiteral("ALIS"), 39.0));
    hr.remove();  // the EUR row is current afterwards
    // Of the remaining USD rates, 35 at 09:00 and 37 at 10:00 on the same day, the later time
    // wins. The EUR row has a later date but belongs to another currency.
    EXPECT_EQ(alis("USD"), 37.0);
    EXPECT_EQ(alis("EUR"), 32.0);
    // the last rate of a currency gone: DOVIZ keeps what it has
    ASSERT_TRUE(hr.locate(QStringLiteral("ALIS"), 50.0));
    hr.remove();
    EXPECT_EQ(alis("EUR"), 32.0);
}

TEST_F(KurTest, ARateOfADeletedCurrencyStaysWithAWarning) {
    KurIndirmeAcik = true;
    kur("USD", 40, 41);
    // The currency is deleted by plain SQL, around the dataset, and committed. Closing Doviz_Ds
    // drops its loaded rows, so the next rate cannot find USD in old data.
    g->Lumora_DB.execute(QStringLiteral("DELETE FROM DOVIZ WHERE SIMGE='USD'"));
    g->Lumora_DB.Transaction().commitRetaining();
    g->Doviz_Ds.close();
    mesajlar.clear();
    kur("USD", 42, 43);
    EXPECT_EQ(mesajlar, QStringList{QString::fromUtf8("Para birimi bulunamıyor. Silinmiş olabilir!")});
    EXPECT_EQ(sql(QStringLiteral("SELECT COUNT(*) FROM DOVIZHR WHERE SIMGE='USD'")).toInt(), 2);
}

// ---- checks of the main window

TEST_F(KurTest, AFoundRateIsReturned) {
    kur("USD", 35.5, 36.5);
    // The return value says whether a rate was found; the rates themselves come back in the
    // globals KurAlis and KurSatis.
    EXPECT_TRUE(Doviz_KurKontrol(QStringLiteral("USD"), platform::now().date()));
    EXPECT_EQ(KurAlis, 35.5);
    EXPECT_EQ(KurSatis, 36.5);
}

TEST_F(KurTest, YesOpensTheRateEntryUntilARateExists) {
    const QDate gun(2026, 11, 30);
    int acildi = 0;
    // Plays the rate entry form by storing a rate for the requested day, which the check then
    // finds, so the form opens once. YeniKurSimgesi has to be compared before kur() runs, because
    // kur() clears it.
    doviz::formlar().KurGiris = [&](const QDate& t) {
        ++acildi;
        EXPECT_EQ(t, gun);
        EXPECT_EQ(YeniKurSimgesi, QStringLiteral("USD"));
        kur("USD", 34, 35, t);
    };
    EXPECT_TRUE(Doviz_KurKontrol(QStringLiteral("USD"), gun));
    EXPECT_EQ(acildi, 1);
    EXPECT_EQ(KurAlis, 34.0);
}

TEST_F(KurTest, NoWritesTodaysRowFromTheCurrencysRates) {
    cevap = mrNo;
    // asked about another day: today's row is written from the card's rates
    EXPECT_TRUE(Doviz_KurKontrol(QStringLiteral("EUR"), QDate(2026, 1, 5)));
    EXPECT_EQ(KurAlis, 32.0);
    EXPECT_EQ(KurSatis, 33.0);
    EXPECT_EQ(sql(QStringLiteral("SELECT COUNT(*) FROM DOVIZHR WHERE SIMGE='EUR' AND TARIH=?"),
                  {platform::now().date()}).toInt(), 1);
    // without positive stored rates nothing is written and the callers decline
    doviz("GBP", "STERLIN");
    // GBP was added without rates, so there is nothing to copy: the check returns false and
    // KurAlis is 0, not the 32 left from EUR. The unknown symbol XXX is declined too.
    EXPECT_FALSE(Doviz_KurKontrol(QStringLiteral("GBP"), QDate(2026, 1, 5)));
    EXPECT_EQ(KurAlis, 0.0);
    EXPECT_EQ(sql(QStringLiteral("SELECT COUNT(*) FROM DOVIZHR WHERE SIMGE='GBP'")).toInt(), 0);
    EXPECT_FALSE(Doviz_KurKontrol(QStringLiteral("XXX"), QDate(2026, 1, 5)));
}

TEST_F(KurTest, TheDailyCheckAsksEveryCurrencyAndPlaysTheSoundOnce) {
    cevap = mrNo;
    ayar("SES_KULLAN", QStringLiteral("1"));
    ayar("SES_SORUKURGIRISI", QStringLiteral("1"));
    QTemporaryDir ses;
    const QString wav = ses.filePath(QStringLiteral("kur.wav"));
    // Opening for writing creates an empty file at the configured path. Its content doesn't
    // matter, since SesOynatici is replaced and only records the path.
    QFile(wav).open(QIODevice::WriteOnly);
    ayar("SES_YOLSORUKURGIRIS", wav);
    QStringList calinan;
    SesOynatici = [&calinan](const QString& f) {
        calinan << f;
        return true;
    };
    DovizGunlukKurKontrol();
    // The player is a global holding a reference to the local calinan, so it is reset before that
    // list goes away.
    SesOynatici = nullptr;
    EXPECT_EQ(calinan, QStringList{wav});
    // One question for each of USD and EUR, but a single sound. Answering No writes today's row
    // for both, hence the two rows counted next.
    EXPECT_EQ(mesajlar.size(), 2);
    EXPECT_EQ(sql(QStringLiteral("SELECT COUNT(*) FROM DOVIZHR WHERE TARIH=?"), {platform::now().date()}).toInt(), 2);
    EXPECT_FALSE(KurSesCalindi);
    EXPECT_FALSE(GunlukKurKontrolu);
}

TEST_F(KurTest, TheDailyCheckOpensTheDownloadOnlyWhenRatesAreMissing) {
    TZtStorage ini;
    ini.StoredValues.Add().Name = QStringLiteral("KURDOWNLOAD");
    ini.SetStoredValue(QStringLiteral("KURDOWNLOAD"), true);
    // KurAyarIni points at a local object here, so it must be null again before the test returns.
    KurAyarIni = &ini;
    ayar("DV_MB", QStringLiteral("1"));
    int indir = 0;
    doviz::formlar().KurDownload = [&indir] { ++indir; };
    DovizGunlukKurKontrol();
    EXPECT_EQ(indir, 1);
    // The amounts are irrelevant; a row for today in both currencies is enough to keep the second
    // check from opening the download.
    kur("USD", 1, 1);
    kur("EUR", 1, 1);
    DovizGunlukKurKontrol();
    EXPECT_EQ(indir, 1);
    KurAyarIni = nullptr;
}

TEST_F(GenelTest, UnknownCurrencyOffersTheCard) {
    int kart = 0;
    // Stands in for the currency card and saves CHF, so the check that was asked about it
    // succeeds.
    doviz::formlar().DovizKarti = [&] {
        ++kart;
        EXPECT_EQ(YeniDovizSimgesi, QStringLiteral("CHF"));
        doviz("CHF", "FRANK");
    };
    EXPECT_TRUE(Doviz_BirimKontrol(QStringLiteral("CHF")));
    EXPECT_EQ(kart, 1);
    cevap = mrNo;
    EXPECT_FALSE(Doviz_BirimKontrol(QStringLiteral("JPY")));
    // With currencies switched off in the settings, even the unknown JPY passes, though the same
    // call was declined just before.
    ayar("DVZKUL", QStringLiteral("0"));
    EXPECT_TRUE(Doviz_BirimKontrol(QStringLiteral("JPY")));
}

// ---- the download

const char* kBelge = R"(<?xml version="1.0" encoding="UTF-8"?>
<Tarih_Date Tarih="16.12.2026">
<Currency Kod="usd" CurrencyCode="USD"><Unit>1</Unit><ForexBuying>34.1234</ForexBuying><ForexSelling>34.5678</ForexSelling><BanknoteBuying>34.0001</BanknoteBuying><BanknoteSelling>34.9999</BanknoteSelling></Currency>
<Currency Kod="JPY" CurrencyCode="JPY"><Unit>100</Unit><ForexBuying>22.5</ForexBuying><ForexSelling>22.75</ForexSelling><BanknoteBuying></BanknoteBuying><BanknoteSelling></BanknoteSelling></Currency>
<Currency Kod="XDR" CurrencyCode="XDR"><Unit>1</Unit><ForexBuying>45</ForexBuying><ForexSelling></ForexSelling></Currency>
</Tarih_Date>)";

// Points the configured rate site at a loopback server and links the three stages of a download:
// the served document, the table t that Indir fills, and the rows Aktar writes. The currencies
// have different precisions, 2 for USD and 4 for JPY, so rounding per currency shows in the
// results.
class DownloadTest : public GenelTest {
protected:
    void SetUp() override {
        GenelTest::SetUp();
        ini.StoredValues.Add().Name = QStringLiteral("MBKURSITESI");
        ini.SetStoredValue(QStringLiteral("MBKURSITESI"), http.url(""));
        KurAyarIni = &ini;
        doviz("USD", "USD", 30, 31, 2);
        doviz("JPY", "JPY", 0.2, 0.21, 4);
        doviz("SDR", "XDR", 1, 1);
        ayar("DVZ_EFEKTIF", QStringLiteral("1"));
    }
    void TearDown() override {
        // Must happen before the fixture is destroyed, because the global points at its member
        // ini.
        KurAyarIni = nullptr;
        GenelTest::TearDown();
    }
    // Returns the number of rates loaded into t. The status list restarts on each call, so
    // durum.last() is the closing text of this run.
    int indir() {
        durum.clear();
        return kurdownload::Indir(t, [this](const QString& s) { durum << s; });
    }
    // A missing row gives -1, which keeps it apart from a row whose rate counts as 0. The lookup
    // moves the cursor of t.
    double sutun(const char* simge, const char* alan) {
        if (!t.locate(QStringLiteral("SIMGE"), QString::fromLatin1(simge))) return -1;
        return t.fieldByName(QString::fromLatin1(alan)).asFloat();
    }
    int satir() { return sql(QStringLiteral("SELECT COUNT(*) FROM DOVIZHR")).toInt(); }
    testdb::LoopbackHttp http;
    TZtStorage ini;
    TZtMemoryData t;
    QStringList durum;
};

TEST_F(DownloadTest, RatesPerUnitRoundedAndTransferredOncePerDay) {
    http.route("/kurlar/today.xml", {200, kBelge, {}});
    EXPECT_EQ(indir(), 2);  // XDR lacks a selling rate
    // With DVZ_EFEKTIF at 1 the forex rates are used: 34.1234 becomes 34.12 at two decimals, and
    // JPY's 22.5 for 100 units becomes 0.225 for one.
    EXPECT_EQ(sutun("USD", "DVZ_ALIS"), 34.12);
    EXPECT_EQ(sutun("USD", "DVZ_SATIS"), 34.57);
    EXPECT_EQ(sutun("JPY", "DVZ_ALIS"), 0.225);
    EXPECT_EQ(durum.last(), QString::fromUtf8("DÖVİZ Kur Downloadı Tamamlandı..."));
    ASSERT_TRUE(kurdownload::Aktar(t));
    EXPECT_EQ(alis("USD"), 34.12);
    EXPECT_EQ(alis("JPY"), 0.225);
    // banknote rates; JPY's are empty and count as 0, so the transfer is refused
    ayar("DVZ_EFEKTIF", QStringLiteral("0"));
    EXPECT_EQ(indir(), 2);
    EXPECT_EQ(sutun("USD", "DVZ_ALIS"), 34.0);
    EXPECT_EQ(sutun("JPY", "DVZ_ALIS"), 0.0);
    mesajlar.clear();
    EXPECT_FALSE(kurdownload::Aktar(t));
    EXPECT_EQ(mesajlar.value(0), QString::fromUtf8("Kurlar aktarılmadı. Lütfen kontrol ediniz..."));
    // The refusal covers the whole table: USD had a valid new rate of 34.00, yet its card keeps
    // 34.12 because JPY's was 0.
    EXPECT_EQ(alis("USD"), 34.12);
    // corrected by hand, the second transfer updates the day's rows
    ASSERT_TRUE(t.locate(QStringLiteral("SIMGE"), QStringLiteral("JPY")));
    t.edit();
    t.fieldByName(QStringLiteral("DVZ_ALIS")).setValue(0.3);
    t.fieldByName(QStringLiteral("DVZ_SATIS")).setValue(0.31);
    t.post();
    ASSERT_TRUE(kurdownload::Aktar(t));
    // Still two rows after a second successful transfer on the same day.
    EXPECT_EQ(satir(), 2);
    EXPECT_EQ(alis("USD"), 34.0);
    EXPECT_EQ(alis("JPY"), 0.3);
}

TEST_F(DownloadTest, AFailedDownloadChangesNothing) {
    struct {
        int status;
        QByteArray body;
        const char* durum;
    } const durumlar[] = {
        {500, kBelge, "İnternet bağlantısı gerçekleştirilemedi."},
        {200, QByteArray(kBelge).left(300), "İnternet bağlantısı gerçekleştirilemedi."},
        {200, "<Tarih_Date><Currency Kod=", "İnternet bağlantısı gerçekleştirilemedi."},
    };
    // The body cut at 300 bytes still holds the complete USD entry and breaks off inside JPY's.
    // Zero records therefore means that a damaged document yields no partial result.
    for (const auto& d : durumlar) {
        http.route("/kurlar/today.xml", {d.status, d.body, {}});
        EXPECT_EQ(indir(), 0);
        EXPECT_EQ(t.recordCount(), 0);
        EXPECT_EQ(durum.last(), QString::fromUtf8(d.durum));
        EXPECT_FALSE(kurdownload::Aktar(t));
    }
    EXPECT_EQ(satir(), 0);
    EXPECT_EQ(alis("USD"), 30.0);
}

// Hostile answers: bodies past the limit (also once decompressed), nesting
// past the limit and rates that are no positive finite number of sensible
// size are refused; nothing reaches DOVIZHR.
TEST_F(DownloadTest, HostileAnswersAreRefusedWithinTheirBounds) {
    const QByteArray belge(kBelge);
    // Spaces after the root element are legal XML, so padding changes the size and nothing else.
    // The requested size must not be below the document's own.
    auto dolgu = [&](qint64 boy) { return belge + QByteArray(boy - belge.size(), ' '); };
    // qCompress puts a four-byte length before the zlib data; mid(4) removes it, leaving what the
    // deflate encoding expects.
    auto sikistir = [](const QByteArray& b) { return qCompress(b, 9).mid(4); };  // a zlib stream
    auto derin = [&](int n) {  // the root, then n - 1 levels below it
        QByteArray b = belge;
        // The closing root tag is cut off and added again after the nested elements. For n = 3 the
        // root holds two nested x elements, so the depth is exactly 3.
        b.chop(int(strlen("</Tarih_Date>")));
        return b + QByteArray("<x>").repeated(n - 1) + QByteArray("</x>").repeated(n - 1) + "</Tarih_Date>";
    };
    const QByteArray deflate = "Content-Encoding: deflate\r\n";
    const struct {
        const char* ad;
        QByteArray govde, basliklar;
        int satir;
    } durumlar[] = {
        {"limit - 1", dolgu(kurdownload::EnBuyukYanit - 1), {}, 2},
        {"limit", dolgu(kurdownload::EnBuyukYanit), {}, 2},
        {"limit + 1", dolgu(kurdownload::EnBuyukYanit + 1), {}, 0},
        {"8 MB", dolgu(8 << 20), {}, 0},
        {"packed to limit", sikistir(dolgu(kurdownload::EnBuyukYanit)), deflate, 2},
        {"packed past limit", sikistir(dolgu(kurdownload::EnBuyukYanit + 1)), deflate, 0},
        {"64 MB of zeros packed", sikistir(QByteArray(64 << 20, '\0')), deflate, 0},
        {"depth limit", derin(kurdownload::EnDerinYanit), {}, 2},
        {"depth limit + 1", derin(kurdownload::EnDerinYanit + 1), {}, 0},
        {"depth 40000", derin(40000), {}, 0},
    };
    for (const auto& d : durumlar) {
        SCOPED_TRACE(d.ad);
        http.route("/kurlar/today.xml", {200, d.govde, d.basliklar});
        EXPECT_EQ(indir(), d.satir);
        EXPECT_EQ(t.recordCount(), d.satir);
    }
    // The loop above only downloads, so this shows that Indir itself writes no history rows, even
    // for the accepted bodies.
    EXPECT_EQ(satir(), 0);

    const struct {
        const char* kur;
        double beklenen;
    } kurlar[] = {{"1e308", 0}, {"inf", 0}, {"nan", 0}, {"-34", 0}, {"0", 0},
                  {"1e7", 1e7}, {"10000001", 0}, {"9999999", 9999999}};
    // An unusable buying rate doesn't drop the currency: both rows still load, USD carries 0, and
    // that 0 makes Aktar refuse. The upper bound is inclusive, as 1e7 passes and 10000001 does
    // not.
    for (const auto& k : kurlar) {
        SCOPED_TRACE(k.kur);
        QByteArray b = belge;
        b.replace("<ForexBuying>34.1234</ForexBuying>", QByteArray("<ForexBuying>") + k.kur + "</ForexBuying>");
        http.route("/kurlar/today.xml", {200, b, {}});
        EXPECT_EQ(indir(), 2);
        EXPECT_EQ(sutun("USD", "DVZ_ALIS"), k.beklenen);
        EXPECT_EQ(kurdownload::Aktar(t), k.beklenen > 0);
    }
    // a rate typed past the bound is refused as well
    http.route("/kurlar/today.xml", {200, belge, {}});
    ASSERT_EQ(indir(), 2);
    ASSERT_TRUE(t.locate(QStringLiteral("SIMGE"), QStringLiteral("JPY")));
    t.edit();
    // The memory table accepts this value, so it is Aktar that has to refuse it, independently of
    // the checks made while downloading.
    t.fieldByName(QStringLiteral("DVZ_ALIS")).setValue(1e308);
    t.post();
    EXPECT_FALSE(kurdownload::Aktar(t));
    EXPECT_NE(alis("JPY"), 1e308);
}

TEST_F(DownloadTest, ARefusedOrStalledServerEndsWithItsText) {
    // a port nobody listens on
    const int s = ::socket(AF_INET, SOCK_STREAM, 0);
    // Zero initialisation leaves the port at 0, which lets the system choose a free one;
    // getsockname then reports it. As the socket is bound but not yet listening, a connection
    // attempt is refused at once.
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ASSERT_EQ(::bind(s, reinterpret_cast<sockaddr*>(&a), sizeof a), 0);
    socklen_t n = sizeof a;
    ::getsockname(s, reinterpret_cast<sockaddr*>(&a), &n);
    const QString adres = QStringLiteral("http://127.0.0.1:%1").arg(ntohs(a.sin_port));
    ini.SetStoredValue(QStringLiteral("MBKURSITESI"), adres);
    EXPECT_EQ(indir(), 0);
    EXPECT_EQ(durum.last(), QString::fromUtf8("İnternet bağlantısı gerçekleştirilemedi."));
    // listening but never answering: the time-out ends it
    ASSERT_EQ(::listen(s, 4), 0);
    // Once the socket listens, the system completes connections by itself although nothing calls
    // accept, so the client connects and waits in vain. The total time is a global, shortened for
    // this call and restored so that later tests keep the usual limit.
    const int eski = kurdownload::ToplamSure;
    kurdownload::ToplamSure = 300;
    EXPECT_EQ(indir(), 0);
    kurdownload::ToplamSure = eski;
    ::close(s);
    EXPECT_EQ(durum.last(), QString::fromUtf8("İstek zaman aşımına uğradı."));
    EXPECT_EQ(satir(), 0);
}

} // namespace
