/*
 * Checks custom fields from their definition to their use: the DDL that adds, widens and drops
 * their columns, the rules for editing definitions, the option lines of a list field, and the
 * lines they add to a report's field list. The definition tests work through datasets, where a
 * refused post throws and leaves the row in editing, so they correct the same row and post again
 * or cancel it. Option lines are expanded with the values of other fields filled in. The last part
 * starts a whole program object and calls its connection handler directly.
 */
#include "tests/accessories/OzelAlanFixture.h"

#include "platform/db/Abort.h"
#include "reporting/engine/DizaynAnaU.h"
#include "reporting/script/ZtEvaluator.h"
#include "shell/mainwindow/AnaF.h"
#include "shell/mainwindow/Program.h"
#include "tests/support/MesajKaydi.h"
#include "tests/support/TestHome.h"

namespace {

using testoa::OzelAlanDb;

TEST(OzelAlanDDL, ColumnTypesAndStatementTexts) {
    // An empty collation falls back to PXW_TURK.
    EXPECT_EQ(ozelalan::EkleSQL("NAKLIYE", 57, 1, 30, QString()),
              QStringLiteral("ALTER TABLE NAKLIYE ADD OZELALANTANIM_57 VARCHAR(30) COLLATE PXW_TURK;"));
    const struct {
        int tip;
        const char* kolon;
    } tipler[] = {{1, "VARCHAR(12) COLLATE X"}, {2, "INTEGER"},   {3, "DOUBLE PRECISION"}, {4, "TIMESTAMP"},
                  {5, "TIMESTAMP"},             {6, "SMALLINT"},  {7, "VARCHAR(12) COLLATE X"},
                  {8, "VARCHAR(12) COLLATE X"}};
    // The length 12 shows up in the text types 1, 7 and 8; the other types ignore it.
    for (const auto& c : tipler) EXPECT_EQ(ozelalan::KolonTipi(c.tip, 12, "X"), QString::fromLatin1(c.kolon)) << c.tip;
    EXPECT_EQ(ozelalan::GenisletSQL("KASA", 3, 40), QStringLiteral("ALTER TABLE KASA ALTER COLUMN OZELALANTANIM_3 TYPE VARCHAR(40);"));
    EXPECT_EQ(ozelalan::DusurSQL("KASA", 3), QStringLiteral("ALTER TABLE KASA DROP OZELALANTANIM_3;"));
}

TEST_F(OzelAlanDb, AFieldAddsItsColumnToBothTablesAndCommits) {
    auto a = ayar();
    kategori(*a, "Genel");
    const qint64 k = alan(*a, "Bölge", 1, 20);
    gorenBagla();
    EXPECT_EQ(kalici("OZELALANTANIM", QStringLiteral("BLKODU=%1").arg(k)), 1);
    EXPECT_TRUE(kolon("GRUP", k));
    EXPECT_TRUE(kolon("GRUP_ALT", k));
    // A collation id on the column's own row shows that the COLLATE clause reached the table and
    // was not lost on the way.
    EXPECT_EQ(kaliciDeger(QStringLiteral("SELECT RDB$COLLATION_ID FROM RDB$RELATION_FIELDS WHERE RDB$RELATION_NAME='GRUP' "
                                         "AND RDB$FIELD_NAME='%1'").arg(ozelalan::KolonAdi(k))).isNull(),
              false);
}

TEST_F(OzelAlanDb, TypeChangeRefusedTitleChangeKeptWideningReachesBothTables) {
    auto a = ayar();
    kategori(*a, "Genel");
    const qint64 metin = alan(*a, "Not", 1, 20);
    const qint64 sayi = alan(*a, "Adet", 2);
    auto& t = *a->OzelAlanTanim_Ds;
    ASSERT_TRUE(t.locate("BLKODU", metin));
    t.edit();
    f(t, "VERITIPI").setAsInteger(2);
    EXPECT_THROW(t.post(), db::SilentAbort);
    EXPECT_TRUE(mesajlar.contains(QString::fromUtf8("Daha önce kaydedilmiş bir tanımın veri tipini değiştiremezsiniz.")));
    // The refused post left the row in editing, so no new edit call is needed, but the type must
    // go back to 1 or the next post would be refused as well.
    f(t, "VERITIPI").setAsInteger(1);
    f(t, "BASLIK").setAsString("Notlar");
    f(t, "UZUNLUK").setAsInteger(60);
    t.post();
    a->OzelAlanGrup_Ds->post();
    for (const char* tb : {"GRUP", "GRUP_ALT"})
        EXPECT_EQ(sql(QStringLiteral("SELECT F.RDB$CHARACTER_LENGTH FROM RDB$RELATION_FIELDS R JOIN RDB$FIELDS F ON "
                                     "F.RDB$FIELD_NAME=R.RDB$FIELD_SOURCE WHERE R.RDB$RELATION_NAME='%1' AND "
                                     "R.RDB$FIELD_NAME='%2'").arg(QLatin1String(tb), ozelalan::KolonAdi(metin)))
                      .toInt(),
                  60)
            << tb;
    EXPECT_EQ(sql(QStringLiteral("SELECT BASLIK FROM OZELALANTANIM WHERE BLKODU=%1").arg(metin)).toString(), "Notlar");
    // a length on a number type runs no DDL
    ASSERT_TRUE(t.locate("BLKODU", sayi));
    // Types other than text have no length in their column, so 99 is stored in the definition and
    // the INTEGER column is left alone.
    t.edit();
    f(t, "UZUNLUK").setAsInteger(99);
    EXPECT_NO_THROW(t.post());
}

TEST_F(OzelAlanDb, AFailingColumnOnTheSecondTableLeavesNothing) {
    auto a = ayar();
    kategori(*a, "Genel");
    const qint64 onceki = sql("SELECT COUNT(*) FROM OZELALANTANIM").toLongLong();
    // GRUP exists and this table does not, so the first column can be added before the second
    // statement fails. The checks below then show that the column on GRUP and the definition row
    // are both undone.
    a->OtherTable = {QStringLiteral("OLMAYAN_TABLO")};
    auto& t = *a->OzelAlanTanim_Ds;
    t.append();
    f(t, "BASLIK").setAsString("Bozuk");
    f(t, "VERITIPI").setAsInteger(2);
    EXPECT_THROW(t.post(), db::Error);
    // The key has to be read before the cancel, which throws the unsaved row away.
    const qint64 k = f(t, "BLKODU").asLargeInt();
    t.cancel();
    a->OzelAlanGrup_Ds->post();
    gorenBagla();
    EXPECT_FALSE(kolon("GRUP", k));
    EXPECT_EQ(kalici("OZELALANTANIM"), onceki);
    EXPECT_FALSE(testoa::kolonVar(*g, "GRUP", ozelalan::KolonAdi(k)));
}

TEST_F(OzelAlanDb, ValidationAndDeletes) {
    auto a = ayar(false);
    const qint64 grup = kategori(*a, "Genel");
    auto& t = *a->OzelAlanTanim_Ds;
    t.append();
    // The type is checked before the title: the first post stops at the type, and the second, with
    // type 1 set, stops at the title. This gives the two messages in that order.
    EXPECT_THROW(t.post(), db::SilentAbort);
    f(t, "VERITIPI").setAsInteger(1);
    EXPECT_THROW(t.post(), db::SilentAbort);
    EXPECT_EQ(mesajlar, (QStringList{QString::fromUtf8("Veri tipini seçmelisiniz!"), QString::fromUtf8("Alan tanımını girmelisiniz.")}));
    // The field goes first and the category after it, so that alan below starts from datasets that
    // are not in editing.
    t.cancel();
    a->OzelAlanGrup_Ds->cancel();
    const qint64 k = alan(*a, "Bölge", 1);
    // a category with fields stays
    mesajlar.clear();
    EXPECT_THROW(a->OzelAlanGrup_Ds->remove(), db::SilentAbort);
    EXPECT_EQ(mesajlar, QStringList{QString::fromUtf8("Önce özel alan tanımlarını silmelisiniz.")});
    EXPECT_EQ(sayi("OZELALANGRUP", QStringLiteral("BLKODU=%1").arg(grup)), 1);
    // programmatic delete of a filled field asks nothing
    calistir(QStringLiteral("UPDATE GRUP SET %1='X'").arg(ozelalan::KolonAdi(k)));
    // This row puts a value in the column, so the delete below meets a field in use and still
    // shows no message with OzelIslem off.
    calistir(QStringLiteral("INSERT INTO GRUP (BLKODU, %1) VALUES (1, 'dolu')").arg(ozelalan::KolonAdi(k)));
    mesajlar.clear();
    t.remove();
    EXPECT_TRUE(mesajlar.isEmpty());
    EXPECT_FALSE(kolon("GRUP", k));
    EXPECT_FALSE(kolon("GRUP_ALT", k));
    EXPECT_EQ(sayi("OZELALANTANIM"), 0);
    // The same call threw above while the category had a field; with the field gone it goes
    // through.
    a->OzelAlanGrup_Ds->remove();
    EXPECT_EQ(sayi("OZELALANGRUP"), 0);
}

TEST_F(OzelAlanDb, HiddenCategoriesOnlyInProgrammaticUse) {
    {
        // A title starting with "#" hides its category. With OzelIslem set both rows are listed,
        // without it just the open one. The inner block releases the first object before the rows
        // are read again.
        auto a = ayar();
        kategori(*a, "#Gizli");
        kategori(*a, "Açık", 2);
    }
    EXPECT_EQ(ayar(true)->OzelAlanGrup_Ds->recordCount(), 2);
    EXPECT_EQ(ayar(false)->OzelAlanGrup_Ds->recordCount(), 1);
}

TEST_F(OzelAlanDb, OptionsEditorListsFunctionsKeywordsAndFields) {
    auto a = ayar();
    kategori(*a, "Boş");
    auto l = a->TamamlamaListesi();
    // Without fields the list has 17 entries: indexes 0 to 13 come before the keywords, which
    // start with CODE at 14. A field is added at the end as the 18th, shown by its title but
    // inserted as its column name.
    ASSERT_EQ(l.size(), 17);
    EXPECT_EQ(l[13].Ekle, "SayiYuvarla");
    EXPECT_EQ(l[14].Gorunen, "CODE");
    EXPECT_EQ(l[15].Ekle, "ADDITEM()");
    const qint64 k = alan(*a, "Şehir", 7);
    l = a->TamamlamaListesi();
    ASSERT_EQ(l.size(), 18);
    EXPECT_EQ(l.last().Ekle, "DB." + ozelalan::KolonAdi(k));
    EXPECT_EQ(l.last().Gorunen, QString::fromUtf8("[Şehir]"));
    EXPECT_TRUE(a->AnahtarKelimeler().contains("DB." + ozelalan::KolonAdi(k)));
    EXPECT_TRUE(a->AnahtarKelimeler().contains("QUERY"));
}

} // namespace

namespace {

using testoa::OzelAlanDb;

TEST_F(OzelAlanDb, OptionLinesPlainAdditemAndQuery) {
    calistir("INSERT INTO GRUP (BLKODU, GRUP_ADI, MODUL) VALUES (1, 'O''Neil', 'X')");
    calistir("INSERT INTO GRUP (BLKODU, GRUP_ADI, MODUL) VALUES (2, 'Meram', 'Y')");
    TZtEvaluator ev;
    ev.SetZtGenel(&genel);
    // The first name is the beginning of the second. Filling in OZELALANTANIM_1 inside
    // OZELALANTANIM_12 would leave KONYA followed by a stray 2, so names must be matched whole.
    const QList<ozelalan::Degisken> konya{{"OZELALANTANIM_1", QStringLiteral("KONYA"), db::FieldType::String},
                                          {"OZELALANTANIM_12", QStringLiteral("O'Neil"), db::FieldType::String}};
    // Blank lines give no option, and the keywords work in either case. An ADDITEM whose condition
    // fails yields its empty text, which is not added. In the QUERY with O'Neil the value becomes
    // ONeil, which equals neither stored name, so <> returns both rows. A query that fails is
    // skipped while the lines around it stay.
    const struct {
        const char* metin;
        QStringList ogeler;
    } durumlar[] = {
        {"A\n\nB", {"A", "B"}},
        {"A\r\n  \r\nB\r\n", {"A", "B"}},
        {"CODE=ADDITEM(DB.OZELALANTANIM_1='KONYA','MERAM','')", {"MERAM"}},
        {"X\ncode=additem(DB.OZELALANTANIM_1='ANKARA','MERAM','')\nY", {"X", "Y"}},
        // the value's apostrophe is dropped, so the statement still parses
        {"CODE=QUERY(SELECT GRUP_ADI FROM GRUP WHERE GRUP_ADI<>DB.OZELALANTANIM_12 ORDER BY 1)", {"Meram", "O'Neil"}},
        {"A\nCODE=QUERY(SELECT NOPE FROM NOWHERE)\nB", {"A", "B"}},
    };
    for (const auto& d : durumlar)
        EXPECT_EQ(ozelalan::Secenekler(QString::fromUtf8(d.metin), ev, konya, &g->Lumora_DB), d.ogeler) << d.metin;
}

TEST_F(OzelAlanDb, AWritingQueryLineFailsAndAddsNothing) {
    TZtEvaluator ev;
    // The procedure inserts a row before it returns one, so a line that reads as a plain SELECT
    // still writes. Looking at the first word of the statement would not catch it.
    calistir("CREATE PROCEDURE YAZAN RETURNS (A VARCHAR(10)) AS BEGIN "
             "INSERT INTO GRUP (BLKODU, GRUP_ADI, MODUL) VALUES (99, 'yazildi', 'Z'); A='x'; SUSPEND; END");
    const QStringList l = ozelalan::Secenekler(
        "A\nCODE=QUERY(SELECT A FROM YAZAN)\nCODE=QUERY(UPDATE GRUP SET MODUL='W' RETURNING GRUP_ADI)", ev, {},
        &g->Lumora_DB);
    EXPECT_EQ(l, QStringList{"A"});
    // The row with key 99 must not remain, so the insert made inside the procedure is gone
    // together with its result.
    EXPECT_EQ(sayi("GRUP"), 0);
}

TEST_F(OzelAlanDb, ReportFieldListRewriteRunTwiceKeepsOneLinePerField) {
    auto a = ayar();
    kategori(*a, "Genel");
    const qint64 k1 = alan(*a, "Bölge", 1);
    const qint64 k2 = alan(*a, "Adet", 2);
    // An inactive field gets no report line, which is why k2 is absent from the expected list.
    calistir(QStringLiteral("UPDATE OZELALANTANIM SET AKTIF=0 WHERE BLKODU=%1").arg(k2));
    TZtAdQuery qg(g->Lumora_DB), qa(g->Lumora_DB);
    qg.setSql("SELECT * FROM OZELALANGRUP ORDER BY SIRALAMA");
    qa.setSql("SELECT * FROM OZELALANTANIM ORDER BY SIRALAMA");
    qg.open();
    qa.open();
    // The last two lines belong to the dataset SEVK, which is rewritten here, yet they stay: their
    // closing tags name NAKLIYE and STOK, not the module GRUP. Matching old lines by dataset alone
    // would delete them.
    QStringList list{"Diğer||X||ALAN|Başlık|[X_Y]", "Eski||SEVK||OZELALANTANIM_5|Eski|[SEVK_NAKLIYE]",
                     "Başka||SEVK||OZELALANTANIM_5|Eski|[SEVK_STOK]"};
    // The second round meets the lines of the first and must replace them; otherwise each would
    // appear twice.
    for (int i = 0; i < 2; ++i)
        ozelalan::OzelAlanRaporListesiGuncelle(list, "GRUP", {"Grup", "Sevk"}, {"GRUP", "SEVK"}, qg, qa);
    const QString kol = ozelalan::KolonAdi(k1);
    EXPECT_EQ(list, (QStringList{"Diğer||X||ALAN|Başlık|[X_Y]", "Eski||SEVK||OZELALANTANIM_5|Eski|[SEVK_NAKLIYE]",
                                 "Başka||SEVK||OZELALANTANIM_5|Eski|[SEVK_STOK]",
                                 "Grup||GRUP||" + kol + QString::fromUtf8("|Bölge|[GRUP_GRUP]"),
                                 "Sevk||SEVK||" + kol + QString::fromUtf8("|Bölge|[SEVK_GRUP]")}));
}

// The main window with the transport fields' refresh registered as at start-up.
class OzelAlanRaporKaydi : public ::testing::Test {
protected:
    void SetUp() override {
        // The home is set before the program object is created, so what it reads and writes at
        // start-up stays in the temporary directory. The database path is given last and the test
        // itself connects.
        qputenv("LUMORA_HOME", dir.path().toUtf8());
        AktifKullanici = QStringLiteral("Yetkili");
        anaf::KapatmaOnayi = [] { return true; };
        OzelAlanRaporlariKaydet();
        p = std::make_unique<TProgram>();
        ProgramOlustur(*p, {QStringLiteral("-sp")});
        ZtGenel1->FOnMessageHook = testdb::mesajKaydi(mesajlar, &cevap);
        D_Genel->Lumora_DB.setParam(QStringLiteral("Database"),
                                    testdb::freshDatabase(schema::DbKind::Year, dir.path(), QStringLiteral("LUMORA.FDB")));
    }
    void TearDown() override {
        // The program is destroyed while KapatmaOnayi still answers yes, so closing cannot stop at
        // a question. The hook and the user name are cleared after that, to leave nothing for the
        // next test.
        TD_Genel::NakliyeAlanKaydi = nullptr;
        p.reset();
        anaf::KapatmaOnayi = nullptr;
        AktifKullanici.clear();
        testdb::restoreHome();
    }
    QTemporaryDir dir;
    std::unique_ptr<TProgram> p;
    QStringList mesajlar;
    int cevap = mrYes;
};

// Each connection of the year database rewrites the transport lines of the
// main window's report field list: one line per active field of an active
// group of each transport module and dataset, the old lines of those
// datasets gone, every other line kept; a second connection adds nothing.
TEST_F(OzelAlanRaporKaydi, TheYearConnectionRewritesTheTransportLinesOfTheReportFieldList) {
    TZtAdConnection& b = D_Genel->Lumora_DB;
    b.connect();
    // Two fields qualify, 11 and 21. Field 12 is inactive, 31 sits in the inactive group 3, and 41
    // belongs to STOK, which is no transport module.
    for (const char* s : {"INSERT INTO OZELALANGRUP (BLKODU, BASLIK, AKTIF, MODUL, SIRALAMA) VALUES (1, 'Sevk', 1, 'NAK_SEVK', 1)",
                          "INSERT INTO OZELALANGRUP (BLKODU, BASLIK, AKTIF, MODUL, SIRALAMA) VALUES (2, 'Şoför', 1, 'NAK_SOFOR', 2)",
                          "INSERT INTO OZELALANGRUP (BLKODU, BASLIK, AKTIF, MODUL, SIRALAMA) VALUES (3, 'Kapalı', 0, 'NAK_HARCAMA', 3)",
                          "INSERT INTO OZELALANGRUP (BLKODU, BASLIK, AKTIF, MODUL, SIRALAMA) VALUES (4, 'Raf', 1, 'STOK', 4)",
                          "INSERT INTO OZELALANTANIM (BLKODU, BLGRUPKODU, BASLIK, AKTIF, SIRALAMA, VERITIPI) VALUES (11, 1, 'Plaka', 1, 1, 1)",
                          "INSERT INTO OZELALANTANIM (BLKODU, BLGRUPKODU, BASLIK, AKTIF, SIRALAMA, VERITIPI) VALUES (12, 1, 'Eski', 0, 2, 1)",
                          "INSERT INTO OZELALANTANIM (BLKODU, BLGRUPKODU, BASLIK, AKTIF, SIRALAMA, VERITIPI) VALUES (21, 2, 'Ehliyet', 1, 1, 1)",
                          "INSERT INTO OZELALANTANIM (BLKODU, BLGRUPKODU, BASLIK, AKTIF, SIRALAMA, VERITIPI) VALUES (31, 3, 'Fiş', 1, 1, 1)",
                          "INSERT INTO OZELALANTANIM (BLKODU, BLGRUPKODU, BASLIK, AKTIF, SIRALAMA, VERITIPI) VALUES (41, 4, 'Göz', 1, 1, 1)"})
        b.execute(QString::fromUtf8(s));
    // The rows are committed so that other transactions can see them, and the connection stays in
    // use.
    b.Transaction().commitRetaining();
    ASSERT_TRUE(AnaF && AnaF->ZtRapor1);
    QStringList& liste = AnaF->ZtRapor1->FieldList;
    const QString baska = QString::fromUtf8("Cari||CARI||UNVANI|Ünvan|[CARI_CARI]");
    // Field 99 has no definition, so its line is a leftover that has to go, while the CARI line is
    // foreign to the transport datasets and stays first.
    liste = {baska, QStringLiteral("NAKLIYE||NAKSEVK||OZELALANTANIM_99|Silinen|[NAKSEVK_NAK_SEVK]")};
    // Field 11 appears twice because its module NAK_SEVK serves two datasets, NAKSEVKLIST and
    // NAKSEVK. With field 21 and the kept line that makes four.
    const QStringList beklenen{baska,
                               QStringLiteral("NAKLIYE||NAKSEVKSOFOR||OZELALANTANIM_21|Ehliyet|[NAKSEVKSOFOR_NAK_SOFOR]"),
                               QStringLiteral("NAKLIYE||NAKSEVKLIST||OZELALANTANIM_11|Plaka|[NAKSEVKLIST_NAK_SEVK]"),
                               QStringLiteral("NAKLIYE||NAKSEVK||OZELALANTANIM_11|Plaka|[NAKSEVK_NAK_SEVK]")};
    D_Genel->Lumora_DBAfterConnect();
    EXPECT_EQ(liste, beklenen);
    D_Genel->Lumora_DBAfterConnect();
    EXPECT_EQ(liste, beklenen);
    EXPECT_TRUE(mesajlar.isEmpty()) << mesajlar.join('|').toStdString();
}

} // namespace
