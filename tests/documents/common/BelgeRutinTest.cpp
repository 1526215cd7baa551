// The shared document routines against a real database where they touch one.
#include "documents/common/BelgeRutin.h"

#include "company/D_Sirket.h"
#include "company/GenId.h"
#include "core/data/ZtAdQuery.h"
#include "core/general/ZtGenel.h"
#include "platform/db/Field.h"
#include "platform/db/MemDataSet.h"
#include "tests/support/AdDbTest.h"
#include "tests/support/MesajKaydi.h"

#include <QSet>
#include <gtest/gtest.h>

namespace {

TEST(BelgeRutin, NumaraSifirDoldurPadsAndNeverCuts) {
    const struct { const char* number; const char* setting; const char* expected; } cases[] = {
        {"42", "6", "000042"}, {"42", "X", "42"}, {"42", "0", "42"}, {"42", "", "42"},
        {"1234567", "4", "1234567"}, {"1234", "4", "1234"}, {"7", "9x", "000000007"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(NumaraSifirDoldur(c.number, c.setting), QString(c.expected)) << c.number << " / " << c.setting;
}

TEST(BelgeRutin, TypedKeysUpperCase) {
    const struct { char16_t in, tr, ascii; } cases[] = {
        {u'i', u'İ', u'I'}, {u'ı', u'I', u'I'}, {u'q', u'Q', u'Q'}, {u'7', u'7', u'7'}, {u'ş', u'Ş', u'S'},
        {u'ğ', u'Ğ', u'G'}, {u'Ç', u'Ç', u'C'}, {u'İ', u'İ', u'I'}, {u'-', u'-', 0}, {u' ', u' ', 0},
        {u'_', u'_', u'_'}, {8, 8, 8}, {u'é', u'é', 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(TRBuyukHarf(QChar(c.in)), QChar(c.tr)) << int(c.in);
        EXPECT_EQ(TRHarfAsciiBuyuk(QChar(c.in)), QChar(c.ascii)) << int(c.in);
    }
}

TEST(BelgeRutin, OranListedeMi) {
    const QList<int> list{0, 1, 8, 18};
    for (double v : {18.0, 18.5, 18.99, 0.0, 8.2}) EXPECT_TRUE(OranListedeMi(list, v)) << v;
    for (double v : {17.5, 19.0, 2.0, -0.5}) EXPECT_FALSE(OranListedeMi(list, v)) << v;
}

TEST(BelgeRutin, TextsAndCodes) {
    QString t = "x";
    EBelgeTuruAdi(3, t);
    EXPECT_EQ(t, "x");
    EBelgeTuruAdi(2, t);
    EXPECT_EQ(t, "e-Arşiv");
    EBelgeTuruAdi(1, t);
    EXPECT_EQ(t, "e-Fatura");

    const QString g = GUIDOlustur();
    EXPECT_EQ(g.size(), 36);
    EXPECT_EQ(g, g.toUpper());
    EXPECT_FALSE(g.startsWith('{'));
    EXPECT_NE(g, GUIDOlustur());

    for (int i = 0; i < 2000; ++i) {
        const QString k = OnayKoduUret();
        ASSERT_TRUE(k.size() == 6 || k == "1000000") << k.toStdString();
        ASSERT_GE(k.toInt(), 100000);
    }

    const QString s = "Şifre'li metin ğüİı";
    EXPECT_NE(MetinKaydir(s, true), s);
    EXPECT_EQ(MetinKaydir(MetinKaydir(s, true), false), s);
}

class BelgeRutinDb : public testdb::AdDbTest {
protected:
    void SetUp() override {
        AdDbTest::SetUp();
        c.defaultTransaction().start();
        c.execute("CREATE TABLE T_BELGE (BLFTKODU BIGINT NOT NULL PRIMARY KEY, AD VARCHAR(40), SOYAD VARCHAR(40), "
                  "KPB_FIYAT DOUBLE PRECISION, DVZ_FIYAT DOUBLE PRECISION, ONAY_KODU VARCHAR(10), GUID VARCHAR(40))");
        c.execute("CREATE SEQUENCE T_BELGE_GEN");
        c.defaultTransaction().commit();
        c.defaultTransaction().start();
        for (auto [k, p] : {std::pair{1, "100"}, {2, "NULL"}, {3, "50"}})
            c.execute(QStringLiteral("INSERT INTO T_BELGE (BLFTKODU, KPB_FIYAT) VALUES (%1, %2)").arg(k).arg(p));
        c.defaultTransaction().commit();
    }
    std::unique_ptr<TZtAdQuery> tablo() {
        auto q = std::make_unique<TZtAdQuery>(c);
        q->setSql("SELECT * FROM T_BELGE ORDER BY BLFTKODU");
        if (!c.defaultTransaction().active()) c.defaultTransaction().start();
        q->open();
        return q;
    }
};

TEST_F(BelgeRutinDb, KeysAbove32BitsRoundTripAndTheNextNumberIsNotUsedUp) {
    c.defaultTransaction().start();
    c.execute("ALTER SEQUENCE T_BELGE_GEN RESTART WITH 4294967300");
    c.defaultTransaction().commit();
    TZtAdQuery k(c);
    EXPECT_EQ(GenIdSiradaki(k, "T_BELGE_GEN"), "4294967301");
    EXPECT_EQ(GenIdSiradaki(k, "T_BELGE_GEN"), "4294967301");

    auto q = tablo();
    q->append();
    GenIdAta(k, q->fieldByName("BLFTKODU"), "T_BELGE_GEN");
    EXPECT_EQ(q->fieldByName("BLFTKODU").asLargeInt(), 4294967301LL);
    q->post();
    c.defaultTransaction().commit();
    auto r = tablo();
    EXPECT_TRUE(r->locate("BLFTKODU", QVariant(qint64(4294967301LL))));

    r->append();
    r->fieldByName("BLFTKODU").setValue(17);
    GenIdAta(k, r->fieldByName("BLFTKODU"), "T_BELGE_GEN");
    EXPECT_EQ(r->fieldByName("BLFTKODU").asLargeInt(), 17);
    r->cancel();
    EXPECT_EQ(GenIdSiradaki(k, "T_BELGE_GEN"), "4294967302");
}

TEST_F(BelgeRutinDb, DocumentGuidIsStoredOnTheCallersTransactionOnly) {
    db::Transaction tr(c);
    tr.start();
    const QString g = BelgeGUIDAl(c, tr, "T_BELGE", 3, "GUID");
    EXPECT_EQ(g.size(), 36);
    EXPECT_EQ(BelgeGUIDAl(c, tr, "T_BELGE", 3, "GUID"), g);
    tr.rollback();
    tr.start();
    const QString h = BelgeGUIDAl(c, tr, "T_BELGE", 3, "GUID");
    EXPECT_NE(h, g);
    tr.commit();
    c.defaultTransaction().start();
    EXPECT_EQ(c.scalar("SELECT GUID FROM T_BELGE WHERE BLFTKODU = 3").toString(), h);
    c.defaultTransaction().commit();
}

TEST_F(BelgeRutinDb, PriceChangeByPercent) {
    TZtGenelCmp genel;
    QStringList messages;
    genel.FOnMessageHook = testdb::mesajKaydi(messages);
    auto q = tablo();
    for (const char* bad : {"abc", "-5", "0", ""}) {
        QString t = bad;
        EXPECT_FALSE(FiyatYuzdeDegistir(genel, t, *q, 0, 0));
        EXPECT_EQ(t, QString(bad));
        ASSERT_FALSE(messages.isEmpty());
        EXPECT_EQ(messages.takeLast(), "Geçersiz Artırma Değeri..");
    }
    q->locate("BLFTKODU", 3);
    QString t = "10";
    EXPECT_TRUE(FiyatYuzdeDegistir(genel, t, *q, 0, 0));
    EXPECT_EQ(t, "0");
    EXPECT_EQ(messages.takeLast(), "Fiyatlar %10 oranında artırıldı..");
    EXPECT_EQ(q->fieldByName("BLFTKODU").asInteger(), 3);
    EXPECT_DOUBLE_EQ(q->fieldByName("KPB_FIYAT").asFloat(), 55);
    t = "10";
    EXPECT_TRUE(FiyatYuzdeDegistir(genel, t, *q, 1, 0));
    EXPECT_EQ(messages.takeLast(), "Fiyatlar %10 oranında düşürüldü..");
    q->first();
    EXPECT_DOUBLE_EQ(q->fieldByName("KPB_FIYAT").asFloat(), 99);
    q->next();
    EXPECT_TRUE(q->fieldByName("KPB_FIYAT").isNull());
}

TEST_F(BelgeRutinDb, DatasetWalksAndLookups) {
    auto q = tablo();
    q->locate("BLFTKODU", 2);
    EXPECT_FALSE(DsSiraliAra(*q, "BLFTKODU", 9));
    EXPECT_EQ(q->fieldByName("BLFTKODU").asInteger(), 2);
    EXPECT_TRUE(DsSiraliAra(*q, "KPB_FIYAT", 50));
    EXPECT_EQ(q->fieldByName("BLFTKODU").asInteger(), 3);

    bool sawFlag = false;
    int scrolls = 0;
    q->afterScroll = [&](db::DataSet&) {
        sawFlag = sawFlag || LocateAktif;
        ++scrolls;
    };
    EXPECT_TRUE(DsYenileKonumlan(*q, "BLFTKODU", 3));
    EXPECT_EQ(q->fieldByName("BLFTKODU").asInteger(), 3);
    EXPECT_TRUE(sawFlag);
    EXPECT_FALSE(LocateAktif);
    EXPECT_GT(scrolls, 0);

    q->edit();
    AdSoyadAlanaAyir("Ali Veli Can", q->fieldByName("AD"), q->fieldByName("SOYAD"));
    EXPECT_EQ(q->fieldByName("AD").asString(), "Ali Veli");
    EXPECT_EQ(q->fieldByName("SOYAD").asString(), "Can");
    AdSoyadAlanaAyir("Tek", q->fieldByName("AD"), q->fieldByName("SOYAD"));
    EXPECT_EQ(q->fieldByName("AD").asString(), "Ali Veli");
    q->cancel();

    int done = 0;
    OnayKoduVer(*q, [&](int n) { done = n; });
    EXPECT_EQ(done, 3);
    c.defaultTransaction().commit();
    c.defaultTransaction().start();
    EXPECT_EQ(c.scalar("SELECT COUNT(*) FROM T_BELGE WHERE CHAR_LENGTH(ONAY_KODU) >= 6").toInt(), 3);
    c.defaultTransaction().commit();
}

TEST_F(BelgeRutinDb, ListQueryRebuiltAndConcatenatedTermsRunWithApostrophes) {
    auto liste = tablo();
    liste->close();
    liste->setSql(QStringList{"SELECT BLFTKODU, KPB_FIYAT", "FROM T_BELGE", "WHERE KPB_FIYAT > :ALT", "ORDER BY BLFTKODU",
                              "DESC"});
    liste->paramByName("ALT").setValue(10);
    TZtAdQuery toplam(c);
    SorguYenidenKur(toplam, liste.get(), "SELECT SUM(KPB_FIYAT) AS TOPLAM, COUNT(*) AS SAY", "", "");
    EXPECT_EQ(toplam.sql(), (QStringList{"SELECT SUM(KPB_FIYAT) AS TOPLAM, COUNT(*) AS SAY", "FROM T_BELGE",
                                         "WHERE KPB_FIYAT > :ALT"}));
    EXPECT_DOUBLE_EQ(toplam.fieldByName("TOPLAM").asFloat(), 150);
    SorguYenidenKur(toplam, nullptr, "SELECT COUNT(*) AS SAY", "AND BLFTKODU < 3", "AND KPB_FIYAT < 1000");
    EXPECT_EQ(toplam.sql().mid(3), (QStringList{"AND KPB_FIYAT < 1000", "AND BLFTKODU < 3"}));
    EXPECT_EQ(toplam.fieldByName("SAY").asInteger(), 1);
    toplam.close();

    const QString quoted = SQLBirlestirIfadesi(true, "TARIH = ", "O'Brien");
    const QString plain = SQLBirlestirIfadesi(false, "DEPO=", "x'y");
    EXPECT_EQ(c.scalar("SELECT 'A'" + quoted + " FROM RDB$DATABASE").toString(), "ATARIH = 'O'Brien'");
    EXPECT_EQ(c.scalar("SELECT 'A'" + plain + " FROM RDB$DATABASE").toString(), "ADEPO=x'y");
    c.defaultTransaction().commit();
}

} // namespace

namespace {

class PaketStok : public testdb::AdDbTest {
protected:
    void SetUp() override {
        AdDbTest::SetUp();
        c.defaultTransaction().start();
        c.execute("INSERT INTO STOK (BLSTKODU, STOKKODU, CINSI) VALUES (1, 'Kalem-1', 'Kurşun kalem')");
        c.execute("INSERT INTO STOK (BLSTKODU, STOKKODU, CINSI) VALUES (2, 'SİLGİ', 'Silgi')");
        c.defaultTransaction().commitRetaining();
        for (db::MemDataSet* d : {&lines, &details}) {
            d->addField("STOKKODU", db::FieldType::String, 30);
            d->addField("CINSI", db::FieldType::String, 50);
            d->addField("MIKTARI", db::FieldType::Float);
        }
        lines.addField("BLSTKODU", db::FieldType::Float);
        lines.addField("KPB_FIYAT", db::FieldType::Float);
        details.addField("FIYATI", db::FieldType::Float);
        lines.open();
        details.open();
        lines.appendRecord({"Kalem-1", "Kurşun kalem", 5, 1, 2.5});
        details.appendRecord({"kalem-1", "", 2, 0});
        details.appendRecord({"YOK'1", "Bilinmeyen", 1, 7});
        genel.OnInputQuery = [this](const QString&, const QString& prompt, QString& value) {
            prompts << prompt + "=" + value;
            value = answer;
            return answer != "iptal";
        };
    }
    void run(bool merge) {
        TZtAdQuery stok(c);
        PaketStokAktar(genel, "Fatura", lines, stok, details, merge, 2, [this](db::DataSet& l, db::DataSet& s) {
            ++fills;
            l.fieldByName("STOKKODU").setValue(s.fieldByName("STOKKODU").value());
            l.fieldByName("BLSTKODU").setValue(s.fieldByName("BLSTKODU").value());
            l.fieldByName("CINSI").setValue(s.fieldByName("CINSI").value());
        });
    }
    QList<double> quantities() {
        QList<double> q;
        for (lines.first(); !lines.eof(); lines.next()) q << lines.fieldByName("MIKTARI").asFloat();
        return q;
    }
    TZtGenelCmp genel;
    db::MemDataSet lines, details;
    QStringList prompts;
    QString answer = "3";
    int fills = 0;
};

TEST_F(PaketStok, MergeAddsToTheLineOfTheSameStock) {
    run(true);
    EXPECT_EQ(prompts, QStringList{"Paket Miktarı :=1"});
    EXPECT_EQ(quantities(), (QList<double>{11, 3}));
    EXPECT_EQ(fills, 0);
    lines.last();
    EXPECT_EQ(lines.fieldByName("STOKKODU").asString(), "YOK'1");
    EXPECT_EQ(lines.fieldByName("CINSI").asString(), "Bilinmeyen");
    EXPECT_DOUBLE_EQ(lines.fieldByName("KPB_FIYAT").asFloat(), 7);
}

TEST_F(PaketStok, WithoutMergeALineIsFilledFromTheStockCard) {
    run(false);
    EXPECT_EQ(quantities(), (QList<double>{5, 6, 3}));
    EXPECT_EQ(fills, 1);
    lines.setRecNo(2);
    EXPECT_EQ(lines.fieldByName("STOKKODU").asString(), "Kalem-1");
    EXPECT_DOUBLE_EQ(lines.fieldByName("KPB_FIYAT").asFloat(), 0);
}

TEST_F(PaketStok, ACodeInSmallLettersFindsItsCardByTurkishCapitals) {
    details.emptyDataSet();
    details.appendRecord({QString::fromUtf8("silgi"), "", 1, 0});  // "i" is "İ" in Turkish capitals
    run(false);
    EXPECT_EQ(fills, 1);
    lines.last();
    EXPECT_EQ(lines.fieldByName("STOKKODU").asString(), QString::fromUtf8("SİLGİ"));
}

TEST_F(PaketStok, CancelledOrUnreadableQuantity) {
    answer = "iptal";
    run(true);
    EXPECT_EQ(quantities(), (QList<double>{5}));
    answer = "abc";
    lines.append();  // an empty line being typed is dropped
    run(true);
    EXPECT_EQ(quantities(), (QList<double>{7, 1}));
}

} // namespace
