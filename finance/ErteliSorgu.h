#pragma once
// A list query whose calculated fields can wait while its rows are read and
// be worked out once over the rows read (running balances are known only
// once the rows are).
#include "core/data/ZtAdQuery.h"

class TErteliSorgu : public TZtAdQuery {
public:
    using TZtAdQuery::TZtAdQuery;
    void HesaplariYenile() {
        Ertele = false;
        for (auto& r : rows()) calculate(*r);
        notifyDataSetChanged();
    }
    // The calculated fields wait for HesaplariYenile.
    bool Ertele = false;
};
