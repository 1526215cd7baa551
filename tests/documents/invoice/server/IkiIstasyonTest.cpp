// Two workstations, two processes on one loopback server, save purchase
// invoices over the same cards at once (each taking the cards in the other
// order): every invoice is stored once, the balances add up exactly, the
// cards carry their latest purchase price, and a write waits for another
// workstation's row only a bounded time.
#include "tests/documents/invoice/server/Istasyon.h"
#include "tests/support/OwnServer.h"
#include "tests/support/TestDb.h"

#include <QCoreApplication>
#include <QDir>
#include <QProcess>
#include <cmath>
#include <gtest/gtest.h>

namespace {

constexpr int kFatura = 25, kKart = 4;

TEST(IkiIstasyon, PurchasesOverTheSameCardsFromTwoProcessesKeepExactBalances) {
    testdb::OwnServer server;
    ASSERT_TRUE(server.running()) << server.error().toStdString();
    QString out;
    ASSERT_TRUE(server.installLibraries(&out)) << out.toStdString();
    const QString yol = testdb::freshDatabase(schema::DbKind::Year, server.dir(), QStringLiteral("LUMORA.FDB"));
    testdb::openToServer(server.dir());
    istasyon::Istasyon ist(server.params(yol), 0, kKart);
    ist.hazirla();
    // no write of a save waits without end for the other workstation
    const int bekleme = ist.g->Lumora_DB.Transaction().options().lockTimeout;
    EXPECT_GT(bekleme, 0);
    EXPECT_LE(bekleme, 2);

    QProcess ikinci;
    ikinci.setProcessChannelMode(QProcess::SeparateChannels);
    ikinci.start(QCoreApplication::applicationDirPath() + QStringLiteral("/lumora-test-istasyon"),
                 {QString::number(server.port()), yol, QStringLiteral("1"),
                  QStringLiteral("%1:%2").arg(kFatura).arg(kKart)});
    ASSERT_TRUE(ikinci.waitForStarted(10000));
    // both save at once: the first starts when the second is connected
    while (!ikinci.canReadLine()) ASSERT_TRUE(ikinci.waitForReadyRead(60000)) << ikinci.readAllStandardError().toStdString();
    ASSERT_EQ(ikinci.readLine().trimmed(), "hazir");
    int deneme = 0;
    for (int i = 1; i <= kFatura; ++i) {
        try {
            deneme += ist.kaydet(i).deneme;
        } catch (const std::exception& e) {
            ADD_FAILURE() << "invoice " << i << ": " << e.what();
        }
    }
    ASSERT_TRUE(ikinci.waitForFinished(180000));
    const QString cikti = QString::fromLocal8Bit(ikinci.readAllStandardOutput()).trimmed();
    ASSERT_EQ(ikinci.exitCode(), 0) << ikinci.readAllStandardError().toStdString();
    RecordProperty("tries", (deneme + cikti.section(QLatin1Char(' '), 0, 0).toInt()));

    db::Connection& c = ist.g->Lumora_DB;
    c.defaultTransaction().commitRetaining();
    const auto sayi = [&](const QString& sql, const QVariantList& p = {}) { return c.scalar(sql, p).toDouble(); };
    EXPECT_EQ(sayi(QStringLiteral("SELECT COUNT(*) FROM FATURA")), 2 * kFatura);
    EXPECT_EQ(sayi(QStringLiteral("SELECT COUNT(DISTINCT FATURA_NO) FROM FATURA")), 2 * kFatura);
    EXPECT_EQ(sayi(QStringLiteral("SELECT COUNT(*) FROM FATURAHR")), 2 * kFatura * kKart);
    EXPECT_EQ(sayi(QStringLiteral("SELECT COUNT(*) FROM CARIHR")), 2 * kFatura);
    double hesap = 0;
    for (int k = 1; k <= kKart; ++k) {
        SCOPED_TRACE(k);
        double tutar = 0;
        for (int s = 0; s < 2; ++s)
            for (int i = 1; i <= kFatura; ++i) tutar += istasyon::fiyat(s, i, k);
        hesap += tutar;
        EXPECT_EQ(sayi(QStringLiteral("SELECT SUM(KPB_GMIK) - SUM(KPB_CMIK) FROM STOKHR WHERE BLSTKODU=?"), {k}),
                  2 * kFatura);
        EXPECT_NEAR(sayi(QStringLiteral("SELECT SUM(KPB_GTUT) FROM STOKHR WHERE BLSTKODU=?"), {k}), tutar, 1e-6);
        // the card's purchase price is that of the purchase saved last: the
        // last invoice of one station or the other (keys are drawn before the
        // saves, so the key order need not be the order they were saved in)
        const double kart = sayi(QStringLiteral("SELECT FIYAT_ALIS FROM STOK WHERE BLSTKODU=?"), {k});
        EXPECT_TRUE(std::abs(kart - istasyon::fiyat(0, kFatura, k)) < 1e-9 ||
                    std::abs(kart - istasyon::fiyat(1, kFatura, k)) < 1e-9)
            << kart;
    }
    EXPECT_NEAR(sayi(QStringLiteral("SELECT SUM(KPB_ATUT) - SUM(KPB_BTUT) FROM CARIHR")), hesap, 1e-6);
}

} // namespace
