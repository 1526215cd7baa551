// The stock card's carry-over entry: one carry-over movement in local money
// or in a currency, its checks, and a refused row that leaves nothing.
#include "tests/stock/forms/StokFormFixture.h"

#include "stock/forms/K_StokDevirU.h"
#include "stock/forms/K_StokU.h"
#include "platform/db/Abort.h"
#include "platform/db/Error.h"
#include "ui/controls/JvCalcEdit.h"

#include <QComboBox>
#include <QGroupBox>
#include <QPushButton>
#include <QTest>

using namespace stokfx;

namespace {

// Drives the carry-over dialog from a real stock card and reads the outcome back from STOKHR.
// SetUp makes one card current; devir then opens the card form, fills the dialog from a queued
// callback and applies it. An accepted entry closes the dialog by itself, while a refused one
// stays open with its message in mesajlar, which is how the tests tell the two apart.
class StokDevirTest : public StokFormTest {
protected:
    void SetUp() override {
        StokFormTest::SetUp();
        stok = kart("D1", "Devirli");
        kartaGit(stok);
    }
    // The carry-over entry as the card's button opens it, filled and applied.
    void devir(bool Doviz, const char* Simge, double Tutar, double Miktar, bool* Kapandi = nullptr) {
        // Queued before DevirGirisi because that call blocks while the dialog is modal. Kapandi is
        // captured as a copied pointer, so it still reaches the caller's flag.
        modalda<TK_StokDevirF>([=](TK_StokDevirF& d) {
            EXPECT_EQ(d.GroupDVZ->isVisible(), Doviz);
            EXPECT_EQ(d.GroupKPB->isVisible(), !Doviz);
            if (Simge) d.ComboDOVIZ->setCurrentIndex(d.ComboDOVIZ->findText(T(Simge)));
            (Doviz ? d.RxCalcDVZTUTAR : d.RxCalcKPBTUTAR)->SetValue(Tutar);
            (Doviz ? d.RxCalcDVZMIKTAR : d.RxCalcKPBMIKTAR)->SetValue(Miktar);
            // SilentAbort is an accepted way out of Uygula; any other exception becomes a test
            // failure here instead of travelling through the event loop.
            try {
                d.Uygula(Doviz);  // "Uygula", "İşlemi Uygula"
            } catch (const db::SilentAbort&) {
            } catch (const std::exception& e) {
                ADD_FAILURE() << e.what();
            }
            // Read before reject, which would hide a refused dialog and make it look accepted;
            // reject then ends the modal loop.
            if (Kapandi) *Kapandi = !d.isVisible();
            if (d.isVisible()) d.reject();
        });
        auto k = std::make_unique<TK_StokF>();
        k->show();
        k->DevirGirisi(Doviz);
        k->close();
    }
    double stok = 0;
};

} // namespace

TEST_F(StokDevirTest, LocalCarryOverOfOneHundredForThree) {
    bool kapandi = false;
    devir(false, nullptr, 100, 3, &kapandi);
    EXPECT_TRUE(kapandi);
    EXPECT_EQ(mesajlar.value(mesajlar.size() - 1), T("Devir işlemi tamamlandı."));
    // 100 / 3 is stored as 33.33, and the amount is worked back from that rounded price: 33.33 * 3
    // = 99.99, not the 100 typed.
    EXPECT_DOUBLE_EQ(sql(QStringLiteral("SELECT KPB_FIYAT FROM STOKHR")).toDouble(), 33.33);
    EXPECT_DOUBLE_EQ(sql(QStringLiteral("SELECT KPB_TUTAR FROM STOKHR")).toDouble(), 99.99);
    EXPECT_EQ(sql(QStringLiteral("SELECT DEVIR || IS_TURU || DVZKUL || KPBDVZ || DVZ_HSISLE FROM STOKHR")).toString(),
              QStringLiteral("11010"));
    EXPECT_DOUBLE_EQ(sql(QStringLiteral("SELECT MIKTARI FROM STOKHR")).toDouble(), 3);
    EXPECT_EQ(sql(QStringLiteral("SELECT KAYDEDEN FROM STOKHR")).toString(), T("Yetkili"));
}

TEST_F(StokDevirTest, ChecksLeaveTheFormOpenAndWriteNothing) {
    ayar("DVZKUL", T("1"));
    g->Lumora_DB.execute(QStringLiteral("INSERT INTO DOVIZ (BLDVKODU, SIMGE) VALUES (1, 'USD')"));
    const struct {
        bool doviz;
        const char* simge;
        double tutar, miktar;
        const char* mesaj;
    } durumlar[] = {
        {false, nullptr, 100, 0, "Devir Miktarını giriniz..."},
        {false, nullptr, 0, 3, "Devir Tutarını giriniz..."},
        {true, nullptr, 100, 3, "Döviz birimini belirleyiniz.."},  // even with quantity and amount
        {true, "USD", 100, -1, "Devir Miktarını giriniz..."},
    };
    for (const auto& d : durumlar) {
        SCOPED_TRACE(d.mesaj);
        mesajlar.clear();
        // Starts true so that a dialog that never opened fails the check below instead of passing
        // as refused.
        bool kapandi = true;
        devir(d.doviz, d.simge, d.tutar, d.miktar, &kapandi);
        EXPECT_FALSE(kapandi);
        EXPECT_EQ(mesajlar, QStringList{T(d.mesaj)});
    }
    EXPECT_EQ(sql(QStringLiteral("SELECT COUNT(*) FROM STOKHR")).toInt(), 0);
}

TEST_F(StokDevirTest, CurrencyCarryOverPricesInTheCurrencyPrecision) {
    ayar("DVZKUL", T("1"));
    cevap = mrNo;  // no rate entry for today: today's row from the currency card
    g->Lumora_DB.execute(QStringLiteral("INSERT INTO DOVIZ (BLDVKODU, SIMGE) VALUES (1, 'USD')"));
    s->Stok_Ds.edit();
    f(s->Stok_Ds, "DVZKUL").setValue(T("1"));
    f(s->Stok_Ds, "DVZBRM").setValue(T("USD"));
    s->Stok_Ds.post();
    // Unequal precisions show which one counts: 10 / 3 gives 3.333 with three decimals, where
    // FiyatHassasiyeti would give 3.3. The amount follows as 3.333 * 3 = 9.999.
    DvzHassasiyeti = 3;
    FiyatHassasiyeti = 1;
    devir(true, "USD", 10, 3);
    EXPECT_DOUBLE_EQ(sql(QStringLiteral("SELECT DOVIZ_FIYAT FROM STOKHR")).toDouble(), 3.333);
    EXPECT_DOUBLE_EQ(sql(QStringLiteral("SELECT DOVIZ_TUTAR FROM STOKHR")).toDouble(), 9.999);
    // The text splits into DVZBRM USD, DVZKUL 1, KPBDVZ 0, DVZ_HSISLE 1 and DEVIR 1.
    EXPECT_EQ(sql(QStringLiteral("SELECT DVZBRM || DVZKUL || KPBDVZ || DVZ_HSISLE || DEVIR FROM STOKHR")).toString(),
              QStringLiteral("USD1011"));
}
