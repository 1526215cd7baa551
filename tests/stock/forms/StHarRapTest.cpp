// "Stok Hareket Raporu" and "Stok Eski Hareketler" driven by keys: criteria,
// the totals split by money against sums worked out by hand, F8 into the
// entry form and back, the card's jump and approval rights.
#include "tests/stock/forms/StokFormFixture.h"

#include "reporting/frame/ListeFormu.h"
#include "shell/mainwindow/ModGlobal.h"
#include "stock/forms/F_StHarRapU.h"
#include "stock/forms/K_StokHrU.h"
#include "stock/forms/StokRaporlari.h"
#include "tests/support/TestDb.h"
#include "ui/controls/JvCalcEdit.h"
#include "ui/controls/ZtDBControls.h"
#include "ui/grid/ZTRXDBGrid.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <QToolButton>

using namespace stokfx;

namespace {

// Drives the movement report and its old-movements mode by key, and checks the listed rows, the
// totals by money, the way into the entry form and approval. SetUp stores a local purchase for A
// and a USD sale for B, and picks the mode in the global StokHarRapTipi. Tests change settings or
// flags first, then call ac, which opens the form, hands it to the test's function and rejects it
// at the end. The result lies in StokHr_Ara_Ds and the totals in Alt_T. TearDown puts the mode and
// the flags back, as they outlive the form.
class StHarRapTest : public StokFormTest {
protected:
    void SetUp() override {
        StokFormTest::SetUp();
        StokRaporlariKaydet();
        a = kart("A", "Alfa");
        b = kart("B", "Beta");
        // a local purchase of 10 for 100, a sale kept in USD: 4 for 50 USD (120 local)
        ekle(a, "1", 10, 100, {});
        ekle(b, "0", 4, 120, {{"DVZKUL", "1"}, {"DVZ_HSISLE", "1"}, {"DVZBRM", "USD"}, {"DOVIZ_TUTAR", "50"},
                              {"KPBDVZ", "0"}, {"IADE", "1"}});
        g->Lumora_Tr.commitRetaining();
        StokHarRapTipi = QStringLiteral("harrap");
    }
    void TearDown() override {
        StokHarRapAcik = KarttanAcildi = false;
        StokHarRapTipi.clear();
        StokFormTest::TearDown();
    }
    // A movement row as stored, with extra columns as (column, literal) pairs.
    void ekle(double stok, const char* tur, double mik, double tutar, const std::vector<std::pair<const char*, const char*>>& ek) {
        QString kol = QStringLiteral("BLSHKODU, BLSTKODU, STOKKODU, IS_TURU, TARIHI, MIKTARI, KPB_FIYAT, KPB_TUTAR, DEVIR");
        QString deg = QStringLiteral("GEN_ID(STOKHR_GEN, 1), ?, (SELECT STOKKODU FROM STOK WHERE BLSTKODU = ?), ?, "
                                     "'2026-02-01', ?, ?, ?, '0'");
        // stok stands twice because the card's key is bound once for the row and once for the
        // subquery that fetches its code.
        QVariantList p{stok, stok, QString::fromLatin1(tur), mik, tutar / mik, tutar};
        for (const auto& [k, v] : ek) {
            kol += QStringLiteral(", ") + QLatin1String(k);
            deg += QStringLiteral(", ?");
            p << QString::fromLatin1(v);
        }
        g->Lumora_DB.execute(QStringLiteral("INSERT INTO STOKHR (%1) VALUES (%2)").arg(kol, deg), p);
    }
    // Returns after the form has closed, so what f captures by reference stays valid and the
    // caller can check variables and globals set meanwhile. Any mode or flag the form reads on
    // opening must be set before this call.
    void ac(std::function<void(TF_StHarRapF&)> f) {
        modalda<TF_StHarRapF>([f](TF_StHarRapF& r) {
            QApplication::setActiveWindow(&r);
            f(r);
            r.reject();
        });
        anamenu::FormuAc(QStringLiteral("TF_StHarRapF"));
    }
    struct Satir {
        QString hesap;
        double giren, cikan, kalan, tgiren, tcikan;
        QString sgiren, scikan;
    };
    // Copies the totals out of the table, so the figures can still be compared by position after
    // the cursor has moved on.
    static QList<Satir> toplamlar(db::DataSet& t) {
        QList<Satir> l;
        for (t.first(); !t.eof(); t.next()) {
            const auto d = [&](const char* n) { return t.fieldByName(QLatin1String(n)).asFloat(); };
            const auto s = [&](const char* n) { return t.fieldByName(QLatin1String(n)).asString(); };
            l.append({s("HESAP"), d("MIK_GIREN"), d("MIK_CIKAN"), d("MIK_KALAN"), d("TUTAR_GIREN"), d("TUTAR_CIKAN"),
                      s("TUTAR_GIREN_STR"), s("TUTAR_CIKAN_STR")});
        }
        return l;
    }
    double a = 0, b = 0;
};

TEST_F(StHarRapTest, TotalsSplitByMoneyOrNot) {
    ayar("DVZKUL", T("1"));
    // Three decimals set the currency format apart from the local one with two: the text 50,000
    // can only come from this format, and 100,00 only from the other.
    DvzDisplayFormat = QStringLiteral(",0.000;-,0.000");
    ac([&](TF_StHarRapF& r) {
        EXPECT_FALSE(r.StokHr_Ara_Ds.active()) << "nothing runs on show";
        // Ticked means split: a movement counts only in the money it was posted in. The USD sale
        // is therefore absent from the TL row, which keeps 10 - 0 = 10, and the USD row gets 0 - 4
        // = -4.
        r.CheckTOPLAM->setChecked(true);
        QTest::keyClick(&r, Qt::Key_F2);
        EXPECT_EQ(r.StokHr_Ara_Ds.recordCount(), 2);
        QList<Satir> t = toplamlar(r.Alt_T);
        ASSERT_EQ(t.size(), 2);
        EXPECT_EQ(t[0].hesap, QStringLiteral("TL"));
        EXPECT_DOUBLE_EQ(t[0].giren, 10);
        EXPECT_DOUBLE_EQ(t[0].cikan, 0);
        EXPECT_DOUBLE_EQ(t[0].kalan, 10);
        EXPECT_DOUBLE_EQ(t[0].tgiren, 100);
        EXPECT_EQ(t[0].sgiren, QStringLiteral("100,00"));
        EXPECT_EQ(t[0].scikan, QStringLiteral("0,00"));
        EXPECT_EQ(t[1].hesap, QStringLiteral("USD"));
        EXPECT_DOUBLE_EQ(t[1].cikan, 4);
        EXPECT_DOUBLE_EQ(t[1].kalan, -4);
        EXPECT_DOUBLE_EQ(t[1].tcikan, 50);
        EXPECT_EQ(t[1].scikan, QStringLiteral("50,000")) << "the currency row in the currency format";
        EXPECT_EQ(t[1].sgiren, QStringLiteral("0,000"));

        r.CheckTOPLAM->setChecked(false);
        QTest::keyClick(&r, Qt::Key_F2);
        t = toplamlar(r.Alt_T);
        ASSERT_EQ(t.size(), 2);
        // Without the split the same sale counts twice, with its local amount of 120 in the TL
        // row, leaving 10 - 4 = 6, and with its 50 in the USD row.
        EXPECT_DOUBLE_EQ(t[0].cikan, 4) << "unsplit, the sale counts in local money too";
        EXPECT_DOUBLE_EQ(t[0].kalan, 6);
        EXPECT_DOUBLE_EQ(t[0].tcikan, 120);
        EXPECT_DOUBLE_EQ(t[1].tcikan, 50);
    });
}

TEST_F(StHarRapTest, CriteriaAreBoundAndFollowTheirTable) {
    ac([&](TF_StHarRapF& r) {
        // The table stands inside the lambda because its functions take the form by reference, and
        // the form exists only from here on.
        struct Durum {
            const char* ad;
            std::function<void()> kur;
            int satir;
        } durumlar[] = {
            {"all", [] {}, 2},
            {"code range upper-cased", [&] { r.EditSTOKKODU1->setText(QStringLiteral("a")); r.EditSTOKKODU2->setText(QStringLiteral("a")); }, 1},
            {"return yes", [&] { r.RadioIADE->SetItemIndex(0); }, 1},
            {"return no takes the empty flag", [&] { r.RadioIADE->SetItemIndex(1); }, 1},
            {"kind in", [&] { r.ComboISTURU->setEditText(T("Giriş")); }, 1},
            {"kind out", [&] { r.ComboISTURU->setEditText(T("Çıkış")); }, 1},
            {"an apostrophe", [&] { r.EditCINSI->setText(QStringLiteral("a'")); }, 0},
            {"a percent", [&] { r.EditOZELKODU->setText(QStringLiteral("%")); }, 0},
            {"BKY.", [&] { r.EditEVRAKNO->setText(QStringLiteral("BKY.")); }, 0},
            {"amount from 110", [&] { r.RxCalcKPB1->SetValue(110); }, 1},
            {"dates outside", [&] { r.DateTARIHI1->SetDate(QDate(2026, 3, 1)); }, 0},
        };
        for (const Durum& d : durumlar) {
            SCOPED_TRACE(d.ad);
            QTest::keyClick(&r, Qt::Key_T, Qt::AltModifier);
            d.kur();
            QTest::keyClick(&r, Qt::Key_F2);
            EXPECT_TRUE(r.StokHr_Ara_Ds.active());
            EXPECT_EQ(r.StokHr_Ara_Ds.recordCount(), d.satir);
        }
    });
}

TEST_F(StHarRapTest, OldMovementsModeListsWithoutTotalsOrPrinting) {
    // Replaces the mode set by SetUp and has to come before ac.
    StokHarRapTipi = QStringLiteral("eskihar");
    ac([&](TF_StHarRapF& r) {
        EXPECT_FALSE(r.HarRapModu());
        EXPECT_FALSE(r.ZTRXDBGrid2->isVisible());
        EXPECT_FALSE(r.SpeedYazdir->isVisible());
        EXPECT_FALSE(r.SpeedYazdir2->isVisible());
        QTest::keyClick(&r, Qt::Key_F3);
        // F3 lists both movements here too, yet the totals table stays empty.
        EXPECT_EQ(r.StokHr_Ara_Ds.recordCount(), 2);
        EXPECT_EQ(r.Alt_T.recordCount(), 0);
    });
}

TEST_F(StHarRapTest, AllResetsTheMovementKindAndFiltersOnce) {
    ayar("DVZKUL", T("1"));
    ac([&](TF_StHarRapF& r) {
        r.RadioKPBDVZ->SetItemIndex(1);
        QTest::keyClick(&r, Qt::Key_F2);
        EXPECT_EQ(r.StokHr_Ara_Ds.recordCount(), 0) << "no row is flagged as a local-money movement";
        // The count is kept because resetting the movement kind is itself a change of a filter
        // control. F3 must still end in a single run, not one for the reset and one for the key.
        const int once = r.FiltreSayisi;
        QTest::keyClick(&r, Qt::Key_F3);
        EXPECT_EQ(r.RadioKPBDVZ->ItemIndex(), 0);
        EXPECT_EQ(r.FiltreSayisi, once + 1);
        EXPECT_EQ(r.StokHr_Ara_Ds.recordCount(), 2);
    });
}

TEST_F(StHarRapTest, TheCardsJumpTakesItsCode) {
    kartaGit(b);
    KarttanAcildi = true;
    ac([&](TF_StHarRapF& r) {
        // Both ends of the range take the code, which limits the list to this one stock; with the
        // lower end alone, later codes would be listed too.
        EXPECT_EQ(r.EditSTOKKODU1->text(), QStringLiteral("B"));
        EXPECT_EQ(r.EditSTOKKODU2->text(), QStringLiteral("B"));
        QTest::keyClick(&r, Qt::Key_F2);
        EXPECT_EQ(r.StokHr_Ara_Ds.recordCount(), 1);
    });
    EXPECT_FALSE(KarttanAcildi);
}

TEST_F(StHarRapTest, F8OpensTheMovementInTheEntryFormAndComesBack) {
    bool acildi = false, panel = false;
    double konum = 0;
    ac([&](TF_StHarRapF& r) {
        mesajlar.clear();
        // Nothing has been filtered yet, so F8 finds no movement to open and only says so.
        QTest::keyClick(&r, Qt::Key_F8);
        EXPECT_EQ(mesajlar, QStringList{T("Filtrelenmiş kayıt bulunamadı.")});
        r.EditSTOKKODU1->setText(QStringLiteral("B"));
        QTest::keyClick(&r, Qt::Key_F2);
        // The answer to the question about filtering again, asked once the entry form is closed.
        // It must be set before F8, because the question comes up inside that key press.
        cevap = mrNo;
        // The second F8 does not return until the entry form is closed, so a timer has to act from
        // inside its event loop. Until that form is on top, the active modal widget is another
        // one, the cast gives null and the timer keeps trying every 5 ms.
        auto* bekle = new QTimer(&r);
        QObject::connect(bekle, &QTimer::timeout, [&, bekle] {
            if (auto* h = qobject_cast<TK_StokHrF*>(QApplication::activeModalWidget())) {
                // Stopped before anything else, so that closing the form cannot bring a further
                // tick into this branch.
                bekle->stop();
                acildi = true;
                panel = h->SiraliErisim;
                konum = D_Stok->StokHr_Ds.fieldByName(QStringLiteral("BLSHKODU")).asFloat();
                h->close();
            }
        });
        bekle->start(5);
        QTest::keyClick(&r, Qt::Key_F8);
        EXPECT_TRUE(r.isVisible()) << "the report stays after the entry form closed";
        EXPECT_EQ(mesajlar.last(), T("Yeniden filtreleme yapılsın mı?"));
    });
    EXPECT_TRUE(acildi);
    EXPECT_TRUE(panel) << "the entry form walks the listed movements";
    // B has a single movement, so its key is enough to show that the entry form stood on the
    // listed row.
    EXPECT_DOUBLE_EQ(konum, sql(QStringLiteral("SELECT BLSHKODU FROM STOKHR WHERE BLSTKODU = ?"), {b}).toDouble());
}

// Approval needs YETKILI_ONAY: the "Yetkili" tab alone (YETKILI_GOR) shows
// the codes but Ctrl+O gives none.
TEST_F(StHarRapTest, CtrlOApprovesOnlyWithTheApprovalRight) {
    D_Sirket->Sirket_DB.setParam(QStringLiteral("Database"), testdb::freshDatabase(schema::DbKind::Company, dir.path()));
    D_Sirket->Sirket_DB.connect();
    // The refused case comes first because approval codes stay in the database. After the granted
    // case the count would be 2 whatever the refused one did.
    for (auto [gor, onay, kodlu] : {std::tuple{"1", "0", false}, std::tuple{"1", "1", true}}) {
        SCOPED_TRACE(onay);
        D_Sirket->PerYetki_DS.close();
        // Rights come from constants selected out of the one-row system table RDB$DATABASE, so no
        // user has to be stored. The dataset is closed before its text is changed and opened again
        // after.
        D_Sirket->PerYetki_DS.setSql(QStringLiteral("SELECT CAST('%1' AS CHAR(1)) AS YETKILI_GOR, CAST('%2' AS CHAR(1)) "
                                                    "AS YETKILI_ONAY, CAST('1' AS CHAR(1)) AS STOK_GOR FROM RDB$DATABASE")
                                         .arg(QLatin1String(gor), QLatin1String(onay)));
        D_Sirket->PerYetki_DS.open();
        AktifKullanici = QStringLiteral("AHMET");
        // Agrees to a question asked on the way, so a missing code cannot be put down to a
        // declined prompt.
        cevap = mrYes;
        ac([&](TF_StHarRapF& r) {
            EXPECT_TRUE(r.PageControl1->isTabVisible(r.PageControl1->indexOf(r.TabSheetYetkili)));
            QTest::keyClick(&r, Qt::Key_O, Qt::ControlModifier);
        });
        const int kodlar = sql(QStringLiteral("SELECT COUNT(*) FROM STOKHR WHERE ONAY_KODU IS NOT NULL")).toInt();
        EXPECT_EQ(kodlar, kodlu ? 2 : 0);
    }
}

} // namespace
