/*
 * Drives the company selection form and the company search form on a small real database.
 * Sirket_Ds holds the companies and SYil_Ds the years of the current one, so moving in the first
 * changes the second. Accepting a selection writes the folder and year to the globals
 * SirketVeriYolu and SeciliCalismaYili, while the search returns its key in SirketAraKodu. Tests
 * call the click methods or send keys directly; for a dialog that blocks in exec(), the action is
 * queued before the call that opens it.
 */
#include "company/A_SirketAraU.h"
#include "company/D_Sirket.h"
#include "company/K_SirketSecU.h"
#include "company/Oturum.h"
#include "core/general/ZtGenel.h"
#include "core/util/ZtStorage.h"
#include "platform/db/Field.h"
#include "platform/db/Transaction.h"
#include "tests/support/MesajKaydi.h"
#include "tests/support/Modal.h"
#include "tests/support/TestDb.h"
#include "ui/forms/ZTFormHeader.h"
#include "ui/grid/ZTRXDBGrid.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>
#include <QToolButton>
#include <gtest/gtest.h>

namespace {

// The source text is UTF-8, so Turkish letters must come through here. The fromLatin1 used for
// plain codes would turn each of them into two wrong characters.
QString U(const char* t) { return QString::fromUtf8(t); }

// A company list with three companies (BETA without a working year) and
// two staff members, and the workstation settings in a temporary folder.
class SirketSecTest : public ::testing::Test {
protected:
    void SetUp() override {
        ZtGenel1 = &genel;
        genel.FOnMessageHook = testdb::mesajKaydi(messages);
        s = std::make_unique<TD_Sirket>();
        // SirketSecimiYap receives only the settings, so this global has to point at the fixture's
        // module. The unique_ptr keeps the ownership.
        D_Sirket = s.get();
        // Ends in a slash, because the expected folders are this text followed directly by the
        // company code and year.
        s->VeriDizini = dir.filePath(QStringLiteral("Data/"));
        s->Sirket_DB.setParam(QStringLiteral("Database"), testdb::freshDatabase(schema::DbKind::Company, dir.path()));
        s->Sirket_DB.connect();
        // The columns sort differently on purpose: by short name the codes come as BETA, GAMA,
        // ALFA, by trade title as ALFA, GAMA, BETA. Sorting by the wrong one of these two
        // therefore shows.
        const struct { int key; const char* kod; const char* kisa; const char* unvan; const char* yetkili; } sirketler[] = {
            {1, "ALFA", "Zeytin", "Alfa Ticaret", "Mehmet"}, {2, "BETA", "Armut", "İzmir Gıda", "Ayşe"},
            {3, "GAMA", "İncir", "Beta Yapı", "Can"}};
        for (const auto& r : sirketler)
            exec(QStringLiteral("INSERT INTO SIRKET (BLSIRKETKODU, SIRKETKODU, KISAAD, TICARIUNVAN, YETKILI, "
                                "VERIYOLU_KUL) VALUES (?, ?, ?, ?, ?, '0')"),
                 {r.key, QString::fromLatin1(r.kod), U(r.kisa), U(r.unvan), U(r.yetkili)});
        // ALFA gets 2024 and 2025, GAMA gets 2025 and BETA nothing. Two years are needed to tell
        // the latest year from the first, and none to test the refusal.
        for (auto [key, sirket, yil] : {std::tuple{1, 1, 2024}, {2, 1, 2025}, {3, 3, 2025}})
            exec(QStringLiteral("INSERT INTO SIRKET_YIL (BLSYKODU, BLSRKODU, CYILI) VALUES (?, ?, ?)"), {key, sirket, yil});
        exec(QStringLiteral("INSERT INTO PERSONEL (BLPRKODU, USERNAME, USERPWD) VALUES (1, 'ALI', 'x')"));
        // ALI sees ALFA and GAMA, may use ALFA only
        for (auto [key, sirket, gorme] : {std::tuple{1, 1, "1"}, {2, 2, "0"}, {3, 3, "1"}})
            exec(QStringLiteral("INSERT INTO PERSONEL_SIRKET (BLPSKODU, BLPRKODU, BLSRKODU, YETKI, YETKI_GORME) "
                                "VALUES (?, 1, ?, '0', ?)"),
                 {key, sirket, QString::fromLatin1(gorme)});
        // Saves the rows but keeps the transaction going for the datasets that are opened next.
        s->Sirket_Tr.commitRetaining();
        // Ordered by key, so ALFA is current after opening. The modal selection test relies on
        // this when it accepts without moving.
        s->Sirket_Ds.setSql(QStringLiteral("SELECT * FROM SIRKET ORDER BY BLSIRKETKODU"));
        s->Sirket_Ds.open();
        ayar.SetFileName(dir.filePath(QStringLiteral("Ayar.Ini")));
        // This user finds all three companies in the search. Tests about staff rights switch to
        // another name before they filter.
        AktifKullanici = YetkiliKullanici;
        SirketVeriYolu.clear();
        SeciliCalismaYili = 0;
        SeciliSirketKodu = 0;
    }
    void TearDown() override {
        // The module goes first, while ZtGenel1 still points to a live object.
        s.reset();
        ZtGenel1 = nullptr;
        AktifKullanici.clear();
        VeritabaniKlasoru.clear();
        SirketVeriYolu.clear();
        SeciliSirketKodu = 0;
        SeciliCalismaYili = 0;
    }
    // Does not commit. A test that changes data calls commitRetaining itself and reopens the
    // dataset to see the new values.
    void exec(const QString& sql, const QVariantList& p = {}) { DB_VERIFY(s->Sirket_DB.execute(sql, p)); }
    void git(const char* kod) {
        // The assertion leaves only this helper, not the calling test. A successful move also
        // brings in the company's years, which is why it can throw when the connection is lost.
        ASSERT_TRUE(s->Sirket_Ds.locate(QStringLiteral("SIRKETKODU"), QString::fromLatin1(kod)));
    }
    QString alan(TZtAdQuery& ds, const char* n) { return ds.fieldByName(QString::fromLatin1(n)).asString(); }
    static QStringList basliklar(TZTRXDBGrid& g) {
        QStringList r;
        // Walks the positions on screen and maps each to its column, so the result has the order
        // the user sees and leaves hidden columns out.
        for (int p = 0; p < g.ColumnCount(); ++p) {
            const int c = g.ColumnAtPosition(p);
            if (!g.isColumnHidden(c)) r << g.model()->headerData(c, Qt::Horizontal).toString();
        }
        return r;
    }
    static void tus(QWidget* w, int key) {
        QKeyEvent e(QEvent::KeyPress, key, Qt::NoModifier);
        // The event is handled before this returns and goes straight to the widget, whether or not
        // it has the focus. No key release follows.
        QCoreApplication::sendEvent(w, &e);
    }
    // Runs f on the modal dialog that the next exec() shows.
    template <class F, class Fn>
    static void modalda(Fn fn) {
        // A zero timer fires only once an event loop runs, which here is the one inside exec(). It
        // must therefore be queued before the call that opens the dialog; afterwards would be too
        // late, since exec() blocks.
        QTimer::singleShot(0, [fn] {
            auto* f = testmodal::active<F>();
            ASSERT_NE(f, nullptr);
            fn(*f);
        });
    }
    // Declared first so that it is destroyed last, after the module has let go of the database in
    // this folder.
    QTemporaryDir dir;
    TZtTessaroGenelCmp genel;
    std::unique_ptr<TD_Sirket> s;
    TZtStorage ayar;
    QStringList messages;
};

TEST_F(SirketSecTest, TheFormShowsItsTitlesColumnsAndButtons) {
    TK_SirketSecF f(*s, ayar);
    EXPECT_EQ(f.objectName(), QStringLiteral("K_SirketSecF"));
    EXPECT_EQ(f.findChild<TZTFormHeader*>()->Title(), U("Şirket Seçimi"));
    // Hidden columns are skipped and the lists are compared whole, so a column that becomes
    // visible or moves also fails.
    EXPECT_EQ(basliklar(*f.SirketGrid), (QStringList{U("Kodu"), U("Kısa Adı"), U("Ticari Ünvan"), U("Yetkili")}));
    EXPECT_EQ(basliklar(*f.YilGrid), QStringList{U("Çalışma Yılı")});
    EXPECT_EQ(f.VarsayilanGrup->title(), U(" Varsayılan Şirket "));
    EXPECT_EQ(f.CalisilacakGrup->title(), U(" Çalışılacak Şirket "));
    EXPECT_EQ(f.TamamBtn->text(), U("Tamam"));
    EXPECT_EQ(f.TamamBtn->toolTip(), U("Şirketi Seç"));
    EXPECT_EQ(f.SirketAraBtn->text(), U("Şirket Ara"));
    EXPECT_EQ(f.SirketAraBtn->shortcut(), QKeySequence(Qt::Key_F5));
    EXPECT_EQ(f.VarsSirketBtn->text(), U("Vars.Şirket"));
    EXPECT_EQ(f.KapatBtn->text(), U("Kapat"));
    // the columns stay when the dataset opens again
    s->Sirket_Ds.close();
    s->Sirket_Ds.open();
    EXPECT_EQ(basliklar(*f.SirketGrid).size(), 4);
}

TEST_F(SirketSecTest, ChoosingSetsTheFolderAndYearByTheFolderRule) {
    VeritabaniKlasoru = QStringLiteral("/srv/veri");
    // Yetkili works under the module's data folder and ALI under VeritabaniKlasoru, unless the
    // company has a folder of its own. VeritabaniKlasoru has no final slash and the company's
    // folder has one, yet both results have exactly one slash before ALFA.
    const struct { const char* user; bool ownFolder; QString folder; } cases[] = {
        {"Yetkili", false, s->VeriDizini + QStringLiteral("ALFA/2025")},
        {"ALI", false, QStringLiteral("/srv/veri/ALFA/2025")},
        {"ALI", true, QStringLiteral("/d/VERI/ALFA/2025")}};
    for (const auto& c : cases) {
        // The path is filled in all three cases, so the flag alone decides whether it is used.
        exec(QStringLiteral("UPDATE SIRKET SET VERIYOLU_KUL = ?, VERIYOLU = '/d/VERI/' WHERE BLSIRKETKODU = 1"),
             {QString::fromLatin1(c.ownFolder ? "1" : "0")});
        s->Sirket_Tr.commitRetaining();
        // The open dataset still holds the old row; only opening it again reads the changed flag.
        s->Sirket_Ds.close();
        s->Sirket_Ds.open();
        AktifKullanici = QString::fromLatin1(c.user);
        TK_SirketSecF f(*s, ayar);
        f.show();
        git("ALFA");
        EXPECT_EQ(alan(s->SYil_Ds, "CYILI"), QStringLiteral("2025"));  // the latest year is current
        EXPECT_EQ(f.SirketLabel->text(), U("Zeytin"));
        EXPECT_EQ(f.YilLabel->text(), QStringLiteral("2025"));
        f.TamamClick();
        EXPECT_EQ(f.result(), QDialog::Accepted);
        EXPECT_EQ(SirketVeriYolu, c.folder);
        EXPECT_EQ(SeciliCalismaYili, 2025);
    }
    EXPECT_TRUE(messages.isEmpty());
}

TEST_F(SirketSecTest, ACompanyWithoutAYearCannotBeChosen) {
    TK_SirketSecF f(*s, ayar);
    f.show();
    git("BETA");
    // BETA has no year, so the form must stay open and leave the folder empty, letting the user
    // pick another company.
    f.TamamClick();
    EXPECT_EQ(messages, QStringList{U("Bu Şirket için Geçerli Çalışma Yılı bulunamadı...")});
    EXPECT_TRUE(f.isVisible());
    EXPECT_TRUE(SirketVeriYolu.isEmpty());
    // Enter on the year grid and a double click choose the same way
    tus(f.YilGrid, Qt::Key_Return);
    // The second message shows that Enter on the year grid goes through the same refusal as the
    // button.
    EXPECT_EQ(messages.size(), 2);
    git("GAMA");
    tus(f.YilGrid, Qt::Key_Return);
    EXPECT_FALSE(f.isVisible());
    EXPECT_EQ(SeciliCalismaYili, 2025);
}

// The company database's connection is dropped while the form is open: moving to
// another company cannot read its years, and choosing names the lost connection.
TEST_F(SirketSecTest, ALostConnectionIsNamedNotTakenForAMissingYear) {
    TK_SirketSecF f(*s, ayar);
    f.show();
    git("ALFA");
    {
        // A second connection to the same database ends the first one from outside. The block
        // closes it before the form is used again.
        db::Connection other;
        other.setParam(QStringLiteral("Database"), s->Sirket_DB.param(QStringLiteral("Database")));
        other.connect();
        // Counts the threads of this process by their entries under /proc, which exists on Linux
        // only.
        const auto iplikler = [] {
            return QDir(QStringLiteral("/proc/self/task")).entryList(QDir::Dirs | QDir::NoDotAndDotDot).size();
        };
        // Taken after the second connection is open, so that threads it started belong to the base
        // count and are not waited for.
        const auto oncekiIplikler = iplikler();
        // In Firebird, deleting a row from MON$ATTACHMENTS ends that attachment. The condition
        // spares the connection that runs the statement.
        DB_VERIFY(other.execute(QStringLiteral("DELETE FROM MON$ATTACHMENTS WHERE MON$ATTACHMENT_ID <> CURRENT_CONNECTION")));
        other.defaultTransaction().commit();
        // The engine ends the killed attachment on a thread of its own, which
        // must be gone before the process exits and unloads the engine.
        const QDeadlineTimer son(60000);
        while (iplikler() > oncekiIplikler && !son.hasExpired()) QThread::msleep(2);
    }
    EXPECT_THROW(git("GAMA"), db::Error);  // the years of GAMA cannot be read
    // With no years read, the form looks as it does for BETA. It has to tell the two apart and
    // report the connection.
    f.TamamClick();
    ASSERT_EQ(messages.size(), 1);
    // Only the start is compared, up to the database path, because more text may follow it.
    EXPECT_TRUE(messages[0].startsWith(U("Şirket listesinin veritabanı ile bağlantı koptu: ") +
                                       s->Sirket_DB.param(QStringLiteral("Database"))))
        << messages[0].toStdString();
    EXPECT_FALSE(messages[0].contains(U("Çalışma Yılı")));
    EXPECT_TRUE(f.isVisible());
    EXPECT_TRUE(SirketVeriYolu.isEmpty());
}

TEST_F(SirketSecTest, EnterOnTheCompanyGridGoesToTheYearGrid) {
    TK_SirketSecF f(*s, ayar);
    f.show();
    // Qt reports a focus widget only for the active window, so without this the last check could
    // get null.
    QApplication::setActiveWindow(&f);
    f.SirketGrid->setFocus();
    // This is the Enter key of the number pad; the other tests send Key_Return from the main
    // keyboard.
    tus(f.SirketGrid, Qt::Key_Enter);
    EXPECT_TRUE(f.isVisible());
    EXPECT_TRUE(SirketVeriYolu.isEmpty());
    EXPECT_EQ(QApplication::focusWidget(), f.YilGrid);
}

TEST_F(SirketSecTest, ClosingLeavesTheFolderAndReturnsToTheActiveCompany) {
    SirketVeriYolu = QStringLiteral("/eski/yol");
    // GAMA is the active company. The form is then moved to ALFA and cancelled, and both the
    // company list and the staff member's company rows must be back on key 3.
    SeciliSirketKodu = 3;
    s->Personel_Ds.open();
    ASSERT_FALSE(s->PerSirket_Ds.isEmpty());
    s->PerSirket_Ds.first();
    TK_SirketSecF f(*s, ayar);
    f.show();
    // The flag must be true while the form is open and false once it has closed, also when it was
    // cancelled.
    EXPECT_TRUE(SirketSecimAcik);
    git("ALFA");
    tus(&f, Qt::Key_Escape);
    EXPECT_FALSE(f.isVisible());
    EXPECT_EQ(f.result(), QDialog::Rejected);
    EXPECT_EQ(SirketVeriYolu, QStringLiteral("/eski/yol"));
    EXPECT_EQ(alan(s->Sirket_Ds, "SIRKETKODU"), QStringLiteral("GAMA"));
    EXPECT_EQ(s->PerSirket_Ds.fieldByName(QStringLiteral("BLSRKODU")).asFloat(), 3.0);
    EXPECT_FALSE(SirketSecimAcik);
}

TEST_F(SirketSecTest, TheDefaultCompanyIsStoredInTheSettings) {
    // Older values make the refusal below visible: after the failed attempt with BETA the label
    // must still show them.
    ayar.SetStoredValue(QStringLiteral("VARSAYILANSIRADI"), QStringLiteral("Eski"));
    ayar.SetStoredValue(QStringLiteral("VARSAYILANCYILI"), QStringLiteral("2020"));
    TK_SirketSecF f(*s, ayar);
    f.show();
    EXPECT_EQ(f.VarsSirketLabel->text(), QStringLiteral("Eski"));
    EXPECT_EQ(f.VarsYilLabel->text(), QStringLiteral("2020"));
    git("BETA");
    f.VarsSirketClick();
    EXPECT_EQ(messages, QStringList{U("Geçerli Çalışma Yılı bulunamadı. Lütfen kontrol ediniz...")});
    EXPECT_EQ(f.VarsSirketLabel->text(), QStringLiteral("Eski"));
    git("ALFA");
    // Moving to ALFA makes 2025 current, so this step back to 2024 proves that the chosen year is
    // stored and not simply the latest.
    s->SYil_Ds.first();
    f.VarsSirketClick();
    EXPECT_EQ(f.VarsSirketLabel->text(), U("Zeytin"));
    EXPECT_EQ(f.VarsYilLabel->text(), QStringLiteral("2024"));
    // A second storage object reads the same file, which shows that the values were written out
    // and not just kept in memory.
    TZtStorage okunan;
    // The names are added in mixed case and asked for in capitals below, so the lookup has to
    // ignore case.
    for (const char* n : {"VarsayilanSirKodu", "VarsayilanSirAdi", "VarsayilanCYili"}) okunan.StoredValues.Add().Name = QString::fromLatin1(n);
    okunan.SetFileName(ayar.FileName());
    EXPECT_EQ(okunan.StoredValue1(QStringLiteral("VARSAYILANSIRKODU")).toString(), QStringLiteral("1"));
    EXPECT_EQ(okunan.StoredValue1(QStringLiteral("VARSAYILANSIRADI")).toString(), U("Zeytin"));
    EXPECT_EQ(okunan.StoredValue1(QStringLiteral("VARSAYILANCYILI")).toString(), QStringLiteral("2024"));
}

TEST_F(SirketSecTest, TheSearchMovesToTheCompanyItReturns) {
    s->Sirket_Ds.close();
    // GAMA is left out of the form's list but stays in the table, so the search can return a
    // company the list lacks.
    s->Sirket_Ds.setSql(QStringLiteral("SELECT * FROM SIRKET WHERE SIRKETKODU <> 'GAMA' ORDER BY BLSIRKETKODU"));
    s->Sirket_Ds.open();
    TK_SirketSecF f(*s, ayar);
    f.show();
    modalda<TA_SirketAraF>([](TA_SirketAraF& a) {
        // "arm" is the start of Armut, the short name of BETA, and the search opens with the short
        // name chosen.
        a.Edit2->setText(QStringLiteral("arm"));
        a.Filtrele();
        a.TamamClick();
    });
    f.SirketAraClick();
    EXPECT_EQ(alan(s->Sirket_Ds, "SIRKETKODU"), QStringLiteral("BETA"));
    // a company outside the list is not found and nothing changes
    modalda<TA_SirketAraF>([](TA_SirketAraF& a) {
        a.Edit2->setText(U("inc"));
        a.Filtrele();
        a.TamamClick();
    });
    f.SirketAraClick();
    // The key 3 shows that the search did find GAMA. It is the move in the list that fails, and
    // the list stays on BETA.
    EXPECT_EQ(SirketAraKodu, 3.0);
    EXPECT_EQ(alan(s->Sirket_Ds, "SIRKETKODU"), QStringLiteral("BETA"));
}

TEST_F(SirketSecTest, TheShellsSelectionRunsTheFormModally) {
    // Accepts without moving, so the first company and its latest year are taken: ALFA and 2025.
    modalda<TK_SirketSecF>([](TK_SirketSecF& f) { f.TamamClick(); });
    EXPECT_TRUE(SirketSecimiYap(ayar));
    EXPECT_EQ(SirketVeriYolu, s->VeriDizini + QStringLiteral("ALFA/2025"));
    // Cleared so that a folder set by the cancelled run could not be mistaken for the one from the
    // accepted run.
    SirketVeriYolu.clear();
    modalda<TK_SirketSecF>([](TK_SirketSecF& f) { f.KapatClick(); });
    EXPECT_FALSE(SirketSecimiYap(ayar));
    EXPECT_TRUE(SirketVeriYolu.isEmpty());
}

// ---- the company search

QStringList kodlar(TZtAdQuery& ds) {
    QStringList r;
    // Reads from the first row to the end and leaves the dataset there, so a test that needs the
    // current row must move again afterwards.
    for (ds.first(); !ds.eof(); ds.next()) r << ds.fieldByName(QStringLiteral("SIRKETKODU")).asString();
    return r;
}

TEST_F(SirketSecTest, SearchFormTitlesAndColumns) {
    TA_SirketAraF a(*s);
    a.show();
    EXPECT_EQ(a.findChild<TZTFormHeader*>()->Title(), U("Şirket Arama"));
    EXPECT_EQ(basliklar(*a.Grid), (QStringList{U("Kodu"), U("Kısa Adı"), U("Ticari Unvanı"), U("Yetkilisi")}));
    EXPECT_TRUE(a.RadioKisaAd->isChecked());
    EXPECT_EQ(a.RadioUnvan->text(), U("Tic.Unvanı"));
    EXPECT_EQ(a.RadioYetkili->text(), U("Yetkilisi"));
    EXPECT_EQ(a.FiltreleBtn->text(), U("Filtrele (F2)"));
    EXPECT_EQ(a.FiltreleBtn->shortcut(), QKeySequence(Qt::Key_F2));
    EXPECT_EQ(a.VazgecBtn->text(), U("Vazgeç"));
    EXPECT_EQ(a.KayitSayisiBtn->text(), U("Kayıt Sayısı ?"));
    a.KayitSayisiClick();
    // No filter text is set and the user is not restricted, so the count is that of all three
    // companies.
    EXPECT_EQ(a.KayitSayisiLabel->text(), QStringLiteral("3"));
}

TEST_F(SirketSecTest, SearchListsByTheChosenColumnAndTheStartOfItsText) {
    TA_SirketAraF a(*s);
    // A key left from an earlier search. Showing the form must set it to 0, or a cancelled search
    // would return the old company.
    SirketAraKodu = 5;
    a.show();
    EXPECT_EQ(SirketAraKodu, 0.0);
    EXPECT_TRUE(a.Edit2->text().isEmpty());
    EXPECT_EQ(kodlar(s->SirAra_Ds), (QStringList{"BETA", "GAMA", "ALFA"}));  // by short name
    // Text matches from its start and without regard to case, including the Turkish dotted
    // capital: "iz" finds İzmir Gıda, and both "İN" and "in" find İncir. "x" starts no short name
    // and gives an empty list, while "%" acts as a wildcard and gives all three.
    const struct { QRadioButton* radio; const char* text; QStringList kodlar; } cases[] = {
        {a.RadioUnvan, "", {"ALFA", "GAMA", "BETA"}},  {a.RadioYetkili, "", {"BETA", "GAMA", "ALFA"}},
        {a.RadioUnvan, "iz", {"BETA"}},                {a.RadioKisaAd, "İN", {"GAMA"}},
        {a.RadioKisaAd, "in", {"GAMA"}},               {a.RadioYetkili, "ayş", {"BETA"}},
        {a.RadioKisaAd, "x", {}},                      {a.RadioKisaAd, "%", {"BETA", "GAMA", "ALFA"}}};
    for (const auto& c : cases) {
        c.radio->setChecked(true);
        a.Edit2->setText(U(c.text));
        a.Filtrele();
        EXPECT_EQ(kodlar(s->SirAra_Ds), c.kodlar) << c.text;
    }
}

TEST_F(SirketSecTest, AStaffMemberFindsOnlyTheCompaniesItMaySee) {
    AktifKullanici = QStringLiteral("ALI");  // the login's user names are plain capitals
    TA_SirketAraF a(*s);
    a.Filtrele();
    // ALI's row for BETA has YETKI_GORME '0', so it drops out. The other two keep the order by
    // short name, İncir before Zeytin.
    EXPECT_EQ(kodlar(s->SirAra_Ds), (QStringList{"GAMA", "ALFA"}));
    AktifKullanici = QStringLiteral("VELI");
    // VELI has no rows in PERSONEL_SIRKET at all, which must give an empty list and not the full
    // one.
    a.Filtrele();
    EXPECT_TRUE(kodlar(s->SirAra_Ds).isEmpty());
}

TEST_F(SirketSecTest, SearchReturnsTheChosenKeyOrNone) {
    {
        TA_SirketAraF a(*s);
        a.show();
        // The arrow keys move the list while the text box keeps the input. From BETA the steps
        // lead to GAMA, ALFA and back to GAMA, whose key 3 is returned.
        tus(a.Edit2, Qt::Key_Down);
        tus(a.Edit2, Qt::Key_Down);
        tus(a.Edit2, Qt::Key_Up);
        EXPECT_EQ(alan(s->SirAra_Ds, "SIRKETKODU"), QStringLiteral("GAMA"));
        tus(a.Grid, Qt::Key_Return);
        EXPECT_EQ(a.result(), QDialog::Accepted);
        EXPECT_EQ(SirketAraKodu, 3.0);
        // Accepting also closes the search dataset, so its rows cannot be read after the form is
        // done.
        EXPECT_FALSE(s->SirAra_Ds.active());
    }
    {
        TA_SirketAraF a(*s);
        a.show();
        tus(&a, Qt::Key_Escape);
        EXPECT_EQ(a.result(), QDialog::Rejected);
        EXPECT_EQ(SirketAraKodu, 0.0);
    }
    {
        TA_SirketAraF a(*s);
        a.show();
        a.Edit2->setText(QStringLiteral("yok"));
        a.Filtrele();
        // Accepting an empty result has no row to take a key from, so the answer is 0, the same as
        // after cancelling.
        a.TamamClick();
        EXPECT_EQ(SirketAraKodu, 0.0);
    }
}

} // namespace
