#pragma once
// The data module on the sibling product's company list: companies the user
// may open, their working years and branches, the settings row, the user's
// rights and staff rows, and the company's accountant.
#include "core/data/ZtAdConnection.h"
#include "core/data/ZtAdQuery.h"

class TTessaroSirketGenel;

class TD_TSGSirket {
public:
    explicit TD_TSGSirket(TTessaroSirketGenel* ATSG);
    ~TD_TSGSirket();
    TD_TSGSirket(const TD_TSGSirket&) = delete;
    TD_TSGSirket& operator=(const TD_TSGSirket&) = delete;

    TTessaroSirketGenel* ZtTSG;
    TZtAdConnection Sirket_DB;
    TZtAdQuery Sirket_Q, SirketTumu_Q, Yil_Q, Sube_Q, Ayar_Q, Personel_Q, Personel2_Q, Muhasebeci_Q, Sirket2_Q,
        Genel_Q, Yil2_Q;

    // Connects and opens Ayar_Q.
    void Connect();
    // Opens the companies of the statement (its parameters in order) on the
    // first row; the row change handler fills years and branches.
    void OpenSirket(const QString& Sql, const QVariantList& Params = {});
    // The row change of Sirket_Q: years, branches, branch lists and counts.
    void SirketRowChanged();
    // "G.Muhasebe" for 1, "D.Beyan" for another non-null value.
    QString MuhTipiText() const;
};
