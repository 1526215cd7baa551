/*
 * Collects feature-usage facts in memory and writes them to the CUSTOMER_LOG table in batches. A
 * fact is either a unique one (LOG_TYPE 1, a name with a value) or a counter (LOG_TYPE 2, a name
 * with a running sum); both wait in bekleyen_, where repeats are merged. SetComponent must supply
 * a connection and CreateAndOpenTable must succeed before ExportToTable writes anything; until
 * then the facts only pile up. The add methods start an export themselves once enough rows wait.
 */
#include "accessories/ZtAnalyzerClient2U.h"

#include "accessories/ZtKeyDataU.h"
#include "core/general/ZtGenel.h"
#include "platform/Clock.h"
#include "platform/db/Connection.h"
#include "platform/db/Error.h"
#include "platform/db/Transaction.h"

// The text ends up in PROPERTY_NAME, by which stored rows are matched, so changing one makes
// earlier rows look like another fact. UT_VTModuller yields an empty name.
QString UniqueTypeAdi(TUniqueType T) {
    switch (T) {
    case UT_yazarKasa: return QStringLiteral("YAZARKASA");
    case UT_efaturaEntegrator: return QStringLiteral("EENTEGRATOR");
    case UT_irsaliyeEntegrator: return QStringLiteral("IRS_ENTEGRATOR");
    case UT_mustahsilEntegrator: return QStringLiteral("MUH_ENTEGRATOR");
    case UT_efaturaXmlType: return QStringLiteral("EENTEGRATOR_XML_TYPE");
    case UT_winBitOs: return QStringLiteral("WINBITOS");
    case UT_Terazi: return QStringLiteral("TERAZI");
    case UT_VTModuller: return QString();
    }
    return QString();
}

// An existing table ends the call at once, so ANALYZER_UPDATE_GEN is restarted only together with
// a new table.
void CustomerLogTablosuYap(db::Connection& C) {
    if (C.tableNames().contains(QStringLiteral("CUSTOMER_LOG"))) return;
    db::Transaction tr(C);
    db::TransactionGuard g(tr);
    TurkCiAiHarmanlamaYap(C, tr);
    // Schema changes take effect at commit in Firebird, so each step is committed before the next
    // relies on it; commitRetaining leaves tr usable.
    tr.commitRetaining();
    C.execute(QStringLiteral(
                  "CREATE TABLE CUSTOMER_LOG ( BLKODU BIGINT NOT NULL PRIMARY KEY, LOG_TYPE SMALLINT, "
                  "PROPERTY_NAME VARCHAR(100) COLLATE PXW_TURK_CI_AI, PROPERTY_VALUE VARCHAR(200) COLLATE "
                  "PXW_TURK_CI_AI, PRGKODU VARCHAR(20) COLLATE PXW_TURK_CI_AI,USERNAME VARCHAR(20) COLLATE "
                  "PXW_TURK_CI_AI,KAYIT_TARIHI TIMESTAMP,UNIQUE_CNT BIGINT)"),
              {}, &tr);
    tr.commitRetaining();
    // CREATE SEQUENCE fails on a name that exists, so each is looked up first.
    for (const char* gen : {"CUSTOMER_LOG_GEN", "ANALYZER_UPDATE_GEN"})
        if (C.scalar(QStringLiteral("SELECT COUNT(*) FROM RDB$GENERATORS WHERE RDB$GENERATOR_NAME = ?"),
                     {QString::fromLatin1(gen)}, &tr)
                .toInt() == 0)
            C.execute(QStringLiteral("CREATE SEQUENCE %1").arg(QLatin1String(gen)), {}, &tr);
    tr.commitRetaining();
    C.execute(QStringLiteral("ALTER SEQUENCE ANALYZER_UPDATE_GEN RESTART WITH 1"), {}, &tr);
    g.commit();
}

TZtAnalyzerClient2::TZtAnalyzerClient2(QObject* AOwner) : TZtAnalyzerClientArayuz(AOwner) {}

void TZtAnalyzerClient2::SetComponent(const QString& APrgKodu, TZtGenelCmp* ZtGenelCmp, db::Connection* AConnection) {
    prgKodu_ = APrgKodu;
    genel_ = ZtGenelCmp;
    conn_ = AConnection;
}

void TZtAnalyzerClient2::CreateAndOpenTable() {
    if (acik_ || !conn_ || !conn_->connected()) return;
    try {
        CustomerLogTablosuYap(*conn_);
        acik_ = true;
    } catch (const db::Error&) {
        // the facts stay in memory; a later call tries again
    }
}

void TZtAnalyzerClient2::eklendi() {
    // With the limit at 20, the 21st row starts the export. The result is ignored: after a failure
    // the next new row tries again.
    if (bekleyen_.size() > EnCokBekleyen) ExportToTable();
}

// Keeps one pending row per counter name: 3 and then 4 leave a single row holding "7". An export
// empties the list, so the same counter can have several rows in the table.
void TZtAnalyzerClient2::AddLogCounter(const QString& APropertyName, qint64 APropertyValue) {
    if (!Counter) return;
    for (TBekleyen& b : bekleyen_)
        if (b.LOG_TYPE == 2 && b.PROPERTY_NAME == APropertyName) {
            b.PROPERTY_VALUE = QString::number(b.PROPERTY_VALUE.toLongLong() + APropertyValue);
            return;
        }
    bekleyen_.append({APropertyName, QString::number(APropertyValue), 2, 0});
    eklendi();
}

void TZtAnalyzerClient2::AddLogUnique(TUniqueType AUniqueType, const QString& APropertyValue) {
    if (!Unique) return;
    AddLogUniqueB(UniqueTypeAdi(AUniqueType), APropertyValue, 0);
}

// A count of 0 records only that the value occurred; a positive one is added to the row already
// waiting for the same name and value.
void TZtAnalyzerClient2::AddLogUniqueB(const QString& AUniqueType, const QString& APropertyValue, qint64 ACount) {
    if (!Unique) return;
    for (TBekleyen& b : bekleyen_)
        if (b.LOG_TYPE == 1 && b.PROPERTY_NAME == AUniqueType && b.PROPERTY_VALUE == APropertyValue) {
            if (ACount > 0) b.UNIQUE_CNT += ACount;
            return;
        }
    bekleyen_.append({AUniqueType, APropertyValue, 1, ACount});
    eklendi();
}

bool TZtAnalyzerClient2::ExportToTable() {
    if (!conn_ || !conn_->connected() || !acik_) return bekleyen_.isEmpty();
    if (bekleyen_.isEmpty()) return true;
    // One time stamp serves the whole pass, taken from the server date when that is valid and from
    // the local clock otherwise.
    const QDateTime tarih = genel_ && genel_->ServerDate.isValid() ? genel_->ServerDate : platform::now();
    // Keys of this pass stay apart from kayitli_ until the commit; after a rollback kayitli_ would
    // otherwise claim rows the table lacks.
    QSet<QString> yeniKayitli;
    try {
        db::Transaction tr(*conn_);
        db::TransactionGuard g(tr);
        const QString kosul =
            QStringLiteral("PROPERTY_NAME=? AND PROPERTY_VALUE=? AND PRGKODU=? AND USERNAME=?");
        for (const TBekleyen& b : bekleyen_) {
            bool yeni = true;
            if (b.LOG_TYPE == 1) {
                // Pending rows that differ only in case share this key, so the second of them is
                // not inserted.
                const QString anahtar = (b.PROPERTY_NAME + QLatin1Char('=') + b.PROPERTY_VALUE).toUpper();
                // The two sets are asked first, so the query runs only for a fact not yet met in
                // this run.
                yeni = !kayitli_.contains(anahtar) && !yeniKayitli.contains(anahtar) &&
                       conn_->scalar(QStringLiteral("SELECT COUNT(*) FROM CUSTOMER_LOG WHERE ") + kosul,
                                     {b.PROPERTY_NAME, b.PROPERTY_VALUE, prgKodu_, UserName}, &tr)
                                   .toLongLong() == 0;
                yeniKayitli.insert(anahtar);
                // A known fact only gains its count, with NULL taken as 0; a new one carries its
                // count in the insert below.
                if (b.UNIQUE_CNT > 0 && !yeni)
                    conn_->execute(QStringLiteral("UPDATE CUSTOMER_LOG SET UNIQUE_CNT= COALESCE(UNIQUE_CNT,0) + ? "
                                                  "WHERE ") + kosul,
                                   {b.UNIQUE_CNT, b.PROPERTY_NAME, b.PROPERTY_VALUE, prgKodu_, UserName}, &tr);
            }
            // Counter rows skip the check above and are inserted each time.
            if (yeni)
                conn_->execute(QStringLiteral("INSERT INTO CUSTOMER_LOG (BLKODU, PRGKODU, KAYIT_TARIHI, LOG_TYPE, "
                                              "PROPERTY_NAME, PROPERTY_VALUE, UNIQUE_CNT, USERNAME) VALUES "
                                              "(GEN_ID(CUSTOMER_LOG_GEN, 1), ?, ?, ?, ?, ?, ?, ?)"),
                               {prgKodu_, tarih, b.LOG_TYPE, b.PROPERTY_NAME, b.PROPERTY_VALUE, b.UNIQUE_CNT, UserName},
                               &tr);
        }
        g.commit();
    } catch (const db::Error&) {
        return false;  // rolled back whole; the rows stay pending once
    }
    kayitli_.unite(yeniKayitli);
    bekleyen_.clear();
    return true;
}
