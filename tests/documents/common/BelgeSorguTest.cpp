// The calculation on the dataset layer's query: the document header is a
// query over a table of a real database, the settings are read from another,
// and the totals written by the calculation are stored by the header's post.
#include "platform/db/SqlQuery.h"
#include "tests/documents/common/BelgeOrnek.h"
#include "tests/support/TestDb.h"

#include <gtest/gtest.h>

namespace {

class BelgeSorgu : public testdb::DbTest {
protected:
    QVariant scalar(const QString& sql)
    {
        QVariant v;
        [&] { DB_VERIFY(v = conn->scalar(sql)); }();
        return v;
    }
};

TEST_F(BelgeSorgu, HeaderQueryTakesTheTotalsAndStoresThem)
{
    QStringList sayilar, metinler;
    BelgeOrnek::baslikKolonlari(btFatura, sayilar, metinler);
    QStringList kolonlar{"BLFTKODU BIGINT NOT NULL PRIMARY KEY"};
    for (const QString& k : sayilar)
        kolonlar << k + " DOUBLE PRECISION";
    for (const QString& k : metinler)
        kolonlar << k + (k == "DVZBRM" ? " VARCHAR(4)" : " CHAR(1)");
    DB_VERIFY(conn->execute("CREATE TABLE T_BELGE (" + kolonlar.join(", ") + ")"));
    DB_VERIFY(conn->execute("CREATE TABLE T_AYAR (BLKODU INTEGER NOT NULL PRIMARY KEY, PRBRHASSAS SMALLINT, "
                            "DVZHASSAS SMALLINT, STOKFIYAT_HAS SMALLINT, DVZ_ISLEM1 CHAR(1), DVZ_ISLEM2 CHAR(1), "
                            "DVZ_ISLEM3 CHAR(1), DVZ_ISLEM4 CHAR(1))"));
    conn->defaultTransaction().commitRetaining();
    DB_VERIFY(conn->execute("INSERT INTO T_BELGE (BLFTKODU, KDVDH, TEVKIFAT_ORANI_1, TEVKIFAT_ORANI_2, YUVARLAMA) "
                            "VALUES (7, '1', 5, 10, 0.05)"));
    DB_VERIFY(conn->execute("INSERT INTO T_AYAR VALUES (1, 2, 3, 4, '1', '0', '0', '1')"));
    conn->defaultTransaction().commitRetaining();

    db::SqlQuery ayarSorgu(*conn);
    ayarSorgu.setSql("SELECT * FROM T_AYAR");
    DB_VERIFY(ayarSorgu.open());
    const BelgeAyarlari ayar = BelgeAyarlari::fromAyar(DataSetTablo(ayarSorgu));
    EXPECT_EQ(ayar.PRBRHASSAS, 2);
    EXPECT_EQ(ayar.DVZHASSAS, 3);
    EXPECT_EQ(ayar.STOKFIYAT_HAS, 4);
    EXPECT_TRUE(ayar.DVZ_ISLEM1);
    EXPECT_FALSE(ayar.DVZ_ISLEM2);
    EXPECT_FALSE(ayar.DVZ_ISLEM3);
    EXPECT_TRUE(ayar.DVZ_ISLEM4);

    db::SqlQuery baslik(*conn);
    baslik.setSql("SELECT * FROM T_BELGE WHERE BLFTKODU = :KOD");
    baslik.paramByName("KOD").setValue(7);
    DB_VERIFY(baslik.open());

    BelgeOrnek b(TabloArka(TabloTuru::MemoryData), btFatura);
    b.ayar = ayar;
    b.baslik = std::make_unique<DataSetTablo>(baslik);
    for (int i = 0; i < 3; ++i)
        b.satir({{"MIKTARI", 1}, {"KPB_FIYAT", 10}, {"KDV_ORANI", 18}});
    DB_VERIFY(b.topla());
    EXPECT_TRUE(baslik.editing());
    DB_VERIFY(baslik.post());
    conn->defaultTransaction().commit();

    // The same figures as on the memory tables: VAT 4.57, withheld 2.29, difference 0.02.
    EXPECT_DOUBLE_EQ(scalar("SELECT TOPLAM FROM T_BELGE WHERE BLFTKODU = 7").toDouble(), 25.41);
    EXPECT_DOUBLE_EQ(scalar("SELECT TEVKIFAT_TUTARI_KPB FROM T_BELGE WHERE BLFTKODU = 7").toDouble(), 2.29);
    EXPECT_DOUBLE_EQ(scalar("SELECT TOPLAM_KDV FROM T_BELGE WHERE BLFTKODU = 7").toDouble(), 2.28);
    EXPECT_DOUBLE_EQ(scalar("SELECT YUVARLAMA FROM T_BELGE WHERE BLFTKODU = 7").toDouble(), 0.02);
    EXPECT_DOUBLE_EQ(scalar("SELECT TOPLAM_GENEL FROM T_BELGE WHERE BLFTKODU = 7").toDouble(), 27.71);
    EXPECT_DOUBLE_EQ(scalar("SELECT MIKTAR1_TOPLAM FROM T_BELGE WHERE BLFTKODU = 7").toDouble(), 3);
}

} // namespace
