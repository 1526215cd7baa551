// The serial-number and warranty report from the main menu over SERINO rows
// of a fresh year database: both modes with their controls, serials typed
// in lower case, the state radio and the row colours, the warranty radio,
// the purchase invoice and the sales dispatch note opened from a row, and
// F7 handing the main serial number into the service slip card's BILGIS4.
#include "tests/documents/invoice/forms/FaturaFormFixture.h"

#include "documents/trade/D_IrsaliyeU.h"
#include "reporting/lists/RaporListeleri.h"
#include "documents/trade/forms/IrsaliyeFormlari.h"
#include "documents/trade/forms/K_IrsaliyeU.h"
#include "service/servis/D_ServisU.h"
#include "service/servis/ServisBelgeBaglari.h"
#include "service/servis/forms/F_SeriNoU.h"
#include "service/servis/forms/K_ServisU.h"
#include "shell/mainwindow/OzelRaporGiris.h"
#include "shell/mainwindow/RaporSecim.h"
#include "ui/controls/JvCalcEdit.h"
#include "ui/controls/ZtColor.h"
#include "ui/forms/ZTFormHeader.h"
#include "ui/grid/ZTRXDBGrid.h"

#include <QMenu>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTabWidget>
#include <QToolButton>

namespace {

using namespace faturaformfx;

// Adds the dispatch-note and service modules to the invoice form fixture, with three serials that
// cover the report's cases: A1 bought and sold once, B2 bought and not sold, C3 bought once and
// sold twice. Expected lists, colours and totals in the tests are worked out from these six SERINO
// rows, so a changed row changes several tests.
class SeriNoRaporuForm : public FaturaFormTest {
protected:
    void SetUp() override {
        FaturaFormTest::SetUp();
        // A fatal failure in the base SetUp returns from that function alone, so it has to be
        // checked here before anything is built on it.
        if (HasFatalFailure()) return;
        irs = std::make_unique<TD_Irsaliye>();
        srv = std::make_unique<TD_Servis>();
        IrsaliyeFormlariniKaydet();
        ServisFormlariniKaydet();
        ServisBelgeBaglariniKaydet();
        // The menu state is refreshed after the forms are registered, as the tests open the report
        // through its menu rows.
        anamenu::DurumYenile(p->Ana->menuBar());
        for (auto [n, v] : {std::pair{"SROTONO", "0"}, std::pair{"SERVIS_CRSORU", "3"}, std::pair{"SR_SERVISADI", "Genel"},
                            std::pair{"GDI_IRSOTONO", "0"}})
            ayar(n, QString::fromLatin1(v));
        cari("MUSTERI", U("Müşteri Ltd"));
        // A1: bought on an invoice, sold on a dispatch note, warranty running
        fatura = ++anahtar;
        // The number AF-1 is what ties this invoice to A1's purchase row below. It is the one
        // FATURA row inserted here, so AF-2, AF-3, SF-3 and SF-4 lead to no invoice from this
        // set-up.
        calistir(QStringLiteral("INSERT INTO FATURA (BLFTKODU, BLCRKODU, CARIKODU, UNVANI, FATURA_NO, TARIHI, ALIS_SATIS, "
                                "FATDURUM) VALUES (?, ?, 'ALICI', 'Alıcı Ticaret', 'AF-1', '2026-01-10', '1', 4)"),
                 {fatura, ilkCari});
        irsaliye = ++anahtar;
        // Linked in the same way: A1's sale row carries IRS-1 together with the module IRS, so its
        // sale opens a dispatch note and not an invoice.
        calistir(QStringLiteral("INSERT INTO IRSALIYE (BLIRKODU, BLCRKODU, CARIKODU, UNVANI, IRSALIYE_NO, TARIHI, "
                                "GELEN_GIDEN) VALUES (?, ?, 'ALICI', 'Alıcı Ticaret', 'IRS-1', '2026-01-20', '0')"),
                 {irsaliye, ilkCari});
        seri(1, "A1", "1", "2026-01-10", "ALICI", "AF-1", "FAT", {}, "Vestel", "ANA-1", 100);
        // The sale is stored as "a1" and the purchase as "A1". The report has to count them as one
        // serial, or A1 would look unsold.
        seri(2, "a1", "0", "2026-01-20", "MUSTERI", "IRS-1", "IRS", "2027-01-20", "Vestel", "ANA-1", 50);
        // b2: in stock
        seri(3, "b2", "1", "2026-01-11", "ALICI", "AF-2", "FAT", {}, "Beko", "ANA-2", 20);
        // C3: sold twice, its warranty over
        seri(4, "C3", "1", "2025-06-01", "ALICI", "AF-3", "FAT", {}, "Beko", "ANA-3", 0);
        seri(5, "C3", "0", "2025-07-01", "MUSTERI", "SF-3", "FAT", "2025-12-31", "Beko", "ANA-3", 0);
        // The later of C3's two warranties ends on 30 January 2026, one day before the date the
        // tests run on, so C3 sits just past the limit.
        seri(6, "C3", "0", "2025-08-01", "MUSTERI", "SF-4", "FAT", "2026-01-30", "Beko", "ANA-3", 0);
        calistir(QStringLiteral("INSERT INTO SERVIS_MARKA (BLSMKODU, MARKASI) VALUES (1, 'Vestel')"));
        calistir(QStringLiteral("INSERT INTO SERVIS_MARKA (BLSMKODU, MARKASI) VALUES (2, 'Beko')"));
        // The model hangs on brand 2, Beko, through BLSMKKODU.
        calistir(QStringLiteral("INSERT INTO SERVIS_MODEL (BLSMDKODU, BLSMKKODU, MODELI) VALUES (1, 2, 'B-100')"));
    }
    // An open dialog is closed first, since it may still use the modules that are released next.
    // The base class comes last because it set up what these modules were built on.
    void TearDown() override {
        testmodal::closeActive();
        srv.reset();
        irs.reset();
        // These flags and the values below are globals, so a test that stopped halfway would pass
        // its state on to the next one.
        for (bool* b : {&ServisFormAcik, &IrsaliyeFormAcik, &IrsGelenGiden, &SeriRaporModu, &SeciciModu, &SeriNoRaporAcik})
            *b = false;
        SeriNoSecilen.clear();
        liste::secimler() = {};
        AcilacakServisKodu = 0;
        ServisDurum = 0;
        K_IrsaliyeF = nullptr;
        AcilacakIrsaliyeKodu = 0;
        IrsaliyeDurum = 0;
        FaturaFormTest::TearDown();
    }
    // Writes one movement of a serial: tur "1" is a purchase and "0" a sale. The document number
    // goes into FATURA_NO for dispatch notes too; modul tells which kind it is. A null garanti is
    // stored as SQL NULL, meaning no warranty date.
    void seri(int kod, const char* no, const char* tur, const char* tarih, const char* cari, const char* evrak,
              const char* modul, const char* garanti, const char* marka, const char* ana, double donusum) {
        calistir(QStringLiteral("INSERT INTO SERINO (BLSRKODU, SERINO, STOKKODU, IS_TURU, TARIHI, CARIKODU, FATURA_NO, "
                                "MODUL, GRN_TRH, MARKASI, ANASERINO, DONUSUM) VALUES (?, ?, 'KALEM', ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                 {kod, U(no), U(tur), U(tarih), U(cari), U(evrak), U(modul), garanti ? QVariant(U(garanti)) : QVariant(),
                  U(marka), U(ana), donusum});
    }
    // The listed serials in their order.
    static QStringList seriler(TF_SeriNoF& f) {
        QStringList r;
        // A query that has not been opened counts as an empty list, so callers can compare without
        // checking first.
        if (!f.Seri_Q.active()) return r;
        for (f.Seri_Q.first(); !f.Seri_Q.eof(); f.Seri_Q.next()) r << m(f.Seri_Q, "SERINO");
        // The walk moves the form's own query, so it is put back on the first row. A test that
        // needs a certain row has to locate it after this call.
        f.Seri_Q.first();
        return r;
    }
    // Picks a radio button by its place among the group's children and then checks that the group
    // reports the same index. A missing button ends just this helper, not the calling test.
    static void sec(TRadyoGrubu* r, int i) {
        const QList<QRadioButton*> b = r->findChildren<QRadioButton*>();
        ASSERT_GT(b.size(), i);
        // by the keyboard: two mouse clicks in a row would count as a double click
        b[i]->setFocus();
        QTest::keyClick(b[i], Qt::Key_Space);
        EXPECT_EQ(r->ItemIndex(), i);
    }
    // Sends a key and makes the widget's window active again, so that the next key or focus step
    // lands there. The widget is used after the key, so its form must still exist even when the
    // key closes it.
    static void tus(QWidget* w, Qt::Key k, Qt::KeyboardModifiers m = Qt::NoModifier) {
        QTest::keyClick(w, k, m);
        QApplication::setActiveWindow(w->window());
    }
    // Gives the colours of the first column in the row of a serial. It leaves the query on that
    // row.
    static TZtCellParams renk(TF_SeriNoF& f, const QString& seri) {
        EXPECT_TRUE(f.Seri_Q.locate(QStringLiteral("SERINO"), seri)) << seri.toStdString();
        return f.ZTRXDBGrid1->CellParamsAt(0, f.Seri_Q.recNo(), false);
    }

    std::unique_ptr<TD_Irsaliye> irs;
    std::unique_ptr<TD_Servis> srv;
    // The keys are doubles because they are compared with what asFloat reads from the opened
    // document.
    double fatura = 0, irsaliye = 0;
};

// One form serves both menu rows, and the mode decides the title, which warranty controls show and
// whether the start date is filled in.
TEST_F(SeriNoRaporuForm, TheTwoMenuRowsOpenTheirModes) {
    const struct {
        const char* oge;
        const char* baslik;
        bool garanti;
    } modlar[] = {{"SeriNoRaporu1", "Seri Nolu Hareket Raporu", false},
                  {"GarantiTakipRaporu1", "Garanti Takip Raporu", true}};
    for (const auto& md : modlar) {
        SCOPED_TRACE(md.oge);
        listedeAc<TF_SeriNoF>(md.oge, [&](TF_SeriNoF& f) {
            EXPECT_EQ(f.ZTFormHeader1->Title(), U(md.baslik));
            EXPECT_TRUE(SeriNoRaporAcik);
            EXPECT_EQ(f.RadioGARANTI->isVisibleTo(&f), md.garanti);
            EXPECT_EQ(f.SpeedGaranti->isVisibleTo(&f), md.garanti);
            EXPECT_EQ(f.GarantiYazdir->isEnabled(), md.garanti);
            EXPECT_FALSE(f.SpeedSeriAktar->isVisibleTo(&f)) << "no pick mode from the menu";
            EXPECT_EQ(f.RadioDURUM->ItemIndex(), 3);
            // The warranty mode opens on the test's today, 31 January 2026, as its lower limit.
            // The serial mode leaves the date empty.
            EXPECT_EQ(f.DateGRNTRH1->Date(), md.garanti ? QDate(2026, 1, 31) : QDate());
            EXPECT_FALSE(f.Seri_Q.active()) << "nothing is read before the user filters";
            // F7 is inert outside pick mode
            tus(f.EditSERINO, Qt::Key_F3);
            // Rows must be listed before F7 is tried; on an empty list the key would do nothing in
            // pick mode either and the check would prove little.
            ASSERT_FALSE(seriler(f).isEmpty());
            tus(f.ZTRXDBGrid1, Qt::Key_F7);
            EXPECT_TRUE(f.isVisible());
            EXPECT_TRUE(SeriNoSecilen.isEmpty());
        });
        // The flag has to drop once the form is closed, and it is checked after each of the two
        // modes.
        EXPECT_FALSE(SeriNoRaporAcik);
    }
}

TEST_F(SeriNoRaporuForm, ItsTwoChoiceFilesStartWithTheShippedLayouts) {
    listedeAc<TF_SeriNoF>("GarantiTakipRaporu1", [&](TF_SeriNoF&) {
        const struct {
            const char* form;
            const char* dizayn;
        } dosyalar[] = {{"F_SeriNoF", "Raporlar/SeriNo.lrd"}, {"F_SeriNoFGR_", "Raporlar/dGaranti.lrd"}};
        for (const auto& d : dosyalar) {
            SCOPED_TRACE(d.form);
            // Each of the two names leads to a choice file of its own, so the two reports keep
            // separate default layouts.
            const QString dosya = ozelrapor::OzrDosyasi(QString::fromLatin1(d.form));
            ASSERT_TRUE(ozelrapor::ListeTohumla(dosya));
            // The end of the path is compared, since what stands before it depends on where the
            // program runs.
            EXPECT_TRUE(ozelrapor::ListeOku(dosya).Varsayilan.endsWith(QLatin1String(d.dizayn)))
                << ozelrapor::ListeOku(dosya).Varsayilan.toStdString();
        }
    });
}

// The layout printer's entry points record what they were handed.
TEST_F(SeriNoRaporuForm, TheWarrantyPrintMenuPrintsAndPreviewsTheWarrantyDocument) {
    // The hooks below hold a reference to the local list cagri, so they must not stay registered
    // after the test. The destructor clears them on an early return too.
    struct Sifirla {
        ~Sifirla() { ozelrapor::Kayit() = {}; }
    } sifirla;
    QStringList cagri;
    ozelrapor::Kayit().YukleYaz = [&](const QString& d) { cagri << QStringLiteral("YukleYaz ") + d; };
    ozelrapor::Kayit().Yukle = [&](const QString& d) { cagri << QStringLiteral("Yukle ") + d; };
    listedeAc<TF_SeriNoF>("GarantiTakipRaporu1", [&](TF_SeriNoF& f) {
        ASSERT_TRUE(f.GarantiYazdir->isEnabled());
        // Entry 0 has to call YukleYaz, which prints, and entry 1 Yukle, which previews.
        for (int i : {0, 1}) {
            // The menu action is queued before the click, because the click opens the menu and may
            // not return until it is closed. The index is captured by value, so each queued call
            // keeps its own entry.
            sonra([&f, i] {
                QMenu* m = f.GarantiMenu;
                // A menu that did not open is not reported here; its call is then missing from
                // cagri and the comparison at the end fails.
                if (!m->isVisible()) return;
                m->setActiveAction(m->actions().at(i));
                QTest::keyClick(m, Qt::Key_Return);
                if (m->isVisible()) m->close();
            });
            QTest::mouseClick(f.SpeedGaranti, Qt::LeftButton);
            QApplication::setActiveWindow(&f);
        }
    });
    const QString dizayn = TZtGenelCmp::ProgramDizini() + QStringLiteral("Raporlar/dGaranti.lrd");
    // The order counts as well: the first pass prints, the second previews, both with the same
    // layout.
    EXPECT_EQ(cagri, (QStringList{QStringLiteral("YukleYaz ") + dizayn, QStringLiteral("Yukle ") + dizayn}));
}

TEST_F(SeriNoRaporuForm, TheTwoAccountSearchesFillTheirSideAndFilter) {
    RaporListeleriniKaydet();
    const struct {
        const char* dugme;
        const char* kod;
        const char* aranan;  // typed into the search
        // Purchases from ALICI cover the three serials, while sales to MUSTERI leave out B2, which
        // was never sold.
        QStringList seriler;
    } durumlar[] = {{"EditGRCARIBul", "ALICI", "Ticaret", {"A1", "B2", "C3"}},
                    {"EditCKCARIBul", "MUSTERI", "Ltd", {"A1", "C3"}}};
    listedeAc<TF_SeriNoF>("SeriNoRaporu1", [&](TF_SeriNoF& f) {
        for (const auto& d : durumlar) {
            SCOPED_TRACE(d.dugme);
            // Alt+T clears the form, so the supplier found in the first round does not narrow the
            // second.
            tus(f.EditSERINO, Qt::Key_T, Qt::AltModifier);
            auto* b = f.findChild<QToolButton*>(QString::fromLatin1(d.dugme));
            ASSERT_TRUE(b && b->isEnabled());
            // the search finds by title, typed over what it holds
            sonra([kod = U(d.aranan)] {
                // Runs while the search dialog is open. If there is none it does nothing, and the
                // check of the account code fails instead.
                auto* a = testmodal::active<TA_CariAraF>();
                if (!a) return;
                QApplication::setActiveWindow(a);
                a->Edit2->setFocus();
                // Ctrl+A selects what the field already holds, so the typed title replaces it and
                // is not added to it.
                QTest::keyClick(a->Edit2, Qt::Key_A, Qt::ControlModifier);
                QTest::keyClicks(a->Edit2, kod);
                QTest::keyClick(a->Edit2, Qt::Key_Return);
                // A search that is still open after Return is closed, as the test would otherwise
                // wait in it for good.
                if (QApplication::activeModalWidget() == a) a->reject();
            });
            // Space on the button: two mouse clicks in a row would count as a double click
            b->setFocus();
            QTest::keyClick(b, Qt::Key_Space);
            QApplication::setActiveWindow(&f);
            EXPECT_EQ((b == f.findChild<QToolButton*>(QStringLiteral("EditGRCARIBul")) ? f.EditGRCARI : f.EditCKCARI)->text(),
                      QString::fromLatin1(d.kod));
            // No filter key was pressed after the search, so the rows show that choosing an
            // account runs the filter by itself.
            EXPECT_EQ(seriler(f), d.seriler) << "the filter ran";
        }
    });
}

TEST_F(SeriNoRaporuForm, LowerCaseSerialsListInUpperCaseWithTheColoursOfTheirCounts) {
    listedeAc<TF_SeriNoF>("SeriNoRaporu1", [&](TF_SeriNoF& f) {
        // The row itself is stored as "b2" as well; both the typed text and the listed serial have
        // to come out as B2.
        QTest::keyClicks(f.EditSERINO, QStringLiteral("b2"));
        tus(f.EditSERINO, Qt::Key_Return);
        EXPECT_EQ(seriler(f), QStringList{"B2"});
        TZtCellParams p = renk(f, QStringLiteral("B2"));
        EXPECT_EQ(p.Background, ztcolor::TColor(8453888)) << "in stock: green";
        EXPECT_EQ(p.FontColor, ztcolor::clBlack);
        // the state radio, each after clearing
        const struct {
            // The states follow the counts of purchases and sales: 0 finds A1 with one of each, 1
            // finds B2 with a purchase alone, 2 finds C3 with more sales than purchases, and 3
            // does not narrow the list.
            int durum;
            QStringList seriler;
        } durumlar[] = {{0, {"A1"}}, {1, {"B2"}}, {2, {"C3"}}, {3, {"A1", "B2", "C3"}}};
        for (const auto& d : durumlar) {
            SCOPED_TRACE(d.durum);
            tus(f.EditSERINO, Qt::Key_T, Qt::AltModifier);
            EXPECT_TRUE(f.EditSERINO->text().isEmpty());
            sec(f.RadioDURUM, d.durum);
            tus(f.EditSERINO, Qt::Key_F2);
            EXPECT_EQ(seriler(f), d.seriler);
        }
        // The last round listed the three serials, which is why C3 and A1 can both be located from
        // here on.
        p = renk(f, QStringLiteral("C3"));
        EXPECT_EQ(p.Background, ztcolor::clRed) << "sold twice";
        EXPECT_EQ(p.FontColor, ztcolor::clWhite);
        ASSERT_TRUE(f.Seri_Q.locate(QStringLiteral("SERINO"), QStringLiteral("C3")));
        EXPECT_EQ(m(f.Seri_Q, "MESAJ"), U("Bu seri no dan 1 adet giriş 2 adet çıkış yapılmıştır."));
        p = renk(f, QStringLiteral("A1"));
        EXPECT_EQ(p.Background, ztcolor::clWindow) << "bought and sold once: normal colours";
        EXPECT_EQ(p.FontColor, ztcolor::clWindowText);
        // A1 counts with 50 from its sale, not with the 100 of its purchase, B2 with 20 and C3
        // with 0, which makes 70. Adding up the rows would give 170.
        EXPECT_EQ(f.RxCalcDONUSUM->Value(), 70.0) << "the last conversion of each serial, summed";
        // a brand typed in lower case lists its serials
        tus(f.EditSERINO, Qt::Key_T, Qt::AltModifier);
        QTest::keyClicks(f.ComboMARKA->lineEdit(), QStringLiteral("beko"));
        tus(f.ComboMARKA->lineEdit(), Qt::Key_Return);
        // The rows store the brand as "Beko", so the match must not depend on case, and Return in
        // the brand field has to run the filter.
        EXPECT_EQ(seriler(f), (QStringList{"B2", "C3"}));
    });
}

// Each choice of the warranty radio fills the two dates, and the dates then do the filtering.
// Choice 0 comes last because the form already opens with its start date; after choice 2 has
// emptied both dates, the date seen can come from the radio alone.
TEST_F(SeriNoRaporuForm, TheWarrantyRadioSetsTheRangeAndCountsOnlyInTheWarrantyMode) {
    listedeAc<TF_SeriNoF>("GarantiTakipRaporu1", [&](TF_SeriNoF& f) {
        // clock: 31 January 2026; A1 runs to 2027, C3 ended on the 30th, B2 has none
        const struct {
            int secim;
            QDate bas, son;
            QStringList seriler;
        } durumlar[] = {{1, {}, QDate(2026, 1, 31), {"C3"}},
                        {2, {}, {}, {"A1", "B2", "C3"}},
                        {0, QDate(2026, 1, 31), {}, {"A1"}}};
        for (const auto& d : durumlar) {
            SCOPED_TRACE(d.secim);
            sec(f.RadioGARANTI, d.secim);
            EXPECT_EQ(f.DateGRNTRH1->Date(), d.bas);
            EXPECT_EQ(f.DateGRNTRH2->Date(), d.son);
            tus(f.EditSERINO, Qt::Key_F2);
            EXPECT_EQ(seriler(f), d.seriler);
        }
        // clearing goes back to the running warranties
        sec(f.RadioGARANTI, 2);
        // The radio is moved to 2 beforehand, so returning to 0 is a real change made by the
        // clearing.
        tus(f.EditSERINO, Qt::Key_T, Qt::AltModifier);
        EXPECT_EQ(f.RadioGARANTI->ItemIndex(), 0);
        EXPECT_EQ(f.DateGRNTRH1->Date(), QDate(2026, 1, 31));
    });
    listedeAc<TF_SeriNoF>("SeriNoRaporu1", [&](TF_SeriNoF& f) {
        // No warranty in the rows ends before 2020, so a range that counted would leave the list
        // empty.
        f.DateGRNTRH2->SetDate(QDate(2020, 1, 1));
        tus(f.EditSERINO, Qt::Key_F2);
        EXPECT_EQ(seriler(f), (QStringList{"A1", "B2", "C3"})) << "the serial mode ignores a warranty range";
    });
}

TEST_F(SeriNoRaporuForm, BothDocumentsOfARowOpenAndAMissingOneIsNamed) {
    listedeAc<TF_SeriNoF>("SeriNoRaporu1", [&](TF_SeriNoF& f) {
        tus(f.EditSERINO, Qt::Key_F3);
        ASSERT_TRUE(f.Seri_Q.locate(QStringLiteral("SERINO"), QStringLiteral("A1")));
        // The start values are the opposite of what is expected, so a document that does not open
        // fails the checks and cannot pass by chance.
        double acilanFatura = -1, acilanIrsaliye = -1;
        bool alis = false, gelen = true;
        // Set before the click, since the opened form holds up the test until it is closed. Its
        // key and side are read while it is open, and the close lets the click return.
        acilinca<TK_FaturaF>([&](TK_FaturaF* t) {
            if (!t) return;
            acilanFatura = h().fieldByName(QStringLiteral("BLFTKODU")).asFloat();
            alis = AlisTarafi;
            t->close();
        });
        QTest::mouseClick(f.SpeedAlisAc, Qt::LeftButton);
        EXPECT_EQ(acilanFatura, fatura) << mesajlar.join('|').toStdString();
        EXPECT_TRUE(alis) << "a purchase";
        acilinca<TK_IrsaliyeF>([&](TK_IrsaliyeF* t) {
            if (!t) return;
            acilanIrsaliye = D_Irsaliye->Irsaliye_Ds.fieldByName(QStringLiteral("BLIRKODU")).asFloat();
            gelen = IrsGelenGiden;
            t->close();
        });
        QApplication::setActiveWindow(&f);
        // The row is located again, so the second half does not rely on where the query stands
        // after the invoice was shown.
        ASSERT_TRUE(f.Seri_Q.locate(QStringLiteral("SERINO"), QStringLiteral("A1")));
        QTest::mouseClick(f.SpeedSatisAc, Qt::LeftButton);
        EXPECT_EQ(acilanIrsaliye, irsaliye) << mesajlar.join('|').toStdString();
        EXPECT_FALSE(gelen) << "an outgoing note";
        // B2 was never sold; C3's sale on a number no invoice has
        QApplication::setActiveWindow(&f);
        // Two different failures: B2 has no sale row at all, while C3's sale names a number that
        // is not among the invoices. Each has its own message.
        const struct {
            const char* seri;
            const char* mesaj;
        } yoklar[] = {{"B2", "Aktif hareketin fatura/irsaliye bağlantısı yok."},
                      {"C3", "Bu harekete bağlı Fatura bulanamıyor.."}};
        for (const auto& y : yoklar) {
            SCOPED_TRACE(y.seri);
            ASSERT_TRUE(f.Seri_Q.locate(QStringLiteral("SERINO"), QString::fromLatin1(y.seri)));
            // Emptied before the click, so that the count of one belongs to this click and not to
            // an earlier message.
            mesajlar.clear();
            QTest::mouseClick(f.SpeedSatisAc, Qt::LeftButton);
            ASSERT_EQ(mesajlar.size(), 1);
            EXPECT_TRUE(mesajlar[0].startsWith(U(y.mesaj))) << mesajlar[0].toStdString();
            // The report is still the topmost dialog, so no document was opened behind the
            // message.
            EXPECT_EQ(QApplication::activeModalWidget(), &f) << "nothing opens";
        }
    });
}

// The way of the main serial: the card opens the report in pick mode with its brand filled in, F7
// on a row closes the report, and the row's ANASERINO ends up in the card's BILGIS4.
TEST_F(SeriNoRaporuForm, F7FromTheSlipCardHandsTheMainSerialIntoBILGIS4) {
    bool raporAcildi = false;
    QString onAyar;
    formdaAc<TK_ServisF>("YeniFi1", []() -> db::DataSet& { return D_Servis->Servis_Ds; }, [&](TK_ServisF& f) {
        cariSec(f, QStringLiteral("ALICI"));
        // The card has to be on a new slip being entered before BILGIS4 can take a value.
        ASSERT_EQ(D_Servis->Servis_Ds.state(), db::DataSetState::Insert) << mesajlar.join('|').toStdString();
        // the device tab, its brand typed
        for (QWidget* w = f.SpeedButtonSeriRapor; w; w = w->parentWidget())
            if (auto* y = qobject_cast<QStackedWidget*>(w->parentWidget()))
                if (auto* t = qobject_cast<QTabWidget*>(y->parentWidget())) t->setCurrentWidget(w);
        // A widget on a hidden page cannot take the focus, so the climb above first brings its
        // page to the front. The page is the widget whose parent is the stacked widget inside the
        // tab widget.
        f.DBComboBILGIS2->setFocus();
        QTest::keyClicks(f.DBComboBILGIS2, QStringLiteral("Beko"));
        // Tab leaves the field, so the brand is entered before the report is opened with it.
        QTest::keyClick(f.DBComboBILGIS2, Qt::Key_Tab);
        acilinca<TF_SeriNoF>([&](TF_SeriNoF* r) {
            if (!r) return;
            raporAcildi = true;
            QApplication::setActiveWindow(r);
            // Title, brand and main serial are noted before the test touches the form. The part
            // after the last bar is expected to be empty, as the card has no main serial yet.
            onAyar = r->ZTFormHeader1->Title() + QLatin1Char('|') + r->ComboMARKA->currentText() + QLatin1Char('|') +
                     r->EditANASERINO->text();
            EXPECT_TRUE(r->SpeedSeriAktar->isVisibleTo(r));
            // The running warranties would hide both Beko serials, since C3's ended the day before
            // and B2 has none. The range is therefore opened up first.
            sec(r->RadioGARANTI, 2);
            tus(r->EditSERINO, Qt::Key_F2);
            EXPECT_EQ(seriler(*r), (QStringList{"B2", "C3"})) << "the card's brand filters";
            ASSERT_TRUE(r->Seri_Q.locate(QStringLiteral("SERINO"), QStringLiteral("C3")));
            tus(r->ZTRXDBGrid1, Qt::Key_F7);
            if (r->isVisible()) {
                // If F7 leaves the report open, the failure is recorded and the form closed by
                // hand; otherwise the click on the card would not return.
                ADD_FAILURE() << "F7 did not close the report";
                r->reject();
            }
        });
        QTest::mouseClick(f.SpeedButtonSeriRapor, Qt::LeftButton);
        QApplication::setActiveWindow(&f);
        EXPECT_TRUE(raporAcildi);
        EXPECT_EQ(onAyar, U("Garanti Takip Raporu|Beko|"));
        // ANA-3 is C3's main serial, not the serial picked in the list. It is checked in the
        // dataset and then in the edit, so a value that does not reach the screen is noticed too.
        EXPECT_EQ(m(D_Servis->Servis_Ds, "BILGIS4"), QStringLiteral("ANA-3"));
        EXPECT_EQ(f.DBEditBILGIS4->text(), QStringLiteral("ANA-3"));
        // Pick mode must end with the report, or the next one opened from the menu would start in
        // it.
        EXPECT_FALSE(SeciciModu);
        EXPECT_TRUE(ServisFormAcik) << "the card's flag is back";
    });
}

} // namespace
