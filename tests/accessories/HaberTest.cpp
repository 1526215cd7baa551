// News: the download into HABER_NOTIFY, the client's unseen items, the panel
// and the custom settings download.
#include "accessories/K_NotifyGenelU.h"
#include "accessories/ZtKeyDataU.h"
#include "accessories/ZtNotifyClientU.h"
#include "accessories/ZtNotifyServerU.h"
#include "accessories/ZtServerSettingsU.h"
#include "core/general/ZtGenel.h"
#include "core/util/TextLines.h"
#include "platform/Clock.h"
#include "platform/db/Connection.h"
#include "platform/db/Statement.h"
#include "platform/db/Transaction.h"
#include "tests/accessories/ServisIstegi.h"
#include "tests/support/TestDb.h"
#include "tests/support/TestHome.h"

#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QTest>
#include <QThread>

namespace {

using servistest::Cevap;
using servistest::TServis;

// Base of the news tests: a company database, a local HTTP service with prepared answers, and a
// clock fixed at 10 March 2026, 11:00. The helpers write and read HABER_NOTIFY in transactions of
// their own, so the components under test are checked by what is committed. The user is ALI, the
// name looked for in the seen-by lists.
class Haber : public testdb::DbTest {
protected:
    schema::DbKind kind() const override { return schema::DbKind::Company; }
    void SetUp() override {
        testdb::DbTest::SetUp();
        // Points the program's home at the temporary folder, so files such as haber_test.txt are
        // looked for there; TearDown restores it.
        qputenv("LUMORA_HOME", dir.path().toUtf8());
        genel.LoginUserName = QStringLiteral("ALI");
        genel.ServerDate = QDateTime(QDate(2026, 3, 10), QTime(11, 0));
        // Date windows and the next download time are worked out from now, so a moving clock would
        // change the expected values.
        platform::setClock([] { return QDateTime(QDate(2026, 3, 10), QTime(11, 0)); });
    }
    void TearDown() override {
        // The clock is global to the process and would stay fixed for later tests.
        platform::setClock(nullptr);
        testdb::restoreHome();
        testdb::DbTest::TearDown();
    }
    // Copies the rows into plain lists, so the result stays valid after the statement and its
    // transaction are gone.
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
    // Commits at once, because the components read in the background and need to find the change.
    void calistir(const QString& Sql, const QVariantList& P = {}) {
        db::Transaction tr(*conn);
        conn->execute(Sql, P, &tr);
        tr.commit();
    }
    // BLKODU, title, dates (empty: none), seen by, program codes
    void haber(int Kod, const char* Baslik, const char* Bas, const char* Bit, const char* Goren, const char* Prg) {
        // Both lambdas turn an empty string into NULL, not into empty text. A NULL program list
        // means the item is for every program, and NULL dates mean it has no time window.
        auto t = [](const char* s) { return *s ? QVariant(QDateTime::fromString(QString::fromLatin1(s), Qt::ISODate)) : QVariant(); };
        auto m = [](const char* s) { return *s ? QVariant(QString::fromLatin1(s)) : QVariant(); };
        calistir(QStringLiteral("INSERT INTO HABER_NOTIFY (BLKODU, HABER_TURU, HABER_BASLIGI, HABER_ICERIGI, HABER_URL, "
                                "BASLANGIC_TARIHI, BITIS_TARIHI, GOSTERILEN_KULLANICILAR, PRG_KODU) VALUES (?, 1, ?, ?, ?, ?, ?, ?, ?)"),
                 {Kod, QString::fromUtf8(Baslik), QStringLiteral("Özet %1").arg(Kod),
                  QStringLiteral("https://haber.ornek/%1").arg(Kod), t(Bas), t(Bit), m(Goren), m(Prg)});
    }
    // Keeps the order of the list and marks an item whose Silinen flag is set with a star, so one
    // comparison covers content, order and flag.
    QStringList idler(const TZtNotifyClient& C) {
        QStringList l;
        for (auto* i : C.NotifyList) l << i->ID + (i->Silinen ? QStringLiteral("*") : QString());
        return l;
    }
    TZtGenelCmp genel;
    TServis servis;
};

TEST_F(Haber, TheDownloadStoresTheRowsAndSchedulesTomorrow) {
    // With a minute already stored, no reservation is requested, which is why a single request is
    // expected below. 75 minutes after midnight is 01:15.
    TZtKeyData(nullptr, QStringLiteral("TZtNotifyServer"), conn.get(), nullptr)
        .Data(QStringLiteral("RANDOM_MINUTE"), 0)
        ->SetAsInteger(75);
    // The file is empty: its presence is what counts, not its content.
    QFile t(dir.filePath(QStringLiteral("haber_test.txt")));
    ASSERT_TRUE(t.open(QIODevice::WriteOnly));
    t.close();
    // The first item fills every field; the second leaves the optional ones blank, to show that
    // blanks are stored as NULL.
    servis.Sabit(Cevap(200, R"([{"BASLIK":"Yeni sürüm","OZET":"Satır\r\nbir","URL":"https://haber.ornek/1",
        "TES_PROGRAMLAR":"LUMORA7","GECERLILIK_TARIHI_BAS":"2026-03-01 00:00:00","GECERLILIK_TARIHI_BIT":"2026-03-31 23:59:00"},
        {"BASLIK":"Herkese","OZET":"","URL":"","TES_PROGRAMLAR":" ","GECERLILIK_TARIHI_BAS":"","GECERLILIK_TARIHI_BIT":""}])"));
    TZtNotifyServer s;
    // The address has to be set before SetComponent, which may already start a request.
    s.ServisAdresi = servis.Taban();
    s.OldDataBaseSytem = true;
    s.SetComponent(QStringLiteral("LUMORA7"), QStringLiteral("L 1"), true, conn.get(), &genel);
    EXPECT_LT(s.SonrakiIndirme(), platform::now()) << "the test file makes it due at once";
    s.TimerTimer();  // the first tick of the 10 s timer
    // The download runs in the background; requests and rows can be read reliably once it has
    // ended.
    s.IsleriBekle();
    auto ist = servis.Istekler();
    ASSERT_EQ(ist.size(), 1);
    EXPECT_EQ(ist[0].Yol, "/haberler.php?lisans_no=L%201&prog_kodu=LUMORA7&test=1");
    auto r = satirlar("SELECT HABER_BASLIGI, HABER_ICERIGI, PRG_KODU, BASLANGIC_TARIHI, BITIS_TARIHI, HABER_TURU "
                      "FROM HABER_NOTIFY ORDER BY BLKODU");
    ASSERT_EQ(r.size(), 2);
    EXPECT_EQ(r[0][0].toString(), QStringLiteral("Yeni sürüm"));
    // The line break inside the summary, CR and LF together, becomes a single space.
    EXPECT_EQ(r[0][1].toString(), QStringLiteral("Satır bir"));
    // The code is stored between commas, so a search for ,LUMORA7, can't hit part of a longer
    // code.
    EXPECT_EQ(r[0][2].toString(), QStringLiteral(",LUMORA7,"));
    EXPECT_EQ(r[0][3].toDateTime(), QDateTime(QDate(2026, 3, 1), QTime(0, 0)));
    EXPECT_EQ(r[0][4].toDateTime(), QDateTime(QDate(2026, 3, 31), QTime(23, 59)));
    EXPECT_EQ(r[0][5].toInt(), 1);
    EXPECT_TRUE(r[1][2].isNull());
    EXPECT_TRUE(r[1][3].isNull());
    // Today's download is done, so the next one is tomorrow at the reserved 75th minute, 01:15.
    EXPECT_EQ(s.SonrakiIndirme(), QDateTime(QDate(2026, 3, 11), QTime(1, 15)));
    servis.Temizle();
    s.TimerTimer();
    s.IsleriBekle();
    EXPECT_TRUE(servis.Istekler().isEmpty()) << "not again today";
}

TEST_F(Haber, TheReservedMinuteIsStoredAndAnOlderTableIsExtended) {
    // Rebuilds the table without PRG_KODU and GUID and sets the update counter back, so that
    // SetComponent has to add the columns itself.
    calistir(QStringLiteral("DROP TABLE HABER_NOTIFY"));
    calistir(QStringLiteral("CREATE TABLE HABER_NOTIFY ( BLKODU BIGINT NOT NULL PRIMARY KEY, HABER_BASLIGI VARCHAR(200), "
                            "HABER_ICERIGI VARCHAR(500), HABER_URL VARCHAR(500), BASLANGIC_TARIHI TIMESTAMP, "
                            "BITIS_TARIHI TIMESTAMP, GOSTERILEN_KULLANICILAR BLOB SUB_TYPE 1, HABER_TURU SMALLINT)"));
    calistir(QStringLiteral("ALTER SEQUENCE HABER_NOTIFY_UPDATE_GEN RESTART WITH 1"));
    // No minute is stored in this test, so the component asks the service for one. 615 minutes
    // after midnight is 10:15.
    servis.Sabit(Cevap(200, R"({"vakit": 615})"));
    TZtNotifyServer s;
    s.ServisAdresi = servis.Taban();
    s.SetComponent(QStringLiteral("LUMORA7"), QStringLiteral("L1"), true, conn.get(), &genel);
    s.IsleriBekle();
    EXPECT_EQ(servis.Istekler().value(0).Yol, "/rezervasyon.php");
    EXPECT_EQ(s.RandomMinute(), 615);
    // 10:15 is already past at 11:00, yet it stays on today's date: nothing has been downloaded
    // today, so the download is due.
    EXPECT_EQ(s.SonrakiIndirme(), QDateTime(QDate(2026, 3, 10), QTime(10, 15)));
    // A second key object under the same component name shows that the minute was written to the
    // database and not just kept in memory.
    TZtKeyData k(nullptr, QStringLiteral("TZtNotifyServer"), conn.get(), nullptr);
    EXPECT_EQ(k.Data(QStringLiteral("RANDOM_MINUTE"), 0)->AsInteger(), 615);
    EXPECT_EQ(conn->scalar("SELECT GEN_ID(HABER_NOTIFY_UPDATE_GEN, 0) FROM RDB$DATABASE").toInt(), 3);
    // The sum itself does not matter; the query can run just when both columns exist.
    DB_VERIFY(conn->scalar("SELECT COUNT(PRG_KODU) + COUNT(GUID) FROM HABER_NOTIFY"));
}

// The local service is running but its address is not given to the component, so a request could
// not go unnoticed if one were sent there.
TEST_F(Haber, AnEmptyAddressSendsNothing) {
    TZtNotifyServer s;
    s.SetComponent(QStringLiteral("LUMORA7"), QStringLiteral("L1"), true, conn.get(), &genel);
    s.IsleriBekle();
    EXPECT_EQ(s.RandomMinute(), 0);
    EXPECT_TRUE(servis.Istekler().isEmpty());
}

class HaberClient : public Haber {
protected:
    void SetUp() override {
        Haber::SetUp();
        // For ALI on 10 March, items 1, 2 and 6 are due. Item 1 has no limits at all; item 2 has
        // been seen but is the newest dated item still valid; item 3 is also seen and valid but
        // starts earlier; item 4 is for another program; item 5 ended in February.
        haber(1, "Herkese", "", "", "", "");
        haber(2, "Yeni dönem", "2026-03-05T00:00:00", "2026-03-20T00:00:00", "ALI,", "");
        haber(3, "Eski dönem", "2026-03-01T00:00:00", "2026-03-20T00:00:00", "VELI,ALI,", ",LUMORA7,");
        haber(4, "Başka program", "", "", "", ",BASKA,");
        haber(5, "Geçmiş", "2026-01-01T00:00:00", "2026-02-01T00:00:00", "", "");
        // ALIVELI contains ALI but is a different user, so the name must be matched whole and the
        // item counts as unseen. The program is found as the second entry of its list.
        haber(6, "Veli gördü", "", "", "ALIVELI,", ",X,LUMORA7,");
        c.SetComponent(&genel, conn.get(), QStringLiteral("LUMORA7"));
        // Counts the notifications; polling starts later, when a test enables the client.
        c.OnNotifyChange = [this] { ++degisti; };
    }
    TZtNotifyClient c;
    int degisti = 0;
};

TEST_F(HaberClient, UnseenValidItemsOfTheProgramAndTheNewestDatedOneAreListedOnce) {
    c.SetEnabled(true);
    c.WorkerBekle();
    EXPECT_EQ(idler(c), (QStringList{QStringLiteral("NEWS_1"), QStringLiteral("NEWS_2"), QStringLiteral("NEWS_6")}));
    EXPECT_EQ(c.NotifyListCount(), 3);
    // One notification for each item added.
    EXPECT_EQ(degisti, 3);
    c.Poll();
    c.WorkerBekle();
    EXPECT_EQ(c.NotifyList.size(), 3) << "the same rows again are listed once";
    // marking seen: only the newest dated valid item comes back
    for (qint64 id : {1, 2, 6}) c.NewsMarkUser(id);
    EXPECT_EQ(satirlar("SELECT GOSTERILEN_KULLANICILAR FROM HABER_NOTIFY WHERE BLKODU=1")[0][0].toString(),
              QStringLiteral("ALI,"));
    // Items already listed are skipped by a poll, so the list is emptied first; what comes back
    // then depends on the database alone.
    c.NotifyListClear(true);
    EXPECT_EQ(c.NotifyListCount(), 0);
    c.Poll();
    c.WorkerBekle();
    EXPECT_EQ(idler(c), QStringList{QStringLiteral("NEWS_2")});
    c.SetEnabled(false);
    EXPECT_FALSE(c.Timer.isActive());
}

TEST_F(HaberClient, ThePanelClosesAnItemAndTheFullListShowsTheSeenOnes) {
    QWidget ana;
    ana.resize(600, 500);
    ana.show();
    c.SetEnabled(true);
    c.WorkerBekle();
    QList<qint64> kapatilan, tiklanan;
    QStringList adresler;
    // The panel reports the click and the handler removes the item, which is what brings the list
    // from 3 rows to 2. The handlers get the bare number 1, not the text NEWS_1.
    c.OnCloseNotifyClick = [&](qint64 id, bool) {
        kapatilan << id;
        c.DeleteNotify(id);
    };
    c.OnNotifyClick = [&](qint64 id, bool, const QString& u) {
        tiklanan << id;
        adresler << u;
    };
    c.ShowNotifyPanel(QRect(ana.mapToGlobal(QPoint(0, 30)), QSize(400, 420)));
    TK_NotifyGenelF* p = c.Panel();
    ASSERT_TRUE(p);
    // The close icon's rectangle is filled in when the item is drawn, so the window has to be on
    // screen before it is read.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(p->window()));
    EXPECT_EQ(p->Liste()->count(), 3);
    EXPECT_EQ(p->TumHaberlerLinki()->text(), QStringLiteral("Tüm Haberler"));
    QApplication::processEvents();
    // the close icon of the first item
    TNotifyItem* ilk = p->Oge(0);
    ASSERT_TRUE(ilk);
    ASSERT_FALSE(ilk->CloseRect.isEmpty()) << "drawn";
    // The rectangle is in viewport coordinates, so the click goes to the viewport and not to the
    // list widget.
    QTest::mouseClick(p->Liste()->viewport(), Qt::LeftButton, {}, ilk->CloseRect.center());
    QApplication::processEvents();
    EXPECT_EQ(kapatilan, QList<qint64>{1});
    EXPECT_EQ(p->Liste()->count(), 2);
    EXPECT_TRUE(p->window()->isVisible()) << "the popup stays open";
    // the full list: the seen items with the flag, not counted
    QTest::mouseClick(p->TumHaberlerLinki(), Qt::LeftButton);
    QApplication::processEvents();
    EXPECT_TRUE(p->TumListe());
    // Unseen items come first. NEWS_1, closed a moment ago, returns with the flag beside NEWS_3;
    // items 4 and 5 stay out even of the full list, being for another program and out of date.
    EXPECT_EQ(idler(c), (QStringList{QStringLiteral("NEWS_2"), QStringLiteral("NEWS_6"), QStringLiteral("NEWS_1*"),
                                     QStringLiteral("NEWS_3*")}));
    EXPECT_EQ(c.NotifyListCount(), 2);
    EXPECT_EQ(p->Liste()->count(), 4);
    // a click on a seen item's body: chosen, the popup closes, the unchosen seen items go
    int satir = -1;
    // Looks the row up by ID, so the click does not depend on the item's position.
    for (int r = 0; r < p->Liste()->count(); ++r)
        if (p->Oge(r)->ID == QLatin1String("NEWS_3")) satir = r;
    ASSERT_GE(satir, 0);
    const QRect hucre = p->Liste()->visualItemRect(p->Liste()->item(satir));
    // The centre of the row lies on the body of the item, so this is a choice and not a close.
    QTest::mouseClick(p->Liste()->viewport(), Qt::LeftButton, {}, hucre.center());
    QApplication::processEvents();
    EXPECT_EQ(tiklanan, QList<qint64>{3});
    EXPECT_FALSE(p->TumListe());
    // NEWS_3 keeps its flag and stays because it was chosen; NEWS_1 was flagged but not chosen and
    // is dropped.
    EXPECT_EQ(idler(c), (QStringList{QStringLiteral("NEWS_2"), QStringLiteral("NEWS_6"), QStringLiteral("NEWS_3*")}));
}

TEST_F(Haber, TheBellPaintsTheCountInRed) {
    // No news, a one-digit and a two-digit count; the two lengths matter because the icon moves
    // left for the longer number.
    const struct {
        int sayi;
        bool kirmizi;
    } durumlar[] = {{0, false}, {3, true}, {12, true}};
    for (const auto& d : durumlar) {
        QImage img(40, 24, QImage::Format_ARGB32);
        img.fill(Qt::white);
        QPainter p(&img);
        // Icons in one flat colour let a single pixel tell which of them was drawn and where.
        QPixmap bos(16, 16), dolu(16, 16);
        bos.fill(Qt::blue);
        dolu.fill(Qt::green);
        PaintNotifyButton(p, img.rect(), d.sayi, bos, dolu);
        p.end();
        int kirmizi = 0;
        for (int y = 0; y < img.height(); ++y)
            for (int x = 20; x < img.width() - 4; ++x) {
                const QColor c = img.pixelColor(x, y);
                kirmizi += c.red() > 200 && c.green() < 80 && c.blue() < 80;
            }
        EXPECT_EQ(kirmizi > 0, d.kirmizi) << d.sayi;
        // the empty icon at the centre, the news icon at 7 or 2 pixels
        EXPECT_EQ(img.pixelColor(12, 12) == QColor(Qt::blue), d.sayi == 0) << d.sayi;
        EXPECT_EQ(img.pixelColor(d.sayi < 10 ? 7 : 2, 12) == QColor(Qt::green), d.sayi > 0) << d.sayi;
    }
}

class ServerSettings : public Haber {};

TEST_F(ServerSettings, OnlyATextAnswerWithinTheBoundReplacesTheFile) {
    const QString dosya = dir.filePath(QStringLiteral("ServerSettings.ini"));
    // Lines may be separated by br tags, by the two characters ^M or by CR LF. Refused are an
    // answer that is blank once split, 70 KB of text, control bytes, and a proper text with status
    // 500. The binary case passes its length of 6, since the literal would otherwise end at the
    // zero byte.
    const struct {
        const char* ad;
        QByteArray cevap;
        int durum;
        QStringList satirlar;  // empty: the old file stays
    } durumlar[] = {{"iki satir", "EDM=15.06.2029<br>DTP=1.01.2030", 200, {QStringLiteral("EDM=15.06.2029"), QStringLiteral("DTP=1.01.2030")}},
                    {"satir sonlari", "A=1^MB=2\r\n", 200, {QStringLiteral("A=1"), QStringLiteral("B=2")}},
                    {"bos", "  <br> \r\n ", 200, {}},
                    {"cok buyuk", QByteArray(70 * 1024, 'a'), 200, {}},
                    {"ikili", QByteArray("A=1\0\x01\x02", 6), 200, {}},
                    {"500", "A=1", 500, {}}};
    for (const auto& d : durumlar) {
        // Rewritten in each round, so a file replaced by one case can't make the next one pass;
        // the request log is cleared for the same reason.
        textlines::write(dosya, {QStringLiteral("ESKI=1")});
        servis.Temizle();
        servis.Sabit(Cevap(d.durum, d.cevap));
        TZtServerSettings s;
        s.IniFileName = dosya;
        s.ServisAdresi = servis.Taban();
        s.AnaPrgKodu = QStringLiteral("LUMORA 7");
        s.SetComponent(&genel);
        QString sonuc;
        // The return value has to agree with the file: true exactly when the file was replaced.
        EXPECT_EQ(s.Execute(sonuc), !d.satirlar.isEmpty()) << d.ad;
        EXPECT_EQ(textlines::read(dosya), d.satirlar.isEmpty() ? QStringList{QStringLiteral("ESKI=1")} : d.satirlar) << d.ad;
        auto ist = servis.Istekler();
        ASSERT_EQ(ist.size(), 1) << d.ad;
        EXPECT_TRUE(ist[0].Yol.endsWith("/log_service/getcustomsettings.php"));
        // The space in the program code is sent as %20.
        EXPECT_EQ(ist[0].Alanlar.value("aprgkodu"), "LUMORA%207");
    }
    // no address: no request, the file stays
    TZtServerSettings s;
    s.IniFileName = dosya;
    s.SetComponent(&genel);
    servis.Temizle();
    QString sonuc;
    EXPECT_FALSE(s.Execute(sonuc));
    EXPECT_TRUE(servis.Istekler().isEmpty());
    // Relies on the last round above, status 500, having left ESKI=1 in the file.
    EXPECT_EQ(textlines::read(dosya), QStringList{QStringLiteral("ESKI=1")});
}

} // namespace
