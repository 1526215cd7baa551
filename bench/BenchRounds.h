#pragma once
// Side-by-side timing for the benchmarks that hold our code against a reference:
// each side runs once cold (the first figure), then both warm up, then they run
// in alternating rounds (reference, ours, reference, ours ...) so that a loaded
// machine slows both alike; the ratio is the median of the per-round ratios.
// Peak memory is measured in a child process per side (this program run again
// with --peak=<name>), so that neither side inherits the other's heap; what
// both sides need first (a database) is made before the peak is reset.
#include <benchmark/benchmark.h>

#include <QByteArray>
#include <QElapsedTimer>
#include <QString>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <malloc.h>
#include <map>
#include <utility>
#include <string>
#include <sys/resource.h>
#include <time.h>
#include <unistd.h>
#include <vector>

namespace bench {

struct Rounds {
    double firstRef = 0, firstOurs = 0;     // ms, the cold runs
    double medianRef = 0, medianOurs = 0;   // ms
    double ratio = 0;                       // median of ours / reference per round (wall)
    double cpuRatio = 0;                    // the same over the process's CPU time (engine threads too)
    double ratioMin = 0, ratioMax = 0;      // the spread of the per-round wall ratios
    double cpuRatioMin = 0, cpuRatioMax = 0;
    int rounds = 0;
};

inline int roundCount(int fallback) {
    const QByteArray e = qgetenv("BENCH_ROUNDS");
    const int n = e.isEmpty() ? fallback : e.toInt();
    return std::max(1, n);
}

inline double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    const size_t n = v.size();
    return n == 0 ? 0 : (n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2);
}

inline double timeMs(const std::function<void()>& f) {
    QElapsedTimer t;
    t.start();
    f();
    return double(t.nsecsElapsed()) / 1e6;
}

// The process's CPU time in ms, every thread counted.
inline double cpuMs() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return double(t.tv_sec) * 1e3 + double(t.tv_nsec) / 1e6;
}

// Wall and CPU time of one run, in ms.
inline std::pair<double, double> timeBoth(const std::function<void()>& f) {
    const double c = cpuMs();
    const double w = timeMs(f);
    return {w, cpuMs() - c};
}

inline Rounds compare(const std::function<void()>& ref, const std::function<void()>& ours, int rounds,
                      int warmups = 1) {
    Rounds r;
    r.rounds = rounds;
    r.firstRef = timeMs(ref);
    r.firstOurs = timeMs(ours);
    for (int i = 0; i < warmups; ++i) {
        ref();
        ours();
    }
    std::vector<double> a, b, q, qc;
    for (int i = 0; i < rounds; ++i) {
        const auto [wr, cr] = timeBoth(ref);
        const auto [wo, co] = timeBoth(ours);
        a.push_back(wr);
        b.push_back(wo);
        q.push_back(wo / wr);
        qc.push_back(cr > 0 ? co / cr : 0);
    }
    r.medianRef = median(a);
    r.medianOurs = median(b);
    r.ratio = median(q);
    r.cpuRatio = median(qc);
    if (!q.empty()) {
        r.ratioMin = *std::min_element(q.begin(), q.end());
        r.ratioMax = *std::max_element(q.begin(), q.end());
        r.cpuRatioMin = *std::min_element(qc.begin(), qc.end());
        r.cpuRatioMax = *std::max_element(qc.begin(), qc.end());
    }
    return r;
}

// The ratios of this run, printed by finish() in the order they were made.
inline std::vector<std::pair<std::string, double>>& ratios() {
    static std::vector<std::pair<std::string, double>> r;
    return r;
}

inline void report(benchmark::State& state, const std::string& name, const Rounds& r) {
    state.counters["first_ref_ms"] = r.firstRef;
    state.counters["first_ours_ms"] = r.firstOurs;
    state.counters["median_ref_ms"] = r.medianRef;
    state.counters["median_ours_ms"] = r.medianOurs;
    state.counters["rounds"] = r.rounds;
    state.counters["ratio"] = r.ratio;
    state.counters["cpu_ratio"] = r.cpuRatio;
    std::printf("%s: first ours %.1f ms, reference %.1f ms; median ours %.1f ms, reference %.1f ms over %d rounds; ratio %.3f\n",
                name.c_str(), r.firstOurs, r.firstRef, r.medianOurs, r.medianRef, r.rounds, r.ratio);
    std::printf("%s: per-round ratio cpu %.3f-%.3f, wall %.3f-%.3f\n", name.c_str(), r.cpuRatioMin, r.cpuRatioMax,
                r.ratioMin, r.ratioMax);
    std::printf("ratio %s cpu %.3f wall %.3f\n", name.c_str(), r.cpuRatio, r.ratio);
    ratios().emplace_back(name, r.ratio);
}

// ---- process CPU and wall time, several sides in rotating order

// The process CPU time (every thread: the embedded engine's too) and the wall time of one run, in ms.
struct Olcum {
    double cpu = 0, wall = 0;
};
inline Olcum olc(const std::function<void()>& f) {
    const double c0 = cpuMs();
    QElapsedTimer t;
    t.start();
    f();
    const double wall = double(t.nsecsElapsed()) / 1e6;
    return {cpuMs() - c0, wall};
}

// One side of a comparison: what runs untimed before it (may be empty), and the timed work.
struct Taraf {
    std::string ad;
    std::function<void()> hazirla;
    std::function<void()> is;
};

// The per-round ratios of one side against another: median and range, CPU and wall.
struct Oran {
    double cpu = 0, cpuMin = 0, cpuMax = 0, wall = 0, wallMin = 0, wallMax = 0;
};

// Runs every side once cold, once to warm up, then `rounds` rounds, each round
// starting one side later than the last, so that no side always runs first or
// after the same other. Returns every side's measures per round.
inline std::vector<std::vector<Olcum>> donusluTurlar(const std::vector<Taraf>& taraflar, int rounds) {
    const size_t n = taraflar.size();
    std::vector<std::vector<Olcum>> r(n);
    auto calistir = [&](size_t i) {
        if (taraflar[i].hazirla) taraflar[i].hazirla();
        return olc(taraflar[i].is);
    };
    for (int w = 0; w < 2; ++w)
        for (size_t i = 0; i < n; ++i) calistir(i);
    for (int k = 0; k < rounds; ++k)
        for (size_t j = 0; j < n; ++j) {
            const size_t i = (j + size_t(k)) % n;
            r[i].push_back(calistir(i));
        }
    return r;
}

inline Oran oranlar(const std::vector<Olcum>& bizim, const std::vector<Olcum>& ref) {
    std::vector<double> c, w;
    for (size_t i = 0; i < bizim.size() && i < ref.size(); ++i) {
        c.push_back(bizim[i].cpu / ref[i].cpu);
        w.push_back(bizim[i].wall / ref[i].wall);
    }
    Oran o;
    if (c.empty()) return o;
    o.cpu = median(c);
    o.wall = median(w);
    o.cpuMin = *std::min_element(c.begin(), c.end());
    o.cpuMax = *std::max_element(c.begin(), c.end());
    o.wallMin = *std::min_element(w.begin(), w.end());
    o.wallMax = *std::max_element(w.begin(), w.end());
    return o;
}

// Prints a side's medians, then the line a script reads: "ratio <name> cpu <x> wall <y>".
inline void oranYaz(benchmark::State& state, const std::string& name, const std::vector<Olcum>& bizim,
                    const std::vector<Olcum>& ref) {
    auto med = [](const std::vector<Olcum>& v, bool cpu) {
        std::vector<double> x;
        for (const Olcum& o : v) x.push_back(cpu ? o.cpu : o.wall);
        return median(x);
    };
    const Oran o = oranlar(bizim, ref);
    std::printf("%s: median ours cpu %.1f ms wall %.1f ms, reference cpu %.1f ms wall %.1f ms over %zu rounds; "
                "ratio cpu %.3f (%.3f-%.3f) wall %.3f (%.3f-%.3f)\n",
                name.c_str(), med(bizim, true), med(bizim, false), med(ref, true), med(ref, false), bizim.size(), o.cpu,
                o.cpuMin, o.cpuMax, o.wall, o.wallMin, o.wallMax);
    std::printf("ratio %s cpu %.3f wall %.3f\n", name.c_str(), o.cpu, o.wall);
    std::fflush(stdout);
    state.counters[name + "_cpu"] = o.cpu;
    state.counters[name + "_wall"] = o.wall;
    ratios().emplace_back(name, o.cpu);
}

// ---- peak memory in a child process

struct PeakWork {
    std::function<void()> setup;  // not counted: the peak is reset after it
    std::function<void()> work;
};
inline std::map<std::string, PeakWork>& peakWorks() {
    static std::map<std::string, PeakWork> m;
    return m;
}

// The peak resident size (VmHWM) since the last resetPeak().
inline long maxRssKb() {
    FILE* f = std::fopen("/proc/self/status", "r");
    long kb = -1;
    char line[256];
    while (f && std::fgets(line, sizeof line, f))
        if (std::strncmp(line, "VmHWM:", 6) == 0) kb = std::atol(line + 6);
    if (f) std::fclose(f);
    if (kb < 0) {
        rusage ru{};
        getrusage(RUSAGE_SELF, &ru);
        kb = ru.ru_maxrss;
    }
    return kb;
}

inline void resetPeak() {
    if (FILE* f = std::fopen("/proc/self/clear_refs", "w")) {
        std::fputs("5", f);
        std::fclose(f);
    }
}

// The peak resident size (KB) of this program running only the named work.
inline long peakOf(const std::string& name) {
    char exe[4096];
    const ssize_t n = readlink("/proc/self/exe", exe, sizeof exe - 1);
    if (n <= 0) return -1;
    exe[n] = '\0';
    char cmd[4200];
    std::snprintf(cmd, sizeof cmd, "'%s' --peak=%s", exe, name.c_str());
    FILE* p = popen(cmd, "r");
    if (!p) return -1;
    long kb = -1;
    char line[256];
    while (std::fgets(line, sizeof line, p))
        if (std::strncmp(line, "peak_kb ", 8) == 0) kb = std::atol(line + 8);
    pclose(p);
    return kb;
}

// The extra peak memory (MB) of ours over the reference, each in its own process.
inline double peakOverMb(benchmark::State& state, const std::string& ours, const std::string& ref, double units,
                         const char* unitName) {
    const long a = peakOf(ref), b = peakOf(ours);
    const double over = double(b - a) / 1024.0;
    state.counters["peak_ref_MB"] = double(a) / 1024.0;
    state.counters["peak_ours_MB"] = double(b) / 1024.0;
    state.counters["peak_over_MB"] = over;
    std::printf("peak memory: ours %.1f MB, reference %.1f MB: %.1f MB more, %.0f bytes a %s\n", double(b) / 1024.0,
                double(a) / 1024.0, over, over * 1024.0 * 1024.0 / units, unitName);
    return over;
}

// Runs the named peak work when asked to (--peak=<name>) and returns true.
inline bool runPeakChild(int argc, char** argv) {
    for (int i = 1; i < argc; ++i) {
        if (std::strncmp(argv[i], "--peak=", 7) != 0) continue;
        auto it = peakWorks().find(argv[i] + 7);
        if (it == peakWorks().end()) return true;
        if (it->second.setup) it->second.setup();
        malloc_trim(0);
        resetPeak();
        it->second.work();
        std::printf("peak_kb %ld\n", maxRssKb());
        return true;
    }
    return false;
}

// The last line of a run: its ratios.
inline void finish() {
    std::string line = "ratio";
    char buf[64];
    for (const auto& [name, r] : ratios()) {
        std::snprintf(buf, sizeof buf, " %s=%.3f", name.c_str(), r);
        line += buf;
    }
    std::fflush(stdout);
    std::printf("%s\n", line.c_str());
}

// The benchmarks' main: a peak child when asked, else the registered
// benchmarks with the ratios as the last line.
inline int runMain(int argc, char** argv) {
    if (runPeakChild(argc, argv)) return 0;
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    finish();
    return 0;
}

} // namespace bench
