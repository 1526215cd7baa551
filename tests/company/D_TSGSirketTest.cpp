/*
 * Tests the client side of a sibling company list: TTessaroSirketGenel with its data module, and
 * the two forms that choose a company. SetUp builds a small Firebird database from a script and
 * fixed rows, then points the client at it; openAll sets the user and opens the list. Moving the
 * company row reloads its years and branches, and the aliases, fiscal dates and forms build on
 * that current row. Form tests register a handler before the modal call, and the handler plays the
 * keys while the form is open. The later tests also check what reaches the session fields, the
 * settings file and the message list.
 */
#include "company/D_TSGSirket.h"
#include "company/K_TSGSirketSecU.h"
#include "ui/grid/ZTRXDBGrid.h"
#include "company/TessaroSirketGenel.h"
#include "core/general/ZtGenel.h"
#include "core/util/TUtils.h"
#include "platform/db/Abort.h"
#include "platform/db/Field.h"
#include "tests/support/MesajKaydi.h"
#include "tests/support/Modal.h"
#include "tests/support/TestDb.h"

#include <QDir>
#include <QFile>
#include <QMainWindow>
#include <QTemporaryDir>
#include <QWidget>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {

QString U(const char* t) { return QString::fromUtf8(t); }

// The sibling company list made from tests/company/data, with two companies:
// ABC (two years, two branches, an accountant) and XYZ (one year).
class D_TSGSirketTest : public ::testing::Test {
protected:
    // Builds the database over its own connection and closes that one before the client is given
    // the path.
    void SetUp() override {
        ZtGenel1 = &genel;
        // The lambda reads answer when a message arrives, so a test can switch between Yes (6) and
        // No (7) as it goes.
        genel.FOnMessageHook = [this](bool& accept, TMesajHookType, const QString& m, int& result) {
            accept = true;
            messages << m;
            result = answer;
        };
        path = dir.filePath("SIRKET.FDB");
        {
            db::Connection c;
            c.setParam("Database", path);
            c.setParam("User_Name", "SYSDBA");
            DB_VERIFY(c.create());
            QFile f(LUMORA_COMPANY_TESTDATA "/kardes_sirket.sql");
            ASSERT_TRUE(f.open(QIODevice::ReadOnly));
            QString script;
            // Comment lines are dropped before the script is cut at semicolons, so a semicolon in
            // a comment cannot split a statement. One inside a string value still would, so the
            // script must not hold any.
            for (const QString& l : QString::fromUtf8(f.readAll()).split('\n'))
                if (!l.startsWith("--")) script += l + '\n';
            for (const QString& st : script.split(';', Qt::SkipEmptyParts))
                if (!st.trimmed().isEmpty()) DB_VERIFY(c.execute(st));
            // The tables must be committed before rows can be inserted into them.
            c.defaultTransaction().commitRetaining();
            // The expectations below rest on these values. ABC has its own data path and was
            // founded during 2024; XYZ has a fiscal year from July to June and a later liquidation
            // start. ALI is staff key 7, has a right on ABC for 2024 only, and is listed for
            // branch M1 but not for D1. The AYAR text has two well-formed lines and two short
            // ones.
            const QStringList rows{
                "INSERT INTO SIRKET (BLKODU,SIRKETKODU,KISA_ADI,AKTIF,MUHASEBECI,VERIYOLU_KUL,VERIYOLU,RAPOR_DIZINI,"
                "KURULUS_TARIHI,OZEL_MALIYIL_KULLAN) VALUES (1,'ABC','Abc Ltd',1,'Ayşe Kaya',1,'/ozel/veri','/rapor/abc/',"
                "'2024-03-15',0)",
                "INSERT INTO SIRKET (BLKODU,SIRKETKODU,KISA_ADI,AKTIF,VERIYOLU_KUL,OZEL_MALIYIL_KULLAN,MALIYIL_BSL_TARIHI,"
                "MALIYIL_BTS_TARIHI,TASFIYE_BSL_TARIHI) VALUES (2,'XYZ','Xyz AŞ',1,0,1,'2023-07-01','2024-06-30',"
                "'2023-09-01')",
                "INSERT INTO SIRKET_YIL VALUES (1,1,2023,NULL)", "INSERT INTO SIRKET_YIL VALUES (2,1,2024,'2024-01-02')",
                "INSERT INTO SIRKET_YIL VALUES (3,2,2024,NULL)",
                "INSERT INTO SUBE (BLKODU,BLSRKODU,SUBE_ADI,SUBE_KODU,KULLANICILAR,AKTIF) VALUES (1,1,'Merkez','M1','ALI|VELI|',1)",
                "INSERT INTO SUBE (BLKODU,BLSRKODU,SUBE_ADI,SUBE_KODU,KULLANICILAR,AKTIF) VALUES (2,1,'Depo','D1','VELI|',1)",
                "INSERT INTO PERSONEL VALUES (7,'Ali','5551112233')",
                "INSERT INTO PERSONEL_YETKI VALUES (1,7,1,'ONMUHASEBE\r\nKAYDDEGS\r\n','2024')",
                "INSERT INTO AYAR VALUES (1,'a|FATURA_EKLE|x|1\r\nb|FATURA_SIL|x\r\nbozuk\r\nc|d',1,1,'')",
                "INSERT INTO MUHASEBECI VALUES (1,'Ayşe Kaya',2,NULL)",
            };
            // Run one by one and not cut at semicolons, unlike the script.
            for (const QString& r : rows) DB_VERIFY(c.execute(r));
            c.defaultTransaction().commit();
            c.disconnect();
        }
        client.ZtGenel = &genel;
        client.D_Sirket->Sirket_DB.setParam("Database", path);
        client.D_Sirket->Sirket_DB.setParam("User_Name", "SYSDBA");
        genel.TessaroVersion = TesVrs9;
        // The common data path, used for a company without its own path and for an alias without
        // the company prefix.
        genel.DBPath = "/sunucu/veri/";
    }
    void TearDown() override {
        // The connection is closed while the general object is still reachable through ZtGenel1.
        client.D_Sirket->Sirket_DB.SetConnected(false);
        ZtGenel1 = nullptr;
    }
    // The user is set before the list is opened, because the years and branches loaded with the
    // company row depend on it. With yetkili true the user sees them without a rights row; with
    // false only what the rows for ALI allow.
    void openAll(bool yetkili) {
        genel.Yetkili = yetkili;
        genel.LoginUserName = "ALI";
        genel.PersonelBlKodu = 7;
        client.D_Sirket->Connect();
        client.D_Sirket->OpenSirket("SELECT * FROM SIRKET WHERE BLKODU>0 AND AKTIF=1 ORDER BY SIRKETKODU");
    }

    // Declared first, so the folder is removed only after the client that uses the database in it
    // is gone.
    QTemporaryDir dir;
    QString path;
    TZtTessaroGenelCmp genel;
    TTessaroSirketGenel client;
    QStringList messages;
    int answer = 6;
};

TEST_F(D_TSGSirketTest, TheCompanyRowBringsItsYearsAndTheBranchesTheUserMayUse) {
    openAll(false);
    auto& d = *client.D_Sirket;
    EXPECT_EQ(d.Sirket_Q.fieldByName("SIRKETKODU").asString(), "ABC");
    EXPECT_EQ(d.Yil_Q.recordCount(), 1) << "only the years of the user's right";
    EXPECT_EQ(d.Yil_Q.fieldByName("CALISMA_YILI").asInteger(), 2024);
    // SubeList holds the branches the user may use and SubeListAll those of the company. Both come
    // sorted by code, since D1 stands first although M1 was inserted first.
    EXPECT_EQ(client.SubeList, QStringList({"M1"}));
    EXPECT_EQ(client.SubeListAll, QStringList({"D1", "M1"}));
    // Counts the branches of the company, not the one that ALI may use.
    EXPECT_EQ(genel.SubeSayisi, 2);
    // Moving the row is enough: years, branches and the branch count follow without another call.
    d.Sirket_Q.next();
    EXPECT_EQ(d.Sirket_Q.fieldByName("SIRKETKODU").asString(), "XYZ");
    EXPECT_TRUE(d.Yil_Q.isEmpty()) << "no rights row for XYZ";
    EXPECT_EQ(genel.SubeSayisi, 0);
    EXPECT_EQ(d.SirketTumu_Q.fieldByName("BLKODU").asInteger(), 2);

    // Closes the list so that openAll can load it again for a user with full rights. The reference
    // d stays valid, as the module itself is not replaced.
    client.D_Sirket->Sirket_DB.SetConnected(false);
    openAll(true);
    EXPECT_EQ(d.Yil_Q.recordCount(), 2);
    EXPECT_EQ(d.Yil_Q.fieldByName("CALISMA_YILI").asInteger(), 2024) << "on the last year";
    EXPECT_EQ(client.SubeList, QStringList({"D1", "M1"}));
    EXPECT_EQ(client.SubeListAll, client.SubeList);
}

TEST_F(D_TSGSirketTest, AliasesFiscalDatesAndTheAccountant) {
    openAll(true);
    auto& d = *client.D_Sirket;
    struct Case {
        TDatabaseType type;
        QString onTaki, expected;
    };
    // The expected names use ABC and 2024, the current company and year rows. With prefix S,
    // Firebird gives path, code and year as folders, while SQL Server gives ABC_2024 in front of
    // the name. An empty prefix leaves out both code and year.
    const Case cases[] = {
        {dbtFirebird, "S", "/ozel/veri\\ABC\\2024\\OM.FDB"}, // the company's own data folder
        {dbtFirebird, "", "/sunucu/veri/OM.FDB"},            // VERIYOLU_KUL ignored
        {dbtSQLServer, "S", "ABC_2024OM.FDB"},
    };
    for (const Case& c : cases) {
        genel.DatabaseType = c.type;
        EXPECT_EQ(client.GetDatabaseAlias("%sOM.FDB", c.onTaki), c.expected) << c.onTaki.toStdString();
    }
    // Put back because the alias of XYZ below is again expected as a file path.
    genel.DatabaseType = dbtFirebird;
    EXPECT_EQ(client.GetFiscalStartDate(2024), QDate(2024, 3, 15)) << "founded after 1 January";
    // The founding date of 15 March 2024 matters only for the year it falls in; 2025 starts on 1
    // January again.
    EXPECT_EQ(client.GetFiscalStartDate(2025), QDate(2025, 1, 1));
    EXPECT_EQ(client.GetFiscalEndDate(2024), QDate(2024, 12, 31));
    EXPECT_EQ(client.DefDizaynDizini(), "/rapor/abc/");
    ASSERT_TRUE(client.LocateCurrentAccountant());
    EXPECT_EQ(client.GetAccountantType(d.Muhasebeci_Q.fieldByName("MUHASEBECI_TIPI").asInteger()), "SMMM");
    d.Sirket_Q.next();
    // XYZ has VERIYOLU_KUL 0, so its folder lies under the common data path.
    EXPECT_EQ(client.GetDatabaseAlias("%sOM.FDB", "S"), "/sunucu/veri/XYZ\\2024\\OM.FDB");
    // The fiscal year starts on 1 July 2023 and the liquidation on 1 September 2023; the later
    // date wins.
    EXPECT_EQ(client.GetFiscalStartDate(2023), QDate(2023, 9, 1)) << "the liquidation start is later still";
    // A fiscal year is named by the year it starts in, so 2023 ends on 30 June 2024.
    EXPECT_EQ(client.GetFiscalEndDate(2023), QDate(2024, 6, 30));
    EXPECT_FALSE(client.LocateCurrentAccountant());
    // With this version set, the start date comes back invalid, so callers have to check isValid.
    genel.TessaroVersion = TesVrs7;
    EXPECT_FALSE(client.GetFiscalStartDate(2023).isValid());
}

TEST_F(D_TSGSirketTest, RightsOfTheUserAndOfVersionNine) {
    openAll(false);
    // The rights are loaded for the active company key, not for the row the company query stands
    // on.
    client.AktifSirketBlKodu = 1;
    client.PersonelYetkiYukle();
    EXPECT_EQ(genel.PersonelYetkiList, QStringList({"ONMUHASEBE", "KAYDDEGS"}));
    // The second field of a line is the name and the fourth its value: a|FATURA_EKLE|x|1 gives
    // FATURA_EKLE=1. With three fields the value is empty, and the lines with one or two fields
    // are skipped.
    EXPECT_EQ(client.Sunucu.PersonelYetkiW9, QStringList({"FATURA_EKLE=1", "FATURA_SIL="}));
    client.AktifSirketBlKodu = 2;
    client.PersonelYetkiYukle();
    EXPECT_TRUE(genel.PersonelYetkiList.isEmpty());
    genel.Yetkili = true;
    // An old entry is planted first, so the empty list below proves that loading clears it and
    // does not merely add nothing.
    genel.PersonelYetkiList = QStringList{"x"};
    client.PersonelYetkiYukle();
    EXPECT_TRUE(genel.PersonelYetkiList.isEmpty());
    EXPECT_TRUE(client.Sunucu.PersonelYetkiW9.isEmpty());
}

TEST_F(D_TSGSirketTest, NotTheLastYearAsksAndShowsTheWarningBesideTheMainWindow) {
    QMainWindow main;
    main.setGeometry(100, 100, 800, 600);
    main.show();
    client.AnaForm = &main;
    openAll(true);
    auto& y = client.D_Sirket->Yil_Q;
    // Moves to 2023, while the last year of ABC is 2024.
    y.first();
    answer = 7; // No
    // No ends the operation by an exception, so the code after the check in a caller does not run,
    // and the warning window is not created.
    EXPECT_THROW(client.SonCalismaYiliKontrol(), db::SilentAbort);
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages[0].startsWith(U("Dikkat : Seçtiğiniz çalışma yılı son çalışma yılı değil."))) << messages[0].toStdString();
    EXPECT_TRUE(messages[0].contains(U("Son çalışma yılı haricinde veri girişi yapılmamalıdır."))) << messages[0].toStdString();
    // The line break in the message has to be a real one and not the two characters of its caret
    // notation.
    EXPECT_FALSE(messages[0].contains("^M"));
    EXPECT_TRUE(messages[0].endsWith(U("\nDevam etmek istiyor musunuz?")));
    EXPECT_TRUE(client.K_WarningLastYearsF.isNull());
    answer = 6;
    client.SonCalismaYiliKontrol();
    ASSERT_FALSE(client.K_WarningLastYearsF.isNull());
    QWidget* w = client.K_WarningLastYearsF;
    EXPECT_TRUE(w->isVisible());
    EXPECT_TRUE(w->windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_TRUE(w->windowFlags() & Qt::FramelessWindowHint);
    const QRect r = main.frameGeometry();
    // Worked out from the frame, because a window manager may add borders. With none, the frame is
    // 800 by 600 at 100, 100 and the expected position is 740, 555.
    EXPECT_EQ(w->pos(), QPoint(r.left() + r.width() - 120 - 40, r.top() + r.height() - 120 - 25));
    EXPECT_FALSE(client.IsLastYear);
    y.last();
    // On the last year the check neither asks nor throws; it removes the warning left from the
    // call before and sets IsLastYear.
    client.SonCalismaYiliKontrol();
    EXPECT_TRUE(client.K_WarningLastYearsF.isNull()) << "freed on the last year";
    EXPECT_TRUE(client.IsLastYear);
}

TEST_F(D_TSGSirketTest, ServerInfoHoldsOnlyTheSettingsBlockForItsOwner) {
    openAll(true);
    genel.AliasOM = "%sOM.FDB";
    // Holds letters outside ASCII, so the comparison at the end also covers the conversion to and
    // from ANSI.
    genel.DBPassword = U("veritabanı şifresi");
    client.AktifSubeKodu = "M1";
    client.ServerInfoYaz();
    const QString file = genel.IniDizini() + "ServerInfo.txt";
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(f.readAll());
    // Skips a byte order mark if there is one. The text ends with a line break, which leaves an
    // empty last piece that the next line removes.
    QStringList lines = text.mid(text.startsWith(QChar(0xFEFF)) ? 1 : 0).split("\r\n");
    if (lines.last().isEmpty()) lines.removeLast();
    EXPECT_EQ(lines.first(), "<AYAR>");
    EXPECT_EQ(lines.last(), "</AYAR>");
    EXPECT_EQ(lines[1], U("  <TRSVER><![CDATA[\"Bkz. Tessaro9Ent Doküman Genel Kurallar Madde 9\"]]></TRSVER>"));
    EXPECT_TRUE(text.contains("<DBFILENAME><![CDATA[/ozel/veri\\ABC\\2024\\OM.FDB]]></DBFILENAME>"));
    EXPECT_TRUE(text.contains("<SUBE_KODU><![CDATA[M1]]></SUBE_KODU>"));
    // 19 is the length of the search text itself, 10 characters of tag and 9 of CDATA opening, so
    // a points at the first encrypted character.
    const int a = text.indexOf("<PASSWORD><![CDATA[") + 19;
    const QString enc = text.mid(a, text.indexOf("]]>", a) - a);
    // The encrypted text must decode back to the password set above, so the file carries a
    // recoverable form and not a hash.
    EXPECT_EQ(TUtils::FromAnsi(TUtils::MadSifreCoz(enc.toLatin1(), "7B9C4E20-5D31-4F86-A7E2-C1D3409B8E65")),
              U("veritabanı şifresi"));
    // The file holds the password, so neither group nor others may have read or write permission.
    EXPECT_EQ(QFile::permissions(file) & (QFileDevice::ReadGroup | QFileDevice::ReadOther | QFileDevice::WriteGroup |
                                          QFileDevice::WriteOther),
              QFileDevice::Permissions());
}



// The company choice by keys: the quick search, Esc clearing it, F5, the year
// and branch combos, "Tamam" with no years, and the default it writes.
class TSGSecimTest : public D_TSGSirketTest {
protected:
    // The base runs first, as it prepares the folder and the client. The settings file goes into
    // the temporary folder, so written defaults end with the test, and the branch choice is
    // switched on.
    void SetUp() override {
        D_TSGSirketTest::SetUp();
        client.IniFileName = dir.filePath("tsg.ini");
        client.SubeSecimiYap = true;
    }
};

TEST_F(TSGSecimTest, TheSelectionFormChoosesByKeysAndWritesTheDefault) {
    openAll(true);
    bool ran = false;
    // Has to be registered before ExecuteSirketSecForm, which does not return until the form
    // closes.
    testmodal::whenOpen<TK_TSGSirketSecF>([&](TK_TSGSirketSecF* f) {
        // Focus checks and key handling need the form to be the active window.
        QApplication::setActiveWindow(f);
        ran = true;
        EXPECT_TRUE(f->ComboSube->isVisibleTo(f));
        EXPECT_EQ(f->ComboYil->count(), 2);
        EXPECT_EQ(f->ComboSube->count(), 2);
        QTest::keyClick(f, Qt::Key_F5);
        EXPECT_TRUE(f->EditAra->hasFocus());
        // Typed in lower case and still finds XYZ, so the search ignores case. The year combo
        // follows the filtered row and drops from two years to one.
        QTest::keyClicks(f->EditAra, "xyz");
        EXPECT_EQ(client.D_Sirket->Sirket_Q.recordCount(), 1) << "filtered on code, short name and title";
        EXPECT_EQ(f->ComboYil->count(), 1);
        // Esc works in two steps: with text in the search box it only clears the filter, and the
        // form stays open.
        QTest::keyClick(f->EditAra, Qt::Key_Escape);
        EXPECT_TRUE(f->isVisible()) << "Esc first clears the search";
        EXPECT_EQ(client.D_Sirket->Sirket_Q.recordCount(), 2);
        QTest::keyClicks(f->EditAra, "Xyz");
        // From here Return leads through the controls in order: search, grid, branch, year, then
        // the Tamam button.
        QTest::keyClick(f->EditAra, Qt::Key_Return);
        EXPECT_TRUE(f->Grid->hasFocus());
        QTest::keyClick(f->Grid, Qt::Key_Return);
        EXPECT_TRUE(f->ComboSube->hasFocus()) << "the branch combo is visible";
        QTest::keyClick(f->ComboSube, Qt::Key_Return);
        EXPECT_TRUE(f->ComboYil->hasFocus());
        QTest::keyClick(f->ComboYil, Qt::Key_Return);
        EXPECT_TRUE(f->BtnTamam->hasFocus());
        // Ticking the box is what makes the accepted choice the default; the settings read at the
        // end come from it.
        f->CheckVarsayilan->setChecked(true);
        QTest::mouseClick(f->BtnTamam, Qt::LeftButton);
    });
    ASSERT_TRUE(client.ExecuteSirketSecForm(false, {}));
    // Without this flag the expectations inside the handler could be skipped unnoticed if it never
    // ran.
    ASSERT_TRUE(ran);
    EXPECT_EQ(client.AktifSirketKodu, "XYZ");
    EXPECT_EQ(client.AktifCalismaYili, "2024");
    // XYZ has no branches, so accepting it leaves the branch code empty even with the branch
    // choice on.
    EXPECT_TRUE(client.AktifSubeKodu.isEmpty());
    EXPECT_EQ(client.IniRead("VARSAYILAN_SIRKET_BLKODU"), "2");
    EXPECT_EQ(client.IniRead("VARSAYILAN_SIRKET_ADI"), U("Xyz AŞ"));
    EXPECT_EQ(client.IniRead("VARSAYILAN_CALISMA_YILI"), "2024");
    EXPECT_FALSE(client.D_Sirket->Sirket_Q.filtered()) << "closing removes the search";
    EXPECT_EQ(client.D_Sirket->Sirket_Q.recordCount(), 2);
}

TEST_F(TSGSecimTest, ACompanyWithoutYearsKeepsTheFormAndLookingChangesNothing) {
    openAll(false);  // ALI has no right on XYZ's years
    // Marks ABC as the session's company, so that the test can see the list return to it after the
    // form is given up.
    client.AktifSirketKodu = "ABC";
    client.AktifSirketBlKodu = 1;
    testmodal::whenOpen<TK_TSGSirketSecF>([&](TK_TSGSirketSecF* f) {
        QApplication::setActiveWindow(f);
        EXPECT_TRUE(f->Surum9);
        f->Grid->setFocus();
        QTest::keyClick(f->Grid, Qt::Key_Down);
        ASSERT_EQ(client.D_Sirket->Sirket_Q.fieldByName("SIRKETKODU").asString(), "XYZ");
        // Accepting fails for want of a year: the message comes and the form stays, so the user
        // can choose another company.
        QTest::mouseClick(f->BtnTamam, Qt::LeftButton);
        EXPECT_TRUE(f->isVisible());
        ASSERT_EQ(messages.size(), 1);
        EXPECT_EQ(messages[0], U("Bu şirket için geçerli çalışma yılı bulunamadı..."));
        // The search box is empty, so this Esc closes the form and the call below returns false.
        QTest::keyClick(f, Qt::Key_Escape);
    });
    EXPECT_FALSE(client.ExecuteSirketSecForm(false, {}));
    EXPECT_EQ(client.D_Sirket->Sirket_Q.fieldByName("SIRKETKODU").asString(), "ABC") << "the active company again";

    // looking at another company leaves the session's choice alone
    testmodal::whenOpen<TK_TSGSirketSecF>([&](TK_TSGSirketSecF* f) {
        QApplication::setActiveWindow(f);
        EXPECT_TRUE(f->Surum9);
        EXPECT_FALSE(f->ActVarsayilanYap->isVisible());
        QTest::mouseClick(f->BtnTamam, Qt::LeftButton);
        // In a look the choice is handed over on the form itself, not in the Aktif fields of the
        // client.
        EXPECT_EQ(f->Secilen_SirketBlKodu, 1);
    });
    // The first argument true means a look: it can succeed, yet the active year and the stored
    // default stay untouched.
    EXPECT_TRUE(client.ExecuteSirketSecForm(true, {}));
    EXPECT_EQ(client.AktifCalismaYili, QString()) << "not set by a look";
    EXPECT_EQ(client.IniRead("VARSAYILAN_SIRKET_BLKODU"), QString());
}

TEST_F(TSGSecimTest, TheSearchFormFiltersByItsCriterionAndEnterPicks) {
    openAll(true);
    testmodal::whenOpen<TA_TSGSirketAramaF>([&](TA_TSGSirketAramaF* f) {
        QApplication::setActiveWindow(f);
        f->ComboKriter->setCurrentIndex(1);  // short name
        // Only the short name of ABC contains this text, so the filter leaves a single row.
        QTest::keyClicks(f->EditArama, "Ltd");
        QTest::keyClick(f->EditArama, Qt::Key_Return);  // changed: filter, one row: picked
    });
    // The result is the key of the picked company.
    EXPECT_EQ(client.ExecuteSirketAraForm(), 1);

    testmodal::whenOpen<TA_TSGSirketAramaF>([&](TA_TSGSirketAramaF* f) {
        QApplication::setActiveWindow(f);
        QTest::keyClick(f, Qt::Key_F2);  // everything
        EXPECT_EQ(f->LabelKayitSayisi->text(), "2");
        QTest::keyClick(f->EditArama, Qt::Key_Down);
        // Return filters when the text has changed and picks the current row when it has not. Down
        // has moved to the second row, hence key 2.
        QTest::keyClick(f->EditArama, Qt::Key_Return);  // unchanged: the current row
    });
    EXPECT_EQ(client.ExecuteSirketAraForm(), 2);

    testmodal::whenOpen<TA_TSGSirketAramaF>([&](TA_TSGSirketAramaF* f) {
        QApplication::setActiveWindow(f); QTest::keyClick(f, Qt::Key_Escape); });
    // Giving up returns 0, which cannot be a company here because the list takes only keys above
    // 0.
    EXPECT_EQ(client.ExecuteSirketAraForm(), 0);
}

// A company with two branches the user may use none of keeps the form with
// its message while the branch choice is on; a look at it is not stopped.
TEST_F(TSGSecimTest, NoUsableBranchOfTwoKeepsTheForm) {
    openAll(false);
    // Takes ALI off M1. D1 was never open to him, so the company now has two branches and he may
    // use neither.
    client.D_Sirket->Sirket_DB.execute("UPDATE SUBE SET KULLANICILAR='VELI|' WHERE SUBE_KODU='M1'");
    client.D_Sirket->Sirket_DB.Transaction().commitRetaining();
    // The branch lists are filled with the company row, so the query is opened again after the
    // change.
    client.D_Sirket->OpenSirket("SELECT * FROM SIRKET WHERE BLKODU>0 AND AKTIF=1 ORDER BY SIRKETKODU");
    ASSERT_TRUE(client.SubeList.isEmpty());
    ASSERT_EQ(client.SubeListAll, QStringList({"D1", "M1"}));
    const struct {
        const char* ad;
        bool subeSecimi, bakis;
        bool kalir;  // the message, the form stays
    } durumlar[] = {{"the branch choice on", true, false, true},
                    {"the branch choice off", false, false, false},
                    {"a look", true, true, false}};
    for (const auto& d : durumlar) {
        SCOPED_TRACE(d.ad);
        messages.clear();
        // Cleared for each case, so a company accepted in one case cannot pass for the result of
        // the next.
        client.AktifSirketKodu.clear();
        client.SubeSecimiYap = d.subeSecimi;
        bool kaldi = false;
        testmodal::whenOpen<TK_TSGSirketSecF>([&](TK_TSGSirketSecF* f) {
            QApplication::setActiveWindow(f);
            ASSERT_EQ(client.D_Sirket->Sirket_Q.fieldByName("SIRKETKODU").asString(), "ABC");
            QTest::mouseClick(f->BtnTamam, Qt::LeftButton);
            kaldi = f->isVisible();
            // The refused form is still modal; without this key the call below would never return.
            if (kaldi) QTest::keyClick(f, Qt::Key_Escape);
        });
        // The call succeeds exactly when the form did not stay.
        EXPECT_EQ(client.ExecuteSirketSecForm(d.bakis, {}), !d.kalir);
        EXPECT_EQ(kaldi, d.kalir);
        if (d.kalir) {
            ASSERT_EQ(messages.size(), 1);
            EXPECT_EQ(messages[0], U("Dikkat : Şube kaydı yapılmamış yada\r\nkullanabileceğiniz şube kaydı yok.\r\nLütfen "
                                     "yöneticinize başvurun."));
            EXPECT_TRUE(client.AktifSirketKodu.isEmpty());
        } else {
            EXPECT_TRUE(messages.isEmpty()) << messages.join('|').toStdString();
            // An ordinary choice makes ABC the active company; a look is accepted but leaves the
            // code empty.
            EXPECT_EQ(client.AktifSirketKodu, d.bakis ? QString() : QStringLiteral("ABC"));
        }
    }
}

} // namespace
