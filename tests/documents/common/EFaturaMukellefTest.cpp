// The taxpayer routines on a fresh year database: the local list, the
// fallback to the cards, the marker file and the update question.
#include "tests/support/TestHome.h"
#include "documents/common/EFaturaMukellef.h"

#include "core/general/ZtGenel.h"
#include "platform/db/Abort.h"
#include "platform/db/Transaction.h"
#include "tests/support/MesajKaydi.h"
#include "tests/support/TestDb.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

namespace {

class Mukellef : public testdb::DbTest {
protected:
    void SetUp() override {
        DbTest::SetUp();
        qputenv("LUMORA_HOME", dir.path().toUtf8());
        genel.FOnMessageHook = testdb::mesajKaydi(messages, &answer);
        EBelgeServisleri = {};
        EBelgeServisleri.Bildirim = [this](const QString& baslik, const QString& metin, int sure) {
            bildirimler << baslik + "|" + metin + "|" + QString::number(sure);
        };
        EFaturaKullan = true;
        conn->defaultTransaction().start();
        conn->execute("INSERT INTO CARI (BLCRKODU, CARIKODU, UNVANI, VERGI_NO, EFATURA_KULLAN) "
                      "VALUES (1, 'C1', 'O''Brien Ltd', '1112223334', 1)");
        conn->execute("INSERT INTO CARI (BLCRKODU, CARIKODU, VERGI_NO, EFATURA_KULLAN) VALUES (2, 'C2', '5556667778', 0)");
        conn->execute("INSERT INTO EFATURA_FIRMA (BLKODU, VERGI_NO, TICARI_UNVANI, POSTA_KUTUSU) "
                      "VALUES (1, '5556667778', 'Eski', 'urn:mail:eski')");
        conn->defaultTransaction().commitRetaining();
    }
    void TearDown() override {
        EBelgeServisleri = {};
        EFaturaKullan = false;
        testdb::restoreHome();
        DbTest::TearDown();
    }
    void sorguKaydet(TCustomerListRec r) {
        EBelgeServisleri.MukellefSorgula = [this, r](int, const QString& no, bool) {
            sorulanlar << no;
            return r;
        };
    }
    void isaretKoy() {
        QFile f(QDir(dir.path()).filePath("NotEStateCustomerQuery.txt"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    QVariant deger(const QString& sql) { return conn->scalar(sql); }

    TZtGenelCmp genel;
    QStringList messages, bildirimler, sorulanlar;
    int answer = mrYes;
};

TEST_F(Mukellef, LocalListAnswersWhileTheQueryIsOff) {
    EXPECT_FALSE(MukellefSorguAktif());
    EXPECT_FALSE(EFaturaMukellefKontrol(genel, *conn, 0, "   ", true, true));
    EXPECT_FALSE(EFaturaMukellefKontrol(genel, *conn, 0, "1112223334", true, false));  // a card is no list entry
    EXPECT_TRUE(EFaturaMukellefKontrol(genel, *conn, 0, "5556667778", false, true));
    ASSERT_EQ(bildirimler.size(), 1);
    EXPECT_EQ(bildirimler[0], "e-Devlet Uyarı|\"5556667778\" vergi numaralı cari e-Fatura gönderilebilir durumdadır!|10000");
    EXPECT_FALSE(EFaturaMukellefKontrol(genel, *conn, 1, "5556667778", false, false));
    EFaturaKullan = false;
    EXPECT_FALSE(EFaturaMukellefKontrol(genel, *conn, 0, "5556667778", false, false));
}

TEST_F(Mukellef, QueryAnswersAndFallsBackToTheCardsWhenItFails) {
    sorguKaydet({true, true, "5556667778", {}});
    EXPECT_TRUE(MukellefSorguAktif());
    EXPECT_TRUE(EFaturaMukellefKontrol(genel, *conn, 0, "9999999999", false, false));
    sorguKaydet({false, false, {}, "bağlantı yok"});
    EXPECT_TRUE(EFaturaMukellefKontrol(genel, *conn, 0, "1112223334", true, false));
    EXPECT_FALSE(EFaturaMukellefKontrol(genel, *conn, 0, "1112223334", false, false));
    EXPECT_FALSE(EFaturaMukellefKontrol(genel, *conn, 0, "5556667778", true, false));  // card not marked
    EXPECT_FALSE(EFaturaMukellefKontrol(genel, *conn, 0, "1' OR '1'='1", true, false));
    EXPECT_FALSE(EFaturaMukellefKontrol(genel, *conn, 0, "  ", true, false));
    EXPECT_EQ(sorulanlar.size(), 5);

    isaretKoy();
    EXPECT_FALSE(MukellefSorguAktif());
    EXPECT_TRUE(EFaturaMukellefKontrol(genel, *conn, 0, "5556667778", true, false));
    EXPECT_EQ(sorulanlar.size(), 5);
}

TEST_F(Mukellef, UpdateThroughTheIntegratorAskesFirst) {
    EXPECT_THROW(CariMukellefSorgula(genel, *conn, 0, "5556667778", true, 2), db::SilentAbort);
    EXPECT_EQ(messages.takeLast(), "Entegratör bağlantısı sağlanamadı.");

    EBelgeServisleri.EntegratorMukellefKontrol = [](const QString&, QList<TMukellefPostaKutusu>& k) {
        k = {{"Yeni A.Ş.", "urn:mail:a"}, {"Yeni A.Ş.", "urn:mail:b'c"}};
        return true;
    };
    answer = mrNo;
    EXPECT_TRUE(CariMukellefSorgula(genel, *conn, 0, "5556667778", true, 2));
    EXPECT_TRUE(messages.takeLast().endsWith("Cari e-Fatura mükellefi olarak güncellensinmi."));
    EXPECT_EQ(deger("SELECT EFATURA_KULLAN FROM CARI WHERE BLCRKODU = 2").toInt(), 0);
    EXPECT_EQ(deger("SELECT POSTA_KUTUSU FROM EFATURA_FIRMA WHERE VERGI_NO = '5556667778'").toString(), "urn:mail:eski");

    answer = mrYes;
    EXPECT_TRUE(CariMukellefSorgula(genel, *conn, 0, "5556667778", true, 2));
    EXPECT_EQ(deger("SELECT EFATURA_KULLAN FROM CARI WHERE BLCRKODU = 2").toInt(), 1);
    EXPECT_EQ(deger("SELECT LIST(POSTA_KUTUSU, ' ') FROM (SELECT POSTA_KUTUSU FROM EFATURA_FIRMA "
                    "WHERE VERGI_NO = '5556667778' ORDER BY POSTA_KUTUSU)").toString(),
              "urn:mail:a urn:mail:b'c");

    EBelgeServisleri.EntegratorMukellefKontrol = [](const QString&, QList<TMukellefPostaKutusu>&) { return false; };
    EXPECT_FALSE(CariMukellefSorgula(genel, *conn, 0, "5556667778", true, 2));
    EXPECT_EQ(deger("SELECT COUNT(*) FROM EFATURA_FIRMA WHERE VERGI_NO = '5556667778'").toInt(), 0);
    EXPECT_EQ(deger("SELECT EFATURA_KULLAN FROM CARI WHERE BLCRKODU = 2").toInt(), 1);
}

TEST_F(Mukellef, UpdateThroughTheQueryNeedsNoQuestion) {
    sorguKaydet({true, true, {}, {}});
    const int before = messages.size();
    EXPECT_TRUE(CariMukellefSorgula(genel, *conn, 0, "5556667778", true, 2));
    EXPECT_EQ(messages.size(), before);
    EXPECT_EQ(deger("SELECT EFATURA_KULLAN FROM CARI WHERE BLCRKODU = 2").toInt(), 1);
    EXPECT_EQ(deger("SELECT COUNT(*) FROM EFATURA_FIRMA").toInt(), 1);  // the list is the query's

    conn->execute("UPDATE CARI SET EFATURA_KULLAN = 0 WHERE BLCRKODU = 2");
    sorguKaydet({true, true, {}, "hata"});
    EXPECT_TRUE(CariMukellefSorgula(genel, *conn, 0, "5556667778", true, 2));
    EXPECT_EQ(deger("SELECT EFATURA_KULLAN FROM CARI WHERE BLCRKODU = 2").toInt(), 0);
}

TEST(MukellefPK, DefaultMailboxIgnoresCase) {
    EXPECT_TRUE(VarsayilanPKMi(VarsayilanPostaKutusu.toUpper()));
    EXPECT_TRUE(VarsayilanPKMi(VarsayilanPostaKutusu));
    EXPECT_FALSE(VarsayilanPKMi("urn:mail:firma@example.com"));
    EXPECT_EQ(MukellefTuruAdi(0), "e-Fatura");
    EXPECT_EQ(MukellefTuruAdi(1), "");
}

} // namespace
