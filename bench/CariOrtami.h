#pragma once
// The movement-list benchmarks' scratch year database: the account, cash,
// bank and cheque modules on it, the precisions and display formats of two
// decimals, the administrator, and the movements Doldur writes (timed).
#include "accounts/D_CariU.h"
#include "bench/YilOrtami.h"
#include "company/Oturum.h"
#include "finance/D_Banka.h"
#include "finance/D_CekSen.h"
#include "finance/D_Kasa.h"
#include "shell/generaldata/Hassasiyet.h"

#include <QElapsedTimer>
#include <cstdio>
#include <functional>
#include <memory>

namespace bench {

struct CariOrtami : YilOrtami {
    std::unique_ptr<TD_Cari> c;
    std::unique_ptr<TD_Kasa> kasa;
    std::unique_ptr<TD_Banka> banka;
    std::unique_ptr<TD_CekSen> cek;
    CariOrtami(const std::function<void(db::Connection&)>& Doldur, int Hareket) {
        KpbHassasiyeti = DvzHassasiyeti = 2;
        KpbDisplayFormat = DvzDisplayFormat = QStringLiteral(",0.00;-,0.00");
        AktifKullanici = QStringLiteral("Yetkili");
        c = std::make_unique<TD_Cari>();
        kasa = std::make_unique<TD_Kasa>();
        D_Kasa = kasa.get();
        banka = std::make_unique<TD_Banka>();
        D_Banka = banka.get();
        cek = std::make_unique<TD_CekSen>();
        D_CekSen = cek.get();
        QElapsedTimer t;
        t.start();
        Doldur(g->Lumora_DB);
        std::printf("%d movements written in %.1f s\n", Hareket, double(t.elapsed()) / 1000.0);
    }
};

} // namespace bench
