// The two exchange forms from their menu items: the conversions of both
// pages and of the counter, the rows written (the counter's sum collected
// as their local amount), a second apply without a change asked first, a
// failure at the second row leaving none and a retry writing them once,
// and page 2's rate display on its own date and currencies.
#include "finance/D_Kasa.h"
#include "finance/forms/F_DvzBuroKasaU.h"
#include "finance/forms/K_DvzBuro2U.h"
#include "finance/forms/K_DvzBuroU.h"
#include "finance/forms/K_KurGosterU.h"
#include "tests/finance/forms/FinansFormFixture.h"
#include "ui/controls/JvCalcEdit.h"
#include "ui/grid/ZTRXDBGrid.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QToolButton>
#include <cmath>
#include <map>

namespace {

using namespace finansfx;

// Sets up two desks and two currencies with rates for today and yesterday, which differ so that a
// test can tell which day was used: USD is bought at 30 today and 29 the day before, EUR at 35 and
// 34. Today's USD rates come from the base fixture.
class DvzBuro : public FinansFormTest {
protected:
    void SetUp() override {
        FinansFormTest::SetUp();
        ayar("PARA_SIMGE", "TL");
        ayar("PRBRHASSAS", "2");
        ayar("DVZHASSAS", "2");
        // KASA1 is the settings' default desk
        calistir(QStringLiteral("INSERT INTO KASA (BLKSKODU, KASA_ADI, YETKILISI) VALUES (12, 'DOVIZ', 'Ali')"));
        calistir(QStringLiteral("INSERT INTO DOVIZ (BLDVKODU, SIMGE, DOVIZ, ALIS, SATIS) VALUES (2, 'EUR', 'Avro', 35, 35.2)"));
        calistir(QStringLiteral("INSERT INTO DOVIZHR (BLDHKODU, BLDVKODU, SIMGE, ALIS, SATIS, TARIH) VALUES (101, 2, 'EUR', 35, 35.2, ?)"),
                 {bugun});
        // yesterday's rates of both
        calistir(QStringLiteral("INSERT INTO DOVIZHR (BLDHKODU, BLDVKODU, SIMGE, ALIS, SATIS, TARIH) VALUES (102, 1, 'USD', 29, 29.5, ?)"),
                 {bugun.addDays(-1)});
        calistir(QStringLiteral("INSERT INTO DOVIZHR (BLDHKODU, BLDVKODU, SIMGE, ALIS, SATIS, TARIH) VALUES (103, 2, 'EUR', 34, 34.5, ?)"),
                 {bugun.addDays(-1)});
    }
    // Opens a form through the menu and runs Is on it. The callback is registered before FormuAc
    // and has to have run by the time FormuAc returns, which kosdu checks. An ASSERT failing
    // inside Is leaves just Is, so the form is still closed and the test goes on to its later
    // checks.
    template <class T>
    void ac(const char* Sinif, const std::function<void(T*)>& Is) {
        bool kosdu = false;
        testmodal::whenOpen<T>([&](T* f) {
            // Qt matches shortcuts such as Alt+D and F3 against the active window, so the form is
            // activated before Is sends it keys.
            QApplication::setActiveWindow(f);
            Is(f);
            kosdu = true;
            if (f->isVisible()) f->close();
        });
        anamenu::FormuAc(QString::fromLatin1(Sinif));
        EXPECT_TRUE(kosdu);
    }
    // One KASAHR row as the tests compare it. The defaulted comparison is exact for the doubles
    // too, which is why satirlar rounds the local amount first.
    struct Satir {
        QString kasa, tur, kpbdvz, dvzbrm;
        double kpb, dvz;
        QString aciklama;
        bool operator==(const Satir&) const = default;
    };
    // Reads the stored rows in key order, which the tests rely on when they index them. A null
    // currency becomes an empty text and a null foreign amount 0, the form in which the tests
    // write a row without currency. The local amount is rounded to three decimals, so that a
    // computed 3210 - 3209.888 equals the 0.112 written in a test exactly.
    std::vector<Satir> satirlar() {
        std::vector<Satir> v;
        db::SqlQuery q(g->Lumora_DB);
        q.setSql(QStringLiteral("SELECT KASA_ADI, IS_TURU, KPBDVZ, COALESCE(DVZBRM,'') D, KPB_TUTAR, COALESCE(DOVIZ_TUTAR,0) T, "
                                "ACIKLAMA FROM KASAHR ORDER BY BLKHKODU"));
        q.open();
        for (; !q.eof(); q.next())
            v.push_back({q.field(0).asString(), q.field(1).asString(), q.field(2).asString(), q.field(3).asString(),
                         std::round(q.field(4).asFloat() * 1000) / 1000, q.field(5).asFloat(), q.field(6).asString()});
        return v;
    }
};

TEST_F(DvzBuro, PageOneConvertsBothWaysWritesItsPairAndAsksBeforeTheSameAgain) {
    ayar("KHOTONO", "0");  // the rows carry the office's document text
    ac<TK_DvzBuroF>("TK_DvzBuroF", [&](TK_DvzBuroF* f) {
        EXPECT_TRUE(DvzBuroAcik);
        EXPECT_EQ(f->ComboKASAC->currentText(), QStringLiteral("KASA1"));
        EXPECT_EQ(f->RxCalcEditALIS->Value(), 30);  // today's rates of USD
        // "Döviz Al": 1000 at a selling rate of 32.50
        f->RxCalcEditSATIS->SetValue(32.5);
        f->RxCalcEditKPB->SetValue(1000);
        // 1000 / 32.5 = 30.769, rounded to 30.77; setting the amount is enough to run the
        // calculation.
        EXPECT_DOUBLE_EQ(f->RxCalcEditDVZ->Value(), 30.77);
        // "Döviz Bozdur": 100 units at a buying rate of 32.10
        QTest::mouseClick(f->RadioDVZ, Qt::LeftButton);
        EXPECT_EQ(f->BitBtn1->text(), U("Döviz Bozdur"));
        f->RxCalcEditALIS->SetValue(32.1);
        f->RxCalcEditDVZ->SetValue(100);
        EXPECT_DOUBLE_EQ(f->RxCalcEditKPB->Value(), 3210);
        f->ComboKASAG->setCurrentIndex(f->ComboKASAG->findText(QStringLiteral("DOVIZ")));
        tus(f->RxCalcEditDVZ, Qt::Key_D, Qt::AltModifier);
        EXPECT_EQ(mesajlar.back(), U("İşlem tamamlandı!..."));
        EXPECT_TRUE(f->Yapildi1());
        // the same again asks; No writes nothing
        mesajlar.clear();
        cevap = mrNo;
        tus(f->RxCalcEditDVZ, Qt::Key_D, Qt::AltModifier);
        EXPECT_EQ(mesajlar.value(0), U("Aynı tutarlı işlemi ikinci defa yapmak üzeresiniz. Devam etmek istiyor musunuz"));
        // a changed amount asks nothing
        f->RxCalcEditDVZ->SetValue(50);
        mesajlar.clear();
        tus(f->RxCalcEditDVZ, Qt::Key_D, Qt::AltModifier);
        // The whole list is compared, so a question asked before the success message would fail
        // the test.
        EXPECT_EQ(mesajlar, QStringList{U("İşlem tamamlandı!...")});
    });
    EXPECT_FALSE(DvzBuroAcik);
    const auto v = satirlar();
    // Two applies with two rows each; the one answered with No adds nothing.
    ASSERT_EQ(v.size(), 4u);
    // The outgoing row has IS_TURU 1 and KPBDVZ 0, the incoming one 0 and 1. Both carry the same
    // currency and amounts, and each text names the desk on the other side.
    EXPECT_EQ(v[0], (Satir{"KASA1", "1", "0", "USD", 3210, 100, U("Döviz (USD) Satışı - (DOVIZ isimli kasadan çıkış)")}));
    EXPECT_EQ(v[1], (Satir{"DOVIZ", "0", "1", "USD", 3210, 100, U("Döviz (USD) Satışı - (KASA1 isimli kasaya giriş)")}));
    EXPECT_EQ(v[3].kpb, 1605);
    EXPECT_EQ(sql(QStringLiteral("SELECT COUNT(*) FROM KASAHR WHERE EVRAK_NO=?"), {U("Döviz Bürosu")}).toInt(), 4);
    EXPECT_EQ(kalici(QStringLiteral("KASAHR")), 4);
}

TEST_F(DvzBuro, TheCrossRateBooksItsRemainderAndAFailureAtTheSecondRowLeavesNone) {
    // the incoming row fails once
    calistir(QStringLiteral("CREATE EXCEPTION T_IKINCI 'ikinci satır'"));
    // T_BOZ is the switch of the trigger below: while it holds a row, an insert with IS_TURU 0
    // fails. Deleting the row lets the retry through with the trigger still in place.
    calistir(QStringLiteral("CREATE TABLE T_BOZ (N INTEGER)"));
    // The outgoing row has IS_TURU 1 and passes, so the failure comes when the first row has
    // already been inserted, which is the case where a rollback matters.
    calistir(QStringLiteral("CREATE TRIGGER T_KASAHR_BOZ FOR KASAHR BEFORE INSERT AS BEGIN "
                            "IF (NEW.IS_TURU = '0' AND EXISTS(SELECT 1 FROM T_BOZ)) THEN EXCEPTION T_IKINCI; END"));
    calistir(QStringLiteral("INSERT INTO T_BOZ VALUES (1)"));
    ac<TK_DvzBuroF>("TK_DvzBuroF", [&](TK_DvzBuroF* f) {
        f->PageControl1->setCurrentWidget(f->TabSheet2);
        f->ComboDVZ2->setCurrentIndex(f->ComboDVZ2->findText(QStringLiteral("EUR")));
        f->RxCalcALIS1->SetValue(32.1);
        f->RxCalcSATIS2->SetValue(35.2);
        f->RxCalcDVZ1->SetValue(100);
        // 100 * 32.1 = 3210 in local money, and 3210 / 35.2 = 91.193, rounded to 91.19. The first
        // currency is taken at its buying rate and the second at its selling rate.
        EXPECT_DOUBLE_EQ(f->RxCalcDVZ2->Value(), 91.19);
        // 91.19 * 35.2 = 3209.888, so 0.112 of the 3210 is left over; the field shows 0.11.
        EXPECT_DOUBLE_EQ(f->RxCalcPARAUSTU->Value(), 0.11);  // shown at the local decimals, booked whole
        mesajlar.clear();
        QTest::mouseClick(f->BitBtn3, Qt::LeftButton);
        EXPECT_FALSE(f->Yapildi2());
        EXPECT_EQ(sayi(QStringLiteral("KASAHR")), 0);
        EXPECT_EQ(kalici(QStringLiteral("KASAHR")), 0);
        EXPECT_DOUBLE_EQ(f->RxCalcDVZ2->Value(), 91.19);  // the values stay
        calistir(QStringLiteral("DELETE FROM T_BOZ"));
        mesajlar.clear();
        QTest::mouseClick(f->BitBtn3, Qt::LeftButton);
        EXPECT_EQ(mesajlar, QStringList{U("İşlem tamamlandı!...")});
        EXPECT_TRUE(f->Yapildi2());
        // without the remainder two rows
        f->RxCalcDVZ1->SetValue(10);
        // With a remainder of 0 there is no third row, so this exchange adds two to the three
        // before it.
        yaz(f->RxCalcPARAUSTU, QStringLiteral("0"));
        QTest::mouseClick(f->BitBtn3, Qt::LeftButton);
    });
    const auto v = satirlar();
    ASSERT_EQ(v.size(), 5u);
    // The two incoming rows add up to the outgoing one: 3209.888 + 0.112 = 3210. The remainder is
    // local money, so its row has no currency and a foreign amount of 0.
    EXPECT_EQ(v[0], (Satir{"KASA1", "1", "0", "USD", 3210, 100, U("Döviz (USD) Satışı - (KASA1 isimli kasaya çıkış)")}));
    EXPECT_EQ(v[1], (Satir{"KASA1", "0", "0", "EUR", 3209.888, 91.19, U("Döviz (EUR) Alışı - (KASA1 isimli kasadan giriş)")}));
    EXPECT_EQ(v[2], (Satir{"KASA1", "0", "1", "", 0.112, 0, U("Çapraz Kur Para Üstü - (KASA1 isimli kasadan giriş)")}));
    EXPECT_EQ(kalici(QStringLiteral("KASAHR")), 5);
}

// Each check before an exchange is written, one fault at a time on an
// otherwise valid entry: the check's message and nothing stored.
TEST_F(DvzBuro, EachCheckBeforeTheExchangeRefusesWithItsMessageAndWritesNothing) {
    using Boz = std::function<void(TK_DvzBuroF*)>;
    // findText gives the index of the empty entry, or -1, which deselects. The ASSERT makes sure
    // that the desk really is empty, or the check under test would not be reached.
    const auto bos = [](QComboBox* c) {
        c->setCurrentIndex(c->findText(QString()));
        ASSERT_TRUE(c->currentText().isEmpty());
    };
    struct Durum {
        const char* ad;
        bool capraz;
        Boz boz;
        const char* mesaj;
    };
    // Rates that the calculation does not use are checked as well. Page one is filled at the
    // selling rate, yet a buying rate of 0 is refused; the cross rate uses the first currency's
    // buying and the second's selling rate, and the cases here set the other two to 0. In the last
    // case 95 EUR at 35.2 make 3344, more than the 3210 going out.
    const Durum durumlar[] = {
        {"no outgoing desk", false, [&](TK_DvzBuroF* f) { bos(f->ComboKASAC); }, "Çıkan Kasa yı belirtmelisiniz!.."},
        {"no incoming desk", false, [&](TK_DvzBuroF* f) { bos(f->ComboKASAG); }, "Giren Kasa yı belirtmelisiniz!.."},
        {"a selling rate of 0", false, [](TK_DvzBuroF* f) { f->RxCalcEditSATIS->SetValue(0); }, "Döviz kurlarını kontrol ediniz"},
        {"a buying rate of 0", false, [](TK_DvzBuroF* f) { f->RxCalcEditALIS->SetValue(0); }, "Döviz kurlarını kontrol ediniz"},
        {"no amount", false, [](TK_DvzBuroF* f) { f->RxCalcEditKPB->SetValue(0); }, "Lütfen işlenecek tutarı giriniz"},
        {"cross: no outgoing desk", true, [&](TK_DvzBuroF* f) { bos(f->ComboC_KASAC); }, "Çıkan Kasa yı belirtmelisiniz!.."},
        {"cross: no incoming desk", true, [&](TK_DvzBuroF* f) { bos(f->ComboC_KASAG); }, "Giren Kasa yı belirtmelisiniz!.."},
        {"cross: the second currency's buying rate 0", true, [](TK_DvzBuroF* f) { f->RxCalcALIS2->SetValue(0); },
         "Döviz kurlarını kontrol ediniz"},
        {"cross: the first currency's selling rate 0", true, [](TK_DvzBuroF* f) { f->RxCalcSATIS1->SetValue(0); },
         "Döviz kurlarını kontrol ediniz"},
        {"cross: no second amount", true, [](TK_DvzBuroF* f) { f->RxCalcDVZ2->SetValue(0); }, "Lütfen işlenecek tutarı giriniz"},
        {"cross: one currency on both sides", true,
         [](TK_DvzBuroF* f) { f->ComboDVZ2->setCurrentIndex(f->ComboDVZ2->findText(QStringLiteral("USD"))); },
         "Aynı döviz birimi üzerinden çapraz kur değişimi yapılamaz!.."},
        {"cross: more in than out", true, [](TK_DvzBuroF* f) { f->RxCalcDVZ2->SetValue(95); },
         "Çıkış tutarından fazla giriş yapılamaz!.."},
    };
    for (const Durum& d : durumlar) {
        SCOPED_TRACE(d.ad);
        ac<TK_DvzBuroF>("TK_DvzBuroF", [&](TK_DvzBuroF* f) {
            if (d.capraz) {
                f->PageControl1->setCurrentWidget(f->TabSheet2);
                f->ComboDVZ2->setCurrentIndex(f->ComboDVZ2->findText(QStringLiteral("EUR")));
                f->RxCalcALIS1->SetValue(32.1);
                f->RxCalcSATIS2->SetValue(35.2);
                f->RxCalcDVZ1->SetValue(100);
                ASSERT_DOUBLE_EQ(f->RxCalcDVZ2->Value(), 91.19);
            } else {
                f->RxCalcEditSATIS->SetValue(32.5);
                f->RxCalcEditKPB->SetValue(1000);
                ASSERT_DOUBLE_EQ(f->RxCalcEditDVZ->Value(), 30.77);
            }
            // The fault has to go in after the valid entry has been calculated: setting RxCalcDVZ1
            // later, for instance, would fill RxCalcDVZ2 again and undo a 0 put there.
            d.boz(f);
            mesajlar.clear();
            QTest::mouseClick(d.capraz ? f->BitBtn3 : f->BitBtn1, Qt::LeftButton);
            EXPECT_EQ(mesajlar, QStringList{U(d.mesaj)});
            EXPECT_FALSE(d.capraz ? f->Yapildi2() : f->Yapildi1());
        });
        EXPECT_EQ(sayi(QStringLiteral("KASAHR")), 0);
    }
}

TEST_F(DvzBuro, TheCounterChecksDesksRateAndAmountBeforeWriting) {
    using Boz = std::function<void(TK_DvzBuro2F*)>;
    // The same emptying as on the other form, with one more step: where the list has no empty
    // entry, the text of an editable combo is cleared directly.
    const auto bos = [](QComboBox* c) {
        c->setCurrentIndex(c->findText(QString()));
        if (c->currentIndex() < 0) c->setCurrentText(QString());
        ASSERT_TRUE(c->currentText().isEmpty());
    };
    const struct {
        const char* ad;
        Boz boz;
        const char* mesaj;
    } durumlar[] = {
        {"no outgoing desk", [&](TK_DvzBuro2F* f) { bos(f->ComboKASAC); }, "Çıkan Kasa yı belirtmelisiniz!.."},
        {"no incoming desk", [&](TK_DvzBuro2F* f) { bos(f->ComboKASAG); }, "Giren Kasa yı belirtmelisiniz!.."},
        {"a selling rate of 0 on a sale", [](TK_DvzBuro2F* f) { f->RxCalcEditSATIS->SetValue(0); },
         "Döviz kurlarını kontrol ediniz"},
        {"no amount", [](TK_DvzBuro2F* f) { f->RxCalcEditDVZ->SetValue(0); }, "Lütfen işlenecek tutarı giriniz"},
    };
    for (const auto& d : durumlar) {
        SCOPED_TRACE(d.ad);
        ac<TK_DvzBuro2F>("TK_DvzBuro2F", [&](TK_DvzBuro2F* f) {
            f->RxCalcEditSATIS->SetValue(25.37);
            f->RxCalcEditDVZ->SetValue(100);
            f->ComboKASAC->setCurrentIndex(f->ComboKASAC->findText(QStringLiteral("KASA1")));
            f->ComboKASAG->setCurrentIndex(f->ComboKASAG->findText(QStringLiteral("DOVIZ")));
            ASSERT_DOUBLE_EQ(f->CalcKPB->Value(), 2537);
            d.boz(f);
            mesajlar.clear();
            tus(f->RxCalcEditDVZ, Qt::Key_F3);
            EXPECT_EQ(mesajlar, QStringList{U(d.mesaj)});
            EXPECT_FALSE(f->Yapildi());
        });
        EXPECT_EQ(sayi(QStringLiteral("KASAHR")), 0);
    }
}

TEST_F(DvzBuro, PageTwosRateDisplayUsesItsOwnDateAndFetchesBothCurrencies) {
    ac<TK_DvzBuroF>("TK_DvzBuroF", [&](TK_DvzBuroF* f) {
        f->PageControl1->setCurrentWidget(f->TabSheet2);
        f->ComboDVZ2->setCurrentIndex(f->ComboDVZ2->findText(QStringLiteral("EUR")));
        // Page two gets yesterday's date while page one keeps today's rates, so the rates fetched
        // show which date was used.
        f->DateEdit2->setDate(bugun.addDays(-1));
        const double sayfa1Alis = f->RxCalcEditALIS->Value();
        bool acildi = false;
        testmodal::whenOpen<TK_KurGosterF>([&](TK_KurGosterF* k) {
            acildi = true;
            EXPECT_EQ(k->RxDateEditTARIH->date(), bugun.addDays(-1));
            EXPECT_EQ(k->LabelSIMGE->text(), QStringLiteral("EUR"));
            k->SpeedButton2Click();  // "v"
            k->close();
        });
        QTest::mouseClick(f->BitBtn5, Qt::LeftButton);
        EXPECT_TRUE(acildi);
        EXPECT_DOUBLE_EQ(f->RxCalcALIS1->Value(), 29);   // USD of that day
        EXPECT_DOUBLE_EQ(f->RxCalcSATIS2->Value(), 34.5);  // EUR of that day
        // Page one keeps its rate; a fetch into the wrong page would show up here as yesterday's
        // 29 in place of 30.
        EXPECT_DOUBLE_EQ(f->RxCalcEditALIS->Value(), sayfa1Alis);
    });
}

TEST_F(DvzBuro, TheCounterRoundsToTheSmallestCoinAndStoresTheSumCollected) {
    ac<TK_DvzBuro2F>("TK_DvzBuro2F", [&](TK_DvzBuro2F* f) {
        EXPECT_EQ(K_DvzBuro2F, f);
        EXPECT_TRUE(f->RadioSATIS->isChecked());
        f->CheckOTOYUV->click();
        f->CalcENKUCUK->SetValue(10);
        f->RxCalcEditSATIS->SetValue(25.37);
        f->RxCalcEditDVZ->SetValue(100);
        EXPECT_DOUBLE_EQ(f->CalcKPB->Value(), 2537);
        // 2537 lies between 2530 and 2540: rounding to the nearest and upwards adds 3, rounding
        // down takes off 7. CalcYUV holds the size without a sign, and LabelYUV shows the sign.
        const struct {
            QRadioButton* tip;
            double alinacak, yuvarlama;
            const char* isaret;
        } cases[] = {{f->RadioOTO, 2540, 3, " (+) "}, {f->RadioASAGI, 2530, 7, " (-) "}, {f->RadioYUKARI, 2540, 3, " (+) "}};
        for (const auto& c : cases) {
            c.tip->setChecked(true);
            EXPECT_DOUBLE_EQ(f->CalcALINACAK->Value(), c.alinacak) << c.isaret;
            EXPECT_DOUBLE_EQ(f->CalcYUV->Value(), c.yuvarlama);
            EXPECT_EQ(f->LabelYUV->text(), QString::fromLatin1(c.isaret));
        }
        f->CalcALINAN->SetValue(2600);
        EXPECT_DOUBLE_EQ(f->CalcPARAUSTU->Value(), 60);
        f->ComboKASAC->setCurrentIndex(f->ComboKASAC->findText(QStringLiteral("KASA1")));
        f->ComboKASAG->setCurrentIndex(f->ComboKASAG->findText(QStringLiteral("DOVIZ")));
        tus(f->RxCalcEditDVZ, Qt::Key_F3);
        EXPECT_EQ(mesajlar.back(), U("İşlem tamamlandı!..."));
        // without automatic rounding a typed rounding is taken off
        tus(f->RxCalcEditDVZ, Qt::Key_F2);
        EXPECT_FALSE(f->Yapildi());
        // This second click turns automatic rounding off again, so the 37 typed below is
        // subtracted: 2537 - 37 = 2500.
        f->CheckOTOYUV->click();
        f->RxCalcEditSATIS->SetValue(25.37);
        f->RxCalcEditDVZ->SetValue(100);
        f->CalcYUV->SetValue(37);
        EXPECT_DOUBLE_EQ(f->CalcALINACAK->Value(), 2500);
    });
    const auto v = satirlar();
    // The second entry was not applied, so there are just the two rows of the first, with the
    // collected 2540 and not the calculated 2537.
    ASSERT_EQ(v.size(), 2u);
    EXPECT_EQ(v[0], (Satir{"KASA1", "1", "0", "USD", 2540, 100, U("Döviz (USD) Satışı - (DOVIZ isimli kasadan çıkış)")}));
    EXPECT_EQ(v[1], (Satir{"DOVIZ", "0", "1", "USD", 2540, 100, U("Döviz (USD) Satışı - (KASA1 isimli kasaya giriş)")}));
}

// The counter's print menu fills its print row from the controls and hands
// the counter's choice file to the report choice: F4 previews its layout.
TEST_F(DvzBuro, TheCountersPrintMenuFillsItsRowAndPreviewsTheChosenLayout) {
    Onizlemeler o(dir.path());
    HazirDizaynlar() << HazirDizayn{QStringLiteral("DefDizayn"), QStringLiteral("dBuroDeneme.lrd"),
                                    U("Döviz Bürosu"), {0, 0, 0, 50, 0, 0, 0}, {}, false,
                                    {HazirOge{5, U("Döviz Bürosu"), QStringLiteral("ISLEM_TURU"), U("İşlem Türü")},
                                     HazirOge{5, U("Döviz Bürosu"), QStringLiteral("DVZBRM"), U("Döviz"), 200}},
                                    {}};
    // The layout stays in the list just long enough to be written out; removing it again leaves
    // the shared list as it was for other tests.
    HazirDizaynlariYaz(TZtGenelCmp::ProgramDizini());
    HazirDizaynlar().removeLast();
    Onizlemeler::Secim("K_DvzBuro2F_SATIS_OZR.ini", "dBuroDeneme.lrd");
    // The form is called k here because the name f is needed for the helper that reads a field,
    // which a parameter f would hide.
    ac<TK_DvzBuro2F>("TK_DvzBuro2F", [&](TK_DvzBuro2F* k) {
        ASSERT_TRUE(k->SpeedYazdir->isEnabled());
        ASSERT_EQ(k->YazdirOgeleri.size(), 4);
        EXPECT_EQ(k->YazdirOgeleri[2]->text(), U("Listeden Seç"));
        k->RxCalcEditSATIS->SetValue(25.37);
        k->RxCalcEditDVZ->SetValue(100);
        // The offer tick decides the heading: SATIM TEKLİFİ for this sale with it, ALIM İŞLEMİ for
        // the purchase below without it.
        k->CheckTEKLIF->setChecked(true);
        tus(k->RxCalcEditDVZ, Qt::Key_F4);
        ASSERT_EQ(o.Sayi, 1) << mesajlar.join('|').toStdString();
        EXPECT_TRUE(o.Metin.contains(U("SATIM TEKLİFİ"))) << o.Metin.toStdString();
        EXPECT_TRUE(o.Metin.contains(QStringLiteral("USD"))) << o.Metin.toStdString();
        EXPECT_DOUBLE_EQ(f(k->Buro_T, "KUR").asFloat(), 25.37);
        EXPECT_DOUBLE_EQ(f(k->Buro_T, "KPB_TUTAR").asFloat(), 2537);
        // a purchase from the menu's item, no offer
        k->RadioALIS->setChecked(true);
        // The 100 units stay from the sale, so the purchase comes to 100 * 25 = 2500, now at the
        // buying rate.
        k->RxCalcEditALIS->SetValue(25);
        k->CheckTEKLIF->setChecked(false);
        k->YazdirOgeleri[1]->trigger();
        ASSERT_EQ(o.Sayi, 2) << mesajlar.join('|').toStdString();
        EXPECT_TRUE(o.Metin.contains(U("ALIM İŞLEMİ"))) << o.Metin.toStdString();
        EXPECT_EQ(s(k->Buro_T, "ALIS_SATIS"), U("Alış"));
        EXPECT_DOUBLE_EQ(f(k->Buro_T, "KUR").asFloat(), 25);
        EXPECT_DOUBLE_EQ(f(k->Buro_T, "ALINACAK").asFloat(), 2500);
    });
    // the print row is out of the layouts' reach once the counter is closed
    EXPECT_EQ(hata::FormVeriBul(QStringLiteral("TK_DvzBuro2F"), QStringLiteral("Buro_T")), nullptr);
}

} // namespace

namespace {

using namespace finansfx;

// For the desk totals: movements are written straight into KASAHR, and the form's tables are
// compared with balances worked out by hand.
class KasaToplam : public FinansFormTest {
protected:
    void SetUp() override {
        FinansFormTest::SetUp();
        ayar("PARA_SIMGE", "TL");
    }
    // Writes one movement. Without dvz it is local: DVZKUL 0, a null currency and KPBDVZ 1. With
    // dvz the two flags turn round and d is the foreign amount, while kpb still holds the local
    // value, as in code 4 below with 5 USD worth 10. A tur of 0 adds to the desk and 1 takes from
    // it.
    void hareket(double kod, const QString& kasa, const char* tur, double kpb, const char* dvz = nullptr, double d = 0) {
        calistir(QStringLiteral("INSERT INTO KASAHR (BLKHKODU, TARIHI, IS_TURU, EVRAK_NO, KASA_ADI, DVZKUL, DVZBRM, "
                                "KPBDVZ, KPB_TUTAR, DOVIZ_TUTAR) VALUES (?, ?, ?, 'E', ?, ?, ?, ?, ?, ?)"),
                 {kod, bugun, QString::fromLatin1(tur), kasa, dvz ? "1" : "0", dvz ? QVariant(QString::fromLatin1(dvz)) : QVariant(),
                  dvz ? "0" : "1", kpb, d});
    }
    // HESAP -> balances of the shown desks, then the total
    static std::map<QString, QStringList> tablo(TF_DvzBuroKasaF* f, int kasa) {
        // Both loops move the cursors of the form's own tables. The totals are joined by HESAP,
        // and a total without a balance row would add an entry of its own, so the size of the map
        // covers both tables.
        std::map<QString, QStringList> m;
        for (f->Kasa_T.first(); !f->Kasa_T.eof(); f->Kasa_T.next()) {
            QStringList l;
            for (int i = 1; i <= kasa; ++i) l << QString::number(f->Kasa_T.fieldByName(QStringLiteral("TUTAR%1").arg(i)).asFloat());
            m[s(f->Kasa_T, "HESAP")] = l;
        }
        for (f->Alt_T.first(); !f->Alt_T.eof(); f->Alt_T.next())
            m[s(f->Alt_T, "HESAP")] << QString::number(f->Alt_T.fieldByName(QStringLiteral("TUTAR")).asFloat());
        return m;
    }
};

TEST_F(KasaToplam, TwentyDesksByNameEachMoneyAndACurrencyWithoutItsRowLeftOut) {
    // Padding with zeros makes the order by name the same as the order by number, K02 before K10,
    // so the 20th column is K20.
    for (int i = 1; i <= 25; ++i)
        calistir(QStringLiteral("INSERT INTO KASA (BLKSKODU, KASA_ADI, YETKILISI) VALUES (?, ?, 'x')"),
                 {i + 100, QStringLiteral("K%1").arg(i, 2, 10, QLatin1Char('0'))});
    hareket(1, QStringLiteral("K01"), "0", 100);
    hareket(2, QStringLiteral("K01"), "1", 30);
    hareket(3, QStringLiteral("K02"), "1", 50);           // only expenses
    hareket(4, QStringLiteral("K02"), "0", 10, "USD", 5);
    hareket(5, QStringLiteral("K02"), "0", 10, "GBP", 7);  // no DOVIZ row
    hareket(6, QStringLiteral("K21"), "0", 999);           // beyond the 20th
    bool acildi = false;
    testmodal::whenOpen<TF_DvzBuroKasaF>([&](TF_DvzBuroKasaF* f) {
        acildi = true;
        const int k20 = f->ZTRXDBGrid1->ColumnByFieldName(QStringLiteral("TUTAR20_STR"));
        EXPECT_FALSE(f->ZTRXDBGrid1->isColumnHidden(k20));
        EXPECT_EQ(f->ZTRXDBGrid1->model()->headerData(k20, Qt::Horizontal).toString(), QStringLiteral("K20"));
        auto t = tablo(f, 2);
        EXPECT_EQ(t.size(), 2u);
        // K01 is 100 - 30, and K02 is -50, as expenses alone make a negative balance. The 999 of
        // K21 is missing from the total of 20, so the totals cover the desks shown.
        EXPECT_EQ(t[QStringLiteral("TL")], (QStringList{"70", "-50", "20"}));
        EXPECT_EQ(t[QStringLiteral("USD")], (QStringList{"0", "5", "5"}));
        // currencies off: one row, every movement local
        ayar("DVZKUL", "0");
        tus(f->ZTRXDBGrid1, Qt::Key_F5);
        t = tablo(f, 2);
        EXPECT_EQ(t.size(), 1u);
        EXPECT_EQ(t[QStringLiteral("TL")], (QStringList{"70", "-30", "40"}));
        f->close();
    });
    anamenu::FormuAc(QStringLiteral("TF_DvzBuroKasaF"));
    EXPECT_TRUE(acildi);
}

} // namespace
