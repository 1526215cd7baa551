// The expressions of expression controls: operators, fields of a real
// database, the program's registered functions and the LineBreak constant.
#include "core/util/SayiYazi.h"
#include "platform/db/Field.h"
#include "platform/db/SqlQuery.h"
#include "reporting/engine/RaporIfade.h"
#include "tests/support/TestDb.h"

#include <gtest/gtest.h>

using namespace rapor;

namespace {

class IfadeTest : public testdb::DbTest {
protected:
    std::unique_ptr<db::SqlQuery> q;
    TQREvEnvironment env;
    void SetUp() override {
        DbTest::SetUp();
        DB_VERIFY(conn->execute("CREATE TABLE T_FIS (NUM INTEGER, ADI VARCHAR(20), TUTAR DOUBLE PRECISION)"));
        conn->defaultTransaction().commit();
        conn->execute("INSERT INTO T_FIS VALUES (7, 'A-B-C', 1234.5)");
        conn->defaultTransaction().commit();
        q = std::make_unique<db::SqlQuery>(*conn);
        q->setSql("SELECT * FROM T_FIS");
        DB_VERIFY(q->open());
        env.FieldOf = [this](const QString& d, const QString& f) -> db::Field* {
            return d.compare(QLatin1String("FIS"), Qt::CaseInsensitive) == 0 ? q->findField(f) : nullptr;
        };
    }
    void TearDown() override {
        q.reset();
        DbTest::TearDown();
    }
};

} // namespace

TEST_F(IfadeTest, EvaluatesTheTable) {
    const QString tr = yardim::SayiyiYaziyaCevir(1234.5L, 2, "TL", "Kr");
    ASSERT_FALSE(tr.isEmpty());
    const struct {
        const char* expr;
        QString want;
    } cases[] = {
        {"STRINGREPLACE('A-B-C', '-', '/')", "A/B/C"},
        {"STRINGREPLACE(FIS.ADI, '-', '')", "ABC"},
        {"stringreplace('aAa', 'a', 'x')", "xAx"},
        {"STRINGREPLACE('abc', '', 'x')", "abc"},
        {"STRINGREPLACE('A-B-C', '-')", "ERROR: "},
        {"STRINGREPLACE('A-B-C', '-', '/', '+')", "ERROR: "},
        {"STRINGREPLACE(5, '-', '/')", "ERROR: "},
        {"STRINGREPLACE('A-B-C', 1, '/')", "ERROR: "},
        {"STRINGREPLACE('A-B-C', '-', FIS.NUM)", "ERROR: "},
        {"YAZIILE('1.234,50')", tr},
        {"YAZIILE(FIS.TUTAR)", tr},
        {"YAZIILE(1234.5, 'TL', 'Kr', 'TR')", tr},
        {"YAZIILE(TRUE)", yardim::SayiyiYaziyaCevir(1, 2, "TL", "Kr")},
        {"YAZIILE(FIS.NUM, 5, 6)", yardim::SayiyiYaziyaCevir(7, 2, "TL", "Kr")},
        {"YAZIILE(1234.5, 'Dollars', 'Cents', 'ENG')", yardim::SayiyiYaziyaCevirEng(1234.5L, 2, "Dollars", "Cents")},
        {"YAZIILE(12, 'Euro', 'Cent', 'FR')", yardim::SayiyiYaziyaCevirEng(12, 2, "Euro", "Cent")},
        {"YAZIILE(12, 'Manat', 'Qepik', 'AZR')", yardim::SayiyiYaziyaCevirAzr(12, 2, "Manat", "Qepik")},
        {"YAZIILE('on iki')", "ERROR: "},
        {"YAZIILE()", "ERROR: "},
        {"'Bir'+LineBreak+'Iki'", "Bir\r\nIki"},
        {"'O''nun ' + FIS.ADI", "O'nun A-B-C"},
        {"FIS.NUM * 2 + 1", "15"},
        {"(FIS.NUM + 1) / 4", "2"},
        {"7 / 2", "3.5"},
        {"(FIS.NUM > 5) AND NOT (FIS.ADI = 'x')", "True"},
        {"1 / 0", "ERROR: 1 / 0"},
        {"XYZ()", "ERROR: XYZ()"},
        {"FIS.YOK", "ERROR: FIS.YOK"},
        {"CARI.ADI", "ERROR: CARI.ADI"},
        {"'acik", "ERROR: 'acik"},
        {"1 2", "ERROR: 1 2"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(EvaluateExpression(QString::fromUtf8(c.expr), env).Text(), c.want) << c.expr;
}

TEST(IfadeKutuphanesi, HoldsTheProgramsFunctionsAndConstant) {
    const TQREvFunctionEntry* f = TQREvLibrary::Global().Find("yaziile");
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->Description, "YAZIILE(<INPUTVAL>, <PARASIMGE>, <KURUSSIMGE>, <DIL>)|SayiyiYaziyaCevir Function");
    EXPECT_EQ(f->ArgCode, "5ZVY");
    f = TQREvLibrary::Global().Find("STRINGREPLACE");
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->Vendor, "DRAVOSEN");
    EXPECT_EQ(f->ArgCode, "5ZVV");
    ASSERT_NE(TQREvLibrary::Global().Constant("LineBreak"), nullptr);
    EXPECT_EQ(*TQREvLibrary::Global().Constant("LineBreak"), "'\r\n'");
}
