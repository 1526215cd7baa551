// The service line list from the main menu over slips and lines of a fresh
// year database: the line and slip criteria, the totals of the listed lines,
// the line's own group, special code and currency beside the slip's, row
// colours, the foreign-money columns at the opening, clearing, the slip
// opened from a line, the stock and account searches, and the report
// component's data names with the shipped report printed from the list.
#include "tests/documents/invoice/forms/FaturaFormFixture.h"
#include "tests/platform/report/PdfText.h"

#include "accounts/forms/K_CariU.h"
#include "documents/trade/D_IrsaliyeU.h"
#include "documents/trade/forms/IrsaliyeFormlari.h"
#include "reporting/engine/DizaynAnaU.h"
#include "reporting/engine/ZrpDosya.h"
#include "service/servis/D_ServisU.h"
#include "service/servis/forms/F_ServisDetayU.h"
#include "service/servis/forms/K_ServisU.h"
#include "service/servis/forms/ServisSecimleri.h"
#include "service/servis/forms/ServisTanimFormlari.h"
#include "platform/report/ReportExport.h"
#include "platform/report/ReportOutput.h"
#include "shell/mainwindow/RaporVerileri.h"
#include "shell/services/Klasor.h"
#include "ui/controls/JvCalcEdit.h"
#include "ui/controls/ZtLangComboBox.h"
#include "ui/forms/ZTFormHeader.h"
#include "ui/grid/ZTRXDBGrid.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFormLayout>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTabWidget>
#include <QToolButton>

namespace {

using namespace faturaformfx;

class ServisDetayTest : public FaturaFormTest {
protected:
    void SetUp() override {
        FaturaFormTest::SetUp();
        if (HasFatalFailure()) return;
        irs = std::make_unique<TD_Irsaliye>();
        srv = std::make_unique<TD_Servis>();
        IrsaliyeFormlariniKaydet();
        ServisFormlariniKaydet();
        ServisTanimFormlariniKaydet();
        anamenu::DurumYenile(p->Ana->menuBar());
        // The apostrophe in this title is there for the title filter. The key returned goes into
        // slip 12 as its account, so the two slips belong to different accounts.
        const double kar = cari("KAR", "Kar'a Ltd");
        // 11: posted, three lines (a part in a currency, a part, labour)
        fis(11, "A-1", U("Muhasebelendi  "), ilkCari, "ALICI", U("Alıcı Ticaret"),
            {{"GRUBU", "SG1"}, {"OZEL_KODU", "SOZ"}, {"GEL_TARIHI", QDate(2026, 1, 10)},
             {"GECER_TARIH", QDate(2026, 2, 10)}, {"GEN_TOPLAM", 76.5}, {"BILGIS2", U("Arçelik")}});
        // The one line with a sub-group, a special code, a barcode and foreign money, so each of
        // those picks it alone. In the currency, 2 at 0.5 make 1.0.
        satir(21, 11, "KALEM", "Kalem", 2, 10, 20,
              {{"GRUBU", U("Kırtasiye")}, {"ALTGRUBU", U("Uçlu")}, {"OZEL_KODU", "HOZ1"}, {"BARKODU", "869001"},
               {"DVZBRM", "USD"}, {"DVZ_FIYAT", 0.5}, {"DVZ_TOPTUTAR", 1.0}});
        // The price has three decimals so that the totals can show the rounding: 4.333 counts as
        // 4.33 there. The amount stored is 6.5, for 1.5 times 4.333, or 6.4995.
        satir(22, 11, "VIDA", "Vida", 1.5, 4.333, 6.5, {{"GRUBU", U("Hırdavat")}});
        // Labour has no stock behind it: the empty code is written as null and the stock key as 0.
        // With this line the amounts come to 20 + 6.5 + 50, the 76.5 stored as the slip's total.
        satir(23, 11, QString(), U("İşçilik"), 1, 50, 50, {{"BLSTKODU", 0.0}});
        // 12: in work, one line
        fis(12, "B-2", U("İşleme Girdi"), kar, "KAR", "Kar'a Ltd",
            {{"GRUBU", "SG2"}, {"GEL_TARIHI", QDate(2026, 1, 20)}, {"GEN_TOPLAM", 21.0}, {"BILGIS2", "Vestel"}});
        satir(24, 12, "KALEM", "Kalem", 3, 7, 21, {{"GRUBU", U("Kırtasiye Ek")}});
    }
    void TearDown() override {
        testmodal::closeActive();
        // The search functions put in by a test may hold references to its local variables, so
        // they are dropped before another test could call them.
        liste::secimler() = {};
        CariServisSayfasi = nullptr;
        AcilacakServisKodu = 0;
        // The modules are released in the reverse order of their creation, and both before the
        // base fixture.
        srv.reset();
        irs.reset();
        FaturaFormTest::TearDown();
    }
    // Writes a slip from the columns every slip here needs; diger adds further columns by name,
    // and those not given are left out of the call.
    void fis(double kod, const char* no, const QString& durum, double cariKodu, const char* cariKod,
             const QString& unvan, const std::map<QString, QVariant>& diger) {
        satirYaz(QStringLiteral("SERVIS"), {"BLSVKODU", "FIS_NO", "FIS_DURUM", "BLCRKODU", "CARIKODU", "UNVANI"},
                 {kod, QString::fromLatin1(no), durum, cariKodu, QString::fromLatin1(cariKod), unvan}, diger);
    }
    // Writes a line of the slip fisKodu. An empty stock code is stored as null and not as an empty
    // text, which is how the labour line is made.
    void satir(double kod, double fisKodu, const QString& stok, const QString& cinsi, double miktar, double fiyat,
               double tutar, const std::map<QString, QVariant>& diger = {}) {
        satirYaz(QStringLiteral("SERVISHR"),
                 {"BLSHKODU", "BLSRKODU", "STOKKODU", "CINSI", "MIKTARI", "KPB_FIYAT", "KPB_TOPTUTAR"},
                 {kod, fisKodu, stok.isEmpty() ? QVariant() : QVariant(stok), cinsi, miktar, fiyat, tutar}, diger);
    }
    // The listed lines' keys, in key order.
    static QString satirlar(TF_ServisDetayF& f) {
        // Walks the list to its end and so moves the current record; a caller that needs a certain
        // line has to locate it afterwards. A closed set gives "(closed)", to tell it from a
        // filter that found nothing, which gives an empty text.
        QList<int> l;
        db::DataSet& d = D_Servis->ServisDetayAra_Ds;
        if (!d.active()) return QStringLiteral("(closed)");
        for (d.first(); !d.eof(); d.next()) l << d.fieldByName(QStringLiteral("BLSHKODU")).asInteger();
        (void)f;
        // Sorted by key so that the filter tests do not depend on the order of the list. The sort
        // test reads the set itself for that reason.
        std::sort(l.begin(), l.end());
        QStringList r;
        for (int k : l) r << QString::number(k);
        return r.join(',');
    }
    // Gives account, quantity, price and amount in one text, such as "TL 4.5 64.33 76.5". The
    // totals set must hold exactly one row; with any other number the text tells how many there
    // are.
    static QString toplamlar(TF_ServisDetayF& f) {
        if (f.Alt_T.recordCount() != 1) return QStringLiteral("rows: %1").arg(f.Alt_T.recordCount());
        f.Alt_T.first();
        return QStringLiteral("%1 %2 %3 %4")
            .arg(m(f.Alt_T, "HESAP"))
            .arg(f.Alt_T.fieldByName(QStringLiteral("MIKTARI")).asFloat())
            .arg(f.Alt_T.fieldByName(QStringLiteral("FIYATI")).asFloat())
            .arg(f.Alt_T.fieldByName(QStringLiteral("TUTARI")).asFloat());
    }
    // Alt+T clears the criteria, Ayarla sets the new ones and F2 filters. Clearing first keeps the
    // criteria of an earlier case out of the result.
    static void temizleFiltrele(TF_ServisDetayF& f, const std::function<void()>& Ayarla) {
        QTest::keyClick(&f, Qt::Key_T, Qt::AltModifier);
        Ayarla();
        QTest::keyClick(&f, Qt::Key_F2);
    }
    // Opens the list through its menu entry, as a user would, and runs Adim on it.
    void listede(std::function<void(TF_ServisDetayF&)> Adim) {
        listedeAc<TF_ServisDetayF>("ServisFiDetaylar1", std::move(Adim));
    }
    // A column that is not in the grid counts as hidden too, so a test that expects a hidden
    // column first asserts that it exists.
    static bool gizli(TZTRXDBGrid* g, const char* alan) {
        const int k = g->ColumnByFieldName(QLatin1String(alan));
        return k < 0 || g->isColumnHidden(k);
    }

    // Both modules are owned here; TearDown releases them by hand because the base fixture's
    // TearDown comes before the members are destroyed.
    std::unique_ptr<TD_Irsaliye> irs;
    std::unique_ptr<TD_Servis> srv;
};

// One table of criteria with the line keys each must leave. All cases run on the same open list,
// each from cleared fields.
TEST_F(ServisDetayTest, TheLineAndSlipCriteriaPickTheirLines) {
    listede([&](TF_ServisDetayF& f) {
        EXPECT_EQ(f.ZTFormHeader1->Title(), U("Eski Servis Fiş Detayları"));
        const struct {
            const char* ad;
            // Takes the form by reference and is called after the clearing, so it sets just the
            // fields of its own case.
            std::function<void()> ayarla;
            const char* beklenen;
        } durumlar[] = {
            {"cleared", [] {}, "21,22,23,24"},
            {"line key range", [&] { f.EditBLSHKODU1->setText("22"); f.EditBLSHKODU2->setText("23"); }, "22,23"},
            {"stock code, lower case", [&] { f.EditSTOKKODU->setText("kalem"); }, "21,24"},
            {"barcode", [&] { f.EditBARKOD->setText("869001"); }, "21"},
            {"stock name containing", [&] { f.EditCINSI->setText(U("işç")); }, "23"},
            {"a part of a stock group", [&] { f.ComboGRUP->setEditText(U("rtas")); }, "21,24"},
            {"a part of a sub-group", [&] { f.ComboALTGRUP->setEditText(U("uçl")); }, "21"},
            {"the line's special code, not the slip's", [&] { f.EditOZELKODU->setText("hoz"); }, "21"},
            {"the slip's special code", [&] { f.Fis.EditSROZELKODU->setText("soz"); }, "21,22,23"},
            {"slip number beginning", [&] { f.Fis.EditFISNO->setText("b"); }, "24"},
            {"an apostrophe in the title", [&] { f.Fis.EditUNVAN->setText("kar'a"); }, "24"},
            {"service group", [&] { f.Fis.ComboSRGRUBU->setEditText("SG1"); }, "21,22,23"},
            {"slip state", [&] { f.Fis.ComboFISDURUM->setEditText(U("İşleme Girdi")); }, "24"},
            {"brand beginning", [&] { f.Fis.ComboBILGIS2->setEditText(U("arç")); }, "21,22,23"},
            {"arrival from", [&] { f.Fis.DateGEL1->SetDate(QDate(2026, 1, 15)); }, "24"},
            {"validity to", [&] { f.Fis.DateGECER2->SetDate(QDate(2026, 3, 1)); }, "21,22,23"},
            {"slip amount from", [&] { f.Fis.RxCalcKPB1->SetValue(50); }, "21,22,23"},
            {"slip key range", [&] { f.Fis.EditBLSVKODU1->setText("12"); f.Fis.EditBLSVKODU2->setText("12"); }, "24"},
            {"line and slip criteria together", [&] { f.EditSTOKKODU->setText("KALEM"); f.Fis.EditFISNO->setText("A"); },
             "21"},
        };
        for (const auto& d : durumlar) {
            SCOPED_TRACE(d.ad);
            temizleFiltrele(f, d.ayarla);
            EXPECT_EQ(satirlar(f), QLatin1String(d.beklenen)) << mesajlar.join('|').toStdString();
        }
    });
}

TEST_F(ServisDetayTest, TheTotalsSumTheListedLinesOnlyAndTheLineKeepsItsOwnColumns) {
    listede([&](TF_ServisDetayF& f) {
        temizleFiltrele(f, [&] { f.Fis.EditBLSVKODU1->setText("11"); f.Fis.EditBLSVKODU2->setText("11"); });
        ASSERT_EQ(satirlar(f), QStringLiteral("21,22,23"));
        // For slip 11 the quantities are 2 + 1.5 + 1 = 4.5, the prices 10 + 4.33 + 50 = 64.33 and
        // the amounts 20 + 6.5 + 50 = 76.5. Summing the unrounded prices would give 64.333.
        EXPECT_EQ(toplamlar(f), QStringLiteral("TL 4.5 64.33 76.5")) << "each price rounded to two decimals first";
        QTest::mouseClick(f.ZtWinButtonKayitSayisi, Qt::LeftButton);
        EXPECT_EQ(f.StatusPanel[1]->text(), QStringLiteral("3"));
        QTest::keyClick(&f, Qt::Key_F3);
        EXPECT_EQ(toplamlar(f), QStringLiteral("TL 7.5 71.33 97.5"));
        // No stock has this code. The list must then be open but empty, and the totals must still
        // have their one row, with zeros.
        temizleFiltrele(f, [&] { f.EditSTOKKODU->setText("YOK"); });
        EXPECT_EQ(satirlar(f), QString());
        EXPECT_EQ(toplamlar(f), QStringLiteral("TL 0 0 0"));

        // the slip's and the line's columns of the same name, side by side
        QTest::keyClick(&f, Qt::Key_F3);
        TZtAdQuery& d = D_Servis->ServisDetayAra_Ds;
        ASSERT_TRUE(d.locate(QStringLiteral("BLSHKODU"), 21));
        // Where slip and line share a column name, the plain name is the slip's and the one ending
        // in 1 is the line's: GRUBU is SG1, GRUBU1 is Kırtasiye.
        const std::pair<const char*, QString> alanlar[] = {
            {"GRUBU", "SG1"},  {"GRUBU1", U("Kırtasiye")}, {"OZEL_KODU", "SOZ"}, {"OZEL_KODU1", "HOZ1"},
            {"DVZBRM1", "USD"}, {"FIS_NO", "A-1"},          {"UNVANI", U("Alıcı Ticaret")}};
        for (const auto& [a, v] : alanlar) EXPECT_EQ(m(d, a), v) << a;
        // the line columns of the grid show the line's values
        TZTRXDBGrid* g = f.ZTRXDBGrid1;
        // Searched by title from the left and stopped at the first match, because the check is
        // about which of the columns titled "Grubu" comes first. It stays -1 when there is none.
        int grubu = -1;
        for (int c = 0; c < g->ColumnCount() && grubu < 0; ++c)
            if (g->ColumnTitle(c) == U("Grubu")) grubu = c;
        ASSERT_GE(grubu, 0);
        EXPECT_EQ(g->ColumnFieldName(grubu), QStringLiteral("GRUBU1")) << "the first \"Grubu\" is the line's";
        EXPECT_EQ(g->ColumnFieldName(g->ColumnByFieldName(QStringLiteral("DVZBRM1"))), QStringLiteral("DVZBRM1"));
        // the device columns and filters under the captions of the kind in use
        const std::pair<const char*, QString> basliklar[] = {
            {"BILGIS1", U("Ürün")}, {"BILGIS2", U("Marka")}, {"BILGIS3", U("Model")}, {"BILGIS4", U("Ana Seri No")}};
        for (const auto& [a, v] : basliklar)
            EXPECT_EQ(g->ColumnTitle(g->ColumnByFieldName(QLatin1String(a))), v) << a;
        // The caption of the filter is reached through the form layout around the combo. The cast
        // gives null if the parent has another kind of layout, and the test stops there.
        auto* form = qobject_cast<QFormLayout*>(f.Fis.ComboBILGIS2->parentWidget()->layout());
        ASSERT_NE(form, nullptr);
        auto* etiket = qobject_cast<QLabel*>(form->labelForField(f.Fis.ComboBILGIS2));
        ASSERT_NE(etiket, nullptr);
        EXPECT_EQ(etiket->text(), U("Marka"));
    });
}

TEST_F(ServisDetayTest, LinesOfPostedSlipsAreYellowAndTheOthersGreen) {
    listede([&](TF_ServisDetayF& f) {
        QTest::keyClick(&f, Qt::Key_F3);
        TZTRXDBGrid* g = f.ZTRXDBGrid1;
        // Grabbing the picture makes the grid paint itself once before the cell colours are asked
        // for.
        g->viewport()->grab();
        db::DataSet& d = D_Servis->ServisDetayAra_Ds;
        const int kod = d.fieldByName(QStringLiteral("BLSHKODU")).index();
        // Asserted because the loop below runs over a fixed four records.
        ASSERT_EQ(d.recordCount(), 4);
        for (int r = 0; r < 4; ++r) {
            const int satir = d.valueAt(r, kod).toInt();
            const QColor beklenen = satir == 24 ? liste::RenkYesil : liste::RenkSari;
            // Grid rows run one ahead of the records, so record 0 is asked for as row 1.
            EXPECT_EQ(g->CellParamsAt(1, r + 1, false).Background, ztcolor::fromQColor(beklenen)) << "line " << satir;
        }
    });
}

// Hidden at the opening even with currency use on, through the filters;
// customising the columns shows them again only then.
TEST_F(ServisDetayTest, TheForeignMoneyColumnsAreHiddenAtTheOpeningWhateverTheCurrencySetting) {
    for (const char* dvz : {"1", "0"}) {
        SCOPED_TRACE(dvz);
        // The setting is written before the list opens, so each pass opens it under its own value.
        ayar("DVZKUL", QString::fromLatin1(dvz));
        listede([&](TF_ServisDetayF& f) {
            // Filtered twice, since the columns must not come back when the list is filled again.
            for (int i = 0; i < 2; ++i) {
                QTest::keyClick(&f, Qt::Key_F3);
                for (const char* a : {"DVZ_FIYAT", "DVZBRM1", "DVZ_TOPTUTAR"}) {
                    // gizli is also true for a missing column, so without this check a column
                    // taken out of the grid would pass as hidden.
                    ASSERT_GE(f.ZTRXDBGrid1->ColumnByFieldName(QLatin1String(a)), 0) << a;
                    EXPECT_TRUE(gizli(f.ZTRXDBGrid1, a)) << a << " after filter " << i + 1;
                }
                ASSERT_GE(f.ZTRXDBGrid2->ColumnByFieldName(QStringLiteral("HESAP")), 0);
                EXPECT_TRUE(gizli(f.ZTRXDBGrid2, "HESAP"));
                EXPECT_FALSE(gizli(f.ZTRXDBGrid1, "KPB_FIYAT"));
            }
            // Stands in for a user who shows all the columns: each is made visible, then the
            // grid's customising handler is called as after such a change.
            for (int c = 0; c < f.ZTRXDBGrid1->ColumnCount(); ++c) f.ZTRXDBGrid1->setColumnHidden(c, false);
            f.ZTRXDBGrid1->OnCustomize(*f.ZTRXDBGrid1);
            QTest::keyClick(&f, Qt::Key_F2);
            // After the next filter the price in foreign money stays visible with the setting at 1
            // and is hidden again with it at 0.
            EXPECT_EQ(gizli(f.ZTRXDBGrid1, "DVZ_FIYAT"), QLatin1String(dvz) == QLatin1String("0"));
        });
    }
}

// Fills text, combo, date and amount criteria of both tabs, clears them with Alt+T and then
// filters to prove that nothing is left over.
TEST_F(ServisDetayTest, ClearingEmptiesEveryCriterionAndBothBoundsOfTheValidity) {
    listede([&](TF_ServisDetayF& f) {
        f.Fis.DateGECER1->SetDate(QDate(2026, 1, 1));
        f.Fis.DateGECER2->SetDate(QDate(2026, 12, 31));
        f.EditSTOKKODU->setText("KALEM");
        f.ComboGRUP->setEditText("G");
        f.Fis.ComboBILGIS2->setEditText("Vestel");
        f.Fis.RxCalcKPB2->SetValue(90);
        QTest::keyClick(&f, Qt::Key_T, Qt::AltModifier);
        EXPECT_FALSE(f.Fis.DateGECER1->Date().isValid());
        EXPECT_FALSE(f.Fis.DateGECER2->Date().isValid());
        EXPECT_TRUE(f.EditSTOKKODU->text().isEmpty());
        // The cleared group combo holds a single blank, while the brand combo below it is really
        // empty. The filter at the end shows that neither counts as a criterion.
        EXPECT_EQ(f.ComboGRUP->currentText(), QStringLiteral(" "));
        EXPECT_EQ(f.Fis.ComboBILGIS2->currentText(), QString());
        EXPECT_EQ(f.Fis.RxCalcKPB2->Value(), 0);
        QTest::keyClick(&f, Qt::Key_F2);
        EXPECT_EQ(satirlar(f), QStringLiteral("21,22,23,24"));
    });
}

// F8 on a line opens its slip in the slip card; after it closes, Yes filters
// again and stays on that line, No leaves the list as it was.
TEST_F(ServisDetayTest, TheSlipOfALineOpensAndYesFiltersAgainOnTheSameLine) {
    for (const int yanit : {mrYes, mrNo}) {
        SCOPED_TRACE(yanit == mrYes ? "Yes" : "No");
        listede([&](TF_ServisDetayF& f) {
            QTest::keyClick(&f, Qt::Key_F3);
            TZtAdQuery& d = D_Servis->ServisDetayAra_Ds;
            ASSERT_TRUE(d.locate(QStringLiteral("BLSHKODU"), 22));
            // Starts at a value no slip has, so a card that never opened fails the check for slip
            // 11.
            double acilan = -1;
            acilinca<TK_ServisF>([&](TK_ServisF* k) {
                if (!k) return (void)testmodal::closeActive();
                acilan = D_Servis->Servis_Ds.fieldByName(QStringLiteral("BLSVKODU")).asFloat();
                k->close();
            });
            // The counter is noted after F3 has filtered, so the difference taken below is due to
            // F8 alone: 1 for Yes, 0 for No.
            const int once = f.FiltreSayisi;
            // Emptied so that the question found below belongs to this pass.
            mesajlar.clear();
            cevap = yanit;
            f.ZTRXDBGrid1->setFocus();
            QTest::keyClick(f.ZTRXDBGrid1, Qt::Key_F8);
            EXPECT_EQ(acilan, 11);
            EXPECT_TRUE(mesajlar.contains(U("Yeniden filtreleme yapılsın mı?"))) << mesajlar.join('|').toStdString();
            EXPECT_EQ(f.FiltreSayisi, once + (yanit == mrYes ? 1 : 0));
            EXPECT_EQ(d.fieldByName(QStringLiteral("BLSHKODU")).asInteger(), 22);
        });
    }
    // an empty list opens nothing
    listede([&](TF_ServisDetayF& f) {
        // Here the list has just been opened and nothing has been filtered yet; F8 must already
        // say that there is no record.
        mesajlar.clear();
        QTest::keyClick(&f, Qt::Key_F8);
        EXPECT_EQ(mesajlar, QStringList{U("Listelenmiş kayıt bulunamadı...")});
        temizleFiltrele(f, [&] { f.EditSTOKKODU->setText("YOK"); });
        QTest::keyClick(&f, Qt::Key_F8);
        // The messages are not emptied in between: one came from the list before any filter, the
        // second from a filter without a result.
        EXPECT_EQ(mesajlar.size(), 2);
        EXPECT_FALSE(qobject_cast<TK_ServisF*>(QApplication::activeModalWidget()));
    });
}

// "Stok Bul" only fills the code; the account search (F5) fills the slip's
// account code, brings its tab forward and filters.
TEST_F(ServisDetayTest, TheStockSearchFillsTheCodeAndTheAccountSearchFilters) {
    int stokArama = 0;
    liste::secimler().StokAra = [&] { return liste::Secim{(++stokArama, 1.0), QStringLiteral("VIDA")}; };
    liste::secimler().CariAra = [](const QString&) { return liste::Secim{2.0, QStringLiteral("KAR")}; };
    listede([&](TF_ServisDetayF& f) {
        const int once = f.FiltreSayisi;
        QTest::mouseClick(f.SpeedButtonStok, Qt::LeftButton);
        EXPECT_EQ(stokArama, 1);
        EXPECT_EQ(f.EditSTOKKODU->text(), QStringLiteral("VIDA"));
        EXPECT_EQ(f.FiltreSayisi, once) << "no filter";
        // The code must go before F5 filters: slip 12 of account KAR has no line with VIDA, so the
        // two criteria together would find nothing.
        f.EditSTOKKODU->clear();
        QTest::keyClick(&f, Qt::Key_F5);
        EXPECT_EQ(f.Fis.EditCARIKODU->text(), QStringLiteral("KAR"));
        EXPECT_EQ(f.PageControl1->currentWidget()->objectName(), QStringLiteral("TabSheet2"));
        // KAR is the account of slip 12, whose one line is 24.
        EXPECT_EQ(satirlar(f), QStringLiteral("24"));
    });
}

// A sort field of the line or of the slip orders the list; the totals stay
// those of the listed lines.
TEST_F(ServisDetayTest, TheSortTabOrdersByLineOrSlipColumnsAndTheTotalsStay) {
    listede([&](TF_ServisDetayF& f) {
        // By amount downwards the lines run 50, 21, 20, 6.5, which is 23, 24, 21, 22; by quantity
        // upwards 1, 1.5, 2, 3, which is 23, 22, 21, 24. By slip number just the first key is
        // given, since the three lines of A-1 are equal there and may come in any order.
        const struct {
            const char* alan;
            bool ters;
            const char* sira;
        } durumlar[] = {{"SERVISHR.KPB_TOPTUTAR", true, "23,24,21,22"},
                        {"SERVISHR.MIKTARI", false, "23,22,21,24"},
                        {"SERVIS.FIS_NO", true, "24"}};
        for (const auto& d : durumlar) {
            SCOPED_TRACE(d.alan);
            // The sort column is looked up by its name in FieldList, whose positions match the
            // entries of the combo; an entry moved to another place does not break the test.
            const int i = int(f.ComboSIRA[0]->FieldList.indexOf(QLatin1String(d.alan)));
            ASSERT_GE(i, 0);
            f.ComboSIRA[0]->setCurrentIndex(i);
            f.CheckTERS[0]->setChecked(d.ters);
            QTest::keyClick(&f, Qt::Key_F2);
            QStringList sira;
            db::DataSet& q = D_Servis->ServisDetayAra_Ds;
            // Read in the order of the set itself, because satirlar would sort the keys and hide
            // what is tested.
            for (q.first(); !q.eof(); q.next()) sira << m(q, "BLSHKODU");
            EXPECT_TRUE(sira.join(',').startsWith(QLatin1String(d.sira))) << sira.join(',').toStdString();
            EXPECT_EQ(toplamlar(f), QStringLiteral("TL 7.5 71.33 97.5"));
        }
    });
}

// The fault search's code goes into "Arıza Kodu" and filters; the staff
// search leaves the salesperson's key without filtering.
TEST_F(ServisDetayTest, TheFaultAndStaffSearchesFillTheirEdits) {
    calistir(QStringLiteral("INSERT INTO SERVIS_ARIZA (BLSAKODU, ARIZA_KODU, ARIZA) VALUES (901, 'AR-7', 'Kart')"));
    calistir(QStringLiteral("UPDATE SERVIS SET ARIZA_KODU = 'AR-7', PERSONEL2K = 77 WHERE BLSVKODU = 12"));
    const auto sahte = [](std::function<void()> is) -> TZtFormClass {
        return {&TZtFormBaseF::staticMetaObject, [is](QWidget* o) -> QWidget* {
                    auto* a = new TZtFormBaseF(o);
                    QTimer::singleShot(0, a, [a, is] {
                        is();
                        a->accept();
                    });
                    return a;
                }};
    };
    anamenu::FormKaydet(QStringLiteral("TA_SerArAraF"), sahte([] {
                            TZtAdQuery& a = D_Servis->SerAriza_Ara;
                            a.close();
                            a.setSql(QStringLiteral("SELECT * FROM SERVIS_ARIZA WHERE BLSAKODU = 901"));
                            a.open();
                            SerArAraSonuc = 901;
                        }));
    bool pazarlamaci = false;
    anamenu::FormKaydet(QStringLiteral("TA_CariAraF"), sahte([&] {
                            // The flag is copied while the search form is up, which shows that the
                            // list had set it before opening the search.
                            pazarlamaci = CariAraPazarlamaci;
                            SecilenCariBlKodu = 77;
                        }));
    listede([&](TF_ServisDetayF& f) {
        QTest::mouseClick(f.Fis.SpeedButtonAriza, Qt::LeftButton);
        EXPECT_EQ(f.Fis.EditARIZAKODU->text(), QStringLiteral("AR-7"));
        EXPECT_EQ(satirlar(f), QStringLiteral("24"));
        QTest::keyClick(&f, Qt::Key_T, Qt::AltModifier);
        const int once = f.FiltreSayisi;
        QTest::mouseClick(f.Fis.SpeedButtonPersonel, Qt::LeftButton);
        EXPECT_TRUE(pazarlamaci) << "salesperson accounts only";
        EXPECT_EQ(f.Fis.EditPERSONEL->text(), QStringLiteral("77"));
        EXPECT_EQ(f.FiltreSayisi, once);
        QTest::keyClick(&f, Qt::Key_F2);
        EXPECT_EQ(satirlar(f), QStringLiteral("24"));
    });
    // These two globals are not among those TearDown puts back, so the test does it itself.
    CariAraPazarlamaci = false;
    SerArAraSonuc = 0;
}

// The report component finds the list's lines under SERVISDETAY with every
// field of its vocabulary and the totals under SERVISDETAYALT; the shipped
// report prints the lines with the line's group and the totals.
TEST_F(ServisDetayTest, TheReportDataNamesCarryTheVocabularysFieldsAndTheShippedReportPrintsThem) {
    // First compares the report file with the vocabulary, then the vocabulary with the open sets,
    // and last prints the file to PDF and searches its text.
    const QString zrp = QDir(QStringLiteral(LUMORA_DEFDIZAYN)).filePath(QStringLiteral("ServisDetayListe.zrp"));
    QStringList sozluk, altSozluk;
    for (const ozelrapor::RaporVeriSeti& v : ozelrapor::RaporVeriSetleri()) {
        if (v.Ad == QLatin1String("SERVISDETAY")) sozluk = v.Alanlar + v.Kapali;
        if (v.Ad == QLatin1String("SERVISDETAYALT")) altSozluk = v.Alanlar + v.Kapali;
    }
    // The sizes are pinned, so a field added to or dropped from the vocabulary shows up here. A
    // set that is not in the vocabulary at all leaves its list empty and stops the test too.
    ASSERT_EQ(sozluk.size(), 77);
    ASSERT_EQ(altSozluk.size(), 4);
    // the fields the shipped report binds are words of the vocabulary
    for (auto& c : rapor::ZrpYukle(zrp))
        c->Walk([&](rapor::TRaporNesnesi& o) {
            const QString ds = o.HintDeger(QStringLiteral("DATASET")), alan = o.HintDeger(QStringLiteral("DATAFIELD"));
            // Objects of the report without a data field, such as fixed texts, have nothing to
            // look up.
            if (alan.isEmpty()) return;
            EXPECT_TRUE((ds == QLatin1String("SERVISDETAY") ? sozluk : altSozluk).contains(alan)) << alan.toStdString();
        });
    listede([&](TF_ServisDetayF& f) {
        QTest::keyClick(&f, Qt::Key_F3);
        rapor::TZtRapor& r = *p->Ana->ZtRapor1;
        db::DataSet *satirlar = nullptr, *alt = nullptr;
        ozelrapor::ZtRapor1GetDataSet(r, QStringLiteral("SERVISDETAY"), satirlar);
        ozelrapor::ZtRapor1GetDataSet(r, QStringLiteral("SERVISDETAYALT"), alt);
        // The pointers are compared, so the report must read the very sets the list shows and not
        // copies of them.
        ASSERT_EQ(satirlar, &D_Servis->ServisDetayAra_Ds);
        ASSERT_EQ(alt, &f.Alt_T);
        for (const QString& a : sozluk) EXPECT_NE(satirlar->findField(a), nullptr) << a.toStdString();
        for (const QString& a : altSozluk) EXPECT_NE(alt->findField(a), nullptr) << a.toStdString();

        QStringList hatalar;
        // The message hook is static and holds a reference to the local list, so it is taken out
        // again right after the export.
        rapor::TZtRapor::MesajGoster = [&](const QString& m, const QString&) { hatalar << m; };
        const QString pdf = dir.filePath(QStringLiteral("detay.pdf"));
        r.ExportReport(zrp, pdf, QStringLiteral("PDF"));
        rapor::TZtRapor::MesajGoster = nullptr;
        EXPECT_TRUE(hatalar.isEmpty()) << hatalar.join('|').toStdString();
        const QString metin = pdftest::pages(pdf).join('\n');
        // Quantity, price and amount of all four lines appear with a decimal comma: 7,50, 71,33
        // and 97,50. "B-2" proves that the second slip is printed as well.
        for (const QString& s : {U("SERVİS FİŞ DETAYLARI"), U("Kırtasiye"), U("Hırdavat"), U("İşçilik"),
                                 QStringLiteral("B-2"), QStringLiteral("7,50"), QStringLiteral("71,33"), QStringLiteral("97,50")})
            EXPECT_TRUE(metin.contains(s)) << s.toStdString() << "\n" << metin.toStdString();
        EXPECT_FALSE(metin.contains(QStringLiteral("SG1"))) << "the slip's group is not the line's";
    });
}

// F4 drops the print menu down; its preview runs the shipped report of the
// program folder over the listed lines and their totals.
TEST_F(ServisDetayTest, TheCustomPrintMenuPreviewsTheShippedReportOfTheListedLines) {
    const QString hedef = QDir(UygulamaDizini()).filePath(QStringLiteral("DefDizayn/ServisDetayListe.zrp"));
    QDir().mkpath(QFileInfo(hedef).path());
    // QFile::copy creates no folders and does not overwrite, so the folder is made first and the
    // copy fails if a report of that name is already there.
    ASSERT_TRUE(QFile::copy(QDir(QStringLiteral(LUMORA_DEFDIZAYN)).filePath(QStringLiteral("ServisDetayListe.zrp")), hedef));
    int onizleme = 0;
    QString metin;
    // The hook receives the finished pages of the preview, which are saved as a PDF and read back
    // as text. Its number counts the previews. It refers to local variables and is taken out after
    // the list has closed.
    report::PreviewHook = [&](const report::PageStore& s, const QString&, const QList<report::PreviewAction>&) {
        const QString pdf = dir.filePath(QStringLiteral("onizleme%1.pdf").arg(++onizleme));
        report::SavePdf(s, pdf);
        metin = pdftest::pages(pdf).join('\n');
    };
    listede([&](TF_ServisDetayF& f) {
        // Slip number "A" leaves the three lines of slip 11, so 76,50 must be printed and slip B-2
        // must not.
        temizleFiltrele(f, [&] { f.Fis.EditFISNO->setText("A"); });
        bool acildi = false;
        // Queued before the key is pressed, so that it runs while the menu is down, notes that it
        // is visible and closes it.
        sonra([&] {
            acildi = f.PopupYazdir->isVisible();
            f.PopupYazdir->close();
        });
        QTest::keyClick(&f, Qt::Key_F4);
        EXPECT_TRUE(acildi) << "F4 opens the drop-down";
        // Dropping the menu down must not start a preview by itself; the one counted at the end
        // comes from the action triggered next.
        EXPECT_EQ(onizleme, 0);
        f.Onizleme1->trigger();
    });
    report::PreviewHook = nullptr;
    EXPECT_EQ(onizleme, 1);
    for (const QString& s : {U("Hırdavat"), U("İşçilik"), QStringLiteral("76,50")})
        EXPECT_TRUE(metin.contains(s)) << s.toStdString() << "\n" << metin.toStdString();
    EXPECT_FALSE(metin.contains(QStringLiteral("B-2"))) << "only the listed lines";
}

} // namespace
