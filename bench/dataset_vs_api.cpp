// The dataset layer against the same work done directly on the Firebird OO API:
// fetching 100,000 rows of a 10-column table and inserting 10,000 rows, run in
// alternating rounds; and the peak memory of a dataset holding the 100,000 rows
// over that of the raw fetch.
#include "bench/BenchRounds.h"
#include "platform/db/Connection.h"
#include "platform/db/FbApi.h"
#include "platform/db/SqlQuery.h"
#include "platform/db/Statement.h"
#include "platform/db/Transaction.h"
#include "tests/support/TestDb.h"

#include <benchmark/benchmark.h>
#include <ibase.h>
#include <QTemporaryDir>
#include <cstring>

using namespace Firebird;

namespace {

// This number is written into the server-side load loop, checked by BM_Fetch against what both
// sides return, and handed to the peak-memory report as its row count, so one change here moves
// all of them together.
constexpr int kFetchRows = 100000;
// Both insert sides loop to this bound, so a round compares the same number of rows.
constexpr int kInsertRows = 10000;

// The order matters: the load block and insertDirect insert without a column list, and
// insertDataSet addresses its fields by index 0 to 9. A new or moved column must be carried into
// all three, while fetchDirect takes the column count and types from the statement's metadata.
const char* kColumns =
    "(ID INTEGER NOT NULL PRIMARY KEY, KOD BIGINT, ADI VARCHAR(40), ACIKLAMA VARCHAR(80), "
    "MIKTAR DOUBLE PRECISION, FIYAT NUMERIC(15,2), TARIH TIMESTAMP, GRUP VARCHAR(20), "
    "ADET INTEGER, DURUM SMALLINT)";

// One database for the whole run, made once.
db::Connection& connection() {
    // Declared before the connection on purpose: function statics are destroyed in reverse order,
    // so the connection goes first and the directory holding its database is removed after it.
    static QTemporaryDir dir;
    // The lambda runs on the first call only; every later call returns the same loaded database.
    static std::unique_ptr<db::Connection> c = [] {
        auto conn = testdb::connectFresh(schema::DbKind::Year, dir.path());
        conn->execute(QStringLiteral("CREATE TABLE BENCH_F ") + kColumns);
        // Each insert side has its own table: the records a round rolls back are
        // cleaned up by the next round of the same side, not by the other one.
        conn->execute(QStringLiteral("CREATE TABLE BENCH_I ") + kColumns);
        conn->execute(QStringLiteral("CREATE TABLE BENCH_J ") + kColumns);
        // Firebird completes table creation at commit, so the tables must be committed before the
        // load block can be prepared against them.
        conn->defaultTransaction().commit();
        // The loop runs inside the server, so 100,000 rows cost one statement instead of one round
        // trip each. Row 1234, for example, gets KOD 1234000, TARIH 2024-01-01 00:20:34, GRUP4,
        // ADET 234 and DURUM 1.
        conn->execute(QStringLiteral(
            "EXECUTE BLOCK AS DECLARE I INTEGER = 0; BEGIN WHILE (I < %1) DO BEGIN "
            "INSERT INTO BENCH_F VALUES (:I, :I * 1000, 'Ürün ' || :I, 'Açıklama satırı ' || :I, :I / 3.0, "
            ":I / 7.0, DATEADD(:I SECOND TO TIMESTAMP '2024-01-01 00:00:00'), 'GRUP' || MOD(:I, 10), "
            "MOD(:I, 1000), MOD(:I, 3)); I = I + 1; END END").arg(kFetchRows));
        conn->defaultTransaction().commit();
        // The first read after the load settles the new records once; neither side pays it.
        conn->scalar(QStringLiteral("SELECT COUNT(*) FROM BENCH_F"));
        // Ends the transaction the count ran in before the connection is handed to the measured
        // code, which starts transactions of its own.
        conn->defaultTransaction().commit();
        return conn;
    }();
    return *c;
}

// Every column decoded into the value a program works with; a timestamp into a
// date-time (without a time-zone lookup, the cheapest exact decoding).
long fetchDirect() {
    db::Connection& c = connection();
    IAttachment* att = c.handle();
    db::fb::Status st;
    {
        // With no parameter buffer Firebird uses its default transaction: snapshot isolation,
        // read-write, waiting on locks.
        ITransaction* tra = att->startTransaction(&st, 0, nullptr);
        // Length 0 means the text is null-terminated. The prefetch flag brings the column
        // descriptions back with the prepare, so the metadata calls below need no further trips to
        // the server.
        IStatement* stmt = att->prepare(&st, tra, 0, "SELECT * FROM BENCH_F", SQL_DIALECT_V6,
                                        IStatement::PREPARE_PREFETCH_METADATA);
        IMessageMetadata* meta = stmt->getOutputMetadata(&st);
        // One message buffer serves all rows. Each fetch overwrites it, so a value has to be
        // decoded before the next fetchNext.
        std::vector<unsigned char> buf(meta->getMessageLength(&st));
        const unsigned n = meta->getCount(&st);
        std::vector<unsigned> off(n), nullOff(n), type(n);
        // Offsets and types are copied out once, which keeps interface calls for the layout out of
        // the per-cell loop.
        for (unsigned i = 0; i < n; ++i) {
            off[i] = meta->getOffset(&st, i);
            nullOff[i] = meta->getNullOffset(&st, i);
            // The low bit of an SQL type code only says that the column is nullable. Clearing it
            // lets the switch compare with the base codes: 449 becomes 448, SQL_VARYING.
            type[i] = meta->getType(&st, i) & ~1u;
        }
        // The query has no parameters, hence the two nulls. Passing the same metadata for output
        // makes each row arrive in the layout the offsets were read from.
        IResultSet* rs = stmt->openCursor(&st, tra, nullptr, nullptr, meta, 0);
        long rows = 0;
        double sum = 0;
        qsizetype chars = 0;
        while (rs->fetchNext(&st, buf.data()) == IStatus::RESULT_OK) {
            ++rows;
            for (unsigned i = 0; i < n; ++i) {
                // The null indicator is a 16-bit value beside the data, and anything but zero
                // means null; the data bytes are then not to be read.
                if (*reinterpret_cast<short*>(&buf[nullOff[i]])) continue;
                const unsigned char* p = &buf[off[i]];
                switch (type[i]) {
                // A VARCHAR is a two-byte length followed by that many bytes, with no terminator.
                // The count is in QString units, not bytes: "Ürün 5" is 8 bytes of UTF-8 but adds
                // 6.
                case SQL_VARYING: {
                    unsigned short len;
                    std::memcpy(&len, p, 2);
                    chars += QString::fromUtf8(reinterpret_cast<const char*>(p + 2), len).size();
                    break;
                }
                case SQL_LONG: { ISC_LONG x; std::memcpy(&x, p, 4); sum += x; break; }
                case SQL_SHORT: { short x; std::memcpy(&x, p, 2); sum += x; break; }
                // Both KOD and the NUMERIC column FIYAT arrive here. FIYAT is added in its scaled
                // form, so 1.43 counts as 143; the sum only has to depend on every value, not to
                // mean anything.
                case SQL_INT64: { qint64 x; std::memcpy(&x, p, 8); sum += static_cast<double>(x); break; }
                case SQL_DOUBLE: { double x; std::memcpy(&x, p, 8); sum += x; break; }
                case SQL_TIMESTAMP: {
                    ISC_TIMESTAMP x;
                    std::memcpy(&x, p, sizeof x);
                    unsigned y, m, d, h, mi, s, f;
                    db::fb::util()->decodeDate(x.timestamp_date, &y, &m, &d);
                    db::fb::util()->decodeTime(x.timestamp_time, &h, &mi, &s, &f);
                    // Firebird counts fractions in ten-thousandths of a second and QTime in
                    // milliseconds, so 5000 becomes 500. Adding the validity keeps the built
                    // date-time in use.
                    sum += QDateTime(QDate(int(y), int(m), int(d)), QTime(int(h), int(mi), int(s), int(f / 10)),
                                     Qt::UTC).isValid();
                    break;
                }
                default: break;
                }
            }
        }
        // The cursor is closed before its statement is freed, and both before the commit. On
        // success close, free and commit also release their interfaces; the metadata object is
        // reference-counted and needs its own release.
        rs->close(&st);
        stmt->free(&st);
        meta->release();
        tra->commit(&st);
        // Without these two the compiler could drop the decoding, since nothing else reads the
        // results.
        benchmark::DoNotOptimize(sum);
        benchmark::DoNotOptimize(chars);
        return rows;
    }
}

// The dataset opened on the table with all its rows read; `hold` runs while it holds them.
long fetchDataSet(const std::function<void(db::SqlQuery&)>& hold = {}) {
    db::Connection& c = connection();
    db::Transaction tr(c);
    db::SqlQuery q(c, &tr);
    q.setSql("SELECT * FROM BENCH_F");
    q.open();
    const long rows = q.recordCount();
    // An empty function tests false, so the plain fetch skips the call. It has to run before
    // close, while the dataset still has its rows.
    if (hold) hold(q);
    q.close();
    tr.commit();
    return rows;
}

// Executes one prepared statement per row from a single refilled message buffer. The rollback at
// the end takes the rows out again, so the next round can insert the same IDs 0 to 9999 under the
// primary key.
void insertDirect() {
    db::Connection& c = connection();
    IAttachment* att = c.handle();
    db::fb::Status st;
    {
        ITransaction* tra = att->startTransaction(&st, 0, nullptr);
        IStatement* stmt = att->prepare(&st, tra, 0,
                                        "INSERT INTO BENCH_I VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
                                        SQL_DIALECT_V6, IStatement::PREPARE_PREFETCH_METADATA);
        // The parameters are described by the columns they go into, so the width of each memcpy
        // below must match its column: 4 bytes for INTEGER, 8 for BIGINT, 2 for SMALLINT.
        IMessageMetadata* meta = stmt->getInputMetadata(&st);
        std::vector<unsigned char> buf(meta->getMessageLength(&st));
        const unsigned n = meta->getCount(&st);
        std::vector<unsigned> off(n), nullOff(n);
        for (unsigned i = 0; i < n; ++i) {
            off[i] = meta->getOffset(&st, i);
            nullOff[i] = meta->getNullOffset(&st, i);
        }
        // Writes the two-byte length, then the bytes. The text must fit the column; the longest
        // here, "Açıklama satırı 9999", takes 24 bytes in a VARCHAR(80).
        auto putText = [&](unsigned i, const QString& s) {
            QByteArray u = s.toUtf8();
            auto len = static_cast<unsigned short>(u.size());
            std::memcpy(&buf[off[i]], &len, 2);
            std::memcpy(&buf[off[i] + 2], u.constData(), len);
        };
        for (int r = 0; r < kInsertRows; ++r) {
            // Zeroing sets every null indicator to "not null" and clears what a longer text of the
            // previous row left behind.
            std::fill(buf.begin(), buf.end(), 0);
            ISC_LONG id = r;
            qint64 kod = qint64(r) * 1000;
            std::memcpy(&buf[off[0]], &id, 4);
            std::memcpy(&buf[off[1]], &kod, 8);
            putText(2, QStringLiteral("Ürün %1").arg(r));
            putText(3, QStringLiteral("Açıklama satırı %1").arg(r));
            double miktar = r / 3.0;
            std::memcpy(&buf[off[4]], &miktar, 8);
            // Multiplying before the integer division keeps two decimals: row 10 gives 1000 / 7 =
            // 142, which is 1.42.
            qint64 fiyat = qint64(r) * 100 / 7;  // NUMERIC(15,2) as scaled int64
            std::memcpy(&buf[off[5]], &fiyat, 8);
            ISC_TIMESTAMP ts{db::fb::util()->encodeDate(2024, 1, 1), db::fb::util()->encodeTime(0, 0, 0, 0)};
            std::memcpy(&buf[off[6]], &ts, sizeof ts);
            putText(7, QStringLiteral("GRUP%1").arg(r % 10));
            ISC_LONG adet = r % 1000;
            std::memcpy(&buf[off[8]], &adet, 4);
            short durum = static_cast<short>(r % 3);
            std::memcpy(&buf[off[9]], &durum, 2);
            stmt->execute(&st, tra, meta, buf.data(), nullptr, nullptr);
        }
        stmt->free(&st);
        meta->release();
        tra->rollback(&st);
    }
}

void insertDataSet() {
    db::Connection& c = connection();
    {
        db::Transaction tr(c);
        db::SqlQuery q(c, &tr);
        // The condition matches nothing, so the dataset opens with its ten fields but without
        // reading rows.
        q.setSql("SELECT * FROM BENCH_J WHERE 1 = 0");
        q.open();
        db::Field* f[10];
        // Looked up once after open and reused for all rows, so the loop does no field lookup.
        for (int i = 0; i < 10; ++i) f[i] = &q.field(i);
        const QDateTime ts(QDate(2024, 1, 1), QTime(0, 0));
        for (int r = 0; r < kInsertRows; ++r) {
            q.append();
            f[0]->setValue(r);
            f[1]->setValue(qint64(r) * 1000);
            f[2]->setValue(QStringLiteral("Ürün %1").arg(r));
            f[3]->setValue(QStringLiteral("Açıklama satırı %1").arg(r));
            f[4]->setValue(r / 3.0);
            f[5]->setValue(r / 7.0);
            f[6]->setValue(ts);
            f[7]->setValue(QStringLiteral("GRUP%1").arg(r % 10));
            f[8]->setValue(r % 1000);
            f[9]->setValue(r % 3);
            q.post();
        }
        q.close();
        tr.rollback();
    }
}

// The direct fetch is the first side and the dataset the second. A wrong row count on either marks
// the benchmark as failed rather than letting a short read look fast.
void BM_Fetch(benchmark::State& state) {
    for (auto _ : state) {
        bench::Rounds r = bench::compare(
            [&] { if (fetchDirect() != kFetchRows) state.SkipWithError("wrong row count"); },
            [&] { if (fetchDataSet() != kFetchRows) state.SkipWithError("wrong row count"); },
            bench::roundCount(7));
        bench::report(state, "fetch", r);
    }
}

// Not a goal, shown beside it: the dataset also reads every value it holds once
// (as a grid or a report would), against the same direct fetch.
void BM_FetchAndReadAll(benchmark::State& state) {
    auto readAll = [&] {
        double sum = 0;
        qsizetype chars = 0;
        // The callback walks the rows by index while the dataset is open, so the reading is timed
        // together with the fetch.
        const long n = fetchDataSet([&](db::SqlQuery& q) {
            for (int r = 0; r < q.fetchedCount(); ++r)
                for (int f = 0; f < q.fieldCount(); ++f) {
                    const QVariant v = q.valueAt(r, f);
                    // Text adds its length, as in the direct fetch; a value with no conversion to
                    // double adds 0.
                    if (v.metaType().id() == QMetaType::QString) chars += v.toString().size();
                    else sum += v.toDouble();
                }
        });
        benchmark::DoNotOptimize(sum);
        benchmark::DoNotOptimize(chars);
        if (n != kFetchRows) state.SkipWithError("wrong row count");
    };
    for (auto _ : state) {
        bench::Rounds r = bench::compare([&] { fetchDirect(); }, readAll, bench::roundCount(7));
        bench::report(state, "fetch_and_read_all", r);
    }
}

void BM_Insert(benchmark::State& state) {
    for (auto _ : state) bench::report(state, "insert", bench::compare(insertDirect, insertDataSet, bench::roundCount(7)));
}

// Peak memory: a child per side makes the database, then reads it once.
void BM_FetchPeakMemory(benchmark::State& state) {
    // The two names are the keys main registers in peakWorks, and must stay the same in both
    // places.
    for (auto _ : state) bench::peakOverMb(state, "dataset", "direct", kFetchRows, "row");
}

} // namespace

// One iteration is enough for each benchmark, because the repetition happens in the rounds inside
// it.
BENCHMARK(BM_Fetch)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_FetchAndReadAll)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_Insert)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_FetchPeakMemory)->Unit(benchmark::kMillisecond)->Iterations(1);

int main(int argc, char** argv) {
    // Each entry is a pair: the first function builds the database, the second does the read to be
    // measured. Both must be registered before runMain starts the benchmarks.
    bench::peakWorks()["direct"] = {[] { connection(); }, [] { fetchDirect(); }};
    bench::peakWorks()["dataset"] = {[] { connection(); }, [] { fetchDataSet(); }};
    return bench::runMain(argc, argv);
}
