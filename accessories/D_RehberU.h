#pragma once
// The address book's data module: REHBER of the year database through two
// queries, the card's (Rehber_Ds) and the list's (RehberAra_Ds, with the
// computed ADISOYADI). Both work on a transaction of their own, so each
// post and each delete commits alone and nothing else pending on the year
// connection goes with it; a cancel writes nothing.
#include "core/data/ZtAdQuery.h"
#include "platform/db/DataSource.h"
#include "platform/db/Transaction.h"

#include <QString>
#include <functional>

class TD_Rehber {
public:
    TD_Rehber();
    ~TD_Rehber();
    TD_Rehber(const TD_Rehber&) = delete;
    TD_Rehber& operator=(const TD_Rehber&) = delete;

    db::Transaction Trs;
    TZtAdQuery Rehber_Ds, RehberAra_Ds;
    db::DataSource Rehber_S, RehberAra_S;

    // The full select of each query, as both start.
    static QString TamSorgu();
    static QString AraSorgu();
    // The list's fields, made once: REHBER's columns and ADISOYADI (ADI + " " + SOYADI).
    void AraAlanlari();
    // The card's first-name edit takes the focus after an insert (set while the card is shown).
    std::function<void()> AdOdakla;
};

extern TD_Rehber* D_Rehber;

// The address book's registrations: the data module's factory for the main
// block, the card and the list with the main menu and the error reactions,
// and the list's labels with the report choice.
void RehberKaydet();
