#include "company/SemaGuncelle.h"
#include "core/data/ZtAdConnection.h"
#include "core/general/ZtGenel.h"
#include "platform/db/Transaction.h"
#include "tests/support/TestDb.h"

#include <QTemporaryDir>

namespace {

// The three databases of a company and year, fresh from the schema scripts,
// through the connection class; messages are recorded, not shown.
class Sema : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        open(sirket, schema::DbKind::Company);
        open(yil, schema::DbKind::Year);
        open(resim, schema::DbKind::Picture);
        g.FOnMessageHook = [this](bool& accept, TMesajHookType, const QString& text, int&) {
            shown << text;
            accept = true;
        };
    }
    void open(TZtAdConnection& c, schema::DbKind k) {
        c.setParam("Database", testdb::freshDatabase(k, dir.path()));
        c.SetConnected(true);
    }
    qint64 version(TZtAdConnection& c) { return g.NewKodu(c, "VERSION_ID_GEN", 0); }
    QTemporaryDir dir;
    TZtAdConnection sirket, yil, resim;
    TZtGenelCmp g;
    QStringList shown;
};

} // namespace

TEST_F(Sema, FreshDatabasesReachTheLastStepAndStayThere) {
    TSemaSonuc s = SemaGuncelle(g, sirket, Str_Sirket(), Proc_Sirket(), yil);
    TSemaSonuc n = SemaGuncelle(g, yil, Str_Nurv(), Proc_Nurv(), yil);
    TSemaSonuc r = SemaGuncelle(g, resim, Str_Resim(), Proc_Resim(), yil);
    EXPECT_EQ(s.Onceki, 0);
    EXPECT_EQ(version(sirket), 4);
    EXPECT_EQ(version(yil), 14);
    EXPECT_EQ(version(resim), 2);
    EXPECT_TRUE(s.Hatalar.isEmpty() && n.Hatalar.isEmpty() && r.Hatalar.isEmpty())
        << (s.Hatalar + n.Hatalar + r.Hatalar).join('\n').toStdString();
    EXPECT_TRUE(shown.isEmpty()) << "an applied-before answer is no failure";
    EXPECT_EQ(yil.scalar("SELECT COUNT(*) FROM RDB$FUNCTIONS WHERE RDB$FUNCTION_NAME = 'ENDECRYPT'").toInt(), 1);

    TSemaSonuc again = SemaGuncelle(g, yil, Str_Nurv(), Proc_Nurv(), yil);
    EXPECT_FALSE(again.AdimUygulandi);
    EXPECT_EQ(again.Onceki, 14);
    EXPECT_EQ(version(yil), 14);
}

TEST_F(Sema, StepsRunOnlyAboveTheRecordedNumberAndGrantsFollow) {
    DB_VERIFY(yil.execute("GRANT EXECUTE ON PROCEDURE SP_GEN_ID TO KASIYER"));
    yil.Transaction().commit();
    DB_VERIFY(sirket.execute("CREATE TABLE ADIM (A INTEGER)"));
    sirket.Transaction().commit();
    const QList<TSemaAdimi> steps = {
        {1, {"ALTER TABLE ADIM ADD B INTEGER;", "***", "ALTER TABLE ADIM ADD C VARCHAR(5) COLLATE ***;"}},
        {2, {"ALTER TABLE ADIM ADD B INTEGER;", "ALTER TABLE ADIM ADD D INTEGER;"}}};
    TSemaSonuc a = SemaGuncelle(g, sirket, steps, Proc_Sirket(), yil);
    EXPECT_EQ(a.Sonraki, 2);
    EXPECT_TRUE(a.Hatalar.isEmpty()) << a.Hatalar.join('\n').toStdString();
    EXPECT_EQ(sirket.scalar("SELECT COUNT(*) FROM RDB$RELATION_FIELDS WHERE RDB$RELATION_NAME = 'ADIM'").toInt(), 4)
        << "the column that exists does not stop its step";
    EXPECT_EQ(sirket.scalar("SELECT COUNT(*) FROM RDB$USER_PRIVILEGES WHERE RDB$USER = 'KASIYER' "
                            "AND RDB$RELATION_NAME = 'SP_GEN_ID' AND RDB$PRIVILEGE = 'X'").toInt(), 1);

    const QList<TSemaAdimi> more = steps + QList<TSemaAdimi>{{3, {"ALTER TABLE ADIM ADD E INTEGER;"}}};
    TSemaSonuc b = SemaGuncelle(g, sirket, more, Proc_Sirket(), yil);
    EXPECT_EQ(b.Onceki, 2);
    EXPECT_EQ(b.Sonraki, 3);
    EXPECT_EQ(sirket.scalar("SELECT COUNT(*) FROM RDB$RELATION_FIELDS WHERE RDB$RELATION_NAME = 'ADIM'").toInt(), 5);
}

TEST_F(Sema, AFailingStepIsReportedAndTriedAgain) {
    const QList<TSemaAdimi> broken = {
        {1, {"CREATE TABLE IYI (A INTEGER);"}},
        {2, {"ALTER TABLE IYI ADD B INTEGER CHECK (B >);", "CREATE TABLE IKINCI (A INTEGER);"}},
        {3, {"CREATE TABLE UCUNCU (A INTEGER);"}}};
    TSemaSonuc a = SemaGuncelle(g, resim, broken, Proc_Resim(), yil);
    EXPECT_EQ(a.Sonraki, 1);
    ASSERT_EQ(a.Hatalar.size(), 1);
    EXPECT_TRUE(a.Hatalar[0].startsWith("2: ALTER TABLE IYI ADD B INTEGER CHECK")) << a.Hatalar[0].toStdString();
    ASSERT_EQ(shown.size(), 1);
    EXPECT_TRUE(shown[0].contains("CHECK (B >)"));
    EXPECT_EQ(version(resim), 1) << "the failed step is not recorded";
    EXPECT_EQ(resim.scalar("SELECT COUNT(*) FROM RDB$RELATIONS WHERE RDB$RELATION_NAME = 'UCUNCU'").toInt(), 0)
        << "later steps wait for it";

    QList<TSemaAdimi> fixed = broken;
    fixed[1].Satirlar[0] = "ALTER TABLE IYI ADD B INTEGER;";
    TSemaSonuc b = SemaGuncelle(g, resim, fixed, Proc_Resim(), yil);
    EXPECT_TRUE(b.Hatalar.isEmpty()) << b.Hatalar.join('\n').toStdString();
    EXPECT_EQ(version(resim), 3);
    EXPECT_EQ(resim.scalar("SELECT COUNT(*) FROM RDB$RELATIONS WHERE RDB$RELATION_NAME IN ('IKINCI', 'UCUNCU')").toInt(), 2)
        << "the retried step's statements that had run before count as applied";
}

// A year database from before the stock report step gets the warehouse
// inventory procedures when the step runs.
TEST_F(Sema, TheStockReportStepBringsTheWarehouseInventoryProcedures) {
    SemaGuncelle(g, yil, Str_Nurv(), Proc_Nurv(), yil);
    for (const char* p : {"STDEPOENVUST", "STDEPOENVMIKTAR", "STDEPOENVISTS"})
        DB_VERIFY(yil.execute(QStringLiteral("DROP PROCEDURE %1").arg(QLatin1String(p))));
    DB_VERIFY(yil.execute("ALTER SEQUENCE VERSION_ID_GEN RESTART WITH 12"));
    yil.Transaction().commit();
    const QString say = QStringLiteral("SELECT COUNT(*) FROM RDB$PROCEDURES WHERE RDB$PROCEDURE_NAME IN "
                                       "('STDEPOENVMIKTAR', 'STDEPOENVISTS', 'STDEPOENVUST')");
    ASSERT_EQ(yil.scalar(say).toInt(), 0);
    TSemaSonuc n = SemaGuncelle(g, yil, Str_Nurv(), Proc_Nurv(), yil);
    EXPECT_TRUE(n.AdimUygulandi);
    EXPECT_TRUE(n.Hatalar.isEmpty()) << n.Hatalar.join('\n').toStdString();
    EXPECT_EQ(yil.scalar(say).toInt(), 3);
}
