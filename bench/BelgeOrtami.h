#pragma once
// What the document-save benchmarks share: the general module on a fresh
// year database with the default settings, the account, cash, bank, cheque
// and stock modules, one account C1 and kSatir stock cards S1..Sn.
#include "accounts/D_CariU.h"
#include "company/Oturum.h"
#include "core/general/ZtGenel.h"
#include "finance/D_Banka.h"
#include "finance/D_CekSen.h"
#include "finance/D_Kasa.h"
#include "platform/db/Field.h"
#include "platform/db/Statement.h"
#include "platform/db/Transaction.h"
#include "shell/generaldata/D_Genel.h"
#include "shell/generaldata/Hassasiyet.h"
#include "shell/settings/AyarVarsayilan.h"
#include "stock/D_StokU.h"
#include "tests/support/KayitOrnegi.h"
#include "tests/support/TestDb.h"
#include "bench/BenchRounds.h"

#include <QTemporaryDir>
#include <memory>
#include <tuple>
#include <vector>

namespace bench {

using kayitornegi::kSatir;

inline db::Field& f(db::DataSet& d, const char* n) { return d.fieldByName(QString::fromLatin1(n)); }

// One statement as a list ran it: its text and the values its query holds.
struct Deyim {
    QString sql;
    QVariantList degerler;
};
inline Deyim deyim(db::SqlQuery& q) {
    Deyim d{q.sql().join(QLatin1Char('\n')), {}};
    for (const QString& ad : db::parseParams(d.sql).names) d.degerler << q.paramByName(ad).value();
    return d;
}
// The statements run on the statement layer alone, every row fetched and every value read.
inline void deyimleriCalistir(db::Connection& cn, const std::vector<Deyim>& Deyimler) {
    for (const Deyim& d : Deyimler) {
        db::Statement st(cn, &cn.defaultTransaction());
        st.prepare(d.sql);
        st.setParams(d.degerler);
        st.execute();
        int n = 0;
        while (st.fetch())
            for (int i = 0; i < st.columnCount(); ++i) benchmark::DoNotOptimize(st.value(i)), ++n;
        benchmark::DoNotOptimize(n);
    }
}
// The movements written by the server: Blok an EXECUTE BLOCK with the
// parameters first, end and K, run over [0, Toplam) in blocks of 50,000.
inline void bloklaYaz(db::Connection& cn, const QString& Blok, int Toplam, int K) {
    db::Transaction& tr = cn.defaultTransaction();
    db::Statement ins(cn, &tr);
    ins.prepare(Blok, false);
    constexpr int kBlok = 50000;
    for (int i = 0; i < Toplam; i += kBlok) {
        ins.setParams({i, std::min(i + kBlok, Toplam), K});
        ins.execute();
        tr.commitRetaining();
    }
    for (const char* i : {"PK_CARIHR", "IDX_CARIHR_CARI_TARIH"})
        cn.execute(QStringLiteral("SET STATISTICS INDEX %1").arg(QLatin1String(i)));
    tr.commitRetaining();
}

struct BelgeOrtami {
    QTemporaryDir dir;
    TZtTessaroGenelCmp genel;
    std::unique_ptr<TD_Genel> g;
    std::unique_ptr<TD_Cari> cari;
    std::unique_ptr<TD_Kasa> kasa;
    std::unique_ptr<TD_Banka> banka;
    std::unique_ptr<TD_CekSen> cek;
    std::unique_ptr<TD_Stok> stok;
    int no = 0;
    BelgeOrtami() {
        ZtGenel1 = &genel;
        genel.FOnMessageHook = [](bool& accept, TMesajHookType, const QString&, int& result) {
            accept = true;
            result = mrYes;
        };
        g = std::make_unique<TD_Genel>();
        D_Genel = g.get();
        g->Lumora_DB.setParam(QStringLiteral("Database"), testdb::freshDatabase(schema::DbKind::Year, dir.path()));
        g->Lumora_DB.connect();
        g->Ayar_Ds.open();
        DefaultAyariYukle(*g, QStringLiteral("/prg/"));
        ayar("DVZKUL", QStringLiteral("0"));
        hassasiyet::Oku(g->Ayar_Ds);
        AktifKullanici = QStringLiteral("bench");
        cari = std::make_unique<TD_Cari>();
        kasa = std::make_unique<TD_Kasa>();
        D_Kasa = kasa.get();
        banka = std::make_unique<TD_Banka>();
        D_Banka = banka.get();
        cek = std::make_unique<TD_CekSen>();
        D_CekSen = cek.get();
        stok = std::make_unique<TD_Stok>();
        kayitornegi::kartlariYaz(g->Lumora_DB);
    }
    // A setting of the settings row.
    void ayar(const char* n, const QVariant& v) {
        g->Ayar_Ds.edit();
        f(g->Ayar_Ds, n).setValue(v);
        g->Ayar_Ds.post();
    }
};

// A save against its reference in alternating rounds, each after Hazirla
// (outside the timing), reported under Ad.
inline void kayitTurlari(benchmark::State& state, const char* Ad, const std::function<void()>& Hazirla,
                         const std::function<void()>& Bizim, const std::function<void()>& Referans) {
    const int n = roundCount(5);
    auto tur = [&] {
        Hazirla();
        const double ours = timeMs(Bizim);
        const double ref = timeMs(Referans);
        return std::pair{ref, ours};
    };
    Rounds r;
    r.rounds = n;
    std::tie(r.firstRef, r.firstOurs) = tur();
    tur();  // warm-up
    std::vector<double> a, b, q;
    for (int i = 0; i < n; ++i) {
        const auto [ref, ours] = tur();
        a.push_back(ref);
        b.push_back(ours);
        q.push_back(ours / ref);
    }
    r.medianRef = median(a);
    r.medianOurs = median(b);
    r.ratio = median(q);
    report(state, Ad, r);
}

} // namespace bench
