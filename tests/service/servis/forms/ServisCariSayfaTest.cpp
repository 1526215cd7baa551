// The account card's page "Servis Bilg." and the serial card's brand and
// model buttons, with the service module's definitions registered as the
// program registers them: the captions of the service kind in use, the
// product, brand and model combos, the page's right, values typed and saved
// into CARI, and the definitions card opened on the brands and refilling.
#include "tests/documents/invoice/forms/FaturaFormFixture.h"

#include "accounts/forms/K_CariU.h"
#include "service/servis/D_ServisU.h"
#include "service/servis/forms/K_SUMMU.h"
#include "service/servis/forms/K_ServisU.h"
#include "service/servis/forms/ServisCariSayfa.h"
#include "service/servis/forms/ServisTanimFormlari.h"
#include "shell/mainwindow/ModGlobal.h"
#include "stock/forms/K_SeriNoU.h"
#include "tests/support/PersonelYetki.h"
#include "ui/controls/ZtDBNavigator.h"
#include "ui/controls/ZtDBTimeEdit.h"
#include "ui/controls/ZtDBControls.h"

#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QTabWidget>
#include <QToolBar>
#include <QToolButton>

namespace {

using namespace faturaformfx;

// Each test starts from the rows SetUp writes: one service kind with its captions, two products,
// two brands and three models. The steps run inside modal cards, so sayfada and the tests hand
// their work over as functions before opening a card and check flags once it has closed.
class ServisCariSayfaTest : public FaturaFormTest {
protected:
    void SetUp() override {
        FaturaFormTest::SetUp();
        // A fatal failure in the base SetUp only leaves that function, so it is asked for here
        // before anything is built on the base fixture.
        if (HasFatalFailure()) return;
        srv = std::make_unique<TD_Servis>();
        ServisFormlariniKaydet();
        ServisTanimFormlariniKaydet();
        anamenu::DurumYenile(p->Ana->menuBar());
        // The captions belong to the kind named in SERVIS_TURU. The setting SR_SERVISADI written
        // next must carry the same name, or the page has no reason to show them.
        calistir(U("INSERT INTO SERVISCAP (BLSCKODU, SERVIS_TURU, BILGIS1, BILGIS2, BILGIS3, BILGIS4, BILGIS6, "
                   "BILGITR1, BILGIST1, BILGID1, BILGIC1, BILGIC2, BILGIC3, BILGIC4) VALUES (1, 'Beyaz Eşya', "
                   "'Cihaz', 'Marka Adı', 'Model Adı', 'Seri', 'Adres', 'Alış Tarihi', 'Saat', 'Adet', "
                   "'Garantili', 'Faturalı', 'Kutulu', 'Hasarlı')"));
        ayar("SR_SERVISADI", U("Beyaz Eşya"));
        // keys above what the generators give
        calistir(U("INSERT INTO SERVIS_URUN (BLURKODU, URUN_ADI) VALUES (901, 'Buzdolabı')"));
        calistir(U("INSERT INTO SERVIS_URUN (BLURKODU, URUN_ADI) VALUES (902, 'Fırın')"));
        calistir(U("INSERT INTO SERVIS_MARKA (BLSMKODU, MARKASI) VALUES (501, 'Arçelik')"));
        calistir(U("INSERT INTO SERVIS_MARKA (BLSMKODU, MARKASI) VALUES (502, 'Vestel')"));
        // A model hangs on its brand through BLSMKKODU: 901 and 902 belong to brand 501 (Arçelik),
        // 903 to 502 (Vestel). The models expected after leaving the brand combo come from this.
        calistir(U("INSERT INTO SERVIS_MODEL (BLSMDKODU, BLSMKKODU, MODELI) VALUES (901, 501, 'A1')"));
        calistir(U("INSERT INTO SERVIS_MODEL (BLSMDKODU, BLSMKKODU, MODELI) VALUES (902, 501, 'A2')"));
        calistir(U("INSERT INTO SERVIS_MODEL (BLSMDKODU, BLSMKKODU, MODELI) VALUES (903, 502, 'V9')"));
    }
    // CariServisSayfasi and ServisTanimTablo are globals that outlive the fixture, so they are put
    // back for the next test. The service module goes before the base fixture is torn down, while
    // what the base set up is still there.
    void TearDown() override {
        testmodal::closeActive();
        CariServisSayfasi = nullptr;
        ServisTanimTablo.clear();
        srv.reset();
        FaturaFormTest::TearDown();
    }
    // Opens the account card on ilkCari and runs Adim on its service page.
    void sayfada(std::function<void(TK_CariF&, TServisCariSayfasi&)> Adim) {
        // A failed ASSERT leaves this helper alone; the calling test goes on with its next
        // statement.
        ASSERT_TRUE(carif::CariYukle(ilkCari));
        // Set once the page has been found. Without it a card that never showed the page would let
        // the test pass with none of its steps run.
        bool calisti = false;
        // Queued before the card is opened, because the work has to happen while CariKartiAc is
        // still running; the check of calisti after that call relies on it.
        sonra([&] {
            auto* k = testmodal::active<TK_CariF>();
            if (!k) return;
            // Qt gives keyboard focus to widgets of the active window, so the card is made active
            // before any typing.
            QApplication::setActiveWindow(k);
            auto* s = qobject_cast<TServisCariSayfasi*>(k->TabServis);
            // The card is closed on this early way out too, so that the call that opened it can
            // return.
            if (!s) return (void)k->close();
            calisti = true;
            // The page is brought forward first, since a widget on a hidden tab does not take the
            // focus that the typing helpers need.
            k->PageControl1->setCurrentWidget(s);
            Adim(*k, *s);
            // A step may have closed the card itself, for example by saving. Then there is nothing
            // left to close and no answer is left waiting.
            if (!k->isVisible()) return;
            // The answer No is laid ready before closing, for a question the card may put about
            // values a step has changed.
            cevaplar = {mrNo};
            k->close();
        });
        ASSERT_TRUE(carif::CariKartiAc(false));
        EXPECT_TRUE(calisti);
    }
    // Looks a caption up by object name, so "BILGIS1" finds DBTextCapBILGIS1. A missing label
    // gives "(none)", which fails the comparison with a readable text instead of reading through a
    // null pointer.
    static QString baslik(TServisCariSayfasi& s, const char* alan) {
        auto* t = s.findChild<TsDBText*>(QStringLiteral("DBTextCap") + QLatin1String(alan));
        return t ? t->text() : QStringLiteral("(none)");
    }
    using FaturaFormTest::tikla;
    // Declaring this overload would hide the base fixture's tikla functions; the using line above
    // keeps them callable, as for the check box in the saving test.
    static void tikla(TZtDBNavigator* n, TNavigateBtn b) { QTest::mouseClick(n->Button(b), Qt::LeftButton); }
    // Types without leaving the control, so whatever hangs on leaving has not happened yet; gir
    // adds that step.
    static void yaz(QWidget* w, const QString& t) {
        QApplication::setActiveWindow(w->window());
        w->setFocus();
        gridYaz(w, t);
    }
    // Typed into a control of the page, which is then left.
    static void gir(QWidget* w, const QString& t) {
        yaz(w, t);
        ayril(w);
    }
    // Leaves a combo as the user leaves it.
    static void ayril(QWidget* w) {
        // The focus is set first so that Tab leaves this very widget, and the events are processed
        // so that work queued by the leaving is done before the caller looks.
        w->setFocus();
        QTest::keyClick(w, Qt::Key_Tab);
        QApplication::processEvents();
    }
    // On the definitions card: the brand "Beko" (added when missing) gets the model, and the card closes.
    static void bekoModeli(TK_SUMMF& f, const QString& Model) {
        // A successful locate also moves the brand set onto "Beko", so the model added below goes
        // to that brand. On a second call in the same test the brand is found and not added again.
        if (!D_Servis->Marka_Ds.locate(QStringLiteral("MARKASI"), QStringLiteral("Beko"))) {
            tikla(f.DBNavigator1, nbInsert);
            yaz(f.DBEdit1, QStringLiteral("Beko"));
            // The brand is posted before the model is inserted, since a model row refers to its
            // brand by key.
            tikla(f.DBNavigator1, nbPost);
        }
        tikla(f.DBNavigator2, nbInsert);
        yaz(f.DBEdit2, Model);
        tikla(f.DBNavigator2, nbPost);
        f.close();
    }
    std::unique_ptr<TD_Servis> srv;
};

// Reads the captions from labels, check boxes and tool tips, then types three brands one after the
// other and compares the model list after each.
TEST_F(ServisCariSayfaTest, ThePageTakesTheKindsCaptionsAndItsCombosFollowTheBrand) {
    sayfada([&](TK_CariF&, TServisCariSayfasi& s) {
        const std::pair<const char*, QString> basliklar[] = {{"BILGIS1", U("Cihaz")},        {"BILGIS2", U("Marka Adı")},
                                                             {"BILGIS3", U("Model Adı")},    {"BILGIS4", U("Seri")},
                                                             {"BILGIS6", U("Adres")},        {"BILGITR1", U("Alış Tarihi")},
                                                             {"BILGIST1", U("Saat")},        {"BILGID1", U("Adet")}};
        for (const auto& [a, v] : basliklar) EXPECT_EQ(baslik(s, a), v) << a;
        EXPECT_EQ((QStringList{s.DBCheckSR_BILGIC1->text(), s.DBCheckSR_BILGIC2->text(), s.DBCheckSR_BILGIC3->text(),
                               s.DBCheckSR_BILGIC4->text()}),
                  (QStringList{U("Garantili"), U("Faturalı"), U("Kutulu"), U("Hasarlı")}));
        // The tool tips are built from the caption of the kind with "Kaydı" behind it, so "Cihaz"
        // gives "Cihaz Kaydı".
        EXPECT_EQ(s.SpeedButtonUrun->toolTip(), U("Cihaz Kaydı"));
        EXPECT_EQ(s.SpeedButtonMarka->toolTip(), U("Marka Adı Kaydı"));
        EXPECT_EQ(s.SpeedButtonModel->toolTip(), U("Model Adı Kaydı"));
        for (const char* l : {"LabelLejant1", "LabelLejant2", "LabelLejant3"}) EXPECT_NE(s.findChild<QLabel*>(l), nullptr);
        EXPECT_EQ(ogeler(s.DBComboSR_BILGIS1), (QStringList{U("Buzdolabı"), U("Fırın")}));
        EXPECT_EQ(ogeler(s.DBComboSR_BILGIS2), (QStringList{U("Arçelik"), U("Vestel")}));
        // leaving the brand gives its models; a brand not defined keeps them
        const struct {
            const char* marka;
            QStringList modeller;
        } durumlar[] = {{"Arçelik", {"A1", "A2"}}, {"Vestel", {"V9"}}, {"Yok", {"V9"}}};
        // The order of the cases matters, as they run on the same open page: "Yok" is no defined
        // brand and is expected to keep V9, which the case before it, Vestel, left in the list.
        for (const auto& d : durumlar) {
            SCOPED_TRACE(d.marka);
            s.DBComboSR_BILGIS2->setFocus();
            // The old text is selected so that the next brand replaces it and is not added to it.
            s.DBComboSR_BILGIS2->lineEdit()->selectAll();
            gridYaz(s.DBComboSR_BILGIS2, U(d.marka));
            ayril(s.DBComboSR_BILGIS2);
            EXPECT_EQ(ogeler(s.DBComboSR_BILGIS3), d.modeller);
        }
    });
}

// Typed on the page and saved with the card, read back from CARI.
TEST_F(ServisCariSayfaTest, ValuesTypedOnThePageAreSavedIntoTheAccount) {
    sayfada([&](TK_CariF& k, TServisCariSayfasi& s) {
        sec(s.DBComboSR_BILGIS1, U("Fırın"));
        s.DBComboSR_BILGIS2->setFocus();
        gridYaz(s.DBComboSR_BILGIS2, U("Arçelik"));
        // The brand has to be left before a model is picked, because leaving it is what puts A1
        // and A2 into the model combo.
        ayril(s.DBComboSR_BILGIS2);
        sec(s.DBComboSR_BILGIS3, QStringLiteral("A2"));
        // The apostrophe is typed on purpose: the value read back below is "Çankayada", without
        // it.
        gir(s.DBEditSR_BILGIS6, U("Çankaya'da"));
        s.DBDateSR_BILGITR1->setFocus();
        // Home puts the cursor at the start of the date, so the eight digits fill it from the day
        // on: 05012026 becomes 5 January 2026, read back as 2026-01-05.
        QTest::keyClick(s.DBDateSR_BILGITR1, Qt::Key_Home);
        QTest::keyClicks(s.DBDateSR_BILGITR1, QStringLiteral("05012026"));
        ayril(s.DBDateSR_BILGITR1);
        gir(s.DBEditSR_BILGID1, QStringLiteral("3"));
        tikla(s.DBCheckSR_BILGIC2);
        k.Kaydet->trigger();
    });
    // Read from the table after the card has closed, each value as text so that one list
    // comparison shows every difference at once. The last query joins two check boxes, with '-'
    // standing for a null.
    const QStringList v = {sql(U("SELECT SR_BILGIS1 FROM CARI WHERE BLCRKODU=?"), {ilkCari}).toString(),
                           sql(U("SELECT SR_BILGIS2 FROM CARI WHERE BLCRKODU=?"), {ilkCari}).toString(),
                           sql(U("SELECT SR_BILGIS3 FROM CARI WHERE BLCRKODU=?"), {ilkCari}).toString(),
                           sql(U("SELECT SR_BILGIS6 FROM CARI WHERE BLCRKODU=?"), {ilkCari}).toString(),
                           sql(U("SELECT SR_BILGITR1 FROM CARI WHERE BLCRKODU=?"), {ilkCari}).toDate().toString(Qt::ISODate),
                           sql(U("SELECT SR_BILGID1 FROM CARI WHERE BLCRKODU=?"), {ilkCari}).toString(),
                           sql(U("SELECT COALESCE(SR_BILGIC2, '-') || COALESCE(SR_BILGIC1, '-') FROM CARI WHERE BLCRKODU=?"),
                               {ilkCari}).toString()};
    // The closing "1-" means that the box clicked, SR_BILGIC2, holds 1 and the untouched
    // SR_BILGIC1 is still null.
    EXPECT_EQ(v, (QStringList{U("Fırın"), U("Arçelik"), QStringLiteral("A2"), U("Çankayada"), QStringLiteral("2026-01-05"),
                              QStringLiteral("3"), QStringLiteral("1-")}))
        << mesajlar.join('|').toStdString();
    // shown again at the next opening
    sayfada([&](TK_CariF&, TServisCariSayfasi& s) {
        // The brand combo is not left in this second opening, so A1 and A2 can only have come from
        // loading the stored brand.
        EXPECT_EQ(s.DBComboSR_BILGIS1->currentText(), U("Fırın"));
        EXPECT_EQ(s.DBComboSR_BILGIS3->currentText(), QStringLiteral("A2"));
        EXPECT_EQ(ogeler(s.DBComboSR_BILGIS3), (QStringList{"A1", "A2"})) << "the models of the stored brand";
        EXPECT_TRUE(s.DBCheckSR_BILGIC2->isChecked());
    });
}

// The page is hidden from a user who is not the administrator and lacks
// SERVIS_GOR; a user with it sees it.
TEST_F(ServisCariSayfaTest, ThePageFollowsTheServiceRight) {
    const struct {
        const char* ad;
        const char* servis;  // null: the administrator
        bool gorunur;
    } durumlar[] = {{"the administrator", nullptr, true}, {"a user without it", "", false}, {"a user with it", "1", true}};
    for (const auto& d : durumlar) {
        SCOPED_TRACE(d.ad);
        // Declared inside the loop so that each user gets a fresh folder, removed at the end of
        // the pass.
        QTemporaryDir sirket;
        // Both staff users get CARI_GOR, so SERVIS_GOR is the one right that differs between them.
        // An empty value counts as not having it.
        if (d.servis) testdb::personelOturumu(sirket.path(), QStringLiteral("AHMET"), {{"CARI_GOR", "1"}, {"SERVIS_GOR", d.servis}});
        ASSERT_TRUE(carif::CariYukle(ilkCari));
        bool calisti = false;
        // sayfada is not used here because it brings the page forward, while this test asks
        // whether its tab is visible at all.
        sonra([&] {
            auto* k = testmodal::active<TK_CariF>();
            if (!k) return;
            calisti = true;
            // The page is expected on the card for every user; the right decides about its tab
            // alone.
            EXPECT_NE(k->TabServis, nullptr);
            if (k->TabServis) {
                EXPECT_EQ(k->PageControl1->isTabVisible(k->PageControl1->indexOf(k->TabServis)), d.gorunur);
            }
            k->close();
        });
        carif::CariKartiAc(false);
        EXPECT_TRUE(calisti);
        if (d.servis) {
            // The company database is closed before sirket goes out of scope, since the folder
            // given to the session is deleted with it.
            D_Sirket->PerYetki_DS.close();
            D_Sirket->Sirket_DB.disconnect();
        }
        // The user name is a global, so it is put back after each case and cannot carry over into
        // the next.
        AktifKullanici = QStringLiteral("Yetkili");
    }
}

// The page's buttons open the definitions card on the products or on the
// brands and refill the combos with what was added there.
TEST_F(ServisCariSayfaTest, TheDefinitionButtonsOpenTheCardAndRefillTheCombos) {
    sayfada([&](TK_CariF&, TServisCariSayfasi& s) {
        bool urun = false;
        // Armed before the click, because the card opens during the click and has to be worked and
        // closed from within. The function gets null when no such card came up, and then closes
        // whatever is open.
        acilinca<TK_SUMMF>([&](TK_SUMMF* f) {
            if (!f) return (void)testmodal::closeActive();
            urun = !f->GroupBox2->isVisible();
            tikla(f->DBNavigator1, nbInsert);
            yaz(f->DBEdit1, U("Çamaşır Makinesi"));
            tikla(f->DBNavigator1, nbPost);
            f->close();
        });
        QTest::mouseClick(s.SpeedButtonUrun, Qt::LeftButton);
        EXPECT_TRUE(urun) << "products, no model box";
        EXPECT_TRUE(ogeler(s.DBComboSR_BILGIS1).contains(U("Çamaşır Makinesi"))) << mesajlar.join('|').toStdString();

        // Typed before any such brand is defined. The text stays in the combo while the card adds
        // the brand, so the models refilled afterwards are those of "Beko".
        yaz(s.DBComboSR_BILGIS2, QStringLiteral("Beko"));
        // The passes build on each other: the first button adds "Beko" with B1, the second finds
        // the brand there and adds B2.
        for (QToolButton* b : {s.SpeedButtonMarka, s.SpeedButtonModel}) {
            SCOPED_TRACE(b->objectName().toStdString());
            const QString model = b == s.SpeedButtonMarka ? QStringLiteral("B1") : QStringLiteral("B2");
            bool marka = false;
            acilinca<TK_SUMMF>([&](TK_SUMMF* f) {
                if (!f) return (void)testmodal::closeActive();
                marka = f->GroupBox2->isVisible();
                bekoModeli(*f, model);
            });
            QTest::mouseClick(b, Qt::LeftButton);
            EXPECT_TRUE(marka) << "brands with their models";
            EXPECT_TRUE(ogeler(s.DBComboSR_BILGIS2).contains(QStringLiteral("Beko"))) << mesajlar.join('|').toStdString();
            EXPECT_TRUE(ogeler(s.DBComboSR_BILGIS3).contains(model)) << ogeler(s.DBComboSR_BILGIS3).join(',').toStdString();
        }
    });
    // One model from each button, both joined to the brand through BLSMKKODU, which makes 2.
    EXPECT_EQ(sql(U("SELECT COUNT(*) FROM SERVIS_MODEL M JOIN SERVIS_MARKA K ON K.BLSMKODU = M.BLSMKKODU "
                    "WHERE K.MARKASI = 'Beko'")).toInt(),
              2);
}

// "Marka Kaydı" and "Model Kaydı" of the serial card open the definitions
// card on the brands whatever was open before, and refill the brand combo
// and the models of the brand on the card.
TEST_F(ServisCariSayfaTest, TheSerialCardsBrandButtonsOpenTheBrandsAndRefill) {
    const char* const eylemler[] = {"MarkaKaydi", "ModelKaydi"};
    for (const char* ad : eylemler) {
        SCOPED_TRACE(ad);
        // Set to the products first, so that opening on the brands has to come from the button.
        // The check at the end of the pass expects the variable changed to SERVIS_MARKA.
        ServisTanimTablo = QStringLiteral("SERVIS_URUN");
        const QString model = QString::fromLatin1(ad) == QLatin1String("MarkaKaydi") ? QStringLiteral("B1")
                                                                                       : QStringLiteral("B2");
        bool calisti = false, marka = false;
        acilinca<TK_SeriNoF>([&](TK_SeriNoF* k) {
            if (!k) return (void)testmodal::closeActive();
            calisti = true;
            QApplication::setActiveWindow(k);
            auto* a = k->findChild<QAction*>(QString::fromLatin1(ad));
            ASSERT_NE(a, nullptr);
            EXPECT_TRUE(a->isEnabled());
            // The brand is put on the card before the definitions open, so that the model combo
            // has a brand to be refilled for.
            k->DBComboMARKASI->setEditText(QStringLiteral("Beko"));
            acilinca<TK_SUMMF>([&](TK_SUMMF* f) {
                if (!f) return (void)testmodal::closeActive();
                marka = f->GroupBox2->isVisible();
                bekoModeli(*f, model);
            });
            // The click goes to the tool bar's own button for the action, which also proves that
            // the action sits on ToolBar1; triggering the action would not show that.
            auto* arac = k->findChild<QToolBar*>(QStringLiteral("ToolBar1"));
            ASSERT_NE(arac, nullptr);
            QTest::mouseClick(arac->widgetForAction(a), Qt::LeftButton);
            EXPECT_TRUE(marka) << "opened on the brands";
            EXPECT_TRUE(ogeler(k->DBComboMARKASI).contains(QStringLiteral("Beko")));
            EXPECT_TRUE(ogeler(k->DBComboMODELI).contains(model)) << ogeler(k->DBComboMODELI).join(',').toStdString();
            k->close();
        });
        anamenu::FormuAc(QStringLiteral("TK_SeriNoF"));
        EXPECT_TRUE(calisti);
        EXPECT_EQ(ServisTanimTablo, QStringLiteral("SERVIS_MARKA"));
    }
}

} // namespace
