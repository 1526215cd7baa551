// A slip invoiced by a real invoice save: the invoice's save links it in its
// own transaction, its delete frees it, a cancelled invoice leaves it free.
#include "tests/service/nakliye/NakliyeFixture.h"

#include "documents/invoice/D_FaturaU.h"
#include "shell/mainwindow/ModGlobal.h"
#include "stock/D_StokU.h"

namespace {

using nakfx::U;

class NakliyeFatura : public nakfx::NakliyeTest {
protected:
    void SetUp() override {
        NakliyeTest::SetUp();
        ayar("PARA_SIMGE", QStringLiteral("TL"));
        stok = std::make_unique<TD_Stok>();
        fatura = std::make_unique<TD_Fatura>();
    }
    void TearDown() override {
        fatura.reset();
        stok.reset();
        for (bool* b : {&NakliyeFaturalama, &AlisTarafi, &FaturaYaziliyor}) *b = false;
        FatDurum = 0;
        AcilacakFaturaKodu = 0;
        NakliyeTest::TearDown();
    }
    db::DataSet& h() { return fatura->Fatura_Ds; }
    // A new sales invoice to the receiver for the slip's fee, the slip noted on it.
    void faturaHazirla(double fis) {
        FatDurum = 0;
        AlisTarafi = false;
        fatura->Fatura_Ds.setSql(QStringLiteral("SELECT * FROM FATURA WHERE BLFTKODU=-1"));
        h().open();
        h().insert();
        f(h(), "BLCRKODU").setValue(alici);
        f(h(), "CARIKODU").setValue("ALC");
        f(h(), "UNVANI").setValue(U("Alıcı Ltd."));
        f(h(), "FATURA_NO").setValue("F1");
        for (const char* n : {"CRDVZKUL", "DVZKUL"}) f(h(), n).setValue("0");
        for (const char* n : {"KPBDVZ_CR", "KPBDVZ_ST"}) f(h(), n).setValue("1");
        db::DataSet& l = fatura->FaturaHr_T;
        l.append();
        f(l, "BLSTKODU").setValue(-1.0);
        f(l, "CINSI").setValue(U("Nakliye Ücreti (N-1 Numaralı tesellüm fişi)"));
        f(l, "MIKTARI").setValue(1.0);
        f(l, "KPB_FIYAT").setValue(100.0);
        f(l, "KDV_ORANI").setValue(20.0);
        f(l, "BIRIMI").setValue("Adet");
        l.post();
        fatura->BekleyenNakliyeFisleri << fis;
        fatura->FaturaHareketTopla();
    }
    std::unique_ptr<TD_Stok> stok;
    std::unique_ptr<TD_Fatura> fatura;
};

TEST_F(NakliyeFatura, TheInvoiceSaveLinksTheSlipAndItsDeleteFreesIt) {
    yeniFis({{"CARIHRK_ISLE", "0"}});
    ASSERT_TRUE(kaydet());
    const double fis = anahtar();
    faturaHazirla(fis);
    h().post();
    const double kod = f(h(), "BLFTKODU").asFloat();
    ASSERT_GT(kod, 0);
    EXPECT_EQ(kalici("NAKLIYE", QStringLiteral("BLFTKODU=%1").arg(kod, 0, 'f', 0)), 1);
    // the slip shown reads its link again and refuses editing
    EXPECT_EQ(f(n(), "BLFTKODU").asFloat(), kod);
    EXPECT_THROW(n().edit(), db::SilentAbort);
    cevaplar = {mrYes};
    h().remove();
    EXPECT_EQ(kalici("FATURA"), 0);
    EXPECT_EQ(kalici("NAKLIYE", "BLFTKODU IS NULL"), 1);
    EXPECT_TRUE(f(n(), "BLFTKODU").isNull());
    n().edit();
    EXPECT_EQ(n().state(), db::DataSetState::Edit);
    n().cancel();
}

TEST_F(NakliyeFatura, ALinkThatCannotBeWrittenStopsTheInvoiceAndACancelLeavesTheSlipFree) {
    yeniFis({{"CARIHRK_ISLE", "0"}});
    ASSERT_TRUE(kaydet());
    const double fis = anahtar();
    enjekteHazirla({"NAKLIYE"});
    faturaHazirla(fis);
    enjekte("NAKLIYE", true);
    EXPECT_ANY_THROW(h().post());
    enjekte({}, false);
    EXPECT_EQ(kalici("FATURA"), 0);
    EXPECT_EQ(kalici("NAKLIYE", "BLFTKODU IS NULL"), 1);
    cevaplar = {mrYes};
    h().cancel();
    EXPECT_TRUE(fatura->BekleyenNakliyeFisleri.isEmpty());
    EXPECT_EQ(kalici("NAKLIYE", "BLFTKODU IS NULL"), 1);
    // a later invoice links it once
    fatura->BekleyenNakliyeFisleri.clear();
    h().close();
    faturaHazirla(fis);
    h().post();
    EXPECT_EQ(kalici("NAKLIYE", "BLFTKODU IS NOT NULL"), 1);
    EXPECT_EQ(kalici("FATURA"), 1);
}

} // namespace
