/*
 * Fills combo boxes and grid columns with names read from the cash and bank tables. A filler picks
 * a query of the cash or bank data module and passes it to oku, which opens it, walks it to the
 * end and returns one column as strings. The list then goes to comboDoldur or to the grid's own
 * pick list.
 */
#include "finance/forms/FinansSecimleri.h"

#include "core/general/ZtGenel.h"
#include "finance/D_Banka.h"
#include "finance/D_Kasa.h"
#include "platform/db/Field.h"
#include "shell/settings/AyarListeleri.h"
#include "ui/controls/ZtDBControls.h"
#include "ui/grid/ZTRXDBGrid.h"

#include <QComboBox>
#include <stdexcept>

namespace {

// Raises a readable exception when the data module has not been created, instead of dereferencing
// a null pointer.
TD_Kasa& kasa() {
    if (!D_Kasa) throw std::logic_error("the cash data module does not exist");
    return *D_Kasa;
}

TD_Banka& banka() {
    if (!D_Banka) throw std::logic_error("the bank data module does not exist");
    return *D_Banka;
}

QStringList oku(TZtAdQuery& q, const QString& sql, const char* alan, const QVariantList& degerler = {}) {
    finans::Ac(q, sql, degerler);
    QStringList l;
    for (q.first(); !q.eof(); q.next()) l << finans::F(q, alan).asString();
    return l;
}

void comboDoldur(QComboBox& c, const QStringList& adlar) {
    c.clear();
    if (!qobject_cast<TsDBComboBox*>(&c)) c.addItem(QStringLiteral(" "));
    c.addItems(adlar);
}

} // namespace

void ComboKasaAktar(QComboBox& Combo) {
    TZtAdQuery& q = kasa().Kasa_Ds;
    comboDoldur(Combo, oku(q, QStringLiteral("SELECT * FROM KASA\nORDER BY KASA_ADI"), "KASA_ADI"));
    q.close();
}

void GridKasaAktar(TZTRXDBGrid& Grid, int Kolon) {
    Grid.KolonPickListYap(Kolon, oku(kasa().Kasa_Ds, QStringLiteral("SELECT * FROM KASA"), "KASA_ADI"));
}

void ComboKasaGrupAktar(QComboBox& Combo) {
    TZtAdQuery& q = kasa().KasaGrup_Ds;
    comboDoldur(Combo, oku(q, QStringLiteral("SELECT * FROM KASAGRUP"), "GRUP_ADI"));
    q.close();
}

void ComboKasaAltGrupAktar(QComboBox& Combo, const QString& GrupAdi) {
    TZtAdQuery& q = kasa().KasaGrup2_Ds;
    // GRUP_ADI2 carries the parent group's name and GRUP_ADI the sub-group's own. The parameter is
    // upper-cased because the column is too; otherwise names differing only in case would not
    // match.
    comboDoldur(Combo, oku(q, QStringLiteral("SELECT * FROM KASAGRUP2 WHERE UPPERTR(GRUP_ADI2)=:P1"), "GRUP_ADI",
                           {TZtGenelCmp::ZtUpperCase(GrupAdi)}));
    q.close();
}

void ComboBankaAktar(QComboBox& Combo) {
    TZtAdQuery& q = banka().Banka_Ara_Ds;
    comboDoldur(Combo, oku(q, QStringLiteral("SELECT * FROM BANKA\nORDER BY BANKA_ADI"), "BANKA_ADI"));
    q.close();
}

void GridBankaAktar(TZTRXDBGrid& Grid, int Kolon) {
    Grid.KolonPickListYap(Kolon, oku(banka().Banka_Ara_Ds, QStringLiteral("SELECT * FROM BANKA"), "BANKA_ADI"));
}

void FinansListeleriniKaydet() {
    // The module is tested when the list is filled, not when it is registered, so registration may
    // run before the module exists. Without the module the box is left as it is.
    ayarliste::Kaydet(ayarliste::Liste::Kasa, [](QComboBox& c) {
        if (D_Kasa) ComboKasaAktar(c);
    });
    ayarliste::Kaydet(ayarliste::Liste::Banka, [](QComboBox& c) {
        if (D_Banka) ComboBankaAktar(c);
    });
}
