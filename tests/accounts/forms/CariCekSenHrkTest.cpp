// The cheque and note movements of accounts: only linked rows, the old
// note list keeping its type, and the card button under the card right.
#include "accounts/forms/F_CekSenHrkU.h"
#include "shell/mainwindow/FormAc.h"
#include "tests/accounts/forms/CariFormFixture.h"
#include "ui/controls/ZtDBControls.h"
#include "ui/forms/ZTFormHeader.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

namespace {

using carifx::CariFormTest;

// Runs the linked movement list against four movements of one account, three of them with a link
// number, and judges each filter by the row count left in the shared D_CekSen dataset. Each test
// opens the list through ac, which hands it to a callback and closes it again. The tests therefore
// read the rows inside the callback and the state left behind after it.
class CariCekSenHrk : public CariFormTest {
protected:
    // Link numbers 7, 8 and 9 go to three rows and the "Nakit" row gets none, so a full list must
    // show 3. Only the "Senet" row has direction "0", which the list calls "Alacak".
    void SetUp() override {
        CariFormTest::SetUp();
        a = kart("A1", "Alfa Ltd");
        c->Cari_Ds.close();
        hareket(a, "1", 100, {{"CARIKODU", "A1"}, {"IS_TURU", "Çek"}, {"CEK_BAGNO", 7.0}});
        hareket(a, "0", 50, {{"CARIKODU", "A1"}, {"IS_TURU", "Senet"}, {"CEK_BAGNO", 8.0}});
        hareket(a, "1", 70, {{"CARIKODU", "A1"}, {"IS_TURU", "Devir"}, {"CEK_BAGNO", 9.0}, {"TAKSIT", "1"}, {"ODEDI", "0"}});
        hareket(a, "1", 30, {{"CARIKODU", "A1"}, {"IS_TURU", "Nakit"}});
    }
    // The callback has to be registered before the form is shown, because the show call returns
    // only once Is has run and the list is closed. Hazirla may be empty; Is may not.
    void ac(std::function<void(TF_CekSenHrkF*)> Hazirla, std::function<void(TF_CekSenHrkF*)> Is) {
        testmodal::whenOpen<TF_CekSenHrkF>([Is](TF_CekSenHrkF* l) {
            Is(l);
            l->close();
        });
        QWidget* w = nullptr;
        FormHazirlaGoster(ZtFormClassOf<TF_CekSenHrkF>(), w, [Hazirla](QWidget* f) {
            if (Hazirla) Hazirla(qobject_cast<TF_CekSenHrkF*>(f));
        });
    }
    static int satir() { return D_CekSen->CSHrk_Ara_Ds.recordCount(); }
    double a = 0;
};

TEST_F(CariCekSenHrk, OnlyLinkedRowsAndTheOldNoteListKeepsItsType) {
    ac({}, [&](TF_CekSenHrkF* l) {
        EXPECT_TRUE(CekSenHrkListeAcik);
        l->Hepsi->trigger();
        EXPECT_EQ(satir(), 3);  // a carry-over or instalment row counts once it carries a link number
        l->ComboTUTAR_TURU->setCurrentIndex(1);  // "Alacak"
        l->Filtrele->trigger();
        EXPECT_EQ(satir(), 1);
        // Numbers from 8 upward match rows 8 and 9. Were the "Alacak" choice still in force, only
        // row 8 would remain, so the 2 also proves that Temizle dropped it.
        l->Temizle();
        l->EditCEK_BAGNO1->setText(QStringLiteral("8"));
        QTest::keyClick(l->EditCEK_BAGNO1, Qt::Key_Return);
        EXPECT_EQ(satir(), 2);
    });
    EXPECT_FALSE(CekSenHrkListeAcik);
    ac([](TF_CekSenHrkF* l) { l->BaslikAyarla(QStringLiteral("Eski Senet Hareketleri"), QStringLiteral("Senet")); },
       [&](TF_CekSenHrkF* l) {
           l->DateEditTARIH1->SetDate(QDate(2025, 1, 1));
           l->Hepsi->trigger();
           EXPECT_EQ(l->ComboIS_TURU->currentText(), QStringLiteral("Senet"));
           EXPECT_EQ(l->DateEditTARIH1->Date(), QDate(2025, 1, 1));  // "Hepsi" keeps the movement dates
           EXPECT_EQ(satir(), 1);
       });
}

TEST_F(CariCekSenHrk, WithoutTheCardRightNoCardButton) {
    AktifKullanici = QStringLiteral("ali");
    ac({}, [&](TF_CekSenHrkF* l) {
        EXPECT_FALSE(l->btnKrtAc->isVisibleTo(l));
        l->Hepsi->trigger();
        mesajlar.clear();
        // The action is triggered directly, since hiding the button alone would not stop it.
        l->Kartac->trigger();
        EXPECT_TRUE(mesajlar.isEmpty());
        // approving needs its right, whatever shows the tab
        l->Onay->trigger();
        EXPECT_EQ(mesajlar, QStringList{"Kayıtları onaylama yetkiniz yok."});
    });
    EXPECT_EQ(sayi("CARIHR", "ONAY_KODU IS NOT NULL"), 0);
}

} // namespace
