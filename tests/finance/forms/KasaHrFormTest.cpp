// The cash movement card from the menu's registry: a movement on the default
// desk with its number, the conversions, the rates of the movement's date,
// currencies off, the cash-bank entry, a transfer half, the close question,
// the delete refused in an edit and the save refused at rate 0.
#include "finance/FinansKur.h"
#include "finance/forms/K_KasaHrU.h"
#include "tests/finance/forms/FinansFormFixture.h"
#include "ui/controls/JvCalcEdit.h"
#include "ui/controls/ZtDBControls.h"

#include <QGroupBox>
#include <QRadioButton>
#include <QRegularExpression>

namespace {

using namespace finansfx;

// Exercises the cash movement card and the rate functions behind it, all on the shared dataset
// hr(). Tests of the card pass a lambda to kart(), which opens the card from the registry, runs
// the lambda and closes what is still open. For an existing movement, hr() is opened on that row
// first and kart() is called with yeni false. The conversion and rate tables instead call kasahr
// functions on an appended row that is never posted. What was stored is read back with SQL after
// the card has closed.
class KasaHrForm : public FinansFormTest {
protected:
    TZtAdQuery& hr() { return kasa->KasaHr_Ds; }
    // The card from the registry on a new row (or on the current row), Is run while it is shown.
    void kart(const std::function<void(TK_KasaHrF*)>& Is, bool yeni = true) {
        bool kosdu = false;
        // The work is queued before FormuAc and finds the card as the active modal. If there is
        // none, the ASSERT leaves only this lambda, kosdu stays false and the check after FormuAc
        // fails as well.
        sonra([&] {
            auto* k = testmodal::active<TK_KasaHrF>();
            ASSERT_TRUE(k);
            QApplication::setActiveWindow(k);
            Is(k);
            kosdu = true;
            if (k->isVisible()) {
                // A pending edit is cancelled so that close() has no question to ask. A test that
                // wants the question calls close() itself inside Is.
                if (hr().active() && hr().editing()) hr().cancel();
                k->close();
            }
        });
        // YeniKayit is set by its name on the widget the registry made. With false the card stays
        // on the row hr() was opened on.
        anamenu::FormuAc(QStringLiteral("TK_KasaHrF"), [yeni](QWidget* f) { anamenu::AlanAyarla(f, "YeniKayit", yeni); });
        EXPECT_TRUE(kosdu);
    }
    // Counts in the table and not in hr(), so a row still being inserted doesn't count.
    int satirlar() { return sql(QStringLiteral("SELECT COUNT(*) FROM KASAHR")).toInt(); }
    static QStringList yonler(TsDBRadioGroup* r) { return r->Items(); }
};

TEST_F(KasaHrForm, AnAmountTypedOnTheDefaultDeskIsSavedWithItsNumber) {
    kart([&](TK_KasaHrF* k) {
        EXPECT_TRUE(KasaHrFAcik);
        // KasaHrKarti holds the card by its interface, so k is cast to that type before the
        // pointers are compared.
        EXPECT_EQ(KasaHrKarti, static_cast<IKasaHrKarti*>(k));
        EXPECT_EQ(k->DBComboKASA->currentText(), QStringLiteral("KASA1"));
        // The captions list expense first, while IS_TURU stores income as '0' and expense as '1';
        // the position is not the stored code.
        EXPECT_EQ(yonler(k->DBRadioGroup2), (QStringList{U("Gider"), U("Gelir")}));
        EXPECT_FALSE(k->GroupBoxBANKA->isVisibleTo(k));
        yaz(k->RxDBKPB, QStringLiteral("1500"));
        tus(k->RxDBKPB, Qt::Key_F2, Qt::AltModifier);
        EXPECT_EQ(hr().state(), db::DataSetState::Browse);
    });
    EXPECT_FALSE(KasaHrFAcik);
    EXPECT_EQ(KasaHrKarti, nullptr);
    EXPECT_EQ(satirlar(), 1);
    EXPECT_EQ(sql(QStringLiteral("SELECT KPB_TUTAR FROM KASAHR")).toDouble(), 1500.0);
    EXPECT_EQ(sql(QStringLiteral("SELECT KASA_ADI FROM KASAHR")).toString(), QStringLiteral("KASA1"));
    EXPECT_EQ(sql(QStringLiteral("SELECT KPBDVZ FROM KASAHR")).toString(), QStringLiteral("1"));
    // Only the last digit is left open: KH00003 passes, KH00010 doesn't.
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^KH0000\\d$"))
                    .match(sql(QStringLiteral("SELECT EVRAK_NO FROM KASAHR")).toString())
                    .hasMatch());
}

TEST_F(KasaHrForm, ConversionsFollowTheRateChoiceAndTheTypedValue) {
    // KPBDVZ picks the direction. With '0' the typed amount is foreign and is multiplied: 100 *
    // 30.5 = 3050. With '1' it is local and is divided: 3050 / 30 = 101.67. The DVZ_ISLEM setting
    // of that direction picks the rate, '0' selling and '1' buying. In the last row this is the
    // selling rate 0, where the result must be 0 and no division takes place.
    const struct {
        const char* kpbdvz;
        const char* islem1;
        const char* islem3;
        double alis, satis, girilen;
        const char* hedef;
        double beklenen;
    } cases[] = {
        {"0", "0", "0", 30, 30.5, 100, "KPB_TUTAR", 3050},       // selling rate by DVZ_ISLEM3
        {"0", "0", "1", 30, 30.5, 100, "KPB_TUTAR", 3000},       // buying rate
        {"1", "1", "0", 30, 30.5, 3050, "DOVIZ_TUTAR", 101.67},  // buying rate by DVZ_ISLEM1, two decimals
        {"1", "0", "0", 30, 0, 3050, "DOVIZ_TUTAR", 0},          // rate 0 gives 0
    };
    // The condition matches no stored movement, so this gives an empty dataset with the table's
    // columns to append a scratch row to.
    finans::Ac(hr(), QStringLiteral("SELECT * FROM KASAHR WHERE BLKHKODU IS NULL"));
    hr().append();
    f(hr(), "DVZKUL").setValue(QStringLiteral("1"));
    f(hr(), "DVZBRM").setValue(QStringLiteral("USD"));
    for (const auto& c : cases) {
        ayar("DVZ_ISLEM1", c.islem1);
        ayar("DVZ_ISLEM3", c.islem3);
        f(hr(), "KPBDVZ").setValue(QString::fromLatin1(c.kpbdvz));
        f(hr(), "DVZ_ALIS").setValue(c.alis);
        f(hr(), "DVZ_SATIS").setValue(c.satis);
        kasahr::KurlaCarp(hr(), c.girilen);
        EXPECT_NEAR(f(hr(), c.hedef).asFloat(), c.beklenen, 1e-9) << c.girilen << ' ' << c.hedef;
        // The global flag must be true again after each call, also on the path with rate 0, or it
        // would carry over into the next conversion.
        EXPECT_TRUE(kasahr::KurlaCarpSerbest);
    }
    // The card opened next uses the same dataset, so the scratch row has to go first.
    hr().cancel();
    // typed into the card: 100 dollars at 30.5
    ayar("DVZ_ISLEM3", "0");
    kart([&](TK_KasaHrF* k) {
        // a currency movement by the settings: the settings' currency at today's rates
        EXPECT_TRUE(k->DBCheckBox1->isChecked());
        EXPECT_EQ(s(hr(), "DVZBRM"), QStringLiteral("USD"));
        EXPECT_EQ(f(hr(), "DVZ_SATIS").asFloat(), 30.5);
        EXPECT_TRUE(k->GroupBoxDOVIZ->isVisibleTo(k));
        // click() on the second button goes the way a user's click does. After it the foreign
        // amount is the one typed and the local amount is computed, hence the swapped enabled
        // states.
        k->DBRadioGroup1->findChildren<QRadioButton*>().at(1)->click();  // "Döviz"
        EXPECT_TRUE(k->RxDBDVZ->isEnabled());
        EXPECT_FALSE(k->RxDBKPB->isEnabled());
        yaz(k->RxDBDVZ, QStringLiteral("100"));
        // Read before the save: the conversion happens as the amount is typed.
        EXPECT_EQ(f(hr(), "KPB_TUTAR").asFloat(), 3050.0);
        tus(k->RxDBDVZ, Qt::Key_F2, Qt::AltModifier);
    });
    EXPECT_EQ(sql(QStringLiteral("SELECT KPB_TUTAR FROM KASAHR")).toDouble(), 3050.0);
    EXPECT_EQ(sql(QStringLiteral("SELECT DOVIZ_TUTAR FROM KASAHR")).toDouble(), 100.0);
    EXPECT_EQ(sql(QStringLiteral("SELECT KPBDVZ FROM KASAHR")).toString(), QStringLiteral("0"));
}

TEST_F(KasaHrForm, RatesComeFromTheCurrencyTodayFromTheDayOtherwiseAndStayZeroWhenDeclined) {
    // Yesterday's 28 and 28.5 differ from the current 30 and 30.5, so the value found tells which
    // source was used.
    calistir(QStringLiteral("INSERT INTO DOVIZHR (BLDHKODU, BLDVKODU, SIMGE, ALIS, SATIS, TARIH) VALUES (1, 1, 'USD', 28, 28.5, ?)"),
             {bugun.addDays(-1)});
    calistir(QStringLiteral("INSERT INTO DOVIZ (BLDVKODU, SIMGE, DOVIZ) VALUES (2, 'EUR', 'Euro')"));  // no current rates
    const struct {
        const char* simge;
        QDate tarih;
        double alis;
    } cases[] = {
        {"USD", bugun, 30},                 // today: the currency's rates
        {"USD", bugun.addDays(-1), 28},     // that day's recorded rates
        {"EUR", bugun.addDays(-2), 0},      // none recorded, entry declined
    };
    finans::Ac(hr(), QStringLiteral("SELECT * FROM KASAHR WHERE BLKHKODU IS NULL"));
    hr().append();
    f(hr(), "DVZKUL").setValue(QStringLiteral("1"));
    f(hr(), "KPBDVZ").setValue(QStringLiteral("1"));
    for (const auto& c : cases) {
        f(hr(), "DVZBRM").setValue(QString::fromLatin1(c.simge));
        f(hr(), "TARIHI").setValue(c.tarih);
        // No declines entering the missing rates for EUR. KurAktar still returns true then and
        // leaves the rate at 0.
        cevap = mrNo;
        EXPECT_TRUE(kasahr::KurAktar(hr()));
        EXPECT_EQ(f(hr(), "DVZ_ALIS").asFloat(), c.alis) << c.simge << ' ' << c.tarih.toString().toStdString();
        f(hr(), "KPB_TUTAR").setValue(600.0);
        kasahr::KurlaCarp(hr());
        // KPBDVZ is '1', so the local 600 becomes foreign at the selling rate: about 19.67 at 30.5
        // and 21.05 at 28.5. For EUR the rate is 0 and so is the amount.
        EXPECT_EQ(f(hr(), "DOVIZ_TUTAR").asFloat(), c.alis > 0 ? finans::KurluTutar(600, f(hr(), "DVZ_SATIS").asFloat(), false) : 0.0);
    }
    // without a date: the message, both amounts 0
    f(hr(), "TARIHI").clear();
    mesajlar.clear();
    EXPECT_FALSE(kasahr::KurAktar(hr()));
    EXPECT_EQ(mesajlar.value(0), U("Öncelikle İşlem Tarihini Girmelisiniz"));
    // The loop left 600 here, so the 0 comes from the refused call.
    EXPECT_EQ(f(hr(), "KPB_TUTAR").asFloat(), 0.0);
    hr().cancel();
}

TEST_F(KasaHrForm, WithCurrenciesOffTheCardShowsNoCurrencyAndStoresLocalMoney) {
    ayar("DVZKUL", "0");
    kart([&](TK_KasaHrF* k) {
        EXPECT_FALSE(k->DBCheckBox1->isVisibleTo(k));
        EXPECT_FALSE(k->DBRadioGroup1->isVisibleTo(k));
        EXPECT_FALSE(k->GroupBoxDOVIZ->isVisibleTo(k));
        EXPECT_TRUE(k->RxDBKPB->isEnabled());
        yaz(k->RxDBKPB, QStringLiteral("250"));
        tus(k->RxDBKPB, Qt::Key_F2, Qt::AltModifier);
    });
    // The row is still marked as local money, not left without a mark, though the card shows no
    // choice.
    EXPECT_EQ(sql(QStringLiteral("SELECT KPBDVZ FROM KASAHR")).toString(), QStringLiteral("1"));
    EXPECT_TRUE(sql(QStringLiteral("SELECT COALESCE(DVZBRM, '') FROM KASAHR")).toString().isEmpty());
    EXPECT_EQ(sql(QStringLiteral("SELECT DOVIZ_TUTAR FROM KASAHR")).toDouble(), 0.0);
}

TEST_F(KasaHrForm, TheCashBankEntryNamesTheBankDirectionsAndRefusesASaveWithoutBank) {
    bankaEkle(1, QStringLiteral("ZIRAAT"));
    // A global read by the card, so it is set before opening and put back after kart(); left on, a
    // later card could open as a bank entry.
    KasaBankaGirisi = true;
    kart([&](TK_KasaHrF* k) {
        EXPECT_EQ(yonler(k->DBRadioGroup2), (QStringList{U("Bankaya Çıkış"), U("Bankadan Giriş")}));
        EXPECT_TRUE(k->GroupBoxBANKA->isVisibleTo(k));
        yaz(k->RxDBKPB, QStringLiteral("400"));
        mesajlar.clear();
        tus(k->RxDBKPB, Qt::Key_F2, Qt::AltModifier);
        EXPECT_EQ(mesajlar.value(0), U("Banka Adını belirtmelisiniz!.."));
        EXPECT_EQ(hr().state(), db::DataSetState::Insert);
        EXPECT_EQ(QApplication::focusWidget(), k->DBComboBANKA);
        k->DBComboBANKA->setCurrentText(QStringLiteral("ZIRAAT"));
        // The field is written as well as the combo's text, so the save doesn't rely on the combo
        // passing on a change made from code.
        f(hr(), "BANKA_ADI").setValue(QStringLiteral("ZIRAAT"));
        tus(k->RxDBKPB, Qt::Key_F2, Qt::AltModifier);
        EXPECT_EQ(hr().state(), db::DataSetState::Browse);
    });
    KasaBankaGirisi = false;
    EXPECT_EQ(sql(QStringLiteral("SELECT ACIKLAMA FROM KASAHR")).toString(), U("ZIRAAT, Kasa-Banka Transferi"));
    // One save writes both sides: the cash movement and a bank movement of the same 400.
    EXPECT_EQ(sql(QStringLiteral("SELECT TUTARI FROM BANKAHR")).toDouble(), 400.0);
}

TEST_F(KasaHrForm, OnATransferHalfTheDeskAndDirectionAreLockedAndAClickIsRefused) {
    calistir(U("INSERT INTO KASA (BLKSKODU, KASA_ADI, YETKILISI) VALUES (50, 'KASA2', 'x')"));
    // The two halves point at each other through TR_BLKHKODU: 101 takes 100 out of KASA1, 102 puts
    // it into KASA2. Turning one half alone would break the pair.
    calistir(U("INSERT INTO KASAHR (BLKHKODU, TARIHI, IS_TURU, EVRAK_NO, KASA_ADI, KPB_TUTAR, TR_BLKHKODU, KPBDVZ) "
               "VALUES (101, '2026-12-01', '1', 'Transfer', 'KASA1', 100, 102, '1')"));
    calistir(U("INSERT INTO KASAHR (BLKHKODU, TARIHI, IS_TURU, EVRAK_NO, KASA_ADI, KPB_TUTAR, TR_BLKHKODU, KPBDVZ) "
               "VALUES (102, '2026-12-01', '0', 'Transfer', 'KASA2', 100, 101, '1')"));
    finans::Ac(hr(), QStringLiteral("SELECT * FROM KASAHR WHERE BLKHKODU=101"));
    kart(
        [&](TK_KasaHrF* k) {
            EXPECT_FALSE(k->DBComboKASA->isEnabled());
            EXPECT_FALSE(k->DBRadioGroup2->isEnabled());
            hr().edit();
            // The radio group is disabled, so the change is made on the field and the click
            // handler called by hand. The handler must refuse and also drop the edit, which is why
            // the state is Browse afterwards.
            f(hr(), "IS_TURU").setValue(QStringLiteral("0"));
            mesajlar.clear();
            k->DBRadioGroup2Click();
            EXPECT_EQ(mesajlar.value(0), U("Bu hareket Kasa Transfer hareketi olduğu için işlem türünü değiştiremezsiniz!.."));
            EXPECT_EQ(hr().state(), db::DataSetState::Browse);
        },
        false);
    EXPECT_EQ(sql(QStringLiteral("SELECT IS_TURU FROM KASAHR WHERE BLKHKODU=101")).toString(), QStringLiteral("1"));
}

TEST_F(KasaHrForm, ClosingWithPendingChangesAsksAndYesSavesNoDropsCancelStays) {
    // satir is the number of rows the case adds, acik whether the card is still shown after
    // close().
    const struct {
        int cevap;
        int satir;
        bool acik;
    } cases[] = {{mrYes, 1, false}, {mrNo, 0, false}, {mrCancel, 0, true}};
    int beklenen = 0;
    for (const auto& c : cases) {
        kart([&](TK_KasaHrF* k) {
            yaz(k->RxDBKPB, QStringLiteral("75"));
            cevaplar = {c.cevap};
            k->close();
            // After Cancel the card stays open with its insert pending. kart() then cancels and
            // closes it, so no row is added and the flag is false at the end.
            EXPECT_EQ(k->isVisible(), c.acik) << c.cevap;
            EXPECT_EQ(KasaHrFAcik, c.acik);
        });
        // The table isn't emptied between cases, so the expected count adds up: 1 after Yes, still
        // 1 after No and after Cancel.
        beklenen += c.satir;
        EXPECT_EQ(satirlar(), beklenen) << c.cevap;
        EXPECT_FALSE(KasaHrFAcik);
    }
}

// What the card itself fills in on a new movement (desk, date, rates,
// currency) is no change of the user's: the untouched card closes asking nothing.
TEST_F(KasaHrForm, AnUntouchedNewMovementClosesWithoutAQuestion) {
    const struct {
        const char* dvzkul;
        const char* khdvzkul;
    } cases[] = {{"0", "0"}, {"1", "0"}, {"1", "1"}};
    for (const auto& c : cases) {
        ayar("DVZKUL", c.dvzkul);
        ayar("KHDVZKUL", c.khdvzkul);
        kart([&](TK_KasaHrF* k) {
            mesajlar.clear();
            // Cancel would keep the card open, so an unwanted question shows up twice: as a
            // visible card and as a message.
            cevaplar = {mrCancel};
            k->close();
            EXPECT_FALSE(k->isVisible()) << c.dvzkul << c.khdvzkul;
            EXPECT_EQ(mesajlar, QStringList{}) << c.dvzkul << c.khdvzkul;
        });
        EXPECT_EQ(satirlar(), 0);
    }
}

TEST_F(KasaHrForm, CtrlF3InAnEditIsRefusedAndTheEditKept) {
    calistir(U("INSERT INTO KASAHR (BLKHKODU, TARIHI, IS_TURU, EVRAK_NO, KASA_ADI, KPB_TUTAR, KPBDVZ) "
               "VALUES (7, '2026-12-01', '1', 'A1', 'KASA1', 100, '1')"));
    finans::Ac(hr(), QStringLiteral("SELECT * FROM KASAHR WHERE BLKHKODU=7"));
    kart(
        [&](TK_KasaHrF* k) {
            yaz(k->DBEditACIKLAMA, QStringLiteral("yeni"));
            EXPECT_EQ(hr().state(), db::DataSetState::Edit);
            mesajlar.clear();
            tus(k->DBEditACIKLAMA, Qt::Key_F3, Qt::ControlModifier);
            EXPECT_EQ(mesajlar.value(0), U("Öncelikle Kasa Hareket kaydını tamamlayınız..."));
            EXPECT_EQ(hr().state(), db::DataSetState::Edit);
            EXPECT_EQ(s(hr(), "ACIKLAMA"), QStringLiteral("yeni"));
        },
        false);
    EXPECT_EQ(satirlar(), 1);
    // kart() cancelled the edit afterwards, so the typed text never reached the table and the row
    // itself is still there.
    EXPECT_TRUE(sql(QStringLiteral("SELECT COALESCE(ACIKLAMA, '') FROM KASAHR")).toString().isEmpty());
}

TEST_F(KasaHrForm, ASaveConvertedAtRateZeroIsRefusedNamingCurrencyAndDate) {
    kart([&](TK_KasaHrF* k) {
        TZtAdQuery& h = hr();
        f(h, "DVZKUL").setValue(QStringLiteral("1"));
        f(h, "DVZBRM").setValue(QStringLiteral("USD"));
        f(h, "KPBDVZ").setValue(QStringLiteral("1"));
        f(h, "DVZ_ALIS").setValue(0.0);
        f(h, "DVZ_SATIS").setValue(0.0);
        // The fields were set from code after the card had filled in its own rates; this call
        // brings the controls in line with them before the amount is typed.
        k->KHDovizAyar();
        k->DBComboDOVIZ->setCurrentText(QStringLiteral("USD"));
        yaz(k->RxDBKPB, QStringLiteral("1000"));
        mesajlar.clear();
        tus(k->RxDBKPB, Qt::Key_F2, Qt::AltModifier);
        EXPECT_EQ(h.state(), db::DataSetState::Insert);
        EXPECT_EQ(mesajlar.value(0), finans::SifirKurMesaji(QStringLiteral("USD"), bugun));
        // The message above is built by the same helper as the expectation, so the date is also
        // checked as literal text, day first.
        EXPECT_TRUE(mesajlar.value(0).contains(QStringLiteral("16.12.2026")));
    });
    EXPECT_EQ(satirlar(), 0);
}

} // namespace
