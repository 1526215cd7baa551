#pragma once
// The order data module. So far it holds the stock-to-order list STOKSIP,
// which the stock module fills after its postings (through the list this
// module registers with it) and the order entry turns into order lines.
#include "core/data/ZtAdQuery.h"
#include "platform/db/DataSource.h"

#include <memory>

class TD_Siparis {
public:
    TD_Siparis();
    ~TD_Siparis();
    TD_Siparis(const TD_Siparis&) = delete;
    TD_Siparis& operator=(const TD_Siparis&) = delete;

    TZtAdQuery StokSip_Ds;
    db::DataSource StokSip_S;

private:
    struct Liste;
    std::unique_ptr<Liste> liste_;
};

extern TD_Siparis* D_Siparis;
