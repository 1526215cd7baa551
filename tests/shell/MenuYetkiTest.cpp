/*
 * Checks which main menu items a staff member and an administrator see, and what the menu refuses
 * to run. The fixture fills a year and a company database and sets the globals that name the
 * company and the user. A test then calls PersGorunumAyarla or MenuGorunumAyarla and reads the
 * QAction objects by name. The menu is worked out from open datasets, so a test that changes a
 * table refreshes its dataset before applying the menu again. The list mesajlar shows what the
 * user was told.
 */
#include "tests/shell/AnaFFixture.h"

#include "company/D_Sirket.h"
#include "company/Oturum.h"
#include "core/general/ZtGenel.h"
#include "platform/AppException.h"
#include "shell/mainwindow/AnaF.h"
#include "shell/menu/AnaMenu.h"
#include "shell/generaldata/D_Genel.h"
#include "shell/mainwindow/Program.h"
#include "tests/support/MesajKaydi.h"
#include "tests/support/TestDb.h"

#include <QAction>
#include <QMenuBar>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

QString U(const char* t) { return QString::fromUtf8(t); }

// The main window over a fresh year (AYAR: warehouses off, currencies on)
// and a company list with one company and the rights row of one member.
class MenuYetkiTest : public anafx::AnaFTest {
protected:
    // The base SetUp goes first, because the lines below already use the data modules and the
    // folder.
    void SetUp() override {
        anafx::AnaFTest::SetUp();
        cevap = 1;
        yil(QStringLiteral("INSERT INTO AYAR (BLAYKODU, DEPOKUL, DVZKUL) VALUES (1, '0', '1')"));
        D_Genel->Ayar_Ds.open();
        TZtAdConnection& s = D_Sirket->Sirket_DB;
        s.setParam(QStringLiteral("Database"), testdb::freshDatabase(schema::DbKind::Company, dir.path()));
        s.connect();
        // EFATURA_KULLAN 0 keeps eFaturaMenu hidden even though the rights row below grants
        // EFATURA_GOR.
        s.execute(QStringLiteral("INSERT INTO SIRKET (BLSIRKETKODU, SIRKETKODU, KISAAD, EFATURA_KULLAN) "
                                 "VALUES (1, 'ACME', 'Acme', 0)"));
        // Row 5 ties member 7 to company 1. The rights row refers to this key 5, not to the
        // member's number 7, so rights are held per member and company.
        s.execute(QStringLiteral("INSERT INTO PERSONEL_SIRKET (BLPSKODU, BLPRKODU, BLSRKODU, YETKI, YETKI_GORME) "
                                 "VALUES (5, 7, 1, '1', '1')"));
        s.execute(QStringLiteral("INSERT INTO PERSONEL_YETKI (BLPYKODU, BLPRKODU, CARI_GOR, KASA_GOR, STOK_GOR, "
                                 "DOVIZ_GOR, EFATURA_GOR) VALUES (1, 5, '', '1', '1', '1', '1')"));
        s.Transaction().commit();
        D_Sirket->Sirket_Ds.setSql(QStringLiteral("SELECT * FROM SIRKET"));
        D_Sirket->Sirket_Ds.open();
        // The parameter is bound before the open, so the dataset holds the company rows of member
        // 7, here just the one.
        D_Sirket->PerSirket_Ds.paramByName(QStringLiteral("BLPRKODU")).setValue(7);
        D_Sirket->PerSirket_Ds.open();
        SeciliSirketKodu = 1;
        SirketVeriYolu = dir.path();
        AktifKullanici = QStringLiteral("AHMET");
        YetkiliGiris = false;
    }
    // These globals outlive the fixture object. Left as they are, they would carry this company
    // and its folder into the next test of the process.
    void TearDown() override {
        SirketVeriYolu.clear();
        SeciliSirketKodu = 0;
        YetkiliGiris = false;
        anafx::AnaFTest::TearDown();
    }
    // Gives null for an unknown name, and callers that use the result directly rely on the item
    // being there.
    QAction* item(const char* ad) { return p->Ana->menuBar()->findChild<QAction*>(QString::fromLatin1(ad)); }
    // A missing item is reported as a failure and not just as hidden, so a misspelled name cannot
    // pass where false is expected.
    bool gorunur(const char* ad) {
        QAction* a = item(ad);
        EXPECT_NE(a, nullptr) << ad;
        return a && a->isVisible();
    }
};

} // namespace

TEST_F(MenuYetkiTest, AStaffMembersRightsShowTheirItemsAndHideTheAdministrators) {
    p->Ana->PersGorunumAyarla();
    const struct { const char* ad; bool gorunur; } beklenen[] = {
        {"Cari1", false}, {"CariGruplar1", false}, {"ExceldenBilgiAktarma1", false},  // an empty right denies
        {"Kasa1", true}, {"KasaGruplar1", true}, {"KasaBankaGirii1", true}, {"DvizBrosu1", true},
        {"Stok1", true}, {"StokAyarlar1", true}, {"Depolar1", false},                   // DEPOKUL "0"
        {"DvizTakip1", true}, {"Fatura1", false}, {"eFaturaMenu", false},              // no e-invoices in the company
        {"Banka1", false}, {"Transfer1", false}, {"GnSonuRaporu1", false},
        {"PersonelKayt2", false}, {"N16", false}, {"Yeniirket1", false}, {"ProgramAyarlar1", false},
        {"YetkiliifresiniDeitir1", false}, {"Yedekleme1", false}, {"VeriTaban1", false}, {"SQLMonitr1", false},
        {"SistemLoglar1", false},
    };
    for (const auto& b : beklenen) EXPECT_EQ(gorunur(b.ad), b.gorunur) << b.ad;
    // Both items are hidden, but the mark is set just on the one a right hid. The reports test
    // below sets the same mark by hand to get the refusal message.
    EXPECT_TRUE(item("Cari1")->property(anamenu::YetkiGizliOzelligi).toBool());
    EXPECT_FALSE(item("Depolar1")->property(anamenu::YetkiGizliOzelligi).toBool()) << "hidden by a setting, not a right";

    // the route refuses an item under a menu a right hid, by every entry point
    mesajlar.clear();
    EXPECT_FALSE(p->Ana->MenuCalistir(QStringLiteral("HzlCariArama1")));
    // Comparing the whole list also proves that a single message was shown.
    EXPECT_EQ(mesajlar, QStringList{U("Cari Modülünü kullanmak için yetkiniz yok!..\r\nYetkilinizle görüşünüz!..")});

    // e-invoices once the company uses them; warehouses once they are on
    TZtAdConnection& s = D_Sirket->Sirket_DB;
    s.execute(QStringLiteral("UPDATE SIRKET SET EFATURA_KULLAN = 1"));
    s.Transaction().commit();
    D_Sirket->Sirket_Ds.refresh();
    yil(QStringLiteral("UPDATE AYAR SET DEPOKUL = '1'"));
    D_Genel->Ayar_Ds.refresh();
    // One pass has to bring back items that the first pass hid, so the method must show as well as
    // hide.
    p->Ana->PersGorunumAyarla();
    EXPECT_TRUE(gorunur("eFaturaMenu"));
    EXPECT_TRUE(gorunur("Depolar1"));
}

// A company the member has no row for gets no rights, never those of the row
// that happens to be current, and the user is told.
TEST_F(MenuYetkiTest, NoRowForTheChosenCompanyGivesNoRights) {
    // PerSirket_Ds still stands on the row of company 1, whose rights would show Kasa1 and Stok1
    // if it were used.
    SeciliSirketKodu = 2;
    mesajlar.clear();
    p->Ana->PersGorunumAyarla();
    for (const char* ad : {"Kasa1", "Stok1", "DvizTakip1", "Cari1"}) EXPECT_FALSE(gorunur(ad)) << ad;
    EXPECT_TRUE(mesajlar.contains(U("Bu şirket için kullanıcı yetkileri bulunamadı."))) << mesajlar.join('|').toStdString();
    // Going back to company 1 shows that the refusal leaves nothing behind: the items return
    // without a new message.
    SeciliSirketKodu = 1;
    mesajlar.clear();
    p->Ana->PersGorunumAyarla();
    EXPECT_TRUE(gorunur("Kasa1"));
    EXPECT_TRUE(mesajlar.isEmpty());
}

// The staff pass comes first so that there are hidden items and marks for the administrator's pass
// to undo.
TEST_F(MenuYetkiTest, AnAdministratorAfterAStaffMemberSeesEverythingAgain) {
    p->Ana->PersGorunumAyarla();
    ASSERT_FALSE(gorunur("Cari1"));
    YetkiliGiris = true;
    AktifKullanici = QStringLiteral("Yetkili");
    p->Ana->MenuGorunumAyarla();
    // Depolar1 shows here although DEPOKUL is still '0', while eFaturaMenu below still follows the
    // company's setting.
    for (const char* ad : {"Cari1", "Transfer1", "KasaBankaGirii1", "SQLMonitr1", "SistemLoglar1", "Depolar1", "Banka1"})
        EXPECT_TRUE(gorunur(ad)) << ad;
    EXPECT_FALSE(item("Cari1")->property(anamenu::YetkiGizliOzelligi).toBool());
    EXPECT_FALSE(gorunur("eFaturaMenu")) << "the company does not use e-invoices";
    // "Sistem Logları" never for staff, also after an administrator
    YetkiliGiris = false;
    AktifKullanici = QStringLiteral("AHMET");
    p->Ana->MenuGorunumAyarla();
    // Checked before the rights are applied again, so MenuGorunumAyarla alone has to hide the
    // item.
    EXPECT_FALSE(gorunur("SistemLoglar1"));
    p->Ana->PersGorunumAyarla();
    EXPECT_FALSE(gorunur("SistemLoglar1"));
    EXPECT_FALSE(gorunur("Cari1"));
}

namespace {

// Finds a group among the direct entries of the Raporlar1 menu by object name, and gives null when
// there is none. The names end in a running number, so the same group can have another name after
// a rebuild.
QMenu* raporGrubu(QMenuBar* bar, const QString& ad) {
    QMenu* r = bar->findChild<QAction*>(QStringLiteral("Raporlar1"))->menu();
    for (QAction* a : r->actions())
        if (a->objectName() == ad) return a->menu();
    return nullptr;
}

} // namespace

TEST_F(MenuYetkiTest, TheReportsMenuGathersTheVisibleReportSubmenusAfterTheRights) {
    YetkiliGiris = true;
    AktifKullanici = QStringLiteral("Yetkili");
    p->Ana->MenuGorunumAyarla();
    QMenuBar* bar = p->Ana->menuBar();
    // "Cari Raporları" becomes CariRaporlari in plain letters, plus 0 for the first group. The
    // cash group follows as KasaRaporlari1.
    QMenu* cari = raporGrubu(bar, "CariRaporlari0");
    ASSERT_TRUE(cari) << "the first group is named from its caption and the counter";
    EXPECT_EQ(cari->title(), U("Cari Raporları"));
    ASSERT_FALSE(cari->actions().isEmpty());
    QAction* ilk = cari->actions().first();
    EXPECT_EQ(ilk->objectName(), "CariHareketRaporlari0");
    EXPECT_EQ(ilk->text(), U("Cari Hareket Raporları"));
    EXPECT_TRUE(raporGrubu(bar, "KasaRaporlari1"));
    // a copy follows its original's state: off while the form is unregistered, on after
    QAction* asil = item("CariHareketRaporlar1");
    EXPECT_EQ(ilk->isEnabled(), asil->isEnabled());
    asil->setEnabled(false);
    EXPECT_FALSE(ilk->isEnabled());
    asil->setEnabled(true);
    EXPECT_TRUE(ilk->isEnabled());
    // a copy of an item a right hid is refused like the item
    item("Cari1")->setVisible(false);
    // The administrator's pass cleared the mark, so the test hides the menu and sets the mark
    // itself. Triggering the copy must then end in the same refusal as the original.
    item("Cari1")->setProperty(anamenu::YetkiGizliOzelligi, true);
    mesajlar.clear();
    ilk->trigger();
    EXPECT_EQ(mesajlar, QStringList{U("Cari Modülünü kullanmak için yetkiniz yok!..\r\nYetkilinizle görüşünüz!..")});

    // the staff member: no group for the hidden "Cari" menu; a group whose items are all hidden stays empty
    YetkiliGiris = false;
    AktifKullanici = QStringLiteral("AHMET");
    p->Ana->PersGorunumAyarla();
    QMenu* r = bar->findChild<QAction*>(QStringLiteral("Raporlar1"))->menu();
    for (QAction* a : r->actions()) EXPECT_FALSE(a->text().startsWith("Cari")) << a->text().toStdString();
    // With the "Cari" group gone the numbering starts at the cash group, so KasaRaporlari1 is now
    // KasaRaporlari0.
    ASSERT_TRUE(raporGrubu(bar, "KasaRaporlari0"));
    for (QAction* a : item("StokRaporlar1")->menu()->actions()) a->setVisible(false);
    // Rebuilds the groups from the visibility as it now stands. The stock group is still made and
    // takes number 1, but has no entries.
    p->Ana->RaporMenuOlustur();
    QMenu* stok = raporGrubu(bar, "StokRaporlari1");
    ASSERT_TRUE(stok);
    EXPECT_TRUE(stok->actions().isEmpty());
}
