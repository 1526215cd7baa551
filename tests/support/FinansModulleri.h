#pragma once
// The account, cash, bank and cheque data modules on the general data
// module, with the globals they reach each other by: made in that order, let
// go in reverse. For fixtures whose binary links the modules.
#include "accounts/D_CariU.h"
#include "finance/D_Banka.h"
#include "finance/D_CekSen.h"
#include "finance/D_Kasa.h"

#include <memory>

namespace testdb {

struct FinansModulleri {
    void modulleriKur() {
        cari = std::make_unique<TD_Cari>();
        kasa = std::make_unique<TD_Kasa>();
        D_Kasa = kasa.get();
        banka = std::make_unique<TD_Banka>();
        D_Banka = banka.get();
        cek = std::make_unique<TD_CekSen>();
        D_CekSen = cek.get();
    }
    void modulleriBirak() {
        cek.reset();
        banka.reset();
        kasa.reset();
        cari.reset();
        D_CekSen = nullptr;
        D_Banka = nullptr;
        D_Kasa = nullptr;
    }

    std::unique_ptr<TD_Cari> cari;
    std::unique_ptr<TD_Kasa> kasa;
    std::unique_ptr<TD_Banka> banka;
    std::unique_ptr<TD_CekSen> cek;
};

} // namespace testdb
