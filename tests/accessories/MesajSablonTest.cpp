// The SMS templates: kept in "SmsSablon.ini", copied by "Aktar" into the
// message box of whichever sending list is open.
#include "accessories/AksesuarFormlari.h"
#include "accessories/K_MesajSablonU.h"
#include "accounts/forms/F_BakiyeU.h"
#include "accounts/forms/F_CariKartlarU.h"
#include "accounts/forms/F_TaksitHrkU.h"
#include "platform/db/MemDataSet.h"
#include "shell/mainwindow/ModGlobal.h"
#include "shell/services/Klasor.h"
#include "tests/accounts/forms/CariFormFixture.h"

#include <QAction>
#include <QFile>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

namespace {

class MesajSablonu : public carifx::CariFormTest {
protected:
    void SetUp() override {
        CariFormTest::SetUp();
        AksesuarFormlariniKaydet();
        BakiyeListeSMS = CariListeSMS = TaksitListeSMS = true;
        BakiyeListeTipi = QStringLiteral("Bakiye");
        CariListeTipi = QStringLiteral("CARI_ARAMA");
        TaksitListeTipi = QStringLiteral("taksittakip");
    }
    void TearDown() override {
        BakiyeListeSMS = CariListeSMS = TaksitListeSMS = false;
        BakiyeListeTipi.clear();
        CariListeTipi.clear();
        TaksitListeTipi.clear();
        CariFormTest::TearDown();
    }
    // Opens the templates form from the list's action; Is runs on it.
    static void sablonlar(QAction* a, std::function<void(TK_MesajSablonF*)> Is) {
        testmodal::whenOpen<TK_MesajSablonF>([Is](TK_MesajSablonF* f) {
            Is(f);
            f->reject();
        });
        a->trigger();
    }
};

TEST_F(MesajSablonu, TemplatesAreKeptAndAktarFillsEachOpenList) {
    const QString dosya = VeriDizini() + "SmsSablon.ini";
    QFile::remove(dosya);
    QString mesaj1, mesaj2, mesaj3;
    testmodal::whenOpen<TF_BakiyeF>([&](TF_BakiyeF* l) {
        sablonlar(l->Sablon, [&](TK_MesajSablonF* f) {
            QTest::mouseClick(f->BtnAktar, Qt::LeftButton);
            EXPECT_EQ(mesajlar.value(0), "Aktarilacak mesaj sablonu yok");
            for (const char* m : {"Bayraminiz kutlu olsun", "Ödemeniz için teşekkürler"}) {
                f->Sablon_T->append();
                f->Sablon_T->fieldByName("MESAJ").setValue(QString::fromUtf8(m));
                f->Sablon_T->post();
            }
            f->Sablon_T->first();
            QTest::mouseClick(f->BtnAktar, Qt::LeftButton);
        });
        mesaj1 = l->MemoMesajMetni->toPlainText();
        l->close();
    });
    anamenu::FormuAc(QStringLiteral("TF_BakiyeF"));
    EXPECT_EQ(mesaj1, "Bayraminiz kutlu olsun");
    ASSERT_TRUE(QFile::exists(dosya));

    // read back at the next opening, from the card list and the instalment list
    testmodal::whenOpen<TF_CariKartlarF>([&](TF_CariKartlarF* l) {
        sablonlar(l->SAblon, [&](TK_MesajSablonF* f) {
            EXPECT_EQ(f->Sablon_T->recordCount(), 2);
            f->Sablon_T->last();
            QTest::mouseClick(f->BtnAktar, Qt::LeftButton);
        });
        mesaj2 = l->MemoMesajMetni->toPlainText();
        l->close();
    });
    anamenu::FormuAc(QStringLiteral("TF_CariKartlarF"));
    EXPECT_EQ(mesaj2, "Ödemeniz için teşekkürler");
    testmodal::whenOpen<TF_TaksitHrkF>([&](TF_TaksitHrkF* l) {
        EXPECT_TRUE(l->MsjSablon->isEnabled());
        sablonlar(l->MsjSablon, [&](TK_MesajSablonF* f) {
            f->Sablon_T->first();
            QTest::mouseClick(f->BtnAktar, Qt::LeftButton);
        });
        mesaj3 = l->MemoMesajMetni->toPlainText();
        l->close();
    });
    anamenu::FormuAc(QStringLiteral("TF_TaksitHrkF"));
    EXPECT_EQ(mesaj3, "Bayraminiz kutlu olsun");
}

} // namespace
