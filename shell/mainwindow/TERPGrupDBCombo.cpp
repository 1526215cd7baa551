/*
 * Links a top combo with an intermediate and a sub-group combo, and fills each one when it gets
 * the focus. Setting the module or a link on one combo copies the module, the level and the cross
 * links into the linked combos' own properties. focusInEvent later reads just those properties, so
 * the links have to be in place before a combo is entered.
 */
#include "shell/mainwindow/TERPGrupDBCombo.h"

#include "core/general/ZtGenel.h"
#include "shell/mainwindow/K_TessaroGenelForm.h"

void TTERPGrupProp::SetModulKodu(const QString& v) {
    FModulKodu = v;
    baglantilar();
}

void TTERPGrupProp::SetAraGrup(TTERPGrupDBComboBase* v) {
    if (v == FOwner) return;
    FAraGrup = v;
    baglantilar();
}

void TTERPGrupProp::SetAltGrup(TTERPGrupDBComboBase* v) {
    if (v == FOwner) return;
    FAltGrup = v;
    baglantilar();
}

void TTERPGrupProp::baglantilar() {
    // The sub-group link is dropped and nothing is passed on; the linked combos keep their earlier
    // values until the next setter call.
    if (FAraGrup && FAraGrup == FAltGrup) {
        FAltGrup = nullptr;
        if (ZtGenel1) ZtGenel1->MesajBilgi(ZtGenel1->_(QStringLiteral("Ara grup ve alt grup aynı nesne olamaz.")));
        return;
    }
    TTERPGrupDBComboBase* sahip = FOwner;
    if (FAraGrup) {
        // The fields are written directly, as SetAltGrup would start baglantilar again from the
        // linked combo, with that combo as the top.
        TTERPGrupProp& p = FAraGrup->FGrupOzellik;
        p.FModulKodu = FModulKodu;
        p.FGrupTipi = gtAra;
        p.FUstGrup = sahip;
        p.FAraGrup = nullptr;
        p.FAltGrup = FAltGrup;
    }
    if (FAltGrup) {
        TTERPGrupProp& p = FAltGrup->FGrupOzellik;
        p.FModulKodu = FModulKodu;
        p.FGrupTipi = gtAlt;
        p.FUstGrup = sahip;
        p.FAraGrup = FAraGrup;
        p.FAltGrup = nullptr;
    }
}

void TTERPGrupDBComboBase::focusInEvent(QFocusEvent* e) {
    TsDBComboBox::focusInEvent(e);
    TK_TessaroGenelFormF* g = K_TessaroGenelFormF;
    if (!g) return;
    const TTERPGrupProp& p = FGrupOzellik;
    // the filling keeps the text the record holds
    const QString metin = currentText();
    switch (p.GrupTipi()) {
    case gtUst:
        g->OMGrupAktar(*this, p.ModulKodu());
        break;
    case gtAra:
        g->OMGrupAraAktar(*this, p.UstGrup() ? p.UstGrup()->currentText() : QString(), p.ModulKodu());
        break;
    case gtAlt:
        g->OMGrupAltAktar(*this, p.AraGrup() ? p.AraGrup()->currentText() : QString(),
                          p.UstGrup() ? p.UstGrup()->currentText() : QString(), p.ModulKodu());
        break;
    }
    if (isEditable()) setEditText(metin);
}
