#include "tests/stock/StokFixture.h"

#include "stock/StokKartlari.h"

using namespace stokfx;

namespace {

using StokKartlariTest = StokTest;

// The lines of a document past one block, a key twice and a card that is
// gone: each line finds its own card, the gone one leaves the card before.
TEST_F(StokKartlariTest, EachLineOnItsCardAcrossBlocks) {
    const int n = stok::KartBloklari::kBlok + 5;
    std::vector<double> k;
    for (int i = 1; i <= n; ++i) k.push_back(kart(QByteArray("K" + QByteArray::number(i)).constData(), "Mal"));
    const double yok = k.back() + 1000;
    struct Satir {
        double kod;
        QString kart;
    };
    std::vector<Satir> satirlar;
    for (int i = 0; i < n; ++i) satirlar.push_back({k[size_t(i)], T("K") + QString::number(i + 1)});
    satirlar.insert(satirlar.begin() + 27, {yok, T("K27")});
    satirlar.push_back({k[1], T("K2")});
    satirlar.push_back({k[4], T("K5")});
    QStringList anahtarlar;
    for (const Satir& x : satirlar) anahtarlar << QString::number(x.kod, 'f', 0);
    TZtAdQuery& st = s->Stok_Ds;
    stok::KartBloklari kartlar(st, anahtarlar);
    for (const Satir& x : satirlar) {
        kartlar.Konumla(x.kod);
        EXPECT_EQ(f(st, "STOKKODU").asString(), x.kart) << x.kod;
    }
}

} // namespace
