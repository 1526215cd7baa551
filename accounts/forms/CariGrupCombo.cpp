#include "accounts/forms/CariGrupCombo.h"

#include "accounts/D_CariU.h"

#include <QComboBox>

namespace {

void doldur(QComboBox& c, const QStringList& adlar) {
    c.clear();
    if (!c.inherits("TsDBComboBox")) c.addItem(QStringLiteral(" "));
    c.addItems(adlar);
}

} // namespace

void CariGrupComboYukle(QComboBox& Combo) { doldur(Combo, D_Cari->CariGrupAdlari()); }

void CariAltGrupComboYukle(QComboBox& Combo, const QString& Grup) { doldur(Combo, D_Cari->CariAltGrupAdlari(Grup)); }
