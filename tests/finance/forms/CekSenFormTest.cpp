// The cheque and note card: its pages, groups and states per kind, the
// default desk of a collection, the rates of the transaction date, the
// saves refused at rate 0 and without a kind, and the bank card by right.
#include "finance/D_CekSen.h"
#include "finance/FinansKur.h"
#include "finance/forms/K_CekSenU.h"
#include "tests/finance/forms/FinansFormFixture.h"
#include "ui/controls/ZtDBControls.h"

#include <QGroupBox>
#include <QLabel>
#include <QTabWidget>
#include <QToolButton>

namespace {

using namespace finansfx;

// Opens the card on a prepared CEKSENET record and runs a test's steps while it is shown. The card
// and the tests work on the same dataset, reached through c(), so a value set there and a choice
// made on the form meet in one record. Saving is done with Alt+F2, and its outcome is read from
// the dataset's state: Browse when saved, still Edit or Insert when refused. The database is
// checked after the card has closed, when an unsaved edit has already been cancelled.
class CekSenForm : public FinansFormTest {
protected:
    TZtAdQuery& c() { return cek->CekSen_Ds; }
    // Inserts a local-currency paper of 500. The text in ek is a SET list applied afterwards, so
    // it can override the defaults, as the rate test does with KPBDVZ='0'.
    void belge(double kod, const char* tur, const char* durum, const QString& ek = {}) {
        calistir(QStringLiteral("INSERT INTO CEKSENET (BLCSKODU, EVRAK_TURU, EVRAK_DURUMU, EVRAK_NO, TARIHI, ODEME_GUNU, "
                                "KPBDVZ, KPB_TUTAR, DVZ_TUTAR, TEMINAT_MI) VALUES (?, ?, ?, 'C-1', '2026-12-01', "
                                "'2027-02-01', '1', 500, 0, '0')"),
                 {kod, U(tur), U(durum)});
        if (!ek.isEmpty()) calistir(QStringLiteral("UPDATE CEKSENET SET %1 WHERE BLCSKODU=?").arg(ek), {kod});
    }
    // The card on document kod (kind code tur), Is run while it is shown.
    void kart(double kod, const char* tur, const std::function<void(TK_CekSenF*)>& Is) {
        // The kind code and the open record come before FormuAc, since the card is expected to
        // show both from its first moment.
        CekSenTuru = QString::fromLatin1(tur);
        finans::Ac(c(), QStringLiteral("SELECT * FROM CEKSENET WHERE BLCSKODU=:P1"), {kod});
        bool kosdu = false;
        sonra([&] {
            auto* k = testmodal::active<TK_CekSenF>();
            ASSERT_TRUE(k);
            QApplication::setActiveWindow(k);
            Is(k);
            kosdu = true;
            if (k->isVisible()) {
                // A refused save leaves the record in Edit or Insert; cancelling first lets the
                // card close without keeping those changes.
                if (c().editing()) c().cancel();
                k->close();
            }
        });
        anamenu::FormuAc(QStringLiteral("TK_CekSenF"));
        EXPECT_TRUE(kosdu);
        // Both globals must be released with the card, or the next kart call would start from a
        // stale one.
        EXPECT_FALSE(CekSenKartAcik);
        EXPECT_EQ(CekSenKarti, nullptr);
    }
    static void durumSec(TK_CekSenF* k, const char* durum) {
        const int i = k->DBComboEVRDRM->findText(U(durum));
        ASSERT_GE(i, 0) << durum;
        k->DBComboEVRDRM->setCurrentIndex(i);
        // Qt emits activated only for a user's choice, not for setCurrentIndex, so it is sent by
        // hand to run the form's reaction.
        emit k->DBComboEVRDRM->activated(i);
    }
    static QStringList ogeler(QComboBox* c) {
        QStringList l;
        // The order of the items is kept, so the comparison covers the order as well as the
        // content.
        for (int i = 0; i < c->count(); ++i) l << c->itemText(i);
        return l;
    }
};

TEST_F(CekSenForm, EachKindShowsItsPagesGroupsPlaceLabelAndStates) {
    const struct {
        const char* kod;
        const char* tur;
        const char* durum;
        bool borclu, ciro, odeyen, kefil;
        const char* yer;
        QStringList durumlar;
    } cases[] = {
        {"KC", "Kendi Çekim", "Ödenmedi", false, false, true, true, "Keşide Yeri",
         {U("Banka İşlemli"), U("Geri Alındı"), U("Ödendi"), U("Ödenmedi")}},
        {"MC", "Müşteri Çeki", "Portföy", true, true, true, false, "Keşide Yeri",
         {U("Bankada"), U("İade Edildi"), U("Portföy"), U("Tahsil Edildi")}},
        {"KS", "Kendi Senedim", "Ödenmedi", true, false, false, true, "Mahkeme Yeri",
         {U("Geri Alındı"), U("Ödendi"), U("Ödenmedi")}},
        {"MS", "Müşteri Senedi", "Portföy", true, true, true, true, "Mahkeme Yeri",
         {U("Bankada"), U("İade Edildi"), U("Portföy"), U("Tahsil Edildi")}},
    };
    double kod = 0;
    for (const auto& k : cases) {
        // Each kind gets a record of its own, with keys 1 to 4.
        belge(++kod, k.tur, k.durum);
        kart(kod, k.kod, [&](TK_CekSenF* f) {
            EXPECT_TRUE(CekSenKartAcik);
            EXPECT_EQ(f->PageControl1->isTabVisible(1), k.borclu) << k.kod;
            // Visibility is asked relative to the tab sheet: on a page that isn't current,
            // isVisible would be false for every group.
            EXPECT_EQ(f->GroupBoxCIRO->isVisibleTo(f->TabSheet3), k.ciro) << k.kod;
            EXPECT_EQ(f->GroupBoxOK->isVisibleTo(f->TabSheet2), k.odeyen) << k.kod;
            EXPECT_EQ(f->GroupBoxKEF->isVisibleTo(f->TabSheet2), k.kefil) << k.kod;
            EXPECT_EQ(f->LabelKESIDE->text(), U(k.yer));
            EXPECT_EQ(ogeler(f->DBComboEVRDRM), k.durumlar) << k.kod;
            EXPECT_EQ(f->DBComboEVRDRM->currentText(), U(k.durum));
            // No starting state in the table is a collection or a bank state, so both groups stay
            // hidden.
            EXPECT_FALSE(f->GroupKASA->isVisibleTo(f));
            EXPECT_FALSE(f->GroupBoxBANKA1->isVisibleTo(f));
        });
    }
}

TEST_F(CekSenForm, ACollectionFillsTheDefaultDeskAndABankStateShowsTheBankGroup) {
    belge(1, "Müşteri Çeki", "Portföy");
    kart(1, "MC", [&](TK_CekSenF* k) {
        // The record has to be in Edit first, because choosing the state writes the default desk
        // into it.
        c().edit();
        durumSec(k, "Tahsil Edildi");
        EXPECT_EQ(s(c(), "KASA_ADI"), QStringLiteral("KASA1"));
        EXPECT_TRUE(k->GroupKASA->isVisibleTo(k));
        EXPECT_FALSE(k->GroupBoxBANKA1->isVisibleTo(k));
        durumSec(k, "Bankada");
        EXPECT_FALSE(k->GroupKASA->isVisibleTo(k));
        EXPECT_TRUE(k->GroupBoxBANKA1->isVisibleTo(k));
        // Goes back to the collected state, so the save also has to post the cash movement read
        // from KASAHR below.
        durumSec(k, "Tahsil Edildi");
        tus(k->DBDateTARIHI, Qt::Key_F2, Qt::AltModifier);
        EXPECT_EQ(c().state(), db::DataSetState::Browse);
    });
    EXPECT_EQ(sql(QStringLiteral("SELECT KASA_ADI FROM KASAHR WHERE BLCSKODU=1")).toString(), QStringLiteral("KASA1"));
}

TEST_F(CekSenForm, RatesComeFromTheTransactionDateAndARateOfZeroIsRefused) {
    calistir(QStringLiteral("INSERT INTO DOVIZHR (BLDHKODU, BLDVKODU, SIMGE, ALIS, SATIS, TARIH) VALUES (1, 1, 'USD', 28, 28.5, '2026-12-01')"));
    // EUR exists as a currency but has no row in DOVIZHR, so its rate comes out as 0.
    calistir(QStringLiteral("INSERT INTO DOVIZ (BLDVKODU, SIMGE, DOVIZ) VALUES (2, 'EUR', 'Euro')"));
    // Turns the paper into 100 USD; its local amount is worked out from the rate below.
    belge(1, "Müşteri Çeki", "Portföy", QStringLiteral("KPBDVZ='0', DVZBRM='USD', DVZ_TUTAR=100"));
    kart(1, "MC", [&](TK_CekSenF* k) {
        EXPECT_TRUE(k->GroupBoxDVZ->isVisibleTo(k));
        EXPECT_TRUE(k->DBRGKPBDVZ->isVisibleTo(k));
        c().edit();
        k->KurAktar();
        // the day the cheque was taken (1 December), not its due date in February
        EXPECT_EQ(f(c(), "DVZ_ALIS").asFloat(), 28.0);
        EXPECT_EQ(f(c(), "DVZ_SATIS").asFloat(), 28.5);
        // Multiplies with the rates KurAktar has just written, so the order matters. The selling
        // rate counts: 100 * 28.5 = 2850, where the buying rate would give 2800.
        k->KurlaCarp();
        EXPECT_EQ(f(c(), "KPB_TUTAR").asFloat(), 2850.0);
        tus(k->DBDateTARIHI, Qt::Key_F2, Qt::AltModifier);
        EXPECT_EQ(c().state(), db::DataSetState::Browse);
        // a currency without a rate: the save is refused and nothing changes
        c().edit();
        f(c(), "DVZBRM").setValue(QStringLiteral("EUR"));
        cevap = mrNo;
        k->KurAktar();
        k->KurlaCarp();
        // 100 EUR at rate 0 is worth 0, the amount the save below must not store.
        EXPECT_EQ(f(c(), "KPB_TUTAR").asFloat(), 0.0);
        mesajlar.clear();
        tus(k->DBDateTARIHI, Qt::Key_F2, Qt::AltModifier);
        EXPECT_EQ(c().state(), db::DataSetState::Edit);
        // The message names the currency and the transaction date, 1 December.
        EXPECT_EQ(mesajlar.value(0), finans::SifirKurMesaji(QStringLiteral("EUR"), QDate(2026, 12, 1)));
    });
    // The refused edit was cancelled on closing, so the values of the first save still stand.
    EXPECT_EQ(sql(QStringLiteral("SELECT KPB_TUTAR FROM CEKSENET")).toDouble(), 2850.0);
    EXPECT_EQ(sql(QStringLiteral("SELECT DVZBRM FROM CEKSENET")).toString(), QStringLiteral("USD"));
}

TEST_F(CekSenForm, ARecordInsertedOnTheCardWithoutAKindIsNotSaved) {
    belge(1, "Müşteri Çeki", "Portföy");
    kart(1, "MC", [&](TK_CekSenF* k) {
        // Ctrl+F2 starts a new record on the open card; the kind of the record shown before isn't
        // carried over.
        tus(k->DBDateTARIHI, Qt::Key_F2, Qt::ControlModifier);
        EXPECT_EQ(c().state(), db::DataSetState::Insert);
        EXPECT_TRUE(s(c(), "EVRAK_TURU").isEmpty());
        // An amount is entered so that the missing kind is what the save is refused for.
        f(c(), "KPB_TUTAR").setValue(100.0);
        mesajlar.clear();
        tus(k->DBDateTARIHI, Qt::Key_F2, Qt::AltModifier);
        EXPECT_EQ(c().state(), db::DataSetState::Insert);
        EXPECT_EQ(mesajlar.value(0), U("Evrak türü belirlenmemiş Çek/Senet kaydedilemez!.."));
    });
    // Only the record inserted by belge is there.
    EXPECT_EQ(sql(QStringLiteral("SELECT COUNT(*) FROM CEKSENET")).toInt(), 1);
}

TEST_F(CekSenForm, TheBankCardOpensOnlyWithTheBankRightAlsoWhenTheChequeBookIsUsedUp) {
    // Puts a bare base form under the bank card's name: the test needs to see that something
    // opens, not the card itself.
    anamenu::FormKaydet(QStringLiteral("TK_BankaF"), ZtFormClassOf<TZtFormBaseF>());
    bankaEkle(1, QStringLiteral("ZIRAAT"));
    // The next number, 106, lies past the last one, 105, so the cheque book is used up.
    calistir(QStringLiteral("UPDATE BANKA SET CEK_KULLAN = '1', CS_BASLANGIC = 100, CS_BITIS = 105, CS_NO = 106"));
    belge(1, "Kendi Çekim", "Ödenmedi", QStringLiteral("BANKA_ADI='ZIRAAT'"));
    const struct {
        const char* kullanici;
        bool acilir;
    } cases[] = {{"Yetkili", true}, {"ali", false}};  // "ali" has no rights row: no BANKA_GOR
    for (const auto& u : cases) {
        // Set before the card opens, as the visibility of its bank button already depends on the
        // user.
        AktifKullanici = QString::fromLatin1(u.kullanici);
        bool acildi = false;
        kart(1, "KC", [&](TK_CekSenF* k) {
            EXPECT_EQ(k->SpeedButton1->isVisibleTo(k->GroupBoxBANKA1), u.acilir) << u.kullanici;
            c().edit();
            durumSec(k, "Banka İşlemli");
            // the bank card: the next modal window over the cheque card
            QTimer bekle;
            // The bank card would open modally inside the key press below and hold it up. The
            // timer keeps running in that window's event loop, notes that it opened and dismisses
            // it.
            QObject::connect(&bekle, &QTimer::timeout, [&] {
                auto* b = qobject_cast<QDialog*>(QApplication::activeModalWidget());
                // While the cheque card itself is the active modal window there is nothing to
                // close yet.
                if (!b || b == k) return;
                acildi = true;
                b->reject();
            });
            bekle.start(5);
            mesajlar.clear();
            cevaplar = {mrYes};  // edit the used-up book now
            tus(k->DBDateTARIHI, Qt::Key_F2, Qt::AltModifier);
            bekle.stop();
            // The save stops for both users: whether or not the bank card opened, the number is
            // still used up.
            EXPECT_EQ(c().state(), db::DataSetState::Edit) << u.kullanici;
            if (!u.acilir) {
                // The first message is the question about the cheque book, so the refusal comes
                // second.
                EXPECT_EQ(mesajlar.value(1), U("Banka Modülü Yetkiniz olmadığı için Banka Kartını açamazsınız..."));
            }
        });
        EXPECT_EQ(acildi, u.acilir) << u.kullanici;
        // Neither attempt changed the stored state, which also gives the second user the same
        // starting record.
        EXPECT_EQ(sql(QStringLiteral("SELECT EVRAK_DURUMU FROM CEKSENET")).toString(), U("Ödenmedi"));
    }
}

} // namespace
