// The movement entry: the conversions over the dataset, the rate-0 refusal,
// the road from the menu through the hidden form, the balance transfer.
#include "accounts/forms/A_CariAraU.h"
#include "accounts/forms/A_HizliCariU.h"
#include "accounts/forms/K_CariHrkU.h"
#include "finance/D_Kasa.h"
#include "platform/db/Abort.h"
#include "shell/settings/AyarListeleri.h"
#include "shell/generaldata/Hassasiyet.h"
#include "tests/support/GridMetni.h"
#include "tests/accounts/forms/CariFormFixture.h"
#include "ui/controls/JvCalcEdit.h"
#include "ui/controls/ZtDBControls.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QLineEdit>
#include <QTest>
#include <cmath>

namespace {

using carifx::CariFormTest;

// Adds one helper to the shared form fixture. The tests drive the data module c either directly or
// through the hidden movement form. A test that opens a modal window queues its steps with sonra
// beforehand, because the opening call returns only when the window closes.
class CariHrk : public CariFormTest {
protected:
    // A currency account (USD) current in Cari_Ds and a new movement in currency state 1.
    TZtAdQuery& dovizliHareket() {
        // DVZKUL is set at three levels: the program setting here, the account card below and the
        // movement itself. KurlaCarp treats a movement whose own DVZKUL is "0" as local money, so
        // the setting alone is not enough.
        ayar("DVZKUL", "1");
        calistir(QStringLiteral("INSERT INTO DOVIZ (BLDVKODU, SIMGE, ALIS, SATIS) VALUES (1, 'USD', 30, 30.5)"));
        kart("D1", "Dolar Ltd", {{"DVZKUL", "1"}, {"DVZBRM", "USD"}});
        TZtAdQuery& h = c->CariHr_Ds;
        // Making an account current can already have opened the movements, so they are opened only
        // when closed. The row returned stays in Insert state: the caller posts or cancels it.
        if (!h.active()) h.open();
        h.append();
        f(h, "DVZKUL").setValue("1");
        f(h, "DVZBRM").setValue("USD");
        f(h, "TUTAR_TURU").setValue("1");
        f(h, "IS_TURU").setValue("Evrak");
        return h;
    }
};

// Each case writes the flags and rates to one pending movement, hands a typed amount to
// RxDBKPBChange and reads the opposite field. With KPBDVZ "0" the typed amount is currency and
// TUTAR is worked out; with "1" it is local money and DOVIZ is worked out.
TEST_F(CariHrk, ConversionsFollowTheRateChoiceAndRounding) {
    TZtAdQuery& h = dovizliHareket();
    // Worked by hand: 100 x 30.5 = 3050 at the selling rate and 100 x 30 = 3000 at the buying
    // rate. 1000 / 3 = 333.333..., stored as 333.33. -1.5 x 3.333 = -4.9995 keeps its four
    // decimals. The third case divides by a selling rate of 0 and must give 0, not infinity.
    const struct {
        const char* kpbdvz;
        const char* hesaba;
        const char* islem3, *islem4, *islem1, *islem2;
        double alis, satis, girilen;
        const char* hedef;
        double beklenen;
    } cases[] = {
        {"0", "0", "0", "0", "0", "0", 30, 30.5, 100, "TUTAR", 3050},         // selling rate by DVZ_ISLEM3
        {"0", "1", "0", "1", "0", "0", 30, 30.5, 100, "TUTAR", 3000},         // buying rate by DVZ_ISLEM4
        {"1", "0", "0", "0", "0", "0", 30, 0, 1000, "DOVIZ", 0},              // rate 0 gives 0
        {"1", "1", "0", "0", "1", "0", 3, 4, 1000, "DOVIZ", 333.33},          // buying by DVZ_ISLEM1, rounded
        {"0", "0", "0", "0", "0", "0", 3, 3.333, -1.5, "TUTAR", -4.9995},     // a negative is not rounded
    };
    // The same row and settings serve all the cases, so each pass rewrites every flag and rate.
    // Otherwise the "1" that the second case puts in DVZ_ISLEM4 would carry over into the
    // following ones.
    for (const auto& k : cases) {
        ayar("DVZ_ISLEM1", k.islem1);
        ayar("DVZ_ISLEM2", k.islem2);
        ayar("DVZ_ISLEM3", k.islem3);
        ayar("DVZ_ISLEM4", k.islem4);
        f(h, "KPBDVZ").setValue(k.kpbdvz);
        f(h, "DVZ_HSISLE").setValue(k.hesaba);
        f(h, "DVZ_ALIS").setValue(k.alis);
        f(h, "DVZ_SATIS").setValue(k.satis);
        // The amount goes in as an argument and is not written to the row first, so the expected
        // value can come only from the conversion.
        c->RxDBKPBChange(k.girilen);
        // The tolerance is far below a cent, so an unrounded 333.3333 or a rounded -5.00 would
        // fail here.
        EXPECT_NEAR(f(h, k.hedef).asFloat(), k.beklenen, 1e-9) << k.girilen << ' ' << k.hedef;
        // The conversion must leave the flag set. If it stayed false, the next typed amount would
        // be passed over, as the step after the loop shows.
        EXPECT_TRUE(CariKurHesapSerbest);
    }
    // while a posting writes the amounts the change does not convert
    CariKurHesapSerbest = false;
    // 7.0 is a marker. The last case left KPBDVZ "0" and a selling rate of 3.333, so a conversion
    // of 1.0 would replace it with 3.333.
    f(h, "TUTAR").setValue(7.0);
    c->RxDBKPBChange(1.0);
    EXPECT_EQ(f(h, "TUTAR").asFloat(), 7.0);
    CariKurHesapSerbest = true;
    // a movement that is not in currency is forced to local money
    f(h, "DVZKUL").setValue("0");
    // The row still says KPBDVZ "0" and USD here, so KurlaCarp has to change both itself, and must
    // also bring the currency amount to 0.
    c->KurlaCarp();
    EXPECT_EQ(s(h, "KPBDVZ"), "1");
    EXPECT_TRUE(s(h, "DVZBRM").isEmpty());
    EXPECT_EQ(f(h, "DOVIZ").asFloat(), 0.0);
}

// The three sources hold different rates, so the value found tells where it came from: 28/28.5 is
// yesterday's dated row, 29/29.5 today's dated row and 30/30.5 the currency card.
TEST_F(CariHrk, RatesOfTheMovementDate) {
    TZtAdQuery& h = dovizliHareket();
    const QDate dun = QDate::currentDate().addDays(-1);
    calistir(QStringLiteral("INSERT INTO DOVIZHR (BLDHKODU, SIMGE, ALIS, SATIS, TARIH) VALUES (1, 'USD', 28, 28.5, ?)"), {dun});
    // Today's dated row is a decoy: with today as the movement date, 30.5 from the card must win
    // over its 29.5.
    calistir(QStringLiteral("INSERT INTO DOVIZHR (BLDHKODU, SIMGE, ALIS, SATIS, TARIH) VALUES (2, 'USD', 29, 29.5, ?)"),
             {QDate::currentDate()});
    f(h, "TARIHI").setValue(dun);
    EXPECT_TRUE(c->KurAktar());
    EXPECT_EQ(f(h, "DVZ_ALIS").asFloat(), 28.0);
    EXPECT_EQ(f(h, "DVZ_SATIS").asFloat(), 28.5);
    f(h, "TARIHI").setValue(QDate::currentDate());  // today: the currency card's rates
    EXPECT_TRUE(c->KurAktar());
    EXPECT_EQ(f(h, "DVZ_SATIS").asFloat(), 30.5);
    // A non-zero amount is put in first, so that the 0 checked below proves that KurAktar cleared
    // it when the date was missing.
    f(h, "TUTAR").setValue(5.0);
    f(h, "TARIHI").clear();
    mesajlar.clear();
    EXPECT_FALSE(c->KurAktar());
    EXPECT_EQ(mesajlar.value(0), QString::fromUtf8("Öncelikle İşlem Tarihini Girmelisiniz"));
    EXPECT_EQ(f(h, "TUTAR").asFloat(), 0.0);
}

// Two saves are refused on the same pending row, each by a different check: a missing rate when
// the local amount was typed, then a zero local amount when the currency amount was typed. The row
// stays in Insert state after the first refusal, so it can be changed and posted again.
TEST_F(CariHrk, ASaveWhoseRateWasZeroIsRefusedWithNothingStored) {
    K_CariHrkFormu = nullptr;
    QWidget* w = anaf::GizliForm(QStringLiteral("TK_CariHrkF"));
    ASSERT_TRUE(w);
    TZtAdQuery& h = dovizliHareket();
    CariHrFormAcik = true;  // the form-only checks
    f(h, "TARIHI").setValue(QDate(2026, 3, 2));
    // Both rates are zero, so the result does not depend on which of them the settings choose.
    f(h, "DVZ_ALIS").setValue(0.0);
    f(h, "DVZ_SATIS").setValue(0.0);
    // entered in local money, held on the currency balance
    f(h, "KPBDVZ").setValue("1");
    f(h, "DVZ_HSISLE").setValue("1");
    f(h, "TUTAR").setValue(1000.0);
    // No amount is passed this time; the 1000 just written to TUTAR is what gets converted. At
    // rate 0 that gives DOVIZ 0 without an error, so the refusal is left to the save.
    c->RxDBKPBChange();
    EXPECT_EQ(f(h, "DOVIZ").asFloat(), 0.0);  // typing keeps converting
    mesajlar.clear();
    // The user's message is collected before SilentAbort leaves post, so the exception only stops
    // the save. The text must name both the currency and the movement date, which tell the user
    // which rate to enter.
    EXPECT_THROW(h.post(), db::SilentAbort);
    EXPECT_TRUE(mesajlar.value(0).contains(QStringLiteral("USD"))) << mesajlar.join('|').toStdString();
    EXPECT_TRUE(mesajlar.value(0).contains(QStringLiteral("02.03.2026")));
    // entered in the currency: the amount rule refuses the local 0
    f(h, "KPBDVZ").setValue("0");
    // The other direction: 100 x 0 leaves TUTAR at 0, and the check on the amount answers with its
    // own message, not the one about the rate.
    f(h, "DOVIZ").setValue(100.0);
    c->RxDBKPBChange(100.0);
    EXPECT_EQ(f(h, "TUTAR").asFloat(), 0.0);
    mesajlar.clear();
    EXPECT_THROW(h.post(), db::SilentAbort);
    EXPECT_EQ(mesajlar.value(0), QString::fromUtf8("İşlem Tutarını girmelisiniz!"));
    // Counted in the table, because the dataset still holds the pending row until the cancel
    // below.
    EXPECT_EQ(sql(QStringLiteral("SELECT COUNT(*) FROM CARIHR")).toInt(), 0);
    h.cancel();
    // The form was created but not shown, so the test set this flag by hand and has to take it
    // back itself.
    CariHrFormAcik = false;
}

TEST_F(CariHrk, TheMovementGridShowsTitlesSidesAndPrecisionForEveryAccount) {
    // The order matters: the setting is written, then read by Oku, then applied by Uygula. The
    // grid texts checked below, such as "1.500,00", depend on these two decimals.
    ayar("PRBRHASSAS", "2");
    hassasiyet::Oku(g->Ayar_Ds);
    hassasiyet::Uygula(&hassasiyet::Kayitli);
    const double a = kart("A1", "Ahmet Ticaret"), b = kart("B1", "Mehmet Ticaret");
    // TUTAR_TURU "1" is the debit side, shown as "Borç", and "0" the credit side, shown as
    // "Alacak". One account gets each, so a side left over from the previous account would show.
    hareket(a, "1", 1500);
    hareket(b, "0", 250.5);
    auto* form = qobject_cast<TK_CariHrkF*>(anaf::GizliForm(QStringLiteral("TK_CariHrkF")));
    ASSERT_TRUE(form);
    TZTRXDBGrid& grid = *form->RxDBGrid1;
    CariHrFormAcik = true;  // as while the form shows: the calculated sides are worked out
    // each account's scroll reopens the movements on new default fields
    const struct { const char* kod; const char* tutar; const char* yan; } hesaplar[] = {
        {"A1", "1.500,00", "Borç"}, {"B1", "250,50", "Alacak"}, {"A1", "1.500,00", "Borç"}};
    // A1 is visited twice: coming back to an account must give the same titles, formats and sides
    // as the first visit, although the fields were rebuilt in between.
    for (const auto& h : hesaplar) {
        SCOPED_TRACE(h.kod);
        ASSERT_TRUE(c->Cari_Ds.locate(QStringLiteral("CARIKODU"), QString::fromLatin1(h.kod)));
        // the currency columns are off without currencies, the rest under their titles
        EXPECT_EQ(gridfx::basliklar(grid),
                  QString::fromUtf8("İşlem Tarihi|Vadesi|İşlem Türü|Evrak No|İşl. Tutarı|B/A|Özel Kod|Açıklama|Cr.Hr.Kodu")
                      .split('|'));
        // Each account has a single movement, so row 0 is the whole list. The map goes from column
        // title to shown text, which makes the check independent of column order.
        const QMap<QString, QString> r = gridfx::satir(grid, 0);
        EXPECT_EQ(r.value(QString::fromUtf8("İşl. Tutarı")), QString::fromLatin1(h.tutar));
        EXPECT_EQ(r.value(QStringLiteral("B/A")), QString::fromUtf8(h.yan));
        EXPECT_EQ(r.value(QString::fromUtf8("İşlem Tarihi")), QStringLiteral("01.01.2026"));
    }
}

// The function adim looks at the active modal window, does the step that belongs to it and queues
// itself again. It passes through the search, the entry and the quick balance, then closes the
// form, which lets FormuAc return.
TEST_F(CariHrk, FromTheMenuTheHiddenFormSearchesOnceSavesAndShowsTheBalance) {
    kart("A1", "Ahmet Ticaret");
    // With no account loaded, the form has to ask for one at its first activation, which is the
    // search this test counts.
    c->Cari_Ds.close();
    QWidget* gizli = anaf::GizliForm(QStringLiteral("TK_CariHrkF"));
    ASSERT_TRUE(gizli);
    EXPECT_FALSE(gizli->isVisible());
    auto* form = qobject_cast<TK_CariHrkF*>(gizli);
    int aramalar = 0;
    double bakiyeBorc = -1;
    QString bakiyeYan;
    std::function<void()> adim;
    // 1: the search of the first activation; 2: the entry; 3: the quick balance
    adim = [&] {
        // The search window lies on top of the form. Part of the title in small letters, "ahm", is
        // enough to find "Ahmet Ticaret".
        if (auto* a = qobject_cast<TA_CariAraF*>(QApplication::activeModalWidget())) {
            ++aramalar;
            a->Edit2->setText(QStringLiteral("ahm"));
            a->TamamExecute();
            sonra(adim);
            return;
        }
        if (auto* q = qobject_cast<TA_HizliCariF*>(QApplication::activeModalWidget())) {
            bakiyeBorc = q->EditBorc->Value();
            bakiyeYan = q->LabelBTR->text();
            q->reject();
            sonra(adim);
            return;
        }
        if (QApplication::activeModalWidget() == form && aramalar == 0) {
            sonra(adim);  // the search of the first activation comes next
            return;
        }
        if (!testmodal::is(form)) return;
        TZtAdQuery& h = c->CariHr_Ds;
        // The Insert state marks the entry step. After the save the state is Browse, so the next
        // time the form is on top this block is skipped and the form closes.
        if (h.state() == db::DataSetState::Insert) {
            EXPECT_EQ(s(h, "IS_TURU"), "Havale");  // the settings' defaults
            // The button is clicked instead of setting the field, so that the way from the radio
            // group to TUTAR_TURU is tested too.
            form->DBRadioGroup2->findChild<QButtonGroup*>()->button(0)->click();  // "Borç"
            EXPECT_EQ(s(h, "TUTAR_TURU"), "1");
            const int nakit = form->DBComboBox1->findText(QStringLiteral("Nakit"));
            form->DBComboBox1->setCurrentIndex(nakit);
            // Qt does not emit activated when the index is set from code, so it is emitted by
            // hand. The form reacts to it by filling the cash box name and showing its group.
            emit form->DBComboBox1->activated(nakit);
            EXPECT_EQ(s(h, "KASA_ADI"), "MERKEZ");
            EXPECT_TRUE(form->GroupBoxKASA->isVisibleTo(form));
            form->RxDBKPB->setFocus();
            QTest::keyClicks(form->RxDBKPB, QStringLiteral("1500"));
            form->Kaydet->trigger();
            EXPECT_EQ(h.state(), db::DataSetState::Browse);
            // Queued before the trigger, because the quick balance window is modal: the trigger
            // returns only after a queued step has closed that window.
            sonra(adim);
            form->Bakiye->trigger();  // F9
            return;
        }
        form->close();
    };
    sonra(adim);
    CariHrkKarttan = false;  // the menu's path
    anamenu::FormuAc(QStringLiteral("TK_CariHrkF"));
    // The form becomes active again after the search and after the balance window, and neither may
    // start a second search.
    EXPECT_EQ(aramalar, 1);
    // A cash movement writes two rows: the account movement and its counterpart in KASAHR, both
    // for 1500.
    EXPECT_EQ(sql(QStringLiteral("SELECT TUTAR FROM CARIHR")).toDouble(), 1500.0);
    EXPECT_EQ(sql(QStringLiteral("SELECT KPB_TUTAR FROM KASAHR")).toDouble(), 1500.0);
    EXPECT_EQ(bakiyeBorc, 1500.0);
    EXPECT_EQ(bakiyeYan, QString::fromUtf8("Borç"));
    // hidden again, the same instance, its flags cleared
    EXPECT_FALSE(gizli->isVisible());
    EXPECT_EQ(anaf::GizliForm(QStringLiteral("TK_CariHrkF")), gizli);
    EXPECT_FALSE(CariHrFormAcik);
    EXPECT_FALSE(c->CariHr_Ds.active());
    // QPointer turns null when its widget is destroyed, so it proves that GizliFormlariBirak
    // deletes the form and does not merely hide it.
    QPointer<QWidget> p = gizli;
    anaf::GizliFormlariBirak();
    EXPECT_TRUE(p.isNull());
    EXPECT_EQ(K_CariHrkF, nullptr);
}

// The same road as the menu test, but in currency: ticking the currency box must take USD from the
// account, and choosing currency entry must swap which amount box can be typed in.
TEST_F(CariHrk, AMovementTypedInTheAccountsCurrencyIsConvertedAndStoredInIt) {
    ayar("DVZKUL", "1");
    calistir(QStringLiteral("INSERT INTO DOVIZ (BLDVKODU, SIMGE, ALIS, SATIS) VALUES (1, 'USD', 30, 30.5)"));
    calistir(QStringLiteral("INSERT INTO DOVIZHR (BLDHKODU, SIMGE, ALIS, SATIS, TARIH) VALUES (1, 'USD', 30, 30.5, ?)"),
             {QDate::currentDate()});
    kart("D1", "Dolar Ltd", {{"DVZKUL", "1"}, {"DVZBRM", "USD"}});
    c->Cari_Ds.close();
    auto* form = qobject_cast<TK_CariHrkF*>(anaf::GizliForm(QStringLiteral("TK_CariHrkF")));
    ASSERT_TRUE(form);
    // Tells waiting from finished. Until the save, a step that does not find the entry ready
    // queues itself again; after it, the same branch closes the form.
    bool kaydedildi = false;
    std::function<void()> adim;
    adim = [&] {
        if (auto* a = qobject_cast<TA_CariAraF*>(QApplication::activeModalWidget())) {
            a->Edit2->setText(QStringLiteral("dol"));
            a->TamamExecute();
            sonra(adim);
            return;
        }
        if (!testmodal::is(form) || c->CariHr_Ds.state() != db::DataSetState::Insert) {
            if (!kaydedildi) sonra(adim);
            else form->close();
            return;
        }
        TZtAdQuery& h = c->CariHr_Ds;
        EXPECT_EQ(form->LabelCariDVZ->text(), QStringLiteral("USD"));
        // on its box: the row stretches the check box wider than its text
        if (!form->DBCheckDVZKUL->isChecked())
            QTest::mouseClick(form->DBCheckDVZKUL, Qt::LeftButton, {}, QPoint(6, form->DBCheckDVZKUL->height() / 2));
        EXPECT_EQ(s(h, "DVZKUL"), "1");
        EXPECT_EQ(s(h, "DVZBRM"), "USD") << "the account's currency";
        EXPECT_TRUE(form->GroupBoxDOVIZ->isVisibleTo(form));
        form->DBRadioGroup1->findChild<QButtonGroup*>()->button(1)->click();  // "Döviz"
        // "0" means that the currency amount is the one typed. The local amount then follows from
        // it, so its box is disabled.
        EXPECT_EQ(s(h, "KPBDVZ"), "0");
        EXPECT_TRUE(form->RxDBDVZ->isEnabled());
        EXPECT_FALSE(form->RxDBKPB->isEnabled());
        form->DBRadioGroup2->findChild<QButtonGroup*>()->button(0)->click();  // "Borç"
        const int nakit = form->DBComboBox1->findText(QStringLiteral("Nakit"));
        form->DBComboBox1->setCurrentIndex(nakit);
        emit form->DBComboBox1->activated(nakit);
        form->RxDBDVZ->setFocus();
        QTest::keyClicks(form->RxDBDVZ, QStringLiteral("100"));
        form->Kaydet->trigger();
        EXPECT_EQ(h.state(), db::DataSetState::Browse);
        kaydedildi = true;
        sonra(adim);
    };
    sonra(adim);
    CariHrkKarttan = false;
    anamenu::FormuAc(QStringLiteral("TK_CariHrkF"));
    ASSERT_TRUE(kaydedildi);
    // The three flags are joined into one text: KPBDVZ "0", DVZKUL "1" and "USD" give "01USD".
    EXPECT_EQ(sql(QStringLiteral("SELECT KPBDVZ || DVZKUL || DVZBRM FROM CARIHR")).toString(), QStringLiteral("01USD"));
    EXPECT_EQ(sql(QStringLiteral("SELECT DOVIZ FROM CARIHR")).toDouble(), 100.0);
    const double tutar = sql(QStringLiteral("SELECT TUTAR FROM CARIHR")).toDouble();
    // 100 USD gives 3000 at the buying rate or 3050 at the selling rate. This test leaves the rate
    // choice to the settings, so either is accepted.
    EXPECT_TRUE(tutar == 3000.0 || tutar == 3050.0) << tutar;
    // The cash row must carry the same local amount as the movement, whichever rate was used.
    EXPECT_EQ(sql(QStringLiteral("SELECT KPB_TUTAR FROM KASAHR")).toDouble(), tutar);
}

// The prepared movement lies on the side opposite to the balance. Debit 1500 against credit 1000
// leaves 500 debit, cleared by a credit ("0") of 500; 1000 against 1500 needs a debit ("1") of
// 500. Equal sides give a message and no movement, marked by a null tur.
TEST_F(CariHrk, BalanceTransferPreparesTheMovementThatClearsTheBalance) {
    const struct {
        double borc, alacak;
        const char* tur;
        double tutar;
    } cases[] = {{1500, 1000, "0", 500}, {1000, 1500, "1", 500}, {700, 700, nullptr, 0}};
    auto* form = qobject_cast<TK_CariHrkF*>(anaf::GizliForm(QStringLiteral("TK_CariHrkF")));
    ASSERT_TRUE(form);
    int n = 0;
    for (const auto& k : cases) {
        ++n;
        const double cari = kart(QStringLiteral("B%1").arg(n), QStringLiteral("Bakiye %1").arg(n));
        hareket(cari, "1", k.borc);
        hareket(cari, "0", k.alacak);
        // AktarExecute works on the current account, so it is loaded after its movements are
        // stored. The movements are then closed, and the action has to open them itself.
        ASSERT_TRUE(carif::CariYukle(cari));
        c->CariHr_Ds.close();
        mesajlar.clear();
        form->AktarExecute();
        TZtAdQuery& h = c->CariHr_Ds;
        if (!k.tur) {
            EXPECT_EQ(mesajlar.value(0), QStringLiteral("Bu Cari kartının bakiyesi yok.."));
            continue;
        }
        ASSERT_EQ(h.state(), db::DataSetState::Insert);
        EXPECT_EQ(s(h, "TUTAR_TURU"), k.tur);
        EXPECT_EQ(f(h, "TUTAR").asFloat(), k.tutar);
        EXPECT_EQ(s(h, "KPBDVZ"), "1");
        // The prepared row is dropped so that the next account does not start with a pending
        // movement.
        h.cancel();
    }
}

// The handlers are called directly on the form, which is never shown. The debit and credit sides
// have separate kind lists, and a kind missing from the new side's list is replaced by its
// counterpart.
TEST_F(CariHrk, PaymentKindsFollowTheAmountTypeAndTheBankGroup) {
    kart("P1", "Pos");
    auto* form = qobject_cast<TK_CariHrkF*>(anaf::GizliForm(QStringLiteral("TK_CariHrkF")));
    ASSERT_TRUE(form);
    CariHrFormAcik = true;
    TZtAdQuery& h = c->CariHr_Ds;
    h.open();
    h.append();
    f(h, "TUTAR_TURU").setValue("0");
    f(h, "IS_TURU").setValue(QString::fromUtf8("Kredi Kartı"));
    form->DBRadioGroup2Change();
    // "Kredi Kartı" is not offered on the credit side, so the change of side turns it into "Slip";
    // going back to the debit side below restores it.
    EXPECT_EQ(s(h, "IS_TURU"), "Slip");
    EXPECT_EQ(form->DBComboBox1->findText(QString::fromUtf8("Kredi Kartı")), -1);
    f(h, "TUTAR_TURU").setValue("1");
    form->DBRadioGroup2Change();
    EXPECT_EQ(s(h, "IS_TURU"), QString::fromUtf8("Kredi Kartı"));
    EXPECT_TRUE(form->GroupBoxBANKA->isVisibleTo(form));
    EXPECT_TRUE(form->GroupBoxKKT->isVisibleTo(form));
    EXPECT_FALSE(form->GroupBoxSLT->isVisibleTo(form));
    f(h, "IS_TURU").setValue("Nakit");
    form->DBComboBox1->setCurrentIndex(form->DBComboBox1->findText("Nakit"));
    form->DBComboBox1DataChange();
    EXPECT_EQ(s(h, "KASA_ADI"), "MERKEZ");
    f(h, "IS_TURU").setValue("Havale");
    form->DBComboBox1->setCurrentIndex(form->DBComboBox1->findText("Havale"));
    form->DBComboBox1DataChange();
    // Leaving cash must empty the cash box name that "Nakit" filled in, or a bank transfer would
    // still point to a cash box.
    EXPECT_TRUE(s(h, "KASA_ADI").isEmpty());
    EXPECT_TRUE(form->GroupBoxBANKA->isVisibleTo(form));
    EXPECT_EQ(form->ComboKK->count(), 7);
    EXPECT_EQ(form->ComboSLIP->itemText(5), "Slip");
    // the settings form's kind lists are filled from these two
    form->ComboKK->addItem("T_EK");
    // The extra item shows that the lists are read from the form's combos at the time of the call:
    // seven kinds plus "T_EK" make eight for the debit list, while the credit list stays at seven.
    QComboBox kk, slip;
    EXPECT_TRUE(ayarliste::Doldur(ayarliste::Liste::CariBorcTurleri, kk));
    EXPECT_TRUE(ayarliste::Doldur(ayarliste::Liste::CariAlacakTurleri, slip));
    EXPECT_EQ(kk.count(), 8);
    EXPECT_EQ(kk.itemText(4), QString::fromUtf8("Kredi Kartı"));
    EXPECT_EQ(kk.itemText(7), "T_EK");
    EXPECT_EQ(slip.count(), 7);
    EXPECT_EQ(slip.itemText(5), "Slip");
    // The item was added to the form's own combo, so it is taken out again at its index 7.
    form->ComboKK->removeItem(7);
    h.cancel();
    CariHrFormAcik = false;
}

} // namespace

namespace {

// The movement is filled from outside and the form's change handler is then called with the
// currency box as the sender. 100 x 30.5 must reach TUTAR as 3050 while the form stays hidden.
TEST_F(CariHrk, TheHiddenFormConvertsWhileOthersWriteTheMovement) {
    auto* form = qobject_cast<TK_CariHrkF*>(anaf::GizliForm(QStringLiteral("TK_CariHrkF")));
    ASSERT_TRUE(form);
    ASSERT_FALSE(form->isVisible());
    TZtAdQuery& h = dovizliHareket();
    f(h, "KPBDVZ").setValue("0");
    f(h, "DVZ_HSISLE").setValue("0");
    f(h, "DVZ_SATIS").setValue(30.5);
    f(h, "DOVIZ").setValue(100.0);
    form->RxDBKPBChange(form->RxDBDVZ);  // as the guarantee payment calls it
    EXPECT_EQ(f(h, "TUTAR").asFloat(), 3050.0);
    EXPECT_FALSE(form->isVisible());
    h.cancel();
}

} // namespace
