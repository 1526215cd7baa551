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

// without the account module (not made yet) only the blank item
void CariGrupComboYukle(QComboBox& Combo) { doldur(Combo, D_Cari ? D_Cari->CariGrupAdlari() : QStringList()); }

void CariAltGrupComboYukle(QComboBox& Combo, const QString& Grup) {
    doldur(Combo, D_Cari ? D_Cari->CariAltGrupAdlari(Grup) : QStringList());
}
