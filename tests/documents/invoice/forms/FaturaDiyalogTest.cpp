// The invoice form's small dialogs, opened by their keys and buttons and
// driven by keys and clicks: the VAT-inclusive price, the rates, the
// withholding, the line explanations, the magnifier, the stock prices and
// the last price; then what reached the line, the header or the database.
#include "tests/documents/invoice/forms/FaturaFormFixture.h"

#include "documents/forms/BelgeDovizPaneli.h"
#include "documents/forms/EditBuyutecU.h"
#include "documents/forms/K_FatHrAciklamaU.h"
#include "documents/forms/K_FatKdvU.h"
#include "documents/forms/K_FatKurGosU.h"
#include "documents/forms/K_FatStSonFyU.h"
#include "documents/forms/K_FaturaStFyU.h"
#include "documents/forms/K_FaturaTevIstU.h"
#include "finance/forms/K_KurGosterU.h"
#include "shell/generaldata/K_XMLKodSecU.h"
#include "platform/ProgramFolder.h"
#include "shell/generaldata/Doviz.h"
#include "ui/controls/JvCalcEdit.h"
#include "ui/grid/ZTRXDBGrid.h"

#include <QCheckBox>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QToolButton>

namespace {

using namespace faturaformfx;

// Adds to the form fixture what the dialog tests share. A test queues its steps with diyalogda(),
// opens the dialog by a key or click, which blocks until the dialog closes, and then asks bitti()
// whether every queued step has run.
class FaturaDiyalog : public FaturaFormTest {
protected:
    void SetUp() override {
        FaturaFormTest::SetUp();
        ayar("FAT_HRK_INDEX", QStringLiteral("2"));
    }
    static db::DataSet& l() { return D_Fatura->FaturaHr_T; }
    static double sayi(db::DataSet& d, const char* n) { return d.fieldByName(QString::fromLatin1(n)).asFloat(); }
    // A new invoice on ALICI with one line of the stock typed by its code.
    void satirGir(TK_FaturaF& f, const QString& Kod) {
        // An invoice that is already being edited keeps its account, so a test may pick the
        // account first, try a key without a line and then add the line.
        if (!h().editing()) cariSec(f, QStringLiteral("ALICI"));
        f.ZTRXDBGrid1->setFocus();
        gridTus(f.ZTRXDBGrid1, Qt::Key_Down);
        gridYaz(f.ZTRXDBGrid1, Kod);
        gridTus(f.ZTRXDBGrid1, Qt::Key_Return);
        gridTus(f.ZTRXDBGrid1, Qt::Key_Return);
        gridTus(f.ZTRXDBGrid1, Qt::Key_Tab);
        // Posts the line if the grid has left it open, since the tests read the line afterwards
        // and some dialogs ask for a saved one.
        if (l().editing()) l().post();
    }
    // Runs Adim on the dialog T as soon as it is the modal window (a key
    // press may turn the event loop before its shortcut opens the dialog);
    // counted in acilmadi when it never shows.
    template <class T>
    void diyalogda(std::function<void(T&)> Adim) {
        // The timer is a child of bekleyenler for as long as it waits, so the children of that
        // object are the list of pending waits.
        auto* t = new QTimer(&bekleyenler);
        const QDeadlineTimer son(10000);
        // The step is copied into the handler because this function returns before the dialog
        // opens. What the step itself captures by reference is not copied: those variables must
        // live until the dialog has been handled.
        QObject::connect(t, &QTimer::timeout, [this, t, son, Adim] {
            T* d = qobject_cast<T*>(QApplication::activeModalWidget());
            if (!d && !son.hasExpired()) return;
            // The timer is stopped before the step runs. A step may open a second modal window,
            // and the event loop of that window would otherwise fire the timer again in the middle
            // of the step.
            t->stop();
            // Leaving the parent takes the wait off the pending list at once. The object itself is
            // deleted later, because it is still delivering the signal that runs this code.
            t->setParent(nullptr);
            t->deleteLater();
            if (!d) return (void)++acilmadi;
            QApplication::setActiveWindow(d);
            Adim(*d);
            // A step that leaves its dialog open has it rejected here, so that the blocked key or
            // click in the test can return.
            if (d->isVisible()) d->reject();
        });
        t->start(5);
    }
    // Every dialog waited for has shown and been handled; a wait still
    // pending is dropped, so it cannot act in a later step.
    bool bitti() {
        const QList<QTimer*> kalan = bekleyenler.findChildren<QTimer*>();
        // Deleting the timers also ends their waits. The list was taken before, so a wait that was
        // still pending makes the result false even though it is now gone. The count of dialogs
        // that never showed is not reset within a test.
        qDeleteAll(kalan);
        return kalan.isEmpty() && acilmadi == 0;
    }
    // A key of the form once its window is active again (a closed dialog leaves none).
    static void bas(TK_FaturaF& f, Qt::Key k, Qt::KeyboardModifiers m = Qt::NoModifier) {
        QApplication::setActiveWindow(&f);
        tus(f, k, m);
    }
    // Alt+F2 with an invoice number typed; the invoice is then stored.
    void kaydet(TK_FaturaF& f) {
        f.PageControl1->setCurrentWidget(f.TabSheet1);
        f.DBEditFATURA_NO->setFocus();
        QTest::keyClicks(f.DBEditFATURA_NO, QStringLiteral("D-1"));
        bas(f, Qt::Key_F2, Qt::AltModifier);
        // The form reports a failed save by a message and not by a return value, so the state
        // shows the success and the collected messages go into the failure text.
        EXPECT_EQ(h().state(), db::DataSetState::Browse) << mesajlar.join('|').toStdString();
    }
    int acilmadi = 0;
    QObject bekleyenler;  // the waits still pending
};

TEST_F(FaturaDiyalog, TheVatDialogShowsTheRoundedPriceWithoutVatAndHandsTheUnroundedOneToTheLine) {
    ayar("STOKFIYAT_HAS", 2);
    // The number of decimals has just been changed in the settings; it is read again here so that
    // the dialog shows prices with two.
    hassasiyet::Oku(D_Genel->Ayar_Ds);
    // The price including VAT, the rate, the text shown and the price handed to the line. 118 at
    // 18 % is 118 / 1.18 = 100. 100 at 8 % is 92.5925..., shown as 92,59 but passed on in full, so
    // a line holding 92.59 would fail. A rate of 0 leaves 50 as it is.
    const struct {
        const char* kod;
        double fiyat, kdv;
        const char* gosterilen;
        double verilen;
    } durumlar[] = {{"K118", 118, 18, "100,00", 100.0},
                    {"K100", 100, 8, "92,59", 100.0 / 1.08},
                    {"K050", 50, 0, "50,00", 50.0}};
    for (const auto& d : durumlar) {
        SCOPED_TRACE(d.kod);
        stok(QString::fromLatin1(d.kod), QStringLiteral("Urun"), {{"FIYAT_SATIS1", d.fiyat}, {"KDV", d.kdv}});
        formda("YurtiSat1", [&](TK_FaturaF& f) {
            satirGir(f, QString::fromLatin1(d.kod));
            ASSERT_EQ(sayi(l(), "KPB_FIYAT"), d.fiyat) << mesajlar.join('|').toStdString();
            // Esc leaves the line as it was
            diyalogda<TK_FatKdvF>([](TK_FatKdvF& k) { QTest::keyClick(k.CurrencyEdit1, Qt::Key_Escape); });
            bas(f, Qt::Key_F12);
            EXPECT_EQ(sayi(l(), "KPB_FIYAT"), d.fiyat);
            // Lives outside the step because the dialog is gone by the time its text is compared;
            // the text is read before Return closes it.
            QString gosterilen;
            diyalogda<TK_FatKdvF>([&](TK_FatKdvF& k) {
                gosterilen = k.CurrencyEdit3->text();
                QTest::keyClick(k.CurrencyEdit1, Qt::Key_Return);
            });
            bas(f, Qt::Key_F12);
            EXPECT_TRUE(bitti());
            EXPECT_EQ(gosterilen, QString::fromLatin1(d.gosterilen));
            EXPECT_DOUBLE_EQ(sayi(l(), "KPB_FIYAT"), d.verilen);
            EXPECT_EQ(sayi(l(), "KDV_ORANI"), d.kdv);
        });
    }
}

TEST_F(FaturaDiyalog, AnAmountAndRateTypedIntoTheVatDialogAreTakenAndGoToTheLine) {
    formda("YurtiSat1", [&](TK_FaturaF& f) {
        satirGir(f, QStringLiteral("KALEM"));
        // 236 including 18 % VAT is 236 / 1.18 = 200. Both typed values replace what the dialog
        // took from the line, so the line must receive the new rate along with the price.
        diyalogda<TK_FatKdvF>([](TK_FatKdvF& k) {
            k.CurrencyEdit1->selectAll();
            QTest::keyClicks(k.CurrencyEdit1, QStringLiteral("236"));
            QTest::keyClick(k.CurrencyEdit1, Qt::Key_Tab);
            k.CurrencyEdit2->setFocus();
            k.CurrencyEdit2->selectAll();
            QTest::keyClicks(k.CurrencyEdit2, QStringLiteral("18"));
            QTest::keyClick(k.CurrencyEdit2, Qt::Key_Return);
        });
        bas(f, Qt::Key_F12);
        EXPECT_DOUBLE_EQ(sayi(l(), "KPB_FIYAT"), 200.0);
        EXPECT_EQ(sayi(l(), "KDV_ORANI"), 18.0);
    });
}

TEST(BelgeTevkifat, TheRateTextGivesNumeratorAndDenominatorAndWithoutSlashOnlyTheDenominator) {
    // A text and the two numbers expected from it. "5" has no slash and counts as the denominator,
    // with a null numerator; blanks around the numbers are ignored; an empty text gives two nulls
    // and not zeros.
    const struct {
        const char* oran;
        QVariant n, d;
    } durumlar[] = {{"9/10", 9, 10}, {"4/10", 4, 10}, {"5", QVariant(), 5}, {" 2 / 3 ", 2, 3}, {"", QVariant(), QVariant()}};
    for (const auto& c : durumlar) {
        const auto [n, d] = belgef::TevkifatOranlari(QString::fromLatin1(c.oran));
        EXPECT_EQ(n, c.n) << c.oran;
        EXPECT_EQ(d, c.d) << c.oran;
    }
}

// Writes a small code list for the withholding dialog to look up. Its three codes cover two
// ordinary fractions and, with 650, a rate without a slash.
class FaturaTevkifat : public FaturaDiyalog {
protected:
    void SetUp() override {
        FaturaDiyalog::SetUp();
        const QString d = platform::programFolder() + QStringLiteral("CommonData");
        QDir().mkpath(d);
        // The file object is local, so it is closed and its content flushed when SetUp ends,
        // before a test opens the dialog that reads the list.
        QFile x(d + QStringLiteral("/INT_UNIT_CODE.XML"));
        ASSERT_TRUE(x.open(QIODevice::WriteOnly));
        x.write(R"(<?xml version="1.0" encoding="UTF-8"?>
<kok><kodlar><ERP_kismiTevkifatUygulananIslemTurleri>
 <satir><kod>601</kod><ad>Yapim</ad><oran>4/10</oran></satir>
 <satir><kod>602</kod><ad>Etut</ad><oran>9/10</oran></satir>
 <satir><kod>650</kod><ad>Diger</ad><oran>5</oran></satir>
</ERP_kismiTevkifatUygulananIslemTurleri></kodlar></kok>)");
    }
    // Both header rates in one text. A null numerator leaves the part before the slash empty, so
    // code 650 reads "/5".
    static QString oranlar() { return m(h(), "TEVKIFAT_ORANI_1") + QLatin1Char('/') + m(h(), "TEVKIFAT_ORANI_2"); }
};

TEST_F(FaturaTevkifat, ATypedCodeTakesItsRatesAnUnknownOneNoneAndTheListPicksCodeAndRates) {
    formda("YurtiSat1", [&](TK_FaturaF& f) {
        satirGir(f, QStringLiteral("KALEM"));
        diyalogda<TK_FaturaTevIstF>([&](TK_FaturaTevIstF& t) {
            EXPECT_EQ(QApplication::focusWidget(), t.DBEditTEVKIFAT_ORANI_1);
            t.DBEditTEVKIFAT_KODU->setFocus();
            // The letter is typed on purpose: the field must drop it and keep 602.
            QTest::keyClicks(t.DBEditTEVKIFAT_KODU, QStringLiteral("6a02"));
            EXPECT_EQ(t.DBEditTEVKIFAT_KODU->text(), QStringLiteral("602")) << "digits only";
            // The rates are looked up when the field is left, so Tab has to come before they are
            // compared.
            QTest::keyClick(t.DBEditTEVKIFAT_KODU, Qt::Key_Tab);
            EXPECT_EQ(oranlar(), QStringLiteral("9/10"));
            EXPECT_EQ(m(h(), "TEVKIFAT_KODU"), QStringLiteral("602"));
            // a code whose rate has no "/"
            t.DBEditTEVKIFAT_KODU->setFocus();
            t.DBEditTEVKIFAT_KODU->selectAll();
            QTest::keyClicks(t.DBEditTEVKIFAT_KODU, QStringLiteral("650"));
            QTest::keyClick(t.DBEditTEVKIFAT_KODU, Qt::Key_Tab);
            EXPECT_EQ(oranlar(), QStringLiteral("/5"));
            // a code the list does not hold keeps the rates
            t.DBEditTEVKIFAT_KODU->setFocus();
            t.DBEditTEVKIFAT_KODU->selectAll();
            QTest::keyClicks(t.DBEditTEVKIFAT_KODU, QStringLiteral("999"));
            QTest::keyClick(t.DBEditTEVKIFAT_KODU, Qt::Key_Tab);
            EXPECT_EQ(oranlar(), QStringLiteral("/5"));
            EXPECT_EQ(m(h(), "TEVKIFAT_KODU"), QStringLiteral("999"));
            // the list, positioned on the code: the second row down is taken
            sonra([] {
                auto* k = testmodal::active<TK_XMLKodSecF>();
                if (!k) return;
                k->XMLMem_T.first();
                k->XMLMem_T.next();
                k->accept();
            });
            QTest::mouseClick(t.BtnAKTAR, Qt::LeftButton);
            EXPECT_EQ(m(h(), "TEVKIFAT_KODU"), QStringLiteral("602"));
            EXPECT_EQ(oranlar(), QStringLiteral("9/10"));
            QTest::mouseClick(t.BtnTamam, Qt::LeftButton);
        });
        QTest::mouseClick(f.ZtWinButton3, Qt::LeftButton);
        EXPECT_TRUE(bitti());
        // the totals ran: nine tenths of the VAT of 10 at 20 % are withheld
        EXPECT_NEAR(sayi(D_Fatura->KDV_T, "TEVKIFAT_TUTARI"), 1.8, 1e-9) << mesajlar.join('|').toStdString();
        kaydet(f);
    });
    // Joining with || gives null as soon as one part is null, so the comparison also fails if a
    // rate or the code was not stored.
    EXPECT_EQ(sql(QStringLiteral("SELECT TEVKIFAT_KODU || ':' || TEVKIFAT_ORANI_1 || '/' || TEVKIFAT_ORANI_2 FROM FATURA"))
                  .toString(),
              QStringLiteral("602:9/10"));
}

TEST_F(FaturaDiyalog, LineExplanationsNeedASavedLineRefuseAnEmptyTextAndAreSavedWithTheInvoice) {
    formda("YurtiSat1", [&](TK_FaturaF& f) {
        cariSec(f, QStringLiteral("ALICI"));
        // With an account but no line yet, the key must give a message and open no dialog; the
        // first queued step comes only after the line exists.
        bas(f, Qt::Key_D, Qt::ControlModifier);
        EXPECT_TRUE(mesajlar.contains(U("Öncelikle hareket kaydetmelisiniz."))) << mesajlar.join('|').toStdString();
        satirGir(f, QStringLiteral("KALEM"));
        mesajlar.clear();
        QString kod;
        diyalogda<TK_FatHrAciklamaF>([&](TK_FatHrAciklamaF& a) {
            kod = a.DBTextSTOKKODU->text();
            // Ctrl+F2 starts a new explanation and Alt+F2 tries to save it while it is still
            // empty. The refusal leaves the row open, so the text can be set in it right after.
            QTest::keyClick(&a, Qt::Key_F2, Qt::ControlModifier);
            QTest::keyClick(&a, Qt::Key_F2, Qt::AltModifier);
            EXPECT_TRUE(mesajlar.contains(U("Açıklamayı giriniz."))) << mesajlar.join('|').toStdString();
            D_Fatura->Aciklama_T.fieldByName(QStringLiteral("ACIKLAMA")).setValue(U("Mavi kapaklı"));
            // closing posts the row being written
            QTest::keyClick(&a, Qt::Key_Escape);
        });
        bas(f, Qt::Key_D, Qt::ControlModifier);
        EXPECT_TRUE(bitti());
        EXPECT_EQ(kod, QStringLiteral("KALEM"));
        EXPECT_EQ(D_Fatura->Aciklama_T.recordCount(), 1);
        // The global pointer to the dialog must be null once it is closed, or later code would
        // take it for open.
        EXPECT_EQ(K_FatHrAciklamaF, nullptr);
        kaydet(f);
    });
    EXPECT_EQ(sql(QStringLiteral("SELECT COUNT(*) FROM HRK_ACIKLAMA WHERE ACIKLAMA = ?"),
                  {U("Mavi kapaklı")})
                  .toInt(),
              1);
}

TEST_F(FaturaDiyalog, TheMagnifierEditsTheDispatchNoteNumberStartingFromTheTypedText) {
    formda("YurtiSat1", [&](TK_FaturaF& f) {
        cariSec(f, QStringLiteral("ALICI"));
        f.DBEditIRS_NO->setFocus();
        // The number is typed but the field is not left, so the magnifier has to start from the
        // text on the screen.
        QTest::keyClicks(f.DBEditIRS_NO, QStringLiteral("IR-1"));
        QString baslik;
        diyalogda<TEditBuyutecF>([&](TEditBuyutecF& b) {
            baslik = b.AlanAdi->text();
            EXPECT_EQ(b.DBEdit1->text(), QStringLiteral("IR-1"));
            b.DBEdit1->setFocus();
            // Puts the cursor at the end without selecting anything, so the second number is added
            // to the first and does not replace it.
            b.DBEdit1->end(false);
            QTest::keyClicks(b.DBEdit1, QStringLiteral(", IR-2"));
            QTest::keyClick(b.DBEdit1, Qt::Key_Return);
        });
        QTest::mouseClick(f.SpeedButton14, Qt::LeftButton);
        EXPECT_TRUE(bitti());
        EXPECT_EQ(baslik, U("İrsaliye No"));
        EXPECT_EQ(m(h(), "IRS_NO"), QStringLiteral("IR-1, IR-2"));
        EXPECT_EQ(f.DBEditIRS_NO->text(), QStringLiteral("IR-1, IR-2"));
    });
}

TEST_F(FaturaDiyalog, AClickedStockPriceGoesIntoTheLineAndMinusOneMeansNothingChosen) {
    // Gives the second sales price a value of its own and marks the third as not set.
    calistir(QStringLiteral("UPDATE STOK SET FIYAT_SATIS2 = 15, FIYAT_SATIS3 = -1 WHERE STOKKODU = 'KALEM'"));
    formda("YurtiSat1", [&](TK_FaturaF& f) {
        cariSec(f, QStringLiteral("ALICI"));
        bas(f, Qt::Key_F7, Qt::ControlModifier);
        EXPECT_TRUE(mesajlar.contains(U("Öncelikle hareket kaydetmelisiniz!.."))) << mesajlar.join('|').toStdString();
        satirGir(f, QStringLiteral("KALEM"));
        // Index 4 is the first sales price, so 5 is the second with 15 and 6 the third with -1.
        // The -1 case runs first, while the line still has its price of 10, and must leave it
        // alone. Index 0 is the first purchase price, 6.
        const struct {
            int fiyat;  // 0..7: "Alış - 1" … "Satış - 4"
            double beklenen;
        } durumlar[] = {{6, 10.0}, {5, 15.0}, {0, 6.0}};
        for (const auto& d : durumlar) {
            SCOPED_TRACE(d.fiyat);
            bool dovizGizli = false, gruplarGizli = false;
            diyalogda<TK_FaturaStFyF>([&](TK_FaturaStFyF& s) {
                // Visibility is read while the dialog is open, since after closing nothing in it
                // would be visible and the checks would pass without meaning.
                dovizGizli = !s.PageControl1->isTabVisible(s.PageControl1->indexOf(s.TabDVZ));
                gruplarGizli = !s.GroupKpbAlis->isVisible();
                QTest::mouseClick(s.KpbFiyatlar[d.fiyat], Qt::LeftButton);
            });
            bas(f, Qt::Key_F7, Qt::ControlModifier);
            EXPECT_TRUE(dovizGizli);
            EXPECT_TRUE(gruplarGizli);
            EXPECT_EQ(sayi(l(), "KPB_FIYAT"), d.beklenen);
            EXPECT_EQ(l().state(), db::DataSetState::Browse);
        }
        // The last round put 6 into the only line, so the header total must have followed the line
        // down to 6.
        EXPECT_EQ(sayi(h(), "TOPLAM_ARA"), 6.0) << "the totals ran";
    });
}

TEST_F(FaturaDiyalog, TheLastPriceIsTheAccountsLatestLineOfTheStockOnItsSideByDateThenKey) {
    const double diger = cari("DIGER", "Diger");
    const struct {
        double fatura, satir, cari;
        const char* yon;
        QDate tarih;
        double fiyat;
    } eski[] = {{1, 5, ilkCari, "0", QDate(2026, 1, 10), 11},  {2, 9, ilkCari, "0", QDate(2026, 1, 20), 12},
                {3, 7, ilkCari, "0", QDate(2026, 1, 20), 13},  {3, 8, ilkCari, "0", QDate(2026, 1, 20), 14},
                {4, 6, ilkCari, "1", QDate(2026, 1, 25), 99},  {5, 4, diger, "0", QDate(2026, 1, 28), 98}};
    for (const auto& e : eski) {
        // Invoice 3 has two lines, so its header is inserted only the first time its key comes up.
        if (sql(QStringLiteral("SELECT COUNT(*) FROM FATURA WHERE BLFTKODU = ?"), {e.fatura}).toInt() == 0)
            calistir(QStringLiteral("INSERT INTO FATURA (BLFTKODU, BLCRKODU, TARIHI, FATURA_NO, ALIS_SATIS) "
                                    "VALUES (?, ?, ?, ?, ?)"),
                     {e.fatura, e.cari, e.tarih, QStringLiteral("E%1").arg(e.fatura), QString::fromLatin1(e.yon)});
        calistir(QStringLiteral("INSERT INTO FATURAHR (BLFHKODU, BLFTKODU, BLSTKODU, MIKTARI, KPB_FIYAT) "
                                "VALUES (?, ?, ?, 2, ?)"),
                 {e.satir, e.fatura, ilkStok, e.fiyat});
    }
    // The old rows were given their keys by hand. The generators are moved past them, so that the
    // new invoice and its line do not get a key that is taken.
    calistir(QStringLiteral("ALTER SEQUENCE FATURA_GEN RESTART WITH 100"));
    calistir(QStringLiteral("ALTER SEQUENCE FATURAHR_GEN RESTART WITH 100"));
    formda("YurtiSat1", [&](TK_FaturaF& f) {
        // The key is tried in each state in turn: without an account, with an account but no line,
        // and then with a line, when the dialog opens.
        bas(f, Qt::Key_A, Qt::ControlModifier);
        EXPECT_TRUE(mesajlar.contains(U("Cari Kart Bilgilerini Girmelisiniz!"))) << mesajlar.join('|').toStdString();
        cariSec(f, QStringLiteral("ALICI"));
        bas(f, Qt::Key_A, Qt::ControlModifier);
        EXPECT_TRUE(mesajlar.contains(U("Fatura haraketi yok.")));
        satirGir(f, QStringLiteral("KALEM"));
        QString tarih, etiket;
        bool dovizGizli = false;
        diyalogda<TK_FatStSonFyF>([&](TK_FatStSonFyF& s) {
            tarih = s.EditTARIHI->text();
            etiket = s.Label1->text();
            dovizGizli = !s.EditDVZ_FIYAT->isVisible();
            QTest::mouseClick(s.EditKPB_FIYAT, Qt::LeftButton);
        });
        bas(f, Qt::Key_A, Qt::ControlModifier);
        EXPECT_TRUE(bitti());
        EXPECT_EQ(tarih, QStringLiteral("20.01.2026"));
        EXPECT_EQ(etiket, U(" Aktif Cari, Aktif Stoğa Ait En Son Satış Bilgileri"));
        EXPECT_TRUE(dovizGizli);
        // line 9 is the highest key of the latest date
        EXPECT_EQ(sayi(l(), "KPB_FIYAT"), 12.0);
        EXPECT_EQ(l().state(), db::DataSetState::Browse);
    });
}

// Fixture for the exchange rate dialog: the company uses currencies, new sales do not by default,
// and one account is set to USD.
class FaturaKurlari : public FaturaDiyalog {
protected:
    void SetUp() override {
        FaturaDiyalog::SetUp();
        ayar("DVZKUL", QStringLiteral("1"));
        ayar("SF_DVZKUL", QStringLiteral("0"));
        // The current rate and the dated one differ, 30.5 against 29.5 for selling. The tests
        // expect 30.5 on the invoice, so the source of the rate can be told from the number.
        calistir(QStringLiteral("INSERT INTO DOVIZ (BLDVKODU, SIMGE, DOVIZ, ALIS, SATIS) VALUES (1, 'USD', 'Dolar', 30, 30.5)"));
        calistir(QStringLiteral("INSERT INTO DOVIZHR (BLDHKODU, BLDVKODU, SIMGE, ALIS, SATIS, TARIH) "
                                "VALUES (1, 1, 'USD', 29, 29.5, '2026-01-31')"));
        cari("DOVIZLI", "DOVIZLI MUSTERI", {{"DVZKUL", "1"}, {"DVZBRM", "USD"}, {"VADE_KUL", "0"}});
    }
    // These globals outlive the fixture, so they are put back here; a following test would
    // otherwise start with the rate entry marked as open.
    void TearDown() override {
        KurGirisiAcik = false;
        FormGecisIstendi = false;
        KurFormGecisi = 0;
        FaturaDiyalog::TearDown();
    }
    // Returns the selling rate of the USD row, or -1 when there is no such row, which none of the
    // expected rates can match.
    static double satis() {
        db::DataSet& k = D_Fatura->FatKur_T;
        return k.locate(QStringLiteral("DVZBRM"), QStringLiteral("USD")) ? sayi(k, "DVZ_SATIS") : -1;
    }
    // Picks the USD account and ticks the currency box, first turning to the page that shows it so
    // that the click can reach it.
    void dovizli(TK_FaturaF& f) {
        cariSec(f, QStringLiteral("DOVIZLI"));
        f.PageControl1->setCurrentWidget(f.TabSheetDVZ);
        tikla(f.DovizPaneli->DBCheckDVZKUL);
    }
};

TEST_F(FaturaKurlari, ClosingWithARateInEditAsksCancelKeepsTheDialogNoDropsYesKeepsAndVFetchesAgain) {
    formda("YurtiSat1", [&](TK_FaturaF& f) {
        dovizli(f);
        ASSERT_EQ(satis(), 30.5) << mesajlar.join('|').toStdString();
        EXPECT_TRUE(f.DovizPaneli->BitBtnKur->isEnabled());
        // Changes the rate but leaves the row in edit without posting it, which is the state that
        // makes closing the dialog ask.
        auto duzelt = [](double v) {
            db::DataSet& k = D_Fatura->FatKur_T;
            k.locate(QStringLiteral("DVZBRM"), QStringLiteral("USD"));
            k.edit();
            k.fieldByName(QStringLiteral("DVZ_SATIS")).setValue(v);
        };
        bool acikIken = false, acikKaldi = false;
        diyalogda<TK_FatKurGosF>([&](TK_FatKurGosF& d) {
            acikIken = KurGosterAcik;
            duzelt(40);
            // Cancel must keep the dialog open and the row in edit, and the second Escape,
            // answered with No, closes it and drops the 40. Both happen in one step because the
            // dialog stays the same.
            cevaplar = {mrCancel};
            QTest::keyClick(&d, Qt::Key_Escape);
            acikKaldi = d.isVisible() && D_Fatura->FatKur_T.editing();
            cevaplar = {mrNo};
            QTest::keyClick(&d, Qt::Key_Escape);
        });
        mesajlar.clear();
        QTest::mouseClick(f.DovizPaneli->BitBtnKur, Qt::LeftButton);
        EXPECT_TRUE(bitti());
        EXPECT_TRUE(acikIken);
        EXPECT_TRUE(acikKaldi);
        EXPECT_FALSE(KurGosterAcik);
        EXPECT_TRUE(mesajlar.contains(U("Kurları üzerinde yapılan değişiklik kaydedilsin mi?")));
        EXPECT_EQ(satis(), 30.5) << "No cancelled the row";
        // Yes posts the row, so 41 is still there after closing. The next step then starts from a
        // rate that differs from the 30.5 it has to fetch.
        diyalogda<TK_FatKurGosF>([&](TK_FatKurGosF& d) {
            duzelt(41);
            cevaplar = {mrYes};
            QTest::keyClick(&d, Qt::Key_Escape);
        });
        QTest::mouseClick(f.DovizPaneli->BitBtnKur, Qt::LeftButton);
        EXPECT_EQ(satis(), 41.0);
        // "v" zeroes the rows and fetches the date's rates again
        diyalogda<TK_FatKurGosF>([&](TK_FatKurGosF& d) { QTest::keyClick(&d, Qt::Key_A, Qt::ControlModifier); });
        QTest::mouseClick(f.DovizPaneli->BitBtnKur, Qt::LeftButton);
        EXPECT_EQ(satis(), 30.5);
    });
}

TEST_F(FaturaKurlari, RateEntryOpensFromTheDialogOrOnlyAsksToSwitchWhenItIsOpenBeneath) {
    int girisler = 0;
    // Replaces the rate entry window by a counter, so the test sees how often it would have opened
    // without handling a further window.
    doviz::formlar().KurGiris = [&](const QDate&) { ++girisler; };
    formda("YurtiSat1", [&](TK_FaturaF& f) {
        dovizli(f);
        bool acikKaldi = false;
        diyalogda<TK_FatKurGosF>([&](TK_FatKurGosF& d) {
            EXPECT_FALSE(d.KurAra->isEnabled()) << "no rate search registered";
            QTest::keyClick(&d, Qt::Key_F5);
            acikKaldi = d.isVisible();
        });
        QTest::mouseClick(f.DovizPaneli->BitBtnKur, Qt::LeftButton);
        EXPECT_EQ(girisler, 1);
        EXPECT_TRUE(acikKaldi);
        // With the rate entry marked as open, F5 must not open it again: the counter stays at 1,
        // the dialog closes by itself, and the request to switch is left in the two globals.
        KurGirisiAcik = true;
        diyalogda<TK_FatKurGosF>([&](TK_FatKurGosF& d) {
            QTest::keyClick(&d, Qt::Key_F5);
            acikKaldi = d.isVisible();
        });
        QTest::mouseClick(f.DovizPaneli->BitBtnKur, Qt::LeftButton);
        EXPECT_EQ(girisler, 1);
        EXPECT_FALSE(acikKaldi);
        EXPECT_TRUE(FormGecisIstendi);
        EXPECT_EQ(KurFormGecisi, 53);
    });
    // The hook refers to the local counter, which ends with this test, so it is emptied before a
    // later call could use it.
    doviz::formlar().KurGiris = {};
}

} // namespace
