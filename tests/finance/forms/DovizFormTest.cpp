// The currency card, the rate entry and the rate display: a symbol added
// from a movement's check, the switching between card and entry, the copy
// into the current rates, the check for a past date, "v" per opener and the
// exchange-office write-through.
#include "core/data/ZtMemoryData.h"
#include "finance/forms/K_DovizU.h"
#include "finance/forms/K_KasaHrU.h"
#include "finance/forms/K_KurGirU.h"
#include "platform/db/DataSource.h"
#include "tests/finance/forms/FinansFormFixture.h"
#include "ui/controls/JvCalcEdit.h"
#include "ui/controls/ZtDBControls.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>

namespace {

using namespace finansfx;

// Tests here drive modal forms: a callback handed to sonra is registered first, then the opener is
// called, and the callback works the form and closes it so that the opener can return. When a form
// opens a second one, a further callback is registered just before the step that opens it.
class DovizForm : public FinansFormTest {
protected:
    // Counts the currency cards now on screen by walking the top-level widgets. A card that exists
    // but is hidden is not counted, so 1 means that no second card was opened over the first.
    static int acikKartlar() {
        int n = 0;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (qobject_cast<TK_DovizF*>(w) && w->isVisible()) ++n;
        return n;
    }
    static void yeniKasaHareketi() {
        anamenu::FormuAc(QStringLiteral("TK_KasaHrF"), [](QWidget* f) { anamenu::AlanAyarla(f, "YeniKayit", true); });
    }
};

TEST_F(DovizForm, ASymbolAddedFromAMovementCheckAppearsInTheOpenCashCardThenLocks) {
    // An ASSERT inside a callback leaves just that callback, so the flag set at its very end is
    // what shows that the steps before it were reached.
    bool bitti = false;
    sonra([&] {
        auto* kart = testmodal::active<TK_KasaHrF>();
        ASSERT_TRUE(kart);
        EXPECT_EQ(kart->DBComboDOVIZ->findText(QStringLiteral("EUR")), -1);
        sonra([&] {
            auto* d = testmodal::active<TK_DovizF>();
            ASSERT_TRUE(d);
            TZtAdQuery& dv = g->Doviz_Ds;
            EXPECT_EQ(dv.state(), db::DataSetState::Insert);
            EXPECT_EQ(s(dv, "SIMGE"), QStringLiteral("EUR"));
            EXPECT_TRUE(d->DBEditSIMGE->isEnabled());
            yaz(d->DBEdit1, QStringLiteral("Euro"));
            tus(d->DBEdit1, Qt::Key_F2, Qt::AltModifier);
            EXPECT_EQ(dv.state(), db::DataSetState::Browse);
            EXPECT_FALSE(d->DBEditSIMGE->isEnabled());  // a saved symbol stays
            d->close();
        });
        cevaplar = {mrYes};  // add it now
        EXPECT_TRUE(Doviz_BirimKontrol(QStringLiteral("EUR")));
        EXPECT_NE(kart->DBComboDOVIZ->findText(QStringLiteral("EUR")), -1);
        kasa->KasaHr_Ds.cancel();
        kart->close();
        bitti = true;
    });
    yeniKasaHareketi();
    EXPECT_TRUE(bitti);
    EXPECT_EQ(sql(QStringLiteral("SELECT DOVIZ FROM DOVIZ WHERE SIMGE='EUR'")).toString(), QStringLiteral("Euro"));
    EXPECT_FALSE(DovizKartiAcik);
}

TEST_F(DovizForm, TheRateEntryAskingForTheCardUnderItClosesBackToItWithoutASecondCard) {
    bool dondu = false;
    sonra([&] {
        auto* d = testmodal::active<TK_DovizF>();
        ASSERT_TRUE(d);
        sonra([&] {
            auto* k = testmodal::active<TK_KurGirF>();
            ASSERT_TRUE(k);
            EXPECT_EQ(g->DovizHr_Ds.state(), db::DataSetState::Insert);  // a new rate row
            // Emptied so that index 0 is the answer to the next trigger; value(0) gives an empty
            // string when no message came, which fails the comparison instead of stopping the run.
            mesajlar.clear();
            k->ParaBrm->trigger();  // refused while the row is edited
            EXPECT_EQ(mesajlar.value(0), U("Lütfen Kur Girişini tamamlayınız"));
            // F3 takes the row out of Insert, and that is what lets the second trigger pass where
            // the first was refused.
            tus(k->BitBtn1, Qt::Key_F3);
            EXPECT_EQ(g->DovizHr_Ds.state(), db::DataSetState::Browse);
            k->ParaBrm->trigger();
        });
        d->KurGiris->trigger();
        // back on the one card, which runs its show step again
        EXPECT_FALSE(KurGirisiAcik);
        EXPECT_TRUE(d->isVisible());
        EXPECT_EQ(acikKartlar(), 1);
        EXPECT_FALSE(FormGecisIstendi);
        EXPECT_TRUE(DovizKartiAcik);
        dondu = true;
        d->close();
    });
    DvizSabitleri1Click();
    EXPECT_TRUE(dondu);
    EXPECT_FALSE(DovizKartiAcik);
}

TEST_F(DovizForm, ASavedRateBecomesTheCurrentRateOnlyWithGecerliKurlaraAktar) {
    // The unticked pass has to come first: it leaves the current USD rates at 30 and 30.5, so both
    // passes start from 30. With the order turned round, the second pass would be offered 33.
    for (const bool tik : {false, true}) {
        sonra([&] {
            auto* k = testmodal::active<TK_KurGirF>();
            ASSERT_TRUE(k);
            EXPECT_TRUE(k->CheckGECERLI->isChecked());  // ticked on every show
            k->CheckGECERLI->setChecked(tik);
            yaz(k->DBComboDOVIZ, QStringLiteral("USD"));
            EXPECT_EQ(f(g->DovizHr_Ds, "ALIS").asFloat(), 30.0);  // the current rates as a start
            yaz(k->RxDBALIS, tik ? QStringLiteral("33") : QStringLiteral("31"));
            yaz(k->RxDBSATIS, tik ? QStringLiteral("34") : QStringLiteral("32"));
            tus(k->BitBtn1, Qt::Key_F8);  // saved, the entry closes
        });
        GnlkKurgirii1Click();
        EXPECT_EQ(sql(QStringLiteral("SELECT ALIS FROM DOVIZ WHERE SIMGE='USD'")).toDouble(), tik ? 33.0 : 30.0) << tik;
        EXPECT_EQ(sql(QStringLiteral("SELECT SATIS FROM DOVIZ WHERE SIMGE='USD'")).toDouble(), tik ? 34.0 : 30.5) << tik;
    }
    // Ticked or not, a save adds a rate row: the two passes plus the one row present before make
    // 3.
    EXPECT_EQ(sql(QStringLiteral("SELECT COUNT(*) FROM DOVIZHR WHERE SIMGE='USD'")).toInt(), 3);
    EXPECT_EQ(sql(QStringLiteral("SELECT TARIH FROM DOVIZ WHERE SIMGE='USD'")).toDate(), bugun);
    EXPECT_FALSE(KurGirisiAcik);
}

TEST_F(DovizForm, TheCheckForAPastDayOpensTheEntryOnThatCurrencyAndDayAndThenFindsTheRate) {
    // No rate is stored for this day, so the check has to ask, and the yes queued below opens the
    // entry.
    const QDate gun = bugun.addDays(-3);
    sonra([&] {
        auto* k = testmodal::active<TK_KurGirF>();
        ASSERT_TRUE(k);
        TZtAdQuery& hr = g->DovizHr_Ds;
        EXPECT_EQ(s(hr, "SIMGE"), QStringLiteral("USD"));
        EXPECT_EQ(f(hr, "TARIH").asDate(), gun);
        EXPECT_EQ(f(hr, "SATIS").asFloat(), 30.5);
        // Just the buying rate is typed. The selling rate stays at the offered 30.5, which is why
        // the check then yields 29 and 30.5.
        yaz(k->RxDBALIS, QStringLiteral("29"));
        k->BitBtn1->click();
    });
    cevaplar = {mrYes};  // enter the rate now
    EXPECT_TRUE(Doviz_KurKontrol(QStringLiteral("USD"), gun));
    EXPECT_EQ(KurAlis, 29.0);
    EXPECT_EQ(KurSatis, 30.5);
}

TEST_F(DovizForm, VClearsTheRatesAndRunsTheFetchOfTheOpenerWhoseRowIsShown) {
    calistir(QStringLiteral("INSERT INTO DOVIZHR (BLDHKODU, BLDVKODU, SIMGE, ALIS, SATIS, TARIH) VALUES (1, 1, 'USD', 28, 28.5, ?)"),
             {bugun.addDays(-1)});
    // the cash card: its own fetch for the movement's date
    double alis = -1, gosterilen = -1;
    sonra([&] {
        auto* kart = testmodal::active<TK_KasaHrF>();
        ASSERT_TRUE(kart);
        TZtAdQuery& h = kasa->KasaHr_Ds;
        f(h, "DVZKUL").setValue(QStringLiteral("1"));
        f(h, "DVZBRM").setValue(QStringLiteral("USD"));
        // Yesterday's row holds 28 while the current rate is 30, so a result of 28 shows that the
        // fetch went by the movement's date.
        f(h, "TARIHI").setValue(bugun.addDays(-1));
        f(h, "DVZ_ALIS").setValue(1.0);
        kart->KHDovizAyar();
        sonra([&] {
            auto* k = testmodal::active<TK_KurGosterF>();
            ASSERT_TRUE(k);
            EXPECT_TRUE(k->Panel1->isVisibleTo(k));
            k->SpeedButton1->click();
            // The rate is read twice: here in the display before it closes, and below in the
            // movement after BitBtnKurClick returns. Both variables start at -1, so a callback
            // that never ran fails the comparison.
            gosterilen = k->RxDBALIS->Value();
            k->KapatExecute();
        });
        kart->BitBtnKurClick();
        alis = f(h, "DVZ_ALIS").asFloat();
        h.cancel();
        kart->close();
    });
    yeniKasaHareketi();
    EXPECT_EQ(alis, 28.0);
    EXPECT_EQ(gosterilen, 28.0);

    // a memory-table opener: its own fetch, nothing else's
    TZtMemoryData t;
    t.addField(QStringLiteral("TARIHI"), db::FieldType::Date, 0);
    t.addField(QStringLiteral("DVZBRM"), db::FieldType::String, 4);
    t.addField(QStringLiteral("DVZ_ALIS"), db::FieldType::Float, 0);
    t.addField(QStringLiteral("DVZ_SATIS"), db::FieldType::Float, 0);
    t.open();
    t.append();
    f(t, "DVZ_ALIS").setValue(5.0);
    f(t, "DVZ_SATIS").setValue(6.0);
    t.post();
    db::DataSource ts(&t);
    // Stays empty unless the fetch runs, so comparing it with two zeros checks both that the fetch
    // ran and that 5 and 6 had been cleared by then.
    QList<double> fetchde;
    sonra([&] {
        auto* k = testmodal::active<TK_KurGosterF>();
        ASSERT_TRUE(k);
        k->SpeedButton1->click();
        k->KapatExecute();
    });
    // The display gets the data source and the fetch to run on "v"; 7 and 8 match no stored rate,
    // so finding them afterwards shows that nothing else filled the row.
    KurGoster(ts, [&] {
        fetchde = {f(t, "DVZ_ALIS").asFloat(), f(t, "DVZ_SATIS").asFloat()};  // cleared before the fetch
        f(t, "DVZ_ALIS").setValue(7.0);
        f(t, "DVZ_SATIS").setValue(8.0);
    });
    EXPECT_EQ(fetchde, (QList<double>{0.0, 0.0}));
    EXPECT_EQ(f(t, "DVZ_ALIS").asFloat(), 7.0);
    EXPECT_EQ(f(t, "DVZ_SATIS").asFloat(), 8.0);
    EXPECT_FALSE(KurGosterAcik);
}

// Takes the exchange form's place: the display reads and writes its rates and date through this
// interface, and the plain public members let the test see at once what was written.
struct Buro : IDovizBurosuKurlari {
    QDate tarih{2026, 12, 16};
    double alis = 10, satis = 11;
    int yenile = 0;
    QDate Tarih() const override { return tarih; }
    double Alis() const override { return alis; }
    double Satis() const override { return satis; }
    QString Simge() const override { return QStringLiteral("USD"); }
    void TarihYaz(const QDate& t) override { tarih = t; }
    void AlisYaz(double k) override { alis = k; }
    void SatisYaz(double k) override { satis = k; }
    // Changes the date and both rates together and counts its calls, so a display that misses one
    // of them or refreshes twice is noticed. From 1 December the date goes to 30 November.
    void KurlariYenile() override {
        ++yenile;
        alis = 20;
        satis = 21;
        tarih = tarih.addDays(-1);
    }
};

TEST_F(DovizForm, InExchangeOfficeModeEditsWriteThroughAndVTakesTheFormsRatesBack) {
    Buro b;
    sonra([&] {
        auto* k = testmodal::active<TK_KurGosterF>();
        ASSERT_TRUE(k);
        // isVisibleTo asks whether the panel would show along with the form, so the result rests
        // on the panel's own setting and not on the form being on screen.
        EXPECT_TRUE(k->Panel2->isVisibleTo(k));
        EXPECT_FALSE(k->Panel1->isVisibleTo(k));
        EXPECT_EQ(k->LabelSIMGE->text(), QStringLiteral("USD"));
        EXPECT_EQ(k->CurrencyEditALIS->Value(), 10.0);
        yaz(k->CurrencyEditALIS, QStringLiteral("12"));
        EXPECT_EQ(b.alis, 12.0);
        yaz(k->CurrencyEditSATIS, QStringLiteral("13"));
        EXPECT_EQ(b.satis, 13.0);
        k->RxDateEditTARIH->setDate(QDate(2026, 12, 1));
        EXPECT_EQ(b.tarih, QDate(2026, 12, 1));
        k->SpeedButton2->click();
        EXPECT_EQ(b.yenile, 1);
        EXPECT_EQ(k->CurrencyEditALIS->Value(), 20.0);
        EXPECT_EQ(k->CurrencyEditSATIS->Value(), 21.0);
        EXPECT_EQ(k->RxDateEditTARIH->date(), QDate(2026, 11, 30));
        EXPECT_EQ(b.tarih, QDate(2026, 11, 30));  // shown, not written back
        k->KapatExecute();
    });
    KurGoster(b);
    // Still 1 after closing: leaving the display does not refresh the rates again.
    EXPECT_EQ(b.yenile, 1);
}

} // namespace
