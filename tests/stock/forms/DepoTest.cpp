// The warehouse card, the transfer entry with its totals and the warehouse
// carry-over, driven as the user drives them.
#include "tests/stock/forms/StokFormFixture.h"

#include "stock/forms/A_StokAraU.h"
#include "stock/forms/K_DepoDevirU.h"
#include "stock/forms/K_DepoHrkU.h"
#include "stock/forms/K_DepoU.h"
#include "platform/db/Error.h"
#include "platform/db/Format.h"
#include "shell/generaldata/Hassasiyet.h"
#include "shell/services/HataYakala.h"
#include "ui/controls/JvCalcEdit.h"
#include "ui/controls/ZtDBControls.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

using namespace stokfx;

namespace {

// Runs the real forms against a database seeded with four warehouses and one stock. A handler
// queued with modalda acts on the form once an opening call shows it, so each test queues its
// steps first and then opens the form. yeniTransfer enters and saves one transfer inside such a
// handler; toplam reads back what the save left in STOKDEPO. Forms, datasets and the database
// share one committed starting state, and globals such as YeniDepoTransferi and YeniDepoAdi decide
// how a form opens.
class DepoTest : public StokFormTest {
protected:
    void SetUp() override {
        StokFormTest::SetUp();
        ayar("DEPOKUL", T("1"));
        // Only the first pair names its type; the list's element type is deduced from it and the
        // other braces convert to it. The codes 01 to 04 matter later, where a saved row must
        // carry the code that belongs to its name.
        for (auto [kod, ad] : {std::pair{"01", "A"}, {"02", "B"}, {"03", "C"}, {"04", "D"}})
            g->Lumora_DB.execute(QStringLiteral("INSERT INTO DEPO (BLDPKODU, DEPOKODU, DEPOADI) VALUES "
                                                "(GEN_ID(DEPO_GEN, 1), ?, ?)"),
                                 {T(kod), T(ad)});
        stok = kart("T1", "Taşınan");
        // Commits the seed rows, so that a rollback caused by a failing save cannot take the
        // warehouses and the stock away with it.
        g->Lumora_Tr.commitRetaining();
    }
    // TRGIREN, TRCIKAN of the stock's row for the warehouse; -1, -1 when none.
    std::pair<double, double> toplam(const char* depo) {
        // Counts first, because a row with both totals at 0 and no row at all mean different
        // things here: a transfer that moves away leaves its warehouse with (0, 0), while a
        // warehouse never used gives (-1, -1).
        const QVariant var = sql(QStringLiteral("SELECT COUNT(*) FROM STOKDEPO WHERE BLSTKODU = ? AND DEPOADI = ?"),
                                 {stok, T(depo)});
        if (var.toInt() == 0) return {-1, -1};
        return {sql(QStringLiteral("SELECT MIKTAR_TRGIREN FROM STOKDEPO WHERE BLSTKODU = ? AND DEPOADI = ?"),
                    {stok, T(depo)}).toDouble(),
                sql(QStringLiteral("SELECT MIKTAR_TRCIKAN FROM STOKDEPO WHERE BLSTKODU = ? AND DEPOADI = ?"),
                    {stok, T(depo)}).toDouble()};
    }
    static void sec(QComboBox* c, const char* ad) {
        // Setting the index from code does not emit activated, which Qt keeps for a choice made by
        // the user, so the signal is sent by hand after the index has changed. The name must be in
        // the list: findText gives -1 otherwise and the selection is cleared.
        c->setFocus();
        c->setCurrentIndex(c->findText(T(ad)));
        emit c->activated(c->currentIndex());
    }
    // In the open transfer entry: F5 picks the stock, then the warehouses and the quantity; "Transferi Uygula" saves.
    void yeniTransfer(TK_DepoHrkF& h, const char* cikan, const char* giren, double miktar) {
        // Queued before F5, since the trigger opens the search form and does not come back until a
        // stock is picked. The lower-case text also has to find the card named with a capital.
        modalda<TA_StokAraF>([](TA_StokAraF& a) {
            a.Edit2->setText(T("taşınan"));
            QTest::keyClick(a.Edit2, Qt::Key_Return);
        });
        h.StokBul->trigger();  // F5
        // A failed ASSERT returns from this helper only; the calling handler goes on with its next
        // line.
        ASSERT_EQ(s->DepoHr_Ds.state(), db::DataSetState::Insert);
        sec(h.DBComboBox1, cikan);
        sec(h.DBComboBox2, giren);
        h.RxDBMik->setFocus();
        h.RxDBMik->SetValue(miktar);
        // Writes the field as well as the edit, so the record holds the quantity at F8 whether or
        // not the edit has passed its value on by then.
        f(s->DepoHr_Ds, "MIKTARI").setValue(miktar);
        h.Uygula->trigger();  // F8
    }
    // The menu's "Depo Transferi": a new transfer.
    void transferAc() {
        const anamenu::Satir* r = anamenu::SatirBul(QStringLiteral("DepoTransferi1"));
        // Guards the dereference below. Once, when the menu row has one, runs before the form
        // opens; tests that reopen existing transfers skip this helper and set YeniDepoTransferi
        // to false themselves.
        ASSERT_TRUE(r);
        if (r->Once) r->Once();
        anamenu::FormuAc(r->Sinif);
    }
    double stok = 0;
};

} // namespace

// One transfer of 5 goes from A to B, then its source becomes C, then it is deleted. After the
// edit A must be back at 0 out, C at 5 out and B still at 5 in: the old source is undone and the
// destination is not counted twice.
TEST_F(DepoTest, TransferSavedEditedAndDeletedKeepsTheTotals) {
    cevap = mrYes;
    bool inert = false;
    QString kalan;
    modalda<TK_DepoHrkF>([&](TK_DepoHrkF& h) {
        // Read before F5 starts an insert, as it records the state in which the form opens.
        inert = !s->DepoHr_S.enabled;
        yeniTransfer(h, "A", "B", 5);
        EXPECT_EQ(s->DepoHr_Ds.state(), db::DataSetState::Browse);
        // Depo_T lists every warehouse, A now at -5 (nothing came in)
        EXPECT_EQ(s->Depo_T.recordCount(), 4);
        // Moves Depo_T to A's row; MIK_KALAN below is read from whichever row is current.
        ASSERT_TRUE(s->DepoTAra(QStringLiteral("DEPOADI"), T("A")));
        EXPECT_DOUBLE_EQ(f(s->Depo_T, "MIK_KALAN").asFloat(), -5);
        // the source changed from A to C
        s->DepoHr_Ds.edit();
        sec(h.DBComboBox1, "C");
        // Taken after C is chosen and before the save, so it shows what C holds without this
        // transfer, which is 0.
        kalan = h.LabelMiktar->text();
        h.Uygula->trigger();  // F8
        h.close();
    });
    transferAc();
    EXPECT_TRUE(inert);
    EXPECT_EQ(kalan, db::formatFloat(MiktarDisplayFormat, 0));  // C has nothing yet
    EXPECT_EQ(toplam("A"), std::pair(0.0, 0.0));
    EXPECT_EQ(toplam("C"), std::pair(0.0, 5.0));
    EXPECT_EQ(toplam("B"), std::pair(5.0, 0.0));
    // Only the name was chosen in the combo, so the code 03 must have been looked up for the new
    // row.
    EXPECT_EQ(sql(QStringLiteral("SELECT DEPOKODU FROM STOKDEPO WHERE DEPOADI = 'C'")).toString(), T("03"));
    EXPECT_FALSE(DepoHrkFormAcik);
    // deleted from the entry: C and B back to 0 and 0
    modalda<TK_DepoHrkF>([&](TK_DepoHrkF& h) {
        ASSERT_FALSE(s->DepoHr_Ds.isEmpty());
        h.Sil->trigger();  // Ctrl+F3
        h.close();
    });
    // Opens the form on the stored transfers instead of a new one; the handler's first check
    // relies on finding a record there.
    YeniDepoTransferi = false;
    anamenu::FormuAc(QStringLiteral("TK_DepoHrkF"));
    EXPECT_EQ(sql(QStringLiteral("SELECT COUNT(*) FROM DEPOHR")).toInt(), 0);
    EXPECT_EQ(toplam("C"), std::pair(0.0, 0.0));
    EXPECT_EQ(toplam("B"), std::pair(0.0, 0.0));
}

// After both saves A has 5 + 2 = 7 out. Moving the first transfer to C must take only its 5 from
// A, leaving the 2 sent to D. Cutting that transfer to 3 then changes C and B to 3 and must leave
// A and D alone.
TEST_F(DepoTest, OtherTransfersOfTheStockStayCounted) {
    cevap = mrYes;
    modalda<TK_DepoHrkF>([&](TK_DepoHrkF& h) {
        yeniTransfer(h, "A", "B", 5);
        yeniTransfer(h, "A", "D", 2);
        // the first transfer: its source A becomes C, then only its quantity changes
        s->DepoHr_Ds.first();
        // Makes sure the cursor stands on the transfer to B, as the sums below hold only if that
        // one is edited.
        ASSERT_EQ(s->DepoHr_Ds.fieldByName(QStringLiteral("DEPOADI_GIREN")).asString(), T("B"));
        s->DepoHr_Ds.edit();
        sec(h.DBComboBox1, "C");
        h.Uygula->trigger();  // F8
        EXPECT_EQ(toplam("A"), std::pair(0.0, 2.0));
        EXPECT_EQ(toplam("C"), std::pair(0.0, 5.0));
        s->DepoHr_Ds.edit();
        f(s->DepoHr_Ds, "MIKTARI").setValue(3.0);
        h.Uygula->trigger();  // F8
        h.close();
    });
    transferAc();
    EXPECT_EQ(toplam("A"), std::pair(0.0, 2.0));
    EXPECT_EQ(toplam("C"), std::pair(0.0, 3.0));
    EXPECT_EQ(toplam("B"), std::pair(3.0, 0.0));
    EXPECT_EQ(toplam("D"), std::pair(2.0, 0.0));
}

// A failure while the totals or the card are written rolls the whole
// transfer back: no row, no totals, the transfer still in insert or edit.
TEST_F(DepoTest, AFailedTotalRollsTheTransferBackWhole) {
    // The triggers below raise this exception by name, so it is created and committed before them.
    g->Lumora_DB.execute(QStringLiteral("CREATE EXCEPTION E_TEST 'test'"));
    g->Lumora_Tr.commitRetaining();
    struct Durum {
        const char* ne;
        const char* tetik;
    } const durumlar[] = {
        // the second post: the destination's warehouse row
        {"STOKDEPO B", "CREATE TRIGGER T_TEST FOR STOKDEPO BEFORE INSERT AS BEGIN IF (NEW.DEPOADI = 'B') THEN "
                       "EXCEPTION E_TEST; END"},
        // the third post: the card
        {"STOK", "CREATE TRIGGER T_TEST FOR STOK BEFORE UPDATE AS BEGIN EXCEPTION E_TEST; END"},
    };
    cevap = mrYes;
    for (const Durum& d : durumlar) {
        SCOPED_TRACE(d.ne);
        // The trigger has to be committed before the form opens, so that it is in force when the
        // transfer is saved.
        g->Lumora_DB.execute(QString::fromLatin1(d.tetik));
        g->Lumora_Tr.commitRetaining();
        modalda<TK_DepoHrkF>([&](TK_DepoHrkF& h) {
            // The error leaves through the helper's last step, the F8 trigger. The dataset must
            // still be in insert with the user's entry; cancel then drops it so that the form can
            // close.
            EXPECT_THROW(yeniTransfer(h, "A", "B", 5), db::Error);
            EXPECT_EQ(s->DepoHr_Ds.state(), db::DataSetState::Insert);
            s->DepoHr_Ds.cancel();
            h.close();
        });
        transferAc();
        EXPECT_EQ(sql(QStringLiteral("SELECT COUNT(*) FROM DEPOHR")).toInt(), 0);
        // A's row is posted before the one that fails, so a count of 0 shows that earlier
        // successful posts were taken back too.
        EXPECT_EQ(sql(QStringLiteral("SELECT COUNT(*) FROM STOKDEPO")).toInt(), 0);
        // Both rounds use the same trigger name, so it must go before the next one is created.
        // Left in place, it would also break the good transfer after the loop.
        g->Lumora_DB.execute(QStringLiteral("DROP TRIGGER T_TEST"));
        g->Lumora_Tr.commitRetaining();
    }
    // and an edit that fails stays in edit with the old totals stored
    modalda<TK_DepoHrkF>([&](TK_DepoHrkF& h) {
        yeniTransfer(h, "A", "B", 5);
        h.close();
    });
    transferAc();
    // the destination's row refuses its new totals
    g->Lumora_DB.execute(QStringLiteral("CREATE TRIGGER T_TEST FOR STOKDEPO BEFORE UPDATE AS BEGIN IF (NEW.DEPOADI = "
                                        "'B') THEN EXCEPTION E_TEST; END"));
    g->Lumora_Tr.commitRetaining();
    YeniDepoTransferi = false;
    modalda<TK_DepoHrkF>([&](TK_DepoHrkF& h) {
        s->DepoHr_Ds.edit();
        // Lowers 5 to 1. If only part of the save were undone, A's total or the transfer itself
        // would show 1 while B still shows 5.
        f(s->DepoHr_Ds, "MIKTARI").setValue(1.0);
        EXPECT_THROW(h.Uygula->trigger(), db::Error);
        EXPECT_EQ(s->DepoHr_Ds.state(), db::DataSetState::Edit);
        s->DepoHr_Ds.cancel();
        h.close();
    });
    anamenu::FormuAc(QStringLiteral("TK_DepoHrkF"));
    EXPECT_DOUBLE_EQ(sql(QStringLiteral("SELECT MIKTARI FROM DEPOHR")).toDouble(), 5);
    EXPECT_EQ(toplam("A"), std::pair(0.0, 5.0));
    EXPECT_EQ(toplam("B"), std::pair(5.0, 0.0));
}

TEST_F(DepoTest, RemainingQuantityCountsCarryOverMovementsAndTransfers) {
    // 10 in A from the carry-over, 3 in by movements, 4 out by a transfer: 9
    g->Lumora_DB.execute(QStringLiteral("INSERT INTO STOKDEPO (BLSDKODU, BLSTKODU, DEPOKODU, DEPOADI, DEVIR_MIKTAR, "
                                        "MIKTAR_TRGIREN, MIKTAR_TRCIKAN) VALUES (GEN_ID(STOKDEPO_GEN, 1), ?, '01', "
                                        "'A', 10, 0, 0)"),
                         {stok});
    kartaGit(stok);
    // The movement names its warehouse itself, and the seeded STOKDEPO row has both transfer
    // totals at 0, so the 3 can reach the remainder only through the movement.
    hareket(true, 3, 1, QDate(2026, 1, 10), {{"DEPOKUL", T("1")}, {"DEPOADI", T("A")}});
    cevap = mrYes;
    double kalan = 0;
    modalda<TK_DepoHrkF>([&](TK_DepoHrkF& h) {
        yeniTransfer(h, "A", "B", 4);
        s->DepoTAra(QStringLiteral("DEPOADI"), T("A"));
        kalan = f(s->Depo_T, "MIK_KALAN").asFloat();
        h.close();
    });
    transferAc();
    EXPECT_DOUBLE_EQ(kalan, 9);
}

TEST_F(DepoTest, ComboTakesOnlyItsListAndCloseAsksOnce) {
    int sorular = 0;
    modalda<TK_DepoHrkF>([&](TK_DepoHrkF& h) {
        modalda<TA_StokAraF>([](TA_StokAraF& a) {
            a.Edit2->setText(T("taşınan"));
            QTest::keyClick(a.Edit2, Qt::Key_Return);
        });
        h.StokBul->trigger();  // F5
        h.DBComboBox1->setFocus();
        // The typed letter would match warehouse C, so an unchanged text shows that typing does
        // not select an entry.
        const QString once = h.DBComboBox1->currentText();
        QTest::keyClicks(h.DBComboBox1, QStringLiteral("c"));
        EXPECT_EQ(h.DBComboBox1->currentText(), once);
        // "Stok Bul" during an unsaved transfer refuses
        mesajlar.clear();
        h.StokBul->trigger();  // F5
        EXPECT_EQ(mesajlar, QStringList{T("Lütfen hareket kaydını tamamlayınız")});
        // Changes the record, so that closing has something unsaved to ask about.
        f(s->DepoHr_Ds, "ACIKLAMA").setValue(T("x"));
        mesajlar.clear();
        // With Cancel the form must stay open and the insert alive; with No it closes and nothing
        // is stored. Each close adds its own message count, 1 + 1 = 2.
        cevaplar = {mrCancel};
        h.close();
        sorular = mesajlar.size();
        EXPECT_TRUE(h.isVisible());
        mesajlar.clear();
        cevaplar = {mrNo};
        h.close();
        sorular += mesajlar.size();
    });
    transferAc();
    EXPECT_EQ(sorular, 2);
    EXPECT_EQ(sql(QStringLiteral("SELECT COUNT(*) FROM DEPOHR")).toInt(), 0);
}

TEST_F(DepoTest, CardStartsANewWarehouseAndRefusesDuplicates) {
    // Must be set before the form opens, as the card takes the new name from it. It is cleared
    // after the first opening, otherwise the second would start another insert instead of
    // browsing.
    YeniDepoAdi = T("Yeni Depo");
    QString ad;
    modalda<TK_DepoF>([&](TK_DepoF& k) {
        ad = k.DBEdit2->text();
        EXPECT_EQ(s->Depo_Ds.state(), db::DataSetState::Insert);
        EXPECT_TRUE(hata::FormAcik(QStringLiteral("TK_DepoF")));
        // the transfer button waits for the card
        mesajlar.clear();
        k.DepoHrk->trigger();  // F5
        EXPECT_EQ(mesajlar, QStringList{T("Lütfen Depo kaydını tamamlayınız!..")});
        f(s->Depo_Ds, "DEPOKODU").setValue(T("01"));  // A's code
        EXPECT_THROW(s->Depo_Ds.post(), db::Error);
        EXPECT_EQ(s->Depo_Ds.state(), db::DataSetState::Insert);
        // The raw database text is turned into the user's message by the constraint name in it,
        // checked here apart from the failed post.
        const hata::Tepki t = hata::TepkiBul(QStringLiteral("violation of PRIMARY or UNIQUE KEY constraint "
                                                            "\"UNQ_DEPO_DEPOKODU\" on table \"DEPO\""), 0);
        EXPECT_EQ(t.Metin, T("Bu Depo Kodu daha önceden kaydedilmiş!.."));
        s->Depo_Ds.cancel();
        k.close();
    });
    anamenu::FormuAc(QStringLiteral("TK_DepoF"));
    YeniDepoAdi.clear();
    EXPECT_EQ(ad, T("Yeni Depo"));
    EXPECT_FALSE(DepoKartAcik);
    // without a name the card opens on the warehouses
    modalda<TK_DepoF>([&](TK_DepoF& k) {
        EXPECT_EQ(s->Depo_Ds.state(), db::DataSetState::Browse);
        // Still the four seeded warehouses: the refused card left no record behind.
        EXPECT_EQ(s->Depo_Ds.recordCount(), 4);
        k.close();
    });
    anamenu::FormuAc(QStringLiteral("TK_DepoF"));
}

TEST_F(DepoTest, CarryOverReplacesTheOpeningQuantity) {
    kartaGit(stok);
    // Enters 12 and then 7 for the same warehouse. The stored figure must be 7, not 19, and
    // STOKDEPO must hold one row, so the second entry updates the first.
    struct {
        double miktar;
    } const durumlar[] = {{12}, {7}};
    for (const auto& d : durumlar) {
        modalda<TK_DepoDevirF>([&](TK_DepoDevirF& k) {
            mesajlar.clear();
            // The first click, with no warehouse chosen, must refuse and leave the form open for
            // the steps below; the second click saves and closes it.
            QTest::mouseClick(k.BtnUygula, Qt::LeftButton);
            EXPECT_EQ(mesajlar, QStringList{T("Depo adını giriniz...")});
            EXPECT_EQ(k.ComboDEPO->itemText(0), T("A"));
            k.ComboDEPO->setCurrentIndex(k.ComboDEPO->findText(T("B")));
            k.RxCalcMIKTAR->SetValue(d.miktar);
            QTest::mouseClick(k.BtnUygula, Qt::LeftButton);
            EXPECT_FALSE(k.isVisible());
        });
        anamenu::FormuAc(QStringLiteral("TK_DepoDevirF"));
    }
    EXPECT_DOUBLE_EQ(sql(QStringLiteral("SELECT DEVIR_MIKTAR FROM STOKDEPO WHERE DEPOADI = 'B'")).toDouble(), 7);
    EXPECT_EQ(sql(QStringLiteral("SELECT DEPOKODU FROM STOKDEPO WHERE DEPOADI = 'B'")).toString(), T("02"));
    EXPECT_EQ(sql(QStringLiteral("SELECT COUNT(*) FROM STOKDEPO")).toInt(), 1);
}
