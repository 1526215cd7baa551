// "Servis Faturalandır" opened by its class name over slips of the year
// database: the filter, the selection with Ctrl and the mouse, the real
// sales invoice taking the lines, serials and rates, and the slips marked
// only once that invoice was saved, all in one transaction.
#include "tests/documents/invoice/forms/FaturaFormFixture.h"

#include "documents/trade/D_IrsaliyeU.h"
#include "documents/trade/forms/IrsaliyeFormlari.h"
#include "reporting/frame/ListeFormu.h"
#include "service/servis/D_ServisU.h"
#include "service/servis/ServisBelgeBaglari.h"
#include "service/servis/forms/K_ServisFatU.h"
#include "service/servis/forms/K_ServisU.h"
#include "service/servis/forms/ServisSecimleri.h"
#include "ui/controls/JvCalcEdit.h"
#include "ui/forms/ZTFormHeader.h"
#include "ui/grid/ZTRXDBGrid.h"

#include <QAction>
#include <QPushButton>
#include <QRadioButton>
#include <algorithm>

namespace {

using namespace faturaformfx;

// The fixture stands on the invoice form fixture and adds the service side: slips, lines, serials
// and rates written straight into the tables. A test calls formda to open the collecting form,
// listele to list an account and pick rows, then F8. The readers (faturaSatirlari, kurlar) look
// into D_Fatura's data sets while the invoice is open, and durumlar asks the database which slips
// are marked afterwards.
class ServisFaturaTest : public FaturaFormTest {
protected:
    // The data modules come first, then the form registrations, then the refresh of the menu
    // state, and the rows last. The four slips are laid out so that filter, order of picking,
    // merging and rates each give a different result when they go wrong.
    void SetUp() override {
        FaturaFormTest::SetUp();
        // A fatal assertion in the base SetUp returns from that function alone, so without this
        // check the rows below would be written into a fixture that was not built.
        if (HasFatalFailure()) return;
        irs = std::make_unique<TD_Irsaliye>();
        srv = std::make_unique<TD_Servis>();
        IrsaliyeFormlariniKaydet();
        ServisFormlariniKaydet();
        ServisBelgeBaglariniKaydet();
        anamenu::DurumYenile(p->Ana->menuBar());
        const double alici = ilkCari, verici = cari("VERICI", "Verici Ticaret");
        const double somun = stok("SOMUN", "Somun", {{"FIYAT_SATIS1", 100.0}, {"KDV", 0.0}});
        // two open slips of ALICI, an invoiced one, one of another account
        const struct {
            int kod;
            // The account's key for BLCRKODU, while kodu is its code for CARIKODU; a slip row
            // carries both, so the two have to name the same account.
            double cari;
            const char *kodu, *no, *tarih, *durum;
            double toplam;
        } fisler[] = {{1, alici, "ALICI", "SV-1", "2026-01-10", "İşleme Girdi", 250},
                      {2, alici, "ALICI", "SV-2", "2026-01-20", "İşleme Girdi", 430},
                      {3, alici, "ALICI", "SV-3", "2026-01-25", "Muhasebelendi", 20},
                      {4, verici, "VERICI", "SV-4", "2026-01-12", "İşleme Girdi", 90}};
        // NOT1 becomes "not " plus the slip number, which is how the single-slip case can expect
        // "not SV-1" in the invoice header. The totals agree with the lines below: SV-1 has 2 x
        // 100 + 1 x 50 = 250, SV-2 has 3 x 120 + 70 = 430.
        for (const auto& f : fisler)
            calistir(QStringLiteral("INSERT INTO SERVIS (BLSVKODU, FIS_NO, BLCRKODU, CARIKODU, UNVANI, GEL_TARIHI, FIS_DURUM, "
                                    "GEN_TOPLAM, KPBDVZ, NOT1) VALUES (?, ?, ?, ?, 'Alıcı Ticaret', ?, ?, ?, '1', ?)"),
                     {f.kod, QString::fromLatin1(f.no), f.cari, QString::fromLatin1(f.kodu), QString::fromLatin1(f.tarih),
                      U(f.durum), f.toplam, QStringLiteral("not ") + QString::fromLatin1(f.no)});
        // a part line and a labour line (no stock card: 0 or empty) on each open slip
        const struct {
            int kod, fis, sira;
            QVariant stok;
            const char* cinsi;
            double miktar, kpb, dvz;
        } satirlar[] = {{11, 1, 1, somun, "Somun", 2, 100, 1}, {12, 1, 2, 0.0, "Montaj", 1, 50, 0},
                        {13, 2, 1, somun, "Somun", 3, 120, 2}, {14, 2, 2, QVariant(), "Montaj", 1, 70, 0},
                        {15, 3, 1, ilkStok, "Kalem", 2, 10, 0}, {16, 4, 1, somun, "Somun", 1, 90, 0}};
        for (const auto& s : satirlar)
            calistir(QStringLiteral("INSERT INTO SERVISHR (BLSHKODU, BLSRKODU, BLSNKODU, BLSTKODU, CINSI, MIKTARI, KPB_FIYAT, "
                                    "KPB_TOPTUTAR, DVZ_FIYAT, DVZ_TOPTUTAR, KDV_ORANI) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, 0)"),
                     {s.kod, s.fis, s.sira, s.stok, QString::fromLatin1(s.cinsi), s.miktar, s.kpb, s.miktar * s.kpb, s.dvz,
                      s.miktar * s.dvz});
        for (auto [kod, fis, sira, seri] : {std::tuple{21, 1, 1, "A1"}, std::tuple{22, 1, 1, "A2"}, std::tuple{23, 2, 1, "B1"}})
            calistir(QStringLiteral("INSERT INTO SERINO_SERVIS (BLSSKODU, BLSVKODU, BLSHKODU, IS_TURU, SERINO, STOKKODU) "
                                    "VALUES (?, ?, ?, '0', ?, 'SOMUN')"),
                     {kod, fis, sira, QString::fromLatin1(seri)});
        // USD stands on both slips with different rates and EUR on slip 1 alone. Picking SV-2
        // first must give USD 31 and picking SV-1 first USD 30, while EUR 33 comes along either
        // way.
        for (auto [kod, fis, dvz, kur] : {std::tuple{31, 1, "USD", 30.0}, std::tuple{32, 1, "EUR", 33.0},
                                          std::tuple{33, 2, "USD", 31.0}})
            calistir(QStringLiteral("INSERT INTO SERVISKUR (BLSKKODU, BLSRKODU, DVZBRM, DVZ_ALIS, DVZ_SATIS) VALUES (?, ?, ?, ?, ?)"),
                     {kod, fis, QString::fromLatin1(dvz), kur, kur});
    }
    // An open dialog is closed before the modules go, and the service modules go before the base
    // takes down its own. The copy globals outlive the fixture object, so they are emptied here or
    // the next test would start with them.
    void TearDown() override {
        testmodal::closeActive();
        FaturaBaglari.ServisTamponlari = {};
        srv.reset();
        irs.reset();
        KopyaCariKodu.clear();
        KopyaKaynak.clear();
        FaturaFormTest::TearDown();
    }

    // Adim on the form opened by its class name, as the slip list opens it.
    void formda(std::function<void(TK_ServisFatF&)> Adim) {
        // Stays false when another window or none came up, which turns a form that did not open
        // into a failure with the collected messages instead of a test that silently checked
        // nothing.
        bool acildi = false;
        // Queued before the form is opened, since FormuAc returns after the form has closed. For
        // the same reason the captures by reference are still alive when the step runs.
        sonra([&] {
            auto* f = testmodal::active<TK_ServisFatF>();
            if (!f) return;
            acildi = true;
            QApplication::setActiveWindow(f);
            Adim(*f);
            // A step that leaves the form open, or returns early from an ASSERT, would keep
            // FormuAc waiting; the reject lets it return.
            if (f->isVisible()) f->reject();
        });
        anamenu::FormuAc(QStringLiteral("TK_ServisFatF"));
        EXPECT_TRUE(acildi) << mesajlar.join('|').toStdString();
    }
    // Item i is taken as the i-th radio button among the group's children. The click lands 6
    // pixels from the left edge at half height, on the button's mark and not in the empty space a
    // wide button may have.
    static void secenek(TRadyoGrubu* Grup, int i) {
        QList<QRadioButton*> r = Grup->findChildren<QRadioButton*>();
        // The ASSERT leaves this helper alone; the calling test goes on and fails at its own
        // checks.
        ASSERT_GT(r.size(), i);
        QTest::mouseClick(r[i], Qt::LeftButton, {}, QPoint(6, r[i]->height() / 2));
    }
    // The account typed, F2, and the rows picked with Ctrl and the mouse.
    static void listele(TK_ServisFatF& f, const QString& Cari, std::initializer_list<int> Satirlar) {
        // The text is set at once instead of being typed, and F2 goes to the form itself. With an
        // empty list of rows the helper lists and selects nothing, which the filter and refusal
        // tests use.
        f.EditCARIKODU->setFocus();
        f.EditCARIKODU->setText(Cari);
        QTest::keyClick(&f, Qt::Key_F2);
        TZTRXDBGrid* g = f.ZTRXDBGrid1;
        // Ctrl adds each clicked row to the selection, and the order of the clicks matters: {1, 0}
        // picks the second row first, and the invoice takes its lines, rates and date in that
        // order. The row has to be in view for its rectangle to be clickable, as nothing scrolls
        // here.
        for (int r : Satirlar)
            QTest::mouseClick(g->viewport(), Qt::LeftButton, Qt::ControlModifier,
                              g->visualRect(g->model()->index(r, 1)).center());
    }
    // Reads the listed slips from the data set behind the grid. A closed data set gives an empty
    // list, and after the loop the cursor stands past the last row.
    static QStringList numaralar() {
        QStringList l;
        db::DataSet& d = D_Servis->ServisAra2_Ds;
        if (!d.active()) return l;
        for (d.first(); !d.eof(); d.next()) l << m(d, "FIS_NO");
        return l;
    }
    // The invoice's lines: name:quantity:price:foreign price[serials of the line].
    static QString faturaSatirlari() {
        // Must run while the invoice is open, as it walks the invoice's own line and serial data
        // sets. The serials are run through again for every line, and a line without any ends in
        // empty brackets, as in "Montaj:1:50:0[]".
        db::DataSet& l = D_Fatura->FaturaHr_T;
        db::DataSet& s = D_Fatura->Seri_T;
        QStringList r;
        for (l.first(); !l.eof(); l.next()) {
            // The link between the two data sets is the line's order number: BLFHKODU of a serial
            // equals BLSRKODU of its line.
            const double sira = l.fieldByName(QStringLiteral("BLSRKODU")).asFloat();
            QStringList seri;
            for (s.first(); !s.eof(); s.next())
                if (s.fieldByName(QStringLiteral("BLFHKODU")).asFloat() == sira) seri << m(s, "SERINO");
            // Sorted so that the expected text does not depend on the order in which merged slips
            // handed over their serials.
            seri.sort();
            r << QStringLiteral("%1:%2:%3:%4[%5]").arg(m(l, "CINSI"), m(l, "MIKTARI"), m(l, "KPB_FIYAT"), m(l, "DVZ_FIYAT"),
                                                     seri.join(' '));
        }
        return r.join(',');
    }
    // Shows the buying rate alone; the slips were given the same value for buying and selling.
    // Sorting puts EUR before USD whichever slip came first, so the text differs by the rates and
    // not by the row order.
    static QString kurlar() {
        QStringList k;
        db::DataSet& kur = D_Fatura->FatKur_T;
        for (kur.first(); !kur.eof(); kur.next()) k << m(kur, "DVZBRM") + QLatin1Char(':') + m(kur, "DVZ_ALIS");
        k.sort();
        return k.join(',');
    }
    // Asks the database and not the form's data sets, so it shows what was really stored. LIST has
    // no order of its own here, hence the ordered inner select.
    QString durumlar() {
        return sql(QStringLiteral("SELECT LIST(FIS_NO || ':' || FIS_DURUM, ',') FROM (SELECT FIS_NO, FIS_DURUM FROM SERVIS "
                                  "ORDER BY BLSVKODU)"))
            .toString();
    }
    // All parts have to stand in one and the same message; parts spread over two messages do not
    // count. With no messages the answer is false.
    static bool mesajVar(const QStringList& Mesajlar, std::initializer_list<QString> Parcalar) {
        return std::any_of(Mesajlar.begin(), Mesajlar.end(), [&](const QString& s) {
            return std::all_of(Parcalar.begin(), Parcalar.end(), [&](const QString& p) { return s.contains(p); });
        });
    }

    // Owned by the fixture but released in TearDown: left to the member destructors they would go
    // after the base's TearDown had already run.
    std::unique_ptr<TD_Irsaliye> irs;
    std::unique_ptr<TD_Servis> srv;
};

// The states as SetUp writes them, SV-3 being invoiced from the start. A comparison with this text
// means that nothing was marked.
const char* const kAcik = "SV-1:İşleme Girdi,SV-2:İşleme Girdi,SV-3:Muhasebelendi,SV-4:İşleme Girdi";

// Each option over the two open slips (picked the second first) and one slip
// alone: the invoice's lines with their own serials, one rate per currency
// (the first picked slip's), the slips' numbers and dates; only a saved
// invoice marks the slips.
TEST_F(ServisFaturaTest, EachOptionFillsTheInvoiceAndOnlyASavedInvoiceMarksTheSlips) {
    const struct {
        const char* ad;
        // Index in RadioGroup1: 0 keeps every line, 1 joins lines of one stock with the same local
        // price, 2 joins all lines of one stock. Under 1 the foreign prices 1 and 2 differ and the
        // lines still join, so the local price alone decides.
        int mod;
        double fiyat;  // of the second slip's part
        // Grid rows in the order they are clicked; row 0 is SV-1 and row 1 is SV-2.
        std::initializer_list<int> secim;
        const char* no;  // empty: given up
        const char *satirlar, *kurlar, *not1, *irsNo, *not2, *irsTarihi, *sonDurum;
    } durumlar_[] = {
        {"every line apart, given up", 0, 120, {1, 0}, "",
         "Somun:3:120:2[B1],Montaj:1:70:0[],Somun:2:100:1[A1 A2],Montaj:1:50:0[]", "EUR:33,USD:31", "", "SV-2  SV-1 ",
         "20.01.2026  10.01.2026 ", "20.01.2026", kAcik},
        {"prices apart, saved", 1, 120, {1, 0}, "F-1",
         "Somun:3:120:2[B1],Montaj:1:70:0[],Somun:2:100:1[A1 A2],Montaj:1:50:0[]", "EUR:33,USD:31", "", "SV-2  SV-1 ",
         "20.01.2026  10.01.2026 ", "20.01.2026",
         "SV-1:Muhasebelendi,SV-2:Muhasebelendi,SV-3:Muhasebelendi,SV-4:İşleme Girdi"},
        // 360 + 200 over 5, 6 + 2 over 5; the labour lines stay apart
        // the same price joins; the foreign prices 2 + 6 over 5
        {"same price joins, given up", 1, 100, {0, 1}, "", "Somun:5:100:1.6[A1 A2 B1],Montaj:1:50:0[],Montaj:1:70:0[]",
         "EUR:33,USD:30", "", "SV-1  SV-2 ", "10.01.2026  20.01.2026 ", "10.01.2026", kAcik},
        {"one line per stock, saved", 2, 120, {0, 1}, "F-2", "Somun:5:112:1.6[A1 A2 B1],Montaj:1:50:0[],Montaj:1:70:0[]",
         "EUR:33,USD:30", "", "SV-1  SV-2 ", "10.01.2026  20.01.2026 ", "10.01.2026",
         "SV-1:Muhasebelendi,SV-2:Muhasebelendi,SV-3:Muhasebelendi,SV-4:İşleme Girdi"},
        {"one slip fills the header, given up", 2, 120, {0}, "", "Somun:2:100:1[A1 A2],Montaj:1:50:0[]", "EUR:33,USD:30",
         "not SV-1", "SV-1 ", "10.01.2026 ", "10.01.2026", kAcik},
    };
    for (const auto& d : durumlar_) {
        SCOPED_TRACE(d.ad);
        // A saved case leaves both slips marked, and the form's starting filter hides marked
        // slips, so the next case would find an empty list without this reset.
        calistir(QStringLiteral("UPDATE SERVIS SET FIS_DURUM = ? WHERE BLSVKODU IN (1, 2)"), {U("İşleme Girdi")});
        calistir(QStringLiteral("UPDATE SERVISHR SET KPB_FIYAT = ?, KPB_TOPTUTAR = 3 * ? WHERE BLSHKODU = 13"), {d.fiyat, d.fiyat});
        mesajlar.clear();
        bool fatura = false;
        // Filled inside the invoice callback and compared after everything has closed, because the
        // invoice's data sets show this document only while it is open.
        QString satirlar, kur, not1, irsNo, not2, irsTarihi;
        formda([&](TK_ServisFatF& f) {
            EXPECT_EQ(f.ZTFormHeader1->Title(), U("Servis Faturalandır"));
            EXPECT_EQ(f.RadioFAT->ItemIndex(), 2) << "the slips not invoiced";
            EXPECT_EQ(f.RadioGroup1->ItemIndex(), 0);
            // the account in small Turkish letters
            listele(f, U("alıcı"), d.secim);
            // A failure here leaves just the lambda; formda then closes the form, fatura is still
            // false and the ASSERT after it ends the test.
            ASSERT_EQ(numaralar(), (QStringList{QStringLiteral("SV-1"), QStringLiteral("SV-2")})) << mesajlar.join('|').toStdString();
            secenek(f.RadioGroup1, d.mod);
            // Set up before F8, because that key does not come back until the invoice has been
            // closed. An empty number stands for an invoice that is given up.
            faturadaKaydet(fatura, QString::fromLatin1(d.no), [&](TK_FaturaF&) {
                // By the time the invoice is up the waiting copy has been taken; a flag still set
                // would offer the same slips to the next document.
                EXPECT_FALSE(KopyaFisVar) << "the invoice took the copy";
                EXPECT_FALSE(AlisTarafi) << "a sales invoice";
                EXPECT_EQ(m(h(), "CARIKODU"), QStringLiteral("ALICI"));
                satirlar = faturaSatirlari();
                kur = kurlar();
                not1 = m(h(), "NOT1");
                irsNo = m(h(), "IRS_NO");
                not2 = m(h(), "NOT2");
                irsTarihi = h().fieldByName(QStringLiteral("IRS_TARIHI")).displayText();
            });
            QTest::keyClick(&f, Qt::Key_F8);
            EXPECT_FALSE(f.isVisible()) << "the form closes with the invoice";
        });
        ASSERT_TRUE(fatura) << mesajlar.join('|').toStdString();
        EXPECT_EQ(satirlar, QString::fromLatin1(d.satirlar));
        EXPECT_EQ(kur, QString::fromLatin1(d.kurlar));
        EXPECT_EQ(not1, QString::fromLatin1(d.not1));
        EXPECT_EQ(irsNo, QString::fromLatin1(d.irsNo));
        EXPECT_EQ(not2, QString::fromLatin1(d.not2));
        EXPECT_EQ(irsTarihi, QString::fromLatin1(d.irsTarihi));
        EXPECT_EQ(durumlar(), U(d.sonDurum));
        EXPECT_FALSE(KopyaFisVar);
        // Checked after given up and saved invoices alike: numbers, dates or an account left in
        // these globals would end up in the next conversion.
        EXPECT_TRUE(KopyaKaynak.isEmpty() && KopyaCariKodu.isEmpty() && KopyaServisNolari.isEmpty() &&
                    KopyaServisTarihleri.isEmpty());
        EXPECT_FALSE(KopyaServisTarihi.isValid());
        EXPECT_EQ(D_Fatura->KaydedilenFaturaBlKodu, 0);
    }
    // the stored merged line keeps the summed amount
    EXPECT_EQ(sql(QStringLiteral("SELECT LIST(H.CINSI || ':' || CAST(H.MIKTARI AS INTEGER) || ':' || CAST(H.KPB_FIYAT AS "
                                 "INTEGER), ',') FROM FATURAHR H JOIN FATURA F ON F.BLFTKODU = H.BLFTKODU WHERE "
                                 "F.FATURA_NO = 'F-2'"))
                  .toString(),
              QStringLiteral("Somun:5:112,Montaj:1:50,Montaj:1:70"));
    // Joining two lines into one must not lose serials: A1 and A2 of SV-1 and B1 of SV-2 make
    // three rows.
    EXPECT_EQ(sql(QStringLiteral("SELECT COUNT(*) FROM SERINO_FATURA S JOIN FATURA F ON F.BLFTKODU = S.BLFTKODU "
                                 "WHERE F.FATURA_NO = 'F-2'"))
                  .toInt(),
              3);
}

// The state, number, date and amount filters, each bound; "Tümü" shows the
// invoiced slip light yellow, the others light green; Alt+T clears the panel.
TEST_F(ServisFaturaTest, TheFiltersNarrowTheListAndInvoicedSlipsArePaintedYellow) {
    // An invalid date and an amount of 0 stand for "no limit". The last day is included: up to 20
    // January still lists SV-2 of that very day. Between 100 and 300 SV-1 (250) fits, while SV-2
    // (430) and SV-3 (20) fall out. SV-4 belongs to VERICI and so is missing from each result.
    const struct {
        const char* ad;
        int durum;
        const char* no;
        QDate t1, t2;
        double min, max;
        const char* listelenen;
    } durumlar_[] = {
        {"not invoiced", 2, "", {}, {}, 0, 0, "SV-1,SV-2"},
        {"all", 0, "", {}, {}, 0, 0, "SV-1,SV-2,SV-3"},
        {"invoiced", 1, "", {}, {}, 0, 0, "SV-3"},
        {"number in small letters", 0, "sv-2", {}, {}, 0, 0, "SV-2"},
        {"a quoted number", 0, "SV-1' OR '1'='1", {}, {}, 0, 0, ""},
        {"from a date", 0, "", QDate(2026, 1, 15), {}, 0, 0, "SV-2,SV-3"},
        {"up to a date", 0, "", {}, QDate(2026, 1, 20), 0, 0, "SV-1,SV-2"},
        {"amounts", 0, "", {}, {}, 100, 300, "SV-1"},
        {"a minimum only", 0, "", {}, {}, 300, 0, "SV-2"},
    };
    // All cases run on one open form, so every filter is set anew in each round, the unused ones
    // back to their empty value.
    formda([&](TK_ServisFatF& f) {
        for (const auto& d : durumlar_) {
            SCOPED_TRACE(d.ad);
            secenek(f.RadioFAT, d.durum);
            f.EditSRVNO->setText(QString::fromLatin1(d.no));
            f.DateTARIHI1->SetDate(d.t1);
            f.DateTARIHI2->SetDate(d.t2);
            f.RxCalcKPB1->SetValue(d.min);
            f.RxCalcKPB2->SetValue(d.max);
            listele(f, QStringLiteral("ALICI"), {});
            EXPECT_EQ(numaralar().join(','), QString::fromLatin1(d.listelenen));
        }
        secenek(f.RadioFAT, 0);
        f.EditSRVNO->clear();
        f.DateTARIHI1->SetDate({});
        f.DateTARIHI2->SetDate({});
        f.RxCalcKPB1->SetValue(0);
        f.RxCalcKPB2->SetValue(0);
        listele(f, QStringLiteral("ALICI"), {});
        ASSERT_EQ(numaralar().size(), 3);
        // CellParamsAt counts the rows from 1 here, so model row r is asked as r + 1. Row 2 is
        // SV-3, the invoiced slip.
        for (int r = 0; r < 3; ++r)
            EXPECT_EQ(f.ZTRXDBGrid1->CellParamsAt(1, r + 1, false).Background, r == 2 ? 11859442 : 14155694) << r;
        QTest::keyClick(&f, Qt::Key_T, Qt::AltModifier);
        EXPECT_TRUE(f.EditCARIKODU->text().isEmpty());
        EXPECT_TRUE(f.EditSRVNO->text().isEmpty());
        // Clearing brings the option back to "not invoiced", the value the form starts with, and
        // not to "all".
        EXPECT_EQ(f.RadioFAT->ItemIndex(), 2);
        EXPECT_FALSE(f.DateTARIHI1->Date().isValid());
        EXPECT_EQ(f.RxCalcKPB2->Value(), 0);
        QTest::keyClick(&f, Qt::Key_Escape);
        EXPECT_FALSE(f.isVisible());
    });
    EXPECT_FALSE(D_Servis->ServisAra2_Ds.active()) << "closed with the form";
}

// No account, no list, no selection, a row of another account: a message
// each, no invoice, nothing marked. An invoiced slip is asked about: No
// leaves it out, Yes takes it again.
TEST_F(ServisFaturaTest, RefusalsHandNothingOverAndAnInvoicedSlipIsTakenOnlyOnYes) {
    formda([&](TK_ServisFatF& f) {
        bool arama = false;
        // The account search is modal, so the step that gives it up has to be queued before F2 is
        // pressed.
        sonra([&] {
            if (auto* a = testmodal::active<TA_CariAraF>()) {
                arama = true;
                a->reject();
            }
        });
        QTest::keyClick(&f, Qt::Key_F2);
        EXPECT_TRUE(arama) << "the account search opens";
        QApplication::setActiveWindow(&f);
        QTest::keyClick(&f, Qt::Key_F8);
        listele(f, QStringLiteral("ALICI"), {});
        QTest::keyClick(&f, Qt::Key_F8);
        listele(f, QStringLiteral("ALICI"), {0});
        // The code changes but the list is not filtered again: the picked row still belongs to
        // ALICI while the edit says VERICI, which is the mismatch F8 has to refuse.
        f.EditCARIKODU->setText(QStringLiteral("VERICI"));
        QTest::keyClick(&f, Qt::Key_F8);
        EXPECT_TRUE(f.isVisible());
    });
    // The whole list is compared, so a missing, repeated or additional message fails as well as a
    // wrong order.
    EXPECT_EQ(mesajlar, (QStringList{U("Öncelikle Cari Kodunu seçmelisiniz!.."), U("Listelenmiş kayıt bulunamadı!.."),
                                     U("En az bir kayıt seçmelisiniz!.."),
                                     U("Seçilen kayıtlar \"VERICI\" carisine ait değil! Listeyi yeniden filtreleyiniz...")}));
    EXPECT_FALSE(KopyaFisVar);
    EXPECT_TRUE(KopyaCariKodu.isEmpty());
    EXPECT_EQ(durumlar(), U(kAcik));

    const struct {
        int cevap;
        const char* satirlar;
    } cevaplar_[] = {{mrNo, "Somun:2:100:1[A1 A2],Montaj:1:50:0[]"},
                     {mrYes, "Kalem:2:10:0[],Somun:2:100:1[A1 A2],Montaj:1:50:0[]"}};
    for (const auto& c : cevaplar_) {
        SCOPED_TRACE(c.cevap);
        mesajlar.clear();
        cevaplar = {c.cevap};
        bool fatura = false;
        QString satirlar, irsNo;
        formda([&](TK_ServisFatF& f) {
            // SV-3 is already invoiced and the starting filter would hide it; "all" brings it into
            // row 2, and {2, 0} then picks it before SV-1.
            secenek(f.RadioFAT, 0);
            listele(f, QStringLiteral("ALICI"), {2, 0});
            // Both invoices are given up, so no slip is marked and the second answer starts from
            // the same states as the first.
            faturadaKaydet(fatura, {}, [&](TK_FaturaF&) {
                satirlar = faturaSatirlari();
                irsNo = m(h(), "IRS_NO");
            });
            QTest::keyClick(&f, Qt::Key_F8);
        });
        EXPECT_TRUE(fatura);
        // value(0) gives an empty text when no question came, so the comparison fails cleanly
        // instead of reading past the list.
        EXPECT_EQ(mesajlar.value(0), U("SV-3 Nolu Servis Fişi daha önceden faturalanmış...\r\nBu fişi yeniden faturalandırmak "
                                       "istiyor musunuz?"));
        EXPECT_EQ(satirlar, QString::fromLatin1(c.satirlar));
        EXPECT_EQ(irsNo, c.cevap == mrYes ? QStringLiteral("SV-3  SV-1 ") : QStringLiteral("SV-1 "));
    }
}

// The engine refuses the second slip's mark after the invoice was saved:
// the invoice stays, neither slip is marked and the message names the
// invoice and both slips; once the engine takes it, both are marked.
TEST_F(ServisFaturaTest, AFailedMarkKeepsTheInvoiceMarksNoSlipAndNamesThem) {
    calistir(QStringLiteral("CREATE EXCEPTION T_ENJEKTE_HATA 'enjekte edilen hata'"));
    // The trigger stops slip 2 alone. SV-1 is picked first, so its update has already gone through
    // when the error comes, and the test can see whether that one is taken back too.
    calistir(QStringLiteral("CREATE TRIGGER T_ENJEKTE_SERVIS FOR SERVIS BEFORE UPDATE AS BEGIN IF (NEW.BLSVKODU = 2) THEN "
                            "EXCEPTION T_ENJEKTE_HATA; END"));
    for (const char* no : {"F-7", "F-8"}) {
        SCOPED_TRACE(no);
        mesajlar.clear();
        bool fatura = false;
        formda([&](TK_ServisFatF& f) {
            listele(f, QStringLiteral("ALICI"), {0, 1});
            faturadaKaydet(fatura, QString::fromLatin1(no), [](TK_FaturaF&) {});
            QTest::keyClick(&f, Qt::Key_F8);
        });
        EXPECT_TRUE(fatura);
        EXPECT_EQ(sql(QStringLiteral("SELECT COUNT(*) FROM FATURA WHERE FATURA_NO = ?"), {QString::fromLatin1(no)}).toInt(), 1);
        if (QLatin1String(no) == QLatin1String("F-7")) {
            EXPECT_EQ(durumlar(), U(kAcik)) << "the first slip's mark is rolled back too";
            EXPECT_TRUE(mesajVar(mesajlar, {QStringLiteral("F-7 Nolu fatura kaydedildi"), QStringLiteral("SV-1, SV-2")}))
                << mesajlar.join('|').toStdString();
            // Dropped at the end of the first round, so F-8 runs over the same two slips, still
            // open, without the error.
            calistir(QStringLiteral("DROP TRIGGER T_ENJEKTE_SERVIS"));
        } else {
            EXPECT_EQ(durumlar(), U("SV-1:Muhasebelendi,SV-2:Muhasebelendi,SV-3:Muhasebelendi,SV-4:İşleme Girdi"));
            EXPECT_FALSE(mesajVar(mesajlar, {U("işaretlenemedi")})) << mesajlar.join('|').toStdString();
        }
    }
}

// Twelve slips of long numbers: the numbers and dates handed to the invoice
// stop before 250 characters; a slip left out of the text is still copied.
// The first slip has no line and so gives no date.
TEST_F(ServisFaturaTest, SlipNumbersAndDatesStopBelow250CharactersAndEverySlipIsStillCopied) {
    calistir(QStringLiteral("DELETE FROM SERVIS"));
    QStringList numaralar_, tarihler;
    for (int i = 0; i < 12; ++i) {
        numaralar_ << QStringLiteral("UZUN-SERVIS-NUMARASI-%1").arg(i + 1, 3, 10, QLatin1Char('0'));
        // One day later per slip, 1 to 12 January, so each date in the text can be traced to its
        // slip.
        const QDate t = QDate(2026, 1, 1).addDays(i);
        tarihler << t.toString(QStringLiteral("dd.MM.yyyy"));
        calistir(QStringLiteral("INSERT INTO SERVIS (BLSVKODU, FIS_NO, BLCRKODU, CARIKODU, UNVANI, GEL_TARIHI, FIS_DURUM, "
                                "GEN_TOPLAM) VALUES (?, ?, ?, 'ALICI', 'Alıcı Ticaret', ?, 'İşleme Girdi', 10)"),
                 {100 + i, numaralar_.last(), ilkCari, t});
        // Slip 100 gets no line. Its number is still expected in IRS_NO, its date is not expected
        // in NOT2.
        if (i > 0)
            calistir(QStringLiteral("INSERT INTO SERVISHR (BLSHKODU, BLSRKODU, BLSNKODU, BLSTKODU, CINSI, MIKTARI, KPB_FIYAT, "
                                    "KDV_ORANI) VALUES (?, ?, 1, ?, 'Kalem', 1, 10, 0)"),
                     {200 + i, 100 + i, ilkStok});
    }
    // The count of nine numbers below rests on this length; a changed pattern should stop here and
    // not at a puzzling text comparison.
    ASSERT_EQ(numaralar_.first().size(), 24);
    // 26 characters a number with its blanks: after nine (234) the tenth would pass 250
    const QString beklenen = numaralar_.mid(0, 9).join(QStringLiteral("  ")) + QLatin1Char(' ');
    bool fatura = false;
    QString irsNo, not2;
    int satir = 0;
    formda([&](TK_ServisFatF& f) {
        listele(f, QStringLiteral("ALICI"), {});
        ASSERT_EQ(numaralar().size(), 12);
        TZTRXDBGrid* g = f.ZTRXDBGrid1;
        // Twelve rows may not fit into the visible grid, so each row is scrolled into view before
        // its click; listele would click without scrolling.
        for (int r = 0; r < 12; ++r) {
            const QModelIndex i = g->model()->index(r, 1);
            g->scrollTo(i);
            QTest::mouseClick(g->viewport(), Qt::LeftButton, Qt::ControlModifier, g->visualRect(i).center());
        }
        faturadaKaydet(fatura, {}, [&](TK_FaturaF&) {
            irsNo = m(h(), "IRS_NO");
            not2 = m(h(), "NOT2");
            satir = D_Fatura->FaturaHr_T.recordCount();
        });
        QTest::keyClick(&f, Qt::Key_F8);
    });
    ASSERT_TRUE(fatura) << mesajlar.join('|').toStdString();
    EXPECT_EQ(irsNo, beklenen);
    EXPECT_FALSE(irsNo.contains(numaralar_[9]));
    // Ten characters a date: 11 x 10, ten gaps of two and the closing blank make 131, so here
    // nothing is cut off.
    EXPECT_EQ(not2, tarihler.mid(1).join(QStringLiteral("  ")) + QLatin1Char(' ')) << "eleven dates stay below 250";
    // Slips 2 to 12 bring one line each, including the ones whose numbers no longer fitted into
    // the text.
    EXPECT_EQ(satir, 11);
}

} // namespace
