/*
 * Checks stock balances, the value of remaining stock and price statistics against numbers worked
 * out by hand, or against a reference query. Tests usually create a card with kart(), select it
 * with kartaGit() and book movements with hareket(), which takes no card and so needs that order;
 * its first argument is true for goods coming in. Balance calls leave their sums in the shared
 * dataset StokHr_Topla, which the next call replaces, and IstatistikAyarla() fills the global
 * StokIstatistik, so results must be read before the next call.
 */
#include "tests/stock/StokFixture.h"
#include "platform/db/Statement.h"
#include "tests/core/util/SayiYuvarlaCases.h"

#include <cstring>

using namespace stokfx;

namespace {

class StokBakiyeTest : public StokTest {
protected:
    double topla(const char* n) { return f(s->StokHr_Topla, n).asFloat(); }  // null reads as 0
};

TEST_F(StokBakiyeTest, CarryOverSwitchAndDateLimit) {
    const double k = kart("B", "Bakiye");
    kartaGit(k);
    hareket(true, 10, 1, QDate(2026, 1, 1), {{"DEVIR", T("1")}});
    hareket(true, 5, 1, QDate(2026, 1, 10));
    hareket(false, 3, 1, QDate(2026, 1, 11));
    // The switch: 1 takes all rows (10 + 5 in, 3 out), 2 only the carried-over 10, 3 everything
    // but that, and 9 acts like 1. The date limit includes its own day: 10 January still counts
    // the 5 but not the 3 of the 11th, and 9 January leaves just the 10. An empty date sets no
    // limit.
    struct {
        int devir;
        QDate tarih;
        double giren, cikan;
    } const durumlar[] = {{1, {}, 15, 3}, {2, {}, 10, 0}, {3, {}, 5, 3}, {9, {}, 15, 3},
                          {1, QDate(2026, 1, 10), 15, 0}, {1, QDate(2026, 1, 9), 10, 0}};
    for (const auto& d : durumlar) {
        s->StokHareketTopla(k, d.devir, d.tarih);
        EXPECT_DOUBLE_EQ(topla("TPLGIREN"), d.giren) << d.devir << d.tarih.toString().toStdString();
        EXPECT_DOUBLE_EQ(topla("TPLCIKAN"), d.cikan) << d.devir << d.tarih.toString().toStdString();
    }
    s->StokHareketTopla(k, 1, {});
    EXPECT_DOUBLE_EQ(topla("KPB_GTUT"), 15);
    // no movements: null sums
    s->StokHareketTopla(kart("C", "Boş"), 1, {});
    // Asks the field itself, because topla() would give 0 for a null and for a real zero alike.
    EXPECT_TRUE(f(s->StokHr_Topla, "TPLGIREN").isNull());
}

// The balance sums against the rounded rows they stand for, bit for bit: one
// stock per rounding case, its value in the buckets beside zeros, negative
// zeros and NULLs, at several quantity and amount precisions.
TEST_F(StokBakiyeTest, BalanceSumsMatchTheRoundedRowsBitForBit) {
    const auto& cases = yuvarla_cases::all();
    const QVariant bos;
    int key = 0;
    for (size_t i = 0; i < cases.size(); ++i) {
        const int stok = static_cast<int>(i) + 1;
        const double v = cases[i].value;
        calistir(QStringLiteral("INSERT INTO STOK (BLSTKODU, STOKKODU, CINSI) VALUES (?, ?, 'S')"),
                 {stok, QString::number(stok)});
        // Three rows per stock put the value, its negative, both zeros and NULL into changing
        // buckets. KPB_GMIK, for one, gets v, NULL and -0.0, while KPB_GTUT gets NULL, -v and v,
        // which cancel out.
        for (const QVariantList& b : {QVariantList{v, 0.0, bos, -v, -0.0, v}, QVariantList{bos, v, -v, 0.0, v, -0.0},
                                      QVariantList{-0.0, bos, v, v, 0.0, bos}})
            calistir(QStringLiteral("INSERT INTO STOKHR (BLSHKODU, BLSTKODU, IS_TURU, DEVIR, TARIHI, MIKTARI, KPB_FIYAT, "
                                    "KPB_TUTAR, KPB_GMIK, KPB_CMIK, KPB_GTUT, KPB_CTUT, DVZ_GMIK, DVZ_CMIK) "
                                    "VALUES (?, ?, '1', '0', '2026-01-01', 0, 0, 0, ?, ?, ?, ?, ?, ?)"),
                     {++key, stok, b[0], b[1], b[2], b[3], b[4], b[5]});
    }
    // and one whose buckets are all NULL
    const int stokSayisi = static_cast<int>(cases.size()) + 1;
    calistir(QStringLiteral("INSERT INTO STOK (BLSTKODU, STOKKODU, CINSI) VALUES (?, 'N', 'S')"), {stokSayisi});
    calistir(QStringLiteral("INSERT INTO STOKHR (BLSHKODU, BLSTKODU, IS_TURU, DEVIR, TARIHI, MIKTARI, KPB_FIYAT, "
                            "KPB_TUTAR) VALUES (?, ?, '1', '0', '2026-01-01', 0, 0, 0)"),
             {++key, stokSayisi});
    // Sets the buckets to NULL outright, whatever the insert without them has stored.
    calistir(QStringLiteral("UPDATE STOKHR SET KPB_GMIK = NULL, KPB_CMIK = NULL, KPB_GTUT = NULL, KPB_CTUT = NULL, "
                            "DVZ_GMIK = NULL, DVZ_CMIK = NULL WHERE BLSTKODU = ?"),
             {stokSayisi});
    // Compared by position with the columns of the query below, so both must keep the same order.
    const char* alanlar[] = {"KPB_GMIK", "KPB_CMIK", "KPB_GTUT", "KPB_CTUT", "TPLGIREN", "TPLCIKAN"};
    db::Statement r(g->Lumora_DB, &g->Lumora_DB.defaultTransaction());
    // The reference rounds each row before adding. SUM skips NULL, so the first four results are
    // null when a bucket is NULL in all rows; the last two turn NULL into 0 within the row and
    // give 0 there.
    r.prepare(QStringLiteral(
        "SELECT SUM(SAYIYUVARLA(KPB_GMIK, ?, 0)), SUM(SAYIYUVARLA(KPB_CMIK, ?, 0)), SUM(SAYIYUVARLA(KPB_GTUT, ?, 0)), "
        "SUM(SAYIYUVARLA(KPB_CTUT, ?, 0)), "
        "SUM(COALESCE(SAYIYUVARLA(KPB_GMIK, ?, 0), 0) + COALESCE(SAYIYUVARLA(DVZ_GMIK, ?, 0), 0)), "
        "SUM(COALESCE(SAYIYUVARLA(KPB_CMIK, ?, 0), 0) + COALESCE(SAYIYUVARLA(DVZ_CMIK, ?, 0), 0)) "
        "FROM STOKHR WHERE BLSTKODU = ?"));
    // Compares bytes because == would take 0.0 and -0.0 as equal. A null matches only another
    // null.
    auto ayni = [](const QVariant& a, const QVariant& b) {
        if (a.isNull() || b.isNull()) return a.isNull() == b.isNull();
        const double x = a.toDouble(), y = b.toDouble();
        return std::memcmp(&x, &y, sizeof x) == 0;
    };
    // q is the number of decimals for quantities and a for amounts, negative ones included. They
    // go into globals, so they are set before the balance call, and the reference query gets the
    // same pair as parameters.
    for (const auto& [q, a] : {std::pair{3, 2}, {0, 0}, {2, 4}, {4, 3}, {6, 1}, {-1, -2}}) {
        MiktarHassasiyeti = q;
        KpbHassasiyeti = a;
        for (int stok = 1; stok <= stokSayisi; ++stok) {
            const double deger = stok < stokSayisi ? cases[static_cast<size_t>(stok) - 1].value : 0;
            s->StokHareketTopla(stok, 1, {});
            r.setParams({q, q, a, a, q, q, q, q, stok});
            r.execute();
            ASSERT_TRUE(r.fetch());
            for (int c = 0; c < 6; ++c)
                EXPECT_TRUE(ayni(f(s->StokHr_Topla, alanlar[c]).value(), r.value(c)))
                    << "stock " << stok << " value " << deger << " decimals " << q << "/" << a << " " << alanlar[c] << ": "
                    << f(s->StokHr_Topla, alanlar[c]).value().toString().toStdString() << " vs "
                    << r.value(c).toString().toStdString();
            // Runs the cursor to its end before the statement is executed again for the next
            // stock.
            while (r.fetch()) {}
            s->StokHr_Topla.close();
        }
    }
}

TEST_F(StokBakiyeTest, CurrencyBookedPurchase) {
    ayar("DVZKUL", T("1"));
    const double k = kart("D", "Dövizli", {{"DVZKUL", T("1")}, {"DVZBRM", T("USD")}});
    kartaGit(k);
    // Booked on the currency account, so its 4 pieces count in DVZ_GMIK and not in KPB_GMIK. The
    // plain purchase below adds 1 there, and TPLGIREN holds both: 4 + 1 = 5.
    hareket(true, 4, 10, QDate(2026, 1, 1),
            {{"DVZKUL", T("1")}, {"DVZ_HSISLE", T("1")}, {"DVZBRM", T("USD")}, {"DOVIZ_TUTAR", 2.5}});
    hareket(true, 1, 10);
    s->StokHareketTopla(k, 1, {});
    EXPECT_DOUBLE_EQ(topla("TPLGIREN"), 5);
    EXPECT_DOUBLE_EQ(topla("KPB_GMIK"), 1);
    // A blank or empty currency does not filter. With USD as the only currency booked, all three
    // choices give the same row; EUR below gives none.
    for (const char* secim : {"USD", " ", ""}) {
        s->StokDVZHareketTopla(k, T(secim), 1, {});
        ASSERT_FALSE(s->StokHr_Topla.isEmpty()) << secim;
        EXPECT_EQ(f(s->StokHr_Topla, "DVZBRM").asString(), T("USD"));
        EXPECT_DOUBLE_EQ(topla("DVZ_GMIK"), 4);
        EXPECT_DOUBLE_EQ(topla("DVZ_GTUT"), 2.5);
    }
    s->StokDVZHareketTopla(k, T("EUR"), 1, {});
    EXPECT_TRUE(s->StokHr_Topla.isEmpty());
}

TEST_F(StokBakiyeTest, WarehouseBalanceIgnoresRowsWithoutAWarehouse) {
    const double k = kart("W", "Depolu");
    kartaGit(k);
    hareket(true, 5, 1, QDate(2026, 1, 1), {{"DEPOKUL", T("1")}, {"DEPOADI", T("Ana")}});
    hareket(false, 2, 1, QDate(2026, 1, 2), {{"DEPOKUL", T("1")}, {"DEPOADI", T("Ana")}});
    // Names the warehouse but has DEPOKUL 0, so it stays out: the sum for Ana is 5 and not 8.
    hareket(true, 3, 1, QDate(2026, 1, 1), {{"DEPOKUL", T("0")}, {"DEPOADI", T("Ana")}});
    hareket(true, 7, 1, QDate(2026, 1, 1), {{"DEPOKUL", T("1")}, {"DEPOADI", T("Yan")}});
    s->StokDepoHareketTopla(k, T("Ana"), {});
    ASSERT_EQ(s->StokHr_Topla.recordCount(), 1);
    EXPECT_DOUBLE_EQ(topla("GMIK"), 5);
    EXPECT_DOUBLE_EQ(topla("CMIK"), 2);
    // A blank name gives one row per warehouse, here Ana and Yan.
    s->StokDepoHareketTopla(k, T(" "), {});
    EXPECT_EQ(s->StokHr_Topla.recordCount(), 2);
}

TEST_F(StokBakiyeTest, FifoAndLifoValueOfWhatRemains) {
    const double k = kart("F", "Değerli");
    kartaGit(k);
    hareket(true, 10, 5.00, QDate(2026, 1, 1));
    hareket(true, 10, 6.00, QDate(2026, 1, 20));
    hareket(false, 12, 9.00, QDate(2026, 1, 25));
    // The quantity gone out is passed in: 20 in less 12 leaves 8. FIFO (0) uses up the lot at 5
    // first, so 8 * 6 = 48 remain; LIFO (1) uses up the lot at 6 first, so 8 * 5 = 40. More out
    // than in, as with 25, gives 0.
    EXPECT_DOUBLE_EQ(s->StLFFFFiyat(k, 12, 0, QString()), 48.00);
    EXPECT_DOUBLE_EQ(s->StLFFFFiyat(k, 12, 1, QString()), 40.00);
    EXPECT_DOUBLE_EQ(s->StLFFFFiyat(k, 25, 0, QString()), 0);
    EXPECT_DOUBLE_EQ(s->StLFFFFiyat(kart("G", "Girişsiz"), 0, 0, QString()), 0);
    // TARIH2 bounds the walk (its own day counts); ENVFIYATI is the value per remaining unit
    const QVariant v = sql(QStringLiteral("SELECT ENVTUTARI FROM STENV2TUTAR(?, 2, 3, 2, '', '19.Jan.2026', 0, 4, 0, '', 2)"), {k});
    // Only the lot of 1 January lies within the bound: 10 - 4 = 6 pieces at 5 make 30. Without a
    // bound, the next check has 48 left for 8 pieces, which is 6 each.
    EXPECT_DOUBLE_EQ(v.toDouble(), 30.0);
    EXPECT_DOUBLE_EQ(sql(QStringLiteral("SELECT ENVFIYATI FROM STENV2TUTAR(?, 2, 3, 2, '', '', 0, 12, 0, '', 2)"), {k}).toDouble(), 6.0);
}

TEST_F(StokBakiyeTest, TheValueWalkGoesByDateThenKeyAndCountsTheBoundsDay) {
    const double k = kart("O", "Sıralı");
    kartaGit(k);
    // stored out of date order; two ins on 1 Jan in key order, an out on the last day
    hareket(true, 10, 6.00, QDate(2026, 1, 20));
    hareket(true, 10, 5.00, QDate(2026, 1, 1));
    hareket(true, 5, 8.00, QDate(2026, 1, 1));
    hareket(false, 12, 9.00, QDate(2026, 1, 20));
    // The walk sees 10 at 5, 5 at 8, then 10 at 6. FIFO with 12 out leaves 3 * 8 + 10 * 6 = 84,
    // LIFO 10 * 5 + 3 * 8 = 74. With 4 out up to 20 January it is 6 * 5 + 40 + 60 = 130, so the
    // booked out of 12 is not taken off as well; only the parameter counts. LIFO up to 1 January
    // uses the 5 at 8 and 7 at 5, leaving 3 * 5 = 15.
    const struct {
        const char* son;
        int tip;  // 0 FIFO, 1 LIFO
        double cikan, tutar;
    } durumlar[] = {{"", 0, 12, 84},           {"", 1, 12, 74},           {"20.Jan.2026", 0, 4, 130},
                    {"19.Jan.2026", 0, 4, 70}, {"01.Jan.2026", 0, 0, 90}, {"01.Jan.2026", 1, 12, 15},
                    {"31.Dec.2025", 0, 0, 0}};
    for (const auto& d : durumlar)
        EXPECT_DOUBLE_EQ(sql(QStringLiteral("SELECT ENVTUTARI FROM STENV2TUTAR(?, 2, 3, 2, '', ?, ?, ?, 0, '', 2)"),
                             {k, QString::fromLatin1(d.son), d.tip, d.cikan})
                             .toDouble(),
                         d.tutar)
            << d.son << " " << d.tip;
}

TEST_F(StokBakiyeTest, CurrencyValueOfWhatRemains) {
    ayar("DVZKUL", T("1"));
    const double k = kart("U", "Dolar", {{"DVZKUL", T("1")}, {"DVZBRM", T("USD")}});
    kartaGit(k);
    const Degerler usd{{"DVZKUL", T("1")}, {"DVZ_HSISLE", T("1")}, {"DVZBRM", T("USD")}};
    Degerler a = usd, b = usd;
    a.push_back({"DOVIZ_FIYAT", 2.0});
    b.push_back({"DOVIZ_FIYAT", 3.0});
    hareket(true, 10, 5.00, QDate(2026, 1, 1), a);
    hareket(true, 10, 6.00, QDate(2026, 1, 2), b);
    // With a currency the walk uses DOVIZ_FIYAT: 8 pieces left at 3 make 24 by FIFO, at 2 make 16
    // by LIFO. Without one it uses the local prices, 8 * 6 = 48.
    EXPECT_DOUBLE_EQ(s->StLFFFFiyat(k, 12, 0, T("USD")), 24.0);
    EXPECT_DOUBLE_EQ(s->StLFFFFiyat(k, 12, 1, T("USD")), 16.0);
    EXPECT_DOUBLE_EQ(s->StLFFFFiyat(k, 12, 0, QString()), 48.0);
}

TEST_F(StokBakiyeTest, PriceStatistics) {
    const double k = kart("I", "İstatistik");
    kartaGit(k);
    hareket(true, 10, 5, QDate(2026, 1, 1));
    hareket(true, 10, 7, QDate(2026, 1, 2));
    // Marked as a return, so its price of 100 must not reach the purchase figures; otherwise the
    // last and the highest price would be 100.
    hareket(true, 5, 100, QDate(2026, 1, 3), {{"IADE", T("1")}});
    hareket(false, 3, 9, QDate(2026, 1, 4));
    hareket(false, 2, 11, QDate(2026, 1, 5));
    s->IstatistikAyarla(k, true, QString(), false);
    const TStokIstatistik& i = StokIstatistik;
    // Purchases first, then sales, each as last, average, weighted average, lowest and highest.
    // The weighted purchase price is (10 * 5 + 10 * 7) / 20 = 6 and the weighted sale price (3 * 9
    // + 2 * 11) / 5 = 9.8, against a plain average of 10.
    const long double beklenen[] = {7, 6, 6, 5, 7, 11, 10, 9.8L, 9, 11};
    const long double bulunan[] = {i.SonAlisFiyati,  i.OrtAlisFiyati,  i.AgirlikliOrtAlisFiyati,  i.EnUcuzAlisFiyati,
                                   i.EnPahaliAlisFiyati, i.SonSatisFiyati, i.OrtSatisFiyati, i.AgirlikliOrtSatisFiyati,
                                   i.EnUcuzSatisFiyati, i.EnPahaliSatisFiyati};
    for (int n = 0; n < 10; ++n) EXPECT_NEAR(double(bulunan[n]), double(beklenen[n]), 1e-9) << n + 1;
    const double iki[] = {7, 6, 6, 5, 7};
    // IstatistikAyarla2() returns a single figure, chosen by 1 to 5 in the same order as above; a
    // number such as 9 gives 0.
    for (quint16 d = 1; d <= 5; ++d) EXPECT_NEAR(s->IstatistikAyarla2(k, true, d, QString(), false), iki[d - 1], 1e-9) << d;
    EXPECT_EQ(s->IstatistikAyarla2(k, true, 9, QString(), false), 0);
    // currency statistics of a card without currency prices: ten zeros
    s->IstatistikAyarla(k, false, T("USD"), false);
    // These held 7 and 11 after the earlier call, so the zeros show that old figures are
    // overwritten and not left standing.
    EXPECT_EQ(StokIstatistik.SonAlisFiyati, 0);
    EXPECT_EQ(StokIstatistik.EnPahaliSatisFiyati, 0);
    // a stock without movements
    const double bos = kart("J", "Hareketsiz");
    // Averages over no movements come out as 0, not as NaN or an error.
    s->IstatistikAyarla(bos, true, QString(), false);
    EXPECT_EQ(StokIstatistik.OrtAlisFiyati, 0);
    EXPECT_EQ(StokIstatistik.AgirlikliOrtSatisFiyati, 0);
    for (quint16 d = 1; d <= 5; ++d) EXPECT_EQ(s->IstatistikAyarla2(bos, true, d, QString(), false), 0) << d;
}

TEST_F(StokBakiyeTest, CurrencyAccountRowsKeptApart) {
    ayar("DVZKUL", T("1"));
    const double k = kart("K", "Ayrık", {{"DVZKUL", T("1")}, {"DVZBRM", T("USD")}});
    kartaGit(k);
    hareket(true, 1, 5, QDate(2026, 1, 1));
    hareket(true, 1, 50, QDate(2026, 1, 2),
            {{"DVZKUL", T("1")}, {"DVZ_HSISLE", T("1")}, {"DVZBRM", T("USD")}, {"DOVIZ_FIYAT", 2.0}, {"DOVIZ_TUTAR", 2.0}});
    // The last argument set to true leaves out the row booked on the currency account, so the
    // highest price is 5; with false its local price of 50 counts too. Asked for in USD, the same
    // row gives 2.
    s->IstatistikAyarla(k, true, QString(), true);
    EXPECT_EQ(StokIstatistik.EnPahaliAlisFiyati, 5);
    s->IstatistikAyarla(k, true, QString(), false);
    EXPECT_EQ(StokIstatistik.EnPahaliAlisFiyati, 50);
    s->IstatistikAyarla(k, false, T("USD"), false);
    EXPECT_EQ(StokIstatistik.SonAlisFiyati, 2);
    // With STTOPKD on, the flag works the other way round in IstatistikAyarla2(): false now gives
    // 5 and true 50.
    ayar("STTOPKD", T("1"));
    EXPECT_EQ(s->IstatistikAyarla2(k, true, 5, QString(), false), 5);
    EXPECT_EQ(s->IstatistikAyarla2(k, true, 5, QString(), true), 50);
}

} // namespace
