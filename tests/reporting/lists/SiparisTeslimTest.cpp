// The order delivery reports on a fresh year database: per stock code, and
// by movement for one stock and account, from stock movements or notes.
#include "documents/common/BelgeRutin.h"
#include "documents/trade/D_IrsaliyeU.h"
#include "platform/db/Field.h"
#include "stock/D_StokU.h"
#include "reporting/lists/F_SiparisTeslimHrU.h"
#include "reporting/lists/F_SiparisTeslimU.h"
#include "shell/mainwindow/ModGlobal.h"
#include "tests/reporting/lists/RaporDbTest.h"
#include "ui/controls/ZtDBControls.h"
#include "ui/grid/ZTRXDBGrid.h"

#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTest>

namespace {

// Checks two delivery reports against a small hand-made set of orders, stock movements and
// delivery notes. A test shows a form over that data, works it by keys and radio buttons, and
// satirlar turns the result rows and the totals table into strings to compare. Direction codes
// pair crosswise: a received order ("1") is delivered by a stock-out or outgoing note ("0"), a
// given order ("0") by a stock entry or incoming note ("1"). The choosers and the open-note flags
// are globals, set before a form is made and put back at the end.
QString s(db::DataSet& d, const char* a) { return d.fieldByName(QLatin1String(a)).asString(); }

class SiparisTeslim : public testdb::RaporDbTest {
protected:
    void SetUp() override {
        RaporDbTest::SetUp();
        // S2 is ordered below without a stock card here, S3 has a card and a movement but no
        // order, and C2 gets no account card.
        calistir("INSERT INTO STOK (BLSTKODU, STOKKODU, CINSI) VALUES (1, 'S1', 'Kalem')");
        calistir("INSERT INTO STOK (BLSTKODU, STOKKODU, CINSI) VALUES (3, 'S3', 'Silgi')");
        calistir("INSERT INTO CARI (BLCRKODU, CARIKODU, UNVANI) VALUES (1, 'C1', 'Alıcı Ltd')");
        // received orders of C1: S1 10 and 5, S2 3 (never moved); a given order of C2: S1 7
        siparis(1, "1", "C1", QDate(2026, 3, 1), {{1, "S1", 10}, {2, "S1", 5}, {3, "S2", 3}});
        siparis(2, "0", "C2", QDate(2026, 3, 5), {{4, "S1", 7}});
        // S1 out 4 to C1 on 3 March, S3 out 2 (never ordered), S1 in 6 from C2
        hareket(1, 1, "S1", "0", "C1", QDate(2026, 3, 3), 4);
        hareket(2, 3, "S3", "0", "C1", QDate(2026, 3, 4), 2);
        hareket(3, 1, "S1", "1", "C2", QDate(2026, 3, 6), 6);
        // notes: an outgoing one to C1 of S1 3, an incoming one from C2 of S1 2
        irsaliye(1, "0", "C1", QDate(2026, 3, 2), 3);
        irsaliye(2, "1", "C2", QDate(2026, 3, 7), 2);
    }
    struct Satir {
        int kod;
        const char* stok;
        double miktar;
    };
    void siparis(int kod, const char* yon, const char* cari, const QDate& t, std::initializer_list<Satir> satirlar) {
        // BLCRKODU is 1 for C2 as well, so CARIKODU alone tells the accounts apart.
        satirYaz("SIPARIS", {"BLSPKODU", "BLCRKODU", "TARIHI", "SIPARIS_NO", "CARIKODU", "GELEN_GIDEN"},
                 {kod, 1, t, QStringLiteral("SP%1").arg(kod), cari, yon}, {});
        for (const Satir& l : satirlar)
            satirYaz("SIPARISHR", {"BLSHKODU", "BLSPKODU", "STOKKODU", "CINSI", "MIKTARI"},
                     {l.kod, kod, l.stok, l.kod == 2 ? "Kalem Mavi" : "Kalem", l.miktar}, {});
    }
    // The name is stored as "x", so a report that took it from the movement instead of the stock
    // card would show.
    void hareket(int kod, int stok, const char* stokKodu, const char* tur, const char* cari, const QDate& t, double m) {
        satirYaz("STOKHR", {"BLSHKODU", "BLSTKODU", "STOKKODU", "CINSI", "IS_TURU", "CARIKODU", "TARIHI", "MIKTARI", "EVRAK_NO", "KPB_FIYAT", "KPB_TUTAR"},
                 {kod, stok, stokKodu, "x", tur, cari, t, m, QStringLiteral("E%1").arg(kod), 1.0, m}, {});
    }
    void irsaliye(int kod, const char* yon, const char* cari, const QDate& t, double m) {
        satirYaz("IRSALIYE", {"BLIRKODU", "BLCRKODU", "TARIHI", "IRSALIYE_NO", "CARIKODU", "GELEN_GIDEN"},
                 {kod, 1, t, QStringLiteral("I%1").arg(kod), cari, yon}, {});
        satirYaz("IRSALIYEHR", {"BLIHKODU", "BLIRKODU", "BLSTKODU", "STOKKODU", "MIKTARI"}, {kod, kod, 1, "S1", m}, {});
    }
    // "code ordered delivered remaining" per row, then the totals row
    static QStringList satirlar(TSiparisTeslimCercevesi& f, const char* kod, const char* sip, const char* tes) {
        QStringList r;
        // A row gives three values, as in "S1 15 4"; what remains is in the totals line alone, as
        // the 12 in "= 18 6 12". A column without a value leaves an empty place.
        for (f.RxMData.first(); !f.RxMData.eof(); f.RxMData.next())
            r << QStringLiteral("%1 %2 %3").arg(s(f.RxMData, kod), s(f.RxMData, sip), s(f.RxMData, tes));
        r << QStringLiteral("= %1 %2 %3")
                 .arg(s(f.ToplamT, "SIP_TOPLAMI"), s(f.ToplamT, "TES_TOPLAMI"), s(f.ToplamT, "KALAN"));
        return r;
    }
    // click() runs the button's own signals as a user's click would; i counts the buttons in the
    // order findChildren returns them.
    static void sec(TRadyoGrubu* g, int i) { g->findChildren<QRadioButton*>().at(i)->click(); }
};

TEST_F(SiparisTeslim, PerStockCodeOrderedAgainstDeliveredInBothDirections) {
    TF_SiparisTeslimF f;
    goster(f);
    // F3 lists without filters. S1 is ordered 10 + 5 = 15 and 4 went out; S2 has 3 and 0, S3 has 0
    // and 2. Totals: 18 ordered, 6 delivered, 12 left.
    QTest::keyClick(&f, Qt::Key_F3);
    ASSERT_TRUE(hatalar.isEmpty()) << hatalar.join('\n').toStdString();
    // S1's two names give one row; S3 only moved: after the ordered codes, below zero
    EXPECT_EQ(satirlar(f, "STOKKODU", "SIPTOPLAM", "TESLIMTOPLAM"),
              (QStringList{"S1 15 4", "S2 3 0", "S3 0 2", "= 18 6 12"}));
    f.RxMData.last();
    EXPECT_DOUBLE_EQ(f.RxMData.fieldByName("KALAN").asFloat(), -2);
    sec(f.RadioSIPTIPI, 1);
    const int c = f.ZTRXDBGrid1->ColumnByFieldName("TESLIMTOPLAM");
    EXPECT_EQ(f.ZTRXDBGrid1->ColumnTitle(c), QString::fromUtf8("Teslim Alınan Miktar")) << "the title follows the type";
    // Still three rows and the totals line: the new type takes effect with the next F2.
    EXPECT_EQ(satirlar(f, "STOKKODU", "SIPTOPLAM", "TESLIMTOPLAM").size(), 4) << "the choice does not filter";
    QTest::keyClick(&f, Qt::Key_F2);
    EXPECT_EQ(satirlar(f, "STOKKODU", "SIPTOPLAM", "TESLIMTOPLAM"), (QStringList{"S1 7 6", "= 7 6 1"}))
        << "given orders against stock entries";
    // the account filter holds for the orders and the movements alike
    sec(f.RadioSIPTIPI, 0);
    // The lower-case code has to find C1, and the end date counts its own day: the movement of 3
    // March stays in, that of 4 March drops out and S3 with it.
    f.EditCARIKODU->setText("c1");
    f.DateTARIH2->SetDate(QDate(2026, 3, 3));
    QTest::keyClick(&f, Qt::Key_F2);
    EXPECT_EQ(satirlar(f, "STOKKODU", "SIPTOPLAM", "TESLIMTOPLAM"),
              (QStringList{"S1 15 4", "S2 3 0", "= 18 4 14"}));
    QTest::keyClick(&f, Qt::Key_F3);
    EXPECT_FALSE(f.DateTARIH2->Date().isValid()) << "Hepsi clears the dates";
    EXPECT_EQ(f.RadioSIPTIPI->ItemIndex(), 0);
    f.reject();
}

TEST_F(SiparisTeslim, ByMovementBothCodesAreAskedForAndTheRowsCarryTheTypedCards) {
    int stokArama = 0, cariArama = 0;
    // The comma expression counts the call and then yields the code, so the test sees how often
    // the chooser was asked.
    liste::secimler().StokAra = [&] { return liste::Secim{1, (++stokArama, QStringLiteral("S1"))}; };
    liste::secimler().CariAra = [&](const QString&) { return liste::Secim{1, (++cariArama, QStringLiteral("C1"))}; };
    TF_SiparisTeslimHrF f;
    goster(f);
    QTest::keyClick(&f, Qt::Key_F2);
    EXPECT_EQ(stokArama, 1);
    EXPECT_EQ(cariArama, 1) << "the stock chosen, the account asked for next";
    EXPECT_TRUE(mesajlar.contains("Stok Kodunu giriniz..."));
    EXPECT_TRUE(mesajlar.contains("Cari Kodunu Giriniz..."));
    ASSERT_TRUE(hatalar.isEmpty()) << hatalar.join('\n').toStdString();
    // received orders of S1 and C1 and the stock-outs to C1, by date
    EXPECT_EQ(satirlar(f, "EVRAK_NO", "SIPTOPLAM", "TESTOPLAM"),
              (QStringList{"SP1 10 ", "SP1 5 ", "E1  4", "= 15 4 11"}));
    EXPECT_EQ(s(f.RxMData, "CINSI"), "Kalem");
    EXPECT_EQ(s(f.RxMData, "UNVANI"), QString::fromUtf8("Alıcı Ltd"));
    // from notes: only the outgoing note counts
    sec(f.RadioTES, 1);
    QTest::keyClick(&f, Qt::Key_F2);
    EXPECT_EQ(satirlar(f, "EVRAK_NO", "SIPTOPLAM", "TESTOPLAM"),
              (QStringList{"SP1 10 ", "SP1 5 ", "I1  3", "= 15 3 12"}));
    // a code typed by hand names its own card, or none
    f.EditCARIKODU->setText("C2");
    QTest::keyClick(&f, Qt::Key_F2);
    // C2 has a given order and an incoming note but nothing in the received direction, so the list
    // may be empty; the title is read when there are rows.
    EXPECT_TRUE(f.RxMData.isEmpty() || s(f.RxMData, "UNVANI").isEmpty());
    EXPECT_TRUE(f.LabelCARIUNVANI->text().isEmpty()) << "no account C2: no title, not the last one chosen";
    EXPECT_EQ(f.LabelSTOKCINSI->text(), "Kalem");
    f.reject();
    // The chooser lambdas refer to local counters, so they are removed before these go out of
    // scope.
    liste::secimler() = {};
}

TEST_F(SiparisTeslim, OpenedFromAnIncomingNoteItListsGivenOrdersAndIncomingNotesAtOnce) {
    TF_SiparisTeslimHrF f;
    f.OncedenDoldur({QStringLiteral("S1"), QStringLiteral("C2"), true, true});
    goster(f);
    // The list fills without a key press; the macro lets events run until rows arrive or its time
    // is up.
    QTRY_VERIFY(f.RxMData.active() && !f.RxMData.isEmpty());
    EXPECT_EQ(satirlar(f, "EVRAK_NO", "SIPTOPLAM", "TESTOPLAM"), (QStringList{"SP2 7 ", "I2  2", "= 7 2 5"}));
    EXPECT_EQ(f.RadioSIPTIPI->ItemIndex(), 1);
    f.reject();
}

TEST_F(SiparisTeslim, OpenedWhileANoteIsOpenItTakesTheNotesLineAccountAndDirection) {
    auto stok = std::make_unique<TD_Stok>();
    auto irs = std::make_unique<TD_Irsaliye>();
    // the incoming note 2 of C2 open with its S1 line, as the entry form holds it
    TZtAdQuery& h = irs->Irsaliye_Ds;
    h.setSql(QStringLiteral("SELECT * FROM IRSALIYE WHERE BLIRKODU = 2"));
    h.open();
    db::DataSet& l = irs->IrsaliyeHr_T;
    if (!l.active()) l.open();
    // The line is appended but not posted, so the form has to read it from the open dataset;
    // cancel() below drops it.
    l.append();
    l.fieldByName(QStringLiteral("STOKKODU")).setValue(QStringLiteral("S1"));
    l.fieldByName(QStringLiteral("BLSTKODU")).setValue(1.0);
    IrsaliyeFormAcik = true;
    IrsGelenGiden = true;
    {
        // The inner block destroys the form before the flags are turned off and the data modules
        // go.
        TF_SiparisTeslimHrF f;
        goster(f);
        QTRY_VERIFY(f.RxMData.active() && !f.RxMData.isEmpty());
        EXPECT_EQ(f.EditSTOKKODU->text(), "S1");
        EXPECT_EQ(f.EditCARIKODU->text(), "C2");
        EXPECT_EQ(f.RadioTES->ItemIndex(), 1) << "the deliveries from notes";
        EXPECT_EQ(satirlar(f, "EVRAK_NO", "SIPTOPLAM", "TESTOPLAM"), (QStringList{"SP2 7 ", "I2  2", "= 7 2 5"}));
        f.reject();
    }
    IrsaliyeFormAcik = false;
    IrsGelenGiden = false;
    l.cancel();
}

} // namespace
