// Saving a new 350-line outgoing dispatch note through the dispatch-note data
// module (the save road with its checks, 350 stock movements through the
// stock rules, the account movement through the current-account rules, lines
// and the VAT row, one commit, the reload) against the same database work on
// the statement layer, and against the rows inserted alone with prepared
// statements in one transaction, in rotating rounds.
#include "bench/AyniIs.h"
#include "bench/BelgeOrtami.h"
#include "bench/BenchRounds.h"
#include "documents/trade/D_IrsaliyeU.h"
#include "platform/db/Statement.h"
#include "platform/db/Transaction.h"
#include "shell/generaldata/D_Genel.h"
#include "shell/mainwindow/ModGlobal.h"

#include <QApplication>
#include <QDate>
#include <benchmark/benchmark.h>
#include <memory>

namespace {

using bench::f;
using bench::kSatir;

// Holds the module under test and offers each part of the comparison as a method, which
// irsaliyeKaydi passes on as callbacks.
struct Ortam : bench::BelgeOrtami {
    std::unique_ptr<TD_Irsaliye> irs;
    Ortam() {
        irs = std::make_unique<TD_Irsaliye>();
        kayitornegi::ayarla(*g, kayitornegi::Tur::Irsaliye);
    }
    // Fills in the note without saving it. Keeping this apart from kaydet lets the caller treat
    // preparation and save as separate steps.
    void hazirla(const QString& no) { kayitornegi::irsaliye(*irs, no); }
    // Posting the header dataset is the single call that sets off the whole save.
    void kaydet() { irs->Irsaliye_Ds.post(); }
    // Collects the statements of the five detail datasets for the statement-layer side. The casts
    // give the braced list one common element type.
    std::vector<bench::Deyim> yeniden() {
        std::vector<bench::Deyim> r;
        for (db::SqlQuery* q : {static_cast<db::SqlQuery*>(&irs->IrsaliyeHr_Ds), static_cast<db::SqlQuery*>(&irs->IrsKur_Ds),
                                static_cast<db::SqlQuery*>(&irs->IrsKDV_Ds), static_cast<db::SqlQuery*>(&irs->IrsSeri_Ds),
                                static_cast<db::SqlQuery*>(&irs->Aciklama_Ds)})
            r.push_back(bench::deyim(*q));
        return r;
    }

    // The same rows by prepared statements in one transaction.
    void dogrudan() {
        db::Connection& c = g->Lumora_DB;
        db::Transaction tr(c);
        tr.start();
        // Draws the next key from a generator. Its name is part of the SQL text because it cannot
        // be a parameter, and RDB$DATABASE is read because it has exactly one row.
        auto anahtar = [&](const char* gen) {
            return c.scalar(QStringLiteral("SELECT GEN_ID(%1, 1) FROM RDB$DATABASE").arg(QLatin1String(gen)), {}, &tr)
                .toDouble();
        };
        // Both keys are drawn first: the lines need the note's key although its header row is
        // inserted last, and the header needs the key of the account movement.
        const double ft = anahtar("IRSALIYE_GEN"), ch = anahtar("CARIHR_GEN");
        // The member counter goes up with each call, so every round writes a new number: R1, R2
        // and so on. The local variable hides the member from here on.
        const QString no = QStringLiteral("R%1").arg(++this->no);
        const QDate t(2026, 12, 16);
        // Each is prepared once and executed for every line, which leaves only parameters and
        // execution in the loop.
        db::Statement shr(c, &tr), fhr(c, &tr);
        shr.prepare(QStringLiteral(
            "INSERT INTO STOKHR (BLSHKODU, BLSTKODU, STOKKODU, CINSI, BIRIMI, IS_TURU, DEVIR, IADE, TARIHI, EVRAK_NO, "
            "MIKTARI, KPB_FIYAT, KPB_TUTAR, DVZKUL, KPBDVZ, DVZ_HSISLE, IRSSTOK, KPB_GMIK, KPB_CMIK, KPB_GTUT, "
            "KPB_CTUT, DVZ_GMIK, DVZ_CMIK, DVZ_GTUT, DVZ_CTUT, CARIKODU, CR_TICUNVANI, KAYDEDEN) "
            "VALUES (GEN_ID(STOKHR_GEN, 1), ?, ?, ?, 'Adet', '0', '0', '0', ?, ?, ?, ?, ?, '0', '1', '0', '1', 0, ?, 0, "
            "?, 0, 0, 0, 0, 'C1', 'Alıcı', 'bench') RETURNING BLSHKODU"));
        fhr.prepare(QStringLiteral(
            "INSERT INTO IRSALIYEHR (BLIHKODU, BLIRKODU, STOKKODU, BLSTKODU, BLSHKODU, CINSI, BIRIMI, MIKTARI, KPB_FIYAT, "
            "KPB_ARATUTAR, KPB_TOPTUTAR, KDV_ORANI, KDV_TUTAR, BLSRKODU) "
            "VALUES (GEN_ID(IRSALIYEHR_GEN, 1), ?, ?, ?, ?, ?, 'Adet', ?, ?, ?, ?, 20, ?, ?)"));
        double toplam = 0, kdv = 0;
        for (int i = 1; i <= kSatir; ++i) {
            const double mik = 1 + i % 5, fiyat = 10.0 + i % 7, tutar = mik * fiyat;
            toplam += tutar;
            kdv += tutar * 0.2;
            // Quantity and amount are passed twice: as MIKTARI and KPB_TUTAR, then again as
            // KPB_CMIK and KPB_CTUT, while their KPB_G counterparts stay 0.
            shr.setParams({double(i), QStringLiteral("S%1").arg(i), QStringLiteral("Stok %1").arg(i), t, no, mik, fiyat,
                           tutar, mik, tutar});
            shr.execute();
            // RETURNING hands the generated movement key back as a row. It has to be fetched here,
            // as the note line below stores it in BLSHKODU.
            shr.fetch();
            const double sh = shr.value(0).toDouble();
            fhr.setParams({ft, QStringLiteral("S%1").arg(i), double(i), sh, QStringLiteral("Stok %1").arg(i), mik, fiyat,
                           tutar, tutar, tutar * 0.2, double(i)});
            fhr.execute();
        }
        // The account is charged the total including VAT, in TUTAR and again in KPB_BTUT, with
        // KPB_ATUT at 0.
        c.execute(QStringLiteral("INSERT INTO CARIHR (BLCHKODU, BLCRKODU, CARIKODU, UNVANI, IS_TURU, TUTAR_TURU, TUTAR, "
                                 "KPB_BTUT, KPB_ATUT, TARIHI, EVRAKNO, IRSCARI, TAKSIT, ODEDI, DVZKUL, KPBDVZ, DVZ_HSISLE) "
                                 "VALUES (?, 1, 'C1', 'Alıcı', 'İrsaliye', '1', ?, ?, 0, ?, ?, '1', '0', '1', '0', '1', '0')"),
                  {ch, toplam + kdv, toplam + kdv, t, no}, &tr);
        // One row is enough because every line carries the same rate of 20.
        c.execute(QStringLiteral("INSERT INTO IRSALIYE_KDV (BLKDVKODU, BLIRKODU, KDV_ORANI, KDV_MATRAHI, KDV_TUTARI) "
                                 "VALUES (GEN_ID(IRSALIYE_KDV_GEN, 1), ?, 20, ?, ?)"),
                  {ft, toplam, kdv}, &tr);
        // Inserted after the loop, since its three totals are known only then.
        c.execute(QStringLiteral("INSERT INTO IRSALIYE (BLIRKODU, BLCRKODU, BLCHKODU1, TARIHI, IRSALIYE_NO, CARIKODU, "
                                 "UNVANI, GELEN_GIDEN, FATURALANDI, CARIHR_ISLE, STOKHR_ISLE, TOPLAM_ARA, TOPLAM_KDV, "
                                 "TOPLAM_GENEL, KAYDEDEN) VALUES (?, 1, ?, ?, ?, 'C1', 'Alıcı', '0', '0', '1', '1', ?, ?, ?, "
                                 "'bench')"),
                  {ft, ch, t, no, toplam, kdv, toplam + kdv}, &tr);
        // Everything above becomes permanent in this one commit; the generator values are the
        // exception, as generators stand outside transactions.
        tr.commit();
    }
};

// Built on first use, which is after main has created the application object, and shared from then
// on.
Ortam& ortam() {
    static Ortam o;
    return o;
}

void irsaliyeKaydi(benchmark::State& state) {
    Ortam& o = ortam();
    // The tables listed are the five that dogrudan inserts into; a table added there belongs here
    // too.
    bench::AyniIs ayni(o.g->Lumora_DB, {QStringLiteral("IRSALIYE"), QStringLiteral("IRSALIYEHR"), QStringLiteral("STOKHR"),
                                        QStringLiteral("CARIHR"), QStringLiteral("IRSALIYE_KDV")},
                       QStringLiteral("IRSALIYE_NO"));
    // The callbacks go in the order prepare, save, statements of the detail datasets, plain
    // inserts.
    for (auto _ : state)
        bench::belgeKaydiTurlari(
            state, "dispatch_note_save", ayni, [&o](const QString& no) { o.hazirla(no); }, [&o] { o.kaydet(); },
            [&o] { return o.yeniden(); }, [&o] { o.dogrudan(); });
}

} // namespace

BENCHMARK(irsaliyeKaydi)->Unit(benchmark::kMillisecond)->Iterations(1);

int main(int argc, char** argv) {
    // the message form of the stock and account warnings is a widget
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    // Has to exist before the first call of ortam creates the data modules.
    QApplication app(argc, argv);
    return bench::runMain(argc, argv);
}
