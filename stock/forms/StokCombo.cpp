#include "stock/forms/StokCombo.h"

#include "shell/settings/AyarListeleri.h"
#include "stock/D_StokU.h"
#include "ui/controls/ZtDBKontrol.h"
#include "ui/grid/ZTRXDBGrid.h"

#include <QComboBox>

namespace {

void doldur(QComboBox& combo, const QStringList& adlar) {
    combo.clear();
    if (!dynamic_cast<TZtDBKontrol*>(&combo)) combo.addItem(QStringLiteral(" "));
    combo.addItems(adlar);
}

} // namespace

void DepoComboYukle(QComboBox& Combo) { doldur(Combo, D_Stok->DepoAdlari()); }
void StokGrupComboYukle(QComboBox& Combo) { doldur(Combo, D_Stok->StokGrupAdlari()); }
void StokAltGrupComboYukle(QComboBox& Combo, const QString& GrupAdi) {
    doldur(Combo, D_Stok->StokAltGrupAdlari(GrupAdi));
}

void DepoPickListYukle(TZTRXDBGrid& Grid, int Kolon) { Grid.KolonPickListYap(Kolon, D_Stok->DepoAdlari()); }

void StokListeleriniKaydet() {
    ayarliste::Kaydet(ayarliste::Liste::Depo, [](QComboBox& c) {
        if (D_Stok) DepoComboYukle(c);
    });
}
