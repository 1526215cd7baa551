// The dispatch-note and order line serial dialogs take their brand and
// model lists from the service module's filler, asked for their own brand
// and model columns; without it the columns offer no list.
#include "tests/documents/invoice/forms/FaturaFormFixture.h"

#include "documents/trade/D_IrsaliyeU.h"
#include "documents/trade/D_SiparisU.h"
#include "documents/trade/MarkaModel.h"
#include "documents/trade/forms/K_SeriGirisU.h"
#include "ui/grid/ZTRXDBGrid.h"

namespace {

using namespace faturaformfx;

class SeriMarkaModelTest : public FaturaFormTest {
protected:
    void SetUp() override {
        FaturaFormTest::SetUp();
        // A fatal assertion in the base SetUp only returns from that function, so without this
        // check the modules would be built on a half-prepared fixture.
        if (HasFatalFailure()) return;
        irs = std::make_unique<TD_Irsaliye>();
        sip = std::make_unique<TD_Siparis>();
        SeriFormlariniKaydet();
    }
    void TearDown() override {
        // The registered filler captures locals of the test body by reference, and these are gone
        // by now, so it is replaced with an empty one before anything else is torn down.
        MarkaModelDoldurucuKaydet({});
        testmodal::closeActive();
        sip.reset();
        irs.reset();
        FaturaFormTest::TearDown();
    }
    std::unique_ptr<TD_Irsaliye> irs;
    std::unique_ptr<TD_Siparis> sip;
};

TEST_F(SeriMarkaModelTest, TheNoteAndOrderDialogsOfferTheFillersBrandsAndModels) {
    const QStringList markalar{U("Arçelik"), QStringLiteral("Vestel")}, modeller{QStringLiteral("A-10")};
    QStringList istenen;
    const struct {
        const char* form;
        db::DataSet* seriler;
    } diyaloglar[] = {{"TK_IrsSeriF", &D_Irsaliye->SeriHr_T}, {"TK_SipSeriF", &D_Siparis->SeriHr_T}};
    // The pass without a filler has to come first: a registration lasts until TearDown, so the
    // reverse order would leave no unregistered case.
    for (const bool kayitli : {false, true}) {
        if (kayitli)
            MarkaModelDoldurucuKaydet([&](TZtGridKolonlari& Grid, const QString& Marka, const QString& Model) {
                // Records each request as one entry, so a second call during the same opening
                // would make the list longer and fail the comparison below.
                istenen << Marka + '/' + Model;
                for (int i = 0; i < Grid.KolonSayisi(); ++i) {
                    if (Grid.KolonAlani(i) == Marka) Grid.KolonPickListYap(i, markalar);
                    if (Grid.KolonAlani(i) == Model) Grid.KolonPickListYap(i, modeller);
                }
            });
        for (const auto& d : diyaloglar) {
            SCOPED_TRACE(std::string(d.form) + (kayitli ? " registered" : " not registered"));
            d.seriler->open();
            istenen.clear();
            bool acildi = false;
            // Handed over before FormuAc because the checks need the dialog open; the Escape at
            // the end dismisses it.
            sonra([&] {
                auto* s = testmodal::active<TK_SeriGirisF>();
                if (!s) return;
                acildi = true;
                TZTRXDBGrid* g = s->ZTRXDBGrid1;
                EXPECT_EQ(g->FieldStyle(QStringLiteral("MARKASI")).PickList, kayitli ? markalar : QStringList());
                EXPECT_EQ(g->FieldStyle(QStringLiteral("MODELI")).PickList, kayitli ? modeller : QStringList());
                QTest::keyClick(s, Qt::Key_Escape);
            });
            anamenu::FormuAc(QString::fromLatin1(d.form));
            // Without a matching active dialog the callback returns early and skips its
            // expectations, so this flag keeps the test from passing with nothing checked.
            EXPECT_TRUE(acildi) << mesajlar.join('|').toStdString();
            EXPECT_EQ(istenen, kayitli ? QStringList{QStringLiteral("MARKASI/MODELI")} : QStringList());
        }
    }
}

} // namespace
