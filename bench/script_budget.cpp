// The memory budget of a script run: loops that grow values every way the
// engine counts (texts, arrays, records and their copies, host lists, the
// default values of the compilation) until the budget (256 MB) stops them.
// Figures: the CPU time of the whole run to the stop (a bound on what the
// loop spent past the limit) and the most the program was seen to hold.
#include "bench/BenchRounds.h"

#include "platform/script/ScriptEngine.h"
#include "reporting/script/BetikVeri.h"

#include <QCoreApplication>
#include <ctime>

namespace {

void run(benchmark::State& state, const char* src) {
    double cpu = 0, heapMb = 0;
    for (auto _ : state) {
        pscript::Engine e;
        betik::ListeSiniflariKaydet(e);
        const std::clock_t c0 = std::clock();
        const bool compiled = e.compile(QString::fromUtf8(src));
        const bool ran = compiled && e.execute();
        cpu = double(std::clock() - c0) / CLOCKS_PER_SEC;
        const QString why = compiled ? e.lastError().message : e.messages().value(0).text;
        if (ran || why != QStringLiteral("Betik durduruldu: bellek sınırı aşıldı.")) {
            state.SkipWithError(why.toStdString().c_str());
            return;
        }
        heapMb = double(e.memoryPeak()) / (1024 * 1024);
    }
    state.counters["cpu_s_to_stop"] = cpu;
    state.counters["heap_mb_peak"] = heapMb;
}

void BM_NestedArrays(benchmark::State& s) {
    run(s, "var a: array of array of Integer; i: Integer;\n"
           "begin SetLength(a, 100000); for i := 0 to 99999 do SetLength(a[i], 10000); end.");
}
void BM_TextsKept(benchmark::State& s) {
    run(s, "var a: array of string; i: Integer;\n"
           "begin SetLength(a, 100000); for i := 0 to 99999 do a[i] := StringOfChar('x', 1000000); end.");
}
void BM_SmallTextsAppended(benchmark::State& s) {
    run(s, "var a: array of string; i: Integer;\n"
           "begin i := 0; while True do begin if i >= Length(a) then SetLength(a, 2 * i + 16);\n"
           "  a[i] := IntToStr(i) + StringOfChar('y', 64); Inc(i); end; end.");
}
void BM_RecordCopies(benchmark::State& s) {
    run(s, "type T = array[0..9999] of Integer;\n"
           "var a: array of T; x: T; i: Integer;\n"
           "begin SetLength(a, 100000); for i := 0 to 99999 do a[i] := x; end.");
}
void BM_StringList(benchmark::State& s) {
    run(s, "var l: TStringList;\n"
           "begin l := TStringList.Create; while True do l.Add(StringOfChar('z', 100)); end.");
}
void BM_CompiledDefaults(benchmark::State& s) {
    run(s, "type R = record x: array[0..100000] of Integer; end;\n"
           "var a: array[0..100000] of R;\nbegin end.");
}

} // namespace

BENCHMARK(BM_NestedArrays)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TextsKept)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SmallTextsAppended)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RecordCopies)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StringList)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CompiledDefaults)->Iterations(1)->Unit(benchmark::kMillisecond);
int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    return bench::runMain(argc, argv);
}
