// The quotation and order lists on a fresh year database: the filters, the
// totals per money and the VAT box, the old-documents mode, the pick mode
// of the entry form, the conversions by right, and the road from the menu.
#include "documents/trade/D_SiparisU.h"
#include "documents/trade/D_TeklifU.h"
#include "platform/AppException.h"
#include "platform/db/Field.h"
#include "reporting/lists/F_SiparisU.h"
#include "reporting/lists/F_TeklifU.h"
#include "reporting/lists/RaporListeleri.h"
#include "shell/mainwindow/ModGlobal.h"
#include "tests/reporting/lists/RaporDbTest.h"
#include "tests/support/Modal.h"
#include "tests/support/ProgramYilTest.h"
#include "tests/support/GridMetni.h"
#include "shell/generaldata/Hassasiyet.h"
#include "ui/controls/JvCalcEdit.h"
#include "ui/controls/ZtDBControls.h"
#include "ui/forms/ZTFormHeader.h"
#include "ui/grid/ZTRXDBGrid.h"

#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QTimer>
#include <QToolButton>

namespace {

// Checks the quotation and order lists in two ways: TeklifListesi shows the forms directly over
// rows written by belge, and TeklifListeYolu opens them from the main menu. In the direct tests
// the mode comes from globals such as TeklifListeTipi and EskiTeklifSecimi, set before the form is
// made. Results are read back as text, with numaralar for the rows and toplamlar for the totals.
// Donusum is registered in place of forms a list opens and records each opening. The second
// namespace block follows the moc include, which the Q_OBJECT class in this source needs.
QString s(db::DataSet& d, const char* a) { return d.fieldByName(QLatin1String(a)).asString(); }

// A stand-in for a registered form: how often it opened, the account it was given.
class Donusum : public QDialog {
    Q_OBJECT
    Q_PROPERTY(QString CariKodu MEMBER CariKodu)
public:
    explicit Donusum(QWidget* owner = nullptr) : QDialog(owner) {
        ++Acilan;
        // The timer fires in the dialog's own loop, after the caller has set CariKodu as a
        // property; the constructor would still see it empty. accept() then closes the dialog, so
        // the caller goes on.
        QTimer::singleShot(0, this, [this] {
            Verilen = CariKodu;
            accept();
        });
    }
    QString CariKodu;
    // Static, because the dialogs are made and dropped outside the test's reach; a test sets it to
    // 0 before it counts.
    static inline int Acilan = 0;
    static inline QString Verilen;
};

class TeklifListesi : public testdb::RaporDbTest {
protected:
    void SetUp() override {
        RaporDbTest::SetUp();
        teklif = std::make_unique<TD_Teklif>();
        siparis = std::make_unique<TD_Siparis>();
        TeklifListeTipi = QStringLiteral("TEKLIF_DOKUM");
        // given: T1 open 100 (VAT 18), T2 approved in USD (50 USD, 1500 local), TK3 archived 30;
        // received: A4 open 40 (VAT 18)
        belge("TEKLIF", 1, "T1", "0", "0", 100, 18, {{"UNVANI", "Kar'a Ltd"}, {"GECER_TARIH", QDate(2026, 4, 1)}});
        belge("TEKLIF", 2, "T2", "0", "2", 1500, 0,
              {{"DVZKUL", "1"}, {"KPBDVZ", "0"}, {"DVZBRM", "USD"}, {"TOPLAM_DOVIZ", 50.0}});
        belge("TEKLIF", 3, "TK3", "0", "3", 30, 0, {{"UNVANI", "Tek Ltd"}});
        belge("TEKLIF", 4, "A4", "1", "0", 40, 18);
    }
    void TearDown() override {
        // The data modules are released before the base TearDown, the reverse of SetUp.
        siparis.reset();
        teklif.reset();
        TeklifListeTipi.clear();
        SiparisListeTipi.clear();
        RaporDbTest::TearDown();
    }
    // kod doubles as the key and the day of March, so it has to stay within 1 to 31. diger adds
    // columns and may replace a fixed one: S2 passes CARIKODU again and counts as C2.
    void belge(const char* tablo, int kod, const char* no, const char* yon, const char* durum, double genel, double kdv,
               std::map<QString, QVariant> diger = {}) {
        const bool teklifMi = QByteArray(tablo) == "TEKLIF";
        satirYaz(QLatin1String(tablo),
                 {teklifMi ? "BLTKKODU" : "BLSPKODU", "BLCRKODU", "TARIHI", teklifMi ? "TEKLIF_NO" : "SIPARIS_NO",
                  "CARIKODU", "GELEN_GIDEN", "FATURALANDI", "TOPLAM_GENEL", "TOPLAM_KDV", "DVZKUL", "KPBDVZ"},
                 {kod, 1, QDate(2026, 3, kod), no, "C1", yon, durum, genel, kdv, "0", "1"}, diger);
    }
    static QString numaralar(TBelgeDokumF& f) {
        QStringList l;
        // The number column shows which list this is: TEKLIF_NO if the query has it, otherwise
        // SIPARIS_NO. Sorting makes the result independent of the list's own order.
        for (f.Liste_Q.first(); !f.Liste_Q.eof(); f.Liste_Q.next())
            l << s(f.Liste_Q, f.Liste_Q.findField(QStringLiteral("TEKLIF_NO")) ? "TEKLIF_NO" : "SIPARIS_NO");
        l.sort();
        return l.join(',');
    }
    static QStringList toplamlar(TBelgeDokumF& f) {
        // One line per money: name, given, received and difference, as in "USD 50,00 0,00 50,00".
        QStringList r;
        for (f.Alt_T.first(); !f.Alt_T.eof(); f.Alt_T.next())
            r << QStringLiteral("%1 %2 %3 %4")
                     .arg(s(f.Alt_T, "HESAP"), s(f.Alt_T, "TPL_SATIS_STR"), s(f.Alt_T, "TPL_ALIS_STR"), s(f.Alt_T, "FARK_STR"));
        return r;
    }
    std::unique_ptr<TD_Teklif> teklif;
    std::unique_ptr<TD_Siparis> siparis;
};

TEST_F(TeklifListesi, EachFilterPicksItsQuotations) {
    TF_TeklifF f;
    goster(f);
    // Each case has to start from cleared filters: "open" expects A4 and T1 although the case
    // before it chose received ones. The button index is not the stored state, as approved is
    // index 1 and T2 holds "2". "Valid until" keeps T1 alone because the others are given no
    // GECER_TARIH, and the apostrophe must not end the SQL text early.
    filtreDurumlari(f, {
        {"cleared", [] {}, "A4,T1,T2,TK3"},
        {"given", [&] { f.RadioTUR->SetItemIndex(1); }, "T1,T2,TK3"},
        {"received", [&] { f.RadioTUR->SetItemIndex(2); }, "A4"},
        {"open", [&] { f.RadioFAT->SetItemIndex(0); }, "A4,T1"},
        {"approved", [&] { f.RadioFAT->SetItemIndex(1); }, "T2"},
        {"archived", [&] { f.RadioFAT->SetItemIndex(3); }, "TK3"},
        {"number begins with", [&] { f.EditNO->setText("tk"); }, "TK3"},
        {"title anywhere", [&] { f.EditUNVAN->setText("ltd"); }, "T1,TK3"},
        {"an apostrophe", [&] { f.EditUNVAN->setText("kar'a"); }, "T1"},
        {"valid until", [&] { f.DateT2_1->SetDate(QDate(2026, 3, 31)); }, "T1"},
        {"foreign-money movements", [&] { f.RadioKPBDVZ->SetItemIndex(2); }, "T2"},
        {"amount from 0 adds nothing", [&] { f.RxCalcKPB1->SetValue(0); }, "A4,T1,T2,TK3"},
    }, [&] { return numaralar(f); });
    f.reject();
}

TEST_F(TeklifListesi, TotalsPerMoneyAndTheVatBox) {
    TF_TeklifF f;
    goster(f);
    // T1 with 100, T2 with 1500 in local money and TK3 with 30 make 1630 given; less the 40 of A4
    // leaves 1590. The VAT is 18 on both sides, so the difference is 0.
    QTest::keyClick(&f, Qt::Key_F3);
    EXPECT_TRUE(f.PanelTOPLAM->isVisible());
    EXPECT_EQ(toplamlar(f), (QStringList{"TL 1.630,00 40,00 1.590,00"})) << "currencies off: every quotation in TL";
    EXPECT_DOUBLE_EQ(f.CurrencyEditSAT->Value(), 18);
    EXPECT_DOUBLE_EQ(f.CurrencyEditAL->Value(), 18);
    EXPECT_DOUBLE_EQ(f.CurrencyEditFARK->Value(), 0);
    EXPECT_EQ(f.LabelALBR->text(), ZtGenel1->BorcAlacakHesapla(18, 18, 2)) << "equal totals: the zero text";
    // With currencies on, T2 moves out of TL into USD with its 50, and TL keeps 100 + 30 = 130
    // given. The list is filtered again to compute the totals anew.
    ayar("DVZKUL", "1");
    f.Filtrele->trigger();
    EXPECT_EQ(toplamlar(f), (QStringList{"TL 130,00 40,00 90,00", "USD 50,00 0,00 50,00"}))
        << "the foreign-money quotation in its currency only";
    // no received quotation listed: the received VAT is 0 again
    f.RadioTUR->SetItemIndex(1);
    f.Filtrele->trigger();
    EXPECT_DOUBLE_EQ(f.CurrencyEditAL->Value(), 0);
    EXPECT_EQ(f.LabelALBR->text(), ZtGenel1->BorcAlacakHesapla(18, 0, 2));
    // Shows that the text depends on the side; without it the line above would also pass for a
    // text that is the same both ways.
    EXPECT_NE(f.LabelALBR->text(), ZtGenel1->BorcAlacakHesapla(0, 18, 2));
    f.EditNO->setText("yok");
    f.Filtrele->trigger();
    EXPECT_FALSE(f.PanelTOPLAM->isVisible()) << "no rows, no totals panel";
    f.reject();
}

TEST_F(TeklifListesi, OldQuotationsComputeNoTotalsAndPrintNothing) {
    TeklifListeTipi = QStringLiteral("ESKI_TEKLIF");
    TF_TeklifF f;
    goster(f);
    QTest::keyClick(&f, Qt::Key_F3);
    EXPECT_EQ(f.Liste_Q.recordCount(), 4);
    EXPECT_TRUE(f.Alt_T.isEmpty());
    EXPECT_FALSE(f.PanelTOPLAM->isVisible());
    EXPECT_FALSE(f.SpeedYazdir->isVisibleTo(&f));
    // With a form registered for F4 to open, a count of 0 means the key was refused and not that
    // there was nothing to open.
    anamenu::FormKaydet(QStringLiteral("TOzelRaporF"), ZtFormClassOf<Donusum>());
    Donusum::Acilan = 0;
    QTest::keyClick(&f, Qt::Key_F4);
    EXPECT_EQ(Donusum::Acilan, 0) << "F4 prints nothing";
    anamenu::KayitlariTemizle();
    f.reject();
}

TEST_F(TeklifListesi, PickedByTheEntryFormTheListClosesOnTheRowWithItsDirection) {
    EskiTeklifSecimi = true;
    anamenu::FormKaydet(QStringLiteral("TK_TeklifF"), ZtFormClassOf<QDialog>());
    TF_TeklifF f;
    goster(f);
    QTest::keyClick(&f, Qt::Key_F3);
    ASSERT_TRUE(f.Liste_Q.locate(QStringLiteral("TEKLIF_NO"), QStringLiteral("A4")));
    // Set to false first, so that true afterwards comes from F8.
    AlinanTeklif = false;
    QTest::keyClick(&f, Qt::Key_F8);
    EXPECT_EQ(f.result(), QDialog::Accepted);
    EXPECT_FALSE(f.isVisible());
    EXPECT_DOUBLE_EQ(AcilacakTeklifKodu, 4);
    EXPECT_TRUE(AlinanTeklif) << "the received quotation";
    EskiTeklifSecimi = false;
    AcilacakTeklifKodu = 0;
    AlinanTeklif = false;
    anamenu::KayitlariTemizle();
}

TEST_F(TeklifListesi, TheOrderListConvertsOnlyWithTheRightAndFiltersByDeliveryDate) {
    SiparisListeTipi = QStringLiteral("SIPARIS_DOKUM");
    // Both orders are dated March, so the 15 May limit leaves S2 by TES_TARIHI and not by the
    // order date.
    belge("SIPARIS", 1, "S1", "1", "0", 10, 0, {{"TES_TARIHI", QDate(2026, 5, 1)}});
    belge("SIPARIS", 2, "S2", "1", "0", 20, 0, {{"TES_TARIHI", QDate(2026, 6, 1)}, {"CARIKODU", "C2"}});
    anamenu::FormKaydet(QStringLiteral("TK_SiparisIrsF"), ZtFormClassOf<Donusum>());
    Donusum::Acilan = 0;
    // The member runs first: Acilan is not reset between the rounds, so it must still be 0 when
    // the administrator's two openings are counted.
    for (const bool yetkili : {false, true}) {
        SCOPED_TRACE(yetkili ? "the administrator" : "a member without IRS_GOR");
        AktifKullanici = yetkili ? QStringLiteral("Yetkili") : QStringLiteral("ali");
        TF_SiparisF f;
        goster(f);
        f.DateT2_1->SetDate(QDate(2026, 5, 15));
        QTest::keyClick(&f, Qt::Key_F2);
        ASSERT_EQ(numaralar(f), "S2") << "by the delivery date, whatever the order date";
        // Taken after F2, so the difference below covers the conversions alone.
        const int filtreler = f.FiltreSayisi;
        QTest::keyClick(&f, Qt::Key_F9, Qt::ControlModifier);
        auto* tus = f.findChild<QToolButton*>(QStringLiteral("SpeedIrsaliyelendir"));
        ASSERT_TRUE(tus);
        EXPECT_EQ(tus->isVisibleTo(&f), yetkili);
        if (tus->isVisibleTo(&f)) QTest::mouseClick(tus, Qt::LeftButton);
        EXPECT_EQ(Donusum::Acilan, yetkili ? 2 : 0) << "Ctrl+F9 and the button alike";
        EXPECT_EQ(f.FiltreSayisi - filtreler, yetkili ? 2 : 0) << "filtered again after each";
        if (yetkili) {
            // The account of the current row, S2, handed over through the CariKodu property.
            EXPECT_EQ(Donusum::Verilen, "C2");
        }
        EXPECT_FALSE(f.Faturalandir->isEnabled()) << "no invoice conversion form registered";
        f.reject();
    }
    anamenu::KayitlariTemizle();
}

class TeklifListeYolu : public testdb::ProgramYilTest {
protected:
    void SetUp() override {
        ProgramYilTest::SetUp();
        teklif = std::make_unique<TD_Teklif>();
        Calistir({"INSERT INTO TEKLIF (BLTKKODU, BLCRKODU, TARIHI, TEKLIF_NO, GELEN_GIDEN, FATURALANDI, TOPLAM_GENEL) "
                  "VALUES (1, 1, '2026-03-01', 'T1', '0', '0', 10)"});
        // The lists are registered before the menu state is refreshed, so the refresh already
        // finds them.
        RaporListeleriniKaydet();
        p->Ana->MenuDurumYenile();
    }
    void TearDown() override {
        teklif.reset();
        ProgramYilTest::TearDown();
    }
    std::unique_ptr<TD_Teklif> teklif;
};

TEST_F(TeklifListeYolu, BothMenuItemsOpenTheListInTheirMode) {
    for (const auto& [oge, baslik, toplam] : {std::tuple{"eklifDkm1", "Teklif Dökümü", true},
                                              std::tuple{"EskiTeklifler1", "Eski Teklifler", false}}) {
        SCOPED_TRACE(oge);
        QString gorulen;
        // Starts as the opposite of what is expected, so the check fails if the lambda never ran.
        bool toplamVar = !toplam;
        sonra([&] {
            auto* f = testmodal::active<TF_TeklifF>();
            ASSERT_TRUE(f);
            // Shortcuts go to the active window, so the list is made active before the key is
            // sent.
            QApplication::setActiveWindow(f);
            EXPECT_TRUE(TeklifListesiAcik);
            QTest::keyClick(f, Qt::Key_F3);
            gorulen = f->ZTFormHeader1->Title();
            toplamVar = !f->Alt_T.isEmpty();
            f->reject();
        });
        ASSERT_TRUE(p->Ana->MenuCalistir(QLatin1String(oge)));
        EXPECT_EQ(gorulen, QString::fromUtf8(baslik));
        EXPECT_EQ(toplamVar, toplam);
        EXPECT_FALSE(TeklifListesiAcik) << "off at close";
    }
}

} // namespace

#include "TeklifSiparisListeTest.moc"

namespace {

// The quotation and order lists from the menu show their amounts in the
// local money's format, as the other document lists do.
TEST_F(TeklifListeYolu, TheQuotationAndOrderListsShowTheirAmountsInTheMoneyFormat) {
    auto siparis = std::make_unique<TD_Siparis>();
    // The UPDATE has no WHERE, as it is meant for T1, the quotation the fixture added. The parts
    // agree with the total: 1216.25 + 18.25 = 1234.50.
    Calistir({"UPDATE TEKLIF SET TOPLAM_GENEL = 1234.5, TOPLAM_KDV = 18.25, TOPLAM_ARA = 1216.25",
              "INSERT INTO SIPARIS (BLSPKODU, BLCRKODU, TARIHI, SIPARIS_NO, GELEN_GIDEN, FATURALANDI, TOPLAM_GENEL, "
              "TOPLAM_KDV, TOPLAM_ARA) VALUES (1, 1, '2026-03-01', 'S1', '0', '0', 1234.5, 18.25, 1216.25)"});
    // The format is a global, so the old one is kept here and put back after the loop.
    const QString eski = KpbDisplayFormat;
    KpbDisplayFormat = hassasiyet::DisplayMask(2);
    for (const char* oge : {"eklifDkm1", "SipariDkm1"}) {
        SCOPED_TRACE(oge);
        QMap<QString, QString> satir;
        sonra([&] {
            auto* f = qobject_cast<TBelgeDokumF*>(QApplication::activeModalWidget());
            // Another window in place of the list is closed, or MenuCalistir would wait for it;
            // satir stays empty and the checks below fail.
            if (!f) return (void)testmodal::closeActive();
            QApplication::setActiveWindow(f);
            QTest::keyClick(f, Qt::Key_F2);
            // Read while the list is still open and copied out, as the checks run after it has
            // closed; the map is keyed by column title.
            satir = gridfx::satir(*f->ZTRXDBGrid1, 0);
            f->grab().save(dir.filePath(QString::fromLatin1(oge) + QStringLiteral(".png")));
            f->reject();
        });
        ASSERT_TRUE(p->Ana->MenuCalistir(QLatin1String(oge)));
        EXPECT_EQ(satir.value(QStringLiteral("Genel Toplam")), QStringLiteral("1.234,50"));
        EXPECT_EQ(satir.value(QString::fromUtf8("KDV Tutarı")), QStringLiteral("18,25"));
        EXPECT_EQ(satir.value(QStringLiteral("KDV siz Toplam")), QStringLiteral("1.216,25"));
    }
    KpbDisplayFormat = eski;
}

} // namespace
