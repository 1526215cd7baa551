// Chart reports of a grid: grouping in the database and in memory, the bucket
// labels, the preview from the grid's menu and the chart form's options.
#include "core/data/ZtAdQuery.h"
#include "core/general/ZtGenel.h"
#include "platform/db/MemDataSet.h"
#include "platform/print/Printers.h"
#include "reporting/lists/RaporListeleri.h"
#include "reporting/lists/ZtGrafikU.h"
#include "reporting/lists/ZtGridGrfRapor.h"
#include "tests/support/AdDbTest.h"
#include "tests/support/MesajKaydi.h"
#include "tests/support/Modal.h"
#include "tests/support/TestHome.h"
#include "ui/controls/ZtCheckListBox.h"
#include "ui/grid/GridSettings.h"
#include "ui/grid/K_ZtRxDBGridGenelU.h"
#include "ui/grid/ZTRXDBGrid.h"

#include <QAbstractBarSeries>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QListWidget>
#include <QPieSeries>
#include <QScrollBar>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>
#include <QVBoxLayout>
#include <QValueAxis>
#include <QMouseEvent>
#include <gtest/gtest.h>
#include <map>

namespace {

// One grouped row: bucket label, summed amount and count. The amounts used here are small whole
// numbers, which a double holds exactly, so the defaulted comparison needs no tolerance.
struct Satir {
    QString etiket;
    double tutar;
    int sayi;
    bool operator==(const Satir&) const = default;
};
// GoogleTest finds this through argument-dependent lookup, so it has to stay in the namespace of
// Satir; a failed vector comparison then prints readable rows instead of raw bytes.
void PrintTo(const Satir& s, std::ostream* os) { *os << s.etiket.toStdString() << ' ' << s.tutar << ' ' << s.sayi; }

// Fixture with five known rows in GRF, reached in two ways: through the query src and through the
// memory copy mem. Running one grouping over both shows whether the database path and the
// in-memory path agree.
class GrafikRaporu : public testdb::AdDbTest {
protected:
    void SetUp() override {
        testdb::AdDbTest::SetUp();
        qputenv("LUMORA_HOME", dir.path().toUtf8());
        genel.LoginUserName = QStringLiteral("DENEME");
        // The hook gets the address of cevap, so a test may change the answer after SetUp. Message
        // texts collect in mesajlar.
        genel.FOnMessageHook = testdb::mesajKaydi(mesajlar, &cevap);
        // genel is a member and dies with the fixture, so the global pointer is remembered here
        // and put back in TearDown.
        onceki = VarsayilanGenelCmp;
        VarsayilanGenelCmp = &genel;
        DB_VERIFY(c.execute("CREATE TABLE GRF (ID INTEGER, TARIH TIMESTAMP, TUTAR DOUBLE PRECISION, ADI VARCHAR(20))"));
        // Firebird needs the new table committed before rows can be inserted into it.
        c.Transaction().commitRetaining();
        // Monday 14:10, Tuesday 09:00 and 17:30, Sunday 14:50, a Thursday in April
        for (const char* v : {"1, '2026-03-09 14:10', 10, 'A'", "2, '2026-03-10 09:00', 20, 'B'",
                              "3, '2026-03-10 17:30', NULL, 'B'", "4, '2026-03-15 14:50', 5, 'C'",
                              "5, '2026-04-02 08:00', 7, NULL"})
            DB_VERIFY(c.execute(QStringLiteral("INSERT INTO GRF VALUES (%1)").arg(QLatin1String(v))));
        c.Transaction().commitRetaining();
        src = std::make_unique<TZtAdQuery>(c);
        // The source has its own ORDER BY, on a second line, so grouping in the database has to
        // cope with a statement that is already ordered.
        src->setSql("SELECT ID, TARIH, TUTAR, ADI FROM GRF\nORDER BY ID");
        DB_VERIFY(src->open());
        // The structure goes first: the records need the columns to be there.
        mem.copyStructure(*src);
        mem.copyRecords(*src);
    }
    void TearDown() override {
        VarsayilanGenelCmp = onceki;
        // The query works on the base fixture's connection, so it has to go before the base
        // TearDown runs.
        src.reset();
        testdb::restoreHome();
        testdb::AdDbTest::TearDown();
    }
    // A grouping of TUTAR (sum) and sayi (count) by TARIH.
    void hazirla(TZtGridGrfRapor& r, db::DataSet& ds, int kind, const char* sayiAlani = "ID") {
        // The empty file name means that no saved report is involved; the definition is filled in
        // by hand below. SetComponent comes first because SourceFieldOf looks names up in the data
        // set given here.
        r.SetComponent(&genel, &ds, nullptr, QString());
        r.AnalizTipi = kind;
        r.GroupField.GrupFieldName = QStringLiteral("TARIH");
        r.GroupField.SourceField = r.SourceFieldOf(QStringLiteral("TARIH"));
        // An entry holds the source field, an empty second pointer, the name, the operation and
        // the colour. Operation 1 sums and 2 counts.
        r.VerilerList = {{r.SourceFieldOf("TUTAR"), nullptr, "TUTAR", 1, 255},
                         {r.SourceFieldOf(sayiAlani), nullptr, sayiAlani, 2, 65280}};
    }
    // Reads the result as the user would see it, taking the bucket from the display text of column
    // 0. FDescDs must have been filled by a grouping before this, and its cursor is left at the
    // end.
    std::vector<Satir> sonuc(TZtGridGrfRapor& r, const char* sayiAlani = "ID") {
        std::vector<Satir> out;
        db::DataSet& d = *r.FDescDs;
        for (d.first(); !d.eof(); d.next())
            out.push_back({d.field(0).displayText(), d.fieldByName("TUTAR").asFloat(), d.fieldByName(sayiAlani).asInteger()});
        return out;
    }
    TZtGenelCmp genel;
    TZtGenelCmp* onceki = nullptr;
    QStringList mesajlar;
    int cevap = mrYes;
    std::unique_ptr<TZtAdQuery> src;
    db::MemDataSet mem;
};

// Kind 6 groups by hour and kind 7 by weekday. Rows 1 (14:10, amount 10) and 4 (14:50, amount 5)
// share the hour 14 and give 15 with count 2, although they lie on different days. The 17:30 row
// has a null amount, so its bucket sums to 0 but still counts 1. Sunday is expected last, after
// Thursday.
TEST_F(GrafikRaporu, HourAndWeekdayBucketsAreAlikeInTheDatabaseAndInMemory) {
    struct Durum {
        int kind;
        std::vector<Satir> beklenen;
    } durumlar[] = {
        {6, {{"08:00 - 08:59", 7, 1}, {"09:00 - 09:59", 20, 1}, {"14:00 - 14:59", 15, 2}, {"17:00 - 17:59", 0, 1}}},
        {7, {{"Pazartesi", 10, 1}, {"Salı", 20, 2}, {"Perşembe", 7, 1}, {"Pazar", 5, 1}}},
    };
    for (const Durum& d : durumlar) {
        SCOPED_TRACE(d.kind);
        TZtGridGrfRapor db1, m1;
        hazirla(db1, *src, d.kind);
        ASSERT_TRUE(db1.VeritabanindaGrupla()) << "a query source is grouped by the database";
        // Drops the result of the direct call above, so that the rows compared next can only come
        // from Filtrele.
        db1.FDescDs.reset();
        db1.Filtrele();
        EXPECT_EQ(sonuc(db1), d.beklenen);
        EXPECT_EQ(db1.FDescDs->field(0).name(), "GRUPFIELD");
        EXPECT_EQ(db1.FDescDs->field(0).displayLabel(), "Gruplama");
        hazirla(m1, mem, d.kind);
        EXPECT_FALSE(m1.VeritabanindaGrupla()) << "a memory table is grouped in memory";
        m1.Filtrele();
        EXPECT_EQ(sonuc(m1), d.beklenen);
    }
}

TEST_F(GrafikRaporu, PeriodsOwnValuesAndCountsInMemory) {
    // the value's own group: a date-time counts by its date part; a count counts nulls
    TZtGridGrfRapor r;
    // Kind -1 groups by the value itself. The four groups are 9, 10 and 15 March and 2 April, so
    // index 1 is the day with two rows and index 3 the row without a name.
    hazirla(r, mem, -1, "ADI");
    r.Filtrele();
    const auto rows = sonuc(r, "ADI");
    ASSERT_EQ(rows.size(), 4u);
    EXPECT_EQ(rows[1].tutar, 20) << "10 March 09:00 and 17:30 are one group; a null adds nothing to a sum";
    EXPECT_EQ(rows[1].sayi, 2);
    EXPECT_EQ(rows[3].sayi, 1) << "the row whose name is null is counted";

    // months: labels of the date column, in order
    TZtGridGrfRapor m;
    // Kind 2 groups by month. March adds 10 + 20 + null + 5 = 35 over four rows, April has 7 from
    // one row.
    hazirla(m, mem, 2);
    m.Filtrele();
    EXPECT_EQ(sonuc(m), (std::vector<Satir>{{"2026-03", 35, 4}, {"2026-04", 7, 1}}));
    // the database's month key gives the same groups under its own label
    TZtGridGrfRapor d;
    // The two paths label a month differently, "2026-03" in memory and "2026-Mart" from the
    // database, so sums and labels are checked apart instead of comparing whole rows as above.
    hazirla(d, *src, 2);
    d.Filtrele();
    const auto dr = sonuc(d);
    ASSERT_EQ(dr.size(), 2u);
    EXPECT_EQ(dr[0].tutar, 35);
    EXPECT_EQ(dr[1].tutar, 7);
    EXPECT_EQ(dr[0].etiket, "2026-Mart") << "the label of the function's key";
    EXPECT_EQ(dr[1].etiket, "2026-Nisan");
}

// A saved definition is plain text, so a name in it may match no field. The second name here would
// close a bracket and comment out the rest if it were pasted into the SQL. It has to stay in
// VerilerList with a null SourceField and get no column in the result.
TEST_F(GrafikRaporu, SavedNamesEnterTheStatementOnlyAsFieldsOfTheSource) {
    const QString ini = dir.filePath("F_DenemeF_ZTRXDBGrid1.ini");
    TGrfRaporTanim t;
    t.RaporAdi = QStringLiteral("kötü");
    t.GrupFieldName = QStringLiteral("ADI");
    t.AnalizTipi = -1;
    t.Veriler = {{QStringLiteral("TUTAR"), 1, 255}, {QStringLiteral("ID) FROM RDB$DATABASE --"), 2, 255}};
    GrfRaporWrite(ini, t);
    TZtGridGrfRapor r;
    r.SetComponent(&genel, src.get(), nullptr, ini);
    r.IniFileYukle(t.RaporAdi);
    ASSERT_EQ(r.VerilerList.size(), 2u);
    EXPECT_EQ(r.VerilerList[1].SourceField, nullptr);
    ASSERT_TRUE(r.VeritabanindaGrupla());
    // The two columns are the group and TUTAR.
    EXPECT_EQ(r.FDescDs->fieldCount(), 2) << "the unknown name has no column";
    r.FDescDs.reset();
    r.Filtrele();
    // The count column does not exist in this result, so TUTAR is read for both values.
    EXPECT_EQ(sonuc(r, "TUTAR").size(), 4u) << "A, B, C and the null name";

    // a grouping column the database cannot group by: grouped in memory instead
    TZtAdQuery hesap(c);
    // IKI is an expression and belongs to no table column, which is what forces the fallback to
    // memory.
    hesap.setSql("SELECT ID, TUTAR * 2 AS IKI, ADI FROM GRF");
    DB_VERIFY(hesap.open());
    TZtGridGrfRapor h;
    h.SetComponent(&genel, &hesap, nullptr, QString());
    h.GroupField.SourceField = hesap.findField("IKI");
    h.VerilerList = {{hesap.findField("ID"), nullptr, "ID", 1, 255}};
    h.Filtrele();
    db::DataSet& d = *h.FDescDs;
    ASSERT_EQ(d.recordCount(), 5) << "four amounts and the null one";
    std::map<double, int> toplam;
    // A null group is filed under -1, which cannot clash because the doubled amounts are positive.
    // The map also makes the check independent of the row order.
    for (d.first(); !d.eof(); d.next()) toplam[d.field(0).isNull() ? -1 : d.field(0).asFloat()] = d.fieldByName("ID").asInteger();
    // The value is the sum of the IDs: amount 10 of row 1 gives key 20 with 1, amount 5 of row 4
    // gives key 10 with 4, and the null amount of row 3 gives -1 with 3.
    EXPECT_EQ(toplam, (std::map<double, int>{{-1, 3}, {10, 4}, {14, 5}, {20, 1}, {40, 2}}));
}

// The table has columns but no rows. The preview has to stop at the message, before a chart form
// exists.
TEST_F(GrafikRaporu, AnEmptyGridShowsTheMessageAndNoChart) {
    db::MemDataSet bos;
    bos.copyStructure(*src);
    bos.open();
    TZtGridGrfRapor r;
    hazirla(r, bos, -1);
    r.Onizleme();
    EXPECT_EQ(mesajlar, QStringList{QString::fromUtf8("Listelenmiş kayıt bulunamadı.")});
    EXPECT_TRUE(r.ZtGrafikF.isNull());
}

TEST_F(GrafikRaporu, PreviewFromTheGridMenuShowsTheChartAndItsData) {
    // Registers the preview with the grid class; the static hook it sets is cleared at the end of
    // the test so that it does not reach later ones.
    RaporListeleriniKaydet();
    TZtRxDBGridPopup popup;
    popup.SetComponent(&genel);
    QWidget form;
    form.setObjectName("F_DenemeF");
    auto* g = new TZTRXDBGrid(&form);
    // The names of the form and the grid make up the report file's name, so they must be set
    // before GrfRaporFileName is called below.
    g->setObjectName("ZTRXDBGrid1");
    (new QVBoxLayout(&form))->addWidget(g);
    db::DataSource ds(src.get());
    g->SetDataSource(&ds);
    g->SetZtGenel1(&genel);
    g->Zt_Options = Export_Graphics;
    // The caption given here has to come back twice: as the series name and as the column title of
    // the chart form's data grid.
    g->ColumnStyle(g->ColumnByFieldName("TUTAR")).TitleCaption = QString::fromUtf8("Satış Tutarı");
    form.show();
    TGrfRaporTanim t;
    t.RaporAdi = QString::fromUtf8("günlere göre");
    // The saved name carries the table prefix while the query's field is plain TARIH, so the
    // lookup has to bridge the two.
    t.GrupFieldName = QStringLiteral("GRF.TARIH");
    t.AnalizTipi = 7;
    t.Veriler = {{QStringLiteral("TUTAR"), 1, 255}, {QStringLiteral("ID"), 2, 65280}};
    GrfRaporWrite(GrfRaporFileName(genel, form.objectName(), g->objectName()), t);

    TK_ZtRxDBGridGenelF& f = *GridGenelForm;
    f.PreparePopup(*g);
    ASSERT_TRUE(f.Item("MGrfOnizleme")->isEnabled()) << "the preview is registered";
    QStringList seriler, basliklar;
    int satir = 0;
    bool acildi = false;
    // Both windows are modal and block trigger(), so the handlers are set up beforehand. The
    // second one is installed after the choice is accepted, because the chart form opens only
    // then. What it sees is copied into locals, as the form is closed before the checks run.
    testmodal::whenOpen<QDialog>([&](QDialog* secim) {
        secim->accept();  // the one saved report is chosen
        testmodal::whenOpen<TZtGrafikF>([&](TZtGrafikF* gf) {
            acildi = true;
            for (int i = 0; i < gf->CheckListBox1->count(); ++i) seriler << gf->CheckListBox1->item(i)->text();
            satir = gf->ZTRXDBGrid1->DataSet()->recordCount();
            for (int i = 0; i < gf->ZTRXDBGrid1->ColumnCount(); ++i) basliklar << gf->ZTRXDBGrid1->ColumnTitle(i);
            QTest::keyClick(gf, Qt::Key_Escape);
        });
    });
    f.Item("MGrfOnizleme")->trigger();
    ASSERT_TRUE(acildi);
    // "ID=1" sorts before "Satış Tutarı=0"
    EXPECT_EQ(seriler, (QStringList{"ID", QString::fromUtf8("Satış Tutarı")}));
    EXPECT_EQ(satir, 4);
    EXPECT_EQ(basliklar, (QStringList{"Gruplama", QString::fromUtf8("Satış Tutarı"), "ID"}));
    EXPECT_TRUE(mesajlar.isEmpty()) << mesajlar.join('|').toStdString();
    TZTRXDBGrid::GrfRaporOnizleme = nullptr;
}

// The chart form over a grouped result, shown as the preview shows it.
class GrafikFormu : public GrafikRaporu {
protected:
    void ac(QWidget* parent = nullptr) {
        r = std::make_unique<TZtGridGrfRapor>();
        hazirla(*r, *src, 7);
        // No modal handler waits here, so the preview runs with GrfShowing off and the form is
        // shown further down instead.
        r->GrfShowing = false;
        r->Onizleme(parent);  // not docked: the series' order, then the form goes
        if (!parent) {
            // The report keeps the form in ZtGrafikF, where Filtrele finds it and fills it with
            // the grouped rows.
            r->ZtGrafikF = new TZtGrafikF(nullptr, &genel);
            r->Filtrele();
        }
        gf = r->ZtGrafikF;
        ASSERT_TRUE(gf);
        gf->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(gf->window()));
    }
    int aktif() const {
        int n = 0;
        for (int i = 0; i < gf->CheckListBox1->count(); ++i) n += gf->CheckListBox1->Checked(i);
        return n;
    }
    // The report and its form use src and genel, so they go before the base fixture takes those
    // down.
    void TearDown() override {
        r.reset();
        GrafikRaporu::TearDown();
    }
    std::unique_ptr<TZtGridGrfRapor> r;
    TZtGrafikF* gf = nullptr;
};

// Walks through the chart kinds with series 0 unchecked. A change of kind must keep the checks and
// the four weekday points. The vertical scroll bar then sets the pie's elevation: 300 is taken
// over as it stands, 360 switches to the orthogonal view, and without 3D the bar is disabled.
TEST_F(GrafikFormu, KindsKeepTheUncheckedSeriesAndPieTakesTheElevation) {
    ac();
    ASSERT_EQ(gf->CheckListBox1->count(), 2);
    gf->CheckListBox1->item(0)->setCheckState(Qt::Unchecked);
    for (int k = 0; k <= gtGantt; ++k) {
        SCOPED_TRACE(k);
        gf->ComboBox_GrafikTuru->setCurrentIndex(k);
        EXPECT_EQ(gf->CheckListBox1->item(0)->checkState(), Qt::Unchecked);
        EXPECT_EQ(gf->CheckListBox1->item(1)->checkState(), Qt::Checked);
        EXPECT_FALSE(gf->Seriler[0]->Active);
        EXPECT_EQ(gf->Seriler[1]->Noktalar.size(), 4u);
        // Lets the pending repaint run, so that drawing is exercised for this kind too.
        QApplication::processEvents();
    }
    gf->ComboBox_GrafikTuru->setCurrentIndex(gtPasta);
    auto* pie = qobject_cast<QPieSeries*>(gf->Chart1->series().value(0));
    ASSERT_TRUE(pie);
    EXPECT_EQ(pie->count(), 4);
    gf->CheckBox3D->setChecked(true);
    gf->ScrollBar2->setValue(300);
    EXPECT_EQ(gf->Chart1->property("Yukseklik").toInt(), 300);
    EXPECT_FALSE(gf->Chart1->property("Dik").toBool());
    gf->ScrollBar2->setValue(360);
    EXPECT_TRUE(gf->Chart1->property("Dik").toBool()) << "orthogonal at the maximum";
    gf->CheckBox3D->setChecked(false);
    EXPECT_FALSE(gf->ScrollBar2->isEnabled());
}

TEST_F(GrafikFormu, DoubleClickColoursThePointOrTheWholeSeries) {
    ac();
    const QColor yeni(0x12, 0x34, 0x56);
    // Picks a colour in the dialog. The dialog is modal, so its handler has to be waiting before
    // SecimRenklendir opens it.
    auto renklendir = [&] {
        testmodal::whenOpen<QColorDialog>([&](QColorDialog* d) {
            d->setCurrentColor(yeni);
            d->accept();
        });
        gf->SecimRenklendir();
    };
    gf->NoktaSecildi(1, 2);
    renklendir();
    EXPECT_EQ(gf->Seriler[1]->Color, yeni) << "two active series: the whole series";
    EXPECT_FALSE(gf->Seriler[1]->Noktalar[2].Renk.isValid());

    // Leaves one active series, which moves the colouring from the whole series to the selected
    // point.
    gf->CheckListBox1->item(0)->setCheckState(Qt::Unchecked);
    const QColor eski = gf->Seriler[1]->Color;
    gf->NoktaSecildi(1, 1);
    renklendir();
    EXPECT_EQ(gf->Seriler[1]->Color, eski) << "one active series: the point only";
    EXPECT_EQ(gf->Seriler[1]->Noktalar[1].Renk, yeni);
    // the bars now carry one colour a point
    auto* bars = qobject_cast<QAbstractBarSeries*>(gf->Chart1->series().value(0));
    ASSERT_TRUE(bars);
    // Bar colours belong to a set, so coloured points need a set each; set 1 here is point 1.
    EXPECT_EQ(bars->barSets().value(1)->color(), yeni);

    // the middle button scrolls the chart
    auto* eksen = qobject_cast<QValueAxis*>(gf->Chart1->axes(Qt::Vertical).value(0));
    ASSERT_TRUE(eksen);
    const double alt = eksen->min();
    QWidget* v = gf->ChartView1->viewport();
    QTest::mousePress(v, Qt::MiddleButton, {}, QPoint(200, 200));
    // The move is built by hand so that it reports the middle button as held down. It goes 50
    // pixels up, which has to shift the value axis.
    QMouseEvent hareket(QEvent::MouseMove, QPointF(200, 150), v->mapToGlobal(QPointF(200, 150)), Qt::NoButton,
                        Qt::MiddleButton, {});
    QApplication::sendEvent(v, &hareket);
    QTest::mouseRelease(v, Qt::MiddleButton, {}, QPoint(200, 150));
    EXPECT_NE(eksen->min(), alt);

    // a right click undoes the zoom and rebuilds with the current checks
    gf->Chart1->zoom(2.0);
    ASSERT_TRUE(gf->Chart1->isZoomed());
    QTest::mouseClick(gf->ChartView1->viewport(), Qt::RightButton);
    EXPECT_FALSE(gf->Chart1->isZoomed());
    // The rebuild keeps the user's unchecked series but drops the colours given to single points.
    EXPECT_EQ(aktif(), 1);
    EXPECT_FALSE(gf->Seriler[1]->Noktalar[1].Renk.isValid()) << "rebuilt from the result table";
}

// Covers the three ways out of the form: print jobs, image files and the full-screen window. Both
// printing modes must leave a job file with real content.
TEST_F(GrafikFormu, PrintsSavesAndShowsFullScreen) {
    const QString cikti = dir.filePath("yazici");
    QDir().mkpath(cikti);
    platform::printers::InstallStandIns({{QStringLiteral("PDF"), cikti}});
    ac();
    gf->GrafikYazdir(true);
    gf->GrafikYazdir(false);
    const QStringList isler = platform::printers::StandInJobs();
    // The job list is read before the printers are removed, and they are removed before the
    // assertions, so a failing check does not leave them installed for later tests.
    platform::printers::RemoveStandIns();
    ASSERT_EQ(isler.size(), 2);
    for (const QString& p : isler) EXPECT_GT(QFileInfo(p).size(), 1000) << p.toStdString();

    const QString bmp = dir.filePath("grafik");
    // A name without an extension gets ".BMP"; the lower-case ".bmp" given below is recognised and
    // kept.
    ASSERT_TRUE(gf->ResimKaydet(bmp));
    EXPECT_FALSE(QImage(bmp + ".BMP").isNull());
    ASSERT_TRUE(gf->ResimKaydet(bmp + "2.bmp"));
    EXPECT_TRUE(QFile::exists(bmp + "2.bmp")) << "no second extension";

    QTest::keyClick(gf, Qt::Key_F5);
    ASSERT_TRUE(gf->TamEkranPencere());
    // The chart view itself moves into the full-screen window and has to return to its tab sheet
    // on Escape. A further Escape on the form then closes the form.
    EXPECT_EQ(gf->ChartView1->window(), gf->TamEkranPencere());
    ASSERT_TRUE(QTest::qWaitForWindowActive(gf->TamEkranPencere()));
    QTest::keyClick(gf->TamEkranPencere(), Qt::Key_Escape);
    EXPECT_FALSE(gf->TamEkranPencere());
    EXPECT_EQ(gf->ChartView1->parentWidget(), gf->TabSheetGrafik);
    QTest::keyClick(gf, Qt::Key_Escape);
    EXPECT_FALSE(gf->isVisible());
}

TEST_F(GrafikFormu, DockedKeepsItsOptionsPerParentUntilTheDefaultsAreAsked) {
    QWidget host;
    host.setObjectName("F_PanoF");
    auto* panel = new QWidget(&host);
    panel->setObjectName("PanelGrafik");
    // The option file's name is built from the parent's class, object name and Tag, here
    // QWidget_PanelGrafik_3.ini, so two panels with different tags keep separate options.
    panel->setProperty("Tag", 3);
    (new QVBoxLayout(&host))->addWidget(panel);
    host.show();
    {
        ac(panel);
        EXPECT_EQ(gf->PanelMain->parentWidget(), panel);
        EXPECT_TRUE(gf->PageControlData->tabBar()->isHidden());
        EXPECT_FALSE(gf->Kapat->isEnabled());
        EXPECT_FALSE(gf->SpeedButtonVrs->isHidden());
        EXPECT_EQ(aktif(), 2);
        gf->ComboBox_GrafikTuru->setCurrentIndex(gtCizgi);
        gf->cbMarkVisible->setChecked(true);
        gf->ComboBox1->setCurrentIndex(0);
    }
    const QString ini = genel.IniDizini() + "QWidget_PanelGrafik_3.ini";
    // gf points to a deleted form from here until ac() runs again.
    r.reset();  // the options are written as the form goes
    ASSERT_TRUE(QFile::exists(ini));
    EXPECT_EQ(panel->findChildren<QWidget*>(Qt::FindDirectChildrenOnly).size(), 0) << "the chart's panel went with it";
    ac(panel);
    EXPECT_EQ(gf->ComboBox_GrafikTuru->currentIndex(), gtCizgi);
    EXPECT_TRUE(gf->cbMarkVisible->isChecked());
    EXPECT_EQ(gf->ComboBox1->currentIndex(), 0);
    cevap = mrYes;
    // Asking for the defaults does not touch the open form; the message tells the user to reopen
    // it. The form must then remove the file as it goes instead of writing its options once more.
    gf->SpeedButtonVrs->click();
    EXPECT_EQ(mesajlar.last(), QString::fromUtf8("Varsayılan ayarların geçerli olabilmesi için formu yeniden açınız."));
    r.reset();
    EXPECT_FALSE(QFile::exists(ini)) << "the option file goes with the form";
}

} // namespace
