// Saving a new 350-line received order through the order data module (the save
// road with its checks, the lines and the VAT row, one commit, the reload)
// against the same database work on the statement layer, in rotating rounds.
#include "bench/AyniIs.h"
#include "bench/BelgeOrtami.h"
#include "documents/trade/D_SiparisU.h"

#include <QApplication>
#include <benchmark/benchmark.h>
#include <memory>

namespace {

struct Ortam : bench::BelgeOrtami {
    std::unique_ptr<TD_Siparis> m;
    Ortam() {
        m = std::make_unique<TD_Siparis>();
        kayitornegi::ayarla(*g, kayitornegi::Tur::Siparis);
    }
    std::vector<bench::Deyim> yeniden() {
        std::vector<bench::Deyim> r;
        for (db::SqlQuery* q : {static_cast<db::SqlQuery*>(&m->SiparisHr_Ds), static_cast<db::SqlQuery*>(&m->SipKur_Ds), static_cast<db::SqlQuery*>(&m->SipKDV_Ds), static_cast<db::SqlQuery*>(&m->SeriNo_Ds)})
            r.push_back(bench::deyim(*q));
        return r;
    }
};

Ortam& ortam() {
    static Ortam o;
    return o;
}

void kayit(benchmark::State& state) {
    Ortam& o = ortam();
    bench::AyniIs ayni(o.g->Lumora_DB, {QStringLiteral("SIPARIS"), QStringLiteral("SIPARISHR"), QStringLiteral("SIPARIS_KDV")}, QStringLiteral("SIPARIS_NO"));
    for (auto _ : state)
        bench::belgeKaydiTurlari(
            state, "order_save", ayni, [&o](const QString& no) { kayitornegi::siparis(*o.m, no); },
            [&o] { o.m->Siparis_Ds.post(); }, [&o] { return o.yeniden(); }, {});
}

} // namespace

BENCHMARK(kayit)->Unit(benchmark::kMillisecond)->Iterations(1);

int main(int argc, char** argv) {
    // the message form of the warnings is a widget
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    return bench::runMain(argc, argv);
}
