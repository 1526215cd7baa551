// The invoice form's payment at once: the choices by kind and side, the
// bank's POS and card definitions, the lock while a note is linked, the
// cheque button's hints, and a cash payment saved through the engine.
#include "tests/documents/invoice/forms/FaturaFormFixture.h"

#include "finance/BankaProvizyon.h"
#include "finance/D_Taksit.h"
#include "finance/forms/F_CekSenAraU.h"
#include "finance/forms/FinansFormlari.h"
#include "finance/forms/K_CekSenU.h"
#include "finance/forms/K_TaksitU.h"
#include "shell/generaldata/Doviz.h"
#include "shell/mainwindow/ModGlobal.h"
#include "ui/controls/JvCalcEdit.h"

#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <QToolBar>
#include <QToolButton>

namespace {

using namespace faturaformfx;

// Fixture for payment at once. It seeds one cash desk, two banks that differ in what they offer,
// and the account PESIN. The slip and card definitions carry BLBKKODU 2, so they belong to
// POSBANK, while DUZBANK has none. That contrast is what the bank tests lean on: giving DUZBANK a
// definition, or renaming the seeded rows, changes the lists expected below.
class FaturaKapali : public FaturaFormTest {
protected:
    void SetUp() override {
        FaturaFormTest::SetUp();
        // The setting names the same desk as the KASA row. Choosing Nakit later is expected to put
        // this name in KASA_ADI, and the cash test counts its KASAHR row by it.
        ayar("KASA_ADI", QStringLiteral("ANA KASA"));
        calistir(QStringLiteral("INSERT INTO KASA (BLKSKODU, KASA_ADI, YETKILISI) VALUES (901, 'ANA KASA', 'X')"));
        // POSBANK has both POS_KULLAN and K_KARTI_KULLAN on, DUZBANK has both off.
        calistir(QStringLiteral("INSERT INTO BANKA (BLBKKODU, BANKA_ADI, HESAP_TURU, POS_KULLAN, POS_DURUMU, K_KARTI_KULLAN) "
                                "VALUES (2, 'POSBANK', 'TL', '1', '0', '1')"));
        calistir(QStringLiteral("INSERT INTO BANKA (BLBKKODU, BANKA_ADI, HESAP_TURU, POS_KULLAN, K_KARTI_KULLAN) "
                                "VALUES (3, 'DUZBANK', 'TL', '0', '0')"));
        // The lists are checked as whole ordered lists, "3 Taksit" before "Tek" and both after
        // "Varsayılan", so a further row here has to be added to the expectation too.
        calistir(QStringLiteral("INSERT INTO SLIP_DETAY (BLSLDTKODU, VADE_TANIMI, VADE_GUNU, BLBKKODU) VALUES (1, '3 Taksit', 30, 2)"));
        calistir(QStringLiteral("INSERT INTO SLIP_DETAY (BLSLDTKODU, VADE_TANIMI, VADE_GUNU, BLBKKODU) VALUES (2, 'Tek', 0, 2)"));
        calistir(QStringLiteral("INSERT INTO KKARTI_DETAY (BLKKDTKODU, TANIMI, TARIH1, TARIH2, BLBKKODU) VALUES (1, 'Kart', 5, 15, 2)"));
        cari("PESIN", "PESIN ALAN", {{"VADE_KUL", "0"}});
    }
    // Opens the payment tab with "Kapalı Fatura " ticked.
    static void kapat(TK_FaturaF& f) {
        f.PageControl2->setCurrentWidget(f.TabKapFat);
        // Clicked only when clear, since a click on a ticked box would untick it.
        if (!f.DBCheckKAPFAT->isChecked()) tikla(f.DBCheckKAPFAT);
        // A failed ASSERT leaves just this helper; the calling test goes on with its next line.
        ASSERT_EQ(m(h(), "KAP_FATURA"), QStringLiteral("1"));
    }
};

// One unsaved sale is walked through Nakit, Slip and Çek and then cleared. The steps build on one
// another: what one kind fills in, such as KASA_ADI or BANKA_ADI, is what the next kind must
// empty, so they can't be reordered freely.
TEST_F(FaturaKapali, EachKindShowsItsGroupsAndTheBankOffersItsDefinitionsAfterVarsayilan) {
    formda("YurtiSat1", [&](TK_FaturaF& f) {
        cariSec(f, QStringLiteral("PESIN"));
        // Picking the account is what puts the header in Insert. The joined messages show what the
        // form said if it refused.
        ASSERT_EQ(h().state(), db::DataSetState::Insert) << mesajlar.join(QLatin1Char('|')).toStdString();
        kapat(f);
        EXPECT_TRUE(f.DBComboKAPFATTUR->isVisible());
        EXPECT_TRUE(f.RxDBKPB->isVisible());
        EXPECT_FALSE(f.RxDBDVZ->isVisible()) << "no currency";
        sec(f.DBComboKAPFATTUR, QStringLiteral("Nakit"));
        EXPECT_TRUE(f.GroupBoxKASA->isVisible());
        EXPECT_FALSE(f.GroupBoxBANKA->isVisible());
        EXPECT_EQ(m(h(), "KASA_ADI"), QStringLiteral("ANA KASA"));
        sec(f.DBComboKAPFATTUR, QStringLiteral("Slip"));
        // Leaving Nakit has to empty the field as well as hide its group, or a bank payment would
        // still carry a cash desk.
        EXPECT_EQ(m(h(), "KASA_ADI"), QString());
        EXPECT_FALSE(f.GroupBoxKASA->isVisible());
        EXPECT_TRUE(f.GroupBoxBANKA->isVisible());
        EXPECT_TRUE(f.GroupBoxPOS->isVisible());
        EXPECT_FALSE(f.GroupBoxKKARTI->isVisible());
        sec(f.DBComboBANKA, QStringLiteral("POSBANK"));
        EXPECT_EQ(m(h(), "BANKA_ADI"), QStringLiteral("POSBANK"));
        EXPECT_EQ(ogeler(f.DBComboSLIP), (QStringList{U("Varsayılan"), QStringLiteral("3 Taksit"), QStringLiteral("Tek")}));
        EXPECT_EQ(ogeler(f.DBComboKKARTI), (QStringList{U("Varsayılan"), QStringLiteral("Kart")}));
        // Written straight into the dataset so that the next bank change has something to clear;
        // with the field already empty the check after it would prove nothing.
        h().fieldByName(QStringLiteral("SLIP_DETAY")).setValue(QStringLiteral("Tek"));
        // another bank clears the chosen definition
        sec(f.DBComboBANKA, QStringLiteral("DUZBANK"));
        EXPECT_EQ(m(h(), "SLIP_DETAY"), QString());
        // A bank without definitions gets an empty list, without even "Varsayılan".
        EXPECT_EQ(f.DBComboSLIP->count(), 0);
        sec(f.DBComboKAPFATTUR, U("Çek"));
        EXPECT_FALSE(f.GroupBoxBANKA->isVisible());
        EXPECT_EQ(m(h(), "BANKA_ADI"), QString());
        EXPECT_TRUE(f.GroupBoxCEKSEN->isVisible());
        EXPECT_FALSE(f.DBRadioCEKKIM->isVisible()) << "the sales side takes a customer's cheque";
        // The sales side has no owner choice, so the form itself must fill CSIS_TURU for the
        // cheque record.
        EXPECT_EQ(m(h(), "CSIS_TURU"), U("Müşteri Çeki"));
        EXPECT_EQ(f.BBCekkay->toolTip(), U("Müşteri çeki kayıt"));
        // the combos take no typing
        f.DBComboKAPFATTUR->setFocus();
        // "Nakit" begins with N, so a combo box that searched by typed letter would jump to it.
        // The kind staying at Çek shows that the key was ignored.
        QTest::keyClick(f.DBComboKAPFATTUR, Qt::Key_N);
        EXPECT_EQ(m(h(), "KAP_FATTUR"), U("Çek"));
        // cleared: the amounts and the cheque group go
        tikla(f.DBCheckKAPFAT);
        EXPECT_EQ(m(h(), "KAP_FATURA"), QStringLiteral("0"));
        EXPECT_FALSE(f.RxDBKPB->isVisible());
        EXPECT_FALSE(f.GroupBoxCEKSEN->isVisible());
    });
}

// A purchase paid by note, first unlinked, then linked, then free again. The link is made by
// writing BLCSKODU instead of saving a real note, so the form is brought up to date by calling
// CekSenComboAyarla and CekSenObjDuzenle by hand. The first is responsible for the lock and its
// hint on the kind, the second for the note button's hint.
TEST_F(FaturaKapali, ALinkedNoteLocksTheKindAndTheBoxSpringsBack) {
    formda("AlFaturas2", [&](TK_FaturaF& f) {
        cariSec(f, QStringLiteral("PESIN"));
        ASSERT_EQ(h().state(), db::DataSetState::Insert) << mesajlar.join(QLatin1Char('|')).toStdString();
        kapat(f);
        sec(f.DBComboKAPFATTUR, QStringLiteral("Senet"));
        EXPECT_TRUE(f.DBRadioSENETKIM->isVisible()) << "the purchase side chooses whose note";
        EXPECT_FALSE(f.DBRadioCEKKIM->isVisible());
        EXPECT_EQ(m(h(), "CSIS_TURU"), QStringLiteral("Müşteri Senedi"));
        EXPECT_EQ(f.BBCekkay->toolTip(), U("Müşteri senedi seç"));
        // The owner is changed in the dataset, not through the radio group, so CekSenObjDuzenle
        // has to be called before the hint is read. The hint then goes from picking a customer's
        // note to recording one's own.
        h().fieldByName(QStringLiteral("CSIS_TURU")).setValue(QStringLiteral("Kendi Senedim"));
        f.CekSenObjDuzenle();
        EXPECT_EQ(f.BBCekkay->toolTip(), U("Kendi senet kaydım"));
        EXPECT_FALSE(f.BBBagSil->isVisible());
        // a linked note
        h().fieldByName(QStringLiteral("BLCSKODU")).setValue(5.0);
        f.CekSenComboAyarla();
        f.CekSenObjDuzenle();
        EXPECT_TRUE(f.BBBagSil->isVisible());
        const QString ipucu = U("Fatura ile ilgili Çek Senet kaydı var. Öncelikle Çek Senet Kaydını Siliniz...");
        EXPECT_EQ(f.DBComboKAPFATTUR->toolTip(), ipucu);
        // Emptied so that value(0) is the first message of the next action. If no message comes,
        // value(0) gives an empty string and the comparison fails without reading past the end of
        // the list.
        mesajlar.clear();
        tikla(f.DBCheckKAPFAT);
        EXPECT_EQ(m(h(), "KAP_FATURA"), QStringLiteral("1"));
        // The click has already toggled the box by the time the form refuses, so the box must be
        // set back to agree with the field, which stays at 1.
        EXPECT_TRUE(f.DBCheckKAPFAT->isChecked());
        EXPECT_EQ(mesajlar.value(0), ipucu);
        // the locked kind: the drop-down gives the message, the arrows nothing
        mesajlar.clear();
        QTest::mouseClick(f.DBComboKAPFATTUR, Qt::LeftButton);
        EXPECT_TRUE(mesajlar.value(0).startsWith(U("Bu Faturaya ait Çek/Senet Kaydı var."))) << mesajlar.join('|').toStdString();
        f.DBComboKAPFATTUR->setFocus();
        QTest::keyClick(f.DBComboKAPFATTUR, Qt::Key_Down);
        EXPECT_EQ(m(h(), "KAP_FATTUR"), QStringLiteral("Senet"));
        h().fieldByName(QStringLiteral("BLCSKODU")).clear();
        f.CekSenComboAyarla();
        // Only CekSenComboAyarla has run since the link was cleared, so the hint is taken away by
        // that method alone.
        EXPECT_EQ(f.DBComboKAPFATTUR->toolTip(), QString());
    });
}

// Covers two separate guards: a payment shortcut refuses while the header is still in Insert, and
// the cheque slip button is off. This fixture does not call FinansFormlariniKaydet, as
// FaturaCekSenFormu does further down.
TEST_F(FaturaKapali, ThePaymentShortcutsRefuseAChangedInvoiceAndFormsNotInTheProgramAreOff) {
    formda("AlFaturas2", [&](TK_FaturaF& f) {
        cariSec(f, QStringLiteral("PESIN"));
        ASSERT_EQ(h().state(), db::DataSetState::Insert);
        f.PageControl2->setCurrentWidget(f.TabKapFat);
        EXPECT_TRUE(f.ZtWinButton1->isEnabled());
        EXPECT_FALSE(f.ZtWinCS->isEnabled()) << "the cheque slip form is not in the program";
        mesajlar.clear();
        QTest::mouseClick(f.ZtWinButton1, Qt::LeftButton);
        EXPECT_EQ(mesajlar.value(0), QStringLiteral("Öncelikle Fatura kaydını tamamlayınız..."));
        // A payment form opened by the click would now be the active modal window in place of the
        // invoice form.
        EXPECT_EQ(QApplication::activeModalWidget(), &f) << "nothing opened";
    });
}

// Follows the money from one line to the tables: the line gives the total, Nakit proposes that
// total as the payment, and a single save writes the invoice, its account movements and the cash
// row.
TEST_F(FaturaKapali, ACashPaymentIsSavedWithTheInvoiceAndTheCashRow) {
    formda("YurtiSat1", [&](TK_FaturaF& f) {
        cariSec(f, QStringLiteral("PESIN"));
        ASSERT_EQ(h().state(), db::DataSetState::Insert);
        db::DataSet& l = D_Fatura->FaturaHr_T;
        // The line is posted before the payment kind is chosen, so that there is a total to
        // propose when Nakit is picked.
        l.append();
        l.fieldByName(QStringLiteral("CINSI")).setValue(QStringLiteral("Hizmet"));
        l.fieldByName(QStringLiteral("MIKTARI")).setValue(2.0);
        l.fieldByName(QStringLiteral("KPB_FIYAT")).setValue(50.0);
        l.fieldByName(QStringLiteral("KDV_ORANI")).setValue(20.0);
        l.post();
        kapat(f);
        sec(f.DBComboKAPFATTUR, QStringLiteral("Nakit"));
        // 2 × 50 = 100, plus 20 % VAT of 20, makes 120. The whole total is proposed without any
        // amount being typed.
        EXPECT_DOUBLE_EQ(h().fieldByName(QStringLiteral("KAPFAT_TUT_K")).asFloat(), 120.0);
        QTest::keyClicks(f.DBEditFATURA_NO, QStringLiteral("K-1"));
        // Alt+F2 saves. The header leaves Insert only if the save went through, hence the Browse
        // check after it.
        QTest::keyClick(&f, Qt::Key_F2, Qt::AltModifier);
        EXPECT_EQ(h().state(), db::DataSetState::Browse) << mesajlar.join('|').toStdString();
    });
    // Read from the database once the form has closed. There is one movement for the invoice and
    // one for its payment, on opposite sides with the same amount, so the account ends at a
    // balance of 0.
    EXPECT_EQ(sql(QStringLiteral("SELECT COUNT(*) FROM CARIHR")).toInt(), 2);
    EXPECT_DOUBLE_EQ(sql(QStringLiteral("SELECT SUM(KPB_BTUT) - SUM(KPB_ATUT) FROM CARIHR")).toDouble(), 0.0);
    EXPECT_EQ(sql(QStringLiteral("SELECT COUNT(*) FROM KASAHR WHERE KASA_ADI='ANA KASA'")).toInt(), 1);
    // The desk receives the same 120 that was proposed on the form.
    EXPECT_DOUBLE_EQ(sql(QStringLiteral("SELECT SUM(KPB_TUTAR) FROM KASAHR")).toDouble(), 120.0);
}

// With the cheque, cash and bank forms and the instalment plan in the program.
class FaturaCekSenFormu : public FaturaKapali {
protected:
    // Adds to the payment fixture what the cheque, note and instalment forms need: the instalment
    // data module, the registered finance forms and one customer's cheque, 9001, waiting in the
    // portfolio.
    void SetUp() override {
        FaturaKapali::SetUp();
        // The module is owned by the fixture, while D_Taksit is a plain global pointer to it. The
        // pointer is valid only until TearDown releases the module.
        taksit = std::make_unique<TD_Taksit>();
        D_Taksit = taksit.get();
        FinansFormlariniKaydet();
        // The amount, 120, equals the total of the invoice that faturaYaz types, so the cheque
        // covers that invoice exactly.
        calistir(QStringLiteral("INSERT INTO CEKSENET (BLCSKODU, EVRAK_TURU, EVRAK_DURUMU, EVRAK_NO, ODEME_GUNU, KPBDVZ, "
                                "KPB_TUTAR, GL_CRKODU, TEMINAT_MI) VALUES (9001, 'Müşteri Çeki', 'Portföy', 'C-7', "
                                "'2027-01-31', '1', 120, 'M9', '0')"));
    }
    // The base is torn down first, while the module and the registered forms still exist. After
    // that the program-wide hooks and mode variables are put back, because a later test in the
    // same process would otherwise start with this one's forms, list type or plan mode.
    void TearDown() override {
        FaturaKapali::TearDown();
        doviz::formlar() = {};
        finans::ProvizyonFormu() = {};
        taksit.reset();
        D_Taksit = nullptr;
        TaksitBelgeModu = false;
        CekSenAraTipi = 0;
    }
    // A new invoice of 120 on PESIN typed with one line and its number.
    void faturaYaz(TK_FaturaF& f, const QString& no) {
        // The account comes first because it puts the header in Insert, and the lines belong to
        // that new header. 1 × 100 plus 20 % VAT gives the 120. The invoice is left unsaved;
        // saving it is up to the test.
        cariSec(f, QStringLiteral("PESIN"));
        ASSERT_EQ(h().state(), db::DataSetState::Insert) << mesajlar.join('|').toStdString();
        db::DataSet& l = D_Fatura->FaturaHr_T;
        l.append();
        l.fieldByName(QStringLiteral("CINSI")).setValue(QStringLiteral("Hizmet"));
        l.fieldByName(QStringLiteral("MIKTARI")).setValue(1.0);
        l.fieldByName(QStringLiteral("KPB_FIYAT")).setValue(100.0);
        l.fieldByName(QStringLiteral("KDV_ORANI")).setValue(20.0);
        l.post();
        QTest::keyClicks(f.DBEditFATURA_NO, no);
    }
    // Reads the stored status, so a change that is pending on a form does not show here. The
    // unlink test depends on that difference.
    QString durum() { return sql(QStringLiteral("SELECT EVRAK_DURUMU FROM CEKSENET WHERE BLCSKODU=9001")).toString(); }
    std::unique_ptr<TD_Taksit> taksit;
};

// The whole life of a link: a cheque is picked and endorsed, reopened through the same button,
// unlinked and cancelled, then unlinked and saved. The rule under test is that endorsing writes at
// once together with the invoice, while unlinking stays pending in the header until the invoice is
// saved.
TEST_F(FaturaCekSenFormu, ACustomerChequePickedInTheListIsEndorsedAndItsUnlinkWaitsForTheSave) {
    formda("AlFaturas2", [&](TK_FaturaF& f) {
        faturaYaz(f, QStringLiteral("A-1"));
        kapat(f);
        sec(f.DBComboKAPFATTUR, U("Çek"));
        EXPECT_EQ(f.BBCekkay->toolTip(), U("Müşteri çeki seç"));
        ASSERT_TRUE(f.BBCekkay->isEnabled());
        bool listelendi = false;
        // The handler is set before the click because the list opens and closes within it;
        // listelendi is checked on the very next line. If the list does not come up, the pointer
        // is null, the flag stays false and that check fails.
        acilinca<TF_CekSenAraF>([&](TF_CekSenAraF* l) {
            if (!l) return;
            listelendi = true;
            EXPECT_EQ(CekSenAraTipi, 2);
            // Asked relative to the list itself, so the answer doesn't depend on the window
            // already being shown on screen.
            EXPECT_TRUE(l->BitBtnCiro->isVisibleTo(l));
            l->FiltreleExecute();
            // The locate also makes the cheque the current record, which is the one the endorse
            // button acts on. When it isn't found the list is rejected, so that the waiting click
            // can return and the test can end.
            if (!D_CekSen->CekSen_Ara_Ds.locate(QStringLiteral("BLCSKODU"), 9001)) {
                ADD_FAILURE() << "the portfolio cheque is not listed";
                return l->reject();
            }
            // The answer is queued before the click, since the question comes up during it.
            cevaplar = {mrYes};
            QTest::mouseClick(l->BitBtnCiro, Qt::LeftButton);
        });
        QTest::mouseClick(f.BBCekkay, Qt::LeftButton);
        EXPECT_TRUE(listelendi);
        EXPECT_FALSE(CiroSecimAcik);
        // endorsed and saved together
        EXPECT_EQ(h().state(), db::DataSetState::Browse) << mesajlar.join('|').toStdString();
        EXPECT_EQ(sql(QStringLiteral("SELECT BLCSKODU FROM FATURA WHERE FATURA_NO='A-1'")).toInt(), 9001);
        EXPECT_EQ(durum(), U("Ciro Edildi"));
        // The link is kept on both sides. The invoice holds the cheque's key and the cheque holds
        // the invoice's number.
        EXPECT_EQ(sql(QStringLiteral("SELECT GD_EVRAKNO FROM CEKSENET WHERE BLCSKODU=9001")).toString(), QStringLiteral("A-1"));
        EXPECT_TRUE(f.BBBagSil->isVisible());
        EXPECT_EQ(f.DBComboKAPFATTUR->toolTip(), U("Fatura ile ilgili Çek Senet kaydı var. Öncelikle Çek Senet Kaydını Siliniz..."));
        // the same button now opens that cheque
        double acilan = 0;
        acilinca<TK_CekSenF>([&](TK_CekSenF* k) {
            if (!k) return;
            acilan = D_CekSen->CekSen_Ds.fieldByName(QStringLiteral("BLCSKODU")).asFloat();
            k->close();
        });
        QTest::mouseClick(f.BBCekkay, Qt::LeftButton);
        EXPECT_EQ(acilan, 9001);
        // unlinked, then cancelled: the link and the endorsement stay
        QApplication::setActiveWindow(&f);
        QApplication::processEvents();  // the button shown again is laid out before the click
        mesajlar.clear();
        cevaplar = {mrYes};
        QTest::mouseClick(f.BBBagSil, Qt::LeftButton);
        EXPECT_EQ(mesajlar.value(0), U("Çek/Senet bağlantısı koparılacak emin misiniz?"));
        // Unlinking only puts the header in Edit; the buttons and the hint follow the pending
        // state, not the stored one.
        EXPECT_EQ(h().state(), db::DataSetState::Edit);
        EXPECT_FALSE(f.BBBagSil->isVisible());
        EXPECT_EQ(f.DBComboKAPFATTUR->toolTip(), QString()) << "the kind is free again";
        cevaplar = {mrYes};
        // F3 cancels the edit, after a Yes to its question. The header gets its old BLCSKODU back,
        // and the cheque was never touched, so its status still reads as endorsed.
        QTest::keyClick(&f, Qt::Key_F3);
        EXPECT_EQ(h().state(), db::DataSetState::Browse);
        EXPECT_EQ(m(h(), "BLCSKODU"), QStringLiteral("9001"));
        EXPECT_EQ(durum(), U("Ciro Edildi"));
        // unlinked and saved: the cheque is back in the portfolio
        QApplication::processEvents();
        cevaplar = {mrYes};
        QTest::mouseClick(f.BBBagSil, Qt::LeftButton);
        // This time the pending unlink is saved, and with it the cheque's status is rolled back.
        QTest::keyClick(&f, Qt::Key_F2, Qt::AltModifier);
        EXPECT_EQ(h().state(), db::DataSetState::Browse) << mesajlar.join('|').toStdString();
    });
    EXPECT_TRUE(sql(QStringLiteral("SELECT BLCSKODU FROM FATURA WHERE FATURA_NO='A-1'")).isNull());
    EXPECT_EQ(durum(), U("Portföy"));
    // Besides the status, the account that the cheque was given to has to be emptied, or a cheque
    // in the portfolio would still point at PESIN.
    EXPECT_TRUE(sql(QStringLiteral("SELECT GD_CRKODU FROM CEKSENET WHERE BLCSKODU=9001")).isNull());
}

// A table of side, paper, owner and link. The portfolio list opens in just one situation: a
// purchase, a customer's paper and no link yet. The other rows go to a record form, which an
// unsaved invoice refuses, so their proof is the message and not an opened form.
TEST_F(FaturaCekSenFormu, TheChequeButtonPicksOnlyACustomersPaperOnThePurchaseSideAndOpensTheRest) {
    const struct {
        const char* menu;
        const char* tur;
        const char* sahip;  // nullptr: the sales side takes a customer's paper
        double bag;         // BLCSKODU
        const char* kod;    // CekSenTuru
        bool liste;         // picked from the portfolio list, else the linked record is opened
    } satirlar[] = {
        {"YurtiSat1", "Çek", nullptr, 0, "MC", false},
        {"AlFaturas2", "Çek", "Müşteri Çeki", 5, "MC", false},
        {"AlFaturas2", "Çek", "Müşteri Çeki", 0, "MC", true},
        {"AlFaturas2", "Çek", "Kendi Çekim", 0, "KC", false},
        {"YurtiSat1", "Senet", nullptr, 5, "MS", false},
        {"AlFaturas2", "Senet", "Müşteri Senedi", 5, "MS", false},
        {"AlFaturas2", "Senet", "Müşteri Senedi", 0, "MS", true},
        {"AlFaturas2", "Senet", "Kendi Senedim", 5, "KS", false},
    };
    // A new form is opened for each row, so the kind, owner and link of one row don't reach the
    // next.
    for (const auto& r : satirlar) {
        SCOPED_TRACE(std::string(r.menu) + " " + r.tur + " " + (r.sahip ? r.sahip : "-"));
        formda(r.menu, [&](TK_FaturaF& f) {
            cariSec(f, QStringLiteral("PESIN"));
            ASSERT_EQ(h().state(), db::DataSetState::Insert);
            kapat(f);
            sec(f.DBComboKAPFATTUR, U(r.tur));
            if (r.sahip) {
                TsDBRadioGroup* g = QLatin1String(r.tur) == QLatin1String("Senet") ? f.DBRadioSENETKIM : f.DBRadioCEKKIM;
                const int i = g->Items().indexOf(U(r.sahip));
                // indexOf gives -1 for a missing caption, which must not reach at(). The lookup
                // relies on the radio buttons standing in the same order as Items.
                ASSERT_GE(i, 0);
                g->findChildren<QRadioButton*>().at(i)->click();
                ASSERT_EQ(m(h(), "CSIS_TURU"), U(r.sahip));
            }
            // Set after kind and owner have been chosen, because a link locks the kind.
            if (r.bag > 0) h().fieldByName(QStringLiteral("BLCSKODU")).setValue(r.bag);
            QString listeTuru;
            if (r.liste)
                acilinca<TF_CekSenAraF>([&](TF_CekSenAraF* l) {
                    if (!l) return;
                    listeTuru = l->ComboEVRAK_TR->currentText();
                    l->reject();
                });
            mesajlar.clear();
            QTest::mouseClick(f.BBCekkay, Qt::LeftButton);
            // The first letter tells the owner, M for a customer and K for one's own, and the
            // second the paper, C for a cheque and S for a note. Both must be right whether or not
            // anything opens.
            EXPECT_EQ(CekSenTuru, QString::fromLatin1(r.kod));
            if (r.liste) {
                EXPECT_EQ(listeTuru, QLatin1String(r.tur) == QLatin1String("Senet") ? U("Müşteri Senedi") : U("Müşteri Çeki"));
                EXPECT_TRUE(mesajlar.isEmpty()) << mesajlar.join('|').toStdString();
            } else {
                // the linked record opens only for a saved invoice
                EXPECT_TRUE(listeTuru.isEmpty());
                EXPECT_EQ(mesajlar.value(0), U("Lütfen Fatura kaydını tamamlayınız..."));
            }
        });
    }
}

// The same button is pressed in three states: no invoice, an unsaved one and a saved one. The
// first two give different messages, and the third opens the plan filled from the invoice.
TEST_F(FaturaCekSenFormu, TaksitlendirRefusesAnInvoiceNotSavedAndPlansTheSavedOne) {
    formda("YurtiSat1", [&](TK_FaturaF& f) {
        QWidget* dugme = f.ToolBar1->widgetForAction(f.Taksit);
        ASSERT_TRUE(dugme);
        ASSERT_TRUE(dugme->isEnabled());
        mesajlar.clear();
        QTest::mouseClick(dugme, Qt::LeftButton);
        EXPECT_EQ(mesajlar.value(0), U("Öncelikle fatura kaydetmelisiniz..."));
        faturaYaz(f, QStringLiteral("T-1"));
        mesajlar.clear();
        QTest::mouseClick(dugme, Qt::LeftButton);
        EXPECT_EQ(mesajlar.value(0), U("Lütfen fatura kaydını tamamlayınız..."));
        QTest::keyClick(&f, Qt::Key_F2, Qt::AltModifier);
        ASSERT_EQ(h().state(), db::DataSetState::Browse) << mesajlar.join('|').toStdString();
        // the payment forms this one opens read its header
        ASSERT_TRUE(CariFaturaOkuma.AcikFatura);
        EXPECT_EQ(CariFaturaOkuma.AcikFatura(), &h());
        bool acildi = false;
        acilinca<TK_TaksitF>([&](TK_TaksitF* t) {
            if (!t) return;
            acildi = true;
            EXPECT_TRUE(TaksitBelgeModu);
            EXPECT_TRUE(t->PanelBELGE->isVisible());
            db::DataSet& p = D_Taksit->Taksit_Ds;
            EXPECT_EQ(m(p, "TAKSIT_ADI"), QStringLiteral("FATURA"));
            // The plan takes the invoice's total, 100 plus 20 VAT, not the line price.
            EXPECT_DOUBLE_EQ(p.fieldByName(QStringLiteral("TOPLAM")).asFloat(), 120.0);
            EXPECT_EQ(m(p, "TUTAR_TURU"), QStringLiteral("1")) << "a sale is debited";
            EXPECT_EQ(m(D_Cari->Cari_Ds, "CARIKODU"), QStringLiteral("PESIN"));
            // Queued before the close, so that a question raised by it is answered with No and the
            // plan isn't kept.
            cevaplar = {mrNo};
            t->close();
        });
        QTest::mouseClick(dugme, Qt::LeftButton);
        EXPECT_TRUE(acildi);
        // The mode holds only while the plan form is open; left on, the next plan would be taken
        // for an invoice's.
        EXPECT_FALSE(TaksitBelgeModu);
    });
    // Either no hook or a hook that returns null will do here.
    EXPECT_FALSE(TaksitBelgesi && TaksitBelgesi()) << "the closed form offers no invoice";
    // The hook outlives the form, so it must return null and not a pointer to the header of a
    // closed invoice.
    EXPECT_EQ(CariFaturaOkuma.AcikFatura(), nullptr);
}

} // namespace
