// The invoice tables under the login's schema steps.
#include "company/SemaGuncelle.h"
#include "core/data/ZtAdConnection.h"
#include "core/general/ZtGenel.h"
#include "platform/db/Transaction.h"
#include "tests/support/TestDb.h"

#include <QTemporaryDir>

// Runs the schema steps on a new year database and compares the constraint names of FATURA before
// and after. The names come from Firebird's system tables through a lambda that opens its own
// transaction per call, so the second reading sees what the steps have committed. The run must
// also report no errors and show no message, and FATURA_TEVKIFAT_IADE must have four columns.
TEST(FaturaSema, StepsOnAFreshYearLeaveEveryConstraintOfFaturaWithItsOwnName) {
    QTemporaryDir dir;
    TZtAdConnection yil;
    yil.setParam("Database", testdb::freshDatabase(schema::DbKind::Year, dir.path()));
    yil.SetConnected(true);
    TZtGenelCmp g;
    QStringList shown;
    // Accepting in the hook answers a message at once and still records its text for the check
    // below.
    g.FOnMessageHook = [&](bool& accept, TMesajHookType, const QString& text, int&) {
        shown << text;
        accept = true;
    };
    const auto kisitlar = [&] {
        QStringList r;
        db::Transaction tr(yil);
        tr.start();
        const QString s = yil.scalar(QStringLiteral("SELECT LIST(TRIM(RDB$CONSTRAINT_NAME), ',') FROM RDB$RELATION_CONSTRAINTS "
                                                    "WHERE RDB$RELATION_NAME = 'FATURA'"),
                                     {}, &tr)
                              .toString();
        tr.commit();
        r = s.split(',');
        // LIST promises no order, so the names are sorted to make the two readings comparable.
        r.sort();
        return r;
    };
    const QStringList once = kisitlar();
    EXPECT_EQ(once.size(), 5) << once.join(' ').toStdString();  // the key and four NOT NULL
    // Firebird itself gives INTEG_ names to constraints declared without one.
    for (const QString& k : once) EXPECT_FALSE(k.startsWith(QLatin1String("INTEG_"))) << k.toStdString();

    const TSemaSonuc s = SemaGuncelle(g, yil, Str_Nurv(), Proc_Nurv(), yil);
    EXPECT_TRUE(s.Hatalar.isEmpty()) << s.Hatalar.join('\n').toStdString();
    EXPECT_TRUE(shown.isEmpty()) << shown.join('\n').toStdString();
    EXPECT_EQ(kisitlar(), once);
    // the step-made table is the script's: its later columns count as applied
    EXPECT_EQ(yil.scalar("SELECT COUNT(*) FROM RDB$RELATION_FIELDS WHERE RDB$RELATION_NAME = 'FATURA_TEVKIFAT_IADE'")
                  .toInt(),
              4);
    yil.SetConnected(false);
}
