// The trip expense card opened from the trip card ("Sevk Detayları") on a
// fresh year database: the kilometre panel and the totals per currency (and
// their refresh after a save), the currency conversion both ways, the rate
// lookup without a date, the refusals of a save and the focus they leave,
// the cash-desk list's keys, the cash movement of a saved row and the close
// question.
#include "tests/documents/invoice/forms/FaturaFormFixture.h"

#include "finance/FinansOrtak.h"
#include "service/nakliye/D_NakliyeU.h"
#include "service/nakliye/forms/K_NakHarcamaU.h"
#include "service/nakliye/forms/K_NakSevkU.h"
#include "service/nakliye/forms/NakliyeTanimFormlari.h"
#include "ui/controls/JvCalcEdit.h"
#include "ui/controls/ZtDBControls.h"
#include "ui/grid/ZTRXDBGrid.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QToolBar>
#include <QToolButton>

namespace {

using namespace faturaformfx;

// Runs the expense card the way a user reaches it, from the menu through the trip card. SetUp
// stores trips and expenses with plain SQL, kartta() opens both cards and runs the test's steps
// inside the inner one, and the small helpers type, click and read the shared datasets. Checks
// made after kartta() returns look at the database with the cards closed.
class NakliyeHarcama : public FaturaFormTest {
protected:
    void SetUp() override {
        FaturaFormTest::SetUp();
        // A failed ASSERT in the base SetUp returns only from that function, so without this line
        // the inserts would run on a half-built fixture.
        if (HasFatalFailure()) return;
        calistir(QStringLiteral("INSERT INTO KASA (BLKSKODU, KASA_ADI, YETKILISI) VALUES (50, 'MERKEZ', 'x')"));
        calistir(QStringLiteral("INSERT INTO KASA (BLKSKODU, KASA_ADI, YETKILISI) VALUES (51, 'SUBE', 'x')"));
        // three trips: two rows, one row, none
        for (int i : {1, 2, 3})
            calistir(QStringLiteral("INSERT INTO NAK_SEVK (BLNK_SVKODU, TARIH, SEVK_NO) VALUES (?, '2026-01-10', ?)"),
                     {i, QStringLiteral("S-%1").arg(i)});
        // Type "1" is an expense and "0" an income. Trip 1 so has 100 out and 300 in, at 12500 and
        // 13120 km; trip 3 stays empty for the tests that add their own rows.
        satir(1, 1, "1", 100, 12500);
        satir(2, 1, "0", 300, 13120);
        satir(3, 2, "1", 50, 5000);
        // Moves the generator past the keys given by hand here and in the tests (1 to 3, 10 to
        // 14), so that a row saved from the card can't collide with them.
        calistir(QStringLiteral("ALTER SEQUENCE NAK_HAR_GEN RESTART WITH 100"));
        nak = std::make_unique<TD_Nakliye>();
        NakliyeTanimFormlariniKaydet();
        anamenu::DurumYenile(p->Ana->menuBar());
    }
    void TearDown() override {
        // Closes a card that a failed test may have left open before the module whose datasets it
        // uses is destroyed.
        testmodal::closeActive();
        nak.reset();
        FaturaFormTest::TearDown();
    }
    // Stores an expense directly, without the module's checks and without a cash movement. The
    // currency flag DVZKUL follows from dvzbrm: "1" when a currency is given, "0" otherwise.
    void satir(int no, int sevk, const char* tur, double tutar, double km, const QVariant& dvzbrm = {},
               double dvzTutar = 0) {
        calistir(QStringLiteral("INSERT INTO NAK_HARCAMA (BLHARKODU, BLNK_SVKODU, TARIHI, TUTAR_TURU, TUTAR, AKTIF_KM, "
                                "DVZBRM, DVZ_TUTAR, DVZKUL, KPBDVZ) VALUES (?, ?, '2026-01-10', ?, ?, ?, ?, ?, ?, '1')"),
                 {no, sevk, QString::fromLatin1(tur), tutar, km, dvzbrm, dvzTutar,
                  dvzbrm.isNull() ? QStringLiteral("0") : QStringLiteral("1")});
    }
    static db::DataSet& sevk() { return D_Nakliye->Sevk_Ds; }
    static db::DataSet& har() { return D_Nakliye->NakHarcama_Ds; }
    static QString m(const char* n) { return har().fieldByName(QString::fromLatin1(n)).asString(); }
    static double d(const char* n) { return har().fieldByName(QString::fromLatin1(n)).asFloat(); }
    // Sends the key to the focused control if it lies inside the form, as a real key press would
    // go, and to the form itself otherwise. The shortcuts are so tested from wherever the focus
    // is.
    static void tus(QWidget& f, Qt::Key k, Qt::KeyboardModifiers md = Qt::NoModifier) {
        QWidget* w = QApplication::focusWidget();
        QTest::keyClick(w && f.isAncestorOf(w) ? w : &f, k, md);
        QApplication::processEvents();
    }
    // Text typed into a control, then Tab so that it reaches its field.
    static void yaz(QWidget* w, const QString& t) {
        w->setFocus();
        // The old text is selected first so that the typing replaces it instead of being added to
        // it.
        if (auto* e = qobject_cast<QLineEdit*>(w)) e->selectAll();
        QTest::keyClicks(w, t);
        QTest::keyClick(w, Qt::Key_Tab);
        QApplication::processEvents();
    }
    static void radyo(QGroupBox* g, const QString& metin) {
        // Clicks near the left edge at half height, where the round mark is, because a group's
        // button may be wider than its text.
        for (QRadioButton* r : g->findChildren<QRadioButton*>())
            if (r->text() == metin) return QTest::mouseClick(r, Qt::LeftButton, {}, QPoint(6, r->height() / 2));
        ADD_FAILURE() << "no option " << metin.toStdString();
    }
    // The trip card from the menu on trip Sevk, then its "Sevk Detayları" with
    // a click; Is runs on the expense card, which is then closed (a pending
    // row given up).
    void kartta(int Sevk, std::function<void(TK_NakHarcamaF&)> Is) {
        // Tells the trip card which trip to show, so it must be set before the card is opened.
        AcilacakNakliyeKodu = Sevk;
        formdaAc<TK_NakSevkF>("SevkKayt1", &NakliyeHarcama::sevk, [&](TK_NakSevkF& k) {
            bool acildi = false;
            // Prepared before the click, because the expense card opens, runs Is and closes again
            // while the click is being handled.
            acilinca<TK_NakHarcamaF>([&](TK_NakHarcamaF* h) {
                // If another window came up in place of the expense card, it is closed so that the
                // test fails instead of hanging.
                if (!h) return (void)testmodal::closeActive();
                acildi = true;
                QApplication::setActiveWindow(h);
                EXPECT_EQ(K_NakHarcamaF, h);
                Is(*h);
                // Is may have closed the card itself, as the tests of the close question do; then
                // nothing is left to give up here.
                if (!h->isVisible()) return;
                // Closing with an unsaved row asks a question. The No is queued only in that case,
                // so no unused answer stays behind.
                if (har().active() && har().editing()) cevaplar = {mrNo};
                h->close();
                EXPECT_FALSE(h->isVisible());
            });
            QWidget* b = k.findChild<QToolBar*>(QStringLiteral("ToolBar1"))->widgetForAction(k.SevkDetaylari);
            ASSERT_TRUE(b);
            QTest::mouseClick(b, Qt::LeftButton);
            QApplication::processEvents();
            EXPECT_TRUE(acildi) << mesajlar.join('|').toStdString();
            EXPECT_EQ(K_NakHarcamaF, nullptr) << "cleared once the card is closed";
        });
    }
    // The totals rows as "symbol income/expense/balance/side/count".
    static QStringList toplamlar(TK_NakHarcamaF& h) {
        // Walks the card's totals rows and sorts the texts, so the expected lists don't depend on
        // the order of the currencies. Income 300 and expense 100 in two rows read "TL
        // 300/100/200/Borç/2".
        QStringList r;
        for (h.Alt_T.first(); !h.Alt_T.eof(); h.Alt_T.next()) {
            const auto a = [&](const char* n) -> db::Field& { return h.Alt_T.fieldByName(QString::fromLatin1(n)); };
            r << QStringLiteral("%1 %2/%3/%4/%5/%6")
                     .arg(a("DVZBRM_STR").asString())
                     .arg(a("GELIR").asFloat())
                     .arg(a("GIDER").asFloat())
                     .arg(a("BAKIYE").asFloat())
                     .arg(a("BTR").asString())
                     .arg(a("COUNT").asInteger());
        }
        r.sort();
        return r;
    }
    static bool kolonGizli(TZTRXDBGrid* g, const char* alan) {
        return g->isColumnHidden(g->ColumnByFieldName(QString::fromLatin1(alan)));
    }
    // A new row with the values the save asks for (the date, stop and name; a cash desk).
    static void yeniSatir(TK_NakHarcamaF& h, const QString& tarih = QStringLiteral("15.01.2026")) {
        // Ctrl+F2 starts the row. An empty tarih leaves the date blank, and the amount and cash
        // desk are left to the caller, who must give a desk before a save can succeed.
        tus(h, Qt::Key_F2, Qt::ControlModifier);
        ASSERT_EQ(har().state(), db::DataSetState::Insert);
        if (!tarih.isEmpty()) yaz(h.DBDateEditTARIHI, tarih);
        yaz(h.DBEditDURAK_YERI, QStringLiteral("Ankara"));
        yaz(h.DBEditHARCAMA_ADI, QStringLiteral("Yakit"));
    }

    std::unique_ptr<TD_Nakliye> nak;
};

TEST_F(NakliyeHarcama, TheKilometrePanelAndCountFollowTheTripsRows) {
    // The distance is the highest reading less the lowest: 13120 - 12500 = 620. With one row or
    // none there is nothing to subtract and it shows 0.
    const struct {
        int sevk;
        const char *sayi, *km;
    } cases[] = {
        {1, "2", "620"},  // 12 500 and 13 120 km
        {2, "1", "0"},    // one row
        {3, "0", "0"},    // no rows
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.sevk);
        kartta(c.sevk, [&](TK_NakHarcamaF& h) {
            EXPECT_EQ(h.StatusPanel1->text(), QString::fromLatin1(c.sayi));
            EXPECT_EQ(h.StatusPanel3->text(), QStringLiteral("Toplam Harcanan Km"));
            EXPECT_EQ(h.StatusPanel4->text(), QString::fromLatin1(c.km));
            EXPECT_EQ(h.KmMetni(), QString::fromLatin1(c.km));
            EXPECT_EQ(har().recordCount(), QString::fromLatin1(c.sayi).toInt()) << "only the trip's rows";
            EXPECT_EQ(h.PageControl1->currentWidget(), h.TabSheet1);
        });
    }
}

TEST_F(NakliyeHarcama, TotalsWithCurrencyUseOffAreOneLocalRowAndFollowASave) {
    kartta(1, [&](TK_NakHarcamaF& h) {
        // With currency use off there is a single TL row: 300 in less 100 out leaves 200 on the
        // Borç side.
        EXPECT_EQ(toplamlar(h), QStringList{U("TL 300/100/200/Borç/2")});
        EXPECT_FALSE(h.DBCheckDVZKUL->isVisibleTo(&h));
        EXPECT_FALSE(h.GroupDOVIZ->isVisibleTo(&h));
        for (const char* a : {"DVZ_TUTAR", "DVZBRM"}) EXPECT_TRUE(kolonGizli(h.ZTRXDBGrid1, a)) << a;
        EXPECT_TRUE(kolonGizli(h.ZTRXDBGrid2, "DVZBRM_STR"));
        EXPECT_FALSE(kolonGizli(h.ZTRXDBGrid1, "TUTAR"));
        // a new expense of 250 saved: the totals and panels follow
        yeniSatir(h);
        yaz(h.RxTUTAR, QStringLiteral("250"));
        yaz(h.RxAKTIF_KM, QStringLiteral("13500"));
        // The desk has to be chosen, since an open card refuses a save without one.
        sec(h.DBComboKASA, QStringLiteral("MERKEZ"));
        tus(h, Qt::Key_F2, Qt::AltModifier);
        ASSERT_EQ(har().state(), db::DataSetState::Browse) << mesajlar.join('|').toStdString();
        // The new 250 brings the expenses to 350 against an income of 300, so the balance turns to
        // 50 on the other side, Alacak, over three rows.
        EXPECT_EQ(toplamlar(h), QStringList{U("TL 300/350/50/Alacak/3")});
        EXPECT_EQ(h.StatusPanel1->text(), QStringLiteral("3"));
        // 13500 - 12500 = 1000, shown with a point between the thousands.
        EXPECT_EQ(h.StatusPanel4->text(), QStringLiteral("1.000"));
    });
}

TEST_F(NakliyeHarcama, TotalsWithCurrencyUseOnGiveARowPerCurrency) {
    // Set before the card is opened, so that it opens with the currency controls and columns
    // shown.
    ayar("DVZKUL", "1");
    calistir(QStringLiteral("INSERT INTO DOVIZ (BLDVKODU, SIMGE, DOVIZ, ALIS, SATIS) VALUES (1, 'USD', 'Dolar', 30, 30.5)"));
    calistir(QStringLiteral("INSERT INTO DOVIZ (BLDVKODU, SIMGE, DOVIZ, ALIS, SATIS) VALUES (2, 'EUR', 'Avro', 33, 34)"));
    // The USD expenses add up to 10 + 2 = 12 and the EUR income is 5. Their local values 305, 61
    // and 170 must not enter the TL row, which has just 90 in and 40 out.
    satir(10, 3, "1", 305, 0, QStringLiteral("USD"), 10);
    satir(11, 3, "1", 61, 0, QStringLiteral("USD"), 2);
    satir(12, 3, "0", 170, 0, QStringLiteral("EUR"), 5);
    satir(13, 3, "1", 40, 0);
    satir(14, 3, "0", 90, 0);
    kartta(3, [&](TK_NakHarcamaF& h) {
        // the foreign rows sum DVZ_TUTAR, the local row TUTAR of the rows without currency
        EXPECT_EQ(toplamlar(h), (QStringList{U("EUR 5/0/5/Borç/1"), U("TL 90/40/50/Borç/2"), U("USD 0/12/12/Alacak/2")}));
        EXPECT_TRUE(h.DBCheckDVZKUL->isVisibleTo(&h));
        for (const char* a : {"DVZ_TUTAR", "DVZBRM"}) EXPECT_FALSE(kolonGizli(h.ZTRXDBGrid1, a)) << a;
        EXPECT_EQ(ogeler(h.ComboDVZBRM), (QStringList{QStringLiteral("USD"), QStringLiteral("EUR")}));
    });
}

TEST_F(NakliyeHarcama, AForeignAmountConvertsAtTheDatesRateAndBackByDivision) {
    ayar("DVZKUL", "1");
    ayar("DVZ_ISLEM3", "0");
    ayar("DVZ_ISLEM2", "0");
    // The currency card holds 99 and the rate of 15 January 30.5, so a conversion that took the
    // wrong source would show at once: 9900 instead of 3050.
    calistir(QStringLiteral("INSERT INTO DOVIZ (BLDVKODU, SIMGE, DOVIZ, ALIS, SATIS) VALUES (1, 'USD', 'Dolar', 99, 99)"));
    calistir(QStringLiteral("INSERT INTO DOVIZHR (BLDHKODU, BLDVKODU, SIMGE, ALIS, SATIS, TARIH) "
                            "VALUES (1, 1, 'USD', 30, 30.5, '2026-01-15')"));
    kartta(3, [&](TK_NakHarcamaF& h) {
        yeniSatir(h);
        EXPECT_FALSE(h.GroupDOVIZ->isVisibleTo(&h)) << "a row without currency";
        // Ticking the box is enough: the only currency and the selling rate of the row's date are
        // filled in without further input.
        tikla(h.DBCheckDVZKUL);
        EXPECT_EQ(m("DVZKUL"), QStringLiteral("1"));
        EXPECT_EQ(m("DVZBRM"), QStringLiteral("USD"));
        EXPECT_EQ(d("DVZ_SATIS"), 30.5) << "the rate of the row's date";
        EXPECT_TRUE(h.GroupDOVIZ->isVisibleTo(&h));
        EXPECT_TRUE(h.DBRadioKPBDVZ->isVisibleTo(&h));
        // This choice decides which amount is typed and which is calculated; the calculated one is
        // locked so that the two can't disagree.
        radyo(h.DBRadioKPBDVZ, U("Döviz"));
        EXPECT_EQ(m("KPBDVZ"), QStringLiteral("0"));
        EXPECT_TRUE(h.RxDVZ_TUTAR->isEnabled());
        EXPECT_FALSE(h.RxTUTAR->isEnabled());
        yaz(h.RxDVZ_TUTAR, QStringLiteral("100"));
        // 100 at the selling rate of 30.5 gives 3050.
        EXPECT_EQ(d("TUTAR"), 3050.0);
        radyo(h.DBRadioKPBDVZ, U("KPB"));
        EXPECT_EQ(m("KPBDVZ"), QStringLiteral("1"));
        EXPECT_TRUE(h.RxTUTAR->isEnabled());
        EXPECT_FALSE(h.RxDVZ_TUTAR->isEnabled());
        yaz(h.RxTUTAR, QStringLiteral("610"));
        // The other way round the local amount is divided by the rate: 610 / 30.5 = 20.
        EXPECT_EQ(d("DVZ_TUTAR"), 20.0);
        // the box cleared: the row is local money again
        tikla(h.DBCheckDVZKUL);
        // Clearing the box has to undo every currency value, or the row would still count as
        // foreign in the totals per currency.
        EXPECT_EQ(m("DVZKUL"), QStringLiteral("0"));
        EXPECT_TRUE(har().fieldByName(QStringLiteral("DVZBRM")).isNull());
        EXPECT_EQ(d("DVZ_TUTAR"), 0.0);
        EXPECT_EQ(m("KPBDVZ"), QStringLiteral("1"));
        EXPECT_FALSE(h.GroupDOVIZ->isVisibleTo(&h));
        EXPECT_TRUE(mesajlar.isEmpty()) << mesajlar.join('|').toStdString();
    });
}

TEST_F(NakliyeHarcama, ACurrencyChosenBeforeTheDateIsRefusedWithBothAmountsZero) {
    ayar("DVZKUL", "1");
    calistir(QStringLiteral("INSERT INTO DOVIZ (BLDVKODU, SIMGE, DOVIZ, ALIS, SATIS) VALUES (1, 'USD', 'Dolar', 30, 30.5)"));
    kartta(3, [&](TK_NakHarcamaF& h) {
        // The empty text leaves the date blank, and without a date no rate can be looked up.
        yeniSatir(h, {});
        yaz(h.RxTUTAR, QStringLiteral("500"));
        // Starts from another page, so the check further down proves that the card itself turned
        // back to the page with the date.
        h.PageControl1->setCurrentWidget(h.TabSheet3);
        tikla(h.DBCheckDVZKUL);
        EXPECT_EQ(mesajlar, QStringList{U("Öncelikle İşlem Tarihini Girmelisiniz")});
        // The 500 typed before is set to zero together with the foreign amount, so no amount is
        // left standing without a rate.
        EXPECT_EQ(d("TUTAR"), 0.0);
        EXPECT_EQ(d("DVZ_TUTAR"), 0.0);
        EXPECT_EQ(h.PageControl1->currentWidget(), h.TabSheet1);
        mesajlar.clear();
        // Choosing a currency from the list is a second way to the rate lookup and must be refused
        // with the same message.
        sec(h.ComboDVZBRM, QStringLiteral("USD"));
        EXPECT_EQ(mesajlar, QStringList{U("Öncelikle İşlem Tarihini Girmelisiniz")});
    });
}

TEST_F(NakliyeHarcama, ASaveMissingAValueIsRefusedWithTheFocusOnIt) {
    const struct {
        const char* bos;  // the value left out
        const char* mesaj;
    } cases[] = {
        {"TARIHI", "Detay veya Harcama Tarihini Girmelisiniz..."},
        {"DURAK_YERI", "Duraklama Yerini Girmelisiniz..."},
        {"HARCAMA_ADI", "Detay veya Harcama Adını Girmelisiniz..."},
        {"KASA_ADI", "Kasa Adını Girmelisiniz..."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.bos);
        kartta(3, [&](TK_NakHarcamaF& h) {
            const QString bos = QString::fromLatin1(c.bos);
            tus(h, Qt::Key_F2, Qt::ControlModifier);
            // Fills every value except the one under test, so the single expected message can come
            // from that gap alone.
            if (bos != QLatin1String("TARIHI")) yaz(h.DBDateEditTARIHI, QStringLiteral("15.01.2026"));
            if (bos != QLatin1String("DURAK_YERI")) yaz(h.DBEditDURAK_YERI, QStringLiteral("Ankara"));
            if (bos != QLatin1String("HARCAMA_ADI")) yaz(h.DBEditHARCAMA_ADI, QStringLiteral("Yakit"));
            if (bos != QLatin1String("KASA_ADI")) sec(h.DBComboKASA, QStringLiteral("MERKEZ"));
            yaz(h.RxTUTAR, QStringLiteral("75"));
            // The save is started from the third page; a control on a hidden page can't take the
            // focus, so the card has to turn to the first page before it moves there.
            h.PageControl1->setCurrentWidget(h.TabSheet3);
            mesajlar.clear();
            tus(h, Qt::Key_F2, Qt::AltModifier);
            EXPECT_EQ(mesajlar, QStringList{U(c.mesaj)});
            EXPECT_EQ(har().state(), db::DataSetState::Insert);
            EXPECT_EQ(h.PageControl1->currentWidget(), h.TabSheet1);
            QWidget* odak = bos == QLatin1String("TARIHI")        ? static_cast<QWidget*>(h.DBDateEditTARIHI)
                            : bos == QLatin1String("DURAK_YERI")  ? static_cast<QWidget*>(h.DBEditDURAK_YERI)
                            : bos == QLatin1String("HARCAMA_ADI") ? static_cast<QWidget*>(h.DBEditHARCAMA_ADI)
                                                                  : h.DBComboKASA;
            // A control made of several parts gives the focus to one of its children, which is why
            // being an ancestor of the focused widget is enough.
            EXPECT_TRUE(odak->hasFocus() || odak->isAncestorOf(QApplication::focusWidget()));
        });
        // kartta() gave the pending row up with No, so neither the expense nor a cash movement may
        // be stored.
        EXPECT_EQ(sql(QStringLiteral("SELECT COUNT(*) FROM NAK_HARCAMA WHERE BLNK_SVKODU=3")).toInt(), 0);
        EXPECT_EQ(sql(QStringLiteral("SELECT COUNT(*) FROM KASAHR")).toInt(), 0);
    }
}

TEST_F(NakliyeHarcama, TheCashDeskListTakesNoTypingAndDeleteClearsIt) {
    kartta(3, [&](TK_NakHarcamaF& h) {
        EXPECT_EQ(ogeler(h.DBComboKASA), (QStringList{QStringLiteral("KASA1"), QStringLiteral("MERKEZ"), QStringLiteral("SUBE")}));
        yeniSatir(h);
        yaz(h.RxTUTAR, QStringLiteral("75"));
        // Up and Down choose from the list
        h.DBComboKASA->setFocus();
        // From KASA1 at index 0, two steps down reach SUBE and one step up goes back to MERKEZ, so
        // both keys are proved by one result.
        h.DBComboKASA->setCurrentIndex(0);
        QTest::keyClick(h.DBComboKASA, Qt::Key_Down);
        QTest::keyClick(h.DBComboKASA, Qt::Key_Down);
        QTest::keyClick(h.DBComboKASA, Qt::Key_Up);
        QTest::keyClick(h.DBComboKASA, Qt::Key_Tab);
        QApplication::processEvents();
        EXPECT_EQ(m("KASA_ADI"), QStringLiteral("MERKEZ"));
        h.DBComboKASA->setFocus();
        // The s would jump to SUBE in an ordinary list that searches by first letter; here the
        // choice must stay at MERKEZ.
        QTest::keyClicks(h.DBComboKASA, QStringLiteral("s1"));
        QTest::keyClick(h.DBComboKASA, Qt::Key_Tab);
        QApplication::processEvents();
        EXPECT_EQ(m("KASA_ADI"), QStringLiteral("MERKEZ")) << "typed characters do nothing";
        EXPECT_EQ(h.DBComboKASA->currentText(), QStringLiteral("MERKEZ"));
        h.DBComboKASA->setFocus();
        // Delete is the key that empties the desk. The save that follows must then be refused as
        // if none had ever been chosen.
        QTest::keyClick(h.DBComboKASA, Qt::Key_Delete);
        QApplication::processEvents();
        EXPECT_EQ(m("KASA_ADI"), QString());
        EXPECT_EQ(h.DBComboKASA->currentText().trimmed(), QString());
        mesajlar.clear();
        tus(h, Qt::Key_F2, Qt::AltModifier);
        EXPECT_EQ(mesajlar, QStringList{U("Kasa Adını Girmelisiniz...")});
        EXPECT_EQ(har().state(), db::DataSetState::Insert);
        EXPECT_TRUE(h.DBComboKASA->hasFocus());
    });
}

TEST_F(NakliyeHarcama, ASavedRowPostsItsCashMovementAndTheCloseAsks) {
    kartta(3, [&](TK_NakHarcamaF& h) {
        yeniSatir(h);
        yaz(h.DBEditACIKLAMA1, QStringLiteral("Ma'zot"));  // the apostrophe is dropped
        yaz(h.DBEditOZELKOD1, QStringLiteral("OK1"));
        yaz(h.RxTUTAR, QStringLiteral("250"));
        sec(h.DBComboKASA, QStringLiteral("SUBE"));
        tus(h, Qt::Key_F2, Qt::AltModifier);
        ASSERT_EQ(har().state(), db::DataSetState::Browse) << mesajlar.join('|').toStdString();
        // a change left pending: No gives it up and the card closes
        yaz(h.RxTUTAR, QStringLiteral("300"));
        ASSERT_EQ(har().state(), db::DataSetState::Edit);
        mesajlar.clear();
        // Queued before the close, which asks because the amount was changed to 300 after the
        // save.
        cevaplar = {mrNo};
        h.close();
        EXPECT_FALSE(h.isVisible());
        EXPECT_EQ(mesajlar.size(), 1);
    });
    // Read from the database after both cards are closed, so the checks see what was stored and
    // not what a dataset still holds.
    const QVariant kh = sql(QStringLiteral("SELECT BLKHKODU FROM NAK_HARCAMA WHERE BLNK_SVKODU=3"));
    ASSERT_GT(kh.toDouble(), 0);
    // The saved 250 and not the 300 that was given up.
    EXPECT_EQ(sql(QStringLiteral("SELECT TUTAR FROM NAK_HARCAMA WHERE BLNK_SVKODU=3")).toDouble(), 250.0);
    // Reads one column of the movement linked to the expense. It uses the key kh found above, so
    // later calls show whether that same row was changed.
    const auto k = [&](const char* a) {
        return sql(QStringLiteral("SELECT %1 FROM KASAHR WHERE BLKHKODU=?").arg(QLatin1String(a)), {kh});
    };
    EXPECT_EQ(k("KASA_ADI").toString(), QStringLiteral("SUBE"));
    EXPECT_EQ(k("KPB_TUTAR").toDouble(), 250.0);
    EXPECT_EQ(k("IS_TURU").toString(), QStringLiteral("1"));
    EXPECT_EQ(k("TARIHI").toDate(), QDate(2026, 1, 15));
    // Stop, name and note joined as the module does it; the note was typed as Ma'zot and stored
    // without its apostrophe.
    EXPECT_EQ(k("ACIKLAMA").toString(), QStringLiteral("Ankara - Yakit - Mazot"));
    EXPECT_EQ(k("OZEL_KODU").toString(), QStringLiteral("OK1"));
    EXPECT_EQ(sql(QStringLiteral("SELECT COUNT(*) FROM KASAHR")).toInt(), 1);

    // saved again with Yes to the close question: the same movement is updated
    kartta(3, [&](TK_NakHarcamaF& h) {
        yaz(h.RxTUTAR, QStringLiteral("300"));
        // Yes saves the pending change as part of closing, so the card must close without a
        // further message holding it open.
        cevaplar = {mrYes};
        h.close();
        EXPECT_FALSE(h.isVisible()) << mesajlar.join('|').toStdString();
    });
    // The movement under the old key now holds 300 and is still the only one, so the second save
    // updated it and added none.
    EXPECT_EQ(k("KPB_TUTAR").toDouble(), 300.0);
    EXPECT_EQ(sql(QStringLiteral("SELECT COUNT(*) FROM KASAHR")).toInt(), 1);
}

} // namespace
