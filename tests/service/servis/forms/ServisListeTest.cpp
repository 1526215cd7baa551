// The service slip list from the main menu over a fresh year database: each
// filter with the totals of the listed slips, the row colours, clearing,
// the old-slips mode, the pick mode of the slip card and the card opened
// from a row, the rights of the bulk buttons and of approval, and two slips
// turned into one outgoing dispatch note by "Toplu İrs.".
#include "tests/documents/invoice/forms/FaturaFormFixture.h"
#include "tests/support/PersonelYetki.h"

#include "documents/trade/D_IrsaliyeU.h"
#include "documents/trade/forms/IrsaliyeFormlari.h"
#include "documents/trade/forms/K_BelgeDonusumU.h"
#include "documents/trade/forms/K_IrsaliyeU.h"
#include "platform/report/ReportOutput.h"
#include "reporting/lists/HazirDizaynlar.h"
#include "reporting/lists/OzelRapU.h"
#include "reporting/lists/RaporListeleri.h"
#include "service/servis/D_ServisU.h"
#include "service/servis/ServisBelgeBaglari.h"
#include "service/servis/forms/F_ServisU.h"
#include "service/servis/forms/K_ServisU.h"
#include "shell/mainwindow/ModGlobal.h"
#include "shell/mainwindow/RaporSecim.h"
#include "ui/controls/JvCalcEdit.h"
#include "ui/controls/ZtColor.h"
#include "ui/forms/ZTFormHeader.h"
#include "ui/grid/ZTRXDBGrid.h"

#include <QAction>
#include <QCheckBox>
#include <QDialog>
#include <QLabel>
#include <QMenu>
#include <QScopeGuard>
#include <QPushButton>
#include <QTabWidget>
#include <QToolBar>
#include <QToolButton>

namespace {

using namespace faturaformfx;

// A stand-in for a form opened by name: how often, and the file it was given.
class Vekil : public QDialog {
    Q_OBJECT
    Q_PROPERTY(QString YukleDosya MEMBER YukleDosya)
public:
    // The count rises at construction. The rest waits for a zero timer, which can fire only once
    // an event loop runs, so the opener has time to set the YukleDosya property after constructing
    // the form. Read in the constructor, the value would still be empty. accept() then ends the
    // dialog without a user.
    explicit Vekil(QWidget* owner = nullptr) : QDialog(owner) {
        ++Acilan;
        QTimer::singleShot(0, this, [this] {
            Verilen = YukleDosya;
            accept();
        });
    }
    QString YukleDosya;
    // Static, because the dialog may be gone by the time a test looks at the results. Both values
    // carry over from one opening to the next, so a test that counts inside a loop sets them back
    // itself, and TearDown does so between tests.
    static inline int Acilan = 0;
    static inline QString Verilen;
};

// Four slips with known sums serve the tests here: parts 100 + 200 + 30.5 + 0 = 330.5, labour 50 +
// 0 + 20 + 10 = 80, together 410.5. Expected totals are built from these figures, so a changed or
// added slip changes expectations in several tests.
class ServisListeTest : public FaturaFormTest {
protected:
    // The base fixture goes first, since the inserts and the menu bar used below need what it sets
    // up. A fatal failure there returns only from the base function, so it has to be asked for
    // here before going on.
    void SetUp() override {
        FaturaFormTest::SetUp();
        if (HasFatalFailure()) return;
        irs = std::make_unique<TD_Irsaliye>();
        srv = std::make_unique<TD_Servis>();
        IrsaliyeFormlariniKaydet();
        DonusumFormlariniKaydet();
        ServisFormlariniKaydet();
        ServisBelgeBaglariniKaydet();
        RaporListeleriniKaydet();
        anamenu::DurumYenile(p->Ana->menuBar());
        // SR_SERVISADI holds the same text as SERVIS_TURU of the SERVISCAP row inserted below.
        // That match is what ties the captions Cihaz, Firma, Tip and Seri to the list, so the two
        // have to be changed together.
        for (auto [n, v] : {std::pair{"SROTONO", "0"}, std::pair{"SERVIS_CRSORU", "3"}, std::pair{"SR_SERVISADI", "Genel"},
                            std::pair{"GDI_IRSOTONO", "0"}, std::pair{"GDI_OTOACKLM", "0"},
                            std::pair{"IRS_CRHRK_ISLE", "1"}, std::pair{"IRS_STHRK_ISLE", "1"}})
            ayar(n, QString::fromLatin1(v));
        hassasiyet::Oku(D_Genel->Ayar_Ds);
        // the kind in use names the device fields
        calistir(QStringLiteral("INSERT INTO SERVISCAP (BLSCKODU, SERVIS_TURU, BILGIS1, BILGIS2, BILGIS3, BILGIS4) "
                                "VALUES (1, 'Genel', 'Cihaz', 'Firma', 'Tip', 'Seri')"));
        // Called after the insert because TD_Servis was created before the caption row existed.
        D_Servis->ServisCapYenile();
        // The apostrophe is deliberate: the title filter is later given "kar'a", which would break
        // a statement that took the text in unescaped.
        verici = cari("VERICI", "Kar'a Ticaret");
        // SV-1 and SV-2 of ALICI, SV-3 (converted, trailing blanks) and SV-10 of VERICI
        fis(1, "SV-1", ilkCari, "ALICI", U("Alıcı Ticaret"), U("İşleme Girdi"), QDate(2026, 1, 10), 100, 50,
            {{"CRGRUBU", "TOPTAN"}, {"CRALTGRUP", "BATI"}, {"IL1", U("İzmir")}, {"GRUBU", "BEYAZ"}, {"OZEL_KODU", "OK1"},
             {"ARIZA_KODU", "A12 , B7"}, {"BILGIS1", U("Buzdolabı")}, {"BILGIS2", "Arcel"}, {"BILGIS3", "X1"},
             {"BILGIS4", "SN-55"}, {"BILGITR1", QDate(2026, 1, 5)}, {"BILGID1", 3.0}, {"PERSONEL2K", 7.0},
             {"GECER_TARIH", QDate(2026, 6, 1)}, {"TES_TARIHI", QDate(2026, 1, 20)}});
        // Shares the account and the group TOPTAN with SV-1 but differs in sub-group, province and
        // brand, so a filter on one of those has to tell the two apart. Its labour of 0 checks
        // that the totals row writes 0,00.
        fis(2, "SV-2", ilkCari, "ALICI", U("Alıcı Ticaret"), U("İşleme Girdi"), QDate(2026, 1, 15), 200, 0,
            {{"CRGRUBU", "TOPTAN"}, {"CRALTGRUP", "DOGU"}, {"IL1", "Ankara"}, {"ILCE1", U("Çankaya")},
             {"BILGIS2", "Bosch"}, {"GECER_TARIH", QDate(2026, 3, 1)}});
        // The half in 30.5 makes the totals show decimals, as in 330,50.
        fis(3, "SV-3", verici, "VERICI", U("Kar'a Ticaret"), U("Muhasebelendi  "), QDate(2026, 1, 20), 30.5, 20,
            {{"GRUBU", "KARA"}, {"ARIZA_KODU", "C3"}});
        // Its number begins with "SV-1", so a filter by the beginning of the number must find it
        // beside SV-1. Its total of 10 lies below the lower bound of 50 in the amount filter.
        fis(10, "SV-10", verici, "VERICI", U("Kar'a Ticaret"), U("Onarımda"), QDate(2026, 1, 25), 0, 10,
            {{"ILCE1", "Konak"}});
    }
    // A window left open by a failed check is closed first, while the data modules it may use
    // still exist. The modules go next, in the reverse order of their creation, and the base
    // fixture last.
    void TearDown() override {
        testmodal::closeActive();
        srv.reset();
        irs.reset();
        // These flags are globals of the program, not members, so a value left by one test would
        // still be there when the next one opens a form.
        for (bool* b : {&ServisFormAcik, &ServisListesiAcik, &SeciciModu, &IrsaliyeFormAcik, &IrsGelenGiden, &KopyaFisVar})
            *b = false;
        ServisDokumModu.clear();
        AcilacakServisKodu = 0;
        ServisDurum = 0;
        K_IrsaliyeF = nullptr;
        AcilacakIrsaliyeKodu = 0;
        IrsaliyeDurum = 0;
        Vekil::Acilan = 0;
        Vekil::Verilen.clear();
        FaturaFormTest::TearDown();
    }
    // Writes one slip straight into SERVIS. GEN_TOPLAM is computed as parts plus labour, so the
    // three amounts of a slip cannot disagree; columns that only some slips need come in through
    // diger. MUHASEBELENDI is "0" for each slip, SV-3 included, so the yellow row of SV-3 must
    // come from the text in FIS_DURUM.
    void fis(int kod, const char* no, double cariKodu, const char* kodu, const QString& unvan, const QString& durum,
             const QDate& gelis, double parca, double iscilik, const std::map<QString, QVariant>& diger) {
        satirYaz(QStringLiteral("SERVIS"),
                 {"BLSVKODU", "FIS_NO", "BLCRKODU", "CARIKODU", "UNVANI", "FIS_DURUM", "GEL_TARIHI", "PARCA_TOPLAM",
                  "ISCILIK_TOPLAM", "GEN_TOPLAM", "KPBDVZ", "DVZKUL", "CRDVZKUL", "MUHASEBELENDI"},
                 {kod, QString::fromLatin1(no), cariKodu, QString::fromLatin1(kodu), unvan, durum, gelis, parca, iscilik,
                  parca + iscilik, "1", "0", "0", "0"},
                 diger);
    }
    // Static so that its address can be handed to formdaAc as a plain function that yields the
    // dataset.
    static db::DataSet& sh() { return D_Servis->Servis_Ds; }
    static db::DataSet& liste() { return D_Servis->Servis_Ara_Ds; }
    // The listed slip numbers, sorted.
    static QString numaralar() {
        // Walks the dataset itself, so the cursor ends behind the last record. The sort is by
        // text, which puts SV-10 before SV-2, and expected strings have to be written in that
        // order.
        QStringList l;
        for (liste().first(); !liste().eof(); liste().next()) l << m(liste(), "FIS_NO");
        l.sort();
        return l.join(',');
    }
    // The totals row as the grid below the list shows it.
    static QString toplam(TF_ServisF& f) {
        // A missing or doubled totals row comes back as text such as "0 rows", so the comparison
        // in the test fails with the reason in it instead of reading some other record.
        if (f.Alt_T.recordCount() != 1) return QStringLiteral("%1 rows").arg(f.Alt_T.recordCount());
        f.Alt_T.first();
        return QStringList{m(f.Alt_T, "HESAP"), m(f.Alt_T, "PARCA_STR"), m(f.Alt_T, "ISCILIK_STR"), m(f.Alt_T, "GN_TPL_STR")}
            .join('|');
    }
    // Each slip number with the background its row is painted in: S yellow, Y green.
    static QString renkler(TF_ServisF& f) {
        TZTRXDBGrid* g = f.ZTRXDBGrid1;
        // Draws the viewport once, so the grid has been through a real paint before its cells are
        // asked for their colours.
        g->viewport()->grab();
        QStringList r;
        for (int i = 0; i < liste().recordCount(); ++i) {
            // Row i of the grid model is taken to be record i of the dataset, so the colour and
            // the number belong together only while both keep the same order. A background that is
            // neither of the two known colours gives "?", which no expectation contains.
            const ztcolor::TColor c = g->CellParams(g->model()->index(i, 0), false).Background;
            const char* ad = c == ztcolor::fromQColor(liste::RenkSari)    ? "S"
                             : c == ztcolor::fromQColor(liste::RenkYesil) ? "Y"
                                                                          : "?";
            r << liste().valueAt(i, liste().fieldByName(QStringLiteral("FIS_NO")).index()).toString() + QLatin1Char(':') +
                     QLatin1String(ad);
        }
        // The colon takes part in the sort: '0' comes before ':', so "SV-10:Y" stands ahead of
        // "SV-1:Y", unlike in the plain number list.
        r.sort();
        return r.join(',');
    }
    // A toolbar button as the laid-out window shows it.
    static bool gorunur(TF_ServisF& f, const char* Tus) {
        // Pending events are handled first, so a layout or visibility change still in the queue
        // counts. isVisibleTo asks about the button within the form, whether or not the form
        // itself is on screen. A button that is not found reads as not shown.
        QApplication::processEvents();
        auto* b = f.findChild<QToolButton*>(QLatin1String(Tus));
        return b && b->isVisibleTo(&f);
    }
    // Oge is the name of the menu item the list is opened from, and Adim runs on the open form.
    // The list is closed again when this returns, so tests check closing effects and collected
    // values after the call.
    void listede(const char* Oge, std::function<void(TF_ServisF&)> Adim) {
        listedeAc<TF_ServisF>(Oge, std::move(Adim));
    }
    // The inner query orders by key, which puts SV-10 (key 10) last, unlike the text order of
    // numaralar. COALESCE keeps a slip without a state in the result, since joining a NULL would
    // make its whole entry NULL; TRIM drops the blanks stored behind the state of SV-3.
    QString durumlar() {
        return sql(QStringLiteral("SELECT LIST(FIS_NO || ':' || TRIM(COALESCE(FIS_DURUM, '')), ',') FROM "
                                  "(SELECT FIS_NO, FIS_DURUM FROM SERVIS ORDER BY BLSVKODU)"))
            .toString();
    }

    std::unique_ptr<TD_Irsaliye> irs;
    std::unique_ptr<TD_Servis> srv;
    // Key of the second account, filled in SetUp; the first account, ilkCari, comes from the base
    // fixture.
    double verici = 0;
};

TEST_F(ServisListeTest, EachFilterListsItsSlipsAndTheTotalsRowSumsTheListedOnes) {
    listede("ServisFiDkm1", [&](TF_ServisF& f) {
        EXPECT_EQ(f.ZTFormHeader1->Title(), U("Servis Fiş Dökümü"));
        EXPECT_TRUE(ServisListesiAcik);
        EXPECT_FALSE(liste().active()) << "nothing is read before a filter";
        EXPECT_EQ(QApplication::focusWidget(), f.Filtre.EditBLSVKODU1);
        const TServisFisFiltresi& x = f.Filtre;
        // One row per filter: the step that fills it, the sorted slip numbers, and the totals as
        // currency, parts, labour and grand total. For the amounts 50 to 200, the slip totals are
        // 150, 200, 50.5 and 10, so SV-10 drops out, SV-2 stays on the upper bound, and 400,50
        // remains.
        const struct {
            const char* ad;
            std::function<void()> ayarla;
            const char *fisler, *toplam;
        } durumlar_[] = {
            {"cleared", [] {}, "SV-1,SV-10,SV-2,SV-3", "TL|330,50|80,00|410,50"},
            {"slip key range", [&] { x.EditBLSVKODU1->setText("2"); x.EditBLSVKODU2->setText("3"); }, "SV-2,SV-3",
             "TL|230,50|20,00|250,50"},
            {"account code in small Turkish letters", [&] { x.EditCARIKODU->setText(U("alıcı")); }, "SV-1,SV-2",
             "TL|300,00|50,00|350,00"},
            {"title with an apostrophe", [&] { x.EditUNVAN->setText("kar'a"); }, "SV-10,SV-3", "TL|30,50|30,00|60,50"},
            {"account group", [&] { x.ComboCRGR->setEditText("toptan"); }, "SV-1,SV-2", "TL|300,00|50,00|350,00"},
            {"account sub-group", [&] { x.ComboCRALTGR->setEditText("dogu"); }, "SV-2", "TL|200,00|0,00|200,00"},
            {"sub-group emptied by the user", [&] { x.ComboCRALTGR->setEditText(QString()); }, "SV-1,SV-10,SV-2,SV-3",
             "TL|330,50|80,00|410,50"},
            {"province begins with", [&] { x.EditIL->setText(U("iz")); }, "SV-1", "TL|100,00|50,00|150,00"},
            {"district begins with", [&] { x.EditILCE->setText(U("çan")); }, "SV-2", "TL|200,00|0,00|200,00"},
            {"service group", [&] { x.ComboSRGRUBU->setEditText("kara"); }, "SV-3", "TL|30,50|20,00|50,50"},
            {"special code begins with", [&] { x.EditSROZELKODU->setText("ok"); }, "SV-1", "TL|100,00|50,00|150,00"},
            {"slip number begins with", [&] { x.EditFISNO->setText("sv-1"); }, "SV-1,SV-10", "TL|100,00|60,00|160,00"},
            {"fault code anywhere", [&] { x.EditARIZAKODU->setText("b7"); }, "SV-1", "TL|100,00|50,00|150,00"},
            {"slip state", [&] { x.ComboFISDURUM->setEditText(U("onarımda")); }, "SV-10", "TL|0,00|10,00|10,00"},
            {"staff key", [&] { x.EditPERSONEL->setText("7"); }, "SV-1", "TL|100,00|50,00|150,00"},
            {"product begins with", [&] { x.ComboBILGIS1->setEditText(U("buz")); }, "SV-1", "TL|100,00|50,00|150,00"},
            {"brand begins with", [&] { x.ComboBILGIS2->setEditText("bo"); }, "SV-2", "TL|200,00|0,00|200,00"},
            {"model begins with", [&] { x.ComboBILGIS3->setEditText("x"); }, "SV-1", "TL|100,00|50,00|150,00"},
            {"serial begins with", [&] { x.EditBILGIS4->setText("sn"); }, "SV-1", "TL|100,00|50,00|150,00"},
            {"device date equal", [&] { x.DateBILGITR1->SetDate(QDate(2026, 1, 5)); }, "SV-1", "TL|100,00|50,00|150,00"},
            {"device number equal", [&] { x.RxCalcBILGID1->SetValue(3); }, "SV-1", "TL|100,00|50,00|150,00"},
            {"arrival from / to", [&] { x.DateGEL1->SetDate(QDate(2026, 1, 15)); x.DateGEL2->SetDate(QDate(2026, 1, 20)); },
             "SV-2,SV-3", "TL|230,50|20,00|250,50"},
            {"delivery from", [&] { x.DateTES1->SetDate(QDate(2026, 1, 19)); }, "SV-1", "TL|100,00|50,00|150,00"},
            {"valid until to", [&] { x.DateGECER2->SetDate(QDate(2026, 3, 31)); }, "SV-2", "TL|200,00|0,00|200,00"},
            {"amount from / to", [&] { x.RxCalcKPB1->SetValue(50); x.RxCalcKPB2->SetValue(200); }, "SV-1,SV-2,SV-3",
             "TL|330,50|70,00|400,50"},
            {"amount 0 adds nothing", [&] { x.RxCalcKPB1->SetValue(0); }, "SV-1,SV-10,SV-2,SV-3", "TL|330,50|80,00|410,50"},
            {"nothing listed", [&] { x.EditFISNO->setText("yok"); }, "", "TL|0,00|0,00|0,00"},
        };
        for (const auto& d : durumlar_) {
            SCOPED_TRACE(d.ad);
            // Alt+T empties what the row before left in the filters; without it the conditions
            // would add up and later rows would list too few slips. F2 then runs the filter that
            // ayarla has filled.
            QTest::keyClick(&f, Qt::Key_T, Qt::AltModifier);
            d.ayarla();
            QTest::keyClick(&f, Qt::Key_F2);
            // A fatal check inside this lambda leaves only the lambda, so the two checks after
            // listede still run.
            ASSERT_TRUE(liste().active()) << mesajlar.join('|').toStdString();
            EXPECT_EQ(numaralar(), QLatin1String(d.fisler));
            EXPECT_EQ(toplam(f), QLatin1String(d.toplam));
        }
        // The last row of the table listed nothing, so this also shows that the totals grid stays
        // up for an empty result.
        EXPECT_TRUE(f.ZTRXDBGrid2->isVisible());
        // the converted slip in yellow, its trailing blanks ignored; the others green
        QTest::keyClick(&f, Qt::Key_F3);
        // the device columns under the captions of the service kind in use
        const QStringList basliklar = gridfx::basliklar(*f.ZTRXDBGrid1);
        // The captions come from the SERVISCAP row of SetUp. The check after the loop makes sure a
        // caption took the place of the field name BILGIS2.
        for (const char* b : {"Cihaz", "Firma", "Tip", "Seri"}) EXPECT_TRUE(basliklar.contains(QLatin1String(b))) << b;
        EXPECT_FALSE(basliklar.contains(QStringLiteral("BILGIS2")));
        EXPECT_EQ(renkler(f), QStringLiteral("SV-10:Y,SV-1:Y,SV-2:Y,SV-3:S"));
        // the record count reads the same conditions
        f.Filtre.EditCARIKODU->setText(QStringLiteral("VERICI"));
        // The number filter last held "yok", which matches no slip. The expected count of 2, SV-3
        // and SV-10, therefore also needs F3 to have dropped that condition.
        QTest::keyClick(&f, Qt::Key_F2);
        QTest::mouseClick(f.ZtWinButtonKayitSayisi, Qt::LeftButton);
        EXPECT_EQ(f.StatusPanel[1]->text(), QStringLiteral("2"));
    });
    // Closing the form has to lower the flag and close the dataset, which belongs to the data
    // module and outlives the form.
    EXPECT_FALSE(ServisListesiAcik);
    EXPECT_FALSE(liste().active());
}

// Leaving the brand combo gives the models of exactly that brand (a brand
// that does not exist leaves them); the staff search puts the chosen
// salesperson's key into its edit without filtering.
TEST_F(ServisListeTest, LeavingTheBrandGivesItsModelsAndTheStaffSearchGivesItsKey) {
    // One brand name is the beginning of the other, so a lookup by beginning instead of by the
    // whole name would give P9 among the models of Arcel.
    for (auto [kod, marka] : {std::pair{1, "Arcel"}, std::pair{2, "Arcel Pro"}})
        calistir(QStringLiteral("INSERT INTO SERVIS_MARKA (BLSMKODU, MARKASI) VALUES (?, ?)"), {kod, QLatin1String(marka)});
    for (auto [kod, marka, model] : {std::tuple{1, 1, "X1"}, std::tuple{2, 1, "X2"}, std::tuple{3, 2, "P9"}})
        calistir(QStringLiteral("INSERT INTO SERVIS_MODEL (BLSMDKODU, BLSMKKODU, MODELI) VALUES (?, ?, ?)"),
                 {kod, marka, QLatin1String(model)});
    // Returned as a double; the comparison below turns it into a whole number first, because
    // QString::number on a double goes over to exponent form for large values.
    const double usta = cari(QStringLiteral("USTA"), U("Usta Kişi"), {{"PAZ_KULLAN", QStringLiteral("1")}});
    listede("ServisFiDkm1", [&](TF_ServisF& f) {
        const TServisFisFiltresi& x = f.Filtre;
        // The device combos are on the second page. A widget on a hidden page cannot take the
        // focus, and without the focus there is no leaving it.
        f.PageControl1->setCurrentIndex(1);
        // The order of the rows matters: "Yok Marka" is expected to keep the X1,X2 that the row
        // before it brought, and "Arcel Pro" then has to replace them.
        const struct {
            const char *marka, *modeller;
        } durumlar_[] = {{"Arcel", "X1,X2"}, {"Yok Marka", "X1,X2"}, {"Arcel Pro", "P9"}};
        for (const auto& d : durumlar_) {
            SCOPED_TRACE(d.marka);
            x.ComboBILGIS2->setFocus();
            // Selects the old brand so that the typed one replaces it instead of being added to
            // it. The Tab below moves the focus on, and that is the event under test.
            x.ComboBILGIS2->lineEdit()->selectAll();
            QTest::keyClicks(x.ComboBILGIS2->lineEdit(), QLatin1String(d.marka));
            QTest::keyClick(x.ComboBILGIS2->lineEdit(), Qt::Key_Tab);
            EXPECT_EQ(ogeler(x.ComboBILGIS3).join(','), QLatin1String(d.modeller));
        }
        f.PageControl1->setCurrentIndex(0);
        const int filtre = f.FiltreSayisi;
        // The choice is set up before the click, because the key is expected in the edit as soon
        // as the click returns.
        cariSecilince(QStringLiteral("USTA"));
        QTest::mouseClick(x.SpeedButtonPersonel, Qt::LeftButton);
        EXPECT_EQ(x.EditPERSONEL->text(), QString::number(qint64(usta)));
        EXPECT_EQ(f.FiltreSayisi, filtre) << "the key is not filtered on";
    });
}

// "Temizle" empties every filter, both bounds of every range and the device
// combos; the state, group and user combos go back to the single blank.
TEST_F(ServisListeTest, ClearingEmptiesEveryFilterAndRunsNoStatement) {
    listede("ServisFiDkm1", [&](TF_ServisF& f) {
        const TServisFisFiltresi& x = f.Filtre;
        const QList<QLineEdit*> editler = {x.EditBLSVKODU1, x.EditBLSVKODU2, x.EditCARIKODU, x.EditUNVAN, x.EditIL,
                                           x.EditILCE, x.EditSROZELKODU, x.EditFISNO, x.EditARIZAKODU, x.EditPERSONEL,
                                           x.EditBILGIS4, x.EditBILGIS5};
        // Each filter gets a value first, so that an empty one after clearing proves something.
        // "1" suits the key edits as well as the text edits.
        for (QLineEdit* e : editler) e->setText(QStringLiteral("1"));
        for (QComboBox* c : {x.ComboCRGR, x.ComboCRALTGR, x.ComboSRGRUBU, x.ComboFISDURUM, x.ComboBILGIS1, x.ComboBILGIS2,
                             x.ComboBILGIS3, f.ComboKAYDEDEN, f.ComboDUZENLEYEN, f.ComboONAY})
            c->setEditText(QStringLiteral("X"));
        const QList<TsDBDateEdit*> tarihler = {x.DateBILGITR1, x.DateGEL1, x.DateGEL2, x.DateTES1,
                                               x.DateTES2,     x.DateGECER1, x.DateGECER2};
        for (TsDBDateEdit* t : tarihler) t->SetDate(QDate(2026, 1, 1));
        for (TJvCalcEdit* c : {x.RxCalcBILGID1, x.RxCalcBILGID2, x.RxCalcKPB1, x.RxCalcKPB2}) c->SetValue(5);
        f.CheckBoxONAY->setChecked(true);
        // Read after the filling and before the click, so that a filter run caused by "Temizle"
        // alone would change it.
        const int filtre = f.FiltreSayisi;
        QTest::mouseClick(f.IQGrap3, Qt::LeftButton);
        EXPECT_EQ(f.FiltreSayisi, filtre) << "clearing does not filter";
        for (QLineEdit* e : editler) EXPECT_TRUE(e->text().isEmpty()) << e->objectName().toStdString();
        for (QComboBox* c : {x.ComboCRGR, x.ComboCRALTGR, x.ComboSRGRUBU, x.ComboFISDURUM, f.ComboKAYDEDEN,
                             f.ComboDUZENLEYEN, f.ComboONAY})
            EXPECT_EQ(c->currentText(), QStringLiteral(" ")) << c->objectName().toStdString();
        for (QComboBox* c : {x.ComboBILGIS1, x.ComboBILGIS2, x.ComboBILGIS3})
            EXPECT_TRUE(c->currentText().isEmpty()) << c->objectName().toStdString();
        // An invalid date is how an empty date edit reports itself.
        for (TsDBDateEdit* t : tarihler) EXPECT_FALSE(t->Date().isValid()) << t->objectName().toStdString();
        for (TJvCalcEdit* c : {x.RxCalcBILGID1, x.RxCalcBILGID2, x.RxCalcKPB1, x.RxCalcKPB2})
            EXPECT_EQ(c->Value(), 0.0) << c->objectName().toStdString();
        EXPECT_FALSE(f.CheckBoxONAY->isChecked());
        // the cleared form lists every slip
        QTest::keyClick(&f, Qt::Key_F2);
        // Looks at the outcome and not at the controls: a condition that survived the clearing
        // unseen would leave slips out here.
        EXPECT_EQ(numaralar(), QStringLiteral("SV-1,SV-10,SV-2,SV-3"));
    });
}

// Both modes of the menu: the totals, the print buttons and F4 only in the
// list mode, which prints the shipped merged layout.
TEST_F(ServisListeTest, OldSlipsShowNeitherTotalsNorPrintAndTheListModePrintsItsLayout) {
    anamenu::FormKaydet(QStringLiteral("TOzelRaporF"), ZtFormClassOf<Vekil>());
    const struct {
        const char *oge, *baslik;
        bool dokum;
    } modlar[] = {{"ServisFiDkm1", "Servis Fiş Dökümü", true}, {"EskiServisFileri1", "Eski Servis Fişleri", false}};
    for (const auto& c : modlar) {
        SCOPED_TRACE(c.oge);
        // The counters are static, so the opening from the first mode would otherwise be counted
        // in the second one too.
        Vekil::Acilan = 0;
        Vekil::Verilen.clear();
        listede(c.oge, [&](TF_ServisF& f) {
            EXPECT_EQ(ServisDokumModu, c.dokum ? QStringLiteral("servisdokum") : QStringLiteral("eskiservis"));
            EXPECT_EQ(f.ZTFormHeader1->Title(), U(c.baslik));
            EXPECT_EQ(f.ZTFormHeader1->ImageIndex(), c.dokum ? 249 : 238);
            QTest::keyClick(&f, Qt::Key_F3);
            EXPECT_EQ(liste().recordCount(), 4);
            EXPECT_EQ(f.Alt_T.isEmpty(), !c.dokum);
            EXPECT_EQ(f.ZTRXDBGrid2->isVisible(), c.dokum);
            EXPECT_EQ(gorunur(f, "SpeedYazdir"), c.dokum);
            EXPECT_EQ(gorunur(f, "SpeedYazdirOzel"), c.dokum);
            // Sent in both modes on purpose: hiding the print buttons does not show that the key
            // is off as well. The count after listede tells 1 from 0.
            QTest::keyClick(&f, Qt::Key_F4);
        });
        EXPECT_EQ(Vekil::Acilan, c.dokum ? 1 : 0);
        if (c.dokum) {
            // Only the end of the path is compared, since the folder before it depends on where
            // the program runs.
            EXPECT_TRUE(Vekil::Verilen.endsWith(QStringLiteral("Defdizayn/RServis.lrb"))) << Vekil::Verilen.toStdString();
        }
    }
}

// F4 and "Özel Rapor" > "Önizleme Yap" print the listed slips with the
// totals of the listed ones on the shipped layouts: the merged file, and
// the list layout the list's choice file starts with.
TEST_F(ServisListeTest, F4AndOzelRaporPreviewTheListedSlipsWithTheirTotals) {
    HazirDizaynlariYaz(TZtGenelCmp::ProgramDizini());
    OzelRaporKaydet();
    QList<QStringList> sayfalar;
    // Takes the place of the preview window and collects the texts drawn on the pages. Each
    // preview adds one list, however many pages it has, so the size of sayfalar counts previews.
    report::PreviewHook = [&](const report::PageStore& s, const QString&, const QList<report::PreviewAction>&) {
        QStringList l;
        for (int i = 0; i < s.count(); ++i)
            for (const report::DrawOp& o : s.page(i).ops)
                if (o.kind == report::DrawOp::Text) l << o.text;
        sayfalar << l;
    };
    // The hook is a global that refers to the local sayfalar. The guard clears it on each way out,
    // also when the fatal check below returns early; otherwise a later preview would write to a
    // variable that is gone.
    const auto geri = qScopeGuard([] { report::PreviewHook = nullptr; });
    listede("ServisFiDkm1", [&](TF_ServisF& f) {
        // Leaves SV-1 with 150 and SV-2 with 200, which gives the 350,00 looked for in both
        // prints; SV-3 must not appear.
        f.Filtre.EditCARIKODU->setText(QStringLiteral("ALICI"));
        QTest::keyClick(&f, Qt::Key_F2);
        QTest::keyClick(&f, Qt::Key_F4);
        // the drop-down of "Özel Rapor", its preview item
        auto* t = new QTimer(qApp);
        // The open menu keeps the click below from returning, so the menu has to be handled from a
        // timer that was started before the click. The timer tries again until a popup is there.
        QObject::connect(t, &QTimer::timeout, [t] {
            auto* m = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            if (!m) return;
            // Stopped before the item is triggered, because the preview may run an event loop of
            // its own in which the timer would fire again.
            t->stop();
            t->deleteLater();
            QAction* a = m->findChild<QAction*>(QStringLiteral("OzrOnizle"));
            m->hide();
            // If the item is not found nothing is triggered, and the check for two previews fails
            // with one.
            if (a) a->trigger();
        });
        t->start(5);
        QTest::mouseClick(f.SpeedYazdirOzel, Qt::LeftButton);
    });
    ASSERT_EQ(sayfalar.size(), 2) << mesajlar.join('|').toStdString();
    for (const QStringList& l : sayfalar) {
        EXPECT_TRUE(l.contains(U("SERVİS FİŞ DÖKÜMÜ"))) << l.join('|').toStdString();
        EXPECT_TRUE(l.contains(QStringLiteral("SV-1")) && l.contains(QStringLiteral("SV-2"))) << l.join('|').toStdString();
        EXPECT_FALSE(l.contains(QStringLiteral("SV-3")));
        EXPECT_TRUE(l.contains(QStringLiteral("350,00"))) << "the grand total of the listed slips";
    }
    const ozelrapor::Secim secim = ozelrapor::ListeOku(ozelrapor::OzrDosyasi(QStringLiteral("F_ServisF")));
    EXPECT_TRUE(secim.Varsayilan.endsWith(QStringLiteral("Raporlar/dServisListe.lrd"))) << secim.Varsayilan.toStdString();
}

// The slip card's "Eski Fişler" (Ctrl+F) opens the list to pick: F8 closes
// it at once and the card shows the chosen slip. From the menu, F8 opens the
// card on the row's slip and asks whether to filter again.
TEST_F(ServisListeTest, PickedFromTheCardTheListClosesOnTheRowAndFromTheMenuItOpensTheCard) {
    // Read when the card opens, so it has to be set before; it makes SV-1 the slip on the card.
    AcilacakServisKodu = 1;
    formdaAc<TK_ServisF>("YeniFi1", &ServisListeTest::sh, [&](TK_ServisF& k) {
        ASSERT_EQ(m(sh(), "FIS_NO"), QStringLiteral("SV-1"));
        // Esc leaves the card on its slip; F8 on a row brings that slip
        for (const auto& [tus, beklenen] : {std::pair{Qt::Key_Escape, "SV-1"}, std::pair{Qt::Key_F8, "SV-2"}}) {
            SCOPED_TRACE(beklenen);
            bool secildi = false;
            // Arranged before Ctrl+F is sent, since the key returns only after the list has been
            // closed. tus is copied under its own name because C++17 does not let a lambda capture
            // a structured binding directly.
            acilinca<TF_ServisF>([&, tus = tus](TF_ServisF* f) {
                if (!f) return;
                secildi = true;
                QApplication::setActiveWindow(f);
                EXPECT_TRUE(SeciciModu);
                EXPECT_EQ(f->ZTFormHeader1->Title(), U("Eski Servis Fişleri"));
                EXPECT_FALSE(f->ZTRXDBGrid2->isVisible());
                // SV-2 is not the slip on the card, so an Esc that wrongly picked the row would
                // show up as SV-2 instead of SV-1.
                f->Filtre.EditFISNO->setText(QStringLiteral("SV-2"));
                QTest::keyClick(f, Qt::Key_F2);
                ASSERT_EQ(numaralar(), QStringLiteral("SV-2"));
                QTest::keyClick(f, tus);
                EXPECT_FALSE(f->isVisible());
                // If the key did not close the list, it is closed here, as the test would
                // otherwise wait in its event loop.
                if (f->isVisible()) f->reject();
            });
            QApplication::setActiveWindow(&k);
            QTest::keyClick(&k, Qt::Key_F, Qt::ControlModifier);
            // If the list never came up, the checks inside the callback did not run at all; this
            // flag turns that into a failure.
            EXPECT_TRUE(secildi) << mesajlar.join('|').toStdString();
            EXPECT_EQ(m(sh(), "FIS_NO"), QLatin1String(beklenen));
            EXPECT_EQ(ServisDurum, 1);
            EXPECT_FALSE(SeciciModu);
            EXPECT_FALSE(ServisListesiAcik);
        }
    });

    for (const int yanit : {mrNo, mrYes}) {
        SCOPED_TRACE(yanit == mrYes ? "filtered again" : "not filtered again");
        // Filled while the card is open and compared after the list has closed. It stays empty if
        // no card came up.
        QString kartta;
        listede("ServisFiDkm1", [&](TF_ServisF& f) {
            // an empty list opens nothing
            mesajlar.clear();
            QTest::keyClick(&f, Qt::Key_F8);
            EXPECT_EQ(mesajlar, QStringList{U("Listelenmiş kayıt bulunamadı...")});
            f.Filtre.EditFISNO->setText(QStringLiteral("SV-3"));
            QTest::keyClick(&f, Qt::Key_F2);
            const int filtre = f.FiltreSayisi;
            acilinca<TK_ServisF>([&](TK_ServisF* k) {
                if (!k) return;
                kartta = m(sh(), "FIS_NO");
                // The answer is laid down just before the card closes, so that it meets the
                // question about filtering again.
                cevaplar = {yanit};
                k->close();
                if (k->isVisible()) k->reject();
            });
            mesajlar.clear();
            TZTRXDBGrid* g = f.ZTRXDBGrid1;
            // The middle of the first row in its first visible column; a hidden column would have
            // no area to click on.
            const QPoint yer = g->visualRect(g->model()->index(0, gridfx::gorunenler(*g).value(0))).center();
            QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, yer);
            QTest::mouseDClick(g->viewport(), Qt::LeftButton, {}, yer);
            EXPECT_TRUE(mesajlar.contains(U("Yeniden filtreleme yapılsın mı?"))) << mesajlar.join('|').toStdString();
            // FiltreSayisi counts filter runs: yes adds exactly one, no adds none, and the list
            // stays open in both cases.
            EXPECT_EQ(f.FiltreSayisi, filtre + (yanit == mrYes ? 1 : 0));
            EXPECT_TRUE(f.isVisible());
        });
        EXPECT_EQ(kartta, QStringLiteral("SV-3"));
    }
}

// The bulk buttons follow the staff member's rights and open their forms
// only while shown; approval needs its own right.
TEST_F(ServisListeTest, TheBulkButtonsFollowTheRightsAndApprovalNeedsItsRight) {
    // Each row gives the rights of the staff member as text, an empty one meaning the right is not
    // given, followed by what the form has to allow: the invoice button, the dispatch note button
    // and approval.
    const struct {
        const char *ad, *fatura, *irs, *onay;
        bool mhs, irsaliye, onaylar;
    } durumlar_[] = {
        {"no rights", "", "", "", false, false, false},
        {"dispatch notes and approval", "", "1", "1", false, true, true},
        {"invoices", "1", "", "", true, false, false},
    };
    for (const auto& d : durumlar_) {
        SCOPED_TRACE(d.ad);
        // A fresh company folder for each row. It is deleted at the end of the pass, so the
        // dataset and the connection are closed at the bottom of the loop, before that happens.
        QTemporaryDir sirket;
        testdb::personelOturumu(sirket.path(), QStringLiteral("AHMET"),
                                {{"SERVIS_GOR", "1"}, {"FATURA_GOR", d.fatura}, {"IRS_GOR", d.irs}, {"YETKILI_GOR", "1"},
                                 {"YETKILI_ONAY", d.onay}});
        // The second row approves two slips. Without this reset they would still be counted in the
        // third row, which expects 0.
        calistir(QStringLiteral("UPDATE SERVIS SET ONAY_KODU = NULL"));
        for (const char* s : {"TK_ServisFatF", "TK_ServisIrsF"})
            anamenu::FormKaydet(QLatin1String(s), ZtFormClassOf<Vekil>());
        // Starting at -1 keeps a pass that never reached the triggers from looking like one in
        // which no form was opened.
        int mhs = -1, irsaliye = -1;
        listede("EskiServisFileri1", [&](TF_ServisF& f) {
            EXPECT_EQ(gorunur(f, "SpeedTopluMhs"), d.mhs);
            EXPECT_EQ(gorunur(f, "SpeedTopluIrs"), d.irsaliye);
            EXPECT_EQ(f.TopluMhs->isEnabled(), d.mhs);
            EXPECT_EQ(f.TopluIrs->isEnabled(), d.irsaliye);
            f.Filtre.EditCARIKODU->setText(QStringLiteral("ALICI"));
            QTest::keyClick(&f, Qt::Key_F2);
            Vekil::Acilan = 0;
            // The actions are triggered directly, past the toolbar buttons, so a hidden button
            // alone is not enough to pass.
            f.TopluMhs->trigger();
            mhs = Vekil::Acilan;
            f.TopluIrs->trigger();
            // Both bulk forms share the one counter of Vekil, so the second form's share is the
            // total less the first.
            irsaliye = Vekil::Acilan - mhs;
            QApplication::setActiveWindow(&f);
            mesajlar.clear();
            // The yes is there in each row, but the question may appear only with the approval
            // right. The answers are emptied afterwards so that an unused one does not meet a
            // later question.
            cevaplar = {mrYes};
            QTest::keyClick(&f, Qt::Key_O, Qt::ControlModifier);
            EXPECT_EQ(mesajlar.join('|').contains(U("Devam etmek istiyor musunuz?")), d.onaylar)
                << mesajlar.join('|').toStdString();
            cevaplar.clear();
        });
        EXPECT_EQ(mhs, d.mhs ? 1 : 0);
        EXPECT_EQ(irsaliye, d.irsaliye ? 1 : 0);
        // With the list filtered to ALICI, approval reaches SV-1 and SV-2, which makes 2; the
        // slips of VERICI must stay without a code.
        EXPECT_EQ(sql(QStringLiteral("SELECT COUNT(*) FROM SERVIS WHERE ONAY_KODU IS NOT NULL")).toInt(), d.onaylar ? 2 : 0)
            << "the listed slips of ALICI only";
        D_Sirket->PerYetki_DS.close();
        D_Sirket->Sirket_DB.disconnect();
    }
    // The user name is a global of the program, so it is put back after the staff sessions.
    AktifKullanici = QStringLiteral("Yetkili");
}

// "Toplu İrs.": the two open slips of ALICI picked in the bulk form become
// one outgoing note; they are marked only when the note is saved, and then
// painted yellow in the list filtered again.
TEST_F(ServisListeTest, TopluIrsTurnsTwoSlipsIntoOneNoteMarkedOnlyAfterItsSave) {
    // One line for each slip of ALICI, with the same item but the quantities 2 and 3. The note's
    // lines thus show which slip they came from, and adding them up to 5 would be noticed.
    for (auto [kod, fis, no, miktar] : {std::tuple{11, 1, 1, 2.0}, std::tuple{12, 2, 1, 3.0}})
        calistir(QStringLiteral("INSERT INTO SERVISHR (BLSHKODU, BLSRKODU, BLSNKODU, BLSTKODU, STOKKODU, CINSI, MIKTARI, "
                                "KPB_FIYAT, KDV_ORANI) VALUES (?, ?, ?, ?, 'KALEM', 'Kalem', ?, 10, 0)"),
                 {kod, fis, no, ilkStok, miktar});
    // The empty number stands for giving the note up, and that pass has to come first: it must
    // leave both slips open, or the second pass would have nothing to pick.
    for (const char* no : {"", "D-7"}) {
        const bool kaydet = *no != 0;
        SCOPED_TRACE(kaydet ? "saved" : "given up");
        bool donusum = false, irsaliye = false;
        QStringList satirlar;
        listede("ServisFiDkm1", [&](TF_ServisF& f) {
            QTest::keyClick(&f, Qt::Key_F3);
            // Three windows are nested here: the list, the bulk form and the note. Each callback
            // is arranged before the click or key that opens its window, because that call returns
            // only when the window has closed.
            acilinca<TK_ServisIrsF>([&](TK_ServisIrsF* t) {
                if (!t) return;
                donusum = true;
                QApplication::setActiveWindow(t);
                t->EditCARIKODU->setFocus();
                t->EditCARIKODU->insert(QStringLiteral("ALICI"));
                QTest::keyClick(t, Qt::Key_F2);
                TZTRXDBGrid* g = t->ZTRXDBGrid1;
                ASSERT_EQ(g->model()->rowCount(), 2) << mesajlar.join('|').toStdString();
                // Ctrl keeps the first row picked while the second is clicked.
                for (int r : {0, 1})
                    QTest::mouseClick(g->viewport(), Qt::LeftButton, Qt::ControlModifier,
                                      g->visualRect(g->model()->index(r, 1)).center());
                acilinca<TK_IrsaliyeF>([&](TK_IrsaliyeF* n) {
                    if (!n) return;
                    irsaliye = true;
                    QApplication::setActiveWindow(n);
                    // The lines are read before the note is saved or dropped, so both passes check
                    // the same transfer. They are sorted because their order on the note is not
                    // part of the test.
                    db::DataSet& hr = D_Irsaliye->IrsaliyeHr_T;
                    for (hr.first(); !hr.eof(); hr.next())
                        satirlar << m(hr, "STOKKODU") + QLatin1Char(':') + m(hr, "MIKTARI");
                    satirlar.sort();
                    if (kaydet) {
                        n->Odakla(QStringLiteral("DBEditIRSALIYE_NO"));
                        n->DBEditIRSALIYE_NO->selectAll();
                        QTest::keyClicks(n->DBEditIRSALIYE_NO, QLatin1String(no));
                        // Tab leaves the edit so that the typed number reaches the record before
                        // Alt+F2 saves it. The dataset back in Browse state is the proof of the
                        // save.
                        QTest::keyClick(n->DBEditIRSALIYE_NO, Qt::Key_Tab);
                        QTest::keyClick(n, Qt::Key_F2, Qt::AltModifier);
                        EXPECT_EQ(D_Irsaliye->Irsaliye_Ds.state(), db::DataSetState::Browse)
                            << mesajlar.join('|').toStdString();
                    } else {
                        cevaplar = {mrNo, mrYes};  // not saved, the new note given up
                    }
                    n->close();
                    // Whatever came of the close, the note is out of the way here, so that the F8
                    // that opened it can return.
                    if (n->isVisible()) n->hide();
                });
                QTest::keyClick(t, Qt::Key_F8);
                if (t->isVisible()) t->reject();
            });
            QTest::mouseClick(f.findChild<QToolButton*>(QStringLiteral("SpeedTopluIrs")), Qt::LeftButton);
            QApplication::setActiveWindow(&f);
            const int filtre = f.FiltreSayisi;
            // The states changed while the list was open, so its rows are read again before the
            // colours are compared. The counter check makes sure the key really ran the filter.
            QTest::keyClick(&f, Qt::Key_F2);
            ASSERT_EQ(f.FiltreSayisi, filtre + 1);
            EXPECT_EQ(renkler(f), kaydet ? QStringLiteral("SV-10:Y,SV-1:S,SV-2:S,SV-3:S")
                                         : QStringLiteral("SV-10:Y,SV-1:Y,SV-2:Y,SV-3:S"));
        });
        // Each callback returns quietly when its window did not come up; the two flags make such a
        // pass fail.
        EXPECT_TRUE(donusum && irsaliye) << mesajlar.join('|').toStdString();
        EXPECT_EQ(satirlar.join(','), QStringLiteral("KALEM:2,KALEM:3")) << "the lines of both slips";
        EXPECT_EQ(durumlar(), kaydet ? U("SV-1:Muhasebelendi,SV-2:Muhasebelendi,SV-3:Muhasebelendi,SV-10:Onarımda")
                                     : U("SV-1:İşleme Girdi,SV-2:İşleme Girdi,SV-3:Muhasebelendi,SV-10:Onarımda"));
    }
    // Reads the saved note back from the database, by its number and as outgoing, with '0' in
    // GELEN_GIDEN. The cast drops the decimals, so a quantity reads 2 whatever scale the column
    // has.
    EXPECT_EQ(sql(QStringLiteral("SELECT LIST(S, ',') FROM (SELECT H.STOKKODU || ':' || CAST(H.MIKTARI AS INTEGER) S "
                                 "FROM IRSALIYEHR H JOIN IRSALIYE I ON I.BLIRKODU = H.BLIRKODU "
                                 "WHERE I.IRSALIYE_NO = 'D-7' AND I.GELEN_GIDEN = '0' ORDER BY H.MIKTARI)"))
                  .toString(),
              QStringLiteral("KALEM:2,KALEM:3"));
    EXPECT_EQ(sql(QStringLiteral("SELECT COUNT(*) FROM IRSALIYE")).toInt(), 1) << "the given-up note is not stored";
}

} // namespace

#include "ServisListeTest.moc"
