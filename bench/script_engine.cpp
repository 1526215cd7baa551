// The script engine against the same work in C++, side by side: a report
// script's line formula over 100,000 rows through its field binding, and a
// loop of 10 million turns.
#include "bench/BenchRounds.h"

#include "platform/db/MemDataSet.h"
#include "platform/script/ScriptEngine.h"
#include "reporting/script/BetikVeri.h"

#include <QCoreApplication>

namespace {

// Filled on the first call and reused afterwards. Quantities run from 1 to 17, prices from 2.5 to
// 102.5 and discounts from 0 to 24 percent; row 30, for example, is 14 * 32.5 less 5 percent, or
// 432.25.
db::MemDataSet& rows() {
    static db::MemDataSet d;
    if (!d.active()) {
        d.addField("MIKTAR", db::FieldType::Float);
        d.addField("FIYAT", db::FieldType::Float);
        d.addField("ISKONTO", db::FieldType::Float);
        d.open();
        for (int i = 0; i < 100000; ++i) d.appendRecord({1 + i % 17, 2.5 + i % 101, double(i % 25)});
    }
    return d;
}

// Both sides scan the same data set and read the same three fields, so the difference lies in how
// the formula is evaluated. Compiling and binding are done before the rounds and are not timed.
void BM_LineFormula(benchmark::State& state) {
    db::MemDataSet& d = rows();
    db::Field &m = d.fieldByName("MIKTAR"), &f = d.fieldByName("FIYAT"), &k = d.fieldByName("ISKONTO");
    pscript::Engine e;
    betik::VeriSiniflariKaydet(e);
    // The variables must be declared before compile, since the script text refers to them.
    e.addVariable(QStringLiteral("MIKTAR"), QStringLiteral("TField"));
    e.addVariable(QStringLiteral("FIYAT"), QStringLiteral("TField"));
    e.addVariable(QStringLiteral("ISKONTO"), QStringLiteral("TField"));
    // The script is given the field objects and not their values, so moving the data set to the
    // next row is enough and nothing is set again inside the loop.
    e.setVariable(QStringLiteral("MIKTAR"), betik::FieldDegeri(e, &m));
    e.setVariable(QStringLiteral("FIYAT"), betik::FieldDegeri(e, &f));
    e.setVariable(QStringLiteral("ISKONTO"), betik::FieldDegeri(e, &k));
    if (!e.compile(QStringLiteral("function Tutar: Extended;\n"
                                  "begin Result := MIKTAR.AsFloat * FIYAT.AsFloat * (1 - ISKONTO.AsFloat / 100); end;\n"
                                  "begin end.")))
        std::abort();
    // Looked up once, which keeps the search by name out of the 100,000 calls.
    const pscript::Routine* r = e.findRoutine(QStringLiteral("Tutar"));
    long double sumRef = 0, sumOurs = 0;
    for (auto _ : state) {
        bench::Rounds rr = bench::compare(
            [&] {
                long double s = 0;
                for (d.first(); !d.eof(); d.next()) s += m.asFloat() * f.asFloat() * (1 - k.asFloat() / 100);
                sumRef = s;
            },
            [&] {
                long double s = 0;
                pscript::Value v;
                for (d.first(); !d.eof(); d.next()) {
                    e.call(r, {}, &v);
                    s += pscript::toFloat(v);
                }
                sumOurs = s;
            },
            bench::roundCount(5));
        // The bound is relative to the sum, as the two sides may round differently in the last
        // digits; a larger gap means they did not compute the same thing.
        if (std::fabs(static_cast<double>(sumRef - sumOurs)) > 1e-6 * static_cast<double>(sumRef)) std::abort();
        bench::report(state, "script_line_formula_100000_rows", rr);
    }
}

// Only execution is timed. The script sets s to 0 itself, so repeated runs give the same total.
void BM_Loop(benchmark::State& state) {
    pscript::Engine e;
    if (!e.compile(QStringLiteral("var i, s: Int64;\nbegin s := 0; for i := 1 to 10000000 do s := s + (i xor 3); end.")))
        std::abort();
    qint64 ref = 0;
    for (auto _ : state) {
        bench::Rounds rr = bench::compare(
            [&] {
                qint64 s = 0;
                for (qint64 i = 1; i <= 10000000; ++i) {
                    s += i ^ 3;
                    // Keeps the compiler from replacing the loop with a closed formula, which
                    // would leave nothing to compare.
                    benchmark::DoNotOptimize(s);
                }
                ref = s;
            },
            [&] {
                if (!e.execute()) std::abort();
            },
            bench::roundCount(5));
        // Integer sums have no rounding, so they must be equal. The first four turns add 2, 1, 0
        // and 7, giving 10.
        if (e.variable(QStringLiteral("s")).i != ref) std::abort();
        bench::report(state, "script_loop_10m_turns", rr);
    }
}

} // namespace

BENCHMARK(BM_LineFormula)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_Loop)->Unit(benchmark::kMillisecond)->Iterations(1);

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    return bench::runMain(argc, argv);
}
