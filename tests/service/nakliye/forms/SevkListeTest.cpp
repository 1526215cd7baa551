// The trip list and the trip expense list opened from the menu on a fresh
// year database: the kilometres, consumption and income/expense of each
// trip, the totals per tonnage unit from the unit's own sums, the drivers
// text, the filters (the driver search among them), the equal-kilometre
// trip, the remembered sort and the title clicks, the trip card opened from
// the list; the expense list's totals per group and currency; and each
// shipped report file previewed with its dataset's rows.
#include "tests/documents/invoice/forms/FaturaFormFixture.h"

#include "accessories/OzelAlanTanim.h"
#include "accessories/ZTOzelAlan.h"
#include "platform/report/ReportOutput.h"
#include "reporting/engine/DizaynAnaU.h"
#include "reporting/engine/ZrpDosya.h"
#include "reporting/lists/HazirDizaynlar.h"
#include "reporting/lists/OzelRapU.h"
#include "reporting/lists/RaporListeleri.h"
#include "service/nakliye/D_NakliyeU.h"
#include "service/nakliye/forms/A_NakliyeSoforAraU.h"
#include "service/nakliye/forms/F_NakHarcamaU.h"
#include "service/nakliye/forms/F_SevkU.h"
#include "service/nakliye/forms/K_NakHarcamaU.h"
#include "service/nakliye/forms/K_NakSevkU.h"
#include "service/nakliye/forms/K_NakliyeU.h"
#include "service/nakliye/forms/NakliyeTanimFormlari.h"
#include "shell/mainwindow/RaporSecim.h"
#include "shell/mainwindow/RaporVerileri.h"
#include "tests/platform/report/PdfText.h"
#include "ui/controls/JvCalcEdit.h"
#include "ui/controls/ZtBtnEdit.h"
#include "ui/grid/ZTRXDBGrid.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QHeaderView>
#include <QMenu>
#include <QTimer>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QToolBar>
#include <QToolButton>

namespace {

using namespace faturaformfx;

// Drives the two list forms with real key and mouse events and compares their datasets, grids and
// previews with a small set of rows whose sums can be checked by hand. The base fixture inserts
// drivers, trips and expenses, and the derived ones either replace the expenses or add the report
// files and a preview hook that turns a preview into text. A test opens a list through its menu
// action, sets filters, presses F2 and then reads the form's query and totals datasets. Callbacks
// for dialogs and cards have to be armed before the key or click that opens them. Hooks and list
// choices are global, so TearDown resets them.
class SevkListe : public FaturaFormTest {
protected:
    // The base set-up runs first because the inserts need its database. A fatal assertion in it
    // only leaves that function, so HasFatalFailure is asked before going on. The menu state is
    // refreshed last, after the forms and reports have been registered.
    void SetUp() override {
        FaturaFormTest::SetUp();
        if (HasFatalFailure()) return;
        sofor(1, "Ahmet", "Yılmaz", "34 AB 1");
        sofor(2, "Can", "Demir", "06 CD 2");
        sofor(3, "Şükrü", "O'Neil", "35 EF 3");
        // KG: one trip of 400 km with 60 + 40 l; Ton: 200 km / 20 l and 300 km / 30 l
        // of two drivers, and a trip whose readings are equal
        sevk(1, "S-01", {2026, 1, 5}, 1, "KG", 300, 100.456, 10000, 10400, U("İzmir"));
        // Fuel is not part of the trip: it comes from the expense rows below. Trip 1 gets 60 + 40
        // = 100 l over 10400 - 10000 = 400 km, which is 25 per 100 km. Trip 4 has a distance of 0,
        // so its consumption has no divisor.
        sevk(2, "S-02", {2026, 1, 6}, 1, "Ton", 5, 200, 1000, 1200, QStringLiteral("Ankara"));
        sevk(3, "S-03", {2026, 1, 7}, 2, "Ton", 7, 300, 2000, 2300, QStringLiteral("izmir"));
        sevk(4, "S-04", {2026, 1, 8}, 1, "Ton", 3, 50, 5000, 5000, QStringLiteral("Bursa"));
        harcama(1, 1, "1", 500, 60);
        harcama(2, 1, "0", 200, 40);
        harcama(3, 2, "1", 100, 20);
        harcama(4, 3, "1", 150, 30);
        harcama(5, 4, "0", 80, 0);
        nak = std::make_unique<TD_Nakliye>();
        NakliyeTanimFormlariniKaydet();
        NakliyeFormlariniKaydet();
        RaporListeleriniKaydet();
        anamenu::DurumYenile(p->Ana->menuBar());
    }
    // An open modal window is closed before the data module goes away. The preview hook may hold
    // references to a finished test's object or locals, and the list choices would carry over into
    // the next test, so both are emptied here.
    void TearDown() override {
        testmodal::closeActive();
        report::PreviewHook = nullptr;
        liste::secimler() = {};
        nak.reset();
        FaturaFormTest::TearDown();
    }
    // The texts go through U because names such as "Yılmaz" are not plain ASCII. The values are
    // bound, so the apostrophe in "O'Neil" needs no escaping.
    void sofor(int kod, const char* adi, const char* soyadi, const char* plaka) {
        calistir(QStringLiteral("INSERT INTO NAK_SOFOR (BLNK_SFKODU, ADI, SOYADI, PLAKA) VALUES (?, ?, ?, ?)"),
                 {kod, U(adi), U(soyadi), U(plaka)});
    }
    // The number and the unit are read as Latin-1, so they must not hold Turkish letters such as İ
    // or ş; the province is a QString for that reason. The driver key refers to a row made by
    // sofor.
    void sevk(int kod, const char* no, QDate tarih, int sofor, const char* birim, double tonaj, double ucret,
              double cikis, double donus, const QString& il) {
        calistir(QStringLiteral("INSERT INTO NAK_SEVK (BLNK_SVKODU, SEVK_NO, TARIH, BLNK_SFKODU, TONAJ_BIRIM, TONAJ, "
                                "NAKLIYE_UCRET, CIKIS_KM, DONUS_KM, SEVK_IL) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                 {kod, QString::fromLatin1(no), tarih, sofor, QString::fromLatin1(birim), tonaj, ucret, cikis, donus, il});
    }
    // The kind "1" is an expense and "0" an income. Without a currency the row is marked as local
    // with KPBDVZ "1"; with one, such as USD, it gets "0" and dvzTutar holds the foreign amount.
    // An omitted group is stored as null, which keeps the row out of the expense list's totals.
    void harcama(int kod, int sevk, const char* tur, double tutar, double yakit, const QVariant& grup = {},
                 QDate tarih = {2026, 1, 20}, const QVariant& dvzbrm = {}, double dvzTutar = 0) {
        calistir(QStringLiteral("INSERT INTO NAK_HARCAMA (BLHARKODU, BLNK_SVKODU, TUTAR_TURU, TUTAR, ALINAN_YAKIT, GURUBU, "
                                "TARIHI, DVZBRM, DVZ_TUTAR, KPBDVZ) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                 {kod, sevk, QString::fromLatin1(tur), tutar, yakit, grup, tarih, dvzbrm, dvzTutar,
                  dvzbrm.isNull() ? QStringLiteral("1") : QStringLiteral("0")});
    }
    static db::Field& f(db::DataSet& d, const char* n) { return d.fieldByName(QLatin1String(n)); }
    // The key column of the listed rows, in their order.
    static QList<int> kodlar(db::DataSet& d, const char* alan) {
        QList<int> r;
        // A query that did not open gives an empty list, the same as one without rows. That is why
        // many callers print the collected messages when the comparison fails.
        if (!d.active()) return r;
        for (d.first(); !d.eof(); d.next()) r << f(d, alan).asInteger();
        // The walk moves the form's own cursor, so it is put back on the first row. A test that
        // needs a certain row has to locate it after calling this.
        d.first();
        return r;
    }
    // The same keys in any order.
    static QList<int> sirasiz(QList<int> l) {
        // The list came by value, so the caller's order is untouched. It is used where the order
        // of the rows is not part of what is being checked.
        std::sort(l.begin(), l.end());
        return l;
    }
    // The trip totals rows as "unit tonnage/fee/fuel/km/consumption/expense/income/drivers/plates".
    static QStringList toplamlar(TF_SevkF& l) {
        QStringList r;
        // The doubles are printed with at most six significant digits. A fee of 100.456 would
        // therefore print in full, and the expected "100.46" shows that the totals dataset itself
        // holds two decimals. A null consumption prints as "-", apart from a real 0.
        db::DataSet& t = l.Toplam_T;
        for (t.first(); !t.eof(); t.next())
            r << QStringLiteral("%1 %2/%3/%4/%5/%6/%7/%8/%9/%10")
                     .arg(f(t, "TONAJ_BIRIM").asString())
                     .arg(f(t, "TONAJ").asFloat())
                     .arg(f(t, "NAKLIYE_UCRET").asFloat())
                     .arg(f(t, "ALINAN_YAKIT").asFloat())
                     .arg(f(t, "YAPILAN_KM").asFloat())
                     .arg(f(t, "MAZOT_YUZDESI").isNull() ? QStringLiteral("-") : QString::number(f(t, "MAZOT_YUZDESI").asFloat()))
                     .arg(f(t, "GIDER").asFloat())
                     .arg(f(t, "GELIR").asFloat())
                     .arg(f(t, "SOFOR").asString(), f(t, "PLAKA").asString());
        return r;
    }
    // The expense totals rows as "group currency count income/expense/balance side".
    static QStringList toplamlar(TF_NakHarcamaF& l) {
        QStringList r;
        // The balance is the difference without a sign, and the side tells its direction: income
        // 200 and expense 500 give "300 Alacak", income 180 and expense 100 give "80 Borç". The
        // form type in the parameter selects this overload.
        db::DataSet& t = l.Toplam_T;
        for (t.first(); !t.eof(); t.next())
            r << QStringLiteral("%1 %2 %3 %4/%5/%6 %7")
                     .arg(f(t, "GURUBU").asString(), f(t, "DVZBRM").asString())
                     .arg(f(t, "COUNT").asInteger())
                     .arg(f(t, "GELIR_TUTAR").asFloat())
                     .arg(f(t, "GIDER_TUTAR").asFloat())
                     .arg(f(t, "BAKIYE").asFloat())
                     .arg(f(t, "BTR").asString());
        return r;
    }
    static void tusla(QWidget& l, Qt::Key k, Qt::KeyboardModifiers m = Qt::NoModifier) {
        // The key goes to the focused control only when that lies inside this form, otherwise to
        // the form itself. Focus left in another window, for instance after a dialog, thus cannot
        // swallow the shortcut.
        QWidget* w = QApplication::focusWidget();
        QTest::keyClick(w && l.isAncestorOf(w) ? w : &l, k, m);
        QApplication::processEvents();
    }
    // Characters typed one by one (the Turkish letters as the keyboard sends them).
    static void harfler(QWidget* w, const QString& t) {
        for (QChar c : t) {
            if (c.unicode() < 128) {
                QTest::keyClick(w, c.toLatin1());
                continue;
            }
            // QTest::keyClick takes a char, which cannot hold letters such as İ (U+0130). These
            // are sent as a press and a release that carry the letter as the event's text, with no
            // key code. sendEvent delivers at once, so events on the stack are enough.
            QKeyEvent b(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
            QApplication::sendEvent(w, &b);
            QKeyEvent r(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(c));
            QApplication::sendEvent(w, &r);
        }
    }
    // Text typed into a filter control, then Tab.
    static void yaz(QWidget* w, const QString& t) {
        w->setFocus();
        // Only a line edit has its old text selected and so replaced by the typing. In the
        // multi-line address control the letters join what is already there, so it has to be empty
        // beforehand.
        if (auto* e = qobject_cast<QLineEdit*>(w)) e->selectAll();
        harfler(w, t);
        QTest::keyClick(w, Qt::Key_Tab);
        QApplication::processEvents();
    }
    static void radyo(QWidget* g, const QString& metin) {
        // The click lands 6 pixels from the left edge, on the round indicator. A radio button
        // reacts only on its indicator and label, so the middle of a widely stretched one could
        // miss. An unknown text is a non-fatal failure, and the test goes on.
        for (QRadioButton* r : g->findChildren<QRadioButton*>())
            if (r->text() == metin) return QTest::mouseClick(r, Qt::LeftButton, {}, QPoint(6, r->height() / 2));
        ADD_FAILURE() << "no option " << metin.toStdString();
    }
    // The header receives its mouse events in its viewport, so the section's position is taken in
    // viewport coordinates, which include any scrolling. The assertion on an unknown column leaves
    // only this helper, not the calling test.
    static void baslikTikla(TZTRXDBGrid* g, const char* alan) {
        const int c = g->ColumnByFieldName(QLatin1String(alan));
        ASSERT_GE(c, 0) << alan;
        QHeaderView* h = g->horizontalHeader();
        QTest::mouseClick(h->viewport(), Qt::LeftButton, {}, QPoint(h->sectionViewportPosition(c) + 4, h->height() / 2));
        QApplication::processEvents();
    }
    // The driver search opened by the button of "Şoför Bil.Kd.", the driver
    // found by the typed prefix of the first name and chosen with Enter.
    void soforSec(TZtBtnEdit* e, const char* onek) {
        // Set by the callback and checked at the end, so a button that opens nothing fails the
        // test instead of passing unnoticed.
        bool acildi = false;
        acilinca<TA_NakliyeSoforAraF>([&](TA_NakliyeSoforAraF* a) {
            // Without the expected form, whatever is modal gets closed, so that the click which
            // opened it can return.
            if (!a) return (void)testmodal::closeActive();
            acildi = true;
            QApplication::setActiveWindow(a);
            harfler(a->Edit1, U(onek));
            QTest::keyClick(a->Edit1, Qt::Key_F2);
            QTest::keyClick(a->Edit1, Qt::Key_Return);
            // When Enter did not choose a row the dialog would stay open and hold up the click
            // below, so it is dismissed. The filters then stay unfilled and the caller's text
            // checks fail.
            if (a->isVisible()) a->reject();
        });
        QToolButton* b = nullptr;
        // The loop keeps the last tool button found inside the edit. The callback above is already
        // armed at this point, because the search opens during the click.
        for (QToolButton* t : e->findChildren<QToolButton*>()) b = t;
        ASSERT_TRUE(b);
        QTest::mouseClick(b, Qt::LeftButton);
        QApplication::processEvents();
        // The callback made the dialog the active window. Activation goes back to the list, since
        // tusla looks at the application's focus widget.
        QApplication::setActiveWindow(e->window());
        EXPECT_TRUE(acildi);
    }

    // The trip card about to open: the trip it shows is kept, then it is closed.
    static void kartGelince(double& Gosterilen) {
        // The variable is captured by reference and written later, when the card opens, so it must
        // outlive that moment. Callers start it at 0, which is no trip's key, so a card that does
        // not appear makes their comparison fail.
        acilinca<TK_NakSevkF>([&Gosterilen](TK_NakSevkF* k) {
            if (!k) return (void)testmodal::closeActive();
            Gosterilen = f(D_Nakliye->Sevk_Ds, "BLNK_SVKODU").asFloat();
            k->close();
        });
    }
    // The grid row of a trip number (-1 when it is not shown).
    static int gridSatiri(TZTRXDBGrid* g, const char* SevkNo) {
        // The search goes through the text shown under the title "Sevk No", not the dataset. In
        // the expense list a trip can have several rows, and the first one is returned.
        for (int r = 0; r < g->model()->rowCount(); ++r)
            if (gridfx::satir(*g, r).value(U("Sevk No")) == QLatin1String(SevkNo)) return r;
        return -1;
    }

    // Owned by the fixture: made in SetUp after the base fixture is ready and destroyed in
    // TearDown before the base is taken down.
    std::unique_ptr<TD_Nakliye> nak;
};

// The general row tells the two ways of computing consumption apart. From the sums it is 150 l *
// 100 / 900 km = 16.67, while the mean of the units' 25 and 10 would be 17.5. The Ton unit alone
// could not show this, as both of its measurable trips stand at 10.
TEST_F(SevkListe, TheListShowsKilometresConsumptionAndTotalsPerUnitFromTheUnitsSums) {
    listedeAc<TF_SevkF>("EskiSevkKaytlar1", [&](TF_SevkF& l) {
        EXPECT_FALSE(l.SevkAra_Q.active()) << "nothing is read before the first filter";
        tusla(l, Qt::Key_F2);
        ASSERT_EQ(kodlar(l.SevkAra_Q, "BLNK_SVKODU"), (QList<int>{1, 2, 3, 4})) << mesajlar.join('|').toStdString();
        const struct {
            int kod;
            double km, yakit, gider, gelir;
            const char* mazot;  // "" when empty
            const char* sofor;
        } satirlar[] = {{1, 400, 100, 500, 200, "25", "Ahmet Yılmaz"},
                        {2, 200, 20, 100, 0, "10", "Ahmet Yılmaz"},
                        {3, 300, 30, 150, 0, "10", "Can Demir"},
                        // equal readings: no consumption, and the list still opens and totals
                        {4, 0, 0, 0, 80, "", "Ahmet Yılmaz"}};
        for (const auto& s : satirlar) {
            SCOPED_TRACE(s.kod);
            ASSERT_TRUE(l.SevkAra_Q.locate(QStringLiteral("BLNK_SVKODU"), s.kod));
            EXPECT_EQ(f(l.SevkAra_Q, "YAPILAN_KM").asFloat(), s.km);
            EXPECT_EQ(f(l.SevkAra_Q, "ALINAN_YAKIT").asFloat(), s.yakit);
            EXPECT_EQ(f(l.SevkAra_Q, "GIDER").asFloat(), s.gider);
            EXPECT_EQ(f(l.SevkAra_Q, "GELIR").asFloat(), s.gelir);
            // Null and 0 are kept apart: the expected text is empty for trip 4, while a computed
            // zero would read "0" and fail.
            const db::Field& m = f(l.SevkAra_Q, "MAZOT_YUZDESI");
            EXPECT_EQ(m.isNull() ? QString() : QString::number(m.asFloat()), QLatin1String(s.mazot));
            EXPECT_EQ(f(l.SevkAra_Q, "SOFOR_ADSOYAD_STR").asString(), U(s.sofor));
        }
        // what the grid shows for the equal-kilometre trip
        l.SevkAra_Q.locate(QStringLiteral("BLNK_SVKODU"), 4);
        const int satir = gridSatiri(l.ZTRXDBGrid1, "S-04");
        ASSERT_GE(satir, 0);
        // The query's null also has to reach the user as an empty cell, so the displayed text is
        // checked besides the field.
        EXPECT_EQ(gridfx::satir(*l.ZTRXDBGrid1, satir).value(U("Mazot Yüzdesi")), QString());
        // KG: 25 from 100 l / 400 km; Ton: 50 l / 500 km = 10 from the unit's sums (the
        // same driver once); the general row adds the tonnages as they are
        EXPECT_EQ(toplamlar(l),
                  (QStringList{U("KG 300/100.46/100/400/25/500/200/Ahmet Yılmaz/34 AB 1"),
                               U("Ton 15/550/50/500/10/250/80/Ahmet Yılmaz, Can Demir/34 AB 1, 06 CD 2"),
                               U("Genel Toplam  315/650.46/150/900/16.67/750/280/Ahmet Yılmaz, Can Demir/34 AB 1, 06 CD 2")}));
        // the grouping box unticked: only the general row
        tikla(l.CheckGRUPLA);
        tusla(l, Qt::Key_F2);
        const QStringList genel = toplamlar(l);
        ASSERT_EQ(genel.size(), 1);
        // Without grouping the sums stay the same: 300 + 5 + 7 + 3 = 315, now as the only row. The
        // two spaces come from the unit text, which ends in a space of its own.
        EXPECT_TRUE(genel[0].startsWith(QStringLiteral("Genel Toplam  315/"))) << genel[0].toStdString();
    });
}

TEST_F(SevkListe, FiltersTakeTypedTextBoundAndTheTotalsFollowTheSameConditions) {
    // A fifth trip with a driver and a unit no other trip has. Finding the surname must therefore
    // leave exactly one unit, "Palet", in the totals.
    sevk(5, "S-05", {2026, 1, 9}, 3, "Palet", 1, 10, 0, 100, QStringLiteral("Bursa"));
    const struct {
        const char* ad;
        // Fills only the controls of its own case; the loop clears the filters and presses F2
        // around it.
        std::function<void(TF_SevkF&)> doldur;
        QList<int> kodlar;
        QStringList birimler;
    } durumlar[] = {
        {"exact text in Turkish capitals", [](TF_SevkF& l) { yaz(l.EditSILI, U("İZMİR")); }, {1, 3}, {"KG", "Ton"}},
        {"a quote in the surname", [](TF_SevkF& l) { yaz(l.EditSOYADI, U("o'neil")); }, {5}, {"Palet"}},
        {"a consumption from 20: an empty one is not in it", [](TF_SevkF& l) { yaz(l.RxCalcMazot1, "20"); }, {1}, {"KG"}},
        {"the trip date range", [](TF_SevkF& l) {
             // Both ends belong to the range: the trips of 6 and 7 January are expected, those of
             // the 5th and 8th are not. The key range below works the same way.
             yaz(l.RxDateSEVK1, "06.01.2026");
             yaz(l.RxDateSEVK2, "07.01.2026");
         }, {2, 3}, {"Ton"}},
        {"the trip key range", [](TF_SevkF& l) {
             yaz(l.EditSVKODU1, "3");
             yaz(l.EditSVKODU2, "4");
         }, {3, 4}, {"Ton"}},
        {"the delivery address, multi-line", [](TF_SevkF& l) { yaz(l.MemoSADRES, "yok"); }, {}, {}},
    };
    listedeAc<TF_SevkF>("EskiSevkKaytlar1", [&](TF_SevkF& l) {
        for (const auto& d : durumlar) {
            SCOPED_TRACE(d.ad);
            // Alt+T empties the filters first. Otherwise the conditions of the previous case would
            // still narrow this one.
            tusla(l, Qt::Key_T, Qt::AltModifier);
            d.doldur(l);
            tusla(l, Qt::Key_F2);
            EXPECT_EQ(kodlar(l.SevkAra_Q, "BLNK_SVKODU"), d.kodlar) << mesajlar.join('|').toStdString();
            QStringList birimler;
            // Only the first word is kept, so "Genel Toplam" becomes "Genel". That row is expected
            // in every case, even when no trip matches and no unit row exists.
            for (const QString& s : toplamlar(l)) birimler << s.section(QLatin1Char(' '), 0, 0);
            EXPECT_EQ(birimler, d.birimler + QStringList{QStringLiteral("Genel")});
        }
    });
}

// A custom text field "Bölge" of the trips, and its value on two trips.
QString bolgeAlani(const std::map<int, const char*>& Degerler) {
    // The definition is written through the custom field datasets, not by plain SQL, so that the
    // trips table gets its column from it. The group row is posted before the field row.
    TOzelAlanAyarVeri a;
    a.Bagla(D_Genel->Lumora_DB);
    a.ZtGenel = ZtGenel1;
    a.ModulKodu = QStringLiteral("NAK_SEVK");
    a.OzelIslem = true;
    a.KategorileriAc();
    auto& gr = *a.OzelAlanGrup_Ds;
    gr.append();
    gr.fieldByName(QStringLiteral("BASLIK")).setAsString(QStringLiteral("Genel"));
    gr.fieldByName(QStringLiteral("SIRALAMA")).setAsInteger(1);
    gr.post();
    auto& t = *a.OzelAlanTanim_Ds;
    t.append();
    t.fieldByName(QStringLiteral("BASLIK")).setAsString(QString::fromUtf8("Bölge"));
    t.fieldByName(QStringLiteral("VERITIPI")).setAsInteger(1);
    t.fieldByName(QStringLiteral("UZUNLUK")).setAsInteger(30);
    t.fieldByName(QStringLiteral("SIRALAMA")).setAsInteger(1);
    t.post();
    // The column is named after the definition's key, so it can only be asked for once the row has
    // been posted.
    const QString kolon = ozelalan::KolonAdi(t.fieldByName(QStringLiteral("BLKODU")).asLargeInt());
    gr.post();
    // Committed before the updates below, which name the new column and need it to exist.
    D_Genel->Lumora_DB.Transaction().commitRetaining();
    for (const auto& [kod, deger] : Degerler)
        D_Genel->Lumora_DB.execute(QStringLiteral("UPDATE NAK_SEVK SET %1 = ? WHERE BLNK_SVKODU = ?").arg(kolon),
                                   {QString::fromUtf8(deger), kod});
    D_Genel->Lumora_DB.Transaction().commitRetaining();
    // The caller needs the name too, because the filter control's object name ends in it.
    return kolon;
}

TEST_F(SevkListe, TheTripsCustomFieldFiltersTheListAndItsTotals) {
    const QString kolon = bolgeAlani({{1, "Ege"}, {3, "Ege"}, {2, "İç Anadolu"}});
    for (const char* menu : {"EskiSevkKaytlar1", "EskiSevkGzergahDetayveHarcamalar1"}) {
        SCOPED_TRACE(menu);
        const bool sevkListesi = QByteArray(menu) == "EskiSevkKaytlar1";
        // Set once the shared check has started. If a list did not open, its callback would not
        // run and the test would otherwise pass without checking anything.
        bool bakti = false;
        // One check serves both forms: the caller hands over its filter panel, query, totals and
        // row key. An ASSERT inside leaves only the lambda, and the loop still goes on to the next
        // menu.
        const auto dene = [&](TListeFormF& l, TZTOzelAlan* oa, db::DataSet& liste, db::DataSet& toplam, const char* anahtar) {
            bakti = true;
            auto* e = oa->findChild<QLineEdit*>(QStringLiteral("ZtFiltreEdit_") + kolon);
            ASSERT_TRUE(e) << "the trips' custom field among the filters";
            // "Ege" belongs to trips 1 and 3. The second value is a letter and a lone quote:
            // pasted into the SQL it would break the statement and leave the query closed, which
            // the assertion on active() would catch.
            for (auto [deger, beklenen] : {std::pair{"Ege", QList<int>{1, 3}}, std::pair{"o'", QList<int>{}}}) {
                SCOPED_TRACE(deger);
                e->clear();
                gridfx::yaz(e, QString::fromUtf8(deger));
                tusla(l, Qt::Key_F2);
                ASSERT_TRUE(liste.active()) << "a quote is text, not SQL: " << mesajlar.join('|').toStdString();
                QList<int> trip;
                // The expense list has one row per expense, so trip 1 comes twice, for expenses 1
                // and 2. Its key is kept once, which lets both lists be compared with the same
                // trips.
                for (liste.first(); !liste.eof(); liste.next())
                    if (const int k = f(liste, "BLNK_SVKODU").asInteger(); !trip.contains(k)) trip << k;
                EXPECT_EQ(sirasiz(trip), beklenen) << mesajlar.join('|').toStdString();
                // the expense rows of trips 1 and 3: 1, 2 and 4
                if (!sevkListesi) {
                    const QList<int> satirlar = beklenen.isEmpty() ? QList<int>{} : QList<int>{1, 2, 4};
                    EXPECT_EQ(sirasiz(kodlar(liste, anahtar)), satirlar);
                }
                // the totals of trips 1 and 3 only: the units KG and Ton and the general row
                // (the expense rows have no group: no totals)
                int sayi = 0;
                for (toplam.first(); !toplam.eof(); toplam.next()) ++sayi;
                // With no matching trip the trip list still has its general row, hence 1 and not
                // 0.
                EXPECT_EQ(sayi, sevkListesi ? (beklenen.isEmpty() ? 1 : 3) : 0);
            }
            tusla(l, Qt::Key_T, Qt::AltModifier);
            EXPECT_TRUE(e->text().isEmpty()) << "cleared with the others";
        };
        if (sevkListesi)
            listedeAc<TF_SevkF>(menu, [&](TF_SevkF& l) { dene(l, l.ZTOzelAlan1, l.SevkAra_Q, l.Toplam_T, "BLNK_SVKODU"); });
        else
            listedeAc<TF_NakHarcamaF>(menu, [&](TF_NakHarcamaF& l) {
                dene(l, l.ZTOzelAlan1, l.HarcamaAra_Q, l.Toplam_T, "BLHARKODU");
            });
        EXPECT_TRUE(bakti);
    }
}

TEST_F(SevkListe, TheDriverSearchFillsFourFiltersThatFilterAtOnceAndClearEmptiesThem) {
    listedeAc<TF_SevkF>("EskiSevkKaytlar1", [&](TF_SevkF& l) {
        tusla(l, Qt::Key_F2);
        // The counter of filter runs after the first F2. The dialog must leave it as it is,
        // although four filter controls change.
        const int once = l.FiltreSayisi;
        soforSec(l.EditSOFOR, "can");
        EXPECT_EQ(l.EditSOFOR->text(), QStringLiteral("2"));
        EXPECT_EQ(l.EditADI->text(), QStringLiteral("Can"));
        EXPECT_EQ(l.EditSOYADI->text(), QStringLiteral("Demir"));
        EXPECT_EQ(l.EditPLAKA->text(), QStringLiteral("06 CD 2"));
        EXPECT_EQ(l.FiltreSayisi, once) << "choosing a driver does not filter";
        tusla(l, Qt::Key_F2);
        EXPECT_EQ(kodlar(l.SevkAra_Q, "BLNK_SVKODU"), QList<int>{3});
        EXPECT_EQ(toplamlar(l).value(0), QStringLiteral("Ton 7/300/30/300/10/150/0/Can Demir/06 CD 2"));
        // the key alone is enough: another driver's name typed over it finds nothing
        yaz(l.EditADI, QStringLiteral("Ahmet"));
        // The filled controls are joined with AND. Key 2 belongs to Can, so together with "Ahmet"
        // no trip is left.
        tusla(l, Qt::Key_F2);
        EXPECT_EQ(kodlar(l.SevkAra_Q, "BLNK_SVKODU"), QList<int>{});
        tusla(l, Qt::Key_T, Qt::AltModifier);
        // The cast gives the braced list a single element type, without which the compiler cannot
        // deduce it: the driver key's control has a class of its own.
        for (QLineEdit* e : {static_cast<QLineEdit*>(l.EditSOFOR), l.EditADI, l.EditSOYADI, l.EditPLAKA})
            EXPECT_EQ(e->text(), QString()) << e->objectName().toStdString();
    });
}

TEST_F(SevkListe, TheSortChosenOnceComesBackAndATitleClickSortsAndFiltersOnlyOnAChange) {
    listedeAc<TF_SevkF>("EskiSevkKaytlar1", [&](TF_SevkF& l) {
        EXPECT_EQ(l.RadioGroupSIRA->ItemIndex(), 0);
        // The sort page has to be in front, because the option and the remember button are clicked
        // like a user would and must be visible.
        l.PageControl1->setCurrentWidget(l.TabSheetSIRA);
        radyo(l.RadioGroupSIRA, QStringLiteral("Sevk No"));
        // the main window's remember button comes onto the group
        auto* hatirla = l.RadioGroupSIRA->findChild<QToolButton*>(QStringLiteral("BitBtn1"));
        ASSERT_TRUE(hatirla);
        ASSERT_TRUE(hatirla->isVisible());
        QTest::mouseClick(hatirla, Qt::LeftButton);
        // Ticked after the remember button was pressed, yet the second opening expects it ticked,
        // so the descending box must be kept beyond that button's click.
        tikla(l.CheckSIRA);
    });
    // A second opening within the same test. The remembered choice has to survive the closing of
    // the first form, before TearDown empties the list choices.
    listedeAc<TF_SevkF>("EskiSevkKaytlar1", [&](TF_SevkF& l) {
        EXPECT_EQ(l.RadioGroupSIRA->ItemIndex(), 2);
        EXPECT_TRUE(l.CheckSIRA->isChecked());
        tusla(l, Qt::Key_F2);
        // Only the last two lines of the statement are compared, so the conditions before them may
        // change without touching this check.
        EXPECT_EQ(l.SevkAra_Q.sql().mid(l.SevkAra_Q.sql().size() - 2),
                  (QStringList{QStringLiteral("ORDER BY SEVK_NO"), QStringLiteral(" DESC")}));
        EXPECT_EQ(kodlar(l.SevkAra_Q, "BLNK_SVKODU"), (QList<int>{4, 3, 2, 1}));
        // the title of "Tonaj": its item, and the filter again; a second click changes nothing
        const int n = l.FiltreSayisi;
        baslikTikla(l.ZTRXDBGrid1, "TONAJ");
        EXPECT_EQ(l.RadioGroupSIRA->ItemIndex(), 8);
        EXPECT_EQ(l.FiltreSayisi, n + 1);
        // The descending box is still ticked, so the tonnages run 300, 7, 5, 3, which are trips 1,
        // 3, 2 and 4.
        EXPECT_EQ(kodlar(l.SevkAra_Q, "BLNK_SVKODU"), (QList<int>{1, 3, 2, 4}));
        baslikTikla(l.ZTRXDBGrid1, "TONAJ");
        EXPECT_EQ(l.FiltreSayisi, n + 1);
        // a column without an item sorts nothing
        baslikTikla(l.ZTRXDBGrid1, "GIDER");
        EXPECT_EQ(l.FiltreSayisi, n + 1);
        EXPECT_EQ(l.RadioGroupSIRA->ItemIndex(), 8);
    });
}

TEST_F(SevkListe, F8OpensTheTripOfTheRowInTheTripCardAndFiltersAgainOnYes) {
    listedeAc<TF_SevkF>("EskiSevkKaytlar1", [&](TF_SevkF& l) {
        // no rows yet: the message, no card
        tusla(l, Qt::Key_F8);
        EXPECT_TRUE(mesajlar.contains(U("Listelenmiş kayıt bulunamadı..."))) << mesajlar.join('|').toStdString();
        tusla(l, Qt::Key_F2);
        ASSERT_TRUE(l.SevkAra_Q.locate(QStringLiteral("BLNK_SVKODU"), 3));
        const int n = l.FiltreSayisi;
        double gosterilen = 0;
        // The callback and the answer are both set before Enter is pressed, as the card and the
        // question that follows it appear while the key is being handled.
        kartGelince(gosterilen);
        cevaplar = {mrYes};
        // The focus goes to the grid so that tusla sends Enter there, to the row located above,
        // and not to a filter control.
        l.ZTRXDBGrid1->setFocus();
        tusla(l, Qt::Key_Return);
        EXPECT_EQ(gosterilen, 3);
        EXPECT_TRUE(mesajlar.contains(U("Yeniden filtreleme yapılsın mı?")));
        EXPECT_EQ(l.FiltreSayisi, n + 1);
        EXPECT_TRUE(l.isVisible());
    });
}

// The expense rows: one of a deleted trip, one without a group, two groups
// with income and expense.
class HarcamaListe : public SevkListe {
protected:
    void SetUp() override {
        SevkListe::SetUp();
        if (HasFatalFailure()) return;
        // The rows of the base fixture are removed, so the counts and sums of a group come only
        // from those below.
        calistir(QStringLiteral("DELETE FROM NAK_HARCAMA"));
        harcama(11, 1, "1", 500, 0, QStringLiteral("YAKIT"), {2026, 1, 20});
        harcama(12, 1, "0", 200, 0, QStringLiteral("YAKIT"), {2026, 1, 21});
        harcama(13, 2, "1", 100, 0, QStringLiteral("YOL"), {2026, 1, 22});
        // It has no group: the list shows it, but the totals leave it out.
        harcama(14, 3, "1", 150, 0, {}, {2026, 1, 23});
        // The expense date is the earliest of all while its trip's date is the latest. A sort by
        // one date therefore puts this row at the opposite end from a sort by the other.
        harcama(15, 4, "0", 180, 0, QStringLiteral("YOL"), {2026, 1, 19});
        // There is no trip 99. If the row were counted, the YAKIT expenses would be 1499 instead
        // of 500, so a slip shows up at once.
        harcama(16, 99, "1", 999, 0, QStringLiteral("YAKIT"), {2026, 1, 20});
    }
};

TEST_F(HarcamaListe, RowsOfADeletedTripAreNotListedAndUngroupedRowsAreNotTotalled) {
    listedeAc<TF_NakHarcamaF>("EskiSevkGzergahDetayveHarcamalar1", [&](TF_NakHarcamaF& l) {
        // isVisibleTo asks whether the panel would show when the form does, so the answer does not
        // depend on the window's own state.
        EXPECT_FALSE(l.PanelDOVIZ->isVisibleTo(&l)) << "currency use is off";
        EXPECT_EQ(ogeler(l.ComboGRUBU), (QStringList{" ", "YAKIT", "YOL"})) << "the groups of the rows, the blank first";
        tusla(l, Qt::Key_F2);
        EXPECT_EQ(sirasiz(kodlar(l.HarcamaAra_Q, "BLHARKODU")), (QList<int>{11, 12, 13, 14, 15})) << mesajlar.join('|').toStdString();
        // YAKIT has income 200 against expense 500, leaving 300 on the "Alacak" side; YOL has 180
        // against 100, leaving 80 on the "Borç" side. Row 14 is listed above but belongs to
        // neither line.
        EXPECT_EQ(toplamlar(l), (QStringList{"YAKIT TL 2 200/500/300 Alacak", U("YOL TL 2 180/100/80 Borç")}));
        // expense rows yellow, income rows green
        TZTRXDBGrid* g = l.ZTRXDBGrid1;
        // Paints the grid once before the cell colours are asked; the picture itself is not used.
        g->viewport()->grab();
        db::DataSet& d = l.HarcamaAra_Q;
        QStringList renk;
        for (int r = 0; r < d.recordCount(); ++r) {
            const ztcolor::TColor c = g->CellParams(g->model()->index(r, 0), false).Background;
            // Each row becomes its key and a letter: S for yellow, Y for green and "?" for another
            // colour, so a wrong colour is readable in the failure text. The pairs are sorted
            // below because the row order is not fixed here.
            renk << d.valueAt(r, f(d, "BLHARKODU").index()).toString() + QLatin1Char(':') +
                        (c == ztcolor::fromQColor(liste::RenkSari) ? "S" : c == ztcolor::fromQColor(liste::RenkYesil) ? "Y" : "?");
        }
        renk.sort();
        EXPECT_EQ(renk.join(','), QStringLiteral("11:S,12:Y,13:S,14:S,15:Y"));
        ASSERT_TRUE(l.HarcamaAra_Q.locate(QStringLiteral("BLHARKODU"), 12));
        EXPECT_EQ(f(l.HarcamaAra_Q, "TUTAR_TURU_STR").asString(), QStringLiteral("Gelir"));
        EXPECT_EQ(f(l.HarcamaAra_Q, "SOFOR_ADSOYAD_STR").asString(), U("Ahmet Yılmaz"));
    });
}

TEST_F(HarcamaListe, WithCurrencyUseTheLocalIncomeAndExpenseOfAGroupShareOneRow) {
    // Set before the list is opened, since the form is expected to show its currency panel from
    // the start.
    ayar("DVZKUL", QStringLiteral("1"));
    harcama(17, 2, "1", 300, 0, QStringLiteral("YOL"), {2026, 1, 22}, QStringLiteral("USD"), 10);
    harcama(18, 2, "0", 150, 0, QStringLiteral("YOL"), {2026, 1, 22}, QStringLiteral("USD"), 5);
    listedeAc<TF_NakHarcamaF>("EskiSevkGzergahDetayveHarcamalar1", [&](TF_NakHarcamaF& l) {
        EXPECT_TRUE(l.PanelDOVIZ->isVisibleTo(&l));
        tusla(l, Qt::Key_F2);
        // The USD line adds up the foreign amounts, income 5 and expense 10, not the local 150 and
        // 300 of the same rows. Those must not enter the TL line of YOL either, which stays at 180
        // and 100.
        EXPECT_EQ(toplamlar(l), (QStringList{"YAKIT TL 2 200/500/300 Alacak", U("YOL TL 2 180/100/80 Borç"),
                                             U("YOL USD 2 5/10/5 Alacak")}))
            << mesajlar.join('|').toStdString();
        // the currency combo and the kind of movement filter the totals with the list
        yaz(l.ComboDOVIZ->lineEdit(), QStringLiteral("USD"));
        tusla(l, Qt::Key_F2);
        EXPECT_EQ(sirasiz(kodlar(l.HarcamaAra_Q, "BLHARKODU")), (QList<int>{17, 18}));
        EXPECT_EQ(toplamlar(l), QStringList{U("YOL USD 2 5/10/5 Alacak")});
        // Cleared first: with USD still typed, asking for local movements would leave no rows.
        tusla(l, Qt::Key_T, Qt::AltModifier);
        radyo(l.RadioGroupKPBDVZ, QStringLiteral("KPB Hareketleri"));
        radyo(l.RadioTUTARTURU, QStringLiteral("Gider"));
        tusla(l, Qt::Key_F2);
        // Row 17 is an expense too but in USD, so it drops out. Row 14 stays, as a missing group
        // only matters for the totals.
        EXPECT_EQ(sirasiz(kodlar(l.HarcamaAra_Q, "BLHARKODU")), (QList<int>{11, 13, 14}));
    });
}

TEST_F(HarcamaListe, TheDateRangeFiltersTheExpenseDateWhileTheDateSortUsesTheTripDate) {
    listedeAc<TF_NakHarcamaF>("EskiSevkGzergahDetayveHarcamalar1", [&](TF_NakHarcamaF& l) {
        yaz(l.FISTRH1, "20.01.2026");
        yaz(l.FISTRH2, "21.01.2026");
        tusla(l, Qt::Key_F2);
        // Only the expense dates fit this range. All trips are dated 5 to 8 January, so a filter
        // on the trip date would find nothing.
        EXPECT_EQ(sirasiz(kodlar(l.HarcamaAra_Q, "BLHARKODU")), (QList<int>{11, 12})) << mesajlar.join('|').toStdString();
        tusla(l, Qt::Key_T, Qt::AltModifier);
        // trip dates 5, 6, 7, 8 January; expense dates 20, 21, 22, 23, 19
        l.RadioGroupSIRA->SetItemIndex(1);
        l.CheckSIRA->setChecked(true);
        tusla(l, Qt::Key_F2);
        const QList<int> sira = kodlar(l.HarcamaAra_Q, "BLHARKODU");
        ASSERT_EQ(sira.size(), 5);
        // Descending by trip date puts trip 4 of 8 January first, and its expense is row 15. By
        // expense date row 14 of the 23rd would lead.
        EXPECT_EQ(sira.first(), 15);
        // Rows 11 and 12 share trip 1 and so the same sort value; either may come last.
        EXPECT_EQ(sira.last() == 11 || sira.last() == 12, true) << sira.last();
        // the title of "Sevk No": that item and the filter again, once
        l.CheckSIRA->setChecked(false);
        const int n = l.FiltreSayisi;
        baslikTikla(l.ZTRXDBGrid1, "SEVK_NO");
        EXPECT_EQ(l.RadioGroupSIRA->ItemIndex(), 2);
        EXPECT_EQ(l.FiltreSayisi, n + 1);
        // With the box unticked the order is ascending, so S-04, the trip of row 15, moves from
        // the front to the end.
        EXPECT_EQ(kodlar(l.HarcamaAra_Q, "BLHARKODU").last(), 15);
        baslikTikla(l.ZTRXDBGrid1, "SEVK_NO");
        EXPECT_EQ(l.FiltreSayisi, n + 1);
    });
}

TEST_F(HarcamaListe, ATypedGroupFiltersOnEnterAndTheDriverSearchFillsFourFilters) {
    listedeAc<TF_NakHarcamaF>("EskiSevkGzergahDetayveHarcamalar1", [&](TF_NakHarcamaF& l) {
        l.ComboGRUBU->lineEdit()->setFocus();
        l.ComboGRUBU->lineEdit()->selectAll();
        QTest::keyClicks(l.ComboGRUBU->lineEdit(), QStringLiteral("yol"));
        // Read after the typing, so the difference below counts only what Enter itself does. F2 is
        // not pressed here.
        const int n = l.FiltreSayisi;
        QTest::keyClick(l.ComboGRUBU->lineEdit(), Qt::Key_Return);
        EXPECT_EQ(l.FiltreSayisi, n + 1);
        EXPECT_EQ(sirasiz(kodlar(l.HarcamaAra_Q, "BLHARKODU")), (QList<int>{13, 15}));
        EXPECT_EQ(toplamlar(l), QStringList{U("YOL TL 2 180/100/80 Borç")});
        tusla(l, Qt::Key_T, Qt::AltModifier);
        // The driver controls are on another page, which must be in front before the button can be
        // clicked.
        l.PageControl1->setCurrentIndex(1);
        soforSec(l.EditSOFOR, "ahm");
        EXPECT_EQ(l.EditSOFOR->text() + l.EditADI->text() + l.EditSOYADI->text() + l.EditPLAKA->text(),
                  U("1AhmetYılmaz34 AB 1"));
        tusla(l, Qt::Key_F2);
        // Driver 1 made trips 1, 2 and 4, which own rows 11, 12, 13 and 15. Row 14 belongs to the
        // second driver's trip 3.
        EXPECT_EQ(sirasiz(kodlar(l.HarcamaAra_Q, "BLHARKODU")), (QList<int>{11, 12, 13, 15}));
        tusla(l, Qt::Key_T, Qt::AltModifier);
        EXPECT_EQ(l.EditSOFOR->text() + l.EditADI->text() + l.EditSOYADI->text() + l.EditPLAKA->text(), QString());
        // Clearing leaves the combo on its blank first item, a single space and not an empty text.
        EXPECT_EQ(l.ComboGRUBU->currentText(), QStringLiteral(" "));
    });
}

TEST_F(HarcamaListe, ADoubleClickOpensTheRowsTripInTheTripCardAndNoLeavesTheListAsItIs) {
    listedeAc<TF_NakHarcamaF>("EskiSevkGzergahDetayveHarcamalar1", [&](TF_NakHarcamaF& l) {
        tusla(l, Qt::Key_F2);
        const int satir = gridSatiri(l.ZTRXDBGrid1, "S-02");
        ASSERT_GE(satir, 0);
        const int n = l.FiltreSayisi;
        double gosterilen = 0;
        kartGelince(gosterilen);
        cevaplar = {mrNo};
        // visualRect is given in viewport coordinates, and the mouse events are sent to the
        // viewport, so no conversion is needed.
        const QRect hucre = l.ZTRXDBGrid1->visualRect(l.ZTRXDBGrid1->model()->index(satir, 2));
        QTest::mouseClick(l.ZTRXDBGrid1->viewport(), Qt::LeftButton, {}, hucre.center());
        QTest::mouseDClick(l.ZTRXDBGrid1->viewport(), Qt::LeftButton, {}, hucre.center());
        QApplication::processEvents();
        EXPECT_EQ(gosterilen, 2);
        EXPECT_TRUE(mesajlar.contains(U("Yeniden filtreleme yapılsın mı?")));
        // Answering No must not run the filter: the counter stays and the rows remain those of the
        // first F2.
        EXPECT_EQ(l.FiltreSayisi, n);
        EXPECT_EQ(sirasiz(kodlar(l.HarcamaAra_Q, "BLHARKODU")), (QList<int>{11, 12, 13, 14, 15}));
    });
}

// ---- the shipped report files

// The data names and fields of one report file's texts.
QMap<QString, QStringList> baglar(const QString& dosya) {
    // Keyed by dataset name, so the names come out sorted. A field used by several texts is listed
    // several times, which does no harm to a lookup.
    QMap<QString, QStringList> r;
    for (auto& c : rapor::ZrpYukle(dosya))
        c->Walk([&](rapor::TRaporNesnesi& o) {
            const QString ds = o.HintDeger(QStringLiteral("DATASET")), alan = o.HintDeger(QStringLiteral("DATAFIELD"));
            // A text with only one of the two hints is not bound to data and is left out.
            if (!ds.isEmpty() && !alan.isEmpty()) r[ds] << alan;
        });
    return r;
}

// Adds the report files and the preview capture to the base rows. A preview ends up as plain text
// in onizlenen, so the tests can look for words in it without a preview window.
class SevkRaporlari : public SevkListe {
protected:
    void SetUp() override {
        SevkListe::SetUp();
        if (HasFatalFailure()) return;
        // QFile::copy does not create directories, so the target has to exist first. It does not
        // overwrite a file either, so the copies rely on a program directory that does not hold
        // them yet.
        QDir().mkpath(TZtGenelCmp::ProgramDizini() + QStringLiteral("DefDizayn"));
        for (const char* n : {"SevkListe.zrp", "SevkRapor.zrp", "NakHarListe.zrp", "SevkFormu.zrp", "NakHarcama.zrp"})
            ASSERT_TRUE(QFile::copy(QDir(QStringLiteral(LUMORA_DEFDIZAYN)).filePath(QLatin1String(n)),
                                    TZtGenelCmp::ProgramDizini() + QStringLiteral("DefDizayn/") + QLatin1String(n)));
        // The pages are saved as a PDF and read back, so the text checked is what the PDF output
        // contains. Each preview replaces the previous text.
        report::PreviewHook = [this](const report::PageStore& s, const QString&, const QList<report::PreviewAction>&) {
            const QString pdf = dir.filePath(QStringLiteral("onizleme.pdf"));
            report::SavePdf(s, pdf);
            onizlenen = pdftest::pages(pdf).join(QLatin1Char('\n'));
        };
        rapor::TZtRapor::MesajGoster = [this](const QString& m, const QString&) { mesajlar << m; };
    }
    void TearDown() override {
        // The handler holds a pointer to this fixture and is static, so it is dropped before the
        // object dies. The preview hook is reset by the base TearDown called next.
        rapor::TZtRapor::MesajGoster = nullptr;
        SevkListe::TearDown();
    }
    QString onizlenen;
};

// Two things are checked: a file uses exactly the expected dataset names, and its fields are ones
// the program publishes for that name. A renamed field would otherwise only be noticed as an empty
// place on paper.
TEST_F(SevkRaporlari, EachShippedFileBindsOnlyFieldsOfItsDataNames) {
    QMap<QString, QStringList> alanlar;
    for (const ozelrapor::RaporVeriSeti& v : ozelrapor::RaporVeriSetleri()) alanlar[v.Ad] = v.Alanlar;
    const struct {
        const char* dosya;
        QStringList adlar;
    } dosyalar[] = {{"SevkListe.zrp", {"NAKSEVKLIST", "NAKSEVKLISTALT"}},
                    {"SevkRapor.zrp", {"NAKSEVKLIST", "NAKSEVKLISTALT"}},
                    {"NakHarListe.zrp", {"NAKHARCAMA", "NAKHARCAMALISTEALT", "NAKSEVK", "NAKSEVKSOFOR"}},
                    {"SevkFormu.zrp", {"NAKSEVK", "NAKSEVKSOFOR"}},
                    {"NakHarcama.zrp", {"NAKHARCAMA", "NAKHARCAMAALT", "NAKSEVK"}}};
    for (const auto& d : dosyalar) {
        SCOPED_TRACE(d.dosya);
        const auto b = baglar(QDir(QStringLiteral(LUMORA_DEFDIZAYN)).filePath(QLatin1String(d.dosya)));
        QStringList adlar = b.keys();
        adlar.sort();
        QStringList beklenen = d.adlar;
        beklenen.sort();
        EXPECT_EQ(adlar, beklenen);
        // A dataset name the program does not know gives an empty field list, so its fields are
        // reported one by one instead of stopping the test.
        for (auto it = b.cbegin(); it != b.cend(); ++it)
            for (const QString& a : it.value())
                EXPECT_TRUE(alanlar.value(it.key()).contains(a)) << it.key().toStdString() << "." << a.toStdString();
    }
}

TEST_F(SevkRaporlari, TheTripListPreviewsItsRowsAndTotalsByF4AndTheTripReportToo) {
    listedeAc<TF_SevkF>("EskiSevkKaytlar1", [&](TF_SevkF& l) {
        tusla(l, Qt::Key_F2);
        tusla(l, Qt::Key_F4);
        for (const char* s : {"SEVK LİSTESİ", "S-01", "S-04", "Ahmet Yılmaz", "ALT TOPLAMLAR", "Genel Toplam", "Can Demir"})
            EXPECT_TRUE(onizlenen.contains(U(s))) << s << "\n" << onizlenen.toStdString() << mesajlar.join('|').toStdString();
        // Emptied so that the words of the first preview cannot satisfy the checks of the second
        // if that one does not come up.
        onizlenen.clear();
        // Previewed while the list is still open and filtered, because the report draws on the
        // list's rows and totals.
        AnaF->ZtRapor1->Preview(TZtGenelCmp::ProgramDizini() + QStringLiteral("DefDizayn/SevkRapor.zrp"));
        for (const char* s : {"SEVK RAPORU", "S-03", "Ankara", "ALT TOPLAMLAR", "Genel Toplam"})
            EXPECT_TRUE(onizlenen.contains(U(s))) << s << "\n" << onizlenen.toStdString();
    });
}

TEST_F(SevkRaporlari, TheExpenseListPreviewsItsRowsWithTripAndDriverAndItsTotals) {
    // The base rows have no group and would give no totals. One row gets a group, so "YAKIT" can
    // be found in the totals part.
    calistir(QStringLiteral("UPDATE NAK_HARCAMA SET GURUBU = 'YAKIT', HARCAMA_ADI = 'Mazot' WHERE BLHARKODU = 1"));
    listedeAc<TF_NakHarcamaF>("EskiSevkGzergahDetayveHarcamalar1", [&](TF_NakHarcamaF& l) {
        tusla(l, Qt::Key_F2);
        tusla(l, Qt::Key_F4);
        for (const char* s : {"SEVK GÜZERGAH DETAY", "Mazot", "S-01", "S-03", "Can Demir", "ALT TOPLAMLAR", "YAKIT"})
            EXPECT_TRUE(onizlenen.contains(U(s))) << s << "\n" << onizlenen.toStdString() << mesajlar.join('|').toStdString();
    });
}

TEST_F(SevkRaporlari, TheTripCardAndTheExpenseCardPreviewTheirForms) {
    calistir(QStringLiteral("UPDATE NAK_HARCAMA SET HARCAMA_ADI = 'Mazot', DURAK_YERI = 'Afyon' WHERE BLHARKODU = 1"));
    // A global that names the trip to show, so it is set before the card opens.
    AcilacakNakliyeKodu = 1;
    bool kartAcildi = false;
    formdaAc<TK_NakSevkF>("SevkKayt1", +[]() -> db::DataSet& { return D_Nakliye->Sevk_Ds; }, [&](TK_NakSevkF& k) {
        kartAcildi = true;
        QTest::keyClick(&k, Qt::Key_F4);
        QApplication::processEvents();
        for (const char* s : {"SEVK FORMU", "S-01", "İzmir", "Ahmet Yılmaz", "34 AB 1"})
            EXPECT_TRUE(onizlenen.contains(U(s))) << s << "\n" << onizlenen.toStdString() << mesajlar.join('|').toStdString();
        onizlenen.clear();
        bool acildi = false;
        // Armed before the toolbar click, which opens the expense card on top of the trip card.
        // The card is closed inside the callback so that the click can return.
        acilinca<TK_NakHarcamaF>([&](TK_NakHarcamaF* h) {
            if (!h) return (void)testmodal::closeActive();
            acildi = true;
            QApplication::setActiveWindow(h);
            h->Yazdir1(1);
            h->close();
        });
        // The action is clicked through the button the toolbar made for it, so its place on the
        // toolbar is exercised too.
        QTest::mouseClick(k.findChild<QToolBar*>(QStringLiteral("ToolBar1"))->widgetForAction(k.SevkDetaylari),
                          Qt::LeftButton);
        QApplication::processEvents();
        EXPECT_TRUE(acildi);
        for (const char* s : {"SEVK GÜZERGAH DETAY", "S-01", "Afyon", "Mazot", "TOPLAMLAR", "TL"})
            EXPECT_TRUE(onizlenen.contains(U(s))) << s << "\n" << onizlenen.toStdString() << mesajlar.join('|').toStdString();
    });
    // All checks sit inside the callback, so this makes sure that it ran.
    EXPECT_TRUE(kartAcildi);
}

// "Sevk Raporu" > "Önizleme Yap": the list's choice file starts with the
// shipped layout, which prints the company's page frame and the title.
TEST_F(SevkRaporlari, TheTripReportButtonPreviewsTheShippedLayoutItsChoiceFileStartsWith) {
    // Both calls come before the list is opened: its report button needs the layouts in the
    // program directory and the registered report choice.
    HazirDizaynlariYaz(TZtGenelCmp::ProgramDizini());
    OzelRaporKaydet();
    QStringList metinler;
    // Replaces the fixture's hook and collects the texts straight from the drawing operations,
    // without a PDF. It refers to a local list, so it must not be called after the test body;
    // TearDown resets it.
    report::PreviewHook = [&](const report::PageStore& s, const QString&, const QList<report::PreviewAction>&) {
        for (int i = 0; i < s.count(); ++i)
            for (const report::DrawOp& o : s.page(i).ops)
                if (o.kind == report::DrawOp::Text) metinler << o.text;
    };
    listedeAc<TF_SevkF>("EskiSevkKaytlar1", [&](TF_SevkF& l) {
        EXPECT_EQ(l.SpeedYazdirOzel->defaultAction()->text(), QStringLiteral("Sevk Raporu"));
        tusla(l, Qt::Key_F2);
        // Started before the click, because the button opens a popup menu that can hold the click
        // until it closes. The timer polls every 5 ms until a menu is up, then stops and deletes
        // itself.
        auto* t = new QTimer(qApp);
        QObject::connect(t, &QTimer::timeout, [t] {
            auto* m = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            if (!m) return;
            t->stop();
            t->deleteLater();
            // The action is looked up first, then the menu is hidden, and only then is the action
            // triggered, so the preview does not start under an open popup. If it is not found
            // nothing is collected and the check on the title fails.
            QAction* a = m->findChild<QAction*>(QStringLiteral("OzrOnizle"));
            m->hide();
            if (a) a->trigger();
        });
        t->start(5);
        QTest::mouseClick(l.SpeedYazdirOzel, Qt::LeftButton);
    });
    EXPECT_TRUE(metinler.contains(U("SEVK LİSTESİ"))) << metinler.join('|').toStdString() << mesajlar.join('|').toStdString();
    const ozelrapor::Secim secim = ozelrapor::ListeOku(ozelrapor::OzrDosyasi(QStringLiteral("F_SevkF")));
    // Only the end of the path is compared, since the program directory before it depends on the
    // run.
    EXPECT_TRUE(secim.Varsayilan.endsWith(QStringLiteral("Raporlar/dSevkListe.lrd"))) << secim.Varsayilan.toStdString();
}

} // namespace
