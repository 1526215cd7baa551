/*
 * Gives the memory table the lira-sign text of TZtAdQuery, and after each open installs it on the
 * listed currency fields if the currencySign switch is on.
 */
#include "core/data/ZtMemoryData.h"
#include "core/data/ZtAdQuery.h"

void TZtMemoryData::GetTLGetText(db::Field& Sender, QString& Text, bool DisplayText) {
    TZtAdQuery::GetTLGetText(Sender, Text, DisplayText);
}

void TZtMemoryData::doAfterOpen() {
    db::MemDataSet::doAfterOpen();
    if (ztsql::switches().currencySign)
        InstallTLText(*this, {QStringLiteral("PARA_SIMGESI"), QStringLiteral("HESAP"), QStringLiteral("SIMGE"),
                              QStringLiteral("HESAP_TURU"), QStringLiteral("PARABIRIMI")});
}
